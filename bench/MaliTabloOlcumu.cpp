// The income statement and each side of the balance sheet over a ledger of 1,000,000
// postings, on SQLite and, with ONMUHASEBE_PG set, on PostgreSQL: the sums of the range kept
// beside the ledger and the layout rows computed from them, against the plain statement that
// sums the ledger itself.
#include <benchmark/benchmark.h>

#include <QDate>

#include "OlcumOrtami.h"
#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "reports/mali/MaliTablo.h"

namespace {

using namespace onm;

constexpr int DefterBuyuklugu = 1'000'000;

// A trading company's postings over two years, a year each: sales with VAT and their cost,
// purchases, collections and payments, expenses and commissions, services, returns, some
// dispatch notes and voided rows.
VeritabaniAdresi defter(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("mali_olcum"), [](const QSqlDatabase& db) {
        olcum::KayitYazici yazici(
            db,
            QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                           "Evrak_Kodu, Evrak_No, islem_Kod, Sil) VALUES (?, ?, '01', ?, ?, "
                           "'01', ?, ?, ?, 2, ?) RETURNING Kayit_No"),
            {QStringLiteral("INSERT INTO Cari_H (Kayit_No, islem_Dvz, Tutar_Ytl) "
                            "VALUES (?, 'YTL', ?)")});
        static const struct {
            int borc, alacak, evrak;
        } turler[] = {{120, 600, 1}, {120, 391, 1},  {621, 153, 1},  {153, 320, 2},  {191, 320, 2},
                      {100, 120, 9}, {320, 100, 10}, {770, 100, 10}, {770, 792, 25}, {120, 0, 1},
                      {0, 320, 2},   {600, 120, 3},  {120, 600, 5},  {102, 120, 20}};
        constexpr int turSayisi = sizeof(turler) / sizeof(turler[0]);
        for (int i = 0; i < DefterBuyuklugu; ++i) {
            const auto& t = turler[i % turSayisi];
            const QString hesap = QStringLiteral("H%1").arg(i % 997);
            yazici.ekle({QDate(2025, 1, 1).addDays(i % 730), t.borc, hesap, t.alacak, hesap,
                         t.evrak, QStringLiteral("E%1").arg(i / 3), i % 50 == 0 ? 1 : 0},
                        {{10.0 + (i % 100000) / 100.0}});
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

// The floor: the range's live amounts summed per pair of main accounts by one plain statement
// over the ledger.
const QString DuzToplam = QStringLiteral(
    "SELECT k.B_Hs, k.A_Hs, SUM(c.Tutar_Ytl) FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = "
    "k.Kayit_No WHERE k.Sil = 0 AND k.Tarih BETWEEN ? AND ? AND k.Evrak_Kodu NOT IN (5, 6) "
    "GROUP BY k.B_Hs, k.A_Hs");

// One statement as its window computes it: the sums of the range, then its rows.
template <typename Hesap>
void tablo(benchmark::State& state, Hesap hesap) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(defter(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
    // The second argument: the last year or both years of the ledger.
    const QDate bas(state.range(1) == 2 ? 2025 : 2026, 1, 1);
    const QDate bit(2026, 12, 31);
    int adim = 0;
    olcum::tabanla(
        state,
        [&] {
            const DefterToplamlari t = defterToplamlari(db, bas, bit, 2, [&] { ++adim; });
            const MaliTablo m = hesap(t);
            benchmark::DoNotOptimize(m.satirlar.back().toplamTutari);
        },
        [&] {
            olcum::duzOku(db, DuzToplam, {bas, bit});
        });
    state.counters["adim"] = static_cast<double>(adim) / static_cast<double>(state.iterations());
}

void GelirGider(benchmark::State& state) {
    tablo(state, [](const DefterToplamlari& t) { return gelirGiderTablosu(t); });
}
void AktifBilanco(benchmark::State& state) {
    tablo(state, [](const DefterToplamlari& t) { return bilancoTablosu(t, BilancoYuzu::Aktif); });
}
void PasifBilanco(benchmark::State& state) {
    tablo(state, [](const DefterToplamlari& t) { return bilancoTablosu(t, BilancoYuzu::Pasif); });
}
void araliklar(benchmark::internal::Benchmark* b) {
    for (int mod : {0, 1}) {
        for (int yil : {1, 2}) {
            b->Args({mod, yil});
        }
    }
    b->Unit(benchmark::kMillisecond)->Iterations(5);
}
BENCHMARK(GelirGider)->Apply(araliklar);
BENCHMARK(AktifBilanco)->Apply(araliklar);
BENCHMARK(PasifBilanco)->Apply(araliklar);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
