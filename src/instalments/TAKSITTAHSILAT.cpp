/*
 * Runs the window that collects one instalment as a cash posting, on top of the entry handling in
 * KasaGirisPenceresi. The boxes hold the state: fisOku gathers them, with the hidden instalment ID
 * and version, into a slip, the taksitTahsilat functions do the database work, and the numbers and
 * versions they answer go back into the window. The posting kind decides which accounts the two
 * lists offer, so the lists are filled before an account is shown in them. yukluBorclu_,
 * yukluAlacakli_ and surum_ keep what was last loaded or saved and change together.
 */
#include "instalments/TAKSITTAHSILAT.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "instalments/TaksitBaski.h"
#include "instalments/TaksitKancalari.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

TAKSITTAHSILAT::TAKSITTAHSILAT()
    : KasaGirisPenceresi({"TAKSITTAHSILAT", QStringLiteral("Taksit Tahsilat İşlemi"),
                          QStringLiteral("Taksit Tahsilatı"), 8190, 7335, 1200, 450, 5775,
                          1920 + 2415 - 390, 375, TaksitMakbuzYaziciAnahtari,
                          YaziciKutusu::Secilen}) {
    // Hidden boxes, yet part of the slip: fisOku reads the ID and the version back from their
    // text, so both must hold the values of the instalment on screen.
    TaksitID = kutu(Frames1, "TaksitID", 0, 0, 600);
    TaksitID->hide();
    TaksitSurum = kutu(Frames1, "TaksitSurum", 0, 0, 600);
    TaksitSurum->hide();
    metniGoster(CmbIslm, QString());
    CmbPrBrm->addItems({DovizYtl, DovizUsd, DovizEuro});
    // Cleared before the signal is connected below, so dovizSatiri does not run while the window
    // is still being built.
    CmbPrBrm->setCurrentIndex(-1);
    girisSirasi({TxtEvrNo, CmbIslm, CmbBrcHsp, CmbAlcHsp, TxtAck, CmbPrBrm, TxtYtl, TxtUsd, TxtEuro,
                 KytNo});

    connect(StyleButon2, &StyleButon::clicked, this,
            [] { taksitKancalari().yardimGoster(TaksitYardimBaglami); });
    connect(CmbIslm, &QComboBox::activated, this, &TAKSITTAHSILAT::islemSecildi);
    // Written by the opener or chosen by the user alike.
    connect(CmbPrBrm, &QComboBox::currentIndexChanged, this, [this] { dovizSatiri(true); });
}

TAKSITTAHSILAT::~TAKSITTAHSILAT() = default;

TaksitTahsilatFisi TAKSITTAHSILAT::fisOku() const {
    TaksitTahsilatFisi f;
    f.taksitId = TaksitID->text().trimmed();
    f.taksitSurumu = TaksitSurum->text();
    f.kasa = kasaFisi();
    return f;
}

void TAKSITTAHSILAT::hesapListesi(QComboBox* kutu, const QList<KasaHesabi>& hesaplar) {
    kutu->clear();
    hesaplariDoldur(kutu, hesaplar);
    metniGoster(kutu, QString());
}

void TAKSITTAHSILAT::listeleriDoldur(const TahsilatIslemHesaplari& h) {
    // One message for each account without a name: with bosAdlar at 2 the user is told twice, and
    // the lists are filled all the same.
    for (int i = 0; i < h.bosAdlar; ++i) {
        mesajGoster(KasaMesaji::BosHesapAdi);
    }
    hesapListesi(CmbAlcHsp, h.alacak);
    hesapListesi(CmbBrcHsp, h.borc);
}

void TAKSITTAHSILAT::hesapAnahtariYaz(bool alacak, int ana, const QString& grup, const QString& kod,
                                      const QString& ad) {
    QString baslik = ad;
    try {
        const QSqlDatabase db = sirket();
        // Refilling clears the list's text, so it comes before the account is written. Only the
        // side being written is refilled; the other side keeps the account it may already show.
        if (const std::optional<TahsilatIslemHesaplari> h =
                islemHesaplari(db, CmbIslm->currentText())) {
            hesapListesi(alacak ? CmbAlcHsp : CmbBrcHsp, alacak ? h->alacak : h->borc);
        }
        // The title handed over stays in use when the lookup finds no account, and also when it
        // throws, since the base call below runs in either case.
        baslik = hesapAdi(db, ana, grup, kod, CariBasligi::TamUnvan).value_or(ad);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    KasaGirisPenceresi::hesapAnahtariYaz(alacak, ana, grup, kod, baslik);
}

void TAKSITTAHSILAT::islemSecildi() {
    try {
        const std::optional<TahsilatIslemHesaplari> h =
            islemHesaplari(sirket(), CmbIslm->currentText());
        if (!h) {
            mesajGoster(KasaMesaji::IslemTanimsiz);
            return;
        }
        listeleriDoldur(*h);
        // The defaults go in after the lists, because hesapListesi ends by blanking the text. A
        // null or empty default leaves that side blank for the user to choose.
        if (!h->msj1.isNull() && !h->msj1.toString().isEmpty()) {
            varsayilaniGoster(CmbAlcHsp, h->msj1.toString());
        }
        if (!h->msj2.isNull() && !h->msj2.toString().isEmpty()) {
            varsayilaniGoster(CmbBrcHsp, h->msj2.toString());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void TAKSITTAHSILAT::KAYDET_Click() {
    if (!yazmaYetkisiVar(this) || !hesaplarSecili({CmbBrcHsp, CmbAlcHsp})) {
        return;
    }
    // The save works on this copy and fills in its numbers and versions. A failed save returns
    // before any box is touched, so the entry stays on screen to be corrected.
    TaksitTahsilatFisi f = fisOku();
    QString mesaj;
    if (!kayitBasarili(
            [&f, &mesaj](const QSqlDatabase& db) { return taksitTahsilatKaydet(db, f, mesaj); })) {
        return;
    }
    // A second save of the same window must rewrite this posting with the versions just stored, so
    // the posting number, both versions and the loaded accounts are all taken over from the slip.
    TxtEvrNo->setText(f.kasa.evrakNo);
    KytNo->setText(f.kasa.kayitNo);
    TaksitSurum->setText(f.taksitSurumu);
    yukluBorclu_ = f.kasa.borclu;
    yukluAlacakli_ = f.kasa.alacakli;
    surum_ = f.kasa.surum;
    mesajGoster(mesaj);
}

void TAKSITTAHSILAT::KytNo_Enter() {
    TaksitTahsilatFisi f = fisOku();
    try {
        // A message means the posting was not loaded; without one, f now holds the collection.
        if (const std::optional<QString> mesaj = taksitTahsilatYukle(sirket(), KytNo->text(), f)) {
            // Nothing of the collection shown stays on screen for a save to write back.
            YENI_Click();
            mesajGoster(*mesaj);
            return;
        }
        const KasaFisi& k = f.kasa;
        // The currency first: its change rewrites the rate and the amounts.
        CmbPrBrm->setCurrentIndex(CmbPrBrm->findText(k.doviz));
        fisYaz(k);
        TaksitID->setText(f.taksitId);
        TaksitSurum->setText(f.taksitSurumu);
        if (const std::optional<TahsilatIslemHesaplari> h = islemHesaplari(sirket(), k.islemAdi)) {
            listeleriDoldur(*h);
        }
        // Each side's own account chosen in its list, its stored name as it stands.
        hesabiGoster(CmbBrcHsp, k.borclu, k.borcluAdi);
        // Shown after listeleriDoldur, which clears both lists and would wipe the accounts.
        hesabiGoster(CmbAlcHsp, k.alacakli, k.alacakliAdi);
        yukluBorclu_ = k.borclu;
        yukluAlacakli_ = k.alacakli;
        surum_ = k.surum;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void TAKSITTAHSILAT::Sil_Click() {
    if (KytNo->text().trimmed().isEmpty()) {
        return;
    }
    if (!taksitKancalari().soruSor(KasaMesaji::SilmeSorusu) || !yazmaYetkisiVar(this)) {
        return;
    }
    QString taksitSurumu;
    // The delete gets the posting's version in surum_ and answers the instalment's new version
    // through the pointer.
    if (!kayitBasarili([this, &taksitSurumu](const QSqlDatabase& db) {
            return taksitTahsilatSil(db, KytNo->text(), TaksitID->text(), surum_, &taksitSurumu);
        })) {
        return;
    }
    TaksitSurum->setText(taksitSurumu);
    YENI_Click();
    mesajGoster(KasaMesaji::SilmeTamam);
}

void TAKSITTAHSILAT::YENI_Click() {
    girisiBosalt();
    // Ready for a collection in the currency shown: its rate of the day, its amount box open.
    dovizSatiri(true);
}

// Unlike YENI_Click it does not run dovizSatiri, as the statement writes the currency itself and a
// change there starts it.
void TAKSITTAHSILAT::tahsilataHazirla() {
    girisiBosalt();
}

// One amount left gives all three back, so the YTL, USD and Euro boxes are rewritten together.
void TAKSITTAHSILAT::kutuBirakildi(QObject* kutu) {
    const KasaTutarlari t = tutarBirakildi(kutu);
    TxtYtl->setText(t.ytl);
    TxtUsd->setText(t.usd);
    TxtEuro->setText(t.euro);
}

bool TAKSITTAHSILAT::eventFilter(QObject* nesne, QEvent* olay) {
    const bool tutar = nesne == TxtYtl || nesne == TxtUsd || nesne == TxtEuro;
    // The text on entry is noted here and compared on leaving. Both branches answer false so that
    // the box still handles its own focus event.
    if (tutar && olay->type() == QEvent::FocusIn) {
        girisMetinleri_.odaklandi(nesne);
        return false;
    }
    if (tutar && olay->type() == QEvent::FocusOut) {
        // An amount left as it was is not worked again.
        if (girisMetinleri_.degisti(nesne)) {
            kutuBirakildi(nesne);
        }
        return false;
    }
    return enterMi(olay) && enterIleIlerle(nesne);
}

QMap<QString, QVariant> TAKSITTAHSILAT::makbuz() const {
    return taksitMakbuzHucreleri(
        sirket(), {DtTrh->date(), CmbAlcHsp->currentText(), TxtAck->text(), CmbPrBrm->currentText(),
                   TxtYtl->text(), TxtUsd->text(), TxtEuro->text()});
}

void TAKSITTAHSILAT::Gonder_Click() {
    try {
        hucreleriGonder(TaksitMakbuzSablonu, makbuz(), OpYzdr->isChecked(),
                        CmbYzc->currentText().trimmed());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
