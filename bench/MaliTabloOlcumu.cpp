// The income statement and each side of the balance sheet over a ledger of 1,000,000
// postings, on SQLite and, with ONMUHASEBE_PG set, on PostgreSQL: the grouped sums of the
// year and the layout rows computed from them.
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
    int adim = 0;
    for (auto _ : state) {
        const DefterToplamlari t =
            defterToplamlari(db, bas, QDate(2026, 12, 31), 2, [&] { ++adim; });
        const MaliTablo m = hesap(t);
        benchmark::DoNotOptimize(m.satirlar.back().toplamTutari);
    }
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
    b->Unit(benchmark::kMillisecond)->MinTime(2.0);
}
BENCHMARK(GelirGider)->Apply(araliklar);
BENCHMARK(AktifBilanco)->Apply(araliklar);
BENCHMARK(PasifBilanco)->Apply(araliklar);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
