#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "documents/EvrakModeli.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "stock/BirimliKart.h"
#include "stocktools/AktarimOrtami.h"
#include "stocktools/SilinenKayitlar.h"

namespace onm::test {
namespace {

class SilinenKayitlarTest : public AktarimTesti {
  protected:
    void SetUp() override {
        AktarimTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
        // The same id in another group is another account.
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, Ana_Hs, "
                                "Grupkod, Sil) VALUES (9, '001', 'Başka', 120, '02', 0)"));
    }
    QVector<QStringList> liste(const QDate& bas = QDate(2024, 1, 1),
                               const QDate& bit = QDate(2024, 12, 31)) const {
        return silinenKayitlar(sirket(), bas, bit);
    }
    // The mark written as the list's click writes it, over the row as read just before.
    std::optional<QString> isaretle(const QString& kayitNo, bool sil) const {
        QString surum = surumOku(sirket(), silinenKaydiKaynagi(kayitNo.toLongLong()));
        return silinmeIsaretiYaz(sirket(), kayitNo, sil, surum);
    }
    // The customer's balance over the live postings.
    double bakiye() const {
        return tekDeger(sirket(), QStringLiteral("SELECT COALESCE(SUM(c.Tutar_Ytl), 0) FROM Kayit "
                                                 "k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                                                 "WHERE k.Sil = 0 AND k.B_Hs = 120"))
            .toDouble();
    }
};

// A voided sale line and a voided transfer are listed by range with their own cells; a
// restored row counts again in stock and balance, deleted again it is gone once more.
TEST_P(SilinenKayitlarTest, ListeGeriAlVeTekrarSil) {
    calistir(sirket(),
             QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                            "Evrak_Kodu, Evrak_No, islem_Kod, User_Code, Sil) VALUES (?, 120, "
                            "'01', '001', 600, '01', '0001', 1, 'F7', 2, '001', 1)"),
             {QDate(2024, 3, 5)});
    const QString satis =
        tekDeger(sirket(), QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit")).toString();
    calistir(sirket(),
             QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, "
                            "Tutar_Ytl, B_Fiyat, Tutar_Dvz1, Tutar_Dvz2, Vade, KDV) VALUES (?, "
                            "'Mart', 'YTL', 1.5, 1234.5, 246.9, 823, 617.25, ?, 18)"),
             {satis, QDate(2024, 4, 5)});
    calistir(sirket(),
             QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                            "Birim1, KDV) VALUES (?, 0, '0001', 0, 5, 'Adet', 18)"),
             {satis});
    DepoAktarimi fis{{}, {satir("0002", "3", "Adet")}};
    ASSERT_EQ(depoAktarimiKaydet(sirket(), fis), std::nullopt);
    ASSERT_EQ(aktarimSatiriniSil(sirket(), fis, fis.satirlar[0]), std::nullopt);

    QVector<QStringList> l = liste();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], (QStringList{".", satis, "05.03.2024", "F7", "1 - Satış Faturası", "120.01.001",
                                 "600.01.0001", "A1", "-5,00", "246,90", "", "Mart", "18",
                                 "1.234,50", "823,00", "617,25", "YTL", "05.04.2024", "1,5000"}));
    EXPECT_EQ(l[1].mid(3, 6), (QStringList{"ST1", "24 - Depo Aktarım Fişi", "810.01.001",
                                           "153.01.0002", "K2", "-3,00"}));
    EXPECT_EQ(l[2][8], "3,00");
    EXPECT_TRUE(l[1][9].isEmpty() && l[1][13].isEmpty() && l[1][17].isEmpty());
    // Both ends of the range count; a range that ends before the date lists nothing.
    EXPECT_EQ(liste(QDate(2024, 3, 5), QDate(2024, 3, 5)).size(), 3);
    EXPECT_TRUE(liste(QDate(2024, 3, 6), QDate(2024, 3, 4)).isEmpty());

    // Names by the whole triple: group 01's account, not group 02's of the same id.
    EXPECT_EQ(hesapAdi(sirket(), l[0][5]), "Çağrı Ltd.");
    EXPECT_EQ(hesapAdi(sirket(), "120.02.001"), "Başka");
    EXPECT_EQ(hesapAdi(sirket(), l[0][6]), "Lamba");
    EXPECT_EQ(hesapAdi(sirket(), l[1][5]), "Depo Aktarım Hesabı");
    EXPECT_EQ(hesapAdi(sirket(), l[1][6]), "Kablo");
    EXPECT_EQ(hesapAdi(sirket(), "120.03.001"), "");
    EXPECT_EQ(hesapAdi(sirket(), ""), "");
    const std::optional<QStringList> detay = silinenDetay(sirket(), satis);
    ASSERT_TRUE(detay);
    EXPECT_EQ(detay->mid(1, 8),
              (QStringList{"05.03.2024", "F7", "0", "A1", "Lamba", "0,00", "5,00", "Adet"}));

    // Restored: the stock and the balance count it again, the detail is gone.
    const double stok = miktar("0001");
    ASSERT_EQ(isaretle(satis, false), std::nullopt);
    EXPECT_DOUBLE_EQ(miktar("0001"), stok - 5);
    EXPECT_DOUBLE_EQ(bakiye(), 1234.5);
    EXPECT_FALSE(silinenDetay(sirket(), satis));
    EXPECT_EQ(liste().size(), 2);
    // Deleted again: back to where it was.
    ASSERT_EQ(isaretle(satis, true), std::nullopt);
    EXPECT_DOUBLE_EQ(miktar("0001"), stok);
    EXPECT_DOUBLE_EQ(bakiye(), 0);
    EXPECT_TRUE(silinenDetay(sirket(), satis));

    // Restoring one transfer row brings back that row alone.
    ASSERT_EQ(isaretle(l[1][1], false), std::nullopt);
    EXPECT_DOUBLE_EQ(miktar("0002", "01"), -3);
    EXPECT_DOUBLE_EQ(miktar("0002", "02"), 0);

    // Read-only rights may look, not write.
    hak(SilinenKayitlarAnahtari, 1, 0);
    EXPECT_EQ(isaretle(satis, false), YetkiYokMesaji);
    EXPECT_EQ(liste().size(), 2);
}

// A purchase invoice "A-100" of one line, as the invoice window saves it.
EvrakModeli alisFaturasi() {
    EvrakModeli m;
    m.baslik.tur = AlisFaturasi;
    m.baslik.evrakNo = QStringLiteral("A-100");
    m.baslik.unvan = QStringLiteral("Çağrı Ltd.");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("001");
    m.baslik.tarih = QDate(2024, 3, 1);
    m.baslik.vade = QDate(2024, 4, 1);
    EvrakKalemi k;
    k.sid = QStringLiteral("0002");
    k.stokKodu = QStringLiteral("K2");
    k.stokAdi = QStringLiteral("Kablo");
    k.miktar = *Ondalik::oku(QStringLiteral("2"));
    k.birim = QStringLiteral("Adet");
    k.birimFiyat = *Ondalik::oku(QStringLiteral("10"));
    k.kdvOrani = *Ondalik::oku(QStringLiteral("18"));
    k.tutar = *Ondalik::oku(QStringLiteral("20"));
    k.depo = VarsayilanDepo;
    m.kalemleriYukle({k});
    return m;
}

// A restore or a second deletion stores the user who made it. A deleted row whose number a live
// document of its type now uses names that document: a purchase invoice "A-100" deleted, then
// a new one typed under the supplier's same number; rows restored in the window itself are no
// such document.
TEST_P(SilinenKayitlarTest, KullaniciVeNumaraCakismasi) {
    EvrakModeli eski = alisFaturasi();
    ASSERT_EQ(faturaKaydet(sirket(), eski, QStringLiteral("001")), std::nullopt);
    ASSERT_GT(faturaSil(sirket(), QStringLiteral("A-100"), EvrakKodu::Alis_Faturasi,
                        QStringLiteral("001"),
                        belgeSurumu(sirket(), QStringLiteral("A-100"), {EvrakKodu::Alis_Faturasi})),
              1);
    const QStringList silinen = [&] {
        QStringList l;
        Sorgu s(sirket(), QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = 'A-100' AND "
                                         "Sil = 1 ORDER BY Kayit_No"));
        s.calistir();
        while (s.sonraki()) {
            l << s.deger(0).toString();
        }
        return l;
    }();
    ASSERT_GE(silinen.size(), 2);
    const QString ilk = silinen[0];
    const QString ikinci = silinen[1];
    EXPECT_EQ(numarayiKullananBelge(sirket(), ilk), std::nullopt);
    // Rows of the deleted invoice restored one by one: the first restored is no other document.
    ASSERT_EQ(isaretle(ilk, false), std::nullopt);
    EXPECT_EQ(numarayiKullananBelge(sirket(), ikinci), "A-100 (2 - Alış Faturası)");
    EXPECT_EQ(numarayiKullananBelge(sirket(), ikinci, {ilk}), std::nullopt);
    ASSERT_EQ(isaretle(ilk, true), std::nullopt);

    EvrakModeli yeni = alisFaturasi();
    ASSERT_EQ(faturaKaydet(sirket(), yeni, QStringLiteral("001")), std::nullopt);
    EXPECT_EQ(numarayiKullananBelge(sirket(), ilk), "A-100 (2 - Alış Faturası)");
    EXPECT_EQ(numarayiKullananBelge(sirket(), ilk, {ikinci}), "A-100 (2 - Alış Faturası)");
    EXPECT_EQ(
        cakismaSorusu("A-100 (2 - Alış Faturası)"),
        "Bu kaydın evrak numarasını şu anda canlı bir belge kullanıyor: A-100 (2 - Alış "
        "Faturası). Geri alınan kayıt o belgenin kayıtlarına karışacaktır. Devam Edilsin mi?");

    // Another user, logged in with write rights here, restores; the first deletes again.
    const QSqlDatabase sistem = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
    calistir(sistem, QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADM, AKTIVE, LOCK, "
                                    "CONNECTED) VALUES ('002', 'İkinci', 0, 1, 1, 1)"));
    calistir(sistem, QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES "
                                    "('002', 'SILINENKAYITLAR', 1, 1)"));
    const auto kullanan = [&] {
        return tekDeger(sirket(), QStringLiteral("SELECT User_Code FROM Kayit WHERE Kayit_No = ?"),
                        {ilk.toLongLong()})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(kullanan(), "001");
    oturum().AktifKullanici = QStringLiteral("002");
    ASSERT_EQ(isaretle(ilk, false), std::nullopt);
    EXPECT_EQ(kullanan(), "002");
    oturum().AktifKullanici = QStringLiteral("001");
    ASSERT_EQ(isaretle(ilk, true), std::nullopt);
    EXPECT_EQ(kullanan(), "001");
}

// A deleted invoice brought back row by row from the list; meanwhile another user opens it and
// saves it with another quantity. The list's next click on a row (to delete it again) is
// refused in words and voids nothing. The list's own clicks follow each other.
TEST_P(SilinenKayitlarTest, BaskasininDegistirdigiSatirUzerineYazilmaz) {
    EvrakModeli fatura = alisFaturasi();
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    ASSERT_GT(faturaSil(sirket(), QStringLiteral("A-100"), EvrakKodu::Alis_Faturasi,
                        QStringLiteral("001"),
                        belgeSurumu(sirket(), QStringLiteral("A-100"), {EvrakKodu::Alis_Faturasi})),
              1);
    QStringList surumler;
    const QVector<QStringList> l =
        silinenKayitlar(sirket(), QDate(2024, 1, 1), QDate(2024, 12, 31), &surumler);
    ASSERT_EQ(surumler.size(), l.size());
    QList<int> satirlar;
    for (int i = 0; i < l.size(); ++i) {
        if (l[i][3] == QLatin1String("A-100")) {
            satirlar << i;
            ASSERT_EQ(silinmeIsaretiYaz(sirket(), l[i][1], false, surumler[i]), std::nullopt);
        }
    }
    ASSERT_GE(satirlar.size(), 2);
    // The list's own second click on a row it restored.
    const int kendi = satirlar.last();
    ASSERT_EQ(silinmeIsaretiYaz(sirket(), l[kendi][1], true, surumler[kendi]), std::nullopt);
    ASSERT_EQ(silinmeIsaretiYaz(sirket(), l[kendi][1], false, surumler[kendi]), std::nullopt);

    const auto kayitlar = [&] {
        QStringList k;
        for (const int i : satirlar) {
            k << surumOku(sirket(), silinenKaydiKaynagi(l[i][1].toLongLong()));
        }
        return k;
    };
    test::baskaKullanici([](const QSqlDatabase& db) {
        EvrakModeli m;
        std::optional<YuklenenFatura> y = faturaYukle(db, {QStringLiteral("A-100"), m.maskeler});
        ASSERT_TRUE(y);
        m.baslik = y->baslik;
        m.secenekler = y->secenekler;
        m.kalemleriYukle(std::move(y->kalemler));
        EvrakKalemi k = m.kalem(0);
        k.miktar = *Ondalik::oku(QStringLiteral("3"));
        k.tutar = *Ondalik::oku(QStringLiteral("30"));
        m.kalemDegistir(0, k, false);
        ASSERT_EQ(faturaKaydet(db, m, QStringLiteral("001")), std::nullopt);
    });
    const QStringList sonra = kayitlar();
    const int ilk = satirlar.first();
    EXPECT_EQ(silinmeIsaretiYaz(sirket(), l[ilk][1], true, surumler[ilk]),
              std::optional<QString>(SilinenMesaji::Degisti));
    EXPECT_EQ(kayitlar(), sonra) << "nothing voided";
}

// A deleted line shows its quantity as its document showed it, beside its price and amount:
// 18 AD. of a box of 12 at 10,00 (180,00) and 125 GR of a card kept in KG at 0,25 (31,25), not
// 1,50 and 0,13 (nor 2 and a blank at no quantity decimals); the list has no unit column, so the
// second unit stands beside the figure. A line of 2 KUTU at 120,00 shows its figure alone.
TEST_P(SilinenKayitlarTest, ADeletedLineShowsTheUnitItWasTypedIn) {
    const QString cay =
        birimliKart(QStringLiteral("CAY"), QStringLiteral("Çay"), QStringLiteral("KUTU"),
                    QStringLiteral("AD."), QStringLiteral("12"));
    const QString peynir =
        birimliKart(QStringLiteral("PEY"), QStringLiteral("Peynir"), QStringLiteral("KG"),
                    QStringLiteral("GR"), QStringLiteral("1000"));
    EvrakModeli m = alisFaturasi();
    std::vector<EvrakKalemi> kalemler;
    for (const auto& [sid, kod, miktar, birim, fiyat, tutar] :
         {std::tuple{cay, "CAY", "18", "AD.", "10", "180"},
          std::tuple{peynir, "PEY", "125", "GR", "0,25", "31,25"},
          std::tuple{cay, "CAY", "2", "KUTU", "120", "240"}}) {
        EvrakKalemi k = m.kalemler().front();
        k.sid = sid;
        k.stokKodu = QString::fromLatin1(kod);
        k.miktar = *Ondalik::oku(QString::fromLatin1(miktar));
        k.birim = QString::fromLatin1(birim);
        k.birimFiyat = *Ondalik::oku(QString::fromLatin1(fiyat));
        k.tutar = *Ondalik::oku(QString::fromLatin1(tutar));
        kalemler.push_back(k);
    }
    m.kalemleriYukle(std::move(kalemler));
    ASSERT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
    ASSERT_GT(faturaSil(sirket(), QStringLiteral("A-100"), EvrakKodu::Alis_Faturasi,
                        QStringLiteral("001"),
                        belgeSurumu(sirket(), QStringLiteral("A-100"), {EvrakKodu::Alis_Faturasi})),
              1);
    const struct {
        int hane;              // the company's quantity decimals
        QStringList satirlar;  // per stock line: code, quantity, price, YTL amount
    } durumlar[] = {
        {2, {"CAY 18,00 AD. 10,00 180,00", "PEY 125,00 GR 0,25 31,25", "CAY 2,00 120,00 240,00"}},
        {0, {"CAY 18 AD. 10,00 180,00", "PEY 125 GR 0,25 31,25", "CAY 2 120,00 240,00"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.hane) + " quantity decimals");
        haneYaz(6, d.hane);  // MIKTARKSR
        ASSERT_FALSE(HasFatalFailure());
        QStringList satirlar;
        for (const QStringList& r : liste()) {
            if (!r[7].isEmpty() && !r[8].isEmpty()) {
                satirlar << QStringList{r[7], r[8], r[9], r[13]}.join(QLatin1Char(' '));
            }
        }
        EXPECT_EQ(satirlar, d.satirlar);
    }
}

ONM_MOTORLAR(SilinenKayitlarTest);

}  // namespace
}  // namespace onm::test
