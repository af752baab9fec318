#pragma once
// The draw files "losa.txt" (Saturday) and "lomi.txt" (Wednesday): ANSI text, CR LF,
// a header line, then one draw a line, oldest first: day, month, year, the six
// numbers ascending and the super number, as decimals separated by tabs. A draw's NR
// is the position of its line among the draw lines.
//
// The Wednesday file is read whole into the Wednesday table; its first 972 draws are
// kept there and never shown, the shown Wednesday list is the file from its 973rd
// draw on, renumbered from 1.
#include "draws/Ziehung.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

inline constexpr int32_t kVerborgeneMittwochsZiehungen = 972;
inline constexpr char kZiehungsdateiKopf[] = "tag\tmonat\tjahr\tzahl1\tzahl2\tzahl3\tzahl4\tzahl5\tzahl6\tsuperzahl";

// Sets every field of every record to 0 and the count to 0.
void LoescheZiehungen(ZiehungsTabelle& t);

// Reads the draw lines of a file's content into records 1.. of t, as many as the
// table holds (further lines are ignored), and sets the count; each record read is
// written whole (NR := its position, derived fields and Aktiv 0). The first line is
// skipped whatever it holds; blank lines are skipped. A field is converted as a
// decimal integer with leading blanks and a sign allowed and nothing after the
// digits ("7 " reads as 0, " 7" as 7); a field that does not convert reads as 0; the
// low 8 bits (16 for the year) are kept. Fields after the tenth are ignored.
int32_t LeseZiehungen(const QByteArray& inhalt, ZiehungsTabelle& t);
// The same from a file; a file that is missing or cannot be read gives 0 draws.
int32_t LeseZiehungsdatei(const QString& datei, ZiehungsTabelle& t);

// True when the content is a draw file: the header line, and at least one line that
// holds a draw with a real date, six distinct numbers 1..49 and a super number 0..9.
bool IstZiehungsdatei(const QByteArray& inhalt);

// The text of a draw file with the draws of the spans, in their order.
QByteArray ZiehungsdateiText(std::span<const TZiehung> teil1, std::span<const TZiehung> teil2 = {});

// Replaces the file by the content, atomically (a temporary file beside it, then a
// rename): the old file stays whole when anything fails. A file that exists must be
// writable; with nurVorhandene a missing file is not created either. False when
// nothing was written.
bool DateiErsetzen(const QString& datei, const QByteArray& inhalt, bool nurVorhandene);

// Clears z, reads the Saturday file into it, sorts the numbers of every draw and
// derives the statistics. Afterwards every draw is inactive.
void LadeSamstagsziehungen(ZiehungsTabelle& z, const QString& datei, int32_t anzahlVorrunden);

// Clears the Wednesday table and reads the Wednesday file into it; z becomes the
// shown list (the file's draws from the 973rd on, NR from 1) with its statistics,
// every draw inactive. Records of z beyond the count keep what they held.
void LadeMittwochsziehungen(ZiehungsTabelle& mittwoch, ZiehungsTabelle& z, const QString& datei,
                            int32_t anzahlVorrunden);

// Writes the draws of z in table order. Only an existing, writable file is written.
// False when the file was not written.
bool SpeichereSamstagsziehungen(const ZiehungsTabelle& z, const QString& datei);

// Puts the draws of z behind record 972 of the Wednesday table (also when the file is
// then not written) and writes the file: the first 972 draws of the file unchanged,
// then the shown list. When the file held fewer than 972 draws, only those are
// written before the shown list (the cleared records behind them are no draws). Only
// an existing, writable file is written; false when it was not written, or when the
// shown list does not fit into the Wednesday table beside the first 972 draws.
bool SpeichereMittwochsziehungen(ZiehungsTabelle& mittwoch, const ZiehungsTabelle& z, const QString& datei);
