/*
 * Reads the company's parameters, changes one decimal count in a form-like copy, and saves it
 * together with a second copy holding the values as loaded.
 */
#include "stocktools/HaneYazma.h"

#include <gtest/gtest.h>

#include "admin/ParametreIslemleri.h"
#include "core/Oturum.h"
#include "ortak/ParaKutulari.h"

namespace onm::test {

// A failed read or save ends only this function, so a caller checks HasFatalFailure() before
// relying on the new count.
void sirketHanesiYaz(int sutun, int hane) {
    const std::optional<SirketParametreleri> p = parametreleriOku(oturum().SirketBaglanti);
    ASSERT_TRUE(p && p->para);
    ParametreKaydi k = paraKutulari(*p->para);
    k.haneler[static_cast<std::size_t>(sutun)] = QString::number(hane);
    k.ftrBas = p->ftrBas.toString();
    k.fisBas = p->fisBas.toString();
    k.kdvler = p->kdvler;
    k.birimler = p->birimler;
    // Only the counts differ from what was read: the start numbers stay as they stand.
    ParametreKaydi yuklenen = k;
    // The copy was taken after the change, so the count read goes back in here.
    yuklenen.haneler[static_cast<std::size_t>(sutun)] =
        QString::number(p->para->haneler[static_cast<std::size_t>(sutun)]);
    SirketParametreleri surumler = *p;
    ASSERT_TRUE(parametreleriKaydet(oturum().SirketBaglanti, k, yuklenen, surumler));
}

}  // namespace onm::test
