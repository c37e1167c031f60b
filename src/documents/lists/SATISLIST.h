#pragma once

#include <QWidget>
#include <optional>

#include "documents/lists/BelgeListeleri.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace onm {

class Frames;
class ListeModeli;
class StyleButon;

// Sales and purchases by stock for one account: per stock card and document type, how much
// left towards the account and came from it over a date range, at what average price and for
// what amount; totalled, printed or sent to the spreadsheet program.
class SATISLIST : public QWidget {
    Q_OBJECT

  public:
    SATISLIST();
    ~SATISLIST() override;

    bool Load();

    Frames* Frames1 = nullptr;
    QComboBox* CmbHsp = nullptr;
    QComboBox* CmbEvrTur = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    QTableView* GRID1 = nullptr;
    QLabel* LblGenBky = nullptr;
    QLineEdit* TxtYtlTplm = nullptr;
    StyleButon* BtnAra = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Çıkış"
    StyleButon* StyleButon2 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon3 = nullptr;  // "Gönder"

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void HESAPLA();
    void Gonder();

    const std::vector<SatisSatiri>& satirlar() const { return satirlar_; }
    QString hucre(int satir, int sutun) const;
    double toplam() const { return toplam_; }

  private:
    void hesaplariDoldur();

    ListeModeli* model_ = nullptr;
    std::vector<SatisSatiri> satirlar_;
    std::optional<SatisFiltresi> arama_;
    double toplam_ = 0;
};

}  // namespace onm
