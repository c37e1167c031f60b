#pragma once

#include "documents/EvrakPenceresi.h"
#include "documents/quicksale/HizliSatisMotoru.h"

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

    // The card of the code in TxtStkKd at the type's price, quantity 1.
    void STKARA() override;

  protected:
    void evrakAc() override;
    // The first key typed after a scan replaces the barcode box's text: a reader types the
    // next code without selecting the last one.
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // A scan takes the card of that barcode or second code at the type's price; in quick-barcode
    // mode it adds the line at once.
    void barkodAra() override;
    // A line of the stored sale goes at once: the sale is stored as shown without it, paid as
    // stored (a payment changes only with a save), and the payment boxes show that payment. Its
    // last line goes with the sale, asked as "Sil" asks.
    bool kalemiCikar(int satir) override;

  private:
    HizliSatisPolitikasi& hizliPolitika();
    void denetimleriKur();
    void baglantilariKur();
    // "Yeni" keeps the header (account, type, currency, rates, options) for the next sale.
    void yeni();
    // The account of the barcode typed into the header; Enter then goes on to the barcode box.
    void hesapBarkodu(bool ilerle);
    // A name picked from the stock-name list.
    void stokAdiSecildi();
    // The card's units added to the unit list, its first unit shown.
    void birimleriEkle(const EvrakStokKarti& kart);
    void fiyatlariListele(const EvrakStokKarti& kart, const QString& maske);
    // The type's price in its currency: a sale's second price, a purchase's first.
    void turFiyatiniYaz(const EvrakStokKarti& kart, const QString& maske);
    void paraSec(const QString& para);
    void barkodBulunamadi(const QString& barkod);
    void posDoldur();
    void kdvVarDegisti();
    // A purchase's lots are given by the save: its lot box is emptied and closed. A new
    // document is described by its type.
    void turDegisti();
    void kartTutariBirakildi();
    QString kartMaskesi() const;
    // A new sale on screen: the card panel proposes its grand total again.
    void kartTutariniBosalt();
    // The stored card amount of the sale on screen.
    void kartTutariniGoster(const Ondalik& tutar);
    // The sale on screen with its payment options; by card with the panel's POS and amount.
    HizliBelge pencereBelgesi(bool kartla) const;
    // The payment a save or a removal left: its key and the card tick.
    void odemeyiGoster(const HizliBelge& b);
    bool belgeyiKaydetKartla(bool kartla);
    void sil();

    bool barkodOkundu_ = false;
    // The account barcode was typed since its last look-up: leaving the box looks it up too.
    bool hesapBarkoduYazildi_ = false;
    // An amount was typed into the card panel for the sale on screen, or loaded with it.
    bool kartTutariYazildi_ = false;
};

}  // namespace onm
