#pragma once
// Sorting of a count table's position order (entries hold class numbers).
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
//   moved away from p is never one of that value), in O(N log N). Keys may be
//   fractional: each distinct value is one step.
// The Aktiv key of a distribution-sorted table is one partition pass, the NR key
// the natural order or its reverse, exactly as the windows' routines leave them.
//
// Each routine sorts one run of positions (a whole table, or one sub-table of a
// column table); keys and Aktiv bytes are indexed by class number. The forms on a
// whole order vector take entries 1..N (entry 0 unused).
#include <cstdint>
#include <span>
#include <vector>

enum class Sortierart : uint8_t { Stabil, Verteilung };

// Stable sort by key, ascending or descending.
void StabilSortieren(std::span<int32_t> teil, const std::vector<double>& schluessel, bool aufsteigend);
void StabilSortieren(std::vector<int32_t>& ordnung, const std::vector<double>& schluessel, bool aufsteigend);

// The distribution sort by key.
void VerteilungSortieren(std::span<int32_t> teil, const std::vector<double>& schluessel, bool aufsteigend);
void VerteilungSortieren(std::vector<int32_t>& ordnung, const std::vector<int64_t>& schluessel, bool aufsteigend);

// One pass, p = first position: each row with Aktiv 0 (ascending) or 1 (descending)
// is exchanged into position p, p advancing.
void AktivTeilen(std::span<int32_t> teil, const uint8_t* aktiv, bool aufsteigend);
void AktivTeilen(std::vector<int32_t>& ordnung, const uint8_t* aktiv, bool aufsteigend);

// The natural order erste, erste + 1, ... (ascending) or its reverse.
void NachNROrdnen(std::span<int32_t> teil, int32_t erste, bool aufsteigend);
void NachNROrdnen(std::vector<int32_t>& ordnung, bool aufsteigend);
