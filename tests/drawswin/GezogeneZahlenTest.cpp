/*
 * Drives the running program's draws window through its buttons, menu actions and grid clicks,
 * then compares cell texts, status panels and the global list Ziehungen with values worked out in
 * the tests. The fixture starts the program on a copied draw history before each of its tests and
 * ends it afterwards. The helpers reach the window through the global GezogeneZahlenForm, so they
 * work only between Anwendung::Starten and Anwendung::Beenden. Columns and draws count from 1
 * here, while the inner grid DG counts from 0. The settings test uses no fixture, because its
 * settings file must exist before the start.
 */
#include "FensterHilfen.h"
#include "common/PdfText.h"
#include "common/TestHttpServer.h"
#include "draws/GezogeneZahlenBefehle.h"
#include "draws/ZiehungsAktivierung.h"
#include "draws/ZiehungsSortierung.h"
#include "draws/Ziehungsbestand.h"
#include "platform/IniDatei.h"
#include "shell/Linkliste.h"
#include "shell/windows/Drucker.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/Stile.h"
#include "shell/windows/StatusBar.h"
#include "simulation/SimZustand.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <bitset>
#include <cstring>
#include <vector>

namespace {

using GezogeneZahlen = ZiehungsfensterTest;

// The lookup goes by Qt object name, not by menu text. findChild returns nullptr for an unknown
// name and the callers trigger the result directly, so a name must match exactly.
QAction* aktion(const char* name) { return GezogeneZahlenForm->findChild<QAction*>(QLatin1String(name)); }

// The failed assertion leaves only this helper; the calling test runs on. The file is flushed and
// closed when f goes out of scope, so it is complete once the function returns.
void dateiSchreiben(const QString& p, const QByteArray& inhalt) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Bit n stands for the number n, so 1 to 49 need no offset and bit 0 stays clear. A value of 50 or
// more would make set throw std::out_of_range.
std::bitset<50> zahlen(const TZiehung& z) {
    std::bitset<50> b;
    for (uint8_t n : z.Z) b.set(n);
    return b;
}

// Lists NR in the present order of Ziehungen, which makes two sort orders comparable without
// comparing whole draws.
std::vector<int16_t> nummern() {
    std::vector<int16_t> n;
    for (const TZiehung& z : Ziehungen) n.push_back(z.NR);
    return n;
}

// Counts the paintings of the draws grid while f runs (and the events after it).
int malungen(const std::function<void()>& f) {
    struct Zaehler : QObject {
        int n = 0;
        // Returning false lets the paint event go on to the grid, so counting does not change what
        // is drawn. Qt may merge several update requests into one paint, so callers test only for
        // zero or more than zero.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } z;
    // The pointer is used again after f has run, so f must not close the window.
    QWidget* vp = GezogeneZahlenForm->SBGrid->DG->viewport();
    // Paints still pending from earlier steps are delivered before the filter is in place;
    // otherwise they would be counted as the work of f.
    QCoreApplication::processEvents();
    vp->installEventFilter(&z);
    f();
    // A widget update only posts its paint, so the events must be delivered before the count is
    // read.
    QCoreApplication::processEvents();
    vp->removeEventFilter(&z);
    return z.n;
}

// The settings file of a start under the current test root.
QString iniPfad() {
    // The globals are set up just long enough to copy the path out and are closed again, because
    // the caller starts the program itself later.
    GlobalsInitialisieren();
    const QString p = IniDateiName;
    GlobalsFinalisieren();
    return p;
}

} // namespace

TEST_F(GezogeneZahlen, ShowsTheRealHistoryInTwentySevenColumns) {
    EXPECT_EQ(F->parentWidget(), Frameform->PanelClientLeft);
    EXPECT_TRUE(F->isEnabled());
    // These two are assertions that stop the test, since the column loop and the row checks below
    // rest on the 27 columns and 3693 rows.
    ASSERT_EQ(F->SBGrid->ColCount(), 27);
    ASSERT_EQ(F->SBGrid->RowCount(), kSamstage);
    EXPECT_EQ(F->SBGrid->RowHeight(), 15);
    const QStringList titel = {"NR", "T",  "M",  "J",  "Wo", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "SZ", "G",     "U",
                               "H",  "T",  "S",  "RZD", "VR", "E1", "M2", "M3", "M4", "M5", "M6", "Aktiv", "Col 27"};
    const std::vector<TColor> farben = {clBlack, clBlue,   clBlue,  clBlue,  clGreen, clRed,  clRed,  clRed,  clRed,
                                        clRed,   clRed,    clMaroon, clGreen, clGreen, clNavy, clNavy, clBlue, clGreen,
                                        clRed,   clNavy,   clNavy,  clNavy,  clNavy,  clNavy, clNavy, clPurple, clBlack};
    const std::vector<int> breiten = {7, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 5, 5, 3, 3, 3, 3, 3, 3, 3, 4};
    for (int c = 1; c <= 27; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(F->SBGrid->ColCaption(c), titel[c - 1]);
        EXPECT_EQ(F->SBGrid->ColColor(c), farben[size_t(c - 1)]);
        // breiten holds 26 entries, so the last column must be left out of the width check to stay
        // within the vector.
        if (c <= 26) {
            EXPECT_EQ(F->SBGrid->ColWidth(c), breiten[size_t(c - 1)]);
        }
    }
    // first and last draw: 9.10.1955 3 12 13 16 23 41 and 18.7.2026 5 17 33 35 39 47 SZ 6
    EXPECT_EQ(Zeile(1), QStringList({"1", "9", "10", "1955", "40", "3", "12", "13", "16", "23", "41", "0", "2", "4",
                                     "1", "5", "108", "186", "0", "4", "1", "0", "0", "0", "0", "F", ""}));
    // The last row can be checked by hand: 5+17+33+35+39+47 is 176, none is even and six are odd,
    // four lie from 33 up and two up to 17. No two are neighbours, hence E1 is 6 and M2 to M6 are
    // 0; in the first row the pair 12 13 gives M2 1 and leaves four singles.
    EXPECT_EQ(Zeile(kSamstage), QStringList({"3693", "18", "7", "2026", "29", "5", "17", "33", "35", "39", "47", "6", "0",
                                             "6", "4", "2", "176", "125", "0", "6", "0", "0", "0", "0", "0", "F", ""}));
    // Rows 0 and 3694 lie just outside the valid range and must give empty texts in every column.
    EXPECT_EQ(Zeile(0), QStringList(27, QString()));
    EXPECT_EQ(Zeile(kSamstage + 1), QStringList(27, QString()));

    EXPECT_EQ(F->windowTitle(), "Gezogene Samstags Zahlen");
    EXPECT_EQ(F->Titelleiste->text(), "Gezogene Samstags Zahlen");
    EXPECT_TRUE(F->AuswahlLottoamSamstag->isChecked());
    EXPECT_FALSE(F->AuswahlLottoamMittwoch->isChecked());
    EXPECT_TRUE(F->SamstagBtn->isChecked());
    EXPECT_FALSE(F->MittwochBtn->isChecked());
    EXPECT_EQ(F->Vorrunde_lbl->text(), "1 Vorrunde");
    EXPECT_TRUE(F->VRFettCB->isChecked());
    EXPECT_FALSE(F->SBGrid->SelectionVisible());
    ASSERT_EQ(F->StatusBar1->PanelCount(), 8);
    EXPECT_EQ(Panel(0), "Elemente");
    EXPECT_EQ(Panel(6), "Status");
    EXPECT_FALSE(F->StatusBar1->Panels(2)->Glyph().isNull());
    EXPECT_FALSE(F->StatusBar1->Panels(4)->Glyph().isNull());
    EXPECT_EQ(AngemeldetesGrid(3), F->SBGrid);
    EXPECT_EQ(AngemeldetesFenster("GezogeneZahlenForm"), F);

    // the panels as the idle pass writes them
    SetzeAktiv(Ziehungen, 1, 10, 1);
    // An old sort message is put in first, so the later "Bereit" proves that StatusZahlenSetzen
    // replaces the text. The counts must add up: 10 active and 3683 inactive make 3693.
    F->StatusBar1->Panels(7)->setText("Elemente werden nach NR-Spalte sortiert");
    F->StatusZahlenSetzen();
    EXPECT_EQ(Panel(1), "3693");
    EXPECT_EQ(Panel(3), "10");
    EXPECT_EQ(Panel(5), "3683");
    EXPECT_EQ(Panel(7), "Bereit");
}

TEST_F(GezogeneZahlen, ServicesForTheOtherWindowsReachThisWindow) {
    Dienste::AlleZiehungenAktivieren();
    EXPECT_EQ(AktivMuster(), std::string(kSamstage, '1'));
    Dienste::AlleZiehungenDeaktivieren();
    EXPECT_EQ(AktivMuster(), std::string(kSamstage, '0'));
    Dienste::ZiehungsStatus("Zahlensummen-Filter wird ausgeführt!");
    EXPECT_EQ(Panel(7), "Zahlensummen-Filter wird ausgeführt!");
    // Draw 2000 is grid row 1999. It is in view when TopRow <= 1999 < TopRow + sichtbar, so the
    // two checks accept any scroll position that shows it.
    const int sichtbar = F->SBGrid->DG->VisibleRowCount();
    Dienste::ZiehungZeigen(2000);
    EXPECT_LE(F->SBGrid->TopRow(), 1999);
    EXPECT_GT(F->SBGrid->TopRow() + sichtbar, 1999);
    Dienste::ZiehungZeigen(1);
    EXPECT_EQ(F->SBGrid->TopRow(), 0);
    EXPECT_EQ(malungen([] { Dienste::ZiehungenNeuZeichnen(); }) > 0, true);
    // F is not used after this call. TearDown calls Beenden once more, so a second call must be
    // harmless.
    Anwendung::Beenden();
    // The callbacks the window had entered are empty again after the end, which leaves the
    // services nothing to call.
    EXPECT_FALSE(Ziehungsfenster().Status);
    EXPECT_FALSE(Ziehungsfenster().Allesdeaktivieren1Click);
    Dienste::AlleZiehungenAktivieren();  // no window: nothing happens
}

TEST_F(GezogeneZahlen, SortButtonsSortStablyAndAnnounceTheSortInPanelSeven) {
    // The clicks build on each other: each starts from the order and the sort direction the one
    // before left, so the entries cannot be rearranged freely. The last click puts the list back
    // into ascending NR order.
    const struct {
        int spalte;
        const char* text;  // what panel 7 shows; nullptr: no sort
        bool aufsteigend;
    } klicks[] = {
        {5, "Elemente werden absteigend nach Wochen-Spalte sortiert", false},  // first click on a column: descending
        {5, "Elemente werden nach Woche-Spalte sortiert", true},
        {12, "Elemente werden absteigend nach ZZ-Spalte sortiert", false},
        {12, "Elemente werden nach ZZ-Spalte sortiert", true},
        {18, "Elemente werden absteigend nach RZD-Spalte sortiert", false},
        {26, "Elemente werden absteigend nach Aktiv-Spalte sortiert", false},
        {27, nullptr, false},
        {8, "Elemente werden absteigend nach Z3-Spalte sortiert", false},
        {1, "Elemente werden absteigend nach NR-Spalte sortiert", false},
        {1, "Elemente werden nach NR-Spalte sortiert", true},
    };
    // Marks 101 draws as active, so the sort by column 26 has two different key values to
    // separate.
    SetzeAktiv(Ziehungen, 100, 200, 1);
    for (const auto& k : klicks) {
        SCOPED_TRACE(k.spalte);
        // the expected order: the previous order, stably sorted by the key
        std::vector<TZiehung> vorher(Ziehungen.begin(), Ziehungen.end());
        std::vector<TZiehung> erwartet = vorher;
        if (k.text)
            std::stable_sort(erwartet.begin(), erwartet.end(), [&](const TZiehung& a, const TZiehung& b) {
                // The key comes from the program's own function, so this test checks order,
                // stability and direction, not the key values themselves.
                const int64_t x = ZiehungsSchluessel(a, k.spalte), y = ZiehungsSchluessel(b, k.spalte);
                // Descending compares with x > y instead of reversing an ascending result. Draws
                // with equal keys thus keep their previous order in both directions.
                return k.aufsteigend ? x < y : x > y;
            });
        // Column 27 has no sort: the panel must keep its old text, and erwartet stays equal to
        // vorher, so the order must not change either.
        const QString panelVorher = Panel(7);
        F->SBGrid->SortBtn(k.spalte)->click();
        EXPECT_EQ(Panel(7), k.text ? QString::fromUtf8(k.text) : panelVorher);
        std::vector<int16_t> soll;
        for (const TZiehung& z : erwartet) soll.push_back(z.NR);
        EXPECT_EQ(nummern(), soll);
    }
}

TEST_F(GezogeneZahlen, BoldNumbersFollowThePreviousRowsOfTheCurrentOrder) {
    // bold exactly when the number is among the numbers of the rows r-1 .. r-k that exist
    auto pruefen = [&](int k, bool fett) {
        for (int r = 1; r <= kSamstage; ++r) {
            std::bitset<50> vorher;
            // The lower bound is cut at row 1. With k = 3, row 2 looks only at row 1, and row 1
            // has no predecessors, so nothing in it is bold.
            for (int i = std::max(1, r - k); i < r; ++i) vorher |= zahlen(Ziehungen[i]);
            for (int c = 6; c <= 11; ++c) {
                // b starts as true so that a getter which leaves it untouched is noticed wherever
                // plain text is expected.
                bool b = true;
                const QString t = F->SBGridGetCellData2(c, r, b);
                // Columns 6 to 11 hold the six numbers, so column 6 reads Z[0] and column 11 reads
                // Z[5].
                const uint8_t n = Ziehungen[r].Z[c - 6];
                ASSERT_EQ(t, QString::number(n));
                ASSERT_EQ(b, fett && vorher.test(n)) << "row " << r << " column " << c;
            }
            // no other column is bold
            for (int c : {1, 12, 19, 26, 27}) {
                bool b = true;
                F->SBGridGetCellData2(c, r, b);
                ASSERT_FALSE(b);
            }
        }
    };
    pruefen(1, true);
    // row 2 (16.10.1955: 3 12 18 30 32 49) shares 3 and 12 with row 1
    bool b = false;
    F->SBGridGetCellData2(6, 2, b);
    EXPECT_TRUE(b);
    F->SBGridGetCellData2(8, 2, b);
    EXPECT_FALSE(b);
    // Sorting rearranges Ziehungen itself, so the expected bold numbers must follow the new
    // neighbours, not the order of the draw dates.
    F->SBGrid->SortBtn(17)->click();  // by sum: new neighbours
    pruefen(1, true);
    // Two steps up from the starting count of 1 give 3 previous rows.
    F->SpinButton1UpClick();
    F->SpinButton1UpClick();
    pruefen(3, true);
    F->VRFettCB->click();
    EXPECT_FALSE(F->VRFettCB->isChecked());
    pruefen(3, false);
}

// The ink of a cell as the grid draws it: how far its pixels are from white in green
// (the numbers are red or green on a light ground; the cell's ground alone counts 0).
int64_t tinte(TSortBtnDrawGrid* g, int spalte, int zeile) {
    // grab renders the viewport at this moment, so the cell must be scrolled into view. The cell
    // rectangle is used directly as image coordinates, which holds at a device pixel ratio of 1.
    const QImage bild = g->DG->viewport()->grab().toImage();
    const QRect r = g->DG->CellRect(spalte - 1, zeile - 1);
    // The ground is sampled one pixel inside the top left corner, where no text may reach. With a
    // ground of 250, a pixel of green 50 adds 200; brighter pixels add 0 through the max.
    const int grund = qGreen(bild.pixel(r.left() + 1, r.top() + 1));
    int64_t summe = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) summe += std::max(0, grund - qGreen(bild.pixel(x, y)));
    return summe;
}

// With "VR-Fett" ticked the repeated numbers stand out from the start, in the font the
// grid has right after the settings were read (no font dialog in between): a bold cell
// carries clearly more ink than the same cell plain.
TEST_F(GezogeneZahlen, BoldNumbersAreDrawnBoldFromTheStart) {
    ASSERT_TRUE(F->VRFettCB->isChecked());
    TSortBtnDrawGrid* g = F->SBGrid;
    // Row 2 must be visible, because tinte measures only what the viewport paints.
    g->SetTopRow(0);
    // row 2 (3 12 18 30 32 49): 3 and 12 are bold, 18 is not
    const int64_t fett3 = tinte(g, 6, 2), fett12 = tinte(g, 7, 2), schlicht18 = tinte(g, 8, 2);
    F->VRFettCB->click();
    const int64_t ohne3 = tinte(g, 6, 2), ohne12 = tinte(g, 7, 2);
    // The plain number 18 serves as control: its ink must be exactly the same after the switch.
    EXPECT_EQ(tinte(g, 8, 2), schlicht18);
    // Integer form of "more than 1.25 times": plain ink of 1000 needs bold ink above 1250.
    EXPECT_GT(fett3 * 100, ohne3 * 125) << fett3 << " / " << ohne3;
    EXPECT_GT(fett12 * 100, ohne12 * 125) << fett12 << " / " << ohne12;
}

// At 12 points the percent columns are too narrow for some texts (the year "1955"):
// such a cell's hint holds its whole text, and every cell either fits or has it.
TEST_F(GezogeneZahlen, AtTwelvePointsEveryCutCellHasItsWholeTextAsHint) {
    // The lambda receives the font by reference, sets the size and answers true, so no dialog has
    // to be operated.
    ASSERT_TRUE(Action7Execute([](QFont& f) {
        f.setPointSize(12);
        return true;
    }));
    TSortBtnDrawGrid* g = F->SBGrid;
    g->SetTopRow(0);
    // Lets the events caused by the new font run before any cell width is measured.
    QCoreApplication::processEvents();
    ASSERT_EQ(F->SBGridGetCellData(4, 1), QStringLiteral("1955"));
    QFont fett = g->font();
    fett.setBold(true);
    // Bold text is wider, so it needs metrics of its own; measuring with the plain font would let
    // a cut bold number pass as fitting.
    const QFontMetrics normal(g->font(), g->DG->viewport()), breit(fett, g->DG->viewport());
    // Whether the year fits depends on the font of the machine, so the expected hint is calculated
    // instead of fixed.
    const bool jahrPasst = normal.horizontalAdvance(QStringLiteral("1955")) <= g->DG->CellRect(3, 0).width();
    EXPECT_EQ(g->ZellHinweis(4, 1), jahrPasst ? QString() : QStringLiteral("1955"));
    int geschnitten = 0;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 26; ++c) {
            bool b = false;
            const QString text = F->SBGridGetCellData2(c, r, b);
            const QString hinweis = g->ZellHinweis(c, r);
            // A cell with a hint must show its whole text there; one without must fit its column.
            // The texts "T" and "F" are left out of the width check.
            if (!hinweis.isEmpty()) {
                EXPECT_EQ(hinweis, text) << c << "/" << r;
                ++geschnitten;
            } else if (text != QStringLiteral("T") && text != QStringLiteral("F")) {
                EXPECT_LE((b ? breit : normal).horizontalAdvance(text), g->DG->CellRect(c - 1, r - 1).width())
                    << c << "/" << r;
            }
        }
    EXPECT_GT(geschnitten, 0);  // at this width and size some cells are cut
}

TEST_F(GezogeneZahlen, PreviousDrawsCountBetweenOneAndTwenty) {
    // VR must equal how many of a draw's own numbers occur in the k rows before it. The rows are
    // merged into one set, so a number drawn in several of them counts once.
    auto vrPruefen = [&](int k) {
        for (int r = 1; r <= kSamstage; ++r) {
            std::bitset<50> vorher;
            for (int i = std::max(1, r - k); i < r; ++i) vorher |= zahlen(Ziehungen[i]);
            ASSERT_EQ(Ziehungen[r].VR, (zahlen(Ziehungen[r]) & vorher).count()) << "row " << r;
        }
    };
    // Each step goes on from the count the last one left: 1 stays 1 on the way down, 2 plus 30
    // clicks stops at 20, and 19 minus 40 clicks stops at 1.
    const struct {
        bool hoch;
        int mal;
        int anzahl;
        const char* text;
    } schritte[] = {
        {false, 1, 1, "1 Vorrunde"},  {true, 1, 2, "2 Vorrunden"},   {true, 30, 20, "20 Vorrunden"},
        {false, 1, 19, "19 Vorrunden"}, {false, 40, 1, "1 Vorrunde"}, {true, 4, 5, "5 Vorrunden"},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.text);
        for (int i = 0; i < s.mal; ++i) (s.hoch ? F->SpinButton1Up : F->SpinButton1Down)->click();
        EXPECT_EQ(AnzahlVorrunden, s.anzahl);
        EXPECT_EQ(F->Vorrunde_lbl->text(), s.text);
        vrPruefen(s.anzahl);
    }
}

// Each case starts the program afresh. The table fixes two different defaults for bold: ticked
// without a settings file, but not ticked when a file exists and lacks the key. A count that is no
// number falls back to 1.
TEST(GezogeneZahlenSettings, ReadAtCreationAndWrittenAtTheEnd) {
    const struct {
        const char* name;
        QByteArray ini;  // empty: no settings file
        int anzahl;
        bool fett;
        const char* text;
    } faelle[] = {
        {"no settings file", {}, 1, true, "1 Vorrunde"},
        {"three previous draws, bold", "[Brisolanter]\r\nVR_Fett_Count=3\r\nVR_Fett_Checked=1\r\n", 3, true, "3 Vorrunden"},
        {"a settings file without the keys", "[Brisolanter]\r\nStyle=Slate Classico\r\n", 1, false, "1 Vorrunde"},
        {"a count that is no number", "[Brisolanter]\r\nVR_Fett_Count=drei\r\nVR_Fett_Checked=0\r\n", 1, false,
         "1 Vorrunde"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new root for each case keeps the file written by one run out of the next. It must
        // exist before iniPfad, which gives the path under the current root.
        TestWurzel w;
        w.ZiehungsdateienKopieren();
        const QString ini = iniPfad();
        if (!f.ini.isEmpty()) {
            // Opening a file for writing does not create missing folders, so the folder has to be
            // made first.
            QDir().mkpath(QFileInfo(ini).absolutePath());
            dateiSchreiben(ini, f.ini);
        }
        Anwendung::Starten();
        TGezogeneZahlenForm* F = GezogeneZahlenForm;
        EXPECT_EQ(AnzahlVorrunden, f.anzahl);
        EXPECT_EQ(F->Vorrunde_lbl->text(), f.text);
        EXPECT_EQ(F->VRFettCB->isChecked(), f.fett);
        // the VR column counted over that many previous draws: draw 3 (12 14 23 24 34 36) shares
        // 12 with draw 2 (3 12 18 30 32 49), and 12 and 23 with draws 1 and 2
        EXPECT_EQ(Ziehungen[3].VR, f.anzahl >= 2 ? 2 : 1);
        // Count and tick are moved away from the values read, 3 to 5 for example, so values left
        // over from the old file cannot pass as newly written ones.
        for (int i = 0; i < 2; ++i) F->SpinButton1UpClick();
        F->VRFettCB->setChecked(!f.fett);
        F->resize(600, 333);
        // The size is read back after resize because the window may not take exactly 600 by 333.
        // It is kept in locals because it is compared after the program has ended.
        const int breite = F->width(), hoehe = F->height();
        // The settings are written during the end, so the file can be read only after this call.
        Anwendung::Beenden();
        const TMemIniFile gelesen(ini);
        EXPECT_EQ(gelesen.ReadInteger("Brisolanter", "VR_Fett_Count", -1), f.anzahl + 2);
        // The default given here is the old value, and -1 for the numbers, so a missing key fails
        // the check.
        EXPECT_EQ(gelesen.ReadBool("Brisolanter", "VR_Fett_Checked", f.fett), !f.fett);
        EXPECT_EQ(gelesen.ReadInteger("Brisolanter", "Left_Wnd_Width", -1), breite);
        EXPECT_EQ(gelesen.ReadInteger("Brisolanter", "Left_Wnd_Height", -1), hoehe);
        EXPECT_TRUE(gelesen.ReadSection("GezogeneZahlen").contains("ColColor_27"));
    }
}

TEST_F(GezogeneZahlen, ClicksOnTheGridToggleTheAktivColumnAndOpenThePopup) {
    TDrawGrid* dg = F->SBGrid->DG;
    auto mitte = [&](int spalte, int zeile) { return dg->CellRect(spalte - 1, zeile - 1).center(); };
    // The patterns add up from click to click: the third click switches row 5 off again. Left
    // clicks in columns 3 and 25 and the right click in column 26 leave the bytes as they are, yet
    // each must cause a repaint.
    const struct {
        Qt::MouseButton knopf;
        int spalte, zeile;
        const char* danach;  // the Aktiv bytes of rows 1..6
    } klicks[] = {
        {Qt::LeftButton, 26, 5, "000010"}, {Qt::LeftButton, 26, 2, "010010"}, {Qt::LeftButton, 26, 5, "010000"},
        {Qt::LeftButton, 3, 2, "010000"},  {Qt::LeftButton, 25, 4, "010000"}, {Qt::RightButton, 26, 4, "010000"},
    };
    EXPECT_FALSE(F->SBGrid->SelectionVisible());
    int n = 0;
    for (const auto& k : klicks) {
        SCOPED_TRACE(++n);
        // The right click has to return while its menu is still open, since the checks below look
        // at the visible menu.
        const int gemalt = malungen([&] { Klicken(dg->viewport(), mitte(k.spalte, k.zeile), k.knopf); });
        EXPECT_GT(gemalt, 0);
        EXPECT_EQ(AktivMuster().substr(0, 6), k.danach);
    }
    // the right click remembered its cell and opened the popup menu
    EXPECT_EQ(F->Klickpunkt.X, 26);
    EXPECT_EQ(F->Klickpunkt.Y, 4);
    EXPECT_TRUE(F->PopupMenu1->isVisible());
    QStringList texte;
    for (QAction* a : F->PopupMenu1->actions()) texte << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(texte, QStringList({"Alles aktivieren", "Alles deaktivieren", "-", "Aktivieren bis hierher",
                                  "Aktivieren ab hier", "-", "Deaktivieren bis hierher", "Deaktivieren ab hier", "-",
                                  "Aufwerts bis alle Zahlen 1 mal gezogen", "Abwerts bis alle Zahlen 1 mal gezogen", "-",
                                  "Aufwerts bis alle Zahlen dieser Ziehung 1 mal gezogen"}));
    F->PopupMenu1->hide();
    // the first cell selection made the selection visible
    EXPECT_TRUE(F->SBGrid->SelectionVisible());
}

TEST_F(GezogeneZahlen, PopupToolsWorkFromTheRightClickedRow) {
    // before any right click the range tools have no row
    SetzeAktiv(Ziehungen, 1, kSamstage, 0);
    for (const char* name : {"abhieraktivieren1", "AktiviereAufwertsbisalleZahlen1malgezogen1",
                             "AktAufwertsbisalleZahlendieserZiehung1malgezogen1"}) {
        // With no remembered row these tools must change nothing; the check after the loop also
        // wants no repaint.
        aktion(name)->trigger();
        EXPECT_EQ(AktivMuster(), std::string(kSamstage, '0')) << name;
    }
    EXPECT_EQ(malungen([] { aktion("abhieraktivieren1")->trigger(); }), 0);

    const int R = 1000;
    // The handler is called directly, so row 1000 need not be scrolled into view. This also opens
    // the menu, which is closed again at once.
    F->SBGridCellMouseDown(Qt::RightButton, 4, R);
    F->PopupMenu1->hide();
    // the rows a walk covers, worked out here row by row
    auto aufwerts = [&](int erste, const std::bitset<50>& ziel) {
        // Walks towards row 1 and returns the row whose numbers complete ziel, that row included.
        // Masking with ziel ignores other numbers drawn on the way; if the goal is never reached,
        // the result is 1.
        std::bitset<50> b;
        int i = erste;
        for (; i > 1; --i) {
            b |= zahlen(Ziehungen[i]);
            if ((b & ziel) == ziel) break;
        }
        return i;
    };
    std::bitset<50> alle;
    for (int z = 1; z <= 49; ++z) alle.set(z);
    int abEnde = R;
    // The set lives as long as the loop, and the break comes before the increment, so abEnde is
    // the row that completes all 49 numbers, or the last row if none does.
    for (std::bitset<50> b; abEnde < kSamstage; ++abEnde) {
        b |= zahlen(Ziehungen[abEnde]);
        if (b == alle) break;
    }
    const int aufAlle = aufwerts(R, alle);
    // The walk starts one row earlier, because row 1000 holds all its own numbers already and
    // would end it at once. The matching case therefore expects row 1000 itself to stay inactive.
    const int aufDiese = aufwerts(R - 1, zahlen(Ziehungen[R]));
    // These assertions make sure the walks cover several rows; a range of a row or two would
    // hardly tell a right walk from a wrong one.
    ASSERT_LT(aufAlle, R - 5);
    ASSERT_GT(abEnde, R + 5);
    ASSERT_LT(aufDiese, R - 1);
    const int N = kSamstage;
    const struct {
        const char* aktion;
        char grund;
        int von, bis;
        char wert;
    } faelle[] = {
        {"bishierheraktivieren1", '0', 1, R, '1'},
        {"abhieraktivieren1", '0', R, N, '1'},
        {"bishierherdeaktivieren1", '1', 1, R, '0'},
        {"abhierdeaktivieren1", '1', R, N, '0'},
        {"Allesaktivieren1", '0', 1, N, '1'},
        {"Allesdeaktivieren1", '1', 1, N, '0'},
        {"AktiviereAufwertsbisalleZahlen1malgezogen1", '0', aufAlle, R, '1'},
        {"AktiviereAbwertsbisalleZahlen1malgezogen1", '0', R, abEnde, '1'},
        {"AktAufwertsbisalleZahlendieserZiehung1malgezogen1", '0', aufDiese, R - 1, '1'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aktion);
        // Every draw starts in the state opposite to wert, so each row the tool touches or misses
        // shows up. Row 1000 belongs to both halves: "bis hierher" covers 1 to 1000, "ab hier"
        // 1000 to 3693.
        SetzeAktiv(Ziehungen, 1, N, f.grund == '1');
        EXPECT_GT(malungen([&] { aktion(f.aktion)->trigger(); }), 0);
        EXPECT_EQ(AktivMuster(), Muster(N, f.grund, f.von, f.bis, f.wert));
    }
}

TEST_F(GezogeneZahlen, MenuAndButtonActivationTools) {
    const int N = kSamstage;
    std::string gerade(size_t(N), '0'), ungerade(size_t(N), '0');
    // Even and odd go by position in the list; the two patterns are exact opposites, which the two
    // cases for reversing rely on.
    for (int i = 1; i <= N; ++i) (i % 2 == 0 ? gerade : ungerade)[size_t(i - 1)] = '1';
    // Activating the even draws only adds: row 1, active beforehand, must stay active.
    std::string ersteUndGerade = gerade;
    ersteUndGerade[0] = '1';
    const std::string alle(size_t(N), '1'), keine(size_t(N), '0');
    // The lambdas copy this local pointer, so they need not capture the fixture.
    TGezogeneZahlenForm* f = F;
    const struct {
        const char* name;
        std::function<void()> ausloesen;
        std::string vorher, nachher;
    } faelle[] = {
        {"Alle Ziehungen aktivieren", [f] { f->AlleZiehungenaktivieren1->trigger(); }, gerade, alle},
        {"Alle Ziehungen deaktivieren", [f] { f->AlleZiehungendeaktivieren1->trigger(); }, gerade, keine},
        {"Alles aktivieren", [f] { f->SpeedButton4->click(); }, ungerade, alle},
        {"Alles deaktivieren", [f] { f->SpeedButton5->click(); }, ungerade, keine},
        {"Aktivierungen umkehren", [f] { f->Aktivierungenumkehren1->trigger(); }, gerade, ungerade},
        {"Aktivierung umschalten", [f] { f->SwapBtn->click(); }, ungerade, gerade},
        {"Gerade Ziehungen aktivieren", [f] { f->AktiviereallegeradenZiehungen1->trigger(); }, Muster(N, '0', 1, 1),
         ersteUndGerade},
        {"Ungerade Ziehungen aktivieren", [f] { f->AktivierealleungeradenZiehungen1->trigger(); }, keine, ungerade},
        {"Letzte Ziehung aktivieren", [f] { f->SpeedButton3->click(); }, gerade, Muster(N, '0', N, N)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The bytes are written straight into the list. malungen empties the event queue before it
        // counts, so the repaint it reports comes from the tool.
        for (int i = 1; i <= N; ++i) Ziehungen[i].Aktiv = fall.vorher[size_t(i - 1)] == '1';
        EXPECT_GT(malungen(fall.ausloesen), 0);
        EXPECT_EQ(AktivMuster(), fall.nachher);
    }
    // the last draw is in view
    EXPECT_EQ(F->SBGrid->TopRow(), N - F->SBGrid->DG->VisibleRowCount());
}
