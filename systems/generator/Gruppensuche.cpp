// Annealing over tickets of fixed types. The counts of open k-sets are those of
// lottosuche (Lottozustand, exact per exchange); only the choice of the exchange
// differs: the number taken in lies in the group of the number given up.

#include "systems/generator/Gruppensuche.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <numeric>

namespace Generator {

std::optional<std::vector<Ticketart>> ArtenLesen(const std::string& text)
{
    std::vector<Ticketart> arten;
    std::size_t i = 0;
    while (i < text.size()) {
        Ticketart a;
        const std::size_t anfang = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - anfang < 6)
            a.anzahl = a.anzahl * 10 + std::size_t(text[i++] - '0');
        if (i == anfang || a.anzahl == 0 || i >= text.size() || text[i++] != 'x')
            return std::nullopt;
        while (i < text.size() && text[i] >= '0' && text[i] <= '6')
            a.jeGruppe.push_back(text[i++] - '0');
        if (a.jeGruppe.size() < 2 || std::accumulate(a.jeGruppe.begin(), a.jeGruppe.end(), 0) != 6 ||
            (!arten.empty() && a.jeGruppe.size() != arten.front().jeGruppe.size()))
            return std::nullopt;
        arten.push_back(std::move(a));
        if (i < text.size() && text[i++] != ',')
            return std::nullopt;
        if (i == text.size() && text.back() == ',')
            return std::nullopt;
    }
    if (arten.empty())
        return std::nullopt;
    return arten;
}

std::vector<Maske> GleicheGruppen(int v, int n)
{
    std::vector<Maske> g(std::size_t(n), 0);
    for (int x = 0; x < v; ++x)
        g[std::size_t(x * n / v)] |= Maske(1) << x;
    return g;
}

std::vector<Maske> ArtenTickets(const std::vector<Maske>& gruppen, const std::vector<Ticketart>& arten,
                                Zufall& rnd)
{
    std::vector<Maske> tickets;
    for (const auto& a : arten) {
        if (a.jeGruppe.size() != gruppen.size())
            return {};
        for (std::size_t i = 0; i < gruppen.size(); ++i)
            if (std::popcount(gruppen[i]) < a.jeGruppe[i])
                return {};
        for (std::size_t n = 0; n < a.anzahl; ++n) {
            Maske t = 0;
            for (std::size_t i = 0; i < gruppen.size(); ++i)
                for (int m = 0; m < a.jeGruppe[i]; ++m)
                    t |= Maske(1) << ZufallsBit(gruppen[i] & ~t, rnd);
            tickets.push_back(t);
        }
    }
    return tickets;
}

Gruppensuche::Gruppensuche(int g, int k, int v, std::vector<Maske> gruppen, std::vector<Maske> start,
                           const Gruppenparameter& p)
    : p_(p), z_(g, k, v, std::move(start)), gruppeVon_(std::size_t(v), 0), rnd_(p.seed), beste_(z_.Tickets()),
      wenigste_(z_.Offen())
{
    temperatur_.anfangsTemperatur = p.t0;
    temperatur_.endTemperatur = p.t1;
    temperatur_.rundenSchritte = p.runde;
    for (Maske gr : gruppen)
        for (Maske m = gr; m; m &= m - 1)
            gruppeVon_[std::size_t(std::countr_zero(m))] = gr;
}

// The numbers of `ein` that have a number of `aus` in their group.
Maske Gruppensuche::Gleiche(Maske aus, Maske ein) const
{
    Maske r = 0;
    for (Maske m = ein; m; m &= m - 1) {
        const int y = std::countr_zero(m);
        if (gruppeVon_[std::size_t(y)] & aus)
            r |= Maske(1) << y;
    }
    return r;
}

void Gruppensuche::Schritt()
{
    if (z_.Offen() == 0)
        return;
    const uint64_t schritt = schritt_++;
    const uint64_t runde = std::max<uint64_t>(p_.runde, 1000);
    if (schritt % runde == runde - 1 && z_.Offen() > wenigste_) {
        z_ = Lottozustand(z_.g, z_.k, z_.v, beste_);
        return;
    }
    const Maske K = z_.OffeneMenge(rnd_.Bis(uint32_t(z_.Offen())));
    const auto& t = z_.Tickets();
    uint32_t j = 0;
    int x = -1, y = -1;
    if (rnd_.Eins() >= p_.zufall) {
        nahe_.clear();
        for (uint32_t i = 0; i < t.size(); ++i)
            if (std::popcount(t[i] & K) == z_.g - 1 && Gleiche(t[i] & ~K, K & ~t[i]))
                nahe_.push_back(i);
        if (!nahe_.empty()) {
            j = nahe_[rnd_.Bis(uint32_t(nahe_.size()))];
            y = ZufallsBit(Gleiche(t[j] & ~K, K & ~t[j]), rnd_);
            x = ZufallsBit(t[j] & ~K & gruppeVon_[std::size_t(y)], rnd_);
        }
    }
    if (x < 0) {
        j = rnd_.Bis(uint32_t(t.size()));
        x = ZufallsBit(t[j], rnd_);
        const Maske ein = gruppeVon_[std::size_t(x)] & ~t[j];
        if (!ein)
            return;
        y = ZufallsBit(ein, rnd_);
    }
    const long d = z_.Bewerten(j, x, y).offen;
    const double temp = Gluehtemperatur(temperatur_, schritt);
    if (d <= 0 || rnd_.Eins() < std::exp(-double(d) / temp)) {
        z_.Tauschen(j, x, y);
        if (z_.Offen() < wenigste_) {
            wenigste_ = z_.Offen();
            beste_ = z_.Tickets();
        }
    }
}

std::optional<Tabelle> GruppenFest(int g, int k, int v, const std::vector<Maske>& gruppen,
                                   const std::vector<Ticketart>& arten, const Gruppenparameter& p,
                                   Gruppenbericht* bericht)
{
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(int64_t(p.sekunden * 1000));
    if (!LottoMoeglich(g, k, v))
        return std::nullopt;
    Zufall rnd(p.seed);
    auto start = ArtenTickets(gruppen, arten, rnd);
    if (start.empty())
        return std::nullopt;
    Gruppenparameter q = p;
    q.seed = p.seed * 1000003 + 1;  // the steps draw from a stream of their own
    Gruppensuche s(g, k, v, gruppen, std::move(start), q);
    while (s.Stand().Offen() != 0) {
        if ((s.Schritte() & 255) == 0 && Uhr::now() >= ende)
            break;
        if (p.hoechstensSchritte && s.Schritte() >= p.hoechstensSchritte)
            break;
        s.Schritt();
    }
    if (bericht)
        *bericht = {s.Schritte(), s.Wenigste()};
    if (s.Stand().Offen() != 0)
        return std::nullopt;
    return Tabelle{g, k, v, s.Stand().Tickets()};
}

}  // namespace Generator
