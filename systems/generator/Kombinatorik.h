#pragma once
// Small combinatorial helpers of the table generator: binomials, colex ranks,
// subsets of a ticket, tickets as bit masks over positions 0..v-1.

#include "systems/Garantiepruefung.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace Generator {

using Maske = uint64_t;

// The binomial table, looked up once (the ranks below run in the searches'
// innermost loops).
struct Binomial {
    const uint64_t (&w)[65][8];
};
inline const Binomial kBinomial{Systeme::BinomTafel()};
inline const Binomial& B() { return kBinomial; }
inline uint64_t C(int n, int r) { return Systeme::Binom(n, r); }

// Colex rank of the set of bits in m (at most 7 bits).
inline uint32_t Rang(Maske m)
{
    uint64_t r = 0;
    int i = 1;
    while (m) {
        r += B().w[std::countr_zero(m)][i++];
        m &= m - 1;
    }
    return uint32_t(r);
}

// Set of colex rank r among the r-subsets of size s.
inline Maske AusRang(uint64_t rang, int s, int v)
{
    Maske m = 0;
    int x = v - 1;
    for (int i = s; i >= 1; --i) {
        while (B().w[x][i] > rang)
            --x;
        rang -= B().w[x][i];
        m |= Maske(1) << x;
        --x;
    }
    return m;
}

// Every s-subset of the numbers e[0..n-1], each joined to `basis`.
template <std::size_t N, class F>
inline void Auswahlen(const std::array<int, N>& e, int n, int s, Maske basis, F&& f)
{
    if (s == 0) {
        f(basis);
        return;
    }
    if (s > n)
        return;
    std::array<int, 8> idx{};
    for (int i = 0; i < s; ++i)
        idx[std::size_t(i)] = i;
    for (;;) {
        Maske m = basis;
        for (int i = 0; i < s; ++i)
            m |= Maske(1) << e[std::size_t(idx[std::size_t(i)])];
        f(m);
        if (!Systeme::NaechsteAuswahl(idx, s, n))
            return;
    }
}

// All s-subsets of a mask (callback with the submask).
template <class F>
inline void Teilmengen(Maske m, int s, F&& f)
{
    std::array<int, 8> e{};
    int n = 0;
    for (Maske t = m; t; t &= t - 1)
        e[std::size_t(n++)] = std::countr_zero(t);
    Auswahlen(e, n, s, 0, f);
}

// All k-supersets of m inside 0..v-1 (callback with the superset).
template <class F>
inline void Obermengen(Maske m, int k, int v, F&& f)
{
    const int fehlt = k - std::popcount(m);
    if (fehlt < 0)
        return;
    std::array<int, 64> rest{};
    int n = 0;
    for (int x = 0; x < v; ++x)
        if (!(m >> x & 1))
            rest[std::size_t(n++)] = x;
    Auswahlen(rest, n, fehlt, m, f);
}

struct Tabelle {
    int g = 0, k = 0, v = 0;
    std::vector<Maske> tickets;
};

// Random numbers (xorshift), deterministic per seed.
struct Zufall {
    uint64_t s;
    explicit Zufall(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t operator()()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    uint32_t Bis(uint32_t n) { return uint32_t((*this)() % n); }
    double Eins() { return double((*this)() >> 11) / double(uint64_t(1) << 53); }
};

}  // namespace Generator
