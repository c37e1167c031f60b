/*
 * Fits the shared document window out as a dispatch note: the constructor hands it an
 * IrsaliyePolitikasi and hides the controls a note has no use for. Both ways of opening a note
 * meet in BELGEYUKLE and differ only in the flag passed on to the display. Saving and deleting
 * leave this class for IRSALIYEKAYDET and IRSALIYESIL, which get the window itself.
 */
#include "documents/dispatch/IRSALIYE.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/BelgeKaydi.h"
#include "documents/dispatch/IrsaliyeKaydi.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

bool IrsaliyePolitikasi::kaydet(EvrakPenceresi& pencere) {
    // The cast is unchecked, so this policy may only be given to an IRSALIYE, as the constructor
    // below does.
    return IRSALIYEKAYDET(static_cast<IRSALIYE&>(pencere));
}

IRSALIYE::IRSALIYE() : EvrakPenceresi(std::make_unique<IrsaliyePolitikasi>()) {
    TxtFtr->setMaxLength(15);
    // The note has no salesman box, commission panel or grouped view: the depot leads
    // straight to the stock code.
    for (QWidget* w : {static_cast<QWidget*>(CmbPlsyr), static_cast<QWidget*>(YENIKART),
                       static_cast<QWidget*>(StyleButon9), static_cast<QWidget*>(Frames3)}) {
        w->hide();
    }
    // The caption is found by its text, so renaming the label would leave it visible beside a
    // hidden box.
    for (QLabel* etiket : Frames1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (etiket->text() == QLatin1String("Plasiyer")) {
            etiket->hide();
        }
    }
    zincirBagla(CmbDp, TxtStkKd, TxtBrcd);
    connect(Sil_, &QPushButton::clicked, this, [this] { IRSALIYESIL(*this); });
    // Printing waits for a save of this window or a conversion into it.
    BtnYzdr->setEnabled(false);
}

void IRSALIYE::evrakAc() {
    BELGEYUKLE(true);
}

void IRSALIYE::IRSALIYEAC() {
    BELGEYUKLE(false);
}

void IRSALIYE::BELGEYUKLE(bool enterle) {
    const QString no = yuklenecekNo();
    try {
        // An empty number never opens the database; it ends in yuklenemedi just like a number that
        // no note has.
        std::optional<YuklenenFatura> f =
            no.isEmpty()
                ? std::nullopt
                : irsaliyeYukle(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket),
                                yuklemeIstegi(no, false));
        if (!f) {
            yuklenemedi(no);
            return;
        }
        yukleneniGoster(*f, no, enterle);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
