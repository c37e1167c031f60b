#pragma once

#include <QDate>
#include <QPointer>

#include "documents/FaturaOrtami.h"
#include "documents/dispatch/IRSALIYE.h"

namespace onm::test {

// The invoice fixture with the dispatch-note window registered as well, and helpers that work
// on whichever document window is open: lines typed along the key chain, stock rows of any
// document, and the totals table every document window must show.
class BelgeTesti : public FaturaTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a document window through the registry with the user's rights on it.
    EvrakPenceresi* belgeAc(const QString& ad);
    IRSALIYE* irsaliyeAc();

    // A line typed as a user does: code, Enter, quantity, Enter, unit, price, currency,
    // discount percent and Enter on the amount, which presses "Ekle".
    void satirGir(const QString& kod, const QString& miktar, const QString& fiyat,
                  const QString& iskonto = QStringLiteral("0"));
    QString hucreMetni(int satir, int sutun) const;

    // The five totals of the four option combinations over two lines typed in.
    void toplamTablosu();

    // The account "Çağrı Ltd." and the type typed into the header, each with Enter.
    void basligiYaz(const QString& tur);
    void tikla(QWidget* dugme);
    QString sonMesaj() const;
    // Every grid cell of the lines, as the user sees them: the depot by its code, and "0" for
    // no cost record as the save reads it too.
    QStringList izgara() const;

    QPointer<EvrakPenceresi> b;
};

}  // namespace onm::test
