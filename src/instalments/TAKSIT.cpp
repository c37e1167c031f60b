/*
 * Lets the user build, edit, store and delete the instalments of one document, with GRID1 as the
 * working copy until a save. Loading, Uygula and Ekle write rows into the grid, HESAPLA adds up
 * their amounts, and fisOku gathers the boxes, the grid and the version into one TaksitPlaniFisi
 * for the database functions. Those functions hand results back in the same record, and the
 * handlers copy them to the window. surum_ must follow every successful load, save or delete,
 * because the next fisOku sends it along and surumuBildir passes it to the calling window.
 */
#include "instalments/TAKSIT.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <cmath>

#include "admin/PencereParcalari.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Yetki.h"
#include "instalments/TaksitKancalari.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Grid columns in the order of PlanSatiri's fields. satirYaz, satirlar and the labels and widths
// in DZN rely on this order, so a new column has to be added in all of them. SutunSayisi stays
// last so that it equals the number of columns, here 6.
enum Sutun { SId, SNo, SVade, SAciklama, STutar, SPara, SutunSayisi };

}  // namespace

TAKSIT::TAKSIT() : TAKSIT(QStringLiteral("TAKSIT")) {}

// The name given here becomes the object name, which Load passes to FORMBOYUTLA, so TAKSIT and
// TAKSITSIP are sized under separate names while sharing the rest.
TAKSIT::TAKSIT(const QString& ad) {
    setObjectName(ad);
    setWindowTitle(QStringLiteral("Taksit İşlemleri"));
    // Closing destroys the window, so it has to live on the heap and no one may keep a plain
    // pointer to it past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 9600);
    twipYaz(this, Kenar::Yukseklik, 7800);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Taksit İşlemleri"), 0, 0, 9585, 7785);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 9585, 7785);
    surukleBagla(Image1, this);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 120, 330, 1035);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 1245, 330, 1035);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 2370, 330, 1035);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 3495, 330, 1035);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 9120, 60, 375, 255);

    // The document the plan belongs to.
    etiket(Frames1, QStringLiteral("Hesap Kodu"), 240, 930, 1620);
    TxtAhs = kutu(Frames1, "TxtAhs", 1920, 900, 600);
    TxtGrp = kutu(Frames1, "TxtGrp", 2580, 900, 450, 2);
    TxtHsp = kutu(Frames1, "TxtHsp", 3090, 900, 1000);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 1350, 1620);
    CmbHspAd = denetim<QComboBox>(Frames1, "CmbHspAd", 1920, 1320, 3600, 315);
    CmbHspAd->setEditable(true);
    etiket(Frames1, QStringLiteral("Tarih"), 240, 1770, 1620);
    TxtTrh = kutu(Frames1, "TxtTrh", 1920, 1740, 1200);
    TxtFtr = kutu(Frames1, "TxtFtr", 3180, 1740, 1140, 30);
    TxtFtrNo = kutu(Frames1, "TxtFtrNo", 4380, 1740, 1140, 30);
    etiket(Frames1, QStringLiteral("Para Birimi"), 240, 2190, 1620);
    CmbPrBrm = denetim<QComboBox>(Frames1, "CmbPrBrm", 1920, 2160, 1200, 315);
    CmbPrBrm->addItems({DovizYtl, DovizUsd, DovizEuro});
    etiket(Frames1, QStringLiteral("USD Kuru"), 240, 2610, 1620);
    TxtDvzKur = kutu(Frames1, "TxtDvzKur", 1920, 2580, 1200);
    etiket(Frames1, QStringLiteral("Euro Kuru"), 3240, 2610, 1000);
    TxtDvz2Kur = kutu(Frames1, "TxtDvz2Kur", 4320, 2580, 1200);
    etiket(Frames1, QStringLiteral("Açıklama"), 240, 3030, 1620);
    TxtAck = kutu(Frames1, "TxtAck", 1920, 3000, 3600, 255);

    // The plan header.
    const float sol = 7740;
    etiket(Frames1, QStringLiteral("TOPLAM TUTAR"), 5760, 930, 1900);
    TxtGnTplm = kutu(Frames1, "TxtGnTplm", sol, 900, 1600);
    etiket(Frames1, QStringLiteral("PEŞİNAT"), 5760, 1350, 1900);
    TxtPsn = kutu(Frames1, "TxtPsn", sol, 1320, 1600);
    etiket(Frames1, QStringLiteral("PEŞİNAT EVRAK NO."), 5760, 1770, 1900);
    PsntEvrNo = kutu(Frames1, "PsntEvrNo", sol, 1740, 1000, 30);
    TxtPsntKyt = kutu(Frames1, "TxtPsntKyt", sol + 1060, 1740, 540);
    etiket(Frames1, QStringLiteral("TAKSİT SAYISI"), 5760, 2190, 1900);
    CmbTkst = denetim<QComboBox>(Frames1, "CmbTkst", sol, 2160, 1600, 315);
    // Editable, so counts other than 3, 6 and 12 can be typed. NoInsert keeps Enter from adding a
    // typed count to the list.
    CmbTkst->setEditable(true);
    CmbTkst->setInsertPolicy(QComboBox::NoInsert);
    CmbTkst->addItems({QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("12")});
    etiket(Frames1, QStringLiteral("BAŞLANGIÇ TARİHİ"), 5760, 2610, 1900);
    DtBas = tarihKutusu(Frames1, "DtBas", sol, 2580, 1600);
    StyleButon3 = dugme(Frames1, "StyleButon3", QStringLiteral("Uygula"), sol, 3000, 1600);
    for (QLineEdit* k : {TxtGnTplm, TxtPsn, TxtDvzKur, TxtDvz2Kur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Filled from the record after a load or save; the user can't type over them, but fisOku still
    // sends their texts back.
    for (QLineEdit* k : {PsntEvrNo, TxtPsntKyt}) {
        k->setReadOnly(true);
    }

    // The line entry.
    etiket(Frames1, QStringLiteral("Taksit Sayısı"), 240, 3480, 1200);
    etiket(Frames1, QStringLiteral("Tarihi"), 1500, 3480, 1500);
    etiket(Frames1, QStringLiteral("Açıklama"), 3060, 3480, 2500);
    etiket(Frames1, QStringLiteral("Tutarı"), 5620, 3480, 1500);
    TxtTakSay = kutu(Frames1, "TxtTakSay", 240, 3750, 1200);
    DTVd = tarihKutusu(Frames1, "DTVd", 1500, 3750, 1500);
    TxtTakAck = kutu(Frames1, "TxtTakAck", 3060, 3750, 2500, 255);
    TxtTtr = kutu(Frames1, "TxtTtr", 5620, 3750, 1500);
    TxtTtr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StyleButon5 = dugme(Frames1, "StyleButon5", QStringLiteral("Ekle"), 7200, 3720, 1035);
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Temizle"), 8310, 3720, 1035);

    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 4200, 9105, 2850);
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    tekerlekIzgarasiBagla(GRID1);
    etiket(Frames1, QStringLiteral("TAKSİTLER TOPLAMI"), 5760, 7200, 1900);
    TxtTplm = kutu(Frames1, "TxtTplm", sol, 7170, 1600);
    TxtTplm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTplm->setReadOnly(true);

    // These two boxes need raw events: Enter in TxtFtrNo loads the plan, and leaving TxtPsn
    // reformats the down payment. Both are handled in eventFilter.
    TxtFtrNo->installEventFilter(this);
    TxtPsn->installEventFilter(this);
    connect(KAYDET, &StyleButon::clicked, this, &TAKSIT::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &TAKSIT::Sil_Click);
    connect(StyleButon3, &StyleButon::clicked, this, &TAKSIT::Uygula_Click);
    connect(StyleButon5, &StyleButon::clicked, this, &TAKSIT::Ekle_Click);
    connect(StyleButon4, &StyleButon::clicked, this, &TAKSIT::Temizle_Click);
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int r, int) { satirSecildi(r); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { taksitKancalari().yardimGoster(TaksitYardimBaglami); });
    // Runs on activation rather than once, so the wheel handling points to this window again after
    // another one has taken it. The destructor releases it.
    etkinlesinceCalistir(this, [this] {
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
    });
    // One blank row is the grid's empty state, and Ekle counts on finding such a row for the first
    // line.
    GRID1->setRowCount(1);
    DZN();
}

TAKSIT::~TAKSIT() {
    TEKERLEKBIRAK(this);
}

TAKSITSIP::TAKSITSIP() : TAKSIT(QStringLiteral("TAKSITSIP")) {}

// Sets the starting values before the document's data arrives. False means the period check failed
// and the window isn't ready for use. The currency is set before the down payment is formatted,
// and the instalment count starts at 0, which Uygula refuses until the user picks one.
bool TAKSIT::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(objectName(), this);
    // The first due date offered is 30 days ahead, not the same day of next month: 1 March gives
    // 31 March.
    DtBas->setDate(QDate::currentDate().addDays(30));
    DTVd->setDate(QDate::currentDate());
    CmbPrBrm->setCurrentIndex(0);
    TxtDvzKur->setText(QStringLiteral("0"));
    TxtDvz2Kur->setText(QStringLiteral("0"));
    TxtPsn->setText(sayiBicimle(0, oturum().TutarFormat));
    metniGoster(CmbTkst, QStringLiteral("0"));
    DZN();
    return true;
}

// Only YetkiTam opens saving and deleting; any other answer leaves the plan viewable and editable
// on screen. Both handlers also ask yazmaYetkisiVar themselves, so the buttons' state isn't the
// sole check.
void TAKSIT::yetkiUygula(int cevap) {
    KAYDET->setEnabled(cevap == YetkiTam);
    Sil_->setEnabled(cevap == YetkiTam);
}

// Amount format of the selected currency. When dovizMaskesi has none for it, the general amount
// format is used. It is read afresh at each use, so a changed currency affects amounts formatted
// afterwards, not those already in the grid.
QString TAKSIT::maske() const {
    return dovizMaskesi(CmbPrBrm->currentText()).value_or(oturum().TutarFormat);
}

// Sets up columns without touching the rows, so it can be called again after any refill. The
// column count comes first because labels are only kept for columns that exist.
void TAKSIT::DZN() {
    GRID1->setColumnCount(SutunSayisi);
    GRID1->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Taksit Sayısı"),
                                      QStringLiteral("Vade Tarihi"), QStringLiteral("Açıklama"),
                                      QStringLiteral("Tutar"), QStringLiteral("Para Birimi")});
    const float genislikler[] = {0, 1500, 1500, 2500, 1500, 1200};
    for (int c = 0; c < SutunSayisi; ++c) {
        GRID1->setColumnWidth(c, twipPiksel(genislikler[c]));
        // Width 0 stands for hidden. The ID column isn't shown, but its cells still hold the
        // stored row ids that saving, deleting and Ekle read back.
        GRID1->setColumnHidden(c, genislikler[c] == 0);
    }
}

// Replaces a whole row. The table takes ownership of the new items and deletes the ones they
// replace, so no pointer to an old cell may be kept. The row must already exist.
void TAKSIT::satirYaz(int satir, const PlanSatiri& s) {
    const QStringList h{s.id, s.taksitNo, s.vade, s.aciklama, s.tutar, s.paraBirimi};
    for (int c = 0; c < SutunSayisi; ++c) {
        auto* oge = new QTableWidgetItem(h[c]);
        oge->setTextAlignment(c == STutar ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::Alignment(Qt::AlignCenter));
        GRID1->setItem(satir, c, oge);
    }
}

void TAKSIT::satirlariYaz(const QVector<PlanSatiri>& satirlar) {
    GRID1->clearContents();
    // An empty plan still gets one blank row, as in the constructor; three instalments get exactly
    // three.
    GRID1->setRowCount(std::max<int>(1, static_cast<int>(satirlar.size())));
    for (int r = 0; r < satirlar.size(); ++r) {
        satirYaz(r, satirlar[r]);
    }
}

// Reads the grid back as text, row by row, blank rows included. The ids travel with their rows.
QVector<PlanSatiri> TAKSIT::satirlar() const {
    QVector<PlanSatiri> s;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        s.push_back({hucre(GRID1, r, SId), hucre(GRID1, r, SNo), hucre(GRID1, r, SVade),
                     hucre(GRID1, r, SAciklama), hucre(GRID1, r, STutar), hucre(GRID1, r, SPara)});
    }
    return s;
}

// Adds amounts down to the first row without one, as blank rows come last. Rows of 100, 200, blank
// and 50 would give 300. An amount that can't be read counts as 0 instead of stopping the sum.
void TAKSIT::HESAPLA() {
    double toplam = 0;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        const QString t = hucre(GRID1, r, STutar);
        if (t.isEmpty()) {
            break;
        }
        toplam += sayiOku(t).value_or(0);
    }
    TxtTplm->setText(sayiBicimle(toplam, maske()));
}

// Takes the texts as typed, without checking them. The document code comes from a dynamic property
// set on the window from outside; if it was never set, toInt gives 0.
TaksitPlaniFisi TAKSIT::fisOku() const {
    TaksitPlaniFisi f;
    f.ahs = TxtAhs->text().trimmed();
    f.grp = TxtGrp->text().trimmed();
    f.hsp = TxtHsp->text().trimmed();
    f.hspAd = CmbHspAd->currentText().trimmed();
    f.trh = TxtTrh->text();
    f.ftr = TxtFtr->text();
    f.ftrNo = TxtFtrNo->text();
    f.evrakKodu = property(TaksitEvrakKoduOzelligi).toInt();
    f.gnTplm = TxtGnTplm->text();
    f.paraBirimi = CmbPrBrm->currentText();
    f.usdKur = TxtDvzKur->text();
    f.euroKur = TxtDvz2Kur->text();
    f.psn = TxtPsn->text();
    f.psntEvrNo = PsntEvrNo->text();
    f.psntKyt = TxtPsntKyt->text();
    f.ack = TxtAck->text();
    f.bas = DtBas->date();
    f.satirlar = satirlar();
    f.surum = surum_;
    return f;
}

// The record goes in with the document's number and other boxes and comes back with the stored
// plan. On a database error the method returns before writing anything, so boxes, grid and surum_
// still belong together.
void TAKSIT::planiYukle() {
    TaksitPlaniFisi f = fisOku();
    try {
        planYukle(sirket(), f);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    TxtPsn->setText(f.psn);
    PsntEvrNo->setText(f.psntEvrNo);
    TxtPsntKyt->setText(f.psntKyt);
    surum_ = f.surum;
    // A plan without a usable start date leaves the date already in the box.
    if (f.bas.isValid()) {
        DtBas->setDate(f.bas);
    }
    satirlariYaz(f.satirlar);
    // The count follows the number of stored rows but is at least 1, so pressing Uygula after
    // loading an empty plan makes one instalment instead of asking for a count.
    metniGoster(CmbTkst, QString::number(std::max<int>(1, static_cast<int>(f.satirlar.size()))));
    DZN();
    HESAPLA();
    // Comes last, so the user sees the loaded rows and their total behind the warning.
    if (const std::optional<QString> uyari = planToplamiUyarisi(f)) {
        mesajGoster(*uyari);
    }
}

// Replaces the grid with a computed plan; nothing is stored until KAYDET. With a total of 1000, a
// down payment of 100 and a count of 3, these three numbers go to TAKSITPLANI with the start date,
// currency and format, and each instalment it returns becomes a row.
void TAKSIT::Uygula_Click() {
    const QString m = maske();
    if (TxtPsn->text().trimmed().isEmpty()) {
        TxtPsn->setText(sayiBicimle(0, m));
    }
    // A blank count is turned into a zero, so it ends at the question for a count below and not at
    // the invalid value message.
    if (CmbTkst->currentText().trimmed().isEmpty()) {
        metniGoster(CmbTkst, sayiBicimle(0, m));
    }
    const std::optional<double> sayi = sayiOku(CmbTkst->currentText().trimmed());
    const std::optional<double> genel = sayiOku(TxtGnTplm->text().trimmed());
    const std::optional<double> pesinat = sayiOku(TxtPsn->text().trimmed());
    if (!sayi || !genel || !pesinat) {
        mesajGoster(GecerliDegerMesaji);
        return;
    }
    if (*sayi == 0) {
        mesajGoster(TaksitMesaji::TaksitSayisiGiriniz);
        return;
    }
    // A negative count ends here without a message, and the grid keeps its rows.
    if (*sayi < 0) {
        return;
    }
    QVector<PlanSatiri> s;
    for (const PlanTaksidi& p :
         TAKSITPLANI(*genel, *pesinat, *sayi, DtBas->date(), CmbPrBrm->currentText(), m)) {
        // Computed rows carry no id, even when they take the place of stored ones, and their
        // description is left blank.
        s.push_back({QString(), QString::number(p.no), p.vade, QString(), p.tutar, p.paraBirimi});
    }
    satirlariYaz(s);
    DZN();
    HESAPLA();
}

// Adds a line or overwrites one, depending on TxtTakSay: blank means a new line, a number means
// the row of that number. The amount is checked first, so a refused entry leaves the grid as it
// was.
void TAKSIT::Ekle_Click() {
    const QString m = maske();
    if (TxtTtr->text().trimmed().isEmpty()) {
        mesajGoster(TaksitMesaji::TutarBilgisiGiriniz);
        return;
    }
    const std::optional<double> tutar = sayiOku(TxtTtr->text().trimmed());
    if (!tutar) {
        mesajGoster(GecerliDegerMesaji);
        return;
    }
    int satir = -1;
    QString no = TxtTakSay->text().trimmed();
    if (no.isEmpty()) {
        // The extra row guarantees that the search finds a row without a number. On a fresh grid
        // of one blank row the count becomes 2, row 0 is taken and numbered 1, and row 1 stays
        // blank for the next line. With three filled rows the fourth is used and numbered 4.
        GRID1->setRowCount(GRID1->rowCount() + 1);
        for (int r = 0; r < GRID1->rowCount(); ++r) {
            if (hucre(GRID1, r, SNo).isEmpty()) {
                satir = r;
                break;
            }
        }
        no = QString::number(satir + 1);
    } else {
        const std::optional<double> n = sayiOku(no);
        // Numbers run from 1 to the row count: in a grid of three rows, 3 means index 2, while 0
        // and 4 are refused.
        if (!n || *n < 1 || *n > GRID1->rowCount()) {
            mesajGoster(GecerliDegerMesaji);
            return;
        }
        satir = static_cast<int>(*n) - 1;
    }
    // Read before the row is overwritten, so an edited line keeps the id of its stored row. For a
    // blank row it is empty.
    const QString id = hucre(GRID1, satir, SId);
    satirYaz(satir, {id, no, tarihMetni(DTVd->date()), TxtTakAck->text().trimmed(),
                     sayiBicimle(*tutar, m), CmbPrBrm->currentText()});
    TxtTakAck->clear();
    TxtTtr->clear();
    TxtTakSay->clear();
    HESAPLA();
}

void TAKSIT::Temizle_Click() {
    GRID1->clearContents();
    GRID1->setRowCount(1);
    DZN();
}

// Copies a clicked line into the entry boxes. Its number goes along, so the next Ekle overwrites
// this row instead of adding one. A row without a number is ignored, and an unreadable date leaves
// DTVd unchanged.
void TAKSIT::satirSecildi(int satir) {
    const QString no = hucre(GRID1, satir, SNo);
    if (no.isEmpty()) {
        return;
    }
    TxtTakSay->setText(no);
    if (const std::optional<QDate> t = tarihOku(hucre(GRID1, satir, SVade))) {
        DTVd->setDate(*t);
    }
    TxtTakAck->setText(hucre(GRID1, satir, SAciklama));
    TxtTtr->setText(hucre(GRID1, satir, STutar));
}

// An empty or unreadable down payment becomes zero in the current currency's format.
void TAKSIT::pesinatBirakildi() {
    const std::optional<double> d = sayiOku(TxtPsn->text().trimmed());
    TxtPsn->setText(sayiBicimle(d.value_or(0), maske()));
}

void TAKSIT::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    TaksitPlaniFisi f = fisOku();
    // planKaydet writes its results into f, captured by reference. If the save fails, the window
    // stays open with the user's entries and the old version.
    if (!kayitBasarili([&f](const QSqlDatabase& db) { return planKaydet(db, f); })) {
        return;
    }
    PsntEvrNo->setText(f.psntEvrNo);
    TxtPsntKyt->setText(f.psntKyt);
    TxtFtrNo->setText(f.ftrNo);
    // The version must be taken over before surumuBildir, which sends surum_, and both must
    // precede the close.
    surum_ = f.surum;
    surumuBildir();
    mesajGoster(TaksitMesaji::KayitTamam);
    pencereyiKapat(this);
}

void TAKSIT::Sil_Click() {
    // The question comes first; on a no, the permission isn't even looked up.
    if (!taksitKancalari().soruSor(TaksitMesaji::SilmeSorusu) || !yazmaYetkisiVar(this)) {
        return;
    }
    QStringList idler;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        // Rows without an id have never been stored, so only ids from the database go to planSil.
        if (!hucre(GRID1, r, SId).isEmpty()) {
            idler << hucre(GRID1, r, SId);
        }
    }
    TaksitPlaniFisi f = fisOku();
    if (!kayitBasarili([&](const QSqlDatabase& db) { return planSil(db, f, idler); })) {
        return;
    }
    surum_ = f.surum;
    surumuBildir();
}

void TAKSIT::cagiranAyarla(QWidget* pencere) {
    cagiran_ = pencere;
}

// Calls the slot by name, so this class needs no knowledge of the caller's type; the name and the
// QString argument must match there. cagiran_ is a QPointer and turns null when the caller is
// destroyed, in which case nothing is sent.
void TAKSIT::surumuBildir() {
    if (cagiran_ != nullptr) {
        QMetaObject::invokeMethod(cagiran_, "taksitPlaniKaydedildi", Q_ARG(QString, surum_));
    }
}

bool TAKSIT::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TxtFtrNo && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            planiYukle();
            // Enter is used up here, so the box doesn't handle it again. The focus event below is
            // passed on, because the line edit needs it for its own state.
            return true;
        }
    } else if (nesne == TxtPsn && olay->type() == QEvent::FocusOut) {
        pesinatBirakildi();
    }
    return false;
}

}  // namespace onm
