/*
 * Builds the stock card window and its quick variant, and carries cards between the boxes and the
 * functions that load, save and delete them. kart() gathers the boxes into one StokKarti and
 * kartiGoster() puts one back; hidden boxes and surum_ travel along, telling which stored card is
 * shown and at which version. Enter in the code box loads a card, while leaving the box only
 * checks a new code. After a save the card is shown again before the derived window's kaydedildi()
 * runs: the full card may then move earlier postings, the quick card hands its code to the entry
 * window and closes.
 */
#include "stock/StokKartPenceresi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "admin/YonetimKancalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

constexpr int YardimBaglami = 1113;
const QString CarpanSayiDegil = QStringLiteral("Lütfen Sayısal Değer Giriniz.");
const QString FiyatSayiDegil = QStringLiteral("Lütfen Geçerli Değer Giriniz.");

// An editable list box whose typed text is not added to the list. The text may therefore be one
// the list does not hold, and readers take currentText(), not the index.
QComboBox* liste(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    auto* k = denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    return k;
}

// Refills the currencies and goes back to YTL. Qt emits activated only for a choice by the user,
// so this does not set off paraBirimiSecildi; a caller that resets the lists of a shown card must
// reset fiyatParalari_ itself.
void paraListesi(QComboBox* k) {
    k->clear();
    k->addItems({QStringLiteral("YTL"), QStringLiteral("USD"), QStringLiteral("EURO")});
    metniGoster(k, QStringLiteral("YTL"));
}

void sagaYasla(QLineEdit* k) {
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// A combo's list from the first column of a statement, in the order the database gives.
void listeDoldur(QComboBox* k, const QString& sql, bool ikiSutun) {
    Sorgu s(sirketVeritabani(), sql);
    s.calistir();
    while (s.sonraki()) {
        // With two columns "01" and "Genel" become "01 - Genel", the form temizle() writes as its
        // default. With one column a text is taken as it stands and another type goes through
        // duzSayi, so a numeric rate reads like the numbers in the boxes.
        k->addItem(ikiSutun ? s.deger(0).toString() + QStringLiteral(" - ") + s.deger(1).toString()
                            : (s.deger(0).typeId() == QMetaType::QString
                                   ? s.deger(0).toString()
                                   : duzSayi(s.deger(0).toDouble())));
    }
}

}  // namespace

StokKartPenceresi::StokKartPenceresi(KartCesidi cesit) : cesit_(cesit) {
    const bool hizli = cesit == KartCesidi::HizliKart;
    setWindowTitle(QStringLiteral("Stok Kartları"));
    // Qt deletes the window once a close is accepted, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 9735);
    twipYaz(this, Kenar::Yukseklik, 7020);

    Frames4 = cerceve(this, "Frames4", QStringLiteral("Stok Kartı Bilgileri"), 0, 0, 9735, 840);
    Image1 = surukleResmi(Frames4, this, "Image1", 0, 0, 9735, 840);
    KAYDET = dugme(Frames4, "KAYDET", QStringLiteral("Kaydet"), 120, 330);
    YENI = dugme(Frames4, "YENI", QStringLiteral("Yeni"), 1440, 330);
    Sil_ = dugme(Frames4, "Sil_", QStringLiteral("Sil"), 2760, 330);
    StyleButon1 = dugme(Frames4, "StyleButon1", QStringLiteral("Bul"), 4080, 330);
    StyleButon2 = dugme(Frames4, "StyleButon2", QStringLiteral("Yardım"), 5400, 330);
    CIK = dugme(Frames4, "CIK", QStringLiteral("Çıkış"), 6720, 330);
    xxx = dugme(Frames4, "xxx", QStringLiteral("X"), 9300, 60, 375, 255);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Stok Kartı Bilgileri"), 0, 900, 9735, 3600);
    Image2 = surukleResmi(Frames1, this, "Image2", 0, 0, 9735, 3600);
    // Labels sit 30 units below the top of their row to line up with the text of the box: the row
    // at 360 has its label at 390.
    const auto sol = [&](const QString& metin, float tepe) {
        etiket(Frames1, metin, 120, tepe + 30, 1300);
    };
    const auto sag = [&](const QString& metin, float tepe) {
        etiket(Frames1, metin, 5040, tepe + 30, 1300);
    };
    sol(QStringLiteral("Stok Kodu"), 360);
    STOKKODTEXT = kutu(Frames1, "STOKKODTEXT", 1440, 360, 1800, 10);
    sag(QStringLiteral("Stok Kodu 2"), 360);
    STOKKOD2TEXT = kutu(Frames1, "STOKKOD2TEXT", 6360, 360, 2400, hizli ? 0 : 30);
    sol(QStringLiteral("Stok Adı"), 765);
    STOKADTEXT = kutu(Frames1, "STOKADTEXT", 1440, 765, 7320, 100);
    sol(QStringLiteral("Depo"), 1170);
    DEPOCOMBO = liste(Frames1, "DEPOCOMBO", 1440, 1170, 3000);
    sag(QStringLiteral("Stok Grubu"), 1170);
    GRUPCOMBO = liste(Frames1, "GRUPCOMBO", 6360, 1170, 2400);
    otoTamamlaBagla(DEPOCOMBO);
    otoTamamlaBagla(GRUPCOMBO);
    sol(QStringLiteral("1. Birim"), 1575);
    BIRIM1COMBO = liste(Frames1, "BIRIM1COMBO", 1440, 1575, 1200);
    etiket(Frames1, QStringLiteral("2. Birim"), 2760, 1605, 840);
    BIRIM2COMBO = liste(Frames1, "BIRIM2COMBO", 3600, 1575, 1200);
    sag(QStringLiteral("= 1. Birim X"), 1575);
    CARPAN = kutu(Frames1, "CARPAN", 6360, 1575, 1200);
    // A line of its own under the card's fields: both directions need the room.
    LblCarpan = etiket(Frames1, QString(), 1440, 3240, 8160);
    LblCarpan->setObjectName(QStringLiteral("LblCarpan"));
    // Connected only after the label, the factor box and both unit lists exist, since the slot
    // reads and writes all four. These signals also fire when the program sets the text, so a
    // loaded card gets its line without a separate call.
    connect(CARPAN, &QLineEdit::textChanged, this, &StokKartPenceresi::carpanAnlaminiGoster);
    for (QComboBox* k : {BIRIM1COMBO, BIRIM2COMBO}) {
        connect(k, &QComboBox::currentTextChanged, this, &StokKartPenceresi::carpanAnlaminiGoster);
    }
    sol(QStringLiteral("Kdv Oranı"), 1980);
    KDVCOMBO = liste(Frames1, "KDVCOMBO", 1440, 1980, 1200);
    sag(QStringLiteral("Barkod"), 1980);
    BARKODTEXT = kutu(Frames1, "BARKODTEXT", 6360, 1980, 2400, hizli ? 0 : 50);
    // The table holds references to the member pointers, so the loop below creates each control
    // and stores it in its member in one step. The table ends with the constructor; nothing may
    // keep a reference into it.
    const struct {
        QLineEdit*& kutu;
        QComboBox*& para;
        const char* kutuAdi;
        const char* paraAdi;
        const char* etiket;
        float sol;
    } fiyatlar[] = {
        {FYT1TEXT, PARABIRIM1, "FYT1TEXT", "PARABIRIM1", "Fiyat 1", 120},
        {FYT2TEXT, PARABIRIM2, "FYT2TEXT", "PARABIRIM2", "Fiyat 2", 3360},
        {FYT3TEXT, PARABIRIM3, "FYT3TEXT", "PARABIRIM3", "Fiyat 3", 6600},
    };
    for (const auto& f : fiyatlar) {
        etiket(Frames1, QString::fromUtf8(f.etiket), f.sol, 2415, 900);
        f.kutu = kutu(Frames1, f.kutuAdi, f.sol + 900, 2385, 1200);
        sagaYasla(f.kutu);
        f.para = denetim<QComboBox>(Frames1, f.paraAdi, f.sol + 2160, 2385, 900, 315);
        f.para->setEditable(true);
        f.para->setInsertPolicy(QComboBox::NoInsert);
        paraListesi(f.para);
        // The pointer is copied into the lambda because the table entry is gone by the time the
        // user picks. activated also fires when the shown currency is picked again, which
        // paraBirimiSecildi() has to filter out.
        connect(f.para, &QComboBox::activated, this, [this, k = f.para](int) {
            paraBirimiSecildi(k == PARABIRIM1 ? 0 : k == PARABIRIM2 ? 1 : 2);
        });
    }
    // The quick card has no stock limits. kart() and kartiGoster() test TxtMin alone before using
    // both boxes, so the two must be created together or not at all.
    if (!hizli) {
        sol(QStringLiteral("Min. Stok"), 2850);
        TxtMin = kutu(Frames1, "TxtMin", 1440, 2850, 1200);
        etiket(Frames1, QStringLiteral("Max. Stok"), 2760, 2880, 840);
        TxtMax = kutu(Frames1, "TxtMax", 3600, 2850, 1200);
        sagaYasla(TxtMin);
        sagaYasla(TxtMax);
    }
    ChHzmt = denetim<QCheckBox>(Frames1, "ChHzmt", 6360, 2850, 1200, 315);
    ChHzmt->setText(QStringLiteral("Hizmet"));
    connect(ChHzmt, &QCheckBox::toggled, this, &StokKartPenceresi::hizmetDegisti);
    // Hidden, but part of the card's state: the SID2 here decides whether a save rewrites a stored
    // card or adds a new one, and whether kodDenetle() runs its check.
    SIDTEXT = kutu(Frames1, "SIDTEXT", 0, 0, 100);
    SIDTEXT->hide();

    Frames2 = cerceve(this, "Frames2", QStringLiteral("Detaylar"), 0, 4560, 4800, 2400);
    Image3 = surukleResmi(Frames2, this, "Image3", 0, 0, 4800, 2400);
    const struct {
        QLineEdit*& kutu;
        const char* ad;
        const char* etiket;
        float tepe;
    } olculer[] = {{ENTEXT, "ENTEXT", "En", 360},
                   {BOYTEXT, "BOYTEXT", "Boy", 765},
                   {YUKSEKLIKTEXT, "YUKSEKLIKTEXT", "Yükseklik", 1170}};
    for (const auto& o : olculer) {
        etiket(Frames2, QString::fromUtf8(o.etiket), 120, o.tepe + 30, 900);
        o.kutu = kutu(Frames2, o.ad, 1080, o.tepe, 1000);
        sagaYasla(o.kutu);
    }
    STOKIMAGE = denetim<QLabel>(Frames2, "STOKIMAGE", 2280, 300, 2400, 1980);
    STOKIMAGE->setFrameShape(QFrame::Box);
    STOKIMAGE->setScaledContents(true);
    // A QLabel has no double-click signal, so the picture is chosen through eventFilter().
    STOKIMAGE->installEventFilter(this);
    IMAGE_PATH = kutu(Frames2, "IMAGE_PATH", 0, 0, 100);
    IMAGE_PATH->hide();

    Frames3 = cerceve(this, "Frames3", QStringLiteral("Açılış Bakiyeleri"), 4935, 4560, 4800, 2400);
    if (hizli) {
        Image4 = surukleResmi(Frames3, this, "Image4", 0, 0, 4800, 2400);
    }
    const struct {
        QLineEdit*& kutu;
        const char* ad;
        const char* etiket;
        float tepe;
    } acilis[] = {{BAKIYETEXT, "BAKIYETEXT", "Mevcut Bakiye", 360},
                  {TxtLotNo, "TxtLotNo", "Lot No.", 765},
                  {TxtAlisFyt, "TxtAlisFyt", "Alış Fiyatı (YTL)", 1170}};
    for (const auto& a : acilis) {
        etiket(Frames3, QString::fromUtf8(a.etiket), 120, a.tepe + 30, 1600);
        a.kutu = kutu(Frames3, a.ad, 1800, a.tepe, 1500);
        sagaYasla(a.kutu);
    }
    KYT = kutu(Frames3, "KYT", 0, 0, 100);
    KYT->hide();

    QWidget* sira[] = {STOKKODTEXT,   STOKKOD2TEXT, STOKADTEXT, DEPOCOMBO,  GRUPCOMBO, BIRIM1COMBO,
                       BIRIM2COMBO,   CARPAN,       KDVCOMBO,   BARKODTEXT, FYT1TEXT,  PARABIRIM1,
                       FYT2TEXT,      PARABIRIM2,   FYT3TEXT,   PARABIRIM3, ENTEXT,    BOYTEXT,
                       YUKSEKLIKTEXT, TxtAlisFyt,   BAKIYETEXT, TxtLotNo};
    // setTabOrder places one control right after another, so the chain has to be laid from first
    // to last.
    for (std::size_t i = 1; i < std::size(sira); ++i) {
        setTabOrder(sira[i - 1], sira[i]);
    }
    if (!hizli) {
        // The full card continues the chain from the lot number to its two limit boxes, maximum
        // first.
        setTabOrder(TxtLotNo, TxtMax);
        setTabOrder(TxtMax, TxtMin);
    }

    STOKKODTEXT->installEventFilter(this);
    // Leaving one of these boxes runs sayiKutusuCikti(). Add number boxes only: a box holding
    // ordinary text would have it replaced by "0" as soon as the focus left it.
    for (QLineEdit* k : {FYT1TEXT, FYT2TEXT, FYT3TEXT, TxtAlisFyt, CARPAN, BAKIYETEXT, TxtLotNo,
                         ENTEXT, BOYTEXT, YUKSEKLIKTEXT}) {
        k->installEventFilter(this);
    }
    connect(YENI, &StyleButon::clicked, this, [this] { temizle(); });
    connect(KAYDET, &StyleButon::clicked, this, &StokKartPenceresi::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &StokKartPenceresi::Sil_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(StyleButon1, &StyleButon::clicked, this, &StokKartPenceresi::stokListesiniAc);
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { yonetimKancalari().yardimGoster(YardimBaglami); });
}

StokKartPenceresi::~StokKartPenceresi() = default;

// Answers false, with nothing filled, when DONEMKONTROL refuses. A data failure while filling the
// lists is shown but still answers true, so the window can open with lists that are incomplete.
bool StokKartPenceresi::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    try {
        // Emptied first because listeDoldur() only appends; a second Load would otherwise show
        // each entry twice.
        for (QComboBox* k : {BIRIM1COMBO, BIRIM2COMBO, KDVCOMBO, DEPOCOMBO, GRUPCOMBO}) {
            k->clear();
        }
        listeDoldur(BIRIM1COMBO, QStringLiteral("SELECT Birim FROM BRM"), false);
        listeDoldur(BIRIM2COMBO, QStringLiteral("SELECT Birim FROM BRM"), false);
        listeDoldur(KDVCOMBO, QStringLiteral("SELECT Oran FROM KDVTANIM ORDER BY Oran"), false);
        listeDoldur(GRUPCOMBO,
                    QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Ana_Hs IN "
                                   "(150, 152, 153, 157) ORDER BY ID"),
                    true);
        for (QComboBox* k : {PARABIRIM1, PARABIRIM2, PARABIRIM3}) {
            paraListesi(k);
        }
        listeDoldur(DEPOCOMBO,
                    QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo WHERE Tur = 0 AND Sil = 0 "
                                   "ORDER BY ID"),
                    true);
        // Qt makes the first item added to an empty combo the current one. Without this step a new
        // card would open with the first unit, rate, depot and group looking as if the user had
        // chosen them.
        for (QComboBox* k : {BIRIM1COMBO, BIRIM2COMBO, KDVCOMBO, DEPOCOMBO, GRUPCOMBO}) {
            metniGoster(k, QString());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    FORMBOYUTLA(objectName(), this);
    return true;
}

// Clearing SIDTEXT and KYT with the visible boxes is what makes the next save a new card; were
// they left, it would rewrite the card shown before and its opening posting. The depot and group
// lists are not touched here, since the two windows treat them differently.
void StokKartPenceresi::kutulariBosalt() {
    for (QLineEdit* k :
         {TxtLotNo, BAKIYETEXT, TxtAlisFyt, STOKKODTEXT, KYT, SIDTEXT, STOKADTEXT, FYT1TEXT,
          FYT2TEXT, FYT3TEXT, CARPAN, BARKODTEXT, STOKKOD2TEXT, ENTEXT, BOYTEXT, YUKSEKLIKTEXT}) {
        k->clear();
    }
    for (QComboBox* k : {KDVCOMBO, BIRIM1COMBO, BIRIM2COMBO}) {
        metniGoster(k, QString());
    }
    for (QComboBox* k : {PARABIRIM1, PARABIRIM2, PARABIRIM3}) {
        paraListesi(k);
    }
    // Must match the lists just reset to YTL, because paraBirimiSecildi() compares a pick with
    // this memory to tell a new currency from the old one.
    fiyatParalari_.fill(QStringLiteral("YTL"));
    // The stored prices belong to the card that was shown; kept, they could be taken for the
    // prices of the next card.
    yuklenenFiyat_ = {};
    yuklenenFiyatMetni_ = {};
    // A picture chosen for the card shown before belongs to that card only.
    secilenResim_.clear();
}

// Makes the window ready for a new card, which has no stored version, and puts the default depot
// and group back.
void StokKartPenceresi::temizle() {
    kutulariBosalt();
    surum_.clear();
    metniGoster(DEPOCOMBO, QStringLiteral("01 - Genel"));
    metniGoster(GRUPCOMBO, QStringLiteral("01 - Genel"));
    STOKIMAGE->clear();
}

// A snapshot of the window for the engine, which may change the copy; nothing reaches the boxes
// again until kartiGoster() or an explicit write-back.
StokKarti StokKartPenceresi::kart() const {
    StokKarti k;
    k.SIDTEXT = SIDTEXT->text();
    k.KYT = KYT->text();
    k.STOKKODTEXT = STOKKODTEXT->text();
    k.STOKADTEXT = STOKADTEXT->text();
    k.GRUPCOMBO = GRUPCOMBO->currentText();
    k.DEPOCOMBO = DEPOCOMBO->currentText();
    k.ChHzmt = ChHzmt->isChecked();
    k.BIRIM1COMBO = BIRIM1COMBO->currentText();
    k.BIRIM2COMBO = BIRIM2COMBO->currentText();
    k.CARPAN = CARPAN->text();
    k.KDVCOMBO = KDVCOMBO->currentText();
    k.BARKODTEXT = BARKODTEXT->text();
    k.STOKKOD2TEXT = STOKKOD2TEXT->text();
    k.FYT1TEXT = FYT1TEXT->text();
    k.FYT2TEXT = FYT2TEXT->text();
    k.FYT3TEXT = FYT3TEXT->text();
    k.PARABIRIM1 = PARABIRIM1->currentText();
    k.PARABIRIM2 = PARABIRIM2->currentText();
    k.PARABIRIM3 = PARABIRIM3->currentText();
    k.ENTEXT = ENTEXT->text();
    k.BOYTEXT = BOYTEXT->text();
    k.YUKSEKLIKTEXT = YUKSEKLIKTEXT->text();
    // On the quick card both limits stay empty texts.
    if (TxtMin != nullptr) {
        k.TxtMin = TxtMin->text();
        k.TxtMax = TxtMax->text();
    }
    k.BAKIYETEXT = BAKIYETEXT->text();
    k.TxtLotNo = TxtLotNo->text();
    k.TxtAlisFyt = TxtAlisFyt->text();
    k.IMAGE_PATH = IMAGE_PATH->text();
    k.secilenResim = secilenResim_;
    // The version and the loaded prices have no box of their own. The save needs the first to
    // refuse a card changed elsewhere, and the second to keep stored prices that were not edited.
    k.surum = surum_;
    k.yuklenenFiyat = yuklenenFiyat_;
    k.yuklenenFiyatMetni = yuklenenFiyatMetni_;
    return k;
}

// Shows a card whole, including the state behind the boxes. It leaves secilenResim_ and the
// picture alone, so its callers deal with those.
void StokKartPenceresi::kartiGoster(const StokKarti& k) {
    SIDTEXT->setText(k.SIDTEXT);
    KYT->setText(k.KYT);
    STOKKODTEXT->setText(k.STOKKODTEXT);
    STOKADTEXT->setText(k.STOKADTEXT);
    metniGoster(PARABIRIM1, k.PARABIRIM1);
    metniGoster(PARABIRIM2, k.PARABIRIM2);
    metniGoster(PARABIRIM3, k.PARABIRIM3);
    // Remembers the currency each price is shown in, so that picking the same one again leaves the
    // price as it is.
    fiyatParalari_ = {k.PARABIRIM1, k.PARABIRIM2, k.PARABIRIM3};
    yuklenenFiyat_ = k.yuklenenFiyat;
    yuklenenFiyatMetni_ = k.yuklenenFiyatMetni;
    if (TxtMin != nullptr) {
        TxtMin->setText(k.TxtMin);
        TxtMax->setText(k.TxtMax);
    }
    FYT1TEXT->setText(k.FYT1TEXT);
    FYT2TEXT->setText(k.FYT2TEXT);
    FYT3TEXT->setText(k.FYT3TEXT);
    metniGoster(KDVCOMBO, k.KDVCOMBO);
    metniGoster(BIRIM1COMBO, k.BIRIM1COMBO);
    metniGoster(BIRIM2COMBO, k.BIRIM2COMBO);
    CARPAN->setText(k.CARPAN);
    BARKODTEXT->setText(k.BARKODTEXT);
    STOKKOD2TEXT->setText(k.STOKKOD2TEXT);
    ENTEXT->setText(k.ENTEXT);
    BOYTEXT->setText(k.BOYTEXT);
    YUKSEKLIKTEXT->setText(k.YUKSEKLIKTEXT);
    BAKIYETEXT->setText(k.BAKIYETEXT);
    ChHzmt->setChecked(k.ChHzmt);
    // Called directly because setChecked() emits toggled only when the state changes: going from
    // one service card to another would otherwise skip it. For a service card it blanks the depot
    // and sets the lot to 0, so the card's own lot and depot are written after it; the other way
    // round they would be lost.
    hizmetDegisti(k.ChHzmt);
    TxtLotNo->setText(k.TxtLotNo);
    metniGoster(DEPOCOMBO, k.DEPOCOMBO);
    metniGoster(GRUPCOMBO, k.GRUPCOMBO);
    TxtAlisFyt->setText(k.TxtAlisFyt);
    IMAGE_PATH->setText(k.IMAGE_PATH);
    surum_ = k.surum;
}

// Loads the card whose code is typed. When no live card has it, the window is emptied, the typed
// code included.
void StokKartPenceresi::yukle() {
    const QString kod = STOKKODTEXT->text();
    try {
        bool grupYok = false;
        const std::optional<StokKarti> k = stokKartiYukle(kod, cesit_, &grupYok);
        if (!k) {
            temizle();
            return;
        }
        StokKarti gosterilen = *k;
        // The box keeps the code as the user typed it, even if the stored card spells it
        // differently.
        gosterilen.STOKKODTEXT = kod;
        secilenResim_.clear();
        kartiGoster(gosterilen);
        // resmiGoster() leaves the label as it is for an empty path or an unreadable file, so the
        // former card's picture has to go first.
        STOKIMAGE->clear();
        resmiGoster(stokResmi(gosterilen, cesit_));
        if (grupYok) {
            mesajGoster(StokMesaji::GrupBulunamadi);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Applies to new cards only: a loaded card would find its own code in use. An existing card is
// opened with Enter or from the list; typing its code into a new card and moving on gives the
// message and clears the box.
void StokKartPenceresi::kodDenetle() {
    if (!SIDTEXT->text().isEmpty() || STOKKODTEXT->text().trimmed().isEmpty()) {
        return;
    }
    try {
        if (stokKoduKullaniliyor(STOKKODTEXT->text())) {
            mesajGoster(StokMesaji::KodTanimliCikista);
            STOKKODTEXT->clear();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void StokKartPenceresi::KAYDET_Click() {
    if (!yazabilir()) {
        return;
    }
    // The save works on this copy and fills in the keys and version it stored, so the same object
    // is what gets shown afterwards.
    StokKarti k = kart();
    KartKaydi sonuc;
    // A refusal by the card's checks comes back in sonuc, not through the lambda's answer, which
    // stays empty; it is handled separately below.
    if (!kayitBasarili([&](const QSqlDatabase&) -> std::optional<QString> {
            sonuc = stokKartiKaydet(k, cesit_);
            return std::nullopt;
        })) {
        return;
    }
    if (!sonuc.kaydedildi) {
        // The empty number boxes the checks turned into "0" show it.
        for (auto [kutu, metin] : {std::pair{TxtAlisFyt, k.TxtAlisFyt},
                                   {TxtLotNo, k.TxtLotNo},
                                   {FYT1TEXT, k.FYT1TEXT},
                                   {FYT2TEXT, k.FYT2TEXT},
                                   {FYT3TEXT, k.FYT3TEXT},
                                   {TxtMin, k.TxtMin},
                                   {TxtMax, k.TxtMax}}) {
            // The pointer is null for the two limits on the quick card. Empty texts are skipped,
            // so only boxes the checks gave a value are written.
            if (kutu != nullptr && !metin.isEmpty()) {
                kutu->setText(metin);
            }
        }
        mesajGoster(sonuc.mesaj);
        return;
    }
    // The save has already taken the chosen picture; kept, the next save would take the same file
    // again.
    secilenResim_.clear();
    // Must come before kaydedildi(): the full card reads the window again to move earlier postings
    // and needs the new SID2 and version, and the quick card passes on the code from its box.
    kartiGoster(k);
    mesajGoster(StokMesaji::KayitTamamlandi);
    // Last on purpose, as the quick card may close the window here.
    kaydedildi(sonuc);
}

void StokKartPenceresi::Sil_Click() {
    if (!yonetimKancalari().soruSor(StokMesaji::SilmeSorusu, windowTitle())) {
        return;
    }
    // A card without a SID2 was never stored, so there is nothing to delete; the right is then not
    // asked and its message not shown.
    if (SIDTEXT->text().trimmed().isEmpty() || !yazabilir()) {
        return;
    }
    KartSilme silme = KartSilme::YeniKart;
    if (!kayitBasarili([&](const QSqlDatabase&) -> std::optional<QString> {
            // The version loaded goes along, so a card that changed since it was shown is refused
            // instead of deleted.
            silme = stokKartiSil(SIDTEXT->text(), surum_);
            return std::nullopt;
        })) {
        return;
    }
    switch (silme) {
        case KartSilme::YeniKart:
            return;
        case KartSilme::HareketVar:
            mesajGoster(StokMesaji::HareketVarSilinemez);
            return;
        case KartSilme::Bayat:
            mesajGoster(SurumMesaji::Kart);
            return;
        case KartSilme::Acilmamis:
            mesajGoster(SurumMesaji::Acilmamis);
            return;
        case KartSilme::Silindi:
            mesajGoster(StokMesaji::SilmeTamamlandi);
            // The focus moves before the boxes are emptied. If a number box still held it, leaving
            // that box after temizle() would write a "0" into the empty card.
            YENI->setFocus(Qt::OtherFocusReason);
            temizle();
            return;
    }
}

void StokKartPenceresi::resmiGoster(const QString& yol) {
    if (yol.isEmpty()) {
        return;
    }
    QImageReader okuyucu(yol);
    // The format is read from the content, not the file extension, so a PNG stored under a .jpg
    // name still shows.
    okuyucu.setDecideFormatFromContent(true);
    const QImage resim = okuyucu.read();
    if (!resim.isNull()) {
        STOKIMAGE->setPixmap(QPixmap::fromImage(resim));
    }
}

// Only shows and remembers the file; it is copied when the card is saved. A cancelled dialog or an
// unreadable picture leaves the earlier picture and choice as they were.
void StokKartPenceresi::resimSec() {
    const QString dosya =
        yonetimKancalari().dosyaSec(QStringLiteral("Lütfen Stok Resmini seçiniz"),
                                    QStringLiteral("Jpeg Resim Dosyaları (*.jpg)"));
    if (dosya.isEmpty()) {
        return;
    }
    QImageReader okuyucu(dosya);
    okuyucu.setDecideFormatFromContent(true);
    const QImage resim = okuyucu.read();
    if (resim.isNull()) {
        HATAGOSTER(hataNumarasiMetni(HataNo::TaninmayanBicim));
        return;
    }
    STOKIMAGE->setPixmap(QPixmap::fromImage(resim));
    secilenResim_ = dosya;
}

void StokKartPenceresi::carpanAnlaminiGoster() {
    LblCarpan->setText(
        carpanAnlami(BIRIM1COMBO->currentText(), BIRIM2COMBO->currentText(), CARPAN->text()));
}

// A service card has no depot and lot 0, and both boxes are locked. Unticking only unlocks them:
// the depot stays blank and the lot 0 until the user fills them in.
void StokKartPenceresi::hizmetDegisti(bool hizmet) {
    if (hizmet) {
        metniGoster(DEPOCOMBO, QString());
        TxtLotNo->setText(QStringLiteral("0"));
    }
    DEPOCOMBO->setEnabled(!hizmet);
    TxtLotNo->setEnabled(!hizmet);
}

// Brings a number box to its standard form when the focus leaves it. A text that is no number
// becomes "1" in the factor box, with a message, and "0" in the others; of those, only a price box
// that is not blank gives a message.
void StokKartPenceresi::sayiKutusuCikti(QLineEdit* kutu) {
    const QString metin = kutu->text().trimmed();
    const std::optional<double> deger = sayiOku(metin);
    if (kutu == CARPAN) {
        if (!deger) {
            mesajGoster(CarpanSayiDegil);
            kutu->setText(QStringLiteral("1"));
        } else {
            kutu->setText(duzSayi(*deger));
        }
        return;
    }
    const bool fiyat = kutu == FYT1TEXT || kutu == FYT2TEXT || kutu == FYT3TEXT;
    if (!deger) {
        if (fiyat && !metin.isEmpty()) {
            mesajGoster(FiyatSayiDegil);
        }
        kutu->setText(QStringLiteral("0"));
        return;
    }
    // Sale prices take the price mask of the currency beside them. The purchase price is in YTL
    // whatever those currencies are and takes the amount mask; quantities, lot and sizes are shown
    // plain.
    if (fiyat) {
        const QComboBox* para = kutu == FYT1TEXT   ? PARABIRIM1
                                : kutu == FYT2TEXT ? PARABIRIM2
                                                   : PARABIRIM3;
        kutu->setText(fiyatMetni(*deger, para->currentText(), false));
    } else if (kutu == TxtAlisFyt) {
        kutu->setText(fiyatMetni(*deger, QStringLiteral("YTL"), true));
    } else {
        kutu->setText(duzSayi(*deger));
    }
}

// Puts price number sira (0 to 2) into the mask of a newly picked currency. The amount is not
// converted: a price of 100 in USD switched to EURO is still 100, and from then on the text shown
// is what gets saved.
void StokKartPenceresi::paraBirimiSecildi(int sira) {
    QLineEdit* kutu = std::array{FYT1TEXT, FYT2TEXT, FYT3TEXT}[sira];
    const QComboBox* para = std::array{PARABIRIM1, PARABIRIM2, PARABIRIM3}[sira];
    // Only a currency chosen anew works the price again: the one it is shown in, picked again
    // or left by Enter, keeps the price as stored, finer than the amount mask though it be.
    if (para->currentText() == fiyatParalari_[static_cast<std::size_t>(sira)]) {
        return;
    }
    fiyatParalari_[static_cast<std::size_t>(sira)] = para->currentText();
    // The price worked again is the price shown, even where the text comes out as loaded.
    yuklenenFiyat_[static_cast<std::size_t>(sira)].reset();
    const std::optional<double> deger = sayiOku(kutu->text().trimmed());
    kutu->setText(deger ? fiyatMetni(*deger, para->currentText(), true) : QStringLiteral("0"));
}

void StokKartPenceresi::stokListesiniAc() {
    QWidget* liste = pencereYukle(QStringLiteral("STOKLIST"));
    if (liste == nullptr) {
        return;
    }
    // The picker serves the entry window this card serves: the stock card itself, or the
    // entry window that opened the quick card.
    denetimMetniYaz(liste, "TxtFrm",
                    cesit_ == KartCesidi::StokKarti ? AktifGirisFormuKodu::StokKarti()
                                                    : oturum().AktifGirisFormu);
    pencereyiOneGetir(liste);
}

// Enter and F10 in the code box and the double click on the picture are consumed here. Focus
// events are passed on after handling, because the line edit has its own work to do with them.
bool StokKartPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == STOKKODTEXT && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            yukle();
            return true;
        }
        if (tus->key() == Qt::Key_F10) {
            stokListesiniAc();
            return true;
        }
    }
    // The code box is tested first: it is a QLineEdit too, and in the branch below a code that is
    // no number would turn into "0".
    if (nesne == STOKKODTEXT && olay->type() == QEvent::FocusOut) {
        kodDenetle();
    } else if (olay->type() == QEvent::FocusOut) {
        if (auto* kutu = qobject_cast<QLineEdit*>(nesne)) {
            sayiKutusuCikti(kutu);
        }
    } else if (nesne == STOKIMAGE && olay->type() == QEvent::MouseButtonDblClick) {
        resimSec();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- the stock card window ----------------------------------------------------------------

STOKKART::STOKKART() : StokKartPenceresi(KartCesidi::StokKarti) {
    setObjectName(QStringLiteral("STOKKART"));
    // The quick card has no such line: it reads AktifGirisFormu to find the entry window that
    // opened it, so it must leave that value alone.
    etkinlesinceCalistir(this, [] { oturum().AktifGirisFormu = AktifGirisFormuKodu::StokKarti(); });
}

// Anything short of the full right locks saving, deleting and starting a new card; searching, help
// and closing stay available.
void STOKKART::yetkiUygula(int cevap) {
    for (QWidget* d : {static_cast<QWidget*>(KAYDET), static_cast<QWidget*>(Sil_),
                       static_cast<QWidget*>(YENI)}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

// Asked again at the moment of writing, so a write does not depend on the buttons having been
// locked.
bool STOKKART::yazabilir() {
    if (pencereYetkisi(this) == YetkiTam) {
        return true;
    }
    mesajGoster(StokMesaji::IslemIcinYetkiYok);
    return false;
}

// With no earlier postings on another group or account the window is emptied for the next card.
// Otherwise the saved card stays on screen, whether the user answers Yes or No.
void STOKKART::kaydedildi(const KartKaydi& sonuc) {
    if (sonuc.oncekiSatirlar == 0) {
        temizle();
        return;
    }
    if (!yonetimKancalari().soruSor(OncekiIslemlerSorusu, windowTitle())) {
        return;
    }
    oncekileriTasi();
}

void StokKartPenceresi::oncekileriTasi() {
    try {
        StokKarti k = kart();
        oncekiIslemlereUygula(k);
        // The move gives the card a new version. Without taking it over, the next save or delete
        // from this window would be refused as out of date. On a failure the old version stays.
        surum_ = k.surum;
        mesajGoster(StokMesaji::IslemTamamlandi);
    } catch (const KayitReddi& ret) {
        mesajGoster(ret.mesaj);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// ---- the quick stock card -----------------------------------------------------------------

HIZLISTOKKARTTANIM::HIZLISTOKKARTTANIM() : StokKartPenceresi(KartCesidi::HizliKart) {
    setObjectName(QStringLiteral("HIZLISTOKKARTTANIM"));
    for (QLineEdit* k :
         {STOKKODTEXT, STOKADTEXT, BARKODTEXT, STOKKOD2TEXT, FYT1TEXT, FYT2TEXT, FYT3TEXT}) {
        odaktaSec(k);
    }
}

bool HIZLISTOKKARTTANIM::Load() {
    if (!StokKartPenceresi::Load()) {
        return false;
    }
    // Set after the base Load, which blanks these lists at its end. They are starting values only:
    // kutulariBosalt() later empties the rate and the unit but leaves the depot and group.
    metniGoster(DEPOCOMBO, QStringLiteral("01   Genel"));
    metniGoster(GRUPCOMBO, QStringLiteral("01   Genel"));
    metniGoster(KDVCOMBO, QStringLiteral("18"));
    metniGoster(BIRIM1COMBO, QStringLiteral("AD."));
    return true;
}

// Keeps the depot and group, so several quick cards can be entered for the same ones in a row.
void HIZLISTOKKARTTANIM::temizle() {
    kutulariBosalt();
}

bool HIZLISTOKKARTTANIM::yazabilir() {
    // Opened without the common opening: the right is asked here, where the card is written.
    if (YETKIKONTROL(QStringLiteral("HIZLISTOKKARTTANIM")).value_or(YetkiYok) == YetkiTam) {
        return true;
    }
    mesajGoster(StokMesaji::IslemIcinYetkiYok);
    return false;
}

// Finds the entry window that asked for the card by the active form code. If the code is none of
// these four, or that window is no longer open, the quick card stays open with the saved card. The
// count of earlier postings is not used here.
void HIZLISTOKKARTTANIM::kaydedildi(const KartKaydi&) {
    const QString kod = oturum().AktifGirisFormu;
    QString hedefAdi;
    if (kod == AktifGirisFormuKodu::HizliSatis()) {
        hedefAdi = QStringLiteral("HIZLISATIS");
    } else if (kod == AktifGirisFormuKodu::Fatura()) {
        hedefAdi = QStringLiteral("FATURA");
    } else if (kod == AktifGirisFormuKodu::Irsaliye()) {
        hedefAdi = QStringLiteral("IRSALIYE");
    } else if (kod == AktifGirisFormuKodu::Siparis()) {
        hedefAdi = QStringLiteral("SIPARIS");
    }
    QWidget* hedef = hedefAdi.isEmpty() ? nullptr : acikPencere(hedefAdi);
    if (hedef == nullptr) {
        return;
    }
    denetimMetniYaz(hedef, "TxtStkKd", STOKKODTEXT->text().trimmed());
    // The code is in its box before STKARA runs. The method is called by name, so it must remain a
    // slot or invokable without arguments in each target window; a wrong name shows only at run
    // time, not when compiling.
    QMetaObject::invokeMethod(hedef, "STKARA");
    pencereyiKapat(this);
}

}  // namespace onm
