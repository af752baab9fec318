// Builds the guarantee tables once, keeps the best table found for every entry
// in a folder of raw tables, and packs them into the archive the program carries.
//
//   systemgenerator gewinn    <folder> [g_k ...]     greedy by gain, thinned
//   systemgenerator steiner5  <folder>               5-(24,6,1), 5-(48,6,1) and neighbours
//   systemgenerator bekannt   <folder>               known designs and the VEW tables
//   systemgenerator teile     <folder>               tables built from parts
//   systemgenerator zweiteile <folder>               g_k from g_j and g_(k-j+1) on two parts
//   systemgenerator zielsuche <folder> g_k vmin vmax seconds [seed]
//   systemgenerator suche     <folder> g_k vmin vmax seconds [seed]   local search
//   systemgenerator zyklisch  <folder> g_k vmin vmax seconds [seed]   orbits of a shift
//   systemgenerator gluehen   <folder> g_k vmin vmax seconds [seed]   annealing at a fixed count
//   systemgenerator lottosuche <folder> g_k vmin vmax seconds [seed]  weighted search, lotto designs
//   systemgenerator gruppensuche <folder> g_k v types seconds [seed]  annealing over tickets of fixed types
//   systemgenerator gitter    <folder> seconds [seed]   2_2_36 from the rows, columns and transversals of a grid
//   systemgenerator abwaerts  <folder> [g_k ...]     table for v from the one for v + 1
//   systemgenerator uebernehmen <folder>             a stronger guarantee's table where smaller
//   systemgenerator aufwaerts <folder> g_k vmin vmax table for v from v - 1, completed
//   systemgenerator duennen   <folder> [g_k ...]     drop tickets that are not needed
//   systemgenerator veroeffentlicht <folder> [<list folder>]  published ticket lists, checked
//   systemgenerator sammeln   <folder> <folder> ...  smaller tables from other folders, checked
//   systemgenerator bausteine <folder> [g_k ...]     tables from small designs, recursively
//   systemgenerator packen    <folder> <archive> [<origins.tsv>]  check every table and pack
//   systemgenerator auspacken <folder> <archive> [<origins.tsv>]  raw tables from an archive
//                             (origins "systems/generator/eigene/Systeme_bc9031c.bin": the own tables of commit bc9031c)
//   systemgenerator liste     <folder> g_k_v         a stored table as a ticket list
//   systemgenerator bericht   <folder>               ticket counts per group
//   systemgenerator verfahren                        the methods, one a line

#include "systems/Garantiepruefung.h"
#include "systems/Systemarchiv.h"
#include "systems/Systemkatalog.h"
#include "systems/generator/Bahnen.h"
#include "systems/generator/Bausteine.h"
#include "systems/generator/Gruppensuche.h"
#include "systems/generator/Herkunft.h"
#include "systems/generator/Lottosuche.h"
#include "systems/generator/Verfahren.h"
#include "systems/generator/Veroeffentlicht.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Generator;

namespace {

std::string Ordner;

std::string DateiName(int g, int k, int v, const std::string& ordner = Ordner)
{
    return ordner + "/" + std::to_string(g) + "_" + std::to_string(k) + "_" + std::to_string(v) + ".tab";
}

std::vector<uint8_t> Bytes(const Tabelle& t)
{
    std::vector<std::array<uint8_t, 6>> reihen;
    for (Maske m : t.tickets) {
        std::array<uint8_t, 6> r{};
        int i = 0;
        for (Maske x = m; x; x &= x - 1)
            r[std::size_t(i++)] = uint8_t(std::countr_zero(x) + 1);
        reihen.push_back(r);
    }
    // Colex order: by the largest position, then the next, ...
    std::sort(reihen.begin(), reihen.end(), [](const auto& x, const auto& y) {
        return std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend());
    });
    std::vector<uint8_t> b(12, 0);
    b[1] = uint8_t(t.g);
    b[2] = uint8_t(t.k);
    b[3] = uint8_t(t.v);
    const uint32_t abdeckung = uint32_t(C(t.v, 6)), anzahl = uint32_t(reihen.size());
    for (int i = 0; i < 4; ++i) {
        b[std::size_t(4 + i)] = uint8_t(abdeckung >> (8 * i));
        b[std::size_t(8 + i)] = uint8_t(anzahl >> (8 * i));
    }
    for (const auto& r : reihen)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

std::optional<Tabelle> Lesen(const std::string& datei)
{
    std::ifstream f(datei, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || (b.size() - 12) % 6)
        return std::nullopt;
    Tabelle t{b[1], b[2], b[3], {}};
    for (std::size_t i = 12; i < b.size(); i += 6) {
        Maske m = 0;
        for (std::size_t j = 0; j < 6; ++j)
            m |= Maske(1) << (b[i + j] - 1);
        t.tickets.push_back(m);
    }
    return t;
}

std::optional<Tabelle> Gespeichert(int g, int k, int v) { return Lesen(DateiName(g, k, v)); }

std::string Kurzname(int g, int k, int v)
{
    return std::to_string(g) + "_" + std::to_string(k) + "_" + std::to_string(v);
}

// The file beside a raw table (g_k_v.tab, VEW_xxx.tab) that says where it comes from.
std::string HerkunftDatei(const std::string& tabelle)
{
    return tabelle.substr(0, tabelle.size() - 4) + ".herkunft";
}

// A table's origin from the method that made it and the tables of the folder it
// used: the licences are those of the inputs (own work when there are none); an
// input without its file beside it leaves "nicht verfolgt", which packing names and
// the tests refuse. An input that is the table itself (a table improved in place)
// passes on its own inputs.
Herkunft Von(const std::string& verfahren, const std::set<std::string>& tabellen = {},
             const std::string& ordner = Ordner)
{
    Herkunft h{verfahren, {}, {}};
    for (const auto& t : tabellen) {
        h.eingaben.insert(t);
        if (const auto e = HerkunftLesen(ordner + "/" + t + ".herkunft"))
            h.lizenzen.insert(e->lizenzen.begin(), e->lizenzen.end());
        else
            h.lizenzen.insert("nicht verfolgt");
    }
    if (h.lizenzen.empty())
        h.lizenzen.insert(kLizenzEigen);
    return h;
}

// The tables a method improves in place: the origin of the stored table, the
// method named.
Herkunft Weiter(const std::string& verfahren, int g, int k, int v)
{
    const auto alt = HerkunftLesen(HerkunftDatei(DateiName(g, k, v)));
    if (!alt)
        return Von(verfahren, std::set<std::string>{Kurzname(g, k, v)});
    Herkunft h = *alt;
    if (h.verfahren.find(verfahren) == std::string::npos)
        h.verfahren = verfahren + " aus " + h.verfahren;
    return h;
}

// Writes a raw table and its origin beside it.
void RohSchreiben(const Tabelle& t, const std::string& datei, const Herkunft& herkunft)
{
    const auto b = Bytes(t);
    std::ofstream f(datei, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    HerkunftSchreiben(HerkunftDatei(datei), herkunft);
}

// Keeps t when it is valid and, thinned until every ticket is needed, smaller
// than the stored table; its origin goes into the file beside it.
bool Behalten(Tabelle t, const std::string& datei, const char* verfahren, const Herkunft& herkunft)
{
    const auto alt = Lesen(datei);
    if (!Gueltig(t)) {
        std::fprintf(stderr, "UNGUELTIG %s (%s)\n", datei.c_str(), verfahren);
        return false;
    }
    if (!Minimal(t)) {
        const std::size_t vorher = t.tickets.size();
        Ausduennen(t);
        std::printf("%d_%d_%d: %zu gedünnt auf %zu (%s)\n", t.g, t.k, t.v, vorher, t.tickets.size(), verfahren);
        if (!Gueltig(t) || !Minimal(t)) {
            std::fprintf(stderr, "NICHT MINIMAL %s (%s)\n", datei.c_str(), verfahren);
            return false;
        }
    }
    if (alt && alt->tickets.size() <= t.tickets.size())
        return false;
    RohSchreiben(t, datei, herkunft);
    std::printf("%d_%d_%d: %zu (vorher %zu) %s\n", t.g, t.k, t.v, t.tickets.size(),
                alt ? alt->tickets.size() : 0, verfahren);
    std::fflush(stdout);
    return true;
}

bool Behalten(const Tabelle& t, const char* verfahren, const Herkunft& herkunft)
{
    return Behalten(t, DateiName(t.g, t.k, t.v), verfahren, herkunft);
}
// Made from nothing stored, or from the tables named.
bool Behalten(const Tabelle& t, const char* verfahren, const std::set<std::string>& eingaben = {})
{
    return Behalten(t, verfahren, Von(verfahren, eingaben));
}

std::string VewDatei(const Systeme::TVewTabelle& t) { return Ordner + "/" + std::string(t.Name, 7) + ".tab"; }

bool GruppeGewaehlt(int argc, char** argv, int ab, int g, int k)
{
    if (argc <= ab)
        return true;
    const std::string n = std::to_string(g) + "_" + std::to_string(k);
    for (int i = ab; i < argc; ++i)
        if (n == argv[i])
            return true;
    return false;
}

// GEWINN_EXAKT=1: exact gains also for g = k - 2; GEWINN_AB=v, GEWINN_BIS=v: only
// v from .. to; GEWINN_SCHWELLE=f: passes with thresholds falling by the factor f.
void Greedy(int argc, char** argv)
{
    const bool exakt = std::getenv("GEWINN_EXAKT") != nullptr;
    const int vAb = std::getenv("GEWINN_AB") ? std::atoi(std::getenv("GEWINN_AB")) : 0;
    const int vBis = std::getenv("GEWINN_BIS") ? std::atoi(std::getenv("GEWINN_BIS")) : 49;
    for (const auto& gr : Systeme::kSystemGruppen) {
        if (!GruppeGewaehlt(argc, argv, 3, gr.Garantie, gr.Voraussetzung))
            continue;
        for (int v = gr.KleinstesV(); v <= 49; ++v) {
            const auto t0 = std::chrono::steady_clock::now();
            if (v < vAb || v > vBis)
                continue;
            Tabelle t = std::getenv("GEWINN_SCHWELLE")
                            ? GreedySchwellen(gr.Garantie, gr.Voraussetzung, v, std::atof(std::getenv("GEWINN_SCHWELLE")))
                            : GreedyGewinn(gr.Garantie, gr.Voraussetzung, v, {}, {}, exakt);
            const std::size_t roh = t.tickets.size();
            Ausduennen(t);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::printf("greedy %d_%d_%d: %zu, gedünnt %zu, %.1f s\n", gr.Garantie, gr.Voraussetzung, v, roh,
                        t.tickets.size(), s);
            Behalten(t, "greedy");
        }
    }
}

void Teile()
{
    for (const auto& gr : Systeme::kSystemGruppen) {
        const int g = gr.Garantie, k = gr.Voraussetzung;
        if (g == k || (g - 1) * 1 >= k)
            continue;
        const int teile = (k - 1) / (g - 1);
        if (teile < 2)
            continue;
        for (int v = gr.KleinstesV(); v <= 49; ++v) {
            std::set<std::string> eingaben;
            auto t = AusTeilen(g, k, v, teile, [&](int a) {
                auto d = Gespeichert(g, g, a);
                if (d)
                    eingaben.insert(Kurzname(g, g, a));
                return d;
            });
            if (!t)
                continue;
            Ausduennen(*t);
            Behalten(*t, "teile", eingaben);
        }
    }
}

// Every group with k > g from two parts, in order of k (the parts' groups have
// smaller k).
void ZweiTeile()
{
    std::map<std::tuple<int, int, int>, std::optional<Tabelle>> geladen;
    auto tabelle = [&](int g, int j, int a) -> const Tabelle* {
        auto [it, neu] = geladen.try_emplace({g, j, a});
        if (neu)
            it->second = Gespeichert(g, j, a);
        return it->second ? &*it->second : nullptr;
    };
    for (int k = 3; k <= 6; ++k)
        for (const auto& gr : Systeme::kSystemGruppen) {
            if (gr.Voraussetzung != k || gr.Garantie == k)
                continue;
            for (int v = gr.KleinstesV(); v <= 49; ++v) {
                const auto t0 = std::chrono::steady_clock::now();
                std::set<std::string> eingaben;
                auto t = AusZweiTeilen(gr.Garantie, k, v, tabelle, [&](int g, int j, int a) {
                    eingaben.insert(Kurzname(g, j, a));
                });
                const Tabelle* alt = tabelle(gr.Garantie, k, v);
                if (!t || (alt && alt->tickets.size() <= t->tickets.size()))
                    continue;
                if (Behalten(*t, "zwei Teile", eingaben))
                    geladen[{gr.Garantie, k, v}] = Gespeichert(gr.Garantie, k, v);
                std::printf("zwei Teile %d_%d_%d: %.1f s\n", gr.Garantie, k, v,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
        }
}

void Bekannt()
{
    Behalten(ProjektiveEbene5(), "projektive Ebene");
    const Tabelle s22 = Steiner3_6_22(), s26 = Steiner3_6_26(), s12 = Steiner5_6_12();
    std::printf("S(3,6,22) %zu, S(3,6,26) %zu, S(5,6,12) %zu\n", s22.tickets.size(), s26.tickets.size(),
                s12.tickets.size());
    Behalten(s22, "Steiner");
    Behalten(s26, "Steiner");
    Behalten(s12, "Steiner");
    for (const auto& vt : Systeme::kVewTabellen) {
        // A VEW table keeps its fixed tickets once it is made (or taken from a list).
        if (const auto da = Lesen(VewDatei(vt));
            da && da->tickets.size() == std::size_t(vt.Spielreihen) && Gueltig(*da)) {
            std::printf("%s vorhanden\n", vt.Name);
            continue;
        }
        std::optional<Tabelle> t;
        Herkunft herkunft = Von("Steiner");
        if (vt.Spielreihen == 77 && vt.Systemzahlen == 22)
            t = s22;
        else if (vt.Spielreihen == 130)
            t = s26;
        else if (vt.Spielreihen == 132)
            t = s12;
        else {
            auto basis = Gespeichert(vt.Garantie, vt.Voraussetzung, vt.Systemzahlen);
            if (basis && basis->tickets.size() <= std::size_t(vt.Spielreihen)) {
                t = Auffuellen(*basis, std::size_t(vt.Spielreihen));
                herkunft = Von("aufgefüllt", std::set<std::string>{Kurzname(vt.Garantie, vt.Voraussetzung, vt.Systemzahlen)});
            }
        }
        if (!t || t->tickets.size() != std::size_t(vt.Spielreihen) || !Gueltig(*t)) {
            std::fprintf(stderr, "VEW %s nicht gebaut\n", vt.Name);
            continue;
        }
        RohSchreiben(*t, VewDatei(vt), herkunft);
        std::printf("%s gebaut\n", vt.Name);
    }
}

// SUCHE_TEMPERATUR, SUCHE_SCHRITTE, SUCHE_JE_TICKET override the search's defaults.
void SuchparameterAusUmgebung(Suchparameter& p)
{
    if (const char* e = std::getenv("SUCHE_TEMPERATUR"))
        p.temperatur = std::atof(e);
    if (const char* e = std::getenv("SUCHE_SCHRITTE"))
        p.minSchritte = std::strtoull(e, nullptr, 10);
    if (const char* e = std::getenv("SUCHE_JE_TICKET"))
        p.schritteJeTicket = std::atof(e);
}

// Arguments g_k vmin vmax seconds [seed] of a search command.
struct Suchauftrag {
    int g, k, vmin, vmax;
    double sekunden;
    uint64_t seed;
};
Suchauftrag AuftragLesen(char** argv, int argc)
{
    Suchauftrag a{0, 0, std::atoi(argv[4]), std::atoi(argv[5]), std::atof(argv[6]),
                  argc > 7 ? std::strtoull(argv[7], nullptr, 10) : 1};
    std::sscanf(argv[3], "%d_%d", &a.g, &a.k);
    return a;
}

void Suche(char** argv, int argc)
{
    const auto [g, k, vmin, vmax, sekunden, seed] = AuftragLesen(argv, argc);
    for (int v = vmin; v <= vmax; ++v) {
        auto t = Gespeichert(g, k, v);
        if (!t)
            continue;
        Suchparameter p;
        p.seed = seed * 1000 + uint64_t(v);
        p.sekunden = sekunden;
        SuchparameterAusUmgebung(p);
        const Tabelle r = k == g + 2 ? VerkleinernBits(*t, p) : Verkleinern(*t, p);
        std::printf("suche %d_%d_%d: %zu -> %zu\n", g, k, v, t->tickets.size(), r.tickets.size());
        std::fflush(stdout);
        Behalten(r, "suche", Weiter("suche", g, k, v));
    }
}

// Tables invariant under a shift (one cycle of v, v - 1 or v - 2 numbers, or two
// or three cycles): each shape gets an equal share of the seconds;
// ZYKLISCH_FORM=5x7 tries only that shape (any number of cycles).
//   zyklisch <folder> g_k vmin vmax seconds [seed]
void ZyklischSuchen(char** argv, int argc)
{
    const auto [g, k, vmin, vmax, sekunden, seed] = AuftragLesen(argv, argc);
    for (int v = vmin; v <= vmax; ++v) {
        const auto t = Gespeichert(g, k, v);
        std::size_t hoechstens = t ? t->tickets.size() : std::size_t(-1);
        std::vector<std::pair<int, int>> formen;
        int nurZyklen = 0, nurLaenge = 0;
        if (const char* e = std::getenv("ZYKLISCH_FORM"))
            std::sscanf(e, "%dx%d", &nurZyklen, &nurLaenge);
        if (nurZyklen > 0 && nurLaenge >= 2 && nurZyklen * nurLaenge <= v)
            formen.emplace_back(nurZyklen, nurLaenge);
        for (int zyklen = 1; zyklen <= 3 && nurZyklen == 0; ++zyklen)
            for (int fest = 0; fest <= 2; ++fest)
                if ((v - fest) % zyklen == 0 && (v - fest) / zyklen >= 3)
                    formen.emplace_back(zyklen, (v - fest) / zyklen);
        for (const auto& [zyklen, laenge] : formen) {
            const auto t0 = std::chrono::steady_clock::now();
            Suchparameter p;
            p.seed = seed * 1000 + uint64_t(v);
            p.sekunden = sekunden / double(formen.size());
            SuchparameterAusUmgebung(p);
            const auto r = Zyklisch(g, k, v, zyklen, laenge, hoechstens, p);
            std::printf("zyklisch %d_%d_%d %dx%d: %zu, %.1f s\n", g, k, v, zyklen, laenge, r ? r->tickets.size() : 0,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            std::fflush(stdout);
            if (r && Behalten(*r, "zyklisch"))
                hoechstens = Gespeichert(g, k, v)->tickets.size();
        }
    }
}

// GLUEHEN_T0, GLUEHEN_T1 and GLUEHEN_RUNDE: temperatures and steps of a round.
void GluehparameterAusUmgebung(Gluehparameter& p)
{
    if (const char* e = std::getenv("GLUEHEN_T0"))
        p.anfangsTemperatur = std::atof(e);
    if (const char* e = std::getenv("GLUEHEN_T1"))
        p.endTemperatur = std::atof(e);
    if (const char* e = std::getenv("GLUEHEN_RUNDE"))
        p.rundenSchritte = std::strtoull(e, nullptr, 10);
}

// Annealing at a fixed count, one ticket below the stored table at a time: the
// stored tickets that cover the most g-sets alone are kept, the table is
// repaired by annealing and written back when it verifies; the next count
// starts from it, until a count fails within the seconds of the table.
//   gluehen <folder> g_k vmin vmax seconds [seed]
// The count-lowering loop of `gluehen` and `lottosuche`: for every v whose table is
// stored, one ticket below the stored table at a time, each count with what is left
// of the table's seconds, until a count fails or its result is not kept.
// `suchen(v, gespeichert, rest, versuch, anzahl)` sets the count it tries and
// returns the table it found.
template <class F>
void Senken(const char* verfahren, int g, int k, int vmin, int vmax, double sekunden, bool (*moeglich)(int, int, int),
            F&& suchen)
{
    for (int v = vmin; v <= vmax; ++v) {
        if (!moeglich(g, k, v) || !Gespeichert(g, k, v))
            continue;
        const auto t0 = std::chrono::steady_clock::now();
        const auto ende = t0 + std::chrono::milliseconds(int64_t(sekunden * 1000));
        for (uint64_t versuch = 0;; ++versuch) {
            const double rest = std::chrono::duration<double>(ende - std::chrono::steady_clock::now()).count();
            if (rest <= 0)
                break;
            std::size_t anzahl = 0;
            const auto r = suchen(v, *Gespeichert(g, k, v), rest, versuch, anzahl);
            std::printf("%s %d_%d_%d mit %zu: %s, %.1f s\n", verfahren, g, k, v, anzahl, r ? "gefunden" : "nicht",
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            std::fflush(stdout);
            if (!r || !Behalten(*r, verfahren, Weiter(verfahren, g, k, v)))
                break;
        }
    }
}

void GluehenSuchen(char** argv, int argc)
{
    const auto [g, k, vmin, vmax, sekunden, seed] = AuftragLesen(argv, argc);
    Senken("gluehen", g, k, vmin, vmax, sekunden, GluehenMoeglich,
           [&, g = g, seed = seed](int v, const Tabelle& gespeichert, double rest, uint64_t versuch,
                                   std::size_t& anzahl) {
               std::vector<Maske> start = gespeichert.tickets;
               anzahl = start.size() - 1;
               // The tickets by the number of g-sets only they cover, most first.
               std::map<Maske, int> einzig;
               {
                   std::map<uint32_t, int> wie_oft;
                   for (Maske m : start)
                       Teilmengen(m, g, [&](Maske s) { ++wie_oft[Rang(s)]; });
                   for (Maske m : start)
                       Teilmengen(m, g, [&](Maske s) { einzig[m] += wie_oft[Rang(s)] == 1; });
               }
               std::stable_sort(start.begin(), start.end(),
                                [&](Maske a, Maske b) { return einzig[a] > einzig[b]; });
               Gluehparameter p;
               p.seed = seed * 1000003 + uint64_t(v) * 1000 + versuch;
               p.sekunden = rest;
               GluehparameterAusUmgebung(p);
               return Gluehen(g, k, v, anzahl, start, p);
           });
}

// The weighted search for lotto designs (g < k), one ticket below the stored
// table at a time: the ticket that alone meets the fewest k-sets in g numbers
// leaves, the search repairs the rest and the table is written back when it
// verifies; the next count starts from it, until a count fails within the
// seconds of the table. LOTTO_TABU and LOTTO_HALBIEREN as in Lottoparameter.
//   lottosuche <folder> g_k vmin vmax seconds [seed]
void LottoSuchen(char** argv, int argc)
{
    const auto [g, k, vmin, vmax, sekunden, seed] = AuftragLesen(argv, argc);
    Senken("lottosuche", g, k, vmin, vmax, sekunden, LottoMoeglich,
           [&, g = g, k = k, seed = seed](int v, const Tabelle& gespeichert, double rest, uint64_t versuch,
                                          std::size_t& anzahl) {
               std::vector<Maske> start = NachEinzigkeit(gespeichert);
               anzahl = start.size() - 1;
               // LOTTO_ZUFALL=n: n random tickets instead of the stored table.
               if (const char* e = std::getenv("LOTTO_ZUFALL")) {
                   anzahl = std::min<std::size_t>(anzahl, std::strtoull(e, nullptr, 10));
                   start.clear();
               }
               Lottoparameter p;
               p.seed = seed * 1000003 + uint64_t(v) * 1000 + versuch;
               p.sekunden = rest;
               if (const char* e = std::getenv("LOTTO_TABU"))
                   p.tabu = uint32_t(std::atoi(e));
               if (const char* e = std::getenv("LOTTO_HALBIEREN"))
                   p.halbieren = std::strtoull(e, nullptr, 10);
               if (const char* e = std::getenv("LOTTO_KANDIDATEN"))
                   p.kandidaten = uint32_t(std::atoi(e));
               if (const char* e = std::getenv("LOTTO_GLUEHEN")) {
                   p.gluehen = true;
                   std::sscanf(e, "%lf,%lf", &p.t0, &p.t1);
               }
               if (std::getenv("LOTTO_GEWICHTE"))
                   p.gluehen = false;
               if (std::getenv("LOTTO_BESTER"))
                   p.besterTausch = true;
               if (std::getenv("LOTTO_WEITER"))
                   p.vomBesten = false;
               if (std::getenv("LOTTO_ALLE"))
                   p.nurK = false;
               if (const char* e = std::getenv("LOTTO_RUNDE"))
                   p.runde = std::strtoull(e, nullptr, 10);
               return LottoFest(g, k, v, anzahl, start, p);
           });
}

// Annealing over tickets of fixed types (Gruppensuche.h) from random tickets of
// the types: the numbers in as many groups of equal size as a type has digits,
// an exchange only within a group. The table found is kept as every method's.
// GRUPPEN_GLUEHEN=t0,t1, GRUPPEN_RUNDE=n and GRUPPEN_ZUFALL=f as in
// Gruppenparameter (6, 0.3, 1000000 and 0.1 unless set).
//   gruppensuche <folder> g_k v types seconds [seed]    types e.g. 30x330,24x303,1x600
int GruppenSuchen(char** argv, int argc)
{
    int g = 0, k = 0;
    std::sscanf(argv[3], "%d_%d", &g, &k);
    const int v = std::atoi(argv[4]);
    const auto arten = ArtenLesen(argv[5]);
    const int gruppen = arten ? int(arten->front().jeGruppe.size()) : 0;
    bool passt = arten && LottoMoeglich(g, k, v) && v % gruppen == 0;
    for (std::size_t i = 0; passt && i < arten->size(); ++i)
        for (int n : (*arten)[i].jeGruppe)
            passt = passt && n <= v / gruppen;
    if (!passt) {
        std::fprintf(stderr, "gruppensuche: %s %s %s: g_k (g < k), v und Arten wie 30x330,24x303 "
                             "(v ein Vielfaches der Gruppenzahl, keine Art mit mehr Zahlen einer Gruppe als sie hat)\n",
                     argv[3], argv[4], argv[5]);
        return 2;
    }
    Gruppenparameter p;
    p.sekunden = std::atof(argv[6]);
    p.seed = argc > 7 ? std::strtoull(argv[7], nullptr, 10) : 1;
    if (const char* e = std::getenv("GRUPPEN_GLUEHEN"))
        std::sscanf(e, "%lf,%lf", &p.t0, &p.t1);
    if (const char* e = std::getenv("GRUPPEN_RUNDE"))
        p.runde = std::strtoull(e, nullptr, 10);
    if (const char* e = std::getenv("GRUPPEN_ZUFALL"))
        p.zufall = std::atof(e);
    std::size_t anzahl = 0;
    for (const auto& a : *arten)
        anzahl += a.anzahl;
    const auto t0 = std::chrono::steady_clock::now();
    Gruppenbericht b;
    const auto r = GruppenFest(g, k, v, GleicheGruppen(v, gruppen), *arten, p, &b);
    std::printf("gruppensuche %d_%d_%d mit %zu: %s nach %llu Schritten (am wenigsten %zu offen), %.1f s\n", g, k,
                v, anzahl, r ? "gefunden" : "nicht", static_cast<unsigned long long>(b.schritte), b.wenigste,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (r)
        Behalten(*r, "gruppensuche");
    return r ? 0 : 1;
}

// A stored table as a ticket list (one ticket a line, six numbers 1..v, in the
// table's order), as the lists of systems/generator/eigene/ hold them.
//   liste <folder> g_k_v
int ListeAusgeben(char** argv)
{
    int g = 0, k = 0, v = 0;
    const auto t = std::sscanf(argv[3], "%d_%d_%d", &g, &k, &v) == 3 ? Gespeichert(g, k, v) : std::nullopt;
    if (!t) {
        std::fprintf(stderr, "keine Tabelle %s in %s\n", argv[3], Ordner.c_str());
        return 1;
    }
    for (Maske m : t->tickets) {
        const char* trenner = "";
        for (; m; m &= m - 1, trenner = " ")
            std::printf("%s%d", trenner, std::countr_zero(m) + 1);
        std::printf("\n");
    }
    return 0;
}

// 2_2_36 from the 6 x 6 grid with one transversal less than the stored table
// leaves room for, then one less again, until a count fails in the time left.
//   gitter <folder> seconds [seed]
void GitterSuchen(char** argv, int argc)
{
    const double sekunden = std::atof(argv[3]);
    const uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
    const auto t0 = std::chrono::steady_clock::now();
    const auto ende = t0 + std::chrono::milliseconds(int64_t(sekunden * 1000));
    for (uint64_t versuch = 0;; ++versuch) {
        const auto alt = Gespeichert(2, 2, 36);
        const std::size_t transversalen = alt ? alt->tickets.size() - 13 : 36;
        Gluehparameter p;
        p.seed = seed * 1000 + versuch;
        p.sekunden = std::chrono::duration<double>(ende - std::chrono::steady_clock::now()).count();
        GluehparameterAusUmgebung(p);
        if (p.sekunden <= 0 || transversalen == 0 || transversalen > 720)
            break;
        const auto r = Gitter36(transversalen, p);
        std::printf("gitter 2_2_36 mit %zu Transversalen: %s, %.1f s\n", transversalen, r ? "gefunden" : "nicht",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        std::fflush(stdout);
        if (!r || !Behalten(*r, "Gitter"))
            break;
    }
}

// Steiner systems 5-(q+1,6,1) invariant under PSL(2,q), and the tables next to them.
void Steiner5()
{
    for (int q : {23, 47}) {
        const int n = q + 1;
        const auto s = SteinerAusBahnen(n, 5, Psl2(q));
        if (!s) {
            std::printf("kein 5-(%d,6,1) gefunden\n", n);
            continue;
        }
        Behalten(*s, "Steiner aus Bahnen");
        // One number more: complete greedily.
        Tabelle mehr = GreedyGewinn(5, 5, n + 1, s->tickets);
        Ausduennen(mehr);
        Behalten(mehr, "Steiner + greedy");
        // One number less: the blocks without the last number, completed greedily.
        std::vector<Maske> ohne;
        for (Maske m : s->tickets)
            if (!(m >> (n - 1) & 1))
                ohne.push_back(m);
        Tabelle weniger = GreedyGewinn(5, 5, n - 1, ohne);
        Ausduennen(weniger);
        Behalten(weniger, "Steiner - 1 + greedy");
    }
}

// Lotto designs from a covering of the g-sets a part structure asks for: greedy
// on those sets, then local search on them.
//   zielsuche <folder> g_k vmin vmax seconds   (3_4: Turan parts; else k-1 / (g-1) parts)
void Zielsuche(char** argv, int argc)
{
    const auto [g, k, vmin, vmax, sekunden, seed] = AuftragLesen(argv, argc);
    for (int v = vmin; v <= vmax; ++v) {
        std::function<bool(Maske)> ziel;
        if (g == 3 && k == 4)
            ziel = ZielTuran3(GleicheTeile(v, 3));
        else
            ziel = ZielInnen(GleicheTeile(v, (k - 1) / (g - 1)));
        Tabelle t = GreedyGewinn(g, g, v, {}, ziel);
        Suchparameter p;
        p.seed = seed * 1000 + uint64_t(v);
        p.sekunden = sekunden;
        p.ziel = ziel;
        SuchparameterAusUmgebung(p);
        Tabelle r = Verkleinern(t, p);
        std::printf("zielsuche %d_%d_%d: greedy %zu -> %zu\n", g, k, v, t.tickets.size(), r.tickets.size());
        std::fflush(stdout);
        r.k = k;
        Behalten(r, "Zielmengen + suche");
    }
}

// A table for v numbers from the one for v + 1: the last number is replaced in
// every ticket by a number the ticket lacks (every guarantee stays), then thinned.
void Abwaerts(int argc, char** argv)
{
    for (const auto& gr : Systeme::kSystemGruppen) {
        if (!GruppeGewaehlt(argc, argv, 3, gr.Garantie, gr.Voraussetzung))
            continue;
        for (int v = 48; v >= gr.KleinstesV(); --v) {
            const auto oben = Gespeichert(gr.Garantie, gr.Voraussetzung, v + 1);
            const auto hier = Gespeichert(gr.Garantie, gr.Voraussetzung, v);
            if (!oben || (hier && hier->tickets.size() <= oben->tickets.size()))
                continue;
            Tabelle t{gr.Garantie, gr.Voraussetzung, v, {}};
            std::vector<int> haeufig(std::size_t(v), 0);
            for (Maske m : oben->tickets)
                for (Maske x = m & ((Maske(1) << v) - 1); x; x &= x - 1)
                    ++haeufig[std::size_t(std::countr_zero(x))];
            for (Maske m : oben->tickets) {
                if (m >> v & 1) {
                    m &= ~(Maske(1) << v);
                    int beste = -1;
                    for (int y = 0; y < v; ++y)
                        if (!(m >> y & 1) && (beste < 0 || haeufig[std::size_t(y)] < haeufig[std::size_t(beste)]))
                            beste = y;
                    m |= Maske(1) << beste;
                    ++haeufig[std::size_t(beste)];
                }
                t.tickets.push_back(m);
            }
            std::sort(t.tickets.begin(), t.tickets.end());
            t.tickets.erase(std::unique(t.tickets.begin(), t.tickets.end()), t.tickets.end());
            Ausduennen(t);
            Behalten(t, "von v + 1", std::set<std::string>{Kurzname(gr.Garantie, gr.Voraussetzung, v + 1)});
        }
    }
}

// A table of a stronger guarantee serves a weaker one as it stands: g + 1 of k
// holds g of k, and g of k - 1 holds g of k (a k-set holds a (k-1)-set). The
// groups in order of falling g and rising k, so that a table passes on along.
void Uebernehmen()
{
    for (int g = 5; g >= 2; --g)
        for (int k = g; k <= 6; ++k)
            for (int v = 7 + k - g; v <= 49; ++v)
                for (const auto& [gq, kq] : {std::pair{g + 1, k}, std::pair{g, k - 1}}) {
                    if (gq > kq || gq > 5 || v < 7 + kq - gq)
                        continue;
                    auto t = Gespeichert(gq, kq, v);
                    if (!t)
                        continue;
                    t->g = g;
                    t->k = k;
                    Behalten(*t, "stärkere Garantie", std::set<std::string>{Kurzname(gq, kq, v)});
                }
}

// A table for v numbers from the one for v - 1, completed greedily:
//   aufwaerts <folder> g_k vmin vmax
void Aufwaerts(char** argv)
{
    int g = 0, k = 0;
    std::sscanf(argv[3], "%d_%d", &g, &k);
    for (int v = std::atoi(argv[4]); v <= std::atoi(argv[5]); ++v) {
        const auto unten = Gespeichert(g, k, v - 1);
        if (!unten)
            continue;
        Tabelle t = GreedyGewinn(g, k, v, unten->tickets);
        Ausduennen(t);
        std::printf("aufwaerts %d_%d_%d: %zu\n", g, k, v, t.tickets.size());
        Behalten(t, "von v - 1 + greedy", std::set<std::string>{Kurzname(g, k, v - 1)});
    }
}

// Every stored table thinned until each ticket is needed.
void Duennen(int argc, char** argv)
{
    for (const auto& gr : Systeme::kSystemGruppen) {
        if (!GruppeGewaehlt(argc, argv, 3, gr.Garantie, gr.Voraussetzung))
            continue;
        for (int v = gr.KleinstesV(); v <= 49; ++v)
            if (auto t = Gespeichert(gr.Garantie, gr.Voraussetzung, v); t && !Minimal(*t)) {
                Ausduennen(*t);
                Behalten(*t, "gedünnt", Weiter("gedünnt", gr.Garantie, gr.Voraussetzung, v));
            }
    }
}

// Published ticket lists (the project's systems/generator/veroeffentlicht unless
// another folder is given): every list is read, checked exhaustively and thinned,
// and kept where it is smaller than the stored table; a list that cannot be read,
// misses its guarantee or has no table is reported and left out.
//   veroeffentlicht <folder> [<list folder>]
int Veroeffentlicht(int argc, char** argv)
{
    const std::string quelle = argc > 3 ? argv[3] : VEROEFFENTLICHT_ORDNER;
    std::vector<std::string> dateien;
    std::error_code fehler;
    for (const auto& e : std::filesystem::directory_iterator(quelle, fehler))
        if (e.path().extension() == ".txt")
            dateien.push_back(e.path().string());
    if (fehler) {
        std::fprintf(stderr, "%s: %s\n", quelle.c_str(), fehler.message().c_str());
        return 1;
    }
    std::sort(dateien.begin(), dateien.end());
    std::size_t genommen = 0;
    for (const auto& datei : dateien) {
        const auto liste = ListePruefen(datei);
        if (liste.art != VeroeffentlichteListe::Art::Brauchbar) {
            std::fprintf(stderr, "übergangen: %s\n", liste.meldung.c_str());
            continue;
        }
        const Tabelle& t = liste.tabelle;
        const std::string name = std::filesystem::path(datei).filename().string();
        if (t.tickets.size() != liste.gelesen)
            std::printf("%s: %zu gedünnt auf %zu\n", name.c_str(), liste.gelesen, t.tickets.size());
        const auto lizenz = ListenLizenz(datei);
        if (!lizenz) {
            std::fprintf(stderr, "übergangen: %s nennt keine Lizenz, unter der das Programm sie weitergeben darf\n",
                         datei.c_str());
            continue;
        }
        const std::string eingabe =
            std::filesystem::path(datei).parent_path().filename().string() + "/" + name;
        const Herkunft herkunft{ListenKopf(datei, "method").value_or("veröffentlichte Liste"), {eingabe}, {*lizenz}};
        if (!liste.vew.empty()) {
            // A VEW table as it stands: its count is fixed, its tickets are the list's.
            RohSchreiben(t, Ordner + "/" + liste.vew.substr(0, 7) + ".tab", herkunft);
            std::printf("%s aus %s\n", liste.vew.c_str(), name.c_str());
            ++genommen;
            continue;
        }
        const auto alt = Gespeichert(t.g, t.k, t.v);
        if (Behalten(t, ("Liste " + name).c_str(), herkunft))
            ++genommen;
        else
            std::printf("%s: %zu, gespeichert %zu\n", name.c_str(), t.tickets.size(),
                        alt ? alt->tickets.size() : 0);
    }
    std::printf("%zu von %zu Listen genommen\n", genommen, dateien.size());
    return 0;
}

// Every table of other folders of raw tables that is smaller than this folder's
// and passes the same checks (guarantee, every ticket needed); for merging the
// folders of several runs.
//   sammeln <folder> <other folder> ...
void Sammeln(int argc, char** argv)
{
    for (int i = 3; i < argc; ++i) {
        const std::string anderer = argv[i];
        const std::string verfahren = "sammeln " + anderer;
        for (const auto& gr : Systeme::kSystemGruppen)
            for (int v = gr.KleinstesV(); v <= 49; ++v) {
                const auto t = Lesen(DateiName(gr.Garantie, gr.Voraussetzung, v, anderer));
                if (!t)
                    continue;
                if (t->g != gr.Garantie || t->k != gr.Voraussetzung || t->v != v) {
                    std::fprintf(stderr, "falscher Kopf: %s\n",
                                 DateiName(gr.Garantie, gr.Voraussetzung, v, anderer).c_str());
                    continue;
                }
                const auto hier = Gespeichert(gr.Garantie, gr.Voraussetzung, v);
                if (!hier || t->tickets.size() < hier->tickets.size()) {
                    const std::string datei = DateiName(gr.Garantie, gr.Voraussetzung, v, anderer);
                    const auto h = HerkunftLesen(HerkunftDatei(datei));
                    Behalten(*t, verfahren.c_str(), h ? *h : Herkunft{verfahren, {}, {"nicht verfolgt"}});
                }
            }
    }
}

// Tables from building blocks (Bausteine.h): the catalogue starts from the
// stored tables and the designs derived from the stored coverings (g = k), runs
// its recursions, and every table of the chosen groups it makes smaller is
// built and goes through the same checks as every method's result.
// BAUSTEINE_GREEDY=n: greedy designs where C(n,k) times the p-sets a k-set meets
// in t points is at most n (20000000);
// BAUSTEINE_DUENNEN=n: entries of the recursions up to n blocks thinned (100000);
// BAUSTEINE_ZEIGEN=k_p_t: prints the catalogue's entries L(n,k,p,t), n = 1..49.
//   bausteine <folder> [g_k ...]
void BausteineBauen(int argc, char** argv)
{
    using Uhr = std::chrono::steady_clock;
    auto sekunden = [](Uhr::time_point t0) { return std::chrono::duration<double>(Uhr::now() - t0).count(); };
    const auto t0 = Uhr::now();
    Bausteinkatalog katalog;
    // The catalogue may use every stored table: what it makes carries the licences
    // of them all.
    Herkunft herkunft{"", {"Bausteinkatalog der Tabellen des Ordners"}, {kLizenzEigen}};
    for (const auto& gr : Systeme::kSystemGruppen)
        for (int v = gr.KleinstesV(); v <= 49; ++v) {
            const int g = gr.Garantie, k = gr.Voraussetzung;
            const auto t = Gespeichert(g, k, v);
            if (!t || t->g != g || t->k != k || t->v != v)
                continue;
            const auto h = Von("", std::set<std::string>{Kurzname(g, k, v)});
            herkunft.lizenzen.insert(h.lizenzen.begin(), h.lizenzen.end());
            katalog.Eintragen(v, 6, k, g, t->tickets, "Tabelle");
            if (g != k)
                continue;
            std::vector<Maske> b = t->tickets;
            for (int d = 1; d < g; ++d) {
                b = Abgeleitet(v - d + 1, b);
                katalog.Eintragen(v - d, 6 - d, g - d, g - d, b,
                                  "abgeleitet " + std::to_string(d) + "x aus " + std::to_string(g) + "_" +
                                      std::to_string(k) + "_" + std::to_string(v));
            }
        }
    const char* grenze = std::getenv("BAUSTEINE_GREEDY");
    const char* duennen = std::getenv("BAUSTEINE_DUENNEN");
    katalog.Rechnen(grenze ? std::strtoull(grenze, nullptr, 10) : 20000000,
                    duennen ? std::strtoull(duennen, nullptr, 10) : 100000);
    std::printf("Bausteine: Katalog in %.1f s\n", sekunden(t0));
    if (const char* zeigen = std::getenv("BAUSTEINE_ZEIGEN")) {
        int k = 0, p = 0, t = 0;
        if (std::sscanf(zeigen, "%d_%d_%d", &k, &p, &t) == 3 && k <= 6 && p <= 6 && t <= p)
            for (int n = 1; n <= 49; ++n)
                std::printf("L(%d,%d,%d,%d) %llu %s\n", n, k, p, t,
                            static_cast<unsigned long long>(katalog.Groesse(n, k, p, t)),
                            katalog.Herkunft(n, k, p, t).c_str());
    }
    for (const auto& gr : Systeme::kSystemGruppen) {
        const int g = gr.Garantie, k = gr.Voraussetzung;
        if (!GruppeGewaehlt(argc, argv, 3, g, k))
            continue;
        const auto t1 = Uhr::now();
        for (int v = gr.KleinstesV(); v <= 49; ++v) {
            const auto alt = Gespeichert(g, k, v);
            const uint64_t neu = katalog.Groesse(v, 6, k, g);
            if ((alt && neu >= alt->tickets.size()) || neu > 400000)
                continue;
            std::printf("%d_%d_%d: %llu aus %s\n", g, k, v, static_cast<unsigned long long>(neu),
                        katalog.Herkunft(v, 6, k, g).c_str());
            herkunft.verfahren = "Bausteine: " + katalog.Herkunft(v, 6, k, g);
            Behalten(Tabelle{g, k, v, AlsTickets(v, katalog.Bauen(v, 6, k, g))}, "Bausteine", herkunft);
        }
        katalog.Vergessen();
        std::printf("Bausteine %d_%d: %.1f s\n", g, k, sekunden(t1));
        std::fflush(stdout);
    }
}

// One row of the origin table: name, tickets, method, inputs, licences.
std::string HerkunftZeile(const std::string& name, std::size_t tickets, const std::string& datei)
{
    auto h = HerkunftLesen(HerkunftDatei(datei));
    if (!h) {
        std::fprintf(stderr, "Herkunft nicht verfolgt: %s\n", name.c_str());
        h = Herkunft{"nicht verfolgt", {}, {"nicht verfolgt"}};
    }
    return name + "\t" + std::to_string(tickets) + "\t" + h->verfahren + "\t" + h->Eingaben() + "\t" +
           h->Lizenzen() + "\n";
}

// Packs the archive and writes the origin of every table beside it (`herkunft`,
// the project's systems/generator/herkunft.tsv unless given).
int Packen(const char* ziel, const std::string& herkunft)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> tabellen;
    std::string zeilen = "name\ttickets\tmethod\tinputs\tlicence\n";
    bool ok = true;
    for (const auto& gr : Systeme::kSystemGruppen)
        for (int v = gr.KleinstesV(); v <= 49; ++v) {
            const auto t = Gespeichert(gr.Garantie, gr.Voraussetzung, v);
            if (!t || !Gueltig(*t) || !Minimal(*t)) {
                std::fprintf(stderr, "fehlt, ungültig oder nicht minimal: %d_%d_%d\n", gr.Garantie, gr.Voraussetzung,
                             v);
                ok = false;
                continue;
            }
            tabellen.emplace_back(Systeme::SystemName(gr.Garantie, gr.Voraussetzung, v, int32_t(t->tickets.size())),
                                  Bytes(*t));
            zeilen += HerkunftZeile(tabellen.back().first, t->tickets.size(),
                                    DateiName(gr.Garantie, gr.Voraussetzung, v));
        }
    for (const auto& vt : Systeme::kVewTabellen) {
        const auto t = Lesen(VewDatei(vt));
        if (!t || !Gueltig(*t) || t->tickets.size() != std::size_t(vt.Spielreihen)) {
            std::fprintf(stderr, "fehlt oder ungültig: %s\n", vt.Name);
            ok = false;
            continue;
        }
        tabellen.emplace_back(vt.Name, Bytes(*t));
        zeilen += HerkunftZeile(vt.Name, t->tickets.size(), VewDatei(vt));
    }
    if (!ok)
        return 1;
    const auto archiv = Systeme::TSystemArchiv::Packen(tabellen);
    std::ofstream f(ziel, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(archiv.data()), std::streamsize(archiv.size()));
    std::size_t roh = 0;
    for (const auto& t : tabellen)
        roh += t.second.size();
    std::printf("%zu Tabellen, %zu Bytes, gepackt %zu Bytes\n", tabellen.size(), roh, archiv.size());
    std::ofstream h(herkunft, std::ios::binary | std::ios::trunc);
    h << zeilen;
    return h ? 0 : 1;
}

// The rows of an origin table as packing writes it, by table name.
std::map<std::string, Herkunft> HerkunftTabelle(const std::string& datei)
{
    std::map<std::string, Herkunft> r;
    std::ifstream f(datei);
    std::string zeile;
    std::getline(f, zeile);
    while (std::getline(f, zeile)) {
        std::vector<std::string> feld(1);
        for (char c : zeile)
            if (c == '\t')
                feld.emplace_back();
            else
                feld.back() += c;
        if (feld.size() != 5)
            continue;
        if (const auto h = HerkunftAusFeldern(feld[2], feld[3], feld[4]))
            r[feld[0]] = *h;
    }
    return r;
}

// The archive of commit bc9031c, kept beside the own lists: the generator's own
// tables from before any published design entered it.
constexpr const char* kFruehereEigene = "systems/generator/eigene/Systeme_bc9031c.bin";

// Writes every table of an archive into the folder of raw tables (the starting
// point for improving some of them without rebuilding the rest), each with its
// origin from the origin table (`herkunft`) where it names the table. `herkunft`
// = kFruehereEigene: the archive is that commit's, every table the project's own.
int Auspacken(const char* quelle, const std::string& herkunft)
{
    const bool frueher = herkunft == kFruehereEigene;
    const auto herkuenfte = frueher ? std::map<std::string, Herkunft>{} : HerkunftTabelle(herkunft);
    std::ifstream f(quelle, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const Systeme::TSystemArchiv archiv(bytes);
    int anzahl = 0;
    for (const auto& e : archiv.Eintraege()) {
        std::vector<uint8_t> tabelle(e.Groesse), arbeit(e.Groesse);
        if (!Systeme::Entpacken(e, tabelle, arbeit)) {
            std::fprintf(stderr, "nicht lesbar: %s\n", e.Name.c_str());
            return 1;
        }
        std::string datei;
        if (const auto n = Systeme::SystemNameLesen(e.Name); n && e.Name.rfind("VEW", 0) != 0)
            datei = DateiName(n->Garantie, n->Voraussetzung, n->Systemzahlen);
        else
            datei = Ordner + "/" + e.Name.substr(0, 7) + ".tab";  // as VewDatei names it
        std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(tabelle.data()), std::streamsize(tabelle.size()));
        if (frueher)
            HerkunftSchreiben(HerkunftDatei(datei),
                              Herkunft{"frühere eigene Suche oder Konstruktion (vor jeder veröffentlichten Liste)",
                                       {kFruehereEigene},
                                       {kLizenzEigen}});
        else if (const auto h = herkuenfte.find(e.Name); h != herkuenfte.end())
            HerkunftSchreiben(HerkunftDatei(datei), h->second);
        ++anzahl;
    }
    std::printf("%d Tabellen ausgepackt\n", anzahl);
    return 0;
}

void Bericht()
{
    std::size_t gesamt = 0;
    for (const auto& gr : Systeme::kSystemGruppen) {
        std::size_t summe = 0;
        std::printf("%d_%d:", gr.Garantie, gr.Voraussetzung);
        for (int v = gr.KleinstesV(); v <= 49; ++v) {
            const auto t = Gespeichert(gr.Garantie, gr.Voraussetzung, v);
            const std::size_t n = t ? t->tickets.size() : 0;
            summe += n;
            std::printf(" %zu", n);
        }
        std::printf("  | Summe %zu\n", summe);
        gesamt += summe;
    }
    std::printf("gesamt %zu\n", gesamt);
}

// The methods as the command line names them, with the fewest arguments each
// takes (the command and the folder counted).
struct Befehl {
    const char* name;
    int argumente;
    int (*ausfuehren)(int argc, char** argv);
};
constexpr Befehl kBefehle[] = {
    {"gewinn", 3, [](int argc, char** argv) { Greedy(argc, argv); return 0; }},
    {"teile", 3, [](int, char**) { Teile(); return 0; }},
    {"zweiteile", 3, [](int, char**) { ZweiTeile(); return 0; }},
    {"zielsuche", 7, [](int argc, char** argv) { Zielsuche(argv, argc); return 0; }},
    {"aufwaerts", 6, [](int, char** argv) { Aufwaerts(argv); return 0; }},
    {"uebernehmen", 3, [](int, char**) { Uebernehmen(); return 0; }},
    {"abwaerts", 3, [](int argc, char** argv) { Abwaerts(argc, argv); return 0; }},
    {"gluehen", 7, [](int argc, char** argv) { GluehenSuchen(argv, argc); return 0; }},
    {"lottosuche", 7, [](int argc, char** argv) { LottoSuchen(argv, argc); return 0; }},
    {"gruppensuche", 7, [](int argc, char** argv) { return GruppenSuchen(argv, argc); }},
    {"gitter", 4, [](int argc, char** argv) { GitterSuchen(argv, argc); return 0; }},
    {"zyklisch", 7, [](int argc, char** argv) { ZyklischSuchen(argv, argc); return 0; }},
    {"steiner5", 3, [](int, char**) { Steiner5(); return 0; }},
    {"bekannt", 3, [](int, char**) { Bekannt(); return 0; }},
    {"suche", 7, [](int argc, char** argv) { Suche(argv, argc); return 0; }},
    {"duennen", 3, [](int argc, char** argv) { Duennen(argc, argv); return 0; }},
    {"veroeffentlicht", 3, [](int argc, char** argv) { return Veroeffentlicht(argc, argv); }},
    {"bausteine", 3, [](int argc, char** argv) { BausteineBauen(argc, argv); return 0; }},
    {"sammeln", 4, [](int argc, char** argv) { Sammeln(argc, argv); return 0; }},
    {"packen", 4, [](int argc, char** argv) { return Packen(argv[3], argc > 4 ? argv[4] : HERKUNFT_TABELLE); }},
    {"auspacken", 4, [](int argc, char** argv) { return Auspacken(argv[3], argc > 4 ? argv[4] : HERKUNFT_TABELLE); }},
    {"liste", 4, [](int, char** argv) { return ListeAusgeben(argv); }},
    {"bericht", 3, [](int, char**) { Bericht(); return 0; }},
};

}  // namespace

// `systemgenerator verfahren` lists the methods, one a line (the check of the own
// lists asks the program for them).
int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "verfahren") == 0) {
        for (const auto& b : kBefehle)
            std::printf("%s\n", b.name);
        return 0;
    }
    if (argc >= 3)
        for (const auto& b : kBefehle)
            if (std::strcmp(argv[1], b.name) == 0 && argc >= b.argumente) {
                Ordner = argv[2];
                return b.ausfuehren(argc, argv);
            }
    std::fprintf(stderr, "systemgenerator <verfahren> <folder> ...   (systemgenerator verfahren: the methods)\n");
    return 2;
}
