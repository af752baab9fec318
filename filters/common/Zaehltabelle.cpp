#include "filters/common/Zaehltabelle.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void TZaehlTabelle::Anlegen(int32_t n, int zusatz) {
    fN = n;
    const size_t g = static_cast<size_t>(n) + 1;
    fOrdnung.assign(g, 0);
    fAnzahl.assign(g, 0);
    fProzent.assign(g, 0.0);
    fAktiv.assign(g, 0);
    fZusatz.assign(static_cast<size_t>(zusatz), std::vector<int32_t>(g, 0));
    Grundordnung();
}

void TZaehlTabelle::Grundordnung() {
    std::iota(fOrdnung.begin(), fOrdnung.end(), 0);
    std::fill(fAktiv.begin(), fAktiv.end(), uint8_t{0});
}

void TZaehlTabelle::Neu(int32_t start, bool zusatzLeeren) {
    Grundordnung();
    std::fill(fAnzahl.begin() + 1, fAnzahl.end(), start);
    std::fill(fProzent.begin(), fProzent.end(), 0.0);
    if (zusatzLeeren)
        for (auto& s : fZusatz) std::fill(s.begin(), s.end(), 0);
    fGroesster = 0;
}

int64_t TZaehlTabelle::SummeAnzahl() const {
    int64_t s = 0;
    for (int32_t r = 1; r <= fN; ++r) s += fAnzahl[static_cast<size_t>(r)];
    return s;
}

void TZaehlTabelle::Prozente(int64_t teiler, bool doppelt) {
    fGroesster = 0;
    if (teiler == 0) {
        std::fill(fProzent.begin(), fProzent.end(), 0.0);
        return;
    }
    const double faktor = 100.0 / static_cast<double>(teiler);
    for (int32_t r = 1; r <= fN; ++r) {
        double p = faktor * static_cast<double>(fAnzahl[static_cast<size_t>(r)]);
        if (!doppelt) p = static_cast<double>(static_cast<float>(p));
        fProzent[static_cast<size_t>(r)] = p;
        if (p >= fGroesster) fGroesster = p;
    }
}

void TZaehlTabelle::Setzen(int32_t pos, uint8_t wert) {
    if (PositionGueltig(pos)) fAktiv[static_cast<size_t>(Rang(pos))] = wert;
}

void TZaehlTabelle::Umschalten(int32_t pos) {
    if (!PositionGueltig(pos)) return;
    uint8_t& a = fAktiv[static_cast<size_t>(Rang(pos))];
    a = a == 0 ? 1 : 0;
}

void TZaehlTabelle::BisHierher(int32_t pos, uint8_t wert) {
    for (int32_t p = 1; p <= std::min(pos, fN); ++p) Setzen(p, wert);
}

void TZaehlTabelle::AbHier(int32_t pos, uint8_t wert) {
    for (int32_t p = std::max(pos, 1); p <= fN; ++p) Setzen(p, wert);
}

void TZaehlTabelle::AbZeile(int32_t pos, int32_t anzahl, uint8_t wert) {
    if (!PositionGueltig(pos) || anzahl < 1) return;
    const int64_t bis = std::min<int64_t>(int64_t{pos} + anzahl - 1, fN);
    for (int64_t p = pos; p <= bis; ++p) Setzen(static_cast<int32_t>(p), wert);
}

void TZaehlTabelle::Alle(uint8_t wert) { std::fill(fAktiv.begin() + 1, fAktiv.end(), wert); }

void TZaehlTabelle::Tauschen() {
    for (int32_t r = 1; r <= fN; ++r) {
        uint8_t& a = fAktiv[static_cast<size_t>(r)];
        a = a == 1 ? 0 : 1;
    }
}

void TZaehlTabelle::HundertProzent() {
    for (int32_t r = 1; r <= fN; ++r) fAktiv[static_cast<size_t>(r)] = fAnzahl[static_cast<size_t>(r)] != 0;
}

void TZaehlTabelle::AnzahlVonBis(int64_t von, int64_t bis) {
    for (int32_t r = 1; r <= fN; ++r) {
        const int32_t a = fAnzahl[static_cast<size_t>(r)];
        if (von <= a && a <= bis) fAktiv[static_cast<size_t>(r)] = 1;
    }
}

void TZaehlTabelle::BestenProzent(int32_t prozent) {
    int32_t max = -1;
    int32_t min = 2147483647;
    for (int32_t r = 1; r <= fN; ++r) {
        const int32_t a = fAnzahl[static_cast<size_t>(r)];
        if (a > max) max = a;
        if (a > 0 && a < min) min = a;
    }
    // the span is formed in 64 bits: with no positive count it is about -2^31
    const double spanne = static_cast<double>(int64_t{max} - min);
    const int64_t schwelle = int64_t{min} + static_cast<int64_t>(std::trunc(spanne / 100.0 * (100 - prozent)));
    for (int32_t r = 1; r <= fN; ++r) fAktiv[static_cast<size_t>(r)] = fAnzahl[static_cast<size_t>(r)] >= schwelle;
    if (prozent == 0) Alle(0);
    if (prozent == 100) HundertProzent();
}

int32_t TZaehlTabelle::AnzahlAktive() const {
    int32_t n = 0;
    for (int32_t r = 1; r <= fN; ++r) n += fAktiv[static_cast<size_t>(r)] != 0;
    return n;
}
