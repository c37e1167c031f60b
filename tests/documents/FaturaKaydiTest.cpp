#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <map>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "definitions/KodluTanimlar.h"
#include "definitions/PLASIYERTANIM.h"
#include "documents/AktarilanKart.h"
#include "documents/ElleKomisyon.h"
#include "documents/KayitOrtami.h"
#include "documents/Maliyet.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "ledger/DigerHesaplar.h"
#include "ortak/HesapTutarlari.h"
#include "ortak/IkiAhmet.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "stock/StokKartIslemleri.h"

namespace onm::test {
namespace {

class FaturaKaydiTest : public KayitTesti {
  protected:
    // The salesman "Ali Veli" with 2,5 % on stock group 01.
    void aliVeli() {
        calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                          "Hesap_Adi) VALUES (792, '01', '001', 'Ali Veli')"));
        calistir(sirket(), QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, "
                                          "Stok_Grubu, Oran, Sil) VALUES (792, '01', '001', "
                                          "'01', 2.5, 0)"));
    }
    // A second "Ali Veli" (792/01/002) with 10 % on group 01, and "Ayşe Kaya" (792/01/003)
    // with 5 %, beside the first.
    void ikiAliVeli() {
        aliVeli();
        calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                          "Hesap_Adi) VALUES (792, '01', '002', 'Ali Veli')"));
        calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                          "Hesap_Adi) VALUES (792, '01', '003', 'Ayşe Kaya')"));
        calistir(sirket(), QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, "
                                          "Stok_Grubu, Oran, Sil) VALUES (792, '01', '002', "
                                          "'01', 10, 0), (792, '01', '003', '01', 5, 0)"));
    }
    std::optional<QString> kaydet(EvrakModeli& m) {
        return faturaKaydet(sirket(), m, QStringLiteral("001"));
    }
    // The invoice as the window gets it back from the loader; an empty model when none is live.
    EvrakModeli yukle(const QString& no, const Maskeler& maskeler = Maskeler{}) {
        const std::optional<YuklenenFatura> y = faturaYukle(sirket(), {no, maskeler});
        EvrakModeli geri;
        geri.maskeler = maskeler;
        if (y) {
            geri.baslik = y->baslik;
            geri.secenekler = y->secenekler;
            geri.kalemleriYukle(y->kalemler);
        }
        return geri;
    }
};

// A stock line on 153 (2 for 100, cost 60) and a service line (1 for 20), 18 % VAT each.
const std::vector<Kalem> ikiKalem{{"0001", "2", "Adet", "50", "100", "18", "", "60"},
                                  {"0002", "1", "Adet", "20", "20"}};

struct TurDurumu {
    const char* tur;
    const char* no;
    QStringList beklenen;
};

// Each kind of invoice posts its sides, kinds, cost records and stock direction from islem.
TEST_P(FaturaKaydiTest, EachKindPostsItsRecords) {
    const TurDurumu durumlar[] = {
        {"Satış Faturası",
         "120",
         {"4:621/01/001>153/01/0001 60", "2:120/01/001>600/01/0001 100 g0/0 c2/0 lot0 d01 f50",
          "2:120/01/001>0/01/0002 20 g0/0 c1/0 lot0 d01 f20", "3:120/01/001>391/01/001 21.6"}},
        {"Alış Faturası",
         "A77",
         {"6:153/01/0001>320/01/001 100 g2/0 c0/0 lot1 d01 f50",
          "6:0/01/0002>320/01/001 20 g1/0 c0/0 lot0 d01 f20", "7:191/01/001>320/01/001 21.6"}},
        {"Satış İade Faturası",
         "R5",
         {"11:153/01/0001>621/01/001 60", "9:600/01/0001>120/01/001 100 g2/0 c0/0 lot2 d01 f50",
          "9:0/01/0002>120/01/001 20 g1/0 c0/0 lot0 d01 f20", "10:391/01/001>120/01/001 21.6"}},
        {"Alış İade Faturası",
         "130",
         {"12:320/01/001>153/01/0001 100 g0/0 c2/0 lot0 d01 f50",
          "12:320/01/001>0/01/0002 20 g0/0 c1/0 lot0 d01 f20", "13:320/01/001>191/01/001 21.6"}},
    };
    for (const TurDurumu& d : durumlar) {
        SCOPED_TRACE(d.tur);
        EvrakModeli m = belgeModeli(QString::fromUtf8(d.tur), QString::fromUtf8(d.no), ikiKalem);
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(kayitlar(QString::fromUtf8(d.no)), d.beklenen);
        // The model holds what it posted, so the next save rewrites it.
        EXPECT_EQ(m.baslik.kayitliNo, QString::fromUtf8(d.no));
        EXPECT_FALSE(m.kalem(0).kayitNo.isEmpty());
        EXPECT_FALSE(m.baslik.kdvKayitNo.isEmpty());
        EXPECT_EQ(m.kalem(1).lotNo, QStringLiteral("0"));
        EXPECT_EQ(m.kalem(1).maliyetKayitNo, QString());
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"),
                       {QString::fromUtf8(d.no)}),
                  1);
    }
    // The sale's line points at its cost record.
    EXPECT_EQ(sayi(QStringLiteral("SELECT c.Alis_Kyt_No FROM Kayit k JOIN Cari_H c ON "
                                  "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = '120' AND "
                                  "k.islem_Kod = 2 AND k.B_Hs = 120 AND k.A_Hs = 600")),
              sayi(QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = '120' AND "
                                  "islem_Kod = 4")));
}

struct TutarDurumu {
    const char* ad;
    const char* para;
    bool kdvDahil;
    Kalem kalem;
    QStringList beklenen;
};

// Amounts: VAT-inclusive prices come off the net, foreign currencies at the document's rate,
// the second unit at the card's factor.
TEST_P(FaturaKaydiTest, AmountsUnitsAndCurrencies) {
    const TutarDurumu durumlar[] = {
        {"kdv dahil",
         "YTL",
         true,
         {"0001", "10", "Adet", "11,80", "118"},
         {"2:120/01/001>600/01/0001 100 g0/0 c10/0 lot0 d01 f10", "3:120/01/001>391/01/001 18"}},
        {"usd",
         "USD",
         false,
         {"0001", "20", "Adet", "50", "1000", "0"},
         {"2:120/01/001>600/01/0001 1000 USD 800/0@1.25 g0/0 c20/0 lot0 d01 f50",
          "3:120/01/001>391/01/001 0 USD 0/0@1.25"}},
        {"euro",
         "EURO",
         false,
         {"0001", "6", "Adet", "50", "300", "10"},
         {"2:120/01/001>600/01/0001 300 EURO 0/200@1.5 g0/0 c6/0 lot0 d01 f50",
          "3:120/01/001>391/01/001 30 EURO 0/20@1.5"}},
        {"ikinci birim",
         "YTL",
         false,
         {"0001", "24", "Koli", "10", "240", "0"},
         {"2:120/01/001>600/01/0001 240 g0/0 c2/24 lot0 d01 f10", "3:120/01/001>391/01/001 0"}},
    };
    int no = 500;
    for (const TutarDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Kalem k = d.kalem;
        k.maliyet = nullptr;
        EvrakModeli m = belgeModeli(SatisFaturasi, QString::number(++no), {k});
        m.baslik.paraBirimi = QString::fromUtf8(d.para);
        m.secenekler.kdvDahil = d.kdvDahil;
        ASSERT_EQ(kaydet(m), std::nullopt);
        // The cost record is kept in YTL under the document's currency.
        QString maliyet = QStringLiteral("4:621/01/001>153/01/0001 0");
        if (m.baslik.paraBirimi != ParaYtl) {
            maliyet += QStringLiteral(" %1 0/0@0").arg(m.baslik.paraBirimi);
        }
        QStringList beklenen{maliyet};
        beklenen << d.beklenen;
        EXPECT_EQ(kayitlar(QString::number(no)), beklenen);
    }
}

// A line that would bill its amount and move none of its goods refuses the save in words, in
// every engine that posts such lines: a unit its card does not have (an empty one included: the
// cards' second units are stored empty), a quantity of 0 (typed, or in the second unit where its
// first-unit figure is 0 even at twelve decimals), or a card an import stored without a unit,
// told so whatever unit the line has. Nothing of the document is written, its good first
// line included. (The lines here carry their card's SID2 as its code.)
TEST_P(FaturaKaydiTest, ALineThatWouldMoveNoGoodsRefusesTheSave) {
    aktarilanKart(9, QStringLiteral("B9"), QStringLiteral("Birimsiz"), QString());
    const QString birimYok = QStringLiteral("Kalemin Birimi Stok Kartında Tanımlı Değil : ");
    const QString miktarYok = QStringLiteral("Kalemin Miktarı Sıfır Olarak Kaydedilemez : ");
    const QString birimsizKart =
        QStringLiteral("Stok Kartında Birim Tanımlı Değil. Lütfen Stok Kartına Birim Giriniz : ");
    const struct {
        const char* ad;
        Kalem kalem;
        QString mesaj;
    } durumlar[] = {
        {"unit the card does not have", {"0001", "3", "Kg", "10", "30", "0"}, birimYok + "0001"},
        {"no unit", {"0001", "7", "", "13,57", "94,99", "0"}, birimYok + "0001"},
        {"no unit, service card", {"0002", "1", "", "50", "50", "0"}, birimYok + "0002"},
        {"quantity 0", {"0001", "0", "Adet", "10", "0", "0"}, miktarYok + "0001"},
        // 0,000000000005 Koli at 12 a piece: 0,00000000000041.. Adet, nothing at twelve
        // decimals.
        {"a second-unit quantity that moves nothing in the first",
         {"0001", "0,000000000005", "Koli", "10", "0", "0"},
         "0,000000000005 Koli, Adet Biriminde Sıfıra Yuvarlanıyor. Lütfen Daha Büyük Bir Miktar "
         "Giriniz : 0001"},
        {"card without a unit", {"0009", "7", "", "13,57", "94,99", "0"}, birimsizKart + "0009"},
        {"card without a unit, a unit typed",
         {"0009", "7", "Adet", "13,57", "94,99", "0"},
         birimsizKart + "0009"},
    };
    const struct {
        const char* ad;
        const QString* tur;
        std::function<std::optional<QString>(EvrakModeli&)> kaydet;
    } motorlar[] = {
        {"invoice", &SatisFaturasi, [this](EvrakModeli& m) { return kaydet(m); }},
        {"purchase invoice", &AlisFaturasi, [this](EvrakModeli& m) { return kaydet(m); }},
        {"dispatch note", &SatisIrsaliyesi,
         [this](EvrakModeli& m) { return irsaliyeKaydet(sirket(), m, QStringLiteral("001")); }},
        {"order", &SatisSiparisi,
         [this](EvrakModeli& m) { return siparisKaydet(sirket(), m, QStringLiteral("001")); }},
        {"purchase order", &AlisSiparisi,
         [this](EvrakModeli& m) { return siparisKaydet(sirket(), m, QStringLiteral("001")); }},
    };
    int no = 600;
    for (const auto& motor : motorlar) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(motor.ad) + ": " + d.ad);
            const QString belgeNo = QString::number(++no);
            EvrakModeli m =
                belgeModeli(*motor.tur, belgeNo, {{"0001", "1", "Adet", "10", "10", "0"}, d.kalem});
            EXPECT_EQ(motor.kaydet(m), std::optional<QString>(d.mesaj));
            EXPECT_EQ(
                sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ?"), {belgeNo}),
                0);
            EXPECT_EQ(
                sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"), {belgeNo}),
                0);
            EXPECT_TRUE(m.baslik.kayitliNo.isEmpty());
            EXPECT_TRUE(m.kalem(0).kayitNo.isEmpty());
        }
    }
}

// A line in its card's second unit moves the quantity typed in that unit and quantity / factor
// to twelve decimals in the first, in every engine that posts stock lines, goods in or out,
// whatever decimals the company keeps: of the lamp (12 Koli to an Adet) 18 Koli move 1,5 Adet,
// 1 Koli 0,08333333333333.. -> 0,083333333333 and 0,05 Koli 0,00416666666666.. ->
// 0,004166666667.
TEST_P(FaturaKaydiTest, ASecondUnitLineMovesItsQuotientInEveryEngine) {
    const auto irsaliye = [this](EvrakModeli& m) {
        return irsaliyeKaydet(sirket(), m, QStringLiteral("001"));
    };
    const auto siparis = [this](EvrakModeli& m) {
        return siparisKaydet(sirket(), m, QStringLiteral("001"));
    };
    const auto fatura = [this](EvrakModeli& m) { return kaydet(m); };
    const struct {
        const QString* tur;
        std::function<std::optional<QString>(EvrakModeli&)> kaydet;
        bool girer;  // the goods come in
        bool siparis;
    } motorlar[] = {
        {&SatisFaturasi, fatura, false, false},     {&AlisFaturasi, fatura, true, false},
        {&SatisIadeFaturasi, fatura, true, false},  {&AlisIadeFaturasi, fatura, false, false},
        {&SatisIrsaliyesi, irsaliye, false, false}, {&AlisIrsaliyesi, irsaliye, true, false},
        {&SatisSiparisi, siparis, false, true},     {&AlisSiparisi, siparis, true, true},
    };
    const char* const tasinanlar[] = {"1.5/18", "0.083333333333/1", "0.004166666667/0.05"};
    int no = 650;
    for (const auto& motor : motorlar) {
        SCOPED_TRACE(motor.tur->toStdString());
        const QString belgeNo = QString::number(++no);
        EvrakModeli m = belgeModeli(*motor.tur, belgeNo,
                                    {{"0001", "18", "Koli", "10", "180", "0"},
                                     {"0001", "1", "Koli", "10", "10", "0"},
                                     {"0001", "0,05", "Koli", "10", "0,5", "0"}});
        ASSERT_EQ(motor.kaydet(m), std::nullopt);
        Sorgu q(sirket(),
                QStringLiteral("SELECT s.Giren1, s.Giren2, s.Cikan1, s.Cikan2 FROM Kayit k JOIN "
                               "%1 s ON s.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                               "k.Sil = 0 ORDER BY k.Kayit_No")
                    .arg(motor.siparis ? QLatin1String("Stok_Sip") : QLatin1String("Stok_H")),
                {belgeNo});
        q.calistir();
        QStringList gercek;
        while (q.sonraki()) {
            gercek << QStringLiteral("g%1/%2 c%3/%4")
                          .arg(sayiMetni(q.deger(0)), sayiMetni(q.deger(1)), sayiMetni(q.deger(2)),
                               sayiMetni(q.deger(3)));
        }
        QStringList beklenen;
        for (const char* t : tasinanlar) {
            beklenen << (motor.girer ? QStringLiteral("g%1 c0/0") : QStringLiteral("g0/0 c%1"))
                            .arg(QLatin1String(t));
        }
        EXPECT_EQ(gercek, beklenen);
    }
}

// The general discount and the rounding of VAT-inclusive prices reach the party as a record
// of its own, so the party's ledger equals the grand total, and a re-save keeps it in place.
TEST_P(FaturaKaydiTest, GeneralDiscountPostedSoTheLedgerEqualsTheGrandTotal) {
    EvrakModeli m = belgeModeli(
        SatisFaturasi, QStringLiteral("140"),
        {{"0001", "1", "Adet", "100", "100", "18", "", "40"}, {"0002", "1", "Adet", "50", "50"}});
    m.secenekler.genelIskonto = true;
    m.secenekler.genelIskontoOrani = 10;
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(m.toplamlar().genelToplam, ondalik("159,3"));
    EXPECT_EQ(kayitlar(QStringLiteral("140")),
              (QStringList{"4:621/01/001>153/01/0001 40",
                           "2:120/01/001>600/01/0001 100 g0/0 c1/0 lot0 d01 f100",
                           "2:120/01/001>0/01/0002 50 g0/0 c1/0 lot0 d01 f50",
                           "3:120/01/001>391/01/001 24.3", "2:120/01/001>600/01/001 -15"}));
    EXPECT_DOUBLE_EQ(bakiye(), 159.3);
    const QString iskonto = m.baslik.iskKayitNo;
    ASSERT_FALSE(iskonto.isEmpty());

    // Lost by the window (a load that did not bring it): the re-save finds its own record.
    m.baslik.iskKayitNo.clear();
    m.secenekler.genelIskontoOrani = 20;
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(m.baslik.iskKayitNo, iskonto);
    EXPECT_DOUBLE_EQ(bakiye(), 141.6);

    // Without the discount the record goes.
    m.secenekler.genelIskonto = false;
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_TRUE(m.baslik.iskKayitNo.isEmpty());
    EXPECT_DOUBLE_EQ(bakiye(), 177);

    // VAT-inclusive prices whose net parts round apart: the difference is posted too.
    EvrakModeli d = belgeModeli(SatisFaturasi, QStringLiteral("141"),
                                {{"0002", "1", "Adet", "10", "10"},
                                 {"0002", "1", "Adet", "10", "10"},
                                 {"0002", "1", "Adet", "10", "10"}});
    d.secenekler.kdvDahil = true;
    ASSERT_EQ(kaydet(d), std::nullopt);
    EXPECT_DOUBLE_EQ(bakiye(), 177 + 30);
}

// A saved invoice saved again rewrites its own records in place and nothing else; a deleted
// line goes with its cost record, a changed depot moves the stock.
TEST_P(FaturaKaydiTest, ResaveRewritesInPlace) {
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("150"),
                                {{"0001", "2", "Adet", "50", "100", "18", "", "60"},
                                 {"0001", "1", "Adet", "50", "50", "18", "", "30"}});
    ASSERT_EQ(kaydet(m), std::nullopt);
    EvrakModeli baska = belgeModeli(AlisFaturasi, QStringLiteral("A1"), ikiKalem);
    ASSERT_EQ(kaydet(baska), std::nullopt);
    const QStringList baskasi = kayitlar(QStringLiteral("A1"));
    const int enBuyuk = sayi(QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit"));
    const QString satir = m.kalem(0).kayitNo;
    const QString kdv = m.baslik.kdvKayitNo;

    EvrakKalemi degisen = m.kalem(0);
    degisen.tutar = 120;
    degisen.depo = QStringLiteral("02   Yan");
    m.kalemDegistir(0, degisen, false);
    m.kalemSil(1);
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(m.kalem(0).kayitNo, satir);
    EXPECT_EQ(m.baslik.kdvKayitNo, kdv);
    EXPECT_EQ(sayi(QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit")), enBuyuk);
    EXPECT_EQ(kayitlar(QStringLiteral("150")),
              (QStringList{"4:621/01/001>153/01/0001 60",
                           "2:120/01/001>600/01/0001 120 g0/0 c2/0 lot0 d02 f50",
                           "3:120/01/001>391/01/001 21.6"}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = '150' AND "
                                  "Sil = 1 AND User_Code = '001'")),
              2);
    EXPECT_EQ(kayitlar(QStringLiteral("A1")), baskasi);
    EXPECT_TRUE(m.silinecekKayitlar().isEmpty());

    // Renumbered to a free number: the records and the options row move with it.
    m.baslik.evrakNo = QStringLiteral("151");
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_TRUE(kayitlar(QStringLiteral("150")).isEmpty());
    EXPECT_EQ(kayitlar(QStringLiteral("151")).size(), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '151'")), 1);

    // A record number that is not this invoice's is neither rewritten nor replaced by a new
    // record: the save is refused and writes nothing.
    const QStringList kendisi = kayitlar(QStringLiteral("151"));
    m.kayitNolariniYaz(0, baska.kalem(0).kayitNo, m.kalem(0).maliyetKayitNo);
    EXPECT_EQ(kaydet(m), std::optional<QString>(DegismisKalemMesaji::Fatura));
    EXPECT_EQ(kayitlar(QStringLiteral("A1")), baskasi);
    EXPECT_EQ(kayitlar(QStringLiteral("151")), kendisi);
}

// A reloaded line shows the unit price it was saved with, in its document currency's price
// decimals (USD 4, YTL 2), and a re-save changes no record. VAT-inclusive prices are stored net:
// 10,00 at 18 % as 8,47 (which grosses up to 9,99), 1,2345 USD at 18 % as 1,0462.
TEST_P(FaturaKaydiTest, ReloadShowsThePriceAsSaved) {
    struct Durum {
        const char* ad;
        const char* para;
        bool kdvDahil;
        Kalem kalem;
        double saklanan;  // B_Fiyat
    };
    const Durum durumlar[] = {
        {"VAT-inclusive 10,00 at 18 %", "YTL", true, {"0002", "1", "Adet", "10", "10"}, 8.47},
        {"USD 1.000 x 1,2345",
         "USD",
         false,
         {"0002", "1000", "Adet", "1,2345", "1234,5", "0"},
         1.2345},
        {"USD VAT-inclusive 1,2345 at 18 %",
         "USD",
         true,
         {"0002", "1", "Adet", "1,2345", "1,23"},
         1.0462},
    };
    int no = 700;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EvrakModeli m = belgeModeli(SatisFaturasi, QString::number(++no), {d.kalem});
        m.maskeler.dvz1Fiyat = QStringLiteral("##,###0.0000");
        m.baslik.paraBirimi = QString::fromUtf8(d.para);
        m.secenekler.kdvDahil = d.kdvDahil;
        ASSERT_EQ(kaydet(m), std::nullopt);
        const QString evrakNo = m.baslik.evrakNo;
        EXPECT_NEAR(tekDeger(sirket(),
                             QStringLiteral("SELECT c.B_Fiyat FROM Kayit k JOIN Cari_H c ON "
                                            "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                            "k.islem_Kod = ? AND k.Sil = 0"),
                             {evrakNo, IslemKodu::Satis_Kalemi})
                        .toDouble(),
                    d.saklanan, 1e-9);
        const QStringList yazilan = kayitlar(evrakNo);

        const std::optional<YuklenenFatura> y = faturaYukle(sirket(), {evrakNo, m.maskeler});
        ASSERT_TRUE(y.has_value());
        ASSERT_EQ(y->kalemler.size(), 1u);
        EXPECT_EQ(y->kalemler[0].birimFiyat, ondalik(d.kalem.fiyat));
        EXPECT_EQ(y->kalemler[0].tutar, ondalik(d.kalem.tutar));
        EvrakModeli geri;
        geri.maskeler = m.maskeler;
        geri.baslik = y->baslik;
        geri.secenekler = y->secenekler;
        geri.kalemleriYukle(y->kalemler);
        ASSERT_EQ(kaydet(geri), std::nullopt);
        EXPECT_EQ(kayitlar(evrakNo), yazilan);
    }
}

// Purchase lines without a lot get the next lot once; a re-save sends the same lot.
TEST_P(FaturaKaydiTest, LotsDrawnOnceForIncomingLines) {
    EvrakModeli a = belgeModeli(
        AlisFaturasi, QStringLiteral("A5"),
        {{"0001", "1", "Adet", "10", "10", "18", "7"}, {"0001", "5", "Adet", "10", "50"}});
    ASSERT_EQ(kaydet(a), std::nullopt);
    EXPECT_EQ(a.kalem(0).lotNo, QStringLiteral("7"));
    EXPECT_EQ(a.kalem(1).lotNo, QStringLiteral("8"));
    ASSERT_EQ(kaydet(a), std::nullopt);
    EXPECT_EQ(a.kalem(1).lotNo, QStringLiteral("8"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT MAX(Lot_No) FROM Stok_H")), 8);

    EvrakModeli s = belgeModeli(SatisFaturasi, QStringLiteral("160"),
                                {{"0001", "2", "Adet", "10", "20", "18", "8", "20"}});
    ASSERT_EQ(kaydet(s), std::nullopt);
    EXPECT_EQ(sayi(QStringLiteral("SELECT s.Lot_No FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                                  "s.Kayit_No WHERE k.Evrak_No = '160'")),
              8);
}

struct RedDurumu {
    const char* ad;
    std::function<void(EvrakModeli&)> boz;
    QString mesaj;
};

// What cannot be posted whole is refused before anything is written.
TEST_P(FaturaKaydiTest, RefusalsWriteNothing) {
    EvrakModeli mevcut = belgeModeli(AlisFaturasi, QStringLiteral("170"), ikiKalem);
    ASSERT_EQ(kaydet(mevcut), std::nullopt);
    const int once = canliKayit();
    const RedDurumu durumlar[] = {
        {"kalemsiz", [](EvrakModeli& m) { m.kalemleriYukle({}); }, FaturaMesaji::KalemYok},
        {"para", [](EvrakModeli& m) { m.baslik.paraBirimi = QStringLiteral("GBP"); },
         FaturaMesaji::GecersizPara},
        {"kur",
         [](EvrakModeli& m) {
             m.baslik.paraBirimi = ParaUsd;
             m.baslik.usdKuru = Ondalik();
         },
         FaturaMesaji::KurYok},
        // The purchase return sets the company's next-invoice number past its own.
        {"sayisiz iade numarasi",
         [](EvrakModeli& m) {
             m.baslik.tur = AlisIadeFaturasi;
             m.baslik.evrakNo = QStringLiteral("F12");
         },
         FaturaMesaji::NumaraSayiDegil},
        {"kullanilan numara", [](EvrakModeli& m) { m.baslik.evrakNo = QStringLiteral("170"); },
         FaturaMesaji::NumaraKullanimda},
        {"hesapsiz", [](EvrakModeli& m) { m.baslik.hesap.clear(); }, FaturaMesaji::HesapSeciniz},
        {"silinmis kart",
         [](EvrakModeli& m) {
             EvrakKalemi k = m.kalem(1);
             k.sid = QStringLiteral("0009");
             m.kalemEkle(k);
         },
         QStringLiteral("Stok Kartı Bulunamadı : 0009")},
    };
    for (const RedDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("171"), ikiKalem);
        d.boz(m);
        const EvrakModeli kopya = m;
        EXPECT_EQ(kaydet(m), d.mesaj);
        EXPECT_EQ(canliKayit(), once);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), once);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 1);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")), 100);
        EXPECT_TRUE(m.baslik.kayitliNo.isEmpty());
        EXPECT_TRUE(m.kalemSayisi() == 0 || m.kalem(0).kayitNo.isEmpty());
    }
}

// A sales invoice number may carry a series letter: it saves, reloads and re-saves under it
// and leaves the "F" counter where it stood.
TEST_P(FaturaKaydiTest, SalesInvoiceNumberWithASeriesLetter) {
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("A1250"), ikiKalem);
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(m.baslik.kayitliNo, QStringLiteral("A1250"));
    EXPECT_EQ(kayitlar(QStringLiteral("A1250")).size(), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")), 100);

    const std::optional<YuklenenFatura> y =
        faturaYukle(sirket(), {QStringLiteral("A1250"), m.maskeler});
    ASSERT_TRUE(y.has_value());
    EXPECT_EQ(y->baslik.tur, SatisFaturasi);
    EXPECT_EQ(y->kalemler.size(), 2u);
    const QStringList yazilan = kayitlar(QStringLiteral("A1250"));
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("A1250")), yazilan);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")), 100);
}

// Series "F" rises past a new sale's or purchase return's number, never falls; the purchase
// return also raises the company's next invoice number.
TEST_P(FaturaKaydiTest, CountersOnlyRise) {
    calistir(sirket(), QStringLiteral("UPDATE SIRKET SET Ftr_Bas = 0"));
    const auto evr = [&] {
        return sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'"));
    };
    const auto ftrBas = [&] { return sayi(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")); };
    EvrakModeli s = belgeModeli(SatisFaturasi, QStringLiteral("120"), ikiKalem);
    ASSERT_EQ(kaydet(s), std::nullopt);
    EXPECT_EQ(evr(), 121);
    EXPECT_EQ(ftrBas(), 0);
    EvrakModeli eski = belgeModeli(SatisFaturasi, QStringLiteral("90"), ikiKalem);
    ASSERT_EQ(kaydet(eski), std::nullopt);
    EXPECT_EQ(evr(), 121);
    calistir(sirket(), QStringLiteral("UPDATE Evr SET Evr_No = 50 WHERE On_Taki = 'F'"));
    ASSERT_EQ(kaydet(s), std::nullopt);  // a re-save moves nothing
    EXPECT_EQ(evr(), 50);

    EvrakModeli iade = belgeModeli(AlisIadeFaturasi, QStringLiteral("130"), ikiKalem);
    ASSERT_EQ(kaydet(iade), std::nullopt);
    EXPECT_EQ(evr(), 131);
    EXPECT_EQ(ftrBas(), 131);
    EvrakModeli dusuk = belgeModeli(AlisIadeFaturasi, QStringLiteral("95"), ikiKalem);
    ASSERT_EQ(kaydet(dusuk), std::nullopt);
    EXPECT_EQ(ftrBas(), 131);
    // Purchases and sales returns move neither.
    EvrakModeli alis = belgeModeli(AlisFaturasi, QStringLiteral("900"), ikiKalem);
    ASSERT_EQ(kaydet(alis), std::nullopt);
    EXPECT_EQ(evr(), 131);
    EXPECT_EQ(ftrBas(), 131);
}

// The salesman's commission: "PL" + number, per line rounded; at 0 on a re-save it goes.
TEST_P(FaturaKaydiTest, CommissionRecord) {
    aliVeli();
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("180"),
                                {{"0001", "1", "Adet", "1234,56", "1234,56", "18", "", "10"},
                                 {"0001", "1", "Adet", "1234,56", "1234,56", "18", "", "10"}});
    m.baslik.plasiyer = QStringLiteral("Ali Veli");
    const KomisyonHesabi h = plasiyerKomisyonu(sirket(), m);
    ASSERT_EQ(h.satirlar.size(), 2U);
    EXPECT_EQ(h.satirlar[0].tutar, ondalik("30,86"));
    EXPECT_EQ(h.satirlar[0].grupAdi, QStringLiteral("Genel"));
    EXPECT_EQ(h.toplam, ondalik("61,72"));
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL180")), QStringList{"55:770/01/001>792/01/001 61.72"});
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evrak_Kodu FROM Kayit WHERE Evrak_No = 'PL180'")),
              EvrakKodu::Plasiyer_Komisyon_Fisi);
    const QString pl = m.baslik.plKayitNo;
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(m.baslik.plKayitNo, pl);
    EXPECT_EQ(kayitlar(QStringLiteral("PL180")).size(), 1);

    calistir(sirket(), QStringLiteral("UPDATE Plasiyer SET Oran = 0"));
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_TRUE(m.baslik.plKayitNo.isEmpty());
    EXPECT_TRUE(kayitlar(QStringLiteral("PL180")).isEmpty());

    // A purchase names no salesman in its postings.
    EvrakModeli alis = belgeModeli(AlisFaturasi, QStringLiteral("A180"), ikiKalem);
    alis.baslik.plasiyer = QStringLiteral("Ali Veli");
    ASSERT_EQ(kaydet(alis), std::nullopt);
    EXPECT_TRUE(kayitlar(QStringLiteral("PLA180")).isEmpty());
}

// An emptied salesman voids the commission the invoice posted, and a reload shows none; a
// renumbered invoice takes its commission record along, and deleting it voids that record.
TEST_P(FaturaKaydiTest, CommissionFollowsTheSalesmanAndTheNumber) {
    aliVeli();
    const auto canliKomisyon = [&] {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE islem_Kod = ? AND Sil = 0"),
                    {IslemKodu::Plasiyer_Komisyonu});
    };
    // 2,5 % of 150,00.
    EvrakModeli m =
        belgeModeli(SatisFaturasi, QStringLiteral("100"), {{"0001", "1", "Adet", "150", "150"}});
    m.baslik.plasiyer = QStringLiteral("Ali Veli");
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{"55:770/01/001>792/01/001 3.75"});

    EvrakModeli geri = yukle(QStringLiteral("100"), m.maskeler);
    ASSERT_EQ(geri.baslik.plasiyer, QStringLiteral("Ali Veli"));
    ASSERT_FALSE(geri.baslik.plKayitNo.isEmpty());
    geri.baslik.plasiyer.clear();
    geri.baslik.plasiyerHesabi.reset();
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(canliKomisyon(), 0);
    EXPECT_TRUE(geri.baslik.plKayitNo.isEmpty());
    const EvrakModeli bos = yukle(QStringLiteral("100"), m.maskeler);
    EXPECT_TRUE(bos.baslik.plasiyer.isEmpty());
    EXPECT_FALSE(bos.baslik.plasiyerHesabi.has_value());
    // Saved again without one, still none; with the salesman back, one record again.
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(canliKomisyon(), 0);
    geri.baslik.plasiyer = QStringLiteral("Ali Veli");
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{"55:770/01/001>792/01/001 3.75"});

    // Renumbered: the same record moves to the new number.
    EvrakModeli yeni = yukle(QStringLiteral("100"), m.maskeler);
    const QString komisyon = yeni.baslik.plKayitNo;
    yeni.baslik.evrakNo = QStringLiteral("120");
    ASSERT_EQ(kaydet(yeni), std::nullopt);
    EXPECT_TRUE(kayitlar(QStringLiteral("PL100")).isEmpty());
    EXPECT_EQ(kayitlar(QStringLiteral("PL120")), QStringList{"55:770/01/001>792/01/001 3.75"});
    EXPECT_EQ(yukle(QStringLiteral("120"), m.maskeler).baslik.plKayitNo, komisyon);
    EXPECT_EQ(canliKomisyon(), 1);
    EXPECT_GT(
        faturaSil(sirket(), QStringLiteral("120"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                  belgeSurumu(sirket(), QStringLiteral("120"), {EvrakKodu::Satis_Faturasi})),
        0);
    EXPECT_EQ(canliKomisyon(), 0);
}

// A journal row typed by hand under "PL100" and the commission document type is no invoice's:
// invoice 100's save, reload, salesman removal, renumber and delete reach only the commission
// record the invoice wrote, even when the window names the typed row.
TEST_P(FaturaKaydiTest, ACommissionTypedByHandIsNeverTheInvoices) {
    aliVeli();
    const QString el = elleKomisyonYaz(sirket(), QStringLiteral("PL100"), QDate(2024, 3, 1));
    const QString elle = QStringLiteral("36:770/01/001>792/01/001 99");
    // 2,5 % of 150,00.
    const QString prim = QStringLiteral("55:770/01/001>792/01/001 3.75");

    EvrakModeli m =
        belgeModeli(SatisFaturasi, QStringLiteral("100"), {{"0001", "1", "Adet", "150", "150"}});
    m.baslik.plasiyer = QStringLiteral("Ali Veli");
    ASSERT_EQ(kaydet(m), std::nullopt);
    const QString kendi = m.baslik.plKayitNo;
    ASSERT_NE(kendi, el);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), (QStringList{elle, prim}));

    // Loaded, the invoice names its own record; saved again, only that one is rewritten.
    EvrakModeli geri = yukle(QStringLiteral("100"));
    EXPECT_EQ(geri.baslik.plKayitNo, kendi);
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(geri.baslik.plKayitNo, kendi);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), (QStringList{elle, prim}));
    // A window naming the typed row still rewrites its own record only.
    geri.baslik.plKayitNo = el;
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(geri.baslik.plKayitNo, kendi);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), (QStringList{elle, prim}));

    // The salesman removed: only the invoice's record goes; back again, a new one of its own.
    geri.baslik.plasiyer.clear();
    geri.baslik.plasiyerHesabi.reset();
    geri.baslik.plKayitNo = el;
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{elle});
    EXPECT_TRUE(yukle(QStringLiteral("100")).baslik.plKayitNo.isEmpty());
    geri.baslik.plasiyer = QStringLiteral("Ali Veli");
    ASSERT_EQ(kaydet(geri), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), (QStringList{elle, prim}));

    // Renumbered: the invoice's record moves, the typed row stays.
    EvrakModeli yeni = yukle(QStringLiteral("100"));
    const QString tasinan = yeni.baslik.plKayitNo;
    yeni.baslik.evrakNo = QStringLiteral("120");
    ASSERT_EQ(kaydet(yeni), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{elle});
    EXPECT_EQ(kayitlar(QStringLiteral("PL120")), QStringList{prim});
    EXPECT_EQ(yukle(QStringLiteral("120")).baslik.plKayitNo, tasinan);

    // A new invoice 100, deleted: its record goes, the typed row and invoice 120's stay.
    EvrakModeli ikinci =
        belgeModeli(SatisFaturasi, QStringLiteral("100"), {{"0001", "1", "Adet", "150", "150"}});
    ikinci.baslik.plasiyer = QStringLiteral("Ali Veli");
    ASSERT_EQ(kaydet(ikinci), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), (QStringList{elle, prim}));
    EXPECT_GT(
        faturaSil(sirket(), QStringLiteral("100"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                  belgeSurumu(sirket(), QStringLiteral("100"), {EvrakKodu::Satis_Faturasi})),
        0);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{elle});
    EXPECT_EQ(kayitlar(QStringLiteral("PL120")), QStringList{prim});
}

// Two salesmen of one name: the key the document carries decides whose commission it is; a
// name without a key counts only when one salesman has it, and a shared one is refused.
TEST_P(FaturaKaydiTest, CommissionGoesToTheSalesmanOfTheKey) {
    ikiAliVeli();
    const struct {
        const char* no;
        const char* ad;
        std::optional<PlasiyerHesabi> hesap;
        QStringList kayit;
        std::optional<QString> mesaj;
    } durumlar[] = {
        {"301", "Ali Veli", PlasiyerHesabi{792, "01", "001"}, {"55:770/01/001>792/01/001 5"}, {}},
        {"302", "Ali Veli", PlasiyerHesabi{792, "01", "002"}, {"55:770/01/001>792/01/002 20"}, {}},
        // The key holds even when the name shown is another one.
        {"303", "Ayşe Kaya", PlasiyerHesabi{792, "01", "002"}, {"55:770/01/001>792/01/002 20"}, {}},
        {"304", "Ayşe Kaya", {}, {"55:770/01/001>792/01/003 10"}, {}},
        {"305", "Ali Veli", {}, {}, FaturaMesaji::PlasiyerBelirsiz},
        // A key no salesman has any more earns no commission.
        {"306", "Ali Veli", PlasiyerHesabi{792, "01", "009"}, {}, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        EvrakModeli m = belgeModeli(SatisFaturasi, QString::fromUtf8(d.no),
                                    {{"0001", "2", "Adet", "100", "200"}});
        m.baslik.plasiyer = QString::fromUtf8(d.ad);
        m.baslik.plasiyerHesabi = d.hesap;
        EXPECT_EQ(kaydet(m), d.mesaj);
        EXPECT_EQ(kayitlar(QStringLiteral("PL") + QString::fromUtf8(d.no)), d.kayit);
        EXPECT_EQ(kayitlar(QString::fromUtf8(d.no)).isEmpty(), d.mesaj.has_value());
    }
}

// A renumbered invoice keeps its own options: the options row a deleted invoice left under the
// new number is replaced, never taken over. A number a live invoice holds is refused.
TEST_P(FaturaKaydiTest, RenumberNeverTakesOverADeletedInvoicesOptions) {
    const std::vector<Kalem> yuzluk{{"0002", "1", "Adet", "100", "100"}};
    // 100,00 less 10 % is 90,00, with 18 % VAT 106,20.
    EvrakModeli silinen = belgeModeli(SatisFaturasi, QStringLiteral("200"), yuzluk);
    silinen.secenekler.genelIskonto = true;
    silinen.secenekler.genelIskontoOrani = Ondalik(10);
    ASSERT_EQ(kaydet(silinen), std::nullopt);
    ASSERT_EQ(silinen.toplamlar().genelToplam, ondalik("106,2"));
    ASSERT_GT(
        faturaSil(sirket(), QStringLiteral("200"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
                  belgeSurumu(sirket(), QStringLiteral("200"), {EvrakKodu::Satis_Faturasi})),
        0);

    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("100"), yuzluk);
    ASSERT_EQ(kaydet(m), std::nullopt);
    EvrakModeli geri = yukle(QStringLiteral("100"));
    geri.baslik.evrakNo = QStringLiteral("200");
    ASSERT_EQ(kaydet(geri), std::nullopt);

    EvrakModeli yuklenen = yukle(QStringLiteral("200"));
    EXPECT_FALSE(yuklenen.secenekler.genelIskonto);
    EXPECT_EQ(yuklenen.secenekler.genelIskontoOrani, Ondalik());
    EXPECT_EQ(yuklenen.toplamlar().genelToplam, ondalik("118"));
    const QStringList beklenen{"2:120/01/001>0/01/0002 100 g0/0 c1/0 lot0 d01 f100",
                               "3:120/01/001>391/01/001 18"};
    EXPECT_EQ(kayitlar(QStringLiteral("200")), beklenen);
    ASSERT_EQ(kaydet(yuklenen), std::nullopt);
    EXPECT_EQ(kayitlar(QStringLiteral("200")), beklenen);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '200'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '100'")), 0);

    // Onto a number a live invoice holds: refused, nothing written.
    EvrakModeli baska = belgeModeli(SatisFaturasi, QStringLiteral("300"), yuzluk);
    baska.secenekler.kdvDahil = true;
    ASSERT_EQ(kaydet(baska), std::nullopt);
    const QStringList baskasi = kayitlar(QStringLiteral("300"));
    yuklenen.baslik.evrakNo = QStringLiteral("300");
    EXPECT_EQ(kaydet(yuklenen), FaturaMesaji::NumaraKullanimda);
    EXPECT_EQ(kayitlar(QStringLiteral("300")), baskasi);
    EXPECT_EQ(kayitlar(QStringLiteral("200")), beklenen);
    EXPECT_TRUE(yukle(QStringLiteral("300")).secenekler.kdvDahil);
}

// A sale without instalments voids the instalment rows of its number; with them it keeps them.
TEST_P(FaturaKaydiTest, InstalmentRowsOfASale) {
    const auto taksit = [&](const char* no) {
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, Taksit_Sayisi, Tutar, "
                                "MID1, Grup_Kodu, Sil) VALUES (?, 1, 1, 10, '001', '01', 0)"),
                 {QString::fromUtf8(no)});
    };
    const auto canli = [&](const char* no) {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND Sil = 0"),
                    {QString::fromUtf8(no)});
    };
    taksit("190");
    taksit("191");
    taksit("A190");
    EvrakModeli t = belgeModeli(SatisFaturasi, QStringLiteral("190"), ikiKalem);
    t.secenekler.taksitli = true;
    ASSERT_EQ(kaydet(t), std::nullopt);
    EXPECT_EQ(canli("190"), 1);
    EvrakModeli p = belgeModeli(SatisFaturasi, QStringLiteral("191"), ikiKalem);
    ASSERT_EQ(kaydet(p), std::nullopt);
    EXPECT_EQ(canli("191"), 0);
    EvrakModeli a = belgeModeli(AlisFaturasi, QStringLiteral("A190"), ikiKalem);
    ASSERT_EQ(kaydet(a), std::nullopt);
    EXPECT_EQ(canli("A190"), 1);
}

// Deletion voids the document of its number and type with the deleting user, its commission,
// instalments and trips; another document sharing the number stays, and so does its plan.
TEST_P(FaturaKaydiTest, DeletionVoidsOnlyThatDocument) {
    calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Hesap_Adi) VALUES (792, '01', '001', 'Ali Veli')"));
    calistir(sirket(),
             QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, "
                            "Stok_Grubu, Oran, Sil) VALUES (792, '01', '001', '01', 5, 0)"));
    EvrakModeli m = belgeModeli(SatisFaturasi, QStringLiteral("200"), ikiKalem);
    m.baslik.plasiyer = QStringLiteral("Ali Veli");
    m.secenekler.taksitli = true;
    ASSERT_EQ(kaydet(m), std::nullopt);
    // A dispatch note that came to carry the same number.
    calistir(sirket(),
             QStringLiteral("INSERT INTO Kayit (Tarih, Evrak_Kodu, Evrak_No, islem_Kod, "
                            "User_Code, Sil) VALUES (?, 5, '200', 14, '002', 0)"),
             {QDate(2024, 3, 2)});
    calistir(sirket(),
             QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, MID1, Grup_Kodu, Sil) "
                            "VALUES ('200', 1, '001', '01', 0), ('200', 5, '001', '01', 0)"));
    // Trips billed by it to its account, and one billed under the same number to another.
    for (const char* tablo : {"Sefer_H_Yi", "Sefer_H_Yd"}) {
        calistir(sirket(), QStringLiteral("INSERT INTO %1 (Ftr, Ftr_No, Ftr_MID1) VALUES (1, "
                                          "'200', '001')")
                               .arg(QLatin1String(tablo)));
    }
    calistir(sirket(), QStringLiteral("INSERT INTO Sefer_H_Yd (Ftr, Ftr_No, Ftr_MID1) VALUES (1, "
                                      "'200', '002')"));

    faturaSil(sirket(), QStringLiteral(" 200 "), EvrakKodu::Satis_Faturasi, QStringLiteral("007"),
              belgeSurumu(sirket(), QStringLiteral("200"), {EvrakKodu::Satis_Faturasi}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No IN ('200', 'PL200') "
                                  "AND Sil = 0")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evrak_Kodu FROM Kayit WHERE Evrak_No = '200' AND "
                                  "Sil = 0")),
              EvrakKodu::Satis_Irsaliyesi);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 1 AND User_Code <> "
                                  "'007'")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evrak_Kodu FROM Taksit_H WHERE Sil = 0")),
              EvrakKodu::Satis_Irsaliyesi);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Ftr) FROM Sefer_H_Yi")) +
                  sayi(QStringLiteral("SELECT SUM(Ftr) FROM Sefer_H_Yd")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ftr FROM Sefer_H_Yd WHERE Ftr_MID1 = '002'")), 1)
        << "another account's trip under the number";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = '200'")), 1);
}

// After any sequence of saves and deletes every live posting has its amount row and the
// customer's balance equals the grand totals of the live invoices.
TEST_P(FaturaKaydiTest, LedgerFollowsTheLiveInvoices) {
    std::map<QString, double> canli;
    const auto kaydetVe = [&](EvrakModeli& m, double isaret) {
        ASSERT_EQ(kaydet(m), std::nullopt);
        canli[m.baslik.evrakNo] = isaret * m.toplamlar().genelToplam.sayi();
    };
    EvrakModeli a = belgeModeli(SatisFaturasi, QStringLiteral("300"),
                                {{"0001", "3", "Adet", "33,33", "99,99", "18", "", "45"},
                                 {"0002", "1", "Adet", "20", "20", "8"}});
    a.secenekler.genelIskonto = true;
    a.secenekler.genelIskontoOrani = ondalik("7,5");
    kaydetVe(a, 1);
    EvrakModeli b = belgeModeli(SatisIadeFaturasi, QStringLiteral("R300"),
                                {{"0001", "1", "Adet", "33,33", "33,33", "18", "", "15"}});
    b.secenekler.kdvDahil = true;
    kaydetVe(b, -1);
    EvrakModeli c = belgeModeli(SatisFaturasi, QStringLiteral("301"),
                                {{"0002", "1", "Adet", "10", "10"},
                                 {"0002", "1", "Adet", "10", "10"},
                                 {"0002", "1", "Adet", "10,01", "10,01", "8"}});
    c.secenekler.kdvDahil = true;
    c.baslik.paraBirimi = ParaUsd;
    kaydetVe(c, 1);
    a.kalemSil(1);
    EvrakKalemi k = a.kalem(0);
    k.tutar = ondalik("88,88");
    a.kalemDegistir(0, k, false);
    kaydetVe(a, 1);
    faturaSil(sirket(), QStringLiteral("R300"), EvrakKodu::Satis_Iade_Faturasi,
              QStringLiteral("001"),
              belgeSurumu(sirket(), QStringLiteral("R300"), {EvrakKodu::Satis_Iade_Faturasi}));
    canli.erase(QStringLiteral("R300"));
    c.secenekler.genelIskonto = true;
    c.secenekler.genelIskontoOrani = 3;
    kaydetVe(c, 1);

    double toplam = 0;
    for (const auto& [no, tutar] : canli) {
        toplam += tutar;
    }
    EXPECT_NEAR(bakiye(), toplam, 1e-6);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k WHERE k.Sil = 0 AND NOT EXISTS "
                                  "(SELECT 1 FROM Cari_H c WHERE c.Kayit_No = k.Kayit_No)")),
              0);
    // Every live cost record belongs to a live line that names it.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k WHERE k.Sil = 0 AND k.islem_Kod "
                                  "IN (4, 11) AND NOT EXISTS (SELECT 1 FROM Kayit l JOIN Cari_H "
                                  "c ON c.Kayit_No = l.Kayit_No WHERE l.Sil = 0 AND "
                                  "c.Alis_Kyt_No = k.Kayit_No)")),
              0);
}

// The window: "Kaydet" checks, posts, shows the record numbers; a second press rewrites in
// place; "Sil" voids the invoice and leaves a new one.
class FaturaPenceresiKaydiTest : public FaturaKaydiTest {
  protected:
    void basligiYaz(const QString& tur) {
        yaz(f->CmbHspAd, QStringLiteral("Çağrı Ltd."));
        enter(f->CmbHspAd);
        yaz(f->Cmbİslm, tur);
        enter(f->Cmbİslm);
    }
    // A line at the card's price, or at the price typed.
    void satirGir(const QString& kod, const QString& miktar, const QString& fiyat = {}) {
        yaz(f->TxtStkKd, kod);
        enter(f->TxtStkKd);
        yaz(f->TxtMktr1, miktar);
        enter(f->TxtMktr1);
        enter(f->CmbBrm);
        if (!fiyat.isEmpty()) {
            yaz(f->CmbBrmFyt, fiyat);
        }
        enter(f->CmbBrmFyt);
        enter(f->CmbPr);
        enter(f->Cmbİsk);
        enter(f->Txtİsk);
        enter(f->TxtTtr);
    }
    void tikla(QWidget* dugme) {
        QTest::mouseClick(dugme, Qt::LeftButton);
        olaylar();
    }
};

TEST_P(FaturaPenceresiKaydiTest, SaveResaveAndDelete) {
    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    ASSERT_EQ(f->TxtFtr->text(), QStringLiteral("100"));
    satirGir(QStringLiteral("A1"), QStringLiteral("2"));
    satirGir(QStringLiteral("S2"), QStringLiteral("1"));
    ASSERT_EQ(f->model().kalemSayisi(), 2);
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), FaturaMesaji::KayitTamam);
    EXPECT_EQ(f->TxtFtrNo->text(), QStringLiteral("100"));
    EXPECT_FALSE(hucre(0, KalemKayitNo).isEmpty());
    EXPECT_FALSE(hucre(0, KalemMaliyetKayitNo).isEmpty());
    EXPECT_TRUE(hucre(1, KalemMaliyetKayitNo).isEmpty());
    EXPECT_EQ(hucre(1, KalemLotNo), QStringLiteral("0"));
    EXPECT_FALSE(f->TxtKdvKyt->text().isEmpty());
    EXPECT_EQ(f->KydYzdr->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->BtnYzdr->isEnabled());
    EXPECT_TRUE(f->LblKyt->text().isEmpty());
    const QStringList ilk = kayitlar(QStringLiteral("100"));
    EXPECT_EQ(ilk.size(), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")), 101);

    tikla(f->KAYDET);
    EXPECT_EQ(kayitlar(QStringLiteral("100")), ilk);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 4);

    soruCevabi = false;
    tikla(f->Sil_);
    EXPECT_EQ(sorular.value(sorular.size() - 1), FaturaMesaji::SilmeSorusu);
    EXPECT_EQ(kayitlar(QStringLiteral("100")), ilk);
    soruCevabi = true;
    tikla(f->Sil_);
    EXPECT_TRUE(kayitlar(QStringLiteral("100")).isEmpty());
    EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), FaturaMesaji::SilmeTamam);
    EXPECT_TRUE(f->TxtFtrNo->text().isEmpty());
    EXPECT_EQ(f->model().kalemSayisi(), 0);
    const int sorulan = sorular.size();
    tikla(f->Sil_);  // nothing on screen: nothing asked
    EXPECT_EQ(sorular.size(), sorulan);
}

// A saved invoice loaded again by its number shows what was saved: type, account, lines with
// their record numbers, VAT record and totals; a save right after the load changes nothing.
TEST_P(FaturaPenceresiKaydiTest, LoadAfterSaveGivesTheSameWindow) {
    const struct {
        QString tur;
        QString no;  // typed; empty takes the proposed number
    } durumlar[] = {{SatisFaturasi, {}},
                    {AlisFaturasi, QStringLiteral("A-77")},
                    {SatisIadeFaturasi, QStringLiteral("R5")}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur.toStdString());
        ASSERT_TRUE(ac());
        basligiYaz(d.tur);
        if (!d.no.isEmpty()) {
            f->TxtFtr->setText(d.no);
        }
        const QString no = f->TxtFtr->text();
        satirGir(QStringLiteral("A1"), QStringLiteral("3"));
        satirGir(QStringLiteral("S2"), QStringLiteral("1"));
        tikla(f->KAYDET);
        ASSERT_EQ(f->TxtFtrNo->text(), no);
        const EvrakBasligi baslik = f->model().baslik;
        const std::vector<EvrakKalemi> kalemler = f->model().kalemler();
        const EvrakToplamlari toplamlar = f->model().toplamlar();
        const QStringList kayitli = kayitlar(no);

        tikla(f->YENI);
        ASSERT_EQ(f->model().kalemSayisi(), 0);
        f->TxtFtr->setText(no);
        yaz(f->TxtFtrNo, no);
        enter(f->TxtFtrNo);
        const EvrakBasligi geri = f->model().baslik;
        EXPECT_EQ(geri.tur, baslik.tur);
        EXPECT_EQ(geri.hesap, baslik.hesap);
        EXPECT_EQ(geri.kdvKayitNo, baslik.kdvKayitNo);
        ASSERT_EQ(f->model().kalemler().size(), kalemler.size());
        for (std::size_t i = 0; i < kalemler.size(); ++i) {
            const EvrakKalemi& a = kalemler[i];
            const EvrakKalemi& b = f->model().kalemler()[i];
            EXPECT_EQ(b.sid, a.sid);
            EXPECT_TRUE(b.miktar == a.miktar) << i;
            EXPECT_TRUE(b.tutar == a.tutar) << i;
            EXPECT_EQ(b.kayitNo, a.kayitNo);
            // No cost record reads back as "0", which the save takes for none as well.
            const auto maliyet = [](const QString& no) { return no == "0" ? QString() : no; };
            EXPECT_EQ(maliyet(b.maliyetKayitNo), maliyet(a.maliyetKayitNo));
            EXPECT_EQ(b.depoKodu(), a.depoKodu());
        }
        EXPECT_TRUE(f->model().toplamlar().genelToplam == toplamlar.genelToplam);
        EXPECT_TRUE(f->model().toplamlar().kdv == toplamlar.kdv);

        tikla(f->KAYDET);
        EXPECT_EQ(kayitlar(no), kayitli) << "a save after the load rewrites in place";
        f->close();
        olaylar();
    }
}

// A VAT-inclusive invoice reopened by its number shows the unit price typed, not its stored
// net grossed up again: 10,00 at 18 % is stored as 8,47, which grosses up to 9,99. A save right
// after changes no record.
TEST_P(FaturaPenceresiKaydiTest, VatInclusivePriceReloadsAsTyped) {
    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    f->OpKdv->click();
    satirGir(QStringLiteral("S2"), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_EQ(hucre(0, KalemBirimFiyat), QStringLiteral("10,00"));
    tikla(f->KAYDET);
    const QString no = f->TxtFtrNo->text();
    ASSERT_FALSE(no.isEmpty());
    const QStringList kayitli = kayitlar(no);
    ASSERT_TRUE(kayitli.value(0).endsWith(QStringLiteral(" f8.47")))
        << kayitli.join('|').toStdString();

    tikla(f->YENI);
    f->TxtFtr->setText(no);
    yaz(f->TxtFtrNo, no);
    enter(f->TxtFtrNo);
    EXPECT_TRUE(f->OpKdv->isChecked());
    EXPECT_EQ(hucre(0, KalemBirimFiyat), QStringLiteral("10,00"));
    EXPECT_EQ(hucre(0, KalemTutar), QStringLiteral("10,00"));
    EXPECT_EQ(f->TxtKdvTplm->text(), QStringLiteral("1,53"));
    EXPECT_EQ(f->TxtGnTplm->text(), QStringLiteral("10,00"));
    tikla(f->KAYDET);
    EXPECT_EQ(kayitlar(no), kayitli);
}

// The header is checked in order before anything is posted; a refusal leaves the window
// unsaved.
TEST_P(FaturaPenceresiKaydiTest, ChecksAndRefusalsLeaveTheWindowUnsaved) {
    ASSERT_TRUE(ac());
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{FaturaMesaji::TurSeciniz});
    basligiYaz(SatisFaturasi);
    f->TxtHsp->clear();
    mesajlar.mesajlar.clear();
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{FaturaMesaji::HesapSeciniz});
    basligiYaz(SatisFaturasi);
    mesajlar.mesajlar.clear();
    tikla(f->KAYDET);  // no lines
    EXPECT_EQ(mesajlar.mesajlar, QStringList{FaturaMesaji::KalemYok});
    EXPECT_TRUE(f->TxtFtrNo->text().isEmpty());
    EXPECT_EQ(canliKayit(), 0);
}

// A sale on instalments opens the instalment window with the invoice's values; without the
// right the user is told and the invoice is saved all the same.
TEST_P(FaturaPenceresiKaydiTest, InstalmentHandOff) {
    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    satirGir(QStringLiteral("S2"), QStringLiteral("1"));
    f->OpTkst->setChecked(true);
    tikla(f->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.contains(FaturaMesaji::TaksitYetkisiYok));
    EXPECT_EQ(mesajlar.mesajlar.value(mesajlar.mesajlar.size() - 1), FaturaMesaji::KayitTamam);
    EXPECT_EQ(acikPencere(QStringLiteral("TAKSIT")), nullptr);
    EXPECT_EQ(kayitlar(QStringLiteral("100")).size(), 2);

    hak(QStringLiteral("TAKSIT"), 1, 1);
    mesajlar.mesajlar.clear();
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{FaturaMesaji::KayitTamam});
    EXPECT_NE(acikPencere(QStringLiteral("TAKSIT")), nullptr);
}

// A purchase invoice's general discount reaches the stock cost: each line's cost layer takes
// its share of the discount record, so goods sold later cost what was paid for them.
TEST_P(FaturaKaydiTest, GeneralDiscountOfAPurchaseLowersTheStockCost) {
    EvrakModeli m =
        belgeModeli(AlisFaturasi, QStringLiteral("A55"),
                    {{"0001", "10", "Adet", "10", "100"}, {"0002", "1", "Adet", "50", "50"}});
    m.secenekler.genelIskonto = true;
    m.secenekler.genelIskontoOrani = ondalik("10");
    ASSERT_EQ(kaydet(m), std::nullopt);
    // Another purchase without a discount at 12 a piece comes after it.
    EvrakModeli ikinci =
        belgeModeli(AlisFaturasi, QStringLiteral("A56"), {{"0001", "10", "Adet", "12", "120"}});
    ASSERT_EQ(kaydet(ikinci), std::nullopt);
    const std::vector<MaliyetHareketi> h = evrakverisi::maliyetHareketleri(QStringLiteral("0001"));
    ASSERT_EQ(h.size(), 2U);
    EXPECT_EQ(h[0].alisTutari, ondalik("90"));
    EXPECT_EQ(h[1].alisTutari, ondalik("120"));
    // 12 sold first in, first out: 10 at 9 and 2 at 12.
    EXPECT_EQ(maliyetHesapla(h, MaliyetYontemi::IGIC, ondalik("12")).toplam, ondalik("114"));
}

// After a save the commission panel shows what the save posted.
TEST_P(FaturaPenceresiKaydiTest, CommissionPanelShowsWhatWasPosted) {
    aliVeli();
    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    yaz(f->CmbPlsyr, QStringLiteral("Ali Veli"));
    enter(f->CmbPlsyr);
    b = f;
    BelgeTesti::satirGir(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("50"));
    EXPECT_EQ(f->TxtPlTtr->text(), QStringLiteral("0,00"));
    tikla(f->KAYDET);
    ASSERT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{"55:770/01/001>792/01/001 3.75"});
    EXPECT_EQ(f->TxtPlTtr->text(), QStringLiteral("3,75"));
    ASSERT_NE(f->GRID2->item(0, 4), nullptr);
    EXPECT_EQ(f->GRID2->item(0, 4)->text(), QStringLiteral("3,75"));
}

// Two salesmen of one name, each picked from the salesman list with the arrow keys: each
// invoice posts the commission to the salesman picked, and keeps it so when loaded again and
// saved once more; the shared name typed by hand is refused and nothing is posted.
TEST_P(FaturaPenceresiKaydiTest, SalesmenOfOneNameEachGetTheirOwnCommission) {
    ikiAliVeli();
    const auto listedenSec = [&](int sira) {
        f->CmbPlsyr->setFocus(Qt::OtherFocusReason);
        olaylar();
        for (int i = 0; i <= sira; ++i) {
            QTest::keyClick(f->CmbPlsyr, Qt::Key_Down);
        }
        olaylar();
    };
    // 3 × 50 = 150 at 2,5 % and at 10 %.
    const struct {
        int sira;
        const char* kayit;
        const char* tutar;
    } durumlar[] = {{0, "55:770/01/001>792/01/001 3.75", "3,75"},
                    {1, "55:770/01/001>792/01/002 15", "15,00"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sira);
        ASSERT_TRUE(ac());
        basligiYaz(SatisFaturasi);
        const QString no = f->TxtFtr->text();
        listedenSec(d.sira);
        ASSERT_EQ(f->CmbPlsyr->count(), 3);
        EXPECT_EQ(f->CmbPlsyr->currentText(), QStringLiteral("Ali Veli"));
        b = f;
        BelgeTesti::satirGir(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("50"));
        tikla(f->KAYDET);
        const QStringList beklenen{QString::fromUtf8(d.kayit)};
        ASSERT_EQ(kayitlar(QStringLiteral("PL") + no), beklenen);
        EXPECT_EQ(f->TxtPlTtr->text(), QString::fromUtf8(d.tutar));

        tikla(f->YENI);
        f->TxtFtr->setText(no);
        yaz(f->TxtFtrNo, no);
        enter(f->TxtFtrNo);
        EXPECT_EQ(f->CmbPlsyr->currentText(), QStringLiteral("Ali Veli"));
        ASSERT_TRUE(f->model().baslik.plasiyerHesabi);
        EXPECT_EQ(f->model().baslik.plasiyerHesabi->hesap, QStringLiteral("00%1").arg(d.sira + 1));
        // Through the salesman box, whose list is filled as it takes the focus, and saved.
        f->CmbPlsyr->setFocus(Qt::OtherFocusReason);
        olaylar();
        tikla(f->KAYDET);
        EXPECT_EQ(kayitlar(QStringLiteral("PL") + no), beklenen);
        f->close();
        olaylar();
    }

    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    const QString no = f->TxtFtr->text();
    yaz(f->CmbPlsyr, QStringLiteral("Ali Veli"));
    enter(f->CmbPlsyr);
    b = f;
    BelgeTesti::satirGir(QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("50"));
    mesajlar.mesajlar.clear();
    tikla(f->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{FaturaMesaji::PlasiyerBelirsiz});
    EXPECT_TRUE(f->TxtFtrNo->text().isEmpty());
    EXPECT_TRUE(kayitlar(no).isEmpty());
    EXPECT_TRUE(kayitlar(QStringLiteral("PL") + no).isEmpty());
}

// A personnel account "Ahmet" (791.01.001) and a salesman "Ahmet" (792.01.001) made in the ledger
// window, a stock group "Gıda" and its card "Un" (G1) made in their windows. In the rates window
// the second "Ahmet" is picked from the list by the arrow keys, "Gıda" typed and a rate of 5
// saved: the rate is his, listed for him and not for the first. An invoice of 10 × 100,00 =
// 1.000,00 of "Un" with the second "Ahmet" picked posts his commission, 1.000,00 × 5 / 100 =
// 50,00. The name typed in the rates window is refused, as the invoice refuses it.
TEST_P(FaturaPenceresiKaydiTest, TheRatesWindowStoresTheRateOfTheSalesmanPicked) {
    test::ikiAhmetVeUn(sirket(), QStringLiteral("Adet"));
    ASSERT_FALSE(HasFailure());

    hak(QStringLiteral("PLASIYERTANIM"), 1, 1);
    pencereKaydet<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    auto* p = qobject_cast<PLASIYERTANIM*>(pencereYukle(QStringLiteral("PLASIYERTANIM")));
    ASSERT_NE(p, nullptr);
    yetkiIsaretle(p, YetkiTam);
    pencereYetkisiUygula(QStringLiteral("PLASIYERTANIM"), p, YetkiTam);
    olaylar();
    ASSERT_EQ(p->CmbHsp->count(), 2);
    // The salesman picked by the arrows from the list, and the box left.
    const auto sec = [&](int sira) {
        p->CmbHsp->setFocus(Qt::OtherFocusReason);
        olaylar();
        for (int i = 0; i < 2 && p->CmbHsp->currentIndex() != sira; ++i) {
            QTest::keyClick(p->CmbHsp,
                            p->CmbHsp->currentIndex() < sira ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(p->CmbHsp->currentIndex(), sira);
        ASSERT_EQ(p->CmbHsp->currentText(), QStringLiteral("Ahmet"));
        p->TxtOrn->setFocus(Qt::OtherFocusReason);
        olaylar();
    };
    const auto liste = [&] {
        QStringList l;
        for (int r = 0; r < p->GRID1->rowCount(); ++r) {
            const QTableWidgetItem* oge = p->GRID1->item(r, 1);
            l << (oge == nullptr ? QString() : oge->text());
        }
        return l.join(QStringLiteral(" | ")).toStdString();
    };
    sec(1);
    yaz(p->CmbSt, QStringLiteral("Gıda"));
    yaz(p->TxtOrn, QStringLiteral("5"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{TanimMesaji::KayitIslemiTamamlandi});
    const auto oranlar = [this] {
        return hesapTutarlari(sirket(),
                              QStringLiteral("SELECT A_Hs, Grup_Kodu, Hesap_Kodu, Oran FROM "
                                             "Plasiyer WHERE Sil = 0 ORDER BY ID"));
    };
    EXPECT_EQ(oranlar(), "792.01.001 5");
    EXPECT_EQ(liste(), "Gıda");
    // The first "Ahmet" has no rate: his list is empty and the edit area a new rate's.
    sec(0);
    EXPECT_EQ(liste(), "");
    EXPECT_TRUE(p->TxtId->text().isEmpty());
    sec(1);
    EXPECT_EQ(liste(), "Gıda");
    // Typed, the name is either's: refused, nothing written.
    tikla(p->YENI);
    yaz(p->CmbHsp, QStringLiteral("Ahmet"));
    yaz(p->CmbSt, QStringLiteral("Gıda"));
    yaz(p->TxtOrn, QStringLiteral("7"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    olaylar();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{PlasiyerAdiBelirsiz});
    EXPECT_EQ(oranlar(), "792.01.001 5");
    pencereyiKapat(p);
    olaylar();
    pencereKaydiniKaldir(QStringLiteral("PLASIYERTANIM"));

    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    const QString no = f->TxtFtr->text();
    f->CmbPlsyr->setFocus(Qt::OtherFocusReason);
    olaylar();
    QTest::keyClick(f->CmbPlsyr, Qt::Key_Down);
    QTest::keyClick(f->CmbPlsyr, Qt::Key_Down);
    olaylar();
    ASSERT_EQ(f->CmbPlsyr->currentIndex(), 1);
    satirGir(QStringLiteral("G1"), QStringLiteral("10"), QStringLiteral("100"));
    tikla(f->KAYDET);
    EXPECT_EQ(f->TxtPlTtr->text(), QStringLiteral("50,00"));
    EXPECT_EQ(kayitlar(QStringLiteral("PL") + no), QStringList{"55:770/01/001>792/01/001 50"});
}

// Invoice 100 saved with the salesman "Ali Veli" and a due date (10 × 100,00 = 1.000,00, his
// commission 25,00 at 2,5 %), invoice 101 without a salesman and with its due date emptied
// (5 × 100,00 = 500,00). Loaded in one window one after the other, 101 shows neither the
// salesman nor the due date of 100, and saved unchanged it stays as stored: no commission of
// 12,50 for another's salesman, no due date. Its due date box walked by Enter stays empty.
TEST_P(FaturaPenceresiKaydiTest, AnInvoiceLoadedOverAnotherShowsItsOwnSalesmanAndDueDate) {
    aliVeli();
    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    ASSERT_EQ(f->TxtFtr->text(), QStringLiteral("100"));
    yaz(f->CmbPlsyr, QStringLiteral("Ali Veli"));
    enter(f->CmbPlsyr);
    yaz(f->DtVade, QStringLiteral("30042024"));
    enter(f->DtVade);
    ASSERT_EQ(f->DtVade->text(), QStringLiteral("30.04.2024"));
    satirGir(QStringLiteral("A1"), QStringLiteral("10"), QStringLiteral("100"));
    tikla(f->KAYDET);
    ASSERT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{"55:770/01/001>792/01/001 25"});
    f->close();
    olaylar();

    ASSERT_TRUE(ac());
    basligiYaz(SatisFaturasi);
    ASSERT_EQ(f->TxtFtr->text(), QStringLiteral("101"));
    // The due date emptied by keys and left by Enter: none.
    yaz(f->DtVade, QString());
    QTest::keyClick(f->DtVade, Qt::Key_Backspace);
    enter(f->DtVade);
    EXPECT_TRUE(f->DtVade->text().isEmpty());
    satirGir(QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("100"));
    tikla(f->KAYDET);
    ASSERT_EQ(f->TxtFtrNo->text(), QStringLiteral("101"));
    const QStringList kayitli = kayitlar(QStringLiteral("101"));
    ASSERT_EQ(kayitli.size(), 3);  // the line, its cost and the VAT
    const auto vadeli = [this](const QString& no) {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                                   "k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 AND c.Vade IS "
                                   "NOT NULL"),
                    {no});
    };
    ASSERT_EQ(vadeli(QStringLiteral("101")), 0);
    ASSERT_EQ(vadeli(QStringLiteral("100")), 3);
    f->close();
    olaylar();

    ASSERT_TRUE(ac());
    for (const QString& no : {QStringLiteral("100"), QStringLiteral("101")}) {
        f->TxtFtr->setText(no);
        yaz(f->TxtFtrNo, no);
        enter(f->TxtFtrNo);
    }
    ASSERT_EQ(f->FtrNo->text(), QStringLiteral("101"));
    EXPECT_TRUE(f->CmbPlsyr->currentText().isEmpty());
    EXPECT_TRUE(f->TxtPlKyt->text().isEmpty());
    EXPECT_TRUE(f->DtVade->text().isEmpty());
    mesajlar.mesajlar.clear();
    tikla(f->DtVade);
    enter(f->DtVade);
    EXPECT_TRUE(f->DtVade->text().isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
    tikla(f->KAYDET);
    EXPECT_EQ(sonMesaj(), FaturaMesaji::KayitTamam);
    EXPECT_EQ(kayitlar(QStringLiteral("101")), kayitli);
    EXPECT_TRUE(kayitlar(QStringLiteral("PL101")).isEmpty());
    EXPECT_EQ(vadeli(QStringLiteral("101")), 0);

    // 100 loaded again over 101 comes back whole, and its unchanged save keeps its commission.
    f->TxtFtr->setText(QStringLiteral("100"));
    yaz(f->TxtFtrNo, QStringLiteral("100"));
    enter(f->TxtFtrNo);
    EXPECT_EQ(f->CmbPlsyr->currentText(), QStringLiteral("Ali Veli"));
    EXPECT_EQ(f->DtVade->text(), QStringLiteral("30.04.2024"));
    tikla(f->KAYDET);
    EXPECT_EQ(kayitlar(QStringLiteral("PL100")), QStringList{"55:770/01/001>792/01/001 25"});
    EXPECT_EQ(vadeli(QStringLiteral("100")), 3);
}

ONM_MOTORLAR(FaturaKaydiTest);
ONM_MOTORLAR(FaturaPenceresiKaydiTest);

}  // namespace
}  // namespace onm::test
