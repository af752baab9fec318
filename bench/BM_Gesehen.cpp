// Actions over the full project as the user sees them: the program started with its
// main window shown over the real Saturday history (every draw active), the window's
// handler called as a click calls it, then the event loop run until the idle pass
// has refreshed every window and nothing is left to do. Wall-clock time.
#include "BenchProgramm.h"
#include "BenchStart.h"
#include "filters/classification/windows/ZahlensummenForm.h"
#include "platform/windows/Meldungen.h"
#include "project/Auswertungscache.h"
#include "project/Projektdatei.h"
#include "project/Sortierung.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "simulation/windows/SimForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

const QString kFrageGeaendert = QStringLiteral("Das Projekt wurde geändert!");

void pruefen(benchmark::State& state, const TGezeigtesProgramm& p) {
    if (!p.bereit) state.SkipWithError("project not evaluated");
}

// An action that drops the project, as the user meets it after evaluating or filtering:
// the project counts as changed, the question "Das Projekt wurde geändert!" comes and
// is answered "Nein", which lets the action go on. Each iteration's untimed start marks
// the project changed (as the evaluation or a filter does: the action leaves a project
// that counts as unchanged), so each one takes the same path.
void UeberGeaendertemMessen(benchmark::State& state, const std::function<void()>& handler) {
    const BenchMeldungen::TErwarteteMeldung frage(kFrageGeaendert, QMessageBox::No);
    int64_t laeufe = 0;
    GesehenMessen(state, [] { KombinationenGeaendert(); }, [&] {
        ++laeufe;
        handler();
    });
    if (frage.Anzahl() != laeufe) state.SkipWithError("the question did not come once before each action");
}

} // namespace

// The sum filter's "auf alle Kombinationen" with five of its rows off, from the whole
// project active each time.
static void BM_SeenFilterApply(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    ZahlensummenForm->show();
    ZahlensummenForm->Neuberechnen1Click();
    TFilter& f = ZahlensummenForm->Filter();
    f.Zeilen().Alle(1);
    for (int32_t r = 50; r <= 250; r += 50) f.Zeilen().Aktiv(r) = 0;
    BisNichtsMehrZuTunIst();
    GesehenMessen(
        state, [] { ProjektFenster->Allesaktivieren1Click(); }, [] { ZahlensummenForm->aufalleKombinationen1Click(); });
}
BRISO_BENCHMARK(BM_SeenFilterApply)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "Treffer ermitteln" over the full project.
static void BM_SeenHitEvaluation(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    GesehenMessen(state, [] {}, [] { ProjektFenster->Trefferermittlung1Click(); });
}
BRISO_BENCHMARK(BM_SeenHitEvaluation)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "Neues Projekt" over a changed project of all combinations, answering "Nein".
static void BM_SeenNewProject(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    UeberGeaendertemMessen(state, [] { ProjektFenster->NeuesFilterprojekt1Click(); });
}
BRISO_BENCHMARK(BM_SeenNewProject)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The first "Neues Projekt" of a process: the table's memory has never been written.
static void BM_SeenNewProjectFirst(benchmark::State& state) {
    TZeiten zeiten(state);
    while (state.KeepRunning()) {
        // the table as a new process has it
        Kombinationen = KombiTabelle();
        TGezeigtesProgramm p(false);
        zeiten.Anfang();
        ProjektFenster->NeuesFilterprojekt1Click();
        BisNichtsMehrZuTunIst();
        zeiten.Ende();
        if (AnzahlKombinationen != kAlleKombinationen) state.SkipWithError("no project");
    }
}
BRISO_BENCHMARK(BM_SeenNewProjectFirst)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// "Neues Projekt mit allen ausgewertet" from its cache, which counts every draw, over a
// changed project, answering "Nein".
static void BM_SeenProjectFromCache(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    {
        // the first one writes the cache
        const BenchMeldungen::TErwarteteMeldung frage(kFrageGeaendert, QMessageBox::No);
        ProjektFenster->NeuesProjektalleausgewertet1Click();
        BisNichtsMehrZuTunIst();
    }
    if (!QFileInfo::exists(DateiImOrdner(DatenOrdner, CacheNamen(true).Auswertung)))
        state.SkipWithError("no cache written");
    UeberGeaendertemMessen(state, [] { ProjektFenster->NeuesProjektalleausgewertet1Click(); });
}
BRISO_BENCHMARK(BM_SeenProjectFromCache)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "Alles aktivieren" on the full project, all inactive before.
static void BM_SeenActivateAll(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    GesehenMessen(
        state, [] { ProjektFenster->Allesdeaktivieren1Click(); }, [] { ProjektFenster->Allesaktivieren1Click(); });
}
BRISO_BENCHMARK(BM_SeenActivateAll)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A click on a sort button of the data grid, from the generated order; argument: the
// column (8..14 the hit columns 0T..6T) and 1 for ascending.
static void BM_SeenSort(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    const int spalte = static_cast<int>(state.range(0));
    const bool auf = state.range(1) != 0;
    GesehenMessen(
        state, [] { ProjektFenster->SBGridSortButtonClick(kSpalteNR, true); },
        [&] { ProjektFenster->SBGridSortButtonClick(spalte, auf); });
}
BRISO_BENCHMARK(BM_SeenSort)
    ->ArgNames({"col", "asc"})
    ->ArgsProduct({benchmark::CreateDenseRange(kSpalteT0, kSpalteT0 + 6, 1), {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// "Projekt öffnen" of a saved project of all combinations, over a changed full
// project, answering "Nein" and choosing the file.
static void BM_SeenOpen(benchmark::State& state) {
    TGezeigtesProgramm p;
    pruefen(state, p);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("voll.qzr"));
    if (!ProjektSpeichern(datei, Kombinationen, QString(), QString())) state.SkipWithError("not saved");
    const BenchMeldungen::TErwarteteDateiwahl wahl(Meldungen::DateiDialogArt::Oeffnen, datei);
    UeberGeaendertemMessen(state, [] { ProjektFenster->Projektffnen1Click(); });
    if (AnzahlKombinationen != kAlleKombinationen) state.SkipWithError("not opened");
}
BRISO_BENCHMARK(BM_SeenOpen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// "Zahlen-Info" over the whole Saturday history, from the simulation window's first
// start draw to its last draw, started from its menu as the user starts it: each
// draw's numbers become the project and are scored against the draws before it.
static void BM_SeenZahlenInfo(benchmark::State& state) {
    TGezeigtesProgramm p(false);
    pruefen(state, p);
    TSimForm* f = SimForm;
    if (!f) return state.SkipWithError("no simulation window");
    f->show();
    f->StartZiehungSpin->setValue(f->StartZiehungSpin->minimum());
    f->EndZiehungSpin->setValue(AnzahlZiehungen);
    const int32_t erwartet = AnzahlZiehungen - f->StartZiehungSpin->value() + 1;
    BisNichtsMehrZuTunIst();
    // (it drops the project, which the one before left changed: "Nein")
    UeberGeaendertemMessen(state, [f] { f->Aktion(QStringLiteral("ZahlenInfo1"))->trigger(); });
    // each draw's one row scored against the draws before it
    const TSimErgebnisse& e = f->Simulation().Ergebnisse;
    if (e.Anzahl() != erwartet || e.Zeilen[1].Kombis != 1 || e.Zeilen[erwartet].Treffer[0] == 0)
        state.SkipWithError("not every draw scored");
    state.counters["Ziehungen"] = erwartet;
}
BRISO_BENCHMARK(BM_SeenZahlenInfo)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// From the process's start to the main window painted, with every window created:
// the benchmark program starts itself as the program (BenchStart.h).
static void BM_StartupToFirstShow(benchmark::State& state) {
    BenchWurzel wurzel;
    const QString wurzelPfad = Plattform::TestWurzel();
    TZeiten zeiten(state);
    while (state.KeepRunning()) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zeiten.Anfang();
        kind.start(QCoreApplication::applicationFilePath(), {QLatin1String(kErstesBildArgument), wurzelPfad});
        bool gezeigt = false;
        while (!gezeigt && kind.waitForReadyRead(30000))
            gezeigt = kind.readAll().contains(kErstesBildMeldung);
        zeiten.Ende();
        if (!gezeigt) state.SkipWithError("the program showed nothing");
        kind.waitForFinished(30000);
    }
}
BRISO_BENCHMARK(BM_StartupToFirstShow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
