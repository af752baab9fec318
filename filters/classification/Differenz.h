#pragma once
// The difference filter ("Differenz-Filter", script object 26): 44 rows, "Diff." =
// sixth minus first number (5..48). Counting visits and pumps at every record;
// applying clears every record whose difference's row is inactive, in one pass
// that neither pumps nor stops. A record whose difference lies outside 5..48 has no
// row. The applies and the all / none, swap and "100 %" buttons need Bereit = 1.
#include "filters/classification/Spannweite.h"
#include "filters/common/Klassenfilter.h"

using TDifferenzKlassen = TSpannweitenKlassen<0>;

extern const TFilterArt kDifferenzArt;

class TDifferenzFilter : public TKlassenFilter<TDifferenzKlassen> {
public:
    explicit TDifferenzFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 26 script commands of the difference filter.
const TFilterBefehle& DifferenzBefehle();
void DifferenzBefehleRegistrieren();
