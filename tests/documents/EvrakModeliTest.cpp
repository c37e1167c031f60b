/*
 * Checks exact decimal arithmetic and the document sums built on it. Typed text becomes an
 * Ondalik, quantity, price, rate and discount become a line amount, the line amounts become the
 * five totals, and EvrakModeli holds the lines and options those totals are taken from. Each stage
 * is first tested alone with hand-worked tables, then the chain runs from entry to grand total.
 * The last tests cover the state the model keeps between calls: record numbers, the edited line,
 * deferred deletions and a waiting description. Expected figures are written as text, so no binary
 * fraction enters a comparison.
 */
#include <gtest/gtest.h>

#include "documents/EvrakModeli.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Dereferences the result unchecked, so it is only for text that reads as a number; text that may
// fail to read goes through od().
Ondalik d(const char* metin) {
    return *Ondalik::oku(QString::fromUtf8(metin));
}

// Keeps the optional, because the line input and the VAT rate both accept an empty value. Text is
// decoded as UTF-8, like the source file.
std::optional<Ondalik> od(const char* metin) {
    return Ondalik::oku(QString::fromUtf8(metin));
}

// A dot groups thousands and a comma starts the decimals. duzMetin() drops the grouping and
// trailing zeros, so -12,50 comes back as -12,5. In 1.23,4 the dot is followed by two digits
// instead of three, which makes the whole text no number.
TEST(Ondalik, ReadsRegionalTextExactly) {
    EXPECT_EQ(d("1.234,56").duzMetin(), QStringLiteral("1234,56"));
    EXPECT_EQ(d("-12,50").duzMetin(), QStringLiteral("-12,5"));
    EXPECT_EQ(d(",5").duzMetin(), QStringLiteral("0,5"));
    EXPECT_FALSE(Ondalik::oku(QStringLiteral("12a")));
    EXPECT_FALSE(Ondalik::oku(QString()));
    EXPECT_FALSE(Ondalik::oku(QStringLiteral("1.23,4")));
    // 0,1 + 0,2 is 0,3, which binary floating point does not give.
    EXPECT_EQ(d("0,1") + d("0,2"), d("0,3"));
}

// The exact number reads a typed figure as the one reader of typed figures does: thousands set
// apart by spaces of one kind and a comma left at the end give the number written, to the last
// decimal; what that reader takes for no number is none here either.
TEST(Ondalik, ReadsEveryTypedFigureAsTheOneReaderDoes) {
    // The first three rows differ only in the kind of space. The fourth has 14 whole digits and 5
    // decimals, 19 in all, more than a double can hold exactly. 12 34 fails because a space must
    // be followed by three digits, 1 234.567 because it mixes two separators, and a lone comma
    // because it has no digit.
    const struct {
        const char* metin;
        const char* beklenen;  // plain number text; none: no number
    } durumlar[] = {
        {"1 234,57", "1234,57"},
        {"1\u00A0234,57", "1234,57"},
        {"1\u202F234,57", "1234,57"},
        {"-98 765 432 109 876,54321", "-98765432109876,54321"},
        {"15,", "15"},
        {"1.234", "1234"},
        {"1.234,", "1234"},
        {"12 34", nullptr},
        {"1 234.567", nullptr},
        {",", nullptr},
    };
    // Inside this loop d is the table row and hides the helper d(), so results are compared as
    // text here.
    for (const auto& d : durumlar) {
        const QString metin = QString::fromUtf8(d.metin);
        const std::optional<Ondalik> o = Ondalik::oku(metin);
        if (d.beklenen == nullptr) {
            EXPECT_FALSE(o) << d.metin;
        } else {
            ASSERT_TRUE(o) << d.metin;
            EXPECT_EQ(o->duzMetin(), QString::fromUtf8(d.beklenen)) << d.metin;
        }
        // Only whether both readers accept the text is compared, not the value the other one
        // reads.
        EXPECT_EQ(o.has_value(), sayiOku(metin).has_value()) << d.metin;
    }
}

// Each row gives a value, the decimals to keep and the expected text. 1,005 and 2,675 have no
// exact binary form and sit just below the half there, so rounding a double would give 1 and 2,67.
// 1,0049999 must be rounded in one step: its first dropped digit is 4, so it gives 1, while
// rounding digit by digit would climb to 1,005 and then 1,01.
TEST(Ondalik, RoundsHalfAwayFromZero) {
    struct Durum {
        const char* deger;
        int basamak;
        const char* beklenen;
    };
    for (const Durum& c :
         {Durum{"1,005", 2, "1,01"}, Durum{"-1,005", 2, "-1,01"}, Durum{"2,675", 2, "2,68"},
          Durum{"1,0049999", 2, "1"}, Durum{"12,5", 0, "13"}, Durum{"7", 2, "7"}}) {
        EXPECT_EQ(d(c.deger).yuvarla(c.basamak).duzMetin(), QString::fromUtf8(c.beklenen))
            << c.deger;
    }
    // In the mask the comma groups and the dot starts the decimals, while the text produced uses
    // them the Turkish way round. A mask without decimals also rounds, so 1234,5 becomes 1.235.
    EXPECT_EQ(d("1234,5").bicimle(QStringLiteral("##,###0.00")), QStringLiteral("1.234,50"));
    EXPECT_EQ(d("1234,5").bicimle(QStringLiteral("##,###")), QStringLiteral("1.235"));
    // A double is taken over as its short decimal form, not as the long expansion of its binary
    // value.
    EXPECT_EQ(Ondalik::sayidan(0.1).duzMetin(), QStringLiteral("0,1"));
}

TEST(Ondalik, DividesToEighteenDecimalsAndRefusesZero) {
    EXPECT_EQ(bol(d("118"), d("1,18"))->duzMetin(), QStringLiteral("100"));
    EXPECT_EQ(bol(d("1"), d("3"))->yuvarla(2).duzMetin(), QStringLiteral("0,33"));
    // 2 / 3 never ends, so the quotient is cut at the greatest number of decimals the type allows.
    EXPECT_EQ(bol(d("2"), d("3"))->basamak(), Ondalik::AzamiBasamak);
    // A default Ondalik is zero, and dividing by it gives an empty optional. Callers must test the
    // result before using it.
    EXPECT_FALSE(bol(d("1"), Ondalik()));
}

// Line amount: quantity x price x rate, less the discount percent, each rounded to the
// amount decimals.
TEST(SatirTutari, CaseTable) {
    // The input is, in order, quantity, unit price, discount percent, currency, USD rate and EURO
    // rate. basamak is the number of amount decimals, tutar the amount after the discount and
    // iskonto the discount itself.
    struct Durum {
        const char* ad;
        SatirGirdisi girdi;
        int basamak;
        const char* tutar;
        const char* iskonto;
    };
    // USD with discount: 3 x 12,50 x 30,25 = 1134,375, of which 10 % is 113,4375, shown as 113,44,
    // leaving 1020,94. EURO: 2 x 10 x 35,5 = 710, less 5 % or 35,5, is 674,5. A missing price,
    // currency or needed rate makes both results 0, whereas a YTL line works with both rates
    // empty.
    const std::vector<Durum> durumlar{
        {"YTL plain",
         {od("3"), od("12,50"), od("0"), ParaYtl, od("30,25"), od("35")},
         2,
         "37,5",
         "0"},
        {"USD with discount",
         {od("3"), od("12,50"), od("10"), ParaUsd, od("30,25"), od("35")},
         2,
         "1020,94",
         "113,44"},
        {"EURO", {od("2"), od("10"), od("5"), ParaEuro, od("30"), od("35,5")}, 2, "674,5", "35,5"},
        {"USD rate empty",
         {od("3"), od("12,5"), od("10"), ParaUsd, std::nullopt, od("35")},
         2,
         "0",
         "0"},
        {"currency empty",
         {od("3"), od("12,5"), od("0"), QString(), od("30"), od("35")},
         2,
         "0",
         "0"},
        {"price no number", {od("3"), std::nullopt, od("0"), ParaYtl, {}, {}}, 2, "0", "0"},
        {"fractional quantity", {od("2,5"), od("3,333"), od("0"), ParaYtl, {}, {}}, 2, "8,33", "0"},
        {"half kuruş rounds up", {od("1"), od("0,125"), od("0"), ParaYtl, {}, {}}, 2, "0,13", "0"},
        {"three amount decimals",
         {od("1"), od("0,1235"), od("0"), ParaYtl, {}, {}},
         3,
         "0,124",
         "0"},
    };
    for (const Durum& c : durumlar) {
        const SatirTutari s = satirTutari(c.girdi, c.basamak);
        EXPECT_EQ(s.tutar, d(c.tutar)) << c.ad << " " << s.tutar.duzMetin().toStdString();
        EXPECT_EQ(s.iskonto, d(c.iskonto)) << c.ad;
    }
}

// The unit price the grid keeps, always in YTL, in the price decimals of the line's currency.
TEST(KalemBirimFiyati, CaseTable) {
    // Only the USD price mask is set. The YTL check at the end relies on the two decimals that a
    // default Maskeler gives.
    Maskeler m;
    m.dvz1Fiyat = QStringLiteral("##,###0.0000");
    // birimFiyata tells whether the line discount is taken off the unit price.
    struct Durum {
        const char* para;
        bool birimFiyata;
        std::optional<Ondalik> beklenen;
    };
    // The price is 10, the discount 10 %, the USD rate 1,5 and the EURO rate 2. So USD gives 10 x
    // 1,5 = 15, or 13,5 with the discount taken off, and EURO gives 20 or 18. An empty currency
    // gives no price at all, not zero.
    for (const Durum& c :
         {Durum{"YTL", false, od("10")}, Durum{"YTL", true, od("9")}, Durum{"USD", false, od("15")},
          Durum{"USD", true, od("13,5")}, Durum{"EURO", false, od("20")},
          Durum{"EURO", true, od("18")}, Durum{"", false, std::nullopt}}) {
        EXPECT_EQ(kalemBirimFiyati(d("10"), d("10"), QString::fromUtf8(c.para), d("1,5"), d("2"),
                                   c.birimFiyata, m),
                  c.beklenen)
            << c.para << c.birimFiyata;
    }
    // USD keeps four decimals, YTL two.
    EXPECT_EQ(*kalemBirimFiyati(d("1,23456"), Ondalik(), ParaUsd, d("1"), d("1"), false, m),
              d("1,2346"));
    // The same price under the YTL mask: 1,23456 is cut back to 1,23, where USD kept 1,2346.
    EXPECT_EQ(*kalemBirimFiyati(d("1,23456"), Ondalik(), ParaYtl, d("1"), d("1"), false, m),
              d("1,23"));
}

// Builds a line from its finished amount, VAT rate and discount. Quantity and unit price stay
// unset, so totals computed from it can depend on the amounts alone. tutar is the amount after
// iskonto has been taken off.
EvrakKalemi satir(const char* tutar, std::optional<Ondalik> kdv, const char* iskonto) {
    EvrakKalemi k;
    k.sid = QStringLiteral("0001");
    k.tutar = d(tutar);
    k.kdvOrani = kdv;
    k.iskonto = d(iskonto);
    return k;
}

// The five totals for the four option combinations.
TEST(EvrakToplamlari, CaseTable) {
    // The amounts 100 and 50 are already net of the first line's discount of 10, which is why
    // TOPLAM without a general discount is 160.
    const std::vector<EvrakKalemi> iki{satir("100", od("18"), "10"), satir("50", od("8"), "0")};
    const std::vector<EvrakKalemi> dahil{satir("118", od("18"), "0")};
    struct Durum {
        const char* ad;
        const std::vector<EvrakKalemi>* kalemler;
        bool kdvDahil;
        bool genel;
        std::optional<Ondalik> oran;
        const char* T;
        const char* I;
        const char* A;
        const char* K;
        const char* G;
        bool brut = false;  // the dispatch note's TOPLAM with VAT included
    };
    const std::vector<EvrakKalemi> bos;
    const std::vector<EvrakKalemi> kurus{satir("100,03", od("18"), "0")};
    const std::vector<EvrakKalemi> yuzler{satir("100", od("18"), "0"), satir("100", od("18"), "0")};
    const std::vector<EvrakKalemi> bosKdv{satir("40", std::nullopt, "0")};
    const std::vector<EvrakKalemi> ucte{satir("10", od("18"), "0"), satir("10", od("18"), "0"),
                                        satir("10,01", od("18"), "0")};
    // With VAT included the net would be the amount divided by 1 + rate / 100, and a rate of -100
    // makes that divisor zero. The line then adds no VAT but its 50 still counts.
    const std::vector<EvrakKalemi> eksiYuz{satir("50", od("-100"), "0")};
    const std::vector<EvrakKalemi> ikiOran{satir("2,5", od("20"), "0"), satir("2,5", od("1"), "0")};
    const std::vector<Durum> durumlar{
        {"neither", &iki, false, false, od("0"), "160", "10", "150", "22", "172"},
        {"general discount", &iki, false, true, od("10"), "150", "15", "135", "19,8", "154,8"},
        {"VAT included", &dahil, true, false, od("0"), "100", "0", "100", "18", "118"},
        {"both", &dahil, true, true, od("10"), "118", "11,8", "90", "16,2", "106,2"},
        {"general rate no number", &iki, false, true, std::nullopt, "150", "0", "150", "22", "172"},
        {"general rate no number, VAT included", &dahil, true, true, std::nullopt, "118", "0",
         "100", "18", "118"},
        {"no lines", &bos, false, false, od("0"), "0", "0", "0", "0", "0"},
        {"empty VAT cell still adds", &bosKdv, false, false, od("0"), "40", "0", "40", "0", "40"},
        // 3 x 1,8 and 1,8018: the VAT is summed unrounded, then rounded once.
        {"VAT rounded once", &ucte, false, false, od("0"), "30,01", "0", "30,01", "5,4", "35,41"},
        {"VAT -100 included leaves the line out", &eksiYuz, true, false, od("0"), "50", "0", "50",
         "0", "50"},
        // 7,0021 off is 7,00 and the net 100,03 - 7,00 = 93,03; VAT 18,0054 x 0,93 = 16,745022
        // is 16,75; the grand total is the net and the VAT as shown, 93,03 + 16,75 = 109,78.
        {"the general discount rounded once", &kurus, false, true, od("7"), "100,03", "7", "93,03",
         "16,75", "109,78"},
        // The VAT inside 200 at 18 %: 200 x 18 / 118 = 30,508 -> 30,51, the net 169,49 (the
        // lines' 84,7458 each round to 84,75; one of them posts 84,74).
        {"VAT included, the invoice's TOPLAM", &yuzler, true, false, od("0"), "169,49", "0",
         "169,49", "30,51", "200"},
        {"VAT included, the dispatch note's TOPLAM", &yuzler, true, false, od("0"), "200", "0",
         "169,49", "30,51", "200", true},
        // 30,01 x 18 / 118 = 4,5778 -> 4,58, the net 25,43 (the lines' own roundings 8,47 +
        // 8,47 + 8,48 = 25,42 would put a kuruş into the VAT).
        {"VAT included, the VAT of the amounts", &ucte, true, false, od("0"), "25,43", "0", "25,43",
         "4,58", "30,01"},
        // The same with 10 % off the total: 3,001 -> 3,00 off, 27,01 charged; the VAT inside
        // the discounted amounts 30,01 x 0,9 x 18 / 118 = 4,1200 -> 4,12, the net 27,01 - 4,12 =
        // 22,89.
        {"VAT included, 10 % off the amounts", &ucte, true, true, od("10"), "30,01", "3", "22,89",
         "4,12", "27,01"},
        // Two rates, each its VAT rounded once: 2,50 at 20 % holds 0,41667 -> 0,42, 2,50 at 1 %
        // 0,02475 -> 0,02; K 0,44, the net 5,00 - 0,44 = 4,56.
        {"VAT included, per rate", &ikiOran, true, false, od("0"), "4,56", "0", "4,56", "0,44",
         "5"},
    };
    for (const Durum& c : durumlar) {
        EvrakSecenekleri s;
        s.kdvDahil = c.kdvDahil;
        s.genelIskonto = c.genel;
        // An empty rate is handed over as zero, so those rows test the general discount switched
        // on with nothing to take off.
        s.genelIskontoOrani = c.oran.value_or(Ondalik());
        // The amounts have two decimals. brut changes only T: the pair of 100 lines gives 169,49
        // without it and 200 with it, the other four totals being equal.
        const EvrakToplamlari t = evrakToplamlari(*c.kalemler, s, 2, c.brut);
        EXPECT_EQ(t.toplam, d(c.T)) << c.ad << " T " << t.toplam.duzMetin().toStdString();
        EXPECT_EQ(t.iskonto, d(c.I)) << c.ad << " I";
        EXPECT_EQ(t.araToplam, d(c.A)) << c.ad << " A " << t.araToplam.duzMetin().toStdString();
        EXPECT_EQ(t.kdv, d(c.K)) << c.ad << " K " << t.kdv.duzMetin().toStdString();
        EXPECT_EQ(t.genelToplam, d(c.G)) << c.ad << " G";
    }
}

// A whole line from the entry to the totals: unit 2 factor, line and general discounts, VAT
// included or not, USD and EURO lines.
TEST(EvrakToplamlari, LinesFromEntryCaseTable) {
    struct Durum {
        const char* ad;
        const char* miktar;
        const char* kartFiyati;
        const char* carpan;  // the second unit's factor; "1" for the first unit
        const char* para;
        const char* iskonto;
        bool kdvDahil;
        bool genel;
        const char* genelOran;
        const char* tutar;
        const char* G;
    };
    // Factor 12: 120 / 12 = 10 a unit, 3 x 10 = 30, with 18 % VAT 35,4. USD: 1020,94 x 1,18 =
    // 1204,7092, so 1204,71. EURO with a general discount: 355 - 35,5 = 319,5, plus VAT of 57,51,
    // is 377,01; with VAT included the same 319,5 is already the grand total.
    const std::vector<Durum> durumlar{
        {"first unit YTL", "2", "120", "1", "YTL", "0", false, false, "0", "240", "283,2"},
        {"second unit, factor 12", "3", "120", "12", "YTL", "0", false, false, "0", "30", "35,4"},
        {"line discount", "2", "120", "1", "YTL", "10", false, false, "0", "216", "254,88"},
        {"VAT included", "1", "118", "1", "YTL", "0", true, false, "0", "118", "118"},
        {"USD", "3", "12,5", "1", "USD", "10", false, false, "0", "1020,94", "1204,71"},
        {"EURO general discount", "1", "10", "1", "EURO", "0", false, true, "10", "355", "377,01"},
        {"EURO both", "1", "10", "1", "EURO", "0", true, true, "10", "355", "319,5"},
    };
    for (const Durum& c : durumlar) {
        // The card price belongs to the first unit, so the price of the second is the card price
        // divided by its factor. The factor must not be zero, since the quotient is dereferenced
        // at once.
        const Ondalik fiyat = *bol(d(c.kartFiyati), d(c.carpan));
        const SatirTutari st = satirTutari({od(c.miktar), fiyat, od(c.iskonto),
                                            QString::fromUtf8(c.para), od("30,25"), od("35,5")},
                                           2);
        EXPECT_EQ(st.tutar, d(c.tutar)) << c.ad << " " << st.tutar.duzMetin().toStdString();
        EvrakModeli m;
        m.secenekler.kdvDahil = c.kdvDahil;
        m.secenekler.genelIskonto = c.genel;
        m.secenekler.genelIskontoOrani = d(c.genelOran);
        // The zero amount and discount are placeholders overwritten below; only the VAT rate of 18
        // is kept from here.
        EvrakKalemi k = satir("0", od("18"), "0");
        k.tutar = st.tutar;
        k.iskonto = st.iskonto;
        m.kalemEkle(k);
        EXPECT_EQ(m.toplamlar().genelToplam, d(c.G))
            << c.ad << " " << m.toplamlar().genelToplam.duzMetin().toStdString();
    }
}

// The replacement carries no record numbers, description or cost of its own, so what is found
// afterwards must come from the old line.
TEST(EvrakModeli, ReplacedLineKeepsRecordsDescriptionAndCost) {
    EvrakModeli m;
    EvrakKalemi k = satir("10", od("18"), "0");
    k.kayitNo = QStringLiteral("41");
    k.maliyetKayitNo = QStringLiteral("42");
    k.aciklama = QStringLiteral("kırmızı");
    k.alisFiyati = d("7");
    m.kalemEkle(k);
    // With false the old cost of 7 survives although amount and VAT are replaced.
    m.kalemDegistir(0, satir("20", od("8"), "0"), false);
    EXPECT_EQ(m.kalem(0).tutar, d("20"));
    EXPECT_EQ(m.kalem(0).kayitNo, QStringLiteral("41"));
    EXPECT_EQ(m.kalem(0).maliyetKayitNo, QStringLiteral("42"));
    EXPECT_EQ(m.kalem(0).aciklama, QStringLiteral("kırmızı"));
    EXPECT_EQ(m.kalem(0).alisFiyati, d("7"));
    EvrakKalemi yeni = satir("20", od("8"), "0");
    yeni.alisFiyati = d("3");
    // With true the cost is taken from the new line, so 7 becomes 3.
    m.kalemDegistir(0, yeni, true);
    EXPECT_EQ(m.kalem(0).alisFiyati, d("3"));
}

TEST(EvrakModeli, DeletingASavedLineDefersItsVoidingToTheSave) {
    EvrakModeli m;
    EvrakKalemi kayitli = satir("10", od("18"), "0");
    kayitli.kayitNo = QStringLiteral("41");
    kayitli.maliyetKayitNo = QStringLiteral("42");
    m.kalemEkle(satir("5", od("18"), "0"));
    m.kalemEkle(kayitli);
    m.kalemSil(1);
    // The line's own record comes first, then its cost record. The extra parentheses keep the
    // macro from splitting the list at its comma.
    EXPECT_EQ(m.silinecekKayitlar(), (QStringList{"41", "42"}));
    m.kalemSil(0);  // never saved: nothing to void
    EXPECT_EQ(m.silinecekKayitlar().size(), 2);
    // Starting afresh abandons the deletion with the rest of the document.
    m.yeni();
    EXPECT_TRUE(m.silinecekKayitlar().isEmpty());
}

// The edited line is held as an index, which must move when a line above it goes, stay when one
// below goes, and become empty when the edited line itself is removed.
TEST(EvrakModeli, EditedLineFollowsARemovalAboveIt) {
    struct Durum {
        int duzenlenen;
        int silinen;
        std::optional<int> sonra;
    };
    for (const Durum& c : {Durum{2, 0, 1}, Durum{1, 1, std::nullopt}, Durum{0, 2, 0}}) {
        EvrakModeli m;
        // The amounts 1, 2 and 3 serve as identities, so a shifted index can be checked against
        // the line it should still point to.
        for (const char* t : {"1", "2", "3"}) {
            m.kalemEkle(satir(t, od("18"), "0"));
        }
        m.duzenlemeyeAl(c.duzenlenen);
        m.kalemSil(c.silinen);
        EXPECT_EQ(m.duzenlenen(), c.sonra) << c.duzenlenen << "/" << c.silinen;
        if (m.duzenlenen()) {
            EXPECT_EQ(m.kalem(*m.duzenlenen()).tutar, d(c.duzenlenen == 2 ? "3" : "1"));
        }
    }
}

// The amount returns to quantity x unit price, 2 x 50 = 100. Both the discount and its rate are
// cleared; a rate left behind would contradict the amount.
TEST(EvrakModeli, GeneralDiscountDropsEveryLinesOwnDiscount) {
    EvrakModeli m;
    EvrakKalemi a = satir("90", od("18"), "10");
    a.miktar = d("2");
    a.birimFiyat = d("50");
    a.iskontoOrani = d("10");
    m.kalemEkle(a);
    m.genelIskontoyaGec();
    EXPECT_EQ(m.kalem(0).tutar, d("100"));
    EXPECT_TRUE(m.kalem(0).iskonto.sifirMi());
    EXPECT_TRUE(m.kalem(0).iskontoOrani.sifirMi());
}

TEST(EvrakModeli, DescriptionOnTheEmptyRowGoesWithTheNextLine) {
    EvrakModeli m;
    // With no lines yet, index 0 is the empty row after the last line. The text waits in
    // bekleyenAciklama until kalemEkle() moves it to the new line and clears it, so the line after
    // that does not inherit it.
    m.aciklamaYaz(0, QStringLiteral("hediye paketi"));
    m.kalemEkle(satir("1", od("18"), "0"));
    EXPECT_EQ(m.kalem(0).aciklama, QStringLiteral("hediye paketi"));
    EXPECT_TRUE(m.bekleyenAciklama.isEmpty());
}

}  // namespace
}  // namespace onm
