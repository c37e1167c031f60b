#include <QDate>

#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Yetki.h"
#include "ortak/AyniAnda.h"
#include "platform/db/Sorgu.h"
#include "stocktools/AktarimOrtami.h"
#include "stocktools/TopluFiyat.h"
#include "transfer/DisVeriOrtami.h"
#include "transfer/company/VeriAktarimi.h"
#include "transfer/disveri/DisVeriAlma.h"

namespace onm::test {
namespace {

// Prices of 0001 "Lamba": 50 YTL, 100 YTL, 150 USD; of 0002 "Kablo": 10 YTL, 20 YTL, 30 USD.
class TopluFiyatTest : public AktarimTesti {
  protected:
    void SetUp() override {
        AktarimTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        calistir(sirket(), QStringLiteral("UPDATE Gruplar SET Grupadi = 'Aydınlatma' WHERE Grup = "
                                          "'01' AND Ana_Hs = 153"));
        calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Depo_Kodu = '01' WHERE SID2 = "
                                          "'0001'"));
        calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Depo_Kodu = '02', Stok_Grubu = "
                                          "'02' WHERE SID2 = '0002'"));
        // PARATANIM: three price decimals for USD, two for YTL and EURO; amounts keep two.
        calistir(sirket(), QStringLiteral("UPDATE PARATANIM SET DVZ1FIYATKURUS = 3"));
        FORMATYUKLE();  // as the login loads them
    }
    QVector<FiyatSatiri> ara(const FiyatSuzgeci& s = {}) const { return fiyatListesi(sirket(), s); }
    QStringList kartFiyatlari(const char* sid) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT Fiyat1, Fyt1_Birim, Fiyat2, Fyt2_Birim, Fiyat3, Fyt3_Birim "
                               "FROM Stok_Tanim WHERE SID2 = ?"),
                {QLatin1String(sid)});
        s.calistir();
        s.sonraki();
        QStringList l;
        for (int i = 0; i < 6; ++i) {
            l << (i % 2 == 0 ? QString::number(s.deger(i).toDouble(), 'g', 12)
                             : s.deger(i).toString());
        }
        return l;
    }
};

// The filters: name anywhere in it (letter case and LIKE characters as typed), group and
// warehouse by code, barcode as typed; the group's name beside the card.
TEST_P(TopluFiyatTest, Suzgecler) {
    stok(3, QStringLiteral("Y3"), QStringLiteral("Yüzde%50 Lamba"), 5);
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Sil = 1 WHERE SID2 = '0003'"));
    stok(4, QStringLiteral("Y4"), QStringLiteral("Yüzde%50 Kablo"), 5);
    struct Durum {
        const char* ad;
        FiyatSuzgeci suzgec;
        QStringList kodlar;
    };
    const Durum durumlar[] = {
        {"hepsi", {}, {"A1", "K2", "Y4"}},
        {"ad içinde", {QStringLiteral("amb")}, {"A1"}},
        {"büyük harf", {QStringLiteral("LAMBA")}, {"A1"}},
        {"sonunda", {QStringLiteral("lo")}, {"K2", "Y4"}},
        {"yüzde", {QStringLiteral("%5")}, {"Y4"}},
        {"alt çizgi", {QStringLiteral("_")}, {}},
        {"tırnak", {QStringLiteral("'")}, {}},
        {"grup", {{}, QStringLiteral("01")}, {"A1", "Y4"}},
        {"grup yok", {{}, QStringLiteral("Ay")}, {}},
        {"barkod", {{}, {}, QStringLiteral("869")}, {"A1"}},
        {"barkod boşluklu", {{}, {}, QStringLiteral(" 869")}, {}},
        {"depo", {{}, {}, {}, QStringLiteral("02")}, {"K2"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QStringList kodlar;
        for (const FiyatSatiri& s : ara(d.suzgec)) {
            kodlar << s.kod;
        }
        EXPECT_EQ(kodlar, d.kodlar);
    }
    const QVector<FiyatSatiri> l = ara({QStringLiteral("Lamba")});
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].isaretli);
    EXPECT_EQ(l[0].grup, "01  Aydınlatma");
    EXPECT_EQ(l[0].fiyat, (std::array<QString, 3>{"50,00", "100,00", "150,000"}));
    EXPECT_EQ(l[0].birim, (std::array<QString, 3>{"YTL", "YTL", "USD"}));
    EXPECT_EQ(l[0].yeniFiyat, l[0].fiyat);
    EXPECT_TRUE(ara({QStringLiteral("Kablo")})[0].grup.isEmpty());
}

// The rule table: base 100 with 18, -10, 0, -100; 12,345 exact, then rounded at the save;
// a base in another currency keeps the target's currency; two rules on one target, the later
// one stays; a rate that is no number changes nothing.
TEST_P(TopluFiyatTest, KuralTablosu) {
    struct Durum {
        const char* oran;
        const char* taban;
        const char* sonuc;
    };
    const Durum durumlar[] = {{"18", "100", "118"},        {"-10", "100", "90"},
                              {"0", "100", "100"},         {"-100", "100", "0"},
                              {"12,345", "10", "11,2345"}, {"33,3333", "3", "3,999999"}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.oran);
        QVector<FiyatSatiri> l(1);
        l[0].fiyat = {QLatin1String(d.taban), "1", "1"};
        l[0].birim = {"YTL", "YTL", "USD"};
        ASSERT_EQ(kurallariUygula(l, {FiyatKurali{1, 1, QLatin1String(d.oran)}}), std::nullopt);
        EXPECT_EQ(l[0].yeniFiyat[0], QLatin1String(d.sonuc));
    }
    QVector<FiyatSatiri> l = ara();
    // Fiyat 1 = Fiyat 3 (USD) + 10 %: the USD-based value, currency still YTL.
    ASSERT_EQ(kurallariUygula(l, {FiyatKurali{1, 3, "10"}, FiyatKurali{2, 1, "50"},
                                  FiyatKurali{2, 1, "12,345"}}),
              std::nullopt);
    EXPECT_EQ(l[0].yeniFiyat[0], "165");
    EXPECT_EQ(l[0].yeniBirim[0], "YTL");
    EXPECT_EQ(l[0].yeniFiyat[1], "56,1725");  // the later rule on one target wins
    EXPECT_EQ(l[1].yeniFiyat[0], "33");
    // The save rounds by the new currency's price decimals.
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001"), (QStringList{"165", "YTL", "56.17", "YTL", "150", "USD"}));

    QVector<FiyatSatiri> ayni = ara();
    for (const char* oran : {"", "on", "1,2,3"}) {
        SCOPED_TRACE(oran);
        EXPECT_EQ(kurallariUygula(ayni, {FiyatKurali{1, 1, QLatin1String(oran)}}),
                  FiyatMesaji::OranSayiDegil);
        EXPECT_EQ(ayni[0].yeniFiyat, ayni[0].fiyat);
    }
    // A rule naming no price does nothing.
    EXPECT_EQ(kurallariUygula(ayni, {FiyatKurali{0, 1, "x"}, FiyatKurali{1, 0, "x"}}),
              std::nullopt);
    EXPECT_EQ(ayni[0].yeniFiyat, ayni[0].fiyat);
}

// The box rules chain: box 1 from box 1 + 10 %, then box 2 from box 1 + 10 %.
TEST_P(TopluFiyatTest, KutuKurallariZincirlenir) {
    const FiyatMaskeleri m = fiyatMaskeleri(sirket());
    std::array<QString, 3> kutular{"100", "50", "7"};
    kutularaUygula(kutular, {"YTL", "USD", "EURO"},
                   {FiyatKurali{1, 1, "10"}, FiyatKurali{2, 1, "10"}, FiyatKurali{3, 3, "x"}}, m);
    EXPECT_EQ(kutular, (std::array<QString, 3>{"110,00", "121,000", "7"}));
    EXPECT_EQ(fiyatMetni(m, 1234.5, "USD"), "1.234,500");
    EXPECT_EQ(fiyatMetni(m, 1234.5, "TL"), "1.234,50");
}

// A marked row with a price that is empty, no number or negative, or a currency other than
// YTL, USD and EURO, refuses the whole save by its card; unmarked rows are never written;
// cards deleted meanwhile are passed over.
TEST_P(TopluFiyatTest, KayitDenetimleri) {
    const QStringList once = kartFiyatlari("0001");
    struct Durum {
        const char* ad;
        std::function<void(FiyatSatiri&)> degistir;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"boş", [](FiyatSatiri& s) { s.yeniFiyat[1].clear(); }, FiyatMesaji::GecersizFiyat},
        {"sayı değil", [](FiyatSatiri& s) { s.yeniFiyat[0] = "on"; }, FiyatMesaji::GecersizFiyat},
        {"eksi", [](FiyatSatiri& s) { s.yeniFiyat[2] = "-1"; }, FiyatMesaji::GecersizFiyat},
        {"para birimi", [](FiyatSatiri& s) { s.yeniBirim[0] = "TL"; }, FiyatMesaji::GecersizBirim},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QVector<FiyatSatiri> l = ara();
        l[0].yeniFiyat[0] = "99";  // a valid change before the refused row
        d.degistir(l[1]);
        EXPECT_EQ(fiyatlariKaydet(sirket(), l), d.mesaj + QStringLiteral("K2 Kablo"));
        EXPECT_EQ(kartFiyatlari("0001"), once);
        // Unmarked, the same row is no obstacle.
        l[1].isaretli = false;
        EXPECT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
        EXPECT_EQ(kartFiyatlari("0001").value(0), "99");
        EXPECT_EQ(kartFiyatlari("0002").value(0), "10");
        calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Fiyat1 = 50 WHERE SID2 = '0001'"));
    }
    // A card deleted after the search is left alone.
    QVector<FiyatSatiri> l = ara();
    calistir(sirket(), QStringLiteral("UPDATE Stok_Tanim SET Sil = 1 WHERE SID2 = '0002'"));
    l[1].yeniFiyat[0] = "1";
    l[0].yeniBirim[2] = "EURO";
    EXPECT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0002").value(0), "10");
    EXPECT_EQ(kartFiyatlari("0001").value(5), "EURO");
    // Read-only rights: refused by the writer.
    hak(TopluFiyatAnahtari, 1, 0);
    EXPECT_EQ(fiyatlariKaydet(sirket(), l), YetkiYokMesaji);
}

// A save writes only the prices the user changed: a price stored with four decimals that the
// grid shows rounded to two stays as stored when another card, or another price of its own
// card, is changed and saved.
TEST_P(TopluFiyatTest, DegismeyenFiyatYazilmaz) {
    haneYaz(1, 4);  // FIYATKURUS
    QVector<FiyatSatiri> l = ara();
    l[0].yeniFiyat[0] = QStringLiteral("12,3456");
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001").value(0), "12.3456");

    haneYaz(1, 2);
    l = ara();
    EXPECT_EQ(l[0].fiyat[0], "12,35");
    l[1].yeniFiyat[0] = QStringLiteral("11");
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001"), (QStringList{"12.3456", "YTL", "100", "YTL", "150", "USD"}));
    EXPECT_EQ(kartFiyatlari("0002").value(0), "11");

    l = ara();
    l[0].yeniFiyat[1] = QStringLiteral("101");
    l[0].yeniBirim[2] = QStringLiteral("EURO");
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001"), (QStringList{"12.3456", "YTL", "101", "YTL", "150", "EURO"}));
}

// A save makes the saved prices the rows' current ones: a second save without a new search
// writes what the grid shows, a price set back to its searched value included.
TEST_P(TopluFiyatTest, IkinciKayitGorduguYazar) {
    QVector<FiyatSatiri> l = ara();
    ASSERT_EQ(l[0].fiyat[0], "50,00");
    l[0].yeniFiyat[0] = QStringLiteral("12,00");
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001").value(0), "12");
    EXPECT_EQ(l[0].fiyat[0], "12,00");

    l[0].yeniFiyat[0] = QStringLiteral("50,00");
    l[0].yeniBirim[2] = QStringLiteral("EURO");
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001"), (QStringList{"50", "YTL", "100", "YTL", "150", "EURO"}));
    l[0].yeniBirim[2] = QStringLiteral("USD");
    ASSERT_EQ(fiyatlariKaydet(sirket(), l), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001").value(5), "USD");
}

// Two grids searched before either saves: the later save of a price the earlier one changed
// (its amount or its currency) is refused by its card and writes nothing; a price of the card
// the other save left is written.
TEST_P(TopluFiyatTest, BaskasininDegistirdigiFiyatEzilmez) {
    const QString mesaj = FiyatMesaji::BaskasiDegistirdi + QStringLiteral("A1 Lamba");
    QVector<FiyatSatiri> once = ara();
    QVector<FiyatSatiri> sonra = ara();
    once[0].yeniFiyat[0] = QStringLiteral("60");
    once[0].yeniBirim[1] = QStringLiteral("USD");
    ASSERT_EQ(fiyatlariKaydet(sirket(), once), std::nullopt);
    const QStringList kayitli{"60", "YTL", "100", "USD", "150", "USD"};
    ASSERT_EQ(kartFiyatlari("0001"), kayitli);

    sonra[1].yeniFiyat[0] = QStringLiteral("11");
    sonra[0].yeniFiyat[0] = QStringLiteral("70");
    EXPECT_EQ(fiyatlariKaydet(sirket(), sonra), mesaj);
    EXPECT_EQ(kartFiyatlari("0001"), kayitli);
    EXPECT_EQ(kartFiyatlari("0002").value(0), "10");

    sonra[0].yeniFiyat[0] = sonra[0].fiyat[0];
    sonra[0].yeniFiyat[1] = QStringLiteral("101");
    EXPECT_EQ(fiyatlariKaydet(sirket(), sonra), mesaj);
    EXPECT_EQ(kartFiyatlari("0001"), kayitli);

    sonra[0].yeniFiyat[1] = sonra[0].fiyat[1];
    sonra[0].yeniFiyat[2] = QStringLiteral("155");
    ASSERT_EQ(fiyatlariKaydet(sirket(), sonra), std::nullopt);
    EXPECT_EQ(kartFiyatlari("0001"), (QStringList{"60", "YTL", "100", "USD", "155", "USD"}));
    EXPECT_EQ(kartFiyatlari("0002").value(0), "11");
}

// Two bulk-pricing runs over the same cards, their grids in opposite orders, meet on the server
// while a third connection holds the first card: both lock the cards in key order, so they
// queue; the first writes, the second finds the prices changed and says so, naming the first
// card of its grid (0002, which the first run made 12). Never "deadlock detected".
TEST_P(TopluFiyatTest, IkiCalismaKartlariAnahtarSirasiylaKilitler) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file's writers queue for the whole file";
    }
    QVector<FiyatSatiri> a = ara();
    QVector<FiyatSatiri> b = ara();
    std::reverse(b.begin(), b.end());
    for (QVector<FiyatSatiri>* l : {&a, &b}) {
        for (FiyatSatiri& s : *l) {
            s.yeniFiyat[0] = QStringLiteral("77");
        }
    }
    a[1].yeniFiyat[0] = QStringLiteral("12");  // A: 0001 77, 0002 12
    const auto sonuc = sirayla(
        QStringLiteral("SELECT SID1 FROM Stok_Tanim WHERE SID2 = ? FOR UPDATE"),
        {QStringLiteral("0001")}, [&a](const QSqlDatabase& db) { return fiyatlariKaydet(db, a); },
        [&b](const QSqlDatabase& db) { return fiyatlariKaydet(db, b); });
    EXPECT_EQ(sonuc[0].ret, std::nullopt);
    EXPECT_EQ(sonuc[1].ret, FiyatMesaji::BaskasiDegistirdi + QStringLiteral("K2 Kablo"));
    EXPECT_EQ(kartFiyatlari("0001").value(0), "77");
    EXPECT_EQ(kartFiyatlari("0002").value(0), "12");
}

// The cards of ID 9 and 10 through the sheet import, the engine that makes such keys: their
// keys "9" and "10" sort the other way round as text. A bulk writer that locked them by that
// text would take 10 before 9 while the import and the company transfer take 9 before 10.
class TopluFiyatKilitTesti : public TopluFiyatTest {
  protected:
    void SetUp() override {
        TopluFiyatTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        if (mod() != DepolamaSunucu) {
            GTEST_SKIP() << "a file's writers queue for the whole file";
        }
        const DisVeriSonucu s = kartlariAktar();
        ASSERT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join('\n').toStdString();
    }
    // The import of the two cards as its grid holds them, prices as before.
    static DisVeriSonucu kartlariAktar() {
        QVector<QStringList> satirlar;
        for (const QVariantList& satir :
             {stokSatiri(9, "9", "D9", "Dokuz", 2, {}), stokSatiri(10, "10", "O10", "On", 2, {})}) {
            QStringList metinler;
            for (const QVariant& d : satir) {
                metinler << hucreMetni(d);
            }
            satirlar << metinler;
        }
        return disVeriKaydet(VeriTuru::Stok, satirlar);
    }
    // A bulk-pricing run giving both cards a new first price, found by its own search.
    static AyniAndaIs fiyatlandir(const char* fiyat) {
        return [fiyat](const QSqlDatabase& db) {
            QVector<FiyatSatiri> satirlar = fiyatListesi(db, {});
            for (FiyatSatiri& s : satirlar) {
                if (s.sid == QLatin1String("9") || s.sid == QLatin1String("10")) {
                    s.yeniFiyat[0] = QLatin1String(fiyat);
                }
            }
            return fiyatlariKaydet(db, satirlar);
        };
    }
    // Card 9 held by a third connection; `ilk` starts and waits behind it, then bulk pricing,
    // then the hold is let go. Neither may end in "deadlock detected".
    void yanYana(const AyniAndaIs& ilk) {
        const auto sonuc =
            sirayla(QStringLiteral("SELECT SID1 FROM Stok_Tanim WHERE SID2 = ? FOR UPDATE"),
                    {QStringLiteral("9")}, ilk, fiyatlandir("77"));
        EXPECT_EQ(sonuc[0].ret, std::nullopt);
        EXPECT_EQ(sonuc[1].ret, std::nullopt);
        // The other writer left the prices as they were, so the run wrote its own.
        EXPECT_EQ(kartFiyatlari("9").value(0), "77");
        EXPECT_EQ(kartFiyatlari("10").value(0), "77");
    }
};

// The import of both cards and bulk pricing of both meet on the server: both lock the cards in
// the one key order, so bulk pricing waits for the import and then writes.
TEST_P(TopluFiyatKilitTesti, AktarimlaYanYana) {
    yanYana([](const QSqlDatabase&) -> std::optional<QString> {
        const DisVeriSonucu s = kartlariAktar();
        return s.hatalar.isEmpty() ? std::nullopt : std::optional<QString>(s.hatalar.join('\n'));
    });
}

// The company transfer into this company (its stock carried forward from another) and bulk
// pricing of both cards meet on the server: the transfer locks the target's cards in the one
// key order, so bulk pricing waits for it and then writes.
TEST_P(TopluFiyatKilitTesti, SirketAktarimiylaYanYana) {
    const VeritabaniAdresi kaynak = pgSunucusu()->baskaVeritabani(benzersizAd("kaynak"));
    sablonKopyasi(VeritabaniTuru::Sirket, kaynak);
    sunucudaSilinecek(kaynak.ad);
    const VeritabaniAdresi hedef = oturum().SirketBaglanti;
    yanYana([kaynak, hedef](const QSqlDatabase&) {
        AktarimSecimi secim;
        secim.stokDevirleri = true;
        return aktarimiCalistir(kaynak, hedef, secim, QDate(2024, 1, 1), QStringLiteral("001"));
    });
}

// The price list's cells: the date in H2, from row 7 on code, name, group, prices as numbers
// with their currencies; an empty grid gives the date alone.
TEST_P(TopluFiyatTest, FiyatListesiHucreleri) {
    const QDate bugun(2024, 3, 5);
    const auto h = fiyatListesiHucreleri(ara(), bugun);
    ASSERT_EQ(h.size(), 1 + 2 * 9);
    EXPECT_EQ(h[0], (std::pair<QString, QVariant>{"H2", bugun}));
    QStringList adresler;
    for (const auto& [adres, deger] : h) {
        adresler << adres;
    }
    EXPECT_EQ(adresler.mid(1, 9),
              (QStringList{"A7", "B7", "C7", "D7", "E7", "F7", "G7", "H7", "I7"}));
    EXPECT_EQ(h[1].second, "A1");
    EXPECT_EQ(h[3].second, "01  Aydınlatma");
    EXPECT_DOUBLE_EQ(h[4].second.toDouble(), 50);
    EXPECT_EQ(h[9].second, "USD");
    EXPECT_EQ(h[10].first, "A8");
    EXPECT_EQ(fiyatListesiHucreleri({}, bugun).size(), 1);
}

ONM_MOTORLAR(TopluFiyatTest);
ONM_MOTORLAR(TopluFiyatKilitTesti);

}  // namespace
}  // namespace onm::test
