/*
 * Edits a batch of cheques: a header with kind, debtor, creditor, date and rates, and a grid that
 * holds the lines. Choosing a kind lists its accounts; the line boxes pass through Ekle_Click into
 * the grid, and HESAPLA works the totals from the grid's texts. bordroOku gathers the screen for
 * saving and printing, and bordroYaz lays a loaded batch out again. TxtRow names the line being
 * edited, doluIslem_ the kind whose accounts are listed, and surum_ with the two loaded accounts
 * the stored batch the screen came from.
 */
#include "cheques/CEKISLEMLERI.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "cheques/CekParcalari.h"
#include "cheques/CekSayfalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QComboBox* liste(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    return denetim<QComboBox>(ust, ad, sol, tepe, en, 360);
}

// The grid's columns: heading, width in twips, left-aligned (else centred).
struct Sutun {
    const char* baslik;
    float genislik;
    bool sola;
};
// The order is that of CekSatiri's cells, and the code below addresses columns by position: 0 the
// record number, 1 the line number, 6 the amount, 8 the due date, 9 the days. Width 0 hides a
// column. Moving one means changing those numbers too.
constexpr Sutun Sutunlar[CekSatiri::SutunSayisi] = {
    {"KayıtNo", 0, false},      {"S.No.", 600, false},    {"Çek No.", 1200, false},
    {"Hesap No.", 1200, false}, {"Bankası", 1500, true},  {"Şubesi", 1500, true},
    {"Tutar", 1500, false},     {"Pr.Brm.", 1500, false}, {"Vade Tarihi", 1500, false},
    {"Vade Günü", 1500, false}};

QString metin(const QTableWidget* izgara, int satir, int sutun) {
    return hucre(izgara, satir, sutun);
}

}  // namespace

CEKISLEMLERI::CEKISLEMLERI() {
    setObjectName(QStringLiteral("CEKISLEMLERI"));
    setWindowTitle(QStringLiteral("Çek İşemleri"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 13700);
    twipYaz(this, Kenar::Yukseklik, 8800);

    // The print panel lies behind the batch until "Yazdır" brings it forward.
    ciktiPaneliKur(
        this, {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon6, StyleButon7, StyleButon5},
        {QStringLiteral("Yazdırma Seçenekleri"), 3120, 2520, PanelBoyu::Yuksek, "StyleButon6",
         "StyleButon7", "StyleButon5", CekIslemleriYaziciAnahtari, YaziciKutusu::Tamamlayan, 360},
        Frames1);

    // A widget created later lies above its earlier siblings, so this frame covers the print panel
    // until BtnYzdr_Click raises Frames2.
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Çekler"), 0, 0, 13575, 8655);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 525, 1455, 495);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 1800, 525, 1455, 495);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 3360, 525, 1455, 495);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 4920, 525, 1455, 495);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 6480, 525, 1455, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 8040, 525, 1455, 495);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 9600, 525, 1455, 495);
    xxx = dugme(this, "xxx", QStringLiteral("X"), 13080, 90, 375, 255);

    const auto baslik = [&](const char* yazi, float sol, float tepe) {
        etiket(Frames1, QString::fromUtf8(yazi), sol - 1680, tepe + 45, 1620);
    };
    baslik("İşlem Türü", 1920, 1080);
    CmbIslm = liste(Frames1, "CmbIslm", 1920, 1080, 3015);
    baslik("Borçlu Hesap", 1920, 1440);
    CmbBrcHsp = liste(Frames1, "CmbBrcHsp", 1920, 1440, 3015);
    baslik("Alacaklı Hesap", 1920, 1800);
    CmbAlcHsp = liste(Frames1, "CmbAlcHsp", 1920, 1800, 3015);
    baslik("Evrak No.", 1920, 2160);
    TxtEvr = kutu(Frames1, "TxtEvr", 1920, 2160, 1815, 0, 375);
    BrdNo = kutu(Frames1, "BrdNo", 3000, 2160, 375, 0, 345);
    // Put beneath TxtEvr, whose 1920 to 3735 twips enclose this box's 3000 to 3375. It carries the
    // number of the stored batch, and Enter in it loads the batch of that number.
    BrdNo->lower();
    BrdNo->setProperty(UstUsteTasarim, true);
    baslik("Açıklama", 1920, 2520);
    TxtAck = kutu(Frames1, "TxtAck", 1920, 2520, 6735, 0, 375);
    baslik("Hesap Türü", 6600, 1080);
    CmbPr = liste(Frames1, "CmbPr", 6600, 1080, 1335);
    baslik("Tarih", 6600, 1440);
    DtTrh = tarihKutusu(Frames1, "DtTrh", 6600, 1440, 2055);
    baslik("Usd Kuru", 6600, 1800);
    TxtDvzKur = kutu(Frames1, "TxtDvzKur", 6600, 1800, 2055, 0, 360);
    baslik("Euro Kuru", 6600, 2160);
    TxtDvz2Kur = kutu(Frames1, "TxtDvz2Kur", 6600, 2160, 2055, 0, 360);
    baslik("Ağ.Ort.Vade (Gün)", 11040, 1080);
    OrtVd = kutu(Frames1, "OrtVd", 11040, 1080, 1575, 0, 360);
    baslik("Ağ.Ort.Vade (Tarih)", 11040, 1440);
    TxtAgrTrh = kutu(Frames1, "TxtAgrTrh", 11040, 1440, 1575, 0, 360);
    TxtRow = kutu(Frames1, "TxtRow", 9000, 2040, 600);
    // Hidden state, not input: the 1-based number of the grid line being edited, empty while a new
    // line is typed.
    TxtRow->hide();

    const auto satirEtiketi = [&](const char* yazi, float sol) {
        etiket(Frames1, QString::fromUtf8(yazi), sol, 3000, 1060);
    };
    satirEtiketi("Çek No", 240);
    TxtCekNo = kutu(Frames1, "TxtCekNo", 240, 3240, 1335, 0, 360);
    satirEtiketi("Hesap No.", 1560);
    TxtHspNo = kutu(Frames1, "TxtHspNo", 1560, 3240, 1335, 0, 360);
    satirEtiketi("Bankası", 2880);
    CmbBnk = liste(Frames1, "CmbBnk", 2880, 3240, 3615);
    satirEtiketi("Şubesi", 6480);
    TxtSb = liste(Frames1, "TxtSb", 6480, 3240, 2415);
    satirEtiketi("Pr.Brm.", 8880);
    CmbPrBrm = liste(Frames1, "CmbPrBrm", 8880, 3240, 1095);
    satirEtiketi("Tutarı", 9960);
    TxtTtr = kutu(Frames1, "TxtTtr", 9960, 3240, 1575, 0, 360);
    satirEtiketi("Vade Tarihi", 11520);
    DtVade = tarihKutusu(Frames1, "DtVade", 11520, 3240, 1455);
    StyleButon3 = dugme(Frames1, "StyleButon3", QStringLiteral("Ekle"), 8760, 2520, 1215, 360);
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Sil"), 10080, 2520, 1215, 360);

    GRID1 = cekIzgarasi(Frames1, 240, 3720, 13095, 3375, CekSatiri::SutunSayisi);

    std::tie(LblYtl, LblUsd, LblEuro) = tutarBasliklari(Frames1, 7800, 1920, 7440);
    TxtYtlDvr = kutu(Frames1, "TxtYtlDvr", 7800, 7680, 1695, 0, 360);
    TxtDvz1Dvr = kutu(Frames1, "TxtDvz1Dvr", 9720, 7680, 1695, 0, 360);
    TxtDvz2Dvr = kutu(Frames1, "TxtDvz2Dvr", 11640, 7680, 1695, 0, 360);
    for (QLineEdit* k : {OrtVd, TxtAgrTrh, TxtYtlDvr, TxtDvz1Dvr, TxtDvz2Dvr}) {
        k->setReadOnly(true);
    }
    for (QLineEdit* k : {TxtDvzKur, TxtDvz2Kur, TxtTtr, TxtYtlDvr, TxtDvz1Dvr, TxtDvz2Dvr}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    otoTamamla(CmbIslm, false, false);
    for (QComboBox* k : {CmbBrcHsp, CmbAlcHsp, CmbBnk, TxtSb}) {
        otoTamamla(k, true);
    }
    otoTamamla(CmbPr, false, false);
    CmbPr->addItems({DovizYtl, DovizUsd, DovizEuro});
    CmbPrBrm->addItems({DovizYtl, DovizUsd, DovizEuro});
    for (QLineEdit* k : {TxtEvr, TxtAck, TxtDvzKur, TxtDvz2Kur, TxtCekNo, TxtHspNo, TxtTtr}) {
        odaktaSec(k);
    }
    // Tab order is the order of this list. Enter follows a chain of its own in enterIleIlerle,
    // which skips the batch date and puts the currency before the amount.
    QWidget* onceki = CmbIslm;
    for (QWidget* w : std::initializer_list<QWidget*>{
             CmbBrcHsp,  CmbAlcHsp,  TxtEvr,     TxtAck,      CmbPr,       DtTrh,  TxtDvzKur,
             TxtDvz2Kur, OrtVd,      TxtAgrTrh,  TxtCekNo,    TxtHspNo,    CmbBnk, TxtSb,
             TxtTtr,     CmbPrBrm,   DtVade,     StyleButon3, StyleButon4, YENI,   StyleButon1,
             KAYDET,     BtnYzdr,    Sil_,       CIK,         StyleButon2, GRID1,  xxx,
             TxtYtlDvr,  TxtDvz1Dvr, TxtDvz2Dvr, BrdNo}) {
        setTabOrder(onceki, w);
        onceki = w;
    }
    for (QObject* o : std::initializer_list<QObject*>{
             CmbIslm, CmbBrcHsp, CmbAlcHsp, TxtEvr, TxtAck, CmbPr, TxtDvzKur, TxtDvz2Kur, TxtCekNo,
             TxtHspNo, CmbBnk, TxtSb, CmbPrBrm, TxtTtr, BrdNo}) {
        o->installEventFilter(this);
    }

    connect(KAYDET, &StyleButon::clicked, this, &CEKISLEMLERI::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &CEKISLEMLERI::Sil_Click);
    connect(YENI, &StyleButon::clicked, this, &CEKISLEMLERI::YENI_Click);
    connect(StyleButon3, &StyleButon::clicked, this, &CEKISLEMLERI::Ekle_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(BtnYzdr, &StyleButon::clicked, this, &CEKISLEMLERI::BtnYzdr_Click);
    connect(StyleButon6, &StyleButon::clicked, this, &CEKISLEMLERI::Gonder_Click);
    // The text change covers typing and texts written by code, and islemDegisti ignores a kind
    // already listed. activated also comes for a pick of the kind already shown, which lists the
    // accounts anew; with doluIslem_ cleared first, a listing that fails is tried again at the
    // next change.
    connect(CmbIslm, &QComboBox::editTextChanged, this, [this] { islemDegisti(); });
    connect(CmbIslm, &QComboBox::activated, this, [this] {
        doluIslem_.clear();
        hesapListeleri();
    });
    connect(CmbBrcHsp, &QComboBox::activated, this, [this] { hesapSecildi(CmbBrcHsp); });
    connect(CmbAlcHsp, &QComboBox::activated, this, [this] { hesapSecildi(CmbAlcHsp); });
    connect(DtTrh, &QDateEdit::dateChanged, this, [this] { tarihDegisti(); });
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int r) { GRID1_Click(r); });
    etkinlesinceCalistir(this, [this] { Activate(); });
    DZN();
}

CEKISLEMLERI::~CEKISLEMLERI() {
    TEKERLEKBIRAK(this);
}

// Without the wheel binding nothing is set up and false is returned. A database error while the
// lists are filled is reported, yet the window opens.
bool CEKISLEMLERI::Load() {
    if (!tekerlegeBagla(this)) {
        return false;
    }
    temaUygula(Frames1, Frames2);
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
    DZN();
    HESAPLA();
    TxtDvzKur->setText(ustBarKuru(DovizUsd));
    TxtDvz2Kur->setText(ustBarKuru(DovizEuro));
    // Both dates start equal, so a line added without choosing a due date brings up the
    // VadeAyniGun question in Ekle_Click.
    DtVade->setDate(donemBugun());
    DtTrh->setDate(donemBugun());
    FORMBOYUTLA(QStringLiteral("CEKISLEMLERI"), this);
    try {
        const QSqlDatabase db = sirket();
        listeyiDoldur(CmbIslm, cekIslemleri(db));
        listeyiDoldur(CmbBnk, cekBankalari(db));
        metniGoster(CmbPr, DovizYtl);
        metniGoster(CmbPrBrm, DovizYtl);
        yazicilariDoldur(CmbYzc, CekIslemleriYaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

void CEKISLEMLERI::Activate() {
    if (tekerlegeBagla(this)) {
        HESAPLA();
    }
}

void CEKISLEMLERI::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

void CEKISLEMLERI::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

// Restores headings, widths and alignment. It is run again after lines change because satirYaz
// puts in new items that carry no alignment.
void CEKISLEMLERI::DZN() {
    GRID1->setColumnCount(CekSatiri::SutunSayisi);
    QStringList basliklar;
    for (const Sutun& s : Sutunlar) {
        basliklar << QString::fromUtf8(s.baslik);
    }
    GRID1->setHorizontalHeaderLabels(basliklar);
    for (int c = 0; c < CekSatiri::SutunSayisi; ++c) {
        const Sutun& s = Sutunlar[c];
        GRID1->setColumnHidden(c, s.genislik == 0);
        if (s.genislik > 0) {
            GRID1->setColumnWidth(c, twipPiksel(s.genislik));
        }
        const Qt::Alignment hiza = c == 6   ? Qt::AlignRight | Qt::AlignVCenter
                                   : s.sola ? Qt::AlignLeft | Qt::AlignVCenter
                                            : Qt::AlignHCenter | Qt::AlignTop;
        for (int r = 0; r < GRID1->rowCount(); ++r) {
            if (QTableWidgetItem* oge = GRID1->item(r, c)) {
                oge->setTextAlignment(hiza);
            }
        }
    }
}

CekSatiri CEKISLEMLERI::satir(int r) const {
    QStringList h;
    for (int c = 0; c < CekSatiri::SutunSayisi; ++c) {
        h << metin(GRID1, r, c);
    }
    return CekSatiri::hucrelerden(h);
}

// Blank rows are included, so that an index in the list is the grid's row; KAYDET_Click writes the
// record numbers back by it.
QList<CekSatiri> CEKISLEMLERI::satirlar() const {
    QList<CekSatiri> l;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        l << satir(r);
    }
    return l;
}

// The inverse of satir(). setItem takes ownership of the new item and deletes the one it replaces.
void CEKISLEMLERI::satirYaz(int r, const CekSatiri& s) {
    const QStringList h = s.hucreler();
    for (int c = 0; c < CekSatiri::SutunSayisi; ++c) {
        GRID1->setItem(r, c, new QTableWidgetItem(h[c]));
    }
}

// The boxes are filled after cekToplami has returned, so an error gives a message and leaves the
// former totals standing. DZN goes first to align items that were just written.
void CEKISLEMLERI::HESAPLA() {
    DZN();
    try {
        const CekToplami t =
            cekToplami(satirlar(), DtTrh->date(), TxtDvzKur->text(), TxtDvz2Kur->text());
        TxtYtlDvr->setText(t.ytl);
        TxtDvz1Dvr->setText(t.usd);
        TxtDvz2Dvr->setText(t.euro);
        OrtVd->setText(t.ortVd);
        TxtAgrTrh->setText(t.agrTrh);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

CekBordrosu CEKISLEMLERI::bordroOku() const {
    CekBordrosu b;
    b.islem = CmbIslm->currentText();
    b.borcluAdi = CmbBrcHsp->currentText();
    b.alacakliAdi = CmbAlcHsp->currentText();
    b.borclu = seciliHesap(CmbBrcHsp, yukluBorclu_);
    b.alacakli = seciliHesap(CmbAlcHsp, yukluAlacakli_);
    b.evrakNo = TxtEvr->text();
    b.brdNo = BrdNo->text();
    b.aciklama = TxtAck->text();
    b.doviz = CmbPr->currentText();
    b.tarih = DtTrh->date();
    b.usdKuru = TxtDvzKur->text();
    b.euroKuru = TxtDvz2Kur->text();
    b.agrTrh = TxtAgrTrh->text();
    b.satirlar = satirlar();
    b.surum = surum_;
    return b;
}

// The kind has to be written first. Its text change runs islemDegisti and with it hesapListeleri,
// which empties both account boxes and resets yukluBorclu_ and yukluAlacakli_; set earlier, the
// stored accounts would be lost. The totals are left to the caller.
void CEKISLEMLERI::bordroYaz(const CekBordrosu& b) {
    // The kind's accounts are listed as the text is written; the list then stands on the kind,
    // so that leaving the box as it is is no pick of the kind anew, which would list the
    // accounts again over the stored ones.
    metniGoster(CmbIslm, b.islem);
    hesabiGoster(CmbBrcHsp, b.borclu, b.borcluAdi);
    hesabiGoster(CmbAlcHsp, b.alacakli, b.alacakliAdi);
    yukluBorclu_ = b.borclu;
    yukluAlacakli_ = b.alacakli;
    surum_ = b.surum;
    TxtEvr->setText(b.evrakNo);
    BrdNo->setText(b.brdNo);
    TxtAck->setText(b.aciklama);
    metniGoster(CmbPr, b.doviz);
    TxtDvzKur->setText(b.usdKuru);
    TxtDvz2Kur->setText(b.euroKuru);
    GRID1->clearContents();
    GRID1->setRowCount(static_cast<int>(b.satirlar.size()));
    for (int r = 0; r < b.satirlar.size(); ++r) {
        satirYaz(r, b.satirlar[r]);
    }
    // The date is set without its signal: tarihDegisti would otherwise overwrite the stored days
    // of the lines just written. The block ends with the function.
    const QSignalBlocker sessiz(DtTrh);
    DtTrh->setDate(b.tarih);
}

void CEKISLEMLERI::izgarayiBosalt() {
    // Removes the cells but keeps the row count; the blank rows are filled again from the top by
    // Ekle_Click and cekAktar.
    GRID1->clearContents();
    DZN();
}

// The date and the rates stay for the next batch. Emptying the kind lists nothing, as islemDegisti
// ignores an empty text.
void CEKISLEMLERI::baslikBosalt() {
    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        metniGoster(k, QString());
    }
    for (QLineEdit* k : {TxtEvr, TxtAck, OrtVd, TxtAgrTrh}) {
        k->clear();
    }
    metniGoster(CmbPr, DovizYtl);
    yukluBorclu_.reset();
    yukluAlacakli_.reset();
    surum_.clear();
    // The account texts are gone: the next kind, the same one too, lists its accounts afresh.
    doluIslem_.clear();
}

void CEKISLEMLERI::KAYDET_Click() {
    if (!yazmaYetkisiVar(this) || !hesaplarSecili({CmbBrcHsp, CmbAlcHsp})) {
        return;
    }
    CekBordrosu b = bordroOku();
    if (!kayitBasarili([&b](const QSqlDatabase& db) { return cekBordrosuKaydet(db, b); })) {
        return;
    }
    TxtEvr->setText(b.evrakNo);
    BrdNo->setText(b.brdNo);
    // Column 0 keeps the record number of a line: Ekle_Click carries it over when the line is
    // edited, and cekNoBirakildi hands it to cekBul. Blank rows have no line number and are passed
    // over.
    for (int r = 0; r < b.satirlar.size() && r < GRID1->rowCount(); ++r) {
        if (!b.satirlar[r].sno.isEmpty()) {
            GRID1->setItem(r, 0, new QTableWidgetItem(b.satirlar[r].kayitNo));
        }
    }
    yukluBorclu_ = b.borclu;
    yukluAlacakli_ = b.alacakli;
    surum_ = b.surum;
    DZN();
    portfoyuYenile();
    mesajGoster(CekMesaji::KayitTamam);
}

void CEKISLEMLERI::portfoyuYenile() {
    // An open portfolio lists what the batch changed at once: nobody enters a cheque twice.
    if (QWidget* portfoy = acikPencere(QStringLiteral("cekler"))) {
        // Called by name, so the portfolio's class is not needed here; FILTRELE must remain a slot
        // or Q_INVOKABLE there, and a renaming would show at run time, not when compiling.
        QMetaObject::invokeMethod(portfoy, "FILTRELE");
    }
}

// Without a batch number there is nothing stored to void, and the click passes silently. The
// question comes before the rights check, and the screen is emptied after the deletion has
// succeeded.
void CEKISLEMLERI::Sil_Click() {
    if (BrdNo->text().trimmed().isEmpty()) {
        return;
    }
    if (!kasaKancalari().soruSor(CekMesaji::SilmeSorusu) || !yazmaYetkisiVar(this)) {
        return;
    }
    if (!kayitBasarili(
            [this](const QSqlDatabase& db) { return cekBordrosuSil(db, BrdNo->text(), surum_); })) {
        return;
    }
    portfoyuYenile();
    mesajGoster(CekMesaji::SilmeTamam);
    baslikBosalt();
    izgarayiBosalt();
}

void CEKISLEMLERI::YENI_Click() {
    baslikBosalt();
    izgarayiBosalt();
    // A new batch: a save must not take it for the stored one shown before.
    BrdNo->clear();
}

void CEKISLEMLERI::BrdNo_Enter() {
    // The entry on screen is the starting value for cekBordrosuYukle. The window is rewritten
    // after success alone, so a refused number leaves the batch shown as it was.
    CekBordrosu b = bordroOku();
    if (!islemBasarili([this, &b] { return cekBordrosuYukle(sirket(), BrdNo->text(), b); })) {
        return;
    }
    // A line taken back from the batch shown before, or typed for it, is no line of this one:
    // walked through by Enter it would be added to it.
    satirAlanlariniBosalt();
    bordroYaz(b);
    // Needed last: a recalculation set off by the change of kind still ran on the former lines,
    // and the date was set silently.
    HESAPLA();
}

// Adds the line boxes to the grid, or writes them over the line TxtRow names. Cheque number,
// amount and currency are required; bank, branch and account number may be blank.
void CEKISLEMLERI::Ekle_Click() {
    if (TxtCekNo->text().isEmpty()) {
        mesajGoster(CekMesaji::CekNoGiriniz);
        return;
    }
    if (TxtTtr->text().isEmpty()) {
        mesajGoster(CekMesaji::TutarGiriniz);
        return;
    }
    if (CmbPrBrm->currentText().isEmpty()) {
        mesajGoster(CekMesaji::ParaBirimiGiriniz);
        return;
    }
    if (DtTrh->date() == DtVade->date() && !kasaKancalari().soruSor(CekMesaji::VadeAyniGun)) {
        return;
    }
    try {
        CekSatiri s;
        int hedef = -1;
        if (TxtRow->text().isEmpty()) {
            // A row is added first, so the search for one without a line number cannot fail. With
            // three rows of which the first two are filled, the grid grows to four, hedef is 2 and
            // the line number 3; blank rows left by earlier clearing are used up from the top.
            GRID1->setRowCount(GRID1->rowCount() + 1);
            for (int r = 0; r < GRID1->rowCount() && hedef < 0; ++r) {
                if (metin(GRID1, r, 1).isEmpty()) {
                    hedef = r;
                }
            }
            s.sno = QString::number(hedef + 1);
        } else {
            bool sayi = false;
            // "3" means row index 2. A text that is no number or lies outside the grid throws, and
            // the catch below shows the message and keeps the typed boxes.
            hedef = TxtRow->text().toInt(&sayi) - 1;
            if (!sayi || hedef < 0 || hedef >= GRID1->rowCount()) {
                throw VeriHatasi(HataNo::GecersizBos, QStringLiteral("Satır yok"));
            }
            s.sno = TxtRow->text();
        }
        // An edited line keeps its stored record number; a new one finds the cell empty here.
        s.kayitNo = metin(GRID1, hedef, 0);
        s.cekNo = TxtCekNo->text().trimmed();
        s.hesapNo = TxtHspNo->text().trimmed();
        s.banka = CmbBnk->currentText().trimmed();
        s.sube = TxtSb->currentText().trimmed();
        s.tutar = TxtTtr->text().trimmed();
        s.paraBirim = CmbPrBrm->currentText().trimmed();
        s.vade = tarihMetni(DtVade->date());
        s.vadeGunu = QString::number(gunFarki(DtVade->date(), DtTrh->date()));
        satirYaz(hedef, s);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    satirAlanlariniBosalt();
    HESAPLA();
    TxtCekNo->setFocus(Qt::OtherFocusReason);
}

// Currency and due date stay for the next cheque. Clearing TxtRow ends the editing, so that the
// next Ekle_Click adds a line instead of overwriting one.
void CEKISLEMLERI::satirAlanlariniBosalt() {
    for (QLineEdit* k : {TxtCekNo, TxtHspNo, TxtTtr, TxtRow}) {
        k->clear();
    }
    metniGoster(CmbBnk, QString());
    metniGoster(TxtSb, QString());
}

void CEKISLEMLERI::GRID1_Click(int r) {
    const CekSatiri s = satir(r);
    TxtCekNo->setText(s.cekNo);
    if (const std::optional<QDate> vade = tarihOku(s.vade)) {
        DtVade->setDate(*vade);
    }
    // The line's own bank and branch, not the first names they begin.
    metniKoy(CmbBnk, s.banka);
    metniKoy(TxtSb, s.sube);
    TxtHspNo->setText(s.hesapNo);
    TxtTtr->setText(s.tutar);
    metniGoster(CmbPrBrm, s.paraBirim.isEmpty() ? DovizYtl : s.paraBirim);
    // From here Ekle_Click replaces this line; a click on r = 2 stores "3".
    TxtRow->setText(QString::number(r + 1));
}

// True means the window can take handed-over cheques. A stored batch is put away without a
// question, unsaved lines after a yes, and with neither there is nothing to clear. A no keeps the
// lines and returns false.
bool CEKISLEMLERI::devirIcinHazirla() {
    bool satirVar = false;
    for (int r = 0; r < GRID1->rowCount() && !satirVar; ++r) {
        satirVar = !metin(GRID1, r, 1).isEmpty();
    }
    const bool kayitli = !BrdNo->text().trimmed().isEmpty();
    if (!kayitli && !satirVar) {
        return true;
    }
    if (!kayitli && !kasaKancalari().soruSor(CekMesaji::KaydedilmemisBordro)) {
        return false;
    }
    YENI_Click();
    return true;
}

void CEKISLEMLERI::cekAktar(const QStringList& hucreler) {
    // Never over a line already there, and no gap before the handed-over one: the first row
    // without a line number, a new one when there is none.
    int hedef = -1;
    for (int r = 0; r < GRID1->rowCount() && hedef < 0; ++r) {
        if (metin(GRID1, r, 1).isEmpty()) {
            hedef = r;
        }
    }
    if (hedef < 0) {
        hedef = GRID1->rowCount();
    }
    // Leaves a blank row below the new line: with two filled rows and no free one, hedef is 2 and
    // the grid gets four rows.
    GRID1->setRowCount(qMax(GRID1->rowCount(), hedef + 2));
    // The handed-over cells begin with the cheque number, column 2, so the record and line numbers
    // are put before them.
    CekSatiri s =
        CekSatiri::hucrelerden(QStringList{QString(), QString::number(hedef + 1)} + hucreler);
    s.kayitNo.clear();
    satirYaz(hedef, s);
    // Setting a different date already runs tarihDegisti; the call of HESAPLA also covers the case
    // where the date is unchanged and no signal comes.
    DtTrh->setDate(QDate::currentDate());
    HESAPLA();
}

// Called at each change of the text. A kind whose accounts are listed is skipped, since listing
// again would wipe the accounts chosen.
void CEKISLEMLERI::islemDegisti() {
    if (listeDolduruluyor_ || CmbIslm->currentText().isEmpty() ||
        CmbIslm->currentText() == doluIslem_) {
        return;
    }
    hesapListeleri();
}

void CEKISLEMLERI::hesapListeleri() {
    try {
        const std::optional<CekIslemHesaplari> h =
            cekIslemHesaplari(sirket(), CmbIslm->currentText());
        // An undefined kind leaves the lists and doluIslem_ as they were.
        if (!h) {
            mesajGoster(CekMesaji::IslemTanimsiz);
            return;
        }
        doluIslem_ = CmbIslm->currentText();
        for (int i = 0; i < h->bosAdlar; ++i) {
            mesajGoster(KasaMesaji::BosHesapAdi);
        }
        const auto doldur = [](QComboBox* kutu, const QList<KasaHesabi>& l, const QVariant& msj) {
            kutu->clear();
            hesaplariDoldur(kutu, l);
            // Filling an empty box selects its first item; the text is emptied so that no account
            // is chosen unless the kind names a default.
            metniGoster(kutu, QString());
            if (!msj.isNull() && !msj.toString().isEmpty()) {
                varsayilaniGoster(kutu, msj.toString());
            }
        };
        // The numbering is crossed: msj2 is the default for the creditor, msj1 for the debtor.
        doldur(CmbAlcHsp, h->alacak, h->msj2);
        doldur(CmbBrcHsp, h->borc, h->msj1);
        // Accounts of a loaded batch no longer apply; bordroYaz sets them again after this has
        // run.
        yukluBorclu_.reset();
        yukluAlacakli_.reset();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    HESAPLA();
}

// The batch's currency follows the account picked last, on either side; when none is found for it,
// CmbPr is left alone.
void CEKISLEMLERI::hesapSecildi(QComboBox* kutu) {
    QString ad = kutu->currentText();
    if (kutu == CmbAlcHsp) {
        ad = ad.trimmed();
    }
    try {
        if (const std::optional<QString> para = hesapParaBirimi(sirket(), ad)) {
            metniGoster(CmbPr, *para);
        }
    } catch (const VeriHatasi&) {
        // The currency only follows an account when it can be read.
    }
}

void CEKISLEMLERI::cekNoBirakildi() {
    try {
        const QString kendi =
            TxtRow->text().isEmpty() ? QString() : metin(GRID1, TxtRow->text().toInt() - 1, 0);
        const std::optional<BilinenCek> c = cekBul(sirket(), TxtCekNo->text(), kendi);
        // An unknown cheque leaves what was typed; a known one replaces account number, bank,
        // branch, amount and currency.
        if (!c) {
            return;
        }
        TxtHspNo->setText(c->hesapNo);
        metniKoy(CmbBnk, c->banka);
        metniKoy(TxtSb, c->sube);
        TxtTtr->setText(c->tutar);
        metniGoster(CmbPrBrm, c->paraBirim);
        if (c->vade.isValid()) {
            DtVade->setDate(c->vade);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void CEKISLEMLERI::kurBirakildi(QLineEdit* kutu) {
    const std::optional<double> kur = sayiOku(kutu->text().trimmed());
    if (kur) {
        kutu->setText(kurMetni(*kur));
    } else {
        // A text that is no number is replaced by the top bar's rate of the currency this box
        // stands for.
        kutu->setText(ustBarKuru(kutu == TxtDvzKur ? DovizUsd : DovizEuro));
    }
}

void CEKISLEMLERI::tutarBirakildi() {
    const QString m = TxtTtr->text().trimmed();
    const std::optional<double> tutar = m.isEmpty() ? std::nullopt : sayiOku(m);
    if (tutar) {
        TxtTtr->setText(girisMaskesiyle(*tutar, Para::Ytl));
        return;
    }
    // An empty box becomes the zero text silently; a text that is no number does so after the
    // message.
    if (!m.isEmpty()) {
        mesajGoster(CekMesaji::GecerliDeger);
    }
    TxtTtr->setText(SifirTutar);
}

void CEKISLEMLERI::subeListesi(bool subeyiTut) {
    // Taken before the list is filled, which replaces the box's contents. It is put back when the
    // bank is unchanged; under another bank the old branch would not belong.
    const QString sube = TxtSb->currentText();
    try {
        listeyiDoldur(TxtSb, cekSubeleri(sirket(), CmbBnk->currentText()));
        if (subeyiTut) {
            metniKoy(TxtSb, sube);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void CEKISLEMLERI::tarihDegisti() {
    try {
        for (int r = 0; r < GRID1->rowCount(); ++r) {
            const QString vade = metin(GRID1, r, 8);
            if (vade.isEmpty()) {
                // Lines fill from the top, so the first blank due date is taken as their end.
                break;
            }
            const std::optional<QDate> d = tarihOku(vade);
            if (!d) {
                // Rows above this one have been reworked by now; the totals are not.
                throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Tarih değil: ") + vade);
            }
            GRID1->setItem(r, 9,
                           new QTableWidgetItem(QString::number(gunFarki(*d, DtTrh->date()))));
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    HESAPLA();
}

// TxtTtr and BrdNo are no sources here because eventFilter handles their Enter itself. Moving the
// focus raises FocusOut on the box left, so its lookup or formatting runs as it does with Tab.
bool CEKISLEMLERI::enterIleIlerle(QObject* nesne) {
    const std::pair<QObject*, QWidget*> zincir[] = {
        {CmbIslm, CmbBrcHsp},    {CmbBrcHsp, CmbAlcHsp}, {CmbAlcHsp, TxtEvr},
        {TxtEvr, TxtAck},        {TxtAck, CmbPr},        {CmbPr, TxtDvzKur},
        {TxtDvzKur, TxtDvz2Kur}, {TxtDvz2Kur, TxtCekNo}, {TxtCekNo, TxtHspNo},
        {TxtHspNo, CmbBnk},      {CmbBnk, TxtSb},        {TxtSb, CmbPrBrm},
        {CmbPrBrm, TxtTtr}};
    for (const auto& [kaynak, hedef] : zincir) {
        if (kaynak == nesne) {
            hedef->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

bool CEKISLEMLERI::eventFilter(QObject* nesne, QEvent* olay) {
    switch (olay->type()) {
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus != Qt::Key_Return && tus != Qt::Key_Enter) {
                return false;
            }
            if (nesne == BrdNo) {
                BrdNo_Enter();
                return true;
            }
            if (nesne == TxtTtr) {
                // The amount is normalised as the box is left, then the button is pressed.
                StyleButon3->setFocus(Qt::OtherFocusReason);
                if (girisMetinleri_.degisti(TxtTtr)) {
                    tutarBirakildi();
                }
                TUSGONDER();
                return true;
            }
            return enterIleIlerle(nesne);
        }
        case QEvent::FocusIn:
            if (auto* k = qobject_cast<QComboBox*>(nesne); k != nullptr && k->lineEdit()) {
                k->lineEdit()->selectAll();
            }
            // The text recorded here is what FocusOut compares with, so a box handled there must
            // pass through here first.
            girisMetinleri_.odaklandi(nesne);
            return false;
        case QEvent::FocusOut: {
            // A box left as it was runs no lookup and rewrites nothing: a line taken back keeps
            // its figures.
            const bool degisti = girisMetinleri_.degisti(nesne);
            if (nesne == TxtCekNo && degisti) {
                cekNoBirakildi();
            } else if ((nesne == TxtDvzKur || nesne == TxtDvz2Kur) && degisti) {
                kurBirakildi(static_cast<QLineEdit*>(nesne));
            } else if (nesne == TxtTtr && degisti) {
                tutarBirakildi();
            } else if (nesne == CmbBnk) {
                // The branches are listed even for an unchanged bank, because GRID1_Click and
                // cekNoBirakildi write a bank without listing them; the branch shown is then kept.
                subeListesi(!degisti);
            }
            return false;
        }
        default:
            return false;
    }
}

void CEKISLEMLERI::MouseWheel(int, int Rotation, int, int) {
    izgarayiSayfala(GRID1, Rotation);
}

void CEKISLEMLERI::BtnYzdr_Click() {
    // The kind is told by the first two characters of its text: one beginning with 33 or 34 can be
    // printed, 35 is refused.
    const QString tur = CmbIslm->currentText().trimmed().left(2);
    if (tur != QLatin1String("33") && tur != QLatin1String("34")) {
        mesajGoster(CekMesaji::YazdirilamazIslem);
        return;
    }
    Frames2->raise();
}

void CEKISLEMLERI::Gonder_Click() {
    try {
        // The totals are taken as shown, not worked out again, and bordroOku supplies the batch as
        // it stands on screen.
        const CekToplami toplam{TxtYtlDvr->text(), TxtDvz1Dvr->text(), TxtDvz2Dvr->text(),
                                OrtVd->text(), TxtAgrTrh->text()};
        const std::optional<BordroSayfasi> sayfa = cekBordroSayfasi(sirket(), bordroOku(), toplam);
        if (!sayfa) {
            return;
        }
        const std::unique_ptr<CalismaKitabi> kitap = cekBordroKitabi(*sayfa);
        if (kitap) {
            cekKitabiGonder(*kitap, QStringLiteral("CekBordro"), OpYzdr->isChecked(),
                            CmbYzc->currentText());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
