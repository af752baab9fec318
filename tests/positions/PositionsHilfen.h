#pragma once
// Helpers for the position and digit filter tests: random draws and combinations
// (some stored out of order or damaged), random activations, and the check that a
// filter's predicates say exactly what its own apply does.
#include "filters/FilterFixture.h"

#include "draws/ZiehungsStatistik.h"
#include "filters/common/Filter.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// Six distinct ascending numbers; with `beschaedigt` now and then stored out of order
// or with a number outside 1..49.
inline Sechs ZufallsSechs(std::mt19937& g, bool beschaedigt = false) {
    std::vector<uint8_t> alle(49);
    for (int i = 0; i < 49; ++i) alle[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    std::shuffle(alle.begin(), alle.end(), g);
    Sechs s{};
    std::copy_n(alle.begin(), 6, s.begin());
    std::sort(s.begin(), s.end());
    if (beschaedigt) {
        const unsigned w = g() % 10;
        if (w == 0) std::reverse(s.begin(), s.end());
        if (w == 1) s[g() % 6] = static_cast<uint8_t>(g() % 2 ? 0 : 50 + g() % 200);
    }
    return s;
}

// n draws and n combinations, about one in five inactive; the draws' derived fields
// as loading them makes them.
inline void ZufallsTabellen(FilterDaten& d, std::mt19937& g, int n, bool beschaedigt = false) {
    for (int i = 0; i < n; ++i) {
        Hinzufuegen(d.ziehungen, ZufallsSechs(g, beschaedigt), g() % 5 != 0);
        Hinzufuegen(d.kombis, ZufallsSechs(g, beschaedigt), g() % 5 != 0);
    }
    BerechneZiehungsStatistik(d.ziehungen, 1);
}

// Every row active with probability `dichte` percent.
inline void ZufallsAktivierung(TFilter& f, std::mt19937& g, unsigned dichte) {
    for (int32_t r = 1; r <= f.Zeilen().N(); ++r) f.Zeilen().Aktiv(r) = g() % 100 < dichte;
}

// The predicate of every active record equals what the filter's own apply leaves.
inline void PraedikateWieAnwenden(TFilter& f, FilterDaten& d) {
    std::vector<int> ziehung, kombi;
    for (int32_t i = 1; i <= d.ziehungen.Anzahl; ++i) ziehung.push_back(f.Aktiv_AufdieGezogenen(i));
    for (int32_t i = 1; i <= d.kombis.Anzahl; ++i) kombi.push_back(f.Aktiv_AufalleKombis(i));
    const auto z0 = AktivBytes(d.ziehungen), k0 = AktivBytes(d.kombis);
    Bereit = 1;
    Abbruch = 0;
    ASSERT_TRUE(f.AnwendenAufGezogene());
    Bereit = 1;
    ASSERT_TRUE(f.AnwendenAufProjekt());
    for (size_t i = 0; i < z0.size(); ++i)
        if (z0[i] == 1) {
            ASSERT_EQ(d.ziehungen[static_cast<int32_t>(i + 1)].Aktiv, ziehung[i]) << "draw " << i + 1;
        }
    for (size_t i = 0; i < k0.size(); ++i)
        if (k0[i] == 1) {
            ASSERT_EQ(d.kombis[static_cast<int32_t>(i + 1)].Aktiv, kombi[i]) << "combination " << i + 1;
        }
}

class PositionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        BefehlsKatalogLeeren();
        BefehleRegistrieren();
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
    FilterDaten d;
    std::mt19937 zufall{13};
};
