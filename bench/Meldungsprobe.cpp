// Not a benchmark of the program: the test of the benchmark programs' recorder
// (tests/bench/) runs this program and reads what it reports. Each benchmark here
// meets one kind of box or dialog, declared or not; each prints on the standard output
// how many iterations it ran ("<name> <iterations>").
#include "BenchLauf.h"
#include "BenchMeldungen.h"

#include <QDialog>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString kFrage = QStringLiteral("Das Projekt wurde geändert!\n\rSoll das Projekt \"Probe.qzr\" gespeichert werden ?");
const QString kFilter = QStringLiteral("Brisolanter Datei (*.qzr)|*.qzr");

QMessageBox::StandardButton fragen() {
    return Meldungen::Box(Meldungen::Art::Frage, QStringLiteral("Brisolanter"), kFrage,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

QString dateiWaehlen(Meldungen::DateiDialogArt art) {
    return Meldungen::DateiWaehlen({art, kFilter, QStringLiteral("qzr"), QString(), QString()});
}

int dialogZeigen() {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Exportieren"));
    return Meldungen::ModalUeber(&d, nullptr);
}

// The benchmark's loop with `schritt` as its iteration; then the iterations run.
template <class S>
void durchlaufen(benchmark::State& state, const char* name, S schritt) {
    int n = 0;
    while (state.KeepRunning()) {
        ++n;
        schritt();
    }
    std::printf("%s %d\n", name, n);
    std::fflush(stdout);
}

} // namespace

// A question nobody declared: the first iteration's question ends the benchmark.
static void BM_UnexpectedQuestion(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedQuestion", [&] {
        if (fragen() != QMessageBox::Cancel) state.SkipWithError("not answered with Abbrechen");
    });
}
BRISO_BENCHMARK(BM_UnexpectedQuestion)->Iterations(20);

// A dialog of the program's own nobody declared, shown modally: rejected, not waited for.
static void BM_UnexpectedDialog(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedDialog", [&] {
        if (dialogZeigen() != QDialog::Rejected) state.SkipWithError("not rejected");
    });
}
BRISO_BENCHMARK(BM_UnexpectedDialog)->Iterations(20);

// A file dialog nobody declared: cancelled.
static void BM_UnexpectedFileDialog(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedFileDialog", [&] {
        if (!dateiWaehlen(Meldungen::DateiDialogArt::Oeffnen).isEmpty()) state.SkipWithError("not cancelled");
    });
}
BRISO_BENCHMARK(BM_UnexpectedFileDialog)->Iterations(20);

// A message box shown before the loop, as a benchmark's program starts: no iteration.
static void BM_UnexpectedBeforeTheLoop(benchmark::State& state) {
    Meldungen::ShowMessage(QStringLiteral("Die Ziehungsdatei fehlt !"));
    durchlaufen(state, "BM_UnexpectedBeforeTheLoop", [] {});
}
BRISO_BENCHMARK(BM_UnexpectedBeforeTheLoop)->Iterations(20);

// What a benchmark declared: the question answered "Nein", the file chosen, the dialog
// answered by its own OK; every iteration runs.
static void BM_Declared(benchmark::State& state) {
    const BenchMeldungen::TErwarteteMeldung frage(QStringLiteral("Das Projekt wurde geändert!"), QMessageBox::No);
    const QString datei = QStringLiteral("/tmp/probe.qzr");
    const BenchMeldungen::TErwarteteDateiwahl wahl(Meldungen::DateiDialogArt::Speichern, datei);
    const BenchMeldungen::TErwarteterDialog export_(
        [](const QDialog* d) { return d->windowTitle() == QLatin1String("Exportieren"); },
        [](QDialog* d) { d->accept(); });
    int n = 0;
    durchlaufen(state, "BM_Declared", [&] {
        ++n;
        if (fragen() != QMessageBox::No) state.SkipWithError("the question not answered with Nein");
        if (dateiWaehlen(Meldungen::DateiDialogArt::Speichern) != datei) state.SkipWithError("the file not chosen");
        if (dialogZeigen() != QDialog::Accepted) state.SkipWithError("the dialog not accepted");
    });
    if (frage.Anzahl() != n || wahl.Anzahl() != n || export_.Anzahl() != n) state.SkipWithError("not counted");
}
BRISO_BENCHMARK(BM_Declared)->Iterations(3);

// Registered the plain way: the program fails, naming it.
static void BM_PlainRegistration(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_PlainRegistration)->Iterations(1);
