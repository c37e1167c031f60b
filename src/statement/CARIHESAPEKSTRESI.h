#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "statement/EkstreIslemleri.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class Izgara;
class StyleButon;

// The account picker of the statement: the live accounts, narrowed by title, main account,
// group and code; Enter on a title or a double-click on a row opens the account's statement.
class CARIHESAPEKSTRESI : public QWidget {
    Q_OBJECT

  public:
    CARIHESAPEKSTRESI();
    bool Load();

    Q_INVOKABLE void GRDDZN();
    // The search button: every filter box that holds something.
    void aramaYap();
    // Lists all live accounts and refills the title list (every activation).
    void etkinlesti();

    Frames* Frames1 = nullptr;
    StyleButon* YENIKART = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* BtnAra = nullptr;
    QComboBox* CmbCrHsAd = nullptr;
    QLineEdit* TxtHspAd = nullptr;
    QLineEdit* TxtA_Hs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtCrKod = nullptr;
    Izgara* GRID1 = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void listele(const HesapAramasi& arama);
    void unvanAramasi();
    void ekstreAc();
    void otomatikTamamla(const QString& metin);
    bool tusBasildi(QLineEdit* kutu, QKeyEvent* olay);
    void yeniKart();
    void mizan();

    // Appends a page of accounts below the rows shown.
    void sayfaEkle(const SayfaliModel::Sayfa& sayfa);
    void sonrakiSayfa();

    std::vector<HesapSatiri> hesaplar_;
    SayfaliModel::Sayfalayici sayfalayici_;
    QStringList unvanlar_;
    QStringList kucukUnvanlar_;
    bool geriTusBasili_ = false;
};

}  // namespace onm
