#include "systems/generator/Veroeffentlicht.h"

#include "systems/Garantiepruefung.h"
#include "systems/Systemkatalog.h"
#include "systems/generator/Verfahren.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace Generator {

namespace {

// A number of up to three digits (leading zeros allowed) at text[i..]; -1 when
// the text there is not one.
int Zahl(const std::string& text, std::size_t& i)
{
    int wert = 0, stellen = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        wert = wert * 10 + (text[i] - '0');
        if (++stellen > 3)
            return -1;
        ++i;
    }
    return stellen == 0 ? -1 : wert;
}

bool Leer(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One ticket line: exactly six different numbers 1..v. Returns the reason
// when the line is not one.
std::optional<std::string> TicketLesen(const std::string& zeile, int v, std::array<uint8_t, 6>& ticket)
{
    std::size_t i = 0, n = 0;
    Maske gesehen = 0;
    for (;;) {
        while (i < zeile.size() && Leer(zeile[i]))
            ++i;
        if (i == zeile.size())
            break;
        const int x = Zahl(zeile, i);
        if (x < 0 || (i < zeile.size() && !Leer(zeile[i])))
            return "kein Zahlenwert: \"" + zeile + "\"";
        if (x < 1 || x > v)
            return "Zahl " + std::to_string(x) + " außerhalb 1.." + std::to_string(v);
        if (gesehen >> x & 1)
            return "Zahl " + std::to_string(x) + " doppelt";
        if (n == 6)
            return "mehr als sechs Zahlen";
        gesehen |= Maske(1) << x;
        ticket[n++] = uint8_t(x);
    }
    if (n != 6)
        return std::to_string(n) + " statt sechs Zahlen";
    return std::nullopt;
}

std::string Name(const Tabelle& t)
{
    return std::to_string(t.g) + "_" + std::to_string(t.k) + "_" + std::to_string(t.v);
}

}  // namespace

std::optional<Listenname> ListennameLesen(const std::string& datei)
{
    const std::size_t schnitt = datei.find_last_of('/');
    const std::string name = schnitt == std::string::npos ? datei : datei.substr(schnitt + 1);
    Listenname n{};
    for (const auto& vt : Systeme::kVewTabellen)
        if (name == std::string(vt.Name) + ".txt")
            return Listenname{vt.Garantie, vt.Voraussetzung, vt.Systemzahlen, std::size_t(vt.Spielreihen), vt.Name};
    int ende = 0;
    if (std::sscanf(name.c_str(), "System_%d_%d_%d_%zu.txt%n", &n.g, &n.k, &n.v, &n.anzahl, &ende) != 4 ||
        std::size_t(ende) != name.size())
        return std::nullopt;
    return n;
}

bool TabelleVorhanden(int g, int k, int v)
{
    for (const auto& gr : Systeme::kSystemGruppen)
        if (gr.Garantie == g && gr.Voraussetzung == k)
            return v >= gr.KleinstesV() && v <= 49;
    return false;
}

VeroeffentlichteListe ListePruefen(const std::string& datei)
{
    using Art = VeroeffentlichteListe::Art;
    VeroeffentlichteListe r;
    const auto name = ListennameLesen(datei);
    if (!name) {
        r.meldung = datei + ": kein Name System_g_k_v_b.txt";
        return r;
    }
    r.tabelle = Tabelle{name->g, name->k, name->v, {}};
    r.vew = name->vew;
    if (r.vew.empty() && !TabelleVorhanden(name->g, name->k, name->v)) {
        r.art = Art::OhneTabelle;
        r.meldung = datei + ": keine Tabelle " + Name(r.tabelle);
        return r;
    }
    std::ifstream f(datei);
    if (!f) {
        r.meldung = datei + ": nicht lesbar";
        return r;
    }
    std::vector<uint8_t> bytes;
    std::string zeile;
    for (std::size_t nr = 1; std::getline(f, zeile); ++nr) {
        std::size_t i = 0;
        while (i < zeile.size() && Leer(zeile[i]))
            ++i;
        if (i == zeile.size() || zeile[i] == '#')
            continue;
        std::array<uint8_t, 6> ticket{};
        if (const auto fehler = TicketLesen(zeile, name->v, ticket)) {
            r.tabelle.tickets.clear();
            r.meldung = datei + ":" + std::to_string(nr) + ": " + *fehler;
            return r;
        }
        Maske m = 0;
        for (uint8_t x : ticket)
            m |= Maske(1) << (x - 1);
        r.tabelle.tickets.push_back(m);
        bytes.insert(bytes.end(), ticket.begin(), ticket.end());
    }
    r.gelesen = r.tabelle.tickets.size();
    if (r.gelesen != name->anzahl) {
        r.tabelle.tickets.clear();
        r.meldung = datei + ": " + std::to_string(r.gelesen) + " Tickets, der Name sagt " +
                    std::to_string(name->anzahl);
        return r;
    }
    const auto pruefung = Systeme::GarantiePruefen(bytes, name->g, name->k, name->v);
    if (!pruefung.Erfuellt) {
        r.art = Art::Ungueltig;
        r.meldung = datei + ": hält " + Name(r.tabelle) + " nicht, offen:";
        for (int i = 0; i < pruefung.LueckeGroesse; ++i)
            r.meldung.append(" ").append(std::to_string(pruefung.Luecke[std::size_t(i)]));
        return r;
    }
    if (r.vew.empty() && Systeme::EntbehrlicheSpielreihe(bytes, name->g, name->k, name->v) != 0)
        Ausduennen(r.tabelle);
    r.art = Art::Brauchbar;
    return r;
}

}  // namespace Generator
