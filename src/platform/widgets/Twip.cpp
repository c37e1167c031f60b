/*
 * Converts between twips and whole pixels, and remembers on the object itself, as a dynamic
 * property, the twips set and the pixels they became. Writing stores that pair and then moves or
 * resizes the widget. Reading answers the stored twips while the pixels still match, and otherwise
 * converts the current pixels.
 */
#include "platform/widgets/Twip.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace onm {
namespace {

constexpr double TwipInc = 1440.0;
// Zero or less means that the screen's resolution is used.
double sabitCozunurluk = 0.0;

// The remembered value: the twips set and the pixels they became.
QByteArray anahtar(const char* ad) {
    return QByteArrayLiteral("_twip_") + ad;
}

const char* kenarAdi(Kenar kenar) {
    switch (kenar) {
        case Kenar::Sol:
            return "Left";
        case Kenar::Ust:
            return "Top";
        case Kenar::Genislik:
            return "Width";
        case Kenar::Yukseklik:
            return "Height";
    }
    return "";
}

Qt::Orientation kenarYonu(Kenar kenar) {
    return kenar == Kenar::Sol || kenar == Kenar::Genislik ? Qt::Horizontal : Qt::Vertical;
}

int pikselDegeri(const QWidget* denetim, Kenar kenar) {
    switch (kenar) {
        case Kenar::Sol:
            return denetim->x();
        case Kenar::Ust:
            return denetim->y();
        case Kenar::Genislik:
            return denetim->width();
        case Kenar::Yukseklik:
            return denetim->height();
    }
    return 0;
}

}  // namespace

void twipCozunurluguSabitle(double dpi) {
    sabitCozunurluk = dpi;
}

double twipCozunurlugu(Qt::Orientation yon) {
    if (sabitCozunurluk > 0) {
        return sabitCozunurluk;
    }
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (ekran == nullptr) {
        return 96.0;
    }
    return yon == Qt::Horizontal ? ekran->logicalDotsPerInchX() : ekran->logicalDotsPerInchY();
}

int twipPiksel(float twip, Qt::Orientation yon) {
    // At 96 dpi 1455 twips are exactly 97 pixels, but 100 twips are 6.67 and round to 7, which
    // alone would convert back to 105.
    return static_cast<int>(std::lround(twip * twipCozunurlugu(yon) / TwipInc));
}

float pikselTwip(int piksel, Qt::Orientation yon) {
    return static_cast<float>(piksel * TwipInc / twipCozunurlugu(yon));
}

int twipSakla(QObject* nesne, const char* ad, float twip, Qt::Orientation yon) {
    const int piksel = twipPiksel(twip, yon);
    // The point is only a pair: x holds the twips, y the pixels.
    nesne->setProperty(anahtar(ad).constData(), QPointF(twip, piksel));
    return piksel;
}

float twipHatirla(const QObject* nesne, const char* ad, int piksel, Qt::Orientation yon) {
    const QVariant kayit = nesne->property(anahtar(ad).constData());
    if (kayit.isValid()) {
        const QPointF deger = kayit.toPointF();
        // With 100 twips stored as 7 pixels, a width still at 7 reads 100; once something has made
        // it 8, the pair no longer holds and the answer is 120.
        if (static_cast<int>(deger.y()) == piksel) {
            return static_cast<float>(deger.x());
        }
    }
    return pikselTwip(piksel, yon);
}

float twipOku(const QWidget* denetim, Kenar kenar) {
    return twipHatirla(denetim, kenarAdi(kenar), pikselDegeri(denetim, kenar), kenarYonu(kenar));
}

void twipYaz(QWidget* denetim, Kenar kenar, float twip) {
    // The pair holds the pixels asked for. If a minimum size keeps the widget larger, its pixels
    // differ and twipOku reports the real size.
    const int piksel = twipSakla(denetim, kenarAdi(kenar), twip, kenarYonu(kenar));
    switch (kenar) {
        case Kenar::Sol:
            // move and resize take both values, so the other one is passed as it stands.
            denetim->move(piksel, denetim->y());
            break;
        case Kenar::Ust:
            denetim->move(denetim->x(), piksel);
            break;
        case Kenar::Genislik:
            denetim->resize(piksel, denetim->height());
            break;
        case Kenar::Yukseklik:
            denetim->resize(denetim->width(), piksel);
            break;
    }
}

void twipYerlestir(QWidget* denetim, float sol, float ust, float genislik, float yukseklik) {
    twipYaz(denetim, Kenar::Sol, sol);
    twipYaz(denetim, Kenar::Ust, ust);
    twipYaz(denetim, Kenar::Genislik, genislik);
    twipYaz(denetim, Kenar::Yukseklik, yukseklik);
}

}  // namespace onm
