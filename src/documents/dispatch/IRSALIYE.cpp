#include "documents/dispatch/IRSALIYE.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "documents/dispatch/IrsaliyeKaydi.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

bool IrsaliyePolitikasi::kaydet(EvrakPenceresi& pencere) {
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
    for (QLabel* etiket : Frames1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (etiket->text() == QLatin1String("Plasiyer")) {
            etiket->hide();
        }
    }
    zincirBagla(CmbDp, TxtStkKd, TxtBrcd);
    // Printing waits for a save of this window or a conversion into it.
    BtnYzdr->setEnabled(false);
}

}  // namespace onm
