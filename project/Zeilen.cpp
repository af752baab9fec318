#include "project/Zeilen.h"

#include "shell/Globals.h"
#include "shell/Zahlen.h"

#include <algorithm>

void ZeilenNachGroesseSortieren(KombiTabelle& t) {
    for (TKombination& k : t) {
        uint8_t* z = k.Z;
        if (z[0] <= z[1] && z[1] <= z[2] && z[2] <= z[3] && z[3] <= z[4] && z[4] <= z[5]) continue;
        std::sort(z, z + 6);
    }
    KombinationenGeaendert();
}

namespace {

// An index outside the table has no runs.
TLaeufe laeufe(const KombiTabelle& t, int32_t index) {
    if (index < 1 || index > t.Anzahl) return TLaeufe{};
    return Laeufe(t[index].Z);
}

} // namespace

uint8_t GetEinlinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[1]; }
uint8_t GetZwillinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[2]; }
uint8_t GetDrillinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[3]; }
uint8_t GetVierlinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[4]; }
uint8_t GetFuenflinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[5]; }
uint8_t GetSechslinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[6]; }
