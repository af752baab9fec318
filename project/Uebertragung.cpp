#include "project/Uebertragung.h"

#include "shell/Berechnungen.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes draw d at position Anzahl + 1; false (nothing written) for a damaged draw.
bool anfuegen(KombiTabelle& t, const TZiehung& d) {
    if (!ZiehungGueltig(d)) return false;
    uint8_t z[6];
    std::memcpy(z, d.Z, 6);
    std::sort(z, z + 6);
    TKombination& k = t[++t.Anzahl];
    std::memset(&k, 0, sizeof k);
    k.NR = t.Anzahl;
    std::memcpy(k.Z, z, 6);
    k.Aktiv = 1;
    return true;
}

int32_t platz(const KombiTabelle& t) { return std::min(t.Kapazitaet, kAlleKombinationen); }

} // namespace

void ZiehungenUebertragen(KombiTabelle& t, const ZiehungsTabelle& z, bool alle) {
    t.Anzahl = 0;
    for (int32_t d = 1; d <= z.Anzahl && t.Anzahl < platz(t); ++d)
        if (alle || z[d].Aktiv == 1) anfuegen(t, z[d]);
    KombinationenGeaendert();
}

void ZiehungenAnhaengen(KombiTabelle& t, const ZiehungsTabelle& z, bool aktivierte) {
    const uint8_t wert = aktivierte ? 1 : 0;
    for (int32_t d = 1; d <= z.Anzahl && t.Anzahl < platz(t); ++d)
        if (z[d].Aktiv == wert) anfuegen(t, z[d]);
    KombinationenGeaendert();
}
