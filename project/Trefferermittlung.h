#pragma once
// Hit evaluation of the project: for every combination, how many comparison rows
// (the active draws, or the temporary window's rows) share exactly 0..6 numbers
// with it; the hit backlogs; and the 21 hit sums.
//
// These routines do not look at Bereit and do not switch the backlog mode: the
// window's command guards them and calls SetColorateModus around them. They pump
// pending events and stop on Abbruch (see Rueckmeldung.h).
#include "draws/Ziehung.h"
#include "project/Kombination.h"
#include "project/Projektzahlen.h"
#include "project/Rueckmeldung.h"
#include "shell/Zahlen.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// Numbers two masks share (masks as KombiBitmaske makes them, shell/Zahlen.h).
inline int GemeinsameBits(uint64_t a, uint64_t b) { return std::popcount(a & b); }

// The mask tables of the evaluation row by row: the masks of entries 1..Anzahl of
// the project; of the active draws (Aktiv not 0) in draw order; of all temporary
// rows. Each table's Anzahl becomes the number of masks written.
void KombiMaskenErstellen(const KombiTabelle& t, Tabelle<uint64_t>& masken);
void ZiehungsMaskenErstellen(const ZiehungsTabelle& ziehungen, Tabelle<uint64_t>& masken);
void TempMaskenErstellen(const TempKombiTabelle& temp, Tabelle<uint64_t>& masken);
// The same as plain lists.
std::vector<uint64_t> AktiveZiehungsMasken(const ZiehungsTabelle& ziehungen);
std::vector<uint64_t> TempZeilenMasken(const TempKombiTabelle& temp);

enum class TAuswertung {
    Leer,         // the project is empty (backlogs: or no draw is active); see each routine
    Fertig,       // every counter holds its new value
    Abgebrochen,  // stopped by Abbruch; see each routine for what the counters hold
};

// Hits of entries 1..Anzahl against the active draws (Aktiv not 0). With
// mitVorigemLoeschen the counters start from 0 (ZaehlerGeloescht is called then:
// the hit sums are 0 from that moment), else the hits are added to them (16-bit,
// wrapping). A stop (Abbruch, also when already set at the start while a draw is
// active) leaves every counter of the project 0 and returns Abgebrochen; the window
// then leaves the hit sums as they were. Leer: empty project, nothing changed.
// Status texts: "Trefferermittlung wird initialisiert", "Auswerten a / n",
// "Treffer löschen". Having counted, it reports the project's counts afterwards
// (Gezaehlt), unless the table was changed in one of its pumps.
TAuswertung TrefferErmitteln(KombiTabelle& t, const ZiehungsTabelle& ziehungen, bool mitVorigemLoeschen,
                             const TRueckmeldung& rueckmeldung = {});
// The same against every row 1..Anzahl of the temporary window, active or not.
TAuswertung TrefferErmittelnMitTemp(KombiTabelle& t, const TempKombiTabelle& temp, bool mitVorigemLoeschen,
                                    const TRueckmeldung& rueckmeldung = {});
// The same against rows given as number masks (the common core of both).
TAuswertung TrefferErmittelnGegen(KombiTabelle& t, std::vector<uint64_t> zeilenMasken, bool mitVorigemLoeschen,
                                  const TRueckmeldung& rueckmeldung = {});

// Hit backlogs against the n active draws (Aktiv not 0), in draw order: T_h := the
// number of active draws after the last one with exactly h hits (n when there is
// none). Leer when the project is empty or no draw is active: the counters of the
// project are 0 and the backlog mode is not entered. Otherwise ZaehlerGeloescht is
// called once before counting (the window switches the backlog mode on there),
// groesteZahl[h] becomes the largest T_h, and a stop (tested every 5000
// combinations) returns Abgebrochen with the combinations before the stop holding
// their backlogs and the rest 0. Status text: "Trefferrückstände ermitteln k / N".
TAuswertung TrefferRueckstaendeErmitteln(KombiTabelle& t, const ZiehungsTabelle& ziehungen,
                                         std::array<int32_t, 7>& groesteZahl, const TRueckmeldung& rueckmeldung = {});

// How the counting pass counts: by the cost of each way (the default), or always
// row by row, or always from the subset tables (Teilmengenzaehlung.h), for tests and
// benchmarks. Every way gives the same counters.
enum class TZaehlweise { NachKosten, Direkt, Teilmengen };
void SetzeZaehlweise(TZaehlweise weise);
// Whether the cost rule counts that many records against that many rows row by row.
bool DirektZaehlen(int64_t kombinationen, int64_t zeilen);

// Threads of the hit evaluation's counting pass: 0 (the default) uses the worker
// threads (platform/Parallel.h); the result does not depend on it.
void SetzeAuswertungsFaeden(int32_t faeden);

// The largest value of each hit counter T0..T6 over entries 1..Anzahl (0 for an
// empty project): the scale of the backlog colours.
std::array<int32_t, 7> GroessteTrefferwerte(const KombiTabelle& t);

// The 21 hit sums (project/Projektzahlen.h); all 0 in backlog mode.
TTrefferSummen TrefferSummeBerechnen(const KombiTabelle& t, bool rueckstandModus);

// The project's active combinations and hit sums (outside the backlog mode), from
// one pass over entries 1..Anzahl shared among the worker threads.
TProjektZahlen ProjektZahlenZaehlen(const KombiTabelle& t);
