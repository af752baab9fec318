#include "project/Teilmengenzaehlung.h"

#include "project/Trefferermittlung.h"
#include "shell/Berechnungen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace {

constexpr int kRand = 64;          // zero cells before and after each count table
constexpr int kMinGruppe = 3;      // shortest run counted as vectors over the sixth number
constexpr int kStapel = 16;        // single records counted together
constexpr uint64_t kZahlenBits = (uint64_t{1} << 49) - 1;

typedef uint16_t V8 __attribute__((vector_size(16)));

inline V8 lade(const uint16_t* p) {
    V8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void speichere(uint16_t* p, V8 v) { std::memcpy(p, &v, sizeof v); }

inline bool aufsteigend(const uint8_t* z) {
    return z[0] >= 1 && z[0] < z[1] && z[1] < z[2] && z[2] < z[3] && z[3] < z[4] && z[4] < z[5] && z[5] <= 49;
}

// Lexicographic rank (0-based) of the ascending k-set w among all k-subsets of 1..49.
inline int32_t lexRang(const uint8_t* w, int k) {
    int32_t r = -1;
    for (int i = 0; i < k; ++i) r += kRangTeil[k][i][w[i]];
    return r;
}

// The lexicographic rank of a k-set is C(49,k) - 1 - sum over its members of
// C(49 - member, place from the top); dropping the smallest member keeps every
// other member's place, so the ranks of all subsets follow one from another.
constexpr int32_t kLetzterRang[7] = {0, 48, 1175, 18423, 211875, 1906883, 13983815};

// T_h from S_0..S_6, modulo 2^16.
inline void trefferEintragen(TKombination& k, const uint32_t s[7], bool setzen) {
    uint32_t t[7];
    t[6] = s[6];
    t[5] = s[5] - 6 * s[6];
    t[4] = s[4] - 5 * s[5] + 15 * s[6];
    t[3] = s[3] - 4 * s[4] + 10 * s[5] - 20 * s[6];
    t[2] = s[2] - 3 * s[3] + 6 * s[4] - 10 * s[5] + 15 * s[6];
    t[1] = s[1] - 2 * s[2] + 3 * s[3] - 4 * s[4] + 5 * s[5] - 6 * s[6];
    t[0] = s[0] - s[1] + s[2] - s[3] + s[4] - s[5] + s[6];
    for (int h = 0; h < 7; ++h) k.T[h] = static_cast<uint16_t>(setzen ? t[h] : k.T[h] + t[h]);
}

// The subsets of a six-set by bit mask M over its positions, M = 1..63, each from
// its parent M without the lowest position: r[M] = r[parent] + C(49 - z[lowest], |M|).
template <int M, class F>
inline void teilmenge(int32_t* r, const int32_t (*anteil)[7], F&& f) {
    constexpr int unten = std::countr_zero(static_cast<unsigned>(M));
    constexpr int groesse = std::popcount(static_cast<unsigned>(M));
    r[M] = r[M & (M - 1)] + anteil[unten][groesse];
    f(std::integral_constant<int, M>(), std::integral_constant<int, groesse>(), std::integral_constant<int, unten>(),
      kLetzterRang[groesse] - r[M]);
}
template <class F, int... I>
inline void alleTeilmengen(std::integer_sequence<int, I...>, int32_t* r, const int32_t (*anteil)[7], F&& f) {
    (teilmenge<I + 1>(r, anteil, f), ...);
}
template <int Bis, class F>
inline void alleTeilmengen(const uint8_t* z, F&& f) {
    int32_t anteil[6][7];
    for (int p = 0; p < 6; ++p)
        for (int g = 1; g <= 6; ++g) anteil[p][g] = kBinom[49 - z[p]][g];
    int32_t r[64];
    r[0] = 0;
    alleTeilmengen(std::make_integer_sequence<int, Bis>(), r, anteil, f);
}

} // namespace

TTeilmengenTabellen::TTeilmengenTabellen(std::vector<uint64_t> zeilenMasken) : fZeilen(std::move(zeilenMasken)) {
    for (int k = 2; k <= 5; ++k) {
        fSpeicher[k].assign(static_cast<size_t>(kBinom[49][k]) + 2 * kRand, 0);
        fLex[k] = fSpeicher[k].data() + kRand;
    }
    uint16_t* const* lex = fLex;
    uint16_t* eins = fEins;
    for (uint64_t& m : fZeilen) {
        m &= kZahlenBits;
        uint8_t u[6];
        int n = 0;
        for (uint64_t rest = m; rest; rest &= rest - 1) u[n++] = static_cast<uint8_t>(std::countr_zero(rest) + 1);
        if (n == 6) {
            alleTeilmengen<63>(u, [&](auto, auto groesse, auto unten, int32_t rang) {
                if constexpr (groesse == 1)
                    ++eins[u[unten]];
                else if constexpr (groesse <= 5)
                    ++lex[groesse][rang];
                else
                    fSechser.push_back(rang);
            });
            continue;
        }
        for (unsigned teil = 1; teil < (1u << n); ++teil) {
            uint8_t w[6];
            int k = 0;
            for (int i = 0; i < n; ++i)
                if (teil >> i & 1) w[k++] = u[i];
            if (k == 1)
                ++eins[w[0]];
            else
                ++lex[k][lexRang(w, k)];
        }
    }
    std::sort(fSechser.begin(), fSechser.end());
}

TTeilmengenLauf::TTeilmengenLauf(const TTeilmengenTabellen& tabellen) : fT(tabellen), fStufen(6) {
    std::memset(static_cast<void*>(fStufen.data()), 0, sizeof(Stufe) * fStufen.size());
    basisBerechnen(0);
}

int32_t TTeilmengenLauf::gleicheSechser(int32_t rang) const {
    const auto [a, b] = std::equal_range(fT.fSechser.begin(), fT.fSechser.end(), rang);
    return static_cast<int32_t>(b - a);
}

void TTeilmengenLauf::direktAuswerten(TKombination& k, bool setzen) const {
    const uint64_t m = KombiBitmaske(k.Z);
    uint32_t t[7] = {};
    for (uint64_t z : fT.fZeilen) ++t[std::popcount(m & z)];
    for (int h = 0; h < 7; ++h) k.T[h] = static_cast<uint16_t>(setzen ? t[h] : k.T[h] + t[h]);
}

// Single records go in batches: first the ranks of all their subsets, with the
// cells of the large tables fetched ahead, then the sums; so the waits for memory
// of a batch overlap.
void TTeilmengenLauf::einzelVormerken(TKombination* k, const uint8_t* z, bool setzen) {
    Einzel& e = fEinzel[fAnzahlEinzel++];
    e.k = k;
    std::memcpy(e.z, z, 6);
    const uint16_t* const* lex = fT.fLex;
    alleTeilmengen<62>(z, [&](auto m, auto groesse, auto, int32_t rang) {
        e.rang[m] = rang;
        if constexpr (groesse >= 4) __builtin_prefetch(lex[groesse] + rang);
    });
    if (fAnzahlEinzel == kStapel) einzelneAbschliessen(setzen);
}

namespace {
template <int M>
inline void teilSumme(uint32_t* s, const int32_t* rang, const uint8_t* z, const uint16_t* eins,
                      const uint16_t* const* lex) {
    constexpr int groesse = std::popcount(static_cast<unsigned>(M));
    if constexpr (groesse == 1)
        s[1] += eins[z[std::countr_zero(static_cast<unsigned>(M))]];
    else
        s[groesse] += lex[groesse][rang[M]];
}
template <int... I>
inline void teilSummen(std::integer_sequence<int, I...>, uint32_t* s, const int32_t* rang, const uint8_t* z,
                       const uint16_t* eins, const uint16_t* const* lex) {
    (teilSumme<I + 1>(s, rang, z, eins, lex), ...);
}
} // namespace

void TTeilmengenLauf::einzelneAbschliessen(bool setzen) {
    const uint16_t* const* lex = fT.fLex;
    const uint16_t* eins = fT.fEins;
    for (int i = 0; i < fAnzahlEinzel; ++i) {
        const Einzel& e = fEinzel[i];
        uint32_t s[7] = {static_cast<uint32_t>(fT.fZeilen.size()), 0, 0, 0, 0, 0, 0};
        teilSummen(std::make_integer_sequence<int, 62>(), s, e.rang, e.z, eins, lex);
        // a row equal to the combination contributes 6 to the sum over its five-subsets
        if (!fT.fSechser.empty() && s[5] >= 6) s[6] = static_cast<uint32_t>(gleicheSechser(lexRang(e.z, 6)));
        trefferEintragen(*e.k, s, setzen);
    }
    fAnzahlEinzel = 0;
}

namespace {

// The subsets of a prefix of d numbers (d = 0..4) with at most three members, by
// bit mask over the prefix's positions, by size; von[g] is the first of size g.
struct TTeilliste {
    int anzahl = 0;
    uint8_t maske[16] = {};
    uint8_t groesse[16] = {};
    uint8_t von[5] = {};
};
constexpr std::array<TTeilliste, 5> teillisten() {
    std::array<TTeilliste, 5> l{};
    for (int d = 0; d <= 4; ++d) {
        TTeilliste& t = l[static_cast<size_t>(d)];
        for (int g = 0; g <= 3; ++g) {
            t.von[g] = static_cast<uint8_t>(t.anzahl);
            for (unsigned m = 0; m < (1u << d); ++m)
                if (std::popcount(m) == g) {
                    t.maske[t.anzahl] = static_cast<uint8_t>(m);
                    t.groesse[t.anzahl++] = static_cast<uint8_t>(g);
                }
        }
        t.von[4] = static_cast<uint8_t>(t.anzahl);
    }
    return l;
}
constexpr std::array<TTeilliste, 5> kTeillisten = teillisten();

} // namespace

// For every listed subset q of the prefix at depth d: the row of (q, y, x) over x in
// the table of (|q| + 2)-sets is zeile + rt[y] (the prefix part of its rank is fixed).
void TTeilmengenLauf::basisBerechnen(int d) {
    Stufe& st = fStufen[static_cast<size_t>(d)];
    const TTeilliste& l = kTeillisten[static_cast<size_t>(d)];
    for (int s = 0; s < l.anzahl; ++s) {
        const int g = l.groesse[s];
        const int j = g + 2;
        int32_t b = 0;
        int i = 0;
        for (int p = 0; p < d; ++p)
            if (l.maske[s] >> p & 1) b += kRangTeil[j][i++][fPraefix[p]];
        st.zeile[s] = fT.fLex[j] + b - 51;
        st.rt[s] = kRangTeil[j][g].data();
    }
}

// Depth d+1 of the walk from depth d by the number y: the subsets of the new prefix
// are those of the old one and those holding y.
void TTeilmengenLauf::stufeBerechnen(int d, uint8_t y) {
    const Stufe& a = fStufen[static_cast<size_t>(d)];
    Stufe& b = fStufen[static_cast<size_t>(d) + 1];
    b.A[1] = a.A[1] + fT.fEins[y];
    for (int j = 2; j <= 5; ++j) b.A[j] = a.A[j] + a.B[j][y];
    const int lo = (y + 1) & ~7;
    const int blocks = (56 - lo) / 8;
    const TTeilliste& l = kTeillisten[static_cast<size_t>(d)];
    const uint16_t* zeile[16];
    for (int s = 0; s < l.anzahl; ++s) zeile[s] = a.zeile[s] + a.rt[s][y] + lo;
    for (int j = 2; j <= 5; ++j) {
        const int von = l.von[j - 2], bis = l.von[j - 1];
        for (int c = 0; c < blocks; ++c) {
            V8 summe = lade(a.B[j] + lo + 8 * c);
            for (int s = von; s < bis; ++s) summe += lade(zeile[s] + 8 * c);
            speichere(b.B[j] + lo + 8 * c, summe);
        }
    }
    fPraefix[d] = y;
    if (d + 1 <= 4) basisBerechnen(d + 1);
}

// A run of records sharing their first five numbers (ascending, valid) with sixth
// numbers above the fifth.
void TTeilmengenLauf::gruppeAuswerten(TKombination* von, TKombination* bis, bool setzen) {
    const uint8_t* p = von->Z;
    int d = 0;
    while (d < fGueltigeTiefe && fPraefix[d] == p[d]) ++d;
    for (; d < 5; ++d) stufeBerechnen(d, p[d]);
    fGueltigeTiefe = 5;

    const Stufe& st = fStufen[5];
    const int e = p[4];
    const int lo = (e + 1) & ~7;
    const int blocks = (56 - lo) / 8;

    // rows equal to a combination of the run hold its first five numbers
    alignas(16) uint16_t sechs[64];
    const bool mitSechsern = st.A[5] != 0 && !fT.fSechser.empty();
    if (mitSechsern) {
        std::memset(sechs, 0, sizeof sechs);
        int32_t basis = -1;
        for (int i = 0; i < 5; ++i) basis += kRangTeil[6][i][p[i]];
        const int32_t erster = basis + kRangTeil[6][5][e + 1];  // rank of (p, e+1)
        const int32_t letzter = erster + (49 - e - 1);
        for (auto it = std::lower_bound(fT.fSechser.begin(), fT.fSechser.end(), erster);
             it != fT.fSechser.end() && *it <= letzter; ++it)
            ++sechs[e + 1 + (*it - erster)];
    }

    alignas(16) uint16_t t[7][64];
    const V8 d0 = V8{} + static_cast<uint16_t>(fT.fZeilen.size());
    const V8 a1 = V8{} + static_cast<uint16_t>(st.A[1]);
    const V8 a2 = V8{} + static_cast<uint16_t>(st.A[2]);
    const V8 a3 = V8{} + static_cast<uint16_t>(st.A[3]);
    const V8 a4 = V8{} + static_cast<uint16_t>(st.A[4]);
    const V8 a5 = V8{} + static_cast<uint16_t>(st.A[5]);
    for (int c = 0; c < blocks; ++c) {
        const int x = lo + 8 * c;
        const V8 s1 = a1 + lade(fT.fEins + x);
        const V8 s2 = a2 + lade(st.B[2] + x);
        const V8 s3 = a3 + lade(st.B[3] + x);
        const V8 s4 = a4 + lade(st.B[4] + x);
        const V8 s5 = a5 + lade(st.B[5] + x);
        const V8 s6 = mitSechsern ? lade(sechs + x) : V8{};
        speichere(t[6] + x, s6);
        speichere(t[5] + x, s5 - 6 * s6);
        speichere(t[4] + x, s4 - 5 * s5 + 15 * s6);
        speichere(t[3] + x, s3 - 4 * s4 + 10 * s5 - 20 * s6);
        speichere(t[2] + x, s2 - 3 * s3 + 6 * s4 - 10 * s5 + 15 * s6);
        speichere(t[1] + x, s1 - 2 * s2 + 3 * s3 - 4 * s4 + 5 * s5 - 6 * s6);
        speichere(t[0] + x, d0 - s1 + s2 - s3 + s4 - s5 + s6);
    }
    for (TKombination* k = von; k != bis; ++k) {
        const int x = k->Z[5];
        for (int h = 0; h < 7; ++h) k->T[h] = static_cast<uint16_t>(setzen ? t[h][x] : k->T[h] + t[h][x]);
    }
}

namespace {
inline uint64_t ersteFuenf(const TKombination& k) {
    uint64_t v;
    std::memcpy(&v, k.Z, sizeof v);  // Z1..Z6 and the first counter
    return v & 0xFFFFFFFFFFull;
}
} // namespace

void TTeilmengenLauf::Auswerten(TKombination* von, TKombination* bis, bool setzen) {
    TKombination* k = von;
    while (k != bis) {
        if (!aufsteigend(k->Z)) {
            uint8_t u[6];
            std::memcpy(u, k->Z, 6);
            std::sort(u, u + 6);
            if (aufsteigend(u))
                einzelVormerken(k, u, setzen);
            else
                direktAuswerten(*k, setzen);
            ++k;
            continue;
        }
        const uint64_t praefix = ersteFuenf(*k);
        TKombination* ende = k + 1;
        while (ende != bis && ersteFuenf(*ende) == praefix && ende->Z[5] > ende->Z[4] && ende->Z[5] <= 49) ++ende;
        // A run is counted as vectors when it is long enough, or when the walk's state
        // already holds its first four numbers (one step to take).
        const bool kurzerSchritt = fGueltigeTiefe >= 4 && std::memcmp(fPraefix, k->Z, 4) == 0;
        if (ende - k >= kMinGruppe || kurzerSchritt)
            gruppeAuswerten(k, ende, setzen);
        else
            for (; k != ende; ++k) einzelVormerken(k, k->Z, setzen);
        k = ende;
    }
    einzelneAbschliessen(setzen);
}
