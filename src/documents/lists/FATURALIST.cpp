/*
 * Adds to the shared list window the invoice definition and three net totals under the grid. Each
 * search starts a worker thread that sums the totals while the base class pages the rows in. The
 * result is posted back to the window's thread, which alone touches the window's fields and boxes.
 * The busy display ends only when both the rows and the totals are done.
 */
#include "documents/lists/FATURALIST.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QThread>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"

namespace onm {
namespace {

// The base class keeps a reference to this object, so it is static and lives on after the call.
// The values follow the field order of BelgeListesiTanimi; the first flag, false, leaves the stock
// filter boxes uncreated and their pointers null.
const BelgeListesiTanimi& tanimi() {
    static const BelgeListesiTanimi t{
        "FATURALIST",
        QStringLiteral("Fatura Listesi"),
        BelgeListesiTuru::Fatura,
        QStringLiteral("Fatura Türü"),
        QStringLiteral("Baş. Fatura No."),
        QStringLiteral("Bit. Fatura No."),
        {QStringLiteral("Alış Faturası"), QStringLiteral("Satış Faturası"),
         QStringLiteral("Alış İade Faturası"), QStringLiteral("Satış İade Faturası")},
        QStringLiteral("Fatura_Listesi"),
        QStringLiteral("FtrList.xlsx"),
        QStringLiteral("FATURA"),
        {FaturaSutunu::BA, FaturaSutunu::Ytl, FaturaSutunu::Usd, FaturaSutunu::Euro},
        false,
        true,
        1300};
    return t;
}

// The boxes are 1800 twips wide and start 2000 apart, so the first ends at 9240 and the next
// begins at 9440.
QLineEdit* toplamKutusu(QWidget* ust, const char* ad, float sol) {
    QLineEdit* k = kutu(ust, ad, sol, 7400, 1800);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight);
    return k;
}

// An empty mask falls back to one with two decimals.
QString bicimli(double deger, const QString& maske) {
    return sayiBicimle(deger, maske.isEmpty() ? QStringLiteral("##,###0.00") : maske);
}

}  // namespace

FATURALIST::FATURALIST() : BelgeListesi(tanimi()) {
    LblGenBky = etiket(Frames1, QStringLiteral("GENEL TOPLAM"), 5400, 7520, 1700);
    LblGenBky->setObjectName(QStringLiteral("LblGenBky"));
    LblYtl = etiket(Frames1, QStringLiteral("YTL"), 7440, 7000, 1000);
    LblYtl->setObjectName(QStringLiteral("LblYtl"));
    LblUsd = etiket(Frames1, QStringLiteral("USD"), 9440, 7000, 1000);
    LblUsd->setObjectName(QStringLiteral("LblUsd"));
    LblEuro = etiket(Frames1, QStringLiteral("EURO"), 11440, 7000, 1000);
    LblEuro->setObjectName(QStringLiteral("LblEuro"));
    TxtYtlTplm = toplamKutusu(Frames1, "TxtYtlTplm", 7440);
    TxtDvz1Tplm = toplamKutusu(Frames1, "TxtDvz1Tplm", 9440);
    TxtDvz2Tplm = toplamKutusu(Frames1, "TxtDvz2Tplm", 11440);
    toplamlariGoster();
}

// The totals read every posting of the range, which over years of postings takes longer than
// a page: they are summed on a connection of their own beside the window, which stays drawn and
// usable, and shown when they arrive (a later search's totals replace an earlier one's).
void FATURALIST::aramaBasladi(const QSqlDatabase&) {
    const int arama = ++toplamArama_;
    toplamBekleniyor_ = true;
    QPointer<FATURALIST> pencere(this);
    // The filter and address are copied in, so the worker reads neither the window nor the
    // session.
    QThread* is = QThread::create([pencere, arama, f = filtre(), adres = oturum().SirketBaglanti] {
        std::optional<DovizToplamlari> t;
        QString hataNo;
        try {
            t = faturaToplamlari(Baglanti::ac(adres, VeritabaniTuru::Sirket), f);
        } catch (const VeriHatasi& hata) {
            hataNo = hata.numaraMetni();
        }
        // A Qt SQL connection belongs to the thread that opened it, so the worker closes its own
        // before it ends.
        Baglanti::buIplikteKapat();
        // Posted to the application object because the window may be closed by then. The pointer
        // is tested on the window's own thread, so the window cannot disappear between the test
        // and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [pencere, arama, t, hataNo] {
                if (pencere) {
                    pencere->toplamlarGeldi(arama, t, hataNo);
                }
            },
            Qt::QueuedConnection);
    });
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    is->start();
}

void FATURALIST::toplamlarGeldi(int arama, const std::optional<DovizToplamlari>& toplamlar,
                                const QString& hataNo) {
    // If search 2 starts before the totals of search 1 arrive, 1 differs from 2 and the late
    // result is dropped; the display keeps waiting for 2.
    if (arama != toplamArama_) {
        return;
    }
    // Cleared on failure too, or the busy display would never end.
    toplamBekleniyor_ = false;
    if (toplamlar) {
        toplamlar_ = *toplamlar;
        toplamlariGoster();
    } else {
        HATAGOSTER(hataNo);
    }
    bittiyseBildir();
}

bool FATURALIST::okunuyor() const {
    return toplamBekleniyor_ || BelgeListesi::okunuyor();
}

void FATURALIST::toplamlariGoster() {
    const Oturum& o = oturum();
    TxtYtlTplm->setText(bicimli(toplamlar_.ytl, o.TutarFormat));
    TxtDvz1Tplm->setText(bicimli(toplamlar_.usd, o.Dvz1TutarFormat));
    TxtDvz2Tplm->setText(bicimli(toplamlar_.euro, o.Dvz2TutarFormat));
}

}  // namespace onm
