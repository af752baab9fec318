#pragma once
// Shared arithmetic: ISO weeks, the lexicographic rank of a combination, and the
// built-in 3-hit wheel over 22 numbers.
#include "shell/Zahlen.h"

#include <QDate>
#include <array>
#include <cstdint>

// ISO 8601 week (1..53) of a date; 0 for a date that does not exist.
uint8_t KalenderWoche(const QDate& datum);
uint8_t KalenderWoche(int jahr, int monat, int tag);

// R[k][i][n] = C(n + k - i - 1, k - i) for k = 1..6, i = 1..k, n = 0..50-k.
using TRangTabelle = std::array<std::array<std::array<int32_t, 50>, 7>, 7>;
extern TRangTabelle RangTabelle;
void InitRangTabelle();

// Binomial coefficients C(n, m) for n = 0..50, m = 0..6.
extern const std::array<std::array<int32_t, 7>, 51> kBinom;

// 1-based lexicographic rank of z1 < z2 < ... < zk among all C(49, k) k-subsets of
// 1..49; arguments beyond k are ignored. 0 when k is not 1..6 or the numbers are
// not strictly ascending within 1..49.
int32_t KombiRang(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6, int32_t k);

// The same for valid input only (no checks), for hot loops over known-good tables.
// rank = 1 + sum over i of C(49 - z(i-1), k-i+1) - C(50 - z(i), k-i+1), z0 = 0; the
// sum telescopes into one table value per position: kRangTeil[k][i][z].
using TRangTeilTabelle = std::array<std::array<std::array<int32_t, 51>, 6>, 7>;
extern const TRangTeilTabelle kRangTeil;

template <int K>
inline int32_t KombiRangUngeprueft(const uint8_t* z) {
    int32_t rang = kRangTeil[K][0][z[0]];
    for (int i = 1; i < K; ++i) rang += kRangTeil[K][i][z[i]];
    return rang;
}

// The 3-hit wheel: 77 rows of 22 characters, 'x' where ticket r holds the p-th of
// the 22 system numbers, '.' elsewhere. Rows 1..77 (row 0 unused).
using TSicher3Tabelle = std::array<std::array<char, 23>, 78>;
extern TSicher3Tabelle Sicher3Tabelle;
void InitSicher3Tabelle();
