#pragma once
// The whole program started over the real draw history, driven as a user drives it:
// a window's handler, then the event loop until the idle pass has run and nothing is
// left to do. What that takes is what the user waits for after a click.
#include "BenchMeldungen.h"
#include "BenchUmgebung.h"
#include "draws/windows/GezogeneZahlen.h"
#include "platform/Leerlauf.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>
#include <vector>

// The event loop until it would wait for the user: every pending event (the
// repaints), the idle pass (connected before this, so it runs first), then once more
// for what the idle pass posted.
inline void BisNichtsMehrZuTunIst() {
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    for (int runde = 0; runde < 2; ++runde) {
        QEventLoop schleife;
        const QMetaObject::Connection c = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, &schleife,
                                                           &QEventLoop::quit, Qt::DirectConnection);
        schleife.exec();
        QObject::disconnect(c);
    }
}

// The program with its main window shown, every draw of the Saturday list active;
// with `projekt` the project of all combinations evaluated against them.
struct TGezeigtesProgramm {
    BenchWurzel wurzel;
    bool bereit = false;

    explicit TGezeigtesProgramm(bool projekt = true) {
        Anwendung::Starten();
        Anwendung::Hauptfenster()->show();
        BisNichtsMehrZuTunIst();
        GezogeneZahlenForm->Allesaktivieren1Click();
        BisNichtsMehrZuTunIst();
        bereit = true;
        if (!projekt) return;
        ProjektFenster->NeuesFilterprojekt1Click();
        BisNichtsMehrZuTunIst();
        ProjektFenster->Trefferermittlung1Click();
        BisNichtsMehrZuTunIst();
        bereit = AnzahlKombinationen == kAlleKombinationen && ProjektFenster->TrefferSumme[6] == uint64_t(AnzahlZiehungen);
    }
    ~TGezeigtesProgramm() { Anwendung::Beenden(); }
    TGezeigtesProgramm(const TGezeigtesProgramm&) = delete;
    TGezeigtesProgramm& operator=(const TGezeigtesProgramm&) = delete;
};

// The wall-clock times of a benchmark's iterations: each one is the iteration's
// manual time; the least and the median are reported as counters (ms), since the
// machine may be busy with other work.
class TZeiten {
public:
    explicit TZeiten(benchmark::State& state) : fState(state) {}
    ~TZeiten() {
        if (fSekunden.empty()) return;
        std::sort(fSekunden.begin(), fSekunden.end());
        const size_t n = fSekunden.size();
        const double median = n % 2 ? fSekunden[n / 2] : (fSekunden[n / 2 - 1] + fSekunden[n / 2]) / 2;
        fState.counters["min_ms"] = fSekunden.front() * 1e3;
        fState.counters["median_ms"] = median * 1e3;
    }
    void Anfang() { fAnfang = std::chrono::steady_clock::now(); }
    void Ende() {
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - fAnfang).count();
        fSekunden.push_back(s);
        fState.SetIterationTime(s);
    }

private:
    benchmark::State& fState;
    std::vector<double> fSekunden;
    std::chrono::steady_clock::time_point fAnfang;
};

// One action as the user sees it: vorher() untimed (and the program settled after
// it), then handler() and the settling, timed.
template <class V, class H>
void GesehenMessen(benchmark::State& state, V&& vorher, H&& handler) {
    TZeiten zeiten(state);
    while (state.KeepRunning()) {
        vorher();
        BisNichtsMehrZuTunIst();
        zeiten.Anfang();
        handler();
        BisNichtsMehrZuTunIst();
        zeiten.Ende();
    }
}

// The process's peak resident memory so far, in MB.
inline double SpitzenspeicherMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}
