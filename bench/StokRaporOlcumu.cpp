// The stock reports over a large ledger: the stock balance of 100,000 cards with 1,000,000
// movements (fewer with ONM_STOK_OLCUM_KART) (ten per card: purchases into two warehouses and
// sales), and the movement statement of one card with 5,000 movements among them. SQLite always;
// PostgreSQL too with ONMUHASEBE_PG set. Each figure carries its floor: the same sums or rows read
// by one plain statement from the ledger (the balance itself reads the balances kept beside it).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include "OlcumOrtami.h"
#include "StokDefteri.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"
#include "reports/stok/StokRaporlari.h"

namespace {

using namespace onm;
using olcum::stokdefteri::sid2;

QSqlDatabase hazir(benchmark::State& durum) {
    if (!olcum::motoruKur(durum)) {
        return {};
    }
    oturum().SirketBaglanti =
        olcum::stokDefteri(oturum().DepolamaModu, QStringLiteral("stok_rapor_olcum"));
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
