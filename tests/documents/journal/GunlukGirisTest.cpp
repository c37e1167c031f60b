/*
 * Exercises the saving, reloading and lookup of journal rows, and the posting of expense invoice
 * lines, against a database whose tables are then read with plain SQL. Tests build rows as text
 * the way a user would type them and pass them to the save call, which writes the new record
 * number back into the row. That number is the key the reading helpers use to fetch the posting,
 * its amount row and its stock row, so a row has to be saved before it can be looked up. The
 * expense fixture derives from the journal fixture and works on the same seeded cards, groups and
 * accounts. The randomised tests check rules that must hold after any mix of accepted and refused
 * input.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/EvrakServisleri.h"
#include "core/OrtakMesajlar.h"
#include "core/Oturum.h"
#include "documents/Ondalik.h"
#include "documents/journal/GiderFaturasi.h"
#include "documents/journal/GunlukGiris.h"
#include "ledger/DefterOrtami.h"
#include "ledger/GunlukIslem.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TrigramArama.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

namespace S = GunlukSutun;
using test::DefterTesti;

// Passed to the save as the current day, so results do not depend on the clock of the machine
// running the tests.
const QDate Bugun(2026, 3, 20);

// A grid row from (column, text) pairs.
GunlukSatir satir(std::initializer_list<std::pair<int, const char*>> hucreler) {
    // Columns that are not listed keep the default cell of a new row, which is how tests leave a
    // field untyped.
    GunlukSatir r;
    for (const auto& [s, m] : hucreler) {
        r.h[s] = QString::fromUtf8(m);
    }
    return r;
}

// A row of the journal as typed: date, number, type, debit, credit, currency, amount.
GunlukSatir satir(const char* tur, const char* borc, const char* alacak, const char* doviz,
                  const char* tutar, const char* kur = "") {
    // The amount goes into the column of its own currency. The comparison is upper-cased, so "usd"
    // fills the USD column, while an unknown code such as "GBP" falls through to the YTL column
    // and leaves the refusal to the save.
    const int tutarSutunu =
        QString::fromLatin1(doviz).toUpper() == QLatin1String("USD")    ? S::TutarUsd
        : QString::fromLatin1(doviz).toUpper() == QLatin1String("EURO") ? S::TutarEuro
                                                                        : S::TutarYtl;
    // The braces select the pair-list overload above. The date and the number F1 are the same for
    // every row built here, so a test that needs another month or number has to overwrite the
    // cell.
    GunlukSatir r = satir({{S::Tarih, "15.03.2026"},
                           {S::EvrakNo, "F1"},
                           {S::EvrakTuru, tur},
                           {S::Borc, borc},
                           {S::Alacak, alacak},
                           {S::PrBrm, doviz},
                           {S::DovizKuru, kur}});
    r.h[tutarSutunu] = QString::fromUtf8(tutar);
    return r;
}

// Adds stock cards, groups and one deleted account to the base fixture's ledger, and offers
// readers that turn the stored rows back into comparable values. The expense tests below inherit
// both.
class GunlukGirisTesti : public DefterTesti {
  protected:
    void SetUp() override {
        DefterTesti::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Three cards for three paths: 0012 is goods under account 153 with 18 % VAT, H01 is a
        // service whose A_Hs is 0 with 8 % VAT, and D9 is marked deleted so that typing or looking
        // it up must fail. SID2 is the id used in account codes; Stok_Kodu is the separate code
        // shown to the user.
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Birim1, KDV, A_Hs, "
                 "Stok_Grubu, Sil) VALUES (10, '0012', 'VIDA-12', 'Vida', 'ADET', 18, 153, '01', "
                 "0), (11, 'H01', 'NAKLIYE', 'Nakliye', 'SAAT', 8, 0, '01', 0), (12, 'D9', "
                 "'ESKI', 'Eski', 'ADET', 18, 153, '01', 1)");
        // Group 03 is marked deleted and must never appear in a lookup, while 02 gives the name
        // search something to find.
        calistir(db,
                 "INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('01', 'Yurt İçi', "
                 "120, 0), ('02', 'Hırdavat', 153, 0), ('03', 'Silinmiş', 153, 1)");
        // The last argument marks the account deleted: 120.01.009 exists in the table, yet it must
        // be refused when typed and left out of the lookup.
        hesapEkle(120, "01", "009", "Eski Müşteri", 1);
    }
    int sayi(const char* sql) { return tekDeger(db, QString::fromLatin1(sql)).toInt(); }
    // Takes the rows by reference because the save stores each posted row's number in its KytNo
    // cell. Tests read it from there, and saving the same vector again then updates those postings
    // instead of adding new ones. With the default rates the top bar is empty, so a foreign row
    // needs its own rate.
    GunlukKayitSonucu kaydet(std::vector<GunlukSatir>& s, UstKurlar k = {}) {
        return gunlukKaydet(db, s, k, Bugun);
    }
    // A posting joined with its amount row, with the two accounts flattened to text. The defaults
    // stay in place when nothing is found, so a missing posting shows up as empty account codes.
    struct Kayit {
        QString b, a;
        int islem = 0;
        double ytl = 0, usd = 0, euro = 0, kur = 0;
        QString aciklama;
    };
    // The inner join makes a posting without an amount row look like a missing one. There is no
    // filter on Sil, so deleted postings are returned too.
    Kayit kayit(const QString& no) {
        Sorgu s(db,
                "SELECT k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, k.islem_Kod, "
                "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru, c.Aciklama FROM Kayit k "
                "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Kayit_No = ?",
                {no.toLongLong()});
        s.calistir();
        Kayit k;
        if (s.sonraki()) {
            // Joins three neighbouring columns starting at i into one code, for example 120, 01
            // and 001 into "120.01.001". Trimming removes padding that would otherwise break the
            // comparison with the expected text.
            const auto u = [&](int i) {
                return s.deger(i).toString().trimmed() + "." + s.deger(i + 1).toString().trimmed() +
                       "." + s.deger(i + 2).toString().trimmed();
            };
            // The order follows the members of Kayit: columns 0 to 2 are the debit account, 3 to 5
            // the credit account, and the rest map one to one.
            k = {u(0),
                 u(3),
                 s.deger(6).toInt(),
                 s.deger(7).toDouble(),
                 s.deger(8).toDouble(),
                 s.deger(9).toDouble(),
                 s.deger(10).toDouble(),
                 s.deger(11).toString()};
        }
        return k;
    }
    // The stock movement of a posting. The member var separates "no stock row" from a row holding
    // zeros, and sid holds the card's SID2, such as "0012", not the display code "VIDA-12".
    struct Stok {
        bool var = false;
        QString sid;
        double giren = 0, cikan = 0, kdv = 0;
        QString depo;
    };
    // Looks up by number alone, so a stock row that was only flagged as deleted would still be
    // found. That is what lets a test prove that the row is really gone.
    Stok stok(const QString& no) {
        Sorgu s(db,
                "SELECT Stok_Kodu, Giren1, Cikan1, KDV, Depo_Kodu FROM Stok_H WHERE Kayit_No = ?",
                {no.toLongLong()});
        s.calistir();
        if (!s.sonraki()) {
            return {};
        }
        return {true,
                s.deger(0).toString(),
                s.deger(1).toDouble(),
                s.deger(2).toDouble(),
                s.deger(3).toDouble(),
                s.deger(4).toString()};
    }
};

// ---- rows in, ledger rows out --------------------------------------------------------------

TEST_P(GunlukGirisTesti, EachRowKindPostsItsLedgerRows) {
    // One typed row with the top bar's rates, the posting it must become and the stock row it must
    // produce. An empty Stok means that no stock row may exist.
    struct Durum {
        const char* ad;
        GunlukSatir satir;
        UstKurlar kurlar;
        Kayit beklenen;
        Stok stok;
    };
    // 5 pieces at 10 agree with the typed total of 50. The VAT cell is left empty, so the expected
    // 18 has to come from the stock card.
    auto satis = satir("1 - Satış Faturası", "120.01.001", "600.01.0012", "YTL", "50");
    satis.h[S::Miktar] = "5";
    satis.h[S::BFiyat] = "10";
    // The typed VAT of 8 must win over the card's 18, and the quantity must land in Giren1 because
    // goods come in on the debit side.
    auto alis = satir("2 - Alış Faturası", "153.01.0012", "320.01.002", "YTL", "30");
    alis.h[S::Miktar] = "3";
    alis.h[S::Kdv] = "8";
    // H01 has A_Hs 0, so the sales side typed as 600.01.H01 is expected in the ledger as 0.01.H01.
    // No quantity is typed, and the stock row must then count 1.
    auto hizmet = satir("1", "120.01.001", "600.01.H01", "YTL", "40");
    // A quantity typed on a receipt must not create a stock row, which is why 7 is filled in
    // although {} is expected.
    auto duz = satir("9 - Tahsilat Makbuzu", "100.01.001", "120.01.001", "YTL", "250");
    duz.h[S::Aciklama] = "Mart tahsilatı";
    duz.h[S::Miktar] = "7";
    // The foreign cases show where the rate comes from: USD 100 without its own rate takes the
    // bar's 32,5 and becomes 3250 YTL, while EURO 40 with a typed 2,5 becomes 100 YTL and ignores
    // the bar's 35. The type is accepted both as "1" and as "1 - Satış Faturası".
    const std::vector<Durum> durumlar{
        {"sale 120 to 600",
         satis,
         {},
         {"120.01.001", "600.01.0012", 2, 50, 0, 0, 0, ""},
         {true, "0012", 0, 5, 18, "01"}},
        {"purchase 153 against 320, VAT typed",
         alis,
         {},
         {"153.01.0012", "320.01.002", 6, 30, 0, 0, 0, ""},
         {true, "0012", 3, 0, 8, "01"}},
        {"USD 100 at the top bar's 32,5, currency typed small",
         satir("1", "120.01.001", "600.01.0012", "usd", "100"),
         {"32,5", "35"},
         {"120.01.001", "600.01.0012", 2, 3250, 100, 0, 32.5, ""},
         {true, "0012", 0, 1, 18, "01"}},
        {"EURO 40 at a typed 2,5",
         satir("1", "120.01.001", "600.01.0012", "EURO", "40", "2,5"),
         {"32,5", "35"},
         {"120.01.001", "600.01.0012", 2, 100, 0, 40, 2.5, ""},
         {true, "0012", 0, 1, 18, "01"}},
        {"service card: the sales side under 0",
         hizmet,
         {},
         {"120.01.001", "0.01.H01", 2, 40, 0, 0, 0, ""},
         {true, "H01", 0, 1, 8, "01"}},
        {"plain 100 against 120 keeps its description",
         duz,
         {},
         {"100.01.001", "120.01.001", 19, 250, 0, 0, 0, "Mart tahsilatı"},
         {}},
    };
    for (const Durum& d : durumlar) {
        std::vector<GunlukSatir> s{d.satir};
        const auto sonuc = kaydet(s, d.kurlar);
        // The refusal text is only evaluated when the check fails, so redler[0] is not touched on
        // an empty list.
        ASSERT_TRUE(sonuc.redler.empty()) << d.ad << ": " << sonuc.redler[0].mesaj.toStdString();
        const QString no = s[0].h[S::KytNo];
        ASSERT_FALSE(no.isEmpty()) << d.ad;
        const Kayit k = kayit(no);
        EXPECT_EQ(k.b, d.beklenen.b) << d.ad;
        EXPECT_EQ(k.a, d.beklenen.a) << d.ad;
        EXPECT_EQ(k.islem, d.beklenen.islem) << d.ad;
        EXPECT_DOUBLE_EQ(k.ytl, d.beklenen.ytl) << d.ad;
        EXPECT_DOUBLE_EQ(k.usd, d.beklenen.usd) << d.ad;
        EXPECT_DOUBLE_EQ(k.euro, d.beklenen.euro) << d.ad;
        EXPECT_DOUBLE_EQ(k.kur, d.beklenen.kur) << d.ad;
        EXPECT_EQ(k.aciklama, d.beklenen.aciklama) << d.ad;
        // For the plain receipt both sides are default values, so the comparisons below also prove
        // that no stock row was written.
        const Stok st = stok(no);
        EXPECT_EQ(st.var, d.stok.var) << d.ad;
        EXPECT_EQ(st.sid, d.stok.sid) << d.ad;
        EXPECT_DOUBLE_EQ(st.giren, d.stok.giren) << d.ad;
        EXPECT_DOUBLE_EQ(st.cikan, d.stok.cikan) << d.ad;
        EXPECT_DOUBLE_EQ(st.kdv, d.stok.kdv) << d.ad;
        EXPECT_EQ(st.depo, d.stok.depo) << d.ad;
    }
    // One options row for F1, written once, with its discounts off.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = 'F1' AND Toplam_Isk = 0"), 1);
}

TEST_P(GunlukGirisTesti, RefusedRowsAreNamedAndWriteNothingWhileGoodRowsPost) {
    // A row with a single fault and the message it must be refused with. One fault per row keeps
    // the expected message independent of the order of the checks.
    struct Durum {
        GunlukSatir satir;
        QString mesaj;
    };
    // March has 31 days, so the text has the right shape but is not a date.
    auto tarihsiz = satir("1", "120.01.001", "600.01.0012", "YTL", "5");
    tarihsiz.h[S::Tarih] = "32.03.2026";
    auto harf = satir("1", "120.01.001", "600.01.0012", "YTL", "12a");
    // In the 770 against 600 case both accounts are valid, so it reaches the check that no posting
    // kind joins them under type 9. The last case has no rate in the row, and the save below
    // passes none from the top bar either.
    const std::vector<Durum> durumlar{
        {tarihsiz, GunlukGirisMesaji::TarihHatali},
        {satir("1", "120.01.999", "600.01.0012", "YTL", "5"), GunlukGirisMesaji::BorcHatali},
        {satir("1", "120.01.009", "600.01.0012", "YTL", "5"), GunlukGirisMesaji::BorcHatali},
        {satir("1", "120.01.001", "600.01.D9", "YTL", "5"), GunlukGirisMesaji::AlacakHatali},
        {satir("1", "120.01.001", "600", "YTL", "5"), GunlukGirisMesaji::AlacakHatali},
        {satir("99", "120.01.001", "600.01.0012", "YTL", "5"), GunlukGirisMesaji::EvrakTuruHatali},
        {satir("9", "770.01.002", "600.01.0012", "YTL", "5"), GunlukGirisMesaji::IslemBulunamadi},
        {satir("1", "120.01.001", "600.01.0012", "GBP", "5"), GunlukGirisMesaji::ParaBirimiHatali},
        {harf, SayisalDegerMesaji},
        {satir("1", "120.01.001", "600.01.0012", "USD", "5"), GunlukGirisMesaji::KurGiriniz},
    };
    for (const Durum& d : durumlar) {
        // The faulty row sits between good ones and is followed by a blank row, so the test shows
        // that a refusal neither stops the rows after it nor undoes the one before it, and that a
        // blank row is passed over without a message.
        std::vector<GunlukSatir> s{satir("9", "100.01.001", "120.01.001", "YTL", "1"), d.satir,
                                   GunlukSatir{},
                                   satir("9", "100.01.001", "120.01.001", "YTL", "2")};
        // Counted without a filter on Sil, so a refused row written and then flagged as deleted
        // would still be noticed.
        const int once = sayi("SELECT COUNT(*) FROM Kayit");
        const auto sonuc = kaydet(s);
        ASSERT_EQ(sonuc.redler.size(), 1U) << d.mesaj.toStdString();
        // Refusals count rows from 1 as the user sees them: the faulty row at index 1 is reported
        // as 2.
        EXPECT_EQ(sonuc.redler[0].satir, 2);
        EXPECT_EQ(sonuc.redler[0].mesaj, d.mesaj);
        EXPECT_EQ(sonuc.yazilan, 2);
        EXPECT_TRUE(s[1].h[S::KytNo].isEmpty());
        // The last row still receives its number although an earlier row was refused.
        EXPECT_FALSE(s[3].h[S::KytNo].isEmpty());
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), once + 2);
    }
}

TEST_P(GunlukGirisTesti, ResavingWritesOnlyChangedRowsAndKeepsWhatTheGridDoesNotShow) {
    // A row with a stock movement and a plain one, so that the save is checked on both kinds and
    // on the tables behind them.
    auto satis = satir("1", "120.01.001", "600.01.0012", "YTL", "50");
    satis.h[S::Miktar] = "5";
    std::vector<GunlukSatir> s{satis, satir("9", "100.01.001", "120.01.001", "YTL", "250")};
    ASSERT_TRUE(kaydet(s).redler.empty());
    const QString no = s[0].h[S::KytNo];
    // Values only other windows write; an unchanged save must not touch them.
    calistir(db,
             "UPDATE Cari_H SET iskonto = 5, iskonto_Oran = 10, Alis_Kyt_No = 7, Tutar_Ytl = 49 "
             "WHERE Kayit_No = ?",
             {no.toLongLong()});
    calistir(db,
             "UPDATE Stok_H SET Lot_No = 3, Birim2 = 'KOLI', Aciklama2 = 'ikinci' WHERE "
             "Kayit_No = ?",
             {no.toLongLong()});
    // The month read again after those writes: the grid saves only over what it read.
    s = gunlukAyi(db, 3, true);
    // The lines below address rows by index, so the reload must bring back exactly these two.
    ASSERT_EQ(s.size(), 2u);
    // Freshly read rows count as unchanged. The amount set to 49 behind the grid's back must
    // survive, whereas writing the row again from the first typed text would restore 50.
    EXPECT_EQ(kaydet(s).yazilan, 0);
    EXPECT_DOUBLE_EQ(kayit(no).ytl, 49);

    // Only one cell of one row differs now, so exactly one row may be written, and it must keep
    // its number: the posting is updated in place, not replaced.
    s[0].h[S::TutarYtl] = "60";
    const auto sonuc = kaydet(s);
    EXPECT_EQ(sonuc.yazilan, 1);
    EXPECT_EQ(s[0].h[S::KytNo], no);
    EXPECT_DOUBLE_EQ(kayit(no).ytl, 60);
    // These columns have no cell in the grid. An update that rebuilt the whole amount row from the
    // cells would reset them to their defaults.
    Sorgu c(db, "SELECT iskonto, iskonto_Oran, Alis_Kyt_No FROM Cari_H WHERE Kayit_No = ?",
            {no.toLongLong()});
    c.calistir();
    ASSERT_TRUE(c.sonraki());
    EXPECT_DOUBLE_EQ(c.deger(0).toDouble(), 5);
    EXPECT_DOUBLE_EQ(c.deger(1).toDouble(), 10);
    EXPECT_EQ(c.deger(2).toInt(), 7);
    // The same rule for the stock row: lot, second unit and second description stay as another
    // window left them, and the depot given on the first save is still there.
    Sorgu st(db, "SELECT Lot_No, Birim2, Aciklama2, Depo_Kodu FROM Stok_H WHERE Kayit_No = ?",
             {no.toLongLong()});
    st.calistir();
    ASSERT_TRUE(st.sonraki());
    EXPECT_EQ(st.deger(0).toInt(), 3);
    EXPECT_EQ(st.deger(1).toString(), "KOLI");
    EXPECT_EQ(st.deger(2).toString(), "ikinci");
    EXPECT_EQ(st.deger(3).toString(), "01");
    // Still two live postings, so saving again has not added a third beside the one it changed.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 2);
}

// A changed row keeps the stored fields the grid does not show (a plain row's unit price), and
// its stock line's description follows the corrected "Açıklama" as its amount row's does.
TEST_P(GunlukGirisTesti, AChangedRowKeepsThePlainPriceAndItsStockLineFollowsTheDescription) {
    auto satis = satir("1", "120.01.001", "600.01.0012", "YTL", "50");
    satis.h[S::Miktar] = "5";
    satis.h[S::BFiyat] = "10";
    satis.h[S::Aciklama] = "Vida satışı";
    std::vector<GunlukSatir> s{satis, satir("9", "100.01.001", "120.01.001", "YTL", "250")};
    ASSERT_TRUE(kaydet(s).redler.empty());
    const QString stoklu = s[0].h[S::KytNo], duz = s[1].h[S::KytNo];
    // Plants a unit price on the plain row directly in the table, so that the later change of its
    // amount can show whether the price is kept.
    calistir(db, "UPDATE Cari_H SET B_Fiyat = 12.5 WHERE Kayit_No = ?", {duz.toLongLong()});
    // The month read again after that write: the grid saves only over what it read.
    s = gunlukAyi(db, 3, true);
    ASSERT_EQ(s.size(), 2u);

    // The stocked row changes both description and amount, the plain row only its amount, so both
    // count as written.
    s[0].h[S::Aciklama] = "Düzeltme";
    s[0].h[S::TutarYtl] = "60";
    s[1].h[S::TutarYtl] = "300";
    ASSERT_EQ(kaydet(s).yazilan, 2);
    EXPECT_EQ(kayit(stoklu).aciklama, "Düzeltme");
    EXPECT_DOUBLE_EQ(kayit(stoklu).ytl, 60);
    EXPECT_EQ(tekDeger(db, "SELECT Aciklama1 FROM Stok_H WHERE Kayit_No = ?", {stoklu.toLongLong()})
                  .toString(),
              "Düzeltme");
    EXPECT_DOUBLE_EQ(kayit(duz).ytl, 300);
    EXPECT_DOUBLE_EQ(
        tekDeger(db, "SELECT B_Fiyat FROM Cari_H WHERE Kayit_No = ?", {duz.toLongLong()})
            .toDouble(),
        12.5);
}

// A unit price keeps the price decimals, whatever the amount decimals: with 4 and 2, 1.000 ×
// 1,2345 is stored as 1,2345 beside its amount 1.234,50; with 2 and 2 as 1,23.
TEST_P(GunlukGirisTesti, AUnitPriceKeepsItsOwnDecimals) {
    // The session is state shared with other tests. It is changed through the reference and put
    // back from the copy at the end, so later tests see the formats they expect.
    Oturum& o = oturum();
    const Oturum onceki = o;
    // The mask and the number of decimals are separate settings that describe the same thing, so
    // each case sets both to match.
    const struct {
        const char* fiyatMaskesi;
        double kayitli;
        const char* fiyatOndaligi;
    } durumlar[] = {{"##,###0.0000", 1.2345, "4"}, {"##,###0.00", 1.23, "2"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.fiyatMaskesi);
        // The amount keeps two decimals in both runs, so any difference in the stored price can
        // only come from the price settings.
        o.TutarFormat = QStringLiteral("##,###0.00");
        o.TutarOndalik = QStringLiteral("2");
        o.FiyatFormat = QString::fromLatin1(d.fiyatMaskesi);
        o.FiyatOndalik = QString::fromLatin1(d.fiyatOndaligi);
        auto satis = satir("1", "120.01.001", "600.01.0012", "YTL", "1234,50");
        // 1000 × 1,2345 is exactly 1234,50, so quantity, price and amount agree. With two price
        // decimals the stored price becomes 1,23, yet the amount must stay 1234,50 as typed and
        // not be worked out again as 1000 × 1,23 = 1230.
        satis.h[S::Miktar] = "1000";
        satis.h[S::BFiyat] = "1,2345";
        std::vector<GunlukSatir> s{satis};
        ASSERT_TRUE(kaydet(s).redler.empty());
        const auto no = s[0].h[S::KytNo].toLongLong();
        EXPECT_DOUBLE_EQ(
            tekDeger(db, "SELECT B_Fiyat FROM Cari_H WHERE Kayit_No = ?", {no}).toDouble(),
            d.kayitli);
        EXPECT_DOUBLE_EQ(kayit(s[0].h[S::KytNo]).ytl, 1234.5);
    }
    // Restores the shared formats for the tests that follow.
    o = onceki;
}

TEST_P(GunlukGirisTesti, ARowTurningInvoiceTypeGainsItsStockRowAndLosesItBack) {
    std::vector<GunlukSatir> s{satir("1", "120.01.001", "100.01.001", "YTL", "20")};
    ASSERT_EQ(kaydet(s).redler.size(), 1U);  // no posting kind 120 against 100 for sales
    // The refused row is corrected in the same vector. It has no number yet, so this save creates
    // the posting.
    s[0].h[S::EvrakTuru] = "9";
    s[0].h[S::Borc] = "100.01.001";
    s[0].h[S::Alacak] = "120.01.001";
    ASSERT_TRUE(kaydet(s).redler.empty());
    const QString no = s[0].h[S::KytNo];
    EXPECT_FALSE(stok(no).var);

    // The saved receipt becomes a sale under the same number: the posting kind has to change to 2
    // and a stock row has to appear with the 2 pieces going out.
    s[0].h[S::EvrakTuru] = "1";
    s[0].h[S::Borc] = "120.01.001";
    s[0].h[S::Alacak] = "600.01.0012";
    s[0].h[S::Miktar] = "2";
    ASSERT_TRUE(kaydet(s).redler.empty());
    EXPECT_EQ(s[0].h[S::KytNo], no);
    EXPECT_TRUE(stok(no).var);
    EXPECT_DOUBLE_EQ(stok(no).cikan, 2);
    EXPECT_EQ(kayit(no).islem, 2);

    // Turning back must remove the stock row while the posting lives on. The quantity cell still
    // holds 2, so the type and accounts decide about the stock row, not the quantity.
    s[0].h[S::EvrakTuru] = "9";
    s[0].h[S::Borc] = "100.01.001";
    s[0].h[S::Alacak] = "120.01.001";
    ASSERT_TRUE(kaydet(s).redler.empty());
    EXPECT_FALSE(stok(no).var);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"), 1);
}

TEST_P(GunlukGirisTesti, AnExistingOptionsRowIsNeverRewritten) {
    // The options row exists before the save, with a total discount of 9. A row written by the
    // save itself would hold 0, so reading 9 afterwards proves that it was left alone.
    calistir(db,
             "INSERT INTO Fatura (Evrak_No, Genel_Toplam_Isk, Toplam_Isk, Isk_BrmFyt) VALUES "
             "('F1', 1, 9, 1)");
    std::vector<GunlukSatir> s{satir("1", "120.01.001", "600.01.0012", "YTL", "5")};
    ASSERT_TRUE(kaydet(s).redler.empty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = 'F1'"), 1);
    EXPECT_EQ(sayi("SELECT Toplam_Isk FROM Fatura WHERE Evrak_No = 'F1'"), 9);
}

TEST_P(GunlukGirisTesti, TheMonthLoadReadsTheWorkingYearOnlyAndTheLastTwenty) {
    std::vector<GunlukSatir> s;
    // One receipt per day from 1 to 25 March, each with the day as its amount. The field width of
    // 2 pads the day with a zero, giving "01.03.2026" for the first.
    for (int i = 0; i < 25; ++i) {
        auto r = satir("9", "100.01.001", "120.01.001", "YTL", "1");
        r.h[S::Tarih] = QStringLiteral("%1.03.2026").arg(i + 1, 2, 10, QLatin1Char('0'));
        r.h[S::TutarYtl] = QString::number(i + 1);
        s.push_back(r);
    }
    // Same month, earlier year: the save accepts the row, but the load for month 3 must leave it
    // out.
    auto gecen = satir("9", "100.01.001", "120.01.001", "YTL", "99");
    gecen.h[S::Tarih] = "10.03.2025";
    s.push_back(gecen);
    // A single sale in April, so the text of every interesting cell can be checked on one loaded
    // row.
    auto satis = satir("1", "120.01.001", "600.01.0012", "YTL", "7");
    satis.h[S::Tarih] = "05.04.2026";
    satis.h[S::Miktar] = "3";
    s.push_back(satis);
    ASSERT_TRUE(kaydet(s).redler.empty());
    // Index 24 is the receipt of 25 March. With it deleted, 24 live rows remain in March.
    calistir(db, "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?", {s[24].h[S::KytNo].toLongLong()});

    const auto son = gunlukAyi(db, 3, false);
    // The last twenty of days 1 to 24 are days 5 to 24, returned in ascending order. Passing true
    // instead gives all 24.
    ASSERT_EQ(son.size(), 20U);
    EXPECT_EQ(son.front().h[S::Tarih], "05.03.2026");
    EXPECT_EQ(son.back().h[S::Tarih], "24.03.2026");
    EXPECT_EQ(gunlukAyi(db, 3, true).size(), 24U);
    // Month 0 is a valid period, the carried-over opening one, but it has no journal rows to show.
    EXPECT_TRUE(gunlukAyi(db, 0, true).empty());

    auto nisan = gunlukAyi(db, 4, true);
    ASSERT_EQ(nisan.size(), 1U);
    const auto& h = nisan[0].h;
    // The row was typed as "1" and comes back with the type's name. The stock code cell was never
    // typed either; it is filled from the card behind 600.01.0012.
    EXPECT_EQ(h[S::EvrakTuru], "1 - Satış Faturası");
    EXPECT_EQ(h[S::Borc], "120.01.001");
    EXPECT_EQ(h[S::Alacak], "600.01.0012");
    EXPECT_EQ(h[S::StokKd], "VIDA-12");
    EXPECT_EQ(h[S::Miktar], "3");
    // Amounts come back formatted with two decimals, so the typed "7" reads "7,00". The next save
    // must still treat such a row as unchanged.
    EXPECT_EQ(h[S::TutarYtl], "7,00");
    EXPECT_EQ(h[S::PrBrm], "YTL");
    // Loaded rows saved again write nothing.
    EXPECT_EQ(kaydet(nisan).yazilan, 0);
    // The month is taken from the leading digits. 0 is a real result for the opening period, so a
    // text without digits gives nullopt and not 0.
    EXPECT_EQ(donemAyi("05 - Mayıs"), 5);
    EXPECT_EQ(donemAyi("00  -  Devir"), 0);
    EXPECT_EQ(donemAyi("Mayıs"), std::nullopt);
}

TEST_P(GunlukGirisTesti, TheLookupOffersLiveRowsOnlyAndEscapesLike) {
    const auto kodlar = [](const std::vector<BakmaSatiri>& l) {
        QStringList k;
        for (const auto& b : l) {
            k << b.kod;
        }
        return k;
    };
    EXPECT_EQ(kodlar(grupAra(db, "120.")), QStringList{"120.01"});
    // Group 02 is seeded under 153 but must also be offered below 600, because sales are typed
    // against stock groups. The deleted group 03 is missing from both.
    EXPECT_EQ(kodlar(grupAra(db, "600.")), (QStringList{"600.01", "600.02"}));
    EXPECT_EQ(kodlar(grupAra(db, "153.", "HIRD")), QStringList{"153.02"});
    // The template's retail account and ours; the deleted 009 is not offered.
    EXPECT_EQ(kodlar(hesapAra(db, "120.01.")), (QStringList{"120.01.000", "120.01.001"}));
    // Below 600 both goods and services are offered, while below 153 the service card is missing
    // because its A_Hs is 0. The deleted card D9 appears in neither list.
    EXPECT_EQ(kodlar(hesapAra(db, "600.01.")), (QStringList{"600.01.0012", "600.01.H01"}));
    const auto stok = hesapAra(db, "153.01.");
    ASSERT_EQ(stok.size(), 1U);
    EXPECT_EQ(stok[0].s1, "VIDA-12");
    EXPECT_EQ(stok[0].kdv, "18");
    // A percent sign typed by the user is an ordinary character. Unescaped, "1%" would match every
    // code beginning with 1, and "%" every name.
    EXPECT_TRUE(hesapAra(db, "1%").empty());
    EXPECT_TRUE(hesapAra(db, "120.01.", "%").empty());
    EXPECT_TRUE(evrakTurleri(db).contains("22 - Gider Faturası"));
}

// The panel's pages joined give the whole list: the same rows, codes in the same order, for
// codes the index order serves and codes it cannot (a group holding a character that sorts
// before the dot, an id beginning with a space), codes equal but for a trailing space,
// names (in the full title only, too), other accounts and stock rows among the accounts; for
// accounts written without keys or lower-cased copies, and again once they have them (the
// name then found through the trigram index), one account still lacking its full title's copy.
TEST_P(GunlukGirisTesti, TheLookupsPagesJoinToTheWholeList) {
    // Forty accounts with alternating names, odd numbers Işık and even numbers Çelik, so that
    // lists span several small pages and a name filter leaves gaps between matching codes.
    for (int i = 100; i < 140; ++i) {
        hesapEkle(120, "01", QString::number(i),
                  QStringLiteral("%1 Ticaret %2").arg(i % 2 ? "Işık" : "Çelik").arg(i));
    }
    // With the account 105 from the loop this makes three rows whose trimmed code is 120.01.105,
    // so a page border can fall between equal codes.
    hesapEkle(120, "01", "105 ", "Aynı Kod");
    hesapEkle(120, "01", "105", "Aaa Kopya");
    hesapEkle(120, "01", "107", "Silinmiş", 1);
    hesapEkle(120, "01", "1.5", "Noktalı");
    // Group 1 sorts before group 1- on its own, but in the joined code the dash comes before the
    // dot, so 320.1-.5 has to precede 320.1.7.
    hesapEkle(320, "1", "7", "Bir");
    hesapEkle(320, "1-", "5", "Tireli");
    // Compared raw, the id with the leading space comes first. Compared by its trimmed code it
    // belongs between 4 and 6.
    for (const char* id : {" 5", "4", "6"}) {
        hesapEkle(121, "01", id, "Boşluklu");
    }
    // This account lives in another table, yet its code 1055 falls between those of the normal
    // accounts, so the pages have to merge both sources in order.
    calistir(db,
             "INSERT INTO Diger_Hs (ID, Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi) VALUES (900, "
             "120, '01', '1055', 'Işık Bankası')");
    // Full titles apart from the short ones.
    calistir(db,
             "INSERT INTO Hesaplar (MID1, MID2, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) VALUES "
             "('150', '150', 'Kısa', 'Uzun İNŞAAT Ltd. Şti.', 120, '01', 0), ('151', '151', "
             "'Kısa', 'uzun inşaat A.Ş.', 120, '01', 0), ('152', '152', 'Kısa', 'Uzun İnşaat "
             "Ltd. Şti.', 120, '01', 1), ('8', '8', 'Kısa', 'Işık İnşaat', 320, '1', 0)");
    // Stock cards: ids equal but for a trailing space and a group of 157 holding a dash.
    calistir(db,
             "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, KDV, A_Hs, Stok_Grubu, "
             "Sil) VALUES (20, '0012 ', 'VIDA-12B', 'Vida Uzun', 8, 153, '01', 0), (21, '0011', "
             "'SOMUN', 'Somun', 18, 153, '01', 0), (22, '001', 'PUL', 'Pul', 18, 153, '02', 0), "
             "(23, '5', 'TEL', 'Tel', 18, 157, '1-', 0), (24, '7', 'IP', 'İp', 18, 157, '1', 0)");
    // Joins the four shown fields of a row into one text, so that whole rows can be compared and
    // sorted as strings.
    const auto satirlar = [](const std::vector<BakmaSatiri>& l) {
        QStringList k;
        for (const auto& b : l) {
            k << QStringList{b.kod, b.s1, b.s2, b.kdv}.join(QLatin1Char('|'));
        }
        return k;
    };
    // Cuts the code back out of such a joined row, for the check that looks at the order only.
    const auto kodlar = [](const QStringList& l) {
        QStringList k;
        for (const QString& s : l) {
            k << s.section(QLatin1Char('|'), 0, 0);
        }
        return k;
    };
    // Pairs of typed code and name. They include codes that end inside the group or the id,
    // wildcard characters that must stay literal, codes with a missing dot or an extra leading
    // zero, names found only in the full title, and searches without a result.
    const std::pair<const char*, const char*> aramalar[] = {{"120.0", ""},
                                                            {"120.01.", ""},
                                                            {"120.01.1", ""},
                                                            {"120.01.10", ""},
                                                            {"120.01.105", ""},
                                                            {"120.01.", "ışık"},
                                                            {"120.01.", "IŞIK TİCARET 13"},
                                                            {"120.01.", "bulunmaz"},
                                                            {"320.1", ""},
                                                            {"320.1.", ""},
                                                            {"121.01.", ""},
                                                            {"600.01.", ""},
                                                            {"153.01.", "vida"},
                                                            {"999.99.", ""},
                                                            {"120.01.10%", ""},
                                                            {"12001", ""},
                                                            {"120.", ""},
                                                            {"120.01.1.5", ""},
                                                            {"120.01.1.", ""},
                                                            {"120.0_", ""},
                                                            {"0.01.", ""},
                                                            {"0120.01.", ""},
                                                            {"120.01.", "inşaat"},
                                                            {"120.01.", "UZUN İNŞAAT LTD"},
                                                            {"120.", "ltd. şti"},
                                                            {"120.01.15", "a.ş."},
                                                            {"320.1", "IŞIK İNŞ"},
                                                            {"12", "inşaat"},
                                                            {"153.01.", ""},
                                                            {"153.0", ""},
                                                            {"153.01.001", ""},
                                                            {"153.", "vida"},
                                                            {"157.1", ""}};
    // Runs every search once as a whole list and once per page size, and expects both ways to
    // agree. It is a lambda because the same comparison is repeated after the account rows have
    // been given their keys.
    const auto karsilastir = [&] {
        for (const auto& [kod, ad] : aramalar) {
            const QStringList tum =
                satirlar(hesapAra(db, QString::fromUtf8(kod), QString::fromUtf8(ad)));
            // Size 1 puts a page border after every row, 3 puts borders inside runs of equal
            // codes, and 64 is more than the accounts seeded under 120.01.
            for (int sayfa : {1, 3, 64}) {
                SCOPED_TRACE(std::string(kod) + " / " + ad + " / " + std::to_string(sayfa));
                const SayfaliModel::Okuyucu oku =
                    hesapAraSayfalari(db, QString::fromUtf8(kod), QString::fromUtf8(ad), sayfa);
                QStringList sayfali;
                // The next start comes from the page's own okunan count and not from the number of
                // rows returned, and only the son flag ends the loop, so a short page is not
                // mistaken for the last one.
                for (int bas = 0;;) {
                    const SayfaliModel::Sayfa s = oku(bas);
                    ASSERT_LE(s.satirlar.size(), sayfa);
                    for (const QStringList& r : s.satirlar) {
                        sayfali << r.join(QLatin1Char('|'));
                    }
                    bas += s.okunan;
                    if (s.son) {
                        break;
                    }
                }
                // The order is compared by code alone, since rows with equal codes have no fixed
                // order among themselves. The full rows are then sorted and compared, which still
                // catches a row that is lost, repeated or mixed up at a page border.
                EXPECT_EQ(kodlar(sayfali), kodlar(tum));
                QStringList a = sayfali;
                QStringList b = tum;
                a.sort();
                b.sort();
                EXPECT_EQ(a, b);
            }
        }
    };
    // First pass: the accounts still have no order key and no lower-cased copies.
    karsilastir();
    // Keys and lower-cased copies as the card writers write them; one account keeps no copy of
    // its full title, as an older program left it.
    std::vector<QVariantList> hesaplar;
    // All rows are collected before the first update, so the table is not changed while this query
    // is still walking through it.
    Sorgu h(db, "SELECT Ana_Hs, Grupkod, MID1, Sil, UNVAN, TAMUNVAN, MID2 FROM Hesaplar");
    h.calistir();
    while (h.sonraki()) {
        hesaplar.push_back(
            {h.deger(0), h.deger(1), h.deger(2), h.deger(3), h.deger(4), h.deger(5), h.deger(6)});
    }
    for (size_t no = 0; no < hesaplar.size(); ++no) {
        const QVariantList& d = hesaplar[no];
        const QString tam = trKucuk(d[5].toString());
        // The values are bound by position: first the four to set, then the first six columns read
        // above for the WHERE clause. MID2 is read last because it is used only for its
        // lower-cased copy.
        QVariantList degerler{static_cast<int>(no) + 1, trKucuk(d[6].toString()),
                              trKucuk(d[4].toString()),
                              d[2] == QLatin1String("151") ? QVariant() : QVariant(tam)};
        degerler += d.mid(0, 6);
        // The id alone does not single out an account here, since 105 and 107 occur more than
        // once. Names and the Sil flag are part of the condition, so each row gets its own key.
        Sorgu u(db,
                "UPDATE Hesaplar SET Sira_No = ?, Kucuk_MID2 = ?, Kucuk_UNVAN = ?, "
                "Kucuk_TAMUNVAN = ? WHERE Ana_Hs = ? AND Grupkod = ? AND MID1 = ? AND Sil = ? "
                "AND UNVAN = ? AND TAMUNVAN = ?");
        for (const QVariant& v : degerler) {
            u.bagla(v);
        }
        u.calistir();
    }
    // Stops the test if the trigram search gives no answer for this word, because the second pass
    // is meant to go through it.
    ASSERT_TRUE(trigram::hesapAdaylari(db, QStringLiteral("inşaat"), {trigram::CariTamUnvan}));
    karsilastir();
    // Worked by hand: the dash sorts before the dot, the spaced id by its trimmed code.
    const auto ilk = [&](const char* kod) {
        return kodlar(satirlar(hesapAra(db, QString::fromLatin1(kod))));
    };
    EXPECT_EQ(ilk("320.1"), (QStringList{"320.1-.5", "320.1.7", "320.1.8"}));
    EXPECT_EQ(ilk("121.01."), (QStringList{"121.01.4", "121.01.5", "121.01.6"}));
    // The three accounts 105 come first, and the row from the other table follows with 1055, which
    // begins with the same digits.
    EXPECT_EQ(ilk("120.01.105"),
              (QStringList{"120.01.105", "120.01.105", "120.01.105", "120.01.1055"}));
    EXPECT_EQ(ilk("157.1"), (QStringList{"157.1-.5", "157.1.7"}));
    // The id "0012 " is shown trimmed, so 153.01.0012 appears twice. The card 001 belongs to group
    // 02 and stays out although its id begins with the typed digits.
    EXPECT_EQ(ilk("153.01.001"), (QStringList{"153.01.0011", "153.01.0012", "153.01.0012"}));
}

// Over random saves, re-saves and refusals every live posting is whole and balanced.
TEST_P(GunlukGirisTesti, EverySavedJournalBalancesOrWasRefusedWhole) {
    // The fixed seed gives the same sequence of numbers on every run, so a failure can be
    // repeated.
    std::mt19937 rnd(39);
    // Account pairs and document types share one index, so both lists must keep the same length
    // and order. The pair with 120.01.999 names an unknown account and is there to be refused.
    const std::vector<std::pair<const char*, const char*>> hesaplar{
        {"100.01.001", "120.01.001"}, {"120.01.001", "600.01.0012"}, {"153.01.0012", "320.01.002"},
        {"120.01.001", "600.01.H01"}, {"120.01.999", "600.01.0012"}, {"770.01.002", "100.01.001"}};
    const std::vector<const char*> turler{"9", "1", "2", "1", "1", "22"};
    // GBP is always refused. USD is refused when neither the row nor the top bar has a rate,
    // whereas EURO can fall back on the bar's 35.
    const std::vector<const char*> dovizler{"YTL", "usd", "EURO", "GBP"};
    std::vector<GunlukSatir> s;
    for (int tur = 0; tur < 6; ++tur) {
        for (int i = 0; i < 6; ++i) {
            const size_t h = rnd() % hesaplar.size();
            // The amount lies between 0,00 and 99,99, for example 1234 becoming "12,34". The
            // temporary byte array lives until the call returns, and by then the text has been
            // copied into the row.
            auto r = satir(
                turler[h], hesaplar[h].first, hesaplar[h].second, dovizler[rnd() % dovizler.size()],
                QString::number(rnd() % 10000 / 100.0, 'f', 2).replace('.', ',').toUtf8(),
                rnd() % 3 == 0 ? "" : "1,7");
            r.h[S::Miktar] = QString::number(rnd() % 5);
            // The new row has no number, so overwriting a saved row leaves its posting live in the
            // ledger. The checks below therefore walk over the postings and not only over the
            // rows.
            if (!s.empty() && rnd() % 2 == 0) {
                s[rnd() % s.size()] = r;  // a changed row, saved or not
            } else {
                s.push_back(r);
            }
        }
        // A bad row has to come back as a refusal in the result. An exception is recorded as a
        // failure, and the test goes on to examine what reached the tables.
        try {
            kaydet(s, {rnd() % 2 ? "32,5" : "", "35"});
        } catch (...) {
            ADD_FAILURE() << "a save threw";
        }
        // Each row with a number names a live posting that holds what the row shows.
        for (const auto& r : s) {
            // Rows that are still marked as changed were refused or not saved, so they are passed
            // over here.
            if (!r.h[S::KytNo].isEmpty() && !r.degistiMi()) {
                const Kayit k = kayit(r.h[S::KytNo]);
                // The second part of a code such as "100.01.001" is "01". If the posting were
                // missing, the code would be empty and this would fail.
                EXPECT_EQ(k.b.split('.').value(1), "01");
            }
        }
        // The two counts check that the posting is whole. The join drops a posting without an
        // amount row, which is why the live postings are counted again after the loop.
        Sorgu q(db,
                "SELECT k.Kayit_No, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, "
                "c.Doviz_Kuru, (SELECT COUNT(*) FROM Cari_H x WHERE x.Kayit_No = k.Kayit_No), "
                "(SELECT COUNT(*) FROM Stok_H x WHERE x.Kayit_No = k.Kayit_No), k.B_Hs, k.A_Hs "
                "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0");
        q.calistir();
        int canli = 0;
        while (q.sonraki()) {
            ++canli;
            EXPECT_EQ(q.deger(6).toInt(), 1);
            const QString d = q.deger(1).toString();
            ASSERT_TRUE(d == "YTL" || d == "USD" || d == "EURO") << d.toStdString();
            // USD amounts are stored in Tutar_Dvz1 and EURO amounts in Tutar_Dvz2. For a YTL
            // posting the value is read but not used.
            const double yabanci = d == "USD" ? q.deger(3).toDouble() : q.deger(4).toDouble();
            if (d != "YTL") {
                EXPECT_GT(q.deger(5).toDouble(), 0);
                // The YTL amount must be the unrounded product: 12,34 at 1,7 is 20,978, and a
                // value rounded to 20,98 would miss the tolerance.
                EXPECT_NEAR(q.deger(2).toDouble(), yabanci * q.deger(5).toDouble(), 1e-6);
            }
            // Goods bought are on the debit side at 153, goods sold on the credit side at 600, and
            // services sold on the credit side at 0. Any other posting must have no stock row.
            const bool stoklu =
                q.deger(8).toInt() == 153 || q.deger(9).toInt() == 600 || q.deger(9).toInt() == 0;
            EXPECT_EQ(q.deger(7).toInt(), stoklu ? 1 : 0);
        }
        // Equal only if no live posting was left out by the join, that is, if none lacks its
        // amount row.
        EXPECT_EQ(canli, sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"));
    }
}

ONM_MOTORLAR(GunlukGirisTesti);

// ---- expense invoices ----------------------------------------------------------------------

class GiderTesti : public GunlukGirisTesti {
  protected:
    // A complete expense line that passes the checks, from which tests change single fields.
    // Inside this fixture it hides the free functions of the same name. The document number stays
    // empty, so the save takes one from the counter unless the test sets it.
    GiderSatiri satir(const char* ytl, const char* kdvOrani = "0", const char* kdv = "0") {
        GiderSatiri s;
        s.tarih = "15.03.2026";
        s.vade = "15.04.2026";
        s.gider = "Kira";
        s.giderHesap = kira;
        s.cari = "Tedarikçi B";
        s.cariHesap = HesapUclusu{320, "01", "002"};
        s.ytl = QString::fromUtf8(ytl);
        s.kdvOrani = QString::fromUtf8(kdvOrani);
        s.kdvTutari = QString::fromUtf8(kdv);
        return s;
    }
    // Shows the next number of the K series without using it up: the value read before a save is
    // the one the save then hands out, and after a refused batch it is unchanged.
    QString sayac() { return EVRNOAL(db, "K", false).toString(); }
    // The journal rows of one number: debit, credit, YTL and foreign amounts.
    QStringList kayitlar(const QString& no) {
        // The number columns are printed with two decimals, so one text holds the whole record,
        // for example "770.00 320.00 36.00 22.00 100.00 0.00". Ordering by record number puts the
        // main record before its VAT record.
        Sorgu s(db,
                "SELECT k.B_Hs, k.A_Hs, k.islem_Kod, k.Evrak_Kodu, c.Tutar_Ytl, c.Tutar_Dvz1 FROM "
                "Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                "k.Sil = 0 ORDER BY k.Kayit_No",
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < 6; ++i) {
                r << QString::number(s.deger(i).toDouble(), 'f', 2);
            }
            l << r.join(' ');
        }
        return l;
    }
};

TEST_P(GiderTesti, ALineWithVatPostsItsMainAndVatRecordsUnderOneNumber) {
    // As the window's boxes hold them.
    GiderSatiri g = satir("118,00", "18", "18,00");
    // A box holding "0,00" must count as no amount, and a zero rate must not matter on a YTL line.
    g.usd = g.euro = "0,00";
    g.kur = "0,0000";
    std::vector<GiderSatiri> s{g};
    // Read before the save, because posting the line moves the counter on.
    const QString once = sayac();
    const auto sonuc = giderleriKaydet(db, s);
    EXPECT_FALSE(sonuc.hataliSatir) << sonuc.mesaj.toStdString();
    EXPECT_EQ(sonuc.yazilan, 1);
    // Posted lines are taken out of the list, so a second save cannot post them again.
    EXPECT_TRUE(s.empty());
    const QString no = "K" + once;
    // The gross 118 is split into 100 for the expense account and 18 for 191, both against the
    // same supplier account.
    EXPECT_EQ(kayitlar(no), (QStringList{"770.00 320.00 36.00 22.00 100.00 0.00",
                                         "191.00 320.00 36.00 22.00 18.00 0.00"}));
}

TEST_P(GiderTesti, AUsdLineCarriesExactlyItsGrossAmountInBothCurrencies) {
    // The VAT is 150 × 18 / 118 = 22,88 and the main record gets 150 − 22,88 = 127,12. In USD the
    // main record gets 100 − 15,25 = 84,75, so both currencies add up to the typed gross.
    GiderSatiri u = satir("150", "18", "22,88");
    u.doviz = "USD";
    u.usd = "100";
    u.kur = "1,5";
    u.evrakNo = "G-1";
    std::vector<GiderSatiri> s{u};
    ASSERT_FALSE(giderleriKaydet(db, s).hataliSatir);
    // 22,88 / 1,5 = 15,2533.. rounds to 15,25; the main record keeps the rest.
    EXPECT_EQ(kayitlar("G-1"), (QStringList{"770.00 320.00 36.00 22.00 127.12 84.75",
                                            "191.00 320.00 36.00 22.00 22.88 15.25"}));
    // Without its rate the USD amount would stand beside no YTL amount.
    u.kur = "0";
    std::vector<GiderSatiri> sifir{u};
    EXPECT_EQ(giderleriKaydet(db, sifir).mesaj, DovizKuruGiriniz);
    // A refused line stays in the list, so the user can correct it and save again.
    EXPECT_EQ(sifir.size(), 1U);
}

TEST_P(GiderTesti, ABadAccountOnLineTwoOfThreeStopsTheBatchBeforeAnyWrite) {
    GiderSatiri kotu = satir("20");
    kotu.cariHesap = HesapUclusu{120, "01", "009"};  // a deleted card
    // The first line is valid and has no number of its own. Posting line by line would already
    // have written it and moved the counter before reaching the bad one.
    std::vector<GiderSatiri> s{satir("10"), kotu, satir("30")};
    const QString once = sayac();
    const int kayitSayisi = sayi("SELECT COUNT(*) FROM Kayit");
    const auto sonuc = giderleriKaydet(db, s);
    // The index counts from 0 here, so 1 is the second line, unlike the journal's refusals, which
    // count from 1.
    EXPECT_EQ(sonuc.hataliSatir, 1);
    EXPECT_EQ(sonuc.mesaj, GunlukMesaji::AlacakHatali);
    EXPECT_EQ(sonuc.yazilan, 0);
    EXPECT_EQ(s.size(), 3U);
    EXPECT_EQ(sayac(), once);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), kayitSayisi);
}

TEST_P(GiderTesti, LinesSharingANumberAndDateAreAllPostedButAStoredOneRefusesTheAdd) {
    GiderSatiri a = satir("10"), b = satir("20");
    a.evrakNo = b.evrakNo = "G-7";
    // The check looks at stored postings, so two lines with one number can wait in the same list.
    // Once they are posted, the same line is refused as a duplicate.
    EXPECT_EQ(giderSatiriDenetle(db, a), std::nullopt);
    std::vector<GiderSatiri> s{a, b};
    ASSERT_FALSE(giderleriKaydet(db, s).hataliSatir);
    EXPECT_EQ(kayitlar("G-7").size(), 2);
    EXPECT_EQ(giderSatiriDenetle(db, a), GunlukMesaji::Mukerrer);
    GiderSatiri bos = satir("0");
    EXPECT_EQ(giderSatiriDenetle(db, bos), GunlukMesaji::TutarGiriniz);
    // The amount is still 0, yet the message changes, so the accounts are checked before the
    // amount. The empty name is enough, although the account itself is still filled in.
    bos.cari.clear();
    EXPECT_EQ(giderSatiriDenetle(db, bos), GiderMesaji::HesaplariKontrol);
}

// Over random batches with refusals: each posted line's records carry exactly its gross amount
// in YTL and in its currency; a refused batch writes nothing.
TEST_P(GiderTesti, EveryPostedLineCarriesItsGrossAmountOrNothingIsWritten) {
    std::mt19937 rnd(3939);
    int no = 0;
    for (int parti = 0; parti < 6; ++parti) {
        std::vector<GiderSatiri> s;
        std::vector<std::pair<QString, GiderSatiri>> beklenen;
        for (int i = 0; i < 3; ++i) {
            // Working in whole kuruş keeps the generated texts exact, from 1,00 up to 1000,99.
            const int kurus = 100 + static_cast<int>(rnd() % 100000);
            GiderSatiri g =
                satir(QString::number(kurus / 100.0, 'f', 2).replace('.', ',').toUtf8());
            // The counter runs on across batches, so each number belongs to one line and the sums
            // below cannot mix two lines.
            g.evrakNo = QStringLiteral("R%1").arg(++no);
            const int tur = static_cast<int>(rnd() % 3);
            g.doviz = tur == 0 ? "YTL" : tur == 1 ? "USD" : "EURO";
            if (tur != 0) {
                // Rates run from 1,00 to 4,99. The foreign amount is rounded to two decimals, so
                // multiplying it back by the rate may not give exactly the YTL amount; the records
                // must still add up to both typed amounts.
                const double kur = 1 + (rnd() % 400) / 100.0;
                g.kur = QString::number(kur, 'f', 2).replace('.', ',');
                (tur == 1 ? g.usd : g.euro) =
                    QString::number(kurus / 100.0 / kur, 'f', 2).replace('.', ',');
                if (rnd() % 4 == 0) {
                    g.kur = "0";  // refused when the line carries VAT
                }
            }
            if (rnd() % 2 == 0) {
                g.kdvOrani = "18";
                // Integer division rounds the VAT part down to whole kuruş: 15000 × 18 / 118 gives
                // 2288, written as "22,88".
                g.kdvTutari = QString::number(kurus * 18 / 118 / 100.0, 'f', 2).replace('.', ',');
            }
            s.push_back(g);
            // Kept as a copy because the save removes posted lines from s.
            beklenen.push_back({g.evrakNo, g});
        }
        const int once = sayi("SELECT COUNT(*) FROM Kayit");
        const auto sonuc = giderleriKaydet(db, s);
        // A batch that reports a bad line and wrote nothing must have left the table as it was.
        // Any other result goes on to the sums.
        if (sonuc.hataliSatir && sonuc.yazilan == 0) {
            EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), once);
            continue;
        }
        for (const auto& [evrak, g] : beklenen) {
            // Adds up the main and VAT records of one line. If nothing was posted, the sums are
            // null and read as 0, which fails because a line is at least 1,00.
            Sorgu q(db,
                    "SELECT SUM(c.Tutar_Ytl), SUM(c.Tutar_Dvz1), SUM(c.Tutar_Dvz2) FROM Kayit k "
                    "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0",
                    {evrak});
            q.calistir();
            ASSERT_TRUE(q.sonraki());
            // A YTL line leaves its foreign amounts empty, which stands for 0 here. Parsing the
            // typed text again compares the ledger with what was entered.
            const auto sayiOf = [](const QString& m) {
                return Ondalik::oku(m.isEmpty() ? QStringLiteral("0") : m)->sayi();
            };
            EXPECT_NEAR(q.deger(0).toDouble(), sayiOf(g.ytl), 1e-9) << evrak.toStdString();
            EXPECT_NEAR(q.deger(1).toDouble(), sayiOf(g.usd), 1e-9) << evrak.toStdString();
            EXPECT_NEAR(q.deger(2).toDouble(), sayiOf(g.euro), 1e-9) << evrak.toStdString();
        }
    }
}

// Parameterised tests run only for suites that are instantiated, so the derived fixture needs its
// own line beside that of its base.
ONM_MOTORLAR(GiderTesti);

}  // namespace
}  // namespace onm
