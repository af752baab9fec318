// The ten classification filters over all 13983816 combinations: one apply to the
// project each and one count from the project (each that has one), with the real
// Saturday history as the draws (the backlog and previous-draws filters read their
// reference from it).
#include "BenchUmgebung.h"
#include "filters/classification/Abstand.h"
#include "filters/classification/Dekaden.h"
#include "filters/classification/Differenz.h"
#include "filters/classification/Endzahl.h"
#include "filters/classification/GeradeUngerade.h"
#include "filters/classification/Mehrlinge.h"
#include "filters/classification/Rueckstand.h"
#include "filters/classification/Spiegel.h"
#include "filters/classification/Summen.h"
#include "filters/classification/Vorrunde.h"
#include "shell/Globals.h"

#include <benchmark/benchmark.h>

namespace {

ZiehungsTabelle& Samstage() {
    static ZiehungsTabelle z = [] {
        ZiehungsTabelle t(kMaxZiehungen);
        SamstageLaden(t);
        return t;
    }();
    return z;
}

// Every other row active (rows that exist but match no record cost nothing).
template <class F>
void ApplyFull(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    F f(FilterOhneFenster(&Samstage(), &k));
    Bereit = 1;
    f.NeuBerechnen();  // the backlog filter's lags
    for (int32_t r = 1; r <= f.Zeilen().N(); ++r) f.Zeilen().Aktiv(r) = r % 2;
    AnwendenMessen(state, f, k);
}

template <class F>
void CountFull(benchmark::State& state) {
    KombiTabelle& k = VolleKombinationen();
    AlleAktiv(k);
    F f(FilterOhneFenster(&Samstage(), &k));
    ZaehlenMessen(state, f, k);
}

} // namespace

#define ANWENDENBENCH(name, F)                                                                 \
    static void BM_##name##ApplyFull(benchmark::State& s) { ApplyFull<F>(s); }                \
    BRISO_BENCHMARK(BM_##name##ApplyFull)->Unit(benchmark::kMillisecond)->UseRealTime();
#define ZAEHLENBENCH(name, F)                                                                  \
    static void BM_##name##CountFull(benchmark::State& s) { CountFull<F>(s); }                \
    BRISO_BENCHMARK(BM_##name##CountFull)->Unit(benchmark::kMillisecond)->UseRealTime();
#define KLASSENBENCH(name, F) ANWENDENBENCH(name, F) ZAEHLENBENCH(name, F)

KLASSENBENCH(Sum, TSummenFilter)
KLASSENBENCH(EvenOdd, TGeradeUngeradeFilter)
KLASSENBENCH(Gap, TAbstandFilter)
KLASSENBENCH(Decades, TDekadenFilter)
// the backlog and previous-draws filters have no count from the project
ANWENDENBENCH(Backlog, TRueckstandFilter)
ANWENDENBENCH(PreviousDraws, TVorrundeFilter)
KLASSENBENCH(Repeats, TMehrlingeFilter)
KLASSENBENCH(Difference, TDifferenzFilter)
KLASSENBENCH(Mirror, TSpiegelFilter)
KLASSENBENCH(EndDigit, TEndzahlFilter)
