// The combination store on the full table: generation, hit evaluation (and the
// draw-by-draw method it replaces), backlogs, sorting, project files against plain
// file I/O, and the idle pass's count. One table for all of them, as in the program.
#include "BenchUmgebung.h"
#include "project/Generierung.h"
#include "project/Trefferermittlung.h"
#include "tests/common/Referenz.h"

#include <benchmark/benchmark.h>
#include <random>
#include <sys/resource.h>

namespace {

KombiTabelle& tabelle() {
    static KombiTabelle t(kAlleKombinationen);
    return t;
}

const ZiehungsTabelle& samstag() {
    static ZiehungsTabelle z;
    if (!z.Angelegt()) ZiehungenAusDatei(BenchDatei("losa.txt"), z);
    return z;
}

KombiTabelle& volleTabelle() {
    KombiTabelle& t = tabelle();
    if (t.Anzahl != kAlleKombinationen || t[1].NR != 1 || t[kAlleKombinationen].Z[0] != 44) ErstelleAlleKombis(t);
    return t;
}

void spitzenspeicher(benchmark::State& state) {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_rss_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

} // namespace

static void BM_GenerateAll(benchmark::State& state) {
    KombiTabelle& t = tabelle();
    for (auto _ : state) {
        ErstelleAlleKombis(t);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    spitzenspeicher(state);
}
BENCHMARK(BM_GenerateAll)->Unit(benchmark::kMillisecond);

// Argument: threads of the counting pass (0 = the program's choice).
static void BM_HitEvaluationFull(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    const ZiehungsTabelle& z = samstag();
    SetzeAuswertungsFaeden(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) TrefferErmitteln(t, z, true);
    SetzeAuswertungsFaeden(0);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    state.counters["draws"] = z.Anzahl;
    spitzenspeicher(state);
}
BENCHMARK(BM_HitEvaluationFull)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The draw-by-draw method on 64-bit masks over a slice of the table; the rate in
// combinations per second compares with the full evaluation's.
static void BM_HitEvaluationReference(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    const std::vector<uint64_t> zeilen = ReferenzAktiveZiehungen(samstag());
    const int32_t scheibe = static_cast<int32_t>(state.range(0));
    for (auto _ : state) ReferenzTreffer(t, zeilen, true, 1, scheibe);
    state.SetItemsProcessed(state.iterations() * scheibe);
    state.counters["draws"] = static_cast<double>(zeilen.size());
}
BENCHMARK(BM_HitEvaluationReference)->Arg(200000)->Unit(benchmark::kMillisecond);

static void BM_HitEvaluationShuffled(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    std::mt19937 rng(1);
    std::shuffle(t.begin(), t.end(), rng);
    const ZiehungsTabelle& z = samstag();
    SetzeAuswertungsFaeden(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) TrefferErmitteln(t, z, true);
    SetzeAuswertungsFaeden(0);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    ErstelleAlleKombis(t);
}
BENCHMARK(BM_HitEvaluationShuffled)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_HitBacklogs(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    const ZiehungsTabelle& z = samstag();
    std::array<int32_t, 7> groeste{};
    for (auto _ : state) TrefferRueckstaendeErmitteln(t, z, groeste);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BENCHMARK(BM_HitBacklogs)->Unit(benchmark::kMillisecond);

static void BM_HitEvaluationTemp(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    static TempKombiTabelle temp(kMaxTempKombinationen);
    std::mt19937 rng(2);
    for (int32_t r = 1; r <= kMaxTempKombinationen; ++r) {
        std::array<uint8_t, 49> alle;
        for (int i = 0; i < 49; ++i) alle[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        std::shuffle(alle.begin(), alle.end(), rng);
        std::sort(alle.begin(), alle.begin() + 6);
        std::copy(alle.begin(), alle.begin() + 6, temp[r].Z);
        temp[r].NR = r;
    }
    temp.Anzahl = kMaxTempKombinationen;
    SetzeAuswertungsFaeden(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) TrefferErmittelnMitTemp(t, temp, true);
    SetzeAuswertungsFaeden(0);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    state.counters["rows"] = temp.Anzahl;
}
BENCHMARK(BM_HitEvaluationTemp)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
