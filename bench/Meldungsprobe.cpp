// Not a benchmark of the program: the test of the benchmark programs' recorder
// (tests/bench/) runs this program and reads what it reports. Each benchmark here
// meets one kind of box or dialog, declared or not; each prints on the standard output
// how many iterations it ran and how the boxes and dialogs of each iteration were
// answered ("probe <name> <iterations> <answers>...", beside Google Benchmark's own
// lines).
#include "BenchLauf.h"
#include "BenchMeldungen.h"

#include <QDialog>
#include <QStringList>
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

// How a box, a dialog or a file dialog was answered, in one word.
QString antwort(QMessageBox::StandardButton k) {
    switch (k) {
    case QMessageBox::Cancel: return QStringLiteral("Cancel");
    case QMessageBox::No: return QStringLiteral("No");
    case QMessageBox::Yes: return QStringLiteral("Yes");
    case QMessageBox::Ok: return QStringLiteral("Ok");
    default: return QStringLiteral("button:") + QString::number(k);
    }
}
QString dialogAntwort(int ergebnis) {
    return ergebnis == QDialog::Accepted ? QStringLiteral("accepted")
           : ergebnis == QDialog::Rejected ? QStringLiteral("rejected")
                                           : QString::number(ergebnis);
}
QString dateiAntwort(const QString& pfad) { return pfad.isEmpty() ? QStringLiteral("cancelled") : pfad; }

// The benchmark's loop with `schritt` as its iteration, which gives how its boxes and
// dialogs were answered (comma-separated); then the iterations run and the answers.
template <class S>
void durchlaufen(benchmark::State& state, const char* name, S schritt) {
    int n = 0;
    QStringList antworten;
    while (state.KeepRunning()) {
        ++n;
        antworten << schritt();
    }
    std::printf("probe %s %d", name, n);
    for (const QString& a : antworten) std::printf(" %s", qPrintable(a.isEmpty() ? QStringLiteral("-") : a));
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

// A question nobody declared: the first iteration's question ends the benchmark (the
// error kept is the recorder's, so the answer goes to the output, not into an error).
static void BM_UnexpectedQuestion(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedQuestion", [] { return antwort(fragen()); });
}
BRISO_BENCHMARK(BM_UnexpectedQuestion)->Iterations(20);

// A question without Abbrechen nobody declared.
static void BM_UnexpectedYesNoQuestion(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedYesNoQuestion", [] {
        return antwort(Meldungen::Box(Meldungen::Art::Frage, QStringLiteral("Brisolanter"),
                                      QStringLiteral("Soll die Liste gelöscht werden ?"), QMessageBox::Yes | QMessageBox::No));
    });
}
BRISO_BENCHMARK(BM_UnexpectedYesNoQuestion)->Iterations(20);

// A note with OK alone nobody declared.
static void BM_UnexpectedNote(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedNote", [] {
        return antwort(Meldungen::Box(Meldungen::Art::Warnung, QStringLiteral("Brisolanter"),
                                      QStringLiteral("Die Datei ist schreibgeschützt."), QMessageBox::Ok));
    });
}
BRISO_BENCHMARK(BM_UnexpectedNote)->Iterations(20);

// A dialog of the program's own nobody declared, shown modally: rejected, not waited for.
static void BM_UnexpectedDialog(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedDialog", [] { return dialogAntwort(dialogZeigen()); });
}
BRISO_BENCHMARK(BM_UnexpectedDialog)->Iterations(20);

// A file dialog nobody declared: cancelled.
static void BM_UnexpectedFileDialog(benchmark::State& state) {
    durchlaufen(state, "BM_UnexpectedFileDialog", [] { return dateiAntwort(dateiWaehlen(Meldungen::DateiDialogArt::Oeffnen)); });
}
BRISO_BENCHMARK(BM_UnexpectedFileDialog)->Iterations(20);

// A message box shown before the loop, as a benchmark's program starts: no iteration.
static void BM_UnexpectedBeforeTheLoop(benchmark::State& state) {
    Meldungen::ShowMessage(QStringLiteral("Die Ziehungsdatei fehlt !"));
    durchlaufen(state, "BM_UnexpectedBeforeTheLoop", [] { return QString(); });
}
BRISO_BENCHMARK(BM_UnexpectedBeforeTheLoop)->Iterations(20);

// A message box shown after the benchmark's run, as its program's windows close: no
// benchmark runs then, so the benchmark keeps its result and the program fails.
static void BM_BoxAfterItsRun(benchmark::State& state) {
    durchlaufen(state, "BM_BoxAfterItsRun", [] { return QString(); });
}
BRISO_BENCHMARK(BM_BoxAfterItsRun)->Iterations(2)->Teardown([](const benchmark::State&) {
    Meldungen::ShowMessage(QStringLiteral("Das Projekt wurde nicht gespeichert."));
});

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
        return QStringList{antwort(fragen()), dateiAntwort(dateiWaehlen(Meldungen::DateiDialogArt::Speichern)),
                           dialogAntwort(dialogZeigen())}
            .join(QLatin1Char(','));
    });
    if (frage.Anzahl() != n || wahl.Anzahl() != n || export_.Anzahl() != n) state.SkipWithError("not counted");
}
BRISO_BENCHMARK(BM_Declared)->Iterations(3);

// Registered the plain way: the program fails, naming it.
static void BM_PlainRegistration(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_PlainRegistration)->Iterations(1);
