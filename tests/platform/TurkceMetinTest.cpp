#include <gtest/gtest.h>

#include <cmath>

#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

struct BicimDurumu {
    double deger;
    const char* maske;
    const char* beklenen;
};

TEST(SayiBicimle, MaskeVeYuvarlama) {
    const BicimDurumu durumlar[] = {
        {1234.5, "##,###0.00", "1.234,50"},
        {0, "##,###0.00", "0,00"},
        {0, "##,###", ""},  // no digit is significant
        {5, "##,###", "5"},
        {1234, "##,###", "1.234"},
        {1.005, "##,###0.00", "1,01"},  // the decimal the user typed, not binary noise
        {2.675, "##,###0.00", "2,68"},
        {-1.005, "##,###0.00", "-1,01"},
        {-0.001, "##,###0.00", "0,00"},  // no minus on a rounded zero
        {999.995, "##,###0.00", "1.000,00"},
        {1234567.891, "#####0.000", "1234567,891"},
        {12.34567, "###,##0.0000", "12,3457"},
        {1e15, "##,###0.00", "1.000.000.000.000.000,00"},
        {123456789012.34, "##,###0.00", "123.456.789.012,34"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.25, "0.0#", "0,25"},
        {0.2, "0.0#", "0,2"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(sayiBicimle(d.deger, QString::fromLatin1(d.maske)), QString::fromUtf8(d.beklenen))
            << d.deger << " " << d.maske;
    }
}

TEST(Yuvarla, YarimlarSifirdanUzaga) {
    EXPECT_DOUBLE_EQ(yuvarla(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(yuvarla(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(yuvarla(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(yuvarla(0.994999, 2), 0.99);
    EXPECT_DOUBLE_EQ(yuvarla(123.4567, 0), 123.0);
    // Values of more than fifteen digits are taken at fifteen first; an exact half there
    // goes away from zero too, a value just short of it does not.
    EXPECT_EQ(yuvarla(5975936048.390625, 5), 5975936048.39063);
    EXPECT_EQ(yuvarla(-60654532914009.25, 1), -60654532914009.3);
    EXPECT_EQ(yuvarla(std::nextafter(5975936048.390625, 0.0), 5), 5975936048.39062);
    EXPECT_EQ(sayiBicimle(-157614110600.5625, QStringLiteral("##,##0.00##")),
              QStringLiteral("-157.614.110.600,563"));
    EXPECT_EQ(yuvarla(0.0, 2), 0.0);
    EXPECT_FALSE(std::signbit(yuvarla(-0.001, 2)));
}

TEST(SayiOku, TurkceYazilis) {
    EXPECT_EQ(sayiOku(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_EQ(sayiOku(QStringLiteral("-12,5")), -12.5);
    EXPECT_EQ(sayiOku(QStringLiteral(" 7 ")), 7.0);
    EXPECT_EQ(sayiOku(QStringLiteral(",5")), 0.5);
    EXPECT_FALSE(sayiOku(QStringLiteral("")));
    EXPECT_FALSE(sayiOku(QStringLiteral("12a")));
    EXPECT_FALSE(sayiOku(QStringLiteral("1.23,4")));
}

// A typed figure reads as the number it writes, whichever way its thousands are set apart (dots,
// or spaces of one kind between groups of three, as pasted figures carry them) and with a comma
// left at its end; a space anywhere else makes no number.
TEST(SayiOku, ThousandsBySpacesAndATrailingCommaReadAsTheirNumber) {
    const struct {
        const char* metin;
        std::optional<double> beklenen;
    } durumlar[] = {
        {"1 234,57", 1234.57},
        {"1\u00A0234,57", 1234.57},
        {"1\u202F234,57", 1234.57},
        {"-12 345 678,9", -12345678.9},
        {"1 234", 1234.0},
        {" 1 234,57 ", 1234.57},
        {"\u00A0"
         "15,\u202F",
         15.0},
        {"15,", 15.0},
        {"-15,", -15.0},
        {"1.234,", 1234.0},
        // Dots keep grouping thousands as they always did.
        {"1.234", 1234.0},
        {"12.345.678,9", 12345678.9},
        {"12 34", std::nullopt},
        {"1 2345", std::nullopt},
        {"1234 567", std::nullopt},
        {"1  234", std::nullopt},
        {"1 234.567", std::nullopt},
        {"1.234 567", std::nullopt},
        {"1 234\u00A0567", std::nullopt},
        {"1 234 ,5", std::nullopt},
        {"1 ,5", std::nullopt},
        {"- 5", std::nullopt},
        {",", std::nullopt},
        {"-,", std::nullopt},
        {"15,,", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(sayiOku(QString::fromUtf8(d.metin)), d.beklenen) << d.metin;
    }
}

TEST(Tarih, GunAyYil) {
    EXPECT_EQ(tarihMetni(QDate(2026, 1, 5)), QStringLiteral("05.01.2026"));
    EXPECT_EQ(tarihOku(QStringLiteral("29.02.2024")), QDate(2024, 2, 29));
    EXPECT_FALSE(tarihOku(QStringLiteral("29.02.2023")));
    EXPECT_FALSE(tarihOku(QStringLiteral("2026-01-05")));
}

TEST(TurkceHarf, NoktaliVeNoktasizI) {
    EXPECT_EQ(trKucuk(QStringLiteral("IŞIK İZMİR ÇÖĞÜ")), QStringLiteral("ışık izmir çöğü"));
    EXPECT_EQ(trBuyuk(QStringLiteral("iğne ılık")), QStringLiteral("İĞNE ILIK"));
}

}  // namespace
}  // namespace onm
