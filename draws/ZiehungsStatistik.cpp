#include "draws/ZiehungsStatistik.h"

#include "shell/Berechnungen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

inline const TLaeufe& laeufe(const ZiehungsTabelle& t, int32_t i) { return Laeufe(t[i].Z); }

} // namespace

void SortiereZiehungszahlen(ZiehungsTabelle& t) {
    for (TZiehung& z : t) std::sort(std::begin(z.Z), std::end(z.Z));
}

void ErmittleWiederholer(ZiehungsTabelle& t, int32_t anzahlVorrunden) {
    t[1].VR = 0;
    const int32_t n = t.Anzahl;
    if (n < 2) return;
    if (anzahlVorrunden <= 0) {
        for (TZiehung& z : t) z.VR = 0;
        return;
    }
    std::vector<uint64_t> masken(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) masken[size_t(i)] = KombiBitmaske(t[i].Z);
    for (int32_t i = 2; i <= n; ++i) {
        const int32_t bis = i - std::min(anzahlVorrunden, i - 1);
        uint64_t vorher = 0;
        for (int32_t j = i - 1; j >= bis; --j) vorher |= masken[size_t(j)];
        // positions count, so a number held twice by a damaged draw counts twice
        uint8_t vr = 0;
        for (uint8_t zahl : t[i].Z) vr += (ZahlBit(zahl) & vorher) != 0;
        t[i].VR = vr;
    }
}

void BerechneZiehungsStatistik(ZiehungsTabelle& t, int32_t anzahlVorrunden) {
    for (int32_t i = 1; i <= t.Kapazitaet; ++i) {
        TZiehung& z = t[i];
        z.Gerade = z.Ungerade = z.Hoch = z.Tief = 0;
        z.Summe = 0;
        z.RZD = 0;
        z.VR = z.E1 = z.M2 = z.M3 = z.M4 = z.M5 = z.M6 = 0;
    }
    for (TZiehung& z : t) {
        z.Woche = KalenderWoche(z.Jahr, z.Monat, z.Tag);
        for (uint8_t zahl : z.Z) {
            if (!ZahlBit(zahl)) continue;
            z.Summe = uint16_t(z.Summe + zahl);
            ++(zahl > 24 ? z.Hoch : z.Tief);
            ++(zahl & 1 ? z.Ungerade : z.Gerade);
        }
        // the fifth difference of the six numbers
        z.RZD = FuenfteDifferenz(z.Z) + 173;
    }
    ErmittleWiederholer(t, anzahlVorrunden);
    for (TZiehung& z : t) {
        const TLaeufe& l = Laeufe(z.Z);
        z.M6 = l.anzahl[6];
        z.M5 = l.anzahl[5];
        z.M4 = l.anzahl[4];
        z.M3 = l.anzahl[3];
        z.M2 = l.anzahl[2];
        z.E1 = l.anzahl[1];
    }
}

uint8_t ZiehungE1(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).anzahl[1]; }
uint8_t ZiehungM2(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).anzahl[2]; }
uint8_t ZiehungM3(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).anzahl[3]; }
uint8_t ZiehungM4(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).anzahl[4]; }
uint8_t ZiehungM5(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).anzahl[5]; }
uint8_t ZiehungM6(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).anzahl[6]; }
