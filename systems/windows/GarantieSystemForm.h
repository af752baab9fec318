#pragma once
// The guarantee-system window "Garantiesystem-Filter": the choice of one of the 591
// built-in systems, the marking of its v system numbers on a 7 x 7 board, the
// writing of its tickets into the project, and in its lower half the two variation
// tables (inner and outer variations) evaluated against the draws. A stay-on-top
// tool window shown by the main window's guarantee-system button and the project
// window's item; closing hides it. Script object 29 (GarantiesystemBefehl).
#include "project/EigeneZahlen.h"
#include "shell/windows/Formular.h"
#include "systems/Systemauswahl.h"
#include "systems/Variationen.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;
class TSortBtnDrawGrid;
class TStatusBar;
class TZahlenBrettFeld;

// The rows of the Einer and Vollsystem filters that this window reads. The two
// filter windows fill these in when they are created and clear them when destroyed;
// while one is missing its rows read as none active.
struct TFilterzeilenQuellen {
    std::function<Systeme::TZahlZeilen()> EinerZeilen;
    std::function<Systeme::TZahlZeilen()> VollsystemZeilen;
};
TFilterzeilenQuellen& Filterzeilen();

inline const QString kGarantieSystemTitel = QStringLiteral("Garantiesystem-Filter");

class TGarantieSystemForm : public QWidget, public TFormular {
public:
    TGarantieSystemForm();

    QWidget* Widget() override { return this; }
    // Clears the marks, disables all but the system list, sets both variation grids
    // up, fills the list, reads the settings; registers the window, its grids and
    // the actions that show it; enables the main windows.
    void FormCreate() override;
    // Writes the inner grid's appearance and the window's place.
    void FormDestroy() override;

    // Header of the loaded system (m_Systemzahlen 0 while none is loaded).
    uint8_t m_Garantie = 0, m_MinTreffer = 0, m_Systemzahlen = 0;
    int32_t m_Abdeckung = 0, m_SpielReihen = 0;
    int32_t m_AnzahlKreuze = 0;  // marks counted by the last click (feeds the hint)

    // The marks of the numbers 1..49 (its limit is v).
    TZahlenBrett SystemZahlen{0};
    Systeme::TVariationsTabelle Intern, Extern;

    // Controls of the upper half.
    QGroupBox* GroupBox1 = nullptr;  // "  Systemzahlen auswählen  "
    QLabel* NochAuswaehlenLbl = nullptr;
    TZahlenBrettFeld* DrawGridSystemzahlen = nullptr;
    QComboBox* SystemComboBox = nullptr;
    QPushButton* ZufallBtn = nullptr;
    QPushButton* Button1 = nullptr;  // "1 bis X auswählen"
    QPushButton* Button2 = nullptr;  // "49 - X auswählen"
    QPushButton* AusVollsystemFilterBtn = nullptr;
    QPushButton* AusEinerFilterBtn = nullptr;
    QPushButton* AlleLoeschenBtn = nullptr;
    QGroupBox* GroupBox2 = nullptr;  // "  System Eigenschaften "
    QLabel* GarantieLbl = nullptr;
    QLabel* VorausSetzungLbl = nullptr;
    QLabel* SystemZahlenLbl = nullptr;
    QLabel* AbdeckungLbl = nullptr;
    QLabel* SpielreihenLbl = nullptr;
    QLabel* VariationenInternLbl = nullptr;
    QLabel* VariationExternLbl = nullptr;
    QPushButton* GarantieSystemErstellenBtn = nullptr;
    QRadioButton* NeuErstellenCB1 = nullptr;
    QRadioButton* ProjectAppendCb1 = nullptr;
    QToolButton* SpeedButton10 = nullptr;  // help
    QToolButton* VideoHelpBtn = nullptr;

    // Controls of the lower half: the inner part above the splitter, the outer below.
    QSplitter* Splitter1 = nullptr;
    QToolButton* AnalyseInternBtn = nullptr;
    QToolButton* SpeedButton3 = nullptr;  // create the activated inner variations
    QToolButton* SpeedButton1 = nullptr;  // stop (inner)
    QToolButton* SwapBtn = nullptr;
    QToolButton* SpeedButton4 = nullptr;  // activate all (inner)
    QToolButton* SpeedButton5 = nullptr;  // deactivate all (inner)
    QRadioButton* Intern28Cb = nullptr;
    QRadioButton* InternAlleCb = nullptr;
    QRadioButton* InternAktivierteCb = nullptr;
    QRadioButton* NeuErstellenCb2 = nullptr;
    QRadioButton* ProjectAppendCb2 = nullptr;
    TSortBtnDrawGrid* SBGridIntern = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QToolButton* AnalyseExternBtn = nullptr;
    QToolButton* SpeedButton8 = nullptr;  // create the activated outer variations
    QToolButton* SpeedButton7 = nullptr;  // stop (outer)
    QToolButton* SpeedButton9 = nullptr;  // toggle all (outer)
    QToolButton* SpeedButton6 = nullptr;  // activate all (outer)
    QToolButton* SpeedButton2 = nullptr;  // deactivate all (outer)
    QRadioButton* Extern28Cb = nullptr;
    QRadioButton* ExternAlleCb = nullptr;
    QRadioButton* ExternAktivierteCb = nullptr;
    QRadioButton* NeuErstellenCb3 = nullptr;
    QRadioButton* ProjectAppendCb3 = nullptr;
    TSortBtnDrawGrid* SBGridExtern = nullptr;
    TStatusBar* StatusBar2 = nullptr;

    // Pause of each half of a blink in ms (tests shorten it).
    static inline int BlinkPause = 150;

    // The selection.
    void SystemzahlenAuswahlLoeschen();
    int GetAnzahlKreuze() const { return SystemZahlen.AnzahlMarkiert(); }
    int GetVollsystemAktivCount() const;
    void Blink(QWidget* aObject, int aAnzahl);
    void EnableAllButtons(bool aState);

    // The list's change event: loads the selected entry's table and resets the
    // window for it; a table that does not match its name is refused with a message.
    void SystemComboBoxChange();
    // A press on the board (left button: click rule; others nothing).
    void DrawGridSystemzahlenMouseDown(Qt::MouseButton aButton, int c, int r);
    void AlleLoeschenBtnClick();
    void ZufallBtnClick();
    void Button1Click();
    void Button2Click();
    void AusEinerFilterBtnClick();
    void AusVollsystemFilterBtnClick();
    void GarantieSystemErstellenBtnClick();
    void SpeedButton10Click();
    void VideoHelpBtnClick();

    // The variations.
    void ErstelleVariationenIntern();
    void ErstelleVariationenExtern();
    void SetStatusbar();
    void VarAnalyseInternBtnClick() { variationenAuswerten(true); }
    void AnalyseExternBtnClick() { variationenAuswerten(false); }
    void VarInternErstellenBtnClick() { variationenErstellen(true); }
    void SpeedButton8Click() { variationenErstellen(false); }
    void SpeedButton1Click();
    void SpeedButton7Click();
    void SwapBtnClick() { umschalten(true); }
    void SpeedButton9Click() { umschalten(false); }
    void SpeedButton4Click() { alleSetzen(true, 1); }
    void SpeedButton6Click() { alleSetzen(false, 1); }
    void SpeedButton5Click() { alleSetzen(true, 0); }
    void SpeedButton2Click() { alleSetzen(false, 0); }
    void SBGridInternSortButtonClick(int aColBtn, bool SortOrderUp) { sortieren(true, aColBtn, SortOrderUp); }
    void SBGridExternSortButtonClick(int aColBtn, bool SortOrderUp) { sortieren(false, aColBtn, SortOrderUp); }
    void SBGridInternCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) { zelleGeklickt(true, aButton, aCol, aRow); }
    void SBGridExternCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) { zelleGeklickt(false, aButton, aCol, aRow); }

    // Script object 29: command aBefehl with P1 = Param1 (Param2 unused). Unknown
    // numbers and parameters outside their registered range do nothing but the
    // final repaint of the outer grid.
    void GarantiesystemBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

private:
    void obereHaelfteAnlegen(QWidget* panel);
    QWidget* variationsteilAnlegen(bool intern);
    void gridEinrichten(TSortBtnDrawGrid* g);
    void auswahlGeaendert();  // board and hint repainted after a tool set the marks
    void ausFilterHolen(const std::function<Systeme::TZahlZeilen()>& quelle, const QString& filterText);
    void variationenAuswerten(bool intern);
    void variationenErstellen(bool intern);
    // After "Neu erstellen": the project gets a new name and notes and counts as unchanged.
    void neuesProjekt();
    void umschalten(bool intern);
    void alleSetzen(bool intern, uint8_t wert);
    void sortieren(bool intern, int spalte, bool aufsteigend);
    void zelleGeklickt(bool intern, Qt::MouseButton b, int spalte, int zeile);
    void tabelleNeuZeichnen(bool intern);
    void systemWaehlen(int nr);  // list entry Nr. nr selected and loaded
    void zeilenSetzen(bool intern, int32_t befehl, int32_t p1);
    Systeme::TVariationsTabelle& tabelle(bool intern) { return intern ? Intern : Extern; }
    TSortBtnDrawGrid* grid(bool intern) const { return intern ? SBGridIntern : SBGridExtern; }

    int fGeladeneNr = 0;  // the list entry (1-based) whose table is loaded, 0 for none
};

extern TGarantieSystemForm* GarantieSystemForm;
