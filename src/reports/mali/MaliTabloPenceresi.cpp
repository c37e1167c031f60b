/*
 * Runs a statement window from search to output. ara sums the ledger range, has the derived class
 * compute the statement, keeps it in tablo_ and turns its rows into grid text; arandi then names
 * the accounts left unplaced. The output is built from tablo_ through the derived class's
 * hucreler, so it keeps the range of the last search even when the date boxes have changed since.
 */
#include "reports/mali/MaliTabloPenceresi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"

namespace onm {
namespace {

// Positions in the values that satir fills; 2 and 3 are also column numbers in maliSutunlar, so
// all three places must change together.
constexpr int HesapTutari = 2;
constexpr int ToplamTutari = 3;
// Beyond the grid: whether code, caption and "Cari Dönem" are bold.
constexpr int KalinSutunu = 4;

ListeSatiri satir(const QString& kod, const QString& baslik, const QString& hesap = {},
                  const QString& toplam = {}, bool kalinMi = false) {
    ListeSatiri r;
    r.degerler = {kod, baslik, hesap, toplam, kalinMi};
    return r;
}

}  // namespace

std::vector<ListeSutunu> maliSutunlar(float hesapAdiEni) {
    constexpr Qt::Alignment Orta = Qt::AlignCenter;
    constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;
    return {{"Ana Hsp.Kd.", 1500, Orta, Orta, SutunTuru::Metin},
            {"Hesap Adı", hesapAdiEni, Sol, Sol, SutunTuru::Metin},
            {"Cari Dönem", 2000, Sag, Sol, SutunTuru::Metin},
            {"", 2000, Sag, Sol, SutunTuru::Metin}};
}

MaliTabloPenceresi::MaliTabloPenceresi(const RaporFormuTanimi& tanim) : RaporFormu(tanim) {
    LblYrs = etiket(Frames1, QString(), 4000, 5640, 7400, 615);
    LblYrs->setObjectName(QStringLiteral("LblYrs"));
    LblYrs->setWordWrap(true);
    LblYrs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblYrs->setStyleSheet(QStringLiteral("color: #c00000;"));
    // The statements have no second filter line: the search stands beside the range.
    BtnAra->move(BtnAra->x(), DtBas->y());
    // The output goes from the statement, not from the grid's rows.
    StyleButon3->disconnect(this);
    // Must follow the disconnect, which drops every link from the button to this window.
    connect(StyleButon3, &StyleButon::clicked, this, &MaliTabloPenceresi::Gonder_Click);
}

bool MaliTabloPenceresi::Load() {
    if (!RaporFormu::Load()) {
        return false;
    }
    // The placement moves the busy frame under the grid; the note of unplaced accounts follows
    // it on its right.
    const int bosluk = twipPiksel(240);
    // Leaves one gap on each side: with the busy frame's right edge at 300, a gap of 16 and
    // Frames1 800 wide, the label starts at 316 and is 468 wide, ending at 784.
    LblYrs->setGeometry(MESGUL->geometry().right() + bosluk, MESGUL->y(),
                        Frames1->width() - MESGUL->geometry().right() - 2 * bosluk,
                        twipPiksel(615));
    return true;
}

// Leaves tablo_ untouched, so an output made afterwards still comes from the last search.
void MaliTabloPenceresi::duzeniYaz(const std::vector<DuzenSatiri>& satirlar) {
    std::vector<ListeSatiri> s;
    for (const DuzenSatiri& d : satirlar) {
        s.push_back(satir(QString::fromUtf8(d.kod), QString::fromUtf8(d.baslik)));
    }
    satirlariGoster(std::move(s));
}

// The same count that defterToplamlari reports through ilerle, even over an empty range, so the
// estimate and the steps agree.
int MaliTabloPenceresi::adimTahmini(const QSqlDatabase& db) {
    return toplamAdimSayisi(db);
}

std::vector<ListeSatiri> MaliTabloPenceresi::ara(const QSqlDatabase& db) {
    LblYrs->clear();
    TUTARFORMAT();
    // Dropped before the ledger is read: if the sums throw, no earlier statement remains to be
    // sent out as the new one.
    tablo_.reset();
    const DefterToplamlari toplamlar =
        defterToplamlari(db, DtBas->date(), DtBit->date(), maskeBasamagi(oturum().SeciliFormat),
                         [this] { ilerle(); });
    tablo_ = hesapla(toplamlar);
    std::vector<ListeSatiri> s;
    for (const MaliSatir& r : tablo_->satirlar) {
        s.push_back(satir(r.kod, r.baslik, tablo_->metin(r.hesapTutari),
                          tablo_->metin(r.toplamTutari), r.kalin));
    }
    return s;
}

// ara has emptied the label, so it stays blank when every account found its place.
void MaliTabloPenceresi::arandi() {
    if (tablo_ && !tablo_->yerlesmeyen.empty()) {
        LblYrs->setText(QStringLiteral("Tabloya yerleştirilemeyen hesaplar: ") +
                        tablo_->yerlesmeyenMetni());
    }
}

// A row that lacks the fifth value counts as not bold, leaving only the total column bold.
bool MaliTabloPenceresi::kalin(const ListeSatiri& s, int sutun) const {
    return sutun == ToplamTutari ||
           (sutun <= HesapTutari && s.degerler.value(KalinSutunu).toBool());
}

std::optional<QString> MaliTabloPenceresi::sirketAdi() const {
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        Sorgu s(db, QStringLiteral("SELECT SIRKETAD FROM SIRKET"));
        s.calistir();
        if (!s.sonraki()) {
            // Thrown as the same type as a failed read, so a missing row is also shown and ends in
            // nullopt.
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("SIRKET satırı yok"));
        }
        return s.deger(0).toString();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return std::nullopt;
    }
}

std::optional<HucreListesi> MaliTabloPenceresi::ciktiHucreleri() const {
    // Before any search a statement without rows stands in, carrying just the dates now in the
    // boxes, so the heading can still be filled.
    MaliTablo bos;
    bos.bas = DtBas->date();
    bos.bit = DtBit->date();
    return hucreler(tablo_ ? *tablo_ : bos);
}

RaporCiktisi MaliTabloPenceresi::cikti() const {
    // This result has no way to report failure, so missing cells become an empty list.
    return {ciktiHucreleri().value_or(Hucreler()), {}};
}

void MaliTabloPenceresi::Gonder_Click() {
    const std::optional<HucreListesi> h = ciktiHucreleri();
    if (!h) {
        return;
    }
    raporuGonder(tanim().sablon, {*h, {}}, OpYzdr->isChecked(), CmbYzc->currentText().trimmed());
}

}  // namespace onm
