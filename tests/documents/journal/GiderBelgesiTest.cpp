/*
 * Posts expense lines through the expense engine and follows them back into the journal:
 * giderleriKaydet stores them, a statement lists them, belgeHedefi turns a statement row into a
 * key, and gunlukYukle loads the document that gunlukKaydet or gunlukSil then changes. The tests
 * check stored records and balances after such steps, not only the returned messages. The rest
 * covers foreign documents without a rate, cash statements against the cash book over random
 * documents, and two saves competing for one number. The fixture's helpers share its db, one date
 * and a few fixed accounts, so expected figures such as -218 follow from the lines that satir
 * builds.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <random>

#include "cash/KasaDefteri.h"
#include "cash/KasaIslemleri.h"
#include "core/OrtakMesajlar.h"
#include "documents/journal/GiderFaturasi.h"
#include "ledger/DefterOrtami.h"
#include "ledger/DigerEkstre.h"
#include "ledger/DigerHesaplar.h"
#include "ledger/GunlukIslem.h"
#include "ortak/AyniAnda.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "statement/EkstreIslemleri.h"

// Texts shown as text in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace onm {
namespace {

// Must stay inside 2026, because the statement helpers below ask for 1 January to 31 December of
// that year.
const QDate Gun(2026, 4, 10);

// Expense lines of the supplier Tedarikçi B, posted by the expense engine, and the journal
// documents they become.
class GiderBelgesi : public test::DefterTesti {
  protected:
    void SetUp() override {
        test::DefterTesti::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from the base method. Without
        // this test the code below would go on to use db although the base set-up had not
        // finished.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Its codes 770, 01, 003 must match the elektrik member below, through which the tests
        // post to this account and read its statement.
        DigerHesap e{{},
                     QStringLiteral("770"),
                     QStringLiteral("01"),
                     QStringLiteral("003"),
                     QStringLiteral("Elektrik"),
                     QStringLiteral("CARİ")};
        ASSERT_EQ(digerHesapKaydet(db, e), std::nullopt);
    }
    // Builds a line in the form a user would type it, with decimal commas. ytl is the gross
    // amount: 118,00 with kdvTutari 18,00 is posted as 100 net and 18 VAT. The currency keeps
    // GiderSatiri's default and the rate is zero, so a test in USD or EURO has to set doviz, the
    // amount and kur itself.
    GiderSatiri satir(const char* gider, const HesapUclusu& h, const char* ytl,
                      const char* kdvOrani = "0", const char* kdvTutari = "0,00") {
        GiderSatiri s;
        s.tarih = tarihMetni(Gun);
        s.vade = tarihMetni(Gun.addDays(30));
        s.gider = QString::fromUtf8(gider);
        s.giderHesap = h;
        s.cari = QStringLiteral("Tedarikçi B");
        s.cariHesap = tedarikci;
        s.evrakNo = QStringLiteral("F-9");
        s.aciklama = QStringLiteral("Nisan ") + s.gider;
        s.ytl = QString::fromUtf8(ytl);
        s.usd = s.euro = QStringLiteral("0,00");
        s.kur = QStringLiteral("0,0000");
        s.kdvOrani = QString::fromUtf8(kdvOrani);
        s.kdvTutari = QString::fromUtf8(kdvTutari);
        return s;
    }
    // Kira 100 without VAT and Elektrik 118 with VAT 18, one number, one date, one supplier.
    void ikiSatirKaydet() {
        // giderleriKaydet takes the list by reference and removes the lines it has stored, so it
        // needs a named vector rather than a temporary.
        std::vector<GiderSatiri> l{satir("Kira", kira, "100,00"),
                                   satir("Elektrik", elektrik, "118,00", "18", "18,00")};
        const GiderSonucu s = giderleriKaydet(db, l);
        // A fatal assertion leaves only this helper, not the calling test. The caller has to check
        // what it reads next, as the first test does with its row count.
        ASSERT_EQ(s.yazilan, 2);
        ASSERT_FALSE(s.hataliSatir);
    }
    // The supplier's statement rows, each with what the journal window loads from it.
    struct Acilan {
        QString aciklama;
        double ytl;
        GunlukFisi fis;
    };
    // Takes the same route as a user opening a row: statement row, belgeHedefi, then gunlukYukle
    // with the key found. It uses EXPECT because GoogleTest's ASSERT macros need a function
    // returning void, so after a failed load the row is still added, with whatever a.fis then
    // holds.
    std::vector<Acilan> ekstredenAc() {
        const CariHesap t{QStringLiteral("320"), QStringLiteral("01"), QStringLiteral("002"),
                          QStringLiteral("Tedarikçi B")};
        std::vector<Acilan> l;
        for (const EkstreSatiri& r :
             ekstreHazirla(db, t, QDate(2026, 1, 1), QDate(2026, 12, 31)).satirlar) {
            const BelgeHedefi h = belgeHedefi(db, r);
            EXPECT_EQ(h.pencere, "DIGERHESAPISLEMLERI");
            Acilan a{r.aciklama, r.ytl, {}};
            EXPECT_EQ(gunlukYukle(db, h.anahtar, a.fis), std::nullopt) << r.kayitNo;
            l.push_back(a);
        }
        return l;
    }
    // The supplier is credited by expenses, so what is owed to him comes out negative: 100 for
    // Kira and 118 for Elektrik give -218.
    double tedarikciBakiyesi() {
        const CariHesap t{QStringLiteral("320"), QStringLiteral("01"), QStringLiteral("002"),
                          QStringLiteral("Tedarikçi B")};
        return ekstreHazirla(db, t, QDate(2026, 1, 1), QDate(2026, 12, 31))
            .bakiye.genel[Doviz::Ytl];
    }
    // Returns the raw variant of the rate column, not of the VAT amount: 18 for Elektrik's main
    // record, whose VAT amount sits in a record of its own.
    QVariant kdvSutunu(const QString& kayitNo) {
        return tekDeger(db, "SELECT KDV FROM Cari_H WHERE Kayit_No = ?", {kayitNo});
    }
    double ytlSutunu(const QString& kayitNo) {
        return tekDeger(db, "SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", {kayitNo})
            .toDouble();
    }

    const HesapUclusu elektrik{770, QStringLiteral("01"), QStringLiteral("003")};
    // The same account as the CariHesap built in ekstredenAc and tedarikciBakiyesi. If one
    // changes, the others must follow, or the statements will miss the lines posted here.
    const HesapUclusu tedarikci{320, QStringLiteral("01"), QStringLiteral("002")};
};

// Both lines share number and date, so only the record number can tell their documents apart. The
// test loads both, saves both unchanged, then deletes them one after the other and checks each
// time that the other line's records are left as they were.
TEST_P(GiderBelgesi, EachExpenseLineOfOneNumberLoadsDeletesAndSavesAlone) {
    ikiSatirKaydet();
    // The supplier's statement shows a row per line (Elektrik's two records summed, opened by
    // its VAT record's number); Elektrik's own statement opens its main record.
    const std::vector<Acilan> acilan = ekstredenAc();
    ASSERT_EQ(acilan.size(), 2U);
    // Comparing doubles with == is sound here because 100 and 118 = 100 + 18 are whole numbers and
    // exact in a double. A miss is recorded as a failure but does not stop the test, which goes on
    // with an empty document.
    const auto bul = [&](const char* ack, double ytl) {
        for (const Acilan& a : acilan) {
            if (a.aciklama == QString::fromUtf8(ack) && a.ytl == ytl) {
                return a.fis;
            }
        }
        ADD_FAILURE() << ack << " " << ytl;
        return GunlukFisi{};
    };
    const GunlukFisi kiraFisi = bul("Nisan Kira", 100);
    const GunlukFisi kdvdenAcilan = bul("Nisan Elektrik", 118);
    const Ekstre ee = digerEkstreHazirla(db, elektrik, QDate(2026, 1, 1), QDate(2026, 12, 31));
    // One row, not two: the VAT record is not booked on the expense account, so this statement
    // shows the net record alone.
    ASSERT_EQ(ee.satirlar.size(), 1U);
    GunlukFisi elektrikFisi;
    ASSERT_EQ(gunlukYukle(db, belgeHedefi(db, ee.satirlar[0]).anahtar, elektrikFisi), std::nullopt);

    // Kira: its own 100, no VAT record.
    EXPECT_EQ(kiraFisi.borcMetni, "770   Kira");
    EXPECT_EQ(kiraFisi.para.ytl, "100,00");
    EXPECT_FALSE(kiraFisi.para.kdv);
    EXPECT_TRUE(kiraFisi.kdvKytNo.isEmpty());
    // Elektrik, from its net row or its VAT row: 118 with its VAT of 18 at 18 %.
    for (const GunlukFisi& f : {elektrikFisi, kdvdenAcilan}) {
        EXPECT_EQ(f.borcMetni, "770   Elektrik");
        EXPECT_EQ(f.para.ytl, "118,00");
        EXPECT_TRUE(f.para.kdv);
        EXPECT_EQ(f.para.kdvTutari, "18,00");
        // The rate was entered as 18 and comes back with two decimals, so the text compared is the
        // loaded form, not the typed one.
        EXPECT_EQ(f.para.kdvOrani, "18,00");
    }
    // Opening the VAT row must lead to the same pair of records as opening the main row, otherwise
    // a save or delete from one of them would touch half the document.
    EXPECT_EQ(kdvdenAcilan.kytNo, elektrikFisi.kytNo);
    EXPECT_EQ(kdvdenAcilan.kdvKytNo, elektrikFisi.kdvKytNo);
    EXPECT_NE(kiraFisi.kytNo, elektrikFisi.kytNo);
    // The expense line's main record carries its VAT rate; Kira's carries 0.
    EXPECT_DOUBLE_EQ(kdvSutunu(elektrikFisi.kytNo).toDouble(), 18);
    EXPECT_DOUBLE_EQ(kdvSutunu(kiraFisi.kytNo).toDouble(), 0);

    // Each saved again as loaded: under its own number and date, its own records only.
    GunlukFisi k = kiraFisi, e = elektrikFisi;
    // gunlukKaydet writes back into the document it is given. Saving the copies k and e keeps the
    // loaded originals for the comparisons that follow.
    ASSERT_EQ(gunlukKaydet(db, k), std::nullopt);
    ASSERT_EQ(gunlukKaydet(db, e), std::nullopt);
    EXPECT_EQ(k.kytNo, kiraFisi.kytNo);
    EXPECT_TRUE(k.kdvKytNo.isEmpty());
    EXPECT_EQ(e.kytNo, elektrikFisi.kytNo);
    EXPECT_EQ(e.kdvKytNo, elektrikFisi.kdvKytNo);
    // Kira has one record and Elektrik two. More than 3 would mean that saving added records
    // instead of updating them.
    EXPECT_EQ(canliKayitlar(QStringLiteral("F-9")), 3);
    EXPECT_DOUBLE_EQ(ytlSutunu(k.kytNo), 100);
    // The loaded document shows 118 gross, but the main record must hold 118 - 18 = 100 again.
    // Storing the gross here would count the VAT twice.
    EXPECT_DOUBLE_EQ(ytlSutunu(e.kytNo), 100);
    EXPECT_DOUBLE_EQ(ytlSutunu(e.kdvKytNo), 18);
    EXPECT_DOUBLE_EQ(kdvSutunu(e.kytNo).toDouble(), 18);
    EXPECT_DOUBLE_EQ(tedarikciBakiyesi(), -218);

    // Kira deleted: Elektrik and its VAT stay.
    ASSERT_EQ(gunlukSil(db, kiraFisi.kytNo, k.surum), std::nullopt);
    EXPECT_EQ(silindi(kiraFisi.kytNo.toLongLong()), 1);
    EXPECT_EQ(silindi(elektrikFisi.kytNo.toLongLong()), 0);
    EXPECT_EQ(silindi(elektrikFisi.kdvKytNo.toLongLong()), 0);
    EXPECT_DOUBLE_EQ(tedarikciBakiyesi(), -118);
    // Elektrik deleted from its VAT row: both its records.
    ASSERT_EQ(gunlukSil(db, elektrikFisi.kdvKytNo, e.surum), std::nullopt);
    EXPECT_EQ(silindi(elektrikFisi.kytNo.toLongLong()), 1);
    EXPECT_EQ(silindi(elektrikFisi.kdvKytNo.toLongLong()), 1);
    EXPECT_DOUBLE_EQ(tedarikciBakiyesi(), 0);
}

// Live records of the number go from 3 to 4 when Kira gets a VAT split, and back to 3 when it is
// taken away. Elektrik's VAT record carries the same number throughout, so a search by number
// alone could void the wrong one.
TEST_P(GiderBelgesi, AnUntickedSplitVoidsOnlyItsOwnVatRecord) {
    // Elektrik first, so that Kira is the later main record of the number.
    std::vector<GiderSatiri> l{satir("Elektrik", elektrik, "118,00", "18", "18,00"),
                               satir("Kira", kira, "100,00")};
    ASSERT_EQ(giderleriKaydet(db, l).yazilan, 2);
    const std::vector<Acilan> acilan = ekstredenAc();
    ASSERT_EQ(acilan.size(), 2U);
    GunlukFisi kiraFisi;
    for (const Acilan& a : acilan) {
        if (a.aciklama == "Nisan Kira") {
            kiraFisi = a.fis;
        }
    }
    // Stays empty if no row matched in the loop, so this stops the test before it saves a blank
    // document.
    ASSERT_FALSE(kiraFisi.kytNo.isEmpty());
    // Kira given a VAT split of its own: a new VAT record, Elektrik's untouched.
    GunlukFisi k = kiraFisi;
    // The gross rises with the VAT, 118 - 18 = 100, so Kira's net amount does not change.
    k.para.ytl = QStringLiteral("118,00");
    k.para.kdv = true;
    k.para.kdvOrani = QStringLiteral("18");
    k.para.kdvTutari = QStringLiteral("18,00");
    ASSERT_EQ(gunlukKaydet(db, k), std::nullopt);
    EXPECT_EQ(canliKayitlar(QStringLiteral("F-9")), 4);
    // Unticked again: only Kira's VAT record is voided.
    k.para.kdv = false;
    k.para.ytl = QStringLiteral("100,00");
    // Read before the save, because that save writes back into k and the number of the voided
    // record could be lost.
    const QString kiraKdv = k.kdvKytNo;
    ASSERT_EQ(gunlukKaydet(db, k), std::nullopt);
    EXPECT_EQ(silindi(kiraKdv.toLongLong()), 1);
    EXPECT_EQ(canliKayitlar(QStringLiteral("F-9")), 3);
    EXPECT_DOUBLE_EQ(tedarikciBakiyesi(), -218);
    // A VAT record of another document is never taken for this one's.
    GunlukFisi y;
    for (const Acilan& a : ekstredenAc()) {
        if (a.aciklama == "Nisan Elektrik") {
            y = a.fis;
        }
    }
    ASSERT_FALSE(y.kdvKytNo.isEmpty());
    // Starts from k as just saved, so the borrowed VAT record number is the one thing that differs
    // from a document that was accepted.
    GunlukFisi yabanci = k;
    yabanci.kdvKytNo = y.kdvKytNo;
    EXPECT_EQ(gunlukKaydet(db, yabanci), GunlukMesaji::IslemBulunamadi);
}

// A USD or EURO document whose rate is 0 would post its foreign amount beside a YTL amount of 0.
TEST_P(GiderBelgesi, AForeignDocumentWithoutItsRateIsRefusedEverywhere) {
    // The same rule is checked on the three ways in: journal, expense and cash. The rate is tried
    // both as a zero text and as an empty one.
    GunlukFisi f;
    f.borc = kira;
    f.alacak = kasa;
    f.tarih = Gun;
    f.para.doviz = QStringLiteral("USD");
    f.para.kur = QStringLiteral("0,0000");
    f.para.ytl = QStringLiteral("0,00");
    f.para.usd = QStringLiteral("100,00");
    f.para.euro = QStringLiteral("0,00");
    EXPECT_EQ(gunlukKaydet(db, f), DovizKuruGiriniz);
    f.para.doviz = QStringLiteral("EURO");
    f.para.usd = QStringLiteral("0,00");
    f.para.euro = QStringLiteral("100,00");
    f.para.kur = QString();  // the top bar's rate empty
    EXPECT_EQ(gunlukKaydet(db, f), DovizKuruGiriniz);

    GiderSatiri s = satir("Kira", kira, "0,00");
    s.doviz = QStringLiteral("USD");
    s.usd = QStringLiteral("100,00");
    // Refused when the line is checked and again when the list is saved, so a caller that skips
    // giderSatiriDenetle still cannot store it.
    EXPECT_EQ(giderSatiriDenetle(db, s), DovizKuruGiriniz);
    std::vector<GiderSatiri> l{s};
    const GiderSonucu g = giderleriKaydet(db, l);
    EXPECT_EQ(g.yazilan, 0);
    EXPECT_EQ(g.mesaj, DovizKuruGiriniz);
    // A refused line stays in the list, where a stored one would have been removed.
    EXPECT_EQ(l.size(), 1U);

    KasaFisi k;
    k.tarih = Gun;
    k.islemAdi = QStringLiteral("Nakit Ödeme");
    k.borclu =
        KasaHesabi{320, QStringLiteral("01"), QStringLiteral("002"), QStringLiteral("Tedarikçi B")};
    k.alacakli =
        KasaHesabi{100, QStringLiteral("01"), QStringLiteral("002"), QStringLiteral("Kasa USD")};
    k.doviz = QStringLiteral("USD");
    k.ytl = QStringLiteral("0,00");
    k.usd = QStringLiteral("100,00");
    k.kur = QStringLiteral("0,0000");
    EXPECT_EQ(kasaKaydet(db, k), DovizKuruGiriniz);
    // Counts the whole table, so it also catches a refused save that left a record behind. It has
    // to come before the accepted saves below.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), 0);
    // With the rate the same documents pass.
    k.kur = QStringLiteral("1,5");
    // 100 USD at 1,5 gives 150 YTL. The journal document is in EURO by now, and its 100 at 2,0
    // gives 200.
    k.ytl = QStringLiteral("150,00");
    EXPECT_EQ(kasaKaydet(db, k), std::nullopt);
    f.para.kur = QStringLiteral("2,0");
    f.para.ytl = QStringLiteral("200,00");
    EXPECT_EQ(gunlukKaydet(db, f), std::nullopt);
}

// Every cash account's statement agrees with the cash book, per currency, whatever mix of cash,
// journal and expense documents (VAT splits among them) moved it.
TEST_P(GiderBelgesi, EveryCashStatementAgreesWithTheCashBook) {
    struct Kasa {
        HesapUclusu hesap;
        QString ad, doviz;
        Doviz para;
    };
    const std::vector<Kasa> kasalar{
        {{100, "01", "001"}, "Kasa YTL", "YTL", Doviz::Ytl},
        {{100, "01", "002"}, "Kasa USD", "USD", Doviz::Usd},
        {{100, "01", "003"}, "Kasa EURO", "EURO", Doviz::Euro},
    };
    // The fixed seed repeats the same documents on each run with the same standard library, so a
    // failing index can be replayed. An added or reordered draw changes all the draws after it.
    std::mt19937 zar(5612);
    const auto sayi = [&](int alt, int ust) {
        // Both ends are included, so sayi(0, 2) can pick each of the three accounts and stays
        // within the vector.
        return std::uniform_int_distribution(alt, ust)(zar);
    };
    const auto metin = [](double d, int ondalik) {
        return QLocale(QLocale::Turkish).toString(d, 'f', ondalik);
    };
    for (int i = 0; i < 60; ++i) {
        const Kasa& k = kasalar[sayi(0, 2)];
        const bool ytl = k.para == Doviz::Ytl;
        const double tutar = sayi(100, 99999) / 100.0;
        // Between 1 and 40 for foreign money, never 0, which would be refused as a missing rate. A
        // YTL document has no use for a rate and gets 0.
        const double kur = ytl ? 0 : sayi(10000, 400000) / 10000.0;
        // Rounded to two decimals as the text fields carry them: 12,34 USD at 1,5 is 18,51 YTL.
        const double tl = ytl ? tutar : std::round(tutar * kur * 100) / 100;
        // The latest date is 27 December 2026, inside the range both balances are read for.
        const QDate t = QDate(2026, 1, 1).addDays(sayi(0, 360));
        SCOPED_TRACE(i);
        switch (sayi(0, 2)) {
            case 0: {
                KasaFisi f;
                f.tarih = f.vade = t;
                const bool giris = sayi(0, 1) == 1;
                const KasaHesabi kasa{k.hesap.ana, k.hesap.grup, k.hesap.hesap, k.ad};
                const KasaHesabi cari{320, QStringLiteral("01"), QStringLiteral("002"),
                                      QStringLiteral("Tedarikçi B")};
                f.islemAdi =
                    giris ? QStringLiteral("Nakit Tahsilat") : QStringLiteral("Nakit Ödeme");
                // Money coming in debits the cash account and credits the supplier; a payment
                // swaps the two.
                f.borclu = giris ? kasa : cari;
                f.alacakli = giris ? cari : kasa;
                f.doviz = k.doviz;
                f.ytl = metin(tl, 2);
                f.usd = metin(k.para == Doviz::Usd ? tutar : 0, 2);
                f.euro = metin(k.para == Doviz::Euro ? tutar : 0, 2);
                f.kur = metin(kur, 4);
                ASSERT_EQ(kasaKaydet(db, f), std::nullopt);
                break;
            }
            case 1: {
                GunlukFisi f;
                f.tarih = f.vade = t;
                const bool gider = sayi(0, 1) == 1;
                f.borc = gider ? kira : k.hesap;
                // An expense is paid out of the cash account. Otherwise cash is debited against
                // the bank, so journal documents move it in both directions.
                f.alacak = gider ? k.hesap : banka;
                f.para.doviz = k.doviz;
                f.para.ytl = metin(tl, 2);
                f.para.usd = metin(k.para == Doviz::Usd ? tutar : 0, 2);
                f.para.euro = metin(k.para == Doviz::Euro ? tutar : 0, 2);
                f.para.kur = metin(kur, 4);
                f.para.kdv = sayi(0, 1) == 1;
                f.para.kdvOrani = QStringLiteral("18");
                // Takes the VAT out of a gross amount: 118 - 118 / 1,18 = 18. The text is filled
                // in even when kdv is false, so an unticked document with a VAT amount is tried as
                // well.
                f.para.kdvTutari = metin(std::round((tl - tl / 1.18) * 100) / 100, 2);
                ASSERT_EQ(gunlukKaydet(db, f), std::nullopt);
                break;
            }
            default: {
                GiderSatiri s = satir("Kira", kira, "0");
                s.tarih = tarihMetni(t);
                // The number F-9 from satir is cleared, since two lines falling on the same date
                // would otherwise compete for one number.
                s.evrakNo = QString();
                s.doviz = k.doviz;
                s.ytl = metin(tl, 2);
                s.usd = metin(k.para == Doviz::Usd ? tutar : 0, 2);
                s.euro = metin(k.para == Doviz::Euro ? tutar : 0, 2);
                s.kur = metin(kur, 4);
                s.kdvOrani = QStringLiteral("18");
                s.kdvTutari = metin(std::round((tl - tl / 1.18) * 100) / 100, 2);
                std::vector<GiderSatiri> l{s};
                ASSERT_EQ(giderleriKaydet(db, l).yazilan, 1);
                break;
            }
        }
    }
    const KasaBakiyesi defter = kasaBakiyesi(db, QDate(2026, 1, 1), QDate(2026, 12, 31));
    // Indexed by the numeric value of Doviz further down, so the order must remain that of the
    // enum: Ytl, Usd, Euro.
    const double kitap[] = {defter.ytl, defter.usd, defter.euro};
    for (const Kasa& k : kasalar) {
        const Ekstre e = digerEkstreHazirla(db, k.hesap, QDate(2026, 1, 1), QDate(2026, 12, 31));
        SCOPED_TRACE(k.ad.toStdString());
        // Half a cent of tolerance absorbs the rounding noise of summed doubles but not a real
        // difference of one cent.
        EXPECT_NEAR(e.bakiye.genel[k.para], kitap[static_cast<int>(k.para)], 0.005);
        // A USD document also carries its YTL value, yet the USD account's statement must show 0
        // in YTL. Each account is kept in its own currency alone.
        for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            if (d != k.para) {
                EXPECT_EQ(e.bakiye.genel[d], 0);
            }
        }
    }
}

// Two users save expense lines under one number and date at the same moment, each checked free
// when it was added: one user's lines are stored, the other's refused as a number taken, none
// of them written.
TEST_P(GiderBelgesi, OneNumberSavedTwiceAtOnceIsStoredOnce) {
    std::vector<GiderSatiri> a{satir("Kira", kira, "100,00"), satir("Elektrik", elektrik, "50,00")};
    std::vector<GiderSatiri> b{satir("Kira", kira, "200,00")};
    // Shows that the number is free before either save, so the later refusal comes from the
    // competing save and not from data already there.
    ASSERT_EQ(giderSatiriDenetle(db, a[0]), std::nullopt);
    const auto kaydet = [](std::vector<GiderSatiri>& l) {
        // The list is captured by reference so that the test can see afterwards which lines were
        // removed; a and b must outlive the call. Each save uses the connection passed in, not the
        // fixture's db. An empty result means stored, a text means refused.
        return [&l](const QSqlDatabase& baska) -> std::optional<QString> {
            const GiderSonucu s = giderleriKaydet(baska, l);
            return s.hataliSatir ? std::optional(s.mesaj) : std::nullopt;
        };
    };
    const auto s = test::ayniAnda({"Kayit"}, kaydet(a), kaydet(b));
    EXPECT_EQ(test::birininReddi(s), GunlukMesaji::Mukerrer);
    // Either side may win, so the expectations below depend on the outcome: 2 records totalling
    // 150 if a was stored, 1 record of 200 if b was.
    const bool birinci = !s[0].ret;
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit WHERE Evrak_No = 'F-9' AND Sil = 0").toInt(),
              birinci ? 2 : 1);
    // A partly written loser would show up here as a sum other than 150 or 200.
    EXPECT_EQ(tekDeger(db,
                       "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                       "k.Kayit_No WHERE k.Evrak_No = 'F-9' AND k.Sil = 0")
                  .toDouble(),
              birinci ? 150 : 200);
    EXPECT_TRUE((birinci ? a : b).empty());
    EXPECT_EQ((birinci ? b : a).size(), birinci ? 1U : 2U) << "the refused lines stay";
}

// GoogleTest runs TEST_P cases only for an instantiated suite, so the fixture has to be named
// here.
ONM_MOTORLAR(GiderBelgesi);

}  // namespace
}  // namespace onm
