#pragma once

#include <array>

#include "stocktools/AracPenceresi.h"
#include "stocktools/TopluFiyat.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;
class VistaProgresbar;

// Bulk pricing: the live cards the filters find, with their three prices and currencies; new
// prices given to one row, to every row or by up to three percentage rules, and those of the
// marked rows saved into the cards. The grid's current prices print as a price list.
class TOPLUFIYATLANDIRMA : public AracPenceresi {
    Q_OBJECT

  public:
    TOPLUFIYATLANDIRMA();

    void yetkiUygula(int cevap);

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZYN();
    Q_INVOKABLE void temizle();

    QComboBox* CmbStAd = nullptr;
    QComboBox* CmbGrb = nullptr;
    QLineEdit* TxtBKod = nullptr;
    QComboBox* CmbDp = nullptr;
    StyleButon* BtnAra = nullptr;
    QLineEdit* TxtStkKd = nullptr;
    QLineEdit* TxtStkAd = nullptr;
    std::array<QLineEdit*, 3> TxtFyt{};
    std::array<QComboBox*, 3> CmbPr{};
    QLineEdit* TxtRow = nullptr;
    QCheckBox* Check2 = nullptr;
    QTableWidget* GRID1 = nullptr;
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* StyleButon4 = nullptr;  // "Uygula"
    StyleButon* StyleButon5 = nullptr;  // "Tümüne Uygula"
    StyleButon* StyleButon6 = nullptr;  // "Oran Uygula"

    // The special-rate panel: three rules "target = base X % rate".
    Frames* Frames3 = nullptr;
    std::array<QComboBox*, 6> CmbFytSec{};  // targets 1-3, then bases 1-3
    std::array<QLineEdit*, 3> TxtOrn{};
    StyleButon* StyleButon7 = nullptr;  // "Tümüne Uygula"
    StyleButon* StyleButon8 = nullptr;  // "Seçime Uygula"
    StyleButon* StyleButon9 = nullptr;  // "Çıkış"

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Gönder"
    StyleButon* StyleButon2 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon3 = nullptr;  // "Çıkış"

    void GRID1_Click(int satir, int sutun);
    void Uygula_Click();
    void TumuneUygula_Click();
    void KurallariUygula_Click();
    void SecimeUygula_Click();
    void KAYDET_Click();
    void Gonder_Click();
    // The rows as the grid holds them.
    const QVector<FiyatSatiri>& satirlar() const { return satirlar_; }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    bool yukle() override;

  private:
    void listeleriDoldur();
    void satirYaz(int r);
    void isaretYaz(int r);
    std::array<FiyatKurali, 3> kurallar() const;
    void fiyatKutusuBirakildi(int k);
    void oranKutusuBirakildi(int k);
    bool enterIleIlerle(QObject* nesne);

    QVector<FiyatSatiri> satirlar_;
    FiyatMaskeleri maskeler_;
};

}  // namespace onm
