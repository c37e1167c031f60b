/*
 * Shows one customer account's statement, open dispatch notes, open orders, instalments, notes and
 * two kinds of shipments on seven tabs, and opens the documents behind the rows. The constructor
 * builds the controls; `Load` sets the dates and options and selects the first tab. The hidden
 * `TxtDrm` holds the active tab, and `sekmeyiYenile` reads it to choose the fill to run. A fill
 * reads the company database into a member list, writes the grid from it and then lays out the
 * columns. Clicks use the grid row as an index into that list, so grid and list must keep the same
 * order.
 */
#include "statement/CARIEKSTRE.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/GorunenMiktar.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/EkstreKancalari.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

const QColor Kirmizi = QColor(255, 0, 0);
const QColor SekmeRengi = QColor(255, 128, 0);

// The order is shared by `sekmeAdi`, the tab buttons in `sekmeleriKur`, and the button table and
// grid array in `sekmeSec`, all of which use the tab as an index. A tab added or moved here has to
// be added or moved in those places too.
enum Sekme { Ekstre_, Irsaliye_, Siparis_, Taksitler_, Notlar_, Sevkiyat_, YiSevkiyat_ };

const QString YeniKartYetkisiYok = QStringLiteral("Yeni Cari Kart Açma Yetkiniz Yok");
const QString TahsilatSorusu =
    QStringLiteral("Belirtilen Taksit Ödemesine Ait TahSilat Yapılsın mı?");

// Asked for at every read with the connection text of the current session, so no handle is kept in
// the window.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QString kurMetni(double kur) {
    return sayiBicimle(kur, QStringLiteral("###,##0.0000"));
}

QString sayiMetni(double v, const QString& maske) {
    return sayiBicimle(v, maske.isEmpty() ? QStringLiteral("##,###0.00") : maske);
}

// Does nothing when the window has no button of that name.
void dugmeMetni(QWidget* w, const char* ad, const QString& metin) {
    if (auto* d = w->findChild<QAbstractButton*>(QString::fromUtf8(ad))) {
        d->setText(metin);
    }
}
// Twenty columns in the order `acikDoldur` writes its texts; widths are in twips. The USD and EURO
// columns drop to width 0 instead of being left out, so the column numbers used for colouring,
// clicks and the tick stay the same whichever currencies are shown.
std::vector<SutunTanimi> acikSutunlar(AcikTur tur, const DovizGosterimi& g) {
    const char* miktar = tur == AcikTur::Irsaliye ? "Giren" : "Miktar";
    return {{"Kayit No.", 0, Orta, Orta},
            {"Tarih", 0, Orta, Orta},
            {"Tarih", 1200, Orta, Orta},
            {"Evrak No.", 1200, Orta, Orta},
            {"Evrak Türü", 1500, Sol, Sol},
            {"Açıklama", 1750, Sol, Sol},
            {"Lot", 800, Orta, Orta},
            {"Stok Kd.", 1000, Orta, Orta},
            {"Stok Adı", 1750, Sol, Sol},
            {"BA", 400, Orta, Orta},
            {miktar, 1000, Orta, Orta},
            {"Birim", 1000, Orta, Orta},
            {"Birim Fiyat", 1200, Sag, Sag},
            {"KDV", 800, Orta, Orta},
            {"İskonto", 1200, Sag, Sag},
            {"Tutar YTL", 1200, Sag, Sag},
            {"Tutar USD", g.usd ? 1200.0F : 0, Sag, Sag},
            {"Tutar EURO", g.euro ? 1200.0F : 0, Sag, Sag},
            {"Para Brm.", 1200, Sag, Sol},
            {" ", 260, Orta, Orta}};
}

// The last entry of `acikSutunlar`: `acikDoldur` writes 19 texts into columns 0 to 18, and the
// tick follows them.
constexpr int TikSutunu = 19;

}  // namespace

// These names are also what `etkinSekme` compares `TxtDrm` with, so they are keys and not just
// captions. A number outside 0 to 6, such as the -1 of `etkinSekme`, makes `at` throw.
QString CARIEKSTRE::sekmeAdi(int sekme) {
    static const std::array<const char*, 7> adlar{"Ekstre", "İrsaliye", "Sipariş",   "Taksitler",
                                                  "Notlar", "Sevkiyat", "YiSevkiyat"};
    return QString::fromUtf8(adlar.at(static_cast<std::size_t>(sekme)));
}

CARIEKSTRE::CARIEKSTRE() {
    setObjectName(QStringLiteral("CARIEKSTRE"));
    setWindowTitle(QStringLiteral("Cari Ekstre"));
    twipYerlestir(this, 0, 0, 15000, 9000);
    // The order matters: the first step makes `Frames1`, the parent of `Tb1`, and the second makes
    // `Tb1`, the parent of the totals block.
    denetimleriKur();
    sekmeleriKur();
    toplamBlogunuKur();
}

void CARIEKSTRE::denetimleriKur() {
    Frames1 = denetim<Frames>(this, "Frames1", 0, 0, 15000, 9000);
    Frames1->setCaption(QStringLiteral("Cari Ekstre"));
    const auto dugme = [this](const char* ad, const char* baslik, float sol, float ust,
                              float en = 1455) {
        auto* d = denetim<StyleButon>(Frames1, ad, sol, ust, en, 495);
        d->setText(QString::fromUtf8(baslik));
        return d;
    };
    BtnFtr = dugme("BtnFtr", "Faturalandır", 360, 360);
    BtnIrs = dugme("BtnIrs", "İrsaliyelendir", 1860, 360);
    BtnYzdr = dugme("BtnYzdr", "Yazdır", 3360, 360);
    YENIKART = dugme("YENIKART", "Cari Bilgileri", 4860, 360);
    StyleButon9 = dugme("StyleButon9", "Not", 6360, 360);
    CIK = dugme("CIK", "Çıkış", 7860, 360);
    CIK->setToolTip(QStringLiteral("Modülden Çıkmak için Tıklayınız"));
    BtnHelp = dugme("BtnHelp", "Yardım", 9360, 360);
    xxx = dugme("xxx", "X", 14500, 90, 375);
    // The helper gives its buttons a height of 495 twips; this small one is cut to 255 afterwards,
    // converted to pixels because `resize` takes pixels.
    xxx->resize(xxx->width(), twipPiksel(255, Qt::Vertical));

    const auto etiket = [this](const char* ad, const char* metin, float sol, float ust) {
        auto* e = denetim<QLabel>(Frames1, ad, sol, ust, 1500, 255);
        e->setText(QString::fromUtf8(metin));
        return e;
    };
    const auto kutu = [this](const char* ad, float sol, float en) {
        return denetim<QLineEdit>(Frames1, ad, sol, 1200, en, 315);
    };
    etiket("Label3", "Hesap Kodu", 360, 960);
    TxtAhs = kutu("TxtAhs", 360, 600);
    TxtGrp = kutu("TxtGrp", 1000, 400);
    TxtHsp = kutu("TxtHsp", 1440, 700);
    TxtHsp->installEventFilter(this);
    etiket("Label4", "Hesap Adı", 2280, 960);
    TxtHspAd = kutu("TxtHspAd", 2280, 3500);
    // Read-only stops typing but not `setText`, so the account can be changed from code alone.
    // `hesap` builds the account key from these four boxes.
    for (QLineEdit* k : {TxtAhs, TxtGrp, TxtHsp, TxtHspAd}) {
        k->setReadOnly(true);
    }
    etiket("Label1", "Başlangıç Tarihi", 5900, 960);
    DtBas = tarihKutusu(Frames1, "DtBas", 5900, 1200, 1500);
    etiket("Label2", "Bitiş Tarihi", 7500, 960);
    DtBit = tarihKutusu(Frames1, "DtBit", 7500, 1200, 1500);
    OpShwDvz1 = denetim<QCheckBox>(Frames1, "OpShwDvz1", 9100, 1000, 1500, 255);
    OpShwDvz1->setText(QStringLiteral("USD Sütunu"));
    OpShwDvz2 = denetim<QCheckBox>(Frames1, "OpShwDvz2", 9100, 1260, 1500, 255);
    OpShwDvz2->setText(QStringLiteral("EURO Sütunu"));
    BtnAra = dugme("BtnAra", "", 10700, 1100, 495);

    connect(BtnFtr, &QAbstractButton::clicked, this, [this] { donusturmeyeGonder(false); });
    connect(BtnIrs, &QAbstractButton::clicked, this, [this] { donusturmeyeGonder(true); });
    connect(BtnYzdr, &QAbstractButton::clicked, this,
            [] { rahatAc(QStringLiteral("CARIEKSTREYAZDIR")); });
    connect(YENIKART, &QAbstractButton::clicked, this, &CARIEKSTRE::cariKartAc);
    connect(StyleButon9, &QAbstractButton::clicked, this, &CARIEKSTRE::yeniNot);
    connect(CIK, &QAbstractButton::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &QAbstractButton::clicked, this, [this] { pencereyiKapat(this); });
    connect(BtnHelp, &QAbstractButton::clicked, this, [] { ekstreKancalari().yardimGoster(1126); });
    connect(BtnAra, &QAbstractButton::clicked, this, &CARIEKSTRE::sekmeyiYenile);
    // The `clicked` signal is not sent when code calls `setChecked`, so ticking a box that way
    // does not run `dovizSecenegi`.
    connect(OpShwDvz1, &QCheckBox::clicked, this, [this](bool b) { dovizSecenegi(1, b); });
    connect(OpShwDvz2, &QCheckBox::clicked, this, [this](bool b) { dovizSecenegi(2, b); });
}

Izgara* CARIEKSTRE::izgaraKur(const char* ad) {
    auto* g = denetim<Izgara>(Tb1, ad, 120, 600, 14000, 5000);
    g->temizle(0, 1);
    return g;
}

void CARIEKSTRE::sekmeleriKur() {
    Tb1 = denetim<Frames>(Frames1, "Tb1", 120, 1700, 14700, 7200);
    // The position in this list is the tab number; the numbers in the button names do not follow
    // it. `StyleButon5` is tab 3 and `StyleButon4` is tab 4.
    static const std::array<std::pair<const char*, const char*>, 7> dugmeler{{
        {"StyleButon1", "Ekstre"},
        {"StyleButon2", "İrsaliye"},
        {"StyleButon3", "Sipariş"},
        {"StyleButon5", "Taksitli Satış"},
        {"StyleButon4", "Notlar"},
        {"StyleButon6", "Y.D.Sevk."},
        {"StyleButon8", "Y.İ.Sevk."},
    }};
    for (int i = 0; i < 7; ++i) {
        // Buttons start 1440 twips apart and are 1455 wide, so neighbours overlap by 15: tab 2
        // runs from 3000 to 4455 and tab 3 starts at 4440.
        auto* d = denetim<StyleButon>(Tb1, dugmeler[i].first, 120.0F + 1440.0F * float(i), 120,
                                      1455, 375);
        d->setText(QString::fromUtf8(dugmeler[i].second));
        connect(d, &QAbstractButton::clicked, this, [this, i] { sekmeSec(i); });
        sekmeDugmeleri[static_cast<std::size_t>(i)] = d;
    }
    GRID1 = denetim<EkstreIzgarasi>(Tb1, "GRID1", 120, 600, 14000, 5000);
    GRID2 = izgaraKur("GRID2");
    GRID3 = izgaraKur("GRID3");
    GRID4 = izgaraKur("GRID4");
    GRID5 = izgaraKur("GRID5");
    GRID6 = izgaraKur("GRID6");
    GRID7 = izgaraKur("GRID7");
    // Never seen by the user, but the window's record of the active tab: `sekmeSec` writes it and
    // `etkinSekme` reads it. The leading blanks are trimmed off when it is read.
    TxtDrm = denetim<QLineEdit>(Tb1, "TxtDrm", 10300, 120, 1000, 315);
    TxtDrm->setText(QStringLiteral("          Ekstre"));
    TxtDrm->hide();
    seferPaneliniKur();

    CREKSTMENU = new QMenu(this);
    CREKSTMENU->setObjectName(QStringLiteral("CREKSTMENU"));
    static const std::array<std::pair<const char*, const char*>, 5> ogeler{{
        {"ARS", "Artan Sırala"},
        {"AZS", "Azalan Sırala"},
        {"ACKFILT", "Açıklama Filtresi"},
        {"EVRFILT", "Evrak No Filtrele"},
        {"REMOVEFILT", "Filtreleri Kaldır"},
    }};
    // Matched to the menu entries by position, so an entry and its command have to be added or
    // moved together.
    const std::array<void (CARIEKSTRE::*)(), 5> komutlar{
        &CARIEKSTRE::SIRALA_ART, &CARIEKSTRE::SIRALA_AZL, &CARIEKSTRE::ACKFILT,
        &CARIEKSTRE::EVRFILT, &CARIEKSTRE::FILTKALDIR};
    for (std::size_t i = 0; i < ogeler.size(); ++i) {
        QAction* a = CREKSTMENU->addAction(QString::fromUtf8(ogeler[i].second));
        a->setObjectName(QString::fromLatin1(ogeler[i].first));
        connect(a, &QAction::triggered, this, komutlar[i]);
    }
    connect(GRID1, &EkstreIzgarasi::sagBasildi, this, &CARIEKSTRE::sagMenu);
    // The slot takes no row or column and reads the grid's current row instead. The instalment and
    // note grids below work the same way, while the dispatch note and order grids pass the clicked
    // cell on.
    connect(GRID1, &EkstreIzgarasi::cellDoubleClicked, this, &CARIEKSTRE::satirBelgesiniAc);
    connect(GRID2, &QTableWidget::cellDoubleClicked, this, &CARIEKSTRE::taksitAc);
    connect(GRID5, &QTableWidget::cellDoubleClicked, this, &CARIEKSTRE::notAc);
    connect(GRID6, &Izgara::basildi, this,
            [this](int r, int c) { seferBasildi(SeferTuru::YurtDisi, r, c); });
    connect(GRID7, &Izgara::basildi, this,
            [this](int r, int c) { seferBasildi(SeferTuru::YurtIci, r, c); });
    connect(GRID3, &Izgara::basildi, this,
            [this](int r, int c) { acikBasildi(AcikTur::Irsaliye, r, c); });
    connect(GRID4, &Izgara::basildi, this,
            [this](int r, int c) { acikBasildi(AcikTur::Siparis, r, c); });
    connect(GRID3, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { acikBelgeAc(AcikTur::Irsaliye, r, c); });
    connect(GRID4, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { acikBelgeAc(AcikTur::Siparis, r, c); });
}

// Builds the balance boxes and their captions with sizes but no positions: they all start at 0, 0
// inside `Tb1`.
void CARIEKSTRE::toplamBlogunuKur() {
    const auto etiket = [this](const char* ad, const char* metin) {
        auto* e = denetim<QLabel>(Tb1, ad, 0, 0, 1300, 255);
        e->setText(QString::fromUtf8(metin));
        return e;
    };
    etiket("LblYtl", "YTL");
    etiket("LblUsd", "USD");
    etiket("LblEuro", "EURO");
    LblDvrBky = etiket("LblDvrBky", "DEVİR BAKİYE");
    LblDonBky = etiket("LblDonBky", "DÖNEM BAKİYE");
    LblGenBky = etiket("LblGenBky", "GENEL TOPLAM");
    etiket("LblBrc", "BORÇ");
    etiket("LblAlc", "ALACAK");
    // The row captions of the debit and credit boxes stand 800 twips left of them: no wider.
    for (const auto& [ad, metin] : {std::pair{"LblAbYtl", "YTL"}, std::pair{"LblAbUsd", "USD"},
                                    std::pair{"LblAbEur", "EURO"}}) {
        twipYaz(etiket(ad, metin), Kenar::Genislik, 780);
    }
    const auto kutu = [this](const char* ad) {
        auto* k = denetim<QLineEdit>(Tb1, ad, 0, 0, 1300, 315);
        k->setReadOnly(true);
        k->setAlignment(Sag);
        return k;
    };
    // Rows are carried forward, period and overall balance; columns are YTL, USD and EURO, in the
    // order that casting `Doviz` to an index expects. The dispatch note and order tabs reuse the
    // same nine boxes for total, selected and remaining amounts, and `sekmeSec` changes the row
    // captions to match.
    static const std::array<std::array<const char*, 3>, 3> adlar{{
        {"TxtYtlDvr", "TxtDvz1Dvr", "TxtDvz2Dvr"},
        {"TxtYtlDnm", "TxtDvz1Dnm", "TxtDvz2Dnm"},
        {"TxtYtlTplm", "TxtDvz1Tplm", "TxtDvz2Tplm"},
    }};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            bakiyeKutulari[r][c] = kutu(adlar[r][c]);
        }
    }
    borcKutulari = {kutu("TxtYtlBrc"), kutu("TxtUsdBrc"), kutu("TxtEurBrc")};
    alacakKutulari = {kutu("TxtYtlAlc"), kutu("TxtUsdAlc"), kutu("TxtEurAlc")};
}

// Returns false before anything is changed when the period check fails. Dates, currency options
// and placement are set ahead of `sekmeSec`, because selecting the tab already runs the first read
// with them.
bool CARIEKSTRE::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    // Sort order and filters go back to their defaults, so a reload does not carry over what was
    // chosen before.
    sira = EkstreSirasi{};
    filtre = EkstreFiltresi{};
    TEKERLEKBAGLA(this);
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    // 1 January to 31 December of the working year, whatever today is.
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    for (Frames* f : {Frames1, Frames2, Tb1}) {
        f->setStil(oturum().TemaNo.trimmed().toInt());
    }
    seferPaneliniYukle();
    dovizSecenekleriniKur(OpShwDvz1, OpShwDvz2);
    FORMBOYUTLA(QStringLiteral("CARIEKSTRE"), this);
    sekmeSec(Ekstre_);
    if (QMdiArea* alan = cocukPencereAlani()) {
        // Connected after the first fill, so an activation signalled during that fill does not
        // start a second read. The signal reports whichever subwindow becomes active, hence the
        // test for this one.
        connect(alan, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* kutu) {
            if (kutu != nullptr && kutu->widget() == this) {
                etkinlesti();
            }
        });
    }
    return true;
}

// Undoes the `TEKERLEKBAGLA` made in `Load` and repeated at activation.
void CARIEKSTRE::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

bool CARIEKSTRE::eventFilter(QObject* nesne, QEvent* olay) {
    // The service list is filled at the moment its box gets the focus. The event is not consumed
    // and goes on to the box.
    if (nesne == static_cast<QObject*>(CmbIcr) && olay->type() == QEvent::FocusIn) {
        hizmetListesiniDoldur();
    }
    // Enter in the account id box, as the closing document windows send it, does nothing.
    if (nesne == TxtHsp && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

CariHesap CARIEKSTRE::hesap() const {
    return {TxtAhs->text(), TxtGrp->text(), TxtHsp->text(), TxtHspAd->text()};
}

// Trims the text of `TxtDrm` and looks for it among the tab names: ten blanks and "İrsaliye" give
// 1. Any other text gives -1, on which `sekmeyiYenile` and `dovizSecenegi` do nothing.
int CARIEKSTRE::etkinSekme() const {
    const QString ad = TxtDrm->text().trimmed();
    for (int i = 0; i < 7; ++i) {
        if (ad == sekmeAdi(i)) {
            return i;
        }
    }
    return -1;
}

void CARIEKSTRE::etkinlesti() {
    // Log-off closes the windows after the session is gone; an activation then reads nothing.
    if (!DONEMKONTROL()) {
        return;
    }
    TEKERLEKBAGLA(this);
    // The picker hands an account over by filling the statement and then bringing the window
    // forward; the activation that follows in the same turn would read the same rows again.
    if (etkinSekme() == Ekstre_ && tazeEkstre_ == ekstreAnahtari()) {
        return;
    }
    sekmeyiYenile();
}

// What makes a statement the same one: account and date range. Filter and sort order are left out,
// because the commands that change them call `FILTRELE` directly and do not pass through this
// comparison.
QStringList CARIEKSTRE::ekstreAnahtari() const {
    const CariHesap h = hesap();
    return {h.ana, h.grup, h.id, DtBas->date().toString(Qt::ISODate),
            DtBit->date().toString(Qt::ISODate)};
}

void CARIEKSTRE::sekmeyiYenile() {
    switch (etkinSekme()) {
        case Ekstre_:
            FILTRELE();
            break;
        case Irsaliye_:
            IRSFILTRELE();
            break;
        case Siparis_:
            SIPFILTRELE();
            break;
        case Taksitler_:
            TFILTRELE();
            break;
        case Notlar_:
            NFILTRELE();
            break;
        case Sevkiyat_:
            NAKFILTRELE();
            break;
        case YiSevkiyat_:
            NAKYIFILTRELE();
            break;
        default:
            break;
    }
}

void CARIEKSTRE::sekmeSec(int sekme) {
    // Must come first: `sekmeyiYenile` further down finds the tab through this text and would
    // otherwise fill the previous one.
    TxtDrm->setText(QStringLiteral("          ") + sekmeAdi(sekme));
    if (sekme == Ekstre_) {
        LblDvrBky->setText(QStringLiteral("DEVİR BAKİYE"));
        LblDonBky->setText(QStringLiteral("DÖNEM BAKİYE"));
        LblGenBky->setText(QStringLiteral("GENEL TOPLAM"));
    } else if (sekme == Irsaliye_ || sekme == Siparis_) {
        LblDvrBky->setText(QStringLiteral("TOPLAM TUTAR"));
        LblDonBky->setText(QStringLiteral("SEÇİLEN TUTAR"));
        LblGenBky->setText(QStringLiteral("KALAN TUTAR"));
    }
    for (int i = 0; i < 7; ++i) {
        QPalette p = sekmeDugmeleri[static_cast<std::size_t>(i)]->palette();
        p.setColor(QPalette::ButtonText, i == sekme ? Kirmizi : SekmeRengi);
        sekmeDugmeleri[static_cast<std::size_t>(i)]->setPalette(p);
    }
    // BtnFtr, BtnIrs, BtnYzdr per tab; -1 keeps the button as it is.
    static const std::array<std::array<int, 3>, 7> dugmeler{
        {{0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, -1}, {1, 0, -1}}};
    const auto& d = dugmeler[static_cast<std::size_t>(sekme)];
    std::array<StyleButon*, 3> hedef{BtnFtr, BtnIrs, BtnYzdr};
    // The orders tab has {1, 1, 0}: invoicing and dispatching are enabled, printing is disabled.
    // On the two shipment tabs the printing button stays as the previous tab left it.
    for (std::size_t i = 0; i < 3; ++i) {
        if (d[i] >= 0) {
            hedef[i]->setEnabled(d[i] == 1);
        }
    }
    if (sekme == Sevkiyat_ || sekme == YiSevkiyat_) {
        seferPaneliniGeriGonder();
    }
    sekmeyiYenile();
    // Listed by tab and not by grid number: dispatch notes are in `GRID3`, orders in `GRID4` and
    // instalments in `GRID2`.
    const std::array<QTableView*, 7> izgaralar{GRID1, GRID3, GRID4, GRID2, GRID5, GRID6, GRID7};
    for (QTableView* g : izgaralar) {
        g->setVisible(g == izgaralar[static_cast<std::size_t>(sekme)]);
    }
    izgaralar[static_cast<std::size_t>(sekme)]->raise();
}

void CARIEKSTRE::dovizSecenegi(int hangisi, bool goster) {
    // A false answer ends the handling with the columns as they are. Otherwise the column layout
    // is redone from the rows already loaded, without reading the database again.
    if (!dovizSeceneginiYaz(hangisi == 2 ? OpShwDvz2 : OpShwDvz1, hangisi, goster)) {
        return;
    }
    switch (etkinSekme()) {
        case Ekstre_:
            GRD1DZN();
            break;
        case Irsaliye_:
            GRD3DZN();
            break;
        case Siparis_:
            GRD4DZN();
            break;
        default:
            break;
    }
}

// ---- the statement --------------------------------------------------------------------------

void CARIEKSTRE::FILTRELE() {
    // The sort column comes from the grid's current cell, so it has to be taken before the grid is
    // refilled.
    sira = siraSutunuSec(sira, GRID1->currentColumn());
    try {
        ekstre_ = ekstreHazirla(sirket(), hesap(), DtBas->date(), DtBit->date(), filtre, sira);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    ekstreyiDoldur();
    GRD1DZN();
    GRD1HSP();
    // Fresh until the event loop turns: anything the user does comes after that.
    if (tazeEkstre_.isEmpty()) {
        QTimer::singleShot(0, this, [this] { tazeEkstre_.clear(); });
    }
    tazeEkstre_ = ekstreAnahtari();
}

void CARIEKSTRE::ekstreyiDoldur() {
    // The cursor returns to the first row but keeps its column, since the next `FILTRELE` sorts by
    // it. The -1 of a grid without a current cell becomes column 0.
    const int sutun = qMax(GRID1->currentColumn(), 0);
    GRID1->doldur(ekstre_.satirlar);
    GRID1->setCurrentCell(0, sutun);
}

void CARIEKSTRE::GRD1DZN() {
    GRID1->duzenle(ekstreSutunlari({OpShwDvz1->isChecked(), OpShwDvz2->isChecked()}));
}

// Writes the balances as they came with the rows; nothing is added up here. The inner index is the
// currency, the outer one the balance row.
void CARIEKSTRE::GRD1HSP() {
    if (!ekstre_.satirlar.empty()) {
        GRID1->alacaklariBoya();
    }
    const EkstreBakiyeleri& b = ekstre_.bakiye;
    const std::array<const UcTutar*, 3> satirlar{&b.devir, &b.donem, &b.genel};
    for (std::size_t r = 0; r < 3; ++r) {
        for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            const auto c = static_cast<std::size_t>(d);
            bakiyeKutulari[r][c]->setText(tutarMetni((*satirlar[r])[d], d));
            // Debit and credit have one box per currency and no rows, so they are written during
            // the first pass only.
            if (r == 0) {
                borcKutulari[c]->setText(tutarMetni(b.borc[d], d));
                alacakKutulari[c]->setText(tutarMetni(b.alacak[d], d));
            }
        }
    }
    // The fill itself makes the window visible. When the read in `FILTRELE` fails, control does
    // not get this far.
    show();
}

void CARIEKSTRE::sagMenu(const QPoint& yer) {
    CREKSTMENU->popup(yer);
}

// Sets the direction alone; the column follows from the cell the cursor is in when `FILTRELE`
// runs.
void CARIEKSTRE::SIRALA_ART() {
    sira.artan = true;
    FILTRELE();
}

void CARIEKSTRE::SIRALA_AZL() {
    sira.artan = false;
    FILTRELE();
}

void CARIEKSTRE::EVRFILT() {
    const auto cevap =
        ekstreKancalari().girdiSor(QStringLiteral("Filtreleme Kıstası"),
                                   QStringLiteral("Lütfen Filtrelenecek Evrak No.yu Giriniz"));
    // An input box left without an answer stores an empty text, which replaces the number entered
    // earlier. The description filter is kept, so both can be in force together.
    filtre.evrakNo = cevap.value_or(QString());
    FILTRELE();
}

void CARIEKSTRE::ACKFILT() {
    const auto cevap = ekstreKancalari().girdiSor(
        QStringLiteral("Filtreleme Kıstası"),
        QStringLiteral("Lütfen Filtrelenecek Açıklama Bilgisini Giriniz"));
    filtre.aciklama = cevap.value_or(QString());
    FILTRELE();
}

// Drops both filters and also puts the direction back to ascending.
void CARIEKSTRE::FILTKALDIR() {
    sira.artan = true;
    filtre = EkstreFiltresi{};
    FILTRELE();
}

void CARIEKSTRE::satirBelgesiniAc() {
    const int r = GRID1->currentRow();
    // The grid row is used as an index into `ekstre_.satirlar`, so the range is tested first: -1
    // for no current row, or a row past the end of the list, gives the message instead.
    if (r < 0 || r >= static_cast<int>(ekstre_.satirlar.size())) {
        mesajGoster(EvrakNoYokMesaji);
        return;
    }
    BelgeHedefi h;
    try {
        h = belgeHedefi(sirket(), ekstre_.satirlar[static_cast<std::size_t>(r)]);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    belgeHedefiniAc(h, hesap());
}

// A new card or note is written in its window: opened only for a user who may write there.
Acilis CARIEKSTRE::yazmakIcinAc(const QString& ad) {
    // A missing right counts as none. Read-only users get the message about new cards, anyone else
    // below full rights the general one. Both get an empty `Acilis`, which callers test as false
    // before using its window.
    const int cevap = YETKIKONTROL(ad).value_or(YetkiYok);
    if (cevap == YetkiOkuma) {
        mesajGoster(YeniKartYetkisiYok);
        return {};
    }
    if (cevap != YetkiTam) {
        mesajGoster(YetkiYokMesaji);
        return {};
    }
    return FORMAC(ad, ad, AcmaCesidi::UcDugme);
}

void CARIEKSTRE::cariKartAc() {
    const Acilis acilis = yazmakIcinAc(QStringLiteral("CARIKART"));
    if (acilis) {
        // The account id has to be in the box before the key is sent to it, so the order of the
        // two calls matters.
        denetimMetniYaz(acilis.pencere, "MID2TEXT", TxtHsp->text());
        anahtarGonder(acilis.pencere, "MID2TEXT");
    }
}

// ---- open dispatch notes and orders ---------------------------------------------------------

void CARIEKSTRE::IRSFILTRELE() {
    acikDoldur(AcikTur::Irsaliye);
}

void CARIEKSTRE::SIPFILTRELE() {
    acikDoldur(AcikTur::Siparis);
}

void CARIEKSTRE::GRD3DZN() {
    acikDuzen(AcikTur::Irsaliye);
}

void CARIEKSTRE::GRD4DZN() {
    acikDuzen(AcikTur::Siparis);
}

void CARIEKSTRE::GRD3HSP() {
    acikHesapla(AcikTur::Irsaliye);
}

void CARIEKSTRE::GRD4HSP() {
    acikHesapla(AcikTur::Siparis);
}

// Fills the dispatch note or the order tab; the two differ in their list and grid and share the
// rest. The list is replaced only when the read succeeds, so after an error it still matches the
// rows on screen.
void CARIEKSTRE::acikDoldur(AcikTur tur) {
    std::vector<AcikSatir>& liste = tur == AcikTur::Irsaliye ? irsaliyeler_ : siparisler_;
    Izgara* g = tur == AcikTur::Irsaliye ? GRID3 : GRID4;
    try {
        liste = acikSatirlar(sirket(), tur, hesap(), DtBas->date(), DtBit->date());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const Oturum& o = oturum();
    g->temizle(static_cast<int>(liste.size()), 20);
    for (int r = 0; r < static_cast<int>(liste.size()); ++r) {
        const AcikSatir& a = liste[static_cast<std::size_t>(r)];
        // One text per column in the order of `acikSutunlar`. The date appears twice: as ISO text
        // in column 1, which has width 0, and in its readable form in column 2.
        const QStringList h{QString::number(a.kayitNo),
                            a.tarih.toString(Qt::ISODate),
                            tarihYazisi(a.tarih),
                            a.evrakNo,
                            a.evrakTuru,
                            a.aciklama,
                            a.lot,
                            a.stokKodu,
                            a.stokAdi,
                            a.isaret(),
                            gorunenMiktarMetni(a.miktar, o.MiktarFormat),
                            a.birim,
                            sayiMetni(a.fiyat, o.FiyatFormat),
                            QString::number(a.kdv),
                            tutarMetni(a.iskonto, Doviz::Ytl),
                            tutarMetni(a.ytl, Doviz::Ytl),
                            tutarMetni(a.usd, Doviz::Usd),
                            tutarMetni(a.euro, Doviz::Euro),
                            a.dvz};
        for (int c = 0; c < h.size(); ++c) {
            g->yaz(r, c, h[c]);
        }
    }
    // The layout clears the ticks, so the totals are worked out after it, when nothing is
    // selected.
    acikDuzen(tur);
    acikHesapla(tur);
}

void CARIEKSTRE::acikDuzen(AcikTur tur) {
    Izgara* g = tur == AcikTur::Irsaliye ? GRID3 : GRID4;
    std::vector<AcikSatir>& liste = tur == AcikTur::Irsaliye ? irsaliyeler_ : siparisler_;
    g->duzenle(acikSutunlar(tur, {OpShwDvz1->isChecked(), OpShwDvz2->isChecked()}));
    // The tick column stands first, where a screen of any width shows it without scrolling.
    QHeaderView* baslik = g->horizontalHeader();
    // Moves the column on screen only; its logical number stays 19, so `TikSutunu` still fits
    // writes and clicks. The present place is looked up because a repeated layout finds the column
    // already first, and then the move changes nothing.
    baslik->moveSection(baslik->visualIndex(TikSutunu), 0);
    // Every tick is cleared.
    for (AcikSatir& a : liste) {
        // The flag in the list and the mark in the grid are cleared together: totals and
        // conversions work from the list, the user sees the grid. A layout therefore also drops
        // the selection.
        a.secili = false;
    }
    for (int r = 0; r < g->rowCount(); ++r) {
        g->isaretYaz(r, TikSutunu, false);
    }
}

void CARIEKSTRE::acikHesapla(AcikTur tur) {
    Izgara* g = tur == AcikTur::Irsaliye ? GRID3 : GRID4;
    const std::vector<AcikSatir>& liste = tur == AcikTur::Irsaliye ? irsaliyeler_ : siparisler_;
    // Cells painted red on rows that are not purchases: the three amounts in 15 to 17, with the BA
    // column (9) for dispatch notes or the quantity column (10) for orders.
    const std::vector<int> kirmizi = tur == AcikTur::Irsaliye ? std::vector<int>{9, 15, 16, 17}
                                                              : std::vector<int>{10, 15, 16, 17};
    for (int r = 0; r < static_cast<int>(liste.size()); ++r) {
        if (!liste[static_cast<std::size_t>(r)].alis) {
            for (int c : kirmizi) {
                g->renk(r, c, Kirmizi);
            }
        }
    }
    UcTutar toplam;
    try {
        // The total is asked for by account, without the date range the list was read with, so it
        // need not equal the sum of the rows shown. If it fails, the boxes keep their old amounts.
        toplam = acikToplam(sirket(), tur, hesap());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const UcTutar secilen = secilenToplam(liste);
    for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        const auto c = static_cast<std::size_t>(d);
        UcTutar kalan = toplam;
        // Remaining is total less selected in the same currency: 1000 open and 250 ticked leave
        // 750. Each pass starts from a fresh copy and changes just its own currency.
        kalan.ekle(d, -secilen[d]);
        bakiyeKutulari[0][c]->setText(tutarMetni(toplam[d], d));
        bakiyeKutulari[1][c]->setText(tutarMetni(secilen[d], d));
        bakiyeKutulari[2][c]->setText(tutarMetni(kalan[d], d));
    }
}

void CARIEKSTRE::acikBasildi(AcikTur tur, int satir, int sutun) {
    std::vector<AcikSatir>& liste = tur == AcikTur::Irsaliye ? irsaliyeler_ : siparisler_;
    if (sutun != TikSutunu || satir < 0 || satir >= static_cast<int>(liste.size())) {
        return;
    }
    // Works on the whole list and not on the clicked row alone, so the ticks of all rows are
    // written again afterwards. A returned message is shown and the grid and totals stay as they
    // were.
    const QString mesaj = evrakSecimi(liste, static_cast<std::size_t>(satir));
    if (!mesaj.isEmpty()) {
        mesajGoster(mesaj);
        return;
    }
    Izgara* g = tur == AcikTur::Irsaliye ? GRID3 : GRID4;
    for (int r = 0; r < static_cast<int>(liste.size()); ++r) {
        g->isaretYaz(r, TikSutunu, liste[static_cast<std::size_t>(r)].secili);
    }
    acikHesapla(tur);
}

void CARIEKSTRE::acikBelgeAc(AcikTur tur, int satir, int sutun) {
    const bool irsaliye = tur == AcikTur::Irsaliye;
    const std::vector<AcikSatir>& liste = irsaliye ? irsaliyeler_ : siparisler_;
    const bool bos = satir < 0 || satir >= static_cast<int>(liste.size());
    // Orders ignore a double click outside the rows or in column 13, the KDV column. For dispatch
    // notes a click outside the rows goes on and opens the window with the account but an empty
    // number.
    if (!irsaliye && (sutun == 13 || bos)) {
        return;
    }
    const QString ad = irsaliye ? QStringLiteral("IRSALIYE") : QStringLiteral("SIPARIS");
    const Acilis acilis = FORMAC(ad, ad, AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    const QString no = bos ? QString() : liste[static_cast<std::size_t>(satir)].evrakNo;
    // A number to load: its box is focused before the account is written, as for a statement
    // row's document.
    if (bos) {
        hesabiYaz(acilis.pencere, hesap());
    } else {
        hesabiNumarayaYaz(acilis.pencere, "TxtFtrNo", hesap());
    }
    denetimMetniYaz(acilis.pencere, "TxtFtr", no);
    denetimMetniYaz(acilis.pencere, "TxtFtrNo", no);
    kilitle(acilis.pencere, "Cmbİslm");
    // Sent last, when account and number are both in their boxes.
    anahtarGonder(acilis.pencere, "TxtFtrNo");
}

// Turns the ticked rows into an invoice, or into a dispatch note when `irsaliyeye` is true. Orders
// can become either, dispatch notes only an invoice. On the shipment tabs the invoice button
// brings the shipment panel forward instead, and every other combination does nothing.
void CARIEKSTRE::donusturmeyeGonder(bool irsaliyeye) {
    const int sekme = etkinSekme();
    if (!irsaliyeye && (sekme == Sevkiyat_ || sekme == YiSevkiyat_)) {
        seferPaneliniOneGetir();
        return;
    }
    const bool uygun = sekme == Siparis_ || (!irsaliyeye && sekme == Irsaliye_);
    if (!uygun) {
        return;
    }
    // Only the dispatch note and order tabs get past the test above, so this two-way choice covers
    // all cases.
    const AcikTur tur = sekme == Irsaliye_ ? AcikTur::Irsaliye : AcikTur::Siparis;
    std::optional<DonusumPaketi> paket;
    try {
        paket = donusumPaketi(sirket(), tur, irsaliyeye, hesap(),
                              tur == AcikTur::Irsaliye ? irsaliyeler_ : siparisler_);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // No packet and a packet without rows are both answered with the message that nothing is
    // selected, and the conversion window is not loaded.
    if (!paket || paket->satirlar.empty()) {
        mesajGoster(tur == AcikTur::Irsaliye ? SecilenIrsaliyeYok : SecilenSiparisYok);
        return;
    }
    QWidget* w = pencereYukle(QStringLiteral("FATURALASTIR"));
    if (w == nullptr) {
        return;
    }
    denetimMetniYaz(
        w, "LblFtrTrh",
        irsaliyeye ? QStringLiteral("İrsaliye Tarihi") : QStringLiteral("Fatura Tarihi"));
    denetimMetniYaz(w, "LblFtrNo",
                    irsaliyeye ? QStringLiteral("İrsaliye No.") : QStringLiteral("Fatura No."));
    dugmeMetni(w, "BtnKyt",
               irsaliyeye ? QStringLiteral("İrsaliye Kaydet") : QStringLiteral("Faturayı Kaydet"));
    denetimMetniYaz(w, "CmbPrBrm", paket->paraBirimi);
    denetimMetniYaz(w, "TxtEvrTur", paket->hedefTur);
    denetimMetniYaz(w, "TxtEskEvrTur", paket->kaynakTur);
    // In the conversion window `TxtHsp` takes the account title, although the box of the same name
    // here holds the id. The id goes into `TxtMID`.
    denetimMetniYaz(w, "TxtHsp", TxtHspAd->text());
    // The conversion finds the account by its key, and a fill starts without a commission.
    denetimMetniYaz(w, "TxtGrp", hesap().grup);
    denetimMetniYaz(w, "TxtMID", hesap().id);
    denetimMetniYaz(w, "TxtPlKyt", QString());
    // Without a proposed number the box is left alone, so whatever it holds stays.
    if (paket->numaraOner) {
        denetimMetniYaz(w, "TxtFtr", paket->evrakNo);
    }
    // This is the conversion window's `GRID1`, looked up by name below `w`, and not the statement
    // grid of this window. Without such a grid the rows are skipped.
    if (auto* g = w->findChild<QTableWidget*>(QStringLiteral("GRID1"))) {
        const Oturum& o = oturum();
        g->clearContents();
        g->setColumnCount(12);
        g->setRowCount(static_cast<int>(paket->satirlar.size()));
        static const std::array<const char*, 12> basliklar{
            "Evrak Kodu", "Evrak No",     "Tarih", "Stok Kodu", "Stok Adı", "Miktar",
            "Miktar",     "Birim Fiyatı", "Kdv %", "Tutar",     "KayıtNo",  ""};
        for (int c = 0; c < 12; ++c) {
            g->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(basliklar[c])));
        }
        for (int r = 0; r < static_cast<int>(paket->satirlar.size()); ++r) {
            const DevirSatiri& d = paket->satirlar[static_cast<std::size_t>(r)];
            const QStringList h{QString::number(d.evrakKodu),
                                d.evrakNo,
                                tarihYazisi(d.tarih),
                                d.stokKodu,
                                d.stokAdi,
                                birimliMiktarMetni(d.giren, d.ikinciBirim, o.MiktarFormat),
                                birimliMiktarMetni(d.cikan, d.ikinciBirim, o.MiktarFormat),
                                sayiMetni(d.fiyat, o.FiyatFormat),
                                QString::number(d.kdv),
                                tutarMetni(d.tutar, Doviz::Ytl),
                                QString::number(d.kayitNo),
                                QStringLiteral(".")};
            for (int c = 0; c < 12; ++c) {
                g->setItem(r, c, new QTableWidgetItem(h[c]));
            }
        }
        g->setColumnHidden(0, true);
        // Columns 5 and 6 carry the same heading, one for the incoming and one for the outgoing
        // quantity. A sale hides the incoming one, a purchase the outgoing one, so a single
        // quantity column is seen.
        g->setColumnHidden(paket->satis ? 5 : 6, true);
        g->setColumnHidden(10, true);
    }
    // Runs after the rows are in place, so the window calculates from the complete grid. The
    // method is looked up by name first, so a window without it is simply left out.
    if (w->metaObject()->indexOfMethod("HESAPLA()") >= 0) {
        QMetaObject::invokeMethod(w, "HESAPLA");
    }
    pencereyiOneGetir(w);
}

// ---- instalments and notes ------------------------------------------------------------------

void CARIEKSTRE::TFILTRELE() {
    try {
        taksitler_ = taksitler(sirket(), hesap());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    GRID2->temizle(static_cast<int>(taksitler_.size()), 10);
    for (int r = 0; r < static_cast<int>(taksitler_.size()); ++r) {
        const TaksitSatiri& t = taksitler_[static_cast<std::size_t>(r)];
        // An unreadable currency falls back to YTL for formatting the amounts; the currency column
        // still shows the text as stored.
        const Doviz d = dovizOku(t.paraBirimi).value_or(Doviz::Ytl);
        // An instalment without a recorded payment gets an empty cell and not a zero, so the two
        // can be told apart.
        const QStringList h{QString::number(t.kayitNo),
                            t.evrakNo,
                            QString::number(t.taksitNo),
                            tarihYazisi(t.vade),
                            t.aciklama,
                            tutarMetni(t.tutar, d),
                            t.odenen ? tutarMetni(*t.odenen, d) : QString(),
                            t.paraBirimi,
                            kurMetni(t.kur)};
        for (int c = 0; c < h.size(); ++c) {
            GRID2->yaz(r, c, h[c]);
        }
    }
    GRD2DZN();
    for (int r = 0; r < static_cast<int>(taksitler_.size()); ++r) {
        // Column 9 is the untitled last one. Its ticks are written after the layout, in the same
        // order as in `acikDuzen`.
        GRID2->isaretYaz(r, 9, taksitler_[static_cast<std::size_t>(r)].odendi());
    }
}

void CARIEKSTRE::GRD2DZN() {
    GRID2->duzenle({{"Kayıt No.", 0, Orta, Orta},
                    {"Fatura No.", 1200, Orta, Orta},
                    {"Taksit Sayısı", 1200, Orta, Orta},
                    {"Vade Tarihi", 1200, Orta, Orta},
                    {"Açıklama", 2000, Sol, Sol},
                    {"Tutar", 1200, Sag, Orta},
                    {"Ödenen", 1200, Sag, Orta},
                    {"Para Birimi", 1200, Orta, Orta},
                    {"Döviz Kuru", 1200, Sag, Orta},
                    {"", 260, Orta, Orta}});
}

// A paid instalment opens its cash posting by record number. An unpaid one is offered for
// collection: after the user agrees, its data is read from the database and the collection window
// is filled.
void CARIEKSTRE::taksitAc() {
    const int r = GRID2->currentRow();
    if (r < 0 || r >= static_cast<int>(taksitler_.size())) {
        return;
    }
    const TaksitSatiri& t = taksitler_[static_cast<std::size_t>(r)];
    if (t.odendi()) {
        const Acilis acilis =
            FORMAC(QStringLiteral("KASAISLEM"), QStringLiteral("KASAISLEM"), AcmaCesidi::UcDugme);
        if (acilis) {
            denetimMetniYaz(acilis.pencere, "KytNo", QString::number(t.kayitNo));
            anahtarGonder(acilis.pencere, "KytNo");
        }
        return;
    }
    if (!ekstreKancalari().soruSor(TahsilatSorusu)) {
        return;
    }
    std::optional<TahsilatBilgisi> b;
    try {
        // Read at this point and not taken from the grid row, so the collection starts from what
        // the database holds after the question. It goes by the instalment's `id`, while the paid
        // case above uses the record number.
        b = tahsilatBilgisi(sirket(), hesap(), t.id);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (!b) {
        mesajGoster(QStringLiteral("Kayıt Bulunamadı"));
        return;
    }
    // Collections go by the instalments' own right: the module list has no other key for them.
    const Acilis acilis =
        FORMAC(QStringLiteral("TAKSITTAHSILAT"), QStringLiteral("TAKSIT"), AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    QWidget* w = acilis.pencere;
    // A window left open from an earlier collection must add a new posting, not rewrite it,
    // for this instalment's own accounts.
    QMetaObject::invokeMethod(w, "tahsilataHazirla");
    // An empty record number marks the posting as new, and the collection date below is today,
    // separate from the instalment's due date.
    denetimMetniYaz(w, "KytNo", QString());
    denetimMetniYaz(w, "TaksitID", QString::number(b->taksitId));
    denetimMetniYaz(w, "TaksitSurum", b->surum);
    hesabiYaz(w, hesap());
    denetimMetniYaz(w, "TxtAck", b->aciklama);
    tarihYaz(w, "DtVade", b->vade);
    denetimMetniYaz(w, "TxtEvrNo", QString());
    tarihYaz(w, "DtTrh", QDate::currentDate());
    denetimMetniYaz(w, "CmbPrBrm", b->paraBirimi);
    denetimMetniYaz(w, "CmbIslm", b->islemAdi);
    // Both sides by their keys: another customer may share the title, and a list filled for an
    // earlier collection must not stand for this one.
    const CariHesap cari = hesap();
    // True names the credit side, which is this customer; false in the next call names the debit
    // side from the data just read. Qt finds the method by name and argument types, so a changed
    // parameter type there makes the call fail at run time and not at compile time.
    QMetaObject::invokeMethod(w, "hesapAnahtariYaz", Q_ARG(bool, true),
                              Q_ARG(int, cari.ana.trimmed().toInt()),
                              Q_ARG(QString, cari.grup.trimmed()),
                              Q_ARG(QString, cari.id.trimmed()), Q_ARG(QString, b->alacakHesap));
    QMetaObject::invokeMethod(w, "hesapAnahtariYaz", Q_ARG(bool, false), Q_ARG(int, b->borcAna),
                              Q_ARG(QString, b->borcGrup), Q_ARG(QString, b->borcKod),
                              Q_ARG(QString, b->borcHesap));
    denetimMetniYaz(w, "TxtYtl", tutarMetni(b->ytl, Doviz::Ytl));
    denetimMetniYaz(w, "TxtUsd", tutarMetni(b->usd, Doviz::Usd));
    denetimMetniYaz(w, "TxtEuro", tutarMetni(b->euro, Doviz::Euro));
    // The rate keeps its four decimals, so the YTL amount worked out from it is exact.
    denetimMetniYaz(w, "TxtKur", kurMetni(b->kur));
    const auto d = dovizOku(b->paraBirimi);
    // The cursor goes to the amount box of a foreign currency, and to the debit account for YTL.
    // An unreadable currency is an empty optional, equals neither value and also ends at the debit
    // account.
    denetimOdakla(w, d == Doviz::Usd ? "TxtUsd" : d == Doviz::Euro ? "TxtEuro" : "CmbBrcHsp");
}

void CARIEKSTRE::NFILTRELE() {
    try {
        notlar_ = notlar(sirket(), hesap());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    GRID5->temizle(static_cast<int>(notlar_.size()), 3);
    for (int r = 0; r < static_cast<int>(notlar_.size()); ++r) {
        const NotSatiri& n = notlar_[static_cast<std::size_t>(r)];
        GRID5->yaz(r, 0, QString::number(n.kayitNo));
        GRID5->yaz(r, 1, tarihYazisi(n.tarih));
        GRID5->yaz(r, 2, n.metin);
    }
    // The layout follows the rows and gives the note text whatever width the grid has to spare.
    GRD5DZN();
}

void CARIEKSTRE::GRD5DZN() {
    // The note column takes the grid's width less 3000 twips, of which the date column uses 1500:
    // a grid of 14000 leaves 11000. The lower bound keeps a grid narrower than 3000 from giving a
    // negative width.
    const float genislik = std::max(0.0F, std::round(twipOku(GRID5, Kenar::Genislik) - 3000));
    GRID5->duzenle(
        {{"KytNo", 0, Orta, Orta}, {"Tarih", 1500, Orta, Orta}, {"Not", genislik, Sol, Orta}});
}

void CARIEKSTRE::notAc() {
    const int r = GRID5->currentRow();
    if (r < 0 || r >= static_cast<int>(notlar_.size())) {
        return;
    }
    // An existing note is opened through `FORMAC` directly, without the demand for full rights
    // that `yazmakIcinAc` makes for a new one.
    const Acilis acilis =
        FORMAC(QStringLiteral("NOTLAR"), QStringLiteral("NOTLAR"), AcmaCesidi::UcDugme);
    if (acilis) {
        denetimMetniYaz(acilis.pencere, "KytNo",
                        QString::number(notlar_[static_cast<std::size_t>(r)].kayitNo));
        anahtarGonder(acilis.pencere, "KytNo");
    }
}

void CARIEKSTRE::yeniNot() {
    const Acilis acilis = yazmakIcinAc(QStringLiteral("NOTLAR"));
    if (acilis) {
        denetimMetniYaz(acilis.pencere, "CmbHspAd", TxtHspAd->text());
        // The key with the title: titles may repeat.
        QMetaObject::invokeMethod(
            acilis.pencere, "hesapAnahtariYaz", Q_ARG(int, TxtAhs->text().trimmed().toInt()),
            Q_ARG(QString, TxtGrp->text().trimmed()), Q_ARG(QString, TxtHsp->text().trimmed()));
        // Sent after the title and the account key have been written, so the account is already
        // known to the window when the command reaches it.
        anahtarGonder(acilis.pencere, "YENI");
    }
}

}  // namespace onm
