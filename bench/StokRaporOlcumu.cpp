// The stock reports over a large ledger: the stock balance of 100,000 cards with 1,000,000
// movements (fewer with ONM_STOK_OLCUM_KART) (ten per card: purchases into two warehouses and
// sales), and the movement statement of one card with 5,000 movements among them. SQLite always;
// PostgreSQL too with ONMUHASEBE_PG set. Each figure carries its floor: the same sums or rows read
// by one plain statement.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>

#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "reports/stok/StokRaporlari.h"

namespace {

using namespace onm;

// ONM_STOK_OLCUM_KART sets fewer cards for a quick run (the server fills slowly).
const int Kartlar = qEnvironmentVariableIntValue("ONM_STOK_OLCUM_KART") > 0
                        ? qEnvironmentVariableIntValue("ONM_STOK_OLCUM_KART")
                        : 100000;
constexpr int KartHareketi = 10;
constexpr int UzunKartHareketi = 5000;

QString sid2(int kart) {
    return QStringLiteral("%1").arg(kart, 5, 10, QLatin1Char('0'));
}

void doldur(const QSqlDatabase& db) {
    QSqlQuery kart(db);
    kart.prepare(QStringLiteral(
        "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Birim1, A_Hs, "
        "Depo_Kodu, KDV, Sil) VALUES (?, ?, ?, ?, '01', 'AD.', 153, '01', 18, 0)"));
    for (int i = 1; i <= Kartlar; ++i) {
        kart.addBindValue(i);
        kart.addBindValue(sid2(i));
        kart.addBindValue(QStringLiteral("K%1").arg(i));
        kart.addBindValue(QStringLiteral("Kart %1").arg(i));
        kart.exec();
    }
    olcum::KayitYazici yazici(
        db,
        QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                       "Evrak_Kodu, Evrak_No, islem_Kod, Sil) VALUES (?, ?, '01', ?, ?, '01', ?, "
                       "?, 'E1', ?, 0) RETURNING Kayit_No"),
        {QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl, B_Fiyat) VALUES (?, ?, ?)"),
         QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                        "Birim1, Depo_Kodu) VALUES (?, 0, ?, ?, ?, 'AD.', ?)")});
    const auto hareket = [&](int kart, int h) {
        const QString s = sid2(kart);
        const bool alis = h % 3 != 2;
        const QString depo = h % 2 == 0 ? QStringLiteral("01") : QStringLiteral("02");
        const QDate tarih = QDate(2026, 1, 1).addDays(h % 360);
        if (alis) {
            yazici.ekle({tarih, 153, s, 320, QStringLiteral("002"), 2, 6},
                        {{50.0, 5.0}, {s, 10, 0, depo}});
        } else {
            yazici.ekle({tarih, 120, QStringLiteral("001"), 600, s, 1, 2},
                        {{16.0, 8.0}, {s, 0, 2, depo}});
        }
    };
    for (int i = 2; i <= Kartlar; ++i) {
        for (int h = 0; h < KartHareketi; ++h) {
            hareket(i, h);
        }
    }
    for (int h = 0; h < UzunKartHareketi; ++h) {
        hareket(1, h);
    }
    calistir(db, QStringLiteral("ANALYZE"));
}

QSqlDatabase hazir(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return {};
    }
    oturum().SirketBaglanti =
        olcum::birKezHazirla(oturum().DepolamaModu, QStringLiteral("stok_rapor_olcum"), doldur);
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

void stokMizaniOlcumu(benchmark::State& durum) {
    const QSqlDatabase db = hazir(durum);
    if (!db.isValid()) {
        return;
    }
    StokMizanFiltresi f;
    f.bas = QDate(2026, 1, 1);
    f.bit = QDate(2026, 12, 31);
    std::size_t satir = 0;
    olcum::tabanla(
        durum, [&] { satir = stokMizani(db, f).size(); },
        [&] {
            olcum::duzOku(db,
                          QStringLiteral("SELECT s.Stok_Kodu, s.Birim1, SUM(s.Giren1 - s.Cikan1) "
                                         "FROM Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No "
                                         "WHERE k.Sil = 0 AND k.Tarih BETWEEN ? AND ? GROUP BY "
                                         "s.Stok_Kodu, s.Birim1"),
                          {f.bas, f.bit});
        });
    durum.counters["satir"] = static_cast<double>(satir);
}

void hareketEkstresiOlcumu(benchmark::State& durum) {
    const QSqlDatabase db = hazir(durum);
    if (!db.isValid()) {
        return;
    }
    std::size_t satir = 0;
    olcum::tabanla(
        durum,
        [&] {
            satir =
                stokHareketleri(db, QStringLiteral("K1"), QDate(2026, 1, 1), QDate(2026, 12, 31))
                    ->size();
        },
        [&] {
            olcum::duzOku(db,
                          QStringLiteral("SELECT k.Kayit_No, k.Tarih, s.Giren1, s.Cikan1 FROM "
                                         "Stok_H s JOIN Kayit k ON k.Kayit_No = s.Kayit_No WHERE "
                                         "k.Sil = 0 AND s.Stok_Kodu = ? ORDER BY k.Tarih, "
                                         "k.Kayit_No"),
                          {sid2(1)});
        });
    durum.counters["satir"] = static_cast<double>(satir);
}

BENCHMARK(stokMizaniOlcumu)
    ->Arg(DepolamaGomulu)
    ->Arg(DepolamaSunucu)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(hareketEkstresiOlcumu)
    ->Arg(DepolamaGomulu)
    ->Arg(DepolamaSunucu)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return olcum::olcumleriCalistir(argc, argv);
}
