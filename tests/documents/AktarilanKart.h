#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "transfer/disveri/DisVeriAlma.h"

namespace onm::test {

// A stock card brought in by the import of a stock sheet, through the import's own save: ID
// `id` (its SID2 the ID in four digits), group 01, VAT 18, no opening stock, goods on 153 in
// warehouse 01 or a service card (main account 0), with the first unit given. An import is the
// one writer that still stores a card without a unit.
inline void aktarilanKart(int id, const QString& kod, const QString& ad, const QString& birim1,
                          int anaHesap = 153) {
    QStringList s(kolonSayisi(VeriTuru::Stok));
    s[0] = QString::number(id);
    s[1] = QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
    s[2] = kod;
    s[3] = ad;
    s[5] = QStringLiteral("01");
    s[6] = QStringLiteral("13,57");
    for (int sutun : {7, 9, 11}) {
        s[sutun] = QStringLiteral("YTL");
    }
    s[12] = birim1;
    s[14] = QStringLiteral("1");
    s[15] = QStringLiteral("18");
    s[21] = QString::number(anaHesap);
    s[22] = anaHesap == 0 ? QString() : QStringLiteral("01");
    const DisVeriSonucu sonuc = disVeriKaydet(VeriTuru::Stok, {s});
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(sonuc.satir, 1);
}

}  // namespace onm::test
