/*
 * Supplies the import tests with input and with text they can compare. Sheet rows are built as
 * plain value lists and written to a workbook by a Python process, while a sale is posted through
 * the program's own Kaydedici. The remaining functions turn the kept sum tables into sorted lines
 * of text, either as they stand or after refilling them from the schema scripts inside a
 * transaction that is never committed. Both readings go through the same formatter, so a test can
 * compare the two lists directly.
 */
#include "transfer/DisVeriOrtami.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlRecord>

#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "ortak/KartKilidi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

namespace {

// Takes the target path as argv[1] and the rows as a JSON array in argv[2]. openpyxl counts rows
// and columns from 1, hence both enumerations start there. A null is skipped but still uses up its
// column: the row [7, null, "x"] fills A and C and leaves B empty.
const char* YazmaBetigi = R"(
import sys, json, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
for r, satir in enumerate(json.loads(sys.argv[2]), 1):
    for c, v in enumerate(satir, 1):
        if v is not None:
            ws.cell(row=r, column=c, value=v)
wb.save(sys.argv[1])
)";

}  // namespace

void disKitapYaz(const QString& yol, const QVector<QVariantList>& satirlar) {
    QJsonArray dizi;
    for (const QVariantList& s : satirlar) {
        // An invalid QVariant turns into JSON null here, which the script leaves as an empty cell.
        // Numbers and strings keep their kind, so "01" reaches the sheet as text and 1 as a
        // number.
        dizi.append(QJsonArray::fromVariantList(s));
    }
    QProcess islem;
    // The whole sheet travels as one command-line argument, which suits the few rows of a test but
    // is bounded by the system's argument limit.
    islem.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QString::fromUtf8(YazmaBetigi), yol,
                 QString::fromUtf8(QJsonDocument(dizi).toJson(QJsonDocument::Compact))});
    // A Python that cannot start, runs past 60 seconds or exits with an error marks the test
    // failed. ADD_FAILURE does not stop it, so the caller goes on to open the path.
    if (!islem.waitForFinished(60000) || islem.exitCode() != 0) {
        ADD_FAILURE() << islem.readAllStandardError().toStdString();
    }
}

QVariantList stokSatiri(const QVariant& id, const QVariant& sid2, const QString& kod,
                        const QString& ad, const QVariant& sonAlis, const QVariant& miktar,
                        const QVariant& lot) {
    // The position in the list is the sheet column, counted from 0: price at 6, factor at 14, VAT
    // at 15, warehouse at 22, quantity at 26, lot at 27. Tests overwrite single entries by index,
    // so inserting a value would shift them.
    return {id, sid2,   kod,    ad,     QString(), "01",    10.5,   "YTL",     0,         "USD",
            0,  "EURO", "Adet", "Koli", 12,        18,      "869",  QString(), 0,         0,
            0,  153,    "01",   0,      100,       sonAlis, miktar, lot,       QVariant()};
}

QVariantList hesapSatiri(const QVariant& id, const QString& mid1, const QString& unvan, int anaHs,
                         const QString& sehir, const QString& ulke, const QVariant& ytl,
                         const QVariant& usd, const QVariant& euro) {
    // The three balances close the row at 25, 26 and 27. They are QVariants so that a test can put
    // text where a number belongs.
    return {id,         mid1,      "C" + mid1, unvan,      unvan + " Ltd.", "Ali",
            "Cadde 1",  sehir,     "Merkez",   "212",      QVariant(),      QVariant(),
            QVariant(), "a@b.com", anaHs,      "Vergi D.", "123",           "not",
            "01",       5,         0,          0,          "YTL",           "web",
            ulke,       ytl,       usd,        euro};
}

void stokSatisiYaz(const QSqlDatabase& db, const QString& sid2, double miktar,
                   const QString& mid1) {
    KayitTamponu t;
    t.Tarih = QStringLiteral("10.03.2026");
    t.taraflariYaz({AnaHesapKodu::Alicilar, QStringLiteral("01"), mid1},
                   {AnaHesapKodu::Yurtici_Satislar, QStringLiteral("01"), sid2});
    t.Evrak_Kodu = EvrakKodu::Satis_Faturasi;
    t.Evrak_No = QStringLiteral("F1");
    t.islem_Kod = IslemKodu::Satis_Kalemi;
    // The price is fixed at 10 a unit, so a sale of 3 is posted as 30.
    t.Tutar_Ytl = miktar * 10;
    t.Stok_Kodu = sid2;
    t.Lot_No = 0;
    t.Giren1 = 0;
    t.Cikan1 = miktar;
    t.Birim1 = QStringLiteral("Adet");
    t.Depo_Kodu = QStringLiteral("01");
    // The transaction is opened before the locks are taken and the line is written, and onayla()
    // at the end is what keeps the sale.
    Islem islem(db);
    test::kartlariKilitle(db);
    Kaydedici k(db, t);
    k.STOKHEKLE();
    islem.onayla();
}

QStringList tutulanToplamlar(const QSqlDatabase& db) {
    QStringList sonuc;
    // Rows with a count of 0 are left out, so an emptied row that is still in the table does not
    // show up as a difference. The fixed order lets two lists be compared line by line.
    Sorgu m(db, QStringLiteral("SELECT Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, "
                               "Tutar4, Adet FROM Mali_Ozet WHERE Adet <> 0 "
                               "ORDER BY Tarih, B_Hs, A_Hs, Tur"));
    m.calistir();
    while (m.sonraki()) {
        QStringList r{QStringLiteral("M"), m.deger(0).toDate().toString(Qt::ISODate)};
        for (int i = 1; i < 10; ++i) {
            r << QString::number(m.deger(i).toLongLong());
        }
        sonuc << r.join(QLatin1Char(' '));
    }
    Sorgu c(db, QStringLiteral("SELECT Grupkod, MID1, Doviz, Borc, Alacak, Adet FROM Cari_Bakiye "
                               "WHERE Adet <> 0 ORDER BY Grupkod, MID1, Doviz"));
    c.calistir();
    while (c.sonraki()) {
        // Amounts are printed with four decimals, so 12.5 reads "12.5000" however the driver
        // delivered it.
        sonuc << QStringList{QStringLiteral("C"),
                             c.deger(0).toString(),
                             c.deger(1).toString(),
                             c.deger(2).toString(),
                             QString::number(c.deger(3).toDouble(), 'f', 4),
                             QString::number(c.deger(4).toDouble(), 'f', 4),
                             c.deger(5).toString()}
                     .join(QLatin1Char(' '));
    }
    return sonuc;
}

namespace {

// The statements of a company schema step.
QStringList adim(const char* ad) {
    QFile f(QStringLiteral(":/sema/sirket/") + QLatin1String(ad));
    // A script that cannot be opened fails the test but does not end it.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ad;
    return Gocler::ifadeler(QString::fromUtf8(f.readAll()));
}

// Each row of `sql` as its values joined by blanks after `on`, numbers as the shortest text.
QStringList satirlarMetni(const QSqlDatabase& db, const QString& on, const QString& sql) {
    QStringList sonuc;
    Sorgu s(db, sql);
    s.calistir();
    while (s.sonraki()) {
        QStringList r{on};
        for (int i = 0; i < s.ham().record().count(); ++i) {
            const QVariant d = s.deger(i);
            // Text is kept as it is, so a code such as 0007 keeps its zeros. Other values go
            // through double, which makes 5 and 5.0 the same "5".
            r << (d.typeId() == QMetaType::QString ? d.toString() : QString::number(d.toDouble()));
        }
        sonuc << r.join(QLatin1Char(' '));
    }
    return sonuc;
}

}  // namespace

QStringList defterdenToplamlar(const QSqlDatabase& db) {
    Islem islem(db);
    test::kartlariKilitle(db);
    // Both tables are emptied first, so what is read afterwards comes from the fill statements
    // alone.
    calistir(db, QStringLiteral("DELETE FROM Mali_Ozet"));
    calistir(db, QStringLiteral("DELETE FROM Cari_Bakiye"));
    for (const QString& ifade : adim("0041_mali_ozet_doldur.sql")) {
        calistir(db, ifade);
    }
    // The step's second statement fills the balances it made the table for.
    calistir(db, adim("0100_cari_bakiye.sql").value(1));
    // The sums are read before `islem` leaves scope, while the refilled rows are still there;
    // without onayla() the kept rows then come back.
    return tutulanToplamlar(db);
}

QStringList tutulanStokToplamlari(const QSqlDatabase& db) {
    return satirlarMetni(db, QStringLiteral("S"),
                         QStringLiteral("SELECT Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet FROM "
                                        "Stok_Bakiye WHERE Adet <> 0 ORDER BY Stok_Kodu, Birim1, "
                                        "Depo_Kodu")) +
           satirlarMetni(db, QStringLiteral("A"),
                         QStringLiteral("SELECT Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, "
                                        "Giren, Fiyat_Adet, Adet FROM Stok_Alis_Ozeti WHERE Adet "
                                        "<> 0 ORDER BY Stok_Kodu, Eksi_Acilis, Fiyat"));
}

QStringList defterdenStokToplamlari(const QSqlDatabase& db) {
    Islem islem(db);
    test::kartlariKilitle(db);
    calistir(db, QStringLiteral("DELETE FROM Stok_Bakiye"));
    calistir(db, QStringLiteral("DELETE FROM Stok_Alis_Ozeti"));
    for (const QString& ifade : stokToplamlariniDolduran()) {
        calistir(db, ifade);
    }
    // Read inside the open transaction, as in defterdenToplamlar.
    return tutulanStokToplamlari(db);
}

QStringList stokToplamlariniDolduran() {
    // Both scripts are used whole, unlike the current-account step above, from which one statement
    // is picked.
    return adim("0014_stok_bakiye_doldur.sql") + adim("0170_stok_eksi_acilis_doldur.sql");
}

}  // namespace onm::test
