#pragma once
// One 6-number combination of the project. The layout is the same in memory and in
// project files: little-endian, 28 bytes.
#include "shell/Tabelle.h"

#include <cstddef>
#include <cstdint>

struct TKombination {
    int32_t NR;        // running number
    uint8_t Z[6];      // Z1..Z6, each 1..49, ascending
    uint16_t T[7];     // T0..T6: draws (or temporary rows) sharing exactly k numbers,
                       // or the hit backlogs while TrefferRueckstandModus is 1
    uint8_t Aktiv;     // 1 active, 0 inactive
    uint8_t Reserve[3];
};
static_assert(sizeof(TKombination) == 28);
static_assert(offsetof(TKombination, Z) == 4);
static_assert(offsetof(TKombination, T) == 10);
static_assert(offsetof(TKombination, Aktiv) == 24);

// A row of the temporary window.
struct TTempKombination {
    int32_t NR;
    uint8_t Z[6];
};
static_assert(sizeof(TTempKombination) == 12);

inline constexpr int32_t kAlleKombinationen = 13983816;  // C(49, 6)
inline constexpr int32_t kMaxTempKombinationen = 65000;

using KombiTabelle = Tabelle<TKombination>;
using TempKombiTabelle = Tabelle<TTempKombination>;
