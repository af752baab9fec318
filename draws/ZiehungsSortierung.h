#pragma once
// Sorting the draw table by one of the 26 data columns of the draws window, ascending
// or descending. Equal keys keep their relative order, exactly as exchange passes over
// neighbouring rows that swap only a pair strictly out of order. Records move whole;
// NR moves with its draw.
#include "draws/Ziehung.h"
#include "shell/SortZustand.h"

#include <QString>
#include <cstdint>

// Columns of the draws window: 1 NR, 2 Tag, 3 Monat, 4 Jahr, 5 Woche, 6..11 Z1..Z6,
// 12 SZ, 13 Gerade, 14 Ungerade, 15 Hoch, 16 Tief, 17 Summe, 18 RZD, 19 VR, 20 E1,
// 21..25 M2..M6, 26 Aktiv.
inline constexpr int32_t kZiehungsSpalten = 26;
namespace ZiehungsSpalte {
inline constexpr int32_t NR = 1, Tag = 2, Monat = 3, Jahr = 4, Woche = 5, Z1 = 6, SZ = 12, Gerade = 13,
                         Summe = 17, RZD = 18, VR = 19, E1 = 20, M2 = 21, M6 = 25, Aktiv = 26;
}

// The key of a column: the field as an unsigned number of its width, RZD signed.
int64_t ZiehungsSchluessel(const TZiehung& z, int32_t spalte);

// Sorts draws 1..Anzahl by the column; false (nothing changes) for a column outside 1..26.
bool SortiereZiehungen(ZiehungsTabelle& t, int32_t spalte, bool aufsteigend);

// The status text of that sort: "Elemente werden nach Z1-Spalte sortiert",
// "Elemente werden absteigend nach Wochen-Spalte sortiert", ...; empty for a column
// outside 1..26.
QString SortierText(int32_t spalte, bool aufsteigend);

// Whether draws 1..Anzahl are in order of the column's key, in each direction
// (keys all equal are in neither).
TSpaltenordnung ZiehungsSpaltenordnung(const ZiehungsTabelle& t, int32_t spalte);

// The order the draws are in (see SortZustandErmitteln), bisher first when given.
TSortZustand ZiehungsSortZustand(const ZiehungsTabelle& t, const TSortZustand* bisher = nullptr);
