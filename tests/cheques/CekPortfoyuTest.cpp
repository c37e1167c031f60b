#include "agenda/VadeIslemleri.h"
#include "cheques/CekOrtami.h"
#include "core/Kodlar.h"
#include "core/Surum.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm::test {
namespace {

const QString Alinan = QStringLiteral("33   ALINAN ÇEK");
const QString Verilen = QStringLiteral("34   VERİLEN ÇEK");

class CekPortfoyuTest : public CekTesti {
  protected:
    // A batch of one kind between two accounts with the given lines.
    QString tasi(const QString& islem, const KasaHesabi& borc, const KasaHesabi& alacak,
                 QList<CekSatiri> satirlar, const QString& aciklama = QString()) {
        CekBordrosu b = bordro(islem, borc, alacak, std::move(satirlar), aciklama);
        return kaydet(b);
    }
};

// The states across several batches: taken in, passed on, collected, handed to a bank, and a
// voided batch returning its cheque to where it stood.
TEST_P(CekPortfoyuTest, DurumlarBordrolardanCikar) {
    const QString giris =
        tasi(Alinan, cekler(), deniz(),
             {satir("1", "100,00", "YTL", "10.04.2026"), satir("2", "200,00", "YTL", "20.04.2026"),
              satir("3", "300,00", "YTL", "30.04.2026"), satir("4", "400,00", "YTL", "05.05.2026")},
             QStringLiteral("alındı"));
    const QString tedarikci =
        tasi(Verilen, bora(), cekler(), {satir("1", "100,00", "YTL", "10.04.2026")},
             QStringLiteral("verildi"));
    tasi(Verilen, kasaYtl(), cekler(), {satir("2", "200,00", "YTL", "20.04.2026")});
    tasi(Verilen, takas(), cekler(), {satir("3", "300,00", "YTL", "30.04.2026")});

    struct Durum {
        CekListesi liste;
        QStringList cekler;
    };
    const Durum durumlar[] = {
        {CekListesi::Portfoy, {"4/Ziraat"}},
        {CekListesi::Cikan, {"1/Ziraat", "2/Ziraat"}},
        {CekListesi::Takas, {"3/Ziraat"}},
        {CekListesi::Tumu, {"1/Ziraat", "2/Ziraat", "3/Ziraat", "4/Ziraat"}},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(numaralar(d.liste), d.cekler) << static_cast<int>(d.liste);
    }

    // Gone out: the exit first, with the destination; the entry after it.
    const QList<QStringList> cikan = liste(CekListesi::Cikan);
    ASSERT_EQ(cikan.size(), 2);
    EXPECT_EQ(cikan[0][1], tedarikci);
    EXPECT_EQ(cikan[0][8], "Bora Gıda Ltd.");
    EXPECT_EQ(cikan[0][10], giris);
    EXPECT_EQ(cikan[0][11], "Deniz Ticaret A.Ş.");
    EXPECT_EQ(cikan[0][2], "100,00");
    EXPECT_EQ(cikan[0][4], "10.04.2026");
    EXPECT_EQ(cikan[0][15], "alındı");
    EXPECT_EQ(cikan[1][8], "TAHSİLAT");

    // All: the entry first; destinations by the exit's debit account.
    const QList<QStringList> tumu = liste(CekListesi::Tumu);
    QStringList hedefler;
    for (const QStringList& r : tumu) {
        hedefler << r[11];
    }
    EXPECT_EQ(hedefler, (QStringList{"Bora Gıda Ltd.", "TAHSİLAT", "TAKAS İŞLEMİ", ""}));
    EXPECT_EQ(tumu[3][1], giris);
    EXPECT_EQ(tumu[3][8], "Deniz Ticaret A.Ş.");
    EXPECT_EQ(tumu[3][9], "01.03.2026");
    EXPECT_TRUE(tumu[3][10].isEmpty());
    EXPECT_FALSE(tumu[3][13].isEmpty());

    // The clearing cheque collected by the bank has gone out, and stands once under all.
    const QString tahsil =
        tasi(Verilen, banka(), takas(), {satir("3", "300,00", "YTL", "30.04.2026")});
    EXPECT_TRUE(numaralar(CekListesi::Takas).isEmpty());
    EXPECT_EQ(numaralar(CekListesi::Cikan), (QStringList{"1/Ziraat", "2/Ziraat", "3/Ziraat"}));
    EXPECT_EQ(numaralar(CekListesi::Tumu).count("3/Ziraat"), 1);
    EXPECT_EQ(liste(CekListesi::Cikan)[2][1], tahsil);

    ASSERT_EQ(cekBordrosuSil(db, tedarikci, belgeSurumu(db, tedarikci, {EvrakKodu::Cek_Bordrosu})),
              std::nullopt);
    EXPECT_EQ(numaralar(CekListesi::Portfoy), (QStringList{"1/Ziraat", "4/Ziraat"}));
    EXPECT_EQ(numaralar(CekListesi::Cikan), (QStringList{"2/Ziraat", "3/Ziraat"}));
}

// Every cheque stands in the one list its last live movement puts it in, once, with its own
// amount: handed to the bank, collected, returned to the customer, brought back into the
// portfolio; an own cheque given and paid by the bank has gone out. The in-portfolio total is
// the portfolio account's balance, the in-clearing total the bank group's; the stored rows stay
// as they were written.
TEST_P(CekPortfoyuTest, CekSonHareketininListesinde) {
    tasi(Alinan, cekler(), deniz(),
         {satir("A", "1.000,00"), satir("B", "2.000,00"), satir("C", "3.000,00"),
          satir("D", "100,00", "USD")});
    const QString bankaya =
        tasi(Verilen, takas(), cekler(),
             {satir("A", "1.000,00"), satir("B", "2.000,00"), satir("C", "3.000,00")});
    const QString tahsil = tasi(Verilen, banka(), takas(), {satir("A", "1.000,00")});
    const QString iade = tasi(Verilen, deniz(), takas(), {satir("B", "2.000,00")});
    const QString donen = tasi(Verilen, cekler(), takas(), {satir("C", "3.000,00")});
    tasi(Verilen, bora(), verilen(), {satir("900001", "5.000,00")});
    tasi(Verilen, verilen(), banka(), {satir("900001", "5.000,00")});

    struct Durum {
        CekListesi liste;
        QStringList cekler;
        const char* ytl;
        const char* usd;
    };
    const Durum durumlar[] = {
        {CekListesi::Portfoy, {"C/Ziraat", "D/Ziraat"}, "3.000,00", "100,00"},
        {CekListesi::Takas, {}, "0,00", "0,00"},
        {CekListesi::Cikan, {"A/Ziraat", "B/Ziraat", "900001/Ziraat"}, "8.000,00", "0,00"},
        {CekListesi::Tumu,
         {"A/Ziraat", "B/Ziraat", "C/Ziraat", "D/Ziraat", "900001/Ziraat"},
         "11.000,00",
         "100,00"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(static_cast<int>(d.liste));
        EXPECT_EQ(numaralar(d.liste), d.cekler);
        QList<QStringList> satirlar = liste(d.liste);
        const PortfoyToplami t =
            portfoyToplami(satirlar, {}, QDate(2026, 3, 1), "1,2000", "1,5000");
        EXPECT_EQ(t.tumYtl, d.ytl);
        EXPECT_EQ(t.tumUsd, d.usd);
    }
    // A and B name their exits, C in the portfolio none and can be marked again.
    const QList<QStringList> cikan = liste(CekListesi::Cikan);
    EXPECT_EQ(cikan[0][1], tahsil);
    EXPECT_EQ(liste(CekListesi::Tumu)[0][11], "TAHSİLAT");
    EXPECT_EQ(cikan[1][1], iade);
    EXPECT_EQ(cikan[1][8], "Deniz Ticaret A.Ş.");
    EXPECT_TRUE(cikan[2][10].isEmpty());  // the own cheque came from no one
    const QList<QStringList> portfoy = liste(CekListesi::Portfoy);
    EXPECT_TRUE(portfoy[0][10].isEmpty());
    EXPECT_TRUE(isaretlenebilir(portfoy[0], CekListesi::Portfoy));
    EXPECT_EQ(cekYeri(db, "C", "Ziraat", "H1"), CekYeri::Portfoy);
    EXPECT_EQ(cekYeri(db, "A", "Ziraat", "H1"), CekYeri::Cikmis);
    EXPECT_EQ(cekYeri(db, "C", "Ziraat", "H1",
                      deger("SELECT MIN(Kayit_No) FROM Kayit WHERE "
                            "Evrak_No = ?",
                            {donen})
                          .toLongLong()),
              CekYeri::Takas);
    EXPECT_EQ(cekYeri(db, "Y", "Ziraat", "H1"), CekYeri::Yok);

    // 101 "01" holds C and D (100,00 USD at 1,2000), the bank group nothing; 103 is settled.
    const auto bakiye = [&](int ana, const char* grup) {
        return deger(
                   "SELECT SUM(CASE WHEN k.B_Hs = ? AND k.B_Gr = ? THEN c.Tutar_Ytl ELSE 0 END) "
                   "- SUM(CASE WHEN k.A_Hs = ? AND k.A_Gr = ? THEN c.Tutar_Ytl ELSE 0 END) "
                   "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0",
                   {ana, QString::fromLatin1(grup), ana, QString::fromLatin1(grup)})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(bakiye(101, "01"), 3120);
    EXPECT_DOUBLE_EQ(bakiye(101, "02"), 0);
    EXPECT_DOUBLE_EQ(bakiye(103, "01"), 0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Cek_").toInt(), 12);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND Sil = 0", {bankaya}).toInt(),
              3);
}

// A cheque is its number, bank and account number: two cheques of one number at different
// banks keep their own states, and differing batch descriptions never keep a cheque that went
// out in the portfolio.
TEST_P(CekPortfoyuTest, CekKimligiVeAciklamalar) {
    tasi(Alinan, cekler(), deniz(),
         {satir("77", "10,00", "YTL", "10.04.2026", "Ziraat"),
          satir("77", "20,00", "YTL", "11.04.2026", "Halk")},
         QStringLiteral("giriş"));
    tasi(Verilen, bora(), cekler(), {satir("77", "10,00", "YTL", "10.04.2026", "Ziraat")},
         QStringLiteral("çıkış"));
    EXPECT_EQ(numaralar(CekListesi::Portfoy), QStringList{"77/Halk"});
    EXPECT_EQ(numaralar(CekListesi::Cikan), QStringList{"77/Ziraat"});

    // The same number and bank under another account number is another cheque too.
    tasi(Alinan, cekler(), deniz(),
         {satir("77", "30,00", "YTL", "12.04.2026", "Ziraat", QStringLiteral("H2"))});
    EXPECT_EQ(numaralar(CekListesi::Portfoy), (QStringList{"77/Halk", "77/Ziraat"}));
}

// Filters are bound values compared with the trimmed text; the due-date range includes both
// ends; an own cheque issued out of 103 is listed only under all, without entry columns.
TEST_P(CekPortfoyuTest, SuzgeclerVeTarihAraligi) {
    tasi(
        Alinan, cekler(), deniz(),
        {satir("A", "10,00", "YTL", "01.01.2026"), satir("B", "20,00", "USD", "31.12.2026", "Halk"),
         satir("C", "30,00", "YTL", "01.01.2027")});
    tasi(Verilen, bora(), verilen(), {satir("K", "40,00", "YTL", "15.06.2026", "Vakıf")});
    EXPECT_EQ(numaralar(CekListesi::Portfoy), (QStringList{"A/Ziraat", "B/Halk"}));
    const QList<QStringList> tumu = liste(CekListesi::Tumu);
    ASSERT_EQ(tumu.size(), 3);
    EXPECT_EQ(tumu[1][5], "K");
    EXPECT_TRUE(tumu[1][1].isEmpty());
    EXPECT_TRUE(tumu[1][13].isEmpty());
    EXPECT_EQ(tumu[1][11], "Bora Gıda Ltd.");

    struct Durum {
        PortfoySuzgeci s;
        QStringList beklenen;
    };
    const auto suz = [](auto alan, const QString& deger) {
        PortfoySuzgeci s;
        s.*alan = deger;
        return s;
    };
    const Durum durumlar[] = {
        {suz(&PortfoySuzgeci::cekNo, " B "), {"B/Halk"}},
        {suz(&PortfoySuzgeci::banka, "Halk"), {"B/Halk"}},
        {suz(&PortfoySuzgeci::hesapNo, "H1"), {"A/Ziraat", "B/Halk"}},
        {suz(&PortfoySuzgeci::sube, "Merkez"), {"A/Ziraat", "B/Halk"}},
        {suz(&PortfoySuzgeci::kimden, "Deniz Ticaret A.Ş."), {"A/Ziraat", "B/Halk"}},
        {suz(&PortfoySuzgeci::kimden, "Deniz"), {}},
        {suz(&PortfoySuzgeci::cekNo, "   "), {}},
        {suz(&PortfoySuzgeci::cekNo, "A' OR '1'='1"), {}},
    };
    for (const Durum& d : durumlar) {
        QStringList bulunan;
        for (const QStringList& r : liste(CekListesi::Portfoy, d.s)) {
            bulunan << r[5] + QLatin1Char('/') + r[6];
        }
        EXPECT_EQ(bulunan, d.beklenen);
    }
}

// Marking, the batch a double-click opens, and the totals of the marked cheques from today.
TEST_P(CekPortfoyuTest, IsaretlerToplamlarVeAcilacakBordro) {
    QStringList tutulan(PortfoySutunu::Sayi);
    tutulan[1] = QStringLiteral("C1");
    tutulan[5] = QStringLiteral("1");
    QStringList verilmis = tutulan;
    verilmis[10] = QStringLiteral("C2");
    QStringList bos(PortfoySutunu::Sayi);
    struct Durum {
        QStringList satir;
        CekListesi liste;
        bool isaret;
        QString bordro;
    };
    const Durum durumlar[] = {
        {tutulan, CekListesi::Portfoy, true, "C1"}, {verilmis, CekListesi::Portfoy, false, "C1"},
        {verilmis, CekListesi::Tumu, false, "C2"},  {tutulan, CekListesi::Tumu, true, "C1"},
        {verilmis, CekListesi::Takas, true, "C1"},  {tutulan, CekListesi::Cikan, false, "C1"},
        {bos, CekListesi::Takas, false, ""},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(isaretlenebilir(d.satir, d.liste), d.isaret);
        EXPECT_EQ(acilacakBordro(d.satir, d.liste), d.bordro);
    }

    const QDate bugun(2026, 5, 1);
    const auto satir = [](const QString& tutar, const QString& para, const QString& vade) {
        QStringList r(PortfoySutunu::Sayi);
        r[2] = tutar;
        r[3] = para;
        r[4] = vade;
        r[5] = QStringLiteral("x");
        return r;
    };
    QList<QStringList> satirlar{
        satir("1000", "YTL", "11.05.2026"), satir("3.000,00", "YTL", "31.05.2026"),
        satir("100,00", "USD", "21.05.2026"), satir("5,00", "EURO", "01.04.2026")};
    PortfoyToplami t = portfoyToplami(satirlar, {true, true, false, true}, bugun,
                                      QStringLiteral("1,5000"), QStringLiteral("40,0000"));
    EXPECT_EQ(t.ytl, "4.000,00");
    EXPECT_EQ(t.euro, "5,00");
    EXPECT_EQ(t.usd, "0,00");
    EXPECT_EQ(t.tumUsd, "100,00");
    EXPECT_EQ(t.tumYtl, "4.000,00");
    EXPECT_EQ(t.ortVd, "25");
    EXPECT_EQ(t.agrTrh, "26.05.2026");
    EXPECT_EQ(satirlar[0][2], "1.000,00");

    // A USD cheque alone weighs at the rate; at a zero rate it weighs nothing.
    t = portfoyToplami(satirlar, {false, false, true}, bugun, QStringLiteral("1,5000"), "1");
    EXPECT_EQ(t.ortVd, "20");
    t = portfoyToplami(satirlar, {false, false, true}, bugun, QStringLiteral("0,0000"), "1");
    EXPECT_EQ(t.ortVd, "0");
    EXPECT_TRUE(t.agrTrh.isEmpty());
}

// The due-items window lists the cheques the portfolio holds, once each: A in the portfolio, C
// at the bank and own cheque 900001 given to Bora; not B passed on, D handed to the bank and
// collected (two exits), 900002 given and paid, nor E due after the window's days.
TEST_P(CekPortfoyuTest, VadesiGelenCeklerPortfoyunTuttuklari) {
    const QString giris =
        tasi(Alinan, cekler(), deniz(),
             {satir("A", "1.000,00"), satir("B", "2.000,00"), satir("C", "3.000,00"),
              satir("D", "400,00"), satir("E", "500,00", "YTL", "10.04.2026")});
    tasi(Verilen, bora(), cekler(), {satir("B", "2.000,00")});
    const QString bankaya =
        tasi(Verilen, takas(), cekler(), {satir("C", "3.000,00"), satir("D", "400,00")});
    tasi(Verilen, banka(), takas(), {satir("D", "400,00")});
    const QString kendi =
        tasi(Verilen, bora(), verilen(), {satir("900001", "5.000,00"), satir("900002", "50,00")});
    tasi(Verilen, verilen(), banka(), {satir("900002", "50,00")});

    const auto girisKaydi = [&](const char* cekNo) {
        return deger("SELECT Kayit_No FROM Cek_ WHERE Cek_No = ? AND Tutar > 0",
                     {QLatin1String(cekNo)})
            .toString();
    };
    const QVector<QStringList> beklenen{
        {girisKaydi("A"), giris, "1.000,00", "YTL", "31.03.2026", "A", "Ziraat", "Merkez",
         "Deniz Ticaret A.Ş.", "01.03.2026", "", "", ""},
        {girisKaydi("C"), giris, "3.000,00", "YTL", "31.03.2026", "C", "Ziraat", "Merkez",
         "Deniz Ticaret A.Ş.", "01.03.2026", bankaya, "", "01.03.2026"},
        {"", "", "5.000,00", "YTL", "31.03.2026", "900001", "Ziraat", "Merkez", "", "", kendi,
         "Bora Gıda Ltd.", "01.03.2026"},
    };
    EXPECT_EQ(vadesiGelenler(db, QDate(2026, 3, 30)).cekler, beklenen);
    EXPECT_EQ(vadesiGelenler(db, QDate(2026, 4, 3)).cekler.size(), 3);
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 4, 4)).cekler.isEmpty());
    const QVector<QStringList> sonra = vadesiGelenler(db, QDate(2026, 4, 12)).cekler;
    ASSERT_EQ(sonra.size(), 1);
    EXPECT_EQ(sonra[0][5], "E");
}

ONM_MOTORLAR(CekPortfoyuTest);

}  // namespace
}  // namespace onm::test
