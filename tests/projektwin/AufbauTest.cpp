/*
 * Checks how the project window is built and what it shows: its docking, grids, status bar,
 * buttons and menus, then cell texts and colours, the help page, the notes window and the small
 * number dialogs. The cell tests call P's grid callbacks directly, with columns and rows counted
 * from 1, after Projekt has loaded rows made by Kombi. Colours depend on the shared
 * TrefferRueckstandModus and on P->GroesteZahl; the hit sums need TrefferSummeNeuErmittelnExecute
 * to have run. One test restarts the application, after which P has to be fetched again.
 */
#include "ProjektHilfen.h"

#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "project/windows/ProjektInfo.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Stile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using Aufbau = ProjektfensterTest;

// A separator becomes a single dash and keeps its place, so positions in the result match
// positions in m->actions(). m must not be null.
QStringList menuTexte(const QMenu* m) {
    QStringList t;
    for (const QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// The title is compared with its & mnemonic included. An unknown title gives nullptr, which
// menuTexte would dereference, so callers pass only titles the bar contains.
const QMenu* menu(const QMenuBar* leiste, const QString& titel) {
    for (QAction* a : leiste->actions())
        if (a->text() == titel) return a->menu();
    return nullptr;
}

TEST_F(Aufbau, DockedWindowWithItsGridsStatusBarButtonsAndMenus) {
    // created third, after the main window and the notes window, and docked on the right
    ASSERT_GE(Anwendung::Fenster().size(), 4u);
    EXPECT_EQ(Anwendung::Fenster()[1]->Widget(), ProjektInfoForm);
    EXPECT_EQ(Anwendung::Fenster()[2]->Widget(), P);
    EXPECT_EQ(Anwendung::Fenster()[3]->Widget(), GezogeneZahlenForm);
    EXPECT_EQ(P->parentWidget(), Frameform->PanelClientRight);
    EXPECT_TRUE(P->isEnabled());
    EXPECT_NE(BitmapContainer, nullptr);
    EXPECT_EQ(AngemeldetesGrid(1), P->SBGrid);
    EXPECT_EQ(AngemeldetesGrid(2), P->ProjectTreffersummenSBGrid);
    EXPECT_EQ(AngemeldetesFenster(QStringLiteral("ProjektFenster")), P);
    EXPECT_EQ(P->minimumSize(), QSize(500, 230));
    EXPECT_GE(P->XZahl, 0);
    EXPECT_LE(P->XZahl, 999999);
    EXPECT_EQ(P->LastSelection, 2);
    EXPECT_FALSE(P->hasFileName);

    // the data grid: 15 columns
    const TSortBtnDrawGrid& g = *P->SBGrid;
    ASSERT_EQ(g.ColCount(), 15);
    // These tables count from 0 and the grid's columns from 1, hence c - 1 in the loop below.
    const QStringList titel = {"NR", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "0T", "1T", "2T", "3T", "4T", "5T", "6T", "Aktiv"};
    const int breiten[15] = {12, 4, 4, 4, 4, 4, 4, 11, 10, 9, 8, 7, 6, 5, 5};
    const TColor farben[15] = {clBlack, clRed,    clRed,    clRed,  clRed,  clRed,  clRed,   clBlue,
                               clBlue,  clGreen,  clGreen,  clMaroon, clMaroon, clBlue, clPurple};
    for (int c = 1; c <= 15; ++c) {
        EXPECT_EQ(g.ColCaption(c), titel[c - 1]) << c;
        EXPECT_EQ(g.ColWidth(c), breiten[c - 1]) << c;
        EXPECT_EQ(g.ColColor(c), farben[c - 1]) << c;
    }
    EXPECT_EQ(g.RowCount(), 0);
    EXPECT_EQ(g.IniSectionName(), QStringLiteral("Projekt_Data"));
    EXPECT_EQ(g.GridColor(), 0xFFFFFFu);
    EXPECT_EQ(g.GridColor2(), 16768477u);
    EXPECT_EQ(g.ChartColor(), 16711808u);

    // the hit sums: each column wears the colour of its hit column
    const TSortBtnDrawGrid& s = *P->ProjectTreffersummenSBGrid;
    ASSERT_EQ(s.ColCount(), 8);
    EXPECT_EQ(s.RowCount(), 3);
    EXPECT_EQ(s.IniSectionName(), QStringLiteral("Project_Treffersumme"));
    const QStringList summen = {"Elemente", "Σ-0T", "Σ-1T", "Σ-2T", "Σ-3T", "Σ-4T", "Σ-5T", "Σ-6T"};
    const int summenBreiten[8] = {11, 15, 14, 14, 14, 12, 10, 8};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(s.ColCaption(c), summen[c - 1]);
        EXPECT_EQ(s.ColWidth(c), summenBreiten[c - 1]);
        // Column 1 follows NR; the others are shifted by six, so column 5 with the sum of 3T
        // follows data column 11.
        EXPECT_EQ(s.ColColor(c), c == 1 ? g.ColColor(1) : g.ColColor(c + 6)) << c;
    }
    EXPECT_EQ(s.RowHeight(), 15);
    // The panel is sized from the row height of the data grid g, not from the 15 of the sum grid:
    // a height of 20 would give 3 * 20 + 28 = 88.
    EXPECT_EQ(P->Panel2->height(), 3 * g.RowHeight() + 28);

    // the status bar: texts, glyphs, and the counts after the first idle pass
    ASSERT_EQ(P->StatusBar1->PanelCount(), 8);
    const QStringList texte = {"Elemente", "0", "Aktiviert", "0", "Deaktiviert", "0", "Status", "Bereit"};
    // Labels stand at even positions and values at odd ones: 1, 3 and 5 are counts, 7 is the state
    // text. With no rows loaded the counts are 0.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Panel(i), texte[i]) << i;
    EXPECT_FALSE(P->StatusBar1->Panels(2)->Glyph().isNull());
    EXPECT_FALSE(P->StatusBar1->Panels(4)->Glyph().isNull());
    for (int i : {0, 6, 7}) EXPECT_EQ(P->StatusBar1->Panels(i)->Width(), i == 0 ? 60 : 50);
    EXPECT_EQ(P->StatusBar1->Panels(2)->Width(), 30);
    // A count panel must hold an eight-digit number, measured in the bar's own font because text
    // widths differ between systems.
    for (int i : {1, 3, 5})
        EXPECT_GE(P->StatusBar1->Panels(i)->Width(),
                  P->StatusBar1->fontMetrics().horizontalAdvance(QStringLiteral("13983816")));

    // the tool buttons and their hints
    const std::pair<QToolButton*, const char*> knoepfe[] = {
        {P->SpeedButton5, "Alles deaktivieren"},
        {P->SpeedButton4, "Alles aktivieren"},
        {P->SpeedButton1, "Nicht aktivierte elemente entfernen"},
        {P->SwapBtn, "Aktivierung umschalten"},
        {P->VideoHelpBtn, "Video-Hilfe über das Projektfenster aufrufen"},
        {P->SpeedButton6, "Neues Projekt erstellen"},
        {P->SpeedButton7, "Neues Projekt mit allen Kombis ausgewertet erstellen"},
        {P->SpeedButton8, "Neues Projekt mit Quoten-Optimierten Zahlen erstellen"},
        {P->SpeedButton9, "Aktiviert eine Anzahl zufälliger Kombinationen im Projektfenster"},
        {P->EinfrierenBtn, "Projekt einfrieren"},
        {P->AuftauenBtn, "Projekt auftauen"},
        {P->SpeedButton2, "Treffer ermittlung vergleicht Projektfenster Zahlen mit Gezogenen Zahlen"},
        {P->SpeedButton3, "Zeitintensive Trefferermittlung beenden"},
        {P->InfoDialogBtn, "Projekt Informationen eingeben oder ansehen"},
    };
    // isVisible() is true only when the parents are visible too, so this also shows that the
    // window and its panels are on display. The hints contain umlauts as UTF-8, hence fromUtf8.
    for (const auto& [b, hinweis] : knoepfe) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(hinweis));
        EXPECT_TRUE(b->isVisible()) << hinweis;
    }
    for (QToolButton* b : {P->SpeedButton5, P->SpeedButton4, P->SpeedButton1, P->SwapBtn, P->VideoHelpBtn})
        EXPECT_EQ(b->parentWidget(), P->Panel1);
    EXPECT_EQ(P->SpeedButton6->parentWidget(), P->FlowPanel1);
    EXPECT_GT(P->SpeedButton5->x(), P->FlowPanel1->geometry().right());

    // the menu bar
    QStringList leiste;
    for (QAction* a : P->ActionMainMenuBar1->actions()) leiste << a->text();
    EXPECT_EQ(leiste, QStringList({"&Datei", "&Bearbeiten", "Aus&wertung", "&Sekundärfilter", "&Erzeugen", "&Ansicht",
                                   "&Hilfe"}));
    EXPECT_EQ(menuTexte(menu(P->ActionMainMenuBar1, QStringLiteral("&Datei"))),
              QStringList({"&Neues Project", "Neues Projekt mit allen &ausgewertet", "&Optimierte Zahlen erzeugen", "-",
                           "Projekt ö&ffnen", "Projekt &dazuladen", "Projekt &speichern", "Projekt speichern &unter...",
                           "-", "Projekt &einfrieren", "Projekt auf&tauen", "-", "E&xportieren", "&Importieren", "-",
                           "D&rucker für Lottoscheindruck konfigurieren", "&Lottoscheine bedrucken", "-", "Dru&cken"}));
    EXPECT_EQ(menuTexte(menu(P->ActionMainMenuBar1, QStringLiteral("Aus&wertung"))),
              QStringList({"&Treffer ermitteln", "-", "Treffer&rückstände ermitteln", "-",
                           "Tr&effer ermitteln mit Temporärem Fenster"}));
    const QStringList bearbeiten = menuTexte(menu(P->ActionMainMenuBar1, QStringLiteral("&Bearbeiten")));
    // Separators count as entries. The exact size is asserted before single positions are read, so
    // a shorter menu ends the test instead of reading past the list.
    ASSERT_EQ(bearbeiten.size(), 19);
    EXPECT_EQ(bearbeiten[6], QStringLiteral("Mehrfach &vorhandene 1er deaktivieren"));
    EXPECT_EQ(bearbeiten[11], QStringLiteral("M&ehrfach vorhandene 6er deaktivieren"));
    EXPECT_EQ(bearbeiten[18], QStringLiteral("T&reffersummen neu ermitteln"));
    EXPECT_EQ(Aktion("Kopieren3")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    const QMenu* sekundaer = menu(P->ActionMainMenuBar1, QStringLiteral("&Sekundärfilter"));
    EXPECT_EQ(menuTexte(sekundaer->actions()[8]->menu()),
              QStringList({"&0-Treffer-Spalte", "&1-Treffer-Spalte", "&2-Treffer-Spalte", "&3-Treffer-Spalte",
                           "&4-Treffer-Spalte", "&5-Treffer-Spalte", "&6-Treffer-Spalte"}));
    EXPECT_EQ(menuTexte(P->PopupMenu1), QStringList({"Alles aktivieren", "Alles deaktivieren", "-",
                                                    "bis hierher aktivieren", "ab hier aktivieren", "-",
                                                    "bis hierher deaktivieren", "ab hier deaktivieren"}));
    for (QAction* a : {P->ExportierenAction, P->LottoscheineBedruckenAction, P->Drucken1ClickAction,
                       P->EinfuegenAusZwischenablage})
        EXPECT_NE(a, nullptr);
}

TEST_F(Aufbau, ANarrowWindowGetsATwoRowToolBar) {
    Frameform->PanelClientRight->setMinimumWidth(0);
    P->setFixedWidth(510);
    // The tool bar follows the window only after layout events have run, so the test waits for the
    // new width before it reads any height.
    ASSERT_TRUE(WarteBis([&] { return P->Panel1->width() == 510; }));
    // Two rows of 38 make 76. The flow panel gets the bar's width less 190: 320 at a width of 510,
    // and 510 at 700, where one row is enough.
    EXPECT_EQ(P->Panel1->height(), 76);
    EXPECT_EQ(P->FlowPanel1->width(), 510 - 190);
    P->setFixedWidth(700);
    ASSERT_TRUE(WarteBis([&] { return P->Panel1->width() == 700; }));
    EXPECT_EQ(P->Panel1->height(), 38);
    EXPECT_EQ(P->FlowPanel1->width(), 700 - 190);
}

TEST_F(Aufbau, CellsOfTheDataGrid) {
    // no project: empty cells whatever the grid's row count
    P->SBGrid->SetRowCount(5);
    // Columns 0 and 16 lie just outside the 15 real ones. The grid claims five rows with no data
    // behind them, so the callback has to go by the project and not by the grid.
    for (int c = 0; c <= 16; ++c) EXPECT_TRUE(P->SBGridGetCellData(c, 1).isEmpty()) << c;

    // After the six numbers Kombi takes the active byte, NR and the seven hit counts. 65535 fills
    // 16 bits and must not turn negative; 13983816 needs more than 16 bits.
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 7, {10, 11, 12, 13, 14, 15, 65535}),
             Kombi({44, 45, 46, 47, 48, 49}, 0, 13983816), Kombi({7, 8, 9, 10, 11, 12}, 2, 3)});
    EXPECT_EQ(P->SBGrid->RowCount(), 3);
    EXPECT_EQ(Zeile(1), QStringList({"7", "1", "2", "3", "4", "5", "6", "10", "11", "12", "13", "14", "15", "65535", "T"}));
    EXPECT_EQ(Zeile(2).first(), QStringLiteral("13983816"));
    EXPECT_EQ(Zeile(2).last(), QStringLiteral("F"));
    EXPECT_EQ(Zeile(3).last(), QStringLiteral("F"));  // an Aktiv byte of 2 is not active
    // With three rows loaded, 0 and 4 are the first positions outside on either side; they and a
    // negative row yield an empty text.
    for (int r : {0, 4, -1}) EXPECT_TRUE(P->SBGridGetCellData(1, r).isEmpty()) << r;
    EXPECT_TRUE(P->SBGridGetCellData(16, 1).isEmpty());
}

TEST_F(Aufbau, ColourBandsOfTheBacklogs) {
    std::vector<TKombination> k;
    const int werte[] = {0, 4, 5, 36, 40, 41, 45, 46};
    // The seven hit fields get the same value, so row i + 1 shows werte[i] in whichever hit column
    // is asked.
    for (int v : werte) k.push_back(Kombi({1, 2, 3, 4, 5, 6}, 1, 1, {v, v, v, v, v, v, v}));
    Projekt(k);
    // A marker for the row's background: if the callback leaves the reference alone, 123 is still
    // there afterwards.
    constexpr TColor kGrund = 123;

    // count mode: no cell is coloured
    TrefferRueckstandModus = 0;
    for (int c = 1; c <= 15; ++c) {
        TColor f = kGrund;
        EXPECT_FALSE(P->SBGridIsColoredCell(c, 1, f));
        EXPECT_EQ(f, kGrund);
    }

    TrefferRueckstandModus = 1;
    struct Fall {
        int32_t m;
        int zeile;  // into werte
        TColor farbe;
    };
    // The scale from 0 to m has ten equal bands whose colours lie 1285 apart, from 16760510 for
    // the highest values to 16772075 for the lowest. For m = 45 a band is 4.5 wide: 41 is above
    // 40.5 and falls in the tenth, while 36 ends the eighth and begins the ninth, so the eighth
    // band's lighter colour is used.
    const Fall faelle[] = {
        {45, 5, 16760510},      // 41 >= 40.5: the deepest band
        {45, 4, 16761795},      // 40 lies in 36..40.5
        {45, 3, 16763080},      // 36 is the boundary of two bands: the lighter wins
        {45, 1, 16772075},      // 4 <= 4.5
        {45, 2, 16770790},      // 5 lies in 4.5..9
        {45, 6, 16760510},      // 45 = M
        {45, 7, kGrund},        // above M: the row's background
        {0, 0, 16772075},       // M = 0: every band holds, the lightest wins
        {0, 1, kGrund},
    };
    for (const Fall& f : faelle) {
        P->GroesteZahl.fill(f.m);
        TColor farbe = kGrund;
        // The result is true even for a value above the maximum, where the colour stays as passed
        // in, so the return value alone does not tell whether a band was found.
        EXPECT_TRUE(P->SBGridIsColoredCell(8, f.zeile + 1, farbe));
        EXPECT_EQ(farbe, f.farbe) << "M " << f.m << " v " << werte[f.zeile];
    }
    // each column has its own scale; NR, numbers and Aktiv stay uncoloured
    P->GroesteZahl = {45, 450, 0, 0, 0, 0, 0};
    TColor farbe = kGrund;
    EXPECT_TRUE(P->SBGridIsColoredCell(9, 6, farbe));
    EXPECT_EQ(farbe, 16772075u);
    for (int c : {1, 2, 7, 15}) EXPECT_FALSE(P->SBGridIsColoredCell(c, 1, farbe)) << c;
    // The mode is shared state outside this test, so it goes back to count mode.
    TrefferRueckstandModus = 0;
}

TEST_F(Aufbau, HitSumGridShowsActiveInactiveAndAll) {
    // The third row's active byte is 2, which counts as inactive: for 0T that gives 1 active, 10 +
    // 100 = 110 inactive and 111 in all.
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 1, {1, 2, 3, 4, 5, 6, 7}), Kombi({1, 2, 3, 4, 5, 7}, 0, 2, {10, 20, 30, 40, 50, 60, 70}),
             Kombi({1, 2, 3, 4, 5, 8}, 2, 3, {100, 0, 0, 0, 0, 0, 0})});
    P->TrefferSummeNeuErmittelnExecute();
    auto zeile = [&](int r) {
        QStringList t;
        for (int c = 1; c <= 8; ++c) t << P->ProjectTreffersummenSBGridGetCellData(c, r);
        return t;
    };
    EXPECT_EQ(zeile(1), QStringList({"Aktive", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(zeile(2), QStringList({"Deaktive", "110", "20", "30", "40", "50", "60", "70"}));
    EXPECT_EQ(zeile(3), QStringList({"Alle", "111", "22", "33", "44", "55", "66", "77"}));
    EXPECT_TRUE(P->ProjectTreffersummenSBGridGetCellData(9, 1).isEmpty());
    EXPECT_TRUE(P->ProjectTreffersummenSBGridGetCellData(1, 4).isEmpty());
    // 64-bit sums
    P->TrefferSumme[0] = 30000000000ull;
    // 30000000000 is above 4294967295, the limit of unsigned 32 bits. It shows up without another
    // recalculation, so the cell reads the stored sum, and TrefferSumme[0] is the total for 0T.
    EXPECT_EQ(zeile(3)[1], QStringLiteral("30000000000"));
}

// F1 inside the docked project window opens its page, and only that one; the menu
// item shows no key.
TEST_F(Aufbau, HelpItemAndF1OpenTheWindowsPage) {
    // The path ends in a slash because the page's relative path is appended directly. The page is
    // written below the test's own root, so the result does not depend on an installed program.
    const QString install = wurzel.Pfad() + "/opt/briso/";
    wurzel.DateiSchreiben("opt/briso/hilfe/hauptanwendung/hauptanwendung.html", "<html></html>");
    ProgrammOrdner = install;
    const QString seite = install + "hilfe/hauptanwendung/hauptanwendung.html";
    EXPECT_TRUE(Aktion("Hilfe2")->shortcut().isEmpty());
    Aktion("Hilfe2")->trigger();
    EXPECT_EQ(TestMeldungen::Hilfeseiten(), std::vector<QString>({seite}));
    // Cleared so that the next list shows the page opened by F1 and not the one from the menu.
    TestMeldungen::Hilfeseiten().clear();
    // F1 where the focus is (the pointer does not count)
    SystemZeiger(P->SBGrid->DG, P->SBGrid->DG->rect().center());
    EXPECT_TRUE(TasteF1(P->SBGrid->DG));
    EXPECT_EQ(TestMeldungen::Hilfeseiten(), std::vector<QString>({seite}));
    EXPECT_EQ(HilfeGezeigt(), seite);
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Aufbau, NotesWindowAndItsPlace) {
    ASSERT_NE(ProjektInfoForm, nullptr);
    EXPECT_EQ(ProjektInfoForm->windowTitle(), QStringLiteral("Projekt Informationen und Notizen"));
    EXPECT_TRUE(ProjektInfoForm->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ProjektInfoForm->Memo1->font().pixelSize(), 13);
    EXPECT_FALSE(ProjektInfoForm->isVisible());
    // designed at 0, 0: the frame there, not the client
    EXPECT_EQ(ProjektInfoForm->pos(), QPoint(0, 0));
    P->InfoDialogBtn->click();
    EXPECT_GE(ProjektInfoForm->geometry().top(), ProjektInfoForm->frameGeometry().top());
    EXPECT_TRUE(ProjektInfoForm->isVisible());
    EXPECT_FALSE(ProjektInfoForm->isModal());
    // line breaks as the project file keeps them
    ProjektInfoForm->NotizenSetzen(QStringLiteral("a\r\nb\rc\nd"));
    // CR LF, a lone CR and a lone LF each count as one break. The memo holds LF only and Notizen()
    // gives CR LF throughout, so text that comes in with mixed breaks goes out uniform.
    EXPECT_EQ(ProjektInfoForm->Memo1->toPlainText(), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(ProjektInfoForm->Notizen(), QStringLiteral("a\r\nb\r\nc\r\nd"));

    // the place is the frame's: its title bar stays on the screen
    ProjektInfoForm->resize(400, 300);
    ProjektInfoForm->move(120, 130);
    // Ending and starting again makes the window's place go through storage and back. The windows
    // are created anew, so P must be fetched from ProjektFenster before further use.
    Anwendung::Beenden();
    Anwendung::Starten();
    P = ProjektFenster;
    // pos() includes the frame and size() does not. Both are checked again after show(), since the
    // frame's real extent may be known only once the window is on screen.
    EXPECT_EQ(ProjektInfoForm->pos(), QPoint(120, 130));
    EXPECT_EQ(ProjektInfoForm->size(), QSize(400, 300));
    ProjektInfoForm->show();
    EXPECT_EQ(ProjektInfoForm->frameGeometry().topLeft(), QPoint(120, 130));
    EXPECT_EQ(ProjektInfoForm->size(), QSize(400, 300));
}

// One set of expectations per dialog. The dialog is given as a function so that pointers of
// different classes share one type. abbruch is nullptr where there is no cancel button, and
// ersteZeile has to equal one whole line of the text, trailing blank included, though not
// necessarily the first.
struct DialogFall {
    TZahlDialog* (*dialog)();
    const char* titel;
    QSize groesse;
    int von, bis, wert;
    const char* ok;
    const char* abbruch;
    const char* ersteZeile;
};

TEST_F(Aufbau, SmallDialogsWithTheirTextsRangesAndClamping) {
    const DialogFall faelle[] = {
        {[]() -> TZahlDialog* { return GeheZuZeileDlg; }, "Gehe zur Zeile im Projektfenster", {420, 133}, 1, 13983816,
         6991908, "Button1", "Button2", "Bitte geben Sie eine Zeilennummer ein, zu der im "},
        {[]() -> TZahlDialog* { return ZufaelligeForm; }, "Zufällige Kombinationen auswählen", {416, 141}, 1, 13983816, 12,
         "Button1", "Button2", "Bitte geben Sie ein wieviele zufällige Kombinationen "},
        {[]() -> TZahlDialog* { return sicher3richtigeDlg; }, "Sicher 3 Richtige Systemauswahl", {376, 130}, 1, 50000000,
         50000000, "OKBtn", nullptr, "Um unterschiedliche Systeme erzeugen zu "},
        {[]() -> TZahlDialog* { return VerteilungForm; }, "Gleiche Verteilung in 8 Kombis", {395, 135}, 1, 49, 25,
         "Button1", "OKBtn", "Bestimmen Sie eine der 49 Zahlen die Sie"},
        {[]() -> TZahlDialog* { return XteDeaktivierenForm; }, "Jede X-te Kombination deaktivieren", {431, 134}, 2,
         13983816, 2, "OKBtn", "Button1", "Wählen Sie welche X-te Kombi deaktiviert werden soll."},
        {[]() -> TZahlDialog* { return BlockzahlenAuswahlDlg; }, "Blockzahlen auswählen", {386, 121}, 2, 13983816, 12,
         "OKBtn", "Button1", "Wählen Sie aus wieviele Blockkombis erzeugt werden "},
        {[]() -> TZahlDialog* { return VervielfaeltigenForm; }, "Kombinationen vervielfältigen", {416, 135}, 2, 13983816, 2,
         "Button1", "Button2", "Bitte geben Sie ein wie oft die Aktivierten Kombinationen"},
    };
    for (const DialogFall& f : faelle) {
        TZahlDialog* d = f.dialog();
        ASSERT_NE(d, nullptr) << f.titel;
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.titel));
        // the designed size, grown where this font needs more room for the explanation
        EXPECT_GE(d->width(), f.groesse.width());
        EXPECT_GE(d->height(), f.groesse.height());
        const QStringList alle = d->Memo1->toPlainText().split(QChar('\n'));
        // Each line of the text is narrower than the field, so none wraps and the breaks seen are
        // those in the text itself.
        for (const QString& z : alle) EXPECT_LT(d->Memo1->fontMetrics().horizontalAdvance(z), d->Memo1->width());
        // The text ends before the input and the OK button begin, so a field grown for a wide font
        // does not cover them.
        EXPECT_LT(d->Memo1->geometry().right(), d->SpinEdit1->x());
        EXPECT_LT(d->Memo1->geometry().right(), d->OKKnopf->x());
        EXPECT_LE(d->OKKnopf->geometry().bottom(), d->height());
        EXPECT_EQ(d->SpinEdit1->MinValue(), f.von);
        EXPECT_EQ(d->SpinEdit1->MaxValue(), f.bis);
        EXPECT_EQ(d->SpinEdit1->Value(), f.wert);
        EXPECT_EQ(d->OKKnopf->objectName(), QLatin1String(f.ok));
        EXPECT_EQ(d->OKKnopf->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(d->OKKnopf->isDefault());
        if (f.abbruch) {
            ASSERT_NE(d->AbbruchKnopf, nullptr);
            EXPECT_EQ(d->AbbruchKnopf->objectName(), QLatin1String(f.abbruch));
            EXPECT_EQ(d->AbbruchKnopf->text(), QStringLiteral("&Abbruch"));
        } else {
            EXPECT_EQ(d->AbbruchKnopf, nullptr);
        }
        const QStringList zeilen = d->Memo1->toPlainText().split(QChar('\n'));
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(f.ersteZeile))) << zeilen.join('|').toStdString();
        EXPECT_TRUE(d->Memo1->isReadOnly());
        EXPECT_EQ(d->Memo1->palette().color(QPalette::Text), QColor(Qt::blue));

        // typed numbers outside the range arrive held to it
        const struct {
            QString getippt;
            int erwartet;
        } eingaben[] = {{QString::number(f.von - 1), f.von}, {QStringLiteral("999999999"), f.bis},
                        {QString::number(f.von + 1), f.von + 1}, {QStringLiteral("x"), f.von + 1}};
        // The order matters: x is no number and leaves the value of the entry before it. In the
        // dialog from 1 to 49, 0 gives 1, 999999999 gives 49, 2 gives 2, and x leaves the 2.
        for (const auto& e : eingaben) {
            // The handler runs inside exec() below, while e and d still exist, so it can capture
            // them by reference.
            ImDialog([&](QDialog* offen) {
                EXPECT_EQ(offen, d);
                d->SpinEdit1->SetText(e.getippt);
                d->OKKnopf->click();
            });
            EXPECT_EQ(d->exec(), QDialog::Accepted);
            EXPECT_EQ(d->SpinEdit1->Value(), e.erwartet) << e.getippt.toStdString();
        }
        ImDialog([&](QDialog*) {
            d->SpinEdit1->SetText(QString::number(f.bis));
            if (d->AbbruchKnopf) d->AbbruchKnopf->click();
            else {
                // Without a cancel button reject() must have no effect. OK then has to be clicked,
                // as exec() would otherwise not return.
                d->reject();  // offers no way out but OK
                EXPECT_TRUE(d->isVisible());
                d->OKKnopf->click();
            }
        });
        EXPECT_EQ(d->exec(), d->AbbruchKnopf ? QDialog::Rejected : QDialog::Accepted);
        // The dialogs stay alive between uses and keep the last number entered, so the starting
        // value is put back.
        d->SpinEdit1->SetValue(f.wert);
    }
}

} // namespace
