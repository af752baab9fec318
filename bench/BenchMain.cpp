// Benchmarks run with an application object (offscreen unless a display is asked
// for), every message box answered by the recorder (BenchMeldungen.h). With --kurz
// (BenchLauf::kKurzArgument) every benchmark runs one iteration: the short run of the
// test command. The exit code is 0 only when every benchmark ran to its end.
#include "BenchLauf.h"
#include "BenchMeldungen.h"
#include "BenchStart.h"
#include "shell/windows/Anwendung.h"

#include <benchmark/benchmark.h>
#include <cstring>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], kErstesBildArgument) == 0) return ErstesBildZeigen(argc, argv);
    bool kurz = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], BenchLauf::kKurzArgument) == 0) {
            kurz = true;
            for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    benchmark::Initialize(&argc, argv);
    TApplication app(argc, argv);
    BenchMeldungen::Installieren();
    if (kurz) BenchLauf::EinmalJeBenchmark();
    const int ergebnis = BenchLauf::AlleAusfuehren();
    benchmark::Shutdown();
    return ergebnis;
}
