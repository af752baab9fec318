#pragma once
// The standard block of a filter's script commands, built in pieces so that every
// filter can put its own commands where its table has them, and their registration
// in the command catalogue.
#include "filters/common/Filter.h"

#include <initializer_list>

namespace Standardbefehle {

inline constexpr TBereich kOhne{};
inline constexpr TBereich kAnzahlen{true, 0, 13983816};
inline constexpr TBereich kProzent{true, 0, 100};
inline constexpr TBereich ZeilenBereich(int32_t n) { return {true, 1, n}; }

// 1 "neu berechnen" .. 8 "100 % ...": count, count from the project, apply to the
// draws and to the project, all, none, swap, "100 %"; each sets Bereit first.
void Anfang(TFilterBefehle& b, const QString& ausProjekt = QStringLiteral("neu berechnen aus Projekt-Fenster"),
            const QString& hundert = QStringLiteral("100 % Aktivieren"));
// Two sort commands per listed grid column (1-based), descending first:
// "sortiere absteigend nach <caption>-Spalte"; each sorts by the column's key.
void Sortieren(TFilterBefehle& b, const TFilterArt& art, std::initializer_list<int> spalten);
// "aktiviere Zeile [P1]", "deaktiviere Zeile [P1]" and the two
// "... ab Zeile [P1] Anzahl [P2] Zeilen" (rows 1..n).
void Zeilen(TFilterBefehle& b, int32_t n);
// "Anzeigen", "Verbergen".
void AnzeigenVerbergen(TFilterBefehle& b);
// "aktiviere alle mit Anzahl ab [P1] bis Anzahl [P2]".
void AnzahlVonBis(TFilterBefehle& b);
// "aktiviere die Besten [P1] Prozent".
void BestenProzent(TFilterBefehle& b);

} // namespace Standardbefehle

// Registers commands 1..n of script object `objekt` in ascending order.
void FilterBefehleRegistrieren(int32_t objekt, const TFilterBefehle& b);
