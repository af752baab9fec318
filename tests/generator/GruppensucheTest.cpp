// Annealing over tickets of fixed types: every step keeps each ticket's type and
// the count of open k-sets it keeps agrees with a recount; a small design of
// fixed types is found, the same one for the same seed; types are read strictly.
#include "systems/generator/Gruppensuche.h"

#include <gtest/gtest.h>

namespace {

using namespace Generator;

// Per ticket, how many of its numbers lie in each group.
std::vector<std::vector<int>> Arten(const std::vector<Maske>& tickets, const std::vector<Maske>& gruppen)
{
    std::vector<std::vector<int>> a;
    for (Maske t : tickets) {
        auto& je = a.emplace_back();
        for (Maske g : gruppen)
            je.push_back(std::popcount(t & g));
    }
    return a;
}

TEST(Gruppensuche, EveryStepKeepsTheTypesAndTheCountOfOpenSetsAgreesWithARecount)
{
    const auto gruppen = GleicheGruppen(27, 3);
    const auto arten = ArtenLesen("1x600,1x060,2x006,30x330,24x303,24x033,2x420,2x240");
    ASSERT_TRUE(arten);
    Zufall rnd(5);
    const auto start = ArtenTickets(gruppen, *arten, rnd);
    ASSERT_EQ(start.size(), 86u);
    const auto typen = Arten(start, gruppen);
    EXPECT_EQ(typen[0], (std::vector<int>{6, 0, 0}));
    EXPECT_EQ(typen[85], (std::vector<int>{2, 4, 0}));
    Gruppenparameter p;
    p.seed = 7;
    p.runde = 4000;  // short rounds: several starts again from the best tickets
    Gruppensuche s(3, 4, 27, gruppen, start, p);
    const std::size_t anfangs = s.Stand().Offen();
    for (int i = 1; i <= 40000; ++i) {
        s.Schritt();
        if (i % 1000 == 0) {
            ASSERT_EQ(s.Stand().Offen(), s.Stand().Nachzaehlen()) << "step " << i;
            ASSERT_TRUE(s.Stand().Stimmig()) << "step " << i;
            ASSERT_EQ(Arten(s.Stand().Tickets(), gruppen), typen) << "step " << i;
        }
    }
    EXPECT_EQ(s.Schritte(), 40000u);
    // The best tickets leave open as many k-sets as the search says, of the same types.
    EXPECT_LT(s.Wenigste(), anfangs);
    EXPECT_EQ(Lottozustand(3, 4, 27, s.BesteTickets()).Nachzaehlen(), s.Wenigste());
    EXPECT_EQ(Arten(s.BesteTickets(), gruppen), typen);
}

TEST(GruppenFest, FindsASmallDesignOfFixedTypesAndTheSameOneForTheSameSeed)
{
    // 3 if 4 of 15: three groups of 5, five tickets with three numbers in each two
    // groups of them (a few ten thousand steps).
    const auto gruppen = GleicheGruppen(15, 3);
    const auto arten = ArtenLesen("5x330,5x303,5x033");
    ASSERT_TRUE(arten);
    Gruppenparameter p;
    p.seed = 3;
    p.runde = 100000;
    p.sekunden = 120;  // a ceiling; it takes a fraction of a second
    Gruppenbericht b;
    const auto t = GruppenFest(3, 4, 15, gruppen, *arten, p, &b);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->g, 3);
    EXPECT_EQ(t->k, 4);
    EXPECT_EQ(t->v, 15);
    ASSERT_EQ(t->tickets.size(), 15u);
    EXPECT_TRUE(Gueltig(*t));
    EXPECT_GT(b.schritte, 1000u);
    EXPECT_EQ(b.wenigste, 0u);
    const auto typen = Arten(t->tickets, gruppen);
    for (std::size_t i = 0; i < typen.size(); ++i)
        EXPECT_EQ(typen[i], (*arten)[i / 5].jeGruppe) << "ticket " << i;
    const auto wieder = GruppenFest(3, 4, 15, gruppen, *arten, p);
    ASSERT_TRUE(wieder.has_value());
    EXPECT_EQ(wieder->tickets, t->tickets);
    p.seed = 4;
    const auto anders = GruppenFest(3, 4, 15, gruppen, *arten, p);
    ASSERT_TRUE(anders.has_value());
    EXPECT_NE(anders->tickets, t->tickets);
    // Three tickets cannot do it: none when the steps run out.
    p.hoechstensSchritte = 20000;
    EXPECT_FALSE(GruppenFest(3, 4, 15, gruppen, *ArtenLesen("1x330,1x303,1x033"), p).has_value());
}

TEST(Ticketarten, AreReadStrictlyAndMustFitTheirGroups)
{
    const auto a = ArtenLesen("30x330,2x042,115x222");
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (std::vector<Ticketart>{{30, {3, 3, 0}}, {2, {0, 4, 2}}, {115, {2, 2, 2}}}));
    EXPECT_TRUE(ArtenLesen("1x33"));
    for (const char* falsch : {"", "x330", "30x", "30x331", "30x320", "30x6", "30x330,2x33", "30x330,", ",30x330",
                               "0x330", "30x3 30", "30*330", "30x330;2x303", "30x370", "1234567x330"})
        EXPECT_FALSE(ArtenLesen(falsch)) << falsch;
    const auto gruppen = GleicheGruppen(12, 3);
    EXPECT_EQ(gruppen, (std::vector<Maske>{0x00f, 0x0f0, 0xf00}));
    Zufall rnd(1);
    EXPECT_EQ(ArtenTickets(gruppen, *ArtenLesen("2x420,1x222"), rnd).size(), 3u);
    // Five numbers of a group of four, or types of two groups over three.
    EXPECT_TRUE(ArtenTickets(gruppen, *ArtenLesen("1x510"), rnd).empty());
    EXPECT_TRUE(ArtenTickets(gruppen, *ArtenLesen("1x33"), rnd).empty());
}

}  // namespace
