#pragma once
// The gap filter ("Abstand-Filter", script object 8, row 6 of the AND filter): 44
// rows, "Abstand" = sixth minus first number minus 5 (0..43). Applying clears every
// active record whose gap's row is inactive; its loops visit and pump only at the
// active records. Both predicates pass a record that is itself inactive.
#include "filters/classification/Spannweite.h"
#include "filters/common/Klassenfilter.h"

using TAbstandKlassen = TSpannweitenKlassen<5>;

extern const TFilterArt kAbstandArt;

class TAbstandFilter : public TKlassenFilter<TAbstandKlassen> {
public:
    explicit TAbstandFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 26 script commands of the gap filter.
const TFilterBefehle& AbstandBefehle();
void AbstandBefehleRegistrieren();
