/*
 * Runs the card on which one general-ledger account is loaded, edited, saved and deleted. TxtId
 * and surum_ together identify the stored row behind the fields: the first says which row it is,
 * the second which state of it the user has seen, so they have to change together. Loading fills
 * both, a successful save takes both over from the saved record, and YENI_Click empties both. The
 * picker window reaches the card from outside by writing TxtId, and the event filter turns Enter
 * in that box into a load.
 */
#include "ledger/DIGERHESAPLARKAYIT.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "ledger/DigerHesaplar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreKancalari.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

constexpr int YardimBaglami = 1116;

}  // namespace

DIGERHESAPLARKAYIT::DIGERHESAPLARKAYIT() {
    // The picker finds this window by this object name and its ID box by the name TxtId, so a
    // change to either has to be made there too.
    setObjectName(QStringLiteral("DIGERHESAPLARKAYIT"));
    setWindowTitle(QStringLiteral("Muhasebe Hesapları Kayıtları"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 6855);
    twipYaz(this, Kenar::Yukseklik, 4215);
    Frames1 =
        cerceve(this, "Frames1", QStringLiteral("Muhasebe Hesapları Kayıtları"), 0, 0, 6855, 4215);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 6855, 4215);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 6400, 90, 375, 255);

    const float sol = 1800;
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 930, 1500);
    TxtHspAd = kutu(Frames1, "TxtHspAd", sol, 900, 4695, 255);
    etiket(Frames1, QStringLiteral("Ana Hesap"), 240, 1350, 1500);
    CmbAhs = tamamlayanListe(Frames1, "CmbAhs", sol, 1320, 4695);
    etiket(Frames1, QStringLiteral("Grup Kodu"), 240, 1770, 1500);
    // TxtId lies inside the area of TxtGrp: it starts at 1860 and is 300 wide, so it ends at 2160,
    // while TxtGrp spans 1800 to 2655.
    TxtId = kutu(Frames1, "TxtId", sol + 60, 1780, 300, 0, 195);
    TxtId->setProperty(UstUsteTasarim, true);
    TxtGrp = kutu(Frames1, "TxtGrp", sol, 1740, 855, 2);
    etiket(Frames1, QStringLiteral("Hesap No."), 240, 2190, 1500);
    TxtHspNo = kutu(Frames1, "TxtHspNo", sol, 2160, 1455, 5);
    etiket(Frames1, QStringLiteral("İlişkili Hesap"), 240, 2610, 1500);
    CmbTur = denetim<QComboBox>(Frames1, "CmbTur", sol, 2580, 2055, 315);
    CmbTur->addItems(digerHesapTurleri());
    // No type is preselected; an empty type text has no code in turKodu, so a save is refused
    // until one is chosen.
    CmbTur->setCurrentIndex(-1);

    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 3240, 1035);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 1320, 3240, 1035);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 2400, 3240, 1035);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 3480, 3240, 1035);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4560, 3240, 1035);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 5640, 3240, 1035);
    // Keeps the group code box on top of TxtId, which shares its place and would otherwise cover
    // part of it.
    TxtGrp->raise();

    for (QLineEdit* k : {TxtHspAd, TxtGrp, TxtHspNo}) {
        odaktaSec(k);
    }
    TxtId->installEventFilter(this);
    TxtHspNo->installEventFilter(this);
    setTabOrder(TxtHspAd, CmbAhs);
    setTabOrder(CmbAhs, TxtGrp);
    setTabOrder(TxtGrp, TxtHspNo);
    setTabOrder(TxtHspNo, CmbTur);

    connect(KAYDET, &StyleButon::clicked, this, [this] { KAYDET_Click(); });
    connect(Sil_, &StyleButon::clicked, this, [this] { Sil_Click(); });
    connect(YENI, &StyleButon::clicked, this, [this] { YENI_Click(); });
    connect(StyleButon1, &StyleButon::clicked, this,
            [] { rahatAc(QStringLiteral("DIGERHESAPLIST")); });
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { ekstreKancalari().yardimGoster(YardimBaglami); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

// Returns false when the period check refuses the window. A failed read of the main accounts is
// reported but still returns true, so the card then opens without its list filled.
bool DIGERHESAPLARKAYIT::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(objectName(), this);
    try {
        listeyiDoldur(CmbAhs, anaHesapOgeleri(sirket()));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

// Saving, deleting and starting a new account need full permission; finding, help and closing stay
// available. The save and delete handlers ask for write permission again themselves.
void DIGERHESAPLARKAYIT::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

// Enter in TxtId is consumed here, while the loss of focus is passed on after the check because
// the line edit still has to process it.
bool DIGERHESAPLARKAYIT::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TxtId && enterMi(olay)) {
        idIleYukle();
        return true;
    }
    if (nesne == TxtHspNo && olay->type() == QEvent::FocusOut) {
        mukerrerDenetimi();
    }
    return QWidget::eventFilter(nesne, olay);
}

// Warns early that the number is taken. It applies to new accounts alone: with an ID present, the
// search, which gets no ID to leave out, would find the account's own row. digerHesapKaydet
// repeats the check before it writes.
void DIGERHESAPLARKAYIT::mukerrerDenetimi() {
    if (!TxtId->text().trimmed().isEmpty() || TxtHspNo->text().trimmed().isEmpty()) {
        return;
    }
    try {
        const DigerHesap h{{}, CmbAhs->currentText(), TxtGrp->text(), TxtHspNo->text(), {}, {}, {}};
        if (digerHesapVar(sirket(), h)) {
            mesajGoster(DigerHesapMesaji::Mukerrer);
            TxtHspNo->clear();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void DIGERHESAPLARKAYIT::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    DigerHesap h{TxtId->text(),    CmbAhs->currentText(), TxtGrp->text(), TxtHspNo->text(),
                 TxtHspAd->text(), CmbTur->currentText(), surum_};
    const bool kaydedildi =
        kayitBasarili([&](const QSqlDatabase& db) { return digerHesapKaydet(db, h); });
    if (kaydedildi) {
        // The ID makes the next save update this row instead of adding another, and the new
        // version replaces the one this save has just made outdated.
        TxtId->setText(h.id);
        surum_ = h.surum;
        mesajGoster(DigerHesapMesaji::KayitTamam);
    }
}

// The question comes before the checks for an ID and for permission, so it also appears on an
// empty card. The version goes along with the ID, which lets digerHesapSil refuse a row that has
// changed since it was loaded.
void DIGERHESAPLARKAYIT::Sil_Click() {
    if (!ekstreKancalari().soruSor(DigerHesapMesaji::SilmeSorusu)) {
        return;
    }
    if (TxtId->text().trimmed().isEmpty() || !yazmaYetkisiVar(this)) {
        return;
    }
    if (kayitBasarili(
            [&](const QSqlDatabase& db) { return digerHesapSil(db, TxtId->text(), surum_); })) {
        mesajGoster(DigerHesapMesaji::SilmeTamam);
        // The deleted row's ID and version must not stay behind, or the next save would still
        // refer to them.
        YENI_Click();
        YENI->setFocus();
    }
}

void DIGERHESAPLARKAYIT::YENI_Click() {
    // A new account starts without an ID, so its save adds a row.
    TxtId->clear();
    // The version belongs to the ID cleared above. Main account, group and type keep their values,
    // so the next account starts under the same heading.
    surum_.clear();
    TxtHspAd->clear();
    TxtHspNo->clear();
}

void DIGERHESAPLARKAYIT::idIleYukle() {
    // Held outside the try block so that two outcomes stay apart: a read error leaves the fields
    // untouched, while an ID without an account empties the card.
    std::optional<DigerHesap> h;
    try {
        h = digerHesapYukle(sirket(), TxtId->text());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (!h) {
        YENI_Click();
        YENI->setFocus();
        return;
    }
    TxtId->setText(h->id);
    surum_ = h->surum;
    TxtHspAd->setText(h->ad);
    TxtHspNo->setText(h->kod);
    if (!h->tur.isEmpty()) {
        CmbTur->setCurrentIndex(CmbTur->findText(h->tur));
    }
    metniGoster(CmbAhs, h->ana);
    TxtGrp->setText(h->grup);
}

}  // namespace onm
