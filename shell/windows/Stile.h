#pragma once
// The program's named looks and what the frame's menu does with all windows at once:
// the choice of the look (which also sets the row colours of every grid), the two row
// colours chosen freely, one font and row height for every grid, and showing or
// hiding all filter windows (with Ctrl also lining them up in a cascade).
//
// The grids and windows are reached through a registry: every window registers its
// grids under their number (1..39, see GridEintrag) and itself under its name; what
// is not registered is left out.
#include "shell/Farben.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QStyle>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;
class TSortBtnDrawGrid;

// The style's standard picture (QStyle::standardIcon), made once per style: every
// window's buttons share the same pictures instead of each decoding its own.
QIcon StandardBild(const QStyle* stil, QStyle::StandardPixmap bild);

// The looks: "Windows" (the plain look), "Amethyst Kamri", "Iceberg Classico",
// "Lavender Classico", "Slate Classico" and "Windows10".
QStringList StilNamen();
// Applies the look of that name to the application; false (and nothing applied)
// for a name that is no look of the program.
bool StilAnwenden(const QString& name);

// The six style actions of the menu "S&tyle", in menu order.
enum class StilAktion { StyleWindowsAction, StyleAmethystAction, StyleIceBergAction, StyleLavenderAction,
                        StyleSlateAction, Win10 };
struct TStilEintrag {
    StilAktion aktion;
    const char* menuText;  // "&Windows Standard", ...
    const char* name;      // the look's name
    TColor farbe2;         // background of rows 2, 4, 6, ...
};
const std::array<TStilEintrag, 6>& StilTabelle();

// Background of the grid rows 1, 3, 5, ... and 2, 4, 6, ... set by the last choice of
// a look or a background colour (black until then).
extern TColor Hintergrundfarbe1;
extern TColor Hintergrundfarbe2;
// The visibility that the next ShowAllBtnClick gives (0 at start).
extern uint8_t FilterFensterSichtbar;

// A style action: applies the look, stores its name in StyleName, sets the row colours
// (white and the look's own) on every grid; returns the action to tick (the frame
// unticks the other five).
StilAktion StilWaehlen(StilAktion aktion);
StilAktion StyleWindowsExecute();
StilAktion StyleAmethystExecute();
StilAktion StyleIceBergActionExecute();
StilAktion StyleLavenderExecute();
StilAktion StyleSlateExecute();
StilAktion Win10Execute();

// Hintergrundfarbe1 and Hintergrundfarbe2 onto every registered grid (1..39), then
// every grid and the hit-history and hit-distribution windows repainted.
void SetAllGridColors();

// A colour choice: starts with farbe, returns false when cancelled.
using FarbWahl = std::function<bool(TColor& farbe)>;
bool FarbDialog(TColor& farbe);  // the colour dialog
// "&Hintergrund 1" / "H&intergrund 2": the chosen colour for rows 1, 3, 5, ... (or
// 2, 4, 6, ...), the other as the project grid has it. False when cancelled.
bool Hintergrund1ActionExecute(const FarbWahl& wahl = FarbDialog);
bool Hintergrund2ActionExecute(const FarbWahl& wahl = FarbDialog);

// A font choice: starts with schrift, returns false when cancelled.
using SchriftWahl = std::function<bool(QFont& schrift)>;
// The font dialog, opened on the font as this machine shows it (with its underline and
// strikeout). OK takes the chosen font; OK without a change leaves schrift as it was
// (a family this machine lacks stays in the settings) and still returns true, so that
// the caller applies it as on any OK.
bool SchriftDialog(QFont& schrift);
// Pixel height of a font of punkte points at dpi pixels per inch (halves to even).
int SchriftPixelhoehe(int punkte, int dpi);
// "&Schriftart": the chosen font for the grids 1..38 (grid 2 bold), row height
// = pixel height + 4, the project window's Panel2 = 3 * row height + 28, the
// simulation window's Panel8 = row height of its ratio grid + 30. False when cancelled.
bool Action7Execute(const SchriftWahl& wahl = SchriftDialog);

// Shows or hides the 30 filter and tool windows; with Ctrl held, each moves to its
// place in the cascade (10 ms apart). SimulationLaeuft := 0.
void ShowAllBtnClick(Qt::KeyboardModifiers tasten = QGuiApplication::queryKeyboardModifiers());

// The registry.
inline constexpr int kAnzahlStilGrids = 39;
struct TGridEintrag {
    const char* fenster;
    const char* grid;
    bool farben;  // takes the row colours
    bool schrift; // takes font and row height
    bool fett;    // the font in bold
};
// Grid nummer (1..39) of the table of all grids.
const TGridEintrag& GridEintrag(int nummer);
void GridAnmelden(int nummer, TSortBtnDrawGrid* grid);
TSortBtnDrawGrid* AngemeldetesGrid(int nummer);
// Windows by their names ("Frameform", "ZiffernfilterForm", "TrefferVerlaufForm", ...).
void FensterAnmelden(const QString& name, QWidget* fenster);
QWidget* AngemeldetesFenster(const QString& name);
// Heights of the project window's Panel2 and the simulation window's Panel8.
void Panel2HoeheAnmelden(std::function<void(int hoehe)> setzen);
void Panel8HoeheAnmelden(std::function<void(int hoehe)> setzen);
// Forgets every registration (tests).
void AnmeldungenLeeren();

// The cascade of ShowAllBtnClick: window, reference (nullptr: the window itself), offsets.
struct TKaskadenEintrag {
    const char* fenster;
    const char* referenz;
    int links, oben;
};
const std::array<TKaskadenEintrag, 30>& KaskadenTabelle();
