/*
 * Shows the trial balance: filter boxes above the grid and one row of three currency totals below
 * it. FILTRELE turns the boxes into filtre_ and starts the base class's search; ara queries with
 * that filter, keeps the result in mizan_ and returns its grid rows. HESAPLA and cikti both read
 * mizan_, so the totals and the export follow the last search, not the boxes as they stand now.
 */
#include "reports/CARIMIZAN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"

namespace onm {
namespace {

// sutunlar points at the static vector inside mizanSutunlari, which lives until the program ends,
// so the pointer stays valid.
const RaporFormuTanimi Tanim{.ad = "CARIMIZAN",
                             .baslik = QStringLiteral("Cari Mizan"),
                             .yaziciAnahtari = QStringLiteral("C_Mizan"),
                             .sablon = QStringLiteral("CMizan.xlsx"),
                             .sutunlar = &mizanSutunlari(),
                             .koruma = DonemKorumasi::Tam,
                             .tarihler = VarsayilanTarih::Yok,
                             .tarihKutulari = TarihKutulari::Yok,
                             .yardimBaglami = 1125,
                             .xKapatir = false,
                             .araSol = 9000};

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

CARIMIZAN::CARIMIZAN() : RaporFormu(Tanim) {
    etiket(Frames1, QStringLiteral("Hsp.Adı"), 240, 420, 1000);
    CmbHsp = denetim<QComboBox>(Frames1, "CmbHsp", 1260, 390, 2200, 315);
    etiket(Frames1, QStringLiteral("Grubu"), 3640, 420, 800);
    CmbGrb = denetim<QComboBox>(Frames1, "CmbGrb", 4440, 390, 2400, 315);
    etiket(Frames1, QStringLiteral("Şehir"), 240, 840, 1000);
    Combo1 = denetim<QComboBox>(Frames1, "Combo1", 1260, 810, 2200, 315);
    // Hidden holder of the plate code: sehriBul writes it from the province's name and FILTRELE
    // reads it as the city filter.
    TxtPlk = kutu(Frames1, "TxtPlk", 3640, 810, 600);
    TxtPlk->hide();
    Op0 = denetim<QCheckBox>(Frames1, "Op0", 4440, 810, 2400, 315);
    Op0->setText(QStringLiteral("Bakiyesizleri Gizle"));
    Op0->setChecked(true);
    OTOTAMAMLA(CmbHsp);
    OTOTAMAMLA(CmbGrb, true);
    OTOTAMAMLA(Combo1);
    CmbHsp->addItems({QStringLiteral("120 - ALICILAR"), QStringLiteral("320 - SATICILAR")});
    // Adding items to an empty combo box makes the first one current, so without this the first
    // search would be limited to account 120.
    for (QComboBox* k : {CmbHsp, CmbGrb, Combo1}) {
        k->setCurrentIndex(-1);
        metniGoster(k, QString());
    }
    odaktaSec(CmbHsp->lineEdit());
    odaktaSec(CmbGrb->lineEdit());
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    const std::vector<BakiyeSatiri> toplam = bakiyeBlogunuKur({QStringLiteral("TOPLAM")});
    TxtYtlDvr = toplam[0][0];
    TxtDvz1Dvr = toplam[0][1];
    TxtDvz2Dvr = toplam[0][2];
}

void CARIMIZAN::yuklendi() {
    const QSignalBlocker dur(CmbGrb);
    listeyiDoldur(CmbGrb, grupOgeleri(sirket()));
}

bool CARIMIZAN::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == Combo1 || nesne == Combo1->lineEdit()) {
        // An editable combo box is the focus proxy of its line edit, so the focus events to act on
        // arrive at the box itself.
        if (olay->type() == QEvent::FocusIn && nesne == Combo1) {
            // The provinces anew each time the box is entered; the text stays.
            try {
                const QSignalBlocker dur(Combo1);
                listeyiDoldur(Combo1, iller(sirket()), Combo1->currentText());
            } catch (const VeriHatasi& hata) {
                HATAGOSTER(hata);
            }
        } else if (olay->type() == QEvent::FocusOut && nesne == Combo1) {
            sehriBul();
        }
    }
    return RaporFormu::eventFilter(nesne, olay);
}

// The plate code of the province typed; none (every city) for a name the table lacks.
void CARIMIZAN::sehriBul() {
    try {
        TxtPlk->setText(plakaKodu(sirket(), Combo1->currentText()));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void CARIMIZAN::FILTRELE() {
    bool gecerli = true;
    MizanFiltresi f;
    // An empty box is valid and means no account filter, "120 - ALICILAR" gives 120, and "ABC"
    // clears gecerli, which ends the search with filtre_ unchanged.
    f.anaHesap = anaHesapSecimi(CmbHsp->currentText(), &gecerli);
    if (!gecerli) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz"));
        return;
    }
    f.grup = grupSecimi(CmbGrb->currentText());
    // Looked up again because a search can start while the province box still has the focus,
    // before FocusOut has refreshed the code.
    sehriBul();
    f.sehir = TxtPlk->text().trimmed();
    f.bakiyesizleriGizle = Op0->isChecked();
    filtre_ = f;
    RaporFormu::FILTRELE();
}

std::vector<ListeSatiri> CARIMIZAN::ara(const QSqlDatabase& db) {
    Mizan m = cariMizan(db, filtre_);
    mesgulBasla(static_cast<int>(m.satirlar.size()));
    std::vector<ListeSatiri> satirlar;
    for (const MizanSatiri& s : m.satirlar) {
        satirlar.push_back(mizanListeSatiri(s));
    }
    // Stored only after the query and the row building: if cariMizan throws, mizan_ keeps the
    // previous result.
    mizan_ = std::move(m);
    return satirlar;
}

void CARIMIZAN::arandi() {
    HESAPLA();
}

void CARIMIZAN::HESAPLA() {
    bakiyeleriYaz({TxtYtlDvr, TxtDvz1Dvr, TxtDvz2Dvr}, mizan_.bakiye);
}

RaporCiktisi CARIMIZAN::cikti() const {
    // The empty second member means that no column is removed from the template.
    return {mizanHucreleri(mizan_, QDate::currentDate()), {}};
}

}  // namespace onm
