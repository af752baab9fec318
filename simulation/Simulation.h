#pragma once
// The back-test of a script over past draws and everything the simulation window
// does with its script, results and files, without the window: the window supplies
// the TSimUmgebung (its period fields, the project's hit evaluation, repaints, status
// texts, dialogs) and keeps its controls in step with this state.
//
// For every draw position from the start draw to the end draw the active script
// lines run as if that draw were the next one (the draws window's commands see only
// the draws before it); the combinations that remain are then scored against that
// draw and the following ones ("Laufzeit"), and the hits are summed per draw.
#include "draws/Ziehung.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/Script.h"
#include "simulation/Scriptdatei.h"
#include "simulation/SimErgebnisse.h"
#include "simulation/Simulationsbericht.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

inline const QString kScriptStandardName = QStringLiteral("Brisolanter Script-Datei.qzs");
inline const QString kErgebnisStandardName = QStringLiteral("Simulation Ergebnisse.txt");
inline const QString kScriptDateiFilter =
    QStringLiteral("Brisolanter Script-Datei (*.qzs)|*.qzs|Alle Dateien (*.*)|*.*");
inline const QString kErgebnisDateiFilter =
    QStringLiteral("Brisolanter Simulation Ergebnis (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
inline const QString kTextAusgefuehrt = QStringLiteral("Script wird ausgeführt");
inline const QString kTextGestoppt = QStringLiteral("Script wurde gestopt....  einen Moment bitte.");
inline const QString kTextSpielzahlen = QStringLiteral("Spielzahlen werden durch das Script erstellt");
inline const QString kFalscheScriptDatei = QStringLiteral("Die ausgewählte Datei ist keine Brisolanter-Script-Datei");

class TSimUmgebung {
public:
    virtual ~TSimUmgebung() = default;
    // The period fields: start draw, end draw, Laufzeit.
    virtual int32_t StartZiehung() = 0;
    virtual int32_t EndZiehung() = 0;
    virtual int32_t Laufzeit() = 0;
    // The project's hit evaluation against the active draws (clearing the counters
    // first), called with Bereit = 1: kombis := the project's size, summen[k] := its
    // combinations with k hits. False when it was stopped.
    virtual bool Trefferermittlung(int32_t& kombis, TTrefferZahlen& summen) = 0;
    // The active draws into the project as its combinations.
    virtual void ZiehungenInsProjekt() = 0;
    // Before a run replaces the project: the question whether to save a changed one
    // (the project window's); false when nothing may run.
    virtual bool ProjektAenderungenSichern() { return true; }
    // After a run: the table holds the run's project, under a name of its own.
    virtual void ProjektNeuBenennen() {}

    virtual void Pumpen() {}                       // pending events
    virtual void ZeileZeigen(int32_t) {}           // script line into view, repainted
    virtual void ScriptNeuZeichnen() {}            // script grid (rows and repaint)
    virtual void EditorZeigen() {}                 // lists and parameter fields from the editor state
    virtual void Status(const QString&) {}         // panel 3 of the result status bar
    virtual void ErgebnisZeilen(int32_t) {}        // rows of the result grid (and its count panel)
    virtual void ErgebnisZeileGeaendert() {}       // a row received sums
    virtual void ErgebnisseZeigen() {}             // result grid realigned and repainted
    virtual void RatiosZeigen() {}                 // ratio and hit-sum grids
    virtual void ZiehungenNeuZeichnen() {}         // the draws grid
    virtual void KnoepfeFreigeben(bool) {}         // the window's controls during a run
    virtual void LaufEnde() {}                     // project and draws grids, the project's hit sums
    virtual void CachesLoeschen() {}               // the shown list's simulation caches
    // The report file (save dialog and the overwrite question); empty when not taken.
    virtual QString ErgebnisDateiFragen(const QString&) { return {}; }
    virtual void ErgebnisDateiAnzeigen(const QString&) {}  // panel 6 of the script status bar
    // The date of the next draw; false when cancelled.
    virtual bool NaechstesDatumFragen(QDate&) { return false; }
    virtual void Meldung(const QString&) {}
    virtual void TitelSetzen(const QString&) {}    // the window caption's file name
};

class TSimulation {
public:
    TSimulation(ZiehungsTabelle& ziehungen, TSimUmgebung& umgebung);

    TScript Script;
    TScriptPuffer Puffer;
    TEditor Editor;
    TSimErgebnisse Ergebnisse;
    TScriptDateiFelder Felder;
    QString fFilename = kScriptStandardName;
    QString fFilenameSimulationErgebnisse;  // empty until a report file was chosen
    QByteArray SimKopfText;
    int32_t SimDurchlauf = 0;
    int32_t SimWiederholungen = 1;
    uint8_t WiederholungGesetzt = 0;
    uint8_t ScriptGeaendert = 0;

    // The script objects of active lines whose window is not there (ascending).
    std::vector<int32_t> FehlendeObjekte() const;
    // Refuses (with the message) when FehlendeObjekte is not empty.
    bool FensterVorhanden();
    bool HatSpeicherBefehl() const;
    // True when a line (active or not) depends on the date of the next draw.
    bool DatumNoetig() const;

    enum class TStart : uint8_t { Gelaufen, NichtBereit, FensterFehlen, Abgelehnt };
    // The start button: a run of all repetitions (refused while TabelleBelegt, while a
    // window of the script is missing, when the changed project is not let go, or when
    // the report file is not chosen). Each run, "Erstelle Spielkombinationen" and
    // "Zahlen-Info" ask about a changed project once, before they change anything, and
    // hold a Leerlauf::Arbeit while they run: the end of the program waits for them.
    TStart KombiSimBtnClick();
    // The run with all its repetitions.
    void Starten1Click();
    // Scoring of the pass at SimPosition.
    void Auswerten();
    void CalcRatio();
    // No result row, the ratios and hit sums 0; the grids show it.
    void ClearSim();
    // "Erstelle Spielkombinationen nach diesem Script": one pass for the draw after
    // the last (refused when the draw table is full or the date is not given).
    TStart SpielzahlenErstellenBtnClick();
    // "Zahlen-Info": each draw's numbers scored against the draws before it.
    TStart ZahlenInfo1Click();
    // "Befehl ausführen": the command once, at the start draw (refused while Bereit is
    // not 1 or TabelleBelegt, or when the object's window is missing). "Erstelle
    // Spielkombinationen" and "Zahlen-Info" are refused while TabelleBelegt too. "Wiederhole Simulation" starts a
    // run: it asks about a changed project first.
    TStart BefehlTest(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2);
    // Object 31's command method.
    void SimulationScriptBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

    // Chooses the report file and writes the script's listing into it.
    bool ErgebnisDateiWaehlen();
    // Appends one block to the report file; nothing without a file.
    bool ErgebnisseSpeichern(const QString& aFilename, int32_t aDurchlauf);

    // Script files. Speichern writes aFilename; the error text on failure.
    bool SaveToFile(const QString& aFilename, QString* fehler = nullptr);
    // Reads aFilename; a refused file changes nothing and shows its message.
    bool LoadFromFile(const QString& aFilename);
    // "&Neues Simulation-Script erstellen": default name, empty script and results.
    void NeuesScript();

    // The result rows sorted by a column (not while a run adds into them).
    void ErgebnisseSortieren(int aCol, bool aufsteigend);

private:
    bool durchgang();
    void zeileAusfuehren(const TScriptZeile& z);
    void trefferSummieren(int32_t aPosition, int32_t kombis, const TTrefferZahlen& summen);
    void parameterAendern(int32_t aBefehl, int32_t zeile, int32_t um);
    void wiederholen(int32_t anzahl);

    ZiehungsTabelle& fZiehungen;
    TSimUmgebung& fU;
    int fTiefe = 0;           // depth of Starten1Click (command 31 runs it from inside)
    bool fGestoppt = false;   // a pass of this repetition saw the stop
    int32_t fStart = 0, fEnde = 0, fLaufzeit = 1;  // the period of the running repetition
};

// A period preset for the last `wochen` draws of n (0: the whole table): start and end,
// kept within 2..n as the period fields keep them.
std::pair<int32_t, int32_t> Voreinstellung(int32_t wochen, int32_t n);
