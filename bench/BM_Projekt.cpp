// The combination store on the full table: generation, hit evaluation (and the
// draw-by-draw method it replaces), backlogs, sorting, project files against plain
// file I/O, and the idle pass's count. One table for all of them, as in the program.
#include "BenchUmgebung.h"
#include "project/Aktivierung.h"
#include "project/Generierung.h"
#include "project/Leerlaufzaehlung.h"
#include "project/Projektdatei.h"
#include "project/ProjektfensterBefehle.h"
#include "project/Sortierung.h"
#include "project/Trefferermittlung.h"
#include "tests/common/Referenz.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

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

// The first generation after the start: the system maps the table's memory as it
// is written. (Runs first, before the shared table holds memory.)
static void BM_GenerateAllFirstTime(benchmark::State& state) {
    while (state.KeepRunning()) {
        KombiTabelle neu(kAlleKombinationen);
        ErstelleAlleKombis(neu);
        benchmark::ClobberMemory();
        state.PauseTiming();
        neu = KombiTabelle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_GenerateAllFirstTime)->Unit(benchmark::kMillisecond)->Iterations(3);

// Into the program's table once it has been written (its memory resident).
static void BM_GenerateAll(benchmark::State& state) {
    KombiTabelle& t = tabelle();
    ErstelleAlleKombis(t);
    while (state.KeepRunning()) {
        ErstelleAlleKombis(t);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    spitzenspeicher(state);
}
BRISO_BENCHMARK(BM_GenerateAll)->Unit(benchmark::kMillisecond);


// The hit evaluations run as the program runs them (its counting pass on a few
// threads); the ...OneCore variants on one thread.
static void vollAuswerten(benchmark::State& state, int32_t faeden) {
    KombiTabelle& t = volleTabelle();
    const ZiehungsTabelle& z = samstag();
    SetzeAuswertungsFaeden(faeden);
    while (state.KeepRunning()) TrefferErmitteln(t, z, true);
    SetzeAuswertungsFaeden(0);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    state.counters["draws"] = z.Anzahl;
    spitzenspeicher(state);
}
static void BM_HitEvaluationFull(benchmark::State& state) { vollAuswerten(state, 0); }
static void BM_HitEvaluationFullOneCore(benchmark::State& state) { vollAuswerten(state, 1); }
BRISO_BENCHMARK(BM_HitEvaluationFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BRISO_BENCHMARK(BM_HitEvaluationFullOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The draw-by-draw method on 64-bit masks over a slice of the table; the rate in
// combinations per second compares with the full evaluation's.
static void BM_HitEvaluationReference(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    const std::vector<uint64_t> zeilen = ReferenzAktiveZiehungen(samstag());
    const int32_t scheibe = static_cast<int32_t>(state.range(0));
    while (state.KeepRunning()) ReferenzTreffer(t, zeilen, true, 1, scheibe);
    state.SetItemsProcessed(state.iterations() * scheibe);
    state.counters["draws"] = static_cast<double>(zeilen.size());
}
BRISO_BENCHMARK(BM_HitEvaluationReference)->Arg(200000)->Unit(benchmark::kMillisecond);

static void verwuerfeltAuswerten(benchmark::State& state, int32_t faeden) {
    KombiTabelle& t = volleTabelle();
    std::mt19937 rng(1);
    std::shuffle(t.begin(), t.end(), rng);
    const ZiehungsTabelle& z = samstag();
    SetzeAuswertungsFaeden(faeden);
    while (state.KeepRunning()) TrefferErmitteln(t, z, true);
    SetzeAuswertungsFaeden(0);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    ErstelleAlleKombis(t);
}
static void BM_HitEvaluationShuffled(benchmark::State& state) { verwuerfeltAuswerten(state, 0); }
static void BM_HitEvaluationShuffledOneCore(benchmark::State& state) { verwuerfeltAuswerten(state, 1); }
BRISO_BENCHMARK(BM_HitEvaluationShuffled)->Unit(benchmark::kMillisecond)->UseRealTime();
BRISO_BENCHMARK(BM_HitEvaluationShuffledOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_HitBacklogs(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    const ZiehungsTabelle& z = samstag();
    std::array<int32_t, 7> groeste{};
    while (state.KeepRunning()) TrefferRueckstaendeErmitteln(t, z, groeste);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_HitBacklogs)->Unit(benchmark::kMillisecond);

// Script command 44 on the full table evaluated over the Saturday draws: the rows
// above every 3-hit, P2 of them (the row-by-row form takes up to 10^14 steps).
static void BM_Command44Sweep(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    TrefferErmitteln(t, samstag(), true);
    const auto anzahl = static_cast<int32_t>(state.range(0));
    while (state.KeepRunning()) {
        state.PauseTiming();
        for (TKombination& k : t) k.Aktiv = 0;
        state.ResumeTiming();
        VorJedemTrefferAktivieren(t, 3, anzahl);
        benchmark::DoNotOptimize(t[1].Aktiv);
    }
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_Command44Sweep)->Arg(10)->Arg(kAlleKombinationen)->Unit(benchmark::kMillisecond);

static void tempAuswerten(benchmark::State& state, int32_t faeden) {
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
    SetzeAuswertungsFaeden(faeden);
    while (state.KeepRunning()) TrefferErmittelnMitTemp(t, temp, true);
    SetzeAuswertungsFaeden(0);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    state.counters["rows"] = temp.Anzahl;
}
static void BM_HitEvaluationTemp(benchmark::State& state) { tempAuswerten(state, 0); }
static void BM_HitEvaluationTempOneCore(benchmark::State& state) { tempAuswerten(state, 1); }
BRISO_BENCHMARK(BM_HitEvaluationTemp)->Unit(benchmark::kMillisecond)->UseRealTime();
BRISO_BENCHMARK(BM_HitEvaluationTempOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: the grid column (1 NR, 2..7 Z1..Z6, 8..14 T0..T6, 15 Aktiv) and 1 for
// ascending. The table holds the hits against the Saturday history (for "backlog",
// argument 3 = 1, the hit backlogs) and every third combination is inactive; each
// sort starts from the lexicographic order (NR restores it, not timed), the NR sort
// from the order of the 3T column.
static void BM_SortFull(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    const int spalte = static_cast<int>(state.range(0));
    const bool auf = state.range(1) != 0;
    if (state.range(2) != 0) {
        std::array<int32_t, 7> g{};
        TrefferRueckstaendeErmitteln(t, samstag(), g);
    } else {
        TrefferErmitteln(t, samstag(), true);
    }
    for (int32_t i = 1; i <= t.Anzahl; i += 3) t[i].Aktiv = 0;
    while (state.KeepRunning()) {
        state.PauseTiming();
        KombinationenSortieren(t, spalte == kSpalteNR ? kSpalteT0 + 3 : kSpalteNR, true);
        state.ResumeTiming();
        KombinationenSortieren(t, spalte, auf);
    }
    KombinationenSortieren(t, kSpalteNR, true);
    AlleSetzen(t, 1);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
    spitzenspeicher(state);
}
BRISO_BENCHMARK(BM_SortFull)
    ->ArgNames({"col", "asc", "backlog"})
    ->Args({kSpalteNR, 1, 0})
    ->Args({kSpalteNR, 0, 0})
    ->Args({kSpalteZ1 + 2, 0, 0})
    ->Args({kSpalteT0, 1, 0})
    ->Args({kSpalteT0 + 3, 0, 0})
    ->Args({kSpalteT0 + 6, 0, 0})
    ->Args({kSpalteT0 + 4, 1, 1})
    ->Args({kSpalteAktiv, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Which order the full table is found in, as the project window asks after an
// operation rewrote the rows. Argument 0: in NR order, the arrow on NR (one pass
// that confirms it); 1: in NR order, the arrow on 3T with every counter 0 (the arrow
// is dropped, NR found); 2: shuffled, counters 0 and all active (no order: every
// column of equal keys is read to its end).
static void BM_SortStateFull(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    for (TKombination& k : t) std::fill(std::begin(k.T), std::end(k.T), uint16_t{0});
    const int fall = static_cast<int>(state.range(0));
    if (fall == 2) {
        std::mt19937 rng(5);
        for (int32_t i = t.Anzahl; i > 1; --i) std::swap(t[i], t[static_cast<int32_t>(rng() % uint32_t(i)) + 1]);
    }
    const TSortZustand bisher = fall == 0 ? TSortZustand{kSpalteNR, true} : TSortZustand{kSpalteT0 + 3, false};
    const TSortZustand erwartet = fall == 2 ? TSortZustand{0, true} : TSortZustand{kSpalteNR, true};
    while (state.KeepRunning()) {
        const TSortZustand z = KombiSortZustand(t, &bisher);
        if (!(z == erwartet)) state.SkipWithError("wrong order found");
        benchmark::DoNotOptimize(z);
    }
    if (fall == 2) KombinationenSortieren(t, kSpalteNR, true);
    state.SetItemsProcessed(state.iterations() * kAlleKombinationen);
}
BRISO_BENCHMARK(BM_SortStateFull)->ArgName("case")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

namespace {
struct TDateien {
    QTemporaryDir ordner;
    QString projekt() const { return ordner.filePath(QStringLiteral("voll.qzr")); }
    QString roh() const { return ordner.filePath(QStringLiteral("roh.bin")); }
};
TDateien& dateien() {
    static TDateien d;
    return d;
}
// The bytes of a saved project, written and read with plain file calls.
QByteArray kopfBytes() { return QByteArray(kProjektKopf, '\0'); }
} // namespace

static void BM_ProjectSave(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    while (state.KeepRunning())
        if (!ProjektSpeichern(dateien().projekt(), t, QString(), QStringLiteral("Notizen"))) state.SkipWithError("save");
    state.SetBytesProcessed(state.iterations() * (kProjektKopf + 28LL * kAlleKombinationen));
}
BRISO_BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// open, write, close: the bytes reach the page cache, not the disk; with flushen
// they are forced to the disk as well (what the project save leaves to the file system).
static void rohSchreiben(benchmark::State& state, bool flushen) {
    KombiTabelle& t = volleTabelle();
    const QByteArray kopf = kopfBytes();
    while (state.KeepRunning()) {
        QFile f(dateien().roh());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) state.SkipWithError("open");
        f.write(kopf);
        f.write(reinterpret_cast<const char*>(t.Daten() + 1), 28LL * kAlleKombinationen);
        f.flush();
        if (flushen) ::fdatasync(f.handle());
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * (kProjektKopf + 28LL * kAlleKombinationen));
}
static void BM_PlainWrite(benchmark::State& state) { rohSchreiben(state, false); }
static void BM_PlainWriteSync(benchmark::State& state) { rohSchreiben(state, true); }
BRISO_BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BRISO_BENCHMARK(BM_PlainWriteSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Loading over the open full project: the file is checked before the table changes.
static void BM_ProjectLoad(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    if (!QFileInfo::exists(dateien().projekt())) ProjektSpeichern(dateien().projekt(), t, QString(), QString());
    while (state.KeepRunning())
        if (!ProjektLaden(dateien().projekt(), t).Ok) state.SkipWithError("load");
    state.SetBytesProcessed(state.iterations() * (kProjektKopf + 28LL * kAlleKombinationen));
    spitzenspeicher(state);
}
BRISO_BENCHMARK(BM_ProjectLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Loading into an empty project (after a start): read straight into place.
static void BM_ProjectLoadEmpty(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    if (!QFileInfo::exists(dateien().projekt())) ProjektSpeichern(dateien().projekt(), t, QString(), QString());
    while (state.KeepRunning()) {
        t.Anzahl = 0;
        if (!ProjektLaden(dateien().projekt(), t).Ok) state.SkipWithError("load");
    }
    state.SetBytesProcessed(state.iterations() * (kProjektKopf + 28LL * kAlleKombinationen));
}
BRISO_BENCHMARK(BM_ProjectLoadEmpty)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_PlainRead(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    if (!QFileInfo::exists(dateien().roh())) {
        QFile f(dateien().roh());
        f.open(QIODevice::WriteOnly);
        f.write(kopfBytes());
        f.write(reinterpret_cast<const char*>(t.Daten() + 1), 28LL * kAlleKombinationen);
    }
    QByteArray kopf(kProjektKopf, '\0');
    while (state.KeepRunning()) {
        QFile f(dateien().roh());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) state.SkipWithError("open");
        f.read(kopf.data(), kProjektKopf);
        f.read(reinterpret_cast<char*>(t.Daten() + 1), 28LL * kAlleKombinationen);
    }
    state.SetBytesProcessed(state.iterations() * (kProjektKopf + 28LL * kAlleKombinationen));
}
BRISO_BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The idle pass's count with a full project and nothing changed; with argument 1
// the project changed before every pass (a full count).
static void BM_IdlePass(benchmark::State& state) {
    KombiTabelle& t = volleTabelle();
    TLeerlaufZaehler zaehler;
    int64_t summe = zaehler.AktiveKombinationen(t);
    while (state.KeepRunning()) {
        if (state.range(0) != 0) KombinationenGeaendert();
        summe += zaehler.AktiveKombinationen(t);
        summe += AktiveZiehungenZaehlen(samstag());
    }
    benchmark::DoNotOptimize(summe);
}
BRISO_BENCHMARK(BM_IdlePass)->Arg(0)->Arg(1);
