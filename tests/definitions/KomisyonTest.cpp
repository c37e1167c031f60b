/*
 * Checks how a salesman's commission is computed and how the rates behind it are stored. The first
 * test feeds KOMISYONHESAPLA plain lists, with no database. The others save rates through
 * plasiyerKaydet and read them back through plasiyerListesi, plasiyerOranlari or direct SQL, so
 * both the answer and the stored rows are checked. Their fixture adds one salesman and two account
 * groups before each test, and the expected names, codes and counts rest on those rows.
 */
#include <gtest/gtest.h>

#include "definitions/Komisyon.h"
#include "definitions/Plasiyerler.h"
#include "definitions/TanimOrtami.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

TEST(Komisyon, SatirlarinToplami) {
    // Group 02 has an entry without a rate and group 09 has no entry at all; the cases below
    // expect 0 for both.
    const QList<KomisyonOrani> oranlar{{QStringLiteral("01"), 5.0},
                                       {QStringLiteral("02"), std::nullopt},
                                       {QStringLiteral("03"), 2.27}};
    struct Durum {
        QList<KomisyonKalemi> kalemler;
        double beklenen;
    };
    const Durum durumlar[] = {
        {{}, 0.0},
        {{{QStringLiteral("01"), 200.0}}, 10.0},   // the group's one rate
        {{{QStringLiteral("02"), 200.0}}, 0.0},    // an empty rate earns nothing
        {{{QStringLiteral("09"), 200.0}}, 0.0},    // no rate for the group
        {{{QStringLiteral("03"), 1000.0}}, 22.7},  // every decimal of the rate counts
        {{{QStringLiteral("01"), 100.0},
          {QStringLiteral("03"), 100.0},
          {QStringLiteral("09"), 5.0}},
         7.27},
        {{{QStringLiteral("01"), -40.0}}, -2.0},
    };
    for (const Durum& d : durumlar) {
        // The mixed case adds up item by item: 100 at 5 % gives 5, 100 at 2.27 % gives 2.27 and
        // group 09 gives 0, so 7.27. A negative amount keeps its sign. The tolerance is needed
        // because 2.27 has no exact binary form.
        EXPECT_NEAR(KOMISYONHESAPLA(d.kalemler, oranlar), d.beklenen, 1e-9);
    }
}

class PlasiyerMotoruTesti : public test::TanimTesti {
  protected:
    void SetUp() override {
        TanimTesti::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be checked here before
        // the database is touched.
        if (IsSkipped()) {
            return;
        }
        // The three codes must match the key in mehmet below, or the lists read for him stay
        // empty.
        calistir(db(),
                 QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (792, '01', '00001', 'Mehmet Satar', 'KC')"));
        calistir(db(), QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs) VALUES "
                                      "('02', 'Hammadde', 150)"));
        calistir(db(), QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs) VALUES "
                                      "('03', 'Bayiler', 120)"));
    }
    // An empty id saves a new rate, a filled one rewrites that row. The result is returned
    // unchecked because some tests expect a refusal.
    TanimSonucu kaydet(const QString& grup, const QString& oran, const QString& id = {}) {
        PlasiyerTanimi t;
        t.id = id;
        t.hesapAdi = QStringLiteral("Mehmet Satar");
        t.stokGrubuAdi = grup;
        t.oran = oran;
        // An edited rate as the window loads it: with the version its list read.
        t.surum = tanimSurumleri(db(), QStringLiteral("Plasiyer"), QStringLiteral("ID")).value(id);
        return plasiyerKaydet(db(), sistem(), t);
    }
    const PlasiyerHesabi mehmet{792, QStringLiteral("01"), QStringLiteral("00001")};
};

TEST_P(PlasiyerMotoruTesti, OranTamHassasiyetleSaklanir) {
    const TanimSonucu s = kaydet(QStringLiteral("Genel"), QStringLiteral("2,27"));
    ASSERT_TRUE(s.tamam()) << s.mesaj.toStdString();
    ASSERT_TRUE(kaydet(QStringLiteral("Hammadde"), QStringLiteral("5")).tamam());
    const QList<QStringList> liste = plasiyerListesi(db(), mehmet);
    ASSERT_EQ(liste.size(), 2);
    // Column 0 is the row id, skipped here; then come the group name, the rate rounded to one
    // decimal and the full rate.
    EXPECT_EQ(liste[0].mid(1, 3), QStringList({"Genel", "2,3", "2,27"}));
    EXPECT_EQ(liste[1].mid(1, 3), QStringList({"Hammadde", "5,0", "5"}));
    EXPECT_DOUBLE_EQ(
        deger(QStringLiteral("SELECT Oran FROM Plasiyer WHERE ID = ?"), {s.id}).toDouble(), 2.27);

    // Rewriting the row with the full rate the edit box received keeps it.
    ASSERT_TRUE(kaydet(QStringLiteral("Genel"), liste[0][3], liste[0][0]).tamam());
    // Still two rows, because the id passed made the save an update. With the rounded column 2 in
    // place of column 3, 2.3 would now be stored.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer")).toInt(), 2);
    EXPECT_DOUBLE_EQ(
        deger(QStringLiteral("SELECT Oran FROM Plasiyer WHERE ID = ?"), {s.id}).toDouble(), 2.27);

    // Genel is group 01 and Hammadde 02: 100 at 2.27 % is 2.27, 10 at 5 % is 0.5, together 2.77.
    const QList<KomisyonOrani> oranlar = plasiyerOranlari(db(), mehmet);
    EXPECT_NEAR(
        KOMISYONHESAPLA({{QStringLiteral("01"), 100.0}, {QStringLiteral("02"), 10.0}}, oranlar),
        2.77, 1e-9);
    ASSERT_TRUE(plasiyerSil(db(), liste[1][0],
                            tanimSurumleri(db(), QStringLiteral("Plasiyer"), QStringLiteral("ID"))
                                .value(liste[1][0]))
                    .tamam());
    EXPECT_EQ(plasiyerOranlari(db(), mehmet).size(), 1);
    EXPECT_EQ(plasiyerListesi(db(), mehmet).size(), 1);
}

// One rate per salesman and stock group, never written over unseen: a "new" rate for a pair
// that another user gave 3 % meanwhile, and a row moved onto that pair, are refused in words,
// and the 3 % stays the pair's one rate.
TEST_P(PlasiyerMotoruTesti, GrupBasinaTekOranUzerineYazilmaz) {
    const TanimSonucu ham = kaydet(QStringLiteral("Hammadde"), QStringLiteral("2"));
    ASSERT_TRUE(ham.tamam());
    test::baskaKullanici([](const QSqlDatabase& ikinci) {
        PlasiyerTanimi t;
        t.hesapAdi = QStringLiteral("Mehmet Satar");
        t.stokGrubuAdi = QStringLiteral("Genel");
        t.oran = QStringLiteral("3");
        // A failed assertion leaves only the lambda; the comparison with "01=3" below is what then
        // stops the test.
        ASSERT_TRUE(plasiyerKaydet(ikinci, ikinci, t).tamam());
    });
    const auto oranlar = [&] {
        QStringList l;
        for (const KomisyonOrani& o : plasiyerOranlari(db(), mehmet)) {
            l << o.stokGrubu + QLatin1Char('=') + QString::number(o.oran.value_or(-1));
        }
        return l;
    };
    const QStringList once = oranlar();
    ASSERT_EQ(once, QStringList({"02=2", "01=3"}));
    struct Durum {
        const char* ad;
        QString id;
    };
    // The empty id tries a second row for the pair, the other id tries to move the Hammadde row
    // onto it. Since kaydet reads the row's current version, the refusal comes from the pair being
    // taken and not from a stale version.
    for (const Durum& d : {Durum{"new", {}}, Durum{"moved", QString::number(ham.id)}}) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(kaydet(QStringLiteral("Genel"), QStringLiteral("5"), d.id).mesaj,
                  PlasiyerOraniVar);
        EXPECT_EQ(oranlar(), once) << "nothing written";
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer WHERE Sil = 0")).toInt(), 2);
}

TEST_P(PlasiyerMotoruTesti, TanimsizHesapVeGrupHicbirSeyYazmaz) {
    // Filled in by hand because kaydet always names Mehmet Satar.
    PlasiyerTanimi t;
    t.hesapAdi = QStringLiteral("Kimse");
    t.stokGrubuAdi = QStringLiteral("Genel");
    t.oran = QStringLiteral("5");
    EXPECT_EQ(plasiyerKaydet(db(), sistem(), t).mesaj, PersonelHesabiBulunamadi);
    // The cash account is no salesman, even by its exact name.
    t.hesapAdi = QStringLiteral("Kasa YTL");
    EXPECT_EQ(plasiyerKaydet(db(), sistem(), t).mesaj, PersonelHesabiBulunamadi);
    EXPECT_EQ(kaydet(QStringLiteral("Yok"), QStringLiteral("5")).mesaj, StokGrubuTanimsiz);
    // A current-account group is no stock group.
    EXPECT_EQ(kaydet(QStringLiteral("Bayiler"), QStringLiteral("5")).mesaj, StokGrubuTanimsiz);
    // A rate that is no number throws instead of returning a message, even with a valid salesman
    // and group.
    EXPECT_THROW(kaydet(QStringLiteral("Genel"), QStringLiteral("x")), VeriHatasi);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer")).toInt(), 0);
}

TEST_P(PlasiyerMotoruTesti, KullaniciBaglantisi) {
    PlasiyerTanimi t;
    // Here the salesman and the group are given by their codes, with both names left empty.
    t.hesap = mehmet;
    t.stokGrubu = QStringLiteral("02");
    t.oran = QStringLiteral("1");
    t.kullaniciAdi = QStringLiteral("Sistem Yöneticisi");
    ASSERT_TRUE(plasiyerKaydet(db(), sistem(), t).tamam());
    const QStringList satir = plasiyerListesi(db(), mehmet).at(0);
    // The list carries the user's code, which plasiyerKullaniciAdi turns back into the name.
    EXPECT_EQ(satir[4], QStringLiteral("001"));
    EXPECT_EQ(plasiyerKullaniciAdi(sistem(), satir[4]), QStringLiteral("Sistem Yöneticisi"));
    EXPECT_EQ(plasiyerKullanicilari(sistem()), QStringList({"Sistem Yöneticisi"}));
    // Genel and Hammadde; Bayiler lies under main account 120 and is left out.
    EXPECT_EQ(plasiyerStokGruplari(db()).size(), 2);
}

ONM_MOTORLAR(PlasiyerMotoruTesti);

}  // namespace
}  // namespace onm
