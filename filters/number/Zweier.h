#pragma once
// The pair filter ("Zweier-Filter", script object 21): one row per pair of numbers
// (1176, NR in lexicographic order), counted over the active draws or combinations;
// a record stays active when at least one of its 15 pairs is an active row.
// Beyond the common pattern: the 15 position-pair groups with their counts and
// applies, the lags of the pairs, and one combination per active pair.
#include "filters/common/Klassenfilter.h"

extern const TFilterArt kZweierArt;

// ZweierGruppen[g], g = 1..15: the two positions (1..6, ascending) of group g.
extern const std::array<std::array<uint8_t, 2>, 16> ZweierGruppen;

class TZweierFilter : public TKlassenFilter<TTeilmengenKlassen<2>> {
public:
    explicit TZweierFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

    // Group operations (aGroup 1..15; outside: nothing, false). The counts refill the
    // table; the applies clear every active record whose pair at the group's two
    // positions is not an active row.
    bool NeuBerechnenAusGezogeneausGruppe(int32_t aGroup);
    bool AnwendenAufGezogeneGruppe(int32_t aGroup);      // then the draws grid is repainted
    bool NeuBerechnenAusKombifensterGruppe(int32_t aGroup);
    bool AnwendenAufProjektGruppe(int32_t aGroup);       // then the project grid and hit sums
    // The lags of all pairs into Anzahl: aGroup 0 = the pair anywhere in a draw,
    // 1..15 = at the group's positions.
    bool RueckstandBerechnen(int32_t aGroup);
    // Deactivates every combination, then activates the first combination holding
    // each active pair.
    bool JedeZweierkombimax1malaufalleKombinationen();
};

// The 34 script commands of the pair filter.
const TFilterBefehle& ZweierBefehle();
void ZweierBefehleRegistrieren();
