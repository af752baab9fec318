#include "filters/classification/Summen.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

const TFilterArt kSummenArt{
    .Titel = u"Summen-Filter",
    .Menue = u"&Summen",
    .Farben = Muster::Farben(u"Nummer", u"Summe", 1, u"Anzahl", u"Prozent"),
    .Objekt = Objekt::Summen,
    .Abschnitt = u"Summe_Filter",
    .Hilfethema = u"summenfilter/summenfilter",
    .Videozeile = 19,
    .Querformat = false,
    .HinweisBerechnen = u"Summen neu berechnen",
    .HinweisVideo = u"Video-Hilfe über den Summen-Filter aufrufen",
    .Zeilen = 259,
    .Zusatzspalten = 0,
    .Spalten = Muster::Spalten({{u"Summe"}}, {15, 15, 18, 15, 22, 14}),
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = true,
    .TextBerechnen = u"Zahlensummen-Filter wird berechnet!",
    .TextAnwenden = u"Zahlensummen-Filter wird ausgeführt!",
    .TextAnwendenProjekt = u"Zahlensummen-Filter wird ausgeführt",
    .wiederholung = true,
    .erzeugen = Erzeugen::Nichts,
    .ablaeufe = Muster::Klassenablaeufe({.schnappschuss = true}),
    .MenueAufGezogene = u"auf &gezogene Zahlen",
    .praedikat = {.kombinationenAusSchnappschuss = true},
    .UndZeile = 5,
};

TSummenFilter::TSummenFilter(TFilterUmgebung umgebung) : TKlassenFilter(kSummenArt, std::move(umgebung)) {}

const TFilterBefehle& TSummenFilter::Befehle() const { return SummenBefehle(); }

const TFilterBefehle& SummenBefehle() {
    static const TFilterBefehle befehle = Standardbefehle::Musterbefehle(kSummenArt, {.ausProjekt = QStringLiteral("neu berechnen aus Kombi-Fenster"),
                      .hundert = QStringLiteral("100 % aktivieren")});
    return befehle;
}

void SummenBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::Summen, SummenBefehle()); }
