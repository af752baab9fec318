/*
 * Turns one combination and the draw table into a hit history and the numbers for drawing it as a
 * scrolling chart. The hit list is filled first, and totals and runs are derived from it alone.
 * The chart functions hold no state: the caller passes in the previous scroll state and the date
 * counter.
 */
#include "project/Trefferverlauf.h"

#include "shell/Zahlen.h"

#include <algorithm>
#include <bit>
#include <cmath>

void VerlaufZaehlen(TVerlauf& v) {
    v.Gesamt.fill(0);
    v.MaxInFolge.fill(0);
    int32_t lauf = 0;
    for (size_t i = 0; i < v.Treffer.size(); ++i) {
        const uint8_t h = v.Treffer[i];
        // Hits 2 2 3 2 give runs 1 2 1 1, so class 2 has a longest run of 2. Each entry indexes
        // the seven-element arrays and must be 0..6.
        lauf = i > 0 && v.Treffer[i - 1] == h ? lauf + 1 : 1;
        ++v.Gesamt[h];
        v.MaxInFolge[h] = std::max(v.MaxInFolge[h], lauf);
    }
}

TVerlauf VerlaufBerechnen(const ZiehungsTabelle& z, const TKombination& k) {
    TVerlauf v;
    const uint64_t maske = KombiBitmaske(k.Z);
    for (const TZiehung& d : z) {
        if (d.Aktiv != 1) continue;
        v.Treffer.push_back(static_cast<uint8_t>(std::popcount(KombiBitmaske(d.Z) & maske)));
        v.Datum.push_back(QStringLiteral("%1.%2.%3")
                              .arg(d.Tag, 2, 10, QChar('0'))
                              .arg(d.Monat, 2, 10, QChar('0'))
                              .arg(d.Jahr, 4, 10, QChar('0')));
    }
    VerlaufZaehlen(v);
    return v;
}

int32_t VerlaufSichtbar(int breite, const TVerlaufMasse& m) {
    const double n = std::nearbyint(static_cast<double>(breite - m.RandLinks) / std::max(m.Abstand, 1));
    return static_cast<int32_t>(std::max(n, 1.0));
}

TVerlaufScroll VerlaufScrollen(int32_t anzahl, int32_t sichtbar, const TVerlaufScroll& vorher) {
    // Compared before Max is replaced; a fresh 0/0 state counts as at the end, so the newest draws
    // show first.
    const bool amEnde = vorher.Position == vorher.Max;
    TVerlaufScroll s = vorher;
    if (anzahl < sichtbar) {
        s.Max = 0;
        s.Position = 0;
        s.Seite = 1;
    } else {
        // With 100 draws and 25 visible, Max is 77: entries 78..100 fill 23 positions and two stay
        // free at the right.
        s.Max = anzahl - sichtbar + 2;
        s.Seite = std::max(sichtbar - 2, 1);
        s.Position = amEnde ? s.Max : std::min(s.Position, s.Max);
    }
    return s;
}

bool VerlaufDatumZeigen(int abstand, int& zaehler) {
    ++zaehler;
    const int jede = abstand >= 15 ? 1 : abstand >= 8 ? 2 : abstand >= 2 ? 8 : 14;
    if (jede == 1) return true;
    // At spacing 10, positions 2, 4, 6 match, as each match restarts the count.
    if (zaehler != jede) return false;
    zaehler = 0;
    return true;
}

std::vector<QPoint> VerlaufUmriss(const TVerlauf& v, int32_t P, int32_t sichtbar, const TVerlaufMasse& m) {
    const int32_t n = v.Anzahl();
    std::vector<QPoint> p(static_cast<size_t>(sichtbar) + 3);
    if (n == 0) return p;
    // Clamping to 1..n needs n of at least 1, hence the earlier return.
    auto eintrag = [&](int64_t i) { return v.Treffer[static_cast<size_t>(std::clamp<int64_t>(i, 1, n) - 1)]; };
    p[0] = QPoint(0, m.Y(eintrag(int64_t{P} + 1)));
    for (int32_t i = 1; i <= sichtbar; ++i) {
        const int64_t e = int64_t{P} + i;
        p[static_cast<size_t>(i)] = QPoint(m.X(i), m.Y(e <= n ? eintrag(e) : eintrag(n)));
    }
    p[static_cast<size_t>(sichtbar) + 1] = QPoint(m.X(sichtbar), m.Grundlinie + 100);
    p[static_cast<size_t>(sichtbar) + 2] = QPoint(0, m.Grundlinie + 100);
    return p;
}

QString KombiText(const TKombination& k) {
    QString s;
    for (int i = 0; i < 6; ++i) {
        if (i) s += QLatin1Char(' ');
        s += QString::number(k.Z[i]);
    }
    return s;
}
