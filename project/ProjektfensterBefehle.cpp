#include "project/ProjektfensterBefehle.h"

#include "project/Teilbereiche.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"

#include <algorithm>

namespace {

struct Eintrag {
    const char16_t* text;
    uint8_t hatP1, hatP2;
    int32_t p1Min, p1Max, p2Min, p2Max;
};

const Eintrag kBefehle[kProjektfensterBefehle] = {
    {u"erstelle neues Projekt", 0, 0, 0, 0, 0, 0},
    {u"erstelle neues Projekt mit allen ausgewertet", 0, 0, 0, 0, 0, 0},
    {u"erstelle neues Projekt mit optimierten Zahlen", 0, 0, 0, 0, 0, 0},
    {u"alle aktivieren", 0, 0, 0, 0, 0, 0},
    {u"alle deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Aktivierung umschalten", 0, 0, 0, 0, 0, 0},
    {u"entferne nicht aktivierte Kombinationen", 0, 0, 0, 0, 0, 0},
    {u"aktiviere jede [P1]te Kombi", 1, 0, 2, 13983816, 0, 0},
    {u"deaktiviere jede [P1]te Kombi", 1, 0, 2, 13983816, 0, 0},
    {u"aktiviere ab der Position [P1] Anzahl [P2] Kombis", 1, 1, 1, 13983816, 1, 13983816},
    {u"deaktiviere ab der Position [P1] Anzahl [P2] Kombis", 1, 1, 1, 13983816, 1, 13983816},
    {u"aktiviere in der [P1]T Spalte, alle mit [P2] Treffern", 1, 1, 0, 6, 0, 13983816},
    {u"deaktiviere in der [P1]T Spalte, alle mit [P2] Treffern", 1, 1, 0, 6, 0, 13983816},
    {u"aktiviere in der [P1]T Spalte, alle Treffer größer als 0", 1, 0, 0, 6, 0, 0},
    {u"deaktiviere in der [P1]T Spalte, alle Treffer größer als 0", 1, 0, 0, 6, 0, 0},
    {u"Nachbarkombi aktivieren in der [P1]T Spalte", 1, 0, 0, 6, 0, 0},
    {u"Trefferermittlung ausführen (alle Kombis im Projektfenster)", 0, 0, 0, 0, 0, 0},
    {u"Trefferrückstände ermitteln", 0, 0, 0, 0, 0, 0},
    {u"sortiere absteigend nach der NR-Spalte", 0, 0, 0, 0, 0, 0},
    {u"sortiere aufsteigend nach der NR-Spalte", 0, 0, 0, 0, 0, 0},
    {u"sortiere absteigend nach der Z[P1] Spalte", 1, 0, 1, 6, 0, 0},
    {u"sortiere aufsteigend nach der Z[P1] Spalte", 1, 0, 1, 6, 0, 0},
    {u"sortiere absteigend nach der [P1]T Spalte", 1, 0, 0, 6, 0, 0},
    {u"sortiere aufsteigend nach der [P1]T Spalte", 1, 0, 0, 6, 0, 0},
    {u"sortiere absteigend nach der Aktiv Spalte", 0, 0, 0, 0, 0, 0},
    {u"sortiere aufsteigend nach der Aktiv Spalte", 0, 0, 0, 0, 0, 0},
    {u"aktiviere alle in denen die Zahl [P1] in der Spalte Z[P2] vorhanden ist", 1, 1, 1, 49, 1, 6},
    {u"deaktiviere alle in denen die Zahl [P1] in der Spalte Z[P2] vorhanden ist", 1, 1, 1, 49, 1, 6},
    {u"aktiviere alle in denen eine Zahl mit dem Tagesdatum der Ziehung übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"deaktiviere alle in denen eine Zahl mit dem Tagesdatum der Ziehung übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"aktiviere alle in denen eine Zahl mit dem Monatsdatum der Ziehung übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"deaktiviere alle in denen eine Zahl mit dem Monatsdatum der Ziehung übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"aktiviere alle in denen eine Zahl der letzten [P1] Ziehungen vorhanden ist", 1, 0, 1, 100, 0, 0},
    {u"deaktiviere alle in denen eine Zahl der letzten [P1] Ziehungen vorhanden ist", 1, 0, 1, 100, 0, 0},
    {u"Projekt einfrieren unter dem Dateinamen Freeze[P1].qzr", 1, 0, 1, 10000, 0, 0},
    {u"Projekt auftauen mit dem Dateinamen Freeze[P1].qzr", 1, 0, 1, 10000, 0, 0},
    {u"Projekt mit dem Dateinamen Freeze[P1].qzr in das Projektfenster dazuladen", 1, 0, 1, 10000, 0, 0},
    {u"aktiviere Anzahl [P1] zufällige Kombinationen Methode [P2]", 1, 1, 1, 13983816, 1, 3},
    {u"deaktiviere Anzahl [P1] zufällige Kombinationen Methode [P2]", 1, 1, 1, 13983816, 1, 3},
    {u"sicher 3 richtige erzeugen mit Nummer [P1]", 1, 0, 1, 50000000, 0, 0},
    {u"aktiviere ab der letzter aktivierten Kombi Anzahl [P1] Kombinationen", 1, 0, 1, 13983816, 0, 0},
    {u"kopiere alle Kombis ins Temporäre Fenster", 0, 0, 0, 0, 0, 0},
    {u"trefferermittlung mit Temporärem Fenster ausführen", 0, 0, 0, 0, 0, 0},
    {u"aktiviere ab jedem [P1]T nach oben Anzahl [P2] Kombinationen", 1, 1, 0, 6, 1, 13983816},
    {u"aktivierte Kombis vervielfältigen", 1, 0, 2, 13983815, 0, 0},
    {u"spielen/nicht-spielen-Funktion verwenden", 0, 0, 0, 0, 0, 0},
    {u"Gleiche Verteilung in 8 Kombis [P1] ausschließen", 1, 0, 1, 49, 0, 0},
    {u"Mehrfach vorhandene 6er Kombinationen deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Mehrfach vorhandene Fünfer deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Mehrfach vorhandene Vierer deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Mehrfach vorhandene Dreier deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Mehrfach vorhandene Zweier deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Mehrfach vorhandene Einer deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Nicht spielen wenn Anzahl Kombinationen größer als [P1] ist", 1, 0, 1, 13983815, 0, 0},
    {u"Nicht spielen wenn Anzahl Kombinationen kleiner als [P1] ist", 1, 0, 1, 13983815, 0, 0},
    {u"Nachbarkombi [P1] nach oben aktivieren in der [P2]T Spalte", 1, 1, 1, 13983815, 0, 6},
    {u"Nachbarkombi [P1] nach unten aktivieren in der [P2]T Spalte", 1, 1, 1, 13983815, 0, 6},
};

// Aktiv := wert where the combination qualifies (only those records are written);
// each record on its own, so the table is split among a few threads.
template <class Bedingung>
void setzeWo(KombiTabelle& t, uint8_t wert, Bedingung&& gilt) {
    InTeilbereichen(t.Anzahl, 1 << 20, [&](int, int32_t von, int32_t bis) {
        for (int32_t i = von; i < bis; ++i)
            if (gilt(t[i])) t[i].Aktiv = wert;
    });
    KombinationenGeaendert();
}

bool enthaelt(const TKombination& k, int32_t zahl) {
    return (k.Z[0] == zahl) | (k.Z[1] == zahl) | (k.Z[2] == zahl) | (k.Z[3] == zahl) | (k.Z[4] == zahl) |
           (k.Z[5] == zahl);
}

} // namespace

void ProjektFensterBefehleRegistrieren() {
    for (int32_t nr = 1; nr <= kProjektfensterBefehle; ++nr) {
        const Eintrag& e = kBefehle[nr - 1];
        BefehlRegistrieren(Objekt::Projektfenster, nr, QString::fromUtf16(e.text), e.hatP1, e.hatP2, e.p1Min, e.p1Max,
                           e.p2Min, e.p2Max);
    }
}

void AktivWennTreffer(KombiTabelle& t, int32_t k, uint8_t wert) {
    if (k < 0 || k > 6) return;
    setzeWo(t, wert, [k](const TKombination& c) { return c.T[k] > 0; });
}

void AktivWennZahlInSpalte(KombiTabelle& t, int32_t zahl, int32_t spalte, uint8_t wert) {
    if (spalte < 1 || spalte > 6) return;
    setzeWo(t, wert, [zahl, spalte](const TKombination& c) { return c.Z[spalte - 1] == zahl; });
}

void AktivWennZahl(KombiTabelle& t, int32_t zahl, uint8_t wert) {
    setzeWo(t, wert, [zahl](const TKombination& c) { return enthaelt(c, zahl); });
}

void AktivWennZahlDerLetztenZiehungen(KombiTabelle& t, const ZiehungsTabelle& ziehungen, int32_t simPosition,
                                      int32_t anzahl, uint8_t wert) {
    uint64_t maske = 0;
    const int32_t bis = std::min(simPosition - 1, ziehungen.Anzahl);
    for (int32_t i = std::max(simPosition - anzahl, 1); i <= bis; ++i) maske |= KombiBitmaske(ziehungen[i].Z);
    setzeWo(t, wert, [maske](const TKombination& c) { return (KombiBitmaske(c.Z) & maske) != 0; });
}

void AbLetzterAktiverAktivieren(KombiTabelle& t, int32_t anzahl) {
    int32_t m = 0;
    for (int32_t i = t.Anzahl; i >= 1; --i)
        if (t[i].Aktiv == 1) {
            m = i;
            break;
        }
    if (m == 0) return;
    const int64_t bis = std::min<int64_t>(int64_t{m} + anzahl - 1, t.Anzahl);
    for (int64_t i = m; i <= bis; ++i) t[static_cast<int32_t>(i)].Aktiv = 1;
    KombinationenGeaendert();
}

void VorJedemTrefferAktivieren(KombiTabelle& t, int32_t k, int32_t anzahl) {
    if (k < 0 || k > 6) return;
    for (int32_t j = 1; j <= t.Anzahl; ++j) {
        if (t[j].T[k] == 0) continue;
        for (int64_t i = int64_t{j} - 1; i >= std::max<int64_t>(int64_t{j} - anzahl, 1); --i)
            t[static_cast<int32_t>(i)].Aktiv = 1;
    }
    KombinationenGeaendert();
}

void NachbarImAbstandAktivieren(KombiTabelle& t, int32_t abstand, int32_t k, bool nachOben) {
    if (k < 0 || k > 6 || abstand >= t.Anzahl) return;
    for (int32_t j = 1; j <= t.Anzahl; ++j) {
        if (t[j].T[k] == 0) continue;
        const int64_t i = nachOben ? int64_t{j} - abstand : int64_t{j} + abstand;
        if (i >= 1 && i <= t.Anzahl) t[static_cast<int32_t>(i)].Aktiv = 1;
    }
    KombinationenGeaendert();
}
