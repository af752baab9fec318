#include "filters/common/FilterBefehle.h"

#include "shell/Befehlskatalog.h"

namespace Standardbefehle {

void Anfang(TFilterBefehle& b, const QString& ausProjekt, const QString& hundert) {
    b.push_back({QStringLiteral("neu berechnen"), kOhne, kOhne, true, [](TFilter& f, int32_t, int32_t) { f.NeuBerechnen(); }});
    b.push_back({ausProjekt, kOhne, kOhne, true, [](TFilter& f, int32_t, int32_t) { f.NeuBerechnenAusKombifenster(); }});
    b.push_back({QStringLiteral("auf gezogene Zahlen anwenden"), kOhne, kOhne, true,
                 [](TFilter& f, int32_t, int32_t) { f.AnwendenAufGezogene(); }});
    b.push_back({QStringLiteral("auf Projektfenster anwenden"), kOhne, kOhne, true,
                 [](TFilter& f, int32_t, int32_t) { f.AnwendenAufProjekt(); }});
    b.push_back({QStringLiteral("alle aktivieren"), kOhne, kOhne, true, [](TFilter& f, int32_t, int32_t) { f.Alle(1); }});
    b.push_back({QStringLiteral("alle deaktivieren"), kOhne, kOhne, true, [](TFilter& f, int32_t, int32_t) { f.Alle(0); }});
    b.push_back({QStringLiteral("Aktivierung umschalten"), kOhne, kOhne, true, [](TFilter& f, int32_t, int32_t) { f.Tauschen(); }});
    b.push_back({hundert, kOhne, kOhne, true, [](TFilter& f, int32_t, int32_t) { f.HundertProzent(); }});
}

void Sortieren(TFilterBefehle& b, const TFilterArt& art, std::initializer_list<int> spalten) {
    for (const int s : spalten) {
        const QString titel = QString::fromUtf16(art.Spalten[static_cast<size_t>(s - 1)].Titel);
        for (const bool auf : {false, true})
            b.push_back({(auf ? QStringLiteral("sortiere aufsteigend nach ") : QStringLiteral("sortiere absteigend nach ")) + titel +
                             QStringLiteral("-Spalte"),
                         kOhne, kOhne, true, [s, auf](TFilter& f, int32_t, int32_t) { f.Sortieren(s, auf); }});
    }
}

void Zeilen(TFilterBefehle& b, int32_t n) {
    b.push_back({QStringLiteral("aktiviere Zeile [P1]"), ZeilenBereich(n), kOhne, false,
                 [](TFilter& f, int32_t p1, int32_t) { f.Zeilen().Setzen(p1, 1); }});
    b.push_back({QStringLiteral("deaktiviere Zeile [P1]"), ZeilenBereich(n), kOhne, false,
                 [](TFilter& f, int32_t p1, int32_t) { f.Zeilen().Setzen(p1, 0); }});
    b.push_back({QStringLiteral("aktiviere ab Zeile [P1] Anzahl [P2] Zeilen"), ZeilenBereich(n), ZeilenBereich(n), false,
                 [](TFilter& f, int32_t p1, int32_t p2) { f.Zeilen().AbZeile(p1, p2, 1); }});
    b.push_back({QStringLiteral("deaktiviere ab Zeile [P1] Anzahl [P2] Zeilen"), ZeilenBereich(n), ZeilenBereich(n), false,
                 [](TFilter& f, int32_t p1, int32_t p2) { f.Zeilen().AbZeile(p1, p2, 0); }});
}

void AnzeigenVerbergen(TFilterBefehle& b) {
    b.push_back({QStringLiteral("Anzeigen"), kOhne, kOhne, false, [](TFilter& f, int32_t, int32_t) {
                     if (f.Umgebung().Zeigen) f.Umgebung().Zeigen(true);
                 }});
    b.push_back({QStringLiteral("Verbergen"), kOhne, kOhne, false, [](TFilter& f, int32_t, int32_t) {
                     if (f.Umgebung().Zeigen) f.Umgebung().Zeigen(false);
                 }});
}

void AnzahlVonBis(TFilterBefehle& b) {
    b.push_back({QStringLiteral("aktiviere alle mit Anzahl ab [P1] bis Anzahl [P2]"), kAnzahlen, kAnzahlen, true,
                 [](TFilter& f, int32_t p1, int32_t p2) { f.AktiviereAnzahl_Von_Bis(p1, p2); }});
}

void BestenProzent(TFilterBefehle& b) {
    b.push_back({QStringLiteral("aktiviere die Besten [P1] Prozent"), kProzent, kOhne, true,
                 [](TFilter& f, int32_t p1, int32_t) { f.Aktiviere_X_Prozent(p1); }});
}

} // namespace Standardbefehle

void FilterBefehleRegistrieren(int32_t objekt, const TFilterBefehle& b) {
    for (size_t i = 0; i < b.size(); ++i) {
        const TFilterBefehl& c = b[i];
        BefehlRegistrieren(objekt, static_cast<int32_t>(i + 1), c.Text, c.P1.hat, c.P2.hat, c.P1.min, c.P1.max,
                           c.P2.min, c.P2.max);
    }
}
