#pragma once
// The derived values of the draws: ISO week, even/odd, high/low, sum, recursive
// difference, repeats from the previous draws and runs of consecutive numbers.
#include "draws/Ziehung.h"

#include <cstdint>

// Puts the six numbers of draws 1..Anzahl in ascending order; SZ stays.
void SortiereZiehungszahlen(ZiehungsTabelle& t);
inline void SortiereSamstagszahlen(ZiehungsTabelle& t) { SortiereZiehungszahlen(t); }
inline void SortiereMittwochszahlen(ZiehungsTabelle& t) { SortiereZiehungszahlen(t); }

// Clears the derived fields of every record of the table (not only the valid ones),
// then derives Woche, Gerade, Ungerade, Hoch, Tief, Summe, RZD, VR, E1 and M2..M6 of
// draws 1..Anzahl. NR, date, numbers, SZ and Aktiv stay. Numbers outside 1..49 are
// not counted in Gerade, Ungerade, Hoch, Tief and Summe; a date that does not exist
// gets week 0.
void BerechneZiehungsStatistik(ZiehungsTabelle& t, int32_t anzahlVorrunden);

// VR of every draw: how many of its six numbers occur among the numbers of the
// anzahlVorrunden draws before it, in the table's current order. Draw 1 gets 0; an
// anzahlVorrunden of 0 or less gives 0 everywhere.
void ErmittleWiederholer(ZiehungsTabelle& t, int32_t anzahlVorrunden);

// Runs of consecutive numbers in draw i (the differences of neighbouring numbers
// equal to 1 form the runs): E1 numbers without a consecutive neighbour, M2/M3 runs
// of exactly two/three, M4/M5/M6 1 when a run of exactly four/five/six exists.
uint8_t ZiehungE1(const ZiehungsTabelle& t, int32_t i);
uint8_t ZiehungM2(const ZiehungsTabelle& t, int32_t i);
uint8_t ZiehungM3(const ZiehungsTabelle& t, int32_t i);
uint8_t ZiehungM4(const ZiehungsTabelle& t, int32_t i);
uint8_t ZiehungM5(const ZiehungsTabelle& t, int32_t i);
uint8_t ZiehungM6(const ZiehungsTabelle& t, int32_t i);
