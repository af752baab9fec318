#pragma once
// The quintuple filter ("Fuenfer-Filter", script object 24, "Fünfer-Filter" in the
// command catalogue): one row per quintuple of numbers (1906884, NR in
// lexicographic order), counted over the active draws or combinations; a record
// stays active when at least one of its 6 quintuples is an active row. As the
// quadruple filter, but its group count from the draws stops before the pump of a
// draw; group g leaves out position 7 - g. No replay.
#include "filters/common/Gruppenfilter.h"

extern const TFilterArt kFuenferArt;

class TFuenferFilter : public TGruppenFilter<5> {
public:
    explicit TFuenferFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 40 script commands of the quintuple filter.
const TFilterBefehle& FuenferBefehle();
void FuenferBefehleRegistrieren();
