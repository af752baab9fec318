#pragma once
// The decades filter ("Dekaden-Filter", script object 13, row 11 of the AND filter):
// one row per split (D1, ..., D5) of the six numbers over 1..9, 10..19, 20..29,
// 30..39 and 40..49 (a number below 10 counts in D1, one of 40 or more in D5): 210
// rows, NR in the order D5, D4, D3, D2, D1 ascending (D5 outermost). Every record
// has a row. A count from the draws restores that order, a count from the project
// keeps the rows where they stand. The popup's items need Bereit = 1; the toolbar's
// all / none need nothing. Both predicates pass a record that is itself inactive.
#include "filters/common/Klassenfilter.h"

#include <array>

namespace Dekaden {
// The split of class r (1..210): Tupel[r][d] numbers in decade d + 1.
extern const std::array<std::array<uint8_t, 5>, 211> Tupel;
// The class of a split (three bits per decade, D1 lowest).
extern const std::array<uint8_t, 1 << 15> Rang;
// What a number adds to the split's code.
extern const std::array<uint16_t, 256> Beitrag;
} // namespace Dekaden

struct TDekadenKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        const unsigned c = Dekaden::Beitrag[e.Z[0]] + Dekaden::Beitrag[e.Z[1]] + Dekaden::Beitrag[e.Z[2]] +
                           Dekaden::Beitrag[e.Z[3]] + Dekaden::Beitrag[e.Z[4]] + Dekaden::Beitrag[e.Z[5]];
        f(Dekaden::Rang[c]);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int i) { return Dekaden::Tupel[static_cast<size_t>(rang)][static_cast<size_t>(i)]; }
};

extern const TFilterArt kDekadenArt;

class TDekadenFilter : public TKlassenFilter<TDekadenKlassen> {
public:
    explicit TDekadenFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 34 script commands of the decades filter.
const TFilterBefehle& DekadenBefehle();
void DekadenBefehleRegistrieren();
