#include <gtest/gtest.h>

#include "core/Oturum.h"
#include "ledger/DefterOrtami.h"
#include "ledger/DigerEkstre.h"
#include "ledger/DigerHesaplar.h"
#include "ledger/GunlukIslem.h"
#include "ledger/ParaAlanlari.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::DefterTesti;

// ---- account cards ------------------------------------------------------------------------

class HesapKarti : public DefterTesti {
  protected:
    static DigerHesap kart(const char* ana, const char* grup, const char* kod, const char* ad,
                           const char* tur = "CARİ") {
        return {{}, QString::fromUtf8(ana), QString::fromUtf8(grup), QString::fromUtf8(kod),
                QString::fromUtf8(ad), QString::fromUtf8(tur)};
    }
    int hesapSayisi() { return tekDeger(db, "SELECT COUNT(*) FROM Diger_Hs").toInt(); }
};

TEST_P(HesapKarti, RefusalsInTheCardsOrderWriteNothing) {
    struct Durum {
        DigerHesap kart;
        QString mesaj;
    };
    const std::vector<Durum> durumlar{
        {kart("770   Giderler", "01", "9", ""), DigerHesapMesaji::HesapAdi},
        {kart("", "01", "9", "Yeni"), DigerHesapMesaji::AnaHesap},
        {kart("KASA", "01", "9", "Yeni"), DigerHesapMesaji::AnaHesap},
        {kart("770", " ", "9", "Yeni"), DigerHesapMesaji::Grup},
        {kart("770", "01", "", "Yeni"), DigerHesapMesaji::HesapKodu},
        {kart("770", "01", "9", "Yeni", ""), DigerHesapMesaji::HesapKodu},
        // The triple of Kira, typed again.
        {kart("770   Giderler", "01", "002", "Kira 2"), DigerHesapMesaji::Mukerrer},
    };
    const int once = hesapSayisi();
    for (const Durum& d : durumlar) {
        DigerHesap h = d.kart;
        EXPECT_EQ(digerHesapKaydet(db, h), d.mesaj) << d.kart.ad.toStdString();
        EXPECT_TRUE(h.id.isEmpty());
    }
    EXPECT_EQ(hesapSayisi(), once);
}

TEST_P(HesapKarti, ANewAccountLearnsItsIdAndASecondSaveRewritesIt) {
    DigerHesap h = kart("770   Giderler", "01 ", " 010", "Elektrik", "KASA/CARİ");
    ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt);
    ASSERT_FALSE(h.id.isEmpty());
    const int sonra = hesapSayisi();
    h.ad = QStringLiteral("Elektrik Gideri");
    ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt);
    EXPECT_EQ(hesapSayisi(), sonra);
    const auto y = digerHesapYukle(db, h.id);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->ad, "Elektrik Gideri");
    EXPECT_EQ(y->grup, "01");
    EXPECT_EQ(y->kod, "010");
    EXPECT_EQ(y->tur, "KASA/CARİ");
    EXPECT_EQ(tekDeger(db, "SELECT Hesap_Tur FROM Diger_Hs WHERE ID = ?", {h.id}).toString(), "KC");
    // Moving it onto Kira's triple is refused.
    h.kod = QStringLiteral("002");
    EXPECT_EQ(digerHesapKaydet(db, h), DigerHesapMesaji::Mukerrer);
    EXPECT_EQ(digerHesapYukle(db, QStringLiteral("99999")), std::nullopt);
}

TEST_P(HesapKarti, AUsedAccountKeepsItsTripleAndCannotBeDeleted) {
    kaydet({.tarih = QDate(2026, 3, 1), .borc = kira, .alacak = kasa, .ytl = 50});
    const QString id =
        tekDeger(db, "SELECT ID FROM Diger_Hs WHERE Ana_Hs = 770 AND Hesap_Kodu = '002'").toString();
    DigerHesap h = *digerHesapYukle(db, id);
    h.ad = QStringLiteral("Kira Gideri");
    EXPECT_EQ(digerHesapKaydet(db, h), std::nullopt);  // the name may change
    h.kod = QStringLiteral("003");
    EXPECT_EQ(digerHesapKaydet(db, h), DigerHesapMesaji::HareketliDegismez);
    EXPECT_EQ(digerHesapSil(db, id), DigerHesapMesaji::HareketliSilinmez);
    EXPECT_EQ(digerHesapSil(db, QStringLiteral("2")), DigerHesapMesaji::KasaSilinmez);
    const QString banka =
        tekDeger(db, "SELECT ID FROM Diger_Hs WHERE Ana_Hs = 102").toString();
    EXPECT_EQ(digerHesapSil(db, banka), std::nullopt);
    EXPECT_EQ(digerHesapYukle(db, banka), std::nullopt);
}

TEST_P(HesapKarti, SearchesAreBoundTurkishCaseBlindAndEscaped) {
    calistir(db,
             "INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES "
             "(770, '01', '010', 'İŞÇİ %50 Gider', 'C'), (770, '01', '011', 'Asker''in Payı', 'C')");
    const auto adlar = [](const std::vector<DigerHesapSatiri>& v) {
        QStringList s;
        for (const auto& h : v) {
            s << h.ad;
        }
        return s;
    };
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("işçi"))), QStringList{"İŞÇİ %50 Gider"});
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("%5"))), QStringList{"İŞÇİ %50 Gider"});
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("_"))), QStringList{});
    EXPECT_EQ(adlar(digerHesapAra(db, QStringLiteral("r'i"))), QStringList{"Asker'in Payı"});
    EXPECT_TRUE(adlar(digerHesapAra(db, QStringLiteral("as"))).contains("Asker'in Payı"));
    EXPECT_TRUE(adlar(digerHesapAra(db, QStringLiteral("as"))).contains("Kasa YTL"));
    EXPECT_TRUE(digerHesapListesi(db, {QStringLiteral("77x"), {}, {}}).empty());
    EXPECT_EQ(digerHesapListesi(db, {QStringLiteral("770"), QStringLiteral("01"),
                                     QStringLiteral("01")})
                  .size(),
              2U);
    EXPECT_TRUE(digerHesapListesi(db, {{}, QStringLiteral("0"), {}}).empty());
}

ONM_MOTORLAR(HesapKarti);

// ---- statement ------------------------------------------------------------------------------

class DigerEkstreTest : public DefterTesti {
  protected:
    Ekstre ekstre(const HesapUclusu& h, const QDate& bas = QDate(2026, 1, 1)) {
        return digerEkstreHazirla(db, h, bas, QDate(2026, 12, 31));
    }
};

TEST_P(DigerEkstreTest, RowsAndBalancesPerCurrency) {
    const QDate mart(2026, 3, 1);
    // USD rent paid from the bank, a YTL one, the VAT of a journal document in USD, an old
    // posting before the period, a dispatch note, a voided posting.
    kaydet({.tarih = mart, .borc = kira, .alacak = banka, .evrakNo = "A1", .dvz = "USD",
            .ytl = 150, .usd = 100, .kur = 1.5});
    kaydet({.tarih = mart.addDays(1), .borc = kira, .alacak = kasa, .evrakNo = "A2", .ytl = 40});
    kaydet({.tarih = mart.addDays(2), .borc = kdv, .alacak = banka, .evrakNo = "A1",
            .dvz = "USD", .ytl = 27, .usd = 18, .kur = 1.5});
    kaydet({.tarih = QDate(2025, 12, 31), .borc = kira, .alacak = kasa, .ytl = 10});
    kaydet({.tarih = mart, .borc = kira, .alacak = kasa, .evrakKodu = 5, .ytl = 999});
    const qlonglong silinen = kaydet({.tarih = mart, .borc = kira, .alacak = kasa, .ytl = 77});
    calistir(db, "UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?", {silinen});

    const Ekstre k = ekstre(kira);
    ASSERT_EQ(k.satirlar.size(), 2U);
    EXPECT_EQ(k.satirlar[0].dvz, "USD");
    EXPECT_EQ(k.satirlar[0].isaret(), "+");
    EXPECT_EQ(k.bakiye.devir[Doviz::Ytl], 10);
    EXPECT_EQ(k.bakiye.donem[Doviz::Ytl], 40);
    EXPECT_EQ(k.bakiye.donem[Doviz::Usd], 100);
    EXPECT_EQ(k.bakiye.genel[Doviz::Ytl], 50);

    // The bank: its USD payment in USD, the VAT against 191 in YTL by its YTL amount.
    const Ekstre b = ekstre(banka);
    ASSERT_EQ(b.satirlar.size(), 2U);
    EXPECT_EQ(b.satirlar[1].dvz, "YTL");
    EXPECT_EQ(b.satirlar[1].isaret(), "-");
    EXPECT_EQ(b.bakiye.donem[Doviz::Usd], -100);
    EXPECT_EQ(b.bakiye.donem[Doviz::Ytl], -27);

    // 191 lists its USD posting in YTL, whatever its currency.
    const Ekstre v = ekstre(kdv);
    ASSERT_EQ(v.satirlar.size(), 1U);
    EXPECT_EQ(v.satirlar[0].dvz, "YTL");
    EXPECT_EQ(v.bakiye.genel[Doviz::Ytl], 27);
    EXPECT_EQ(v.bakiye.genel[Doviz::Usd], 0);
}

TEST_P(DigerEkstreTest, BothSidesATypeWithoutCaptionAndThePeriodEdges) {
    calistir(db, "DELETE FROM Evrak_Turu WHERE Evrak_Kodu = 22");
    kaydet({.tarih = QDate(2026, 1, 1), .borc = kasa, .alacak = kasa, .ytl = 5});
    kaydet({.tarih = QDate(2026, 12, 31), .borc = kasa, .alacak = kira, .evrakKodu = 22,
            .evrakNo = "G1", .ytl = 12.345});
    kaydet({.tarih = QDate(2027, 1, 1), .borc = kasa, .alacak = kira, .ytl = 1000});
    const Ekstre e = ekstre(kasa);
    ASSERT_EQ(e.satirlar.size(), 3U);
    EXPECT_EQ(e.satirlar[0].isaret(), "+");
    EXPECT_EQ(e.satirlar[1].isaret(), "-");
    EXPECT_EQ(e.satirlar[2].evrakTuru, "");
    EXPECT_EQ(e.satirlar[2].evrakNo, "G1");
    EXPECT_DOUBLE_EQ(e.satirlar[2].ytl, 12.35);
    EXPECT_DOUBLE_EQ(e.bakiye.donem[Doviz::Ytl], 12.35);
}

TEST_P(DigerEkstreTest, MovingTheStartDateNeverChangesTheGeneralTotal) {
    const std::vector<std::tuple<int, double, const char*>> hareketler{
        {10, 0.005, "YTL"}, {40, 1.115, "USD"}, {70, 2.225, "EURO"}, {100, 3.335, "YTL"},
        {130, 4.445, "USD"}, {200, 5.555, "YTL"}, {300, 6.665, "EURO"}};
    int n = 0;
    for (const auto& [gun, tutar, dvz] : hareketler) {
        const QDate t = QDate(2026, 1, 1).addDays(gun);
        const QString d = QString::fromLatin1(dvz);
        const bool borc = (n++ % 2) == 0;
        kaydet({.tarih = t, .borc = borc ? kasa : kira, .alacak = borc ? kira : kasa,
                .dvz = d, .ytl = tutar * 3, .usd = d == "USD" ? tutar : 0,
                .euro = d == "EURO" ? tutar : 0});
        kaydet({.tarih = t, .borc = kdv, .alacak = kasa, .dvz = d, .ytl = tutar});
    }
    const Ekstre tum = ekstre(kasa, QDate(2026, 1, 1));
    for (int gun = 0; gun <= 365; gun += 15) {
        const Ekstre e = ekstre(kasa, QDate(2026, 1, 1).addDays(gun));
        for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
            EXPECT_DOUBLE_EQ(e.bakiye.genel[d], tum.bakiye.genel[d]) << gun;
        }
    }
}

ONM_MOTORLAR(DigerEkstreTest);

// ---- money rules ----------------------------------------------------------------------------

class ParaKurallari : public DefterTesti {};

TEST_P(ParaKurallari, OneTable) {
    enum Kural { Ytl, Usd, Euro, Kur, KdvAc, KdvKapa, KdvOrani, KdvTutari };
    struct Durum {
        const char* ad;
        ParaAlanlari once;
        Kural kural;
        ParaAlanlari sonra;
        bool mesaj = false;
        QString borc = {};
    };
    const UstKurlar kurlar{QStringLiteral("2,0000"), QStringLiteral("3,0000")};
    const auto p = [](const char* dvz, const char* kur, const char* ytl, const char* usd,
                      const char* euro, bool kdv = false, const char* oran = "0",
                      const char* tutar = "0,00") {
        ParaAlanlari a;
        a.doviz = QString::fromLatin1(dvz);
        a.kur = QString::fromUtf8(kur);
        a.ytl = QString::fromUtf8(ytl);
        a.usd = QString::fromUtf8(usd);
        a.euro = QString::fromUtf8(euro);
        a.kdv = a.kdvAcik = kdv;
        a.kdvOrani = QString::fromUtf8(oran);
        a.kdvTutari = QString::fromUtf8(tutar);
        return a;
    };
    const std::vector<Durum> durumlar{
        {"VAT 18 in 1180", p("YTL", "0,00", "1180", "0", "0", true, "18"), Ytl,
         p("YTL", "0,00", "1.180,00", "0,00", "0,00", true, "18", "180,00")},
        {"a zero rate says so", p("USD", "0,0000", "100", "5", "0"), Ytl,
         p("USD", "0,0000", "100", "5", "0"), true},
        {"blanks are no number in YTL", p("YTL", "0,00", "  ", "0", "0"), Ytl,
         p("YTL", "0,00", "  ", "0", "0"), true},
        {"blanks are zero in USD", p("USD", "1,5", "9", "  ", "0"), Usd,
         p("USD", "1,5", "0,00", "0,00", "0,00")},
        {"EURO at 2,5", p("EURO", "2,5", "0", "0", "10"), Euro,
         p("EURO", "2,5", "25,00", "0,00", "10,00")},
        {"the rate left keeps the amount", p("EURO", "2,5", "25,00", "0,00", "10,00"), Kur,
         p("EURO", "2,5", "25,00", "0,00", "10,00")},
        {"EURO typed under USD", p("USD", "1,5", "0", "0", "10"), Euro,
         p("USD", "1,5", "30,00", "20,00", "10,00")},
        {"USD typed under EURO", p("EURO", "4", "0", "10", "0"), Usd,
         p("EURO", "4", "20,00", "10,00", "5,00")},
        {"USD from YTL", p("USD", "1,5", "150", "0", "9"), Ytl,
         p("USD", "1,5", "150,00", "100,00", "0,00")},
        {"VAT amount gives the rate", p("YTL", "0,00", "1.180,00", "0", "0", true, "5", "180"),
         KdvTutari, p("YTL", "0,00", "1.180,00", "0", "0", true, "18,00", "180")},
        {"VAT amount equal to the amount", p("YTL", "0,00", "1.180,00", "0", "0", true, "5", "1180"),
         KdvTutari, p("YTL", "0,00", "1.180,00", "0", "0", true, "5", "1180"), true},
        {"switch on takes 18", p("YTL", "0,00", "118", "0", "0", false, "0"), KdvAc,
         p("YTL", "0,00", "118,00", "0", "0", true, "18", "18,00")},
        {"switch off", p("YTL", "0,00", "118,00", "0", "0", true, "18", "18,00"), KdvKapa,
         p("YTL", "0,00", "118,00", "0", "0", false, "0", "0,00")},
        {"191 keeps the switch off", p("YTL", "0,00", "118", "0", "0", false, "0", "1"), KdvAc,
         p("YTL", "0,00", "118", "0", "0", false, "0", "1"), false, "191   İndirilecek KDV"},
        {"rate 8 of 108", p("YTL", "0,00", "108", "0", "0", true, "8,00"), KdvOrani,
         p("YTL", "0,00", "108,00", "0", "0", true, "8", "8,00")},
        {"rate that is no number", p("YTL", "0,00", "108", "0", "0", true, "x"), KdvOrani,
         p("YTL", "0,00", "108", "0", "0", true, "x"), true},
    };
    for (const Durum& d : durumlar) {
        ParaAlanlari a = d.once;
        std::optional<QString> m;
        switch (d.kural) {
            case Ytl: m = ytlBirakildi(a); break;
            case Usd: m = usdBirakildi(a, kurlar); break;
            case Euro: m = euroBirakildi(a, kurlar); break;
            case Kur: m = kurBirakildi(a); break;
            case KdvAc: m = kdvDegisti(a, true, d.borc, QString()); break;
            case KdvKapa: m = kdvDegisti(a, false, d.borc, QString()); break;
            case KdvOrani: m = kdvOraniBirakildi(a); break;
            case KdvTutari: m = kdvTutariBirakildi(a); break;
        }
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(m.has_value(), d.mesaj);
        if (m) {
            EXPECT_EQ(*m, SayisalDegerMesaji);
        }
        EXPECT_EQ(a.ytl, d.sonra.ytl);
        EXPECT_EQ(a.usd, d.sonra.usd);
        EXPECT_EQ(a.euro, d.sonra.euro);
        EXPECT_EQ(a.kdv, d.sonra.kdv);
        EXPECT_EQ(a.kdvOrani, d.sonra.kdvOrani);
        EXPECT_EQ(a.kdvTutari, d.sonra.kdvTutari);
    }
}

TEST_P(ParaKurallari, TheCurrencyRule) {
    ParaAlanlari a;
    a.ytl = QStringLiteral("5,00");
    a.usd = QStringLiteral("7,00");
    a.doviz = QStringLiteral("USD");
    dovizKurali(a, ParaPenceresi::Gunluk, {QStringLiteral("1,2345"), QStringLiteral("2,5")});
    EXPECT_EQ(a.kur, "1,2345");
    EXPECT_EQ(a.usd, "7,00");
    EXPECT_TRUE(a.usdAcik);
    EXPECT_FALSE(a.ytlAcik);
    a.doviz = QStringLiteral("YTL");
    dovizKurali(a, ParaPenceresi::Gunluk, {});
    EXPECT_EQ(a.kur, "0,00");
    EXPECT_EQ(a.usd, "0,00");
    EXPECT_EQ(a.ytl, "0,00");
    EXPECT_TRUE(a.ytlAcik);
    dovizKurali(a, ParaPenceresi::Gider, {});
    EXPECT_EQ(a.kur, "0,0000");
}

ONM_MOTORLAR(ParaKurallari);

}  // namespace
}  // namespace onm
