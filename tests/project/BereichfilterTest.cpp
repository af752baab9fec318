#include "Hilfen.h"
#include "project/Bereichfilter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// n combinations with hit counters that differ by position.
void Projekt(KombiTabelle& k, int32_t n, uint32_t saat = 1) {
    std::mt19937 rng(saat);
    std::vector<TKombination> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        v[static_cast<size_t>(i)] = Kombi({1, 2, 3, 4, 5, 6}, 1, i + 1);
        for (auto& t : v[static_cast<size_t>(i)].T) t = static_cast<uint16_t>(rng() % 70000);
    }
    Fuellen(k, v);
}

// The sorts as the window has always run them, step by step.
int64_t wert(const TBereichZeile& z, int spalte) { return spalte == 11 ? z.Aktiv : z.T[spalte - 4]; }

void referenzSortieren(BereichTabelle& t, int spalte, bool auf) {
    const int32_t n = t.Anzahl;
    if (n < 2) return;
    if (spalte <= 3) {
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int32_t i = 1; i <= n; ++i) {
                const int32_t b = t[i].NR;
                if (b != i) weiter = true;
                std::swap(t[i], t[b]);
            }
        }
        if (!auf)
            for (int32_t k = 1; k <= n / 2; ++k) std::swap(t[k], t[n + 1 - k]);
    } else if (spalte == 11) {
        int32_t next = 1;
        for (int32_t j = 1; j <= n; ++j)
            if (t[j].Aktiv == (auf ? 0 : 1)) std::swap(t[j], t[next++]);
    } else {
        // every value that occurs, from the smallest to the largest (or back)
        std::vector<int64_t> werte;
        for (int32_t i = 1; i <= n; ++i) werte.push_back(wert(t[i], spalte));
        std::sort(werte.begin(), werte.end());
        werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
        if (!auf) std::reverse(werte.begin(), werte.end());
        int32_t next = 1;
        for (const int64_t v : werte)
            for (int32_t q = next; q <= n; ++q)
                if (wert(t[q], spalte) == v) std::swap(t[next++], t[q]);
    }
}

std::string Aktivmuster(const KombiTabelle& k) {
    std::string s;
    for (const TKombination& c : k) s += c.Aktiv == 1 ? '1' : '0';
    return s;
}

std::vector<int32_t> nummern(const BereichTabelle& t) {
    std::vector<int32_t> v;
    for (const TBereichZeile& z : t) v.push_back(z.NR);
    return v;
}

} // namespace

TEST(Bereichfilter, LayoutOfTheBlocks) {
    struct Fall {
        int32_t n, K;
        int32_t pro, rest, zeilen;
        int32_t letzteStart, letzteEnde;
    };
    const Fall faelle[] = {
        {kAlleKombinationen, 2, 6991908, 0, 2, 6991909, kAlleKombinationen},
        {100, 7, 14, 2, 8, 99, 100},
        {5, 10, 1, -5, 10, 10, 10},  // fewer combinations than blocks: one position each
        {0, 3, 1, -3, 3, 3, 3},
        {kAlleKombinationen, kMaxBereichZeilen, 12, 0, kMaxBereichZeilen, kAlleKombinationen - 11, kAlleKombinationen},
    };
    BereichTabelle t(kMaxBereichZeilen);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n << " / " << f.K);
        const TBereichAufteilung a = BereichAufteilen(f.n, f.K);
        EXPECT_EQ(a.Pro, f.pro);
        EXPECT_EQ(a.Rest, f.rest);
        EXPECT_EQ(a.Zeilen(), f.zeilen);
        ASSERT_TRUE(BereicheAnlegen(t, a, f.n));
        EXPECT_EQ(t.Anzahl, 0) << "the layout alone shows no rows";
        const TBereichZeile& z = t[f.zeilen];
        EXPECT_EQ(z.NR, f.zeilen);
        EXPECT_EQ(z.Start, f.letzteStart);
        EXPECT_EQ(z.Ende, f.letzteEnde);
        EXPECT_EQ(t[1].Start, 1);
    }
}

TEST(Bereichfilter, LayoutBeyondTheTableIsRefused) {
    // K = 1165318 over 2000000 combinations needs a 1165319th row for the rest
    BereichTabelle t(kMaxBereichZeilen);
    const TBereichAufteilung a = BereichAufteilen(2000000, kMaxBereichZeilen);
    EXPECT_EQ(a.Rest, 2000000 - kMaxBereichZeilen);
    EXPECT_FALSE(BereicheAnlegen(t, a, 2000000));
    KombiTabelle k(2000000);
    k.Anzahl = 2000000;
    t.Anzahl = 5;
    EXPECT_FALSE(BereicheBerechnen(t, a, k));
    EXPECT_EQ(t.Anzahl, 0);
    // and on a small table, exactly at its capacity
    BereichTabelle klein(4);
    EXPECT_TRUE(BereicheAnlegen(klein, BereichAufteilen(12, 4), 12));
    EXPECT_FALSE(BereicheAnlegen(klein, BereichAufteilen(13, 4), 13));
    EXPECT_FALSE(BereicheAnlegen(klein, BereichAufteilen(5, 5), 5));
}

TEST(Bereichfilter, SumsCoverEveryPositionOnce) {
    KombiTabelle k;
    Projekt(k, 100);
    k[7].Aktiv = 0;  // inactive combinations count alike
    BereichTabelle t(100);
    for (int32_t K : {2, 7, 33, 100}) {
        SCOPED_TRACE(K);
        const TBereichAufteilung a = BereichAufteilen(100, K);
        ASSERT_TRUE(BereicheBerechnen(t, a, k));
        EXPECT_EQ(t.Anzahl, a.Zeilen());
        std::array<int64_t, 7> alle{};
        for (const TBereichZeile& z : t) {
            EXPECT_EQ(z.Aktiv, 0);
            for (int h = 0; h < 7; ++h) {
                int64_t s = 0;
                for (int32_t j = z.Start; j <= z.Ende; ++j) s += k[j].T[h];
                EXPECT_EQ(z.T[h], s) << "row " << z.NR << " column " << h;
                alle[static_cast<size_t>(h)] += z.T[h];
            }
        }
        for (int h = 0; h < 7; ++h) {
            int64_t s = 0;
            for (const TKombination& c : k) s += c.T[h];
            EXPECT_EQ(alle[static_cast<size_t>(h)], s);
        }
    }
}

TEST(Bereichfilter, ApplyClearsOnlyTheInactiveBlocks) {
    KombiTabelle k;
    Projekt(k, 100);
    k[3].Aktiv = 0;
    BereichTabelle t(20);
    ASSERT_TRUE(BereicheBerechnen(t, BereichAufteilen(100, 7), k));  // 7 x 14 + rest 99..100

    Summenzeilen::AlleSetzen(t, 1);
    BereicheAnwenden(t, k);
    EXPECT_EQ(std::string(Aktivmuster(k)), std::string(2, '1') + '0' + std::string(97, '1'))
        << "all blocks active: nothing changes, the inactive stay inactive";

    t[2].Aktiv = 0;  // positions 15..28
    t[8].Aktiv = 0;  // the rest 99..100
    BereicheAnwenden(t, k);
    for (int32_t j = 1; j <= 100; ++j)
        EXPECT_EQ(k[j].Aktiv, j == 3 || (j >= 15 && j <= 28) || j >= 99 ? 0 : 1) << j;

    Summenzeilen::AlleSetzen(t, 0);
    BereicheAnwenden(t, k);
    for (const TKombination& c : k) EXPECT_EQ(c.Aktiv, 0);

    // 5 combinations in 10 blocks: rows 6..10 lie beyond the project
    KombiTabelle fuenf;
    Projekt(fuenf, 5);
    ASSERT_TRUE(BereicheBerechnen(t, BereichAufteilen(5, 10), fuenf));
    ASSERT_EQ(t.Anzahl, 10);
    for (int32_t i = 6; i <= 10; ++i) EXPECT_EQ(t[i].T[0] + t[i].T[3], 0);
    Summenzeilen::AlleSetzen(t, 1);
    Summenzeilen::VonBisSetzen(t, 6, 10, 0);
    BereicheAnwenden(t, fuenf);
    EXPECT_EQ(Aktivmuster(fuenf), "11111");
}

TEST(Bereichfilter, SortsMatchTheStepByStepRoutines) {
    std::mt19937 rng(11);
    for (int runde = 0; runde < 300; ++runde) {
        const int32_t n = 1 + static_cast<int32_t>(rng() % 60);
        BereichTabelle t(n), r(n);
        t.Anzahl = n;
        const int werte = 1 + static_cast<int>(rng() % 6);  // few values: many ties
        for (int32_t i = 1; i <= n; ++i) {
            TBereichZeile& z = t[i];
            z = TBereichZeile{};
            z.NR = i;
            z.Start = i;
            z.Ende = i;
            for (auto& s : z.T) s = static_cast<int64_t>(rng() % werte) * (runde % 2 ? 1 : 4000000000LL) - 3;
            z.Aktiv = static_cast<uint8_t>(rng() % 2);
        }
        // from a sorted state, so that the NR placement has something to undo
        BereicheSortieren(t, 4 + static_cast<int>(rng() % 7), rng() % 2 == 0);
        for (int spalte = 1; spalte <= kBereichSpalten; ++spalte)
            for (const bool auf : {true, false}) {
                std::memcpy(static_cast<void*>(r.Daten()), t.Daten(), sizeof(TBereichZeile) * static_cast<size_t>(n + 1));
                r.Anzahl = n;
                BereichTabelle s(n);
                std::memcpy(static_cast<void*>(s.Daten()), t.Daten(), sizeof(TBereichZeile) * static_cast<size_t>(n + 1));
                s.Anzahl = n;
                ASSERT_TRUE(BereicheSortieren(s, spalte, auf));
                referenzSortieren(r, spalte, auf);
                ASSERT_EQ(nummern(s), nummern(r)) << "round " << runde << " column " << spalte << " up " << auf;
            }
    }
}

TEST(Bereichfilter, SortExamples) {
    BereichTabelle t(4);
    t.Anzahl = 4;
    const int64_t dreier[] = {5, 2, 5, 1};
    const uint8_t aktiv[] = {1, 0, 1, 0};
    for (int32_t i = 1; i <= 4; ++i) {
        t[i] = TBereichZeile{};
        t[i].NR = i;
        t[i].T[3] = dreier[i - 1];
        t[i].Aktiv = aktiv[i - 1];
    }
    BereicheSortieren(t, 7, true);
    EXPECT_EQ(nummern(t), (std::vector<int32_t>{4, 2, 3, 1})) << "unstable: rows of 5 in the order the sweep meets them";
    BereicheSortieren(t, 1, true);
    EXPECT_EQ(nummern(t), (std::vector<int32_t>{1, 2, 3, 4})) << "NR restores the block order";
    BereicheSortieren(t, 1, false);
    EXPECT_EQ(nummern(t), (std::vector<int32_t>{4, 3, 2, 1}));
    BereicheSortieren(t, 1, true);
    BereicheSortieren(t, 11, true);
    EXPECT_EQ(nummern(t), (std::vector<int32_t>{2, 4, 3, 1})) << "inactive first in their order, the others swapped along";
    EXPECT_FALSE(BereicheSortieren(t, 12, true));
}

TEST(Bereichfilter, ActivationTools) {
    BereichTabelle t(4);
    t.Anzahl = 4;
    const int64_t sechser[] = {0, 2, 0, 1};
    for (int32_t i = 1; i <= 4; ++i) {
        t[i] = TBereichZeile{};
        t[i].NR = i;
        t[i].T[6] = sechser[i - 1];
    }
    auto muster = [&] {
        std::string s;
        for (const TBereichZeile& z : t) s += static_cast<char>('0' + z.Aktiv);
        return s;
    };
    t[1].Aktiv = 1;
    Summenzeilen::SechserAktivieren(t);
    EXPECT_EQ(muster(), "1101") << "rows with 6 hits on, the others as they were";
    Summenzeilen::Umschalten(t);
    EXPECT_EQ(muster(), "0010");
    Summenzeilen::AbZeileSetzen(t, 3, 5, 1);
    EXPECT_EQ(muster(), "0011") << "rows N-1 and N only";
    Summenzeilen::AbZeileSetzen(t, 5, 1, 0);
    Summenzeilen::AbZeileSetzen(t, 1, 0, 1);
    EXPECT_EQ(muster(), "0011") << "a row beyond the table and no rows change nothing";
    Summenzeilen::MitAnzahlSetzen(t, 6, 0, 1);
    EXPECT_EQ(muster(), "1011") << "every row with no 6 hits, the others as they were";
    Summenzeilen::MitAnzahlSetzen(t, 6, 2, 1);
    Summenzeilen::MitAnzahlSetzen(t, 6, 0, 0);
    Summenzeilen::MitAnzahlSetzen(t, 7, 1, 0);
    EXPECT_EQ(muster(), "0101");
    Summenzeilen::BisHierSetzen(t, 0, 0);
    Summenzeilen::AbHierSetzen(t, 0, 0);
    Summenzeilen::AbHierSetzen(t, 5, 0);
    EXPECT_EQ(muster(), "0101") << "the row beside the data rows touches nothing";
    Summenzeilen::AbHierSetzen(t, 3, 0);
    Summenzeilen::BisHierSetzen(t, 2, 1);
    EXPECT_EQ(muster(), "1100");
    EXPECT_EQ(Summenzeilen::AktiveZaehlen(t), std::make_pair(2, 2));
}
