/*
 * Checks the sort and partition helpers on a position order, a vector that holds row numbers from
 * index 1 while slot 0 stays unused. Keys are looked up by row number, so sorting moves rows and
 * leaves the keys alone. The randomized tests give a helper and a literal reference loop copies of
 * one shuffled order and compare the whole result, so the placing of ties counts too. The
 * remaining tests pin small orders worked out by hand.
 */
#include "filters/common/Sortierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

// The windows' routines as they are written, on a position order of class numbers.
namespace {

// Passes over neighbours until one pass makes no exchange. The comparison is strict, so equal keys
// never swap and ties keep their incoming order.
template <class K>
void TauschsortierungWoertlich(std::vector<int32_t>& o, const std::vector<K>& k, bool auf) {
    bool fertig;
    do {
        fertig = true;
        for (size_t i = 1; i + 1 < o.size(); ++i) {
            const K a = k[static_cast<size_t>(o[i])], b = k[static_cast<size_t>(o[i + 1])];
            if (auf ? a > b : a < b) {
                std::swap(o[i], o[i + 1]);
                fertig = false;
            }
        }
    } while (!fertig);
}

// For each value between the extremes, scans from p and exchanges every match into p. The
// displaced row lands where the match stood, which can reorder ties. The order must contain slot
// 0, or the size minus one wraps.
void VerteilungWoertlich(std::vector<int32_t>& o, const std::vector<int64_t>& k, bool auf) {
    const size_t n = o.size() - 1;
    int64_t lo = 2147483647, hi = 0;
    for (size_t p = 1; p <= n; ++p) {
        lo = std::min(lo, k[static_cast<size_t>(o[p])]);
        hi = std::max(hi, k[static_cast<size_t>(o[p])]);
    }
    // Without rows the start values remain and the routine ends here. With only negative keys hi
    // stays 0, which merely adds values that match nothing.
    if (hi < lo) return;
    size_t p = 1;
    for (int64_t v = auf ? lo : hi; auf ? v <= hi : v >= lo; v += auf ? 1 : -1)
        for (size_t j = p; j <= n; ++j)
            if (k[static_cast<size_t>(o[j])] == v) std::swap(o[p++], o[j]);
}

std::vector<int32_t> Zufallsordnung(size_t n, std::mt19937& zufall) {
    std::vector<int32_t> o(n + 1, 0);
    std::iota(o.begin() + 1, o.end(), 1);
    std::shuffle(o.begin() + 1, o.end(), zufall);
    return o;
}

} // namespace

TEST(Sortierung, StableSortEqualsTheExchangeSort) {
    std::mt19937 zufall(7);
    for (const size_t n : {size_t{1}, size_t{2}, size_t{49}, size_t{300}})
        for (int runde = 0; runde < 40; ++runde) {
            // few distinct values: many ties; floats widened as the percentages are
            std::vector<double> k(n + 1);
            // Every seventh round has one distinct value, so all rows tie and the shuffled order
            // must survive unchanged.
            const int werte = 1 + runde % 7;
            for (size_t r = 1; r <= n; ++r)
                k[r] = static_cast<float>(100.0 / 7 * static_cast<int>(zufall() % static_cast<unsigned>(werte)));
            for (const bool auf : {true, false}) {
                std::vector<int32_t> a = Zufallsordnung(n, zufall), b = a;
                StabilSortieren(a, k, auf);
                TauschsortierungWoertlich(b, k, auf);
                ASSERT_EQ(a, b) << n << " " << runde << " " << auf;
            }
        }
}

TEST(Sortierung, DistributionSortEqualsTheLiteralScanAndSwap) {
    std::mt19937 zufall(11);
    for (const size_t n : {size_t{1}, size_t{2}, size_t{3}, size_t{64}, size_t{500}})
        for (int runde = 0; runde < 60; ++runde) {
            std::vector<int64_t> k(n + 1);
            // key ranges like lags (-1 .. ), numbers 1..49 and large counts
            const int64_t basis = runde % 3 == 0 ? -1 : runde % 3 == 1 ? 1 : 100000;
            // Widths run from 1 to 25; width 1 falls only on rounds with base -1, making every key
            // -1.
            const unsigned breite = 1 + static_cast<unsigned>(runde % 9) * 3;
            for (size_t r = 1; r <= n; ++r) k[r] = basis + zufall() % breite;
            for (const bool auf : {true, false}) {
                std::vector<int32_t> a = Zufallsordnung(n, zufall), b = a;
                VerteilungSortieren(a, k, auf);
                VerteilungWoertlich(b, k, auf);
                ASSERT_EQ(a, b) << n << " " << runde << " " << auf;
                // a second sort by another key starts from the unstable result
                std::vector<int64_t> k2(n + 1);
                for (size_t r = 1; r <= n; ++r) k2[r] = zufall() % 4;
                VerteilungSortieren(a, k2, !auf);
                VerteilungWoertlich(b, k2, !auf);
                ASSERT_EQ(a, b) << n << " " << runde;
            }
        }
}

TEST(Sortierung, DistributionSortIsNotStable) {
    // rows 1..4 with keys 2 1 2 1: 1 goes to the front by exchanges that reorder the 2s
    std::vector<int32_t> o{0, 1, 2, 3, 4};
    // Value 1 turns 1 2 3 4 into 2 1 3 4, then 2 4 3 1; value 2 exchanges rows only with
    // themselves. A stable sort would end in 1 3.
    const std::vector<int64_t> k{0, 2, 1, 2, 1};
    VerteilungSortieren(o, k, true);
    EXPECT_EQ(o, (std::vector<int32_t>{0, 2, 4, 3, 1}));
}

TEST(Sortierung, AktivPartitionAndNaturalOrder) {
    const uint8_t aktiv[] = {0, 1, 0, 1, 1, 0};
    std::vector<int32_t> o{0, 1, 2, 3, 4, 5};
    AktivTeilen(o, aktiv, true);  // inactive first, by exchanges into p
    EXPECT_EQ(o, (std::vector<int32_t>{0, 2, 5, 3, 4, 1}));
    o = {0, 1, 2, 3, 4, 5};
    // Active rows 1, 3, 4 come first: 1 3 2 4 5, then 1 3 4 2 5.
    AktivTeilen(o, aktiv, false);
    EXPECT_EQ(o, (std::vector<int32_t>{0, 1, 3, 4, 2, 5}));
    NachNROrdnen(o, false);
    EXPECT_EQ(o, (std::vector<int32_t>{0, 5, 4, 3, 2, 1}));
    NachNROrdnen(o, true);
    EXPECT_EQ(o, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}
