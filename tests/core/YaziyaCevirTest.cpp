/*
 * Pins the exact Turkish wording of amounts: a fixed prefix, the whole part with its currency,
 * then the hundredths with their own unit. One test compares hand-written examples; two others
 * build the expected text from digit words, covering each digit place and each hundredth from 1 to
 * 99. The three-digit speller is checked alone, and the last test watches the reporter for amounts
 * that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/YaziyaCevir.h"
#include "ortak/TestOrtami.h"

namespace onm {
namespace {

TEST(YaziyaCevir, Tutarlar) {
    struct Durum {
        double tutar;
        const char* doviz;
        const char* beklenen;
    };
    // A part that is zero is left out, so 1000000 has no hundredths and 0.75 no whole part; SIFIR
    // appears only when both are zero. "TL" and "ytl" get no unit after the number, so the
    // currency match is exact and case-sensitive. The sign is dropped: -250 reads like 250.
    const Durum durumlar[] = {
        {1250.50, "YTL", "YALNIZ, BİNİKİYÜZELLİ YTL ELLİ YKR"},
        {1000000, "YTL", "YALNIZ, BİRMİLYON YTL"},
        {1000000000, "YTL", "YALNIZ, BİRMİLYAR YTL"},
        {0.75, "YTL", "YALNIZ, YETMİŞBEŞ YKR"},
        {0, "YTL", "YALNIZ, SIFIR YTL"},
        {1000, "YTL", "YALNIZ, BİN YTL"},
        {2000, "YTL", "YALNIZ, İKİBİN YTL"},
        {1001, "YTL", "YALNIZ, BİNBİR YTL"},
        {105, "YTL", "YALNIZ, YÜZBEŞ YTL"},
        {500, "YTL", "YALNIZ, BEŞYÜZ YTL"},
        {1234567.89, "YTL",
         "YALNIZ, BİRMİLYONİKİYÜZOTUZDÖRTBİNBEŞYÜZALTMIŞYEDİ YTL SEKSENDOKUZ YKR"},
        {0, "USD", "YALNIZ, SIFIR USD"},
        {3.5, "USD", "YALNIZ, ÜÇ USD ELLİ CENT"},
        {40.01, "EURO", "YALNIZ, KIRK EURO BİR CENT"},
        {12, "TL", "YALNIZ, ONİKİ"},
        {12, "ytl", "YALNIZ, ONİKİ"},
        {0.995, "YTL", "YALNIZ, BİR YTL"},  // rounded to kuruş first, never "YÜZ YKR"
        {0.005, "YTL", "YALNIZ, BİR YKR"},
        {1.10, "YTL", "YALNIZ, BİR YTL ON YKR"},
        {-250, "YTL", "YALNIZ, İKİYÜZELLİ YTL"},
        {2001001001.0, "YTL", "YALNIZ, İKİMİLYARBİRMİLYONBİNBİR YTL"},
    };
    for (const auto& d : durumlar) {
        // The currency codes are plain ASCII, so Latin-1 decoding is enough; the expected texts
        // hold Turkish letters and need UTF-8.
        EXPECT_EQ(YAZIYACEVIR(d.tutar, QString::fromLatin1(d.doviz)), QString::fromUtf8(d.beklenen))
            << d.tutar << " " << d.doviz;
    }
}

// Every digit in every place of the ones, thousands, millions and billions groups, spelled as
// Turkish writes it; a lone one before "bin" is dropped ("BİN", never "BİRBİN").
TEST(YaziyaCevir, HerBasamaktaHerRakam) {
    const char* const birler[] = {"",    "BİR",  "İKİ",  "ÜÇ",    "DÖRT",
                                  "BEŞ", "ALTI", "YEDİ", "SEKİZ", "DOKUZ"};
    const char* const onlar[] = {"",     "ON",     "YİRMİ",  "OTUZ",   "KIRK",
                                 "ELLİ", "ALTMIŞ", "YETMİŞ", "SEKSEN", "DOKSAN"};
    const char* const yuzler[] = {"",       "YÜZ",     "İKİYÜZ",  "ÜÇYÜZ",    "DÖRTYÜZ",
                                  "BEŞYÜZ", "ALTIYÜZ", "YEDİYÜZ", "SEKİZYÜZ", "DOKUZYÜZ"};
    const char* const gruplar[] = {"", "BİN", "MİLYON", "MİLYAR"};
    for (int grup = 0; grup < 4; ++grup) {
        for (int basamak = 0; basamak < 3; ++basamak) {
            for (int rakam = 1; rakam <= 9; ++rakam) {
                // Group 2, place 1, digit 5 gives 5 * 10^7 = 50000000, expected as "ELLİ" +
                // "MİLYON". The largest amount, 9 * 10^11, no longer fits in 32 bits but is exact
                // in a double.
                const double tutar = rakam * std::pow(10.0, basamak + 3 * grup);
                const char* const* sozler = basamak == 0 ? birler : basamak == 1 ? onlar : yuzler;
                QString beklenen = QString::fromUtf8(sozler[rakam]);
                // Holds for 1000 alone: 10000 keeps its "ON" and 1000000 its "BİR".
                if (grup == 1 && basamak == 0 && rakam == 1) {
                    beklenen.clear();
                }
                beklenen = QStringLiteral("YALNIZ, ") + beklenen +
                           QString::fromUtf8(gruplar[grup]) + QStringLiteral(" YTL");
                EXPECT_EQ(YAZIYACEVIR(tutar, QStringLiteral("YTL")), beklenen) << tutar;
            }
        }
    }
}

TEST(YaziyaCevir, YalnizKurusYalnizTamVeSifir) {
    const char* const birler[] = {"",    "BİR",  "İKİ",  "ÜÇ",    "DÖRT",
                                  "BEŞ", "ALTI", "YEDİ", "SEKİZ", "DOKUZ"};
    const char* const onlar[] = {"",     "ON",     "YİRMİ",  "OTUZ",   "KIRK",
                                 "ELLİ", "ALTMIŞ", "YETMİŞ", "SEKSEN", "DOKSAN"};
    for (int kurus = 1; kurus < 100; ++kurus) {
        // Index 0 is empty in both tables, so a missing digit adds nothing: 47 gives "KIRK" +
        // "YEDİ", 40 just "KIRK".
        const QString beklenen = QStringLiteral("YALNIZ, ") + QString::fromUtf8(onlar[kurus / 10]) +
                                 QString::fromUtf8(birler[kurus % 10]) + QStringLiteral(" YKR");
        // Most hundredths have no exact binary form. 0.29 * 100 comes out just under 29, so
        // cutting off instead of rounding would spell 28.
        EXPECT_EQ(YAZIYACEVIR(kurus / 100.0, QStringLiteral("YTL")), beklenen) << kurus;
    }
    EXPECT_EQ(YAZIYACEVIR(555, QStringLiteral("YTL")), QStringLiteral("YALNIZ, BEŞYÜZELLİBEŞ YTL"));
    EXPECT_EQ(YAZIYACEVIR(555555.55, QStringLiteral("EURO")),
              QStringLiteral("YALNIZ, BEŞYÜZELLİBEŞBİNBEŞYÜZELLİBEŞ EURO ELLİBEŞ CENT"));
    // Rounds down to nothing and reads as zero, while 0.005 in the table of Tutarlar rounds up to
    // one.
    EXPECT_EQ(YAZIYACEVIR(0.004, QStringLiteral("YTL")), QStringLiteral("YALNIZ, SIFIR YTL"));
    EXPECT_EQ(YAZIYACEVIR(-0.0, QStringLiteral("YTL")), QStringLiteral("YALNIZ, SIFIR YTL"));
}

TEST(YaziyaCevir, UcBasamak) {
    // Zero gives no word here, unlike YAZIYACEVIR, which spells it out.
    EXPECT_EQ(UCBASAMAKYAZI(0), QString());
    EXPECT_EQ(UCBASAMAKYAZI(250), QStringLiteral("ikiyüzelli"));
    EXPECT_EQ(UCBASAMAKYAZI(15), QStringLiteral("onbeş"));
    EXPECT_EQ(UCBASAMAKYAZI(100), QStringLiteral("yüz"));
    EXPECT_EQ(UCBASAMAKYAZI(999), QStringLiteral("dokuzyüzdoksandokuz"));
}

TEST(YaziyaCevir, SonluOlmayanTutar) {
    test::MesajKaydi kayit;
    bildiriciAyarla(&kayit);
    EXPECT_EQ(YAZIYACEVIR(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("YTL")),
              QStringLiteral("YALNIZ, "));
    EXPECT_EQ(YAZIYACEVIR(std::numeric_limits<double>::infinity(), QStringLiteral("YTL")),
              QStringLiteral("YALNIZ, "));
    // The reporter points at the local kayit, so it must be unset before that goes out of scope.
    // EXPECT checks carry on after a failure, so this line is still reached; an ASSERT above could
    // return past it.
    bildiriciAyarla(nullptr);
    EXPECT_EQ(kayit.mesajlar.size(), 2);
}

}  // namespace
}  // namespace onm
