/*
 * Shows either the purchases or the sales of a period, with or without lots, in a grid whose
 * columns change to suit. ara fills the filter from the window's boxes and notes which sides it
 * asked for; arandi then makes those the sides shown, swaps the columns if needed and renews the
 * totals. Totals, sheet output and opening a row go by the sides shown, since the check boxes may
 * have been changed after the search.
 */
#include "reports/stok/ALISSATISRAPORLARI.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"
#include "reports/stok/StokRaporParcalari.h"

namespace onm {
namespace {

// The grid's columns follow the sides of the last search; the model reads them from here.
std::vector<ListeSutunu>& sutunlar() {
    static std::vector<ListeSutunu> s = alisSatisSutunlari(false, false);
    return s;
}

const RaporFormuTanimi& pencereTanimi() {
    // Built once and holding the address of the vector in sutunlar(), so a new layout has to be
    // assigned into that vector.
    static const RaporFormuTanimi t{.ad = "ALISSATISRAPORLARI",
                                    .baslik = QStringLiteral("Alış Satış Raporu"),
                                    .yaziciAnahtari = QStringLiteral("St_Mizan"),
                                    .sablon = QStringLiteral("AlsSts.xlsx"),
                                    .sutunlar = &sutunlar(),
                                    .koruma = DonemKorumasi::Kisa,
                                    .tarihler = VarsayilanTarih::DonemTarih,
                                    .xKapatir = false};
    return t;
}

// Each opening starts with the purchases without lots.
const RaporFormuTanimi& ilkTanim() {
    // The static vector outlives the window and may still hold the layout of an earlier search. As
    // an argument of the base constructor, this runs before the base part of the window is built.
    sutunlar() = alisSatisSutunlari(false, false);
    return pencereTanimi();
}

QLineEdit* toplamKutusu(QWidget* ust, const char* ad, float sol, float tepe) {
    QLineEdit* k = kutu(ust, ad, sol, tepe, 1700);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight);
    return k;
}

}  // namespace

ALISSATISRAPORLARI::ALISSATISRAPORLARI() : StokFiltreliRapor(ilkTanim()) {
    ChkAl = denetim<QCheckBox>(Frames1, "ChkAl", 7080, 420, 1100, 255);
    ChkAl->setText(QStringLiteral("Alışlar"));
    ChkSat = denetim<QCheckBox>(Frames1, "ChkSat", 8280, 420, 1100, 255);
    ChkSat->setText(QStringLiteral("Satışlar"));
    // Exactly one side is ticked at any time.
    auto* taraf = new QButtonGroup(this);
    taraf->setExclusive(true);
    taraf->addButton(ChkAl);
    taraf->addButton(ChkSat);
    ChkAl->setChecked(true);

    LblAlTtr = etiket(Frames1, QStringLiteral("A.TUTARI"), 8400, 7000, 1200);
    LblAlTtr->setObjectName(QStringLiteral("LblAlTtr"));
    TxtAlTtr = toplamKutusu(Frames1, "TxtAlTtr", 10100, 6870);
    LblMvct = etiket(Frames1, QStringLiteral("S.TUTARI"), 8400, 7400, 1200);
    LblMvct->setObjectName(QStringLiteral("LblMvct"));
    TxtTtr = toplamKutusu(Frames1, "TxtTtr", 10100, 7270);
    HESAPLA();
}

void ALISSATISRAPORLARI::yuklendi() {
    stokListeleriniDoldur();
    HESAPLA();
}

std::vector<ListeSatiri> ALISSATISRAPORLARI::ara(const QSqlDatabase& db) {
    AlisSatisFiltresi f;
    f.bas = DtBas->date();
    f.bit = DtBit->date();
    f.satis = ChkSat->isChecked();
    f.lot = OpLotNo->isChecked();
    f.stokKodu = TxtStKd->text();
    f.stokAdi = CmbStAd->currentText();
    f.grup = CmbGrb->currentText();
    f.barkod = TxtBKod->text();
    f.depo = depoKodu(CmbDp);
    // Kept apart from sonSatis_ and sonLot_, which must go on describing the rows on screen until
    // arandi runs.
    aramaSatis_ = f.satis;
    aramaLot_ = f.lot;
    return alisSatisRaporu(db, f, [this] { ilerle(); });
}

void ALISSATISRAPORLARI::arandi() {
    sonSatis_ = aramaSatis_;
    sonLot_ = aramaLot_;
    const std::vector<ListeSutunu>& duzen = alisSatisSutunlari(sonSatis_, sonLot_);
    // The count alone can't tell the layouts apart: sales without lots and purchases with lots
    // both have 11 columns, but the title at index 1 is "Stok Kodu" in one and "Lot No." in the
    // other.
    if (sutunlar().size() != duzen.size() ||
        QByteArray(sutunlar()[1].baslik) != QByteArray(duzen[1].baslik) ||
        QByteArray(sutunlar().back().baslik) != QByteArray(duzen.back().baslik)) {
        // The class name is needed because the new variable hides the method of the same name. The
        // rows are shown again after the columns change, so that cells and titles match.
        std::vector<ListeSatiri> satirlar = RaporFormu::satirlar();
        sutunlar() = duzen;
        satirlariGoster(std::move(satirlar));
        GRD1DZN();
    }
    HESAPLA();
}

// For sales TxtAlTtr holds the cost and TxtTtr the sales amount; for purchases only TxtAlTtr gets
// a sum and TxtTtr is disabled.
void ALISSATISRAPORLARI::HESAPLA() {
    const AlisSatisToplamlari t = alisSatisToplamlari(satirlar(), sonSatis_, sonLot_);
    TxtAlTtr->setText(bicimli(t.alis, SutunTuru::Tutar));
    TxtTtr->setText(bicimli(t.satis, SutunTuru::Tutar));
    TxtTtr->setEnabled(sonSatis_);
}

void ALISSATISRAPORLARI::satiriAc(int satir) {
    if (satir < 0 || satir >= static_cast<int>(satirlar().size())) {
        return;
    }
    const ListeSatiri& r = satirlar()[static_cast<std::size_t>(satir)];
    // With lots the lot number sits at index 1, so the stock code moves from 1 to 2 and the name
    // from 2 to 3.
    const int k = sonLot_ ? 1 : 0;
    hareketEkstresineVer(r.degerler[0].toString(), r.degerler[1 + k].toString(),
                         r.degerler[2 + k].toString(), std::nullopt);
}

RaporCiktisi ALISSATISRAPORLARI::cikti() const {
    return sayfaCiktisi(alisSatisHucreleri(satirlar(), sonSatis_, sonLot_, QDate::currentDate()));
}

}  // namespace onm
