// Local search for lotto designs at a fixed number of tickets. A ticket t that
// gives up x for y stops meeting exactly the k-sets S + x + R in g numbers and
// starts meeting the k-sets S + y + R, where S runs over the (g-1)-subsets of
// t - x and R over the (k-g)-subsets of the numbers outside t + y; only those
// counts change, so a step costs C(5, g-1) C(v-7, k-g) ranks either way.

#include "systems/generator/Lottosuche.h"
#include "systems/generator/Verfahren.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Generator {

namespace {

Maske Bit(int x) { return Maske(1) << x; }

int Elemente(Maske m, std::array<int, 64>& e)
{
    int n = 0;
    for (; m; m &= m - 1)
        e[std::size_t(n++)] = std::countr_zero(m);
    return n;
}

// A shift by 64 is undefined, so the full mask needs its own case.
Maske Alle(int v) { return v == 64 ? ~Maske(0) : (Bit(v) - 1); }

// Every k-set that meets t (six numbers) in at least g numbers.
template <class F>
void Gedeckte(Maske t, int g, int k, int v, F&& f)
{
    std::array<int, 64> aussen{};
    const int n = Elemente(Alle(v) & ~t, aussen);
    // Split by the exact number i of shared numbers, so each k-set comes up once. For g = 3, k =
    // 4, v = 27 that is 20 * 21 sets with three numbers in t and 15 with four, 435 in all.
    for (int i = g; i <= std::min(6, k); ++i)
        Teilmengen(t, i, [&](Maske s) { Auswahlen(aussen, n, k - i, s, f); });
}

// The k-sets whose coverage by t changes when t gives up x for y: f(lost, won).
template <class F>
void Geaenderte(Maske t, int x, int y, int g, int k, int v, F&& f)
{
    std::array<int, 64> aussen{};
    const int n = Elemente(Alle(v) & ~(t | Bit(y)), aussen);
    // Room for the (g-1)-subsets of the five numbers that stay: at most C(5, 2) = 10 for g from 2
    // to 5.
    std::array<Maske, 16> teile{};
    std::size_t anzahl = 0;
    Teilmengen(t & ~Bit(x), g - 1, [&](Maske s) { teile[anzahl++] = s; });
    // A k-set holding both x and y, or neither, meets t in as many numbers after the exchange as
    // before, so it is left out. Lost sets hold x but not y and won sets y but not x, so no set is
    // on both sides and the callers may update counts while the pairs arrive.
    Auswahlen(aussen, n, k - g, 0, [&](Maske r) {
        for (std::size_t i = 0; i < anzahl; ++i)
            f(teile[i] | r | Bit(x), teile[i] | r | Bit(y));
    });
}

}  // namespace

bool LottoMoeglich(int g, int k, int v)
{
    // v > 6 leaves a number outside each ticket to exchange for. The bound on C(v, k) lets every
    // rank and list position fit the int32_t of stelle_, where -1 is kept for "not open".
    return g >= 2 && g < k && k <= 6 && v > 6 && v <= 49 && C(v, k) < (uint64_t(1) << 31);
}

Lottozustand::Lottozustand(int g_, int k_, int v_, std::vector<Maske> tickets)
    : g(g_), k(k_), v(v_), tickets_(std::move(tickets))
{
    // A ticket adds at most one to the count of a k-set, so this limit on the tickets keeps the
    // uint16_t counts from overflowing.
    if (!LottoMoeglich(g, k, v) || tickets_.size() >= 65535)
        throw std::invalid_argument("Lottozustand: g, k, v or count out of range");
    const std::size_t n = C(v, k);
    anzahl_.assign(n, 0);
    gewicht_.assign(n, 1);
    stelle_.assign(n, -1);
    // Decken changes only the counts, not the open list, so all tickets are counted before the
    // list is built from the zeros.
    for (Maske t : tickets_)
        Decken(t, 1);
    for (uint32_t r = 0; r < n; ++r)
        if (anzahl_[r] == 0)
            Oeffnen(r);
}

// Appends r to offen_ and offenMaske_, which run in parallel, and notes its position. r must not
// be open already, or it would stand in the list twice.
void Lottozustand::Oeffnen(uint32_t r)
{
    stelle_[r] = int32_t(offen_.size());
    offen_.push_back(r);
    offenMaske_.push_back(AusRang(r, k, v));
}

// Removes r in constant time by moving the last entry into its gap: closing 5 in {5, 9, 7} leaves
// {7, 9}. The order of the list therefore depends on the moves made. stelle_[r] is cleared last
// because r may itself be the last entry, whose position was just written.
void Lottozustand::Schliessen(uint32_t r)
{
    const int32_t i = stelle_[r];
    const uint32_t letzte = offen_.back();
    offen_[std::size_t(i)] = letzte;
    offenMaske_[std::size_t(i)] = offenMaske_.back();
    stelle_[letzte] = i;
    offen_.pop_back();
    offenMaske_.pop_back();
    stelle_[r] = -1;
}

void Lottozustand::Decken(Maske t, int um)
{
    Gedeckte(t, g, k, v, [&](Maske m) { anzahl_[Rang(m)] = uint16_t(anzahl_[Rang(m)] + um); });
}

// Reads the counts without changing them. A lost set with count 1 has only this ticket and would
// open; a won set with count 0 would close. Negative values are improvements, and `offen` is
// exactly what Tauschen would then change Offen() by.
Lottozustand::Aenderung Lottozustand::Bewerten(std::size_t j, int x, int y) const
{
    Aenderung a;
    Geaenderte(tickets_[j], x, y, g, k, v, [&](Maske weg, Maske neu) {
        const uint32_t rw = Rang(weg), rn = Rang(neu);
        if (anzahl_[rw] == 1) {
            ++a.offen;
            a.gewicht += gewicht_[rw];
        }
        if (anzahl_[rn] == 0) {
            --a.offen;
            a.gewicht -= gewicht_[rn];
        }
    });
    return a;
}

void Lottozustand::AlleBewerten(std::size_t j, Maske ein, Zeilen& zeilen) const
{
    // The caller reuses the same array from step to step, and the loops below only add to it.
    for (auto& z : zeilen)
        z.fill(Aenderung{});
    const Maske t = tickets_[j];
    // Index of a number among those of t or of ein: the count of lower ones.
    const auto index = [](Maske menge, int x) { return std::popcount(menge & ((Maske(1) << x) - 1)); };
    // Lost: the k-sets meeting t in exactly g numbers that no other ticket meets;
    // an exchange loses one when it gives up one of those g and does not take in
    // a number of the set.
    std::array<int, 64> aussen{};
    const int n = Elemente(Alle(v) & ~t, aussen);
    // Sets that t meets in more than g numbers are left out, since giving up one number still
    // leaves them at least g.
    Teilmengen(t, g, [&](Maske s) {
        Auswahlen(aussen, n, k - g, s, [&](Maske m) {
            const uint32_t r = Rang(m);
            if (anzahl_[r] != 1)
                return;
            const uint32_t w = gewicht_[r];
            for (Maske xs = s; xs; xs &= xs - 1) {
                auto& zeile = zeilen[std::size_t(index(t, std::countr_zero(xs)))];
                for (Maske ys = ein & ~m; ys; ys &= ys - 1) {
                    auto& a = zeile[std::size_t(index(ein, std::countr_zero(ys)))];
                    ++a.offen;
                    a.gewicht += w;
                }
            }
        });
    });
    // Won: the open k-sets meeting t in g - 1 numbers, by an exchange that keeps
    // those and takes in one of the set's other numbers.
    for (std::size_t i = 0; i < offenMaske_.size(); ++i) {
        const Maske m = offenMaske_[i];
        if (std::popcount(m & t) != g - 1)
            continue;
        const uint32_t w = gewicht_[offen_[i]];
        // Example with g = 3: t = {0..5}, the open set {0, 1, 10, 11} and `ein` = {10, 11}. Giving
        // up 2, 3, 4 or 5 for 10 or 11 closes the set, so eight cells fall by one; giving up 0 or
        // 1 would leave the ticket at two shared numbers.
        for (Maske xs = t & ~m; xs; xs &= xs - 1) {
            auto& zeile = zeilen[std::size_t(index(t, std::countr_zero(xs)))];
            for (Maske ys = ein & m; ys; ys &= ys - 1) {
                auto& a = zeile[std::size_t(index(ein, std::countr_zero(ys)))];
                --a.offen;
                a.gewicht -= w;
            }
        }
    }
}

// x must be in ticket j and y outside it, or the counts no longer match the tickets. Only a count
// that falls to 0 or rises from 0 touches the open list; weights stay as they are.
void Lottozustand::Tauschen(std::size_t j, int x, int y)
{
    Geaenderte(tickets_[j], x, y, g, k, v, [&](Maske weg, Maske neu) {
        const uint32_t rw = Rang(weg), rn = Rang(neu);
        if (--anzahl_[rw] == 0)
            Oeffnen(rw);
        if (anzahl_[rn]++ == 0)
            Schliessen(rn);
    });
    tickets_[j] = (tickets_[j] & ~Bit(x)) | Bit(y);
}

void Lottozustand::Entfernen(std::size_t j)
{
    Gedeckte(tickets_[j], g, k, v, [&](Maske m) {
        const uint32_t r = Rang(m);
        if (--anzahl_[r] == 0)
            Oeffnen(r);
    });
    // The former last ticket now has index j, so indices held by a caller from before are no
    // longer valid.
    tickets_[j] = tickets_.back();
    tickets_.pop_back();
}

std::size_t Lottozustand::Einzig(std::size_t j) const
{
    std::size_t n = 0;
    Gedeckte(tickets_[j], g, k, v, [&](Maske m) { n += anzahl_[Rang(m)] == 1; });
    return n;
}

void Lottozustand::OffeneSchwerer(uint32_t um)
{
    for (uint32_t r : offen_)
        gewicht_[r] += um;
}

void Lottozustand::GewichteHalbieren()
{
    // Integer halving turns 5 into 2 and 1 into 0. The floor of 1 keeps every set counting in the
    // weighted sum.
    for (auto& w : gewicht_)
        w = std::max<uint32_t>(1, w / 2);
}

std::size_t Lottozustand::Nachzaehlen() const
{
    std::vector<uint8_t> gedeckt(anzahl_.size(), 0);
    for (Maske t : tickets_)
        Gedeckte(t, g, k, v, [&](Maske m) { gedeckt[Rang(m)] = 1; });
    return std::size_t(std::count(gedeckt.begin(), gedeckt.end(), uint8_t(0)));
}

bool Lottozustand::Stimmig() const
{
    std::vector<uint16_t> neu(anzahl_.size(), 0);
    for (Maske t : tickets_)
        Gedeckte(t, g, k, v, [&](Maske m) { ++neu[Rang(m)]; });
    if (neu != anzahl_)
        return false;
    // Checks both directions: a set has a position exactly when its recount is 0, and that
    // position in offen_ names the set again.
    for (uint32_t r = 0; r < neu.size(); ++r)
        if ((neu[r] == 0) != (stelle_[r] >= 0) || (stelle_[r] >= 0 && offen_[std::size_t(stelle_[r])] != r))
            return false;
    return true;
}

std::vector<Maske> NachEinzigkeit(const Tabelle& t)
{
    Lottozustand z(t.g, t.k, t.v, t.tickets);
    std::vector<std::pair<std::size_t, Maske>> e;
    for (std::size_t j = 0; j < t.tickets.size(); ++j)
        e.emplace_back(z.Einzig(j), t.tickets[j]);
    // The numbers are taken once with all tickets present, not anew after each one leaves. The
    // stable sort keeps tickets with equal numbers in their order in t.
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Maske> r;
    for (const auto& [n, m] : e)
        r.push_back(m);
    return r;
}

std::optional<Tabelle> LottoFest(int g, int k, int v, std::size_t anzahl, const std::vector<Maske>& start,
                                 const Lottoparameter& p)
{
    using Uhr = std::chrono::steady_clock;
    // The deadline is fixed before the setup, so building the counts uses up part of the time.
    const auto ende = Uhr::now() + std::chrono::milliseconds(int64_t(p.sekunden * 1000));
    if (!LottoMoeglich(g, k, v) || anzahl == 0)
        return std::nullopt;
    Zufall rnd(p.seed);
    std::vector<Maske> tickets(start.begin(), start.begin() + long(std::min(anzahl, start.size())));
    while (tickets.size() < anzahl) {
        // A number drawn twice changes nothing in the mask, so the loop runs until six different
        // ones are set.
        Maske m = 0;
        while (std::popcount(m) < 6)
            m |= Bit(int(rnd.Bis(uint32_t(v))));
        tickets.push_back(m);
    }
    Lottozustand z(g, k, v, std::move(tickets));
    // tabuBis[j * v + x]: number x may go back into ticket j from that step on.
    std::vector<uint64_t> tabuBis(anzahl * std::size_t(v), 0);
    std::size_t wenigste = z.Offen();
    std::vector<Maske> besteTickets = z.Tickets();
    struct Zug {
        uint32_t j;
        int x, y;
    };
    std::vector<Zug> beste;
    std::vector<uint32_t> nahe;
    Lottozustand::Zeilen zeilen{};
    uint64_t schritt = 0;
    for (; z.Offen() != 0; ++schritt) {
        // The clock is read only every 256th step, because a step can be short next to the call.
        if ((schritt & 255) == 0 && Uhr::now() >= ende)
            break;
        if (p.hoechstensSchritte && schritt >= p.hoechstensSchritte)
            break;
        if (!p.gluehen && p.halbieren && schritt % p.halbieren == p.halbieren - 1)
            z.GewichteHalbieren();
        const uint32_t rangK = z.OffenerRang(rnd.Bis(uint32_t(z.Offen())));
        const Maske K = AusRang(rangK, k, v);
        beste.clear();
        int64_t besterWert = 0;
        bool gefunden = false;
        const auto& t = z.Tickets();
        nahe.clear();
        // Only a ticket with g - 1 numbers of K can reach g by a single exchange.
        for (uint32_t j = 0; j < t.size(); ++j)
            if (std::popcount(t[j] & K) == g - 1)
                nahe.push_back(j);
        // A partial shuffle: position i receives a random entry from i onward, so the first
        // `kandidaten` entries are a random choice without repeats.
        if (p.kandidaten && nahe.size() > p.kandidaten) {
            for (std::size_t i = 0; i < p.kandidaten; ++i)
                std::swap(nahe[i], nahe[i + rnd.Bis(uint32_t(nahe.size() - i))]);
            nahe.resize(p.kandidaten);
        }
        // In the last step of a round the state is rebuilt from the best tickets, unless it is
        // already as good. The next step then begins the new round at t0.
        if (p.gluehen && p.vomBesten && schritt % p.runde == p.runde - 1 && z.Offen() > wenigste) {
            z = Lottozustand(g, k, v, besteTickets);
            continue;
        }
        if (p.gluehen && !nahe.empty()) {
            const uint32_t j = nahe[rnd.Bis(uint32_t(nahe.size()))];
            int x = ZufallsBit(t[j] & ~K, rnd), y = ZufallsBit(K & ~t[j], rnd);
            // With t0 = 1 and t1 = 0.2, halfway through a round this gives the square root of 0.2,
            // about 0.45.
            const double temp = p.t0 * std::pow(p.t1 / p.t0, double(schritt % p.runde) / double(p.runde));
            long d = 0;
            if (p.besterTausch) {
                // The best of the ticket's exchanges that make it meet K in g.
                const Maske ein = K & ~t[j];
                z.AlleBewerten(j, ein, zeilen);
                uint32_t gleiche = 0;
                for (Maske xs = t[j] & ~K; xs; xs &= xs - 1) {
                    const int a = std::countr_zero(xs);
                    const auto& zeile = zeilen[std::size_t(std::popcount(t[j] & (Bit(a) - 1)))];
                    for (Maske ys = ein; ys; ys &= ys - 1) {
                        const int b = std::countr_zero(ys);
                        const long w = zeile[std::size_t(std::popcount(ein & (Bit(b) - 1)))].offen;
                        if (gleiche == 0 || w < d) {
                            d = w;
                            gleiche = 0;
                        }
                        // Picks evenly among equal exchanges without storing them: the first is
                        // taken for certain, the second replaces it with chance 1/2, the third
                        // with 1/3.
                        if (w == d && rnd.Bis(++gleiche) == 0) {
                            x = a;
                            y = b;
                        }
                    }
                }
            } else {
                d = z.Bewerten(j, x, y).offen;
            }
            // One more open set passes with chance exp(-1), about 0.37, at temperature 1, but with
            // exp(-5), below 0.01, at 0.2.
            if (d <= 0 || rnd.Eins() < std::exp(-double(d) / temp)) {
                z.Tauschen(j, x, y);
                if (z.Offen() < wenigste) {
                    wenigste = z.Offen();
                    besteTickets = z.Tickets();
                }
            }
            continue;
        }
        // Annealing comes here only when `nahe` is empty; the loop then does nothing and the
        // random exchange below is used.
        for (uint32_t j : nahe) {
            const Maske ein = K & ~t[j];
            z.AlleBewerten(j, ein, zeilen);
            for (Maske xs = t[j] & ~K; xs; xs &= xs - 1) {
                const int x = std::countr_zero(xs);
                const auto& zeile = zeilen[std::size_t(std::popcount(t[j] & ((Maske(1) << x) - 1)))];
                for (Maske ys = ein; ys; ys &= ys - 1) {
                    const int y = std::countr_zero(ys);
                    const auto& a = zeile[std::size_t(std::popcount(ein & ((Maske(1) << y) - 1)))];
                    const bool tabu = tabuBis[j * std::size_t(v) + std::size_t(y)] > schritt;
                    // A negative change wraps around as unsigned, but the sum wraps back: 10 open
                    // sets and a change of -3 give 7.
                    if (tabu && z.Offen() + std::size_t(a.offen) >= wenigste)
                        continue;
                    if (!gefunden || a.gewicht < besterWert) {
                        beste.clear();
                        besterWert = a.gewicht;
                        gefunden = true;
                    }
                    if (a.gewicht == besterWert)
                        beste.push_back({j, x, y});
                }
            }
        }
        if (beste.empty()) {
            // No ticket near K (or every move tabu): a random ticket takes a number of K.
            const uint32_t j = rnd.Bis(uint32_t(t.size()));
            const Maske aus = t[j] & ~K, ein = K & ~t[j];
            if (!aus || !ein)
                continue;
            beste.push_back({j, ZufallsBit(aus, rnd), ZufallsBit(ein, rnd)});
            // A positive value makes the test below treat this blind move as no improvement, so
            // the weight grows.
            besterWert = 1;
        }
        // An unchanged weighted count also adds weight, which shifts the balance between exchanges
        // that would otherwise stay equal.
        if (besterWert >= 0) {
            if (p.nurK)
                z.Schwerer(rangK);
            else
                z.OffeneSchwerer();
        }
        // The exchange is made even when it worsens the count; this lets the weighted search leave
        // a local minimum.
        const Zug zug = beste[rnd.Bis(uint32_t(beste.size()))];
        z.Tauschen(zug.j, zug.x, zug.y);
        // With tabu = 10 an exchange in step 100 stores a value from 111 to 121, so x stays barred
        // from this ticket for the next 10 to 20 steps.
        tabuBis[zug.j * std::size_t(v) + std::size_t(zug.x)] = schritt + 1 + p.tabu + rnd.Bis(p.tabu + 1);
        wenigste = std::min(wenigste, z.Offen());
    }
    if (std::getenv("SUCHE_BERICHT"))
        std::fprintf(stderr, "lottosuche %d_%d_%d mit %zu: %llu Schritte, zuletzt %zu offen, am wenigsten %zu\n", g,
                     k, v, anzahl, static_cast<unsigned long long>(schritt), z.Offen(), wenigste);
    // Sets are still open only if the time or the step limit ended the loop.
    if (z.Offen() != 0)
        return std::nullopt;
    return Tabelle{g, k, v, z.Tickets()};
}

}  // namespace Generator
