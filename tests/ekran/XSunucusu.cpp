#include "ekran/XSunucusu.h"

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <vector>

// After Qt's headers: Xlib's macros (KeyPress, None, Bool...) would rename Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress
#undef KeyRelease

namespace onm::test {
namespace {

// A connection of its own: what the server holds, not what Qt believes it holds.
Display* baglanti() {
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

Window pencereNo(const QWidget* w) {
    return static_cast<Window>(w->window()->winId());
}

// Whether `aranan` is `kok` or lies under it (a window manager's frame holds the client).
bool icinde(Display* d, Window kok, Window aranan) {
    if (kok == aranan) {
        return true;
    }
    Window k = 0;
    Window ust = 0;
    Window* cocuklar = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, kok, &k, &ust, &cocuklar, &n) == 0) {
        return false;
    }
    bool bulundu = false;
    for (unsigned int i = 0; i < n && !bulundu; ++i) {
        bulundu = icinde(d, cocuklar[i], aranan);
    }
    if (cocuklar != nullptr) {
        XFree(cocuklar);
    }
    return bulundu;
}

// The place of the window among the root's children, bottom first; -1 when not there.
int sira(Display* d, Window aranan) {
    Window kok = 0;
    Window ust = 0;
    Window* cocuklar = nullptr;
    unsigned int n = 0;
    XQueryTree(d, DefaultRootWindow(d), &kok, &ust, &cocuklar, &n);
    int yer = -1;
    for (unsigned int i = 0; i < n && yer < 0; ++i) {
        if (icinde(d, cocuklar[i], aranan)) {
            yer = static_cast<int>(i);
        }
    }
    if (cocuklar != nullptr) {
        XFree(cocuklar);
    }
    return yer;
}

// Waits until the application has seen `adet` events of the type, after the server got them.
// An event reaches a window first and then the widgets it passes through: each is counted at
// its window.
class OlayBekleyici : public QObject {
  public:
    explicit OlayBekleyici(QEvent::Type tur, int adet = 1) : tur_(tur), adet_(adet) {
        qApp->installEventFilter(this);
    }
    ~OlayBekleyici() override { qApp->removeEventFilter(this); }
    bool bekle() {
        XSync(baglanti(), False);
        return QTest::qWaitFor([this] { return goruldu_ >= adet_; }, 5000);
    }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == tur_ && nesne->isWindowType()) {
            ++goruldu_;
        }
        return QObject::eventFilter(nesne, olay);
    }

  private:
    QEvent::Type tur_;
    int adet_;
    int goruldu_ = 0;
};

bool buyukHarf(KeySym tus) {
    KeySym kucuk = 0;
    KeySym buyuk = 0;
    XConvertCase(tus, &kucuk, &buyuk);
    return tus == buyuk && kucuk != buyuk;
}

}  // namespace

bool ustteMi(const QWidget* ust, const QWidget* alt) {
    Display* d = baglanti();
    if (d == nullptr) {
        return false;
    }
    XSync(d, False);
    const int a = sira(d, pencereNo(ust));
    const int b = sira(d, pencereNo(alt));
    return a >= 0 && b >= 0 && a > b;
}

quint64 sahipPencere(const QWidget* w) {
    Display* d = baglanti();
    Window sahip = 0;
    if (d == nullptr || XGetTransientForHint(d, pencereNo(w), &sahip) == 0) {
        return 0;
    }
    return sahip;
}

bool xTikla(const QWidget* w, const QPoint& yer) {
    Display* d = baglanti();
    if (d == nullptr) {
        return false;
    }
    const QPoint nokta = w->mapToGlobal(yer);
    OlayBekleyici bekleyici(QEvent::MouseButtonRelease);
    XTestFakeMotionEvent(d, -1, nokta.x(), nokta.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    return bekleyici.bekle();
}

bool xTuslar(const QString& metin, bool enter) {
    Display* d = baglanti();
    if (d == nullptr) {
        return false;
    }
    std::vector<KeySym> tuslar;
    for (const QChar harf : metin) {
        const QByteArray ad = QString(harf).toLatin1();
        tuslar.push_back(XStringToKeysym(ad.constData()));
    }
    if (enter) {
        tuslar.push_back(XK_Return);
    }
    // Each key's press, and Shift's for a capital letter: the last one handled, the keys before
    // it were too (the X server may hand the program the first release while the rest still
    // travel).
    int basislar = 0;
    for (const KeySym tus : tuslar) {
        basislar += buyukHarf(tus) ? 2 : 1;
    }
    OlayBekleyici bekleyici(QEvent::KeyPress, basislar);
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    for (const KeySym tus : tuslar) {
        const KeyCode kod = XKeysymToKeycode(d, tus);
        if (kod == 0) {
            return false;
        }
        // A capital letter is its small letter's key with Shift held, as on a keyboard.
        const bool buyuk = buyukHarf(tus);
        if (buyuk) {
            XTestFakeKeyEvent(d, shift, True, CurrentTime);
        }
        XTestFakeKeyEvent(d, kod, True, CurrentTime);
        XTestFakeKeyEvent(d, kod, False, CurrentTime);
        if (buyuk) {
            XTestFakeKeyEvent(d, shift, False, CurrentTime);
        }
    }
    if (!bekleyici.bekle()) {
        return false;
    }
    // The last releases follow.
    XSync(d, False);
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
    }
    return true;
}

bool xTekerlek(const QWidget* w, const QPoint& yer, bool yukari) {
    Display* d = baglanti();
    if (d == nullptr) {
        return false;
    }
    const QPoint nokta = w->mapToGlobal(yer);
    OlayBekleyici bekleyici(QEvent::Wheel);
    XTestFakeMotionEvent(d, -1, nokta.x(), nokta.y(), CurrentTime);
    // The X server's buttons 4 and 5 are the wheel's steps up and down.
    const unsigned int dugme = yukari ? 4 : 5;
    XTestFakeButtonEvent(d, dugme, True, CurrentTime);
    XTestFakeButtonEvent(d, dugme, False, CurrentTime);
    return bekleyici.bekle();
}

bool xTus(const char* ad) {
    Display* d = baglanti();
    if (d == nullptr) {
        return false;
    }
    const KeyCode kod = XKeysymToKeycode(d, XStringToKeysym(ad));
    if (kod == 0) {
        return false;
    }
    OlayBekleyici bekleyici(QEvent::KeyRelease);
    XTestFakeKeyEvent(d, kod, True, CurrentTime);
    XTestFakeKeyEvent(d, kod, False, CurrentTime);
    if (!bekleyici.bekle()) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
    }
    return true;
}

bool xKapat(const QWidget* w) {
    Display* d = baglanti();
    if (d == nullptr) {
        return false;
    }
    XEvent olay{};
    olay.xclient.type = ClientMessage;
    olay.xclient.window = pencereNo(w);
    olay.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    olay.xclient.format = 32;
    olay.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    olay.xclient.data.l[1] = CurrentTime;
    OlayBekleyici bekleyici(QEvent::Close);
    if (XSendEvent(d, pencereNo(w), False, NoEventMask, &olay) == 0) {
        return false;
    }
    return bekleyici.bekle();
}

}  // namespace onm::test
