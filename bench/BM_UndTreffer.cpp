// The AND filter and the previous-hits filter on the full project, with every window
// of the program built so far, evaluated against the real Saturday history.
#include "BenchUmgebung.h"
#include "draws/windows/GezogeneZahlen.h"
#include "filters/classification/windows/ANDForm.h"
#include "filters/classification/windows/TrefferFilterForm.h"
#include "filters/common/Klassenfilter.h"
#include "filters/common/Praedikate.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A stand-in for a row whose filter the program does not have yet: seven classes
// from a weighted sum of the numbers, as cheap as the simple filters.
struct Ersatzklassen {
    int faktor = 1;
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int s = 0;
        for (int i = 0; i < 6; ++i) s += e.Z[i] * (faktor + i);
        f(s % 7 + 1);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang; }
};

TFilterArt ErsatzArt(int zeile) {
    return TFilterArt{
        .Titel = u"Ersatz", .Menue = u"Ersatz", .Farben = {}, .Objekt = 0, .Abschnitt = u"Ersatz", .Hilfethema = u"",
        .Videozeile = 0, .Querformat = false, .HinweisBerechnen = nullptr, .HinweisVideo = u"", .Zeilen = 7,
        .Zusatzspalten = 0, .Spalten = {}, .teiler = Teiler::SummeAnzahl, .prozentDoppelt = false, .prozentStellen = 2,
        .prozentEinheit = u"", .sortierart = Sortierart::Stabil, .regel = Regel::Irgendeine, .ohneKlasseBesteht = false,
        .TextBerechnen = u"", .TextAnwenden = u"", .TextAnwendenProjekt = u"", .wiederholung = false,
        .erzeugen = Erzeugen::Nichts, .ablaeufe = AblaufTabelle({}), .UndZeile = zeile};
}

class TErsatz : public TKlassenFilter<Ersatzklassen> {
public:
    TErsatz(const TFilterArt& a, int faktor) : TKlassenFilter(a, TFilterUmgebung::Programm()) { fKlassen.faktor = faktor; }
    const TFilterBefehle& Befehle() const override {
        static const TFilterBefehle b;
        return b;
    }
};

// The program started over the real draws with the full project evaluated; every row
// of the AND filter has a filter (a stand-in where the program has none yet).
struct Programm {
    BenchWurzel wurzel;
    std::vector<TFilterArt> arten;
    std::vector<std::unique_ptr<TErsatz>> ersatz;
    int echte = 0;
    bool bereit = false;
    Programm() {
        Anwendung::Starten();
        GezogeneZahlenForm->Allesaktivieren1Click();
        Bereit = 1;
        ProjektFenster->NeuesFilterprojekt1Click();
        Bereit = 1;
        ProjektFenster->Trefferermittlung1Click();
        bereit = AnzahlKombinationen == kAlleKombinationen && ProjektFenster->TrefferSumme[6] == uint64_t(AnzahlZiehungen);
        arten.reserve(14);
        for (int r = 1; r <= 14; ++r) {
            if (TPraedikatRegister::Programm().Filter(r)) {
                ++echte;
                continue;
            }
            arten.push_back(ErsatzArt(r));
            ersatz.push_back(std::make_unique<TErsatz>(arten.back(), r));
        }
    }
    ~Programm() {
        ersatz.clear();
        Anwendung::Beenden();
    }
    // Each filter counted over the draws with the better half of its rows active
    // (a stand-in: three of its seven), or with no row active.
    void Zeilen(bool keine) {
        for (int r = 1; r <= 14; ++r) {
            TFilter* f = TPraedikatRegister::Programm().Filter(r);
            Bereit = 1;
            f->Zaehlen(Ort::Ziehungen);
            f->Zeilen().Alle(0);
            if (keine) continue;
            Bereit = 1;
            if (dynamic_cast<TErsatz*>(f))
                for (int32_t k = 1; k <= 3; ++k) f->Zeilen().Aktiv(k) = 1;
            else
                f->Aktiviere_X_Prozent(50);
        }
    }
};

void AlleAktiv() {
    for (TKombination& e : Kombinationen) e.Aktiv = 1;
}

} // namespace

// All fourteen rows marked. Argument 0: each filter with the better half of its rows
// active; argument 1: every filter rejects every combination (each is asked of all).
static void BM_AndApplyFull(benchmark::State& state) {
    Programm p;
    if (!p.bereit) state.SkipWithError("project not evaluated");
    p.Zeilen(state.range(0) != 0);
    TUndFilter& und = ANDForm->Filter();
    und.Zeilen().Alle(1);
    int64_t geloescht = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AlleAktiv();
        Bereit = 1;
        Abbruch = 0;
        state.ResumeTiming();
        if (!und.AnwendenAufProjekt()) state.SkipWithError("refused");
    }
    for (const TKombination& e : Kombinationen) geloescht += e.Aktiv == 0;
    state.counters["filters"] = p.echte;
    state.counters["cleared"] = static_cast<double>(geloescht);
    state.SetItemsProcessed(state.iterations() * int64_t{kAlleKombinationen});
}
BENCHMARK(BM_AndApplyFull)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// The recount of the 0-hit counter over the full project.
static void BM_PreviousHitsCount(benchmark::State& state) {
    Programm p;
    if (!p.bereit) state.SkipWithError("project not evaluated");
    TTrefferFilter& f = TrefferFilterForm->Filter();
    f.KlasseWaehlen(0);
    for (auto _ : state)
        if (!f.NeuBerechnen()) state.SkipWithError("refused");
    state.counters["rows"] = f.Zeilen().N();
    state.SetItemsProcessed(state.iterations() * int64_t{kAlleKombinationen});
}
BENCHMARK(BM_PreviousHitsCount)->Iterations(5)->Unit(benchmark::kMillisecond);
