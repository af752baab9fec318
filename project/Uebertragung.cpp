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

// Appends the draws 1..bis that pass nimm, while the table has room.
template <class F>
void anhaengen(KombiTabelle& t, const ZiehungsTabelle& z, int32_t bis, F&& nimm) {
    bis = std::min(bis, z.Anzahl);
    for (int32_t d = 1; d <= bis && t.Anzahl < platz(t); ++d)
        if (nimm(z[d])) anfuegen(t, z[d]);
    KombinationenGeaendert();
}

} // namespace

void ZiehungenUebertragen(KombiTabelle& t, const ZiehungsTabelle& z, bool alle) {
    t.Anzahl = 0;
    anhaengen(t, z, z.Anzahl, [alle](const TZiehung& d) { return alle || d.Aktiv == 1; });
}

void ZiehungenUebertragenBis(KombiTabelle& t, const ZiehungsTabelle& z, int32_t bis, bool aktivierte) {
    const uint8_t wert = aktivierte ? 1 : 0;
    t.Anzahl = 0;
    anhaengen(t, z, bis, [wert](const TZiehung& d) { return d.Aktiv == wert; });
}

void ZiehungenAnhaengen(KombiTabelle& t, const ZiehungsTabelle& z, bool aktivierte) {
    const uint8_t wert = aktivierte ? 1 : 0;
    anhaengen(t, z, z.Anzahl, [wert](const TZiehung& d) { return d.Aktiv == wert; });
}
