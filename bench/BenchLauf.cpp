/*
 * Keeps the benchmarks registered through the macro, the state of the one running and a count of
 * wrapped runs, and turns failures into an exit code. The wrapper calls Beginnen and Beenden
 * around each run; the reporter compares the count from one report to the next to find benchmarks
 * that bypassed the wrapper.
 */
#include "BenchLauf.h"

#include "BenchMeldungen.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace BenchLauf {

namespace {

benchmark::State* laufend = nullptr;
// Runs begun through BRISO_BENCHMARK so far.
long laeufe = 0;

// Local static because Registrieren runs during static initialisation, where a namespace-scope
// vector here might not be constructed yet.
std::vector<benchmark::internal::Benchmark*>& registriert() {
    static std::vector<benchmark::internal::Benchmark*> r;
    return r;
}

// The display Google Benchmark would choose, noting each benchmark that failed.
class TBericht : public benchmark::BenchmarkReporter {
public:
    std::vector<std::string> fehlgeschlagen;

    bool ReportContext(const Context& c) override { return fAnzeige->ReportContext(c); }
    void ReportRuns(const std::vector<Run>& runs) override {
        // every benchmark runs its function at least once before it is reported
        const bool bewacht = laeufe != fGemeldet;
        // If the count is 7 here and still 7 at the next report, no run went through Beginnen in
        // between, and each one without an error of its own is listed.
        fGemeldet = laeufe;
        for (const Run& r : runs) {
            if (r.error_occurred)
                fehlgeschlagen.push_back(r.benchmark_name() + ": " + r.error_message);
            else if (!bewacht)
                fehlgeschlagen.push_back(r.benchmark_name() + ": registered with BENCHMARK, not BRISO_BENCHMARK");
        }
        fAnzeige->ReportRuns(runs);
    }
    void Finalize() override { fAnzeige->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> fAnzeige{benchmark::CreateDefaultDisplayReporter()};
    long fGemeldet = 0;
};

} // namespace

benchmark::State* Laufend() { return laufend; }

benchmark::internal::Benchmark* Registrieren(const char* name, void (*lauf)(benchmark::State&)) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, lauf);
    registriert().push_back(b);
    return b;
}

void Beginnen(benchmark::State& state) {
    laufend = &state;
    ++laeufe;
    BenchMeldungen::Installieren();
}

void Beenden() { laufend = nullptr; }

void EinmalJeBenchmark() {
    // Replaces any iteration count chained at registration, so it has to come before
    // AlleAusfuehren.
    for (benchmark::internal::Benchmark* b : registriert()) b->Iterations(1);
}

int AlleAusfuehren() {
    TBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    // These had no running state to mark as failed, so they join the list as one entry.
    if (const int n = BenchMeldungen::UnerwartetAusserhalb())
        bericht.fehlgeschlagen.push_back(std::to_string(n) + " message box(es) or dialog(s) shown between benchmarks");
    if (bericht.fehlgeschlagen.empty()) return 0;
    std::fprintf(stderr, "FAILED (%zu):\n", bericht.fehlgeschlagen.size());
    for (const std::string& f : bericht.fehlgeschlagen) std::fprintf(stderr, "  %s\n", f.c_str());
    return 1;
}

} // namespace BenchLauf
