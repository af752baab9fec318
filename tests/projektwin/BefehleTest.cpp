/*
 * Drives the project window's commands the way buttons, menus, dialogs and the grid do, and checks
 * the table, the sums, the status texts and the flags they leave behind. The tests fill the global
 * tables Ziehungen and Kombinationen, both counted from 1, run a command and compare the outcome
 * with small hand-worked cases or with a plain reference count. Bereit ties the steps together:
 * with 0 the guarded commands are refused, and many commands leave it at 0, so a test sets it to 1
 * or runs the idle pass before the next one. In TrefferSumme the slots 0 to 6 hold the sums over
 * the whole table, 7 to 13 those of the inactive rows and 14 to 20 those of the active ones.
 */
#include "ProjektHilfen.h"

#include "common/GridKlick.h"
#include "common/Referenz.h"
#include "project/Projektdatei.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "project/windows/ProjektInfo.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <bit>
#include <random>

namespace {

using Befehle = ProjektfensterTest;

// Only the draws given are active, with these numbers (the program's table, in memory).
void Ziehungen_(const std::vector<std::array<uint8_t, 6>>& zahlen) {
    // The flags are cleared over the whole table first, so draws beyond the given list cannot
    // count; their numbers stay as they were.
    for (TZiehung& z : Ziehungen) z.Aktiv = 0;
    for (size_t i = 0; i < zahlen.size(); ++i) {
        // The list counts from 0 and the table from 1: the first entry of zahlen becomes
        // Ziehungen[1].
        TZiehung& z = Ziehungen[static_cast<int32_t>(i) + 1];
        std::copy(zahlen[i].begin(), zahlen[i].end(), z.Z);
        z.Aktiv = 1;
    }
}

// Copies the seven counters of table row i into a std::array, so that one comparison covers them
// together and a failure prints them. The index is the position in the table, not the NR; after a
// sort the two differ.
std::array<uint16_t, 7> Treffer(int32_t i) {
    std::array<uint16_t, 7> t{};
    std::copy(std::begin(Kombinationen[i].T), std::end(Kombinationen[i].T), t.begin());
    return t;
}

// Follows a project of all combinations from its creation through an evaluation to two sorts. Each
// stage works on the table the one before has left, so the order of the blocks matters.
TEST_F(Befehle, NewProjectEvaluatedAndSortedVoll) {
    // Exactly the first 100 draws count, which is where the 100 in the sums further down comes
    // from.
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) Ziehungen[d].Aktiv = d <= 100;

    // not while another operation runs: nothing changes
    const QString vorher = P->fFilename, notizenVorher = ProjektInfoForm->Notizen();
    Bereit = 0;
    P->NeuesFilterprojekt1Click();
    EXPECT_EQ(AnzahlKombinationen, 0);
    EXPECT_EQ(P->fFilename, vorher);
    EXPECT_EQ(ProjektInfoForm->Notizen(), notizenVorher);

    // The refused call has left the flag at 0, so it has to be raised by hand before the same
    // command can run.
    Bereit = 1;
    P->NeuesFilterprojekt1Click();
    ASSERT_EQ(AnzahlKombinationen, kAlleKombinationen);
    const QRegularExpression name(QStringLiteral("^Projekt_(So|Mo|Di|Mi|Do|Fr|Sa)_\\d{8}_\\d{6}\\.qzr$"));
    const QString datei = QFileInfo(P->fFilename).fileName();
    EXPECT_TRUE(name.match(datei).hasMatch()) << datei.toStdString();
    EXPECT_EQ(P->fFilename, ProjekteOrdner + datei);
    EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   ") + datei);
    EXPECT_EQ(ProjektInfoForm->Notizen(), datei + QStringLiteral("\r\nGeben Sie hier Notizen über Ihr Projekt ein!"));
    EXPECT_EQ(P->SBGrid->RowCount(), kAlleKombinationen);
    EXPECT_EQ(Bereit, 0);
    EXPECT_FALSE(P->hasFileName);
    EXPECT_EQ(P->SBGridGetCellData(1, 45), QStringLiteral("45"));
    // With 1 2 3 4 5 fixed, the sixth number runs from 6 to 49, which makes 44 rows, so row 44 is
    // the last of that group. The fields are NR, six numbers, seven counters and the activation,
    // shown as T.
    EXPECT_EQ(Zeile(44), QStringList({"44", "1", "2", "3", "4", "5", "49", "0", "0", "0", "0", "0", "0", "0", "T"}));
    EXPECT_EQ(Zeile(kAlleKombinationen).mid(1, 6), QStringList({"44", "45", "46", "47", "48", "49"}));

    // the evaluation waits for the idle pass
    P->Trefferermittlung1Click();
    // Creating the project has left Bereit at 0, so the click above was refused and the counters
    // are still 0. The idle pass raises the flag again, and only then does the button below start
    // the evaluation.
    EXPECT_EQ(Treffer(1), (std::array<uint16_t, 7>{}));
    Leerlauf::JetztAusfuehren();
    // 13983816 is C(49, 6), the number of ways to choose 6 out of 49.
    EXPECT_EQ(Panel(1), QStringLiteral("13983816"));
    EXPECT_EQ(Panel(3), QStringLiteral("13983816"));
    EXPECT_EQ(Panel(5), QStringLiteral("0"));
    P->SpeedButton2->click();
    EXPECT_EQ(Bereit, 0);
    uint64_t alle = 0;
    for (int k = 0; k <= 6; ++k) {
        // Every row of the new project is active, so the sums of the active rows must equal the
        // total sums and those of the inactive rows must be 0.
        alle += P->TrefferSumme[size_t(k)];
        EXPECT_EQ(P->TrefferSumme[size_t(14 + k)], P->TrefferSumme[size_t(k)]);
        EXPECT_EQ(P->TrefferSumme[size_t(7 + k)], 0u);
    }
    // A draw raises exactly one of the seven counters in each combination, so 100 draws add up to
    // 100 times the number of rows, however the hits are spread.
    EXPECT_EQ(alle, 100ull * kAlleKombinationen);
    // Each draw is matched in full by just one combination, so 100 draws give 100 sixes.
    EXPECT_EQ(P->TrefferSumme[6], 100u);
    const std::vector<uint64_t> zuege = ReferenzAktiveZiehungen(Ziehungen);
    // The fixed seed repeats the same sample on every run with the same library; 2000 rows are
    // recounted instead of the nearly 14 million.
    std::mt19937 rng(7);
    for (int n = 0; n < 2000; ++n) {
        const int32_t i = std::uniform_int_distribution<int32_t>(1, kAlleKombinationen)(rng);
        std::array<uint16_t, 7> erwartet{};
        // Draw and combination are bit masks with one bit per number, so the bits set in both are
        // the hits, and their count picks the counter to raise.
        for (uint64_t z : zuege) ++erwartet[size_t(std::popcount(z & ReferenzMaske(Kombinationen[i].Z)))];
        ASSERT_EQ(Treffer(i), erwartet) << i;
    }

    // sorted by 3T descending through the grid's sort button
    Bereit = 1;
    // Grid column 8 + k shows counter k, so column 11 is T[3]. Columns 2 to 7 hold the six numbers
    // and column 15 the activation.
    P->SBGridSortButtonClick(11, false);
    EXPECT_EQ(Panel(7), QStringLiteral("Elemente werden absteigend nach T3-Spalte sortiert"));
    for (int32_t i = 2; i <= kAlleKombinationen; ++i)
        ASSERT_LE(Kombinationen[i].T[3], Kombinationen[i - 1].T[3]) << i;
    // refused while Bereit is 0; by NR the lexicographic order comes back
    const int32_t erste = Kombinationen[1].NR;
    P->SBGridSortButtonClick(1, true);
    EXPECT_EQ(Kombinationen[1].NR, erste);
    Bereit = 1;
    P->SBGridSortButtonClick(1, true);
    // The step of 9973 looks at about 1400 rows spread over the table. In the order of creation
    // row i carries NR i.
    for (int32_t i = 1; i <= kAlleKombinationen; i += 9973) ASSERT_EQ(Kombinationen[i].NR, i);
    EXPECT_EQ(Kombinationen[kAlleKombinationen].Z[0], 44);
}

// Walks one table through the backlogs, the plain evaluation, the mask evaluation and the
// comparison with the temporary rows. TrefferRueckstandModus carries over from step to step, so
// the steps cannot be swapped.
TEST_F(Befehle, EvaluationsAndBacklogsSwitchTheMode) {
    // the backlog example: draws with 3, 0, 3 and 1 hits for 1 2 3 4 5 6
    Ziehungen_({{1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}, {4, 5, 6, 30, 31, 32}, {1, 40, 41, 42, 43, 44}});
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 1), Kombi({20, 21, 22, 23, 24, 25}, 0, 2)});
    P->Trefferrueckstaende_ermittelnExecute();
    // A backlog is the number of active draws since the last one with k hits, or the number of
    // active draws if there was none. Row 1 had its last 0 in draw 2, so 4 - 2 = 2; its last 1 in
    // draw 4, so 0; its last 3 in draw 3, so 1. The hit counts 2, 4, 5 and 6 never came, so they
    // show 4.
    EXPECT_EQ(Treffer(1), (std::array<uint16_t, 7>{2, 0, 4, 1, 4, 4, 4}));
    EXPECT_EQ(Treffer(2), (std::array<uint16_t, 7>{0, 4, 4, 4, 4, 4, 2}));
    EXPECT_EQ(TrefferRueckstandModus, 1);
    // The largest backlog of each column over both rows: column 0 has 2 and 0, so 2; column 6 has
    // 4 and 2, so 4.
    EXPECT_EQ(P->GroesteZahl, (std::array<int32_t, 7>{2, 4, 4, 4, 4, 4, 4}));
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(P->SBGrid->ColCaption(8 + k), QString::number(k) + QChar('R'));
    // Backlogs are not hit counts, so the sums are 0 while the mode is on.
    for (uint64_t s : P->TrefferSumme) EXPECT_EQ(s, 0u);
    TColor farbe = 0;
    EXPECT_TRUE(P->SBGridIsColoredCell(8, 1, farbe));

    // the plain evaluation keeps the mode
    SSE42Vorhanden = 0;
    // a filter copied one active draw before the others were activated
    AktiveZiehungen[1] = Ziehungen[1];
    AktiveZiehungen.Anzahl = 1;
    const int32_t kopien = 1;
    Bereit = 1;
    P->Trefferermittlung1Click();
    // Hits of 3, 0, 3 and 1 make one 0, one 1 and two 3s. The counters hold hits again although
    // the mode is still on, which is why the sum checked below stays 0.
    EXPECT_EQ(Treffer(1), (std::array<uint16_t, 7>{1, 1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(TrefferRueckstandModus, 1);
    EXPECT_EQ(AnzahlAktiveZiehungen, 4);
    EXPECT_EQ(AktiveZiehungen.Anzahl, kopien);  // the filters' copies of the active draws stay as they were
    EXPECT_EQ(P->TrefferSumme[3], 0u);
    // With the flag back at 1 the same click takes the mask evaluation.
    SSE42Vorhanden = 1;

    // the mask evaluation leaves it: captions and sums come back
    Bereit = 1;
    P->Trefferermittlung1Click();
    EXPECT_EQ(TrefferRueckstandModus, 0);
    EXPECT_EQ(P->SBGrid->ColCaption(11), QStringLiteral("3T"));
    EXPECT_EQ(Treffer(2), (std::array<uint16_t, 7>{3, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(P->TrefferSumme[3], 2u);
    EXPECT_EQ(P->TrefferSumme[14 + 3], 2u);
    // The inactive row 2 had three draws without a hit, so slot 7 holds 3; the two 3s come from
    // the active row 1 and therefore show up in slots 3 and 17.
    EXPECT_EQ(P->TrefferSumme[7 + 0], 3u);
    EXPECT_FALSE(P->SBGridIsColoredCell(8, 1, farbe));

    // against the temporary window's rows, active or not
    TempKombinationen.Anzahl = 2;
    TempKombinationen[1] = {1, {1, 2, 3, 4, 5, 6}};
    TempKombinationen[2] = {2, {1, 2, 7, 8, 9, 10}};
    Bereit = 1;
    P->TrefferermittelnmitTemporremFenster1Click();
    // Row 1 shares six numbers with the first temporary row and two with the second. The earlier
    // counts are gone, so this evaluation replaces the counters instead of adding to them.
    EXPECT_EQ(Treffer(1), (std::array<uint16_t, 7>{0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(P->TrefferSumme[6], 1u);
    TempKombinationen.Anzahl = 0;

    // no active draw: the backlogs are all 0 and the mode stays off
    Ziehungen_({});
    P->Trefferrueckstaende_ermittelnExecute();
    EXPECT_EQ(Treffer(1), (std::array<uint16_t, 7>{}));
    EXPECT_EQ(TrefferRueckstandModus, 0);
}

// While the backlogs pump, a dropped project, "Projekt öffnen", a sort and the
// backlogs again are refused; the table comes out as without them, and Bereit as
// it was.
TEST_F(Befehle, NothingStartsInsideTheBacklogsPump) {
    Ziehungen_({{1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}, {4, 5, 6, 30, 31, 32}});
    Reihe(12000);
    // An undisturbed run supplies the expected table. It is copied because the second run below
    // refills the same global table.
    P->Trefferrueckstaende_ermittelnExecute();
    const std::vector<TKombination> erwartet(Kombinationen.begin(), Kombinationen.end());
    KombiTabelle klein(3);
    klein[++klein.Anzahl] = Kombi({1, 2, 3, 4, 5, 6}, 1, 1);
    const QString datei = wurzel.Pfad() + "/klein.qzr";
    ASSERT_TRUE(ProjektSpeichern(datei, klein, QString(), QString()));
    // The file dialog is answered with the small project, so opening it would really replace the
    // table if the command were not refused. The previous handler is kept and put back at the end.
    const Meldungen::Dateiwahl vorher = Meldungen::SetzeDateiwahl([&](const Meldungen::DateiAbfrage&) { return datei; });

    Reihe(12000);
    Pumpe::SetzeJedesMal(true);
    int pumpen = 0;
    SetzePumpHook([&] {
        // Only the first pump acts. A command that did start in here could pump as well and would
        // enter the hook again.
        if (++pumpen != 1) return;
        EXPECT_EQ(Bereit, 0);
        P->DateienFallengelassen({datei});
        P->Projektffnen1Click();
        P->SBGridSortButtonClick(2, false);
        P->Trefferrueckstaende_ermittelnExecute();
    });
    Bereit = 1;
    P->Trefferrueckstaende_ermittelnExecute();
    SetzePumpHook({});
    Pumpe::SetzeJedesMal(false);
    Meldungen::SetzeDateiwahl(vorher);
    // At least one more pump after the first shows that the backlogs carried on after the refused
    // commands.
    EXPECT_GE(pumpen, 2);
    EXPECT_EQ(Bereit, 1);
    ASSERT_EQ(AnzahlKombinationen, 12000);
    // The rows are compared byte for byte, with table row i against entry i - 1 of the copy.
    for (int32_t i = 1; i <= AnzahlKombinationen; ++i)
        ASSERT_EQ(std::memcmp(&Kombinationen[i], &erwartet[static_cast<size_t>(i - 1)], sizeof(TKombination)), 0) << i;
    // The refusals are silent: none of the commands may put up a message.
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

// Checks a stop pressed in the middle of an evaluation and one already pending when it begins. The
// two differ in the sums: the first keeps the old ones, the second has them at 0.
TEST_F(Befehle, StopButtonDuringAnEvaluation) {
    Ziehungen_({{1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}});
    Reihe(3000);
    for (TKombination& k : Kombinationen) k.T[1] = 2;
    // 3000 rows with 2 each give 6000, a value that can be recognised after the stop.
    P->TrefferSummeNeuErmittelnExecute();
    ASSERT_EQ(P->TrefferSumme[1], 6000u);

    Pumpe::SetzeJedesMal(true);
    int pumpen = 0;
    SetzePumpHook([&] {
        // The stop button can only be pressed from inside the pump, because the evaluation does
        // not return to the test before it ends.
        if (++pumpen == 1) P->SpeedButton3->click();
    });
    // adding to the counters: the stop clears them all, the sums stay as they were
    Bereit = 1;
    P->Trefferermittlung64Bit(true, false);
    EXPECT_GE(pumpen, 1);
    // Treffer expects a table position; passing the NR works here as long as the rows are numbered
    // in table order.
    for (const TKombination& k : Kombinationen) ASSERT_EQ(Treffer(k.NR), (std::array<uint16_t, 7>{})) << k.NR;
    EXPECT_EQ(P->TrefferSumme[1], 6000u);
    EXPECT_EQ(Panel(7), QStringLiteral("Treffer löschen"));
    EXPECT_EQ(Bereit, 0);
    EXPECT_EQ(Abbruch, 1);
    // the next idle pass re-arms both
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(Bereit, 1);
    EXPECT_EQ(Abbruch, 0);
    // Without the hook the next stop can come only from Abbruch, which is set by hand.
    SetzePumpHook({});

    // a stop already asked for: the counters are cleared before the first draw
    for (TKombination& k : Kombinationen) k.T[0] = 9;
    Abbruch = 1;
    P->Trefferermittlung1Click();
    EXPECT_EQ(Treffer(1), (std::array<uint16_t, 7>{}));
    EXPECT_EQ(P->TrefferSumme[0], 0u);  // cleared with the counters before the stop
    Pumpe::SetzeJedesMal(false);
}

TEST_F(Befehle, ActivationCommandsWithTheirTextsAndGuards) {
    // One command with the row clicked before it, the activation of the three rows before and
    // after as one digit per row, and the status text. The lambdas become plain function pointers
    // and so cannot capture, which is why they reach the window through ProjektFenster.
    struct Fall {
        void (*befehl)();
        int zeile;
        const char* vorher;
        const char* nachher;
        const char* text;
    };
    // Ranges include the clicked row: up to 2 turns 111 into 001, from 2 on turns it into 100. A
    // row outside the table, 0 or 5 with three entries, changes no row, yet the text still appears
    // with that number.
    const Fall faelle[] = {
        {[] { ProjektFenster->Allesdeaktivieren1Click(); }, 0, "111", "000", "Alles deaktivieren, wird ausgeführt"},
        {[] { ProjektFenster->Allesaktivieren1Click(); }, 0, "010", "111", "Alles aktivieren, wird ausgeführt"},
        {[] { ProjektFenster->bishierherdeaktivieren1Click(); }, 2, "111", "001", "1 bis 2 deaktivieren wird ausgeführt"},
        {[] { ProjektFenster->bishierheraktivieren1Click(); }, 2, "000", "110", "1 bis 2 aktivieren wird ausgeführt"},
        {[] { ProjektFenster->bishierheraktivieren1Click(); }, 5, "000", "000", "1 bis 5 aktivieren wird ausgeführt"},
        {[] { ProjektFenster->abhierdeaktivieren1Click(); }, 2, "111", "100", "Ab 2 bis 3 deaktivieren wird ausgeführt"},
        {[] { ProjektFenster->abhieraktivieren1Click(); }, 3, "000", "001", "Ab 3 bis 3 aktivieren wird ausgeführt"},
        {[] { ProjektFenster->abhieraktivieren1Click(); }, 0, "000", "000", "Ab 0 bis 3 aktivieren wird ausgeführt"},
        {[] { ProjektFenster->bishierherdeaktivieren1Click(); }, 0, "111", "111", "1 bis 0 deaktivieren wird ausgeführt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::vector<TKombination> k;
        // Each row gets T[0] = 1, so the active sum in slot 14 equals the number of active rows:
        // 110 gives 2.
        for (int i = 0; i < 3; ++i) k.push_back(Kombi({1, 2, 3, 4, 5, 6 + i}, f.vorher[i] - '0', i + 1, {1}));
        Projekt(k);
        P->TrefferSummeNeuErmittelnExecute();
        // Stands in for the right click, which stores column and row here; only the row matters to
        // these commands.
        P->Klickpunkt = QPoint(3, f.zeile);
        // nothing while another operation runs
        Bereit = 0;
        f.befehl();
        EXPECT_EQ(Aktivmuster(), f.vorher);
        Bereit = 1;
        f.befehl();
        EXPECT_EQ(Aktivmuster(), f.nachher);
        EXPECT_EQ(Panel(7), QString::fromUtf8(f.text));
        EXPECT_EQ(Bereit, 0);
        // The sums have to follow the new activation without a separate call to recompute them.
        EXPECT_EQ(P->TrefferSumme[14], uint64_t(std::count(f.nachher, f.nachher + 3, '1')));
    }
}

TEST_F(Befehle, GridClicksTogglePopupAndAreRefusedWhileBusy) {
    Frameform->activateWindow();
    Reihe(4);
    // The clicks need real cells on screen, so the test waits until the grid has laid out its
    // rows.
    ASSERT_TRUE(WarteBis([&] { return P->SBGrid->DG->VisibleRowCount() > 4; }));
    // A left click in the activation column flips that row only. Unlike the menu commands it
    // leaves Bereit at 1, so the click further down flips the row back without raising the flag.
    ZelleDruecken(*P->SBGrid, 15, 2, Qt::LeftButton);
    EXPECT_EQ(Aktivmuster(), "1011");
    EXPECT_EQ(P->TrefferSumme[14], 0u);
    // Neither a left click in another column nor the middle button in the activation column may
    // flip anything.
    ZelleDruecken(*P->SBGrid, 3, 2, Qt::LeftButton);
    ZelleDruecken(*P->SBGrid, 15, 3, Qt::MiddleButton);
    EXPECT_EQ(Aktivmuster(), "1011");
    ZelleDruecken(*P->SBGrid, 15, 2, Qt::LeftButton);
    EXPECT_EQ(Aktivmuster(), "1111");
    Bereit = 0;
    ZelleDruecken(*P->SBGrid, 15, 2, Qt::LeftButton);
    EXPECT_EQ(Aktivmuster(), "1111");
    Bereit = 1;

    ZelleDruecken(*P->SBGrid, 5, 3, Qt::RightButton);
    EXPECT_EQ(P->Klickpunkt, QPoint(5, 3));
    EXPECT_TRUE(P->PopupMenu1->isVisible());
    P->PopupMenu1->hide();
    // Uses the cell stored by the right click: from row 3 on, rows 3 and 4 go off.
    Aktion("abhierdeaktivieren1")->trigger();
    EXPECT_EQ(Aktivmuster(), "1100");
    Bereit = 1;
    Aktion("Allesaktivieren1")->trigger();
    EXPECT_EQ(Aktivmuster(), "1111");
    Bereit = 1;
    P->SpeedButton5->click();
    EXPECT_EQ(Aktivmuster(), "0000");
    Bereit = 1;
    P->SpeedButton4->click();
    EXPECT_EQ(Aktivmuster(), "1111");
}

TEST_F(Befehle, BlockzahlenThroughItsDialog) {
    // Types a number into the block dialog and closes it with OK or Cancel. The callback has to be
    // in place before the action is triggered, since it is what operates the dialog once it opens.
    auto waehlen = [&](const QString& zahl, bool ok) {
        ImDialog([=](QDialog* d) {
            EXPECT_EQ(d, BlockzahlenAuswahlDlg);
            BlockzahlenAuswahlDlg->SpinEdit1->SetText(zahl);
            (ok ? BlockzahlenAuswahlDlg->OKKnopf : BlockzahlenAuswahlDlg->AbbruchKnopf)->click();
        });
        Aktion("BlockzahlenErzeugen")->trigger();
    };
    Reihe(100);
    Kombinationen[50].Aktiv = 0;
    waehlen(QStringLiteral("12"), false);
    const std::string vorher = Aktivmuster();
    // Cancel leaves the activation alone, so only the row 50 switched off above is missing from
    // the 100.
    EXPECT_EQ(std::count(vorher.begin(), vorher.end(), '1'), 99);

    // a = 100 div 12 = 8: entries 1, 9, ..., 89; the activation before does not matter
    Kombinationen[9].Aktiv = 0;
    waehlen(QStringLiteral("12"), true);
    std::string erwartet(100, '0');
    // The string counts from 0: the index 8 * 11 = 88 is entry 89, the last of the twelve.
    for (int i = 0; i < 12; ++i) erwartet[size_t(8 * i)] = '1';
    EXPECT_EQ(Aktivmuster(), erwartet);
    EXPECT_EQ(P->TrefferSumme[14], 0u);
    // more blocks than entries: nothing changes; a typed 1 arrives as 2
    waehlen(QStringLiteral("101"), true);
    EXPECT_EQ(Aktivmuster(), erwartet);
    waehlen(QStringLiteral("1"), true);
    EXPECT_EQ(BlockzahlenAuswahlDlg->SpinEdit1->Value(), 2);
    // With 2 blocks the distance is 100 div 2 = 50, so entries 1 and 51 are active; the first 52
    // characters show both and the gap between them.
    EXPECT_EQ(Aktivmuster().substr(0, 52), "1" + std::string(49, '0') + "10");
    // The dialog object outlives the call and would otherwise keep the 2.
    BlockzahlenAuswahlDlg->SpinEdit1->SetValue(12);
}

TEST_F(Befehle, RemovalDuplicatesAndRenumbering) {
    // the inactive entries go, the others keep their order and are numbered anew
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 0, 1), Kombi({1, 2, 3, 4, 5, 7}, 1, 2, {0, 3}), Kombi({1, 2, 3, 4, 5, 8}, 2, 3),
             Kombi({1, 2, 3, 4, 5, 9}, 1, 4, {0, 4}), Kombi({1, 2, 3, 4, 5, 10}, 0, 5)});
    Bereit = 0;
    P->SpeedButton1->click();
    EXPECT_EQ(AnzahlKombinationen, 5);
    Bereit = 1;
    P->SpeedButton1->click();
    // Only rows with Aktiv 1 stay. The third row has Aktiv 2 and goes as well, leaving the old
    // rows 2 and 4.
    ASSERT_EQ(AnzahlKombinationen, 2);
    EXPECT_EQ(P->SBGrid->RowCount(), 2);
    EXPECT_EQ(Zeile(1).mid(0, 9), QStringList({"1", "1", "2", "3", "4", "5", "7", "0", "3"}));
    EXPECT_EQ(Zeile(2).mid(0, 9), QStringList({"2", "1", "2", "3", "4", "5", "9", "0", "4"}));
    // The counters move along with their rows, and the sums are taken over what is left: 3 + 4 =
    // 7.
    EXPECT_EQ(P->TrefferSumme[1], 7u);
    EXPECT_EQ(Panel(7), QStringLiteral("Deaktivierte Elemente werden entfernt"));

    // repeated 6-combinations: the first stays, inactive unrepeated ones come back
    const std::vector<TKombination> doppelt = {Kombi({1, 2, 3, 4, 5, 6}, 0, 7), Kombi({1, 2, 3, 4, 5, 6}, 1, 8),
                                               Kombi({7, 8, 9, 10, 11, 12}, 0, 9)};
    Projekt(doppelt);
    Bereit = 0;  // refused: only renumbered
    Aktion("Mehrfachvorhandene6erKombinationenentfernen1")->trigger();
    EXPECT_EQ(Aktivmuster(), "010");
    EXPECT_EQ(Nummern(), (std::vector<int32_t>{1, 2, 3}));
    Projekt(doppelt);
    Bereit = 1;
    Aktion("Mehrfachvorhandene6erKombinationenentfernen1")->trigger();
    // The activation from before plays no part: the first of the equal pair becomes active, the
    // second inactive, and the single third row active.
    EXPECT_EQ(Aktivmuster(), "101");
    EXPECT_EQ(Nummern(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Panel(7), QStringLiteral("Mehrfach vorhandene 6er Kombinationen werden deaktiviert!"));

    // subset duplicates: sharing one number is a repeated 1er, not a repeated 2er
    const std::vector<TKombination> teil = {Kombi({1, 2, 3, 4, 5, 6}, 0, 1), Kombi({1, 7, 8, 9, 10, 11}, 1, 2),
                                            Kombi({12, 13, 14, 15, 16, 17}, 0, 3), Kombi({1, 2, 3, 4, 5, 7}, 1, 4)};
    struct Fall {
        const char* aktion;
        const char* muster;
        const char* text;
    };
    // Rows are judged in table order. Row 2 shares only the 1 with row 1, so it drops out for
    // single numbers but stays from pairs upward. Row 4 has 1 2 3 4 5 in common with row 1 and
    // drops out in each case. Row 3 shares nothing and is active throughout.
    const Fall faelle[] = {
        {"DeaktiviereDoppelteEiner", "1010", "Kombinationen mit mehrfachen Einern werden deaktiviert"},
        {"DeaktiviereDoppelteZweier", "1110", "Kombinationen mit mehrfachen Zweiern werden deaktiviert"},
        {"DeaktiviereDoppelteDreier", "1110", "Kombinationen mit mehrfachen Dreiern werden deaktiviert"},
        {"DeaktiviereDoppelteVierer", "1110", "Kombinationen mit mehrfachen Vierern werden deaktiviert"},
        {"DeaktiviereDoppelteFuenfer", "1110", "Kombinationen mit mehrfachen Fünfern werden deaktiviert"},
    };
    for (const Fall& f : faelle) {
        Projekt(teil);
        Bereit = 1;
        Aktion(f.aktion)->trigger();
        EXPECT_EQ(Aktivmuster(), f.muster) << f.aktion;
        EXPECT_EQ(Panel(7), QString::fromUtf8(f.text));
    }
}

TEST_F(Befehle, SortButtonsWithTheirTexts) {
    // Aktiv ascending on 1 0 1 0: inactive first, 2 4 3 1
    Projekt({Kombi({1, 2, 3, 4, 5, 9}, 1, 1), Kombi({2, 3, 4, 5, 6, 8}, 0, 2), Kombi({3, 4, 5, 6, 7, 7}, 1, 3, {0, 0, 5}),
             Kombi({1, 5, 6, 7, 8, 9}, 0, 4, {0, 0, 5})});
    struct Fall {
        int spalte;
        bool auf;
        std::vector<int32_t> nr;
        const char* text;
    };
    // Each case sorts the order left by the one before, so they cannot be rearranged. Equal
    // entries need not keep their order: sorting 1 2 3 4 by activation puts the active rows as 3
    // 1, and the last case turns 4 3 2 1 into 3 1 2 4.
    const Fall faelle[] = {
        {15, true, {2, 4, 3, 1}, "Elemente werden aufsteigend nach Aktiv-Spalte sortiert"},
        {1, true, {1, 2, 3, 4}, "Elemente werden nach NR-Spalte sortiert"},
        {1, false, {4, 3, 2, 1}, "Elemente werden nach NR-Spalte sortiert"},
        {3, true, {1, 2, 3, 4}, "Elemente werden aufsteigend nach S2-Spalte sortiert"},
        {3, false, {4, 3, 2, 1}, "Elemente werden absteigend nach Z2-Spalte sortiert"},
        {10, false, {4, 3, 2, 1}, "Elemente werden absteigend nach T2-Spalte sortiert"},
        {8, true, {4, 3, 2, 1}, "Elemente werden aufsteigend nach T0-Spalte sortiert"},
        {15, false, {3, 1, 2, 4}, "Elemente werden absteigend nach Aktiv-Spalte sortiert"},
    };
    for (const Fall& f : faelle) {
        Bereit = 1;
        P->SBGridSortButtonClick(f.spalte, f.auf);
        // The rows keep their NR when sorted, so the list of numbers shows the new order directly.
        EXPECT_EQ(Nummern(), f.nr) << f.text;
        EXPECT_EQ(Panel(7), QString::fromUtf8(f.text));
        EXPECT_EQ(Bereit, 0);
    }
    // the grid's own button reaches the same dispatcher
    Bereit = 1;
    P->SBGrid->SortierSchaltflaecheKlick(1);
    EXPECT_EQ(Panel(7), QStringLiteral("Elemente werden nach NR-Spalte sortiert"));
}

} // namespace
