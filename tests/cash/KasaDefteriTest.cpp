/*
 * Checks the cash book's list, its balances and the cells of a receipt against a small set of
 * known postings. SetUp makes the postings and keeps their numbers; the list tests take the
 * December filter from aralik, change it and compare the numbers that numaralar reads back. The
 * balance test adds up the same postings by currency, while the receipt test works on an input of
 * its own. The expected values hang on the dates and amounts in SetUp, so a posting added there
 * can shift several tests.
 */
#include <gtest/gtest.h>

#include "cash/KasaDefteri.h"
#include "cash/KasaMakbuzu.h"
#include "cash/KasaOrtami.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

using test::KasaTesti;

// Postings of December 2026 that touch the cash book in every way it knows.
class KasaDefteriTesti : public KasaTesti {
  protected:
    void SetUp() override {
        KasaTesti::SetUp();
        // A return or failure in the base SetUp does not stop this one, and the postings below
        // need the database it prepares.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const QDate gun(2026, 12, 10);
        using namespace IslemKodu;
        using namespace EvrakKodu;
        // The arguments are date, debit account, credit account, kind and document type, then the
        // amounts in YTL, USD and EURO and the document number. Here 100 YTL goes into the YTL
        // cash from Deniz.
        tahsilat =
            kayit(gun, kasaYtl(), deniz(), Nakit_Tahsilat, Tahsilat_Makbuzu, 100, 0, 0, "K1");
        odeme = kayit(gun, bora(), kasaUsd(), Nakit_Odeme, Tediye_Makbuzu, 300, 20, 0, "K2");
        // Both sides are cash accounts: 2 USD come in and 70 YTL go out, which tests that the list
        // shows it once and the balances count it twice.
        virman = kayit(gun, kasaUsd(), kasaYtl(), Pesin_Odeme, Tediye_Makbuzu, 70, 2, 0, "K3");
        // This posting and the cheque below touch no cash account, so they appear in the list just
        // when their switch is on.
        bankaCari = kayit(gun, banka(), deniz(), Kredi_Karti_Tahsilat, Kredi_Karti_Fisi, 40);
        cekCari = kayit(gun, cekler(), deniz(), Alinan_Cek, Cek_Bordrosu, 55);
        kasaBanka = kayit(gun, banka(), kasaEuro(), Pesin_Odeme, Tediye_Makbuzu, 350, 0, 10, "K4");
        // An amount of 1000, so that a deleted posting that slipped into a balance would stand
        // out.
        silinen = kayit(gun, kasaYtl(), deniz(), Nakit_Tahsilat, Tahsilat_Makbuzu, 1000);
        calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {silinen});
        // Outside the December list but inside the year, so it counts in the balance; the one
        // after it lies in the year before and counts in neither.
        onceki = kayit(QDate(2026, 11, 5), kasaYtl(), deniz(), Nakit_Tahsilat, Tahsilat_Makbuzu, 25,
                       0, 0, "K0");
        gecenYil =
            kayit(QDate(2025, 12, 31), kasaYtl(), deniz(), Nakit_Tahsilat, Tahsilat_Makbuzu, 9);
    }

    KasaDefteriSuzgeci aralik() const {
        KasaDefteriSuzgeci s;
        s.bas = QDate(2026, 12, 1);
        s.bit = QDate(2026, 12, 31);
        return s;
    }

    // Keeps the order of the rows, so comparing with an expected list checks the sorting as well
    // as the choice.
    QList<qlonglong> numaralar(const KasaDefteriSuzgeci& s) const {
        QList<qlonglong> n;
        for (const QStringList& satir : kasaDefteri(db, s, oturum().Sql)) {
            n << satir[0].toLongLong();
        }
        return n;
    }

  public:
    // Public because the test bodies are classes derived from this one: reading a protected member
    // through a const KasaDefteriTesti& there would not compile.
    qlonglong tahsilat = 0, odeme = 0, virman = 0, bankaCari = 0, cekCari = 0, kasaBanka = 0,
              silinen = 0, onceki = 0, gecenYil = 0;
};

TEST_P(KasaDefteriTesti, HesapKumeleriVeSuzgecler) {
    struct Ornek {
        const char* ad;
        std::function<void(KasaDefteriSuzgeci&)> ayarla;
        std::function<QList<qlonglong>(const KasaDefteriTesti&)> beklenen;
    };
    using T = KasaDefteriTesti;
    const std::vector<Ornek> ornekler{
        {"yalnız kasa", [](KasaDefteriSuzgeci&) {},
         [](const T& t) {
             // kasaBanka is in although its debit side is the bank: a cash account on either side
             // is enough.
             return QList<qlonglong>{t.tahsilat, t.odeme, t.virman, t.kasaBanka};
         }},
        {"banka hareketi", [](KasaDefteriSuzgeci& s) { s.bankaHareketi = true; },
         [](const T& t) {
             return QList<qlonglong>{t.tahsilat, t.odeme, t.virman, t.bankaCari, t.kasaBanka};
         }},
        {"çek hareketi", [](KasaDefteriSuzgeci& s) { s.cekHareketi = true; },
         [](const T& t) {
             return QList<qlonglong>{t.tahsilat, t.odeme, t.virman, t.cekCari, t.kasaBanka};
         }},
        {"ikisi birden", [](KasaDefteriSuzgeci& s) { s.bankaHareketi = s.cekHareketi = true; },
         [](const T& t) {
             return QList<qlonglong>{t.tahsilat,  t.odeme,   t.virman,
                                     t.bankaCari, t.cekCari, t.kasaBanka};
         }},
        {"aralık başı dahil", [](KasaDefteriSuzgeci& s) { s.bas = QDate(2026, 11, 5); },
         [](const T& t) {
             // onceki was entered after the December postings yet comes first, so the list goes by
             // date before the order of entry.
             return QList<qlonglong>{t.onceki, t.tahsilat, t.odeme, t.virman, t.kasaBanka};
         }},
        {"evrak no, tırnaklı da olsa tam eşleşme",
         [](KasaDefteriSuzgeci& s) { s.evrakNo = QStringLiteral("K2"); },
         [](const T& t) { return QList<qlonglong>{t.odeme}; }},
        {"tırnak sorguyu bozmaz",
         [](KasaDefteriSuzgeci& s) { s.evrakNo = QStringLiteral("K2' OR '1'='1"); },
         [](const T&) { return QList<qlonglong>{}; }},
        {"hesap iki taraftan da",
         [](KasaDefteriSuzgeci& s) {
             s.anaHesap = QStringLiteral("100");
             s.grup = QStringLiteral("01");
             s.hesapKodu = QStringLiteral("002");
         },
         [](const T& t) {
             // The account 100 01 002 is the USD cash, on the credit side of odeme and on the
             // debit side of virman.
             return QList<qlonglong>{t.odeme, t.virman};
         }},
        {"işlem kodu listedeki öğeden",
         [](KasaDefteriSuzgeci& s) { s.islem = QStringLiteral("20   Nakit Ödeme"); },
         [](const T& t) { return QList<qlonglong>{t.odeme}; }},
        {"evrak türü ilk iki haneden",
         [](KasaDefteriSuzgeci& s) { s.evrakTuru = QStringLiteral("10   Tediye Makbuzu"); },
         [](const T& t) {
             // kasaBanka and virman are of another kind than odeme; the three share just the
             // document type.
             return QList<qlonglong>{t.odeme, t.virman, t.kasaBanka};
         }},
        {"boş aralık", [](KasaDefteriSuzgeci& s) { s.bit = QDate(2026, 12, 9); },
         [](const T&) { return QList<qlonglong>{}; }},
    };
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        // A fresh filter each round, so that the settings of one case do not reach the next.
        KasaDefteriSuzgeci s = aralik();
        o.ayarla(s);
        EXPECT_EQ(numaralar(s), o.beklenen(*this));
    }
    // A filter that names no code is refused by the engine.
    KasaDefteriSuzgeci s = aralik();
    s.islem = QStringLiteral("Nakit Ödeme");
    EXPECT_THROW(kasaDefteri(db, s, oturum().Sql), VeriHatasi);
}

TEST_P(KasaDefteriTesti, SatirlarIkiTarafinAdlariyla) {
    KasaDefteriSuzgeci s = aralik();
    s.bankaHareketi = true;
    const QList<QStringList> satirlar = kasaDefteri(db, s, oturum().Sql);
    // Four cash postings and the bank one. It is an ASSERT because the rows are indexed up to 4
    // below.
    ASSERT_EQ(satirlar.size(), 5);
    EXPECT_EQ(kasaDefteriBasliklari().size(), 12);
    const QStringList& ilk = satirlar[0];
    // Columns 0 and 1 hold the number and the ISO date, and the ten compared here make up the 12
    // of the headings. Columns 5 to 7 are YTL, USD and EURO; 10 names the debit side and 11 the
    // credit side.
    EXPECT_EQ(ilk.mid(2),
              (QStringList{"10.12.2026", "Nakit Tahsilat", "açıklama", "100,00", "0,00", "0,00",
                           "Tahsilat Makbuzu", "K1", "Kasa YTL", "Deniz Ticaret A.Ş."}));
    EXPECT_EQ(ilk[1], "2026-12-10");
    // A supplier paid out of the USD cash: the title on the debit side.
    EXPECT_EQ(satirlar[1].mid(8),
              (QStringList{"Tediye Makbuzu", "K2", "Bora Gıda Ltd.", "Kasa USD"}));
    // A transfer between two cash accounts shows once, both names from the other accounts.
    EXPECT_EQ(satirlar[2].mid(10), (QStringList{"Kasa USD", "Kasa YTL"}));
    EXPECT_EQ(satirlar[3].mid(10), (QStringList{"Banka Hesabı", "Deniz Ticaret A.Ş."}));
    EXPECT_EQ(satirlar[4].mid(5, 3), (QStringList{"350,00", "0,00", "10,00"}));
    // A deleted customer card takes its postings out of the list.
    calistir(db, QStringLiteral("UPDATE Hesaplar SET Sil = 1 WHERE MID1 = '0001'"));
    // Account 0001 is Deniz, so tahsilat drops out while the postings without that customer stay.
    EXPECT_EQ(numaralar(aralik()), (QList<qlonglong>{odeme, virman, kasaBanka}));
}

TEST_P(KasaDefteriTesti, BakiyelerHerKasaKendiParasiyla) {
    struct Ornek {
        QDate bit;
        double ytl, usd, euro;
    };
    // YTL cash: +100 +25 in the year, -70 to the USD cash; USD cash: -20 paid, +2 in;
    // EURO cash: -10 to the bank. Last year's and deleted postings never count.
    const Ornek ornekler[] = {
        {QDate(2026, 12, 31), 55, -18, -10},
        {QDate(2026, 12, 9), 25, 0, 0},
        {QDate(2026, 11, 4), 0, 0, 0},
        {QDate(2025, 12, 31), 0, 0, 0},
    };
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.bit.toString(Qt::ISODate).toStdString());
        // Counts from 1 January 2026 to the given day. Up to 9 December there is just the 25 of
        // November; the last case ends before it starts and gives zeros, though gecenYil falls on
        // that very day.
        const KasaBakiyesi b = kasaBakiyesi(db, QDate(2026, 1, 1), o.bit);
        EXPECT_DOUBLE_EQ(b.ytl, o.ytl);
        EXPECT_DOUBLE_EQ(b.usd, o.usd);
        EXPECT_DOUBLE_EQ(b.euro, o.euro);
    }
}

TEST_P(KasaDefteriTesti, MakbuzHucreleri) {
    // The same input is changed step by step to the end of the test, so each part inherits what
    // the parts before it set.
    MakbuzGirdisi g = nakitTahsilatMakbuzu();
    QMap<QString, QVariant> h = makbuzHucreleri(db, g);
    EXPECT_EQ(h["A1"].toString(), "Deneme A.Ş.");
    EXPECT_EQ(h["A2"].toString(), "Bağdat Cad. 5 İstanbul");
    EXPECT_EQ(h["A3"].toString(), "Tel : 0216 111 Fax : 0216 222");
    EXPECT_EQ(h["A4"].toString(), "Web : deneme.com E-mail : bilgi@deneme.com");
    EXPECT_EQ(h["A5"].toString(), "Kadıköy / 123");
    EXPECT_EQ(h["I2"].toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(h["A6"].toString(), "TAHSİLAT MAKBUZU");
    EXPECT_EQ(h["A7"].toString(), "1.250,50 YTL");
    // A collection names the credit side, with "den" and "alınmıştır"; the payment below names the
    // debit side, with "e" and "ödenmiştir". The amount is spelled by its two units: 1.250,50
    // gives BİNİKİYÜZELLİ YTL and ELLİ YKR.
    EXPECT_EQ(h["A10"].toString(),
              "  Sayın Deniz Ticaret A.Ş. den Fatura F1 mahsuben  YALNIZ, BİNİKİYÜZELLİ YTL ELLİ "
              "YKR  alınmıştır.");

    // A payment in USD names the debit side; a missing fax empties the telephone line.
    calistir(db, QStringLiteral("UPDATE SIRKET SET Fax = NULL"));
    g.islemAdi = QStringLiteral("Nakit Ödeme");
    g.borclu = bora();
    g.borcluAdi = bora().ad;
    g.doviz = QStringLiteral("USD");
    // With the currency USD the amount is taken from this field, and "20" is printed as 20,00.
    g.usd = QStringLiteral("20");
    h = makbuzHucreleri(db, g);
    EXPECT_EQ(h["A3"].toString(), "");
    EXPECT_EQ(h["A6"].toString(), "TEDİYE MAKBUZU");
    EXPECT_EQ(h["A7"].toString(), "20,00 USD");
    EXPECT_TRUE(h["A10"].toString().startsWith("  Sayın Bora Gıda Ltd. e Fatura F1 mahsuben  "));
    EXPECT_TRUE(h["A10"].toString().endsWith(" ödenmiştir."));

    // An unknown currency text: no amount, the sentence closes at once.
    g.doviz = QStringLiteral("TL");
    h = makbuzHucreleri(db, g);
    // The cell is missing from the map, not present with an empty text.
    EXPECT_FALSE(h.contains("A7"));
    EXPECT_EQ(h["A10"].toString(), "  Sayın Bora Gıda Ltd. e Fatura F1 mahsuben  ödenmiştir.");

    // Any other kind prints the header and the date alone.
    g.islemAdi = QStringLiteral("Peşin Ödeme");
    h = makbuzHucreleri(db, g);
    // QMap returns its keys sorted, so this compares the full set of cells: no title, amount or
    // sentence.
    EXPECT_EQ(h.keys(), (QStringList{"A1", "A2", "A3", "A4", "A5", "I2"}));

    // A kind or a party that cannot be found is an error.
    g.islemAdi = QStringLiteral("Yok");
    EXPECT_THROW(makbuzHucreleri(db, g), VeriHatasi);
    // A known kind again, so that the party alone causes the error: the debit side is now a cash
    // account, which is not found as a party.
    g.islemAdi = QStringLiteral("Nakit Ödeme");
    g.borclu = kasaYtl();
    g.borcluAdi = kasaYtl().ad;
    EXPECT_THROW(makbuzHucreleri(db, g), VeriHatasi);
}

ONM_MOTORLAR(KasaDefteriTesti);

}  // namespace
}  // namespace onm
