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

    QPointer<EvrakPenceresi> b;
};

}  // namespace onm::test
