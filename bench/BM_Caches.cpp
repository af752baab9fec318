// The evaluated caches on the full table over the real Saturday draws: a new
// project taken from an up-to-date cache over an open project (load, check, hit
// sums), a cache one draw behind brought up to date and rewritten, and the
// simulation's step from a cache one draw behind (in memory, no write).
#include "BenchUmgebung.h"
#include "project/Auswertungscache.h"
#include "project/Generierung.h"
#include "project/Trefferermittlung.h"
#include "tests/common/Referenz.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

KombiTabelle& tabelle() {
    static KombiTabelle t(kAlleKombinationen);
    return t;
}

ZiehungsTabelle& samstag() {
    static ZiehungsTabelle z;
    if (!z.Angelegt()) ZiehungenAusDatei(BenchDatei("losa.txt"), z);
    return z;
}

// Two caches written once: over all draws, and over all but the last.
struct TCaches {
    QTemporaryDir dir;
    QString aktuell = dir.filePath(QStringLiteral("qzabs.cal"));
    QString zurueck = dir.filePath(QStringLiteral("zurueck.cal"));
    QString arbeit = dir.filePath(QStringLiteral("arbeit.cal"));
    TCaches() {
        KombiTabelle& t = tabelle();
        ZiehungsTabelle& z = samstag();
        --z.Anzahl;
        QFile::remove(zurueck);
        AlleAusgewertetAusCache(zurueck, t, z);
        ++z.Anzahl;
        QFile::copy(zurueck, aktuell);
        AlleAusgewertetAusCache(aktuell, t, z);
    }
};

TCaches& caches() {
    static TCaches c;
    return c;
}

} // namespace

static void BM_NewProjectFromCache(benchmark::State& state) {
    TCaches& c = caches();
    KombiTabelle& t = tabelle();
    ZiehungsTabelle& z = samstag();
    while (state.KeepRunning()) {
        const TCacheBericht b = AlleAusgewertetAusCache(c.aktuell, t, z);
        const TTrefferSummen s = TrefferSummeBerechnen(t, false);
        benchmark::DoNotOptimize(s);
        if (b.Weg != TCacheWeg::Geladen) state.SkipWithError("the cache was not taken");
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_NewProjectFromCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_CacheOneDrawBehind(benchmark::State& state) {
    TCaches& c = caches();
    KombiTabelle& t = tabelle();
    ZiehungsTabelle& z = samstag();
    while (state.KeepRunning()) {
        state.PauseTiming();
        QFile::remove(c.arbeit);
        QFile::copy(c.zurueck, c.arbeit);
        state.ResumeTiming();
        const TCacheBericht b = AlleAusgewertetAusCache(c.arbeit, t, z);
        if (b.Weg != TCacheWeg::Nachgefuehrt || !b.Geschrieben) state.SkipWithError("not brought up to date");
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_CacheOneDrawBehind)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

static void BM_SimulationCacheStep(benchmark::State& state) {
    TCaches& c = caches();
    KombiTabelle& t = tabelle();
    ZiehungsTabelle& z = samstag();
    while (state.KeepRunning()) {
        TCacheBericht b;
        SimulationsCacheAusgewertet(c.zurueck, z.Anzahl, t, z, b);
        if (b.Weg != TCacheWeg::Nachgefuehrt || b.Geschrieben) state.SkipWithError("not evaluated in memory");
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_SimulationCacheStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
