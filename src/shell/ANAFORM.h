#pragma once

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;

namespace onm {

class HttpAktarici;
class USTFRAME;
class SOLFRAME;

// Status-bar panels, numbered as the login and the data windows address them.
enum DurumPaneli {
    Panel_Kullanici_Kodu_Etiketi = 1,
    Panel_Kullanici_Kodu = 2,
    Panel_Kullanici_Adi_Etiketi = 3,
    Panel_Kullanici_Adi = 4,
    Panel_Donem_Etiketi = 5,
    Panel_Donem = 6
};

// The one frame window. It is never opened on its own: the first touch loads it, disabled,
// behind the start window, and a login enables it.
class ANAFORM : public QMainWindow {
    Q_OBJECT

  public:
    static ANAFORM& ornek();
    // The loaded main window, or nothing.
    static ANAFORM* yuklu();
    ~ANAFORM() override;

    QString panel(int sira) const;
    void panelYaz(int sira, const QString& metin);

    QMdiArea* Mdi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // Cancels a rate download that still runs; its handler belongs to the rates.
    QTimer* Timer1 = nullptr;
    HttpAktarici* Inet1 = nullptr;  // the rate page
    HttpAktarici* Inet2 = nullptr;  // the updater and template files
    USTFRAME* UstFrame = nullptr;
    SOLFRAME* SolFrame = nullptr;

  protected:
    void closeEvent(QCloseEvent* olay) override;

  private:
    ANAFORM();
    void yukle();

    QLabel* paneller_[6] = {};
    static QPointer<ANAFORM> ornek_;
};

// Reads the theme number of the installation into TemaNo and loads the main window with
// its bars when it is not loaded yet. Errors go to the error reporter; the caller goes on.
void TEMAYUKLE();

}  // namespace onm
