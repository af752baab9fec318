#include "draws/GezogeneZahlenBefehle.h"

#include "draws/ZiehungsAktivierung.h"
#include "shell/Befehlskatalog.h"

#include <algorithm>

namespace {

const TBefehlsEintrag kBefehle[kGezogeneZahlenBefehle] = {
    {u"alle aktivieren", 0, 0, 0, 0, 0, 0},
    {u"alle deaktivieren", 0, 0, 0, 0, 0, 0},
    {u"Aktivierung umschalten", 0, 0, 0, 0, 0, 0},
    {u"aktivierte ins Projektfenster übertragen", 0, 0, 0, 0, 0, 0},
    {u"deaktivierte ins Projektfenster übertragen", 0, 0, 0, 0, 0, 0},
    {u"aktivierte dem Projektfenster hinzufügen", 0, 0, 0, 0, 0, 0},
    {u"deaktivierte dem Projektfenster hinzufügen", 0, 0, 0, 0, 0, 0},
    {u"aktiviere ab Ziehung [P1] nach oben bis alle 49 Zahlen 1 mal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"deaktiviere ab Ziehung [P1] nach oben bis alle 49 Zahlen 1 mal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"aktiviere ab Ziehung [P1] nach unten bis alle 49 Zahlen 1 mal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"deaktiviere ab Ziehung [P1] nach unten bis alle 49 Zahlen 1 mal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"aktiviere ab der letzten Ziehung nach oben bis alle 49 Zahlen 1 mal gezogen wurden", 0, 0, 0, 0, 0, 0},
    {u"deaktiviere ab der letzten Ziehung nach oben bis alle 49 Zahlen 1 mal gezogen wurden", 0, 0, 0, 0, 0, 0},
    {u"aktiviere ab der Ziehung [P1] anzahl [P2] Ziehungen", 1, 1, 1, 5000, 1, 5000},
    {u"deaktiviere ab der Ziehung [P1] anzahl [P2] Ziehungen", 1, 1, 1, 5000, 1, 5000},
    {u"aktiviere nach oben bis alle Zahlen der ziehung [P1] einmal gezogen wurden", 1, 0, 1, 5000, 1, 5000},
    {u"deaktiviere nach oben bis alle Zahlen der ziehung [P1] einmal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"aktiviere nach unten bis alle Zahlen der ziehung [P1] einmal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"deaktiviere nach unten bis alle Zahlen der ziehung [P1] einmal gezogen wurden", 1, 0, 1, 5000, 0, 0},
    {u"aktiviere die letzten [P1] Ziehungen", 1, 0, 1, 5000, 0, 0},
    {u"deaktiviere die letzten [P1] Ziehungen", 1, 0, 1, 5000, 0, 0},
    {u"aktiviere alle Ziehungen in denen die Zahl [P1] vorhanden ist", 1, 0, 1, 49, 0, 0},
    {u"deaktiviere alle Ziehungen in denen die Zahl [P1] vorhanden ist", 1, 0, 1, 49, 0, 0},
    {u"aktiviere alle Ziehungen in denen die Zahl [P1] in der spalte Z[P2] vorhanden ist", 1, 1, 1, 49, 1, 6},
    {u"deaktiviere alle Ziehungen in denen die Zahl [P1] in der spalte Z[P2] vorhanden ist", 1, 1, 1, 49, 1, 6},
    {u"aktiviere alle Ziehungen in denen die Zusatzzahl [P1] vorhanden ist", 1, 0, 1, 49, 0, 0},
    {u"deaktiviere alle Ziehungen in denen die Zusatzzahl [P1] vorhanden ist", 1, 0, 1, 49, 0, 0},
    {u"aktiviere alle Ziehungen in denen eine Zahl mit dem Monatsdatum übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"deaktiviere alle Ziehungen in denen eine Zahl mit dem Monatsdatum übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"aktiviere alle Ziehungen in denen eine Zahl mit dem Tagesdatum übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"deaktiviere alle Ziehungen in denen eine Zahl mit dem Tagesdatum übereinstimmt", 0, 0, 0, 0, 0, 0},
    {u"aktiviere alle in denen Zahlen mit dem Tages und Monatsdatum übereinstimmen", 0, 0, 0, 0, 0, 0},
    {u"deaktiviere alle in denen Zahlen mit dem Tages und Monatsdatum übereinstimmen", 0, 0, 0, 0, 0, 0},
    {u"Gerade Ziehungen aktivieren", 0, 0, 0, 0, 0, 0},
    {u"Ungerade Ziehungen aktivieren", 0, 0, 0, 0, 0, 0},
    {u"aktiviere alle mit Tagesdatum [P1] bis Tagesdatum [P2]", 1, 1, 1, 31, 1, 31},
    {u"deaktiviere alle mit Tagesdatum [P1] bis Tagesdatum [P2]", 1, 1, 1, 31, 1, 31},
    {u"aktiviere alle Ziehungen im Monat [P1] bis Monat [P2]", 1, 1, 1, 12, 1, 12},
    {u"deaktiviere alle Ziehungen im Monat [P1] bis Monat [P2]", 1, 1, 1, 12, 1, 12},
    {u"aktiviere alle Ziehungen im Jahr [P1] bis Jahr [P2]", 1, 1, 1955, 2050, 1955, 2050},
    {u"deaktiviere alle Ziehungen im Jahr [P1] bis Jahr [P2]", 1, 1, 1955, 2050, 1955, 2050},
    {u"aktiviere alle Ziehungen in den Wochen [P1] bis Wochen [P2]", 1, 1, 1, 53, 1, 53},
    {u"deaktiviere alle Ziehungen in den Wochen [P1] bis Wochen [P2]", 1, 1, 1, 53, 1, 53},
    {u"aktiviere die Aktuelle Woche der vergangenen [P1] Jahre", 1, 0, 1, 100, 0, 0},
    {u"deaktiviere die Aktuelle Woche der vergangenen [P1] Jahre", 1, 0, 1, 100, 0, 0},
    {u"aktiviere Anzahl [P1] Ziehungen [P2] Ziehungen zurück", 1, 1, 1, 5000, 1, 5000},
};

// Aktiv := wert for the positions 1..bis (within the table) where the draw qualifies.
template <class Bedingung>
void setzeWo(ZiehungsTabelle& t, int32_t bis, uint8_t wert, Bedingung&& gilt) {
    bis = std::min(bis, t.Anzahl);
    for (int32_t i = 1; i <= bis; ++i)
        if (gilt(t[i])) t[i].Aktiv = wert;
}

bool zwischen(uint32_t feld, int32_t von, int32_t bis) { return int64_t{von} <= feld && feld <= int64_t{bis}; }

} // namespace

void GezogeneZahlenBefehleRegistrieren() {
    ObjektBefehleRegistrieren(Objekt::GezogeneZahlen, kBefehle, kGezogeneZahlenBefehle);
}

ZiehungsBefehlErgebnis GezogeneZahlenBefehlAusfuehren(ZiehungsTabelle& t, int32_t aBefehl, int32_t Param1,
                                                      int32_t Param2, int32_t simPosition, uint8_t& bereit,
                                                      int32_t& klickpunktY) {
    if (!BefehlParameterGueltig(Objekt::GezogeneZahlen, aBefehl, Param1, Param2))
        return ZiehungsBefehlErgebnis::Abgelehnt;
    const int32_t L = std::max(simPosition, 0) - 1;
    const int32_t p1 = Param1, p2 = Param2;
    // commands 8..45 come in pairs: the even number activates, the odd one deactivates
    const uint8_t wert = aBefehl % 2 == 0 ? 1 : 0;
    switch (aBefehl) {
    case 1: SetzeAktiv(t, 1, L, 1); break;
    case 2: AlleDeaktivieren(t); break;
    case 3: AktivierungUmkehren(t, L); break;
    case 4:
    case 5: return ZiehungsBefehlErgebnis::Projekt;
    case 6:
    case 7: bereit = 1; return ZiehungsBefehlErgebnis::Projekt;
    case 8:
    case 9:
    case 10:
    case 11:
        bereit = 1;
        if (p1 <= L) {
            klickpunktY = p1;
            if (aBefehl <= 9) AufwertsBisAlleZahlen(t, p1, wert);
            else AbwertsBisAlleZahlenVorSim(t, p1, simPosition, wert);
        }
        break;
    case 12:
    case 13:
        klickpunktY = L;
        bereit = 1;
        AufwertsBisAlleZahlen(t, L, wert);
        break;
    case 14:
    case 15:
        if (p1 <= L) {
            bereit = 1;
            SetzeAbPosAnzahl(t, p1, p2, simPosition, bereit, wert);
        }
        break;
    case 16:
    case 17:
    case 18:
    case 19:
        if (p1 <= L) {
            bereit = 1;
            klickpunktY = p1;
            if (aBefehl <= 17) AufwertsBisZahlenDieserZiehung(t, p1, wert);
            else AbwertsBisZahlenDieserZiehungVorSim(t, p1, simPosition, wert);
        }
        break;
    case 20:
    case 21: SetzeAktiv(t, int64_t{L} - p1 + 1, L, wert); break;
    case 22:
    case 23: setzeWo(t, L, wert, [&](const TZiehung& z) { return (KombiBitmaske(z.Z) & ZahlBit(p1)) != 0; }); break;
    case 24:
    case 25: setzeWo(t, L, wert, [&](const TZiehung& z) { return z.Z[p2 - 1] == p1; }); break;
    case 26:
    case 27: setzeWo(t, L, wert, [&](const TZiehung& z) { return z.SZ == p1; }); break;
    case 28:
    case 29: setzeWo(t, L, wert, [](const TZiehung& z) { return (KombiBitmaske(z.Z) & ZahlBit(z.Monat)) != 0; }); break;
    case 30:
    case 31: setzeWo(t, L, wert, [](const TZiehung& z) { return (KombiBitmaske(z.Z) & ZahlBit(z.Tag)) != 0; }); break;
    case 32:
    case 33:
        setzeWo(t, L, wert, [](const TZiehung& z) {
            const uint64_t m = KombiBitmaske(z.Z);
            return (m & ZahlBit(z.Tag)) != 0 && (m & ZahlBit(z.Monat)) != 0;
        });
        break;
    case 34: GeradeZiehungenAktivieren(t, L); break;
    case 35: UngeradeZiehungenAktivieren(t, L); break;
    case 36:
    case 37: setzeWo(t, L, wert, [&](const TZiehung& z) { return zwischen(z.Tag, p1, p2); }); break;
    case 38:
    case 39: setzeWo(t, L, wert, [&](const TZiehung& z) { return zwischen(z.Monat, p1, p2); }); break;
    case 40:
    case 41: setzeWo(t, L, wert, [&](const TZiehung& z) { return zwischen(z.Jahr, p1, p2); }); break;
    case 42:
    case 43: setzeWo(t, L, wert, [&](const TZiehung& z) { return zwischen(z.Woche, p1, p2); }); break;
    case 44:
    case 45: {
        // the week of the draw under test (the record after the last one while the
        // combinations for the next draw are made)
        if (simPosition < 1 || simPosition > t.Anzahl + 1) break;
        const uint8_t woche = t[simPosition].Woche;
        int32_t gefunden = 0;
        for (int32_t i = std::min(L, t.Anzahl); i >= 1 && gefunden < p1; --i)
            if (t[i].Woche == woche) {
                t[i].Aktiv = wert;
                ++gefunden;
            }
        break;
    }
    case 46: {
        const int64_t ende = int64_t{simPosition} - p2 - 1;
        SetzeAktiv(t, ende - p1 + 1, ende, 1);
        break;
    }
    default: return ZiehungsBefehlErgebnis::Abgelehnt;
    }
    return ZiehungsBefehlErgebnis::Ausgefuehrt;
}
