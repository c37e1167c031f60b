#include "cash/KasaIslemleri.h"
#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/KayitOrtami.h"
#include "documents/RastgeleBelge.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "ortak/AyniAnda.h"

namespace onm::test {
namespace {

// Quick sales and purchases in, ledger rows out, over the fixture's account 001 and its two
// cards (0001 on 153 with 12 "Koli" to the "Adet", 0002 a service card).
class HizliSatisKaydiTest : public KayitTesti {
  protected:
    // A cash receipt from customer 001 into the YTL cash account, typed in the cash book under
    // the number and on the day given; `kayitNo` takes its record number.
    void tahsilatYaz(const QString& no, const QDate& tarih, const QString& ytl,
                     QString* kayitNo = nullptr) {
        Sorgu k(sirket(),
                QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs "
                               "WHERE ID = 1"));
        k.calistir();
        ASSERT_TRUE(k.sonraki());
        KasaFisi f;
        f.tarih = tarih;
        f.evrakNo = no;
        f.islemAdi =
            tekDeger(sirket(), QStringLiteral("SELECT islem FROM islem WHERE islem_Kod = ?"),
                     {IslemKodu::Nakit_Tahsilat})
                .toString();
        f.borclu = KasaHesabi{k.deger(0).toInt(), k.deger(1).toString(), k.deger(2).toString(),
                              k.deger(3).toString()};
        f.alacakli = KasaHesabi{120, QStringLiteral("01"), QStringLiteral("001"),
                                QStringLiteral("Çağrı Ltd.")};
        f.aciklama = QStringLiteral("Tahsilat");
        f.ytl = ytl;
        f.kur = QStringLiteral("1");
        ASSERT_EQ(kasaKaydet(sirket(), f), std::nullopt);
        if (kayitNo) {
            *kayitNo = f.kayitNo;
        }
    }
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'P'"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('P', 15)"));
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (102, '01', '001', 'Pos Ziraat', 'C')"));
    }

    static HizliBelge belge(const QString& tur, const QString& no, std::vector<Kalem> kalemler,
                            bool kdvDahil = false) {
        HizliBelge b{belgeModeli(tur, no, std::move(kalemler))};
        b.model.secenekler.kdvDahil = kdvDahil;
        b.model.baslik.usdKuru = ondalik("1,5");
        b.pesin = true;
        return b;
    }
    static KasaHesabi pos() {
        return {AnaHesapKodu::Bankalar, QStringLiteral("01"), QStringLiteral("001"),
                QStringLiteral("Pos Ziraat")};
    }
    std::optional<QString> kaydet(HizliBelge& b) {
        return hizliBelgeKaydet(sirket(), b, QStringLiteral("007"));
    }
    int sayac() const { return sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'P'")); }
    // The document as the window holds it after loading it by its number.
    std::optional<HizliBelge> yukle(const QString& no) const {
        const auto y = hizliBelgeYukle(sirket(), {no, Maskeler()});
        if (!y) {
            return std::nullopt;
        }
        HizliBelge b;
        b.model.baslik = y->fatura.baslik;
        b.model.secenekler = y->fatura.secenekler;
        b.model.kalemleriYukle(std::vector<EvrakKalemi>(y->fatura.kalemler));
        b.digerSatis = y->digerSatis;
        b.pesin = y->pesin;
        b.kartla = y->kartla;
        b.pos = y->pos;
        b.odemeKayitNo = y->odemeKayitNo;
        return b;
    }
    // The live rows of the number by posting kind: description and YTL amount.
    QStringList aciklamalar(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT k.islem_Kod, c.Aciklama, c.Tutar_Ytl FROM Kayit k JOIN "
                               "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Sil = 0 ORDER BY k.Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << QStringLiteral("%1 %2 %3")
                     .arg(s.deger(0).toString(), s.deger(1).toString(), sayiMetni(s.deger(2)));
        }
        return l;
    }
    int odemeSayisi() const {
        return sayi(
            QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND islem_Kod IN "
                           "(19, 31, 37)"));
    }
    QStringList evrakTurleri(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT islem_Kod, Evrak_Kodu FROM Kayit WHERE Evrak_No = ? AND "
                               "Sil = 0 ORDER BY Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << s.deger(0).toString() + QLatin1Char('/') + s.deger(1).toString();
        }
        return l;
    }
    // The stock of a card over its live lines, in its first unit.
    double stokBakiyesi(const QString& sid) const {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(s.Giren1 - s.Cikan1), 0) FROM Stok_H s "
                                       "JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 "
                                       "AND s.Stok_Kodu = ?"),
                        {sid})
            .toDouble();
    }
    // What the cash accounts hold over the live postings, in YTL.
    double kasa() const {
        return tekDeger(sirket(), QStringLiteral(
                                      "SELECT COALESCE(SUM(CASE WHEN k.B_Hs = 100 THEN c.Tutar_Ytl "
                                      "ELSE 0 END) - SUM(CASE WHEN k.A_Hs = 100 THEN c.Tutar_Ytl "
                                      "ELSE 0 END), 0) FROM Kayit k JOIN Cari_H c ON "
                                      "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0"))
            .toDouble();
    }
};

struct SatisDurumu {
    const char* ad;
    const char* tur;
    std::vector<Kalem> kalemler;
    bool kdvDahil;
    bool diger;
    const char* para;
    QStringList beklenen;
};

// Each case worked by hand from the islem defaults: 120 / 600 for a sale's line, 391 for its
// VAT, 621 against 153 for its cost, the cash rows 100/01/001-003 by currency.
TEST_P(HizliSatisKaydiTest, SalesAndPurchasesPostTheirRecords) {
    const SatisDurumu durumlar[] = {
        {"VAT included: 118 at 18 % is 100 net and 18 VAT",
         "Hızlı Satış",
         {{"0001", "1", "Adet", "118", "118", "18", "", "60"}},
         true,
         false,
         "YTL",
         {"27:621/01/001>153/01/0001 60", "25:120/01/001>600/01/0001 100 g0/0 c1/0 lot0 d01 f100",
          "26:120/01/001>391/01/001 18", "19:100/01/001>120/01/001 118"}},
        {"VAT on top",
         "Hızlı Satış",
         {{"0001", "1", "Adet", "100", "100", "18", "", "60"}},
         false,
         false,
         "YTL",
         {"27:621/01/001>153/01/0001 60", "25:120/01/001>600/01/0001 100 g0/0 c1/0 lot0 d01 f100",
          "26:120/01/001>391/01/001 18", "19:100/01/001>120/01/001 118"}},
        {"Diğ.Satışlar: no cost, no VAT",
         "Hızlı Satış",
         {{"0001", "1", "Adet", "100", "100", "18", "", "60"}},
         true,
         true,
         "YTL",
         {"25:120/01/001>600/01/0001 100 g0/0 c1/0 lot0 d01 f100", "19:100/01/001>120/01/001 100"}},
        {"service card: credit main account 0, no cost",
         "Hızlı Satış",
         {{"0002", "1", "Adet", "20", "20", "18"}},
         false,
         false,
         "YTL",
         {"25:120/01/001>0/01/0002 20 g0/0 c1/0 lot0 d01 f20", "26:120/01/001>391/01/001 3.6",
          "19:100/01/001>120/01/001 23.6"}},
        {"second unit: 24 Koli are 2 Adet",
         "Hızlı Satış",
         {{"0001", "24", "Koli", "10", "240", "0", "", "60"}},
         false,
         false,
         "YTL",
         {"27:621/01/001>153/01/0001 60", "25:120/01/001>600/01/0001 240 g0/0 c2/24 lot0 d01 f10",
          "26:120/01/001>391/01/001 0", "19:100/01/001>120/01/001 240"}},
        {"USD 150 at 1,5 is 100",
         "Hızlı Satış",
         {{"0002", "1", "Adet", "150", "150", "0"}},
         false,
         false,
         "USD",
         {"25:120/01/001>0/01/0002 150 USD 100/0@1.5 g0/0 c1/0 lot0 d01 f150",
          "26:120/01/001>391/01/001 0 USD 0/0@1.5", "19:100/01/002>120/01/001 150 USD 100/0@1.5"}},
        {"EURO cash goes to the third cash row",
         "Hızlı Satış",
         {{"0002", "1", "Adet", "30", "30", "0"}},
         false,
         false,
         "EURO",
         {"25:120/01/001>0/01/0002 30 EURO 0/20@1.5", "26:120/01/001>391/01/001 0 EURO 0/0@1.5",
          "19:100/01/003>120/01/001 30 EURO 0/20@1.5"}},
        {"purchase: goods in at lot 0, input VAT, cash paid",
         "Hızlı Alış",
         {{"0001", "2", "Adet", "50", "100", "18"}},
         false,
         false,
         "YTL",
         {"29:153/01/0001>320/01/001 100 g2/0 c0/0 lot0 d01 f50", "30:191/01/001>320/01/001 18",
          "31:320/01/001>100/01/001 118"}},
    };
    int n = 0;
    for (const SatisDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QStringLiteral("P%1").arg(++n);
        HizliBelge b = belge(QString::fromUtf8(d.tur), no, d.kalemler, d.kdvDahil);
        b.digerSatis = d.diger;
        b.model.baslik.paraBirimi = QString::fromUtf8(d.para);
        ASSERT_EQ(kaydet(b), std::nullopt);
        QStringList satirlar = kayitlar(no);
        // The EURO line's stock row is shown after its amounts.
        for (QString& s : satirlar) {
            s.replace(QStringLiteral(" g0/0 c1/0 lot0 d01 f30"), QString());
        }
        EXPECT_EQ(satirlar.join(QStringLiteral(" | ")).toStdString(),
                  d.beklenen.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(b.model.baslik.kayitliNo, no);
        EXPECT_FALSE(b.odemeKayitNo.isEmpty());
        // A save of what is on screen rewrites in place.
        const int once = canliKayit();
        const QStringList yazilan = kayitlar(no);
        ASSERT_EQ(kaydet(b), std::nullopt);
        EXPECT_EQ(canliKayit(), once);
        EXPECT_EQ(kayitlar(no), yazilan);
    }
    EXPECT_EQ(evrakTurleri(QStringLiteral("P3")), (QStringList{"25/16", "19/9"}));
    EXPECT_EQ(evrakTurleri(QStringLiteral("P8")), (QStringList{"29/13", "30/13", "31/10"}));
}

// A new document is numbered from series "P" inside the save; a refusal gives the number back
// and writes nothing.
TEST_P(HizliSatisKaydiTest, NumberingAndRefusalsWriteNothing) {
    HizliBelge b = belge(HizliSatisTuru, QString(), {{"0001", "1", "Adet", "100", "100"}});
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_EQ(b.model.baslik.evrakNo, QStringLiteral("P15"));
    EXPECT_EQ(sayac(), 16);

    EvrakModeli fatura = belgeModeli(QStringLiteral("Alış Faturası"), QStringLiteral("P20"),
                                     {{"0002", "1", "Adet", "20", "20"}});
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("007")), std::nullopt);
    const int once = canliKayit();

    struct Ret {
        const char* ad;
        std::function<void(HizliBelge&)> boz;
        QString mesaj;
    };
    const Ret retler[] = {
        {"unknown customer", [](HizliBelge& x) { x.model.baslik.hesap = QStringLiteral("999"); },
         HizliSatisMesaji::HesapBulunamadi},
        {"zero rate",
         [](HizliBelge& x) {
             x.model.baslik.paraBirimi = ParaUsd;
             x.model.baslik.usdKuru = Ondalik();
         },
         HizliSatisMesaji::KurYok},
        {"number in use", [](HizliBelge& x) { x.model.baslik.evrakNo = QStringLiteral("P20"); },
         HizliSatisMesaji::NumaraKullanimda},
        {"unit the card does not know",
         [](HizliBelge& x) {
             EvrakKalemi k = x.model.kalem(0);
             k.birim = QStringLiteral("Kg");
             x.model.kalemDegistir(0, k, false);
         },
         QStringLiteral("Kalemin Birimi Stok Kartında Tanımlı Değil : 0001")},
        {"card without POS account", [](HizliBelge& x) { x.kartla = true; },
         HizliSatisMesaji::PosSeciniz},
    };
    for (const Ret& r : retler) {
        SCOPED_TRACE(r.ad);
        HizliBelge x = belge(HizliSatisTuru, QString(), {{"0001", "1", "Adet", "100", "100"}});
        r.boz(x);
        const HizliBelge onceki = x;
        const auto ret = kaydet(x);
        ASSERT_TRUE(ret.has_value());
        EXPECT_EQ(ret->toStdString(), r.mesaj.toStdString());
        EXPECT_EQ(canliKayit(), once);
        EXPECT_EQ(sayac(), 16) << "the drawn number is given back";
        EXPECT_EQ(x.model.baslik.evrakNo, onceki.model.baslik.evrakNo);
        EXPECT_TRUE(x.odemeKayitNo.isEmpty());
    }
}

// "Diğ.Satışlar" and the payment switched both ways rewrite the same records: one payment
// record per document, never a customer credited twice.
TEST_P(HizliSatisKaydiTest, SwitchingOptionsRewritesInPlace) {
    HizliBelge b = belge(HizliSatisTuru, QStringLiteral("P1"),
                         {{"0001", "1", "Adet", "118", "118", "18", "", "60"}}, true);
    ASSERT_EQ(kaydet(b), std::nullopt);
    const QString odeme = b.odemeKayitNo;
    const QString kalemNo = b.model.kalem(0).kayitNo;

    b.digerSatis = true;
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_EQ(evrakTurleri(QStringLiteral("P1")), (QStringList{"25/16", "19/9"}));
    EXPECT_EQ(b.model.kalem(0).kayitNo, kalemNo);
    EXPECT_TRUE(b.model.kalem(0).maliyetKayitNo.isEmpty());
    EXPECT_TRUE(b.model.baslik.kdvKayitNo.isEmpty());
    EXPECT_DOUBLE_EQ(bakiye(), 0);

    b.digerSatis = false;
    b.model.secenekler.kdvDahil = true;
    b.pesin = false;
    b.kartla = true;
    b.pos = pos();
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_EQ(evrakTurleri(QStringLiteral("P1")),
              (QStringList{"25/12", "37/20", "27/12", "26/12"}));
    EXPECT_EQ(b.odemeKayitNo, odeme) << "the cash record became the card record";
    EXPECT_TRUE(kayitlar(QStringLiteral("P1")).contains("37:102/01/001>120/01/001 118"));

    b.kartTutari = ondalik("50");
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_TRUE(kayitlar(QStringLiteral("P1")).contains("37:102/01/001>120/01/001 50"));
    EXPECT_DOUBLE_EQ(bakiye(), 68);

    b.kartla = false;
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_TRUE(b.odemeKayitNo.isEmpty());
    EXPECT_DOUBLE_EQ(bakiye(), 118);

    b.pesin = true;
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_DOUBLE_EQ(kasa(), 118);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = 'P1' AND Sil = 0 "
                                  "AND islem_Kod IN (19, 37)")),
              1);
}

// After saves, re-saves, a removed line and deletes: each sale debits its customer by its
// grand total, the balance is the live totals less the live payments, each card's stock is in
// less out of its live lines, the cash holds the live cash payments.
TEST_P(HizliSatisKaydiTest, InvariantsHoldOverSavesAndDeletes) {
    HizliBelge satis = belge(HizliSatisTuru, QString(),
                             {{"0001", "2", "Adet", "59", "118", "18", "", "60"},
                              {"0002", "1", "Adet", "10,01", "10,01", "18"}},
                             true);
    ASSERT_EQ(kaydet(satis), std::nullopt);
    // VAT-inclusive prices: the VAT record takes the rounding, the ledger the grand total.
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_NEAR(
        tekDeger(sirket(), QStringLiteral("SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON "
                                          "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND k.B_MID = "
                                          "'001' AND k.B_Hs = 120"))
            .toDouble(),
        128.01, 1e-9);
    satis.pesin = false;
    satis.model.secenekler.taksitli = true;
    ASSERT_EQ(kaydet(satis), std::nullopt);
    EXPECT_NEAR(bakiye(), 128.01, 1e-9);
    EXPECT_DOUBLE_EQ(kasa(), 0);

    HizliBelge alis = belge(HizliAlisTuru, QString(), {{"0001", "5", "Adet", "10", "50", "18"}});
    ASSERT_EQ(kaydet(alis), std::nullopt);
    EXPECT_NEAR(bakiye(), 128.01, 1e-9) << "the purchase is paid at once";
    EXPECT_DOUBLE_EQ(kasa(), -59);
    EXPECT_DOUBLE_EQ(stokBakiyesi(QStringLiteral("0001")), 3);

    // A removed line goes with its cost record at the next save.
    satis.model.kalemSil(0);
    ASSERT_EQ(kaydet(satis), std::nullopt);
    EXPECT_DOUBLE_EQ(stokBakiyesi(QStringLiteral("0001")), 5);
    EXPECT_EQ(evrakTurleri(satis.model.baslik.evrakNo), (QStringList{"25/12", "26/12"}));
    EXPECT_NEAR(bakiye(), 10.01, 1e-9);

    // A delete voids only this document, its payment and its plan.
    calistir(sirket(),
             QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, Taksit_Sayisi, Tutar, "
                            "MID1, Grup_Kodu, Sil) VALUES (?, ?, 1, 10, '001', '01', 0)"),
             {satis.model.baslik.evrakNo, EvrakKodu::Hizli_Satis});
    EXPECT_EQ(hizliBelgeSil(sirket(), satis.model.baslik.evrakNo, satis.model.baslik.surum,
                            satis.odemeKayitNo, QStringLiteral("009")),
              2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE User_Code = '009'")), 2);
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_EQ(hizliBelgeSil(sirket(), alis.model.baslik.evrakNo, alis.model.baslik.surum,
                            alis.odemeKayitNo, QStringLiteral("009")),
              2);
    EXPECT_EQ(canliKayit(), 0);
    EXPECT_DOUBLE_EQ(kasa(), 0);
    EXPECT_DOUBLE_EQ(stokBakiyesi(QStringLiteral("0001")), 0);
}

// The load gives back what the save wrote: lines and their amounts, description, options,
// payment and record numbers. A VAT-inclusive line of 10,00 at 18 % (net 8,47) comes back as
// 10,00; a purchase is described by its type.
TEST_P(HizliSatisKaydiTest, LoadAfterSave) {
    struct Durum {
        const char* ad;
        const char* tur;
        bool diger;
        bool kart;
        bool kdvDahil;
        Kalem kalem;
        const char* aciklama;
    };
    const Kalem koli{"0001", "24", "Koli", "10", "240", "18", "", "60"};
    const Kalem on{"0002", "1", "Adet", "10", "10", "18"};
    const Durum durumlar[] = {
        {"cash sale", "Hızlı Satış", false, false, false, koli, "Mart"},
        {"card sale without VAT", "Hızlı Satış", true, true, false, koli, "Mart"},
        {"purchase paid at once", "Hızlı Alış", false, false, false, koli, "Hızlı Alış"},
        {"VAT-inclusive cash sale", "Hızlı Satış", false, false, true, on, "Mart"},
        {"VAT-inclusive card sale", "Hızlı Satış", false, true, true, koli, "Mart"},
        {"VAT-inclusive purchase", "Hızlı Alış", false, false, true, on, "Hızlı Alış"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HizliBelge b = belge(QString::fromUtf8(d.tur), QString(), {d.kalem}, d.kdvDahil);
        b.digerSatis = d.diger;
        b.kartla = d.kart;
        b.pesin = !d.kart;
        b.pos = pos();
        ASSERT_EQ(kaydet(b), std::nullopt);
        FaturaYuklemeIstegi istek{b.model.baslik.evrakNo, b.model.maskeler};
        const auto y = hizliBelgeYukle(sirket(), istek);
        ASSERT_TRUE(y.has_value());
        EXPECT_EQ(y->fatura.baslik.tur, QString::fromUtf8(d.tur));
        EXPECT_EQ(y->digerSatis, d.diger);
        EXPECT_EQ(y->kartla, d.kart);
        EXPECT_EQ(y->pesin, !d.kart);
        EXPECT_EQ(y->odemeKayitNo, b.odemeKayitNo);
        EXPECT_EQ(y->pos.has_value(), d.kart);
        ASSERT_EQ(y->fatura.kalemler.size(), 1u);
        EXPECT_EQ(y->fatura.kalemler[0].kayitNo, b.model.kalem(0).kayitNo);
        EXPECT_EQ(y->fatura.kalemler[0].birim, QString::fromUtf8(d.kalem.birim));
        EXPECT_EQ(y->fatura.kalemler[0].tutar, ondalik(d.kalem.tutar));
        EXPECT_EQ(y->fatura.baslik.aciklama, QString::fromUtf8(d.aciklama));
        EXPECT_EQ(y->fatura.secenekler.kdvDahil, d.kdvDahil && !d.diger);
        EXPECT_EQ(y->fatura.baslik.kdvKayitNo, b.model.baslik.kdvKayitNo);
    }
    EXPECT_FALSE(hizliBelgeYukle(sirket(), {QStringLiteral("P99"), Maskeler()}).has_value());
}

// Random quick sales and purchases in YTL, USD and EURO from the lines of the documents'
// property test, a third of them priced in USD or EURO, and lines priced in YTL that a price in
// the sale's currency fits: each loads with the amount and the YTL price it was typed with, the
// discount put onto the total after the load gives each line the amount it has when put there
// before the save, and a save of it as loaded rewrites the same records.
TEST_P(HizliSatisKaydiTest, ForeignPricedLinesLoadAsTyped) {
    RastgeleBelge r(79);
    for (int sira = 0; sira < 9; ++sira) {
        HizliBelge b =
            belge(sira % 4 == 3 ? HizliAlisTuru : HizliSatisTuru, QString(), {}, sira % 2 == 1);
        b.model.baslik.usdKuru = ondalik("30,2517");
        b.model.baslik.euroKuru = ondalik("35,4981");
        b.model.baslik.paraBirimi = sira % 3 == 1 ? ParaUsd : sira % 3 == 2 ? ParaEuro : ParaYtl;
        const std::vector<EvrakKalemi> kalemler = r.kalemler(b.model, r.zar(1, 20), 4);
        b.model.kalemleriYukle(kalemler);
        const std::vector<Ondalik> iskontosuz = RastgeleBelge::iskontosuzTutarlar(b.model);
        ASSERT_EQ(kaydet(b), std::nullopt);
        const QString no = b.model.baslik.evrakNo;
        SCOPED_TRACE(no.toStdString());
        const QStringList once = kayitlar(no);
        std::optional<HizliBelge> y = yukle(no);
        ASSERT_TRUE(y.has_value());
        ASSERT_EQ(y->model.kalemSayisi(), static_cast<int>(kalemler.size()));
        for (std::size_t i = 0; i < kalemler.size(); ++i) {
            const EvrakKalemi& k = y->model.kalem(static_cast<int>(i));
            EXPECT_EQ(k.tutar, kalemler[i].tutar) << "line " << i;
            EXPECT_EQ(k.tutarFiyati(), kalemler[i].girilenFiyat) << "line " << i;
        }
        EXPECT_EQ(RastgeleBelge::iskontosuzTutarlar(y->model), iskontosuz);
        ASSERT_EQ(kaydet(*y), std::nullopt);
        EXPECT_EQ(kayitlar(no), once);
    }
}

// The returns and the dispatch-style posting no control reaches: their codes, VAT netted as a
// sale's, record numbers written back so a second run doubles nothing.
TEST_P(HizliSatisKaydiTest, ReturnsAndDispatchStylePosting) {
    const std::vector<Kalem> kalem{{"0001", "1", "Adet", "118", "118", "18", "", "60"}};
    EvrakModeli iade = belgeModeli(HizliSatisTuru, QStringLiteral("R1"), kalem);
    iade.secenekler.kdvDahil = true;
    ASSERT_EQ(hizliIadeKaydet(sirket(), iade, true, false, QStringLiteral("007")), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("R1")),
              (QStringList{"11:153/01/0001>621/01/001 60",
                           "9:600/01/0001>120/01/001 100 g1/0 c0/0 lot1 d01 f100",
                           "10:391/01/001>120/01/001 18"}));
    EvrakModeli alisIadesi = belgeModeli(HizliAlisTuru, QStringLiteral("R2"), kalem);
    ASSERT_EQ(hizliIadeKaydet(sirket(), alisIadesi, false, true, QStringLiteral("007")),
              std::nullopt);
    EXPECT_EQ(evrakTurleri(QStringLiteral("R2")), QStringList{"12/16"});

    EvrakModeli irs = belgeModeli(HizliSatisTuru, QStringLiteral("D1"), kalem);
    ASSERT_EQ(hizliIrsaliyeKaydet(sirket(), irs, QStringLiteral("007")), std::nullopt);
    ASSERT_EQ(hizliIrsaliyeKaydet(sirket(), irs, QStringLiteral("007")), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("D1")),
              QStringList{"25:120/01/001>600/01/0001 118 g0/0 c1/0 lot0 d01 f118"});
}

// A sale's VAT split adds up to its price: with VAT included the VAT is the VAT inside the
// price, rounded once, and the lines' nets what it leaves, so the lines, the VAT record and the
// grand total agree to the kuruş and no record is left to correct them; the sale reloads with the
// totals it was saved with and an unchanged re-save changes nothing. Hand figures: the VAT inside
// 22,35 at 20 % is 22,35 x 20 / 120 = 3,725 -> 3,73, the net 18,62; three such lines hold
// 67,05 x 20 / 120 = 11,175 -> 11,18, the net 55,87; 10,00 at 18 % holds 1,5254 -> 1,53, the net
// 8,47; two lines of 1,00 at 18 % hold 2 x 18 / 118 = 0,3051 -> 0,31, the net 1,69; VAT on top
// adds it: 22,35 + 4,47 = 26,82.
TEST_P(HizliSatisKaydiTest, VatSplitAddsUpToThePrice) {
    struct Durum {
        const char* ad;
        std::vector<Kalem> kalemler;
        bool kdvDahil;
        const char* ara;
        const char* kdv;
        const char* genel;
    };
    const Kalem satir2235{"0002", "1", "Adet", "22,35", "22,35", "20"};
    const Kalem satir100{"0002", "1", "Adet", "1", "1", "18"};
    const Durum durumlar[] = {
        {"one line of 22,35 at 20 %", {satir2235}, true, "18,62", "3,73", "22,35"},
        {"three lines of 22,35 at 20 %",
         {satir2235, satir2235, satir2235},
         true,
         "55,87",
         "11,18",
         "67,05"},
        {"one line of 10,00 at 18 %",
         {{"0002", "1", "Adet", "10", "10", "18"}},
         true,
         "8,47",
         "1,53",
         "10,00"},
        {"two lines of 1,00 at 18 %", {satir100, satir100}, true, "1,69", "0,31", "2,00"},
        {"22,35 at 20 % with VAT on top", {satir2235}, false, "22,35", "4,47", "26,82"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HizliBelge b = belge(HizliSatisTuru, QString(), d.kalemler, d.kdvDahil);
        const QString maske = b.model.maskeler.tutar;
        const EvrakToplamlari gosterilen = hizliToplamlar(b.model, false);
        EXPECT_EQ(gosterilen.araToplam.bicimle(maske), QString::fromUtf8(d.ara));
        EXPECT_EQ(gosterilen.kdv.bicimle(maske), QString::fromUtf8(d.kdv));
        EXPECT_EQ(gosterilen.genelToplam.bicimle(maske), QString::fromUtf8(d.genel));
        ASSERT_EQ(kaydet(b), std::nullopt);
        const QString no = b.model.baslik.evrakNo;
        const auto toplam = [&](int islem) {
            return tekDeger(sirket(),
                            QStringLiteral("SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON "
                                           "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                           "k.islem_Kod = ? AND k.Sil = 0"),
                            {no, islem})
                .toDouble();
        };
        EXPECT_NEAR(toplam(IslemKodu::Hizli_Satis_Kalemi), ondalik(d.ara).sayi(), 1e-9);
        EXPECT_NEAR(toplam(IslemKodu::Hizli_Satis_Kdv), ondalik(d.kdv).sayi(), 1e-9);
        // The customer is charged the grand total and credited the cash of the same amount.
        EXPECT_NEAR(tekDeger(sirket(),
                             QStringLiteral("SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c "
                                            "ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                            "k.B_Hs = 120 AND k.Sil = 0"),
                             {no})
                        .toDouble(),
                    ondalik(d.genel).sayi(), 1e-9);
        EXPECT_NEAR(bakiye(), 0, 1e-9);
        // The line records, the VAT record and the payment: nothing beside them.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0 "
                                      "AND islem_Kod NOT IN (?, ?, ?)"),
                       {no, IslemKodu::Hizli_Satis_Kalemi, IslemKodu::Hizli_Satis_Kdv,
                        IslemKodu::Nakit_Tahsilat}),
                  0)
            << kayitlar(no).join(QLatin1Char('|')).toStdString();

        const QStringList yazilan = kayitlar(no);
        std::optional<HizliBelge> y = yukle(no);
        ASSERT_TRUE(y.has_value());
        // Each line shows the price it was typed with, not its stored net grossed up again.
        ASSERT_EQ(y->model.kalemSayisi(), static_cast<int>(d.kalemler.size()));
        for (int i = 0; i < y->model.kalemSayisi(); ++i) {
            EXPECT_EQ(y->model.kalem(i).birimFiyat, ondalik(d.kalemler[i].fiyat)) << i;
        }
        const EvrakToplamlari t = hizliToplamlar(y->model, false);
        EXPECT_EQ(t.araToplam.bicimle(maske), QString::fromUtf8(d.ara));
        EXPECT_EQ(t.kdv.bicimle(maske), QString::fromUtf8(d.kdv));
        EXPECT_EQ(t.genelToplam.bicimle(maske), QString::fromUtf8(d.genel));
        ASSERT_EQ(kaydet(*y), std::nullopt);
        EXPECT_EQ(kayitlar(no), yazilan);
        EXPECT_EQ(y->odemeKayitNo, b.odemeKayitNo);
    }
}

// The sale's one payment is its own, found by its number, kind, party and date whatever key the
// window holds: a save or a delete with the key lost neither doubles nor leaves the payment, and
// a receipt typed in the cash book under the sale's number on another day is never the sale's.
TEST_P(HizliSatisKaydiTest, PaymentIsFoundByTheDocument) {
    HizliBelge b = belge(HizliSatisTuru, QString(), {{"0002", "1", "Adet", "20", "20", "0"}});
    ASSERT_EQ(kaydet(b), std::nullopt);
    const QString no = b.model.baslik.evrakNo;
    const QString odeme = b.odemeKayitNo;
    b.odemeKayitNo.clear();
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_EQ(b.odemeKayitNo, odeme);
    EXPECT_EQ(odemeSayisi(), 1);
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_GT(hizliBelgeSil(sirket(), no, b.model.baslik.surum, QString(), QStringLiteral("009")),
              0);
    EXPECT_EQ(odemeSayisi(), 0);
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_DOUBLE_EQ(kasa(), 0);

    HizliBelge veresiye =
        belge(HizliSatisTuru, QString(), {{"0002", "1", "Adet", "20", "20", "0"}});
    veresiye.pesin = false;
    ASSERT_EQ(kaydet(veresiye), std::nullopt);
    const QString no2 = veresiye.model.baslik.evrakNo;
    tahsilatYaz(no2, QDate(2024, 3, 5), QStringLiteral("5"));
    if (HasFatalFailure()) {
        return;
    }
    std::optional<HizliBelge> y = yukle(no2);
    ASSERT_TRUE(y.has_value());
    EXPECT_TRUE(y->odemeKayitNo.isEmpty());
    EXPECT_FALSE(y->pesin);
    ASSERT_EQ(kaydet(*y), std::nullopt);
    EXPECT_TRUE(aciklamalar(no2).contains(QStringLiteral("19 Tahsilat 5")))
        << aciklamalar(no2).join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(bakiye(), 15);
    EXPECT_GT(hizliBelgeSil(sirket(), no2, y->model.baslik.surum, QString(), QStringLiteral("009")),
              0);
    EXPECT_EQ(odemeSayisi(), 1) << "the receipt stays";
}

// A receipt typed in the cash book under a credit sale's number, from its customer and on its
// day, is not the sale's payment: a reload leaves "Peşin Satış" unticked, a re-save leaves the
// receipt as typed, paying at once writes the sale a payment of its own, and deleting the sale
// keeps the receipt.
TEST_P(HizliSatisKaydiTest, AReceiptUnderTheSalesNumberIsNeverItsPayment) {
    HizliBelge veresiye =
        belge(HizliSatisTuru, QString(), {{"0002", "1", "Adet", "20", "20", "0"}});
    veresiye.pesin = false;
    ASSERT_EQ(kaydet(veresiye), std::nullopt);
    const QString no = veresiye.model.baslik.evrakNo;
    QString makbuzNo;
    tahsilatYaz(no, veresiye.model.baslik.tarih, QStringLiteral("50"), &makbuzNo);
    if (HasFatalFailure()) {
        return;
    }
    const QString makbuz = QStringLiteral("19 Tahsilat 50");

    std::optional<HizliBelge> y = yukle(no);
    ASSERT_TRUE(y.has_value());
    EXPECT_FALSE(y->pesin);
    EXPECT_TRUE(y->odemeKayitNo.isEmpty());
    ASSERT_EQ(kaydet(*y), std::nullopt);
    EXPECT_TRUE(aciklamalar(no).contains(makbuz))
        << aciklamalar(no).join(QLatin1Char('|')).toStdString();
    // 20,00 sold, 50,00 received.
    EXPECT_DOUBLE_EQ(bakiye(), -30);

    y->pesin = true;
    ASSERT_EQ(kaydet(*y), std::nullopt);
    EXPECT_NE(y->odemeKayitNo, makbuzNo);
    EXPECT_TRUE(aciklamalar(no).contains(makbuz))
        << aciklamalar(no).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(aciklamalar(no).contains(QStringLiteral("19 Peşin TahSilat 20")));
    EXPECT_DOUBLE_EQ(bakiye(), -50);
    std::optional<HizliBelge> yine = yukle(no);
    ASSERT_TRUE(yine.has_value());
    EXPECT_EQ(yine->odemeKayitNo, y->odemeKayitNo);

    EXPECT_GT(
        hizliBelgeSil(sirket(), no, yine->model.baslik.surum, QString(), QStringLiteral("009")), 0);
    EXPECT_EQ(aciklamalar(no), QStringList{makbuz});
    EXPECT_DOUBLE_EQ(bakiye(), -50);
}

// "Diğ.Satışlar" ticked and a stock line removed in one save: the removed line and its cost
// record are voided under the type they were stored in, the line left moves to the other
// sale's type, and the customer pays the lines without VAT.
TEST_P(HizliSatisKaydiTest, OtherSaleTickedWithALineRemovedInOneSave) {
    HizliBelge b = belge(HizliSatisTuru, QString(),
                         {{"0001", "1", "Adet", "100", "100", "18", "", "60"},
                          {"0002", "1", "Adet", "20", "20", "18"}});
    ASSERT_EQ(kaydet(b), std::nullopt);
    const QString no = b.model.baslik.evrakNo;
    ASSERT_EQ(evrakTurleri(no), (QStringList{"27/12", "25/12", "25/12", "26/12", "19/9"}));

    b.digerSatis = true;
    b.model.kalemSil(0);
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_EQ(evrakTurleri(no), (QStringList{"25/16", "19/9"}));
    Sorgu s(sirket(),
            QStringLiteral("SELECT islem_Kod, Evrak_Kodu FROM Kayit WHERE Evrak_No = ? AND Sil = 1 "
                           "ORDER BY Kayit_No"),
            {no});
    s.calistir();
    QStringList iptal;
    while (s.sonraki()) {
        iptal << s.deger(0).toString() + QLatin1Char('/') + s.deger(1).toString();
    }
    EXPECT_EQ(iptal, (QStringList{"27/12", "25/12", "26/12"}));
    EXPECT_DOUBLE_EQ(stokBakiyesi(QStringLiteral("0001")), 0);
    EXPECT_TRUE(aciklamalar(no).contains(QStringLiteral("19 Peşin TahSilat 20")));
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_DOUBLE_EQ(kasa(), 20);
}

// A quick purchase says "Hızlı Alış" on its lines and its description on its VAT record; a new
// document passes over a number a live row already holds (here an invoice numbered P15).
TEST_P(HizliSatisKaydiTest, PurchaseDescriptionsAndTheNextFreeNumber) {
    EvrakModeli fatura = belgeModeli(QStringLiteral("Alış Faturası"), QStringLiteral("P15"),
                                     {{"0002", "1", "Adet", "20", "20"}});
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("007")), std::nullopt);
    HizliBelge b = belge(HizliAlisTuru, QString(), {{"0002", "2", "Adet", "50", "100", "18"}});
    ASSERT_EQ(kaydet(b), std::nullopt);
    EXPECT_EQ(b.model.baslik.evrakNo, QStringLiteral("P16"));
    EXPECT_EQ(sayac(), 17);
    EXPECT_EQ(aciklamalar(QStringLiteral("P16")),
              (QStringList{"29 Hızlı Alış 100", "30 Mart 18", "31 Peşin Ödeme 118"}));
}

// Every purchase draws its lot past every lot handed out: an invoice re-saved with its lot
// emptied, after a purchase dispatch note took the next lot, gets a lot of its own.
TEST_P(HizliSatisKaydiTest, NoPurchaseReusesALot) {
    EvrakModeli fatura = belgeModeli(QStringLiteral("Alış Faturası"), QStringLiteral("A1"),
                                     {{"0001", "1", "Adet", "10", "10"}});
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("007")), std::nullopt);
    EvrakModeli irs =
        belgeModeli(AlisIrsaliyesi, QStringLiteral("I1"), {{"0001", "1", "Adet", "10", "10"}});
    ASSERT_EQ(irsaliyeKaydet(sirket(), irs, QStringLiteral("007")), std::nullopt);
    EXPECT_EQ(fatura.kalem(0).lotNo, QStringLiteral("1"));
    EXPECT_EQ(irs.kalem(0).lotNo, QStringLiteral("2"));
    EvrakKalemi k = fatura.kalem(0);
    k.lotNo.clear();
    fatura.kalemDegistir(0, k, false);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("007")), std::nullopt);
    EXPECT_EQ(fatura.kalem(0).lotNo, QStringLiteral("3"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                                  "s.Kayit_No WHERE k.Sil = 0 AND s.Lot_No = 2")),
              1);
}

// Two quick sales paid in cash, saved at the same moment: without a number each draws its own
// from series "P"; under one typed number one is stored and the other refused. Each stored sale
// has its own payment.
TEST_P(HizliSatisKaydiTest, TwoSalesAtOnceNeverShareANumber) {
    const auto kaydet = [](HizliBelge& b) {
        return
            [&b](const QSqlDatabase& db) { return hizliBelgeKaydet(db, b, QStringLiteral("007")); };
    };
    const auto canli = [&](const char* no) {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0"),
                    {QString::fromUtf8(no)});
    };
    HizliBelge a = belge(HizliSatisTuru, QString(), {{"0002", "1", "Adet", "20", "20"}});
    HizliBelge b = a;
    const auto s = ayniAnda({QStringLiteral("Kayit")}, kaydet(a), kaydet(b));
    EXPECT_EQ(s[0].ret, std::nullopt);
    EXPECT_EQ(s[1].ret, std::nullopt);
    QStringList numaralar{a.model.baslik.evrakNo, b.model.baslik.evrakNo};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("P15"), QStringLiteral("P16")}));
    EXPECT_EQ(sayac(), 17);
    EXPECT_EQ(odemeSayisi(), 2);
    // The line, its VAT and its payment.
    EXPECT_EQ(canli("P15"), 3);
    EXPECT_EQ(canli("P16"), 3);

    HizliBelge c =
        belge(HizliSatisTuru, QStringLiteral("P40"), {{"0002", "1", "Adet", "20", "20"}});
    HizliBelge d = c;
    EXPECT_EQ(birininReddi(ayniAnda({QStringLiteral("Kayit")}, kaydet(c), kaydet(d))),
              HizliSatisMesaji::NumaraKullanimda);
    EXPECT_EQ(canli("P40"), 3);
    EXPECT_EQ(odemeSayisi(), 3);
}

// A line removal or a delete and another user's save of the same sale, loaded in the same
// version, at the same moment: one goes through whole, the other is refused in the version's
// words, never a database error, and the sale's cash receipt still settles what its customer
// owes.
TEST_P(HizliSatisKaydiTest, ARemovalOrADeleteMeetingASaveOfTheSale) {
    struct Durum {
        const char* ad;
        std::function<std::optional<QString>(const QSqlDatabase&, HizliBelge&)> a;
        int aninKalemleri;  // the live lines when A went through
    };
    const Durum durumlar[] = {
        {"removal",
         [](const QSqlDatabase& db, HizliBelge& a) {
             return hizliKalemSil(db, a, 1, QStringLiteral("007"));
         },
         1},
        {"delete",
         [](const QSqlDatabase& db, HizliBelge& a) -> std::optional<QString> {
             try {
                 hizliBelgeSil(db, a.model.baslik.kayitliNo, a.model.baslik.surum, a.odemeKayitNo,
                               QStringLiteral("007"));
             } catch (const KayitReddi& ret) {
                 return ret.mesaj;
             }
             return std::nullopt;
         },
         0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HizliBelge satis = belge(HizliSatisTuru, QString(),
                                 {{"0001", "1", "Adet", "118", "118", "18", "", "60"},
                                  {"0002", "1", "Adet", "59", "59", "18"}},
                                 true);
        ASSERT_EQ(kaydet(satis), std::nullopt);
        const QString no = satis.model.baslik.evrakNo;
        std::optional<HizliBelge> a = yukle(no);
        std::optional<HizliBelge> b = yukle(no);
        ASSERT_TRUE(a && b);
        b->model.kalemEkle(kalem({"0002", "2", "Adet", "59", "118", "18"}));
        const auto sonuc = ayniAnda(
            {QStringLiteral("Kayit")}, [&](const QSqlDatabase& db) { return d.a(db, *a); },
            [&](const QSqlDatabase& db) {
                return hizliBelgeKaydet(db, *b, QStringLiteral("002"));
            });
        EXPECT_EQ(birininReddi(sonuc), std::optional<QString>(SurumMesaji::Belge));
        const int kalemler =
            sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND islem_Kod = ? "
                                "AND Sil = 0"),
                 {no, IslemKodu::Hizli_Satis_Kalemi});
        EXPECT_EQ(kalemler, sonuc[0].ret ? 3 : d.aninKalemleri);
        EXPECT_NEAR(bakiye(), 0, 1e-9);
    }
}

ONM_MOTORLAR(HizliSatisKaydiTest);

}  // namespace
}  // namespace onm::test
