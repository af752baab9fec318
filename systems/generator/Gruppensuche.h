#pragma once
// Annealing for lotto designs (g < k) over tickets of fixed types: the numbers
// lie in groups, a ticket's type says how many of its six numbers lie in each
// group, and a step exchanges a number of a ticket only for another of the same
// group, so every ticket keeps its type. The search space shrinks to designs
// of that shape: 3 if 4 of 27 over three groups of 9 numbers, mostly tickets of
// three numbers in each of two groups, came down to 86 tickets, where annealing
// over all tickets and orbit searches stayed at 104.

#include "systems/generator/Lottosuche.h"
#include "systems/generator/Verfahren.h"

#include <optional>
#include <string>
#include <vector>

namespace Generator {

// `anzahl` tickets with jeGruppe[i] numbers in group i (the sum is 6).
struct Ticketart {
    std::size_t anzahl = 0;
    std::vector<int> jeGruppe;
    bool operator==(const Ticketart&) const = default;
};

// Types as the command line gives them: "30x330,24x303,1x600" (a count, 'x', one
// digit a group; every type with the same number of groups, digits adding up to
// 6). None when the text is malformed.
std::optional<std::vector<Ticketart>> ArtenLesen(const std::string& text);

// n groups of equal size over 0..v-1 (v a multiple of n): group i holds the
// numbers i * v / n .. (i + 1) * v / n - 1.
std::vector<Maske> GleicheGruppen(int v, int n);

// Random tickets of the types, in their order: for each group as many random
// numbers of it as the type says. Empty when a type asks more numbers of a
// group than it has.
std::vector<Maske> ArtenTickets(const std::vector<Maske>& gruppen, const std::vector<Ticketart>& arten,
                                Zufall& rnd);

struct Gruppenparameter {
    uint64_t seed = 1;
    double sekunden = 900;
    // The temperature falls geometrically from t0 to t1 within `runde` steps; each
    // round starts again from the tickets that left the fewest k-sets open.
    double t0 = 6, t1 = 0.3;
    uint64_t runde = 1000000;
    // Share of the steps that exchange a random number of a random ticket instead
    // of making a ticket next to an open k-set meet it.
    double zufall = 0.1;
    // A stop for tests: at most so many steps (0: only the time).
    uint64_t hoechstensSchritte = 0;
};

// The search's state: the tickets with their exact counts of open k-sets (kept
// per exchange as in lottosuche), the best tickets so far.
class Gruppensuche {
public:
    // gruppen: disjoint masks covering 0..v-1; start: tickets whose types stay.
    Gruppensuche(int g, int k, int v, std::vector<Maske> gruppen, std::vector<Maske> start,
                 const Gruppenparameter& p);
    // One step: a random open k-set K (none open: nothing to do); mostly a ticket
    // meeting K in g - 1 numbers that can give up a number outside K for one of K
    // in the same group, that exchange judged by the Metropolis rule on the
    // number of open k-sets.
    void Schritt();
    const Lottozustand& Stand() const { return z_; }
    std::size_t Wenigste() const { return wenigste_; }
    const std::vector<Maske>& BesteTickets() const { return beste_; }
    uint64_t Schritte() const { return schritt_; }

private:
    Gruppenparameter p_;
    Gluehparameter temperatur_;
    Lottozustand z_;
    std::vector<Maske> gruppeVon_;  // per number: its group
    Zufall rnd_;
    std::vector<Maske> beste_;
    std::size_t wenigste_;
    uint64_t schritt_ = 0;
    std::vector<uint32_t> nahe_;
    Maske Gleiche(Maske aus, Maske ein) const;
};

// A table of random tickets of the types in which every k-set meets a ticket in
// g numbers, or none when the time (or the steps) ran out first. For a seed the
// same table, however fast the machine (unless its time runs out). `bericht`
// hears the steps it took and the fewest k-sets it left open.
struct Gruppenbericht {
    uint64_t schritte = 0;
    std::size_t wenigste = 0;
};
std::optional<Tabelle> GruppenFest(int g, int k, int v, const std::vector<Maske>& gruppen,
                                   const std::vector<Ticketart>& arten, const Gruppenparameter& p,
                                   Gruppenbericht* bericht = nullptr);

}  // namespace Generator
