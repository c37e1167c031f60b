/*
 * Puts a worked-out print page onto its layout's template and sends the workbook to the printer or
 * to Excel. belgeyiBas runs the whole chain: it gets the cells from the company database, then
 * baskiyiGonder opens the template, has baskiyiDoldur write the page and hands the result on. A
 * missing account, a missing template or a failed send ends the print with false.
 */
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "login/SablonAcici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/print/KitapGonderici.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {

void baskiyiDoldur(CalismaKitabi& kitap, const BaskiSayfasi& sayfa) {
    if (sayfa.ekSatir > 0) {
        // The rows go in before any cell is written, because the page's addresses already count
        // them. With ekSatirYeri 30 and ekSatir 3, three rows open above row 30 in the format of
        // row 29.
        kitap.satirEkle(sayfa.ekSatirYeri, sayfa.ekSatir, sayfa.ekSatirYeri - 1);
    }
    for (const HucreYazimi& h : sayfa.yazimlar) {
        kitap.yazDeger(h.first, h.second);
    }
}

bool baskiyiGonder(const QString& dizayn, const BaskiSayfasi& sayfa, bool yaziciya,
                   const QString& yazici) {
    const std::unique_ptr<CalismaKitabi> kitap = SABLONAC(dizaynSablonu(dizayn));
    if (!kitap) {
        return false;
    }
    baskiyiDoldur(*kitap, sayfa);
    QString hata;
    if (!kitabiGonder(*kitap, dizayn.trimmed(), yaziciya ? CiktiHedefi::Yazici : CiktiHedefi::Excel,
                      yazici, &hata)) {
        mesajGoster(hata);
        return false;
    }
    return true;
}

bool belgeyiBas(const BaskiGirdisi& girdi, const BaskiKurallari& kurallar, bool yaziciya,
                const QString& yazici) {
    try {
        const std::optional<BaskiSayfasi> hucreler = baskiHucreleri(
            Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket), girdi, kurallar);
        if (!hucreler) {
            mesajGoster(QStringLiteral("Hesap Bilgileri Bulunamadı."));
            return false;
        }
        return baskiyiGonder(girdi.dizayn, *hucreler, yaziciya, yazici);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
}

}  // namespace onm
