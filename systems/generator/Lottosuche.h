#pragma once
// Local search for the lotto designs (g < k) at a fixed number of tickets: per
// k-set the number of tickets that meet it in g numbers, the open k-sets (none
// such ticket) in a list, and the exact change of that list when one ticket
// exchanges one number, counted over the few k-sets whose coverage by that
// ticket changes.

#include "systems/generator/Kombinatorik.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Generator {

class Lottozustand {
public:
    // 2 <= g < k <= 6, k < v <= 49 with C(v, k) below 2^32 / 2; tickets of six
    // numbers among 0..v-1.
    Lottozustand(int g, int k, int v, std::vector<Maske> tickets);

    int g, k, v;
    const std::vector<Maske>& Tickets() const { return tickets_; }
    std::size_t Offen() const { return offen_.size(); }
    uint32_t OffenerRang(std::size_t i) const { return offen_[i]; }
    Maske OffeneMenge(std::size_t i) const { return AusRang(offen_[i], k, v); }

    // The change if ticket j gives up number x (in it) for y (not in it): of the
    // number of open k-sets and of the sum of their weights.
    struct Aenderung {
        long offen = 0;
        int64_t gewicht = 0;
    };
    Aenderung Bewerten(std::size_t j, int x, int y) const;
    void Tauschen(std::size_t j, int x, int y);
    // The changes of all exchanges of ticket j that take in a number of `ein` (at
    // most eight numbers outside the ticket): zeilen[a][b] for the a-th number of
    // the ticket (in ascending order) given up for the b-th number of `ein`. Counted once over
    // the k-sets the ticket alone meets in exactly g numbers and over the open
    // ones, instead of once per exchange as Bewerten.
    using Zeilen = std::array<std::array<Aenderung, 8>, 6>;
    void AlleBewerten(std::size_t j, Maske ein, Zeilen& zeilen) const;
    // Ticket j leaves, the last one takes its place.
    void Entfernen(std::size_t j);
    // The number of k-sets that ticket j alone meets in g numbers.
    std::size_t Einzig(std::size_t j) const;

    // Weights of the k-sets (1 at the start): each open one gains `um`.
    void OffeneSchwerer(uint32_t um = 1);
    void Schwerer(uint32_t rang, uint32_t um = 1) { gewicht_[rang] += um; }
    // All weights halved (at least 1).
    void GewichteHalbieren();
    uint32_t Gewicht(uint32_t rang) const { return gewicht_[rang]; }

    // The open k-sets counted anew from the tickets, without the counts kept.
    std::size_t Nachzaehlen() const;
    // Whether the kept counts agree with a recount from the tickets.
    bool Stimmig() const;

private:
    std::vector<Maske> tickets_;
    std::vector<uint16_t> anzahl_;   // per k-set: tickets meeting it in g numbers
    std::vector<uint32_t> gewicht_;  // per k-set
    std::vector<uint32_t> offen_;    // open k-sets (ranks)
    std::vector<Maske> offenMaske_;  // the same as sets
    std::vector<int32_t> stelle_;    // position in offen_ or -1

    void Oeffnen(uint32_t r);
    void Schliessen(uint32_t r);
    void Decken(Maske t, int um);
};

struct Lottoparameter {
    uint64_t seed = 1;
    double sekunden = 60;
    // A number taken out of a ticket stays out of it for so many steps (plus a
    // random part of as many again).
    uint32_t tabu = 10;
    // With weights (gluehen false): the weight of the step's k-set grows by one
    // when no exchange improves the weighted count; every so many steps all
    // weights are halved (0: never).
    uint64_t halbieren = 5000;
    // Only the step's k-set gains weight, not every open one.
    bool nurK = true;
    // Tickets near K whose exchanges are weighed in a step (0: all of them).
    uint32_t kandidaten = 0;
    // Annealing instead of weights: one random exchange next to K, taken by the
    // Metropolis rule on the number of open k-sets; the temperature falls
    // geometrically from t0 to t1 within `runde` steps and starts again.
    bool gluehen = true;
    double t0 = 1.0, t1 = 0.2;
    uint64_t runde = 2000000;
    // Annealing on the best exchange of the ticket instead of a random one.
    bool besterTausch = false;
    // Each round starts again from the tickets that left the fewest k-sets open.
    bool vomBesten = true;
    // A stop for tests: at most so many steps (0: only the time).
    uint64_t hoechstensSchritte = 0;
};

// A table of `anzahl` tickets (the first ones of `start`, the rest random) in
// which every k-set meets a ticket in g numbers, or none when the time is up.
// Each step takes a random open k-set K and a ticket meeting K in g - 1 numbers
// and exchanges one of the ticket's numbers for one of K. Annealing (the
// default): one random such exchange (or the ticket's best), taken by the
// Metropolis rule on the number of open k-sets. With weights: among the
// exchanges of all tickets near K the one that lowers the weighted number of
// open k-sets most (a number just taken out of a ticket may not go back into it
// for a while, unless that gives the fewest open k-sets so far), taken always;
// when none lowers it, K weighs more.
std::optional<Tabelle> LottoFest(int g, int k, int v, std::size_t anzahl, const std::vector<Maske>& start,
                                 const Lottoparameter& p);

// The tickets of t ordered by the number of k-sets they alone meet in g
// numbers, most first (the last is the one to leave first).
std::vector<Maske> NachEinzigkeit(const Tabelle& t);

// Whether the search takes this group and v.
bool LottoMoeglich(int g, int k, int v);

}  // namespace Generator
