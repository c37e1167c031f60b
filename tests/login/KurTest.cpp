#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "login/GirisOrtami.h"
#include "login/Kurlar.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/net/HttpAktarici.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

const QByteArray TatilSayfasi =
    "<html><body>Bugun resmi tatil oldugundan gosterge niteligindeki kurlar "
    "yayimlanmamistir.</body></html>";
const QByteArray BozukSayfa =
    "<html>ABD DOLARI ---------------- kur bilgisi yok -------- EURO ------------------ "
    "kur bilgisi yok ---------------------------</html>";

TEST(KurSayfasi, AlanlarCapadanSonraOkunur) {
    const QString sayfa =
        QString::fromLatin1(test::kurSayfasi("32.1500", "32.2100", "1.2345", "35.0700"));
    const auto usd = kurAlanlariniOku(sayfa, "ABD DOLARI");
    ASSERT_TRUE(usd);
    EXPECT_DOUBLE_EQ(usd->alis, 32.15);
    EXPECT_DOUBLE_EQ(usd->satis, 32.21);
    const auto euro = kurAlanlariniOku(sayfa, "EURO");
    ASSERT_TRUE(euro);
    // The point groups digits wherever it stands; the division gives the four decimals.
    EXPECT_DOUBLE_EQ(euro->alis, 1.2345);
    EXPECT_DOUBLE_EQ(euro->satis, 35.07);

    EXPECT_FALSE(kurAlanlariniOku(QString::fromLatin1(TatilSayfasi), "ABD DOLARI"));
    EXPECT_FALSE(kurAlanlariniOku(QString::fromLatin1(BozukSayfa), "ABD DOLARI"));
    EXPECT_FALSE(kurAlanlariniOku(sayfa, "abd dolari"));
}

class Kur : public test::GirisTesti {
  protected:
    void SetUp() override {
        GirisTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        yeniSistem();
        yeniSirket();
        // As after a login: the main window and its top bar take input.
        ANAFORM::ornek().setEnabled(true);
        kurlariBagla(ANAFORM::ornek());
    }

    USTFRAME& ust() { return *ANAFORM::ornek().UstFrame; }
    QStringList kutular() { return {ust().TxtDvz1Kur->text(), ust().TxtDvz2Kur->text()}; }
    void kutulariSifirla() {
        ust().TxtDvz1Kur->setText("0,0000");
        ust().TxtDvz2Kur->setText("0,0000");
    }
    QSqlDatabase sirket() { return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket); }
    void kurEkle(int gunOnce, const QString& kod, double satis) {
        calistir(sirket(), "INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Satis) VALUES (?, ?, ?)",
                 {QDate::currentDate().addDays(-gunOnce), kod, satis});
    }
    // Today's rows: "code buying selling", "-" for an empty rate.
    QStringList bugun() {
        Sorgu s(sirket(),
                "SELECT Doviz_Kodu, D_Alis, D_Satis FROM Kurlar WHERE Tarih = ? "
                "ORDER BY Doviz_Kodu DESC",
                {QDate::currentDate()});
        s.calistir();
        QStringList satirlar;
        auto sayi = [](const QVariant& v) { return v.isNull() ? QString("-") : v.toString(); };
        while (s.sonraki()) {
            satirlar << s.deger(0).toString() + " " + sayi(s.deger(1)) + " " + sayi(s.deger(2));
        }
        return satirlar;
    }
};

TEST_P(Kur, GununKurlariIndirilipSaklanir) {
    http.koy("/kurlar/today.html", test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700"));
    KURGUNCELLE();
    EXPECT_EQ(bugun(), (QStringList{"USD 32.15 32.21", "EURO 35.01 35.07"}));
    EXPECT_EQ(kutular(), (QStringList{"32,2100", "35,0700"}));
    EXPECT_EQ(http.istenenler, QStringList{"/kurlar/today.html"});
    EXPECT_TRUE(ANAFORM::ornek().Timer1->isActive());

    // "Yenile" the same day rewrites the same two rows.
    http.koy("/kurlar/today.html", test::kurSayfasi("32.3000", "32.4000", "35.5000", "35.6000"));
    ust().StyleButon8->click();
    EXPECT_EQ(bugun(), (QStringList{"USD 32.3 32.4", "EURO 35.5 35.6"}));
    EXPECT_EQ(kutular(), (QStringList{"32,4000", "35,6000"}));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

struct KayitliKur {
    int gunOnce;
    const char* kod;
    double satis;
};

struct KayitliKurlar {
    const char* ad;
    std::vector<KayitliKur> satirlar;
    QStringList kutular;
};

// Whatever goes wrong with the page, the boxes take today's stored rates, else the newest
// earlier positive ones, else keep what they held; nothing is written and nothing is said.
TEST_P(Kur, SayfaOkunamazsaSaklananKurlarGelir) {
    const std::pair<const char*, test::HttpSunucusu::Cevap> sayfalar[] = {
        {"tatil", {200, TatilSayfasi, {}}},
        {"bozuk", {200, BozukSayfa, {}}},
        {"yok", {404, "yok", {}}},
        {"yarim",
         {200,
          test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700"),
          {},
          test::HttpSunucusu::Davranis::Yarim}},
    };
    const KayitliKurlar durumlar[] = {
        {"bugun", {{0, "USD", 30.1}, {0, "EURO", 33.2}, {1, "USD", 29.0}}, {"30,1000", "33,2000"}},
        // Yesterday's zero is passed over for the day before.
        {"onceki",
         {{1, "USD", 0}, {2, "USD", 29.5}, {3, "USD", 28.0}, {1, "EURO", 31.25}},
         {"29,5000", "31,2500"}},
        {"bos", {}, {"0,0000", "0,0000"}},
    };
    for (const auto& [sayfaAdi, sayfa] : sayfalar) {
        http.koy("/kurlar/today.html", sayfa);
        for (const KayitliKurlar& d : durumlar) {
            SCOPED_TRACE(std::string(sayfaAdi) + "/" + d.ad);
            calistir(sirket(), "DELETE FROM Kurlar");
            for (const KayitliKur& k : d.satirlar) {
                kurEkle(k.gunOnce, k.kod, k.satis);
            }
            const QStringList once = bugun();
            kutulariSifirla();
            KURGUNCELLE();
            EXPECT_EQ(kutular(), d.kutular);
            EXPECT_EQ(bugun(), once);
        }
    }
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// A page far larger than any rate page is refused before it is read; the stored rates come.
TEST_P(Kur, CokBuyukSayfaOkunmaz) {
    QByteArray sayfa = test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700");
    sayfa += QByteArray(KurSayfasiSiniri, ' ');
    http.koy("/kurlar/today.html", sayfa);
    kurEkle(1, "USD", 30.5);
    kurEkle(1, "EURO", 33.5);
    KURGUNCELLE();
    EXPECT_TRUE(bugun().isEmpty());
    EXPECT_EQ(kutular(), (QStringList{"30,5000", "33,5000"}));
}

// A page with the dollar and no euro: the dollar's row stays saved.
TEST_P(Kur, YarimKalanSayfadaOkunanSaklanir) {
    QByteArray sayfa = test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700");
    sayfa.replace("EURO", "AVRO");
    http.koy("/kurlar/today.html", sayfa);
    kurEkle(1, "EURO", 34.0);
    KURGUNCELLE();
    EXPECT_EQ(bugun(), QStringList{"USD 32.15 32.21"});
    EXPECT_EQ(kutular(), (QStringList{"32,2100", "34,0000"}));
}

// A server that never answers: the timer cancels the download and the stored rates come.
TEST_P(Kur, CevapsizSunucuZamanlayicidaKesilir) {
    http.koy("/kurlar/today.html", {200, "", {}, test::HttpSunucusu::Davranis::Sessiz});
    kurEkle(0, "USD", 30.1);
    kurEkle(0, "EURO", 33.2);
    ANAFORM& ana = ANAFORM::ornek();
    ana.Timer1->setInterval(10);
    KURGUNCELLE();
    EXPECT_EQ(kutular(), (QStringList{"30,1000", "33,2000"}));
    EXPECT_FALSE(ana.Timer1->isActive());
    EXPECT_FALSE(ana.Inet1->suruyor());
    EXPECT_EQ(bugun().size(), 2);
}

TEST_P(Kur, KapanirkenIndirilmez) {
    http.koy("/kurlar/today.html", test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700"));
    oturum().Kapaniyor = "1";
    KURGUNCELLE();
    EXPECT_TRUE(http.istenenler.isEmpty());
    EXPECT_FALSE(ANAFORM::ornek().Timer1->isActive());
    EXPECT_EQ(kutular(), (QStringList{"0,0000", "0,0000"}));
    EXPECT_TRUE(bugun().isEmpty());
}

// "Kaydet" stores the typed rates as today's selling rates; a later download the same day
// rewrites those rows.
TEST_P(Kur, YazilanKurlarKaydedilir) {
    ust().TxtDvz1Kur->setText("33,5");
    ust().TxtDvz2Kur->setText("1.036,25");
    ust().StyleButon9->click();
    EXPECT_EQ(bugun(), (QStringList{"USD - 33.5", "EURO - 1036.25"}));
    EXPECT_EQ(kutular(), (QStringList{"33,5", "1.036,25"}));

    http.koy("/kurlar/today.html", test::kurSayfasi("32.1500", "32.2100", "35.0100", "35.0700"));
    KURGUNCELLE();
    EXPECT_EQ(bugun(), (QStringList{"USD 32.15 32.21", "EURO 35.01 35.07"}));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

TEST_P(Kur, SayiOlmayanKurKaydedilmez) {
    ust().TxtDvz1Kur->setText("34,1");
    ust().TxtDvz2Kur->setText("otuz");
    KURKAYDET();
    EXPECT_EQ(bugun(), QStringList{"USD - 34.1"});
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].startsWith(HataBasligi)) << mesajlar.mesajlar[0].toStdString();
}

// What another user's top bar does on his own computer: shows today's stored rates, takes the
// typed ones and saves them, on a connection of his own.
void baskasiKaydeder(const QString& usd, const QString& euro) {
    test::baskaKullanici([&](const QSqlDatabase& db) {
        std::array<YuklenenKur, 2> yuklenen;
        std::array<QString, 2> kutular;
        const QString kodlar[] = {QStringLiteral("USD"), QStringLiteral("EURO")};
        for (std::size_t i = 0; i < 2; ++i) {
            const BugunkuKur kur = bugunkuKuruOku(db, kodlar[i]);
            yuklenen[i] = {kur.metin.value_or(QStringLiteral("0,0000")), kur.surum};
            kutular[i] = yuklenen[i].metin;
        }
        if (!usd.isEmpty()) {
            kutular[0] = usd;
        }
        if (!euro.isEmpty()) {
            kutular[1] = euro;
        }
        EXPECT_EQ(kurlariKaydet(db, kutular, yuklenen), std::nullopt) << "the other user's save";
    });
}

// Two bars showed the day's rates. The other user saves a new dollar rate; this bar, which
// still shows the old one, saves a new euro rate: only the euro is written and the other
// user's dollar stays. This bar's change of the dollar it saw before the other's save is
// refused in words and writes nothing; once the bar shows the stored rates again, it saves.
TEST_P(Kur, KaydetYalnizDegisenKuruYazar) {
    http.koy("/kurlar/today.html", test::kurSayfasi("30.0000", "30.1000", "32.9000", "33.0000"));
    KURGUNCELLE();
    ASSERT_EQ(kutular(), (QStringList{"30,1000", "33,0000"}));

    baskasiKaydeder(QStringLiteral("30,25"), {});
    ASSERT_EQ(bugun(), (QStringList{"USD 30 30.25", "EURO 32.9 33"}));

    ust().TxtDvz2Kur->clear();
    QTest::keyClicks(ust().TxtDvz2Kur, "33,10");
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(bugun(), (QStringList{"USD 30 30.25", "EURO 32.9 33.1"}))
        << "the dollar the bar left alone is not written back";

    ust().TxtDvz1Kur->clear();
    QTest::keyClicks(ust().TxtDvz1Kur, "30,20");
    ust().TxtDvz2Kur->clear();
    QTest::keyClicks(ust().TxtDvz2Kur, "33,15");
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
    EXPECT_EQ(bugun(), (QStringList{"USD 30 30.25", "EURO 32.9 33.1"})) << "nothing written";
    EXPECT_EQ(kutular(), (QStringList{"30,20", "33,15"})) << "what was typed stays";

    // "Yenile" without the rate page shows the stored rates; the dollar typed over what the
    // bar now shows is saved.
    http.koy("/kurlar/today.html", {404, "yok", {}});
    QTest::mouseClick(ust().StyleButon8, Qt::LeftButton);
    ASSERT_EQ(kutular(), (QStringList{"30,2500", "33,1000"}));
    ust().TxtDvz1Kur->clear();
    QTest::keyClicks(ust().TxtDvz1Kur, "30,20");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(bugun(), (QStringList{"USD 30 30.2", "EURO 32.9 33.1"}));

    // The bar's own later saves are never refused.
    ust().TxtDvz1Kur->clear();
    QTest::keyClicks(ust().TxtDvz1Kur, "30,30");
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(bugun(), (QStringList{"USD 30 30.3", "EURO 32.9 33.1"}));
}

// A new company without any rate, the page out of reach: a dollar typed and not yet saved stays
// in its box through "Yenile", and "Kaydet" then stores it; a box left as it was writes nothing.
TEST_P(Kur, KaydedilmemisKurYenilemedenSonraKaydedilir) {
    http.koy("/kurlar/today.html", {404, "yok", {}});
    KURGUNCELLE();
    ASSERT_EQ(kutular(), (QStringList{"0,0000", "0,0000"}));
    ust().TxtDvz1Kur->clear();
    QTest::keyClicks(ust().TxtDvz1Kur, "30,25");
    QTest::mouseClick(ust().StyleButon8, Qt::LeftButton);
    ASSERT_EQ(kutular(), (QStringList{"30,25", "0,0000"}));
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(bugun(), QStringList{"USD - 30.25"});
}

// A day without rows: both bars show yesterday's rates. The other user saves a dollar rate;
// this bar's euro is saved beside it, and its dollar, left alone, writes nothing over the
// other's. A dollar typed over the day's row this bar never showed is refused.
TEST_P(Kur, YeniGundeBaskasininKuruKorunur) {
    http.koy("/kurlar/today.html", {404, "yok", {}});
    kurEkle(1, "USD", 29.5);
    kurEkle(1, "EURO", 32.5);
    KURGUNCELLE();
    ASSERT_EQ(kutular(), (QStringList{"29,5000", "32,5000"}));

    baskasiKaydeder(QStringLiteral("30,25"), {});
    ASSERT_EQ(bugun(), QStringList{"USD - 30.25"});

    ust().TxtDvz2Kur->clear();
    QTest::keyClicks(ust().TxtDvz2Kur, "33,10");
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
    EXPECT_EQ(bugun(), (QStringList{"USD - 30.25", "EURO - 33.1"}));

    ust().TxtDvz1Kur->clear();
    QTest::keyClicks(ust().TxtDvz1Kur, "30,10");
    QTest::mouseClick(ust().StyleButon9, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
    EXPECT_EQ(bugun(), (QStringList{"USD - 30.25", "EURO - 33.1"}));
}

ONM_MOTORLAR(Kur);

}  // namespace
}  // namespace onm
