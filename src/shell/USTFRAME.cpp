/*
 * Builds the top bar in twips and carries out its document buttons. A click hands its table entry
 * to dugmeBasildi, which opens the window through FORMAC and then fills it by name: hesabiAktar
 * copies the account of the visible statement into three kinds of document, while HIZLISATIS gets
 * fixed texts. A double-click on the bar's surface travels through eventFilter to Image1_DblClick
 * and switches the main window's state. The constructor also makes the rate boxes and their two
 * buttons, and records the boxes' first texts in yuklenenKurlar.
 */
#include "shell/USTFRAME.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "core/Yetki.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"
#include "shell/Simgeler.h"
#include "shell/Tema.h"

namespace onm {
namespace {

// The account of the statement on show goes into the document: the three key boxes and the
// title.
constexpr const char* hesapKutulari[] = {"TxtAhs", "TxtGrp", "TxtHsp"};

// A statement that is open but hidden counts as none, so its account is not taken over.
QWidget* gorunenEkstre() {
    QWidget* ekstre = acikPencere(QStringLiteral("CARIEKSTRE"));
    return ekstre != nullptr && ekstre->isVisible() ? ekstre : nullptr;
}

// True only while the window look-up still answers this very window under its name; a null
// pointer, as a QPointer gives after deletion, is false.
bool ac(const QWidget* pencere) {
    return pencere != nullptr && acikPencere(pencere->objectName()) == pencere;
}

}  // namespace

USTFRAME::USTFRAME(QWidget* ust) : QWidget(ust) {
    setObjectName(QStringLiteral("USTFRAME"));
    setWindowTitle(QStringLiteral("USTFRAME"));
    twipYerlestir(this, 0, 0, 15300, 1515);
    // Taller than the bar: its lower edge lies outside it.
    Frames1 = denetim<Frames>(this, "Frames1", 0, 0, 15255, 1575);
    Frames1->setCaption(AktifSirketEtiketi);
    Frames1->setDolguRengi(windowsRengi(14745599));
    Frames1->setFont(arialKalin(9.75));

    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 15255, 1575);
    // QLabel has no double-click signal, so the bar watches the label's events itself.
    Image1->installEventFilter(this);
    Image2 = denetim<QLabel>(Frames1, "Image2", 80, 480, 1215, 975);
    Image2->setScaledContents(false);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(simgeResmi(Simge::Logo, twipPiksel(900, Qt::Vertical)));
    LblStatus = denetim<QLabel>(Frames1, "LblStatus", 2760, 90, 5055, 255);
    LblStatus->setFont(QFont(QStringLiteral("Arial"), 8));

    for (const DugmeTanimi& d : ustCubukDugmeleri()) {
        auto* dugme = denetim<StyleButon>(Frames1, d.ad, d.sol, d.ust, 1575, 495);
        dugme->setText(QString::fromUtf8(d.baslik));
        dugme->setFont(arialKalin(qstrcmp(d.ad, "StyleButon10") == 0 ? 9.0 : 9.75));
        dugme->setFocusPolicy(Qt::NoFocus);
        dugmeRenkleri(dugme, 13160660, 255);
        dugme->setIcon(dugmeSimgesi(d));
        dugme->setIconSize(QSize(22, 22));
        dugmeler.insert(dugme->objectName(), dugme);
        // The lambda keeps a reference to the table entry, not a copy, so the entries of
        // ustCubukDugmeleri must outlive the bar.
        connect(dugme, &StyleButon::clicked, this, [this, &d] { dugmeBasildi(d); });
    }
    auto* gizli = denetim<StyleButon>(Frames1, "StyleButon7", 10920, 120, 615, 495);
    gizli->setText(QStringLiteral("StyleButon7"));
    gizli->hide();
    dugmeler.insert(gizli->objectName(), gizli);

    Shape1 = denetim<QFrame>(Frames1, "Shape1", 12480, 480, 2655, 975);
    Shape1->setFrameShape(QFrame::Box);
    Label1 = denetim<QLabel>(Frames1, "Label1", 13200, 480, 1455, 210);
    Label1->setText(QStringLiteral("Döviz Kurları"));
    Label1->setFont(arialKalin(9.75));
    Label2 = denetim<QLabel>(Frames1, "Label2", 12840, 795, 375, 255);
    Label2->setText(QStringLiteral("$"));
    Label3 = denetim<QLabel>(Frames1, "Label3", 12840, 1155, 375, 255);
    Label3->setText(QStringLiteral("€"));
    TxtDvz1Kur = denetim<QLineEdit>(Frames1, "TxtDvz1Kur", 13200, 700, 1215, 315);
    TxtDvz2Kur = denetim<QLineEdit>(Frames1, "TxtDvz2Kur", 13200, 1060, 1215, 315);
    TxtDvz1Kur->setText(QStringLiteral("0,0000"));
    TxtDvz2Kur->setText(QStringLiteral("0,0000"));
    // What the boxes show before any rate is read counts as shown: a save writes only a rate
    // typed over it.
    yuklenenKurlar[0].metin = TxtDvz1Kur->text();
    yuklenenKurlar[1].metin = TxtDvz2Kur->text();
    StyleButon8 = denetim<StyleButon>(Frames1, "StyleButon8", 14450, 720, 615, 255);
    StyleButon8->setText(QStringLiteral("Yenile"));
    StyleButon9 = denetim<StyleButon>(Frames1, "StyleButon9", 14450, 1080, 615, 255);
    StyleButon9->setText(QStringLiteral("Kaydet"));
    for (StyleButon* kur : {StyleButon8, StyleButon9}) {
        kur->setFont(QFont(QStringLiteral("Arial"), 7));
        kur->setFocusPolicy(Qt::NoFocus);
    }
    // Under its siblings, so that the buttons and boxes get their own clicks.
    Image1->lower();
}

bool USTFRAME::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == Image1 && olay->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void USTFRAME::Image1_DblClick() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return;
    }
    if (ana->windowState() == Qt::WindowNoState) {
        ana->showMaximized();
    } else {
        ana->showNormal();
    }
}

// Writes the visible statement's account into the document, reading its TxtHspAd into CmbHspAd.
// Without such a statement all four fields are written empty, so nothing from an earlier use of
// the window remains in them.
void USTFRAME::hesabiAktar(QWidget* belge, bool ekstreGorunur) {
    QWidget* ekstre = ekstreGorunur ? gorunenEkstre() : nullptr;
    if (ekstre != nullptr) {
        denetimOdakla(belge, "CmbHspAd");
        denetimOdakla(belge, "Cmbİslm");
    }
    for (const char* ad : hesapKutulari) {
        denetimMetniYaz(belge, ad, ekstre != nullptr ? denetimMetni(ekstre, ad) : QString());
    }
    denetimMetniYaz(belge, "CmbHspAd",
                    ekstre != nullptr ? denetimMetni(ekstre, "TxtHspAd") : QString());
}

void USTFRAME::dugmeBasildi(const DugmeTanimi& dugme) {
    const QString ad = QString::fromLatin1(dugme.pencere);
    // Taken before FORMAC, so that a statement which only becomes visible during the opening does
    // not count. hesabiAktar looks again afterwards, so one hidden meanwhile gives no account
    // either.
    const bool ekstreGorunur = gorunenEkstre() != nullptr;
    const Acilis acilis = FORMAC(ad, QString::fromLatin1(dugme.anahtar), dugme.cesit);
    if (!acilis) {
        return;
    }
    // Turns null if the window is deleted during FILTRELE, which lets the check below ask about
    // it.
    QPointer<QWidget> belge = acilis.pencere;
    if (ad == QLatin1String("FATURA")) {
        hesabiAktar(belge, ekstreGorunur);
        // Only a window that declares an invokable FILTRELE() is asked to run it.
        if (belge->metaObject()->indexOfMethod("FILTRELE()") >= 0) {
            QMetaObject::invokeMethod(belge, "FILTRELE");
        }
        // The look-up closes the invoice when the account is gone; it stays closed then.
        if (ac(belge)) {
            pencereyiOneGetir(belge);
        }
    } else if (ad == QLatin1String("IRSALIYE") || ad == QLatin1String("SIPARIS")) {
        hesabiAktar(belge, ekstreGorunur);
        // The window's own Enter in the account box looks the account up.
        denetimOdakla(belge, "TxtHsp");
        // The key press names no target, so the focus has to be in TxtHsp, already filled, before
        // it is sent.
        TUSGONDER();
    } else if (ad == QLatin1String("HIZLISATIS") && acilis.cevap == YetkiTam) {
        // The new sale that the Enter on YENI starts takes the retail account.
        denetimMetniYaz(belge, "CmbHspAd", QStringLiteral("Perakende Satışlar"));
        denetimMetniYaz(belge, "Cmbİslm", QStringLiteral("Hızlı Satış"));
    }
}

}  // namespace onm
