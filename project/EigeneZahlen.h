#pragma once
// Own numbers: a short list of 6-number rows that the user ticks on a 7 x 7 board,
// kept in own-number files (*.qez) and handed to the project as its combinations.
//
// Own-number file, little-endian:
//   @0    int32   count, 0..500
//   @4    201 B   magic: length byte 35, "BRISOLANTER_5.0_EIGENE_ZAHLEN_DATEI", zero padding
//   @205  197 B   Info2: length byte (written 0), padding
//   @402  10 B per row, exactly as TEigeneZahl lies in memory
// A file is checked whole (size = 402 + 10 x count, the magic with its length byte,
// every row six different numbers 1..49) before the list changes; a file that fails
// leaves the list as it was. Saving replaces the file atomically.
#include "project/Kombination.h"
#include "shell/Tabelle.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct TEigeneZahl {
    uint16_t NR;
    uint8_t Z[6];     // Z1..Z6; rows entered on the board hold them ascending
    uint8_t Aktiv;    // 1 active, anything else inactive
    uint8_t Reserve;  // 0 in rows made here
};
static_assert(sizeof(TEigeneZahl) == 10);
static_assert(offsetof(TEigeneZahl, Z) == 2);
static_assert(offsetof(TEigeneZahl, Aktiv) == 8);

inline constexpr int32_t kMaxEigeneZahlen = 500;
inline constexpr char kEigeneZahlenKennung[] = "BRISOLANTER_5.0_EIGENE_ZAHLEN_DATEI";
inline constexpr qint64 kEigeneZahlenKopf = 402;
inline const QString kKeineEigeneZahlenDatei =
    QStringLiteral("Die ausgewählte Datei ist keine Brisolanter \"Eigene Zahlen\" Datei !");
inline const QString kEigeneZahlenVoll =
    QStringLiteral("Die Liste der eigenen Zahlen ist voll: sie fasst höchstens 500 Zahlenreihen.");

using EigeneZahlenTabelle = Tabelle<TEigeneZahl>;

// The program's list (500 rows) and its rows in use.
extern EigeneZahlenTabelle EigeneZahlen;
inline int32_t& AnzahlEigeneZahlen = EigeneZahlen.Anzahl;

// Anzahl := 0; in every row Z1..Z6 := 0 and Aktiv := 1 (NR and Reserve stay).
void EigeneZahlenZuruecksetzen(EigeneZahlenTabelle& t);

// Appends a row (NR = its position, Aktiv 1) with the six numbers ascending. False
// when the list is full or the numbers are not six different numbers 1..49.
bool EigeneZahlAnhaengen(EigeneZahlenTabelle& t, const std::array<uint8_t, 6>& zahlen);

// The active rows (Aktiv = 1) and the others.
int32_t AktiveEigeneZahlen(const EigeneZahlenTabelle& t);

// Keeps the rows with Aktiv = 1 in their order, numbered 1..k; returns k.
int32_t InaktiveEigeneZahlenEntfernen(EigeneZahlenTabelle& t);

// The project := the rows (only the active ones with nurAktive) in order, numbers
// ascending, NR 1.., active, counters 0. False (nothing changed) for an empty list.
bool EigeneZahlenInsProjekt(const EigeneZahlenTabelle& e, bool nurAktive, KombiTabelle& t);

// The file's bytes for rows 1..Anzahl.
QByteArray EigeneZahlenDatei(const EigeneZahlenTabelle& t);
// Writes them; on failure the old file stays and fehler says why.
bool EigeneZahlenSpeichern(const QString& datei, const EigeneZahlenTabelle& t, QString* fehler = nullptr);

struct TEigeneZahlenLaden {
    bool Ok = false;
    QString Meldung;   // when not Ok: kKeineEigeneZahlenDatei or a read error
    QString Info2;
};
// Replaces the list by the file's rows, when the file passes every check.
TEigeneZahlenLaden EigeneZahlenLaden(const QString& datei, EigeneZahlenTabelle& t);

// A 7 x 7 board of the numbers 1..49: cell [c][r] (1..7) holds the number
// (r - 1) x 7 + c and a mark. At most Grenze() cells can be marked by clicks (six
// for the own-number picker, v for the guarantee-system window).
class TZahlenBrett {
public:
    explicit TZahlenBrett(int grenze = 6);
    static int Zahl(int c, int r) { return (r - 1) * 7 + c; }
    bool Markiert(int c, int r) const { return Gueltig(c, r) && fMarke[static_cast<size_t>(Index(c, r))] == 1; }
    static bool Gueltig(int c, int r) { return c >= 1 && c <= 7 && r >= 1 && r <= 7; }
    int Grenze() const { return fGrenze; }
    void SetzeGrenze(int grenze) { fGrenze = grenze; }
    // All marks cleared.
    void Leeren();
    // A left click on a cell: toggles it while fewer than Grenze() are marked; with
    // Grenze() marked it only removes a mark. A cell outside 1..7 changes nothing.
    void Klick(int c, int r);
    int AnzahlMarkiert() const;
    // Exactly Grenze() marked.
    bool Vollstaendig() const { return AnzahlMarkiert() == fGrenze; }
    // The mark of number n (1..49; other numbers: not marked, nothing set).
    bool ZahlMarkiert(int n) const { return n >= 1 && n <= 49 && fMarke[static_cast<size_t>(n - 1)] == 1; }
    void ZahlSetzen(int n, bool markiert);
    // The first six marked numbers ascending (row by row, left to right).
    std::array<uint8_t, 6> Zahlen() const;
    // All marked numbers ascending.
    std::vector<uint8_t> MarkierteZahlen() const;

private:
    static int Index(int c, int r) { return (r - 1) * 7 + (c - 1); }
    std::array<uint8_t, 49> fMarke{};
    int fGrenze;
};
