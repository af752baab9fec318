#pragma once
// What the range and division windows share: a stay-on-top tool window over a table
// of rows with seven hit sums (project/Summenzeilen.h). It holds the bar of buttons
// (compute, apply, swap, all, none, "100 %", video help), the grid with its status bar
// (panels 1, 3, 5: rows, active, inactive; panel 6 the window's own progress text),
// the grid's popup (all, none, "bis hierher", "ab hier"), the menus and the activation
// tools, the settings section and the help.
//
// A window derives from it, adds its number fields and computation, and builds its
// buttons and menus with the helpers here.
#include "platform/windows/Hilfe.h"
#include "project/Summenzeilen.h"
#include "shell/Farben.h"
#include "shell/windows/Formular.h"
#include "shell/windows/Stile.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QToolButton;
class TSortBtnDrawGrid;
class TStatusBar;
class TZahlFeld;

// The activation tools over the window's table, whatever its rows are.
class TZeilenZugriff {
public:
    virtual ~TZeilenZugriff() = default;
    virtual int32_t Anzahl() const = 0;
    virtual void AlleSetzen(uint8_t wert) = 0;
    virtual void Umschalten() = 0;
    virtual void SechserAktivieren() = 0;
    virtual bool ZeileUmschalten(int32_t r) = 0;
    virtual void BisHierSetzen(int32_t r, uint8_t wert) = 0;
    virtual void AbHierSetzen(int32_t r, uint8_t wert) = 0;
    virtual void AbZeileSetzen(int32_t ab, int32_t anzahl, uint8_t wert) = 0;
    virtual void MitAnzahlSetzen(int spalte, int64_t anzahl, uint8_t wert) = 0;
    virtual std::pair<int32_t, int32_t> AktiveZaehlen() const = 0;
    // Row r's number, sums and Aktiv byte.
    virtual int32_t NR(int32_t r) const = 0;
    virtual const int64_t* T(int32_t r) const = 0;
    virtual uint8_t Aktiv(int32_t r) const = 0;
};

template <class Z>
class TZeilenZugriffVon final : public TZeilenZugriff {
public:
    explicit TZeilenZugriffVon(Tabelle<Z>& t) : fT(t) {}
    int32_t Anzahl() const override { return fT.Anzahl; }
    void AlleSetzen(uint8_t wert) override { Summenzeilen::AlleSetzen(fT, wert); }
    void Umschalten() override { Summenzeilen::Umschalten(fT); }
    void SechserAktivieren() override { Summenzeilen::SechserAktivieren(fT); }
    bool ZeileUmschalten(int32_t r) override { return Summenzeilen::ZeileUmschalten(fT, r); }
    void BisHierSetzen(int32_t r, uint8_t wert) override { Summenzeilen::BisHierSetzen(fT, r, wert); }
    void AbHierSetzen(int32_t r, uint8_t wert) override { Summenzeilen::AbHierSetzen(fT, r, wert); }
    void AbZeileSetzen(int32_t ab, int32_t anzahl, uint8_t wert) override {
        Summenzeilen::AbZeileSetzen(fT, ab, anzahl, wert);
    }
    void MitAnzahlSetzen(int spalte, int64_t anzahl, uint8_t wert) override {
        Summenzeilen::MitAnzahlSetzen(fT, spalte, anzahl, wert);
    }
    std::pair<int32_t, int32_t> AktiveZaehlen() const override { return Summenzeilen::AktiveZaehlen(fT); }
    int32_t NR(int32_t r) const override { return fT[r].NR; }
    const int64_t* T(int32_t r) const override { return fT[r].T; }
    uint8_t Aktiv(int32_t r) const override { return fT[r].Aktiv; }

private:
    Tabelle<Z>& fT;
};

// Where a window stands in the program and how it looks.
struct TSummenFensterArt {
    const char* Name;            // instance name, under which it registers ("BereichForm")
    const char16_t* Titel;       // caption
    const char16_t* Abschnitt;   // settings section
    const char16_t* Hilfethema;  // "Brisolanter.chm::/bereich/bereich.html"
    int Videozeile;
    int Grid;                    // its grid's number among all grids
    const char* ProjektAktion;   // the project window's menu item that shows it
    int Links, Oben, Breite, Hoehe, MinBreite, MinHoehe;
    struct Spalte {
        const char16_t* Titel;
        int Breite;
        TColor Farbe;
    };
    std::vector<Spalte> Spalten;  // the last one is the Aktiv column
    // The guard of "Alles aktivieren", "Alles deaktivieren", swap and "100 %": true:
    // only while Bereit is 1, which they leave at 0; false: always, Bereit unchanged.
    bool WerkzeugeBewacht;
};

class TSummenForm : public QWidget, public TFormular {
public:
    TSummenForm(const TSummenFensterArt& art, std::unique_ptr<TZeilenZugriff> zeilen);
    ~TSummenForm() override;

    QWidget* Widget() override { return this; }
    // Registers the window and its grid, wires the project window's menu item, sets the
    // grid up and reads its appearance and the window's place.
    void FormCreate() override;
    // Writes the grid's appearance and the window's place.
    void FormDestroy() override;

    const TSummenFensterArt& Art() const { return fArt; }

    // Controls.
    QMenuBar* MainMenu1 = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* NeuBerechnenBtn = nullptr;
    QToolButton* AufAlleKombisAnwendenBtn = nullptr;
    QToolButton* SwapBtn = nullptr;
    QToolButton* AllesAktivierenBtn = nullptr;
    QToolButton* AllesDeaktivierenBtn = nullptr;
    QToolButton* HundertProzentBtn = nullptr;
    QToolButton* VideoHelpBtn = nullptr;
    TSortBtnDrawGrid* SBGrid = nullptr;
    // 0 "Elemente", 1 rows, 2 tick, 3 active, 4 cross, 5 inactive, 6 progress
    TStatusBar* StatusBar = nullptr;
    QMenu* PopupMenu1 = nullptr;

    QPoint Klickpunkt;  // column and row of the last right click on the grid
    FarbWahl Farbwahl = FarbDialog;      // the colour dialog of "Farben für" (tests answer it)
    SchriftWahl Schriftwahl = SchriftDialog;

    // Panels 1, 3, 5 and "Bereit" (the idle pass).
    void SetStatusbar();
    // Panel 6, painted at once.
    void StatusText(const QString& text);

    // Activation tools (rows are grid rows; r of the popup is Klickpunkt's row).
    void SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow);
    void AllesAktivierenBtnClick();
    void AllesDeaktivierenBtnClick();
    void SwapBtnClick();
    void HundertProzentBtnClick();
    void bishierheraktivieren1Click() { bereich(true, 1); }
    void bishierherdeaktivieren1Click() { bereich(true, 0); }
    void abhieraktivieren1Click() { bereich(false, 1); }
    void abhierdeaktivieren1Click() { bereich(false, 0); }
    // Rows whose sum in column aTrefferSpalte (0..6) equals aAnzahlTreffer := aAktiv;
    // only while Bereit is 1, which it leaves at 0.
    void AktDeaktTrefferMitAnzahl(bool aAktiv, int aTrefferSpalte, int aAnzahlTreffer);

    void Drucken1Click();
    void Allesmarkieren1Click();
    void Kopieren1Click();
    void Hilfe2Click();
    void Info1Click();
    void VideoHelpBtnClick();
    // "Farben für": the colour dialog preset with the column's colour.
    void FarbeWaehlen(int spalte);

    // The grid's row count := the table's rows in use, and its repaint.
    void TabelleZeichnen();

    // The sort button of a grid column: the column's ascending routine, or its
    // descending routine and one more repaint.
    void SBGridSortButtonClick(int aColBtn, bool SortOrderUp);
    // One sort routine (column 1-based).
    virtual void Sortieren(int spalte, bool aufsteigend) = 0;
    // The cell texts; empty beside the rows in use.
    QString SBGridGetCellData(int aCol, int aIndex) const;

protected:
    // The script commands both windows have; true when aBefehl was one of them.
    // zeilen: the first of the four row commands ("aktiviere Zeile [P1]", ...);
    // anzeigen: "Anzeigen" ("Verbergen" follows); treffer: the first of the two
    // "... in der [P1]T Spalte" commands.
    bool GemeinsamerBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2, int32_t zeilen, int32_t anzeigen,
                           int32_t treffer);

    // Builders for the derived window.
    QToolButton* Knopf(const char* name, const QString& hinweis, const QIcon& bild, std::function<void()> tun);
    QAction* Eintrag(QMenu* m, const char* name, const QString& text, std::function<void()> tun,
                     const QKeySequence& taste = {});
    QHBoxLayout* Leiste() const { return fLeiste; }
    // A labelled number field of the bar: digits only, at most `zeichen` of them (0: any number).
    TZahlFeld* Feld(const char* name, const QString& beschriftung, int breite, int zeichen = 8);
    // A sort routine's run: its text into panel 6, one pump, the sort, the repaint.
    void SortRoutine(const QString& text, const std::function<void()>& sortieren);
    // The text of a column the window adds (2, 3, and 11 of the division table).
    virtual QString EigeneSpalte(int aCol, int aIndex) const = 0;
    // The standard buttons after the window's own first ones, and the video button at
    // the right end.
    void WerkzeugKnoepfe(const QString& hundertHinweis);
    void VideoKnopf(const QString& hinweis);
    // The buttons "compute" (with its hint) and "apply to all combinations".
    void ErsteKnoepfe(const QString& hinweisBerechnen);
    // The first menu (compute, print), "&Bearbeiten" and "&Anwenden"; then the window
    // adds "An&sicht", with FarbMenue's "Farben für" (texts with their columns), and
    // HilfeMenue's "&Hilfe".
    void ErsteMenues(const QString& ersterMenue);
    virtual void Berechnen() = 0;
    virtual void Anwenden() = 0;
    QMenu* FarbMenue(QMenu* ansicht, const QString& titel, const std::vector<std::pair<const char16_t*, int>>& farben);
    void HilfeMenue();
    // Marks the activation counts as stale (the next status refresh counts again).
    void Geaendert() { fGezaehlt = false; }

private:
    bool werkzeugNehmen();
    void bereich(bool bisHier, uint8_t wert);

    TSummenFensterArt fArt;
    THilfethema fHilfe;
    std::unique_ptr<TZeilenZugriff> fZeilen;
    QHBoxLayout* fLeiste = nullptr;
    bool fGezaehlt = false;
    std::pair<int32_t, int32_t> fZaehlung{0, 0};
};
