#pragma once
// The choice of the system numbers on the guarantee-system window's board: the
// tools that mark them (at random, 1..v, the last v numbers, from the Einer or
// Vollsystem filter) and the hint that asks for the numbers still missing.
#include "project/EigeneZahlen.h"

#include <QString>
#include <array>
#include <cstdint>
#include <random>

namespace Systeme {

// One row of the Einer or Vollsystem filter as this window reads it: its number
// and its Aktiv byte (not 0 = active). The 49 rows hold every number once, in the
// filter table's current order.
struct TZahlZeile {
    uint8_t Zahl = 0;
    uint8_t Aktiv = 0;
};
using TZahlZeilen = std::array<TZahlZeile, 49>;

// The rows whose Aktiv is not 0.
int AktiveZeilen(const TZahlZeilen& zeilen);

// v <= 25: all marks cleared, then numbers drawn from 0..49 (0 discarded) are marked
// until v are marked; v >= 26: all 49 marked, then drawn numbers unmarked until v
// are left. Nothing for v outside 1..49.
void ZufaelligAuswaehlen(TZahlenBrett& brett, int v, std::mt19937& zufall);
// Exactly 1..v (ErsteAuswaehlen) or 50 - v..49 (LetzteAuswaehlen) marked.
void ErsteAuswaehlen(TZahlenBrett& brett, int v);
void LetzteAuswaehlen(TZahlenBrett& brett, int v);
// When exactly v rows are active: every mark cleared, then the numbers of the
// active rows marked; true. Otherwise false and the board is unchanged. A row whose
// number lies outside 1..49 marks nothing.
bool ZeilenUebernehmen(TZahlenBrett& brett, int v, const TZahlZeilen& zeilen);

// "Bitte noch " d " Zahlen auswählen" ("Zahl" for d = 1); empty for d <= 0.
QString NochAuswaehlenText(int d);

} // namespace Systeme
