// The guarantee-system window on the largest built-in table: writing its tickets
// into the project, and all 49 outer variations evaluated against the real
// Saturday history.
#include "BenchUmgebung.h"
#include "draws/ZiehungsAktivierung.h"
#include "platform/Leerlauf.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "systems/GarantieSystem.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Starts the program and loads the table with the most tickets, its v numbers 1..v
// marked; false when there is none.
bool GroessteLaden(benchmark::State& state) {
    using namespace Systeme;
    Anwendung::Starten();
    TGarantieSystemForm* g = GarantieSystemForm;
    int nr = 0;
    int32_t b = 0;
    const auto liste = SystemListe(TSystemArchiv::Eingebaut());
    for (size_t i = 0; i < liste.size(); ++i)
        if (const auto n = SystemNameLesen(liste[i]); n && n->Spielreihen > b) b = n->Spielreihen, nr = int(i) + 1;
    if (!g || nr == 0) {
        state.SkipWithError("no tables");
        return false;
    }
    g->SystemComboBox->setCurrentIndex(nr - 1);
    g->SystemComboBoxChange();
    g->Button1Click();
    state.counters["tickets"] = SystemPuffer.AnzahlSpielreihen;
    return g->GetAnzahlKreuze() == g->m_Systemzahlen;
}

} // namespace

// "Garantiesystem im Projektfenster erstellen" with "Neu erstellen": the tickets
// written, the numbers sorted inside each combination, the hit sums recounted.
static void BM_CreateSystemLargest(benchmark::State& state) {
    BenchWurzel wurzel;
    if (GroessteLaden(state)) {
        while (state.KeepRunning()) {
            Bereit = 1;
            GarantieSystemForm->GarantieSystemErstellenBtnClick();
        }
        if (AnzahlKombinationen != Systeme::SystemPuffer.AnzahlSpielreihen) state.SkipWithError("not created");
        state.SetItemsProcessed(state.iterations() * Systeme::SystemPuffer.AnzahlSpielreihen);
    }
    Anwendung::Beenden();
}
BRISO_BENCHMARK(BM_CreateSystemLargest)->Unit(benchmark::kMillisecond);

// "Variationen neu berechnen" of the outer table over every Saturday draw: the
// project parked, 49 times the tickets written and evaluated, the project loaded
// back and evaluated.
static void BM_OuterVariationsLargest(benchmark::State& state) {
    BenchWurzel wurzel;
    if (GroessteLaden(state)) {
        TGarantieSystemForm* g = GarantieSystemForm;
        g->ExternAlleCb->setChecked(true);
        while (state.KeepRunning()) {
            Bereit = 1;
            g->AnalyseExternBtnClick();
        }
        if (g->Extern.MaxTreffersummen != 49) state.SkipWithError("not evaluated");
        state.SetItemsProcessed(state.iterations() * 49 * int64_t{Systeme::SystemPuffer.AnzahlSpielreihen});
    }
    Anwendung::Beenden();
}
BRISO_BENCHMARK(BM_OuterVariationsLargest)->Iterations(2)->Unit(benchmark::kMillisecond);
