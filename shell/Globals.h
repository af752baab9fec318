#pragma once
// The program-wide state: the tables every window reads, the ready and stop flags,
// folders and file names, the style name, version and processor facts. All of it
// lives for the whole run; GlobalsInitialisieren fills it before any window exists.
//
// Engine routines take the tables they work on as arguments; these globals are the
// one instance the windows hand them.
#include "draws/Ziehung.h"
#include "project/Kombination.h"
#include "shell/Befehlskatalog.h"
#include "shell/Berechnungen.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TMemIniFile;

// Draw tables (5000 records each) and their counts.
extern ZiehungsTabelle Ziehungen;           // the shown list: Saturday, or the shown part of Wednesday
extern ZiehungsTabelle MittwochsZiehungen;  // the whole Wednesday file
extern ZiehungsTabelle AktiveZiehungen;     // copies of the active draws (rebuilt by filters)
inline int32_t& AnzahlZiehungen = Ziehungen.Anzahl;
inline int32_t& AnzahlMittwochsZiehungen = MittwochsZiehungen.Anzahl;
// The hit evaluation's own count of the active draws; the copies count themselves
// (AktiveZiehungen.Anzahl), so an evaluation never changes how many copies are read.
extern int32_t AnzahlAktiveZiehungen;

// The project (13983816 records) and the temporary window's rows (65000).
extern KombiTabelle Kombinationen;
extern TempKombiTabelle TempKombinationen;
inline int32_t& AnzahlKombinationen = Kombinationen.Anzahl;
inline int32_t& AnzahlTempKombinationen = TempKombinationen.Anzahl;

// Raised by every change of the project's entries or their Aktiv bytes, so that the
// idle pass need not count 13983816 records when nothing changed.
extern uint64_t KombinationenStand;
inline void KombinationenGeaendert() { ++KombinationenStand; }

// Number masks of the 64-bit hit evaluation (bit n-1 for number n).
extern Tabelle<uint64_t> KombiMasken;
extern Tabelle<uint64_t> TempMasken;
inline int32_t& AnzahlKombiMasken = KombiMasken.Anzahl;
inline int32_t& AnzahlVergleichsMasken = TempMasken.Anzahl;

extern QString SamstagsDateiName;
extern QString MittwochsDateiName;

// 1 = no long operation runs; 0 = one runs, or the program has not yet been idle. It
// reads 0 to everything started from inside a pump of events (PumpeHaeltFlag): the
// Bereit guard of an action that changes the table refuses it while long work pumps.
extern uint8_t Bereit;
// 1 = the user asked the running long operation to stop.
extern uint8_t Abbruch;
// Whether long work holds the table: an operation under way (Bereit 0), work that holds
// a Leerlauf::Arbeit (a run, "Erstelle Spielkombinationen", "Zahlen-Info", the
// variations) or any loop that pumps events. Nothing that replaces the table, and no
// run or command the user starts, begins then (a script's own line is its run's work).
bool TabelleBelegt();
// Whether an action may change the table now (its rows, their activation or counters,
// its freeze and cache files): not while long work holds it (a Leerlauf::Arbeit, or a
// loop that pumps events: the user's click then comes from inside its pump), unless
// the caller is a script's own line, whose run holds the table for it. Every action
// that changes the table asks this first, or has a ready guard of its own, which reads
// 0 at every pump (PumpeHaeltFlag). What Bereit = 0 alone means is the guards' own.
bool TabelleAenderbar();

extern QString StyleName;               // at most 60 characters
extern uint8_t TrefferRueckstandModus;  // hit counters hold hit backlogs
extern int32_t AnzahlVorrunden;         // previous draws for the VR column; 1 at start

extern QString GemeinsamerAnwendungsdatenOrdner;  // special folders, no trailing separator
extern QString DokumenteOrdner;
extern QString GemeinsamerDokumenteOrdner;
extern QString Benutzername;

// Folders; each ends with '/', file names are appended directly.
extern QString ProgrammOrdner;      // install folder: help, updater, program
extern QString DruckKonfigOrdner;   // print layouts
extern QString SamstagsOrdner;      // draw files (the same folder for both lists)
extern QString MittwochsOrdner;
extern QString DatenOrdner;         // per-user data: settings, caches, freeze files
extern QString DruckVorlagenOrdner; // prefix of print template names (stays empty)
extern QString ProjekteOrdner;
extern QString ScripteOrdner;

extern QString VersionString;  // "major.minor.release.build"
extern uint32_t Hauptversion, Nebenversion, Ausgabeversion, Buildversion;

extern QString IniDateiName;   // the settings file
extern TMemIniFile* IniDatei;  // the settings file while one handler works on it

extern uint8_t SSE42Vorhanden;
extern uint8_t VollsystemIsRunning;
// 1 while a back-test or a script's creation of combinations runs.
extern uint8_t SimulationLaeuft;

extern QStringList Linkliste;     // help-video link list
extern uint8_t LinklisteGeladen;

// File names in DatenOrdner and beside the draw files.
inline const QString kIniDateiName = QStringLiteral("brisolanter50.col");
inline const QString kSamstagsDatei = QStringLiteral("losa.txt");
inline const QString kMittwochsDatei = QStringLiteral("lomi.txt");

// Fills the shared state, in the program's order: flags, special folders, user
// name, processor, install folder, folder and file names, the data folder, the
// draw files, the 3-hit wheel and the rank table. Runs once per start.
void GlobalsInitialisieren();
// Clears the folder, path and name texts at the end.
void GlobalsFinalisieren();

// The folders of the user's files (ProjekteOrdner, ScripteOrdner, DruckKonfigOrdner)
// are not made at start but when a file dialog or a save uses them: for a folder
// that is one of them, or lies in one, the whole missing path is created. Other
// folders are left alone. True when the folder exists afterwards.
bool BenutzerOrdnerAnlegen(const QString& ordner);

// The settings file for the length of one handler:
// IniLesen runs f only when the file exists (reading with the window's current
// values as defaults); IniSchreiben runs f only when the data folder exists,
// on the file's current content (or empty), and writes it back. Both hold the file
// in IniDatei while f runs. IniSchreiben returns false when the file could not be written.
template <class F> void IniLesen(F&& f);
template <class F> bool IniSchreiben(F&& f);

#include "platform/IniDatei.h"
#include <QDir>
#include <QFileInfo>

// IniDatei names ini while it lives, and what it named before once it ends, also
// when the handler throws.
class TIniDateiBindung {
public:
    explicit TIniDateiBindung(TMemIniFile& ini) : fVorher(IniDatei) { IniDatei = &ini; }
    ~TIniDateiBindung() { IniDatei = fVorher; }
    TIniDateiBindung(const TIniDateiBindung&) = delete;
    TIniDateiBindung& operator=(const TIniDateiBindung&) = delete;

private:
    TMemIniFile* fVorher;
};

template <class F>
void IniLesen(F&& f) {
    if (IniDateiName.isEmpty() || !QFileInfo(IniDateiName).isFile()) return;
    TMemIniFile ini(IniDateiName);
    TIniDateiBindung bindung(ini);
    f(static_cast<const TMemIniFile&>(ini));
}

template <class F>
bool IniSchreiben(F&& f) {
    if (IniDateiName.isEmpty() || !QFileInfo(QFileInfo(IniDateiName).absolutePath()).isDir()) return false;
    TMemIniFile ini(IniDateiName);
    {
        TIniDateiBindung bindung(ini);
        f(ini);
    }
    return ini.UpdateFile();
}
