#pragma once
// Small designs as building blocks of guarantee tables. A building block
// L(n, k, p, t) is a set of blocks of at most k of the points 0..n-1 such that
// every p-subset of the points meets some block in at least t points (a
// covering design when p = t; a guarantee table g of k for v numbers is
// L(v, 6, k, g) with blocks of exactly six). The catalogue keeps, for every
// n <= 49 and k, p, t <= 6, the smallest block set it knows and how it is made:
// explicit designs (trivial ones, greedy ones for few points, Steiner triple
// and quadruple systems, cyclic S(2,k,v), the stored tables and the designs
// derived from them) and the recursions:
//   one point more:  L(n,k,p,t) <= L(n-1,k,p,t) + L(n-1,k-1,p-1,t-1),
//                    the second design's blocks each joined with point n-1;
//   two parts:       A = 0..a-1, B = a..n-1; a p-set with x points in A is met
//                    by the product (all unions) of L(a,k1,i,t1) on A and
//                    L(n-a,k-k1,j,t2) on B when i <= x, j <= p - x and
//                    t1 + t2 >= t; products chosen so that every x is served;
//   one point less:  L(n,k,p,t) <= L(n+1,k,p,t), the last point taken out.

#include "systems/generator/Kombinatorik.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Generator {

// Every p-subset of 0..n-1 meets one of the blocks in at least t points
// (exhaustive; for tests and small n).
bool Deckt(int n, int p, int t, const std::vector<Maske>& bloecke);

// The derived design of a covering: the blocks through the point that lies in
// the fewest blocks, without that point, the points above it moved down by one
// (a covering of the (t-1)-sets of n - 1 points by blocks of k - 1).
std::vector<Maske> Abgeleitet(int n, const std::vector<Maske>& bloecke);

// One point more: the blocks of `ohne` and those of `mit`, each joined with the
// point n - 1 (both designs on 0..n-2).
std::vector<Maske> EinPunktMehr(int n, const std::vector<Maske>& ohne, const std::vector<Maske>& mit);

// The product of a design on 0..a-1 and one on 0..b-1 moved to a..a+b-1: every
// union of a block of each.
std::vector<Maske> Produkt(int a, const std::vector<Maske>& aufA, const std::vector<Maske>& aufB);

// Greedy: k-sets (all n points when k >= n) taken by the number of p-sets still
// unmet they meet in t points, until every p-set is met.
std::vector<Maske> GreedyBaustein(int n, int k, int p, int t);

// A Steiner triple system on n points (n = 1 or 3 mod 6): every pair in
// exactly one of n (n - 1) / 6 triples. Bose's construction for n = 6m + 3 (an
// idempotent commutative quasigroup of order 2m + 1), Skolem's for n = 6m + 1 (a
// half-idempotent one of order 2m); empty for other n.
std::vector<Maske> SteinerTripel(int n);

// A cyclic Steiner system S(2, k, v) ((v - 1) divisible by k (k - 1)): base
// blocks whose differences modulo v are all the non-zero residues once,
// searched by backtracking (at most `knoten` steps), with all their shifts;
// empty when none was found.
std::vector<Maske> ZyklischesPaarsystem(int v, int k, uint64_t knoten = 20000000);

// The doubling of a Steiner quadruple system on v points (v even) to one on
// 2v: the system on either copy, and {a, b} of the first copy with {c, d} of
// the second when both pairs lie in the same one-factor of the complete graph
// on v points (the factors of the round-robin schedule).
std::vector<Maske> SqsVerdoppelt(int v, const std::vector<Maske>& sqs);

// Drops blocks, last first, while every p-set of 0..n-1 stays met in t points
// (every remaining block then needed).
void BausteinAusduennen(int n, int p, int t, std::vector<Maske>& bloecke);

// The blocks as tickets of six numbers out of 0..v-1: smaller blocks filled up
// with the lowest numbers they lack, doubles dropped.
std::vector<Maske> AlsTickets(int v, const std::vector<Maske>& bloecke);

class Bausteinkatalog {
public:
    static constexpr int kMaxN = 49;
    static constexpr int kMaxK = 6;
    static constexpr uint64_t kUnmoeglich = ~uint64_t(0);

    // The trivial entries (no p-set; t = 0; one block of all points; t = 1),
    // the Steiner triple systems and cyclic S(2,4,v), S(2,5,v).
    Bausteinkatalog();

    // An explicit design, kept where it is smaller than the entry's; `quelle`
    // names it in Herkunft.
    void Eintragen(int n, int k, int p, int t, std::vector<Maske> bloecke, std::string quelle = "explizit");
    // Greedy designs for few points (where the k-sets times the p-sets one of
    // them meets in t points are at most greedyGrenze), then the
    // recursions over increasing n; then a design for n + 1 points without the
    // last where that is smaller, and the recursions again. With duennenBis, an
    // entry the recursions make with at most that many blocks is built and
    // thinned at once, so that the entries for more points build on it.
    void Rechnen(uint64_t greedyGrenze = 20000000, uint64_t duennenBis = 0);

    uint64_t Groesse(int n, int k, int p, int t) const { return e_[Index(n, k, p, t)].groesse; }
    // How the entry is made, in words.
    std::string Herkunft(int n, int k, int p, int t) const;
    // The blocks of the entry (built from the recipes; kept until Vergessen).
    const std::vector<Maske>& Bauen(int n, int k, int p, int t);
    void Vergessen()
    {
        gebaut_.assign(e_.size(), {});
        imBau_.assign(e_.size(), 0);
    }

private:
    enum class Art : uint8_t { Leer, Explizit, Verweis, EinPunkt, Produkt, OhnePunkt };
    struct Faktor {
        int8_t k1, i, t1, j, t2;
    };
    struct Eintrag {
        uint64_t groesse = kUnmoeglich;
        Art art = Art::Leer;
        int8_t a = 0;                  // Produkt: size of part A
        int verweis = -1;              // Verweis: index of the entry used
        std::vector<Faktor> faktoren;  // Produkt
        std::vector<Maske> bloecke;    // Explizit
        std::string quelle;            // Explizit
    };
    static int Index(int n, int k, int p, int t) { return ((n * 7 + k) * 7 + p) * 7 + t; }
    static std::array<int, 4> Schluessel(int i) { return {i / 343, i / 49 % 7, i / 7 % 7, i % 7}; }
    std::vector<Eintrag> e_;
    std::vector<std::vector<Maske>> gebaut_;
    std::vector<uint8_t> imBau_;

    void Aufwaerts(uint64_t greedyGrenze, uint64_t duennenBis);
    void ProduktSuchen(int n, int k, int p, int t);
};

}  // namespace Generator
