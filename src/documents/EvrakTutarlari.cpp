// The line's amount, the document totals and the line costs; the amount boxes when left.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "documents/Maliyet.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"

namespace onm {
namespace {

const QString SayisalDegerMesaji = QStringLiteral("Lütfen Sayısal Değer Giriniz.");

// The text's number written back as plain number text; none when it is no number.
std::optional<QString> duzSayi(const QString& metin) {
    const std::optional<Ondalik> s = Ondalik::oku(metin);
    if (!s) {
        return std::nullopt;
    }
    return s->duzMetin();
}

}  // namespace

using namespace evrakpenceresi;

// ---------------------------------------------------------------------------------------------
// Line amount and totals

void EvrakPenceresi::secenekleriAl() {
    // The reference writes straight into the model, so the totals HESAPLA asks for next already
    // follow the boxes. A general rate that is no number counts as 0.
    EvrakSecenekleri& s = model_.secenekler;
    s.kdvDahil = OpKdv->isChecked();
    s.genelIskonto = Chİsk->isChecked();
    s.genelIskontoOrani = oku(CmbTplmİsk->currentText()).value_or(Ondalik());
    s.iskontoBirimFiyata = OpİskBrm->isChecked();
    s.taksitli = OpTkst->isChecked();
    s.lotKullan = OpLot->isChecked();
}

SatirGirdisi EvrakPenceresi::satirGirdisi() const {
    // Unreadable boxes go on as none, not as 0, so satirTutari can tell a missing number from a
    // typed zero.
    return {oku(TxtMktr1->text()), oku(CmbBrmFyt->currentText()), satirIskontoOrani(),
            CmbPr->currentText(),  oku(TxtDvzKur->text()),        oku(TxtDvz2Kur->text())};
}

std::optional<Ondalik> EvrakPenceresi::satirIskontoOrani() const {
    // The line-discount box shows the general rate while that is taken on the total; the line
    // itself takes none.
    if (Chİsk->isChecked()) {
        // Zero rather than none: the rate is known to be nothing here, not unreadable.
        return Ondalik();
    }
    return oku(Cmbİsk->currentText().trimmed());
}

// Amount and discount come from one satirTutari call, at the number of digits of the amount mask,
// so the two boxes agree. Both are overwritten, whatever they held before.
void EvrakPenceresi::TTRHESAPLA() {
    const SatirTutari s = satirTutari(satirGirdisi(), maskeBasamagi(model_.maskeler.tutar));
    TxtTtr->setText(s.tutar.bicimle(model_.maskeler.tutar));
    Txtİsk->setText(s.iskonto.bicimle(model_.maskeler.tutar));
}

void EvrakPenceresi::HESAPLA() {
    // The order matters: toplamlar() works from the options in the model, and the policy gets the
    // totals before they are shown.
    secenekleriAl();
    EvrakToplamlari t = model_.toplamlar();
    politika_->toplamlariUyarla(t, model_);
    const QString& m = model_.maskeler.tutar;
    TxtTplm->setText(t.toplam.bicimle(m));
    TxtKdvTplm->setText(t.kdv.bicimle(m));
    TxtİskTplm->setText(t.iskonto.bicimle(m));
    TxtGnTplm->setText(t.genelToplam.bicimle(m));
    TxtAraTplm->setText(t.araToplam.bicimle(m));
}

void EvrakPenceresi::IGIC() {
    try {
        // The returned total is dropped; the call is made for BirimMaliyet. When a VeriHatasi is
        // thrown, the message is shown and BirimMaliyet keeps its earlier value.
        satirMaliyeti(MaliyetYontemi::IGIC);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::SGIC() {
    try {
        satirMaliyeti(MaliyetYontemi::SGIC);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

std::optional<Ondalik> EvrakPenceresi::birinciBirimde(const Ondalik& miktar) const {
    const QString birim = CmbBrm->currentText().trimmed();
    // While a line is being edited, the model's own first-unit quantity comes first; the card is
    // read only when the model has none to give.
    if (const std::optional<int> duzenlenen = model_.duzenlenen()) {
        if (std::optional<Ondalik> saklanan =
                model_.kalanBirinci(*duzenlenen, TxtSid->text(), birim, miktar)) {
            return saklanan;
        }
    }
    const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
    // Without a live card there is nothing to convert with, so the quantity passes through
    // unchanged.
    return kart ? birinciBirimMiktari(miktar, birim, *kart) : miktar;
}

Ondalik EvrakPenceresi::satirMaliyeti(MaliyetYontemi yontem) {
    const std::optional<int> duzenlenen = model_.duzenlenen();
    // An unreadable quantity is costed as 0. The record number is that of the line being edited,
    // and empty for a new line.
    return satirMaliyeti(yontem, oku(TxtMktr1->text().trimmed()).value_or(Ondalik()),
                         duzenlenen ? model_.kalem(*duzenlenen).kayitNo : QString());
}

Ondalik EvrakPenceresi::satirMaliyeti(MaliyetYontemi yontem, const Ondalik& miktar,
                                      const QString& kendi) {
    // A quantity that cannot be put in the first unit is costed as 0, unlike lotSatirMaliyeti,
    // which then gives no cost.
    const MaliyetSonucu s = maliyetHesapla(evrakverisi::maliyetHareketleri(TxtSid->text(), kendi),
                                           yontem, birinciBirimde(miktar).value_or(Ondalik()));
    // Callers that ignore the returned total still rely on this side effect; each call replaces
    // the unit cost of the one before.
    BirimMaliyet = s.birim;
    return s.toplam;
}

std::optional<Ondalik> EvrakPenceresi::lotSatirMaliyeti(const QString& lot,
                                                        const Ondalik& miktar) const {
    bool sayi = false;
    const long long lotNo = lot.toLongLong(&sayi);
    // The whole text must be a whole number: "57" is looked up, "57a" and an empty text give no
    // cost.
    if (!sayi) {
        return std::nullopt;
    }
    const std::optional<LotMaliyeti> m = evrakverisi::lotMaliyeti(lotNo, TxtSid->text().trimmed());
    if (!m) {
        return std::nullopt;
    }
    const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
    const std::optional<Ondalik> birim = lotBirimMaliyeti(*m, kart ? kart->carpan : std::nullopt);
    const std::optional<Ondalik> miktar1 = birinciBirimde(miktar);
    if (!birim || !miktar1) {
        return std::nullopt;
    }
    // The quantity is already in the first unit here, as the unit cost must be. With a two-digit
    // mask, 3 units at 12.50 give 37.50.
    return (*miktar1 * *birim).yuvarla(maskeBasamagi(model_.maskeler.tutar));
}

void EvrakPenceresi::tutarEnter() {
    if (StyleButon3->isEnabled()) {
        // The focus moves before TUSGONDER runs; with the button disabled, neither happens.
        StyleButon3->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
    }
}

void EvrakPenceresi::tutarBirakildi() {
    const std::optional<Ondalik> s = oku(TxtTtr->text());
    // Only the format changes: TTRHESAPLA is not called, so an amount typed by hand stands. Text
    // that is no number becomes 0 without a message.
    TxtTtr->setText(s ? s->bicimle(model_.maskeler.tutar) : QStringLiteral("0"));
}

void EvrakPenceresi::miktarBirakildi() {
    if (const std::optional<QString> s = duzSayi(TxtMktr1->text())) {
        // The plain text goes back first, because TTRHESAPLA reads the quantity from this box.
        TxtMktr1->setText(*s);
        TTRHESAPLA();
        return;
    }
    if (!TxtMktr1->text().isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen Sayısal Değer giriniz"));
    }
    // An empty box gets the policy's text too, only without the message.
    TxtMktr1->setText(politika_->gecersizMiktar());
}

void EvrakPenceresi::iskontoBirakildi() {
    // The number is only checked, not written back, since TTRHESAPLA fills this box itself.
    if (duzSayi(Txtİsk->text())) {
        TTRHESAPLA();
        return;
    }
    if (!Txtİsk->text().isEmpty()) {
        mesajGoster(SayisalDegerMesaji);
    }
    Txtİsk->setText(QStringLiteral("0"));
}

void EvrakPenceresi::iskontoOraniBirakildi() {
    if (const std::optional<QString> s = duzSayi(Cmbİsk->currentText())) {
        // The rate must be in the box before TTRHESAPLA, which reads it through satirIskontoOrani.
        metniGoster(Cmbİsk, *s);
        TTRHESAPLA();
        return;
    }
    if (!Cmbİsk->currentText().isEmpty()) {
        mesajGoster(SayisalDegerMesaji);
    }
    metniGoster(Cmbİsk, QStringLiteral("0"));
}

}  // namespace onm
