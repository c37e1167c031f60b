#pragma once

#include <gtest/gtest.h>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "core/Kodlar.h"
#include "documents/KalemKaydi.h"
#include "ledger/GunlukIslem.h"

namespace onm::test {

// A journal row a user types under `no` and the document type of the salesman commission,
// 99,00 from 770/01/001 to the salesman 792/01/001, as the journal window posts it; answers its
// record number.
inline QString elleKomisyonYaz(const QSqlDatabase& db, const QString& no, const QDate& tarih) {
    const QString tur =
        QString::number(islemHesaplari(db, IslemKodu::Plasiyer_Komisyonu).evrakKodu.toInt());
    GunlukFisi f;
    f.borc = HesapUclusu{770, QStringLiteral("01"), QStringLiteral("001")};
    f.alacak = HesapUclusu{792, QStringLiteral("01"), QStringLiteral("001")};
    f.tarih = tarih;
    for (const QString& oge : evrakTuruOgeleri(db)) {
        if (oge.section(QLatin1Char(' '), 0, 0) == tur) {
            f.evrakTuru = oge;
        }
    }
    EXPECT_FALSE(f.evrakTuru.isEmpty());
    f.evrakNo = no;
    f.aciklama = QStringLiteral("Elle prim");
    f.para.kur = f.para.usd = f.para.euro = QStringLiteral("0,00");
    f.para.ytl = QStringLiteral("99,00");
    EXPECT_EQ(gunlukKaydet(db, f), std::nullopt);
    return f.kytNo;
}

}  // namespace onm::test
