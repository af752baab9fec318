#pragma once
// The hit history of one combination: for every active draw, in draw order, how many
// of its six numbers the combination holds, with the totals and the longest runs of
// each hit class, and the geometry of the chart that shows it (one point per draw,
// the newest at the right, a scroll bar over the older ones).
#include "draws/Ziehung.h"
#include "project/Kombination.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct TVerlauf {
    std::vector<uint8_t> Treffer;  // hit count 0..6 per active draw, oldest first
    std::vector<QString> Datum;    // the draw's date, "07.03.2015"
    std::array<int32_t, 7> Gesamt{};      // draws per hit class
    std::array<int32_t, 7> MaxInFolge{};  // longest run of consecutive draws of each class
    int32_t Anzahl() const { return static_cast<int32_t>(Treffer.size()); }
};

// The history of the combination k over the active draws of z (Aktiv = 1). Numbers
// outside 1..49, in the draw or the combination, match nothing.
TVerlauf VerlaufBerechnen(const ZiehungsTabelle& z, const TKombination& k);

// The runs and totals of a list of hit counts.
void VerlaufZaehlen(TVerlauf& v);

// The chart's measures: the 0-hit level 200 pixels from the top, 30 pixels per hit,
// a left margin of 10 and the given spacing between two draws (1..30).
struct TVerlaufMasse {
    int Grundlinie = 200;
    int HoeheProTreffer = 30;
    int RandLinks = 10;
    int Abstand = 16;
    int Y(int treffer) const { return Grundlinie - treffer * HoeheProTreffer; }
    int X(int position) const { return position * Abstand + RandLinks; }
};

// Draw positions that fit into a chart of that width: (breite - 10) / Abstand, to the
// nearest whole number (halves to the even one), at least 1.
int32_t VerlaufSichtbar(int breite, const TVerlaufMasse& m);

// The scroll bar over the history: its maximum, position and large step after a new
// computation. With fewer draws than fit, the bar stands at 0; otherwise its maximum is
// anzahl - sichtbar + 2, and a bar that stood at its end stays at the end.
struct TVerlaufScroll {
    int Max = 0, Position = 0, Seite = 1;
};
TVerlaufScroll VerlaufScrollen(int32_t anzahl, int32_t sichtbar, const TVerlaufScroll& vorher);

// Whether position i (1, 2, ... from the left, counted by zaehler, which starts at 0
// for each picture) shows its draw's date: always at a spacing of 15 or more; at 8..14
// every 2nd position, at 2..7 every 8th, at 1 every 14th.
bool VerlaufDatumZeigen(int abstand, int& zaehler);

// The outline of the filled area under the curve, for positions 1..sichtbar showing
// entries P + 1 .. P + sichtbar: point 0 at the left edge on the first shown level,
// point i on entry P + i (positions after the last entry keep the last entry's
// level), then the two corners below the chart. sichtbar + 3 points.
std::vector<QPoint> VerlaufUmriss(const TVerlauf& v, int32_t P, int32_t sichtbar, const TVerlaufMasse& m);

// "1 2 3 4 5 6": the combination's six numbers as they stand.
QString KombiText(const TKombination& k);
