#pragma once

#include <QDir>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// The start window: prepares the environment when it loads and logs a user into a company.
// The main window stays disabled behind it until a login succeeds; reached while a user works
// (the server settings, a company saved), it stands in front without locking the main window.
class GIRIS : public QWidget {
    Q_OBJECT

  public:
    // Opens the window afresh in the program folder (its load runs again) and brings it to
    // the front. Throws VeriHatasi when the system database cannot be opened.
    static GIRIS& goster(const QString& klasor = QDir::currentPath());
    // The open start window, or nothing.
    static GIRIS* acik();

    // The login frame.
    Frames* Frames1 = nullptr;
    QLineEdit* Text1 = nullptr;  // user name
    QLineEdit* Text2 = nullptr;  // password
    QComboBox* Combo1 = nullptr;
    StyleButon* command1 = nullptr;  // "Onayla"
    StyleButon* command2 = nullptr;  // "Çıkış"
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;
    // The server frame.
    Frames* Frames2 = nullptr;
    QLineEdit* Text3 = nullptr;  // server name
    QLineEdit* Text4 = nullptr;  // server user
    QLineEdit* Text5 = nullptr;  // server password: used and never shown again
    StyleButon* KAYDET = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Çıkış"
    // Over a working main window, the way back to it without saving (a read-only user has no
    // other): closes this window only.
    StyleButon* xxxSunucu = nullptr;
    QLabel* Image2 = nullptr;
    // The folder the program started in.
    QString Dir1;

    bool sunucuCercevesiOnde() const;
    void sunucuCercevesiniOneGetir();
    void girisCercevesiniOneGetir();

    void command1_Click();
    void command2_Click();
    void xxx_Click();
    void KAYDET_Click();
    void StyleButon1_Click();
    void xxxSunucu_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();

  protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    GIRIS();
    void yukle(const QString& klasor);
    void ortala();
    void anaPencereyeBagla();
    // Whether the main window stands disabled, waiting for a login.
    static bool anaPencereBekliyor();
    void kipiUygula();
    // The server frame's way back shows only while a main window works behind this one.
    void donusuAyarla();
    // Asks before the program ends; false when the user kept unsaved work.
    static bool programKapanabilir();
    void oneGel();
    void sunucuAyarlariniGoster();
    void sunucuKutulariniAc(bool acik);
    void kilitle(bool kilitli);
    void programiKapat();

    static QPointer<GIRIS> ornek_;
};

}  // namespace onm
