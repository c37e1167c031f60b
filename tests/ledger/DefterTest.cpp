/*
 * Checks ledger rules for account cards, account statements, the money boxes of a document and
 * journal documents. The database suites prepare rows with kayitYaz or plain SQL, call a ledger
 * function, then read back the rows and balances it left, while the money suite works on text
 * boxes in memory. The save and delete functions answer with an optional message: std::nullopt
 * means the step went through, a value is the refusal. A successful save also fills in the object
 * passed to it, so later steps of a test depend on the ids, document numbers and version left
 * there by earlier ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Oturum.h"
#include "ledger/DefterOrtami.h"
#include "ledger/DigerEkstre.h"
#include "ledger/DigerHesaplar.h"
#include "ledger/GunlukIslem.h"
#include "ledger/ParaAlanlari.h"
#include "ortak/AyniAnda.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::DefterTesti;

// ---- account cards ------------------------------------------------------------------------

class HesapKarti : public DefterTesti {
  protected:
    // Fills the card by position, so the order of the arguments must follow the order of the
    // struct's fields. The first field stays empty, which makes the card a new one for
    // digerHesapKaydet.
    static DigerHesap kart(const char* ana, const char* grup, const char* kod, const char* ad,
                           const char* tur = "CARİ") {
        return {{},
                QString::fromUtf8(ana),
                QString::fromUtf8(grup),
                QString::fromUtf8(kod),
                QString::fromUtf8(ad),
                QString::fromUtf8(tur)};
    }
    int hesapSayisi() { return tekDeger(db, "SELECT COUNT(*) FROM Diger_Hs").toInt(); }
};

// The order of the checks matters as much as the messages. The card without a code and without a
// type breaks two rules and must report the code, so the code is checked before the type. A group
// of one space counts as missing, and a main account that is not a number gets the same message as
// an empty one.
TEST_P(HesapKarti, RefusalsInTheCardsOrderWriteNothing) {
    struct Durum {
        DigerHesap kart;
        QString mesaj;
    };
    const std::vector<Durum> durumlar{
        {kart("770   Giderler", "01", "9", ""), DigerHesapMesaji::HesapAdi},
        {kart("", "01", "9", "Yeni"), DigerHesapMesaji::AnaHesap},
        {kart("KASA", "01", "9", "Yeni"), DigerHesapMesaji::AnaHesap},
        {kart("770", " ", "9", "Yeni"), DigerHesapMesaji::Grup},
        {kart("770", "01", "", "Yeni"), DigerHesapMesaji::HesapKodu},
        {kart("770", "01", "9", "Yeni", ""), DigerHesapMesaji::IliskiliHesap},
        {kart("770", "01", "9", "Yeni", "BANKA"), DigerHesapMesaji::IliskiliHesap},
        {kart("770", "01", "", "Yeni", ""), DigerHesapMesaji::HesapKodu},
        // The triple of Kira, typed again.
        {kart("770   Giderler", "01", "002", "Kira 2"), DigerHesapMesaji::Mukerrer},
    };
    const int once = hesapSayisi();
    for (const Durum& d : durumlar) {
        // The table is const and digerHesapKaydet writes the new id into its argument, so each row
        // is saved through a copy. The id must still be empty after a refusal, or the next save of
        // that card would look like a rewrite.
        DigerHesap h = d.kart;
        EXPECT_EQ(digerHesapKaydet(db, h), d.mesaj) << d.kart.ad.toStdString();
        EXPECT_TRUE(h.id.isEmpty());
    }
    // Compared once after the loop: a single row written by one of the refused cards would raise
    // the count.
    EXPECT_EQ(hesapSayisi(), once);
}

// The first save inserts and fills in h.id; the second finds that id and rewrites the same row, so
// the count taken between them must not move.
TEST_P(HesapKarti, ANewAccountLearnsItsIdAndASecondSaveRewritesIt) {
    // The blanks around the group and the code are part of the test: "01 " and " 010" must come
    // back as "01" and "010". Without trimming, one triple could be stored twice under different
    // spacing.
    DigerHesap h = kart("770   Giderler", "01 ", " 010", "Elektrik", "KASA/CARİ");
    ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt);
    ASSERT_FALSE(h.id.isEmpty());
    const int sonra = hesapSayisi();
    h.ad = QStringLiteral("Elektrik Gideri");
    ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt);
    EXPECT_EQ(hesapSayisi(), sonra);
    const auto y = digerHesapYukle(db, h.id);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, "Elektrik Gideri");
    EXPECT_EQ(y->grup, "01");
    EXPECT_EQ(y->kod, "010");
    EXPECT_EQ(y->tur, "KASA/CARİ");
    // The type has two forms: the card carries the caption KASA/CARİ, the table keeps the short
    // code KC. The load above has to turn the code back into the caption.
    EXPECT_EQ(tekDeger(db, "SELECT Hesap_Tur FROM Diger_Hs WHERE ID = ?", {h.id}).toString(), "KC");
    // Moving it onto Kira's triple is refused.
    h.kod = QStringLiteral("002");
    EXPECT_EQ(digerHesapKaydet(db, h), DigerHesapMesaji::Mukerrer);
    // An id that no row has gives an empty optional, so callers can tell a missing account from
    // one with blank fields.
    EXPECT_EQ(digerHesapYukle(db, QStringLiteral("99999")), std::nullopt);
}

TEST_P(HesapKarti, AUsedAccountKeepsItsTripleAndCannotBeDeleted) {
    // One posting on Kira is enough to make it a used account. From here on its name may change,
    // but main account, group and code are fixed.
    kayitYaz({.tarih = QDate(2026, 3, 1), .borc = kira, .alacak = kasa, .ytl = 50});
    const QString id =
        tekDeger(db, "SELECT ID FROM Diger_Hs WHERE Ana_Hs = 770 AND Hesap_Kodu = '002'")
            .toString();
    DigerHesap h = *digerHesapYukle(db, id);
    h.ad = QStringLiteral("Kira Gideri");
    EXPECT_EQ(digerHesapKaydet(db, h), std::nullopt);  // the name may change
    h.kod = QStringLiteral("003");
    EXPECT_EQ(digerHesapKaydet(db, h), DigerHesapMesaji::HareketliDegismez);
    // The version is read again right before the delete, because the rename above already went
    // through a save. The refusal must come from the posting and not from an outdated version.
    EXPECT_EQ(digerHesapSil(db, id, digerHesapYukle(db, id)->surum),
              DigerHesapMesaji::HareketliSilinmez);
    // Account 2 is refused as a cash account, with a message of its own that differs from the one
    // for used accounts.
    const QString kasaId = QStringLiteral("2");
    EXPECT_EQ(digerHesapSil(db, kasaId, digerHesapYukle(db, kasaId)->surum),
              DigerHesapMesaji::KasaSilinmez);
    // The bank account has no posting in this test, so it is the one that can be deleted, and a
    // later load no longer finds it.
    const QString banka = tekDeger(db, "SELECT ID FROM Diger_Hs WHERE Ana_Hs = 102").toString();
    EXPECT_EQ(digerHesapSil(db, banka, digerHesapYukle(db, banka)->surum), std::nullopt);
    EXPECT_EQ(digerHesapYukle(db, banka), std::nullopt);
}

TEST_P(HesapKarti, SearchesAreBoundTurkishCaseBlindAndEscaped) {
    // Written by SQL to get names with a percent sign and a quote. The doubled quote is SQL's way
    // of writing one, so the stored name is Asker'in Payı.
    calistir(
        db,
        "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
        "(770, '01', '010', 'İŞÇİ %50 Gider', 'C'), (770, '01', '011', 'Asker''in Payı', 'C')");
    const auto adlar = [](const std::vector<DigerHesapSatiri>& v) {
        QStringList s;
        for (const auto& h : v) {
            s << h.ad;
        }
        return s;
    };
    // In Turkish the capital of i is İ and the capital of ı is I. A plain ASCII comparison would
    // not match "işçi" with "İŞÇİ".
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("işçi"))), QStringList{"İŞÇİ %50 Gider"});
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("%5"))), QStringList{"İŞÇİ %50 Gider"});
    // In a LIKE pattern an unescaped underscore stands for one character of any kind and would
    // match each name that is not empty. Escaped, it looks for a real underscore, and no account
    // name has one.
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("_"))), QStringList{});
    // The quote would end the text early if the search were pasted into the statement; as a bound
    // value it is an ordinary character.
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("r'i"))), QStringList{"Asker'in Payı"});
    // The same two letters match at the start of one name and in the middle of the other, in Kasa.
    // The checks use contains, so other accounts may match as well.
    EXPECT_TRUE(adlar(digerHesapAra(db, QStringLiteral("as"))).contains("Asker'in Payı"));
    EXPECT_TRUE(adlar(digerHesapAra(db, QStringLiteral("as"))).contains("Kasa YTL"));
    // A main account filter that is not a number gives an empty list and no error.
    EXPECT_TRUE(digerHesapListesi(db, {QStringLiteral("77x"), {}, {}}).empty());
    EXPECT_EQ(
        digerHesapListesi(db, {QStringLiteral("770"), QStringLiteral("01"), QStringLiteral("01")})
            .size(),
        3U);  // 001, 010 and 011
    // The group is compared whole, so "0" does not find group "01". The code filter above differs:
    // it matches a part, which is why "01" also finds 001.
    EXPECT_TRUE(digerHesapListesi(db, {{}, QStringLiteral("0"), {}}).empty());
}

ONM_MOTORLAR(HesapKarti);

// ---- statement ------------------------------------------------------------------------------

class DigerEkstreTest : public DefterTesti {
  protected:
    // Only the start of the period can be moved; the end stays at the last day of 2026. Postings
    // dated before the start go into the carried balance, devir, instead of the rows.
    Ekstre ekstre(const HesapUclusu& h, const QDate& bas = QDate(2026, 1, 1)) {
        return digerEkstreHazirla(db, h, bas, QDate(2026, 12, 31));
    }
};

// A posting counts in its own currency only. Kira's USD rent adds 100 to the USD balance and its
// 150 YTL is not counted, so the YTL side is 10 carried plus 40 in the period, 50 in all. The
// dispatch note of 999 and the voided 77 are left out of both the rows and the balances.
TEST_P(DigerEkstreTest, RowsAndBalancesPerCurrency) {
    const QDate mart(2026, 3, 1);
    // USD rent paid from the bank, a YTL one, the VAT of a journal document in USD, an old
    // posting before the period, a dispatch note, a voided posting.
    kayitYaz({.tarih = mart,
              .borc = kira,
              .alacak = banka,
              .evrakNo = "A1",
              .dvz = "USD",
              .ytl = 150,
              .usd = 100,
              .kur = 1.5});
    kayitYaz({.tarih = mart.addDays(1), .borc = kira, .alacak = kasa, .evrakNo = "A2", .ytl = 40});
    kayitYaz({.tarih = mart.addDays(2),
              .borc = kdv,
              .alacak = banka,
              .evrakNo = "A1",
              .dvz = "USD",
              .ytl = 27,
              .usd = 18,
              .kur = 1.5});
    kayitYaz({.tarih = QDate(2025, 12, 31), .borc = kira, .alacak = kasa, .ytl = 10});
    kayitYaz({.tarih = mart, .borc = kira, .alacak = kasa, .evrakKodu = 5, .ytl = 999});
    const qlonglong silinen = kayitYaz({.tarih = mart, .borc = kira, .alacak = kasa, .ytl = 77});
    // Voiding sets Sil and leaves the row in the table, so a statement has to filter on it.
    calistir(db, "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?", {silinen});

    const Ekstre k = ekstre(kira);
    ASSERT_EQ(k.satirlar.size(), 2U);
    EXPECT_EQ(k.satirlar[0].dvz, "USD");
    EXPECT_EQ(k.satirlar[0].isaret(), "+");
    EXPECT_EQ(k.bakiye.devir[Doviz::Ytl], 10);
    EXPECT_EQ(k.bakiye.donem[Doviz::Ytl], 40);
    EXPECT_EQ(k.bakiye.donem[Doviz::Usd], 100);
    EXPECT_EQ(k.bakiye.genel[Doviz::Ytl], 50);

    // The bank: its USD payment and the VAT against 191, both in USD, as the bank paid them.
    const Ekstre b = ekstre(banka);
    ASSERT_EQ(b.satirlar.size(), 2U);
    EXPECT_EQ(b.satirlar[1].dvz, "USD");
    EXPECT_EQ(b.satirlar[1].isaret(), "-");
    // 100 of rent and 18 of VAT leave the bank: -100 - 18 = -118 USD. Their YTL values, 150 and
    // 27, must not show up in the YTL balance.
    EXPECT_EQ(b.bakiye.donem[Doviz::Usd], -118);
    EXPECT_EQ(b.bakiye.donem[Doviz::Ytl], 0);

    // 191 lists its USD posting in YTL, whatever its currency.
    const Ekstre v = ekstre(kdv);
    ASSERT_EQ(v.satirlar.size(), 1U);
    EXPECT_EQ(v.satirlar[0].dvz, "YTL");
    // The same posting is 18 USD on the bank's statement and 27 YTL here, so the currency of a row
    // depends on the account whose statement is made.
    EXPECT_EQ(v.bakiye.genel[Doviz::Ytl], 27);
    EXPECT_EQ(v.bakiye.genel[Doviz::Usd], 0);
}

TEST_P(DigerEkstreTest, BothSidesATypeWithoutCaptionAndThePeriodEdges) {
    // With its caption gone, a document of type 22 must still be listed, with an empty type text.
    // A join that needs the caption row would drop the posting and change the balance.
    calistir(db, "DELETE FROM Evrak_Turu WHERE Evrak_Kodu = 22");
    // Debit and credit are the same account, so one record gives two rows, first + and then -,
    // which cancel out. It is dated on the first day of the period, and the next posting on the
    // last; both days belong to the period, while 1 January 2027 does not.
    kayitYaz({.tarih = QDate(2026, 1, 1), .borc = kasa, .alacak = kasa, .ytl = 5});
    kayitYaz({.tarih = QDate(2026, 12, 31),
              .borc = kasa,
              .alacak = kira,
              .evrakKodu = 22,
              .evrakNo = "G1",
              .ytl = 12.345});
    kayitYaz({.tarih = QDate(2027, 1, 1), .borc = kasa, .alacak = kira, .ytl = 1000});
    const Ekstre e = ekstre(kasa);
    ASSERT_EQ(e.satirlar.size(), 3U);
    EXPECT_EQ(e.satirlar[0].isaret(), "+");
    EXPECT_EQ(e.satirlar[1].isaret(), "-");
    EXPECT_EQ(e.satirlar[2].evrakTuru, "");
    EXPECT_EQ(e.satirlar[2].evrakNo, "G1");
    EXPECT_DOUBLE_EQ(e.satirlar[2].ytl, 12.35);
    // 5 - 5 + 12.35 = 12.35. The balance adds up the rounded amount shown in the row, not the
    // 12.345 that was handed in.
    EXPECT_DOUBLE_EQ(e.bakiye.donem[Doviz::Ytl], 12.35);
}

// The general total is carried balance plus period. A later start moves postings from one part to
// the other, so both parts must round in the same way or the total would shift by a cent.
TEST_P(DigerEkstreTest, MovingTheStartDateNeverChangesTheGeneralTotal) {
    // The amounts end in half a cent on purpose: rounding row by row and rounding a sum give
    // different results for such values. The days are spread out so that the moving start passes
    // the postings a few at a time.
    const std::vector<std::tuple<int, double, const char*>> hareketler{
        {10, 0.005, "YTL"},  {40, 1.115, "USD"},  {70, 2.225, "EURO"}, {100, 3.335, "YTL"},
        {130, 4.445, "USD"}, {200, 5.555, "YTL"}, {300, 6.665, "EURO"}};
    int n = 0;
    for (const auto& [gun, tutar, dvz] : hareketler) {
        const QDate t = QDate(2026, 1, 1).addDays(gun);
        const QString d = QString::fromLatin1(dvz);
        // Odd and even entries swap sides, so the cash account gets both debits and credits in the
        // carried part.
        const bool borc = (n++ % 2) == 0;
        kayitYaz({.tarih = t,
                  .borc = borc ? kasa : kira,
                  .alacak = borc ? kira : kasa,
                  .dvz = d,
                  .ytl = tutar * 3,
                  .usd = d == "USD" ? tutar : 0,
                  .euro = d == "EURO" ? tutar : 0});
        kayitYaz({.tarih = t, .borc = kdv, .alacak = kasa, .dvz = d, .ytl = tutar});
    }
    const Ekstre tum = ekstre(kasa, QDate(2026, 1, 1));
    // The starts run from day 0 to day 360 in steps of 15. The last posting is on day 300, so for
    // the latest starts the period is empty and the total comes from the carried balance alone.
    for (int gun = 0; gun <= 365; gun += 15) {
        const Ekstre e = ekstre(kasa, QDate(2026, 1, 1).addDays(gun));
        for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            EXPECT_DOUBLE_EQ(e.bakiye.genel[d], tum.bakiye.genel[d]) << gun;
        }
    }
}

ONM_MOTORLAR(DigerEkstreTest);

// ---- money rules ----------------------------------------------------------------------------

class ParaKurallari : public DefterTesti {};

// Each row holds the boxes before, the rule to run when a box is left or the VAT switch is
// changed, and the boxes after. In the rows that expect a message the boxes after equal those
// before: a refused entry changes nothing.
TEST_P(ParaKurallari, OneTable) {
    enum Kural { Ytl, Usd, Euro, Kur, KdvAc, KdvKapa, KdvOrani, KdvTutari };
    struct Durum {
        const char* ad;
        ParaAlanlari once;
        Kural kural;
        ParaAlanlari sonra;
        bool mesaj = false;
        QString borc = {};
    };
    // Rates used when the typed currency is not the document's: USD 2, EURO 3. Ten EURO typed
    // under a USD document at 1,5 become 10 x 3 = 30 YTL and then 30 / 1,5 = 20 USD. Ten USD under
    // EURO at 4 become 20 YTL and 5 EURO.
    const UstKurlar kurlar{QStringLiteral("2,0000"), QStringLiteral("3,0000")};
    // The one kdv argument sets both the VAT switch and its open flag, so a row cannot describe a
    // state where the two differ.
    const auto p = [](const char* dvz, const char* kur, const char* ytl, const char* usd,
                      const char* euro, bool kdv = false, const char* oran = "0",
                      const char* tutar = "0,00") {
        ParaAlanlari a;
        a.doviz = QString::fromLatin1(dvz);
        a.kur = QString::fromUtf8(kur);
        a.ytl = QString::fromUtf8(ytl);
        a.usd = QString::fromUtf8(usd);
        a.euro = QString::fromUtf8(euro);
        a.kdv = a.kdvAcik = kdv;
        a.kdvOrani = QString::fromUtf8(oran);
        a.kdvTutari = QString::fromUtf8(tutar);
        return a;
    };
    // VAT is contained in the amount: 1180 at 18 % holds 1180 - 1180 / 1,18 = 180. Backwards, a
    // VAT of 180 gives the rate 180 x 100 / (1180 - 180) = 18. When the VAT equals the whole
    // amount, that divisor is zero and the entry is refused. A zero exchange rate is refused for
    // the same reason, as YTL cannot be divided by it.
    const std::vector<Durum> durumlar{
        {"VAT 18 in 1180", p("YTL", "0,00", "1180", "0", "0", true, "18"), Ytl,
         p("YTL", "0,00", "1.180,00", "0,00", "0,00", true, "18", "180,00")},
        {"a zero rate says so", p("USD", "0,0000", "100", "5", "0"), Ytl,
         p("USD", "0,0000", "100", "5", "0"), true},
        {"blanks are no number in YTL", p("YTL", "0,00", "  ", "0", "0"), Ytl,
         p("YTL", "0,00", "  ", "0", "0"), true},
        {"blanks are zero in USD", p("USD", "1,5", "9", "  ", "0"), Usd,
         p("USD", "1,5", "0,00", "0,00", "0,00")},
        {"EURO at 2,5", p("EURO", "2,5", "0", "0", "10"), Euro,
         p("EURO", "2,5", "25,00", "0,00", "10,00")},
        {"the rate left keeps the amount", p("EURO", "2,5", "25,00", "0,00", "10,00"), Kur,
         p("EURO", "2,5", "25,00", "0,00", "10,00")},
        {"EURO typed under USD", p("USD", "1,5", "0", "0", "10"), Euro,
         p("USD", "1,5", "30,00", "20,00", "10,00")},
        {"USD typed under EURO", p("EURO", "4", "0", "10", "0"), Usd,
         p("EURO", "4", "20,00", "10,00", "5,00")},
        {"USD from YTL", p("USD", "1,5", "150", "0", "9"), Ytl,
         p("USD", "1,5", "150,00", "100,00", "0,00")},
        {"VAT amount gives the rate", p("YTL", "0,00", "1.180,00", "0", "0", true, "5", "180"),
         KdvTutari, p("YTL", "0,00", "1.180,00", "0", "0", true, "18,00", "180")},
        {"VAT amount equal to the amount",
         p("YTL", "0,00", "1.180,00", "0", "0", true, "5", "1180"), KdvTutari,
         p("YTL", "0,00", "1.180,00", "0", "0", true, "5", "1180"), true},
        {"switch on takes 18", p("YTL", "0,00", "118", "0", "0", false, "0"), KdvAc,
         p("YTL", "0,00", "118,00", "0", "0", true, "18", "18,00")},
        {"switch off", p("YTL", "0,00", "118,00", "0", "0", true, "18", "18,00"), KdvKapa,
         p("YTL", "0,00", "118,00", "0", "0", false, "0", "0,00")},
        {"191 keeps the switch off", p("YTL", "0,00", "118", "0", "0", false, "0", "1"), KdvAc,
         p("YTL", "0,00", "118", "0", "0", false, "0", "1"), false, "191   İndirilecek KDV"},
        {"rate 8 of 108", p("YTL", "0,00", "108", "0", "0", true, "8,00"), KdvOrani,
         p("YTL", "0,00", "108,00", "0", "0", true, "8", "8,00")},
        {"rate that is no number", p("YTL", "0,00", "108", "0", "0", true, "x"), KdvOrani,
         p("YTL", "0,00", "108", "0", "0", true, "x"), true},
    };
    for (const Durum& d : durumlar) {
        ParaAlanlari a = d.once;
        std::optional<QString> m;
        switch (d.kural) {
            case Ytl:
                m = ytlBirakildi(a);
                break;
            case Usd:
                m = usdBirakildi(a, kurlar);
                break;
            case Euro:
                m = euroBirakildi(a, kurlar);
                break;
            case Kur:
                m = kurBirakildi(a);
                break;
            case KdvAc:
                // d.borc is empty except in the 191 row. There the debit account is the VAT
                // account itself, so the switch stays off and no message is given.
                m = kdvDegisti(a, true, d.borc, QString());
                break;
            case KdvKapa:
                m = kdvDegisti(a, false, d.borc, QString());
                break;
            case KdvOrani:
                m = kdvOraniBirakildi(a);
                break;
            case KdvTutari:
                m = kdvTutariBirakildi(a);
                break;
        }
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(m.has_value(), d.mesaj);
        if (m) {
            EXPECT_EQ(*m, SayisalDegerMesaji);
        }
        // The boxes are compared as text, so the format is part of the rule: 1180 has to come back
        // as 1.180,00. The rate box and the open flags are not compared in this table.
        EXPECT_EQ(a.ytl, d.sonra.ytl);
        EXPECT_EQ(a.usd, d.sonra.usd);
        EXPECT_EQ(a.euro, d.sonra.euro);
        EXPECT_EQ(a.kdv, d.sonra.kdv);
        EXPECT_EQ(a.kdvOrani, d.sonra.kdvOrani);
        EXPECT_EQ(a.kdvTutari, d.sonra.kdvTutari);
    }
}

// Choosing a currency fills in its rate, opens its box and closes the YTL box, keeping the amount
// already typed there. Going back to YTL clears the rate and the amounts.
TEST_P(ParaKurallari, TheCurrencyRule) {
    ParaAlanlari a;
    a.ytl = QStringLiteral("5,00");
    a.usd = QStringLiteral("7,00");
    a.doviz = QStringLiteral("USD");
    dovizKurali(a, ParaPenceresi::Gunluk, {QStringLiteral("1,2345"), QStringLiteral("2,5")});
    EXPECT_EQ(a.kur, "1,2345");
    EXPECT_EQ(a.usd, "7,00");
    EXPECT_TRUE(a.usdAcik);
    EXPECT_FALSE(a.ytlAcik);
    a.doviz = QStringLiteral("YTL");
    // No rates are passed because a YTL document needs none; its rate box is set to zero.
    dovizKurali(a, ParaPenceresi::Gunluk, {});
    EXPECT_EQ(a.kur, "0,00");
    EXPECT_EQ(a.usd, "0,00");
    EXPECT_EQ(a.ytl, "0,00");
    EXPECT_TRUE(a.ytlAcik);
    // The window decides the format of the zero rate: two decimals for Gunluk, four for Gider.
    dovizKurali(a, ParaPenceresi::Gider, {});
    EXPECT_EQ(a.kur, "0,0000");
}

ONM_MOTORLAR(ParaKurallari);

// ---- journal documents ------------------------------------------------------------------------

class GunlukBelgesi : public DefterTesti {
  protected:
    // Rent paid in cash: debit 770 Kira, credit 100 Kasa YTL, by their list texts.
    GunlukFisi fis(const char* ytl, const char* kdvTutari = nullptr) {
        // The document number is left empty, so a save draws one from the counter unless the test
        // sets it first.
        GunlukFisi f;
        f.borcMetni = QStringLiteral("770   Kira");
        f.alacakMetni = QStringLiteral("100   Kasa YTL");
        f.tarih = QDate(2026, 4, 10);
        f.vade = QDate(2026, 5, 10);
        f.aciklama = QStringLiteral("Nisan kirası");
        f.para.kur = QStringLiteral("0,00");
        f.para.ytl = QString::fromUtf8(ytl);
        f.para.usd = f.para.euro = QStringLiteral("0,00");
        // A null VAT amount means no split. Otherwise ytl is the total including VAT, and the rate
        // is 18 whatever amount is given, so a test that needs another rate sets it afterwards.
        if (kdvTutari != nullptr) {
            f.para.kdv = true;
            f.para.kdvOrani = QStringLiteral("18");
            f.para.kdvTutari = QString::fromUtf8(kdvTutari);
        }
        return f;
    }
    struct Satir {
        int bHs;
        int aHs;
        double ytl, usd, kdv, kur;
        int evrakKodu;
        QString dvz;
    };
    // Reads one posting from its two tables, joined on the record number. The columns are in the
    // order of the fields of Satir, since the result is filled by position. The check is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    Satir satir(const QString& kayitNo) {
        Sorgu s(db,
                "SELECT k.B_Hs, k.A_Hs, c.Tutar_Ytl, c.Tutar_Dvz1, c.KDV, c.Doviz_Kuru, "
                "k.Evrak_Kodu, c.islem_Dvz FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                "WHERE k.Kayit_No = ?",
                {kayitNo});
        s.calistir();
        EXPECT_TRUE(s.sonraki());
        return {s.deger(0).toInt(),    s.deger(1).toInt(),    s.deger(2).toDouble(),
                s.deger(3).toDouble(), s.deger(4).toDouble(), s.deger(5).toDouble(),
                s.deger(6).toInt(),    s.deger(7).toString()};
    }
    // The counter holds the number the next document will get, not the last one given: while it
    // reads 0, the next save draws K0.
    int sayac() { return tekDeger(db, "SELECT Evr_No FROM Evr WHERE On_Taki = 'K'").toInt(); }
    double genel(const HesapUclusu& h, Doviz d) {
        return digerEkstreHazirla(db, h, QDate(2026, 1, 1), QDate(2026, 12, 31)).bakiye.genel[d];
    }
};

// A total of 118,00 with 18,00 VAT becomes two records on the same credit account: 100 against
// Kira and 18 against 191. The type is filled in by the save, as the document came without one.
TEST_P(GunlukBelgesi, YtlWithVatPostsNetAndVatAndLoadsTheTotal) {
    GunlukFisi f = fis("118,00", "18,00");
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    EXPECT_EQ(f.evrakNo, "K0");
    EXPECT_EQ(f.evrakTuru, GunlukMesaji::VarsayilanTur);
    const Satir ana = satir(f.kytNo);
    EXPECT_EQ(ana.bHs, 770);
    EXPECT_EQ(ana.aHs, 100);
    EXPECT_DOUBLE_EQ(ana.ytl, 100);
    EXPECT_DOUBLE_EQ(ana.kdv, 0);
    EXPECT_EQ(ana.evrakKodu, 22);
    const Satir vergi = satir(f.kdvKytNo);
    EXPECT_EQ(vergi.bHs, 191);
    EXPECT_EQ(vergi.aHs, 100);
    EXPECT_DOUBLE_EQ(vergi.ytl, 18);
    // KDV on the VAT record is the rate; it only happens to equal the amount here. The main record
    // keeps 0 in that column.
    EXPECT_DOUBLE_EQ(vergi.kdv, 18);
    EXPECT_DOUBLE_EQ(vergi.kur, 0);
    EXPECT_EQ(vergi.evrakKodu, 22);
    // The accounts move by net, VAT and gross.
    EXPECT_DOUBLE_EQ(genel(kira, Doviz::Ytl), 100);
    EXPECT_DOUBLE_EQ(genel(kdv, Doviz::Ytl), 18);
    EXPECT_DOUBLE_EQ(genel(kasa, Doviz::Ytl), -118);

    GunlukFisi y;
    // An old number is put in first to show that the load replaces it. Loading by the VAT record's
    // number must lead back to the main record and bring in the whole document, with net and VAT
    // added up to 118,00 again.
    y.kytNo = QStringLiteral("eski");
    ASSERT_EQ(gunlukYukle(db, f.kdvKytNo, y), std::nullopt);  // by the VAT record's number
    EXPECT_EQ(y.kytNo, f.kytNo);
    EXPECT_EQ(y.kdvKytNo, f.kdvKytNo);
    EXPECT_EQ(y.para.ytl, "118,00");
    EXPECT_EQ(y.para.kdvTutari, "18,00");
    EXPECT_EQ(y.para.kdvOrani, "18,00");
    EXPECT_TRUE(y.para.kdv);
    EXPECT_EQ(y.borcMetni, "770   Kira");
    EXPECT_EQ(y.alacakMetni, "100   Kasa YTL");
    EXPECT_EQ(y.evrakTuru, "22   Gider Faturası");
    EXPECT_EQ(y.vade, QDate(2026, 5, 10));
}

// A document loads with the VAT rate it was saved with: 100,00 at 18 % is 84,75 + 15,25, whose
// rate worked back would be 15,25 x 100 / 84,75 = 17,99; a VAT amount typed over (15,00 of
// 100,00) keeps the rate its box worked from it, 17,65. A VAT record without its rate (0, as
// rows written before the rate was read back may hold) loads the company's rate whose VAT of the
// amount is the stored VAT (100 - 100 / 1,18 = 15,25 at 18 %), else the rate worked back.
TEST_P(GunlukBelgesi, ADocumentLoadsTheVatRateItWasSavedWith) {
    const struct {
        const char* ad;
        const char* oran;
        const char* kdvTutari;
        bool oransiz;
        const char* yuklenen;
    } durumlar[] = {
        {"18 %", "18", "15,25", false, "18,00"},
        {"a VAT amount typed", "17,65", "15,00", false, "17,65"},
        {"without its rate, a company rate fits", "18", "15,25", true, "18,00"},
        {"without its rate, none fits", "17,65", "15,00", true, "17,65"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GunlukFisi f = fis("100,00", d.kdvTutari);
        f.para.kdvOrani = QString::fromUtf8(d.oran);
        ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
        // Clears the rate on the VAT record alone, which leaves the load only the two stored
        // amounts to work from. In the last row they give 15 x 100 / 85 = 17,65.
        if (d.oransiz) {
            calistir(db, "UPDATE Cari_H SET KDV = 0 WHERE Kayit_No = ?", {f.kdvKytNo});
        }
        GunlukFisi y;
        ASSERT_EQ(gunlukYukle(db, f.kytNo, y), std::nullopt);
        EXPECT_EQ(y.para.ytl, "100,00");
        EXPECT_EQ(y.para.kdvTutari.toStdString(), d.kdvTutari);
        EXPECT_EQ(y.para.kdvOrani.toStdString(), d.yuklenen);
    }
}

// 150 YTL at 18 % holds 150 - 150 / 1,18 = 22,88 of VAT. The main record takes what is left in
// each currency, 150 - 22,88 = 127,12 and 100 - 15,25 = 84,75, so the two records add up to the
// typed totals with no cent lost to rounding.
TEST_P(GunlukBelgesi, UsdWithVatCarriesTheTotalInBothCurrencies) {
    GunlukFisi f = fis("150,00", "22,88");
    f.para.doviz = QStringLiteral("USD");
    f.para.kur = QStringLiteral("1,5");
    f.para.usd = QStringLiteral("100,00");
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    const Satir ana = satir(f.kytNo), vergi = satir(f.kdvKytNo);
    EXPECT_DOUBLE_EQ(vergi.ytl, 22.88);
    EXPECT_DOUBLE_EQ(vergi.usd, 15.25);  // 22,88 / 1,5 rounded to the USD decimals
    EXPECT_DOUBLE_EQ(vergi.kur, 1.5);
    EXPECT_DOUBLE_EQ(ana.ytl, 127.12);
    EXPECT_DOUBLE_EQ(ana.usd, 84.75);
    EXPECT_DOUBLE_EQ(ana.ytl + vergi.ytl, 150);
    EXPECT_DOUBLE_EQ(ana.usd + vergi.usd, 100);
    // The debit account counts the net in USD; the credit account the whole 100 USD it paid,
    // as its cash book does; 191 the VAT in YTL.
    EXPECT_DOUBLE_EQ(genel(kira, Doviz::Usd), 84.75);
    EXPECT_DOUBLE_EQ(genel(kasa, Doviz::Usd), -100);
    EXPECT_DOUBLE_EQ(genel(kasa, Doviz::Ytl), 0);
    EXPECT_DOUBLE_EQ(genel(kdv, Doviz::Ytl), 22.88);
    EXPECT_DOUBLE_EQ(genel(kdv, Doviz::Usd), 0);
    GunlukFisi y;
    ASSERT_EQ(gunlukYukle(db, f.kytNo, y), std::nullopt);
    EXPECT_EQ(y.para.usd, "100,00");
    EXPECT_EQ(y.para.ytl, "150,00");
    // The rate was typed as 1,5 and is loaded with four decimals. Loading also sets the open flags
    // for the document's currency: USD open, YTL closed.
    EXPECT_EQ(y.para.kur, "1,5000");
    EXPECT_TRUE(y.para.usdAcik);
    EXPECT_FALSE(y.para.ytlAcik);
}

TEST_P(GunlukBelgesi, ReSavesRewriteInPlaceAndAnUntickedSplitVoidsTheVat) {
    GunlukFisi f = fis("118,00", "18,00");
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    const QString ana = f.kytNo, eskiKdv = f.kdvKytNo;
    // Only the switch is turned off. The save has to void the VAT record, empty its number in f
    // and put the full 118 on the main record, which keeps its own number.
    f.para.kdv = false;
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    EXPECT_EQ(f.kytNo, ana);
    EXPECT_TRUE(f.kdvKytNo.isEmpty());
    EXPECT_EQ(silindi(eskiKdv.toLongLong()), 1);
    EXPECT_DOUBLE_EQ(satir(ana).ytl, 118);
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);  // twice without VAT
    EXPECT_EQ(canliKayitlar(f.evrakNo), 1);
    f.para.kdv = true;
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    EXPECT_FALSE(f.kdvKytNo.isEmpty());
    // The voided VAT record is not brought back to life; ticking the split again creates a new
    // one.
    EXPECT_NE(f.kdvKytNo, eskiKdv);
    EXPECT_EQ(canliKayitlar(f.evrakNo), 2);
    // Loaded and saved again: still two records.
    GunlukFisi y;
    ASSERT_EQ(gunlukYukle(db, f.kytNo, y), std::nullopt);
    ASSERT_EQ(gunlukKaydet(db, y), std::nullopt);
    EXPECT_EQ(canliKayitlar(f.evrakNo), 2);
    // Several saves later the cash account still shows one payment of 118, so neither the voided
    // record nor a rewrite is counted twice.
    EXPECT_DOUBLE_EQ(genel(kasa, Doviz::Ytl), -118);
}

// D1 is stored first, on the same date as fis, to provoke the duplicate. With both accounts wrong
// the credit account is the one reported, so it is checked before the debit account.
TEST_P(GunlukBelgesi, RefusalsWriteNothingAndDrawNoNumber) {
    kayitYaz(
        {.tarih = QDate(2026, 4, 10), .borc = kira, .alacak = kasa, .evrakNo = "D1", .ytl = 1});
    struct Durum {
        const char* ad;
        std::function<void(GunlukFisi&)> degistir;
        QString mesaj;
    };
    const std::vector<Durum> durumlar{
        {"no amount", [](GunlukFisi& f) { f.para.ytl = QStringLiteral("0,00"); },
         GunlukMesaji::TutarGiriniz},
        {"no number", [](GunlukFisi& f) { f.para.ytl = QStringLiteral("abc"); },
         SayisalDegerMesaji},
        {"both accounts wrong",
         [](GunlukFisi& f) {
             f.alacakMetni = QStringLiteral("Yok");
             f.borcMetni = QStringLiteral("Yok");
         },
         GunlukMesaji::AlacakHatali},
        {"debit wrong", [](GunlukFisi& f) { f.borcMetni = QStringLiteral("999   Kira"); },
         GunlukMesaji::BorcHatali},
        {"same number and date", [](GunlukFisi& f) { f.evrakNo = QStringLiteral("D1"); },
         GunlukMesaji::Mukerrer},
        {"a VAT record without its main record",
         [](GunlukFisi& f) { f.kdvKytNo = QStringLiteral("987654"); },
         GunlukMesaji::IslemBulunamadi},
    };
    const int kayitlar = tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt();
    const int numara = sayac();
    for (const Durum& d : durumlar) {
        GunlukFisi f = fis("50");
        d.degistir(f);
        // The number must be as it was before the save, empty or typed. Together with the counter
        // check below, this shows that a number is drawn only after the checks have passed, so
        // refusals leave no gaps.
        const QString eskiNo = f.evrakNo;
        EXPECT_EQ(gunlukKaydet(db, f), d.mesaj) << d.ad;
        EXPECT_EQ(f.evrakNo, eskiNo) << d.ad;
    }
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), kayitlar);
    EXPECT_EQ(sayac(), numara);
    // The same number on another date is accepted.
    GunlukFisi f = fis("50");
    f.evrakNo = QStringLiteral("D1");
    f.tarih = QDate(2026, 4, 11);
    EXPECT_EQ(gunlukKaydet(db, f), std::nullopt);
    // A main record's number typed, not loaded, that no record has: a new document.
    GunlukFisi g = fis("50");
    g.kytNo = QStringLiteral("987654");
    ASSERT_EQ(gunlukKaydet(db, g), std::nullopt);
    EXPECT_NE(g.kytNo, QStringLiteral("987654"));
    // Two documents without VAT add one record each. An unknown main record number leads to a new
    // document, while the unknown VAT record number in the table above was refused.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), kayitlar + 2);
}

// The new account differs from Kira only in its group, which the list text does not show. The text
// "770   Kira" then fits two accounts and is refused, since picking either could post to the wrong
// one.
TEST_P(GunlukBelgesi, TwoAccountsOfOneTextAndAMissingVatKindAreRefused) {
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) "
             "VALUES (770, '02', '002', 'Kira', 'C')");
    GunlukFisi f = fis("50");
    EXPECT_EQ(gunlukKaydet(db, f), GunlukMesaji::BorcHatali);
    // A key wins over the text: borcMetni still fits two accounts, yet the save now gets past the
    // account checks.
    f.borc = kira;  // picked by key
    f.alacak = banka;
    f.para.kdv = true;
    f.para.kdvOrani = QStringLiteral("18");
    f.para.kdvTutari = QStringLiteral("7,63");
    calistir(db, "DELETE FROM islem WHERE islem_Kod = 7");
    EXPECT_EQ(gunlukKaydet(db, f), GunlukMesaji::KdvTanimiYok);
    // The VAT record cannot be written without its kind, and the main record must not be left
    // behind alone, so the table stays empty.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), 0);
}

// The other VAT tests pay from the cash account. With a bank as credit account the split is the
// same, and the bank carries the total of 118.
TEST_P(GunlukBelgesi, TheVatIsKeptWhateverTheCreditAccount) {
    GunlukFisi f = fis("118,00", "18,00");
    f.alacakMetni = QStringLiteral("102   Banka");
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    EXPECT_FALSE(f.kdvKytNo.isEmpty());
    EXPECT_DOUBLE_EQ(genel(banka, Doviz::Ytl), -118);
}

TEST_P(GunlukBelgesi, DeleteVoidsBothRecordsAndOnlyLiveJournalRecordsLoad) {
    GunlukFisi f = fis("118,00", "18,00");
    ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
    // A cash record, told apart from a journal one by its document type and kind. It must not load
    // as a journal document, and the delete below must not touch it.
    const qlonglong nakit = kayitYaz({.tarih = QDate(2026, 4, 10),
                                      .borc = kasa,
                                      .alacak = kira,
                                      .evrakKodu = 9,
                                      .evrakNo = "M1",
                                      .islemKodu = 19,
                                      .ytl = 3});
    GunlukFisi y = fis("1");
    EXPECT_EQ(gunlukYukle(db, QString::number(nakit), y), GunlukMesaji::IslemBulunamadi);
    EXPECT_EQ(y.para.ytl, "1");  // left as it was
    // Deleting by the VAT record's number voids the main record too. After that the document can
    // be neither loaded nor deleted a second time; both answer that the record was not found.
    EXPECT_EQ(gunlukSil(db, f.kdvKytNo, f.surum), std::nullopt);
    EXPECT_EQ(silindi(f.kytNo.toLongLong()), 1);
    EXPECT_EQ(silindi(f.kdvKytNo.toLongLong()), 1);
    EXPECT_EQ(silindi(nakit), 0);
    EXPECT_EQ(gunlukYukle(db, f.kytNo, y), GunlukMesaji::IslemBulunamadi);
    EXPECT_EQ(gunlukSil(db, f.kytNo, f.surum), GunlukMesaji::IslemBulunamadi);
}

// Three documents remain: B%1 of June, V-1 of May and A-1 of April. C-1 is voided, and N1 is no
// journal record even though it has the latest date. B%1 has two records but is listed once, under
// its main record's number.
TEST_P(GunlukBelgesi, ThePickerListsLiveJournalDocumentsNewestFirst) {
    GunlukFisi a = fis("10");
    a.evrakNo = QStringLiteral("A-1");
    ASSERT_EQ(gunlukKaydet(db, a), std::nullopt);
    GunlukFisi b = fis("118", "18");
    b.evrakNo = QStringLiteral("B%1");
    b.tarih = QDate(2026, 6, 1);
    ASSERT_EQ(gunlukKaydet(db, b), std::nullopt);
    GunlukFisi c = fis("5");
    c.evrakNo = QStringLiteral("C-1");
    ASSERT_EQ(gunlukKaydet(db, c), std::nullopt);
    ASSERT_EQ(gunlukSil(db, c.kytNo, c.surum), std::nullopt);
    kayitYaz({.tarih = QDate(2026, 7, 1),
              .borc = kasa,
              .alacak = kira,
              .evrakNo = "N1",
              .islemKodu = 19,
              .ytl = 3});
    // A VAT record an earlier program posted, tied to no main record: listed as itself.
    const qlonglong eskiKdv = kayitYaz({.tarih = QDate(2026, 5, 1),
                                        .borc = kdv,
                                        .alacak = kasa,
                                        .evrakKodu = 22,
                                        .evrakNo = "V-1",
                                        .ytl = 18});
    const auto liste = gunlukBelgeleri(db, QString());
    ASSERT_EQ(liste.size(), 3U);
    EXPECT_EQ(liste[0].evrakNo, "B%1");
    EXPECT_EQ(liste[0].aciklama, "Gider Faturası");
    EXPECT_EQ(liste[0].kayitNo, b.kytNo.toLongLong());
    EXPECT_EQ(liste[1].evrakNo, "V-1");
    EXPECT_EQ(liste[1].kayitNo, eskiKdv);
    EXPECT_EQ(liste[2].kayitNo, a.kytNo.toLongLong());
    // The percent sign is searched for as a character, so only B%1 matches. The next search finds
    // the type caption shared by the three documents, and the last one ignores case in the
    // document number.
    EXPECT_EQ(gunlukBelgeleri(db, QStringLiteral("%")).size(), 1U);
    EXPECT_EQ(gunlukBelgeleri(db, QStringLiteral("GİDER")).size(), 3U);
    EXPECT_EQ(gunlukBelgeleri(db, QStringLiteral("a-")).size(), 1U);
}

// Two users save a journal document at the same moment: under one typed number and date one is
// stored and the other refused; without a number each draws one of its own.
TEST_P(GunlukBelgesi, TwoSavesAtOnceNeverShareANumber) {
    // Each run gets its own connection and saves the document held by reference, so the number
    // drawn is visible in the test afterwards. The documents must outlive both runs.
    const auto kaydet = [](GunlukFisi& f) {
        return [&f](const QSqlDatabase& baska) { return gunlukKaydet(baska, f); };
    };
    GunlukFisi a = fis("100,00"), b = fis("200,00");
    a.evrakNo = b.evrakNo = QStringLiteral("V-5");
    EXPECT_EQ(test::birininReddi(test::ayniAnda({"Kayit"}, kaydet(a), kaydet(b))),
              GunlukMesaji::Mukerrer);
    // The documents have no VAT, so one live record means exactly one of the two saves was stored.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = 'V-5' AND Sil = 0").toInt(),
              1);

    GunlukFisi c = fis("100,00"), d = fis("200,00");
    const int once = sayac();
    const auto s = test::ayniAnda({"Kayit"}, kaydet(c), kaydet(d));
    EXPECT_EQ(s[0].ret, std::nullopt);
    EXPECT_EQ(s[1].ret, std::nullopt);
    QStringList numaralar{c.evrakNo, d.evrakNo};
    // Either save may be first to draw, so the numbers are sorted before they are compared with
    // the counter's value and the one after it.
    numaralar.sort();
    EXPECT_EQ(numaralar,
              QStringList({QStringLiteral("K%1").arg(once), QStringLiteral("K%1").arg(once + 1)}));
}

ONM_MOTORLAR(GunlukBelgesi);

}  // namespace
}  // namespace onm
