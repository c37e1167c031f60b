#include <QFile>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <cmath>

#include "core/Surum.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"
#include "reports/StokRaporOrtami.h"
#include "stock/StokListeIslemleri.h"

namespace onm::test {
namespace {

namespace H = HareketSutunu;
namespace M = MizanSutunu;
namespace L = LotSutunu;
namespace A = AzalanSutunu;

class StokRaporlariTest : public StokRaporTesti {};

const QDate Bas(2024, 1, 1);
const QDate Bit(2024, 12, 31);

// A sale of 5 at 10 and a purchase of 8 at 7: "+" and "-" rows in date order with their
// counter-accounts; in 8, out 5, balance 3; values 56, 50 and 6. A transfer shows an out row
// for its source and an in row for its target, without a price, and leaves the balance.
TEST_P(StokRaporlariTest, MovementStatementListsLinesWithTotals) {
    fatura("Alış Faturası", "A1", {satir("0001", "8", "7", "56")}, "002", QDate(2024, 3, 1));
    fatura("Satış Faturası", "201", {satir("0001", "5", "10", "50")}, "001", QDate(2024, 3, 2));
    aktar("0001", "2", "01", "02", "04.03.2024");
    // Outside the range: the day after its end.
    fatura("Satış Faturası", "202", {satir("0001", "1", "10", "10")}, "001", QDate(2025, 1, 1));

    const auto satirlar = stokHareketleri(sirket(), QStringLiteral("A1"), Bas, Bit);
    ASSERT_TRUE(satirlar.has_value());
    const auto& s = hareketSutunlari();
    EXPECT_EQ(sutun(s, *satirlar, H::EvrakNo), (QStringList{"A1", "201", "ST1", "ST1"}));
    EXPECT_EQ(sutun(s, *satirlar, H::GC), (QStringList{"+", "-", "-", "+"}));
    EXPECT_EQ(sutun(s, *satirlar, H::Miktar), (QStringList{"8", "5", "2", "2"}));
    EXPECT_EQ(sutun(s, *satirlar, H::Fiyat), (QStringList{"7,00", "10,00", "", ""}));
    EXPECT_EQ(sutun(s, *satirlar, H::HesapAdi),
              (QStringList{"Işık Ticaret", "Çağrı Ltd.", "", ""}));
    EXPECT_EQ(sutun(s, *satirlar, H::Depo), (QStringList{"Genel", "Genel", "Genel", "Şube"}));
    EXPECT_EQ(sutun(s, *satirlar, H::Tarih)[1], "02.03.2024");
    EXPECT_EQ(sutun(s, *satirlar, H::EvrakTuru)[0], "Alış Faturası");

    const HareketToplamlari t = hareketToplamlari(*satirlar);
    EXPECT_DOUBLE_EQ(t.girenMiktar, 10);
    EXPECT_DOUBLE_EQ(t.cikanMiktar, 7);
    EXPECT_DOUBLE_EQ(t.girenTutar, 56);
    EXPECT_DOUBLE_EQ(t.cikanTutar, 50);

    // The last day is in the range; a deleted invoice is gone.
    EXPECT_EQ(stokHareketleri(sirket(), QStringLiteral("A1"), Bas, QDate(2025, 1, 1))->size(), 5U);
    faturaSil(sirket(), QStringLiteral("201"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
              belgeSurumu(sirket(), QStringLiteral("201"), {EvrakKodu::Satis_Faturasi}));
    EXPECT_EQ(sutun(s, *stokHareketleri(sirket(), QStringLiteral("A1"), Bas, Bit), H::EvrakNo),
              (QStringList{"A1", "ST1", "ST1"}));
    // A code no card has.
    EXPECT_FALSE(stokHareketleri(sirket(), QStringLiteral("A1' OR '1'='1"), Bas, Bit));

    // The export: dates in B4 and B5, lines from row 8, the price as a number.
    const auto h = harita(hareketHucreleri(*satirlar, Bas, Bit));
    EXPECT_EQ(h.value("B4").toDate(), Bas);
    EXPECT_EQ(h.value("A8").toString(), "01.03.2024");
    EXPECT_EQ(h.value("B9").toString(), "201");
    EXPECT_EQ(h.value("D8").toString(), "Işık Ticaret");
    EXPECT_EQ(h.value("F8").toString(), "8");
    EXPECT_DOUBLE_EQ(h.value("H9").toDouble(), 10);
    EXPECT_DOUBLE_EQ(h.value("H10").toDouble(), 0);
    EXPECT_FALSE(h.contains("A12"));
}

// A line sold in the second unit counts by its amount: 24 Koli at 10,00 is 240,00 and 2 Adet
// (12 Koli make one Adet); bought 3 Adet at 7,00 is 21,00. In 3, out 2; values 21, 240, -219.
// Beside its 2 Adet the sale shows the price of one Adet, 120,00, so 2 × 120,00 is its 240,00.
TEST_P(StokRaporlariTest, MovementValueOfASecondUnitLineIsItsAmount) {
    fatura("Alış Faturası", "A1", {satir("0001", "3", "7", "21")}, "002", QDate(2024, 3, 1));
    EvrakKalemi koli = satir("0001", "24", "10", "240");
    koli.birim = QStringLiteral("Koli");
    fatura("Satış Faturası", "201", {koli}, "001", QDate(2024, 3, 2));

    const auto satirlar = stokHareketleri(sirket(), QStringLiteral("A1"), Bas, Bit);
    ASSERT_TRUE(satirlar.has_value());
    EXPECT_EQ(sutun(hareketSutunlari(), *satirlar, H::Miktar), (QStringList{"3", "2"}));
    EXPECT_EQ(sutun(hareketSutunlari(), *satirlar, H::Birim), (QStringList{"Adet", "Adet"}));
    EXPECT_EQ(sutun(hareketSutunlari(), *satirlar, H::Fiyat), (QStringList{"7,00", "120,00"}));
    const HareketToplamlari t = hareketToplamlari(*satirlar);
    EXPECT_DOUBLE_EQ(t.girenMiktar, 3);
    EXPECT_DOUBLE_EQ(t.cikanMiktar, 2);
    EXPECT_DOUBLE_EQ(t.girenTutar, 21);
    EXPECT_DOUBLE_EQ(t.cikanTutar, 240);
}

// The values add up in YTL whatever the document's currency: 1 Adet bought for 150,00 on a USD
// invoice at 1,5 (100 USD) and sold for 50,00 on a YTL one: in 150,00, out 50,00, balance 100,00.
TEST_P(StokRaporlariTest, MovementValuesAreInYtlWhateverTheCurrency) {
    fatura("Alış Faturası", "A1", {satir("0001", "1", "150", "150")}, "002", QDate(2024, 3, 1),
           "1,5");
    fatura("Satış Faturası", "201", {satir("0001", "1", "50", "50")}, "001", QDate(2024, 3, 2));
    ASSERT_DOUBLE_EQ(tekDeger(sirket(), QStringLiteral("SELECT c.Tutar_Dvz1 FROM Cari_H c JOIN "
                                                       "Kayit k ON k.Kayit_No = c.Kayit_No WHERE "
                                                       "k.Evrak_No = 'A1' AND k.B_Hs = 153"))
                         .toDouble(),
                     100)
        << "the purchase is 100 USD";
    const auto satirlar = stokHareketleri(sirket(), QStringLiteral("A1"), Bas, Bit);
    ASSERT_TRUE(satirlar.has_value());
    ASSERT_EQ(satirlar->size(), 2U);
    const HareketToplamlari t = hareketToplamlari(*satirlar);
    EXPECT_DOUBLE_EQ(t.girenTutar, 150);
    EXPECT_DOUBLE_EQ(t.cikanTutar, 50);
    EXPECT_DOUBLE_EQ(t.girenTutar - t.cikanTutar, 100);
}

// A line opens its document by its posting kind: invoices with the account of the side that is
// a current account, a transfer by its number, an opening stock line nothing.
TEST_P(StokRaporlariTest, MovementLineOpensItsDocument) {
    fatura("Alış Faturası", "A1", {satir("0001", "8", "7", "56")}, "002");
    fatura("Satış Faturası", "201", {satir("0001", "5", "10", "50")}, "001");
    aktar("0001", "2", "01", "02");
    hareket(QStringLiteral("0001"), QDate(2024, 1, 1), 0, IslemKodu::Devir_Kaydi, 3, 0, 30);
    const auto satirlar = *stokHareketleri(sirket(), QStringLiteral("A1"), Bas, Bit);
    ASSERT_EQ(satirlar.size(), 5U);
    QStringList acilan;
    for (const ListeSatiri& r : satirlar) {
        const auto b = hareketBelgesi(sirket(), r.degerler[H::KytNo], r.evrakNo);
        acilan << (b ? QStringLiteral("%1 %2 %3/%4/%5 %6")
                           .arg(b->pencere, b->evrakNo, b->anaHesap, b->grup, b->hesap)
                           .arg(b->aktarim)
                     : QStringLiteral("-"));
    }
    EXPECT_EQ(acilan, (QStringList{"-", "FATURA A1 320/01/002 0", "FATURA 201 120/01/001 0",
                                   "DEPOAKTARIMI ST1 // 1", "DEPOAKTARIMI ST1 // 1"}));
    // A deleted posting opens nothing.
    faturaSil(sirket(), QStringLiteral("201"), EvrakKodu::Satis_Faturasi, QStringLiteral("001"),
              belgeSurumu(sirket(), QStringLiteral("201"), {EvrakKodu::Satis_Faturasi}));
    EXPECT_FALSE(hareketBelgesi(sirket(), satirlar[2].degerler[H::KytNo], QStringLiteral("201")));
}

// 4 for 100 and 6 for 180 of one card in one warehouse: 10 at an average of 28 (280 / 10, not
// the 55 of 25 + 30 summed), 280, with the cost
// of the live cost postings; another warehouse is another row; a transfer counts on both sides
// with its quantity only; a card of a group under 150 is never listed.
TEST_P(StokRaporlariTest, PurchasesAndSalesPerCardAndWarehouse) {
    calistir(sirket(), QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES "
                                      "('02', 'Hammadde', 150, 0)"));
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Stok_Grubu = '02' WHERE SID2 = "
                                      "'0002'"));
    fatura("Alış Faturası", "A1", {satir("0001", "20", "8", "160"), satir("0002", "3", "1", "3")},
           "002");
    const EvrakModeli s1 = fatura("Satış Faturası", "201",
                                  {satir("0001", "4", "25", "100", "01", "", "32"),
                                   satir("0001", "6", "30", "180", "01", "", "48"),
                                   satir("0001", "1", "50", "50", "02", "", "8")});
    aktar("0001", "2", "01", "02");

    AlisSatisFiltresi f = alisSatisFiltresi(true);
    auto satislar = alisSatisRaporu(sirket(), f);
    const auto& ss = alisSatisSutunlari(true, false);
    // The transfer's exit row stands under the stock account 153, the sales under 600.
    EXPECT_EQ(sutun(ss, satislar, 4), (QStringList{"Genel", "Genel", "Şube"}));
    EXPECT_EQ(sutun(ss, satislar, 6), (QStringList{"2", "10", "1"}));
    EXPECT_EQ(sutun(ss, satislar, 8), (QStringList{"", "28,00", "50,00"}));
    EXPECT_EQ(sutun(ss, satislar, 9), (QStringList{"", "80,00", "8,00"}));
    EXPECT_EQ(sutun(ss, satislar, 10), (QStringList{"", "280,00", "50,00"}));
    AlisSatisToplamlari t = alisSatisToplamlari(satislar, true, false);
    EXPECT_DOUBLE_EQ(t.alis, 88);
    EXPECT_DOUBLE_EQ(t.satis, 330);

    // A cost posting deleted no longer counts.
    calistir(sirket(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"),
             {s1.kalemler()[0].maliyetKayitNo.toLongLong()});
    EXPECT_DOUBLE_EQ(alisSatisToplamlari(alisSatisRaporu(sirket(), f), true, false).alis, 56);

    f.satis = false;
    const auto alislar = alisSatisRaporu(sirket(), f);
    const auto& as = alisSatisSutunlari(false, false);
    EXPECT_EQ(sutun(as, alislar, 1), (QStringList{"A1", "A1"}));
    EXPECT_EQ(sutun(as, alislar, 4), (QStringList{"Genel", "Şube"}));
    EXPECT_EQ(sutun(as, alislar, 6), (QStringList{"20", "2"}));
    EXPECT_EQ(sutun(as, alislar, 9), (QStringList{"160,00", ""}));
    t = alisSatisToplamlari(alislar, false, false);
    EXPECT_DOUBLE_EQ(t.alis, 160);
    EXPECT_DOUBLE_EQ(t.satis, 0);

    // Filters: the warehouse, the group name whole and case-blind, a name part.
    f.depo = QStringLiteral("02");
    EXPECT_EQ(alisSatisRaporu(sirket(), f).size(), 1U);
    f.depo.clear();
    f.grup = QStringLiteral("GENEL");
    EXPECT_EQ(alisSatisRaporu(sirket(), f).size(), 2U);
    f.grup = QStringLiteral("Gene");
    EXPECT_TRUE(alisSatisRaporu(sirket(), f).empty());
    f.grup.clear();
    f.stokAdi = QStringLiteral("LAM");
    EXPECT_EQ(alisSatisRaporu(sirket(), f).size(), 2U);
    f.stokAdi = QStringLiteral("%");
    EXPECT_TRUE(alisSatisRaporu(sirket(), f).empty());

    // The export without lots: column A dropped, title in A1, date in H2, data from row 5.
    const SayfaDokumu d = alisSatisHucreleri(satislar, true, false, QDate(2024, 6, 1));
    EXPECT_TRUE(d.ilkSutunuSil);
    const auto h = harita(d.hucreler);
    EXPECT_EQ(h.value("A1").toString(), "SATIŞ RAPORU");
    EXPECT_EQ(h.value("H2").toDate(), QDate(2024, 6, 1));
    EXPECT_EQ(h.value("A4").toString(), "Stok Kodu");
    EXPECT_EQ(h.value("I4").toString(), "A.Tutarı");
    EXPECT_EQ(h.value("A6").toString(), "A1");
    EXPECT_DOUBLE_EQ(h.value("F6").toDouble(), 10);
    EXPECT_DOUBLE_EQ(h.value("H6").toDouble(), 28);
    EXPECT_DOUBLE_EQ(h.value("I6").toDouble(), 80);
}

// With lots, two lots of a card are two rows.
TEST_P(StokRaporlariTest, PurchasesAndSalesPerLot) {
    fatura("Alış Faturası", "A1", {satir("0001", "5", "8", "40", "01", "7")}, "002");
    fatura("Alış Faturası", "A2", {satir("0001", "3", "9", "27", "01", "9")}, "002");
    const AlisSatisFiltresi f = alisSatisFiltresi(false, true);
    const auto satirlar = alisSatisRaporu(sirket(), f);
    const auto& s = alisSatisSutunlari(false, true);
    EXPECT_EQ(sutun(s, satirlar, 1), (QStringList{"7", "9"}));
    EXPECT_EQ(sutun(s, satirlar, 7), (QStringList{"5", "3"}));
    EXPECT_EQ(sutun(s, satirlar, 10), (QStringList{"40,00", "27,00"}));
    const SayfaDokumu d = alisSatisHucreleri(satirlar, false, true, QDate(2024, 6, 1));
    EXPECT_FALSE(d.ilkSutunuSil);
    const auto h = harita(d.hucreler);
    EXPECT_EQ(h.value("B1").toString(), "ALIŞ RAPORU");
    EXPECT_EQ(h.value("J4").toString(), "S.Tutarı");
    EXPECT_EQ(h.value("A6").toLongLong(), 9);
}

// The stock balance: a card bought into two warehouses is one row per unit with one average
// cost; with a warehouse chosen it shows that warehouse's quantity; a card never bought has no
// cost; a second unit is a row of its own; rows without a positive quantity hide on request.
TEST_P(StokRaporlariTest, StockBalanceOncePerUnitAtOneAverageCost) {
    fatura("Alış Faturası", "A1", {satir("0001", "4", "10", "40", "01")}, "002");
    fatura("Alış Faturası", "A2", {satir("0001", "6", "15", "90", "02")}, "002");
    fatura("Satış Faturası", "201", {satir("0001", "3", "20", "60", "02")});
    hareket(QStringLiteral("0001"), QDate(2024, 5, 1), 0, IslemKodu::Devir_Kaydi, 0, 0, 0);
    calistir(sirket(), QStringLiteral("UPDATE Stok_H SET Birim1 = 'Koli', Giren1 = 2 WHERE "
                                      "Kayit_No = (SELECT MAX(Kayit_No) FROM Stok_H)"));
    calistir(sirket(), QStringLiteral("DELETE FROM Cari_H WHERE Kayit_No = (SELECT MAX(Kayit_No) "
                                      "FROM Stok_H)"));

    StokMizanFiltresi f = mizanFiltresi();
    auto satirlar = stokMizani(sirket(), f);
    const auto& s = stokMizanSutunlari(false);
    EXPECT_EQ(sutun(s, satirlar, M::StokKodu), (QStringList{"A1", "A1", "K2"}));
    EXPECT_EQ(sutun(s, satirlar, M::Birim), (QStringList{"Adet", "Koli", "Adet"}));
    EXPECT_EQ(sutun(s, satirlar, M::Miktar), (QStringList{"7", "2", "0"}));
    // (40 + 90) / 10 = 13; the Koli row has no amount row of its own but the card's cost.
    EXPECT_EQ(sutun(s, satirlar, M::Ortalama), (QStringList{"13,00", "13,00", ""}));
    EXPECT_EQ(sutun(s, satirlar, M::Maks), (QStringList{"15,00", "15,00", ""}));
    EXPECT_EQ(sutun(s, satirlar, M::Min), (QStringList{"10,00", "10,00", ""}));
    EXPECT_EQ(sutun(s, satirlar, M::Tutar), (QStringList{"91,00", "26,00", ""}));
    EXPECT_EQ(sutun(s, satirlar, M::Anahtar), (QStringList{"0001", "0001", "0002"}));
    EXPECT_DOUBLE_EQ(stokMizanToplami(satirlar, false), 117);

    f.depo = QStringLiteral("02");
    f.bakiyesizleriGizle = true;
    satirlar = stokMizani(sirket(), f);
    EXPECT_EQ(sutun(s, satirlar, M::Miktar), (QStringList{"3"}));
    EXPECT_EQ(sutun(s, satirlar, M::Tutar), (QStringList{"39,00"}));

    // Filters: a name part case-blind in Turkish, a wildcard taken literally, the barcode whole.
    f = mizanFiltresi();
    f.stokAdi = QStringLiteral("LAMBA");
    EXPECT_EQ(stokMizani(sirket(), f).size(), 2U);
    f.stokAdi = QStringLiteral("_");
    EXPECT_TRUE(stokMizani(sirket(), f).empty());
    f.stokAdi.clear();
    f.barkod = QStringLiteral("869");
    EXPECT_EQ(stokMizani(sirket(), f).size(), 2U);
    f.barkod = QStringLiteral("869' OR 'a'='a");
    EXPECT_TRUE(stokMizani(sirket(), f).empty());

    // The export without lots: today in F2, columns A to H from row 5.
    const SayfaDokumu d =
        stokMizanHucreleri(stokMizani(sirket(), mizanFiltresi()), false, QDate(2024, 6, 1));
    EXPECT_TRUE(d.ilkSutunuSil);
    const auto h = harita(d.hucreler);
    EXPECT_EQ(h.value("F2").toDate(), QDate(2024, 6, 1));
    EXPECT_EQ(h.value("A5").toString(), "A1");
    EXPECT_DOUBLE_EQ(h.value("E5").toDouble(), 7);
    EXPECT_DOUBLE_EQ(h.value("G5").toDouble(), 13);
    EXPECT_DOUBLE_EQ(h.value("H5").toDouble(), 91);
    EXPECT_FALSE(h.value("H7").isValid() && !h.value("H7").isNull());
}

// The sheet takes what the grid shows: 3 bought for 10,00 and 1 sold leave 2 at an average
// of 3,33 (10 / 3) worth 6,67, not 6.666666666666667; the total row follows the cards.
TEST_P(StokRaporlariTest, StockBalanceSheetRoundsToTheMasksAndTotals) {
    fatura("Alış Faturası", "A1", {satir("0001", "3", "3,3333", "10")}, "002");
    fatura("Satış Faturası", "201", {satir("0001", "1", "5", "5")});
    StokMizanFiltresi f = mizanFiltresi();
    f.bakiyesizleriGizle = true;
    const auto satirlar = stokMizani(sirket(), f);
    ASSERT_EQ(satirlar.size(), 1U);
    const auto h = harita(stokMizanHucreleri(satirlar, false, QDate(2024, 6, 1)).hucreler);
    EXPECT_EQ(h.value("A5").toString(), "A1");
    EXPECT_EQ(h.value("E5").toDouble(), 2);
    EXPECT_EQ(h.value("G5").toDouble(), 3.33);
    EXPECT_EQ(h.value("H5").toDouble(), 6.67);
    EXPECT_EQ(h.value("G6").toString(), "TOPLAM");
    EXPECT_EQ(h.value("H6").toDouble(), 6.67);
}

// The total is the sum of the amounts as the rows show them, in both shapes: two cards (lots 5
// and 6) each left with 2 of 3 bought at 3,3333 show 6,67 apiece (6,666... and 6,6666), so the
// total is 13,34, not the 13,33 of the unrounded amounts; the sheet's total cell alike.
TEST_P(StokRaporlariTest, StockBalanceTotalIsTheSumOfTheRowsShown) {
    fatura("Alış Faturası", "A1",
           {satir("0001", "3", "3,3333", "10", "01", "5"),
            satir("0002", "3", "3,3333", "10", "01", "6")},
           "002");
    fatura("Satış Faturası", "201",
           {satir("0001", "1", "5", "5", "01", "5"), satir("0002", "1", "5", "5", "01", "6")});
    for (const bool lot : {false, true}) {
        SCOPED_TRACE(lot ? "lots" : "cards");
        StokMizanFiltresi f = mizanFiltresi(lot);
        f.bakiyesizleriGizle = true;
        const auto satirlar = stokMizani(sirket(), f);
        EXPECT_EQ(sutun(stokMizanSutunlari(lot), satirlar, lot ? L::Tutar : M::Tutar),
                  (QStringList{"6,67", "6,67"}));
        EXPECT_EQ(hucreMetni(stokMizanToplami(satirlar, lot), SutunTuru::Tutar), "13,34");
        const auto h = harita(stokMizanHucreleri(satirlar, lot, QDate(2024, 6, 1)).hucreler);
        const QString toplam = lot ? QStringLiteral("I7") : QStringLiteral("H7");
        EXPECT_DOUBLE_EQ(h.value(toplam).toDouble(), 13.34);
    }
}

// The lot shape: a lot held in two warehouses is one row at the lot's average price, not a
// sum over the warehouses; a lot number filters whole.
TEST_P(StokRaporlariTest, StockBalanceLotsAtTheirAveragePrice) {
    fatura("Alış Faturası", "A1",
           {satir("0001", "4", "10", "40", "01", "5"), satir("0001", "6", "20", "120", "02", "5")},
           "002");
    fatura("Alış Faturası", "A2", {satir("0001", "1", "8", "8", "01", "6")}, "002");
    StokMizanFiltresi f = mizanFiltresi(true);
    auto satirlar = stokMizani(sirket(), f);
    const auto& s = stokMizanSutunlari(true);
    EXPECT_EQ(sutun(s, satirlar, L::LotNo), (QStringList{"5", "6"}));
    EXPECT_EQ(sutun(s, satirlar, L::Miktar), (QStringList{"10", "1"}));
    EXPECT_EQ(sutun(s, satirlar, L::Fiyat), (QStringList{"15,00", "8,00"}));
    EXPECT_EQ(sutun(s, satirlar, L::Tutar), (QStringList{"150,00", "8,00"}));
    EXPECT_DOUBLE_EQ(stokMizanToplami(satirlar, true), 158);
    f.depo = QStringLiteral("02");
    EXPECT_EQ(sutun(s, stokMizani(sirket(), f), L::Miktar), (QStringList{"6"}));
    f.depo.clear();
    f.lotNo = 6;
    EXPECT_EQ(sutun(s, stokMizani(sirket(), f), L::LotNo), (QStringList{"6"}));
}

// The decreasing-stock report: at or under the minimum, the shortage in both units, the last
// supplier by date and posting, the supplier filter by key.
TEST_P(StokRaporlariTest, DecreasingStockWithLastSupplier) {
    hesap(QStringLiteral("003"), QStringLiteral("Öz Toptan"));
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Ana_Hs = 320, TAMUNVAN = 'Öz Toptan "
                                      "A.Ş.' WHERE MID1 = '003'"));
    fatura("Alış Faturası", "A1", {satir("0001", "5", "10", "50")}, "002", QDate(2024, 3, 1));
    // 0002: 5 from 003, then 1 more the same day from 002, the last supplier.
    fatura("Alış Faturası", "A2", {satir("0002", "5", "1", "5")}, "003", QDate(2024, 3, 1));
    fatura("Alış Faturası", "A3", {satir("0002", "1", "1", "1")}, "002", QDate(2024, 3, 1));
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Min_St = 5"));

    struct Durum {
        const char* ad;
        double min2;
        QStringList kodlar;
    };
    for (const Durum& d : {Durum{"5 ile 6", 5, {"A1"}}, Durum{"6 ile 6", 6, {"A1", "K2"}}}) {
        SCOPED_TRACE(d.ad);
        calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Min_St = ? WHERE SID2 = '0002'"),
                 {d.min2});
        const auto satirlar = azalanStoklar(sirket(), {});
        EXPECT_EQ(sutun(azalanSutunlari(), satirlar, A::StokKodu), d.kodlar);
    }
    // 12 Koli make one Adet: 1 Adet short is 12 Koli; the same date's later purchase wins.
    auto satirlar = azalanStoklar(sirket(), {});
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Min_St = 6 WHERE SID2 = '0001'"));
    satirlar = azalanStoklar(sirket(), {});
    const auto& s = azalanSutunlari();
    EXPECT_EQ(sutun(s, satirlar, A::Eksik), (QStringList{"1", "0"}));
    EXPECT_DOUBLE_EQ(satirlar[0].degerler[A::Eksik2].toDouble(), 12);
    EXPECT_EQ(sutun(s, satirlar, A::Eksik2)[0], "12");
    EXPECT_EQ(sutun(s, satirlar, A::Firma), (QStringList{"Işık Ticaret", "Işık Ticaret"}));
    EXPECT_EQ(sutun(s, satirlar, A::Chk), (QStringList{".", "."}));

    // The supplier by key: 003 was not the last for 0002.
    AzalanFiltresi f;
    f.tedarikci = HesapAnahtari{320, QStringLiteral("01"), QStringLiteral("003")};
    EXPECT_TRUE(azalanStoklar(sirket(), f).empty());
    f.tedarikci = HesapAnahtari{320, QStringLiteral("01"), QStringLiteral("002")};
    EXPECT_EQ(azalanStoklar(sirket(), f).size(), 2U);
    // The supplier's card kept under 120: the purchase booked it on 320, the same group and id.
    f.tedarikci = HesapAnahtari{120, QStringLiteral("01"), QStringLiteral("002")};
    EXPECT_EQ(azalanStoklar(sirket(), f).size(), 2U);

    // A null minimum, a zero second-unit factor, a deleted card.
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Birim_Carpan = 0 WHERE SID2 = "
                                      "'0001'"));
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Min_St = NULL WHERE SID2 = '0002'"));
    satirlar = azalanStoklar(sirket(), {});
    ASSERT_EQ(satirlar.size(), 1U);
    EXPECT_TRUE(satirlar[0].degerler[A::Eksik2].isNull());

    // The export: the title in B4, today in G2, rows from 7.
    const Hucreler hc =
        azalanHucreleri(satirlar, QStringLiteral("Işık Ticaret"), QDate(2024, 6, 1));
    const auto h = harita(hc);
    EXPECT_EQ(h.value("B4").toString(), "Işık Ticaret");
    EXPECT_EQ(h.value("A7").toString(), "A1");
    EXPECT_DOUBLE_EQ(h.value("G7").toDouble(), 1);
}

// The customer list: every live account but the retail one, by user code, the empty code first.
TEST_P(StokRaporlariTest, CustomerListInCodeOrder) {
    hesap(QStringLiteral("000"), QStringLiteral("Perakende"));
    hesap(QStringLiteral("004"), QStringLiteral("Silinen"), 0, {}, QStringLiteral("YTL"), 1);
    hesap(QStringLiteral("005"), QStringLiteral("Kodsuz"));
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET MID2 = 'B-' || MID1, Sehir = '34', "
                                      "TAMUNVAN = UNVAN"));
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET MID2 = 'A-9' WHERE MID1 = '002'"));
    calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET MID2 = NULL WHERE MID1 = '005'"));
    const auto satirlar = musteriListesi(sirket());
    const auto& s = musteriSutunlari();
    EXPECT_EQ(sutun(s, satirlar, 0), (QStringList{"", "A-9", "B-001"}));
    EXPECT_EQ(sutun(s, satirlar, 1), (QStringList{"Kodsuz", "Işık Ticaret", "Çağrı Ltd."}));
    EXPECT_EQ(sutun(s, satirlar, 5)[1], "34");
    const Hucreler hc = musteriHucreleri(satirlar);
    const auto h = harita(hc);
    EXPECT_EQ(h.value("A8").toString(), "A-9");
    EXPECT_EQ(h.value("B9").toString(), "Çağrı Ltd.");
    EXPECT_EQ(h.value("F9").toString(), "34");
}

// A Turkish number text as the dialect formats it.
double sayiOku(const QString& metin) {
    QString m = metin;
    return m.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Invariant over documents saved, changed and deleted: per card and warehouse, the balance's
// quantity with that warehouse chosen is in - out of the statement's lines there; per card it
// is the stock picker's balance and the decreasing-stock report's quantity on hand; per lot it
// is the lot picker's.
TEST_P(StokRaporlariTest, ReportsAgreeWithThePickers) {
    QRandomGenerator r(41);
    const char* kartlar[] = {"0001", "0002"};
    const char* depolar[] = {"01", "02"};
    std::vector<std::pair<QString, int>> belgeler;
    for (int i = 0; i < 14; ++i) {
        const char* sid = kartlar[r.bounded(2)];
        const char* depo = depolar[r.bounded(2)];
        const QByteArray miktar = QByteArray::number(1 + r.bounded(9));
        const QByteArray no = QByteArray::number(300 + i);
        const QDate tarih(2024, 2, 1 + i);
        switch (r.bounded(4)) {
            case 0:
            case 1: {
                EvrakModeli m =
                    fatura("Alış Faturası", no.constData(),
                           {satir(sid, miktar.constData(), "3", "0", depo)}, "002", tarih);
                belgeler.push_back({QString::fromLatin1(no), EvrakKodu::Alis_Faturasi});
                if (i % 3 == 0) {  // changed: one more unit, saved again
                    EvrakKalemi k = m.kalemler()[0];
                    k.miktar = k.miktar + ondalik("1");
                    m.kalemDegistir(0, k, false);
                    EXPECT_EQ(faturaKaydet(sirket(), m, QStringLiteral("001")), std::nullopt);
                }
                break;
            }
            case 2:
                fatura("Satış Faturası", no.constData(),
                       {satir(sid, miktar.constData(), "5", "0", depo)}, "001", tarih);
                belgeler.push_back({QString::fromLatin1(no), EvrakKodu::Satis_Faturasi});
                break;
            default:
                aktar(sid, miktar.constData(), depo, depo == depolar[0] ? "02" : "01",
                      tarih.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData());
        }
    }
    for (std::size_t i = 0; i < belgeler.size(); i += 3) {
        faturaSil(sirket(), belgeler[i].first, belgeler[i].second, QStringLiteral("001"),
                  belgeSurumu(sirket(), belgeler[i].first, {belgeler[i].second}));
    }
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Min_St = 1000"));

    // The picker repeats a card's balance per unit on each line of its costs per warehouse.
    QHash<QString, double> birimler;
    for (const QStringList& row : tumSayfalar(stokListesiSayfalari(QString()))) {
        birimler[row[6] + QLatin1Char('|') + row[4]] = sayiOku(row[3]);
    }
    QHash<QString, double> picker;
    for (auto it = birimler.cbegin(); it != birimler.cend(); ++it) {
        picker[it.key().section(QLatin1Char('|'), 0, 0)] += it.value();
    }
    QHash<QString, double> azalan;
    for (const ListeSatiri& row : azalanStoklar(sirket(), {})) {
        azalan[row.degerler[A::Sid].toString()] = row.degerler[A::Miktar].toDouble();
    }
    const QString kodlar[] = {QStringLiteral("A1"), QStringLiteral("K2")};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(kartlar[k]);
        const QString sid = QString::fromLatin1(kartlar[k]);
        const auto hareketler =
            *stokHareketleri(sirket(), kodlar[k], QDate(2000, 1, 1), QDate(2100, 1, 1));
        StokMizanFiltresi f = mizanFiltresi();
        f.bas = QDate(2000, 1, 1);
        f.bit = QDate(2100, 1, 1);
        f.stokKodu = kodlar[k];
        double toplam = 0;
        for (const char* depo : depolar) {
            double net = 0;
            for (const ListeSatiri& h : hareketler) {
                if (hareketDeposu(h) == QLatin1String(depo)) {
                    const double m = h.degerler[H::Miktar].toDouble();
                    net += h.eksi ? -m : m;
                }
            }
            f.depo = QString::fromLatin1(depo);
            double mizan = 0;
            for (const ListeSatiri& m : stokMizani(sirket(), f)) {
                mizan += m.degerler[M::Miktar].toDouble();
            }
            EXPECT_NEAR(mizan, net, 1e-9) << depo;
            toplam += mizan;
        }
        EXPECT_NEAR(toplam, picker.value(sid), 1e-9);
        EXPECT_NEAR(toplam, azalan.value(sid), 1e-9);
        const HareketToplamlari t = hareketToplamlari(hareketler);
        EXPECT_NEAR(t.girenMiktar - t.cikanMiktar, toplam, 1e-9);
    }
    // Per lot: the lot shape over every warehouse and the lot picker.
    QHash<QString, double> lotlar;
    for (const QStringList& row : seciciSatirlari(lotSorgusu(QString()))) {
        lotlar[row[0] + QLatin1Char('|') + row[1]] += sayiOku(row[4]);
    }
    StokMizanFiltresi f = mizanFiltresi(true);
    f.bas = QDate(2000, 1, 1);
    f.bit = QDate(2100, 1, 1);
    QHash<QString, double> mizanLot;
    for (const ListeSatiri& m : stokMizani(sirket(), f)) {
        mizanLot[m.degerler[L::LotNo].toString() + QLatin1Char('|') +
                 m.degerler[L::Anahtar].toString()] += m.degerler[L::Miktar].toDouble();
    }
    for (auto it = mizanLot.cbegin(); it != mizanLot.cend(); ++it) {
        EXPECT_NEAR(it.value(), lotlar.value(it.key()), 1e-9) << it.key().toStdString();
    }
    for (auto it = lotlar.cbegin(); it != lotlar.cend(); ++it) {
        EXPECT_NEAR(it.value(), mizanLot.value(it.key()), 1e-9) << it.key().toStdString();
    }
}

// The rows of two searches cell by cell: texts and keys alike, numbers to their last decimal.
void ayniSatirlar(const std::vector<ListeSatiri>& a, const std::vector<ListeSatiri>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].degerler.size(), b[i].degerler.size());
        for (qsizetype c = 0; c < a[i].degerler.size(); ++c) {
            const QVariant& x = a[i].degerler[c];
            const QVariant& y = b[i].degerler[c];
            if (x.typeId() == QMetaType::Double || y.typeId() == QMetaType::Double) {
                ASSERT_EQ(x.isNull(), y.isNull()) << "satır " << i << " sütun " << c;
                EXPECT_NEAR(x.toDouble(), y.toDouble(),
                            1e-9 * std::max(1.0, std::abs(x.toDouble())))
                    << "satır " << i << " sütun " << c;
            } else {
                EXPECT_EQ(x.toString(), y.toString()) << "satır " << i << " sütun " << c;
            }
        }
    }
}

// The kept tables' rows that carry something, in key order, as text.
QStringList tutulanlar(const QSqlDatabase& db) {
    QStringList satirlar;
    for (const QString& sql :
         {QStringLiteral("SELECT Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet FROM Stok_Bakiye "
                         "WHERE Adet <> 0 ORDER BY 1, 2, 3"),
          QStringLiteral("SELECT Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren, "
                         "Fiyat_Adet, Adet FROM Stok_Alis_Ozeti WHERE Adet <> 0 ORDER BY 1, 2, "
                         "3")}) {
        Sorgu s(db, sql);
        s.calistir();
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < s.ham().record().count(); ++i) {
                const QVariant v = s.deger(i);
                r << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 6)
                                                      : v.toString());
            }
            satirlar << r.join(QLatin1Char('|'));
        }
    }
    return satirlar;
}

// The stock balance read from the balances kept beside the ledger gives the rows the ledger
// gives, for both shapes, every filter and ranges that cut documents off at either end, over
// invoices, dispatch notes, returns and transfers saved, saved again changed and deleted, and
// rows changed by hand; a rolled-back save leaves them. What the triggers kept equals what the
// schema step fills from the ledger.
TEST_P(StokRaporlariTest, KeptBalancesGiveTheLedgersRows) {
    QRandomGenerator r(4141);
    const char* turler[] = {"Alış Faturası",    "Satış Faturası",     "Alış İrsaliyesi",
                            "Satış İrsaliyesi", "Alış İade Faturası", "Satış İade Faturası"};
    const char* depolar[] = {"01", "02"};
    const char* lotlar[] = {"", "", "7", "8"};
    const char* fiyatlar[] = {"4", "12,5", "7,25", "0"};
    struct Belge {
        EvrakModeli model;
        int evrakKodu;
    };
    std::vector<Belge> belgeler;
    for (int i = 0; i < 30; ++i) {
        const QDate tarih = QDate(2023, 12, 1).addDays(r.bounded(430));
        if (r.bounded(7) == 0) {
            const char* depo = depolar[r.bounded(2)];
            aktar(r.bounded(2) == 0 ? "0001" : "0002", "2", depo, depo == depolar[0] ? "02" : "01",
                  tarih.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData());
            continue;
        }
        const QString tur = QString::fromUtf8(turler[r.bounded(6)]);
        std::vector<EvrakKalemi> kalemler;
        for (int k = 1 + r.bounded(3); k > 0; --k) {
            const bool lamba = r.bounded(3) != 0;
            const QByteArray miktar = QByteArray::number(1 + r.bounded(6)) +
                                      (r.bounded(3) == 0 ? QByteArray(",5") : QByteArray());
            EvrakKalemi e =
                satir(lamba ? "0001" : "0002", miktar.constData(), fiyatlar[r.bounded(4)], "0",
                      depolar[r.bounded(2)],
                      tur.startsWith(QStringLiteral("Alış")) ? lotlar[r.bounded(4)] : "");
            if (lamba && r.bounded(3) == 0) {
                e.birim = QStringLiteral("Koli");
            }
            kalemler.push_back(std::move(e));
        }
        EvrakModeli m = belgeModeli(tur, QString::number(400 + i), {});
        m.kalemleriYukle(std::move(kalemler));
        const bool alis = tur.startsWith(QStringLiteral("Alış"));
        m.baslik.hesap = alis ? QStringLiteral("002") : QStringLiteral("001");
        m.baslik.tarih = tarih;
        m.baslik.vade = tarih;
        const bool irsaliye = tur.contains(QStringLiteral("İrsaliye"));
        const auto kaydet = [&](EvrakModeli& belge) {
            return irsaliye ? irsaliyeKaydet(sirket(), belge, QStringLiteral("001"))
                            : faturaKaydet(sirket(), belge, QStringLiteral("001"));
        };
        ASSERT_EQ(kaydet(m), std::nullopt) << tur.toStdString() << " " << i;
        if (r.bounded(3) == 0) {  // saved again with its first line changed
            EvrakKalemi k = m.kalemler()[0];
            k.miktar = k.miktar + ondalik("2");
            k.birimFiyat = ondalik("9,5");
            m.kalemDegistir(0, k, false);
            ASSERT_EQ(kaydet(m), std::nullopt) << tur.toStdString() << " " << i;
        }
        const int kod =
            irsaliye ? irsaliyeTuru(tur)->kalem.evrakKodu : faturaTuru(tur)->kalem.evrakKodu;
        belgeler.push_back({std::move(m), kod});
    }
    for (std::size_t i = 0; i < belgeler.size(); i += 4) {
        const Belge& b = belgeler[i];
        const bool irsaliye = b.model.baslik.tur.contains(QStringLiteral("İrsaliye"));
        EXPECT_GT(
            irsaliye
                ? irsaliyeSil(sirket(), b.model.baslik.evrakNo, b.evrakKodu, QStringLiteral("001"),
                              belgeSurumu(sirket(), b.model.baslik.evrakNo, {b.evrakKodu}))
                : faturaSil(sirket(), b.model.baslik.evrakNo, b.evrakKodu, QStringLiteral("001"),
                            belgeSurumu(sirket(), b.model.baslik.evrakNo, {b.evrakKodu})),
            0);
    }
    // A lot bought before the year and in it: its price in the year is the year's alone.
    fatura("Alış Faturası", "L1", {satir("0001", "3", "4", "12", "01", "7")}, "002",
           QDate(2023, 12, 15));
    fatura("Alış Faturası", "L2", {satir("0001", "2", "12,5", "25", "02", "7")}, "002",
           QDate(2024, 5, 10));
    // Rows changed by hand, each table's writer once: a depot, a unit and a price moved, a
    // deleted posting brought back, a stock row and a price row gone.
    const QSqlDatabase db = sirket();
    calistir(db, QStringLiteral("UPDATE Stok_H SET Depo_Kodu = '02', Birim1 = 'Koli' WHERE "
                                "Kayit_No = (SELECT MIN(Kayit_No) FROM Stok_H)"));
    calistir(db, QStringLiteral("UPDATE Cari_H SET B_Fiyat = 3.5, Tutar_Ytl = 21 WHERE Kayit_No "
                                "IN (SELECT MAX(Kayit_No) FROM Stok_H WHERE Giren1 > 0)"));
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 0 WHERE Kayit_No = (SELECT MIN(k.Kayit_No) "
                                "FROM Kayit k JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE "
                                "k.Sil = 1)"));
    calistir(db, QStringLiteral("DELETE FROM Cari_H WHERE Kayit_No = (SELECT MIN(Kayit_No) FROM "
                                "Stok_H WHERE Giren1 > 0)"));
    calistir(db, QStringLiteral("DELETE FROM Stok_H WHERE Kayit_No = (SELECT MAX(Kayit_No) FROM "
                                "Stok_H WHERE Cikan1 > 0)"));
    hareket(QStringLiteral("0001"), QDate(2024, 6, 1), 0, IslemKodu::Devir_Kaydi, 3, 0, 30, 7);
    {
        Islem islem(db);
        hareket(QStringLiteral("0002"), QDate(2024, 6, 2), 0, IslemKodu::Devir_Kaydi, 50, 0, 500);
    }
    // Openings below nothing, kept apart from the purchases: one stays, one made a purchase by
    // its posting kind, and the opening above turned below nothing by its quantity.
    hareket(QStringLiteral("0001"), QDate(2024, 6, 3), 0, IslemKodu::Devir_Kaydi, -2, 0, -9, 7);
    hareket(QStringLiteral("0002"), QDate(2024, 6, 4), 0, IslemKodu::Devir_Kaydi, -4, 0, -26, 8);
    calistir(db, QStringLiteral("UPDATE Kayit SET islem_Kod = 2 WHERE islem_Kod = ? AND Tarih = ?"),
             {IslemKodu::Devir_Kaydi, QDate(2024, 6, 4)});
    calistir(db,
             QStringLiteral("UPDATE Stok_H SET Giren1 = -3 WHERE Kayit_No IN (SELECT "
                            "Kayit_No FROM Kayit WHERE islem_Kod = ? AND Tarih = ?)"),
             {IslemKodu::Devir_Kaydi, QDate(2024, 6, 1)});
    // Postings written stock row first, then the posting and its amount in either order.
    for (const bool tutarOnce : {true, false}) {
        const int no = tutarOnce ? 900000 : 900001;
        const auto tutar = [&] {
            calistir(db,
                     QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, B_Fiyat) VALUES "
                                    "(?, 26, 6.5)"),
                     {no});
        };
        calistir(db,
                 QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, "
                                "Cikan1, Birim1, Depo_Kodu) VALUES (?, 8, '0002', 4, 0, "
                                "'Adet', '02')"),
                 {no});
        if (tutarOnce) {
            tutar();
        }
        calistir(db,
                 QStringLiteral("INSERT INTO Kayit (Kayit_No, Tarih, B_Hs, B_Gr, B_MID, "
                                "A_Hs, A_Gr, A_MID, Evrak_Kodu, Evrak_No, islem_Kod, Sil) "
                                "VALUES (?, ?, 153, '01', '0002', 320, '01', '002', 2, 'T1', "
                                "2, 0)"),
                 {no, QDate(2024, 7, 1)});
        if (!tutarOnce) {
            tutar();
        }
    }

    const auto gruplar = stokGruplari(db);
    ASSERT_FALSE(gruplar.empty());
    struct Aralik {
        QDate bas, bit;
    };
    const Aralik araliklar[] = {{QDate(2000, 1, 1), QDate(2100, 1, 1)},
                                {QDate(2024, 1, 1), QDate(2024, 12, 31)},
                                {QDate(2024, 2, 1), QDate(2024, 2, 29)},
                                {QDate(2030, 1, 1), QDate(2030, 12, 31)}};
    const auto filtreler = [&](bool lot) {
        std::vector<StokMizanFiltresi> f(7);
        f[1].depo = QStringLiteral("01");
        f[2].depo = QStringLiteral("02");
        f[3].stokKodu = QStringLiteral("A1");
        f[4].stokAdi = QStringLiteral("kab");
        f[5].grup = gruplar.front().second.left(3);
        f[6].lotNo = lot ? std::optional<qlonglong>(7) : std::nullopt;
        return f;
    };
    int satirlar = 0;
    for (const Aralik& a : araliklar) {
        for (bool lot : {false, true}) {
            for (bool gizle : {false, true}) {
                for (StokMizanFiltresi f : filtreler(lot)) {
                    f.bas = a.bas;
                    f.bit = a.bit;
                    f.lot = lot;
                    f.bakiyesizleriGizle = gizle;
                    SCOPED_TRACE(QStringLiteral("%1-%2 lot %3 gizle %4 depo '%5' kod '%6' ad '%7' "
                                                "grup '%8' lotNo %9")
                                     .arg(f.bas.toString(Qt::ISODate), f.bit.toString(Qt::ISODate))
                                     .arg(lot)
                                     .arg(gizle)
                                     .arg(f.depo, f.stokKodu, f.stokAdi, f.grup)
                                     .arg(f.lotNo.value_or(-1))
                                     .toStdString());
                    const auto defter = stokMizani(db, f, {}, MizanKaynagi::Defter);
                    ayniSatirlar(stokMizani(db, f, {}, MizanKaynagi::Tutulan), defter);
                    ayniSatirlar(stokMizani(db, f), defter);
                    satirlar += static_cast<int>(defter.size());
                }
            }
        }
    }
    EXPECT_GT(satirlar, 100);

    const QStringList tutulan = tutulanlar(db);
    EXPECT_FALSE(tutulan.isEmpty());
    calistir(db, QStringLiteral("DELETE FROM Stok_Bakiye"));
    calistir(db, QStringLiteral("DELETE FROM Stok_Alis_Ozeti"));
    // The fills of the steps that made the tables, in step order: the later builds the purchase
    // sums again with their kinds.
    for (const char* ad : {"0014_stok_bakiye_doldur.sql", "0170_stok_eksi_acilis_doldur.sql"}) {
        QFile adim(QStringLiteral(":/sema/sirket/") + QLatin1String(ad));
        ASSERT_TRUE(adim.open(QIODevice::ReadOnly)) << ad;
        for (const QString& ifade : Gocler::ifadeler(QString::fromUtf8(adim.readAll()))) {
            calistir(db, ifade);
        }
    }
    EXPECT_EQ(tutulanlar(db), tutulan);
}

ONM_MOTORLAR(StokRaporlariTest);

}  // namespace
}  // namespace onm::test
