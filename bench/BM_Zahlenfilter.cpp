// The large number filters (triples, quadruples, quintuples) over the project of all
// 13983816 combinations and the real Saturday history.
#include "BenchUmgebung.h"
#include "filters/number/Dreier.h"
#include "filters/number/Fuenfer.h"
#include "filters/number/Vierer.h"

#include <benchmark/benchmark.h>

namespace {

// Counting every K-subset of all active combinations; each row comes out `erwartet`.
template <class F>
void ZaehlenVoll(benchmark::State& state, int32_t erwartet) {
    KombiTabelle& k = VolleKombinationen();
    AlleAktiv(k);
    F f(FilterOhneFenster(&Ziehungen, &k));
    while (state.KeepRunning()) {
        Bereit = 1;
        if (!f.NeuBerechnenAusKombifenster()) state.SkipWithError("refused");
    }
    if (f.Zeilen().Anzahl(1) != erwartet || f.Zeilen().Anzahl(f.Zeilen().N()) != erwartet)
        state.SkipWithError("wrong count");
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}

// Applying to all combinations with every 97th row active.
template <class F>
void AnwendenVoll(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    F f(FilterOhneFenster(&Ziehungen, &k));
    for (int32_t r = 1; r <= f.Zeilen().N(); r += 97) f.Zeilen().Aktiv(r) = 1;
    while (state.KeepRunning()) {
        state.PauseTiming();
        AlleAktiv(k);
        Bereit = 1;
        state.ResumeTiming();
        if (!f.AnwendenAufProjekt()) state.SkipWithError("refused");
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}

// Counting over the real Saturday history.
template <class F>
void ZaehlenZiehungen(benchmark::State& state, int K) {
    ZiehungsTabelle z(kMaxZiehungen), kopien(kMaxZiehungen);
    SamstageLaden(z);
    KombiTabelle k(1);
    F f(FilterOhneFenster(&z, &k, &kopien));
    while (state.KeepRunning()) {
        Bereit = 1;
        if (!f.NeuBerechnen()) state.SkipWithError("refused");
    }
    const int64_t teilmengen[] = {0, 6, 15, 20, 15, 6};
    if (z.Anzahl < 3000 || f.Zeilen().SummeAnzahl() != teilmengen[K] * z.Anzahl) state.SkipWithError("wrong count");
    state.counters["draws"] = z.Anzahl;
    state.SetItemsProcessed(state.iterations() * z.Anzahl);
}

} // namespace

static void BM_TripleCountFull(benchmark::State& state) { ZaehlenVoll<TDreierFilter>(state, 15180); }
BRISO_BENCHMARK(BM_TripleCountFull)->Unit(benchmark::kMillisecond);
static void BM_QuadCountFull(benchmark::State& state) { ZaehlenVoll<TViererFilter>(state, 990); }
BRISO_BENCHMARK(BM_QuadCountFull)->Unit(benchmark::kMillisecond);
static void BM_QuintCountFull(benchmark::State& state) { ZaehlenVoll<TFuenferFilter>(state, 44); }
BRISO_BENCHMARK(BM_QuintCountFull)->Unit(benchmark::kMillisecond);

static void BM_TripleApplyFull(benchmark::State& state) { AnwendenVoll<TDreierFilter>(state); }
BRISO_BENCHMARK(BM_TripleApplyFull)->Unit(benchmark::kMillisecond);
static void BM_QuadApplyFull(benchmark::State& state) { AnwendenVoll<TViererFilter>(state); }
BRISO_BENCHMARK(BM_QuadApplyFull)->Unit(benchmark::kMillisecond);
static void BM_QuintApplyFull(benchmark::State& state) { AnwendenVoll<TFuenferFilter>(state); }
BRISO_BENCHMARK(BM_QuintApplyFull)->Unit(benchmark::kMillisecond);

static void BM_TripleCountDraws(benchmark::State& state) { ZaehlenZiehungen<TDreierFilter>(state, 3); }
BRISO_BENCHMARK(BM_TripleCountDraws)->Unit(benchmark::kMillisecond);
static void BM_QuadCountDraws(benchmark::State& state) { ZaehlenZiehungen<TViererFilter>(state, 4); }
BRISO_BENCHMARK(BM_QuadCountDraws)->Unit(benchmark::kMillisecond);
static void BM_QuintCountDraws(benchmark::State& state) { ZaehlenZiehungen<TFuenferFilter>(state, 5); }
BRISO_BENCHMARK(BM_QuintCountDraws)->Unit(benchmark::kMillisecond);

// The quintuple group count over the project: one row found by rank per combination.
static void BM_QuintGroupCountFull(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    AlleAktiv(k);
    TFuenferFilter f(FilterOhneFenster(&Ziehungen, &k));
    while (state.KeepRunning()) {
        Bereit = 1;
        if (!f.NeuBerechnenAusKombifensterGruppe(3)) state.SkipWithError("refused");
    }
    if (f.Zeilen().SummeAnzahl() != kAlleKombinationen) state.SkipWithError("wrong count");
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_QuintGroupCountFull)->Unit(benchmark::kMillisecond);

// The distribution sort of the quintuple table (1906884 rows) by Anzahl, counted over
// the real Saturday history (a few counts, many ties), ascending (state.range(0) 1)
// or descending; each run starts from the natural order.
static void BM_QuintSort(benchmark::State& state) {
    ZiehungsTabelle z(kMaxZiehungen), kopien(kMaxZiehungen);
    SamstageLaden(z);
    KombiTabelle k(1);
    TFuenferFilter f(FilterOhneFenster(&z, &k, &kopien));
    Bereit = 1;
    f.NeuBerechnen();
    const bool auf = state.range(0) == 1;
    while (state.KeepRunning()) {
        state.PauseTiming();
        f.Sortieren(1, true);
        state.ResumeTiming();
        f.Sortieren(7, auf);
    }
    state.SetItemsProcessed(state.iterations() * f.Zeilen().N());
}
BRISO_BENCHMARK(BM_QuintSort)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
