#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <concepts>
#include <functional>

namespace onm {

// How a window is opened and how it applies the rights it was opened with. Every window
// exists once: the registry finds the open one by its object name (the window's name) among
// the main window's child windows.
struct PencereTanimi {
    // Loads the window and shows it among the child windows; answers it, or nothing when its
    // own load unloaded it (the logged-in guard).
    std::function<QWidget*()> ac;
    // Applies the rights answer (1 read and write, 2 read only) to the window's writing
    // controls beyond KAYDET, Sil_ and YENI, which the opener sets itself. May be empty.
    std::function<void(QWidget*, int)> yetkiUygula;
};

// Replaces the stand-in of a window (or an earlier registration) by its opener.
void pencereKaydet(const QString& ad, PencereTanimi tanim);

// How a window class opens: a class with a static `ac()` through it; any other is constructed,
// added to the child windows, loaded by its `bool Load()` where it has one (false: it unloads
// again) and shown. A member `yetkiUygula(int)` gets the rights answer.
template <typename T>
PencereTanimi pencereTanimi();

// The one-line registration of a window class: `pencereKaydet<KASA>("KASA");`.
template <typename T>
void pencereKaydet(const QString& ad) {
    pencereKaydet(ad, pencereTanimi<T>());
}

// Gives the name back to its stand-in.
void pencereKaydiniKaldir(const QString& ad);
// Whether a real window stands behind the name (not the stand-in).
bool pencereKayitli(const QString& ad);
// The names with a real window behind them, in no particular order.
QStringList kayitliPencereler();
// Caption of the window, as its stand-in shows it.
QString pencereBasligi(const QString& ad);

// The open window of that name among the child windows, or none.
QWidget* acikPencere(const QString& ad);
// Loads the window (or answers the open one). None when its load refused.
QWidget* pencereYukle(const QString& ad);
// Calls the window's own rights step, where it has one.
void pencereYetkisiUygula(const QString& ad, QWidget* pencere, int cevap);
// Shows the window in front of the other child windows and gives it the focus.
void pencereyiOneGetir(QWidget* pencere);

// The logged-in guard at the start of a window's load: a working year and an open company.
bool DONEMKONTROL();

// The text of a named control of a window (text box, combo box or label), and writing it (an
// editable combo's list then stands on the item of that text). A control the window lacks
// reads as empty and takes nothing.
QString denetimMetni(const QWidget* pencere, const char* ad);
void denetimMetniYaz(QWidget* pencere, const char* ad, const QString& metin);
// Gives the named control the focus when the window has it.
void denetimOdakla(QWidget* pencere, const char* ad);

namespace detay {
// Adds the window to the child windows; `yukle` is its load, and a refusing load unloads it.
QWidget* yeniCocukPencere(QWidget* pencere, const std::function<bool()>& yukle = {});
}  // namespace detay

template <typename T>
PencereTanimi pencereTanimi() {
    PencereTanimi tanim;
    if constexpr (requires { T::ac(); }) {
        tanim.ac = [] { return static_cast<QWidget*>(T::ac()); };
    } else {
        tanim.ac = [] {
            auto* pencere = new T();
            if constexpr (requires(T & p) { p.Load(); }) {
                return detay::yeniCocukPencere(pencere, [pencere] { return pencere->Load(); });
            }
            return detay::yeniCocukPencere(pencere);
        };
    }
    if constexpr (requires(T & p, int c) { p.yetkiUygula(c); }) {
        tanim.yetkiUygula = [](QWidget* w, int cevap) {
            if (auto* p = qobject_cast<T*>(w)) {
                p->yetkiUygula(cevap);
            }
        };
    }
    return tanim;
}

}  // namespace onm
