#pragma once
// The draw files "losa.txt" (Saturday) and "lomi.txt" (Wednesday): ANSI text, CR LF,
// a header line, then one draw a line, oldest first: day, month, year, the six
// numbers ascending and the super number, as decimals separated by tabs. A draw's NR
// is its position among the draws loaded. Files from elsewhere are read as well: a
// line ends at CR LF, LF or CR, a UTF-8 byte-order mark before the first line is
// skipped, blank lines are passed over, and a file may lack the header.
//
// The Wednesday file is read whole into the Wednesday table; its first 972 draw lines
// (the lines after the header line, whatever that holds; in a file without a header
// its first line is the first draw line) are kept there and never shown, the shown
// Wednesday list is the file from its 973rd draw line on, renumbered from 1.
//
// A line that holds no draw is not loaded: the load reports it (TLadebericht), and a
// save that would drop it keeps the file as it was under another name first. So does
// a save that would drop the text after a draw's tenth field.
#include "draws/Ziehung.h"
#include "draws/Ziehungshinweise.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int32_t kVerborgeneMittwochsZiehungen = 972;
inline constexpr char kZiehungsdateiKopf[] = "tag\tmonat\tjahr\tzahl1\tzahl2\tzahl3\tzahl4\tzahl5\tzahl6\tsuperzahl";

// Which of the two lists, and so which file: Saturday ("losa.txt") or Wednesday ("lomi.txt").
enum class Ziehungsliste : uint8_t { Samstag, Mittwoch };

// The rule for a draw: a date that exists with a year of four digits, six distinct
// numbers 1..49 (in any order), a super number 0..9. Every record a load puts into a
// table, except the hidden Wednesday lines kept as text, satisfies it.
bool IstZiehung(const TZiehung& z);

// A line among the first 972 of the Wednesday file that holds no draw: its place
// among the draw lines (1..972; its record is cleared) and its text, which the
// Wednesday file is written back with.
struct TVerborgeneZeile {
    int32_t Position = 0;
    QByteArray Text;
};
using TVerborgeneZeilen = std::vector<TVerborgeneZeile>;

// Sets every field of every record to 0 and the count to 0.
void LoescheZiehungen(ZiehungsTabelle& t);

// Reads the draw lines of a file's content into records 1.. of t and sets the count.
// A line ends at CR LF, LF or CR; a byte-order mark before the first line is skipped.
// Blank lines are skipped wherever they are. The first line that is not blank is the
// header line: the header the program writes (kZiehungsdateiKopf, nothing before or
// after it) is passed over, a draw is loaded as the first draw line (a file without a
// header), anything else is left out and counted. A line is a draw when its first ten fields convert and make a draw
// (IstZiehung); fields after the tenth do not change the draw, but a draw whose line
// has text there (anything but blanks and tabs) is counted in bericht (MitZusatz),
// since a write does not keep that text. A field is converted as a decimal integer with leading
// blanks and a sign allowed and nothing after the digits ("7 " does not convert,
// " 7" reads as 7); a field longer than 255 characters does not convert (so its
// line is no draw). Each draw is written
// whole into the next record (NR := its position, derived fields and Aktiv 0); a
// line that is no draw is left out and counted in bericht, and so are the lines
// after the table is full (NichtGelesenAb). A file of the header alone is an empty
// list.
//
// With verborgen (the Wednesday file) the first 972 draw lines (the lines after the
// header line; a header line that is a draw is the first of them) take records 1..972
// whatever they hold: a line that is no draw gets a cleared record (NR set) and its
// text goes into verborgen.
// They are not reported. A Wednesday file in which no line is a draw is read as a
// Saturday file: nothing is hidden, every line that is not blank is reported.
int32_t LeseZiehungen(const QByteArray& inhalt, ZiehungsTabelle& t, TLadebericht* bericht = nullptr,
                      TVerborgeneZeilen* verborgen = nullptr);
// The same from a file; a file that is missing or cannot be read gives 0 draws. The
// report names the file. Of a file longer than 16 MB only the whole lines of its
// first 16 MB are read; the report tells the first line not read (NichtGelesenAb).
int32_t LeseZiehungsdatei(const QString& datei, ZiehungsTabelle& t, TLadebericht* bericht = nullptr,
                          TVerborgeneZeilen* verborgen = nullptr);

// True when the content is a draw file: the header the program writes as its header
// line, and at least one line that holds a draw.
bool IstZiehungsdatei(const QByteArray& inhalt);

// The text of a draw file with the draws of the spans, in their order.
QByteArray ZiehungsdateiText(std::span<const TZiehung> teil1, std::span<const TZiehung> teil2 = {});

// Replaces the file by the content, atomically (a temporary file beside it, then a
// rename): the old file stays whole when anything fails. A file that exists must be
// writable; with nurVorhandene a missing file is not created either. False when
// nothing was written.
bool DateiErsetzen(const QString& datei, const QByteArray& inhalt, bool nurVorhandene);

// The result of writing a draw file.
struct TSpeicherergebnis {
    bool Geschrieben = false;
    // Where the file as it was is kept: it held lines that its load leaves out (as
    // the list's load reads it into a table of kapazitaet records), and the new
    // content does not hold them. Empty when no copy was needed.
    QString Sicherung;
    // Why the file was not written, for the user, when the reason is not that it is
    // missing or read-only: it cannot be read, or the copy it needed failed.
    QString Fehler{};
    explicit operator bool() const { return Geschrieben; }
    // Into the hints of an action: the copy kept of the file, or why it was not written.
    void HinweiseAufnehmen(TZiehungsHinweise& h, const QString& datei) const;
};

// DateiErsetzen for a draw file: before a file is replaced that holds lines its load
// would leave out, or draws with text after their tenth field, it is copied unchanged
// to a new name beside it ("losa_sicherung.txt", else "losa_sicherung_2.txt", ...; an
// existing file is never overwritten). When either write fails, nothing is left
// changed. A file that exists but cannot be read is not written (what it holds is not
// known), nor one whose copy fails; Fehler then says why.
TSpeicherergebnis ZiehungsdateiErsetzen(const QString& datei, const QByteArray& inhalt, bool nurVorhandene,
                                        Ziehungsliste liste, int32_t kapazitaet = kMaxZiehungen);

// Clears z, reads the Saturday file into it, sorts the numbers of every draw and
// derives the statistics. Afterwards every draw is inactive. Returns what was left out.
TLadebericht LadeSamstagsziehungen(ZiehungsTabelle& z, const QString& datei, int32_t anzahlVorrunden);

// Clears the Wednesday table and reads the Wednesday file into it (verborgen takes
// the hidden lines that are no draws); z becomes the shown list (the file's draws
// from the 973rd draw line on, NR from 1) with its statistics, every draw inactive.
// Records of z beyond the count keep what they held. Returns what was left out of
// the shown list.
TLadebericht LadeMittwochsziehungen(ZiehungsTabelle& mittwoch, TVerborgeneZeilen& verborgen, ZiehungsTabelle& z,
                                    const QString& datei, int32_t anzahlVorrunden);

// Writes the draws of z in table order. Only an existing file that can be read and
// written is written (as ZiehungsdateiErsetzen does).
TSpeicherergebnis SpeichereSamstagsziehungen(const ZiehungsTabelle& z, const QString& datei);

// Puts the draws of z behind record 972 of the Wednesday table (also when the file is
// then not written) and writes the file: the first 972 draw lines of the file as they
// were (the draws as their records, the lines in verborgen as their text), then the
// shown list. When the file held fewer than 972 lines, only those are written before
// the shown list (the cleared records behind them are no draws). Only an existing
// file that can be read and written is written (as ZiehungsdateiErsetzen does);
// not written either when the shown list does not fit into the Wednesday table
// beside the first 972 draws.
TSpeicherergebnis SpeichereMittwochsziehungen(ZiehungsTabelle& mittwoch, const TVerborgeneZeilen& verborgen,
                                              const ZiehungsTabelle& z, const QString& datei);
