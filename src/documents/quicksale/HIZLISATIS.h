#pragma once

#include "documents/EvrakPenceresi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace onm {

class HizliSatisPolitikasi;

// The retail counter: quick sales and purchases scanned line by line and paid in cash, by card
// or in instalments, on the document window's base.
class HIZLISATIS : public EvrakPenceresi {
    Q_OBJECT

  public:
    HIZLISATIS();

    // Read-only leaves the card panel's "Kaydet" disabled too.
    void yetkiUygula(int cevap);

    // "Kaydet": a card sale first brings the card panel forward; anything else saves at once.
    bool kaydet();
    // The card panel's "Kaydet": the sale and its card collection in one transaction.
    Q_INVOKABLE void KARTKAYDET();

    QCheckBox* OpPsn = nullptr;
    QCheckBox* OpKK = nullptr;
    QCheckBox* OpKdvVar = nullptr;
    QCheckBox* OpBrcd = nullptr;
    QLineEdit* TxtHspBrkd = nullptr;
    QLineEdit* TxtSonFyt = nullptr;
    QLineEdit* TxtOdKyt = nullptr;
    QComboBox* CmbPos = nullptr;
    QLineEdit* TxtKKTtr = nullptr;

  protected:
    void evrakAc() override;
    std::optional<EvrakStokKarti> barkodKarti(const QString& barkod) const override;
    void barkodBulundu() override;

  private:
    HizliSatisPolitikasi& hizliPolitika();
    void denetimleriKur();
    void baglantilariKur();
    // "Yeni" keeps the header (account, type, currency, rates, options) for the next sale.
    void yeni();
    void hesapBarkodu();
    void posDoldur();
    void kdvVarDegisti();
    void kartTutariBirakildi();
    bool belgeyiKaydetKartla(bool kartla);
    void sil();
};

}  // namespace onm
