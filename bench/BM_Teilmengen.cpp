/*
 * Generates the full combination table, times the subset deactivation on it for the k given as
 * argument, then counts the records left active.
 */
#include "BenchLauf.h"
#include "project/Generierung.h"
#include "project/Teilmengen.h"
#include "shell/Globals.h"

#include <benchmark/benchmark.h>

// "Mehrfach vorhandene k-er deaktivieren" over all 13983816 combinations, k = 1..5.
static void BM_SubsetDuplicates(benchmark::State& state) {
    // Built on the first call only and before the timed loop, so generation is not measured and
    // later runs reuse the same table.
    static KombiTabelle t = [] {
        KombiTabelle k(kAlleKombinationen);
        ErstelleAlleKombis(k);
        return k;
    }();
    const int k = static_cast<int>(state.range(0));
    while (state.KeepRunning()) {
        Bereit = 1;
        if (!DoppelteTeilmengenDeaktivieren(k, t, {})) state.SkipWithError("refused");
    }
    int64_t aktiv = 0;
    for (const TKombination& e : t) aktiv += e.Aktiv;
    state.counters["kept"] = static_cast<double>(aktiv);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_SubsetDuplicates)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
