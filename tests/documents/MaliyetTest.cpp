#include <gtest/gtest.h>

#include "documents/KalemKaydi.h"
#include "documents/Maliyet.h"

namespace onm {
namespace {

Ondalik d(const char* metin) {
    return *Ondalik::oku(QString::fromUtf8(metin));
}

MaliyetHareketi alis(const char* miktar, const char* tutar) {
    return {d(miktar), Ondalik(), d(tutar)};
}
MaliyetHareketi cikis(const char* miktar) {
    return {Ondalik(), d(miktar), std::nullopt};
}
MaliyetHareketi iade(const char* miktar) {
    return {d(miktar), Ondalik(), std::nullopt};
}

// The unit and whole cost of a quantity by each method over one card's history.
TEST(MaliyetHesapla, CaseTable) {
    // 10 at 100, 10 at 130, 4 sold: 6 at 100 and 10 at 130 are left first-in first-out;
    // last-in first-out leaves 10 at 100 and 6 at 130.
    const std::vector<MaliyetHareketi> gecmis{alis("10", "1000"), alis("10", "1300"), cikis("4")};
    const std::vector<MaliyetHareketi> yok;
    const std::vector<MaliyetHareketi> satisOnce{cikis("5"), alis("10", "1000")};
    const std::vector<MaliyetHareketi> iadeli{alis("10", "1000"), cikis("10"), iade("2"),
                                              alis("5", "600")};
    struct Durum {
        const char* ad;
        const std::vector<MaliyetHareketi>* hareketler;
        MaliyetYontemi yontem;
        const char* miktar;
        const char* birim;
        const char* toplam;
    };
    const Durum durumlar[] = {
        {"first in, within the oldest layer", &gecmis, MaliyetYontemi::IGIC, "3", "100", "300"},
        {"first in, across layers", &gecmis, MaliyetYontemi::IGIC, "8", "107,5", "860"},
        {"last in, within the newest layer", &gecmis, MaliyetYontemi::SGIC, "3", "130", "390"},
        {"last in, across layers", &gecmis, MaliyetYontemi::SGIC, "8", "122,5", "980"},
        {"more than on hand: the rest at the last purchase", &gecmis, MaliyetYontemi::IGIC, "20",
         "121", "2420"},
        {"no quantity: the next unit's cost", &gecmis, MaliyetYontemi::IGIC, "0", "100", "0"},
        {"no purchase at all", &yok, MaliyetYontemi::IGIC, "3", "0", "0"},
        {"a sale before the first purchase takes nothing from it", &satisOnce, MaliyetYontemi::IGIC,
         "2", "100", "200"},
        {"a return comes back at the last purchase's cost", &iadeli, MaliyetYontemi::IGIC, "3",
         "106,666666666666666667", "320"},
        {"second unit brought to the first", &gecmis, MaliyetYontemi::IGIC, "0,5", "100", "50"},
    };
    for (const Durum& c : durumlar) {
        const MaliyetSonucu s = maliyetHesapla(*c.hareketler, c.yontem, d(c.miktar));
        EXPECT_EQ(s.birim, d(c.birim)) << c.ad << " " << s.birim.duzMetin().toStdString();
        EXPECT_EQ(s.toplam, d(c.toplam)) << c.ad << " " << s.toplam.duzMetin().toStdString();
    }
}

// What a line of a card (Adet, 12 Koli to an Adet) stores of the quantity typed, or the words
// that refuse it, at two quantity decimals and at none: the quantity as typed in either unit,
// the first-unit figure of a second-unit quantity brought to the decimals, and that figure kept
// as stored for a line saved again unchanged.
TEST(KalemMiktari, StoresWhatIsTypedOrSaysWhyNot) {
    const KartBirimleri kart{QStringLiteral("Adet"), QStringLiteral("Koli"), 12};
    Maskeler iki;
    Maskeler sifir;
    sifir.miktar = QStringLiteral("##,###");
    const struct {
        const char* miktar;
        const char* birim;
        const Maskeler* maskeler;
        std::optional<const char*> saklanan;  // the first-unit figure a loaded line stored
        const char* beklenen;                 // "first/second", or the refusal
    } durumlar[] = {
        {"1,234", "Adet", &iki, {}, "1,234/0"},
        {"0,001", "Adet", &iki, {}, "0,001/0"},
        {"0", "Adet", &iki, {}, "Kalemin Miktarı Sıfır Olarak Kaydedilemez : L1"},
        {"24", "Koli", &iki, {}, "2/24"},
        // 1,234 / 12 = 0,10283..
        {"1,234", "Koli", &iki, {}, "0,1/1,234"},
        // 0,05 / 12 = 0,0041..
        {"0,05",
         "Koli",
         &iki,
         {},
         "0,05 Koli, Adet Biriminde Sıfıra Yuvarlanıyor. Lütfen Daha Büyük Bir Miktar Giriniz : "
         "L1"},
        // 18 / 12 = 1,5, a half up to 2 Adet, that is 24 Koli: 6 more than typed.
        {"18",
         "Koli",
         &sifir,
         {},
         "18 Koli, Adet Biriminde 2 Olarak Saklanır, Yani 24 Koli Taşınır. Lütfen Miktarı Kontrol "
         "Ediniz : L1"},
        {"24", "Koli", &sifir, {}, "2/24"},
        {"1,5", "Adet", &sifir, {}, "1,5/0"},
        // Stored under three decimals, saved again under none.
        {"18", "Koli", &sifir, "1,5", "1,5/18"},
        {"1", "Koli", &iki, "0,083", "0,083/1"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(std::string(c.miktar) + " " + c.birim);
        const std::optional<Ondalik> saklanan =
            c.saklanan ? std::optional(d(*c.saklanan)) : std::nullopt;
        const auto sonuc = kalemMiktari(d(c.miktar), QString::fromLatin1(c.birim), kart,
                                        QStringLiteral("L1"), *c.maskeler, saklanan);
        QString gercek;
        if (const QString* red = std::get_if<QString>(&sonuc)) {
            gercek = *red;
        } else {
            const KalemMiktari& m = std::get<KalemMiktari>(sonuc);
            gercek = m.birinci.duzMetin() + QLatin1Char('/') + m.ikinci.duzMetin();
            EXPECT_EQ(m.birim1, QStringLiteral("Adet"));
        }
        EXPECT_EQ(gercek.toStdString(), QString::fromUtf8(c.beklenen).toStdString());
    }
}

TEST(MaliyetHesapla, UnitsAndLotRows) {
    EvrakStokKarti kart;
    kart.birim1 = QStringLiteral("Adet");
    kart.birim2 = QStringLiteral("Koli");
    kart.carpan = d("12");
    // As the save stores them: the first unit as typed, finer than the quantity decimals (two
    // here) too; the second unit over the factor, to those decimals.
    const Maskeler m;
    EXPECT_EQ(*birinciBirimMiktari(d("3"), QStringLiteral("Adet"), kart, m), d("3"));
    EXPECT_EQ(*birinciBirimMiktari(d("0,125"), QStringLiteral("Adet"), kart, m), d("0,125"));
    EXPECT_EQ(*birinciBirimMiktari(d("6"), QStringLiteral("Koli"), kart, m), d("0,5"));
    EXPECT_EQ(*birinciBirimMiktari(d("1"), QStringLiteral("Koli"), kart, m), d("0,08"));
    // 1,234 Koli is 0,10283.. Adet: 0,10.
    EXPECT_EQ(*birinciBirimMiktari(d("1,234"), QStringLiteral("Koli"), kart, m), d("0,1"));
    // A box of 24 read as 1 Adet = 0,041666666667 Koli: 1 Koli is 24 Adet, not 23,9999999998.
    kart.carpan = d("0,041666666667");
    EXPECT_EQ(*birinciBirimMiktari(d("1"), QStringLiteral("Koli"), kart, m), d("24"));
    kart.carpan.reset();
    EXPECT_FALSE(birinciBirimMiktari(d("6"), QStringLiteral("Koli"), kart, m));

    // An incoming lot row: per first unit whichever unit it was entered in (twelve second
    // units make one first unit).
    EXPECT_EQ(*lotBirimMaliyeti({d("50"), d("10"), d("0")}, d("12")), d("5"));
    EXPECT_EQ(*lotBirimMaliyeti({d("240"), d("2"), d("24")}, d("12")), d("120"));
    EXPECT_EQ(*lotBirimMaliyeti({d("240"), d("0"), d("24")}, d("12")), d("120"));
    EXPECT_FALSE(lotBirimMaliyeti({std::nullopt, d("10"), d("0")}, d("12")));
    EXPECT_FALSE(lotBirimMaliyeti({d("50"), d("0"), d("0")}, d("12")));
}

}  // namespace
}  // namespace onm
