// The statement of one general-ledger account (rows and balances) among a large ledger, on
// SQLite and, with ONMUHASEBE_PG set, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <QDate>

#include "OlcumOrtami.h"
#include "ledger/DigerEkstre.h"
#include "platform/db/Sorgu.h"

namespace {

using namespace onm;

constexpr int DefterBuyuklugu = 1'000'000;
constexpr int HesapHareketi = 5'000;

// A ledger over two years between 1,000 cash and expense accounts; the rent account 770/01/K0
// has 5,000 postings on both sides, in three currencies, some against the VAT account and some
// dispatch notes.
VeritabaniAdresi defter(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("defter_olcum"), [](const QSqlDatabase& db) {
        olcum::KayitYazici yazici = olcum::cariKayitYazici(db, 36);
        const int adim = DefterBuyuklugu / HesapHareketi;
        static const char* dovizler[] = {"YTL", "YTL", "USD", "EURO"};
        for (int i = 0; i < DefterBuyuklugu; ++i) {
            const bool bizim = i % adim == 0;
            const QString hesap =
                bizim ? QStringLiteral("K0") : QStringLiteral("H%1").arg(i % 1000);
            const bool borc = i % 3 != 0;
            const int karsi = i % 7 == 0 ? 191 : 100;
            yazici.ekle(
                {QDate(2025, 1, 1).addDays(i % 730), borc ? 770 : karsi,
                 borc ? hesap : QStringLiteral("001"), borc ? karsi : 770,
                 borc ? QStringLiteral("001") : hesap, i % 17 == 0 ? 5 : 22,
                 QStringLiteral("G%1").arg(i / 2)},
                {{QStringLiteral("Satır %1").arg(i % 50), QString::fromLatin1(dovizler[i % 4]),
                  10.0 + (i % 1000) / 100.0, 0.3 + (i % 100) / 100.0, 0.25 + (i % 100) / 100.0}});
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

// The whole two years (5,000 rows, nothing carried forward), and the second year alone (half
// the postings carried forward).
void DigerEkstre(benchmark::State& state) {
    if (!olcum::motoruKur(state)) {
        return;
    }
    const QSqlDatabase db =
        Baglanti::ac(defter(static_cast<int>(state.range(0))), VeritabaniTuru::Sirket);
    const HesapUclusu hesap{770, QStringLiteral("01"), QStringLiteral("K0")};
    const QDate bas = state.range(1) == 0 ? QDate(2025, 1, 1) : QDate(2026, 1, 1);
    std::size_t satir = 0;
    for (auto _ : state) {
        const Ekstre e = digerEkstreHazirla(db, hesap, bas, QDate(2026, 12, 31));
        satir = e.satirlar.size();
        benchmark::DoNotOptimize(e.bakiye.genel[Doviz::Ytl]);
    }
    state.counters["satir"] = static_cast<double>(satir);
}
BENCHMARK(DigerEkstre)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
