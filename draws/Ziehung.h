#pragma once
// One past draw of 6 aus 49, in memory (the draw files hold draws as text).
#include "shell/Tabelle.h"

#include <bit>
#include <cstdint>

struct TZiehung {
    int16_t NR;       // running number, 1-based; moves with its draw when the table is sorted
    uint8_t Tag;      // 1..31
    uint8_t Monat;    // 1..12
    uint16_t Jahr;    // four digits
    uint8_t Woche;    // ISO week of the date (derived)
    uint8_t Z[6];     // Z1..Z6: the six numbers, ascending once loaded
    uint8_t SZ;       // super number 0..9
    uint8_t Gerade;   // derived counts of the six numbers
    uint8_t Ungerade;
    uint8_t Hoch;     // > 24
    uint8_t Tief;     // <= 24
    uint16_t Summe;
    int32_t RZD;      // fifth difference + 173
    uint8_t VR;       // numbers found in the previous AnzahlVorrunden draws
    uint8_t E1;       // numbers without a consecutive neighbour
    uint8_t M2, M3, M4, M5, M6;  // runs of exactly 2, 3 (counts), 4, 5, 6 (0/1)
    uint8_t Aktiv;    // 1 = activated
};

inline constexpr int32_t kMaxZiehungen = 5000;

using ZiehungsTabelle = Tabelle<TZiehung>;

// Draw numbers for every consumer (counts, masks, ranks, filters). A draw file is
// outside input: a damaged line reads as 0 in its fields, and a script may hand any
// value, so a draw may hold numbers outside 1..49 or the same number twice. Such a
// number is simply not counted; nothing indexes a table with it.
inline constexpr uint64_t kAlleZahlenMaske = (uint64_t{1} << 49) - 1;

// Bit n-1 for a number n in 1..49; 0 for any other value.
inline constexpr uint64_t ZahlBit(uint32_t zahl) { return zahl - 1u < 49u ? uint64_t{1} << (zahl - 1u) : 0; }

// The numbers 1..49 that the draw holds, as a mask (bit n-1 for number n).
inline constexpr uint64_t ZahlenMaske(const TZiehung& z) {
    return ZahlBit(z.Z[0]) | ZahlBit(z.Z[1]) | ZahlBit(z.Z[2]) | ZahlBit(z.Z[3]) | ZahlBit(z.Z[4]) | ZahlBit(z.Z[5]);
}

// True when the six numbers are six distinct values in 1..49 (in any order).
inline constexpr bool ZiehungGueltig(const TZiehung& z) { return std::popcount(ZahlenMaske(z)) == 6; }
