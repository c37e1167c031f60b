/*
 * Lists the stock cards that have fallen to their minimum or below, filtered by group, depot and
 * supplier. FILTRELE settles the supplier before the base class searches, because ara takes it
 * from tedarikci_ and not from the box. The supplier of the rows shown is kept in sonTedarikci_,
 * from which Gonder_ puts the title on the sheet. A click in the tick column changes the rows held
 * by the form, not the database.
 */
#include "reports/stok/AZALANSTOKLAR.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/lists/ListeModeli.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "reports/stok/StokRaporlari.h"

namespace onm {
namespace {

const QString KayitYok = QStringLiteral("Kayıt Bulunamadı.");
const QString HesapYok = QStringLiteral("Seçilen Hesap Bulunamadı.");

const RaporFormuTanimi& pencereTanimi() {
    static const RaporFormuTanimi t{.ad = "AZALANSTOKLAR",
                                    .baslik = QStringLiteral("Azalan Stoklar"),
                                    .yaziciAnahtari = QStringLiteral("Azalan_St"),
                                    .sablon = QStringLiteral("Azalan.xlsx"),
                                    .sutunlar = &azalanSutunlari(),
                                    .koruma = DonemKorumasi::Kisa,
                                    .tarihKutulari = TarihKutulari::Yok,
                                    .izgaraTepe = 1260};
    return t;
}

// The boxes can be typed in, and NoInsert keeps typed text from being added to the list as a new
// entry.
QComboBox* listeKutusu(QWidget* ust, const char* ad, float sol, float en) {
    auto* k = denetim<QComboBox>(ust, ad, sol, 390, en, 315);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    RaporFormu::OTOTAMAMLA(k);
    return k;
}

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

AZALANSTOKLAR::AZALANSTOKLAR() : RaporFormu(pencereTanimi()) {
    etiket(Frames1, QStringLiteral("Grup"), 240, 420, 600);
    CmbGrb = listeKutusu(Frames1, "CmbGrb", 840, 2000);
    etiket(Frames1, QStringLiteral("Depo"), 3000, 420, 600);
    CmbDp = listeKutusu(Frames1, "CmbDp", 3600, 2000);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 5760, 420, 1000);
    CmbHsp = listeKutusu(Frames1, "CmbHsp", 6780, 2800);
    connect(GRID1, &QTableView::clicked, this, &AZALANSTOKLAR::isaretle);
    // The print panel goes back behind the report once the export is sent.
    disconnect(StyleButon3, nullptr, this, nullptr);
    // Gonder_ returns false when there are no rows or the supplier's title can't be read, and the
    // panel then stays in front for another try.
    connect(StyleButon3, &StyleButon::clicked, this, [this] {
        if (Gonder_()) {
            Frames2->lower();
        }
    });
}

void AZALANSTOKLAR::yuklendi() {
    const QSqlDatabase db = sirket();
    hesapListesiniDoldur(CmbHsp, listeHesaplari(db, true));
    listeyiDoldur(CmbDp, depoOgeleri(db));
    QStringList gruplar;
    for (const auto& [kod, ad] : stokGruplari(db)) {
        // ara cuts the code back out at the first " - ", so both places have to keep the same
        // separator.
        gruplar << kod + QStringLiteral(" - ") + ad;
    }
    listeyiDoldur(CmbGrb, gruplar);
}

void AZALANSTOKLAR::FILTRELE() {
    // A supplier is picked by its key: a typed title that names no one account finds nothing.
    tedarikci_.reset();
    if (!CmbHsp->currentText().trimmed().isEmpty()) {
        // An empty box means no supplier filter, while a text that matches no account ends here.
        // sonTedarikci_ is untouched in that case, so a later export still carries the supplier of
        // the rows on screen.
        tedarikci_ = seciliListeHesabi(CmbHsp);
        if (!tedarikci_) {
            mesajGoster(HesapYok);
            return;
        }
    }
    RaporFormu::FILTRELE();
    sonTedarikci_ = tedarikci_;
}

std::vector<ListeSatiri> AZALANSTOKLAR::ara(const QSqlDatabase& db) {
    AzalanFiltresi f;
    // "12 - Boya" gives "12", and a code typed alone passes unchanged because section returns the
    // whole text when the separator is absent.
    f.grup = CmbGrb->currentText().trimmed().section(QStringLiteral(" - "), 0, 0).trimmed();
    // The depot code is taken from the first two characters; the second trim turns a one-character
    // code followed by a space, such as "1 ", into "1".
    f.depo = CmbDp->currentText().trimmed().left(2).trimmed();
    f.tedarikci = tedarikci_;
    return azalanStoklar(db, f, [this] { ilerle(); });
}

// Works on a copy of the rows, flips the tick between "." and empty, and hands the whole set back
// to the grid. Clicks in other columns do nothing.
void AZALANSTOKLAR::isaretle(const QModelIndex& yer) {
    if (yer.column() != AzalanSutunu::Chk || yer.row() >= static_cast<int>(satirlar().size())) {
        return;
    }
    std::vector<ListeSatiri> satirlar = RaporFormu::satirlar();
    QVariant& isaret = satirlar[static_cast<std::size_t>(yer.row())].degerler[AzalanSutunu::Chk];
    isaret = isaret.toString() == QLatin1String(".") ? QString() : QStringLiteral(".");
    const int satir = yer.row();
    satirlariGoster(std::move(satirlar));
    // Puts the current cell back on the clicked row after the rows have been handed over anew.
    GRID1->setCurrentIndex(model()->index(satir, AzalanSutunu::Chk));
}

bool AZALANSTOKLAR::Gonder_() {
    if (satirlar().empty()) {
        mesajGoster(KayitYok);
        return false;
    }
    QString unvan;
    // Without a supplier filter the title stays empty and the sheet is sent all the same.
    if (sonTedarikci_) {
        try {
            unvan = hesapUnvani(sirket(), *sonTedarikci_);
        } catch (const VeriHatasi& hata) {
            // A failed title lookup is reported and stops the export before a sheet is built.
            HATAGOSTER(hata);
            return false;
        }
    }
    RaporCiktisi c;
    c.hucreler = azalanHucreleri(satirlar(), unvan, QDate::currentDate());
    return raporuGonder(tanim().sablon, c, OpYzdr->isChecked(), CmbYzc->currentText().trimmed());
}

RaporCiktisi AZALANSTOKLAR::cikti() const {
    RaporCiktisi c;
    // Leaves the supplier's title empty; the print panel's button goes through Gonder_, which
    // builds its own output with the title.
    c.hucreler = azalanHucreleri(satirlar(), QString(), QDate::currentDate());
    return c;
}

}  // namespace onm
