#pragma once
// The construction methods of the table generator.

#include "systems/generator/Kombinatorik.h"

#include <functional>
#include <optional>

namespace Generator {

// Greedy by gain: repeatedly takes the 6-set that satisfies the most open
// k-sets, the first in colex order among equals (exact for g = k and g = k - 1;
// otherwise estimated as the sum, over its g-subsets, of the open k-sets
// containing them). `start`: tickets taken before; `ziel` as in the search.
Tabelle GreedyGewinn(int g, int k, int v, const std::vector<Maske>& start = {},
                     const std::function<bool(Maske)>& ziel = {}, bool exakt = false);

// Greedy in passes with falling thresholds: each pass takes, in colex order,
// every 6-set whose exact gain reaches the pass's threshold; the threshold falls
// by `faktor` from pass to pass. Cheaper than the strict greedy where gains are
// costly (g = k - 2).
Tabelle GreedySchwellen(int g, int k, int v, double faktor);

// Drops tickets (last first) whose removal leaves the guarantee intact.
void Ausduennen(Tabelle& t);

// Local search: removes a ticket and repairs the table by exchanging numbers
// in tickets (annealing on the number of unsatisfied k-sets); repeats while a
// repair succeeds. Returns the smallest valid table found.
struct Suchparameter {
    uint64_t seed = 1;
    double schritteJeTicket = 2000;  // budget of one repair: steps per ticket
    uint64_t minSchritte = 200000;
    double temperatur = 0.6;
    double sekunden = 60;            // overall time limit
    std::function<bool(Maske)> ziel; // g = k: only these g-sets need covering
};
Tabelle Verkleinern(const Tabelle& start, const Suchparameter& p);

// Annealing at a fixed number of tickets `anzahl` (the first ones of `start`,
// the rest random): a number of a ticket next to an open k-set is exchanged for
// one of the k-set's, taken by the Metropolis rule on the number of open
// k-sets; the temperature falls from `anfangsTemperatur` to `endTemperatur`
// within `rundenSchritte` steps and starts again. A valid table when no k-set
// is open within the time.
struct Gluehparameter {
    uint64_t seed = 1;
    double anfangsTemperatur = 0.5;
    double endTemperatur = 0.1;
    uint64_t rundenSchritte = 5000000;
    double sekunden = 60;
};
// The temperature at step schritt: geometric from anfangsTemperatur to
// endTemperatur within a round of rundenSchritte (at least 1000), then again.
double Gluehtemperatur(const Gluehparameter& p, uint64_t schritt);
// Whether the parameters are those of a table (2 <= g <= k <= 6, 7 <= v <= 49).
bool GluehenMoeglich(int g, int k, int v);
std::optional<Tabelle> Gluehen(int g, int k, int v, std::size_t anzahl, const std::vector<Maske>& start,
                               const Gluehparameter& p);

// A covering of the pairs of 36 numbers: the 6 rows and 6 columns of a 6 x 6
// grid (number r * 6 + c in row r, column c) and `transversalen` tickets with
// one number of every row and every column, found by annealing (the
// temperatures and the time of p) so that every two numbers in different rows
// and columns lie in one of them; none if the time is up first.
std::optional<Tabelle> Gitter36(std::size_t transversalen, const Gluehparameter& p);

// The searches' tickets by their (g-1)-subsets: the tickets that meet an open
// k-set K in g - 1 numbers are those holding a (g-1)-subset of K.
class TicketIndex {
public:
    TicketIndex(int g, int v, const std::vector<Maske>& tickets);
    // Ticket j changes from alt to neu.
    void Ersetzen(Maske alt, Maske neu, uint32_t j);
    // Ticket weg leaves and the last ticket takes its place (as the searches
    // keep their ticket lists).
    void Loeschen(const std::vector<Maske>& tickets, std::size_t weg);
    // A ticket next to K (one holding a (g-1)-subset of K), or any of the b
    // tickets if none is.
    uint32_t Nahe(Maske K, std::size_t b, Zufall& rnd);

private:
    int g_;
    std::vector<std::vector<uint32_t>> listen_;
    std::vector<Maske> teile_;
    void Eintragen(Maske t, uint32_t j);
    void Austragen(Maske t, uint32_t j);
};

// A random one of the numbers in m (m not empty).
int ZufallsBit(Maske m, Zufall& z);

// One step of the annealing searches: a ticket next to a random open k-set
// (z.Offen() > 0) exchanges a number outside the k-set for one of it, taken by
// the Metropolis rule at temperature temp on the number of open k-sets.
// Returns the change of that number (0 when the step is refused).
class Zustand;
long Gluehschritt(Zustand& z, TicketIndex& index, Zufall& rnd, double temp);
// The same search for g = k - 2 (v < 64), kept fast by bit masks over the
// covered g-sets instead of counts per k-set.
Tabelle VerkleinernBits(const Tabelle& start, const Suchparameter& p);

// A table invariant under the shift of `zyklen` cycles of `laenge` numbers
// (0..laenge-1, laenge..2 laenge-1, ...; the numbers after them stay): whole
// orbits of 6-sets, searched by annealing on the k-set orbits they miss, with
// as few orbits as the time allows, the orbits the fewest miss completed
// greedily by single tickets; the smallest such table.
std::optional<Tabelle> Zyklisch(int g, int k, int v, int zyklen, int laenge, std::size_t hoechstens,
                                const Suchparameter& p);

// Covering designs and lotto designs built from parts:
// the numbers 0..v-1 are split into parts, each part gets the covering of its
// g-sets given by `deckung(a)` (a table over a numbers with k = g).
using Deckungsquelle = std::function<std::optional<Tabelle>(int a)>;
std::optional<Tabelle> AusTeilen(int g, int k, int v, int teile, const Deckungsquelle& deckung);

// Two parts A = 0..a-1 and B = a..v-1: a k-set with fewer than j numbers in A
// has more than k - j in B, so a table in which every j-set of A meets a ticket
// in g numbers together with one in which every (k-j+1)-set of B does
// guarantees g of k (g <= j <= k - g + 1). Takes the split with the fewest
// tickets; `tabelle(g, j, a)` gives the table g_j for a numbers (a >= 7 + j - g)
// if there is one. A part with fewer than j numbers needs no ticket; one of up
// to 6 + j - g numbers needs one.
// `benutzt(g, j, a)` hears of each stored table the result is made of.
using Tabellenquelle = std::function<const Tabelle*(int g, int j, int a)>;
std::optional<Tabelle> AusZweiTeilen(int g, int k, int v, const Tabellenquelle& tabelle,
                                     const std::function<void(int g, int j, int a)>& benutzt = {});

// Known designs.
Tabelle ProjektiveEbene5();    // 31 lines of the projective plane of order 5 (2-(31,6,1))
Tabelle Steiner3_6_22();       // 3-(22,6,1), 77 blocks
Tabelle Steiner3_6_26();       // 3-(26,6,1), 130 blocks
Tabelle Steiner5_6_12();       // 5-(12,6,1), 132 blocks

// Adds distinct tickets to a valid table until it has `anzahl` tickets, keeping
// the numbers' frequencies as even as possible.
Tabelle Auffuellen(const Tabelle& t, std::size_t anzahl);

// Every k-set meets a ticket in g numbers.
bool Gueltig(const Tabelle& t);
// No ticket can go without losing that.
bool Minimal(const Tabelle& t);

// The g-sets a lotto design may cover instead of all k-sets, for numbers split
// into parts (part of a number: teil[x]):
//   Innen:  g-sets inside one part (pigeonhole: k > parts * (g - 1));
//   Turan3: for g = 3, k = 4 and three parts, the triples inside a part and those
//           with two numbers in part i and one in part i + 1 (mod 3).
std::function<bool(Maske)> ZielInnen(std::vector<int> teil);
std::function<bool(Maske)> ZielTuran3(std::vector<int> teil);
// Parts of sizes as equal as possible: number x lies in part x * teile / v.
std::vector<int> GleicheTeile(int v, int teile);

}  // namespace Generator
