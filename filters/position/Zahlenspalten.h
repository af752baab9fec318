#pragma once
// The two column filters: six columns side by side, one per position of a record
// (Z1 its smallest number as stored sorted, Z6 its largest), each with one row per
// number 1..49. A record passes when, at every position k, its number is an active
// row of column k; a number outside 1..49 has no row and fails no column.
// Column k can only hold the numbers k..43 + k: the activating tools leave every other
// row inactive (the position rule).
//
// - "Spalten-Filter (unabhängig)" (script object 3): the six columns are counted and
//   activated independently; extra tools activate rows before the first or after the
//   last active row of each column.
// - "Spalten-Filter (abhängig)" (script object 4): the columns are counted as a
//   cascade: column 1 over the active draws, column k + 1 over those active draws
//   whose k-th number is an active row of column k. Every change of the activation of
//   column k counts column k + 1 anew (and empties the columns after it).
#include "filters/common/Klassenfilter.h"

extern const TFilterArt kZahlenSpaltenArt;
extern const TFilterArt kZahlenSpalten2Art;

struct TZahlenSpaltenKlassen {
    static constexpr int32_t kZahlen = 49;
    // The class of number z at position k (1..6): row z of column k.
    static constexpr int32_t Klasse(int k, int32_t z) { return (k - 1) * kZahlen + z; }
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int n = 0;
        for (int k = 0; k < 6; ++k) {
            const uint8_t z = e.Z[k];
            if (z < 1 || z > kZahlen) continue;
            ++n;
            if (!f(k * kZahlen + z)) break;
        }
        return n;
    }
    static int32_t Schluessel(int32_t rang, int) { return (rang - 1) % kZahlen + 1; }
};

// What both column filters share: the classification and the position rule.
class TZahlenSpaltenBasis : public TKlassenFilter<TZahlenSpaltenKlassen> {
public:
    using TKlassenFilter::TKlassenFilter;

protected:
    // Number z of column k only for k <= z <= 43 + k.
    bool ZeileErlaubt(int32_t rang) const override;
};

class TZahlenSpaltenFilter : public TZahlenSpaltenBasis {
public:
    explicit TZahlenSpaltenFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

    // Column by column: up to `anzahl` rows just before the first (after the last)
    // active row of the column's current order become active, then the position rule
    // over all six columns. A column without an active row gains nothing.
    void Aktiviere_Anzahl_vor_ersten(int32_t anzahl);
    void Aktiviere_Anzahl_hinter_letzten(int32_t anzahl);
};

class TZahlenSpaltenFilter2 : public TZahlenSpaltenBasis {
public:
    explicit TZahlenSpaltenFilter2(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

    // Column k (2..6) counted anew over the active draws whose (k-1)-th number is an
    // active row of column k - 1; columns k..6 are laid out anew first.
    void SpalteBerechnen(int k);
    // "100 % in allen Spalten": for k = 1..6 column k counted anew (column 1 from the
    // draws, which empties the others), then its rows with a count active.
    bool HundertProzent() override;
    // Column by column: active the rows whose count lies between the two percentages of
    // the column's span (from its smallest positive count to its largest), then the
    // next column counted anew. Afterwards von > bis clears every row, 0..100 keeps
    // exactly the rows with a count.
    void Aktiviere_X_Bis_Y_Prozent(int32_t von, int32_t bis);

protected:
    // The count from the draws fills column 1 only.
    bool ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) override;
    // The cascade: a change of column k counts column k + 1 anew.
    void AktivierungGeaendert(int block) override;
};

// The 23 and 21 script commands of the two column filters.
const TFilterBefehle& Spaltenfilter1Befehle();
const TFilterBefehle& Spaltenfilter2Befehle();
void Spaltenfilter1BefehleRegistrieren();
void Spaltenfilter2BefehleRegistrieren();
