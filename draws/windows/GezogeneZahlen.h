#pragma once
// The draws window: the shown draw list (Saturday, or the shown part of Wednesday) as
// a sortable 27-column table, docked into the left client panel of the main window.
// It sets and clears the Aktiv bytes of the draws, takes new draws by hand, deletes
// the deactivated draws, downloads both draw files, switches the shown list and runs
// the script commands of object 1 "Gezogene Zahlen".
//
// Other windows reach it through Ziehungsfenster() (shell/windows/Fensterdienste.h)
// or through GezogeneZahlenForm: the shown list is the check mark of
// AuswahlLottoamSamstag; the idle pass calls StatusZahlenSetzen.
#include "draws/Ziehungshinweise.h"
#include "shell/Farben.h"
#include "shell/windows/Formular.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class TSortBtnDrawGrid;
class TStatusBar;

class TGezogeneZahlenForm : public QWidget, public TFormular {
public:
    // Creates the window disabled (the start enables it) and sets AnzahlVorrunden := 1.
    TGezogeneZahlenForm();
    ~TGezogeneZahlenForm() override;

    QWidget* Widget() override { return this; }
    void FormCreate() override;
    void FormDestroy() override;

    // Fields.
    bool IsModyfied = false;  // a new draw was entered and not yet saved on closing
    struct TKlickpunkt {
        int32_t X = 0;  // column of the last right click
        int32_t Y = 0;  // row (table position) of the last right click; start row R of the popup tools
    } Klickpunkt;

    // Controls.
    QLabel* Titelleiste = nullptr;         // the window's caption while docked
    QMenuBar* ActionMainMenuBar1 = nullptr;
    QWidget* Panel1 = nullptr;             // the bar of buttons
    QToolButton* NeueZiehungBtn = nullptr;
    QToolButton* SamstagBtn = nullptr;
    QToolButton* MittwochBtn = nullptr;
    QButtonGroup* ListenGruppe = nullptr;  // SamstagBtn and MittwochBtn, exclusive
    QToolButton* InternetAktBtn = nullptr;
    QToolButton* SpinButton1Up = nullptr;  // the previous-draws arrows
    QToolButton* SpinButton1Down = nullptr;
    QLabel* Vorrunde_lbl = nullptr;
    QCheckBox* VRFettCB = nullptr;
    QToolButton* VideoHelpBtn = nullptr;
    QToolButton* SpeedButton3 = nullptr;   // "Letzte Ziehung aktivieren"
    QToolButton* SwapBtn = nullptr;        // "Aktivierung umschalten"
    QToolButton* SpeedButton4 = nullptr;   // "Alles aktivieren"
    QToolButton* SpeedButton5 = nullptr;   // "Alles deaktivieren"
    TSortBtnDrawGrid* SBGrid = nullptr;
    TStatusBar* StatusBar1 = nullptr;      // 0 "Elemente", 1 draws, 2 tick, 3 active, 4 cross, 5 inactive, 6 "Status", 7 text
    QMenu* PopupMenu1 = nullptr;           // the grid's right-click menu

    // Menu actions.
    QAction* Drucken1 = nullptr;
    QAction* Allesmarkieren1 = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* AlleZiehungenaktivieren1 = nullptr;
    QAction* AlleZiehungendeaktivieren1 = nullptr;
    QAction* Aktivierungenumkehren1 = nullptr;
    QAction* AktiviereallegeradenZiehungen1 = nullptr;
    QAction* AktivierealleungeradenZiehungen1 = nullptr;
    QAction* NeueZiehungeingeben1 = nullptr;
    QAction* DeaktiviertesElementLschen1 = nullptr;
    QAction* ZiehungenberdasInternetaktualisieren1 = nullptr;
    QAction* AktivierteinsErgebnisfensterbertragen1 = nullptr;
    QAction* AlleZiehungeninsProjektfensterbertragen1 = nullptr;
    // Which list Ziehungen holds: exactly one is checked; Saturday at start.
    QAction* AuswahlLottoamSamstag = nullptr;
    QAction* AuswahlLottoamMittwoch = nullptr;
    QAction* Nummer1 = nullptr;
    QAction* Datum1 = nullptr;
    QAction* Wochen1 = nullptr;
    QAction* Zahlen161 = nullptr;
    QAction* Superzahlen1 = nullptr;
    QAction* GeradeUngerade1 = nullptr;
    QAction* HochTief1 = nullptr;
    QAction* Summe1 = nullptr;
    QAction* RZD1 = nullptr;
    QAction* Vorrunde2 = nullptr;
    QAction* EinlingeMehrlinge1 = nullptr;
    QAction* Hilfe1 = nullptr;
    QAction* N5 = nullptr;                 // "&Info"

    // The status bar as the idle pass leaves it: panel 1 the number of draws, 3 the
    // active, 5 the inactive ones, 7 "Bereit".
    void StatusZahlenSetzen();
    // Text into panel 7, painted at once.
    void StatusSetzen(const QString& text);

    // Grid callbacks.
    QString SBGridGetCellData(int aCol, int aIndex) const;
    QString SBGridGetCellData2(int aCol, int aIndex, bool& aBold) const;
    void SBGridSortButtonClick(int aColBtn, bool SortOrderUp);
    void SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow);
    void SBGridSelectCell();

    // Sorting: announces itself in panel 7, then sorts the table and repaints.
    void Sortieren(int32_t spalte, bool aufsteigend);
    void SortiereNachNummer() { Sortieren(1, true); }

    // Previous draws of the VR column and its bold marking.
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void VRFettCBClick();

    // Activation.
    void Allesaktivieren1Click();
    void Allesdeaktivieren1Click();
    void AlleZiehungenaktivieren1Click() { Allesaktivieren1Click(); }
    void AlleZiehungendeaktivieren1Click() { Allesdeaktivieren1Click(); }
    void Aktivierungenumkehren1Click();
    void AktiviereallegeradenZiehungen1Click();
    void AktivierealleungeradenZiehungen1Click();
    void SpeedButton3Click();
    void bishierheraktivieren1Click();
    void abhieraktivieren1Click();
    void bishierherdeaktivieren1Click();
    void abhierdeaktivieren1Click();
    void AktiviereAufwertsbisalleZahlen1malgezogen1Click();
    void AktiviereAbwertsbisalleZahlen1malgezogen1Click();
    void AktAufwertsbisalleZahlendieserZiehung1malgezogen1Click();
    // Scrolls draw i (1-based) into view.
    void ZiehungZeigen(int32_t i);

    // New draw, deletion, closing.
    void NeueZiehungeingeben1Click();
    void DeaktiviertesElementLschen1Click();
    // The question on closing (asked when the main window closes); closing goes ahead.
    void FormCloseQuery();

    // Download and the list switch.
    void ZiehungenberdasInternetaktualisieren1Click();
    void LottoamSamstag1Click();
    void LottoamMittwoch1Click();

    // Draws into the project: each becomes a combination of its six numbers (NR its
    // position, counters 0, active), in the table's order; then the project's grid and
    // hit sums follow. The first two replace the project by the active or by all
    // draws, as every action replacing the project does (the project window's
    // ErsetzenBeginnen first, a new name after); DemProjektfensterHinzufuegen appends
    // the active (true) or the inactive draws while the table has room.
    void AktivierteinsErgebnisfensterbertragen1Click();
    void AlleZiehungeninsProjektfensterbertragen1Click();
    // The transfer itself, for work that asked already ("Zahlen-Info").
    void ZiehungenInsProjekt(bool aAlle);
    void DemProjektfensterHinzufuegen(bool aAktivierte);

    // Colours of the column groups.
    void Nummer1Click();
    void Datum1Click();
    void Wochen1Click();
    void Zahlen161Click();
    void Superzahlen1Click();
    void GeradeUngerade1Click();
    void HochTief1Click();
    void Summe1Click();
    void RZD1Click();
    void Vorrunde2Click();
    void EinlingeMehrlinge1Click();
    // The colour dialog (tests replace it): starts with the colour, false when cancelled.
    std::function<bool(TColor&)> Farbwahl;

    // Print, copy, help.
    void Drucken1Click();
    void Allesmarkieren1Click();
    void Kopieren1Click();
    void Hilfe1Click();
    void N5Click();
    void VideoHelpBtnClick();
    void FormResize();
    void FormKeyUp(int key);

    // The script commands of object 1: runs command aBefehl with its parameters on
    // the shown list (bounded by SimPosition) and repaints; a command that is unknown
    // or whose parameters are out of range does nothing.
    void GezogeneZahlenBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void alsProjekt(bool aAlle);
    void menuesAnlegen();
    void leisteAnlegen();
    void gridEinrichten();
    void vorrundenZeigen();
    void neuZeichnen();
    // The sort arrow shows the order the draws are in after they were reloaded.
    void sortpfeilAbgleichen();
    void listeGewaehlt(bool samstag);
    void farbenFuer(int von, int bis);
    void speicherFehler(const TZiehungsHinweise& h);
    // What the loads and saves of an action left out or kept: one message, none when
    // there is nothing to tell.
    void hinweiseZeigen(const TZiehungsHinweise& h);
    // What the loads at the start left out, until the window is first shown.
    TZiehungsHinweise fStartHinweise;
};

extern TGezogeneZahlenForm* GezogeneZahlenForm;
