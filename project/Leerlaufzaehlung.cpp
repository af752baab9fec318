#include "project/Leerlaufzaehlung.h"

#include "shell/Globals.h"

int32_t AktiveZiehungenZaehlen(const ZiehungsTabelle& z) {
    int32_t a = 0;
    for (const TZiehung& d : z) a += d.Aktiv == 1;
    return a;
}

int32_t AktiveKombinationenZaehlen(const KombiTabelle& t) {
    int32_t a = 0;
    for (const TKombination& k : t) a += k.Aktiv == 1;
    return a;
}

int32_t TLeerlaufZaehler::AktiveKombinationen(const KombiTabelle& t) {
    if (fTabelle != &t || fStand != KombinationenStand || fAnzahl != t.Anzahl) {
        fAktive = AktiveKombinationenZaehlen(t);
        fTabelle = &t;
        fStand = KombinationenStand;
        fAnzahl = t.Anzahl;
    }
    return fAktive;
}
