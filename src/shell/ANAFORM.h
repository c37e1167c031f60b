#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;

namespace onm {

class HttpAktarici;
class USTFRAME;
class SOLFRAME;
struct MenuOgesi;

// Status-bar panels, numbered as the login and the data windows address them.
enum DurumPaneli {
    Panel_Kullanici_Kodu_Etiketi = 1,
    Panel_Kullanici_Kodu = 2,
    Panel_Kullanici_Adi_Etiketi = 3,
    Panel_Kullanici_Adi = 4,
    Panel_Donem_Etiketi = 5,
    Panel_Donem = 6
};

inline const QString AktifSirketEtiketi = QStringLiteral("Aktif Şirket Adı");
inline const QString YardimBulunamadi = QStringLiteral("Yardım dosyası bulunamadı: ");
inline const QString YardimAcilamadi = QStringLiteral("Yardım dosyası açılamadı: ");

// The one frame window. It is never opened on its own: the first touch loads it, disabled,
// behind the start window, and a login enables it.
class ANAFORM : public QMainWindow {
    Q_OBJECT

  public:
    static ANAFORM& ornek();
    // The loaded main window, or nothing.
    static ANAFORM* yuklu();
    // Whether the main window stands: loaded and not being unloaded.
    static bool calisiyor();
    ~ANAFORM() override;

    QString panel(int sira) const;
    void panelYaz(int sira, const QString& metin);

    // Closes the child windows without asking anything: all but the two bars, or all.
    void cocuklariKapat(bool cubuklarDahil);
    // Each window that asks before losing unsaved work (a Q_INVOKABLE `bool kapatilabilir()`)
    // asks now; false as soon as the user keeps one. Closes nothing.
    bool kaydedilmemisIslerBirakilir();
    // Before the login's windows go (log-off, another login): the question above, and when
    // nothing was kept all windows but the two bars close.
    bool oturumPencereleriniKapat();
    // The log-off's teardown once the windows are gone: the user's views dropped, the user no
    // longer connected, the company connection closed, nothing of the session left on show, the
    // main window disabled until the next login.
    void oturumuSonlandir();
    // While the main window closes its child windows itself (log-off, unload), a window's
    // unload asks nothing.
    static bool topluKapatiliyor();
    // Closes the program without the unsaved-work question: for a caller that has asked it
    // already, or an administrator's disconnection. Any other close (the close box) asks.
    void sormadanKapat();

    // The menu entries that do not open a data window.
    void OKpt_Click();   // "Oturumu Kapat"
    void CLOSE_Click();  // "Çıkış"
    void YRDM_Click();   // "Yardım"
    void ABT_Click();    // "Hakkımızda"
    void OUP_Click();    // "Online Update"

    QMdiArea* Mdi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The agenda reminders, every minute from the load on.
    QTimer* AjTimer = nullptr;
    // Cancels a rate download that still runs; its handler belongs to the rates.
    QTimer* Timer1 = nullptr;
    HttpAktarici* Inet1 = nullptr;  // the rate page
    HttpAktarici* Inet2 = nullptr;  // the updater and template files
    USTFRAME* UstFrame = nullptr;
    SOLFRAME* SolFrame = nullptr;

  protected:
    void closeEvent(QCloseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

  private:
    ANAFORM();
    void yukle();
    void menuleriKur();
    void menuSecildi(const MenuOgesi& oge);
    void oturumIzleriniSil();
    void kullaniciyiBirak();

    QLabel* paneller_[6] = {};
    bool kapatildi_ = false;
    bool soruldu_ = false;
    static QPointer<ANAFORM> ornek_;
};

// Reads the theme number of the installation into TemaNo, loads the main window with its bars
// when it is not loaded yet, and gives the bars the theme's frame style and gradients. Errors
// go to the error reporter; the caller goes on.
void TEMAYUKLE();

}  // namespace onm
