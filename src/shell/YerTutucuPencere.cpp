/*
 * Builds a window that shows a message and four buttons in the colours of the session's theme; its
 * X button closes it. The constructor gives it a designed size in twips, and yerlestir later
 * stretches it beside the bars, or leaves that size alone while the bars are too small.
 */
#include "shell/YerTutucuPencere.h"

#include <QLabel>

#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

StyleButon* dugme(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe,
                  float en) {
    auto* d = new StyleButon(metin, ust);
    d->setObjectName(QString::fromLatin1(ad));
    twipYerlestir(d, sol, tepe, en, 495);
    return d;
}

}  // namespace

YerTutucuPencere::YerTutucuPencere(const QString& ad, const QString& baslik) {
    setObjectName(ad);
    setWindowTitle(baslik);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arialKalin(9.75));

    twipYerlestir(this, 0, 0, 9000, 6000);
    Frames1 = new Frames(baslik, this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    Frames1->setStil(temaStili(oturum().TemaNo));
    twipYerlestir(Frames1, 0, 0, 8880, 5880);
    Label1 = new QLabel(QStringLiteral("Bu pencere bu sürümde henüz bulunmuyor."), Frames1);
    Label1->setObjectName(QStringLiteral("Label1"));
    twipYerlestir(Label1, 360, 720, 7000, 375);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 360, 1320, 1455);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 1935, 1320, 1455);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 3510, 1320, 1455);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 8280, 90, 375);
    // The helper gives each button a height of 495; this one is lowered to 255.
    twipYaz(xxx, Kenar::Yukseklik, 255);
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
}

void YerTutucuPencere::yerlestir() {
    const CubukOlculeri c = cubukOlculeri();
    if (c.UstGenislik < 3000 || c.SolYukseklik < 3000) {
        return;  // the bars are not laid out yet: the designed size stays
    }
    // The 30 twips keep a gap to both bars: a left bar 2000 wide puts the window at 2030. Width
    // and height are the bars' own lengths.
    twipYerlestir(pencereKutusu(this), c.SolGenislik + 30, c.UstYukseklik + 30, c.UstGenislik,
                  c.SolYukseklik);
    twipYaz(Frames1, Kenar::Genislik, c.UstCerceveGenislik - 1425);
    twipYaz(Frames1, Kenar::Yukseklik, c.SolCerceveYukseklik - 1785);
    // Measured from the right end, so the button follows the width: 15300 puts it at 13300.
    twipYaz(xxx, Kenar::Sol, c.UstGenislik - 2000);
}

}  // namespace onm
