#include "ledger/ParaBlogu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"

namespace onm {
namespace {

UstKurlar ustKurlar() {
    return {ustBarKuru(QStringLiteral("USD")), ustBarKuru(QStringLiteral("EURO"))};
}

}  // namespace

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
    if (p_ == ParaPenceresi::Gunluk) {
        connect(d_.CmbPrBrm, &QComboBox::currentTextChanged, this, [this] {
            if (!yaziliyor_) {
                dovizKuraliCalissin();
            }
        });
    } else {
        d_.CmbPrBrm->installEventFilter(this);
    }
    connect(d_.Check1, &QCheckBox::toggled, this, [this](bool acik) {
        if (!yaziliyor_) {
            calistir(
                [&](ParaAlanlari& a) { return kdvDegisti(a, acik, borcMetni_(), alacakMetni_()); });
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

void ParaBlogu::yaz(const ParaAlanlari& a) {
    yaziliyor_ = true;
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
    d_.CmbKdv->setEditText(a.kdvOrani);
    d_.TxtKdvTtr->setText(a.kdvTutari);
    d_.CmbKdv->setEnabled(a.kdvAcik);
    d_.TxtKdvTtr->setEnabled(a.kdvAcik);
    yaziliyor_ = false;
}

void ParaBlogu::dovizSec(const QString& doviz) {
    const int i = d_.CmbPrBrm->findText(doviz);
    if (i == d_.CmbPrBrm->currentIndex() || p_ == ParaPenceresi::Gider) {
        yaziliyor_ = true;
        d_.CmbPrBrm->setCurrentIndex(i);
        yaziliyor_ = false;
        dovizKuraliCalissin();
        return;
    }
    d_.CmbPrBrm->setCurrentIndex(i);
}

void ParaBlogu::kdvIsaretle(bool acik) {
    if (d_.Check1->isChecked() == acik) {
        return;
    }
    d_.Check1->setChecked(acik);
}

void ParaBlogu::dovizKuraliCalissin() {
    ParaAlanlari a = oku();
    dovizKurali(a, p_, ustKurlar());
    yaz(a);
    if (a.usdAcik) {
        d_.TxtUsd->setFocus();
    } else if (a.euroAcik) {
        d_.TxtEuro->setFocus();
    }
}

void ParaBlogu::calistir(const std::function<std::optional<QString>(ParaAlanlari&)>& kural) {
    ParaAlanlari a = oku();
    const std::optional<QString> mesaj = kural(a);
    yaz(a);
    if (mesaj) {
        mesajGoster(*mesaj);
    }
}

bool ParaBlogu::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::FocusOut || yaziliyor_) {
        return QObject::eventFilter(nesne, olay);
    }
    if (nesne == d_.TxtYtl) {
        calistir([](ParaAlanlari& a) { return ytlBirakildi(a); });
    } else if (nesne == d_.TxtUsd) {
        calistir([](ParaAlanlari& a) { return usdBirakildi(a, ustKurlar()); });
    } else if (nesne == d_.TxtEuro) {
        calistir([](ParaAlanlari& a) { return euroBirakildi(a, ustKurlar()); });
    } else if (nesne == d_.TxtKur) {
        calistir([](ParaAlanlari& a) { return kurBirakildi(a); });
    } else if (nesne == d_.TxtKdvTtr) {
        calistir([](ParaAlanlari& a) { return kdvTutariBirakildi(a); });
    } else if (nesne == d_.CmbKdv) {
        calistir([](ParaAlanlari& a) { return kdvOraniBirakildi(a); });
    } else if (nesne == d_.CmbPrBrm) {
        dovizKuraliCalissin();
    }
    return QObject::eventFilter(nesne, olay);
}

}  // namespace onm
