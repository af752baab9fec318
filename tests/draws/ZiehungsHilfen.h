#pragma once
// Small draw tables for the tests of the draw history.
#include "draws/Ziehung.h"

#include <array>
#include <initializer_list>
#include <string>

using Zahlen = std::array<int, 6>;

inline TZiehung Zug(const Zahlen& z, int tag = 1, int monat = 1, int jahr = 2000, int sz = 0) {
    TZiehung d{};
    d.Tag = uint8_t(tag);
    d.Monat = uint8_t(monat);
    d.Jahr = uint16_t(jahr);
    for (int k = 0; k < 6; ++k) d.Z[k] = uint8_t(z[size_t(k)]);
    d.SZ = uint8_t(sz);
    return d;
}

// A table with these draws at positions 1.., NR = position.
inline ZiehungsTabelle TabelleAus(std::initializer_list<TZiehung> draws, int32_t kapazitaet = 5000) {
    ZiehungsTabelle t(kapazitaet);
    for (const TZiehung& d : draws) {
        ++t.Anzahl;
        t[t.Anzahl] = d;
        t[t.Anzahl].NR = int16_t(t.Anzahl);
    }
    return t;
}

// n draws whose numbers do not matter (all 1..6).
inline ZiehungsTabelle TabelleMit(int32_t n, int32_t kapazitaet = 5000) {
    ZiehungsTabelle t(kapazitaet);
    for (int32_t i = 1; i <= n; ++i) {
        t[i] = Zug({1, 2, 3, 4, 5, 6});
        t[i].NR = int16_t(i);
    }
    t.Anzahl = n;
    return t;
}

// The Aktiv bytes of positions 1..Anzahl as text, "1" active, "0" not.
inline std::string Aktiv(const ZiehungsTabelle& t) {
    std::string s;
    for (const TZiehung& z : t) s += z.Aktiv == 1 ? '1' : (z.Aktiv == 0 ? '0' : '?');
    return s;
}

inline void SetzeAktivMuster(ZiehungsTabelle& t, const std::string& muster) {
    for (int32_t i = 1; i <= t.Anzahl && size_t(i) <= muster.size(); ++i) t[i].Aktiv = muster[size_t(i - 1)] == '1';
}
