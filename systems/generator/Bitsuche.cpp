// Local search for tables with g = k - 2 (every k-set must meet a ticket in g
// numbers) without a count per k-set: whether a k-set S + {p, q} (S a g-set) is
// open follows from bit masks over the covered g-sets, so a change of coverage
// of S costs a few hundred word operations instead of a walk over its supersets.

#include "systems/generator/Verfahren.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Generator {

namespace {

class Bitzustand {
public:
    Bitzustand(int g, int v)
        : g_(g), v_(v), alle_((Maske(1) << v) - 1), cov_(C(v, g), 0), n_(C(v, g - 1), 0),
          m_(C(v, g - 2) * 64, 0), stelle_(C(v, g + 2), -1)
    {
    }

    std::vector<uint32_t> offen;  // ranks of the open k-sets

    // No ticket yet: every k-set is open.
    void AllesOffen()
    {
        offen.resize(stelle_.size());
        for (std::size_t r = 0; r < stelle_.size(); ++r) {
            offen[r] = uint32_t(r);
            stelle_[r] = int32_t(r);
        }
    }
    Maske OffeneMenge(std::size_t i, int k) const { return AusRang(offen[i], k, v_); }
    int64_t Offen() const { return int64_t(offen.size()); }

    // Coverage of ticket t's g-subsets that contain `mit` (all when mit = ~0).
    void Decken(Maske t, Maske mit)
    {
        Teilmengen(t, g_, [&](Maske s) {
            if ((s & mit) && cov_[Rang(s)]++ == 0)
                Gedeckt(s);
        });
    }
    void Weg(Maske t, Maske mit)
    {
        Teilmengen(t, g_, [&](Maske s) {
            if ((s & mit) && --cov_[Rang(s)] == 0)
                Offengelegt(s);
        });
    }

    // Open k-sets that would open when ticket t went away.
    int64_t OhneTicket(Maske t)
    {
        const int64_t vorher = Offen();
        Weg(t, ~Maske(0));
        const int64_t d = Offen() - vorher;
        Decken(t, ~Maske(0));
        return d;
    }

private:
    int g_, v_;
    Maske alle_;
    std::vector<uint16_t> cov_;   // per g-set: tickets holding it
    std::vector<Maske> n_;        // per (g-1)-set T: numbers e with T + e covered
    std::vector<Maske> m_;        // per (g-2)-set U and number p: numbers q with U + p + q covered
    std::vector<int32_t> stelle_; // per k-set: position in `offen` or -1

    // Calls f for every open k-set S + {p, q} (S itself uncovered).
    template <class F>
    void OffeneObermengen(Maske s, F&& f) const
    {
        Maske a = s;
        Teilmengen(s, g_ - 1, [&](Maske t) { a |= n_[Rang(t)]; });
        std::array<uint32_t, 8> u{};
        int nu = 0;
        Teilmengen(s, g_ - 2, [&](Maske x) { u[std::size_t(nu++)] = Rang(x) * 64; });
        for (Maske frei = alle_ & ~a; frei; frei &= frei - 1) {
            const int p = std::countr_zero(frei);
            Maske b = a;
            for (int i = 0; i < nu; ++i)
                b |= m_[u[std::size_t(i)] + uint32_t(p)];
            // q above p only, so that each pair is named once.
            for (Maske q = alle_ & ~b & ~((Maske(2) << p) - 1); q; q &= q - 1)
                f(s | Maske(1) << p | (q & -q));
        }
    }

    void Markieren(Maske s, bool an)
    {
        auto setzen = [an](Maske& w, int bit) {
            if (an)
                w |= Maske(1) << bit;
            else
                w &= ~(Maske(1) << bit);
        };
        Teilmengen(s, g_ - 1, [&](Maske t) { setzen(n_[Rang(t)], std::countr_zero(s & ~t)); });
        Teilmengen(s, g_ - 2, [&](Maske x) {
            const Maske rest = s & ~x;
            const int p = std::countr_zero(rest), q = std::countr_zero(rest & (rest - 1));
            setzen(m_[Rang(x) * 64 + uint32_t(p)], q);
            setzen(m_[Rang(x) * 64 + uint32_t(q)], p);
        });
    }

    void Gedeckt(Maske s)
    {
        OffeneObermengen(s, [&](Maske k) {
            const uint32_t r = Rang(k);
            const int32_t i = stelle_[r];
            const uint32_t letzte = offen.back();
            offen[std::size_t(i)] = letzte;
            stelle_[letzte] = i;
            offen.pop_back();
            stelle_[r] = -1;
        });
        Markieren(s, true);
    }

    void Offengelegt(Maske s)
    {
        Markieren(s, false);
        OffeneObermengen(s, [&](Maske k) {
            const uint32_t r = Rang(k);
            stelle_[r] = int32_t(offen.size());
            offen.push_back(r);
        });
    }
};

}  // namespace

Tabelle VerkleinernBits(const Tabelle& start, const Suchparameter& p)
{
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(int64_t(p.sekunden * 1000));
    const int g = start.g, k = start.k, v = start.v;
    Tabelle best = start;
    if (k != g + 2 || g < 2 || v > 63)
        return best;
    Bitzustand z(g, v);
    z.AllesOffen();
    std::vector<Maske> tickets = start.tickets;
    for (Maske t : tickets)
        z.Decken(t, ~Maske(0));
    if (z.Offen() != 0)
        return best;
    Zufall rnd(p.seed);
    TicketIndex index(g, v, tickets);
    auto entfernen = [&]() {
        // The ticket whose removal opens the fewest k-sets.
        int64_t wenigste = std::numeric_limits<int64_t>::max();
        std::size_t weg = 0;
        for (std::size_t i = 0; i < tickets.size(); ++i) {
            const int64_t d = z.OhneTicket(tickets[i]);
            if (d < wenigste || (d == wenigste && rnd.Bis(4) == 0)) {
                wenigste = d;
                weg = i;
            }
        }
        index.Loeschen(tickets, weg);
        const Maske t = tickets[weg];
        tickets[weg] = tickets.back();
        tickets.pop_back();
        z.Weg(t, ~Maske(0));
    };
    uint64_t seitEntfernen = 0, schritte = 0;
    for (;; ++schritte) {
        if ((schritte & 1023) == 0 && Uhr::now() >= ende)
            break;
        if (z.Offen() == 0) {
            best.tickets = tickets;
            if (std::getenv("SUCHE_BERICHT"))
                std::fprintf(stderr, "%zu Tickets nach %llu Schritten\n", tickets.size(),
                             static_cast<unsigned long long>(schritte));
            if (tickets.size() <= 1)
                break;
            entfernen();
            seitEntfernen = 0;
            continue;
        }
        const std::size_t b = tickets.size();
        // Temperature falls from p.temperatur within the budget of one repair,
        // then starts again.
        const uint64_t budget = std::max<uint64_t>(p.minSchritte, uint64_t(p.schritteJeTicket * double(b)));
        const double temp = p.temperatur * (1.0 - double(seitEntfernen % budget) / double(budget)) + 0.02;
        ++seitEntfernen;
        const Maske K = z.OffeneMenge(rnd.Bis(uint32_t(z.Offen())), k);
        const uint32_t j = index.Nahe(K, b, rnd);
        const Maske alt = tickets[j];
        const Maske x = Maske(1) << ZufallsBit(alt & ~K, rnd);
        const Maske y = Maske(1) << ZufallsBit(K & ~alt, rnd);
        const Maske neu = (alt & ~x) | y;
        const int64_t vorher = z.Offen();
        z.Decken(neu, y);
        z.Weg(alt, x);
        const int64_t d = z.Offen() - vorher;
        if (d <= 0 || rnd.Eins() < std::exp(-double(d) / temp)) {
            tickets[j] = neu;
            index.Ersetzen(alt, neu, j);
        } else {
            z.Decken(alt, x);
            z.Weg(neu, y);
        }
    }
    if (std::getenv("SUCHE_BERICHT"))
        std::fprintf(stderr, "%d_%d_%d: %llu Schritte, %lld offen, %zu Tickets\n", g, k, v,
                     static_cast<unsigned long long>(schritte), static_cast<long long>(z.Offen()), tickets.size());
    return best;
}

}  // namespace Generator
