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

// What a line stores of the quantity typed, or the words that refuse it: the quantity as typed
// in either unit, and in the second unit the quotient over the card's factor kept to twelve
// decimals, whatever decimals the company keeps; a first-unit figure a loaded line stored is
// kept as it stands. Cards: Adet with 12 Koli to an Adet; KG with 1000 GR to a KG; Adet with a
// Koli of 24 Adet stored as 0,041666666667 Koli to an Adet; a box of 9; a factor of 0,3333333
// typed as it is; a Koli stored with a factor of 0.
TEST(KalemMiktari, StoresWhatIsTypedOrSaysWhyNot) {
    const KartBirimleri koli{QStringLiteral("Adet"), QStringLiteral("Koli"), 12};
    const KartBirimleri kg{QStringLiteral("KG"), QStringLiteral("GR"), 1000};
    const KartBirimleri yirmiDort{QStringLiteral("Adet"), QStringLiteral("Koli"), 0.041666666667};
    const KartBirimleri dokuz{QStringLiteral("Adet"), QStringLiteral("Koli"), 9};
    const KartBirimleri ucte{QStringLiteral("Adet"), QStringLiteral("Koli"), 0.3333333};
    const KartBirimleri carpansiz{QStringLiteral("Adet"), QStringLiteral("Koli"), 0};
    const struct {
        const KartBirimleri* kart;
        const char* miktar;
        const char* birim;
        std::optional<const char*> saklanan;  // the first-unit figure a loaded line stored
        const char* beklenen;                 // "first/second", or the refusal
    } durumlar[] = {
        {&koli, "1,234", "Adet", {}, "1,234/0"},
        {&koli, "0,001", "Adet", {}, "0,001/0"},
        {&koli, "0", "Adet", {}, "Kalemin Miktarı Sıfır Olarak Kaydedilemez : L1"},
        {&koli, "0", "Koli", {}, "Kalemin Miktarı Sıfır Olarak Kaydedilemez : L1"},
        {&koli, "24", "Koli", {}, "2/24"},
        {&koli, "6", "Koli", {}, "0,5/6"},
        {&koli, "18", "Koli", {}, "1,5/18"},
        // 1 / 12 = 0,08333333333333..; 1,234 / 12 = 0,10283333333333..;
        // 0,05 / 12 = 0,00416666666666..; 0,000005 / 12 = 0,00000041666666..
        {&koli, "1", "Koli", {}, "0,083333333333/1"},
        {&koli, "1,234", "Koli", {}, "0,102833333333/1,234"},
        {&koli, "0,05", "Koli", {}, "0,004166666667/0,05"},
        {&koli, "0,000005", "Koli", {}, "0,000000416667/0,000005"},
        // 0,000000000006 / 12 = 0,0000000000005, half up to the twelfth decimal;
        // 0,000000000005 / 12 = 0,00000000000041.. moves nothing.
        {&koli, "0,000000000006", "Koli", {}, "0,000000000001/0,000000000006"},
        {&koli,
         "0,000000000005",
         "Koli",
         {},
         "0,000000000005 Koli, Adet Biriminde Sıfıra Yuvarlanıyor. Lütfen Daha Büyük Bir Miktar "
         "Giriniz : L1"},
        // 1 / 9 = 0,11111111111111..; 1 / 0,3333333 = 3,00000030000003..: factors that are no
        // rounded reciprocal divide as they stand.
        {&dokuz, "1", "Koli", {}, "0,111111111111/1"},
        {&ucte, "1", "Koli", {}, "3,0000003/1"},
        {&kg, "0,125", "KG", {}, "0,125/0"},
        {&kg, "125", "GR", {}, "0,125/125"},
        {&kg, "75", "GR", {}, "0,075/75"},
        {&kg, "333", "GR", {}, "0,333/333"},
        // 1 / 0,041666666667 = 23,999999999808..; 7 Koli = 167,99999999866..; 100 Koli =
        // 2399,9999999808..: the factor stands for 24 Adet, so n Koli move 24 × n.
        {&yirmiDort, "1", "Koli", {}, "24/1"},
        {&yirmiDort, "7", "Koli", {}, "168/7"},
        {&yirmiDort, "10", "Koli", {}, "240/10"},
        {&yirmiDort, "100", "Koli", {}, "2400/100"},
        {&yirmiDort, "1,5", "Koli", {}, "36/1,5"},
        {&yirmiDort, "0,5", "Koli", {}, "12/0,5"},
        {&carpansiz, "6", "Koli", {}, "Stok Kartının Birim Çarpanı Sıfır : L1"},
        {&carpansiz, "6", "Adet", {}, "6/0"},
        {&koli, "6", "Paket", {}, "Kalemin Birimi Stok Kartında Tanımlı Değil : L1"},
        // Stored by an earlier build at the company's decimals (18 / 12 = 1,5 kept as 2 under
        // none, 1 / 12 as 0,083 under three), saved again unchanged.
        {&koli, "18", "Koli", "2", "2/18"},
        {&koli, "1", "Koli", "0,083", "0,083/1"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(std::string(c.miktar) + " " + c.birim);
        const std::optional<Ondalik> saklanan =
            c.saklanan ? std::optional(d(*c.saklanan)) : std::nullopt;
        const auto sonuc = kalemMiktari(d(c.miktar), QString::fromLatin1(c.birim), *c.kart,
                                        QStringLiteral("L1"), saklanan);
        QString gercek;
        if (const QString* red = std::get_if<QString>(&sonuc)) {
            gercek = *red;
        } else {
            const KalemMiktari& m = std::get<KalemMiktari>(sonuc);
            gercek = m.birinci.duzMetin() + QLatin1Char('/') + m.ikinci.duzMetin();
            EXPECT_EQ(m.birim1, c.kart->birim1);
        }
        EXPECT_EQ(gercek.toStdString(), QString::fromUtf8(c.beklenen).toStdString());
    }
}

TEST(MaliyetHesapla, UnitsAndLotRows) {
    EvrakStokKarti kart;
    kart.birim1 = QStringLiteral("Adet");
    kart.birim2 = QStringLiteral("Koli");
    kart.carpan = d("12");
    // As the save stores them: the first unit as typed, finer than any quantity decimals too;
    // the second unit over the factor, to twelve decimals.
    EXPECT_EQ(*birinciBirimMiktari(d("3"), QStringLiteral("Adet"), kart), d("3"));
    EXPECT_EQ(*birinciBirimMiktari(d("0,125"), QStringLiteral("Adet"), kart), d("0,125"));
    EXPECT_EQ(*birinciBirimMiktari(d("6"), QStringLiteral("Koli"), kart), d("0,5"));
    EXPECT_EQ(*birinciBirimMiktari(d("1"), QStringLiteral("Koli"), kart), d("0,083333333333"));
    // 1,234 Koli is 0,10283333333333.. Adet.
    EXPECT_EQ(*birinciBirimMiktari(d("1,234"), QStringLiteral("Koli"), kart), d("0,102833333333"));
    // A box of 24 read as 1 Adet = 0,041666666667 Koli: 1 Koli is 24 Adet, not 23,9999999998.
    kart.carpan = d("0,041666666667");
    EXPECT_EQ(*birinciBirimMiktari(d("1"), QStringLiteral("Koli"), kart), d("24"));
    kart.carpan.reset();
    EXPECT_FALSE(birinciBirimMiktari(d("6"), QStringLiteral("Koli"), kart));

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
