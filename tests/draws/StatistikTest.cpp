#include "ZiehungsHilfen.h"
#include "draws/ZiehungsStatistik.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(ZiehungsStatistik, DerivedValuesOfKnownDraws) {
    // Summe, Gerade, Ungerade, Hoch, Tief, RZD, E1, M2, M3, M4, M5, M6, Woche
    using Werte = std::array<int, 13>;
    struct Fall {
        Zahlen z;
        int tag, monat, jahr;
        Werte werte;
    } faelle[] = {
        {{1, 2, 3, 4, 5, 6}, 29, 12, 2014, {21, 3, 3, 0, 6, 173, 0, 0, 0, 0, 0, 1, 1}},
        {{1, 2, 3, 4, 5, 49}, 1, 1, 2021, {64, 2, 4, 1, 5, 216, 1, 0, 0, 0, 1, 0, 53}},
        {{1, 2, 4, 5, 7, 9}, 31, 12, 2020, {28, 2, 4, 0, 6, 166, 2, 2, 0, 0, 0, 0, 53}},
        {{3, 11, 19, 27, 35, 43}, 4, 1, 2021, {138, 0, 6, 3, 3, 173, 6, 0, 0, 0, 0, 0, 1}},
        {{10, 11, 12, 20, 21, 22}, 1, 1, 2018, {96, 4, 2, 0, 6, 215, 0, 0, 2, 0, 0, 0, 1}},
        // 24 is low, 25 high
        {{20, 21, 24, 25, 30, 40}, 18, 7, 2026, {160, 4, 2, 3, 3, 158, 2, 2, 0, 0, 0, 0, 29}},
        {{1, 2, 3, 4, 10, 20}, 9, 10, 1955, {40, 4, 2, 0, 6, 162, 2, 0, 0, 1, 0, 0, 40}},
        // a date that does not exist
        {{1, 2, 3, 4, 5, 6}, 31, 2, 2021, {21, 3, 3, 0, 6, 173, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const Fall& f : faelle) {
        ZiehungsTabelle t = TabelleAus({Zug(f.z, f.tag, f.monat, f.jahr, 7)}, 10);
        t[1].Aktiv = 1;
        BerechneZiehungsStatistik(t, 1);
        const TZiehung& d = t[1];
        EXPECT_EQ((Werte{d.Summe, d.Gerade, d.Ungerade, d.Hoch, d.Tief, d.RZD, d.E1, d.M2, d.M3, d.M4, d.M5, d.M6,
                         d.Woche}),
                  f.werte)
            << f.z[0] << " .. " << f.z[5];
        // not derived: kept
        EXPECT_EQ(d.VR + d.SZ + d.Aktiv + d.NR, 0 + 7 + 1 + 1);
    }
}

// The evaluators against the runs found by walking the numbers, for every pattern
// of consecutive neighbours.
TEST(ZiehungsStatistik, RunEvaluatorsMatchTheMaximalRunsOfEveryPattern) {
    for (unsigned muster = 0; muster < 32; ++muster) {
        Zahlen z{};
        z[0] = 1;
        for (int k = 1; k < 6; ++k) z[size_t(k)] = z[size_t(k - 1)] + ((muster >> (k - 1)) & 1u ? 1 : 2);
        int laengen[7] = {};
        for (int k = 0, lauf = 1; k < 6; ++k, ++lauf)
            if (k == 5 || z[size_t(k + 1)] - z[size_t(k)] != 1) {
                ++laengen[lauf];
                lauf = 0;
            }
        const ZiehungsTabelle t = TabelleAus({Zug(z)}, 2);
        SCOPED_TRACE(muster);
        EXPECT_EQ(ZiehungE1(t, 1), laengen[1]);
        EXPECT_EQ(ZiehungM2(t, 1), laengen[2]);
        EXPECT_EQ(ZiehungM3(t, 1), laengen[3]);
        EXPECT_EQ(ZiehungM4(t, 1), laengen[4] > 0);
        EXPECT_EQ(ZiehungM5(t, 1), laengen[5] > 0);
        EXPECT_EQ(ZiehungM6(t, 1), laengen[6] > 0);
        EXPECT_EQ(ZiehungE1(t, 1) + 2 * ZiehungM2(t, 1) + 3 * ZiehungM3(t, 1) + 4 * ZiehungM4(t, 1) +
                      5 * ZiehungM5(t, 1) + 6 * ZiehungM6(t, 1),
                  6);
    }
}

TEST(ZiehungsStatistik, RepeatsFromThePreviousDraws) {
    ZiehungsTabelle t = TabelleAus({Zug({1, 2, 3, 4, 5, 6}), Zug({1, 8, 9, 10, 11, 12}), Zug({1, 7, 8, 20, 21, 22}),
                                    Zug({1, 7, 30, 31, 32, 33}), Zug({40, 41, 42, 43, 44, 45})},
                                   10);
    struct Fall {
        int vorrunden;
        int vr[5];
    } faelle[] = {
        // draw 3 shares 1 and 8 with draw 2 and also 1 with draw 1: 1 counts once
        {1, {0, 1, 2, 2, 0}},
        {2, {0, 1, 2, 2, 0}},
        // the second draw looks back at one draw, whatever the setting
        {20, {0, 1, 2, 2, 0}},
        {0, {0, 0, 0, 0, 0}},
        {-3, {0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        ErmittleWiederholer(t, f.vorrunden);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(t[i].VR, f.vr[i - 1]) << f.vorrunden << " draw " << i;
    }
    // two numbers with draw i-1 and one more with draw i-2
    ZiehungsTabelle u = TabelleAus({Zug({3, 14, 15, 16, 17, 18}), Zug({1, 2, 20, 21, 22, 23}), Zug({1, 2, 3, 40, 41, 42})}, 5);
    ErmittleWiederholer(u, 2);
    EXPECT_EQ(u[3].VR, 3);
    ErmittleWiederholer(u, 1);
    EXPECT_EQ(u[3].VR, 2);
    // the table's current order counts, not NR
    std::swap(u[1], u[3]);
    ErmittleWiederholer(u, 1);
    EXPECT_EQ(u[2].VR, 2);
    EXPECT_EQ(u[3].VR, 0);
}

TEST(ZiehungsStatistik, EmptyTableClearsTheDerivedFieldsOfEveryRecordOnly) {
    ZiehungsTabelle t(20);
    for (int i = 1; i <= 20; ++i) std::memset(static_cast<void*>(&t[i]), 0xAB, sizeof(TZiehung));
    BerechneZiehungsStatistik(t, 1);
    for (int i = 1; i <= 20; ++i) {
        const TZiehung& d = t[i];
        EXPECT_EQ(d.Gerade + d.Ungerade + d.Hoch + d.Tief + d.Summe + d.RZD + d.VR + d.E1, 0) << i;
        EXPECT_EQ(d.M2 + d.M3 + d.M4 + d.M5 + d.M6, 0) << i;
        EXPECT_EQ(d.Tag, 0xAB);
        EXPECT_EQ(d.Woche, 0xAB);
        EXPECT_EQ(d.Z[5], 0xAB);
        EXPECT_EQ(d.SZ, 0xAB);
        EXPECT_EQ(d.Aktiv, 0xAB);
        EXPECT_EQ(uint16_t(d.NR), 0xABAB);
    }
}

TEST(ZiehungsStatistik, DamagedNumbersAreNotCounted) {
    // what a damaged line or a script can leave: zeros, values above 49, a number twice
    ZiehungsTabelle t = TabelleAus({Zug({7, 8, 9, 10, 11, 12}, 0, 0, 0), Zug({0, 0, 7, 7, 50, 255}, 0, 0, 0)}, 3);
    EXPECT_TRUE(ZiehungGueltig(t[1]));
    EXPECT_FALSE(ZiehungGueltig(t[2]));
    EXPECT_EQ(KombiBitmaske(t[2].Z), uint64_t{1} << 6);
    EXPECT_FALSE(ZiehungGueltig(Zug({1, 2, 3, 4, 5, 5})));
    EXPECT_TRUE(ZiehungGueltig(Zug({49, 1, 2, 3, 4, 5})));
    EXPECT_EQ(ZahlBit(0) | ZahlBit(50) | ZahlBit(255), 0u);
    EXPECT_EQ(ZahlBit(49), uint64_t{1} << 48);
    BerechneZiehungsStatistik(t, 1);
    const TZiehung& d = t[2];
    EXPECT_EQ(d.Summe, 14);
    EXPECT_EQ(d.Ungerade, 2);
    EXPECT_EQ(d.Gerade + d.Hoch, 0);
    EXPECT_EQ(d.Tief, 2);
    EXPECT_EQ(d.Woche, 0);
    // the 7 in two positions repeats the 7 of the draw before twice
    EXPECT_EQ(d.VR, 2);
}

TEST(ZiehungsStatistik, NumbersOfEveryDrawAscendingSuperNumberStays) {
    ZiehungsTabelle t = TabelleAus({Zug({49, 3, 17, 1, 25, 8}, 1, 1, 2000, 5), Zug({6, 5, 4, 3, 2, 1}, 1, 1, 2000, 9)}, 3);
    t[3] = Zug({9, 8, 7, 6, 5, 4});  // beyond the count: stays
    SortiereSamstagszahlen(t);
    EXPECT_EQ(Zahlen({t[1].Z[0], t[1].Z[1], t[1].Z[2], t[1].Z[3], t[1].Z[4], t[1].Z[5]}), Zahlen({1, 3, 8, 17, 25, 49}));
    EXPECT_EQ(t[1].SZ, 5);
    EXPECT_EQ(t[2].Z[0], 1);
    EXPECT_EQ(t[2].SZ, 9);
    EXPECT_EQ(t[3].Z[0], 9);
}
