#include "draws/ZiehungsStatistik.h"

#include "shell/Berechnungen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The run values of one pattern of "neighbours consecutive" flags: bit k-1 set when
// Z(k+1) - Z(k) = 1, k = 1..5.
struct Laeufe {
    uint8_t E1, M2, M3, M4, M5, M6;
};

constexpr Laeufe laeufeAus(unsigned muster) {
    bool e[6] = {};  // e[k]: d_k = 1
    for (int k = 1; k <= 5; ++k) e[k] = (muster >> (k - 1)) & 1u;
    Laeufe l{};
    l.E1 = uint8_t(!e[1] + (!e[1] && !e[2]) + (!e[2] && !e[3]) + (!e[3] && !e[4]) + (!e[4] && !e[5]) + !e[5]);
    l.M2 = uint8_t((e[1] && !e[2]) + (e[2] && !e[3] && !e[1]) + (e[3] && !e[4] && !e[2]) + (e[4] && !e[5] && !e[3]) +
                   (e[5] && !e[4]));
    l.M3 = uint8_t((e[1] && e[2] && !e[3]) + (e[2] && e[3] && !e[4] && !e[1]) + (e[3] && e[4] && !e[5] && !e[2]) +
                   (e[4] && e[5] && !e[3]));
    l.M4 = uint8_t((e[1] && e[2] && e[3] && !e[4]) || (e[2] && e[3] && e[4] && !e[5] && !e[1]) ||
                   (e[3] && e[4] && e[5] && !e[2]));
    l.M5 = uint8_t((e[1] && e[2] && e[3] && e[4] && !e[5]) || (e[2] && e[3] && e[4] && e[5] && !e[1]));
    l.M6 = uint8_t(e[1] && e[2] && e[3] && e[4] && e[5]);
    return l;
}

constexpr std::array<Laeufe, 32> kLaeufe = [] {
    std::array<Laeufe, 32> t{};
    for (unsigned m = 0; m < 32; ++m) t[m] = laeufeAus(m);
    return t;
}();

inline unsigned laufMuster(const TZiehung& z) {
    unsigned m = 0;
    for (int k = 0; k < 5; ++k) m |= unsigned(int(z.Z[k + 1]) - int(z.Z[k]) == 1) << k;
    return m;
}

inline const Laeufe& laeufe(const ZiehungsTabelle& t, int32_t i) { return kLaeufe[laufMuster(t[i])]; }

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
        z.RZD = int32_t(z.Z[5]) - 5 * int32_t(z.Z[4]) + 10 * int32_t(z.Z[3]) - 10 * int32_t(z.Z[2]) +
                5 * int32_t(z.Z[1]) - int32_t(z.Z[0]) + 173;
    }
    ErmittleWiederholer(t, anzahlVorrunden);
    for (TZiehung& z : t) {
        const Laeufe& l = kLaeufe[laufMuster(z)];
        z.M6 = l.M6;
        z.M5 = l.M5;
        z.M4 = l.M4;
        z.M3 = l.M3;
        z.M2 = l.M2;
        z.E1 = l.E1;
    }
}

uint8_t ZiehungE1(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).E1; }
uint8_t ZiehungM2(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).M2; }
uint8_t ZiehungM3(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).M3; }
uint8_t ZiehungM4(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).M4; }
uint8_t ZiehungM5(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).M5; }
uint8_t ZiehungM6(const ZiehungsTabelle& t, int32_t i) { return laeufe(t, i).M6; }
