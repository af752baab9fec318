#pragma once
// The project window: the combination table as a virtual 15-column grid with the
// project's 21 hit sums above it, docked into the right client panel of the main
// window. It creates, loads, saves, evaluates, sorts, activates and thins the project,
// and its idle pass is the program's heartbeat: it re-arms Bereit and Abbruch and
// refreshes the counters in the status bars of the project, draws and filter windows.
//
// Other windows reach it through Projektfenster() (shell/windows/Fensterdienste.h) or
// through ProjektFenster. Long commands start only while Bereit is 1 and leave it at 0
// for the next idle pass, as each command says.
#include "project/Kombination.h"
#include "project/Leerlaufzaehlung.h"
#include "project/Rueckmeldung.h"
#include "project/Trefferermittlung.h"
#include "shell/Farben.h"
#include "shell/windows/Formular.h"

#include <QByteArray>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class TFlowLayout;
class TSortBtnDrawGrid;
class TStatusBar;

// The fields of the project file read or written last: its magic text and its Info2
// text (the caches keep the number of evaluated draws there).
extern QByteArray ProjektDateiKennung;
extern QString ProjektInfo2;
// The notes as the last save or load carried them (at most 20000 code units, line
// breaks as "\r\n").
extern QString ProjektInfoPuffer;

inline const QString kProjektFensterTitel = QStringLiteral("Projektfenster   ");
inline const QString kProjektDateiFilter = QStringLiteral("Brisolanter Datei (*.qzr)|*.qzr|Alle Dateien (*.*)|*.*");

class TProjektFenster : public QWidget, public TFormular {
public:
    // Creates the program-wide BitmapContainer and the window, disabled (the start
    // enables it); draws XZahl.
    TProjektFenster();
    // Frees BitmapContainer.
    ~TProjektFenster() override;

    QWidget* Widget() override { return this; }
    // Docks into the main window, sets both grids up, reads their appearance,
    // installs the idle pass and opens the project named on the command line.
    void FormCreate() override;
    // Writes the grids' appearance; the idle pass goes back to the plain one.
    void FormDestroy() override;

    // Fields.
    QString fFilename;          // path of the current project file
    bool hasFileName = false;   // the user chose fFilename in a file dialog
    QString fEigeneDatei;       // absolute path of the file the table was opened from or last saved to
    int32_t XZahl = 0;          // 0..999999, drawn at creation
    std::array<int32_t, 7> GroesteZahl{};  // largest backlog of each hit class: the scale of the colour bands
    int LastSelection = 2;      // grid selected last: 1 the hit sums, 2 the data
    QPoint Klickpunkt;          // column (x) and row (y) of the last right click on the data grid
    TTrefferSummen TrefferSumme{};  // [k] all, [7+k] the inactive, [14+k] the active combinations

    // Controls.
    QLabel* Titelleiste = nullptr;  // the window's caption while docked
    QMenuBar* ActionMainMenuBar1 = nullptr;
    QWidget* Panel1 = nullptr;      // the tool bar
    QWidget* FlowPanel1 = nullptr;  // its left part, wrapping its buttons into rows
    QToolButton* SpeedButton5 = nullptr;  // "Alles deaktivieren"
    QToolButton* SpeedButton4 = nullptr;  // "Alles aktivieren"
    QToolButton* SpeedButton1 = nullptr;  // "Nicht aktivierte elemente entfernen"
    QToolButton* SwapBtn = nullptr;
    QToolButton* VideoHelpBtn = nullptr;
    QToolButton* SpeedButton6 = nullptr;  // "Neues Projekt erstellen"
    QToolButton* SpeedButton7 = nullptr;  // "Neues Projekt mit allen Kombis ausgewertet erstellen"
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* EinfrierenBtn = nullptr;
    QToolButton* AuftauenBtn = nullptr;
    QToolButton* SpeedButton2 = nullptr;  // hit evaluation
    QToolButton* SpeedButton3 = nullptr;  // stop
    QToolButton* InfoDialogBtn = nullptr;
    QWidget* Panel2 = nullptr;
    TSortBtnDrawGrid* ProjectTreffersummenSBGrid = nullptr;
    QWidget* Panel3 = nullptr;
    TSortBtnDrawGrid* SBGrid = nullptr;
    // 0 "Elemente", 1 combinations, 2 tick, 3 active, 4 cross, 5 inactive, 6 "Status", 7 the status line
    TStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // The menu bar's actions by name ("Trefferermittlung1", "ExportierenAction", ...).
    QAction* Aktion(const QString& name) const;
    QAction* ExportierenAction = nullptr;
    QAction* LottoscheineBedruckenAction = nullptr;
    QAction* Drucken1ClickAction = nullptr;
    QAction* EinfuegenAusZwischenablage = nullptr;

    // Text into panel 7, painted at once.
    void StatusSetzen(const QString& text);
    // The data grid's row count := AnzahlKombinationen, and its repaint.
    void NeuZeichnen();
    // After the rows or their keys changed under the data grid's sort arrow: the
    // arrow shows the order the rows are in, the one it showed when that still
    // holds and bisherBehalten (see KombiSortZustand).
    void SortpfeilAbgleichen(bool bisherBehalten = true);

    // ---- layout ----
    void FormResize();
    void FormShow();
    // The first dropped file as the project (refused while a long operation runs).
    void DateienFallengelassen(const QStringList& pfade);
    // The first argument after the program, when it names a file, as the project.
    void KommandozeilenProjekt(const QStringList& argumente);

    // ---- grids ----
    QString SBGridGetCellData(int aCol, int aIndex) const;
    bool SBGridIsColoredCell(int aCol, int aIndex, TColor& aColor) const;
    QString ProjectTreffersummenSBGridGetCellData(int aCol, int aIndex) const;
    void SBGridSelectCell();
    void ProjectTreffersummenSBGridSelectCell();

    // ---- new project ----
    void NeuesFilterprojekt1Click();
    void ErstelleAlleKombis();
    void Mehrfachvorhandene6erKombinationenentfernen1Click();

    // ---- hit evaluation ----
    void Trefferermittlung1Click();
    void Trefferermittlung64Bit(bool mitTreffersummen, bool MitVorigemLoeschen);
    void Trefferermittlung(bool mitTreffersummen, bool MitVorigemLoeschen);
    void TrefferermittelnmitTemporremFenster1Click();
    void TrefferermittlungMitTemp64Bit(bool mitTreffersummen, bool MitVorigemLoeschen);
    void TrefferermittlungMitTemp(bool mitTreffersummen, bool MitVorigemLoeschen);
    void Trefferrueckstaende_ermittelnExecute();
    void Trefferrueckstaende_ermitteln64Bit();
    void Trefferrueckstaende_ermitteln32Bit();
    void TrefferSummeNeuErmittelnExecute();
    // Backlog mode on (captions "0R".."6R", the all-combination sums 0, GroesteZahl
    // raised to the columns' largest values) or off (captions "0T".."6T", sums anew).
    void SetColorateModus(bool isColorModus);

    // ---- project files ----
    // The engine's file routines with the window's part: messages, notes, grid.
    // With vorhanden, the file is written only where no file has its name (vorhanden
    // tells when one has; no message then); without, it is replaced.
    bool SaveToFile(const QString& aFilename, const QString& aInfo2, bool* vorhanden = nullptr);
    // A file without notes gets those of a new project named notizenName (empty: the
    // project's name). A load that fails half way leaves a new, empty project under a
    // name of its own (AlsNeuesProjektMerken).
    bool LoadFromFile(const QString& aFilename, const QString& notizenName = QString());
    bool AppendFromFile(const QString& aFilename);
    // The notes of a new project named name (empty: the project's name).
    void ProjektInfoLoeschen(const QString& name = QString());
    void ProjektInfoNachBufferKopieren();
    void BufferNachProjektInfoKopieren();
    void Projektffnen1Click();
    void Projekt1Click();
    void Projectspeichernals1Click();

    // ---- the question before a changed project is dropped ----
    // Whether the project changed since it was created, opened or saved: its rows, their
    // hit counters or Aktiv bytes (every KombinationenGeaendert but a sort's) or its notes.
    bool ProjektGeaendert() const;
    // The project as it stands counts as unchanged (a new project, opened or saved).
    void AlsUngeaendertMerken();
    // When the project changed, asks whether to save it: Ja saves (through "Speichern
    // unter" when it has no file yet) and goes on only when it was saved, Nein goes on,
    // Abbrechen keeps everything. True when the action may go on. Asked before the
    // program ends and by ErsetzenBeginnen; never for a script's line (SkriptBefehlLaeuft,
    // but a command the user runs at once asks) nor while a run, which asked before its
    // first line, is under way.
    bool AenderungenSichern();
    // Whether long work holds the table: a command under way (Bereit 0), work that
    // holds a Leerlauf::Arbeit (a run, the variations, "Zahlen-Info"), or any loop that
    // pumps events (::TabelleBelegt, which the simulation's starts test too).
    bool TabelleBelegt() const;
    // Whether an action may replace the table now: not while TabelleBelegt (Bereit 0, or
    // ::TabelleAenderbar false), unless the caller is a script's own line (SkriptZeileLaeuft; the command the user runs at once
    // is the user's action and is refused as any other). An action that asks for input
    // before it replaces the table tests it before its dialog.
    bool ErsetzenMoeglich() const;
    // The one way into the table: every action that replaces the table (new project,
    // open, drop, import, paste, thaw, the draws and own numbers transferred, a system
    // or variations created new, ...) calls it first and does nothing on false. False
    // unless ErsetzenMoeglich; else AenderungenSichern. The action then names what it put in the table: its file
    // (open, drop), a name not marked as chosen (import), or NeuerProjektname.
    bool ErsetzenBeginnen();
    // A name of its own for what the table holds now ("Projekt_<Tag>_<Datum>_<Zeit>.qzr"
    // in the projects folder, with "_2", "_3", ... where a file has that name or the
    // project had it), shown in the caption; hasFileName keeps its value, so "Projekt
    // speichern" writes a file that did not exist.
    void NeuerProjektname();
    // What the table holds now was made from what the program keeps elsewhere (the
    // draws, the own numbers): a new name, unchanged (dropping it loses nothing); the
    // notes stay.
    void AlsEigenesProjektMerken();
    // What the table holds now is a new project: a new name, the notes of a new
    // project, unchanged. So no save writes it over the file of the one it replaced.
    void AlsNeuesProjektMerken();
    // The table holds what the file datei holds (it was opened from it or saved to it):
    // its name, its caption, and the one file "Projekt speichern" writes over.
    void DateiUebernehmen(const QString& datei);
    // Whether fFilename is the file the table was opened from or last saved to.
    bool DateiGehoertDemProjekt() const;
    // The names NeuerProjektname tries for one second ("_2" .. "_1000000").
    static constexpr int kNamenHoechstens = 1000000;

    // ---- evaluated caches and freeze files (ProjektCaches.cpp) ----
    // A new project of all combinations evaluated over every draw of the shown list,
    // through its cache file (project/Auswertungscache.h). Not while Bereit is 0.
    void NeuesProjektalleausgewertet1Click();
    // The simulation's cache aFilename brought to the state over the draws 1..
    // aAusgewertetBis and loaded as the project; false when stopped or out of range.
    bool ErstelleSimulationAlleAusgewertetDatei(const QString& aFilename, int32_t aAusgewertetBis);
    // The project of the simulation step: all combinations over the draws before
    // SimPosition, from the static cache at the first use of a pass (which then
    // starts the run cache), else from the run cache.
    bool SimulationsProjektAlleAusgewertet();
    // "Projekt einfrieren" / "Projekt auftauen": the freeze file k (0 "Freeze.qzr",
    // 1..10000 "Freeze<k>.qzr") in the data folder; false when nothing was done.
    // Neither changes fFilename; both are refused while Bereit is 0.
    void Projekteinfrieren2Click() { ProjektEinfrieren(0); }
    void Projektauftauen1Click() { ProjektAuftauen(0); }
    bool ProjektEinfrieren(int32_t k);
    bool ProjektAuftauen(int32_t k);

    // ---- activation, removal, sorting ----
    void SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow);
    void Allesaktivieren1Click();
    void Allesdeaktivieren1Click();
    void bishierheraktivieren1Click();
    void bishierherdeaktivieren1Click();
    void abhieraktivieren1Click();
    void abhierdeaktivieren1Click();
    void BlockzahlenErzeugenExecute();
    void Nichtaktivierteelementeentfernen1Click();
    void Nichtaktivierteentfernen(bool mitTreffersummen);
    void SBGridSortButtonClick(int aColBtn, bool SortOrderUp);
    void SortierenachNR() { sortieren(1, true); }
    void SortierenachNRAbsteigend() { sortieren(1, false); }
    void SortierenachZX(uint8_t aZ) { sortieren(1 + aZ, true); }
    void SortierenachZXAbsteigend(uint8_t aZ) { sortieren(1 + aZ, false); }
    void SortierenachT0() { sortieren(8, true); }
    void SortierenachT1() { sortieren(9, true); }
    void SortierenachT2() { sortieren(10, true); }
    void SortierenachT3() { sortieren(11, true); }
    void SortierenachT4() { sortieren(12, true); }
    void SortierenachT5() { sortieren(13, true); }
    void SortierenachT6() { sortieren(14, true); }
    void SortierenachT0Absteigend() { sortieren(8, false); }
    void SortierenachT1Absteigend() { sortieren(9, false); }
    void SortierenachT2Absteigend() { sortieren(10, false); }
    void SortierenachT3Absteigend() { sortieren(11, false); }
    void SortierenachT4Absteigend() { sortieren(12, false); }
    void SortierenachT5Absteigend() { sortieren(13, false); }
    void SortierenachT6Absteigend() { sortieren(14, false); }
    void SortierenachAktiv() { sortieren(15, true); }
    void SortierenachAktivAbsteigend() { sortieren(15, false); }

    // ---- subset duplicates ----
    void DeaktiviereDoppelteEinerExecute() { doppelteDeaktivieren(1); }
    void DeaktiviereDoppelteZweierExecute() { doppelteDeaktivieren(2); }
    void DeaktiviereDoppelteDreierExecute() { doppelteDeaktivieren(3); }
    void DeaktiviereDoppelteViererExecute() { doppelteDeaktivieren(4); }
    void DeaktiviereDoppelteFuenferExecute() { doppelteDeaktivieren(5); }

    // ---- activation tools (ProjektWerkzeuge.cpp) ----
    // With the ready guard, repaint and recount unless said otherwise.
    void SwapBtnClick();  // not repainted for an empty project
    void Entferne0Richtige1Click() { trefferklasseDeaktivieren(0); }
    void Entferne1Richtige1Click() { trefferklasseDeaktivieren(1); }
    void Entferne2Richtige1Click() { trefferklasseDeaktivieren(2); }
    void Entferne3Richtige1Click() { trefferklasseDeaktivieren(3); }
    void Entferne4Richtige1Click() { trefferklasseDeaktivieren(4); }
    void Entferne5Richtige1Click() { trefferklasseDeaktivieren(5); }
    void Entferne6Richtige1Click() { trefferklasseDeaktivieren(6); }
    void AktDeaktTrefferMitAnzahl(bool aAktiv, uint32_t aTrefferSpalte, uint32_t aAnzahlTreffer);
    // The neighbour rule of hit class aSpalte with its progress text (no guard, no recount).
    void NachbarKombisAktivieren(int aSpalte);
    void N0TrefferSpalte1Click() { nachbarnMitGuard(0); }
    void N1TrefferSpalte1Click() { nachbarnMitGuard(1); }
    void N2TrefferSpalte1Click() { nachbarnMitGuard(2); }
    void N3erSpalte1Click() { nachbarnMitGuard(3); }
    void N4erSpalte1Click() { nachbarnMitGuard(4); }
    void N5T1Click() { nachbarnMitGuard(5); }
    void N6erSpalte1Click() { nachbarnMitGuard(6); }
    void AktiviereJedeXte(int aXte);  // no guard
    void AktiviereJedeXteKombi(int aX);
    void DeaktiviereJedeXteKombi(int aX);
    void DeaktiviereXteExecute();  // asks for X
    void AktiviereAbPosAnzahlKombis(int aPos, int aAnzahl);  // nothing for aPos outside 1..N
    void DeaktiviereAbPosAnzahlKombis(int aPos, int aAnzahl);
    // Reached by no menu (no guard, no repaint unless said otherwise).
    void DeaktiviereungeradeIndexNr1Click();  // guard, repaint, recount
    void DeaktivieregeradeIndexNr1Click();    // guard, repaint, recount
    void NachbarKombisAktivierenAlle(int aSpalte);  // repaint, recount
    // Deactivates every draw, then activates them one by one back from the last
    // active one, evaluating after each, until some combination has
    // T[aSpalte] >= aAnzahlTreffer.
    void AktiviereGezogenebis(uint32_t aAnzahlTreffer, uint32_t aSpalte);
    void N3TrefferSpalte1Click() { gezogeneMitGuard(1, 3); }
    void N0TrefferSpalte2Click() { gezogeneMitGuard(0, 3); }
    void N1TrefferSpalte2Click() { gezogeneMitGuard(1, 3); }
    void N2TrefferSpalte2Click() { gezogeneMitGuard(2, 3); }
    void N4TrefferSpalte1Click() { gezogeneMitGuard(4, 3); }
    void N5TrefferSpalte1Click() { gezogeneMitGuard(5, 3); }
    void N6TrefferSpalte1Click() { gezogeneMitGuard(6, 3); }
    int32_t GetErsten5erIndex() const;
    int32_t GetLetzten5erIndex() const;
    int64_t TesteJedeXte(int aXte) const;
    void ObereHaelfte();
    void UntereHaelfte();
    void MittlereHaelfteLassen();
    void OnlineBtnClick() {}

    // ---- random, optimised and equal-distribution selections ----
    void Optimierte_Zahlen_erzeugen_ActionExecute();  // a new project: only while Bereit is 1
    void Optimierung_Optionen_ActionExecute();
    // Keep c random combinations (asked for; an empty project first becomes the
    // optimised project), by method 1, 2 or 3.
    void Zufaellige_Auswaehlen_1Execute() { zufaelligeAuswaehlen(1); }
    void Zufaellige_Auswaehlen_2Execute() { zufaelligeAuswaehlen(2); }
    void Zufaellige_Auswaehlen_3Execute() { zufaelligeAuswaehlen(3); }
    // The three methods: Aktiv := aAktiv on about aParam1 random combinations; no
    // guard, no repaint, no recount.
    void Aktiviere_Deaktiviere_Anzahl_Zufaellige(int aParam1, bool aAktiv);
    void Aktiviere_Deaktiviere_Anzahl_Zufaellige2(int aParam1, bool aAktiv);
    void Aktiviere_Deaktiviere_Anzahl_Zufaellige3(int aParam1, bool aAktiv);
    void GleicheVerteilungmit1Click();  // asks for the number left out
    void GleicheVerteilung(int ausschliessen);

    // ---- multiplying, the play rule, the temporary window ----
    void AktivierteKombinationenmultiplizieren1Click();  // asks for the factor
    void VervielfaeltigeAktivierte(bool aMitMeldung, int aAnzahl);
    void SpielenNichtspielenfunktionanwenden1Click();
    void SpielenNichtspielen(int AktPos);
    void AlleKombisNachTempKopieren();
    void KopierealleKombisinsTemporreFenster1Click() { AlleKombisNachTempKopieren(); }

    // ---- 3-hit wheel ----
    void Sichere3Richtige1Click();
    // The wheel of running number aNummer (held to 1..50000000); from the menu the
    // dialog asks for the number first.
    void Sichere3RichtigeAusfuehren(bool AusScript, int aNummer);

    // ---- export, import, paste (ProjektAnsicht.cpp) ----
    void Exportieren1Click();
    void Importieren1Click();
    void EinfuegenAusZwischenablageExecute();
    // The lines of a text file as the new project; true when a line was taken (the
    // project is replaced only then).
    bool Importieren(const QString& aFilename, const QString& aStatusText);

    // ---- view, navigation, printing, other windows ----
    // The colour dialog (tests answer it): the colour to start with in, the chosen out.
    std::function<bool(TColor&)> Farbwahl;
    void Nummer1Click() { spaltenFarbe(1, 1, 1); }
    void Z11Click() { spaltenFarbe(2, 7, 0); }
    void N0Treffer1Click() { spaltenFarbe(8, 8, 2); }
    void N1Treffer1Click() { spaltenFarbe(9, 9, 3); }
    void N2Treffer1Click() { spaltenFarbe(10, 10, 4); }
    void N3Treffer1Click() { spaltenFarbe(11, 11, 5); }
    void N4Treffer1Click() { spaltenFarbe(12, 12, 6); }
    void N5Treffer1Click() { spaltenFarbe(13, 13, 7); }
    void N6Treffer1Click() { spaltenFarbe(14, 14, 8); }
    void Zeilex1Click();
    void abersteT0Click() { GeheZuTrefferZeileX(0); }
    void abersteT1Click() { GeheZuTrefferZeileX(1); }
    void abersteT2Click() { GeheZuTrefferZeileX(2); }
    void abersteT6Click() { GeheZuTrefferZeileX(3); }  // "mit erstem 3T"
    void aberste4TClick() { GeheZuTrefferZeileX(4); }
    void aberste5TClick() { GeheZuTrefferZeileX(5); }
    void aberste6TClick() { GeheZuTrefferZeileX(6); }
    // Scrolls the first row with T[aSpalte] > 0 to the top (not a hit in row 1 or
    // within the last page).
    void GeheZuTrefferZeileX(uint8_t aSpalte);
    void Drucken1Click();
    // Appends a project file; the project keeps its own file name.
    void Projektdazuladen1Click();
    void InfoClick();
    void Systemtest1Click();

    // ---- idle pass and row routines ----
    void ProjektFensterIdle();
    void ZeilenNachGroesseSortieren();
    uint8_t GetEinlinge(int32_t aIndex) const;
    uint8_t GetZwillinge(int32_t aIndex) const;
    uint8_t GetDrillinge(int32_t aIndex) const;
    uint8_t GetVierlinge(int32_t aIndex) const;
    uint8_t GetFuenflinge(int32_t aIndex) const;
    uint8_t GetSechslinge(int32_t aIndex) const;
    void Kopieren3Click();
    void AllesMarkieren1Click();
    void SpeedButton3Click();
    void SpeedButton7MouseEnter();
    void ActionMainMenuBar1Popup();

    // ---- script commands (ProjektSkript.cpp) ----
    // Command aBefehl of script object 2 with its parameters; an unknown command or
    // parameters outside their registered ranges only repaint the grid.
    void ProjektFensterBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

    // ---- further commands of the window ----
    void VideoHelpBtn1Click();
    void InfoDialogBtnClick();
    // Applies the independent column filter to the project, under that window's guards
    // (reached by no item of this window).
    void Zahlenspalten1Click();
    // Help: the window's page; F1 while the focus is in this window.
    void Hilfe2Click();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void menuesAnlegen();
    void leisteAnlegen();
    void gridsEinrichten();
    void neuAnordnen();
    TRueckmeldung rueckmeldung();
    bool bereitNehmen();
    void statusUndPumpen(const QString& text);
    // The status text of work the user waits for, painted before the work starts (also
    // where a dialog just closed over the window); the caller holds the busy cursor.
    void statusVorArbeit(const QString& text);
    void aktivierungFertig(bool neuZeichnen);
    void sortieren(int spalte, bool aufsteigend);
    void doppelteDeaktivieren(int k);
    void projektBefehl(int32_t aBefehl, int32_t P1, int32_t P2);
    void hitSpaltenTitel();
    bool rueckstaende();
    bool auswertungNehmen(bool modusVerlassen);
    // the tools' common parts (ProjektWerkzeuge.cpp, ProjektAnsicht.cpp)
    void trefferklasseDeaktivieren(int k);
    void nachbarnMitGuard(int k);
    void gezogeneMitGuard(uint32_t anzahl, uint32_t spalte);
    void zufaelligeAuswaehlen(int methode);
    bool speichern();
    bool speichernUnter();
    void optimiertesProjektErzeugen();
    void spaltenFarbe(int von, int bis, int summenSpalte);
    void auswertungGegen(bool temp, bool mitTreffersummen, bool MitVorigemLoeschen, bool summenBeimLoeschen,
                         const QString& anfangsText = QString());

    QHash<QString, QAction*> fAktionen;
    TFlowLayout* fFlow = nullptr;
    TLeerlaufZaehler fZaehler;
    // what the project was when it counted as unchanged last
    uint64_t fUngeaendertStand = 0;
    QString fUngeaenderteNotizen;
};

extern TProjektFenster* ProjektFenster;
