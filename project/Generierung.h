#pragma once
// All 13983816 combinations of 6 out of 49 in lexicographic order.
#include "project/Kombination.h"

#include <functional>

// Fills entries 1..13983816 of the table: NR = position = lexicographic rank, the
// numbers, all hit counters 0, Aktiv 1; Anzahl becomes 13983816. The progress
// callback runs before each of the 990 blocks of a leading pair, with the number of
// entries written so far. The table must hold 13983816 records.
void ErstelleAlleKombis(KombiTabelle& t, const std::function<void(int32_t)>& fortschritt = {});
