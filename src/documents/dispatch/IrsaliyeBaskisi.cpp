// The dispatch-note window's print through its layout.
#include <QComboBox>
#include <QRadioButton>

#include "core/HataRaporu.h"
#include "documents/dispatch/IRSALIYE.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"

namespace onm {

void IRSALIYE::yazdir() {
    irsaliyeyiBas();
}

void IRSALIYE::YAZDIRTUSU() {
    try {
        yazdirmaPaneliniHazirla();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    irsaliyeyiBas();
}

// Both entries print the same prices: with VAT included, lines net of VAT like the totals.
void IRSALIYE::irsaliyeyiBas() {
    if (belgeyiBas(baskiGirdisi(), IrsaliyeBaskiKurallari, OpYzdr->isChecked(),
                   CmbYzc->currentText().trimmed())) {
        Frames2->hide();
    }
}

}  // namespace onm
