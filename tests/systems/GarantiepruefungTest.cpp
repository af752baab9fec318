// The guarantee check against a plain reference: every k-subset tested directly.
#include "systems/Garantiepruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <vector>

namespace {

using Systeme::GarantiePruefen;

std::vector<uint8_t> Tickets(std::initializer_list<std::array<uint8_t, 6>> reihen)
{
    std::vector<uint8_t> r;
    for (const auto& t : reihen)
        r.insert(r.end(), t.begin(), t.end());
    return r;
}

uint64_t Maske(const uint8_t* t)
{
    uint64_t m = 0;
    for (int i = 0; i < 6; ++i)
        m |= uint64_t(1) << (t[i] - 1);
    return m;
}

// Plain reference: does every k-subset of 1..v meet a ticket in at least g numbers?
bool Referenz(const std::vector<uint8_t>& tickets, int g, int k, int v, uint64_t* luecke)
{
    std::vector<uint64_t> masken;
    for (std::size_t i = 0; i < tickets.size(); i += 6)
        masken.push_back(Maske(&tickets[i]));
    for (uint64_t s = 0; s < (uint64_t(1) << v); ++s) {
        if (std::popcount(s) != k)
            continue;
        bool getroffen = false;
        for (uint64_t m : masken)
            getroffen = getroffen || std::popcount(m & s) >= g;
        if (!getroffen) {
            *luecke = s;
            return false;
        }
    }
    return true;
}

TEST(Garantiepruefung, AgreesWithPlainCheckOnRandomTables)
{
    std::mt19937 rnd(7);
    struct Fall { int g, k, v, tickets; };
    const Fall faelle[] = {
        {2, 2, 7, 3}, {2, 3, 8, 2}, {2, 4, 9, 3}, {2, 6, 11, 2}, {3, 3, 9, 10}, {3, 4, 9, 6},
        {3, 5, 10, 5}, {3, 6, 10, 3}, {4, 4, 9, 25}, {4, 5, 10, 12}, {4, 6, 11, 12}, {5, 5, 9, 40},
        {5, 6, 10, 25}, {1, 3, 12, 1}, {6, 6, 8, 20},
    };
    int erfuellt = 0, verfehlt = 0;
    for (const Fall& f : faelle) {
        for (int runde = 0; runde < 40; ++runde) {
            std::vector<uint8_t> t;
            std::vector<uint8_t> zahlen(std::size_t(f.v));
            for (int i = 0; i < f.v; ++i)
                zahlen[std::size_t(i)] = uint8_t(i + 1);
            // Sizes around the edge between fulfilled and not.
            const int n = f.tickets + runde % 4;
            for (int j = 0; j < n; ++j) {
                std::shuffle(zahlen.begin(), zahlen.end(), rnd);
                t.insert(t.end(), zahlen.begin(), zahlen.begin() + 6);
            }
            uint64_t luecke = 0;
            const bool soll = Referenz(t, f.g, f.k, f.v, &luecke);
            const auto ist = GarantiePruefen(t, f.g, f.k, f.v);
            ASSERT_EQ(ist.Erfuellt, soll) << f.g << "_" << f.k << "_" << f.v << " round " << runde;
            if (soll) {
                ++erfuellt;
                continue;
            }
            ++verfehlt;
            // The reported gap is a k-set that really meets no ticket in g numbers.
            ASSERT_EQ(ist.LueckeGroesse, f.k);
            uint64_t s = 0;
            for (int i = 0; i < f.k; ++i)
                s |= uint64_t(1) << (ist.Luecke[std::size_t(i)] - 1);
            ASSERT_EQ(std::popcount(s), f.k);
            for (std::size_t i = 0; i < t.size(); i += 6)
                ASSERT_LT(std::popcount(Maske(&t[i]) & s), f.g);
        }
    }
    // The cases reach both outcomes often.
    EXPECT_GT(erfuellt, 100);
    EXPECT_GT(verfehlt, 100);
}

TEST(Garantiepruefung, KnownTables)
{
    // Three tickets cover all pairs of 7 numbers; two do not.
    const auto drei = Tickets({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}});
    EXPECT_TRUE(GarantiePruefen(drei, 2, 2, 7).Erfuellt);
    EXPECT_FALSE(GarantiePruefen(std::span(drei).first(12), 2, 2, 7).Erfuellt);
    // Two disjoint-ish tickets: any 3 of 10 numbers have 2 in one of the halves.
    const auto zwei = Tickets({{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}});
    EXPECT_TRUE(GarantiePruefen(zwei, 2, 3, 10).Erfuellt);
    EXPECT_FALSE(GarantiePruefen(zwei, 3, 3, 10).Erfuellt);
    // No tickets: nothing is guaranteed.
    EXPECT_FALSE(GarantiePruefen({}, 2, 2, 7).Erfuellt);
}

TEST(Garantiepruefung, UnsoundTicketsFailWithoutGap)
{
    struct Fall { std::array<uint8_t, 6> t; };
    const Fall faelle[] = {
        {{0, 1, 2, 3, 4, 5}},   // position 0
        {{1, 2, 3, 4, 5, 8}},   // beyond v = 7
        {{1, 2, 3, 4, 5, 255}},
        {{1, 2, 3, 4, 5, 5}},   // repeated
    };
    for (const Fall& f : faelle) {
        auto t = Tickets({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}});
        t.insert(t.end(), f.t.begin(), f.t.end());
        const auto r = GarantiePruefen(t, 2, 2, 7);
        EXPECT_FALSE(r.Erfuellt);
        EXPECT_EQ(r.LueckeGroesse, 0);
    }
    // A partial ticket (size not a multiple of 6) and bad parameters.
    const auto t = Tickets({{1, 2, 3, 4, 5, 6}});
    EXPECT_FALSE(GarantiePruefen(std::span(t).first(5), 1, 1, 7).Erfuellt);
    EXPECT_FALSE(GarantiePruefen(t, 3, 2, 7).Erfuellt);
    EXPECT_FALSE(GarantiePruefen(t, 2, 7, 7).Erfuellt);
    EXPECT_FALSE(GarantiePruefen(t, 2, 2, 50).Erfuellt);
}

}  // namespace
