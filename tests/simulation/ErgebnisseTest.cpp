/*
 * Checks what is worked out from the result rows of a simulation: ratios, hit sums, sort order,
 * save conditions and the exact bytes of the report. zeilenSetzen fills the rows, RatiosBerechnen
 * derives ratios and sums from them into the same TSimErgebnisse, and the cell, condition and
 * report functions read that object. RatiosBerechnen therefore has to run again whenever the rows
 * have changed. Three of the tests use the same two rows, so their expected numbers can be
 * compared with each other.
 */
#include "SimHilfen.h"
#include "simulation/SimErgebnisse.h"
#include "simulation/Simulationsbericht.h"

#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

namespace {

// Rows (Kombis, T0..T6) as result rows 1..n of draws 10, 11, ... on the 5.1.2019 + i.
void zeilenSetzen(TSimErgebnisse& e, const std::vector<std::pair<int32_t, std::array<int64_t, 7>>>& zeilen) {
    e.Leeren();
    for (const auto& [kombis, treffer] : zeilen) {
        // Anzahl() yields a reference and is raised before it serves as index, so the first row
        // lands at 1. The fields below already see the new count: row 1 gets day 4 + 1 = 5 and
        // draw 9 + 1 = 10.
        TSimErgebnis& r = e.Zeilen[++e.Anzahl()];
        r.Tag = uint8_t(4 + e.Anzahl());
        r.Monat = 1;
        r.Jahr = 2019;
        r.GZNR = 9 + e.Anzahl();
        r.Kombis = kombis;
        for (size_t k = 0; k < 7; ++k) r.Treffer[k] = treffer[k];
    }
}

} // namespace

TEST(SimErgebnisse, RatiosAndHitSums) {
    TSimErgebnisse e;
    RatiosBerechnen(e);
    // Without rows K is 0, and each of the four ratios must still come out as 0 instead of a
    // failed division.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(RatioZelle(e.Ratios, c, ','), QStringLiteral("1 / 0,00"));

    zeilenSetzen(e, {{100, {40, 40, 14, 5, 1, 0, 0}}, {200, {90, 80, 22, 7, 0, 1, 0}}});
    RatiosBerechnen(e);
    // K = 300: 12 * 10 / K, 1 * 40 / K, 1 * 3000 / K and their sum
    EXPECT_EQ(RatioZelle(e.Ratios, 1, ','), QStringLiteral("1 / 0,40"));
    EXPECT_EQ(RatioZelle(e.Ratios, 2, ','), QStringLiteral("1 / 0,13"));
    // The decimal separator is the caller's choice.
    EXPECT_EQ(RatioZelle(e.Ratios, 3, '.'), QStringLiteral("1 / 10.00"));
    EXPECT_EQ(RatioZelle(e.Ratios, 4, ','), QStringLiteral("1 / 10,53"));
    EXPECT_EQ(e.TrefferSumme, (TTrefferZahlen{130, 120, 36, 12, 1, 1, 0}));
    EXPECT_EQ(DurchschnittKombis(e), 150);
    // Column comes before row, both counted from 1: column 5 is the draw number, 9 + 2 = 11 in row
    // 2.
    EXPECT_EQ(ErgebnisZelle(e, 5, 2), QStringLiteral("11"));
    // Row 3 lies beyond the two rows and yields an empty text.
    EXPECT_EQ(ErgebnisZelle(e, 1, 3), QString());
    // Column 1 is hit class 0, so columns run one ahead of the index into TrefferSumme: 40 + 90 =
    // 130.
    EXPECT_EQ(TrefferSummenZelle(e, 1), QStringLiteral("130"));
}

// Compares ErgebnisseSortieren with a simple reference sort for all 13 columns in both directions.
// Rows with equal keys must keep their earlier order, also when sorting downwards, so descending
// is not simply ascending reversed.
TEST(SimErgebnisse, SortingKeepsTheExchangeSortsOrder) {
    // The fixed seed makes a failure repeatable; the generator runs on through the loops, so the
    // tables differ from one another.
    std::mt19937 zufall(7);
    for (int spalte = 1; spalte <= 13; ++spalte)
        for (bool auf : {true, false}) {
            TSimErgebnisse e;
            e.Anzahl() = 60;
            for (int32_t r = 1; r <= 60; ++r) {
                TSimErgebnis& z = e.Zeilen[r];
                // The tiny value ranges are there to produce many equal keys among the 60 rows,
                // since only ties show whether the order is kept. The dates need not be real.
                z.Tag = uint8_t(zufall() % 4);
                z.Monat = uint8_t(zufall() % 3);
                z.Jahr = uint16_t(2000 + zufall() % 3);
                z.GZNR = zufall() % 5;
                z.Kombis = int32_t(zufall() % 4);
                for (int64_t& t : z.Treffer) t = zufall() % 3;
            }
            // the plain exchange sort: neighbours swapped while strictly out of order
            std::vector<TSimErgebnis> ref(e.Zeilen.begin(), e.Zeilen.end());
            // Widens each field to int64_t so that one comparison serves all columns; spalte
            // counts from 1, the array from 0.
            auto schluessel = [spalte](const TSimErgebnis& z) -> int64_t {
                const int64_t k[13] = {z.NR, z.Tag, z.Monat, z.Jahr, z.GZNR, z.Kombis, z.Treffer[0], z.Treffer[1],
                                       z.Treffer[2], z.Treffer[3], z.Treffer[4], z.Treffer[5], z.Treffer[6]};
                return k[spalte - 1];
            };
            // Repeats until a pass swaps nothing. The strict comparisons matter: with >= or <=
            // equal neighbours would be swapped forever.
            for (bool getauscht = true; getauscht;) {
                getauscht = false;
                for (size_t i = 0; i + 1 < ref.size(); ++i)
                    if (auf ? schluessel(ref[i]) > schluessel(ref[i + 1]) : schluessel(ref[i]) < schluessel(ref[i + 1])) {
                        std::swap(ref[i], ref[i + 1]);
                        getauscht = true;
                    }
            }
            ErgebnisseSortieren(e, spalte, auf);
            // ref counts from 0 and the table from 1. NR is the one key field not filled above; it
            // identifies the row, which the sort key cannot do among ties.
            for (int32_t r = 1; r <= 60; ++r) ASSERT_EQ(e.Zeilen[r].NR, ref[size_t(r - 1)].NR) << spalte << auf << r;
        }
}

TEST(SimErgebnisse, SaveConditions) {
    TSimErgebnisse e;
    RatiosBerechnen(e);
    // without a result row the conditions on the average are false, the others hold
    EXPECT_FALSE(SpeicherBedingung(2, 13983816, 0, e));
    // An average of 0 would lie below this P2, so the false result comes from the missing rows and
    // not from the limit.
    EXPECT_FALSE(SpeicherBedingung(16, 0, 13983816, e));
    EXPECT_TRUE(SpeicherBedingung(1, 0, 0, e));
    EXPECT_TRUE(SpeicherBedingung(6, 0, 0, e));

    zeilenSetzen(e, {{100, {40, 40, 14, 5, 1, 0, 0}}, {200, {90, 80, 22, 7, 0, 1, 0}}});
    RatiosBerechnen(e);  // avg 150, Ratio 3 0.4, Ratio 5 10, Gesamt 10.53, sums 130 120 36 12 1 1 0
    // Most limits are tried on both sides. For the ratios P1 counts in tenths: command 5 compares
    // Gesamt 10.53 with 105 / 10 = 10.5 and saves, while 106 gives 10.6 and does not. Command 16
    // also fails once P2 drops to 149, below the average of 150. 27 and 31 are no save conditions
    // and yield false.
    struct Fall {
        int32_t befehl, p1, p2;
        bool speichern;
    } faelle[] = {
        {2, 150, 0, true},   {2, 149, 0, false},  {3, 150, 0, true},      {3, 151, 0, false},
        {4, 100, 150, true}, {4, 151, 200, false}, {4, 200, 100, false},  // P1 > P2 never saves
        {5, 105, 0, true},   {5, 106, 0, false},  {6, 0, 0, true},        {6, 4, 0, true},
        {6, 5, 0, false},    {8, 100, 0, true},   {9, 130, 0, true},      {9, 131, 0, false},
        {15, 1, 0, false},   {14, 1, 0, true},    {16, 105, 150, true},   {16, 105, 149, false},
        {20, 130, 150, true}, {26, 1, 200, false}, {27, 1, 1, false},     {31, 1, 0, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SpeicherBedingung(f.befehl, f.p1, f.p2, e), f.speichern) << f.befehl << " " << f.p1 << " " << f.p2;
}

TEST(SimErgebnisse, ReportLayout) {
    // The script lines are printed with their command texts, so the catalogue has to be filled
    // before BerichtKopf is called.
    KatalogFuellen();
    TScript s;
    Zeile(s, 1, 31, 1);
    // The last argument 0 makes the line inactive, which the listing shows as "-"; P1 = 12 appears
    // inside the command's text.
    Zeile(s, 2, 1, 20, 12, 0, 0);
    EXPECT_EQ(BerichtKopf(s),
              QByteArray("Script Begin ======================================================================================\r\n"
                         "1 \tSIMULATION ----> speichere alle Simulationsergebnisse \t+\r\n"
                         "2 \tGezogene Zahlen ----> aktiviere die letzten 12 Ziehungen \t-\r\n"
                         "\r\n"));

    TSimErgebnisse e;
    zeilenSetzen(e, {{100, {40, 40, 14, 5, 1, 0, 0}}, {200, {90, 80, 22, 7, 0, 1, 0}}});
    RatiosBerechnen(e);
    // \xE4 is a single byte and must come out unchanged, so the head text is not re-encoded as
    // UTF-8. Lines end in CRLF, and an empty line closes the block.
    EXPECT_EQ(BerichtBlock(3, "Kopf \xE4", e, ','),
              QByteArray("SIMULATION: 3    Kopf \xE4\r\n"
                         "Ratio =============================================================================================\r\n"
                         "Ratio 3 = 1/0,40   Ratio 4 = 1/0,13   Ratio 5 = 1/10,00   Ratio Gesammt = 1/10,53\r\n"
                         "Treffersummen =====================================================================================\r\n"
                         "0-T = 130   1-T = 120   2-T = 36   3-T = 12   4-T = 1   5-T = 1   6-T = 0\r\n"
                         "Treffer ===========================================================================================\r\n"
                         "NR \tTag \tMonat \tJahr \tGZ-NR \tKombis \t0-T \t1-T \t2-T \t3-T \t4-T \t5-T \t6-T\r\n"
                         "1 \t5 \t1 \t2019 \t10 \t100 \t40 \t40 \t14 \t5 \t1 \t0 \t0\r\n"
                         "2 \t6 \t1 \t2019 \t11 \t200 \t90 \t80 \t22 \t7 \t0 \t1 \t0\r\n"
                         "\r\n"));
}
