#pragma once

#include "cash/KasaGirisPenceresi.h"

namespace onm {

// The cash transaction window: one cash posting at a time under a posting kind of the cash
// screens, entered, shown by its posting number, rewritten, deleted and printed as a receipt.
// Other windows open a posting by writing its number into KytNo and sending Enter there.
class KASAISLEM : public KasaGirisPenceresi {
    Q_OBJECT

  public:
    KASAISLEM();
    ~KASAISLEM() override;

    void KAYDET_Click() override;
    void Sil_Click() override;
    void YENI_Click() override;
    void KytNo_Enter() override;
    // The posting kind's account lists, when the kind box is left with a new text.
    void HESAPDOLDUR();
    void Gonder_Click() override;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    // The kind's two lists; with `varsayilanlar` the kind's default texts and the print button.
    void hesapListeleri(bool varsayilanlar);
    void listeDoldur(QComboBox* kutu, const QVariant& anaHesap);
    // The currency's row: rate, enabled box and focus; `listeden` when chosen from the list.
    void dovizSec(bool listeden);
    // The currency box left (or Enter in it): a currency other than the one it held runs its row.
    void dovizBirakildi();
    // The boxes of a new posting in the currency (YTL for any other text): its amount box the
    // open one, a foreign one at the day's rate.
    void bosalt(const QString& doviz);

    QString odaktakiIslem_;
    // A new currency put its rate in: the amounts follow it as the next amount box is left,
    // typed into or not.
    bool tutarBekliyor_ = false;
};

}  // namespace onm
