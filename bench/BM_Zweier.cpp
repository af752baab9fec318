#include "BenchUmgebung.h"
#include "filters/number/Zweier.h"
#include "shell/Globals.h"

#include <benchmark/benchmark.h>

// Counting the 15 pairs of all 13983816 active combinations.
static void BM_PairCountFull(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    AlleAktiv(k);
    TZweierFilter f(FilterOhneFenster(&Ziehungen, &k));
    while (state.KeepRunning()) {
        Bereit = 1;
        if (!f.NeuBerechnenAusKombifenster()) state.SkipWithError("refused");
    }
    if (f.Zeilen().Anzahl(1) != 178365) state.SkipWithError("wrong count");
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_PairCountFull)->Unit(benchmark::kMillisecond);

// Applying to all 13983816 combinations with state.range(0) active rows spread over
// the table (1: nearly every combination tests all 15 pairs).
static void BM_PairApplyFull(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    TZweierFilter f(FilterOhneFenster(&Ziehungen, &k));
    const int32_t n = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < n; ++i) f.Zeilen().Aktiv(1 + i * 1176 / n) = 1;
    while (state.KeepRunning()) {
        state.PauseTiming();
        AlleAktiv(k);
        Bereit = 1;
        state.ResumeTiming();
        if (!f.AnwendenAufProjekt()) state.SkipWithError("refused");
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_PairApplyFull)->Arg(1)->Arg(588)->Unit(benchmark::kMillisecond);

// The replay of the real Saturday history: a count after each of its draws.
static void BM_PairReplay(benchmark::State& state) {
    ZiehungsTabelle z(kMaxZiehungen);
    SamstageLaden(z);
    KombiTabelle k(1);
    TZweierFilter f(FilterOhneFenster(&z, &k));
    while (state.KeepRunning()) {
        Bereit = 1;
        f.Wiederholung();
    }
    if (z.Anzahl < 3000 || f.Zeilen().SummeAnzahl() != 15LL * z.Anzahl) state.SkipWithError("wrong replay");
    state.counters["draws"] = z.Anzahl;
    state.SetItemsProcessed(state.iterations() * z.Anzahl);
}
BRISO_BENCHMARK(BM_PairReplay)->Unit(benchmark::kMillisecond);
