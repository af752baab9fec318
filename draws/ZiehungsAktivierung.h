#pragma once
// Setting and clearing the Aktiv byte of draws. Everything works on table positions
// (the rows in the table's current order), never on NR; positions outside
// 1..Anzahl are never touched. Every position not named keeps its Aktiv value.
//
// simPosition is the position of the draw under test in a back-test: the draws
// before it, 1..simPosition-1, are those a script may look at.
#include "draws/Ziehung.h"

#include <cstdint>

// Aktiv := wert for the positions von..bis that lie in 1..Anzahl.
void SetzeAktiv(ZiehungsTabelle& t, int64_t von, int64_t bis, uint8_t wert);

void AlleAktivieren(ZiehungsTabelle& t);
void AlleDeaktivieren(ZiehungsTabelle& t);
// Positions 1..bis: 1 becomes 0, anything else 1.
void AktivierungUmkehren(ZiehungsTabelle& t, int32_t bis);
inline void AktivierungUmkehren(ZiehungsTabelle& t) { AktivierungUmkehren(t, t.Anzahl); }
// Aktiv := 1 at the even (odd) positions among 1..bis.
void GeradeZiehungenAktivieren(ZiehungsTabelle& t, int32_t bis);
void UngeradeZiehungenAktivieren(ZiehungsTabelle& t, int32_t bis);
// Only the last draw active.
void LetzteZiehungAktivieren(ZiehungsTabelle& t);
// A click on the Aktiv cell: 0 becomes 1, anything else 0.
void AktivUmschalten(ZiehungsTabelle& t, int32_t pos);

// The popup ranges from row r: "bis hierher" (1..r, when r > 0) and "ab hier"
// (r..Anzahl, when 0 < r <= Anzahl). False when they did nothing (no repaint).
bool BisHierherSetzen(ZiehungsTabelle& t, int32_t r, uint8_t wert);
bool AbHierSetzen(ZiehungsTabelle& t, int32_t r, uint8_t wert);

// The walks "bis alle Zahlen 1 mal gezogen": from a first row, one row after the
// other toward position 1 (aufwerts) or toward the end (abwerts), the numbers of the
// visited rows are counted until the stop condition holds at a row or the bound row
// is reached; then every visited row gets Aktiv := wert.
//  - AlleZahlen: every number 1..49 counted; the first row is r.
//  - DieseZiehung: every number of row r counted; row r itself is not visited.
// The walks bounded by simPosition-1 change nothing when they reach the last draw of
// the table without meeting their condition or their bound.
// Aufwerts from r, bound 1; nothing when r <= 0.
void AufwertsBisAlleZahlen(ZiehungsTabelle& t, int32_t r, uint8_t wert);
// Abwerts from r, bound Anzahl; nothing when r <= 0.
void AbwertsBisAlleZahlen(ZiehungsTabelle& t, int32_t r, uint8_t wert);
// Abwerts from r, bound simPosition-1; nothing when r <= 0.
void AbwertsBisAlleZahlenVorSim(ZiehungsTabelle& t, int32_t r, int32_t simPosition, uint8_t wert);
// Aufwerts from r-1, bound 1, until the numbers of row r are counted; nothing when r < 2.
void AufwertsBisZahlenDieserZiehung(ZiehungsTabelle& t, int32_t r, uint8_t wert);
// Abwerts from r+1, bound simPosition-1; nothing when r >= simPosition-1.
void AbwertsBisZahlenDieserZiehungVorSim(ZiehungsTabelle& t, int32_t r, int32_t simPosition, uint8_t wert);

// The block of anzahl draws from position pos, never at or beyond simPosition: runs
// only when bereit is 1 and clears it. Nothing further happens when pos >
// simPosition-1. True when it set the block (the grid is then repainted).
bool SetzeAbPosAnzahl(ZiehungsTabelle& t, int32_t pos, int32_t anzahl, int32_t simPosition, uint8_t& bereit,
                      uint8_t wert);
