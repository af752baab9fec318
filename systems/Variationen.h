#pragma once
// Writing a loaded guarantee system into the project, and its variations: the
// inner ones (the v system numbers, rotated over the ticket positions) and the
// outer ones (all v numbers shifted by the same amount through 1..49), each with
// the hit sums it reached over the chosen draws, in a small table the user sorts,
// activates and writes into the project.
#include "project/Kombination.h"
#include "systems/GarantieSystem.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace Systeme {

// Writes the b tickets of puffer as combinations: ticket position p stands for
// zahlen[p - 1]. New (anhaengen false): at 1..b, Anzahl := b; appended: at
// n + 1..n + b. NR := position, counters 0, Aktiv 1; the numbers are written in
// ticket order (the caller sorts them inside each combination). False, and the
// table unchanged, when the result would exceed 13983816 combinations or the
// table's capacity, or when zahlen has fewer numbers than the system has positions.
bool SpielreihenSchreiben(KombiTabelle& t, const TSystemPuffer& puffer, std::span<const uint8_t> zahlen,
                          bool anhaengen);

// One row of a variation table.
struct TTrefferSummenZeile {
    int32_t Variation = 0;           // the number list it was made from (1-based)
    std::array<int64_t, 7> Summe{};  // pairs (ticket, evaluated draw) with exactly h hits
    uint8_t Aktiv = 0;               // 1 = written into the project by "create activated"
};

inline constexpr int32_t kMaxVariationen = 49;

// The number lists and the result rows of one kind of variation.
struct TVariationsTabelle {
    // Listen[j][k] (1-based): number k of variation j; columns 1..MaxVariationen used.
    std::array<std::array<uint8_t, kMaxVariationen + 1>, kMaxVariationen + 1> Listen{};
    int32_t MaxVariationen = 0;  // v of the last build, 0 before the first
    // Zeilen[r] (1-based), rows 1..MaxTreffersummen filled; the sorts permute them.
    std::array<TTrefferSummenZeile, kMaxVariationen + 1> Zeilen{};
    int32_t MaxTreffersummen = 0;

    std::span<const uint8_t> Liste(int32_t j) const {
        return {Listen[static_cast<size_t>(j)].data() + 1, static_cast<size_t>(MaxVariationen)};
    }
    TTrefferSummenZeile& Zeile(int32_t r) { return Zeilen[static_cast<size_t>(r)]; }
    const TTrefferSummenZeile& Zeile(int32_t r) const { return Zeilen[static_cast<size_t>(r)]; }
};

// zahlen: the v marked numbers ascending (1 <= v <= 49). Inner: list 1 is zahlen,
// list j is list j - 1 rotated right by one place (v lists). Outer: list j holds
// ((s_k + j - 2) mod 49) + 1 at place k (49 lists, not re-sorted). Both set
// MaxVariationen := v; the result rows stay.
void InnereVariationenBilden(TVariationsTabelle& t, std::span<const uint8_t> zahlen);
void AeussereVariationenBilden(TVariationsTabelle& t, std::span<const uint8_t> zahlen);
// The number of lists: v for the inner, 49 for the outer kind.
inline int32_t AnzahlInnereVariationen(const TVariationsTabelle& t) { return t.MaxVariationen; }
inline constexpr int32_t kAnzahlAeussereVariationen = 49;

// Stable sort of rows 1..MaxTreffersummen by grid column spalte: 1 Variation,
// 2..8 Summe[spalte - 2], 9 Aktiv; other columns change nothing. Equal keys keep
// their order (the same order as an exchange sort of neighbours).
void VariationenSortieren(TVariationsTabelle& t, int spalte, bool aufsteigend);

// Rows 1..MaxTreffersummen with Aktiv not 0.
int32_t AktiveVariationen(const TVariationsTabelle& t);
// Aktiv := wert (or toggled) in all 49 row slots.
void AlleVariationenSetzen(TVariationsTabelle& t, uint8_t wert);
void AlleVariationenUmschalten(TVariationsTabelle& t);
// Aktiv := wert for rows von..bis (clamped to 1..49).
void VariationenSetzen(TVariationsTabelle& t, int32_t von, int32_t bis, uint8_t wert);

// The text of grid cell (spalte 1..9, row r 1-based): Variation, Summe[0..6], "T"/"F";
// empty while the table has no rows or outside them.
QString VariationZellText(const TVariationsTabelle& t, int spalte, int32_t r);

} // namespace Systeme
