#include <gtest/gtest.h>

#include "agenda/AjandaOrtami.h"
#include "agenda/NotIslemleri.h"
#include "agenda/VadeIslemleri.h"
#include "agenda/VadeliFatura.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

using test::AjandaTesti;

class CariNotlari : public AjandaTesti {
  protected:
    CariNot not_(const KasaHesabi& hesap, const QString& metin) {
        CariNot n;
        n.tarih = QDate(2026, 3, 10);
        n.metin = metin;
        n.hesap = hesap;
        return n;
    }
};

TEST_P(CariNotlari, KaydetTasiSil) {
    cari(120, QStringLiteral("0003"), QStringLiteral("Ortak"), QStringLiteral("Ortak Ltd."));
    cari(320, QStringLiteral("0004"), QStringLiteral("Ortak"), QStringLiteral("Ortak Tic."));
    cari(120, QStringLiteral("000"), QStringLiteral("Perakende"), QStringLiteral("Perakende"));
    cari(120, QStringLiteral("0005"), QStringLiteral("Silinmiş"), QStringLiteral("Silinmiş"), 1);
    const QList<KasaHesabi> liste = notHesaplari(db);
    QStringList adlar;
    for (const KasaHesabi& h : liste) {
        adlar << h.ad + "/" + h.kod;
    }
    EXPECT_EQ(adlar, (QStringList{"Bora/0002", "Deniz/0001", "Ortak/0003", "Ortak/0004"}));
    // Two accounts of one title: a typed title names neither; the retail account by its own.
    EXPECT_FALSE(unvanliHesap(db, QStringLiteral("Ortak")));
    ASSERT_TRUE(unvanliHesap(db, QStringLiteral("Perakende")));
    EXPECT_EQ(unvanliHesap(db, QStringLiteral("Perakende"))->kod, QStringLiteral("000"));

    const KasaHesabi ortakSatici{320, "01", "0004", "Ortak"};
    CariNot n = not_(ortakSatici, QStringLiteral("  ödeme haftaya  "));
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    ASSERT_GT(n.kayitNo, 0);
    // Saved twice without "Yeni": one row, rewritten.
    n.metin = QStringLiteral("ödeme cuma");
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Notlar")).toInt(), 1);
    std::optional<CariNot> okunan = notOku(db, n.kayitNo);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->metin, QStringLiteral("ödeme cuma"));
    EXPECT_EQ(okunan->hesap.kod, QStringLiteral("0004"));
    EXPECT_EQ(okunan->tarih, QDate(2026, 3, 10));
    // Moved to another account.
    n.hesap = deniz();
    ASSERT_EQ(notKaydet(db, n), std::nullopt);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MID FROM Notlar WHERE Kayit_No = ?"), {n.kayitNo}).toString(),
        QStringLiteral("0001"));

    // Leading and trailing blanks are not stored; the length is bounded.
    CariNot uzun = not_(ortakSatici, QString(300, QLatin1Char('x')));
    ASSERT_EQ(notKaydet(db, uzun), std::nullopt);
    EXPECT_EQ(notOku(db, uzun.kayitNo)->metin.size(), NotSiniri);

    EXPECT_EQ(notSil(db, n.kayitNo), std::nullopt);
    EXPECT_FALSE(notOku(db, n.kayitNo));
    EXPECT_EQ(notSil(db, n.kayitNo), NotYok);
    n.metin = QStringLiteral("geri gelmez");
    EXPECT_EQ(notKaydet(db, n), NotYok);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Not_ FROM Notlar WHERE Kayit_No = ?"), {n.kayitNo}).toString(),
        QStringLiteral("ödeme cuma"));
}

TEST_P(CariNotlari, HesapDenetimleriVeYetki) {
    CariNot bos = not_(KasaHesabi{}, QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, bos), NotHesapAdiYok);
    CariNot yok = not_(KasaHesabi{0, "", "", "Olmayan"}, QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, yok), NotHesabiYok);
    CariNot yanlis = not_(KasaHesabi{320, "01", "0001", "Deniz"}, QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, yanlis), NotHesabiYok);
    // A note of a deleted account cannot be opened.
    cari(120, QStringLiteral("0005"), QStringLiteral("Kapanan"), QStringLiteral("Kapanan"));
    CariNot kapanan = not_(KasaHesabi{120, "01", "0005", "Kapanan"}, QStringLiteral("x"));
    ASSERT_EQ(notKaydet(db, kapanan), std::nullopt);
    calistir(db, QStringLiteral("UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '0005'"));
    EXPECT_FALSE(notOku(db, kapanan.kayitNo));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Notlar")).toInt(), 1);

    kullaniciOl(QStringLiteral("007"), NotlarAnahtari, 1, 0);
    CariNot ro = not_(deniz(), QStringLiteral("x"));
    EXPECT_EQ(notKaydet(db, ro), AjandaYetkisiYok);
    EXPECT_EQ(notSil(db, kapanan.kayitNo), AjandaYetkisiYok);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Notlar WHERE Sil = 0")).toInt(), 1);
}

class VadesiGelenIslemler : public AjandaTesti {
  protected:
    // A current-account posting with a due date, through the ledger writer.
    qlonglong vadeli(const QDate& tarih, const QDate& vade, const KasaHesabi& borc,
                     const KasaHesabi& alacak, int evrak, double ytl, const QString& no) {
        KayitTamponu t;
        t.Tarih = tarih;
        t.taraflariYaz(borc.uclusu(), alacak.uclusu());
        t.islem_Kod = 1;
        t.Evrak_Kodu = evrak;
        t.Evrak_No = no;
        t.islem_Dvz = QStringLiteral("YTL");
        t.Doviz_Kuru = 0;
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = 0;
        t.Vade = vade.toString(QStringLiteral("dd.MM.yyyy"));
        Kaydedici(db, t).CARIHEKLE();
        return t.SonKayitNo.toLongLong();
    }
    // A cheque row of a batch posting: positive when it comes in, negative when it goes out.
    qlonglong cek(const QDate& tarih, const KasaHesabi& borc, const KasaHesabi& alacak,
                  const QString& no, const QString& cekNo, double tutar, const QDate& vade) {
        KayitTamponu t;
        t.Tarih = tarih;
        t.taraflariYaz(borc.uclusu(), alacak.uclusu());
        t.islem_Kod = 1;
        t.Evrak_Kodu = EvrakKodu::Cek_Bordrosu;
        t.Evrak_No = no;
        t.islem_Dvz = QStringLiteral("YTL");
        t.Doviz_Kuru = 0;
        t.Tutar_Ytl = std::abs(tutar);
        t.Tutar_Dvz1 = 0;
        t.Banka = QStringLiteral("Ziraat");
        t.Sube = QStringLiteral("Kadıköy");
        t.Hesap_No = QStringLiteral("H1");
        t.CekVade = vade;
        t.Tutar = tutar;
        t.Para_Birim = QStringLiteral("YTL");
        t.Cek_No = cekNo;
        Kaydedici(db, t).CEKEKLE();
        return t.SonKayitNo.toLongLong();
    }
    // An invoice with a term through the invoice engine, for the card as the window picks it.
    std::optional<QString> fatura(const char* tur, const KasaHesabi& hesap, const QDate& tarih,
                                  const QDate& vade, const char* no, const char* tutar) {
        return test::vadeliFaturaYaz(db, QString::fromUtf8(tur), hesap.uclusu(), hesap.ad, tarih,
                                     vade, QString::fromLatin1(no), QString::fromLatin1(tutar));
    }
    QStringList sutun(const QVector<QStringList>& satirlar, int c) {
        QStringList s;
        for (const QStringList& r : satirlar) {
            s << r.value(c);
        }
        return s;
    }
};

TEST_P(VadesiGelenIslemler, CariTaksitVeCekPencereleri) {
    // A sales invoice dated 10.03 due 12.03, a cash sale, an opening balance with a due date.
    ASSERT_EQ(
        fatura("Satış Faturası", deniz(), QDate(2026, 3, 10), QDate(2026, 3, 12), "1", "1180"),
        std::nullopt);
    ASSERT_EQ(fatura("Satış Faturası", deniz(), QDate(2026, 3, 10), QDate(2026, 3, 10), "2", "50"),
              std::nullopt);
    vadeli(QDate(2026, 3, 1), QDate(2026, 3, 11), deniz(), kasaYtl(), EvrakKodu::Evrak_Yok, 70,
           QStringLiteral("D1"));
    // A purchase: the supplier on the credit side.
    ASSERT_EQ(fatura("Alış Faturası", bora(), QDate(2026, 3, 5), QDate(2026, 3, 14), "71", "300"),
              std::nullopt);
    const struct {
        QDate bugun;
        QStringList evraklar;
    } durumlar[] = {
        {QDate(2026, 3, 8), {}},           {QDate(2026, 3, 9), {"1"}},
        {QDate(2026, 3, 12), {"1", "71"}}, {QDate(2026, 3, 15), {"1", "71"}},
        {QDate(2026, 3, 16), {"71"}},      {QDate(2026, 3, 18), {}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(sutun(vadesiGelenler(db, d.bugun).cariler, 1), d.evraklar)
            << d.bugun.toString().toStdString();
    }
    const QStringList f1 = vadesiGelenler(db, QDate(2026, 3, 12)).cariler.front();
    EXPECT_EQ(f1.value(0), QStringLiteral("12.03.2026"));
    EXPECT_EQ(f1.value(3), QStringLiteral("Deniz Ticaret A.Ş."));
    EXPECT_EQ(f1.value(4), QStringLiteral("1.180,00"));
    EXPECT_EQ(f1.value(9), QStringLiteral("10.03.2026"));

    // A purchase from the customer card books it on 320: due today, it is listed all the same.
    ASSERT_EQ(fatura("Alış Faturası", deniz(), QDate(2026, 3, 20), QDate(2026, 3, 25), "72", "400"),
              std::nullopt);
    const QVector<QStringList> bugun = vadesiGelenler(db, QDate(2026, 3, 25)).cariler;
    ASSERT_EQ(bugun.size(), 1);
    EXPECT_EQ(bugun.front().mid(0, 5),
              (QStringList{"25.03.2026", "72", "Alış Faturası", "Deniz Ticaret A.Ş.", "400,00"}));

    // An instalment: hidden while collected, listed again once the collection is voided.
    calistir(db,
             QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, "
                            "Para_Birim, Doviz_Kuru, MID1, Grup_Kodu, Ana_Hs, Kayit_No, Sil) "
                            "VALUES ('F9', 1, ?, 250, ?, 0, '0001', '01', 120, 0, 0)"),
             {QDate(2026, 3, 13), QStringLiteral("YTL")});
    calistir(db,
             QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, "
                            "Para_Birim, Doviz_Kuru, MID1, Grup_Kodu, Ana_Hs, Kayit_No, Sil) "
                            "VALUES ('F8', 1, ?, 40, ?, 30, '0001', '01', 120, 0, 0)"),
             {QDate(2026, 3, 13), QStringLiteral("USD")});
    EXPECT_EQ(sutun(vadesiGelenler(db, QDate(2026, 3, 12)).taksitler, 1), QStringList{"F9"});
    const qlonglong tahsilat =
        kayit(QDate(2026, 3, 12), kasaYtl(), deniz(), 1, EvrakKodu::Tahsilat_Makbuzu, 250);
    calistir(db, QStringLiteral("UPDATE Taksit_H SET Kayit_No = ? WHERE Evrak_No = 'F9'"),
             {tahsilat});
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 3, 12)).taksitler.isEmpty());
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {tahsilat});
    const QVector<QStringList> taksitler = vadesiGelenler(db, QDate(2026, 3, 12)).taksitler;
    ASSERT_EQ(taksitler.size(), 1);
    EXPECT_EQ(taksitler.front(),
              (QStringList{"13.03.2026", "F9", "Taksitli Satış", "Deniz Ticaret A.Ş.", "250,00",
                           "YTL", "0,0000", ""}));

    // A cheque received from Deniz and passed on to Bora sums to 0; an own cheque given to
    // Bora (an exit without an entry) is listed with empty entry columns.
    cek(QDate(2026, 3, 1), KasaTesti::cekler(), deniz(), QStringLiteral("B1"), QStringLiteral("C1"),
        1000, QDate(2026, 3, 12));
    cek(QDate(2026, 3, 2), bora(), KasaTesti::cekler(), QStringLiteral("B2"), QStringLiteral("C1"),
        -1000, QDate(2026, 3, 12));
    cek(QDate(2026, 3, 3), bora(), banka(), QStringLiteral("B3"), QStringLiteral("C2"), -500,
        QDate(2026, 3, 11));
    const QVector<QStringList> cekler = vadesiGelenler(db, QDate(2026, 3, 12)).cekler;
    ASSERT_EQ(cekler.size(), 1);
    EXPECT_EQ(cekler.front(),
              (QStringList{"", "", "500,00", "YTL", "11.03.2026", "C2", "Ziraat", "Kadıköy", "", "",
                           "B3", "Bora Gıda Ltd.", "03.03.2026"}));
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 3, 15)).cekler.isEmpty());
    EXPECT_TRUE(vadesiGelenler(db, QDate(2026, 5, 1)).bos());
}

ONM_MOTORLAR(CariNotlari);
ONM_MOTORLAR(VadesiGelenIslemler);

}  // namespace
}  // namespace onm
