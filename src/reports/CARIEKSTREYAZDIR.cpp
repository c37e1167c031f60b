/*
 * Builds the dialog that sends an account statement to a printer or a spreadsheet. The constructor
 * lays out three frames of controls and starts following the MDI area, so that kaynak_ points at
 * the statement window activated last; Load then checks the period, places the dialog and fills
 * the printer list. Gonder reads the options, takes the finished statement from that window
 * through EkstreKaynagi and passes cells, columns to remove and template name to raporuGonder. The
 * statement is not computed again here, so its window must still be open when the export runs.
 */
#include "reports/CARIEKSTREYAZDIR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/YaziciSecimi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "reports/CariRaporlari.h"
#include "reports/RaporFormu.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreKaynagi.h"

namespace onm {
namespace {

// Load reads the printer list with this key and the "Yzc.Kaydet" handler saves under it, so both
// must keep using the same one.
const QString YaziciAnahtari = QStringLiteral("Ekstre");
// ekstrePenceresi recognises a statement window by these object names and Gonder tells the second
// kind apart by them, so they must match the names the windows give themselves.
const QString Cari = QStringLiteral("CARIEKSTRE");
const QString Diger = QStringLiteral("DIGERHESAPEKSTRE");

QCheckBox* secenek(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe,
                   bool isaretli) {
    auto* k = denetim<QCheckBox>(ust, ad, sol, tepe, 2200, 315);
    k->setText(metin);
    k->setChecked(isaretli);
    return k;
}

QRadioButton* dugmeSecenegi(QWidget* ust, const char* ad, const QString& metin, float sol,
                            float tepe, bool isaretli) {
    auto* d = denetim<QRadioButton>(ust, ad, sol, tepe, 2200, 315);
    d->setText(metin);
    d->setChecked(isaretli);
    return d;
}

// The statement window behind a child window, when it is one.
QWidget* ekstrePenceresi(QMdiSubWindow* alt) {
    // QMdiArea gives a null subwindow when no child window is active, hence the test before
    // widget().
    QWidget* w = alt != nullptr ? alt->widget() : nullptr;
    return w != nullptr && (w->objectName() == Cari || w->objectName() == Diger) ? w : nullptr;
}

}  // namespace

CARIEKSTREYAZDIR::CARIEKSTREYAZDIR() {
    setObjectName(QStringLiteral("CARIEKSTREYAZDIR"));
    setWindowTitle(QStringLiteral("Yazdırma Seçenekleri"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 5175);
    twipYaz(this, Kenar::Yukseklik, 4815);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Yazdırma Seçenekleri"), 0, 0, 5175, 2295);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Gönder"), 240, 360);
    StyleButon3 = dugme(Frames1, "StyleButon3", QStringLiteral("Yzc.Kaydet"), 1560, 360);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Çıkış"), 2880, 360);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 4680, 60, 375, 255);
    Label2 = etiket(Frames1, QStringLiteral("Kullanılacak Yazıcı"), 240, 900, 2400);
    Label2->setObjectName(QStringLiteral("Label2"));
    CmbYzc = denetim<QComboBox>(Frames1, "CmbYzc", 240, 1170, 4680, 315);
    RaporFormu::OTOTAMAMLA(CmbYzc);
    odaktaSec(CmbYzc->lineEdit());
    // Radio buttons under one parent exclude each other. The output pair therefore sits in Frames1
    // and the orientation pair in Frames3; under a common parent only one of the four could be
    // checked.
    OpYzdr = dugmeSecenegi(Frames1, "OpYzdr", QStringLiteral("Yazıcıya Gönder"), 240, 1680, true);
    OpExc = dugmeSecenegi(Frames1, "OpExc", QStringLiteral("Excele Gönder"), 2640, 1680, false);
    surukleResmi(Frames1, this, "Image1", 4200, 1560, 600, 600);

    Frames2 = cerceve(this, "Frames2", QString(), 0, 2295, 5175, 1500);
    OpYtlStn = secenek(Frames2, "OpYtlStn", QStringLiteral("YTL Sütunu"), 240, 180, true);
    OpUsd = secenek(Frames2, "OpUsd", QStringLiteral("USD Sütunu"), 240, 540, false);
    OpEuro = secenek(Frames2, "OpEuro", QStringLiteral("Euro Sütunu"), 240, 900, false);
    OpYtlKum = secenek(Frames2, "OpYtlKum", QStringLiteral("YTL Kümülatif"), 2640, 180, true);
    OpUsdKum = secenek(Frames2, "OpUsdKum", QStringLiteral("USD Kümülatif"), 2640, 540, false);
    OpEuKum = secenek(Frames2, "OpEuKum", QStringLiteral("Euro Kümülatif"), 2640, 900, false);
    surukleResmi(Frames2, this, "Image2", 4560, 180, 480, 480);
    // The YTL amounts always stay.
    connect(OpYtlStn, &QCheckBox::toggled, OpYtlStn, [this] { OpYtlStn->setChecked(true); });

    Frames3 = cerceve(this, "Frames3", QString(), 0, 3795, 5175, 1020);
    Opyty = dugmeSecenegi(Frames3, "Opyty", QStringLiteral("Yatay"), 240, 300, true);
    Opdky = dugmeSecenegi(Frames3, "Opdky", QStringLiteral("Dikey"), 2640, 300, false);
    surukleResmi(Frames3, this, "Image3", 4560, 240, 480, 480);

    connect(StyleButon1, &StyleButon::clicked, this, &CARIEKSTREYAZDIR::Gonder);
    connect(StyleButon3, &StyleButon::clicked, this, [this] {
        try {
            YZCKAYDET(YaziciAnahtari, CmbYzc->currentText().trimmed());
        } catch (const VeriHatasi& hata) {
            // Caught inside the slot, because Qt does not support exceptions passing through its
            // signal delivery.
            HATAGOSTER(hata);
        }
    });
    for (StyleButon* d : {StyleButon2, xxx}) {
        connect(d, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    }
    kaynagiIzle();
}

// The statement window active when the dialog opens, and each one activated while it stays
// open (its "Yazdır" shows the dialog again), is the one exported.
void CARIEKSTREYAZDIR::kaynagiIzle() {
    QMdiArea* alan = cocukPencereAlani();
    // Without an MDI area kaynak_ stays null and Gonder returns false.
    if (alan == nullptr) {
        return;
    }
    // The window already active sent its signal before this dialog was connected, so it is read
    // directly once.
    if (QWidget* w = ekstrePenceresi(alan->activeSubWindow())) {
        kaynak_ = w;
    }
    // Other child windows, and the null sent when none is active, leave the last statement window
    // in place. With `this` as context the connection ends with the dialog.
    connect(alan, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* alt) {
        if (QWidget* w = ekstrePenceresi(alt)) {
            kaynak_ = w;
        }
    });
}

// False means the period check failed; the dialog has then been neither placed nor filled.
bool CARIEKSTREYAZDIR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    // 120 twips right of the left bar and below the top bar.
    FORMBOYUTLA(objectName(), this);
    const int tema = oturum().TemaNo.trimmed().toInt();
    for (Frames* f : {Frames1, Frames2, Frames3}) {
        f->setStil(tema);
    }
    try {
        // A database failure here is reported but does not stop the dialog from opening.
        yazicilariDoldur(CmbYzc, YaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    raise();
    return true;
}

QString CARIEKSTREYAZDIR::kaynakAdi() const {
    // kaynak_ is a QPointer: it turns null when the statement window is destroyed, and the name is
    // empty from then on.
    return kaynak_ ? kaynak_->objectName() : QString();
}

bool CARIEKSTREYAZDIR::Gonder() {
    // The cast gives null both for a null kaynak_ and for a window that does not implement
    // EkstreKaynagi, so one test covers both.
    const auto* kaynak = dynamic_cast<const EkstreKaynagi*>(kaynak_.data());
    if (kaynak == nullptr) {
        return false;
    }
    // OpYtlStn is not passed on, since ekstreCiktisi has no option to remove the YTL amounts.
    EkstreCiktiSecenekleri s;
    s.usd = OpUsd->isChecked();
    s.euro = OpEuro->isChecked();
    s.ytlKumulatif = OpYtlKum->isChecked();
    s.usdKumulatif = OpUsdKum->isChecked();
    s.euroKumulatif = OpEuKum->isChecked();
    s.digerHesap = kaynak_->objectName() == Diger;
    // Headed by what the rows were listed for: the boxes may have moved since.
    const Ekstre& ekstre = kaynak->ekstre();
    const EkstreCiktisi c = ekstreCiktisi(ekstre.baslik, ekstre, s);
    const QString sablon =
        Opyty->isChecked() ? QStringLiteral("Cekstreyty.xlsx") : QStringLiteral("Cekstredky.xlsx");
    // Each column to remove is given where it stands after the earlier removals, so the list is
    // right only when applied in its order.
    return raporuGonder(sablon, {c.hucreler, c.silinecekSutunlar},
                        OpYzdr->isChecked() && !OpExc->isChecked(),
                        CmbYzc->currentText().trimmed());
}

}  // namespace onm
