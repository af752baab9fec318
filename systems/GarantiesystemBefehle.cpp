#include "systems/GarantiesystemBefehle.h"

#include "shell/Befehlskatalog.h"
#include "systems/Systemkatalog.h"

namespace {

struct Eintrag {
    const char16_t* text;
    int32_t p1Min, p1Max;  // both 0: P1 not used
};

const Eintrag kBefehle[kGarantiesystemBefehle] = {
    {u"Wähle System_2_2 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_2_3 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_2_4 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_2_5 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_2_6 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_3_3 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_3_4 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_3_5 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_3_6 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_4_4 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_4_5 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_4_6 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_5_5 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle System_5_6 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle Garantiesystem NR. [P1]", 1, 591},
    {u"Zufällige auswählen", 0, 0},
    {u"Garantiesystem im Projektfenster erstellen", 0, 0},
    {u"Variationen inerhalb-Fenster - Variationen neu berechnen", 0, 0},
    {u"Variationen inerhalb-Fenster - Aktiviere Zeile [P1]", 1, 49},
    {u"Variationen inerhalb-Fenster - Erstelle Garantiesysteme mit Aktivierten Variationen", 0, 0},
    {u"Variationen inerhalb-Fenster - Aktiviere die ersten [P1] Zeilen", 1, 49},
    {u"Variationen inerhalb-Fenster - Aktiviere die letzten [P1] Zeilen", 1, 49},
    {u"Variationen inerhalb-Fenster - Deaktiviere die ersten [P1] Zeilen", 1, 49},
    {u"Variationen inerhalb-Fenster - Deaktiviere die letzten [P1] Zeilen", 1, 49},
    {u"Variationen inerhalb-Fenster - Alle aktivieren", 0, 0},
    {u"Variationen inerhalb-Fenster - Alle deaktivieren", 0, 0},
    {u"Variationen außerhalb-Fenster - Variationen neu berechnen", 0, 0},
    {u"Variationen außerhalb-Fenster - Aktiviere Zeile [P1]", 1, 49},
    {u"Variationen außerhalb-Fenster - Erstelle Garantiesysteme mit Aktivierten Variationen", 0, 0},
    {u"Variationen außerhalb-Fenster - Aktiviere die ersten [P1] Zeilen", 1, 49},
    {u"Variationen außerhalb-Fenster - Aktiviere die letzten [P1] Zeilen", 1, 49},
    {u"Variationen außerhalb-Fenster - Deaktiviere die ersten [P1] Zeilen", 1, 49},
    {u"Variationen außerhalb-Fenster - Deaktiviere die letzten [P1] Zeilen", 1, 49},
    {u"Variationen außerhalb-Fenster - Alle aktivieren", 0, 0},
    {u"Variationen außerhalb-Fenster - Alle deaktivieren", 0, 0},
    {u"Variationen innerhalb-Fenster - Sortiere aufsteigend nach Variationen-Spalte", 0, 0},
    {u"Variationen innerhalb-Fenster - Sortiere absteigend nach Variationen-Spalte", 0, 0},
    {u"Variationen innerhalb-Fenster - Sortiere aufsteigend nach E-[P1]T-Spalte", 0, 6},
    {u"Variationen innerhalb-Fenster - Sortiere absteigend nach E-[P1]T-Spalte", 0, 6},
    {u"Variationen innerhalb-Fenster - Sortiere aufsteigend nach Aktiv-Spalte", 0, 0},
    {u"Variationen innerhalb-Fenster - Sortiere absteigend nach Aktiv-Spalte", 0, 0},
    {u"Variationen außerhalb-Fenster - Sortiere aufsteigend nach Variationen-Spalte", 0, 0},
    {u"Variationen außerhalb-Fenster - Sortiere absteigend nach Variationen-Spalte", 0, 0},
    {u"Variationen außerhalb-Fenster - Sortiere aufsteigend nach E-[P1]T-Spalte", 0, 6},
    {u"Variationen außerhalb-Fenster - Sortiere absteigend nach E-[P1]T-Spalte", 0, 6},
    {u"Variationen außerhalb-Fenster - Sortiere aufsteigend nach Aktiv-Spalte", 0, 0},
    {u"Variationen außerhalb-Fenster - Sortiere absteigend nach Aktiv-Spalte", 0, 0},
    {u"Option für erstellen - Neu erstellen", 0, 0},
    {u"Option für erstellen - Dem Projektfenster hinzufügen", 0, 0},
    {u"Option für erstellen inerhalb-Fenster - Neu erstellen", 0, 0},
    {u"Option für erstellen inerhalb-Fenster - Dem Projektfenster hinzufügen", 0, 0},
    {u"Option für erstellen inerhalb-Fenster - Letzte 28 Ziehungen", 0, 0},
    {u"Option für erstellen inerhalb-Fenster - Alle Ziehungen", 0, 0},
    {u"Option für erstellen inerhalb-Fenster - Aktivierte Ziehungen", 0, 0},
    {u"Option für erstellen außerhab-Fenster - Neu erstellen", 0, 0},
    {u"Option für erstellen außerhab-Fenster - Dem Projektfenster hinzufügen", 0, 0},
    {u"Option für erstellen außerhab-Fenster - Letzte 28 Ziehungen", 0, 0},
    {u"Option für erstellen außerhab-Fenster - Alle Ziehungen", 0, 0},
    {u"Option für erstellen außerhab-Fenster - Aktivierte Ziehungen", 0, 0},
    {u"Wähle VEW_609_12 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_610_30 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_612_22 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_616_112 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_622_77 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_626_130 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_710_15 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_711_66 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle VEW_712_132 Systemzahlen-Anzahl von Vollsystem-Filter", 0, 0},
    {u"Wähle 1 bis X", 0, 0},
    {u"Wähle 49- X", 0, 0},
};

} // namespace

void GarantiesystemBefehleRegistrieren() {
    for (int32_t nr = 1; nr <= kGarantiesystemBefehle; ++nr) {
        const Eintrag& e = kBefehle[nr - 1];
        const uint8_t p1 = e.p1Max != 0 ? 1 : 0;
        BefehlRegistrieren(Objekt::Garantiesystem, nr, QString::fromUtf16(e.text), p1, 0, e.p1Min, e.p1Max, 0, 0);
    }
}

namespace Systeme {

int BefehlsGruppe(int32_t aBefehl) { return aBefehl >= 1 && aBefehl <= 14 ? aBefehl - 1 : -1; }

int BefehlsVew(int32_t aBefehl) { return aBefehl >= 60 && aBefehl <= 68 ? aBefehl - 60 : -1; }

int GruppenNrFuerAnzahl(int gruppe, int c) {
    if (gruppe < 0 || gruppe >= static_cast<int>(kSystemGruppen.size())) return 0;
    const TSystemGruppe& g = kSystemGruppen[static_cast<size_t>(gruppe)];
    if (c < g.KleinstesV() || c > 49) return 0;
    return g.ErsteNr + c - g.KleinstesV();
}

} // namespace Systeme
