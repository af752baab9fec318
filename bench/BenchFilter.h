#pragma once
// What the filter benchmarks share beyond BenchUmgebung.h: the draws read from a
// draw file.
#include "BenchUmgebung.h"
#include "draws/Ziehung.h"
#include "filters/common/Filter.h"

#include <QFile>

// The draws of a draw file (day, month, year, six numbers, super number per line).
inline void DrawsLaden(ZiehungsTabelle& t, const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return;
    f.readLine();
    t.Anzahl = 0;
    while (!f.atEnd() && t.Anzahl < t.Kapazitaet) {
        const QList<QByteArray> teile = f.readLine().trimmed().split('\t');
        if (teile.size() < 10) continue;
        TZiehung& e = t[++t.Anzahl];
        e = TZiehung{};
        e.NR = static_cast<int16_t>(t.Anzahl);
        for (int i = 0; i < 6; ++i) {
            // insertion into the ascending numbers so far
            const uint8_t n = static_cast<uint8_t>(teile[3 + i].toInt());
            int j = i;
            for (; j > 0 && e.Z[j - 1] > n; --j) e.Z[j] = e.Z[j - 1];
            e.Z[j] = n;
        }
    }
}
