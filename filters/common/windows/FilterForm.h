#pragma once
// The window of a filter: a stay-on-top tool window over a TFilter, laid out from the
// filter's TFilterArt. It holds the bar of buttons (count, apply to the draws and to
// the project, swap, all, none, "100 %", video help, the replay picture), the grid of
// the count table with its status bar (and, when the filter has one, a second table
// below it), the popup menu of the grid and the main menu. Every handler calls the
// filter; the filter reaches the draws and project windows through their services
// (Fensterdienste.h) and repaints this window's grids.
//
// What a filter declares in its TFilterArt shapes the window: which buttons exist
// and their hints, the menus' items and captions, a seventh status panel, the
// display-mode buttons of a column table, sortable or not. A filter's window is a
// class deriving from TFilterForm that names the window (TFilterFensterKennung),
// makes its filter and names its script method; the window registers Befehl for its
// filter's script object (TFilterArt::Objekt) itself. Controls of its own it adds in
// its constructor (LeistenKnopf, LeisteHinzufuegen, the menus below):
//
//   class TZweierForm : public TFilterForm {
//   public:
//       TZweierForm() : TFilterForm({"ZweierForm", "ZweierFilter", 28}, Erzeuger<TZweierFilter>) {}
//       void ZweierBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { Befehl(aBefehl, Param1, Param2); }
//   };
#include "filters/common/Filter.h"
#include "shell/windows/Formular.h"
#include "shell/windows/Stile.h"

#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QToolButton;
class TSortBtnDrawGrid;
class TStatusBar;

// Where a filter window stands in the program.
struct TFilterFensterKennung {
    const char* Name;    // its instance's name, under which it registers ("ZweierForm")
    const char* Aktion;  // the frame's action (and button) that shows it ("ZweierFilter")
    int Grid;            // its grid's number among all grids (GridEintrag)
    int Grid2 = 0;       // the number of its second table's grid
};

// The replay picture: a click starts a replay, or stops the running one.
class TBildKnopf : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class TFilterForm : public QWidget, public TFormular {
public:
    using ErzeugerFn = std::function<std::unique_ptr<TFilter>(TFilterUmgebung)>;
    template <class F>
    static std::unique_ptr<TFilter> Erzeuger(TFilterUmgebung u) {
        return std::make_unique<F>(std::move(u));
    }

    TFilterForm(const TFilterFensterKennung& kennung, const ErzeugerFn& erzeuger);
    ~TFilterForm() override;

    QWidget* Widget() override { return this; }
    // Counts as the filter does at creation, sets the grids up, reads their
    // appearance and the window's place from the filter's section, and registers the
    // window, its grids and the frame's action.
    void FormCreate() override;
    // Writes the grids' appearance and the window's place.
    void FormDestroy() override;
    // Closing hides the window and stops a running replay.
    void FormClose();

    TFilter& Filter() { return *fFilter; }
    const TFilterFensterKennung& Kennung() const { return fKennung; }

    // Controls; a button the filter does not have stays nullptr.
    QMenuBar* MainMenu1 = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // count from the draws
    QToolButton* SpeedButton2 = nullptr;  // apply to the draws
    QToolButton* SpeedButton3 = nullptr;  // apply to the project
    QToolButton* SwapBtn = nullptr;
    QToolButton* AllesAktivierenBtn = nullptr;
    QToolButton* AllesDeaktivierenBtn = nullptr;
    QToolButton* HundertProzentBtn = nullptr;
    std::vector<QToolButton*> AnzeigeKnoepfe;  // the display modes of a column table ("ChartBtn", ...)
    QToolButton* VideoHelpBtn = nullptr;
    TBildKnopf* Image2 = nullptr;         // the replay
    TSortBtnDrawGrid* SBGrid = nullptr;
    TStatusBar* StatusBar = nullptr;
    QMenu* PopupMenu1 = nullptr;          // the grid's popup; none when the filter has none
    // The menus, for the items a window adds ("Ansicht" holds "Farben für").
    QMenu* ErstesMenue = nullptr;
    QMenu* BearbeitenMenue = nullptr;
    QMenu* AnwendenMenue = nullptr;
    QMenu* AnsichtMenue = nullptr;
    QMenu* FarbenMenue = nullptr;
    QMenu* HilfeMenue = nullptr;
    QLabel* TabellenTitel = nullptr;      // captions above the grids (with a second table)
    QLabel* NebenTitel = nullptr;
    TSortBtnDrawGrid* SBGrid2 = nullptr;  // the second table
    TStatusBar* StatusBar2 = nullptr;

    // Column and row of the last right click on the grid.
    QPoint Klickpunkt;
    // The grid of the last cell selection (1 or 2): "Alles markieren" and "Kopieren" act on it.
    int LastSelected = 1;
    // The colour dialog of the colour items (tests answer it).
    FarbWahl Farbwahl = FarbDialog;

    // Panels 1, 3 and 5: the rows, the active rows and the others (of each table).
    void SetStatusbar();
    // The script method: one command of the filter's object, then the repaint.
    void Befehl(int32_t aBefehl, int32_t Param1, int32_t Param2);

    // Handlers of the menus and buttons.
    void Neuberechnen1Click();
    void NeuberechnenausKombifenster1Click();
    void aufSamstagsziehungen1Click();
    void aufalleKombinationen1Click();
    void Drucken1Click();
    void Allesmarkieren1Click();
    void Kopieren1Click();
    void Hilfe2Click();
    void Info1Click();
    void VideoHelpBtnClick();
    void Image2Click();
    // A colour item: the colour dialog preset with the colour of its first column
    // (or the bar colour); the chosen colour goes to all its columns.
    void FarbeWaehlen(const TFarbEintrag& eintrag);
    // A mouse press on a cell of the grid (1-based column and row).
    void SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow);

    // A display-mode button: the value columns show that mode and take its caption.
    void AnzeigeWaehlen(Wertart art);

    // Repaints the window's grids (with the table's current row count).
    void TabellenZeichnen();

    // A button of the window's own in the top panel, before the video button.
    QToolButton* LeistenKnopf(const char* name, const QString& hinweis, const QString& text, std::function<void()> tun);
    // Any other control there.
    void LeisteHinzufuegen(QWidget* w);

    // Every filter window that exists, in creation order.
    static const std::vector<TFilterForm*>& Alle();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFilterUmgebung umgebung();
    void knoepfeAnlegen();
    QToolButton* knopf(const char* name, const QString& hinweis, const QIcon& bild);
    void menuesAnlegen();
    void popupAnlegen();
    TStatusBar* statusleiste(bool zustand);
    int32_t gridZeilen() const;  // the grid's rows: the table's, or one block's
    void gridEinrichten(TSortBtnDrawGrid* g, const std::vector<TSpalte>& spalten, int32_t zeilen) const;
    void auswahlIn(int grid);

    TFilterFensterKennung fKennung;
    std::unique_ptr<TFilter> fFilter;
    QHBoxLayout* fLeiste = nullptr;
    int fLeisteEnde = 0;  // where controls of the window's own go
};

// SetStatusbar of every filter window (the idle pass calls it).
void FilterFensterStatusAktualisieren();
