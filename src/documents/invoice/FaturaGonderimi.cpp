#include "core/Bildirim.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "login/SablonAcici.h"
#include "platform/print/KitapGonderici.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {

bool baskiyiGonder(const QString& dizayn, const std::vector<HucreYazimi>& hucreler, bool yaziciya,
                   const QString& yazici) {
    const std::unique_ptr<CalismaKitabi> kitap = SABLONAC(dizaynSablonu(dizayn));
    if (!kitap) {
        return false;
    }
    for (const HucreYazimi& h : hucreler) {
        kitap->yazDeger(h.first, h.second);
    }
    QString hata;
    if (!kitabiGonder(*kitap, dizayn.trimmed(), yaziciya ? CiktiHedefi::Yazici : CiktiHedefi::Excel,
                      yazici, &hata)) {
        mesajGoster(hata);
        return false;
    }
    return true;
}

}  // namespace onm
