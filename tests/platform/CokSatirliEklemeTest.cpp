#include <gtest/gtest.h>

#include <QDate>

#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

class CokSatirliEklemeTesti : public test::SirketTesti {
  protected:
    // The card's columns as read back, in the order they were written.
    QVariantList kart(int siraNo) {
        HazirSorgu s(db, QStringLiteral("SELECT Sira_No, MID1, MID2, UNVAN, TAMUNVAN, Ana_Hs, "
                                        "isk1, isk2, Sil FROM Hesaplar WHERE Sira_No = ?"));
        s.calistir({siraNo});
        QVariantList satir;
        if (s.sonraki()) {
            for (int i = 0; i < 9; ++i) {
                satir << s.deger(i);
            }
        }
        return satir;
    }
};

const QStringList KartSutunlari{
    QStringLiteral("Sira_No"), QStringLiteral("MID1"),     QStringLiteral("MID2"),
    QStringLiteral("UNVAN"),   QStringLiteral("TAMUNVAN"), QStringLiteral("Ana_Hs"),
    QStringLiteral("isk1"),    QStringLiteral("isk2"),     QStringLiteral("Sil")};

// Rows sent many to a statement arrive as written: texts with the characters a statement or a
// list of values could take for its own (quotes, backslashes, braces, commas, the word NULL),
// an empty text apart from no value, numbers to their last digit; and across two batches.
TEST_P(CokSatirliEklemeTesti, DegerlerOlduguGibiYazilir) {
    const QVector<QVariantList> satirlar{
        {1, QStringLiteral("A'1"), QStringLiteral("x\"y"), QStringLiteral("a\\b,c"),
         QStringLiteral("{1,2} (ş; İ)"), 120, 0.1, 12.3456789, 0},
        {2, QStringLiteral("NULL"), QString(QLatin1String("")), QVariant(), QStringLiteral(" b "),
         320, 1.0 / 3, -2.5e-7, 1},
        {3, QVariant(), QStringLiteral("\\\""), QStringLiteral("}"), QStringLiteral("{"),
         QVariant(), QVariant(), 1234567.125, 0},
    };
    CokSatirliEkleme ekleme(db, QStringLiteral("Hesaplar"), KartSutunlari);
    {
        Islem islem(db);
        ekleme.gonder(satirlar.mid(0, 2));
        ekleme.gonder(satirlar.mid(2));
        islem.onayla();
    }
    for (const QVariantList& beklenen : satirlar) {
        const QVariantList okunan = kart(beklenen[0].toInt());
        ASSERT_EQ(okunan.size(), beklenen.size());
        for (qsizetype i = 0; i < beklenen.size(); ++i) {
            SCOPED_TRACE(KartSutunlari[i].toStdString() + " of card " +
                         beklenen[0].toString().toStdString());
            EXPECT_EQ(okunan[i].isNull(), beklenen[i].isNull());
            if (beklenen[i].typeId() == QMetaType::Double) {
                EXPECT_EQ(okunan[i].toDouble(), beklenen[i].toDouble());
            } else if (!beklenen[i].isNull()) {
                EXPECT_EQ(okunan[i].toString(), beklenen[i].toString());
            }
        }
    }
}

// Dates travel as dates; a batch the engine refuses (a row without the required deletion
// mark) writes none of its rows and says so.
TEST_P(CokSatirliEklemeTesti, TarihlerVeReddedilenDeste) {
    CokSatirliEkleme kayit(db, QStringLiteral("Kayit"),
                           {QStringLiteral("Kayit_No"), QStringLiteral("Tarih"),
                            QStringLiteral("Evrak_No"), QStringLiteral("Evrak_Kodu")});
    CokSatirliEkleme ekleme(db, QStringLiteral("Hesaplar"), KartSutunlari);
    {
        Islem islem(db);
        kayit.gonder({{7, QDate(2026, 2, 28), QStringLiteral("E1"), 0},
                      {8, QDate(1999, 12, 31), QVariant(), 0}});
        islem.onayla();
    }
    {
        Islem islem(db);
        EXPECT_THROW(ekleme.gonder({{10, QStringLiteral("1"), QVariant(), QVariant(), QVariant(),
                                     120, QVariant(), QVariant(), 0},
                                    {11, QStringLiteral("2"), QVariant(), QVariant(), QVariant(),
                                     120, QVariant(), QVariant(), QVariant()}}),
                     VeriHatasi);
        if (mod() == DepolamaGomulu) {
            // The server has refused the rest of the transaction already.
            EXPECT_EQ(
                tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE Sira_No >= 10"))
                    .toInt(),
                0);
        }
    }
    EXPECT_EQ(
        tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM Hesaplar WHERE Sira_No >= 10")).toInt(),
        0);
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT Tarih FROM Kayit WHERE Kayit_No = 7")).toDate(),
              QDate(2026, 2, 28));
    EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT Tarih FROM Kayit WHERE Kayit_No = 8")).toDate(),
              QDate(1999, 12, 31));
}

ONM_MOTORLAR(CokSatirliEklemeTesti);

}  // namespace
}  // namespace onm
