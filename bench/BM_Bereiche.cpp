// The range and division tables on the full project: the division table of 100000
// divisors over 14M combinations, the range table's computation, and the range
// table's sorts on its largest layout (1165318 rows).
#include "BenchUmgebung.h"
#include "project/Bereichfilter.h"
#include "project/Generierung.h"
#include "project/Teilungsfilter.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// All combinations with hit counters as an evaluation over ~3700 draws leaves them.
KombiTabelle& projekt() {
    static KombiTabelle t(kAlleKombinationen);
    if (t.Anzahl != kAlleKombinationen) {
        ErstelleAlleKombis(t);
        std::mt19937 rng(7);
        std::binomial_distribution<int> treffer(3700, 0.0186);
        for (TKombination& k : t) {
            k.T[0] = static_cast<uint16_t>(1600 + rng() % 60);
            k.T[1] = static_cast<uint16_t>(1500 + rng() % 60);
            k.T[2] = static_cast<uint16_t>(500 + rng() % 40);
            k.T[3] = static_cast<uint16_t>(treffer(rng));
            k.T[4] = static_cast<uint16_t>(rng() % 5);
            k.T[5] = static_cast<uint16_t>(rng() % 400 == 0);
            k.T[6] = static_cast<uint16_t>(rng() % 20000 == 0);
        }
    }
    return t;
}

} // namespace

static void BM_DivisionTable(benchmark::State& state) {
    KombiTabelle& k = projekt();
    TeilungTabelle t(kMaxTeilungZeilen);
    while (state.KeepRunning()) {
        const int32_t n = TeilungenBerechnen(t, k, 1, kMaxTeilungZeilen);
        NurJedeXteAktiv(k, t[n].Teilung);
        benchmark::DoNotOptimize(t[n].T[6]);
    }
    state.SetItemsProcessed(state.iterations() * kMaxTeilungZeilen);
}
BRISO_BENCHMARK(BM_DivisionTable)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_RangeCompute(benchmark::State& state) {
    KombiTabelle& k = projekt();
    BereichTabelle t(kMaxBereichZeilen);
    while (state.KeepRunning()) {
        BereicheBerechnen(t, BereichAufteilen(k.Anzahl, kMaxBereichZeilen), k);
        benchmark::DoNotOptimize(t[1].T[0]);
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_RangeCompute)->Unit(benchmark::kMillisecond)->Iterations(5);

// A sort of the 1165318 blocks of 12 combinations by a hit-sum column, from block order.
static void BM_RangeSort(benchmark::State& state) {
    const int spalte = static_cast<int>(state.range(0));
    const bool aufsteigend = state.range(1) != 0;
    KombiTabelle& k = projekt();
    BereichTabelle t(kMaxBereichZeilen);
    BereicheBerechnen(t, BereichAufteilen(k.Anzahl, kMaxBereichZeilen), k);
    while (state.KeepRunning()) {
        state.PauseTiming();
        BereicheSortieren(t, 1, true);
        state.ResumeTiming();
        BereicheSortieren(t, spalte, aufsteigend);
        benchmark::DoNotOptimize(t[1].NR);
    }
    state.SetItemsProcessed(state.iterations() * kMaxBereichZeilen);
}
// 0T (many distinct sums), 3T (binomial), 6T (almost all 0), NR and Aktiv
BRISO_BENCHMARK(BM_RangeSort)
    ->Args({4, 1})
    ->Args({7, 1})
    ->Args({7, 0})
    ->Args({10, 0})
    ->Args({1, 0})
    ->Args({11, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
