#include "systems/Garantiepruefung.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace Systeme {

namespace {

struct TBinomTafel {
    uint64_t w[65][8]{};
    TBinomTafel()
    {
        for (int n = 0; n <= 64; ++n) {
            w[n][0] = 1;
            for (int r = 1; r <= 7; ++r)
                w[n][r] = n == 0 ? 0 : w[n - 1][r - 1] + w[n - 1][r];
        }
    }
};

const TBinomTafel& Tafel()
{
    static const TBinomTafel t;
    return t;
}

// Depth-first search for a k-set none of whose g-subsets lies in a ticket.
// masken[rank of a (g-1)-set S] = the numbers x for which S + {x} lies in a ticket.
struct TSuche {
    const std::vector<uint64_t>& masken;
    const TBinomTafel& b;
    int g, k;
    std::array<int, 6> p{};  // chosen numbers, ascending (0-based)
    TPruefung* ergebnis;

    // Adds x as element number m (p[0..m-1] chosen) and narrows the candidates.
    bool Finde(int m, uint64_t kandidaten)
    {
        if (m == k) {
            ergebnis->LueckeGroesse = k;
            for (int i = 0; i < k; ++i)
                ergebnis->Luecke[std::size_t(i)] = uint8_t(p[std::size_t(i)] + 1);
            return true;
        }
        while (kandidaten) {
            if (std::popcount(kandidaten) < k - m)
                return false;
            const int x = std::countr_zero(kandidaten);
            kandidaten &= kandidaten - 1;
            p[std::size_t(m)] = x;
            uint64_t weiter = kandidaten;
            // New (g-1)-subsets of p[0..m]: x together with each (g-2)-subset of p[0..m-1].
            const int r = g - 2;
            if (r >= 0 && m >= r) {
                std::array<int, 6> idx{};
                for (int i = 0; i < r; ++i)
                    idx[std::size_t(i)] = i;
                for (;;) {
                    uint64_t rang = b.w[x][r + 1];
                    for (int i = 0; i < r; ++i)
                        rang += b.w[p[std::size_t(idx[std::size_t(i)])]][i + 1];
                    weiter &= ~masken[rang];
                    if (!NaechsteAuswahl(idx, r, m))
                        break;
                }
            }
            if (Finde(m + 1, weiter))
                return true;
        }
        return false;
    }
};

}  // namespace

const uint64_t (&BinomTafel())[65][8] { return Tafel().w; }

uint64_t Binom(int n, int r)
{
    if (n < 0 || n > 64 || r < 0 || r > 7)
        return 0;
    return Tafel().w[n][r];
}

TPruefung GarantiePruefen(std::span<const uint8_t> tickets, int g, int k, int v)
{
    TPruefung ergebnis;
    if (g < 1 || k < g || k > 6 || v < 6 || v > 49 || tickets.size() % 6 != 0)
        return ergebnis;
    const TBinomTafel& b = Tafel();
    std::vector<uint64_t> masken(std::size_t(b.w[v][g - 1]), 0);

    // Mark the g-subsets of every ticket through their (g-1)-subsets.
    const int s = g - 1;
    for (std::size_t t = 0; t < tickets.size(); t += 6) {
        std::array<int, 6> e{};
        uint64_t maske = 0;
        for (int i = 0; i < 6; ++i) {
            const int pos = tickets[t + std::size_t(i)];
            if (pos < 1 || pos > v || (maske >> (pos - 1) & 1))
                return ergebnis;
            maske |= uint64_t(1) << (pos - 1);
            e[std::size_t(i)] = pos - 1;
        }
        std::sort(e.begin(), e.end());
        std::array<int, 6> idx{};
        for (int i = 0; i < s; ++i)
            idx[std::size_t(i)] = i;
        for (;;) {
            uint64_t rang = 0, teil = 0;
            for (int i = 0; i < s; ++i) {
                const int x = e[std::size_t(idx[std::size_t(i)])];
                rang += b.w[x][i + 1];
                teil |= uint64_t(1) << x;
            }
            masken[rang] |= maske & ~teil;
            if (!NaechsteAuswahl(idx, s, 6))
                break;
        }
    }

    uint64_t alle = v == 64 ? ~uint64_t(0) : (uint64_t(1) << v) - 1;
    if (g == 1)
        alle &= ~masken[0];
    TSuche suche{masken, b, g, k, {}, &ergebnis};
    ergebnis.Erfuellt = !suche.Finde(0, alle);
    return ergebnis;
}

}  // namespace Systeme
