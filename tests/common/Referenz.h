#pragma once
// Plain yardsticks for the fast project engine, written the slow, obvious way:
// the evaluation draw by draw on 64-bit number masks (the combinations' masks built
// once, then one pass over all of them per draw), the backlogs draw by draw, and
// loading a draw file for tests and benchmarks.
#include "draws/Ziehung.h"
#include "project/Kombination.h"

#include <QFile>
#include <QList>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

inline uint64_t ReferenzMaske(const uint8_t* z) {
    uint64_t m = 0;
    for (int i = 0; i < 6; ++i)
        if (z[i] >= 1 && z[i] <= 49) m |= uint64_t{1} << (z[i] - 1);
    return m;
}

inline std::vector<uint64_t> ReferenzAktiveZiehungen(const ZiehungsTabelle& z) {
    std::vector<uint64_t> m;
    for (int32_t d = 1; d <= z.Anzahl; ++d)
        if (z[d].Aktiv != 0) m.push_back(ReferenzMaske(z[d].Z));
    return m;
}

inline void ReferenzKombiMasken(const KombiTabelle& t, int32_t von, int32_t bis, std::vector<uint64_t>& masken) {
    masken.resize(static_cast<size_t>(bis - von + 1));
    for (int32_t k = von; k <= bis; ++k) masken[static_cast<size_t>(k - von)] = ReferenzMaske(t[k].Z);
}

// One count pass: each combination's counter of its hits against one draw goes up by one.
__attribute__((target_clones("popcnt", "default"))) inline void ReferenzZaehlePass(uint64_t zeile,
                                                                                  const uint64_t* masken,
                                                                                  TKombination* k, int32_t n) {
    for (int32_t i = 0; i < n; ++i) ++k[i].T[std::popcount(zeile & masken[i])];
}

// Entries von..bis against the rows, draw by draw.
inline void ReferenzTreffer(KombiTabelle& t, const std::vector<uint64_t>& zeilen, bool loeschen, int32_t von = 1,
                            int32_t bis = -1) {
    if (bis < 0) bis = t.Anzahl;
    if (bis < von) return;
    std::vector<uint64_t> masken;
    ReferenzKombiMasken(t, von, bis, masken);
    if (loeschen)
        for (int32_t k = von; k <= bis; ++k)
            for (auto& x : t[k].T) x = 0;
    for (uint64_t z : zeilen) ReferenzZaehlePass(z, masken.data(), &t[von], bis - von + 1);
}

// Backlogs: per combination, the last draw with each hit class, draw by draw.
inline void ReferenzRueckstaende(KombiTabelle& t, const std::vector<uint64_t>& zeilen, std::array<int32_t, 7>& groeste,
                                 int32_t von = 1, int32_t bis = -1) {
    if (bis < 0) bis = t.Anzahl;
    const int32_t n = static_cast<int32_t>(zeilen.size());
    groeste.fill(0);
    for (int32_t k = von; k <= bis; ++k) {
        const uint64_t m = ReferenzMaske(t[k].Z);
        int32_t letzte[7] = {};
        for (int32_t c = 1; c <= n; ++c) letzte[std::popcount(m & zeilen[static_cast<size_t>(c - 1)])] = c;
        for (int h = 0; h < 7; ++h) {
            t[k].T[h] = static_cast<uint16_t>(n - letzte[h]);
            if (t[k].T[h] > groeste[static_cast<size_t>(h)]) groeste[static_cast<size_t>(h)] = t[k].T[h];
        }
    }
}

// A draw file (header line, then tab-separated day, month, year, six numbers, super
// number) into the table, every draw active. Returns the number of draws.
inline int32_t ZiehungenAusDatei(const QString& pfad, ZiehungsTabelle& t) {
    if (!t.Angelegt()) t.Anlegen(kMaxZiehungen);
    QFile f(pfad);
    t.Anzahl = 0;
    if (!f.open(QIODevice::ReadOnly)) return 0;
    f.readLine();
    while (!f.atEnd() && t.Anzahl < t.Kapazitaet) {
        const QList<QByteArray> teile = f.readLine().trimmed().split('\t');
        if (teile.size() < 10) continue;
        TZiehung& z = t[++t.Anzahl];
        z = TZiehung{};
        z.NR = static_cast<int16_t>(t.Anzahl);
        z.Tag = static_cast<uint8_t>(teile[0].toInt());
        z.Monat = static_cast<uint8_t>(teile[1].toInt());
        z.Jahr = static_cast<uint16_t>(teile[2].toInt());
        for (int i = 0; i < 6; ++i) z.Z[i] = static_cast<uint8_t>(teile[3 + i].toInt());
        z.SZ = static_cast<uint8_t>(teile[9].toInt());
        z.Aktiv = 1;
    }
    return t.Anzahl;
}
