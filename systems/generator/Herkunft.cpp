/*
 * Turns the origin record of a table into three lines of text and back, and tells which licence a
 * ticket list carries. Inputs and licences are sets, so joining them puts them in sorted order
 * without duplicates. Reading collects the three values and leaves it to HerkunftAusFeldern to
 * refuse an incomplete record. ListenLizenz builds on ListenKopf and returns only licences that
 * LizenzErlaubt accepts.
 */
#include "systems/generator/Herkunft.h"

#include <fstream>

namespace Generator {

namespace {

std::string Verbunden(const std::set<std::string>& s, const char* zwischen)
{
    std::string r;
    for (const auto& e : s)
        r.append(r.empty() ? "" : zwischen).append(e);
    return r;
}

std::set<std::string> Getrennt(const std::string& text, const std::string& zwischen)
{
    std::set<std::string> r;
    std::size_t i = 0;
    while (i < text.size()) {
        // Without a further separator find gives npos, which min cuts to the end of the text, so
        // the last piece is still taken. Empty pieces are dropped: "a, , b" gives a and b.
        const std::size_t j = std::min(text.find(zwischen, i), text.size());
        if (j > i)
            r.insert(text.substr(i, j - i));
        i = j + zwischen.size();
    }
    return r;
}

}  // namespace

std::string Herkunft::Eingaben() const { return Verbunden(eingaben, ", "); }
std::string Herkunft::Lizenzen() const { return Verbunden(lizenzen, "; "); }

std::optional<Herkunft> HerkunftAusFeldern(const std::string& verfahren, const std::string& eingaben,
                                           const std::string& lizenzen)
{
    Herkunft h{verfahren, Getrennt(eingaben, ", "), Getrennt(lizenzen, "; ")};
    if (h.verfahren.empty() || h.lizenzen.empty())
        return std::nullopt;
    return h;
}

std::optional<Herkunft> HerkunftLesen(const std::string& datei)
{
    std::ifstream f(datei);
    if (!f)
        return std::nullopt;
    std::string felder[3];
    const char* const schluessel[3] = {"verfahren: ", "eingaben: ", "lizenz: "};
    std::string zeile;
    // Lines with other keys are passed over, and a key that occurs twice keeps its last value.
    while (std::getline(f, zeile))
        for (int i = 0; i < 3; ++i)
            if (zeile.rfind(schluessel[i], 0) == 0)
                felder[i] = zeile.substr(std::string(schluessel[i]).size());
    return HerkunftAusFeldern(felder[0], felder[1], felder[2]);
}

bool HerkunftSchreiben(const std::string& datei, const Herkunft& h)
{
    std::ofstream f(datei, std::ios::trunc);
    f << "verfahren: " << h.verfahren << "\neingaben: " << h.Eingaben() << "\nlizenz: " << h.Lizenzen() << "\n";
    return bool(f);
}

std::optional<std::string> ListenKopf(const std::string& datei, const std::string& schluessel)
{
    std::ifstream f(datei);
    const std::string kopf = "# " + schluessel + ": ";
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.rfind(kopf, 0) == 0)
            return zeile.substr(kopf.size());
    }
    return std::nullopt;
}

std::optional<std::string> ListenLizenz(const std::string& datei)
{
    // A licence line settles the matter: if its licence is not allowed, the source line is not
    // consulted.
    if (const auto l = ListenKopf(datei, "licence"))
        return LizenzErlaubt(*l) ? l : std::nullopt;
    const auto quelle = ListenKopf(datei, "source");
    if (quelle && quelle->rfind("La Jolla Covering Repository (CC BY 4.0", 0) == 0)
        return std::string(kLizenzLjcr);
    return std::nullopt;
}

bool LizenzErlaubt(const std::string& lizenz) { return lizenz == kLizenzEigen || lizenz == kLizenzLjcr; }

}  // namespace Generator
