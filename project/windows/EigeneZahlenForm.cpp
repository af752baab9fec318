#include "project/windows/EigeneZahlenForm.h"

#include "platform/IniDatei.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "project/windows/Fensterteile.h"
#include "shell/Farben.h"
#include "shell/Globals.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Frame.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/Info.h"
#include "shell/windows/OnlineSpielschein.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TEigeneZahlenForm* EigeneZahlenForm = nullptr;
TEigeneEingebenDlg* EigeneEingebenDlg = nullptr;

namespace {

const QString kAbschnitt = QStringLiteral("Eigene_Zahlen");
const QString kPickerAbschnitt = QStringLiteral("Eigene_Eingeben");
const THilfethema kHilfeThema(QStringLiteral("Brisolanter.chm::/eigenezahlen/eigenezahlen.html"));
constexpr int kGridNummer = 8;  // GridEintrag: EigeneZahlenForm.SBGrid
constexpr int kVideoZeile = 63;
constexpr int kAktivSpalte = 8;

void kleineSchrift(QWidget* w) {
    QFont f = w->font();
    f.setPixelSize(11);
    w->setFont(f);
}

} // namespace

// ---- the board ----

TZahlenBrettFeld::TZahlenBrettFeld(TZahlenBrett& brett, const TBitmapContainer* bc, QWidget* parent)
    : QWidget(parent), fBrett(brett), fBC(bc) {
    setObjectName(QStringLiteral("DrawGrid1"));
    setFixedSize(7 * (kZelle + 1) + 1, 7 * (kZelle + 1) + 1);
}

QRect TZahlenBrettFeld::Zelle(int c, int r) const {
    return QRect(1 + (c - 1) * (kZelle + 1), 1 + (r - 1) * (kZelle + 1), kZelle, kZelle);
}

bool TZahlenBrettFeld::ZelleBei(const QPoint& p, int& c, int& r) const {
    if (p.x() < 1 || p.y() < 1) return false;
    const int x = (p.x() - 1) / (kZelle + 1), y = (p.y() - 1) / (kZelle + 1);
    // the lines between the cells belong to no cell
    if ((p.x() - 1) % (kZelle + 1) == kZelle || (p.y() - 1) % (kZelle + 1) == kZelle) return false;
    c = x + 1;
    r = y + 1;
    return TZahlenBrett::Gueltig(c, r);
}

void TZahlenBrettFeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(192, 192, 192));
    for (int i = 0; i <= 7; ++i) {
        const int k = i * (kZelle + 1);
        p.drawLine(k, 0, k, height() - 1);
        p.drawLine(0, k, width() - 1, k);
    }
    QFont f = font();
    f.setBold(true);
    f.setPointSize(10);
    p.setFont(f);
    p.setPen(Qt::red);
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 7; ++c) {
            const QRect z = Zelle(c, r);
            p.drawText(z.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(TZahlenBrett::Zahl(c, r)));
            if (fBrett.Markiert(c, r) && fBC) p.drawPixmap(z.left() + 1, z.top() + 1, fBC->BmpKreis);
        }
}

void TZahlenBrettFeld::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) OnMouseDown(e->button(), e->position().toPoint());
    e->accept();
}

// ---- the picker ----

TEigeneEingebenDlg::TEigeneEingebenDlg() {
    BC = new TBitmapContainer(this);
    setObjectName(QStringLiteral("EigeneEingebenDlg"));
    setWindowTitle(QStringLiteral("Eigene Zahlen eingeben"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    kleineSchrift(this);
    Label1 = new QLabel(QStringLiteral("Zahlen 1..6"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    DrawGrid1 = new TZahlenBrettFeld(Brett, BC, this);
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton b, const QPoint& p) { DrawGrid1MouseDown(b, p); };
    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Abbruch"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Enter is Ok's, wherever the focus is: it takes the row once six are ticked and
    // does nothing before (Ok is disabled when the dialog opens, so the focus starts on
    // Abbruch, which would otherwise take Enter for itself and drop the row)
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    Button1->setDefault(true);

    Label1->setGeometry(33, 12, 183, 16);
    DrawGrid1->move(33, 32);
    Button1->setGeometry(33, 240, 85, 27);
    Button2->setGeometry(131, 240, 85, 27);
    setGeometry(545, 464, 249, 287);
    setFixedSize(249, 287);
    Leeren();
}

void TEigeneEingebenDlg::FormCreate() {
    Leeren();
    IniLesen([&](const TMemIniFile& ini) { PositionLesen(this, ini, kPickerAbschnitt); });
    setFixedSize(249, 287);
}

void TEigeneEingebenDlg::FormDestroy() {
    IniSchreiben([&](TMemIniFile& ini) { PositionSchreiben(this, ini, kPickerAbschnitt); });
}

void TEigeneEingebenDlg::Leeren() {
    Brett.Leeren();
    Button1->setEnabled(false);
    DrawGrid1->update();
}

void TEigeneEingebenDlg::DrawGrid1MouseDown(Qt::MouseButton aButton, const QPoint& p) {
    int c = 0, r = 0;
    if (!DrawGrid1->ZelleBei(p, c, r)) c = r = 0;
    ZelleKlicken(aButton, c, r);
}

void TEigeneEingebenDlg::ZelleKlicken(Qt::MouseButton aButton, int c, int r) {
    if (aButton == Qt::LeftButton) Brett.Klick(c, r);
    Button1->setEnabled(Brett.Vollstaendig());
    DrawGrid1->update();
}

// ---- the window ----

TEigeneZahlenForm::TEigeneZahlenForm() {
    ToolFensterEinrichten(this, "EigeneZahlenForm", kEigeneZahlenTitel);
    MainMenu1 = FensterMenue(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    SpeedButton3 = LeistenKnopf(Panel1, "SpeedButton3", QStringLiteral("Neue Zahlenreihe eingeben"),
                                StandardBild(style(), QStyle::SP_FileDialogNewFolder),
                                [this] { NeueZahlenreiheeingeben1Click(); });
    VideoHelpBtn = LeistenKnopf(Panel1, "VideoHelpBtn", QStringLiteral("Video-Hilfe über eigene Zahlen eingeben aufrufen"),
                                StandardBild(style(), QStyle::SP_DialogHelpButton), [this] { VideoHelpBtnClick(); });
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 4, 8, 3);
    leiste->addWidget(SpeedButton3);
    leiste->addStretch(1);
    leiste->addWidget(VideoHelpBtn);

    SBGrid = new TSortBtnDrawGrid(this);
    SBGrid->setObjectName(QStringLiteral("SBGrid"));
    SBGrid->OnGetCellData = [this](TSortBtnDrawGrid*, int c, int r) { return SBGridGetCellData(c, r); };
    SBGrid->OnCellMouseDown = [this](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) { SBGridCellMouseDown(b, c, r); };
    SBGrid->OnSelectCell = [this](TSortBtnDrawGrid*, int, int, bool&) { SBGridSelectCell(); };

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // the caption panel gets room for its text in this font
    const int elemente = std::max(50, StatusBar1->fontMetrics().horizontalAdvance(QStringLiteral("Elemente")) + 10);
    ZaehlPanelsAnlegen(*StatusBar1,
                       {.elemente = elemente, .aktiv = QStringLiteral("Aktiviert"), .deaktiv = QStringLiteral("Deaktiviert")});

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(MainMenu1);
    l->addWidget(Panel1);
    l->addWidget(SBGrid, 1);
    l->addWidget(StatusBar1);
    menuesAnlegen();

    setMinimumSize(390, 200);
    setGeometry(444, 252, 533, 410);
}

void TEigeneZahlenForm::menuesAnlegen() {
    using F = TEigeneZahlenForm;
    auto aktion = [this](QMenu* m, const char* name, const QString& text, void (F::*handler)(),
                         const QKeySequence& taste = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            addAction(a);
        }
        fAktionen.insert(QLatin1String(name), a);
        return a;
    };
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    aktion(datei, "Neu1", QStringLiteral("&Neu"), &F::Neu1Click);
    datei->addSeparator();
    aktion(datei, "ffnen1", QStringLiteral("&Öffnen"), &F::ffnen1Click);
    aktion(datei, "Speichern1", QStringLiteral("&Speichern"), &F::Speichern1Click);
    aktion(datei, "Speichernals1", QStringLiteral("Speichern &als"), &F::Speichernals1Click);
    datei->addSeparator();
    aktion(datei, "Drucken1", QStringLiteral("Drucken"), &F::Drucken1Click);

    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    aktion(bearbeiten, "AllesMarkieren1", QStringLiteral("&Alles Markieren"), &F::AllesMarkieren1Click,
           QKeySequence(Qt::CTRL | Qt::Key_A));
    aktion(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), &F::Kopieren1Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    bearbeiten->addSeparator();
    aktion(bearbeiten, "NeueZahlenreiheeingeben1", QStringLiteral("&Neue Zahlenreihe eingeben"),
           &F::NeueZahlenreiheeingeben1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    bearbeiten->addSeparator();
    aktion(bearbeiten, "AktivierteZahlenreiheninsProjektfensterbertragen1",
           QStringLiteral("Akti&vierte Zahlenreihen ins Projektfenster übertragen"),
           &F::AktivierteZahlenreiheninsProjektfensterbertragen1Click);
    aktion(bearbeiten, "AlleZahlenreiheninsProjektfensterbertragen1",
           QStringLiteral("Alle &Zahlenreihen ins Projektfenster übertragen"),
           &F::AlleZahlenreiheninsProjektfensterbertragen1Click);
    bearbeiten->addSeparator();
    aktion(bearbeiten, "DeaktivierteZahlenreihenentfernen1", QStringLiteral("Deaktivierte Zahlenreihen &entfernen"),
           &F::DeaktivierteZahlenreihenentfernen1Click);

    QMenu* farben = MainMenu1->addMenu(QStringLiteral("&Ansicht"))->addMenu(QStringLiteral("&Farben für"));
    aktion(farben, "Nummer1", QStringLiteral("&Nummer"), &F::Nummer1Click);
    aktion(farben, "Zahl161", QStringLiteral("&Zahl 1..6"), &F::Zahl161Click);

    QMenu* hilfe = MainMenu1->addMenu(QStringLiteral("&Hilfe"));
    aktion(hilfe, "Hilfe1", QStringLiteral("&Hilfe"), &F::Hilfe1Click, QKeySequence(Qt::Key_F1));
    aktion(hilfe, "Info1", QStringLiteral("&Info"), &F::Info1Click);
}

void TEigeneZahlenForm::FormCreate() {
    FensterAnmelden(objectName(), this);
    GridAnmelden(kGridNummer, SBGrid);
    if (Frameform)
        Frameform->FensterVerbinden(QStringLiteral("EigeneZahlenEingebenAction"), this, [this] { SBGrid->InvalidateGrid(); });
    // 1.
    hasFilename = false;
    fFilename = kEigeneZahlenStandardName;
    // 2.
    SBGrid->SetColCount(8);
    SBGrid->SetRowCount(0);
    SBGrid->SetRowHeight(15);
    const QStringList titel = {"NR", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Aktiv"};
    for (int c = 1; c <= 8; ++c) {
        SBGrid->SetColCaption(c, titel[c - 1]);
        SBGrid->SetColWidth(c, 12);
        SBGrid->SetColColor(c, c >= 2 && c <= 7 ? clRed : clBlack);
    }
    // 3., 5.
    GridUndPlatzLesen(*this, *SBGrid, kAbschnitt);
    // 4.
    EigeneZahlenZuruecksetzen(EigeneZahlen);
    SetStatusbar();
}

void TEigeneZahlenForm::FormDestroy() { GridUndPlatzSchreiben(*this, *SBGrid, kAbschnitt); }

// ---- files ----

bool TEigeneZahlenForm::SaveToFile(const QString& aFilename) {
    Info1 = QByteArray(kEigeneZahlenKennung);
    Info2.clear();
    QString fehler;
    if (EigeneZahlenSpeichern(aFilename, EigeneZahlen, &fehler)) return true;
    Meldungen::Box(Meldungen::Art::Fehler, QStringLiteral("Brisolanter"), fehler, QMessageBox::Ok, this);
    return false;
}

bool TEigeneZahlenForm::LoadFromFile(const QString& aFilename) {
    const TEigeneZahlenLaden e = EigeneZahlenLaden(aFilename, EigeneZahlen);
    if (!e.Ok) {
        // the list keeps its rows
        Meldungen::ShowMessage(e.Meldung, this);
        return false;
    }
    Info1 = QByteArray(kEigeneZahlenKennung);
    Info2 = e.Info2;
    SBGrid->SetRowCount(AnzahlEigeneZahlen);
    StatusBar1->Panels(1)->setText(QString::number(AnzahlEigeneZahlen));
    StatusBar1->Repaint();
    SBGrid->InvalidateGrid();
    return true;
}

// ---- grid and status ----

QString TEigeneZahlenForm::SBGridGetCellData(int aCol, int aIndex) const {
    if (AnzahlEigeneZahlen <= 0 || aIndex < 1 || aIndex > AnzahlEigeneZahlen) return {};
    const TEigeneZahl& e = EigeneZahlen[aIndex];
    if (aCol == 1) return QString::number(e.NR);
    if (aCol >= 2 && aCol <= 7) return QString::number(e.Z[aCol - 2]);
    if (aCol == kAktivSpalte) return e.Aktiv == 1 ? QStringLiteral("T") : QStringLiteral("F");
    return {};
}

void TEigeneZahlenForm::SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    if (aButton == Qt::LeftButton && aCol == kAktivSpalte && aRow >= 1 && aRow <= AnzahlEigeneZahlen) {
        uint8_t& a = EigeneZahlen[aRow].Aktiv;
        a = a == 0 ? 1 : 0;
    }
    SBGrid->InvalidateGrid();
}

void TEigeneZahlenForm::SBGridSelectCell() { SBGrid->SetSelectionVisible(true); }

void TEigeneZahlenForm::SetStatusbar() {
    const QString titel = QStringLiteral("Eigene Zahlen   ") + QFileInfo(fFilename).fileName();
    if (windowTitle() != titel) setWindowTitle(titel);
    const int32_t aktive = AktiveEigeneZahlen(EigeneZahlen);
    StatusBar1->Panels(1)->setText(QString::number(AnzahlEigeneZahlen));
    StatusBar1->Panels(3)->setText(QString::number(aktive));
    StatusBar1->Panels(5)->setText(QString::number(AnzahlEigeneZahlen - aktive));
    StatusBar1->Repaint();
}

void TEigeneZahlenForm::zeilenGeaendert() {
    SBGrid->SetRowCount(AnzahlEigeneZahlen);
    SBGrid->InvalidateGrid();
}

void TEigeneZahlenForm::statusUndPumpen(const QString& text) {
    Dienste::ProjektStatus(text);
    PendingEventsPumpen();
}

// ---- commands ----

void TEigeneZahlenForm::Neu1Click() {
    fFilename = kEigeneZahlenStandardName;
    hasFilename = false;
    EigeneZahlenZuruecksetzen(EigeneZahlen);
    zeilenGeaendert();
}

void TEigeneZahlenForm::ffnen1Click() {
    // 1.
    if (Bereit == 0) return;
    Bereit = 0;
    // 2.
    statusUndPumpen(QStringLiteral("Eigene Zahlen werden geladen"));
    // 3.
    const QString name = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Oeffnen, kEigeneZahlenFilter, QStringLiteral("qez"), QString(), QString(),
         ProjekteOrdner},
        this);
    // a refused file leaves list and name as they were
    if (!name.isEmpty() && LoadFromFile(name)) {
        fFilename = name;
        setWindowTitle(QStringLiteral("Eigene Zahlen ") + fFilename);
        hasFilename = true;
    }
    // 4.
    SBGrid->InvalidateGrid();
}

void TEigeneZahlenForm::Speichern1Click() {
    if (Bereit == 0) return;
    Bereit = 0;
    statusUndPumpen(QStringLiteral("Eigene Zahlen werden gespeichert"));
    if (hasFilename) {
        SaveToFile(fFilename);
        return;
    }
    Bereit = 1;
    Speichernals1Click();
}

void TEigeneZahlenForm::Speichernals1Click() {
    if (Bereit == 0) return;
    Bereit = 0;
    statusUndPumpen(QStringLiteral("Eigene Zahlen werden gespeichert"));
    const QString name = Meldungen::SpeichernUnterWaehlen(
        {Meldungen::DateiDialogArt::Speichern, kEigeneZahlenFilter, QStringLiteral("qez"), ProjekteOrdner, fFilename}, this);
    if (name.isEmpty()) return;
    fFilename = name;
    hasFilename = true;
    SaveToFile(fFilename);
}

void TEigeneZahlenForm::Drucken1Click() { GridDrucken(*SBGrid, QPageLayout::Portrait, windowTitle()); }

void TEigeneZahlenForm::AllesMarkieren1Click() { SBGrid->SelectAll(); }

void TEigeneZahlenForm::Kopieren1Click() { SBGrid->CopyToClipboard(); }

void TEigeneZahlenForm::NeueZahlenreiheeingeben1Click() {
    if (!EigeneEingebenDlg) return;
    if (AnzahlEigeneZahlen >= kMaxEigeneZahlen) {
        Meldungen::ShowMessage(kEigeneZahlenVoll, this);
        return;
    }
    // 1., 2.
    EigeneEingebenDlg->Leeren();
    if (Meldungen::ModalUeber(EigeneEingebenDlg, this) != QDialog::Accepted || !EigeneEingebenDlg->Brett.Vollstaendig()) return;
    // 3.
    EigeneZahlAnhaengen(EigeneZahlen, EigeneEingebenDlg->Brett.Zahlen());
    zeilenGeaendert();
}

void TEigeneZahlenForm::uebertragen(bool nurAktive) {
    // 1.
    if (AnzahlEigeneZahlen <= 0) return;
    // the project is replaced: never under a running operation, and a changed one is
    // saved first when the user wants it
    if (!Dienste::ProjektErsetzenBeginnen()) return;
    Bereit = 0;
    // 2., 3.
    EigeneZahlenInsProjekt(EigeneZahlen, nurAktive, Kombinationen);
    // the own numbers' project, not the file the user had open
    Dienste::AlsEigenesProjektMerken();
    // 4.
    Dienste::ProjektNeuZeichnen();
    Dienste::TrefferSummeNeuErmitteln();
}

void TEigeneZahlenForm::DeaktivierteZahlenreihenentfernen1Click() {
    // 1.
    if (Bereit == 0) return;
    Bereit = 0;
    if (AnzahlEigeneZahlen <= 0) return;
    // 2.
    statusUndPumpen(QStringLiteral("Deaktivierte Elemente werden entfernt"));
    // 3.
    InaktiveEigeneZahlenEntfernen(EigeneZahlen);
    zeilenGeaendert();
}

void TEigeneZahlenForm::Nummer1Click() {
    if (SpaltenFarbeWaehlen(*SBGrid, 1, 1, Farbwahl)) SBGrid->InvalidateGrid();
}

void TEigeneZahlenForm::Zahl161Click() {
    if (SpaltenFarbeWaehlen(*SBGrid, 2, 7, Farbwahl)) SBGrid->InvalidateGrid();
}

void TEigeneZahlenForm::Hilfe1Click() { Hilfe::Oeffnen(kHilfeThema, this); }

void TEigeneZahlenForm::Info1Click() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TEigeneZahlenForm::VideoHelpBtnClick() {
    TScheinabgabeForm::ShowVideoHelp(QStringLiteral("Videohilfe ") + windowTitle(), kVideoZeile);
}
