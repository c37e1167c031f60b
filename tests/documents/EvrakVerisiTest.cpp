/*
 * Runs the document screens' database queries against a company database filled by the fixture's
 * helpers, once for each engine parameter. Each test first inserts cards, accounts or stock
 * entries and then reads them back through evrakverisi, so the order of inserts and lookups
 * matters. The lookups share two rules: a card marked deleted is not found, and names match under
 * Turkish case rules. What is not there comes back as an empty optional or list.
 */
#include <QDate>

#include "documents/EvrakVerisi.h"
#include "documents/FaturaOrtami.h"
#include "platform/db/Sorgu.h"

namespace onm::test {
namespace {

// Adds nothing to FaturaTesti; it gives these tests a suite of their own to be instantiated under.
class EvrakVerisiTest : public FaturaTesti {};

// Stock cards are found by code, name and barcode without regard to Turkish case, live cards
// only; a card without barcode is never found by an empty one.
TEST_P(EvrakVerisiTest, StockLookupByCodeNameAndBarcode) {
    // The number becomes the four-digit sid, so 1 is read back as 0001.
    stok(1, QStringLiteral("A1"), QStringLiteral("Işık Lambası"), 100, QStringLiteral("Koli"), 12,
         QStringLiteral("869001"));
    // The last argument marks the card deleted; the one before it is the main account, which the
    // third card sets to 0.
    stok(2, QStringLiteral("B2"), QStringLiteral("Silinmiş Kart"), 5, {}, 1,
         QStringLiteral("869002"), 153, 1);
    stok(3, QStringLiteral("S1"), QStringLiteral("Montaj"), 50, {}, 1, QString(), 0);
    // kart is the outcome of a lookup that runs while the table is being built, so the cards must
    // already be inserted. A null sid means no card may be found.
    struct Durum {
        const char* ad;
        std::optional<EvrakStokKarti> kart;
        const char* sid;
    };
    using namespace evrakverisi;
    const std::vector<Durum> durumlar{
        {"code", stokKoduIle(QStringLiteral("A1")), "0001"},
        {"code other case", stokKoduIle(QStringLiteral("a1")), "0001"},
        {"name", stokAdiIle(QStringLiteral("Işık Lambası")), "0001"},
        {"name in Turkish lower case", stokAdiIle(QStringLiteral("ışık lambası")), "0001"},
        {"barcode", stokBarkodIle(QStringLiteral("869001")), "0001"},
        {"deleted by code", stokKoduIle(QStringLiteral("B2")), nullptr},
        {"deleted by barcode", stokBarkodIle(QStringLiteral("869002")), nullptr},
        {"empty barcode", stokBarkodIle(QString()), nullptr},
        {"unknown name", stokAdiIle(QStringLiteral("Yok")), nullptr},
    };
    for (const Durum& c : durumlar) {
        // Stops the test on a mismatch, so the sid is compared only where a card was both expected
        // and found.
        ASSERT_EQ(c.kart.has_value(), c.sid != nullptr) << c.ad;
        if (c.kart) {
            EXPECT_EQ(c.kart->sid, QString::fromLatin1(c.sid)) << c.ad;
        }
    }
    const EvrakStokKarti kart = *stokKoduIle(QStringLiteral("A1"));
    EXPECT_EQ(kart.birim1, QStringLiteral("Adet"));
    EXPECT_EQ(kart.birim2, QStringLiteral("Koli"));
    EXPECT_EQ(*kart.carpan, Ondalik(12));
    // Prices are indexed from 0, so this is the third one. Only 100 was passed in; 300 and its USD
    // are what the helper stores for that price.
    EXPECT_EQ(*kart.fiyat[2], Ondalik(300));
    EXPECT_EQ(kart.fiyatBirimi[2], QStringLiteral("USD"));
    EXPECT_EQ(*kart.kdv, Ondalik(18));
    EXPECT_TRUE(stokBirimiVar(QStringLiteral("A1"), QStringLiteral("Koli")));
    EXPECT_FALSE(stokBirimiVar(QStringLiteral("A1"), QStringLiteral("Kg")));
    EXPECT_EQ(stokSidIle(QStringLiteral("0003"))->anaHesap, 0);
    // The names of the two live cards; the deleted one is left out of the list as well.
    EXPECT_EQ(stokAdlari().size(), 2);
}

TEST_P(EvrakVerisiTest, AccountsByTitleAndByKey) {
    hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."), 1, 5.0, QStringLiteral("USD"));
    // The final 1 marks this account deleted, so neither its title nor its key may find it below.
    hesap(QStringLiteral("002"), QStringLiteral("Eski Müşteri"), 0, {}, QStringLiteral("YTL"), 1);
    hesap(QStringLiteral("000"), QStringLiteral("Perakende Satışlar"));
    using namespace evrakverisi;
    const QVector<HesapKarti> bulunan = hesaplarUnvanIle(QStringLiteral("çağrı ltd."));
    // Must hold before front() is called, which is undefined on an empty vector. The pointer taken
    // next stays valid because bulunan is not changed afterwards.
    ASSERT_EQ(bulunan.size(), 1);
    const HesapKarti* h = &bulunan.front();
    EXPECT_EQ(h->anaHesap, QStringLiteral("120"));
    EXPECT_EQ(h->grup, QStringLiteral("01"));
    EXPECT_EQ(h->hesap, QStringLiteral("001"));
    EXPECT_TRUE(h->kdvDahil);
    EXPECT_EQ(h->paraBirimi, QStringLiteral("USD"));
    // isk1 5, isk2 null and isk3 0 give the one rate.
    EXPECT_EQ(h->iskontolar, QStringList{QStringLiteral("5")});
    EXPECT_TRUE(hesaplarUnvanIle(QStringLiteral("Eski Müşteri")).isEmpty());
    EXPECT_FALSE(hesapAnahtarIle(QStringLiteral("01"), QStringLiteral("002")));
    EXPECT_TRUE(hesapAnahtarIle(QStringLiteral("01"), QStringLiteral("001")));
    // Besides the deleted 002 the list also leaves out account 000, which was added without a
    // deletion mark.
    ASSERT_EQ(hesapListesi().size(), 1);
    EXPECT_EQ(hesapListesi().front().unvan, QStringLiteral("Çağrı Ltd."));
    // A second card of the title: both are found, each with its own key.
    hesap(QStringLiteral("003"), QStringLiteral("ÇAĞRI LTD."));
    // A title is not unique, so the search returns a list, here in the order of the account codes;
    // only the key tells the two cards apart.
    const QVector<HesapKarti> iki = hesaplarUnvanIle(QStringLiteral("Çağrı Ltd."));
    ASSERT_EQ(iki.size(), 2);
    EXPECT_EQ(iki[0].hesap, QStringLiteral("001"));
    EXPECT_EQ(iki[1].hesap, QStringLiteral("003"));
}

TEST_P(EvrakVerisiTest, StockOnHandLotsCostingAndLists) {
    stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 100);
    using namespace evrakverisi;
    // Without any stock entry there is no quantity at all, which differs from a quantity of zero.
    EXPECT_FALSE(eldekiMiktar(QStringLiteral("0001")));
    // Four pieces for 100 YTL in lot 7. The lot's cost is read back below as the total of 100 with
    // its quantity of 4, not as 25 a piece.
    stokGirisi(QStringLiteral("0001"), 4, 100, 7);
    EXPECT_EQ(*eldekiMiktar(QStringLiteral("0001")), Ondalik(4));
    EXPECT_EQ(lotStokKodu(7), QStringLiteral("A1"));
    EXPECT_FALSE(lotStokKodu(8));
    const std::optional<LotMaliyeti> m = lotMaliyeti(7, QStringLiteral("0001"));
    ASSERT_TRUE(m);
    EXPECT_EQ(*m->tutarYtl, Ondalik(100));
    EXPECT_EQ(m->giren1, Ondalik(4));
    EXPECT_EQ(maliyetYontemi(), MaliyetYontemi::IGIC);
    // Code and name come back as one string, and the four spaces between them are part of the
    // expected value.
    EXPECT_EQ(depolar(), QStringList{QStringLiteral("01    Genel")});
    calistir(sirket(), QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, "
                                      "Hesap_Adi) VALUES (792, '01', '001', 'Ayşe Satıcı')"));
    ASSERT_EQ(plasiyerler().size(), 1);
    EXPECT_EQ(plasiyerler()[0].ad, QStringLiteral("Ayşe Satıcı"));
    // A salesperson is identified by main account, group and account code together, as inserted
    // above.
    EXPECT_EQ(plasiyerler()[0].hesap, (PlasiyerHesabi{792, "01", "001"}));
    // Lot use is off until it is written; the second read shows that the setting was stored.
    EXPECT_FALSE(lotKullan());
    lotKullanYaz(true);
    EXPECT_TRUE(lotKullan());
    // Starts as true so that the check for false proves dizaynlar() wrote to it.
    bool bosVar = true;
    EXPECT_TRUE(dizaynlar(&bosVar).contains(QStringLiteral("FATURA")));
    EXPECT_FALSE(bosVar);
}

// TEST_P bodies run only for a suite that is instantiated with parameters, so the tests above
// depend on this line.
ONM_MOTORLAR(EvrakVerisiTest);

}  // namespace
}  // namespace onm::test
