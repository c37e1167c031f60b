#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <functional>

#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "ortak/KartKilidi.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TopluYazim.h"
#include "transfer/DisVeriOrtami.h"

namespace onm::test {
namespace {

// The invoice summary as text, one line per invoice and account that holds postings.
QStringList tutulanFaturaOzeti(const QSqlDatabase& db) {
    QStringList sonuc;
    Sorgu s(db, QStringLiteral("SELECT Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, "
                               "Euro, Adet FROM Fatura_Ozet ORDER BY Tarih, Evrak_No, "
                               "Evrak_Kodu, Grupkod, MID1"));
    s.calistir();
    while (s.sonraki()) {
        sonuc << QStringList{QStringLiteral("F"),
                             s.deger(0).toDate().toString(Qt::ISODate),
                             s.deger(1).toString(),
                             s.deger(2).toString(),
                             s.deger(3).toString(),
                             s.deger(4).toString(),
                             QString::number(s.deger(5).toDouble(), 'f', 4),
                             QString::number(s.deger(6).toDouble(), 'f', 4),
                             QString::number(s.deger(7).toDouble(), 'f', 4),
                             s.deger(8).toString()}
                     .join(QLatin1Char(' '));
    }
    return sonuc;
}

// The same built afresh by the statement that first filled it (rolled back).
QStringList defterdenFaturaOzeti(const QSqlDatabase& db) {
    QFile f(QStringLiteral(":/sema/sirket/0158_fatura_ozet_her_tutar_doldur.sql"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    Islem islem(db);
    calistir(db, QStringLiteral("DELETE FROM Fatura_Ozet"));
    calistir(db, Gocler::ifadeler(QString::fromUtf8(f.readAll())).constLast());
    return tutulanFaturaOzeti(db);
}

// Every kept sum as text: the day's sums and account balances, the stock sums, the invoices'.
QStringList tumToplamlar(const QSqlDatabase& db) {
    return tutulanToplamlar(db) + tutulanStokToplamlari(db) + tutulanFaturaOzeti(db);
}

QStringList defterdenTumToplamlar(const QSqlDatabase& db) {
    return defterdenToplamlar(db) + defterdenStokToplamlari(db) + defterdenFaturaOzeti(db);
}

// Lines to compare, one a line, so a failure shows them as text.
std::string metin(const QStringList& satirlar) {
    return satirlar.join(QLatin1Char('\n')).toStdString();
}

// The kept rows of one account or card, as the lines of tumToplamlar name them.
std::string satirlari(const QStringList& toplamlar, const QString& bas) {
    return metin(
        toplamlar.filter(QRegularExpression(QStringLiteral("^") + bas + QStringLiteral(" "))));
}

// A posting on 10.03.2026 of `tutar` YTL (of `dvz` at `dvzTutar` in a foreign currency) from
// `borc` to `alacak`; with a card, a movement of `giren` in and `cikan` out of warehouse 01.
struct Hareket {
    HesapUclusu borc;
    HesapUclusu alacak;
    int evrakKodu;
    const char* evrakNo;
    double tutar;
    const char* kart = nullptr;
    double giren = 0;
    double cikan = 0;
    double fiyat = 0;
    const char* dvz = "YTL";
    double dvzTutar = 0;
};

const HesapUclusu musteri1{AnaHesapKodu::Alicilar, "01", "C1"};
const HesapUclusu musteri2{AnaHesapKodu::Alicilar, "01", "C2"};
const HesapUclusu satici1{AnaHesapKodu::Saticilar, "01", "T1"};
const HesapUclusu kasa{100, "01", "K1"};
const HesapUclusu satislar{AnaHesapKodu::Yurtici_Satislar, "01", "S1"};

// A sale with stock out, a purchase with stock in, a collection in YTL and one in USD.
const Hareket gunlukHareketler[] = {
    {musteri1, satislar, EvrakKodu::Satis_Faturasi, "F1", 100, "K1", 0, 4},
    {{AnaHesapKodu::Ticari_Mallar, "01", "K1"},
     satici1,
     EvrakKodu::Alis_Faturasi,
     "A1",
     60,
     "K1",
     10,
     0,
     6},
    {kasa, musteri1, EvrakKodu::Tahsilat_Makbuzu, "M1", 30},
    {kasa, musteri1, EvrakKodu::Tahsilat_Makbuzu, "M2", 50, nullptr, 0, 0, 0, "USD", 10},
};

// The same recount inside an open transaction: under a savepoint rolled back, so the kept sums
// stay as the transaction has them.
QStringList islemIcindeDefterden(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("SAVEPOINT sayim"));
    const QStringList sonuc = defterdenTumToplamlar(db);
    calistir(db, QStringLiteral("ROLLBACK TO SAVEPOINT sayim"));
    calistir(db, QStringLiteral("RELEASE SAVEPOINT sayim"));
    return sonuc;
}

class TopluYazimTesti : public SirketTesti {
  protected:
    void hazirla() override {
        oturum().AktifKullanici = QStringLiteral("001");
        oturum().Panel_Donem = QStringLiteral("2026");
    }

    // The writes in one bulk section: every kept sum as worked out by hand and as a recount
    // of the ledger shows it, inside the transaction and after commit.
    void bolumdeToplamlarTutar(const std::function<void()>& yazim, const QStringList& beklenen) {
        {
            Islem islem(db);
            test::kartlariKilitle(db);
            TopluYazim toplu(db);
            yazim();
            toplu.bitir();
            EXPECT_EQ(metin(tumToplamlar(db)), metin(beklenen));
            EXPECT_EQ(metin(tumToplamlar(db)), metin(islemIcindeDefterden(db)));
            islem.onayla();
        }
        EXPECT_EQ(metin(tumToplamlar(db)), metin(beklenen));
        EXPECT_EQ(metin(tumToplamlar(db)), metin(defterdenTumToplamlar(db)));
    }

    // The posting as a document writes it, through the ledger writer; its number. With
    // `hedef`, the posting of that number rewritten so.
    QVariant yaz(const Hareket& h, const QVariant& hedef = {}) {
        KayitTamponu t;
        t.Tarih = QStringLiteral("10.03.2026");
        t.taraflariYaz(h.borc, h.alacak);
        t.Evrak_Kodu = h.evrakKodu;
        t.Evrak_No = QString::fromUtf8(h.evrakNo);
        t.islem_Kod = 0;
        t.islem_Dvz = QString::fromUtf8(h.dvz);
        t.Tutar_Ytl = h.tutar;
        t.Tutar_Dvz1 = QString::fromUtf8(h.dvz) == QLatin1String("USD") ? h.dvzTutar : 0;
        t.B_Fiyat = h.fiyat;
        t.HedefKayitNo = hedef.toString();
        Kaydedici k(db, t);
        const bool yeni = !hedef.isValid();
        if (h.kart == nullptr) {
            yeni ? k.CARIHEKLE() : k.CARIHGUNCELLE();
            return t.SonKayitNo;
        }
        t.Stok_Kodu = QString::fromUtf8(h.kart);
        t.Lot_No = 0;
        t.Giren1 = h.giren;
        t.Cikan1 = h.cikan;
        t.Birim1 = QStringLiteral("Adet");
        t.Depo_Kodu = QStringLiteral("01");
        yeni ? k.STOKHEKLE() : k.STOKHGUNCELLE();
        return t.SonKayitNo;
    }

    // A bulk writer's statements: the postings' headers in one INSERT, then their amount rows
    // and stock rows each in one INSERT (or those first and the headers last), under numbers
    // the writer took itself.
    void cokSatirli(const QVector<Hareket>& hareketler, bool basliklarSonda) {
        const qlonglong ilk =
            tekDeger(db, QStringLiteral("SELECT COALESCE(MAX(Kayit_No), 0) FROM Kayit"))
                .toLongLong() +
            1000;
        QStringList kayit, cari, stok;
        QVariantList kd, cd, sd;
        for (int i = 0; i < hareketler.size(); ++i) {
            const Hareket& h = hareketler[i];
            const qlonglong no = ilk + i;
            kayit << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");
            kd << no << QDate(2026, 3, 10) << h.borc.ana << h.borc.grup << h.borc.hesap
               << h.alacak.ana << h.alacak.grup << h.alacak.hesap << h.evrakKodu
               << QString::fromUtf8(h.evrakNo);
            cari << QStringLiteral("(?, ?, ?, ?, ?, 0)");
            cd << no << QString::fromUtf8(h.dvz) << h.tutar << h.fiyat << h.dvzTutar;
            if (h.kart != nullptr) {
                stok << QStringLiteral("(?, 0, ?, ?, ?, 'Adet', '01')");
                sd << no << QString::fromUtf8(h.kart) << h.giren << h.cikan;
            }
        }
        const auto basliklar = [&] {
            HazirSorgu(
                db, QStringLiteral("INSERT INTO Kayit (Kayit_No, Tarih, B_Hs, B_Gr, B_MID, A_Hs, "
                                   "A_Gr, A_MID, Evrak_Kodu, Evrak_No, islem_Kod, Sil) VALUES ") +
                        kayit.join(QStringLiteral(", ")))
                .calistir(kd);
        };
        if (!basliklarSonda) {
            basliklar();
        }
        HazirSorgu(db,
                   QStringLiteral("INSERT INTO Cari_H (Kayit_No, islem_Dvz, Tutar_Ytl, B_Fiyat, "
                                  "Tutar_Dvz1, Tutar_Dvz2) VALUES ") +
                       cari.join(QStringLiteral(", ")))
            .calistir(cd);
        if (!stok.isEmpty()) {
            HazirSorgu(db,
                       QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, "
                                      "Cikan1, Birim1, Depo_Kodu) VALUES ") +
                           stok.join(QStringLiteral(", ")))
                .calistir(sd);
        }
        if (basliklarSonda) {
            basliklar();
        }
    }
};

// A bulk section's writes reach every kept sum when it ends, read inside its own transaction
// already, and the sums then equal a fresh count of the ledger: postings written a row a
// statement and many a statement, with and without stock, headers before or after their rows,
// an entry voided or changed in the section it was written in. The cases follow one another
// in one company, so each adds to rows the earlier ones made.
TEST_P(TopluYazimTesti, BolumdekiYazimlarDefterinToplamlarinaEsitOlur) {
    struct Durum {
        const char* ad;
        std::function<void()> yazim;
        QString anahtar;       // the kept rows of one account or card ...
        QStringList beklenen;  // ... as they stand after the case
    };
    const QVector<Durum> durumlar{
        {"a row a statement, stock and none",
         [&] {
             for (const Hareket& h : gunlukHareketler) {
                 yaz(h);
             }
         },
         QStringLiteral("[CS] (01 C1|K1)"),
         {"C 01 C1 USD 0.0000 10.0000 1", "C 01 C1 YTL 100.0000 30.0000 2", "S K1 Adet 01 6 2"}},
        {"many rows a statement, headers first",
         [&] {
             cokSatirli({{musteri2, satislar, EvrakKodu::Satis_Faturasi, "F2", 40, "K2", 0, 1},
                         {musteri2, satislar, EvrakKodu::Satis_Faturasi, "F2", 80, "K2", 0, 2},
                         {kasa, musteri2, EvrakKodu::Tahsilat_Makbuzu, "M3", 25}},
                        false);
         },
         QStringLiteral("F \\S+ F2"),
         {"F 2026-03-10 F2 1 01 C2 120.0000 0.0000 0.0000 2"}},
        {"many rows a statement, headers last",
         [&] {
             cokSatirli({{{AnaHesapKodu::Ticari_Mallar, "01", "K2"},
                          satici1,
                          EvrakKodu::Alis_Faturasi,
                          "A2",
                          20,
                          "K2",
                          5,
                          0,
                          4},
                         {{770, "01", "G1"}, kasa, 0, "G1", 15}},
                        true);
         },
         QStringLiteral("[CSA] (01 (C2|T1)|K2)"),
         {"C 01 C2 YTL 120.0000 25.0000 3", "C 01 T1 YTL 0.0000 80.0000 2", "S K2 Adet 01 2 3",
          "A K2 0 4 20 1 5 1 1"}},
        {"an entry voided and one changed in its own section",
         [&] {
             yaz({musteri1, satislar, EvrakKodu::Satis_Faturasi, "F3", 70, "K1", 0, 1});
             KayitTamponu t;
             Kaydedici(db, t).EVRAKSIL(QStringLiteral("F3"), EvrakKodu::Satis_Faturasi);
             t.HedefKayitNo = yaz({kasa, musteri1, EvrakKodu::Tahsilat_Makbuzu, "M4", 5});
             t.Tarih = QStringLiteral("10.03.2026");
             t.taraflariYaz(kasa, musteri1);
             t.Evrak_Kodu = EvrakKodu::Tahsilat_Makbuzu;
             t.Evrak_No = QStringLiteral("M4");
             t.islem_Kod = 0;
             t.islem_Dvz = QStringLiteral("YTL");
             t.Tutar_Ytl = 9;
             t.Tutar_Dvz1 = 0;
             Kaydedici(db, t).CARIHGUNCELLE();
         },
         QStringLiteral("([CS] (01 C1|K1)|F \\S+ F3)"),
         {"C 01 C1 USD 0.0000 10.0000 1", "C 01 C1 YTL 100.0000 39.0000 3", "S K1 Adet 01 6 2"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        {
            Islem islem(db);
            test::kartlariKilitle(db);
            TopluYazim toplu(db);
            d.yazim();
            toplu.bitir();
            EXPECT_EQ(satirlari(tumToplamlar(db), d.anahtar), metin(d.beklenen));
            islem.onayla();
        }
        EXPECT_EQ(satirlari(tumToplamlar(db), d.anahtar), metin(d.beklenen));
        EXPECT_EQ(metin(tumToplamlar(db)), metin(defterdenTumToplamlar(db)));
    }
}

// A section rolled back leaves every kept sum as it was, whether it ended or not; writes after
// a section ends, in its transaction and in later ones, move the sums a posting at a time.
TEST_P(TopluYazimTesti, GeriAlinanBolumIzBirakmazBolumDisiHemenEklenir) {
    yaz({musteri1, satislar, EvrakKodu::Satis_Faturasi, "F1", 100, "K1", 0, 4});
    const QStringList once = tumToplamlar(db);
    for (const bool bitti : {false, true}) {
        SCOPED_TRACE(bitti);
        {
            Islem islem(db);
            test::kartlariKilitle(db);
            TopluYazim toplu(db);
            yaz({musteri1, satislar, EvrakKodu::Satis_Faturasi, "F2", 40, "K1", 0, 1});
            cokSatirli({{kasa, musteri1, EvrakKodu::Tahsilat_Makbuzu, "M1", 25}}, false);
            if (bitti) {
                toplu.bitir();
            }
        }
        EXPECT_EQ(metin(tumToplamlar(db)), metin(once));
    }

    {
        Islem islem(db);
        test::kartlariKilitle(db);
        TopluYazim toplu(db);
        yaz({musteri1, satislar, EvrakKodu::Satis_Faturasi, "F2", 40, "K1", 0, 1});
        toplu.bitir();
        yaz({kasa, musteri1, EvrakKodu::Tahsilat_Makbuzu, "M1", 25});
        cokSatirli({{kasa, musteri1, EvrakKodu::Tahsilat_Makbuzu, "M2", 5, "K1", 3}}, false);
        EXPECT_EQ(satirlari(tumToplamlar(db), QStringLiteral("[CS] (01 C1|K1)")),
                  metin({"C 01 C1 YTL 140.0000 30.0000 4", "S K1 Adet 01 -2 3"}));
        islem.onayla();
    }
    yaz({musteri1, satislar, EvrakKodu::Satis_Faturasi, "F3", 10, "K1", 0, 1});
    EXPECT_EQ(satirlari(tumToplamlar(db), QStringLiteral("[CS] (01 C1|K1)")),
              metin({"C 01 C1 YTL 150.0000 30.0000 5", "S K1 Adet 01 -3 4"}));
    EXPECT_EQ(metin(tumToplamlar(db)), metin(defterdenTumToplamlar(db)));
}

// Deletes in a section take their rows' shares away as the row triggers do outside one: the
// whole ledger cleared the way the transfer does it (headers first) and the other way round,
// then new openings written; some postings only, a header, an amount row or a stock row alone
// and the rows left behind by an earlier statement. A pair's share goes with the first of its
// rows deleted, never twice. The cases follow one another in one company, each first writing
// the same postings a row at a time, outside a section.
TEST_P(TopluYazimTesti, BolumdekiSilmelerPaylariBirKezAlir) {
    const auto defter = [&] {
        for (const Hareket& h : gunlukHareketler) {
            yaz(h);
        }
        // A voided invoice with stock counts nowhere: its deletion takes nothing away.
        yaz({musteri1, satislar, EvrakKodu::Satis_Faturasi, "F3", 70, "K1", 0, 2});
        KayitTamponu t;
        Kaydedici(db, t).EVRAKSIL(QStringLiteral("F3"), EvrakKodu::Satis_Faturasi);
    };
    const auto acilislar = [&] {
        yaz({musteri2, satislar, EvrakKodu::Satis_Faturasi, "F9", 40, "K1", 0, 1});
        cokSatirli({{kasa, musteri2, EvrakKodu::Tahsilat_Makbuzu, "M9", 15},
                    {{AnaHesapKodu::Ticari_Mallar, "01", "K2"},
                     satici1,
                     EvrakKodu::Alis_Faturasi,
                     "A9",
                     20,
                     "K2",
                     5,
                     0,
                     4}},
                   false);
    };
    const QStringList yalnizAcilislar{"M 2026-03-10 100 120 0 15 150 1500 15000 150000 1",
                                      "M 2026-03-10 120 600 0 40 400 4000 40000 400000 1",
                                      "M 2026-03-10 153 320 0 20 200 2000 20000 200000 1",
                                      "C 01 C2 YTL 40.0000 15.0000 2",
                                      "C 01 T1 YTL 0.0000 20.0000 1",
                                      "S K1 Adet 01 -1 1",
                                      "S K2 Adet 01 5 1",
                                      "A K2 0 4 20 1 5 1 1",
                                      "F 2026-03-10 A9 2 01 T1 20.0000 0.0000 0.0000 1",
                                      "F 2026-03-10 F9 1 01 C2 40.0000 0.0000 0.0000 1"};
    const QString belgesi = QStringLiteral("(SELECT Kayit_No FROM Kayit WHERE Evrak_No = '%1')");
    struct Durum {
        const char* ad;
        QStringList silmeler;
        bool acilisYaz;
        QStringList beklenen;  // every kept row after the case
    };
    const QVector<Durum> durumlar{
        {"the whole ledger, headers first",
         {"DELETE FROM Kayit", "DELETE FROM Cari_H", "DELETE FROM Stok_H"},
         true,
         yalnizAcilislar},
        {"the whole ledger, headers last",
         {"DELETE FROM Stok_H", "DELETE FROM Cari_H", "DELETE FROM Kayit"},
         true,
         yalnizAcilislar},
        // F1 loses its stock row, then its header (its amount row stays behind); A1 its amount
        // row only, so its stock still counts; M9 its header; then what no header holds goes.
        {"some postings",
         {QStringLiteral("DELETE FROM Stok_H WHERE Kayit_No IN ") + belgesi.arg("F1"),
          QStringLiteral("DELETE FROM Cari_H WHERE Kayit_No IN ") + belgesi.arg("A1"),
          "DELETE FROM Kayit WHERE Evrak_No IN ('F1', 'M9')",
          "DELETE FROM Cari_H WHERE Kayit_No NOT IN (SELECT Kayit_No FROM Kayit)"},
         false,
         {"M 2026-03-10 100 120 0 80 800 8000 80000 800000 2",
          "M 2026-03-10 120 600 0 40 400 4000 40000 400000 1",
          "M 2026-03-10 153 320 0 20 200 2000 20000 200000 1", "C 01 C1 USD 0.0000 10.0000 1",
          "C 01 C1 YTL 0.0000 30.0000 1", "C 01 C2 YTL 40.0000 0.0000 1",
          "C 01 T1 YTL 0.0000 20.0000 1", "S K1 Adet 01 9 2", "S K2 Adet 01 5 1",
          "A K2 0 4 20 1 5 1 1", "F 2026-03-10 A9 2 01 T1 20.0000 0.0000 0.0000 1",
          "F 2026-03-10 F9 1 01 C2 40.0000 0.0000 0.0000 1"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        defter();
        bolumdeToplamlarTutar(
            [&] {
                for (const QString& silme : d.silmeler) {
                    calistir(db, silme);
                }
                if (d.acilisYaz) {
                    acilislar();
                }
            },
            d.beklenen);
    }
}

// Updates in a section move every kept sum as the row triggers do outside one: amounts
// doubled, a posting moved to another account and two to another date, two voided, a sale's
// stock row moved to another warehouse with another quantity by a statement, and a purchase
// rewritten in place by the ledger writer (its warehouse kept), as the import rewrites a
// stored opening. Each case starts from the day's four
// postings written a row at a time, and voids them when it ends; the statements rewrite live
// postings only.
TEST_P(TopluYazimTesti, BolumdekiGuncellemelerPaylariTasir) {
    const QString belgesi =
        QStringLiteral("(SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND Evrak_No IN (%1))");
    const QStringList ortak{"C 01 C1 USD 0.0000 10.0000 1", "S K1 Adet 01 6 2",
                            "A K1 0 6 60 1 10 1 1"};
    struct Durum {
        const char* ad;
        std::function<void(const QHash<QString, QVariant>&)> yazim;
        QStringList beklenen;  // every kept row after the case
    };
    const QVector<Durum> durumlar{
        {"amounts doubled, many rows a statement",
         [&](const QHash<QString, QVariant>&) {
             calistir(db, QStringLiteral("UPDATE Cari_H SET Tutar_Ytl = Tutar_Ytl * 2 WHERE "
                                         "Kayit_No IN ") +
                              belgesi.arg(QStringLiteral("'F1', 'M1'")));
         },
         {"M 2026-03-10 100 120 0 110 1100 11000 110000 1100000 2",
          "M 2026-03-10 120 600 0 200 2000 20000 200000 2000000 1",
          "M 2026-03-10 153 320 0 60 600 6000 60000 600000 1", ortak[0],
          "C 01 C1 YTL 200.0000 60.0000 2", "C 01 T1 YTL 0.0000 60.0000 1", ortak[1], ortak[2],
          "F 2026-03-10 A1 2 01 T1 60.0000 0.0000 0.0000 1",
          "F 2026-03-10 F1 1 01 C1 200.0000 0.0000 0.0000 1"}},
        {"another account and another date",
         [&](const QHash<QString, QVariant>&) {
             calistir(db, QStringLiteral(
                              "UPDATE Kayit SET B_MID = 'C2' WHERE Sil = 0 AND Evrak_No = 'F1'"));
             HazirSorgu(db, QStringLiteral("UPDATE Kayit SET Tarih = ? WHERE Sil = 0 AND Evrak_No "
                                           "IN ('M1', 'M2')"))
                 .calistir({QDate(2026, 3, 11)});
         },
         {"M 2026-03-10 120 600 0 100 1000 10000 100000 1000000 1",
          "M 2026-03-10 153 320 0 60 600 6000 60000 600000 1",
          "M 2026-03-11 100 120 0 80 800 8000 80000 800000 2", ortak[0],
          "C 01 C1 YTL 0.0000 30.0000 1", "C 01 C2 YTL 100.0000 0.0000 1",
          "C 01 T1 YTL 0.0000 60.0000 1", ortak[1], ortak[2],
          "F 2026-03-10 A1 2 01 T1 60.0000 0.0000 0.0000 1",
          "F 2026-03-10 F1 1 01 C2 100.0000 0.0000 0.0000 1"}},
        {"two voided",
         [&](const QHash<QString, QVariant>&) {
             calistir(db,
                      QStringLiteral(
                          "UPDATE Kayit SET Sil = 1 WHERE Sil = 0 AND Evrak_No IN ('A1', 'M2')"));
         },
         {"M 2026-03-10 100 120 0 30 300 3000 30000 300000 1",
          "M 2026-03-10 120 600 0 100 1000 10000 100000 1000000 1",
          "C 01 C1 YTL 100.0000 30.0000 2", "S K1 Adet 01 -4 1",
          "F 2026-03-10 F1 1 01 C1 100.0000 0.0000 0.0000 1"}},
        {"stock quantity and warehouse",
         [&](const QHash<QString, QVariant>& no) {
             calistir(db, QStringLiteral("UPDATE Stok_H SET Cikan1 = 5, Depo_Kodu = '02' WHERE "
                                         "Kayit_No IN ") +
                              belgesi.arg(QStringLiteral("'F1'")));
             Hareket alis = gunlukHareketler[1];
             alis.tutar = 72;
             alis.giren = 12;
             yaz(alis, no.value(QStringLiteral("A1")));
         },
         {"M 2026-03-10 100 120 0 80 800 8000 80000 800000 2",
          "M 2026-03-10 120 600 0 100 1000 10000 100000 1000000 1",
          "M 2026-03-10 153 320 0 72 720 7200 72000 720000 1", ortak[0],
          "C 01 C1 YTL 100.0000 30.0000 2", "C 01 T1 YTL 0.0000 72.0000 1", "S K1 Adet 01 12 1",
          "S K1 Adet 02 -5 1", "A K1 0 6 72 1 12 1 1",
          "F 2026-03-10 A1 2 01 T1 72.0000 0.0000 0.0000 1",
          "F 2026-03-10 F1 1 01 C1 100.0000 0.0000 0.0000 1"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QHash<QString, QVariant> numaralar;
        for (const Hareket& h : gunlukHareketler) {
            numaralar.insert(QString::fromUtf8(h.evrakNo), yaz(h));
        }
        bolumdeToplamlarTutar([&] { d.yazim(numaralar); }, d.beklenen);
        for (const Hareket& h : gunlukHareketler) {
            KayitTamponu t;
            Kaydedici(db, t).EVRAKSIL(QString::fromUtf8(h.evrakNo), h.evrakKodu);
        }
    }
}

ONM_MOTORLAR(TopluYazimTesti);

}  // namespace
}  // namespace onm::test
