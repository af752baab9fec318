/*
 * Provides the common frame of the windows that list rows with hit counts and an activation flag.
 * A TSummenFensterArt describes the look of a window, and a TZeilenZugriff reads and changes its
 * rows, so the code here never touches the data directly. The constructor builds the widgets, the
 * builder methods add buttons and menus in the order they are called, and FormCreate then
 * registers the window and sets up the grid. Changes made with mouse, buttons or popup menu end in
 * TabelleZeichnen, which brings the row count and the display up to date. Many of them are held
 * back by the global Bereit, which must be 1 for them to start.
 */
#include "project/windows/SummenForm.h"

#include "platform/Leerlauf.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Meldungen.h"
#include "project/windows/Fensterteile.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/ZahlFeld.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString text(const char16_t* t) { return QString::fromUtf16(t); }

constexpr int kZeilenhoehe = 15;

} // namespace

// Takes over ownership of the row access, which then lives as long as the window. No row is read
// here; that waits for FormCreate.
TSummenForm::TSummenForm(const TSummenFensterArt& art, std::unique_ptr<TZeilenZugriff> zeilen)
    : fArt(art), fHilfe(text(art.Hilfethema)), fZeilen(std::move(zeilen)) {
    ToolFensterEinrichten(this, art.Name, text(art.Titel));
    MainMenu1 = FensterMenue(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(52);
    fLeiste = new QHBoxLayout(Panel1);
    fLeiste->setContentsMargins(6, 4, 8, 4);
    fLeiste->setSpacing(2);

    SBGrid = new TSortBtnDrawGrid(this);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    StatusBar = new TStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    ZaehlPanelsAnlegen(*StatusBar);
    // The order matters: this panel has to follow the counting panels, because SetStatusbar and
    // StatusText address it as number 6.
    StatusBar->Add(50, QStringLiteral("Bereit"));

    SBGrid->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) { SBGridCellMouseDown(b, c, r); };
    SBGrid->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return SBGridGetCellData(c, r); };
    SBGrid->OnSortButtonClick = [this](TSortBtnDrawGrid*, int c, bool auf) { SBGridSortButtonClick(c, auf); };
    // FormCreate hides the selection, so that a fresh window shows no marked cell; the first cell
    // chosen makes it visible.
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { SBGrid->SetSelectionVisible(true); };

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(MainMenu1);
    l->addWidget(Panel1);
    // The stretch factor gives the grid all the height that the tool bar and the status bar leave
    // over.
    l->addWidget(SBGrid, 1);
    l->addWidget(StatusBar);

    // Not attached to the grid as a context menu: SBGridCellMouseDown opens it after noting the
    // clicked cell, which the four range entries depend on.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Eintrag(PopupMenu1, "Allesaktivieren1", QStringLiteral("Alles aktivieren"), [this] { AllesAktivierenBtnClick(); });
    Eintrag(PopupMenu1, "Allesdeaktivieren1", QStringLiteral("Alles deaktivieren"), [this] { AllesDeaktivierenBtnClick(); });
    PopupMenu1->addSeparator();
    Eintrag(PopupMenu1, "bishierheraktivieren1", QStringLiteral("bis hierher aktivieren"), [this] { bishierheraktivieren1Click(); });
    Eintrag(PopupMenu1, "abhieraktivieren1", QStringLiteral("ab hier aktivieren"), [this] { abhieraktivieren1Click(); });
    PopupMenu1->addSeparator();
    Eintrag(PopupMenu1, "bishierherdeaktivieren1", QStringLiteral("bis hierher deaktivieren"),
            [this] { bishierherdeaktivieren1Click(); });
    Eintrag(PopupMenu1, "abhierdeaktivieren1", QStringLiteral("ab hier deaktivieren"), [this] { abhierdeaktivieren1Click(); });

    setMinimumSize(art.MinBreite, art.MinHoehe);
    // This is the default place only; FormCreate reads the stored one afterwards.
    Platzieren(this, art.Links, art.Oben, art.Breite, art.Hoehe);
}

TSummenForm::~TSummenForm() = default;

// ---- builders ----

QToolButton* TSummenForm::Knopf(const char* name, const QString& hinweis, const QIcon& bild, std::function<void()> tun) {
    QToolButton* b = LeistenKnopf(Panel1, name, hinweis, bild, std::move(tun));
    fLeiste->addWidget(b);
    return b;
}

// Stacks the caption above a number field that accepts digits only. A zeichen of 0 leaves the
// field's own length limit in place.
TZahlFeld* TSummenForm::Feld(const char* name, const QString& beschriftung, int breite, int zeichen) {
    auto* w = new QWidget(Panel1);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(new QLabel(beschriftung, w));
    auto* s = new TZahlFeld(w);
    s->setObjectName(QLatin1String(name));
    s->setFixedSize(breite, 22);
    if (zeichen > 0) s->SetMaxLength(zeichen);
    s->OnKeyPress = TZahlFeld::NurZiffern;
    v->addWidget(s);
    fLeiste->addWidget(w);
    return s;
}

// Pending events are handled between the text and the sorting, so that the message gets onto the
// screen before a long sort blocks the window.
void TSummenForm::SortRoutine(const QString& text, const std::function<void()>& sortieren) {
    StatusText(text);
    PendingEventsPumpen();
    sortieren();
    TabelleZeichnen();
}

void TSummenForm::SBGridSortButtonClick(int aColBtn, bool SortOrderUp) {
    Sortieren(aColBtn, SortOrderUp);
    if (!SortOrderUp) TabelleZeichnen();
}

// Columns and rows count from 1. Column 1 is the number, 4 to 10 are the hit classes 0 to 6, so
// column 6 shows T[2], and the last column is the activation flag. What remains, such as columns 2
// and 3, goes to EigeneSpalte. A row outside the present list gives an empty text, so a grid still
// holding an old row count reads nothing beyond the end.
QString TSummenForm::SBGridGetCellData(int aCol, int aIndex) const {
    if (aIndex < 1 || aIndex > fZeilen->Anzahl()) return {};
    const int spalten = static_cast<int>(fArt.Spalten.size());
    if (aCol == 1) return QString::number(fZeilen->NR(aIndex));
    if (aCol >= 4 && aCol <= 10) return QString::number(fZeilen->T(aIndex)[aCol - 4]);
    if (aCol == spalten) return fZeilen->Aktiv(aIndex) == 1 ? QStringLiteral("T") : QStringLiteral("F");
    return EigeneSpalte(aCol, aIndex);
}

QAction* TSummenForm::Eintrag(QMenu* m, const char* name, const QString& beschriftung, std::function<void()> tun,
                              const QKeySequence& taste) {
    QAction* a = m->addAction(beschriftung);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(tun));
    if (!taste.isEmpty()) {
        a->setShortcut(taste);
        // Limits the key to the time when the focus is inside this window, so that several windows
        // can each have their own Ctrl+C. For this the action must also belong to the window
        // itself, not just to the menu, hence the addAction that follows.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    return a;
}

// The first three buttons do the same as their counterparts elsewhere in the window; the fourth
// has no picture and therefore has to be switched to text display.
void TSummenForm::WerkzeugKnoepfe(const QString& hundertHinweis) {
    SwapBtn = Knopf("SwapBtn", QStringLiteral("Aktivierung umschalten"), QIcon(HakenKreuzBild()), [this] { SwapBtnClick(); });
    AllesAktivierenBtn = Knopf("AllesAktivierenBtn", QStringLiteral("Alles aktivieren"), QIcon(HakenBild()),
                               [this] { AllesAktivierenBtnClick(); });
    AllesDeaktivierenBtn = Knopf("AllesDeaktivierenBtn", QStringLiteral("Alles deaktivieren"), QIcon(KreuzBild()),
                                 [this] { AllesDeaktivierenBtnClick(); });
    HundertProzentBtn = Knopf("HundertProzentBtn", hundertHinweis, QIcon(), [this] { HundertProzentBtnClick(); });
    HundertProzentBtn->setText(QStringLiteral("100%"));
    HundertProzentBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

// The stretch pushes this button to the right edge, so it belongs after all other buttons and
// fields.
void TSummenForm::VideoKnopf(const QString& hinweis) {
    fLeiste->addStretch(1);
    VideoHelpBtn = Knopf("VideoHelpBtn", hinweis, StandardBild(style(), QStyle::SP_DialogHelpButton),
                         [this] { VideoHelpBtnClick(); });
}

void TSummenForm::ErsteKnoepfe(const QString& hinweisBerechnen) {
    NeuBerechnenBtn = Knopf("NeuBerechnenBtn", hinweisBerechnen, StandardBild(style(), QStyle::SP_BrowserReload),
                            [this] { Berechnen(); });
    AufAlleKombisAnwendenBtn = Knopf("AufAlleKombisAnwendenBtn", QStringLiteral("Auf alle Kombinationen anwenden"),
                                     StandardBild(style(), QStyle::SP_ArrowForward), [this] { Anwenden(); });
}

// Offers the same calculation and application as the buttons from ErsteKnoepfe, so both ways run
// through Berechnen and Anwenden.
void TSummenForm::ErsteMenues(const QString& ersterMenue) {
    QMenu* erstes = MainMenu1->addMenu(ersterMenue);
    Eintrag(erstes, "Neuberechnen1", QStringLiteral("&Neu berechnen"), [this] { Berechnen(); });
    erstes->addSeparator();
    Eintrag(erstes, "Drucken1", QStringLiteral("&Drucken"), [this] { Drucken1Click(); });
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    Eintrag(m, "Allesmarkieren1", QStringLiteral("&Alles markieren"), [this] { Allesmarkieren1Click(); },
            QKeySequence(Qt::CTRL | Qt::Key_A));
    Eintrag(m, "Kopieren1", QStringLiteral("&Kopieren"), [this] { Kopieren1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
    Eintrag(MainMenu1->addMenu(QStringLiteral("&Anwenden")), "aufalleKombinationen1",
            QStringLiteral("auf &alle Kombinationen"), [this] { Anwenden(); });
}

QMenu* TSummenForm::FarbMenue(QMenu* ansicht, const QString& titel,
                              const std::vector<std::pair<const char16_t*, int>>& farben) {
    QMenu* m = ansicht->addMenu(titel);
    for (const auto& [t, spalte] : farben) {
        QAction* a = m->addAction(text(t));
        // The column number is copied into the handler, because the list of colours may be gone by
        // the time the user picks an entry.
        connect(a, &QAction::triggered, this, [this, s = spalte] { FarbeWaehlen(s); });
    }
    return m;
}

void TSummenForm::HilfeMenue() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Hilfe"));
    Eintrag(m, "Hilfe2", QStringLiteral("&Hilfe"), [this] { Hilfe2Click(); }, QKeySequence(Qt::Key_F1));
    Eintrag(m, "Info1", QStringLiteral("&Info"), [this] { Info1Click(); });
}

// ---- creation ----

void TSummenForm::FormCreate() {
    FensterAnmelden(QLatin1String(fArt.Name), this);
    GridAnmelden(fArt.Grid, SBGrid);
    if (ProjektFenster)
        if (QAction* a = ProjektFenster->Aktion(QLatin1String(fArt.ProjektAktion)))
            connect(a, &QAction::triggered, this, [this] { FensterZeigen(this); });

    const int spalten = static_cast<int>(fArt.Spalten.size());
    SBGrid->SetColCount(spalten);
    SBGrid->SetRowHeight(kZeilenhoehe);
    SBGrid->SetRowCount(0);
    SBGrid->SetGridColor(0xFFFFFFu);
    SBGrid->SetGridColor2(16768477u);
    SBGrid->SetChartColor(16711808u);
    SBGrid->SetSelectionVisible(false);
    for (int c = 1; c <= spalten; ++c) {
        // Grid columns start at 1, the description's list at 0: column 1 takes its caption, width
        // and colour from entry 0.
        const TSummenFensterArt::Spalte& s = fArt.Spalten[static_cast<size_t>(c - 1)];
        SBGrid->SetColCaption(c, text(s.Titel));
        SBGrid->SetColWidth(c, s.Breite);
        SBGrid->SetColColor(c, s.Farbe);
    }
    // Has to come after the defaults from the description, which would otherwise overwrite the
    // settings the user stored. FormDestroy writes them back to the same section.
    GridUndPlatzLesen(*this, *SBGrid, text(fArt.Abschnitt));
    SetStatusbar();
}

void TSummenForm::FormDestroy() { GridUndPlatzSchreiben(*this, *SBGrid, text(fArt.Abschnitt)); }

// ---- status and grid ----

void TSummenForm::SetStatusbar() {
    // Counting goes through all the rows, so the result is kept until fGezaehlt is cleared. Code
    // that changes an activation must see to that, or the panels go on showing the old numbers.
    if (!fGezaehlt) {
        fZaehlung = fZeilen->AktiveZaehlen();
        fGezaehlt = true;
    }
    StatusBar->Panels(1)->setText(QString::number(fZeilen->Anzahl()));
    StatusBar->Panels(3)->setText(QString::number(fZaehlung.first));
    StatusBar->Panels(5)->setText(QString::number(fZaehlung.second));
    StatusBar->Panels(6)->setText(QStringLiteral("Bereit"));
    StatusBar->Repaint();
}

void TSummenForm::StatusText(const QString& t) {
    StatusBar->Panels(6)->setText(t);
    StatusBar->Repaint();
}

// Geaendert comes first, so that the change is known before the grid asks for cells. The row count
// is set each time because a calculation may have lengthened or shortened the list.
void TSummenForm::TabelleZeichnen() {
    Geaendert();
    SBGrid->SetRowCount(fZeilen->Anzahl());
    SBGrid->InvalidateGrid();
}

// ---- activation tools ----

bool TSummenForm::werkzeugNehmen() {
    if (!fArt.WerkzeugeBewacht) return true;
    if (Bereit != 1) return false;
    Bereit = 0;
    return true;
}

// Tests Bereit without claiming it. A left click changes a row only in the last column, the one
// with the flag.
void TSummenForm::SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    if (Bereit != 1) return;
    if (aButton == Qt::LeftButton && aCol == static_cast<int>(fArt.Spalten.size())) {
        fZeilen->ZeileUmschalten(aRow);
    } else if (aButton == Qt::RightButton) {
        // Stored before the menu opens, since popup returns at once and the entries run later,
        // when the mouse has moved on.
        Klickpunkt = QPoint(aCol, aRow);
        PopupMenu1->popup(QCursor::pos());
    }
    TabelleZeichnen();
}

// This and the next three tools share one pattern: pass the guard, leave an empty list alone, let
// the row access change the flags, redraw.
void TSummenForm::AllesAktivierenBtnClick() {
    if (!werkzeugNehmen() || fZeilen->Anzahl() <= 0) return;
    fZeilen->AlleSetzen(1);
    TabelleZeichnen();
}

void TSummenForm::AllesDeaktivierenBtnClick() {
    if (!werkzeugNehmen() || fZeilen->Anzahl() <= 0) return;
    fZeilen->AlleSetzen(0);
    TabelleZeichnen();
}

void TSummenForm::SwapBtnClick() {
    if (!werkzeugNehmen() || fZeilen->Anzahl() <= 0) return;
    fZeilen->Umschalten();
    TabelleZeichnen();
}

void TSummenForm::HundertProzentBtnClick() {
    if (!werkzeugNehmen() || fZeilen->Anzahl() <= 0) return;
    fZeilen->SechserAktivieren();
    TabelleZeichnen();
}

// Serves the four range entries of the popup menu: bisHier chooses the rows up to the clicked one
// or from it onwards, wert is 1 to activate and 0 to deactivate. The row is the y of the last
// right click. Bereit is demanded here even in windows whose buttons are unguarded.
void TSummenForm::bereich(bool bisHier, uint8_t wert) {
    if (Bereit != 1) return;
    Bereit = 0;
    if (bisHier)
        fZeilen->BisHierSetzen(Klickpunkt.y(), wert);
    else
        fZeilen->AbHierSetzen(Klickpunkt.y(), wert);
    TabelleZeichnen();
}

void TSummenForm::AktDeaktTrefferMitAnzahl(bool aAktiv, int aTrefferSpalte, int aAnzahlTreffer) {
    if (Bereit != 1) return;
    Bereit = 0;
    fZeilen->MitAnzahlSetzen(aTrefferSpalte, aAnzahlTreffer, aAktiv ? 1 : 0);
    TabelleZeichnen();
}

// Handles the script commands that the windows have in common, although each window numbers them
// differently; the last three parameters give the first number of each group. With zeilen at 10,
// command 10 activates row Param1 and 11 deactivates it, while 12 and 13 do so for Param2 rows
// from there on. A result of false tells the caller that the command is one of its own.
bool TSummenForm::GemeinsamerBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2, int32_t zeilen, int32_t anzeigen,
                                    int32_t treffer) {
    if (aBefehl == zeilen || aBefehl == zeilen + 1) {
        fZeilen->AbZeileSetzen(Param1, 1, aBefehl == zeilen ? 1 : 0);
    } else if (aBefehl == zeilen + 2 || aBefehl == zeilen + 3) {
        fZeilen->AbZeileSetzen(Param1, Param2, aBefehl == zeilen + 2 ? 1 : 0);
    } else if (aBefehl == anzeigen) {
        FensterZeigen(this);
    } else if (aBefehl == anzeigen + 1) {
        hide();
    } else if (aBefehl == treffer || aBefehl == treffer + 1) {
        // The method called next refuses to work unless Bereit is 1, and a script may arrive while
        // it is 0.
        Bereit = 1;
        AktDeaktTrefferMitAnzahl(aBefehl == treffer, Param1, Param2);
    } else {
        return false;
    }
    return true;
}

// ---- menus ----

void TSummenForm::Drucken1Click() { GridDrucken(*SBGrid, QPageLayout::Landscape, windowTitle()); }

void TSummenForm::Allesmarkieren1Click() { SBGrid->SelectAll(); }

void TSummenForm::Kopieren1Click() { SBGrid->CopyToClipboard(); }

void TSummenForm::Hilfe2Click() {
    Hilfe::Oeffnen(fHilfe, this);
}

void TSummenForm::Info1Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TSummenForm::VideoHelpBtnClick() {
    // The window title completes the heading, so a changed title shows up here as well.
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe ") + windowTitle(), fArt.Videozeile);
}

void TSummenForm::FarbeWaehlen(int spalte) {
    // Repaints only if SpaltenFarbeWaehlen reports true; otherwise the grid keeps its present
    // picture.
    if (SpaltenFarbeWaehlen(*SBGrid, spalte, spalte, Farbwahl)) SBGrid->InvalidateGrid();
}
