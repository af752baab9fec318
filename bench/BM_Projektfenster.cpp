// The project window's whole idle pass, with every window of the program built so
// far, on the full project evaluated against the real Saturday history.
#include "BenchUmgebung.h"
#include "draws/windows/GezogeneZahlen.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"

#include <QWidget>
#include <benchmark/benchmark.h>

// Argument 0: nothing changed between the passes (the program sitting idle);
// argument 1: the project changed before every pass, so its active combinations are
// counted again.
static void BM_IdlePassWindows(benchmark::State& state) {
    BenchWurzel wurzel;
    Anwendung::Starten();
    Anwendung::Hauptfenster()->show();
    GezogeneZahlenForm->Allesaktivieren1Click();
    Bereit = 1;
    ProjektFenster->NeuesFilterprojekt1Click();
    Bereit = 1;
    ProjektFenster->Trefferermittlung1Click();
    if (AnzahlKombinationen != kAlleKombinationen || ProjektFenster->TrefferSumme[6] != uint64_t(AnzahlZiehungen))
        state.SkipWithError("project not evaluated");
    ProjektFenster->ProjektFensterIdle();
    while (state.KeepRunning()) {
        if (state.range(0) != 0) KombinationenGeaendert();
        ProjektFenster->ProjektFensterIdle();
    }
    if (state.range(0) != 0) state.SetItemsProcessed(state.iterations() * int64_t{kAlleKombinationen});
    Anwendung::Beenden();
}
BRISO_BENCHMARK(BM_IdlePassWindows)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BRISO_BENCHMARK(BM_IdlePassWindows)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);
