/*
 * Computes calendar weeks, ranks combinations of up to six numbers from 1 to 49 and expands the
 * 3-hit wheel into text rows. Pascal's triangle is the base: kBinom feeds the checked KombiRang
 * and, through binom, RangTabelle, while kRangTeil is built from its own copy for the unchecked
 * ranking. RangTabelle and Sicher3Tabelle hold only zeros until their Init routines have run.
 */
#include "shell/Berechnungen.h"

TRangTabelle RangTabelle{};
TSicher3Tabelle Sicher3Tabelle{};

namespace {

// Pascal's triangle, each row summed from the one before. Row 0 has no predecessor and is set
// apart. The largest value, C(50, 6) = 15890700, fits into 32 bits.
constexpr std::array<std::array<int32_t, 7>, 51> binomTabelle() {
    std::array<std::array<int32_t, 7>, 51> b{};
    for (int n = 0; n <= 50; ++n) {
        b[n][0] = 1;
        for (int m = 1; m <= 6; ++m) b[n][m] = n == 0 ? 0 : b[n - 1][m - 1] + b[n - 1][m];
    }
    return b;
}

// C(x, m) with C(x, 0) = 1 for every x (also -1) and 0 for x < m.
int32_t binom(int x, int m) {
    // Must come first: InitRangTabelle asks for x = -1 when n = 0 and i = k, which would otherwise
    // index before the table.
    if (m == 0) return 1;
    if (x < m) return 0;
    return kBinom[x][m];
}

// Each row is a ticket of six system numbers from 1 to 22. The wheel has no slack: 77 tickets with
// 20 triples each make 1540, exactly C(22, 3), so changing a single number leaves some triple
// uncovered.
constexpr int kSicher3[77][6] = {
    {1, 2, 3, 4, 5, 6},      {1, 2, 7, 8, 9, 10},     {1, 2, 11, 12, 13, 14},  {1, 2, 15, 16, 17, 18},
    {1, 2, 19, 20, 21, 22},  {1, 3, 7, 11, 15, 19},   {1, 3, 8, 12, 16, 20},   {1, 3, 9, 13, 17, 21},
    {1, 3, 10, 14, 18, 22},  {1, 4, 7, 12, 17, 22},   {1, 4, 8, 11, 18, 21},   {1, 4, 9, 14, 15, 20},
    {1, 4, 10, 13, 16, 19},  {1, 5, 7, 13, 18, 20},   {1, 5, 8, 14, 17, 19},   {1, 5, 9, 11, 16, 22},
    {1, 5, 10, 12, 15, 21},  {1, 6, 7, 14, 16, 21},   {1, 6, 8, 13, 15, 22},   {1, 6, 9, 12, 18, 19},
    {1, 6, 10, 11, 17, 20},  {2, 3, 7, 12, 18, 21},   {2, 3, 8, 11, 17, 22},   {2, 3, 9, 14, 16, 19},
    {2, 3, 10, 13, 15, 20},  {2, 4, 7, 11, 16, 20},   {2, 4, 8, 12, 15, 19},   {2, 4, 9, 13, 18, 22},
    {2, 4, 10, 14, 17, 21},  {2, 5, 7, 14, 15, 22},   {2, 5, 8, 13, 16, 21},   {2, 5, 9, 12, 17, 20},
    {2, 5, 10, 11, 18, 19},  {2, 6, 7, 13, 17, 19},   {2, 6, 8, 14, 18, 20},   {2, 6, 9, 11, 15, 21},
    {2, 6, 10, 12, 16, 22},  {3, 4, 7, 8, 13, 14},    {3, 4, 9, 10, 11, 12},   {3, 4, 15, 16, 21, 22},
    {3, 4, 17, 18, 19, 20},  {3, 5, 7, 10, 16, 17},   {3, 5, 8, 9, 15, 18},    {3, 5, 11, 14, 20, 21},
    {3, 5, 12, 13, 19, 22},  {3, 6, 7, 9, 20, 22},    {3, 6, 8, 10, 19, 21},   {3, 6, 11, 13, 16, 18},
    {3, 6, 12, 14, 15, 17},  {4, 5, 7, 9, 19, 21},    {4, 5, 8, 10, 20, 22},   {4, 5, 11, 13, 15, 17},
    {4, 5, 12, 14, 16, 18},  {4, 6, 7, 10, 15, 18},   {4, 6, 8, 9, 16, 17},    {4, 6, 11, 14, 19, 22},
    {4, 6, 12, 13, 20, 21},  {5, 6, 7, 8, 11, 12},    {5, 6, 9, 10, 13, 14},   {5, 6, 15, 16, 19, 20},
    {5, 6, 17, 18, 21, 22},  {7, 8, 15, 17, 20, 21},  {7, 8, 16, 18, 19, 22},  {7, 9, 11, 14, 17, 18},
    {7, 9, 12, 13, 15, 16},  {7, 10, 11, 13, 21, 22}, {7, 10, 12, 14, 19, 20}, {8, 9, 11, 13, 19, 20},
    {8, 9, 12, 14, 21, 22},  {8, 10, 11, 14, 15, 16}, {8, 10, 12, 13, 17, 18}, {9, 10, 15, 17, 19, 22},
    {9, 10, 16, 18, 20, 21}, {11, 12, 15, 18, 20, 22}, {11, 12, 16, 17, 19, 21}, {13, 14, 15, 18, 19, 21},
    {13, 14, 16, 17, 20, 22}};

} // namespace

const std::array<std::array<int32_t, 7>, 51> kBinom = binomTabelle();

namespace {
// kRangTeil[k][i][z]: the share of position i (0-based) holding z in the rank of a
// k-subset; position 0 also carries the constant 1 + C(49, k).
constexpr TRangTeilTabelle rangTeilTabelle() {
    const auto b = binomTabelle();
    TRangTeilTabelle t{};
    for (int k = 1; k <= 6; ++k)
        for (int i = 0; i < k; ++i)
            for (int z = 1; z <= 49; ++z) {
                int32_t v = i == 0 ? 1 + b[49][k] : 0;
                // Regroups the rank sum by position, so each value depends on one number only. For
                // {2, 3}: position 0 gives 1 + 1176 - 1128 + 47 = 96, position 1 gives -47,
                // together rank 49.
                v -= b[50 - z][k - i];
                if (i + 1 < k) v += b[49 - z][k - i - 1];
                t[k][i][z] = v;
            }
    return t;
}
} // namespace

const TRangTeilTabelle kRangTeil = rangTeilTabelle();

// Only the week is returned, not its ISO year: the first days of January can yield 52 or 53.
uint8_t KalenderWoche(const QDate& datum) {
    if (!datum.isValid()) return 0;
    return static_cast<uint8_t>(datum.weekNumber());
}

uint8_t KalenderWoche(int jahr, int monat, int tag) { return KalenderWoche(QDate(jahr, monat, tag)); }

void InitRangTabelle() {
    // Entries outside the documented ranges of i and n stay 0.
    for (auto& k : RangTabelle)
        for (auto& i : k) i.fill(0);
    for (int k = 1; k <= 6; ++k)
        for (int i = 1; i <= k; ++i)
            for (int n = 0; n <= 50 - k; ++n) RangTabelle[k][i][n] = binom(n + k - i - 1, k - i);
}

int32_t KombiRang(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6, int32_t k) {
    if (k < 1 || k > 6) return 0;
    const int32_t z[6] = {z1, z2, z3, z4, z5, z6};
    int32_t rang = 1;
    int32_t vorher = 0;
    for (int i = 0; i < k; ++i) {
        if (z[i] <= vorher || z[i] > 49) return 0;
        // Adds the subsets skipped because position i could have held a smaller number. For {2,
        // 3}: 1176 - 1128 = 48 pairs start with 1, then 47 - 47 = 0, so the rank is 49.
        rang += kBinom[49 - vorher][k - i] - kBinom[50 - z[i]][k - i];
        vorher = z[i];
    }
    return rang;
}

// Row r comes from kSicher3[r - 1], and number c lands at index c - 1; ticket 1 reads "xxxxxx" and
// then 16 dots. The closing zero makes each row usable as a C string.
void InitSicher3Tabelle() {
    Sicher3Tabelle[0].fill('\0');
    for (int r = 1; r <= 77; ++r) {
        auto& zeile = Sicher3Tabelle[static_cast<size_t>(r)];
        for (int p = 0; p < 22; ++p) zeile[static_cast<size_t>(p)] = '.';
        zeile[22] = '\0';
        for (int c : kSicher3[r - 1]) zeile[static_cast<size_t>(c - 1)] = 'x';
    }
}
