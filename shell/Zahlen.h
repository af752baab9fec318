#pragma once
// The numbers 1..49 of a draw or a combination: masks and validity, for every layer.
//
// A draw file, a project file from elsewhere or a script is outside input, so a
// record may hold numbers outside 1..49 or the same number twice. Such a number has
// no bit and is simply not counted; nothing indexes a table with it.
#include <array>
#include <bit>
#include <cstdint>

inline constexpr uint64_t kAlleZahlenMaske = (uint64_t{1} << 49) - 1;

// Bit n-1 for a number n in 1..49; 0 for any other value.
inline constexpr uint64_t ZahlBit(uint32_t zahl) { return zahl - 1u < 49u ? uint64_t{1} << (zahl - 1u) : 0; }

// ZahlBit by byte value, for hot loops.
inline constexpr std::array<uint64_t, 256> kZahlBit = [] {
    std::array<uint64_t, 256> b{};
    for (uint32_t n = 0; n < 256; ++n) b[n] = ZahlBit(n);
    return b;
}();

// The mask of six numbers z[0..5] (in any order); a repeated number counts once.
inline constexpr uint64_t KombiBitmaske(const uint8_t* z) {
    return kZahlBit[z[0]] | kZahlBit[z[1]] | kZahlBit[z[2]] | kZahlBit[z[3]] | kZahlBit[z[4]] | kZahlBit[z[5]];
}

// The fifth difference of six numbers as stored: the differences of neighbours taken
// five times, z6 - 5 z5 + 10 z4 - 10 z3 + 5 z2 - z1 (-172..258 for six ascending
// numbers of 1..49).
inline constexpr int32_t FuenfteDifferenz(const uint8_t* z) {
    return int32_t(z[5]) - 5 * int32_t(z[4]) + 10 * int32_t(z[3]) - 10 * int32_t(z[2]) + 5 * int32_t(z[1]) - int32_t(z[0]);
}

// True when z[0..5] are six distinct numbers in 1..49 (in any order).
inline constexpr bool SechsVerschiedeneZahlen(const uint8_t* z) { return std::popcount(KombiBitmaske(z)) == 6; }

// True when z[0..k-1] are strictly ascending numbers in 1..49.
inline constexpr bool KombiGueltig(const uint8_t* z, int k) {
    int vorher = 0;
    for (int i = 0; i < k; ++i) {
        if (z[i] <= vorher || z[i] > 49) return false;
        vorher = z[i];
    }
    return true;
}

// The distinct numbers 1..49 among z[0..5], ascending, into aus; returns how many.
inline int GueltigeZahlen(const uint8_t* z, uint8_t* aus) {
    int n = 0;
    for (uint64_t rest = KombiBitmaske(z); rest; rest &= rest - 1)
        aus[n++] = static_cast<uint8_t>(std::countr_zero(rest) + 1);
    return n;
}

// Runs of consecutive numbers among six numbers in their stored order: two
// neighbours belong to one run when the second is exactly one higher. anzahl[k] is
// the number of maximal runs of length k (1..6); anzahl[1] counts the numbers
// without a consecutive neighbour.
struct TLaeufe {
    uint8_t anzahl[7];
};

namespace ZahlenIntern {
// By the pattern of the five steps (bit k set when z[k+1] - z[k] = 1).
inline constexpr std::array<TLaeufe, 32> kLaeufe = [] {
    std::array<TLaeufe, 32> t{};
    for (unsigned m = 0; m < 32; ++m) {
        int laenge = 1;
        for (int k = 0; k < 6; ++k) {
            if (k < 5 && ((m >> k) & 1u)) {
                ++laenge;
                continue;
            }
            ++t[m].anzahl[laenge];
            laenge = 1;
        }
    }
    return t;
}();
} // namespace ZahlenIntern

// The pattern of the five steps of six numbers in stored order: bit k set when
// z[k+1] - z[k] = 1 (0..31).
inline constexpr unsigned LaufSchritte(const uint8_t* z) {
    unsigned m = 0;
    for (int k = 0; k < 5; ++k) m |= unsigned(int(z[k + 1]) - int(z[k]) == 1) << k;
    return m;
}

inline constexpr const TLaeufe& Laeufe(const uint8_t* z) { return ZahlenIntern::kLaeufe[LaufSchritte(z)]; }
