/*
 * Lets the user enter, load, save and delete one account card, with its opening balances, notes
 * and discount rates. Data passes through CariKartFormu: formuOku gathers the boxes, the card
 * functions work on that struct, and formuYaz puts the result back. Country and province travel as
 * codes in hidden boxes, which the focus handling in eventFilter fills from the names typed in the
 * combos. DUZENLE tells a stored card from a new one, and surum_ goes along with a save or delete.
 * The constructor builds the controls; Load then checks the period and fills the lists.
 */
#include "accounts/CARIKART.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "admin/PencereParcalari.h"
#include "admin/YonetimKancalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/MesajKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// Longest note in characters; the handler in sekme2 cuts off whatever goes beyond it.
constexpr int NotSiniri = 255;
constexpr int YardimBaglami = 1114;

// The document window a quick card hands its title back to, by the caller code.
QString cagiranPencere(const QString& kod) {
    if (kod == CagiranForm::Fatura()) {
        return QStringLiteral("FATURA");
    }
    if (kod == CagiranForm::Irsaliye()) {
        return QStringLiteral("IRSALIYE");
    }
    if (kod == CagiranForm::Siparis()) {
        return QStringLiteral("SIPARIS");
    }
    if (kod == CagiranForm::HizliSatis()) {
        return QStringLiteral("HIZLISATIS");
    }
    // An unknown or empty code gives an empty name, which both users of this function read as no
    // caller.
    return {};
}

// Makes a combo of the form's fixed row height. An editable one must not add typed text to its own
// list, hence NoInsert, and it loses the completer that setEditable installs, so Qt does not
// finish the user's text by itself.
QComboBox* liste(QWidget* ust, const char* ad, float sol, float tepe, float en, bool yazilir) {
    auto* k = denetim<QComboBox>(ust, ad, sol, tepe, en, 360);
    k->setEditable(yazilir);
    if (yazilir) {
        k->setInsertPolicy(QComboBox::NoInsert);
        k->setCompleter(nullptr);
    }
    return k;
}

// Makes a box that carries state rather than input: DUZENLE, the caller code, the country and
// province codes and the three CKD values. It takes no focus, so the keyboard cannot land on
// something unseen.
QLineEdit* gizli(QWidget* ust, const char* ad, float sol, float tepe, float en, float boy) {
    QLineEdit* k = kutu(ust, ad, sol, tepe, en, 0, boy);
    k->hide();
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// Sorts in place by Turkish rules, ignoring case. Plain code point order would put names starting
// with Ç, İ or Ş after Z; here "Çin" follows the names in C and comes before those in D.
void sirala(QStringList& liste) {
    QCollator c{QLocale(QLocale::Turkish, QLocale::Turkey)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(liste.begin(), liste.end(), c);
}

}  // namespace

// The order of the build steps matters: sekmeSirasi and baglantilar use the control pointers,
// which stay null until basligiKur and sekmeleriKur have run. Closing the window also deletes it,
// so no pointer to it may be kept beyond that.
CARIKART::CARIKART() {
    setObjectName(QStringLiteral("CARIKART"));
    setWindowTitle(QStringLiteral("Cari Kartlar"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 10110);
    twipYaz(this, Kenar::Yukseklik, 8175);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Cari Kart Bilgileri"), 0, 0, 10095, 8175);
    Image1 = denetim<QLabel>(Frames1, "Image1", -720, 0, 10800, 8160);
    Image1->lower();
    surukleBagla(Image1, this);
    basligiKur();
    sekmeleriKur();
    sekmeSirasi();
    baglantilar();
}

void CARIKART::basligiKur() {
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 495, 1335, 480);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 1560, 495, 1335, 480);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 3000, 495, 1335, 480);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 4440, 495, 1335, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 5880, 495, 1335, 495);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 7320, 495, 1335, 495);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 9660, 90, 375, 255);

    // Tops of the label rows, shared by the left and right columns. A box sits 120 above its label
    // to line up with the text: the first row has its label at 1200 and its box at 1080.
    const float satir[] = {1200, 1680, 2160, 2640, 3120};
    etiket(Frames1, QStringLiteral("Cari Kodu"), 240, satir[0], 1335);
    MID2TEXT = kutu(Frames1, "MID2TEXT", 1680, satir[0] - 120, 1335, 10, 360);
    etiket(Frames1, QStringLiteral("Ünvanı"), 240, satir[1], 1335);
    UNVANTEXT = kutu(Frames1, "UNVANTEXT", 1680, satir[1] - 120, 2655, 30, 360);
    etiket(Frames1, QStringLiteral("Tam Ünvanı"), 240, satir[2], 1335);
    TAMUNVANTEXT = kutu(Frames1, "TAMUNVANTEXT", 1680, satir[2] - 120, 3855, 100, 360);
    etiket(Frames1, QStringLiteral("Vergi Dairesi"), 240, satir[3], 1335);
    VDTEXT = kutu(Frames1, "VDTEXT", 1680, satir[3] - 120, 2055, 25, 360);
    etiket(Frames1, QStringLiteral("Vergi No."), 240, satir[4], 1335);
    VNTEXT = kutu(Frames1, "VNTEXT", 1680, satir[4] - 120, 2055, 25, 360);

    etiket(Frames1, QStringLiteral("Cari Türü"), 5640, satir[0], 1455);
    CARITURCOMBO = liste(Frames1, "CARITURCOMBO", 7200, satir[0] - 120, 2055, false);
    etiket(Frames1, QStringLiteral("Grup"), 5640, satir[1], 1455);
    GRUPCOMBO = liste(Frames1, "GRUPCOMBO", 7200, satir[1] - 120, 2055, true);
    etiket(Frames1, QStringLiteral("Para Birimi"), 5640, satir[2], 1455);
    PARACOMBO = liste(Frames1, "PARACOMBO", 7200, satir[2] - 120, 2055, true);
    PARACOMBO->addItems({acilisParaAdi(0), acilisParaAdi(1), acilisParaAdi(2)});
    metniGoster(PARACOMBO, acilisParaAdi(0));
    etiket(Frames1, QStringLiteral("Yetkili Adı"), 5640, satir[3], 1455);
    YETKILITEXT = kutu(Frames1, "YETKILITEXT", 7200, satir[3] - 120, 2535, 50, 360);
    etiket(Frames1, QStringLiteral("Kdv Dahil/Hariç"), 5640, satir[4], 1455);
    KDV = denetim<QCheckBox>(Frames1, "KDV", 7200, 3120, 375, 255);

    DUZENLE = gizli(Frames1, "DUZENLE", 3000, 1080, 1335, 315);
    TxtFrm = gizli(Frames1, "TxtFrm", 4320, 2760, 975, 375);
    for (QLineEdit* k : {UNVANTEXT, TAMUNVANTEXT, VDTEXT, VNTEXT, YETKILITEXT, MID2TEXT}) {
        odaktaSec(k);
    }
}

// Adds four empty pages first and then fills them, because each sekme function needs its page as
// parent. The "Tab 0" to "Tab 3" titles are placeholders that Load replaces.
void CARIKART::sekmeleriKur() {
    TabKontrol1 = denetim<QTabWidget>(Frames1, "TabKontrol1", 120, 3600, 9735, 3975);
    for (int i = 0; i < 4; ++i) {
        auto* sayfa = new QWidget;
        TabKontrol1->addTab(sayfa, QStringLiteral("Tab %1").arg(i));
    }
    sekme0(TabKontrol1->widget(0));
    sekme1(TabKontrol1->widget(1));
    sekme2(TabKontrol1->widget(2));
    sekme3(TabKontrol1->widget(3));
}

void CARIKART::sekme0(QWidget* s) {
    etiket(s, QStringLiteral("Adres"), 360, 900, 1095);
    ADRTEXT = kutu(s, "ADRTEXT", 1560, 840, 4335, 255, 360);
    etiket(s, QStringLiteral("Ülke"), 360, 1380, 1095);
    CmbUlke = liste(s, "CmbUlke", 1560, 1320, 4335, true);
    otoTamamlaBagla(CmbUlke);
    etiket(s, QStringLiteral("İl"), 360, 1860, 1095);
    ILCOMBO = liste(s, "ILCOMBO", 1560, 1800, 4335, true);
    otoTamamlaBagla(ILCOMBO);
    etiket(s, QStringLiteral("İlçe"), 360, 2340, 1095);
    ILCETEXT = kutu(s, "ILCETEXT", 1560, 2280, 2055, 25, 360);
    etiket(s, QStringLiteral("E-mail"), 360, 2820, 1095);
    EMAILTEXT = kutu(s, "EMAILTEXT", 1560, 2760, 4215, 50, 360);
    etiket(s, QStringLiteral("Web Sitesi"), 360, 3300, 1095);
    WEBTEXT = kutu(s, "WEBTEXT", 1560, 3240, 4215, 50, 360);
    struct Tel {
        // A reference to the member pointer, so that assigning t.kutu in the loop sets TEL1TEXT
        // and its siblings themselves. It works through a const Tel as well, since const does not
        // reach through a reference.
        QLineEdit*& kutu;
        const char* ad;
        const char* etiket;
        float tepe;
    };
    const Tel teller[] = {{TEL1TEXT, "TEL1TEXT", "Tel No. 1", 840},
                          {TEL2TEXT, "TEL2TEXT", "Tel No. 2", 1320},
                          {FAXTEXT, "FAXTEXT", "Fax No.", 1800},
                          {GSMTEXT, "GSMTEXT", "Cep No.", 2280}};
    for (const Tel& t : teller) {
        etiket(s, QString::fromUtf8(t.etiket), 6240, t.tepe + 60, 915);
        t.kutu = kutu(s, t.ad, 7200, t.tepe, 2055, 17, 360);
        odaktaSec(t.kutu);
    }
    TxtUlke = gizli(s, "TxtUlke", 840, 1320, 255, 375);
    TxtIl = gizli(s, "TxtIl", 840, 1920, 255, 375);
    for (QLineEdit* k : {ADRTEXT, ILCETEXT, EMAILTEXT, WEBTEXT}) {
        odaktaSec(k);
    }
}

void CARIKART::sekme1(QWidget* s) {
    auto* borc = etiket(s, QStringLiteral("BORÇ BAKİYE"), 2160, 840, 2055);
    auto* alacak = etiket(s, QStringLiteral("ALACAK BAKİYE"), 4440, 840, 2055);
    borc->setAlignment(Qt::AlignCenter);
    alacak->setAlignment(Qt::AlignCenter);
    // One currency row: debit box, credit box and hidden CKD box, bound by reference so the loop
    // fills the members. The rows follow the index order of borcKutulari and its siblings: 0 is
    // YTL, 1 is USD, 2 is EURO.
    struct Satir {
        const char* para;
        float tepe;
        QLineEdit*& borc;
        const char* borcAdi;
        QLineEdit*& alacak;
        const char* alacakAdi;
        QLineEdit*& kayit;
        const char* kayitAdi;
    };
    const Satir satirlar[] = {
        {"YTL", 1200, YTLBORC, "YTLBORC", YTLALACAK, "YTLALACAK", CKD1, "CKD1"},
        {"USD", 1680, DVZ1BORC, "DVZ1BORC", DVZ1ALACAK, "DVZ1ALACAK", CKD2, "CKD2"},
        {"EURO", 2160, DVZ2BORC, "DVZ2BORC", DVZ2ALACAK, "DVZ2ALACAK", CKD3, "CKD3"},
    };
    for (const Satir& r : satirlar) {
        etiket(s, QString::fromLatin1(r.para), 600, r.tepe + 120, 1335);
        r.borc = kutu(s, r.borcAdi, 2160, r.tepe, 2055, 0, 360);
        r.alacak = kutu(s, r.alacakAdi, 4440, r.tepe, 2055, 0, 360);
        r.kayit = gizli(s, r.kayitAdi, 6840, r.tepe, 375, 360);
        for (QLineEdit* k : {r.borc, r.alacak}) {
            k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            odaktaSec(k);
            // The filter notes the text on entry and formats the amount on leaving; without it the
            // box would keep whatever was typed.
            k->installEventFilter(this);
        }
    }
}

void CARIKART::sekme2(QWidget* s) {
    etiket(s, QStringLiteral("Notlar"), 840, 840, 1335);
    NOTLARTEXT = denetim<QPlainTextEdit>(s, "NOTLARTEXT", 840, 1200, 8415, 1575);
    // Tab moves on to the next control instead of putting a tab character into the note.
    NOTLARTEXT->setTabChangesFocus(true);
    connect(NOTLARTEXT, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = NOTLARTEXT->toPlainText();
        if (metin.size() > NotSiniri) {
            // setPlainText fires textChanged again, but that nested call finds 255 characters and
            // stops. A pasted note of 300 characters thus loses its last 45. The new text also
            // puts the caret at the start, so it is moved to the end for typing to go on.
            NOTLARTEXT->setPlainText(metin.left(NotSiniri));
            NOTLARTEXT->moveCursor(QTextCursor::End);
        }
    });
}

// Builds the three discount boxes through the addresses of their member pointers. They share the
// amount handling in eventFilter, where tutarParasi gives them currency 0.
void CARIKART::sekme3(QWidget* s) {
    const float tepeler[] = {840, 1440, 2040};
    QLineEdit** kutular[] = {&ISKTEXT1, &ISKTEXT2, &ISKTEXT3};
    const char* adlar[] = {"ISKTEXT1", "ISKTEXT2", "ISKTEXT3"};
    for (int i = 0; i < 3; ++i) {
        etiket(s, QStringLiteral("İskonto Oranı %1").arg(i + 1), 720, tepeler[i] + 120, 1695);
        *kutular[i] = kutu(s, adlar[i], 2520, tepeler[i], 1095, 0, 360);
        odaktaSec(*kutular[i]);
        (*kutular[i])->installEventFilter(this);
    }
}

// Chains the controls pairwise, each to the one before it, so a control's place in the array is
// its place in the Tab order. The contact person, the VAT check box and the country come near the
// end, whatever their place on screen. The hidden boxes are left out.
void CARIKART::sekmeSirasi() {
    QWidget* sira[] = {MID2TEXT,  UNVANTEXT, TAMUNVANTEXT, VDTEXT,      VNTEXT,      CARITURCOMBO,
                       GRUPCOMBO, PARACOMBO, ADRTEXT,      ILCOMBO,     ILCETEXT,    EMAILTEXT,
                       WEBTEXT,   TEL1TEXT,  TEL2TEXT,     FAXTEXT,     GSMTEXT,     YTLBORC,
                       YTLALACAK, DVZ1BORC,  DVZ1ALACAK,   DVZ2BORC,    DVZ2ALACAK,  NOTLARTEXT,
                       ISKTEXT1,  ISKTEXT2,  ISKTEXT3,     YENI,        StyleButon1, KAYDET,
                       Sil_,      CIK,       StyleButon2,  TabKontrol1, YETKILITEXT, KDV,
                       xxx,       CmbUlke};
    for (size_t i = 1; i < std::size(sira); ++i) {
        QWidget::setTabOrder(sira[i - 1], sira[i]);
    }
}

void CARIKART::baglantilar() {
    connect(YENI, &StyleButon::clicked, this, &CARIKART::YENI_Click);
    connect(KAYDET, &StyleButon::clicked, this, &CARIKART::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &CARIKART::Sil_Click);
    connect(StyleButon1, &StyleButon::clicked, this, &CARIKART::StyleButon1_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { yonetimKancalari().yardimGoster(YardimBaglami); });
    // The type shown picked again is no new choice: the group stays.
    connect(CARITURCOMBO, &QComboBox::activated, this, [this] {
        // The signal comes from a user's pick, not from setCurrentIndex, so MID2TEXT_Enter has to
        // call turSecildi itself. After turleriDoldur gruplarinTuru_ is empty, and the next pick
        // of a type always loads its groups.
        if (CARITURCOMBO->currentText() != gruplarinTuru_) {
            turSecildi();
        }
    });
    // A document window that writes its caller code opens a quick card.
    connect(TxtFrm, &QLineEdit::textChanged, this, [this](const QString& kod) {
        // Reacts to setText too, which is how another window starts it. Writing the code already
        // present changes nothing and opens nothing. The title is kept (true) because the caller
        // has put it in UNVANTEXT.
        if (!cagiranPencere(kod.trimmed()).isEmpty()) {
            hizliKartAc(true);
        }
    });
    // The code box needs the filter for Enter and for its check on leaving, the combos for
    // selecting their text on entry and, for country and province, for turning names into codes.
    // The amount boxes got theirs when they were built.
    for (QWidget* k :
         std::initializer_list<QWidget*>{MID2TEXT, CmbUlke, ILCOMBO, GRUPCOMBO, PARACOMBO}) {
        k->installEventFilter(this);
    }
}

// Returns false, before filling anything, when the period check fails. A data error while filling
// the lists is shown but still gives true, so the window opens with what could be read.
bool CARIKART::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.toInt());
    const char* basliklar[] = {"Detay Bilgileri", "Bakiye Bilgileri", "Notlar", "İskontolar"};
    for (int i = 0; i < 4; ++i) {
        TabKontrol1->setTabText(i, QString::fromUtf8(basliklar[i]));
    }
    try {
        turleriDoldur();
        // The hidden code and the name shown are set together: formuOku reads the code, while the
        // user sees the combo.
        TxtUlke->setText(TurkiyeUlkeKodu);
        metniGoster(CmbUlke, TurkiyeUlkeAdi);
        ILCOMBO->clear();
        ILCOMBO->addItems(kartUlkeIlleri(TurkiyeUlkeKodu));
        // Filling an empty combo selects its first row, so the text is blanked; otherwise a new
        // card would seem to have a province.
        metniGoster(ILCOMBO, QString());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    FORMBOYUTLA(QStringLiteral("CARIKART"), this);
    return true;
}

// Reloads the account types and leaves none chosen. Both callers, Load and yeniKart, catch the
// VeriHatasi that the query may throw.
void CARIKART::turleriDoldur() {
    CARITURCOMBO->clear();
    CARITURCOMBO->addItems(cariTurleri());
    // addItems on an empty combo selects the first row, which would pass for a choice the user
    // never made.
    CARITURCOMBO->setCurrentIndex(-1);
    gruplarinTuru_.clear();
}

// Loads the groups of the chosen type by way of its main account and shows the default group. A
// caller that wants another group shown must set it afterwards, as MID2TEXT_Enter does.
void CARIKART::turSecildi() {
    gruplarinTuru_ = CARITURCOMBO->currentText();
    try {
        GRUPCOMBO->clear();
        GRUPCOMBO->addItems(cariGruplari(cariTuruAnaHesap(CARITURCOMBO->currentText())));
        metniGoster(GRUPCOMBO, CariVarsayilanGrup);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// These arrays give the boxes by currency index, in the same order as borc, alacak and CKD in
// CariKartFormu. Changing the order in one of them would file amounts under another currency.
std::array<QLineEdit*, CariParaSayisi> CARIKART::borcKutulari() const {
    return {YTLBORC, DVZ1BORC, DVZ2BORC};
}
std::array<QLineEdit*, CariParaSayisi> CARIKART::alacakKutulari() const {
    return {YTLALACAK, DVZ1ALACAK, DVZ2ALACAK};
}
// The hidden boxes that carry the CKD values from the form last written to the next one read, so a
// save gets back what the load delivered.
std::array<QLineEdit*, CariParaSayisi> CARIKART::kayitKutulari() const {
    return {CKD1, CKD2, CKD3};
}
std::array<QLineEdit*, 3> CARIKART::iskontoKutulari() const {
    return {ISKTEXT1, ISKTEXT2, ISKTEXT3};
}

// Takes the texts as they stand, without checking them. Country and province come from the hidden
// code boxes, so a name typed in a combo counts once leaving that combo has turned it into a code.
CariKartFormu CARIKART::formuOku() const {
    CariKartFormu f;
    f.MID2 = MID2TEXT->text();
    f.UNVAN = UNVANTEXT->text();
    f.TAMUNVAN = TAMUNVANTEXT->text();
    f.YETKILI = YETKILITEXT->text();
    f.Ulke = TxtUlke->text();
    f.Adres = ADRTEXT->text();
    f.Sehir = TxtIl->text();
    f.Ilce = ILCETEXT->text();
    f.Tel1 = TEL1TEXT->text();
    f.Tel2 = TEL2TEXT->text();
    f.Fax = FAXTEXT->text();
    f.Gsm = GSMTEXT->text();
    f.email = EMAILTEXT->text();
    f.Web = WEBTEXT->text();
    f.cariTuru = CARITURCOMBO->currentText();
    f.grup = GRUPCOMBO->currentText();
    f.paraBirimi = PARACOMBO->currentText();
    f.Vergi_D = VDTEXT->text();
    f.Vergi_No = VNTEXT->text();
    f.Not = NOTLARTEXT->toPlainText();
    f.KDV = KDV->isChecked();
    for (int i = 0; i < 3; ++i) {
        f.isk[i] = iskontoKutulari()[i]->text();
    }
    for (int p = 0; p < CariParaSayisi; ++p) {
        f.borc[p] = borcKutulari()[p]->text();
        f.alacak[p] = alacakKutulari()[p]->text();
        f.CKD[p] = kayitKutulari()[p]->text();
    }
    f.DUZENLE = DUZENLE->text();
    f.surum = surum_;
    return f;
}

// Sets the currency combo but not those of type, group, country and province. Whoever writes a
// different card must show these separately, as MID2TEXT_Enter and yeniKart do for the country.
void CARIKART::formuYaz(const CariKartFormu& f) {
    const std::pair<QLineEdit*, QString> kutular[] = {
        {DUZENLE, f.DUZENLE},       {MID2TEXT, f.MID2},       {UNVANTEXT, f.UNVAN},
        {TAMUNVANTEXT, f.TAMUNVAN}, {YETKILITEXT, f.YETKILI}, {ADRTEXT, f.Adres},
        {TxtIl, f.Sehir},           {WEBTEXT, f.Web},         {ILCETEXT, f.Ilce},
        {TEL1TEXT, f.Tel1},         {TEL2TEXT, f.Tel2},       {FAXTEXT, f.Fax},
        {GSMTEXT, f.Gsm},           {EMAILTEXT, f.email},     {VDTEXT, f.Vergi_D},
        {VNTEXT, f.Vergi_No},       {TxtUlke, f.Ulke}};
    for (const auto& [kutu, metin] : kutular) {
        kutu->setText(metin);
    }
    // Must change together with the boxes: the next save, delete or move of earlier records passes
    // it on as the state of the card shown.
    surum_ = f.surum;
    NOTLARTEXT->setPlainText(f.Not);
    KDV->setChecked(f.KDV);
    for (int i = 0; i < 3; ++i) {
        iskontoKutulari()[i]->setText(f.isk[i]);
    }
    for (int p = 0; p < CariParaSayisi; ++p) {
        borcKutulari()[p]->setText(f.borc[p]);
        alacakKutulari()[p]->setText(f.alacak[p]);
        kayitKutulari()[p]->setText(f.CKD[p]);
    }
    metniGoster(PARACOMBO, f.paraBirimi);
}

// Turns the form into a new card. The title is taken aside first, because yeniKartFormu works on
// the whole form and a quick card opened through TxtFrm must keep the title its caller wrote. If
// the types cannot be read, the boxes are not rewritten.
void CARIKART::yeniKart(bool unvaniKoru) {
    const QString unvan = UNVANTEXT->text();
    try {
        turleriDoldur();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Read after turleriDoldur, so the form starts with no type chosen.
    CariKartFormu f = formuOku();
    yeniKartFormu(f);
    if (unvaniKoru) {
        f.UNVAN = unvan;
    }
    formuYaz(f);
    // formuYaz writes the country code alone; the name has to be shown here.
    metniGoster(CmbUlke, TurkiyeUlkeAdi);
    UNVANTEXT->setFocus(Qt::OtherFocusReason);
}

void CARIKART::YENI_Click() {
    if (pencereYetkisi(this) == YetkiOkuma) {
        return;
    }
    yeniKart(false);
}

void CARIKART::HIZLIKART(const QString& unvan, const QString& cagiran) {
    {
        // Without the blocker, writing the code would run the TxtFrm handler and open the quick
        // card a first time, ahead of the call below. The code itself must stay in the box, for
        // cagiranaVer looks up the window to answer from it.
        const QSignalBlocker engel(TxtFrm);
        TxtFrm->setText(cagiran);
    }
    hizliKartAc(false);
    // Written last, since opening the new card with false does not keep a title.
    UNVANTEXT->setText(unvan);
}

void CARIKART::hizliKartAc(bool unvaniKoru) {
    // Whoever opens it, a card is written only with write rights on the cards.
    const int cevap = YETKIKONTROL(CariKartAnahtari).value_or(YetkiYok);
    // Anything short of full rights, a missing answer included, marks the window read-only, and
    // the new, save and delete buttons then do nothing.
    yetkiIsaretle(this, cevap == YetkiTam ? YetkiTam : YetkiOkuma);
    if (cevap != YetkiTam) {
        mesajGoster(YeniCariKartYetkisiYok);
    }
    // Called directly rather than through YENI_Click, which would return on a read-only window;
    // the title is thus still shown to a user who may not save it.
    yeniKart(unvaniKoru);
}

// Loads into a copy of the current form, so the boxes stay untouched for a retail account or a
// failed load. When no card has the code, the form is written back as cariKartYukle left it and
// the type and group combos are not touched.
void CARIKART::MID2TEXT_Enter() {
    CariKartFormu f = formuOku();
    switch (cariKartYukle(MID2TEXT->text(), f)) {
        case CariYuklemeDurumu::Perakende:
            mesajGoster(PerakendeDuzenlenemez);
            return;
        case CariYuklemeDurumu::Hata:
            return;
        case CariYuklemeDurumu::Bulunamadi:
            formuYaz(f);
            return;
        case CariYuklemeDurumu::Yuklendi:
            break;
    }
    formuYaz(f);
    // The order counts: the type comes first, then its groups, then the card's own group, which
    // turSecildi would otherwise replace with the default. A type missing from the list gives -1
    // from findText and leaves none chosen.
    CARITURCOMBO->setCurrentIndex(CARITURCOMBO->findText(f.cariTuru));
    turSecildi();
    metniGoster(GRUPCOMBO, f.grup);
    ulkeVeIliGoster(f);
}

void CARIKART::ulkeVeIliGoster(const CariKartFormu& f) {
    // Never the names an earlier card left: leaving the combo would store its code.
    try {
        // A code without a name shows as an empty box. The province list itself is not reloaded
        // here; that happens when the country combo is left.
        metniGoster(CmbUlke, kartUlkeAdi(f.Ulke).value_or(QString()));
        metniGoster(ILCOMBO, kartIlAdi(f.Sehir).value_or(QString()));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Saves in stages: rights, the question about a title in use, the save itself, the answer to a
// calling window, and last the offer to move earlier records. An early return before the save
// leaves the boxes as typed, so the user can correct and try again.
void CARIKART::KAYDET_Click() {
    if (pencereYetkisi(this) == YetkiOkuma) {
        return;
    }
    CariKartFormu f = formuOku();
    // Documents find an account by its title: a second card of one title needs a yes.
    try {
        // The tests run from left to right: an empty title skips the lookup, and the question
        // comes up only for a title found in use.
        if (!f.UNVAN.trimmed().isEmpty() && cariUnvanKullaniliyor(f.UNVAN, f.DUZENLE) &&
            !yonetimKancalari().soruSor(AyniUnvanSorusu, UygulamaBasligi)) {
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const CariKayitSonucu sonuc = cariKartKaydet(f);
    if (sonuc.durum != CariKayitDurumu::Kaydedildi) {
        return;
    }
    // Brings the boxes and surum_ to the state after the save; a second save or the move below
    // would otherwise pass the old surum_.
    formuYaz(f);
    const bool verildi = cagiranaVer(f, sonuc.mid1);
    mesajGoster(CariKayitTamam);
    // Once handed back, the card is closing and asks nothing more. There is also nothing to move
    // without a DUZENLE value or without earlier records.
    if (verildi || f.DUZENLE.trimmed().isEmpty() || !sonuc.oncekiKayitlarVar) {
        return;
    }
    if (yonetimKancalari().soruSor(OncekiIslemlerSorusu, UygulamaBasligi) &&
        oncekiKayitlariTasi(f.DUZENLE.trimmed(), cariTuruAnaHesap(f.cariTuru), cariGrupKodu(f.grup),
                            surum_)) {
        mesajGoster(CariIslemTamam);
    }
}

// Returns false, with this window left open, when there is no known caller code or the window it
// names is not open. Otherwise it fills the caller's account boxes, brings that window to the
// front and closes this one.
bool CARIKART::cagiranaVer(const CariKartFormu& f, const QString& mid1) {
    const QString ad = cagiranPencere(TxtFrm->text().trimmed());
    QWidget* hedef = ad.isEmpty() ? nullptr : acikPencere(ad);
    if (hedef == nullptr) {
        return false;
    }
    denetimMetniYaz(hedef, "CmbHspAd", UNVANTEXT->text());
    // The card goes back by its key too: another card may have its title.
    denetimMetniYaz(hedef, "TxtAhs", QString::number(cariTuruAnaHesap(f.cariTuru)));
    denetimMetniYaz(hedef, "TxtGrp", cariGrupKodu(f.grup));
    denetimMetniYaz(hedef, "TxtHsp", mid1);
    pencereyiOneGetir(hedef);
    denetimOdakla(hedef, "CmbHspAd");
    pencereyiKapat(this);
    return true;
}

void CARIKART::Sil_Click() {
    // An empty DUZENLE means that no stored card is shown, so there is nothing to delete.
    if (pencereYetkisi(this) == YetkiOkuma || DUZENLE->text().trimmed().isEmpty()) {
        return;
    }
    if (!yonetimKancalari().soruSor(CariSilmeSorusu, UygulamaBasligi)) {
        return;
    }
    // For any outcome other than Silindi the card stays on the form and no success message
    // appears.
    if (cariKartSil(DUZENLE->text(), surum_) != CariSilmeDurumu::Silindi) {
        return;
    }
    mesajGoster(CariSilmeTamam);
    YENI->setFocus(Qt::OtherFocusReason);
    TUSGONDER();
}

void CARIKART::StyleButon1_Click() {
    QWidget* liste = pencereYukle(QStringLiteral("CKARTLIST"));
    if (liste == nullptr) {
        return;
    }
    // The picker hands its choice back here, whatever window was active before.
    QMetaObject::invokeMethod(liste, "cagiranAyarla", Q_ARG(QWidget*, this));
    pencereyiOneGetir(liste);
}

// Checks the code of a new card only. A stored card's own code is in use by definition and would
// be reported as taken.
void CARIKART::koddanCikildi() {
    if (!DUZENLE->text().isEmpty()) {
        return;
    }
    try {
        if (cariKodKullaniliyor(MID2TEXT->text())) {
            mesajGoster(KodlaMusteriVar);
            MID2TEXT->clear();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Reads the country list at the first entry instead of at load; once the combo has rows, later
// entries return at once.
void CARIKART::ulkeyeGirildi() {
    if (CmbUlke->count() > 0) {
        return;
    }
    try {
        // Taken before addItems, which selects the first row of a combo that was empty and so
        // replaces its text.
        const QString gosterilen = CmbUlke->currentText();
        QStringList adlar = kartUlkeleri();
        sirala(adlar);
        CmbUlke->addItems(adlar);
        // The country shown stays, also that of a card loaded before the list was read.
        metniGoster(CmbUlke, gosterilen);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Turns the typed country into its code and reloads the provinces to match. A name without a code
// brings a message and empties the box.
void CARIKART::ulkedenCikildi() {
    try {
        const QString ad = CmbUlke->currentText().trimmed();
        const std::optional<QString> kod = kartUlkeKodu(ad);
        if (!kod) {
            mesajGoster(UlkeGecerliDegil);
            metniGoster(CmbUlke, QString());
            return;
        }
        TxtUlke->setText(*kod);
        // Read before clear, which also empties the edit text. The province shown survives if the
        // new country's list has it; otherwise the box goes blank.
        const QString il = ILCOMBO->currentText();
        ILCOMBO->clear();
        const QStringList illeri = kartIlleri(ad);
        ILCOMBO->addItems(illeri);
        metniGoster(ILCOMBO, illeri.contains(il) ? il : QString());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void CARIKART::ildenCikildi() {
    try {
        const std::optional<QString> kod = kartIlKodu(ILCOMBO->currentText());
        if (!kod) {
            mesajGoster(CariSehirBulunamadi);
            // Without this the card would be saved with the province code of an earlier entry.
            TxtIl->clear();
            return;
        }
        TxtIl->setText(*kod);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Rewrites the text in the mask of the given currency. Text that gives no figure brings the
// message and empties the box, so it cannot reach a save.
void CARIKART::tutardanCikildi(QLineEdit* kutu, int para) {
    try {
        const std::optional<QString> metin = kartTutarMetni(kutu->text(), para);
        if (!metin) {
            mesajGoster(SayisalDegerGiriniz);
        }
        kutu->setText(metin.value_or(QString()));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Handles Enter in the code box, prepares a control on entry and checks it on leaving. Apart from
// that Enter, which is consumed, events go on to the control, so its own focus handling still
// runs.
bool CARIKART::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == MID2TEXT && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            MID2TEXT_Enter();
            return true;
        }
    }
    if (olay->type() == QEvent::FocusIn) {
        // Tests whether the optional holds a value, not whether the currency is nonzero: index 0,
        // for YTL and the discounts, counts as well. A single girisMetni_ is enough because one
        // box has the focus at a time.
        if (auto* kutu = qobject_cast<QLineEdit*>(nesne); kutu != nullptr && tutarParasi(kutu)) {
            girisMetni_ = kutu->text();
        }
        if (nesne == CmbUlke) {
            ulkeyeGirildi();
        }
        if (auto* liste = qobject_cast<QComboBox*>(nesne);
            liste != nullptr && liste->isEditable()) {
            // After the press that gave the focus, which would place the caret.
            QTimer::singleShot(0, liste, [liste] { liste->lineEdit()->selectAll(); });
        }
    }
    // A combo's own list taking the focus is no leaving.
    if (olay->type() != QEvent::FocusOut ||
        static_cast<QFocusEvent*>(olay)->reason() == Qt::PopupFocusReason) {
        return QWidget::eventFilter(nesne, olay);
    }
    if (nesne == MID2TEXT) {
        koddanCikildi();
    } else if (nesne == CmbUlke) {
        ulkedenCikildi();
    } else if (nesne == ILCOMBO) {
        ildenCikildi();
    } else if (const std::optional<int> para = tutarParasi(nesne)) {
        // A box left as it was entered keeps its figure, also one finer than the mask.
        auto* kutu = static_cast<QLineEdit*>(nesne);
        // Tabbing through an empty box therefore formats nothing and brings no message, while a
        // box entered empty and left with "5" is formatted.
        if (kutu->text() != girisMetni_) {
            tutardanCikildi(kutu, *para);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// Debit and credit boxes give their currency index, the discounts give 0. For example DVZ1ALACAK
// gives 1, ISKTEXT2 gives 0 and UNVANTEXT gives nothing, which eventFilter takes as not an amount
// box.
std::optional<int> CARIKART::tutarParasi(const QObject* kutu) const {
    for (int p = 0; p < CariParaSayisi; ++p) {
        if (kutu == borcKutulari()[p] || kutu == alacakKutulari()[p]) {
            return p;
        }
    }
    for (QLineEdit* isk : iskontoKutulari()) {
        if (kutu == isk) {
            return 0;
        }
    }
    return std::nullopt;
}

// Reloads the titles in an open account statement window, so that a card added, renamed or deleted
// here shows up there. A statement that is closed or hidden is left alone.
void CARIKART::kapanirken() {
    QWidget* ekstre = acikPencere(QStringLiteral("CARIHESAPEKSTRESI"));
    if (ekstre == nullptr || !pencereKutusu(ekstre)->isVisible()) {
        return;
    }
    auto* unvanlar = ekstre->findChild<QComboBox*>(QStringLiteral("CmbCrHsAd"));
    if (unvanlar == nullptr) {
        return;
    }
    try {
        unvanlar->clear();
        unvanlar->addItems(kartUnvanlari());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void CARIKART::closeEvent(QCloseEvent* olay) {
    // Runs for every accepted way of closing that reaches this handler: the two close buttons, the
    // system and the handing back of a quick card.
    kapanirken();
    QWidget::closeEvent(olay);
}

}  // namespace onm
