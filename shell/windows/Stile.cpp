/*
 * Changes the look of the whole program: style and palette, the two row colours of the grids,
 * their font, and the showing and cascading of the filter windows. Grids register under a number
 * and windows under a name; the actions then walk fixed tables and number ranges and skip whatever
 * is not registered. A look sets the palette first, then the two global row colours, which
 * SetAllGridColors hands to the grids. The font action works on the grids directly and derives the
 * row and panel heights from the chosen size.
 */
#include "shell/windows/Stile.h"

#include "platform/Leerlauf.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Meldungen.h"
#include "shell/GridAussehen.h"
#include "shell/Globals.h"
#include "shell/windows/Farbe.h"
#include "shell/windows/SortBtnDrawGrid.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFontDialog>
#include <QFontInfo>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

// The row colours that SetAllGridColors spreads. Both stay 0 until a look or a colour is chosen,
// so they need not match what the grids show before that.
TColor Hintergrundfarbe1 = 0;
TColor Hintergrundfarbe2 = 0;
uint8_t FilterFensterSichtbar = 0;

namespace {

// The colours of a look; the others of the palette follow from button and window.
struct Aussehen {
    const char* name;
    QRgb fenster;     // window background
    QRgb knopf;       // buttons and bars
    QRgb text;        // text on windows and buttons
    QRgb auswahl;     // highlight
    QRgb auswahlText; // text on the highlight
};

// The name is the key by which StilAnwenden finds a look; kStilTabelle has to spell it the same
// way, including upper and lower case.
const Aussehen kAussehen[] = {
    {"Windows", qRgb(240, 240, 240), qRgb(225, 225, 225), qRgb(0, 0, 0), qRgb(0, 120, 215), qRgb(255, 255, 255)},
    {"Amethyst Kamri", qRgb(220, 222, 239), qRgb(205, 200, 228), qRgb(32, 24, 56), qRgb(110, 84, 160),
     qRgb(255, 255, 255)},
    {"Iceberg Classico", qRgb(217, 225, 249), qRgb(200, 214, 240), qRgb(16, 32, 64), qRgb(62, 120, 196),
     qRgb(255, 255, 255)},
    {"Lavender Classico", qRgb(220, 222, 226), qRgb(206, 208, 220), qRgb(36, 32, 60), qRgb(108, 100, 160),
     qRgb(255, 255, 255)},
    {"Slate Classico", qRgb(227, 230, 230), qRgb(210, 214, 216), qRgb(28, 36, 44), qRgb(80, 96, 112),
     qRgb(255, 255, 255)},
    {"Windows10", qRgb(255, 255, 255), qRgb(229, 229, 229), qRgb(0, 0, 0), qRgb(0, 120, 215), qRgb(255, 255, 255)},
};

// StilWaehlen uses the action's value as the index, so the rows must stand in the order of the
// StilAktion values. In hex, the last number of the Amethyst, Iceberg, Lavender and Slate rows
// holds the bytes of that look's window colour in reverse order: 15720156 is 0xEFDEDC, for
// qRgb(220, 222, 239) = DC DE EF. The Windows 10 row has the same number as Slate.
const std::array<TStilEintrag, 6> kStilTabelle = {{
    {StilAktion::StyleWindowsAction, "&Windows Standard", "Windows", 16768477u},
    {StilAktion::StyleAmethystAction, "A&methyst", "Amethyst Kamri", 15720156u},
    {StilAktion::StyleIceBergAction, "&Iceberg", "Iceberg Classico", 16376281u},
    {StilAktion::StyleLavenderAction, "&Lavender", "Lavender Classico", 14868188u},
    {StilAktion::StyleSlateAction, "&Slate", "Slate Classico", 15132387u},
    {StilAktion::Win10, "Wi&ndows 10", "Windows10", 15132387u},
}};

// The position is the grid's number, counted from 1: the project grid is 1, "SBGridRatio" 17,
// "TrefferFilterForm" 39. SetAllGridColors and Action7Execute address grids by these numbers, so a
// row inserted in the middle would shift their meaning. The middle flag is false only in row 39,
// which Action7Execute leaves out, and the last one is true only in row 2, which it sets in bold.
const TGridEintrag kGrids[kAnzahlStilGrids] = {
    {"ProjektFenster", "SBGrid", true, true, false},
    {"ProjektFenster", "ProjectTreffersummenSBGrid", true, true, true},
    {"GezogeneZahlenForm", "SBGrid", true, true, false},
    {"AbstandForm", "SBGrid", true, true, false},
    {"ANDForm", "SBGrid", true, true, false},
    {"BereichForm", "SBGrid", true, true, false},
    {"DekadenForm", "SBGrid", true, true, false},
    {"EigeneZahlenForm", "SBGrid", true, true, false},
    {"GeradeUngeradeForm", "SBGrid", true, true, false},
    {"VollsystemForm", "SBGrid", true, true, false},
    {"HoheTiefeForm", "SBGrid", true, true, false},
    {"MehrlingeForm", "SBGrid", true, true, false},
    {"ZiffernfilterForm", "SBGrid", true, true, false},
    {"RzdForm", "SBGrid", true, true, false},
    {"SimForm", "SBGridScript", true, true, false},
    {"SimForm", "SBGrid", true, true, false},
    {"SimForm", "SBGridRatio", true, true, false},
    {"SimForm", "SimulationTreffersummeSBGrid", true, true, false},
    {"TeilungsFilterForm", "SBGrid", true, true, false},
    {"VorrundeForm", "SBGrid", true, true, false},
    {"ZahlenSpaltenForm", "SBGrid", true, true, false},
    {"ZahlenSpaltenForm2", "SBGrid", true, true, false},
    {"ZahlensummenForm", "SBGrid", true, true, false},
    {"RandInnenForm", "SBGrid", true, true, false},
    {"TempWndForm", "SBGrid", true, true, false},
    {"RueckstandForm", "SBGrid", true, true, false},
    {"EinerForm", "SBGrid", true, true, false},
    {"ZweierForm", "SBGrid", true, true, false},
    {"DreierForm", "SBGrid", true, true, false},
    {"ViererForm", "SBGrid", true, true, false},
    {"FuenferForm", "SBGrid", true, true, false},
    {"SpiegelForm", "SBGrid", true, true, false},
    {"DifferenzForm", "SBGrid", true, true, false},
    {"EndzahlForm", "SBGrid", true, true, false},
    {"XausYForm", "SBGridBereich", true, true, false},
    {"XausYForm", "SBGridAnzahl", true, true, false},
    {"GarantieSystemForm", "SBGridIntern", true, true, false},
    {"GarantieSystemForm", "SBGridExtern", true, true, false},
    {"TrefferFilterForm", "SBGrid", true, false, false},
};

// Each window is placed relative to its reference, so a reference from this table has to stand
// above the rows that use it. With Frameform at (0, 0), ZiffernfilterForm goes to (20, 220),
// ZahlenSpaltenForm to (30, 238) and ZahlenSpaltenForm2 to (40, 256); RandInnenForm starts a
// second chain from there at (645, 274). Without a reference the offset counts from the window's
// own position, so each cascade moves it on by (10, 18).
const std::array<TKaskadenEintrag, 30> kKaskade = {{
    {"ZiffernfilterForm", "Frameform", 20, 220},
    {"ZahlenSpaltenForm", "ZiffernfilterForm", 10, 18},
    {"ZahlenSpaltenForm2", "ZahlenSpaltenForm", 10, 18},
    {"VollsystemForm", "ZahlenSpaltenForm2", 10, 18},
    {"ZahlensummenForm", "VollsystemForm", 10, 18},
    {"AbstandForm", "ZahlensummenForm", 10, 18},
    {"RzdForm", "AbstandForm", 10, 18},
    {"RueckstandForm", "RzdForm", 10, 18},
    {"EinerForm", "RueckstandForm", 10, 18},
    {"ZweierForm", "EinerForm", 10, 18},
    {"DreierForm", "ZweierForm", 10, 18},
    {"ViererForm", "DreierForm", 10, 18},
    {"FuenferForm", "ViererForm", 10, 18},
    {"SpiegelForm", "FuenferForm", 10, 18},
    {"RandInnenForm", "ZahlenSpaltenForm2", 605, 18},
    {"GeradeUngeradeForm", "RandInnenForm", 10, 18},
    {"HoheTiefeForm", "GeradeUngeradeForm", 10, 18},
    {"VorrundeForm", "HoheTiefeForm", 10, 18},
    {"EndzahlForm", "VorrundeForm", 10, 18},
    {"MehrlingeForm", "EndzahlForm", 10, 18},
    {"ANDForm", "MehrlingeForm", 10, 18},
    {"DekadenForm", "ANDForm", 10, 18},
    {"DifferenzForm", "DekadenForm", 10, 18},
    {"XausYForm", "DifferenzForm", 10, 18},
    {"TrefferVerlaufForm", "XausYForm", 10, 18},
    {"TrefferVerteilungForm", "TrefferVerlaufForm", 10, 18},
    {"GarantieSystemForm", "TrefferVerteilungForm", 10, 18},
    {"BereichForm", nullptr, 10, 18},
    {"TeilungsFilterForm", nullptr, 10, 18},
    {"TrefferFilterForm", nullptr, 10, 18},
}};

struct Register {
    // Slot 0 stays empty so that the grid number is the index. A QPointer becomes null when its
    // widget is destroyed, so nobody has to sign off.
    std::array<QPointer<TSortBtnDrawGrid>, kAnzahlStilGrids + 1> grids;
    QHash<QString, QPointer<QWidget>> fenster;
    std::function<void(int)> panel2, panel8;
};

// Created on first use, so a registration does not depend on the order in which static objects are
// initialised.
Register& reg() {
    static Register r;
    return r;
}

// Waits, with the events of the windows that were shown or moved running, but
// without user input and without an idle pass.
void warten(int ms) {
    // Has to live until the nested loop has ended, hence a local object declared before it.
    Leerlauf::Sperre sperre;
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    // Clicks and keys are held back, not lost: Qt delivers them once a loop without this flag runs
    // again.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

int bildschirmDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // 96 dpi stands in when there is no screen.
    return s ? qRound(s->logicalDotsPerInchY()) : 96;
}

} // namespace

namespace {
// (a style that replaces another may take its place in memory: the pictures go with it)
QHash<QPair<const QStyle*, int>, QIcon>& standardBilder() {
    static QHash<QPair<const QStyle*, int>, QIcon> b;
    return b;
}
} // namespace

// The style makes each icon once; later calls return the stored one. Since the key contains the
// style's address, StilAnwenden has to empty the store when it replaces the style.
QIcon StandardBild(const QStyle* stil, QStyle::StandardPixmap bild) {
    QHash<QPair<const QStyle*, int>, QIcon>& gemacht = standardBilder();
    const QPair<const QStyle*, int> schluessel(stil, static_cast<int>(bild));
    auto it = gemacht.find(schluessel);
    if (it == gemacht.end()) it = gemacht.insert(schluessel, stil->standardIcon(bild));
    return *it;
}

QStringList StilNamen() {
    QStringList n;
    for (const Aussehen& a : kAussehen) n << QString::fromLatin1(a.name);
    return n;
}

// An unknown name returns false and changes nothing. If Fusion cannot be created, the current
// style stays, but the palette is still applied and the result is true.
bool StilAnwenden(const QString& name) {
    for (const Aussehen& a : kAussehen) {
        if (name != QLatin1String(a.name)) continue;
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
            // The application takes ownership of the new style and deletes the old one. The
            // palette is set afterwards, because a change of style can bring its own colours with
            // it.
            QApplication::setStyle(fusion);
            standardBilder().clear();
        }
        // This constructor derives the remaining roles, such as the light and dark edges, from
        // button and window. The loop below overrides only the active and inactive groups, so
        // disabled texts keep their derived, weaker colour.
        QPalette p(QColor(a.knopf), QColor(a.fenster));
        const QColor text(a.text);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(g, QPalette::WindowText, text);
            p.setColor(g, QPalette::ButtonText, text);
            p.setColor(g, QPalette::Text, text);
            p.setColor(g, QPalette::Base, Qt::white);
            p.setColor(g, QPalette::AlternateBase, QColor(a.fenster));
            p.setColor(g, QPalette::Highlight, QColor(a.auswahl));
            p.setColor(g, QPalette::HighlightedText, QColor(a.auswahlText));
            p.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 225));
            p.setColor(g, QPalette::ToolTipText, Qt::black);
            p.setColor(g, QPalette::Link, QColor(a.auswahl));
        }
        // Disabled fields take the window colour instead of white, and their highlight is the
        // button colour with its brightness divided by 1.3: a grey of 225 becomes about 173.
        p.setColor(QPalette::Disabled, QPalette::Base, QColor(a.fenster));
        p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(a.knopf).darker(130));
        QApplication::setPalette(p);
        return true;
    }
    return false;
}

const std::array<TStilEintrag, 6>& StilTabelle() { return kStilTabelle; }

// Applies the look and resets both row colours, so colours chosen earlier through the Hintergrund
// actions are replaced. When the look cannot be applied, a message appears, but StyleName and the
// row colours change all the same.
StilAktion StilWaehlen(StilAktion aktion) {
    const TStilEintrag& e = kStilTabelle[static_cast<size_t>(aktion)];
    StyleName = QString::fromLatin1(e.name);
    if (!StilAnwenden(StyleName))
        Meldungen::Box(Meldungen::Art::Fehler, QString(), QStringLiteral("Der Stil \"%1\" kann nicht angewendet werden.").arg(StyleName));
    Hintergrundfarbe1 = 0xFFFFFFu;
    Hintergrundfarbe2 = e.farbe2;
    SetAllGridColors();
    return aktion;
}

StilAktion StyleWindowsExecute() { return StilWaehlen(StilAktion::StyleWindowsAction); }
StilAktion StyleAmethystExecute() { return StilWaehlen(StilAktion::StyleAmethystAction); }
StilAktion StyleIceBergActionExecute() { return StilWaehlen(StilAktion::StyleIceBergAction); }
StilAktion StyleLavenderExecute() { return StilWaehlen(StilAktion::StyleLavenderAction); }
StilAktion StyleSlateExecute() { return StilWaehlen(StilAktion::StyleSlateAction); }
StilAktion Win10Execute() { return StilWaehlen(StilAktion::Win10); }

// Works in three passes so that every grid has both colours before the first InvalidateGrid. That
// last pass is needed because SetGridColor2 only stores its value. The two windows named at the
// end are repainted as a whole, as they are reached by name and not by grid number.
void SetAllGridColors() {
    Register& r = reg();
    for (int i = 1; i <= kAnzahlStilGrids; ++i)
        if (r.grids[static_cast<size_t>(i)]) r.grids[static_cast<size_t>(i)]->SetGridColor(Hintergrundfarbe1);
    for (int i = 1; i <= kAnzahlStilGrids; ++i)
        if (r.grids[static_cast<size_t>(i)]) r.grids[static_cast<size_t>(i)]->SetGridColor2(Hintergrundfarbe2);
    for (int i = 1; i <= kAnzahlStilGrids; ++i)
        if (r.grids[static_cast<size_t>(i)]) r.grids[static_cast<size_t>(i)]->InvalidateGrid();
    for (const char* name : {"TrefferVerlaufForm", "TrefferVerteilungForm"})
        if (QWidget* w = AngemeldetesFenster(QLatin1String(name))) w->update();
}

// The colour is both the one the dialog opens on and the result; after a cancel or an invalid
// choice it is unchanged.
bool FarbDialog(TColor& farbe) {
    QColorDialog dialog(ZuQColor(farbe));
    if (Meldungen::ModalUeber(&dialog, QApplication::activeWindow()) != QDialog::Accepted) return false;
    const QColor c = dialog.selectedColor();
    if (!c.isValid()) return false;
    farbe = VonQColor(c);
    return true;
}

namespace {

// One of the two row colours chosen, the other as the project grid has it.
bool hintergrundWaehlen(const FarbWahl& wahl, TColor& gewaehlt, TColor& andere, bool zweite) {
    const TSortBtnDrawGrid* projekt = AngemeldetesGrid(1);
    // Starts from the colour the project grid really shows, since the global one may never have
    // been set; that one serves only when grid 1 is not registered.
    TColor farbe = projekt ? (zweite ? projekt->GridColor2() : projekt->GridColor()) : gewaehlt;
    if (!wahl || !wahl(farbe)) return false;
    gewaehlt = farbe;
    // Without this, SetAllGridColors would also spread an outdated value for the other colour:
    // after a new second colour, the first one in all grids is that of the project grid.
    if (projekt) andere = zweite ? projekt->GridColor() : projekt->GridColor2();
    SetAllGridColors();
    return true;
}

} // namespace

bool Hintergrund1ActionExecute(const FarbWahl& wahl) {
    return hintergrundWaehlen(wahl, Hintergrundfarbe1, Hintergrundfarbe2, false);
}

bool Hintergrund2ActionExecute(const FarbWahl& wahl) {
    // The two globals swap places here and the flag must go with them, as it decides which of the
    // grid's colours is offered and which is kept.
    return hintergrundWaehlen(wahl, Hintergrundfarbe2, Hintergrundfarbe1, true);
}

namespace {

// The font as it is shown on this machine: the family, size and style the font
// resolves to (a family that is not installed resolves to another one), with the
// font's underline and strikeout.
QFont gezeigteSchrift(const QFont& schrift) {
    const QFontInfo info(schrift);
    QFont f(info.family(), info.pointSize() > 0 ? info.pointSize() : -1, info.weight(), info.italic());
    // A font has either a point size or a pixel size; setting the pixel size replaces the default
    // that -1 left in the constructor.
    if (info.pointSize() <= 0) f.setPixelSize(info.pixelSize());
    f.setStyleName(info.styleName());
    f.setUnderline(schrift.underline());
    f.setStrikeOut(schrift.strikeOut());
    return f;
}

// Whether two fonts look the same: every attribute the dialog offers.
bool gleichGezeigt(const QFont& a, const QFont& b) {
    // Compares what the fonts resolve to and not what they ask for, so two family names that lead
    // to the same installed font count as equal.
    const QFontInfo x(a), y(b);
    return x.family() == y.family() && x.pointSize() == y.pointSize() && x.pixelSize() == y.pixelSize() &&
           x.weight() == y.weight() && x.italic() == y.italic() && x.styleName() == y.styleName() &&
           a.underline() == b.underline() && a.strikeOut() == b.strikeOut();
}

} // namespace

bool SchriftDialog(QFont& schrift) {
    // the dialog opens on the font the grids show; OK without a change keeps the font
    // as it is (also a family this machine lacks), and the caller applies it all the same
    const QFont gezeigt = gezeigteSchrift(schrift);
    QFontDialog dialog(gezeigt);
    if (Meldungen::ModalUeber(&dialog, QApplication::activeWindow()) != QDialog::Accepted) return false;
    const QFont gewaehlt = dialog.selectedFont();
    if (!gleichGezeigt(gewaehlt, gezeigt)) schrift = gewaehlt;
    return true;
}

// A point is 1/72 inch: 10 points at 96 dpi are 13.33, giving 13, and 8 points are 10.67, giving
// 11. The product is formed as a double, so nothing is cut off before the rounding.
int SchriftPixelhoehe(int punkte, int dpi) { return RundenHalbGerade(static_cast<double>(punkte) * dpi / 72.0); }

// Offers the project grid's font and gives the chosen one to grids 1 to 38, with row heights to
// match; a refused choice changes nothing. For 10 points at 96 dpi the text height is 13, the row
// height 17, panel2 gets 3 * 17 + 28 = 79 and panel8 gets 17 + 30 = 47.
bool Action7Execute(const SchriftWahl& wahl) {
    Register& reg_ = reg();
    auto grid = [&](int i) -> TSortBtnDrawGrid* { return reg_.grids[static_cast<size_t>(i)].data(); };
    QFont f = grid(1) ? grid(1)->font() : QApplication::font();
    if (!wahl || !wahl(f)) return false;
    // A font sized in pixels reports a point size of -1, so its pixel size is used directly.
    const int h = f.pointSize() > 0 ? SchriftPixelhoehe(f.pointSize(), bildschirmDpi()) : f.pixelSize();
    const int r = h + 4;

    if (grid(1)) grid(1)->setFont(f);
    if (reg_.panel2) reg_.panel2(3 * r + 28);
    if (grid(2)) {
        // A copy, so that the bold style stays with grid 2 and does not reach the grids after it.
        QFont fett = f;
        fett.setBold(true);
        grid(2)->setFont(fett);
    }
    for (int i = 3; i <= 38; ++i)
        if (grid(i)) grid(i)->setFont(f);
    for (int i = 1; i <= 38; ++i) {
        if (grid(i)) grid(i)->SetRowHeight(r);
        // Grid 17 already has its new height when the loop gets to 18, so RowHeight() returns the
        // current value.
        if (i == 18 && reg_.panel8) reg_.panel8((grid(17) ? grid(17)->RowHeight() : r) + 30);
    }
    return true;
}

// Each call flips between showing and hiding, starting with showing. With Ctrl the windows are
// also moved to their cascade places, even when the call hides them.
void ShowAllBtnClick(Qt::KeyboardModifiers tasten) {
    SimulationLaeuft = 0;
    FilterFensterSichtbar = FilterFensterSichtbar ? 0 : 1;
    const bool kaskade = tasten & Qt::ControlModifier;
    for (const TKaskadenEintrag& e : kKaskade) {
        QWidget* w = AngemeldetesFenster(QLatin1String(e.fenster));
        if (!w) continue;
        // shown ones come back when minimised, as from their buttons (the keys stay)
        if (FilterFensterSichtbar)
            FensterZeigen(w, false);
        else
            w->hide();
        if (!kaskade) continue;
        const QWidget* bezug = e.referenz ? AngemeldetesFenster(QLatin1String(e.referenz)) : w;
        // A window whose reference is not registered stays where it is. For top-level windows x(),
        // y() and move() all count the frame, so the offsets hold between outer corners.
        if (bezug) w->move(bezug->x() + e.links, bezug->y() + e.oben);
        // Lets the move take effect before the next row reads this position. Windows can disappear
        // during the wait, which is why each round looks them up again by name.
        warten(10);
    }
}

// A number out of range is clamped, 0 to the first entry for example, whereas AngemeldetesGrid
// answers it with null.
const TGridEintrag& GridEintrag(int nummer) { return kGrids[std::clamp(nummer, 1, kAnzahlStilGrids) - 1]; }

// A second grid under the same number replaces the first, and null clears the slot; other numbers
// are ignored. The grid still belongs to its window.
void GridAnmelden(int nummer, TSortBtnDrawGrid* grid) {
    if (nummer >= 1 && nummer <= kAnzahlStilGrids) reg().grids[static_cast<size_t>(nummer)] = grid;
}

TSortBtnDrawGrid* AngemeldetesGrid(int nummer) {
    if (nummer < 1 || nummer > kAnzahlStilGrids) return nullptr;
    return reg().grids[static_cast<size_t>(nummer)].data();
}

// The name must be spelled as in kKaskade or SetAllGridColors, or the window is not found there.
void FensterAnmelden(const QString& name, QWidget* fenster) { reg().fenster.insert(name, fenster); }

// Null both for a name that was never registered and for a window that has since been destroyed,
// so callers need one check.
QWidget* AngemeldetesFenster(const QString& name) {
    const auto it = reg().fenster.constFind(name);
    return it == reg().fenster.constEnd() ? nullptr : it->data();
}

// Unlike the widgets, these functions do not drop out by themselves: what they capture must live
// until they are replaced or AnmeldungenLeeren is called.
void Panel2HoeheAnmelden(std::function<void(int)> setzen) { reg().panel2 = std::move(setzen); }
void Panel8HoeheAnmelden(std::function<void(int)> setzen) { reg().panel8 = std::move(setzen); }

// Forgets grids, windows and both panel functions in one step; the widgets themselves are not
// touched.
void AnmeldungenLeeren() { reg() = Register(); }

const std::array<TKaskadenEintrag, 30>& KaskadenTabelle() { return kKaskade; }
