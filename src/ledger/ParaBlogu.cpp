/*
 * Connects the money rules to a window's controls. A focus event or signal leads to birakildi,
 * calistir or dovizKuraliCalissin; these read the boxes with oku, run a rule on that snapshot and
 * write it back through denetimlereYaz. Three pieces of state decide whether a rule runs:
 * yaziliyor_ mutes handlers during the program's own writes, girilen_ tells whether a box changed
 * since it was entered, and kurBekliyor_ forces the amount and rate rules after a new currency's
 * rate.
 */
#include "ledger/ParaBlogu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "platform/widgets/ListeKutusu.h"
#include "statement/EkstreIslemleri.h"

namespace onm {
namespace {

// Read afresh for each rule, so a rate changed in the top bar counts from the next rule on.
UstKurlar ustKurlar() {
    return {ustBarKuru(QStringLiteral("USD")), ustBarKuru(QStringLiteral("EURO"))};
}

}  // namespace

// The window becomes the QObject parent and so deletes this block. The account texts come as
// functions because they are needed as they stand when the VAT switch is toggled, not as they are
// now.
ParaBlogu::ParaBlogu(QWidget* pencere, const ParaDenetimleri& d, ParaPenceresi p,
                     std::function<QString()> borcMetni, std::function<QString()> alacakMetni)
    : QObject(pencere),
      d_(d),
      p_(p),
      borcMetni_(std::move(borcMetni)),
      alacakMetni_(std::move(alacakMetni)) {
    for (QLineEdit* k : {d_.TxtKur, d_.TxtYtl, d_.TxtUsd, d_.TxtEuro, d_.TxtKdvTtr}) {
        k->installEventFilter(this);
        odaktaSec(k);
    }
    d_.CmbKdv->installEventFilter(this);
    if (d_.CmbKdv->lineEdit() != nullptr) {
        odaktaSec(d_.CmbKdv->lineEdit());
    }
    // The journal window reacts to the change of text, the expense window to the list losing
    // focus. Only one of the two is set up, so a choice does not run the currency rule twice.
    if (p_ == ParaPenceresi::Gunluk) {
        connect(d_.CmbPrBrm, &QComboBox::currentTextChanged, this, [this] {
            if (!yaziliyor_) {
                dovizKuraliCalissin();
            }
        });
    } else {
        d_.CmbPrBrm->installEventFilter(this);
    }
    // The box has already changed when oku reads it. Under a 191 or 391 account kdvDegisti answers
    // false, and writing that back unticks the box.
    connect(d_.Check1, &QCheckBox::toggled, this, [this](bool acik) {
        if (!yaziliyor_) {
            calistir(d_.Check1, [&](ParaAlanlari& a) {
                return kdvDegisti(a, acik, borcMetni_(), alacakMetni_());
            });
        }
    });
}

ParaAlanlari ParaBlogu::oku() const {
    ParaAlanlari a;
    a.doviz = d_.CmbPrBrm->currentText();
    a.kur = d_.TxtKur->text();
    a.ytl = d_.TxtYtl->text();
    a.usd = d_.TxtUsd->text();
    a.euro = d_.TxtEuro->text();
    a.ytlAcik = d_.TxtYtl->isEnabled();
    a.usdAcik = d_.TxtUsd->isEnabled();
    a.euroAcik = d_.TxtEuro->isEnabled();
    a.kdv = d_.Check1->isChecked();
    a.kdvOrani = d_.CmbKdv->currentText();
    a.kdvTutari = d_.TxtKdvTtr->text();
    a.kdvAcik = d_.CmbKdv->isEnabled();
    return a;
}

// Loaded figures belong together, so no rate is pending afterwards. The rules write through
// denetimlereYaz instead, which leaves kurBekliyor_ to them.
void ParaBlogu::yaz(const ParaAlanlari& a) {
    denetimlereYaz(a);
    kurBekliyor_ = false;
}

void ParaBlogu::denetimlereYaz(const ParaAlanlari& a) {
    // Setting texts and the switch emits signals, and disabling a focused box sends it a
    // focus-out; without this flag those would start rules on half-written boxes.
    yaziliyor_ = true;
    // A currency not in the list gives -1, which leaves nothing selected.
    const int i = d_.CmbPrBrm->findText(a.doviz);
    d_.CmbPrBrm->setCurrentIndex(i);
    d_.TxtKur->setText(a.kur);
    d_.TxtYtl->setText(a.ytl);
    d_.TxtUsd->setText(a.usd);
    d_.TxtEuro->setText(a.euro);
    d_.TxtYtl->setEnabled(a.ytlAcik);
    d_.TxtUsd->setEnabled(a.usdAcik);
    d_.TxtEuro->setEnabled(a.euroAcik);
    d_.Check1->setChecked(a.kdv);
    metniGoster(d_.CmbKdv, a.kdvOrani);
    d_.TxtKdvTtr->setText(a.kdvTutari);
    d_.CmbKdv->setEnabled(a.kdvAcik);
    d_.TxtKdvTtr->setEnabled(a.kdvAcik);
    // What the program wrote is no change of the user's.
    for (QObject* k : std::initializer_list<QObject*>{d_.CmbPrBrm, d_.TxtKur, d_.TxtYtl, d_.TxtUsd,
                                                      d_.TxtEuro, d_.CmbKdv, d_.TxtKdvTtr}) {
        girilen_.odaklandi(k);
    }
    yaziliyor_ = false;
}

// For a text that names no currency the boxes keep their state, unlike tutarKutusunuAc, which
// would open the YTL box.
void ParaBlogu::dovizKutusunuAc() {
    ParaAlanlari a = oku();
    if (!dovizOku(a.doviz)) {
        return;
    }
    tutarKutusunuAc(a);
    d_.TxtYtl->setEnabled(a.ytlAcik);
    d_.TxtUsd->setEnabled(a.usdAcik);
    d_.TxtEuro->setEnabled(a.euroAcik);
}

void ParaBlogu::yeniKayit(ParaAlanlari a) {
    yeniKayitIcin(a, ustKurlar());
    yaz(a);
}

void ParaBlogu::dovizSec(const QString& doviz) {
    const int i = d_.CmbPrBrm->findText(doviz);
    // Choosing the current index again emits no signal, and the expense window listens to none, so
    // in both cases the rule is called directly. Otherwise setCurrentIndex below triggers it
    // through currentTextChanged.
    if (i == d_.CmbPrBrm->currentIndex() || p_ == ParaPenceresi::Gider) {
        yaziliyor_ = true;
        d_.CmbPrBrm->setCurrentIndex(i);
        yaziliyor_ = false;
        dovizKuraliCalissin();
        return;
    }
    d_.CmbPrBrm->setCurrentIndex(i);
}

// Already in the wanted state, no rule runs; a rate the user typed is therefore not put back to
// 18.
void ParaBlogu::kdvIsaretle(bool acik) {
    if (d_.Check1->isChecked() == acik) {
        return;
    }
    d_.Check1->setChecked(acik);
}

void ParaBlogu::dovizKuraliCalissin() {
    ParaAlanlari a = oku();
    dovizKurali(a, p_, ustKurlar());
    denetimlereYaz(a);
    // An open foreign box means a rate was just brought in that the amounts do not reflect yet. A
    // YTL choice zeroes the amounts, so nothing waits.
    kurBekliyor_ = a.usdAcik || a.euroAcik;
    if (a.usdAcik) {
        // Focus moves after the write, when yaziliyor_ is off again, so the entry is recorded as
        // the user's.
        d_.TxtUsd->setFocus();
    } else if (a.euroAcik) {
        d_.TxtEuro->setFocus();
    }
}

void ParaBlogu::calistir(QObject* kutu,
                         const std::function<std::optional<QString>(ParaAlanlari&)>& kural) {
    ParaAlanlari a = oku();
    const std::optional<QString> mesaj = kural(a);
    // Written back after a refusal too; the rule then left `a` untouched. This records every box
    // as unchanged, which is why unut has to come after it.
    denetimlereYaz(a);
    if (mesaj) {
        // Left again, the box is told again.
        girilen_.unut(kutu);
        // The VAT rules do not work the amounts from the rate, so they leave a waiting rate
        // waiting.
        mesajGoster(*mesaj);
    } else if (kutu != d_.Check1 && kutu != d_.CmbKdv && kutu != d_.TxtKdvTtr) {
        kurBekliyor_ = false;
    }
}

void ParaBlogu::birakildi(QObject* kutu) {
    const bool tutarKutusu =
        kutu == d_.TxtYtl || kutu == d_.TxtUsd || kutu == d_.TxtEuro || kutu == d_.TxtKur;
    // After USD is chosen with 100 already in its box, leaving that box untouched still runs the
    // rule, since the rate is new. The VAT boxes and the currency list need a real change.
    if (!girilen_.degisti(kutu) && !(tutarKutusu && kurBekliyor_)) {
        return;
    }
    if (kutu == d_.TxtYtl) {
        calistir(kutu, [](ParaAlanlari& a) { return ytlBirakildi(a); });
    } else if (kutu == d_.TxtUsd) {
        calistir(kutu, [](ParaAlanlari& a) { return usdBirakildi(a, ustKurlar()); });
    } else if (kutu == d_.TxtEuro) {
        calistir(kutu, [](ParaAlanlari& a) { return euroBirakildi(a, ustKurlar()); });
    } else if (kutu == d_.TxtKur) {
        calistir(kutu, [](ParaAlanlari& a) { return kurBirakildi(a); });
    } else if (kutu == d_.TxtKdvTtr) {
        calistir(kutu, [](ParaAlanlari& a) { return kdvTutariBirakildi(a); });
    } else if (kutu == d_.CmbKdv) {
        // Reached in the expense window, where the currency list has the event filter.
        calistir(kutu, [](ParaAlanlari& a) { return kdvOraniBirakildi(a); });
    } else if (kutu == d_.CmbPrBrm) {
        dovizKuraliCalissin();
    }
}

// Entering a box records its text and leaving it compares. The event type is tested before the
// cast, which is valid for focus events alone. The event is passed on, so the box still handles
// its focus itself.
bool ParaBlogu::eventFilter(QObject* nesne, QEvent* olay) {
    const bool giris = olay->type() == QEvent::FocusIn;
    // A list's own popup opening or closing neither enters nor leaves its box.
    if ((giris || olay->type() == QEvent::FocusOut) && !yaziliyor_ &&
        static_cast<QFocusEvent*>(olay)->reason() != Qt::PopupFocusReason) {
        if (giris) {
            girilen_.odaklandi(nesne);
        } else {
            birakildi(nesne);
        }
    }
    return QObject::eventFilter(nesne, olay);
}

}  // namespace onm
