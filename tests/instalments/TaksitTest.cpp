#include <gtest/gtest.h>

#include <QDate>

#include "cash/KasaOrtami.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "instalments/TaksitIslemleri.h"
#include "instalments/TaksitRaporu.h"
#include "instalments/TaksitTahsilati.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/SablonOlculeri.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
namespace {

QStringList tutarlar(const QVector<PlanTaksidi>& plan) {
    QStringList s;
    for (const PlanTaksidi& p : plan) {
        s << p.tutar;
    }
    return s;
}

QStringList vadeler(const QVector<PlanTaksidi>& plan) {
    QStringList s;
    for (const PlanTaksidi& p : plan) {
        s << p.vade;
    }
    return s;
}

TEST(TaksitPlani, TutarlarSonTaksitKalaniAlir) {
    const struct {
        double g, p, c;
        QStringList beklenen;
    } durumlar[] = {
        {1000, 0, 3, {"333,00", "333,00", "334,00"}},
        {1000, 100, 4, {"225,00", "225,00", "225,00", "225,00"}},
        {100.5, 0, 2, {"50,00", "50,50"}},
        {10, 0, 3, {"3,00", "3,00", "4,00"}},
        {1200, 200, 4, {"250,00", "250,00", "250,00", "250,00"}},
        // More down payment than total: the instalments are negative, the last the largest.
        {100, 250, 4, {"-37,00", "-37,00", "-37,00", "-39,00"}},
        // The fraction of the count is dropped.
        {1000, 0, 2.5, {"500,00", "500,00"}},
        {1000, 1000, 1, {"0,00"}},
    };
    for (const auto& d : durumlar) {
        const QVector<PlanTaksidi> plan =
            TAKSITPLANI(d.g, d.p, d.c, QDate(2025, 3, 15), "YTL", "##,###0.00");
        EXPECT_EQ(tutarlar(plan), d.beklenen) << d.g << " " << d.p << " " << d.c;
        for (int i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].no, i + 1);
            EXPECT_EQ(plan[i].paraBirimi, "YTL");
        }
    }
    EXPECT_TRUE(TAKSITPLANI(1000, 0, 0.5, QDate(2025, 1, 1), "YTL", "##,###0.00").isEmpty());
    EXPECT_TRUE(TAKSITPLANI(1000, 0, -2, QDate(2025, 1, 1), "YTL", "##,###0.00").isEmpty());
    EXPECT_EQ(tutarlar(TAKSITPLANI(1000, 0, 3, QDate(2025, 1, 1), "USD", "##,###0.000")),
              (QStringList{"333,000", "333,000", "334,000"}));
}

TEST(TaksitPlani, VadelerAyinGununuKorurKisaAydaSonGune) {
    const struct {
        QDate bas;
        int sayi;
        QStringList beklenen;
    } durumlar[] = {
        {QDate(2025, 1, 31), 3, {"31.01.2025", "28.02.2025", "31.03.2025"}},
        {QDate(2024, 1, 31), 3, {"31.01.2024", "29.02.2024", "31.03.2024"}},
        {QDate(2024, 2, 29), 2, {"29.02.2024", "29.03.2024"}},
        {QDate(2025, 11, 30), 4, {"30.11.2025", "30.12.2025", "30.01.2026", "28.02.2026"}},
        {QDate(2025, 3, 15), 4, {"15.03.2025", "15.04.2025", "15.05.2025", "15.06.2025"}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(vadeler(TAKSITPLANI(900, 0, d.sayi, d.bas, "YTL", "##,###0.00")), d.beklenen);
    }
}

class Taksit : public test::KasaTesti {
  protected:
    void SetUp() override {
        KasaTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        bildiriciAyarla(&mesajlar);
    }
    void TearDown() override {
        bildiriciAyarla(nullptr);
        KasaTesti::TearDown();
    }

    // The plan the window shows after "Uygula" for the invoice F100 of Deniz.
    TaksitPlaniFisi plan(double genel, double pesinat, int sayi, const QString& para = "YTL") {
        TaksitPlaniFisi f;
        f.ahs = "120";
        f.grp = "01";
        f.hsp = "0001";
        f.hspAd = "Deniz";
        f.trh = "10.03.2026";
        f.ftr = "F100";
        f.ftrNo = "F100";
        f.paraBirimi = para;
        f.usdKur = "30,5";
        f.euroKur = "40";
        f.gnTplm = sayiBicimle(genel, "##,###0.00");
        f.psn = sayiBicimle(pesinat, "##,###0.00");
        f.ack = "Peşin";
        for (const PlanTaksidi& p :
             TAKSITPLANI(genel, pesinat, sayi, QDate(2026, 4, 15), para, "##,###0.00")) {
            f.satirlar.push_back({"", QString::number(p.no), p.vade, "", p.tutar, para});
        }
        return f;
    }

    int canliSatir(const QString& kosul = "1 = 1") const {
        return deger("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0 AND Evrak_No = 'F100' AND " +
                     kosul)
            .toInt();
    }

    // A collection of the instalment as the statement fills the window.
    TaksitTahsilatFisi tahsilat(qlonglong taksitId, const QString& ytl) {
        TaksitTahsilatFisi f;
        f.taksitId = QString::number(taksitId);
        f.kasa.tarih = QDate(2026, 4, 20);
        f.kasa.vade = QDate(2026, 4, 15);
        f.kasa.islemAdi = "Nakit Tahsilat";
        f.kasa.alacakliAdi = "Deniz";
        f.kasa.borcluAdi = "Kasa YTL";
        f.kasa.doviz = "YTL";
        f.kasa.ytl = ytl;
        f.kasa.usd = "0,00";
        f.kasa.euro = "0,00";
        f.kasa.kur = "0,00";
        f.kasa.aciklama = "F100 No'lu Faturanın 1.Taksit Ödemesi";
        return f;
    }

    qlonglong taksitId(int no) const {
        return deger(
                   "SELECT ID FROM Taksit_H WHERE Sil = 0 AND Evrak_No = 'F100' AND "
                   "Taksit_Sayisi = ?",
                   {no})
            .toLongLong();
    }
};

TEST_P(Taksit, PlanKaydedilirYuklenirYenidenKaydedilir) {
    TaksitPlaniFisi f = plan(1200, 200, 4);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    EXPECT_EQ(canliSatir("Taksit_Sayisi > 0"), 4);
    EXPECT_EQ(f.psntEvrNo, "K1");
    ASSERT_FALSE(f.psntKyt.isEmpty());
    const QVariantMap k = satir(f.psntKyt.toLongLong());
    EXPECT_EQ(k["islem_Kod"].toInt(), IslemKodu::Nakit_Tahsilat);
    EXPECT_EQ(k["Evrak_Kodu"].toInt(), EvrakKodu::Tahsilat_Makbuzu);
    EXPECT_EQ(k["Evrak_No"], "K1");
    EXPECT_EQ(k["Tutar_Ytl"].toDouble(), 200);
    EXPECT_EQ(k["B_Hs"].toInt(), 100);
    EXPECT_EQ(k["B_MID"], "001");
    EXPECT_EQ(k["A_Hs"].toInt(), 120);
    EXPECT_EQ(k["A_MID"], "0001");
    EXPECT_EQ(k["Tarih"], "10.03.2026");
    EXPECT_EQ(deger("SELECT Tutar FROM Taksit_H WHERE Taksit_Sayisi = 0 AND Sil = 0 AND "
                    "Kayit_No = ?",
                    {f.psntKyt.toLongLong()})
                  .toDouble(),
              200);

    // Another plan left in the window is forgotten by the load.
    TaksitPlaniFisi y = plan(50, 0, 1);
    y.psntEvrNo = "K99";
    y.psntKyt = "999";
    planYukle(db, y);
    EXPECT_EQ(y.psn, "200,00");
    EXPECT_EQ(y.psntEvrNo, "K1");
    EXPECT_EQ(y.psntKyt, f.psntKyt);
    EXPECT_EQ(y.bas, QDate(2026, 3, 10));
    ASSERT_EQ(y.satirlar.size(), 4);
    EXPECT_EQ(y.satirlar[0].vade, "15.04.2026");
    EXPECT_EQ(y.satirlar[3].tutar, "250,00");
    EXPECT_FALSE(y.satirlar[0].id.isEmpty());

    // Re-saved with another down payment: the same posting and row, the lines anew.
    y.gnTplm = "1.200,00";
    y.psn = "300,00";
    y.satirlar.clear();
    for (const PlanTaksidi& p : TAKSITPLANI(1200, 300, 3, QDate(2026, 5, 1), "YTL", "##,###0.00")) {
        y.satirlar.push_back({"", QString::number(p.no), p.vade, "", p.tutar, "YTL"});
    }
    ASSERT_EQ(planKaydet(db, y), std::nullopt);
    EXPECT_EQ(y.psntKyt, f.psntKyt);
    EXPECT_EQ(y.psntEvrNo, "K1");
    EXPECT_EQ(canliSatir("Taksit_Sayisi > 0"), 3);
    EXPECT_EQ(canliSatir("Taksit_Sayisi = 0"), 1);
    EXPECT_EQ(satir(f.psntKyt.toLongLong())["Tutar_Ytl"].toDouble(), 300);
    EXPECT_EQ(kSayaci().toInt(), 2);

    // No down payment any more: its row and posting go together.
    TaksitPlaniFisi z = plan(1200, 0, 2);
    planYukle(db, z);
    z.psn = "0,00";
    z.satirlar = plan(1200, 0, 2).satirlar;
    ASSERT_EQ(planKaydet(db, z), std::nullopt);
    EXPECT_EQ(canliSatir("Taksit_Sayisi = 0"), 0);
    EXPECT_EQ(satir(f.psntKyt.toLongLong())["Sil"].toInt(), 1);
    EXPECT_EQ(canliSatir(), 2);
}

// Only a down payment is a cash receipt: a plan without one draws no "K" number and shows
// none, on its first save and on a re-save that drops the down payment it had.
TEST_P(Taksit, PesinatsizPlanMakbuzNumarasiAlmaz) {
    const QVariant sayac = kSayaci();
    TaksitPlaniFisi f = plan(1000, 0, 2);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    EXPECT_EQ(kSayaci(), sayac);
    EXPECT_TRUE(f.psntEvrNo.isEmpty());
    EXPECT_TRUE(f.psntKyt.isEmpty());
    EXPECT_EQ(canliSatir("Taksit_Sayisi > 0"), 2);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), 0);
    TaksitPlaniFisi y = plan(1000, 0, 2);
    planYukle(db, y);
    EXPECT_TRUE(y.psntEvrNo.isEmpty());

    // With a down payment the receipt takes "K1"; dropped again, the number goes with it.
    TaksitPlaniFisi p = plan(1000, 100, 3);
    planYukle(db, p);
    p.psn = "100,00";
    p.satirlar = plan(1000, 100, 3).satirlar;
    ASSERT_EQ(planKaydet(db, p), std::nullopt);
    EXPECT_EQ(p.psntEvrNo, "K1");
    TaksitPlaniFisi z = plan(1000, 0, 2);
    planYukle(db, z);
    z.psn = "0,00";
    z.satirlar = plan(1000, 0, 2).satirlar;
    ASSERT_EQ(planKaydet(db, z), std::nullopt);
    EXPECT_TRUE(z.psntEvrNo.isEmpty());
    EXPECT_EQ(kSayaci().toInt(), 2);
}

TEST_P(Taksit, ReddedilenKayitHicbirSeyYazmaz) {
    TaksitPlaniFisi f = plan(1000, 100, 3);
    f.psn = "50,00";  // changed after the lines were made
    EXPECT_EQ(planKaydet(db, f), TaksitMesaji::ToplamEsitDegil);
    f = plan(100, 250, 4);
    EXPECT_EQ(planKaydet(db, f), "Peşinat Genel Toplamdan Büyük Olamaz.");
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H").toInt(), 0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), 0);

    // A new document whose number already has a plan.
    f = plan(1000, 0, 2);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    const QVariant sayac = kSayaci();
    TaksitPlaniFisi ikinci = plan(1000, 0, 2);
    ikinci.ftrNo.clear();
    EXPECT_EQ(planKaydet(db, ikinci), TaksitMesaji::DahaOnceIslenmis);
    EXPECT_EQ(kSayaci(), sayac);
    EXPECT_EQ(canliSatir(), 2);
}

// A plan goes under a number that has a live plan of its party and type only by being that
// plan, loaded under it: a loaded plan moved onto another's number, a number typed over the one
// loaded, or a new plan under a taken number is refused with nothing of either plan changed and
// no receipt number drawn. A free number, or one whose plan is another party's, takes it.
TEST_P(Taksit, BaskaPlaninNumarasinaKaydedilmez) {
    const auto planNo = [&](const QString& no, double genel, double pesinat, int sayi) {
        TaksitPlaniFisi f = plan(genel, pesinat, sayi);
        f.ftr = f.ftrNo = no;
        return f;
    };
    // 1.000,00 in two: 500,00 and 500,00; 600,00 less 100,00 down in three: 166,00 twice and
    // 168,00.
    TaksitPlaniFisi ilk = planNo("5001", 1000, 0, 2);
    ASSERT_EQ(planKaydet(db, ilk), std::nullopt);
    TaksitPlaniFisi ikinci = planNo("5003", 600, 100, 3);
    ASSERT_EQ(planKaydet(db, ikinci), std::nullopt);
    const auto tablo = [&] {
        return ilkSutun(db,
                        "SELECT Evrak_No || '/' || MID1 || '/' || Taksit_Sayisi || '/' || "
                        "CAST(Tutar AS INTEGER) || '/' || Sil FROM Taksit_H ORDER BY ID");
    };
    const QStringList once = tablo();
    ASSERT_EQ(once, (QStringList{"5001/0001/1/500/0", "5001/0001/2/500/0", "5003/0001/1/166/0",
                                 "5003/0001/2/166/0", "5003/0001/3/168/0", "5003/0001/0/100/0"}));
    const QVariant sayac = kSayaci();
    const int kayitlar = deger("SELECT COUNT(*) FROM Kayit").toInt();

    const struct {
        const char* durum;
        const char* ftr;
        const char* ftrNo;
        bool yuklendi;
    } durumlar[] = {
        {"5001 loaded, its number changed to 5003", "5003", "5001", true},
        {"nothing loaded, a new plan under 5003", "5003", "", false},
        {"5001 typed but not loaded, saved under 5003", "5003", "5001", false},
        {"5001 loaded, the key box typed over with a free number", "5001", "5004", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        TaksitPlaniFisi f = planNo("5001", 800, 200, 3);
        if (d.yuklendi) {
            planYukle(db, f);
            ASSERT_EQ(f.satirlar.size(), 2);
            f.psn = "200,00";
            f.satirlar = planNo("5001", 800, 200, 3).satirlar;
        }
        f.ftr = QLatin1String(d.ftr);
        f.ftrNo = QLatin1String(d.ftrNo);
        EXPECT_EQ(planKaydet(db, f), TaksitMesaji::DahaOnceIslenmis);
        EXPECT_EQ(tablo(), once);
        EXPECT_EQ(kSayaci(), sayac);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), kayitlar);
    }

    // Another party's plan under 5005 does not hold the number for Deniz.
    TaksitPlaniFisi bora = planNo("5005", 300, 0, 1);
    bora.ahs = "320";
    bora.hsp = "0002";
    bora.hspAd = "Bora";
    ASSERT_EQ(planKaydet(db, bora), std::nullopt);
    TaksitPlaniFisi yeni = planNo("5005", 300, 0, 1);
    yeni.ftrNo.clear();
    EXPECT_EQ(planKaydet(db, yeni), std::nullopt);

    // 5001 loaded and moved to the free 5004: 5001 has no plan left, 5003 stands as it was.
    TaksitPlaniFisi tasinan = planNo("5001", 1000, 0, 2);
    planYukle(db, tasinan);
    tasinan.ftr = "5004";
    ASSERT_EQ(planKaydet(db, tasinan), std::nullopt);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = '5001' AND Sil = 0").toInt(),
              0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = '5004' AND Sil = 0").toInt(),
              2);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = '5003' AND Sil = 0").toInt(),
              4);
}

TEST_P(Taksit, DovizliPesinatKurlaYazilir) {
    TaksitPlaniFisi f = plan(1000, 100, 3, "USD");
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    const QVariantMap k = satir(f.psntKyt.toLongLong());
    EXPECT_EQ(k["Tutar_Dvz1"].toDouble(), 100);
    EXPECT_EQ(k["Tutar_Ytl"].toDouble(), 3050);
    EXPECT_EQ(k["Doviz_Kuru"].toDouble(), 30.5);
    EXPECT_EQ(k["islem_Dvz"], "USD");
    EXPECT_EQ(k["B_MID"], "002");
    EXPECT_EQ(deger("SELECT Doviz_Kuru FROM Taksit_H WHERE Taksit_Sayisi = 0").toDouble(), 30.5);
    EXPECT_EQ(deger("SELECT Doviz_Kuru FROM Taksit_H WHERE Taksit_Sayisi = 1").toDouble(), 30.5);
}

// Without the USD rate the down payment would post its USD amount beside a YTL amount of 0.
TEST_P(Taksit, KuruOlmayanDovizliPesinatYazilmaz) {
    TaksitPlaniFisi f = plan(1000, 100, 3, "USD");
    f.usdKur = QString();
    EXPECT_EQ(planKaydet(db, f), DovizKuruGiriniz);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H").toInt(), 0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), 0);
}

TEST_P(Taksit, TahsilatBaglanirSilinceTaksitYenidenAcilir) {
    TaksitPlaniFisi f = plan(1000, 0, 3);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    const qlonglong id = taksitId(1);

    TaksitTahsilatFisi t = tahsilat(id, "0,00");
    QString mesaj;
    EXPECT_EQ(taksitTahsilatKaydet(db, t, mesaj), KasaMesaji::TutarGiriniz);
    t = tahsilat(id, "300,00");
    ASSERT_EQ(taksitTahsilatKaydet(db, t, mesaj), std::nullopt);
    EXPECT_EQ(mesaj, " Taksit Ödemesi= 333,00 YTL   TahSilat Yapılan= 300,00  YTL");
    EXPECT_EQ(deger("SELECT Kayit_No FROM Taksit_H WHERE ID = ?", {id}).toString(), t.kasa.kayitNo);
    const QVariantMap k = satir(t.kasa.kayitNo.toLongLong());
    EXPECT_EQ(k["A_MID"], "0001");
    EXPECT_EQ(k["B_MID"], "001");
    // The plan, without a down payment, drew no receipt number: the collection takes the first.
    EXPECT_EQ(k["Evrak_No"], "K1");
    EXPECT_TRUE(planOdenmis(db, "F100"));

    // A paid plan can no longer be saved or deleted.
    TaksitPlaniFisi y = plan(1000, 0, 3);
    planYukle(db, y);
    EXPECT_EQ(planKaydet(db, y), TaksitMesaji::OdemeYapilmis);
    EXPECT_EQ(planSil(db, y, {QString::number(id)}), TaksitMesaji::OdemeYapilmis);
    EXPECT_EQ(canliSatir(), 3);

    // The second press rewrites the same posting.
    t.kasa.ytl = "333,00";
    ASSERT_EQ(taksitTahsilatKaydet(db, t, mesaj), std::nullopt);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Sil = 0").toInt(), 1);

    // Loaded by its number, deleted: the instalment is open again and the plan can change.
    TaksitTahsilatFisi l;
    ASSERT_EQ(taksitTahsilatYukle(db, t.kasa.kayitNo, l), std::nullopt);
    EXPECT_EQ(l.taksitId, QString::number(id));
    EXPECT_EQ(l.kasa.ytl, "333,00");
    EXPECT_EQ(l.kasa.alacakliAdi, "Deniz Ticaret A.Ş.");
    // An entry that held another instalment takes the collection's own, with its version.
    TaksitTahsilatFisi baska;
    baska.taksitId = QString::number(taksitId(2));
    ASSERT_EQ(taksitTahsilatYukle(db, t.kasa.kayitNo, baska), std::nullopt);
    EXPECT_EQ(baska.taksitId, QString::number(id));
    EXPECT_EQ(baska.taksitSurumu, l.taksitSurumu);
    ASSERT_EQ(taksitTahsilatSil(db, t.kasa.kayitNo, l.taksitId, l.kasa.surum), std::nullopt);
    EXPECT_FALSE(planOdenmis(db, "F100"));
    EXPECT_EQ(taksitTahsilatYukle(db, t.kasa.kayitNo, l), KasaMesaji::IslemBulunamadi);
    planYukle(db, y);
    EXPECT_EQ(planKaydet(db, y), std::nullopt);
}

TEST_P(Taksit, TahsilatYalnizCanliTaksideVeKendiKaydinaYazilir) {
    const QVariant sayac = kSayaci();
    TaksitPlaniFisi f = plan(1000, 0, 2);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    // A cash posting of another window is not taken over by a collection.
    const qlonglong baska = kayit(QDate(2026, 4, 1), kasaYtl(), deniz(), IslemKodu::Nakit_Tahsilat,
                                  EvrakKodu::Tahsilat_Makbuzu, 10);
    TaksitTahsilatFisi t = tahsilat(taksitId(1), "500,00");
    t.kasa.kayitNo = QString::number(baska);
    QString mesaj;
    EXPECT_EQ(taksitTahsilatKaydet(db, t, mesaj), KasaMesaji::IslemBulunamadi);
    EXPECT_EQ(satir(baska)["Tutar_Ytl"].toDouble(), 10);
    TaksitTahsilatFisi l;
    EXPECT_EQ(taksitTahsilatYukle(db, QString::number(baska), l), KasaMesaji::IslemBulunamadi);

    // A voided instalment takes no collection, and nothing is posted for it.
    const qlonglong id = taksitId(2);
    calistir(db, "UPDATE Taksit_H SET Sil = 1 WHERE ID = ?", {id});
    t = tahsilat(id, "500,00");
    EXPECT_EQ(taksitTahsilatKaydet(db, t, mesaj), TaksitTahsilatMesaji::TaksitBulunamadi);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), 1);
    // Neither the plan without a down payment nor a refused collection uses a receipt number.
    EXPECT_EQ(kSayaci(), sayac);
}

TEST_P(Taksit, DovizliTahsilatDortHaneliKurlaTamYtl) {
    TaksitPlaniFisi f = plan(300, 0, 3, "USD");
    f.usdKur = "1,4567";
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    TaksitTahsilatFisi t = tahsilat(taksitId(1), "145,67");
    t.kasa.doviz = "USD";
    t.kasa.borcluAdi = "Kasa USD";
    t.kasa.usd = "100,00";
    t.kasa.kur = "1,4567";
    KasaTutarlari k{t.kasa.ytl, t.kasa.usd, t.kasa.euro, t.kasa.kur};
    usdBirakildi(k, "USD", "1,5");
    EXPECT_EQ(k.ytl, "145,67");
    t.kasa.ytl = k.ytl;
    QString mesaj;
    ASSERT_EQ(taksitTahsilatKaydet(db, t, mesaj), std::nullopt);
    EXPECT_EQ(mesaj, " Taksit Ödemesi= 100,00 USD   TahSilat Yapılan= 100,00  USD");
    EXPECT_EQ(satir(t.kasa.kayitNo.toLongLong())["Tutar_Ytl"].toDouble(), 145.67);
}

TEST_P(Taksit, RaporOdenenVeKalan) {
    cari(120, "0003", "Ekin", "Ekin Yapı Ltd.");
    TaksitPlaniFisi f = plan(300, 0, 3);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    // A USD plan of another account, due on the same days.
    TaksitPlaniFisi u = plan(200, 0, 2, "USD");
    u.ftr = u.ftrNo = "F200";
    u.hsp = "0003";
    u.hspAd = "Ekin";
    ASSERT_EQ(planKaydet(db, u), std::nullopt);
    const qlonglong usd1 = deger(
                               "SELECT ID FROM Taksit_H WHERE Evrak_No = 'F200' AND "
                               "Taksit_Sayisi = 1")
                               .toLongLong();
    TaksitTahsilatFisi t = tahsilat(usd1, "0,00");
    t.kasa.alacakliAdi = "Ekin";
    t.kasa.doviz = "USD";
    t.kasa.usd = "120,00";
    t.kasa.ytl = "3.660,00";
    t.kasa.kur = "30,5";
    QString mesaj;
    ASSERT_EQ(taksitTahsilatKaydet(db, t, mesaj), std::nullopt);
    TaksitTahsilatFisi y = tahsilat(taksitId(2), "60,00");
    ASSERT_EQ(taksitTahsilatKaydet(db, y, mesaj), std::nullopt);
    // A voided plan and a due date before the start never appear.
    calistir(db,
             "INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, Para_Birim, "
             "MID1, Grup_Kodu, Ana_Hs, Sil) VALUES ('F300', 1, ?, 5, 'YTL', '0001', '01', 120, 1), "
             "('F301', 1, ?, 5, 'YTL', '0001', '01', 120, 0)",
             {QDate(2026, 5, 1), QDate(2026, 4, 14)});

    QVector<TaksitRaporSatiri> r = taksitRaporu(db, QDate(2026, 4, 15), QString());
    ASSERT_EQ(r.size(), 5);
    QStringList sira;
    for (const TaksitRaporSatiri& s : r) {
        sira << s.evrakNo + "/" + QString::number(s.taksitNo);
    }
    // On one due date the unpaid come first.
    EXPECT_EQ(sira, (QStringList{"F100/1", "F200/1", "F200/2", "F100/2", "F100/3"}));
    EXPECT_EQ(r[1].hesapAdi, "Ekin Yapı Ltd.");
    EXPECT_TRUE(r[1].odendi);
    EXPECT_EQ(r[1].odenen, 120);
    EXPECT_EQ(r[1].kalan, -20);
    EXPECT_EQ(r[3].odenen, 60);
    EXPECT_EQ(r[3].kalan, 40);
    EXPECT_FALSE(r[0].odendi);
    EXPECT_EQ(r[0].odenenMetni, "0,00");
    EXPECT_EQ(r[0].kalan, 100);

    // The account filter by complete title, an apostrophe read as a blank.
    EXPECT_EQ(taksitRaporu(db, QDate(2026, 4, 15), " Ekin Yapı Ltd. ").size(), 2);
    EXPECT_TRUE(taksitRaporu(db, QDate(2026, 4, 15), "Ekin' Yapı").isEmpty());

    // A collection voided: unpaid again though the link stays.
    calistir(db, "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?", {y.kasa.kayitNo.toLongLong()});
    r = taksitRaporu(db, QDate(2026, 4, 15), "Deniz Ticaret A.Ş.");
    ASSERT_EQ(r.size(), 3);
    EXPECT_FALSE(r[1].odendi);
    EXPECT_EQ(r[1].kalan, 100);

    const auto h = raporHucreleri(QDate(2026, 4, 15), r);
    EXPECT_EQ(h.first().first, "B4");
    EXPECT_EQ(h.first().second.toDate(), QDate(2026, 4, 15));
    QMap<QString, QVariant> m;
    for (const auto& [adres, deger] : h) {
        m.insert(adres, deger);
    }
    EXPECT_EQ(m["A7"], "F100");
    EXPECT_EQ(m["C8"], "15.05.2026");
    EXPECT_EQ(m["G8"].toDouble(), 0);
    EXPECT_EQ(m["H9"].toDouble(), 100);
    EXPECT_FALSE(m.contains("A10"));
}

// Two users on one plan: a save or delete goes only over the plan as its window loaded it;
// the window's own saves, down payment and all, follow one another freely.
TEST_P(Taksit, BaskaKullanicininPlaniUzerineYazilmaz) {
    TaksitPlaniFisi ilk = plan(1000, 100, 3);
    ASSERT_EQ(planKaydet(db, ilk), std::nullopt);
    const auto aciklamalar = [this] {
        return ilkSutun(db,
                        "SELECT Aciklama FROM Taksit_H WHERE Sil = 0 AND Evrak_No = 'F100' AND "
                        "Taksit_Sayisi > 0 ORDER BY Taksit_Sayisi");
    };
    TaksitPlaniFisi a = plan(1000, 100, 3);
    planYukle(db, a);

    // B spreads the rest over two instalments.
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        TaksitPlaniFisi b = plan(1000, 100, 2);
        planYukle(ikinci, b);
        b.satirlar = plan(1000, 100, 2).satirlar;
        ASSERT_EQ(planKaydet(ikinci, b), std::nullopt);
    });
    const QVariant sayac = kSayaci();
    const int kayitlar = deger("SELECT COUNT(*) FROM Kayit").toInt();
    a.psn = "200,00";
    a.satirlar = plan(1000, 200, 4).satirlar;
    EXPECT_EQ(planKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(aciklamalar(), (QStringList{"", ""})) << "B's plan stands";
    EXPECT_EQ(deger("SELECT Tutar FROM Taksit_H WHERE Sil = 0 AND Taksit_Sayisi = 0").toDouble(),
              100);
    EXPECT_EQ(kSayaci(), sayac);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), kayitlar);

    // Opened again: saved, then saved again from the same window, the down payment rewritten.
    planYukle(db, a);
    a.psn = "200,00";
    a.satirlar = plan(1000, 200, 4).satirlar;
    ASSERT_EQ(planKaydet(db, a), std::nullopt);
    a.satirlar[1].aciklama = "ikinci";
    ASSERT_EQ(planKaydet(db, a), std::nullopt) << "the window's second save";
    EXPECT_EQ(aciklamalar(), (QStringList{"", "ikinci", "", ""}));
    EXPECT_EQ(satir(a.psntKyt.toLongLong())["Tutar_Ytl"].toDouble(), 200);

    // B collects the first instalment: A's save and delete say the plan changed.
    TaksitTahsilatFisi t = tahsilat(taksitId(1), "200,00");
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        QString mesaj;
        ASSERT_EQ(taksitTahsilatKaydet(ikinci, t, mesaj), std::nullopt);
    });
    a.satirlar[2].aciklama = "A";
    EXPECT_EQ(planKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(planSil(db, a, {a.satirlar[3].id}), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(aciklamalar(), (QStringList{"", "ikinci", "", ""}));

    // B takes the collection back and deletes the plan: A's save brings nothing back.
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        ASSERT_EQ(taksitTahsilatSil(ikinci, t.kasa.kayitNo, t.taksitId, t.kasa.surum),
                  std::nullopt);
        TaksitPlaniFisi b = plan(1000, 200, 4);
        planYukle(ikinci, b);
        QStringList idler;
        for (const PlanSatiri& p : b.satirlar) {
            idler << p.id;
        }
        ASSERT_EQ(planSil(ikinci, b, idler), std::nullopt);
    });
    EXPECT_EQ(planKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(canliSatir("Taksit_Sayisi > 0"), 0);
}

TEST_P(Taksit, MakbuzHucreleri) {
    const struct {
        QString doviz, ytl, usd, a7;
        QString yazi;
    } durumlar[] = {
        {"YTL", "250,00", "0,00", "250,00", "YALNIZ, İKİYÜZELLİ YTL "},
        {"USD", "145,67", "100,00", "100,00 USD", "YALNIZ, YÜZ USD "},
    };
    for (const auto& d : durumlar) {
        const QMap<QString, QVariant> h = taksitMakbuzHucreleri(
            db, {QDate(2026, 4, 20), "Deniz", "F1 taksidi", d.doviz, d.ytl, d.usd, "0,00"});
        EXPECT_EQ(h["A1"], "Deneme A.Ş.");
        EXPECT_EQ(h["A6"], "TAHSİLAT MAKBUZU");
        EXPECT_EQ(h["I2"].toDate(), QDate(2026, 4, 20));
        EXPECT_EQ(h["A7"], d.a7);
        EXPECT_TRUE(h["A10"].toString().startsWith(
            "  Sayın Deniz den F1 taksidi mahsuben Yalnız  " + d.yazi))
            << h["A10"].toString().toStdString();
        EXPECT_TRUE(h["A10"].toString().endsWith("  alınmıştır."));
    }
    const QMap<QString, QVariant> bos =
        taksitMakbuzHucreleri(db, {QDate(2026, 4, 20), "Deniz", "x", "", "1", "0", "0"});
    EXPECT_FALSE(bos.contains("A7"));
    EXPECT_EQ(bos["A10"], "  Sayın Deniz den x mahsuben Yalnız   alınmıştır.");
}

// Two users make a plan for one invoice at the same moment: one plan is stored with its down
// payment's receipt, the other refused as a plan already made, nothing of it written and no
// receipt number used.
TEST_P(Taksit, AyniAndaIkiPlandanBiriKaydedilir) {
    const auto kaydet = [](TaksitPlaniFisi& f) {
        return [&f](const QSqlDatabase& baska) { return planKaydet(baska, f); };
    };
    TaksitPlaniFisi a = plan(1000, 100, 3), b = plan(1000, 100, 3);
    a.ftrNo.clear();
    b.ftrNo.clear();
    EXPECT_EQ(test::birininReddi(test::ayniAnda(
                  {QStringLiteral("Taksit_H"), QStringLiteral("Kayit")}, kaydet(a), kaydet(b))),
              TaksitMesaji::DahaOnceIslenmis);
    EXPECT_EQ(canliSatir("Taksit_Sayisi > 0"), 3);
    EXPECT_EQ(canliSatir("Taksit_Sayisi = 0"), 1);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Sil = 0").toInt(), 1);
    EXPECT_EQ(kSayaci().toInt(), 2);
}

// Two users collect instalment 2 from their statements: the second is refused in words and
// writes nothing; the user's own saves of a collection follow one another freely, and a new
// collection of an instalment already collected is refused whoever collected it.
TEST_P(Taksit, IkiKullaniciAyniTaksidiTahsilEdemez) {
    TaksitPlaniFisi f = plan(1000, 0, 3);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    // Each statement hands the instalment over as it read it.
    const auto eldenGecen = [this](int no, const QString& ytl) {
        TaksitTahsilatFisi t = tahsilat(taksitId(no), ytl);
        t.taksitSurumu = surumOku(db, taksitKaynagi(taksitId(no)));
        return t;
    };
    TaksitTahsilatFisi a = eldenGecen(2, "333,00");
    TaksitTahsilatFisi b = eldenGecen(2, "333,00");
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        QString mesaj;
        ASSERT_EQ(taksitTahsilatKaydet(ikinci, b, mesaj), std::nullopt);
    });
    const QVariant sayac = kSayaci();
    const int kayitlar = deger("SELECT COUNT(*) FROM Kayit").toInt();
    QString mesaj;
    EXPECT_EQ(taksitTahsilatKaydet(db, a, mesaj),
              std::optional<QString>(TaksitTahsilatMesaji::TaksitDegismis));
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), kayitlar);
    EXPECT_EQ(kSayaci(), sayac);
    EXPECT_EQ(deger("SELECT Kayit_No FROM Taksit_H WHERE ID = ?", {taksitId(2)}).toString(),
              b.kasa.kayitNo)
        << "B's collection stays the instalment's";

    // A's own collection of instalment 3: saved, saved again over itself, loaded and saved.
    TaksitTahsilatFisi c = eldenGecen(3, "300,00");
    ASSERT_EQ(taksitTahsilatKaydet(db, c, mesaj), std::nullopt);
    c.kasa.ytl = "334,00";
    ASSERT_EQ(taksitTahsilatKaydet(db, c, mesaj), std::nullopt) << "the window's second save";
    TaksitTahsilatFisi l;
    ASSERT_EQ(taksitTahsilatYukle(db, c.kasa.kayitNo, l), std::nullopt);
    l.kasa.aciklama = "düzeltme";
    ASSERT_EQ(taksitTahsilatKaydet(db, l, mesaj), std::nullopt) << "a save after a load";
    EXPECT_EQ(satir(c.kasa.kayitNo.toLongLong())["Tutar_Ytl"].toDouble(), 334);

    // "Yeni" keeps the instalment: a second collection of it is refused, and so is one of a
    // window handed no version; nothing is posted for either.
    const int once = deger("SELECT COUNT(*) FROM Kayit").toInt();
    l.kasa.kayitNo.clear();
    l.kasa.evrakNo.clear();
    EXPECT_EQ(taksitTahsilatKaydet(db, l, mesaj),
              std::optional<QString>(TaksitTahsilatMesaji::TahsilEdilmis));
    TaksitTahsilatFisi surumsuz = tahsilat(taksitId(3), "334,00");
    EXPECT_EQ(taksitTahsilatKaydet(db, surumsuz, mesaj),
              std::optional<QString>(TaksitTahsilatMesaji::TahsilEdilmis));
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), once);
    EXPECT_EQ(deger("SELECT Kayit_No FROM Taksit_H WHERE ID = ?", {taksitId(3)}).toString(),
              c.kasa.kayitNo);
}

// The down payment is the plan's: the plan rewrites it from its own boxes, so the cash window
// shows it but neither saves over it nor deletes it, and says where it belongs.
TEST_P(Taksit, PesinatKasaPenceresindeDegismez) {
    TaksitPlaniFisi f = plan(1000, 100, 3);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    KasaFisi k;
    ASSERT_EQ(kasaYukle(db, f.psntKyt, k), std::nullopt);
    const KasaFisi yuklenen = k;
    k.ytl = "150,00";
    const QVariantMap once = satir(f.psntKyt.toLongLong());
    EXPECT_EQ(kasaFisiniKaydet(db, k), std::optional<QString>(KasaMesaji::PesinatKaydi));
    EXPECT_EQ(kasaSil(db, f.psntKyt, yuklenen.surum),
              std::optional<QString>(KasaMesaji::PesinatKaydi));
    EXPECT_EQ(satir(f.psntKyt.toLongLong()), once);
    // The plan's own second save rewrites it.
    f.psn = "200,00";
    f.satirlar = plan(1000, 200, 4).satirlar;
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    EXPECT_EQ(satir(f.psntKyt.toLongLong())["Tutar_Ytl"].toDouble(), 200);
}

// A new collection (the instalment's row, then counter "K") and a plan save that adds a down
// payment (the plan's rows, then counter "K") meet on the server while a third connection holds
// the counter: they queue, the collection goes through and the plan, changed by it, is refused
// in words, never with "deadlock detected".
TEST_P(Taksit, TahsilatVePesinatliPlanKilitSirasinda) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file's writers queue for the whole file";
    }
    TaksitPlaniFisi f = plan(1000, 0, 3);
    ASSERT_EQ(planKaydet(db, f), std::nullopt);
    EVRNOAL(db, KasaSerisi, false);  // the counter's row, for the third connection to hold
    TaksitTahsilatFisi t = tahsilat(taksitId(2), "333,00");
    t.taksitSurumu = surumOku(db, taksitKaynagi(taksitId(2)));
    TaksitPlaniFisi p = plan(1000, 100, 3);
    planYukle(db, p);
    p.psn = "100,00";
    p.satirlar = plan(1000, 100, 3).satirlar;
    const auto sonuc = test::sirayla(
        QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = ? FOR UPDATE"),
        {QStringLiteral("K")},
        [&t](const QSqlDatabase& baska) {
            QString mesaj;
            return taksitTahsilatKaydet(baska, t, mesaj);
        },
        [&p](const QSqlDatabase& baska) { return planKaydet(baska, p); });
    EXPECT_EQ(sonuc[0].ret, std::nullopt);
    EXPECT_EQ(sonuc[1].ret, std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(canliSatir("Taksit_Sayisi = 0"), 0) << "no down payment written";
    EXPECT_EQ(deger("SELECT Kayit_No FROM Taksit_H WHERE ID = ?", {taksitId(2)}).toString(),
              t.kasa.kayitNo);
}

ONM_MOTORLAR(Taksit);

// The report's export puts the start date, the invoice numbers, due dates, titles and amounts
// into the cells its template holds wide enough for the widest of them.
TEST(TaksitRaporuSablonu, ExportWritesIntoTheCellsItsTemplateIsMeasuredFor) {
    TaksitRaporSatiri r;
    r.evrakNo = QStringLiteral("FTR20260012345");
    r.taksitNo = 12;
    r.vade = QDate(2026, 12, 31);
    r.hesapAdi = QStringLiteral("Çağdaş Büyük Anadolu Gıda Tekstil İnşaat");
    r.tutar = r.odenen = r.kalan = 99999999.99;
    r.paraBirimi = QStringLiteral("YTL");
    r.kur = 1;
    auto kitap = CalismaKitabi::ac(QStringLiteral(ONM_SABLONLAR "/Taksit_Rpr.xlsx"));
    ASSERT_TRUE(kitap);
    const auto hucreler = raporHucreleri(QDate(2026, 12, 31), {r, r});
    EXPECT_EQ(test::isaretsizYazimlar(*kitap, hucreler).join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
}  // namespace onm
