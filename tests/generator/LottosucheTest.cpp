// The weighted search for lotto designs: its counts of open k-sets, kept step by
// step, agree with a recount from the tickets; it reaches small known counts
// from random tickets and what it returns passes the exhaustive guarantee check.
#include "systems/generator/Lottosuche.h"
#include "systems/generator/Verfahren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <ostream>

namespace {

using namespace Generator;

std::vector<Maske> ZufallsTickets(int v, std::size_t n, Zufall& rnd)
{
    std::vector<Maske> t;
    while (t.size() < n) {
        Maske m = 0;
        while (std::popcount(m) < 6)
            m |= Maske(1) << rnd.Bis(uint32_t(v));
        t.push_back(m);
    }
    return t;
}

int ZufallsZahl(Maske m, Zufall& rnd) { return ZufallsBit(m, rnd); }

struct Gruppe {
    int g, k, v;
    std::size_t anzahl;
};

void PrintTo(const Gruppe& f, std::ostream* os) { *os << f.g << "_" << f.k << "_" << f.v << " mit " << f.anzahl; }

class LottozustandZaehlt : public ::testing::TestWithParam<Gruppe> {};

TEST_P(LottozustandZaehlt, PredictedChangesAndKeptCountsAgreeWithARecount)
{
    const Gruppe f = GetParam();
    Zufall rnd(11);
    Lottozustand z(f.g, f.k, f.v, ZufallsTickets(f.v, f.anzahl, rnd));
    ASSERT_EQ(z.Offen(), z.Nachzaehlen());
    const Maske alle = (Maske(1) << f.v) - 1;
    for (int i = 0; i < 3000; ++i) {
        const std::size_t j = rnd.Bis(uint32_t(z.Tickets().size()));
        const Maske t = z.Tickets()[j];
        // Half the moves next to an open k-set (the search's moves), half anywhere.
        Maske ein = alle & ~t;
        if (i % 2 == 0 && z.Offen() != 0 && (z.OffeneMenge(0) & ~t))
            ein = z.OffeneMenge(0) & ~t;
        const int x = ZufallsZahl(t, rnd), y = ZufallsZahl(ein, rnd);
        const auto a = z.Bewerten(j, x, y);
        const std::size_t vorher = z.Offen();
        z.Tauschen(j, x, y);
        ASSERT_EQ(long(z.Offen()) - long(vorher), a.offen) << "move " << i;
        ASSERT_EQ(std::popcount(z.Tickets()[j]), 6);
        if (i % 500 == 0)
            z.OffeneSchwerer(3);
    }
    EXPECT_EQ(z.Offen(), z.Nachzaehlen());
    EXPECT_TRUE(z.Stimmig());
}

TEST_P(LottozustandZaehlt, TheWeightedChangeIsTheWeightOfTheSetsOpenedLessThoseClosed)
{
    const Gruppe f = GetParam();
    Zufall rnd(5);
    Lottozustand z(f.g, f.k, f.v, ZufallsTickets(f.v, f.anzahl, rnd));
    for (int runde = 0; runde < 4; ++runde)
        z.OffeneSchwerer(uint32_t(runde + 2));
    const Maske alle = (Maske(1) << f.v) - 1;
    for (int i = 0; i < 200; ++i) {
        const std::size_t j = rnd.Bis(uint32_t(z.Tickets().size()));
        const Maske t = z.Tickets()[j];
        const int x = ZufallsZahl(t, rnd), y = ZufallsZahl(alle & ~t, rnd);
        const auto a = z.Bewerten(j, x, y);
        int64_t vorher = 0, nachher = 0;
        for (std::size_t o = 0; o < z.Offen(); ++o)
            vorher += z.Gewicht(z.OffenerRang(o));
        z.Tauschen(j, x, y);
        for (std::size_t o = 0; o < z.Offen(); ++o)
            nachher += z.Gewicht(z.OffenerRang(o));
        ASSERT_EQ(nachher - vorher, a.gewicht) << "move " << i;
    }
}

TEST_P(LottozustandZaehlt, AllExchangesOfATicketAtOnceAgreeWithEachOnItsOwn)
{
    const Gruppe f = GetParam();
    Zufall rnd(8);
    Lottozustand z(f.g, f.k, f.v, ZufallsTickets(f.v, f.anzahl, rnd));
    const Maske alle = (Maske(1) << f.v) - 1;
    Lottozustand::Zeilen zeilen{};
    for (int i = 0; i < 300; ++i) {
        if (i % 50 == 0)
            z.OffeneSchwerer(uint32_t(i / 50 + 1));
        const std::size_t j = rnd.Bis(uint32_t(z.Tickets().size()));
        const Maske t = z.Tickets()[j];
        // The numbers of an open k-set outside the ticket, or any outside it.
        Maske ein = alle & ~t;
        if (i % 3 != 0 && z.Offen() != 0 && (z.OffeneMenge(0) & ~t))
            ein = z.OffeneMenge(0) & ~t;
        while (std::popcount(ein) > 8)
            ein &= ein - 1;
        z.AlleBewerten(j, ein, zeilen);
        int a = 0;
        for (Maske xs = t; xs; xs &= xs - 1, ++a) {
            int b = 0;
            for (Maske ys = ein; ys; ys &= ys - 1, ++b) {
                const auto einzeln = z.Bewerten(j, std::countr_zero(xs), std::countr_zero(ys));
                const auto& zusammen = zeilen[std::size_t(a)][std::size_t(b)];
                ASSERT_EQ(zusammen.offen, einzeln.offen) << "step " << i;
                ASSERT_EQ(zusammen.gewicht, einzeln.gewicht) << "step " << i;
            }
        }
        z.Tauschen(j, ZufallsZahl(t, rnd), ZufallsZahl(ein, rnd));
    }
}

TEST_P(LottozustandZaehlt, ATicketAloneMeetsWhatOpensWhenItLeaves)
{
    const Gruppe f = GetParam();
    Zufall rnd(3);
    Lottozustand z(f.g, f.k, f.v, ZufallsTickets(f.v, f.anzahl, rnd));
    while (z.Tickets().size() > f.anzahl / 2) {
        const std::size_t j = rnd.Bis(uint32_t(z.Tickets().size()));
        const std::size_t einzig = z.Einzig(j), vorher = z.Offen();
        z.Entfernen(j);
        ASSERT_EQ(z.Offen(), vorher + einzig);
    }
    EXPECT_TRUE(z.Stimmig());
}

INSTANTIATE_TEST_SUITE_P(Gruppen, LottozustandZaehlt,
                         ::testing::Values(Gruppe{3, 4, 12, 10}, Gruppe{4, 5, 14, 30}, Gruppe{4, 6, 15, 20},
                                           Gruppe{5, 6, 13, 60}, Gruppe{2, 5, 11, 4}, Gruppe{3, 6, 16, 8}));

class LottoFestErreicht : public ::testing::TestWithParam<Gruppe> {};

void PruefenErreicht(const Gruppe& f, const Lottoparameter& p)
{
    const auto t = LottoFest(f.g, f.k, f.v, f.anzahl, {}, p);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->tickets.size(), f.anzahl);
    for (Maske m : t->tickets)
        EXPECT_EQ(std::popcount(m), 6);
    EXPECT_EQ(t->g, f.g);
    EXPECT_EQ(t->k, f.k);
    EXPECT_EQ(t->v, f.v);
    EXPECT_TRUE(Gueltig(*t));
}

TEST_P(LottoFestErreicht, ByAnnealingFromRandomTicketsAndTheTableHolds)
{
    Lottoparameter p;
    p.seed = 3;
    p.sekunden = 120;  // a ceiling; each case takes a few seconds at most
    PruefenErreicht(GetParam(), p);
}

TEST_P(LottoFestErreicht, ByWeightsFromRandomTicketsAndTheTableHolds)
{
    Lottoparameter p;
    p.seed = 3;
    p.gluehen = false;
    p.sekunden = 120;
    PruefenErreicht(GetParam(), p);
}

// Counts of the published records.
INSTANTIATE_TEST_SUITE_P(Rekorde, LottoFestErreicht,
                         ::testing::Values(Gruppe{4, 5, 12, 14}, Gruppe{4, 6, 13, 10}, Gruppe{3, 4, 14, 11},
                                           Gruppe{5, 6, 11, 22}));

TEST(LottoFest, KeepsAValidStartAndStopsWithoutOneWhenTheStepsRunOut)
{
    Lottoparameter p;
    p.seed = 9;
    const auto t = LottoFest(4, 5, 12, 14, {}, p);
    ASSERT_TRUE(t.has_value());
    // A valid start of the asked size needs no step.
    p.hoechstensSchritte = 1;
    const auto u = LottoFest(4, 5, 12, 14, t->tickets, p);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->tickets, t->tickets);
    // Two tickets cannot hold 4 of every 5 of 12 numbers.
    p.hoechstensSchritte = 20000;
    EXPECT_FALSE(LottoFest(4, 5, 12, 2, {}, p).has_value());
}

TEST(LottoFest, TheTicketThatLeavesFirstAloneMeetsTheFewest)
{
    Zufall rnd(4);
    const Tabelle t{4, 5, 14, ZufallsTickets(14, 40, rnd)};
    const auto sortiert = NachEinzigkeit(t);
    ASSERT_EQ(sortiert.size(), t.tickets.size());
    Lottozustand z(4, 5, 14, sortiert);
    for (std::size_t j = 1; j < sortiert.size(); ++j)
        EXPECT_GE(z.Einzig(j - 1), z.Einzig(j));
    EXPECT_TRUE(std::is_permutation(sortiert.begin(), sortiert.end(), t.tickets.begin()));
}

}  // namespace
