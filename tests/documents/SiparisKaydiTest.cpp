/*
 * Saves, loads and deletes sales and purchase orders against a real company database and compares
 * the rows left behind with expected text. The tests build a model, pass it through the fixture's
 * save, then read back the records, the options row and the number counters with plain SQL. The
 * save also writes into the model, so a test that saves the same model twice is testing a re-save.
 * Counters and tables are shared by all steps within a test, which is why the counters are put
 * back to 50 and 20 between cases and why the order of steps matters.
 */
#include <functional>

#include "core/Kodlar.h"
#include "core/Surum.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"

namespace onm::test {
namespace {

// A stock line on 153 (2 for 100, cost 60) and a service line (1 for 20), 18 % VAT each.
const std::vector<Kalem> ikiKalem{{"0001", "2", "Adet", "50", "100", "18", "", "60"},
                                  {"0002", "1", "Adet", "20", "20"}};

// Orders in, order rows out: the "S" counter at 50, the "A" counter at 20.
class SiparisKaydiTest : public KayitTesti {
  protected:
    // The base has to prepare the database first. A skip or a fatal failure inside it ends only
    // the base function, so this one must check for both itself before it touches the tables.
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        sayaclar();
    }
    // Deleting before inserting leaves one row per series at a known value, whatever earlier saves
    // did to it. Tests call it again in mid-run to make a later rise, or the lack of one, visible.
    void sayaclar() {
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki IN ('S', 'A')"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('S', 50)"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('A', 20)"));
    }
    // The model is taken by reference because a successful save fills in its number, its stored
    // number and its lines' record keys. The same object can then be saved again as a stored
    // order.
    std::optional<QString> kaydet(EvrakModeli& m) {
        return siparisKaydet(sirket(), m, QStringLiteral("001"));
    }
    // Live rows only: a voided or renumbered order gives an empty list under its old number,
    // although the total row count of Kayit stays the same.
    QStringList siparis(const QString& no) const { return kayitlar(no, true); }
    // The counter holds the next number to give out, not the last one given: at 50 an order
    // without a number becomes S50 and the counter goes to 51.
    int sayac(const char* seri) const {
        return sayi(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = ?"),
                    {QString::fromLatin1(seri)});
    }
    // What an order never writes: movement rows of goods or money.
    int hareketler() const {
        // Counts both tables whole, without a document number, so a test that expects 0 here must
        // not save an invoice first.
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Cari_H")) +
               sayi(QStringLiteral("SELECT COUNT(*) FROM Stok_H"));
    }
};

// A sales order posts each stock line's cost and the line, a purchase order the line alone,
// all in the order tables under their own document types.
TEST_P(SiparisKaydiTest, EachKindPostsItsRecords) {
    // An expected row reads: operation code, the two accounts, amount, quantity in (g) and out (c)
    // as first/second unit, lot, depot, unit price. Operation 4 is the cost posting, 2 a sales
    // line, 6 a purchase line. So "2:120/01/001>600/01/0001 100 ... c2/0 lot0 d01 f50" is two
    // pieces at 50 going out for 100. The service card 0002 has 0 where the stock card has 600 or
    // 153, and gets no cost posting.
    const struct {
        const QString& tur;
        const char* no;
        int evrakKodu;
        QStringList beklenen;
    } durumlar[] = {
        {SatisSiparisi,
         "S500",
         EvrakKodu::Satis_Siparisi,
         {"4:621/01/001>153/01/0001 60", "2:120/01/001>600/01/0001 100 g0/0 c2/0 lot0 d01 f50",
          "2:120/01/001>0/01/0002 20 g0/0 c1/0 lot0 d01 f20"}},
        {AlisSiparisi,
         "A77",
         EvrakKodu::Alis_Siparisi,
         {"6:153/01/0001>320/01/001 100 g2/0 c0/0 lot0 d01 f50",
          "6:0/01/0002>320/01/001 20 g1/0 c0/0 lot0 d01 f20"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        const QString no = QString::fromUtf8(d.no);
        EvrakModeli m = belgeModeli(d.tur, no, ikiKalem);
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(siparis(no), d.beklenen) << siparis(no).join(" | ").toStdString();
        // The rows compared above do not name their document type, so this looks for strays: any
        // row of this number under another type fails.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = ? AND "
                                      "Evrak_Kodu <> ?"),
                       {no, d.evrakKodu}),
                  0);
        // The save reports back through the model: the stored number and the record keys are what
        // later let a save find and rewrite these rows instead of adding new ones.
        EXPECT_EQ(m.baslik.kayitliNo, no);
        EXPECT_FALSE(m.kalem(0).kayitNo.isEmpty());
        EXPECT_EQ(m.kalem(1).lotNo, QStringLiteral("0"));
        // Orders keep their options in the same Fatura table as invoices, one row per document
        // number.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = ?"), {no}), 1);
    }
    // The sales line points at its cost posting.
    EXPECT_EQ(sayi(QStringLiteral("SELECT c.Alis_Kyt_No FROM Kayit k JOIN Cari_Sip c ON "
                                  "c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = 'S500' AND "
                                  "k.islem_Kod = 2 AND k.A_MID = '0001'")),
              sayi(QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_No = 'S500' AND "
                                  "islem_Kod = 4")));
    // A purchase line has no cost posting to point at, so its link stays 0.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Cari_Sip c ON c.Kayit_No = "
                                  "k.Kayit_No WHERE k.Evrak_No = 'A77' AND c.Alis_Kyt_No <> 0")),
              0);
    EXPECT_EQ(hareketler(), 0) << "an order moves neither goods nor money";
    // Each counter ends one past the number typed: S500 takes 50 to 501, A77 takes 20 to 78, and
    // neither order touches the other's series.
    EXPECT_EQ(sayac("S"), 501);
    EXPECT_EQ(sayac("A"), 78);
}

// Amounts and quantities: VAT-inclusive prices posted net, foreign currencies at the order's
// rate (the cost posting too, with the rate), the second unit at the card's factor.
TEST_P(SiparisKaydiTest, AmountsUnitsAndCurrencies) {
    // Amounts in the rows, traced: 118 with 18 % VAT included is 118 / 1,18 = 100 net, and its
    // price 11,80 becomes 10. In a USD order at 2, 100 is also kept as 50 and the cost 60 as 30;
    // in a EURO order at 2,5 they are 40 and 24. The pair before the @ is USD/EURO, with 0 for the
    // currency not used. 24 Koli are 2 of the first unit, so the row shows 2/24. A cost of 0 still
    // gets its posting.
    const struct {
        const char* ad;
        const QString& tur;
        const char* para;
        bool kdvDahil;
        Kalem kalem;
        QStringList beklenen;
    } durumlar[] = {
        {"kdv dahil 118 at 18 %",
         SatisSiparisi,
         "YTL",
         true,
         {"0002", "10", "Adet", "11,80", "118"},
         {"2:120/01/001>0/01/0002 100 g0/0 c10/0 lot0 d01 f10"}},
        {"usd satis",
         SatisSiparisi,
         "USD",
         false,
         {"0001", "1", "Adet", "100", "100", "18", "", "60"},
         {"4:621/01/001>153/01/0001 60 USD 30/0@2",
          "2:120/01/001>600/01/0001 100 USD 50/0@2 g0/0 c1/0 lot0 d01 f100"}},
        {"euro satis",
         SatisSiparisi,
         "EURO",
         false,
         {"0001", "1", "Adet", "100", "100", "18", "", "60"},
         {"4:621/01/001>153/01/0001 60 EURO 0/24@2.5",
          "2:120/01/001>600/01/0001 100 EURO 0/40@2.5 g0/0 c1/0 lot0 d01 f100"}},
        {"euro alis",
         AlisSiparisi,
         "EURO",
         false,
         {"0002", "1", "Adet", "100", "100"},
         {"6:0/01/0002>320/01/001 100 EURO 0/40@2.5 g1/0 c0/0 lot0 d01 f100"}},
        {"ikinci birim satis, maliyet 0",
         SatisSiparisi,
         "YTL",
         false,
         {"0001", "24", "Koli", "5", "120", "18", "", "0"},
         {"4:621/01/001>153/01/0001 0", "2:120/01/001>600/01/0001 120 g0/0 c2/24 lot0 d01 f5"}},
        {"ikinci birim alis",
         AlisSiparisi,
         "YTL",
         false,
         {"0001", "24", "Koli", "5", "120"},
         {"6:153/01/0001>320/01/001 120 g2/24 c0/0 lot0 d01 f5"}},
    };
    // Each case saves under its own number, S701 onwards, because the orders of earlier cases are
    // still stored. The purchase cases use S numbers too: the type of an order does not restrict
    // what number may be typed.
    int no = 700;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString numara = QStringLiteral("S%1").arg(++no);
        EvrakModeli m = belgeModeli(d.tur, numara, {d.kalem});
        // Both rates are set for each case, yet only the one of the order's own currency reaches
        // the rows; the YTL cases show no currency part at all.
        m.baslik.paraBirimi = QString::fromUtf8(d.para);
        m.baslik.usdKuru = ondalik("2");
        m.baslik.euroKuru = ondalik("2,5");
        m.secenekler.kdvDahil = d.kdvDahil;
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(siparis(numara), d.beklenen) << siparis(numara).join(" | ").toStdString();
    }
    EXPECT_EQ(hareketler(), 0);
}

// The line's discount, who placed the order and the options row are stored; prices and costs
// keep their decimals; an order has no due date.
TEST_P(SiparisKaydiTest, DiscountOrdererAndOptionsAreStored) {
    // The figures agree with each other: 3 x 33,33 = 99,99, and 10 % of that, rounded to 10,00,
    // leaves 89,99.
    EvrakModeli m = belgeModeli(SatisSiparisi, QStringLiteral("S40"),
                                {{"0001", "3", "Adet", "33,33", "89,99", "18", "", "12,34"}});
    std::vector<EvrakKalemi> k = m.kalemler();
    k[0].iskontoOrani = ondalik("10");
    k[0].iskonto = ondalik("10");
    m.kalemleriYukle(std::move(k));
    m.baslik.sipVeren = QStringLiteral("Ayşe");
    m.secenekler.genelIskontoOrani = ondalik("5");
    m.secenekler.iskontoBirimFiyata = true;
    ASSERT_EQ(kaydet(m), std::nullopt);
    // Sorting by record number puts the cost posting before its line, since it is written first.
    // The column numbers used below follow the order of this SELECT.
    Sorgu s(sirket(),
            QStringLiteral("SELECT c.iskonto_Oran, c.iskonto, c.Sip_Veren, c.B_Fiyat, c.Vade, "
                           "k.islem_Kod, c.Tutar_Ytl FROM Kayit k JOIN Cari_Sip c ON c.Kayit_No "
                           "= k.Kayit_No WHERE k.Evrak_No = 'S40' ORDER BY k.Kayit_No"));
    s.calistir();
    ASSERT_TRUE(s.sonraki());  // the cost posting
    EXPECT_EQ(s.deger(5).toInt(), 4);
    // The cost belongs to the line as a whole and is not multiplied by the quantity: three pieces
    // with a cost of 12,34 post 12.34. The line's discount does not reach this posting either.
    EXPECT_DOUBLE_EQ(s.deger(6).toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(s.deger(3).toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(s.deger(0).toDouble(), 0.0);
    EXPECT_EQ(s.deger(2).toString(), QStringLiteral("Ayşe"));
    ASSERT_TRUE(s.sonraki());  // the line
    EXPECT_DOUBLE_EQ(s.deger(0).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(s.deger(1).toDouble(), 10.0);
    EXPECT_EQ(s.deger(2).toString(), QStringLiteral("Ayşe"));
    EXPECT_DOUBLE_EQ(s.deger(3).toDouble(), 33.33);
    EXPECT_TRUE(s.deger(4).isNull());
    EXPECT_DOUBLE_EQ(s.deger(6).toDouble(), 89.99);
    // The discount on the total and the flag for taking discounts into the unit price belong to
    // the document, so they are read from its options row and not from a line.
    EXPECT_DOUBLE_EQ(tekDeger(sirket(), QStringLiteral("SELECT Toplam_Isk FROM Fatura WHERE "
                                                       "Evrak_No = 'S40'"))
                         .toDouble(),
                     5.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Isk_BrmFyt FROM Fatura WHERE Evrak_No = 'S40'")), 1);

    // A re-save stores a changed discount and depot.
    k = m.kalemler();
    // The copy comes from the model after the first save and so carries the record keys; loading
    // it back lets the next save reach the same rows.
    k[0].iskontoOrani = ondalik("20");
    k[0].iskonto = ondalik("20");
    // The field holds the depot's code followed by its name; the stored row keeps the code, 02.
    k[0].depo = QStringLiteral("02    Şube");
    m.kalemleriYukle(std::move(k));
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_DOUBLE_EQ(tekDeger(sirket(), QStringLiteral("SELECT c.iskonto FROM Kayit k JOIN "
                                                       "Cari_Sip c ON c.Kayit_No = k.Kayit_No "
                                                       "WHERE k.Evrak_No = 'S40' AND "
                                                       "k.islem_Kod = 2"))
                         .toDouble(),
                     20.0);
    // Row 0 is the cost posting and row 1 the line. Split at spaces, a YTL row has the accounts at
    // 0, the amount at 1, g, c and lot at 2 to 4 and the depot at 5; in a foreign currency order
    // the currency part would move the depot two places on.
    EXPECT_EQ(siparis(QStringLiteral("S40")).value(1).section(' ', 5, 5), QStringLiteral("d02"));
}

// The number: an empty one is drawn from the type's series; the counter of a new order then
// rises past the number it took, and only rises.
TEST_P(SiparisKaydiTest, NumberAndCounter) {
    // Each case starts from S at 50 and A at 20. S60 lifts S to 61, while S5 lies below the
    // counter and leaves it at 50. A bare 123 counts in the sales series and gives 124. SAB has no
    // number to count from. An empty number takes the counter's value, S50 or A20, and moves it on
    // by one. A purchase order typed as S90 moves neither counter, because S is not its series.
    const struct {
        const QString& tur;
        const char* yazilan;
        const char* numara;
        int sayacS;
        int sayacA;
    } durumlar[] = {
        {SatisSiparisi, "S60", "S60", 61, 20},  {SatisSiparisi, "S5", "S5", 50, 20},
        {SatisSiparisi, "123", "123", 124, 20}, {SatisSiparisi, "SAB", "SAB", 50, 20},
        {SatisSiparisi, "", "S50", 51, 20},     {AlisSiparisi, "", "A20", 50, 21},
        {AlisSiparisi, "A25", "A25", 50, 26},   {AlisSiparisi, "S90", "S90", 50, 20},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.numara);
        // Without this a case would start from the counter the previous one raised, and S5 or the
        // empty number would no longer give the values listed.
        sayaclar();
        EvrakModeli m = belgeModeli(d.tur, QString::fromUtf8(d.yazilan), ikiKalem);
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(m.baslik.evrakNo, QString::fromUtf8(d.numara));
        EXPECT_EQ(m.baslik.kayitliNo, QString::fromUtf8(d.numara));
        EXPECT_FALSE(siparis(m.baslik.evrakNo).isEmpty());
        EXPECT_EQ(sayac("S"), d.sayacS);
        EXPECT_EQ(sayac("A"), d.sayacA);
        // A stored order saved again leaves the counter alone.
        sayaclar();
        // The reset just before is what gives this check its force: with the counter left at 61, a
        // second rise past S60 would change nothing and go unnoticed.
        ASSERT_EQ(kaydet(m), std::nullopt);
        EXPECT_EQ(sayac("S"), 50);
        EXPECT_EQ(sayac("A"), 20);
    }
}

// A refused order writes nothing, gives a drawn number back and leaves the model as it was.
TEST_P(SiparisKaydiTest, RefusalsWriteNothing) {
    // This order occupies S50 and moves the counter to 51. Putting the counter back to 50
    // afterwards makes the next drawn number collide with it, which the second case below needs.
    EvrakModeli var = belgeModeli(SatisSiparisi, QStringLiteral("S50"), ikiKalem);
    ASSERT_EQ(kaydet(var), std::nullopt);
    sayaclar();
    // An invoice of another number series does not block an order of its number.
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("800"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    // Each entry spoils one thing in an otherwise valid order and names the message the save must
    // answer with. The last one changes the database instead of the model and stays in force, so
    // it has to remain last: any case after it would run with the card of its second line missing.
    const struct {
        const char* ad;
        std::function<void(EvrakModeli&)> boz;
        QString mesaj;
    } durumlar[] = {
        {"numara baska sipariste", [](EvrakModeli& m) { m.baslik.evrakNo = QStringLiteral("S50"); },
         SiparisMesaji::NumaraKullanimda},
        {"cekilen numara kullanimda", [](EvrakModeli& m) { m.baslik.evrakNo.clear(); },
         SiparisMesaji::NumaraKullanimda},
        {"sifir usd kuru",
         [](EvrakModeli& m) {
             m.baslik.paraBirimi = ParaUsd;
             m.baslik.usdKuru = Ondalik();
         },
         SiparisMesaji::KurYok},
        {"kalem yok", [](EvrakModeli& m) { m.kalemleriYukle({}); }, SiparisMesaji::KalemYok},
        {"hesap yok", [](EvrakModeli& m) { m.baslik.hesap.clear(); }, BelgeMesaji::HesapSeciniz},
        {"bilinmeyen tur", [](EvrakModeli& m) { m.baslik.tur = QStringLiteral("Sipariş"); },
         QStringLiteral("Lütfen İşlem Türünü Seçiniz")},
        {"kart silinmis",
         [this](EvrakModeli&) {
             calistir(sirket(),
                      QStringLiteral("UPDATE Stok_Tanim SET Sil = 1 WHERE SID2 = '0002'"));
         },
         QStringLiteral("Stok Kartı Bulunamadı : 0002")},
    };
    // Taken once the stored order and the invoice exist, and over whole tables, voided rows
    // included, so any row a refused save leaves behind shows up.
    const int kayit = sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit"));
    const int secenek = sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EvrakModeli m = belgeModeli(SatisSiparisi, QStringLiteral("S51"), ikiKalem);
        d.boz(m);
        const EvrakModeli once = m;
        EXPECT_EQ(kaydet(m), std::optional<QString>(d.mesaj));
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), kayit);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), secenek);
        // Matters most for the order with no number: S50 was drawn for it and refused, and the
        // model must be empty again so that the next try draws afresh.
        EXPECT_EQ(m.baslik.evrakNo, once.baslik.evrakNo);
        EXPECT_TRUE(m.baslik.kayitliNo.isEmpty());
        EXPECT_EQ(sayac("S"), 50) << "the drawn number is given back";
    }
    // Brings back card 0002, which the order below has on its second line. That order takes number
    // 800, already used by the invoice saved at the start, and must go through.
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Sil = 0"));
    EvrakModeli yeni = belgeModeli(SatisSiparisi, QStringLiteral("800"), ikiKalem);
    EXPECT_EQ(kaydet(yeni), std::nullopt);
}

// A second save rewrites the same records; a changed line changes in place, a deleted line is
// voided with its cost posting, a renumbered order carries its records and options row along.
// A line converted into an invoice meanwhile is never rewritten.
TEST_P(SiparisKaydiTest, ResaveRewritesInPlace) {
    EvrakModeli m = belgeModeli(SatisSiparisi, QStringLiteral("S130"), ikiKalem);
    ASSERT_EQ(kaydet(m), std::nullopt);
    const QStringList ilk = siparis(QStringLiteral("S130"));
    const int kayit = sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit"));
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(siparis(QStringLiteral("S130")), ilk);
    // The count includes voided rows, so an equal number shows the rows were rewritten rather than
    // voided and inserted anew.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), kayit);
    EXPECT_EQ(sayac("S"), 131);

    // The stock line deleted (its cost posting with it), the service line changed.
    std::vector<EvrakKalemi> k = m.kalemler();
    k[1].miktar = ondalik("3");
    k[1].tutar = ondalik("60");
    m.kalemleriYukle(std::move(k));
    m.kalemSil(0);
    m.baslik.evrakNo = QStringLiteral("S135");
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_TRUE(siparis(QStringLiteral("S130")).isEmpty());
    EXPECT_EQ(siparis(QStringLiteral("S135")),
              QStringList{"2:120/01/001>0/01/0002 60 g0/0 c3/0 lot0 d01 f20"});
    // Still the same three rows: the service line lives on as S135, while the deleted stock line
    // and its cost posting are the two marked voided.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit")), kayit);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 1")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = 'S135'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Evrak_No = 'S130'")), 0);
    // Renumbering a stored order does not count as taking a number: S135 leaves the counter at 131
    // and does not push it to 136.
    EXPECT_EQ(sayac("S"), 131);

    // Another user converted the line: the save is refused and nothing changes.
    calistir(sirket(), QStringLiteral("UPDATE Cari_Sip SET Ftr = 1 WHERE Evrak_No = 'S135'"));
    k = m.kalemler();
    k[0].tutar = ondalik("75");
    m.kalemleriYukle(std::move(k));
    EXPECT_EQ(kaydet(m), std::optional<QString>(SiparisMesaji::Donusturulmus));
    // Still 60 and not the 75 set in the model, so the refusal came without a partial write.
    EXPECT_EQ(siparis(QStringLiteral("S135")),
              QStringList{"2:120/01/001>0/01/0002 60 g0/0 c3/0 lot0 d01 f20"});
}

// A saved order reads back as it was entered: prices with VAT when they included it, a line in
// the second unit in that unit, the cost of a sales line, who placed it; a line whose depot or
// card is gone still loads; only the order types of the number are read.
TEST_P(SiparisKaydiTest, LoadReadsBackWhatWasSaved) {
    // Prices here include VAT and are stored net, so the load has to add it back: 5,90 is kept as
    // 5 and 141,60 as 120, and the comparison below expects the typed figures again.
    EvrakModeli s = belgeModeli(SatisSiparisi, QStringLiteral("S160"),
                                {{"0001", "24", "Koli", "5,90", "141,60", "18", "", "70"},
                                 {"0002", "1", "Adet", "23,60", "23,60"}});
    s.secenekler.kdvDahil = true;
    s.secenekler.genelIskontoOrani = ondalik("5");
    s.baslik.sipVeren = QStringLiteral("Ali");
    s.baslik.paraBirimi = ParaUsd;
    s.baslik.usdKuru = ondalik("2");
    ASSERT_EQ(kaydet(s), std::nullopt);
    EvrakModeli a = belgeModeli(AlisSiparisi, QStringLiteral("A16"), ikiKalem);
    ASSERT_EQ(kaydet(a), std::nullopt);
    EvrakModeli f = belgeModeli(SatisFaturasi, QStringLiteral("161"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), f, QStringLiteral("001")), std::nullopt);
    // The depots and the card go only after the saves, because a save refuses an order whose card
    // is missing; the load must not.
    calistir(sirket(), QStringLiteral("DELETE FROM Depo"));
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Sil = 1 WHERE SID2 = '0002'"));

    // The two rates passed in stand in for a currency the order stored no rate for. The USD order
    // returns its own 2 for the dollar but the given 1,2 for the euro.
    auto yukle = [&](const char* no) {
        return siparisYukle(sirket(), {QString::fromUtf8(no), s.maskeler, QStringLiteral("1,1"),
                                       QStringLiteral("1,2"), true});
    };
    EXPECT_FALSE(yukle("161")) << "an invoice is no order";
    EXPECT_FALSE(yukle("S999"));

    const std::optional<YuklenenFatura> y = yukle("S160");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->baslik.tur, SatisSiparisi);
    EXPECT_EQ(y->baslik.hesap, QStringLiteral("001"));
    EXPECT_EQ(y->baslik.paraBirimi, ParaUsd);
    EXPECT_TRUE(y->baslik.usdKuru == ondalik("2"));
    EXPECT_TRUE(y->baslik.euroKuru == ondalik("1,2"));
    EXPECT_EQ(y->baslik.sipVeren, QStringLiteral("Ali"));
    EXPECT_TRUE(y->secenekler.kdvDahil);
    EXPECT_TRUE(y->secenekler.genelIskontoOrani == ondalik("5"));
    ASSERT_EQ(y->kalemler.size(), 2u);
    // Compared with the saved model itself, which the save has given its record keys, so a line
    // that loads with the wrong key fails here too.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const EvrakKalemi& k = y->kalemler[i];
        const EvrakKalemi& o = s.kalem(i);
        EXPECT_EQ(k.sid, o.sid);
        EXPECT_TRUE(k.miktar == o.miktar);
        EXPECT_EQ(k.birim, o.birim);
        EXPECT_TRUE(k.birimFiyat == o.birimFiyat);
        EXPECT_TRUE(k.tutar == o.tutar);
        EXPECT_EQ(k.kayitNo, o.kayitNo);
        // With the depot table empty there is no name to put after the code, yet the code must
        // survive.
        EXPECT_EQ(k.depo.trimmed(), QStringLiteral("01"));
    }
    EXPECT_TRUE(y->kalemler[0].alisFiyati == ondalik("70"));
    EXPECT_EQ(y->kalemler[0].maliyetKayitNo, s.kalem(0).maliyetKayitNo);
    // The service line was saved without a cost posting and loads with the key 0, not an empty
    // one.
    EXPECT_EQ(y->kalemler[1].maliyetKayitNo, QStringLiteral("0"));

    const std::optional<YuklenenFatura> b = yukle("A16");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->baslik.tur, AlisSiparisi);
    EXPECT_EQ(b->kalemler[0].maliyetKayitNo, QStringLiteral("0"));
    // The line was entered with a cost of 60, but a purchase order stores no cost posting, so the
    // cost comes back as zero.
    EXPECT_TRUE(b->kalemler[0].alisFiyati == Ondalik());
}

// The delete voids the order's own records with the deleting user, a sales order's live
// instalments and the quotations turned into it; another document of its number stays.
TEST_P(SiparisKaydiTest, DeleteVoidsOnlyTheOrder) {
    EvrakModeli m = belgeModeli(SatisSiparisi, QStringLiteral("S140"), ikiKalem);
    m.secenekler.taksitli = true;
    // The instalment is put in before the order is saved. Saving with the instalment option on
    // keeps it alive; the second save, with the option off, voids it.
    taksit(QStringLiteral("S140"), EvrakKodu::Satis_Siparisi);
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(canliTaksit(QStringLiteral("S140")), 1);
    m.secenekler.taksitli = false;
    ASSERT_EQ(kaydet(m), std::nullopt);
    EXPECT_EQ(canliTaksit(QStringLiteral("S140")), 0) << "saved off instalments";
    // A fresh live instalment, added directly while the order is saved as not on instalments, so
    // that the delete has one of its own to void.
    taksit(QStringLiteral("S140"), EvrakKodu::Satis_Siparisi);
    // Two quotations point at S140 and one at S141, all with users other than 007, so the user
    // code later shows which rows the delete touched.
    calistir(sirket(),
             QStringLiteral("INSERT INTO Teklif (Sip_No, Kabul, User_Code) VALUES ('S140', 1, "
                            "'002'), ('S140', 1, '003'), ('S141', 1, '002')"));
    // A document of another type under the same number stays as it is.
    calistir(sirket(),
             QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, A_Hs, Evrak_Kodu, Evrak_No, "
                            "islem_Kod, User_Code, Sil) VALUES (?, 100, 120, 9, 'S140', 19, "
                            "'002', 0)"),
             {QDate(2024, 3, 2)});
    // The result counts the order's own records: the cost posting and the two lines. The
    // instalment and the two quotations are changed as well but not counted.
    EXPECT_EQ(
        siparisSil(sirket(), QStringLiteral("S140"), EvrakKodu::Satis_Siparisi,
                   QStringLiteral("007"),
                   belgeSurumu(sirket(), QStringLiteral("S140"), {EvrakKodu::Satis_Siparisi})),
        3);
    // Each entry is document type / voided flag / user. The three order rows now carry the
    // deleting user 007, while the row of type 9 keeps its flag 0 and its user 002.
    EXPECT_EQ(turlerVeKullanicilar(QStringLiteral("S140")),
              (QStringList{"7/1/007", "7/1/007", "7/1/007", "9/0/002"}));
    EXPECT_EQ(canliTaksit(QStringLiteral("S140")), 0);
    // A quotation is released rather than voided: its order number is emptied and its acceptance
    // taken back, so it can be turned into an order again.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Teklif WHERE Sip_No = '' AND Kabul = 0 "
                                  "AND User_Code = '007'")),
              2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Teklif WHERE Sip_No = 'S141' AND "
                                  "Kabul = 1")),
              1);
    EXPECT_FALSE(siparisYukle(sirket(), {QStringLiteral("S140"), m.maskeler, {}, {}, false}));

    // A purchase order of that number is another order: the sales delete leaves it.
    EvrakModeli a = belgeModeli(AlisSiparisi, QStringLiteral("A9"), ikiKalem);
    ASSERT_EQ(kaydet(a), std::nullopt);
    // The type decides along with the number: asked for a sales order A9, the delete finds no
    // record and returns 0. With the purchase type it voids 2, one per line, as there is no cost
    // posting.
    EXPECT_EQ(siparisSil(sirket(), QStringLiteral("A9"), EvrakKodu::Satis_Siparisi, "007",
                         belgeSurumu(sirket(), QStringLiteral("A9"), {EvrakKodu::Satis_Siparisi})),
              0);
    EXPECT_EQ(siparis(QStringLiteral("A9")).size(), 2);
    EXPECT_EQ(siparisSil(sirket(), QStringLiteral("A9"), EvrakKodu::Alis_Siparisi, "007",
                         belgeSurumu(sirket(), QStringLiteral("A9"), {EvrakKodu::Alis_Siparisi})),
              2);
    EXPECT_TRUE(siparis(QStringLiteral("A9")).isEmpty());
}

// Whatever orders are saved, changed or deleted, no balance and no stock moves.
TEST_P(SiparisKaydiTest, OrdersNeverMoveMoneyOrGoods) {
    // Puts a balance and stock movements in place first, so the comparison does not run on empty
    // tables where a wrongly cleared value would look unchanged.
    EvrakModeli fatura = belgeModeli(SatisFaturasi, QStringLiteral("900"), ikiKalem);
    ASSERT_EQ(faturaKaydet(sirket(), fatura, QStringLiteral("001")), std::nullopt);
    // A snapshot of the party's balance, the number of money movements and the stock of live
    // records, as text so that one comparison covers all three. COALESCE turns the NULL that SUM
    // gives over no rows into 0.
    auto durum = [&] {
        return QStringList{
            QString::number(bakiye()),
            tekDeger(sirket(), QStringLiteral("SELECT COUNT(*) FROM Cari_H")).toString(),
            tekDeger(sirket(), QStringLiteral("SELECT COALESCE(SUM(s.Giren1 - s.Cikan1), 0) "
                                              "FROM Stok_H s JOIN Kayit k ON k.Kayit_No = "
                                              "s.Kayit_No WHERE k.Sil = 0"))
                .toString()};
    };
    const QStringList once = durum();
    EvrakModeli s = belgeModeli(SatisSiparisi, QString(), ikiKalem);
    EvrakModeli u = belgeModeli(AlisSiparisi, QString(), ikiKalem);
    u.baslik.paraBirimi = ParaUsd;
    // The steps share both orders by reference and run in this order: the deletes need the stored
    // numbers that the earlier saves drew. Each is a void lambda because a failed ASSERT returns
    // from the function it stands in, so it ends that step and not the test.
    const std::function<void()> adimlar[] = {
        [&] { ASSERT_EQ(kaydet(s), std::nullopt); },
        [&] { ASSERT_EQ(kaydet(u), std::nullopt); },
        [&] {
            s.kalemSil(1);
            ASSERT_EQ(kaydet(s), std::nullopt);
        },
        [&] {
            siparisSil(sirket(), u.baslik.kayitliNo, EvrakKodu::Alis_Siparisi, "001",
                       belgeSurumu(sirket(), u.baslik.kayitliNo, {EvrakKodu::Alis_Siparisi}));
        },
        [&] {
            siparisSil(sirket(), s.baslik.kayitliNo, EvrakKodu::Satis_Siparisi, "001",
                       belgeSurumu(sirket(), s.baslik.kayitliNo, {EvrakKodu::Satis_Siparisi}));
        },
    };
    // Compared after each step and not once at the end, so that a movement one step makes and a
    // later one undoes is still caught, and the trace gives the step's index.
    for (std::size_t i = 0; i < std::size(adimlar); ++i) {
        SCOPED_TRACE(i);
        adimlar[i]();
        EXPECT_EQ(durum(), once);
    }
}

// Tests written with TEST_P do not run until their suite is instantiated with parameters, so the
// name given here must follow the fixture's if that is renamed.
ONM_MOTORLAR(SiparisKaydiTest);

}  // namespace
}  // namespace onm::test
