/*
 * Checks what the idle pass does and when it runs, along with project window commands that depend
 * on the state it keeps. The pass can be run directly through Leerlauf::JetztAusfuehren or come
 * from an event loop that has nothing left to do. It sets Bereit to 1 and Abbruch to 0 and
 * rewrites the captions and status panels from the global tables. The tests therefore put wrong
 * values into those globals first and then look at what a pass leaves behind.
 */
#include "ProjektHilfen.h"

#include "filters/number/windows/ZweierForm.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/Fensterdienste.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

namespace {

using Leerlaufpass = ProjektfensterTest;

TEST_F(Leerlaufpass, WritesEveryPanelAndTheCaptionAndReArmsTheFlags) {
    // Of the flags 1, 0, 2, 1 only the two 1s count as Aktiviert. The 2 goes with the 0, so the
    // panels show 2 and 2.
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1), Kombi({1, 2, 3, 4, 5, 7}, 0), Kombi({1, 2, 3, 4, 5, 8}, 2),
             Kombi({1, 2, 3, 4, 5, 9}, 1)});
    // Every third draw is active, which matches the integer division in aktiv below: of 10 draws,
    // numbers 3, 6 and 9 would be active, and 10 / 3 is 3.
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) Ziehungen[d].Aktiv = d % 3 == 0;
    P->fFilename = QStringLiteral("/irgendwo/tief/Projekt_Sa_20240106_101010.qzr");
    P->StatusSetzen(QStringLiteral("Auswerten 1 / 2"));
    GezogeneZahlenForm->StatusSetzen(QStringLiteral("arbeitet"));
    // Emptied so that the 1176 expected below (49 * 48 / 2) can only have been written by the
    // pass.
    ZweierForm->StatusBar->Panels(1)->setText(QString());
    Bereit = 0;
    Abbruch = 1;

    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(Bereit, 1);
    EXPECT_EQ(Abbruch, 0);
    EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   Projekt_Sa_20240106_101010.qzr"));
    EXPECT_EQ(P->Titelleiste->text(), P->windowTitle());
    const QStringList projekt = {"Elemente", "4", "Aktiviert", "2", "Deaktiviert", "2", "Status", "Bereit"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Panel(i), projekt[i]) << i;
    const int32_t aktiv = kSamstage / 3;
    TStatusBar* z = GezogeneZahlenForm->StatusBar1;
    EXPECT_EQ(z->Panels(1)->text(), QString::number(kSamstage));
    EXPECT_EQ(z->Panels(3)->text(), QString::number(aktiv));
    EXPECT_EQ(z->Panels(5)->text(), QString::number(kSamstage - aktiv));
    EXPECT_EQ(z->Panels(7)->text(), QStringLiteral("Bereit"));
    // the filter windows' status bars
    EXPECT_EQ(ZweierForm->StatusBar->Panels(1)->text(), QStringLiteral("1176"));

    // a change of the project is counted on the next pass
    Kombinationen[2].Aktiv = 1;
    // The flag was written straight into the table, so the change has to be announced. Row 2 going
    // from 0 to 1 turns 2 and 2 into 3 and 1. The row count set to 0 further down is picked up
    // without this call.
    KombinationenGeaendert();
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(Panel(3), QStringLiteral("3"));
    EXPECT_EQ(Panel(5), QStringLiteral("1"));
    AnzahlKombinationen = 0;
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(Panel(1), QStringLiteral("0"));
    EXPECT_EQ(Panel(3), QStringLiteral("0"));
}

TEST_F(Leerlaufpass, RunsWhenTheLoopWaitsAlsoInsideAModalDialog) {
    // the program's idle handler is the project window's
    Bereit = 0;
    Abbruch = 1;
    ASSERT_TRUE(WarteBis([] { return Bereit == 1 && Abbruch == 0; }));

    // inside a modal dialog opened by a command that took Bereit
    Bereit = 0;
    // Stays 0 unless a pass runs inside the dialog's own loop. The timer must be prepared before
    // exec, which blocks until reject.
    uint8_t drinnen = 0;
    ImDialog([&](QDialog* d) {
        QTimer::singleShot(30, d, [&, d] {
            drinnen = Bereit;
            d->reject();
        });
    });
    XteDeaktivierenForm->exec();
    EXPECT_EQ(drinnen, 1);

    // not while a long loop only pumps
    Bereit = 0;
    // Pumping events must not count as idling: a pass here would set Bereit back to 1 while the
    // command still holds it.
    const uint64_t vorher = Leerlauf::AnzahlDurchlaeufe();
    for (int i = 0; i < 100; ++i) PendingEventsPumpen();
    EXPECT_EQ(Leerlauf::AnzahlDurchlaeufe(), vorher);
    EXPECT_EQ(Bereit, 0);
}

TEST_F(Leerlaufpass, AnIdleProgramDoesNotSpin) {
    Reihe(50000);
    P->TrefferSummeNeuErmittelnExecute();
    // Waits for the pass that shows the new rows, so that its work is not counted in the
    // measurement below.
    ASSERT_TRUE(WarteBis([&] { return Panel(1) == QStringLiteral("50000"); }));
    // with nothing to do the loop sleeps: a handful of passes in a quarter second, not thousands
    const uint64_t vorher = Leerlauf::AnzahlDurchlaeufe();
    QEventLoop schleife;
    QTimer::singleShot(250, &schleife, &QEventLoop::quit);
    schleife.exec();
    EXPECT_LT(Leerlauf::AnzahlDurchlaeufe() - vorher, 50u);
}

TEST_F(Leerlaufpass, CopySelectAllStopHintAndMenuEnabling) {
    QStringList kopiert;
    // Copied text lands in the local list instead of the clipboard. The recorder refers to that
    // list, so it is taken out again below before the list goes away.
    TSortBtnDrawGrid::SetzeZwischenablageSchreiber([&](const QString& t) {
        kopiert << t;
        return true;
    });
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 1, {4})});
    P->TrefferSummeNeuErmittelnExecute();
    // the data grid: all cells
    P->SBGridSelectCell();
    P->AllesMarkieren1Click();
    P->Kopieren3Click();
    ASSERT_EQ(kopiert.size(), 1);
    EXPECT_TRUE(kopiert[0].startsWith(QStringLiteral("1\t1\t2\t3\t4\t5\t6\t4\t")));
    EXPECT_EQ(Panel(7), QStringLiteral("In Zwischenablage kopieren..."));
    // the hit sums, selected last, even while the data grid has a selection
    P->ProjectTreffersummenSBGridSelectCell();
    EXPECT_EQ(P->LastSelection, 1);
    EXPECT_TRUE(P->ProjectTreffersummenSBGrid->SelectionVisible());
    EXPECT_FALSE(P->SBGrid->SelectionVisible());
    P->AllesMarkieren1Click();
    Aktion("Kopieren3")->trigger();
    ASSERT_EQ(kopiert.size(), 2);
    EXPECT_TRUE(kopiert[1].startsWith(QStringLiteral("Aktive\t4\t")));
    EXPECT_EQ(kopiert[1].count(QStringLiteral("\r\n")), 3);
    // LastSelection decides which grid is copied; at 0 neither is, and the list stays at two
    // entries.
    P->LastSelection = 0;
    P->Kopieren3Click();
    EXPECT_EQ(kopiert.size(), 2);
    TSortBtnDrawGrid::SetzeZwischenablageSchreiber({});

    // the stop button
    Abbruch = 0;
    P->SpeedButton3->click();
    EXPECT_EQ(Abbruch, 1);
    Abbruch = 0;

    // the hint names the list the draws window shows
    QEvent hinein(QEvent::Enter);
    // The hint is made when the pointer enters the button, so the event is sent again after the
    // list changes.
    QApplication::sendEvent(P->SpeedButton7, &hinein);
    EXPECT_EQ(P->SpeedButton7->toolTip(), QStringLiteral("Neues Projekt mit allen Samstagsziehungen ausgewertet erstellen"));
    GezogeneZahlenForm->LottoamMittwoch1Click();
    QApplication::sendEvent(P->SpeedButton7, &hinein);
    EXPECT_EQ(P->SpeedButton7->toolTip(), QStringLiteral("Neues Projekt mit allen Mittwochsziehungen ausgewertet erstellen"));
    GezogeneZahlenForm->LottoamSamstag1Click();

    // opening a menu enables export, ticket printing and printing only for a project,
    // pasting only with text on the clipboard
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5 6"));
    P->ActionMainMenuBar1Popup();
    for (QAction* a : {P->ExportierenAction, P->LottoscheineBedruckenAction, P->Drucken1ClickAction,
                       P->EinfuegenAusZwischenablage})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    AnzahlKombinationen = 0;
    QGuiApplication::clipboard()->clear();
    P->ActionMainMenuBar1Popup();
    for (QAction* a : {P->ExportierenAction, P->LottoscheineBedruckenAction, P->Drucken1ClickAction,
                       P->EinfuegenAusZwischenablage})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(Leerlaufpass, ServicesForTheOtherWindows) {
    Reihe(3);
    // Lowered directly, so the grid learns of the two remaining rows only through the service
    // call.
    Kombinationen.Anzahl = 2;
    Dienste::ProjektNeuZeichnen();
    EXPECT_EQ(P->SBGrid->RowCount(), 2);
    Dienste::ProjektStatus(QStringLiteral("Zahlensummen-Filter wird ausgeführt!"));
    EXPECT_EQ(Panel(7), QStringLiteral("Zahlensummen-Filter wird ausgeführt!"));
    Kombinationen[1].T[2] = 8;
    Dienste::TrefferSummeNeuErmitteln();
    EXPECT_EQ(P->TrefferSumme[2], 8u);
    // run counts and the in-row sort
    Projekt({Kombi({9, 3, 7, 1, 5, 2}, 0, 4, {1, 2})});
    P->ZeilenNachGroesseSortieren();
    EXPECT_EQ(Zeile(1), QStringList({"4", "1", "2", "3", "5", "7", "9", "1", "2", "0", "0", "0", "0", "0", "F"}));
    // Sorted, the row is 1 2 3 5 7 9: one run of three (1 2 3), three numbers standing alone (5,
    // 7, 9) and no run of six.
    EXPECT_EQ(P->GetDrillinge(1), 1);
    EXPECT_EQ(P->GetEinlinge(1), 3);
    EXPECT_EQ(P->GetSechslinge(1), 0);
    // gone with the window
    Anwendung::Beenden();
    // The hook is empty once the program has ended, and the service call after it must cope with
    // that.
    EXPECT_FALSE(Projektfenster().NeuZeichnen);
    Dienste::ProjektNeuZeichnen();
    Anwendung::Starten();
    // The earlier pointer belongs to the window that has ended, so P is fetched again after the
    // restart.
    P = ProjektFenster;
}

} // namespace
