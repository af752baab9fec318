#pragma once
// The counts the idle pass shows. The project's active combinations are counted
// again only when the project changed (KombinationenStand), so an idle pass over a
// full project costs nothing while nothing happens.
#include "draws/Ziehung.h"
#include "project/Kombination.h"

#include <cstdint>

// Draws with Aktiv = 1.
int32_t AktiveZiehungenZaehlen(const ZiehungsTabelle& z);
// Combinations with Aktiv = 1, counted in full.
int32_t AktiveKombinationenZaehlen(const KombiTabelle& t);

class TLeerlaufZaehler {
public:
    // Combinations with Aktiv = 1 of t; from the last count while neither the table,
    // its Anzahl nor KombinationenStand changed.
    int32_t AktiveKombinationen(const KombiTabelle& t);

private:
    const KombiTabelle* fTabelle = nullptr;
    uint64_t fStand = 0;
    int32_t fAnzahl = -1;
    int32_t fAktive = 0;
};
