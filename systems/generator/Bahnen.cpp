/*
 * Searches for Steiner systems with blocks of six points by prescribing a symmetry group. Psl2
 * lists a group as explicit permutations; SteinerAusBahnen has Zerlegen split the 6-sets and the
 * t-sets into orbits under it, keeps the 6-set orbits that cover no t-set twice, and looks for a
 * selection that covers each t-orbit once. The group must be passed complete, not as generators,
 * since an orbit is formed by applying each listed permutation once to one set.
 */
#include "systems/generator/Bahnen.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace Generator {

std::vector<Permutation> Psl2(int q)
{
    auto inv = [q](int x) {
        for (int y = 1; y < q; ++y)
            if (x * y % q == 1)
                return y;
        return 0;
    };
    std::vector<bool> quadrat(std::size_t(q), false);
    for (int x = 1; x < q; ++x)
        quadrat[std::size_t(x * x % q)] = true;
    std::set<Permutation> gruppe;
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c)
                for (int d = 0; d < q; ++d) {
                    // The added q brings a negative remainder into 0..q-1: for q = 7 a determinant
                    // of -1 becomes 6, which is not among the squares 1, 2, 4, so the matrix is
                    // skipped. A square determinant can be scaled to 1, which is what membership
                    // in PSL asks for.
                    const int det = ((a * d - b * c) % q + q) % q;
                    if (det == 0 || !quadrat[std::size_t(det)])
                        continue;
                    Permutation p(std::size_t(q + 1));
                    for (int z = 0; z <= q; ++z) {
                        int bild;
                        if (z == q)
                            bild = c == 0 ? q : a * inv(c) % q;
                        else {
                            const int nenner = (c * z + d) % q;
                            bild = nenner == 0 ? q : (a * z + b) % q * inv(nenner) % q;
                        }
                        p[std::size_t(z)] = uint8_t(bild);
                    }
                    // Matrices that differ by a scalar factor give the same permutation, and the
                    // set keeps it once; q = 5 ends with 60 permutations.
                    gruppe.insert(p);
                }
    return std::vector<Permutation>(gruppe.begin(), gruppe.end());
}

namespace {

Maske Bild(Maske m, const Permutation& p)
{
    Maske r = 0;
    for (; m; m &= m - 1)
        r |= Maske(1) << p[std::size_t(std::countr_zero(m))];
    return r;
}

struct Zerlegung {
    std::vector<Maske> vertreter;
    std::vector<uint32_t> groesse;
    std::vector<uint32_t> id;  // per rank (only when asked)
};

Zerlegung Zerlegen(int n, int s, const std::vector<Permutation>& gruppe, bool mitId)
{
    Zerlegung z;
    const uint64_t anzahl = C(n, s);
    std::vector<uint64_t> gesehen((anzahl + 63) / 64, 0);
    if (mitId)
        z.id.assign(anzahl, 0);
    for (uint64_t r = 0; r < anzahl; ++r) {
        if (gesehen[r / 64] >> (r % 64) & 1)
            continue;
        // The lowest rank not yet seen opens a new orbit, and its images under the whole group are
        // that orbit. Several permutations can yield one image, so only a newly marked rank adds
        // to groesse.
        const Maske m = AusRang(r, s, n);
        const uint32_t nummer = uint32_t(z.vertreter.size());
        uint32_t groesse = 0;
        for (const Permutation& p : gruppe) {
            const uint32_t b = Rang(Bild(m, p));
            if (gesehen[b / 64] >> (b % 64) & 1)
                continue;
            gesehen[b / 64] |= uint64_t(1) << (b % 64);
            ++groesse;
            if (mitId)
                z.id[b] = nummer;
        }
        z.vertreter.push_back(m);
        z.groesse.push_back(groesse);
    }
    return z;
}

}  // namespace

std::optional<Tabelle> SteinerAusBahnen(int n, int t, const std::vector<Permutation>& gruppe)
{
    const Zerlegung sechs = Zerlegen(n, 6, gruppe, false);
    const Zerlegung klein = Zerlegen(n, t, gruppe, true);
    const std::size_t zeilen = klein.vertreter.size();
    std::fprintf(stderr, "%zu Bahnen von 6-Mengen, %zu von %d-Mengen\n", sechs.vertreter.size(), zeilen, t);
    // Columns usable in an exact cover: each covered t-set lies in exactly one block of the orbit.
    struct Spalte { std::size_t bahn; std::vector<uint32_t> zeilen; };
    std::vector<Spalte> spalten;
    for (std::size_t o = 0; o < sechs.vertreter.size(); ++o) {
        std::vector<uint32_t> anzahl(zeilen, 0);
        Teilmengen(sechs.vertreter[o], t, [&](Maske m) { ++anzahl[klein.id[Rang(m)]]; });
        bool brauchbar = true;
        Spalte s{o, {}};
        for (std::size_t p = 0; p < zeilen && brauchbar; ++p) {
            if (!anzahl[p])
                continue;
            // Counts pairs of a block and a t-set inside it. Symmetry spreads them evenly over
            // t-orbit p, so the product equals the orbit's size exactly when each t-set lies in
            // one block. 14 blocks with 3 each fit an orbit of 42, but not one of 21, where each
            // t-set would be covered twice.
            const uint64_t lambda_mal = uint64_t(sechs.groesse[o]) * anzahl[p];
            if (lambda_mal != klein.groesse[p])
                brauchbar = false;
            s.zeilen.push_back(uint32_t(p));
        }
        if (brauchbar)
            spalten.push_back(std::move(s));
    }
    std::vector<std::vector<std::size_t>> proZeile(zeilen);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        for (uint32_t p : spalten[i].zeilen)
            proZeile[p].push_back(i);
    std::vector<int> gedeckt(zeilen, 0);
    std::vector<std::size_t> wahl;
    uint64_t knoten = 0;
    std::function<bool()> suche = [&]() -> bool {
        // The node limit also ends the search with false, so an empty result can mean that the
        // search was given up, not that no design exists.
        if (++knoten > 50000000)
            return false;
        std::size_t beste = zeilen, wenigste = SIZE_MAX;
        for (std::size_t p = 0; p < zeilen; ++p) {
            if (gedeckt[p])
                continue;
            std::size_t n_ = 0;
            for (std::size_t i : proZeile[p]) {
                bool frei = true;
                for (uint32_t q : spalten[i].zeilen)
                    frei = frei && !gedeckt[q];
                n_ += frei;
            }
            // Branching on the row with the fewest free columns keeps the tree small; a row with
            // none counts 0, and the loop below then fails at once.
            if (n_ < wenigste) {
                wenigste = n_;
                beste = p;
            }
        }
        if (beste == zeilen)
            return true;
        for (std::size_t i : proZeile[beste]) {
            bool frei = true;
            for (uint32_t q : spalten[i].zeilen)
                frei = frei && !gedeckt[q];
            if (!frei)
                continue;
            for (uint32_t q : spalten[i].zeilen)
                gedeckt[q] = 1;
            wahl.push_back(i);
            if (suche())
                return true;
            wahl.pop_back();
            for (uint32_t q : spalten[i].zeilen)
                gedeckt[q] = 0;
        }
        return false;
    };
    if (!suche())
        return std::nullopt;
    Tabelle tab{t, t, n, {}};
    for (std::size_t i : wahl) {
        std::set<Maske> bahn;
        for (const Permutation& p : gruppe)
            bahn.insert(Bild(sechs.vertreter[spalten[i].bahn], p));
        tab.tickets.insert(tab.tickets.end(), bahn.begin(), bahn.end());
    }
    return tab;
}

}  // namespace Generator
