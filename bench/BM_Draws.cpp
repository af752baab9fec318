/*
 * Times two jobs on the draw tables: reading both history files with their statistics, and sorting
 * a full table of made-up draws by each column in both directions. Loading refills the same two
 * tables on every pass and checks their row counts once, after the loop. Sorting builds its source
 * table once from a fixed seed, so runs are comparable, and works on a second table.
 */
#include "BenchUmgebung.h"
#include "draws/ZiehungsDateien.h"
#include "draws/ZiehungsSortierung.h"
#include "draws/ZiehungsStatistik.h"

#include <benchmark/benchmark.h>
#include <random>

// Loading the real history as at start: the Wednesday file, then the Saturday file,
// each with all derived statistics.
static void BM_LoadDrawHistory(benchmark::State& state) {
    ZiehungsTabelle ziehungen(kMaxZiehungen), mittwoch(kMaxZiehungen);
    TVerborgeneZeilen verborgen;
    const QString losa = BenchDatei("losa.txt"), lomi = BenchDatei("lomi.txt");
    while (state.KeepRunning()) {
        LadeMittwochsziehungen(mittwoch, verborgen, ziehungen, lomi, 1);
        LadeSamstagsziehungen(ziehungen, losa, 1);
        benchmark::DoNotOptimize(ziehungen[ziehungen.Anzahl].VR);
    }
    // These exact counts belong to the two bench files, so exchanging either file means changing
    // them here.
    if (ziehungen.Anzahl != 3693 || mittwoch.Anzahl != 1338) state.SkipWithError("draw files not found");
    state.SetItemsProcessed(state.iterations() * (ziehungen.Anzahl + mittwoch.Anzahl));
}
BRISO_BENCHMARK(BM_LoadDrawHistory)->Unit(benchmark::kMillisecond);

// Sorting a full table of 5000 draws (in draw order) by one column, ascending or descending.
static void BM_SortDraws(benchmark::State& state) {
    const int32_t spalte = int32_t(state.range(0));
    const bool aufsteigend = state.range(1) != 0;
    ZiehungsTabelle ausgang(kMaxZiehungen), t(kMaxZiehungen);
    std::mt19937 zufall(4711);
    for (int32_t i = 1; i <= kMaxZiehungen; ++i) {
        TZiehung& z = ausgang[i];
        uint64_t gezogen = 0;
        // k advances only when a number is new: 7, 7, 12 fills Z[0] with 7, skips the repeat and
        // puts 12 in Z[1].
        for (int k = 0; k < 6;) {
            const uint8_t n = uint8_t(zufall() % 49 + 1);
            if (gezogen & ZahlBit(n)) continue;
            gezogen |= ZahlBit(n);
            z.Z[k++] = n;
        }
        z.NR = int16_t(i);
        z.Tag = uint8_t(zufall() % 28 + 1);
        z.Monat = uint8_t(zufall() % 12 + 1);
        // Years never fall as the row number rises: row 1 gets 1955, row 5000 gets 2026.
        z.Jahr = uint16_t(1955 + i / 70);
        z.SZ = uint8_t(zufall() % 10);
        z.Aktiv = uint8_t(zufall() % 2);
    }
    ausgang.Anzahl = kMaxZiehungen;
    SortiereZiehungszahlen(ausgang);
    BerechneZiehungsStatistik(ausgang, 1);
    while (state.KeepRunning()) {
        state.PauseTiming();
        // The sort works in place, so without this untimed restore every pass after the first
        // would start from sorted rows.
        std::copy(ausgang.begin(), ausgang.end(), t.begin());
        t.Anzahl = ausgang.Anzahl;
        state.ResumeTiming();
        SortiereZiehungen(t, spalte, aufsteigend);
        benchmark::DoNotOptimize(t[1].NR);
    }
    state.SetItemsProcessed(state.iterations() * kMaxZiehungen);
}
BRISO_BENCHMARK(BM_SortDraws)
    ->ArgsProduct({benchmark::CreateDenseRange(1, kZiehungsSpalten, 1), {1, 0}})
    ->ArgNames({"column", "ascending"})
    ->Unit(benchmark::kMicrosecond)
    // a count, not MinTime: the short mode sets every benchmark's count to one
    ->Iterations(300);
