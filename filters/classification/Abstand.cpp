#include "filters/classification/Abstand.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

const TFilterArt kAbstandArt{
    .Titel = u"Abstand-Filter",
    .Menue = u"&Abstand",
    .Farben = Muster::Farben(u"Nummer", u"Abstand", 1, u"Anzahl", u"Prozent"),
    .Objekt = Objekt::Abstand,
    .Abschnitt = u"Abstand_Filter",
    .Hilfethema = u"abstandfilter/abstandfilter",
    .Videozeile = 21,
    .Querformat = false,
    .HinweisBerechnen = u"Abstand neu berechnen",
    .HinweisVideo = u"Video-Hilfe über den Abstand-Filter aufrufen",
    .Zeilen = 44,
    .Zusatzspalten = 0,
    .Spalten = Muster::Spalten({{u"Abstand"}}, {15, 15, 18, 15, 22, 14}),
    .teiler = Teiler::SummeAnzahl,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = true,
    .TextBerechnen = u"Zahlenabstand-Filter wird berechnet!",
    .TextAnwenden = u"Zahlenabstand-Filter wird ausgeführt!",
    .TextAnwendenProjekt = u"Zahlenabstand-Filter wird ausgeführt!",
    .wiederholung = true,
    .erzeugen = Erzeugen::Zaehlen,
    .ablaeufe = Muster::Klassenablaeufe({.nurAktiveZiehungen = true, .nurAktiveKombis = true}),
    .MenueAufGezogene = u"auf &gezogene Zahlen",
    .praedikat = {.ziehungen = EigenesAktiv::InaktivBesteht, .kombinationen = EigenesAktiv::InaktivBesteht},
    .UndZeile = 6,
};

TAbstandFilter::TAbstandFilter(TFilterUmgebung umgebung) : TKlassenFilter(kAbstandArt, std::move(umgebung)) {}

const TFilterBefehle& TAbstandFilter::Befehle() const { return AbstandBefehle(); }

const TFilterBefehle& AbstandBefehle() {
    static const TFilterBefehle befehle = Standardbefehle::Musterbefehle(kAbstandArt, {.ausProjekt = QStringLiteral("neu berechnen aus Kombi-Fenster"),
                      .hundert = QStringLiteral("100 % aktivieren")});
    return befehle;
}

void AbstandBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::Abstand, AbstandBefehle()); }
