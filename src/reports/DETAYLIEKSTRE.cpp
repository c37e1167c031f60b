/*
 * Runs the detailed statement window for one account: its inputs become a filter, the filter a set
 * of rows and three balances, and these an exported sheet. A search passes through FILTRELE, which
 * checks the inputs and stores `filtre_`, then ara, which queries with it and keeps the result in
 * `ekstre_`. HESAPLA and cikti read those two members and not the input boxes, so `filtre_` has to
 * be set before the base class search starts.
 */
#include "reports/DETAYLIEKSTRE.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/lists/ListeModeli.h"
#include "ledger/GunlukIslem.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

// `sutunlar` keeps the address of the vector that detayliSutunlar() returns by reference, so that
// vector has to outlive this constant.
const RaporFormuTanimi Tanim{.ad = "DETAYLIEKSTRE",
                             .baslik = QStringLiteral("Detaylı Ekstre"),
                             .yaziciAnahtari = QStringLiteral("C_Mizan"),
                             .sablon = QStringLiteral("DtyEkstre.xlsx"),
                             .sutunlar = &detayliSutunlar(),
                             .koruma = DonemKorumasi::Yok,
                             .tarihler = VarsayilanTarih::DonemTarih,
                             .tarihKutulari = TarihKutulari::BasVeBit,
                             .xKapatir = false,
                             .araSol = 9000,
                             .basEtiketi = QStringLiteral("Baş.Tarihi"),
                             .bitEtiketi = QStringLiteral("Bit.Tarihi"),
                             .mesgulCercevesi = false,
                             .kirmizilar = {9, 10, 11, 12}};

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

DETAYLIEKSTRE::DETAYLIEKSTRE() : RaporFormu(Tanim) {
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 840, 1000);
    CmbHsp = denetim<QComboBox>(Frames1, "CmbHsp", 1260, 810, 4000, 315);
    etiket(Frames1, QStringLiteral("Evr.Tür."), 5440, 840, 800);
    CmbEvrTur = denetim<QComboBox>(Frames1, "CmbEvrTur", 6240, 810, 2400, 315);
    TxtAhs = kutu(Frames1, "TxtAhs", 0, 0, 600);
    TxtGrp = kutu(Frames1, "TxtGrp", 0, 0, 600);
    TxtHsp = kutu(Frames1, "TxtHsp", 0, 0, 600);
    // Never shown: they carry the account key from hesabiBul to FILTRELE as main account, group
    // and id.
    for (QLineEdit* k : {TxtAhs, TxtGrp, TxtHsp}) {
        k->hide();
    }
    for (QComboBox* k : {CmbHsp, CmbEvrTur}) {
        OTOTAMAMLA(k);
        odaktaSec(k->lineEdit());
    }
    // An editable combo box is the focus proxy of its line edit, so the FocusOut event reaches the
    // combo itself.
    CmbHsp->installEventFilter(this);
    // HESAPLA addresses these blocks by index, so their order must stay carried-in, period,
    // general.
    bakiyeler = bakiyeBlogunuKur({QStringLiteral("DEVİR BAKİYE"), QStringLiteral("DÖNEM BAKİYE"),
                                  QStringLiteral("GENEL TOPLAM")});
    // After an export the print panel goes back.
    connect(StyleButon3, &StyleButon::clicked, this, [this] { Frames2->stackUnder(Frames1); });
}

void DETAYLIEKSTRE::yuklendi() {
    const QSqlDatabase db = sirket();
    hesapListesiniDoldur(CmbHsp, listeHesaplari(db, true));
    // Keeps the type combo's change signals silent until the function returns, so filling the list
    // does not look like a user's choice.
    const QSignalBlocker dur(CmbEvrTur);
    listeyiDoldur(CmbEvrTur, evrakTuruOgeleri(db));
}

// The event is only observed and still goes to the base class, so the combo handles its focus loss
// as usual.
bool DETAYLIEKSTRE::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == CmbHsp && olay->type() == QEvent::FocusOut) {
        hesabiBul();
    }
    return RaporFormu::eventFilter(nesne, olay);
}

// The account the title names: the chosen item's key, else the first live card of that title.
void DETAYLIEKSTRE::hesabiBul() {
    std::optional<HesapAnahtari> h = seciliListeHesabi(CmbHsp);
    if (!h) {
        try {
            const std::vector<HesapAnahtari> kartlar =
                unvanHesaplari(sirket(), CmbHsp->currentText());
            if (!kartlar.empty()) {
                h = kartlar.front();
            }
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
            return;
        }
    }
    // A title that matches no card empties all three boxes, so the key of the account chosen
    // before does not linger.
    TxtAhs->setText(h ? QString::number(h->ana) : QString());
    TxtGrp->setText(h ? h->grup : QString());
    TxtHsp->setText(h ? h->id : QString());
}

void DETAYLIEKSTRE::FILTRELE() {
    if (CmbHsp->currentText().trimmed().isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen Hesap Seçiniz."));
        return;
    }
    bool gecerli = true;
    DetayliFiltre f;
    // "1   Satış Faturası" gives 1, while an empty box gives no value and so lists every type.
    f.evrakKodu = evrakTuruSecimi(CmbEvrTur->currentText(), &gecerli);
    if (!gecerli) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz"));
        return;
    }
    // Resolved again here because a search can start while the combo still has the focus, before
    // the event filter has run.
    hesabiBul();
    f.hesap = {TxtAhs->text(), TxtGrp->text(), TxtHsp->text(), CmbHsp->currentText()};
    f.bas = DtBas->date();
    f.bit = DtBit->date();
    // Stored only after both checks pass, so a refused search leaves the filter of the listed rows
    // in place for the export.
    filtre_ = f;
    RaporFormu::FILTRELE();
}

std::vector<ListeSatiri> DETAYLIEKSTRE::ara(const QSqlDatabase& db) {
    DetayliEkstre e = detayliEkstre(db, filtre_);
    std::vector<ListeSatiri> satirlar;
    for (const DetayliSatir& s : e.satirlar) {
        satirlar.push_back(detayliListeSatiri(s));
    }
    // Moved only after the loop, which still reads the rows from `e`.
    ekstre_ = std::move(e);
    return satirlar;
}

void DETAYLIEKSTRE::arandi() {
    HESAPLA();
    // With an empty result there is no row 0 and nothing gets selected.
    GRID1->selectRow(0);
}

void DETAYLIEKSTRE::HESAPLA() {
    bakiyeleriYaz(bakiyeler[0], ekstre_.devir);
    bakiyeleriYaz(bakiyeler[1], ekstre_.donem);
    bakiyeleriYaz(bakiyeler[2], ekstre_.genel);
}

RaporCiktisi DETAYLIEKSTRE::cikti() const {
    QString unvan;
    try {
        // The filter holds the main account as text, so "120" becomes 120 for the key. If the
        // lookup throws, the error is shown and the sheet is still built, with an empty title.
        unvan = hesapUnvani(sirket(),
                            {filtre_.hesap.ana.toInt(), filtre_.hesap.grup, filtre_.hesap.id});
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // Headed by the dates the rows were searched with, whatever the boxes hold since.
    return {detayliHucreler(unvan, filtre_, ekstre_), {}};
}

}  // namespace onm
