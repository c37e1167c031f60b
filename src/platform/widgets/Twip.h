#pragma once

#include <QWidget>

#include <Qt>

class QObject;
class QWidget;

namespace onm {

// Window geometry is kept in twips, 1440 to the inch at the screen's logical resolution, and
// set on the widgets in whole pixels. What was set in twips reads back as set, as long as
// nothing else has changed the pixels since: a chain of placements carries no rounding.

// The resolution used for the conversion: the primary screen's logical dots per inch, or the
// one fixed here (tests); 0 returns to the screen's.
void twipCozunurluguSabitle(double dpi);
double twipCozunurlugu(Qt::Orientation yon = Qt::Horizontal);

int twipPiksel(float twip, Qt::Orientation yon = Qt::Horizontal);
float pikselTwip(int piksel, Qt::Orientation yon = Qt::Horizontal);

enum class Kenar { Sol, Ust, Genislik, Yukseklik };

// Left, Top, Width and Height of a widget in twips (left and top within its parent).
float twipOku(const QWidget* denetim, Kenar kenar);
void twipYaz(QWidget* denetim, Kenar kenar, float twip);
// Place and size at once, as a design gives them.
void twipYerlestir(QWidget* denetim, float sol, float ust, float genislik, float yukseklik);

// A control of kind T made on `ust` and placed in twips as designed; `ad` is its object name.
template <typename T>
T* denetim(QWidget* ust, float sol, float tepe, float en, float boy) {
    auto* d = new T(ust);
    twipYerlestir(d, sol, tepe, en, boy);
    return d;
}
template <typename T>
T* denetim(QWidget* ust, const char* ad, float sol, float tepe, float en, float boy) {
    T* d = denetim<T>(ust, sol, tepe, en, boy);
    d->setObjectName(QString::fromUtf8(ad));
    return d;
}

// The same memory for any other pixel quantity of an object (a column width): `yaz` converts
// and remembers, `oku` answers the remembered twips while the pixels are still `piksel`.
int twipSakla(QObject* nesne, const char* ad, float twip, Qt::Orientation yon);
float twipHatirla(const QObject* nesne, const char* ad, int piksel, Qt::Orientation yon);

}  // namespace onm
