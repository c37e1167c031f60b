/*
 * Lets the user choose a source and a target company and tick what to carry over, then runs the
 * transfer on a second thread while the window keeps repainting. Load fills both company lists; a
 * click checks for a refusal, asks the question, locks the controls and hands the ticked boxes to
 * veriAktar. Progress reports come back from the worker as queued calls to the window, and the
 * outcome, be it a refusal, success or an exception, is shown only after the thread has ended.
 */
#include "transfer/company/VERIAKTAR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <exception>

#include "admin/PencereParcalari.h"
#include "admin/SirketIslemleri.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/MesajKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"

namespace onm {
namespace {

// The window and the frame that fills it share these two sizes, so a change here keeps both in
// step.
constexpr float Genislik = 6645;
constexpr float Yukseklik = 4950;

QCheckBox* secimKutusu(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe) {
    auto* kutu = denetim<QCheckBox>(ust, ad, sol, tepe, 3000, 255);
    kutu->setText(metin);
    return kutu;
}

}  // namespace

// One static instance serves the whole process: a hook that a test replaces stays replaced until
// it is set back.
AktarimKancalari& aktarimKancalari() {
    static AktarimKancalari k{
        [](const QString& metin) {
            return QMessageBox::question(nullptr, UygulamaBasligi, metin,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        {}};
    return k;
}

VERIAKTAR::VERIAKTAR() {
    setObjectName(QStringLiteral("VERIAKTAR"));
    setWindowTitle(QStringLiteral("Veri Aktarımı"));
    // Qt deletes the window once it closes, so it has to be created with new, and pointers to it
    // or its controls end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, Genislik);
    twipYaz(this, Kenar::Yukseklik, Yukseklik);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Veri Aktarımı"), 0, 0, Genislik, Yukseklik);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Başlat"), 120, 285);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 1440, 285);
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 2760, 285);

    etiket(Frames1, QStringLiteral("Kaynak Şirket"), 120, 840, 3000);
    SIRKETCOMBO = denetim<QComboBox>(Frames1, "SIRKETCOMBO", 120, 1100, 3000, 315);
    etiket(Frames1, QStringLiteral("Hedef Şirket"), 3360, 840, 3000);
    SIRKETCOMBO1 = denetim<QComboBox>(Frames1, "SIRKETCOMBO1", 3360, 1100, 3000, 315);
    for (QComboBox* kutu : {SIRKETCOMBO, SIRKETCOMBO1}) {
        otoTamamla(kutu, true, true);
    }

    etiket(Frames1, QStringLiteral("TANIMLAR"), 120, 1600, 3000);
    ChHsp = secimKutusu(Frames1, "ChHsp", QStringLiteral("Hesaplar"), 120, 1900);
    ChStk = secimKutusu(Frames1, "ChStk", QStringLiteral("Stok Tanımları"), 120, 2200);
    ChkDgr = secimKutusu(Frames1, "ChkDgr", QStringLiteral("Diğer Hesaplar"), 120, 2500);
    Chkisl = secimKutusu(Frames1, "Chkisl", QStringLiteral("İşlemler"), 120, 2800);
    ChkEvr = secimKutusu(Frames1, "ChkEvr", QStringLiteral("Evrak Tanımları"), 120, 3100);
    ChkGrb = secimKutusu(Frames1, "ChkGrb", QStringLiteral("Gruplar"), 120, 3400);
    ChkDp = secimKutusu(Frames1, "ChkDp", QStringLiteral("Depolar"), 120, 3700);
    etiket(Frames1, QStringLiteral("DEVİRLER"), 3360, 1600, 3000);
    ChkBky = secimKutusu(Frames1, "ChkBky", QStringLiteral("Cari Devirler"), 3360, 1900);
    ChkStLot =
        secimKutusu(Frames1, "ChkStLot", QStringLiteral("Stok Devirleri (Lot.)"), 3360, 2200);
    ChkStLots = secimKutusu(Frames1, "ChkStLots", QStringLiteral("Stok Devirleri"), 3360, 2500);
    ChkSip = secimKutusu(Frames1, "ChkSip", QStringLiteral("Sipariş Devirleri"), 3360, 2800);

    LblAsama = etiket(Frames1, QString(), 120, 4080, 6405);
    LblAsama->setObjectName(QStringLiteral("LblAsama"));
    MESGUL = denetim<VistaProgresbar>(Frames1, "MESGUL", 120, 4380, 6405, 300);
    MESGUL->setTextVisible(false);

    connect(StyleButon1, &StyleButon::clicked, this, &VERIAKTAR::StyleButon1_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

// A failed read of the company list is shown and leaves both boxes empty; the result is true all
// the same.
bool VERIAKTAR::Load() {
    SIRKETCOMBO->clear();
    SIRKETCOMBO1->clear();
    try {
        const QStringList kodlar = sirketKodlari();
        SIRKETCOMBO->addItems(kodlar);
        SIRKETCOMBO1->addItems(kodlar);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // Qt selects the first entry when items go into an empty box. Clearing both texts makes the
    // user name both companies.
    metniGoster(SIRKETCOMBO, QString());
    metniGoster(SIRKETCOMBO1, QString());
    return true;
}

// Both stock boxes can be ticked at once; they are passed on as they are, and the engine settles
// which one counts.
AktarimSecimi VERIAKTAR::secim() const {
    AktarimSecimi s;
    s.hesaplar = ChHsp->isChecked();
    s.stokTanimlari = ChStk->isChecked();
    s.digerHesaplar = ChkDgr->isChecked();
    s.islemler = Chkisl->isChecked();
    s.evrakTanimlari = ChkEvr->isChecked();
    s.gruplar = ChkGrb->isChecked();
    s.depolar = ChkDp->isChecked();
    s.cariDevirler = ChkBky->isChecked();
    s.stokDevirleriLot = ChkStLot->isChecked();
    s.stokDevirleri = ChkStLots->isChecked();
    s.siparisDevirleri = ChkSip->isChecked();
    return s;
}

void VERIAKTAR::StyleButon1_Click() {
    const QString kaynak = SIRKETCOMBO->currentText();
    const QString hedef = SIRKETCOMBO1->currentText();
    try {
        if (const std::optional<QString> red = aktarimReddi(kaynak, hedef)) {
            mesajGoster(*red);
            return;
        }
        // Comes after aktarimReddi because that call refuses a target whose working year gives no
        // date, and the question needs the date.
        if (!aktarimKancalari().soruSor(aktarimSorusu(*devirTarihi(hedef)))) {
            return;
        }
        calisiyor(true);
        const std::optional<QString> red = arkadaAktar(kaynak, hedef);
        calisiyor(false);
        // An empty result means the run went through, so the completion text stands in for the
        // refusal.
        mesajGoster(red.value_or(AktarimTamamlandi));
    } catch (const AktarimHatasi& hata) {
        // AktarimHatasi is itself a VeriHatasi, so it is caught first; in the other order its
        // stage and row would not reach the user.
        calisiyor(false);
        HATAGOSTER(hata);
        mesajGoster(hata.aciklama());
    } catch (const VeriHatasi& hata) {
        calisiyor(false);
        HATAGOSTER(hata);
    }
}

std::optional<QString> VERIAKTAR::arkadaAktar(const QString& kaynak, const QString& hedef) {
    // The run works on connections of a thread of its own, so the window repaints even while
    // one long statement reads the source; the button holds until it ends, and what the user
    // types meanwhile waits.
    const AktarimSecimi s = secim();
    // The worker fills these two by reference. They are read only after wait() has returned, so
    // the two threads do not touch them at once.
    std::optional<QString> red;
    std::exception_ptr hata;
    QEventLoop dongu;
    QThread* is = QThread::create([&, s] {
        try {
            red = veriAktar(kaynak, hedef, s, [this](const AktarimIlerlemesi& i) {
                // Reports arrive on the worker thread, where widgets must not be touched; each is
                // copied and queued to the window's thread.
                QMetaObject::invokeMethod(
                    this, [this, i] { ilerlemeGoster(i); }, Qt::QueuedConnection);
            });
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept here
            // and thrown again on the window's thread.
            hata = std::current_exception();
        }
        // Qt ties a database connection to the thread that opened it, so closing belongs here; it
        // is reached after a failure too.
        Baglanti::buIplikteKapat();
    });
    // Connected before start so that even a very short run is noticed: the quit is queued and
    // takes effect inside exec.
    connect(is, &QThread::finished, &dongu, &QEventLoop::quit);
    is->start();
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes shortly before the thread is really over, and a QThread must not
    // be deleted while it runs.
    is->wait();
    delete is;
    // The reports still queued belong to the run just ended.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    if (hata) {
        std::rethrow_exception(hata);
    }
    return red;
}

void VERIAKTAR::ilerlemeGoster(const AktarimIlerlemesi& ilerleme) {
    QString metin = QStringLiteral("%1. %2").arg(ilerleme.asama).arg(asamaAdi(ilerleme.asama));
    if (ilerleme.toplam > 0) {
        metin += QStringLiteral(": %1 / %2").arg(ilerleme.yapilan).arg(ilerleme.toplam);
        MESGUL->setMaximum(1000);
        // Scaled to thousandths: 250 of 2000 rows give 125. The product is a 64-bit number, so
        // only the small result is narrowed to int.
        MESGUL->setDeger(static_cast<int>(ilerleme.yapilan * 1000 / ilerleme.toplam));
    } else {
        if (ilerleme.yapilan > 0) {
            metin += QStringLiteral(": %1").arg(ilerleme.yapilan);
        }
        // With no known total the maximum of 0 turns a Qt progress bar into a busy indicator.
        MESGUL->setMaximum(0);
    }
    LblAsama->setText(metin);
    if (aktarimKancalari().ilerlemeGosterildi) {
        aktarimKancalari().ilerlemeGosterildi(ilerleme);
    }
}

// The check boxes stay enabled; arkadaAktar copies their state before the thread starts, so a run
// does not depend on them afterwards.
void VERIAKTAR::calisiyor(bool evet) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{StyleButon1, CIK, SIRKETCOMBO, SIRKETCOMBO1}) {
        w->setEnabled(!evet);
    }
    if (!evet) {
        LblAsama->clear();
        MESGUL->setMaximum(1000);
        MESGUL->setDeger(0);
    }
}

}  // namespace onm
