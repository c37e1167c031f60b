#include <gtest/gtest.h>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

// Cash postings written as the cash window writes them, read back as one record each.
class SurumTesti : public test::SirketTesti {
  protected:
    void hazirla() override { oturum().AktifKullanici = QStringLiteral("001"); }

    static void doldur(KayitTamponu& t, double tutar) {
        t.sifirla();
        t.Tarih = QStringLiteral("14.12.2026");
        t.taraflariYaz({100, QStringLiteral("01"), QStringLiteral("001")},
                       {120, QStringLiteral("01"), QStringLiteral("0001")});
        t.islem_Kod = 19;
        t.Evrak_Kodu = 9;
        t.Evrak_No = QStringLiteral("M1");
        t.islem_Dvz = QStringLiteral("YTL");
        t.Tutar_Ytl = tutar;
        t.Tutar_Dvz1 = 0;
    }
    qlonglong yeniKayit(double tutar) {
        KayitTamponu t;
        doldur(t, tutar);
        Kaydedici(db, t).CARIHEKLE();
        return t.SonKayitNo.toLongLong();
    }
    // Another user rewrites the posting, or voids it.
    static void baskasiYazar(qlonglong no, double tutar) {
        test::baskaKullanici([&](const QSqlDatabase& ikinci) {
            KayitTamponu t;
            doldur(t, tutar);
            t.HedefKayitNo = QString::number(no);
            Kaydedici(ikinci, t).CARIHGUNCELLE();
        });
    }
    static void baskasiSiler(qlonglong no) {
        test::baskaKullanici([&](const QSqlDatabase& ikinci) {
            KayitTamponu t;
            Kaydedici(ikinci, t).EVRAKSIL(QStringLiteral("M1"), 9);
        });
    }
    KayitDurumu durum(qlonglong no, const QString& yuklenen) {
        Islem is(db);
        return kayitDurumu(db, kayitKaynagi(no), yuklenen);
    }
};

// What a write over a stored record finds, by what its window loaded: nothing loaded (no
// version, or the version of another record) is a new record, refused only where a live one
// stands; a loaded version is compared, and only a change or a void since differs.
TEST_P(SurumTesti, TheLoadedVersionDecidesWhatAWriteFinds) {
    const qlonglong a = yeniKayit(100);
    const qlonglong b = yeniKayit(200);
    const qlonglong yok = b + 1000;
    const QString aninki = surumOku(db, kayitKaynagi(a));
    const QString bos = surumOku(db, kayitKaynagi(yok));

    const struct {
        const char* ad;
        qlonglong no;
        QString yuklenen;
        KayitDurumu beklenen;
    } durumlar[] = {
        {"nothing loaded, nothing stored", yok, {}, KayitDurumu::Yeni},
        {"nothing loaded, a live posting", a, {}, KayitDurumu::Alinmis},
        {"loaded as it is", a, aninki, KayitDurumu::Ayni},
        {"loaded while nothing was stored, still nothing", yok, bos, KayitDurumu::Ayni},
        {"another posting's version, a live posting", b, aninki, KayitDurumu::Alinmis},
        {"another posting's version, nothing stored", yok, aninki, KayitDurumu::Yeni},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(durum(d.no, d.yuklenen), d.beklenen);
    }
    EXPECT_TRUE(kaydinSurumu(kayitKaynagi(a), aninki));
    EXPECT_FALSE(kaydinSurumu(kayitKaynagi(b), aninki));
    EXPECT_FALSE(kaydinSurumu(kayitKaynagi(a), QString()));

    baskasiYazar(a, 150);
    EXPECT_EQ(durum(a, aninki), KayitDurumu::Degismis);
    const QString yeni = surumOku(db, kayitKaynagi(a));
    EXPECT_EQ(durum(a, yeni), KayitDurumu::Ayni);
    baskasiSiler(a);
    EXPECT_EQ(durum(a, yeni), KayitDurumu::Degismis) << "voided since it was loaded";
    EXPECT_EQ(durum(a, QString()), KayitDurumu::Yeni);

    EXPECT_EQ(kayitReddi(KayitDurumu::Alinmis, QStringLiteral("alındı"), SurumMesaji::Belge),
              std::optional<QString>(QStringLiteral("alındı")));
    EXPECT_EQ(kayitReddi(KayitDurumu::Degismis, QStringLiteral("alındı"), SurumMesaji::Belge),
              std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(kayitReddi(KayitDurumu::Yeni, QStringLiteral("alındı"), SurumMesaji::Belge),
              std::nullopt);
    EXPECT_EQ(kayitReddi(KayitDurumu::Ayni, QStringLiteral("alındı"), SurumMesaji::Belge),
              std::nullopt);
}

// A loader's reads inside one TutarliOkuma agree with each other: a save another user commits
// between them shows only after it ends.
TEST_P(SurumTesti, AConsistentReadSeesNoSaveLandingBetweenItsStatements) {
    const qlonglong a = yeniKayit(100);
    const auto tutar = [&] {
        return tekDeger(db, QStringLiteral("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?"), {a})
            .toDouble();
    };
    QString surum;
    {
        const TutarliOkuma tutarli(db);
        surum = surumOku(db, kayitKaynagi(a));
        baskasiYazar(a, 150);
        EXPECT_EQ(tutar(), 100.0);
        EXPECT_EQ(surumOku(db, kayitKaynagi(a)), surum);
    }
    EXPECT_EQ(tutar(), 150.0);
    EXPECT_EQ(durum(a, surum), KayitDurumu::Degismis);
}

ONM_MOTORLAR(SurumTesti);

}  // namespace
}  // namespace onm
