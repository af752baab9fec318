// Building blocks: the designs derived from a Steiner system are Steiner
// systems of the exact size, every entry the recursions make for few points
// passes the exhaustive check, the chain from 5-(24,6,1) reaches 9321 tickets
// for 5 if 5 of 25, and a merge that loses the joined point or the shift of the
// second part is caught by the check.
#include "systems/generator/Bahnen.h"
#include "systems/generator/Bausteine.h"
#include "systems/generator/Verfahren.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

namespace {

using namespace Generator;

bool BloeckeImRahmen(int n, int k, const std::vector<Maske>& bloecke)
{
    for (Maske b : bloecke)
        if (std::popcount(b) > k || (b >> n) != 0)
            return false;
    return true;
}

TEST(Bausteine, DerivedDesignsOfTheSteinerSystemOnTwelvePointsAreSteinerSystems)
{
    // 5-(12,6,1) -> 4-(11,5,1) -> 3-(10,4,1) -> 2-(9,3,1): C(n,t) / C(k,t) blocks each.
    const std::size_t anzahl[] = {132, 66, 30, 12};
    std::vector<Maske> b = Steiner5_6_12().tickets;
    ASSERT_EQ(b.size(), anzahl[0]);
    for (int d = 1; d <= 3; ++d) {
        b = Abgeleitet(12 - d + 1, b);
        const int n = 12 - d, k = 6 - d, t = 5 - d;
        SCOPED_TRACE("Ableitung " + std::to_string(d));
        EXPECT_EQ(b.size(), anzahl[d]);
        EXPECT_TRUE(BloeckeImRahmen(n, k, b));
        for (Maske m : b)
            EXPECT_EQ(std::popcount(m), k);
        EXPECT_TRUE(Deckt(n, t, t, b));
    }
}

TEST(Bausteine, SteinerTripleSystemsHoldEveryPairOnce)
{
    for (int n : {7, 9, 13, 15, 19, 21, 25, 27, 43, 45}) {
        SCOPED_TRACE(n);
        const auto b = SteinerTripel(n);
        EXPECT_EQ(b.size(), std::size_t(n * (n - 1) / 6));
        EXPECT_TRUE(BloeckeImRahmen(n, 3, b));
        std::vector<int> paare(std::size_t(n * n), 0);
        for (Maske m : b) {
            EXPECT_EQ(std::popcount(m), 3);
            for (Maske x = m; x; x &= x - 1)
                for (Maske y = x & (x - 1); y; y &= y - 1)
                    ++paare[std::size_t(std::countr_zero(x) * n + std::countr_zero(y))];
        }
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y)
                EXPECT_EQ(paare[std::size_t(x * n + y)], 1) << x << " " << y;
    }
    EXPECT_TRUE(SteinerTripel(11).empty());
}

TEST(Bausteine, CyclicPairSystemsHoldEveryPairOnce)
{
    struct Fall {
        int v, k;
    };
    for (const Fall f : {Fall{13, 4}, Fall{37, 4}, Fall{49, 4}, Fall{21, 5}, Fall{41, 5}}) {
        SCOPED_TRACE(std::to_string(f.v) + " " + std::to_string(f.k));
        const auto b = ZyklischesPaarsystem(f.v, f.k);
        ASSERT_EQ(b.size(), std::size_t(f.v * (f.v - 1) / (f.k * (f.k - 1))));
        EXPECT_TRUE(BloeckeImRahmen(f.v, f.k, b));
        std::vector<int> paare(std::size_t(f.v * f.v), 0);
        for (Maske m : b) {
            EXPECT_EQ(std::popcount(m), f.k);
            for (Maske x = m; x; x &= x - 1)
                for (Maske y = x & (x - 1); y; y &= y - 1)
                    ++paare[std::size_t(std::countr_zero(x) * f.v + std::countr_zero(y))];
        }
        for (int x = 0; x < f.v; ++x)
            for (int y = x + 1; y < f.v; ++y)
                EXPECT_EQ(paare[std::size_t(x * f.v + y)], 1) << x << " " << y;
    }
}

TEST(Bausteine, DoublingASteinerQuadrupleSystemGivesOneOnTwiceThePoints)
{
    // S(3,4,10) derived twice from 5-(12,6,1), doubled to 20 and 40 points.
    std::vector<Maske> b = Abgeleitet(11, Abgeleitet(12, Steiner5_6_12().tickets));
    for (int v = 10; v <= 20; v *= 2) {
        b = SqsVerdoppelt(v, b);
        const int n = 2 * v;
        SCOPED_TRACE(n);
        EXPECT_EQ(b.size(), std::size_t(n * (n - 1) * (n - 2) / 24));
        EXPECT_TRUE(BloeckeImRahmen(n, 4, b));
        EXPECT_TRUE(Deckt(n, 3, 3, b));
    }
}

class BausteineAlle : public ::testing::TestWithParam<uint64_t> {};

TEST_P(BausteineAlle, EveryEntryForFewPointsPassesTheCheckAndBothRecursionsAreUsed)
{
    // Without greedy designs every entry beyond the trivial ones comes from the
    // recursions and the links between entries; the parameter: entries up to
    // that many blocks thinned as they are made (0: none).
    Bausteinkatalog katalog;
    katalog.Rechnen(0, GetParam());
    int einPunkt = 0, produkt = 0;
    for (int n = 1; n <= 13; ++n)
        for (int k = 1; k <= 6; ++k)
            for (int p = 1; p <= std::min(n, 6); ++p)
                for (int t = 1; t <= std::min(k, p); ++t) {
                    const std::string herkunft = katalog.Herkunft(n, k, p, t);
                    SCOPED_TRACE("L(" + std::to_string(n) + "," + std::to_string(k) + "," + std::to_string(p) + "," +
                                 std::to_string(t) + ") " + herkunft);
                    einPunkt += herkunft.find("mit Punkt") != std::string::npos;
                    produkt += herkunft.rfind("Teile", 0) == 0;
                    const auto& b = katalog.Bauen(n, k, p, t);
                    ASSERT_EQ(b.size(), katalog.Groesse(n, k, p, t));
                    ASSERT_TRUE(BloeckeImRahmen(n, k, b));
                    ASSERT_TRUE(Deckt(n, p, t, b));
                }
    EXPECT_GT(einPunkt, 50);
    EXPECT_GT(produkt, 50);
}

INSTANTIATE_TEST_SUITE_P(Bausteine, BausteineAlle, ::testing::Values(uint64_t(0), uint64_t(500)));

TEST(Bausteine, TheChainFromTheSteinerSystemOnTwentyFourPointsGivesFiveOfTwentyFive)
{
    // 5_5_25 <= S(5,6,24) + S(4,5,23) + S(3,4,22) + S(2,3,21) + 11 pairs
    //         = 7084 + 1771 + 385 + 70 + 11.
    const auto s = SteinerAusBahnen(24, 5, Psl2(23));
    ASSERT_TRUE(s);
    Bausteinkatalog katalog;
    std::vector<Maske> b = s->tickets;
    katalog.Eintragen(24, 6, 5, 5, b);
    for (int d = 1; d <= 3; ++d) {
        b = Abgeleitet(24 - d + 1, b);
        katalog.Eintragen(24 - d, 6 - d, 5 - d, 5 - d, b);
    }
    katalog.Rechnen(0);
    EXPECT_EQ(katalog.Groesse(25, 6, 5, 5), 9321u);
    const Tabelle t{5, 5, 25, AlsTickets(25, katalog.Bauen(25, 6, 5, 5))};
    EXPECT_EQ(t.tickets.size(), 9321u);
    EXPECT_TRUE(Gueltig(t));
}

TEST(Bausteine, AMergeThatLosesThePointOrTheShiftIsCaught)
{
    Bausteinkatalog katalog;
    katalog.Rechnen(0);
    // One point more for L(10,4,4,3): L(9,4,4,3) and L(9,3,3,2) joined with point 9.
    const auto& ohne = katalog.Bauen(9, 4, 4, 3);
    const auto& mit = katalog.Bauen(9, 3, 3, 2);
    EXPECT_TRUE(Deckt(10, 4, 3, EinPunktMehr(10, ohne, mit)));
    std::vector<Maske> ohnePunkt = ohne;
    ohnePunkt.insert(ohnePunkt.end(), mit.begin(), mit.end());
    EXPECT_FALSE(Deckt(10, 4, 3, ohnePunkt));
    EXPECT_FALSE(Deckt(10, 4, 3, EinPunktMehr(9, ohne, mit)));  // joined with a point of the part
    // Two parts of 6 for L(12,4,2,2): the pairs across by the product of the
    // coverings of the points, and the pairs inside each part.
    const auto& eins = katalog.Bauen(6, 2, 1, 1);
    const auto& paare = katalog.Bauen(6, 2, 2, 2);
    std::vector<Maske> richtig = Produkt(6, eins, eins), verrutscht = Produkt(0, eins, eins);
    for (Maske m : paare) {
        richtig.push_back(m);
        richtig.push_back(m << 6);
        verrutscht.push_back(m);
        verrutscht.push_back(m << 6);
    }
    EXPECT_TRUE(Deckt(12, 2, 2, richtig));
    EXPECT_FALSE(Deckt(12, 2, 2, verrutscht));
}

}  // namespace
