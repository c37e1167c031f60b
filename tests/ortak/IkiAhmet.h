#pragma once

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>

#include "definitions/KodluTanimlar.h"
#include "ledger/DigerHesaplar.h"
#include "stock/StokKartIslemleri.h"

namespace onm::test {

// A personnel account "Ahmet" (791.01.001) and a salesman "Ahmet" (792.01.001) made as the ledger
// window makes them, the stock group "Gıda" made in its window and its card "Un" (G1) of the unit
// `birim`: the group's code and the card's id.
struct GidaGrubu {
    QString kod;
    QString unSid;
};
inline GidaGrubu ikiAhmetVeUn(const QSqlDatabase& db, const QString& birim) {
    for (const char* ana : {"791", "792"}) {
        DigerHesap h{{}, ana, "01", "001", "Ahmet", "KASA/CARİ", {}};
        EXPECT_EQ(digerHesapKaydet(db, h), std::nullopt) << ana;
    }
    const TanimSonucu grup =
        kodluKaydet(db, KodluTur::StokGrubu, {{}, {}, QStringLiteral("Gıda"), "153", {}});
    EXPECT_TRUE(grup.tamam()) << grup.mesaj.toStdString();
    StokKarti un;
    un.STOKKODTEXT = QStringLiteral("G1");
    un.STOKADTEXT = QStringLiteral("Un");
    un.GRUPCOMBO = grup.kod + QStringLiteral(" - Gıda");
    un.BIRIM1COMBO = birim;
    un.KDVCOMBO = QStringLiteral("18");
    EXPECT_TRUE(stokKartiKaydet(un, KartCesidi::StokKarti).kaydedildi);
    return {grup.kod, un.SIDTEXT};
}

}  // namespace onm::test
