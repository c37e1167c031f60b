/*
 * Runs the window that turns ticked dispatch or order lines into one invoice or dispatch note,
 * saves the result and prints sales documents. The rows, account key and type texts are put into
 * its widgets from outside; a click on a row leads through isaretle to HESAPLA, which previews the
 * totals. Preview, commission panel and save all take their input from istek, which reads the
 * widgets afresh, so they work from the same request. A successful save stores the new number in
 * donusturulenNo_, which Gonder_Click needs before it prints. Closing the window refreshes the
 * list it was opened over, if that is still showing.
 */
#include "documents/conversion/FATURALASTIR.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/YaziciSecimi.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakPenceresi.h"
#include "documents/dispatch/IRSALIYE.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/invoice/Dizaynlar.h"
#include "documents/invoice/FATURA.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/print/Yazicilar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/SecilenOge.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"

namespace onm {
namespace {

// Asked for anew in each operation instead of being kept in a member, so the connection follows
// the one the session names at that moment.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Positions of GRID1's columns, counted from 0, so SutunSayisi comes out as 12. Code that fills
// the grid has to keep this order, and the width table in isaretleriBoya is indexed by it too: a
// column added here needs its width at the same place there.
enum Sutun {
    SKod,
    SNo,
    STarih,
    SStokKodu,
    SStokAdi,
    SGiren,
    SCikan,
    SFiyat,
    SKdv,
    STutar,
    SKayitNo,
    SSecim,
    SutunSayisi
};

// The text a ticked line holds in its SSecim cell. Any other text, or none, counts as not ticked,
// so the comparison must stay exact.
const QString Secili = QStringLiteral(".");
const QString GecersizDeger = QStringLiteral("Lütfen Geçerli Değer Giriniz.");
// The name the printer choice is both read under in etkinlesti and stored under by Yzc.Kaydet; the
// two have to agree. It stays the same when the document is a dispatch note.
const QString YaziciFormu = QStringLiteral("Fatura");

QString tutarYazisi(const Ondalik& d) {
    return sayiBicimle(d.sayi(), oturum().TutarFormat);
}

// Text that holds no number becomes 0, so an empty rate box reaches the conversion as a rate of 0
// and is not stopped here.
Ondalik sayiHucresi(const QString& metin) {
    return Ondalik::sayidan(sayiOku(metin).value_or(0));
}

// Takes the decimals from the same mask tutarYazisi formats with, so amounts are worked out to the
// places the user sees.
int tutarBasamagi() {
    return maskeBasamagi(oturum().TutarFormat);
}

// The width is fixed at 1400 twips; a box that needs another one, such as TxtIskOran or TxtGenTtr,
// is resized after the call.
QLineEdit* tutarKutusu(QWidget* ust, const char* ad, float sol, float tepe) {
    QLineEdit* k = kutu(ust, ad, sol, tepe, 1400);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

}  // namespace

// Builds the widgets first and connects the signals last. Filling the editable currency box
// already changes its text, and with the signals connected earlier that would run kurlariAl in a
// half-built window; Load makes that first call instead.
FATURALASTIR::FATURALASTIR() {
    setObjectName(QStringLiteral("FATURALASTIR"));
    setWindowTitle(QStringLiteral("İrsaliye Faturalaştır"));
    // Qt deletes the window once a close is accepted, so it has to be created on the heap and must
    // not be used by its opener after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 11700);
    twipYaz(this, Kenar::Yukseklik, 7500);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("İrsaliye ve Sipariş Faturalandırma"), 0, 0,
                      11700, 7500);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 11700, 7500);
    surukleBagla(Image1, this);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 11220, 60, 375, 255);

    etiket(Frames1, QStringLiteral("Cari Hesap"), 240, 420, 1300);
    TxtHsp = kutu(Frames1, "TxtHsp", 1560, 390, 4200);
    // The account's key travels in these two hidden boxes: istek reads TxtGrp as the group and
    // TxtMID as the account. TxtHsp is display only and plays no part in the request.
    TxtGrp = kutu(Frames1, "TxtGrp", 0, 0, 300);
    TxtMID = kutu(Frames1, "TxtMID", 0, 0, 300);
    TxtGrp->hide();
    TxtMID->hide();
    etiket(Frames1, QStringLiteral("İşlem Türü"), 5940, 420, 1100);
    TxtEskEvrTur = kutu(Frames1, "TxtEskEvrTur", 7080, 390, 1800);
    etiket(Frames1, QStringLiteral(">>>"), 8940, 420, 420);
    TxtEvrTur = kutu(Frames1, "TxtEvrTur", 9420, 390, 1800);
    for (QLineEdit* k : {TxtHsp, TxtEskEvrTur, TxtEvrTur}) {
        k->setReadOnly(true);
        k->setStyleSheet(QStringLiteral("background: #d4d0c8"));
    }

    LblFtrTrh = etiket(Frames1, QStringLiteral("Fatura Tarihi"), 240, 840, 1300);
    DtFtr = tarihKutusu(Frames1, "DtFtr", 1560, 810, 1400);
    etiket(Frames1, QStringLiteral("Vade Tarihi"), 3120, 840, 1200);
    DtVade = tarihKutusu(Frames1, "DtVade", 4360, 810, 1400);
    LblFtrNo = etiket(Frames1, QStringLiteral("Fatura No."), 5940, 840, 1100);
    TxtFtr = kutu(Frames1, "TxtFtr", 7080, 810, 1800, 30);

    etiket(Frames1, QStringLiteral("Para Birimi"), 240, 1260, 1300);
    CmbPrBrm = denetim<QComboBox>(Frames1, "CmbPrBrm", 1560, 1230, 1400, 315);
    // Being editable, the box can hold text outside the list, so istek passes on whatever stands
    // there, trimmed, for the conversion to judge.
    CmbPrBrm->setEditable(true);
    CmbPrBrm->addItems({ParaYtl, ParaUsd, ParaEuro});
    etiket(Frames1, QStringLiteral("USD Kuru"), 3120, 1260, 1200);
    TxtDvzKur = tutarKutusu(Frames1, "TxtDvzKur", 4360, 1230);
    etiket(Frames1, QStringLiteral("Euro Kuru"), 5940, 1260, 1100);
    TxtDvz2Kur = tutarKutusu(Frames1, "TxtDvz2Kur", 7080, 1230);
    TxtDvzKur->setText(QStringLiteral("0"));
    TxtDvz2Kur->setText(QStringLiteral("0"));
    etiket(Frames1, QStringLiteral("Plasiyer"), 8640, 1260, 800);
    CmbPlsyr = denetim<QComboBox>(Frames1, "CmbPlsyr", 9480, 1230, 1740, 315);
    CmbPlsyr->setEditable(true);
    CmbPlsyr->setInsertPolicy(QComboBox::NoInsert);
    otoTamamlaBagla(CmbPlsyr);
    // Remembers which list entry was picked, as the text alone cannot tell a picked salesman from
    // a typed name. secilenPlasiyer reads a negative index from it as no pick.
    plasiyerSecimi_ = new SecilenOge(CmbPlsyr);

    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 1680, 11220, 3960);
    // Cells cannot be edited in place, so the user changes a tick through isaretle and the totals
    // are recalculated with it.
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    GRID1->setColumnCount(SutunSayisi);
    tekerlekIzgarasiBagla(GRID1);

    // The sources' general discount, taken once off the lines and their VAT.
    etiket(Frames1, QStringLiteral("İsk.%"), 240, 5790, 600);
    TxtIskOran = tutarKutusu(Frames1, "TxtIskOran", 840, 5760);
    twipYaz(TxtIskOran, Kenar::Genislik, 700);
    etiket(Frames1, QStringLiteral("İSKONTO"), 1620, 5790, 900);
    TxtIsk = tutarKutusu(Frames1, "TxtIsk", 2580, 5760);
    for (QLineEdit* k : {TxtIskOran, TxtIsk}) {
        k->setReadOnly(true);
        k->setStyleSheet(QStringLiteral("background: #d4d0c8"));
    }
    etiket(Frames1, QStringLiteral("TOPLAM"), 4200, 5790, 840);
    TxtTtr = tutarKutusu(Frames1, "TxtTtr", 5100, 5760);
    etiket(Frames1, QStringLiteral("KDV"), 6600, 5790, 480);
    // Of the three totals this is the one istek reads back; text typed over TOPLAM or GENEL TOPLAM
    // has no effect on the new document.
    TxtKdv = tutarKutusu(Frames1, "TxtKdv", 7140, 5760);
    etiket(Frames1, QStringLiteral("GENEL TOPLAM"), 8640, 5790, 1560);
    TxtGenTtr = tutarKutusu(Frames1, "TxtGenTtr", 10260, 5760);
    twipYaz(TxtGenTtr, Kenar::Genislik, 1200);

    // Why the new document is not made as the sources show.
    LblNot = etiket(Frames1, QString(), 240, 6180, 11220);
    LblNot->setObjectName(QStringLiteral("LblNot"));
    LblNot->setStyleSheet(QStringLiteral("color: #c00000"));
    BtnKyt = dugme(Frames1, "BtnKyt", QStringLiteral("Faturayı Kaydet"), 240, 6540, 1700);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 2040, 6540);
    YENIKART = dugme(Frames1, "YENIKART", QStringLiteral("Plasiyer"), 3360, 6540);
    BtnHlp = dugme(Frames1, "BtnHlp", QStringLiteral("Yardım"), 4680, 6540);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 6000, 6540);
    LblKyt = etiket(Frames1, QString(), 7380, 6600, 2000);
    Bar = new VistaProgresbar(Frames1);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 9480, 6570, 1980, 315);
    // There is nothing to print until BtnKyt_Click has a document number; it enables the button
    // after a sales conversion.
    BtnYzdr->setEnabled(false);

    // The print panel over the grid.
    Frames2 = cerceve(this, "Frames2", QStringLiteral("Çıktı Seçenekleri"), 2400, 1800, 6000, 2700);
    etiket(Frames2, QStringLiteral("Dizayn Dosyası"), 240, 420, 1800);
    CmbDzyn = denetim<QComboBox>(Frames2, "CmbDzyn", 2100, 390, 3600, 315);
    CmbDzyn->setEditable(true);
    etiket(Frames2, QStringLiteral("Kullanılacak Yazıcı"), 240, 840, 1800);
    CmbYzc = denetim<QComboBox>(Frames2, "CmbYzc", 2100, 810, 3600, 315);
    CmbYzc->setEditable(true);
    OpYzdr = denetim<QRadioButton>(Frames2, "OpYzdr", 2100, 1260, 1800, 255);
    OpYzdr->setText(QStringLiteral("Yazıcıya Gönder"));
    OpExc = denetim<QRadioButton>(Frames2, "OpExc", 3960, 1260, 1740, 255);
    OpExc->setText(QStringLiteral("Excele Gönder"));
    OpYzdr->setChecked(true);
    StyleButon6 = dugme(Frames2, "StyleButon6", QStringLiteral("Çıkış"), 240, 1980);
    StyleButon7 = dugme(Frames2, "StyleButon7", QStringLiteral("Gönder"), 2340, 1980);
    StyleButon10 = dugme(Frames2, "StyleButon10", QStringLiteral("Yzc.Kaydet"), 4440, 1980);
    Frames2->hide();

    // The commission panel.
    Frames3 = cerceve(this, "Frames3", QStringLiteral("Plasiyer Kazancı"), 1200, 1500, 9300, 4500);
    StyleButon8 = dugme(Frames3, "StyleButon8", QStringLiteral("X"), 8820, 60, 375, 255);
    GRID2 = denetim<QTableWidget>(Frames3, "GRID2", 240, 420, 8820, 3300);
    GRID2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID2->verticalHeader()->hide();
    tekerlekIzgarasiBagla(GRID2);
    etiket(Frames3, QStringLiteral("TOPLAM"), 6300, 3900, 900);
    TxtPlTtr = tutarKutusu(Frames3, "TxtPlTtr", 7380, 3870);
    TxtPlTtr->setText(QStringLiteral("0,00"));
    // Hidden holder for the commission record number that a successful save returns; it is empty
    // when no commission record was made.
    TxtPlKyt = kutu(Frames3, "TxtPlKyt", 0, 0, 300);
    TxtPlKyt->hide();
    Frames3->hide();

    for (QLineEdit* k : {TxtDvzKur, TxtDvz2Kur, TxtFtr}) {
        odaktaSec(k);
    }
    // Shown on press, since the work is done inside the click handler and the label would
    // otherwise change too late to be seen. BtnKyt_Click clears it again on each of its paths.
    connect(BtnKyt, &StyleButon::pressed, this,
            [this] { LblKyt->setText(DonusumMesaji::Yapiliyor); });
    connect(BtnKyt, &StyleButon::clicked, this, &FATURALASTIR::BtnKyt_Click);
    connect(GRID1, &QTableWidget::cellClicked, this, &FATURALASTIR::isaretle);
    // textEdited fires for the user's typing but not for setText, so the VAT that HESAPLA writes
    // into the box is not mistaken for one typed by hand.
    connect(TxtKdv, &QLineEdit::textEdited, this, [this] { kdvElle_ = true; });
    // A change of currency copies both rates from the top bar again and so replaces rates typed
    // here; choose the currency first, then correct the rate.
    connect(CmbPrBrm, &QComboBox::currentTextChanged, this, &FATURALASTIR::kurlariAl);
    // The control names differ by one digit: TxtDvzKur here belongs to TxtDvz1Kur on the top bar,
    // while TxtDvz2Kur has the same name in both places.
    connect(TxtDvzKur, &QLineEdit::editingFinished, this,
            [this] { kurBirakildi(TxtDvzKur, "TxtDvz1Kur"); });
    connect(TxtDvz2Kur, &QLineEdit::editingFinished, this,
            [this] { kurBirakildi(TxtDvz2Kur, "TxtDvz2Kur"); });
    connect(BtnYzdr, &StyleButon::clicked, this, [this] {
        Frames2->show();
        Frames2->raise();
    });
    connect(StyleButon6, &StyleButon::clicked, Frames2, &QWidget::hide);
    connect(StyleButon7, &StyleButon::clicked, this, &FATURALASTIR::Gonder_Click);
    connect(StyleButon10, &StyleButon::clicked, this,
            [this] { YZCKAYDET(YaziciFormu, CmbYzc->currentText().trimmed()); });
    // The commission is worked out anew each time the panel is opened, so it follows the current
    // ticks and salesman; it does not change while the panel stays open.
    connect(YENIKART, &StyleButon::clicked, this, [this] {
        PLSHSP();
        Frames3->show();
        Frames3->raise();
    });
    connect(StyleButon8, &StyleButon::clicked, Frames3, &QWidget::hide);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    etkinlesinceCalistir(this, [this] { etkinlesti(); });
}

FATURALASTIR::~FATURALASTIR() = default;

// Gives false when the period check fails, before any date or rate is set. Otherwise both dates
// start on today's day in the working year: with a period of 2023, 15 May 2024 becomes 15 May
// 2023.
bool FATURALASTIR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    // Today's day and month in the working year.
    const QDate bugun = QDate::currentDate();
    // toInt returns 0 for text that is no number, so the flag decides: without a readable year
    // today's date is used unchanged, and the fallback to the 28th is not reached.
    bool yil = false;
    const int donem = oturum().Panel_Donem.trimmed().toInt(&yil);
    QDate gun = yil ? QDate(donem, bugun.month(), bugun.day()) : bugun;
    if (!gun.isValid()) {
        gun = QDate(donem, bugun.month(), 28);  // 29 February outside a leap year
    }
    DtFtr->setDate(gun);
    DtVade->setDate(gun);
    // The top bar's rates from the start: a fill in the currency the box already shows changes
    // nothing that would copy them.
    kurlariAl();
    return true;
}

// Fills the design, salesman and printer lists. The proposed design depends on TxtEvrTur, so the
// type text has to be in place before this runs. The salesman survives a refill, whereas design
// and printer go back to their proposals.
void FATURALASTIR::etkinlesti() {
    try {
        const QSqlDatabase db = sirket();
        const QString tur = TxtEvrTur->text();
        CmbDzyn->clear();
        CmbDzyn->addItems(dizaynlar::adlar(db));
        metniGoster(CmbDzyn, tur == QStringLiteral("Satış Faturası") ? QStringLiteral("FATURA")
                             : tur == QStringLiteral("Satış İrsaliyesi")
                                 ? QStringLiteral("IRSALIYE")
                                 : QString());
        // Every salesman, as the invoice window offers them; the one picked stays picked.
        const QString secili = CmbPlsyr->currentText();
        // Read before clear(), which drops the entries together with their keys. The key then
        // finds the same salesman in the new list even if his position has moved; -1 stands for a
        // name that was only typed.
        const std::optional<PlasiyerHesabi> hesap = secilenPlasiyer();
        CmbPlsyr->clear();
        for (const PlasiyerAdi& p : plasiyerler(db)) {
            CmbPlsyr->addItem(p.ad, QVariant::fromValue(p.hesap));
        }
        plasiyerSecimi_->goster(secili,
                                hesap ? CmbPlsyr->findData(QVariant::fromValue(*hesap)) : -1);
        const YaziciSecimi y = YAZICIDOLDUR(YaziciFormu, YAZICILAR(QStringLiteral("#")));
        CmbYzc->clear();
        CmbYzc->addItems(y.secenekler);
        metniGoster(CmbYzc, y.secili);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Brings the look of the grid in line with its data: column widths and the tick pictures. SKod and
// SKayitNo get width 0 but must stay filled, as kalemler reads the document code and record number
// from them.
void FATURALASTIR::isaretleriBoya() {
    // Widths as designed, in twips; the statement hides the columns a user does not need.
    static const float genislikler[SutunSayisi] = {0,    1100, 1200, 1200, 2500, 1100,
                                                   1100, 1200, 700,  1300, 0,    360};
    // Bounded by the grid's own column count as well, because the grid may have been refilled with
    // fewer columns than the enum has.
    for (int c = 0; c < SutunSayisi && c < GRID1->columnCount(); ++c) {
        GRID1->setColumnWidth(c, twipPiksel(genislikler[c]));
    }
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        // A row without a tick cell gets an empty one, which counts as not ticked. isaretle skips
        // a row whose cell is missing, so this is what makes such a row tickable.
        QTableWidgetItem* oge = GRID1->item(r, SSecim);
        if (oge == nullptr) {
            oge = new QTableWidgetItem();
            GRID1->setItem(r, SSecim, oge);
        }
        // Only the picture shows: the mark's own text is drawn in white.
        oge->setForeground(Qt::white);
        oge->setIcon(isaretIkonu(oge->text() == Secili));
    }
}

// A click in the tick column switches the mark; a click in any column recalculates the totals, and
// that also replaces a VAT typed by hand. The picture follows in HESAPLA, which repaints the
// marks.
void FATURALASTIR::isaretle(int satir, int sutun) {
    if (sutun == SSecim) {
        QTableWidgetItem* oge = GRID1->item(satir, SSecim);
        if (oge != nullptr) {
            oge->setText(oge->text() == Secili ? QString() : Secili);
        }
    }
    HESAPLA();
}

// Reads the ticked lines from the database and shows what a save would post; the grid's own
// amounts are not added up. It needs the rows, type texts and account key in place. On a database
// error it returns with the earlier totals and the typed-VAT flag as they were.
void FATURALASTIR::HESAPLA() {
    isaretleriBoya();
    // The statement hands over the account's currency; an account without one deals in YTL.
    if (CmbPrBrm->currentText().trimmed().isEmpty()) {
        // Done before istek is built, so the preview already has a currency. The change of text
        // also fires kurlariAl, which refreshes both rates.
        metniGoster(CmbPrBrm, ParaYtl);
    }
    // The ticked sources' general discount; sources of different rates show none, and the
    // conversion refuses them. The boxes are what the conversion will post, read as it reads
    // the lines (the amounts as they showed, where the sources include VAT); ticked lines gone
    // meanwhile show none.
    std::optional<Ondalik> iskonto;
    std::optional<DonusumOnizlemesi> o;
    try {
        const QSqlDatabase db = sirket();
        iskonto = genelIskontoOrani(db, kalemler());
        o = donusumOnizlemesi(db, istek());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // The VAT box is about to be filled or cleared, so a value typed earlier no longer counts, and
    // the next save works the VAT out from the lines unless the user types one again.
    kdvElle_ = false;
    LblNot->setText(o && o->netlerden ? DonusumMesaji::NetlerdenAktarim : QString());
    if (!o) {
        for (QLineEdit* k : {TxtIskOran, TxtIsk, TxtTtr, TxtKdv, TxtGenTtr}) {
            k->clear();
        }
        return;
    }
    const EvrakToplamlari* t = &o->toplamlar;
    TxtIskOran->setText(iskonto ? iskonto->duzMetin() : QString());
    TxtIsk->setText(tutarYazisi(t->iskonto));
    TxtTtr->setText(tutarYazisi(t->toplam));
    TxtKdv->setText(tutarYazisi(t->kdv));
    TxtGenTtr->setText(tutarYazisi(t->genelToplam));
}

// Gives the key stored with the picked entry. Without a pick the result is empty and the typed
// name is passed along beside it for the lookup.
std::optional<PlasiyerHesabi> FATURALASTIR::secilenPlasiyer() const {
    const int i = plasiyerSecimi_->oge();
    return i < 0 ? std::nullopt
                 : std::optional<PlasiyerHesabi>(CmbPlsyr->itemData(i).value<PlasiyerHesabi>());
}

// Shows the commission in GRID2, each result in the same row as its line in GRID1, with the rows
// of unticked lines left blank. Nothing is stored here.
void FATURALASTIR::PLSHSP() {
    try {
        // The lines as the new invoice will show them, not the grid's stored nets, by the
        // invoice's own rule. Ticked lines gone meanwhile show none.
        const QSqlDatabase db = sirket();
        std::optional<std::vector<KomisyonGirdisi>> girdiler =
            donusumKomisyonGirdileri(db, istek());
        // Maps the position among the ticked lines to the grid row. With rows 1 and 3 ticked it
        // becomes {1, 3}, so the second result lands in row 3. This needs the commission inputs
        // and results to keep the order of the ticked lines, and the tick test here to be the one
        // kalemler uses.
        std::vector<int> satirlar;
        for (int r = 0; girdiler && r < GRID1->rowCount(); ++r) {
            if (hucre(GRID1, r, SSecim) == Secili) {
                (*girdiler)[satirlar.size()].stokAdi = hucre(GRID1, r, SStokAdi);
                satirlar.push_back(r);
            }
        }
        const KomisyonHesabi h =
            plasiyerKomisyonu(db, plasiyerBul(db, CmbPlsyr->currentText(), secilenPlasiyer()).hesap,
                              girdiler.value_or(std::vector<KomisyonGirdisi>()), tutarBasamagi());
        GRID2->clear();
        GRID2->setColumnCount(5);
        GRID2->setHorizontalHeaderLabels({QStringLiteral("GrupKd"), QStringLiteral("Stok Adı"),
                                          QStringLiteral("Grup Adı"), QStringLiteral("Oran"),
                                          QStringLiteral("Tutar")});
        GRID2->setColumnHidden(0, true);
        // As many rows as GRID1, because the results are placed by GRID1's row numbers; with just
        // the ticked count, row 3 of the example would not exist.
        GRID2->setRowCount(GRID1->rowCount());
        for (std::size_t i = 0; i < h.satirlar.size(); ++i) {
            const KomisyonSatiri& s = h.satirlar[i];
            const QStringList metinler{s.grupKodu, s.stokAdi, s.grupAdi, s.oran,
                                       tutarYazisi(s.tutar)};
            for (int c = 0; c < metinler.size(); ++c) {
                auto* oge = new QTableWidgetItem(metinler[c]);
                if (c == 4) {
                    oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                GRID2->setItem(satirlar[i], c, oge);
            }
        }
        GRID2->setColumnWidth(1, twipPiksel(3500));
        GRID2->setColumnWidth(2, twipPiksel(2000));
        TxtPlTtr->setText(girdiler ? tutarYazisi(h.toplam) : QString());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Copies both rates from the top bar over whatever the boxes hold. Text there that is no number
// gives 0.
void FATURALASTIR::kurlariAl() {
    const QWidget* ust = acikPencere(QStringLiteral("USTFRAME"));
    const auto kur = [ust](const char* ad) {
        const std::optional<double> d = sayiOku(denetimMetni(ust, ad));
        return d ? sayiBicimle(*d, QStringLiteral("#####0.########")) : QStringLiteral("0");
    };
    TxtDvzKur->setText(kur("TxtDvz1Kur"));
    TxtDvz2Kur->setText(kur("TxtDvz2Kur"));
}

// Text that is no number is refused with a message and replaced by the top bar's text for that
// rate. A readable number is rewritten in the common format, with no check of its size, so 0
// passes here.
void FATURALASTIR::kurBirakildi(QLineEdit* kutu, const char* ustKutu) {
    const std::optional<double> d = sayiOku(kutu->text());
    if (!d) {
        mesajGoster(GecersizDeger);
        kutu->setText(denetimMetni(acikPencere(QStringLiteral("USTFRAME")), ustKutu));
        return;
    }
    kutu->setText(sayiBicimle(*d, QStringLiteral("#####0.########")));
}

// Returns all rows of the grid, ticked or not, in grid order, with `secili` telling them apart.
// Cells that cannot be read do not stop it: the date becomes a null QDate, the code and the record
// number 0.
std::vector<DonusumKalemi> FATURALASTIR::kalemler() const {
    std::vector<DonusumKalemi> v;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        DonusumKalemi k;
        k.evrakKodu = hucre(GRID1, r, SKod).toInt();
        k.evrakNo = hucre(GRID1, r, SNo);
        k.tarih = tarihOku(hucre(GRID1, r, STarih)).value_or(QDate());
        k.kayitNo = hucre(GRID1, r, SKayitNo).toLongLong();
        k.secili = hucre(GRID1, r, SSecim) == Secili;
        v.push_back(k);
    }
    return v;
}

// A snapshot of the widgets at the time of the call, with nothing checked here. Preview,
// commission and save each take their own, so a field added to the request reaches all three.
DonusumIstegi FATURALASTIR::istek() const {
    DonusumIstegi i;
    i.hedefTur = TxtEvrTur->text();
    i.kaynakTur = TxtEskEvrTur->text();
    i.evrakNo = TxtFtr->text();
    // Set by the statement's proposal and not edited since.
    if (!TxtFtr->isModified()) {
        i.onerilenNo = TxtFtr->text();
    }
    i.tarih = DtFtr->date();
    i.vade = DtVade->date();
    i.grup = TxtGrp->text();
    i.hesap = TxtMID->text();
    i.paraBirimi = CmbPrBrm->currentText().trimmed();
    i.usdKuru = sayiHucresi(TxtDvzKur->text());
    i.euroKuru = sayiHucresi(TxtDvz2Kur->text());
    // Only a VAT the user typed overrides the one the conversion works out from the lines.
    if (const std::optional<double> kdv = sayiOku(TxtKdv->text()); kdv && kdvElle_) {
        i.kdv = Ondalik::sayidan(*kdv);
    }
    i.plasiyer = secilenPlasiyer();
    i.plasiyerAdi = CmbPlsyr->currentText();
    i.tutarBasamagi = tutarBasamagi();
    i.kalemler = kalemler();
    return i;
}

// Checks the type pair and the rights, runs the conversion and then prepares the window for
// printing or closes it. When the save does not succeed the window keeps its contents, so the user
// can correct them and try again.
void FATURALASTIR::BtnKyt_Click() {
    const DonusumTuru* tur = donusumTuru(TxtEvrTur->text(), TxtEskEvrTur->text());
    if (tur == nullptr) {
        LblKyt->clear();
        return;
    }
    // Writing the new document and taking the sources away both need the rights.
    for (const QString& anahtar : {tur->hakAnahtari, tur->kaynakHakAnahtari}) {
        // No answer from the rights check counts as no right, and anything short of full rights on
        // either key stops the conversion before it starts.
        if (YETKIKONTROL(anahtar).value_or(YetkiYok) != YetkiTam) {
            mesajGoster(YetkiYokMesaji);
            LblKyt->clear();
            return;
        }
    }
    DonusumSonucu sonuc;
    const bool yazildi = kayitBasarili([&](const QSqlDatabase& db) {
        // The total is known only once the conversion reports, so the bar's maximum is set with
        // every step, before its value.
        return donustur(db, istek(), oturum().AktifKullanici, sonuc, [this](int n, int hepsi) {
            Bar->setMaximum(hepsi);
            Bar->setDeger(n);
        });
    });
    LblKyt->clear();
    if (!yazildi) {
        return;
    }
    TxtPlKyt->setText(sonuc.komisyonKayitNo);
    donusturulenNo_ = sonuc.evrakNo;
    // The stored number differs when the proposed one was taken meanwhile; the user is then told
    // the new one. The comparison is with the trimmed text, so "A12" typed with a trailing space
    // does not count as changed.
    if (sonuc.evrakNo != TxtFtr->text().trimmed()) {
        TxtFtr->setText(sonuc.evrakNo);
        mesajGoster(BelgeMesaji::baskaNumarayla(sonuc.evrakNo));
    } else {
        mesajGoster(DonusumMesaji::Tamam);
    }
    // Purchase conversions end here, as Gonder_Click prints sales documents only. Closing also
    // refreshes the list through closeEvent.
    if (!tur->satis) {
        pencereyiKapat(this);
        return;
    }
    // The ticked lines have been taken over, so a second save from this window is shut off; it
    // stays open for printing.
    BtnKyt->setEnabled(false);
    BtnYzdr->setEnabled(true);
}

// Loads the converted document back from the database and prints that, so the paper shows what was
// stored and not what the boxes hold. Without a sales type and a finished conversion it does
// nothing.
void FATURALASTIR::Gonder_Click() {
    const DonusumTuru* tur = donusumTuru(TxtEvrTur->text(), TxtEskEvrTur->text());
    if (tur == nullptr || !tur->satis || donusturulenNo_.isEmpty()) {
        return;
    }
    try {
        // The print goes through a document window of its own, never shown, so that a document
        // the user has open elsewhere is left alone.
        const bool fatura = tur->faturaya;
        // Created at the first print and kept for further ones, so printing again reuses the same
        // hidden window; the load below replaces its contents.
        if (!baski_) {
            baski_ = fatura ? std::unique_ptr<EvrakPenceresi>(new FATURA())
                            : std::unique_ptr<EvrakPenceresi>(new IRSALIYE());
        }
        const QSqlDatabase db = sirket();
        FaturaYuklemeIstegi istek = baski_->yuklemeIstegi(donusturulenNo_, false);
        std::optional<YuklenenFatura> belge =
            fatura ? faturaYukle(db, istek) : irsaliyeYukle(db, istek);
        if (!belge) {
            mesajGoster(BelgeMesaji::KayitBulunamadi);
            return;
        }
        // An invoice always prints its lines grouped.
        if (fatura) {
            // The grouped lines must replace the loaded ones before yukleneniGoster, since the
            // print input is taken from the window after that call.
            belge->kalemler = grupluKalemler(db, donusturulenNo_, tur->hedefEvrak, istek.maskeler);
        }
        baski_->yukleneniGoster(*belge, donusturulenNo_, false);
        BaskiGirdisi g = baski_->baskiGirdisi();
        // Set after baskiGirdisi, so the design picked in this panel replaces the one that came
        // with the document window.
        g.dizayn = CmbDzyn->currentText().trimmed();
        // The panel closes only when the print reports success; otherwise it stays open for
        // another printer or design.
        if (belgeyiBas(g, baski_->politika().baskiKurallari(), OpYzdr->isChecked(),
                       CmbYzc->currentText().trimmed())) {
            Frames2->hide();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Reruns the filter of the tab the statement window is showing, so lines taken over drop out of
// the view. The filters are called by name through Qt's meta-object system: renaming one there
// breaks the refresh at run time, not at compile time. Another tab, or a closed or hidden window,
// leaves everything as it is.
void FATURALASTIR::listeyiYenile() {
    QWidget* ekstre = acikPencere(QStringLiteral("CARIEKSTRE"));
    if (ekstre == nullptr || !ekstre->isVisible()) {
        return;
    }
    const QString sekme = denetimMetni(ekstre, "TxtDrm").trimmed();
    const char* yenile = sekme == QStringLiteral("Ekstre")     ? "FILTRELE"
                         : sekme == QStringLiteral("İrsaliye") ? "IRSFILTRELE"
                         : sekme == QStringLiteral("Sipariş")  ? "SIPFILTRELE"
                                                               : nullptr;
    if (yenile != nullptr) {
        QMetaObject::invokeMethod(ekstre, yenile);
    }
}

// Runs on every close, whether or not anything was converted, so the button, the X and the close
// after a purchase conversion all refresh the list the same way.
void FATURALASTIR::closeEvent(QCloseEvent* olay) {
    listeyiYenile();
    QWidget::closeEvent(olay);
}

}  // namespace onm
