#include "BenchLauf.h"
#include "systems/GarantieSystem.h"

#include <benchmark/benchmark.h>

// Loading the largest built-in guarantee table into the program-wide buffer:
// inflate, check size, header and every ticket, copy.
static void BM_LoadSystem(benchmark::State& state) {
    using namespace Systeme;
    const auto liste = SystemListe(TSystemArchiv::Eingebaut());
    if (liste.size() < 540) {
        state.SkipWithError("no tables");
        return;
    }
    const std::string name = liste[540 - 1];
    while (state.KeepRunning()) {
        const auto r = SystemLaden(TSystemArchiv::Eingebaut(), name, SystemPuffer);
        if (r.Ergebnis != TLadeErgebnis::Geladen) state.SkipWithError("refused");
    }
    state.counters["tickets"] = SystemPuffer.AnzahlSpielreihen;
    state.SetItemsProcessed(state.iterations() * SystemPuffer.AnzahlSpielreihen);
}
BRISO_BENCHMARK(BM_LoadSystem)->Unit(benchmark::kMillisecond);
