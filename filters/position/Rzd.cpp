#include "filters/position/Rzd.h"

#include "filters/common/FilterBefehle.h"
#include "filters/position/Laeufe.h"
#include "shell/Befehlskatalog.h"

const TFilterArt kRzdArt{
    .Titel = u"Rekursive Zahlen Differenz Filter",
    .Menue = u"&Zahlendifferenz",
    .Farben = {{u"&Nummer", {1}}, {u"&RZD", {2}}, {u"&Anzahl", {3}}, {u"&Prozent", {4}}, {u"-", {}}, {u"&Chart", {}}},
    .Objekt = Objekt::RZD,
    .Abschnitt = u"RZD_Filter",
    .Hilfethema = u"rzdfilter/rzdfilter",
    .Videozeile = 23,
    .Querformat = false,
    .HinweisBerechnen = u"Zahlendifferenz neu berechnen",
    .HinweisVideo = u"Video-Hilfe über Rekursive Zahlen Differenz-Filter aufrufen",
    .Zeilen = TRzdKlassen::kZeilen,
    .Zusatzspalten = 0,
    .Spalten = {{u"NR", 13, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                {u"RZD", 13, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel},
                {u"Anzahl", 17, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl},
                {u"Prozent", 20, Farbe::Blau, Inhalt::Prozent, 0, Inhalt::Prozent},
                {u"Chart", 22, Farbe::Schwarz, Inhalt::Balken, 0, Inhalt::Prozent},
                {u"Aktiv", 14, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}},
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
    .ablaeufe = Positionslauf::Ablaeufe(true),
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
    static const TFilterBefehle befehle = Positionslauf::Befehle(kRzdArt, {.alle = QStringLiteral("alle Aktivieren"), .keine = QStringLiteral("alle Deaktivieren")}, {1, 2, 3, 4, 6});
    return befehle;
}

void RZDBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::RZD, RzdBefehle()); }
