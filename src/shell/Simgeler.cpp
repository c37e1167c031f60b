/*
 * Paints the button pictures with vector drawing instead of loading image files. A button
 * definition leads through a name table to a Simge, the Simge leads through a function table to
 * its drawing function, and the result is an icon holding the picture in several sizes. The
 * drawing functions get a painter that is already scaled to the grid and set their own pens and
 * brushes. Later shapes cover earlier ones, so the order of the calls is part of each picture.
 */
#include "shell/Simgeler.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "shell/Menuler.h"

namespace onm {
namespace {

// Drawn on a 64 x 64 grid and scaled.
const QColor Mavi(0x2F, 0x6F, 0xB3);
const QColor Lacivert(0x1E, 0x3A, 0x5F);
const QColor Yesil(0x3C, 0x9A, 0x5F);
const QColor Turuncu(0xE0, 0x8A, 0x2E);
const QColor Kirmizi(0xC0, 0x39, 0x2B);
const QColor Sari(0xF2, 0xC1, 0x4E);
const QColor Gri(0x7F, 0x8C, 0x8D);
// Kagit is the colour and kagit the function that draws a page; only the first letter tells them
// apart.
const QColor Kagit(0xFF, 0xFF, 0xFF);
const QColor Kenar(0x4A, 0x5A, 0x6B);
const QColor Karton(0xC8, 0x95, 0x5A);

// Sets the pen alone and leaves the brush as it was. The width is in grid units and shrinks with
// the picture: 3 becomes 0.75 pixels at size 16. Round caps add half the width at both ends of a
// line.
void kalem(QPainter& p, const QColor& renk, double kalinlik = 3) {
    p.setPen(QPen(renk, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The page shared by belge, irsaliye and kalemli, with a coloured strip at the top. It leaves a
// grey pen and the strip's brush on the painter, so a caller that draws on must set its own.
void kagit(QPainter& p, const QColor& serit) {
    QPainterPath yol;
    yol.moveTo(14, 6);
    // The step from (40, 6) to (50, 16) cuts off the upper right corner.
    yol.lineTo(40, 6);
    yol.lineTo(50, 16);
    yol.lineTo(50, 58);
    yol.lineTo(14, 58);
    yol.closeSubpath();
    kalem(p, Kenar, 2.5);
    p.setBrush(Kagit);
    p.drawPath(yol);
    p.setBrush(serit);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 9, 20, 7));
    kalem(p, Gri, 2.5);
    // Four lines of text, at 24, 32, 40 and 48.
    for (int y = 24; y <= 48; y += 8) {
        p.drawLine(QPointF(19, y), QPointF(45, y));
    }
}

void belge(QPainter& p) {
    kagit(p, Mavi);
}

void irsaliye(QPainter& p) {
    kagit(p, Yesil);
    // Drops the grey pen left by kagit, which would outline the truck.
    p.setPen(Qt::NoPen);
    p.setBrush(Yesil);
    // The load box and the cab stand over the lower right of the page and reach past its edge at
    // 50, up to 60. The wheels come last, to cover the lower edge of both.
    p.drawRect(QRectF(30, 40, 22, 14));
    p.drawRect(QRectF(52, 45, 8, 9));
    p.setBrush(Lacivert);
    p.drawEllipse(QPointF(36, 56), 4, 4);
    p.drawEllipse(QPointF(54, 56), 4, 4);
}

void siparis(QPainter& p) {
    kalem(p, Kenar, 2.5);
    p.setBrush(Karton);
    p.drawRoundedRect(QRectF(12, 8, 40, 52), 4, 4);
    p.setBrush(Kagit);
    p.drawRect(QRectF(17, 15, 30, 40));
    p.setBrush(Gri);
    // The clip comes after the board and the sheet, as it lies over the top of the board.
    p.drawRoundedRect(QRectF(24, 4, 16, 9), 3, 3);
    kalem(p, Yesil, 3);
    // Three rows, at 24, 34 and 44. A tick is two strokes: down to y + 3, then up to y - 3.
    for (int y = 24; y <= 44; y += 10) {
        p.drawLine(QPointF(20, y), QPointF(23, y + 3));
        p.drawLine(QPointF(23, y + 3), QPointF(28, y - 3));
        kalem(p, Gri, 2.5);
        p.drawLine(QPointF(31, y), QPointF(43, y));
        // Back to green for the tick of the next row, which would otherwise be grey.
        kalem(p, Yesil, 3);
    }
}

void kasa(QPainter& p) {
    kalem(p, QColor(0x2E, 0x6B, 0x45), 2.5);
    p.setBrush(QColor(0x8F, 0xCB, 0x9B));
    p.drawRoundedRect(QRectF(6, 16, 52, 28), 3, 3);
    p.setBrush(QColor(0xD9, 0xF0, 0xDD));
    p.drawEllipse(QPointF(32, 30), 9, 9);
    p.setBrush(Sari);
    kalem(p, QColor(0xB0, 0x80, 0x20), 2);
    // The coins are stacked from the bottom up, at 50, 45 and 40; each is 10 high, so the next one
    // covers its upper half.
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QRectF(30, 50 - i * 5, 26, 10));
    }
}

void sepet(QPainter& p) {
    kalem(p, Lacivert, 3.5);
    // The basket is an open path, and with a brush Qt would fill it as if it were closed.
    p.setBrush(Qt::NoBrush);
    QPainterPath yol;
    yol.moveTo(6, 12);
    yol.lineTo(14, 12);
    yol.lineTo(22, 42);
    yol.lineTo(50, 42);
    yol.lineTo(56, 20);
    yol.lineTo(17, 20);
    p.drawPath(yol);
    p.setBrush(Turuncu);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(22, 24, 9, 14));
    p.drawRect(QRectF(34, 24, 9, 14));
    p.setBrush(Lacivert);
    p.drawEllipse(QPointF(25, 52), 5, 5);
    p.drawEllipse(QPointF(47, 52), 5, 5);
}

void gider(QPainter& p) {
    QPainterPath yol;
    yol.moveTo(14, 6);
    yol.lineTo(50, 6);
    yol.lineTo(50, 56);
    for (int i = 0; i < 6; ++i) {
        // The torn lower edge, drawn from right to left: x runs 47, 41, 35 down to 17 while y
        // alternates between 60 and 56. The last point is already at 56, so the edge runs level to
        // the corner at 14.
        yol.lineTo(50 - 3 - i * 6, i % 2 == 0 ? 60 : 56);
    }
    yol.lineTo(14, 56);
    yol.closeSubpath();
    kalem(p, Kenar, 2.5);
    p.setBrush(Kagit);
    p.drawPath(yol);
    kalem(p, Gri, 2.5);
    for (int y = 16; y <= 32; y += 8) {
        p.drawLine(QPointF(19, y), QPointF(45, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Kirmizi);
    p.drawEllipse(QPointF(40, 44), 9, 9);
    // A thick bar in the paper colour over the red disc makes the minus sign.
    kalem(p, Kagit, 3.5);
    p.drawLine(QPointF(35, 44), QPointF(45, 44));
}

void kalemli(QPainter& p) {
    kagit(p, Turuncu);
    // The pencil is drawn upright around its own origin, then moved and turned by 45 degrees,
    // which puts its tip at about (33, 51) on the page. Restoring removes the turn for whatever is
    // drawn next.
    p.save();
    p.translate(44, 40);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(Sari);
    p.drawRect(QRectF(-4, -20, 8, 28));
    p.setBrush(Kirmizi);
    p.drawRect(QRectF(-4, -24, 8, 5));
    p.setBrush(Karton);
    QPolygonF uc{{-4, 8}, {4, 8}, {0, 16}};
    p.drawPolygon(uc);
    p.restore();
}

// A head and shoulders around merkez, which is the middle of the body's upper edge. Everything
// grows from that point: at scale 1 and centre (26, 34) the head covers 14 to 30 in height and the
// body 34 to 54.
void kisi(QPainter& p, const QPointF& merkez, double olcek, const QColor& renk) {
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawEllipse(merkez + QPointF(0, -12 * olcek), 8 * olcek, 8 * olcek);
    QPainterPath govde;
    govde.addRoundedRect(QRectF(merkez.x() - 14 * olcek, merkez.y(), 28 * olcek, 20 * olcek),
                         10 * olcek, 10 * olcek);
    p.drawPath(govde);
}

void cari(QPainter& p) {
    // The grey figure is drawn first so that the blue one stands in front of it.
    kisi(p, QPointF(42, 30), 0.9, Gri);
    kisi(p, QPointF(26, 34), 1.0, Mavi);
}

void stok(QPainter& p) {
    kalem(p, QColor(0x8A, 0x5A, 0x2B), 2.5);
    p.setBrush(Karton);
    // The three visible faces of the box meet at (32, 32). A corner that is moved must be moved in
    // each face that shares it, or a gap opens.
    QPolygonF on{{10, 24}, {32, 32}, {32, 58}, {10, 48}};
    QPolygonF yan{{32, 32}, {54, 24}, {54, 48}, {32, 58}};
    QPolygonF ust{{10, 24}, {32, 14}, {54, 24}, {32, 32}};
    p.drawPolygon(on);
    // One base colour, darker on the side and lighter on top, gives the box its depth.
    p.setBrush(Karton.darker(115));
    p.drawPolygon(yan);
    p.setBrush(Karton.lighter(115));
    p.drawPolygon(ust);
    kalem(p, QColor(0xE8, 0xD3, 0xA0), 4);
    // The tape joins the middles of two opposite edges of the top face, so it follows that face
    // when the corners change.
    p.drawLine(QPointF(21, 19), QPointF(43, 28));
}

void defter(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Lacivert);
    p.drawRoundedRect(QRectF(10, 6, 44, 54), 3, 3);
    p.setBrush(Kagit);
    p.drawRect(QRectF(18, 10, 32, 46));
    kalem(p, Mavi, 2);
    for (int y = 18; y <= 48; y += 6) {
        p.drawLine(QPointF(21, y), QPointF(47, y));
    }
    kalem(p, Kirmizi, 2);
    p.drawLine(QPointF(36, 12), QPointF(36, 54));
}

void cek(QPainter& p) {
    kalem(p, Kenar, 2.5);
    p.setBrush(QColor(0xE6, 0xF0, 0xFA));
    p.drawRoundedRect(QRectF(4, 16, 56, 32), 3, 3);
    kalem(p, Gri, 2.5);
    p.drawLine(QPointF(10, 26), QPointF(34, 26));
    p.drawLine(QPointF(10, 40), QPointF(30, 40));
    kalem(p, Mavi, 2.5);
    QPainterPath imza;
    imza.moveTo(36, 42);
    imza.cubicTo(40, 30, 44, 48, 48, 36);
    imza.cubicTo(50, 32, 53, 44, 56, 38);
    // The pale brush of the cheque is still set and would fill the curves of the signature.
    p.setBrush(Qt::NoBrush);
    p.drawPath(imza);
    p.setPen(Qt::NoPen);
    p.setBrush(Yesil);
    p.drawRect(QRectF(44, 20, 12, 8));
}

void grafik(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Mavi);
    // The bars differ in height but all end at 56, just above the axis at 58: 34 + 22, 20 + 36 and
    // 28 + 28.
    p.drawRect(QRectF(12, 34, 10, 22));
    p.setBrush(Yesil);
    p.drawRect(QRectF(27, 20, 10, 36));
    p.setBrush(Turuncu);
    p.drawRect(QRectF(42, 28, 10, 28));
    kalem(p, Kenar, 3);
    p.drawLine(QPointF(7, 8), QPointF(7, 58));
    p.drawLine(QPointF(7, 58), QPointF(58, 58));
}

void liste(QPainter& p) {
    kalem(p, Kenar, 2.5);
    p.setBrush(Kagit);
    p.drawRoundedRect(QRectF(8, 8, 48, 48), 4, 4);
    for (int i = 0; i < 4; ++i) {
        const double y = 18 + i * 10;
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 == 0 ? Mavi : Turuncu);
        p.drawEllipse(QPointF(17, y), 3, 3);
        kalem(p, Gri, 2.5);
        p.drawLine(QPointF(24, y), QPointF(48, y));
    }
}

void takvim(QPainter& p) {
    kalem(p, Kenar, 2.5);
    p.setBrush(Kagit);
    p.drawRoundedRect(QRectF(8, 10, 48, 46), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Kirmizi);
    p.drawRect(QRectF(9, 11, 46, 11));
    p.setBrush(Gri);
    p.drawRoundedRect(QRectF(18, 5, 5, 10), 2, 2);
    p.drawRoundedRect(QRectF(41, 5, 5, 10), 2, 2);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // One day, in the second row and third column, is marked in blue.
            p.setBrush(r == 1 && c == 2 ? Mavi : QColor(0xC5, 0xCF, 0xD8));
            p.drawRect(QRectF(14 + c * 10, 27 + r * 9, 6, 5));
        }
    }
}

// A gear of 8 teeth, built from 16 sections around the centre: even ones lie on the full radius,
// odd ones on 0.78 of it. With radius 20 the teeth reach 20, the gaps 15.6 and the hole 6.4.
void disli(QPainter& p, const QPointF& merkez, double yaricap, const QColor& renk) {
    QPainterPath yol;
    const int dis = 8;
    for (int i = 0; i < dis * 2; ++i) {
        const double aci = i * M_PI / dis;
        const double r = i % 2 == 0 ? yaricap : yaricap * 0.78;
        // Each section spans 0.18 radians to either side of its angle. Sections are about 0.39
        // apart, so the span must stay below half of that, or neighbours would overlap; the small
        // rest forms the steep flanks.
        const QPointF a = merkez + QPointF(std::cos(aci - 0.18) * r, std::sin(aci - 0.18) * r);
        const QPointF b = merkez + QPointF(std::cos(aci + 0.18) * r, std::sin(aci + 0.18) * r);
        if (i == 0) {
            yol.moveTo(a);
        } else {
            yol.lineTo(a);
        }
        yol.lineTo(b);
    }
    yol.closeSubpath();
    yol.addEllipse(merkez, yaricap * 0.32, yaricap * 0.32);
    // With this rule the inner circle is a hole that shows what lies behind, not a filled disc.
    yol.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawPath(yol);
}

void arac(QPainter& p) {
    disli(p, QPointF(26, 28), 20, Gri);
    disli(p, QPointF(46, 46), 13, Mavi);
}

void kullanici(QPainter& p) {
    kisi(p, QPointF(32, 32), 1.3, Mavi);
}

void veriTabani(QPainter& p) {
    kalem(p, Lacivert, 2.5);
    // From the lowest slice to the top one, so that each covers the upper part of the slice below
    // it.
    for (int i = 2; i >= 0; --i) {
        const double y = 14 + i * 14;
        p.setBrush(i == 0 ? Mavi.lighter(140) : Mavi);
        QPainterPath dilim;
        dilim.moveTo(12, y);
        dilim.lineTo(12, y + 14);
        // Starts at the left side, at y + 14, and runs through the bottom to the right side, which
        // gives the slice its rounded lower edge. The path stays open at the top, so no line is
        // drawn there.
        dilim.arcTo(QRectF(12, y + 8, 40, 12), 180, 180);
        dilim.lineTo(52, y);
        p.drawPath(dilim);
    }
    p.setBrush(Mavi.lighter(160));
    // The lid; its middle is at 14, where the sides of the top slice begin.
    p.drawEllipse(QRectF(12, 8, 40, 12));
}

void sunucu(QPainter& p) {
    kalem(p, Lacivert, 2.5);
    p.setBrush(QColor(0x5D, 0x6D, 0x7E));
    p.drawRoundedRect(QRectF(16, 6, 32, 52), 3, 3);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x85, 0x92, 0x9E));
        p.drawRect(QRectF(20, 12 + i * 12, 24, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? Yesil : Sari);
        p.drawEllipse(QPointF(40, 16 + i * 12), 2, 2);
        // The lamp was drawn without a pen; the next drive needs its outline back.
        kalem(p, Lacivert, 2.5);
    }
}

void yedek(QPainter& p) {
    kalem(p, Lacivert, 2.5);
    p.setBrush(Mavi);
    p.drawRoundedRect(QRectF(8, 8, 48, 48), 4, 4);
    p.setBrush(Kagit);
    p.drawRect(QRectF(16, 10, 32, 18));
    p.setBrush(QColor(0xC5, 0xCF, 0xD8));
    p.drawRect(QRectF(18, 38, 28, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(Lacivert);
    p.drawRect(QRectF(36, 41, 6, 12));
}

void baglanti(QPainter& p) {
    kalem(p, Lacivert, 2.5);
    p.setBrush(QColor(0xD6, 0xE6, 0xF5));
    p.drawRoundedRect(QRectF(6, 8, 52, 36), 3, 3);
    p.setBrush(Gri);
    p.drawRect(QRectF(26, 44, 12, 6));
    p.drawRect(QRectF(18, 50, 28, 5));
    kalem(p, Yesil, 4);
    // The shaft, then two short strokes from its tip at (44, 18) for the arrow head.
    p.drawLine(QPointF(18, 32), QPointF(44, 18));
    p.drawLine(QPointF(44, 18), QPointF(34, 17));
    p.drawLine(QPointF(44, 18), QPointF(41, 27));
}

void cikis(QPainter& p) {
    kalem(p, Kenar, 2.5);
    p.setBrush(Karton);
    p.drawRect(QRectF(10, 8, 28, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(Sari);
    p.drawEllipse(QPointF(32, 34), 2.5, 2.5);
    kalem(p, Kirmizi, 4.5);
    p.drawLine(QPointF(30, 34), QPointF(56, 34));
    p.drawLine(QPointF(56, 34), QPointF(48, 26));
    p.drawLine(QPointF(56, 34), QPointF(48, 42));
}

void logo(QPainter& p) {
    // Given in grid units like the shapes, so the shading spans the whole picture at any size.
    QLinearGradient renk(0, 0, 0, 64);
    renk.setColorAt(0, QColor(0x4A, 0x8F, 0xD8));
    renk.setColorAt(1, Lacivert);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // An alpha of 60 out of 255 lets the background through the first two bars; the third is
    // solid.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(36, 36, 6, 18));
    p.drawRect(QRectF(45, 28, 6, 26));
    p.setBrush(Sari);
    p.drawRect(QRectF(54, 20, 4, 34));
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setBold(true);
    // In grid units as well: at picture size 16 the letter is 10 pixels high.
    yazi.setPixelSize(40);
    p.setFont(yazi);
    p.setPen(Kagit);
    p.drawText(QRectF(6, 6, 36, 52), Qt::AlignCenter, QStringLiteral("K"));
}

// A magnifying glass: the search buttons that carry no caption.
void ara(QPainter& p) {
    kalem(p, Kenar, 5);
    p.setBrush(QColor(0xDD, 0xEB, 0xF7));
    p.drawEllipse(QPointF(26, 26), 16, 16);
    kalem(p, Lacivert, 9);
    // The handle is drawn last and starts close to the rim of the lens, so its round end covers
    // the join.
    p.drawLine(QPointF(38, 38), QPointF(56, 56));
}

using Cizici = void (*)(QPainter&);

Cizici cizici(Simge simge) {
    // Indexed by the enum value, so the order must match Simge exactly: Belge is 0 and comes
    // first, Ara is 22 and comes last. A new picture needs its entry at the same place in both.
    static const Cizici ciziciler[] = {
        belge,      irsaliye, siparis, kasa,     sepet, gider,  kalemli, cari,
        stok,       defter,   cek,     grafik,   liste, takvim, arac,    kullanici,
        veriTabani, sunucu,   yedek,   baglanti, cikis, logo,   ara,
    };
    return ciziciler[static_cast<int>(simge)];
}

// Looks up a window name or, for actions without a window, a caption. The match is exact,
// including case: "cekler" is found only in small letters.
std::optional<Simge> pencereninSimgesi(const QString& ad) {
    static const QHash<QString, Simge> tablo{
        {QStringLiteral("FATURA"), Simge::Belge},
        {QStringLiteral("IRSALIYE"), Simge::Irsaliye},
        {QStringLiteral("SIPARIS"), Simge::Siparis},
        {QStringLiteral("KASAISLEM"), Simge::Kasa},
        {QStringLiteral("HIZLISATIS"), Simge::Sepet},
        {QStringLiteral("GIDERFATURASI"), Simge::Gider},
        {QStringLiteral("BILGIGIRIS"), Simge::Kalem},
        {QStringLiteral("CARIHESAPEKSTRESI"), Simge::Cari},
        {QStringLiteral("STOKEKSTRESI"), Simge::Stok},
        {QStringLiteral("DIGERHESAPLAREKSTRE"), Simge::Defter},
        {QStringLiteral("KASA"), Simge::Kasa},
        {QStringLiteral("cekler"), Simge::Cek},
        {QStringLiteral("RAPORLAR"), Simge::Grafik},
        {QStringLiteral("AJANDA"), Simge::Takvim},
        {QStringLiteral("ARACLAR"), Simge::Arac},
        {QStringLiteral("FATURALIST"), Simge::Liste},
        {QStringLiteral("IRSALIYELIST"), Simge::Liste},
        {QStringLiteral("SIPARISLIST"), Simge::Liste},
        {QStringLiteral("DETAYLIEKSTRE"), Simge::Defter},
        {QStringLiteral("CARIMIZAN"), Simge::Grafik},
        {QStringLiteral("VADELIHESAPMIZANI"), Simge::Takvim},
        {QStringLiteral("TAKSITRAPOR"), Simge::Takvim},
        {QStringLiteral("MUSTERILIST"), Simge::Cari},
        {QStringLiteral("ALISSATISRAPORLARI"), Simge::Grafik},
        {QStringLiteral("AZALANSTOKLAR"), Simge::Stok},
        {QStringLiteral("GELIRGIDER"), Simge::Grafik},
        {QStringLiteral("BILANCO"), Simge::Defter},
        {QStringLiteral("SATISLIST"), Simge::Liste},
        {QStringLiteral("TOPLUFIYATLANDIRMA"), Simge::Kalem},
        {QStringLiteral("FORMEKLE"), Simge::Liste},
        {QStringLiteral("DISVERIAL"), Simge::VeriTabani},
        {QStringLiteral("VERIAKTAR"), Simge::VeriTabani},
        {QStringLiteral("SILINENKAYITLAR"), Simge::Gider},
        {QStringLiteral("KULLANICILAR"), Simge::Kullanici},
        {QStringLiteral("EVRAKBAS"), Simge::Belge},
        {QStringLiteral("FORMDIZAYN"), Simge::Kalem},
        // The panels' own actions, by caption.
        {QStringLiteral("SERVER"), Simge::Sunucu},
        {QStringLiteral("Veri Tabanını Onar"), Simge::VeriTabani},
        {QStringLiteral("Uzaktan Erişim"), Simge::Baglanti},
        {QStringLiteral("Yedekle"), Simge::Yedek},
        {QStringLiteral("Çıkış"), Simge::Cikis},
    };
    // Searching with an iterator keeps an unknown name apart from Simge::Belge, which has the
    // value 0 and is what a plain value lookup would give for a missing key.
    const auto bulunan = tablo.constFind(ad);
    if (bulunan == tablo.cend()) {
        return std::nullopt;
    }
    return *bulunan;
}

}  // namespace

// Draws one picture as a square of boyut pixels, which must be above zero. The scale maps the grid
// to the pixels: size 16 gives 0.25, so a point at 32 lands on pixel 8.
QPixmap simgeResmi(Simge simge, int boyut) {
    QPixmap resim(boyut, boyut);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(boyut / 64.0, boyut / 64.0);
    cizici(simge)(p);
    return resim;
}

QIcon simgeIkonu(Simge simge) {
    QIcon ikon;
    // Each size is drawn afresh instead of being shrunk from a large one, which keeps the lines
    // smooth. QIcon does not enlarge its pixmaps, so 64 is the largest picture it can give.
    for (const int boyut : {16, 24, 32, 48, 64}) {
        ikon.addPixmap(simgeResmi(simge, boyut));
    }
    return ikon;
}

QIcon dugmeSimgesi(const DugmeTanimi& dugme) {
    // Captions hold Turkish letters and are read as UTF-8, so "Çıkış" matches its key in the
    // table. A name that is not in the table gives an empty icon.
    const QString ad = dugme.pencere != nullptr ? QString::fromLatin1(dugme.pencere)
                                                : QString::fromUtf8(dugme.baslik);
    const std::optional<Simge> simge = pencereninSimgesi(ad);
    return simge ? simgeIkonu(*simge) : QIcon();
}

}  // namespace onm
