#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <atomic>
#include <latch>
#include <optional>
#include <thread>

#include "accounts/CariKartIslemleri.h"
#include "cash/TahsilatIslemleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "definitions/KodluTanimlar.h"
#include "documents/EvrakModeli.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "ortak/AyniAnda.h"
#include "ortak/KartKilidi.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "stock/StokKartIslemleri.h"
#include "transfer/DisVeriOrtami.h"
#include "transfer/disveri/DisVeriAlma.h"

namespace onm::test {
namespace {

class DisVeriTesti : public SirketTesti {
  protected:
    void hazirla() override {
        oturum().AktifKullanici = QStringLiteral("001");
        oturum().Panel_Donem = QStringLiteral("2026");
        FORMATYUKLE();
        SQLLEHCE();
        // The start number the user gives the series, so the first opening is "K1".
        calistir(db, QStringLiteral("UPDATE Evr SET Evr_No = 1 WHERE On_Taki = 'K'"));
        hesaplar = sayi("SELECT COUNT(*) FROM Hesaplar");
    }

    QString yol(const char* ad) const { return klasor.filePath(QString::fromUtf8(ad)); }

    // The sheet through the workbook layer and the engine: loaded, checked and saved.
    DisVeriSonucu aktar(VeriTuru tur, const QVector<QVariantList>& satirlar, const char* ad) {
        QVector<QVariantList> sayfa{QVariantList{"Başlık"}};
        sayfa += satirlar;
        disKitapYaz(yol(ad), sayfa);
        const SayfaOkumasi okuma = sayfaOku(yol(ad), kolonSayisi(tur));
        EXPECT_TRUE(okuma.okundu) << okuma.hata.toStdString();
        return disVeriKaydet(tur, okuma.satirlar);
    }

    // The same rows as the grid would hold them, without a workbook (the checks alone).
    static DisVeriSonucu dogrudan(VeriTuru tur, const QVector<QVariantList>& satirlar,
                                  const DisVeriIlerlemesi& ilerleme = {}) {
        QVector<QStringList> metinler;
        for (const QVariantList& s : satirlar) {
            QStringList m;
            for (const QVariant& d : s) {
                m << hucreMetni(d.typeId() == QMetaType::Int ? QVariant(d.toDouble()) : d);
            }
            metinler << m;
        }
        return disVeriKaydet(tur, metinler, ilerleme);
    }

    int sayi(const QString& sql, std::initializer_list<QVariant> degerler = {}) const {
        return tekDeger(db, sql, degerler).toInt();
    }
    double ondalik(const QString& sql, std::initializer_list<QVariant> degerler = {}) const {
        return tekDeger(db, sql, degerler).toDouble();
    }
    QString metin(const QString& sql, std::initializer_list<QVariant> degerler = {}) const {
        return tekDeger(db, sql, degerler).toString();
    }
    // The card's stock: live incoming less outgoing quantities.
    double stok(const QString& sid2) const {
        return ondalik(QStringLiteral("SELECT COALESCE(SUM(s.Giren1 - COALESCE(s.Cikan1, 0)), 0) "
                                      "FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No "
                                      "WHERE k.Sil = 0 AND s.Stok_Kodu = ?"),
                       {sid2});
    }
    // The account's balance in one currency as its statement adds it: debit less credit.
    double bakiye(const QString& mid1, const char* sutun, const QString& para) const {
        return ondalik(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN k.B_MID = ? AND k.B_Hs IN (120, 320) "
                           "THEN c.%1 ELSE -c.%1 END), 0) FROM Kayit k JOIN Cari_H c ON "
                           "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0 AND c.islem_Dvz = ? AND "
                           "((k.B_MID = ? AND k.B_Hs IN (120, 320)) OR (k.A_MID = ? AND k.A_Hs "
                           "IN (120, 320)))")
                .arg(QLatin1String(sutun)),
            {mid1, para, mid1, mid1});
    }
    int canliAcilislar() const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND islem_Kod = 1"));
    }
    QVariant sayac() const {
        return tekDeger(db, QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'"));
    }
    // Every live opening row, to compare two states of the ledger.
    QStringList defter() const {
        QStringList satirlar;
        Sorgu q(db, QStringLiteral("SELECT k.Kayit_No, k.Evrak_No, k.B_Hs, k.B_MID, k.A_Hs, "
                                   "k.A_MID, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2 "
                                   "FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                   "k.Sil = 0 ORDER BY k.Kayit_No"));
        q.calistir();
        while (q.sonraki()) {
            QStringList s;
            for (int i = 0; i < 10; ++i) {
                s << q.deger(i).toString();
            }
            satirlar << s.join(QLatin1Char('|'));
        }
        return satirlar;
    }

    int hesaplar = 0;  // the template's own accounts
};

// Cards new and existing, factor and VAT by the sheet's one order, the opening stock posted
// once, rewritten in place, voided by a zero and left by an empty cell.
TEST_P(DisVeriTesti, StokKartlariVeAcilisStogu) {
    const auto ilk = aktar(
        VeriTuru::Stok,
        {stokSatiri(1, "0001", "LMB", "Lamba", 2.5, 10),
         stokSatiri(2, "0002", "KBL", "Kablo", 1, {}), stokSatiri(3, 3, "VİDA", "Vida", 1, 0)},
        "stok1.xlsx");
    ASSERT_TRUE(ilk.hatalar.isEmpty()) << ilk.hatalar.join('\n').toStdString();
    EXPECT_EQ(ilk.satir, 3);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE Sil = 0"), 3);
    EXPECT_EQ(ondalik("SELECT Birim_Carpan FROM Stok_Tanim WHERE SID1 = 1"), 12);
    EXPECT_EQ(ondalik("SELECT KDV FROM Stok_Tanim WHERE SID1 = 1"), 18);
    EXPECT_EQ(metin("SELECT Kucuk_Kodu FROM Stok_Tanim WHERE SID1 = 3"), QStringLiteral("vida"));
    // A code held as a number keeps its digits.
    EXPECT_EQ(metin("SELECT SID2 FROM Stok_Tanim WHERE SID1 = 3"), QStringLiteral("3"));

    ASSERT_EQ(canliAcilislar(), 1);
    Sorgu k(db, QStringLiteral("SELECT k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
                               "k.Evrak_No, k.Evrak_Kodu, k.Tarih, s.Giren1, s.Lot_No, "
                               "s.Depo_Kodu, c.Tutar_Ytl, c.KDV, c.B_Fiyat, k.Kayit_No FROM Kayit "
                               "k JOIN Stok_H s ON s.Kayit_No = k.Kayit_No JOIN Cari_H c ON "
                               "c.Kayit_No = k.Kayit_No WHERE k.Sil = 0"));
    k.calistir();
    ASSERT_TRUE(k.sonraki());
    EXPECT_EQ(k.deger(0).toInt(), 153);
    EXPECT_EQ(k.deger(1).toString(), "01");
    EXPECT_EQ(k.deger(2).toString(), "0001");
    EXPECT_EQ(k.deger(3).toInt(), 500);
    EXPECT_EQ(k.deger(4).toString(), "01");
    EXPECT_EQ(k.deger(5).toString(), "001");
    EXPECT_EQ(k.deger(6).toString(), "K1");
    EXPECT_EQ(k.deger(7).toInt(), 0);
    EXPECT_EQ(k.deger(8).toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(k.deger(9).toDouble(), 10);
    EXPECT_EQ(k.deger(10).toDouble(), 0);  // the empty lot
    EXPECT_EQ(k.deger(11).toString(), "01");
    EXPECT_EQ(k.deger(12).toDouble(), 25);
    EXPECT_EQ(k.deger(13).toDouble(), 18);
    EXPECT_EQ(k.deger(14).toDouble(), 2.5);
    const qlonglong lambaAcilisi = k.deger(15).toLongLong();

    const auto ikinci = aktar(VeriTuru::Stok,
                              {stokSatiri(1, "0001", "LMB", "Lamba", 3, 4),
                               stokSatiri(2, "0002", "KBL", "Kablo", 1, 7, 5),
                               stokSatiri(3, 3, "VİDA", "Vida M4", 1, {})},
                              "stok2.xlsx");
    ASSERT_TRUE(ikinci.hatalar.isEmpty()) << ikinci.hatalar.join('\n').toStdString();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim"), 3);
    EXPECT_EQ(metin("SELECT Stok_Adi FROM Stok_Tanim WHERE SID1 = 3"), QStringLiteral("Vida M4"));
    EXPECT_EQ(canliAcilislar(), 2);
    EXPECT_EQ(metin("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ? AND Sil = 0", {lambaAcilisi}),
              QStringLiteral("K1"));
    EXPECT_EQ(ondalik("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", {lambaAcilisi}), 12);
    // The invariant: each card's stock is its sheet quantity.
    EXPECT_EQ(stok("0001"), 4);
    EXPECT_EQ(stok("0002"), 7);
    EXPECT_EQ(stok("3"), 0);
    EXPECT_EQ(ondalik("SELECT Lot_No FROM Stok_H WHERE Stok_Kodu = '0002'"), 5);

    const auto ucuncu =
        aktar(VeriTuru::Stok, {stokSatiri(1, "0001", "LMB", "Lamba", 3, 0)}, "stok3.xlsx");
    ASSERT_TRUE(ucuncu.hatalar.isEmpty());
    EXPECT_EQ(canliAcilislar(), 1);
    EXPECT_EQ(stok("0001"), 0);
    EXPECT_EQ(stok("0002"), 7);
}

// Accounts written through our own layer: codes of names with blanks and Turkish letters,
// balances 250, -250, 0 and empty in three currencies, each under its own "K" number; a second
// import of the same sheet leaves the ledger as the first did.
TEST_P(DisVeriTesti, HesaplarVeAcilisBakiyeleri) {
    disKitapYaz(yol("bos.xlsx"), {QVariantList{"ID"}});
    QString hata;
    auto kitap = CalismaKitabi::ac(yol("bos.xlsx"), &hata);
    ASSERT_TRUE(kitap) << hata.toStdString();
    const QVector<QVariantList> satirlar{
        hesapSatiri(1, "0001", "Deniz", 120, " İstanbul ", "Türkiye ", 250, -250, {}),
        hesapSatiri(2, "0002", "Bora", 320, "Şanlıurfa", "", 0, {}, 100)};
    for (int r = 0; r < satirlar.size(); ++r) {
        for (int c = 0; c < satirlar[r].size(); ++c) {
            kitap->yazDeger(hucreAdresi(r + 2, c + 1), satirlar[r][c]);
        }
    }
    ASSERT_TRUE(kitap->kaydet(yol("hesap.xlsx"), &hata)) << hata.toStdString();
    const SayfaOkumasi okuma = sayfaOku(yol("hesap.xlsx"), 28);
    ASSERT_TRUE(okuma.okundu) << okuma.hata.toStdString();
    ASSERT_EQ(okuma.satirlar.size(), 2);
    EXPECT_EQ(okuma.satirlar[0][26], QStringLiteral("-250"));

    const auto sonuc = disVeriKaydet(VeriTuru::Hesap, okuma.satirlar);
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
    EXPECT_EQ(metin("SELECT Sehir FROM Hesaplar WHERE Sira_No = 1"), QStringLiteral("34"));
    EXPECT_EQ(metin("SELECT Ulke FROM Hesaplar WHERE Sira_No = 1"), QStringLiteral("0052"));
    EXPECT_EQ(metin("SELECT Sehir FROM Hesaplar WHERE Sira_No = 2"), QStringLiteral("63"));
    EXPECT_EQ(metin("SELECT Ulke FROM Hesaplar WHERE Sira_No = 2"), QString());
    EXPECT_EQ(metin("SELECT Kucuk_UNVAN FROM Hesaplar WHERE Sira_No = 1"), QStringLiteral("deniz"));
    EXPECT_EQ(ondalik("SELECT isk1 FROM Hesaplar WHERE Sira_No = 1"), 5);

    // 250 on the debit side, -250 on the credit side, 100 EURO: three numbers in turn.
    EXPECT_EQ(metin("SELECT k.Evrak_No FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                    "WHERE c.islem_Dvz = 'YTL' AND k.B_MID = '0001' AND k.B_Hs = 120 AND "
                    "k.A_Hs = 500 AND c.Tutar_Ytl = 250"),
              QStringLiteral("K1"));
    EXPECT_EQ(metin("SELECT k.Evrak_No FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                    "WHERE c.islem_Dvz = 'USD' AND k.A_MID = '0001' AND k.A_Hs = 120 AND "
                    "k.B_Hs = 500 AND c.Tutar_Dvz1 = 250 AND c.Tutar_Ytl = 0"),
              QStringLiteral("K2"));
    EXPECT_EQ(metin("SELECT k.Evrak_No FROM Kayit k JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                    "WHERE c.islem_Dvz = 'EURO' AND k.B_MID = '0002' AND k.B_Hs = 320 AND "
                    "c.Tutar_Dvz2 = 100"),
              QStringLiteral("K3"));
    EXPECT_EQ(canliAcilislar(), 3);
    // The series stands past the last number drawn, so the next opening takes K4.
    EXPECT_EQ(sayac().toInt(), 4);
    // The invariant: each account's statement balance per currency is its sheet balance.
    EXPECT_EQ(bakiye("0001", "Tutar_Ytl", "YTL"), 250);
    EXPECT_EQ(bakiye("0001", "Tutar_Dvz1", "USD"), -250);
    EXPECT_EQ(bakiye("0002", "Tutar_Ytl", "YTL"), 0);
    EXPECT_EQ(bakiye("0002", "Tutar_Dvz2", "EURO"), 100);

    const QStringList once = defter();
    const QVariant sayacOnce = sayac();
    ASSERT_TRUE(disVeriKaydet(VeriTuru::Hesap, okuma.satirlar).hatalar.isEmpty());
    EXPECT_EQ(defter(), once);
    EXPECT_EQ(sayac(), sayacOnce);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar"), hesaplar + 2);

    // A zero voids the opening, an empty cell leaves it.
    QVector<QStringList> sifir = okuma.satirlar;
    sifir[0][25] = QStringLiteral("0");
    sifir[0][26].clear();
    ASSERT_TRUE(disVeriKaydet(VeriTuru::Hesap, sifir).hatalar.isEmpty());
    EXPECT_EQ(bakiye("0001", "Tutar_Ytl", "YTL"), 0);
    EXPECT_EQ(bakiye("0001", "Tutar_Dvz1", "USD"), -250);
    EXPECT_EQ(canliAcilislar(), 2);
}

// The openings reach the kept balances once the import commits, a voided one leaves them, and a
// later posting moves them as ever.
TEST_P(DisVeriTesti, AcilislarTutulanToplamlaraEklenir) {
    const auto cariler = [](const QStringList& hepsi) {
        return hepsi.filter(QRegularExpression(QStringLiteral("^C ")));
    };
    QVector<QVariantList> satirlar{
        hesapSatiri(1, "0001", "Deniz", 120, "İstanbul", "", 250, -250, {}),
        hesapSatiri(2, "0002", "Bora", 320, "İstanbul", "", 0, {}, 100)};
    ASSERT_TRUE(aktar(VeriTuru::Hesap, satirlar, "hesap.xlsx").hatalar.isEmpty());
    EXPECT_EQ(cariler(tutulanToplamlar(db)),
              QStringList({"C 01 0001 USD 0.0000 250.0000 1", "C 01 0001 YTL 250.0000 0.0000 1",
                           "C 01 0002 EURO 100.0000 0.0000 1"}));
    EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));

    // A zero voids the YTL opening of 0001 in the same kind of run.
    satirlar[0][25] = 0;
    ASSERT_TRUE(aktar(VeriTuru::Hesap, satirlar, "sifir.xlsx").hatalar.isEmpty());
    EXPECT_EQ(cariler(tutulanToplamlar(db)),
              QStringList({"C 01 0001 USD 0.0000 250.0000 1", "C 01 0002 EURO 100.0000 0.0000 1"}));
    EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));

    // A sale of 30 YTL to 0999, saved by the posting writer.
    KayitTamponu t;
    t.Tarih = QStringLiteral("10.03.2026");
    t.taraflariYaz({AnaHesapKodu::Alicilar, QStringLiteral("01"), QStringLiteral("0999")},
                   {AnaHesapKodu::Yurtici_Satislar, QStringLiteral("01"), QStringLiteral("001")});
    t.Evrak_Kodu = EvrakKodu::Satis_Faturasi;
    t.Evrak_No = QStringLiteral("F1");
    t.islem_Kod = IslemKodu::Satis_Kalemi;
    t.islem_Dvz = QStringLiteral("YTL");
    t.Tutar_Ytl = 30;
    {
        Islem islem(db);
        test::kartlariKilitle(db);
        Kaydedici(db, t).CARIHEKLE();
        islem.onayla();
    }
    EXPECT_EQ(cariler(tutulanToplamlar(db)),
              QStringList({"C 01 0001 USD 0.0000 250.0000 1", "C 01 0002 EURO 100.0000 0.0000 1",
                           "C 01 0999 YTL 30.0000 0.0000 1"}));
    EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));
}

// The opening stock reaches the kept balances and purchase summary once the import commits; an
// opening rewritten in place or voided by a zero moves them, and so does a later sale.
TEST_P(DisVeriTesti, StokAcilislariTutulanToplamlaraEklenir) {
    QVector<QVariantList> satirlar{stokSatiri(1, "0001", "LMB", "Lamba", 2.5, 10),
                                   stokSatiri(2, "0002", "KBL", "Kablo", 1, 7, 5)};
    ASSERT_TRUE(aktar(VeriTuru::Stok, satirlar, "stok1.xlsx").hatalar.isEmpty());
    const QStringList ilk{"S 0001 Adet 01 10 1", "S 0002 Adet 01 7 1", "A 0001 0 2.5 25 1 10 1 1",
                          "A 0002 0 1 7 1 7 1 1"};
    EXPECT_EQ(tutulanStokToplamlari(db), ilk);
    EXPECT_EQ(defterdenStokToplamlari(db), ilk);

    // 0001 rewritten as 4 at 3,00; 0002 voided.
    satirlar = {stokSatiri(1, "0001", "LMB", "Lamba", 3, 4),
                stokSatiri(2, "0002", "KBL", "Kablo", 1, 0, 5)};
    ASSERT_TRUE(aktar(VeriTuru::Stok, satirlar, "stok2.xlsx").hatalar.isEmpty());
    const QStringList ikinci{"S 0001 Adet 01 4 1", "A 0001 0 3 12 1 4 1 1"};
    EXPECT_EQ(tutulanStokToplamlari(db), ikinci);
    EXPECT_EQ(defterdenStokToplamlari(db), ikinci);

    stokSatisiYaz(db, QStringLiteral("0001"), 3);
    const QStringList satistan{"S 0001 Adet 01 1 2", "A 0001 0 3 12 1 4 1 1"};
    EXPECT_EQ(tutulanStokToplamlari(db), satistan);
    EXPECT_EQ(defterdenStokToplamlari(db), satistan);
}

// A sheet that names a new card twice: the card and its opening are written once, as the
// lower row gives them (the upper row's card and opening were still waiting to be sent when
// the lower one rewrote them).
TEST_P(DisVeriTesti, AyniKartIkiSatirdaBirKezYazilir) {
    ASSERT_TRUE(dogrudan(VeriTuru::Stok, {stokSatiri(5, "0005", "LMB", "Lamba", 2, 3),
                                          stokSatiri(5, "0005", "LMB", "Lamba 2", 2, 8)})
                    .hatalar.isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID1 = 5"), 1);
    EXPECT_EQ(metin("SELECT Stok_Adi FROM Stok_Tanim WHERE SID1 = 5"), QStringLiteral("Lamba 2"));
    EXPECT_EQ(stok("0005"), 8);
    EXPECT_EQ(canliAcilislar(), 1);

    ASSERT_TRUE(
        dogrudan(VeriTuru::Hesap, {hesapSatiri(7, "0007", "Deniz", 120, "", "", 100, {}, {}),
                                   hesapSatiri(7, "0007", "Deniz", 120, "", "", 300, {}, {})})
            .hatalar.isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar WHERE Sira_No = 7"), 1);
    EXPECT_EQ(bakiye("0007", "Tutar_Ytl", "YTL"), 300);
    EXPECT_EQ(canliAcilislar(), 2);
}

// A sheet that names a stored card twice: the card and its opening are rewritten as the lower
// row gives them, the opening in place (the upper row's rewrites were still waiting to be sent
// when the lower one rewrote them), and the kept sums follow.
TEST_P(DisVeriTesti, KayitliKartIkiSatirdaAltSatirlaYazilir) {
    ASSERT_TRUE(
        dogrudan(VeriTuru::Stok, {stokSatiri(5, "0005", "LMB", "Lamba", 2, 3)}).hatalar.isEmpty());
    ASSERT_TRUE(
        dogrudan(VeriTuru::Hesap, {hesapSatiri(7, "0007", "Deniz", 120, "", "", 100, {}, {})})
            .hatalar.isEmpty());
    const QStringList acilislar =
        ilkSutun(db,
                 QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND islem_Kod = 1 "
                                "ORDER BY Kayit_No"),
                 {});
    ASSERT_EQ(acilislar.size(), 2);

    ASSERT_TRUE(dogrudan(VeriTuru::Stok, {stokSatiri(5, "0005", "LMB", "Lamba 2", 2, 8),
                                          stokSatiri(5, "0005", "LMB", "Lamba 3", 4, 6)})
                    .hatalar.isEmpty());
    ASSERT_TRUE(
        dogrudan(VeriTuru::Hesap, {hesapSatiri(7, "0007", "Deniz 2", 120, "", "", 300, {}, {}),
                                   hesapSatiri(7, "0007", "Deniz 3", 120, "", "", 200, {}, {})})
            .hatalar.isEmpty());
    EXPECT_EQ(metin("SELECT Stok_Adi FROM Stok_Tanim WHERE SID1 = 5"), QStringLiteral("Lamba 3"));
    EXPECT_EQ(metin("SELECT UNVAN FROM Hesaplar WHERE Sira_No = 7"), QStringLiteral("Deniz 3"));
    EXPECT_EQ(stok("0005"), 6);
    EXPECT_EQ(bakiye("0007", "Tutar_Ytl", "YTL"), 200);
    EXPECT_EQ(ilkSutun(db,
                       QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND islem_Kod = 1 "
                                      "ORDER BY Kayit_No"),
                       {}),
              acilislar);
    EXPECT_EQ(ondalik("SELECT c.B_Fiyat FROM Cari_H c JOIN Stok_H s ON s.Kayit_No = c.Kayit_No "
                      "WHERE s.Stok_Kodu = '0005'"),
              4);
    EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));
    EXPECT_EQ(tutulanStokToplamlari(db), defterdenStokToplamlari(db));
}

// Another user deletes a stored card while a re-import rewrites it: the import waits for the
// delete before it reads the cards, then finds the card deleted and refuses its row in words,
// as it does for a card deleted before it began: the card is not added back and nothing of the
// sheet is written.
TEST_P(DisVeriTesti, BaskasininSildigiKartAktarimdaReddedilir) {
    if (mod() == DepolamaGomulu) {
        GTEST_SKIP() << "the embedded engine's writers never interleave";
    }
    ASSERT_TRUE(
        dogrudan(VeriTuru::Stok, {stokSatiri(5, "0005", "LMB", "Lamba", 2, {})}).hatalar.isEmpty());
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    std::latch silindi(1), onayla(1);
    std::optional<KartSilme> silme;
    QString silmeHatasi, aktarimHatasi;
    std::thread baska([&] {
        try {
            const QSqlDatabase ikinci = Baglanti::ac(adres, VeritabaniTuru::Sirket);
            Islem islem(ikinci);
            silme = stokKartiSil(QStringLiteral("0005"),
                                 stokKartiSurumu(ikinci, QStringLiteral("0005")));
            silindi.count_down();
            onayla.wait();
            islem.onayla();
        } catch (const VeriHatasi& h) {
            silmeHatasi = h.ayrinti();
            silindi.count_down();
        }
        Baglanti::buIplikteKapat();
    });
    silindi.wait();
    std::atomic<bool> bitti = false;
    DisVeriSonucu sonuc;
    std::thread aktaran([&] {
        try {
            sonuc = dogrudan(VeriTuru::Stok, {stokSatiri(5, "0005", "LMB", "Lamba 2", 2, {})});
        } catch (const VeriHatasi& h) {
            aktarimHatasi = h.ayrinti();
        }
        Baglanti::buIplikteKapat();
        bitti = true;
    });
    sunucudaBekleyenler(adres, 1, [&] { return bitti.load(); });
    EXPECT_FALSE(bitti) << "the import went past the card being deleted";
    onayla.count_down();
    aktaran.join();
    baska.join();
    ASSERT_EQ(silmeHatasi, QString());
    ASSERT_EQ(aktarimHatasi, QString());
    EXPECT_EQ(silme, KartSilme::Silindi);
    EXPECT_EQ(sonuc.hatalar,
              QStringList{QStringLiteral("Satır 2, \"ID\": 5 yalnız silinmiş bir kartta var")});
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID2 = '0005' AND Sil = 0"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE Stok_Adi = 'Lamba 2'"), 0);
}

// The import (its cards, then counter "K" for the openings) and a stock card's save (the card,
// then counter "K") meet on the server while a third connection holds the card: the import
// locks every card in key order before it draws a number, so the two queue and both go
// through, the import's sheet last; never "deadlock detected".
TEST_P(DisVeriTesti, AktarimVeKartKaydiKilitSirasinda) {
    if (mod() == DepolamaGomulu) {
        GTEST_SKIP() << "the embedded engine's writers never interleave";
    }
    ASSERT_TRUE(dogrudan(VeriTuru::Stok, {stokSatiri(1, "0001", "LMB", "Lamba", 2, {}),
                                          stokSatiri(2, "0002", "KBL", "Kablo", 2, {})})
                    .hatalar.isEmpty());
    std::optional<StokKarti> kart = stokKartiYukle(QStringLiteral("KBL"), KartCesidi::StokKarti);
    ASSERT_TRUE(kart);
    kart->STOKADTEXT = QStringLiteral("Kablo (kart)");
    const auto sonuc = sirayla(
        QStringLiteral("SELECT SID1 FROM Stok_Tanim WHERE SID2 = ? FOR UPDATE"),
        {QStringLiteral("0002")},
        [&kart](const QSqlDatabase&) -> std::optional<QString> {
            const KartKaydi k = stokKartiKaydet(*kart, KartCesidi::StokKarti);
            return k.kaydedildi ? std::nullopt : std::optional<QString>(k.mesaj);
        },
        [](const QSqlDatabase&) -> std::optional<QString> {
            const DisVeriSonucu s =
                dogrudan(VeriTuru::Stok, {stokSatiri(1, "0001", "LMB", "Lamba", 2, 3),
                                          stokSatiri(2, "0002", "KBL", "Kablo (sayfa)", 2, 4)});
            return s.hatalar.isEmpty() ? std::nullopt
                                       : std::optional<QString>(s.hatalar.join('\n'));
        });
    EXPECT_EQ(sonuc[0].ret, std::nullopt);
    EXPECT_EQ(sonuc[1].ret, std::nullopt);
    EXPECT_EQ(metin("SELECT Stok_Adi FROM Stok_Tanim WHERE SID2 = '0002' AND Sil = 0"),
              QStringLiteral("Kablo (sayfa)"));
    EXPECT_EQ(stok("0001"), 3);
    EXPECT_EQ(stok("0002"), 4);
}

// A sale of 2 × 27,00 at 18 % (63,72 with its VAT) of the card 0001 to the account 0001, as the
// invoice window saves it.
EvrakModeli satisFaturasi(const QString& no) {
    EvrakModeli m;
    m.baslik.tur = SatisFaturasi;
    m.baslik.evrakNo = no;
    m.baslik.unvan = QStringLiteral("Deniz");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("0001");
    m.baslik.tarih = QDate(2026, 3, 10);
    m.baslik.vade = QDate(2026, 4, 10);
    EvrakKalemi k;
    k.sid = QStringLiteral("0001");
    k.stokKodu = QStringLiteral("LMB");
    k.stokAdi = QStringLiteral("Lamba");
    k.miktar = *Ondalik::oku(QStringLiteral("2"));
    k.birim = QStringLiteral("Adet");
    k.birimFiyat = *Ondalik::oku(QStringLiteral("27"));
    k.kdvOrani = *Ondalik::oku(QStringLiteral("18"));
    k.tutar = *Ondalik::oku(QStringLiteral("54"));
    k.depo = VarsayilanDepo;
    m.kalemleriYukle({k});
    return m;
}

// A cash collection of 20,00 from the account 0001, as the collection window saves it.
TahsilatFisi nakitTahsilat(const QString& no) {
    TahsilatFisi f;
    f.tarih = QDate(2026, 3, 10);
    f.islem = NakitTahsilatAdi;
    f.cari = KasaHesabi{AnaHesapKodu::Alicilar, QStringLiteral("01"), QStringLiteral("0001"),
                        QStringLiteral("Deniz")};
    f.cariAdi = f.cari->ad;
    f.kasa = QStringLiteral("YTL");
    f.evrakNo = no;
    f.ytl = QStringLiteral("20,00");
    f.usd = f.euro = QStringLiteral("0,00");
    f.kur = QStringLiteral("1,0000");
    return f;
}

// An import (`aktar`, given the progress it reports to) run on a connection of its own, held
// open once it has written its last row (its cards rewritten, its openings sent, its
// transaction not yet committed) until `bitir`.
class TutulanAktarim {
  public:
    using Aktar = std::function<DisVeriSonucu(const DisVeriIlerlemesi&)>;
    explicit TutulanAktarim(Aktar aktar)
        : is_([this, aktar = std::move(aktar)] {
              try {
                  sonuc = aktar([this](int yapilan, int toplam) {
                      if (yapilan == toplam) {
                          tutuldu_ = true;
                          tutuyor_.count_down();
                          birak_.wait();
                      }
                  });
              } catch (const VeriHatasi& h) {
                  hata = h.ayrinti();
              }
              if (!tutuldu_) {
                  tutuyor_.count_down();
              }
              Baglanti::buIplikteKapat();
          }) {
        tutuyor_.wait();
    }
    ~TutulanAktarim() { bitir(); }
    // Lets the import commit and waits for it.
    void bitir() {
        if (is_.joinable()) {
            if (tutuldu_) {
                birak_.count_down();
            }
            is_.join();
        }
    }
    bool tutuldu() const { return tutuldu_; }

    DisVeriSonucu sonuc;
    QString hata;

  private:
    std::latch tutuyor_{1}, birak_{1};
    std::atomic<bool> tutuldu_ = false;
    std::thread is_;
};

// While a clerk's import of account cards, or of stock cards, holds its transaction open (every
// card locked, the sheet's rows written), another clerk's invoice and cash collection for a card
// of the sheet save at once: the import's hold on its cards is one the saves' key share lock
// on their party's card goes past. The import then commits beside them, and the kept sums
// agree with the ledger.
TEST_P(DisVeriTesti, AktarimAcikkenFaturaVeTahsilatBeklemez) {
    if (mod() == DepolamaGomulu) {
        GTEST_SKIP() << "the embedded engine's import holds the whole file";
    }
    ASSERT_TRUE(
        dogrudan(VeriTuru::Stok, {stokSatiri(1, "0001", "LMB", "Lamba", 2, 10)}).hatalar.isEmpty());
    ASSERT_TRUE(
        dogrudan(VeriTuru::Hesap, {hesapSatiri(1, "0001", "Deniz", 120, "", "", 250, {}, {})})
            .hatalar.isEmpty());
    const struct {
        const char* ad;
        VeriTuru tur;
        QVector<QVariantList> sayfa;
        QString sql, yeniAd;
    } durumlar[] = {
        {"accounts",
         VeriTuru::Hesap,
         {hesapSatiri(1, "0001", "Deniz Tic.", 120, "", "", 300, {}, {}),
          hesapSatiri(2, "0002", "Bora", 320, "", "", 40, {}, {})},
         QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE MID1 = '0001' AND Sil = 0"),
         QStringLiteral("Deniz Tic.")},
        {"stock",
         VeriTuru::Stok,
         {stokSatiri(1, "0001", "LMB", "Lamba 2", 2, 12),
          stokSatiri(2, "0002", "KBL", "Kablo", 1, 3)},
         QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE SID2 = '0001' AND Sil = 0"),
         QStringLiteral("Lamba 2")},
    };
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++n;
        const double once = bakiye(QStringLiteral("0001"), "Tutar_Ytl", QStringLiteral("YTL"));
        const double stokOnce = stok(QStringLiteral("0001"));
        EvrakModeli fatura = satisFaturasi(QStringLiteral("F-%1").arg(n));
        TahsilatFisi tahsilat = nakitTahsilat(QStringLiteral("M-%1").arg(n));

        TutulanAktarim aktarim(
            [&d](const DisVeriIlerlemesi& ilerleme) { return dogrudan(d.tur, d.sayfa, ilerleme); });
        ASSERT_TRUE(aktarim.tutuldu()) << aktarim.hata.toStdString();
        AyniAndaSonucu kayit;
        std::atomic<int> biten = 0;
        const AyniAndaIs kaydet = [&](const QSqlDatabase& db) -> std::optional<QString> {
            if (auto ret = faturaKaydet(db, fatura, QStringLiteral("001"))) {
                return ret;
            }
            return tahsilatKaydet(db, tahsilat);
        };
        std::thread katip = kendiBaglantisinda(adres, kaydet, kayit, biten);
        sunucudaBekleyenler(adres, 1, [&] { return biten > 0; });
        EXPECT_EQ(biten, 1) << "the clerk's save waited for the import";
        aktarim.bitir();
        katip.join();
        EXPECT_EQ(kayit.hata, QString());
        EXPECT_EQ(kayit.ret, std::nullopt);
        EXPECT_EQ(aktarim.hata, QString());
        EXPECT_TRUE(aktarim.sonuc.hatalar.isEmpty())
            << aktarim.sonuc.hatalar.join('\n').toStdString();
        EXPECT_EQ(metin(d.sql), d.yeniAd);
        // The sheet's opening (250 made 300 by the accounts sheet) beside the invoice's 63,72
        // and the collection's 20,00; the stock sheet's 12 (10 before) less the 2 sold.
        const double acilis = d.tur == VeriTuru::Hesap ? 300 - 250 : 0;
        EXPECT_NEAR(bakiye(QStringLiteral("0001"), "Tutar_Ytl", QStringLiteral("YTL")),
                    once + acilis + 63.72 - 20, 0.001);
        const double stokAcilis = d.tur == VeriTuru::Stok ? 12 - 10 : 0;
        EXPECT_EQ(stok(QStringLiteral("0001")), stokOnce + stokAcilis - 2);
        EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));
        EXPECT_EQ(tutulanStokToplamlari(db), defterdenStokToplamlari(db));
    }
}

// The import holds its cards so that the saves of their records go on beside it, yet a card it
// would move to another group is locked for update before its postings are asked for: an
// invoice another clerk has saved for the account 0001 (whose only posting is its opening) but
// not yet committed holds the import there, and the import then finds the invoice and refuses
// the row in words, as it refuses a card with postings; the card and the invoice stay in 01.
TEST_P(DisVeriTesti, AktarimTasiyacagiKartinYeniHareketiniGorur) {
    if (mod() == DepolamaGomulu) {
        GTEST_SKIP() << "the embedded engine's writers never interleave";
    }
    ASSERT_TRUE(
        dogrudan(VeriTuru::Stok, {stokSatiri(1, "0001", "LMB", "Lamba", 2, 10)}).hatalar.isEmpty());
    ASSERT_TRUE(
        dogrudan(VeriTuru::Hesap, {hesapSatiri(1, "0001", "Deniz", 120, "", "", 250, {}, {})})
            .hatalar.isEmpty());
    const VeritabaniAdresi adres = oturum().SirketBaglanti;
    std::latch kaydedildi(1), onayla(1);
    std::optional<QString> ret;
    QString kayitHatasi;
    std::thread katip([&] {
        try {
            const QSqlDatabase ikinci = Baglanti::ac(adres, VeritabaniTuru::Sirket);
            Islem islem(ikinci);
            EvrakModeli fatura = satisFaturasi(QStringLiteral("F-1"));
            ret = faturaKaydet(ikinci, fatura, QStringLiteral("001"));
            kaydedildi.count_down();
            onayla.wait();
            islem.onayla();
        } catch (const VeriHatasi& h) {
            kayitHatasi = h.ayrinti();
            kaydedildi.count_down();
        }
        Baglanti::buIplikteKapat();
    });
    kaydedildi.wait();
    QVariantList grubuDegisen = hesapSatiri(1, "0001", "Deniz", 120, "", "", 250, {}, {});
    grubuDegisen[18] = "02";
    std::atomic<bool> bitti = false;
    DisVeriSonucu sonuc;
    QString aktarimHatasi;
    std::thread aktaran([&] {
        try {
            sonuc = dogrudan(VeriTuru::Hesap, {grubuDegisen});
        } catch (const VeriHatasi& h) {
            aktarimHatasi = h.ayrinti();
        }
        Baglanti::buIplikteKapat();
        bitti = true;
    });
    sunucudaBekleyenler(adres, 1, [&] { return bitti.load(); });
    EXPECT_FALSE(bitti) << "the import went past the invoice being saved";
    onayla.count_down();
    aktaran.join();
    katip.join();
    ASSERT_EQ(kayitHatasi, QString());
    ASSERT_EQ(ret, std::nullopt);
    ASSERT_EQ(aktarimHatasi, QString());
    EXPECT_EQ(sonuc.hatalar,
              QStringList{QStringLiteral("Satır 2, \"Grup Kodu\": kayıtlı kartın grubu "
                                         "değiştirilemez (01 → 02); kartın hareketleri var")});
    EXPECT_EQ(metin("SELECT Grupkod FROM Hesaplar WHERE MID1 = '0001' AND Sil = 0"),
              QStringLiteral("01"));
    EXPECT_GT(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND Evrak_No = 'F-1' AND B_Gr = "
                   "'01' AND B_MID = '0001'"),
              0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND Evrak_No = 'F-1' AND B_Gr <> "
                   "'01'"),
              0);
}

// A row the engine refuses in the middle of a long sheet, after whole batches of cards and
// openings were sent, leaves the company as it was.
TEST_P(DisVeriTesti, UzunSayfadaReddedilenSatirHicbirSeyBirakmaz) {
    if (mod() == DepolamaGomulu) {
        calistir(db, QStringLiteral("CREATE TRIGGER ret BEFORE INSERT ON Kayit WHEN NEW.B_MID = "
                                    "'0250' BEGIN SELECT RAISE(ABORT, 'reddedildi'); END"));
    } else {
        calistir(db, QStringLiteral("CREATE FUNCTION ret() RETURNS trigger AS $$ BEGIN IF "
                                    "NEW.B_MID = '0250' THEN RAISE EXCEPTION 'reddedildi'; END "
                                    "IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        calistir(db, QStringLiteral("CREATE TRIGGER ret BEFORE INSERT ON Kayit FOR EACH ROW "
                                    "EXECUTE FUNCTION ret()"));
    }
    QVector<QVariantList> satirlar;
    for (int i = 1; i <= 400; ++i) {
        const QString kod = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        satirlar << hesapSatiri(i, kod, QStringLiteral("Hesap %1").arg(i), 120, "", "", 10 + i, {},
                                {});
    }
    const QVariant sayacOnce = sayac();
    EXPECT_THROW(dogrudan(VeriTuru::Hesap, satirlar), VeriHatasi);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar"), hesaplar);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Cari_H"), 0);
    EXPECT_EQ(sayac(), sayacOnce);
}

// Other accounts by main account, group and code (trimmed): an existing one takes the name and
// keeps its ID, a new one is added once.
TEST_P(DisVeriTesti, DigerHesaplar) {
    const int once = sayi("SELECT COUNT(*) FROM Diger_Hs");
    const QVector<QVariantList> sayfa{{1, 100, "01", "001", "Merkez Kasa"},
                                      {"x", " 102", " 01 ", " 005 ", "Banka Ş"}};
    for (const char* ad : {"diger1.xlsx", "diger2.xlsx"}) {
        const auto sonuc = aktar(VeriTuru::Diger, sayfa, ad);
        ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Diger_Hs"), once + 1);
        EXPECT_EQ(metin("SELECT Hesap_Adi FROM Diger_Hs WHERE ID = 1"),
                  QStringLiteral("Merkez Kasa"));
        EXPECT_EQ(metin("SELECT Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = 102 AND Grup_Kodu = '01' "
                        "AND Hesap_Kodu = '005'"),
                  QStringLiteral("Banka Ş"));
    }
}

// One bad row in the middle of a sheet: nothing is written, no number drawn, and the fault
// names its sheet row and column.
TEST_P(DisVeriTesti, HataliSatirHicbirSeyYazmaz) {
    ASSERT_TRUE(aktar(VeriTuru::Stok,
                      {stokSatiri(8, "0008", "SLN", "Silinen", 1, {}),
                       stokSatiri(9, "0009", "DKR", "Diğer", 1, 1)},
                      "onceki.xlsx")
                    .hatalar.isEmpty());
    calistir(db, QStringLiteral("UPDATE Stok_Tanim SET Sil = 1 WHERE SID1 = 8"));
    struct Durum {
        const char* ad;
        int sutun;
        QVariant deger;
        QString beklenen;
    };
    const QVector<Durum> durumlar{
        {"ID sayı değil", 0, "x", QStringLiteral("Satır 3, \"ID\"")},
        {"ID yalnız silinmiş kartta", 0, 8, QStringLiteral("Satır 3, \"ID\"")},
        {"başka kartın anahtarı", 1, "0009", QStringLiteral("Satır 3, \"Hesap Kodu\"")},
        {"boş kod", 2, QVariant(), QStringLiteral("Satır 3, \"Stok Kodu\"")},
        {"uzun ad", 3, QString(101, QLatin1Char('a')), QStringLiteral("Satır 3, \"Stok Adı\"")},
        {"miktar sayı değil", 26, "on", QStringLiteral("Satır 3, \"Miktar\"")},
    };
    const int kartlar = sayi("SELECT COUNT(*) FROM Stok_Tanim");
    const int kayitlar = sayi("SELECT COUNT(*) FROM Kayit");
    const QVariant sayacOnce = sayac();
    for (const Durum& d : durumlar) {
        QVariantList orta = stokSatiri(20, "0020", "ORT", "Orta", 1, 5);
        orta[d.sutun] = d.deger;
        const auto sonuc =
            dogrudan(VeriTuru::Stok, {stokSatiri(21, "0021", "BIR", "Bir", 1, 2), orta,
                                      stokSatiri(22, "0022", "UC", "Üç", 1, 3)});
        ASSERT_EQ(sonuc.hatalar.size(), 1)
            << d.ad << ": " << sonuc.hatalar.join('\n').toStdString();
        EXPECT_TRUE(sonuc.hatalar[0].startsWith(d.beklenen)) << sonuc.hatalar[0].toStdString();
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim"), kartlar) << d.ad;
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), kayitlar) << d.ad;
        EXPECT_EQ(sayac(), sayacOnce) << d.ad;
    }

    ASSERT_TRUE(aktar(VeriTuru::Hesap, {hesapSatiri(1, "0001", "Deniz", 120, "", "", 250, {}, {})},
                      "h1.xlsx")
                    .hatalar.isEmpty());
    const auto sonuc =
        dogrudan(VeriTuru::Hesap, {hesapSatiri(2, "0002", "Bora", 320, "", "", 1, {}, {}),
                                   hesapSatiri(3, "0001", "Aynı", 120, "", "", 1, {}, {})});
    ASSERT_EQ(sonuc.hatalar.size(), 1);
    EXPECT_TRUE(sonuc.hatalar[0].startsWith(QStringLiteral("Satır 3, \"Hesap No.\"")));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar"), hesaplar + 1);
}

// A row may not give a card with postings besides its openings another key, main account or
// group: a code that the spreadsheet turned into a number ("0001" written as 1) is refused for
// the card, not applied, and nothing of the sheet is written. A card without postings takes the
// sheet's key.
TEST_P(DisVeriTesti, HareketliKartYenidenAnahtarlanamaz) {
    ASSERT_TRUE(aktar(VeriTuru::Stok,
                      {stokSatiri(1, "0001", "LMB", "Lamba", 2, 10),
                       stokSatiri(2, "0002", "KBL", "Kablo", 1, {})},
                      "ilk.xlsx")
                    .hatalar.isEmpty());
    ASSERT_TRUE(aktar(VeriTuru::Hesap,
                      {hesapSatiri(1, "0001", "Deniz", 120, "", "", 250, {}, {}),
                       hesapSatiri(2, "0002", "Bora", 320, "", "", {}, {}, {})},
                      "ilkh.xlsx")
                    .hatalar.isEmpty());
    // Sold to the account 0001: both cards have a posting besides their openings.
    stokSatisiYaz(db, QStringLiteral("0001"), 3, QStringLiteral("0001"));
    const int kayitlar = sayi("SELECT COUNT(*) FROM Kayit");
    const QVariant sayacOnce = sayac();

    QVariantList grubuDegisen = stokSatiri(1, "0001", "LMB", "Lamba", 2, 10);
    grubuDegisen[5] = "02";
    QVariantList anaHesabiDegisen = stokSatiri(1, "0001", "LMB", "Lamba", 2, 10);
    anaHesabiDegisen[21] = 150;
    QVariantList sayiKodlu = hesapSatiri(1, "0001", "Deniz", 120, "", "", {}, {}, {});
    sayiKodlu[1] = 1;
    QVariantList grubuDegisenHesap = hesapSatiri(1, "0001", "Deniz", 120, "", "", {}, {}, {});
    grubuDegisenHesap[18] = "02";
    struct Durum {
        const char* ad;
        VeriTuru tur;
        QVariantList satir;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"sayıya dönen kod", VeriTuru::Stok, stokSatiri(1, 1, "LMB", "Lamba", 2, 10),
         QStringLiteral("Satır 2, \"Hesap Kodu\": kayıtlı kartın kodu değiştirilemez (0001 → 1); "
                        "kartın hareketleri var")},
        {"grup", VeriTuru::Stok, grubuDegisen,
         QStringLiteral("Satır 2, \"Grup Kodu\": kayıtlı kartın grubu değiştirilemez (01 → 02); "
                        "kartın hareketleri var")},
        {"ana hesap", VeriTuru::Stok, anaHesabiDegisen,
         QStringLiteral("Satır 2, \"Ana Hsp.\": kayıtlı kartın ana hesabı değiştirilemez (153 → "
                        "150); kartın hareketleri var")},
        {"hesap kodu", VeriTuru::Hesap, sayiKodlu,
         QStringLiteral("Satır 2, \"Hesap No.\": kayıtlı kartın kodu değiştirilemez (0001 → 1); "
                        "kartın hareketleri var")},
        {"hesabın grubu", VeriTuru::Hesap, grubuDegisenHesap,
         QStringLiteral("Satır 2, \"Grup Kodu\": kayıtlı kartın grubu değiştirilemez (01 → 02); "
                        "kartın hareketleri var")},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QByteArray ad = "anahtar" + QByteArray::number(++n) + ".xlsx";
        const auto sonuc = aktar(d.tur, {d.satir}, ad.constData());
        EXPECT_EQ(sonuc.hatalar, QStringList{d.beklenen});
        EXPECT_EQ(metin("SELECT SID2 FROM Stok_Tanim WHERE SID1 = 1"), QStringLiteral("0001"));
        EXPECT_EQ(metin("SELECT MID1 FROM Hesaplar WHERE Sira_No = 1"), QStringLiteral("0001"));
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), kayitlar);
        EXPECT_EQ(sayac(), sayacOnce);
    }
    EXPECT_EQ(stok("0001"), 10 - 3);
    // Without postings the cards take the sheet's keys.
    const auto serbest = aktar(VeriTuru::Stok, {stokSatiri(2, 2, "KBL", "Kablo", 1, {})}, "s.xlsx");
    EXPECT_TRUE(serbest.hatalar.isEmpty()) << serbest.hatalar.join('\n').toStdString();
    EXPECT_EQ(metin("SELECT SID2 FROM Stok_Tanim WHERE SID1 = 2"), QStringLiteral("2"));
    const auto hesap =
        aktar(VeriTuru::Hesap, {hesapSatiri(2, "0020", "Bora", 120, "", "", {}, {}, {})}, "h.xlsx");
    EXPECT_TRUE(hesap.hatalar.isEmpty()) << hesap.hatalar.join('\n').toStdString();
    EXPECT_EQ(metin("SELECT MID1 FROM Hesaplar WHERE Sira_No = 2"), QStringLiteral("0020"));
}

// A card whose only postings are its openings (one by its window in 01, one by a sheet in 02)
// takes a new key, group and main account, its openings following it; an account moves between
// 120 and 320 with its opening balance, which follows its group and id.
TEST_P(DisVeriTesti, YalnizAcilisliKartAcilislariylaYenidenAnahtarlanir) {
    StokKarti k;
    k.STOKKODTEXT = QStringLiteral("LMB");
    k.STOKADTEXT = QStringLiteral("Lamba");
    k.BIRIM1COMBO = QStringLiteral("Adet");
    k.KDVCOMBO = QStringLiteral("18");
    k.DEPOCOMBO = QStringLiteral("01   Genel");
    k.BAKIYETEXT = QStringLiteral("5");
    k.TxtAlisFyt = QStringLiteral("2");
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
    ASSERT_EQ(k.SIDTEXT, QStringLiteral("0001"));
    ASSERT_TRUE(aktar(VeriTuru::Hesap, {hesapSatiri(1, "0001", "Deniz", 120, "", "", 250, {}, {})},
                      "h1.xlsx")
                    .hatalar.isEmpty());

    QVariantList yeni = stokSatiri(1, 1, "LMB", "Lamba", 2, {});
    yeni[5] = "02";
    yeni[21] = 150;
    const auto sonuc = aktar(VeriTuru::Stok, {yeni}, "yeni.xlsx");
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
    EXPECT_EQ(metin("SELECT SID2 FROM Stok_Tanim WHERE SID1 = 1"), QStringLiteral("1"));
    EXPECT_EQ(stok("1"), 5);
    EXPECT_EQ(stok("0001"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND islem_Kod = 1 AND B_Hs = 150 "
                   "AND B_Gr = '02' AND B_MID = '1'"),
              1);
    // The re-keyed card's opening is still the one the row rewrites.
    const auto ikinci =
        aktar(VeriTuru::Stok, {stokSatiri(1, 1, "LMB", "Lamba", 2, 6)}, "ikinci.xlsx");
    ASSERT_TRUE(ikinci.hatalar.isEmpty()) << ikinci.hatalar.join('\n').toStdString();
    EXPECT_EQ(stok("1"), 6);
    EXPECT_EQ(canliAcilislar(), 2);  // the card's and the account's

    const auto hesap = aktar(VeriTuru::Hesap,
                             {hesapSatiri(1, "0001", "Deniz", 320, "", "", {}, {}, {})}, "h2.xlsx");
    ASSERT_TRUE(hesap.hatalar.isEmpty()) << hesap.hatalar.join('\n').toStdString();
    EXPECT_EQ(sayi("SELECT Ana_Hs FROM Hesaplar WHERE Sira_No = 1"), 320);
    EXPECT_EQ(bakiye("0001", "Tutar_Ytl", "YTL"), 250);
}

// An account whose only postings are its openings (YTL on the debit side by the card window, USD
// on the credit side by a sheet) takes a new id and group: its openings follow it under their
// numbers, the kept sums follow them, and a later row rewrites the same openings.
TEST_P(DisVeriTesti, YalnizAcilisliHesapAcilislariylaYenidenAnahtarlanir) {
    // The card window's save asks the logged-in user's rights of the system database.
    yeniSistem();
    calistir(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("UPDATE USERS SET CONNECTED = 1"));
    CariKartFormu f;
    f.UNVAN = QStringLiteral("Deniz");
    f.TAMUNVAN = QStringLiteral("Deniz Ltd.");
    f.cariTuru = QStringLiteral("120   Alıcılar");
    f.grup = QStringLiteral("01  Genel");
    f.paraBirimi = QStringLiteral("YTL");
    f.borc[0] = QStringLiteral("250");
    ASSERT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Kaydedildi);
    const int no = sayi("SELECT Sira_No FROM Hesaplar WHERE UNVAN = 'Deniz'");
    const QString eski = metin("SELECT MID1 FROM Hesaplar WHERE UNVAN = 'Deniz'");
    ASSERT_EQ(bakiye(eski, "Tutar_Ytl", "YTL"), 250);
    ASSERT_TRUE(aktar(VeriTuru::Hesap, {hesapSatiri(no, eski, "Deniz", 120, "", "", {}, -40, {})},
                      "h1.xlsx")
                    .hatalar.isEmpty());
    ASSERT_EQ(canliAcilislar(), 2);
    const QVariant sayacOnce = sayac();

    QVariantList yeni = hesapSatiri(no, "0010", "Deniz", 120, "", "", {}, {}, {});
    yeni[18] = "02";
    const auto sonuc = aktar(VeriTuru::Hesap, {yeni}, "yeni.xlsx");
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
    EXPECT_EQ(metin("SELECT MID1 FROM Hesaplar WHERE Sira_No = ? AND Sil = 0", {no}),
              QStringLiteral("0010"));
    EXPECT_EQ(bakiye("0010", "Tutar_Ytl", "YTL"), 250);
    EXPECT_EQ(bakiye("0010", "Tutar_Dvz1", "USD"), -40);
    EXPECT_EQ(bakiye(eski, "Tutar_Ytl", "YTL"), 0);
    EXPECT_EQ(bakiye(eski, "Tutar_Dvz1", "USD"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit WHERE Sil = 0 AND islem_Kod = 1 AND ((B_Gr = '02' "
                   "AND B_MID = '0010' AND A_Hs = 500) OR (A_Gr = '02' AND A_MID = '0010' AND "
                   "B_Hs = 500))"),
              2);
    EXPECT_EQ(canliAcilislar(), 2);
    EXPECT_EQ(sayac(), sayacOnce);
    EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));

    // The openings are still the ones a row of the new id rewrites.
    QVariantList yeniBakiye = hesapSatiri(no, "0010", "Deniz", 120, "", "", 300, {}, {});
    yeniBakiye[18] = "02";
    const auto ikinci = aktar(VeriTuru::Hesap, {yeniBakiye}, "ikinci.xlsx");
    ASSERT_TRUE(ikinci.hatalar.isEmpty()) << ikinci.hatalar.join('\n').toStdString();
    EXPECT_EQ(bakiye("0010", "Tutar_Ytl", "YTL"), 300);
    EXPECT_EQ(bakiye("0010", "Tutar_Dvz1", "USD"), -40);
    EXPECT_EQ(canliAcilislar(), 2);
    EXPECT_EQ(sayac(), sayacOnce);
    EXPECT_EQ(tutulanToplamlar(db), defterdenToplamlar(db));
}

// A card the card window opened with 5 in warehouse 01: a sheet row giving it 5 never makes it
// 10. "1" is the warehouse 01, an unknown code or none is a fault, and a row in warehouse 02
// replaces the card's one opening.
TEST_P(DisVeriTesti, KartPenceresininAcilisiIkilenmez) {
    ASSERT_TRUE(
        kodluKaydet(db, KodluTur::Depo, {{}, {}, QStringLiteral("Şube"), QStringLiteral("153")})
            .tamam());
    ASSERT_EQ(sayi("SELECT COUNT(*) FROM Depo WHERE Depo_Kodu = '02' AND Sil = 0"), 1);
    StokKarti k;
    k.STOKKODTEXT = QStringLiteral("LMB");
    k.STOKADTEXT = QStringLiteral("Lamba");
    k.BIRIM1COMBO = QStringLiteral("Adet");
    k.KDVCOMBO = QStringLiteral("18");
    k.DEPOCOMBO = QStringLiteral("01   Genel");
    k.BAKIYETEXT = QStringLiteral("5");
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
    const auto satir = [](const QVariant& depo) {
        QVariantList s = stokSatiri(1, "0001", "LMB", "Lamba", 2, 5);
        s[22] = depo;
        return s;
    };
    const auto depoda = [this](const char* depo) {
        return ondalik(QStringLiteral("SELECT COALESCE(SUM(s.Giren1), 0) FROM Stok_H s JOIN "
                                      "Kayit k ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND "
                                      "s.Stok_Kodu = '0001' AND s.Depo_Kodu = ?"),
                       {QLatin1String(depo)});
    };
    struct Durum {
        const char* ad;
        QVariant depo;
        QString hata;
        double d01, d02;
    };
    const Durum durumlar[] = {
        {"sayı", 1, QString(), 5, 0},
        {"boş", QVariant(), QStringLiteral("Satır 2, \"Depo Kodu\": açılış stoku için boş olamaz"),
         5, 0},
        {"olmayan", "07", QStringLiteral("Satır 2, \"Depo Kodu\": şirkette böyle bir depo yok: 07"),
         5, 0},
        {"başka depo", "02", QString(), 0, 5},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QByteArray ad = "depo" + QByteArray::number(++n) + ".xlsx";
        const auto sonuc = aktar(VeriTuru::Stok, {satir(d.depo)}, ad.constData());
        EXPECT_EQ(sonuc.hatalar.join('\n').toStdString(), d.hata.toStdString());
        EXPECT_EQ(stok("0001"), 5);
        EXPECT_EQ(depoda("01"), d.d01);
        EXPECT_EQ(depoda("02"), d.d02);
        EXPECT_EQ(canliAcilislar(), 1);
    }
}

// "Ana Hsp." takes the main accounts the card windows offer; province and country names match
// as Turkish text whatever their case, and a name no table holds is a fault.
TEST_P(DisVeriTesti, AnaHesapVeYerAdlari) {
    QVariantList satis = stokSatiri(1, "0001", "LMB", "Lamba", 2, {});
    satis[21] = 600;
    QVariantList hizmet = stokSatiri(2, "0002", "ISC", "İşçilik", 0, {});
    hizmet[21] = 0;
    EXPECT_EQ(dogrudan(VeriTuru::Stok, {satis, hizmet}).hatalar,
              QStringList{QStringLiteral("Satır 2, \"Ana Hsp.\": 150, 152, 153, 157 veya 0 "
                                         "olmalı: 600")});
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim"), 0);

    const auto yerler =
        aktar(VeriTuru::Hesap,
              {hesapSatiri(1, "0001", "Deniz", 120, "ANKARA", "TÜRKİYE", {}, {}, {}),
               hesapSatiri(2, "0002", "Bora", 320, " istanbul", "türkiye", {}, {}, {})},
              "yer.xlsx");
    ASSERT_TRUE(yerler.hatalar.isEmpty()) << yerler.hatalar.join('\n').toStdString();
    EXPECT_EQ(metin("SELECT Sehir FROM Hesaplar WHERE Sira_No = 1"), QStringLiteral("06"));
    EXPECT_EQ(metin("SELECT Ulke FROM Hesaplar WHERE Sira_No = 1"), QStringLiteral("0052"));
    EXPECT_EQ(metin("SELECT Sehir FROM Hesaplar WHERE Sira_No = 2"), QStringLiteral("34"));
    EXPECT_EQ(metin("SELECT Ulke FROM Hesaplar WHERE Sira_No = 2"), QStringLiteral("0052"));

    EXPECT_EQ(dogrudan(VeriTuru::Hesap,
                       {hesapSatiri(3, "0003", "Cem", 100, "Ankara", "Yokülke", {}, {}, {}),
                        hesapSatiri(4, "0004", "Can", 120, "Atlantis", "", {}, {}, {})})
                  .hatalar,
              (QStringList{QStringLiteral("Satır 2, \"Ana Hsp.\": 120 veya 320 olmalı: 100"),
                           QStringLiteral("Satır 2, \"Ülkesi\": tanımlı değil: Yokülke"),
                           QStringLiteral("Satır 3, \"Şehir\": tanımlı değil: Atlantis")}));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar"), hesaplar + 2);
}

// A sheet that would change live cards is counted before the save, its first card named; an
// empty sheet is refused by name, never saved in silence.
TEST_P(DisVeriTesti, DegisecekKartlarVeBosSayfa) {
    ASSERT_TRUE(aktar(VeriTuru::Stok,
                      {stokSatiri(1, "0001", "LMB", "Lamba", 2, 10),
                       stokSatiri(2, "0002", "KBL", "Kablo", 1, {}),
                       stokSatiri(3, "0003", "VDA", "Vida", 1, {})},
                      "ilk.xlsx")
                    .hatalar.isEmpty());
    // A sheet meant to add three new cards, numbered 1 to 3 in column A.
    disKitapYaz(yol("yeni.xlsx"), {{"ID"},
                                   stokSatiri(1, "0101", "ZL", "Zil", 1, 1),
                                   stokSatiri(2, "0002", "KBL", "Kablo", 1, {}),
                                   stokSatiri(3, "0103", "VDA", "Vida", 1, {}),
                                   stokSatiri(4, "0104", "PN", "Pano", 1, {})});
    const SayfaOkumasi okuma = sayfaOku(yol("yeni.xlsx"), 29);
    ASSERT_TRUE(okuma.okundu);
    const KartDegisikligi d = degisecekKartlar(VeriTuru::Stok, okuma.satirlar);
    EXPECT_EQ(d.sayi, 2);
    EXPECT_EQ(d.ilk, QStringLiteral("ID 1: 0001 Lamba → 0101 Zil"));
    EXPECT_EQ(degisiklikSorusu(d), QStringLiteral("Sayfa kayıtlı 2 kartı değiştirecek (ilki ID "
                                                  "1: 0001 Lamba → 0101 Zil). Devam Edilsin "
                                                  "mi?"));
    EXPECT_EQ(degisecekKartlar(VeriTuru::Diger, okuma.satirlar).sayi, 0);

    disKitapYaz(yol("bosA.xlsx"), {{"ID", "Hesap Kodu"}, {QVariant(), "0009"}});
    const SayfaOkumasi bos = sayfaOku(yol("bosA.xlsx"), 29);
    ASSERT_TRUE(bos.okundu);
    EXPECT_TRUE(bos.satirlar.isEmpty());
    EXPECT_EQ(disVeriKaydet(VeriTuru::Stok, bos.satirlar).hatalar,
              QStringList{DisVeriMesaji::IdBos});
}

// One card on two rows of a sheet keeps both rows' openings, each in its own warehouse and lot:
// 5 in 01 and 3 in 02 are 8, never the lower row's 3. A card stored with one opening keeps it
// where a row names its place (rewritten in place) and has it replaced by the first row of
// another place where no row names it. The same sheet imported again leaves the same openings.
TEST_P(DisVeriTesti, BirKartinSatirlarininAcilislariYanYanaDurur) {
    ASSERT_TRUE(
        kodluKaydet(db, KodluTur::Depo, {{}, {}, QStringLiteral("Şube"), QStringLiteral("153")})
            .tamam());
    const auto satir = [](int id, const char* depo, const QVariant& lot, int miktar) {
        QVariantList s = stokSatiri(id, QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("K%1").arg(id),
                                    QStringLiteral("Kart %1").arg(id), 2, miktar, lot);
        s[22] = depo;
        return s;
    };
    // The live openings of a card as "warehouse/lot quantity", ordered.
    const auto acilislar = [this](const char* sid2) {
        Sorgu q(db,
                QStringLiteral("SELECT s.Depo_Kodu, s.Lot_No, s.Giren1 FROM Stok_H s JOIN Kayit k "
                               "ON k.Kayit_No = s.Kayit_No WHERE k.Sil = 0 AND k.islem_Kod = 1 "
                               "AND s.Stok_Kodu = ?"),
                {QLatin1String(sid2)});
        q.calistir();
        QStringList l;
        while (q.sonraki()) {
            l << QStringLiteral("%1/%2 %3")
                     .arg(q.deger(0).toString().trimmed())
                     .arg(q.deger(1).toDouble())
                     .arg(q.deger(2).toDouble());
        }
        l.sort();
        return l.join(QStringLiteral(", ")).toStdString();
    };
    const auto acilisKaydi = [this](const char* sid2, const char* depo, int lot) {
        return metin(QStringLiteral("SELECT k.Kayit_No FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                                    "s.Kayit_No WHERE k.Sil = 0 AND k.islem_Kod = 1 AND "
                                    "s.Stok_Kodu = ? AND s.Depo_Kodu = ? AND s.Lot_No = ?"),
                     {QLatin1String(sid2), QLatin1String(depo), lot});
    };
    // Stored before: card 9 with 2 in 01, card 10 with 2 in 01 under lot 9.
    ASSERT_TRUE(aktar(VeriTuru::Stok, {satir(9, "01", {}, 2), satir(10, "01", 9, 2)}, "once.xlsx")
                    .hatalar.isEmpty());
    const QString dokuzunAcilisi = acilisKaydi("0009", "01", 0);
    const QString onunNumarasi =
        metin(QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"),
              {acilisKaydi("0010", "01", 9).toLongLong()});
    ASSERT_FALSE(dokuzunAcilisi.isEmpty());

    disKitapYaz(yol("iki.xlsx"), {{"ID"},
                                  satir(7, "01", {}, 5),
                                  satir(7, "02", {}, 3),
                                  satir(8, "01", 1, 5),
                                  satir(8, "01", 2, 3),
                                  satir(9, "02", {}, 3),
                                  satir(9, "01", {}, 5),
                                  satir(10, "01", {}, 5),
                                  satir(10, "02", {}, 3)});
    const std::string ikiYer = "01/0 5, 02/0 3";
    QStringList ilkKayitlar;
    for (const char* kez : {"ilk", "yeniden"}) {
        SCOPED_TRACE(kez);
        const SayfaOkumasi okuma = sayfaOku(yol("iki.xlsx"), kolonSayisi(VeriTuru::Stok));
        ASSERT_TRUE(okuma.okundu) << okuma.hata.toStdString();
        const DisVeriSonucu sonuc = disVeriKaydet(VeriTuru::Stok, okuma.satirlar);
        ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
        EXPECT_EQ(sonuc.satir, 8);
        EXPECT_EQ(acilislar("0007"), ikiYer);
        EXPECT_EQ(stok("0007"), 8);
        EXPECT_EQ(acilislar("0008"), "01/1 5, 01/2 3");
        EXPECT_EQ(stok("0008"), 8);
        EXPECT_EQ(acilislar("0009"), ikiYer);
        EXPECT_EQ(acilisKaydi("0009", "01", 0).toStdString(), dokuzunAcilisi.toStdString());
        EXPECT_EQ(acilislar("0010"), ikiYer);
        EXPECT_EQ(metin(QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"),
                        {acilisKaydi("0010", "01", 0).toLongLong()})
                      .toStdString(),
                  onunNumarasi.toStdString());
        EXPECT_EQ(canliAcilislar(), 8);
        EXPECT_EQ(tutulanStokToplamlari(db), defterdenStokToplamlari(db));
        const QStringList kayitlar =
            ilkSutun(db,
                     QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND islem_Kod = 1 "
                                    "ORDER BY Kayit_No"),
                     {});
        if (ilkKayitlar.isEmpty()) {
            ilkKayitlar = kayitlar;
        }
        EXPECT_EQ(kayitlar.join(' ').toStdString(), ilkKayitlar.join(' ').toStdString());
    }

    // A card stored with openings in 01 and 02: a row of a third place stands beside them when
    // the sheet names both, and is refused when it would have to pick one to replace.
    ASSERT_TRUE(
        kodluKaydet(db, KodluTur::Depo, {{}, {}, QStringLiteral("Depo 3"), QStringLiteral("153")})
            .tamam());
    const auto ucuncu =
        aktar(VeriTuru::Stok, {satir(7, "01", {}, 5), satir(7, "02", {}, 3), satir(7, "03", {}, 1)},
              "uc.xlsx");
    ASSERT_TRUE(ucuncu.hatalar.isEmpty()) << ucuncu.hatalar.join('\n').toStdString();
    EXPECT_EQ(acilislar("0007"), "01/0 5, 02/0 3, 03/0 1");
    const auto secilemez = aktar(VeriTuru::Stok, {satir(8, "02", {}, 4)}, "secilemez.xlsx");
    ASSERT_EQ(secilemez.hatalar.size(), 1);
    EXPECT_TRUE(secilemez.hatalar[0].startsWith(QStringLiteral("Satır 2, \"Miktar\"")))
        << secilemez.hatalar[0].toStdString();
    EXPECT_EQ(acilislar("0008"), "01/1 5, 01/2 3");
}

// A key that only a deleted card holds is refused, as an ID that only a deleted card holds is:
// a new live card under it would stand beside the deleted one, and the due items, which find an
// account by its id whether deleted or not, would list its postings twice. Nothing is written.
TEST_P(DisVeriTesti, YalnizSilinmisKartinAnahtariReddedilir) {
    // The account card's delete asks the logged-in user's rights of the system database.
    yeniSistem();
    calistir(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("UPDATE USERS SET CONNECTED = 1"));
    ASSERT_TRUE(aktar(VeriTuru::Stok, {stokSatiri(8, "0008", "SLN", "Silinen", 2, 4)}, "s.xlsx")
                    .hatalar.isEmpty());
    ASSERT_TRUE(aktar(VeriTuru::Hesap,
                      {hesapSatiri(7, "0007", "Silinen", 120, "", "", 100, {}, {})}, "h.xlsx")
                    .hatalar.isEmpty());
    // Each deleted as its card window does: over the version it loaded.
    const QSqlDatabase sirket = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    ASSERT_EQ(stokKartiSil(QStringLiteral("0008"), stokKartiSurumu(sirket, QStringLiteral("0008"))),
              KartSilme::Silindi);
    ASSERT_EQ(cariKartSil(QStringLiteral("0007"), cariKartSurumu(sirket, QStringLiteral("0007"))),
              CariSilmeDurumu::Silindi);
    const int kartlar = sayi("SELECT COUNT(*) FROM Stok_Tanim");
    const int hesapSayisi = sayi("SELECT COUNT(*) FROM Hesaplar");
    const int kayitlar = sayi("SELECT COUNT(*) FROM Kayit");
    const QVariant sayacOnce = sayac();
    struct Durum {
        const char* ad;
        VeriTuru tur;
        QVariantList satir;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"stok kartı", VeriTuru::Stok, stokSatiri(30, "0008", "YNI", "Yeni", 2, 4),
         QStringLiteral("Satır 2, \"Hesap Kodu\": 0008 yalnız silinmiş bir kartta var")},
        {"cari kart", VeriTuru::Hesap, hesapSatiri(70, "0007", "Yeni", 120, "", "", 50, {}, {}),
         QStringLiteral("Satır 2, \"Hesap No.\": 0007 yalnız silinmiş bir kartta var")},
        // The deleted card's own ID and key: one fault, by its ID.
        {"silinmiş kartın kendisi", VeriTuru::Hesap,
         hesapSatiri(7, "0007", "Silinen", 120, "", "", 100, {}, {}),
         QStringLiteral("Satır 2, \"ID\": 7 yalnız silinmiş bir kartta var")},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QByteArray ad = "silinmis" + QByteArray::number(++n) + ".xlsx";
        const auto sonuc = aktar(d.tur, {d.satir}, ad.constData());
        EXPECT_EQ(sonuc.hatalar.join('\n').toStdString(), d.beklenen.toStdString());
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim"), kartlar);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar"), hesapSayisi);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kayit"), kayitlar);
        EXPECT_EQ(sayac(), sayacOnce);
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Hesaplar WHERE MID1 = '0007' AND Sil = 0"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stok_Tanim WHERE SID2 = '0008' AND Sil = 0"), 0);
}

ONM_MOTORLAR(DisVeriTesti);

// Files that are no workbook we read, or pass the limits: refused with the file named.
TEST(DisVeriDosyalari, OkunamayanlarAdlariylaReddedilir) {
    QTemporaryDir klasor;
    const auto dosya = [&](const char* ad) { return klasor.filePath(QString::fromUtf8(ad)); };
    const auto yaz = [&](const char* ad, const QByteArray& veri) {
        QFile f(dosya(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(veri);
    };
    yaz("eski.xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0'));
    yaz("metin.xlsx", "ID;Ad\n1;Lamba\n");
    disKitapYaz(dosya("tam.xlsx"), {{"ID"}, {1}});
    QFile tam(dosya("tam.xlsx"));
    ASSERT_TRUE(tam.open(QIODevice::ReadOnly));
    yaz("yarim.xlsx", tam.readAll().left(static_cast<int>(tam.size() / 2)));
    QProcess::execute(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import zipfile,sys\n"
             "z=zipfile.ZipFile(sys.argv[1],'w')\n"
             "z.writestr('_rels/.rels','<?xml version=\"1.0\"?><Relationships xmlns=\"http://"
             "schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"r1\" "
             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
             "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>')\n"
             "z.writestr('xl/workbook.xml','<workbook><sheets/></workbook>')\n"),
         dosya("sayfasiz.xlsx")});
    {
        QFile buyuk(dosya("buyuk.xlsx"));
        ASSERT_TRUE(buyuk.open(QIODevice::WriteOnly));
        ASSERT_TRUE(buyuk.resize(EnBuyukKitapDosyasi + 1));
    }
    disKitapYaz(dosya("uzun.xlsx"), {});
    QProcess::execute(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import openpyxl,sys\nwb=openpyxl.Workbook()\n"
                        "wb.active.cell(row=%1,column=1,value=1)\nwb.save(sys.argv[1])")
             .arg(EnCokKitapSatiri + 1),
         dosya("uzun.xlsx")});
    const std::vector<std::pair<const char*, QString>> durumlar{
        {"eski.xls", QStringLiteral("xlsx çalışma kitabı değil")},
        {"metin.xlsx", QStringLiteral("xlsx çalışma kitabı değil")},
        {"yarim.xlsx", QString()},
        {"sayfasiz.xlsx", QStringLiteral("sayfa yok")},
        {"buyuk.xlsx", QStringLiteral("MB sınırını aşıyor")},
        {"uzun.xlsx", QStringLiteral("satır sayısı")},
        {"yok.xlsx", QStringLiteral("bulunamadı")}};
    for (const auto& [ad, neden] : durumlar) {
        const SayfaOkumasi okuma = sayfaOku(dosya(ad), 29);
        EXPECT_FALSE(okuma.okundu) << ad;
        EXPECT_TRUE(okuma.satirlar.isEmpty()) << ad;
        EXPECT_TRUE(okuma.hata.contains(dosya(ad))) << okuma.hata.toStdString();
        EXPECT_TRUE(okuma.hata.contains(neden)) << okuma.hata.toStdString();
    }
}

// Rows from 2 down to the first empty A; numbers in the Turkish form, text as it stands.
TEST(DisVeriDosyalari, SayfaOkumasi) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("s.xlsx"));
    disKitapYaz(yol, {{QVariant(), "başlık"},
                      {1, 1234.5, " a "},
                      {"2", -250, QVariant(), "fazla"},
                      {QVariant(), "sonra"},
                      {4, "okunmaz"}});
    const SayfaOkumasi okuma = sayfaOku(yol, 3);
    ASSERT_TRUE(okuma.okundu) << okuma.hata.toStdString();
    ASSERT_EQ(okuma.satirlar.size(), 2);
    EXPECT_EQ(okuma.satirlar[0], (QStringList{"1", "1234,5", " a "}));
    EXPECT_EQ(okuma.satirlar[1], (QStringList{"2", "-250", ""}));
}

}  // namespace
}  // namespace onm::test
