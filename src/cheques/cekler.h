#pragma once

#include <QDate>
#include <QWidget>

#include "cheques/CekPortfoyu.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The cheque portfolio: the cheques in a state worked out from their live movements (held,
// gone out, in clearing, all), filtered by due date and cheque details, with the totals of the
// listed and the marked cheques; the marked cheques go out in a new batch, a double-click opens
// a cheque's batch, and the list is exported through a template.
class cekler : public QWidget {
    Q_OBJECT

  public:
    cekler();
    ~cekler() override;

    bool Load();
    void Activate();

    Q_INVOKABLE void FILTRELE();
    void DZN();
    void HESAPLA();
    // Hands every marked cheque to the batch window `pencere`.
    void AKTAR(QWidget* pencere);
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    Frames* Frames1 = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    QLineEdit* TxtCekNo = nullptr;
    QLineEdit* TxtHspNo = nullptr;
    QComboBox* CmbBnk = nullptr;
    QComboBox* TxtSb = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QRadioButton* OpGiren = nullptr;
    QRadioButton* OpCikan = nullptr;
    QRadioButton* Optks = nullptr;
    QRadioButton* OpAll = nullptr;
    QCheckBox* Check4 = nullptr;
    StyleButon* BtnAra = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Çek İşlemleri"
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    // The list (named GRID1 for the placement rules).
    QTableWidget* grid1 = nullptr;
    QLabel* LblYtl = nullptr;
    QLabel* LblUsd = nullptr;
    QLabel* LblEuro = nullptr;
    QLabel* LblTplm = nullptr;
    QLineEdit* TxtYtlDvr = nullptr;
    QLineEdit* TxtDvz1Dvr = nullptr;
    QLineEdit* TxtDvz2Dvr = nullptr;
    QLineEdit* TxtallYtlDvr = nullptr;
    QLineEdit* TxtallDvz1Dvr = nullptr;
    QLineEdit* TxtallDvz2Dvr = nullptr;
    QLineEdit* OrtVd = nullptr;
    QLineEdit* TxtAgrTrh = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon3 = nullptr;  // "Gönder"
    StyleButon* StyleButon4 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon2 = nullptr;  // "Çıkış"

    void grid1_MouseDown(int satir, int sutun);
    void grid1_DblClick(int satir);
    void Check4_Click();
    void CekIslemleri_Click();
    void Gonder_Click();

    // The listed rows and their marks, as the grid shows them.
    const QList<QStringList>& satirlar() const { return satirlar_; }
    bool isaretli(int satir) const { return satir < isaretler_.size() && isaretler_[satir]; }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    CekListesi liste() const;
    void isaretle(int satir, bool isaret);
    void hesapListesi();

    QList<QStringList> satirlar_;
    QList<bool> isaretler_;
    CekListesi gosterilen_ = CekListesi::Portfoy;
    // The range the rows shown were listed for: the printed list says it.
    QDate listeBas_;
    QDate listeBit_;
};

}  // namespace onm
