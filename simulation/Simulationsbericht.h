#pragma once
// Script object 31 "SIMULATION": its 31 commands in the catalogue, the conditions of
// the save commands, and the text report they write: a listing of the script when
// the report file is chosen, then one block per save.
//
// The report is ANSI text with CR LF line ends; line texts are written as the script
// holds them.
#include "simulation/Script.h"
#include "simulation/SimErgebnisse.h"

#include <QByteArray>
#include <QChar>
#include <cstdint>

inline constexpr int32_t kSimulationsBefehle = 31;

// Registers the 31 commands of object 31 in number order.
void SimulationBefehleRegistrieren();

// Commands 1..26 save the results; 27..30 change a parameter of a line; 31 repeats.
inline bool IstSpeicherBefehl(int32_t befehl) { return befehl >= 1 && befehl <= 26; }
// Whether save command befehl (1..26) saves with these results. A condition on the
// average number of combinations is false while there is no result row.
bool SpeicherBedingung(int32_t befehl, int32_t p1, int32_t p2, const TSimErgebnisse& e);

// "Script Begin ===..." and one line per script line ("i \t" text " \t" "+" or "-"),
// then an empty line.
QByteArray BerichtKopf(const TScript& s);
// One block: the repetition and the head text, the ratios, the hit sums, the column
// heads and the shown rows in their order, then an empty line.
QByteArray BerichtBlock(int32_t durchlauf, const QByteArray& kopfText, const TSimErgebnisse& e, QChar dezimal);
