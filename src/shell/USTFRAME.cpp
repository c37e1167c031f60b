#include "shell/USTFRAME.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"

namespace onm {
namespace {

template <typename T>
T* denetim(QWidget* ust, const char* ad, float sol, float tepe, float en, float boy) {
    auto* d = new T(ust);
    d->setObjectName(QString::fromLatin1(ad));
    twipYerlestir(d, sol, tepe, en, boy);
    return d;
}

}  // namespace

USTFRAME::USTFRAME(QWidget* ust) : QWidget(ust) {
    setObjectName(QStringLiteral("USTFRAME"));
    twipYerlestir(this, 0, 0, 15160, 1065);
    Frames1 = denetim<Frames>(this, "Frames1", 0, 0, 15260, 1065);

    // The rate group stands at a fixed distance from the right end of the frame.
    const float f = 15260;
    Label1 = denetim<QLabel>(Frames1, "Label1", f - 2135, 120, 1200, 240);
    Label2 = denetim<QLabel>(Frames1, "Label2", f - 2495, 390, 300, 285);
    Label3 = denetim<QLabel>(Frames1, "Label3", f - 2495, 705, 300, 285);
    TxtDvz1Kur = denetim<QLineEdit>(Frames1, "TxtDvz1Kur", f - 2135, 390, 1200, 285);
    TxtDvz2Kur = denetim<QLineEdit>(Frames1, "TxtDvz2Kur", f - 2135, 705, 1200, 285);
    StyleButon8 = denetim<StyleButon>(Frames1, "StyleButon8", f - 870, 390, 800, 285);
    StyleButon9 = denetim<StyleButon>(Frames1, "StyleButon9", f - 870, 705, 800, 285);
    Label1->setText(QStringLiteral("Döviz Kurları"));
    Label2->setText(QStringLiteral("$"));
    Label3->setText(QStringLiteral("€"));
    TxtDvz1Kur->setText(QStringLiteral("0,0000"));
    TxtDvz2Kur->setText(QStringLiteral("0,0000"));
    StyleButon8->setText(QStringLiteral("Yenile"));
    StyleButon9->setText(QStringLiteral("Kaydet"));
}

}  // namespace onm
