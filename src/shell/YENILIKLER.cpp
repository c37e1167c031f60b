/*
 * Shows the what's-new file in a list window and removes the file on closing when the check box is
 * cleared. yukle makes the window, places it and calls Load, which sizes it, reads the file,
 * splits the text with yenilikOgeleri and shows the window last; only a window that loaded is kept
 * in ornek. Closing and destruction both end in Unload, whose flag lets its work happen once.
 */
#include "shell/YENILIKLER.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>

#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/FormTasi.h"

namespace onm {
namespace {

QPointer<YENILIKLER> ornek;

QFont kalinArial() {
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPointSizeF(9.75);
    yazi.setBold(true);
    return yazi;
}

bool satirSonu(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

}  // namespace

// Scans from left to right, one item per round: skip blanks, read a quoted or plain item, then
// pass one comma. The text a,,"b,c" gives a, an empty item and b,c, while a comma at the very end
// adds nothing.
std::optional<QStringList> yenilikOgeleri(const QString& metin) {
    QStringList ogeler;
    const qsizetype n = metin.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && (metin[i].isSpace())) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        if (metin[i] == QLatin1Char('"')) {
            const qsizetype son = metin.indexOf(QLatin1Char('"'), i + 1);
            if (son < 0) {
                return std::nullopt;
            }
            ogeler << metin.mid(i + 1, son - i - 1);
            // Whatever stands between the closing quote and the delimiter is dropped.
            i = son + 1;
            while (i < n && metin[i] != QLatin1Char(',') && !satirSonu(metin[i])) {
                ++i;
            }
        } else {
            const qsizetype bas = i;
            while (i < n && metin[i] != QLatin1Char(',') && !satirSonu(metin[i])) {
                ++i;
            }
            ogeler << metin.mid(bas, i - bas).trimmed();
        }
        // A line end is left standing; the blank skipping of the next round passes it, and empty
        // lines with it.
        if (i < n && metin[i] == QLatin1Char(',')) {
            ++i;
        }
    }
    return ogeler;
}

YENILIKLER::YENILIKLER(QWidget* ust) : QWidget(ust) {
    setObjectName(QStringLiteral("YENILIKLER"));
    setWindowTitle(QStringLiteral("Yenilikler"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frames1 = new Frames(QStringLiteral("Güncelleştirme Bilgisi"), this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    Frames1->setFont(kalinArial());
    Frames1->setDolguRengi(windowsRengi(14745599));
    twipYerlestir(Frames1, 0, 0, 7335, 5175);

    // The drag surface lies under every other control of the panel.
    Image1 = new QLabel(Frames1);
    Image1->setObjectName(QStringLiteral("Image1"));
    twipYerlestir(Image1, 0, 0, 7335, 5175);
    surukleBagla(Image1, this);

    List1 = new QListWidget(Frames1);
    List1->setObjectName(QStringLiteral("List1"));
    twipYerlestir(List1, 120, 600, 7095, 3960);

    Label1 = new QLabel(QStringLiteral("Sonraki Açılışta Göster"), Frames1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(kalinArial());
    twipYerlestir(Label1, 120, 4680, 2415, 255);

    ChSilme = new QCheckBox(Frames1);
    ChSilme->setObjectName(QStringLiteral("ChSilme"));
    // Checked at the start, so a window closed untouched, or after a failed load, leaves the file
    // in place.
    ChSilme->setChecked(true);
    twipYerlestir(ChSilme, 2520, 4680, 255, 255);

    xxx = new StyleButon(QStringLiteral("X"), Frames1);
    xxx->setObjectName(QStringLiteral("xxx"));
    twipYerlestir(xxx, 6840, 120, 375, 255);
    connect(xxx, &QPushButton::clicked, this, [this] { pencereyiKapat(this); });
}

// Unload can still read ChSilme here, because the child widgets are deleted later, in the QWidget
// destructor.
YENILIKLER::~YENILIKLER() {
    // The main window's closing takes the window without closing it first.
    Unload();
}

YENILIKLER* YENILIKLER::yukle(QMdiArea* alan) {
    if (!ornek.isNull()) {
        return ornek;
    }
    auto* pencere = new YENILIKLER;
    if (alan != nullptr) {
        cocukPencereEkle(alan, pencere);
    } else {
        pencere->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    // Load works on the window's box, so the window joins the area first. ornek is still unset on
    // failure, so the next call tries again.
    if (!pencere->Load()) {
        pencereyiKapat(pencere);
        return nullptr;
    }
    ornek = pencere;
    return pencere;
}

YENILIKLER* YENILIKLER::acik() {
    return ornek;
}

bool YENILIKLER::Load() {
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    twipYaz(pencereKutusu(this), Kenar::Genislik, 7335);
    twipYaz(pencereKutusu(this), Kenar::Yukseklik, 5175);
    if (FORMBOYUTLA(QStringLiteral("YENILIKLER"), this) != 0) {
        return false;
    }
    // Unload deletes by this path: while it is empty, as after a refused placement, no file is
    // touched.
    dosya_ = QDir(oturum().UygulamaYolu).filePath(YenilikDosyasi);
    QFile dosya(dosya_);
    if (!dosya.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray icerik = dosya.readAll();
    // readAll gives back what it could read even after an error, so only this check notices a
    // cut-off text.
    if (dosya.error() != QFileDevice::NoError) {
        return false;
    }
    const std::optional<QStringList> ogeler = yenilikOgeleri(QString::fromUtf8(icerik));
    if (!ogeler) {
        return false;
    }
    List1->addItems(*ogeler);
    pencereKutusu(this)->show();
    return true;
}

void YENILIKLER::Unload() {
    if (bosaltildi_) {
        return;
    }
    bosaltildi_ = true;
    if (!dosya_.isEmpty() && !ChSilme->isChecked()) {
        QFile::remove(dosya_);
    }
}

void YENILIKLER::closeEvent(QCloseEvent* olay) {
    // WA_DeleteOnClose deletes the window only later, so ornek is let go now; otherwise yukle
    // could hand out a window that is closing.
    if (ornek == this) {
        ornek.clear();
    }
    Unload();
    QWidget::closeEvent(olay);
}

}  // namespace onm
