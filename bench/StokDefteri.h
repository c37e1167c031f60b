#pragma once
// The stock benchmarks' shared data: 100,000 cards (fewer with ONM_STOK_OLCUM_KART) with
// 1,000,000 movements (ten per card: purchases into two warehouses and sales), the first card
// with 5,000 of them.
#include <QFile>

#include "OlcumOrtami.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"

namespace onm::olcum {
namespace stokdefteri {

// ONM_STOK_OLCUM_KART sets fewer cards for a quick run (the server fills slowly).
inline const int Kartlar = qEnvironmentVariableIntValue("ONM_STOK_OLCUM_KART") > 0
                               ? qEnvironmentVariableIntValue("ONM_STOK_OLCUM_KART")
                               : 100000;
constexpr int KartHareketi = 10;
constexpr int UzunKartHareketi = 5000;

inline QString sid2(int kart) {
    return QStringLiteral("%1").arg(kart, 5, 10, QLatin1Char('0'));
}

inline void tetikleyiciler(const QSqlDatabase& db, bool acik) {
    for (const char* tablo : {"Kayit", "Cari_H", "Stok_H"}) {
        calistir(db, QStringLiteral("ALTER TABLE %1 %2 TRIGGER USER")
                         .arg(QLatin1String(tablo),
                              acik ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")));
    }
}

// The cards and their movements written by a few set statements (row by row the server took
// more than a quarter of an hour): card i has ten movements, the first card 5,000; movement h
// of a card is a purchase of 10 at 5 (two in three) or a sale of 2 at 8, dated day h % 360 of
// 2026, into warehouse 01 or 02 by turns. Every row goes through the triggers that keep the
// stock and account balances, as the program's own writers' rows do.
inline void doldur(const QSqlDatabase& db) {
    const bool pg = db.driverName() == QLatin1String("QPSQL");
    // The shared server runs the row triggers slowly under load: there the rows go in without
    // them and the kept balances are filled after by their schema steps' own statements,
    // which give what the triggers give.
    if (pg) {
        tetikleyiciler(db, false);
    }
    const auto kod = [pg](const QString& sayi) {
        return pg ? QStringLiteral("lpad((%1)::text, 5, '0')").arg(sayi)
                  : QStringLiteral("printf('%05d', %1)").arg(sayi);
    };
    const QString gun = pg ? QStringLiteral("DATE '2026-01-01' + (h % 360)")
                           : QStringLiteral("date('2026-01-01', '+' || (h % 360) || ' days')");
    const QString sayilar = QStringLiteral(
        "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < ?) ");
    calistir(
        db,
        sayilar + QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                                 "Stok_Grubu, Birim1, A_Hs, Depo_Kodu, KDV, Sil) SELECT k + 1, "
                                 "%1, 'K' || (k + 1), 'Kart ' || (k + 1), '01', 'AD.', 153, "
                                 "'01', 18, 0 FROM n")
                      .arg(kod(QStringLiteral("k + 1"))),
        {Kartlar - 1});
    const int kisa = (Kartlar - 1) * KartHareketi;
    const QString alis = QStringLiteral("h % 3 <> 2");
    calistir(
        db,
        sayilar + QStringLiteral(
                      ", m AS (SELECT k, CASE WHEN k < ? THEN k / %1 + 2 ELSE 1 END AS kart, CASE "
                      "WHEN k < ? THEN k % %1 ELSE k - ? END AS h FROM n) INSERT INTO Kayit "
                      "(Kayit_No, Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, Evrak_Kodu, "
                      "Evrak_No, islem_Kod, Sil) SELECT k + 1, %2, CASE WHEN %3 THEN 153 ELSE 120 "
                      "END, '01', CASE WHEN %3 THEN %4 ELSE '001' END, CASE WHEN %3 THEN 320 ELSE "
                      "600 END, '01', CASE WHEN %3 THEN '002' ELSE %4 END, CASE WHEN %3 THEN 2 "
                      "ELSE 1 END, 'E1', CASE WHEN %3 THEN 6 ELSE 2 END, 0 FROM m")
                      .arg(KartHareketi)
                      .arg(gun, alis, kod(QStringLiteral("kart"))),
        {kisa + UzunKartHareketi - 1, kisa, kisa, kisa});
    if (pg) {
        calistir(db, QStringLiteral("SELECT setval(pg_get_serial_sequence('kayit', 'kayit_no'), "
                                    "(SELECT MAX(kayit_no) FROM kayit))"));
    }
    calistir(db, QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, B_Fiyat) SELECT "
                                "Kayit_No, CASE WHEN B_Hs = 153 THEN 50.0 ELSE 16.0 END, CASE "
                                "WHEN B_Hs = 153 THEN 5.0 ELSE 8.0 END FROM Kayit"));
    calistir(db, QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                                "Birim1, Depo_Kodu) SELECT Kayit_No, 0, CASE WHEN B_Hs = 153 THEN "
                                "B_MID ELSE A_MID END, CASE WHEN B_Hs = 153 THEN 10 ELSE 0 END, "
                                "CASE WHEN B_Hs = 153 THEN 0 ELSE 2 END, 'AD.', CASE WHEN "
                                "(Kayit_No - 1) % 2 = 0 THEN '01' ELSE '02' END FROM Kayit"));
    if (pg) {
        tetikleyiciler(db, true);
        // The steps' fills in step order: the later builds the purchase sums again by kind.
        for (const char* adim :
             {":/sema/sirket/0014_stok_bakiye_doldur.sql", ":/sema/sirket/0100_cari_bakiye.sql",
              ":/sema/sirket/0170_stok_eksi_acilis_doldur.sql"}) {
            QFile dosya(QString::fromLatin1(adim));
            dosya.open(QIODevice::ReadOnly);
            for (const QString& ifade : Gocler::ifadeler(QString::fromUtf8(dosya.readAll()))) {
                if (ifade.startsWith(QStringLiteral("INSERT")) ||
                    ifade.startsWith(QStringLiteral("DELETE"))) {
                    calistir(db, ifade);
                }
            }
        }
    }
    calistir(db, QStringLiteral("ANALYZE"));
}

}  // namespace stokdefteri

// The database of that data under the benchmark program's own name, filled once per run.
inline VeritabaniAdresi stokDefteri(int mod, const QString& ad) {
    return birKezHazirla(mod, ad, stokdefteri::doldur);
}

}  // namespace onm::olcum
