#include "draws/ZiehungsSortierung.h"

#include <algorithm>
#include <vector>

int64_t ZiehungsSchluessel(const TZiehung& z, int32_t spalte) {
    switch (spalte) {
    case 1: return uint16_t(z.NR);
    case 2: return z.Tag;
    case 3: return z.Monat;
    case 4: return z.Jahr;
    case 5: return z.Woche;
    case 6: case 7: case 8: case 9: case 10: case 11: return z.Z[spalte - 6];
    case 12: return z.SZ;
    case 13: return z.Gerade;
    case 14: return z.Ungerade;
    case 15: return z.Hoch;
    case 16: return z.Tief;
    case 17: return z.Summe;
    case 18: return z.RZD;
    case 19: return z.VR;
    case 20: return z.E1;
    case 21: return z.M2;
    case 22: return z.M3;
    case 23: return z.M4;
    case 24: return z.M5;
    case 25: return z.M6;
    case 26: return z.Aktiv;
    default: return 0;
    }
}

bool SortiereZiehungen(ZiehungsTabelle& t, int32_t spalte, bool aufsteigend) {
    if (spalte < 1 || spalte > kZiehungsSpalten) return false;
    const int32_t n = t.Anzahl;
    if (n < 2) return true;
    // Key and old position in one number (keys lie within +-2^17): all values differ,
    // so a plain sort of them gives the stable order of the keys.
    std::vector<int64_t> folge(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const int64_t k = ZiehungsSchluessel(t[i + 1], spalte);
        folge[size_t(i)] = (aufsteigend ? k : -k) * (int64_t{1} << 32) + i;
    }
    std::sort(folge.begin(), folge.end());
    // Row i+1 takes the record from row quelle(i)+1: moved along the cycles of that
    // permutation in place (a copy of the table would cost more than the sort).
    auto quelle = [&](int32_t i) { return int32_t(folge[size_t(i)] & 0xFFFFFFFF); };
    constexpr int64_t kErledigt = -1;
    for (int32_t start = 0; start < n; ++start) {
        if (folge[size_t(start)] == kErledigt) continue;
        const TZiehung merk = t[start + 1];
        int32_t j = start;
        for (;;) {
            const int32_t k = quelle(j);
            folge[size_t(j)] = kErledigt;
            if (k == start) {
                t[j + 1] = merk;
                break;
            }
            t[j + 1] = t[k + 1];
            j = k;
        }
    }
    return true;
}

QString SortierText(int32_t spalte, bool aufsteigend) {
    static const char* const kNamen[kZiehungsSpalten + 1] = {
        "",       "NR",       "Tag",  "Monat", "Jahr", "Woche", "Z1",    "Z2", "Z3", "Z4", "Z5", "Z6", "ZZ", "Gerade",
        "Ungerade", "Hoch",   "Tief", "Summe", "RZD",  "VR",    "E1",    "M2", "M3", "M4", "M5", "M6", "Aktiv"};
    if (spalte < 1 || spalte > kZiehungsSpalten) return {};
    const QString x = spalte == 5 && !aufsteigend ? QStringLiteral("Wochen") : QString::fromLatin1(kNamen[spalte]);
    return (aufsteigend ? QStringLiteral("Elemente werden nach ") : QStringLiteral("Elemente werden absteigend nach ")) +
           x + QStringLiteral("-Spalte sortiert");
}

TSpaltenordnung ZiehungsSpaltenordnung(const ZiehungsTabelle& t, int32_t spalte) {
    if (spalte < 1 || spalte > kZiehungsSpalten) return {};
    return SpaltenordnungPruefen(
        t.Anzahl, [&t, spalte](int32_t i) { return ZiehungsSchluessel(t[i], spalte); },
        [&t, spalte](int32_t i) { return -ZiehungsSchluessel(t[i], spalte); });
}

TSortZustand ZiehungsSortZustand(const ZiehungsTabelle& t, const TSortZustand* bisher) {
    return SortZustandErmitteln(t.Anzahl, kZiehungsSpalten, [&t](int32_t c) { return ZiehungsSpaltenordnung(t, c); }, bisher);
}
