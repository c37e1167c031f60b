#include "app/PencereTablosu.h"

#include "admin/FORMEKLE.h"
#include "admin/KULLANICILAR.h"
#include "admin/SIRKETAC.h"
#include "admin/SIRKETBILGILERI.h"
#include "cash/KASA.h"
#include "cash/KASAISLEM.h"
#include "cash/TAHSILAT.h"
#include "shell/Pencereler.h"

namespace onm {

// One line per window of the later subsystems; a name without a line opens its stand-in,
// captioned as the window is.
void pencereleriKaydet() {
    pencereKaydet<KULLANICILAR>(QStringLiteral("KULLANICILAR"));
    pencereKaydet<SIRKETAC>(QStringLiteral("SIRKETAC"));
    pencereKaydet<SIRKETBILGILERI>(QStringLiteral("SIRKETBILGILERI"));
    pencereKaydet<FORMEKLE>(QStringLiteral("FORMEKLE"));

    // Cash.
    pencereKaydet<KASAISLEM>(QStringLiteral("KASAISLEM"));
    pencereKaydet<KASA>(QStringLiteral("KASA"));
    pencereKaydet<TAHSILAT>(QStringLiteral("TAHSILAT"));
}

}  // namespace onm
