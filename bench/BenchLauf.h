#pragma once
// How every benchmark of bench/ is registered and run. A benchmark is registered with
// BRISO_BENCHMARK(fn) (chained as Google Benchmark's BENCHMARK is), never with
// BENCHMARK itself: its run then knows the benchmark running, so that a message box or
// dialog it did not declare (BenchMeldungen.h) ends it with an error at once, and the
// short mode (--kurz) can run it once. A benchmark registered with plain BENCHMARK
// makes its program fail.
#include <benchmark/benchmark.h>

namespace BenchLauf {

// The benchmark running now; null between benchmarks (and in a child process).
benchmark::State* Laufend();

// The argument of the short mode: every benchmark one iteration, whatever it asks for.
inline constexpr const char* kKurzArgument = "--kurz";

// For BRISO_BENCHMARK.
benchmark::internal::Benchmark* Registrieren(const char* name, void (*lauf)(benchmark::State&));
void Beginnen(benchmark::State& state);
void Beenden();

template <void (*F)(benchmark::State&)>
void Ausfuehren(benchmark::State& state) {
    struct TWache {
        explicit TWache(benchmark::State& s) { Beginnen(s); }
        ~TWache() { Beenden(); }
        TWache(const TWache&) = delete;
        TWache& operator=(const TWache&) = delete;
    } wache(state);
    F(state);
}

// main: every benchmark registered set to one iteration (after their own settings).
void EinmalJeBenchmark();
// main: runs the benchmarks the command line chose, with the display Google
// Benchmark would choose; 0 when every one ran to its end, else 1 after a line on
// the error stream naming each that failed (an error, or registered without
// BRISO_BENCHMARK).
int AlleAusfuehren();

} // namespace BenchLauf

#define BRISO_BENCHMARK_VERBINDEN2(a, b) a##b
#define BRISO_BENCHMARK_VERBINDEN(a, b) BRISO_BENCHMARK_VERBINDEN2(a, b)
#define BRISO_BENCHMARK(fn)                                                                          \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* const BRISO_BENCHMARK_VERBINDEN(         \
        briso_benchmark_, __COUNTER__) = ::BenchLauf::Registrieren(#fn, &::BenchLauf::Ausfuehren<fn>)
