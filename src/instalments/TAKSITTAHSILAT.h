#pragma once

#include <QWidget>
#include <optional>

#include "instalments/TaksitTahsilati.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace onm {

class Frames;
class StyleButon;

// The collection of one instalment as a cash posting linked to it. The statement's instalment
// list opens it: it writes the instalment's ID into TaksitID and fills the boxes in the order of
// entry; the user checks the amount and saves. A collection is shown again by its posting
// number (Enter in KytNo), rewritten, deleted and printed as a receipt.
class TAKSITTAHSILAT : public QWidget {
    Q_OBJECT

  public:
    TAKSITTAHSILAT();
    ~TAKSITTAHSILAT() override;

    bool Load();
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    QDateEdit* DtTrh = nullptr;
    QDateEdit* DtVade = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QLineEdit* KytNo = nullptr;
    QLineEdit* TaksitID = nullptr;
    QComboBox* CmbIslm = nullptr;
    QComboBox* CmbBrcHsp = nullptr;
    QComboBox* CmbAlcHsp = nullptr;
    QLineEdit* TxtAck = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtYtl = nullptr;
    QLineEdit* TxtUsd = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QLineEdit* TxtKur = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon3 = nullptr;   // "Gönder"
    StyleButon* StyleButon10 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon6 = nullptr;   // "Çıkış"

    void KAYDET_Click();
    void Sil_Click();
    void YENI_Click();
    void KytNo_Enter();
    // A posting kind chosen from the list: the two account lists and their default texts.
    void islemSecildi();
    void Gonder_Click();
    void YzcKaydet_Click();
    // The receipt's cells from the boxes as they stand.
    QMap<QString, QVariant> makbuz() const;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    TaksitTahsilatFisi fisOku() const;
    void dovizSecildi();
    void kutuBirakildi(QObject* kutu);
    QLineEdit* tutarKutusu(const QString& doviz) const;
    void listeleriDoldur(const TahsilatIslemHesaplari& h);
    bool yazabilir() const;

    std::optional<KasaHesabi> yukluBorclu_;
    std::optional<KasaHesabi> yukluAlacakli_;
};

}  // namespace onm
