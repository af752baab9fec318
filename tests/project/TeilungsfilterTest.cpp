/*
 * Checks the divisor table, which holds for each divisor X of a range how many combinations stand
 * at multiples of X and the sums of their seven hit counters. Random projects go through both the
 * fast computation and a slow reference that really switches combinations on and off, and the two
 * must agree row by row and in the activation left behind. The other tests cover refused ranges,
 * stopping, the 32-bit product, applying selected rows to a project, and sorting. Positions and
 * rows count from 1 throughout.
 */
#include "Hilfen.h"
#include "project/Teilungsfilter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// The same seed gives the same project, so a test can build a second, equal table instead of
// copying one. The numbers are the same in each combination, because only position, activation and
// the counters matter here.
void Projekt(KombiTabelle& k, int32_t n, uint32_t saat) {
    std::mt19937 rng(saat);
    std::vector<TKombination> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // Activation is 0, 1 or 2. A 2 counts as not active, here and in the reference.
        v[static_cast<size_t>(i)] = Kombi({1, 2, 3, 4, 5, 6}, static_cast<int>(rng() % 3), i + 1);
        for (auto& t : v[static_cast<size_t>(i)].T) t = static_cast<uint16_t>(rng());
    }
    Fuellen(k, v);
}

std::string Aktivmuster(const KombiTabelle& k) {
    std::string s;
    for (const TKombination& c : k) s += c.Aktiv == 1 ? '1' : '0';
    return s;
}

// The computation as the window has always run it: per divisor every combination
// deactivated, every X-th activated, and the active ones counted.
void referenzBerechnen(TeilungTabelle& t, KombiTabelle& k, int32_t a, int32_t e) {
    // Kombis and T are added up in place, so the rows have to start at zero.
    TeilungenLeeren(t);
    // The range needs e - a + 1 rows, hence >= against the capacity: with 50 rows, 1..50 passes
    // and 1..51 leaves the table empty. The start must be at least 1, since a step of 0 would
    // never leave the inner loop.
    if (k.Anzahl <= 0 || e < a || e - a >= t.Kapazitaet) return;
    for (int32_t X = a; X <= e; ++X) {
        TTeilungZeile& z = t[++t.Anzahl];
        z.NR = t.Anzahl;
        z.Teilung = static_cast<uint32_t>(X);
        for (TKombination& c : k) c.Aktiv = 0;
        // With 10 combinations and X = 3 this activates 3, 6 and 9; an X above the count activates
        // none and the row stays at zero.
        for (int32_t j = X; j <= k.Anzahl; j += X) k[j].Aktiv = 1;
        for (const TKombination& c : k) {
            if (c.Aktiv != 1) continue;
            ++z.Kombis;
            for (int h = 0; h < 7; ++h) z.T[h] += c.T[h];
        }
        // Multiplied unsigned so that a large product wraps modulo 2^32; overflow in signed
        // arithmetic would be undefined.
        z.T6xTeilung = static_cast<int32_t>(static_cast<uint32_t>(z.T[6]) * static_cast<uint32_t>(X));
    }
}

// The fast computation with the project's end state as the window leaves it.
int32_t berechnen(TeilungTabelle& t, KombiTabelle& k, int32_t a, int32_t e) {
    const int32_t n = TeilungenBerechnen(t, k, a, e);
    // The computation itself leaves the activation alone, so the state of the last divisor, held
    // in row n, is set here. With no rows the project stays as it was.
    if (n > 0) NurJedeXteAktiv(k, t[n].Teilung);
    return n;
}

bool gleich(const TTeilungZeile& x, const TTeilungZeile& y) {
    return x.NR == y.NR && x.Teilung == y.Teilung && x.Kombis == y.Kombis && x.T6xTeilung == y.T6xTeilung &&
           x.Aktiv == y.Aktiv && std::equal(x.T, x.T + 7, y.T);
}

std::vector<int32_t> nummern(const TeilungTabelle& t) {
    std::vector<int32_t> v;
    for (const TTeilungZeile& z : t) v.push_back(z.NR);
    return v;
}

} // namespace

TEST(Teilungsfilter, TenCombinationsByOneTwoAndThree) {
    KombiTabelle k;
    Projekt(k, 10, 1);
    TeilungTabelle t(100);
    ASSERT_EQ(berechnen(t, k, 1, 3), 3);
    const uint32_t kombis[] = {10, 5, 3};
    // Multiples of each divisor up to 10, written out by hand so that the expected sums don't
    // depend on the reference.
    const std::vector<std::vector<int32_t>> stellen = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 4, 6, 8, 10}, {3, 6, 9}};
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(t[i].NR, i);
        EXPECT_EQ(t[i].Teilung, static_cast<uint32_t>(i));
        EXPECT_EQ(t[i].Kombis, kombis[i - 1]);
        for (int h = 0; h < 7; ++h) {
            int64_t s = 0;
            for (const int32_t j : stellen[static_cast<size_t>(i - 1)]) s += k[j].T[h];
            EXPECT_EQ(t[i].T[h], s);
        }
        EXPECT_EQ(t[i].Aktiv, 0);
    }
    EXPECT_EQ(Aktivmuster(k), "0010010010") << "the last divisor's combinations are the active ones";
}

TEST(Teilungsfilter, SameAsTheDivisorByDivisorComputation) {
    std::mt19937 rng(5);
    for (int runde = 0; runde < 200; ++runde) {
        const int32_t n = 1 + static_cast<int32_t>(rng() % 300);
        const int32_t a = 1 + static_cast<int32_t>(rng() % 320);
        // The end runs from a - 2 to a + 57, so the range has -1 to 58 divisors. Against the 50
        // rows below, that covers reversed, fitting and too long ranges; starts up to 320 also
        // pass the end of projects of at most 300 combinations.
        const int32_t e = a - 2 + static_cast<int32_t>(rng() % 60);
        KombiTabelle k, r;
        Projekt(k, n, static_cast<uint32_t>(runde));
        Projekt(r, n, static_cast<uint32_t>(runde));
        TeilungTabelle schnell(50), referenz(50);
        const int32_t m = berechnen(schnell, k, a, e);
        referenzBerechnen(referenz, r, a, e);
        ASSERT_EQ(m, referenz.Anzahl) << n << " " << a << ".." << e;
        for (int32_t i = 1; i <= m; ++i) ASSERT_TRUE(gleich(schnell[i], referenz[i])) << "row " << i;
        if (m > 0) {
            ASSERT_EQ(Aktivmuster(k), Aktivmuster(r));
        } else {
            // nothing computed: the project keeps its activation
            KombiTabelle unberuehrt;
            Projekt(unberuehrt, n, static_cast<uint32_t>(runde));
            ASSERT_EQ(Aktivmuster(k), Aktivmuster(unberuehrt));
        }
    }
}

TEST(Teilungsfilter, LargeProjectSmallAndLargeDivisors) {
    // more positions than one step of the pass, and divisors on both sides of a step
    const int32_t n = 200003;
    KombiTabelle k;
    Projekt(k, n, 9);
    TeilungTabelle t(kMaxTeilungZeilen);
    // In the last range, divisors up to 200003 meet exactly one combination, and those above it
    // meet none.
    for (const auto& [a, e] : {std::pair{1, kMaxTeilungZeilen}, std::pair{30000, 129999}, std::pair{150000, 210000}}) {
        SCOPED_TRACE(testing::Message() << a << ".." << e);
        ASSERT_EQ(TeilungenBerechnen(t, k, a, e), e - a + 1);
        // Samples the rows: each one up to 50, then in steps that grow with the index (50, 52, 54
        // and so on), as summing all of them directly would take long.
        for (int32_t i = 1; i <= t.Anzahl; i += 1 + i / 50) {
            const int64_t X = t[i].Teilung;
            ASSERT_EQ(X, a + i - 1);
            int64_t s[7] = {};
            uint32_t anzahl = 0;
            for (int64_t j = X; j <= n; j += X, ++anzahl)
                for (int h = 0; h < 7; ++h) s[h] += k[static_cast<int32_t>(j)].T[h];
            ASSERT_EQ(t[i].Kombis, anzahl) << X;
            for (int h = 0; h < 7; ++h) ASSERT_EQ(t[i].T[h], s[h]) << X << " column " << h;
        }
    }
}

TEST(Teilungsfilter, RangesThatAreNotComputed) {
    KombiTabelle k;
    Projekt(k, 20, 3);
    KombiTabelle leer;
    leer.Anlegen(10);
    TeilungTabelle t(100);
    struct Fall {
        const KombiTabelle* projekt;
        int32_t a, e, zeilen;
    };
    const Fall faelle[] = {
        {&k, 5, 4, 0},      // end below start
        {&k, 1, 100, 100},  // exactly the table's rows
        {&k, 1, 101, 0},    // one divisor too many
        {&k, 0, 5, 0},
        {&leer, 1, 3, 0},   // no combinations
        {&k, 21, 25, 5},    // divisors beyond the project: rows without combinations
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << ".." << f.e);
        // Leftovers from an earlier computation, so that a refused range has to reset both the row
        // count and the sums.
        t.Anzahl = 7;
        t[1].T[0] = 99;
        EXPECT_EQ(TeilungenBerechnen(t, *f.projekt, f.a, f.e), f.zeilen);
        EXPECT_EQ(t.Anzahl, f.zeilen);
        if (f.zeilen == 0) {
            EXPECT_EQ(t[1].T[0], 0) << "the table is cleared";
        }
    }
    // Relies on 21..25 being the last case: its five rows are still in the table.
    EXPECT_EQ(t[5].Kombis, 0u);
    EXPECT_EQ(t[5].T[0], 0);
}

// The callback asks for the stop on its second call. It must not be asked again, and the sums
// gathered until then must be gone from the table. The project has to be large enough for the pass
// to ask twice.
TEST(Teilungsfilter, StopGivesTheComputationUp) {
    const int32_t n = 100000;
    KombiTabelle k;
    Projekt(k, n, 4);
    TeilungTabelle t(1000);
    int aufrufe = 0;
    EXPECT_EQ(TeilungenBerechnen(t, k, 1, 1000, [&] { return ++aufrufe == 2; }), 0);
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(t.Anzahl, 0);
    EXPECT_EQ(t[1].T[0], 0);
}

// 46341 x 46341 is 2147488281, which no longer fits a signed 32-bit value and reads as 2147488281
// - 2^32 = -2147479015.
TEST(Teilungsfilter, SixHitsTimesDivisorWraps) {
    struct Fall {
        int64_t t6;
        uint32_t X;
        int32_t produkt;
    };
    const Fall faelle[] = {
        {4, 25, 100},
        {100000, 100000, 1410065408},           // 10^10 mod 2^32
        {46341, 46341, -2147479015},           // just past 2^31
        {(int64_t{1} << 32) + 3, 7, 21},        // only the low 32 bits count
        {0, 13983816, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(T6malTeilung(f.t6, f.X), f.produkt) << f.t6 << " x " << f.X;
}

TEST(Teilungsfilter, ApplyAddsEveryXthOfTheActiveRows) {
    KombiTabelle k;
    Projekt(k, 12, 2);
    TeilungTabelle t(10);
    ASSERT_EQ(TeilungenBerechnen(t, k, 2, 5), 4);
    // Aktiv in a row selects its divisor for applying. The range starts at 2, so row 1 holds
    // divisor 2 and row 2 divisor 3.
    t[1].Aktiv = 1;  // 2
    t[2].Aktiv = 1;  // 3
    // Clears the random activation, so that the pattern shows only what applying adds.
    for (TKombination& c : k) c.Aktiv = 0;
    TeilungenAnwenden(t, k);
    EXPECT_EQ(Aktivmuster(k), "011101011101") << "positions divisible by 2 or by 3";
    // Neither 1 nor 5 is a multiple of 2 or 3, so they stay active only if applying leaves other
    // positions alone.
    k[1].Aktiv = 1;
    k[5].Aktiv = 1;
    TeilungenAnwenden(t, k);
    EXPECT_EQ(Aktivmuster(k), "111111011101") << "nothing is deactivated";
}

TEST(Teilungsfilter, SortsAreTheStableExchangeSort) {
    std::mt19937 rng(8);
    // Columns 4 to 10 are the seven sums. A double holds all the values used here exactly, the
    // largest being 9000000000.
    auto schluessel = [](const TTeilungZeile& z, int spalte) -> double {
        switch (spalte) {
        case 1: return z.NR;
        case 2: return z.Teilung;
        case 3: return z.Kombis;
        case 11: return z.T6xTeilung;
        case 12: return z.Aktiv;
        default: return static_cast<double>(z.T[spalte - 4]);
        }
    };
    for (int runde = 0; runde < 200; ++runde) {
        const int32_t n = 1 + static_cast<int32_t>(rng() % 40);
        TeilungTabelle t(n);
        t.Anzahl = n;
        for (int32_t i = 1; i <= n; ++i) {
            TTeilungZeile& z = t[i];
            z = TTeilungZeile{};
            z.NR = i;
            // Few distinct values give many ties, which show whether the sort is stable. Values up
            // to 4000000000 would turn negative if compared as signed 32-bit numbers.
            z.Teilung = static_cast<uint32_t>(rng() % 5) * 1000000000u;
            z.Kombis = static_cast<uint32_t>(rng() % 4);
            // Sums beyond 32 bits: cut to the low half, 6000000000 would become 1705032704 and
            // sort before 3000000000.
            for (auto& s : z.T) s = static_cast<int64_t>(rng() % 4) * 3000000000LL;
            z.T6xTeilung = static_cast<int32_t>(rng() % 3) - 1;
            z.Aktiv = static_cast<uint8_t>(rng() % 2);
        }
        for (int spalte = 1; spalte <= kTeilungSpalten; ++spalte)
            for (const bool auf : {true, false}) {
                TeilungTabelle s(n), r(n);
                // Row 0 is unused but takes up space, so n + 1 rows have to be copied to include
                // row n.
                std::memcpy(static_cast<void*>(s.Daten()), t.Daten(), sizeof(TTeilungZeile) * static_cast<size_t>(n + 1));
                std::memcpy(static_cast<void*>(r.Daten()), t.Daten(), sizeof(TTeilungZeile) * static_cast<size_t>(n + 1));
                s.Anzahl = r.Anzahl = n;
                ASSERT_TRUE(TeilungenSortieren(s, spalte, auf));
                // Neighbours are exchanged only when strictly out of order, so equal keys keep
                // their order in both directions; descending is therefore not simply ascending
                // reversed. A pass without an exchange ends it.
                for (bool getauscht = true; getauscht;) {
                    getauscht = false;
                    for (int32_t i = 1; i < n; ++i) {
                        const double x = schluessel(r[i], spalte), y = schluessel(r[i + 1], spalte);
                        if (auf ? x > y : x < y) {
                            std::swap(r[i], r[i + 1]);
                            getauscht = true;
                        }
                    }
                }
                // NR is unique before sorting, so equal number sequences mean the same order, ties
                // included.
                ASSERT_EQ(nummern(s), nummern(r)) << "column " << spalte << " up " << auf;
            }
    }
}
