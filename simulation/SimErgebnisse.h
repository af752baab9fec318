#pragma once
// The result rows of a back-test: for each tested draw the number of combinations
// played and how many of them matched it with 0..6 numbers; the four ratios and the
// hit sums over the shown rows. The row record has the same layout in memory as in
// a script file.
#include "draws/Ziehung.h"
#include "shell/Tabelle.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int32_t kMaxSimErgebnisse = 6000;

struct TSimErgebnis {
    int32_t NR;
    uint8_t Tag;
    uint8_t Monat;
    uint16_t Jahr;
    int64_t GZNR;      // running number of the row's draw
    int32_t Kombis;    // combinations scored against the draw, summed over its evaluations
    int32_t Reserve;
    int64_t Treffer[7];  // combinations with exactly k hits, summed the same way
};
static_assert(sizeof(TSimErgebnis) == 80);
static_assert(offsetof(TSimErgebnis, GZNR) == 8 && offsetof(TSimErgebnis, Kombis) == 16 &&
              offsetof(TSimErgebnis, Treffer) == 24);

// A row a run can give: no count below 0, and no more hits over the seven classes
// than combinations were scored (each scored combination has exactly one class).
// Rows of a script file are outside input; the reader refuses any other.
bool ErgebnisZeileGueltig(const TSimErgebnis& z);

using TTrefferZahlen = std::array<int64_t, 7>;

struct TRatios {
    float Ratio3 = 0, Ratio4 = 0, Ratio5 = 0, Gesamt = 0;
};

// The rows 1..Zeilen.Anzahl are shown (AnzahlSimErgebnisse); row r stands for the
// draw at the start draw + r - 1. Rows beyond the shown ones may hold sums of the
// last passes; they are cleared at the next start.
struct TSimErgebnisse {
    TSimErgebnisse() : Zeilen(kMaxSimErgebnisse) { Leeren(); }
    Tabelle<TSimErgebnis> Zeilen;
    TRatios Ratios;
    TTrefferZahlen TrefferSumme{};
    int32_t& Anzahl() { return Zeilen.Anzahl; }
    int32_t Anzahl() const { return Zeilen.Anzahl; }
    // No row shown; every row r gets NR r and all else 0; the ratios and the hit sums 0
    // (nothing shown is left of the rows before).
    void Leeren();
};

// Adds one evaluation into row r (1..6000; others are left out): the draw's date and
// running number, the number of combinations and the hit sums.
void TrefferSummieren(TSimErgebnisse& e, int32_t r, const TZiehung& z, int32_t kombis, const TTrefferZahlen& summen);

// TrefferSumme := the sums of the Treffer entries over the shown rows.
void TrefferSummeBerechnen(TSimErgebnisse& e);
// The four ratios over the shown rows, then TrefferSumme.
void RatiosBerechnen(TSimErgebnisse& e);
// Sum of Kombis over the shown rows divided by their number (0 without a row).
int32_t DurchschnittKombis(const TSimErgebnisse& e);

// Sorts the shown rows by grid column aCol (1 NR .. 13 "6T"), ascending or not; rows
// of equal keys keep their order.
void ErgebnisseSortieren(TSimErgebnisse& e, int aCol, bool aufsteigend);

// v in fixed notation with two decimals and the given decimal separator.
QString FestZwei(double v, QChar dezimal);
// Cell texts of the result grid (13 columns), the ratio grid (4) and the hit-sum grid (7).
QString ErgebnisZelle(const TSimErgebnisse& e, int aCol, int aRow);
QString RatioZelle(const TRatios& r, int aCol, QChar dezimal);
float RatioWert(const TRatios& r, int aCol);
QString TrefferSummenZelle(const TSimErgebnisse& e, int aCol);
