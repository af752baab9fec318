// The AND filter over probe filters of the tests: the rule (a record goes when every
// marked filter rejects it), the marks taken at the start, the stop, the guards, the
// commands; and the block predicate every filter offers against its single one.
#include "ProbeFilter.h"

#include "filters/classification/UndFilter.h"
#include "filters/common/Praedikate.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace Probe;

namespace {

// One class per record: its first number as stored (none outside 1..49).
struct ErsteKlasse {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        if (e.Z[0] < 1 || e.Z[0] > 49) return 0;
        f(e.Z[0]);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang; }
};
using TErsteProbe = THakenProbe<TKlassenFilter<ErsteKlasse>>;

TFilterArt ErsteArt() {
    TFilterArt a = GrundArt();
    a.Zeilen = 49;
    a.Zusatzspalten = 0;
    a.Spalten = {{u"NR", 50, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                 {u"Aktiv", 50, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}};
    return a;
}


// The AND filter with two probes it can combine: the count of even numbers at row
// 5, the first number at row 6; tables of random records, every fifth inactive.
struct UndAufbau {
    TFilterArt gerade = GrundArt(), erste = ErsteArt();
    ZiehungsTabelle ziehungen{kMaxZiehungen};
    KombiTabelle kombis;
    TPraedikatRegister reg;
    Aufzeichnung a;
    std::unique_ptr<TKlassenProbe> g;
    std::unique_ptr<TErsteProbe> e;
    std::unique_ptr<TUndFilter> und;

    explicit UndAufbau(int32_t n = 1000, uint8_t zeileGerade = 5, uint8_t zeileErste = 6) : kombis(n) {
        std::mt19937 zufall(7);
        for (int32_t i = 0; i < n; ++i) Hinzufuegen(kombis, ZufaelligeSechs(zufall), i % 5 == 4 ? 0 : 1);
        for (int32_t i = 0; i < 300; ++i) Hinzufuegen(ziehungen, ZufaelligeSechs(zufall), i % 5 == 4 ? 0 : 1);
        gerade.UndZeile = zeileGerade;
        erste.UndZeile = zeileErste;
        g = std::make_unique<TKlassenProbe>(gerade, umgebung());
        e = std::make_unique<TErsteProbe>(erste, umgebung());
        und = std::make_unique<TUndFilter>(umgebung());
        // the probes pass: exactly three even numbers; a first number up to 5
        g->Zeilen().Aktiv(4) = 1;
        for (int32_t r = 1; r <= 5; ++r) e->Zeilen().Aktiv(r) = 1;
    }
    TFilterUmgebung umgebung() {
        TFilterUmgebung u;
        u.Ziehungen = &ziehungen;
        u.Kombinationen = &kombis;
        u.Praedikate = &reg;
        u.Fortschritt = [this](Ort o, const QString& t) { a.texte.emplace_back(o, t); };
        u.NeuZeichnen = [this](Ort o) { ++(o == Ort::Ziehungen ? a.ziehungen : a.projekt); };
        u.TrefferSummen = [this] { ++a.treffer; };
        return u;
    }
    // The rule read off the single predicates before the apply: a record that is
    // active stays when one of the marked filters passes it.
    template <class R>
    std::vector<uint8_t> Erwartet(const Tabelle<R>& t, Ort ort, const std::vector<const TFilter*>& markiert) const {
        std::vector<uint8_t> v;
        for (int32_t i = 1; i <= t.Anzahl; ++i) {
            bool bleibt = false;
            for (const TFilter* f : markiert)
                bleibt = bleibt || (ort == Ort::Ziehungen ? f->Aktiv_AufdieGezogenen(i) : f->Aktiv_AufalleKombis(i));
            v.push_back(t[i].Aktiv == 1 && bleibt ? 1 : t[i].Aktiv == 1 ? 0 : t[i].Aktiv);
        }
        return v;
    }
};

class UndFilter : public ::testing::Test {
protected:
    void SetUp() override {
        BefehlsKatalogLeeren();
        Bereit = 1;
        Abbruch = 0;
        Pumpe::SetzeJedesMal(true);
    }
    void TearDown() override {
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
        Bereit = 0;
        Abbruch = 0;
    }
};

} // namespace

TEST_F(UndFilter, ARecordGoesOnlyWhenEveryMarkedFilterRejectsIt) {
    struct Fall {
        const char* name;
        std::vector<int> zeilen;  // marked rows
    };
    const Fall faelle[] = {{"even numbers alone", {5}}, {"first number alone", {6}}, {"both", {5, 6}},
                           {"both and a row without a filter", {5, 6, 9}}};
    for (const Fall& fall : faelle)
        for (const Ort ort : {Ort::Ziehungen, Ort::Projekt}) {
            SCOPED_TRACE(fall.name);
            UndAufbau u;
            std::vector<const TFilter*> markiert;
            for (const int r : fall.zeilen) {
                u.und->Zeilen().Aktiv(r) = 1;
                if (r == 5) markiert.push_back(u.g.get());
                if (r == 6) markiert.push_back(u.e.get());
            }
            const auto erwartet =
                ort == Ort::Ziehungen ? u.Erwartet(u.ziehungen, ort, markiert) : u.Erwartet(u.kombis, ort, markiert);
            Bereit = 1;
            ASSERT_TRUE(ort == Ort::Ziehungen ? u.und->AnwendenAufGezogene() : u.und->AnwendenAufProjekt());
            EXPECT_EQ(ort == Ort::Ziehungen ? AktivBytes(u.ziehungen) : AktivBytes(u.kombis), erwartet);
            // records were cleared, and some kept
            EXPECT_NE(std::count(erwartet.begin(), erwartet.end(), 1), 0);
            EXPECT_EQ(Bereit, 0);  // left for the idle pass
        }
}

TEST_F(UndFilter, OneMarkedFilterGivesItsOwnApplyOnTheActiveRecords) {
    for (const int zeile : {5, 6})
        for (const Ort ort : {Ort::Ziehungen, Ort::Projekt}) {
            UndAufbau eigen, und;
            TFilter& f = zeile == 5 ? static_cast<TFilter&>(*eigen.g) : *eigen.e;
            Bereit = 1;
            ASSERT_TRUE(ort == Ort::Ziehungen ? f.AnwendenAufGezogene() : f.AnwendenAufProjekt());
            und.und->Zeilen().Aktiv(zeile) = 1;
            Bereit = 1;
            ASSERT_TRUE(ort == Ort::Ziehungen ? und.und->AnwendenAufGezogene() : und.und->AnwendenAufProjekt());
            if (ort == Ort::Ziehungen)
                EXPECT_EQ(AktivBytes(und.ziehungen), AktivBytes(eigen.ziehungen)) << zeile;
            else
                EXPECT_EQ(AktivBytes(und.kombis), AktivBytes(eigen.kombis)) << zeile;
        }
}

TEST_F(UndFilter, WithNoRowMarkedEveryActiveRecordGoes) {
    UndAufbau u;
    ASSERT_TRUE(u.und->AnwendenAufGezogene());
    Bereit = 1;
    ASSERT_TRUE(u.und->AnwendenAufProjekt());
    for (const auto& bytes : {AktivBytes(u.ziehungen), AktivBytes(u.kombis)})
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 1), 0);
    EXPECT_EQ(u.a.treffer, 1);
}

TEST_F(UndFilter, TheMarksAreTakenAtTheStartAndTheRowsOfTheFiltersAtEachBlock) {
    // three blocks of records; at the first block's messages the user marks the
    // first-number filter (it passes everything) and later clears the even filter's row
    const int32_t n = 3 * TUndFilter::kBlock;
    UndAufbau u(n);
    for (int32_t r = 1; r <= 49; ++r) u.e->Zeilen().Aktiv(r) = 1;
    u.g->Zeilen().Alle(1);
    u.und->Zeilen().Aktiv(5) = 1;
    int pumpen = 0;
    SetzePumpHook([&] {
        ++pumpen;
        if (pumpen == 2) u.und->Zeilen().Aktiv(6) = 1;  // the start text's pump is the first
        if (pumpen == 3) u.g->Zeilen().Alle(0);
    });
    const auto vorher = AktivBytes(u.kombis);
    ASSERT_TRUE(u.und->AnwendenAufProjekt());
    const auto nachher = AktivBytes(u.kombis);
    // block 1 was judged by the even filter with every row active: nothing cleared;
    // blocks 2 and 3 by that filter with no row active, the new mark not counted
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t soll = i < TUndFilter::kBlock ? vorher[static_cast<size_t>(i)] : 0;
        ASSERT_EQ(nachher[static_cast<size_t>(i)], soll) << i;
    }
}

TEST_F(UndFilter, AStopLeavesTheBlocksVisitedFilteredAndTheOthersUntouched) {
    const int32_t n = 3 * TUndFilter::kBlock;
    UndAufbau u(n);
    int pumpen = 0;
    SetzePumpHook([&] {
        if (++pumpen == 3) Abbruch = 1;  // at the second block
    });
    const auto vorher = AktivBytes(u.kombis);
    ASSERT_TRUE(u.und->AnwendenAufProjekt());
    const auto nachher = AktivBytes(u.kombis);
    for (int32_t i = 0; i < n; ++i)
        ASSERT_EQ(nachher[static_cast<size_t>(i)], i < 2 * TUndFilter::kBlock ? 0 : vorher[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(u.a.treffer, 1);  // the hit sums also after a stop
    EXPECT_EQ(u.a.projekt, 1);
}

TEST_F(UndFilter, RefusedWhileNotReadyOrStoppedWithoutAText) {
    UndAufbau u;
    const auto z = AktivBytes(u.ziehungen), k = AktivBytes(u.kombis);
    Bereit = 0;
    EXPECT_FALSE(u.und->AnwendenAufGezogene());
    EXPECT_FALSE(u.und->AnwendenAufProjekt());
    Bereit = 1;
    Abbruch = 1;
    EXPECT_FALSE(u.und->AnwendenAufProjekt());
    EXPECT_TRUE(u.a.texte.empty());
    EXPECT_EQ(AktivBytes(u.ziehungen), z);
    EXPECT_EQ(AktivBytes(u.kombis), k);
    // the draws do not heed the stop
    EXPECT_TRUE(u.und->AnwendenAufGezogene());
    ASSERT_EQ(u.a.texte.size(), 1u);
    EXPECT_EQ(u.a.texte[0], std::make_pair(Ort::Ziehungen, QStringLiteral("UND-Filter wird ausgeführt!")));
}

TEST_F(UndFilter, CommandsAddressTheRowsByTheirPlace) {
    UndAufbau u;
    ANDBefehleRegistrieren();
    const TFilterBefehle& b = ANDBefehle();
    ASSERT_EQ(b.size(), 35u);
    EXPECT_EQ(b[19].Text, QStringLiteral("aktiviere Mehrlinge-Filter "));
    EXPECT_EQ(b[21].Text, QStringLiteral("aktiviere Gerade/Ungerade-Filter"));
    EXPECT_EQ(b[32].Text, QStringLiteral("deaktiviere Rückstand-Filter"));
    for (int32_t r = 1; r <= 14; ++r) {
        Bereit = 0;
        u.und->Befehl(4 + 2 * r, 0, 0);
        EXPECT_EQ(u.und->Zeilen().AnzahlAktive(), 1);
        EXPECT_EQ(u.und->Zeilen().Aktiv(r), 1) << r;
        u.und->Befehl(5 + 2 * r, 0, 0);
        EXPECT_EQ(u.und->Zeilen().AnzahlAktive(), 0);
        EXPECT_EQ(Bereit, 0);  // left alone
    }
    u.und->Befehl(1, 0, 0);
    EXPECT_EQ(u.und->Zeilen().AnzahlAktive(), 14);
    u.und->Befehl(3, 0, 0);
    EXPECT_EQ(u.und->Zeilen().AnzahlAktive(), 0);
    EXPECT_EQ(u.und->Zelltext(2, 9), QStringLiteral("Gerade / Ungerade-Filter"));
    EXPECT_EQ(u.und->Zelltext(3, 9), QStringLiteral("F"));
}

// The block predicate of the framework against the single predicates, under every
// policy a filter can declare; the snapshot is taken before.
TEST_F(UndFilter, TheBlockPredicateAnswersAsTheSingleOnes) {
    struct Fall {
        const char* name;
        TPraedikat p;
        bool zeilenLeer;
    };
    const Fall faelle[] = {
        {"own Aktiv ignored", {}, false},
        {"an inactive record passes", {.ziehungen = EigenesAktiv::InaktivBesteht, .kombinationen = EigenesAktiv::InaktivBesteht}, false},
        {"no active row fails", {.ohneAktiveZeileFalsch = true}, true},
        {"no active row, inactive passes", {.kombinationen = EigenesAktiv::InaktivBesteht, .ohneAktiveZeileFalsch = true}, true},
        {"snapshot", {.kombinationenAusSchnappschuss = true}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        UndAufbau u;
        u.gerade.praedikat = fall.p;
        if (fall.zeilenLeer) u.g->Zeilen().Alle(0);
        u.g->PraedikateVorbereiten();
        if (fall.p.kombinationenAusSchnappschuss) u.g->Zeilen().Alle(0);  // after the snapshot: not seen
        for (const Ort ort : {Ort::Ziehungen, Ort::Projekt}) {
            const int32_t n = ort == Ort::Ziehungen ? u.ziehungen.Anzahl : u.kombis.Anzahl;
            std::vector<int32_t> alle, erwartet;
            for (int32_t i = 0; i <= n + 1; ++i) alle.push_back(i);  // with two outside the table
            for (const int32_t i : alle)
                if (!(ort == Ort::Ziehungen ? u.g->Aktiv_AufdieGezogenen(i) : u.g->Aktiv_AufalleKombis(i)))
                    erwartet.push_back(i);
            const int32_t m = u.g->Ablehnende(ort, alle.data(), static_cast<int32_t>(alle.size()));
            alle.resize(static_cast<size_t>(m));
            EXPECT_EQ(alle, erwartet);
        }
    }
}
