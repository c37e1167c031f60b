#pragma once

#include <QWidget>
#include <vector>

#include "ledger/DigerHesaplar.h"

class QComboBox;
class QLineEdit;

namespace onm {

class Frames;
class Izgara;
class StyleButon;

// The entry window of the general-ledger accounts: the accounts with their main account's
// name, narrowed by main account, group and code or found by name; a row opens its statement
// for the working year; three buttons open the journal, expense invoice and account windows.
class DIGERHESAPLAREKSTRE : public QWidget {
    Q_OBJECT

  public:
    DIGERHESAPLAREKSTRE();
    bool Load();

    Q_INVOKABLE void GRDDZN();
    Q_INVOKABLE void FILTRELE();

    Frames* Frames1 = nullptr;
    StyleButon* YENIKART = nullptr;
    StyleButon* StyleButon2 = nullptr;
    StyleButon* StyleButon1 = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* xxx = nullptr;
    QComboBox* CmbCrHsAd = nullptr;
    QLineEdit* TxtA_Hs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtCrKod = nullptr;
    StyleButon* BtnAra = nullptr;
    Izgara* GRID1 = nullptr;

    const std::vector<DigerHesapSatiri>& hesaplar() const { return hesaplar_; }

  protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void izgarayiDoldur();
    void adlariDoldur();
    void adlaAra();
    void ekstreAc(const DigerHesapSatiri& h);
    void etkinlesti();
    bool filtreTusu(QLineEdit* kutu, const QKeyEvent* tus);

    std::vector<DigerHesapSatiri> hesaplar_;
};

}  // namespace onm
