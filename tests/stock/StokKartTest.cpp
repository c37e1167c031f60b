/*
 * Checks the life of a stock card together with its opening stock posting: saving, loading,
 * deleting and moving earlier rows after a change of group or kind. Tests fill a StokKarti, hand
 * it to stokKartiKaydet and then read the tables directly with SQL. The card object carries the
 * state between calls: a save fills SIDTEXT with the card's number and KYT with the row number of
 * its opening, and surum is handed to the delete. Saving the same object again therefore rewrites
 * that card, and oncekiIslemlereUygula is called after a save that reported rows to move.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "stock/StokKartIslemleri.h"
#include "stock/StokOrtami.h"

namespace onm {
namespace {

// Adds two counts to the stock fixture; the tests use them to prove that nothing was written, or
// that no second opening is live.
class StokKartTesti : public test::StokTesti {
  protected:
    // Counts deleted cards as well, so a result of 0 after a failed save means no row was left
    // behind in any state.
    int kartSayisi() const { return sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim")); }
    // Looks for openings by the card's SID2 and not by its KYT, in every depot. It thus also finds
    // an opening the card object knows nothing about, such as one in a second depot.
    int canliAcilis(const QString& sid2) const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Stok_H s ON s.Kayit_No = "
                                   "k.Kayit_No WHERE s.Stok_Kodu = ? AND k.islem_Kod = 1 AND "
                                   "k.Sil = 0"),
                    {sid2});
    }
};

TEST_P(StokKartTesti, YeniKartAcilisStoguylaKaydedilir) {
    StokKarti k = kart(QStringLiteral("KLM"), QStringLiteral("Kalem"));
    // The card's fields are text as typed, with a comma for decimals and a point for thousands:
    // "2,50" is stored as 2.5 and "1.234,5" as 1234.5.
    k.BAKIYETEXT = QStringLiteral("10");
    k.TxtLotNo = QStringLiteral("7");
    k.TxtAlisFyt = QStringLiteral("2,50");
    k.FYT1TEXT = QStringLiteral("1.234,5");
    k.PARABIRIM2 = QStringLiteral("USD");
    k.BARKODTEXT = QStringLiteral("8690000000017");
    const KartKaydi sonuc = stokKartiKaydet(k, KartCesidi::StokKarti);
    ASSERT_TRUE(sonuc.kaydedildi) << sonuc.mesaj.toStdString();
    EXPECT_EQ(sonuc.oncekiSatirlar, 0);
    // The table holds no card yet, so the first number is 1, kept as a number in SID1 and padded
    // to "0001" in SID2.
    EXPECT_EQ(k.SIDTEXT, QStringLiteral("0001"));
    EXPECT_FALSE(k.KYT.isEmpty());

    // The values are read by position below, so a column added to or moved in this list shifts the
    // numbers in the checks.
    Sorgu kartRow(db(), QStringLiteral("SELECT SID1, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
                                       "Fyt2_Birim, A_Hs, Depo_Kodu, KDV, Birim_Carpan, Barkod, "
                                       "Sil, Min_St, Aciklama FROM Stok_Tanim"));
    kartRow.calistir();
    ASSERT_TRUE(kartRow.sonraki());
    EXPECT_EQ(kartRow.deger(0).toInt(), 1);
    EXPECT_EQ(kartRow.deger(1).toString(), QStringLiteral("KLM"));
    EXPECT_EQ(kartRow.deger(2).toString(), QStringLiteral("Kalem"));
    EXPECT_EQ(kartRow.deger(3).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(kartRow.deger(4).toDouble(), 1234.5);
    EXPECT_EQ(kartRow.deger(5).toString(), QStringLiteral("USD"));
    EXPECT_EQ(kartRow.deger(6).toInt(), 153);
    EXPECT_EQ(kartRow.deger(7).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(kartRow.deger(8).toDouble(), 18);
    EXPECT_DOUBLE_EQ(kartRow.deger(9).toDouble(), 1) << "an empty factor is 1";
    EXPECT_EQ(kartRow.deger(10).toString(), QStringLiteral("8690000000017"));
    EXPECT_EQ(kartRow.deger(11).toInt(), 0);
    EXPECT_DOUBLE_EQ(kartRow.deger(12).toDouble(), 0);
    EXPECT_EQ(kartRow.deger(13).toString(), QString());

    // One opening is spread over Kayit, Stok_H and Cari_H under the same Kayit_No. The inner joins
    // give a row only when all three parts were written, so the check on sonraki() covers that
    // too.
    Sorgu acilis(
        db(),
        QStringLiteral("SELECT k.Tarih, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
                       "k.Evrak_Kodu, k.Evrak_No, k.islem_Kod, s.Giren1, s.Lot_No, "
                       "s.Depo_Kodu, s.Aciklama1, c.Tutar_Ytl, c.B_Fiyat, c.islem_Dvz "
                       "FROM Kayit k JOIN Stok_H s ON s.Kayit_No = k.Kayit_No JOIN Cari_H c "
                       "ON c.Kayit_No = k.Kayit_No WHERE k.Kayit_No = ?"),
        {k.KYT.toLongLong()});
    acilis.calistir();
    ASSERT_TRUE(acilis.sonraki());
    EXPECT_EQ(acilis.deger(0).toDate(), QDate(2024, 1, 1));
    // The B_ columns name the card: stock account 153, its group 01 and its SID2. The A_ columns
    // hold the other side of the posting, 500, 01 and 001.
    EXPECT_EQ(acilis.deger(1).toInt(), 153);
    EXPECT_EQ(acilis.deger(2).toString(), QStringLiteral("01"));
    EXPECT_EQ(acilis.deger(3).toString(), QStringLiteral("0001"));
    EXPECT_EQ(acilis.deger(4).toInt(), 500);
    EXPECT_EQ(acilis.deger(5).toString(), QStringLiteral("01"));
    EXPECT_EQ(acilis.deger(6).toString(), QStringLiteral("001"));
    EXPECT_EQ(acilis.deger(7).toInt(), 0);
    EXPECT_TRUE(acilis.deger(8).toString().startsWith(QLatin1Char('K')));
    EXPECT_EQ(acilis.deger(9).toInt(), 1);
    EXPECT_DOUBLE_EQ(acilis.deger(10).toDouble(), 10);
    EXPECT_EQ(acilis.deger(11).toInt(), 7);
    EXPECT_EQ(acilis.deger(12).toString(), QStringLiteral("01"));
    EXPECT_EQ(acilis.deger(13).toString(), QStringLiteral("DEVİR"));
    // Quantity times purchase price: 10 x 2.50 = 25.
    EXPECT_DOUBLE_EQ(acilis.deger(14).toDouble(), 25);
    EXPECT_DOUBLE_EQ(acilis.deger(15).toDouble(), 2.5);
    EXPECT_EQ(acilis.deger(16).toString(), QStringLiteral("YTL"));
}

// Saving the card on screen again rewrites its opening posting; zero voids it; a quantity
// again posts a new one. At no time are there two live openings.
TEST_P(StokKartTesti, IkinciKayitAcilisiYenidenYazar) {
    StokKarti k = kaydet(QStringLiteral("A1"), QStringLiteral("Defter"), QStringLiteral("10"));
    const QString ilk = k.KYT;
    // Drops the leading K, so that the rest converts to a number the last check can count on from.
    const int ilkNo =
        deger(QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"), {ilk.toLongLong()})
            .toString()
            .mid(1)
            .toInt();
    // canli is the number of live openings after the step, kytVar says whether the card still
    // refers to one, and giren is its quantity, compared only where there is one.
    struct Adim {
        const char* bakiye;
        int canli;
        bool kytVar;
        double giren;
    };
    // The steps run on one card object, each starting from the state the last one left. The second
    // "0" saves a card that already has no opening, which must neither fail nor create one.
    const Adim adimlar[] = {{"12", 1, true, 12},
                            {"0", 0, false, 0},
                            {"0", 0, false, 0},
                            {"5", 1, true, 5},
                            {"6", 1, true, 6}};
    for (const Adim& a : adimlar) {
        k.BAKIYETEXT = QString::fromLatin1(a.bakiye);
        ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi) << a.bakiye;
        EXPECT_EQ(canliAcilis(k.SIDTEXT), a.canli) << a.bakiye;
        EXPECT_EQ(!k.KYT.isEmpty(), a.kytVar) << a.bakiye;
        // After a zero KYT is empty, so there is no posting whose quantity could be read.
        if (a.kytVar) {
            EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Giren1 FROM Stok_H WHERE Kayit_No = ?"),
                                   {k.KYT.toLongLong()})
                                 .toDouble(),
                             a.giren);
        }
    }
    EXPECT_EQ(kartSayisi(), 1);
    // The row voided by the first zero stays voided: the later 5 gets a row of its own instead of
    // reviving the old one.
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Kayit WHERE Kayit_No = ?"), {ilk.toLongLong()})
                  .toInt(),
              1)
        << "the first opening was voided when set to zero";
    // Five saves follow the first, and the two with zero draw a number as well. If the first
    // opening was K1, the last one is K6.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"), {k.KYT.toLongLong()})
            .toString(),
        QStringLiteral("K%1").arg(ilkNo + 5))
        << "every save draws the next K number";
}

TEST_P(StokKartTesti, DenetimlerHicbirSeyYazmaz) {
    // Takes the code VAR for the duplicate cases below. It is saved without a quantity, so the
    // Kayit table is still empty afterwards.
    kaydet(QStringLiteral("VAR"), QStringLiteral("Var olan"));
    struct Durum {
        const char* ad;
        KartCesidi cesit;
        // Spoils an otherwise valid card, so that the message can come from nothing but the change
        // made here.
        std::function<void(StokKarti&)> bozan;
        QString mesaj;
    };
    // Text of blanks counts as empty, and " VAR " is compared without its blanks, so it clashes
    // with VAR. The two kinds of card share most messages but have their own for a missing name.
    const Durum durumlar[] = {
        {"ad", KartCesidi::StokKarti, [](StokKarti& k) { k.STOKADTEXT = "  "; },
         StokMesaji::StokAdiGiriniz},
        {"hızlı ad", KartCesidi::HizliKart, [](StokKarti& k) { k.STOKADTEXT.clear(); },
         StokMesaji::HizliStokAdiGiriniz},
        {"birim", KartCesidi::StokKarti, [](StokKarti& k) { k.BIRIM1COMBO = " "; },
         StokMesaji::BirimSeciniz},
        // A card without a unit would go on no document's line.
        {"hızlı birim", KartCesidi::HizliKart, [](StokKarti& k) { k.BIRIM1COMBO.clear(); },
         StokMesaji::BirimSeciniz},
        {"kdv", KartCesidi::StokKarti, [](StokKarti& k) { k.KDVCOMBO.clear(); },
         StokMesaji::KdvOraniGiriniz},
        {"hızlı kdv önce", KartCesidi::HizliKart,
         [](StokKarti& k) {
             // Two fields are spoiled here to fix the order of the checks: the quick card reports
             // the missing VAT rate before the missing name.
             k.KDVCOMBO.clear();
             k.STOKADTEXT.clear();
         },
         StokMesaji::KdvOraniGiriniz},
        {"depo", KartCesidi::StokKarti, [](StokKarti& k) { k.DEPOCOMBO.clear(); },
         StokMesaji::DepoSeciniz},
        {"grup", KartCesidi::StokKarti, [](StokKarti& k) { k.GRUPCOMBO = " "; },
         StokMesaji::StokGrubuSeciniz},
        {"kod", KartCesidi::StokKarti, [](StokKarti& k) { k.STOKKODTEXT = " VAR "; },
         StokMesaji::KodTanimliKayitta},
        {"hızlı kod", KartCesidi::HizliKart, [](StokKarti& k) { k.STOKKODTEXT = "VAR"; },
         StokMesaji::KodTanimliKayitta},
    };
    for (const Durum& d : durumlar) {
        StokKarti k = kart(QStringLiteral("YENI"), QStringLiteral("Yeni"));
        // Gives the card an opening quantity, so that a save which went on despite its message
        // would leave a posting for the count below to catch.
        k.BAKIYETEXT = QStringLiteral("3");
        d.bozan(k);
        const KartKaydi sonuc = stokKartiKaydet(k, d.cesit);
        EXPECT_FALSE(sonuc.kaydedildi) << d.ad;
        EXPECT_EQ(sonuc.mesaj, d.mesaj) << d.ad;
        // A refused card gets no number. Were one filled in, the next attempt would pass for a
        // change to a card that does not exist.
        EXPECT_TRUE(k.SIDTEXT.isEmpty()) << d.ad;
    }
    EXPECT_EQ(kartSayisi(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 0);

    // A service card needs no depot.
    StokKarti hizmet = kart(QStringLiteral("HZM"), QStringLiteral("Nakliye"));
    // The same empty depot that was refused above is accepted once the card is ticked as a
    // service. Its account is then stored as 0 instead of a stock account.
    hizmet.ChHzmt = true;
    hizmet.DEPOCOMBO.clear();
    ASSERT_TRUE(stokKartiKaydet(hizmet, KartCesidi::StokKarti).kaydedildi);
    EXPECT_EQ(deger(QStringLiteral("SELECT A_Hs FROM Stok_Tanim WHERE SID2 = ?"), {hizmet.SIDTEXT})
                  .toInt(),
              0);
}

// The next number is the highest SID1 plus one, padded to at least four digits: 9 gives 0010, and
// 9999 gives 10000, where the text simply grows longer. The case with 99 is a deleted card, whose
// number is still not handed out again.
TEST_P(StokKartTesti, NumaralarSilinenlerDahilSiradan) {
    struct Durum {
        int enBuyuk;
        bool silinmis;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {9, false, "0010"}, {99, true, "0100"}, {999, false, "1000"}, {9999, false, "10000"}};
    for (const Durum& d : durumlar) {
        calistir(db(),
                 QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                "Sil) VALUES (?, ?, ?, 'x', ?)"),
                 {d.enBuyuk, QString::number(d.enBuyuk), QStringLiteral("E%1").arg(d.enBuyuk),
                  d.silinmis ? 1 : 0});
        // Saved with no code at all, so that the number drawn has to serve as the code too, both
        // in the object and in the table.
        StokKarti k = kart(QString(), QStringLiteral("Kodsuz"));
        ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
        EXPECT_EQ(k.SIDTEXT, QLatin1String(d.beklenen));
        EXPECT_EQ(k.STOKKODTEXT, QLatin1String(d.beklenen)) << "an empty code takes SID2";
        EXPECT_EQ(
            deger(QStringLiteral("SELECT Stok_Kodu FROM Stok_Tanim WHERE SID2 = ?"), {k.SIDTEXT})
                .toString(),
            QLatin1String(d.beklenen));
        // Removes the rows outright. Marking them deleted would not do, since deleted cards still
        // count towards the next number.
        calistir(db(), QStringLiteral("DELETE FROM Stok_Tanim"));
    }
}

// An apostrophe becomes a blank in both code and name, and the blank at the end of the name is cut
// off: "Ali'nin kalemi " is stored as "Ali nin kalemi". With a single card in the table the
// queries need no condition.
TEST_P(StokKartTesti, TirnakBoslugaDoner) {
    StokKarti k = kart(QStringLiteral("O'NE"), QStringLiteral("Ali'nin kalemi "));
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
    EXPECT_EQ(deger(QStringLiteral("SELECT Stok_Kodu FROM Stok_Tanim")).toString(),
              QStringLiteral("O NE"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim")).toString(),
              QStringLiteral("Ali nin kalemi"));
}

// The opening stock goes to the card's depot and its depot's stock account, and reads back
// there with its purchase price.
TEST_P(StokKartTesti, HerDepodaAcilisStogu) {
    // A second depot with another account, 150 against the 153 of depot 01. With equal accounts
    // the test could not tell whether the posting follows the card's depot.
    calistir(db(), QStringLiteral("INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) "
                                  "VALUES ('02', 'Hammadde', 150, 0, 0)"));
    struct Durum {
        const char* depo;
        int hesap;
    };
    for (const Durum& d : {Durum{"01 - Genel", 153}, Durum{"02 - Hammadde", 150}}) {
        // The first two characters of the box text are the depot's code, so the cards are called
        // D01 and D02, and the same cut gives the code expected in Stok_H.
        const QString kod = QStringLiteral("D") + QString::fromLatin1(d.depo).left(2);
        StokKarti k = kart(kod, QStringLiteral("Depolu"));
        k.DEPOCOMBO = QString::fromUtf8(d.depo);
        k.BAKIYETEXT = QStringLiteral("4");
        k.TxtAlisFyt = QStringLiteral("2,5");
        ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT B_Hs FROM Kayit WHERE Kayit_No = ?"), {k.KYT.toLongLong()})
                .toInt(),
            d.hesap);
        EXPECT_EQ(deger(QStringLiteral("SELECT Depo_Kodu FROM Stok_H WHERE Kayit_No = ?"),
                        {k.KYT.toLongLong()})
                      .toString(),
                  QString::fromLatin1(d.depo).left(2));
        // Loading goes by the code and puts the depot text together again as code and name. The
        // price typed as "2,5" comes back with two decimals, the quantity "4" as it was.
        const std::optional<StokKarti> y = stokKartiYukle(kod, KartCesidi::StokKarti);
        ASSERT_TRUE(y);
        EXPECT_EQ(y->DEPOCOMBO, QString::fromUtf8(d.depo));
        EXPECT_EQ(y->BAKIYETEXT, QStringLiteral("4"));
        EXPECT_EQ(y->TxtAlisFyt, QStringLiteral("2,50"));
        EXPECT_EQ(y->KYT, k.KYT);
    }
}

TEST_P(StokKartTesti, YuklemeKutulariDoldurur) {
    StokKarti k = kart(QStringLiteral("YK"), QStringLiteral("Yüklenen"));
    k.FYT1TEXT = QStringLiteral("12,5");
    k.FYT2TEXT = QStringLiteral("3");
    k.PARABIRIM2 = QStringLiteral("EURO");
    k.BIRIM2COMBO = QStringLiteral("KG");
    k.CARPAN = QStringLiteral("2,5");
    k.TxtMin = QStringLiteral("3");
    k.ENTEXT = QStringLiteral("1,25");
    k.BAKIYETEXT = QStringLiteral("8");
    k.TxtLotNo = QStringLiteral("4");
    k.TxtAlisFyt = QStringLiteral("1,5");
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);

    // Starts as true so that the check for false below proves the load sets it, and does not
    // merely leave it alone.
    bool grupYok = true;
    const std::optional<StokKarti> y =
        stokKartiYukle(QStringLiteral(" YK "), KartCesidi::StokKarti, &grupYok);
    ASSERT_TRUE(y);
    EXPECT_FALSE(grupYok);
    EXPECT_EQ(y->SIDTEXT, k.SIDTEXT);
    EXPECT_EQ(y->KYT, k.KYT);
    EXPECT_EQ(y->STOKADTEXT, QStringLiteral("Yüklenen"));
    // Prices come back with two decimals, "12,5" as "12,50", while the factor and the width keep
    // the decimals they were given.
    EXPECT_EQ(y->FYT1TEXT, QStringLiteral("12,50"));
    EXPECT_EQ(y->FYT2TEXT, QStringLiteral("3,00"));
    EXPECT_EQ(y->PARABIRIM2, QStringLiteral("EURO"));
    EXPECT_EQ(y->BIRIM2COMBO, QStringLiteral("KG"));
    EXPECT_EQ(y->CARPAN, QStringLiteral("2,5"));
    EXPECT_EQ(y->KDVCOMBO, QStringLiteral("18"));
    EXPECT_EQ(y->TxtMin, QStringLiteral("3"));
    // This limit was left empty on the card; it is stored as zero and loads as "0".
    EXPECT_EQ(y->TxtMax, QStringLiteral("0"));
    EXPECT_EQ(y->ENTEXT, QStringLiteral("1,25"));
    EXPECT_EQ(y->GRUPCOMBO, QStringLiteral("01 - Genel"));
    EXPECT_EQ(y->DEPOCOMBO, QStringLiteral("01 - Genel"));
    EXPECT_EQ(y->BAKIYETEXT, QStringLiteral("8"));
    EXPECT_EQ(y->TxtLotNo, QStringLiteral("4"));
    EXPECT_EQ(y->TxtAlisFyt, QStringLiteral("1,50"));
    EXPECT_FALSE(y->ChHzmt);

    // Loading and saving back changes nothing but the K number.
    StokKarti geri = *y;
    ASSERT_TRUE(stokKartiKaydet(geri, KartCesidi::StokKarti).kaydedildi);
    // The opening is rewritten under its old row number. A new number here would mean a second
    // posting had been made for the same stock.
    EXPECT_EQ(geri.KYT, k.KYT);
    // 8 x 1.5 = 12. The amount survives only if the texts the load wrote, "8" and "1,50", are read
    // back as the same numbers.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?"),
                           {k.KYT.toLongLong()})
                         .toDouble(),
                     12);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Fiyat1 FROM Stok_Tanim")).toDouble(), 12.5);
}

TEST_P(StokKartTesti, YuklemeOzelDurumlari) {
    // An unknown code gives no card, not an exception or an empty card.
    EXPECT_FALSE(stokKartiYukle(QStringLiteral("YOK"), KartCesidi::StokKarti));

    // Without an opening posting: 0, empty lot and KYT.
    kaydet(QStringLiteral("BOS"), QStringLiteral("Açılışsız"));
    std::optional<StokKarti> y = stokKartiYukle(QStringLiteral("BOS"), KartCesidi::StokKarti);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->BAKIYETEXT, QStringLiteral("0"));
    EXPECT_EQ(y->TxtLotNo, QString());
    EXPECT_EQ(y->KYT, QString());
    EXPECT_EQ(y->TxtAlisFyt, QStringLiteral("0"));

    // A service card: ticked, no depot, lot 0.
    StokKarti h = kart(QStringLiteral("HZ"), QStringLiteral("Montaj"));
    h.ChHzmt = true;
    h.DEPOCOMBO.clear();
    ASSERT_TRUE(stokKartiKaydet(h, KartCesidi::StokKarti).kaydedildi);
    y = stokKartiYukle(QStringLiteral("HZ"), KartCesidi::StokKarti);
    ASSERT_TRUE(y);
    EXPECT_TRUE(y->ChHzmt);
    EXPECT_EQ(y->DEPOCOMBO, QString());
    // Differs from the goods card above, whose lot stays empty when it has no opening.
    EXPECT_EQ(y->TxtLotNo, QStringLiteral("0"));

    // A group that was removed: reported, the rest loads.
    kaydet(QStringLiteral("GR"), QStringLiteral("Gruplu"), QStringLiteral("2"));
    // Gives the card a group with no entry in Gruplar, by SQL, since a save goes by the group text
    // on the card.
    calistir(db(), QStringLiteral("UPDATE Stok_Tanim SET Stok_Grubu = '77' WHERE Stok_Kodu = "
                                  "'GR'"));
    bool grupYok = false;
    y = stokKartiYukle(QStringLiteral("GR"), KartCesidi::StokKarti, &grupYok);
    ASSERT_TRUE(y);
    EXPECT_TRUE(grupYok);
    // The group box is left empty instead of showing the bare code, so the user has to choose a
    // group: a save with an empty group is refused.
    EXPECT_EQ(y->GRUPCOMBO, QString());
    EXPECT_EQ(y->BAKIYETEXT, QStringLiteral("2"));

    // A deleted card's code is not found; a voided opening is not loaded.
    StokKarti s = kaydet(QStringLiteral("SL"), QStringLiteral("Silinen"), QStringLiteral("1"));
    // The save left the card's version in surum, and the delete takes it along with the number.
    ASSERT_EQ(stokKartiSil(s.SIDTEXT, s.surum), KartSilme::Silindi);
    EXPECT_FALSE(stokKartiYukle(QStringLiteral("SL"), KartCesidi::StokKarti));
    // A deleted card no longer holds its code. GR is still in use, although its group is gone.
    EXPECT_FALSE(stokKoduKullaniliyor(QStringLiteral("SL")));
    EXPECT_TRUE(stokKoduKullaniliyor(QStringLiteral("GR")));
}

TEST_P(StokKartTesti, SilmeHareketleriDenetler) {
    // A card that was never saved has no number; it is answered as new before any movement
    // matters.
    EXPECT_EQ(stokKartiSil(QString(), QString()), KartSilme::YeniKart);

    // Only the opening posting: card and opening go together.
    StokKarti a = kaydet(QStringLiteral("S1"), QStringLiteral("Tek"), QStringLiteral("5"));
    // The opening alone does not count as a movement that keeps a card alive. It is voided with
    // the card, and the card's row is only marked in Sil.
    EXPECT_EQ(stokKartiSil(a.SIDTEXT, a.surum), KartSilme::Silindi);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Sil FROM Stok_Tanim WHERE SID2 = ?"), {a.SIDTEXT}).toInt(), 1);
    EXPECT_EQ(canliAcilis(a.SIDTEXT), 0);

    // A live sale: refused, nothing changes.
    StokKarti b = kaydet(QStringLiteral("S2"), QStringLiteral("Satılan"), QStringLiteral("5"));
    // satis answers the row number of the sale, which is needed further down to void exactly that
    // row.
    const qlonglong satir = satis(b.SIDTEXT, 2);
    EXPECT_EQ(stokKartiSil(b.SIDTEXT, b.surum), KartSilme::HareketVar);
    EXPECT_EQ(canliAcilis(b.SIDTEXT), 1);
    EXPECT_TRUE(stokKoduKullaniliyor(QStringLiteral("S2")));

    // Its sale voided: the card can go, and the voided sale stays as it was.
    calistir(db(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {satir});
    // The version from the first save is still good here, so neither the refused delete nor the
    // voided sale has made the card stale.
    EXPECT_EQ(stokKartiSil(b.SIDTEXT, b.surum), KartSilme::Silindi);

    // A movement on a group the card no longer carries still counts.
    StokKarti c = kaydet(QStringLiteral("S3"), QStringLiteral("Eski gruplu"));
    // The purchase is posted on group 05 while the card stands on its own group. A search by group
    // and number together would miss it and let the card go.
    alis(c.SIDTEXT, 3, QStringLiteral("1"), QStringLiteral("05"));
    EXPECT_EQ(stokKartiSil(c.SIDTEXT, c.surum), KartSilme::HareketVar);

    // A service card is checked on its own account.
    StokKarti h = kart(QStringLiteral("S4"), QStringLiteral("Hizmet"));
    h.ChHzmt = true;
    h.DEPOCOMBO.clear();
    // A service card has account 0, so the search for its movements cannot rely on a stock
    // account.
    ASSERT_TRUE(stokKartiKaydet(h, KartCesidi::StokKarti).kaydedildi);
    EXPECT_EQ(stokKartiSil(h.SIDTEXT, h.surum), KartSilme::Silindi);
}

// A group change asks to move the earlier rows; a service card keeps its sales on 600, and
// ticked back to goods its stock rows come back to the stock account, the sales staying sales.
TEST_P(StokKartTesti, GrupVeHizmetDegisikligiOncekiSatirlara) {
    // The group has to exist before the card is moved to it, and it keeps the same account 153, so
    // the first move changes group codes alone.
    calistir(db(), QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES "
                                  "('02', 'Kırtasiye', 153, 0)"));
    StokKarti k = kaydet(QStringLiteral("GD"), QStringLiteral("Değişen"), QStringLiteral("4"));
    // One purchase and one sale, because the move treats them differently: the card stands on the
    // B_ side of the purchase and on the A_ side of the sale.
    const qlonglong alisNo = alis(k.SIDTEXT, 3, QStringLiteral("1"));
    const qlonglong satisNo = satis(k.SIDTEXT, 1);
    // The column name is put into the text because SQL cannot bind a name as a parameter; the row
    // number is bound. Answering text lets one helper compare accounts and group codes alike.
    const auto hesap = [&](const char* sutun, qlonglong no) {
        return deger(QStringLiteral("SELECT %1 FROM Kayit WHERE Kayit_No = ?")
                         .arg(QLatin1String(sutun)),
                     {no})
            .toString();
    };

    k.GRUPCOMBO = QStringLiteral("02 - Kırtasiye");
    KartKaydi sonuc = stokKartiKaydet(k, KartCesidi::StokKarti);
    ASSERT_TRUE(sonuc.kaydedildi);
    // The purchase and the sale. The card's own opening is not among them, since the save has just
    // rewritten it with the new group.
    EXPECT_EQ(sonuc.oncekiSatirlar, 2);
    EXPECT_EQ(oncekiIslemlereUygula(k), 2);
    EXPECT_EQ(hesap("B_Hs", alisNo), QStringLiteral("153"));
    EXPECT_EQ(hesap("B_Gr", alisNo), QStringLiteral("02"));
    // The sale keeps its account 600 and changes its group only.
    EXPECT_EQ(hesap("A_Hs", satisNo), QStringLiteral("600"));
    EXPECT_EQ(hesap("A_Gr", satisNo), QStringLiteral("02"));

    k.ChHzmt = true;
    k.DEPOCOMBO.clear();
    // Zero voids the opening in the same save that turns the card into a service. The voided row
    // keeps its old account until the move, which is why it is counted among the two.
    k.BAKIYETEXT = QStringLiteral("0");
    sonuc = stokKartiKaydet(k, KartCesidi::StokKarti);
    ASSERT_TRUE(sonuc.kaydedildi);
    EXPECT_EQ(sonuc.oncekiSatirlar, 2) << "the purchase and the voided opening";
    oncekiIslemlereUygula(k);
    EXPECT_EQ(hesap("B_Hs", alisNo), QStringLiteral("0"));
    EXPECT_EQ(hesap("A_Hs", satisNo), QStringLiteral("600"));
    // Another save with the same values. The rows moved before now agree with the card, so the
    // count falls to 0 and the user would not be asked twice.
    k.BAKIYETEXT = QStringLiteral("0");
    EXPECT_EQ(stokKartiKaydet(k, KartCesidi::StokKarti).oncekiSatirlar, 0)
        << "nothing left to ask about";

    k.ChHzmt = false;
    k.DEPOCOMBO = QStringLiteral("01 - Genel");
    // Back to goods, with a depot again, since a card that is not a service needs one. The rows on
    // account 0 differ from the card once more and are reported.
    sonuc = stokKartiKaydet(k, KartCesidi::StokKarti);
    ASSERT_TRUE(sonuc.kaydedildi);
    EXPECT_GT(sonuc.oncekiSatirlar, 0);
    oncekiIslemlereUygula(k);
    EXPECT_EQ(hesap("B_Hs", alisNo), QStringLiteral("153"));
    EXPECT_EQ(hesap("A_Hs", satisNo), QStringLiteral("600")) << "a sale never becomes stock";
    // The move is the window's own: its next save goes through.
    EXPECT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);

    // A card with openings in two depots, the second as the sheet import or the year's
    // transfer writes one, opened as the window opens it: the move takes the second opening
    // to the new group, and the window's next save and its delete are still its own.
    calistir(db(), QStringLiteral("INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) "
                                  "VALUES ('02', 'Hammadde', 150, 0, 0)"));
    // Keeps just the number of the card, so that the card itself must be loaded again below, after
    // the second opening has been written.
    const QString iki =
        kaydet(QStringLiteral("GD2"), QStringLiteral("İki depolu"), QStringLiteral("4")).SIDTEXT;
    QString ikinciAcilis;
    {
        // The cards are locked before anything is written, and onayla() confirms the whole at the
        // end. The recorder and stokAcilisiYaz work on the same buffer t, so both have to be given
        // that one object.
        Islem islem(db());
        test::kartlariKilitle(db());
        KayitTamponu t;
        Kaydedici kaydedici(db(), t);
        StokAcilisi a;
        a.tarih = QStringLiteral("01.01.2024");
        a.evrakNo = QStringLiteral("K900");
        // The account of depot 02, the card's old group 01 and its number. The old group matters:
        // it is what the move has to turn into 02.
        a.hesap = {150, QStringLiteral("01"), iki};
        a.depo = QStringLiteral("02");
        a.birim1 = QStringLiteral("AD.");
        a.miktar = 3;
        a.alisFiyati = 4;
        ikinciAcilis = stokAcilisiYaz(kaydedici, t, a);
        islem.onayla();
    }
    // Loaded after the second opening was committed, so the object starts from the card's state at
    // that point.
    std::optional<StokKarti> y = stokKartiYukle(QStringLiteral("GD2"), KartCesidi::StokKarti);
    ASSERT_TRUE(y.has_value());
    y->GRUPCOMBO = QStringLiteral("02 - Kırtasiye");
    sonuc = stokKartiKaydet(*y, KartCesidi::StokKarti);
    ASSERT_TRUE(sonuc.kaydedildi) << sonuc.mesaj.toStdString();
    // The save rewrites the opening the card refers to, in depot 01, with the new group. That
    // leaves the other one as the single row to move.
    EXPECT_EQ(sonuc.oncekiSatirlar, 1) << "the opening in the second depot";
    EXPECT_EQ(oncekiIslemlereUygula(*y), 1);
    EXPECT_EQ(hesap("B_Gr", ikinciAcilis.toLongLong()), QStringLiteral("02"));
    // A change made after the move, so this save shows that the move has not left the card object
    // with an outdated version. The delete that follows relies on the same thing.
    y->FYT1TEXT = QStringLiteral("9");
    sonuc = stokKartiKaydet(*y, KartCesidi::StokKarti);
    EXPECT_TRUE(sonuc.kaydedildi) << sonuc.mesaj.toStdString();
    EXPECT_EQ(stokKartiSil(y->SIDTEXT, y->surum), KartSilme::Silindi);
    EXPECT_EQ(canliAcilis(iki), 0) << "both openings go with the card";
}

// A failure after the card row is written leaves neither the card nor a posting.
TEST_P(StokKartTesti, KayitTekIslemde) {
    StokKarti k = kart(QStringLiteral("TX"), QStringLiteral("Yarım"));
    k.BAKIYETEXT = QStringLiteral("5");
    // Not a number, though the lot is one. The checks before the save do not look at it, so the
    // failure comes while the opening is being written.
    k.TxtLotNo = QStringLiteral("on");
    EXPECT_THROW(stokKartiKaydet(k, KartCesidi::StokKarti), VeriHatasi);
    EXPECT_EQ(kartSayisi(), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), 0);
    // The object must not keep the number it was to receive, or a corrected second attempt would
    // be taken for a change to an existing card.
    EXPECT_TRUE(k.SIDTEXT.isEmpty());

    // A depot that is gone: nothing written either.
    StokKarti d = kart(QStringLiteral("TY"), QStringLiteral("Depsuz"));
    // The text is not empty, so it passes the check that asks for a depot. The missing depot is
    // then found while saving and ends in an exception, not in a message.
    d.DEPOCOMBO = QStringLiteral("09 - Yok");
    EXPECT_THROW(stokKartiKaydet(d, KartCesidi::StokKarti), VeriHatasi);
    EXPECT_EQ(kartSayisi(), 0);
}

TEST_P(StokKartTesti, ResimKartinKendiAdiyla) {
    const QString resim = resimDosyasi(QStringLiteral("secilen.jpg"));
    // The card pictures are kept in this folder below the fixture's own directory.
    QDir images(QDir(klasor.path()).filePath(QStringLiteral("images")));
    // An older spelling of the same name goes.
    QFile eski(images.filePath(QStringLiteral("0001.jpg")));
    // An empty file is enough, as only the names in the folder are compared.
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.close();

    StokKarti k = kart(QStringLiteral("R1"), QStringLiteral("Resimli"));
    k.secilenResim = resim;
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::StokKarti).kaydedildi);
    // Compares the whole folder, so it proves both that the picture arrived as 0001.JPG and that
    // the lower-case name is gone.
    EXPECT_EQ(images.entryList(QDir::Files), QStringList{QStringLiteral("0001.JPG")});
    EXPECT_EQ(QFileInfo(stokResmi(k, KartCesidi::StokKarti)).fileName(),
              QStringLiteral("0001.JPG"));
    // The choice is used up by the save; a later save of the same object has no newly chosen
    // picture.
    EXPECT_TRUE(k.secilenResim.isEmpty());

    // The quick card names it by the card's code when that is a plain name, by SID2 otherwise.
    struct Durum {
        const char* kod;
        const char* dosya;
    };
    // This code holds a path separator and cannot serve as a file name, so the card's number takes
    // its place. It is the third card saved in this test, hence 0003.
    for (const Durum& d : {Durum{"ABC-1", "ABC-1.JPG"}, Durum{"../x", "0003.JPG"}}) {
        StokKarti h = kart(QString::fromLatin1(d.kod), QStringLiteral("Hızlı"));
        // Set anew for each card, because the save clears it.
        h.secilenResim = resim;
        ASSERT_TRUE(stokKartiKaydet(h, KartCesidi::HizliKart).kaydedildi) << d.kod;
        EXPECT_TRUE(images.exists(QString::fromLatin1(d.dosya))) << d.kod;
        EXPECT_EQ(QFileInfo(h.IMAGE_PATH).fileName(), QString::fromLatin1(d.dosya));
        // The quick card finds its picture through the stored path, so the object and the table
        // must hold the same one.
        EXPECT_EQ(
            deger(QStringLiteral("SELECT IMAGE_PATH FROM Stok_Tanim WHERE SID2 = ?"), {h.SIDTEXT})
                .toString(),
            h.IMAGE_PATH);
        EXPECT_FALSE(stokResmi(h, KartCesidi::HizliKart).isEmpty());
    }
    // Taken as a path, "../x" would have put the picture next to the images folder; nothing may
    // turn up there.
    EXPECT_FALSE(QFile::exists(QDir(klasor.path()).filePath(QStringLiteral("x.JPG"))));

    // A stored path outside the images folder is not shown.
    StokKarti disari = k;
    // The chosen file itself, which exists. The empty answer therefore comes from where it lies,
    // not from a missing file.
    disari.IMAGE_PATH = resim;
    EXPECT_TRUE(stokResmi(disari, KartCesidi::HizliKart).isEmpty());
}

TEST_P(StokKartTesti, HizliKartBugununTarihiyle) {
    StokKarti k = kart(QStringLiteral("HK"), QStringLiteral("Hızlı"));
    k.BAKIYETEXT = QStringLiteral("2");
    // Filled in on purpose: the quick card must leave the stored limit null even when the object
    // carries a value.
    k.TxtMin = QStringLiteral("9");
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::HizliKart).kaydedildi);
    const QDate bugun = QDate::currentDate();
    // Today's day and month in the year 2024, unlike the card window, whose opening was dated 1
    // January. As 2024 is a leap year, 29 February is a valid date here too.
    QDate beklenen(2024, bugun.month(), bugun.day());
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Tarih FROM Kayit WHERE Kayit_No = ?"), {k.KYT.toLongLong()})
            .toDate(),
        beklenen);
    // The quick card gives its opening no K number; the document number stays empty.
    EXPECT_EQ(deger(QStringLiteral("SELECT Evrak_No FROM Kayit")).toString(), QString());
    EXPECT_TRUE(deger(QStringLiteral("SELECT Min_St FROM Stok_Tanim")).isNull())
        << "the quick card leaves the limits alone";
    // Saved again on screen: the same opening is rewritten.
    k.BAKIYETEXT = QStringLiteral("3");
    ASSERT_TRUE(stokKartiKaydet(k, KartCesidi::HizliKart).kaydedildi);
    // One live opening after two saves: the second went to the row named in KYT and did not add
    // another.
    EXPECT_EQ(canliAcilis(k.SIDTEXT), 1);
}

ONM_MOTORLAR(StokKartTesti);

}  // namespace
}  // namespace onm
