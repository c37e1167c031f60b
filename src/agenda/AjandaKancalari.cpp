#include "agenda/AjandaKancalari.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "agenda/AJANDANOT.h"
#include "agenda/AjandaPencereleri.h"
#include "agenda/HATIRLATMA.h"
#include "agenda/Hatirlatici.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "login/GirisKancalari.h"
#include "shell/ANAFORM.h"
#include "shell/KabukKancalari.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// The agenda timer runs at the start of every minute (half a second after it, so that the
// minute has surely turned), whatever the moment of the login.
void zamanlayiciyiHizala() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr || ana->AjTimer == nullptr) {
        return;
    }
    const QTime simdi = QTime::currentTime();
    const int gecen = simdi.second() * 1000 + simdi.msec();
    ana->AjTimer->start(60000 - gecen + 500);
}

// The reminder window of the entry that stands on show, or nothing.
AJANDANOT* gorunenHatirlatma(const QString& ad) {
    const ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return nullptr;
    }
    for (QMdiSubWindow* kutu : ana->Mdi->subWindowList()) {
        auto* pencere = qobject_cast<AJANDANOT*>(kutu->widget());
        if (pencere != nullptr && pencere->objectName() == ad && kutu->isVisible()) {
            return pencere;
        }
    }
    return nullptr;
}

// A reminder: an entry window of its own, loaded with the entry and brought to the front. An
// entry due again while its reminder stands (its start moved) comes up in that window, as it
// is now stored.
void hatirlatmaAc(qlonglong id) {
    const QString ad = QStringLiteral("AJANDANOT_%1").arg(id);
    if (AJANDANOT* acik = gorunenHatirlatma(ad)) {
        acik->girdiyiAc(id);
        pencereyiOneGetir(acik);
        return;
    }
    auto* pencere = new AJANDANOT;
    QWidget* acilan = detay::yeniCocukPencere(pencere, [pencere] { return pencere->Load(); });
    if (acilan == nullptr) {
        return;
    }
    // Not the shared entry window, which is found by its name.
    pencere->setObjectName(ad);
    pencere->TxtId->setText(QString::number(id));
    pencere->ac();
    pencereyiOneGetir(pencere);
}

}  // namespace

std::function<QDateTime()>& ajandaSaati() {
    static std::function<QDateTime()> saat = [] { return QDateTime::currentDateTime(); };
    return saat;
}

QDateTime ajandaSimdi() {
    return ajandaSaati()();
}

Hatirlatici& hatirlatici() {
    static Hatirlatici h;
    return h;
}

void AJANDAYUKLE() {
    if (!DONEMKONTROL() || oturum().AktifKullanici.isEmpty()) {
        hatirlatici().bosalt();
        return;
    }
    try {
        hatirlatici().yukle(ajandaSirketi(), oturum().AktifKullanici, ajandaSimdi().date());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    zamanlayiciyiHizala();
}

void ajandaTiki() {
    zamanlayiciyiHizala();
    if (!DONEMKONTROL()) {
        return;
    }
    QVector<qlonglong> gelenler;
    try {
        gelenler = hatirlatici().tik(ajandaSirketi(), ajandaSimdi());
    } catch (const VeriHatasi&) {
        // The pass reports nothing; the next load tries again.
        return;
    }
    for (const qlonglong id : gelenler) {
        hatirlatmaAc(id);
    }
    if (!gelenler.isEmpty()) {
        QApplication::beep();
    }
}

void HATIRLATMAAC() {
    if (QWidget* acik = acikPencere(QStringLiteral("HATIRLATMA"))) {
        pencereyiOneGetir(acik);
        return;
    }
    auto* pencere = new HATIRLATMA;
    if (detay::yeniCocukPencere(pencere, [pencere] { return pencere->Load(); }) != nullptr) {
        pencereyiOneGetir(pencere);
    }
}

void ajandaKancalariniKur() {
    girisKancalari().AJANDAYUKLE = AJANDAYUKLE;
    girisKancalari().HATIRLATMA = HATIRLATMAAC;
    kabukKancalari().ajandaTiki = ajandaTiki;
}

}  // namespace onm
