#pragma once
// The count table of a filter window: one row per class, with its count, its share
// in percent and its activation.
//
// Rows are stored by class number (the rank of the class in its natural order,
// shown as NR), so counting and applying address a row by rank directly. The grid
// shows them through a position order: position p (a grid row, a popup range, a
// script row number) holds the class Rang(p). Sorting permutes that order only.
#include <cstddef>
#include <cstdint>
#include <vector>

class TZaehlTabelle {
public:
    // n rows, and `zusatz` extra integer columns that move with their row (lags).
    void Anlegen(int32_t n, int zusatz = 0);
    int32_t N() const { return fN; }

    // Position (1..N) -> class number (1..N).
    int32_t Rang(int32_t pos) const { return fOrdnung[static_cast<std::size_t>(pos)]; }
    // The order itself, entries 1..N (entry 0 unused).
    std::vector<int32_t>& Ordnung() { return fOrdnung; }
    const std::vector<int32_t>& Ordnung() const { return fOrdnung; }
    bool PositionGueltig(int32_t pos) const { return pos >= 1 && pos <= fN; }

    // Columns by class number (entries 1..N).
    int32_t* AnzahlDaten() { return fAnzahl.data(); }
    const int32_t* AnzahlDaten() const { return fAnzahl.data(); }
    uint8_t* AktivDaten() { return fAktiv.data(); }
    const uint8_t* AktivDaten() const { return fAktiv.data(); }
    int32_t& Anzahl(int32_t rang) { return fAnzahl[static_cast<std::size_t>(rang)]; }
    int32_t Anzahl(int32_t rang) const { return fAnzahl[static_cast<std::size_t>(rang)]; }
    double Prozent(int32_t rang) const { return fProzent[static_cast<std::size_t>(rang)]; }
    uint8_t& Aktiv(int32_t rang) { return fAktiv[static_cast<std::size_t>(rang)]; }
    uint8_t Aktiv(int32_t rang) const { return fAktiv[static_cast<std::size_t>(rang)]; }
    int32_t& Zusatz(int spalte, int32_t rang) { return fZusatz[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(rang)]; }
    int32_t Zusatz(int spalte, int32_t rang) const {
        return fZusatz[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(rang)];
    }
    int AnzahlZusatz() const { return static_cast<int>(fZusatz.size()); }

    // The largest percentage (at least 0): the full scale of the bar column.
    double Groesster() const { return fGroesster; }

    // Refill in natural order: every count `start`, every percentage 0, every row
    // inactive. Extra columns keep their values unless `zusatzLeeren`.
    void Neu(int32_t start = 0, bool zusatzLeeren = false);
    // Natural order and every row inactive; counts are kept (the refill after a count).
    void Grundordnung();
    // Percentages (100.0 / divisor) * count in double precision, stored rounded to a
    // 32-bit float unless `doppelt`; all 0 when the divisor is 0. Then the bar scale.
    void Prozente(int64_t teiler, bool doppelt = false);
    int64_t SummeAnzahl() const;

    // Activation by position.
    void Setzen(int32_t pos, uint8_t wert);           // outside 1..N: nothing
    void Umschalten(int32_t pos);                      // 0 -> 1, anything else -> 0
    void BisHierher(int32_t pos, uint8_t wert);        // rows 1..pos
    void AbHier(int32_t pos, uint8_t wert);            // rows pos..N (pos below 1: from 1)
    void AbZeile(int32_t pos, int32_t anzahl, uint8_t wert);  // pos..pos+anzahl-1, clipped
    // Activation of all rows.
    void Alle(uint8_t wert);
    void Tauschen();                                   // 1 -> 0, anything else -> 1
    void HundertProzent();                             // active exactly where the count is not 0
    void AnzahlVonBis(int64_t von, int64_t bis);       // adds the rows with von <= count <= bis
    // The best X percent: active where count >= min + Trunc((max - min) / 100.0 * (100 - X)),
    // max the largest count (from -1), min the smallest positive count (from
    // 2147483647); X = 0 clears every row, X = 100 is HundertProzent.
    void BestenProzent(int32_t prozent);

    int32_t AnzahlAktive() const;

private:
    int32_t fN = 0;
    std::vector<int32_t> fOrdnung;
    std::vector<int32_t> fAnzahl;
    std::vector<double> fProzent;
    std::vector<uint8_t> fAktiv;
    std::vector<std::vector<int32_t>> fZusatz;
    double fGroesster = 0;
};
