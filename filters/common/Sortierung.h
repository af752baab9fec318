#pragma once
// Sorting of a count table's position order (entries 1..N hold class numbers).
//
// Two engines give the orders the filter windows produce:
// - Stabil: the exchange sort of neighbouring rows that swaps only rows strictly out
//   of order, repeated until a pass swaps nothing. Its result is the stable order,
//   computed here with a stable merge sort.
// - Verteilung: the distribution sort of the large tables. For each key value in
//   order, it scans the unplaced rows from the first unplaced position p onwards and
//   exchanges every row with that key into position p (p advancing). It is not
//   stable, and the order it leaves is what script row numbers refer to, so it is
//   reproduced exactly: for each key value the current positions of its rows are
//   taken in ascending order and exchanged into place one after the other (a row
//   moved away from p is never one of that value), in O(N log N).
// The Aktiv key of a distribution-sorted table is one partition pass, the NR key
// the natural order or its reverse, exactly as the windows' routines leave them.
#include <cstdint>
#include <vector>

enum class Sortierart : uint8_t { Stabil, Verteilung };

// Stable sort by key (indexed by class number), ascending or descending.
void StabilSortieren(std::vector<int32_t>& ordnung, const std::vector<double>& schluessel, bool aufsteigend);

// The distribution sort by an integer key (indexed by class number).
void VerteilungSortieren(std::vector<int32_t>& ordnung, const std::vector<int64_t>& schluessel, bool aufsteigend);

// One pass, p = 1: each row with Aktiv 0 (ascending) or 1 (descending) is exchanged
// into position p, p advancing.
void AktivTeilen(std::vector<int32_t>& ordnung, const uint8_t* aktiv, bool aufsteigend);

// The natural order (ascending) or its reverse.
void NachNROrdnen(std::vector<int32_t>& ordnung, bool aufsteigend);
