#pragma once
// Probe filters of the tests' own, on which each option of the filter framework
// shows its effect: a classification (the count of even numbers, 7 rows), a column
// table (3 columns of 6 rows: the number at each of the first three positions), a
// group filter over the single numbers (49 rows, 6 position groups) and a filter
// with a loop and a table of its own. Every override point can be switched on per
// test through a std::function; unset, the framework's default runs.
#include "FilterFixture.h"

#include "filters/common/FilterBefehle.h"
#include "filters/common/Gruppenfilter.h"
#include "filters/common/Klassenfilter.h"
#include "shell/Befehlskatalog.h"

#include <functional>

namespace Probe {

inline constexpr int32_t kObjekt = Objekt::GeradeUngerade;

// One class per record: its count of even numbers + 1 (1..7); none when a number
// lies outside 1..49.
struct GeradeKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int g = 0;
        for (const uint8_t z : e.Z) {
            if (z < 1 || z > 49) return 0;
            g += z % 2 == 0;
        }
        f(g + 1);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang - 1; }
};

// Column b (1..3) holds the numbers 1..6: class (b - 1) * 6 + z for the number z at
// position b, none for a number outside 1..6.
struct SpaltenKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int n = 0;
        for (int b = 0; b < 3; ++b)
            if (e.Z[b] >= 1 && e.Z[b] <= 6) {
                ++n;
                if (!f(b * 6 + e.Z[b])) break;
            }
        return n;
    }
    static int32_t Schluessel(int32_t rang, int) { return (rang - 1) % 6 + 1; }
};

inline TFilterArt GrundArt() {
    return TFilterArt{
        .Titel = u"Probe-Filter",
        .Menue = u"&Probe",
        .Farben = {{u"Nummer", {1}}, {u"-", {}}, {u"&Chart", {}}},
        .Objekt = kObjekt,
        .Abschnitt = u"Probe_Filter",
        .Hilfethema = u"probe/probe",
        .Videozeile = 27,
        .Querformat = false,
        .HinweisBerechnen = u"Probe neu berechnen",
        .HinweisVideo = u"Video-Hilfe über den Probe-Filter aufrufen",
        .Zeilen = 7,
        .Zusatzspalten = 1,
        .Spalten = {{u"NR", 13, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                    {u"Gerade", 14, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel},
                    {u"Anzahl", 14, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl},
                    {u"Prozent", 14, Farbe::Blau, Inhalt::Prozent, 0, Inhalt::Prozent},
                    {u"Chart", 17, Farbe::Schwarz, Inhalt::Balken, 0, Inhalt::Prozent},
                    {u"Letzt.R", 14, Farbe::Schwarz, Inhalt::Zusatz, 0, Inhalt::Zusatz, 0, u"Letzte_Rückstand"},
                    {u"Aktiv", 13, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}},
        .teiler = Teiler::SummeAnzahl,
        .prozentDoppelt = false,
        .prozentStellen = 2,
        .prozentEinheit = u" %",
        .sortierart = Sortierart::Stabil,
        .regel = Regel::Irgendeine,
        .ohneKlasseBesteht = false,
        .TextBerechnen = u"Probe-Filter wird berechnet!",
        .TextAnwenden = u"Probe-Filter wird ausgeführt!",
        .TextAnwendenProjekt = u"Probe-Filter wird ausgeführt",
        .wiederholung = true,
        .erzeugen = Erzeugen::Zaehlen,
        .ablaeufe = AblaufTabelle({}),
        .popup = false,
    };
}

// The column table: per column "Z<b>", "Anzahl", the value column, "Aktiv".
inline TFilterArt SpaltenArt() {
    TFilterArt a = GrundArt();
    static const char16_t* const kZ[] = {u"Z1", u"Z2", u"Z3"};
    a.Zeilen = 18;
    a.Bloecke = 3;
    a.Zusatzspalten = 0;
    a.Spalten.clear();
    for (int8_t b = 1; b <= 3; ++b) {
        a.Spalten.push_back({kZ[b - 1], 4, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel, 0, nullptr, b});
        a.Spalten.push_back({u"Anzahl", 4, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl, 0, nullptr, b});
        a.Spalten.push_back({u"Chart", 5, Farbe::Blau, Inhalt::Wert, 0, Inhalt::Prozent, 0, nullptr, b});
        a.Spalten.push_back({u"Aktiv", 4, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv, 0, nullptr, b});
    }
    a.regel = Regel::Alle;
    a.popup = true;
    a.Anzeigen = {{Wertart::Balken, u"--", u"Chartbalken anzeigen", u"Chart", true},
                  {Wertart::Prozent, u"%", u"Prozent - Werte anzeigen", u"%"},
                  {Wertart::Anzahl, u"a", u"Anzahl - Werte anzeigen", u"Anzahl"}};
    return a;
}

// The single numbers with their six position groups.
inline TFilterArt GruppenArt() {
    static constexpr TGruppenTexte kTexte{u"Probe aus Gruppe %1 wird berechnet!", u"Probe wird auf Gruppe %1 angewendet!",
                                          u"Probe-Rückstand wird berechnet!", u"Probe-Rückstand aus Gruppe %1 wird berechnet!"};
    TFilterArt a = GrundArt();
    a.Zeilen = 49;
    a.Spalten = {{u"NR", 20, Farbe::Schwarz, Inhalt::NR, 0, Inhalt::NR},
                 {u"Z1", 20, Farbe::Rot, Inhalt::Schluessel, 0, Inhalt::Schluessel},
                 {u"Anzahl", 20, Farbe::Gruen, Inhalt::Anzahl, 0, Inhalt::Anzahl},
                 {u"Letzt.R", 20, Farbe::Schwarz, Inhalt::Zusatz, 0, Inhalt::Zusatz, 0},
                 {u"Aktiv", 20, Farbe::Schwarz, Inhalt::Aktiv, 0, Inhalt::Aktiv}};
    a.Gruppen = &kTexte;
    return a;
}

// The override points, switched on by a test.
struct Haken {
    std::function<QString(const TSpalte&, int32_t)> zellinhalt;
    std::function<double(const TSpalte&, int32_t, bool)> schluessel;
    std::function<void(Ort)> nachZaehlung;
    std::function<void(int)> geaendert;
    std::function<bool(int32_t)> erlaubt;
    std::function<void(Ort, const TAblauf&)> zaehlung;  // a loop of its own
    std::function<QString(int32_t)> text;
    int leiste = 0;
};

template <class Basis>
class THakenProbe : public Basis {
public:
    THakenProbe(const TFilterArt& a, TFilterUmgebung u) : Basis(a, std::move(u)) {}
    Haken haken;
    TFilterBefehle befehle;
    const TFilterBefehle& Befehle() const override { return befehle; }
    QString Text(int32_t rang, int) const override { return haken.text ? haken.text(rang) : QString(); }
    void LeisteGeklickt() override { ++haken.leiste; }
    // the framework's protected pieces, for a test's own loop
    using Basis::ablauf;
    using Basis::fZeilen;
    using Basis::LagSpaltenZaehlen;
    using Basis::Melden;

protected:
    QString Zellinhalt(const TSpalte& s, int32_t r) const override {
        return haken.zellinhalt ? haken.zellinhalt(s, r) : Basis::Zellinhalt(s, r);
    }
    double Sortierschluessel(const TSpalte& s, int32_t r, bool auf) const override {
        return haken.schluessel ? haken.schluessel(s, r, auf) : Basis::Sortierschluessel(s, r, auf);
    }
    void NachZaehlung(Ort q) override {
        if (haken.nachZaehlung) haken.nachZaehlung(q);
    }
    void AktivierungGeaendert(int b) override {
        if (haken.geaendert) haken.geaendert(b);
    }
    bool ZeileErlaubt(int32_t r) const override { return haken.erlaubt ? haken.erlaubt(r) : true; }
    void ZaehlungAusfuehren(Ort q, const TAblauf& a) override {
        if (haken.zaehlung)
            haken.zaehlung(q, a);
        else
            Basis::ZaehlungAusfuehren(q, a);
    }
};

using TKlassenProbe = THakenProbe<TKlassenFilter<GeradeKlassen>>;
using TSpaltenProbe = THakenProbe<TKlassenFilter<SpaltenKlassen>>;
using TGruppenProbe = THakenProbe<TGruppenFilter<1>>;

} // namespace Probe
