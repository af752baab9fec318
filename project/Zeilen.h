#pragma once
// Routines on single combinations: the numbers of each row in ascending order, and
// the run counts of a row (numbers joined by steps of exactly one).
#include "project/Kombination.h"

// Sorts Z1..Z6 ascending inside every entry 1..Anzahl; rows keep their order, NR,
// counters and Aktiv.
void ZeilenNachGroesseSortieren(KombiTabelle& t);

// Run counts of entry index, from the stored bytes in stored order: with d_i = 1
// when Z(i+1) - Z(i) = 1, a run is a maximal block joined by such steps. Einlinge
// counts numbers without a neighbour (0..6), Zwillinge runs of exactly two (0..3),
// Drillinge of three (0..2), Vierlinge .. Sechslinge 0 or 1. An index outside the
// table gives 0.
uint8_t GetEinlinge(const KombiTabelle& t, int32_t index);
uint8_t GetZwillinge(const KombiTabelle& t, int32_t index);
uint8_t GetDrillinge(const KombiTabelle& t, int32_t index);
uint8_t GetVierlinge(const KombiTabelle& t, int32_t index);
uint8_t GetFuenflinge(const KombiTabelle& t, int32_t index);
uint8_t GetSechslinge(const KombiTabelle& t, int32_t index);
