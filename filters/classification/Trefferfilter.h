#pragma once
// The previous-hits filter ("Trefferfilter (Vorhergehende Treffer)", script object
// 30): groups the project's combinations by one of their hit counters Tk (k = 0..5,
// how many evaluated draws a combination met with exactly k numbers). Every value
// between the smallest and the largest of Tk is a row (also a value no combination
// has), with the number of combinations holding it and the sums of their seven hit
// counters; at most 5000 rows. Applying deactivates every combination whose value
// lies on no active row. It works on the project only and has no predicates.
//
// Rows are stored by their number (1 = the smallest value); the extra columns 0..6
// hold the sums of T0..T6.
#include "filters/common/Filter.h"

#include <array>
#include <functional>
#include <vector>

extern const TFilterArt kTrefferArt;

// The range of counter T[klasse] over every combination of a table, active or not:
// Minimum, Maximum, Anzahl = Maximum - Minimum + 1; all 0 for an empty table.
struct TTrefferWertebereich {
    int32_t Minimum = 0, Maximum = 0, Anzahl = 0;
    int Klasse = 0;
};
TTrefferWertebereich TrefferWertebereich(const KombiTabelle& t, int klasse);

// One value's row: the combinations holding it and the sums of their T0..T6.
struct TVortrefferWert {
    int64_t Kombis = 0;
    std::array<int64_t, 7> Treffer{};
    bool operator==(const TVortrefferWert&) const = default;
};
// The rows of every value minimum..maximum of T[klasse], in one pass over the table.
std::vector<TVortrefferWert> VortrefferZaehlen(const KombiTabelle& t, int klasse, int32_t minimum, int32_t maximum);

class TTrefferFilter : public TFilter {
public:
    static constexpr int32_t kMaxZeilen = 5000;

    explicit TTrefferFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
    // The value of a row (its VorherTreffer).
    int32_t Schluessel(int32_t rang, int index) const override;

    // The class the radio buttons choose (0..5), the class of the last recount (the
    // one applying compares), the class whose name column 2 carries, and the number
    // of values LabelElemente shows.
    int Gewaehlt() const { return fGewaehlt; }
    int TrefferKlasse() const { return fKlasse; }
    int SpaltenKlasse() const { return fSpaltenKlasse; }
    int32_t Elemente() const { return fElemente; }

    // Every row gone (the table empty).
    void InitTreffer();
    // The range of the chosen class over the project; column 2 takes its name when
    // the project has combinations.
    TTrefferWertebereich Wertebereich();
    // A radio button: the chosen class and its number of values; no recount.
    void KlasseWaehlen(int klasse);
    // Needs Bereit = 1 and leaves it 0: every row whose sum of T[spalte] equals
    // anzahl becomes active (aAktiv 1) or inactive (0).
    bool AktDeaktTrefferMitAnzahl(int aAktiv, int spalte, int64_t anzahl);

    // "100 %": every row whose 6-hit sum is above 0 becomes active, the others keep theirs.
    bool HundertProzent() override;
    // "bis hierher": nothing for a row below the last.
    bool BisHierher(int32_t pos, uint8_t wert, int32_t spalte = 0) override;
    // Every sort shows its text in the window's state panel first.
    void Sortieren(int32_t spalte, bool aufsteigend) override;

    // The window follows the chosen class, column 2's name and the number of values;
    // and the grid scrolls to row n as the recount adds it.
    std::function<void()> AnsichtGeaendert;
    std::function<void(int32_t)> ZeileAngefuegt;

protected:
    void ZaehlungAusfuehren(Ort quelle, const TAblauf& a) override;
    bool ZaehleDatensaetze(Ort, const TAblauf&, int64_t& gezaehlt) override {
        gezaehlt = 0;
        return false;
    }
    void WendeAn(Ort ziel, const TAblauf& a) override;
    bool RegelBesteht(Ort, int32_t, const uint8_t*) const override { return true; }

private:
    void ansicht() const {
        if (AnsichtGeaendert) AnsichtGeaendert();
    }
    int fGewaehlt = 0;
    int fKlasse = 0;
    int fSpaltenKlasse = 0;
    int32_t fElemente = 0;
    int32_t fMinimum = 0;  // the value of row 1
};

// The 25 script commands of the previous-hits filter.
const TFilterBefehle& TrefferFensterBefehle();
void TrefferFensterBefehleRegistrieren();
