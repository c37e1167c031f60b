/*
 * Puts a customer's open dispatch notes and orders, the hand-over of ticked lines to a new
 * document, the instalments and the notes through a test database. Each test writes its rows with
 * the fixture's helpers, voids or alters a few of them, and then compares what the query functions
 * answer for musteri. The selection lives in the vector that acikSatirlar returns: evrakSecimi
 * changes its flags in place, and secilenToplam and donusumPaketi read those same flags, so the
 * order of the ticks matters.
 */
#include <gtest/gtest.h>

#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "statement/EkstreOrtami.h"
#include "statement/EkstreSekmeleri.h"

namespace onm {
namespace {

using test::EkstreTesti;

// Day first, then month, in the fixed year 2026: g(2, 3) is 2 March 2026. The period g(1, 3) to
// g(31, 3) used below is therefore March.
QDate g(int gun, int ay) {
    return {2026, ay, gun};
}

// Turns each line into its number, its sign and a dot when ticked, so one list comparison checks
// order, side and selection together: a ticked sales line of 101 reads "101-.". The sign is needed
// because a purchase and a sale may share a number.
QStringList isaretler(const std::vector<AcikSatir>& satirlar) {
    QStringList s;
    for (const AcikSatir& a : satirlar) {
        s << a.evrakNo + a.isaret() + (a.secili ? "." : "");
    }
    return s;
}

class EkstreSekmeleri : public EkstreTesti {};

TEST_P(EkstreSekmeleri, AcikIrsaliyeSatirlariVeSecim) {
    // A purchase note and a sales note that share the number 100, a second sales note with two
    // lines, a USD sales note, one outside the period, one voided and one turned into an invoice.
    stokSatiri(false, true, "100", g(2, 3), 40);
    stokSatiri(false, false, "100", g(3, 3), 100);
    stokSatiri(false, false, "101", g(4, 3), 10, "YTL", 0, "S1");
    stokSatiri(false, false, "101", g(4, 3), 20, "YTL", 0, "S2");
    stokSatiri(false, false, "102", g(5, 3), 300, "USD", 10);
    stokSatiri(false, false, "103", g(5, 5), 7);
    stokSatiri(false, false, "104", g(6, 3), 9);
    sil("104", EvrakKodu::Satis_Irsaliyesi);
    const qlonglong donen = stokSatiri(false, false, "105", g(7, 3), 11);
    // The invoice takes over the existing row by changing its codes, so 105 has to drop out of
    // both the list and the total without being voided.
    calistir(db, "UPDATE Kayit SET Evrak_Kodu = 1, islem_Kod = 2 WHERE Kayit_No = ?", {donen});

    std::vector<AcikSatir> s = acikSatirlar(db, AcikTur::Irsaliye, musteri, g(1, 3), g(31, 3));
    // An ASSERT, because the checks below index s[0] and s[4]. The lines come in date order, and
    // 101 appears twice since each stock line has its own entry.
    ASSERT_EQ(isaretler(s), (QStringList{"100+", "100-", "101-", "101-", "102-"}));
    EXPECT_EQ(s[0].stokKodu, "K-S1");
    EXPECT_EQ(s[0].evrakTuru, "Alış İrsaliyesi");
    EXPECT_EQ(s[0].miktar, 2);
    EXPECT_EQ(s[4].usd, 10);

    // No period is passed, so note 103 of 5 May adds its 7 and the sum is 97. The 300 of the USD
    // note 102 is left out of YTL: a line counts in its own currency, here as 10 USD.
    const UcTutar toplam = acikToplam(db, AcikTur::Irsaliye, musteri);
    EXPECT_DOUBLE_EQ(toplam[Doviz::Ytl], 100 + 10 + 20 + 7 - 40) << "all dates, open notes only";
    EXPECT_DOUBLE_EQ(toplam[Doviz::Usd], 10);

    // Ticking takes the whole document on its own side; a sales tick with a purchase ticked is
    // refused; unticking is never refused. The ticked lines count as the total counts them: a
    // sale positive, a purchase negative.
    struct Adim {
        // An index into s, not a document number. The steps build on one another, so each expected
        // list starts from what the step before left behind.
        std::size_t satir;
        QString mesaj;
        QStringList sonuc;
        double secilenYtl;
    };
    // Index 2 ticks both lines of 101, 10 + 20 = 30, and index 1 adds 100. The purchase at index 0
    // is then refused, leaving flags and sum alone. Index 3 is the other line of 101 and unticks
    // both. Once the last sale is off, the same purchase is accepted and counts as -40.
    for (const Adim& a : std::initializer_list<Adim>{
             {2, "", {"100+", "100-", "101-.", "101-.", "102-"}, 30},
             {1, "", {"100+", "100-.", "101-.", "101-.", "102-"}, 130},
             {0, AlisSatisAyirMesaji, {"100+", "100-.", "101-.", "101-.", "102-"}, 130},
             {3, "", {"100+", "100-.", "101-", "101-", "102-"}, 100},
             {1, "", {"100+", "100-", "101-", "101-", "102-"}, 0},
             {0, "", {"100+.", "100-", "101-", "101-", "102-"}, -40},
         }) {
        EXPECT_EQ(evrakSecimi(s, a.satir), a.mesaj);
        EXPECT_EQ(isaretler(s), a.sonuc);
        EXPECT_DOUBLE_EQ(secilenToplam(s)[Doviz::Ytl], a.secilenYtl);
    }
}

// A first argument of true writes an order instead of a dispatch note. S12 lies in April, S13 is
// marked as invoiced through Ftr and S14 is voided, which leaves two lines for March. The total
// takes in S12 whatever its date, 5 - 40 = -35, but neither the 8 of S13 nor the 6 of S14.
TEST_P(EkstreSekmeleri, AcikSiparisSatirlari) {
    stokSatiri(true, true, "S10", g(2, 3), 40);
    stokSatiri(true, false, "S11", g(3, 3), 100, "EURO", 3);
    stokSatiri(true, false, "S12", g(3, 4), 5);
    const qlonglong faturalanan = stokSatiri(true, false, "S13", g(4, 3), 8);
    calistir(db, "UPDATE Cari_Sip SET Ftr = 1 WHERE Kayit_No = ?", {faturalanan});
    stokSatiri(true, false, "S14", g(4, 3), 6);
    sil("S14", EvrakKodu::Satis_Siparisi);

    std::vector<AcikSatir> s = acikSatirlar(db, AcikTur::Siparis, musteri, g(1, 3), g(31, 3));
    EXPECT_EQ(isaretler(s), (QStringList{"S10+", "S11-"}));
    const UcTutar toplam = acikToplam(db, AcikTur::Siparis, musteri);
    EXPECT_DOUBLE_EQ(toplam[Doviz::Ytl], 5 - 40);
    EXPECT_DOUBLE_EQ(toplam[Doviz::Euro], 3);
    // Ticks S11, the EURO order. Its 100 must not show up in the YTL sum, which stays 0.
    evrakSecimi(s, 1);
    EXPECT_DOUBLE_EQ(secilenToplam(s)[Doviz::Euro], 3) << "the line's own currency column";
    EXPECT_DOUBLE_EQ(secilenToplam(s)[Doviz::Ytl], 0);
}

TEST_P(EkstreSekmeleri, DonusumeDevir) {
    // Emptied first so that the invoice number proposed further down is known to be "1".
    calistir(db, "DELETE FROM Evr");
    stokSatiri(false, true, "100", g(2, 3), 40);
    stokSatiri(false, false, "100", g(3, 3), 100, "YTL", 0, "S1");
    stokSatiri(false, false, "100", g(3, 3), 60, "YTL", 0, "S2");
    stokSatiri(false, false, "099", g(1, 3), 5);
    std::vector<AcikSatir> s = acikSatirlar(db, AcikTur::Irsaliye, musteri, g(1, 3), g(31, 3));
    // With nothing ticked there is no packet at all, rather than an empty one.
    EXPECT_FALSE(donusumPaketi(db, AcikTur::Irsaliye, false, musteri, s));

    // By date, 099 and the purchase note come first, so index 2 is the first sales line of 100.
    // These two checks stop the test if that order changes, before a wrong line is ticked.
    ASSERT_EQ(s[2].evrakNo, "100");
    ASSERT_FALSE(s[2].alis);
    evrakSecimi(s, 2);
    auto p = donusumPaketi(db, AcikTur::Irsaliye, false, musteri, s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hedefTur, "Satış Faturası");
    EXPECT_EQ(p->kaynakTur, "Satış İrsaliyesi");
    EXPECT_EQ(p->evrakNo, "1") << "the invoice series' counter, not moved";
    EXPECT_EQ(p->paraBirimi, "YTL");
    ASSERT_EQ(p->satirlar.size(), 2U) << "the purchase note of the same number stays out";
    EXPECT_EQ(p->satirlar[0].cikan, 2);
    EXPECT_DOUBLE_EQ(p->satirlar[0].tutar + p->satirlar[1].tutar, 160);

    // Sets the flags directly: this clears the sales lines and ticks the purchase in one pass.
    // Going through evrakSecimi, the purchase would be refused while the sales are still ticked.
    for (AcikSatir& a : s) {
        a.secili = a.alis;
    }
    p = donusumPaketi(db, AcikTur::Irsaliye, false, musteri, s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hedefTur, "Alış Faturası");
    EXPECT_FALSE(p->numaraOner);
    ASSERT_EQ(p->satirlar.size(), 1U);
    // The side decides the quantity column: a purchase fills giren, while the sale above filled
    // cikan.
    EXPECT_EQ(p->satirlar[0].giren, 2);

    // Orders into a dispatch note: the numeric highest dispatch number + 1.
    stokSatiri(true, false, "S1", g(2, 3), 10);
    std::vector<AcikSatir> sip = acikSatirlar(db, AcikTur::Siparis, musteri, g(1, 3), g(31, 3));
    evrakSecimi(sip, 0);
    // The third argument picks the target: true makes a dispatch note of the orders, false made an
    // invoice above. The notes on file are 099 and 100, hence "101"; the order's own "S1" plays no
    // part.
    p = donusumPaketi(db, AcikTur::Siparis, true, musteri, sip);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hedefTur, "Satış İrsaliyesi");
    EXPECT_EQ(p->kaynakTur, "Satış Siparişi");
    EXPECT_EQ(p->evrakNo, "101");
}

TEST_P(EkstreSekmeleri, IrsaliyeNumarasiOnerisi) {
    // Without any dispatch note there is nothing to count on from, so the proposal is empty.
    EXPECT_EQ(irsaliyeNoOner(db), "");
    struct Durum {
        QStringList numaralar;
        QString oneri;
    };
    // Leading zeros are kept in front of the raised number, so 0999 becomes 01000 and not 1000. A
    // number with a letter in it is passed over: beside A12, the 7 decides and gives 8.
    for (const Durum& d : std::initializer_list<Durum>{
             {{"000105"}, "000106"},
             {{"105"}, "106"},
             {{"0999"}, "01000"},
             {{"99", "100"}, "101"},  // by value, not by text
             {{"A12", "7"}, "8"},
         }) {
        // Voids the rows of the case before, because voided notes do not count. Otherwise the 100
        // of the fourth case would still outrank the 7 of the last one.
        calistir(db, "UPDATE Kayit SET Sil = 1");
        for (const QString& no : d.numaralar) {
            stokSatiri(false, false, no, g(1, 3), 1);
        }
        EXPECT_EQ(irsaliyeNoOner(db), d.oneri) << d.numaralar.join(",").toStdString();
    }
}

TEST_P(EkstreSekmeleri, TaksitlerVeTahsilat) {
    // The returned row number is what the instalment F2/1 refers to below; that link is what makes
    // it paid.
    const qlonglong tahsilat = yaz({.tarih = g(1, 3),
                                    .evrakKodu = 9,
                                    .evrakNo = "K1",
                                    .islemKodu = 19,
                                    .borc = false,
                                    .dvz = "USD",
                                    .ytl = 300,
                                    .usd = 10});
    const qlonglong silinen = yaz({.tarih = g(1, 3),
                                   .evrakKodu = 9,
                                   .evrakNo = "K2",
                                   .islemKodu = 19,
                                   .borc = false,
                                   .ytl = 50});
    sil("K2", 9);
    // Writes one instalment. A kayit of 0 means no collection is linked, and grup defaults to the
    // customer's own group. The rate is 30 in every row, whatever the currency.
    const auto taksit = [&](const char* no, int sira, const QDate& vade, double tutar,
                            const char* pb, qlonglong kayit, int silindi = 0,
                            const char* grup = "01") {
        calistir(db,
                 "INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, Para_Birim, "
                 "Doviz_Kuru, MID1, Grup_Kodu, Ana_Hs, Aciklama, Kayit_No, Sil) "
                 "VALUES (?, ?, ?, ?, ?, 30, '001', ?, 120, 'Taksit', ?, ?)",
                 {no, sira, vade, tutar, pb, grup, kayit, silindi});
    };
    taksit("F1", 0, g(1, 3), 100, "YTL", 0);  // down payment
    taksit("F1", 1, g(1, 4), 200, "YTL", 0);
    taksit("F2", 1, g(1, 4), 10, "USD", tahsilat);
    taksit("F1", 2, g(1, 5), 200, "YTL", silinen);  // its collection was voided
    taksit("F1", 3, g(1, 6), 200, "YTL", 0, 1);
    taksit("F3", 1, g(1, 2), 5, "EURO", 0);
    taksit("F9", 1, g(1, 2), 5, "YTL", 0, 0, "02");  // another account with the same id

    const std::vector<TaksitSatiri> t = taksitler(db, musteri);
    QStringList sonuc;
    for (const TaksitSatiri& s : t) {
        sonuc << QStringLiteral("%1/%2 %3 %4%5")
                     .arg(s.evrakNo)
                     .arg(s.taksitNo)
                     .arg(s.paraBirimi)
                     .arg(s.tutar)
                     .arg(s.odendi() ? QStringLiteral(" ödendi ") + QString::number(*s.odenen)
                                     : QString());
    }
    // Ordered by due date, from 1 February to 1 May. The down payment with number 0, the voided
    // F1/3 and F9 of group 02 are missing. F1/2 is listed as unpaid because the collection it
    // points to was voided.
    EXPECT_EQ(sonuc, (QStringList{"F3/1 EURO 5", "F1/1 YTL 200", "F2/1 USD 10 ödendi 10",
                                  "F1/2 YTL 200"}));

    // t[2] is F2/1: 10 USD at the row's rate of 30 gives 300 YTL. t[1] below is in YTL, so its
    // rate is reported as 0 although the row holds 30 as well.
    const auto bilgi = tahsilatBilgisi(db, musteri, t[2].id);
    ASSERT_TRUE(bilgi);
    EXPECT_EQ(bilgi->aciklama, "F2 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(bilgi->islemAdi, "Nakit Tahsilat");
    EXPECT_EQ(bilgi->borcHesap, "Kasa USD");
    EXPECT_EQ(bilgi->alacakHesap, "Müşteri A");
    EXPECT_DOUBLE_EQ(bilgi->usd, 10);
    EXPECT_DOUBLE_EQ(bilgi->ytl, 300);
    EXPECT_DOUBLE_EQ(bilgi->kur, 30);
    const auto ytl = tahsilatBilgisi(db, musteri, t[1].id);
    ASSERT_TRUE(ytl);
    EXPECT_EQ(ytl->borcHesap, "Kasa YTL");
    EXPECT_DOUBLE_EQ(ytl->ytl, 200);
    EXPECT_DOUBLE_EQ(ytl->kur, 0);
    // Differs from the customer in the group alone, which is enough for the instalment to be
    // refused.
    CariHesap baska = musteri;
    baska.grup = "02";
    EXPECT_FALSE(tahsilatBilgisi(db, baska, t[1].id)) << "the instalment of another account";
}

TEST_P(EkstreSekmeleri, Notlar) {
    // The trailing underscore is needed because "not" is an operator token in C++ and cannot name
    // a variable.
    const auto not_ = [&](const QDate& t, const char* metin, const char* grup, int silindi) {
        calistir(db,
                 "INSERT INTO Notlar (Tarih, Not_, MID, Grup_Kodu, Sil) VALUES (?, ?, '001', ?, ?)",
                 {t, metin, grup, silindi});
    };
    // Written ahead of the earlier note on purpose, so that the expected list proves sorting by
    // date and not by insertion.
    not_(g(5, 3), "ikinci", "01", 0);
    not_(g(1, 3), "birinci", "01", 0);
    not_(g(2, 3), "silindi", "01", 1);
    not_(g(2, 3), "başkası", "02", 0);
    QStringList metinler;
    for (const NotSatiri& n : notlar(db, musteri)) {
        metinler << n.metin;
    }
    EXPECT_EQ(metinler, (QStringList{"birinci", "ikinci"}));
}

ONM_MOTORLAR(EkstreSekmeleri);

}  // namespace
}  // namespace onm
