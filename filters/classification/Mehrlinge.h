#pragma once
// The repeats filter ("Einlinge / Mehrlinge-Filter", script object 10, row 8 of the
// AND filter): eleven rows, the ways the six numbers split into runs of consecutive
// numbers (E1 singles, M2/M3 runs of two and three, M4..M6 a run of four, five,
// six). A draw's values are its stored E1..M6, a combination's are its runs in
// stored order. Counting tests each row's rule on the values (a draw with values
// no six numbers have may count in none or in several rows); applying and the
// predicates look for the row whose pattern equals the values: none, or an inactive
// one, clears the record. Both predicates pass a record that is itself inactive.
#include "filters/common/Klassenfilter.h"

#include <array>

namespace Mehrlinge {
// The pattern of row r (1..11): E1, M2, M3, M4, M5, M6.
extern const std::array<std::array<uint8_t, 6>, 12> Laufmuster;
// The row of a combination by its five steps (LaufSchritte).
extern const std::array<uint8_t, 32> ZeileNachSchritten;
// The row whose pattern equals the stored values of a draw (0: none).
int32_t MusterZeile(const TZiehung& z);
// Whether the counting rule of row r holds for the stored values of a draw.
bool RegelHaelt(int32_t r, const TZiehung& z);
inline int32_t Zeile(const TKombination& e) { return ZeileNachSchritten[LaufSchritte(e.Z)]; }
} // namespace Mehrlinge

// The pattern's row (applying, predicates).
struct TMehrlingeKlassen {
    template <class F>
    int operator()(const TZiehung& e, F&& f) const {
        const int32_t r = Mehrlinge::MusterZeile(e);
        if (r == 0) return 0;
        f(r);
        return 1;
    }
    template <class F>
    int operator()(const TKombination& e, F&& f) const {
        f(Mehrlinge::Zeile(e));
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int i) {
        return Mehrlinge::Laufmuster[static_cast<size_t>(rang)][static_cast<size_t>(i)];
    }
};

extern const TFilterArt kMehrlingeArt;

class TMehrlingeFilter : public TKlassenFilter<TMehrlingeKlassen> {
public:
    explicit TMehrlingeFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

protected:
    bool ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) override;
};

// The 36 script commands of the repeats filter.
const TFilterBefehle& MehrlingeBefehle();
void MehrlingeBefehleRegistrieren();
