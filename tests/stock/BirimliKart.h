#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "stock/StokKartIslemleri.h"

namespace onm::test {

// A stock card saved as the card window saves it, with its two units, the factor between them
// (how many of the second make one of the first) and, where one is given, its opening quantity;
// answers its SID2.
inline QString birimliKart(const QString& kod, const QString& ad, const QString& birim1,
                           const QString& birim2, const QString& carpan,
                           const QString& bakiye = {}) {
    StokKarti k;
    k.STOKKODTEXT = kod;
    k.STOKADTEXT = ad;
    k.BIRIM1COMBO = birim1;
    k.BIRIM2COMBO = birim2;
    k.CARPAN = carpan;
    k.KDVCOMBO = QStringLiteral("18");
    k.BAKIYETEXT = bakiye;
    EXPECT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
    return k.SIDTEXT;
}

}  // namespace onm::test
