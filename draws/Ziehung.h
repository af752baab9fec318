#pragma once
// One past draw of 6 aus 49, in memory (the draw files hold draws as text).
#include "shell/Tabelle.h"
#include "shell/Zahlen.h"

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

// True when the six numbers are six distinct values in 1..49 (in any order).
inline constexpr bool ZiehungGueltig(const TZiehung& z) { return SechsVerschiedeneZahlen(z.Z); }
