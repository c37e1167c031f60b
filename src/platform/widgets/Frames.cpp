/*
 * Paints a panel in the colours of one of five fixed themes. The setters only store their value
 * and ask for a repaint; paintEvent looks the theme up each time and draws fill, caption band and
 * border in that order.
 */
#include "platform/widgets/Frames.h"

#include <QPainter>
#include <array>

namespace onm {
namespace {

struct TemaRenkleri {
    QColor kenar;
    QColor baslikZemini;
    QColor baslikYazisi;
};

// Mavi, Gümüş, Zeytin, Visual, Toprak.
const std::array<TemaRenkleri, 5>& temaRenkleri() {
    static const std::array<TemaRenkleri, 5> renkler{{
        {QColor(0x4A, 0x7E, 0xBB), QColor(0xC6, 0xDB, 0xF5), QColor(0x15, 0x42, 0x8B)},
        {QColor(0x8C, 0x8C, 0x8C), QColor(0xE0, 0xE0, 0xE0), QColor(0x30, 0x30, 0x30)},
        {QColor(0x6B, 0x7A, 0x2F), QColor(0xE4, 0xEB, 0xC4), QColor(0x3D, 0x46, 0x14)},
        {QColor(0x3C, 0x5A, 0x82), QColor(0xD9, 0xE3, 0xF0), QColor(0x1E, 0x2D, 0x46)},
        {QColor(0x8B, 0x5A, 0x2B), QColor(0xF0, 0xDF, 0xC8), QColor(0x5A, 0x32, 0x0F)},
    }};
    return renkler;
}

constexpr int BaslikYuksekligi = 20;

}  // namespace

// A frame is opaque, as its forerunner was: a print panel raised over a window's lines must
// hide them, not let them show through.
Frames::Frames(QWidget* ust) : QFrame(ust) {
    setAutoFillBackground(true);
}

Frames::Frames(const QString& baslik, QWidget* ust) : Frames(ust) {
    baslik_ = baslik;
}

void Frames::setCaption(const QString& baslik) {
    baslik_ = baslik;
    update();
}

void Frames::setStil(int stil) {
    stil_ = stil;
    update();
}

void Frames::setDolguRengi(const QColor& renk) {
    dolgu_ = renk;
    update();
}

void Frames::paintEvent(QPaintEvent*) {
    const bool bilinen = stil_ >= 0 && stil_ < static_cast<int>(temaRenkleri().size());
    // Style 7 or -1 takes the colours of entry 0 here, while stil_ keeps the number given.
    const TemaRenkleri& renk = temaRenkleri()[bilinen ? stil_ : 0];
    QPainter boya(this);
    // drawRect with a one pixel pen reaches one pixel past the rectangle's size, so a panel of 100
    // by 50 is outlined from 99 by 49; otherwise its right and bottom edges would be cut off.
    const QRect alan = rect().adjusted(0, 0, -1, -1);
    if (dolgu_.isValid()) {
        boya.fillRect(alan, dolgu_);
    }
    if (!baslik_.isEmpty()) {
        const QRect serit(alan.left(), alan.top(), alan.width(), BaslikYuksekligi);
        boya.fillRect(serit, renk.baslikZemini);
        boya.setPen(renk.baslikYazisi);
        boya.drawText(serit.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, baslik_);
    }
    // Drawn last, because the fill and the band cover the same edge pixels.
    boya.setPen(renk.kenar);
    boya.drawRect(alan);
}

}  // namespace onm
