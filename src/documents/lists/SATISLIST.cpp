/*
 * Shows one account's stock movements over a date range, with a grand total, and sends them to the
 * printer or a spreadsheet. The constructor only builds the widgets; Load then fills the boxes,
 * sets the dates and runs the first search. FILTRELE replaces the rows, the grid and the
 * remembered filter together, then has the total worked out again. Gonder works from those kept
 * rows and that filter, not from what the boxes hold at the time.
 */
#include "documents/lists/SATISLIST.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/lists/ListeModeli.h"
#include "instalments/TaksitBaski.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/Twip.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString Sablon = QStringLiteral("StEks.xlsx");
const QString YaziciAnahtari = QStringLiteral("C_Mizan");
const QString HesapBulunamadi = QStringLiteral("Hesap Bulunamadı.");

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

SATISLIST::SATISLIST() {
    listePenceresiKur(this, "SATISLIST", QStringLiteral("Stok Bazlı Cari Ekstre"),
                      {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon3, StyleButon2, StyleButon1},
                      {"StyleButon3", "StyleButon2", "StyleButon1"}, YaziciAnahtari, Frames1);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 420, 1000);
    CmbHsp = denetim<QComboBox>(Frames1, "CmbHsp", 1260, 390, 3600, 315);
    etiket(Frames1, QStringLiteral("Evr.Tür."), 5040, 420, 900);
    CmbEvrTur = denetim<QComboBox>(Frames1, "CmbEvrTur", 5940, 390, 2000, 315);
    etiket(Frames1, QStringLiteral("Baş.Tarihi"), 240, 840, 1000);
    DtBas = tarihKutusu(Frames1, "DtBas", 1260, 810);
    etiket(Frames1, QStringLiteral("Bit.Tarihi"), 2880, 840, 1000);
    DtBit = tarihKutusu(Frames1, "DtBit", 3900, 810);
    for (QComboBox* k : {CmbHsp, CmbEvrTur}) {
        otoTamamla(k, true, false);
    }
    CmbEvrTur->addItems({QString(), QStringLiteral("Satış Faturası"),
                         QStringLiteral("Satış İrsaliyesi"), QStringLiteral("Alış Faturası"),
                         QStringLiteral("Alış İrsaliyesi")});
    // Adding entries to an empty box selects the first one, so the selection is taken off again.
    CmbEvrTur->setCurrentIndex(-1);
    metniGoster(CmbEvrTur, QString());

    listeDugmeleriniKur(this, Frames1, Frames2, {BtnAra, BtnYzdr, BtnHelp, CIK, xxx}, 8160);
    // The empty set means no column of this list is ever drawn red.
    model_ = new ListeModeli(satisSutunlari(), {}, this);
    GRID1 = modelIzgarasi(Frames1, model_, 1300);

    LblGenBky = etiket(Frames1, QStringLiteral("GENEL TOPLAM"), 8800, 7800, 1900);
    LblGenBky->setObjectName(QStringLiteral("LblGenBky"));
    TxtYtlTplm = kutu(Frames1, "TxtYtlTplm", 10800, 7680, 2000);
    TxtYtlTplm->setReadOnly(true);
    TxtYtlTplm->setAlignment(Qt::AlignRight);

    connect(BtnAra, &StyleButon::clicked, this, &SATISLIST::FILTRELE);
    connect(StyleButon3, &StyleButon::clicked, this, &SATISLIST::Gonder);
    etkinlesinceCalistir(this, [this] { tekerlegeBagla(this); });
    // This must come after the grid and the total box exist, because it sizes the columns and,
    // through HESAPLA, writes the total.
    GRD1DZN();
}

SATISLIST::~SATISLIST() {
    TEKERLEKBIRAK(this);
}

// Answers false before anything is filled when the period check fails. A failed read of the
// accounts or printers is only reported, and the window still opens.
bool SATISLIST::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlegeBagla(this);
    try {
        hesaplariDoldur();
        yazicilariDoldur(CmbYzc, YaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // The range starts as the whole working year: a period of "2024" gives 1 January 2024 to 31
    // December 2024.
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    temaUygula(Frames1, Frames2);
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
    FORMBOYUTLA(QStringLiteral("SATISLIST"), this);
    // The search reads the date boxes, so it runs after they are set.
    FILTRELE();
    return true;
}

// A database error is left to the caller; Load reports it.
void SATISLIST::hesaplariDoldur() {
    hesapListesiniDoldur(CmbHsp, listeHesaplari(sirket(), true));
}

void SATISLIST::FILTRELE() {
    // Rows and filter are gathered in locals first, so a failed read returns with the earlier
    // list, filter and total untouched. When the box names no single account, both stay empty and
    // the list is cleared.
    std::vector<SatisSatiri> satirlar;
    std::optional<SatisFiltresi> f;
    if (const std::optional<HesapAnahtari> hesap = seciliListeHesabi(CmbHsp)) {
        f = SatisFiltresi{*hesap, DtBas->date(), DtBit->date(), CmbEvrTur->currentText()};
        try {
            satirlar = satisListesi(sirket(), *f);
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
            return;
        }
    }
    // Filter and rows change together, so the account title on an export belongs to the rows
    // beneath it even if another account was picked since.
    arama_ = f;
    satirlar_ = std::move(satirlar);
    // ekle only appends and ignores an empty vector, so without this a search that finds nothing
    // would leave the old rows standing.
    model_->temizle();
    std::vector<ListeSatiri> gosterilen;
    for (const SatisSatiri& r : satirlar_) {
        gosterilen.push_back(satisListeSatiri(r));
    }
    model_->ekle(std::move(gosterilen));
    GRD1DZN();
}

void SATISLIST::GRD1DZN() {
    sutunlariDuzenle(GRID1, satisSutunlari());
    HESAPLA();
}

void SATISLIST::HESAPLA() {
    // The total comes from the stored rows, not from the formatted cell texts, so display rounding
    // does not enter it.
    toplam_ = satisGenelToplami(satirlar_);
    const QString maske = oturum().TutarFormat;
    TxtYtlTplm->setText(
        sayiBicimle(toplam_, maske.isEmpty() ? QStringLiteral("##,###0.00") : maske));
}

QString SATISLIST::hucre(int satir, int sutun) const {
    return model_->metin(satir, sutun);
}

void SATISLIST::Gonder() {
    // The export writes the rows of the account searched, under that account's title.
    QString unvan;
    if (arama_) {
        try {
            unvan = hesapUnvani(sirket(), arama_->hesap);
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
            return;
        }
    }
    // Covers both no search yet and an account without a title. The dereference of arama_ below
    // relies on it, since unvan is filled only when a search is held.
    if (unvan.isEmpty()) {
        mesajGoster(HesapBulunamadi);
        return;
    }
    hucreleriGonder(Sablon, satisHucreleri(unvan, *arama_, satirlar_), OpYzdr->isChecked(),
                    CmbYzc->currentText().trimmed());
}

}  // namespace onm
