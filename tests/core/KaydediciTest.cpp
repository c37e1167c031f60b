/*
 * Drives Kaydedici, which turns one posting record into a numbered header with its amount, stock,
 * order or cheque rows. A case fills the record, calls a writer, then checks what came back in the
 * record (number, lot, defaults) and what the tables hold. Inside a transaction the order is
 * Islem, card locks, writes, topluBitir if a bulk section is open, then onayla; leaving the scope
 * earlier undoes the work. The later cases send the same records through bulk sections and single
 * writers and require identical ledgers.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QSet>
#include <QSqlRecord>
#include <thread>

#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "ortak/KartKilidi.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TopluYazim.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// Gives each case a company database and one posting record, t, over which the case builds its
// Kaydedici. The writer keeps working on that same t, so changing a field between two calls
// changes what the second call writes, and SonKayitNo always speaks of the latest one.
class KaydediciTesti : public test::MotorTesti {
  protected:
    void SetUp() override {
        MotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        adres = yeniSirket();
        db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
        // The cases set up the number series and settings they count on themselves.
        calistir(db, QStringLiteral("DELETE FROM Evr"));
        // Without a row here no company decimals are set; the cases about rounding insert their
        // own.
        calistir(db, QStringLiteral("DELETE FROM PARATANIM"));
        oturum().AktifKullanici = QStringLiteral("001");
    }

    // A sales or purchase stock line of document `no`, type `tur`, as the invoice window fills it.
    void satir(const QString& no, int tur, double tutar = 100.0) {
        // Type 1 debits account 120 and credits 600 with 2 pieces going out; any other type takes
        // the purchase shape, 153 against 320 with 2 coming in, also when it stands for an order,
        // a cheque or a transfer. Fields not named here, such as Lot_No, B_Fiyat, Vade and the
        // discounts, keep what the previous line left in t, so a case that depends on them sets
        // them itself or calls sifirla first.
        t.Tarih = QStringLiteral("14.12.2026");
        t.B_Hs = tur == 1 ? 120 : 153;
        t.B_Gr = QStringLiteral("01");
        t.B_MID = tur == 1 ? QStringLiteral("001") : QStringLiteral("S1");
        t.A_Hs = tur == 1 ? 600 : 320;
        t.A_Gr = QStringLiteral("01");
        t.A_MID = tur == 1 ? QStringLiteral("S1") : QStringLiteral("002");
        t.Evrak_Kodu = tur;
        t.Evrak_No = no;
        t.islem_Kod = tur == 1 ? 4 : 3;
        t.Aciklama = QStringLiteral("Satır");
        t.islem_Dvz = QStringLiteral("YTL");
        t.Doviz_Kuru = 1.0;
        t.Tutar_Ytl = tutar;
        t.Tutar_Dvz1 = tutar / 30;
        t.Tutar_Dvz2 = tutar / 35;
        t.Stok_Kodu = QStringLiteral("S1");
        t.Giren1 = tur == 1 ? 0 : 2;
        t.Cikan1 = tur == 1 ? 2 : 0;
        t.Birim1 = QStringLiteral("AD.");
        t.Depo_Kodu = QStringLiteral("01");
        t.KDV = 18;
        // A target number left from an earlier rewrite is cleared, so a case that rewrites has to
        // set HedefKayitNo after calling satir, not before.
        t.HedefKayitNo = QString();
    }

    // With no matching row the result is not valid, and its toInt() is 0 as well. Where an
    // expected 0 must also prove that the row exists, check isValid or count the rows.
    QVariant deger(const QString& sql, std::initializer_list<QVariant> degerler = {}) {
        return tekDeger(db, sql, degerler);
    }
    int say(const QString& tablo) {
        return deger(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
    }
    // Every row of the ledger tables, to compare before and after.
    QStringList defter() { return defter(db); }
    // Turns each row into one text with its table's name in front, so comparing two lists covers
    // every column and also notices rows added or lost. Ordering by Kayit_No keeps the result
    // independent of the order in which an engine returns rows. A stock posting shows up three
    // times: in Kayit, Cari_H and Stok_H.
    static QStringList defter(const QSqlDatabase& db) {
        QStringList sonuc;
        for (const char* tablo : {"Kayit", "Cari_H", "Stok_H", "Cari_Sip", "Stok_Sip", "Cek_"}) {
            Sorgu s(db,
                    QStringLiteral("SELECT * FROM %1 ORDER BY Kayit_No").arg(QLatin1String(tablo)));
            s.calistir();
            while (s.sonraki()) {
                QStringList alanlar;
                for (int i = 0; i < s.ham().record().count(); ++i) {
                    alanlar << s.deger(i).toString();
                }
                sonuc << QLatin1String(tablo) + QLatin1Char(':') + alanlar.join(QLatin1Char('|'));
            }
        }
        return sonuc;
    }

    // A second company made from the same template, its decimals as the first's.
    QSqlDatabase ikinciSirket(const QString& ad) {
        VeritabaniAdresi ikinci;
        // On the server the copy is a database of its own, named through benzersizAd and passed to
        // sunucudaSilinecek; on the embedded engine it is one more file in the test's folder.
        if (mod() == DepolamaSunucu) {
            const QString benzersiz = benzersizAd(ad);
            ikinci = test::pgSunucusu()->baskaVeritabani(benzersiz);
            sunucudaSilinecek(benzersiz);
        } else {
            ikinci = VeritabaniAdresi::gomulu(klasor.filePath(ad + QStringLiteral(".db")));
        }
        sablonKopyasi(VeritabaniTuru::Sirket, ikinci);
        return Baglanti::ac(ikinci, VeritabaniTuru::Sirket);
    }

    VeritabaniAdresi adres;
    QSqlDatabase db;
    KayitTamponu t;
};

// A current account's side is written only beside its card locked first in the transaction,
// as every save locks its party's card (cariKartlariniKilitle), or by the writer itself for a
// posting written alone; a writer that left the lock out is a programming error, told before
// anything of the posting is written. A posting of no current account needs no card.
TEST_P(KaydediciTesti, CariYaniKartiKilitlenmedenYazilmaz) {
    struct Durum {
        const char* ad;
        int tur;  // 1 a sale (debit 120), 2 a purchase (credit 320), 0 cash to sales
        // islemde and kilitli describe the state in which the writer is called; yazilir is the
        // outcome expected from it.
        bool islemde;
        bool kilitli;
        bool yazilir;
    };
    const Durum durumlar[] = {
        {"satış, tek başına", 1, false, false, true},
        {"satış, kartı kilitli işlemde", 1, true, true, true},
        {"satış, kartı kilitsiz işlemde", 1, true, false, false},
        {"alış, kartı kilitsiz işlemde", 2, true, false, false},
        {"kasadan satışa, işlemde", 0, true, false, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Kaydedici k(db, t);
        satir(QStringLiteral("F1"), d.tur == 2 ? 2 : 1);
        // The cash case starts as a sale and swaps debit account 120 for 100. With 600 on the
        // credit side neither side is then a current account, so the posting passes without a
        // lock.
        if (d.tur == 0) {
            t.B_Hs = 100;
            t.B_MID = QStringLiteral("001");
        }
        const QStringList once = defter();
        const auto yaz = [&] {
            if (d.kilitli) {
                cariKartlariniKilitle(db, {QStringLiteral("001"), QStringLiteral("002")});
            }
            k.CARIHEKLE();
        };
        if (!d.islemde) {
            yaz();
        } else if (d.yazilir) {
            Islem islem(db);
            yaz();
            islem.onayla();
        } else {
            Islem islem(db);
            EXPECT_THROW(yaz(), VeriHatasi);
        }
        // CARIHEKLE adds two rows, the header in Kayit and the amount row in Cari_H; a refused
        // posting must add neither.
        EXPECT_EQ(defter().size() - once.size(), d.yazilir ? 2 : 0);
    }
}

TEST_P(KaydediciTesti, NumaralarVeritabanindanDetayAyniNumarada) {
    Kaydedici k(db, t);
    satir(QStringLiteral("F1"), 1);
    k.CARIHEKLE();
    EXPECT_EQ(t.SonKayitNo.toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Kayit_No FROM Cari_H")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT User_Code FROM Kayit")).toString(), "001");
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Kayit")).toInt(), 0);
    {
        Islem islem(db);
        test::kartlariKilitle(db);
        // Fifty-six more postings bring the numbers up to 57 before two of them are voided.
        for (int i = 2; i <= 57; ++i) {
            satir(QStringLiteral("F%1").arg(i), 1);
            k.CARIHEKLE();
        }
        islem.onayla();
    }
    // Voids the highest posting and one in the middle. A number taken from the highest live row
    // would come out as 57 and one that fills gaps as 30; the 58 expected below rules out both.
    k.EVRAKSIL(QStringLiteral("F57"), 1);
    k.EVRAKSIL(QStringLiteral("F30"), 1);
    satir(QStringLiteral("F58"), 1);
    k.STOKHEKLE();
    EXPECT_EQ(t.SonKayitNo.toInt(), 58) << "voided rows count";
    // The stock writer puts its stock row and its amount row under the number drawn for the
    // header, which is how the three are joined later.
    EXPECT_EQ(deger(QStringLiteral("SELECT Kayit_No FROM Stok_H")).toInt(), 58);
    EXPECT_EQ(deger(QStringLiteral("SELECT Kayit_No FROM Cari_H WHERE Kayit_No = 58")).toInt(), 58);
}

TEST_P(KaydediciTesti, TutarSatiriVarsayilanlari) {
    Kaydedici k(db, t);
    satir(QStringLiteral("F1"), 1, 12.3456789);
    // Missing values go two ways on insert: discount, purchase link and price become 0, while the
    // discount rate and a blank due date are stored as NULL.
    t.iskonto = QVariant();
    t.iskonto_Oran = QVariant();
    t.Alis_Kyt_No = QVariant();
    t.B_Fiyat = QVariant();
    t.Vade = QStringLiteral("   ");
    k.CARIHEKLE();
    EXPECT_EQ(t.iskonto.toInt(), 0);
    // The writer fills the default into the record too, not just into the row. toInt() gives 0 for
    // a missing value as well, so isValid is what proves it.
    EXPECT_TRUE(t.Alis_Kyt_No.isValid() && t.Alis_Kyt_No.toInt() == 0);
    Sorgu s(db,
            QStringLiteral("SELECT iskonto, iskonto_Oran, Alis_Kyt_No, B_Fiyat, Vade, Tutar_Ytl "
                           "FROM Cari_H"));
    s.calistir();
    ASSERT_TRUE(s.sonraki());
    EXPECT_EQ(s.deger(0).toDouble(), 0.0);
    EXPECT_TRUE(s.deger(1).isNull()) << "no rate stays no value on insert";
    EXPECT_EQ(s.deger(2).toInt(), 0);
    EXPECT_EQ(s.deger(3).toDouble(), 0.0);
    EXPECT_TRUE(s.deger(4).isNull());
    EXPECT_DOUBLE_EQ(s.deger(5).toDouble(), 12.3456789) << "ledger amounts are not rounded";

    // The next line without its own description carries the first one's.
    const QVariant ilk = t.SonKayitNo;
    // Aciklama is not touched here: t still holds the first line's text, and that is what the
    // second posting stores.
    t.Evrak_No = QStringLiteral("F2");
    t.Vade = QStringLiteral("15.02.2027");
    k.CARIHEKLE();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Aciklama FROM Cari_H WHERE Kayit_No = ?"), {t.SonKayitNo})
            .toString(),
        "Satır");
    EXPECT_EQ(deger(QStringLiteral("SELECT Vade FROM Cari_H WHERE Kayit_No = ?"), {t.SonKayitNo})
                  .toDate(),
              QDate(2027, 2, 15));

    // The rewrite stores 0 for no rate and keeps a due date it is not given.
    t.HedefKayitNo = t.SonKayitNo.toString();
    // An empty due date in a rewrite means "not given", so 15.02.2027 stays. The missing discount
    // rate is treated differently from the insert: it was stored as NULL there and becomes 0 here.
    t.Vade = QString();
    t.Aciklama = QStringLiteral("Yeni");
    k.CARIHGUNCELLE();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT iskonto_Oran FROM Cari_H WHERE Kayit_No = ?"), {t.SonKayitNo})
            .toDouble(),
        0.0);
    EXPECT_EQ(deger(QStringLiteral("SELECT Vade FROM Cari_H WHERE Kayit_No = ?"), {t.SonKayitNo})
                  .toDate(),
              QDate(2027, 2, 15));
    // The first posting still has its own text, so the rewrite reached only the row named by
    // HedefKayitNo.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Aciklama FROM Cari_H WHERE Kayit_No = ?"), {ilk}).toString(),
        "Satır");
}

TEST_P(KaydediciTesti, GuncellemeEksikBaslikVeSatir) {
    Kaydedici k(db, t);
    satir(QStringLiteral("F1"), 1);
    k.CARIHEKLE();
    const int ilk = t.SonKayitNo.toInt();

    // A voided posting is rewritten and stays voided.
    k.EVRAKSIL(QStringLiteral("F1"), 1);
    // HedefKayitNo says which posting to rewrite and SonKayitNo reports where it ended up. Equal
    // numbers mean it was rewritten in place.
    t.HedefKayitNo = QString::number(ilk);
    t.Tutar_Ytl = 150.0;
    k.CARIHGUNCELLE();
    EXPECT_EQ(t.SonKayitNo.toInt(), ilk);
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Kayit WHERE Kayit_No = ?"), {ilk}).toInt(), 1);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?"), {ilk}).toDouble(),
        150.0);

    // The header went missing: a new one is added and the amount row moves under it.
    calistir(db, QStringLiteral("DELETE FROM Kayit WHERE Kayit_No = ?"), {ilk});
    k.CARIHGUNCELLE();
    // The posting now lives under a new number, and SonKayitNo is how the caller learns it; the
    // number in HedefKayitNo no longer names a header.
    const int yeni = t.SonKayitNo.toInt();
    EXPECT_NE(yeni, ilk);
    EXPECT_EQ(say(QStringLiteral("Cari_H")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Kayit_No FROM Cari_H")).toInt(), yeni);

    // A header of its own with no amount row cannot be rewritten: nothing is written.
    t.HedefKayitNo = QStringLiteral("999");
    const QStringList once = defter();
    EXPECT_THROW(k.CARIHGUNCELLE(), VeriHatasi);
    EXPECT_EQ(defter(), once);

    // KAYITGUNCELLE on a missing number appends a header.
    t.HedefKayitNo = QStringLiteral("998");
    k.KAYITGUNCELLE();
    // Unlike CARIHGUNCELLE, which needs an amount row to rewrite, this writer deals with the
    // header alone and so can add one.
    EXPECT_GT(t.SonKayitNo.toInt(), yeni);
    // The original header was deleted above, so the two are the one CARIHGUNCELLE added and the
    // one just appended.
    EXPECT_EQ(say(QStringLiteral("Kayit")), 2);
}

// One lot case: the stock lines already present, which of their documents are voided, and then the
// line under test with the lot it is given and the lot it must end up with.
struct LotDurumu {
    const char* ad;
    std::vector<std::pair<int, int>> mevcut;  // document type, lot of existing lines
    std::vector<int> silinecek;               // lots whose documents are voided
    int tur;
    // An empty or blank text asks for a new lot on a purchase line, while a QVariant with no value
    // means the line has no lot and is stored as 0.
    QVariant lot;
    QVariant beklenen;
};

TEST_P(KaydediciTesti, LotKurali) {
    // A drawn lot is the highest lot in Stok_H plus one, whatever the type of the line that holds
    // it and whether or not its document is voided: lots 40 on a sale and 3 on a purchase give 41.
    // Only the lines of types 2, 3 and 6 draw here; the sale keeps 0 although lot 4 exists.
    const LotDurumu durumlar[] = {
        {"next after 1, 2, 7", {{2, 1}, {3, 2}, {6, 7}}, {}, 2, QString(), 8},
        {"first lot", {}, {}, 2, QString(), 1},
        {"lot 0 only", {{2, 0}}, {}, 6, QStringLiteral("  "), 1},
        {"voided lots still count", {{2, 1}, {2, 9}}, {9}, 2, QString(), 10},
        {"sales lines take no lot", {{2, 4}}, {}, 1, QString(), 0},
        {"a given lot stays", {{2, 4}}, {}, 2, QStringLiteral("5"), 5},
        {"no value is no lot", {{2, 4}}, {}, 2, QVariant(), 0},
        {"a sales line's lot counts too", {{1, 40}, {2, 3}}, {}, 3, QString(), 41},
    };
    // Counts on across the cases so that no two documents share a number; EVRAKSIL goes by number
    // and type and would otherwise void more than the one meant.
    int belge = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The highest lot is sought in the whole table, so rows left from the previous case would
        // turn the "first lot" case's 1 into 9.
        calistir(db, QStringLiteral("DELETE FROM Stok_H"));
        calistir(db, QStringLiteral("DELETE FROM Kayit"));
        Kaydedici k(db, t);
        for (const auto& [tur, lot] : d.mevcut) {
            satir(QStringLiteral("M%1").arg(++belge), tur);
            t.Lot_No = lot;
            k.STOKHEKLE();
            // Voids the document just written if its lot is listed, before the line under test
            // draws its own.
            if (std::find(d.silinecek.begin(), d.silinecek.end(), lot) != d.silinecek.end()) {
                k.EVRAKSIL(t.Evrak_No.toString(), tur);
            }
        }
        satir(QStringLiteral("Y%1").arg(++belge), d.tur);
        t.Lot_No = d.lot;
        k.STOKHEKLE();
        // The lot is checked in the record and in the stored row, because a caller goes on working
        // with the value handed back in t.
        EXPECT_EQ(t.Lot_No.toInt(), d.beklenen.toInt());
        EXPECT_EQ(
            deger(QStringLiteral("SELECT Lot_No FROM Stok_H WHERE Kayit_No = ?"), {t.SonKayitNo})
                .toInt(),
            d.beklenen.toInt());
    }
}

TEST_P(KaydediciTesti, GuncellemeLotuEklemeGibiCekilir) {
    Kaydedici k(db, t);
    for (const auto& [tur, lot] : {std::pair{2, 3}, std::pair{3, 8}, std::pair{6, 9}}) {
        satir(QStringLiteral("A%1").arg(lot), tur);
        t.Lot_No = lot;
        k.STOKHEKLE();
    }
    // This line already has lot 1. Emptying Lot_No for the rewrite gives that lot up and asks for
    // a new one, so neither 1 nor a reuse of 9 is right, but 9 + 1.
    satir(QStringLiteral("I1"), 3);
    t.Lot_No = 1;
    k.STOKHEKLE();
    t.HedefKayitNo = t.SonKayitNo.toString();
    t.Lot_No = QString();
    k.STOKHGUNCELLE();
    EXPECT_EQ(t.Lot_No.toInt(), 10) << "the rewrite passes the dispatch note's lot 9 too";
}

TEST_P(KaydediciTesti, DepoGuncellemedeKalirAktarimdaDegisir) {
    Kaydedici k(db, t);
    satir(QStringLiteral("F1"), 1);
    k.STOKHEKLE();
    t.HedefKayitNo = t.SonKayitNo.toString();
    // Warehouse and quantity change together, so the checks below show that the rewrite did take
    // place (5 is stored) and left out just the warehouse, which stays 01.
    t.Depo_Kodu = QStringLiteral("02");
    t.Cikan1 = 5;
    k.STOKHGUNCELLE();
    EXPECT_EQ(deger(QStringLiteral("SELECT Depo_Kodu FROM Stok_H")).toString(), "01");
    EXPECT_EQ(deger(QStringLiteral("SELECT Cikan1 FROM Stok_H")).toDouble(), 5.0);

    satir(QStringLiteral("ST1"), 24);
    t.islem_Kod = 54;
    t.Lot_No = 0;
    k.DEPOAKTAREKLE();
    const QVariant aktarim = t.SonKayitNo;
    EXPECT_FALSE(
        deger(QStringLiteral("SELECT 1 FROM Cari_H WHERE Kayit_No = ?"), {aktarim}).isValid())
        << "a transfer has no amount row";
    // The transfer has its own rewrite method because here the warehouse is the very thing that
    // may change, from 01 to 03.
    t.HedefKayitNo = aktarim.toString();
    t.Depo_Kodu = QStringLiteral("03");
    k.DEPOAKTARGUNCELLE();
    EXPECT_EQ(deger(QStringLiteral("SELECT Depo_Kodu FROM Stok_H WHERE Kayit_No = ?"), {aktarim})
                  .toString(),
              "03");

    // A posting without a stock row cannot be rewritten as one.
    t.HedefKayitNo = QStringLiteral("12345");
    EXPECT_THROW(k.STOKHGUNCELLE(), VeriHatasi);
}

// Every insert and rewrite of a stock line writes what the line keeps of how its document showed
// it: as the caller gives it, else the price the line is stored at and nothing shown with VAT, so
// no rewrite leaves an earlier price beside a new one. A warehouse transfer has no price.
TEST_P(KaydediciTesti, StokSatiriGosterilenFiyatiHerYazimdaYazilir) {
    Kaydedici k(db, t);
    // Reads the three columns of the posting last written and joins them, with a dash for NULL. A
    // missing row gives an empty text, which cannot be mistaken for three NULLs. QString::number
    // prints six significant digits by default, enough for the values used here.
    const auto gosterilen = [&](const char* tablo) {
        Sorgu s(db,
                QStringLiteral("SELECT Girilen_Fiyat, Kdv_Dahil_Tutar, Kdv_Dahil_Fiyat FROM %1 "
                               "WHERE Kayit_No = ?")
                    .arg(QLatin1String(tablo)),
                {t.SonKayitNo});
        s.calistir();
        QStringList l;
        if (s.sonraki()) {
            for (int i = 0; i < 3; ++i) {
                l << (s.deger(i).isNull() ? QStringLiteral("-")
                                          : QString::number(s.deger(i).toDouble()));
            }
        }
        return l.join(QLatin1Char('|'));
    };
    for (const bool siparis : {false, true}) {
        SCOPED_TRACE(siparis ? "order line" : "stock line");
        const char* tablo = siparis ? "Stok_Sip" : "Stok_H";
        // Runs the same steps through the order pair or the stock pair of writers, so both tables
        // are held to one rule.
        const auto yaz = [&](bool yeni) {
            if (siparis) {
                yeni ? k.SIPSTOKEKLE() : k.SIPSTOKGUNCELLE();
            } else {
                yeni ? k.STOKHEKLE() : k.STOKHGUNCELLE();
            }
        };
        // The second round would otherwise begin with what the first one left in t, such as its
        // lot, which satir does not clear.
        t.sifirla();
        satir(QStringLiteral("G1"), 1);
        t.B_Fiyat = 10;
        // The parts are the price as entered, the line amount with VAT and the unit price with
        // VAT, in the order the columns are read back. At 18 percent 10.005 gives 11.8059, shown
        // as 11.81, and two pieces give 23.6118, shown as 23.61.
        t.Gosterilen = KayitTamponu::GosterilenKalem{10.005, 23.61, 11.81};
        yaz(true);
        EXPECT_EQ(gosterilen(tablo), "10.005|23.61|11.81");
        t.HedefKayitNo = t.SonKayitNo.toString();
        // With nothing shown the writer falls back to B_Fiyat, so the stored 10.005 has to become
        // 12 and the two VAT columns have to be emptied, not left from the insert.
        t.Gosterilen.reset();
        t.B_Fiyat = 12;
        yaz(false);
        EXPECT_EQ(gosterilen(tablo), "12|-|-") << "a rewrite that gives none";
        // A price given without its VAT parts: 12.5 is stored in preference to the 12 in B_Fiyat,
        // and the two parts left out become NULL.
        t.Gosterilen = KayitTamponu::GosterilenKalem{12.5, {}, {}};
        yaz(false);
        EXPECT_EQ(gosterilen(tablo), "12.5|-|-");
        t.HedefKayitNo = QString();
        t.Gosterilen.reset();
        t.B_Fiyat = QVariant();
        yaz(true);
        EXPECT_EQ(gosterilen(tablo), "0|-|-") << "a line stored at no price";
    }
    t.sifirla();
    satir(QStringLiteral("ST1"), 24);
    t.islem_Kod = 54;
    t.Lot_No = 0;
    // A price is set on purpose, to show that the transfer stores none even when the record
    // carries one.
    t.B_Fiyat = 7;
    k.DEPOAKTAREKLE();
    EXPECT_EQ(gosterilen("Stok_H"), "-|-|-");
}

TEST_P(KaydediciTesti, SiparisTutarlariYuvarlanir) {
    calistir(db, QStringLiteral("INSERT INTO PARATANIM (TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS, "
                                "DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR) "
                                "VALUES (2, 2, 3, 2, 0, 2, 2)"));
    Kaydedici k(db, t);
    satir(QStringLiteral("S1"), 7, 10.005);
    // The amounts are cut to 2, 3 and 0 decimals by the row above: 10.005 becomes 10.01, 1.23456
    // becomes 1.235 and 2.5 becomes 3. The last shows that a half goes up; rounding halves to even
    // would give 2.
    t.Tutar_Dvz1 = 1.23456;
    t.Tutar_Dvz2 = 2.5;
    // Order lines take no lot, so the 5 is replaced by 0 in the record as well as in Stok_Sip.
    t.Lot_No = 5;
    t.iskonto = 1.5;
    t.iskonto_Oran = 10;
    k.SIPSTOKEKLE();
    EXPECT_EQ(t.Lot_No.toInt(), 0);
    Sorgu s(db, QStringLiteral("SELECT Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Ftr FROM Cari_Sip"));
    s.calistir();
    ASSERT_TRUE(s.sonraki());
    EXPECT_DOUBLE_EQ(s.deger(0).toDouble(), 10.01);
    EXPECT_DOUBLE_EQ(s.deger(1).toDouble(), 1.235);
    EXPECT_DOUBLE_EQ(s.deger(2).toDouble(), 3.0);
    EXPECT_EQ(s.deger(3).toInt(), 0) << "an order line starts open";
    EXPECT_EQ(deger(QStringLiteral("SELECT Lot_No FROM Stok_Sip")).toInt(), 0);

    // The same amount on an invoice line keeps every decimal.
    satir(QStringLiteral("F1"), 1, 10.005);
    k.CARIHEKLE();
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Tutar_Ytl FROM Cari_H")).toDouble(), 10.005);

    // A rewrite stores a changed warehouse and discount.
    satir(QStringLiteral("S1"), 7, 20.0);
    // The table holds a single order line, so its number can be read without a condition. It is
    // set after satir, which has just cleared the field.
    t.HedefKayitNo = deger(QStringLiteral("SELECT Kayit_No FROM Stok_Sip")).toString();
    t.Depo_Kodu = QStringLiteral("09");
    t.iskonto = 99;
    t.iskonto_Oran = 12.5;
    k.SIPSTOKGUNCELLE();
    EXPECT_EQ(deger(QStringLiteral("SELECT Depo_Kodu FROM Stok_Sip")).toString(), "09");
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT iskonto FROM Cari_Sip")).toDouble(), 99.0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT iskonto_Oran FROM Cari_Sip")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Tutar_Ytl FROM Cari_Sip")).toDouble(), 20.0);
}

TEST_P(KaydediciTesti, CekSatirlari) {
    // The account in the second argument decides the sign: 101 and 103 turn the amount negative,
    // 120 leaves it as it is.
    EXPECT_EQ(Kaydedici::cekTutari(250, 101), -250);
    EXPECT_EQ(Kaydedici::cekTutari(250, 103), -250);
    EXPECT_EQ(Kaydedici::cekTutari(250, 120), 250);

    Kaydedici k(db, t);
    satir(QStringLiteral("C1"), 15);
    t.CekVade = QStringLiteral("01.03.2027");
    // satir gave this record credit account 320, so the 250 stays positive.
    t.Tutar = Kaydedici::cekTutari(250, t.A_Hs);
    t.Para_Birim = QStringLiteral("YTL");
    t.Banka = QVariant();
    k.CEKEKLE();
    const QVariant no = t.SonKayitNo;
    EXPECT_EQ(deger(QStringLiteral("SELECT Banka FROM Cek_ WHERE Kayit_No = ?"), {no}).toString(),
              "");
    // toString() returns an empty text for NULL too, so this second check is needed to show that
    // the insert stored an empty bank name.
    EXPECT_FALSE(deger(QStringLiteral("SELECT Banka FROM Cek_ WHERE Kayit_No = ?"), {no}).isNull());
    EXPECT_EQ(deger(QStringLiteral("SELECT Vade FROM Cek_")).toDate(), QDate(2027, 3, 1));

    t.HedefKayitNo = no.toString();
    k.CEKGUNCELLE();
    // The same missing bank is stored as NULL by the rewrite, so insert and rewrite differ here
    // and a reader of the table meets both forms.
    EXPECT_TRUE(deger(QStringLiteral("SELECT Banka FROM Cek_ WHERE Kayit_No = ?"), {no}).isNull());

    // The cheque row went missing: the rewrite adds it.
    calistir(db, QStringLiteral("DELETE FROM Cek_"));
    // HedefKayitNo still names the posting, whose header is untouched; only its row in Cek_ was
    // deleted.
    k.CEKGUNCELLE();
    EXPECT_EQ(say(QStringLiteral("Cek_")), 1);

    // A cheque without a due date is refused and leaves nothing behind.
    const QStringList once = defter();
    {
        Islem islem(db);
        // The credit side is a current account, so inside a transaction its card must be locked
        // first. Without this the writer would throw a VeriHatasi about the lock, and the check
        // below would pass without the due date having been looked at.
        test::kartlariKilitle(db);
        satir(QStringLiteral("C2"), 15);
        t.CekVade = QVariant();
        EXPECT_THROW(k.CEKEKLE(), VeriHatasi);
    }
    EXPECT_EQ(defter(), once);
}

TEST_P(KaydediciTesti, UcuncuSatirdaHataBelgeyiGeriAlir) {
    Kaydedici k(db, t);
    // It has type 5 and the number of the invoice written below, so it shows whether undoing goes
    // by number alone or by number and type.
    satir(QStringLiteral("F9"), 5);  // a dispatch note sharing the number stays
    k.STOKHEKLE();
    const QStringList once = defter();

    // Inside the document's transaction the ledger is exactly as before.
    try {
        Islem islem(db);
        test::kartlariKilitle(db);
        for (int i = 1; i <= 3; ++i) {
            satir(QStringLiteral("F9"), 1);
            if (i == 3) {
                // A quantity that is not a number makes the third line fail after two good ones
                // have been written in the same transaction.
                t.Giren1 = QStringLiteral("iki");
            }
            k.STOKHEKLE();
        }
        islem.onayla();
        // Reached only if nothing was thrown, which would mean the bad quantity had been taken.
        ADD_FAILURE() << "the third line was accepted";
    } catch (const VeriHatasi& hata) {
        EXPECT_EQ(hata.numara(), HataNo::TurUyusmazligi);
    }
    EXPECT_EQ(defter(), once);

    // Written line by line without one, the failing line voids the document's earlier lines
    // and only them.
    for (int i = 1; i <= 3; ++i) {
        satir(QStringLiteral("F9"), 1);
        if (i == 3) {
            t.Tarih = QStringLiteral("31.02.2026");
            EXPECT_THROW(k.STOKHEKLE(), VeriHatasi);
        } else {
            k.STOKHEKLE();
        }
    }
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Evrak_No = 'F9' AND Evrak_Kodu = 1 "
                             "AND Sil = 1"))
            .toInt(),
        2);
    // The one live posting left is the dispatch note, which the next check recognises by its type.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Evrak_Kodu FROM Kayit WHERE Sil = 0")).toInt(), 5);
}

// A side that names its account by neither group nor id names no account: every writer refuses
// the row, alone, rewriting or in a bulk section, with the empty-value error, and writes nothing.
TEST_P(KaydediciTesti, GrupVeHesapKoduOlmayanYanaKayitYazilmaz) {
    Kaydedici k(db, t);
    satir(QStringLiteral("F1"), 1);
    k.CARIHEKLE();
    const QString yazilan = t.SonKayitNo.toString();
    const struct {
        const char* ad;
        // Runs after satir has filled the record afresh, so it spoils a complete posting and the
        // empty account is the only thing wrong with it.
        std::function<void()> bosalt;
        std::function<void()> yaz;
    } durumlar[] = {
        {"debit side empty texts, amount row",
         [&] {
             t.taraflariYaz({600, QString(), QString()}, {120, "01", "001"});
         },
         [&] { k.CARIHEKLE(); }},
        {"credit side blanks, stock row",
         [&] {
             // Blanks count as empty, for the group as well as for the account id.
             t.taraflariYaz({120, "01", "001"}, {600, QStringLiteral(" "), QStringLiteral("  ")});
         },
         [&] { k.STOKHEKLE(); }},
        {"credit side no values, rewrite of a stored row",
         [&] {
             t.A_Gr = QVariant();
             t.A_MID = QVariant();
             // Set here because satir, called just before, has cleared it. The stored posting must
             // come through the refused rewrite unchanged.
             t.HedefKayitNo = yazilan;
         },
         [&] { k.CARIHGUNCELLE(); }},
        {"order row",
         [&] {
             t.taraflariYaz({120, "01", "001"}, {600, "", ""});
         },
         [&] { k.SIPCARIEKLE(); }},
        {"bulk section",
         [&] {
             t.taraflariYaz({600, "", ""}, {120, "01", "001"});
         },
         [&] {
             // Whether the refusal comes while the record is collected or when the batch is sent,
             // the exception leaves this block before onayla and the transaction is undone.
             Islem islem(db);
             test::kartlariKilitle(db);
             k.topluBasla({}, 4);
             k.CARIHEKLE();
             k.topluBitir();
             islem.onayla();
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QStringList once = defter();
        satir(QStringLiteral("F2"), 1);
        d.bosalt();
        try {
            d.yaz();
            ADD_FAILURE() << "the row was written";
        } catch (const VeriHatasi& hata) {
            // The number matters: a missing card lock would be a VeriHatasi too, and checking the
            // type alone would not tell the two apart.
            EXPECT_EQ(hata.numara(), HataNo::GecersizBos);
        }
        EXPECT_EQ(defter(), once);
    }
}

TEST_P(KaydediciTesti, EvrakSilBosNumaraDokunmaz) {
    Kaydedici k(db, t);
    satir(QString(), 1);
    k.CARIHEKLE();
    // An empty number names no document. Taken literally it would match the posting above, and any
    // other posting of that type saved without a number.
    k.EVRAKSIL(QString(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Kayit")).toInt(), 0);
}

TEST_P(KaydediciTesti, EvrakNumaralari) {
    // First draw of a series without a row.
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("K"), true).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'")).toInt(), 2);
    calistir(db, QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('S', 41), ('F', 41)"));
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("S"), true).toInt(), 41);
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'S'")).toInt(), 42);
    // Drawing from S left F at 41 although both started there, so each series advances by itself.
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("F"), false).toInt(), 41);
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("F"), false).toInt(), 41) << "a proposal never advances";
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("C"), true).toInt(), 1);
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("C"), true).toInt(), 2);
    EXPECT_EQ(EVRNOAL(db, QStringLiteral("C"), true).toString(), "3") << "read as a whole number";
}

// A draw that fails takes the document down with it: nothing of it stays saved.
TEST_P(KaydediciTesti, NumaraAlinamazsaBelgeGeriAlinir) {
    calistir(db, QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('K', 7)"));
    bool atti = false;
    try {
        Islem islem(db);
        test::kartlariKilitle(db);
        Kaydedici k(db, t);
        satir(QStringLiteral("K7"), 1);
        k.CARIHEKLE();
        // Makes the draw below fail after the document has been written. Both engines undo a
        // dropped table with the transaction, so Evr is back afterwards with its 7 and can be read
        // by the last check.
        calistir(db, QStringLiteral("DROP TABLE Evr"));
        EVRNOAL(db, QStringLiteral("K"), true);
        islem.onayla();
    } catch (const VeriHatasi&) {
        atti = true;
    }
    EXPECT_TRUE(atti) << "the draw reports its error to the save";
    EXPECT_EQ(say(QStringLiteral("Kayit")), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'")).toInt(), 7);
}

TEST_P(KaydediciTesti, LotOnerisiVeBelgeServisleri) {
    Kaydedici k(db, t);
    // With no stock line at all there is no lot to count on from, and the proposal is a value that
    // is not valid instead of 1.
    EXPECT_FALSE(LOTNOBUL(db).isValid());
    for (const auto& [tur, lot] :
         {std::pair{2, 3}, std::pair{2, 9}, std::pair{6, 20}, std::pair{2, 0}}) {
        // The highest of the lots 3, 9, 20 and 0 is the 20 on a type 6 line, so the proposal is
        // 21. The line with lot 0 comes last and must not pull it down.
        satir(QStringLiteral("L%1").arg(lot), tur);
        t.Lot_No = lot;
        k.STOKHEKLE();
    }
    EXPECT_EQ(LOTNOBUL(db).toInt(), 21) << "purchase dispatch notes count as invoices do";
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1"));
    EXPECT_EQ(LOTNOBUL(db).toInt(), 21) << "and voided ones too";

    // The first call adds the invoice's row and the second finds it: both return true and one row
    // is left.
    EXPECT_TRUE(FTRKONT(db, QStringLiteral("F100")));
    EXPECT_TRUE(FTRKONT(db, QStringLiteral("F100")));
    EXPECT_EQ(say(QStringLiteral("Fatura")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Kdv_Dahil FROM Fatura")).toInt(), 0);

    calistir(db, QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Sil) VALUES "
                                "('I5', 1, 0), ('I5', 2, 1), ('I6', 1, 0)"));
    // A blank target number moves nothing, so the two lines of I5 stay where they are.
    TAKSITAKTAR(db, {QStringLiteral("I5")}, QStringLiteral(" "));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = 'I5'")).toInt(),
              2);
    TAKSITAKTAR(db, {QStringLiteral("I5")}, QStringLiteral("F77"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = 'F77'")).toInt(),
              2)
        << "voided lines move too";

    // Named by type and account, only that document's plan moves, and it takes the new
    // document's type: a dispatch note's plan becomes the invoice's.
    calistir(db, QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, MID1, Grup_Kodu, "
                                "Taksit_Sayisi, Sil) VALUES ('I8', 5, 'C1', '01', 1, 0), "
                                "('I8', 5, 'C1', '01', 2, 1), ('I8', 1, 'C1', '01', 1, 0), "
                                "('I8', 5, 'C2', '01', 1, 0)"));
    // Of the four lines under I8 the two of type 5 and account C1 move, one of them voided, and
    // become type 1 under F88. The type 1 line of C1 and the type 5 line of C2 stay, which shows
    // that type and account are both compared.
    TAKSITAKTAR(db, {QStringLiteral("I8")}, QStringLiteral("F88"), EvrakKodu::Satis_Irsaliyesi,
                EvrakKodu::Satis_Faturasi, QStringLiteral("01"), QStringLiteral("C1"));
    Sorgu s(db, QStringLiteral("SELECT Evrak_No || ' ' || CAST(Evrak_Kodu AS VARCHAR(4)) || ' ' "
                               "|| MID1 FROM Taksit_H WHERE Evrak_No IN ('I8', 'F88') ORDER BY "
                               "Evrak_No, Evrak_Kodu, MID1, Taksit_Sayisi"));
    s.calistir();
    QStringList satirlar;
    while (s.sonraki()) {
        satirlar << s.deger(0).toString();
    }
    EXPECT_EQ(satirlar, QStringList({"F88 1 C1", "F88 1 C1", "I8 1 C1", "I8 5 C2"}));
}

// Two users saving purchase documents at once: every number, document number and lot is
// handed out once.
TEST_P(KaydediciTesti, IkiKullaniciAyniAnda) {
    constexpr int BelgeSayisi = 15;
    const auto kullanici = [this](const QString& kod, QStringList* hatalar) {
        // An exception that leaves a thread's function ends the whole program, so errors are
        // gathered as text and checked after the threads have joined. Each thread gets its own
        // list and needs no lock for it.
        try {
            // Qt allows a database connection to be used only in the thread that opened it, so
            // each user opens one from the address and does not touch the fixture's db or t.
            const QSqlDatabase baglanti = Baglanti::ac(adres, VeritabaniTuru::Sirket);
            KayitTamponu tampon;
            Kaydedici k(baglanti, tampon, kod);
            for (int i = 0; i < BelgeSayisi; ++i) {
                Islem islem(baglanti);
                // The locks come first in each transaction, before the number is drawn, as the
                // writer demands for account 320.
                test::kartlariKilitle(baglanti);
                const QString no =
                    QStringLiteral("K") + EVRNOAL(baglanti, QStringLiteral("K"), true).toString();
                for (int satirNo = 0; satirNo < 3; ++satirNo) {
                    // Starts each line from an empty record, since the writer has put the lot it
                    // drew into the last one; the empty Lot_No below asks for a new lot.
                    tampon.sifirla();
                    tampon.Tarih = QDate(2026, 12, 14);
                    tampon.taraflariYaz({153, QStringLiteral("01"), QStringLiteral("S1")},
                                        {320, QStringLiteral("01"), QStringLiteral("002")});
                    tampon.Evrak_Kodu = 2;
                    tampon.Evrak_No = no;
                    tampon.Tutar_Ytl = 10.0;
                    tampon.Lot_No = QString();
                    tampon.Giren1 = 1;
                    k.STOKHEKLE();
                }
                islem.onayla();
            }
        } catch (const VeriHatasi& hata) {
            *hatalar << hata.ayrinti();
        }
        // Placed after the catch so that this thread's connection is closed after a failure too.
        Baglanti::buIplikteKapat();
    };
    QStringList hatalar1, hatalar2;
    std::thread birinci(kullanici, QStringLiteral("001"), &hatalar1);
    std::thread ikinci(kullanici, QStringLiteral("002"), &hatalar2);
    birinci.join();
    ikinci.join();
    EXPECT_TRUE(hatalar1.isEmpty()) << hatalar1.join(' ').toStdString();
    EXPECT_TRUE(hatalar2.isEmpty()) << hatalar2.join(' ').toStdString();

    // 2 users, 15 documents each and 3 lines per document make 90 postings under 30 document
    // numbers.
    EXPECT_EQ(say(QStringLiteral("Kayit")), 2 * BelgeSayisi * 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT Evrak_No) FROM Kayit")).toInt(),
              2 * BelgeSayisi);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT Lot_No) FROM Stok_H")).toInt(),
              2 * BelgeSayisi * 3);
    // Ninety different lots with 90 as the highest mean that they run from 1 without a gap.
    EXPECT_EQ(deger(QStringLiteral("SELECT MAX(Lot_No) FROM Stok_H")).toInt(), 2 * BelgeSayisi * 3);
    // Thirty numbers were drawn from a series that began at 1, so 31 is next.
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'")).toInt(),
              2 * BelgeSayisi + 1);
}

// The posting records of the bulk writers, each as its writer fills the record.
struct TopluDurum {
    const char* ad;
    std::function<void(KayitTamponu&)> doldur;
    // The two flags choose the writer in yaz: neither gives CARIHEKLE, stoklu alone STOKHEKLE,
    // siparis alone SIPCARIEKLE and both SIPSTOKEKLE.
    bool stoklu = false;
    bool siparis = false;
};

// The single writer of the record's kind.
void yaz(Kaydedici& k, const TopluDurum& d) {
    if (d.siparis) {
        d.stoklu ? k.SIPSTOKEKLE() : k.SIPCARIEKLE();
    } else {
        d.stoklu ? k.STOKHEKLE() : k.CARIHEKLE();
    }
}

// The company's decimals of YTL, USD and EURO amounts: 2, 3 and 0.
void ondaliklariYaz(const QSqlDatabase& db) {
    // Emptied first so that the table holds exactly one row, whatever was there before.
    calistir(db, QStringLiteral("DELETE FROM PARATANIM"));
    calistir(db, QStringLiteral("INSERT INTO PARATANIM (TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS, "
                                "DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR) "
                                "VALUES (2, 2, 3, 2, 0, 2, 2)"));
}

// An account's opening in one currency: the account debited (a balance) or credited against
// the opening counter account.
std::function<void(KayitTamponu&)> cariAcilis(const char* doviz, bool borc, QVariant ytl,
                                              QVariant dvz1, double dvz2) {
    // The returned function keeps copies of the arguments, but of doviz only the pointer, so pass
    // a string literal or a text that outlives it.
    return [=](KayitTamponu& t) {
        t.Tarih = QDate(2027, 1, 1);
        t.islem_Kod = IslemKodu::Devir_Kaydi;
        t.Evrak_Kodu = EvrakKodu::Evrak_Yok;
        t.Evrak_No = QStringLiteral("K1");
        t.Aciklama = QString();
        t.islem_Dvz = QString::fromLatin1(doviz);
        t.Doviz_Kuru = 0;
        t.iskonto_Oran = 0;
        t.iskonto = 0;
        t.B_Fiyat = 0;
        t.Alis_Kyt_No = 0;
        t.KDV = 0;
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = dvz1;
        t.Tutar_Dvz2 = dvz2;
        const HesapUclusu hesap{120, QStringLiteral("01"), QStringLiteral("C7")};
        const HesapUclusu karsi{DevirKarsiHesabi::Ana, DevirKarsiHesabi::grup(),
                                DevirKarsiHesabi::hesap()};
        // The debit side comes first in taraflariYaz. Exchanging the two is all that separates a
        // balance from a credit balance; the amounts stay positive either way.
        t.taraflariYaz(borc ? hesap : karsi, borc ? karsi : hesap);
    };
}

// The stock line of an opening or a purchase of card S7.
std::function<void(KayitTamponu&)> stokSatiri(int evrakKodu, QVariant depo, QVariant lot,
                                              QVariant miktar, QVariant fiyat) {
    return [=](KayitTamponu& t) {
        // Fills the fields both kinds share and then overwrites what a stock line has of its own.
        // The amount is quantity times price: 2.5 pieces at 10.75 give 26.875.
        cariAcilis("YTL", true, miktar.toDouble() * fiyat.toDouble(), 0.0, 0.0)(t);
        t.Evrak_Kodu = evrakKodu;
        t.islem_Kod = evrakKodu == EvrakKodu::Evrak_Yok ? IslemKodu::Devir_Kaydi : 6;
        t.taraflariYaz({153, QStringLiteral("01"), QStringLiteral("S7")},
                       {320, QStringLiteral("01"), QStringLiteral("T1")});
        t.Stok_Kodu = QStringLiteral("S7");
        t.Depo_Kodu = depo;
        t.Lot_No = lot;
        t.Giren1 = miktar;
        t.Cikan1 = 0;
        t.Giren2 = 0;
        t.Cikan2 = 0;
        t.Birim1 = QStringLiteral("AD.");
        t.Birim2 = QString();
        t.Aciklama1 = QStringLiteral("DEVİR");
        t.Aciklama2 = QString();
        t.KDV = 18;
        t.B_Fiyat = fiyat;
    };
}

const std::vector<TopluDurum>& topluDurumlar() {
    // The order of this list is part of the tests. Written into an empty ledger, record n gets
    // number n; the fifth draws lot 8 because the fourth holds 7; the last links to number 8, its
    // cost row; and the rewrite test picks records by their position. Add new ones at the end, and
    // adjust the expected numbers and row counts.
    static const std::vector<TopluDurum> durumlar{
        {"YTL balance", cariAcilis("YTL", true, 1234.567, 0.0, 0.0)},
        {"USD credit balance", cariAcilis("USD", false, 3001.5, 100.125, 0.0)},
        {"EURO balance", cariAcilis("EURO", true, 0.0, 0.0, 12.3456789)},
        {"stock opening in warehouse 02, lot 7",
         stokSatiri(EvrakKodu::Evrak_Yok, QStringLiteral("02"), 7, 2.5, 10.75), true},
        {"purchase without a lot draws one", stokSatiri(2, QStringLiteral("01"), QString(), 3, 4.1),
         true},
        {"due date, empty discount, no link, numbers as text",
         [](KayitTamponu& t) {
             // Texts in Turkish form must be read as numbers: 1.234,56 is stored as 1234.56 and
             // the rate 30,1234 as 30.1234.
             cariAcilis("YTL", true, QStringLiteral("1.234,56"), 0.0, 0.0)(t);
             t.Tarih = QStringLiteral("14.12.2026");
             t.Vade = QStringLiteral("15.02.2027");
             t.iskonto = QStringLiteral("  ");
             t.Alis_Kyt_No = QVariant();
             t.B_Fiyat = QVariant();
             t.Doviz_Kuru = QStringLiteral("30,1234");
             t.Aciklama = QStringLiteral("Vadeli");
         }},
        {"stock opening without a warehouse", stokSatiri(EvrakKodu::Evrak_Yok, QVariant(), 0, 1, 0),
         true},
        {"order cost row, amounts cut to the company's decimals",
         [](KayitTamponu& t) {
             cariAcilis("YTL", true, 10.005, 1.23456, 2.5)(t);
             t.Evrak_Kodu = EvrakKodu::Satis_Siparisi;
             t.Evrak_No = QStringLiteral("S1");
             t.Sip_Veren = QStringLiteral("Ali");
             t.Vade = QStringLiteral("01.03.2027");
         },
         false, true},
        {"order line with stock, linked to its cost row",
         [](KayitTamponu& t) {
             // Lot 9 is given on purpose, since an order line has to store 0.
             stokSatiri(EvrakKodu::Satis_Siparisi, QStringLiteral("03"), 9, 4, 2.125)(t);
             t.Evrak_No = QStringLiteral("S1");
             t.Alis_Kyt_No = 8;
             t.iskonto = QStringLiteral("1,5");
         },
         true, true},
    };
    return durumlar;
}

// The bulk section writes exactly the rows the single writers write for the same records,
// numbers included, across batches (four records to a statement here) and a last part batch.
TEST_P(KaydediciTesti, TopluYazimTekTekYazimlaAyniSatirlari) {
    ondaliklariYaz(db);
    Kaydedici tek(db, t, QStringLiteral("007"));
    for (const TopluDurum& d : topluDurumlar()) {
        t.sifirla();
        d.doldur(t);
        yaz(tek, d);
    }

    const QSqlDatabase topluDb = ikinciSirket(QStringLiteral("toplu"));
    // The copy needs the same decimals as the first company, or the order amounts would be rounded
    // differently and the ledgers could not match.
    ondaliklariYaz(topluDb);
    KayitTamponu tt;
    Kaydedici toplu(topluDb, tt, QStringLiteral("007"));
    QVariantList numaralar;
    {
        Islem islem(topluDb);
        test::kartlariKilitle(topluDb);
        toplu.topluBasla({}, 4);
        for (const TopluDurum& d : topluDurumlar()) {
            tt.sifirla();
            d.doldur(tt);
            yaz(toplu, d);
            numaralar << tt.SonKayitNo;
        }
        // Sends what is still collected. Nine records do not divide by four, so something is
        // always left at this point, and it has to go out before onayla closes the transaction.
        toplu.topluBitir();
        islem.onayla();
    }
    EXPECT_EQ(numaralar, QVariantList({1, 2, 3, 4, 5, 6, 7, 8, 9})) << "known as each is collected";
    EXPECT_EQ(defter(topluDb), defter());
    // Nine headers, seven amount rows, three stock rows, two order amount rows and one order stock
    // row. The count keeps the comparison above from passing on two ledgers that lack the same
    // rows.
    ASSERT_EQ(defter(topluDb).size(), 9 + 7 + 3 + 2 + 1);
    const auto oku = [&](const char* sql, int no) {
        return tekDeger(topluDb, QString::fromLatin1(sql), {no});
    };
    EXPECT_EQ(oku("SELECT Lot_No FROM Stok_H WHERE Kayit_No = ?", 5).toInt(), 8)
        << "the lot after the opening's 7, collected in the same batch";
    EXPECT_EQ(oku("SELECT Vade FROM Cari_H WHERE Kayit_No = ?", 6).toDate(), QDate(2027, 2, 15));
    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", 6).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(oku("SELECT Doviz_Kuru FROM Cari_H WHERE Kayit_No = ?", 6).toDouble(),
                     30.1234);
    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Dvz2 FROM Cari_H WHERE Kayit_No = ?", 3).toDouble(),
                     12.3456789);
    EXPECT_EQ(oku("SELECT User_Code FROM Kayit WHERE Kayit_No = ?", 4).toString(), "007");
    EXPECT_EQ(oku("SELECT Depo_Kodu FROM Stok_H WHERE Kayit_No = ?", 4).toString(), "02");

    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Ytl FROM Cari_Sip WHERE Kayit_No = ?", 8).toDouble(), 10.01);
    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Dvz1 FROM Cari_Sip WHERE Kayit_No = ?", 8).toDouble(),
                     1.235);
    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Dvz2 FROM Cari_Sip WHERE Kayit_No = ?", 8).toDouble(), 3.0);
    EXPECT_EQ(oku("SELECT Alis_Kyt_No FROM Cari_Sip WHERE Kayit_No = ?", 9).toInt(), 8);
    EXPECT_EQ(oku("SELECT Lot_No FROM Stok_Sip WHERE Kayit_No = ?", 9).toInt(), 0)
        << "order lines carry no lot";

    // After the section the single writer numbers on past the section's rows; the embedded
    // engine takes back the number of the last draw left unused.
    tt.sifirla();
    topluDurumlar()[0].doldur(tt);
    Kaydedici(topluDb, tt).CARIHEKLE();
    if (mod() == DepolamaGomulu) {
        // The embedded engine continues without a gap. On the server the numbers drawn ahead may
        // stay used up, so the other branch asks only for something above 9.
        EXPECT_EQ(tt.SonKayitNo.toInt(), 10);
    } else {
        EXPECT_GT(tt.SonKayitNo.toInt(), 9);
    }
}

// Every row of the kept sums, to compare two companies.
QStringList tutulanToplamlar(const QSqlDatabase& db) {
    QStringList sonuc;
    for (const char* tablo :
         {"Mali_Ozet", "Cari_Bakiye", "Stok_Bakiye", "Stok_Alis_Ozeti", "Fatura_Ozet"}) {
        Sorgu s(db, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tablo)));
        s.calistir();
        QStringList satirlar;
        while (s.sonraki()) {
            QStringList alanlar;
            for (int i = 0; i < s.ham().record().count(); ++i) {
                const QVariant d = s.deger(i);
                // The two ways of writing may add the same amounts in a different order, which can
                // change the last bits of a sum; six decimals hide that and still show a real
                // difference.
                alanlar << (d.typeId() == QMetaType::Double ? QString::number(d.toDouble(), 'f', 6)
                                                            : d.toString());
            }
            satirlar << QLatin1String(tablo) + QLatin1Char(':') + alanlar.join(QLatin1Char('|'));
        }
        // The rows are read in no set order, so they are sorted as text within each table before
        // they are compared.
        satirlar.sort();
        sonuc += satirlar;
    }
    return sonuc;
}

// Rewrites collected in a bulk section store exactly the rows and kept sums the single rewrite
// writers store, four records to a statement and a last part batch: a posting rewritten twice in
// one section keeps the later values, a blank due date keeps the stored one, a stock line keeps
// its warehouse, a header gone missing is added again under a new number, a posting rewritten
// as it stands stays under its number. A rewrite of a
// posting without its amount row fails its batch, named by its record, and leaves nothing.
TEST_P(KaydediciTesti, TopluYenidenYazimTekTekYazimlaAyniSatirlari) {
    struct Yeniden {
        int no;     // the posting rewritten: the record of topluDurumlar of that number
        bool stok;  // through STOKHGUNCELLE
        std::function<void(KayitTamponu&)> degistir;
    };
    // Eight rewrites of seven postings. Posting 2 comes twice, and each rewrite starts from the
    // original record, so the 700 must replace the 500 and not build on it.
    const std::vector<Yeniden> yenidenler{
        {1, false,
         [](KayitTamponu& t) {
             // Besides the amount this exchanges the sides: C7 moves from debit to credit, so the
             // kept sums have to drop the old posting on one side and take in the new one on the
             // other.
             t.Tutar_Ytl = 2000;
             t.taraflariYaz(
                 {DevirKarsiHesabi::Ana, DevirKarsiHesabi::grup(), DevirKarsiHesabi::hesap()},
                 {120, QStringLiteral("01"), QStringLiteral("C7")});
             t.Vade = QStringLiteral("20.03.2027");
         }},
        {2, false, [](KayitTamponu& t) { t.Tutar_Ytl = 500; }},
        {4, true,
         [](KayitTamponu& t) {
             t.Giren1 = 9;
             t.B_Fiyat = 11;
             t.Lot_No = 3;
             // The new warehouse is given but must not be stored; the check below still expects
             // 02, while quantity, price and lot do change.
             t.Depo_Kodu = QStringLiteral("05");
         }},
        {2, false, [](KayitTamponu& t) { t.Tutar_Ytl = 700; }},
        {6, false,
         [](KayitTamponu& t) {
             t.Vade = QString();
             t.Aciklama = QStringLiteral("Yeni");
         }},
        {7, true, [](KayitTamponu& t) { t.Giren1 = 4; }},
        {3, false, [](KayitTamponu&) {}},
        {5, true, [](KayitTamponu& t) { t.Lot_No = 8; }},
    };
    const auto kur = [](const QSqlDatabase& d) {
        ondaliklariYaz(d);
        KayitTamponu tt;
        Kaydedici k(d, tt, QStringLiteral("007"));
        for (const TopluDurum& durum : topluDurumlar()) {
            tt.sifirla();
            durum.doldur(tt);
            yaz(k, durum);
        }
        // Removes only the header of posting 7. Its amount and stock rows stay, and the rewrite
        // has to bring them under a new header.
        calistir(d, QStringLiteral("DELETE FROM Kayit WHERE Kayit_No = 7"));
    };
    const auto yenidenYaz = [&yenidenler](Kaydedici& k, KayitTamponu& tt) {
        for (const Yeniden& y : yenidenler) {
            tt.sifirla();
            // Positions count from 0 and posting numbers from 1. The target number is set last
            // because sifirla has emptied the record.
            topluDurumlar()[y.no - 1].doldur(tt);
            y.degistir(tt);
            tt.HedefKayitNo = QString::number(y.no);
            y.stok ? k.STOKHGUNCELLE() : k.CARIHGUNCELLE();
        }
    };
    kur(db);
    {
        Islem islem(db);
        test::kartlariKilitle(db);
        Kaydedici tek(db, t, QStringLiteral("007"));
        yenidenYaz(tek, t);
        islem.onayla();
    }

    const QSqlDatabase topluDb = ikinciSirket(QStringLiteral("yeniden"));
    kur(topluDb);
    KayitTamponu tt;
    {
        Islem islem(topluDb);
        test::kartlariKilitle(topluDb);
        // This section encloses the writer's own: it is opened before topluBasla and ended after
        // topluBitir, and both are finished before onayla.
        TopluYazim bolum(topluDb);
        Kaydedici toplu(topluDb, tt, QStringLiteral("007"));
        toplu.topluBasla({}, 4);
        yenidenYaz(toplu, tt);
        toplu.topluBitir();
        bolum.bitir();
        islem.onayla();
    }
    EXPECT_EQ(defter(topluDb), defter());
    // Equal rows alone are not enough: the sums kept beside the ledger must also agree after
    // postings have changed amount, side and number.
    EXPECT_EQ(tutulanToplamlar(topluDb), tutulanToplamlar(db));
    const auto oku = [&](const char* sql, int no) {
        return tekDeger(topluDb, QString::fromLatin1(sql), {no});
    };
    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", 1).toDouble(), 2000);
    EXPECT_EQ(oku("SELECT A_MID FROM Kayit WHERE Kayit_No = ?", 1).toString(), "C7");
    EXPECT_EQ(oku("SELECT Vade FROM Cari_H WHERE Kayit_No = ?", 1).toDate(), QDate(2027, 3, 20));
    EXPECT_DOUBLE_EQ(oku("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", 2).toDouble(), 700)
        << "the later of two rewrites in one section";
    EXPECT_EQ(oku("SELECT Giren1 FROM Stok_H WHERE Kayit_No = ?", 4).toDouble(), 9);
    EXPECT_EQ(oku("SELECT Lot_No FROM Stok_H WHERE Kayit_No = ?", 4).toInt(), 3);
    EXPECT_EQ(oku("SELECT Depo_Kodu FROM Stok_H WHERE Kayit_No = ?", 4).toString(), "02");
    EXPECT_EQ(oku("SELECT Vade FROM Cari_H WHERE Kayit_No = ?", 6).toDate(), QDate(2027, 2, 15));
    EXPECT_EQ(oku("SELECT Aciklama FROM Cari_H WHERE Kayit_No = ?", 6).toString(), "Yeni");
    // The new number cannot be foretold, so the posting is found by its quantity. Only rewrite 7
    // leaves a 4 in Stok_H; the order line with 4 pieces is in Stok_Sip.
    const int yeniNo = oku("SELECT Kayit_No FROM Stok_H WHERE Giren1 = ?", 4).toInt();
    EXPECT_GT(yeniNo, 9) << "the missing header added again";
    EXPECT_EQ(oku("SELECT COUNT(*) FROM Cari_H WHERE Kayit_No = ?", yeniNo).toInt(), 1);
    EXPECT_EQ(oku("SELECT User_Code FROM Kayit WHERE Kayit_No = ?", yeniNo).toString(), "007");
    EXPECT_EQ(oku("SELECT islem_Dvz FROM Cari_H WHERE Kayit_No = ?", 3).toString(), "EURO");
    EXPECT_EQ(oku("SELECT Lot_No FROM Stok_H WHERE Kayit_No = ?", 5).toInt(), 8);

    const QStringList once = defter(topluDb);
    const QStringList toplamlar = tutulanToplamlar(topluDb);
    try {
        Islem islem(topluDb);
        test::kartlariKilitle(topluDb);
        TopluYazim bolum(topluDb);
        Kaydedici toplu(topluDb, tt);
        QString etiket;
        // The writer asks for a record's name through this function, which reads etiket by
        // reference, so etiket has to be set before each record is handed over.
        toplu.topluBasla([&etiket] { return etiket; }, 4);
        // Posting 1 is a valid rewrite and 999 has no amount row. The failure must name 999 and
        // take the good rewrite down with it.
        for (const int no : {1, 999}) {
            etiket = QStringLiteral("kayıt %1").arg(no);
            tt.sifirla();
            topluDurumlar()[0].doldur(tt);
            tt.HedefKayitNo = QString::number(no);
            toplu.CARIHGUNCELLE();
        }
        toplu.topluBitir();
        ADD_FAILURE() << "a posting without its amount row was rewritten";
    } catch (const TopluKayitHatasi& hata) {
        EXPECT_EQ(hata.etiket(), QStringLiteral("kayıt 999"));
        EXPECT_EQ(hata.numara(), HataNo::KayitYok);
    }
    EXPECT_EQ(defter(topluDb), once);
    EXPECT_EQ(tutulanToplamlar(topluDb), toplamlar);
}

// Numbers drawn ahead are the bulk writer's own: a writer that adds a posting in the middle of
// a batch takes the next free number.
TEST_P(KaydediciTesti, TopluNumaralarBaskaYaziciylaCakismaz) {
    Kaydedici toplu(db, t);
    KayitTamponu t2;
    Kaydedici tek(db, t2);
    QVariantList numaralar;
    {
        Islem islem(db);
        test::kartlariKilitle(db);
        toplu.topluBasla({}, 3);
        for (int i = 0; i < 4; ++i) {
            t.sifirla();
            topluDurumlar()[0].doldur(t);
            toplu.CARIHEKLE();
            numaralar << t.SonKayitNo;
            if (i == 1) {
                // The second record goes through another writer on the same connection while the
                // first writer still has a batch open.
                topluDurumlar()[1].doldur(t2);
                tek.CARIHEKLE();
                numaralar << t2.SonKayitNo;
            }
        }
        toplu.topluBitir();
        islem.onayla();
    }
    // The bulk writer draws three numbers at a time. It uses 1 and 2, the other writer gets 4
    // because 3 is already taken, the bulk writer then uses its 3, and its next draw gives 5.
    EXPECT_EQ(numaralar, QVariantList({1, 2, 4, 3, 5}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                                   "k.Kayit_No"))
                  .toInt(),
              5);
    // Number 4 carries the other writer's USD record, so the rows went in under the numbers each
    // writer reported.
    EXPECT_EQ(deger(QStringLiteral("SELECT islem_Dvz FROM Cari_H WHERE Kayit_No = 4")).toString(),
              "USD");
}

// A record that fails in the middle of a bulk section, after whole batches were sent, leaves
// nothing written once the section's transaction rolls back: a value that does not convert
// fails as it is collected; a row the engine refuses fails its batch, named by its record.
TEST_P(KaydediciTesti, TopluBolumdeHataHicbirSeyBirakmaz) {
    // The engine itself has to refuse one row, and each engine needs its own trigger language for
    // that. The trigger is created outside the transactions below, so it stays for all three
    // cases.
    if (mod() == DepolamaGomulu) {
        calistir(db, QStringLiteral("CREATE TRIGGER ret BEFORE INSERT ON Cari_H WHEN "
                                    "NEW.Aciklama = 'R250' BEGIN SELECT RAISE(ABORT, "
                                    "'reddedildi'); END"));
    } else {
        calistir(db, QStringLiteral("CREATE FUNCTION ret() RETURNS trigger AS $$ BEGIN IF "
                                    "NEW.Aciklama = 'R250' THEN RAISE EXCEPTION 'reddedildi'; END "
                                    "IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        calistir(db, QStringLiteral("CREATE TRIGGER ret BEFORE INSERT ON Cari_H FOR EACH ROW "
                                    "EXECUTE FUNCTION ret()"));
    }
    struct Durum {
        const char* ad;
        std::function<void(KayitTamponu&)> boz;
        bool adli;       // whether the writer names its records
        QString etiket;  // the record a refused batch names; empty for a plain failure
        int sira;        // the record being collected when the failure comes
    };
    const auto tarihBoz = [](KayitTamponu& t) { t.Tarih = QStringLiteral("31.02.2026"); };
    const auto reddet = [](KayitTamponu& t) { t.Aciklama = QStringLiteral("R250"); };
    // Batches hold 100 records. The bad date is noticed at once, while record 250 is collected;
    // the refused row is noticed when its batch goes out at record 300, yet the error must name
    // 250.
    const Durum durumlar[] = {
        {"a date that does not exist", tarihBoz, true, QString(), 250},
        {"a row the engine refuses", reddet, true, QStringLiteral("kayıt 250"), 300},
        {"a row the engine refuses, records unnamed", reddet, false, QString(), 300},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Declared outside the try block because its value at the moment of failure is checked
        // afterwards, and the name function reads it by reference.
        int sira = 0;
        try {
            Islem islem(db);
            test::kartlariKilitle(db);
            Kaydedici k(db, t);
            std::function<QString()> etiket;
            if (d.adli) {
                etiket = [&sira] { return QStringLiteral("kayıt %1").arg(sira); };
            }
            k.topluBasla(etiket, 100);
            for (sira = 1; sira <= 400; ++sira) {
                t.sifirla();
                // Even records are plain balances and odd ones stock openings, so the batches
                // carry both kinds. Record 250 is even and goes through CARIHEKLE.
                topluDurumlar()[sira % 2 == 0 ? 0 : 3].doldur(t);
                if (sira == 250) {
                    d.boz(t);
                }
                sira % 2 == 0 ? k.CARIHEKLE() : k.STOKHEKLE();
            }
            k.topluBitir();
            islem.onayla();
            ADD_FAILURE() << "record 250 was accepted";
        } catch (const TopluKayitHatasi& hata) {
            EXPECT_EQ(hata.etiket(), d.etiket);
        } catch (const VeriHatasi& hata) {
            // Reached by a failure without a record's name, so it is right only where no name is
            // expected; a refused row in a writer with names must arrive as TopluKayitHatasi
            // above.
            EXPECT_TRUE(d.etiket.isEmpty()) << hata.ayrinti().toStdString();
            if (d.sira == 250) {  // refused as it was collected: its value does not convert
                EXPECT_EQ(hata.numara(), HataNo::TurUyusmazligi);
            }
        }
        EXPECT_EQ(sira, d.sira);
        // The first 200 records had already been sent when the failure came, so an empty ledger
        // shows that the rollback reached them too.
        EXPECT_EQ(defter(), QStringList());
    }
    // Nothing drawn in a section rolled back stays taken on the embedded engine.
    t.sifirla();
    topluDurumlar()[0].doldur(t);
    // A posting saved by itself after the three failed sections must get number 1 on the embedded
    // engine; on the server its number is left unchecked.
    Kaydedici(db, t).CARIHEKLE();
    if (mod() == DepolamaGomulu) {
        EXPECT_EQ(t.SonKayitNo.toInt(), 1);
    }
}

ONM_MOTORLAR(KaydediciTesti);

}  // namespace
}  // namespace onm
