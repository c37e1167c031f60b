#pragma once

#include "cash/KasaGirisPenceresi.h"
#include "instalments/TaksitTahsilati.h"

namespace onm {

// The collection of one instalment as a cash posting linked to it. The statement's instalment
// list opens it: it writes the instalment's ID into TaksitID, the instalment's version as it
// read it into TaksitSurum and fills the boxes in the order of entry; the user checks the amount
// and saves. A collection is shown again by its posting number (Enter in KytNo), rewritten, deleted
// and printed as a receipt.
class TAKSITTAHSILAT : public KasaGirisPenceresi {
    Q_OBJECT

  public:
    TAKSITTAHSILAT();
    ~TAKSITTAHSILAT() override;

    QLineEdit* TaksitID = nullptr;
    QLineEdit* TaksitSurum = nullptr;

    void KAYDET_Click() override;
    void Sil_Click() override;
    void YENI_Click() override;
    void KytNo_Enter() override;
    // Before the statement fills the window for an instalment: nothing of the collection shown
    // before (its posting, its accounts' keys) stays behind the boxes the statement writes.
    Q_INVOKABLE void tahsilataHazirla();
    // The side's list is the one of the kind written before it, and the account shows by the
    // title that list gives it (a customer's complete title, not the short one handed over).
    void hesapAnahtariYaz(bool alacak, int ana, const QString& grup, const QString& kod,
                          const QString& ad) override;
    // A posting kind chosen from the list: the two account lists and their default texts.
    void islemSecildi();
    void Gonder_Click() override;
    // The receipt's cells from the boxes as they stand.
    QMap<QString, QVariant> makbuz() const;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    TaksitTahsilatFisi fisOku() const;
    void kutuBirakildi(QObject* kutu);
    void listeleriDoldur(const TahsilatIslemHesaplari& h);
    static void hesapListesi(QComboBox* kutu, const QList<KasaHesabi>& hesaplar);
};

}  // namespace onm
