#include "filters/position/RandInnen.h"

#include "filters/common/FilterBefehle.h"
#include "filters/position/Laeufe.h"
#include "shell/Befehlskatalog.h"

namespace {

// Both counts report in the draws window; both applies report in the project window,
// visit every record and need Abbruch = 0. The count from the project is guarded like
// the other, so that it never resets the rows under a running apply.
TAblauf Zaehlen(Danach danach) {
    TAblauf a = Positionslauf::kZaehlen;
    a.meldeort = Meldeort::Ziehungen;
    a.danach = danach;
    return a;
}
TAblauf Anwenden() {
    TAblauf a = Positionslauf::kAnwendenProjekt;
    a.meldeort = Meldeort::Projekt;
    return a;
}

} // namespace

const TFilterArt kRandInnenArt{
    .Titel = u"Randzahlen / Innenzahlen Filter",
    .Menue = u"&Randzahlen",
    .Farben = {{u"&Nummer", {1}}, {u"&Rand / Mitte", {2, 3}}, {u"&Anzahl", {4}}, {u"&Prozent", {5}}, {u"-", {}},
               {u"&Chart", {}}},
    .Objekt = Objekt::RandInnen,
    .Abschnitt = u"Rand_Innen_Filter",
    .Hilfethema = u"randinnenfilter/randinnenfilter",
    .Videozeile = 31,
    .Querformat = false,
    .HinweisBerechnen = u"Rand / Innen neu berechnen",
    .HinweisVideo = u"Video-Hilfe über Randzahlen/Innenzahlen-Filter aufrufen",
    .Zeilen = 7,
    .Zusatzspalten = 0,
    .Spalten = {{u"NR", 13, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                {u"Rand", 11, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel, 0},
                {u"Innen", 11, Farbe::Rot, Inhalt::Schluessel, 1, Inhalt::Schluessel, 1},
                {u"Anzahl", 15, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl},
                {u"Prozent", 18, Farbe::Blau, Inhalt::Prozent, 0, Inhalt::Prozent},
                {u"Chart", 18, Farbe::Schwarz, Inhalt::Balken, 0, Inhalt::Prozent},
                {u"Aktiv", 13, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}},
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = false,
    .TextBerechnen = u"Randzahlen/Innenzahlen-Filter wird berechnet!",
    .TextAnwenden = u"Randzahlen/Innenzahlen-Filter wird ausgeführt",
    .TextAnwendenProjekt = u"Randzahlen/Innenzahlen-Filter wird ausgeführt",
    .wiederholung = true,
    .erzeugen = Erzeugen::Zaehlen,
    .ablaeufe = AblaufTabelle({{Op::NeuBerechnen, Zaehlen(Danach::Null)},
                               {Op::NeuBerechnenAusKombifenster, Zaehlen(Danach::Unveraendert)},
                               {Op::AnwendenAufGezogene, Anwenden()},
                               {Op::AnwendenAufProjekt, Anwenden()},
                               {Op::Tauschen, Positionslauf::kKnopf},
                               {Op::HundertProzent, Positionslauf::kKnopf},
                               {Op::AnzahlVonBis, Positionslauf::kAnzahl}}),
    .Platz = {.Links = 752, .Oben = 232, .Breite = 382, .Hoehe = 210},
    .popup = false,
    .MenueAufGezogene = u"auf &gezogene Zahlen",
    .UndZeile = 13,
};

TRandInnenFilter::TRandInnenFilter(TFilterUmgebung umgebung) : TKlassenFilter(kRandInnenArt, std::move(umgebung)) {}

const TFilterBefehle& TRandInnenFilter::Befehle() const { return RandInnenBefehle(); }

const TFilterBefehle& RandInnenBefehle() {
    static const TFilterBefehle befehle = Positionslauf::Befehle(kRandInnenArt, {.neuDirekt = true}, {1, 2, 3, 4, 5, 7});
    return befehle;
}

void RandzahlInnenzahlBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::RandInnen, RandInnenBefehle()); }
