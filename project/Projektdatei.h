#pragma once
// Project files (*.qzr), little-endian:
//   @0      int32   N, the number of combinations (0..13983816)
//   @4      201 B   magic: length byte, text, zero padding; written
//                   "BRISOLANTER_5.0.3_DATEI", also read "BRISOLANTER_5.0_DATEI"
//   @205    197 B   Info2: length byte, at most 196 ANSI characters, padding
//   @402    40000 B the notes, 20000 UTF-16 code units (only with 5.0.3)
//   @40402 (or @402) N records of 28 bytes, exactly as TKombination lies in memory.
//
// A file is checked completely before the project changes: the magic, the count,
// the file size (header + 28 N) and every record's numbers (six ascending numbers in
// 1..49). The records are read into the project's table itself, and what the table
// gets is what was checked as it came in. A file that fails its checks leaves the
// project as it was; one that changes after a loaded project's check and fails the
// read that follows leaves the table empty (never part of one project and part of
// the other). Saving goes through a temporary file that replaces the old one only when
// it is complete.
#include "project/Kombination.h"
#include "project/Rueckmeldung.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

inline constexpr char kProjektKennung[] = "BRISOLANTER_5.0.3_DATEI";
inline constexpr char kProjektKennungAlt[] = "BRISOLANTER_5.0_DATEI";
inline constexpr qint64 kProjektKopf = 40402;
inline constexpr qint64 kProjektKopfAlt = 402;
inline const QString kKeineProjektDatei = QStringLiteral("Die ausgewählte Datei ist keine Brisolanter Datei !");
inline const QString kProjektOhneSpeicher =
    QStringLiteral("Die Datei %1 kann nicht geladen werden.\nEs ist nicht genügend Arbeitsspeicher frei.");
inline const QString kProjektZuGross = QStringLiteral(
    "Die ausgewählte Datei zusammen mit der bereits geladenen Datei enthalten mehr Kombinationen als "
    "13983816\r\nBitte entfernen (filtern) Sie weitere Kombinationen aus einer der beiden Dateien !");

struct TProjektDateiErgebnis {
    bool Ok = false;
    QString Meldung;          // for the message box when not Ok
    QByteArray Kennung;       // the magic text read (without length byte and padding)
    QString Info2;            // the Info2 field
    bool MitNotizen = false;  // the file has a notes block (5.0.3)
    QString Notizen;          // its text, up to the first zero unit
    int32_t Anzahl = 0;       // records read
    bool Geleert = false;     // not Ok, and the table was emptied (no longer the old project)
};

// Writes entries 1..Anzahl in the 5.0.3 form with info2 (cut to 196 ANSI
// characters) and the first 20000 code units of the notes. Status text "Projekt
// wird gespeichert". On failure the file on disk is unchanged and fehler holds why.
// Without ersetzen the file is written only where no file (nor a link) has its name
// when it is put there; where one has, nothing is written, vorhanden is set and
// fehler left alone.
bool ProjektSpeichern(const QString& datei, const KombiTabelle& t, const QString& info2, const QString& notizen,
                      QString* fehler = nullptr, const TRueckmeldung& rueckmeldung = {}, bool ersetzen = true,
                      bool* vorhanden = nullptr);

// Replaces the project by the file's records (counters and Aktiv as stored).
// Status text "Projekt wird geladen"; Ok reports the project's counts (Gezaehlt).
// Not Ok: Meldung is kKeineProjektDatei (or a read error, or kProjektOhneSpeicher) and
// the table is unchanged, unless Geleert. Over a loaded project the file is read twice:
// checked through a small buffer, then into the table; no memory in proportion to the
// file is taken.
TProjektDateiErgebnis ProjektLaden(const QString& datei, KombiTabelle& t, const TRueckmeldung& rueckmeldung = {});

// Appends the file's records behind the project, numbered M+1.. (M = entries
// before); the project's notes stay (the file's are read and skipped, MitNotizen
// tells whether it had them). Not Ok: kProjektZuGross when the two together exceed
// the table, kKeineProjektDatei for a file that fails the checks; nothing appended.
TProjektDateiErgebnis ProjektAnhaengen(const QString& datei, KombiTabelle& t);

// Tests: called after each block of records read from a file, with whether the block
// was read for the check alone and the number of records from the start of the record
// part to the block's end (the file is then changed while it is read). Empty: nothing.
void SetzeProjektLeseHook(std::function<void(bool, int64_t)> hook);
// Tests: a save without ersetzen takes the way of a file system that cannot rename
// without replacing (a second link).
void SetzeProjektSpeichernOhneNoReplace(bool ohne);
