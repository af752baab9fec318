// The three filters of one class per record: high/low, edge/inner and the recursive
// difference.
#include "PositionsHilfen.h"

#include "filters/position/HoheTiefe.h"
#include "filters/position/RandInnen.h"
#include "filters/position/Rzd.h"
#include "filters/position/Zahlenspalten.h"
#include "filters/position/Ziffern.h"

#include <QLocale>

namespace {

using HoheTiefe = PositionsTest;
using RandInnen = PositionsTest;
using Rzd = PositionsTest;

// The row (class number) a filter's count put the one draw into.
template <class F>
int32_t ZeileDerZiehung(F& f, FilterDaten& d, const Sechs& z) {
    d.ziehungen.Anzahl = 0;
    Hinzufuegen(d.ziehungen, z);
    BerechneZiehungsStatistik(d.ziehungen, 1);
    Bereit = 1;
    EXPECT_TRUE(f.NeuBerechnen());
    for (int32_t r = 1; r <= f.Zeilen().N(); ++r)
        if (f.Zeilen().Anzahl(r) == 1) return r;
    return 0;
}

} // namespace

TEST_F(HoheTiefe, ClassesOfTheExamplesAndTheirRows) {
    THoheTiefeFilter f{d.Umgebung()};
    const struct {
        Sechs z;
        int hohe;
    } faelle[] = {{{1, 2, 3, 4, 5, 24}, 0}, {{25, 26, 27, 28, 29, 30}, 6}, {{20, 21, 22, 23, 24, 25}, 1},
                  {{1, 2, 3, 47, 48, 49}, 3}, {{24, 25, 26, 27, 28, 49}, 5}};
    for (const auto& c : faelle) {
        const int32_t r = ZeileDerZiehung(f, d, c.z);
        EXPECT_EQ(r, c.hohe + 1);
        EXPECT_EQ(f.Schluessel(r, 0), c.hohe);
        EXPECT_EQ(f.Schluessel(r, 1), 6 - c.hohe);
    }
    EXPECT_EQ(f.Zelltext(2, 7), "6");
    EXPECT_EQ(f.Zelltext(3, 7), "0");
}

TEST_F(HoheTiefe, CountsPercentagesAndTheRunsOfItsOperations) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ZufallsTabellen(d, zufall, 300);
    THoheTiefeFilter f{d.Umgebung()};
    // counted unguarded at creation: the active draws
    Bereit = 0;
    f.Erzeugt();
    int64_t aktiv = 0;
    for (const TZiehung& e : d.ziehungen) aktiv += e.Aktiv;
    EXPECT_EQ(f.Zeilen().SummeAnzahl(), aktiv);
    double summe = 0;
    for (int32_t r = 1; r <= 7; ++r) summe += f.Zeilen().Prozent(r);
    EXPECT_NEAR(summe, 100.0, 1e-4);
    EXPECT_EQ(f.Zelltext(5, 1).right(2), " %");
    // the button's count is guarded and leaves Bereit at 0
    Bereit = 0;
    EXPECT_FALSE(f.NeuBerechnen());
    Bereit = 1;
    EXPECT_TRUE(f.NeuBerechnenAusKombifenster());
    EXPECT_EQ(Bereit, 0);
    ASSERT_FALSE(d.a.texte.empty());
    EXPECT_EQ(d.a.texte.back(), std::make_pair(Ort::Projekt, QStringLiteral("Hoch/Tief-Filter wird berechnet!")));
    // the project apply is refused while Abbruch is 1; swap and 100 % need Bereit = 1
    Bereit = 1;
    Abbruch = 1;
    EXPECT_FALSE(f.AnwendenAufProjekt());
    EXPECT_TRUE(f.AnwendenAufGezogene());
    Abbruch = 0;
    Bereit = 2;
    EXPECT_FALSE(f.Tauschen());
    EXPECT_FALSE(f.HundertProzent());
    EXPECT_TRUE(f.Alle(1));
    QLocale::setDefault(QLocale::system());
}

TEST_F(HoheTiefe, DrawsAreJudgedByTheirStoredLowCount) {
    THoheTiefeFilter f{d.Umgebung()};
    Hinzufuegen(d.ziehungen, {1, 2, 3, 30, 40, 49});
    BerechneZiehungsStatistik(d.ziehungen, 1);
    d.ziehungen[1].Tief = 1;  // a stored count that disagrees with the numbers
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnen());
    EXPECT_EQ(f.Zeilen().Anzahl(4), 1);  // counted by its numbers: 3 high
    f.Zeilen().Aktiv(6) = 1;             // Tiefe 1
    EXPECT_TRUE(f.Aktiv_AufdieGezogenen(1));
    Bereit = 1;
    ASSERT_TRUE(f.AnwendenAufGezogene());
    EXPECT_EQ(d.ziehungen[1].Aktiv, 1);
    // a stored count above 6 has no row and fails
    d.ziehungen[1].Tief = 7;
    EXPECT_FALSE(f.Aktiv_AufdieGezogenen(1));
}

TEST_F(RandInnen, EdgeNumbersAndTheClassesOfTheExamples) {
    for (int n = 0; n < 256; ++n) {
        const bool rand = n >= 1 && n <= 49 && ((n - 1) / 7 == 0 || (n - 1) / 7 == 6 || (n - 1) % 7 == 0 || (n - 1) % 7 == 6);
        const uint8_t z[6] = {static_cast<uint8_t>(n), 0, 0, 0, 0, 0};
        ASSERT_EQ(TRandInnenKlassen::Randzahlen(z), rand ? 1 : 0) << n;
    }
    TRandInnenFilter f{d.Umgebung()};
    const struct {
        Sechs z;
        int rand;
    } faelle[] = {{{1, 2, 3, 4, 5, 6}, 6}, {{9, 10, 11, 12, 13, 16}, 0}, {{8, 14, 15, 21, 22, 28}, 6},
                  {{24, 25, 26, 30, 31, 32}, 0}, {{7, 17, 29, 33, 43, 70}, 3}};
    for (const auto& c : faelle) EXPECT_EQ(ZeileDerZiehung(f, d, c.z), c.rand + 1);
}

TEST_F(RandInnen, RunsGuardsAndPredicatesThatIgnoreTheRecordsOwnMark) {
    ZufallsTabellen(d, zufall, 200);
    TRandInnenFilter f{d.Umgebung()};
    // both counts report in the draws window; the count from the project is guarded
    // so that it never clears the rows under a running apply
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnenAusKombifenster());
    EXPECT_EQ(d.a.texte.back(), std::make_pair(Ort::Ziehungen, QStringLiteral("Randzahlen/Innenzahlen-Filter wird berechnet!")));
    Bereit = 0;
    EXPECT_FALSE(f.NeuBerechnenAusKombifenster());
    // nested inside its own apply's pump the count is refused
    f.Zeilen().Alle(1);
    bool verschachtelt = true;
    SetzePumpHook([&] { verschachtelt = verschachtelt && !f.NeuBerechnenAusKombifenster(); });
    Bereit = 1;
    ASSERT_TRUE(f.AnwendenAufProjekt());
    SetzePumpHook({});
    EXPECT_TRUE(verschachtelt);
    EXPECT_EQ(f.Zeilen().AnzahlAktive(), 7);
    // both applies report without "!" in the project window and need Abbruch = 0
    EXPECT_EQ(d.a.texte.back(), std::make_pair(Ort::Projekt, QStringLiteral("Randzahlen/Innenzahlen-Filter wird ausgeführt")));
    Bereit = 1;
    Abbruch = 1;
    EXPECT_FALSE(f.AnwendenAufGezogene());
    Abbruch = 0;
    // command 1 counts directly: Bereit stays 1
    f.Befehl(1, 0, 0);
    EXPECT_EQ(Bereit, 1);
    // an inactive record on an inactive row fails the predicate, on an active row passes
    d.kombis[1].Aktiv = 0;
    f.Zeilen().Alle(0);
    EXPECT_FALSE(f.Aktiv_AufalleKombis(1));
    f.Zeilen().Alle(1);
    EXPECT_TRUE(f.Aktiv_AufalleKombis(1));
    // a stop by Abbruch ends the project apply after the current record
    f.Zeilen().Alle(0);
    int pumpen = 0;
    SetzePumpHook([&] {
        if (++pumpen == 3) Abbruch = 1;
    });
    for (TKombination& e : d.kombis) e.Aktiv = 1;
    Bereit = 1;
    ASSERT_TRUE(f.AnwendenAufProjekt());
    SetzePumpHook({});
    const auto k = AktivBytes(d.kombis);
    EXPECT_EQ(std::count(k.begin(), k.end(), 0), 2);
}

TEST_F(Rzd, ValuesOfTheExamplesAndRecordsWithoutARow) {
    const struct {
        Sechs z;
        int32_t zeile;
    } faelle[] = {{{1, 2, 3, 4, 5, 6}, 173}, {{44, 45, 46, 47, 48, 49}, 173}, {{1, 2, 3, 4, 5, 49}, 216},
                  {{1, 2, 3, 4, 48, 49}, 1},  {{1, 2, 3, 47, 48, 49}, 431},  {{3, 47, 2, 48, 1, 49}, 0},
                  {{1, 2, 3, 4, 5, 250}, 0}};
    for (const auto& c : faelle) EXPECT_EQ(TRzdKlassen::Zeile(c.z.data()), c.zeile);
    TRzdFilter f{d.Umgebung()};
    EXPECT_EQ(ZeileDerZiehung(f, d, {1, 2, 3, 4, 5, 49}), 216);
    EXPECT_EQ(f.Zelltext(2, 216), "216");
    // an unsorted record is not counted, and passes every apply and predicate
    d.ziehungen.Anzahl = 0;
    Hinzufuegen(d.ziehungen, {3, 47, 2, 48, 1, 49});
    Hinzufuegen(d.ziehungen, {1, 2, 3, 4, 5, 6});
    Hinzufuegen(d.ziehungen, {1, 2, 3, 4, 5, 6});
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnen());
    EXPECT_EQ(f.Zeilen().SummeAnzahl(), 2);
    EXPECT_EQ(f.Zeilen().Prozent(173), 100.0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(f.Zelltext(4, 173), "100,000 %");
    QLocale::setDefault(QLocale::system());
    EXPECT_TRUE(f.Aktiv_AufdieGezogenen(1));
    EXPECT_FALSE(f.Aktiv_AufdieGezogenen(2));
    Bereit = 1;
    ASSERT_TRUE(f.AnwendenAufGezogene());
    EXPECT_EQ(AktivBytes(d.ziehungen), (std::vector<uint8_t>{1, 0, 0}));
    // an inactive record passes both predicates
    EXPECT_TRUE(f.Aktiv_AufdieGezogenen(2));
    // the draws apply runs while Abbruch is 1, the project apply does not
    Abbruch = 1;
    Bereit = 1;
    EXPECT_TRUE(f.AnwendenAufGezogene());
    Bereit = 1;
    EXPECT_FALSE(f.AnwendenAufProjekt());
}

// The apply finds a record's row by its value; the plain way scans the rows in their
// current order for the key. Both must clear the same records, also after sorting.
TEST_F(Rzd, ApplyEqualsTheScanOfTheRowsAfterSorting) {
    ZufallsTabellen(d, zufall, 400, true);
    TRzdFilter f{d.Umgebung()};
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnenAusKombifenster());
    for (const unsigned dichte : {0u, 30u, 90u, 100u}) {
        ZufallsAktivierung(f, zufall, dichte);
        f.Sortieren(3, false);
        std::vector<uint8_t> erwartet;
        for (const TKombination& e : d.kombis) {
            bool faellt = false;
            // a record with a number outside 1..49 has no value
            const bool gueltig = std::all_of(e.Z, e.Z + 6, [](uint8_t n) { return n >= 1 && n <= 49; });
            const int32_t v = gueltig ? FuenfteDifferenz(e.Z) + 173 : 0;
            for (int32_t p = 1; p <= 431; ++p) {
                const int32_t r = f.Zeilen().Rang(p);
                if (f.Schluessel(r, 0) == v && f.Zeilen().Aktiv(r) == 0) faellt = true;
            }
            erwartet.push_back(e.Aktiv == 1 && !faellt);
        }
        const auto vorher = AktivBytes(d.kombis);
        Bereit = 1;
        ASSERT_TRUE(f.AnwendenAufProjekt());
        EXPECT_EQ(AktivBytes(d.kombis), erwartet) << dichte;
        for (size_t i = 0; i < vorher.size(); ++i) d.kombis[static_cast<int32_t>(i + 1)].Aktiv = vorher[i];
    }
}

TEST_F(PositionsTest, PredicatesSayWhatTheFiltersOwnApplyDoes) {
    for (const unsigned dichte : {0u, 20u, 60u, 100u}) {
        FilterDaten e;
        ZufallsTabellen(e, zufall, 300, true);
        THoheTiefeFilter h{e.Umgebung()};
        TRandInnenFilter r{e.Umgebung()};
        TRzdFilter z{e.Umgebung()};
        for (TFilter* f : std::initializer_list<TFilter*>{&h, &r, &z}) {
            Bereit = 1;
            ASSERT_TRUE(f->NeuBerechnen());
            ZufallsAktivierung(*f, zufall, dichte);
            f->Sortieren(4, true);
            PraedikateWieAnwenden(*f, e);
        }
    }
}

// Over a project large enough to be shared among the worker threads (with damaged
// records and scattered marks), each of the six counts and applies as on one thread.
TEST_F(PositionsTest, SharedAmongTheWorkersTheyCountAndApplyAsOnOneThread) {
    if (Parallel::Anzahl() < 2) GTEST_SKIP() << "one core";
    Pumpe::SetzeJedesMal(false);
    const int kombis = 2 * kParallelBlock + 4321;
    FilterDaten e;
    e.kombis.Anlegen(kombis);
    for (int i = 0; i < kombis; ++i) Hinzufuegen(e.kombis, ZufallsSechs(zufall, true), zufall() % 5 != 0);
    const std::pair<const char*, std::function<std::unique_ptr<TFilter>(TFilterUmgebung)>> filter[] = {
        {"HoheTiefe", [](TFilterUmgebung u) { return std::make_unique<THoheTiefeFilter>(std::move(u)); }},
        {"RandInnen", [](TFilterUmgebung u) { return std::make_unique<TRandInnenFilter>(std::move(u)); }},
        {"Rzd", [](TFilterUmgebung u) { return std::make_unique<TRzdFilter>(std::move(u)); }},
        {"Spalten", [](TFilterUmgebung u) { return std::make_unique<TZahlenSpaltenFilter>(std::move(u)); }},
        {"Spalten2", [](TFilterUmgebung u) { return std::make_unique<TZahlenSpaltenFilter2>(std::move(u)); }},
        {"Ziffern", [](TFilterUmgebung u) { return std::make_unique<TZiffernFilter>(std::move(u)); }},
    };
    for (const auto& [name, machen] : filter) {
        SCOPED_TRACE(name);
        WieAufEinemFaden(machen, e, 7);
    }
}

// The script commands of the three, table-driven: the rows each leaves active (by
// position) and Bereit afterwards.
TEST_F(PositionsTest, ScriptCommandsOfTheThreeFilters) {
    ZufallsTabellen(d, zufall, 50);
    THoheTiefeFilter h{d.Umgebung()};
    TRandInnenFilter r{d.Umgebung()};
    TRzdFilter z{d.Umgebung()};
    struct Fall {
        TFilter* f;
        int32_t befehl, p1, p2;
        std::vector<int32_t> aktiv;  // positions active afterwards (from none)
        int bereit;                  // Bereit afterwards (from 2: untouched)
    };
    const std::vector<Fall> faelle = {
        {&h, 5, 0, 0, {1, 2, 3, 4, 5, 6, 7}, 1},
        {&h, 21, 3, 0, {3}, 2},
        {&h, 23, 6, 4, {6, 7}, 2},
        {&h, 21, 8, 0, {}, 2},  // row outside 1..7
        {&r, 23, 6, 4, {6, 7}, 2},
        {&r, 28, 100, 0, {}, 1},  // nothing counted: no row has a count
        {&r, 27, 0, 0, {1, 2, 3, 4, 5, 6, 7}, 0},
        {&z, 21, 430, 5, {430, 431}, 2},
        {&z, 19, 431, 0, {431}, 2},
        {&z, 19, 432, 0, {}, 2},
    };
    for (const Fall& c : faelle) {
        c.f->Zeilen().Alle(0);
        Bereit = 2;
        c.f->Befehl(c.befehl, c.p1, c.p2);
        std::vector<int32_t> aktiv;
        for (int32_t p = 1; p <= c.f->Zeilen().N(); ++p)
            if (c.f->Zeilen().Aktiv(c.f->Zeilen().Rang(p)) == 1) aktiv.push_back(p);
        EXPECT_EQ(aktiv, c.aktiv) << c.f->Art().Objekt << " " << c.befehl;
        EXPECT_EQ(Bereit, c.bereit) << c.f->Art().Objekt << " " << c.befehl;
    }
    Bereit = 0;
    z.Befehl(5, 0, 0);
    EXPECT_EQ(z.Zeilen().AnzahlAktive(), 431);
    EXPECT_EQ(Bereit, 1);
    // the catalogue's texts
    const auto text = [](int32_t o, int32_t n) { return BefehlsKatalog[static_cast<size_t>(o)].Befehle[static_cast<size_t>(n)].Text; };
    EXPECT_EQ(BefehlsKatalog[12].AnzahlBefehle, 28);
    EXPECT_EQ(BefehlsKatalog[18].AnzahlBefehle, 28);
    EXPECT_EQ(BefehlsKatalog[9].AnzahlBefehle, 26);
    EXPECT_EQ(text(12, 13), "sortiere absteigend nach Tiefe-Spalte");
    EXPECT_EQ(text(18, 11), "sortiere absteigend nach Rand-Spalte");
    EXPECT_EQ(text(9, 5), "alle Aktivieren");
    EXPECT_EQ(text(9, 17), "sortiere absteigend nach Aktiv-Spalte");
    EXPECT_EQ(text(9, 26), "aktiviere die Besten [P1] Prozent");
    // sorting by Rand ascending and by Innen descending give the same order
    r.Befehl(12, 0, 0);
    const auto o1 = r.Zeilen().Ordnung();
    r.Befehl(13, 0, 0);
    EXPECT_EQ(r.Zeilen().Ordnung(), o1);
}
