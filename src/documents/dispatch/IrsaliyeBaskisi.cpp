// The dispatch-note window's print through its layout.
#include "core/HataRaporu.h"
#include "documents/dispatch/IRSALIYE.h"
#include "platform/db/VeriHatasi.h"

namespace onm {

void IRSALIYE::YAZDIRTUSU() {
    try {
        yazdirmaPaneliniHazirla();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // The same print as "Gönder": with VAT included, lines net of VAT like the totals.
    belgeyiYazdir();
}

}  // namespace onm
