#pragma once
// Draws into the project: each draw becomes one combination with its six numbers,
// NR = its position, counters 0, Aktiv 1, in the draw table's order. A draw whose
// numbers are not six different numbers in 1..49 (a damaged file) is left out; one
// stored out of order is written ascending.
#include "draws/Ziehung.h"
#include "project/Kombination.h"

// Replaces the project by all draws, or by those with Aktiv = 1.
void ZiehungenUebertragen(KombiTabelle& t, const ZiehungsTabelle& z, bool alle);
// Replaces the project by the draws among positions 1..bis whose Aktiv is 1
// (aktivierte) or 0 (not aktivierte): the script commands, which may look at the
// draws before the one under test only.
void ZiehungenUebertragenBis(KombiTabelle& t, const ZiehungsTabelle& z, int32_t bis, bool aktivierte);
// Appends the draws whose Aktiv is 1 (aktivierte) or 0 (not aktivierte) behind the
// project, while the table has room; the project's entries stay as they were.
void ZiehungenAnhaengen(KombiTabelle& t, const ZiehungsTabelle& z, bool aktivierte);
