// The project window's tools on the full table: the optimised project, the export
// of all combinations against writing as many bytes plainly, and the import of a
// million lines.
#include "BenchUmgebung.h"
#include "project/Export.h"
#include "project/Generierung.h"
#include "project/Sicher3.h"
#include "project/Zufallsauswahl.h"
#include "shell/Berechnungen.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

KombiTabelle& tabelle() {
    static KombiTabelle t(kAlleKombinationen);
    return t;
}

KombiTabelle& volleTabelle() {
    KombiTabelle& t = tabelle();
    if (t.Anzahl != kAlleKombinationen || t[1].NR != 1 || t[kAlleKombinationen].Z[0] != 44) ErstelleAlleKombis(t);
    return t;
}

QTemporaryDir& ordner() {
    static QTemporaryDir d;
    return d;
}

TOptimierung standard() {
    TOptimierung o;
    o.ausschluss = MarkierteZahlen(AusschlussZahlen);
    o.quotenkiller = MarkierteZahlen(QuotenkillerZahlen);
    return o;
}

} // namespace

// The default settings: 11868844 of the 13983816 combinations, in one pass.
static void BM_OptimisedProject(benchmark::State& state) {
    KombiTabelle& t = tabelle();
    const TOptimierung o = standard();
    OptimierteKombinationenErzeugen(t, o);  // the table's memory is mapped once, as after the first use
    while (state.KeepRunning()) {
        OptimierteKombinationenErzeugen(t, o);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    state.counters["kept"] = t.Anzahl;
}
BRISO_BENCHMARK(BM_OptimisedProject)->Unit(benchmark::kMillisecond)->UseRealTime();

// All 13983816 lines with the default separators (line numbers, aligned numbers).
static void BM_ExportFull(benchmark::State& state) {
    const KombiTabelle& t = volleTabelle();
    const QString pfad = ordner().filePath(QStringLiteral("export.csv"));
    while (state.KeepRunning()) {
        QString fehler;
        if (!ExportDateiSchreiben(t, pfad, {}, &fehler)) state.SkipWithError("export");
    }
    const qint64 groesse = QFileInfo(pfad).size();
    state.SetBytesProcessed(state.iterations() * groesse);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    state.counters["MB"] = double(groesse) / 1e6;
}
BRISO_BENCHMARK(BM_ExportFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same number of bytes written the same way, without making the lines: the
// export's floor.
static void BM_ExportFullPlainWrite(benchmark::State& state) {
    const KombiTabelle& t = volleTabelle();
    std::vector<char> block;
    size_t groesse = 0;
    ExportTextErzeugen(t, {}, [&](const char* d, size_t n) {
        if (block.empty()) block.assign(d, d + n);
        groesse += n;
        return true;
    });
    const QString pfad = ordner().filePath(QStringLiteral("roh.csv"));
    while (state.KeepRunning()) {
        QSaveFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) state.SkipWithError("open");
        for (size_t rest = groesse; rest > 0;) {
            const size_t n = std::min(rest, block.size());
            f.write(block.data(), qint64(n));
            rest -= n;
        }
        if (!f.commit()) state.SkipWithError("commit");
    }
    state.SetBytesProcessed(state.iterations() * qint64(groesse));
}
BRISO_BENCHMARK(BM_ExportFullPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A million exported lines read back as the project.
static void BM_ImportMillion(benchmark::State& state) {
    const QString pfad = ordner().filePath(QStringLiteral("million.csv"));
    {
        KombiTabelle& t = volleTabelle();
        const int32_t alle = t.Anzahl;
        t.Anzahl = 1000000;
        QString fehler;
        ExportDateiSchreiben(t, pfad, {}, &fehler);
        t.Anzahl = alle;
    }
    KombiTabelle& t = tabelle();
    while (state.KeepRunning()) {
        if (ImportDatei(t, pfad, QStringLiteral("Zahlen werden importiert")) != TImportErgebnis::Fertig)
            state.SkipWithError("import");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetBytesProcessed(state.iterations() * QFileInfo(pfad).size());
    t.Anzahl = 0;  // the next benchmark makes the full table again
}
BRISO_BENCHMARK(BM_ImportMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 3-hit wheel of the largest running number, found by unranking.
static void BM_Sicher3Largest(benchmark::State& state) {
    InitSicher3Tabelle();
    KombiTabelle& t = tabelle();
    while (state.KeepRunning()) benchmark::DoNotOptimize(Sicher3Erzeugen(t, kSicher3MaxNummer));
    t.Anzahl = 0;
}
BRISO_BENCHMARK(BM_Sicher3Largest)->Unit(benchmark::kMicrosecond);
