#include "project/Zeilen.h"

#include "shell/Globals.h"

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

// Run lengths of the row, by length 1..6: the count of runs of each length.
struct TLaeufe {
    uint8_t anzahl[7] = {};
};

TLaeufe laeufe(const KombiTabelle& t, int32_t index) {
    TLaeufe l;
    if (index < 1 || index > t.Anzahl) return l;
    const uint8_t* z = t[index].Z;
    int laenge = 1;
    for (int i = 1; i <= 6; ++i) {
        if (i < 6 && int(z[i]) - int(z[i - 1]) == 1) {
            ++laenge;
            continue;
        }
        ++l.anzahl[laenge];
        laenge = 1;
    }
    return l;
}

} // namespace

uint8_t GetEinlinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[1]; }
uint8_t GetZwillinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[2]; }
uint8_t GetDrillinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[3]; }
uint8_t GetVierlinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[4]; }
uint8_t GetFuenflinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[5]; }
uint8_t GetSechslinge(const KombiTabelle& t, int32_t index) { return laeufe(t, index).anzahl[6]; }
