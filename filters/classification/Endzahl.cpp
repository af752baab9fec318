#include "filters/classification/Endzahl.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

namespace {
constexpr TAblauf kZaehlen{.waechter = Waechter::BereitNichtNull, .danach = Danach::Null, .pumptZuBeginn = true,
                           .pumptJeDatensatz = true};
constexpr TAblauf kZaehlenProjekt{.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true,
                                  .pumptJeDatensatz = true};
constexpr TAblauf kAnwenden{.waechter = Waechter::BereitEins, .danach = Danach::Null, .pumptZuBeginn = true};
} // namespace

const TFilterArt kEndzahlArt{
    .Titel = u"Endzahlen-Filter",
    .Menue = u"&Endzahl",
    .Farben = Muster::Farben(u"Nummer", u"Endzahl", 1, u"Anzahl", u"Prozent"),
    .Objekt = Objekt::Endzahl,
    .Abschnitt = u"Endzahl_Filter",
    .Hilfethema = u"Endzahl/Endzahlfilter",
    .Videozeile = 53,
    .Querformat = false,
    .HinweisBerechnen = u"Endzahlen neu berechnen",
    .HinweisVideo = u"Video-Hilfe über Endzahlen-Filter aufrufen",
    .Zeilen = 10,
    .Zusatzspalten = 0,
    .Spalten = Muster::Spalten({{u"Endz.", u"Endzahl"}}, {12, 15, 20, 17, 23, 12}),
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u"",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = false,
    .TextBerechnen = u"Endzahl-Filter wird berechnet!",
    .TextAnwenden = u"Endzahl-Filter wird angewendet!",
    .TextAnwendenProjekt = u"Endzahl-Filter wird angewendet!",
    .wiederholung = true,
    .erzeugen = Erzeugen::BereitZaehlen,
    .ablaeufe = AblaufTabelle({{Op::NeuBerechnen, kZaehlen},
                               {Op::NeuBerechnenAusKombifenster, kZaehlenProjekt},
                               {Op::AnwendenAufGezogene, kAnwenden},
                               {Op::AnwendenAufProjekt, kAnwenden},
                               {Op::Alle, Muster::kKnopf},
                               {Op::PopupAlle, Muster::kKnopf},
                               {Op::Tauschen, Muster::kKnopf},
                               {Op::HundertProzent, Muster::kKnopf},
                               {Op::AnzahlVonBis, Muster::kAnzahlBereich},
                               {Op::Sortierknopf, Muster::kKnopf}}),
};

TEndzahlFilter::TEndzahlFilter(TFilterUmgebung umgebung) : TKlassenFilter(kEndzahlArt, std::move(umgebung)) {}

const TFilterBefehle& TEndzahlFilter::Befehle() const { return EndzahlBefehle(); }

const TFilterBefehle& EndzahlBefehle() {
    static const TFilterBefehle befehle = Standardbefehle::Musterbefehle(kEndzahlArt);
    return befehle;
}

void EndzahlBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::Endzahl, EndzahlBefehle()); }
