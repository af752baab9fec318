#pragma once
// The script commands of the project window (script object 2 "Projektfenster"):
// their registration in the command catalogue, and the rules that exist only as
// commands. Each rule sets Aktiv bytes by its condition and leaves the others as they
// are; none recounts the hit sums.
#include "draws/Ziehung.h"
#include "project/Kombination.h"

#include <cstdint>

inline constexpr int32_t kProjektfensterBefehle = 57;

// Registers the 57 commands of object 2 in number order.
void ProjektFensterBefehleRegistrieren();

// 14, 15: every combination with T[k] > 0.
void AktivWennTreffer(KombiTabelle& t, int32_t k, uint8_t wert);
// 27, 28: every combination whose number in column Z[spalte] is zahl.
void AktivWennZahlInSpalte(KombiTabelle& t, int32_t zahl, int32_t spalte, uint8_t wert);
// 29..32: every combination holding zahl (the day or the month of the draw).
void AktivWennZahl(KombiTabelle& t, int32_t zahl, uint8_t wert);
// 33, 34: every combination sharing a number with one of the draws
// simPosition-anzahl .. simPosition-1 (those from 1 on).
void AktivWennZahlDerLetztenZiehungen(KombiTabelle& t, const ZiehungsTabelle& ziehungen, int32_t simPosition,
                                      int32_t anzahl, uint8_t wert);
// 41: from the last active position m, positions m..m+anzahl-1 (up to the end) active.
void AbLetzterAktiverAktivieren(KombiTabelle& t, int32_t anzahl);
// 44: for every position j with T[k] > 0, positions j-1 down to j-anzahl (from 1 on) active.
void VorJedemTrefferAktivieren(KombiTabelle& t, int32_t k, int32_t anzahl);
// 56, 57: when abstand < Anzahl, for every position j with T[k] > 0, position
// j-abstand (nachOben) or j+abstand (within the table) active.
void NachbarImAbstandAktivieren(KombiTabelle& t, int32_t abstand, int32_t k, bool nachOben);
