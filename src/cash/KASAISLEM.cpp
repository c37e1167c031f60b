/*
 * Enters, loads, deletes and prints one cash posting in the boxes that the base window builds.
 * Saving and loading pass through a KasaFisi gathered from those boxes; the accounts and version
 * it brings back are kept for the next save or delete. The event filter drives the rest: leaving
 * the kind box refills the account lists, a new currency sets the rate and opens one amount box,
 * and leaving an amount or rate box recalculates the amounts. These steps compare a box with the
 * text it held when it gained focus, so merely tabbing through changes nothing.
 */
#include "cash/KASAISLEM.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "admin/PencereParcalari.h"
#include "cash/KasaMakbuzu.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// The receipt is printed for cash collections and payments only.
bool makbuzluIslem(int kod) {
    return kod == IslemKodu::Nakit_Tahsilat || kod == IslemKodu::Nakit_Odeme;
}

}  // namespace

KASAISLEM::KASAISLEM()
    : KasaGirisPenceresi({"KASAISLEM", QStringLiteral("Kasa İşlemleri"),
                          QStringLiteral("Kasa İşlemleri"), 6990, 6255, 600, 420, 4815,
                          1920 + 2415 - 285, 255, KasaYaziciAnahtari, YaziciKutusu::Tamamlayan}) {
    otoTamamla(CmbPrBrm, false);
    CmbPrBrm->addItems({DovizYtl, DovizUsd, DovizEuro});
    for (QLineEdit* k : {TxtEvrNo, TxtAck, TxtYtl, TxtUsd, TxtEuro}) {
        odaktaSec(k);
    }
    girisSirasi({TxtEvrNo, CmbIslm, CmbBrcHsp, CmbAlcHsp, TxtAck, CmbPrBrm, TxtYtl, TxtUsd, TxtEuro,
                 TxtKur, KytNo});
    bosalt(DovizYtl);

    // Qt sends activated for a user's choice, even when the same item is picked again. The check
    // keeps such a repeat from overwriting the rate and the amounts.
    connect(CmbPrBrm, &QComboBox::activated, this, [this] {
        if (girisMetinleri_.degisti(CmbPrBrm)) {
            dovizSec(true);
        }
    });
}

KASAISLEM::~KASAISLEM() = default;

void KASAISLEM::bosalt(const QString& doviz) {
    girisiBosalt();
    const bool yabanci = doviz == DovizUsd || doviz == DovizEuro;
    // girisiBosalt leaves the currency box alone, so it is set here, and before dovizSatiri, which
    // reads the currency back from that box.
    metniGoster(CmbPrBrm, yabanci ? doviz : DovizYtl);
    // A posting typed from here goes into the box of the currency shown at the day's rate, not
    // at the rate left by the posting emptied.
    if (yabanci) {
        dovizSatiri(false);
    } else {
        // dovizSatiri would write SifirTutar into the rate box for YTL; opening the amount box
        // alone keeps the SifirKur that girisiBosalt put there.
        tutarKutusunuAc(DovizYtl);
    }
    tutarBekliyor_ = false;
}

void KASAISLEM::YENI_Click() {
    bosalt(DovizYtl);
}

void KASAISLEM::KAYDET_Click() {
    if (!yazmaYetkisiVar(this) || !hesaplarSecili({CmbBrcHsp, CmbAlcHsp})) {
        return;
    }
    KasaFisi f = kasaFisi();
    // The lambda holds f by reference, so what the save fills in is available below. On failure
    // the boxes and the kept keys stay as they were, and the user can try again.
    if (!kayitBasarili([&f](const QSqlDatabase& db) { return kasaFisiniKaydet(db, f); })) {
        return;
    }
    TxtEvrNo->setText(f.evrakNo);
    TxtKur->setText(f.kur);
    KytNo->setText(f.kayitNo);
    // Together with the number in KytNo, the accounts and the version make the next save or delete
    // refer to the posting just stored.
    yukluBorclu_ = f.borclu;
    yukluAlacakli_ = f.alacakli;
    surum_ = f.surum;
    mesajGoster(KasaMesaji::KayitTamam);
}

void KASAISLEM::Sil_Click() {
    if (!kasaKancalari().soruSor(KasaMesaji::SilmeSorusu)) {
        return;
    }
    if (KytNo->text().trimmed().isEmpty() || !yazmaYetkisiVar(this)) {
        return;
    }
    // The version kept from the last load or save goes along with the number, so both must always
    // be replaced together.
    if (!kayitBasarili(
            [this](const QSqlDatabase& db) { return kasaSil(db, KytNo->text(), surum_); })) {
        return;
    }
    // The currency shown stays for the next posting.
    bosalt(CmbPrBrm->currentText());
    mesajGoster(KasaMesaji::SilmeTamam);
}

void KASAISLEM::KytNo_Enter() {
    // The posting is loaded into a local copy, so a VeriHatasi leaves the screen and the kept keys
    // untouched.
    KasaFisi f = kasaFisi();
    try {
        if (const std::optional<QString> mesaj = kasaYukle(sirket(), KytNo->text(), f)) {
            // Nothing of another posting stays on screen for a save to write back.
            bosalt(DovizYtl);
            mesajGoster(*mesaj);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    metniGoster(CmbPrBrm, f.doviz);
    // Its own amount box opens; its rate and amounts stay as stored.
    tutarKutusunuAc(f.doviz);
    tutarBekliyor_ = false;
    // This writes the kind into CmbIslm, which hesapListeleri reads just below to find the lists,
    // so it has to come first.
    fisYaz(f);
    KytNo->setText(f.kayitNo);
    yukluBorclu_ = f.borclu;
    yukluAlacakli_ = f.alacakli;
    surum_ = f.surum;
    hesapListeleri(false);
    // Filling the lists blanks both account boxes, so the stored accounts are shown afterwards.
    // hesapListeleri handles its own VeriHatasi, so they are shown even when the lists could not
    // be read.
    hesabiGoster(CmbBrcHsp, f.borclu, f.borcluAdi);
    hesabiGoster(CmbAlcHsp, f.alacakli, f.alacakliAdi);
}

void KASAISLEM::listeDoldur(QComboBox* kutu, const QVariant& anaHesap) {
    int bos = 0;
    // The query runs before the box is cleared; if it throws, the old list is still there.
    const QList<KasaHesabi> hesaplar = kasaHesaplari(sirket(), anaHesap, &bos);
    kutu->clear();
    for (int i = 0; i < bos; ++i) {
        mesajGoster(KasaMesaji::BosHesapAdi);
    }
    hesaplariDoldur(kutu, hesaplar);
    // A combo box selects its first item when an empty list is filled; blanking the text keeps
    // that account from being taken as chosen.
    metniGoster(kutu, QString());
}

void KASAISLEM::hesapListeleri(bool varsayilanlar) {
    try {
        const std::optional<KasaIslemTanimi> islem =
            kasaIslemTanimi(sirket(), CmbIslm->currentText());
        if (!islem) {
            // An undefined kind typed by the user is erased and the lists stay. For a loaded
            // posting the kind's text stays and the lists are emptied instead, since they may
            // belong to another kind.
            if (varsayilanlar) {
                metniGoster(CmbIslm, QString());
            } else {
                CmbBrcHsp->clear();
                CmbAlcHsp->clear();
            }
            mesajGoster(KasaMesaji::IslemTanimsiz);
            return;
        }
        listeDoldur(CmbAlcHsp, islem->alacakAna);
        // The default comes after the list, because listeDoldur ends by blanking the box. A null
        // default leaves it blank for the user to choose.
        if (varsayilanlar && !islem->msj2.isNull()) {
            varsayilaniGoster(CmbAlcHsp, islem->msj2.toString());
        }
        listeDoldur(CmbBrcHsp, islem->borcAna);
        if (varsayilanlar && !islem->msj1.isNull()) {
            varsayilaniGoster(CmbBrcHsp, islem->msj1.toString());
        }
        if (varsayilanlar) {
            BtnYzdr->setEnabled(makbuzluIslem(islem->kod));
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void KASAISLEM::HESAPDOLDUR() {
    // odaktakiIslem_ is the kind's text from when the box gained focus. Without this test, passing
    // through the box would wipe the accounts already chosen.
    if (CmbIslm->currentText() == odaktakiIslem_) {
        return;
    }
    hesapListeleri(true);
}

void KASAISLEM::dovizSec(bool listeden) {
    tutarBekliyor_ = true;
    // Only the amount box that dovizSatiri has just enabled can take the focus; an unknown
    // currency gives null and the focus stays where it is.
    if (QLineEdit* etkin = dovizSatiri(listeden)) {
        etkin->setFocus(Qt::OtherFocusReason);
    }
}

void KASAISLEM::dovizBirakildi() {
    // The currency it holds, left as it was, keeps the stored rate and amounts.
    if (!girisMetinleri_.degisti(CmbPrBrm)) {
        return;
    }
    const QString doviz = CmbPrBrm->currentText();
    if (doviz != DovizYtl && doviz != DovizUsd && doviz != DovizEuro) {
        metniGoster(CmbPrBrm, DovizYtl);
        girisMetinleri_.degisti(CmbPrBrm);
    }
    dovizSec(false);
}

bool KASAISLEM::eventFilter(QObject* nesne, QEvent* olay) {
    switch (olay->type()) {
        case QEvent::KeyPress:
            if (!enterMi(olay)) {
                return false;
            }
            if (nesne == CmbPrBrm) {
                // A new currency opens its amount box before Enter moves into it.
                dovizBirakildi();
            }
            enterIleIlerle(nesne);
            // Enter is consumed even where enterIleIlerle has no next box, as in the amount and
            // rate boxes.
            return true;
        case QEvent::FocusIn:
            if (nesne == CmbIslm) {
                odaktakiIslem_ = CmbIslm->currentText();
            }
            girisMetinleri_.odaklandi(nesne);
            // Any combo box given to this filter must be editable, since lineEdit() is null
            // otherwise. With kutu as the timer's context, the call is dropped if the box is
            // destroyed first.
            if (auto* kutu = qobject_cast<QComboBox*>(nesne)) {
                // After the press that gave the focus, which would place the caret.
                QTimer::singleShot(0, kutu, [kutu] { kutu->lineEdit()->selectAll(); });
            }
            return false;
        case QEvent::FocusOut: {
            if (nesne == CmbIslm) {
                HESAPDOLDUR();
            } else if (nesne == CmbPrBrm) {
                dovizBirakildi();
            } else if (nesne == TxtYtl || nesne == TxtUsd || nesne == TxtEuro || nesne == TxtKur) {
                // For example, after USD is chosen the rate is new but TxtUsd may be left
                // untouched; tutarBekliyor_ still lets the amounts be recalculated once at the new
                // rate.
                if (girisMetinleri_.degisti(nesne) || tutarBekliyor_) {
                    tutarBekliyor_ = false;
                    tutarlariYaz(tutarBirakildi(nesne));
                }
            }
            return false;
        }
        default:
            return false;
    }
}

void KASAISLEM::Gonder_Click() {
    MakbuzGirdisi g;
    g.tarih = DtTrh->date();
    g.islemAdi = CmbIslm->currentText();
    // The receipt is made from the boxes as they stand, so edits not yet saved appear on it too.
    g.borclu = seciliHesap(CmbBrcHsp, yukluBorclu_);
    g.alacakli = seciliHesap(CmbAlcHsp, yukluAlacakli_);
    g.borcluAdi = CmbBrcHsp->currentText();
    g.alacakliAdi = CmbAlcHsp->currentText();
    g.aciklama = TxtAck->text();
    g.doviz = CmbPrBrm->currentText();
    g.ytl = TxtYtl->text();
    g.usd = TxtUsd->text();
    g.euro = TxtEuro->text();
    try {
        const QMap<QString, QVariant> hucreler = makbuzHucreleri(sirket(), g);
        if (kasaKancalari().makbuzYazdir) {
            kasaKancalari().makbuzYazdir(hucreler, OpYzdr->isChecked(),
                                         CmbYzc->currentText().trimmed());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
