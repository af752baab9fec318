// The hit evaluation's two ways of counting over a grid of records x rows: row by
// row (Direct) and from the subset tables (Tables), each forced, on records in
// generated order and on random records; and the evaluation as it chooses by itself
// (Chosen), which should come close to the cheaper of the two everywhere. The rows
// are the last draws of the Saturday history (0: all of them). Time per evaluation.
#include "BenchUmgebung.h"
#include "project/Trefferermittlung.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

const std::vector<uint64_t>& samstagsMasken() {
    static const std::vector<uint64_t> m = [] {
        ZiehungsTabelle z(kMaxZiehungen);
        SamstageLaden(z);
        return AktiveZiehungsMasken(z);
    }();
    return m;
}

// Entries 1..n: the first n combinations in generated order, or n random ones.
KombiTabelle& kombinationen(int32_t n, bool zufaellig) {
    static KombiTabelle t(kAlleKombinationen);
    static int64_t gefuellt = -1;  // n and the kind of the records in the table
    if (gefuellt == n * 2 + zufaellig) return t;
    gefuellt = n * 2 + zufaellig;
    uint8_t z[6] = {1, 2, 3, 4, 5, 6};
    std::mt19937_64 rng(static_cast<uint64_t>(n));
    for (int32_t k = 1; k <= n; ++k) {
        TKombination& e = t[k];
        e = TKombination{};
        if (zufaellig) {
            uint64_t m = 0;
            while (std::popcount(m) < 6) m |= uint64_t{1} << (rng() % 49);
            for (int i = 0; i < 6; ++i, m &= m - 1) e.Z[i] = static_cast<uint8_t>(std::countr_zero(m) + 1);
        } else {
            std::copy(z, z + 6, e.Z);
            int p = 5;  // the next combination in generated order
            while (p >= 0 && z[p] == 44 + p) --p;
            if (p >= 0) {
                ++z[p];
                for (int q = p + 1; q < 6; ++q) z[q] = static_cast<uint8_t>(z[q - 1] + 1);
            }
        }
        e.NR = k;
        e.Aktiv = 1;
    }
    t.Anzahl = n;
    return t;
}

void zaehlen(benchmark::State& state, TZaehlweise weise, bool zufaellig) {
    const auto n = static_cast<int32_t>(state.range(0));
    const std::vector<uint64_t>& alle = samstagsMasken();
    const size_t d = state.range(1) == 0 ? alle.size() : std::min(alle.size(), static_cast<size_t>(state.range(1)));
    const std::vector<uint64_t> zeilen(alle.end() - static_cast<std::ptrdiff_t>(d), alle.end());
    if (alle.size() < 3000) {
        state.SkipWithError("the Saturday history is missing");
        return;
    }
    KombiTabelle& t = kombinationen(n, zufaellig);
    SetzeZaehlweise(weise);
    while (state.KeepRunning()) TrefferErmittelnGegen(t, zeilen, true);
    SetzeZaehlweise(TZaehlweise::NachKosten);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["rows"] = static_cast<double>(d);
    state.counters["direct"] = DirektZaehlen(n, static_cast<int64_t>(d)) ? 1 : 0;
}

// records 1 .. all, rows 1 .. all; the forced row-by-row count only up to 2^31 pairs
void raster(benchmark::internal::Benchmark* b, bool nurWenige) {
    b->ArgNames({"records", "rows"})->Unit(benchmark::kMicrosecond)->UseRealTime();
    for (const int64_t n : {1, 4, 16, 64, 256, 1024, 4096, 16384, 65536, 262144, 1048576, 4194304, 13983816})
        for (const int64_t d : {1, 4, 8, 12, 13, 16, 32, 100, 300, 1000, 0})
            if (!nurWenige || n * (d == 0 ? 4000 : d) <= (int64_t{1} << 31)) b->Args({n, d});
}

} // namespace

static void BM_HitCountDirect(benchmark::State& state) { zaehlen(state, TZaehlweise::Direkt, false); }
static void BM_HitCountTables(benchmark::State& state) { zaehlen(state, TZaehlweise::Teilmengen, false); }
static void BM_HitCountChosen(benchmark::State& state) { zaehlen(state, TZaehlweise::NachKosten, false); }
static void BM_HitCountDirectRandom(benchmark::State& state) { zaehlen(state, TZaehlweise::Direkt, true); }
static void BM_HitCountTablesRandom(benchmark::State& state) { zaehlen(state, TZaehlweise::Teilmengen, true); }
static void BM_HitCountChosenRandom(benchmark::State& state) { zaehlen(state, TZaehlweise::NachKosten, true); }
BRISO_BENCHMARK(BM_HitCountDirect)->Apply([](benchmark::internal::Benchmark* b) { raster(b, true); });
BRISO_BENCHMARK(BM_HitCountTables)->Apply([](benchmark::internal::Benchmark* b) { raster(b, false); });
BRISO_BENCHMARK(BM_HitCountChosen)->Apply([](benchmark::internal::Benchmark* b) { raster(b, false); });
BRISO_BENCHMARK(BM_HitCountDirectRandom)->Apply([](benchmark::internal::Benchmark* b) { raster(b, true); });
BRISO_BENCHMARK(BM_HitCountTablesRandom)->Apply([](benchmark::internal::Benchmark* b) { raster(b, false); });
BRISO_BENCHMARK(BM_HitCountChosenRandom)->Apply([](benchmark::internal::Benchmark* b) { raster(b, false); });
