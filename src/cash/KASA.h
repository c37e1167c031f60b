#pragma once

#include <QWidget>

#include "cash/KasaDefteri.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The cash book: the postings on the cash accounts (and on request the cheque and bank
// accounts) over a date range with filters, the balances of the three cash accounts, and the
// way into the cash transaction window.
class KASA : public QWidget {
    Q_OBJECT

  public:
    KASA();
    ~KASA() override;

    bool Load();
    void Activate();

    // The list by the filters, then the layout and the balances.
    void FILTRELE();
    void GRD1DZN();
    void HESAPLA();
    // Pages the list by its visible rows (at least 10); up for a positive rotation.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    Frames* Frames1 = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    QComboBox* CmbIslm = nullptr;
    QComboBox* CmbHsp = nullptr;
    QLineEdit* TxtAHsp = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHspKod = nullptr;
    QCheckBox* OpHsp = nullptr;
    QCheckBox* OpDHsp = nullptr;
    QCheckBox* OpBnkHsp = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QComboBox* CmbEvrTur = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLabel* LblYtl = nullptr;
    QLabel* LblUsd = nullptr;
    QLabel* LblEuro = nullptr;
    QLineEdit* TxtYtlDvr = nullptr;
    QLineEdit* TxtDvz1Dvr = nullptr;
    QLineEdit* TxtDvz2Dvr = nullptr;
    StyleButon* BtnAra = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* BtnHelp = nullptr;

    void GRID1_DblClick();
    void YENI_Click();
    // The chosen account's key into the hidden boxes.
    void hesapCozumle();
    void OpHsp_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    void hesapListesi();
    void islemListesi();
    KasaDefteriSuzgeci suzgec() const;
};

}  // namespace onm
