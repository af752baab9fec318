#pragma once
// Published ticket lists as an input of the generator: a text file per table,
// named System_g_k_v_b.txt (guarantee g if k of v, b tickets), one ticket a line
// as six numbers 1..v; lines starting with '#' say what the list guarantees and
// where it comes from. A list is read strictly and checked exhaustively before
// it may replace a table.

#include "systems/generator/Kombinatorik.h"

#include <optional>
#include <string>

namespace Generator {

struct VeroeffentlichteListe {
    enum class Art {
        Brauchbar,    // holds its guarantee, every ticket needed (after thinning)
        Fehlerhaft,   // cannot be read: Meldung names the file and the line
        OhneTabelle,  // a guarantee or a v the program has no table for
        Ungueltig,    // misses its guarantee: Meldung names a gap
    };
    Art art = Art::Fehlerhaft;
    std::string meldung;
    // g, k, v from the name; the tickets as read (Fehlerhaft: none), thinned
    // until every ticket is needed when Brauchbar.
    Tabelle tabelle;
    std::size_t gelesen = 0;  // tickets in the file
    std::string vew;          // the VEW table's name (VEW_609_12) for such a list
};

// g, k, v and the ticket count from a file name System_g_k_v_b.txt (any folder),
// or the name of a VEW table and .txt (VEW_609_12.txt); none for another name.
struct Listenname {
    int g, k, v;
    std::size_t anzahl;
    std::string vew;
};
std::optional<Listenname> ListennameLesen(const std::string& datei);

// Whether the program has a table g_k_v (one of its 14 groups, v from the
// group's smallest v up to 49).
bool TabelleVorhanden(int g, int k, int v);

// Reads the list, checks every ticket (six different numbers 1..v), the count of
// the name, the guarantee (every k-set of 1..v) and thins a list with tickets to
// spare as the generator does (last first); a VEW table keeps its fixed count.
VeroeffentlichteListe ListePruefen(const std::string& datei);

}  // namespace Generator
