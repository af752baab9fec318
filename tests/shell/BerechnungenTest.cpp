/*
 * Checks the calendar week, the rank of a number combination and a 77-row cover table, each
 * against fixed values and against a second calculation or a full count. The week is compared day
 * by day with a written-out formula, the rank with a running counter and a walk through
 * RangTabelle. Tests that use a table call its initialiser first, so they also pass when run alone
 * or in another order.
 */
#include "shell/Berechnungen.h"

#include <gtest/gtest.h>
#include <set>

TEST(KalenderWoche, IsoWeeksAcrossYearEnds) {
    struct Fall {
        int j, m, t, woche;
    } faelle[] = {{2014, 12, 29, 1}, {2021, 1, 1, 53}, {2020, 12, 31, 53}, {2021, 1, 4, 1}, {2018, 1, 1, 1},
                  {2026, 12, 31, 53}, {2027, 1, 1, 53}, {2027, 1, 4, 1},  {1955, 10, 9, 40}, {2016, 1, 3, 53}};
    for (const Fall& f : faelle) EXPECT_EQ(KalenderWoche(f.j, f.m, f.t), f.woche) << f.j << "-" << f.m << "-" << f.t;
    // A date that does not exist gives week 0, which no real date has.
    EXPECT_EQ(KalenderWoche(2021, 2, 30), 0);
    EXPECT_EQ(KalenderWoche(0, 0, 0), 0);
}

// The week formula written out as stated (Sunday = 1 .. Saturday = 7, day numbers).
static int wocheNachFormel(const QDate& d) {
    auto wt = [](const QDate& x) { return x.dayOfWeek() % 7 + 1; };
    // Moves d to the Thursday of its Monday-to-Sunday week, whose year owns the week. Friday
    // 2021-01-01 has wt 6, so it moves by 2 - 3 = -1 to 2020-12-31 and counts in 2020.
    const QDate t = d.addDays((8 - wt(d)) % 7 - 3);
    const QDate j(t.year(), 1, 1);
    // For 2021-01-01, j is Wednesday 2020-01-01: 366 - 3 + 5 = 368, and 368 / 7 + 1 gives week 53.
    const long long b = j.daysTo(d) - 3 + (wt(j) + 1) % 7;
    return static_cast<int>(b / 7 + 1);
}

TEST(KalenderWoche, AgreesWithTheFormulaOverACentury) {
    for (QDate d(1950, 1, 1); d.year() < 2060; d = d.addDays(1))
        ASSERT_EQ(KalenderWoche(d), wocheNachFormel(d)) << d.toString(Qt::ISODate).toStdString();
}

TEST(RangTabelle, HoldsTheBinomialCoefficients) {
    InitRangTabelle();
    EXPECT_EQ(RangTabelle[6][2][1], 1);
    EXPECT_EQ(RangTabelle[6][5][44], 44);
    EXPECT_EQ(RangTabelle[6][6][0], 1);
    EXPECT_EQ(RangTabelle[6][1][0], 0);
    EXPECT_EQ(RangTabelle[6][1][44], 1712304);  // C(48, 5)
}

// The rank as the table walk: for each position, the table entries of the skipped values.
static int32_t rangNachTabelle(const int z[], int k) {
    // d[0] stays 0 so that the first position has a predecessor. For 1,2,3,4,6,7 only d[5] and
    // d[6] are 1: position 5 adds RangTabelle[6][5][44] = 44, position 6 adds nothing, and the
    // rank is 45.
    int d[7] = {0};
    for (int i = 1; i <= k; ++i) d[i] = z[i - 1] - i;
    int32_t rang = 1;
    for (int i = 1; i <= k; ++i)
        for (int j = d[i - 1] + 1; j <= d[i]; ++j) rang += RangTabelle[k][i][51 - k - j];
    return rang;
}

TEST(KombiRang, EndsMiddleAndSmallerSubsets) {
    InitRangTabelle();
    EXPECT_EQ(KombiRang(1, 2, 3, 4, 5, 6, 6), 1);
    EXPECT_EQ(KombiRang(1, 2, 3, 4, 5, 7, 6), 2);
    EXPECT_EQ(KombiRang(1, 2, 3, 4, 5, 49, 6), 44);
    EXPECT_EQ(KombiRang(1, 2, 3, 4, 6, 7, 6), 45);
    // The last combination has rank C(49, 6), so ranks run from 1 without a gap.
    EXPECT_EQ(KombiRang(44, 45, 46, 47, 48, 49, 6), 13983816);
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(KombiRang(n, 0, 0, 0, 0, 0, 1), n);
    EXPECT_EQ(KombiRang(48, 49, 0, 0, 0, 0, 2), 1176);
    // invalid input gives 0
    EXPECT_EQ(KombiRang(2, 1, 3, 4, 5, 6, 6), 0);
    EXPECT_EQ(KombiRang(1, 2, 3, 4, 5, 50, 6), 0);
    EXPECT_EQ(KombiRang(0, 2, 3, 4, 5, 6, 6), 0);
    EXPECT_EQ(KombiRang(1, 1, 3, 4, 5, 6, 6), 0);
    EXPECT_EQ(KombiRang(1, 2, 3, 4, 5, 6, 7), 0);
}

TEST(KombiRang, LexicographicOrderOfEverySubsetSizeMatchesTheTableWalk) {
    InitRangTabelle();
    for (int k = 1; k <= 5; ++k) {
        int z[6];
        for (int i = 0; i < k; ++i) z[i] = i + 1;
        int32_t erwartet = 1;
        while (true) {
            uint8_t b[6];
            for (int i = 0; i < k; ++i) b[i] = static_cast<uint8_t>(z[i]);
            const int32_t r = KombiRang(z[0], k > 1 ? z[1] : 0, k > 2 ? z[2] : 0, k > 3 ? z[3] : 0, k > 4 ? z[4] : 0, 0, k);
            ASSERT_EQ(r, erwartet);
            if (erwartet % 97 == 1) {
                ASSERT_EQ(rangNachTabelle(z, k), erwartet);
            }
            if (k == 5) {
                ASSERT_EQ(KombiRangUngeprueft<5>(b), erwartet);
            }
            ++erwartet;
            // Finds the rightmost position still below its maximum, raises it and restarts the
            // ones after it: 1,2,3,48,49 is followed by 1,2,4,5,6.
            int i = k - 1;
            while (i >= 0 && z[i] == 49 - (k - 1 - i)) --i;
            if (i < 0) break;
            ++z[i];
            for (int j = i + 1; j < k; ++j) z[j] = z[j - 1] + 1;
        }
        // The counter was already raised past the last combination.
        EXPECT_EQ(erwartet - 1, kBinom[49][k]);
    }
}

TEST(Sicher3Tabelle, CoversEveryTripleOfTwentyTwoExactlyOnce) {
    InitSicher3Tabelle();
    EXPECT_STREQ(Sicher3Tabelle[1].data(), "xxxxxx................");
    EXPECT_STREQ(Sicher3Tabelle[77].data(), "............xx.xx..x.x");
    std::multiset<int> tripel;
    for (int r = 1; r <= 77; ++r) {
        std::vector<int> spalten;
        for (int p = 0; p < 22; ++p) {
            const char c = Sicher3Tabelle[r][p];
            ASSERT_TRUE(c == 'x' || c == '.');
            if (c == 'x') spalten.push_back(p);
        }
        // Must stop the test on failure, as the loops below index six columns.
        ASSERT_EQ(spalten.size(), 6u) << "row " << r;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int c = b + 1; c < 6; ++c) tripel.insert(spalten[a] * 484 + spalten[b] * 22 + spalten[c]);
    }
    // 77 rows of 20 triples make 1540, so with no triple repeated none is missing.
    EXPECT_EQ(tripel.size(), 1540u);  // C(22, 3)
    for (int t : tripel) ASSERT_EQ(tripel.count(t), 1u);
}
