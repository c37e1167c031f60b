/*
 * Lists stock cards with three prices, lets the user propose new ones and saves or prints the
 * result. satirlar_ holds the data and the grid is painted from it, row r showing satirlar_[r]; a
 * new price goes into satirlar_ first and then through satirYaz. FILTRELE replaces the list, the
 * apply buttons change the proposed prices in memory, and KAYDET_Click passes the list to
 * fiyatlariKaydet. The printing and percentage panels share the window with Frames1 and are shown
 * or put away by changing the stacking order.
 */
#include "stocktools/TOPLUFIYATLANDIRMA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/Ondalik.h"
#include "instalments/TaksitBaski.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "stocktools/AracParcalari.h"

namespace onm {
namespace {

// Five fixed columns, three pairs of present price and unit and three pairs of new ones: 5 + 6 + 6
// = 17. satirYaz builds its cells in the same order.
constexpr int SutunSayisi = 17;
constexpr auto Orta = Qt::AlignCenter;
constexpr auto Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto Sag = Qt::AlignRight | Qt::AlignVCenter;

const AracSutunu Sutunlar[SutunSayisi] = {
    {"", 280, Orta},           {"StKd", 0, Orta},         {"St.Kod", 1000, Orta},
    {"Stok Adı", 2000, Sol},   {"Stok Grubu", 1500, Sol}, {"Fiyat 1", 1200, Sag},
    {"Birim", 1000, Orta},     {"Fiyat 2", 1200, Sag},    {"Birim", 1000, Orta},
    {"Fiyat 3", 1200, Sag},    {"Birim", 1000, Orta},     {"Yeni Fyt.1", 1200, Sag},
    {"Birim", 1000, Orta},     {"Yeni Fyt.2", 1200, Sag}, {"Birim", 1000, Orta},
    {"Yeni Fyt.3", 1200, Sag}, {"Birim", 1000, Orta}};

const QStringList Dovizler{QStringLiteral("YTL"), QStringLiteral("USD"), QStringLiteral("EURO")};
// The order carries meaning: kurallar turns a position into a price number, so "Fiyat 2" at index
// 1 becomes 2.
const QStringList FiyatSecenekleri{QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2"),
                                   QStringLiteral("Fiyat 3")};

// The key of the box's item when its text is an item's, else the text's first two characters.
QString kodu(const QComboBox* kutu) {
    const int sira = kutu->findText(kutu->currentText(), Qt::MatchExactly);
    if (sira >= 0) {
        return kutu->itemData(sira).toString();
    }
    // A typed text that is no item is cut to a short code: "12 abc" gives "12", and "5 abc" gives
    // "5 ", which the second trim makes "5". An empty box gives an empty code.
    return kutu->currentText().trimmed().left(2).trimmed();
}

QComboBox* liste(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    return denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
}

}  // namespace

TOPLUFIYATLANDIRMA::TOPLUFIYATLANDIRMA()
    : AracPenceresi(QStringLiteral("TOPLUFIYATLANDIRMA"),
                    QStringLiteral("Toplu Fiyat Değişikliği")) {
    // Both side panels lie behind the main frame until their buttons bring them forward.
    ciktiPaneliKur(
        this, {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon1, StyleButon2, StyleButon3},
        {QStringLiteral("Yazdırma Seçenekleri"), 3000, 2400, PanelBoyu::Genis, "StyleButon1",
         "StyleButon2", "StyleButon3", TopluFiyatYaziciAnahtari, YaziciKutusu::Yazilan},
        Frames1);
    Frames3 = cerceve(this, "Frames3", QStringLiteral("Özel Oran Uygula"), 3000, 2400, 5400, 2400);
    Frames3->setAutoFillBackground(true);
    Frames3->setProperty(UstUsteTasarim, true);
    for (int k = 0; k < 3; ++k) {
        const float tepe = 420 + 420 * static_cast<float>(k);
        // One line reads target = base X percent. Boxes 0 to 2 are the targets and 3 to 5 the
        // bases, so line k = 1 pairs CmbFytSec2 with CmbFytSec5 and TxtOrn2; kurallar relies on
        // the same offset of 3.
        const QByteArray hedef = "CmbFytSec" + QByteArray::number(k + 1);
        const QByteArray taban = "CmbFytSec" + QByteArray::number(k + 4);
        const QByteArray oran = "TxtOrn" + QByteArray::number(k + 1);
        CmbFytSec[k] = liste(Frames3, hedef.constData(), 240, tepe, 1400);
        etiket(Frames3, QStringLiteral("="), 1740, tepe + 30, 200);
        CmbFytSec[k + 3] = liste(Frames3, taban.constData(), 2040, tepe, 1400);
        etiket(Frames3, QStringLiteral("X  %"), 3540, tepe + 30, 500);
        TxtOrn[k] = kutu(Frames3, oran.constData(), 4140, tepe, 900);
        TxtOrn[k]->setAlignment(Sag);
    }
    for (QComboBox* k : CmbFytSec) {
        // The blank first entry lets a line stay unused; kurallar turns it into 0.
        k->addItem(QString());
        k->addItems(FiyatSecenekleri);
    }
    StyleButon7 = dugme(Frames3, "StyleButon7", QStringLiteral("Tümüne Uygula"), 240, 1800, 1500);
    StyleButon8 = dugme(Frames3, "StyleButon8", QStringLiteral("Seçime Uygula"), 1860, 1800, 1500);
    StyleButon9 = dugme(Frames3, "StyleButon9", QStringLiteral("Çıkış"), 3480, 1800);

    // The panels overlap, and a plain child widget does not fill its background by itself; without
    // the fill the panels behind could show through. The raise puts Frames1 in front at the start.
    Frames1->setAutoFillBackground(true);
    Frames1->raise();
    etiket(Frames1, QStringLiteral("Stok Adı"), 240, 420, 900);
    CmbStAd = tamamlayanListe(Frames1, "CmbStAd", 1200, 390, 4000);
    etiket(Frames1, QStringLiteral("Barkod"), 5400, 420, 850);
    TxtBKod = kutu(Frames1, "TxtBKod", 6300, 390, 2200, 50);
    etiket(Frames1, QStringLiteral("Grubu"), 240, 800, 900);
    CmbGrb = tamamlayanListe(Frames1, "CmbGrb", 1200, 770, 4000);
    etiket(Frames1, QStringLiteral("Deposu"), 5400, 800, 850);
    CmbDp = tamamlayanListe(Frames1, "CmbDp", 6300, 770, 2200);
    BtnAra = dugme(Frames1, "BtnAra", QString(), 8700, 740, 495, 375);
    BtnAra->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnAra->setToolTip(QStringLiteral("Ara"));
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 9600, 360);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 10920, 360);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 12240, 360);
    StyleButon6 = dugme(Frames1, "StyleButon6", QStringLiteral("Oran Uygula"), 9600, 770, 1500);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 12000, 60, 375, 255);

    etiket(Frames1, QStringLiteral("Stok Kod."), 240, 1260, 1200);
    TxtStkKd = kutu(Frames1, "TxtStkKd", 240, 1500, 1200);
    etiket(Frames1, QStringLiteral("Stok Adı"), 1560, 1260, 1200);
    TxtStkAd = kutu(Frames1, "TxtStkAd", 1560, 1500, 2800);
    for (int k = 0; k < 3; ++k) {
        const float sol = 4480 + 2240 * static_cast<float>(k);
        etiket(Frames1, QStringLiteral("Yeni Fyt.%1").arg(k + 1), sol, 1260, 1200);
        const QByteArray kutuAdi = "TxtFyt" + QByteArray::number(k + 1);
        const QByteArray listeAdi = "CmbPr" + QByteArray::number(k + 1);
        TxtFyt[k] = kutu(Frames1, kutuAdi.constData(), sol, 1500, 1200);
        TxtFyt[k]->setAlignment(Sag);
        CmbPr[k] = liste(Frames1, listeAdi.constData(), sol + 1220, 1500, 900);
        CmbPr[k]->setEditable(true);
        CmbPr[k]->addItems(Dovizler);
        metniGoster(CmbPr[k], Dovizler[0]);
    }
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Uygula"), 11200, 1470, 1100);
    StyleButon4->setEnabled(false);
    StyleButon5 = dugme(Frames1, "StyleButon5", QStringLiteral("Tümüne Uygula"), 12360, 1470, 1500);
    // Hidden store for the chosen row, counted from 1. GRID1_Click writes it and Uygula_Click
    // reads it; empty means that no row is chosen.
    TxtRow = kutu(Frames1, "TxtRow", 11200, 1920, 600);
    TxtRow->hide();
    Check2 = denetim<QCheckBox>(Frames1, "Check2", 240, 1920, 1800, 255);
    Check2->setText(QStringLiteral("Tümünü Seç"));
    // Set before toggled is connected, so it starts no pass over the rows; GRD1DZYN marks them
    // anyway.
    Check2->setChecked(true);

    GRID1 = listeIzgarasi(Frames1, "GRID1", 240, 2220, 13400, 4465);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectItems);
    MESGUL = cerceve(Frames1, "MESGUL", QString(), 240, 6835, 5000, 330);
    Bar = new VistaProgresbar(MESGUL);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 30, 30, 4940, 270);
    LblKyt = etiket(Frames1, QString(), 240, 7185, 5000);
    LblKyt->setObjectName(QStringLiteral("LblKyt"));

    for (QLineEdit* k : {TxtBKod, TxtStkKd, TxtStkAd}) {
        odaktaSec(k);
    }
    for (QComboBox* k : {CmbStAd, CmbGrb, CmbDp}) {
        otoTamamla(k, true, true);
    }
    for (QObject* o :
         std::initializer_list<QObject*>{CmbStAd, CmbGrb, TxtBKod, CmbDp, TxtStkKd, TxtStkAd}) {
        o->installEventFilter(this);
    }
    for (int k = 0; k < 3; ++k) {
        TxtFyt[k]->installEventFilter(this);
        CmbPr[k]->installEventFilter(this);
        TxtOrn[k]->installEventFilter(this);
    }

    // The text is set on press because FILTRELE runs inside the click handler and ends by writing
    // its own text; set there, this one might not be painted before the work starts.
    connect(BtnAra, &StyleButon::pressed, this,
            [this] { LblKyt->setText(QStringLiteral("Veri Yükleniyor...")); });
    connect(BtnAra, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::FILTRELE);
    connect(GRID1, &QTableWidget::cellClicked, this, &TOPLUFIYATLANDIRMA::GRID1_Click);
    connect(Check2, &QCheckBox::toggled, this, [this](bool secili) {
        for (int r = 0; r < satirlar_.size(); ++r) {
            satirlar_[r].isaretli = secili;
            isaretYaz(r);
        }
    });
    connect(StyleButon4, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::Uygula_Click);
    connect(StyleButon5, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::TumuneUygula_Click);
    // Opening and closing this panel is a matter of stacking: raise brings it above Frames1, and
    // stackUnder in StyleButon9's handler puts it back behind.
    connect(StyleButon6, &StyleButon::clicked, this, [this] { Frames3->raise(); });
    connect(StyleButon7, &StyleButon::pressed, this, [this] {
        Bar->setDeger(0);
        LblKyt->setText(QStringLiteral("İşlem Uygulanıyor..."));
    });
    connect(StyleButon7, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::KurallariUygula_Click);
    connect(StyleButon8, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::SecimeUygula_Click);
    connect(StyleButon9, &StyleButon::clicked, this, [this] { Frames3->stackUnder(Frames1); });
    connect(KAYDET, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::KAYDET_Click);
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon1, &StyleButon::clicked, this, &TOPLUFIYATLANDIRMA::Gonder_Click);
    kapatir(CIK);
    kapatir(xxx);
    GRID1->setRowCount(1);
    GRD1DZYN();
}

bool TOPLUFIYATLANDIRMA::yukle() {
    temaUygula(Frames1, Frames2);
    Frames3->setStil(oturum().TemaNo.trimmed().toInt());
    // The lists and masks are loaded here but no stock cards; the grid keeps its blank row until
    // the user searches.
    listeleriDoldur();
    GRD1DZYN();
    return true;
}

void TOPLUFIYATLANDIRMA::yetkiUygula(int cevap) {
    KAYDET->setEnabled(cevap == YetkiTam);
}

void TOPLUFIYATLANDIRMA::listeleriDoldur() {
    try {
        const QSqlDatabase db = sirket();
        // Loaded before the first search too, because leaving a price box or applying prices needs
        // the masks.
        maskeler_ = fiyatMaskeleri(db);
        listeyiDoldur(CmbStAd, ilkSutun(db, QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE "
                                                           "Sil = 0 AND A_Hs <> 0 ORDER BY SID1")));
        const QSignalBlocker s1(CmbDp);
        CmbDp->clear();
        Sorgu d(db, QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo WHERE Tur = 0 AND Sil = "
                                   "0 AND Depo_Adi IS NOT NULL ORDER BY ID"));
        d.calistir();
        while (d.sonraki()) {
            const QString kod = d.deger(0).toString().trimmed();
            CmbDp->addItem(kod + QStringLiteral("  ") + d.deger(1).toString(), kod);
        }
        // Filling an empty combo box selects its first item; -1 clears that, so no depot narrows
        // the first search.
        CmbDp->setCurrentIndex(-1);
        const QSignalBlocker s2(CmbGrb);
        CmbGrb->clear();
        Sorgu g(db, QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Ana_Hs = 153 ORDER BY "
                                   "Grup"));
        g.calistir();
        while (g.sonraki()) {
            const QString kod = g.deger(0).toString().trimmed();
            CmbGrb->addItem(kod + QStringLiteral(" - ") + g.deger(1).toString(), kod);
        }
        CmbGrb->setCurrentIndex(-1);
        yazicilariDoldur(CmbYzc, TopluFiyatYaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void TOPLUFIYATLANDIRMA::FILTRELE() {
    Bar->setDeger(0);
    Bar->setMaximum(std::max(1, GRID1->rowCount() + 1));
    QVector<FiyatSatiri> yeni;
    try {
        const QSqlDatabase db = sirket();
        maskeler_ = fiyatMaskeleri(db);
        // Read into a local, so an error leaves the present list and its proposed prices in place;
        // a successful search drops them.
        yeni =
            fiyatListesi(db, {CmbStAd->currentText(), kodu(CmbGrb), TxtBKod->text(), kodu(CmbDp)},
                         [this](int i) { Bar->setDeger(i); });
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    satirlar_ = yeni;
    GRID1->clearContents();
    GRID1->setRowCount(std::max<int>(1, static_cast<int>(satirlar_.size())));
    Bar->setMaximum(GRID1->rowCount() + 1);
    for (int r = 0; r < satirlar_.size(); ++r) {
        satirYaz(r);
    }
    GRD1DZYN();
    // The remembered row number belongs to the old list and could point at another card in the new
    // one.
    temizle();
}

void TOPLUFIYATLANDIRMA::isaretYaz(int r) {
    // The grid has one row more than the data when the list is empty; that row is shown as marked.
    const bool isaretli = r < satirlar_.size() ? satirlar_[r].isaretli : true;
    GRID1->setItem(r, 0, isaretHucresi(isaretli));
}

void TOPLUFIYATLANDIRMA::satirYaz(int r) {
    const FiyatSatiri& s = satirlar_[r];
    // The position in h is the grid column: 0 to 4 are fixed, 5 to 10 the present prices, 11 to 16
    // the new ones. Place 0 is only a filler, as the mark is drawn by isaretYaz.
    QStringList h{QString(), s.sid, s.kod, s.ad, s.grup};
    for (int i = 0; i < 3; ++i) {
        h << s.fiyat[i] << s.birim[i];
    }
    for (int i = 0; i < 3; ++i) {
        h << s.yeniFiyat[i] << s.yeniBirim[i];
    }
    for (int c = 1; c < SutunSayisi; ++c) {
        auto* oge = new QTableWidgetItem(h[c]);
        oge->setTextAlignment(Sutunlar[c].hiza);
        GRID1->setItem(r, c, oge);
    }
    isaretYaz(r);
}

void TOPLUFIYATLANDIRMA::GRD1DZYN() {
    // Because the marks are set back here, this pass belongs after a fresh fill and not after the
    // user has unmarked rows; satirYaz repaints one row and keeps its mark.
    izgarayiDuzenle(GRID1, Sutunlar);
    // Every pass marks every row.
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        if (r < satirlar_.size()) {
            satirlar_[r].isaretli = true;
        }
        isaretYaz(r);
        Bar->setDeger(r + 1);
    }
    Bar->setDeger(Bar->maximum());
    LblKyt->setText(QStringLiteral("Tamamlandı."));
}

void TOPLUFIYATLANDIRMA::temizle() {
    for (QLineEdit* k : {TxtRow, TxtStkKd, TxtStkAd, TxtFyt[0], TxtFyt[1], TxtFyt[2]}) {
        k->clear();
    }
    for (QComboBox* k : CmbPr) {
        metniGoster(k, QString());
    }
    StyleButon4->setEnabled(false);
}

void TOPLUFIYATLANDIRMA::GRID1_Click(int r, int c) {
    if (r < 0 || r >= satirlar_.size()) {
        return;
    }
    FiyatSatiri& s = satirlar_[r];
    if (c == 0) {
        s.isaretli = !s.isaretli;
        isaretYaz(r);
        return;
    }
    TxtStkKd->setText(s.kod);
    TxtStkAd->setText(s.ad);
    for (int k = 0; k < 3; ++k) {
        // Loads the present price, not a new one proposed earlier, so a second edit of the same
        // row starts from the present price again.
        TxtFyt[k]->setText(s.fiyat[k]);
        metniGoster(CmbPr[k], s.birim[k]);
    }
    TxtRow->setText(QString::number(r + 1));
    StyleButon4->setEnabled(true);
}

void TOPLUFIYATLANDIRMA::Uygula_Click() {
    bool sayi = false;
    // "1" becomes index 0. An empty text fails to parse, and a number past the end of the list is
    // refused, so satirlar_ is not read out of range.
    const int r = TxtRow->text().trimmed().toInt(&sayi) - 1;
    if (!sayi || r < 0 || r >= satirlar_.size()) {
        StyleButon4->setEnabled(false);
        return;
    }
    FiyatSatiri& s = satirlar_[r];
    for (int k = 0; k < 3; ++k) {
        const QString birim = CmbPr[k]->currentText();
        const std::optional<Ondalik> fiyat = Ondalik::oku(TxtFyt[k]->text().trimmed());
        const std::optional<QString> maske = maskeler_.maske(birim);
        // Formatted with the unit's mask when the price can be read and the unit has one;
        // otherwise the typed text is kept as it is, so a proposed price may hold text that is no
        // number.
        s.yeniFiyat[k] = fiyat && maske ? fiyat->bicimle(*maske) : TxtFyt[k]->text();
        s.yeniBirim[k] = birim;
    }
    satirYaz(r);
    temizle();
}

void TOPLUFIYATLANDIRMA::TumuneUygula_Click() {
    // Goes to every loaded row whatever its mark, and copies the box texts as they stand; an empty
    // box empties that new price in all rows. The boxes keep their content, unlike after
    // Uygula_Click.
    for (int r = 0; r < satirlar_.size(); ++r) {
        for (int k = 0; k < 3; ++k) {
            satirlar_[r].yeniFiyat[k] = TxtFyt[k]->text();
            satirlar_[r].yeniBirim[k] = CmbPr[k]->currentText();
        }
        satirYaz(r);
    }
}

std::array<FiyatKurali, 3> TOPLUFIYATLANDIRMA::kurallar() const {
    std::array<FiyatKurali, 3> l;
    for (int k = 0; k < 3; ++k) {
        // indexOf gives -1 for the blank entry, so 0 means not chosen and 1 to 3 name a price.
        // Target "Fiyat 1", base "Fiyat 3" and "10" become {1, 3, "10"}.
        l[k] = {static_cast<int>(FiyatSecenekleri.indexOf(CmbFytSec[k]->currentText())) + 1,
                static_cast<int>(FiyatSecenekleri.indexOf(CmbFytSec[k + 3]->currentText())) + 1,
                TxtOrn[k]->text()};
    }
    return l;
}

void TOPLUFIYATLANDIRMA::KurallariUygula_Click() {
    Bar->setDeger(0);
    Bar->setMaximum(GRID1->rowCount() + 1);
    // The rules work on a copy, so a refusal halfway leaves the list and the grid unchanged.
    QVector<FiyatSatiri> yeni = satirlar_;
    const std::optional<QString> ret =
        kurallariUygula(yeni, kurallar(), [this](int i) { Bar->setDeger(i); });
    if (ret) {
        mesajGoster(*ret);
        return;
    }
    satirlar_ = yeni;
    for (int r = 0; r < satirlar_.size(); ++r) {
        satirYaz(r);
    }
    Bar->setDeger(Bar->maximum());
    LblKyt->setText(QStringLiteral("Tamamlandı."));
}

void TOPLUFIYATLANDIRMA::SecimeUygula_Click() {
    std::array<QString, 3> kutular;
    std::array<QString, 3> birimler;
    for (int k = 0; k < 3; ++k) {
        kutular[k] = TxtFyt[k]->text();
        birimler[k] = CmbPr[k]->currentText();
    }
    // Applies the rules to the three edit boxes and not to a row; the result reaches satirlar_
    // through Uygula_Click or TumuneUygula_Click.
    kutularaUygula(kutular, birimler, kurallar(), maskeler_);
    for (int k = 0; k < 3; ++k) {
        TxtFyt[k]->setText(kutular[k]);
    }
}

void TOPLUFIYATLANDIRMA::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    Bar->setDeger(0);
    Bar->setMaximum(std::max(1, static_cast<int>(satirlar_.size())));
    if (!kayitBasarili([this](const QSqlDatabase& db) {
            return fiyatlariKaydet(db, satirlar_, [this](int i) { Bar->setDeger(i); });
        })) {
        return;
    }
    for (int r = 0; r < satirlar_.size(); ++r) {
        satirYaz(r);
    }
    Bar->setDeger(Bar->maximum());
    mesajGoster(FiyatMesaji::KayitTamam);
}

void TOPLUFIYATLANDIRMA::Gonder_Click() {
    // The panel goes back behind only when the sending succeeded; otherwise it stays in front for
    // another try.
    if (hucreleriGonder(FiyatListesiSablonu, fiyatListesiHucreleri(satirlar_, QDate::currentDate()),
                        OpYzdr->isChecked(), CmbYzc->currentText().trimmed())) {
        Frames2->stackUnder(Frames1);
    }
}

void TOPLUFIYATLANDIRMA::fiyatKutusuBirakildi(int k) {
    const std::optional<QString> maske = maskeler_.maske(CmbPr[k]->currentText());
    const QString m = maske.value_or(QStringLiteral("###,##0.00"));
    const std::optional<Ondalik> fiyat = Ondalik::oku(TxtFyt[k]->text().trimmed());
    // A text that is no number is replaced by zero in the unit's mask, after a message. A unit
    // without a mask uses the two-decimal one set above.
    if (!fiyat) {
        mesajGoster(FiyatMesaji::GecerliDeger);
        TxtFyt[k]->setText(Ondalik().bicimle(m));
        return;
    }
    TxtFyt[k]->setText(fiyat->bicimle(m));
}

void TOPLUFIYATLANDIRMA::oranKutusuBirakildi(int k) {
    const QString metin = TxtOrn[k]->text().trimmed();
    // An empty percentage stays empty, so an unused line is not turned into 0; an unreadable one
    // becomes "0" without a message.
    if (metin.isEmpty()) {
        return;
    }
    const std::optional<Ondalik> oran = Ondalik::oku(metin);
    TxtOrn[k]->setText(oran ? oran->duzMetin() : QStringLiteral("0"));
}

bool TOPLUFIYATLANDIRMA::enterIleIlerle(QObject* nesne) {
    const QList<QWidget*> zincir{CmbStAd,   CmbGrb,   TxtBKod,   CmbDp,    TxtStkKd,  TxtStkAd,
                                 TxtFyt[0], CmbPr[0], TxtFyt[1], CmbPr[1], TxtFyt[2], CmbPr[2]};
    const int sira = static_cast<int>(zincir.indexOf(qobject_cast<QWidget*>(nesne)));
    // The TxtOrn boxes have the filter but are not in the chain: Enter there is passed on to the
    // box.
    if (sira < 0) {
        return false;
    }
    if (sira + 1 < zincir.size()) {
        // The tab reason makes the old box see an ordinary leave, so eventFilter still checks a
        // price left with Enter. In the last box Enter is taken but moves nothing.
        zincir[sira + 1]->setFocus(Qt::TabFocusReason);
    }
    return true;
}

bool TOPLUFIYATLANDIRMA::eventFilter(QObject* nesne, QEvent* olay) {
    if (enterMi(olay)) {
        return enterIleIlerle(nesne);
    }
    if (olay->type() == QEvent::FocusOut) {
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        // Another window or a popup taking the focus does not count as leaving; without this test
        // a switch to another window would check and rewrite a half-typed price.
        if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason) {
            return false;
        }
        for (int k = 0; k < 3; ++k) {
            if (nesne == TxtFyt[k]) {
                fiyatKutusuBirakildi(k);
            } else if (nesne == TxtOrn[k]) {
                oranKutusuBirakildi(k);
            }
        }
    }
    // Returning false lets the box handle its own focus change as well.
    return false;
}

}  // namespace onm
