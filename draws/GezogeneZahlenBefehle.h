#pragma once
// The script commands of the draws window (script object 1 "Gezogene Zahlen"): their
// registration in the command catalogue and the work they do on the draw table.
//
// L = simPosition - 1 is the last draw a command may look at: the draws before the
// one under test. A script file is outside input: a command whose number is unknown
// or whose parameters lie outside their registered ranges does nothing.
#include "draws/Ziehung.h"

#include <cstdint>

inline constexpr int32_t kGezogeneZahlenBefehle = 46;

// Registers the 46 commands of object 1 in number order.
void GezogeneZahlenBefehleRegistrieren();

enum class ZiehungsBefehlErgebnis : uint8_t {
    Abgelehnt,    // unknown command or a parameter out of range: nothing changed
    Ausgefuehrt,  // done on the table
    Projekt,      // commands 4..7: the caller hands draws to the project (6 and 7 have set bereit := 1)
};

// Carries out command aBefehl on t: the activation commands change Aktiv bytes only,
// the walks and blocks also set klickpunktY (the start row R) and bereit as the
// commands require. The transfers into the project (4..7) are left to the caller.
ZiehungsBefehlErgebnis GezogeneZahlenBefehlAusfuehren(ZiehungsTabelle& t, int32_t aBefehl, int32_t Param1,
                                                      int32_t Param2, int32_t simPosition, uint8_t& bereit,
                                                      int32_t& klickpunktY);
