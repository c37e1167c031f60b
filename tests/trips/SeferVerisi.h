/*
 * Writes one trip row straight into a trip table, so a test can start from data no engine here
 * made. A test takes the defaults, changes the fields it cares about and passes the struct to the
 * insert, which answers the new row's key.
 */
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/db/Sorgu.h"

namespace onm::test {

// A trip as the carrier's own program writes it into the company database; its unit price is
// the amount over the quantity.
struct SeferKaydi {
    // Put into the SQL text by arg(), since a table name cannot be a bound value.
    const char* tablo = "Sefer_H_Yd";
    QString seferNo = QStringLiteral("S-7");
    QDate tarih{2024, 3, 5};
    QString karne = QStringLiteral("K9");
    int arac = 1;
    QString gonderen = QStringLiteral("003");
    QString alici = QStringLiteral("004");
    QString hesap = QStringLiteral("001");
    QString yuk = QStringLiteral("0052");
    QString yukIlce = QStringLiteral("Merkez");
    QString bos = QStringLiteral("0052");
    QString bosIlce = QStringLiteral("Liman");
    QString mal = QStringLiteral("M1");
    // Must not be zero, as the unit price divides by it: 100 / 12.5 gives 8.
    double miktar = 12.5;
    double ytl = 100;
    double usd = 0;
    double euro = 0;
    QString dvz = QStringLiteral("YTL");
    // Zero leaves the trip not yet invoiced.
    int ftr = 0;
};

// Writes the trip; its Kayit_No.
inline qlonglong seferYaz(const QSqlDatabase& db, const SeferKaydi& s) {
    // Values bind by position; 'Ton' is a literal, so Brm has no entry in the list.
    calistir(
        db,
        QStringLiteral("INSERT INTO %1 (Sefer_No, Tarih, irs_No, Arac_No, Gond, Alici, "
                       "Ftr_MID1, Yuk_Yeri, Yuk_ilce, Bos_Yeri, Bos_ilce, Mal_Kodu, Miktar, "
                       "Brm, B_Fiyat, Tutar_Ytl, Tutar_Usd, Tutar_Euro, Islem_Dvz, Ftr) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Ton', ?, ?, ?, ?, ?, "
                       "?)")
            .arg(QLatin1String(s.tablo)),
        {s.seferNo, s.tarih, s.karne, s.arac, s.gonderen, s.alici, s.hesap, s.yuk, s.yukIlce, s.bos,
         s.bosIlce, s.mal, s.miktar, s.ytl / s.miktar, s.ytl, s.usd, s.euro, s.dvz, s.ftr});
    // The highest key is taken as the new row's, so nothing else may insert into the table in
    // between.
    return tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM %1").arg(QLatin1String(s.tablo)))
        .toLongLong();
}

}  // namespace onm::test
