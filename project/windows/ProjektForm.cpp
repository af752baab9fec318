/*
 * Builds and runs the docked project window: a large grid with one row per combination, a small
 * grid of hit sums above it, a tool bar, menus and a status bar. The constructor creates the
 * widgets, and FormCreate then docks the window, sets up the grids, installs the idle pass and
 * publishes callbacks that let other windows drive this one. The rows live in the shared
 * Kombinationen and AnzahlKombinationen; the grids hold no copy and ask for each cell through
 * callbacks. Counts, title and status text are brought up to date in the idle pass. FormDestroy
 * withdraws the published callbacks and saves the grid settings.
 */
#include "project/windows/ProjektForm.h"

#include "draws/windows/GezogeneZahlen.h"
#include "filters/common/windows/FilterForm.h"
#include "filters/position/windows/ZahlenSpaltenForm.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Hilfe.h"
#include "printing/windows/ScheinDruck.h"
#include "project/Sortierung.h"
#include "project/Zeilen.h"
#include "project/windows/BereichForm.h"
#include "project/windows/EigeneZahlenForm.h"
#include "project/windows/ProjektInfo.h"
#include "project/windows/TeilungsFilterForm.h"
#include "project/windows/TempWnd.h"
#include "shell/Globals.h"
#include "shell/Zufall.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/FlowLayout.h"
#include "shell/windows/Frame.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/Stile.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/windows/SimForm.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

TProjektFenster* ProjektFenster = nullptr;
// These three are shared with the file routines and emptied by the TProjektFenster constructor, so
// building a second window would also wipe what a loaded project has put into them.
QByteArray ProjektDateiKennung;
QString ProjektInfo2;
QString ProjektInfoPuffer;

namespace {

// F1 and the entry in the help menu both open this topic, since both go through Hilfe2Click.
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/hauptanwendung/hauptanwendung.html"));

// One number column, six drawn numbers, seven hit columns and the active flag make 15. The count
// has to agree with kDatenSpalten and with the column ranges tested in SBGridGetCellData.
constexpr int kSpalten = 15;
// Has to hold the five buttons that neuAnordnen places from the right: 5 * (26 + 2) + 4 = 144
// pixels, which leaves a gap of 46 towards the flowing buttons.
constexpr int kRechteLeiste = 190;  // the right part of the tool bar

struct Spalte {
    const char* titel;
    int breite;  // percent of the grid's width
    TColor farbe;
};

// Grid columns count from 1, so column c is described by entry c - 1. The order is binding:
// SBGridGetCellData picks the value from the column position, not from the title. The widths add
// up to 97 percent.
const Spalte kDatenSpalten[kSpalten] = {
    {"NR", 12, clBlack}, {"Z1", 4, clRed},    {"Z2", 4, clRed},    {"Z3", 4, clRed},    {"Z4", 4, clRed},
    {"Z5", 4, clRed},    {"Z6", 4, clRed},    {"0T", 11, clBlue},  {"1T", 10, clBlue},  {"2T", 9, clGreen},
    {"3T", 8, clGreen},  {"4T", 7, clMaroon}, {"5T", 6, clMaroon}, {"6T", 5, clBlue},   {"Aktiv", 5, clPurple},
};

const char16_t* const kSummenTitel[8] = {u"Elemente", u"Σ-0T", u"Σ-1T", u"Σ-2T", u"Σ-3T", u"Σ-4T", u"Σ-5T", u"Σ-6T"};
// Belongs entry by entry to kSummenTitel. The label column comes first, then 0T to 6T; the widths
// add up to 98.
const int kSummenBreiten[8] = {11, 15, 14, 14, 14, 12, 10, 8};

// The colour bands of backlog mode, from the deepest (values near the column's
// largest) to the lightest.
const TColor kBandFarben[10] = {16760510, 16761795, 16763080, 16764365, 16765650,
                                16766935, 16768220, 16769505, 16770790, 16772075};

// The button belongs to its parent widget, so nobody has to delete it. The caller still has to
// connect it. neuAnordnen steps by the fixed width of 26 when it lines up the right-hand buttons,
// so a wider button here also needs a larger kRechteLeiste.
QToolButton* knopf(QWidget* eltern, const char* name, const QString& hinweis, const QIcon& bild) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hinweis);
    b->setIcon(bild);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(26, 26);
    return b;
}

QString zahl(int64_t n) { return QString::number(n); }

} // namespace

// ---- creation and destruction ----

TProjektFenster::TProjektFenster() {
    // Has to exist before leisteAnlegen runs, which takes the tick and cross images from it.
    BitmapContainer = new TBitmapContainer();
    // the file routines' state starts empty with the program
    ProjektDateiKennung.clear();
    ProjektInfo2.clear();
    ProjektInfoPuffer.clear();
    setObjectName(QStringLiteral("ProjektFenster"));
    setWindowTitle(QStringLiteral("Projektfenster"));
    setMinimumSize(500, 230);
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);
    Randomize();
    // Both ends of the distribution are included, so XZahl lies between 0 and 999999.
    XZahl = std::uniform_int_distribution<int32_t>(0, 999999)(Zufallsgenerator());

    // Comes before menuesAnlegen, which adds its menus to ActionMainMenuBar1. The returned layout
    // takes the panels from top to bottom in the order they are added below.
    QVBoxLayout* l = TFrameform::DockRahmen(this, Titelleiste, ActionMainMenuBar1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Highlight);
    Panel1->setFixedHeight(38);
    // Panel1 has no layout that could place its children. Its resize events reach eventFilter
    // instead, which calls neuAnordnen.
    Panel1->installEventFilter(this);
    l->addWidget(Panel1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* l2 = new QVBoxLayout(Panel2);
    l2->setContentsMargins(0, 0, 0, 0);
    ProjectTreffersummenSBGrid = new TSortBtnDrawGrid(Panel2);
    ProjectTreffersummenSBGrid->setObjectName(QStringLiteral("ProjectTreffersummenSBGrid"));
    l2->addWidget(ProjectTreffersummenSBGrid);
    l->addWidget(Panel2);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* l3 = new QVBoxLayout(Panel3);
    l3->setContentsMargins(0, 0, 0, 0);
    SBGrid = new TSortBtnDrawGrid(Panel3);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    l3->addWidget(SBGrid);
    // The stretch factor of 1 gives this panel all spare height. The tool bar has a fixed height,
    // and so does Panel2 from FormCreate on.
    l->addWidget(Panel3, 1);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // the counts get room for the largest project in this font
    const int zahlBreite = std::max(60, StatusBar1->fontMetrics().horizontalAdvance(QStringLiteral("13983816")) + 12);
    // 13983816 is the number of ways to choose 6 numbers out of 49, so the widest count has eight
    // digits. The panel is as wide as that text plus 12 pixels, but at least 60.
    ZaehlPanelsAnlegen(*StatusBar1, {.elemente = 60,
                                     .zahl = zahlBreite,
                                     .aktiv = QStringLiteral("Aktiviert"),
                                     .deaktiv = QStringLiteral("Deaktiviert")});
    // The panels are addressed by position later: ProjektFensterIdle writes the counts to 1, 3 and
    // 5, and the status text goes to 7, the panel created with "Bereit". A panel inserted before
    // these two shifts the index that StatusSetzen uses.
    StatusBar1->Add(50, QStringLiteral("Status"));
    StatusBar1->Add(50, QStringLiteral("Bereit"));
    l->addWidget(StatusBar1);

    leisteAnlegen();
    menuesAnlegen();
    setAcceptDrops(true);
    resize(640, 500);
    // created disabled; the start enables it together with the main window
    Anwendung::GesperrtErzeugt(this);
}

// Child widgets and actions are freed through Qt's parent ownership; only the shared container
// needs a delete, and its pointer is cleared so that it does not dangle. The callbacks set in
// FormCreate are not withdrawn here, so FormDestroy has to run first, while the grids still exist.
TProjektFenster::~TProjektFenster() {
    delete BitmapContainer;
    BitmapContainer = nullptr;
}

// Makes two groups of buttons. The five created first sit directly on Panel1 and get their
// positions from neuAnordnen; the others go into FlowPanel1, whose flow layout wraps them when the
// window becomes narrow.
void TProjektFenster::leisteAnlegen() {
    QStyle* s = style();
    const QIcon haken(BitmapContainer->bmpHacken), kreuz(BitmapContainer->bmpKreuz);
    SpeedButton5 = knopf(Panel1, "SpeedButton5", QStringLiteral("Alles deaktivieren"), kreuz);
    SpeedButton4 = knopf(Panel1, "SpeedButton4", QStringLiteral("Alles aktivieren"), haken);
    SpeedButton1 = knopf(Panel1, "SpeedButton1", QStringLiteral("Nicht aktivierte elemente entfernen"),
                         StandardBild(s, QStyle::SP_TrashIcon));
    SwapBtn = knopf(Panel1, "SwapBtn", QStringLiteral("Aktivierung umschalten"), StandardBild(s, QStyle::SP_BrowserReload));
    VideoHelpBtn = knopf(Panel1, "VideoHelpBtn", QStringLiteral("Video-Hilfe über das Projektfenster aufrufen"),
                         StandardBild(s, QStyle::SP_DialogHelpButton));
    connect(SpeedButton5, &QToolButton::clicked, this, &TProjektFenster::Allesdeaktivieren1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TProjektFenster::Allesaktivieren1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TProjektFenster::Nichtaktivierteelementeentfernen1Click);
    connect(SwapBtn, &QToolButton::clicked, this, &TProjektFenster::SwapBtnClick);
    connect(VideoHelpBtn, &QToolButton::clicked, this, &TProjektFenster::VideoHelpBtn1Click);

    FlowPanel1 = new QWidget(Panel1);
    FlowPanel1->setObjectName(QStringLiteral("FlowPanel1"));
    fFlow = new TFlowLayout(FlowPanel1, 2, 2);
    fFlow->setContentsMargins(8, 3, 0, 0);
    // Field ziel points to the member variable that receives the button, so a single loop can
    // create it, store it and connect it. A new button needs its member, an object name and a
    // handler without parameters.
    struct Eintrag {
        QToolButton** ziel;
        const char* name;
        const char16_t* hinweis;
        QStyle::StandardPixmap bild;
        void (TProjektFenster::*handler)();
    };
    const Eintrag links[] = {
        {&SpeedButton6, "SpeedButton6", u"Neues Projekt erstellen", QStyle::SP_FileIcon,
         &TProjektFenster::NeuesFilterprojekt1Click},
        {&SpeedButton7, "SpeedButton7", u"Neues Projekt mit allen Kombis ausgewertet erstellen",
         QStyle::SP_FileDialogDetailedView, &TProjektFenster::NeuesProjektalleausgewertet1Click},
        {&SpeedButton8, "SpeedButton8", u"Neues Projekt mit Quoten-Optimierten Zahlen erstellen",
         QStyle::SP_FileDialogContentsView, &TProjektFenster::Optimierte_Zahlen_erzeugen_ActionExecute},
        {&SpeedButton9, "SpeedButton9", u"Aktiviert eine Anzahl zufälliger Kombinationen im Projektfenster",
         QStyle::SP_DialogYesButton, &TProjektFenster::Zufaellige_Auswaehlen_1Execute},
        {&EinfrierenBtn, "EinfrierenBtn", u"Projekt einfrieren", QStyle::SP_DialogSaveButton,
         &TProjektFenster::Projekteinfrieren2Click},
        {&AuftauenBtn, "AuftauenBtn", u"Projekt auftauen", QStyle::SP_DialogOpenButton,
         &TProjektFenster::Projektauftauen1Click},
        {&SpeedButton2, "SpeedButton2", u"Treffer ermittlung vergleicht Projektfenster Zahlen mit Gezogenen Zahlen",
         QStyle::SP_MediaPlay, &TProjektFenster::Trefferermittlung1Click},
        {&SpeedButton3, "SpeedButton3", u"Zeitintensive Trefferermittlung beenden", QStyle::SP_MediaStop,
         &TProjektFenster::SpeedButton3Click},
        {&InfoDialogBtn, "InfoDialogBtn", u"Projekt Informationen eingeben oder ansehen",
         QStyle::SP_FileDialogInfoView, &TProjektFenster::InfoDialogBtnClick},
    };
    for (const Eintrag& e : links) {
        *e.ziel = knopf(FlowPanel1, e.name, QString::fromUtf16(e.hinweis), StandardBild(s, e.bild));
        connect(*e.ziel, &QToolButton::clicked, this, e.handler);
        fFlow->addWidget(*e.ziel);
    }
    // The tooltip of this button depends on a choice in the draws window. The filter sees the
    // mouse enter and lets SpeedButton7MouseEnter renew the text before it is shown.
    SpeedButton7->installEventFilter(this);
}

// Fills the menu bar and the popup menu from tables. Each entry is also recorded in fAktionen
// under its name, and this name is how Aktion finds it again. Names therefore have to be unique: a
// second entry with the same name would replace the first in the lookup, although both would stay
// visible in the menus.
void TProjektFenster::menuesAnlegen() {
    using F = TProjektFenster;
    // The window owns the action and the menu only shows it. With a null handler the action is
    // created and recorded but not connected, so it does nothing until someone fetches it through
    // Aktion and connects to it.
    auto aktion = [this](QMenu* menu, const char* name, const QString& text, void (F::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        menu->addAction(a);
        if (handler) connect(a, &QAction::triggered, this, handler);
        fAktionen.insert(QLatin1String(name), a);
        return a;
    };
    struct Eintrag {
        const char* name;  // nullptr: a separator
        const char16_t* text;
        // nullptr: the window the item shows connects itself to it (Aktion(name))
        void (F::*handler)();
    };
    auto eintraege = [&](QMenu* menu, std::initializer_list<Eintrag> liste) {
        for (const Eintrag& e : liste) {
            if (!e.name)
                menu->addSeparator();
            else
                aktion(menu, e.name, QString::fromUtf16(e.text), e.handler);
        }
    };
    // Makes a top-level menu. Each one reports when it is about to open, so
    // ActionMainMenuBar1Popup can enable or disable entries just in time. Submenus made with
    // addMenu further down are not connected to this.
    auto menue = [this](const char16_t* titel) {
        QMenu* m = ActionMainMenuBar1->addMenu(QString::fromUtf16(titel));
        connect(m, &QMenu::aboutToShow, this, &F::ActionMainMenuBar1Popup);
        return m;
    };
    const Eintrag trenner{nullptr, nullptr, nullptr};

    eintraege(menue(u"&Datei"),
              {{"NeuesFilterprojekt1", u"&Neues Project", &F::NeuesFilterprojekt1Click},
               {"NeuesProjektalleausgewertet1", u"Neues Projekt mit allen &ausgewertet",
                &F::NeuesProjektalleausgewertet1Click},
               {"Optimierte_Zahlen_erzeugen_Action", u"&Optimierte Zahlen erzeugen",
                &F::Optimierte_Zahlen_erzeugen_ActionExecute},
               trenner,
               {"Projektffnen1", u"Projekt ö&ffnen", &F::Projektffnen1Click},
               {"Projektdazuladen1", u"Projekt &dazuladen", &F::Projektdazuladen1Click},
               {"Projekt1", u"Projekt &speichern", &F::Projekt1Click},
               {"Projectspeichernals1", u"Projekt speichern &unter...", &F::Projectspeichernals1Click},
               trenner,
               {"Projekteinfrieren2", u"Projekt &einfrieren", &F::Projekteinfrieren2Click},
               {"Projektauftauen1", u"Projekt auf&tauen", &F::Projektauftauen1Click},
               trenner,
               {"ExportierenAction", u"E&xportieren", &F::Exportieren1Click},
               {"Importieren1", u"&Importieren", &F::Importieren1Click},
               trenner,
               {"DruckerfrLottoscheindruckkonfigurieren1", u"D&rucker für Lottoscheindruck konfigurieren", nullptr},
               {"LottoscheineBedruckenAction", u"&Lottoscheine bedrucken", nullptr},
               trenner,
               {"Drucken1ClickAction", u"Dru&cken", &F::Drucken1Click}});

    // The menu pointer is kept because the submenus and later entries of some menus are added in
    // several steps; the order of the calls is the order on screen.
    QMenu* bearbeiten = menue(u"&Bearbeiten");
    eintraege(bearbeiten, {{"AllesMarkieren1", u"Alles &markieren", &F::AllesMarkieren1Click},
                           {"Kopieren3", u"&Kopieren", &F::Kopieren3Click},
                           {"EinfuegenAusZwischenablage", u"E&infuegen aus der Zwischenablage",
                            &F::EinfuegenAusZwischenablageExecute},
                           trenner,
                           {"Nichtaktivierteelementeentfernen1", u"&Nicht aktivierte Elemente entfernen",
                            &F::Nichtaktivierteelementeentfernen1Click},
                           trenner,
                           {"DeaktiviereDoppelteEiner", u"Mehrfach &vorhandene 1er deaktivieren",
                            &F::DeaktiviereDoppelteEinerExecute},
                           {"DeaktiviereDoppelteZweier", u"Mehrfa&ch vorhandene 2er deaktivieren",
                            &F::DeaktiviereDoppelteZweierExecute},
                           {"DeaktiviereDoppelteDreier", u"Me&hrfach vorhandene 3er deaktivieren",
                            &F::DeaktiviereDoppelteDreierExecute},
                           {"DeaktiviereDoppelteVierer", u"Mehr&fach vorhandene 4er deaktivieren",
                            &F::DeaktiviereDoppelteViererExecute},
                           {"DeaktiviereDoppelteFuenfer", u"Mehrf&ach vorhandene 5er deaktivieren",
                            &F::DeaktiviereDoppelteFuenferExecute},
                           {"Mehrfachvorhandene6erKombinationenentfernen1", u"M&ehrfach vorhandene 6er deaktivieren",
                            &F::Mehrfachvorhandene6erKombinationenentfernen1Click},
                           trenner,
                           {"DeaktiviereXte", u"&Deaktiviere jede Xte Kombination", &F::DeaktiviereXteExecute},
                           trenner,
                           {"SpielenNichtspielenfunktionanwenden1", u"&Spielen / Nicht spielen funktion anwenden",
                            &F::SpielenNichtspielenfunktionanwenden1Click},
                           {"KopierealleKombisinsTemporreFenster1", u"K&opiere alle Kombis insTemporäre Fenster",
                            &F::KopierealleKombisinsTemporreFenster1Click},
                           trenner,
                           {"TrefferSummeNeuErmitteln", u"T&reffersummen neu ermitteln",
                            &F::TrefferSummeNeuErmittelnExecute}});
    // Ctrl+C only while this window has the focus: the draws window has its own
    QAction* kopieren = Aktion(QStringLiteral("Kopieren3"));
    kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    kopieren->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // This shortcut context looks at the widgets the action has been added to. If it were attached
    // to the menu alone, Ctrl+C would not fire while a grid has the focus; adding it to the window
    // covers all of the window's children.
    addAction(kopieren);

    eintraege(menue(u"Aus&wertung"),
              {{"Trefferermittlung1", u"&Treffer ermitteln", &F::Trefferermittlung1Click},
               trenner,
               {"Trefferrueckstaende_ermitteln", u"Treffer&rückstände ermitteln",
                &F::Trefferrueckstaende_ermittelnExecute},
               trenner,
               {"TrefferermittelnmitTemporremFenster1", u"Tr&effer ermitteln mit Temporärem Fenster",
                &F::TrefferermittelnmitTemporremFenster1Click}});

    QMenu* sekundaer = menue(u"&Sekundärfilter");
    eintraege(sekundaer, {{"Entferne6Richtige1", u"&Deaktiviere 6 richtige", &F::Entferne6Richtige1Click},
                          {"Entferne5Richtige1", u"D&eaktiviere 5 richtige", &F::Entferne5Richtige1Click},
                          {"Entferne4Richtige1", u"De&aktiviere 4 richtige", &F::Entferne4Richtige1Click},
                          {"Entferne3Richtige1", u"Dea&ktiviere 3 richtige", &F::Entferne3Richtige1Click},
                          {"Entferne2Richtige1", u"Deak&tiviere 2 richtige", &F::Entferne2Richtige1Click},
                          {"Entferne1Richtige1", u"Deakt&iviere 1 richtige", &F::Entferne1Richtige1Click},
                          {"Entferne0Richtige1", u"Deakti&viere 0 richtige", &F::Entferne0Richtige1Click},
                          trenner});
    eintraege(sekundaer->addMenu(QStringLiteral("&Nachbarkombi auswählen")),
              {{"N0TrefferSpalte1", u"&0-Treffer-Spalte", &F::N0TrefferSpalte1Click},
               {"N1TrefferSpalte1", u"&1-Treffer-Spalte", &F::N1TrefferSpalte1Click},
               {"N2TrefferSpalte1", u"&2-Treffer-Spalte", &F::N2TrefferSpalte1Click},
               {"N3erSpalte1", u"&3-Treffer-Spalte", &F::N3erSpalte1Click},
               {"N4erSpalte1", u"&4-Treffer-Spalte", &F::N4erSpalte1Click},
               {"N5T1", u"&5-Treffer-Spalte", &F::N5T1Click},
               {"N6erSpalte1", u"&6-Treffer-Spalte", &F::N6erSpalte1Click}});
    // A second call for the same menu, because addMenu appends at the current end: the submenu has
    // to be added between the two lists to appear between the separators.
    eintraege(sekundaer, {trenner,
                          {"BereichFilter1", u"&Bereich-Filter", nullptr},
                          {"TeilungsFilter1", u"Tei&lungs-Filter", nullptr},
                          {"TrefferFilter", u"T&refferFilter", nullptr}});

    eintraege(menue(u"&Erzeugen"),
              {{"Zufaellige_Auswaehlen_1", u"A&nzahl zufällige (gleiche Kombiverteilung)",
                &F::Zufaellige_Auswaehlen_1Execute},
               {"Zufaellige_Auswaehlen_2", u"An&zahl zufällige (ungleiche Kombiverteilung)",
                &F::Zufaellige_Auswaehlen_2Execute},
               {"Zufaellige_Auswaehlen_3", u"Anza&hl zufällige (erste Kombi zufällig - Rest inkrementieren)",
                &F::Zufaellige_Auswaehlen_3Execute},
               trenner,
               {"Sichere3Richtige1", u"Mindestens &3 richtige", &F::Sichere3Richtige1Click},
               {"BlockzahlenErzeugen", u"&Blockzahlen erzeugen", &F::BlockzahlenErzeugenExecute},
               {"AktivierteKombinationenmultiplizieren1", u"&Aktivierte Kombis vervielfältigen",
                &F::AktivierteKombinationenmultiplizieren1Click},
               {"GleicheVerteilungmit1", u"&Gleiche Verteilung in 8 Kombinationen", &F::GleicheVerteilungmit1Click},
               trenner,
               {"GarantieSystemAktion", u"Ga&rantiesysteme und VEW-Systeme erstellen", nullptr}});

    QMenu* ansicht = menue(u"&Ansicht");
    // By default QMenu does not draw a separator at the very top of a menu, so this one shows only
    // if an entry is placed above it.
    ansicht->addSeparator();
    eintraege(ansicht->addMenu(QStringLiteral("&Farben für")),
              {{"Nummer1", u"&Nummer", &F::Nummer1Click},
               {"Z11", u"&Zahl 1 . . 6", &F::Z11Click},
               {"N0Treffer1", u"&0 Treffer", &F::N0Treffer1Click},
               {"N1Treffer1", u"&1 Treffer", &F::N1Treffer1Click},
               {"N2Treffer1", u"&2 Treffer", &F::N2Treffer1Click},
               {"N3Treffer1", u"&3 Treffer", &F::N3Treffer1Click},
               {"N4Treffer1", u"&4 Treffer", &F::N4Treffer1Click},
               {"N5Treffer1", u"&5 Treffer", &F::N5Treffer1Click},
               {"N6Treffer1", u"&6 Treffer", &F::N6Treffer1Click}});
    ansicht->addSeparator();
    // The object names do not follow one pattern: the entry for 3T is called abersteT6, while the
    // one for 6T is aberste6T. Take care to pick the right one when looking up an action by name.
    eintraege(ansicht->addMenu(QStringLiteral("&Gehe zu Zeile")),
              {{"Zeilex1", u"&Zeile X", &F::Zeilex1Click},
               trenner,
               {"abersteT0", u"m&it erstem 0T", &F::abersteT0Click},
               {"abersteT1", u"&mit erstem 1T", &F::abersteT1Click},
               {"abersteT2", u"mi&t erstem 2T", &F::abersteT2Click},
               {"abersteT6", u"mit &erstem 3T", &F::abersteT6Click},
               {"aberste4T", u"mit e&rstem 4T", &F::aberste4TClick},
               {"aberste5T", u"mit er&stem 5T", &F::aberste5TClick},
               {"aberste6T", u"mit erstem &6T", &F::aberste6TClick}});
    eintraege(ansicht, {trenner,
                        {"Optimierung_Optionen_Action", u"&Optimierungs-Optionen",
                         &F::Optimierung_Optionen_ActionExecute}});

    eintraege(menue(u"&Hilfe"), {{"Hilfe2", u"&Hilfe", &F::Hilfe2Click}, {"Info", u"&Info", &F::InfoClick}});

    // Keeps the actions that ActionMainMenuBar1Popup switches on and off. The lookup works only
    // after the menus above have been filled, and a name that differs from the table would give a
    // null pointer, which the popup handler then dereferences.
    ExportierenAction = Aktion(QStringLiteral("ExportierenAction"));
    LottoscheineBedruckenAction = Aktion(QStringLiteral("LottoscheineBedruckenAction"));
    Drucken1ClickAction = Aktion(QStringLiteral("Drucken1ClickAction"));
    EinfuegenAusZwischenablage = Aktion(QStringLiteral("EinfuegenAusZwischenablage"));

    // Does not hang in the menu bar and is not connected to ActionMainMenuBar1Popup. Its entries
    // are made by the same helper, so they can be found through Aktion as well.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    eintraege(PopupMenu1, {{"Allesaktivieren1", u"Alles aktivieren", &F::Allesaktivieren1Click},
                           {"Allesdeaktivieren1", u"Alles deaktivieren", &F::Allesdeaktivieren1Click},
                           trenner,
                           {"bishierheraktivieren1", u"bis hierher aktivieren", &F::bishierheraktivieren1Click},
                           {"abhieraktivieren1", u"ab hier aktivieren", &F::abhieraktivieren1Click},
                           trenner,
                           {"bishierherdeaktivieren1", u"bis hierher deaktivieren", &F::bishierherdeaktivieren1Click},
                           {"abhierdeaktivieren1", u"ab hier deaktivieren", &F::abhierdeaktivieren1Click}});
}

// Returns null for an unknown name. Windows whose menu entry has a null handler in the tables
// connect themselves through this lookup, so renaming an entry also affects them.
QAction* TProjektFenster::Aktion(const QString& name) const { return fAktionen.value(name); }

// Sets built-in titles, widths and colours first, loads the saved settings over them and connects
// the callbacks last. Loading earlier would let the defaults overwrite what was saved.
void TProjektFenster::gridsEinrichten() {
    // 2.
    SBGrid->SetColCount(kSpalten);
    SBGrid->SetRowHeight(15);
    SBGrid->SetRowCount(0);
    for (int c = 1; c <= kSpalten; ++c) {
        const Spalte& s = kDatenSpalten[c - 1];
        SBGrid->SetColCaption(c, QLatin1String(s.titel));
        SBGrid->SetColWidth(c, s.breite);
        SBGrid->SetColColor(c, s.farbe);
    }
    // 3.
    TSortBtnDrawGrid* summen = ProjectTreffersummenSBGrid;
    summen->SetColCount(8);
    summen->SetRowCount(3);
    // Takes over the 15 pixels set above. The row height of SBGrid changes only afterwards, so the
    // order of these two settings matters.
    summen->SetRowHeight(SBGrid->RowHeight());
    const QFont& f = summen->font();
    // A font carries either a point size or a pixel size; pointSize() gives -1 when it was set in
    // pixels. The point size is converted with the screen's resolution, the pixel size is used as
    // it is. An 11 pixel font gives rows of 11 + 4 = 15 pixels.
    const int pixel = f.pointSize() > 0 ? SchriftPixelhoehe(f.pointSize(), summen->logicalDpiY()) : f.pixelSize();
    SBGrid->SetRowHeight(pixel + 4);
    // 4.
    for (int c = 1; c <= 8; ++c) {
        summen->SetColCaption(c, QString::fromUtf16(kSummenTitel[c - 1]));
        summen->SetColWidth(c, kSummenBreiten[c - 1]);
    }
    summen->SetColColor(1, SBGrid->ColColor(1));
    // Gives each sum column the colour of its hit column, so 0T to 6T look the same in both grids.
    // Sum column 1 holds the row label, hence k + 2.
    for (int k = 0; k <= 6; ++k) summen->SetColColor(k + 2, SBGrid->ColColor(k + kSpalteT0));
    for (TSortBtnDrawGrid* g : {SBGrid, summen}) {
        g->SetOptions(kStandardGridOptionen);
        g->SetGridColor(0xFFFFFFu);
        g->SetGridColor2(16768477u);
        g->SetChartColor(16711808u);
    }
    // 5.
    SBGrid->SetIniSectionName(QStringLiteral("Projekt_Data"));
    SBGrid->LoadFromIniFile(IniDateiName);
    summen->SetIniSectionName(QStringLiteral("Project_Treffersumme"));
    summen->LoadFromIniFile(IniDateiName);
    // Repeated after loading, because the stored settings may have changed the colour of the first
    // column and the label column of the sums has to match it.
    summen->SetColColor(1, SBGrid->ColColor(1));

    // From here on the grids can ask for data. The callbacks capture this window and pass on
    // columns and rows that count from 1.
    SBGrid->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return SBGridGetCellData(c, r); };
    SBGrid->OnIsColoredCell = [this](TSortBtnDrawGrid*, int c, int r, TColor& farbe) {
        return SBGridIsColoredCell(c, r, farbe);
    };
    SBGrid->OnSortButtonClick = [this](TSortBtnDrawGrid*, int c, bool auf) { SBGridSortButtonClick(c, auf); };
    SBGrid->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) {
        SBGridCellMouseDown(b, c, r);
    };
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { SBGridSelectCell(); };
    summen->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) {
        return ProjectTreffersummenSBGridGetCellData(c, r);
    };
    summen->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { ProjectTreffersummenSBGridSelectCell(); };
    SBGrid->InvalidateGrid();
    summen->InvalidateGrid();
}

// The second stage of creation. The order counts: the grids need their row height before Panel2 is
// sized, and the service table is filled before a project named on the command line is loaded. The
// state is marked as unchanged last, so that loading does not count as an edit.
void TProjektFenster::FormCreate() {
    FensterAnmelden(QStringLiteral("ProjektFenster"), this);
    BefehlsMethodeAnmelden(Objekt::Projektfenster, this, &TProjektFenster::ProjektFensterBefehl);
    GridAnmelden(1, SBGrid);
    GridAnmelden(2, ProjectTreffersummenSBGrid);
    // 1.
    if (Frameform) TFrameform::Andocken(this, Frameform->PanelClientRight);
    // 2 stands for the combination grid and 1 for the sums grid. Copying and selecting all act on
    // the grid named here, so both work before any cell has been clicked.
    LastSelection = 2;
    // 2. to 5.
    gridsEinrichten();
    // 6.
    Leerlauf::Installieren([this] { ProjektFensterIdle(); });
    // 7.
    Panel2->setFixedHeight(3 * SBGrid->RowHeight() + 28);
    // Lets other code change the height of Panel2 later without knowing this window. FormDestroy
    // registers an empty function in its place.
    Panel2HoeheAnmelden([this](int hoehe) { Panel2->setFixedHeight(hoehe); });
    neuAnordnen();

    // Other windows reach this one through the table of functions returned by Projektfenster().
    // The lambdas hold this, so they must not be called once the window is gone; FormDestroy
    // empties the table for that reason.
    TProjektfensterDienste& d = Projektfenster();
    d.Status = [this](const QString& text) { StatusSetzen(text); };
    d.NeuZeichnen = [this] { NeuZeichnen(); };
    d.TrefferSummeNeuErmittelnExecute = [this] { TrefferSummeNeuErmittelnExecute(); };
    d.SortpfeilAbgleichen = [this] { SortpfeilAbgleichen(); };
    d.AenderungenSichern = [this] { return AenderungenSichern(); };
    d.ErsetzenBeginnen = [this] { return ErsetzenBeginnen(); };
    d.NeuerProjektname = [this] { NeuerProjektname(); };
    d.AlsEigenesProjektMerken = [this] { AlsEigenesProjektMerken(); };
    // 8.
    KommandozeilenProjekt(QCoreApplication::arguments());
    // the project the program starts with is unchanged: empty, or the named file's
    AlsUngeaendertMerken();
}

// Undoes what would otherwise call into a destroyed window: the service table, the idle pass,
// which goes back to the standard handler, and the height callback. The grids still have to be
// alive here, because their settings are saved at the end.
void TProjektFenster::FormDestroy() {
    Projektfenster() = {};
    Leerlauf::Installieren(&Anwendung::StandardLeerlauf);
    Panel2HoeheAnmelden({});
    SBGrid->SaveToIniFile(IniDateiName);
    ProjectTreffersummenSBGrid->SaveToIniFile(IniDateiName);
}

// ---- layout ----

bool TProjektFenster::event(QEvent* e) {
    // F1 is this window's own key (keyReleaseEvent), not the main window's shortcut
    // (unless the frame's bars hold the focus or were clicked: F1 there is the frame's)
    if (e->type() == QEvent::ShortcutOverride && TFrameform::F1Eigen(this, e)) return true;
    return QWidget::event(e);
}

// Help opens when the key is released; event() has already claimed the press, so the main window's
// shortcut does not fire too. The event goes on to QWidget in either case.
void TProjektFenster::keyReleaseEvent(QKeyEvent* e) {
    if (TFrameform::F1Eigen(this, e)) Hilfe2Click();
    QWidget::keyReleaseEvent(e);
}

// Only watches. The base class returns false, so the resize and enter events still reach their
// widgets.
bool TProjektFenster::eventFilter(QObject* o, QEvent* e) {
    if (o == Panel1 && e->type() == QEvent::Resize) neuAnordnen();
    if (o == SpeedButton7 && e->type() == QEvent::Enter) SpeedButton7MouseEnter();
    return QWidget::eventFilter(o, e);
}

void TProjektFenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TProjektFenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormShow();
}

void TProjektFenster::FormResize() {
    SBGrid->InvalidateGrid();
    ProjectTreffersummenSBGrid->InvalidateGrid();
    neuAnordnen();
}

// Lays out the tool bar again on each show, because the width may only be settled by then.
void TProjektFenster::FormShow() { neuAnordnen(); }

// The tool bar: the flowing buttons on the left, five buttons at the right edge; a
// narrow window gets a bar of two rows.
void TProjektFenster::neuAnordnen() {
    const int breite = Panel1->width();
    // Without the lower limit of 0, a bar narrower than 190 pixels would give a negative width. A
    // bar of 640 leaves 450 for the flowing buttons, and the flow layout then says how much height
    // its rows need, with 30 as the minimum.
    const int flussBreite = std::max(0, breite - kRechteLeiste);
    FlowPanel1->setGeometry(4, 4, flussBreite, std::max(30, fFlow->heightForWidth(flussBreite)));
    // Works from the right edge to the left, so the list below starts with the rightmost button.
    // In a bar 640 wide x starts at 636, and the buttons land at 608, 580, 552, 524 and 496, clear
    // of the flow area that ends at 454.
    int x = breite - 4;
    for (QToolButton* b : {VideoHelpBtn, SwapBtn, SpeedButton1, SpeedButton4, SpeedButton5}) {
        x -= b->width() + 2;
        b->move(x, 7);
    }
    const int hoehe = breite >= 520 ? 38 : 76;
    // A new height sends Panel1 another resize event, which leads back here through eventFilter.
    // The height depends on the width alone, so the second pass finds it already right and the
    // chain ends.
    if (Panel1->height() != hoehe) Panel1->setFixedHeight(hoehe);
}

// Accepts any URL at this point; dropEvent sorts out the ones that are not local files.
void TProjektFenster::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TProjektFenster::dropEvent(QDropEvent* e) {
    QStringList pfade;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) pfade << url.toLocalFile();
    e->acceptProposedAction();
    DateienFallengelassen(pfade);
}

// Uses only the first path and ignores the others. The project stays as it is if that path is not
// an existing file or if ErsetzenBeginnen returns false. The name is taken over and the state
// marked unchanged only after a successful load, so a failed one does not rename the project.
void TProjektFenster::DateienFallengelassen(const QStringList& pfade) {
    if (pfade.isEmpty()) return;
    const QString name = pfade.constFirst();
    if (!QFileInfo(name).isFile()) return;
    // a dropped file is opened as "Projekt öffnen" opens it
    if (!ErsetzenBeginnen()) return;
    if (LoadFromFile(name, name)) {
        DateiUebernehmen(name);
        AlsUngeaendertMerken();
        NeuZeichnen();
        // the sums shown belong to the project shown
        TrefferSummeNeuErmittelnExecute();
    }
}

// The first argument is the program itself, so a project name needs at least two entries. Unlike a
// dropped file, this one does not ask ErsetzenBeginnen and does not mark the project as unchanged;
// FormCreate does the latter right after the call, whether or not a file was loaded.
void TProjektFenster::KommandozeilenProjekt(const QStringList& argumente) {
    if (argumente.size() < 2) return;
    const QString name = argumente.at(1);
    if (!QFileInfo(name).isFile()) return;
    if (LoadFromFile(name, name)) {
        DateiUebernehmen(name);
        // Shows the name as given on the command line, possibly with its directory. The next idle
        // pass builds the title from the bare file name in fFilename.
        setWindowTitle(kProjektFensterTitel + name);
        TrefferSummeNeuErmittelnExecute();
    }
}

// The text lasts until the next idle pass, which writes "Bereit" into the same panel.
void TProjektFenster::StatusSetzen(const QString& text) {
    StatusBar1->Panels(7)->setText(text);
    StatusBar1->Repaint();
}

// The row count has to follow AnzahlKombinationen before the redraw, otherwise the grid would keep
// offering the old number of rows after a load or a removal.
void TProjektFenster::NeuZeichnen() {
    SBGrid->SetRowCount(AnzahlKombinationen);
    SBGrid->InvalidateGrid();
}

// Bundles the feedback that calculations give to this window. Counts found along the way go to
// fZaehler, the same object the idle pass asks for the number of active rows. The functions hold
// this, so the result must not outlive the window.
TRueckmeldung TProjektFenster::rueckmeldung() {
    TRueckmeldung r;
    r.Status = [this](const QString& text) { StatusSetzen(text); };
    r.Gezaehlt = [this](const TProjektZahlen& z) { fZaehler.Bekannt(Kombinationen, z); };
    return r;
}

// ---- grids ----

QString TProjektFenster::SBGridGetCellData(int aCol, int aIndex) const {
    // Rows run from 1 to AnzahlKombinationen and index Kombinationen directly, so element 0 is
    // never displayed. Columns are shifted to the start of their array: column 2 shows Z[0] and
    // column 7 shows Z[5]. Anything out of range gives an empty text.
    if (AnzahlKombinationen <= 0 || aIndex < 1 || aIndex > AnzahlKombinationen) return {};
    const TKombination& k = Kombinationen[aIndex];
    if (aCol == 1) return zahl(k.NR);
    if (aCol >= 2 && aCol <= 7) return zahl(k.Z[aCol - 2]);
    if (aCol >= kSpalteT0 && aCol < kSpalteAktiv) return zahl(k.T[aCol - kSpalteT0]);
    if (aCol == kSpalteAktiv) return k.Aktiv == 1 ? QStringLiteral("T") : QStringLiteral("F");
    return {};
}

bool TProjektFenster::SBGridIsColoredCell(int aCol, int aIndex, TColor& aColor) const {
    if (aCol < kSpalteT0 || aCol >= kSpalteAktiv) return false;
    const bool gefaerbt = TrefferRueckstandModus != 0;
    // In backlog mode a row outside the data still reports true but leaves aColor as the caller
    // set it. Outside that mode the answer is false and no colour is chosen.
    if (!gefaerbt || aIndex < 1 || aIndex > AnzahlKombinationen) return gefaerbt;
    const int k = aCol - kSpalteT0;
    const double v = Kombinationen[aIndex].T[k];
    const double m = GroesteZahl[static_cast<size_t>(k)];
    const double zehntel = m / 10;
    // every band that holds overwrites the colour: on a boundary the lighter band wins
    if (v >= zehntel * 9 && v <= m) aColor = kBandFarben[0];
    // With a column maximum of 100 a tenth is 10. A value of 85 falls only into band b = 2, from
    // 80 to 90. A value of 90 first gets the deepest colour above and then the b = 2 colour here,
    // as both ranges include 90.
    for (int b = 2; b <= 9; ++b)
        if (zehntel * (10 - b) <= v && v <= zehntel * (11 - b)) aColor = kBandFarben[b - 1];
    // Has to stay last so that exactly one tenth gets the lightest colour. If the maximum is 0, a
    // value of 0 meets every condition and also ends up here.
    if (v <= zehntel) aColor = kBandFarben[9];
    return true;
}

QString TProjektFenster::ProjectTreffersummenSBGridGetCellData(int aCol, int aIndex) const {
    static const char* const kZeilen[3] = {"Aktive", "Deaktive", "Alle"};
    // TrefferSumme holds three blocks of seven sums, 0T to 6T in each: all rows from 0, inactive
    // rows from 7, active rows from 14. The grid shows them in reverse order. Row 2, column 4
    // reads 7 + 4 - 2 = 9, the 2T sum of the inactive rows.
    static const int kAnfang[3] = {14, 7, 0};
    if (aIndex < 1 || aIndex > 3 || aCol < 1 || aCol > 8) return {};
    if (aCol == 1) return QLatin1String(kZeilen[aIndex - 1]);
    return QString::number(TrefferSumme[static_cast<size_t>(kAnfang[aIndex - 1] + aCol - 2)]);
}

// Only one of the two grids shows a selection at a time, so the user can see which one copying and
// selecting all will use. The counterpart for the sums grid has to mirror these three steps.
void TProjektFenster::SBGridSelectCell() {
    LastSelection = 2;
    SBGrid->SetSelectionVisible(true);
    ProjectTreffersummenSBGrid->SetSelectionVisible(false);
}

void TProjektFenster::ProjectTreffersummenSBGridSelectCell() {
    LastSelection = 1;
    SBGrid->SetSelectionVisible(false);
    ProjectTreffersummenSBGrid->SetSelectionVisible(true);
}

// ---- idle pass and row routines ----

void TProjektFenster::ProjektFensterIdle() {
    // 1.
    Abbruch = 0;
    // 2., 3. (the draws window counts its own)
    const int32_t aktive = fZaehler.AktiveKombinationen(Kombinationen);
    // 4.
    const QString titel = kProjektFensterTitel + QFileInfo(fFilename).fileName();
    // The idle pass runs again and again; the comparison avoids setting an unchanged title each
    // time.
    if (windowTitle() != titel) setWindowTitle(titel);
    // 5.
    if (GezogeneZahlenForm) GezogeneZahlenForm->StatusZahlenSetzen();
    // 6.
    StatusBar1->Panels(1)->setText(zahl(AnzahlKombinationen));
    // The same count also decides below whether the fill button of the print window is enabled.
    // The inactive number is not counted separately but taken as the difference from the total.
    StatusBar1->Panels(3)->setText(zahl(aktive));
    StatusBar1->Panels(5)->setText(zahl(AnzahlKombinationen - aktive));
    StatusBar1->Panels(7)->setText(QStringLiteral("Bereit"));
    StatusBar1->Repaint();
    // 7.
    Bereit = 1;
    // SpeedButton3Click raises Abbruch to stop a calculation. It is cleared at the start of the
    // pass and again here, so that an old request does not carry over into the next run.
    Abbruch = 0;
    // 8.
    if (SimForm) SimForm->StatusBereit();
    // 9.
    if (BereichForm) BereichForm->SetStatusbar();
    // The other windows may not exist yet, so each pointer is tested before its status bar is
    // refreshed.
    if (TeilungsFilterForm) TeilungsFilterForm->SetStatusbar();
    // 10., 11.
    if (EigeneZahlenForm) EigeneZahlenForm->SetStatusbar();
    // 12.
    if (ScheinDruckFenster) ScheinDruckFenster->FuellenBtn->setEnabled(AnzahlKombinationen > 0 && aktive > 0);
    // 13.
    FilterFensterStatusAktualisieren();
    if (TempWndForm) TempWndForm->SetStatusbar();
    if (SimForm) SimForm->SetStatusbar();
    if (GarantieSystemForm) GarantieSystemForm->SetStatusbar();
}

void TProjektFenster::ZeilenNachGroesseSortieren() {
    ::ZeilenNachGroesseSortieren(Kombinationen);
    // Sorting changes the row order without a click on a column header, so the sort arrow has to
    // be matched to the new order afterwards.
    SortpfeilAbgleichen();
}
// The leading :: is needed in this group: without it, name lookup would stop at the member of the
// same name, which takes only the index and not the rows.
uint8_t TProjektFenster::GetEinlinge(int32_t aIndex) const { return ::GetEinlinge(Kombinationen, aIndex); }
uint8_t TProjektFenster::GetZwillinge(int32_t aIndex) const { return ::GetZwillinge(Kombinationen, aIndex); }
uint8_t TProjektFenster::GetDrillinge(int32_t aIndex) const { return ::GetDrillinge(Kombinationen, aIndex); }
uint8_t TProjektFenster::GetVierlinge(int32_t aIndex) const { return ::GetVierlinge(Kombinationen, aIndex); }
uint8_t TProjektFenster::GetFuenflinge(int32_t aIndex) const { return ::GetFuenflinge(Kombinationen, aIndex); }
uint8_t TProjektFenster::GetSechslinge(int32_t aIndex) const { return ::GetSechslinge(Kombinationen, aIndex); }

void TProjektFenster::Kopieren3Click() {
    StatusSetzen(QStringLiteral("In Zwischenablage kopieren..."));
    if (LastSelection == 2) SBGrid->CopyToClipboard();
    if (LastSelection == 1) ProjectTreffersummenSBGrid->CopyToClipboard();
}

void TProjektFenster::AllesMarkieren1Click() {
    if (LastSelection == 2) SBGrid->SelectAll();
    if (LastSelection == 1) ProjectTreffersummenSBGrid->SelectAll();
}

// Only raises a flag. A calculation running in the same thread notices the click only if it lets
// events through and looks at Abbruch itself.
void TProjektFenster::SpeedButton3Click() {
    Abbruch = 1;
    SBGrid->InvalidateGrid();
}

// Saturday is tested before Wednesday. If neither is chosen, or the draws window does not exist,
// the button keeps the text it had.
void TProjektFenster::SpeedButton7MouseEnter() {
    if (!GezogeneZahlenForm) return;
    if (GezogeneZahlenForm->AuswahlLottoamSamstag->isChecked())
        SpeedButton7->setToolTip(QStringLiteral("Neues Projekt mit allen Samstagsziehungen ausgewertet erstellen"));
    else if (GezogeneZahlenForm->AuswahlLottoamMittwoch->isChecked())
        SpeedButton7->setToolTip(QStringLiteral("Neues Projekt mit allen Mittwochsziehungen ausgewertet erstellen"));
}

// Runs each time a top-level menu opens, so the entries follow the current state without being
// updated at every change. Exporting and printing need at least one combination.
void TProjektFenster::ActionMainMenuBar1Popup() {
    const bool vorhanden = AnzahlKombinationen >= 1;
    for (QAction* a : {ExportierenAction, LottoscheineBedruckenAction, Drucken1ClickAction}) a->setEnabled(vorhanden);
    // The clipboard may return no data object at all, so the pointer is tested before it is asked
    // for text.
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    EinfuegenAusZwischenablage->setEnabled(d && d->hasText());
}

void TProjektFenster::VideoHelpBtn1Click() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe Brisolanter Projekt-Fenster"), 9);
}

void TProjektFenster::Hilfe2Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TProjektFenster::InfoDialogBtnClick() {
    if (!ProjektInfoForm) return;
    FensterZeigen(ProjektInfoForm);
}

// Leaves the work to the number columns window and does nothing as long as that window does not
// exist.
void TProjektFenster::Zahlenspalten1Click() {
    if (ZahlenSpaltenForm) ZahlenSpaltenForm->aufalleKombinationen1Click();
}
