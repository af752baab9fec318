#pragma once
// Where a table of the generator comes from: the method that made it, its inputs
// (other tables of the folder, ticket lists) and the licences of everything it
// descends from. Every table the generator keeps gets a small text file beside it
// (g_k_v.herkunft); `packen` writes them as one table of the shipped archive.

#include <optional>
#include <set>
#include <string>

namespace Generator {

inline constexpr const char* kLizenzEigen = "eigen";
inline constexpr const char* kLizenzLjcr = "CC BY 4.0 (La Jolla Covering Repository)";

struct Herkunft {
    std::string verfahren;
    std::set<std::string> eingaben;  // "g_k_v" of the folder, or a list's file
    std::set<std::string> lizenzen;  // "eigen", kLizenzLjcr; empty: not traced
    // "a, b" and "x; y" as the text file and the row hold them.
    std::string Eingaben() const;
    std::string Lizenzen() const;
};

// The text file beside a table: "verfahren: ...", "eingaben: ...", "lizenz: ..."
// lines. None when it is missing or incomplete.
std::optional<Herkunft> HerkunftLesen(const std::string& datei);
bool HerkunftSchreiben(const std::string& datei, const Herkunft& h);
// From the three texts as the file and a row of the origin table hold them (inputs
// "a, b", licences "x; y"); none without a method or a licence.
std::optional<Herkunft> HerkunftAusFeldern(const std::string& verfahren, const std::string& eingaben,
                                           const std::string& lizenzen);

// The licence a ticket list names: its "# licence:" line, or for a list of the
// La Jolla Covering Repository (a "# source:" line naming it and CC BY 4.0) that
// repository's licence. None when the list names neither or names a licence that
// does not let the program give the list away.
std::optional<std::string> ListenLizenz(const std::string& datei);
// The value of the list's first "# <schluessel>: " line, if any.
std::optional<std::string> ListenKopf(const std::string& datei, const std::string& schluessel);

// Whether the program may give away what carries this licence.
bool LizenzErlaubt(const std::string& lizenz);

}  // namespace Generator
