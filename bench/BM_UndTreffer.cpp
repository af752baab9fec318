// The AND filter and the previous-hits filter on the full project, with every window
// of the program, evaluated against the real Saturday history.
#include "BenchUmgebung.h"
#include "draws/windows/GezogeneZahlen.h"
#include "filters/classification/windows/ANDForm.h"
#include "filters/classification/windows/TrefferFilterForm.h"
#include "filters/common/Praedikate.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"

#include <benchmark/benchmark.h>

namespace {

// The program started over the real draws with the full project evaluated; every row
// of the AND filter has its filter.
struct Programm {
    BenchWurzel wurzel;
    int echte = 0;
    bool bereit = false;
    Programm() {
        Anwendung::Starten();
        GezogeneZahlenForm->Allesaktivieren1Click();
        Bereit = 1;
        ProjektFenster->NeuesFilterprojekt1Click();
        Bereit = 1;
        ProjektFenster->Trefferermittlung1Click();
        bereit = AnzahlKombinationen == kAlleKombinationen && ProjektFenster->TrefferSumme[6] == uint64_t(AnzahlZiehungen);
        for (int r = 1; r <= 14; ++r) echte += TPraedikatRegister::Programm().Filter(r) != nullptr;
        bereit = bereit && echte == 14;
    }
    ~Programm() { Anwendung::Beenden(); }
    // Each filter counted over the draws with the better half of its rows active, or
    // with no row active.
    void Zeilen(bool keine) {
        for (int r = 1; r <= 14; ++r) {
            TFilter* f = TPraedikatRegister::Programm().Filter(r);
            if (!f) continue;
            Bereit = 1;
            f->Zaehlen(Ort::Ziehungen);
            f->Zeilen().Alle(0);
            if (keine) continue;
            Bereit = 1;
            f->Aktiviere_X_Prozent(50);
        }
    }
};

void AlleAktiv() {
    for (TKombination& e : Kombinationen) e.Aktiv = 1;
}

} // namespace

// All fourteen rows marked. Argument 0: each filter with the better half of its rows
// active; argument 1: every filter rejects every combination (each is asked of all).
static void BM_AndApplyFull(benchmark::State& state) {
    Programm p;
    if (!p.bereit) state.SkipWithError("project not evaluated or a row without its filter");
    p.Zeilen(state.range(0) != 0);
    TUndFilter& und = ANDForm->Filter();
    und.Zeilen().Alle(1);
    int64_t geloescht = 0;
    while (state.KeepRunning()) {
        state.PauseTiming();
        AlleAktiv();
        Bereit = 1;
        Abbruch = 0;
        state.ResumeTiming();
        if (!und.AnwendenAufProjekt()) state.SkipWithError("refused");
    }
    for (const TKombination& e : Kombinationen) geloescht += e.Aktiv == 0;
    state.counters["filters"] = p.echte;
    state.counters["cleared"] = static_cast<double>(geloescht);
    state.SetItemsProcessed(state.iterations() * int64_t{kAlleKombinationen});
}
BRISO_BENCHMARK(BM_AndApplyFull)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// The recount of the 0-hit counter over the full project.
static void BM_PreviousHitsCount(benchmark::State& state) {
    Programm p;
    if (!p.bereit) state.SkipWithError("project not evaluated");
    TTrefferFilter& f = TrefferFilterForm->Filter();
    f.KlasseWaehlen(0);
    while (state.KeepRunning())
        if (!f.NeuBerechnen()) state.SkipWithError("refused");
    state.counters["rows"] = f.Zeilen().N();
    state.SetItemsProcessed(state.iterations() * int64_t{kAlleKombinationen});
}
BRISO_BENCHMARK(BM_PreviousHitsCount)->Iterations(5)->Unit(benchmark::kMillisecond);
