#pragma once

#include <functional>

#include "documents/EvrakVerisi.h"
#include "stocktools/AracPenceresi.h"
#include "stocktools/DepoAktarimi.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableWidget;

namespace onm {

class StyleButon;

// The warehouse transfer: lines that move a quantity of one card out of one warehouse into
// another, saved as one "ST" document (exit and entry rows through 810), loaded back by its
// number (TxtIslmNo and Enter) and deleted line by line.
class DEPOAKTARIMI : public AracPenceresi {
    Q_OBJECT

  public:
    DEPOAKTARIMI();

    void yetkiUygula(int cevap);

    // Headings and widths of the grid; rows and cells stay.
    Q_INVOKABLE void GRD1DZN();
    // Checks the entry fields and puts them into the grid, over the row taken back or as a new
    // line above the empty row.
    Q_INVOKABLE void EKLE();

    QLineEdit* TxtIslmNo = nullptr;
    QLineEdit* TxtRow = nullptr;
    QDateEdit* DTAkt = nullptr;
    QComboBox* CmbStk = nullptr;
    QLineEdit* TxtBrcd = nullptr;
    QLineEdit* TxtLot = nullptr;
    QComboBox* CmbDp1 = nullptr;
    QComboBox* CmbDp2 = nullptr;
    QLineEdit* TxtMktr = nullptr;
    QComboBox* CmbBrm = nullptr;
    QTableWidget* GRID1 = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* StyleButon3 = nullptr;  // "Ekle"
    StyleButon* StyleButon4 = nullptr;  // "Sil" of the entry row

    void KAYDET_Click();
    void Sil_Click();
    void YENI_Click();
    void TxtIslmNo_Enter();
    void GRID1_Click(int satir);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    bool yukle() override;

  private:
    void listeleriDoldur();
    void stokAdiBirakildi();
    // Whether the stock box still names the card the line holds: leaving it then keeps the
    // line's unit and quantity.
    bool kartDegismedi() const;
    void barkodGirildi();
    // The card of the barcode in its box becomes the line's; false when there is none.
    bool barkodKartiniBul();
    void lotBirakildi();
    void kartiGoster(const std::optional<QString>& sid, const QString& ad);
    // Shows the card the look-up finds; without one, empties the stock box and tells why.
    bool kartiBul(const std::function<std::optional<EvrakStokKarti>()>& bul,
                  const QString& bulunamadi);
    QString secilenDepo(const QComboBox* kutu) const;
    QString secilenSid() const;
    AktarimSatiri girisSatiri() const;
    AktarimSatiri satir(int r) const;
    QVector<AktarimSatiri> satirlar() const;
    void satirYaz(int r, const AktarimSatiri& s);
    void izgarayiBosalt(int satirSayisi);
    // Empties the boxes that name a card for one line only: the barcode and the lot.
    void kartKutulariniBosalt();

    QString sid_;
    QString sidAdi_;  // the name `sid_` was shown with
    // Whether the barcode box's text has been looked up since it was last typed.
    bool barkodBakildi_ = true;
    // The same for the lot box.
    bool lotBakildi_ = true;
    QString surum_;  // of the stored transfer shown, as loaded or last saved here
};

}  // namespace onm
