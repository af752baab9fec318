#pragma once
// The simulation window "Simulation-Fenster": the script editor (lines built from the
// command catalogue, tried one by one), the simulation period, the back-test run with
// its result rows, ratios and hit sums, the script files and the result report.
// Script object 31 "SIMULATION" is this window's own; the dispatcher reaches every
// other window through the registry of simulation/Befehlsverteiler.h.
//
// The window is thin: the script, the results and the run are the engine's
// (simulation/Simulation.h); the window keeps its controls in step with them and
// supplies what the run needs of the program (TSimUmgebung).
#include "shell/Farben.h"
#include "shell/windows/Formular.h"
#include "simulation/Simulation.h"

#include <QHash>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QToolButton;
class TSortBtnDrawGrid;
class TStatusBar;

class TSimForm : public QWidget, public TFormular, private TSimUmgebung {
public:
    TSimForm();
    ~TSimForm() override;
    QWidget* Widget() override { return this; }
    // Grids, empty script and results, settings; registers object 31 and the window.
    void FormCreate() override;
    // Writes the settings.
    void FormDestroy() override;
    // The hit-sum grid's row height from its font (the font's point size at the
    // screen's resolution, + 4) and its panel's height (+ 30).
    void TrefferSummenHoeheSetzen();

    TSimulation& Simulation() { return *fSim; }
    const TSimulation& Simulation() const { return *fSim; }

    // Fields.
    int LastSelection = 1;  // grid used last: 1 script, 2 ratio, 3 hit sums, 4 results
    QPoint Klickpunkt;      // column (x) and row (y) of the last right click
    bool P1Save = false, P2Save = false;
    // The colour dialog of "&Farben für" (tests replace it): false when cancelled.
    std::function<bool(TColor&)> Farbwahl;

    // Controls.
    QMenuBar* MainMenu1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* SpielzahlenErstellenBtn = nullptr;
    QToolButton* VideoHelpBtn = nullptr;
    QWidget* Panel2 = nullptr;
    QSpinBox* StartZiehungSpin = nullptr;
    QSpinBox* EndZiehungSpin = nullptr;
    QSpinBox* LaufzeitSpin = nullptr;
    QPushButton* StandardwerteBtn = nullptr;
    QComboBox* FensterCombo = nullptr;
    QComboBox* BefehlCombo = nullptr;
    QSpinBox* Param1Spin = nullptr;
    QSpinBox* Param2Spin = nullptr;
    QToolButton* KombiSimBtn = nullptr;
    QToolButton* SpeedButton3 = nullptr;  // stop
    QPushButton* LeerzeileBtn = nullptr;
    QPushButton* BefehlLoeschenBtn = nullptr;
    QPushButton* BefehlErsetzenBtn = nullptr;
    QPushButton* BefehlEinfuegenBtn = nullptr;
    QPushButton* BefehlTestBtn = nullptr;
    QToolButton* SwapBtn = nullptr;
    QToolButton* AktivierenBtn = nullptr;
    QToolButton* DeaktivierenBtn = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel5 = nullptr;
    TSortBtnDrawGrid* SBGridScript = nullptr;
    // 0 "Elemente", 1 lines, 2 tick, 3 active, 4 cross, 5 inactive, 6 "Ergebnisse: ..."
    TStatusBar* StatusBar = nullptr;
    QWidget* Panel8 = nullptr;
    TSortBtnDrawGrid* SBGridRatio = nullptr;
    QWidget* Panel9 = nullptr;
    TSortBtnDrawGrid* SimulationTreffersummeSBGrid = nullptr;
    QWidget* Panel7 = nullptr;
    TSortBtnDrawGrid* SBGrid = nullptr;
    // 0 "Elemente", 1 result rows, 2 "Status", 3 the status text
    TStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;  // activation of script lines
    QMenu* PopupMenu2 = nullptr;  // period presets
    // Menu items by name ("Starten1", "Kopieren1", ...).
    QAction* Aktion(const QString& name) const;

    // ---- called by other windows ----
    // The idle pass: the script status bar's counts.
    void SetStatusbar();
    // The idle pass: "Bereit" into the status text.
    void StatusBereit();
    // The draws window after a list switch or a new draw: period 2..n, values n-27 and n.
    void ZiehungsbereichSetzen();

    // ---- script lines ----
    // Object 31's command method.
    void SimulationScriptBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

    // ---- the editor ----
    void InitObjektListe();
    void FensterComboChange();
    void BefehlComboChange();
    void BefehlEinfuegenBtnClick();
    void BefehlErsetzenBtnClick();
    void BefehlLoeschenBtnClick();
    void LeerzeileBtnClick();
    void BefehlTestBtnClick();
    void SwapBtnClick();
    void AktivierenBtnClick();
    void DeaktivierenBtnClick();
    void SBGridScriptCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow);
    void AlleKnoepfeEnabeln(bool aValue);
    void Kopieren1Click();
    void Scripteinfgen1Click();
    void AllesMarkieren1Click();
    void ClearScript();

    // ---- runs ----
    void KombiSimBtnClick();
    void SpeedButton3Click();
    void SpielzahlenErstellenBtnClick();
    void ZahlenInfo1Click();
    void treffersummenneuermitteln1Click();
    void SBGridSortButtonClick(int aCol, bool aufsteigend);
    void SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow);
    // A period preset: the last `wochen` draws (0 the whole table, -1 the clicked row).
    void ZeitraumWaehlen(int32_t wochen);
    void StandardwerteBtnClick();
    void ClearSim();

    // ---- files ----
    void NeuesSimulationsscripterstellen1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernals1Click();
    // The close question: false keeps the window open.
    bool FormCloseQuery();
    void FormClose();

    // ---- the rest of the menus ----
    void Drucken1Click();
    void FarbeWaehlen(int eintrag);  // 0 "&Nummer", 1 "&Datum", 2 "&GZ-NR", 3 "&Kombis", 4 + k "k Treffer"
    void Hilfe1Click();
    void Info1Click();
    void VideoHelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // TSimUmgebung
    int32_t StartZiehung() override;
    int32_t EndZiehung() override;
    int32_t Laufzeit() override;
    bool Trefferermittlung(int32_t& kombis, TTrefferZahlen& summen) override;
    void ZiehungenInsProjekt() override;
    bool ProjektAenderungenSichern() override;
    void ProjektNeuBenennen() override;
    void Pumpen() override;
    void ZeileZeigen(int32_t i) override;
    void ScriptNeuZeichnen() override;
    void EditorZeigen() override;
    void Status(const QString& text) override;
    void ErgebnisZeilen(int32_t n) override;
    void ErgebnisZeileGeaendert() override;
    void ErgebnisseZeigen() override;
    void RatiosZeigen() override;
    void ZiehungenNeuZeichnen() override;
    void KnoepfeFreigeben(bool frei) override;
    void LaufEnde() override;
    void CachesLoeschen() override;
    QString ErgebnisDateiFragen(const QString& name) override;
    void ErgebnisDateiAnzeigen(const QString& pfad) override;
    bool NaechstesDatumFragen(QDate& datum) override;
    void Meldung(const QString& text) override;
    void TitelSetzen(const QString& dateiname) override;

    void menuesAnlegen();
    void popupsAnlegen();
    void gridsEinrichten();
    QWidget* editorAnlegen();
    void befehlslisteBreiteSetzen();
    // The script list's height: at least its header, six rows and its status bar
    // (scriptMindesthoehe); splitterAnordnen gives it fScriptHoehe within that.
    int scriptMindesthoehe() const;
    void splitterAnordnen();
    int fScriptHoehe = 180;    // "Script_Height" as read, until the window is first shown
    bool fGezeigt = false;     // shown once: then the splitter holds the height
    void auswahlIn(int grid);
    void paramFeldZeigen(QSpinBox* spin, const TParamFeld& f);
    void skriptGeaendert();
    // Ask before the script is left: Yes, No or Abort.
    int aenderungFragen();
    bool ueberschreibenFragen(const QString& pfad);
    // Scrolls the script grid so that line i is its last visible row (top row 0 while
    // it fits): always (the run), or only when it lies below the visible rows (the editor).
    void zeileZeigen(int32_t i, bool nurWennDarunter);

    std::unique_ptr<TSimulation> fSim;
    QHash<QString, QAction*> fAktionen;
    bool fEditorSetzen = false;  // the controls are being set from the editor state
};

inline TSimForm* SimForm = nullptr;
