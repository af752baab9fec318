#pragma once
// The sum filter ("Summen-Filter", script object 7, row 5 of the AND filter): one
// row per sum 21..279 of the six numbers (NR = sum - 20), counted over the active
// draws or combinations; applying clears every record whose sum's row is inactive.
// A record whose sum lies outside 21..279 has no row: it is not counted and passes.
// The table starts empty; every count needs Bereit <> 0. The applies read the rows
// as they stood at their start. The combination predicate reads the rows as
// ZahlensummenInitialisieren last took them (every row inactive before the first
// time); the draw predicate reads them as they stand.
#include "filters/common/Klassenfilter.h"

struct TSummenKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        const int s = e.Z[0] + e.Z[1] + e.Z[2] + e.Z[3] + e.Z[4] + e.Z[5];
        if (s < 21 || s > 279) return 0;
        f(s - 20);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang + 20; }
};

extern const TFilterArt kSummenArt;

class TSummenFilter : public TKlassenFilter<TSummenKlassen> {
public:
    explicit TSummenFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
    // The snapshot of the rows that the combination predicate reads.
    void ZahlensummenInitialisieren() { PraedikateVorbereiten(); }
};

// The 26 script commands of the sum filter.
const TFilterBefehle& SummenBefehle();
void SummenBefehleRegistrieren();
