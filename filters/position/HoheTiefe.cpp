#include "filters/position/HoheTiefe.h"

#include "filters/common/FilterBefehle.h"
#include "filters/position/Laeufe.h"
#include "shell/Befehlskatalog.h"

const TFilterArt kHoheTiefeArt{
    .Titel = u"Hohe / Tiefe-Filter",
    .Menue = u"&Hohe / Tiefe",
    .Farben = {{u"&Nummer", {1}}, {u"&Hohe / Tiefe", {2, 3}}, {u"&Anzahl", {4}}, {u"&Prozent", {5}}, {u"-", {}},
               {u"&Chart", {}}},
    .Objekt = Objekt::HoheTiefe,
    .Abschnitt = u"Hoch_Tief_Filter",
    .Hilfethema = u"hohetiefefilter/hohetiefefilter",
    .Videozeile = 29,
    .Querformat = false,
    .HinweisBerechnen = u"Hohe / Tiefe Zahlen neu berechnen",
    .HinweisVideo = u"Video-Hilfe über Hohe/Tiefe-Filter aufrufen",
    .Zeilen = 7,
    .Zusatzspalten = 0,
    .Spalten = {{u"NR", 13, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                {u"Hohe", 11, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel, 0},
                {u"Tiefe", 11, Farbe::Rot, Inhalt::Schluessel, 1, Inhalt::Schluessel, 1},
                {u"Anzahl", 15, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl},
                {u"Prozent", 18, Farbe::Blau, Inhalt::Prozent, 0, Inhalt::Prozent},
                {u"Chart", 18, Farbe::Schwarz, Inhalt::Balken, 0, Inhalt::Prozent},
                {u"Aktiv", 13, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}},
    .teiler = Teiler::Datensaetze,
    .prozentDoppelt = false,
    .prozentStellen = 2,
    .prozentEinheit = u" %",
    .sortierart = Sortierart::Stabil,
    .regel = Regel::Irgendeine,
    .ohneKlasseBesteht = false,
    .TextBerechnen = u"Hoch/Tief-Filter wird berechnet!",
    .TextAnwenden = u"Hoch/Tief-Filter wird ausgeführt!",
    .TextAnwendenProjekt = u"Hoch/Tief-Filter wird ausgeführt!",
    .wiederholung = true,
    .erzeugen = Erzeugen::Zaehlen,
    .ablaeufe = Positionslauf::Ablaeufe(true),
    .Platz = {.Links = 752, .Oben = 232, .Breite = 382, .Hoehe = 210},
    .popup = false,
    .praedikat = {.ziehungen = EigenesAktiv::InaktivBesteht, .kombinationen = EigenesAktiv::InaktivBesteht},
    .UndZeile = 10,
};

THoheTiefeFilter::THoheTiefeFilter(TFilterUmgebung umgebung) : TKlassenFilter(kHoheTiefeArt, std::move(umgebung)) {}

const TFilterBefehle& THoheTiefeFilter::Befehle() const { return HoheTiefeBefehle(); }

bool THoheTiefeFilter::ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) {
    const auto gezaehlteKlasse = [](const auto& e, auto&& f) {
        f(THoheTiefeKlassen::Hohe(e.Z) + 1);
        return 1;
    };
    return ZaehlenMit(quelle, a, gezaehlteKlasse, gezaehlt, kNurDerDatensatz);
}

const TFilterBefehle& HoheTiefeBefehle() {
    static const TFilterBefehle befehle = Positionslauf::Befehle(kHoheTiefeArt, {}, {1, 2, 3, 4, 5, 7});
    return befehle;
}

void HoheTiefeBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::HoheTiefe, HoheTiefeBefehle()); }
