#pragma once

#include <QWidget>
#include <optional>

#include "cash/KasaIslemleri.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace onm {

class Frames;
class StyleButon;

// The cash transaction window: one cash posting at a time under a posting kind of the cash
// screens, entered, shown by its posting number, rewritten, deleted and printed as a receipt.
// Other windows open a posting by writing its number into KytNo and sending Enter there.
class KASAISLEM : public QWidget {
    Q_OBJECT

  public:
    KASAISLEM();
    ~KASAISLEM() override;

    bool Load();
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    QDateEdit* DtTrh = nullptr;
    QDateEdit* DtVade = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QLineEdit* KytNo = nullptr;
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
    // Enter in KytNo: the posting of that number.
    void KytNo_Enter();
    // The posting kind's account lists, when the kind box is left with a new text.
    void HESAPDOLDUR();
    void Gonder_Click();
    void YzcKaydet_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    KasaFisi fisOku() const;
    void fisYaz(const KasaFisi& fis);
    KasaTutarlari tutarlar() const;
    void tutarlariYaz(const KasaTutarlari& t);
    // The kind's two lists; with `varsayilanlar` the kind's default texts and the print button.
    void hesapListeleri(bool varsayilanlar);
    void listeDoldur(QComboBox* kutu, const QVariant& anaHesap);
    // The currency's row: rate, enabled box and focus; `listeden` when chosen from the list.
    void dovizSec(bool listeden);
    QLineEdit* tutarKutusu(const QString& doviz) const;
    void girisiBosalt();
    void enterIleIlerle(QObject* nesne);
    void yaziciListesi();
    bool yazabilir() const;

    QString odaktakiIslem_;
    std::optional<KasaHesabi> yukluBorclu_;
    std::optional<KasaHesabi> yukluAlacakli_;
};

}  // namespace onm
