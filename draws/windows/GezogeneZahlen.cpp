#include "draws/windows/GezogeneZahlen.h"

#include "draws/GezogeneZahlenBefehle.h"
#include "draws/ZiehungsAktivierung.h"
#include "draws/ZiehungsDownload.h"
#include "draws/ZiehungsSortierung.h"
#include "draws/ZiehungsStatistik.h"
#include "draws/Ziehungsbestand.h"
#include "draws/windows/NeueZiehungDlg.h"
#include "project/Uebertragung.h"
#include "platform/IniDatei.h"
#include "platform/Leerlauf.h"
#include "platform/Plattform.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Frame.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/Stile.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/SimZustand.h"
#include "simulation/windows/SimForm.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

TGezogeneZahlenForm* GezogeneZahlenForm = nullptr;

namespace {

const QString kSection = QStringLiteral("Brisolanter");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/Gezogenezahlen/gezogene.html"));
const QString kSamstagsTitel = QStringLiteral("Gezogene Samstags Zahlen");
const QString kMittwochsTitel = QStringLiteral("Gezogene Mittwochs Zahlen");
constexpr int kSpalten = 27;
constexpr int kAktivSpalte = 26;
constexpr int32_t kMaxVorrunden = 20;

struct Spalte {
    const char* titel;
    int breite;  // percent of the grid's width
    TColor farbe;
};

// Columns 1..26; column 27 keeps the grid's default caption and width.
const Spalte kSpaltenTabelle[kZiehungsSpalten] = {
    {"NR", 7, clBlack},    {"T", 4, clBlue},     {"M", 4, clBlue},     {"J", 5, clBlue},     {"Wo", 4, clGreen},
    {"Z1", 4, clRed},      {"Z2", 4, clRed},     {"Z3", 4, clRed},     {"Z4", 4, clRed},     {"Z5", 4, clRed},
    {"Z6", 4, clRed},      {"SZ", 3, clMaroon},  {"G", 3, clGreen},    {"U", 3, clGreen},    {"H", 3, clNavy},
    {"T", 3, clNavy},      {"S", 5, clBlue},     {"RZD", 5, clGreen},  {"VR", 3, clRed},     {"E1", 3, clNavy},
    {"M2", 3, clNavy},     {"M3", 3, clNavy},    {"M4", 3, clNavy},    {"M5", 3, clNavy},    {"M6", 3, clNavy},
    {"Aktiv", 4, clPurple},
};

const QString kLoeschFrage = QStringLiteral(
    "Sie sind im Begriff die deaktivierten Elemente der vergangenen Ziehungen zu löschen! \n\r\n\rSind Sie sicher daß "
    "Sie gezogene Ziehungen löschen möchten?   ");

// The numbers of the rows r-1 .. r-anzahl that exist, as a mask.
uint64_t vorrundenMaske(const ZiehungsTabelle& t, int32_t r, int32_t anzahl) {
    if (anzahl <= 0) return 0;
    const int32_t von = r - std::min(anzahl, r - 1);
    uint64_t m = 0;
    for (int32_t i = r - 1; i >= von; --i) m |= KombiBitmaske(t[i].Z);
    return m;
}

QToolButton* knopf(QWidget* eltern, const char* name, const QString& hinweis) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hinweis);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(26, 26);
    return b;
}

} // namespace

TGezogeneZahlenForm::TGezogeneZahlenForm() {
    setObjectName(QStringLiteral("GezogeneZahlenForm"));
    setWindowTitle(kSamstagsTitel);
    setMinimumSize(550, 230);
    // the designed font: 11 pixels high
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);
    Farbwahl = [](TColor& c) { return FarbDialog(c); };

    QVBoxLayout* l = TFrameform::DockRahmen(this, Titelleiste, ActionMainMenuBar1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    l->addWidget(Panel1);

    SBGrid = new TSortBtnDrawGrid(this);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    l->addWidget(SBGrid, 1);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    ZaehlPanelsAnlegen(*StatusBar1,
                       {.elemente = 70, .zahl = 45, .glyphe = 22, .aktiv = QString(), .deaktiv = QString(), .zahlen = {}});
    StatusBar1->Add(50, QStringLiteral("Status"));
    StatusBar1->Add(100);
    l->addWidget(StatusBar1);

    menuesAnlegen();
    leisteAnlegen();

    AnzahlVorrunden = 1;
    resize(626, 500);
    // created disabled; the start enables it together with the main window
    Anwendung::GesperrtErzeugt(this);
}

TGezogeneZahlenForm::~TGezogeneZahlenForm() = default;

void TGezogeneZahlenForm::menuesAnlegen() {
    auto aktion = [this](QMenu* menu, const char* name, const QString& text, void (TGezogeneZahlenForm::*handler)(),
                         const QKeySequence& kurz = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        if (!kurz.isEmpty()) {
            a->setShortcut(kurz);
            // only while the draws window has the focus: the project window has its own
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        if (menu) menu->addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    using F = TGezogeneZahlenForm;

    QMenu* datei = ActionMainMenuBar1->addMenu(QStringLiteral("&Datei"));
    Drucken1 = aktion(datei, "Drucken1", QStringLiteral("&Drucken"), &F::Drucken1Click);

    QMenu* bearbeiten = ActionMainMenuBar1->addMenu(QStringLiteral("&Bearbeiten"));
    Allesmarkieren1 = aktion(bearbeiten, "Allesmarkieren1", QStringLiteral("Alles &markieren"), &F::Allesmarkieren1Click,
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    Kopieren1 = aktion(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), &F::Kopieren1Click,
                       QKeySequence(Qt::CTRL | Qt::Key_C));
    bearbeiten->addSeparator();
    AlleZiehungenaktivieren1 = aktion(bearbeiten, "AlleZiehungenaktivieren1", QStringLiteral("Alle Ziehungen &aktivieren"),
                                      &F::AlleZiehungenaktivieren1Click);
    AlleZiehungendeaktivieren1 = aktion(bearbeiten, "AlleZiehungendeaktivieren1",
                                        QStringLiteral("Alle Ziehungen &deaktivieren"), &F::AlleZiehungendeaktivieren1Click);
    Aktivierungenumkehren1 = aktion(bearbeiten, "Aktivierungenumkehren1", QStringLiteral("Aktivierungen &umkehren"),
                                    &F::Aktivierungenumkehren1Click);
    bearbeiten->addSeparator();
    AktiviereallegeradenZiehungen1 = aktion(bearbeiten, "AktiviereallegeradenZiehungen1",
                                            QStringLiteral("&Gerade Ziehungen aktivieren"),
                                            &F::AktiviereallegeradenZiehungen1Click);
    AktivierealleungeradenZiehungen1 = aktion(bearbeiten, "AktivierealleungeradenZiehungen1",
                                              QStringLiteral("U&ngerade Ziehungen aktivieren"),
                                              &F::AktivierealleungeradenZiehungen1Click);
    bearbeiten->addSeparator();
    NeueZiehungeingeben1 = aktion(bearbeiten, "NeueZiehungeingeben1", QStringLiteral("Neue Ziehung &eingeben"),
                                  &F::NeueZiehungeingeben1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    DeaktiviertesElementLschen1 = aktion(bearbeiten, "DeaktiviertesElementLschen1",
                                         QStringLiteral("Deak&tiviertes Element Löschen"),
                                         &F::DeaktiviertesElementLschen1Click);
    bearbeiten->addSeparator();
    ZiehungenberdasInternetaktualisieren1 = aktion(bearbeiten, "ZiehungenberdasInternetaktualisieren1",
                                                   QStringLiteral("Ziehungen über das &Internet aktualisieren"),
                                                   &F::ZiehungenberdasInternetaktualisieren1Click,
                                                   QKeySequence(Qt::CTRL | Qt::Key_I));
    bearbeiten->addSeparator();
    AktivierteinsErgebnisfensterbertragen1 = aktion(bearbeiten, "AktivierteinsErgebnisfensterbertragen1",
                                                    QStringLiteral("Akti&vierte Ziehungen ins Projektfenster übertragen"),
                                                    &F::AktivierteinsErgebnisfensterbertragen1Click);
    AlleZiehungeninsProjektfensterbertragen1 = aktion(bearbeiten, "AlleZiehungeninsProjektfensterbertragen1",
                                                      QStringLiteral("A&lle Ziehungen ins Projektfenster übertragen"),
                                                      &F::AlleZiehungeninsProjektfensterbertragen1Click);

    QMenu* auswahl = ActionMainMenuBar1->addMenu(QStringLiteral("A&uswahl"));
    AuswahlLottoamSamstag = aktion(auswahl, "AuswahlLottoamSamstag", QStringLiteral("&Lotto am Samstag"),
                                   &F::LottoamSamstag1Click);
    AuswahlLottoamMittwoch = aktion(auswahl, "AuswahlLottoamMittwoch", QStringLiteral("Lotto am &Mittwoch"),
                                    &F::LottoamMittwoch1Click);
    auto* listen = new QActionGroup(this);
    listen->setExclusive(true);
    for (QAction* a : {AuswahlLottoamSamstag, AuswahlLottoamMittwoch}) {
        a->setCheckable(true);
        listen->addAction(a);
    }
    AuswahlLottoamSamstag->setChecked(true);

    QMenu* ansicht = ActionMainMenuBar1->addMenu(QStringLiteral("&Ansicht"));
    ansicht->addSeparator();
    QMenu* farben = ansicht->addMenu(QStringLiteral("&Farben für"));
    Nummer1 = aktion(farben, "Nummer1", QStringLiteral("&Nummer"), &F::Nummer1Click);
    Datum1 = aktion(farben, "Datum1", QStringLiteral("&Datum"), &F::Datum1Click);
    Wochen1 = aktion(farben, "Wochen1", QStringLiteral("&Wochen"), &F::Wochen1Click);
    Zahlen161 = aktion(farben, "Zahlen161", QStringLiteral("&Zahlen 1 . . 6"), &F::Zahlen161Click);
    Superzahlen1 = aktion(farben, "Superzahlen1", QStringLiteral("&Superzahlen"), &F::Superzahlen1Click);
    GeradeUngerade1 = aktion(farben, "GeradeUngerade1", QStringLiteral("&Gerade / Ungerade"), &F::GeradeUngerade1Click);
    HochTief1 = aktion(farben, "HochTief1", QStringLiteral("&Hoch / Tief"), &F::HochTief1Click);
    Summe1 = aktion(farben, "Summe1", QStringLiteral("Su&mme"), &F::Summe1Click);
    RZD1 = aktion(farben, "RZD1", QStringLiteral("&RZD"), &F::RZD1Click);
    Vorrunde2 = aktion(farben, "Vorrunde2", QStringLiteral("&Vorrunde"), &F::Vorrunde2Click);
    EinlingeMehrlinge1 = aktion(farben, "EinlingeMehrlinge1", QStringLiteral("&Einlinge / Mehrlinge"),
                                &F::EinlingeMehrlinge1Click);

    // F1 opens this window's page (FormKeyUp); the menu item shows no key
    QMenu* hilfe = ActionMainMenuBar1->addMenu(QStringLiteral("&Hilfe"));
    Hilfe1 = aktion(hilfe, "Hilfe1", QStringLiteral("&Hilfe"), &F::Hilfe1Click);
    N5 = aktion(hilfe, "N5", QStringLiteral("&Info"), &F::N5Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        const char* text;
        void (TGezogeneZahlenForm::*handler)();
    } popup[] = {
        {"Allesaktivieren1", "Alles aktivieren", &F::Allesaktivieren1Click},
        {"Allesdeaktivieren1", "Alles deaktivieren", &F::Allesdeaktivieren1Click},
        {nullptr, nullptr, nullptr},
        {"bishierheraktivieren1", "Aktivieren bis hierher", &F::bishierheraktivieren1Click},
        {"abhieraktivieren1", "Aktivieren ab hier", &F::abhieraktivieren1Click},
        {nullptr, nullptr, nullptr},
        {"bishierherdeaktivieren1", "Deaktivieren bis hierher", &F::bishierherdeaktivieren1Click},
        {"abhierdeaktivieren1", "Deaktivieren ab hier", &F::abhierdeaktivieren1Click},
        {nullptr, nullptr, nullptr},
        {"AktiviereAufwertsbisalleZahlen1malgezogen1", "Aufwerts bis alle Zahlen 1 mal gezogen",
         &F::AktiviereAufwertsbisalleZahlen1malgezogen1Click},
        {"AktiviereAbwertsbisalleZahlen1malgezogen1", "Abwerts bis alle Zahlen 1 mal gezogen",
         &F::AktiviereAbwertsbisalleZahlen1malgezogen1Click},
        {nullptr, nullptr, nullptr},
        {"AktAufwertsbisalleZahlendieserZiehung1malgezogen1", "Aufwerts bis alle Zahlen dieser Ziehung 1 mal gezogen",
         &F::AktAufwertsbisalleZahlendieserZiehung1malgezogen1Click},
    };
    for (const auto& p : popup) {
        if (!p.name) PopupMenu1->addSeparator();
        else aktion(PopupMenu1, p.name, QString::fromUtf8(p.text), p.handler);
    }
}

void TGezogeneZahlenForm::leisteAnlegen() {
    auto* h = new QHBoxLayout(Panel1);
    h->setContentsMargins(3, 2, 3, 2);
    h->setSpacing(2);
    QStyle* s = style();

    NeueZiehungBtn = knopf(Panel1, "NeueZiehungBtn", QStringLiteral("Neue Ziehung eingeben"));
    NeueZiehungBtn->setIcon(StandardBild(s, QStyle::SP_FileIcon));
    connect(NeueZiehungBtn, &QToolButton::clicked, this, &TGezogeneZahlenForm::NeueZiehungeingeben1Click);
    h->addWidget(NeueZiehungBtn);
    h->addSpacing(6);

    SamstagBtn = knopf(Panel1, "SamstagBtn", QStringLiteral("Samstagsziehungen auswählen"));
    SamstagBtn->setText(QStringLiteral("Sa"));
    MittwochBtn = knopf(Panel1, "MittwochBtn", QStringLiteral("Mittwochsziehungen auswählen"));
    MittwochBtn->setText(QStringLiteral("Mi"));
    ListenGruppe = new QButtonGroup(this);
    ListenGruppe->setExclusive(true);
    for (QToolButton* b : {SamstagBtn, MittwochBtn}) {
        b->setCheckable(true);
        ListenGruppe->addButton(b);
        h->addWidget(b);
    }
    SamstagBtn->setChecked(true);
    connect(SamstagBtn, &QToolButton::clicked, this, &TGezogeneZahlenForm::LottoamSamstag1Click);
    connect(MittwochBtn, &QToolButton::clicked, this, &TGezogeneZahlenForm::LottoamMittwoch1Click);
    h->addSpacing(6);

    InternetAktBtn = knopf(Panel1, "InternetAktBtn", QStringLiteral("Ziehungen über das Internet aktualisieren"));
    InternetAktBtn->setIcon(StandardBild(s, QStyle::SP_DriveNetIcon));
    connect(InternetAktBtn, &QToolButton::clicked, this,
            &TGezogeneZahlenForm::ZiehungenberdasInternetaktualisieren1Click);
    h->addWidget(InternetAktBtn);
    h->addSpacing(10);

    auto* spin = new QWidget(Panel1);
    spin->setObjectName(QStringLiteral("SpinButton1"));
    auto* sv = new QVBoxLayout(spin);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(0);
    SpinButton1Up = new QToolButton(spin);
    SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Down = new QToolButton(spin);
    SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
    SpinButton1Down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {SpinButton1Up, SpinButton1Down}) {
        b->setFixedSize(16, 12);
        b->setAutoRepeat(true);
        sv->addWidget(b);
    }
    connect(SpinButton1Up, &QToolButton::clicked, this, &TGezogeneZahlenForm::SpinButton1UpClick);
    connect(SpinButton1Down, &QToolButton::clicked, this, &TGezogeneZahlenForm::SpinButton1DownClick);
    h->addWidget(spin);
    Vorrunde_lbl = new QLabel(QStringLiteral("1 Vorrunde"), Panel1);
    Vorrunde_lbl->setObjectName(QStringLiteral("Vorrunde_lbl"));
    Vorrunde_lbl->setMinimumWidth(Vorrunde_lbl->fontMetrics().horizontalAdvance(QStringLiteral("20 Vorrunden")) + 4);
    h->addWidget(Vorrunde_lbl);
    VRFettCB = new QCheckBox(QStringLiteral(" VR-Fett"), Panel1);
    VRFettCB->setObjectName(QStringLiteral("VRFettCB"));
    VRFettCB->setChecked(true);
    connect(VRFettCB, &QCheckBox::toggled, this, &TGezogeneZahlenForm::VRFettCBClick);
    h->addWidget(VRFettCB);
    h->addStretch(1);

    VideoHelpBtn = knopf(Panel1, "VideoHelpBtn", QStringLiteral("Video-Hilfe über das Gezogene-Zahlenfenster aufrufen"));
    VideoHelpBtn->setIcon(StandardBild(s, QStyle::SP_DialogHelpButton));
    connect(VideoHelpBtn, &QToolButton::clicked, this, &TGezogeneZahlenForm::VideoHelpBtnClick);
    SpeedButton3 = knopf(Panel1, "SpeedButton3", QStringLiteral("Letzte Ziehung aktivieren"));
    SpeedButton3->setIcon(StandardBild(s, QStyle::SP_MediaSkipForward));
    connect(SpeedButton3, &QToolButton::clicked, this, &TGezogeneZahlenForm::SpeedButton3Click);
    SwapBtn = knopf(Panel1, "SwapBtn", QStringLiteral("Aktivierung umschalten"));
    SwapBtn->setIcon(StandardBild(s, QStyle::SP_BrowserReload));
    connect(SwapBtn, &QToolButton::clicked, this, &TGezogeneZahlenForm::Aktivierungenumkehren1Click);
    SpeedButton4 = knopf(Panel1, "SpeedButton4", QStringLiteral("Alles aktivieren"));
    SpeedButton4->setIcon(QIcon(SBGrid->BC->bmpHacken));
    connect(SpeedButton4, &QToolButton::clicked, this, &TGezogeneZahlenForm::Allesaktivieren1Click);
    SpeedButton5 = knopf(Panel1, "SpeedButton5", QStringLiteral("Alles deaktivieren"));
    SpeedButton5->setIcon(QIcon(SBGrid->BC->bmpKreuz));
    connect(SpeedButton5, &QToolButton::clicked, this, &TGezogeneZahlenForm::Allesdeaktivieren1Click);
    for (QToolButton* b : {VideoHelpBtn, SpeedButton3, SwapBtn, SpeedButton4, SpeedButton5}) h->addWidget(b);
}

void TGezogeneZahlenForm::gridEinrichten() {
    SBGrid->SetColCount(kSpalten);
    SBGrid->SetRowCount(AnzahlZiehungen);
    SBGrid->SetRowHeight(15);
    for (int c = 1; c <= kZiehungsSpalten; ++c) {
        const Spalte& s = kSpaltenTabelle[c - 1];
        SBGrid->SetColCaption(c, QLatin1String(s.titel));
        SBGrid->SetColWidth(c, s.breite);
        SBGrid->SetColColor(c, s.farbe);
    }
    SBGrid->SetColColor(kSpalten, clBlack);
    SBGrid->SetIniSectionName(QStringLiteral("GezogeneZahlen"));
    SBGrid->LoadFromIniFile(IniDateiName);

    // copying and printing ask the first, painting the second
    SBGrid->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return SBGridGetCellData(c, r); };
    SBGrid->OnGetCellData2 = [this](TSortBtnDrawGrid*, int c, int r, bool& fett) {
        return SBGridGetCellData2(c, r, fett);
    };
    SBGrid->OnSortButtonClick = [this](TSortBtnDrawGrid*, int c, bool auf) { SBGridSortButtonClick(c, auf); };
    SBGrid->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) {
        SBGridCellMouseDown(b, c, r);
    };
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { SBGridSelectCell(); };
}

// ---- creation and destruction ----

void TGezogeneZahlenForm::FormCreate() {
    FensterAnmelden(QStringLiteral("GezogeneZahlenForm"), this);
    BefehlsMethodeAnmelden(Objekt::GezogeneZahlen, this, &TGezogeneZahlenForm::GezogeneZahlenBefehl);
    GridAnmelden(3, SBGrid);
    // 1.
    gridEinrichten();
    // 2.
    IniLesen([&](const TMemIniFile& ini) {
        AnzahlVorrunden = ini.ReadInteger(kSection, QStringLiteral("VR_Fett_Count"), 1);
        VRFettCB->setChecked(ini.ReadBool(kSection, QStringLiteral("VR_Fett_Checked"), false));
        ErmittleWiederholer(Ziehungen, AnzahlVorrunden);
    });
    vorrundenZeigen();

    TZiehungsfensterDienste& d = Ziehungsfenster();
    d.Status = [this](const QString& text) { StatusSetzen(text); };
    d.NeuZeichnen = [this] { neuZeichnen(); };
    d.ZiehungZeigen = [this](int32_t i) { ZiehungZeigen(i); };
    d.Allesaktivieren1Click = [this] { Allesaktivieren1Click(); };
    d.Allesdeaktivieren1Click = [this] { Allesdeaktivieren1Click(); };

    // 3.
    if (Frameform) {
        // the question on closing runs when the main window closes
        Frameform->installEventFilter(this);
        TFrameform::Andocken(this, Frameform->PanelClientLeft);
    }
    neuZeichnen();

    // what the loads at the start left out, told once the window is shown
    fStartHinweise = std::exchange(ZiehungsHinweiseBeimStart, {});
}

void TGezogeneZahlenForm::FormDestroy() {
    Ziehungsfenster() = {};
    if (Frameform) Frameform->removeEventFilter(this);
    SBGrid->SaveToIniFile(IniDateiName);
    IniSchreiben([&](TMemIniFile& ini) {
        ini.WriteInteger(kSection, QStringLiteral("Left_Wnd_Width"), width());
        ini.WriteInteger(kSection, QStringLiteral("Left_Wnd_Height"), height());
        ini.WriteInteger(kSection, QStringLiteral("VR_Fett_Count"), AnzahlVorrunden);
        ini.WriteBool(kSection, QStringLiteral("VR_Fett_Checked"), VRFettCB->isChecked());
    });
}

bool TGezogeneZahlenForm::event(QEvent* e) {
    // F1 is this window's own key (FormKeyUp), not the main window's shortcut
    // (unless the frame's bars hold the focus or were clicked: F1 there is the frame's)
    if (e->type() == QEvent::ShortcutOverride && TFrameform::F1Eigen(this, e)) return true;
    return QWidget::event(e);
}

bool TGezogeneZahlenForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Frameform && e->type() == QEvent::Close) FormCloseQuery();
    return QWidget::eventFilter(o, e);
}

void TGezogeneZahlenForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!fStartHinweise.Leer())
        QTimer::singleShot(0, this, [this, h = std::exchange(fStartHinweise, {})] { hinweiseZeigen(h); });
}

void TGezogeneZahlenForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TGezogeneZahlenForm::keyReleaseEvent(QKeyEvent* e) {
    // F1 only after a press this window took (one press, one page)
    if (e->key() != Qt::Key_F1 || TFrameform::F1Eigen(this, e)) FormKeyUp(e->key());
    QWidget::keyReleaseEvent(e);
}

void TGezogeneZahlenForm::FormResize() { SBGrid->InvalidateGrid(); }

void TGezogeneZahlenForm::FormKeyUp(int key) {
    // the window's own page: the main window's page stays on its own menu and on F1
    // outside the docked windows
    if (key == Qt::Key_F1) Hilfe1Click();
}

// ---- status bar ----

void TGezogeneZahlenForm::StatusZahlenSetzen() {
    int32_t aktiv = 0;
    for (const TZiehung& z : Ziehungen) aktiv += z.Aktiv == 1;
    StatusBar1->Panels(1)->setText(QString::number(AnzahlZiehungen));
    StatusBar1->Panels(3)->setText(QString::number(aktiv));
    StatusBar1->Panels(5)->setText(QString::number(AnzahlZiehungen - aktiv));
    StatusBar1->Panels(7)->setText(QStringLiteral("Bereit"));
}

void TGezogeneZahlenForm::StatusSetzen(const QString& text) {
    StatusBar1->Panels(7)->setText(text);
    StatusBar1->Repaint();
}

// ---- the grid ----

QString TGezogeneZahlenForm::SBGridGetCellData(int aCol, int aIndex) const {
    bool fett = false;
    return SBGridGetCellData2(aCol, aIndex, fett);
}

QString TGezogeneZahlenForm::SBGridGetCellData2(int aCol, int aIndex, bool& aBold) const {
    aBold = false;
    if (aIndex < 1 || aIndex > AnzahlZiehungen) return {};
    const TZiehung& z = Ziehungen[aIndex];
    if (aCol >= ZiehungsSpalte::Z1 && aCol < ZiehungsSpalte::SZ) {
        const uint8_t zahl = z.Z[aCol - ZiehungsSpalte::Z1];
        // bold: drawn in one of the previous rows, in the table's current order
        aBold = VRFettCB->isChecked() && (ZahlBit(zahl) & vorrundenMaske(Ziehungen, aIndex, AnzahlVorrunden)) != 0;
        return QString::number(zahl);
    }
    if (aCol == kAktivSpalte) return z.Aktiv == 1 ? QStringLiteral("T") : QStringLiteral("F");
    if (aCol < 1 || aCol > kZiehungsSpalten) return {};
    return QString::number(ZiehungsSchluessel(z, aCol));
}

void TGezogeneZahlenForm::SBGridSortButtonClick(int aColBtn, bool SortOrderUp) {
    Sortieren(aColBtn, SortOrderUp);
}

void TGezogeneZahlenForm::Sortieren(int32_t spalte, bool aufsteigend) {
    const QString text = SortierText(spalte, aufsteigend);
    if (!text.isEmpty()) {
        StatusSetzen(text);
        PendingEventsPumpen();
        SortiereZiehungen(Ziehungen, spalte, aufsteigend);
        SBGrid->SortierungZeigen({spalte, aufsteigend});
    } else {
        // the empty last column sorts nothing: the arrow stays where the order is
        SBGrid->SortierungZuruecknehmen();
    }
    neuZeichnen();
}

void TGezogeneZahlenForm::sortpfeilAbgleichen() { SBGrid->SortierungZeigen(ZiehungsSortZustand(Ziehungen)); }

void TGezogeneZahlenForm::SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    if (aButton == Qt::LeftButton && aCol == kAktivSpalte) AktivUmschalten(Ziehungen, aRow);
    if (aButton == Qt::RightButton) {
        Klickpunkt = {aCol, aRow};
        PopupMenu1->popup(QCursor::pos());
    }
    neuZeichnen();
}

void TGezogeneZahlenForm::SBGridSelectCell() {
    if (!SBGrid->SelectionVisible()) SBGrid->SetSelectionVisible(true);
}

void TGezogeneZahlenForm::neuZeichnen() { SBGrid->InvalidateGrid(); }

void TGezogeneZahlenForm::ZiehungZeigen(int32_t i) {
    if (i < 1 || i > SBGrid->RowCount()) return;
    const int sichtbar = SBGrid->DG->VisibleRowCount();
    const int oben = SBGrid->TopRow();
    if (i - 1 < oben) SBGrid->SetTopRow(i - 1);
    else if (i - 1 >= oben + sichtbar) SBGrid->SetTopRow(i - sichtbar);
}

// ---- previous draws ----

void TGezogeneZahlenForm::vorrundenZeigen() {
    Vorrunde_lbl->setText(AnzahlVorrunden == 1 ? QStringLiteral("1 Vorrunde")
                                               : QString::number(AnzahlVorrunden) + QStringLiteral(" Vorrunden"));
}

void TGezogeneZahlenForm::SpinButton1UpClick() {
    if (AnzahlVorrunden < kMaxVorrunden) {
        ++AnzahlVorrunden;
        ErmittleWiederholer(Ziehungen, AnzahlVorrunden);
        vorrundenZeigen();
    }
    neuZeichnen();
}

void TGezogeneZahlenForm::SpinButton1DownClick() {
    if (AnzahlVorrunden > 1) {
        --AnzahlVorrunden;
        ErmittleWiederholer(Ziehungen, AnzahlVorrunden);
        vorrundenZeigen();
    }
    neuZeichnen();
}

void TGezogeneZahlenForm::VRFettCBClick() { neuZeichnen(); }

// ---- activation ----

void TGezogeneZahlenForm::Allesaktivieren1Click() {
    AlleAktivieren(Ziehungen);
    neuZeichnen();
}

void TGezogeneZahlenForm::Allesdeaktivieren1Click() {
    AlleDeaktivieren(Ziehungen);
    neuZeichnen();
}

void TGezogeneZahlenForm::Aktivierungenumkehren1Click() {
    AktivierungUmkehren(Ziehungen);
    neuZeichnen();
}

void TGezogeneZahlenForm::AktiviereallegeradenZiehungen1Click() {
    GeradeZiehungenAktivieren(Ziehungen, AnzahlZiehungen);
    neuZeichnen();
}

void TGezogeneZahlenForm::AktivierealleungeradenZiehungen1Click() {
    UngeradeZiehungenAktivieren(Ziehungen, AnzahlZiehungen);
    neuZeichnen();
}

void TGezogeneZahlenForm::SpeedButton3Click() {
    LetzteZiehungAktivieren(Ziehungen);
    // the last rows into view
    const int sichtbar = SBGrid->DG->VisibleRowCount();
    if (SBGrid->RowCount() > sichtbar) SBGrid->SetTopRow(SBGrid->RowCount() - sichtbar);
    neuZeichnen();
}

void TGezogeneZahlenForm::bishierheraktivieren1Click() {
    BisHierherSetzen(Ziehungen, Klickpunkt.Y, 1);
    neuZeichnen();
}

void TGezogeneZahlenForm::abhieraktivieren1Click() {
    if (AbHierSetzen(Ziehungen, Klickpunkt.Y, 1)) neuZeichnen();
}

void TGezogeneZahlenForm::bishierherdeaktivieren1Click() {
    BisHierherSetzen(Ziehungen, Klickpunkt.Y, 0);
    neuZeichnen();
}

void TGezogeneZahlenForm::abhierdeaktivieren1Click() {
    if (AbHierSetzen(Ziehungen, Klickpunkt.Y, 0)) neuZeichnen();
}

void TGezogeneZahlenForm::AktiviereAufwertsbisalleZahlen1malgezogen1Click() {
    AufwertsBisAlleZahlen(Ziehungen, Klickpunkt.Y, 1);
    neuZeichnen();
}

void TGezogeneZahlenForm::AktiviereAbwertsbisalleZahlen1malgezogen1Click() {
    AbwertsBisAlleZahlen(Ziehungen, Klickpunkt.Y, 1);
    neuZeichnen();
}

void TGezogeneZahlenForm::AktAufwertsbisalleZahlendieserZiehung1malgezogen1Click() {
    AufwertsBisZahlenDieserZiehung(Ziehungen, Klickpunkt.Y, 1);
    neuZeichnen();
}

// ---- new draw, deletion, closing ----

void TGezogeneZahlenForm::hinweiseZeigen(const TZiehungsHinweise& h) {
    const QString text = HinweisText(h);
    if (!text.isEmpty())
        Meldungen::Box(Meldungen::Art::Warnung, QStringLiteral("Brisolanter"), text, QMessageBox::Ok, this);
}

void TGezogeneZahlenForm::speicherFehler(const TZiehungsHinweise& h) {
    const QString datei = GezeigteZiehungsliste == Ziehungsliste::Samstag ? SamstagsDateiName : MittwochsDateiName;
    // Where the save gave its reason, the hints that follow tell it.
    const QString text = h.Fehler.empty()
                             ? QStringLiteral("Die Ziehungen wurden nicht gespeichert!\r\nDie Datei \"%1\" fehlt oder kann "
                                              "nicht geschrieben werden.")
                                   .arg(datei)
                             : QStringLiteral("Die Ziehungen wurden nicht gespeichert!");
    Meldungen::Box(Meldungen::Art::Fehler, QStringLiteral("Brisolanter"), text, QMessageBox::Ok, this);
}

void TGezogeneZahlenForm::NeueZiehungeingeben1Click() {
    if (!NeueZiehungDialog) return;
    TZiehungsbestand b = ProgrammZiehungsbestand();
    const int32_t kapazitaet = ListenKapazitaet(b);
    if (AnzahlZiehungen >= kapazitaet) {
        Meldungen::Box(Meldungen::Art::Warnung, QStringLiteral("Brisolanter"),
                       QStringLiteral("Die Ziehungsliste ist voll!\r\nSie kann nicht mehr als %1 Ziehungen aufnehmen.")
                           .arg(kapazitaet),
                       QMessageBox::Ok, this);
        return;
    }
    // 1.
    NeueZiehungDialog->Zuruecksetzen();
    if (Meldungen::ModalUeber(NeueZiehungDialog, this) != QDialog::Accepted || NeueZiehungDialog->AnzahlGewaehlt() != 6) return;
    // 2.
    IsModyfied = true;
    // 3.
    SortiereNachNummer();
    // 4. to 7.
    const NeueZiehungErgebnis e = NeueZiehungEintragen(b, NeueZiehungDialog->MonthCalendar1->selectedDate(),
                                                       NeueZiehungDialog->GewaehlteZahlen(), NeueZiehungDialog->SZ);
    SBGrid->SetRowCount(AnzahlZiehungen);
    const int sichtbar = SBGrid->DG->VisibleRowCount();
    if (SBGrid->RowCount() > sichtbar) SBGrid->SetTopRow(SBGrid->RowCount() - sichtbar);
    neuZeichnen();
    if (e == NeueZiehungErgebnis::NichtGespeichert) speicherFehler(b.Hinweise);
    hinweiseZeigen(b.Hinweise);
    // 8.
    if (SimForm) SimForm->ZiehungsbereichSetzen();
}

void TGezogeneZahlenForm::FormCloseQuery() {
    if (!IsModyfied) return;
    if (Meldungen::Box(Meldungen::Art::Ohne, QStringLiteral("Brisolanter"),
                       QStringLiteral("Es wurden neue Ziehungen eingegeben!\r\nSollen diese gespeichert werden?"),
                       QMessageBox::Yes | QMessageBox::No, this) != QMessageBox::Yes)
        return;
    TZiehungsbestand b = ProgrammZiehungsbestand();
    const bool ok = GezeigteListeNachNrSpeichern(b);
    neuZeichnen();
    if (ok) IsModyfied = false;
    else speicherFehler(b.Hinweise);
    hinweiseZeigen(b.Hinweise);
}

void TGezogeneZahlenForm::DeaktiviertesElementLschen1Click() {
    // 1.
    if (Bereit == 0) return;
    Bereit = 0;
    if (AnzahlZiehungen <= 0) return;
    // 2.
    for (const char* rest : {"2", "1", "0"})
        if (Meldungen::Box(Meldungen::Art::Frage, QStringLiteral("Bestätigen"), kLoeschFrage + QLatin1String(rest),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this) != QMessageBox::Yes)
            return;
    // 3.
    Dienste::ProjektStatus(QStringLiteral("Deaktivierte Elemente werden entfernt"));
    PendingEventsPumpen();
    // 4.
    SortiereNachNummer();
    TZiehungsbestand b = ProgrammZiehungsbestand();
    const bool ok = DeaktivierteLoeschen(b);
    // 5.
    SBGrid->SetRowCount(AnzahlZiehungen);
    neuZeichnen();
    if (!ok) speicherFehler(b.Hinweise);
    hinweiseZeigen(b.Hinweise);
}

// ---- download and the list switch ----

void TGezogeneZahlenForm::ZiehungenberdasInternetaktualisieren1Click() {
    if (!Plattform::IstOnline()) return;
    TZiehungsbestand b = ProgrammZiehungsbestand();
    const bool ok = ZiehungenAktualisieren(b);
    SBGrid->SetRowCount(AnzahlZiehungen);
    sortpfeilAbgleichen();
    neuZeichnen();
    if (ok)
        Meldungen::ZeitMeldung(QStringLiteral("Samstags und Mittwochsziehungen wurden erfolgreich aktualisiert!"),
                               QStringLiteral("Ziehungen aktualisieren"), 2000, this);
    else
        Meldungen::ShowMessage(QStringLiteral("Fehler bei der Aktualisierung der Samstags oder Mittwochsziehungen! "
                                              "\r\rBitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es "
                                              "erneut!"));
    hinweiseZeigen(b.Hinweise);
}

void TGezogeneZahlenForm::listeGewaehlt(bool samstag) {
    // 1.
    AuswahlLottoamSamstag->setChecked(samstag);
    AuswahlLottoamMittwoch->setChecked(!samstag);
    SamstagBtn->setChecked(samstag);
    MittwochBtn->setChecked(!samstag);
    // 2.
    setWindowTitle(samstag ? kSamstagsTitel : kMittwochsTitel);
    // 3.
    TZiehungsbestand b = ProgrammZiehungsbestand();
    ListeWaehlen(b, samstag ? Ziehungsliste::Samstag : Ziehungsliste::Mittwoch);
    SBGrid->SetRowCount(AnzahlZiehungen);
    // the reloaded list is in file order
    sortpfeilAbgleichen();
    neuZeichnen();
    // 4.
    if (SimForm) SimForm->ZiehungsbereichSetzen();
    hinweiseZeigen(b.Hinweise);
}

void TGezogeneZahlenForm::LottoamSamstag1Click() { listeGewaehlt(true); }
void TGezogeneZahlenForm::LottoamMittwoch1Click() { listeGewaehlt(false); }

// ---- draws into the project ----

namespace {
void projektNachUebertragung() {
    Dienste::ProjektSortpfeilAbgleichen();
    Dienste::ProjektNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
}
} // namespace

void TGezogeneZahlenForm::ZiehungenInsProjekt(bool aAlle) {
    ZiehungenUebertragen(Kombinationen, Ziehungen, aAlle);
    projektNachUebertragung();
}

void TGezogeneZahlenForm::alsProjekt(bool aAlle) {
    if (!Dienste::ProjektErsetzenBeginnen()) return;
    ZiehungenInsProjekt(aAlle);
    // the draws' project, not the file the user had open
    Dienste::AlsEigenesProjektMerken();
}

void TGezogeneZahlenForm::AktivierteinsErgebnisfensterbertragen1Click() { alsProjekt(false); }

void TGezogeneZahlenForm::AlleZiehungeninsProjektfensterbertragen1Click() { alsProjekt(true); }

void TGezogeneZahlenForm::DemProjektfensterHinzufuegen(bool aAktivierte) {
    if (!TabelleAenderbar()) return;
    ZiehungenAnhaengen(Kombinationen, Ziehungen, aAktivierte);
    projektNachUebertragung();
}

// ---- colours ----

void TGezogeneZahlenForm::farbenFuer(int von, int bis) {
    if (SpaltenFarbeWaehlen(*SBGrid, von, bis, Farbwahl)) neuZeichnen();
}

void TGezogeneZahlenForm::Nummer1Click() { farbenFuer(1, 1); }
void TGezogeneZahlenForm::Datum1Click() { farbenFuer(2, 4); }
void TGezogeneZahlenForm::Wochen1Click() { farbenFuer(5, 5); }
void TGezogeneZahlenForm::Zahlen161Click() { farbenFuer(6, 11); }
void TGezogeneZahlenForm::Superzahlen1Click() { farbenFuer(12, 12); }
void TGezogeneZahlenForm::GeradeUngerade1Click() { farbenFuer(13, 14); }
void TGezogeneZahlenForm::HochTief1Click() { farbenFuer(15, 16); }
void TGezogeneZahlenForm::Summe1Click() { farbenFuer(17, 17); }
void TGezogeneZahlenForm::RZD1Click() { farbenFuer(18, 18); }
void TGezogeneZahlenForm::Vorrunde2Click() { farbenFuer(19, 19); }
void TGezogeneZahlenForm::EinlingeMehrlinge1Click() { farbenFuer(20, 25); }

// ---- print, copy, help ----

void TGezogeneZahlenForm::Drucken1Click() { GridDrucken(*SBGrid, QPageLayout::Landscape, windowTitle()); }

void TGezogeneZahlenForm::Allesmarkieren1Click() { SBGrid->SelectAll(); }
void TGezogeneZahlenForm::Kopieren1Click() { SBGrid->CopyToClipboard(); }
void TGezogeneZahlenForm::Hilfe1Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TGezogeneZahlenForm::N5Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TGezogeneZahlenForm::VideoHelpBtnClick() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe Brisolanter Gezogene Zahlen-Fenster"), 7);
}

// ---- script commands ----

void TGezogeneZahlenForm::GezogeneZahlenBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    const ZiehungsBefehlErgebnis e =
        GezogeneZahlenBefehlAusfuehren(Ziehungen, aBefehl, Param1, Param2, SimPosition, Bereit, Klickpunkt.Y);
    if (e == ZiehungsBefehlErgebnis::Abgelehnt) return;
    if (e == ZiehungsBefehlErgebnis::Projekt) {
        // 4 and 5 replace the project by the active or inactive draws before the one
        // under test; 6 and 7 append from the whole table
        if (aBefehl == 4 || aBefehl == 5) {
            if (Dienste::ProjektErsetzenBeginnen()) {
                ZiehungenUebertragenBis(Kombinationen, Ziehungen, SimPosition - 1, aBefehl == 4);
                // the script's project, not the file the user had open
                Dienste::AlsEigenesProjektMerken();
                projektNachUebertragung();
            }
        } else {
            DemProjektfensterHinzufuegen(aBefehl == 6);
        }
    }
    neuZeichnen();
}
