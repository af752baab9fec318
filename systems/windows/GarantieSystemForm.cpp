/*
 * Loads a guarantee system from the built-in archive, lets the user mark as many numbers as it
 * needs, and writes the resulting rows into the project. The constructor builds the widgets;
 * FormCreate then fills and registers them, so it has to run second. A loaded system sets
 * m_Systemzahlen and SystemPuffer, on which the later steps rest; a count of 0 stands for no
 * system. The two lower halves share one set of methods, where the flag intern picks table, grid
 * and buttons. Evaluating variations borrows the project table for trial runs and puts the user's
 * project back afterwards. Bereit gates the long operations, Abbruch ends them, and script
 * commands use the same methods as the buttons.
 */
#include "systems/windows/GarantieSystemForm.h"

#include "draws/ZiehungsAktivierung.h"
#include "platform/IniDatei.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "project/windows/EigeneZahlenForm.h"
#include "project/windows/Fensterteile.h"
#include "project/windows/ProjektForm.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"
#include "shell/Zufall.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Frame.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/Stile.h"
#include "simulation/Befehlsverteiler.h"
#include "systems/GarantiesystemBefehle.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

TGarantieSystemForm* GarantieSystemForm = nullptr;

// The object is created on the first call, so it does not matter which part of the program asks
// first. The reference is writable: the number filters can be plugged in as functions, and
// zeilenVon copes with one that is not set.
TFilterzeilenQuellen& Filterzeilen() {
    static TFilterzeilenQuellen q;
    return q;
}

namespace {

using namespace Systeme;

// Settings are read in FormCreate and written in FormDestroy under this same section; both have to
// use it, or the stored layout is not found again.
const QString kAbschnitt = QStringLiteral("GarantieSysteme");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/garantiesysteme/garantie.html"));
constexpr int kVideoZeile = 73;
constexpr int kGridIntern = 37, kGridExtern = 38;  // GridEintrag
// Has to stay the number of the column captioned "Aktiv" in gridEinrichten. The script commands
// for sorting by activation use the same 9 as a literal.
constexpr int kAktivSpalte = 9;

const QString kKeinSystem = QStringLiteral("Sie müssen zunächst ein System auswählen!");
const QString kMarkenFehlen =
    QStringLiteral("Bitte Aktivieren Sie die Anzahl notwendiger Systemzahlen\r\nund rufen Sie die Funktion erneut auf!");
// The number quoted is the count of ways to draw 6 out of 49: 49·48·47·46·45·44 / 720 = 13 983
// 816.
const QString kZuViele = QStringLiteral(
    "Die Anzahl möglicher Kombinationen (13 983 816) im Projektfenster\r\nwird überschritten...\r\n\r\nFunktion wird "
    "abgebrochen!");

// Waits ms while pending events are processed.
void wartenUndPumpen(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    // Events are handled once before the loop, so even a wait of 0 ms lets pending paints through.
    // Because events run in here, other handlers of the program can be entered while a caller is
    // still waiting.
    PendingEventsPumpen();
    while (uhr.elapsed() < ms) {
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, ms - uhr.elapsed())));
        PendingEventsPumpen();
    }
}

Systeme::TZahlZeilen zeilenVon(const std::function<Systeme::TZahlZeilen()>& quelle) {
    // Calling an empty std::function would throw std::bad_function_call; a filter that has not
    // been plugged in counts as one without rows instead.
    return quelle ? quelle() : Systeme::TZahlZeilen{};
}

} // namespace

TGarantieSystemForm::TGarantieSystemForm() {
    ToolFensterEinrichten(this, "GarantieSystemForm", kGarantieSystemTitel);

    auto* oben = new QWidget(this);
    oben->setObjectName(QStringLiteral("Panel1"));
    // Leaves room for GroupBox1, which starts at 4 and is 260 high, ending at 264. The controls in
    // this panel have fixed positions, so moving them down means raising this height as well.
    oben->setFixedHeight(270);
    obereHaelfteAnlegen(oben);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither half can be dragged shut; both stay at least at the minimum height that
    // variationsteilAnlegen sets.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(variationsteilAnlegen(true));
    Splitter1->addWidget(variationsteilAnlegen(false));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(oben);
    // The stretch of 1 gives extra window height to the two grids, while the upper panel keeps its
    // fixed size.
    l->addWidget(Splitter1, 1);

    auto* hilfe = new QAction(this);
    hilfe->setObjectName(QStringLiteral("HilfeAction"));
    hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    connect(hilfe, &QAction::triggered, this, &TGarantieSystemForm::SpeedButton10Click);
    // The action sits in no menu, so it has to be added to the window for F1 to take effect.
    addAction(hilfe);

    setFixedWidth(812);
    // 530 is the upper panel's 270 plus 130 for the minimum of each lower half, not counting the
    // splitter handle.
    setMinimumHeight(530);
    resize(812, 775);
}

void TGarantieSystemForm::obereHaelfteAnlegen(QWidget* panel) {
    // Positions are absolute within the parent given, so buttons in GroupBox1 are placed relative
    // to that box and not to the panel.
    auto knopf = [](QWidget* eltern, const char* name, const QString& text, QRect ort) {
        auto* b = new QPushButton(text, eltern);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(ort);
        return b;
    };
    GroupBox1 = new QGroupBox(QStringLiteral("  Systemzahlen auswählen  "), panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 4, 404, 260);
    NochAuswaehlenLbl = new QLabel(GroupBox1);
    NochAuswaehlenLbl->setObjectName(QStringLiteral("NochAuswaehlenLbl"));
    NochAuswaehlenLbl->setGeometry(12, 20, 380, 16);
    QFont fett = NochAuswaehlenLbl->font();
    fett.setBold(true);
    NochAuswaehlenLbl->setFont(fett);
    DrawGridSystemzahlen = new TZahlenBrettFeld(SystemZahlen, BitmapContainer, GroupBox1);
    DrawGridSystemzahlen->setObjectName(QStringLiteral("DrawGridSystemzahlen"));
    DrawGridSystemzahlen->move(12, 42);
    DrawGridSystemzahlen->OnMouseDown = [this](Qt::MouseButton b, const QPoint& p) {
        int c = 0, r = 0;
        // A press outside the cells is still passed on, as column 0 and row 0, after discarding
        // whatever ZelleBei left in c and r. The handler's own validity test then decides what
        // becomes of it.
        if (!DrawGridSystemzahlen->ZelleBei(p, c, r)) c = r = 0;
        DrawGridSystemzahlenMouseDown(b, c, r);
    };
    SystemComboBox = new QComboBox(GroupBox1);
    SystemComboBox->setObjectName(QStringLiteral("SystemComboBox"));
    SystemComboBox->setGeometry(208, 42, 184, 24);
    SystemComboBox->setMaxVisibleItems(50);
    SystemComboBox->setPlaceholderText(QStringLiteral("Bitte System auswählen"));
    // Qt emits activated when the user picks an entry, also when it is the same one again, but not
    // when code sets the index. That is why systemWaehlen has to call SystemComboBoxChange itself.
    connect(SystemComboBox, &QComboBox::activated, this, [this](int) { SystemComboBoxChange(); });
    ZufallBtn = knopf(GroupBox1, "ZufallBtn", QStringLiteral("Zufällige auswählen"), QRect(208, 74, 184, 25));
    Button1 = knopf(GroupBox1, "Button1", QStringLiteral("1 bis X auswählen"), QRect(208, 103, 184, 25));
    Button2 = knopf(GroupBox1, "Button2", QStringLiteral("49 - X auswählen"), QRect(208, 132, 184, 25));
    AusVollsystemFilterBtn =
        knopf(GroupBox1, "AusVollsystemFilterBtn", QStringLiteral("Aus Vollsystem-Filter holen"), QRect(208, 161, 184, 25));
    AusEinerFilterBtn =
        knopf(GroupBox1, "AusEinerFilterBtn", QStringLiteral("Aus Einer-Filter holen"), QRect(208, 190, 184, 25));
    AlleLoeschenBtn = knopf(GroupBox1, "AlleLoeschenBtn", QStringLiteral("Alle löschen"), QRect(208, 219, 184, 25));
    connect(ZufallBtn, &QPushButton::clicked, this, &TGarantieSystemForm::ZufallBtnClick);
    connect(Button1, &QPushButton::clicked, this, &TGarantieSystemForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TGarantieSystemForm::Button2Click);
    connect(AusVollsystemFilterBtn, &QPushButton::clicked, this, &TGarantieSystemForm::AusVollsystemFilterBtnClick);
    connect(AusEinerFilterBtn, &QPushButton::clicked, this, &TGarantieSystemForm::AusEinerFilterBtnClick);
    connect(AlleLoeschenBtn, &QPushButton::clicked, this, &TGarantieSystemForm::AlleLoeschenBtnClick);

    GroupBox2 = new QGroupBox(QStringLiteral("  System Eigenschaften "), panel);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(420, 4, 384, 184);
    // Pointers to the member pointers, so that the loop below can create the labels and store them
    // in one go. This list and namen run in parallel: a label added or moved in one has to be
    // added or moved in the other.
    QLabel** labels[] = {&GarantieLbl,     &VorausSetzungLbl,     &SystemZahlenLbl,    &AbdeckungLbl,
                         &SpielreihenLbl, &VariationenInternLbl, &VariationExternLbl};
    const char* namen[] = {"GarantieLbl",    "VorausSetzungLbl",     "SystemZahlenLbl",   "AbdeckungLbl",
                           "SpielreihenLbl", "VariationenInternLbl", "VariationExternLbl"};
    // Rows are 22 pixels apart: the first label sits at 22, the seventh at 22 + 22·6 = 154 and
    // ends at 172, within the box height of 184.
    for (int i = 0; i < 7; ++i) {
        *labels[i] = new QLabel(GroupBox2);
        (*labels[i])->setObjectName(QLatin1String(namen[i]));
        (*labels[i])->setGeometry(14, 22 + 22 * i, 360, 18);
    }

    GarantieSystemErstellenBtn = knopf(panel, "GarantieSystemErstellenBtn",
                                       QStringLiteral("Garantiesystem im Projektfenster erstellen"), QRect(420, 196, 300, 30));
    connect(GarantieSystemErstellenBtn, &QPushButton::clicked, this, &TGarantieSystemForm::GarantieSystemErstellenBtnClick);
    NeuErstellenCB1 = new QRadioButton(QStringLiteral("Neu erstellen"), panel);
    NeuErstellenCB1->setObjectName(QStringLiteral("NeuErstellenCB1"));
    NeuErstellenCB1->setGeometry(424, 234, 130, 20);
    ProjectAppendCb1 = new QRadioButton(QStringLiteral("Dem Projekt hinzufügen"), panel);
    ProjectAppendCb1->setObjectName(QStringLiteral("ProjectAppendCb1"));
    ProjectAppendCb1->setGeometry(560, 234, 180, 20);
    auto* gruppe = new QButtonGroup(panel);
    gruppe->addButton(NeuErstellenCB1);
    gruppe->addButton(ProjectAppendCb1);
    // Replacing the project is the preset; GarantieSystemErstellenBtnClick reads ProjectAppendCb1
    // to tell the two modes apart.
    NeuErstellenCB1->setChecked(true);

    auto hilfsknopf = [&](const char* name, const QString& hinweis, QStyle::StandardPixmap bild, QRect ort) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hinweis);
        b->setIcon(StandardBild(style(), bild));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setGeometry(ort);
        return b;
    };
    SpeedButton10 = hilfsknopf("SpeedButton10", QStringLiteral("Hilfe über den Garantiesysteme-Filter aufrufen"),
                               QStyle::SP_DialogHelpButton, QRect(734, 196, 32, 32));
    VideoHelpBtn = hilfsknopf("VideoHelpBtn", QStringLiteral("Video-Hilfe über den Garantiesysteme-Filter aufrufen"),
                              QStyle::SP_MediaPlay, QRect(770, 196, 32, 32));
    connect(SpeedButton10, &QToolButton::clicked, this, &TGarantieSystemForm::SpeedButton10Click);
    connect(VideoHelpBtn, &QToolButton::clicked, this, &TGarantieSystemForm::VideoHelpBtnClick);
}

QWidget* TGarantieSystemForm::variationsteilAnlegen(bool intern) {
    // Created without a parent, because adding it to the splitter hands over ownership. The method
    // runs once per half and stores the widgets in that half's members at the end; until then the
    // local names serve both.
    auto* teil = new QWidget;
    teil->setObjectName(QLatin1String(intern ? "Panel3" : "Panel4"));
    teil->setMinimumHeight(130);
    auto* leiste = new QWidget(teil);
    leiste->setObjectName(QLatin1String(intern ? "ToolBar1" : "ToolBar2"));
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(6, 2, 6, 2);
    zeile->setSpacing(4);

    auto* titel = new QVBoxLayout;
    titel->setSpacing(0);
    for (const QString& t : intern ? QStringList{QStringLiteral("Variationen innerhalb "), QStringLiteral("der Systemzahlen")}
                                   : QStringList{QStringLiteral("Variationen außerhalb"), QStringLiteral("der Systemzahlen")}) {
        auto* lbl = new QLabel(t, leiste);
        QFont f = lbl->font();
        f.setBold(true);
        lbl->setFont(f);
        titel->addWidget(lbl);
    }
    zeile->addLayout(titel);
    zeile->addSpacing(8);

    auto knopf = [&](const char* name, const QString& hinweis, QStyle::StandardPixmap bild) {
        auto* b = new QToolButton(leiste);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hinweis);
        b->setIcon(StandardBild(style(), bild));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setFixedSize(34, 34);
        zeile->addWidget(b);
        return b;
    };
    // The object names of the two halves follow no common pattern: create is 3 and 8, stop 1 and
    // 7, activate everything 4 and 6, deactivate everything 5 and 2. Go by the local variable
    // names when changing a button.
    QToolButton* auswerten = knopf(intern ? "AnalyseInternBtn" : "AnalyseExternBtn",
                                   QStringLiteral("Variationen neu berechnen"), QStyle::SP_BrowserReload);
    QToolButton* erstellen = knopf(intern ? "SpeedButton3" : "SpeedButton8",
                                   QStringLiteral("Aktivierte Variationen im Projektfenster erstellen"), QStyle::SP_ArrowRight);
    QToolButton* halt = knopf(intern ? "SpeedButton1" : "SpeedButton7", QStringLiteral("Zeitintensive Berechnungen beenden"),
                              QStyle::SP_BrowserStop);
    QToolButton* tausch = knopf(intern ? "SwapBtn" : "SpeedButton9", QStringLiteral("Aktivierung umschalten"),
                                QStyle::SP_BrowserReload);
    // Replaces the reload icon just set by knopf, which the recalculation button also carries, so
    // that the two buttons can be told apart.
    tausch->setIcon(StandardBild(style(), QStyle::SP_DialogResetButton));
    QToolButton* alle = knopf(intern ? "SpeedButton4" : "SpeedButton6", QStringLiteral("Alles aktivieren"),
                              QStyle::SP_DialogApplyButton);
    QToolButton* keine = knopf(intern ? "SpeedButton5" : "SpeedButton2", QStringLiteral("Alles deaktivieren"),
                               QStyle::SP_DialogCancelButton);
    zeile->addSpacing(10);

    auto optionen = [&](std::initializer_list<std::pair<const char*, const char*>> eintraege) {
        auto* spalte = new QVBoxLayout;
        spalte->setSpacing(0);
        // Both option columns have the same parent widget, and Qt treats radio buttons of one
        // parent as mutually exclusive. A group per column keeps choosing a draw range from
        // clearing the choice between new and append.
        auto* gruppe = new QButtonGroup(leiste);
        std::vector<QRadioButton*> knoepfe;
        for (const auto& [name, text] : eintraege) {
            auto* r = new QRadioButton(QString::fromUtf8(text), leiste);
            r->setObjectName(QLatin1String(name));
            gruppe->addButton(r);
            spalte->addWidget(r);
            // The returned order is that of the entries. The callers index it directly, for
            // example ziehungen[2] for the activated draws, so entries must not be reordered
            // without adapting those indexes.
            knoepfe.push_back(r);
        }
        zeile->addLayout(spalte);
        return knoepfe;
    };
    const auto ziehungen = intern ? optionen({{"Intern28Cb", " Letzte 28 Ziehungen"},
                                              {"InternAlleCb", " Alle Ziehungen"},
                                              {"InternAktivierteCb", " Aktivierte Ziehungen"}})
                                  : optionen({{"Extern28Cb", " Letzte 28 Ziehungen"},
                                              {"ExternAlleCb", " Alle Ziehungen"},
                                              {"ExternAktivierteCb", " Aktivierte Ziehungen"}});
    zeile->addSpacing(10);
    const auto art = intern ? optionen({{"NeuErstellenCb2", "Neu erstellen"}, {"ProjectAppendCb2", "Dem Projekt hinzufügen"}})
                            : optionen({{"NeuErstellenCb3", "Neu erstellen"}, {"ProjectAppendCb3", "Dem Projekt hinzufügen"}});
    zeile->addStretch(1);
    // With this preset an evaluation leaves the activation of the draws as the user has set it.
    ziehungen[2]->setChecked(true);
    art[0]->setChecked(true);

    auto* g = new TSortBtnDrawGrid(teil);
    g->setObjectName(QLatin1String(intern ? "SBGridIntern" : "SBGridExtern"));
    // The cell text is fetched from the table when the grid asks for it, so the row count of the
    // grid has to follow MaxTreffersummen; tabelleNeuZeichnen sees to that.
    g->OnGetCellData = [this, intern](TSortBtnDrawGrid*, int c, int r) { return VariationZellText(tabelle(intern), c, r); };
    g->OnSortButtonClick = [this, intern](TSortBtnDrawGrid*, int c, bool auf) { sortieren(intern, c, auf); };
    g->OnCellMouseDown = [this, intern](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) {
        zelleGeklickt(intern, b, c, r);
    };

    auto* status = new TStatusBar(teil);
    status->setObjectName(QLatin1String(intern ? "StatusBar1" : "StatusBar2"));
    ZaehlPanelsAnlegen(*status, {.elemente = 60, .aktiv = QString(), .deaktiv = QString()});

    auto* l = new QVBoxLayout(teil);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(leiste);
    l->addWidget(g, 1);
    l->addWidget(status);

    connect(auswerten, &QToolButton::clicked, this, [this, intern] { variationenAuswerten(intern); });
    connect(erstellen, &QToolButton::clicked, this, [this, intern] { variationenErstellen(intern); });
    // Nothing is interrupted on the spot. The flag is looked at by the running loop in
    // variationenAuswerten, which pumps events so that this click can get through at all.
    connect(halt, &QToolButton::clicked, this, [] { Abbruch = 1; });
    connect(tausch, &QToolButton::clicked, this, [this, intern] { umschalten(intern); });
    connect(alle, &QToolButton::clicked, this, [this, intern] { alleSetzen(intern, 1); });
    connect(keine, &QToolButton::clicked, this, [this, intern] { alleSetzen(intern, 0); });
    // The members have to be filled for both values of intern before EnableAllButtons or
    // FormCreate runs, as these use them without testing for null.
    if (intern) {
        AnalyseInternBtn = auswerten, SpeedButton3 = erstellen, SpeedButton1 = halt, SwapBtn = tausch;
        SpeedButton4 = alle, SpeedButton5 = keine;
        Intern28Cb = ziehungen[0], InternAlleCb = ziehungen[1], InternAktivierteCb = ziehungen[2];
        NeuErstellenCb2 = art[0], ProjectAppendCb2 = art[1];
        SBGridIntern = g, StatusBar1 = status;
    } else {
        AnalyseExternBtn = auswerten, SpeedButton8 = erstellen, SpeedButton7 = halt, SpeedButton9 = tausch;
        SpeedButton6 = alle, SpeedButton2 = keine;
        Extern28Cb = ziehungen[0], ExternAlleCb = ziehungen[1], ExternAktivierteCb = ziehungen[2];
        NeuErstellenCb3 = art[0], ProjectAppendCb3 = art[1];
        SBGridExtern = g, StatusBar2 = status;
    }
    return teil;
}

void TGarantieSystemForm::gridEinrichten(TSortBtnDrawGrid* g) {
    // Column 1 holds the variation, columns 2 to 8 the sums for 0 to 6 hits, and column 9 the
    // activation. Sorting, clicks and script commands rely on these positions.
    g->SetColCount(9);
    g->SetRowCount(0);
    const char* titel[] = {"Variation", "Σ-0T", "Σ-1T", "Σ-2T", "Σ-3T", "Σ-4T", "Σ-5T", "Σ-6T", "Aktiv"};
    const int breite[] = {10, 14, 13, 13, 13, 11, 9, 8, 7};
    // Without a project window the columns keep their own colours; the captions and widths are set
    // either way.
    const TSortBtnDrawGrid* projekt = ProjektFenster ? ProjektFenster->SBGrid : nullptr;
    for (int c = 1; c <= 9; ++c) {
        g->SetColCaption(c, QString::fromUtf8(titel[c - 1]));
        g->SetColWidth(c, breite[c - 1]);
        // Maps a column to the project column whose colour it borrows: 1 stays 1, columns 2 to 8
        // become 8 to 14, so the sum for 3 hits in column 5 looks like project column 11. Column 9
        // also takes the colour of 14.
        const int quelle = c == 1 ? 1 : c == 9 ? 14 : c + 6;
        if (projekt) g->SetColColor(c, projekt->ColColor(quelle));
    }
    const QFont f = g->font();
    // Qt reports -1 as pixel size for a font set in points, so the height is then worked out from
    // the points: 9 pt at 96 dpi gives 9·96/72 = 12 pixels, and with the 4 added below a row of
    // 16.
    const int hoehe = f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * g->logicalDpiY() / 72.0);
    g->SetRowHeight(hoehe + 4);
}

void TGarantieSystemForm::FormCreate() {
    // Second stage of the set-up, run on the finished widgets. The frame and the project window
    // are tested for null, and the project's menu action is connected only if that window exists
    // by now.
    FensterAnmelden(objectName(), this);
    GridAnmelden(kGridIntern, SBGridIntern);
    GridAnmelden(kGridExtern, SBGridExtern);
    BefehlsMethodeAnmelden(Objekt::Garantiesystem, this, &TGarantieSystemForm::GarantiesystemBefehl);
    if (Frameform) Frameform->FensterVerbinden(QStringLiteral("Action10"), this, {});
    if (ProjektFenster)
        if (QAction* a = ProjektFenster->Aktion(QStringLiteral("GarantieSystemAktion")))
            connect(a, &QAction::triggered, this, [this] { FensterZeigen(this); });
    // 1. (the hints are the widgets' tool tips)
    // 2.
    SystemzahlenAuswahlLoeschen();
    // Nothing can be done before a system is loaded. The combo box is in the same list and is
    // therefore switched on again right after; the first successful load enables the rest.
    EnableAllButtons(false);
    SystemComboBox->setEnabled(true);
    // 3.
    gridEinrichten(SBGridIntern);
    gridEinrichten(SBGridExtern);
    // 4.
    {
        const QSignalBlocker sperre(SystemComboBox);
        SystemComboBox->clear();
        // The position in this list fixes the system number: entry 0 is number 1. fGeladeneNr and
        // systemWaehlen count the same way, so the combo box must keep this order and must not
        // gain other entries in front.
        const std::vector<std::string> liste = SystemListe(TSystemArchiv::Eingebaut());
        for (size_t i = 0; i < liste.size(); ++i)
            SystemComboBox->addItem(QString::fromStdString(SystemEintragText(static_cast<int>(i + 1), liste[i])));
        // Index -1 means no entry is chosen, which lets the placeholder text show.
        SystemComboBox->setCurrentIndex(-1);
    }
    AbdeckungLbl->setText(QStringLiteral("Abdeckung  System  :  "));
    GarantieLbl->setText(QStringLiteral("Treffergarantie  :  "));
    VorausSetzungLbl->setText(QStringLiteral("Voraussetzung Systemzahlen-Treffer  :  "));
    SystemZahlenLbl->setText(QStringLiteral("Anzahl Systemzahlen  :  "));
    SpielreihenLbl->setText(QStringLiteral("Spielreihen  :  "));
    VariationenInternLbl->setText(QStringLiteral("Variationen innerhalb der Systemzahlen  :  "));
    VariationExternLbl->setText(QStringLiteral("Variationen außerhalb der Systemzahlen  :  49"));
    SetStatusbar();
    // 5.
    GridUndPlatzLesen(*this, *SBGridIntern, kAbschnitt);
    // Repeated after the stored placement has been read, so that the width is 812 whatever was
    // stored.
    setFixedWidth(812);
    // 6.
    Anwendung::HauptfensterFreigeben();
}

// Counterpart of step 5 in FormCreate: the same inner grid and the same section. The outer grid's
// layout is not passed to either call.
void TGarantieSystemForm::FormDestroy() { GridUndPlatzSchreiben(*this, *SBGridIntern, kAbschnitt); }

// ---- the selection ----

void TGarantieSystemForm::SystemzahlenAuswahlLoeschen() {
    // Resets marks, count and hint together, so the hint asks for the full number of the current
    // system again. The board is not repainted here; callers that need it call update()
    // themselves.
    SystemZahlen.Leeren();
    m_AnzahlKreuze = 0;
    NochAuswaehlenLbl->setText(NochAuswaehlenText(m_Systemzahlen));
}

int TGarantieSystemForm::GetVollsystemAktivCount() const {
    // Gives the number of active rows in the full-system filter at the moment of the call. Script
    // commands use it to pick a system that fits.
    return AktiveZeilen(zeilenVon(Filterzeilen().VollsystemZeilen));
}

void TGarantieSystemForm::Blink(QWidget* aObject, int aAnzahl) {
    // One round takes two pauses of BlinkPause, so three rounds block the caller for six. Events
    // are pumped meanwhile, otherwise neither hiding nor showing would be painted. The widget ends
    // up visible; a null pointer or a count of 0 does nothing.
    for (int i = 0; i < aAnzahl && aObject; ++i) {
        aObject->hide();
        wartenUndPumpen(BlinkPause);
        aObject->show();
        wartenUndPumpen(BlinkPause);
    }
}

void TGarantieSystemForm::EnableAllButtons(bool aState) {
    // Includes the stop buttons and the system list, so callers that disable everything switch
    // back on what must stay usable. The help buttons, the grids and the number board are not in
    // the list and keep reacting.
    QWidget* liste[] = {SystemComboBox,   ZufallBtn,        Button1,          Button2,
                        AusVollsystemFilterBtn, AusEinerFilterBtn, AlleLoeschenBtn, NeuErstellenCB1,
                        ProjectAppendCb1, GarantieSystemErstellenBtn, Intern28Cb, InternAlleCb,
                        InternAktivierteCb, NeuErstellenCb2, ProjectAppendCb2, Extern28Cb,
                        ExternAlleCb,     ExternAktivierteCb, NeuErstellenCb3, ProjectAppendCb3,
                        AnalyseInternBtn, AnalyseExternBtn, SpeedButton1,     SpeedButton2,
                        SpeedButton3,     SpeedButton4,     SpeedButton5,     SpeedButton6,
                        SpeedButton7,     SpeedButton8,     SpeedButton9,     SwapBtn};
    for (QWidget* w : liste) w->setEnabled(aState);
}

void TGarantieSystemForm::SystemComboBoxChange() {
    // The system is looked up by the text of the entry, not by its index. On success its rows are
    // in SystemPuffer, from which the project rows are written later.
    const TSystemLaden r =
        SystemLadenAusEintrag(TSystemArchiv::Eingebaut(), SystemComboBox->currentText().toStdString(), SystemPuffer);
    if (r.Ergebnis == TLadeErgebnis::Geladen) {
        const TSystemKopf k = SystemPuffer.Kopf();
        m_Garantie = k.Garantie;
        m_MinTreffer = k.Voraussetzung;
        m_Systemzahlen = k.Systemzahlen;
        m_Abdeckung = k.Abdeckung;
        m_SpielReihen = k.Spielreihen;
        // Remembered counting from 1, so that a later rejected choice can put the list back to the
        // system that is really loaded.
        fGeladeneNr = SystemComboBox->currentIndex() + 1;
        const QString v = QString::number(m_Systemzahlen);
        GarantieLbl->setText(QStringLiteral("Treffergarantie  :  ") + QString::number(m_Garantie));
        VorausSetzungLbl->setText(QStringLiteral("Voraussetzung Systemzahlen-Treffer  :  ") + QString::number(m_MinTreffer));
        SystemZahlenLbl->setText(QStringLiteral("Anzahl Systemzahlen  :  ") + v);
        AbdeckungLbl->setText(QStringLiteral("Abdeckung  System  :  ") + QString::number(m_Abdeckung));
        SpielreihenLbl->setText(QStringLiteral("Spielreihen  :  ") + QString::number(m_SpielReihen));
        VariationenInternLbl->setText(QStringLiteral("Variationen innerhalb der Systemzahlen  :  ") + v);
        VariationExternLbl->setText(QStringLiteral("Variationen außerhalb der Systemzahlen  :  49"));
        // The order matters: the board first learns the new limit, then the marks are cleared, and
        // the hint written by that call already needs the new m_Systemzahlen.
        SystemZahlen.SetzeGrenze(m_Systemzahlen);
        SystemzahlenAuswahlLoeschen();
        DrawGridSystemzahlen->update();
        // The variations were formed for the previous system, while creating them would use the
        // new SystemPuffer. A count of 0 makes the old rows unreachable without wiping them.
        Intern.MaxTreffersummen = 0;
        Extern.MaxTreffersummen = 0;
        tabelleNeuZeichnen(true);
        tabelleNeuZeichnen(false);
        EnableAllButtons(true);
    } else if (r.Ergebnis == TLadeErgebnis::Abgewiesen) {
        // the loaded table stays, and the list names it again
        {
            const QSignalBlocker sperre(SystemComboBox);
            SystemComboBox->setCurrentIndex(fGeladeneNr - 1);
        }
        Meldungen::ShowMessage(QString::fromStdString(r.Meldung), this);
    }
    // Reached after a load, after a rejection and after any other result alike.
    Dienste::ProjektNeuZeichnen();
}

void TGarantieSystemForm::auswahlGeaendert() {
    // Used after a complete selection has been filled in at once, when there is nothing left to
    // ask for, so the hint is emptied instead of counting down.
    NochAuswaehlenLbl->clear();
    DrawGridSystemzahlen->update();
}

void TGarantieSystemForm::DrawGridSystemzahlenMouseDown(Qt::MouseButton aButton, int c, int r) {
    if (aButton != Qt::LeftButton || !TZahlenBrett::Gueltig(c, r)) return;
    SystemZahlen.Klick(c, r);
    // The count is read back from the board instead of being adjusted by one, so it is right
    // whether the click set a mark, removed one or changed nothing. With a system of 10 and 4
    // marks the hint then asks for 6 more.
    m_AnzahlKreuze = SystemZahlen.AnzahlMarkiert();
    NochAuswaehlenLbl->setText(NochAuswaehlenText(m_Systemzahlen - m_AnzahlKreuze));
    DrawGridSystemzahlen->update();
}

void TGarantieSystemForm::AlleLoeschenBtnClick() {
    SystemzahlenAuswahlLoeschen();
    // Clearing the selection changes the data but does not repaint the board.
    DrawGridSystemzahlen->update();
}

void TGarantieSystemForm::ZufallBtnClick() {
    if (m_Systemzahlen == 0) {
        Meldungen::ShowMessage(kKeinSystem, this);
        return;
    }
    ZufaelligAuswaehlen(SystemZahlen, m_Systemzahlen, Zufallsgenerator());
    auswahlGeaendert();
}

void TGarantieSystemForm::Button1Click() {
    // Without a system there is no X to count to. This button and the next return silently, while
    // the random choice explains itself with a message.
    if (m_Systemzahlen == 0) return;
    ErsteAuswaehlen(SystemZahlen, m_Systemzahlen);
    auswahlGeaendert();
}

void TGarantieSystemForm::Button2Click() {
    if (m_Systemzahlen == 0) return;
    LetzteAuswaehlen(SystemZahlen, m_Systemzahlen);
    auswahlGeaendert();
}

void TGarantieSystemForm::AusEinerFilterBtnClick() {
    ausFilterHolen(Filterzeilen().EinerZeilen, QStringLiteral(" Zahlen im Einer-Filter"));
}

void TGarantieSystemForm::AusVollsystemFilterBtnClick() {
    ausFilterHolen(Filterzeilen().VollsystemZeilen, QStringLiteral(" Zahlen im Vollsystem-Filter"));
}

void TGarantieSystemForm::ausFilterHolen(const std::function<TZahlZeilen()>& quelle, const QString& filterText) {
    if (m_Systemzahlen == 0) {
        Meldungen::ShowMessage(kKeinSystem, this);
        return;
    }
    // Fetched once, so the rows that are counted are the same rows that are taken over.
    const TZahlZeilen zeilen = zeilenVon(quelle);
    // The number has to fit exactly: for a system of 12, both 11 and 13 active rows lead to the
    // message. The marks already on the board stay as they are in that case.
    if (AktiveZeilen(zeilen) != m_Systemzahlen) {
        Meldungen::ShowMessage(QStringLiteral("Bitte aktivieren Sie ") + QString::number(m_Systemzahlen) + filterText, this);
        return;
    }
    // the hint still asks for all v numbers, as right after loading
    SystemzahlenAuswahlLoeschen();
    ZeilenUebernehmen(SystemZahlen, m_Systemzahlen, zeilen);
    DrawGridSystemzahlen->update();
}

void TGarantieSystemForm::GarantieSystemErstellenBtnClick() {
    // while a long operation works on the project, it is left alone
    if (Bereit != 1) return;
    if (m_Systemzahlen == 0) {
        Meldungen::ShowMessage(kKeinSystem, this);
        return;
    }
    // The marked numbers are checked before the project is touched, so an incomplete selection
    // does not first ask about replacing the project.
    const std::vector<uint8_t> zahlen = SystemZahlen.MarkierteZahlen();
    if (static_cast<int>(zahlen.size()) != m_Systemzahlen) {
        Meldungen::ShowMessage(kMarkenFehlen, this);
        Blink(DrawGridSystemzahlen, 3);
        return;
    }
    // Read once, so that asking, writing and the final naming go by the same choice even if the
    // button changes in between.
    const bool anhaengen = ProjectAppendCb1->isChecked();
    // a system created new replaces the project: a changed one is saved first
    if (!anhaengen && !Dienste::ProjektErsetzenBeginnen()) return;
    if (!SpielreihenSchreiben(Kombinationen, SystemPuffer, zahlen, anhaengen)) {
        Meldungen::ShowMessage(kZuViele, this);
        return;
    }
    // The follow-up steps build on each other: announce the changed rows, sort them, work out the
    // sums anew and then repaint. variationenErstellen goes through the same sequence.
    KombinationenGeaendert();
    if (ProjektFenster) ProjektFenster->ZeilenNachGroesseSortieren();
    Dienste::TrefferSummeNeuErmitteln();
    Dienste::ProjektNeuZeichnen();
    if (!anhaengen) neuesProjekt();
}

void TGarantieSystemForm::neuesProjekt() {
    // a new project, with a name of its own: no save overwrites the file of the one it replaced
    if (ProjektFenster) ProjektFenster->AlsNeuesProjektMerken();
}

void TGarantieSystemForm::SpeedButton10Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TGarantieSystemForm::VideoHelpBtnClick() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe Brisolanter Garantiesysteme-Filter"), kVideoZeile);
}

// ---- the variations ----

void TGarantieSystemForm::ErstelleVariationenIntern() {
    // Does nothing without a system or with an incomplete selection, leaving the table as it was.
    // variationenAuswerten has made the same test with a message before it gets here.
    if (m_Systemzahlen == 0 || GetAnzahlKreuze() != m_Systemzahlen) return;
    InnereVariationenBilden(Intern, SystemZahlen.MarkierteZahlen());
}

void TGarantieSystemForm::ErstelleVariationenExtern() {
    if (m_Systemzahlen == 0 || GetAnzahlKreuze() != m_Systemzahlen) return;
    AeussereVariationenBilden(Extern, SystemZahlen.MarkierteZahlen());
}

void TGarantieSystemForm::SetStatusbar() {
    for (bool intern : {true, false}) {
        const TVariationsTabelle& t = tabelle(intern);
        TStatusBar* s = intern ? StatusBar1 : StatusBar2;
        // The row count is clamped so that it can neither be negative nor exceed the table. Panels
        // 1, 3 and 5 get total, active and inactive: 12 rows with 5 active show 12, 5 and 7.
        const int32_t n = std::clamp(t.MaxTreffersummen, 0, kMaxVariationen), aktive = AktiveVariationen(t);
        s->Panels(1)->setText(QString::number(n));
        s->Panels(3)->setText(QString::number(aktive));
        s->Panels(5)->setText(QString::number(n - aktive));
        s->Repaint();
    }
}

void TGarantieSystemForm::tabelleNeuZeichnen(bool intern) {
    // The grid has to be invalidated as well as resized, since the contents can change while the
    // number of rows stays the same.
    grid(intern)->SetRowCount(std::clamp(tabelle(intern).MaxTreffersummen, 0, kMaxVariationen));
    grid(intern)->InvalidateGrid();
}

void TGarantieSystemForm::SpeedButton1Click() { Abbruch = 1; }
void TGarantieSystemForm::SpeedButton7Click() { Abbruch = 1; }

void TGarantieSystemForm::variationenAuswerten(bool intern) {
    // while a long operation works on the project, it is not parked under it
    if (Bereit != 1 || !ProjektFenster) return;
    if (m_Systemzahlen == 0 || GetAnzahlKreuze() != m_Systemzahlen) {
        Meldungen::ShowMessage(kMarkenFehlen, this);
        Blink(DrawGridSystemzahlen, 3);
        return;
    }
    // Until the user's project is back in the table, the program does not end (the
    // frame stops the run and waits): nothing asks about a variation or saves it.
    std::optional<Leerlauf::Arbeit> arbeit;
    // Kept in an optional so that the restore can end this registration early with reset(), before
    // the function itself is left.
    arbeit.emplace();
    // 1. the user's project is parked in a file of its own
    QTemporaryDir ordner;
    const QString geparkt = ordner.isValid() ? ordner.filePath(QStringLiteral("Geparkt.qzr")) : QString();
    // Noted before saving and before the trial runs overwrite the table, because by the end the
    // change flag no longer tells anything about the user's project.
    const bool ungeaendert = !ProjektFenster->ProjektGeaendert();
    if (geparkt.isEmpty() || !ProjektFenster->SaveToFile(geparkt, ProjektInfo2)) {
        if (geparkt.isEmpty())
            Meldungen::ShowMessage(QStringLiteral("Das Projekt konnte nicht zwischengespeichert werden."), this);
        return;
    }
    // Set only after the project is parked. The early returns above leave Bereit at 1, and from
    // here on the restore object is responsible for setting it back.
    Bereit = 0;
    // 7. in every case, also when the run ends early: the project comes back
    struct Zurueck {
        // The members refer to locals declared before zurueck. C++ destroys locals in reverse
        // order, so the folder with the parked file and the work registration still exist while
        // the destructor uses them. Declaring them later would break the restore.
        TGarantieSystemForm* f;
        QTemporaryDir& ordner;
        std::optional<Leerlauf::Arbeit>& arbeit;
        QString datei;
        bool ungeaendert;
        // A destructor is used so that the restore runs on whichever way the function is left,
        // whether the variations are finished or a stop broke the loop off.
        ~Zurueck() {
            f->EnableAllButtons(true);
            if (!ProjektFenster) return;
            if (!ProjektFenster->LoadFromFile(datei)) {
                // the only copy of the user's project is kept where it is; the table holds
                // a variation, under a name of its own, so that no save writes it over the
                // user's file
                ordner.setAutoRemove(false);
                ProjektFenster->NeuerProjektname();
                Bereit = 1;
                // Shown after Bereit is back at 1, so the program is not left blocked while the
                // message waits for the user.
                Meldungen::ShowMessage(QStringLiteral("Das Projekt bleibt in der Datei \"") + datei +
                                           QStringLiteral("\" gespeichert."),
                                       f);
                return;
            }
            // the project back as it was parked: unchanged when it was
            if (ungeaendert) ProjektFenster->AlsUngeaendertMerken();
            // What follows is work on the user's own project: an end of the program
            // asked for from here on lets it finish rather than stopping it.
            arbeit.reset();
            // the program ends once this is done: the project stays as it was parked,
            // its sums shown instead of the last variation's
            if (Leerlauf::NachDerArbeitWartet()) {
                Dienste::TrefferSummeNeuErmitteln();
                Bereit = 1;
                return;
            }
            // A stop pressed during the variations ended them; the user's project
            // still gets its hit counts (a stop during this count clears them, as
            // any stopped hit evaluation does). The stop stays set afterwards, so a
            // script run ends as well.
            const uint8_t gestoppt = Abbruch;
            Abbruch = 0;
            Bereit = 1;
            ProjektFenster->Trefferermittlung1Click();
            if (gestoppt == 1) Abbruch = 1;
        }
    } zurueck{this, ordner, arbeit, geparkt, ungeaendert};

    // 3.
    EnableAllButtons(false);
    (intern ? SpeedButton1 : SpeedButton7)->setEnabled(true);
    // 4.
    if ((intern ? Intern28Cb : Extern28Cb)->isChecked()) {
        // Everything is switched off first, otherwise older draws that were active would be
        // counted too.
        AlleDeaktivieren(Ziehungen);
        // Both ends are included: with 100 draws this activates 73 to 100, which are 28. With
        // fewer than 28 the lower end falls to zero or below, for example -7 for 20 draws.
        SetzeAktiv(Ziehungen, int64_t{AnzahlZiehungen} - 27, AnzahlZiehungen, 1);
    } else if ((intern ? InternAlleCb : ExternAlleCb)->isChecked()) {
        AlleAktivieren(Ziehungen);
    }
    // The activation chosen here outlasts the run, because the restore at the end brings back the
    // project and not the draws. The third option has no branch above and changes nothing.
    Dienste::ZiehungenNeuZeichnen();
    // 5.
    TVariationsTabelle& t = tabelle(intern);
    if (intern)
        ErstelleVariationenIntern();
    else
        ErstelleVariationenExtern();
    // The lists of numbers are built, but no sums exist yet. The grid therefore starts empty and
    // grows by one row per finished variation.
    t.MaxTreffersummen = 0;
    tabelleNeuZeichnen(intern);
    PendingEventsPumpen();
    // 6.
    const int32_t anzahl = intern ? AnzahlInnereVariationen(t) : kAnzahlAeussereVariationen;
    // Each round makes the project consist of a single variation, has the project window count its
    // hits and copies the sums into row j. This is why the user's rows had to be parked before.
    for (int32_t j = 1; j <= anzahl; ++j) {
        SpielreihenSchreiben(Kombinationen, SystemPuffer, t.Liste(j), false);
        KombinationenGeaendert();
        ProjektFenster->ZeilenNachGroesseSortieren();
        ProjektFenster->NeuZeichnen();
        Bereit = 1;
        ProjektFenster->Trefferermittlung1Click();
        TTrefferSummenZeile& z = t.Zeile(j);
        // The seven sums lie in a row from index 14, for 0 to 6 hits: h = 3 reads TrefferSumme[17]
        // and fills Summe[3].
        for (size_t h = 0; h < 7; ++h) z.Summe[h] = static_cast<int64_t>(ProjektFenster->TrefferSumme[14 + h]);
        z.Aktiv = 0;
        // Ties the row to its list of numbers. Sorting changes the row's place, and this number is
        // how variationenErstellen finds the list again.
        z.Variation = j;
        // Raised after the row is filled, so the grid does not ask for a row whose values are not
        // there yet.
        t.MaxTreffersummen = j;
        tabelleNeuZeichnen(intern);
        SetStatusbar();
        PendingEventsPumpen();
        // Tested after the events were pumped, which is when a click on stop arrives. The rows up
        // to j stay in the table, and leaving the loop leads straight to the restore.
        if (Abbruch == 1) break;
    }
}

void TGarantieSystemForm::variationenErstellen(bool intern) {
    // No marks are needed here: the number lists come from the table that an earlier evaluation
    // filled.
    if (Bereit != 1) return;
    const TVariationsTabelle& t = tabelle(intern);
    const bool neu = (intern ? NeuErstellenCb2 : NeuErstellenCb3)->isChecked();
    if (neu) {
        if (!Dienste::ProjektErsetzenBeginnen()) return;
        // The project is emptied once before the loop, and each active variation is then appended,
        // so several add up. Emptying inside the loop would leave just the last one.
        AnzahlKombinationen = 0;
        KombinationenGeaendert();
        Dienste::ProjektNeuZeichnen();
    }
    // Rows are taken in their current order, so a sorted table is also written in sorted order.
    for (int32_t r = 1; r <= std::min(t.MaxTreffersummen, kMaxVariationen); ++r) {
        const TTrefferSummenZeile& z = t.Zeile(r);
        if (z.Aktiv == 0) continue;
        // The list is looked up by z.Variation and not by r. After sorting, row 1 may hold
        // variation 7, and its numbers are those of list 7.
        if (!SpielreihenSchreiben(Kombinationen, SystemPuffer, t.Liste(z.Variation), true)) {
            Meldungen::ShowMessage(kZuViele, this);
            // Variations already written stay in the project; only the one that did not fit and
            // those after it are left out.
            break;
        }
        KombinationenGeaendert();
        if (ProjektFenster) ProjektFenster->ZeilenNachGroesseSortieren();
        Dienste::TrefferSummeNeuErmitteln();
        Dienste::ProjektNeuZeichnen();
    }
    // Also reached after the break and when no row was active, since the old project has been
    // replaced in these cases too.
    if (neu) neuesProjekt();
}

void TGarantieSystemForm::umschalten(bool intern) {
    AlleVariationenUmschalten(tabelle(intern));
    grid(intern)->InvalidateGrid();
}

void TGarantieSystemForm::alleSetzen(bool intern, uint8_t wert) {
    AlleVariationenSetzen(tabelle(intern), wert);
    grid(intern)->InvalidateGrid();
}

void TGarantieSystemForm::sortieren(bool intern, int spalte, bool aufsteigend) {
    VariationenSortieren(tabelle(intern), spalte, aufsteigend);
    grid(intern)->InvalidateGrid();
}

void TGarantieSystemForm::zelleGeklickt(bool intern, Qt::MouseButton b, int spalte, int zeile) {
    TVariationsTabelle& t = tabelle(intern);
    // The row is tested against the header and against the filled part of the table, so a click
    // elsewhere cannot reach a row without values. Any non-zero value counts as active and becomes
    // 0.
    if (b == Qt::LeftButton && spalte == kAktivSpalte && zeile >= 1 && zeile <= std::min(t.MaxTreffersummen, kMaxVariationen)) {
        uint8_t& a = t.Zeile(zeile).Aktiv;
        a = a == 0 ? 1 : 0;
    }
    grid(intern)->InvalidateGrid();
}

// ---- script object 29 ----

void TGarantieSystemForm::systemWaehlen(int nr) {
    if (nr < 1 || nr > SystemComboBox->count()) return;
    {
        const QSignalBlocker sperre(SystemComboBox);
        // Number 1 is index 0. Numbers outside 1 to count() have been turned away above, which
        // leaves the current choice as it is.
        SystemComboBox->setCurrentIndex(nr - 1);
    }
    SystemComboBoxChange();
}

void TGarantieSystemForm::zeilenSetzen(bool intern, int32_t befehl, int32_t p1) {
    TVariationsTabelle& t = tabelle(intern);
    // Number of filled rows, the upper limit for the commands below. A p1 beyond it makes the
    // command do nothing; it is not cut down to n.
    const int32_t n = std::min(t.MaxTreffersummen, kMaxVariationen);
    // befehl, counted from "Aktiviere Zeile": 0 one row, 2/3 the first/last rows on,
    // 4/5 the first/last rows off
    switch (befehl) {
    case 0:
        if (n >= p1) VariationenSetzen(t, p1, p1, 1);
        break;
    case 2:
    case 4:
        if (n >= p1 && n > 0) VariationenSetzen(t, 1, p1, befehl == 2 ? 1 : 0);
        break;
    case 3:
    case 5:
        // The last p1 rows, both ends included: with n = 20 and p1 = 5 this sets rows 16 to 20.
        if (n >= p1 && n > 0) VariationenSetzen(t, n - p1 + 1, n, befehl == 3 ? 1 : 0);
        break;
    default:
        return;
    }
    grid(intern)->InvalidateGrid();
}

void TGarantieSystemForm::GarantiesystemBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    // Three kinds of command are told apart in turn: those for a system group, those for one of
    // the kVewTabellen entries, and the rest, decoded by number. A negative result from the first
    // two lookups means the command is not of that kind.
    if (BefehlParameterGueltig(Objekt::Garantiesystem, aBefehl, Param1, Param2)) {
        if (const int gruppe = BefehlsGruppe(aBefehl); gruppe >= 0) {
            // Looks in the group for a system whose size equals the number of active rows in the
            // full-system filter. If there is one, it is loaded and takes over exactly those rows;
            // otherwise nothing happens.
            if (const int nr = GruppenNrFuerAnzahl(gruppe, GetVollsystemAktivCount()); nr > 0) {
                systemWaehlen(nr);
                AusVollsystemFilterBtnClick();
            }
        } else if (const int vew = BefehlsVew(aBefehl); vew >= 0) {
            // These tables follow the kAnzahlSystemTabellen systems in the list, so vew 0 is the
            // number right after them. Unlike the group commands this does not select the system:
            // it must already be the chosen one, and the filter must hold the right count.
            const int nr = kAnzahlSystemTabellen + 1 + vew;
            if (SystemComboBox->currentIndex() + 1 == nr &&
                GetVollsystemAktivCount() == kVewTabellen[static_cast<size_t>(vew)].Systemzahlen)
                AusVollsystemFilterBtnClick();
        } else {
            switch (aBefehl) {
            case 15: systemWaehlen(Param1); break;
            case 16: ZufallBtnClick(); break;
            case 17:
                // The handler returns at once unless Bereit is 1, so the script opens the gate
                // before calling it. The other commands that create or evaluate do the same.
                Bereit = 1;
                GarantieSystemErstellenBtnClick();
                break;
            case 18:
                Bereit = 1;
                VarAnalyseInternBtnClick();
                break;
            case 19: zeilenSetzen(true, 0, Param1); break;
            case 20:
                Bereit = 1;
                VarInternErstellenBtnClick();
                break;
            // Subtracting 19 turns 21 to 24 into the codes 2 to 5 of zeilenSetzen: 22 becomes 3,
            // the last rows on.
            case 21:
            case 22:
            case 23:
            case 24: zeilenSetzen(true, aBefehl - 19, Param1); break;
            case 25: alleSetzen(true, 1); break;
            case 26: alleSetzen(true, 0); break;
            case 27:
                Bereit = 1;
                AnalyseExternBtnClick();
                break;
            case 28: zeilenSetzen(false, 0, Param1); break;
            case 29:
                Bereit = 1;
                SpeedButton8Click();
                break;
            // The same mapping for the outer table, here with 28: 30 to 33 become 2 to 5.
            case 30:
            case 31:
            case 32:
            case 33: zeilenSetzen(false, aBefehl - 28, Param1); break;
            case 34: alleSetzen(false, 1); break;
            case 35: alleSetzen(false, 0); break;
            // In the sort commands the even numbers go upwards and the odd ones downwards. 36 to
            // 41 address the inner table, 42 to 47 the outer one.
            case 36: sortieren(true, 1, true); break;
            case 37: sortieren(true, 1, false); break;
            // The parameter is a number of hits, and its column lies two further on: 3 hits are
            // column 5, captioned Σ-3T.
            case 38: sortieren(true, Param1 + 2, true); break;
            case 39: sortieren(true, Param1 + 2, false); break;
            case 40: sortieren(true, 9, true); break;
            case 41: sortieren(true, 9, false); break;
            case 42: sortieren(false, 1, true); break;
            case 43: sortieren(false, 1, false); break;
            case 44: sortieren(false, Param1 + 2, true); break;
            case 45: sortieren(false, Param1 + 2, false); break;
            case 46: sortieren(false, 9, true); break;
            case 47: sortieren(false, 9, false); break;
            // The commands from here to 59 just set a choice and start nothing. A script has to
            // give them before the command that creates or evaluates, which reads the buttons when
            // it runs.
            case 48: NeuErstellenCB1->setChecked(true); break;
            case 49: ProjectAppendCb1->setChecked(true); break;
            case 50: NeuErstellenCb2->setChecked(true); break;
            case 51: ProjectAppendCb2->setChecked(true); break;
            case 52: Intern28Cb->setChecked(true); break;
            case 53: InternAlleCb->setChecked(true); break;
            case 54: InternAktivierteCb->setChecked(true); break;
            case 55: NeuErstellenCb3->setChecked(true); break;
            case 56: ProjectAppendCb3->setChecked(true); break;
            case 57: Extern28Cb->setChecked(true); break;
            case 58: ExternAlleCb->setChecked(true); break;
            case 59: ExternAktivierteCb->setChecked(true); break;
            case 69: Button1Click(); break;
            case 70: Button2Click(); break;
            default: break;
            }
        }
    }
    // Stands outside the test, so the outer grid is repainted for a rejected command as well.
    SBGridExtern->InvalidateGrid();
}
