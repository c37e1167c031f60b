#pragma once

#include <QDate>
#include <QPointer>
#include <functional>
#include <vector>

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

    // A window that opens a saved document, reached as a user reaches it.
    struct BelgeAcan {
        const char* ad;
        std::function<EvrakPenceresi*()> ac;
    };
    // Each opener opens the saved document `no` of type `tur` twice, pressing "Yeni" the second
    // time: the document of the row with its one line (cell `sutun` reads `hucre`), its type
    // locked until "Yeni" frees it; closing right after the load asks nothing.
    void acanlarBelgeyiAcar(const std::vector<BelgeAcan>& acanlar, const QString& no,
                            const QString& tur, int sutun, const QString& hucre);

    QPointer<EvrakPenceresi> b;
};

}  // namespace onm::test
