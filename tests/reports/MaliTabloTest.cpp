#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <random>

#include "cash/KasaOrtami.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "reports/mali/MaliTablo.h"

namespace onm {
namespace {

constexpr int Devir = EvrakKodu::Evrak_Yok;
constexpr int Satis = EvrakKodu::Satis_Faturasi;
constexpr int Alis = EvrakKodu::Alis_Faturasi;
constexpr int SatisIade = EvrakKodu::Satis_Iade_Faturasi;
constexpr int AlisIade = EvrakKodu::Alis_Iade_Faturasi;
constexpr int SatisIrs = EvrakKodu::Satis_Irsaliyesi;
constexpr int AlisIrs = EvrakKodu::Alis_Irsaliyesi;
constexpr int Tahsilat = EvrakKodu::Tahsilat_Makbuzu;
constexpr int Mahsup = 22;

const QString AktifToplam = QStringLiteral("AKTİF (VARLIKLAR) TOPLAMI");
const QString PasifToplam = QStringLiteral("PASİF KAYNAKLAR TOPLAMI");
const QString NetKar = QStringLiteral("DÖNEM NET KARI");

// One posting of the fixtures: date, debit and credit main account, document type, amount.
struct Kayit {
    QDate tarih;
    int borc;
    int alacak;
    int evrak;
    double tutar;
};

// A company of the engine under test; postings go in through the ledger writers.
class MaliTabloTesti : public test::KasaTesti {
  protected:
    void yaz(const Kayit& k) {
        kayit(k.tarih, {k.borc, "01", "001", {}}, {k.alacak, "01", "001", {}}, 0, k.evrak, k.tutar,
              0, 0, QStringLiteral("M%1").arg(++sayac_));
    }
    void yaz(const std::vector<Kayit>& kayitlar) {
        for (const Kayit& k : kayitlar) {
            yaz(k);
        }
    }
    // Voids the posting just written, as a document's deletion does.
    void sonuncuyuSil(int evrak) {
        KayitTamponu t;
        Kaydedici(db, t).EVRAKSIL(QStringLiteral("M%1").arg(sayac_), evrak);
    }

    DefterToplamlari toplamlar(const QDate& bas = {2026, 1, 1}, const QDate& bit = {2026, 12, 31}) {
        TUTARFORMAT();
        return defterToplamlari(db, bas, bit, maskeBasamagi(oturum().SeciliFormat));
    }

    // The shown amounts by code (a code that stands twice gives the first row) or caption.
    static QString tutar(const MaliTablo& t, const QString& kodVeyaBaslik) {
        for (const MaliSatir& s : t.satirlar) {
            if (s.kod == kodVeyaBaslik || s.baslik == kodVeyaBaslik) {
                return t.metin(s.hesapTutari ? s.hesapTutari : s.toplamTutari);
            }
        }
        ADD_FAILURE() << "no row " << kodVeyaBaslik.toStdString();
        return {};
    }
    static void beklenen(const MaliTablo& t,
                         const std::vector<std::pair<const char*, const char*>>& b) {
        for (const auto& [satir, metin] : b) {
            EXPECT_EQ(tutar(t, QString::fromUtf8(satir)).toStdString(), metin) << satir;
        }
    }

    int sayac_ = 0;
};

// A small trading company's year: opening capital, a purchase and a sale with VAT and cost,
// a sales return, a service sold, bought and returned, a cash collection, an expense and a
// commission on 770, a payment to the salesman, depreciation, other income on the last day.
// Left out by rule: a dispatch note, a voided sale, postings of the years before and after.
std::vector<Kayit> ticaretYili() {
    const QDate o(2026, 1, 1);
    return {
        {o, 100, 500, Devir, 10000},
        {{2026, 2, 1}, 153, 320, Alis, 4000},
        {{2026, 2, 1}, 191, 320, Alis, 720},
        {{2026, 3, 1}, 120, 600, Satis, 6000},
        {{2026, 3, 1}, 120, 391, Satis, 1080},
        {{2026, 3, 1}, 621, 153, Satis, 3000},
        {{2026, 4, 1}, 600, 120, SatisIade, 1000},
        {{2026, 4, 1}, 391, 120, SatisIade, 180},
        {{2026, 4, 1}, 153, 621, SatisIade, 500},
        {{2026, 5, 1}, 120, 0, Satis, 2000},
        {{2026, 5, 2}, 0, 320, Alis, 500},
        {{2026, 5, 3}, 0, 120, SatisIade, 200},
        {{2026, 6, 1}, 100, 120, Tahsilat, 3000},
        {{2026, 7, 1}, 770, 100, 10, 400},
        {{2026, 7, 2}, 770, 792, 25, 150},
        {{2026, 7, 3}, 792, 100, 10, 100},
        {{2026, 8, 1}, 105, 100, Mahsup, 25},
        {{2026, 12, 31}, 770, 257, Mahsup, 300},
        {{2026, 12, 31}, 100, 649, Mahsup, 50},
        {{2026, 9, 1}, 120, 600, SatisIrs, 999},
        {{2026, 9, 1}, 153, 320, AlisIrs, 888},
        {{2025, 12, 31}, 120, 600, Satis, 5000},
        {{2027, 1, 1}, 120, 600, Satis, 5000},
    };
}

TEST_P(MaliTabloTesti, TicaretYiliIkiTabloyaElleHesaplandigiGibiDuser) {
    yaz(ticaretYili());
    yaz({{2026, 10, 1}, 120, 600, Satis, 777});
    sonuncuyuSil(Satis);
    const DefterToplamlari t = toplamlar();

    const MaliTablo gg = gelirGiderTablosu(t);
    ASSERT_EQ(gg.satirlar.size(), 53u);
    beklenen(gg, {{"60", "8.000,00"},
                  {"600", "8.000,00"},
                  {"601", "0,00"},
                  {"61", "1.200,00"},
                  {"610", "1.200,00"},
                  {"C - NET SATIŞLAR", "6.800,00"},
                  {"62", "3.000,00"},
                  {"621", "2.500,00"},
                  {"622", "500,00"},
                  {"BRÜT SATIŞ KARI VEYA ZARARI", "3.800,00"},
                  {"63", "850,00"},
                  {"632", "850,00"},
                  {"FAALİYET KARI VEYA ZARARI", "2.950,00"},
                  {"64", "50,00"},
                  {"649", "50,00"},
                  {"OLAĞAN KAR VEYA ZARAR", "3.000,00"},
                  {"690", "3.000,00"},
                  {"691", "0,00"},
                  {"692", "3.000,00"}});
    EXPECT_EQ(gg.donemNetKari, Ondalik(3000));
    // Account rows fill "Cari Dönem" only, every other row the last column, in bold.
    EXPECT_TRUE(gg.satirlar[1].hesapTutari && !gg.satirlar[1].toplamTutari);
    EXPECT_FALSE(gg.satirlar[1].kalin);
    EXPECT_TRUE(gg.satirlar[0].toplamTutari && !gg.satirlar[0].hesapTutari);
    EXPECT_TRUE(gg.satirlar[0].kalin && gg.satirlar[8].kalin && gg.satirlar[52].kalin);

    const MaliTablo aktif = bilancoTablosu(t, BilancoYuzu::Aktif);
    ASSERT_EQ(aktif.satirlar.size(), 83u);
    beklenen(aktif, {{"I - DÖNEN VARLIKLAR", "19.470,00"},
                     {"10", "12.550,00"},
                     {"100", "12.525,00"},
                     {"12", "4.700,00"},
                     {"120", "4.700,00"},
                     {"153", "1.500,00"},
                     {"191", "720,00"},
                     {"DÖNEN VARLIKLAR TOPLAMI", "19.470,00"},
                     {"II - DURAN VARLIKLAR", "0,00"},
                     {"25", "-300,00"},
                     {"257", "-300,00"},
                     {"DURAN VARLIKLAR TOPLAMI", "-300,00"},
                     {"AKTİF (VARLIKLAR) TOPLAMI", "19.170,00"}});

    const MaliTablo pasif = bilancoTablosu(t, BilancoYuzu::Pasif);
    ASSERT_EQ(pasif.satirlar.size(), 78u);
    beklenen(pasif, {{"320", "5.220,00"},
                     {"33", "50,00"},
                     {"335", "50,00"},
                     {"391", "900,00"},
                     {"KISA VADELİ YABANCI KAYNAKLAR TOPLAMI", "6.170,00"},
                     {"UZUN VADELİ YABANCI KAYNAKLAR TOPLAMI", "0,00"},
                     {"500", "10.000,00"},
                     {"59", "3.000,00"},
                     {"590", "3.000,00"},
                     {"591", "0,00"},
                     {"ÖZKAYNAKLAR TOPLAMI", "13.000,00"},
                     {"PASİF KAYNAKLAR TOPLAMI", "19.170,00"}});
    // The liability sections' headings carry no amount.
    EXPECT_EQ(pasif.satirlar[0].baslik, "I - KISA VADELİ YABANCI KAYNAKLAR");
    EXPECT_FALSE(pasif.satirlar[0].toplamTutari || pasif.satirlar[0].hesapTutari);
    EXPECT_TRUE(t.yerlesmeyen.empty());
}

TEST_P(MaliTabloTesti, ZararDonemdeVe591deGorunur) {
    yaz({{{2026, 1, 1}, 100, 500, Devir, 1000},
         {{2026, 2, 1}, 770, 100, 10, 300.25},
         {{2026, 2, 2}, 656, 100, Mahsup, 50},
         {{2026, 2, 3}, 102, 671, Mahsup, 20},
         {{2026, 2, 4}, 691, 370, Mahsup, 10}});
    const DefterToplamlari t = toplamlar();
    const MaliTablo gg = gelirGiderTablosu(t);
    beklenen(gg, {{"63", "300,25"},
                  {"65", "50,00"},
                  {"67", "20,00"},
                  {"671", "20,00"},
                  {"OLAĞAN KAR VEYA ZARAR", "-350,25"},
                  {"690", "-330,25"},
                  {"691", "10,00"},
                  {"692", "-340,25"}});
    const MaliTablo pasif = bilancoTablosu(t, BilancoYuzu::Pasif);
    // 1.000 capital less the loss of 340,25 in 591; 10 of tax provision owed.
    beklenen(pasif, {{"590", "0,00"},
                     {"591", "-340,25"},
                     {"370", "10,00"},
                     {"ÖZKAYNAKLAR TOPLAMI", "659,75"},
                     {"PASİF KAYNAKLAR TOPLAMI", "669,75"}});
    EXPECT_EQ(tutar(bilancoTablosu(t, BilancoYuzu::Aktif), AktifToplam), "669,75");
}

// The range's edges: both days count; a range without postings and one that ends before it
// starts show the formatted zero everywhere; with no amount decimals a zero is empty.
TEST_P(MaliTabloTesti, AralikSinirlariVeKurussuzMaske) {
    yaz({{{2026, 3, 1}, 120, 600, Satis, 100.4},
         {{2026, 3, 31}, 120, 600, Satis, 200.3},
         {{2026, 2, 28}, 120, 600, Satis, 1000},
         {{2026, 4, 1}, 120, 600, Satis, 1000}});
    EXPECT_EQ(tutar(gelirGiderTablosu(toplamlar({2026, 3, 1}, {2026, 3, 31})), "600"), "300,70");
    for (const auto& [bas, bit] : {std::pair{QDate(2026, 5, 1), QDate(2026, 5, 31)},
                                   std::pair{QDate(2026, 4, 1), QDate(2026, 3, 1)}}) {
        const DefterToplamlari t = toplamlar(bas, bit);
        for (const MaliTablo& m : {gelirGiderTablosu(t), bilancoTablosu(t, BilancoYuzu::Aktif),
                                   bilancoTablosu(t, BilancoYuzu::Pasif)}) {
            for (const MaliSatir& s : m.satirlar) {
                const auto& a = s.hesapTutari ? s.hesapTutari : s.toplamTutari;
                if (a) {
                    EXPECT_EQ(m.metin(a), "0,00") << s.baslik.toStdString();
                }
            }
        }
    }

    calistir(db, QStringLiteral("UPDATE PARATANIM SET TUTARKURUS = 0"));
    yaz({{2026, 6, 1}, 120, 602, Satis, 1234.6});
    const MaliTablo m = gelirGiderTablosu(toplamlar({2026, 6, 1}, {2026, 6, 30}));
    EXPECT_EQ(m.maske, "##,###");
    beklenen(m, {{"602", "1.235"},
                 {"601", ""},
                 {"61", ""},
                 {"C - NET SATIŞLAR", "1.235"},
                 {"692", "1.235"}});
}

// An account the layout does not list counts in its group and section; an account whose
// debit and credit both fall under a row's code cancels out there; a posting on an account no
// statement places is named, with its balance.
TEST_P(MaliTabloTesti, SatiriOlmayanHesapIkiYanAyniKodVeYerlesmeyen) {
    yaz({{{2026, 1, 1}, 109, 500, Devir, 70},
         {{2026, 1, 2}, 102, 100, Mahsup, 30},
         {{2026, 1, 3}, 810, 153, 24, 12.5},
         {{2026, 1, 3}, 153, 810, 24, 12.5},
         {{2026, 1, 4}, 950, 100, Mahsup, 8},
         {{2026, 1, 5}, 100, 690, Mahsup, 5}});
    const DefterToplamlari t = toplamlar();
    const MaliTablo aktif = bilancoTablosu(t, BilancoYuzu::Aktif);
    beklenen(aktif, {{"10", "67,00"},
                     {"100", "-33,00"},
                     {"102", "30,00"},
                     {"DÖNEN VARLIKLAR TOPLAMI", "67,00"},
                     {"153", "0,00"}});
    EXPECT_EQ(aktif.yerlesmeyenMetni(), "690 (-5,00), 950 (8,00)");
}

// Whatever is posted on the placed accounts, the two sides of the balance sheet are equal in
// amount and the equity carries the income statement's period net profit.
TEST_P(MaliTabloTesti, UretilenDefterlerdeBilancoDenkVeDonemKariOzkaynakta) {
    const int hesaplar[] = {0,   100, 101, 102, 108, 120, 121, 126, 131, 150, 153, 191, 193, 195,
                            255, 257, 280, 320, 321, 335, 360, 370, 391, 400, 500, 540, 570, 580,
                            600, 601, 602, 610, 611, 621, 622, 632, 642, 646, 649, 653, 656, 660,
                            671, 681, 691, 710, 740, 750, 760, 770, 780, 791, 792, 105, 129};
    const int evraklar[] = {Satis, Alis, SatisIade, AlisIade, SatisIrs, Tahsilat, Mahsup, 25};
    std::mt19937 r(43);
    for (int tur = 0; tur < 3; ++tur) {
        calistir(db, QStringLiteral("DELETE FROM Kayit"));
        calistir(db, QStringLiteral("DELETE FROM Cari_H"));
        {
            Islem islem(db);
            test::kartlariKilitle(db);
            for (int i = 0; i < 120; ++i) {
                const int b = hesaplar[r() % std::size(hesaplar)];
                const int a = hesaplar[r() % std::size(hesaplar)];
                yaz({QDate(2026, 1, 1).addDays(static_cast<int>(r() % 365)), b, a,
                     evraklar[r() % std::size(evraklar)],
                     static_cast<double>(r() % 1000000) / 100});
                if (r() % 10 == 0) {
                    sonuncuyuSil(evraklar[0]);
                }
            }
            islem.onayla();
        }
        const DefterToplamlari t = toplamlar();
        EXPECT_TRUE(t.yerlesmeyen.empty());
        const MaliTablo gg = gelirGiderTablosu(t);
        const MaliTablo aktif = bilancoTablosu(t, BilancoYuzu::Aktif);
        const MaliTablo pasif = bilancoTablosu(t, BilancoYuzu::Pasif);
        const Ondalik a = *aktif.satir(AktifToplam)->toplamTutari;
        const Ondalik p = *pasif.satir(PasifToplam)->toplamTutari;
        EXPECT_EQ(a, p) << tur;
        const Ondalik k = *gg.satir(NetKar)->toplamTutari;
        const Ondalik ozkaynak590 = *pasif.satir(QStringLiteral("1 - Dönem Net Karı"))->hesapTutari;
        const Ondalik ozkaynak591 =
            *pasif.satir(QStringLiteral("2 - Dönem Net Zararı (-)"))->hesapTutari;
        EXPECT_EQ(ozkaynak590 + ozkaynak591, k) << tur;
        EXPECT_EQ(pasif.donemNetKari, k);
    }
}

// The sums kept beside the ledger are the ledger's own, to the kuruş, under every amount
// decimal they keep and over any range: postings written, changed (date, accounts, type,
// amount) and voided through the writers, amounts with more decimals than the mask, dispatch
// notes, returns and accounts no statement places. The fill of an existing company gives the
// same sums as the triggers kept.
TEST_P(MaliTabloTesti, TutulanToplamlarDefterinToplamlari) {
    const int hesaplar[] = {0,   100, 102, 120, 153, 191, 257, 320, 391, 500, 600, 601,    610,
                            621, 632, 649, 656, 671, 691, 770, 792, 810, 950, -5,  1234567};
    const int evraklar[] = {Satis, Alis, SatisIade, AlisIade, SatisIrs, AlisIrs, Tahsilat, Mahsup};
    std::mt19937 r(7);
    const auto tarih = [&] { return QDate(2026, 1, 1).addDays(static_cast<int>(r() % 400) - 20); };
    {
        Islem islem(db);
        test::kartlariKilitle(db);
        for (int i = 0; i < 300; ++i) {
            yaz({tarih(), hesaplar[r() % std::size(hesaplar)], hesaplar[r() % std::size(hesaplar)],
                 evraklar[r() % std::size(evraklar)],
                 static_cast<double>(r() % 10000000) / 1000 - 2000});
            const qlonglong no =
                tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit")).toLongLong();
            switch (r() % 8) {
                case 0:
                    sonuncuyuSil(evraklar[r() % std::size(evraklar)]);
                    break;
                case 1: {
                    // Changed as a document's re-save changes it.
                    KayitTamponu t;
                    t.HedefKayitNo = no;
                    t.Tarih = tarih();
                    t.taraflariYaz({hesaplar[r() % std::size(hesaplar)], "01", "001"},
                                   {hesaplar[r() % std::size(hesaplar)], "01", "001"});
                    t.Evrak_Kodu = evraklar[r() % std::size(evraklar)];
                    t.Evrak_No = QStringLiteral("M%1").arg(sayac_);
                    t.islem_Dvz = QStringLiteral("YTL");
                    t.Tutar_Ytl = static_cast<double>(r() % 100000) / 100;
                    Kaydedici(db, t).KAYITGUNCELLE();
                    Kaydedici(db, t).CARIHGUNCELLE();
                    break;
                }
                default:
                    break;
            }
        }
        islem.onayla();
    }
    const auto ayni = [](const std::map<int, Ondalik>& a, const std::map<int, Ondalik>& b) {
        std::map<int, Ondalik> x = a;
        std::map<int, Ondalik> y = b;
        std::erase_if(x, [](const auto& h) { return h.second.sifirMi(); });
        std::erase_if(y, [](const auto& h) { return h.second.sifirMi(); });
        return x == y;
    };
    const std::pair<QDate, QDate> araliklar[] = {{{2026, 1, 1}, {2026, 12, 31}},
                                                 {{2025, 12, 1}, {2027, 2, 1}},
                                                 {{2026, 3, 15}, {2026, 3, 15}},
                                                 {{2026, 2, 10}, {2026, 8, 20}}};
    const auto karsilastir = [&] {
        for (int ondalik = 0; ondalik <= 4; ++ondalik) {
            for (const auto& [bas, bit] : araliklar) {
                SCOPED_TRACE(QStringLiteral("%1 %2")
                                 .arg(ondalik)
                                 .arg(bas.toString(Qt::ISODate))
                                 .toStdString());
                const DefterToplamlari d =
                    defterToplamlari(db, bas, bit, ondalik, {}, ToplamKaynagi::Defter);
                const DefterToplamlari t =
                    defterToplamlari(db, bas, bit, ondalik, {}, ToplamKaynagi::Tutulan);
                EXPECT_TRUE(bas == bit || !d.borc.empty());
                EXPECT_TRUE(ayni(t.borc, d.borc));
                EXPECT_TRUE(ayni(t.alacak, d.alacak));
                EXPECT_TRUE(ayni(t.yerlesmeyen, d.yerlesmeyen));
            }
        }
    };
    karsilastir();

    const auto tutulanlar = [&] {
        QStringList s;
        Sorgu q(db, QStringLiteral("SELECT Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, "
                                   "Tutar3, Tutar4 FROM Mali_Ozet WHERE Tutar0 <> 0 OR Tutar4 <> 0 "
                                   "ORDER BY Tarih, B_Hs, A_Hs, Tur"));
        q.calistir();
        while (q.sonraki()) {
            QStringList r;
            for (int i = 0; i < 9; ++i) {
                r << q.deger(i).toString();
            }
            s << r.join(QLatin1Char(' '));
        }
        return s;
    };
    const QStringList tutulan = tutulanlar();
    EXPECT_GT(tutulan.size(), 100);
    calistir(db, QStringLiteral("DELETE FROM Mali_Ozet"));
    QFile adim(QStringLiteral(":/sema/sirket/0041_mali_ozet_doldur.sql"));
    ASSERT_TRUE(adim.open(QIODevice::ReadOnly));
    for (const QString& ifade : Gocler::ifadeler(QString::fromUtf8(adim.readAll()))) {
        calistir(db, ifade);
    }
    EXPECT_EQ(tutulanlar(), tutulan);
    karsilastir();

    // More decimals than the kept ones: the ledger is read.
    EXPECT_THROW(defterToplamlari(db, {2026, 1, 1}, {2026, 12, 31}, 5, {}, ToplamKaynagi::Tutulan),
                 VeriHatasi);
    const DefterToplamlari bes = defterToplamlari(db, {2026, 1, 1}, {2026, 12, 31}, 5);
    EXPECT_TRUE(ayni(
        bes.borc,
        defterToplamlari(db, {2026, 1, 1}, {2026, 12, 31}, 5, {}, ToplamKaynagi::Defter).borc));
}

// The output's cells: both statements with the company and the range of their computation in
// A1 and A2, the balance sheet with its side in A4; the income statement's rows from 8, the
// balance sheet's from 7; amounts as numbers, the cell left empty where a row has none.
TEST_P(MaliTabloTesti, CiktiHucreleri) {
    yaz(ticaretYili());
    const DefterToplamlari t = toplamlar({2026, 1, 1}, {2026, 6, 30});
    const HucreListesi gg = gelirGiderHucreleri(gelirGiderTablosu(t), "Deneme A.Ş.");
    ASSERT_EQ(gg.size(), 2 + 53 * 4);
    EXPECT_EQ(gg[0], (std::pair<QString, QVariant>{"A1", "Deneme A.Ş."}));
    EXPECT_EQ(gg[1],
              (std::pair<QString, QVariant>{"A2", "01.01.2026 - 30.06.2026 Tarihleri Arası"}));
    EXPECT_EQ(gg[2], (std::pair<QString, QVariant>{"A8", "60"}));
    EXPECT_EQ(gg[3], (std::pair<QString, QVariant>{"B8", "A - BRÜT SATIŞLAR"}));
    EXPECT_EQ(gg[4].first, "E8");
    EXPECT_FALSE(gg[4].second.isValid()) << "no 0,00 where the row has no amount";
    EXPECT_EQ(gg[5].second.toDouble(), 8000.0);
    EXPECT_EQ(gg[8].first, "E9");
    EXPECT_EQ(gg[8].second.toDouble(), 8000.0);
    EXPECT_FALSE(gg[9].second.isValid());
    EXPECT_EQ(gg.last().first, "F60");

    const HucreListesi a =
        bilancoHucreleri(bilancoTablosu(t, BilancoYuzu::Aktif), "Deneme A.Ş.", BilancoYuzu::Aktif);
    EXPECT_EQ(a[2], (std::pair<QString, QVariant>{"A4", "AKTİF BİLANÇO"}));
    const HucreListesi b =
        bilancoHucreleri(bilancoTablosu(t, BilancoYuzu::Pasif), "Deneme A.Ş.", BilancoYuzu::Pasif);
    ASSERT_EQ(b.size(), 3 + 78 * 4);
    EXPECT_EQ(b[0], (std::pair<QString, QVariant>{"A1", "Deneme A.Ş."}));
    EXPECT_EQ(b[1],
              (std::pair<QString, QVariant>{"A2", "01.01.2026 - 30.06.2026 Tarihleri Arası"}));
    EXPECT_EQ(b[2], (std::pair<QString, QVariant>{"A4", "PASİF BİLANÇO"}));
    EXPECT_EQ(b[3], (std::pair<QString, QVariant>{"A7", ""}));
    EXPECT_EQ(b.last().first, "F84");
    // 10.000 capital, 5.220 to the supplier, 900 VAT and the half-year's profit of 3.800.
    EXPECT_EQ(b.last().second.toDouble(), 19920.0);
}

ONM_MOTORLAR(MaliTabloTesti);

}  // namespace
}  // namespace onm
