/*
 * Builds the left bar from the solCubukDugmeleri table and routes the mouse input on it. The bar
 * filters the events of its frame, picture and buttons: a press on the picture or a button first
 * lowers the bar, then is swallowed, runs the button at once, or goes on to become an ordinary
 * click. Both ways of pressing end in dugmeBasildi, which opens the window and acts on the rights
 * answer.
 */
#include "shell/SOLFRAME.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Yetki.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"
#include "shell/Simgeler.h"
#include "shell/Tema.h"
#include "shell/USTFRAME.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The picture above the caption, both inside the button.
void resimAltinaYazi(StyleButon* dugme, const QIcon& resim) {
    auto* duzen = new QVBoxLayout(dugme);
    duzen->setContentsMargins(2, 4, 2, 3);
    duzen->setSpacing(1);
    auto* simge = new QLabel(dugme);
    simge->setPixmap(resim.pixmap(30, 30));
    simge->setAlignment(Qt::AlignCenter);
    auto* yazi = new QLabel(dugme->text(), dugme);
    yazi->setAlignment(Qt::AlignCenter);
    for (QLabel* etiket : {simge, yazi}) {
        // The labels cover the button, so they let the mouse through; the button stays the target
        // of the press that the event filter watches for.
        etiket->setAttribute(Qt::WA_TransparentForMouseEvents);
        duzen->addWidget(etiket);
    }
    // Cleared only after the label has taken the caption, or the button would paint it a second
    // time under the labels. The accessible name keeps it readable for assistive tools.
    dugme->setText(QString());
    dugme->setAccessibleName(yazi->text());
}

// "AJANDA" and "ARAÇLAR" act as soon as a mouse button goes down.
bool basinca(const DugmeTanimi& d) {
    return qstrcmp(d.pencere, "AJANDA") == 0 || qstrcmp(d.pencere, "ARACLAR") == 0;
}

}  // namespace

SOLFRAME::SOLFRAME(QWidget* ust) : QWidget(ust) {
    setObjectName(QStringLiteral("SOLFRAME"));
    setWindowTitle(QStringLiteral("SOLFRAME"));
    twipYerlestir(this, 0, 0, 1245, 9645);
    // Larger than the bar: its right and lower edges lie outside it.
    Frames2 = new Frames(this);
    Frames2->setObjectName(QStringLiteral("Frames2"));
    Frames2->setFont(QFont(QStringLiteral("Arial"), 8));
    Frames2->setAcceptDrops(true);
    twipYerlestir(Frames2, 0, 0, 1335, 9855);
    Frames2->installEventFilter(this);
    Image1 = new QLabel(Frames2);
    Image1->setObjectName(QStringLiteral("Image1"));
    twipYerlestir(Image1, 0, 0, 1335, 9615);
    Image1->installEventFilter(this);

    QFont yazi = arialKalin(8.25);
    for (const DugmeTanimi& d : solCubukDugmeleri()) {
        auto* dugme = new StyleButon(QString::fromUtf8(d.baslik), Frames2);
        dugme->setObjectName(QString::fromLatin1(d.ad));
        dugme->setFont(yazi);
        // A click leaves the keyboard focus where it was.
        dugme->setFocusPolicy(Qt::NoFocus);
        dugmeRenkleri(dugme, 13160660, 0);
        twipYerlestir(dugme, d.sol, d.ust, 1020, 855);
        resimAltinaYazi(dugme, dugmeSimgesi(d));
        dugme->installEventFilter(this);
        dugmeler.insert(dugme->objectName(), dugme);
        // The event filter runs the other buttons on the press and swallows it, so they get no
        // click handler.
        if (!basinca(d)) {
            connect(dugme, &StyleButon::clicked, this, [this, &d] { dugmeBasildi(d); });
        }
    }
}

void SOLFRAME::arkayaGonder() {
    pencereKutusu(this)->lower();
}

bool SOLFRAME::eventFilter(QObject* nesne, QEvent* olay) {
    // Events of the frame itself end here and are passed on, before the press handling below.
    if (nesne == Frames2) {
        if (olay->type() == QEvent::DragEnter) {
            if (const ANAFORM* ana = ANAFORM::yuklu()) {
                ana->UstFrame->TxtDvz1Kur->setFocus();
            }
        }
        return QWidget::eventFilter(nesne, olay);
    }
    if (olay->type() != QEvent::MouseButtonPress) {
        return QWidget::eventFilter(nesne, olay);
    }
    arkayaGonder();
    if (nesne == Image1) {
        return true;
    }
    for (const DugmeTanimi& d : solCubukDugmeleri()) {
        // Returning true keeps the press from the button. Which mouse button went down is not
        // looked at, so a right press works too.
        if (nesne == dugmeler.value(QString::fromLatin1(d.ad)) && basinca(d)) {
            dugmeBasildi(d);
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void SOLFRAME::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    twipYaz(Image1, Kenar::Yukseklik, twipOku(Frames2, Kenar::Yukseklik));
}

void SOLFRAME::dugmeBasildi(const DugmeTanimi& dugme) {
    const QString pencereAdi = QString::fromLatin1(dugme.pencere);
    // Without a rights key there is nothing to check, and the window opens directly.
    if (dugme.anahtar == nullptr) {
        rahatAc(pencereAdi);
        return;
    }
    const Acilis acilis = FORMAC(pencereAdi, QString::fromLatin1(dugme.anahtar), dugme.cesit);
    if (!acilis) {
        // A refused account picker does not stay open, even when it was open before.
        const bool reddedildi = acilis.cevap != YetkiOkuma && acilis.cevap != YetkiTam;
        if (reddedildi && ANAFORM::calisiyor() &&
            pencereAdi == QLatin1String("CARIHESAPEKSTRESI")) {
            if (QWidget* secici = acikPencere(pencereAdi)) {
                pencereyiKapat(secici);
            }
        }
        return;
    }
    // Only a read-only opening moves the focus, to the selection box of the two statement windows.
    if (acilis.cevap != YetkiOkuma) {
        return;
    }
    if (pencereAdi == QLatin1String("CARIHESAPEKSTRESI")) {
        denetimOdakla(acilis.pencere, "CmbCrHsAd");
    } else if (pencereAdi == QLatin1String("STOKEKSTRESI")) {
        denetimOdakla(acilis.pencere, "CmbStAd");
    }
}

}  // namespace onm
