#include "ZiehungsHilfen.h"
#include "draws/ZiehungsAktivierung.h"

#include <gtest/gtest.h>

namespace {

// Rows 1..10: from row 10 upward all 49 numbers are counted first at row 2
// (row 3 repeats row 1, and only row 2 holds 12).
ZiehungsTabelle abdeckung() {
    return TabelleAus({Zug({1, 2, 3, 4, 5, 6}), Zug({7, 8, 9, 10, 11, 12}), Zug({1, 2, 3, 4, 5, 6}),
                       Zug({13, 14, 15, 16, 17, 18}), Zug({19, 20, 21, 22, 23, 24}), Zug({25, 26, 27, 28, 29, 30}),
                       Zug({31, 32, 33, 34, 35, 36}), Zug({37, 38, 39, 40, 41, 42}), Zug({43, 44, 45, 46, 47, 48}),
                       Zug({49, 7, 8, 9, 10, 11})},
                      20);
}

} // namespace

TEST(ZiehungsAktivierung, WholeTableTools) {
    ZiehungsTabelle t = TabelleMit(5, 10);
    SetzeAktivMuster(t, "10110");
    AktivierungUmkehren(t);
    EXPECT_EQ(Aktiv(t), "01001");
    AktivierungUmkehren(t);
    EXPECT_EQ(Aktiv(t), "10110");
    // anything but 1 counts as inactive
    t[2].Aktiv = 7;
    AktivierungUmkehren(t);
    EXPECT_EQ(Aktiv(t), "01001");

    AlleDeaktivieren(t);
    GeradeZiehungenAktivieren(t, t.Anzahl);
    EXPECT_EQ(Aktiv(t), "01010");
    UngeradeZiehungenAktivieren(t, 3);
    EXPECT_EQ(Aktiv(t), "11110");
    AlleAktivieren(t);
    EXPECT_EQ(Aktiv(t), "11111");
    LetzteZiehungAktivieren(t);
    EXPECT_EQ(Aktiv(t), "00001");
    AktivUmschalten(t, 5);
    AktivUmschalten(t, 2);
    AktivUmschalten(t, 0);
    AktivUmschalten(t, 6);
    EXPECT_EQ(Aktiv(t), "01000");
    // records beyond the count are never touched
    EXPECT_EQ(t[6].Aktiv, 0);
    SetzeAktiv(t, -5, 100, 1);
    EXPECT_EQ(t[6].Aktiv + t[0].Aktiv, 0);

    ZiehungsTabelle leer(5);
    AlleDeaktivieren(leer);
    LetzteZiehungAktivieren(leer);
    EXPECT_EQ(leer[0].Aktiv + leer[1].Aktiv, 0);
}

TEST(ZiehungsAktivierung, PopupRangesFromTheClickedRow) {
    const struct {
        bool bisHierher;
        int r;
        uint8_t wert;
        const char* vorher;
        const char* nachher;
        bool getan;
    } faelle[] = {
        {true, 3, 1, "00000", "11100", true},  {true, 9, 1, "00000", "11111", true},
        {true, 0, 1, "00000", "00000", false}, {true, 2, 0, "11111", "00111", true},
        {false, 4, 1, "00000", "00011", true}, {false, 5, 0, "11111", "11110", true},
        // before any right click, and beyond the table: nothing, not even a repaint
        {false, 0, 1, "00000", "00000", false}, {false, 6, 1, "00000", "00000", false},
    };
    for (const auto& f : faelle) {
        ZiehungsTabelle t = TabelleMit(5, 10);
        SetzeAktivMuster(t, f.vorher);
        const bool getan = f.bisHierher ? BisHierherSetzen(t, f.r, f.wert) : AbHierSetzen(t, f.r, f.wert);
        EXPECT_EQ(getan, f.getan) << f.bisHierher << " " << f.r;
        EXPECT_EQ(Aktiv(t), f.nachher) << f.bisHierher << " " << f.r;
    }
}

TEST(ZiehungsAktivierung, WalksUntilEveryNumberWasDrawn) {
    const struct {
        bool aufwerts;
        int r;
        uint8_t wert;
        const char* vorher;
        const char* nachher;
    } faelle[] = {
        {true, 10, 1, "0000000000", "0111111111"},
        {true, 1, 1, "0000000000", "1000000000"},
        // the bound: row 1 reached without all numbers
        {true, 9, 1, "0000000000", "1111111110"},
        {true, 0, 1, "0000000000", "0000000000"},
        {true, 11, 1, "0000000000", "0000000000"},
        // a deactivating walk leaves the other rows as they were
        {true, 10, 0, "1111111111", "1000000000"},
        // downward to the end of the table: all rows visited, though not every number came
        {false, 3, 1, "0000000000", "0011111111"},
        // downward from row 2: all 49 are counted at row 10
        {false, 2, 1, "0000000000", "0111111111"},
        {false, 0, 1, "0000000000", "0000000000"},
    };
    for (const auto& f : faelle) {
        ZiehungsTabelle t = abdeckung();
        SetzeAktivMuster(t, f.vorher);
        if (f.aufwerts) AufwertsBisAlleZahlen(t, f.r, f.wert);
        else AbwertsBisAlleZahlen(t, f.r, f.wert);
        EXPECT_EQ(Aktiv(t), f.nachher) << (f.aufwerts ? "up from " : "down from ") << f.r;
    }
}

TEST(ZiehungsAktivierung, DownwardWalksStopBeforeTheDrawUnderTest) {
    const struct {
        int r, simPosition;
        const char* nachher;
    } faelle[] = {
        {2, 11, "0111111111"},  // condition met at row 10
        {2, 8, "0111111000"},   // bound row 7 reached first
        {3, 11, "0011111111"},  // bound row 10 is the last draw
        // the walk would run past the last draw without condition or bound: nothing
        {3, 12, "0000000000"},
        {3, 4000, "0000000000"},
        {5, 5, "0000000000"},  // from beyond the bound
        {0, 11, "0000000000"},
    };
    for (const auto& f : faelle) {
        ZiehungsTabelle t = abdeckung();
        AbwertsBisAlleZahlenVorSim(t, f.r, f.simPosition, 1);
        EXPECT_EQ(Aktiv(t), f.nachher) << f.r << " " << f.simPosition;
    }
}

TEST(ZiehungsAktivierung, WalksUntilTheNumbersOfThisDrawWereDrawn) {
    // the numbers of row 5 all appear in rows 2..4, not all in rows 3..4
    ZiehungsTabelle t = TabelleAus({Zug({1, 2, 3, 4, 5, 6}), Zug({10, 20, 30, 40, 41, 42}), Zug({11, 21, 31, 43, 44, 45}),
                                    Zug({12, 22, 32, 46, 47, 48}), Zug({10, 11, 12, 20, 21, 22}),
                                    Zug({30, 31, 32, 1, 2, 3}), Zug({10, 11, 12, 13, 14, 15})},
                                   10);
    SetzeAktivMuster(t, "0000100");
    AufwertsBisZahlenDieserZiehung(t, 5, 1);
    EXPECT_EQ(Aktiv(t), "0111100");
    AlleDeaktivieren(t);
    AufwertsBisZahlenDieserZiehung(t, 1, 1);
    EXPECT_EQ(Aktiv(t), "0000000");
    // row 7: 13, 14, 15 were never drawn before it: up to the bound, row 1
    AufwertsBisZahlenDieserZiehung(t, 7, 1);
    EXPECT_EQ(Aktiv(t), "1111110");

    struct Fall {
        int r, simPosition;
        const char* nachher;
    } faelle[] = {
        // row 1's numbers: 1, 2, 3 at row 6 and 4, 5, 6 never again
        {1, 8, "0111111"},
        // row 2's 10, 20, 30, 40..42: 40..42 never again, the walk runs past the end
        {2, 9, "0000000"},
        // row 4's 12, 22, 32 at rows 5 and 6, 46..48 never: bound 6 stops it
        {4, 7, "0000110"},
        // row 3 within rows 4..6: 11, 21, 31 at 5/6, 43..45 not: bound row 6
        {3, 7, "0001110"},
        {6, 7, "0000000"},  // r = simPosition - 1: nothing
        {0, 7, "0000000"},
    };
    for (const Fall& f : faelle) {
        AlleDeaktivieren(t);
        AbwertsBisZahlenDieserZiehungVorSim(t, f.r, f.simPosition, 1);
        EXPECT_EQ(Aktiv(t), f.nachher) << f.r << " " << f.simPosition;
    }
}

TEST(ZiehungsAktivierung, BlockFromAPositionNeedsReadyAndStopsBeforeTheDrawUnderTest) {
    const struct {
        int pos, anzahl, simPosition;
        uint8_t bereit;
        const char* nachher;
        bool getan;
    } faelle[] = {
        {3, 10, 8, 1, "0011111000", true}, {3, 2, 8, 1, "0011000000", true},  {3, 10, 8, 0, "0000000000", false},
        {8, 1, 8, 1, "0000000000", false}, {1, 3, 100, 1, "1110000000", true}, {-2, 5, 8, 1, "1100000000", true},
        {9, 5000, 2000000000, 1, "0000000011", true}, {2, 0, 8, 1, "0000000000", true},
    };
    for (const auto& f : faelle) {
        ZiehungsTabelle t = TabelleMit(10, 20);
        uint8_t bereit = f.bereit;
        EXPECT_EQ(SetzeAbPosAnzahl(t, f.pos, f.anzahl, f.simPosition, bereit, 1), f.getan) << f.pos;
        EXPECT_EQ(Aktiv(t), f.nachher) << f.pos << " " << f.anzahl << " " << f.simPosition;
        EXPECT_EQ(bereit, 0);
    }
}
