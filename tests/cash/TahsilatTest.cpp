/*
 * Checks cash collections and payments from the entry form's values down to the stored Kayit row
 * and back. The first three tests build a valid TahsilatFisi with fis(), change what the case
 * needs and pass it to tahsilatKaydet, then judge the returned message (nullopt means saved), the
 * form, which the save itself updates, and the table. The save puts the new posting's number into
 * the form, and later loads, rewrites and deletes depend on it. The last test calls the conversion
 * functions on the form alone, without the database.
 */
#include <gtest/gtest.h>

#include "cash/KasaOrtak.h"
#include "cash/KasaOrtami.h"
#include "cash/TahsilatIslemleri.h"
#include "core/KayitTamponu.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Surum.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

using test::KasaTesti;

class Tahsilat : public KasaTesti {
  protected:
    // The amounts agree with each other: 100 USD x 1,3500 = 135,00 YTL. kayitNo stays unset, so a
    // save creates a new posting. cari and cariAdi are both filled; a test of the lookup by title
    // has to reset cari too.
    TahsilatFisi fis(const QString& islem, const QString& kasa) {
        TahsilatFisi f;
        f.tarih = QDate(2026, 12, 11);
        f.islem = islem;
        f.cari = KasaHesabi{120, "01", "0001", "Deniz Ticaret A.Ş."};
        f.cariAdi = f.cari->ad;
        f.kasa = kasa;
        f.evrakNo = QStringLiteral("M-7");
        f.ytl = QStringLiteral("135,00");
        f.usd = QStringLiteral("100,0000");
        f.euro = QStringLiteral("0");
        f.kur = QStringLiteral("1,3500");
        f.aciklama = QStringLiteral("elden");
        return f;
    }
    // Counts voided rows as well, so the number stays the same after a delete that only sets Sil.
    int kayitSayisi() const { return deger(QStringLiteral("SELECT COUNT(*) FROM Kayit")).toInt(); }
};

TEST_P(Tahsilat, TahsilatVeOdemeKasaninParasiyla) {
    struct Ornek {
        const char* islem;
        const char* kasa;
        const char* kasaKodu;
        bool kasaBorclu;
        int islemKod, evrakKod;
    };
    // The cash's currency picks its account code under 100, and the kind picks the side: a YTL
    // collection has 100/001 on B and 120/0001 on A, while a USD payment has 100/002 on A and the
    // customer on B.
    const Ornek ornekler[] = {
        {"Nakit Tahsilat", "YTL", "001", true, 19, 9},
        {"Nakit Ödeme", "USD", "002", false, 20, 10},
        {"Nakit Tahsilat", "EURO", "003", true, 19, 9},
    };
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.kasa);
        // A leftover KDV in the record buffer; the 0 expected below shows that the save does not
        // carry it into a cash posting.
        kayitTamponu().KDV = 18;
        TahsilatFisi f = fis(QString::fromUtf8(o.islem), QString::fromUtf8(o.kasa));
        ASSERT_EQ(tahsilatKaydet(db, f), std::nullopt);
        const qlonglong no = f.kayitNo.toLongLong();
        const QVariantMap r = satir(no);
        const char* kasaYan = o.kasaBorclu ? "B" : "A";
        const char* cariYan = o.kasaBorclu ? "A" : "B";
        EXPECT_EQ(r[QString("%1_Hs").arg(kasaYan)].toInt(), 100);
        EXPECT_EQ(r[QString("%1_MID").arg(kasaYan)].toString(), o.kasaKodu);
        EXPECT_EQ(r[QString("%1_Hs").arg(cariYan)].toInt(), 120);
        EXPECT_EQ(r[QString("%1_MID").arg(cariYan)].toString(), "0001");
        EXPECT_EQ(r["islem_Kod"].toInt(), o.islemKod);
        EXPECT_EQ(r["Evrak_Kodu"].toInt(), o.evrakKod);
        EXPECT_EQ(r["Evrak_No"].toString(), "M-7");
        EXPECT_EQ(r["islem_Dvz"].toString(), o.kasa);
        EXPECT_TRUE(r["Vade"].isNull());
        // The amounts are the same for all three cashes because they come from the form's boxes;
        // the chosen cash decides the account and islem_Dvz.
        EXPECT_DOUBLE_EQ(r["Tutar_Ytl"].toDouble(), 135);
        EXPECT_DOUBLE_EQ(r["Tutar_Dvz1"].toDouble(), 100);
        EXPECT_DOUBLE_EQ(r["Doviz_Kuru"].toDouble(), 1.35);
        EXPECT_DOUBLE_EQ(r["KDV"].toDouble(), 0);

        // Loaded into an entry that shows another kind: the posting's own kind comes back.
        TahsilatFisi y;
        y.islem = o.kasaBorclu ? NakitOdemeAdi : NakitTahsilatAdi;
        ASSERT_EQ(tahsilatYukle(db, f.kayitNo, y), std::nullopt);
        EXPECT_EQ(y.islem, QString::fromUtf8(o.islem));
        EXPECT_EQ(y.kasa, QString::fromUtf8(o.kasa));
        EXPECT_EQ(y.cari, f.cari);
        EXPECT_EQ(y.ytl, "135,00");
        // Typed as 100,0000 but loaded with two decimals; the rate keeps four.
        EXPECT_EQ(y.usd, "100,00");
        EXPECT_EQ(y.kur, "1,3500");
        EXPECT_EQ(y.aciklama, "elden");
        EXPECT_EQ(y.tarih, QDate(2026, 12, 11));

        // Saved again: rewritten in place.
        const int once = kayitSayisi();
        // Only the YTL box changes, so 270 no longer equals 100 x 1,35; the save takes the boxes
        // as they stand.
        y.ytl = QStringLiteral("270");
        ASSERT_EQ(tahsilatKaydet(db, y), std::nullopt);
        EXPECT_EQ(y.kayitNo, f.kayitNo);
        EXPECT_EQ(kayitSayisi(), once);
        EXPECT_DOUBLE_EQ(satir(no)["Tutar_Ytl"].toDouble(), 270);

        // Uses the version y holds after its second save, so that save has to leave the form's
        // surum current.
        ASSERT_EQ(tahsilatSil(db, y.kayitNo, y.surum), std::nullopt);
        EXPECT_EQ(satir(no)["Sil"].toInt(), 1);
        // The version it was loaded as names rows that are gone: nothing is written back.
        EXPECT_EQ(tahsilatKaydet(db, y), SurumMesaji::Belge);
        EXPECT_EQ(kayitSayisi(), once);
        EXPECT_EQ(tahsilatSil(db, y.kayitNo, QString()), TahsilatMesaji::KayitBulunamadi);
    }
}

// A USD or EURO collection whose rate is empty or 0 would keep its foreign amount beside a YTL
// amount of 0: refused, nothing written.
TEST_P(Tahsilat, KuruOlmayanDovizliKayitYazilmaz) {
    for (const QString& kasa : {DovizUsd, DovizEuro}) {
        for (const char* kur : {"0,0000", ""}) {
            TahsilatFisi f = fis(NakitTahsilatAdi, kasa);
            f.ytl = QStringLiteral("0,00");
            f.usd = kasa == DovizUsd ? QStringLiteral("100,00") : QStringLiteral("0,00");
            f.euro = kasa == DovizEuro ? QStringLiteral("100,00") : QStringLiteral("0,00");
            f.kur = QString::fromLatin1(kur);
            EXPECT_EQ(tahsilatKaydet(db, f), DovizKuruGiriniz) << kasa.toStdString() << kur;
        }
    }
    // The table starts empty here, so 0 covers all four combinations of currency and rate.
    EXPECT_EQ(kayitSayisi(), 0);
}

TEST_P(Tahsilat, ReddedilenKayitYazmaz) {
    struct Ornek {
        const char* ad;
        std::function<void(TahsilatFisi&)> boz;
        QString mesaj;
    };
    // A payment's posting, whose number one case below puts into a collection: it must be refused,
    // not rewritten. It is also the single row that the counts of 1 refer to.
    const qlonglong baska = kayit(QDate(2026, 12, 1), kasaYtl(), deniz(), IslemKodu::Pesin_Odeme,
                                  EvrakKodu::Tediye_Makbuzu, 5);
    // Each case spoils one thing in an otherwise valid form. In the first, cari is still set, yet
    // a blank title is enough for the refusal.
    const std::vector<Ornek> ornekler{
        {"hesap yok", [](TahsilatFisi& f) { f.cariAdi = QStringLiteral("  "); },
         TahsilatMesaji::HesapSeciniz},
        {"bulunmayan unvan",
         [](TahsilatFisi& f) {
             // Without the reset the filled cari would remain beside the new title. The quotes
             // have to be compared as part of the title, not read as SQL.
             f.cari.reset();
             f.cariAdi = QStringLiteral("Kimse' OR '1'='1");
         },
         TahsilatMesaji::HesapBulunamadi},
        {"işlem türü yok", [](TahsilatFisi& f) { f.islem.clear(); },
         TahsilatMesaji::IslemTurunuKontrol},
        {"başka türün kaydı", [baska](TahsilatFisi& f) { f.kayitNo = QString::number(baska); },
         TahsilatMesaji::KayitBulunamadi},
        {"sayı olmayan kayıt no", [](TahsilatFisi& f) { f.kayitNo = QStringLiteral("7;"); },
         TahsilatMesaji::KayitBulunamadi},
    };
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        TahsilatFisi f = fis(NakitTahsilatAdi, DovizYtl);
        o.boz(f);
        EXPECT_EQ(tahsilatKaydet(db, f), o.mesaj);
        EXPECT_EQ(kayitSayisi(), 1);
    }
    // No cash currency chosen: a run-time error, nothing written; empty amounts read as zero.
    TahsilatFisi f = fis(NakitTahsilatAdi, QString());
    f.ytl = f.usd = f.euro = f.kur = QString();
    EXPECT_THROW(tahsilatKaydet(db, f), VeriHatasi);
    // The empty boxes are normalised before the save throws, so the caller's form is changed
    // although no row is written.
    EXPECT_EQ(f.ytl, "0,00");
    EXPECT_EQ(kayitSayisi(), 1);
    // A typed complete title is found among the live cards.
    f = fis(NakitOdemeAdi, DovizYtl);
    // With cari unset the account must come from the title, whose outer spaces are ignored; being
    // a payment, it lands on side B.
    f.cari.reset();
    f.cariAdi = QStringLiteral(" Bora Gıda Ltd. ");
    ASSERT_EQ(tahsilatKaydet(db, f), std::nullopt);
    EXPECT_EQ(satir(f.kayitNo.toLongLong())["B_MID"].toString(), "0002");
}

// kutu names the box being left: Y, U or E for an amount, anything else for the rate. The son
// fields are compared as exact text, so an untouched box keeps its typed form ("7") and a
// rewritten one shows its formatting ("135,00").
struct CevirmeOrnegi {
    const char* ad;
    char kutu;
    const char* kasa;
    const char* ytl;
    const char* usd;
    const char* euro;
    const char* kur;
    bool basarili;
    const char* sonYtl;
    const char* sonUsd;
    const char* sonEuro;
    const char* sonKur;
};

TEST_P(Tahsilat, KutularBirakilincaCevrilir) {
    // Leaving YTL divides: 135 / 1,35 = 100. Leaving USD multiplies by the rate passed in, not the
    // 2 in the box: 100 x 1,35 = 135, and the 9 in EURO is cleared. A EURO amount of 0 still takes
    // the new rate but leaves YTL at 7. On failure the unreadable box becomes 0 and the others
    // stay.
    const CevirmeOrnegi ornekler[] = {
        {"YTL'den dolar", 'Y', "USD", "135", "", "", "1,3500", true, "135,00", "100,0000", "0",
         "1,3500"},
        {"dolardan YTL üst kurla", 'U', "EURO", "0", "100", "9", "2", true, "135,00", "100,00", "0",
         "1,3500"},
        {"euro sıfırsa YTL kalır", 'E', "EURO", "7", "1", "0", "", true, "7", "0", "0,00",
         "36,5000"},
        {"YTL seçiliyken yabancılar 0", 'K', "YTL", "10", "3", "4", "2", true, "10", "0", "0", "2"},
        {"boş kur sessizce 0", 'K', "USD", "10", "3", "4", "", false, "10", "3", "4", "0"},
        {"harf yazılan YTL", 'Y', "USD", "abc", "1", "2", "1", false, "0", "1", "2", "1"},
    };
    for (const CevirmeOrnegi& o : ornekler) {
        SCOPED_TRACE(o.ad);
        TahsilatFisi f;
        f.kasa = QString::fromUtf8(o.kasa);
        f.ytl = QString::fromUtf8(o.ytl);
        f.usd = QString::fromUtf8(o.usd);
        f.euro = QString::fromUtf8(o.euro);
        f.kur = QString::fromUtf8(o.kur);
        bool sonuc = false;
        // Leaving a foreign box supplies a rate from outside; leaving YTL or the rate box works
        // with the form's own kur.
        switch (o.kutu) {
            case 'Y':
                sonuc = tahsilatYtlBirakildi(f);
                break;
            case 'U':
                sonuc = tahsilatUsdBirakildi(f, QStringLiteral("1,35"));
                break;
            case 'E':
                sonuc = tahsilatEuroBirakildi(f, QStringLiteral("36,5"));
                break;
            default:
                sonuc = tahsilatKurBirakildi(f);
        }
        EXPECT_EQ(sonuc, o.basarili);
        EXPECT_EQ(f.ytl, o.sonYtl);
        EXPECT_EQ(f.usd, o.sonUsd);
        EXPECT_EQ(f.euro, o.sonEuro);
        EXPECT_EQ(f.kur, o.sonKur);
    }
    // Choosing a foreign cash takes the top bar's rate and converts the YTL amount.
    TahsilatFisi f;
    f.kasa = DovizEuro;
    f.ytl = QStringLiteral("73");
    f.usd = QStringLiteral("5");
    f.kur = QStringLiteral("1");
    // The new rate has to be set before converting: 73 / 36,5 = 2, whereas the old rate of 1 would
    // give 73.
    tahsilatKasaSecildi(f, QStringLiteral("36,5000"));
    EXPECT_EQ(f.kur, "36,5000");
    EXPECT_EQ(f.euro, "2,00");
    EXPECT_EQ(f.usd, "0");
}

// TEST_P only defines tests; GoogleTest runs none of them until the suite is instantiated with
// parameters.
ONM_MOTORLAR(Tahsilat);

}  // namespace
}  // namespace onm
