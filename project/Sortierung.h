#pragma once
// Sorting the project by one of its 15 columns, in the order the program has
// always produced, ties included:
// - NR: every entry to the position its NR names (NR must be 1..N, each once);
//   descending is that order reversed. NR values that are no such permutation (a
//   file from elsewhere) are sorted by NR, ties in table order.
// - Z1..Z6 and T0..T6, "value collection": j := 1; for each value v in turn (Z: 1..49
//   or 49..1; T: the smallest to the largest value present, or back), each entry p =
//   j..N holding v is swapped with entry j and j := j + 1. Entries of equal value
//   therefore end in the order this scan meets them, not in their old order.
//   Here each value's entries are taken from buckets in the positions they hold at
//   that moment, giving the same swaps without scanning the table once per value.
// - Aktiv: one pass p = 1..N swapping each entry with Aktiv 0 (ascending) or 1
//   (descending) to the front, the others behind.
// Records always move whole, so NR and the counters travel with their numbers.
#include "project/Kombination.h"
#include "project/Rueckmeldung.h"
#include "shell/SortZustand.h"

// The grid's columns: 1 NR, 2..7 Z1..Z6, 8..14 T0..T6, 15 Aktiv.
inline constexpr int kSpalteNR = 1;
inline constexpr int kSpalteZ1 = 2;
inline constexpr int kSpalteT0 = 8;
inline constexpr int kSpalteAktiv = 15;

// Sorts entries 1..Anzahl by the column. Shows the column's status text and pumps
// once first; nothing happens for fewer than two entries (the NR column still shows
// its text). False for a column outside 1..15.
bool KombinationenSortieren(KombiTabelle& t, int spalte, bool aufsteigend, const TRueckmeldung& rueckmeldung = {});

// Whether entries 1..Anzahl are in the order the sort of the column gives, in each
// direction (the order of ties does not matter; keys all equal are in neither).
// Z values outside 1..49 and Aktiv bytes other than 0 and 1 count where the sorts
// put them.
TSpaltenordnung KombiSpaltenordnung(const KombiTabelle& t, int spalte);

// The order the project's rows are in (see SortZustandErmitteln), bisher first when given.
TSortZustand KombiSortZustand(const KombiTabelle& t, const TSortZustand* bisher = nullptr);
