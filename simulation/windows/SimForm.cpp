/*
 * Builds the simulation window and joins it to the TSimulation object it owns. Input goes from a
 * control into the script, editor or results held by fSim, and the controls are then redrawn from
 * that state; the grids keep no copy and fetch each cell through a callback. In the other
 * direction the window is the TSimUmgebung of the run, which calls back for the period, hit
 * evaluation, repaints, dialogs and messages. The constructor makes the widgets, FormCreate then
 * registers them and reads the stored layout, showEvent fills lists and period, and FormDestroy
 * writes the layout back. fEditorSetzen marks the times when code and not the user changes the
 * editor fields.
 */
#include "simulation/windows/SimForm.h"

#include "draws/Ziehungsbestand.h"
#include "draws/windows/GezogeneZahlen.h"
#include "draws/windows/NaechsteDatum.h"
#include "platform/IniDatei.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "project/Auswertungscache.h"
#include "project/windows/Fensterteile.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Frame.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/Stile.h"
#include "simulation/SimZustand.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kTitel = QStringLiteral("Simulation-Fenster   ");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/simulation/simulation.html"));
// Section shared by the result grid, the window position and the height of the script part; the
// other three grids have sections of their own.
const QString kAbschnitt = QStringLiteral("Simulation_Data");
const QString kAuswaehlen = QStringLiteral("auswählen");
const QString kLimitMeldung = QStringLiteral("Die maximale Scriptzeilen-Anzahl von 50 000 Zeilen ist erreicht!");
constexpr int kZeilenhoehe = 15;
constexpr int kParamGrenze = 99999999;  // eight digits

struct TSpalte {
    const char16_t* titel;
    int breite;
    TColor farbe;
};

// Grid columns count from 1, so the first entry becomes column 1. The count is set before the loop
// because the setters address columns by number.
void spaltenSetzen(TSortBtnDrawGrid* g, std::initializer_list<TSpalte> spalten) {
    g->SetColCount(static_cast<int>(spalten.size()));
    int c = 1;
    for (const TSpalte& s : spalten) {
        g->SetColWidth(c, s.breite);
        g->SetColCaption(c, QString::fromUtf16(s.titel));
        g->SetColColor(c, s.farbe);
        ++c;
    }
}

// The field is as wide as the given number of nines plus 36 pixels for the rest of the control.
// The digits set just the width; the limits come from min and max.
QSpinBox* zahlenfeld(QWidget* eltern, const char* name, int min, int max, int wert, int ziffern) {
    auto* s = new QSpinBox(eltern);
    s->setObjectName(QLatin1String(name));
    // The range must come before the value: a new spin box reaches only to 99 and would cut the
    // end draw's 100 down to that.
    s->setRange(min, max);
    s->setValue(wert);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    s->setFixedWidth(s->fontMetrics().horizontalAdvance(QString(ziffern, QLatin1Char('9'))) + 36);
    return s;
}

} // namespace

// Creates the widgets and their connections, but no grid columns and no stored settings;
// FormCreate adds those. The simulation object comes first because the handlers connected further
// down reach into it.
TSimForm::TSimForm() {
    ToolFensterEinrichten(this, "SimForm", kTitel + kScriptStandardName);
    setMinimumSize(790, 550);
    resize(900, 680);
    // The window passes itself as the environment, and the simulation keeps that reference. Since
    // the window owns the object, the reference stays valid for as long as the object is used.
    fSim = std::make_unique<TSimulation>(Ziehungen, static_cast<TSimUmgebung&>(*this));
    // FarbeWaehlen asks for a colour through this member, so the source of the colour can be
    // exchanged without touching the menu code.
    Farbwahl = [](TColor& f) { return FarbDialog(f); };

    MainMenu1 = FensterMenue(this);

    // Panel1: the button for the next draw and the video help
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(37);
    auto* l1 = new QHBoxLayout(Panel1);
    l1->setContentsMargins(4, 2, 4, 2);
    SpielzahlenErstellenBtn = new QPushButton(QStringLiteral("Erstelle Spielkombinationen nach diesem Script"), Panel1);
    SpielzahlenErstellenBtn->setObjectName(QStringLiteral("SpielzahlenErstellenBtn"));
    connect(SpielzahlenErstellenBtn, &QPushButton::clicked, this, &TSimForm::SpielzahlenErstellenBtnClick);
    VideoHelpBtn = new QToolButton(Panel1);
    VideoHelpBtn->setObjectName(QStringLiteral("VideoHelpBtn"));
    VideoHelpBtn->setIcon(StandardBild(style(), QStyle::SP_DialogHelpButton));
    VideoHelpBtn->setToolTip(QStringLiteral("Video-Hilfe über das Simulation-Fenster aufrufen"));
    connect(VideoHelpBtn, &QToolButton::clicked, this, &TSimForm::VideoHelpBtnClick);
    l1->addWidget(SpielzahlenErstellenBtn);
    l1->addStretch(1);
    l1->addWidget(VideoHelpBtn);

    Panel2 = editorAnlegen();

    // Panel5: the script; below the splitter the ratios, the hit sums and the results
    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* l5 = new QVBoxLayout(Panel5);
    l5->setContentsMargins(0, 0, 0, 0);
    l5->setSpacing(0);
    SBGridScript = new TSortBtnDrawGrid(Panel5);
    SBGridScript->setObjectName(QStringLiteral("SBGridScript"));
    StatusBar = new TStatusBar(Panel5);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    ZaehlPanelsAnlegen(*StatusBar, {.zahlen = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}});
    // The panel for the report file's name. ErgebnisDateiAnzeigen addresses it as panel 6, so
    // another panel added before it would shift that number.
    StatusBar->Add(400, QString());
    l5->addWidget(SBGridScript, 1);
    l5->addWidget(StatusBar);

    auto* unten = new QWidget(this);
    auto* lu = new QVBoxLayout(unten);
    lu->setContentsMargins(0, 0, 0, 0);
    lu->setSpacing(0);
    Panel8 = new QWidget(unten);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* l8 = new QVBoxLayout(Panel8);
    l8->setContentsMargins(0, 0, 0, 0);
    SBGridRatio = new TSortBtnDrawGrid(Panel8);
    SBGridRatio->setObjectName(QStringLiteral("SBGridRatio"));
    l8->addWidget(SBGridRatio);
    Panel9 = new QWidget(unten);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    auto* l9 = new QVBoxLayout(Panel9);
    l9->setContentsMargins(0, 0, 0, 0);
    SimulationTreffersummeSBGrid = new TSortBtnDrawGrid(Panel9);
    SimulationTreffersummeSBGrid->setObjectName(QStringLiteral("SimulationTreffersummeSBGrid"));
    l9->addWidget(SimulationTreffersummeSBGrid);
    Panel7 = new QWidget(unten);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* l7 = new QVBoxLayout(Panel7);
    l7->setContentsMargins(0, 0, 0, 0);
    l7->setSpacing(0);
    SBGrid = new TSortBtnDrawGrid(Panel7);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    StatusBar1 = new TStatusBar(Panel7);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Captions and values alternate: panel 1 takes the number of result rows and panel 3 the
    // status text. ErgebnisZeilen and Status rely on these positions.
    StatusBar1->Add(55, QStringLiteral("Elemente"));
    StatusBar1->Add(60, QStringLiteral("0"));
    StatusBar1->Add(50, QStringLiteral("Status"));
    StatusBar1->Add(400, QStringLiteral("Bereit"));
    l7->addWidget(SBGrid, 1);
    l7->addWidget(StatusBar1);
    lu->addWidget(Panel8);
    lu->addWidget(Panel9);
    lu->addWidget(Panel7, 1);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither half can be dragged shut, so the script and the results both stay reachable.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(Panel5);
    Splitter1->addWidget(unten);
    // Extra height goes to the lower part, and inside it to the result grid, the one widget there
    // with a stretch factor.
    Splitter1->setStretchFactor(1, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(MainMenu1);
    l->addWidget(Panel1);
    l->addWidget(Panel2);
    l->addWidget(Splitter1, 1);

    menuesAnlegen();
    popupsAnlegen();
    // Up and Down move the current line wherever the window has the focus, except in
    // the lists, number fields and menus, which use them themselves
    installEventFilter(this);
    // The test is also made on the parent because the edit line inside an editable list is a
    // widget of its own; without it, Up and Down typed there would move the script line as well.
    auto eigeneTasten = [](const QWidget* w) {
        return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w);
    };
    // Runs after all parts are built, since findChildren sees just the widgets that exist by now.
    // A widget added later needs its own filter.
    for (QWidget* w : findChildren<QWidget*>())
        if (!eigeneTasten(w) && !eigeneTasten(w->parentWidget())) w->installEventFilter(this);
}

TSimForm::~TSimForm() {
    // The global pointer is cleared only if it names this window, so destroying one window can't
    // wipe the pointer to another.
    if (SimForm == this) SimForm = nullptr;
}

// Builds three rows (period, editor fields, buttons) and returns the panel for the constructor to
// place. Values set here are placeholders until showEvent fills the period and InitObjektListe the
// lists.
QWidget* TSimForm::editorAnlegen() {
    auto* p2 = new QWidget(this);
    p2->setObjectName(QStringLiteral("Panel2"));
    auto* v = new QVBoxLayout(p2);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(3);
    auto beschriftet = [p2](QHBoxLayout* h, const QString& text, QWidget* w) {
        auto* lab = new QLabel(text, p2);
        lab->setBuddy(w);
        h->addWidget(lab);
        h->addWidget(w);
    };

    // Panel6: the period
    auto* h6 = new QHBoxLayout;
    StartZiehungSpin = zahlenfeld(p2, "StartZiehungSpin", 2, 10000, 30, 4);
    EndZiehungSpin = zahlenfeld(p2, "EndZiehungSpin", 30, 10000, 100, 4);
    LaufzeitSpin = zahlenfeld(p2, "LaufzeitSpin", 1, 52, 1, 2);
    beschriftet(h6, QStringLiteral("Startziehung"), StartZiehungSpin);
    beschriftet(h6, QStringLiteral("Endziehung"), EndZiehungSpin);
    beschriftet(h6, QStringLiteral("Laufzeit"), LaufzeitSpin);
    StandardwerteBtn = new QPushButton(QStringLiteral("Auf Standardwerte zurücksetzen"), p2);
    StandardwerteBtn->setObjectName(QStringLiteral("StandardwerteBtn"));
    connect(StandardwerteBtn, &QPushButton::clicked, this, &TSimForm::StandardwerteBtnClick);
    h6->addWidget(StandardwerteBtn);
    h6->addStretch(1);
    v->addLayout(h6);

    // Panel3: object, command, parameters
    auto* h3 = new QHBoxLayout;
    FensterCombo = new QComboBox(p2);
    FensterCombo->setObjectName(QStringLiteral("FensterCombo"));
    FensterCombo->setMaxVisibleItems(31);
    FensterCombo->setPlaceholderText(kAuswaehlen);
    FensterCombo->setMinimumWidth(170);
    BefehlCombo = new QComboBox(p2);
    BefehlCombo->setObjectName(QStringLiteral("BefehlCombo"));
    // The list is editable so that a command can be found by typing. NoInsert keeps Enter from
    // adding the typed text as an entry, which would break the match between list position and
    // command position.
    BefehlCombo->setEditable(true);
    BefehlCombo->setInsertPolicy(QComboBox::NoInsert);
    BefehlCombo->lineEdit()->setMaxLength(100);
    BefehlCombo->setMaxVisibleItems(45);
    BefehlCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BefehlCombo->setMinimumContentsLength(40);
    // The widest range, until a command with limits of its own is chosen. The fields start
    // disabled because there is no command yet that takes a parameter.
    Param1Spin = zahlenfeld(p2, "Param1Spin", -kParamGrenze, kParamGrenze, 0, 8);
    Param2Spin = zahlenfeld(p2, "Param2Spin", -kParamGrenze, kParamGrenze, 0, 8);
    Param1Spin->setEnabled(false);
    Param2Spin->setEnabled(false);
    beschriftet(h3, QStringLiteral("Zielobjekt"), FensterCombo);
    beschriftet(h3, QStringLiteral("Befehl"), BefehlCombo);
    h3->setStretchFactor(BefehlCombo, 1);
    beschriftet(h3, QStringLiteral("Parameter 1"), Param1Spin);
    beschriftet(h3, QStringLiteral("Parameter 2"), Param2Spin);
    v->addLayout(h3);
    // activated is sent for a choice by the user and not for setCurrentIndex, so EditorZeigen can
    // set both lists without starting these handlers.
    connect(FensterCombo, &QComboBox::activated, this, [this] { FensterComboChange(); });
    connect(BefehlCombo, &QComboBox::activated, this, [this] { BefehlComboChange(); });
    // editTextChanged also fires when code clears or fills the list. Without the test, the
    // half-built text would be taken as a choice and overwrite the editor state.
    connect(BefehlCombo, &QComboBox::editTextChanged, this, [this] {
        if (!fEditorSetzen) BefehlComboChange();
    });
    // The typed value goes straight into the editor state, from which the insert, replace and test
    // buttons take it. While paramFeldZeigen sets the field, the state is the source and must not
    // be written back.
    connect(Param1Spin, &QSpinBox::valueChanged, this, [this](int w) {
        if (!fEditorSetzen) fSim->Editor.P1.Wert = w;
    });
    connect(Param2Spin, &QSpinBox::valueChanged, this, [this](int w) {
        if (!fEditorSetzen) fSim->Editor.P2.Wert = w;
    });
    // The loop in the constructor leaves number fields out because of the arrow keys. They get the
    // filter here for the focus handling in eventFilter.
    for (QSpinBox* s : {StartZiehungSpin, EndZiehungSpin, LaufzeitSpin, Param1Spin, Param2Spin}) s->installEventFilter(this);

    // the button row
    auto* hb = new QHBoxLayout;
    auto werkzeug = [this, p2](const char* name, const QString& hinweis, const QIcon& bild, void (TSimForm::*tun)()) {
        auto* b = new QToolButton(p2);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hinweis);
        b->setIcon(bild);
        b->setIconSize(QSize(20, 20));
        connect(b, &QToolButton::clicked, this, tun);
        return b;
    };
    auto knopf = [this, p2](const char* name, const QString& text, void (TSimForm::*tun)()) {
        auto* b = new QPushButton(text, p2);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, tun);
        return b;
    };
    KombiSimBtn = werkzeug("KombiSimBtn", QStringLiteral("Simulations-Script ausführen"),
                           StandardBild(style(), QStyle::SP_MediaPlay), &TSimForm::KombiSimBtnClick);
    SpeedButton3 = werkzeug("SpeedButton3", QStringLiteral("Berechnung beenden"),
                            StandardBild(style(), QStyle::SP_MediaStop), &TSimForm::SpeedButton3Click);
    LeerzeileBtn = knopf("LeerzeileBtn", QStringLiteral("Leerzeile einfügen"), &TSimForm::LeerzeileBtnClick);
    BefehlLoeschenBtn = knopf("BefehlLoeschenBtn", QStringLiteral("Scriptzeile löschen"), &TSimForm::BefehlLoeschenBtnClick);
    BefehlErsetzenBtn = knopf("BefehlErsetzenBtn", QStringLiteral("Scriptzeile ersetzen"), &TSimForm::BefehlErsetzenBtnClick);
    BefehlEinfuegenBtn = knopf("BefehlEinfuegenBtn", QStringLiteral("Scriptzeile einfügen"),
                               &TSimForm::BefehlEinfuegenBtnClick);
    BefehlEinfuegenBtn->setDefault(true);
    BefehlTestBtn = knopf("BefehlTestBtn", QStringLiteral("Befehl ausführen"), &TSimForm::BefehlTestBtnClick);
    SwapBtn = werkzeug("SwapBtn", QStringLiteral("Aktivierung umschalten"), QIcon(HakenKreuzBild()), &TSimForm::SwapBtnClick);
    AktivierenBtn =
        werkzeug("AktivierenBtn", QStringLiteral("Alles aktivieren"), QIcon(HakenBild()), &TSimForm::AktivierenBtnClick);
    DeaktivierenBtn =
        werkzeug("DeaktivierenBtn", QStringLiteral("Alles deaktivieren"), QIcon(KreuzBild()), &TSimForm::DeaktivierenBtnClick);
    for (QWidget* w : std::initializer_list<QWidget*>{KombiSimBtn, SpeedButton3, LeerzeileBtn, BefehlLoeschenBtn,
                                                      BefehlErsetzenBtn, BefehlEinfuegenBtn, BefehlTestBtn, SwapBtn,
                                                      AktivierenBtn, DeaktivierenBtn})
        hb->addWidget(w);
    hb->addStretch(1);
    v->addLayout(hb);
    return p2;
}

// Builds the menu bar and records each named entry in fAktionen, from which Aktion finds it.
// AlleKnoepfeEnabeln looks up the five top menus by these names.
void TSimForm::menuesAnlegen() {
    auto aktion = [this](QMenu* m, const char* name, const QString& text, std::function<void()> tun,
                         const QKeySequence& taste = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(tun));
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            // The shortcut works just while the focus is inside this window, so Ctrl+C in another
            // window of the program is left alone. For that the action must belong to the window
            // itself and not merely to the menu.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        fAktionen.insert(QLatin1String(name), a);
        return a;
    };
    auto menue = [this](const char* name, const QString& text) {
        QMenu* m = MainMenu1->addMenu(text);
        m->setObjectName(QLatin1String(name));
        // The entry stored for a top menu is its menuAction; disabling that one locks the menu as
        // a whole.
        fAktionen.insert(QLatin1String(name), m->menuAction());
        return m;
    };
    QMenu* datei = menue("Datei1", QStringLiteral("&Datei"));
    aktion(datei, "NeuesSimulationsscripterstellen1", QStringLiteral("&Neues Simulation-Script erstellen"),
           [this] { NeuesSimulationsscripterstellen1Click(); });
    aktion(datei, "ffnen1", QStringLiteral("Simulation-Script &öffnen"), [this] { ffnen1Click(); });
    aktion(datei, "Speichern1", QStringLiteral("Simulation-Script &speichern"), [this] { Speichern1Click(); });
    aktion(datei, "Speichernals1", QStringLiteral("Simulation-Script speichern &als"), [this] { Speichernals1Click(); });
    datei->addSeparator();
    aktion(datei, "Drucken1", QStringLiteral("Drucken"), [this] { Drucken1Click(); });

    QMenu* bearbeiten = menue("Bearbeiten1", QStringLiteral("&Bearbeiten"));
    aktion(bearbeiten, "AllesMarkieren1", QStringLiteral("&Alles Markieren"), [this] { AllesMarkieren1Click(); },
           QKeySequence(Qt::CTRL | Qt::Key_A));
    aktion(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), [this] { Kopieren1Click(); },
           QKeySequence(Qt::CTRL | Qt::Key_C));
    aktion(bearbeiten, "Scripteinfgen1", QStringLiteral("Script &einfügen"), [this] { Scripteinfgen1Click(); },
           QKeySequence(Qt::CTRL | Qt::Key_V));
    bearbeiten->addSeparator();
    aktion(bearbeiten, "treffersummenneuermitteln1", QStringLiteral("Treffersummen neu ermitteln"),
           [this] { treffersummenneuermitteln1Click(); });

    QMenu* simulation = menue("Simulation1", QStringLiteral("&Simulation"));
    aktion(simulation, "Starten1", QStringLiteral("Starten"), [this] { KombiSimBtnClick(); });
    aktion(simulation, "ZahlenInfo1", QStringLiteral("Zahlen-Info"), [this] { ZahlenInfo1Click(); });

    QMenu* ansicht = menue("Ansicht1", QStringLiteral("&Ansicht"));
    aktion(ansicht, "Schriftart1", QStringLiteral("&Schriftart"), [] {});
    QMenu* farben = ansicht->addMenu(QStringLiteral("&Farben für"));
    const QStringList eintraege = {QStringLiteral("&Nummer"), QStringLiteral("&Datum"), QStringLiteral("&GZ-NR"),
                                   QStringLiteral("&Kombis")};
    // These four entries have the numbers 0 to 3 that FarbeWaehlen expects, in the order of the
    // texts.
    for (int i = 0; i < 4; ++i) connect(farben->addAction(eintraege[i]), &QAction::triggered, this, [this, i] { FarbeWaehlen(i); });
    farben->addSeparator();
    // k hits become entry 4 + k, so "3 Treffer" is entry 7 and "6 Treffer" entry 10.
    for (int k = 0; k <= 6; ++k)
        connect(farben->addAction(QStringLiteral("%1 Treffer").arg(k)), &QAction::triggered, this,
                [this, k] { FarbeWaehlen(4 + k); });

    QMenu* hilfe = menue("Hilfe2", QStringLiteral("&Hilfe"));
    aktion(hilfe, "Hilfe1", QStringLiteral("&Hilfe"), [this] { Hilfe1Click(); }, QKeySequence(Qt::Key_F1));
    aktion(hilfe, "Info1", QStringLiteral("&Info"), [this] { Info1Click(); });
}

// Two context menus: PopupMenu1 for the Aktiv column of the script and PopupMenu2 for the result
// grid. Both work on the cell stored in Klickpunkt, which the mouse handlers set before they open
// the menu.
void TSimForm::popupsAnlegen() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto eintrag = [this](QMenu* m, const char* name, const QString& text, std::function<void()> tun) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(tun));
        fAktionen.insert(QLatin1String(name), a);
        return a;
    };
    // Wraps a change to the script so that the grid is repainted afterwards. The script is looked
    // up when the entry is chosen, not when the menu is built.
    auto aktivierung = [this](auto&& f) {
        return [this, f] {
            f(fSim->Script);
            SBGridScript->InvalidateGrid();
        };
    };
    eintrag(PopupMenu1, "Allesaktivieren1", QStringLiteral("Alles aktivieren"), aktivierung([](TScript& s) { AlleAktivSetzen(s, 1); }));
    eintrag(PopupMenu1, "Allesdeaktivieren1", QStringLiteral("Alles deaktivieren"),
            aktivierung([](TScript& s) { AlleAktivSetzen(s, 0); }));
    PopupMenu1->addSeparator();
    // Klickpunkt is read at the moment of the choice, so the entry acts on the row that was last
    // clicked with the right button.
    eintrag(PopupMenu1, "bishierheraktivieren1", QStringLiteral("bis hierher aktivieren"),
            aktivierung([this](TScript& s) { BisHierherSetzen(s, Klickpunkt.y(), 1); }));
    eintrag(PopupMenu1, "abhieraktivieren1", QStringLiteral("ab hier aktivieren"),
            aktivierung([this](TScript& s) { AbHierSetzen(s, Klickpunkt.y(), 1); }));
    PopupMenu1->addSeparator();
    eintrag(PopupMenu1, "bishierherdeaktivieren1", QStringLiteral("bis hierher deaktivieren"),
            aktivierung([this](TScript& s) { BisHierherSetzen(s, Klickpunkt.y(), 0); }));
    eintrag(PopupMenu1, "abhierdeaktivieren1", QStringLiteral("ab hier deaktivieren"),
            aktivierung([this](TScript& s) { AbHierSetzen(s, Klickpunkt.y(), 0); }));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // A disabled entry that serves as the heading of the menu.
    eintrag(PopupMenu2, "Simulationszeitrumeeinstellen1", QStringLiteral("Simulationszeiträume einstellen"), [] {})
        ->setEnabled(false);
    PopupMenu2->addSeparator();
    // Inside this method the local type hides the free function of the same name, which
    // ZeitraumWaehlen calls.
    struct Voreinstellung {
        const char* name;
        const char16_t* text;
        // A positive value counts the last draws, 0 stands for the whole table and -1 for the
        // clicked result row; ZeitraumWaehlen tells them apart.
        int32_t wochen;
    };
    static const Voreinstellung kVoreinstellungen[] = {
        {"Standard1", u"Standard (Die letzten 28 Wochen)", 28},
        {"NurdieangeklickteWoche1", u"Nur die angeklickte Woche", -1},
        {"Dasletzte Jahr1", u"Das letzte Jahr (52 Wochen)", 52},
        {"Dieletzten2Jahre1", u"Die letzten 2 Jahre (104 Wochen) ", 104},
        {"Dieletzten5Jahre1", u"Die letzten 5 Jahre (260 Wochen)", 260},
        {"Dieletzten10Jahre1", u"Die letzten 10 Jahre (520 Wochen)", 520},
        {"DengesammtenZeitraum1", u"Den gesammten Zeitraum", 0},
        {"Dieletzten2Wochen1", u"Die letzten 2 Wochen", 2},
        {"Dieletzten5Wochen1", u"Die letzten 5 Wochen", 5},
        {"Dieletzten10Wochen1", u"Die letzten 10 Wochen", 10},
    };
    for (const Voreinstellung& v : kVoreinstellungen)
        eintrag(PopupMenu2, v.name, QString::fromUtf16(v.text), [this, w = v.wochen] { ZeitraumWaehlen(w); });
}

// An unknown name gives a null pointer. The callers in this window use the result without a test,
// so the names must match those given when the menus were built.
QAction* TSimForm::Aktion(const QString& name) const { return fAktionen.value(name); }

// Gives the four grids their columns and callbacks. A grid stores no contents: after a change it
// is enough to set its row count and invalidate it. The callbacks hold a reference to the
// simulation object, so that object must not be replaced while the grids exist.
void TSimForm::gridsEinrichten() {
    const TSimulation& s = *fSim;
    SBGridScript->SetOptions(kStandardGridOptionen | goRowSelect);
    spaltenSetzen(SBGridScript, {{u"NR", 6, clBlack}, {u"Akt.Pos", 5, clRed}, {u"Befehlszeile", 85, clBlue}, {u"Aktiv", 4, clBlack}});
    SBGridScript->SetTextAlignLeft(3, true);
    SBGridScript->SetRowHeight(kZeilenhoehe);
    SBGridScript->SetIniSectionName(QStringLiteral("Simulation_Script"));
    SBGridScript->OnGetCellData = [&s](TSortBtnDrawGrid*, int c, int r) { return ScriptZelle(s.Script, c, r); };
    SBGridScript->OnGetCellFontColor = [&s](TSortBtnDrawGrid*, int c, int r, TColor& farbe) {
        if (c != 3 || r < 1 || r > s.Script.Anzahl()) return false;
        farbe = ObjektFarbe(s.Script.Zeilen[r].Objekt);
        return true;
    };
    SBGridScript->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) {
        SBGridScriptCellMouseDown(b, c, r);
    };
    // The grids report under fixed numbers: 1 script, 2 ratios, 3 hit sums, 4 results. auswahlIn,
    // Kopieren1Click and AllesMarkieren1Click share them.
    SBGridScript->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { auswahlIn(1); };

    spaltenSetzen(SBGrid, {{u"NR", 8, clBlack},   {u"T", 7, clBlue},    {u"M", 7, clBlue},   {u"J", 7, clBlue},
                           {u"GZ-NR", 9, clRed},  {u"Kombis", 9, clGreen}, {u"0T", 9, clGray}, {u"1T", 8, clGray},
                           {u"2T", 7, clGray},    {u"3T", 7, clGray},   {u"4T", 7, clGray},  {u"5T", 6, clGray},
                           {u"6T", 5, clRed}});
    SBGrid->SetRowHeight(kZeilenhoehe);
    SBGrid->SetRowCount(0);
    SBGrid->SetIniSectionName(kAbschnitt);
    SBGrid->OnGetCellData = [&s](TSortBtnDrawGrid*, int c, int r) { return ErgebnisZelle(s.Ergebnisse, c, r); };
    SBGrid->OnSortButtonClick = [this](TSortBtnDrawGrid*, int c, bool auf) { SBGridSortButtonClick(c, auf); };
    SBGrid->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) { SBGridCellMouseDown(b, c, r); };
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { auswahlIn(4); };

    spaltenSetzen(SBGridRatio, {{u"Ratio 3", 24, clBlue}, {u"Ratio 4", 25, clBlue}, {u"Ratio 5", 25, clBlue},
                                {u"Ratio Gesammt", 25, clBlue}});
    SBGridRatio->SetRowCount(1);
    SBGridRatio->SetIniSectionName(QStringLiteral("Simulation_Ratio"));
    SBGridRatio->OnGetCellData = [&s](TSortBtnDrawGrid*, int c, int r) {
        if (r != 1) return QString();
        // The ratios use the decimal sign of the default locale, with a point if the locale gives
        // none.
        const QString d = QLocale().decimalPoint();
        return RatioZelle(s.Ergebnisse.Ratios, c, d.isEmpty() ? QLatin1Char('.') : d.front());
    };
    SBGridRatio->OnGetCellFontColor = [&s](TSortBtnDrawGrid*, int c, int r, TColor& farbe) {
        if (r != 1 || c < 1 || c > 4) return false;
        // Green needs a ratio above 1; exactly 1.0 is still red.
        farbe = RatioWert(s.Ergebnisse.Ratios, c) > 1.0f ? clGreen : clRed;
        return true;
    };
    SBGridRatio->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { auswahlIn(2); };

    spaltenSetzen(SimulationTreffersummeSBGrid, {{u"Σ-0T", 15, clGray}, {u"Σ-1T", 15, clGray}, {u"Σ-2T", 15, clGray},
                                                 {u"Σ-3T", 15, clGray}, {u"Σ-4T", 15, clGray}, {u"Σ-5T", 15, clGray},
                                                 {u"Σ-6T", 9, clRed}});
    SimulationTreffersummeSBGrid->SetRowCount(1);
    SimulationTreffersummeSBGrid->SetIniSectionName(QStringLiteral("Simulation_TrefferSumme"));
    SimulationTreffersummeSBGrid->OnGetCellData = [&s](TSortBtnDrawGrid*, int c, int r) {
        return r == 1 ? TrefferSummenZelle(s.Ergebnisse, c) : QString();
    };
    SimulationTreffersummeSBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { auswahlIn(3); };
}

// ---- creation and destruction ----

void TSimForm::FormCreate() {
    FensterAnmelden(QStringLiteral("SimForm"), this);
    GridAnmelden(15, SBGridScript);
    GridAnmelden(16, SBGrid);
    GridAnmelden(17, SBGridRatio);
    GridAnmelden(18, SimulationTreffersummeSBGrid);
    // From here on script lines aimed at the simulation object arrive in SimulationScriptBefehl,
    // which passes them to fSim.
    BefehlsMethodeAnmelden(Objekt::Simulation, this, &TSimForm::SimulationScriptBefehl);
    if (Frameform) Frameform->FensterVerbinden(QStringLiteral("SimulationsFensterAnzeigenAction"), this);
    // The registered function keeps a pointer to this window, so FormDestroy has to withdraw it.
    Panel8HoeheAnmelden([this](int hoehe) { Panel8->setFixedHeight(hoehe); });

    // 1.
    fSim->fFilename = kScriptStandardName;
    SimulationLaeuft = 0;
    fSim->ScriptGeaendert = 0;
    auswahlIn(1);
    ClearSim();
    gridsEinrichten();
    ClearScript();
    // The present height is the default for the read, so it stays in force if the file has no
    // entry.
    int scriptHoehe = fScriptHoehe;
    IniLesen([&](const TMemIniFile& ini) {
        SBGridScript->LoadFromIniFile(ini);
        SBGrid->LoadFromIniFile(ini);
        SBGridRatio->LoadFromIniFile(ini);
        SimulationTreffersummeSBGrid->LoadFromIniFile(ini);
        PositionLesen(this, ini, kAbschnitt);
        scriptHoehe = ini.ReadInteger(kAbschnitt, QStringLiteral("Script_Height"), scriptHoehe);
    });
    fScriptHoehe = scriptHoehe;
    // A first arrangement with the height just read. The splitter may not have its final size yet,
    // which is why the first showEvent does this again.
    splitterAnordnen();
    Panel8->setFixedHeight(SBGridRatio->RowHeight() + 30);
    TrefferSummenHoeheSetzen();
    TitelSetzen(kScriptStandardName);
    SetStatusbar();
}

// Fits row and panel height to the grid's font. A font of 12 pixels gives rows of 16, and the
// panel adds 30 to the row height for what surrounds that single row.
void TSimForm::TrefferSummenHoeheSetzen() {
    TSortBtnDrawGrid* g = SimulationTreffersummeSBGrid;
    const QFont& schrift = g->font();
    // pointSize is -1 for a font that was set in pixels; then pixelSize holds the size. Otherwise
    // the points are converted with the resolution of the screen the grid is on.
    const int pixel =
        schrift.pointSize() > 0 ? SchriftPixelhoehe(schrift.pointSize(), g->logicalDpiY()) : schrift.pixelSize();
    g->SetRowHeight(pixel + 4);
    Panel9->setFixedHeight(g->RowHeight() + 30);
}

void TSimForm::FormDestroy() {
    // Comes first, so that the height callback can't reach the panel once the window is going
    // away.
    Panel8HoeheAnmelden({});
    IniSchreiben([&](TMemIniFile& ini) {
        SBGridScript->SaveToIniFile(ini);
        SBGrid->SaveToIniFile(ini);
        SBGridRatio->SaveToIniFile(ini);
        SimulationTreffersummeSBGrid->SaveToIniFile(ini);
        PositionSchreiben(this, ini, kAbschnitt);
        // Panel5 has a meaningful height only after the window was shown. If it never was, the
        // value read at the start is written back unchanged.
        ini.WriteInteger(kAbschnitt, QStringLiteral("Script_Height"), fGezeigt ? Panel5->height() : fScriptHoehe);
    });
}

// Runs on each show and not just the first: the lists are rebuilt, the editor starts without a
// choice and the period returns to the last 28 draws.
void TSimForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    InitObjektListe();
    // Both ends count, so 1000 draws give 973 to 1000, which is 28 draws. With fewer than 29 draws
    // the field's minimum takes the place of the too small start.
    StartZiehungSpin->setValue(AnzahlZiehungen - 27);
    EndZiehungSpin->setValue(AnzahlZiehungen);
    TitelSetzen(QFileInfo(fSim->fFilename).fileName());
    // The result grid leads: the ratio and script grids take over its font and row height, so a
    // changed font appears in the three alike.
    for (TSortBtnDrawGrid* g : {SBGridRatio, SBGridScript}) {
        g->setFont(SBGrid->font());
        g->SetRowHeight(SBGrid->RowHeight());
    }
    Panel8->setFixedHeight(SBGridRatio->RowHeight() + 30);
    if (!fGezeigt) {
        // the first time: the splitter has its real height only now
        fGezeigt = true;
        splitterAnordnen();
    } else {
        // On later shows the splitter stays where the user left it. The minimum is still renewed
        // because the row height may have changed above.
        Panel5->setMinimumHeight(scriptMindesthoehe());
    }
}

// Room for the head, six script rows with one pixel between them, and the status bar. Rows of 15
// pixels make 20 + 6 * 16 = 116 pixels plus the bar.
int TSimForm::scriptMindesthoehe() const {
    constexpr int kKopf = 20, kZeilen = 6;
    return kKopf + kZeilen * (SBGridScript->RowHeight() + 1) + StatusBar->sizeHint().height();
}

// Gives the script part its stored height, but not less than the minimum, and the rest to the
// lower part. With 600 pixels to share and a stored height of 200 the parts are 200 and 400.
void TSimForm::splitterAnordnen() {
    const int mindestens = scriptMindesthoehe();
    Panel5->setMinimumHeight(mindestens);
    // Brings pending layout changes into effect, as otherwise the splitter's height read next
    // could be an old one.
    if (isVisible()) layout()->activate();
    const int gesamt = Splitter1->height() - Splitter1->handleWidth();
    const int oben = std::max(fScriptHoehe, mindestens);
    // The lower part is asked for with at least 100 pixels, even if the stored height would take
    // up the whole splitter.
    Splitter1->setSizes({oben, std::max(gesamt - oben, 100)});
}

// The question about a changed script comes before FormClose, because FormClose stops a run; a
// refused close must leave that run going.
void TSimForm::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    QWidget::closeEvent(e);
}

// Serves two purposes: checks on the number fields when the focus enters or leaves them, and
// moving the current script line with Up and Down elsewhere. The event is handed on in each case,
// so the widget still gets it.
bool TSimForm::eventFilter(QObject* o, QEvent* e) {
    auto* spin = qobject_cast<QSpinBox*>(o);
    // The number of draws may have changed since the field was last used, so its upper limit is
    // renewed on entry. With very few draws the limit stays at the minimum, which keeps the range
    // valid.
    if (spin && e->type() == QEvent::FocusIn && (spin == StartZiehungSpin || spin == EndZiehungSpin))
        spin->setMaximum(std::max(AnzahlZiehungen, spin->minimum()));
    if (spin && e->type() == QEvent::FocusOut) {
        // A field left empty gets its lowest value, so that the period can be read as a number.
        if (spin->cleanText().isEmpty()) spin->setValue(spin->minimum());
        // Leaving the end field with a value before the start lifts it to the start: start 120 and
        // end 100 become 120 and 120, a period of one draw.
        if (spin == EndZiehungSpin && EndZiehungSpin->value() < StartZiehungSpin->value())
            EndZiehungSpin->setValue(StartZiehungSpin->value());
    }
    if (!spin && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        TScript& s = fSim->Script;
        if (taste == Qt::Key_Up && s.Aktuelle > 1) {
            --s.Aktuelle;
            if (s.Aktuelle - 1 < SBGridScript->TopRow()) SBGridScript->SetTopRow(std::max(SBGridScript->TopRow() - 2, 0));
            SBGridScript->InvalidateGrid();
        } else if (taste == Qt::Key_Down && s.Aktuelle < s.Anzahl()) {
            ++s.Aktuelle;
            // Going down scrolls just when the line has left the lower edge, which avoids a jump
            // at each key press.
            zeileZeigen(s.Aktuelle, true);
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- status and the draws window ----

void TSimForm::SetStatusbar() {
    const TScript& s = fSim->Script;
    const int32_t aktive = AktiveZeilen(s);
    StatusBar->Panels(1)->setText(QString::number(s.Anzahl()));
    StatusBar->Panels(3)->setText(QString::number(aktive));
    StatusBar->Panels(5)->setText(QString::number(s.Anzahl() - aktive));
    StatusBar->Repaint();
}

void TSimForm::StatusBereit() { Status(QStringLiteral("Bereit")); }

void TSimForm::ZiehungsbereichSetzen() {
    // At least 2, so that the range 2 to n is never reversed, not even with an empty draw table.
    // Draw 2 is the first that has a draw before it.
    const int32_t n = std::max(AnzahlZiehungen, 2);
    for (QSpinBox* s : {StartZiehungSpin, EndZiehungSpin}) s->setRange(2, n);
    // The limits are set before the values because a value outside them is cut: with 20 draws the
    // start would be -7 and becomes 2.
    StartZiehungSpin->setValue(AnzahlZiehungen - 27);
    EndZiehungSpin->setValue(AnzahlZiehungen);
}

// ---- script lines ----

void TSimForm::SimulationScriptBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    fSim->SimulationScriptBefehl(aBefehl, Param1, Param2);
}

// ---- the editor ----

void TSimForm::InitObjektListe() {
    fEditorSetzen = true;
    FensterCombo->clear();
    // The smaller of the two counts keeps the loop inside the catalogue array.
    for (int32_t i = 1; i <= std::min(AnzahlBefehlsObjekte, kMaxBefehlsObjekte); ++i)
        FensterCombo->addItem(BefehlsKatalog[static_cast<size_t>(i)].Name);
    FensterCombo->setCurrentIndex(-1);
    BefehlCombo->clear();
    BefehlCombo->setEditText(kAuswaehlen);
    fEditorSetzen = false;
    // The prompt text is passed in place of an object name to reset the editor state, after which
    // the parameter fields are shown from it.
    EditorObjektWaehlen(fSim->Editor, BefehlsKatalog, AnzahlBefehlsObjekte, kAuswaehlen);
    paramFeldZeigen(Param1Spin, fSim->Editor.P1);
    paramFeldZeigen(Param2Spin, fSim->Editor.P2);
}

// The choice goes first into the editor state, and then the fields, with the command list of the
// new object, are drawn from that state.
void TSimForm::FensterComboChange() {
    EditorObjektWaehlen(fSim->Editor, BefehlsKatalog, AnzahlBefehlsObjekte, FensterCombo->currentText());
    EditorZeigen();
}

// Refreshes just the parameter fields. This also runs for each typed character, and rebuilding the
// command list here would take the text away from the user while typing.
void TSimForm::BefehlComboChange() {
    EditorBefehlWaehlen(fSim->Editor, BefehlsKatalog, BefehlCombo->currentText());
    fEditorSetzen = true;
    paramFeldZeigen(Param1Spin, fSim->Editor.P1);
    paramFeldZeigen(Param2Spin, fSim->Editor.P2);
    fEditorSetzen = false;
}

void TSimForm::paramFeldZeigen(QSpinBox* spin, const TParamFeld& f) {
    // The earlier state of the mark is restored at the end, so the method can be called alone or
    // from inside EditorZeigen without ending that caller's protection too early.
    const bool setzen = fEditorSetzen;
    fEditorSetzen = true;
    spin->setEnabled(f.Frei);
    // Equal limits, such as the 0, 0 of an unused parameter, mean that there is no range, and the
    // field gets its full width of values. Limits given in reverse order are put in order first.
    if (f.Min != f.Max)
        spin->setRange(std::min(f.Min, f.Max), std::max(f.Min, f.Max));
    else
        spin->setRange(-kParamGrenze, kParamGrenze);
    // Follows the range, since the old range could cut the value. Changing the range may itself
    // alter the shown value, which the mark keeps out of the editor state.
    spin->setValue(f.Wert);
    fEditorSetzen = setzen;
}

// Draws the editor fields from the state in fSim. An object or command of 0 means none: the object
// list then gets index -1 and the command field the prompt text. The mark is set for the whole
// method because clearing and filling the list changes its edit text.
void TSimForm::EditorZeigen() {
    const TEditor& e = fSim->Editor;
    fEditorSetzen = true;
    FensterCombo->setCurrentIndex(e.Objekt - 1);
    BefehlCombo->clear();
    if (e.Objekt != 0) {
        const TBefehlsObjekt& o = BefehlsKatalog[static_cast<size_t>(e.Objekt)];
        // Commands also count from 1 in the catalogue, so command i becomes entry i - 1.
        for (int32_t i = 1; i <= o.AnzahlBefehle; ++i) {
            const QString& text = o.Befehle[static_cast<size_t>(i)].Text;
            BefehlCombo->addItem(text);
            BefehlCombo->setItemData(BefehlCombo->count() - 1, text, Qt::ToolTipRole);
        }
    }
    befehlslisteBreiteSetzen();
    if (e.Befehl != 0)
        BefehlCombo->setCurrentIndex(e.Befehl - 1);
    else
        BefehlCombo->setEditText(kAuswaehlen);
    paramFeldZeigen(Param1Spin, e.P1);
    paramFeldZeigen(Param2Spin, e.P2);
    fEditorSetzen = false;
}

void TSimForm::befehlslisteBreiteSetzen() {
    // the open list is as wide as its longest command (many differ only at their end),
    // at most as wide as the screen; what still does not fit is cut at the right, and
    // every entry's hint holds its whole text
    QAbstractItemView* liste = BefehlCombo->view();
    liste->setTextElideMode(Qt::ElideRight);
    const QFontMetrics fm(liste->font());
    int breite = 0;
    for (int i = 0; i < BefehlCombo->count(); ++i) breite = std::max(breite, fm.horizontalAdvance(BefehlCombo->itemText(i)));
    // Besides the text, the width covers both frame sides, a vertical scroll bar and 24 pixels of
    // spare room.
    breite += 2 * liste->frameWidth() + liste->verticalScrollBar()->sizeHint().width() + 24;
    if (const QScreen* bildschirm = screen()) breite = std::min(breite, bildschirm->availableGeometry().width() - 20);
    liste->setMinimumWidth(std::max(breite, 0));
}

void TSimForm::skriptGeaendert() { fSim->ScriptGeaendert = 1; }

void TSimForm::zeileZeigen(int32_t i, bool nurWennDarunter) {
    // At least one row is assumed, so a grid too low to show a full row still gives a usable
    // position.
    const int sichtbar = std::max(SBGridScript->DG->VisibleRowCount(), 1);
    if (!nurWennDarunter || i - 1 >= SBGridScript->TopRow() + sichtbar) SBGridScript->SetTopRow(std::max(i - sichtbar, 0));
    SBGridScript->InvalidateGrid();
}

void TSimForm::BefehlEinfuegenBtnClick() {
    skriptGeaendert();
    const TEinfuegen r = ScriptZeileEinfuegen(fSim->Script, fSim->Editor, BefehlsKatalog);
    if (r == TEinfuegen::AmLimit) Meldungen::ShowMessage(kLimitMeldung, this);
    // The grid must have its new row count before zeileZeigen scrolls, or the inserted line could
    // lie beyond its last row.
    ScriptNeuZeichnen();
    zeileZeigen(fSim->Script.Aktuelle, true);
}

void TSimForm::LeerzeileBtnClick() {
    skriptGeaendert();
    if (LeerzeileEinfuegen(fSim->Script) == TEinfuegen::AmLimit) Meldungen::ShowMessage(kLimitMeldung, this);
    ScriptNeuZeichnen();
    zeileZeigen(fSim->Script.Aktuelle, true);
}

void TSimForm::BefehlErsetzenBtnClick() {
    skriptGeaendert();
    ScriptZeileErsetzen(fSim->Script, fSim->Editor, BefehlsKatalog);
    ScriptNeuZeichnen();
}

void TSimForm::BefehlLoeschenBtnClick() {
    skriptGeaendert();
    ScriptZeileLoeschen(fSim->Script);
    ScriptNeuZeichnen();
}

// Runs the editor's command with the values in the fields, without inserting it into the script.
void TSimForm::BefehlTestBtnClick() {
    const TEditor& e = fSim->Editor;
    // Without an object and a command there is nothing to run; position 0 of the catalogue is no
    // entry.
    if (e.Objekt == 0 || e.Befehl == 0) return;
    const TBefehlsObjekt& o = BefehlsKatalog[static_cast<size_t>(e.Objekt)];
    // The editor holds positions in the catalogue, but a command is carried out by its numbers, so
    // both are translated here.
    fSim->BefehlTest(o.Nummer, o.Befehle[static_cast<size_t>(e.Befehl)].Nummer, e.P1.Wert, e.P2.Wert);
}

void TSimForm::SwapBtnClick() {
    AktivierungUmschalten(fSim->Script);
    SBGridScript->InvalidateGrid();
}

void TSimForm::AktivierenBtnClick() {
    AlleAktivSetzen(fSim->Script, 1);
    SBGridScript->InvalidateGrid();
}

void TSimForm::DeaktivierenBtnClick() {
    AlleAktivSetzen(fSim->Script, 0);
    SBGridScript->InvalidateGrid();
}

// Left button: up to column 3 picks the current line, column 4 switches the line on or off. Right
// button: column 4 opens the activation menu, column 3 loads the line into the editor.
void TSimForm::SBGridScriptCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    auswahlIn(1);
    TScript& s = fSim->Script;
    // During a run a click still moves the selection mark but changes neither the script nor the
    // current line, which the run is working with.
    if (SimulationLaeuft != 1) {
        if (aButton == Qt::LeftButton && aCol <= 3) {
            // a click below the last row makes the last line current
            s.Aktuelle = aRow == 0 ? s.Anzahl() : aRow;
        } else if (aButton == Qt::LeftButton && aCol == 4) {
            // The script counts as changed just when a line was really switched, not after a click
            // beside the lines.
            if (ZeileAktivUmschalten(s, aRow)) skriptGeaendert();
        } else if (aButton == Qt::RightButton && aCol == 4) {
            Klickpunkt = QPoint(aCol, aRow);
            PopupMenu1->popup(QCursor::pos());
        } else if (aButton == Qt::RightButton && aCol == 3 && aRow >= 1 && aRow <= s.Anzahl()) {
            // The fields are redrawn only if the line could be loaded; otherwise they keep the
            // present choice.
            if (ZeileInEditorLaden(fSim->Editor, BefehlsKatalog, AnzahlBefehlsObjekte, s.Zeilen[aRow])) EditorZeigen();
        }
    }
    SBGridScript->InvalidateGrid();
}

// Shows the selection in one grid and hides it in the other three, and remembers which one it was.
// "Kopieren" and "Alles Markieren" act on the remembered grid.
void TSimForm::auswahlIn(int grid) {
    LastSelection = grid;
    SBGridScript->SetSelectionVisible(grid == 1);
    SBGridRatio->SetSelectionVisible(grid == 2);
    SimulationTreffersummeSBGrid->SetSelectionVisible(grid == 3);
    SBGrid->SetSelectionVisible(grid == 4);
}

// Locks the controls for the time of a run and frees them afterwards. The stop button is left out
// on purpose, as it has to work during the run.
void TSimForm::AlleKnoepfeEnabeln(bool aValue) {
    for (const char* m : {"Datei1", "Bearbeiten1", "Simulation1", "Ansicht1", "Hilfe2"}) Aktion(QLatin1String(m))->setEnabled(aValue);
    for (QWidget* w : std::initializer_list<QWidget*>{KombiSimBtn, SwapBtn, AktivierenBtn, DeaktivierenBtn,
                                                      SpielzahlenErstellenBtn, BefehlTestBtn, BefehlLoeschenBtn,
                                                      LeerzeileBtn, BefehlErsetzenBtn, BefehlEinfuegenBtn,
                                                      StartZiehungSpin, EndZiehungSpin, LaufzeitSpin, FensterCombo,
                                                      BefehlCombo})
        w->setEnabled(aValue);
    if (!aValue) {
        // Whether the parameter fields are enabled depends on the chosen command, so their state
        // is kept here and brought back later. Locking and freeing must alternate: a second lock
        // in a row would store the locked state as the one to restore.
        P1Save = Param1Spin->isEnabled();
        P2Save = Param2Spin->isEnabled();
        Param1Spin->setEnabled(false);
        Param2Spin->setEnabled(false);
    } else {
        Param1Spin->setEnabled(P1Save);
        Param2Spin->setEnabled(P2Save);
    }
}

// The other grids copy themselves. For the script the selected lines go out twice: as plain and
// coloured text to the clipboard, and as complete lines into the buffer from which "Script
// einfügen" takes them.
void TSimForm::Kopieren1Click() {
    if (LastSelection == 2) return SBGridRatio->CopyToClipboard();
    if (LastSelection == 3) return SimulationTreffersummeSBGrid->CopyToClipboard();
    if (LastSelection == 4) return SBGrid->CopyToClipboard();
    const TScript& s = fSim->Script;
    const TGridRect a = SBGridScript->DG->Selection();
    // The grid's rows count from 0 and script lines from 1. The bounds are held within the script;
    // for an empty one bis is 0 and the loop doesn't run.
    const int32_t von = std::max(a.Top + 1, 1), bis = std::min(a.Bottom + 1, s.Anzahl());
    QString text, html = QStringLiteral("<html><body><pre>");
    for (int32_t i = von; i <= bis; ++i) {
        const QString zeile = QString::number(i) + QStringLiteral("      ") + ScriptZelle(s, 3, i);
        text += zeile + QStringLiteral("\r\n");
        const TColor f = ObjektFarbe(s.Zeilen[i].Objekt);
        // The lowest byte of a TColor is red and the third is blue, the reverse of the HTML order,
        // so the bytes are written from the lowest up: 0xFF0000 becomes #0000ff. The line text is
        // filled in last, because a percent sign with a digit in it would otherwise be taken for a
        // place mark by a later arg.
        html += QStringLiteral("<span style=\"color:#%1%2%3\">%4</span>\n")
                    .arg(f & 0xFF, 2, 16, QLatin1Char('0'))
                    .arg((f >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                    .arg((f >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                    .arg(zeile.toHtmlEscaped());
    }
    html += QStringLiteral("</pre></body></html>");
    TSortBtnDrawGrid::RichTextInZwischenablage(text, html);
    ZeilenKopieren(s, von, bis, fSim->Puffer);
}

// Takes the lines from the window's own buffer and not from the clipboard, so text copied in
// another program is not inserted.
void TSimForm::Scripteinfgen1Click() {
    const TPufferEinfuegen r = PufferEinfuegen(fSim->Script, fSim->Puffer);
    // With an empty buffer, or when the result would be too long, the script is neither marked as
    // changed nor redrawn.
    if (r == TPufferEinfuegen::Nichts) return;
    if (r == TPufferEinfuegen::ZuLang) {
        Meldungen::ShowMessage(kLimitMeldung, this);
        return;
    }
    skriptGeaendert();
    ScriptNeuZeichnen();
}

void TSimForm::AllesMarkieren1Click() {
    // A value other than 2, 3 or 4 means the script grid, as in Kopieren1Click.
    TSortBtnDrawGrid* g = LastSelection == 2 ? SBGridRatio
                          : LastSelection == 3 ? SimulationTreffersummeSBGrid
                          : LastSelection == 4 ? SBGrid
                                               : SBGridScript;
    g->SelectAll();
}

void TSimForm::ClearScript() {
    fSim->Script.Leeren();
    ScriptNeuZeichnen();
}

// ---- runs ----

void TSimForm::KombiSimBtnClick() {
    // The selection bar would cover the marking of the line being executed. The next click into a
    // grid brings a selection back through auswahlIn.
    SBGridScript->SetSelectionVisible(false);
    fSim->KombiSimBtnClick();
}

// Just sets the stop mark; the run ends when it next looks at it. The click can arrive in the
// middle of a run because the run handles pending events through Pumpen.
void TSimForm::SpeedButton3Click() {
    Abbruch = 1;
    Status(kTextGestoppt);
    SBGrid->InvalidateGrid();
    SBGridScript->InvalidateGrid();
}

void TSimForm::SpielzahlenErstellenBtnClick() { fSim->SpielzahlenErstellenBtnClick(); }

void TSimForm::ZahlenInfo1Click() { fSim->ZahlenInfo1Click(); }

void TSimForm::treffersummenneuermitteln1Click() {
    // Adds the sums up again from the result rows now in the list, independent of what the last
    // run left in them.
    TrefferSummeBerechnen(fSim->Ergebnisse);
    SimulationTreffersummeSBGrid->InvalidateGrid();
}

void TSimForm::SBGridSortButtonClick(int aCol, bool aufsteigend) { fSim->ErgebnisseSortieren(aCol, aufsteigend); }

void TSimForm::SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    auswahlIn(4);
    if (aButton != Qt::RightButton) return;
    Klickpunkt = QPoint(aCol, aRow);
    // The entry for a single week needs a result row under the mouse; the other periods can be
    // chosen on an empty grid too.
    Aktion(QStringLiteral("NurdieangeklickteWoche1"))->setEnabled(fSim->Ergebnisse.Anzahl() > 0 && aRow >= 1);
    PopupMenu2->popup(QCursor::pos());
}

// Sets the period fields from an entry of PopupMenu2. A negative value takes the draw of the
// clicked row as both start and end, so the next run covers that one draw.
void TSimForm::ZeitraumWaehlen(int32_t wochen) {
    if (wochen < 0) {
        const int32_t r = Klickpunkt.y();
        // The row is tested again here because the menu entry is enabled by the click, while the
        // row is read at the moment of the choice.
        if (r < 1 || r > fSim->Ergebnisse.Anzahl()) return;
        const auto gznr = static_cast<int>(fSim->Ergebnisse.Zeilen[r].GZNR);
        StartZiehungSpin->setValue(gznr);
        EndZiehungSpin->setValue(gznr);
        return;
    }
    const int32_t n = AnzahlZiehungen;
    // The fields first get the limits of the present draw table; with older, narrower limits they
    // would cut the values set below.
    for (QSpinBox* s : {StartZiehungSpin, EndZiehungSpin}) s->setRange(2, std::max(n, 2));
    const auto [start, ende] = Voreinstellung(wochen, n);
    StartZiehungSpin->setValue(start);
    EndZiehungSpin->setValue(ende);
}

void TSimForm::StandardwerteBtnClick() {
    // The same 28 draws as the menu entry "Standard" and as showEvent.
    ZeitraumWaehlen(28);
    LaufzeitSpin->setValue(1);
}

void TSimForm::ClearSim() { fSim->ClearSim(); }

// ---- files ----

namespace {

// A name without a folder (a new script's) stands for the file in the scripts folder.
QString speicherPfad(const QString& name) {
    // A slash shows that the name already has a folder, even a relative one, so it is used as it
    // stands. The default name of a new script has none and gets the scripts folder in front.
    return QFileInfo(name).isAbsolute() || name.contains(QLatin1Char('/')) ? name : ScripteOrdner + name;
}

} // namespace

// Returns the pressed button and saves nothing itself; what Yes, No and Abort lead to is decided
// by each caller.
int TSimForm::aenderungFragen() {
    return Meldungen::Box(Meldungen::Art::Frage, QStringLiteral("Bestätigen"),
                          QStringLiteral("Die Script-Datei wurde geändert!\n\rSoll die Datei \"") + fSim->fFilename +
                              QStringLiteral("\" gespeichert werden ?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort, this);
}

// Yes alone permits overwriting; No and Abort both leave the file as it is.
bool TSimForm::ueberschreibenFragen(const QString& pfad) {
    return Meldungen::Box(Meldungen::Art::Frage, QStringLiteral("Bestätigen"),
                          QStringLiteral("Die Datei \"") + pfad +
                              QStringLiteral("\" existiert bereits! \n\rSoll diese überschrieben werden ?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort, this) == QMessageBox::Yes;
}

void TSimForm::NeuesSimulationsscripterstellen1Click() {
    if (fSim->ScriptGeaendert == 1) {
        const int a = aenderungFragen();
        if (a == QMessageBox::Yes)
            Speichernals1Click();
        else if (a != QMessageBox::No)
            return;
    }
    fSim->NeuesScript();
}

void TSimForm::ffnen1Click() {
    if (Bereit == 0) return;
    Bereit = 0;
    if (fSim->ScriptGeaendert == 1 && aenderungFragen() == QMessageBox::Yes) {
        QDir().mkpath(ScripteOrdner);
        fSim->SaveToFile(speicherPfad(fSim->fFilename));
    }
    Status(QStringLiteral("Datei wird geöffnet"));
    const QString pfad =
        Meldungen::DateiWaehlen({Meldungen::DateiDialogArt::Oeffnen, kScriptDateiFilter, QString(), QString(), QString(),
                                 ScripteOrdner},
                                this);
    // a refused file changes nothing, also not the ratios shown
    if (pfad.isEmpty() || !fSim->LoadFromFile(pfad)) return;
    // The ratios follow from the loaded results, so they are worked out after a successful load
    // and before the grids are shown.
    fSim->CalcRatio();
    ScriptNeuZeichnen();
    ErgebnisseZeigen();
}

// A file that already exists under the script's name is written without a question. A script that
// has no file yet goes to the dialog of "speichern als".
void TSimForm::Speichern1Click() {
    const QString pfad = speicherPfad(fSim->fFilename);
    if (QFileInfo(pfad).isFile())
        fSim->SaveToFile(pfad);
    else
        Speichernals1Click();
}

void TSimForm::Speichernals1Click() {
    if (Bereit == 0) return;
    Bereit = 0;
    Status(QStringLiteral("Script-Datei wird gespeichert"));
    QDir().mkpath(ScripteOrdner);
    const QString pfad = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Speichern, kScriptDateiFilter, QStringLiteral("qzs"), ScripteOrdner,
         QFileInfo(fSim->fFilename).fileName()},
        this);
    if (pfad.isEmpty()) return;
    if (QFileInfo::exists(pfad) && !ueberschreibenFragen(pfad)) return;
    // The name changes only after both questions are answered, so a cancelled dialog leaves the
    // script tied to its former file. From now on "speichern" writes to the new one.
    fSim->fFilename = pfad;
    fSim->SaveToFile(pfad);
}

// True lets the window close. An unchanged script closes without a question; after a change, Yes
// writes to the current name without a file dialog, No closes directly and Abort keeps the window
// open.
bool TSimForm::FormCloseQuery() {
    if (fSim->ScriptGeaendert != 1) return true;
    const int a = aenderungFragen();
    if (a == QMessageBox::Yes) {
        QDir().mkpath(ScripteOrdner);
        fSim->SaveToFile(speicherPfad(fSim->fFilename));
        return true;
    }
    return a == QMessageBox::No;
}

void TSimForm::FormClose() {
    // Closing must also end a run that is still going, by the same mark as the stop button. The
    // draws and the project are then redrawn and the hit sums determined anew.
    Abbruch = 1;
    Dienste::ZiehungenNeuZeichnen();
    Dienste::ProjektNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
}

// ---- the rest of the menus ----

void TSimForm::Drucken1Click() { GridDrucken(*SBGrid, QPageLayout::Landscape, windowTitle()); }

// Translates a menu entry into columns of the result grid. The date entry covers three columns,
// day, month and year, which thus share one colour.
void TSimForm::FarbeWaehlen(int eintrag) {
    // first and last column of the entry
    std::pair<int, int> spalten{0, 0};
    if (eintrag == 0) spalten = {1, 1};
    if (eintrag == 1) spalten = {2, 4};
    if (eintrag == 2) spalten = {5, 5};
    if (eintrag == 3) spalten = {6, 6};
    // The hit columns begin at 7, so entry 4 (no hit) is column 7 and entry 10 (six hits) column
    // 13.
    if (eintrag >= 4 && eintrag <= 10) spalten = {3 + eintrag, 3 + eintrag};
    if (spalten.first == 0) return;
    // If no colour was chosen, both grids stay as they are.
    if (!SpaltenFarbeWaehlen(*SBGrid, spalten.first, spalten.second, Farbwahl)) return;
    // The hit sums use the same colour as the hits they add up. Entry 7, three hits, is column 10
    // of the results and column 4 of the sums; the colour is read back from the column just set.
    if (eintrag >= 4) SimulationTreffersummeSBGrid->SetColColor(eintrag - 3, SBGrid->ColColor(spalten.first));
    SBGrid->InvalidateGrid();
    SimulationTreffersummeSBGrid->InvalidateGrid();
}

void TSimForm::Hilfe1Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TSimForm::Info1Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TSimForm::VideoHelpBtnClick() { TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe ") + windowTitle(), 65); }

// ---- what the run needs of the program ----

int32_t TSimForm::StartZiehung() { return StartZiehungSpin->value(); }
int32_t TSimForm::EndZiehung() { return EndZiehungSpin->value(); }
int32_t TSimForm::Laufzeit() { return LaufzeitSpin->value(); }

// Fetches the hits of the project's combinations for the run. Both outputs are set before the
// first return, so a missing project window gives the number of combinations, sums of 0 and false.
bool TSimForm::Trefferermittlung(int32_t& kombis, TTrefferZahlen& summen) {
    summen.fill(0);
    kombis = AnzahlKombinationen;
    if (!ProjektFenster) return false;
    ProjektFenster->Trefferermittlung64Bit(true, true);
    // an empty project has no hits (its window leaves the sums of the project before)
    if (AnzahlKombinationen > 0)
        for (size_t k = 0; k < 7; ++k) summen[k] = static_cast<int64_t>(ProjektFenster->TrefferSumme[k]);
    // A stop during the evaluation makes the sums incomplete, and false tells the caller not to
    // count them as a result.
    return Abbruch == 0;
}

void TSimForm::ZiehungenInsProjekt() {
    // (the run asked before its first draw; the transfer is its own)
    if (GezogeneZahlenForm) GezogeneZahlenForm->ZiehungenInsProjekt(false);
    // a project of a draw's numbers, not the file the user had open
    Dienste::NeuerProjektname();
}

bool TSimForm::ProjektAenderungenSichern() { return Dienste::ProjektAenderungenSichern(); }

void TSimForm::ProjektNeuBenennen() { Dienste::NeuerProjektname(); }

void TSimForm::Pumpen() { PendingEventsPumpen(); }

// During a run the view follows the executed line in both directions, hence the scroll without a
// condition; after the last line it has to come back to the first.
void TSimForm::ZeileZeigen(int32_t i) { zeileZeigen(i, false); }

void TSimForm::ScriptNeuZeichnen() {
    // The count comes first, so the repaint doesn't ask for lines that are no longer there.
    SBGridScript->SetRowCount(fSim->Script.Anzahl());
    SBGridScript->InvalidateGrid();
}

void TSimForm::Status(const QString& text) {
    StatusBar1->Panels(3)->setText(text);
    // Repaints at once, because during a run the event loop is busy and the new text would
    // otherwise appear late.
    StatusBar1->Repaint();
}

void TSimForm::ErgebnisZeilen(int32_t n) {
    SBGrid->SetRowCount(n);
    StatusBar1->Panels(1)->setText(QString::number(n));
    StatusBar1->Repaint();
    SBGrid->InvalidateGrid();
}

void TSimForm::ErgebnisZeileGeaendert() {
    const int sichtbar = SBGrid->DG->VisibleRowCount();
    // Keeps the newest row in sight: with 50 rows and 20 visible ones the top row becomes 30,
    // which shows rows 30 to 49 counted from 0. A grid without a full visible row is left alone.
    if (SBGrid->RowCount() >= sichtbar && sichtbar > 0) SBGrid->SetTopRow(SBGrid->RowCount() - sichtbar);
    SBGrid->InvalidateGrid();
}

void TSimForm::ErgebnisseZeigen() {
    SBGrid->SetRowCount(fSim->Ergebnisse.Anzahl());
    SBGrid->SchaltflaechenAnordnen();
    SBGrid->InvalidateGrid();
}

void TSimForm::RatiosZeigen() {
    SBGridRatio->InvalidateGrid();
    SimulationTreffersummeSBGrid->InvalidateGrid();
}

void TSimForm::ZiehungenNeuZeichnen() { Dienste::ZiehungenNeuZeichnen(); }

void TSimForm::KnoepfeFreigeben(bool frei) { AlleKnoepfeEnabeln(frei); }

// A run replaces the project and its hits, so the windows that show them are brought up to date
// once at the end instead of after each draw.
void TSimForm::LaufEnde() {
    Dienste::ProjektNeuZeichnen();
    Dienste::ZiehungenNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
}

void TSimForm::CachesLoeschen() {
    // The names depend on which draw list is shown, Saturday or the other; the caches of the list
    // not shown are kept.
    const TCacheNamen& namen = CacheNamen(GezeigteZiehungsliste == Ziehungsliste::Samstag);
    for (const QString& name : {namen.SimStatisch, namen.SimLauf}) {
        const QString pfad = DateiImOrdner(DatenOrdner, name);
        // A cache that was never written is no error and is passed over.
        if (QFileInfo(pfad).isFile()) QFile::remove(pfad);
    }
}

// Cancelling the dialog and refusing to overwrite give the same empty answer. The scripts folder
// is created first, so the dialog can open in it.
QString TSimForm::ErgebnisDateiFragen(const QString& name) {
    QDir().mkpath(ScripteOrdner);
    const QString pfad = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Speichern, kErgebnisDateiFilter, QStringLiteral("txt"), ScripteOrdner, name}, this);
    if (pfad.isEmpty()) return {};
    if (QFileInfo::exists(pfad) && !ueberschreibenFragen(pfad)) return {};
    return pfad;
}

void TSimForm::ErgebnisDateiAnzeigen(const QString& pfad) {
    // An empty path clears the panel, caption included.
    StatusBar->Panels(6)->setText(pfad.isEmpty() ? QString() : QStringLiteral("Ergebnisse: ") + pfad);
    StatusBar->Repaint();
}

// A missing dialog counts as cancelled. datum is written just when the dialog was accepted, so the
// caller may use it only after true.
bool TSimForm::NaechstesDatumFragen(QDate& datum) {
    if (!NaechsteziehungDlg || Meldungen::ModalUeber(NaechsteziehungDlg, this) != QDialog::Accepted) return false;
    datum = NaechsteziehungDlg->Datum();
    return true;
}

void TSimForm::Meldung(const QString& text) {
    Meldungen::Box(Meldungen::Art::Warnung, QStringLiteral("Brisolanter"), text, QMessageBox::Ok, this);
}

void TSimForm::TitelSetzen(const QString& dateiname) { setWindowTitle(kTitel + dateiname); }
