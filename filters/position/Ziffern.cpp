#include "filters/position/Ziffern.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Muster.h"
#include "shell/Befehlskatalog.h"

#include <array>

const TFilterArt kZiffernArt = [] {
    static const char16_t* const kN[] = {u"N1", u"N2", u"N3", u"N4", u"N5", u"N6", u"N7", u"N8", u"N9", u"N10", u"N11", u"N12"};
    static const char16_t* const kNProzent[] = {u"N1 Prozent", u"N2 Prozent",  u"N3 Prozent",  u"N4 Prozent",
                                                u"N5 Prozent", u"N6 Prozent",  u"N7 Prozent",  u"N8 Prozent",
                                                u"N9 Prozent", u"N10 Prozent", u"N11 Prozent", u"N12 Prozent"};
    TFilterArt a{
        .Titel = u"Ziffern-Filter",
        .Menue = u"&Ziffern",
        .Farben = {},
        .Objekt = Objekt::Ziffernfilter,
        .Abschnitt = u"Ziffern_Filter",
        .Hilfethema = u"ziffernfilter/ziffernfilter",
        .Videozeile = 15,
        .Querformat = true,
        .HinweisBerechnen = u"Ziffern neu berechnen",
        .HinweisVideo = u"Video-Hilfe über den Ziffern-Filter aufrufen",
        .Zeilen = 120,
        .Zusatzspalten = 0,
        .Spalten = {},
        .teiler = Teiler::SummeAnzahl,
        .prozentDoppelt = false,
        .prozentStellen = 1,
        .prozentEinheit = u"",
        .sortierart = Sortierart::Stabil,
        .regel = Regel::Alle,
        .ohneKlasseBesteht = true,
        .TextBerechnen = u"Ziffern-Filter wird berechnet!",
        .TextAnwenden = u"Ziffern-Filter wird ausgeführt!",
        .TextAnwendenProjekt = u"Ziffern-Filter wird ausgeführt!",
        .wiederholung = true,
        .erzeugen = Erzeugen::Zaehlen,
        .ablaeufe = Muster::Klassenablaeufe({.nurAktiveZiehungen = true}),
        .Platz = {.Links = 200, .Oben = 232, .Breite = 934, .Hoehe = 234, .MinBreite = 700, .MinHoehe = 200},
        .MenueAufGezogene = u"auf gezogene Zahlen",
        .MenueAnsicht = u"Ansicht",
        .Bloecke = 12,
        .Anzeigen = {{Wertart::Prozent, u"%", u"Prozent - Werte anzeigen", u"%"},
                     {Wertart::Balken, u"--", u"Chartbalken anzeigen", u"Chart", true},
                     {Wertart::Anzahl, u"a", u"Anzahl - Werte anzeigen", u"Anzahl"}},
        .praedikat = {.ziehungen = EigenesAktiv::InaktivBesteht, .kombinationen = EigenesAktiv::InaktivBesteht},
        .UndZeile = 3,
    };
    for (int8_t c = 1; c <= 12; ++c) {
        a.Spalten.push_back({kN[c - 1], 2, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel, 0, nullptr, c});
        a.Spalten.push_back({u"Chart", 4, Farbe::Blau, Inhalt::Wert, 0, Inhalt::Prozent, 0, nullptr, c});
        a.Spalten.push_back({u"Aktiv", 2, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv, 0, nullptr, c});
        a.Farben.push_back({kN[c - 1], {3 * c - 2}});
        a.Farben.push_back({kNProzent[c - 1], {3 * c - 1}});
    }
    a.Farben.push_back({u"-", {}});
    a.Farben.push_back({u"&Chart", {}});
    return a;
}();

TZiffernFilter::TZiffernFilter(TFilterUmgebung umgebung) : TKlassenFilter(kZiffernArt, std::move(umgebung)) {}

const TFilterBefehle& TZiffernFilter::Befehle() const { return ZiffernBefehle(); }

bool TZiffernFilter::ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) {
    std::array<std::array<int32_t, 256>, 6> je{};  // per position, per stored number
    const auto zahlen = [&je](const auto& e, auto&&) {
        for (size_t k = 0; k < 6; ++k) ++je[k][e.Z[k]];
        return 0;
    };
    const bool gestoppt = ZaehlenMit(quelle, a, zahlen, gezaehlt);
    for (int k = 0; k < 6; ++k)
        for (int z = 0; z <= 99; ++z) {
            const int32_t n = je[static_cast<size_t>(k)][static_cast<size_t>(z)];
            fZeilen.Anzahl(TZiffernKlassen::Klasse(2 * k + 1, z / 10)) += n;
            fZeilen.Anzahl(TZiffernKlassen::Klasse(2 * k + 2, z % 10)) += n;
        }
    return gestoppt;
}

const TFilterBefehle& ZiffernBefehle() {
    static const TFilterBefehle befehle = [] {
        namespace S = Standardbefehle;
        TFilterBefehle b;
        S::Anfang(b, {.ausProjekt = QStringLiteral("neu berechnen aus Kombi-Fenster"), .hundert = QStringLiteral("100% aktivieren")});
        S::SpalteHundert(b, QStringLiteral("100% in Spalte [P1] aktivieren"), 12);
        S::SpalteSortieren(b, kZiffernArt, 1, QStringLiteral("sortiere absteigend nach N[P1] Spalte"),
                           QStringLiteral("sortiere aufsteigend nach N[P1] Spalte"));
        S::SpalteSortieren(b, kZiffernArt, 2, QStringLiteral("sortiere absteigend nach Prozent[P1] Spalte"),
                           QStringLiteral("sortiere aufsteigend nach Prozent[P1] Spalte"));
        S::SpalteSortieren(b, kZiffernArt, 3, QStringLiteral("sortiere absteigend nach Aktiv[P1] Spalte"),
                           QStringLiteral("sortiere aufsteigend nach Aktiv[P1] Spalte"));
        S::SpalteZeile(b, QStringLiteral("aktiviere Zeile [P1] in Spalte N[P2]"), 1, 12, 10, true, true);
        S::SpalteZeile(b, QStringLiteral("deaktiviere Zeile [P1] in Spalte N[P2]"), 0, 12, 10, true, true);
        S::AnzeigenVerbergen(b);
        S::SpalteAnzahl(b, QStringLiteral("aktiviere alle mit Anzahl [P1] in Spalte N[P2]"), 2330636, 12);
        S::BestenProzent(b);
        return b;
    }();
    return befehle;
}

void ZiffernBefehleRegistrieren() { FilterBefehleRegistrieren(Objekt::Ziffernfilter, ZiffernBefehle()); }
