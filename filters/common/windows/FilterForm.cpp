#include "filters/common/windows/FilterForm.h"

#include "draws/ZiehungsAktivierung.h"
#include "platform/IniDatei.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Frame.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "simulation/Befehlsverteiler.h"

#include <QAction>
#include <QCloseEvent>
#include <QHideEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

std::vector<TFilterForm*>& fenster() {
    static std::vector<TFilterForm*> f;
    return f;
}

QString text(const char16_t* t) { return QString::fromUtf16(t); }

THilfethema hilfethema(const TFilterArt& art) {
    return THilfethema(QStringLiteral("Brisolanter.chm::/") + text(art.Hilfethema) + QStringLiteral(".html"));
}

// The pattern's grid colours: rows white and light blue, bars $FF0080.
constexpr TColor kGridFarbe = 0xFFFFFFu;
constexpr TColor kGridFarbe2 = 16768477u;
constexpr TColor kBalkenFarbe = 16711808u;
constexpr int kZeilenhoehe = 15;

} // namespace

void TBildKnopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && OnClick) OnClick();
    e->accept();
}

TFilterForm::TFilterForm(const TFilterFensterKennung& kennung, const ErzeugerFn& erzeuger) : fKennung(kennung) {
    fFilter = erzeuger(umgebung());
    const TFilterArt& art = fFilter->Art();
    // the script object's commands reach this window while it lives
    BefehlsMethodeAnmelden(art.Objekt, this, &TFilterForm::Befehl);
    setObjectName(QLatin1String(kennung.Name));
    setWindowTitle(text(art.Titel));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    // the windows' small font, 11 pixels high
    QFont schrift = font();
    schrift.setPixelSize(11);
    setFont(schrift);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(art.Leiste);
    Panel1->installEventFilter(this);
    knoepfeAnlegen();

    SBGrid = new TSortBtnDrawGrid(this);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    StatusBar = statusleiste(fFilter->Art().zustandsfeld);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    SBGrid->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return fFilter->Zelltext(c, r); };
    SBGrid->OnIsDiagramm = [this](TSortBtnDrawGrid*, int c, int r, float& wert, float& groesster) {
        double w = 0, g = 0;
        if (!fFilter->Balken(c, r, w, g)) return false;
        wert = static_cast<float>(w);
        groesster = static_cast<float>(g);
        return true;
    };
    // a refused sort (or a table that does not sort) puts the arrow back
    SBGrid->OnSortButtonClick = [this](TSortBtnDrawGrid*, int spalte, bool auf) {
        if (!fFilter->SortierKnopf(spalte, auf)) SBGrid->SortierungZuruecknehmen();
    };
    SBGrid->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) { SBGridCellMouseDown(b, c, r); };
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { auswahlIn(1); };

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(MainMenu1);
    l->addWidget(Panel1);
    if (const TNebentabelle* n = art.Nebentabelle) {
        SBGrid2 = new TSortBtnDrawGrid(this);
        SBGrid2->setObjectName(QStringLiteral("SBGrid2"));
        StatusBar2 = statusleiste(false);
        StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
        SBGrid2->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return fFilter->NebenZelltext(c, r); };
        SBGrid2->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) {
            if (b == Qt::LeftButton) fFilter->NebenZelleGeklickt(c, r);
            SBGrid2->InvalidateGrid();
        };
        SBGrid2->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { auswahlIn(2); };
        auto teil = [this](QLabel*& titel, const char16_t* t, TSortBtnDrawGrid* g, TStatusBar* sb) {
            auto* w = new QWidget(this);
            auto* v = new QVBoxLayout(w);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(0);
            titel = new QLabel(t ? text(t) : QString(), w);
            titel->setFixedHeight(kZeilenhoehe);
            titel->setForegroundRole(QPalette::Highlight);
            g->setMinimumHeight(50);
            v->addWidget(titel);
            v->addWidget(g, 1);
            v->addWidget(sb);
            return w;
        };
        auto* s = new QSplitter(Qt::Vertical, this);
        s->setObjectName(QStringLiteral("Splitter1"));
        s->setChildrenCollapsible(false);
        s->addWidget(teil(TabellenTitel, art.TabellenTitel, SBGrid, StatusBar));
        s->addWidget(teil(NebenTitel, n->Titel, SBGrid2, StatusBar2));
        s->setStretchFactor(0, 1);
        s->setStretchFactor(1, 0);
        s->setSizes({std::max(50, art.Platz.Hoehe - art.Leiste - n->Hoehe), n->Hoehe});
        l->addWidget(s, 1);
    } else {
        l->addWidget(SBGrid, 1);
        l->addWidget(StatusBar);
    }
    menuesAnlegen();
    if (art.popup) popupAnlegen();

    setMinimumSize(art.Platz.MinBreite, art.Platz.MinHoehe);
    Platzieren(this, art.Platz.Links, art.Platz.Oben, std::max(art.Platz.Breite, art.Platz.MinBreite),
               std::max(art.Platz.Hoehe, art.Platz.MinHoehe));
    fenster().push_back(this);
}

TFilterForm::~TFilterForm() { std::erase(fenster(), this); }

const std::vector<TFilterForm*>& TFilterForm::Alle() { return fenster(); }

void FilterFensterStatusAktualisieren() {
    for (TFilterForm* f : TFilterForm::Alle()) f->SetStatusbar();
}

TFilterUmgebung TFilterForm::umgebung() {
    TFilterUmgebung u = TFilterUmgebung::Programm();
    u.Fortschritt = [](Ort o, const QString& t) {
        if (o == Ort::Ziehungen)
            Dienste::ZiehungsStatus(t);
        else
            Dienste::ProjektStatus(t);
    };
    u.NeuZeichnen = [](Ort o) {
        if (o == Ort::Ziehungen)
            Dienste::ZiehungenNeuZeichnen();
        else
            Dienste::ProjektNeuZeichnen();
    };
    u.TabelleNeuZeichnen = [this] { TabellenZeichnen(); };
    u.EigenerStatus = [this](const QString& t) {
        if (!StatusBar || StatusBar->PanelCount() < 7) return;
        StatusBar->Panels(6)->setText(t);
        StatusBar->Repaint();
    };
    u.TrefferSummen = [] { Dienste::TrefferSummeNeuErmitteln(); };
    u.ZiehungZeigen = [](int32_t i) { Dienste::ZiehungZeigen(i); };
    u.Zeigen = [this](bool zeigen) {
        if (zeigen)
            FensterZeigen(this);
        else
            hide();
    };
    // the draws window's "Alles aktivieren" / "Alles deaktivieren"; without that
    // window the table itself
    u.AlleZiehungen = [](uint8_t wert) {
        const TZiehungsfensterDienste& d = Ziehungsfenster();
        const std::function<void()>& klick = wert ? d.Allesaktivieren1Click : d.Allesdeaktivieren1Click;
        if (klick) {
            klick();
            return;
        }
        if (wert)
            AlleAktivieren(::Ziehungen);
        else
            AlleDeaktivieren(::Ziehungen);
        Dienste::ZiehungenNeuZeichnen();
    };
    return u;
}

// ---- controls ----

QToolButton* TFilterForm::knopf(const char* name, const QString& hinweis, const QIcon& bild) {
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hinweis);
    b->setIcon(bild);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setFixedSize(40, 34);
    return b;
}

void TFilterForm::knoepfeAnlegen() {
    const TFilterArt& art = fFilter->Art();
    fLeiste = new QHBoxLayout(Panel1);
    fLeiste->setContentsMargins(8, 4, 8, 3);
    fLeiste->setSpacing(2);
    // a button only where the filter gives it a hint
    auto knopfMit = [&](QToolButton*& b, const char* name, const char16_t* hinweis, const QIcon& bild,
                        std::function<void()> tun) {
        if (!hinweis) return;
        b = knopf(name, text(hinweis), bild);
        connect(b, &QToolButton::clicked, this, std::move(tun));
        fLeiste->addWidget(b);
    };
    auto bild = [this](QStyle::StandardPixmap p) { return StandardBild(style(), p); };
    knopfMit(SpeedButton1, "SpeedButton1", art.HinweisBerechnen, bild(QStyle::SP_BrowserReload), [this] { Neuberechnen1Click(); });
    knopfMit(SpeedButton2, "SpeedButton2", art.HinweisAufGezogene, bild(QStyle::SP_ArrowBack),
             [this] { aufSamstagsziehungen1Click(); });
    knopfMit(SpeedButton3, "SpeedButton3", art.HinweisAufProjekt, bild(QStyle::SP_ArrowForward),
             [this] { aufalleKombinationen1Click(); });
    knopfMit(SwapBtn, "SwapBtn", art.HinweisTauschen, QIcon(HakenKreuzBild()), [this] { fFilter->Tauschen(); });
    knopfMit(AllesAktivierenBtn, "AllesAktivierenBtn", art.HinweisAlle, QIcon(HakenBild()),
             [this] { fFilter->Alle(1); });
    knopfMit(AllesDeaktivierenBtn, "AllesDeaktivierenBtn", art.HinweisKeine,
             QIcon(KreuzBild()), [this] { fFilter->Alle(0); });
    knopfMit(HundertProzentBtn, "HundertProzentBtn", art.HinweisHundert, QIcon(), [this] { fFilter->HundertProzent(); });
    if (HundertProzentBtn) {
        HundertProzentBtn->setText(QStringLiteral("100%"));
        HundertProzentBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // the display modes of a column table: one group, exactly one down
    for (const TAnzeige& a : art.Anzeigen) {
        static constexpr const char* kNamen[] = {"ChartBtn", "ProzentBtn", "AnzahlBtn"};
        QToolButton* b = knopf(kNamen[static_cast<size_t>(a.art)], text(a.Hinweis), QIcon());
        b->setText(text(a.Knopf));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFixedSize(17, 17);
        b->setCheckable(true);
        b->setChecked(a.art == fFilter->Anzeige());
        connect(b, &QToolButton::clicked, this, [this, art = a.art] { AnzeigeWaehlen(art); });
        AnzeigeKnoepfe.push_back(b);
        fLeiste->addWidget(b);
    }
    fLeisteEnde = fLeiste->count();
    fLeiste->addStretch(1);
    VideoHelpBtn = knopf("VideoHelpBtn", text(art.HinweisVideo), bild(QStyle::SP_DialogHelpButton));
    connect(VideoHelpBtn, &QToolButton::clicked, this, &TFilterForm::VideoHelpBtnClick);
    fLeiste->addWidget(VideoHelpBtn);
    fLeiste->addSpacing(6);
    Image2 = new TBildKnopf(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(24, 24);
    Image2->setScaledContents(true);
    Image2->setPixmap(StandardBild(style(), QStyle::SP_MediaPlay).pixmap(24, 24));
    Image2->setEnabled(art.wiederholung);
    Image2->OnClick = [this] { Image2Click(); };
    fLeiste->addWidget(Image2);
}

QToolButton* TFilterForm::LeistenKnopf(const char* name, const QString& hinweis, const QString& beschriftung,
                                       std::function<void()> tun) {
    QToolButton* b = knopf(name, hinweis, QIcon());
    b->setText(beschriftung);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b, &QToolButton::clicked, this, std::move(tun));
    LeisteHinzufuegen(b);
    return b;
}

void TFilterForm::LeisteHinzufuegen(QWidget* w) {
    w->setParent(Panel1);
    fLeiste->insertWidget(fLeisteEnde++, w);
}

TStatusBar* TFilterForm::statusleiste(bool zustand) {
    auto* sb = new TStatusBar(this);
    ZaehlPanelsAnlegen(*sb);
    if (zustand) sb->Add(50, QString());
    return sb;
}

void TFilterForm::menuesAnlegen() {
    const TFilterArt& art = fFilter->Art();
    auto aktion = [this](QMenu* m, const char* name, const QString& beschriftung, void (TFilterForm::*handler)(),
                         const QKeySequence& taste = {}) {
        QAction* a = m->addAction(beschriftung);
        a->setObjectName(QLatin1String(name));
        if (handler) connect(a, &QAction::triggered, this, handler);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            // also while the grid has the focus
            addAction(a);
        }
        return a;
    };
    ErstesMenue = MainMenu1->addMenu(text(art.Menue));
    if (art.MenueNeuBerechnen)
        aktion(ErstesMenue, "Neuberechnen1", text(art.MenueNeuBerechnen), &TFilterForm::Neuberechnen1Click);
    if (art.MenueAusKombifenster)
        aktion(ErstesMenue, "NeuberechnenausKombifenster1", text(art.MenueAusKombifenster),
               &TFilterForm::NeuberechnenausKombifenster1Click);
    if (art.MenueNeuBerechnen || art.MenueAusKombifenster) ErstesMenue->addSeparator();
    if (art.MenueDrucken)
        aktion(ErstesMenue, "Drucken1", text(art.MenueDrucken), art.druckt ? &TFilterForm::Drucken1Click : nullptr);

    BearbeitenMenue = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    aktion(BearbeitenMenue, "Allesmarkieren1", QStringLiteral("&Alles markieren"), &TFilterForm::Allesmarkieren1Click,
           QKeySequence(Qt::CTRL | Qt::Key_A));
    aktion(BearbeitenMenue, "Kopieren1", QStringLiteral("&Kopieren"), &TFilterForm::Kopieren1Click,
           QKeySequence(Qt::CTRL | Qt::Key_C));

    AnwendenMenue = MainMenu1->addMenu(QStringLiteral("&Anwenden"));
    if (art.MenueAufGezogene)
        aktion(AnwendenMenue, "aufSamstagsziehungen1", text(art.MenueAufGezogene), &TFilterForm::aufSamstagsziehungen1Click);
    if (art.MenueAufProjekt)
        aktion(AnwendenMenue, "aufalleKombinationen1", text(art.MenueAufProjekt), &TFilterForm::aufalleKombinationen1Click);
    if (art.AnwendenTrenner) AnwendenMenue->addSeparator();

    AnsichtMenue = MainMenu1->addMenu(text(art.MenueAnsicht));
    FarbenMenue = AnsichtMenue->addMenu(text(art.MenueFarben));
    for (const TFarbEintrag& e : art.Farben) {
        if (text(e.Text) == QLatin1String("-")) {
            FarbenMenue->addSeparator();
            continue;
        }
        QAction* a = FarbenMenue->addAction(text(e.Text));
        connect(a, &QAction::triggered, this, [this, &e] { FarbeWaehlen(e); });
    }

    HilfeMenue = MainMenu1->addMenu(QStringLiteral("&Hilfe"));
    aktion(HilfeMenue, "Hilfe2", QStringLiteral("&Hilfe"), &TFilterForm::Hilfe2Click, QKeySequence(Qt::Key_F1));
    aktion(HilfeMenue, "Info1", QStringLiteral("&Info"), &TFilterForm::Info1Click);
}

void TFilterForm::popupAnlegen() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto eintrag = [this](const char* name, const char* beschriftung, std::function<void()> tun) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(beschriftung));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(tun));
    };
    eintrag("Allesaktivieren1", "Alles aktivieren", [this] { fFilter->PopupAlle(1, Klickpunkt.x()); });
    eintrag("Allesdeaktivieren1", "Alles deaktivieren", [this] { fFilter->PopupAlle(0, Klickpunkt.x()); });
    PopupMenu1->addSeparator();
    eintrag("bishierheraktivieren1", "bis hierher aktivieren", [this] { fFilter->BisHierher(Klickpunkt.y(), 1, Klickpunkt.x()); });
    eintrag("abhieraktivieren1", "ab hier aktivieren", [this] { fFilter->AbHier(Klickpunkt.y(), 1, Klickpunkt.x()); });
    PopupMenu1->addSeparator();
    eintrag("bishierherdeaktivieren1", "bis hierher deaktivieren",
            [this] { fFilter->BisHierher(Klickpunkt.y(), 0, Klickpunkt.x()); });
    eintrag("abhierdeaktivieren1", "ab hier deaktivieren", [this] { fFilter->AbHier(Klickpunkt.y(), 0, Klickpunkt.x()); });
}

void TFilterForm::gridEinrichten(TSortBtnDrawGrid* g, const std::vector<TSpalte>& spalten, int32_t zeilen) const {
    g->SetColCount(static_cast<int>(spalten.size()));
    g->SetRowCount(zeilen);
    g->SetRowHeight(kZeilenhoehe);
    g->SetGridColor(kGridFarbe);
    g->SetGridColor2(kGridFarbe2);
    g->SetChartColor(kBalkenFarbe);
    g->SetSelectionVisible(false);
    for (size_t i = 0; i < spalten.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        g->SetColWidth(c, spalten[i].Breite);
        g->SetColCaption(c, g == SBGrid ? fFilter->Spaltentitel(c) : text(spalten[i].Titel));
        g->SetColColor(c, spalten[i].Farbe);
        if (spalten[i].links) g->SetTextAlignLeft(c, true);
    }
}

// ---- creation and destruction ----

void TFilterForm::FormCreate() {
    const TFilterArt& art = fFilter->Art();
    const QString name = QLatin1String(fKennung.Name);
    FensterAnmelden(name, this);
    hilfethema(art);  // named with the window
    if (fKennung.Grid) GridAnmelden(fKennung.Grid, SBGrid);
    if (fKennung.Grid2 && SBGrid2) GridAnmelden(fKennung.Grid2, SBGrid2);
    if (Frameform) Frameform->FensterVerbinden(QLatin1String(fKennung.Aktion), this, [this] { TabellenZeichnen(); });

    fFilter->Erzeugt();
    gridEinrichten(SBGrid, art.Spalten, gridZeilen());
    SBGrid->SetIniSectionName(text(art.Abschnitt));
    if (SBGrid2) {
        gridEinrichten(SBGrid2, art.Nebentabelle->Spalten, art.Nebentabelle->Zeilen);
        SBGrid2->SetIniSectionName(text(art.Nebentabelle->Abschnitt));
    }
    LastSelected = 1;
    IniLesen([&](const TMemIniFile& ini) {
        SBGrid->LoadFromIniFile(ini);
        if (SBGrid2) SBGrid2->LoadFromIniFile(ini);
        PositionLesen(this, ini, text(art.Abschnitt));
    });
    SetStatusbar();
    TabellenZeichnen();
}

void TFilterForm::FormDestroy() {
    IniSchreiben([&](TMemIniFile& ini) {
        SBGrid->SaveToIniFile(ini);
        if (SBGrid2) SBGrid2->SaveToIniFile(ini);
        PositionSchreiben(this, ini, text(fFilter->Art().Abschnitt));
    });
}

void TFilterForm::FormClose() { fFilter->WiederholungBeenden(); }

void TFilterForm::closeEvent(QCloseEvent* e) {
    FormClose();
    QWidget::closeEvent(e);
}

void TFilterForm::hideEvent(QHideEvent* e) {
    if (fFilter->Art().verbergenStoppt) fFilter->WiederholungBeenden();
    QWidget::hideEvent(e);
}

bool TFilterForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Panel1 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        fFilter->LeisteGeklickt();
        TabellenZeichnen();
    }
    return QWidget::eventFilter(o, e);
}

// ---- status, grids, script ----

void TFilterForm::SetStatusbar() {
    auto setzen = [](TStatusBar* sb, const TFilterStatus& s) {
        sb->Panels(1)->setText(s.Elemente);
        sb->Panels(3)->setText(QString::number(s.Aktive));
        sb->Panels(5)->setText(QString::number(s.Inaktive));
        if (sb->PanelCount() > 6) sb->Panels(6)->setText(QStringLiteral("Bereit"));
        sb->Repaint();
    };
    setzen(StatusBar, fFilter->Status());
    if (StatusBar2) setzen(StatusBar2, fFilter->NebenStatus());
}

int32_t TFilterForm::gridZeilen() const {
    // a column table shows its blocks side by side
    const TZaehlTabelle& t = fFilter->Zeilen();
    return t.Bloecke() > 1 ? t.JeBlock() : t.N();
}

void TFilterForm::TabellenZeichnen() {
    if (SBGrid) {
        if (SBGrid->RowCount() != gridZeilen()) SBGrid->SetRowCount(gridZeilen());
        SBGrid->InvalidateGrid();
    }
    if (SBGrid2) SBGrid2->InvalidateGrid();
}

void TFilterForm::AnzeigeWaehlen(Wertart art) {
    fFilter->AnzeigeSetzen(art);
    for (size_t i = 0; i < fFilter->Art().Anzeigen.size(); ++i)
        AnzeigeKnoepfe[i]->setChecked(fFilter->Art().Anzeigen[i].art == art);
    for (int c = 1; c <= SBGrid->ColCount(); ++c) SBGrid->SetColCaption(c, fFilter->Spaltentitel(c));
    TabellenZeichnen();
}

void TFilterForm::Befehl(int32_t aBefehl, int32_t Param1, int32_t Param2) { fFilter->Befehl(aBefehl, Param1, Param2); }

void TFilterForm::auswahlIn(int grid) {
    LastSelected = grid == 2 && SBGrid2 ? 2 : 1;
    SBGrid->SetSelectionVisible(LastSelected == 1);
    if (SBGrid2) SBGrid2->SetSelectionVisible(LastSelected == 2);
}

void TFilterForm::SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    if (aButton == Qt::LeftButton) {
        fFilter->ZelleGeklickt(aCol, aRow);
    } else if (aButton == Qt::RightButton && PopupMenu1 && fFilter->PopupErlaubt(aCol) && fFilter->ZellklickErlaubt()) {
        Klickpunkt = QPoint(aCol, aRow);
        PopupMenu1->popup(QCursor::pos());
    }
    SBGrid->InvalidateGrid();
}

// ---- handlers ----

void TFilterForm::Neuberechnen1Click() {
    fFilter->NeuBerechnen();
    TabellenZeichnen();
}

void TFilterForm::NeuberechnenausKombifenster1Click() {
    fFilter->NeuBerechnenAusKombifenster();
    TabellenZeichnen();
}

void TFilterForm::aufSamstagsziehungen1Click() { fFilter->AnwendenAufGezogene(); }

void TFilterForm::aufalleKombinationen1Click() { fFilter->AnwendenAufProjekt(); }

void TFilterForm::Drucken1Click() {
    GridDrucken(*SBGrid, fFilter->Art().Querformat ? QPageLayout::Landscape : QPageLayout::Portrait, windowTitle());
}

void TFilterForm::Allesmarkieren1Click() { (LastSelected == 2 && SBGrid2 ? SBGrid2 : SBGrid)->SelectAll(); }

void TFilterForm::Kopieren1Click() { (LastSelected == 2 && SBGrid2 ? SBGrid2 : SBGrid)->CopyToClipboard(); }

void TFilterForm::Hilfe2Click() {
    Hilfe::Oeffnen(hilfethema(fFilter->Art()), this);
}

void TFilterForm::Info1Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TFilterForm::VideoHelpBtnClick() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe ") + windowTitle(), fFilter->Art().Videozeile);
}

void TFilterForm::Image2Click() { fFilter->Wiederholung(); }

void TFilterForm::FarbeWaehlen(const TFarbEintrag& e) {
    const bool balken = e.Spalten.empty() && (e.NebenSpalten.empty() || !SBGrid2);
    TColor farbe = balken ? SBGrid->ChartColor()
                          : e.Spalten.empty() ? SBGrid2->ColColor(e.NebenSpalten.front()) : SBGrid->ColColor(e.Spalten.front());
    if (!Farbwahl || !Farbwahl(farbe)) return;
    if (balken) SBGrid->SetChartColor(farbe);
    for (const int s : e.Spalten) SBGrid->SetColColor(s, farbe);
    if (SBGrid2)
        for (const int s : e.NebenSpalten) SBGrid2->SetColColor(s, farbe);
    TabellenZeichnen();
}
