/*
 * Runs the window shared by the document lists: it builds filters, grid and print panel from a
 * definition, reads the matching rows in pages and passes them to the grid, the entry window or
 * the export. A search reads its first page at once, then zero-delay timers fetch the rest, using
 * the stored filter and the key where the last page ended. A search number stops timers left from
 * an earlier search, and bitti_ ends both the timers and the loop that completes the list for an
 * export. A derived list can add work of its own, and the busy display waits for that too.
 */
#include "documents/lists/BelgeListesi.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/EvrakPenceresi.h"
#include "documents/lists/ListeModeli.h"
#include "instalments/TaksitBaski.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// What the grid reads at once: enough for a screen and a few wheel notches.
constexpr int IlkSayfa = 200;
// What each later step reads while the window stays usable.
constexpr int SonrakiSayfa = 2000;

const QString Bekleyiniz = QStringLiteral("Lütfen Bekleyiniz...");
const QString Tamamlandi = QStringLiteral("Tamamlandı.");

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Gives 0 when the period text is not a whole number, and QDate has no valid date in year 0. With
// "2008", Load sets the range 01.01.2008 to 31.12.2008.
int donemYili() {
    return oturum().Panel_Donem.trimmed().toInt();
}

}  // namespace

// The definition is kept by reference, so it must outlive the window. Frames1 has to exist before
// the controls are placed on it.
BelgeListesi::BelgeListesi(const BelgeListesiTanimi& tanim) : tanim_(tanim) {
    listePenceresiKur(this, tanim.ad, tanim.baslik,
                      {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon6, StyleButon7, StyleButon5},
                      {"StyleButon6", "StyleButon7", "StyleButon5"}, tanim.yaziciAnahtari, Frames1);
    kontrolleriKur();
    filtreleriKur();
    etkinlesinceCalistir(this, [this] { etkinlesti(); });
    // Calls the base okunuyor even for a derived list, whose own part is not constructed yet;
    // bitti_ starts true, so nothing counts as being read.
    GRD1DZN();
}

BelgeListesi::~BelgeListesi() {
    TEKERLEKBIRAK(this);
}

void BelgeListesi::kontrolleriKur() {
    listeDugmeleriniKur(this, Frames1, Frames2, {BtnAra, BtnYzdr, BtnHelp, CIK, xxx}, 9720);
    model_ = new ListeModeli(listeSutunlari(tanim_.tur), tanim_.kirmizilar, this);
    // The top must clear the filters: the stock row ends at 1230 + 315 = 1545 twips, so a list
    // with that row needs a lower grid than one without.
    GRID1 = modelIzgarasi(Frames1, model_, tanim_.izgaraTepe);

    MESGUL = cerceve(Frames1, "MESGUL", QString(), 240, 6515, 5000, 330);
    Bar = new VistaProgresbar(MESGUL);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 30, 30, 4940, 270);
    LblKyt = etiket(Frames1, QString(), 240, 6865, 5000);
    LblKyt->setObjectName(QStringLiteral("LblKyt"));
    MESGUL->hide();
    LblKyt->hide();

    // Set on press, so the waiting text is in place before the click starts reading the first
    // page, which holds up the window.
    connect(BtnAra, &StyleButon::pressed, this, [this] { LblKyt->setText(Bekleyiniz); });
    connect(BtnAra, &StyleButon::clicked, this, &BelgeListesi::FILTRELE);
    connect(StyleButon6, &StyleButon::clicked, this, &BelgeListesi::Gonder);
    connect(GRID1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& yer) { satiriAc(yer.row()); });
}

void BelgeListesi::filtreleriKur() {
    etiket(Frames1, QStringLiteral("Baş. Tarihi"), 240, 420, 1000);
    DtBas = tarihKutusu(Frames1, "DtBas", 1260, 390);
    etiket(Frames1, QStringLiteral("Bit. Tarihi"), 2880, 420, 1000);
    DtBit = tarihKutusu(Frames1, "DtBit", 3900, 390);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 5520, 420, 1000);
    CmbHspAd = denetim<QComboBox>(Frames1, "CmbHspAd", 6540, 390, 3000, 315);
    etiket(Frames1, tanim_.turEtiketi, 240, 840, 1100);
    Cmbİslm = denetim<QComboBox>(Frames1, "Cmbİslm", 1400, 810, 2260, 315);
    etiket(Frames1, tanim_.noBasEtiketi, 3840, 840, 1400);
    TxtFtrBas = kutu(Frames1, "TxtFtrBas", 5280, 810, 1200, 30);
    etiket(Frames1, tanim_.noBitEtiketi, 6660, 840, 1400);
    TxtFtrBit = kutu(Frames1, "TxtFtrBit", 8100, 810, 1200, 30);
    QList<QComboBox*> listeler{CmbHspAd, Cmbİslm};
    if (tanim_.stoklu) {
        etiket(Frames1, QStringLiteral("Stk.Kd."), 240, 1260, 1000);
        TxtStKd = kutu(Frames1, "TxtStKd", 1260, 1230, 1500, 30);
        etiket(Frames1, QStringLiteral("Stok Adı"), 2940, 1260, 1000);
        CmbStAd = denetim<QComboBox>(Frames1, "CmbStAd", 3960, 1230, 3000, 315);
        listeler << CmbStAd;
        odaktaSec(TxtStKd);
    }
    for (QComboBox* k : listeler) {
        otoTamamla(k, true, tanim_.sagOk);
        k->installEventFilter(this);
    }
    Cmbİslm->addItems(tanim_.turler);
    // Adding items to an empty combo box selects the first one, which would limit the first search
    // to that type. No index and an empty text mean no type filter.
    Cmbİslm->setCurrentIndex(-1);
    metniGoster(Cmbİslm, QString());
    odaktaSec(TxtFtrBas);
    odaktaSec(TxtFtrBit);
}

bool BelgeListesi::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlegeBagla(this);
    const int yil = donemYili();
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    // Gives the export its dates even when no search has run yet.
    filtre_ = filtreyiOku();
    temaUygula(Frames1, Frames2);
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
    // A failure here is reported, but the window still opens.
    try {
        yazicilariDoldur(CmbYzc, tanim_.yaziciAnahtari);
        if (tanim_.turler.isEmpty()) {
            turleriOku();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    FORMBOYUTLA(QString::fromLatin1(tanim_.ad), this);
    GRD1DZN();
    return true;
}

void BelgeListesi::turleriOku() {
    const QStringList turler = ilkSutun(
        sirket(),
        QStringLiteral("SELECT Aciklama FROM Evrak_Turu WHERE Evrak_Kodu IN (?, ?) ORDER BY "
                       "Evrak_Kodu"),
        {EvrakKodu::Satis_Siparisi, EvrakKodu::Alis_Siparisi});
    const QSignalBlocker dur(Cmbİslm);
    listeyiDoldur(Cmbİslm, turler);
}

void BelgeListesi::etkinlesti() {
    if (!tekerlegeBagla(this)) {
        return;
    }
    try {
        hesaplariYenile();
        if (CmbStAd != nullptr) {
            stokAdlariniYenile();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// The account list anew, each title with its key; the text typed stays.
void BelgeListesi::hesaplariYenile() {
    hesapListesiniDoldur(CmbHspAd, listeHesaplari(sirket()));
}

// The stock names anew; the text typed is not kept.
void BelgeListesi::stokAdlariniYenile() {
    const QStringList adlar =
        ilkSutun(sirket(),
                 QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE Sil = 0 ORDER BY Stok_Adi"));
    const QSignalBlocker dur(CmbStAd);
    listeyiDoldur(CmbStAd, adlar);
}

ListeFiltresi BelgeListesi::filtreyiOku() const {
    ListeFiltresi f;
    f.bas = DtBas->date();
    f.bit = DtBit->date();
    f.hesap = seciliListeHesabi(CmbHspAd);
    f.hesapAdi = CmbHspAd->currentText();
    f.tur = Cmbİslm->currentText();
    f.noBas = TxtFtrBas->text();
    f.noBit = TxtFtrBit->text();
    if (tanim_.stoklu) {
        f.stokKodu = TxtStKd->text();
        f.stokAdi = CmbStAd->currentText();
    }
    return f;
}

void BelgeListesi::FILTRELE() {
    MESGUL->show();
    LblKyt->show();
    const ListeFiltresi f = filtreyiOku();
    ListeSayfasi sayfa;
    try {
        const QSqlDatabase db = sirket();
        sayfa = listeSayfasi(db, tanim_.tur, f, {}, IlkSayfa);
        // Stored only once the first page has been read, so a failed search leaves the earlier
        // rows, filter and page key matching each other. It must precede aramaBasladi, whose
        // override copies the filter, and that call must precede GRD1DZN, or a one-page list would
        // report completion while its totals are still being summed.
        filtre_ = f;
        aramaBasladi(db);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Timers queued by the previous search carry the old number and stop without reading.
    ++arama_;
    model_->temizle();
    model_->ekle(std::move(sayfa.satirlar));
    sonAnahtar_ = sayfa.sonAnahtar;
    bitti_ = sayfa.son;
    GRD1DZN();
    if (!bitti_) {
        // The rest is read a page at a time between the user's own events.
        sonrakiSayfa(arama_);
    }
}

// Called after the grid layout, after the last page and when totals arrive; whichever comes last
// finds okunuyor false and ends the display.
void BelgeListesi::bittiyseBildir() {
    if (okunuyor()) {
        Bar->setMaximum(0);
        LblKyt->setText(Bekleyiniz);
    } else {
        okumaBitti();
    }
}

// Each timer reads one page and queues the next, so input and painting get their turn in between.
// A list of 5000 lines arrives as 200, 2000, 2000 and 800. With the window as context object, a
// pending timer is dropped when the window is destroyed.
void BelgeListesi::sonrakiSayfa(int arama) {
    QTimer::singleShot(0, this, [this, arama] {
        if (arama != arama_ || bitti_) {
            return;
        }
        sayfaOku();
        if (!bitti_) {
            sonrakiSayfa(arama);
        }
    });
}

void BelgeListesi::sayfaOku() {
    try {
        // Uses the stored filter, not the controls, so editing a filter between pages cannot mix
        // two searches in one list.
        ListeSayfasi sayfa = listeSayfasi(sirket(), tanim_.tur, filtre_, sonAnahtar_, SonrakiSayfa);
        model_->ekle(std::move(sayfa.satirlar));
        sonAnahtar_ = sayfa.sonAnahtar;
        bitti_ = sayfa.son;
    } catch (const VeriHatasi& hata) {
        // What was read stays; the busy display says the list is not whole.
        bitti_ = true;
        Bar->setMaximum(1);
        HATAGOSTER(hata);
        return;
    }
    if (bitti_) {
        bittiyseBildir();
    }
}

// Reads on without waiting for the timers, keeping clicks and keys out. A timer already queued may
// still fire inside processEvents; it goes through sayfaOku as well, so it takes the following
// page instead of repeating one. Only the rows are awaited here, not a derived list's totals.
void BelgeListesi::tumunuOku() {
    const int arama = arama_;
    while (!bitti_ && arama == arama_) {
        sayfaOku();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void BelgeListesi::okumaBitti() {
    const int satir = model_->rowCount();
    Bar->setMaximum(satir);
    Bar->setDeger(satir);
    LblKyt->setText(Tamamlandi);
}

void BelgeListesi::aramaBasladi(const QSqlDatabase&) {}

void BelgeListesi::GRD1DZN() {
    sutunlariDuzenle(GRID1, listeSutunlari(tanim_.tur));
    bittiyseBildir();
}

const std::vector<ListeSatiri>& BelgeListesi::satirlar() const {
    return model_->satirlar();
}

QString BelgeListesi::hucre(int satir, int sutun) const {
    return model_->metin(satir, sutun);
}

void BelgeListesi::satiriAc(int satir) {
    if (satir < 0 || satir >= static_cast<int>(satirlar().size())) {
        return;
    }
    // A copy, so it stays valid if the rows change while the entry window opens.
    const ListeSatiri r = satirlar()[static_cast<std::size_t>(satir)];
    const QString no = r.evrakNo.trimmed();
    if (no.isEmpty()) {
        return;
    }
    const Acilis acilis = FORMAC(tanim_.belgePenceresi, tanim_.belgePenceresi, AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    QWidget* w = acilis.pencere;
    // The document's own type goes along with its number, and stays as it is.
    const int turSutunu =
        tanim_.tur == BelgeListesiTuru::Fatura ? FaturaSutunu::EvrakTuru : SatirSutunu::EvrakTuru;
    // The caption's column depends on the list: EvrakTuru is 5 for invoices but 4 for the line
    // lists, where 5 holds the account title. The type is locked before the number is written.
    if (auto* evrak = qobject_cast<EvrakPenceresi*>(w)) {
        evrak->turuKilitle(r.degerler.value(turSutunu).toString());
    }
    denetimMetniYaz(w, "TxtFtr", no);
    denetimMetniYaz(w, "TxtFtrNo", no);
    denetimOdakla(w, "TxtFtrNo");
    TUSGONDER();
}

void BelgeListesi::Gonder() {
    // The grid may hold only the first pages, so the rest is read before the cells are built. The
    // dates come from filtre_, which belongs to these rows even if the boxes have been edited
    // since.
    tumunuOku();
    hucreleriGonder(tanim_.sablon, listeHucreleri(tanim_.tur, filtre_, satirlar()),
                    OpYzdr->isChecked(), CmbYzc->currentText().trimmed());
}

bool BelgeListesi::eventFilter(QObject* nesne, QEvent* olay) {
    // Leaving the account box after a Backspace lets the next box complete again.
    if (kutudanCikildi(nesne, olay, CmbHspAd)) {
        GeriTusBasili() = false;
    }
    if (nesne == CmbStAd && CmbStAd != nullptr && enterMi(olay)) {
        // Enter in the stock name box moves on to the search button; returning true keeps the
        // original key from the box.
        BtnAra->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
        return true;
    }
    return false;
}

}  // namespace onm
