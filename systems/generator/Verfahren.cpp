/*
 * Builds, shrinks and checks tables of six-number tickets over v numbers, held as bit masks, for a
 * guarantee given by g and k. Tables come from greedy selection, from joining tables of smaller
 * parts, or from algebraic designs. Ausduennen and Verkleinern then take tickets out of a complete
 * table. The searches share a Zustand, whose Offen() tells how much is still unsatisfied, and
 * annealing also keeps a TicketIndex that must change in step with the ticket list. Not every
 * builder proves its result, so Gueltig is the separate test of a finished table.
 */
#include "systems/generator/Verfahren.h"

#include "systems/Garantiepruefung.h"
#include "systems/generator/Zustand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <queue>
#include <set>

namespace Generator {

namespace {

// The tickets as positions 1..v, six bytes each; empty when a ticket does not
// hold six numbers.
std::optional<std::vector<uint8_t>> TicketBytes(const Tabelle& t)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(t.tickets.size() * 6);
    for (Maske m : t.tickets) {
        if (std::popcount(m) != 6)
            return std::nullopt;
        // Clearing the lowest set bit each round gives the numbers in ascending order; bit 0
        // becomes number 1, so bits 0, 1 and 6 give 1, 2 and 7.
        for (Maske r = m; r; r &= r - 1)
            bytes.push_back(uint8_t(std::countr_zero(r) + 1));
    }
    return bytes;
}

}  // namespace

// A table with a malformed ticket is invalid without asking the checker. An empty table yields an
// empty byte list, not nullopt, and so does reach it.
bool Gueltig(const Tabelle& t)
{
    const auto bytes = TicketBytes(t);
    return bytes && Systeme::GarantiePruefen(*bytes, t.g, t.k, t.v).Erfuellt;
}

// A result of 0 is read as "no ticket can be spared". A malformed ticket gives false, so false
// alone does not prove that a spare ticket exists.
bool Minimal(const Tabelle& t)
{
    const auto bytes = TicketBytes(t);
    return bytes && Systeme::EntbehrlicheSpielreihe(*bytes, t.g, t.k, t.v) == 0;
}

// Takes the start tickets first, then repeatedly the 6-set of highest gain. Stored gains may be
// stale but are upper bounds, because gains only fall, so only the top entry has to be recomputed.
// The table is returned even if the levels run dry while something is still open.
Tabelle GreedyGewinn(int g, int k, int v, const std::vector<Maske>& start, const std::function<bool(Maske)>& ziel,
                     bool exakt)
{
    // Levels of gain, each a heap of colex ranks: the smallest rank of the highest
    // level is looked at first; when its gain has fallen it moves to its level.
    Zustand z(g, k, v, true, ziel);
    z.exakt = exakt;
    const uint32_t n = uint32_t(C(v, 6));
    for (Maske m : start)
        z.Hinzu(m);
    using Haufen = std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<uint32_t>>;
    std::vector<std::vector<uint32_t>> anfang;
    // Gains are measured after the start tickets are in. A rank with gain 0 is left out for good,
    // since it can never gain again.
    for (uint32_t r = 0; r < n; ++r)
        if (const uint32_t w = z.Gewinn(AusRang(r, 6, v))) {
            if (anfang.size() <= w)
                anfang.resize(w + 1);
            anfang[w].push_back(r);
        }
    std::vector<Haufen> stufen;
    stufen.reserve(anfang.size());
    // Handing over the whole vector builds each heap in linear time instead of pushing rank by
    // rank.
    for (auto& a : anfang)
        stufen.emplace_back(std::greater<uint32_t>(), std::move(a));
    anfang.clear();
    std::size_t stufe = stufen.size();
    // stufe is one above the level being read. Level 0 holds nothing, so the loop ends at stufe 1;
    // it is skipped altogether when no 6-set had a gain.
    while (z.Offen() != 0 && stufe > 1) {
        Haufen& h = stufen[stufe - 1];
        if (h.empty()) {
            // The fresh heap frees the memory of the spent level. Nothing is pushed there again,
            // because ranks only move to lower levels.
            h = Haufen();
            --stufe;
            continue;
        }
        const uint32_t r = h.top();
        h.pop();
        const Maske t = AusRang(r, 6, v);
        const uint32_t w = z.Gewinn(t);
        // A rank stored at level 12 is taken if its gain is still 12; if the gain is now 9, it
        // moves to level 9 and waits its turn.
        if (w == stufe - 1)
            z.Hinzu(t);
        else if (w > 0)
            stufen[w].push(r);
    }
    return Tabelle{g, k, v, z.tickets};
}

// Greedy in passes: any 6-set reaching the current threshold is taken at once, in rank order,
// instead of searching for the best one. A faktor nearer 1 follows the true greedy order more
// closely but costs more passes.
Tabelle GreedySchwellen(int g, int k, int v, double faktor)
{
    // Gains only fall as tickets are taken, so the last gain seen of a 6-set
    // bounds its gain now: a pass looks again only at the 6-sets whose bound
    // reaches the threshold.
    Zustand z(g, k, v, true);
    z.exakt = true;
    std::vector<uint32_t> lebend(C(v, 6));
    for (uint32_t r = 0; r < lebend.size(); ++r)
        lebend[r] = r;
    // With nothing covered and no target filter, all 6-sets are alike up to renumbering, so the
    // gain of the first one bounds them all.
    const uint32_t anfang = z.Gewinn(AusRang(0, 6, v));
    std::vector<uint32_t> schranke(lebend.size(), anfang);
    double schwelle = double(anfang);
    while (z.Offen() != 0 && !lebend.empty()) {
        const uint32_t m = std::max<uint32_t>(1, uint32_t(schwelle));
        std::size_t behalten = 0;
        // Compacts both vectors in place: behalten never passes i, so no unread entry is
        // overwritten. Rank and bound must go to the same slot. Taken 6-sets and those without
        // gain are dropped by the continue statements.
        for (std::size_t i = 0; i < lebend.size(); ++i) {
            const uint32_t r = lebend[i];
            uint32_t s = schranke[i];
            if (s >= m) {
                const Maske t = AusRang(r, 6, v);
                s = z.Gewinn(t);
                if (s == 0)
                    continue;
                if (s >= m) {
                    z.Hinzu(t);
                    continue;
                }
            }
            lebend[behalten] = r;
            schranke[behalten++] = s;
        }
        lebend.resize(behalten);
        schranke.resize(behalten);
        // The pass at threshold 1 has taken each 6-set that still had a gain when visited, so
        // another pass could add nothing.
        if (m == 1)
            break;
        // Capping at m - 1 makes each pass use a smaller whole threshold. With faktor 0.8, 3.9
        // would become 3.12 and repeat the pass at 3; the cap makes it 2.
        schwelle = std::min(schwelle * faktor, double(m - 1));
    }
    return Tabelle{g, k, v, z.tickets};
}

// Drops tickets that the rest make superfluous. One pass is enough: a ticket that was needed stays
// needed when others are removed later. If the table is incomplete at the start, Offen() never
// reaches 0 and all tickets are kept.
void Ausduennen(Tabelle& t)
{
    Zustand z(t.g, t.k, t.v, false);
    for (Maske m : t.tickets)
        z.Decken(m);
    std::vector<Maske> behalten;
    // Going from the back tries the latest tickets first; in a greedy table these are the ones
    // that added least.
    for (std::size_t i = t.tickets.size(); i-- > 0;) {
        z.Weg(t.tickets[i]);
        if (z.Offen() != 0) {
            z.Decken(t.tickets[i]);
            behalten.push_back(t.tickets[i]);
        }
    }
    // The survivors were collected back to front, so this restores their original order.
    std::reverse(behalten.begin(), behalten.end());
    t.tickets = std::move(behalten);
}

// Draws n below the number of set bits, clears the n lowest ones and returns the position of the
// next; with n = 2 that is the third set bit. m must not be 0, as there would be nothing to draw
// from.
int ZufallsBit(Maske m, Zufall& z)
{
    int n = int(z.Bis(uint32_t(std::popcount(m))));
    while (n-- > 0)
        m &= m - 1;
    return std::countr_zero(m);
}

// Keeps one list per (g-1)-set, addressed by its rank, with the positions of the tickets that
// contain it.
TicketIndex::TicketIndex(int g, int v, const std::vector<Maske>& tickets) : g_(g), listen_(C(v, g - 1))
{
    for (uint32_t j = 0; j < tickets.size(); ++j)
        Eintragen(tickets[j], j);
}

void TicketIndex::Eintragen(Maske t, uint32_t j)
{
    Teilmengen(t, g_ - 1, [&](Maske s) { listen_[Rang(s)].push_back(j); });
}

// t must be the mask under which j was entered, or the wrong lists are searched. List order
// carries no meaning, so the last entry fills the gap; the break is needed because pop_back ends
// the validity of the running iterator.
void TicketIndex::Austragen(Maske t, uint32_t j)
{
    Teilmengen(t, g_ - 1, [&](Maske s) {
        auto& l = listen_[Rang(s)];
        for (auto& x : l)
            if (x == j) {
                x = l.back();
                l.pop_back();
                break;
            }
    });
}

void TicketIndex::Ersetzen(Maske alt, Maske neu, uint32_t j)
{
    Austragen(alt, j);
    Eintragen(neu, j);
}

// Follows a removal in which the last ticket moves into the gap: with 10 tickets and weg = 3,
// ticket 9 is entered anew as 3. Call it while the vector still holds both masks; the vector must
// not be empty.
void TicketIndex::Loeschen(const std::vector<Maske>& tickets, std::size_t weg)
{
    const uint32_t letzte = uint32_t(tickets.size() - 1);
    Austragen(tickets[weg], uint32_t(weg));
    if (weg != letzte) {
        Austragen(tickets[letzte], letzte);
        Eintragen(tickets[letzte], uint32_t(weg));
    }
}

// Picks a ticket sharing at least g-1 numbers with K, so that a single exchange can bring it to g.
// It draws an occupied (g-1)-subset of K first and then a ticket from its list. If there is none,
// any of the b tickets is drawn. teile_ is scratch space kept between calls, so concurrent calls
// on one index would collide.
uint32_t TicketIndex::Nahe(Maske K, std::size_t b, Zufall& rnd)
{
    teile_.clear();
    Teilmengen(K, g_ - 1, [&](Maske s) {
        if (!listen_[Rang(s)].empty())
            teile_.push_back(s);
    });
    if (teile_.empty())
        return rnd.Bis(uint32_t(b));
    const auto& l = listen_[Rang(teile_[rnd.Bis(uint32_t(teile_.size()))])];
    return l[rnd.Bis(uint32_t(l.size()))];
}

// Falls geometrically within a round and jumps back at the next: from 1 to 0.01, the middle of the
// round gives 0.1. A round has at least 1000 steps, and anfangsTemperatur must not be 0.
double Gluehtemperatur(const Gluehparameter& p, uint64_t schritt)
{
    const uint64_t runde = std::max<uint64_t>(p.rundenSchritte, 1000);
    return p.anfangsTemperatur *
           std::pow(p.endTemperatur / p.anfangsTemperatur, double(schritt % runde) / double(runde));
}

// One annealing move: exchanges a number of a ticket near an unsatisfied set K for a number of K.
// Needs at least one open set and one ticket. Returns the change in the open count, or 0 when the
// move is undone, so 0 does not tell a neutral move from a rejected one.
long Gluehschritt(Zustand& z, TicketIndex& index, Zufall& rnd, double temp)
{
    const Maske K = z.OffeneMenge(rnd.Bis(uint32_t(z.Offen())));
    const uint32_t j = index.Nahe(K, z.tickets.size(), rnd);
    const Maske alt = z.tickets[j];
    // K is open, so it shares fewer than g numbers with alt and neither difference is empty. For g
    // = 3, alt {1,2,3,4,5,6} and K {1,2,9,10}, swapping 5 for 9 raises the common numbers from 2
    // to 3.
    const int x = ZufallsBit(alt & ~K, rnd);
    const int y = ZufallsBit(K & ~alt, rnd);
    const Maske mx = Maske(1) << x, my = Maske(1) << y;
    const Maske neu = (alt & ~mx) | my;
    const long vorher = long(z.Offen());
    // Only the g-sets with x leave and those with y come.
    z.Decken(neu, my);
    z.Weg(alt, mx);
    const long d = long(z.Offen()) - vorher;
    // Moves that do not worsen the count are accepted, others with probability exp(-d / temp): d =
    // 2 at temperature 1 passes about 13.5% of the time.
    if (d <= 0 || rnd.Eins() < std::exp(-double(d) / temp)) {
        z.tickets[j] = neu;
        index.Ersetzen(alt, neu, j);
        return d;
    }
    // Undoes both partial updates with the same my and mx. The ticket list and the index change
    // only on acceptance, so they need no repair.
    z.Decken(alt, mx);
    z.Weg(neu, my);
    return 0;
}

// Searches for a smaller complete table until the time runs out. best is replaced only when
// nothing is open, so a half-repaired state is never returned; an incomplete start comes back as
// it is.
Tabelle Verkleinern(const Tabelle& start, const Suchparameter& p)
{
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(int64_t(p.sekunden * 1000));
    const int g = start.g, k = start.k, v = start.v;
    Zustand z(g, k, v, false, p.ziel);
    for (Maske m : start.tickets)
        z.Hinzu(m);
    Tabelle best = start;
    if (z.Offen() != 0)
        return best;
    Zufall rnd(p.seed);
    TicketIndex index(g, v, z.tickets);
    auto entfernen = [&]() {
        // Remove the ticket that covers the fewest g-sets alone.
        int wenigste = std::numeric_limits<int>::max();
        std::size_t weg = 0;
        for (std::size_t i = 0; i < z.tickets.size(); ++i) {
            const int e = z.Einzig(z.tickets[i]);
            // On a tie the later ticket wins with a chance of one in four, which varies the choice
            // between seeds.
            if (e < wenigste || (e == wenigste && rnd.Bis(4) == 0)) {
                wenigste = e;
                weg = i;
            }
        }
        // The index goes first because it reads the masks at weg and at the end, which the removal
        // from z changes.
        index.Loeschen(z.tickets, weg);
        z.Entfernen(weg);
    };
    // Anneal until the time is up; whenever every k-set is satisfied, keep the
    // table and remove one more ticket.
    uint64_t seitEntfernen = 0;
    uint64_t schritte = 0;
    for (uint64_t it = 0;; ++it) {
        schritte = it;
        // The clock is read only once in 1024 rounds to keep its cost small, so the search may
        // overrun the deadline slightly.
        if ((it & 1023) == 0 && Uhr::now() >= ende)
            break;
        if (z.Offen() == 0) {
            best.tickets = z.tickets;
            // A single ticket is never removed, since the annealing step needs one to change.
            if (z.tickets.size() <= 1)
                break;
            entfernen();
            seitEntfernen = 0;
            continue;
        }
        const std::size_t b = z.tickets.size();
        // Temperature falls from p.temperatur within the budget of one repair,
        // then starts again.
        const uint64_t budget = std::max<uint64_t>(p.minSchritte, uint64_t(p.schritteJeTicket * double(b)));
        // The added 0.02 keeps the divisor in the acceptance test above zero. With p.temperatur
        // 0.5 and a budget of 1000, step 0 has 0.52 and step 500 has 0.27. The budget is constant
        // during a repair, because the ticket count changes only on removal.
        const double temp = p.temperatur * (1.0 - double(seitEntfernen % budget) / double(budget)) + 0.02;
        ++seitEntfernen;
        Gluehschritt(z, index, rnd, temp);
    }
    // The reported open and ticket counts belong to the working state, not to best.
    if (std::getenv("SUCHE_BERICHT"))
        std::fprintf(stderr, "%d_%d_%d: %llu Schritte, %zu offen, %zu Tickets\n", g, k, v,
                     static_cast<unsigned long long>(schritte), z.Offen(), z.tickets.size());
    return best;
}

std::vector<int> GleicheTeile(int v, int teile)
{
    std::vector<int> t(static_cast<std::size_t>(v));
    // Integer division gives consecutive parts whose sizes differ by at most one: v = 7 in 3 parts
    // becomes 0,0,0,1,1,2,2.
    for (int x = 0; x < v; ++x)
        t[std::size_t(x)] = x * teile / v;
    return t;
}

// The target holds for sets lying wholly in one part. The set must not be empty, because its
// lowest number selects the part to compare with.
std::function<bool(Maske)> ZielInnen(std::vector<int> teil)
{
    return [teil = std::move(teil)](Maske m) {
        const int erster = teil[std::size_t(std::countr_zero(m))];
        for (; m; m &= m - 1)
            if (teil[std::size_t(std::countr_zero(m))] != erster)
                return false;
        return true;
    };
}

// For 3-sets over parts 0, 1 and 2: accepts three in one part, or two in a part and one in the
// cyclically next. Two in 0 and one in 1 counts; two in 1 and one in 0 does not. Any 4-set
// contains such a triple, whether it splits 4, 3+1, 2+2 or 2+1+1.
std::function<bool(Maske)> ZielTuran3(std::vector<int> teil)
{
    return [teil = std::move(teil)](Maske m) {
        int anzahl[3] = {0, 0, 0};
        for (; m; m &= m - 1)
            ++anzahl[teil[std::size_t(std::countr_zero(m))]];
        for (int i = 0; i < 3; ++i) {
            if (anzahl[i] == 3)
                return true;
            if (anzahl[i] == 2 && anzahl[(i + 1) % 3] == 1)
                return true;
        }
        return false;
    };
}

// Splits the numbers into parts and covers each part by itself. This rests on the pigeonhole
// principle: some part holds g of the k numbers only if k > teile * (g - 1), which the caller must
// ensure. For g = 2, k = 3, v = 12 and two parts, 6 + 6 needs just two tickets.
std::optional<Tabelle> AusTeilen(int g, int k, int v, int teile, const Deckungsquelle& deckung)
{
    // A quarter of the maximum leaves room to add two costs without overflow.
    constexpr int kUnendlich = std::numeric_limits<int>::max() / 4;
    std::vector<std::optional<Tabelle>> tab(std::size_t(v + 1));
    std::vector<int> kosten(std::size_t(v + 1), kUnendlich);
    for (int a = 0; a <= v; ++a) {
        // A part with fewer than g numbers can never hold g of them and needs no ticket; up to six
        // numbers fit on one. With several parts, the source is not asked for a table over all v
        // numbers.
        if (a < g)
            kosten[std::size_t(a)] = 0;
        else if (a <= 6)
            kosten[std::size_t(a)] = 1;
        else if (a < v || teile == 1) {
            tab[std::size_t(a)] = deckung(a);
            if (tab[std::size_t(a)])
                kosten[std::size_t(a)] = int(tab[std::size_t(a)]->tickets.size());
        }
    }
    // f[p][s]: fewest tickets for s numbers in p parts.
    std::vector<std::vector<int>> f(std::size_t(teile + 1), std::vector<int>(std::size_t(v + 1), kUnendlich));
    // Remembers the size of the last part behind each best sum, so that the split can be read back
    // from f[teile][v].
    std::vector<std::vector<int>> von(std::size_t(teile + 1), std::vector<int>(std::size_t(v + 1), -1));
    f[0][0] = 0;
    for (int q = 1; q <= teile; ++q)
        for (int s = 0; s <= v; ++s)
            for (int a = 0; a <= s; ++a) {
                const int vor = f[std::size_t(q - 1)][std::size_t(s - a)];
                if (vor >= kUnendlich || kosten[std::size_t(a)] >= kUnendlich)
                    continue;
                if (vor + kosten[std::size_t(a)] < f[std::size_t(q)][std::size_t(s)]) {
                    f[std::size_t(q)][std::size_t(s)] = vor + kosten[std::size_t(a)];
                    von[std::size_t(q)][std::size_t(s)] = a;
                }
            }
    if (f[std::size_t(teile)][std::size_t(v)] >= kUnendlich)
        return std::nullopt;
    Tabelle t{g, k, v, {}};
    int s = v, start = 0;
    std::vector<int> groessen;
    for (int q = teile; q >= 1; --q) {
        const int a = von[std::size_t(q)][std::size_t(s)];
        groessen.push_back(a);
        s -= a;
    }
    for (int a : groessen) {
        const Maske teil = (a == 0 ? 0 : ((Maske(1) << a) - 1)) << start;
        if (a >= g && a <= 6) {
            Maske m = teil;
            for (int x = 0; x < v && std::popcount(m) < 6; ++x)
                m |= Maske(1) << x;
            t.tickets.push_back(m);
        } else if (a > 6) {
            for (Maske m : tab[std::size_t(a)]->tickets)
                t.tickets.push_back(m << start);
        }
        // Parts without tickets still take up their numbers, so start moves on for them too.
        start += a;
    }
    return t;
}

// Splits the numbers into two parts. If the first holds fewer than j of the k drawn numbers and
// the second fewer than k-j+1, together they hold at most k-1, so one part must reach its count.
// Both counts must be at least g; for k < 2g-1 no j exists and the result is nullopt.
std::optional<Tabelle> AusZweiTeilen(int g, int k, int v, const Tabellenquelle& tabelle,
                                     const std::function<void(int g, int j, int a)>& benutzt)
{
    // Tickets for a numbers of group g_j: 0 below j, 1 up to 6 + j - g, else the
    // stored table; -1 when there is none.
    auto anzahl = [&](int j, int a) -> long {
        if (a < j)
            return 0;
        // A ticket of six of the a numbers misses a-6 of them, so any j numbers keep at least g on
        // it. For g = 3 and j = 4, six out of seven numbers suffice.
        if (a <= 6 + j - g)
            return 1;
        const Tabelle* t = tabelle(g, j, a);
        return t ? long(t->tickets.size()) : -1;
    };
    long beste = -1;
    int besterTeil = 0, bestesA = 0;
    for (int j = g; j <= k - g + 1; ++j)
        for (int a = 1; a < v; ++a) {
            const long x = anzahl(j, a), y = anzahl(k - j + 1, v - a);
            if (x >= 0 && y >= 0 && (beste < 0 || x + y < beste)) {
                beste = x + y;
                besterTeil = j;
                bestesA = a;
            }
        }
    if (beste < 0)
        return std::nullopt;
    Tabelle t{g, k, v, {}};
    // The tickets of a part of n numbers starting at `ab`.
    auto teil = [&](int j, int n, int ab) {
        if (n < j)
            return;
        if (n <= 6 + j - g) {
            // Up to six numbers of the part, filled up with numbers outside it.
            Maske m = ((Maske(1) << std::min(n, 6)) - 1) << ab;
            for (int x = 0; std::popcount(m) < 6; ++x)
                m |= Maske(1) << x;
            t.tickets.push_back(m);
            return;
        }
        for (Maske m : tabelle(g, j, n)->tickets)
            t.tickets.push_back(m << ab);
        if (benutzt)
            benutzt(g, j, n);
    };
    teil(besterTeil, bestesA, 0);
    teil(k - besterTeil + 1, v - bestesA, bestesA);
    return t;
}

// The projective plane of order 5: 31 points and 31 lines of six points, with each pair of points
// on exactly one line.
Tabelle ProjektiveEbene5()
{
    std::vector<std::array<int, 3>> punkte;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c) {
                // Multiples of a triple are the same point, so only the one whose first nonzero
                // coordinate is 1 is kept: 25 + 5 + 1 = 31. The same triples serve as lines below.
                const int erster = a ? a : b ? b : c;
                if (erster == 1)
                    punkte.push_back({a, b, c});
            }
    Tabelle t{2, 2, int(punkte.size()), {}};
    for (const auto& l : punkte) {
        Maske m = 0;
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            const auto& q = punkte[i];
            if ((l[0] * q[0] + l[1] * q[1] + l[2] * q[2]) % 5 == 0)
                m |= Maske(1) << i;
        }
        t.tickets.push_back(m);
    }
    return t;
}

Tabelle Steiner3_6_22()
{
    // The binary quadratic-residue code of length 23, extended by a parity bit;
    // its words of weight 8 through two fixed coordinates give the blocks.
    const int p = 23;
    std::vector<bool> rest(p, false);
    for (int x = 1; x < p; ++x)
        rest[std::size_t(x * x % p)] = true;
    // Four candidate words are tried; one is used only if its cyclic shifts span 12 dimensions and
    // the blocks pass the final check.
    for (int mitNull = 0; mitNull < 2; ++mitNull)
        for (int art = 0; art < 2; ++art) {
            uint32_t wort = mitNull ? 1u : 0u;
            for (int x = 1; x < p; ++x)
                if (rest[std::size_t(x)] == (art == 0))
                    wort |= 1u << x;
            std::vector<uint32_t> basis;
            for (int s = 0; s < p; ++s) {
                uint32_t w = ((wort << s) | (wort >> (p - s))) & ((1u << p) - 1);
                // The smaller of w and w ^ b has the leading bit of b cleared. The basis must stay
                // in descending order, or a later step could bring back a higher bit already
                // cleared.
                for (uint32_t b : basis)
                    w = std::min(w, w ^ b);
                if (w) {
                    basis.push_back(w);
                    std::sort(basis.rbegin(), basis.rend());
                }
            }
            if (basis.size() != 12)
                continue;
            Tabelle t{3, 3, 22, {}};
            for (uint32_t n = 0; n < (1u << 12); ++n) {
                uint32_t w = 0;
                for (int i = 0; i < 12; ++i)
                    if (n >> i & 1)
                        w ^= basis[std::size_t(i)];
                uint64_t e = w;
                if (std::popcount(w) & 1)
                    e |= uint64_t(1) << 23;
                // The extended code has 759 words of weight 8; 759 * 8 / 24 = 253 contain one
                // given coordinate and 253 * 7 / 23 = 77 contain two. Cutting off bits 22 and 23
                // leaves six numbers.
                if (std::popcount(e) == 8 && (e >> 22 & 1) && (e >> 23 & 1))
                    t.tickets.push_back(e & ((uint64_t(1) << 22) - 1));
            }
            if (t.tickets.size() == 77 && Gueltig(t))
                return t;
        }
    // A table without tickets signals that no candidate passed.
    return Tabelle{3, 3, 22, {}};
}

namespace {

// Images of a base block under z -> (a z + b) / (c z + d) over a field of q
// elements (points 0..q-1 and q for infinity).
template <class Mal, class Inv>
std::set<Maske> Bahn(int q, const std::vector<int>& basis, Mal mal, Inv inv, auto add, auto detErlaubt)
{
    // Many matrices give the same image, for instance all multiples of one; the set keeps each
    // block once and in ascending order.
    std::set<Maske> bloecke;
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c)
                for (int d = 0; d < q; ++d) {
                    // add(x, vz, y) means x + vz * y, so this is ad - bc. A nonzero value makes
                    // the map one-to-one, so each image has as many points as the base block.
                    const int det = add(mal(a, d), -1, mal(b, c));
                    if (det == 0 || !detErlaubt(det))
                        continue;
                    Maske m = 0;
                    for (int z : basis) {
                        int bild;
                        // Infinity goes to a / c, or stays at infinity when c is 0. inv is
                        // therefore never asked for the inverse of 0, here or below.
                        if (z == q)
                            bild = c == 0 ? q : mal(a, inv(c));
                        else {
                            const int nenner = add(mal(c, z), 1, d);
                            const int zaehler = add(mal(a, z), 1, b);
                            bild = nenner == 0 ? q : mal(zaehler, inv(nenner));
                        }
                        m |= Maske(1) << bild;
                    }
                    bloecke.insert(m);
                }
    return bloecke;
}

}  // namespace

// The base block is GF(5) with infinity, and its images are the blocks. Each triple lies in
// exactly one, which makes 26 * 25 * 24 / (6 * 5 * 4) = 130 tickets.
Tabelle Steiner3_6_26()
{
    // GF(25) = GF(5)[i], i*i = 2; element a + 5b stands for a + b i.
    auto mal = [](int x, int y) {
        const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
        return (a * c + 2 * b * d) % 5 + 5 * ((a * d + b * c) % 5);
    };
    auto add = [](int x, int vz, int y) {
        // Adding 5 first keeps the left side of % positive when vz is -1.
        const int a = (x % 5 + 5 + vz * (y % 5)) % 5, b = (x / 5 + 5 + vz * (y / 5)) % 5;
        return a + 5 * b;
    };
    std::vector<int> inverse(25, 0);
    for (int x = 1; x < 25; ++x)
        for (int y = 1; y < 25; ++y)
            if (mal(x, y) == 1)
                inverse[std::size_t(x)] = y;
    auto inv = [&](int x) { return inverse[std::size_t(x)]; };
    const auto b = Bahn(25, {0, 1, 2, 3, 4, 25}, mal, inv, add, [](int) { return true; });
    return Tabelle{3, 3, 26, std::vector<Maske>(b.begin(), b.end())};
}

Tabelle Steiner5_6_12()
{
    auto mal = [](int x, int y) { return x * y % 11; };
    auto add = [](int x, int vz, int y) { return ((x + vz * y) % 11 + 11) % 11; };
    std::vector<int> inverse(11, 0);
    for (int x = 1; x < 11; ++x)
        for (int y = 1; y < 11; ++y)
            if (x * y % 11 == 1)
                inverse[std::size_t(x)] = y;
    auto inv = [&](int x) { return inverse[std::size_t(x)]; };
    auto quadrat = [](int d) {
        for (int x = 1; x < 11; ++x)
            if (x * x % 11 == d)
                return true;
        return false;
    };
    // Only square determinants are allowed, giving 132 blocks. A map like z -> 2z would add
    // {2,6,7,8,10,11}, which shares five points with the block {0,2,6,7,8,10}, and five points may
    // lie in only one block.
    const auto b = Bahn(11, {11, 1, 3, 4, 5, 9}, mal, inv, add, quadrat);
    return Tabelle{5, 5, 12, std::vector<Maske>(b.begin(), b.end())};
}

// Adds unused tickets up to anzahl, each time the one whose numbers have occurred least in total,
// so that the numbers stay evenly used. A table that is already large enough is returned
// unchanged. Each added ticket costs a scan of all 6-sets.
Tabelle Auffuellen(const Tabelle& t, std::size_t anzahl)
{
    Tabelle r = t;
    std::set<Maske> da(r.tickets.begin(), r.tickets.end());
    std::vector<int> haeufig(std::size_t(t.v), 0);
    for (Maske m : r.tickets)
        for (Maske x = m; x; x &= x - 1)
            ++haeufig[std::size_t(std::countr_zero(x))];
    while (r.tickets.size() < anzahl) {
        Maske beste = 0;
        int besterWert = std::numeric_limits<int>::max();
        Obermengen(0, 6, t.v, [&](Maske m) {
            if (da.count(m))
                return;
            int w = 0;
            for (Maske x = m; x; x &= x - 1)
                w += haeufig[std::size_t(std::countr_zero(x))];
            if (w < besterWert) {
                besterWert = w;
                beste = m;
            }
        });
        // No 6-set has the mask 0, so 0 means that all are in use; the result then stays below
        // anzahl.
        if (!beste)
            break;
        r.tickets.push_back(beste);
        da.insert(beste);
        for (Maske x = beste; x; x &= x - 1)
            ++haeufig[std::size_t(std::countr_zero(x))];
    }
    return r;
}

}  // namespace Generator
