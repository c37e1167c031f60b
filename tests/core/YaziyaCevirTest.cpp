#include <gtest/gtest.h>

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
    const Durum durumlar[] = {
        {1250.50, "YTL", "YALNIZ, BİNİKİYÜZELLİ YTL ELLİ YKR"},
        {1000000, "YTL", "YALNIZ, BİRMİLYON YTL"},
        {1000000000, "YTL", "YALNIZ, BİRMİLYAR YTL"},
        {0.75, "YTL", "YALNIZ, YETMİŞBEŞ YKR"},
        {0, "YTL", "YALNIZ, SİFİR YTL"},
        {1000, "YTL", "YALNIZ, BİN YTL"},
        {2000, "YTL", "YALNIZ, İKİBİN YTL"},
        {1001, "YTL", "YALNIZ, BİNBİR YTL"},
        {105, "YTL", "YALNIZ, YÜZBEŞ YTL"},
        {500, "YTL", "YALNIZ, BESYÜZ YTL"},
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
        EXPECT_EQ(YAZIYACEVIR(d.tutar, QString::fromLatin1(d.doviz)), QString::fromUtf8(d.beklenen))
            << d.tutar << " " << d.doviz;
    }
}

TEST(YaziyaCevir, UcBasamak) {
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
    bildiriciAyarla(nullptr);
    EXPECT_EQ(kayit.mesajlar.size(), 2);
}

}  // namespace
}  // namespace onm
