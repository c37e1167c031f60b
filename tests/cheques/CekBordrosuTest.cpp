#include <QSqlQuery>
#include <cmath>

#include "cheques/CekOrtami.h"
#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "core/OrtakMesajlar.h"
#include "core/Surum.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {
namespace {

const QString Alinan = QStringLiteral("33   ALINAN ÇEK");
const QString Verilen = QStringLiteral("34   VERİLEN ÇEK");

class CekBordrosuTest : public CekTesti {
  protected:
    QVariant cekSutunu(const QString& sutun, const QString& kayitNo) const {
        return deger(QStringLiteral("SELECT %1 FROM Cek_ WHERE Kayit_No = ?").arg(sutun),
                     {kayitNo.toLongLong()});
    }
    int canliSatir(const QString& evrakNo) const {
        return deger(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0"),
                     {evrakNo})
            .toInt();
    }
};

// The sign of the stored cheque amount follows the credit side: 101 or 103 gives it out.
TEST_P(CekBordrosuTest, IsaretAlacakHesabinaUyar) {
    struct Durum {
        QString islem;
        KasaHesabi borc;
        KasaHesabi alacak;
        double cekTutari;
        QString cekNo;  // the cheque passed on is the one taken in, the own cheque a new one
    };
    const Durum durumlar[] = {
        {Alinan, cekler(), deniz(), 1000, "1"},     // taken in from a customer
        {Verilen, bora(), cekler(), -1000, "1"},    // passed on to a supplier
        {Verilen, bora(), verilen(), -1000, "K1"},  // own cheque issued
        {Alinan, cekler(), banka(), 1000, "1"},     // 101 debited, a bank credited
        {QStringLiteral("101   KENDİ"), takas(), cekler(), -1000, "1"},  // a kind of the user's own
    };
    for (const Durum& d : durumlar) {
        CekBordrosu b = bordro(d.islem, d.borc, d.alacak, {satir(d.cekNo, "1.000,00")});
        const QString no = kaydet(b);
        const QString kayitNo = b.satirlar[0].kayitNo;
        SCOPED_TRACE(no.toStdString() + " " + d.alacak.ad.toStdString());
        EXPECT_DOUBLE_EQ(cekSutunu("Tutar", kayitNo).toDouble(), d.cekTutari);
        const QVariantMap k = satir(kayitNo.toLongLong());
        EXPECT_DOUBLE_EQ(k["Tutar_Ytl"].toDouble(), 1000);  // the amount row is never negated
        EXPECT_EQ(k["Evrak_Kodu"].toInt(), 15);
        EXPECT_EQ(k["islem_Kod"].toInt(), islemKodu(d.islem).value());
        EXPECT_EQ(k["A_Hs"].toInt(), d.alacak.ana);
        EXPECT_EQ(k["B_MID"].toString(), d.borc.kod);
        EXPECT_EQ(k["User_Code"].toString(), "001");
    }
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Evrak_No LIKE 'C%'").toInt(), 5);
    EXPECT_EQ(kSayaci(), QVariant());  // the cash series is untouched
    EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'").toInt(), 6);
}

// A USD batch posts local and foreign amounts at the batch's rate and comes back as USD, so a
// second save keeps it a USD batch.
TEST_P(CekBordrosuTest, DovizliBordroDovizliKalir) {
    struct Durum {
        QString doviz;
        double ytl, usd, kur;
    };
    for (const Durum& d : {Durum{"USD", 120, 100, 1.2}, Durum{"YTL", 120, 0, 0}}) {
        CekBordrosu b = bordro(Alinan, cekler(), deniz(), {satir("U1", "100,00", "USD")});
        b.doviz = d.doviz;
        kaydet(b);
        const QString kayitNo = b.satirlar[0].kayitNo;
        const QVariantMap k = satir(kayitNo.toLongLong());
        SCOPED_TRACE(d.doviz.toStdString());
        EXPECT_DOUBLE_EQ(k["Tutar_Ytl"].toDouble(), d.ytl);
        EXPECT_DOUBLE_EQ(k["Tutar_Dvz1"].toDouble(), d.usd);
        EXPECT_DOUBLE_EQ(k["Tutar_Dvz2"].toDouble(), 0);
        EXPECT_DOUBLE_EQ(k["Doviz_Kuru"].toDouble(), d.kur);
        EXPECT_DOUBLE_EQ(cekSutunu("Tutar", kayitNo).toDouble(), 100);
        EXPECT_EQ(cekSutunu("Para_Birim", kayitNo).toString(), "USD");
    }

    // Loaded into a window that shows YTL and other rates, then saved again.
    CekBordrosu y;
    y.doviz = QStringLiteral("YTL");
    y.usdKuru = QStringLiteral("9,9999");
    y.euroKuru = QStringLiteral("2,0000");
    ASSERT_FALSE(cekBordrosuYukle(db, QStringLiteral("C1"), y));
    EXPECT_EQ(y.doviz, "USD");
    EXPECT_EQ(y.usdKuru, "1,2000");
    EXPECT_EQ(y.euroKuru, "2,0000");
    EXPECT_EQ(y.satirlar[0].tutar, "100,00");
    kaydet(y);
    const QVariantMap k = satir(y.satirlar[0].kayitNo.toLongLong());
    EXPECT_EQ(k["islem_Dvz"].toString(), "USD");
    EXPECT_DOUBLE_EQ(k["Tutar_Dvz1"].toDouble(), 100);
}

// A foreign cheque in a batch of another currency comes back at the rate it was posted at,
// whatever rates the window held before (30,2500 and 2,0000 here), and an unchanged save writes
// every posting back as stored; a rate that neither the batch nor a cheque names stays as the
// window held it.
TEST_P(CekBordrosuTest, YabanciCekKendiKuruylaYuklenir) {
    struct Durum {
        const char* ad;
        QString doviz;
        QString usdKuru, euroKuru;  // at the save
        QList<CekSatiri> satirlar;
        QString yuklenenUsd, yuklenenEuro;
        QList<double> ytl;  // each posting's local amount
    };
    const Durum durumlar[] = {
        // 100 x 28 = 2.800,00
        {"YTL bordroda USD",
         "YTL",
         "28,0000",
         "1,5000",
         {satir("U1", "100,00", "USD")},
         "28,0000",
         "2,0000",
         {2800}},
        // the batch's own rate 35: 10 x 35 = 350,00; the USD cheque's 100 x 28
        {"EURO bordroda USD",
         "EURO",
         "28,0000",
         "35,0000",
         {satir("U1", "100,00", "USD"), satir("E1", "10,00", "EURO")},
         "28,0000",
         "35,0000",
         {2800, 350}},
        // 1 x 28,1234 = 28,12 and 1.000 x 28,1234 = 28.123,40: the large cheque tells the rate
        {"kucuk ve buyuk",
         "YTL",
         "28,1234",
         "1,5000",
         {satir("U1", "1,00", "USD"), satir("U2", "1.000,00", "USD")},
         "28,1234",
         "2,0000",
         {28.12, 28123.40}},
        // 28,12 alone tells 28,1200, which gives 28,12 again
        {"tek kucuk",
         "YTL",
         "28,1234",
         "1,5000",
         {satir("U1", "1,00", "USD")},
         "28,1200",
         "2,0000",
         {28.12}},
        // 20 x 1,5 = 30,00 in a YTL batch of a EURO cheque: the USD box is left alone
        {"YTL bordroda EURO",
         "YTL",
         "28,0000",
         "1,5000",
         {satir("E1", "20,00", "EURO")},
         "30,2500",
         "1,5000",
         {30}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        CekBordrosu b = bordro(Alinan, cekler(), deniz(), d.satirlar);
        b.doviz = d.doviz;
        b.usdKuru = d.usdKuru;
        b.euroKuru = d.euroKuru;
        const QString no = kaydet(b);
        QList<QVariantMap> saklanan;
        for (int i = 0; i < b.satirlar.size(); ++i) {
            saklanan << satir(b.satirlar[i].kayitNo.toLongLong());
            EXPECT_DOUBLE_EQ(saklanan[i]["Tutar_Ytl"].toDouble(), d.ytl[i]);
        }

        CekBordrosu y;
        y.usdKuru = QStringLiteral("30,2500");
        y.euroKuru = QStringLiteral("2,0000");
        ASSERT_FALSE(cekBordrosuYukle(db, no, y));
        EXPECT_EQ(y.doviz, d.doviz);
        EXPECT_EQ(y.usdKuru, d.yuklenenUsd);
        EXPECT_EQ(y.euroKuru, d.yuklenenEuro);
        kaydet(y);
        for (int i = 0; i < y.satirlar.size(); ++i) {
            EXPECT_EQ(satir(y.satirlar[i].kayitNo.toLongLong()), saklanan[i]) << i;
        }
    }
}

// A USD cheque, or a USD batch, without the USD rate would keep its foreign amount beside a YTL
// amount of 0: refused before anything is written.
TEST_P(CekBordrosuTest, KuruOlmayanDovizliCekYazilmaz) {
    for (const char* doviz : {"YTL", "USD"}) {
        CekBordrosu b = bordro(Alinan, cekler(), deniz(), {satir("U1", "100,00", "USD")});
        b.doviz = QString::fromLatin1(doviz);
        b.usdKuru = QString();
        EXPECT_EQ(cekBordrosuKaydet(db, b), DovizKuruGiriniz) << doviz;
    }
    CekBordrosu e = bordro(Alinan, cekler(), deniz(), {satir("E1", "100,00", "YTL")});
    e.doviz = QStringLiteral("EURO");
    e.euroKuru = QStringLiteral("0,0000");
    EXPECT_EQ(cekBordrosuKaydet(db, e), DovizKuruGiriniz);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), 0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Cek_").toInt(), 0);
}

// Totals stay in each cheque's currency; the average weighs cheques due after the batch date
// by their local value and rounds a half to the even day.
TEST_P(CekBordrosuTest, ToplamlarVeAgirlikliOrtalamaVade) {
    struct Durum {
        const char* ad;
        QList<CekSatiri> satirlar;
        QString ytl, usd, euro, ortVd, agrTrh;
    };
    const Durum durumlar[] = {
        {"ornek",
         {satir("1", "1.000,00", "YTL", "31.03.2026"), satir("2", "100,00", "USD", "30.04.2026")},
         "1.000,00",
         "100,00",
         "0,00",
         "33",
         "03.04.2026"},
        {"yarim asagi",  // (10 + 15) / 2 = 12.5 -> 12
         {satir("1", "100,00", "YTL", "11.03.2026"), satir("2", "100,00", "YTL", "16.03.2026")},
         "200,00",
         "0,00",
         "0,00",
         "12",
         "13.03.2026"},
        {"yarim yukari",  // (13 + 14) / 2 = 13.5 -> 14
         {satir("1", "100,00", "YTL", "14.03.2026"), satir("2", "100,00", "YTL", "15.03.2026")},
         "200,00",
         "0,00",
         "0,00",
         "14",
         "15.03.2026"},
        {"vadesi gecmis",  // counted in the totals only; no average: 0 days, the batch date
         {satir("1", "50,00", "EURO", "01.03.2026"), satir("2", "10,00", "YTL", "20.02.2026")},
         "10,00",
         "0,00",
         "50,00",
         "0",
         "01.03.2026"},
        {"gecmis agirlik katmaz",  // (30 x 100) / 100: the cheque due before weighs nothing
         {satir("1", "900,00", "YTL", "20.02.2026"), satir("2", "100,00", "YTL", "31.03.2026")},
         "1.000,00",
         "0,00",
         "0,00",
         "30",
         "31.03.2026"},
        {"bos", {}, "0,00", "0,00", "0,00", "", ""},
        {"cek numarasinda biter",
         {satir("1", "10,00"), satir("", "99,00"), satir("3", "20,00")},
         "10,00",
         "0,00",
         "0,00",
         "30",
         "31.03.2026"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const CekToplami t = cekToplami(d.satirlar, QDate(2026, 3, 1), QStringLiteral("1,2000"),
                                        QStringLiteral("1,5000"));
        EXPECT_EQ(t.ytl, d.ytl);
        EXPECT_EQ(t.usd, d.usd);
        EXPECT_EQ(t.euro, d.euro);
        EXPECT_EQ(t.ortVd, d.ortVd);
        EXPECT_EQ(t.agrTrh, d.agrTrh);
    }
    EXPECT_THROW(cekToplami({satir("1", "abc")}, QDate(2026, 3, 1), "1", "1"), VeriHatasi);
    EXPECT_THROW(cekToplami({satir("1", "1,00", "YTL", "01.01.2200")}, QDate(2026, 3, 1), "1", "1"),
                 VeriHatasi);
}

// A cheque's due date corrected in one batch gives every live batch holding it the due date its
// own cheques give, at its own local values: C1 and C2 (01.03) hold U1 (100 USD at 1,2000 =
// 120,00, due 31.03, 30 days) and Y1 (80,00, due 10.04, 40 days): (30 x 120 + 40 x 80) / 200 =
// 34 days, 04.04. Y1 corrected in C1 to 20.04 (50 days): (30 x 120 + 50 x 80) / 200 = 38 days,
// 08.04, in both. C2 as loaded before is refused as changed; C3, holding another cheque, keeps
// its due date and saves as loaded. The same from the exit's side.
TEST_P(CekBordrosuTest, DuzeltilenVadeDigerBordronunVadesiniYenidenHesaplar) {
    // The due dates the batch's live postings store, each once.
    const auto vade = [&](const QString& no) {
        Sorgu s(db,
                QStringLiteral("SELECT DISTINCT c.Vade FROM Cari_H c JOIN Kayit k ON k.Kayit_No = "
                               "c.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0"),
                {no});
        s.calistir();
        QList<QDate> l;
        while (s.sonraki()) {
            l << s.deger(0).toDate();
        }
        return l;
    };
    CekBordrosu giris = bordro(
        Alinan, cekler(), deniz(),
        {satir("U1", "100,00", "USD", "31.03.2026"), satir("Y1", "80,00", "YTL", "10.04.2026")});
    ASSERT_EQ(kaydet(giris), "C1");
    CekBordrosu cikis = bordro(
        Verilen, bora(), cekler(),
        {satir("U1", "100,00", "USD", "31.03.2026"), satir("Y1", "80,00", "YTL", "10.04.2026")});
    ASSERT_EQ(kaydet(cikis), "C2");
    CekBordrosu baska =
        bordro(Alinan, cekler(), deniz(), {satir("Z1", "50,00", "YTL", "15.03.2026")});
    ASSERT_EQ(kaydet(baska), "C3");
    EXPECT_EQ(vade("C1"), QList<QDate>{QDate(2026, 4, 4)});
    EXPECT_EQ(vade("C2"), QList<QDate>{QDate(2026, 4, 4)});
    EXPECT_EQ(vade("C3"), QList<QDate>{QDate(2026, 3, 15)});
    CekBordrosu acikCikis;
    ASSERT_EQ(cekBordrosuYukle(db, "C2", acikCikis), std::nullopt);
    CekBordrosu acikBaska;
    ASSERT_EQ(cekBordrosuYukle(db, "C3", acikBaska), std::nullopt);

    giris.satirlar[1].vade = QStringLiteral("20.04.2026");
    kaydet(giris);
    EXPECT_EQ(vade("C1"), QList<QDate>{QDate(2026, 4, 8)});
    EXPECT_EQ(vade("C2"), QList<QDate>{QDate(2026, 4, 8)});
    EXPECT_EQ(vade("C3"), QList<QDate>{QDate(2026, 3, 15)});
    EXPECT_EQ(cekBordrosuKaydet(db, acikCikis), SurumMesaji::Belge);
    EXPECT_EQ(vade("C2"), QList<QDate>{QDate(2026, 4, 8)});
    EXPECT_EQ(cekBordrosuKaydet(db, acikBaska), std::nullopt);
    EXPECT_EQ(vade("C3"), QList<QDate>{QDate(2026, 3, 15)});

    // From the exit's side: U1 corrected in C2 to 10.04 (40 days), (40 x 120 + 50 x 80) / 200 =
    // 44 days, 14.04, in both.
    ASSERT_EQ(cekBordrosuYukle(db, "C2", cikis), std::nullopt);
    ASSERT_EQ(cikis.satirlar[0].cekNo, "U1");
    cikis.satirlar[0].vade = QStringLiteral("10.04.2026");
    kaydet(cikis);
    EXPECT_EQ(vade("C1"), QList<QDate>{QDate(2026, 4, 14)});
    EXPECT_EQ(vade("C2"), QList<QDate>{QDate(2026, 4, 14)});
}

// A second save rewrites the same postings; a new batch may not take a live batch's number;
// the counter follows a typed all-digit number.
TEST_P(CekBordrosuTest, NumaralarVeYenidenKayit) {
    CekBordrosu b = bordro(Alinan, cekler(), deniz(), {satir("1", "10,00"), satir("2", "20,00")});
    EXPECT_EQ(kaydet(b), "C1");
    EXPECT_EQ(b.brdNo, "C1");
    const QString ilk = b.satirlar[0].kayitNo;
    b.satirlar[0].tutar = QStringLiteral("15,00");
    b.satirlar << satir("3", "30,00");
    b.satirlar.last().sno = QStringLiteral("3");
    kaydet(b);
    EXPECT_EQ(b.satirlar[0].kayitNo, ilk);
    EXPECT_EQ(canliSatir("C1"), 3);
    EXPECT_DOUBLE_EQ(cekSutunu("Tutar", ilk).toDouble(), 15);

    // A new batch under a live batch's number: refused, nothing written, no number used.
    CekBordrosu ikinci = bordro(Alinan, cekler(), deniz(), {satir("9", "5,00")});
    ikinci.evrakNo = QStringLiteral("C1");
    EXPECT_EQ(cekBordrosuKaydet(db, ikinci), CekMesaji::EvrakNoVar);
    EXPECT_EQ(canliSatir("C1"), 3);
    EXPECT_TRUE(ikinci.satirlar[0].kayitNo.isEmpty());

    struct Sayac {
        QString yazilan;
        int sonra;
    };
    calistir(db, "UPDATE Evr SET Evr_No = 20 WHERE On_Taki = 'C'");
    for (const Sayac& s : {Sayac{"C500", 20}, Sayac{"500", 501}, Sayac{"", 502}}) {
        CekBordrosu c = bordro(Alinan, cekler(), deniz(), {satir("7", "5,00")});
        c.evrakNo = s.yazilan;
        kaydet(c);
        EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'").toInt(), s.sonra)
            << s.yazilan.toStdString();
    }
    EXPECT_EQ(canliSatir("C501"), 1);

    // An unknown title stops the save before anything is written and gives the number back.
    CekBordrosu yanlis = bordro(Alinan, cekler(), deniz(), {satir("8", "5,00")});
    yanlis.alacakli.reset();
    yanlis.alacakliAdi = QStringLiteral("Kimse");
    EXPECT_EQ(cekBordrosuKaydet(db, yanlis), CekMesaji::IslemKoduHatali);
    EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'").toInt(), 502);
}

// A stored batch renumbered onto a live batch's number is refused and writes nothing: the two
// never merge, so deleting one leaves the other's cheques in the portfolio. A free number
// takes the batch, postings and all.
TEST_P(CekBordrosuTest, YenidenNumaralananBordroBaskasininkineKatilmaz) {
    CekBordrosu c1 = bordro(Alinan, cekler(), deniz(), {satir("11", "10,00")});
    ASSERT_EQ(kaydet(c1), "C1");
    CekBordrosu c2 = bordro(Alinan, cekler(), deniz(), {satir("21", "20,00"), satir("22", "5,00")});
    ASSERT_EQ(kaydet(c2), "C2");
    const CekBordrosu once = c2;

    c2.evrakNo = QStringLiteral("C1");
    EXPECT_EQ(cekBordrosuKaydet(db, c2), CekMesaji::EvrakNoVar);
    EXPECT_EQ(c2.brdNo, "C2");
    EXPECT_EQ(canliSatir("C1"), 1);
    EXPECT_EQ(canliSatir("C2"), 2);
    EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'").toInt(), 3);

    ASSERT_EQ(cekBordrosuSil(db, QStringLiteral("C1"),
                             belgeSurumu(db, QStringLiteral("C1"), {EvrakKodu::Cek_Bordrosu})),
              std::nullopt);
    EXPECT_EQ(canliSatir("C2"), 2);
    CekBordrosu y;
    ASSERT_FALSE(cekBordrosuYukle(db, QStringLiteral("C2"), y));
    ASSERT_EQ(y.satirlar.size(), 2);
    EXPECT_EQ(y.satirlar[0].kayitNo, once.satirlar[0].kayitNo);

    // Onto a free number (the deleted batch's) the batch moves whole.
    y.evrakNo = QStringLiteral("C1");
    ASSERT_EQ(cekBordrosuKaydet(db, y), std::nullopt);
    EXPECT_EQ(y.brdNo, "C1");
    EXPECT_EQ(canliSatir("C1"), 2);
    EXPECT_EQ(canliSatir("C2"), 0);
    EXPECT_EQ(y.satirlar[1].kayitNo, once.satirlar[1].kayitNo);
}

// A line that fails mid-batch rolls the whole batch back and voids nothing of a document of
// another type that shares the number.
TEST_P(CekBordrosuTest, BozukSatirTumBordroyuGeriAlir) {
    kayit(QDate(2026, 3, 1), kasaYtl(), deniz(), 19, 9, 50, 0, 0, QStringLiteral("B7"));
    CekBordrosu b = bordro(Alinan, cekler(), deniz(),
                           {satir("1", "10,00"), satir("2", "20,00", "YTL", "31.02.2026")});
    b.evrakNo = QStringLiteral("B7");
    EXPECT_THROW(cekBordrosuKaydet(db, b), VeriHatasi);
    EXPECT_EQ(canliSatir("B7"), 1);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Cek_").toInt(), 0);
    EXPECT_TRUE(b.satirlar[0].kayitNo.isEmpty());
    EXPECT_TRUE(b.brdNo.isEmpty());

    // A line whose posting number is not a cheque posting is never rewritten.
    CekBordrosu c = bordro(Alinan, cekler(), deniz(), {satir("1", "10,00")});
    c.satirlar[0].kayitNo = deger("SELECT MIN(Kayit_No) FROM Kayit").toString();
    c.brdNo = QStringLiteral("X");
    EXPECT_THROW(cekBordrosuKaydet(db, c), VeriHatasi);
    EXPECT_EQ(satir(c.satirlar[0].kayitNo.toLongLong())["Evrak_Kodu"].toInt(), 9);
}

// The load reads the live type-15 postings in order, amounts without sign, titles by key; the
// delete voids only the batch, and a voided batch no longer loads.
TEST_P(CekBordrosuTest, YuklemeVeSilme) {
    // The cheques come in first, under a number of another shape that moves no counter.
    CekBordrosu giris = bordro(Alinan, cekler(), deniz(),
                               {satir("1", "10,00", "YTL", "19.02.2026"),
                                satir("2", "20,00", "EURO"), satir("3", "30,00")});
    giris.evrakNo = QStringLiteral("G1");
    kaydet(giris);
    CekBordrosu b = bordro(Verilen, bora(), cekler(),
                           {satir("1", "10,00", "YTL", "19.02.2026"), satir("2", "20,00", "EURO"),
                            satir("3", "30,00")},
                           QStringLiteral("Mart"));
    kaydet(b);
    kayit(QDate(2026, 3, 1), kasaYtl(), deniz(), 19, 9, 50, 0, 0, QStringLiteral("C1"));

    CekBordrosu y;
    y.satirlar = {satir("x", "1,00"), satir("y", "1,00"), satir("z", "1,00"), satir("w", "1,00"),
                  satir("v", "1,00")};
    ASSERT_FALSE(cekBordrosuYukle(db, QStringLiteral(" C1 "), y));
    EXPECT_EQ(y.islem, Verilen);
    EXPECT_EQ(y.borcluAdi, "Bora");
    EXPECT_EQ(y.alacakliAdi, "Portföydeki Çekler");
    EXPECT_EQ(y.aciklama, "Mart");
    EXPECT_EQ(y.tarih, QDate(2026, 3, 1));
    EXPECT_EQ(y.brdNo, "C1");
    ASSERT_EQ(y.satirlar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(y.satirlar[i].kayitNo, b.satirlar[i].kayitNo);
        EXPECT_EQ(y.satirlar[i].sno, QString::number(i + 1));
    }
    EXPECT_EQ(y.satirlar[0].tutar, "10,00");  // stored negative, shown positive
    EXPECT_EQ(y.satirlar[0].vadeGunu, "-10");
    EXPECT_EQ(y.satirlar[1].paraBirim, "EURO");
    EXPECT_EQ(y.satirlar[2].vadeGunu, "30");

    ASSERT_EQ(cekBordrosuSil(db, QStringLiteral("C1"),
                             belgeSurumu(db, QStringLiteral("C1"), {EvrakKodu::Cek_Bordrosu})),
              std::nullopt);
    EXPECT_EQ(canliSatir("C1"), 1);  // the cash document of the same number stays
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Evrak_Kodu = 15 AND User_Code = '001' "
                    "AND Sil = 1")
                  .toInt(),
              3);
    CekBordrosu z = y;
    EXPECT_EQ(cekBordrosuYukle(db, QStringLiteral("C1"), z), CekMesaji::IslemKoduHatasi);
    EXPECT_EQ(z, y);
    EXPECT_EQ(cekBordrosuYukle(db, QStringLiteral("C1' OR '1'='1"), z), CekMesaji::IslemKoduHatasi);
}

// The kinds offered, their account lists by packed default accounts, and the cheque lookup.
TEST_P(CekBordrosuTest, IslemlerHesaplarVeCekArama) {
    const QStringList islemler = cekIslemleri(db);
    EXPECT_TRUE(islemler.contains(Alinan));
    EXPECT_TRUE(islemler.contains(Verilen));
    EXPECT_FALSE(islemler.contains(QStringLiteral("19   Nakit Tahsilat")));

    cari(120, QStringLiteral("000"), QStringLiteral("Perakende"), QStringLiteral("Perakende"));
    const std::optional<CekIslemHesaplari> h = cekIslemHesaplari(db, Alinan);
    ASSERT_TRUE(h);
    const auto adlar = [](const QList<KasaHesabi>& l) {
        QStringList a;
        for (const KasaHesabi& k : l) {
            a << k.ad;
        }
        return a;
    };
    EXPECT_EQ(adlar(h->borc), QStringList{"Portföydeki Çekler"});  // 101 group "01" only
    EXPECT_EQ(adlar(h->alacak), QStringList{"Deniz"});             // never the retail account
    // A received cheque passed on leaves the portfolio, which kind 34 proposes.
    const std::optional<CekIslemHesaplari> v = cekIslemHesaplari(db, Verilen);
    ASSERT_TRUE(v);
    EXPECT_EQ(adlar(v->alacak), QStringList{"Portföydeki Çekler"});
    EXPECT_EQ(v->msj2.toString(), "Portföydeki Çekler");
    EXPECT_EQ(adlar(v->borc), QStringList{"Bora"});
    EXPECT_FALSE(cekIslemHesaplari(db, QStringLiteral("77   YOK")));
    EXPECT_THROW(cekIslemHesaplari(db, QStringLiteral("abc")), VeriHatasi);

    CekBordrosu giris = bordro(Alinan, cekler(), deniz(), {satir("K'1", "10,00", "USD")});
    kaydet(giris);
    CekBordrosu cikis = bordro(Verilen, bora(), cekler(), {satir("K'1", "10,00", "USD")});
    kaydet(cikis);
    const std::optional<BilinenCek> c = cekBul(db, QStringLiteral("K'1"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tutar, "10,00");  // absolute, whichever row comes first
    EXPECT_EQ(c->paraBirim, "USD");
    EXPECT_EQ(c->vade, QDate(2026, 3, 31));
    EXPECT_FALSE(cekBul(db, QStringLiteral("yok")));
    EXPECT_EQ(cekBankalari(db), QStringList{"Ziraat"});
    EXPECT_EQ(cekSubeleri(db, QStringLiteral("Ziraat")), QStringList{"Merkez"});
    EXPECT_TRUE(cekSubeleri(db, QStringLiteral("Ziraat' OR 1=1 --")).isEmpty());
    EXPECT_EQ(hesapParaBirimi(db, QStringLiteral("Deniz")), QStringLiteral("YTL"));
    EXPECT_FALSE(hesapParaBirimi(db, QStringLiteral("Portföydeki Çekler")));

    // Never the line's own posting, never a deleted batch's: the intake's line finds the cheque
    // given out, and nothing once that batch is deleted.
    EXPECT_TRUE(cekBul(db, QStringLiteral("K'1"), giris.satirlar[0].kayitNo));
    ASSERT_EQ(
        cekBordrosuSil(db, cikis.brdNo, belgeSurumu(db, cikis.brdNo, {EvrakKodu::Cek_Bordrosu})),
        std::nullopt);
    EXPECT_FALSE(cekBul(db, QStringLiteral("K'1"), giris.satirlar[0].kayitNo));
    EXPECT_TRUE(cekBul(db, QStringLiteral("K'1")));
}

// Two users over one stored batch, each on a connection of their own: the one who saves over
// what the other saved since their load is refused and writes nothing; a window's own second
// save and a save after a fresh load go through.
TEST_P(CekBordrosuTest, ABatchChangedByAnotherUserIsNotSavedOver) {
    CekBordrosu yeni =
        bordro(Alinan, cekler(), deniz(), {satir("1", "1.000,00"), satir("2", "500,00")});
    const QString no = kaydet(yeni);
    const auto tutarlar = [&] {
        QList<double> l;
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("SELECT c.Tutar_Ytl FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No WHERE k.Evrak_No = ? AND k.Sil = 0 ORDER BY "
                           "k.Kayit_No"));
        q.addBindValue(no);
        q.exec();
        while (q.next()) {
            l << q.value(0).toDouble();
        }
        return l;
    };
    CekBordrosu a;
    ASSERT_EQ(cekBordrosuYukle(db, no, a), std::nullopt);

    baskaKullanici([&](const QSqlDatabase& ikinci) {
        CekBordrosu b;
        ASSERT_EQ(cekBordrosuYukle(ikinci, no, b), std::nullopt);
        b.satirlar[1].tutar = QStringLiteral("700,00");
        ASSERT_EQ(cekBordrosuKaydet(ikinci, b), std::nullopt);
    });
    ASSERT_EQ(tutarlar(), (QList<double>{1000, 700}));

    a.aciklama = QStringLiteral("A'nın notu");
    a.satirlar[0].tutar = QStringLiteral("1.100,00");
    EXPECT_EQ(cekBordrosuKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(tutarlar(), (QList<double>{1000, 700})) << "nothing of A's written";

    ASSERT_EQ(cekBordrosuYukle(db, no, a), std::nullopt);
    a.satirlar[0].tutar = QStringLiteral("1.100,00");
    ASSERT_EQ(cekBordrosuKaydet(db, a), std::nullopt);
    a.satirlar[1].tutar = QStringLiteral("800,00");
    ASSERT_EQ(cekBordrosuKaydet(db, a), std::nullopt) << "the window's second save";
    EXPECT_EQ(tutarlar(), (QList<double>{1100, 800}));

    // Deleted by the other user: the save says so and brings nothing back.
    baskaKullanici([&](const QSqlDatabase& ikinci) {
        CekBordrosu b;
        ASSERT_EQ(cekBordrosuYukle(ikinci, no, b), std::nullopt);
        ASSERT_EQ(cekBordrosuSil(ikinci, no, b.surum), std::nullopt);
    });
    EXPECT_EQ(cekBordrosuKaydet(db, a), std::optional<QString>(SurumMesaji::Belge));
    EXPECT_EQ(canliSatir(no), 0);
}

// Two batches saved at the same moment: without a number each draws its own; under one typed
// number one is stored and the other refused, nothing of it written.
TEST_P(CekBordrosuTest, IkiBordroAyniAndaBirNumarayiPaylasmaz) {
    const auto kaydet = [](CekBordrosu& b) {
        return [&b](const QSqlDatabase& baska) { return cekBordrosuKaydet(baska, b); };
    };
    CekBordrosu a = bordro(Alinan, cekler(), deniz(), {satir("1", "10,00")});
    CekBordrosu b = bordro(Alinan, cekler(), deniz(), {satir("2", "20,00")});
    const auto s = ayniAnda({QStringLiteral("Kayit")}, kaydet(a), kaydet(b));
    EXPECT_EQ(s[0].ret, std::nullopt);
    EXPECT_EQ(s[1].ret, std::nullopt);
    QStringList numaralar{a.brdNo, b.brdNo};
    numaralar.sort();
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("C1"), QStringLiteral("C2")}));
    EXPECT_EQ(canliSatir("C1"), 1);
    EXPECT_EQ(canliSatir("C2"), 1);

    CekBordrosu c = bordro(Alinan, cekler(), deniz(), {satir("3", "30,00")});
    CekBordrosu d = bordro(Alinan, cekler(), deniz(), {satir("4", "40,00"), satir("5", "5,00")});
    c.evrakNo = d.evrakNo = QStringLiteral("C50");
    EXPECT_EQ(birininReddi(ayniAnda({QStringLiteral("Kayit")}, kaydet(c), kaydet(d))),
              CekMesaji::EvrakNoVar);
    EXPECT_EQ(canliSatir("C50"), c.brdNo.isEmpty() ? 2 : 1);
}

// A line giving a cheque out (credit 101 or 103) needs the cheque in hand just before it: in the
// portfolio or at a bank. Refused, the batch writes nothing and draws no number; the cheque is
// named in the refusal.
TEST_P(CekBordrosuTest, CekIkiKezCikmaz) {
    const auto cikis = [&](const QString& islem, const KasaHesabi& borc, const KasaHesabi& alacak,
                           QList<CekSatiri> satirlar) {
        CekBordrosu b = bordro(islem, borc, alacak, std::move(satirlar));
        return cekBordrosuKaydet(db, b);
    };
    const QString elde = CekMesaji::cekEldeDegil("1", "Ziraat", "H1");
    EXPECT_EQ(elde,
              "1 Nolu Çek (Ziraat, Hesap No H1) Elde Değil: Daha Önce Verilmiş ya da Hiç "
              "Alınmamış. Bordro Kaydedilmedi.");
    CekBordrosu giris =
        bordro(Alinan, cekler(), deniz(), {satir("1", "100,00"), satir("2", "200,00")});
    kaydet(giris);
    CekBordrosu verilen1 = bordro(Verilen, bora(), cekler(), {satir("1", "100,00")});
    const QString verildi = kaydet(verilen1);
    const int sayac = deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'").toInt();
    const int kayitlar = deger("SELECT COUNT(*) FROM Kayit").toInt();

    struct Durum {
        const char* ad;
        QString islem;
        KasaHesabi borc;
        KasaHesabi alacak;
        QList<CekSatiri> satirlar;
        std::optional<QString> ret;
    };
    const Durum reddedilenler[] = {
        {"passed on again", Verilen, bora(), cekler(), {satir("1", "100,00")}, elde},
        {"passed on again, as an own cheque",
         Verilen,
         bora(),
         verilen(),
         {satir("1", "100,00")},
         elde},
        {"never taken in, out of the portfolio",
         Verilen,
         bora(),
         cekler(),
         {satir("X", "5,00")},
         CekMesaji::cekEldeDegil("X", "Ziraat", "H1")},
        {"one cheque twice in a batch",
         Verilen,
         bora(),
         cekler(),
         {satir("2", "200,00"), satir("2", "200,00")},
         CekMesaji::cekIkiSatirda("2", "Ziraat", "H1")},
        {"handed to a bank after it went out",
         Verilen,
         takas(),
         cekler(),
         {satir("1", "100,00")},
         elde},
    };
    for (const Durum& d : reddedilenler) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(cikis(d.islem, d.borc, d.alacak, d.satirlar), d.ret);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit").toInt(), kayitlar);
        EXPECT_EQ(deger("SELECT Evr_No FROM Evr WHERE On_Taki = 'C'").toInt(), sayac);
    }

    // The stored exit saved again as it was loaded: its own posting is not counted against it.
    CekBordrosu yuklenen;
    ASSERT_EQ(cekBordrosuYukle(db, verildi, yuklenen), std::nullopt);
    EXPECT_EQ(cekBordrosuKaydet(db, yuklenen), std::nullopt);

    // In hand at a bank: collected once, not twice. Another bank's cheque of that number is
    // another cheque; an own cheque of a new number leaves 103 once.
    const Durum adimlar[] = {
        {"to the bank", Verilen, takas(), cekler(), {satir("2", "200,00")}, std::nullopt},
        {"collected", Verilen, banka(), takas(), {satir("2", "200,00")}, std::nullopt},
        {"collected again",
         Verilen,
         banka(),
         takas(),
         {satir("2", "200,00")},
         CekMesaji::cekEldeDegil("2", "Ziraat", "H1")},
        {"another bank's cheque 1",
         Alinan,
         cekler(),
         deniz(),
         {satir("1", "100,00", "YTL", "31.03.2026", "Halk")},
         std::nullopt},
        {"which goes out",
         Verilen,
         bora(),
         cekler(),
         {satir("1", "100,00", "YTL", "31.03.2026", "Halk")},
         std::nullopt},
        {"an own cheque", Verilen, bora(), verilen(), {satir("900001", "50,00")}, std::nullopt},
        {"the own cheque again",
         Verilen,
         bora(),
         verilen(),
         {satir("900001", "50,00")},
         CekMesaji::cekEldeDegil("900001", "Ziraat", "H1")},
    };
    for (const Durum& d : adimlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(cikis(d.islem, d.borc, d.alacak, d.satirlar), d.ret);
    }

    // The exit batch deleted: the cheque is back in hand and goes out again.
    ASSERT_EQ(cekBordrosuSil(db, verildi, belgeSurumu(db, verildi, {EvrakKodu::Cek_Bordrosu})),
              std::nullopt);
    EXPECT_EQ(cikis(Verilen, bora(), cekler(), {satir("1", "100,00")}), std::nullopt);
    EXPECT_EQ(cikis(Verilen, bora(), cekler(), {satir("1", "100,00")}), elde);
}

// Two users giving the same cheque out at the same moment: one batch is stored, the other
// refused with nothing of it written.
TEST_P(CekBordrosuTest, AyniCekAyniAndaIkiKezVerilmez) {
    CekBordrosu giris = bordro(Alinan, cekler(), deniz(), {satir("9", "90,00")});
    kaydet(giris);
    const auto kaydet = [](CekBordrosu& b) {
        return [&b](const QSqlDatabase& baska) { return cekBordrosuKaydet(baska, b); };
    };
    CekBordrosu a = bordro(Verilen, bora(), cekler(), {satir("9", "90,00")});
    CekBordrosu b = bordro(Verilen, kasaYtl(), cekler(), {satir("9", "90,00")});
    EXPECT_EQ(birininReddi(ayniAnda({QStringLiteral("Kayit")}, kaydet(a), kaydet(b))),
              CekMesaji::cekEldeDegil("9", "Ziraat", "H1"));
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Cek_ e JOIN Kayit k ON k.Kayit_No = e.Kayit_No WHERE "
                    "k.Sil = 0 AND e.Cek_No = '9' AND e.Tutar < 0")
                  .toInt(),
              1);
}

// An intake deleted by one user while another gives its cheque out: one of the two is refused,
// and the cheque never leaves without its intake.
TEST_P(CekBordrosuTest, GirisiSilinirkenCekVerilmez) {
    CekBordrosu giris = bordro(Alinan, cekler(), deniz(), {satir("9", "90,00")});
    const QString no = kaydet(giris);
    CekBordrosu cikis = bordro(Verilen, bora(), cekler(), {satir("9", "90,00")});
    const QString surum = belgeSurumu(db, no, {EvrakKodu::Cek_Bordrosu});
    const auto s = ayniAnda(
        {QStringLiteral("Kayit")},
        [&](const QSqlDatabase& baska) { return cekBordrosuSil(baska, no, surum); },
        [&](const QSqlDatabase& baska) { return cekBordrosuKaydet(baska, cikis); });
    const std::optional<QString> ret = birininReddi(s);
    const int girisler = deger(
                             "SELECT COUNT(*) FROM Cek_ e JOIN Kayit k ON k.Kayit_No = "
                             "e.Kayit_No WHERE k.Sil = 0 AND e.Tutar > 0")
                             .toInt();
    const int cikislar = deger(
                             "SELECT COUNT(*) FROM Cek_ e JOIN Kayit k ON k.Kayit_No = "
                             "e.Kayit_No WHERE k.Sil = 0 AND e.Tutar < 0")
                             .toInt();
    if (s[0].ret) {
        EXPECT_EQ(ret, "9 Nolu Çek (Ziraat, Hesap No H1) daha sonra " + cikis.evrakNo +
                           " bordrosunda işlem görmüş; önce " + cikis.evrakNo +
                           " bordrosunu siliniz. Bordro Silinmedi.");
        EXPECT_EQ(std::pair(girisler, cikislar), std::pair(1, 1));
    } else {
        EXPECT_EQ(ret, CekMesaji::cekEldeDegil("9", "Ziraat", "H1"));
        EXPECT_EQ(std::pair(girisler, cikislar), std::pair(0, 0));
    }
}

// Two users, each with a batch loaded: one adds Z1 (100,00 due 20.03, 19 days) to the exit
// holding U1 (120,00 due 31.03, 30 days) and Y1 (80,00 due 10.04, 40 days), the other corrects
// Y1 in its intake to 20.04 (50 days); on the server both pass their own rows' locks and wait
// for the number lock, let on in the order given. The intake takes (30 x 120 + 50 x 80) / 200 =
// 38 days, 08.04. The exit first, it then holds all three at Y1's new date: (3.600 + 4.000 + 19
// x 100) / 300 = 31,67, 32 days, 02.04. The correction first, the exit as loaded is refused as
// changed, nothing of it written, and keeps 08.04 from the two it holds.
TEST_P(CekBordrosuTest, AyniAndaDuzeltilenVadeSonCeklerdenHesaplanir) {
    const auto vade = [&](const QString& no) {
        return deger(
                   "SELECT MAX(c.Vade) FROM Cari_H c JOIN Kayit k ON k.Kayit_No = c.Kayit_No "
                   "WHERE k.Evrak_No = ? AND k.Sil = 0",
                   {no})
            .toDate();
    };
    for (const bool cikisOnce : {true, false}) {
        SCOPED_TRACE(cikisOnce ? "exit first" : "correction first");
        const QString on = cikisOnce ? QStringLiteral("A") : QStringLiteral("B");
        const auto cek = [&](const char* no, const char* tutar, const char* para,
                             const char* vade) {
            return satir(on + QLatin1String(no), QLatin1String(tutar), QLatin1String(para),
                         QLatin1String(vade));
        };
        CekBordrosu giris = bordro(
            Alinan, cekler(), deniz(),
            {cek("U1", "100,00", "USD", "31.03.2026"), cek("Y1", "80,00", "YTL", "10.04.2026")});
        const QString girisNo = kaydet(giris);
        CekBordrosu cikis = bordro(
            Verilen, bora(), cekler(),
            {cek("U1", "100,00", "USD", "31.03.2026"), cek("Y1", "80,00", "YTL", "10.04.2026")});
        const QString cikisNo = kaydet(cikis);
        CekBordrosu z =
            bordro(Alinan, cekler(), deniz(), {cek("Z1", "100,00", "YTL", "20.03.2026")});
        kaydet(z);
        cikis.satirlar << cek("Z1", "100,00", "YTL", "20.03.2026");
        cikis.satirlar.last().sno = QStringLiteral("3");
        giris.satirlar[1].vade = QStringLiteral("20.04.2026");
        const test::AyniAndaIs cikisKaydi = [&](const QSqlDatabase& baska) {
            return cekBordrosuKaydet(baska, cikis);
        };
        const test::AyniAndaIs duzeltme = [&](const QSqlDatabase& baska) {
            return cekBordrosuKaydet(baska, giris);
        };
        const test::AyniAndaIs& ilk = cikisOnce ? cikisKaydi : duzeltme;
        const test::AyniAndaIs& ikinci = cikisOnce ? duzeltme : cikisKaydi;
        std::array<std::optional<QString>, 2> ret;
        if (oturum().SirketBaglanti.sunucuMu()) {
            const auto s =
                sirayla([](const QSqlDatabase& b) { belgeNumarasiniKilitle(b); }, ilk, ikinci);
            ret = {s[0].ret, s[1].ret};
        } else {
            // A file's writers queue for the whole file: one after the other.
            ret = {ilk(db), ikinci(db)};
        }
        const std::optional<QString> cikisReddi = ret[cikisOnce ? 0 : 1];
        EXPECT_EQ(ret[cikisOnce ? 1 : 0], std::nullopt);
        EXPECT_EQ(vade(girisNo), QDate(2026, 4, 8));
        EXPECT_EQ(cikisReddi, cikisOnce ? std::nullopt : std::optional(SurumMesaji::Belge));
        EXPECT_EQ(vade(cikisNo), cikisOnce ? QDate(2026, 4, 2) : QDate(2026, 4, 8));
        EXPECT_EQ(canliSatir(cikisNo), cikisOnce ? 3 : 2);
    }
}

// The same for a delete: Y1 (80,00 due 10.04) corrected in its intake to 20.04 while another
// user deletes the exit holding it, both waiting for the number lock, the correction let on
// first: the exit, re-worked to 20.04 meanwhile, is not deleted unseen.
TEST_P(CekBordrosuTest, AyniAndaVadesiDuzeltilenBordroSilinmez) {
    CekBordrosu giris =
        bordro(Alinan, cekler(), deniz(), {satir("Y1", "80,00", "YTL", "10.04.2026")});
    kaydet(giris);
    CekBordrosu cikis =
        bordro(Verilen, bora(), cekler(), {satir("Y1", "80,00", "YTL", "10.04.2026")});
    const QString cikisNo = kaydet(cikis);
    giris.satirlar[0].vade = QStringLiteral("20.04.2026");
    const test::AyniAndaIs duzeltme = [&](const QSqlDatabase& baska) {
        return cekBordrosuKaydet(baska, giris);
    };
    const test::AyniAndaIs silme = [&](const QSqlDatabase& baska) {
        return cekBordrosuSil(baska, cikisNo, cikis.surum);
    };
    std::array<std::optional<QString>, 2> ret;
    if (oturum().SirketBaglanti.sunucuMu()) {
        const auto s =
            sirayla([](const QSqlDatabase& b) { belgeNumarasiniKilitle(b); }, duzeltme, silme);
        ret = {s[0].ret, s[1].ret};
    } else {
        ret = {duzeltme(db), silme(db)};
    }
    EXPECT_EQ(ret[0], std::nullopt);
    EXPECT_EQ(ret[1], SurumMesaji::Belge);
    EXPECT_EQ(canliSatir(cikisNo), 1);
    EXPECT_EQ(deger("SELECT MAX(c.Vade) FROM Cari_H c JOIN Kayit k ON k.Kayit_No = c.Kayit_No "
                    "WHERE k.Evrak_No = ? AND k.Sil = 0",
                    {cikisNo})
                  .toDate(),
              QDate(2026, 4, 20));
}

ONM_MOTORLAR(CekBordrosuTest);

}  // namespace
}  // namespace onm::test
