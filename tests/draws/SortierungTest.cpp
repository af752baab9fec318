#include "ZiehungsHilfen.h"
#include "common/TestUmgebung.h"
#include "draws/ZiehungsDateien.h"
#include "draws/ZiehungsSortierung.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The key of each column of the draws window, as the window shows it.
int64_t schluessel(const TZiehung& d, int spalte) {
    const int64_t felder[kZiehungsSpalten + 1] = {
        0,       d.NR,   d.Tag,  d.Monat, d.Jahr, d.Woche, d.Z[0], d.Z[1], d.Z[2], d.Z[3], d.Z[4], d.Z[5], d.SZ, d.Gerade,
        d.Ungerade, d.Hoch, d.Tief, d.Summe, d.RZD, d.VR,  d.E1,   d.M2,   d.M3,   d.M4,   d.M5,   d.M6,   d.Aktiv};
    return felder[spalte];
}

// The exchange sort of the draws window, literally: passes over neighbouring rows,
// exchanging a pair that is strictly out of order, until a pass exchanges nothing.
// Rows are represented by (key, NR), which move together as whole records do.
std::vector<int> tauschSortiert(const ZiehungsTabelle& t, int spalte, bool aufsteigend) {
    std::vector<std::pair<int64_t, int>> zeilen;
    for (const TZiehung& d : t) zeilen.emplace_back(schluessel(d, spalte), d.NR);
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (size_t i = 0; i + 1 < zeilen.size(); ++i) {
            const bool falsch = aufsteigend ? zeilen[i].first > zeilen[i + 1].first : zeilen[i].first < zeilen[i + 1].first;
            if (falsch) {
                std::swap(zeilen[i], zeilen[i + 1]);
                getauscht = true;
            }
        }
    }
    std::vector<int> nr;
    for (const auto& z : zeilen) nr.push_back(z.second);
    return nr;
}

std::vector<int> nummern(const ZiehungsTabelle& t) {
    std::vector<int> v;
    for (const TZiehung& d : t) v.push_back(d.NR);
    return v;
}

} // namespace

// Every column in both directions, each sort starting from the order the sorts before
// left, so that ties meet many different earlier orders.
TEST(ZiehungsSortierung, SameOrderAsTheExchangeSortOnTheRealHistory) {
    ZiehungsTabelle t(5000);
    LadeSamstagsziehungen(t, TestDatei("losa.txt"), 3);
    ASSERT_EQ(t.Anzahl, 3693);
    for (int i = 1; i <= t.Anzahl; ++i) t[i].Aktiv = (i * 7919) % 3 == 0;
    for (int spalte = 1; spalte <= kZiehungsSpalten; ++spalte)
        for (bool aufsteigend : {true, false}) {
            const std::vector<int> erwartet = tauschSortiert(t, spalte, aufsteigend);
            ASSERT_TRUE(SortiereZiehungen(t, spalte, aufsteigend));
            ASSERT_EQ(nummern(t), erwartet) << spalte << (aufsteigend ? " ascending" : " descending");
        }
    // whole records moved: every draw still carries its own numbers
    ZiehungsTabelle original(5000);
    LadeSamstagsziehungen(original, TestDatei("losa.txt"), 3);
    for (const TZiehung& d : t) {
        const TZiehung& o = original[d.NR];
        ASSERT_EQ(std::memcmp(d.Z, o.Z, 6), 0);
        ASSERT_EQ(d.Jahr, o.Jahr);
        ASSERT_EQ(d.RZD, o.RZD);
    }
    EXPECT_FALSE(SortiereZiehungen(t, 0, true));
    EXPECT_FALSE(SortiereZiehungen(t, 27, true));
}

TEST(ZiehungsSortierung, SignedRecursiveDifferenceAndRepeatedSorts) {
    // a damaged draw can have a negative RZD
    ZiehungsTabelle t = TabelleAus({Zug({1, 2, 3, 4, 5, 6}), Zug({0, 0, 0, 0, 50, 0}), Zug({1, 2, 3, 4, 5, 49}),
                                    Zug({1, 2, 3, 4, 5, 6})},
                                   10);
    t[1].RZD = 173;
    t[2].RZD = -77;
    t[3].RZD = 216;
    t[4].RZD = 173;
    SortiereZiehungen(t, ZiehungsSpalte::RZD, true);
    EXPECT_EQ(nummern(t), (std::vector<int>{2, 1, 4, 3}));
    SortiereZiehungen(t, ZiehungsSpalte::RZD, true);
    EXPECT_EQ(nummern(t), (std::vector<int>{2, 1, 4, 3}));
    SortiereZiehungen(t, ZiehungsSpalte::RZD, false);
    EXPECT_EQ(nummern(t), (std::vector<int>{3, 1, 4, 2}));
}

TEST(ZiehungsSortierung, StatusTexts) {
    const struct {
        int spalte;
        bool auf;
        const char* text;
    } faelle[] = {
        {1, true, "Elemente werden nach NR-Spalte sortiert"},
        {5, true, "Elemente werden nach Woche-Spalte sortiert"},
        {5, false, "Elemente werden absteigend nach Wochen-Spalte sortiert"},
        {6, true, "Elemente werden nach Z1-Spalte sortiert"},
        {11, false, "Elemente werden absteigend nach Z6-Spalte sortiert"},
        {12, true, "Elemente werden nach ZZ-Spalte sortiert"},
        {12, false, "Elemente werden absteigend nach ZZ-Spalte sortiert"},
        {16, true, "Elemente werden nach Tief-Spalte sortiert"},
        {18, false, "Elemente werden absteigend nach RZD-Spalte sortiert"},
        {20, true, "Elemente werden nach E1-Spalte sortiert"},
        {25, true, "Elemente werden nach M6-Spalte sortiert"},
        {26, false, "Elemente werden absteigend nach Aktiv-Spalte sortiert"},
        {0, true, ""},
        {27, true, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(SortierText(f.spalte, f.auf), QString::fromUtf8(f.text));
}

// After each sort the table is found in the order of that sort; a list as loaded is
// in NR order.
TEST(ZiehungsSortierung, EachSortIsTheOrderTheTableIsFoundIn) {
    ZiehungsTabelle t(5000);
    LadeSamstagsziehungen(t, TestDatei("losa.txt"), 3);
    EXPECT_EQ(ZiehungsSortZustand(t), (TSortZustand{1, true}));
    for (int i = 1; i <= t.Anzahl; ++i) t[i].Aktiv = (i * 7919) % 3 == 0;
    for (int spalte = 1; spalte <= kZiehungsSpalten; ++spalte)
        for (bool aufsteigend : {true, false}) {
            ASSERT_TRUE(SortiereZiehungen(t, spalte, aufsteigend));
            // (M6 is 0 in every draw: keys all equal are in no order)
            const TSpaltenordnung o = ZiehungsSpaltenordnung(t, spalte);
            if (!o.Auf && !o.Ab) continue;
            const TSortZustand z{spalte, aufsteigend};
            EXPECT_EQ(ZiehungsSortZustand(t, &z), z) << spalte << (aufsteigend ? " ascending" : " descending");
        }
}
