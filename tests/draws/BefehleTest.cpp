/*
 * Runs the commands of catalogue object 1 against small draw tables and checks both what is
 * registered and what each one does. The first test compares the catalogue texts and parameter
 * ranges with a fixed list. The second runs each case on a fresh ten-row table and compares the
 * activation pattern, the ready flag and the start row. The other two cover a longer table, the
 * project commands, which report back instead of changing the table, and refused parameters. The
 * catalogue is shared state, so the fixture rebuilds it before each test.
 */
#include "ZiehungsHilfen.h"
#include "draws/GezogeneZahlenBefehle.h"
#include "shell/Befehlskatalog.h"

#include <QStringList>
#include <climits>
#include <gtest/gtest.h>

namespace {

class GezogeneZahlenBefehle : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue outlives a single test, so it is emptied before the commands are
        // registered. The order matters: emptying afterwards would leave the tests with nothing to
        // look up.
        BefehlsKatalogLeeren();
        BefehleRegistrieren();
    }
};

// Rows 1..10; the record after the last holds the week of the next draw (27).
ZiehungsTabelle befehlsTabelle() {
    // The rows are chosen so that neighbouring commands give different patterns. The 7 stands in
    // rows 2, 5, 6 and 8, the 12 is the sixth number of rows 2 and 4, and the last argument, 7 in
    // rows 4 and 5, serves commands 26 and 27. Day and month are both among the numbers in rows 1,
    // 3 and 6, while row 2 matches only by day and row 4 only by month.
    ZiehungsTabelle t = TabelleAus(
        {Zug({1, 2, 3, 4, 5, 6}, 1, 1, 2000, 0), Zug({7, 8, 9, 10, 11, 12}, 7, 3, 2001, 3),
         Zug({3, 15, 20, 30, 40, 49}, 15, 3, 2002, 9), Zug({2, 4, 6, 8, 10, 12}, 20, 12, 2003, 7),
         Zug({7, 17, 27, 37, 47, 48}, 31, 5, 2004, 7), Zug({7, 10, 22, 33, 44, 45}, 10, 7, 2005, 1),
         Zug({1, 13, 14, 16, 18, 19}, 3, 7, 2006, 2), Zug({7, 21, 23, 25, 26, 28}, 8, 7, 2007, 5),
         Zug({29, 31, 32, 34, 35, 36}, 14, 7, 2008, 0), Zug({38, 39, 41, 42, 43, 46}, 20, 7, 2009, 0)},
        20);
    // Eleven weeks for ten draws: the last one goes to row 11, which is not counted as a draw.
    // Week 27 stands in rows 6, 8, 10 and 11, so command 44 at row 11 has three earlier draws to
    // find. Changing one of these values changes the expected patterns of commands 42 to 45.
    const int wochen[11] = {1, 10, 11, 51, 22, 27, 30, 27, 28, 27, 27};
    for (int i = 1; i <= 11; ++i) t[i].Woche = uint8_t(wochen[i - 1]);
    return t;
}

} // namespace

TEST_F(GezogeneZahlenBefehle, CatalogueEntriesOfObject1) {
    // number | text | P1 range | P2 range ("-" unused, "(a..b)" unused but registered)
    const char* const erwartet[] = {
        "1|alle aktivieren|-|-",
        "2|alle deaktivieren|-|-",
        "3|Aktivierung umschalten|-|-",
        "4|aktivierte ins Projektfenster übertragen|-|-",
        "5|deaktivierte ins Projektfenster übertragen|-|-",
        "6|aktivierte dem Projektfenster hinzufügen|-|-",
        "7|deaktivierte dem Projektfenster hinzufügen|-|-",
        "8|aktiviere ab Ziehung [P1] nach oben bis alle 49 Zahlen 1 mal gezogen wurden|1..5000|-",
        "9|deaktiviere ab Ziehung [P1] nach oben bis alle 49 Zahlen 1 mal gezogen wurden|1..5000|-",
        "10|aktiviere ab Ziehung [P1] nach unten bis alle 49 Zahlen 1 mal gezogen wurden|1..5000|-",
        "11|deaktiviere ab Ziehung [P1] nach unten bis alle 49 Zahlen 1 mal gezogen wurden|1..5000|-",
        "12|aktiviere ab der letzten Ziehung nach oben bis alle 49 Zahlen 1 mal gezogen wurden|-|-",
        "13|deaktiviere ab der letzten Ziehung nach oben bis alle 49 Zahlen 1 mal gezogen wurden|-|-",
        "14|aktiviere ab der Ziehung [P1] anzahl [P2] Ziehungen|1..5000|1..5000",
        "15|deaktiviere ab der Ziehung [P1] anzahl [P2] Ziehungen|1..5000|1..5000",
        "16|aktiviere nach oben bis alle Zahlen der ziehung [P1] einmal gezogen wurden|1..5000|(1..5000)",
        "17|deaktiviere nach oben bis alle Zahlen der ziehung [P1] einmal gezogen wurden|1..5000|-",
        "18|aktiviere nach unten bis alle Zahlen der ziehung [P1] einmal gezogen wurden|1..5000|-",
        "19|deaktiviere nach unten bis alle Zahlen der ziehung [P1] einmal gezogen wurden|1..5000|-",
        "20|aktiviere die letzten [P1] Ziehungen|1..5000|-",
        "21|deaktiviere die letzten [P1] Ziehungen|1..5000|-",
        "22|aktiviere alle Ziehungen in denen die Zahl [P1] vorhanden ist|1..49|-",
        "23|deaktiviere alle Ziehungen in denen die Zahl [P1] vorhanden ist|1..49|-",
        "24|aktiviere alle Ziehungen in denen die Zahl [P1] in der spalte Z[P2] vorhanden ist|1..49|1..6",
        "25|deaktiviere alle Ziehungen in denen die Zahl [P1] in der spalte Z[P2] vorhanden ist|1..49|1..6",
        "26|aktiviere alle Ziehungen in denen die Zusatzzahl [P1] vorhanden ist|1..49|-",
        "27|deaktiviere alle Ziehungen in denen die Zusatzzahl [P1] vorhanden ist|1..49|-",
        "28|aktiviere alle Ziehungen in denen eine Zahl mit dem Monatsdatum übereinstimmt|-|-",
        "29|deaktiviere alle Ziehungen in denen eine Zahl mit dem Monatsdatum übereinstimmt|-|-",
        "30|aktiviere alle Ziehungen in denen eine Zahl mit dem Tagesdatum übereinstimmt|-|-",
        "31|deaktiviere alle Ziehungen in denen eine Zahl mit dem Tagesdatum übereinstimmt|-|-",
        "32|aktiviere alle in denen Zahlen mit dem Tages und Monatsdatum übereinstimmen|-|-",
        "33|deaktiviere alle in denen Zahlen mit dem Tages und Monatsdatum übereinstimmen|-|-",
        "34|Gerade Ziehungen aktivieren|-|-",
        "35|Ungerade Ziehungen aktivieren|-|-",
        "36|aktiviere alle mit Tagesdatum [P1] bis Tagesdatum [P2]|1..31|1..31",
        "37|deaktiviere alle mit Tagesdatum [P1] bis Tagesdatum [P2]|1..31|1..31",
        "38|aktiviere alle Ziehungen im Monat [P1] bis Monat [P2]|1..12|1..12",
        "39|deaktiviere alle Ziehungen im Monat [P1] bis Monat [P2]|1..12|1..12",
        "40|aktiviere alle Ziehungen im Jahr [P1] bis Jahr [P2]|1955..2050|1955..2050",
        "41|deaktiviere alle Ziehungen im Jahr [P1] bis Jahr [P2]|1955..2050|1955..2050",
        "42|aktiviere alle Ziehungen in den Wochen [P1] bis Wochen [P2]|1..53|1..53",
        "43|deaktiviere alle Ziehungen in den Wochen [P1] bis Wochen [P2]|1..53|1..53",
        "44|aktiviere die Aktuelle Woche der vergangenen [P1] Jahre|1..100|-",
        "45|deaktiviere die Aktuelle Woche der vergangenen [P1] Jahre|1..100|-",
        "46|aktiviere Anzahl [P1] Ziehungen [P2] Ziehungen zurück|1..5000|1..5000",
    };
    const TBefehlsObjekt& o = BefehlsKatalog[1];
    EXPECT_EQ(o.Name, "Gezogene Zahlen");
    EXPECT_EQ(o.Nummer, 1);
    // This has to be fatal: the loop below indexes entries 1 to 46 and the 46 expected lines, and
    // a shorter catalogue would be read past its end.
    ASSERT_EQ(o.AnzahlBefehle, 46);
    auto bereich = [](const TBefehl& b, int p) {
        const bool hat = p == 1 ? b.HatP1 : b.HatP2;
        const int von = p == 1 ? b.P1Min : b.P2Min, bis = p == 1 ? b.P1Max : b.P2Max;
        // An unused parameter prints as "-" only when both its bounds are 0. One that is not
        // marked as used but still has bounds appears in brackets, as P2 of command 16 does with
        // "(1..5000)", so leftover ranges are pinned down too.
        if (!hat && von == 0 && bis == 0) return QStringLiteral("-");
        const QString r = QStringLiteral("%1..%2").arg(von).arg(bis);
        return hat ? r : QStringLiteral("(") + r + QStringLiteral(")");
    };
    for (int nr = 1; nr <= 46; ++nr) {
        const TBefehl& b = o.Befehle[size_t(nr)];
        // Number, text and both ranges are joined into one line, so that a mismatch prints the
        // whole entry next to the expected one. The catalogue counts from 1, the expected list
        // from 0.
        const QString ist = QStringList{QString::number(b.Nummer), b.Text, bereich(b, 1), bereich(b, 2)}.join('|');
        EXPECT_EQ(ist, QString::fromUtf8(erwartet[nr - 1]));
    }
}

TEST_F(GezogeneZahlenBefehle, WhatEachCommandActivates) {
    // Each pattern has one character per row, row 1 first. As an example, command 46 with 3 and 2
    // at draw 9 skips rows 8 and 7, then marks 6, 5 and 4: "0001110000". At draw 3 with 3 and 1 it
    // skips row 2 and finds only row 1 left.
    const struct {
        // sim is the row of the draw under test, and the commands stay above it: command 1 at 8
        // marks rows 1 to 7. A value behind the table, such as 50, marks all ten rows with command
        // 1. INT32_MIN stands for no draw at all; subtracting one from it would overflow.
        int befehl, p1, p2, sim;
        const char* vorher;
        const char* nachher;
        // The flag does not say that rows were changed. Command 10 from row 8 at draw 12 activates
        // nothing and still sets it, while command 16 started on the draw under test leaves it at
        // 0.
        int bereit;   // afterwards (0 before each command)
        // A case without this value expects the row to stay untouched. The 0 for command 12 at
        // draw 1 is a real result: the row before the first one, from which there is nothing to
        // walk.
        int r = -1;   // the start row afterwards (-1 before each command)
    } faelle[] = {
        {1, 0, 0, 8, "0000000000", "1111111000", 0},
        {1, 0, 0, 0, "0000000000", "0000000000", 0},
        {1, 0, 0, 50, "0000000000", "1111111111", 0},
        {2, 0, 0, 5, "1111111111", "0000000000", 0},
        {3, 0, 0, 6, "1010101010", "0101001010", 0},
        {8, 3, 0, 11, "0000000000", "1110000000", 1, 3},
        {8, 11, 0, 11, "0000000000", "0000000000", 1},
        {9, 3, 0, 11, "1111111111", "0001111111", 1, 3},
        {10, 8, 0, 10, "0000000000", "0000000110", 1, 8},
        // the walk would leave the table before its bound
        {10, 8, 0, 12, "0000000000", "0000000000", 1, 8},
        {11, 8, 0, 10, "1111111111", "1111111001", 1, 8},
        {12, 0, 0, 5, "0000000000", "1111000000", 1, 4},
        {12, 0, 0, 1, "0000000000", "0000000000", 1, 0},
        {13, 0, 0, 5, "1111111111", "0000111111", 1, 4},
        {14, 3, 10, 8, "0000000000", "0011111000", 0},
        {14, 8, 1, 8, "0000000000", "0000000000", 0},
        {15, 2, 2, 11, "1111111111", "1001111111", 0},
        // row 3's 15, 20, 30, 40 and 49 never came before: up to row 1
        {16, 3, 0, 11, "0000000000", "1100000000", 1, 3},
        {17, 3, 77, 11, "1111111111", "0011111111", 1, 3},
        {16, 11, 0, 11, "0000000000", "0000000000", 0},
        // row 1's 5 never comes again: down to the bound, the last row
        {18, 1, 0, 11, "0000000000", "0111111111", 1, 1},
        {19, 1, 0, 11, "1111111111", "1000000000", 1, 1},
        {18, 10, 0, 11, "0000000000", "0000000000", 1, 10},
        {20, 10, 0, 5, "0000000000", "1111000000", 0},
        {21, 3, 0, 11, "1111111111", "1111111000", 0},
        {22, 7, 0, 11, "0000000000", "0100110100", 0},
        {22, 7, 0, 6, "0000000000", "0100100000", 0},
        {23, 12, 0, 11, "1111111111", "1010111111", 0},
        {24, 7, 1, 11, "0000000000", "0100110100", 0},
        {24, 12, 6, 11, "0000000000", "0101000000", 0},
        {25, 12, 6, 11, "1111111111", "1010111111", 0},
        {26, 7, 0, 11, "0000000000", "0001100000", 0},
        {27, 3, 0, 11, "1111111111", "1011111111", 0},
        {28, 0, 0, 11, "0000000000", "1011010100", 0},
        {29, 0, 0, 11, "1111111111", "0100101011", 0},
        {30, 0, 0, 11, "0000000000", "1110010000", 0},
        {31, 0, 0, 11, "1111111111", "0001101111", 0},
        {32, 0, 0, 11, "0000000000", "1010010000", 0},
        {33, 0, 0, 11, "1111111111", "0101101111", 0},
        {34, 0, 0, 8, "0000000000", "0101010000", 0},
        {35, 0, 0, 8, "0000000000", "1010101000", 0},
        {36, 7, 15, 11, "0000000000", "0110010110", 0},
        {36, 15, 7, 11, "0000000000", "0000000000", 0},
        {37, 20, 31, 11, "1111111111", "1110011110", 0},
        {38, 3, 5, 11, "0000000000", "0110100000", 0},
        {39, 7, 7, 11, "1111111111", "1111100000", 0},
        {40, 2003, 2005, 11, "0000000000", "0001110000", 0},
        {41, 1955, 2001, 11, "1111111111", "0011111111", 0},
        {42, 27, 28, 11, "0000000000", "0000010111", 0},
        {43, 1, 11, 8, "1111111111", "0001111111", 0},
        // the week of the draw under test: the next draw (27), then draw 9 (28)
        {44, 2, 0, 11, "0000000000", "0000000101", 0},
        {44, 5, 0, 11, "0000000000", "0000010101", 0},
        {44, 5, 0, 9, "0000000000", "0000000000", 0},
        {45, 1, 0, 11, "1111111111", "1111111110", 0},
        {46, 3, 2, 9, "0000000000", "0001110000", 0},
        {46, 3, 1, 3, "0000000000", "1000000000", 0},
        // no draw under test at all
        {1, 0, 0, INT32_MIN, "0000000000", "0000000000", 0},
        {10, 8, 0, INT32_MIN, "0000000000", "0000000000", 1},
        {12, 0, 0, INT32_MIN, "0000000000", "0000000000", 1, -1},
        {18, 1, 0, INT32_MIN, "0000000000", "0000000000", 0},
        {44, 1, 0, INT32_MIN, "0000000000", "0000000000", 0},
        {46, 3, 2, INT32_MIN, "0000000000", "0000000000", 0},
    };
    for (const auto& f : faelle) {
        // A new table for each case, because the commands change it in place and a pattern left
        // over would leak into the next case.
        ZiehungsTabelle t = befehlsTabelle();
        SetzeAktivMuster(t, f.vorher);
        uint8_t bereit = 0;
        int32_t r = -1;
        EXPECT_EQ(GezogeneZahlenBefehlAusfuehren(t, f.befehl, f.p1, f.p2, f.sim, bereit, r),
                  ZiehungsBefehlErgebnis::Ausgefuehrt);
        SCOPED_TRACE(testing::Message() << "command " << f.befehl << " (" << f.p1 << ", " << f.p2 << ") at " << f.sim);
        EXPECT_EQ(Aktiv(t), f.nachher);
        EXPECT_EQ(bereit, f.bereit);
        EXPECT_EQ(r, f.r);
        // The pattern covers just the ten draws, so row 11 needs its own check. Command 18 from
        // row 1 at draw 11 runs down to its bound and must stop at row 10, without marking the
        // record that holds the next draw.
        EXPECT_EQ(t[11].Aktiv, 0);
    }
}

TEST_F(GezogeneZahlenBefehle, LongerTablesAndTheProjectCommands) {
    // 105 draws with the draw under test at 101 leave five rows behind the bound, which must stay
    // inactive.
    ZiehungsTabelle t = TabelleMit(105, 200);
    uint8_t bereit = 0;
    int32_t r = 0;
    GezogeneZahlenBefehlAusfuehren(t, 1, 0, 0, 101, bereit, r);
    EXPECT_EQ(Aktiv(t), std::string(100, '1') + "00000");
    GezogeneZahlenBefehlAusfuehren(t, 2, 0, 0, 101, bereit, r);
    EXPECT_EQ(Aktiv(t), std::string(105, '0'));
    GezogeneZahlenBefehlAusfuehren(t, 46, 3, 2, 50, bereit, r);
    // Before draw 50, rows 49 and 48 are skipped and 47, 46 and 45 are marked: 44 zeros, three
    // ones and 58 zeros make up the 105 rows.
    EXPECT_EQ(Aktiv(t), std::string(44, '0') + "111" + std::string(58, '0'));
    // the transfers into the project are the caller's; 6 and 7 arm the ready flag for it
    for (int befehl : {4, 5, 6, 7}) {
        // Reset in each round, otherwise the 1 set by command 6 would hide a command 7 that sets
        // nothing.
        bereit = 0;
        EXPECT_EQ(GezogeneZahlenBefehlAusfuehren(t, befehl, 0, 0, 101, bereit, r), ZiehungsBefehlErgebnis::Projekt);
        EXPECT_EQ(bereit, befehl >= 6 ? 1 : 0);
    }
    // The marks from command 46 are still there after all four project commands, so these leave
    // the activation to the caller as it was.
    EXPECT_EQ(Aktiv(t), std::string(44, '0') + "111" + std::string(58, '0'));
}

// A script file is outside input: parameters out of their registered ranges, and
// unknown commands, change nothing at all.
TEST_F(GezogeneZahlenBefehle, ParametersOutOfRangeAreRefused) {
    // Unknown numbers on both sides of 1 to 46, then values just outside a range at one end or the
    // other: 5001 for a row, 50 for a number, 7 for a column, 1954 and 2051 for a year. For
    // commands with two parameters, one bad value is enough even if the other fits.
    const struct {
        int befehl, p1, p2;
    } faelle[] = {{0, 0, 0},      {47, 0, 0},      {-1, 0, 0},       {8, 0, 0},     {8, 5001, 0},  {10, -3, 0},
                  {14, 0, 5},     {14, 1, 0},      {14, 1, 5001},    {18, 0, 0},    {20, 0, 0},    {22, 0, 0},
                  {22, 50, 0},    {24, 7, 0},      {24, 7, 7},       {25, 7, -1},   {26, 0, 0},    {36, 1, 32},
                  {36, 0, 5},     {38, 13, 1},     {40, 1954, 2000}, {41, 2000, 2051}, {42, 0, 53}, {44, 0, 0},
                  {44, 101, 0},   {46, 3, -2},     {46, -1, 2},      {46, 3, 0}};
    for (const auto& f : faelle) {
        ZiehungsTabelle t = befehlsTabelle();
        SetzeAktivMuster(t, "0110100101");
        uint8_t bereit = 0;
        // Start values that a command would visibly disturb: a mixed pattern shows activating as
        // well as deactivating, and 5 is neither the usual -1 nor 0.
        int32_t r = 5;
        EXPECT_EQ(GezogeneZahlenBefehlAusfuehren(t, f.befehl, f.p1, f.p2, 11, bereit, r),
                  ZiehungsBefehlErgebnis::Abgelehnt)
            << f.befehl << " (" << f.p1 << ", " << f.p2 << ")";
        EXPECT_EQ(Aktiv(t), "0110100101");
        EXPECT_EQ(bereit, 0);
        EXPECT_EQ(r, 5);
    }
    // a parameter the command does not use is not checked
    ZiehungsTabelle t = befehlsTabelle();
    uint8_t bereit = 0;
    int32_t r = 0;
    EXPECT_EQ(GezogeneZahlenBefehlAusfuehren(t, 1, -5, 99999, 11, bereit, r), ZiehungsBefehlErgebnis::Ausgefuehrt);
    // P2 of command 16 has a registered range but is not marked as used, so -7 does not lead to a
    // refusal. A check that went by the bounds alone would fail here.
    EXPECT_EQ(GezogeneZahlenBefehlAusfuehren(t, 16, 3, -7, 11, bereit, r), ZiehungsBefehlErgebnis::Ausgefuehrt);
}
