#pragma once
// The single-number filter ("Einer-Filter", script object 20): one row per number
// 1..49, counted over the active draws or combinations; a record stays active when
// at least one of its numbers is an active row. Beyond the common pattern: the six
// sorted positions as groups with their counts and applies, and the lag of every
// number into Anzahl (TGruppenFilter<1>), reached through script commands only.
// The guarantee-system window reads the numbers and Aktiv bytes in table order.
#include "filters/common/Gruppenfilter.h"

extern const TFilterArt kEinerArt;

class TEinerFilter : public TGruppenFilter<1> {
public:
    explicit TEinerFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 31 script commands of the single-number filter.
const TFilterBefehle& EinerBefehle();
void EinerBefehleRegistrieren();
