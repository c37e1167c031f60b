/*
 * Shows the postings of one account over a period in a grid, above a three-by-three block of
 * balances. FILTRELE turns the account boxes and the two dates into ekstre_, and the grid, the
 * balances, the row opened on a double-click and ekstre() are then served from that single copy. A
 * grid row number is used directly as an index into ekstre_.satirlar, so both must keep the same
 * order. A caller can fill the boxes from outside and send Enter to TxtHsp, which runs the same
 * query as the search button. Load prepares the session's year and the columns, and its activation
 * callback fetches the data.
 */
#include "ledger/DIGERHESAPEKSTRE.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "ledger/DigerEkstre.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/EkstreKancalari.h"

namespace onm {
namespace {

// The session's connection setting is read at the moment of the call, so the window holds no
// database handle between queries.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

const QString KayitBulunamadi = QStringLiteral("Kayıt Bulunamadı.");
constexpr int YardimBaglami = 1116;

}  // namespace

DIGERHESAPEKSTRE::DIGERHESAPEKSTRE() {
    setObjectName(QStringLiteral("DIGERHESAPEKSTRE"));
    setWindowTitle(QStringLiteral("Muhasebe - Ekstre"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 15000);
    twipYaz(this, Kenar::Yukseklik, 9000);
    // The order matters: the balance block is placed on Tb1, which denetimleriKur creates.
    denetimleriKur();
    bakiyeBlogunuKur();
}

void DIGERHESAPEKSTRE::denetimleriKur() {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Muhasebe - Ekstre"), 0, 0, 15000, 9000);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 360, 360, 1455, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 1860, 360, 1455, 495);
    CIK->setToolTip(QStringLiteral("Modülden Çıkmak için Tıklayınız"));
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 3360, 360, 1455, 495);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 14500, 90, 375, 255);

    etiket(Frames1, QStringLiteral("Hesap Kodu"), 360, 960, 1500);
    TxtAhs = kutu(Frames1, "TxtAhs", 360, 1200, 600);
    TxtGrp = kutu(Frames1, "TxtGrp", 1000, 1200, 400);
    TxtHsp = kutu(Frames1, "TxtHsp", 1440, 1200, 700);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 360, 1560, 1500);
    TxtHspAd = kutu(Frames1, "TxtHspAd", 360, 1800, 3500);
    etiket(Frames1, QStringLiteral("Başlangıç Tarihi"), 4100, 1000, 1500);
    DtBas = tarihKutusu(Frames1, "DtBas", 5700, 960);
    etiket(Frames1, QStringLiteral("Bitiş Tarihi"), 4100, 1440, 1500);
    DtBit = tarihKutusu(Frames1, "DtBit", 5700, 1400);
    OpShwDvz1 = denetim<QCheckBox>(Frames1, "OpShwDvz1", 7400, 1000, 1500, 255);
    OpShwDvz1->setText(QStringLiteral("USD Sütunu"));
    OpShwDvz2 = denetim<QCheckBox>(Frames1, "OpShwDvz2", 7400, 1440, 1500, 255);
    OpShwDvz2->setText(QStringLiteral("EURO Sütunu"));
    BtnAra = dugme(Frames1, "BtnAra", QString(), 9000, 1100, 495, 495);
    Tb1 = denetim<Frames>(Frames1, "Tb1", 120, 2300, 14700, 6500);
    GRID1 = denetim<EkstreIzgarasi>(Tb1, "GRID1", 120, 240, 14000, 4000);
    TxtHsp->installEventFilter(this);

    connect(BtnYzdr, &StyleButon::clicked, this,
            [] { rahatAc(QStringLiteral("CARIEKSTREYAZDIR")); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(BtnHelp, &StyleButon::clicked, this,
            [] { ekstreKancalari().yardimGoster(YardimBaglami); });
    connect(BtnAra, &StyleButon::clicked, this, &DIGERHESAPEKSTRE::FILTRELE);
    connect(OpShwDvz1, &QCheckBox::clicked, this, [this](bool b) { dovizSecenegi(1, b); });
    connect(OpShwDvz2, &QCheckBox::clicked, this, [this](bool b) { dovizSecenegi(2, b); });
    // The signal's row and column are dropped; the slot takes the grid's current row instead.
    connect(GRID1, &EkstreIzgarasi::cellDoubleClicked, this, &DIGERHESAPEKSTRE::satirBelgesiniAc);
}

// The boxes are stored by position, and GRD1HSP relies on it: rows are carried-forward, period and
// total, columns YTL, USD and EURO. Reordering the names here without reordering GRD1HSP would put
// amounts in the wrong boxes.
void DIGERHESAPEKSTRE::bakiyeBlogunuKur() {
    const std::array<std::pair<const char*, const char*>, 6> etiketler{{
        {"LblYtl", "YTL"},
        {"LblUsd", "USD"},
        {"LblEuro", "EURO"},
        {"LblDvrBky", "DEVİR BAKİYE"},
        {"LblDonBky", "DÖNEM BAKİYE"},
        {"LblGenBky", "GENEL TOPLAM"},
    }};
    for (const auto& [ad, metin] : etiketler) {
        // The captions are decoded as UTF-8 because "DEVİR BAKİYE" holds a letter that Latin-1
        // cannot represent.
        denetim<QLabel>(Tb1, ad, 0, 0, 1700, 255)->setText(QString::fromUtf8(metin));
    }
    static const std::array<std::array<const char*, 3>, 3> adlar{{
        {"TxtYtlDvr", "TxtDvz1Dvr", "TxtDvz2Dvr"},
        {"TxtYtlDnm", "TxtDvz1Dnm", "TxtDvz2Dnm"},
        {"TxtYtlTplm", "TxtDvz1Tplm", "TxtDvz2Tplm"},
    }};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            auto* k = denetim<QLineEdit>(Tb1, adlar[r][c], 0, 0, 1700, 315);
            k->setReadOnly(true);
            k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            bakiyeKutulari[r][c] = k;
        }
    }
}

// Returns false before anything is set up when DONEMKONTROL refuses. Otherwise the period becomes
// the whole working year: a Panel_Donem of "2024" gives 1 January 2024 to 31 December 2024.
bool DIGERHESAPEKSTRE::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    TEKERLEKBAGLA(this);
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    for (Frames* f : {Frames1, Tb1}) {
        f->setStil(oturum().TemaNo.trimmed().toInt());
    }
    FORMBOYUTLA(objectName(), this);
    // Comes before GRD1DZN, which chooses the columns from the state of these two check boxes.
    dovizSecenekleriniKur(OpShwDvz1, OpShwDvz2);
    GRD1DZN();
    etkinlesinceCalistir(this, [this] {
        // Log-off closes the windows after the session is gone; an activation then reads
        // nothing.
        if (DONEMKONTROL()) {
            TEKERLEKBAGLA(this);
            FILTRELE();
        }
    });
    return true;
}

void DIGERHESAPEKSTRE::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

bool DIGERHESAPEKSTRE::eventFilter(QObject* nesne, QEvent* olay) {
    // Returning true consumes the key, so Enter starts the query and does nothing further in the
    // box.
    if (nesne == TxtHsp && enterMi(olay)) {
        FILTRELE();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Rebuilds the statement from the boxes. A first code that is not a whole number, such as an empty
// box or "12a", skips the database and yields an empty statement that still carries the two dates.
// When the query throws, the assignment to ekstre_ never happens, so the previous statement and
// the grid stay as they were and still agree with each other.
void DIGERHESAPEKSTRE::FILTRELE() {
    bool sayi = false;
    const int ana = TxtAhs->text().trimmed().toInt(&sayi);
    if (!sayi) {
        ekstre_ = Ekstre{};
        ekstre_.baslik = {{}, DtBas->date(), DtBit->date()};
    } else {
        try {
            ekstre_ = digerEkstreHazirla(sirket(), {ana, TxtGrp->text(), TxtHsp->text()},
                                         DtBas->date(), DtBit->date());
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
            return;
        }
    }
    // The title comes from the box in both cases, so it is set after the branches, once ekstre_
    // has been replaced.
    ekstre_.baslik.unvan = TxtHspAd->text();
    GRID1->doldur(ekstre_.satirlar);
    GRD1DZN();
    GRD1HSP();
}

// Only lays out the columns from the two check boxes and runs no query, so switching a currency on
// or off is cheap and leaves the rows alone.
void DIGERHESAPEKSTRE::GRD1DZN() {
    GRID1->duzenle(ekstreSutunlari({OpShwDvz1->isChecked(), OpShwDvz2->isChecked()}));
}

void DIGERHESAPEKSTRE::GRD1HSP() {
    const EkstreBakiyeleri& b = ekstre_.bakiye;
    const std::array<const UcTutar*, 3> satirlar{&b.devir, &b.donem, &b.genel};
    for (std::size_t r = 0; r < 3; ++r) {
        for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            // The value of Doviz doubles as the column index, so the enumeration has to keep the
            // YTL, USD, EURO order in which bakiyeBlogunuKur created the boxes.
            bakiyeKutulari[r][static_cast<std::size_t>(d)]->setText(
                tutarMetni((*satirlar[r])[d], d));
        }
    }
    // Starts the user on the first row; an empty statement has no cell to select.
    if (GRID1->rowCount() > 0) {
        GRID1->setCurrentCell(0, EkstreSutunu::Tarih);
    }
}

void DIGERHESAPEKSTRE::dovizSecenegi(int hangisi, bool goster) {
    // Option 2 is the EURO box and any other value falls to the USD box. The columns are laid out
    // again only when dovizSeceneginiYaz returns true.
    if (dovizSeceneginiYaz(hangisi == 2 ? OpShwDvz2 : OpShwDvz1, hangisi, goster)) {
        GRD1DZN();
    }
}

void DIGERHESAPEKSTRE::satirBelgesiniAc() {
    const int r = GRID1->currentRow();
    // Qt gives -1 as the current row when no cell is current, and the vector sets the upper bound:
    // with three postings only 0 to 2 pass. Anything else gets the not-found message.
    if (ekstre_.satirlar.empty() || r < 0 || r >= static_cast<int>(ekstre_.satirlar.size())) {
        mesajGoster(KayitBulunamadi);
        return;
    }
    BelgeHedefi h;
    try {
        h = belgeHedefi(sirket(), ekstre_.satirlar[static_cast<std::size_t>(r)]);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    belgeHedefiniAc(h, {TxtAhs->text(), TxtGrp->text(), TxtHsp->text(), TxtHspAd->text()});
}

}  // namespace onm
