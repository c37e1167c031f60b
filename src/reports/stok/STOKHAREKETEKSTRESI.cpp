/*
 * Shows the movements of one stock card over a period, sums them into six boxes and opens the
 * document behind a chosen row. A search passes through FILTRELE, which checks the card code
 * before handing over to the base form; ara then reads the rows and arandi has HSP add them up.
 * The dates ara used stay in bas_ and bit_, so an export carries the period of the rows on screen
 * even after the date boxes have changed.
 */
#include "reports/stok/STOKHAREKETEKSTRESI.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/VistaProgresbar.h"
#include "reports/stok/StokRaporParcalari.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/EkstreIzgarasi.h"

namespace onm {
namespace {

// Built once, on the first call, and returned by reference, so it stays valid for as long as the
// program runs.
const RaporFormuTanimi& pencereTanimi() {
    static const RaporFormuTanimi t{.ad = "STOKHAREKETEKSTRESI",
                                    .baslik = QStringLiteral("Stok Hareket Ekstresi"),
                                    .yaziciAnahtari = QStringLiteral("St_Ekstre"),
                                    .sablon = QStringLiteral("Stekstre.xlsx"),
                                    .sutunlar = &hareketSutunlari(),
                                    .koruma = DonemKorumasi::Kisa,
                                    .tarihler = VarsayilanTarih::DonemTarih,
                                    .izgaraTepe = 1260};
    return t;
}

// Read-only stops typing but not setText, which is how HSP fills these boxes.
QLineEdit* toplamKutusu(QWidget* ust, const char* ad, float sol, float tepe) {
    QLineEdit* k = kutu(ust, ad, sol, tepe, 1400);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight);
    return k;
}

QLabel* adliEtiket(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe,
                   float en = 1400) {
    QLabel* l = etiket(ust, metin, sol, tepe, en);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

// Both callers call this inside their try block, so a VeriHatasi raised while connecting is
// reported like one from the query.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

STOKHAREKETEKSTRESI::STOKHAREKETEKSTRESI() : RaporFormu(pencereTanimi()) {
    etiket(Frames1, QStringLiteral("Stok Kodu"), 240, 840, 1000);
    TxtSid = kutu(Frames1, "TxtSid", 1260, 810, 1455, 30);
    TxtSid2 = kutu(Frames1, "TxtSid2", 2760, 810, 300);
    etiket(Frames1, QStringLiteral("Stok Adı"), 3180, 840, 900);
    TxtStAd = kutu(Frames1, "TxtStAd", 4140, 810, 4000);
    odaktaSec(TxtSid);
    odaktaSec(TxtStAd);
    // Without this, eventFilter would not see the keys pressed in TxtSid2.
    TxtSid2->installEventFilter(this);
    // Only the statement's own rows: no busy frame.
    MESGUL->hide();
    LblKyt->hide();

    LblGir = adliEtiket(Frames1, "LblGir", QStringLiteral("GİREN"), 6600, 6700);
    LblCik = adliEtiket(Frames1, "LblCik", QStringLiteral("ÇIKAN"), 8040, 6700);
    LblMvct = adliEtiket(Frames1, "LblMvct", QStringLiteral("BAKİYE"), 9480, 6700);
    // The row captions stop where the boxes begin.
    LblMik = adliEtiket(Frames1, "LblMik", QStringLiteral("MİKTAR"), 5600, 6970, 950);
    // 5600 + 950 ends at 6550, just short of the boxes at 6600; the default width of 1400 would
    // run to 7000, into them.
    LblTtr = adliEtiket(Frames1, "LblTtr", QStringLiteral("TUTAR"), 5600, 7370, 950);
    TxtGir = toplamKutusu(Frames1, "TxtGir", 6600, 6950);
    TxtCik = toplamKutusu(Frames1, "TxtCik", 8040, 6950);
    TxtMvct = toplamKutusu(Frames1, "TxtMvct", 9480, 6950);
    TxtGirTtr = toplamKutusu(Frames1, "TxtGirTtr", 6600, 7350);
    TxtCikTtr = toplamKutusu(Frames1, "TxtCikTtr", 8040, 7350);
    TxtTtr = toplamKutusu(Frames1, "TxtTtr", 9480, 7350);
}

// Enter on the main keys or the keypad in TxtSid2 starts the search, and returning true uses the
// key up. Every other event goes on to the base class.
bool STOKHAREKETEKSTRESI::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TxtSid2 && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            FILTRELE();
            return true;
        }
    }
    return RaporFormu::eventFilter(nesne, olay);
}

// An unknown code or a database error ends the search before the base form starts it, so nothing
// here touches the rows and totals of the previous one.
void STOKHAREKETEKSTRESI::FILTRELE() {
    try {
        if (!stokAnahtari(sirket(), TxtSid->text())) {
            mesajGoster(QStringLiteral("Stok Bulunamadı."));
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    RaporFormu::FILTRELE();
}

std::vector<ListeSatiri> STOKHAREKETEKSTRESI::ara(const QSqlDatabase& db) {
    bas_ = DtBas->date();
    bit_ = DtBit->date();
    // No result for the code gives an empty list, not an error.
    return stokHareketleri(db, TxtSid->text(), bas_, bit_).value_or(std::vector<ListeSatiri>{});
}

void STOKHAREKETEKSTRESI::arandi() {
    HSP();
}

void STOKHAREKETEKSTRESI::HSP() {
    const HareketToplamlari t = hareketToplamlari(satirlar());
    TxtGir->setText(bicimli(t.girenMiktar, SutunTuru::Miktar));
    TxtCik->setText(bicimli(t.cikanMiktar, SutunTuru::Miktar));
    TxtMvct->setText(bicimli(t.mevcutMiktar, SutunTuru::Miktar));
    TxtGirTtr->setText(bicimli(t.girenTutar, SutunTuru::Tutar));
    TxtCikTtr->setText(bicimli(t.cikanTutar, SutunTuru::Tutar));
    // The balance in value is worked out here: 1500 in and 400 out gives 1100. The balance in
    // quantity comes ready from hareketToplamlari.
    TxtTtr->setText(bicimli(t.girenTutar - t.cikanTutar, SutunTuru::Tutar));
}

void STOKHAREKETEKSTRESI::satiriAc(int satir) {
    if (satir < 0 || satir >= static_cast<int>(satirlar().size())) {
        return;
    }
    // A copy, so the values below do not depend on the list staying unchanged while another window
    // opens.
    const ListeSatiri r = satirlar()[static_cast<std::size_t>(satir)];
    std::optional<HareketBelgesi> b;
    try {
        b = hareketBelgesi(sirket(), r.degerler[HareketSutunu::KytNo], r.evrakNo);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (!b) {
        return;
    }
    const Acilis acilis = FORMAC(b->pencere, b->pencere, AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    QWidget* w = acilis.pencere;
    // A transfer is found by its number alone. The focus has to be set before TUSGONDER, which is
    // given no target.
    if (b->aktarim) {
        denetimMetniYaz(w, "TxtIslmNo", b->evrakNo);
        denetimOdakla(w, "TxtIslmNo");
        TUSGONDER();
        return;
    }
    // This is given TxtFtrNo too, so it must come before the document number is written into that
    // box below.
    hesabiNumarayaYaz(w, "TxtFtrNo", {b->anaHesap, b->grup, b->hesap, {}});
    // The document's own type goes along with its number, and stays as it is.
    denetimMetniYaz(w, "Cmbİslm", r.degerler.value(HareketSutunu::EvrakTuru).toString());
    if (auto* tur = w->findChild<QWidget*>(QStringLiteral("Cmbİslm"))) {
        tur->setEnabled(false);
    }
    denetimMetniYaz(w, "TxtFtr", b->evrakNo);
    denetimMetniYaz(w, "TxtFtrNo", b->evrakNo);
    denetimOdakla(w, "TxtFtrNo");
    TUSGONDER();
}

RaporCiktisi STOKHAREKETEKSTRESI::cikti() const {
    RaporCiktisi c;
    // Both dates are invalid until the first search; the date boxes stand in for them until then.
    c.hucreler = hareketHucreleri(satirlar(), bas_.isValid() ? bas_ : DtBas->date(),
                                  bit_.isValid() ? bit_ : DtBit->date());
    return c;
}

}  // namespace onm
