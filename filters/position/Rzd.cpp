#include "filters/position/Rzd.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

const TFilterArt kRzdArt{
    .Titel = u"Rekursive Zahlen Differenz Filter",
    .Menue = u"&Zahlendifferenz",
    .Farben = Muster::Farben(u"&Nummer", u"&RZD", 1, u"&Anzahl", u"&Prozent"),
    .Objekt = Objekt::RZD,
    .Abschnitt = u"RZD_Filter",
    .Hilfethema = u"rzdfilter/rzdfilter",
    .Videozeile = 23,
    .Querformat = false,
    .HinweisBerechnen = u"Zahlendifferenz neu berechnen",
    .HinweisVideo = u"Video-Hilfe über Rekursive Zahlen Differenz-Filter aufrufen",
    .Zeilen = TRzdKlassen::kZeilen,
    .Zusatzspalten = 0,
    .Spalten = Muster::Spalten({{u"RZD"}}, {13, 13, 17, 20, 22, 14}),
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = true,
    .prozentStellen = 3,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = true,
    .TextBerechnen = u"RZD-Filter wird berechnet!",
    .TextAnwenden = u"RZD-Filter wird ausgeführt!",
    .TextAnwendenProjekt = u"RZD-Filter wird ausgeführt!",
    .wiederholung = true,
    .erzeugen = Erzeugen::Zaehlen,
    .ablaeufe = Muster::Klassenablaeufe({.nurAktiveZiehungen = true}),
    .Platz = {.Links = 752, .Oben = 232, .Breite = 382, .Hoehe = 404},
    .MenueAufProjekt = u"auf alle Kombinationen",
    .HinweisAlle = u"Alle aktivieren",
    .HinweisKeine = u"Alle deaktivieren",
    .praedikat = {.ziehungen = EigenesAktiv::InaktivBesteht, .kombinationen = EigenesAktiv::InaktivBesteht},
    .UndZeile = 7,
};

TRzdFilter::TRzdFilter(TFilterUmgebung umgebung) : TKlassenFilter(kRzdArt, std::move(umgebung)) {}

const TFilterBefehle& TRzdFilter::Befehle() const { return RzdBefehle(); }

const TFilterBefehle& RzdBefehle() {
    static const TFilterBefehle befehle = Standardbefehle::Musterbefehle(kRzdArt, {.alle = QStringLiteral("alle Aktivieren"), .keine = QStringLiteral("alle Deaktivieren")});
    return befehle;
}

void RZDBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::RZD, RzdBefehle()); }
