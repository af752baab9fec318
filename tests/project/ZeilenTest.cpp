#include "Hilfen.h"
#include "project/Leerlaufzaehlung.h"
#include "project/Uebertragung.h"
#include "project/Zeilen.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

namespace {

// The run counts as the program states them, term by term.
std::array<int, 6> laeufeNachFormel(const uint8_t* z) {
    bool d[6];
    for (int i = 1; i <= 5; ++i) d[i] = int(z[i]) - int(z[i - 1]) == 1;
    const bool d1 = d[1], d2 = d[2], d3 = d[3], d4 = d[4], d5 = d[5];
    return {int(!d1) + int(!d1 && !d2) + int(!d2 && !d3) + int(!d3 && !d4) + int(!d4 && !d5) + int(!d5),
            int(d1 && !d2) + int(!d1 && d2 && !d3) + int(!d2 && d3 && !d4) + int(!d3 && d4 && !d5) + int(!d4 && d5),
            int(d1 && d2 && !d3) + int(!d1 && d2 && d3 && !d4) + int(!d2 && d3 && d4 && !d5) + int(!d3 && d4 && d5),
            int((d1 && d2 && d3 && !d4) || (!d1 && d2 && d3 && d4 && !d5) || (!d2 && d3 && d4 && d5)),
            int((d1 && d2 && d3 && d4 && !d5) || (!d1 && d2 && d3 && d4 && d5)),
            int(d1 && d2 && d3 && d4 && d5)};
}

std::array<int, 6> laeufe(const KombiTabelle& t, int32_t i) {
    return {GetEinlinge(t, i), GetZwillinge(t, i), GetDrillinge(t, i),
            GetVierlinge(t, i), GetFuenflinge(t, i), GetSechslinge(t, i)};
}

} // namespace

TEST(Zeilen, RunCounts) {
    KombiTabelle t;
    Fuellen(t, {Kombi({11, 12, 13, 14, 15, 16}), Kombi({1, 2, 4, 5, 7, 9}), Kombi({1, 2, 3, 4, 5, 7})});
    EXPECT_EQ(laeufe(t, 1), (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(laeufe(t, 2), (std::array<int, 6>{2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(laeufe(t, 3), (std::array<int, 6>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(laeufe(t, 0), (std::array<int, 6>{}));
    EXPECT_EQ(laeufe(t, 4), (std::array<int, 6>{}));
    // any bytes, in stored order, against the terms
    std::mt19937 rng(1);
    std::vector<TKombination> v(20000);
    for (auto& k : v)
        for (auto& z : k.Z) z = static_cast<uint8_t>(rng() % 4 == 0 ? rng() : 20 + rng() % 8);
    Fuellen(t, v);
    for (int32_t i = 1; i <= t.Anzahl; ++i) ASSERT_EQ(laeufe(t, i), laeufeNachFormel(t[i].Z)) << i;
}

TEST(Zeilen, NumbersSortedInsideEachRow) {
    TKombination a = Kombi({9, 3, 7, 1, 5, 2}, 0, 17);
    a.T[3] = 5;
    TKombination b = Kombi({1, 2, 3, 4, 5, 6}, 1, 4);
    KombiTabelle t;
    Fuellen(t, {a, b});
    ZeilenNachGroesseSortieren(t);
    TKombination erwartet = Kombi({1, 2, 3, 5, 7, 9}, 0, 17);
    erwartet.T[3] = 5;
    EXPECT_TRUE(Gleich(t[1], erwartet));
    EXPECT_TRUE(Gleich(t[2], b));
}

// The idle pass recounts only after a change of the project.
TEST(Leerlauf, CountsAgainOnlyAfterAChange) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6}, 1), Kombi({1, 2, 3, 4, 5, 7}, 0), Kombi({1, 2, 3, 4, 5, 8}, 2)});
    TLeerlaufZaehler z;
    EXPECT_EQ(z.AktiveKombinationen(t), 1);
    t[2].Aktiv = 1;  // without telling: the count stays
    EXPECT_EQ(z.AktiveKombinationen(t), 1);
    KombinationenGeaendert();
    EXPECT_EQ(z.AktiveKombinationen(t), 2);
    t.Anzahl = 1;
    EXPECT_EQ(z.AktiveKombinationen(t), 1);
    KombiTabelle andere;
    Fuellen(andere, {Kombi({1, 2, 3, 4, 5, 6}, 1), Kombi({1, 2, 3, 4, 5, 7}, 1)});
    EXPECT_EQ(z.AktiveKombinationen(andere), 2);

    ZiehungsTabelle zg(kMaxZiehungen);
    zg.Anzahl = 4;
    zg[1].Aktiv = 1;
    zg[3].Aktiv = 2;
    zg[4].Aktiv = 1;
    EXPECT_EQ(AktiveZiehungenZaehlen(zg), 2);
}

namespace {
void draw(ZiehungsTabelle& z, std::initializer_list<int> zahlen, int aktiv) {
    TZiehung& d = z[++z.Anzahl];
    d = TZiehung{};
    int i = 0;
    for (int v : zahlen) d.Z[i++] = static_cast<uint8_t>(v);
    d.Aktiv = static_cast<uint8_t>(aktiv);
}
} // namespace

TEST(Uebertragung, ReplaceAndAppend) {
    ZiehungsTabelle z(kMaxZiehungen);
    draw(z, {1, 2, 3, 4, 5, 6}, 1);
    draw(z, {7, 8, 9, 10, 11, 12}, 0);
    draw(z, {1, 2, 3, 4, 5, 6}, 1);
    draw(z, {0, 2, 3, 4, 5, 6}, 1);     // damaged: left out
    draw(z, {9, 3, 7, 1, 5, 2}, 0);     // out of order: written ascending
    draw(z, {1, 2, 3, 3, 5, 6}, 0);     // damaged
    draw(z, {40, 41, 42, 43, 44, 45}, 2);

    KombiTabelle t;
    std::vector<TKombination> alt;
    for (int i = 0; i < 10; ++i) {
        alt.push_back(Kombi({1, 2, 3, 4, 5, 7 + i}, 0, i + 1));
        alt.back().T[2] = 99;
    }
    Fuellen(t, alt, 20);
    ZiehungenUebertragen(t, z, false);
    ASSERT_EQ(t.Anzahl, 2);
    EXPECT_TRUE(Gleich(t[1], Kombi({1, 2, 3, 4, 5, 6}, 1, 1)));  // counters of the old slot cleared
    EXPECT_TRUE(Gleich(t[2], Kombi({1, 2, 3, 4, 5, 6}, 1, 2)));

    ZiehungenUebertragen(t, z, true);
    ASSERT_EQ(t.Anzahl, 5);
    EXPECT_TRUE(Gleich(t[4], Kombi({1, 2, 3, 5, 7, 9}, 1, 4)));
    EXPECT_TRUE(Gleich(t[5], Kombi({40, 41, 42, 43, 44, 45}, 1, 5)));

    Fuellen(t, alt, 20);
    ZiehungenAnhaengen(t, z, false);
    ASSERT_EQ(t.Anzahl, 12);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Gleich(t[i], alt[size_t(i - 1)]));
    EXPECT_TRUE(Gleich(t[11], Kombi({7, 8, 9, 10, 11, 12}, 1, 11)));
    EXPECT_TRUE(Gleich(t[12], Kombi({1, 2, 3, 5, 7, 9}, 1, 12)));
    // the table's room ends the appending
    for (int i = 0; i < 5; ++i) ZiehungenAnhaengen(t, z, true);
    EXPECT_EQ(t.Anzahl, 20);

    // the script's transfers see the draws up to a position only
    ZiehungenUebertragenBis(t, z, 2, true);
    ASSERT_EQ(t.Anzahl, 1);
    EXPECT_TRUE(Gleich(t[1], Kombi({1, 2, 3, 4, 5, 6}, 1, 1)));
    ZiehungenUebertragenBis(t, z, 5, false);
    ASSERT_EQ(t.Anzahl, 2);
    EXPECT_TRUE(Gleich(t[1], Kombi({7, 8, 9, 10, 11, 12}, 1, 1)));
    EXPECT_TRUE(Gleich(t[2], Kombi({1, 2, 3, 5, 7, 9}, 1, 2)));
    ZiehungenUebertragenBis(t, z, 99, false);
    EXPECT_EQ(t.Anzahl, 2);  // the last draw is neither active nor inactive: Aktiv 2
    ZiehungenUebertragenBis(t, z, -1, true);
    EXPECT_EQ(t.Anzahl, 0);

    ZiehungsTabelle keine(kMaxZiehungen);
    draw(keine, {1, 2, 3, 4, 5, 6}, 0);
    ZiehungenUebertragen(t, keine, false);
    EXPECT_EQ(t.Anzahl, 0);
}
