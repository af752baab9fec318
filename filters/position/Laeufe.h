#pragma once
// The runs the position and digit filters share (each adds or replaces what departs):
// - a count needs Bereit <> 0, pumps once after its text (never per record), visits
//   the active records and leaves Bereit at 0 for the next idle pass;
// - applying to the draws needs Bereit <> 0 and pumps at every draw it visits (only
//   the active ones, or all);
// - applying to the project also needs Abbruch = 0, visits every combination, pumps
//   at each and polls Abbruch before it;
// - the swap and "100 %" buttons need Bereit = 1, the count ranges Bereit <> 0; both
//   leave Bereit at 0. The other tools have no guard.
#include "filters/common/FilterBefehle.h"

#include <initializer_list>

namespace Positionslauf {

inline constexpr TAblauf kZaehlen{.waechter = Waechter::BereitNichtNull, .danach = Danach::Null, .pumptZuBeginn = true,
                                  .nurAktive = true};
inline constexpr TAblauf AnwendenZiehungen(bool nurAktive) {
    return {.waechter = Waechter::BereitNichtNull, .danach = Danach::Null, .pumptZuBeginn = true,
            .pumptJeDatensatz = true, .nurAktive = nurAktive};
}
inline constexpr TAblauf kAnwendenProjekt{.waechter = Waechter::BereitNichtNull, .ohneAbbruch = true,
                                          .danach = Danach::Null, .pumptZuBeginn = true, .pumptJeDatensatz = true,
                                          .stopp = Stopp::VorPumpe};
inline constexpr TAblauf kKnopf{.waechter = Waechter::BereitEins, .danach = Danach::Null};
inline constexpr TAblauf kAnzahl{.waechter = Waechter::BereitNichtNull, .danach = Danach::Null};

// The runs of the four operations and of the guarded tools, as above.
inline std::array<TAblauf, kAnzahlOps> Ablaeufe(bool ziehungenNurAktive) {
    return AblaufTabelle({{Op::NeuBerechnen, kZaehlen},
                          {Op::NeuBerechnenAusKombifenster, kZaehlen},
                          {Op::AnwendenAufGezogene, AnwendenZiehungen(ziehungenNurAktive)},
                          {Op::AnwendenAufProjekt, kAnwendenProjekt},
                          {Op::Tauschen, kKnopf},
                          {Op::HundertProzent, kKnopf},
                          {Op::AnzahlVonBis, kAnzahl}});
}

// The commands of a one-table window: Anfang(t), the two sorts of each listed grid
// column, the row commands, show / hide, the count range and the best percent.
inline TFilterBefehle Befehle(const TFilterArt& art, const Standardbefehle::TAnfang& t, std::initializer_list<int> sortiert) {
    namespace S = Standardbefehle;
    TFilterBefehle b;
    S::Anfang(b, t);
    S::Sortieren(b, art, sortiert);
    S::Zeilen(b, art.Zeilen);
    S::AnzeigenVerbergen(b);
    S::AnzahlVonBis(b);
    S::BestenProzent(b);
    return b;
}

} // namespace Positionslauf
