/*
 * Builds block families in which each p-set of n points meets some block in at least t points, and
 * keeps the smallest ones found in a table keyed by (n, k, p, t), k being the limit on block size.
 * Free functions construct, combine, check and thin families held as bit masks. A solved table
 * entry holds either the blocks or a recipe that points at other entries: Rechnen compares sizes
 * and writes recipes, Bauen turns a recipe into blocks, and Herkunft describes it in words.
 */
#include "systems/generator/Bausteine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace Generator {

namespace {

// The s-subsets of 0..n-1 as masks, in colex order (the next one by the
// lowest run of bits moved up).
template <class F>
void AlleTeilmengen(int n, int s, F&& f)
{
    if (s > n || s < 0)
        return;
    if (s == 0) {
        f(Maske(0));
        return;
    }
    // A shift by 64 is undefined, so n = 64 has no end mask; there the walk stops when m + c
    // overflows to 0.
    const Maske ende = n >= 64 ? 0 : Maske(1) << n;
    for (Maske m = (Maske(1) << s) - 1; m < ende || (n >= 64 && m != 0);) {
        f(m);
        const Maske c = m & (~m + 1);
        const Maske r = m + c;
        if (r == 0)
            return;
        // The lowest run of ones gives its top bit to the next place and the rest drop to the
        // bottom: m = 0110 has c = 2 and r = 1000, leaving one bit to restore, so 1001 follows.
        m = (((r ^ m) >> 2) / c) | r;
    }
}

// The p-sets of 0..n-1 meeting b in at least t points (s of b, p - s of the
// rest), as colex ranks.
template <class F>
void Getroffene(int n, int p, int t, Maske b, F&& f)
{
    std::array<int, 64> aussen{};
    std::array<int, 8> innen{};
    int na = 0, ni = 0;
    for (int x = 0; x < n; ++x)
        if (b >> x & 1)
            innen[std::size_t(ni++)] = x;
        else
            aussen[std::size_t(na++)] = x;
    for (int s = t; s <= std::min(p, ni); ++s)
        AlleTeilmengen(ni, s, [&](Maske si) {
            Maske S = 0;
            for (Maske r = si; r; r &= r - 1)
                S |= Maske(1) << innen[std::size_t(std::countr_zero(r))];
            AlleTeilmengen(na, p - s, [&](Maske ri) {
                Maske R = S;
                for (Maske r = ri; r; r &= r - 1)
                    R |= Maske(1) << aussen[std::size_t(std::countr_zero(r))];
                f(Rang(R));
            });
        });
}

// The p-sets a block of k meets in at least t points.
uint64_t Treffer(int n, int k, int p, int t)
{
    uint64_t treffer = 0;
    // For n = 10, k = 4, p = 3, t = 2 this is C(4,2) * C(6,1) + C(4,3) * C(6,0) = 36 + 4 = 40.
    for (int s = t; s <= std::min(k, p); ++s)
        treffer += C(k, s) * C(n - k, p - s);
    return treffer;
}

// A product above 2^40 counts as impossible, as does one with an impossible factor. Dividing first
// finds this without overflow: x = 2^21 admits y up to 2^19.
uint64_t Mal(uint64_t x, uint64_t y)
{
    if (x == Bausteinkatalog::kUnmoeglich || y == Bausteinkatalog::kUnmoeglich)
        return Bausteinkatalog::kUnmoeglich;
    if (x && y > (uint64_t(1) << 40) / x)
        return Bausteinkatalog::kUnmoeglich;
    return x * y;
}

uint64_t Plus(uint64_t x, uint64_t y)
{
    if (x == Bausteinkatalog::kUnmoeglich || y == Bausteinkatalog::kUnmoeglich)
        return Bausteinkatalog::kUnmoeglich;
    return x + y;
}

Maske AllePunkte(int n) { return n >= 64 ? ~Maske(0) : (Maske(1) << n) - 1; }

}  // namespace

bool Deckt(int n, int p, int t, const std::vector<Maske>& bloecke)
{
    bool gut = true;
    AlleTeilmengen(n, p, [&](Maske m) {
        if (!gut)
            return;
        gut = std::any_of(bloecke.begin(), bloecke.end(), [&](Maske b) { return std::popcount(b & m) >= t; });
    });
    return gut;
}

// Keeps the blocks through the point x that lies in the fewest of them, removes x and closes the
// gap, so that {0, 2, 5} with x = 2 becomes {0, 4}. If each t-set lay in a block before, each
// (t-1)-set of the other n - 1 points does now, because together with x it lay in a kept block.
std::vector<Maske> Abgeleitet(int n, const std::vector<Maske>& bloecke)
{
    std::vector<std::size_t> grad(std::size_t(n), 0);
    for (Maske b : bloecke)
        for (Maske r = b; r; r &= r - 1)
            if (std::countr_zero(r) < n)
                ++grad[std::size_t(std::countr_zero(r))];
    const int x = int(std::min_element(grad.begin(), grad.end()) - grad.begin());
    const Maske unten = (Maske(1) << x) - 1;
    std::vector<Maske> ergebnis;
    ergebnis.reserve(grad[std::size_t(x)]);
    for (Maske b : bloecke)
        if (b >> x & 1)
            ergebnis.push_back((b & unten) | ((b >> (x + 1)) << x));
    return ergebnis;
}

// A p-set without the new point n - 1 is served by ohne. One with it has p - 1 other points, of
// which a block in mit meets t - 1, and the new point adds the missing hit; the blocks in mit must
// therefore be a point smaller than k.
std::vector<Maske> EinPunktMehr(int n, const std::vector<Maske>& ohne, const std::vector<Maske>& mit)
{
    std::vector<Maske> ergebnis = ohne;
    ergebnis.reserve(ohne.size() + mit.size());
    for (Maske b : mit)
        ergebnis.push_back(b | Maske(1) << (n - 1));
    return ergebnis;
}

// Joins each block on the first a points with each block on the rest, moved up by a. Where the two
// parts of a p-set are met in t1 and t2 points, the joined block meets t1 + t2.
std::vector<Maske> Produkt(int a, const std::vector<Maske>& aufA, const std::vector<Maske>& aufB)
{
    std::vector<Maske> ergebnis;
    ergebnis.reserve(aufA.size() * aufB.size());
    for (Maske x : aufA)
        for (Maske y : aufB)
            ergebnis.push_back(x | y << a);
    return ergebnis;
}

// Takes the block that meets the most open p-sets until none is open. gewinn[b] equals the number
// of open p-sets that b meets; it is kept up by subtraction instead of recounting, for which the
// incidence lists in both directions are needed. A chosen block falls to 0 and is not picked
// again.
std::vector<Maske> GreedyBaustein(int n, int k, int p, int t)
{
    const int kk = std::min(k, n);
    std::vector<Maske> bloecke, mengen;
    AlleTeilmengen(n, kk, [&](Maske m) { bloecke.push_back(m); });
    AlleTeilmengen(n, p, [&](Maske m) { mengen.push_back(m); });
    // Gosper's order is colex order: the index of a p-set is its rank.
    std::vector<std::vector<uint32_t>> trifft(bloecke.size()), getroffen(mengen.size());
    for (uint32_t b = 0; b < bloecke.size(); ++b)
        Getroffene(n, p, t, bloecke[b], [&](uint32_t m) {
            trifft[b].push_back(m);
            getroffen[m].push_back(b);
        });
    std::vector<uint32_t> gewinn(bloecke.size());
    for (std::size_t b = 0; b < bloecke.size(); ++b)
        gewinn[b] = uint32_t(trifft[b].size());
    std::vector<uint8_t> offen(mengen.size(), 1);
    std::size_t nochOffen = mengen.size();
    std::vector<Maske> ergebnis;
    while (nochOffen) {
        const auto b = std::size_t(std::max_element(gewinn.begin(), gewinn.end()) - gewinn.begin());
        if (gewinn[b] == 0)
            return {};  // t larger than a block can meet
        ergebnis.push_back(bloecke[b]);
        for (uint32_t m : trifft[b])
            if (offen[m]) {
                offen[m] = 0;
                --nochOffen;
                for (uint32_t c : getroffen[m])
                    --gewinn[c];
            }
    }
    return ergebnis;
}

// Triples that contain each pair of points exactly once; they exist only for n = 1 or 3 modulo 6,
// and other n give an empty list. The remainder 3 uses Bose's construction, the remainder 1
// Skolem's. For n = 13, q is 4 and the loops add 2 + 6 + 18 = 26 = 13 * 12 / 6 triples.
std::vector<Maske> SteinerTripel(int n)
{
    std::vector<Maske> b;
    if (n < 3 || (n % 6 != 1 && n % 6 != 3))
        return b;
    const int q = n % 6 == 3 ? n / 3 : (n - 1) / 3;  // order of the quasigroup
    // Point (x, i) of Q x {0, 1, 2} is 3x + i; infinity (Skolem) is n - 1.
    auto punkt = [](int x, int i) { return Maske(1) << (3 * x + i % 3); };
    auto mal = [&](int x, int y) {
        if (n % 6 == 3)
            return (x + y) * ((q + 1) / 2) % q;  // (x + y) / 2 in Z_q, q odd
        const int s = (x + y) % q;  // half-idempotent: 2i -> i, 2i + 1 -> q/2 + i
        return s % 2 == 0 ? s / 2 : q / 2 + s / 2;
    };
    // Only elements with mal(x, x) = x may form the triple across the three levels: each x in the
    // odd case, the lower half otherwise, where the upper half is joined through infinity below.
    const int idem = n % 6 == 3 ? q : q / 2;
    for (int x = 0; x < idem; ++x)
        b.push_back(punkt(x, 0) | punkt(x, 1) | punkt(x, 2));
    if (n % 6 == 1)
        for (int x = 0; x < q / 2; ++x)
            for (int i = 0; i < 3; ++i)
                b.push_back(Maske(1) << (n - 1) | punkt(x + q / 2, i) | punkt(x, i + 1));
    for (int x = 0; x < q; ++x)
        for (int y = x + 1; y < q; ++y)
            for (int i = 0; i < 3; ++i)
                b.push_back(punkt(x, i) | punkt(y, i) | punkt(mal(x, y), i + 1));
    return b;
}

// Looks for base blocks whose differences modulo v cover each nonzero value once; shifting them
// through all v positions then puts each pair in one block. A base block uses k (k - 1)
// differences, hence the divisibility test: v = 13, k = 4 needs one base block and finds {0, 1, 3,
// 9}. Running out of knoten steps gives an empty list, the same as finding nothing.
std::vector<Maske> ZyklischesPaarsystem(int v, int k, uint64_t knoten)
{
    if (k < 3 || v <= k || (v - 1) % (k * (k - 1)) != 0 || v > 64)
        return {};
    const int basen = (v - 1) / (k * (k - 1));
    std::vector<uint8_t> benutzt(std::size_t(v), 0);  // differences taken
    std::vector<std::vector<int>> bloecke;
    std::vector<int> block;
    uint64_t schritte = 0;
    // Adds x to the block when its differences to the block are new.
    auto nehmen = [&](int x) {
        std::vector<int> d;
        for (int y : block) {
            const int a = (x - y + v) % v, b = (y - x + v) % v;
            if (benutzt[std::size_t(a)] || benutzt[std::size_t(b)] || a == b ||
                std::find(d.begin(), d.end(), a) != d.end() || std::find(d.begin(), d.end(), b) != d.end())
                return false;
            d.push_back(a);
            d.push_back(b);
        }
        for (int a : d)
            benutzt[std::size_t(a)] = 1;
        block.push_back(x);
        return true;
    };
    auto lassen = [&]() {
        const int x = block.back();
        block.pop_back();
        for (int y : block) {
            benutzt[std::size_t((x - y + v) % v)] = 0;
            benutzt[std::size_t((y - x + v) % v)] = 0;
        }
    };
    // A base block holds 0 and the smallest difference not yet taken.
    std::function<bool(int)> weiter = [&](int ab) -> bool {
        if (++schritte > knoten)
            return false;
        if (int(block.size()) == k) {
            bloecke.push_back(block);
            const auto fertig = block;
            block.clear();
            if (int(bloecke.size()) == basen)
                return true;
            // An unused difference exists here, since fewer than basen blocks are finished. No
            // point below d can follow, as it would itself be a difference already taken, so the
            // search continues at d + 1.
            int d = 1;
            while (benutzt[std::size_t(d)])
                ++d;
            block.push_back(0);
            bool gut = nehmen(d) && weiter(d + 1);
            if (!gut) {
                // Two points mean that d was taken and the deeper search has undone its own steps;
                // one point means that nehmen refused. Then the finished block returns, so that
                // the caller can take back its last point.
                if (block.size() == 2)
                    lassen();
                block = fertig;
                bloecke.pop_back();
            }
            return gut;
        }
        for (int x = ab; x < v; ++x)
            if (nehmen(x)) {
                if (weiter(x + 1))
                    return true;
                lassen();
            }
        return false;
    };
    block = {0};
    if (!nehmen(1) || !weiter(2))
        return {};
    std::vector<Maske> ergebnis;
    for (const auto& b : bloecke)
        for (int s = 0; s < v; ++s) {
            Maske m = 0;
            for (int x : b)
                m |= Maske(1) << ((x + s) % v);
            ergebnis.push_back(m);
        }
    return ergebnis;
}

// Doubles a quadruple system on v points, v even: a triple inside one half lies in a copied block,
// and one split 2 + 1 has its pair in exactly one round, where the third point has exactly one
// partner. For v = 4 this makes 2 + 3 * 2 * 2 = 14 blocks on 8 points.
std::vector<Maske> SqsVerdoppelt(int v, const std::vector<Maske>& sqs)
{
    std::vector<Maske> b;
    for (Maske m : sqs) {
        b.push_back(m);
        b.push_back(m << v);
    }
    // Round robin: in round r point v - 1 meets r, and x meets y when x + y = 2r
    // modulo v - 1.
    const int u = v - 1;
    for (int r = 0; r < u; ++r) {
        std::vector<Maske> faktor{Maske(1) << (v - 1) | Maske(1) << r};
        for (int x = 0; x < u; ++x) {
            const int y = ((2 * r - x) % u + u) % u;
            if (x < y)
                faktor.push_back(Maske(1) << x | Maske(1) << y);
        }
        for (Maske x : faktor)
            for (Maske y : faktor)
                b.push_back(x | y << v);
    }
    return b;
}

// Drops blocks whose p-sets are each met by another remaining block, so the coverage stays as it
// was. Going from the back, it gives up later blocks first; the reversal at the end restores the
// order.
void BausteinAusduennen(int n, int p, int t, std::vector<Maske>& bloecke)
{
    if (p > n || bloecke.size() < 2)
        return;
    // Counts per p-set: by rank where the p-sets are few, else by the sorted
    // ranks the blocks meet.
    const bool dicht = C(n, p) <= 4000000;
    std::vector<uint32_t> anzahl(dicht ? C(n, p) : 0, 0), raenge;
    auto getroffen = [&](Maske b, auto&& f) { Getroffene(n, p, t, b, f); };
    if (!dicht) {
        for (Maske b : bloecke)
            getroffen(b, [&](uint32_t r) { raenge.push_back(r); });
        std::sort(raenge.begin(), raenge.end());
        raenge.erase(std::unique(raenge.begin(), raenge.end()), raenge.end());
        anzahl.assign(raenge.size(), 0);
    }
    auto zaehler = [&](uint32_t r) -> uint32_t& {
        return dicht ? anzahl[r]
                     : anzahl[std::size_t(std::lower_bound(raenge.begin(), raenge.end(), r) - raenge.begin())];
    };
    for (Maske b : bloecke)
        getroffen(b, [&](uint32_t r) { ++zaehler(r); });
    std::vector<Maske> behalten;
    for (std::size_t i = bloecke.size(); i-- > 0;) {
        bool noetig = false;
        // A count of 1 says that this is the last remaining block for that p-set. A dropped block
        // lowers its counts at once, or two equal blocks with count 2 would both be dropped.
        getroffen(bloecke[i], [&](uint32_t r) { noetig = noetig || zaehler(r) == 1; });
        if (noetig)
            behalten.push_back(bloecke[i]);
        else
            getroffen(bloecke[i], [&](uint32_t r) { --zaehler(r); });
    }
    std::reverse(behalten.begin(), behalten.end());
    bloecke = std::move(behalten);
}

// Fills smaller blocks up to six with the lowest free points below v: {2, 4, 7} becomes {0, 1, 2,
// 3, 4, 7}. Extra points cannot lower a hit count. Different blocks may become equal, so
// duplicates are removed after sorting.
std::vector<Maske> AlsTickets(int v, const std::vector<Maske>& bloecke)
{
    std::vector<Maske> tickets;
    tickets.reserve(bloecke.size());
    for (Maske b : bloecke) {
        for (int x = 0; x < v && std::popcount(b) < 6; ++x)
            b |= Maske(1) << x;
        tickets.push_back(b);
    }
    std::sort(tickets.begin(), tickets.end());
    tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
    return tickets;
}

Bausteinkatalog::Bausteinkatalog() : e_(std::size_t(Index(kMaxN + 1, 0, 0, 0)))
{
    Vergessen();
    for (int n = 0; n <= kMaxN; ++n)
        for (int k = 0; k <= kMaxK; ++k)
            for (int p = 0; p <= kMaxK; ++p)
                for (int t = 0; t <= p; ++t) {
                    Eintrag& e = e_[std::size_t(Index(n, k, p, t))];
                    if (p > n) {
                        e.groesse = 0;  // no p-set to meet
                        continue;
                    }
                    if (t == 0) {
                        // One empty block, not an empty list: Produkt needs it as a neutral factor
                        // when one part is to contribute no hits.
                        Eintragen(n, k, p, t, {Maske(0)});
                        continue;
                    }
                    if (t > k)
                        continue;
                    if (k >= n) {
                        Eintragen(n, k, p, t, {AllePunkte(n)});
                        continue;
                    }
                    if (t == 1) {
                        // Every p-set meets the points 0..n-p: blocks of k consecutive ones.
                        std::vector<Maske> b;
                        // Only p - 1 points lie above n - p, so a p-set cannot avoid the lower
                        // ones. n = 10, p = 3, k = 4 gives {0..3} and {4..7}.
                        for (int x = 0; x <= n - p; x += k)
                            b.push_back(AllePunkte(std::min(n, x + k)) & ~AllePunkte(x));
                        Eintragen(n, k, p, t, std::move(b));
                        continue;
                    }
                    if (k == 3 && p == 2 && t == 2 && (n % 6 == 1 || n % 6 == 3))
                        Eintragen(n, k, p, t, SteinerTripel(n), "Steiner-Tripel");
                    if ((k == 4 || k == 5) && p == 2 && t == 2 && (n - 1) % (k * (k - 1)) == 0) {
                        auto b = ZyklischesPaarsystem(n, k);
                        if (!b.empty())
                            Eintragen(n, k, p, t, std::move(b), "zyklisches S(2," + std::to_string(k) + "," +
                                                                    std::to_string(n) + ")");
                    }
                    if (t == p && p == k && C(n, k) <= 20000) {
                        std::vector<Maske> b;
                        AlleTeilmengen(n, k, [&](Maske m) { b.push_back(m); });
                        Eintragen(n, k, p, t, std::move(b));
                    }
                }
}

// Replaces an entry only by strictly fewer blocks, so the first of two equal results stays. An
// empty list counts as size 0 and would win, which is why a failed construction must be held back
// before the call.
void Bausteinkatalog::Eintragen(int n, int k, int p, int t, std::vector<Maske> bloecke, std::string quelle)
{
    Eintrag& e = e_[std::size_t(Index(n, k, p, t))];
    if (bloecke.size() >= e.groesse)
        return;
    e.groesse = bloecke.size();
    e.art = Art::Explizit;
    e.bloecke = std::move(bloecke);
    e.quelle = std::move(quelle);
    e.faktoren.clear();
}

// The upward pass builds n from smaller cases; each round then tries the other direction, n from n
// + 1, and repeats the upward pass so that gains spread. It ends after three rounds or when a
// round gains nothing. The limit 0 switches the greedy off in the repeats.
void Bausteinkatalog::Rechnen(uint64_t greedyGrenze, uint64_t duennenBis)
{
    Aufwaerts(greedyGrenze, duennenBis);
    for (int runde = 0; runde < 3; ++runde) {
        bool weniger = false;
        for (int n = kMaxN - 1; n >= 1; --n)
            for (int k = 1; k <= kMaxK; ++k)
                for (int p = 1; p <= std::min(n, kMaxK); ++p)
                    for (int t = 1; t <= std::min(k, p); ++t) {
                        Eintrag& e = e_[std::size_t(Index(n, k, p, t))];
                        const uint64_t g = Groesse(n + 1, k, p, t);
                        if (g < e.groesse) {
                            e = Eintrag{};
                            e.groesse = g;
                            e.art = Art::OhnePunkt;
                            weniger = true;
                        }
                    }
        if (!weniger)
            return;
        Aufwaerts(0, duennenBis);
    }
}

void Bausteinkatalog::Aufwaerts(uint64_t greedyGrenze, uint64_t duennenBis)
{
    for (int n = 1; n <= kMaxN; ++n, Vergessen()) {
        // A Steiner quadruple system on n / 2 points (exactly v (v-1) (v-2) / 24 blocks) doubled.
        const int v = n / 2;
        if (n % 4 == 0 && v >= 4) {
            const auto& sqs = Bauen(v, 4, 3, 3);
            // A block of four contains four triples, so a covering of exactly this size has no
            // triple twice and is a quadruple system; v = 8 passes with 14 * 24 = 8 * 7 * 6 = 336.
            if (sqs.size() * 24 == uint64_t(v) * (v - 1) * (v - 2))
                Eintragen(n, 4, 3, 3, SqsVerdoppelt(v, sqs), "verdoppelt aus S(3,4," + std::to_string(v) + ")");
        }
        for (int k = 1; k <= kMaxK; ++k)
            for (int p = 1; p <= std::min(n, kMaxK); ++p)
                for (int t = std::min(k, p); t >= 1; --t) {
                    const int i = Index(n, k, p, t);
                    // The greedy picks at least C(n,p) / Treffer blocks, each by a look
                    // at all C(n,k).
                    if (t >= 2 && k < n && !(t == p && p == k) && C(n, k) * Treffer(n, k, p, t) <= greedyGrenze &&
                        C(n, k) * (C(n, p) / Treffer(n, k, p, t) + 1) <= 50 * greedyGrenze)
                        Eintragen(n, k, p, t, GreedyBaustein(n, k, p, t), "greedy");
                    // A design with smaller blocks, for fewer points drawn or for
                    // more points met serves as well.
                    for (int j : {k > t ? Index(n, k - 1, p, t) : -1, p > t ? Index(n, k, p - 1, t) : -1,
                                  t < std::min(k, p) ? Index(n, k, p, t + 1) : -1})
                        if (j >= 0 && e_[std::size_t(j)].groesse < e_[std::size_t(i)].groesse) {
                            Eintrag& e = e_[std::size_t(i)];
                            e = Eintrag{};
                            e.groesse = e_[std::size_t(j)].groesse;
                            e.art = Art::Verweis;
                            e.verweis = j;
                        }
                    const uint64_t einPunkt = Plus(Groesse(n - 1, k, p, t), Groesse(n - 1, k - 1, p - 1, t - 1));
                    if (einPunkt < e_[std::size_t(i)].groesse) {
                        Eintrag& e = e_[std::size_t(i)];
                        e = Eintrag{};
                        e.groesse = einPunkt;
                        e.art = Art::EinPunkt;
                    }
                    ProduktSuchen(n, k, p, t);
                    const Eintrag& e = e_[std::size_t(i)];
                    // The p-sets a block meets, counted for every block in the thinning.
                    const uint64_t treffer = Treffer(n, k, p, t);
                    if (e.art != Art::Explizit && e.art != Art::Leer && e.groesse > 1 && e.groesse <= duennenBis &&
                        e.groesse * treffer <= 2000000) {
                        std::vector<Maske> b = Bauen(n, k, p, t);
                        BausteinAusduennen(n, p, t, b);
                        // Herkunft is evaluated before Eintragen overwrites the entry, so the text
                        // still names the recipe. If the thinned list is not smaller than the
                        // entry, Eintragen refuses it and the recipe stays.
                        Eintragen(n, k, p, t, std::move(b), "gedünnt: " + Herkunft(n, k, p, t));
                    }
                }
    }
}

// Splits the points into A (the first a) and B and looks for products that together serve each
// number x of points a p-set can have in A. For each a it finds the cheapest chain of products,
// and the entry changes only if the chain is smaller than what it holds.
void Bausteinkatalog::ProduktSuchen(int n, int k, int p, int t)
{
    struct Stueck {
        int s, e;
        uint64_t kosten;
        Faktor f;
    };
    Eintrag& ziel = e_[std::size_t(Index(n, k, p, t))];
    for (int a = 1; a <= n / 2; ++a) {
        const int b = n - a;
        // B takes at most b of the p points, so A gets at least p - b: n = 10, a = 5, p = 6 gives
        // x in 1..5.
        const int lo = std::max(0, p - b), hi = std::min(p, a);
        // The products for i points of A and j of B: they serve every p-set
        // with i <= x <= p - j points in A.
        std::vector<Stueck> stuecke;
        for (int i = 0; i <= p; ++i)
            for (int j = 0; i + j <= p; ++j) {
                const int s = std::max(i, lo), e = std::min(p - j, hi);
                if (s > e)
                    continue;
                Stueck best{s, e, kUnmoeglich, {}};
                for (int k1 = 0; k1 <= k; ++k1)
                    for (int t1 = std::max(0, t - j); t1 <= std::min({i, t, k1}); ++t1) {
                        const int t2 = t - t1;
                        if (t2 > k - k1)
                            continue;
                        const uint64_t c = Mal(Groesse(a, k1, i, t1), Groesse(b, k - k1, j, t2));
                        if (c < best.kosten)
                            best = Stueck{s, e, c, Faktor{int8_t(k1), int8_t(i), int8_t(t1), int8_t(j), int8_t(t2)}};
                    }
                if (best.kosten != kUnmoeglich)
                    stuecke.push_back(best);
            }
        // The cheapest choice serving every x in lo..hi: f[y] covers lo..y-1.
        std::vector<uint64_t> f(std::size_t(hi + 2), kUnmoeglich);
        std::vector<int> von(std::size_t(hi + 2), -1), stueck(std::size_t(hi + 2), -1);
        f[std::size_t(lo)] = 0;
        // A piece leads from a reached y to e + 1, which is larger, so one ascending pass settles
        // f. Pieces may overlap: with lo = 0 and hi = 3, pieces 0..1 and 1..3 reach 2 and then 4.
        for (int y = lo; y <= hi; ++y) {
            if (f[std::size_t(y)] == kUnmoeglich)
                continue;
            for (std::size_t s = 0; s < stuecke.size(); ++s)
                if (stuecke[s].s <= y && y <= stuecke[s].e) {
                    const uint64_t c = Plus(f[std::size_t(y)], stuecke[s].kosten);
                    const auto z = std::size_t(stuecke[s].e + 1);
                    if (c < f[z]) {
                        f[z] = c;
                        von[z] = y;
                        stueck[z] = int(s);
                    }
                }
        }
        if (f[std::size_t(hi + 1)] >= ziel.groesse)
            continue;
        Eintrag neu;
        neu.groesse = f[std::size_t(hi + 1)];
        neu.art = Art::Produkt;
        neu.a = int8_t(a);
        for (int y = hi + 1; y != lo; y = von[std::size_t(y)])
            neu.faktoren.push_back(stuecke[std::size_t(stueck[std::size_t(y)])].f);
        ziel = std::move(neu);
    }
}

std::string Bausteinkatalog::Herkunft(int n, int k, int p, int t) const
{
    const Eintrag& e = e_[std::size_t(Index(n, k, p, t))];
    auto name = [](int n_, int k_, int p_, int t_) {
        return "L(" + std::to_string(n_) + "," + std::to_string(k_) + "," + std::to_string(p_) + "," +
               std::to_string(t_) + ")";
    };
    switch (e.art) {
    case Art::Leer:
        return e.groesse == 0 ? "leer" : "unbekannt";
    case Art::Explizit:
        return e.quelle;
    case Art::Verweis: {
        const auto [n2, k2, p2, t2] = Schluessel(e.verweis);
        return "wie " + name(n2, k2, p2, t2);
    }
    case Art::EinPunkt:
        return name(n - 1, k, p, t) + " + " + name(n - 1, k - 1, p - 1, t - 1) + " mit Punkt " + std::to_string(n);
    case Art::OhnePunkt:
        return name(n + 1, k, p, t) + " ohne Punkt " + std::to_string(n + 1);
    case Art::Produkt: {
        std::string s = "Teile " + std::to_string(e.a) + "+" + std::to_string(n - e.a) + ":";
        for (const Faktor& f : e.faktoren)
            s.append(" ").append(name(e.a, f.k1, f.i, f.t1)).append("x").append(name(n - e.a, k - f.k1, f.j, f.t2));
        return s;
    }
    }
    return {};
}

// Turns a recipe into blocks, recursing through the entries it names. Results are kept in gebaut_,
// with imBau_ as state: 1 while under construction, 2 when done. Explicit entries are answered
// first, so a list entered later takes precedence over blocks built before.
const std::vector<Maske>& Bausteinkatalog::Bauen(int n, int k, int p, int t)
{
    static const std::vector<Maske> kLeer;
    const auto i = std::size_t(Index(n, k, p, t));
    const Eintrag& e = e_[i];
    if (e.art == Art::Explizit)
        return e.bloecke;
    if (e.art == Art::Leer)
        return kLeer;
    if (imBau_[i] == 2)
        return gebaut_[i];
    // Meeting an entry still under construction means that recipes refer to each other in a
    // circle, which would recurse without end.
    if (imBau_[i] == 1) {
        std::fprintf(stderr, "Bausteine: Kreis bei L(%d,%d,%d,%d)\n", n, k, p, t);
        std::abort();
    }
    imBau_[i] = 1;
    std::vector<Maske> b;
    switch (e.art) {
    case Art::Verweis: {
        const auto [n2, k2, p2, t2] = Schluessel(e.verweis);
        b = Bauen(n2, k2, p2, t2);
        break;
    }
    case Art::EinPunkt:
        b = EinPunktMehr(n, Bauen(n - 1, k, p, t), Bauen(n - 1, k - 1, p - 1, t - 1));
        break;
    case Art::Produkt:
        for (const Faktor& f : e.faktoren) {
            const auto teil = Produkt(e.a, Bauen(e.a, f.k1, f.i, f.t1), Bauen(n - e.a, k - f.k1, f.j, f.t2));
            b.insert(b.end(), teil.begin(), teil.end());
        }
        break;
    case Art::OhnePunkt:
        // Drops the last of the n + 1 points. The p-sets of the first n do not contain it, so
        // their hits stay; blocks can be left with fewer than k points.
        for (Maske m : Bauen(n + 1, k, p, t))
            b.push_back(m & ~(Maske(1) << n));
        break;
    default:
        break;
    }
    imBau_[i] = 2;
    gebaut_[i] = std::move(b);
    return gebaut_[i];
}

}  // namespace Generator
