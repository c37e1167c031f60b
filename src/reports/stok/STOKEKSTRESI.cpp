/*
 * Shows the stock balance list in one of two layouts, by stock or by lot, with a total below it.
 * filtre gathers the window's boxes for both the step estimate and the search, so the two work
 * from the same conditions. ara notes the layout it asked for, and arandi makes it the current
 * one, changes the grid's columns and renews the total. Total, sheet and row opening follow that
 * layout, not the option button. Two more buttons open the depot transfer and stock card windows.
 */
#include "reports/stok/STOKEKSTRESI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"

namespace onm {
namespace {

// The grid's columns follow the shape of the last search; the model reads them from here.
std::vector<ListeSutunu>& sutunlar() {
    static std::vector<ListeSutunu> s = stokMizanSutunlari(false);
    return s;
}

const RaporFormuTanimi& pencereTanimi() {
    // Keeps the address of the vector in sutunlar(), so layouts are changed by assigning to that
    // vector.
    static const RaporFormuTanimi t{.ad = "STOKEKSTRESI",
                                    .baslik = QStringLiteral("Stok Mizan"),
                                    .yaziciAnahtari = QStringLiteral("St_Mizan"),
                                    .sablon = QStringLiteral("Smizan.xlsx"),
                                    .sutunlar = &sutunlar(),
                                    .koruma = DonemKorumasi::Kisa,
                                    .tarihler = VarsayilanTarih::DonemTarih};
    return t;
}

// Each opening starts in the stock layout.
const RaporFormuTanimi& ilkTanim() {
    // Clears a lot layout left in the static vector by an earlier window, before the base
    // constructor receives the definition.
    sutunlar() = stokMizanSutunlari(false);
    return pencereTanimi();
}

}  // namespace

STOKEKSTRESI::STOKEKSTRESI() : StokFiltreliRapor(ilkTanim()) {
    Op0 = denetim<QCheckBox>(Frames1, "Op0", 7080, 420, 2200, 255);
    Op0->setText(QStringLiteral("Bakiyesizleri Gizle"));
    Op0->setChecked(true);
    LblMvct = etiket(Frames1, QStringLiteral("TOPLAM TUTAR"), 8400, 7300, 1500);
    LblMvct->setObjectName(QStringLiteral("LblMvct"));
    TxtTtr = kutu(Frames1, "TxtTtr", 10100, 7170, 1700);
    TxtTtr->setReadOnly(true);
    TxtTtr->setAlignment(Qt::AlignRight);
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Depo Ak."), 10980, 810);
    YENIKART = dugme(Frames1, "YENIKART", QStringLiteral("Stok Kartları"), 10980, 1230);
    connect(TxtLot, &QLineEdit::editingFinished, this, &STOKEKSTRESI::lotKutusunuDenetle);
    connect(StyleButon4, &StyleButon::clicked, this, [] {
        FORMAC(QStringLiteral("DEPOAKTARIMI"), QStringLiteral("DEPOAKTARIMI"), AcmaCesidi::UcDugme);
    });
    connect(YENIKART, &StyleButon::clicked, this, [] {
        FORMAC(QStringLiteral("STOKKART"), QStringLiteral("STOKKART"), AcmaCesidi::YeniKart);
    });
    HESAPLA();
}

void STOKEKSTRESI::yuklendi() {
    stokListeleriniDoldur();
    HESAPLA();
}

// Runs when editing of the lot box ends. Blank text is emptied without a message, a whole number
// is written back in plain form ("007" becomes "7"), and anything else, such as "12a", is cleared
// with a message.
void STOKEKSTRESI::lotKutusunuDenetle() {
    const QString metin = TxtLot->text();
    if (metin.trimmed().isEmpty()) {
        TxtLot->clear();
        return;
    }
    bool sayi = false;
    const qlonglong lot = metin.trimmed().toLongLong(&sayi);
    if (sayi) {
        TxtLot->setText(QString::number(lot));
        return;
    }
    TxtLot->clear();
    mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz"));
}

StokMizanFiltresi STOKEKSTRESI::filtre() const {
    StokMizanFiltresi f;
    f.bas = DtBas->date();
    f.bit = DtBit->date();
    f.lot = OpLotNo->isChecked();
    f.bakiyesizleriGizle = Op0->isChecked();
    bool sayi = false;
    const qlonglong lot = TxtLot->text().trimmed().toLongLong(&sayi);
    // The lot number is set only when the lot layout is chosen and the text is a number; otherwise
    // the filter's lotNo is left as it was created, and a number still in the box has no effect on
    // the stock layout.
    if (f.lot && sayi) {
        f.lotNo = lot;
    }
    f.stokKodu = TxtStKd->text();
    f.stokAdi = CmbStAd->currentText();
    f.grup = CmbGrb->currentText();
    f.barkod = TxtBKod->text();
    f.depo = depoKodu(CmbDp);
    return f;
}

int STOKEKSTRESI::adimTahmini(const QSqlDatabase& db) {
    // The lot layout's steps are its rows: the last search's count when it was one too.
    const StokMizanFiltresi f = filtre();
    if (f.lot) {
        // When the last search was in the stock layout its count says nothing about lots, so 0 is
        // returned.
        return sonAramaLot_ ? RaporFormu::adimTahmini(db) : 0;
    }
    return stokMizanAdimlari(db, f);
}

std::vector<ListeSatiri> STOKEKSTRESI::ara(const QSqlDatabase& db) {
    const StokMizanFiltresi f = filtre();
    // Held until arandi, because the rows on screen still belong to the layout in sonAramaLot_.
    aramaLot_ = f.lot;
    return stokMizani(db, f, [this] { ilerle(); });
}

void STOKEKSTRESI::arandi() {
    sonAramaLot_ = aramaLot_;
    // Comparing counts is enough as long as the two layouts differ in their number of columns.
    if (sutunlar().size() != stokMizanSutunlari(sonAramaLot_).size()) {
        std::vector<ListeSatiri> satirlar = RaporFormu::satirlar();
        // The columns change first and the rows are then shown again, so that the model reads them
        // against the new layout.
        sutunlar() = stokMizanSutunlari(sonAramaLot_);
        satirlariGoster(std::move(satirlar));
        GRD1DZN();
    }
    HESAPLA();
}

void STOKEKSTRESI::HESAPLA() {
    // The amount's position depends on the layout, so the layout of the rows shown is passed
    // along.
    TxtTtr->setText(bicimli(stokMizanToplami(satirlar(), sonAramaLot_), SutunTuru::Tutar));
}

void STOKEKSTRESI::satiriAc(int satir) {
    if (satir < 0 || satir >= static_cast<int>(satirlar().size())) {
        return;
    }
    const ListeSatiri& r = satirlar()[static_cast<std::size_t>(satir)];
    // The two layouts keep the same four values at different positions, hence a set of indices for
    // each. The row's quantity is handed over too, which the purchase and sales report leaves out.
    if (sonAramaLot_) {
        namespace L = LotSutunu;
        hareketEkstresineVer(r.degerler[L::Anahtar].toString(), r.degerler[L::StokKodu].toString(),
                             r.degerler[L::StokAdi].toString(), r.degerler[L::Miktar].toDouble());
    } else {
        namespace M = MizanSutunu;
        hareketEkstresineVer(r.degerler[M::Anahtar].toString(), r.degerler[M::StokKodu].toString(),
                             r.degerler[M::StokAdi].toString(), r.degerler[M::Miktar].toDouble());
    }
}

RaporCiktisi STOKEKSTRESI::cikti() const {
    // Uses the rows and layout of the last search, so changing the options without a new search
    // doesn't alter the sheet.
    return sayfaCiktisi(stokMizanHucreleri(satirlar(), sonAramaLot_, QDate::currentDate()));
}

}  // namespace onm
