// The document window's controls: header, line entry, totals, buttons and panels.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>

#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/Tekerlek.h"

namespace onm {
namespace {

// The caller names the control type; the object name passed on is the one the control can be found
// by.
template <typename T>
T* kutu(QWidget* ust, const char* ad, float sol, float tepe, float en, float boy) {
    return denetim<T>(ust, ad, sol, tepe, en, boy);
}

// NoInsert keeps typed text out of the list, and dropping the completer stops Qt from finishing it
// into a listed item. The completer is touched only on an editable box, since Qt rejects one on a
// box without a line edit.
QComboBox* secim(QWidget* ust, const char* ad, float sol, float tepe, float en,
                 bool yazilir = true) {
    auto* k = denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
    k->setEditable(yazilir);
    k->setInsertPolicy(QComboBox::NoInsert);
    if (yazilir) {
        k->setCompleter(nullptr);
    }
    return k;
}

// A text store that needs no room on screen, so its position and size do not matter. TxtAhs and
// TxtGrp, for example, hold two of the three parts that hesapAnahtari joins with TxtHsp.
QLineEdit* gizli(QWidget* ust, const char* ad) {
    auto* k = denetim<QLineEdit>(ust, ad, 0, 0, 100, 100);
    k->hide();
    return k;
}

// Labels get no object name and no pointer is returned, so a label made here cannot be changed
// later by name. Text that must be reachable needs its own denetim call, as the totals have.
void etiket(QWidget* ust, const char* metin, float sol, float tepe, float en = 1200) {
    denetim<QLabel>(ust, sol, tepe, en, 255)->setText(QString::fromUtf8(metin));
}

StyleButon* dugme(QWidget* ust, const char* ad, const char* baslik, float sol, float tepe,
                  float en = 1100) {
    auto* d = denetim<StyleButon>(ust, ad, sol, tepe, en, 375);
    d->setText(QString::fromUtf8(baslik));
    return d;
}

// The box starts unchecked, as Qt creates it; callers that need another state set it themselves.
QCheckBox* isaret(QWidget* ust, const char* ad, const char* baslik, float sol, float tepe,
                  float en) {
    auto* k = denetim<QCheckBox>(ust, ad, sol, tepe, en, 255);
    k->setText(QString::fromUtf8(baslik));
    return k;
}

}  // namespace

using namespace evrakpenceresi;

// Lays the header out in rows at 360, 760, 1160 and 1560. Frames1 and politika_ must be set before
// the call, because the type list and the number label are read from the policy here.
void EvrakPenceresi::basligiKur() {
    QWidget* f = Frames1;
    etiket(f, "Hesap Adı", 240, 360);
    CmbHspAd = secim(f, "CmbHspAd", 1440, 360, 3600);
    TxtHsp = kutu<QLineEdit>(f, "TxtHsp", 5100, 360, 700, 315);
    TxtAhs = gizli(f, "TxtAhs");
    TxtGrp = gizli(f, "TxtGrp");
    etiket(f, "İşlem Türü", 6000, 360);
    Cmbİslm = secim(f, "Cmbİslm", 7200, 360, 2200);
    Cmbİslm->addItems(politika_->turler());
    // Filling the box selects its first item; the empty text makes a new window start with no type
    // chosen.
    metniGoster(Cmbİslm, QString());
    // The temporary byte array lives until the whole call ends, so the pointer is valid while
    // etiket copies the text.
    etiket(f, politika_->noBasligi().toUtf8().constData(), 9600, 360);
    TxtFtr = kutu<QLineEdit>(f, "TxtFtr", 10800, 360, 1800, 315);
    TxtFtr->setMaxLength(20);
    // Other methods read an empty TxtFtrNo as a new document. It spans 12300 to 12580, inside the
    // 10800 to 12600 of TxtFtr, so the two overlap on purpose.
    TxtFtrNo = kutu<QLineEdit>(f, "TxtFtrNo", 12300, 400, 280, 235);
    TxtFtrNo->setProperty(UstUsteTasarim, true);
    // The key box takes the focus and the Enter of a window that opens a document, but the user
    // only sees the number box in front of it.
    TxtFtrNo->stackUnder(TxtFtr);

    etiket(f, "Tarih", 240, 760);
    DtTrh = kutu<QLineEdit>(f, "DtTrh", 1440, 760, 1300, 315);
    etiket(f, "Vade Tarihi", 2900, 760);
    DtVade = kutu<QLineEdit>(f, "DtVade", 4100, 760, 1300, 315);
    tarihSatiriYap(DtTrh);
    tarihSatiriYap(DtVade);
    etiket(f, "Para Birimi", 5600, 760);
    CmbPrBrm = secim(f, "CmbPrBrm", 6800, 760, 1000);
    // dovizPayi compares against these same constants, so the texts must stay identical.
    // hesapAlanlariniYaz takes over an account's currency only if it is found in this list.
    CmbPrBrm->addItems({ParaYtl, ParaUsd, ParaEuro});
    metniGoster(CmbPrBrm, ParaYtl);
    etiket(f, "USD Kuru", 8000, 760, 900);
    TxtDvzKur = kutu<QLineEdit>(f, "TxtDvzKur", 8900, 760, 1100, 315);
    etiket(f, "Euro Kuru", 10100, 760, 900);
    TxtDvz2Kur = kutu<QLineEdit>(f, "TxtDvz2Kur", 11000, 760, 1100, 315);
    // A rate of 0 counts as no rate in dovizPayi, until kurlariYenile or the user fills in a real
    // one.
    for (QLineEdit* k : {TxtDvzKur, TxtDvz2Kur}) {
        k->setText(QStringLiteral("0"));
        k->setAlignment(Qt::AlignRight);
    }

    etiket(f, "Açıklama", 240, 1160);
    // The rows end where the line grid ends, so a window of the standard size shows them whole.
    TxtAck = kutu<QLineEdit>(f, "TxtAck", 1440, 1160, 3300, 315);
    TxtAck->setMaxLength(255);
    etiket(f, "Depo", 4900, 1160, 800);
    // CmbDp and CmbPlsyr are left without items: depolariDoldur and plasiyerleriDoldur load them
    // on demand and return at once if any item is present. Adding an item here would keep the real
    // list from loading.
    CmbDp = secim(f, "CmbDp", 5800, 1160, 1800);
    etiket(f, "Plasiyer", 7800, 1160, 900);
    CmbPlsyr = secim(f, "CmbPlsyr", 8700, 1160, 2000);
    etiket(f, "İskonto Oranı", 10900, 1160, 1300);
    // Gets its items from the account's discount list in hesapKoduCoz, which refills Cmbİsk in the
    // same step.
    CmbTplmİsk = secim(f, "CmbTplmİsk", 12250, 1160, 900);

    // Switches between one general discount and line discounts: genelIskontoDegisti sets the rate
    // of the side not in use to 0 and locks its boxes.
    Chİsk = isaret(f, "Chİsk", "İskonto Genel Toplamda Kullanılsın", 240, 1560, 3300);
    OpİskBrm = isaret(f, "OpİskBrm", "İskonto Birim Fiyata Uygulansın", 3600, 1560, 3100);
    OpKdv = isaret(f, "OpKdv", "KDV Dahil", 6800, 1560, 1300);
    OpTkst = isaret(f, "OpTkst", "Taksitli Satış", 8200, 1560, 1600);
    OpLot = isaret(f, "OpLot", "Lot No. Kullan", 9900, 1560, 1700);
}

// Builds the line-entry row, with headings at 2000 and their boxes at 2250, then the line buttons
// and the hidden boxes.
void EvrakPenceresi::girisiKur() {
    QWidget* f = Frames1;
    struct Baslik {
        const char* metin;
        float sol;
    };
    // Each left value repeats that of its box below, so moving a box means changing both places.
    // The loop also needs the entries in left-to-right order, or a width would turn negative.
    const Baslik basliklar[] = {{"Stok Kodu", 240},    {"Barkod", 1300},      {"Lot No.", 2800},
                                {"Stok Adı", 3700},    {"Miktar", 5700},      {"Birim", 6600},
                                {"Birim Fiyat", 7500}, {"Para Birimi", 8700}, {"KDV %", 9700},
                                {"İsk.Or.%", 10400},   {"İskonto", 11200},    {"Tutar", 12200}};
    // Stok Kodu runs from 240 to the next heading at 1300, so it is 1060 wide. The last, Tutar,
    // has no neighbour and ends at 13300, which gives 1100.
    for (std::size_t i = 0; i < std::size(basliklar); ++i) {
        // Each heading may take the room up to the next.
        const float sag = i + 1 < std::size(basliklar) ? basliklar[i + 1].sol : 13300;
        etiket(f, basliklar[i].metin, basliklar[i].sol, 2000, sag - basliklar[i].sol);
    }
    TxtStkKd = kutu<QLineEdit>(f, "TxtStkKd", 240, 2250, 1000, 315);
    TxtStkKd->setMaxLength(10);
    TxtBrcd = kutu<QLineEdit>(f, "TxtBrcd", 1300, 2250, 1450, 315);
    TxtBrcd->setMaxLength(50);
    TxtLot = kutu<QLineEdit>(f, "TxtLot", 2800, 2250, 850, 315);
    TxtLot->setAlignment(Qt::AlignCenter);
    CmbStk = secim(f, "CmbStk", 3700, 2250, 1950);
    TxtMktr1 = kutu<QLineEdit>(f, "TxtMktr1", 5700, 2250, 850, 315);
    CmbBrm = secim(f, "CmbBrm", 6600, 2250, 850);
    CmbBrmFyt = secim(f, "CmbBrmFyt", 7500, 2250, 1150);
    // Not editable, unlike the other boxes of this row, so a line can carry only one of the three
    // listed currencies; filling it leaves the first, ParaYtl, selected.
    CmbPr = secim(f, "CmbPr", 8700, 2250, 850, false);
    CmbPr->addItems({ParaYtl, ParaUsd, ParaEuro});
    TxtKdv = kutu<QLineEdit>(f, "TxtKdv", 9700, 2250, 650, 315);
    // Read-only stops typing only; code can still set the rate.
    TxtKdv->setReadOnly(true);
    Cmbİsk = secim(f, "Cmbİsk", 10400, 2250, 750);
    // Shown as text without a list item, so the box reads 0 before any account has supplied its
    // rates.
    metniGoster(Cmbİsk, QStringLiteral("0"));
    Txtİsk = kutu<QLineEdit>(f, "Txtİsk", 11200, 2250, 950, 315);
    TxtTtr = kutu<QLineEdit>(f, "TxtTtr", 12200, 2250, 1100, 315);
    for (QLineEdit* k : {TxtMktr1, Txtİsk, TxtTtr}) {
        k->setAlignment(Qt::AlignRight);
    }
    StyleButon3 = dugme(f, "StyleButon3", "Ekle", 240, 2650);
    StyleButon4 = dugme(f, "StyleButon4", "Sil", 1400, 2650);
    StyleButon5 = dugme(f, "StyleButon5", "Lot Listesi", 2560, 2650, 1300);
    BtnStLst = dugme(f, "BtnStLst", "Stok Listesi", 3920, 2650, 1300);

    // These seven all lie at the frame's origin, which does no harm because gizli hides them.
    KydYzdr = gizli(f, "KydYzdr");
    TxtRow = gizli(f, "TxtRow");
    TxtSid = gizli(f, "TxtSid");
    TxtKdvKyt = gizli(f, "TxtKdvKyt");
    TxtPlKyt = gizli(f, "TxtPlKyt");
    TxtIskKyt = gizli(f, "TxtIskKyt");
    FtrNo = gizli(f, "FtrNo");
}

// Builds the line grid, the totals at its lower right and the two rows of window buttons.
void EvrakPenceresi::altKismiKur() {
    QWidget* f = Frames1;
    GRID1 = denetim<QTableWidget>(f, "GRID1", 240, 3100, 13075, 2735);
    // Cells cannot be edited in place, and a click selects one whole row, so the selection always
    // stands for a single line.
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    // Qt then shows no menu of its own and emits customContextMenuRequested, which needs a
    // connected handler.
    GRID1->setContextMenuPolicy(Qt::CustomContextMenu);
    tekerlekIzgarasiBagla(GRID1);

    // kutu points at the window's own member pointer, so the loop can create each box and store it
    // in the right field.
    struct Toplam {
        QLineEdit** kutu;
        const char* ad;
        const char* etiketAdi;
        const char* baslik;
    };
    // Rows step by 380: the boxes sit at 5900, 6280, 6660, 7040 and 7420, with each label 120
    // lower than its box.
    float tepe = 5900;
    for (const Toplam& t : {Toplam{&TxtTplm, "TxtTplm", "LblTplm", "TOPLAM"},
                            Toplam{&TxtİskTplm, "TxtİskTplm", "LblİskTplm", "İSKONTO"},
                            Toplam{&TxtAraTplm, "TxtAraTplm", "LblAraTplm", "ARA TOPLAM"},
                            Toplam{&TxtKdvTplm, "TxtKdvTplm", "LblKdvTplm", "KDV"},
                            Toplam{&TxtGnTplm, "TxtGnTplm", "LblGnTplm", "GENEL TOPLAM"}}) {
        auto* e = denetim<QLabel>(f, t.etiketAdi, 9580, tepe + 120, 1500, 255);
        e->setText(QString::fromUtf8(t.baslik));
        *t.kutu = kutu<QLineEdit>(f, t.ad, 11180, tepe, 2000, 315);
        (*t.kutu)->setReadOnly(true);
        (*t.kutu)->setAlignment(Qt::AlignRight);
        (*t.kutu)->setText(QStringLiteral("0,00"));
        tepe += 380;
    }

    // Buttons are 1100 wide and placed every 1160, which leaves a gap of 60; a wider caption needs
    // the ones after it moved.
    YENI = dugme(f, "YENI", "Yeni", 240, 6000);
    KAYDET = dugme(f, "KAYDET", "Kaydet", 1400, 6000);
    Sil_ = dugme(f, "Sil_", "Sil", 2560, 6000);
    BtnYzdr = dugme(f, "BtnYzdr", "Yazdır", 3720, 6000);
    StyleButon9 = dugme(f, "StyleButon9", "Grupla", 4880, 6000);
    YENIKART = dugme(f, "YENIKART", "Plasiyer", 6040, 6000);
    StyleButon1 = dugme(f, "StyleButon1", "Bul", 240, 6500);
    StyleButon2 = dugme(f, "StyleButon2", "Yardım", 1400, 6500);
    CIK = dugme(f, "CIK", "Çıkış", 2560, 6500);
    xxx = dugme(f, "xxx", "X", 13000, 60, 400);
    // Starts disabled and stays so until other code enables it.
    YENIKART->setEnabled(false);
}

// Builds the floating panels, each hidden at the end of its block because it covers controls in
// use. Call it after altKismiKur: Qt stacks later siblings on top, so panels created before the
// grid would open behind it.
void EvrakPenceresi::panelleriKur() {
    // Over the line grid: at the foot of the frame the standard window size cut its buttons off.
    Frames2 = denetim<Frames>(Frames1, "Frames2", 3700, 3300, 5400, 2000);
    Frames2->setCaption(QStringLiteral("Çıktı Seçenekleri"));
    Frames2->setProperty(UstUsteTasarim, true);
    etiket(Frames2, "Kullanılacak Yazıcı", 120, 300, 1700);
    CmbYzc = secim(Frames2, "CmbYzc", 1850, 300, 3300);
    etiket(Frames2, "Dizayn Dosyası", 120, 700, 1700);
    CmbDzyn = secim(Frames2, "CmbDzyn", 1850, 700, 3300);
    // Radio buttons under one parent exclude each other in Qt, so checking the printer here leaves
    // Excel off and one target is always chosen.
    OpYzdr = denetim<QRadioButton>(Frames2, "OpYzdr", 120, 1100, 2200, 255);
    OpYzdr->setText(QStringLiteral("Yazıcıya Gönder"));
    OpYzdr->setChecked(true);
    OpExc = denetim<QRadioButton>(Frames2, "OpExc", 2400, 1100, 2200, 255);
    OpExc->setText(QStringLiteral("Excele Gönder"));
    StyleButon6 = dugme(Frames2, "StyleButon6", "Çıkış", 120, 1500);
    StyleButon7 = dugme(Frames2, "StyleButon7", "Gönder", 1300, 1500);
    StyleButon10 = dugme(Frames2, "StyleButon10", "Yzc.Kaydet", 2480, 1500, 1300);
    Frames2->hide();

    // Reaches from 3100 to 6100, over the line grid and the first totals row, so those cannot be
    // used while it is open.
    Frames3 = denetim<Frames>(Frames1, "Frames3", 3700, 3100, 9000, 3000);
    Frames3->setCaption(QStringLiteral("Plasiyer Kazancı"));
    GRID2 = denetim<QTableWidget>(Frames3, "GRID2", 120, 300, 8700, 2000);
    GRID2->verticalHeader()->hide();
    GRID2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The one row exists from the start, but no columns are set here; they must be added before a
    // cell can show.
    GRID2->setRowCount(1);
    tekerlekIzgarasiBagla(GRID2);
    etiket(Frames3, "TOPLAM", 5000, 2450, 1000);
    TxtPlTtr = kutu<QLineEdit>(Frames3, "TxtPlTtr", 6000, 2400, 1800, 315);
    TxtPlTtr->setText(QStringLiteral("0,00"));
    TxtPlTtr->setReadOnly(true);
    StyleButon8 = dugme(Frames3, "StyleButon8", "", 8400, 2400, 400);
    Frames3->hide();

    // A panel with a text box, not a button, despite its prefix.
    BtnPop = denetim<Frames>(Frames1, "BtnPop", 3000, 3500, 4000, 700);
    BtnPop->setCaption(QStringLiteral("Açıklama"));
    TxtStAck = kutu<QLineEdit>(BtnPop, "TxtStAck", 120, 280, 3760, 315);
    TxtStAck->setMaxLength(250);
    BtnPop->hide();

    // Progress bar and status label in one panel. It spans 9000 to 13000 across and 6000 to 6900
    // down, so it hides part of the totals while shown.
    MESGUL = denetim<Frames>(Frames1, "MESGUL", 9000, 6000, 4000, 900);
    Bar = denetim<QProgressBar>(MESGUL, "Bar", 120, 250, 3760, 255);
    LblKyt = denetim<QLabel>(MESGUL, "LblKyt", 120, 550, 3760, 255);
    MESGUL->hide();
}

}  // namespace onm
