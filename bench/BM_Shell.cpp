#include "BenchUmgebung.h"
#include "shell/Berechnungen.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

// Ranks all 13983816 combinations, visited in lexicographic order.
static void BM_KombiRangAll(benchmark::State& state) {
    InitRangTabelle();
    while (state.KeepRunning()) {
        int64_t summe = 0;
        uint8_t z[6];
        for (z[0] = 1; z[0] <= 44; ++z[0])
            for (z[1] = z[0] + 1; z[1] <= 45; ++z[1])
                for (z[2] = z[1] + 1; z[2] <= 46; ++z[2])
                    for (z[3] = z[2] + 1; z[3] <= 47; ++z[3])
                        for (z[4] = z[3] + 1; z[4] <= 48; ++z[4])
                            for (z[5] = z[4] + 1; z[5] <= 49; ++z[5]) summe += KombiRangUngeprueft<6>(z);
        benchmark::DoNotOptimize(summe);
        if (summe != 13983816LL * 13983817LL / 2) state.SkipWithError("wrong ranks");
    }
    state.SetItemsProcessed(state.iterations() * 13983816LL);
}
BRISO_BENCHMARK(BM_KombiRangAll)->Unit(benchmark::kMillisecond);

// Start of the program with the real draw history up to the first idle pass, and its end.
static void BM_StartupToIdle(benchmark::State& state) {
    BenchWurzel wurzel;
    while (state.KeepRunning()) {
        Anwendung::Starten();
        while (Bereit != 1) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // a box at the start has ended the benchmark (and stopped its timer)
        if (state.error_occurred()) {
            Anwendung::Beenden();
            break;
        }
        state.PauseTiming();
        Anwendung::Beenden();
        state.ResumeTiming();
    }
}
BRISO_BENCHMARK(BM_StartupToIdle)->Unit(benchmark::kMillisecond)->Iterations(5);
