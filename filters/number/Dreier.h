#pragma once
// The triple filter ("Dreier-Filter", script object 22): one row per triple of
// numbers (18424, NR in lexicographic order), counted over the active draws or
// combinations; a record stays active when at least one of its 20 triples is an
// active row. Beyond the common pattern: the distribution sorts of the large
// tables, the 20 position groups (TGruppenFilter), and two lag columns from the
// copies of the active draws that every count from the draws rebuilds:
// "Rückst" = place of the newest active draw holding the triple counted from the
// newest (1), "Letzt.R" = that of the one before it (0: none).
#include "filters/common/Gruppenfilter.h"

extern const TFilterArt kDreierArt;

class TDreierFilter : public TGruppenFilter<3> {
public:
    // the extra columns
    static constexpr int kLetzterRueckstand = 0, kRueckstand = 1;

    explicit TDreierFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

protected:
    void NachZaehlung(Ort quelle) override;
};

// The 44 script commands of the triple filter.
const TFilterBefehle& DreierBefehle();
void DreierBefehleRegistrieren();
