#pragma once
// The quadruple filter ("Vierer-Filter", script object 23): one row per quadruple of
// numbers (211876, NR in lexicographic order), counted over the active draws or
// combinations; a record stays active when at least one of its 15 quadruples is an
// active row. Beyond the common pattern: the distribution sorts of the large tables
// and the 15 position groups (TGruppenFilter). No replay.
#include "filters/common/Gruppenfilter.h"

extern const TFilterArt kViererArt;

// The counts pump at every active record and stop before it, keeping what they
// counted. The group operations need Bereit = 1 and leave it at 0; a group count
// stops right after the pump of a draw and before a combination, leaving every
// count 0; the group applies stop before a record and leave the rest as they were,
// and repaint also when refused.
inline constexpr TGrosseAblaeufe kViererAblaeufe{
    .zaehlenZiehungen = {.waechter = Waechter::BereitEins, .danach = Danach::Eins, .pumptZuBeginn = true,
                         .pumptJeDatensatz = true, .nurAktive = true, .stopp = Stopp::VorPumpe},
    .zaehlenProjekt = {.waechter = Waechter::BereitEins, .danach = Danach::Eins, .pumptZuBeginn = true,
                       .pumptJeDatensatz = true, .nurAktive = true, .stopp = Stopp::VorPumpe},
    .gruppeAusZiehungen = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                           .pumptJeDatensatz = true, .stopp = Stopp::NachPumpe, .stoppNullt = true},
    .gruppeAufZiehungen = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                           .stopp = Stopp::VorPumpe, .abschlussImmer = true},
    .gruppeAusProjekt = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                         .pumptJeDatensatz = true, .stopp = Stopp::VorPumpe, .stoppNullt = true},
    // the active rows are taken before the loop; with none every combination goes off
    // at once, a pending stop notwithstanding
    .gruppeAufProjekt = {.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                         .pumptJeDatensatz = true, .stopp = Stopp::VorPumpe, .abschlussImmer = true,
                         .schnappschuss = true, .ohneAktiveAlleAus = true},
};

class TViererFilter : public TGruppenFilter<4> {
public:
    explicit TViererFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 38 script commands of the quadruple filter.
const TFilterBefehle& ViererBefehle();
void ViererBefehleRegistrieren();
