// A back-test over the real Saturday history with every window of the program built so
// far: a script of ten commands of the draws window, the project window and the pair
// filter, then the scoring of the whole table of 13983816 combinations against each
// simulated draw.
#include "BenchUmgebung.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "simulation/windows/SimForm.h"

#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

struct TBenchZeile {
    int32_t objekt;
    const char16_t* text;
    int32_t p1, p2;
};

// The script, by the commands' texts in the catalogue.
const TBenchZeile kScript[] = {
    {2, u"erstelle neues Projekt", 0, 0},  // the first line; see BM_Simulation10Ausgewertet
    {1, u"alle deaktivieren", 0, 0},
    {1, u"aktiviere die letzten [P1] Ziehungen", 100, 0},
    {21, u"neu berechnen", 0, 0},
    {21, u"aktiviere die Besten [P1] Prozent", 70, 0},
    {21, u"auf Projektfenster anwenden", 0, 0},
    {2, u"deaktiviere alle in denen eine Zahl der letzten [P1] Ziehungen vorhanden ist", 1, 0},
    {2, u"deaktiviere alle in denen die Zahl [P1] in der Spalte Z[P2] vorhanden ist", 1, 1},
    {2, u"deaktiviere alle in denen eine Zahl mit dem Tagesdatum der Ziehung übereinstimmt", 0, 0},
    {2, u"deaktiviere alle in denen eine Zahl mit dem Monatsdatum der Ziehung übereinstimmt", 0, 0},
};

bool scriptSchreiben(TScript& s, bool ausgewertet) {
    s.Leeren();
    int32_t i = 0;
    for (TBenchZeile z : kScript) {
        if (i == 0 && ausgewertet) z.text = u"erstelle neues Projekt mit allen ausgewertet";
        const TBefehlsObjekt& o = BefehlsKatalog[static_cast<size_t>(z.objekt)];
        const int32_t b = BefehlNachText(o, QString::fromUtf16(z.text));
        if (b == 0) return false;
        TScriptZeile& zeile = s.Zeilen[++i];
        ZeileLeeren(zeile);
        zeile.Objekt = z.objekt;
        zeile.Befehl = b;
        zeile.Param1 = z.p1;
        zeile.Param2 = z.p2;
        ZeilenTextSetzen(zeile, ScriptZeilenText(o, o.Befehle[static_cast<size_t>(b)], z.p1, z.p2));
    }
    s.Anzahl() = i;
    return true;
}

void simulation(benchmark::State& state, int32_t ziehungen, bool ausgewertet = false) {
    BenchWurzel wurzel;
    Anwendung::Starten();
    Anwendung::Hauptfenster()->show();
    Bereit = 1;
    TSimForm* f = SimForm;
    if (!f || !scriptSchreiben(f->Simulation().Script, ausgewertet)) state.SkipWithError("no simulation window or script");
    f->StartZiehungSpin->setValue(AnzahlZiehungen - ziehungen + 1);
    f->EndZiehungSpin->setValue(AnzahlZiehungen);
    f->LaufzeitSpin->setValue(1);
    // the static cache of the shown list stands at the draws before the start (as after an earlier run)
    if (ausgewertet) f->Simulation().BefehlTest(Objekt::Projektfenster, 2, 0, 0);
    // the run starts over a project that counts as unchanged (the program's first, or
    // the one the command made), so it asks nothing before its first line; one run each
    while (state.KeepRunning()) {
        Bereit = 1;
        f->KombiSimBtnClick();
    }
    const TSimErgebnisse& e = f->Simulation().Ergebnisse;
    int64_t treffer = 0;
    for (int64_t t : e.TrefferSumme) treffer += t;
    if (e.Anzahl() != ziehungen || treffer != int64_t{kAlleKombinationen} * ziehungen)
        state.SkipWithError("the run did not score every draw against the whole table");
    state.counters["Kombis"] = static_cast<double>(DurchschnittKombis(e));
    state.SetItemsProcessed(state.iterations() * ziehungen);
    Anwendung::Beenden();
}

} // namespace

static void BM_Simulation10(benchmark::State& state) { simulation(state, 10); }
BRISO_BENCHMARK(BM_Simulation10)->Iterations(1)->Unit(benchmark::kSecond);

static void BM_Simulation100(benchmark::State& state) { simulation(state, 100); }
BRISO_BENCHMARK(BM_Simulation100)->Iterations(1)->Unit(benchmark::kSecond);

// The same with the project of all combinations evaluated over the draws before the
// one under test, from the simulation's caches.
static void BM_Simulation10Ausgewertet(benchmark::State& state) { simulation(state, 10, true); }
BRISO_BENCHMARK(BM_Simulation10Ausgewertet)->Iterations(1)->Unit(benchmark::kSecond);
