/*
 * Builds the main window, lays it out and steers how the program ends. One table describes the
 * filter buttons; from it come the menu actions and the buttons, and a click on either runs
 * whatever a window has registered through FensterVerbinden under the action's name. FormCreate
 * reads style, arrangement and placement from the settings, and FormDestroy writes them back and,
 * after a confirmed reset, deletes the settings and cache files. Closing, updating and resetting
 * go through nachDerArbeit and endeFragen, so that a running operation finishes first and a
 * changed project is asked about once. A separate event filter decides whether F1 belongs to the
 * frame or to a docked window.
 */
#include "shell/windows/Frame.h"

#include "platform/Ansi.h"
#include "platform/IniDatei.h"
#include "platform/Leerlauf.h"
#include "platform/Plattform.h"
#include "platform/Version.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "project/Auswertungscache.h"
#include "shell/Globals.h"
#include "shell/Linkliste.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/FlowLayout.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/PanelClient.h"
#include "shell/windows/Stile.h"
#include "shell/windows/systemtest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

TFrameform* Frameform = nullptr;
// In this code it is assigned in FormCreate alone. Switching the arrangement later changes the
// ticks of Action1 and Action4, and FormDestroy saves from those ticks, not from this string.
QString Anordnung;
uint8_t ZuruecksetzenBeimBeenden = 0;

namespace {

// FormCreate and FormDestroy must use the same section, or the saved style, arrangement and
// placement would not be found at the next start.
const QString kSection = QStringLiteral("Brisolanter");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/rahmenfenster/rahmen.html"));
const QString kUpdater = QStringLiteral("BR_Update");

// The widths in this comment are those of the whole frame. FlowPanel1 gets 180 pixels less: at
// 1055 it is 875 wide, and 27 buttons of 30 pixels take 810.
constexpr int kKnopfBreite = 30;   // 27 buttons fit one row above 1054 pixels, two above 608
constexpr int kKnopfHoehe = 32;
constexpr int kRechtsKnopf = 32;   // the four buttons at the right edge
constexpr int kMenuHoehe = 25;

// The window buttons, in the order of the bar, with their actions.
struct FensterKnopf {
    // Becomes the object name of the button, which is what Knopf searches for.
    const char* knopf;
    const char* hinweis;
    const char* menue;
    // The key that ties everything together: menuesAnlegen registers the action under it,
    // knoepfeAnlegen looks it up for the button, and FensterVerbinden attaches the window to it.
    // Names are read as Latin-1, so they must stay plain ASCII, while the visible texts may hold
    // umlauts.
    const char* aktion;
    const char* beschriftung;  // the button's short label
};

// The order here is the order of the buttons in the bar. A further entry gets its action and
// button without other code, but the row widths in leistenHoehe are tuned to 27 buttons.
const FensterKnopf kFensterKnoepfe[] = {
    {"SpaltenBtn", "Spalten-Filter unabhängig", "Spalten-Filter &unabhängig", "SpaltenfilterUnabhaengig", "SpU"},
    {"SpaltenfilterABtn", "Spalten-Filter abhängig", "Spalten-Filter &abhängig", "Spaltenfilterabhaengig", "SpA"},
    {"NormalBtn", "Ziffern-Filter", "&Ziffern-Filter", "ZiffernFilter", "Zif"},
    {"VollsystemBtn", "Vollsystem-Filter", "&Einzelzahlen-Filter", "EinzelzahlenFilter", "EZ"},
    {"ZahlensummeBtn", "Summen-Filter", "Zahlen&summen-Filter", "Zahlensummen", "Sum"},
    {"AbstandBtn", "Abstand-Filter", "Za&hlenabstand-Filter", "ZahlenabstandFilter", "Abs"},
    {"RekursivBtn", "Rekursive Zahlendifferenz-Filter", "&Rekursive Zahlendifferenz-Filter",
     "RekursiveZahlendifferenzFilter", "RZD"},
    {"MehrlingeBtn", "Mehrlinge-Filter", "Einlinge / &Mehrlinge-Filter", "EinlingeMehrlingeFilter", "E/M"},
    {"GeradeUngeradeBtn", "Gerade / Ungerade-Filter", "&Gerade / Ungerade-Filter", "GeradeUngeradeFilter", "G/U"},
    {"HoheTiefeBtn", "Hohe / Tiefe-Filter", "H&ohe / Tiefe-Filter", "HoheTiefeFilter", "H/T"},
    {"RandInnenBtn", "Randzahlen / Innenzahlen-Filter", "Ra&ndzahlen / Innenzahlen-Filter", "RandInnenFilter", "R/I"},
    {"DekadenBtn", "Dekaden-Filter", "&Dekaden-Filter", "DekadenFilter", "Dek"},
    {"VorrundeBtn", "Vorrunden-Filter", "&Vorrunden-Filter", "VorrundenFilter", "VR"},
    {"RueckstandBtn", "Rückstand-Filter", "Rü&ckstand-Filter", "RueckstandFilter", "Rück"},
    {"EinerFilterBtn", "Einer-Filter", "E&iner-Filter", "EinerFilter", "1er"},
    {"ZweierBtn", "Zweier-Filter", "Z&weier-Filter", "ZweierFilter", "2er"},
    {"DreierBtn", "Dreier-Filter", "Dreier-Fi&lter", "DreierFilter", "3er"},
    {"ViererBtn", "Vierer-Filter", "Vierer-Fil&ter", "ViererFilter", "4er"},
    {"FuenferBtn", "Fünfer-Filter", "Fünfer-Filter", "FuenferFilter", "5er"},
    {"SpiegelBtn", "Spiegel-Filter", "S&piegel-Filter", "SpiegelFilter", "Spg"},
    {"ZyklusBtn", "Differenz-Filter", "Differenz-Filter", "DifferenzFilter", "Dif"},
    {"EndzahlBtn", "Endzahlen-Filter", "Endzahlen Filter", "EndzahlenFilter", "End"},
    {"XausYBtn", "XausY-Filter", "&XausYFilter", "XausYFilter", "XaY"},
    {"AndFilterBtn", "UND-Filter", "AND-&Filter", "UndFilter", "UND"},
    {"TrefferLageBtn", "Treffer Verteilung anzeigen", "Treffer-Verteilung Filter", "Action8", "TVt"},
    {"TrefferverlaufBtn", "Trefferverlauf anzeigen", "Treffer-Verlauf-Fenster", "Action9", "TVl"},
    {"GarantieSystemeBtn", "Garantie-Systeme / VEW-Systeme-Filter anzeigen", "Garantie-S&ystem-Filter", "Action10",
     "Gar"},
};

// The labels in the table contain umlauts as UTF-8 bytes; reading them as Latin-1 would turn each
// umlaut into two wrong characters.
QString text(const char* s) { return QString::fromUtf8(s); }

// Button bar height for a bar this wide: room for one, two or three rows of buttons.
int leistenHoehe(int breite) {
    // Buttons are 32 high below a top margin of 3, so one row needs 35 of the 38 pixels and three
    // rows need at least 99 of the 110. A width of exactly 608 still counts as three rows, and
    // exactly 1054 as two.
    if (breite <= 608) return 110;
    return breite > 1054 ? 38 : 76;
}

// Whose F1 it is. F1 follows the keyboard focus (a bar of the frame that holds it takes
// F1 as the frame's shortcut); the frame's own bars (the menu bar and the button bar,
// with the menus they open) also take it when they were the last thing clicked while the
// focus stayed in a docked window (their buttons take no focus). Where the pointer rests
// does not count.
class TF1Weg : public QObject {
public:
    explicit TF1Weg(TFrameform* rahmen) : QObject(rahmen), fRahmen(rahmen) {
        // Watching the application object rather than the frame lets the filter see presses in the
        // docked windows and in opened menus too. The QApplication must therefore exist before the
        // frame is constructed.
        qApp->installEventFilter(this);
        // A focus change ends the claim of the bars: from then on the widget with the focus
        // decides again, until the next click on a bar.
        connect(qApp, &QApplication::focusChanged, this, [this] { fBalkenGeklickt = false; });
    }

    bool BalkenGeklickt() const { return fBalkenGeklickt; }

    // The docked window that took the last F1 press for itself (its release opens the
    // page there; a press the frame took opens nothing on its release).
    QPointer<QWidget> PressBei;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
            // the widget clicked, also where the press is handed on to its parents
            auto* w = static_cast<QWidget*>(o);
            // A press that a widget ignores is sent on to its parents, and the filter sees it
            // again with the parent as receiver. Working out the widget under the pointer from
            // window coordinates gives the same answer for each of these deliveries. childAt
            // yields null when the window's own surface was hit, and then the receiver itself is
            // used.
            QWidget* fenster = w->window();
            QWidget* ziel = fenster->childAt(w->mapTo(fenster, static_cast<QMouseEvent*>(e)->position().toPoint()));
            fBalkenGeklickt = inBalken(ziel ? ziel : w);
        }
        // The filter only observes; returning true would swallow the event for the whole
        // application.
        return false;
    }

private:
    bool inBalken(const QWidget* w) const {
        // Climbing by parentWidget also leaves a popup window, so an opened menu counts through
        // its parent, the menu bar. The comparison is by pointer because docked windows have a
        // menu bar with the same object name.
        for (; w; w = w->parentWidget())
            if (w == fRahmen->Panel1 || w == fRahmen->ActionMainMenuBar1) return true;
        return false;
    }

    TFrameform* fRahmen;
    bool fBalkenGeklickt = false;
};

// The filter is a child of the frame and dies with it. The QPointer then turns null, which
// F1FuerRahmen and F1Eigen check, so late key events do not reach a deleted object.
QPointer<TF1Weg>& f1Weg() {
    static QPointer<TF1Weg> w;
    return w;
}

} // namespace

TFrameform::TFrameform() {
    setObjectName(QStringLiteral("Frameform"));
    setWindowTitle(QStringLiteral("Brisolanter"));
    setMinimumHeight(364);

    f1Weg() = new TF1Weg(this);
    ActionMainMenuBar1 = new QMenuBar(this);
    ActionMainMenuBar1->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // Keeps the menu bar inside the window, where FormResize gives it a place and reckons with its
    // height.
    ActionMainMenuBar1->setNativeMenuBar(false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    FlowPanel1 = new QWidget(Panel1);
    FlowPanel1->setObjectName(QStringLiteral("FlowPanel1"));
    fFlow = new TFlowLayout(FlowPanel1, 0, 2);
    fFlow->setContentsMargins(2, 3, 0, 0);

    PanelClient = new TPanelClient(this);
    PanelClientLeft = PanelClient->PanelClientLeft;
    HSplitter = PanelClient->HSplitter;
    PanelClientRight = PanelClient->PanelClientRight;

    // The actions must come first: knoepfeAnlegen looks them up by name to connect the buttons.
    menuesAnlegen();
    knoepfeAnlegen();

    resize(1332, 707);
    // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
    // done by hand. It moves the four right-hand buttons and therefore has to follow
    // knoepfeAnlegen.
    FormResize();
    // created disabled; the start enables it together with the docked windows
    Anwendung::GesperrtErzeugt(this);
}

TFrameform::~TFrameform() = default;

// Creates an action owned by the frame and enters it in fAktionen, from where Aktion,
// knoepfeAnlegen and FensterVerbinden find it. Names must be unique, since a second entry under
// the same name would replace the first. Without a menu the action is only registered.
QAction* TFrameform::neueAktion(const QString& name, const QString& beschriftung, QMenu* menu) {
    auto* a = new QAction(beschriftung, this);
    a->setObjectName(name);
    fAktionen.insert(name, a);
    if (menu) menu->addAction(a);
    return a;
}

void TFrameform::fensterAktion(QAction* a) {
    const QString name = a->objectName();
    // The lookup happens at the click, not now, because the windows register themselves only
    // later. An action nobody has registered for does nothing.
    connect(a, &QAction::triggered, this, [this, name] {
        if (const auto it = fAnzeigen.constFind(name); it != fAnzeigen.constEnd()) (*it)();
    });
}

void TFrameform::menuesAnlegen() {
    // "&Filter": the window actions in the order of the buttons, but the AND filter
    // stands after the backlog filter
    QMenu* filter = ActionMainMenuBar1->addMenu(QStringLiteral("&Filter"));
    std::vector<const FensterKnopf*> reihe;
    for (const FensterKnopf& k : kFensterKnoepfe)
        if (QLatin1String(k.aktion) != QLatin1String("UndFilter")) reihe.push_back(&k);
    // The AND filter was left out of the row above and is now put back behind the backlog filter.
    // Both names must stay in the table, because the results of the two searches are used without
    // a check for a miss.
    const auto und = std::find_if(std::begin(kFensterKnoepfe), std::end(kFensterKnoepfe),
                                  [](const FensterKnopf& k) { return QLatin1String(k.aktion) == QLatin1String("UndFilter"); });
    const auto nachRueckstand = std::find_if(reihe.begin(), reihe.end(), [](const FensterKnopf* k) {
        return QLatin1String(k->aktion) == QLatin1String("RueckstandFilter");
    });
    reihe.insert(nachRueckstand + 1, &*und);
    for (const FensterKnopf* k : reihe) {
        const QString name = QLatin1String(k->aktion);
        fensterAktion(neueAktion(name, text(k->menue), filter));
    }

    QMenu* ansicht = ActionMainMenuBar1->addMenu(QStringLiteral("A&nsicht"));
    Action7 = neueAktion(QStringLiteral("Action7"), QStringLiteral("&Schriftart"), ansicht);
    Hintergrund1Action = neueAktion(QStringLiteral("Hintergrund1Action"), QStringLiteral("&Hintergrund 1"), ansicht);
    Hintergrund2Action = neueAktion(QStringLiteral("Hintergrund2Action"), QStringLiteral("H&intergrund 2"), ansicht);
    ansicht->addSeparator();
    QMenu* stil = ansicht->addMenu(QStringLiteral("S&tyle"));
    StyleWindowsAction = neueAktion(QStringLiteral("StyleWindowsAction"), QStringLiteral("&Windows Standard"), stil);
    stil->addSeparator();
    StyleAmethystAction = neueAktion(QStringLiteral("StyleAmethystAction"), QStringLiteral("A&methyst"), stil);
    StyleIceBergAction = neueAktion(QStringLiteral("StyleIceBergAction"), QStringLiteral("&Iceberg"), stil);
    StyleLavenderAction = neueAktion(QStringLiteral("StyleLavenderAction"), QStringLiteral("&Lavender"), stil);
    StyleSlateAction = neueAktion(QStringLiteral("StyleSlateAction"), QStringLiteral("&Slate"), stil);
    Win10 = neueAktion(QStringLiteral("Win10"), QStringLiteral("Wi&ndows 10"), stil);
    // The ticks act like radio buttons, but no action group enforces it: UncheckStyleMeuItems
    // clears them all before one is set, so a new style action has to be added there as well.
    for (QAction* a : {StyleWindowsAction, StyleAmethystAction, StyleIceBergAction, StyleLavenderAction,
                       StyleSlateAction, Win10})
        a->setCheckable(true);
    connect(Action7, &QAction::triggered, this, &TFrameform::Action7Execute);
    connect(Hintergrund1Action, &QAction::triggered, this, &TFrameform::Hintergrund1ActionExecute);
    connect(Hintergrund2Action, &QAction::triggered, this, &TFrameform::Hintergrund2ActionExecute);
    connect(StyleWindowsAction, &QAction::triggered, this, &TFrameform::StyleWindowsExecute);
    connect(StyleAmethystAction, &QAction::triggered, this, &TFrameform::StyleAmethystExecute);
    connect(StyleIceBergAction, &QAction::triggered, this, &TFrameform::StyleIceBergActionExecute);
    connect(StyleLavenderAction, &QAction::triggered, this, &TFrameform::StyleLavenderExecute);
    connect(StyleSlateAction, &QAction::triggered, this, &TFrameform::StyleSlateExecute);
    connect(Win10, &QAction::triggered, this, &TFrameform::Win10Execute);

    QMenu* fenster = ActionMainMenuBar1->addMenu(QStringLiteral("F&enster"));
    SimulationsFensterAnzeigenAction = neueAktion(QStringLiteral("SimulationsFensterAnzeigenAction"),
                                                  QStringLiteral("S&imulationsfenster"), fenster);
    fenster->addSeparator();
    TemporaeresFensterAnzeigenAction = neueAktion(QStringLiteral("TemporaeresFensterAnzeigenAction"),
                                                  QStringLiteral("&Temporäres Fenster"), fenster);
    fenster->addSeparator();
    EigeneZahlenEingebenAction = neueAktion(QStringLiteral("EigeneZahlenEingebenAction"),
                                            QStringLiteral("&Eigene Zahlenkombis eingeben"), fenster);
    for (QAction* a : {SimulationsFensterAnzeigenAction, TemporaeresFensterAnzeigenAction, EigeneZahlenEingebenAction})
        fensterAktion(a);
    fenster->addSeparator();
    Action1 = neueAktion(QStringLiteral("Action1"), QStringLiteral("&Horizontal anordnen"), fenster);
    Action4 = neueAktion(QStringLiteral("Action4"), QStringLiteral("&Vertikal anordnen"), fenster);
    Action1->setCheckable(true);
    Action4->setCheckable(true);
    // Matches the default arrangement, and holds if the settings contain neither of the two known
    // values.
    Action1->setChecked(true);
    connect(Action1, &QAction::triggered, this, &TFrameform::FensterHorizontalAnordnenExecute);
    connect(Action4, &QAction::triggered, this, &TFrameform::FensterVertikalAnordnenExecute);

    QMenu* hilfe = ActionMainMenuBar1->addMenu(QStringLiteral("&Hilfe"));
    HilfeAction = neueAktion(QStringLiteral("HilfeAction"), QStringLiteral("&Hilfe"), hilfe);
    HilfeAction->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 anywhere in the window, the docked windows included
    HilfeAction->setShortcutContext(Qt::WindowShortcut);
    // Attaching the action to the frame itself makes the window shortcut independent of the menu.
    // A docked window can still keep F1 for itself through F1Eigen.
    addAction(HilfeAction);
    HilfeInfo = neueAktion(QStringLiteral("HilfeInfo"), QStringLiteral("&Info"), hilfe);
    hilfe->addSeparator();
    ComputerInformationAction =
        neueAktion(QStringLiteral("ComputerInformationAction"), QStringLiteral("&Computerinformation"), hilfe);
    hilfe->addSeparator();
    BrisolanterUpdateAction =
        neueAktion(QStringLiteral("BrisolanterUpdateAction"), QStringLiteral("Brisolanter &Update"), hilfe);
    hilfe->addSeparator();
    BrisolanterEinstellungenReset = neueAktion(QStringLiteral("BrisolanterEinstellungenReset"),
                                               QStringLiteral("&Alle Brisolanter Einstellungen zurücksetzen"), hilfe);
    connect(HilfeAction, &QAction::triggered, this, &TFrameform::HilfeActionExecute);
    connect(HilfeInfo, &QAction::triggered, this, &TFrameform::InfoActionExecute);
    connect(ComputerInformationAction, &QAction::triggered, this, &TFrameform::HilfeComputertestExecute);
    connect(BrisolanterUpdateAction, &QAction::triggered, this, &TFrameform::BrisolanterUpdateActionExecute);
    connect(BrisolanterEinstellungenReset, &QAction::triggered, this,
            &TFrameform::BrisolanterEinstellungenResetExecute);
}

void TFrameform::knoepfeAnlegen() {
    QFont klein = font();
    // A 9 point font becomes 7.5 and a 7 point font stops at 6. A font defined in pixels reports
    // -1 points and ends at 6 too.
    klein.setPointSizeF(qMax(6.0, klein.pointSizeF() - 1.5));
    klein.setBold(true);
    for (const FensterKnopf& k : kFensterKnoepfe) {
        auto* b = new QToolButton(FlowPanel1);
        b->setObjectName(QLatin1String(k.knopf));
        b->setText(text(k.beschriftung));
        b->setToolTip(text(k.hinweis));
        b->setFont(klein);
        b->setAutoRaise(true);
        b->setFixedSize(kKnopfBreite, kKnopfHoehe);
        // Button and menu item share one action, so both take the same path to the window. An
        // aktion without a registered action would yield null here.
        QAction* a = fAktionen.value(QLatin1String(k.aktion));
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
        fFlow->addWidget(b);
    }
    // Each row carries the address of the member to fill and the handler to connect, so the loop
    // below can set up all four buttons. FormResize uses these members and must not run before.
    const struct {
        QToolButton** knopf;
        const char* name;
        const char* hinweis;
        QStyle::StandardPixmap bild;
        void (TFrameform::*handler)();
    } rechts[] = {
        {&VideoHelpBtn, "VideoHelpBtn", "Video-Hilfe über das Rahmenfenster aufrufen", QStyle::SP_DialogHelpButton,
         &TFrameform::VideoHelpBtnClick},
        {&BrisolanterInetBtn, "BrisolanterInetBtn", "Brisolanter-Seite  im Internet aufrufen.", QStyle::SP_DriveNetIcon,
         &TFrameform::BrisolanterInetBtnClick},
        {&YouTubeBtn, "YouTubeBtn", "Videos über Brisolanter auf YouTube ansehen", QStyle::SP_MediaPlay,
         &TFrameform::YouTubeBtnClick},
        {&ShowAllBtn, "ShowAllBtn", "Alle Filter anzeigen oder verbergen", QStyle::SP_DesktopIcon,
         &TFrameform::ShowAllBtnClick},
    };
    for (const auto& r : rechts) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QLatin1String(r.name));
        b->setToolTip(text(r.hinweis));
        b->setIcon(StandardBild(style(), r.bild));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setFixedSize(kRechtsKnopf, kRechtsKnopf);
        connect(b, &QToolButton::clicked, this, r.handler);
        *r.knopf = b;
    }
}

// Gives null for a name that was never registered.
QAction* TFrameform::Aktion(const QString& name) const { return fAktionen.value(name); }

QAbstractButton* TFrameform::Knopf(const QString& name) const {
    // Searches the whole widget tree below the frame, not just the bar, and gives null when
    // nothing matches. A button with the same name deeper in the tree could be found too, so names
    // should be unique.
    return findChild<QAbstractButton*>(name, Qt::FindChildrenRecursively);
}

void TFrameform::FensterVerbinden(const QString& aktionsName, QWidget* fenster, std::function<void()> nachher) {
    // An unknown action name or a null window is ignored without a message, so a misspelt name
    // shows up only as a menu item that does nothing.
    if (!fAktionen.contains(aktionsName) || !fenster) return;
    // A second call for the same action replaces the first. The window is kept as a plain pointer
    // and must therefore live as long as the action can be triggered.
    fAnzeigen.insert(aktionsName, [fenster, nachher = std::move(nachher)] {
        FensterZeigen(fenster);
        if (nachher) nachher();
    });
}

namespace {
// Keeps a caption label on its window's title.
class TTitelFolger : public QObject {
public:
    // Owned by the label, so the follower disappears together with the label it writes to; Qt then
    // removes the event filter by itself.
    TTitelFolger(QWidget* fenster, QLabel* titel) : QObject(titel), fTitel(titel) { fenster->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter is installed on the window alone, so the sender is that window and the cast
        // holds. By the time of the event the new title can already be read.
        if (e->type() == QEvent::WindowTitleChange) fTitel->setText(static_cast<QWidget*>(o)->windowTitle());
        return false;
    }

private:
    QLabel* fTitel;
};
} // namespace

// Hands the label and the menu bar back through the two references. The window must not have a
// layout yet, as Qt refuses a second one on the same widget.
QVBoxLayout* TFrameform::DockRahmen(QWidget* fenster, QLabel*& titel, QMenuBar*& menue) {
    auto* l = new QVBoxLayout(fenster);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    titel = new QLabel(fenster->windowTitle(), fenster);
    titel->setObjectName(QStringLiteral("Titelleiste"));
    titel->setContentsMargins(4, 1, 4, 1);
    titel->setAutoFillBackground(true);
    titel->setBackgroundRole(QPalette::Highlight);
    titel->setForegroundRole(QPalette::HighlightedText);
    new TTitelFolger(fenster, titel);
    l->addWidget(titel);
    menue = new QMenuBar(fenster);
    menue->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    menue->setNativeMenuBar(false);
    l->addWidget(menue);
    return l;
}

void TFrameform::Andocken(QWidget* fenster, QWidget* panel) {
    if (!fenster || !panel) return;
    // Changing the parent turns the window into a plain child and hides it, which is why it has to
    // be shown again below. The panel needs a layout before this is called.
    fenster->setParent(panel);
    panel->layout()->addWidget(fenster);
    fenster->show();
}

// ---- creation and destruction ----

void TFrameform::FormCreate() {
    FensterAnmelden(QStringLiteral("Frameform"), this);
    // 1.
    ZuruecksetzenBeimBeenden = 0;
    // 2.
    VersionString = Ansi::ansiGefiltert(Plattform::ProgrammVersion());
    const auto teile = Plattform::ProgrammVersionTeile();
    Hauptversion = teile[0];
    Nebenversion = teile[1];
    Ausgabeversion = teile[2];
    Buildversion = teile[3];
    // 3.
    setWindowTitle(QStringLiteral("Brisolanter %1.%2").arg(Hauptversion).arg(Nebenversion));
    // 4.
    Anordnung = QStringLiteral("Horizontal");
    // 5.
    IniLesen([&](const TMemIniFile& ini) {
        StyleName = Ansi::ansiGefiltert(ini.ReadString(kSection, QStringLiteral("Style"), QStringLiteral("Iceberg Classico")))
                        .left(60);
        Anordnung = ini.ReadString(kSection, QStringLiteral("Align"), QStringLiteral("Horizontal"));
        // Any other value in the file leaves the arrangement and the ticks as they were built.
        if (Anordnung == QLatin1String("Horizontal")) {
            AnordnenHorizontal();
            Action1->setChecked(true);
            Action4->setChecked(false);
        } else if (Anordnung == QLatin1String("Vertikal")) {
            AnordnenVertikal();
            Action4->setChecked(true);
            Action1->setChecked(false);
        }
        PositionLesen(this, ini, kSection, QStringLiteral("App_"));
        FormResize();
        PanelClient->SetzeLinksBreite(
            ini.ReadInteger(kSection, QStringLiteral("Left_Wnd_Width"), PanelClientLeft->width()));
        PanelClient->SetzeLinksHoehe(
            ini.ReadInteger(kSection, QStringLiteral("Left_Wnd_Height"), PanelClientLeft->height()));
    });
    // 6.
    stilAnkreuzen();
}

void TFrameform::stilAnkreuzen() {
    UncheckStyleMeuItems();
    // Maps the style names as stored in the settings to the menu items. The comparison is exact,
    // including upper and lower case.
    const struct {
        const char* name;
        QAction* aktion;
    } stile[] = {{"Windows10", Win10},
                 {"Amethyst Kamri", StyleAmethystAction},
                 {"Lavender Classico", StyleLavenderAction},
                 {"Iceberg Classico", StyleIceBergAction},
                 {"Slate Classico", StyleSlateAction},
                 {"Windows", StyleWindowsAction}};
    // An empty entry counts as the default style, whereas an unknown name ticks nothing, applies
    // nothing and stays in StyleName, so FormDestroy writes it back unchanged.
    if (StyleName.isEmpty()) StyleName = QStringLiteral("Iceberg Classico");
    for (const auto& s : stile) {
        if (StyleName != QLatin1String(s.name)) continue;
        s.aktion->setChecked(true);
        StilAnwenden(StyleName);
        return;
    }
    // a name that is no style: the look of the start stays
}

const QStringList& TFrameform::ZuruecksetzenDateien() {
    // Built at the first call and kept. The entries are bare file names, which FormDestroy joins
    // with DatenOrdner.
    static const QStringList dateien = QStringList{kIniDateiName} + AlleCacheDateien();
    return dateien;
}

void TFrameform::FormDestroy() {
    // Saving comes before deleting: the other way round, this write would create the settings file
    // again right after the reset had removed it.
    IniSchreiben([&](TMemIniFile& ini) {
        ini.WriteString(kSection, QStringLiteral("Style"), StyleName);
        if (Action1->isChecked()) ini.WriteString(kSection, QStringLiteral("Align"), QStringLiteral("Horizontal"));
        if (Action4->isChecked()) ini.WriteString(kSection, QStringLiteral("Align"), QStringLiteral("Vertikal"));
        PositionSchreiben(this, ini, kSection, QStringLiteral("App_"));
    });
    // Without a data folder nothing is deleted, so the bare names are never looked up somewhere
    // else.
    if (ZuruecksetzenBeimBeenden == 1 && !DatenOrdner.isEmpty()) {
        for (const QString& name : ZuruecksetzenDateien()) {
            const QString pfad = DateiImOrdner(DatenOrdner, name);
            // A missing file is skipped, and so is a directory that happens to have one of the
            // names.
            if (QFileInfo(pfad).isFile()) QFile::remove(pfad);
        }
    }
}

// ---- layout ----

void TFrameform::FormResize() {
    // Works from the current size alone, so it can be repeated at will; the constructor,
    // FormCreate and resizeEvent all call it.
    const int w = width();
    const int menu = qMax(kMenuHoehe, ActionMainMenuBar1->sizeHint().height());
    ActionMainMenuBar1->setGeometry(0, 0, w, menu);
    const int leiste = leistenHoehe(w);
    Panel1->setGeometry(0, menu, w, leiste);
    // The 180 pixels are kept free for the four buttons on the right, which begin 138 pixels from
    // the edge. At a width of 1332 the strip ends at 1152 and the buttons stand at 1296, 1262,
    // 1228 and 1194. The lower limit of 0 avoids a negative width in a very narrow window.
    FlowPanel1->setGeometry(0, 0, qMax(w - 180, 0), leiste);
    // the four buttons at the right edge, from right to left
    int x = w - 4 - kRechtsKnopf;
    for (QToolButton* b : {ShowAllBtn, YouTubeBtn, BrisolanterInetBtn, VideoHelpBtn}) {
        b->move(x, 3);
        x -= kRechtsKnopf + 2;
    }
    PanelClient->setGeometry(0, menu + leiste, w, qMax(height() - menu - leiste, 0));
    // Must come after setGeometry, so that the two sides are divided within the new area.
    PanelClient->Anordnen();
}

void TFrameform::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TFrameform::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // activate does nothing on a layout that counts as up to date, so it is invalidated first; the
    // rows of buttons are then computed afresh for the shown window.
    fFlow->invalidate();
    fFlow->activate();
}

void TFrameform::closeEvent(QCloseEvent* e) {
    // a changed project is saved first, or the program stays (the update and the reset
    // asked before they ended the program, whose end closes this window)
    if (!Anwendung::TerminierenAngefordert() && (nachDerArbeit(kSchliessen) || !endeFragen())) {
        e->ignore();
        return;
    }
    e->accept();
    QApplication::quit();
}

bool TFrameform::nachDerArbeit(TEnde ende) {
    // While a long operation runs, the table may hold what is not the user's project
    // (a variation while the project is parked, a simulation's pass, a half-done
    // evaluation): nothing asks about it or saves it. Once the operation has ended
    // (and brought the user's project back) the end starts again. An operation that
    // has the table in a state of its own is stopped; work on the user's project
    // itself (an evaluation, a filter applied) is let finish, so that the question
    // and the save see the project whole rather than half done.
    // Every end the user asks for meanwhile (the reset confirmed, then the window
    // closed) joins the one that waits: none of them is lost.
    if (!Leerlauf::Beschaeftigt() && fWartendeEnden == 0) return false;
    const auto anhalten = [] {
        if (Leerlauf::ArbeitLaeuft()) Abbruch = 1;
    };
    // Repeated for each further request, also for one that merely joins, so the stop is set again
    // if it was cleared in the meantime.
    anhalten();
    const bool wartetSchon = fWartendeEnden != 0;
    // The ends are single bits: a reset (4) followed by closing the window (1) gives 5. Asking for
    // the same end twice changes nothing.
    fWartendeEnden = static_cast<uint8_t>(fWartendeEnden | ende);
    // The callback is already registered by the first request; a second registration would carry
    // the ends out twice.
    if (wartetSchon) return true;
    // The callback may come after the frame is gone, and the QPointer is then null.
    const QPointer<TFrameform> rahmen(this);
    Leerlauf::NachDerArbeit(
        [rahmen] {
            if (rahmen) rahmen->endenNachDerArbeit();
        },
        // the idle pass of a box the operation shows clears the stop: it holds
        anhalten);
    return true;
}

void TFrameform::endenNachDerArbeit() {
    // The field is emptied before anything else. The handlers called below go through
    // nachDerArbeit again, and with bits still set they would only queue themselves once more
    // instead of running.
    const uint8_t enden = std::exchange(fWartendeEnden, uint8_t{0});
    // one question for all of them: Abbrechen keeps the program, with none of them
    if (!Dienste::ProjektAenderungenSichern()) return;
    // Takes the flag back on every way out of the function, so that an end asked for later brings
    // up the question again.
    struct Gefragt {
        bool& b;
        ~Gefragt() { b = false; }
    } gefragt{fEndeGefragt};
    fEndeGefragt = true;
    // Each handler runs its normal path, with endeFragen now answering true without a box. For 5
    // the reset is marked first and then close is called. The reset needs no second confirmation,
    // because the confirming box sits in BrisolanterEinstellungenResetExecute, which is bypassed
    // here.
    if (enden & kZuruecksetzen) zuruecksetzenUndBeenden();
    if (enden & kUpdate) BrisolanterUpdateActionExecute();
    if (enden & kSchliessen) close();
}

bool TFrameform::endeFragen() { return fEndeGefragt || Dienste::ProjektAenderungenSichern(); }

void TFrameform::AnordnenHorizontal() { PanelClient->AnordnenHorizontal(); }

void TFrameform::AnordnenVertikal() { PanelClient->AnordnenVertikal(); }

void TFrameform::FensterHorizontalAnordnenExecute() {
    AnordnenHorizontal();
    // A click on a checkable action flips its tick before the handler runs, so choosing the
    // arrangement already in force would untick it. Setting both ticks explicitly corrects that,
    // and FormDestroy relies on them.
    Action1->setChecked(true);
    Action4->setChecked(false);
}

void TFrameform::FensterVertikalAnordnenExecute() {
    AnordnenVertikal();
    Action4->setChecked(true);
    Action1->setChecked(false);
}

// ---- help, info, system check ----

void TFrameform::HilfeActionExecute() { Hilfe::Oeffnen(kHilfeThema, this); }

bool TFrameform::F1FuerRahmen() { return f1Weg() && f1Weg()->BalkenGeklickt(); }

bool TFrameform::F1Eigen(QWidget* fenster, QEvent* e) {
    // Both kinds of event are key events, which makes the cast in the next step valid; anything
    // else is turned away beforehand.
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyRelease) return false;
    if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1) return false;
    TF1Weg* weg = f1Weg();
    // Qt sends the override before it tries the shortcuts. Accepting it delivers F1 to the window
    // as an ordinary key; leaving it alone lets HilfeAction of the frame fire.
    if (e->type() == QEvent::ShortcutOverride) {
        const bool eigen = !F1FuerRahmen();
        // Remembers who took the press. After a click on a bar of the frame this is null, so the
        // release that still reaches the docked window is not taken for its own and no second help
        // page opens.
        if (weg) weg->PressBei = eigen ? fenster : nullptr;
        if (eigen) e->accept();
        return eigen;
    }
    // the release: the window's page only after a press it took
    if (!weg) return true;
    if (weg->PressBei != fenster) return false;
    // Uses up the press: another release without a new press opens nothing.
    weg->PressBei = nullptr;
    return true;
}

void TFrameform::InfoActionExecute() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TFrameform::HilfeComputertestExecute() {
    if (CompTestForm) Meldungen::ModalUeber(CompTestForm, this);
}

// ---- updater and reset ----

void TFrameform::BrisolanterUpdateActionExecute() {
    // only the updater of the installation, by its full path
    const QString pfad = ProgrammOrdner + kUpdater;
    const QFileInfo info(pfad);
    // Checked before the question, so nobody is asked to save for an update that cannot start. An
    // absolute path also keeps the system from searching for a program of that name elsewhere.
    if (!info.isAbsolute() || !info.isFile()) return;
    // the program ends for the update: a changed project is saved first, or nothing starts
    if (nachDerArbeit(kUpdate) || !endeFragen()) return;
    // The updater runs detached and outlives this program. If it cannot be started, the program
    // simply keeps running.
    if (!QProcess::startDetached(info.absoluteFilePath(), {})) return;
    Anwendung::Terminieren();
}

void TFrameform::BrisolanterEinstellungenResetExecute() {
    const QString text = QStringLiteral(
        "Diese Funktion setzt alle Einstellungen von Brisolanter          \r\nauf Standardwerte zurück und beendet "
        "Brisolanter!\r\n\r\nZurückgesetzt werden:\r\n                       - Farbeinstellungen\r\n                "
        "       - Fensterpositionen\r\n                       - Optimierungs-Optionen\r\n                       - "
        "Daten-Export-Einstellungen\r\n                       - Trefferermittlungs Caches\r\n\r\nNicht zurückgesetzt "
        "werden:\r\n                       - Gezogene Samstagsziehungen\r\n                       - Gezogene "
        "Mittwochsziehungen\r\n\r\nMöchten Sie Brisolanter jetzt zurücksetzen ?");
    // Anything but a clear yes, closing the box included, leaves the settings alone.
    if (Meldungen::Box(Meldungen::Art::Warnung, QStringLiteral("Warnung"), text, QMessageBox::Yes | QMessageBox::No,
                       this) != QMessageBox::Yes)
        return;
    zuruecksetzenUndBeenden();
}

void TFrameform::zuruecksetzenUndBeenden() {
    // Entered from the confirmed box and again from endenNachDerArbeit if work was running. The
    // mark is set only after both checks, so cancelling the project question also cancels the
    // reset and a later normal end deletes nothing.
    if (nachDerArbeit(kZuruecksetzen) || !endeFragen()) return;
    ZuruecksetzenBeimBeenden = 1;
    // Nothing has been deleted yet at this point; that happens in FormDestroy, after the settings
    // have been written for the last time.
    Anwendung::Terminieren();
}

// ---- web page and videos ----

void TFrameform::BrisolanterInetBtnClick() {
    // Both conditions must hold before the browser is opened: the link list has to load, and only
    // then is the connection checked.
    if (!TScheinabgabeForm::LinklisteLaden()) return;
    if (!IstOnline()) return;
    QString adresse = Plattform::InstallationsEinstellung(QStringLiteral("Webseite"), QStringLiteral("http://www.brisolanter.de"));
    // Quotation marks are percent-encoded, so the address passed on contains none in raw form.
    adresse.replace(QChar('"'), QStringLiteral("%22"));
    Meldungen::ImBrowserOeffnen(adresse, this);
}

void TFrameform::YouTubeBtnClick() { TScheinabgabeForm::ShowVideoHelp(QString(), 3); }

void TFrameform::VideoHelpBtnClick() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe Brisolanter Rahmenfenster"), 5);
}

// ---- styles, colours, font, show/hide all ----

void TFrameform::UncheckStyleMeuItems() {
    for (QAction* a : {StyleWindowsAction, StyleAmethystAction, StyleIceBergAction, StyleLavenderAction,
                       StyleSlateAction, Win10})
        a->setChecked(false);
}

void TFrameform::stilAktionAnkreuzen(StilAktion a) {
    // Clearing first also covers a click on the style already chosen, whose tick Qt has just
    // removed.
    UncheckStyleMeuItems();
    switch (a) {
    case StilAktion::StyleWindowsAction: StyleWindowsAction->setChecked(true); break;
    case StilAktion::StyleAmethystAction: StyleAmethystAction->setChecked(true); break;
    case StilAktion::StyleIceBergAction: StyleIceBergAction->setChecked(true); break;
    case StilAktion::StyleLavenderAction: StyleLavenderAction->setChecked(true); break;
    case StilAktion::StyleSlateAction: StyleSlateAction->setChecked(true); break;
    case StilAktion::Win10: Win10->setChecked(true); break;
    }
}

// The leading colons call the free function of the same name; without them the method would call
// itself endlessly. The tick follows the action that function returns, not the menu item that was
// clicked.
void TFrameform::StyleWindowsExecute() { stilAktionAnkreuzen(::StyleWindowsExecute()); }
void TFrameform::StyleAmethystExecute() { stilAktionAnkreuzen(::StyleAmethystExecute()); }
void TFrameform::StyleIceBergActionExecute() { stilAktionAnkreuzen(::StyleIceBergActionExecute()); }
void TFrameform::StyleLavenderExecute() { stilAktionAnkreuzen(::StyleLavenderExecute()); }
void TFrameform::StyleSlateExecute() { stilAktionAnkreuzen(::StyleSlateExecute()); }
void TFrameform::Win10Execute() { stilAktionAnkreuzen(::Win10Execute()); }
// These four only pass the call on, again with the colons to reach the free function, and leave
// the style ticks untouched.
void TFrameform::Hintergrund1ActionExecute() { ::Hintergrund1ActionExecute(); }
void TFrameform::Hintergrund2ActionExecute() { ::Hintergrund2ActionExecute(); }
void TFrameform::Action7Execute() { ::Action7Execute(); }
void TFrameform::ShowAllBtnClick() { ::ShowAllBtnClick(); }
