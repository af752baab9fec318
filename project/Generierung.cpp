#include "project/Generierung.h"

#include <cstring>

void ErstelleAlleKombis(KombiTabelle& t, const std::function<void(int32_t)>& fortschritt) {
    TKombination* out = t.Daten();
    int32_t a = 0;
    TKombination k;
    std::memset(&k, 0, sizeof k);
    k.Aktiv = 1;
    for (int z1 = 1; z1 <= 44; ++z1)
        for (int z2 = z1 + 1; z2 <= 45; ++z2) {
            if (fortschritt) fortschritt(a);
            for (int z3 = z2 + 1; z3 <= 46; ++z3)
                for (int z4 = z3 + 1; z4 <= 47; ++z4)
                    for (int z5 = z4 + 1; z5 <= 48; ++z5)
                        for (int z6 = z5 + 1; z6 <= 49; ++z6) {
                            TKombination& e = out[++a];
                            e.NR = a;
                            e.Z[0] = static_cast<uint8_t>(z1);
                            e.Z[1] = static_cast<uint8_t>(z2);
                            e.Z[2] = static_cast<uint8_t>(z3);
                            e.Z[3] = static_cast<uint8_t>(z4);
                            e.Z[4] = static_cast<uint8_t>(z5);
                            e.Z[5] = static_cast<uint8_t>(z6);
                            std::memset(e.T, 0, sizeof e.T);
                            e.Aktiv = 1;
                        }
        }
    t.Anzahl = a;
}
