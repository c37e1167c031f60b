/*
 * Times the amount formatter and the amount-to-words converter on their own, with no database or
 * window involved.
 */
#include <benchmark/benchmark.h>

#include "core/YaziyaCevir.h"
#include "platform/format/TurkceMetin.h"

// Every amount on every report row goes through the formatter.
static void TutarBicimle(benchmark::State& durum) {
    double tutar = 1234567.891;
    for (auto _ : durum) {
        benchmark::DoNotOptimize(onm::sayiBicimle(tutar, QStringLiteral("##,###0.00")));
        // The amount moves each round, so consecutive calls format different numbers.
        tutar += 0.01;
    }
}
BENCHMARK(TutarBicimle);

static void TutarYaziya(benchmark::State& durum) {
    for (auto _ : durum) {
        benchmark::DoNotOptimize(onm::YAZIYACEVIR(2001001001.55, QStringLiteral("YTL")));
    }
}
BENCHMARK(TutarYaziya);

BENCHMARK_MAIN();
