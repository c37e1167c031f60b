/*
 * Tests for cash postings, run against a real database: an entry of type KasaFisi is saved,
 * loaded, rewritten and voided through kasaFisiniKaydet, kasaYukle and kasaSil, and the rows are
 * then read back with the fixture's own SQL. Those calls answer with an optional message, where
 * nullopt means done. Saving writes the posting number and document number back into the entry,
 * and loading also brings a version that later saves and voids are checked against. Other tests
 * cover the lists of kinds and accounts, the conversion between amount boxes, and two connections
 * working on the same data.
 */
#include <gtest/gtest.h>

#include "cash/KasaIslemleri.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaOrtami.h"
#include "core/KayitTamponu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

using test::KasaTesti;

// Adds an entry builder and a row count to KasaTesti, which supplies the open connection `db`, the
// customer deniz() and the cash accounts. SetUp leaves no postings of its own, so tests can
// compare counts with plain numbers.
class KasaIslemi : public KasaTesti {
  protected:
    // A collection into the cash account of `doviz` from the customer, chosen by key.
    KasaFisi tahsilat(const QString& doviz, const KasaHesabi& kasa, const QString& ytl,
                      const QString& usd, const QString& euro, const QString& kur) {
        // Posting number, document number and version are left unset, so saving the result creates
        // a new posting. Amounts and rate stay text, as they would be typed, because parsing them
        // is part of what is tested.
        KasaFisi f;
        f.tarih = QDate(2026, 12, 10);
        f.vade = QDate(2026, 12, 20);
        f.islemAdi = QStringLiteral("Nakit Tahsilat");
        f.borclu = kasa;
        f.borcluAdi = kasa.ad;
        f.alacakli = deniz();
        f.alacakliAdi = deniz().ad;
        f.aciklama = QStringLiteral("Aralık tahsilatı");
        f.doviz = doviz;
        f.ytl = ytl;
        f.usd = usd;
        f.euro = euro;
        f.kur = kur;
        return f;
    }
    // Counts voided postings too: kasaSil sets Sil to 1 and keeps the row, so this number does not
    // fall after a delete.
    int kayitSayisi() const { return deger(QStringLiteral("SELECT COUNT(*) FROM Kayit")).toInt(); }
};

// One currency's round trip: the typed texts, the numbers the row must hold, and the rate text
// that loading gives back.
struct ParaOrnegi {
    const char* doviz;
    KasaHesabi kasa;
    const char* ytl;
    const char* usd;
    const char* euro;
    const char* kur;
    double beklenenYtl, beklenenUsd, beklenenEuro, beklenenKur;
    // Differs from `kur` because a loaded rate is written with four decimals: "1,5" comes back as
    // "1,5000".
    const char* yuklenenKur;
};

TEST_P(KasaIslemi, KaydetYukleYenidenKaydetSilHerParaBirimiyle) {
    // Typed text uses a dot for thousands and a comma for decimals, so "1.250,50" must be stored
    // as 1250.5. In the foreign currency cases the YTL amount is already the product, 100 x 1,5 =
    // 150 and 10 x 35 = 350.
    const ParaOrnegi ornekler[] = {
        {"YTL",
         {100, "01", "001", "Kasa YTL"},
         "1.250,50",
         "0,00",
         "0,00",
         "0,00",
         1250.5,
         0,
         0,
         0,
         "0,0000"},
        {"USD",
         {100, "01", "002", "Kasa USD"},
         "150,00",
         "100,00",
         "0,00",
         "1,5",
         150,
         100,
         0,
         1.5,
         "1,5000"},
        {"EURO",
         {100, "01", "003", "Kasa EURO"},
         "350,00",
         "0,00",
         "10,00",
         "35",
         350,
         0,
         10,
         35,
         "35,0000"},
    };
    // Counts the new postings, which also predicts the document numbers: the series table starts
    // empty, so the first save gives K1 and the third K3.
    int sira = 0;
    for (const ParaOrnegi& o : ornekler) {
        SCOPED_TRACE(o.doviz);
        ++sira;
        // A value an earlier document left in the shared record never reaches the row.
        kayitTamponu().KDV = 18;
        kayitTamponu().iskonto = 5;
        kayitTamponu().Alis_Kyt_No = 77;
        KasaFisi f = tahsilat(o.doviz, o.kasa, o.ytl, o.usd, o.euro, o.kur);
        // The save fills evrakNo and kayitNo in `f` itself; the checks below depend on that
        // write-back.
        ASSERT_EQ(kasaFisiniKaydet(db, f), std::nullopt);
        const QString evrakNo = QStringLiteral("K%1").arg(sira);
        EXPECT_EQ(f.evrakNo, evrakNo);
        ASSERT_FALSE(f.kayitNo.isEmpty());
        const qlonglong no = f.kayitNo.toLongLong();
        // satir joins Kayit with Cari_H, so one map serves to check both tables. Dates arrive in
        // it as text.
        QVariantMap r = satir(no);
        EXPECT_EQ(r["Tarih"].toString(), "10.12.2026");
        EXPECT_EQ(r["Vade"].toString(), "20.12.2026");
        EXPECT_EQ(r["B_Hs"].toInt(), 100);
        EXPECT_EQ(r["B_Gr"].toString(), "01");
        // The account's code is what tells the three cash accounts apart; main account and group
        // are the same for all of them.
        EXPECT_EQ(r["B_MID"].toString(), o.kasa.kod);
        EXPECT_EQ(r["A_Hs"].toInt(), 120);
        EXPECT_EQ(r["A_MID"].toString(), "0001");
        EXPECT_EQ(r["Evrak_Kodu"].toInt(), EvrakKodu::Tahsilat_Makbuzu);
        EXPECT_EQ(r["islem_Kod"].toInt(), IslemKodu::Nakit_Tahsilat);
        EXPECT_EQ(r["Evrak_No"].toString(), evrakNo);
        EXPECT_EQ(r["User_Code"].toString(), "001");
        EXPECT_EQ(r["islem_Dvz"].toString(), QString::fromUtf8(o.doviz));
        EXPECT_DOUBLE_EQ(r["Tutar_Ytl"].toDouble(), o.beklenenYtl);
        EXPECT_DOUBLE_EQ(r["Tutar_Dvz1"].toDouble(), o.beklenenUsd);
        EXPECT_DOUBLE_EQ(r["Tutar_Dvz2"].toDouble(), o.beklenenEuro);
        EXPECT_DOUBLE_EQ(r["Doviz_Kuru"].toDouble(), o.beklenenKur);
        // These three columns would show 18, 5 and 77 if the save took over what was put in the
        // shared record above.
        EXPECT_DOUBLE_EQ(r["KDV"].toDouble(), 0);
        EXPECT_DOUBLE_EQ(r["iskonto"].toDouble(), 0);
        EXPECT_EQ(r["Alis_Kyt_No"].toInt(), 0);
        EXPECT_EQ(r["Sil"].toInt(), 0);
        // The counter holds the next number to hand out, not the last one used: after K1 it reads
        // 2.
        EXPECT_EQ(kSayaci().toInt(), sira + 1);

        // Loaded into an empty entry it shows what was saved.
        KasaFisi y;
        ASSERT_EQ(kasaYukle(db, f.kayitNo, y), std::nullopt);
        EXPECT_EQ(y.kayitNo, f.kayitNo);
        EXPECT_EQ(y.evrakNo, evrakNo);
        EXPECT_EQ(y.tarih, QDate(2026, 12, 10));
        EXPECT_EQ(y.vade, QDate(2026, 12, 20));
        EXPECT_EQ(y.islemAdi, "Nakit Tahsilat");
        EXPECT_EQ(y.borclu, o.kasa);
        EXPECT_EQ(y.alacakli, deniz());
        EXPECT_EQ(y.aciklama, "Aralık tahsilatı");
        EXPECT_EQ(y.doviz, QString::fromUtf8(o.doviz));
        EXPECT_EQ(y.ytl, QString::fromUtf8(o.ytl));
        EXPECT_EQ(y.usd, QString::fromUtf8(o.usd));
        EXPECT_EQ(y.euro, QString::fromUtf8(o.euro));
        EXPECT_EQ(y.kur, QString::fromUtf8(o.yuklenenKur));

        // Saved again after a change: the same posting rewritten, no second one.
        const int once = kayitSayisi();
        // `y` carries the posting number and version from the load, which is what makes the next
        // save a rewrite instead of a new posting.
        y.aciklama = QStringLiteral("düzeltildi");
        ASSERT_EQ(kasaFisiniKaydet(db, y), std::nullopt);
        EXPECT_EQ(y.kayitNo, f.kayitNo);
        EXPECT_EQ(kayitSayisi(), once);
        EXPECT_EQ(satir(no)["Aciklama"].toString(), "düzeltildi");
        EXPECT_EQ(satir(no)["Evrak_No"].toString(), evrakNo);
        // A rewrite keeps its document number, so the series must not move on.
        EXPECT_EQ(kSayaci().toInt(), sira + 1);

        // Deleted: voided, user kept, and no longer loadable or rewritable.
        ASSERT_EQ(kasaSil(db, y.kayitNo, y.surum), std::nullopt);
        // Voiding only marks the posting, so satir still finds the row here while kasaYukle no
        // longer does.
        EXPECT_EQ(satir(no)["Sil"].toInt(), 1);
        EXPECT_EQ(satir(no)["User_Code"].toString(), "001");
        KasaFisi z;
        EXPECT_EQ(kasaYukle(db, y.kayitNo, z), KasaMesaji::IslemBulunamadi);
        // `y` still holds the version it had before the void, so the refusal is the version
        // message and not the "not found" one that loading gives.
        EXPECT_EQ(kasaFisiniKaydet(db, y), std::optional<QString>(SurumMesaji::Belge));
        EXPECT_EQ(satir(no)["Aciklama"].toString(), "düzeltildi");
    }
}

TEST_P(KasaIslemi, ReddedilenKayitHicbirSeyYazmazNumaraHarcamaz) {
    // `boz` spoils one thing in an otherwise valid entry, so the expected message can only come
    // from that change.
    struct Ornek {
        const char* ad;
        std::function<void(KasaFisi&)> boz;
        QString mesaj;
    };
    const std::vector<Ornek> ornekler{
        {"üç sıfır", [](KasaFisi& f) { f.ytl = f.usd = f.euro = QStringLiteral("0,00"); },
         KasaMesaji::TutarGiriniz},
        {"bilinmeyen işlem", [](KasaFisi& f) { f.islemAdi = QStringLiteral("Yok Böyle"); },
         KasaMesaji::IslemVeyaHesapHatali},
        {"bilinmeyen hesap adı",
         [](KasaFisi& f) {
             // With the key removed, only the typed name is left to find the account by. The
             // quotes in it must be treated as part of the name, which then matches no account.
             f.alacakli.reset();
             f.alacakliAdi = QStringLiteral("Kimse' OR '1'='1");
         },
         KasaMesaji::IslemVeyaHesapHatali},
        {"tam sayı olmayan kayıt no", [](KasaFisi& f) { f.kayitNo = QStringLiteral("1 OR 1=1"); },
         KasaMesaji::IslemBulunamadi},
    };
    // The series starts at 5 here so that a number spent by a refused save would show up as 6.
    calistir(db, QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('K', 5)"));
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        KasaFisi f = tahsilat(DovizYtl, kasaYtl(), "100,00", "0,00", "0,00", "0,00");
        o.boz(f);
        EXPECT_EQ(kasaFisiniKaydet(db, f), o.mesaj);
        // A refused entry must also stay without a document number, or the window would show one
        // that belongs to no posting.
        EXPECT_TRUE(f.evrakNo.isEmpty());
        EXPECT_EQ(kayitSayisi(), 0);
        EXPECT_EQ(kSayaci().toInt(), 5);
    }
    // A kind whose document type has no row.
    calistir(db, QStringLiteral("INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, "
                                "Hesap_Tur, Evrak_Kodu) VALUES (150, 'Kasa Özel', 100, 120, 'K', "
                                "77)"));
    // The new kind is found by name, but its document code 77 has no definition, so the refusal
    // comes at a later step than for an unknown kind.
    KasaFisi f = tahsilat(DovizYtl, kasaYtl(), "100,00", "0,00", "0,00", "0,00");
    f.islemAdi = QStringLiteral("Kasa Özel");
    EXPECT_EQ(kasaFisiniKaydet(db, f), KasaMesaji::EvrakTanimiYok);
    EXPECT_EQ(kayitSayisi(), 0);
    // An amount that is no number is a run-time error; nothing is written either.
    f = tahsilat(DovizYtl, kasaYtl(), "on lira", "0,00", "0,00", "0,00");
    // Unlike the refusals above, which return a message, unreadable amount text leaves the
    // function as an exception, so callers have to handle both ways of failing.
    EXPECT_THROW(kasaFisiniKaydet(db, f), VeriHatasi);
    EXPECT_EQ(kayitSayisi(), 0);
    EXPECT_EQ(kSayaci().toInt(), 5);
    // A typed name of a live account is found; a deleted card's is not.
    cari(120, QStringLiteral("0009"), QStringLiteral("Eski"), QStringLiteral("Eski Ltd."), 1);
    // The card "Eski" was added with its last argument 1, which marks it deleted.
    f = tahsilat(DovizYtl, kasaYtl(), "100,00", "0,00", "0,00", "0,00");
    f.alacakli.reset();
    f.alacakliAdi = QStringLiteral("Eski");
    EXPECT_EQ(kasaFisiniKaydet(db, f), KasaMesaji::IslemVeyaHesapHatali);
    // Bora's card is under main account 320, although this kind's own credit account is 120. The
    // account found by name decides what is written, hence the 320 expected in A_Hs.
    f.alacakliAdi = QStringLiteral("Bora");
    ASSERT_EQ(kasaFisiniKaydet(db, f), std::nullopt);
    // The refused saves above spent nothing, so the first one that succeeds takes number 5 and
    // moves the counter to 6.
    EXPECT_EQ(f.evrakNo, "K5");
    EXPECT_EQ(satir(f.kayitNo.toLongLong())["A_Hs"].toInt(), 320);
    EXPECT_EQ(kSayaci().toInt(), 6);
    // A number typed, not loaded, that no posting has: the window holds a new posting, which
    // the database numbers.
    f = tahsilat(DovizYtl, kasaYtl(), "100,00", "0,00", "0,00", "0,00");
    f.kayitNo = QStringLiteral("999");
    ASSERT_EQ(kasaFisiniKaydet(db, f), std::nullopt);
    EXPECT_NE(f.kayitNo, "999");
    // One posting for Bora and one for the typed number 999; nothing else in this test was
    // written.
    EXPECT_EQ(kayitSayisi(), 2);
}

TEST_P(KasaIslemi, BaskaBelgeninKaydiAcilmazYazilmazSilinmez) {
    // An invoice line: header, amount row and stock row.
    const qlonglong fatura =
        kayit(QDate(2026, 12, 1), deniz(), {600, "01", "S1", ""}, IslemKodu::Satis_Kalemi,
              EvrakKodu::Satis_Faturasi, 500, 0, 0, QStringLiteral("F1"));
    // The stock row hangs on the same Kayit_No, which makes the posting a stock line as well as an
    // account line.
    calistir(db,
             QStringLiteral("INSERT INTO Stok_H (Kayit_No, Stok_Kodu, Cikan1) VALUES (?, 'S1', "
                            "1)"),
             {fatura});
    // An invoice's VAT line: no stock row, but a kind of the current-account screens.
    const qlonglong kdv = kayit(QDate(2026, 12, 1), deniz(), {391, "01", "001", ""},
                                IslemKodu::Satis_Kdv, EvrakKodu::Satis_Faturasi, 90);
    // The whole joined row is kept, so the comparison after the loop notices a change in any
    // column satir reads, not just in the amount.
    const QVariantMap onceFatura = satir(fatura);
    for (const qlonglong no : {fatura, kdv}) {
        SCOPED_TRACE(no);
        KasaFisi y;
        EXPECT_EQ(kasaYukle(db, QString::number(no), y), KasaMesaji::IslemBulunamadi);
        // A refused load leaves the entry as it was, here still empty.
        EXPECT_TRUE(y.islemAdi.isEmpty());
        KasaFisi f = tahsilat(DovizYtl, kasaYtl(), "1,00", "0,00", "0,00", "0,00");
        // The number exists but belongs to another document, so the save is refused. That differs
        // from a number no posting has, which is saved as a new posting.
        f.kayitNo = QString::number(no);
        EXPECT_EQ(kasaFisiniKaydet(db, f), KasaMesaji::IslemBulunamadi);
        EXPECT_EQ(kasaSil(db, QString::number(no), QString()), KasaMesaji::IslemBulunamadi);
    }
    EXPECT_EQ(satir(fatura), onceFatura);
    // A posting number must be plain digits: empty text, a sign, a fraction or trailing words are
    // all refused. The last sample is an Arabic-Indic three, a digit in Unicode but not one
    // accepted here.
    for (const char* metin : {"", "abc", "-1", "1.5", "1 OR 1=1", "٣"}) {
        KasaFisi y;
        EXPECT_EQ(kasaYukle(db, QString::fromUtf8(metin), y), KasaMesaji::IslemBulunamadi) << metin;
    }
}

TEST_P(KasaIslemi, IslemTurleriVeHesapListeleri) {
    const QStringList adlar = kasaIslemAdlari(db);
    EXPECT_TRUE(adlar.contains("Nakit Tahsilat"));
    EXPECT_TRUE(adlar.contains("Nakit Ödeme"));
    EXPECT_TRUE(adlar.contains("Peşin Ödeme"));
    // The exact size catches a kind from other screens slipping into the list, beyond the one
    // named below.
    EXPECT_EQ(adlar.size(), 3);
    EXPECT_FALSE(adlar.contains("Satış"));
    // Spaces around the name are ignored, but the name must match in full: "Nakit" alone finds
    // nothing.
    const auto islem = kasaIslemTanimi(db, QStringLiteral(" Nakit Tahsilat "));
    ASSERT_TRUE(islem);
    EXPECT_EQ(islem->kod, 19);
    EXPECT_EQ(islem->borcAna.toInt(), 100);
    EXPECT_EQ(islem->alacakAna.toInt(), 120);
    EXPECT_FALSE(kasaIslemTanimi(db, QStringLiteral("Nakit")));

    // A name-less account is counted, not listed; a title in both tables under the same main
    // account is two accounts, each with its own key.
    calistir(db, QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (100, '01', '004', NULL, 'K')"));
    calistir(db, QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (100, '01', '005', 'Kasa Kapalı', 'C')"));
    // Receives the number of accounts left out for want of a name.
    int bos = 0;
    const QList<KasaHesabi> kasalar = kasaHesaplari(db, 100, &bos);
    EXPECT_EQ(bos, 1);
    // The list is in name order. Account 005, with Hesap_Tur 'C', is missing from it and is not
    // counted either, since `bos` is 1 for the nameless 004 alone.
    EXPECT_EQ(kasalar, (QList<KasaHesabi>{kasaEuro(), kasaUsd(), kasaYtl()}));
    cari(120, QStringLiteral("0003"), QStringLiteral("Deniz"), QStringLiteral("Deniz İkinci"));
    cari(120, QStringLiteral("0004"), QStringLiteral("Silinen"), QStringLiteral("Silinen"), 1);
    const QList<KasaHesabi> musteriler = kasaHesaplari(db, 120, &bos);
    // `bos` held 1 from the previous call, so this shows that the count is set afresh and not
    // added to.
    EXPECT_EQ(bos, 0);
    // Both accounts named Deniz are kept and differ by code, 0001 before 0003, while the deleted
    // 0004 is left out.
    EXPECT_EQ(musteriler, (QList<KasaHesabi>{deniz(),
                                             {120, "01", "0003", "Deniz"},
                                             {120, "01", "000", "Perakende Satışlar"}}));
    // A missing main account is an error, not a request for all accounts.
    EXPECT_THROW(kasaHesaplari(db, QVariant()), VeriHatasi);
    EXPECT_EQ(hesapAdi(db, 120, "01", "0003"), std::optional<QString>("Deniz"));
    EXPECT_EQ(hesapAdi(db, 100, "01", "002"), std::optional<QString>("Kasa USD"));
    // A deleted card gives no name, so the result is nullopt even though its row still exists.
    EXPECT_EQ(hesapAdi(db, 120, "01", "0004"), std::nullopt);
}

// One case of leaving an amount box: the four texts before, the box left, and the four texts
// expected after. The texts stand in the order YTL, USD, EURO, rate.
struct DonusumOrnegi {
    const char* ad;
    char kutu;  // Y, U, E, K: the box left
    const char* doviz;
    KasaTutarlari once;
    KasaTutarlari sonra;
};

TEST_P(KasaIslemi, TutarKutulariBirakilincaCevrilir) {
    // The document currency decides which boxes are filled and which are cleared. In a USD
    // document 300 YTL at 1,5 gives 300 / 1,5 = 200,00 dollars, and the 7 in the EURO box becomes
    // 0,00. In a YTL document 12,345 is rounded to 12,35 and both foreign boxes are cleared.
    const DonusumOrnegi ornekler[] = {
        {"USD: 100 dolar 1,5 kurla",
         'U',
         "USD",
         {"0,00", "100", "0,00", "1,5"},
         {"150,00", "100,00", "0,00", "1,5"}},
        {"USD: YTL'den dolar",
         'Y',
         "USD",
         {"300", "0,00", "7", "1,5"},
         {"300,00", "200,00", "0,00", "1,5"}},
        {"EURO: dolar önce üst kurla YTL'ye, sonra EURO'ya",
         'U',
         "EURO",
         {"0,00", "10", "0,00", "40"},
         {"350,00", "10,00", "8,75", "40"}},
        {"EURO: EURO'dan YTL",
         'E',
         "EURO",
         {"0,00", "5", "2", "40"},
         {"80,00", "0,00", "2,00", "40"}},
        {"YTL: kur yalnız YTL'yi yeniden yazar",
         'K',
         "YTL",
         {"12,345", "3", "4", "2"},
         {"12,35", "0,00", "0,00", "2"}},
        {"USD: kur değişince YTL yeniden",
         'K',
         "USD",
         {"1", "10", "4", "2,5"},
         {"25,00", "10,00", "0,00", "2,5"}},
        {"harf yazılan kutu 0 olur",
         'Y',
         "USD",
         {"abc", "1", "0,00", "2"},
         {"0", "1", "0,00", "2"}},
        {"sıfır kurla bölünemez", 'Y', "USD", {"100", "1", "0,00", "0"}, {"0", "1", "0,00", "0"}},
        {"sayı olmayan kur USD'yi 0 yapar",
         'K',
         "USD",
         {"100", "1", "0,00", "x"},
         {"100", "0", "0,00", "x"}},
        {"boş kutu sıfırdır", 'Y', "YTL", {"  ", "1", "2", "0"}, {"0,00", "0,00", "0,00", "0"}},
        {"tanınmayan para birimi yalnız kutuyu biçimler",
         'Y',
         "TL",
         {"5", "1", "2", "0"},
         {"5,00", "1", "2", "0"}},
    };
    for (const DonusumOrnegi& o : ornekler) {
        SCOPED_TRACE(o.ad);
        // The conversion functions change the texts in place, so they work on a copy of the
        // sample.
        KasaTutarlari t = o.once;
        const QString doviz = QString::fromUtf8(o.doviz);
        switch (o.kutu) {
            case 'Y':
                ytlBirakildi(t, doviz);
                break;
            case 'U':
                // The 35 is the upper rate, used for dollars in a EURO document: 10 x 35 = 350
                // YTL, then 350 / 40 = 8,75 EURO. In the USD case it plays no part, as 100 x 1,5 =
                // 150.
                usdBirakildi(t, doviz, QStringLiteral("35"));
                break;
            case 'E':
                euroBirakildi(t, doviz);
                break;
            default:
                kurBirakildi(t, doviz);
        }
        // Where a calculation fails, the box concerned becomes a bare "0" instead of "0,00" and
        // the others keep their text. An unreadable or zero rate takes this path too: with rate
        // "x", the dollar box turns to "0" while YTL stays "100".
        EXPECT_EQ(t.ytl, o.sonra.ytl);
        EXPECT_EQ(t.usd, o.sonra.usd);
        EXPECT_EQ(t.euro, o.sonra.euro);
        // The rate is only read: "1,5" must not come back as "1,5000", as it does when a posting
        // is loaded.
        EXPECT_EQ(t.kur, o.sonra.kur);
    }
}

// Two users over one cash posting, each on a connection of their own: the one who saves over
// what the other saved (or voided) since their load is refused and writes nothing; the
// window's own second save goes through.
TEST_P(KasaIslemi, AnotherUsersSaveIsNeverSavedOver) {
    KasaFisi f = tahsilat(DovizYtl, kasaYtl(), "100,00", "0,00", "0,00", "0,00");
    ASSERT_EQ(kasaFisiniKaydet(db, f), std::nullopt);
    const QString no = f.kayitNo;
    // Queries the table anew on each call, so it shows what is stored and not what either user's
    // entry holds.
    const auto tutar = [&] {
        return tekDeger(db, QStringLiteral("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?"),
                        {no.toLongLong()})
            .toDouble();
    };
    // Loaded before the other user saves, so the version in `a` is out of date by the time it is
    // saved.
    KasaFisi a;
    ASSERT_EQ(kasaYukle(db, no, a), std::nullopt);
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        KasaFisi b;
        ASSERT_EQ(kasaYukle(ikinci, no, b), std::nullopt);
        b.ytl = QStringLiteral("150,00");
        ASSERT_EQ(kasaFisiniKaydet(ikinci, b), std::nullopt);
    });
    a.aciklama = QStringLiteral("A'nın notu");
    a.ytl = QStringLiteral("90,00");
    EXPECT_EQ(kasaFisiniKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    // The other user's 150 must survive; 90 here would mean that the refused save had written.
    EXPECT_EQ(tutar(), 150.0);

    // Loading again is the way out of a refusal: it replaces the old version in `a`, and with it
    // the unsaved note.
    ASSERT_EQ(kasaYukle(db, no, a), std::nullopt);
    a.ytl = QStringLiteral("90,00");
    ASSERT_EQ(kasaFisiniKaydet(db, a), std::nullopt);
    // No load comes between these two saves, so the first must have left the current version in
    // `a`; otherwise the second would be refused like someone else's.
    a.ytl = QStringLiteral("80,00");
    ASSERT_EQ(kasaFisiniKaydet(db, a), std::nullopt) << "the window's second save";
    EXPECT_EQ(tutar(), 80.0);

    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        KasaFisi b;
        // The load is needed for its version, which kasaSil takes to check that the posting is
        // still the one seen.
        ASSERT_EQ(kasaYukle(ikinci, no, b), std::nullopt);
        ASSERT_EQ(kasaSil(ikinci, no, b.surum), std::nullopt);
    });
    // A void by another user counts as a change just as a save does, and the refused save must not
    // bring the posting back to life.
    EXPECT_EQ(kasaFisiniKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_FALSE(tekDeger(db, QStringLiteral("SELECT 1 FROM Kayit WHERE Kayit_No = ? AND Sil = 0"),
                          {no.toLongLong()})
                     .isValid());
}

// Two collections without a number saved at the same moment: each draws a number of its own
// from series "K" and both are kept.
TEST_P(KasaIslemi, TwoCollectionsAtOnceDrawTwoNumbers) {
    // A series without a row starts at 1.
    const int sayac = kSayaci().isValid() ? kSayaci().toInt() : 1;
    const QString sifir = QStringLiteral("0,00");
    KasaFisi a =
        tahsilat(QStringLiteral("YTL"), kasaYtl(), QStringLiteral("100,00"), sifir, sifir, sifir);
    KasaFisi b =
        tahsilat(QStringLiteral("YTL"), kasaYtl(), QStringLiteral("200,00"), sifir, sifir, sifir);
    // Captures the entry by reference so that the drawn number lands in `a` or `b`. The inner `db`
    // is the connection passed to the call and hides the fixture's own.
    const auto kaydet = [](KasaFisi& f) {
        return [&f](const QSqlDatabase& db) { return kasaFisiniKaydet(db, f); };
    };
    const auto s = test::ayniAnda({QStringLiteral("Kayit")}, kaydet(a), kaydet(b));
    EXPECT_EQ(s[0].ret, std::nullopt);
    EXPECT_EQ(s[1].ret, std::nullopt);
    // Either save may come first, so the numbers are sorted before comparing. With an empty series
    // they must be K1 and K2, in whichever order they were given.
    QStringList numaralar{a.evrakNo, b.evrakNo};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("K%1").arg(sayac),
                                      QStringLiteral("K%1").arg(sayac + 1)}));
    // 100 + 200: a lost or overwritten posting would make the sum smaller or different even if the
    // two numbers were right.
    EXPECT_EQ(deger(QStringLiteral("SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON "
                                   "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.Evrak_No "
                                   "LIKE 'K%'"))
                  .toDouble(),
              300);
}

// TEST_P cases run only for a suite that has been instantiated. A new case on this fixture needs
// no further line here.
ONM_MOTORLAR(KasaIslemi);

}  // namespace
}  // namespace onm
