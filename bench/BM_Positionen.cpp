// The position and digit filters over all 13983816 combinations: each apply and each
// count over the project is one pass with a look-up by value.
#include "BenchUmgebung.h"
#include "filters/position/HoheTiefe.h"
#include "filters/position/RandInnen.h"
#include "filters/position/Rzd.h"
#include "filters/position/Zahlenspalten.h"
#include "filters/position/Ziffern.h"

#include <benchmark/benchmark.h>

namespace {

// Every other row active (of the rows a column may hold), so that nearly every
// combination is looked up in full before it falls or passes.
void Haelfte(TFilter& f) {
    for (int32_t r = 1; r <= f.Zeilen().N(); ++r) f.Zeilen().Aktiv(r) = r % 2;
}

template <class F>
void Anwenden(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    F f(FilterOhneFenster(&Ziehungen, &k));
    Bereit = 1;
    f.NeuBerechnenAusKombifenster();
    Haelfte(f);
    AnwendenMessen(state, f, k);
}

template <class F>
void Zaehlen(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    F f(FilterOhneFenster(&Ziehungen, &k));
    ZaehlenMessen(state, f, k);
    if (f.Zeilen().SummeAnzahl(1) == 0) state.SkipWithError("nothing counted");
}

} // namespace

static void BM_HighLowApplyFull(benchmark::State& s) { Anwenden<THoheTiefeFilter>(s); }
static void BM_ColumnApplyFull(benchmark::State& s) { Anwenden<TZahlenSpaltenFilter>(s); }
static void BM_DependentColumnApplyFull(benchmark::State& s) { Anwenden<TZahlenSpaltenFilter2>(s); }
static void BM_DigitApplyFull(benchmark::State& s) { Anwenden<TZiffernFilter>(s); }
static void BM_EdgeApplyFull(benchmark::State& s) { Anwenden<TRandInnenFilter>(s); }
static void BM_RzdApplyFull(benchmark::State& s) { Anwenden<TRzdFilter>(s); }
BRISO_BENCHMARK(BM_HighLowApplyFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_ColumnApplyFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_DependentColumnApplyFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_DigitApplyFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_EdgeApplyFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_RzdApplyFull)->Unit(benchmark::kMillisecond);

static void BM_HighLowCountFull(benchmark::State& s) { Zaehlen<THoheTiefeFilter>(s); }
static void BM_ColumnCountFull(benchmark::State& s) { Zaehlen<TZahlenSpaltenFilter>(s); }
static void BM_DigitCountFull(benchmark::State& s) { Zaehlen<TZiffernFilter>(s); }
static void BM_EdgeCountFull(benchmark::State& s) { Zaehlen<TRandInnenFilter>(s); }
static void BM_RzdCountFull(benchmark::State& s) { Zaehlen<TRzdFilter>(s); }
BRISO_BENCHMARK(BM_HighLowCountFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_ColumnCountFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_DigitCountFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_EdgeCountFull)->Unit(benchmark::kMillisecond);
BRISO_BENCHMARK(BM_RzdCountFull)->Unit(benchmark::kMillisecond);
