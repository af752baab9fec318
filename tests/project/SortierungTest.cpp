#include "Hilfen.h"
#include "common/Referenz.h"
#include "common/TestUmgebung.h"
#include "project/Aktivierung.h"
#include "project/Generierung.h"
#include "project/Sortierung.h"
#include "project/Trefferermittlung.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>
#include <numeric>
#include <optional>

namespace {

// The sorts as the program has always run them, step by step.
int feld(const TKombination& k, int spalte) {
    if (spalte == kSpalteNR) return k.NR;
    if (spalte < kSpalteT0) return k.Z[spalte - kSpalteZ1];
    if (spalte < kSpalteAktiv) return k.T[spalte - kSpalteT0];
    return k.Aktiv;
}

void referenzSortieren(KombiTabelle& t, int spalte, bool auf) {
    const int32_t n = t.Anzahl;
    if (spalte == kSpalteNR) {
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int32_t i = 1; i <= n; ++i)
                if (t[i].NR != i) {
                    std::swap(t[i], t[t[i].NR]);
                    weiter = true;
                }
        }
        if (!auf)
            for (int32_t i = 1; i <= n / 2; ++i) std::swap(t[i], t[n + 1 - i]);
        return;
    }
    if (n < 2) return;
    if (spalte == kSpalteAktiv) {
        int32_t j = 1;
        for (int32_t p = 1; p <= n; ++p)
            if (t[p].Aktiv == (auf ? 0 : 1)) std::swap(t[p], t[j++]);
        return;
    }
    std::vector<int> werte;
    if (spalte < kSpalteT0) {
        for (int v = 1; v <= 49; ++v) werte.push_back(v);
    } else {
        int klein = 65535, gross = 0;
        for (int32_t p = 1; p <= n; ++p) {
            klein = std::min(klein, feld(t[p], spalte));
            gross = std::max(gross, feld(t[p], spalte));
        }
        for (int v = klein; v <= gross; ++v) werte.push_back(v);
    }
    if (!auf) std::reverse(werte.begin(), werte.end());
    int32_t j = 1;
    for (int v : werte)
        for (int32_t p = j; p <= n; ++p)
            if (feld(t[p], spalte) == v) std::swap(t[p], t[j++]);
}

std::vector<TKombination> sortierTabelle(std::mt19937& rng, size_t n, Mischung art) {
    auto v = ZufallsKombis(rng, n, art);
    std::vector<int32_t> nr(v.size());
    for (size_t i = 0; i < nr.size(); ++i) nr[i] = static_cast<int32_t>(i + 1);
    std::shuffle(nr.begin(), nr.end(), rng);
    std::uniform_int_distribution<int> proz(0, 99);
    for (size_t i = 0; i < v.size(); ++i) {
        TKombination& k = v[i];
        k.NR = nr[i];
        k.T[0] = static_cast<uint16_t>(proz(rng) % 4);                                    // few values
        k.T[1] = static_cast<uint16_t>(proz(rng) < 3 ? rng() % 5000 : 5000);              // backlog-like
        k.T[2] = static_cast<uint16_t>(400 + std::binomial_distribution<int>(200, 0.5)(rng));
        k.T[3] = static_cast<uint16_t>(proz(rng) < 50 ? 0 : 7);
        k.T[4] = static_cast<uint16_t>(rng() % 150);                                        // many mid-sized
        k.T[5] = static_cast<uint16_t>((i / 37 + rng() % 3) % 120);                         // in runs, as neighbours
        k.T[6] = static_cast<uint16_t>(rng() % 3000);
        for (auto& r : k.Reserve) r = static_cast<uint8_t>(rng());
    }
    return v;
}

} // namespace

TEST(Sortierung, UnstableTiesAndActivationPattern) {
    struct Fall {
        int spalte;
        bool auf;
        std::vector<int> werte;  // the column's values by entry
        std::vector<int> folge;  // entries afterwards, by old position
    } faelle[] = {
        {kSpalteAktiv, true, {1, 0, 1, 0}, {2, 4, 3, 1}},
        {kSpalteAktiv, false, {0, 1, 2, 1}, {2, 4, 3, 1}},
        {kSpalteT0, true, {0, 1, 1, 0}, {1, 4, 3, 2}},
        {kSpalteT0 + 2, false, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {kSpalteZ1 + 2, false, {9, 3, 9, 40, 3}, {4, 3, 1, 2, 5}},
    };
    for (const Fall& f : faelle) {
        std::vector<TKombination> v;
        for (size_t i = 0; i < f.werte.size(); ++i) {
            TKombination k = Kombi({1, 2, 3, 44, 45, 46}, 1, static_cast<int32_t>(i + 1));
            if (f.spalte == kSpalteAktiv) k.Aktiv = static_cast<uint8_t>(f.werte[i]);
            else if (f.spalte < kSpalteT0) k.Z[f.spalte - kSpalteZ1] = static_cast<uint8_t>(f.werte[i]);
            else k.T[f.spalte - kSpalteT0] = static_cast<uint16_t>(f.werte[i]);
            v.push_back(k);
        }
        KombiTabelle t;
        Fuellen(t, v);
        ASSERT_TRUE(KombinationenSortieren(t, f.spalte, f.auf));
        std::vector<int> folge;
        for (const TKombination& k : t) folge.push_back(k.NR);
        EXPECT_EQ(folge, f.folge) << f.spalte << " " << f.auf;
        ASSERT_TRUE(KombinationenSortieren(t, kSpalteNR, true));
        for (int32_t i = 1; i <= t.Anzahl; ++i) EXPECT_TRUE(Gleich(t[i], v[static_cast<size_t>(i - 1)]));
    }
}

// All 30 sorts against the step-by-step method: tables with repeats, numbers out of
// order and out of range, counters with few values, many values and backlog-like
// spreads, Aktiv 0/1/2; each sort applied to the result of the one before.
TEST(Sortierung, AllColumnsAgreeWithTheStepByStepMethod) {
    std::mt19937 rng(2024);
    for (Mischung art : {Mischung::Laeufe, Mischung::Verwuerfelt}) {
        const auto v = sortierTabelle(rng, 3000, art);
        KombiTabelle schnell, referenz;
        Fuellen(schnell, v);
        Fuellen(referenz, v);
        for (int spalte = kSpalteNR; spalte <= kSpalteAktiv; ++spalte)
            for (bool auf : {true, false}) {
                std::vector<QString> texte;
                TRueckmeldung r;
                r.Status = [&](const QString& s) { texte.push_back(s); };
                ASSERT_TRUE(KombinationenSortieren(schnell, spalte, auf, r));
                referenzSortieren(referenz, spalte, auf);
                ASSERT_EQ(ErsteAbweichung(schnell, referenz), 0) << spalte << (auf ? " auf" : " ab");
                ASSERT_EQ(texte.size(), 1u);
            }
    }
    EXPECT_FALSE([] {
        KombiTabelle t(1);
        return KombinationenSortieren(t, 16, true);
    }());
}

// A table large enough for the worker threads to share the passes (and the NR
// placement its blocks, and the swaps of large buckets), with buckets of every size
// (some with their entries in runs, as neighbouring combinations have them) and
// reserve bytes of every value: each sort against the step-by-step method, one after
// the other.
TEST(Sortierung, LargeTablesAgreeWithTheStepByStepMethod) {
    std::mt19937 rng(515);
    const auto v = sortierTabelle(rng, 600000, Mischung::Verwuerfelt);
    KombiTabelle schnell, referenz;
    Fuellen(schnell, v);
    Fuellen(referenz, v);
    const std::pair<int, bool> sorten[] = {{kSpalteT0, true},       {kSpalteZ1 + 2, false}, {kSpalteT0 + 3, false},
                                           {kSpalteT0 + 4, true},   {kSpalteT0 + 5, false}, {kSpalteT0 + 4, false},
                                           {kSpalteAktiv, true},    {kSpalteZ1, true},      {kSpalteT0 + 5, true},
                                           {kSpalteT0 + 1, true},   {kSpalteT0, false}};
    for (auto [spalte, auf] : sorten) {
        ASSERT_TRUE(KombinationenSortieren(schnell, spalte, auf));
        referenzSortieren(referenz, spalte, auf);
        ASSERT_EQ(ErsteAbweichung(schnell, referenz), 0) << spalte << (auf ? " auf" : " ab");
    }
    // back by NR: every record at the place its NR names
    ASSERT_TRUE(KombinationenSortieren(schnell, kSpalteNR, true));
    for (const TKombination& k : v) ASSERT_TRUE(Gleich(schnell[k.NR], k)) << k.NR;
}

// One column whose values hold every size of bucket, on a table large enough for
// the worker threads: a third of the table in one value and a seventh in another,
// between values of a few hundred entries (which fill groups of turns worked out
// together), values just below and just above 2^14 entries (from there a turn is
// swapped on its own), values that do not occur; and a number column with numbers
// outside 1..49, whose records are never collected and move along with the others.
// Each sort against the step-by-step method, one after the other.
TEST(Sortierung, BucketsOfEverySizeInOneColumn) {
    std::mt19937 rng(77);
    auto v = sortierTabelle(rng, 700000, Mischung::Verwuerfelt);
    std::uniform_int_distribution<int> tausend(0, 999);
    for (TKombination& k : v) {
        const int r = tausend(rng);
        int wert = r < 300 ? 500 : r < 450 ? 303 : r < 472 ? 301 : r < 497 ? 302 : tausend(rng);
        if (wert % 7 == 3) wert = 500;  // (values that do not occur)
        k.T[0] = static_cast<uint16_t>(wert);
        if (r % 97 == 0) k.Z[2] = static_cast<uint8_t>(r % 2 == 0 ? 0 : 50 + r % 200);
    }
    KombiTabelle schnell, referenz;
    Fuellen(schnell, v);
    Fuellen(referenz, v);
    for (auto [spalte, auf] : {std::pair{kSpalteT0, true}, std::pair{kSpalteZ1 + 2, false}, std::pair{kSpalteT0, false},
                               std::pair{kSpalteZ1 + 2, true}}) {
        ASSERT_TRUE(KombinationenSortieren(schnell, spalte, auf));
        referenzSortieren(referenz, spalte, auf);
        ASSERT_EQ(ErsteAbweichung(schnell, referenz), 0) << spalte << (auf ? " auf" : " ab");
    }
}

TEST(Sortierung, StatusTexts) {
    struct Fall {
        int spalte;
        bool auf;
        const char* text;
    } faelle[] = {
        {kSpalteNR, false, "Elemente werden nach NR-Spalte sortiert"},
        {kSpalteZ1 + 2, true, "Elemente werden aufsteigend nach S3-Spalte sortiert"},
        {kSpalteZ1 + 2, false, "Elemente werden absteigend nach Z3-Spalte sortiert"},
        {kSpalteT0 + 4, true, "Elemente werden aufsteigend nach T4-Spalte sortiert"},
        {kSpalteT0, false, "Elemente werden absteigend nach T0-Spalte sortiert"},
        {kSpalteAktiv, true, "Elemente werden aufsteigend nach Aktiv-Spalte sortiert"},
    };
    for (const Fall& f : faelle) {
        KombiTabelle t;
        Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6}, 1, 2), Kombi({1, 2, 3, 4, 5, 7}, 1, 1)});
        QString text;
        TRueckmeldung r;
        r.Status = [&](const QString& s) { text = s; };
        KombinationenSortieren(t, f.spalte, f.auf, r);
        EXPECT_EQ(text, QString::fromUtf8(f.text));
    }
}

// NR values that are no permutation of 1..N (a foreign file): sorted by NR, equal NR
// in table order; nothing is lost.
TEST(Sortierung, NRThatIsNoPermutation) {
    std::mt19937 rng(5);
    auto v = ZufallsKombis(rng, 5000, Mischung::Gemischt);
    for (auto& k : v) k.NR = static_cast<int32_t>(rng() % 3000) - 100;
    v[7].NR = INT32_MIN;
    v[8].NR = INT32_MAX;
    KombiTabelle t;
    Fuellen(t, v);
    ASSERT_TRUE(KombinationenSortieren(t, kSpalteNR, true));
    std::stable_sort(v.begin(), v.end(), [](const TKombination& a, const TKombination& b) { return a.NR < b.NR; });
    KombiTabelle erwartet;
    Fuellen(erwartet, v);
    EXPECT_EQ(ErsteAbweichung(t, erwartet), 0);
    ASSERT_TRUE(KombinationenSortieren(t, kSpalteNR, false));
    std::reverse(v.begin(), v.end());
    Fuellen(erwartet, v);
    EXPECT_EQ(ErsteAbweichung(t, erwartet), 0);

    // a large table whose NR are 1..n but for one repeated, far from its first
    // (the check for a permutation runs in parts on the worker threads)
    auto gross = ZufallsKombis(rng, 600000, Mischung::Gemischt);
    std::vector<int32_t> nr(gross.size());
    std::iota(nr.begin(), nr.end(), 1);
    std::shuffle(nr.begin(), nr.end(), rng);
    for (size_t i = 0; i < gross.size(); ++i) gross[i].NR = nr[i];
    gross.back().NR = gross.front().NR;
    Fuellen(t, gross);
    ASSERT_TRUE(KombinationenSortieren(t, kSpalteNR, true));
    std::stable_sort(gross.begin(), gross.end(), [](const TKombination& a, const TKombination& b) { return a.NR < b.NR; });
    Fuellen(erwartet, gross);
    EXPECT_EQ(ErsteAbweichung(t, erwartet), 0);
}

TEST(Sortierung, VollByHitsAndBackByNR) {
    KombiTabelle t(kAlleKombinationen);
    ErstelleAlleKombis(t);
    ZiehungsTabelle z;
    ZiehungenAusDatei(TestDatei(QStringLiteral("losa.txt")), z);
    ASSERT_EQ(TrefferErmitteln(t, z, true), TAuswertung::Fertig);
    for (int32_t i = 1; i <= t.Anzahl; i += 3) t[i].Aktiv = 0;
    KombiTabelle referenz(kAlleKombinationen);
    std::memcpy(static_cast<void*>(referenz.Daten()), t.Daten(), sizeof(TKombination) * (kAlleKombinationen + 1u));
    referenz.Anzahl = t.Anzahl;
    for (auto [spalte, auf] : {std::pair{kSpalteT0 + 5, false}, std::pair{kSpalteT0 + 6, true}, std::pair{kSpalteAktiv, true}}) {
        ASSERT_TRUE(KombinationenSortieren(t, spalte, auf));
        referenzSortieren(referenz, spalte, auf);
        ASSERT_EQ(ErsteAbweichung(t, referenz), 0) << spalte;
    }
    ASSERT_TRUE(KombinationenSortieren(t, kSpalteNR, true));
    for (int32_t i = 1; i <= t.Anzahl; ++i) {
        ASSERT_EQ(t[i].NR, i);
        ASSERT_EQ(KombiRangUngeprueft<6>(t[i].Z), i);
    }
}

TEST(Aktivierung, ByHandAndByPosition) {
    KombiTabelle t;
    std::vector<TKombination> v;
    for (int i = 0; i < 100; ++i) v.push_back(Kombi({1, 2, 3, 4, 5, 6}, i % 3 == 0 ? 2 : 1, i + 1));
    Fuellen(t, v);
    EXPECT_TRUE(AktivUmschalten(t, 1));
    EXPECT_EQ(t[1].Aktiv, 0);  // 2 counts as active: it becomes 0
    EXPECT_TRUE(AktivUmschalten(t, 1));
    EXPECT_EQ(t[1].Aktiv, 1);
    for (int32_t zeile : {0, -1, 101}) {
        EXPECT_FALSE(AktivUmschalten(t, zeile));
        EXPECT_FALSE(BisHierSetzen(t, zeile, 0));
        EXPECT_FALSE(AbHierSetzen(t, zeile, 0));
    }
    EXPECT_EQ(ErsteAbweichung(t, [&] { KombiTabelle a; Fuellen(a, v); a[1].Aktiv = 1; return a; }()), 0);
    EXPECT_TRUE(BisHierSetzen(t, 30, 0));
    EXPECT_TRUE(AbHierSetzen(t, 90, 1));
    for (int32_t i = 1; i <= 100; ++i) EXPECT_EQ(t[i].Aktiv, i <= 30 ? 0 : i >= 90 ? 1 : v[size_t(i - 1)].Aktiv) << i;
    AlleSetzen(t, 1);
    for (const TKombination& k : t) EXPECT_EQ(k.Aktiv, 1);

    EXPECT_FALSE(Blockzahlen(t, 101));
    EXPECT_TRUE(Blockzahlen(t, 12));
    for (int32_t i = 1; i <= 100; ++i) EXPECT_EQ(t[i].Aktiv, (i - 1) % 8 == 0 && i <= 89 ? 1 : 0) << i;
}

namespace {
class Entfernen : public ::testing::Test {
protected:
    void TearDown() override {
        Abbruch = 0;
        Pumpe::SetzeJedesMal(false);
        SetzePumpHook({});
    }
};
} // namespace

TEST_F(Entfernen, KeepsTheActiveInOrderAndRenumbers) {
    KombiTabelle t;
    std::vector<TKombination> v = {Kombi({1, 2, 3, 4, 5, 6}, 0, 5), Kombi({1, 2, 3, 4, 5, 7}, 1, 4),
                                   Kombi({1, 2, 3, 4, 5, 8}, 2, 3), Kombi({1, 2, 3, 4, 5, 9}, 1, 2),
                                   Kombi({1, 2, 3, 4, 5, 10}, 0, 1)};
    v[3].T[4] = 77;
    Fuellen(t, v);
    QString text;
    TRueckmeldung r;
    r.Status = [&](const QString& s) { text = s; };
    EXPECT_TRUE(NichtAktiveEntfernen(t, r));
    EXPECT_EQ(text, QStringLiteral("Deaktivierte Elemente werden entfernt"));
    ASSERT_EQ(t.Anzahl, 2);
    v[1].NR = 1;
    v[3].NR = 2;
    EXPECT_TRUE(Gleich(t[1], v[1]));
    EXPECT_TRUE(Gleich(t[2], v[3]));
}

// A stop keeps what was not yet visited: at the start (set during the first pump)
// nothing is removed; in the middle, the entries from the stop on stay.
TEST_F(Entfernen, AStopKeepsTheEntriesNotYetVisited) {
    std::vector<TKombination> v;
    for (int i = 0; i < 50; ++i) v.push_back(Kombi({1, 2, 3, 4, 5, 6 + i % 40}, i % 2, 50 - i));
    for (int stoppBeiPumpe : {1, 21}) {
        KombiTabelle t;
        Fuellen(t, v);
        int pumpen = 0;
        Pumpe::SetzeJedesMal(true);
        SetzePumpHook([&] {
            if (++pumpen == stoppBeiPumpe) Abbruch = 1;
        });
        EXPECT_FALSE(NichtAktiveEntfernen(t));
        // pump 1 is the one before the pass; pump k+1 comes before entry k
        const int besucht = std::max(0, stoppBeiPumpe - 2);  // entries gone through before the stop
        std::vector<TKombination> erwartet;
        for (int i = 0; i < 50; ++i)
            if (i >= besucht || v[size_t(i)].Aktiv == 1) erwartet.push_back(v[size_t(i)]);
        ASSERT_EQ(t.Anzahl, static_cast<int32_t>(erwartet.size())) << stoppBeiPumpe;
        for (int32_t i = 1; i <= t.Anzahl; ++i) {
            erwartet[size_t(i - 1)].NR = i;
            EXPECT_TRUE(Gleich(t[i], erwartet[size_t(i - 1)])) << i;
        }
        Abbruch = 0;
    }
}

// After each sort the project is found in the order of that sort (Aktiv bytes 2 and
// every counter value included), and not in the other direction.
TEST(Sortierung, EachSortIsTheOrderTheTableIsFoundIn) {
    std::mt19937 rng(77);
    for (Mischung art : {Mischung::Laeufe, Mischung::Verwuerfelt}) {
        KombiTabelle t;
        Fuellen(t, sortierTabelle(rng, 3000, art));
        for (int spalte = kSpalteNR; spalte <= kSpalteAktiv; ++spalte)
            for (bool auf : {true, false}) {
                ASSERT_TRUE(KombinationenSortieren(t, spalte, auf));
                const TSpaltenordnung o = KombiSpaltenordnung(t, spalte);
                EXPECT_TRUE(auf ? o.Auf : o.Ab) << spalte << (auf ? " auf" : " ab");
                EXPECT_FALSE(auf ? o.Ab : o.Auf) << spalte << (auf ? " auf" : " ab");
                const TSortZustand z{spalte, auf};
                EXPECT_EQ(KombiSortZustand(t, &z), z);
            }
    }
}

// Which order a small project is found in: the order shown before while it still
// says something, else the first column the rows follow one way only, else none.
TEST(Sortierung, TheOrderAProjectIsFoundIn) {
    const TSortZustand keine{0, true};
    const struct {
        const char* name;
        std::vector<TKombination> zeilen;
        std::optional<TSortZustand> bisher;
        TSortZustand erwartet;
    } faelle[] = {
        {"empty", {}, std::nullopt, {1, true}},
        {"one row", {Kombi({1, 2, 3, 4, 5, 6}, 1, 1)}, TSortZustand{9, false}, {1, true}},
        {"NR descending", {Kombi({1, 2, 3, 4, 5, 8}, 1, 3), Kombi({1, 2, 3, 4, 5, 6}, 1, 2), Kombi({1, 2, 3, 4, 5, 7}, 1, 1)},
         std::nullopt, {1, false}},
        // Z6 follows NR here; the order shown still holds and is kept
        {"shown order kept", {Kombi({1, 2, 3, 4, 5, 6}, 1, 1), Kombi({1, 2, 3, 4, 5, 7}, 1, 2)}, TSortZustand{7, true},
         {7, true}},
        {"shown order no longer holds", {Kombi({1, 2, 3, 4, 5, 7}, 1, 1), Kombi({1, 2, 3, 4, 5, 6}, 1, 2)},
         TSortZustand{7, true}, {1, true}},
        // all 0T equal: in its order both ways, which says nothing
        {"shown order of equal keys",
         {Kombi({1, 2, 3, 4, 5, 9}, 1, 2), Kombi({1, 2, 3, 4, 5, 7}, 1, 3), Kombi({1, 2, 3, 4, 5, 8}, 1, 1)},
         TSortZustand{8, false}, keine},
        {"shown column outside the grid", {Kombi({1, 2, 3, 4, 5, 6}, 1, 1), Kombi({1, 2, 3, 4, 5, 7}, 1, 2)},
         TSortZustand{16, true}, {1, true}},
        // the descending Aktiv sort puts the 1 first, the rest (0 and 2) behind in any order
        {"Aktiv descending with a 2",
         {Kombi({1, 2, 3, 4, 5, 9}, 1, 2), Kombi({1, 2, 3, 4, 5, 7}, 2, 3), Kombi({1, 2, 3, 4, 5, 8}, 0, 1)}, std::nullopt,
         {15, false}},
        {"Aktiv ascending with a 2",
         {Kombi({1, 2, 3, 4, 5, 9}, 0, 2), Kombi({1, 2, 3, 4, 5, 7}, 2, 3), Kombi({1, 2, 3, 4, 5, 8}, 1, 1)}, std::nullopt,
         {15, true}},
        // a number outside 1..49 stays behind in both Z sorts
        {"Z6 ascending, 0 behind",
         {Kombi({1, 2, 3, 4, 5, 7}, 1, 2), Kombi({1, 2, 3, 4, 5, 9}, 1, 3), Kombi({1, 2, 3, 4, 5, 0}, 1, 1)}, std::nullopt,
         {7, true}},
        {"Z6 descending, 0 behind",
         {Kombi({1, 2, 3, 4, 5, 9}, 1, 2), Kombi({1, 2, 3, 4, 5, 7}, 1, 3), Kombi({1, 2, 3, 4, 5, 0}, 1, 1)}, std::nullopt,
         {7, false}},
        {"no order", {Kombi({1, 2, 3, 4, 5, 9}, 1, 2), Kombi({1, 2, 3, 4, 5, 7}, 1, 3), Kombi({1, 2, 3, 4, 5, 8}, 1, 1)},
         std::nullopt, keine},
    };
    for (const auto& f : faelle) {
        KombiTabelle t(8);
        Fuellen(t, f.zeilen);
        const TSortZustand* bisher = f.bisher ? &*f.bisher : nullptr;
        EXPECT_EQ(KombiSortZustand(t, bisher), f.erwartet) << f.name;
    }
}
