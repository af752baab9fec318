#pragma once
#include "BenchLauf.h"
#include "draws/ZiehungsDateien.h"
#include "filters/common/Filter.h"
#include "platform/Plattform.h"
#include "project/Generierung.h"
#include "shell/Globals.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline QString BenchDatei(const char* name) { return QStringLiteral(BRISO_TESTDATEN "/") + QLatin1String(name); }

// A temporary root with the real draw files in place, as a user's installation has them.
class BenchWurzel {
public:
    BenchWurzel() {
        Plattform::SetzeTestWurzel(fDir.path());
        const QString ordner = fDir.path() + QStringLiteral("/appdata/Brisolanter50_64Bit/");
        QDir().mkpath(ordner);
        QFile::copy(BenchDatei("losa.txt"), ordner + QStringLiteral("losa.txt"));
        QFile::copy(BenchDatei("lomi.txt"), ordner + QStringLiteral("lomi.txt"));
    }
    ~BenchWurzel() { Plattform::SetzeTestWurzel(QString()); }

private:
    QTemporaryDir fDir;
};

inline void AlleAktiv(KombiTabelle& t) {
    for (TKombination& e : t) e.Aktiv = 1;
}

// All 13983816 combinations in generated order, made once, every one active.
inline KombiTabelle& VolleKombinationen() {
    static KombiTabelle t = [] {
        InitRangTabelle();
        KombiTabelle k(kAlleKombinationen);
        ErstelleAlleKombis(k);
        return k;
    }();
    AlleAktiv(t);
    return t;
}

// A filter's tables without any window.
inline TFilterUmgebung FilterOhneFenster(ZiehungsTabelle* z, KombiTabelle* k, ZiehungsTabelle* aktive = nullptr) {
    TFilterUmgebung u;
    u.Ziehungen = z;
    u.Kombinationen = k;
    u.AktiveZiehungen = aktive;
    return u;
}

// The real Saturday history, every draw active.
inline void SamstageLaden(ZiehungsTabelle& t) {
    LeseZiehungsdatei(BenchDatei("losa.txt"), t);
    for (TZiehung& e : t) e.Aktiv = 1;
}

// An apply of filter f to the project k, from every combination active each time.
inline void AnwendenMessen(benchmark::State& state, TFilter& f, KombiTabelle& k) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        AlleAktiv(k);
        Bereit = 1;
        Abbruch = 0;
        state.ResumeTiming();
        if (!f.AnwendenAufProjekt()) state.SkipWithError("refused");
    }
    state.SetItemsProcessed(state.iterations() * k.Anzahl);
}

// A count of filter f over its project.
inline void ZaehlenMessen(benchmark::State& state, TFilter& f, const KombiTabelle& k) {
    while (state.KeepRunning()) {
        Bereit = 1;
        if (!f.NeuBerechnenAusKombifenster()) state.SkipWithError("refused");
    }
    state.SetItemsProcessed(state.iterations() * k.Anzahl);
}
