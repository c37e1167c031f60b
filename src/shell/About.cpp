/*
 * Shows a single about box with version and contact lines, which closes on a key press or on its
 * button. goster() is the way in: it raises the box tracked in ornek, or creates one, hosts it in
 * the given area or as a frameless window, loads it and shows it. closeEvent drops the tracking at
 * once, so the next goster() builds a new box.
 */
#include "shell/About.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>

#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"

namespace onm {
namespace {

// Becomes null by itself when the widget is destroyed, for instance together with the area that
// hosts it.
QPointer<About> ornek;

// The maker's contact details; the street, city and numbers are filled in by the maker.
const QString AdresSatiri;
const QString SehirSatiri;
const QString TelefonNumarasi;
const QString FaksNumarasi;

QFont kalinArial() {
    QFont yazi(QStringLiteral("Arial"));
    // The size has a fraction, which the integer setPointSize could not hold.
    yazi.setPointSizeF(9.75);
    yazi.setBold(true);
    return yazi;
}

}  // namespace

About::About(QWidget* ust) : QWidget(ust) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Hakkımızda"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 5550);
    twipYaz(this, Kenar::Yukseklik, 3150);

    Frames1 = new Frames(QStringLiteral("Hakkımızda"), this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    Frames1->setFont(kalinArial());
    Frames1->setDolguRengi(windowsRengi(14745599));
    twipYerlestir(Frames1, 0, 0, 5535, 3135);

    Image2 = new QLabel(Frames1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    twipYerlestir(Image2, 240, 720, 1215, 975);

    LblVer = new QLabel(Frames1);
    LblVer->setObjectName(QStringLiteral("LblVer"));
    twipYerlestir(LblVer, 1680, 720, 3495, 255);

    struct Satir {
        // A row refers to its string without copying it, so the table needs strings that outlive
        // it, such as the static captions below.
        const QString& metin;
        float sol;
        float ust;
        bool kirmizi;
    };
    static const QString adres = QStringLiteral("ADRES :");
    static const QString tel = QStringLiteral("TEL :");
    static const QString faks = QStringLiteral("FAX :");
    const std::array<Satir, 7> satirlar{{
        {adres, 1680, 1080, false},
        {AdresSatiri, 2400, 1080, false},
        {SehirSatiri, 2400, 1440, false},
        {tel, 1680, 1800, false},
        {TelefonNumarasi, 2400, 1800, true},
        {faks, 1680, 2160, false},
        {FaksNumarasi, 2400, 2160, true},
    }};
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        QLabel* etiket = new QLabel(satirlar[i].metin, Frames1);
        // Names count from 1 while the array counts from 0: the row at index 4, the phone number,
        // becomes Label5 and is drawn in red.
        etiket->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        if (satirlar[i].kirmizi) {
            etiket->setStyleSheet(QStringLiteral("color: #FF0000"));
        }
        twipYerlestir(etiket, satirlar[i].sol, satirlar[i].ust, 3000, 255);
        Label[i] = etiket;
    }
    for (QLabel* etiket : Label) {
        etiket->setFont(kalinArial());
    }
    LblVer->setFont(kalinArial());

    StyleButon1 = new StyleButon(QStringLiteral("Çıkış"), Frames1);
    StyleButon1->setObjectName(QStringLiteral("StyleButon1"));
    twipYerlestir(StyleButon1, 1680, 2520, 2055, 375);
    connect(StyleButon1, &QPushButton::clicked, this, [this] { pencereyiKapat(this); });

    // Keys are seen by the window whichever of its controls has the focus.
    installEventFilter(this);
    // This has to follow the creation of the controls, since findChildren returns just those that
    // exist at that moment; one added later would need its own filter.
    for (QWidget* denetim : findChildren<QWidget*>()) {
        denetim->installEventFilter(this);
    }
}

About* About::goster(QMdiArea* alan) {
    if (!ornek.isNull()) {
        pencereKutusu(ornek)->show();
        pencereKutusu(ornek)->raise();
        return ornek;
    }
    ornek = new About;
    if (alan != nullptr) {
        cocukPencereEkle(alan, ornek);
    } else {
        ornek->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    ornek->Load();
    pencereKutusu(ornek)->show();
    return ornek;
}

About* About::acik() {
    return ornek;
}

void About::Load() {
    twipYaz(pencereKutusu(this), Kenar::Genislik, 5550);
    twipYaz(pencereKutusu(this), Kenar::Yukseklik, 3150);
    if (FORMBOYUTLA(QStringLiteral("About"), this, {}) != 0) {
        return;
    }
    LblVer->setText(QStringLiteral("Versiyon Bilgisi : ") + oturum().ProgramSurumu);
    // toInt() gives 0 for text that is not a number, so an empty theme setting selects style 0.
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
}

// The comparison matters because an About can also be built directly; closing that one must leave
// the tracked box alone.
void About::closeEvent(QCloseEvent* olay) {
    // Closed, it is no longer the open about box, though its deletion is still pending.
    if (ornek == this) {
        ornek.clear();
    }
    QWidget::closeEvent(olay);
}

bool About::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        // The key is consumed here, so a focused button does not react to it as well. A modifier
        // such as Shift pressed alone is a key press too and closes the box.
        pencereyiKapat(this);
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
