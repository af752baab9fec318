/*
 * Triggers the project window's menu actions by name and checks what they leave in the grids, the
 * shared rows in Kombinationen, the files and the message list. A test first loads rows through
 * Reihe or Projekt and scripts the dialogs to come: ImDialog takes a handler for a modal form,
 * Dateiwahlen the file names, TestMeldungen the answers to questions. After the trigger the result
 * is read from P. Bereit is the shared gate: at 0, going to a row, appending and importing do
 * nothing.
 */
#include "ProjektHilfen.h"

#include "common/PdfText.h"
#include "project/Projektdatei.h"
#include "project/windows/Exportieren.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "shell/windows/Drucker.h"
#include "shell/windows/Info.h"
#include "shell/windows/Stile.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using Ansicht = ProjektfensterTest;

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and its failure leaves only this helper, not the
// calling test. The QFile destructor flushes and closes the file on return, so the action under
// test reads the complete content.
void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

TEST_F(Ansicht, JumpsToTheFirstRowWithHits) {
    const int v = P->SBGrid->DG->VisibleRowCount();
    ASSERT_GT(v, 5);
    const int32_t n = 5 * v;
    // Kombinationen is used from index 1 to n, while TopRow counts from 0. With v = 10, n is 50
    // and a first hit in row 21 has to give TopRow 20. Starting at TopRow 0 makes a 0 afterwards
    // mean that nothing scrolled.
    auto mitTreffer = [&](std::initializer_list<int32_t> zeilen, int klasse) {
        Reihe(n);
        for (int32_t z : zeilen) Kombinationen[z].T[klasse] = 1;
        P->SBGrid->SetTopRow(0);
    };
    // a hit in the middle comes to the top ("mit erstem 3T" is class 3)
    mitTreffer({2 * v + 1, 4 * v}, 3);
    Aktion("abersteT6")->trigger();
    EXPECT_EQ(P->SBGrid->TopRow(), 2 * v);
    mitTreffer({n / 2}, 0);
    Aktion("abersteT0")->trigger();
    EXPECT_EQ(P->SBGrid->TopRow(), n / 2 - 1);
    // a hit in the first row, within the last page, or none: no scrolling
    for (int32_t zeile : {1, n - v, n}) {
        mitTreffer({zeile}, 5);
        Aktion("aberste5T")->trigger();
        EXPECT_EQ(P->SBGrid->TopRow(), 0) << zeile;
    }
    mitTreffer({}, 6);
    Aktion("aberste6T")->trigger();
    EXPECT_EQ(P->SBGrid->TopRow(), 0);
    // fewer rows than the grid shows: nothing
    Reihe(v - 1);
    Kombinationen[3].T[4] = 2;
    Aktion("aberste4T")->trigger();
    EXPECT_EQ(P->SBGrid->TopRow(), 0);

    // "Zeile X" proposes the middle and scrolls the chosen row to the top
    Reihe(n);
    Bereit = 1;
    // The handler has to be registered before the trigger, because it runs while the modal dialog
    // is open and the trigger returns only after that.
    ImDialog([&](QDialog* d) {
        EXPECT_EQ(d, GeheZuZeileDlg);
        EXPECT_EQ(GeheZuZeileDlg->SpinEdit1->Value(), n / 2);
        EXPECT_EQ(GeheZuZeileDlg->SpinEdit1->MaxValue(), n);
        GeheZuZeileDlg->SpinEdit1->SetText(QStringLiteral("37"));
        GeheZuZeileDlg->OKKnopf->click();
    });
    Aktion("Zeilex1")->trigger();
    EXPECT_EQ(P->SBGrid->TopRow(), 36);
    // not while another operation runs (no dialog)
    Bereit = 0;
    Aktion("Zeilex1")->trigger();
    EXPECT_EQ(P->SBGrid->TopRow(), 36);
}

TEST_F(Ansicht, ColumnColoursPrintingAndWindows) {
    const TColor neu = 0x123456u;
    bool bestaetigen = true;
    TColor angeboten = 0;
    // Replaces the colour dialog. It overwrites c even when it returns false, so the unchanged
    // column after the refused run proves that the caller discards c on refusal.
    P->Farbwahl = [&](TColor& c) {
        angeboten = c;
        c = neu;
        return bestaetigen;
    };
    const TColor alt5 = P->ProjectTreffersummenSBGrid->ColColor(5);
    bestaetigen = false;
    Aktion("N3Treffer1")->trigger();
    EXPECT_EQ(angeboten, P->SBGrid->ColColor(11));
    EXPECT_NE(P->SBGrid->ColColor(11), neu);
    bestaetigen = true;
    Aktion("N3Treffer1")->trigger();
    // Column 11 is 3T in the data grid and its sum is column 5, six places to the left; both have
    // to change together.
    EXPECT_EQ(P->SBGrid->ColColor(11), neu);
    EXPECT_EQ(P->ProjectTreffersummenSBGrid->ColColor(5), neu);
    EXPECT_NE(alt5, neu);
    Aktion("Z11")->trigger();
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(P->SBGrid->ColColor(c), neu) << c;
    EXPECT_NE(P->SBGrid->ColColor(8), neu);
    Aktion("Nummer1")->trigger();
    EXPECT_EQ(P->ProjectTreffersummenSBGrid->ColColor(1), neu);

    // printing: landscape under the window's caption
    Reihe(3);
    QTemporaryDir dir;
    QPrinter& drucker = Printer();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(dir.filePath("projekt.pdf"));
    // Portrait is set first so that the landscape found afterwards can only come from the print
    // action.
    drucker.setPageOrientation(QPageLayout::Portrait);
    P->setWindowTitle(QStringLiteral("Projektfenster   druck.qzr"));
    P->SBGrid->SelectAll();
    Aktion("Drucken1ClickAction")->trigger();
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(drucker.docName(), QStringLiteral("Projektfenster   druck.qzr"));
    EXPECT_EQ(PdfSeitenTexte(dir.filePath("projekt.pdf")).size(), 1);
    // Printer() returns a reference to a printer that outlives this test, so the path into dir is
    // cleared before the temporary directory disappears.
    drucker.setOutputFileName(QString());

    // the about box
    ImDialog([](QDialog* d) {
        EXPECT_EQ(d, InfoForm);
        d->done(QDialog::Accepted);
    });
    Aktion("Info")->trigger();
}

TEST_F(Ansicht, AppendingKeepsTheProjectsOwnName) {
    QTemporaryDir dir;
    Reihe(2);
    const QString dazu = dir.filePath("dazu.qzr");
    ASSERT_TRUE(P->SaveToFile(dazu, QString()));
    Reihe(3);
    P->fFilename = dir.filePath("mein.qzr");
    P->hasFileName = true;
    Dateiwahlen wahl;
    // Each file dialog takes the next name: the first run appends dazu, the second meets
    // kaputt.qzr, which is written shortly before it.
    wahl.antworten = {dazu, dir.filePath("kaputt.qzr")};
    Bereit = 1;
    Aktion("Projektdazuladen1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 5);
    EXPECT_EQ(P->fFilename, dir.filePath("mein.qzr"));
    EXPECT_TRUE(P->hasFileName);
    ASSERT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(wahl.gefragt[0].endung, QStringLiteral("qzr"));
    // The caption is brought up to date in an idle pass, so that pass is run by hand before the
    // caption is read.
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(P->windowTitle(), QStringLiteral("Projektfenster   mein.qzr"));
    // a file that is no project: refused, nothing changes
    schreiben(dir.filePath("kaputt.qzr"), QByteArray(500, 'x'));
    Bereit = 1;
    Aktion("Projektdazuladen1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 5);
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(P->fFilename, dir.filePath("mein.qzr"));
    // not while another operation runs
    Bereit = 0;
    Aktion("Projektdazuladen1")->trigger();
    // Still the two dialogs from before: the gate is tested ahead of the file question.
    EXPECT_EQ(wahl.gefragt.size(), 2u);
}

TEST_F(Ansicht, ExportThroughItsDialogAndTheOverwriteQuestion) {
    Projekt({Kombi({3, 11, 24, 30, 41, 48}), Kombi({1, 2, 3, 4, 5, 6}, 0)});
    QTemporaryDir dir;
    const QString pfad = dir.filePath("aus.csv");
    Dateiwahlen wahl;
    // Button1 goes on to the file dialog; OKBtn leaves the form without asking for a file, despite
    // its name. Assigning the list anew also drops the answer left unused by the cancelled run.
    auto exportieren = [&](bool ok, const QString& antwort) {
        wahl.antworten = {antwort};
        ImDialog([ok](QDialog* d) {
            EXPECT_EQ(d, ExportForm);
            (ok ? ExportForm->Button1 : ExportForm->OKBtn)->click();
        });
        Aktion("ExportierenAction")->trigger();
    };
    exportieren(false, pfad);
    EXPECT_TRUE(wahl.gefragt.empty());
    exportieren(true, pfad);
    ASSERT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(wahl.gefragt[0].art, Meldungen::DateiDialogArt::Speichern);
    EXPECT_EQ(wahl.gefragt[0].ordner, ProjekteOrdner);
    EXPECT_EQ(wahl.gefragt[0].name, QStringLiteral("Brisolanter Export.csv"));
    EXPECT_EQ(wahl.gefragt[0].endung, QStringLiteral("csv"));
    EXPECT_EQ(wahl.gefragt[0].filter, QStringLiteral("Komma getrennte Daten (*.csv)|*.csv|Alle Dateien (*.*)|*.*"));
    // Numbers are padded to two places, so the 3 brings its own blank after the one behind the
    // bracket. Lines end in CR LF, the last one included. The inactive second row is exported too.
    EXPECT_EQ(lesen(pfad), QByteArray("1)  3,11,24,30,41,48\r\n2)  1, 2, 3, 4, 5, 6\r\n"));
    EXPECT_EQ(Panel(7), QStringLiteral("Projektdaten werden Exportiert"));

    // an existing file: No keeps it
    ExportForm->CBZeilenNR->setChecked(false);
    // With row numbers now off, old and new content can be told apart: the kept file begins with
    // 1), the overwritten one with a blank.
    TestMeldungen::Antworten({QMessageBox::No});
    exportieren(true, pfad);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(TestMeldungen::Liste()[0].text,
              QStringLiteral("Die Datei \"") + pfad +
                  QStringLiteral("\" existiert bereits!       \r\n\r\nMöchten Sie diese wirklich überschreiben?"));
    EXPECT_EQ(TestMeldungen::Liste()[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(lesen(pfad).startsWith("1)"));
    exportieren(true, pfad);
    EXPECT_EQ(lesen(pfad), QByteArray(" 3,11,24,30,41,48\r\n 1, 2, 3, 4, 5, 6\r\n"));
    ExportForm->CBZeilenNR->setChecked(true);
}

TEST_F(Ansicht, ImportAndPasteReplaceTheProjectOnlyWithData) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("Zahlen vom Verein.csv");
    schreiben(datei, "Nr;Zahlen\r\n1) 7, 1, 12, 3, 44, 28\r\n2) 1 2 3 4 5\r\n3) 5;6;7;8;9;10\n");
    Reihe(4);
    P->fFilename = dir.filePath("alt.qzr");
    P->hasFileName = true;
    Dateiwahlen wahl;
    wahl.antworten = {datei};
    Aktion("Importieren1")->trigger();
    ASSERT_EQ(AnzahlKombinationen, 2);
    EXPECT_EQ(Zeile(1), QStringList({"1", "1", "3", "7", "12", "28", "44", "0", "0", "0", "0", "0", "0", "0", "T"}));
    EXPECT_EQ(Zeile(2).mid(0, 7), QStringList({"2", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(P->SBGrid->RowCount(), 2);
    EXPECT_EQ(wahl.gefragt[0].art, Meldungen::DateiDialogArt::Oeffnen);
    EXPECT_EQ(wahl.gefragt[0].endung, QStringLiteral("csv"));
    // named after the file read, in the projects folder; "Speichern" will ask where
    EXPECT_EQ(P->fFilename, ProjekteOrdner + QStringLiteral("Zahlen vom Verein.qzr"));
    EXPECT_FALSE(P->hasFileName);
    EXPECT_EQ(P->TrefferSumme[14 + 0], 0u);

    // a file without usable lines: the message, and the project and its name stay
    const QString leer = dir.filePath("leer.csv");
    schreiben(leer, "Kopf\r\n1,2,3\r\n");
    P->fFilename = dir.filePath("alt.qzr");
    P->hasFileName = true;
    wahl.antworten = {leer};
    Bereit = 1;
    Aktion("Importieren1")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 2);
    EXPECT_EQ(P->fFilename, dir.filePath("alt.qzr"));
    EXPECT_TRUE(P->hasFileName);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(TestMeldungen::Liste()[0].text,
              QStringLiteral("Es konnten keine Daten zum einfügen oder\r\nimportieren gefunden werden!"));
    // cancelled, or while another operation runs: nothing
    Bereit = 0;
    wahl.antworten = {datei};
    Aktion("Importieren1")->trigger();
    // The answer is still queued, so no file dialog was opened.
    EXPECT_EQ(wahl.antworten.size(), 1u);

    // the clipboard: text with six numbers a line; the rows pasted are a project of
    // their own, under a new name
    TestMeldungen::Leeren();
    Bereit = 1;
    // Line one carries a row number to drop, line two has empty fields between doubled separators,
    // line three has only three numbers and no line end. LF and CR LF are mixed.
    QGuiApplication::clipboard()->setText(QStringLiteral("12) 1 2 3 4 5 6\n;9;;10;;11;;12;;13;;14;\r\n1 2 3"));
    Aktion("EinfuegenAusZwischenablage")->trigger();
    ASSERT_EQ(AnzahlKombinationen, 2);
    EXPECT_EQ(Zeile(2).mid(0, 7), QStringList({"2", "9", "10", "11", "12", "13", "14"}));
    EXPECT_TRUE(QFileInfo(P->fFilename).fileName().startsWith(QStringLiteral("Projekt_"))) << P->fFilename.toStdString();
    // The x is a dummy file name: absolutePath() drops the last component, which leaves the folder
    // itself for the comparison.
    EXPECT_EQ(QFileInfo(P->fFilename).absolutePath(), QFileInfo(ProjekteOrdner + QStringLiteral("x")).absolutePath());
    EXPECT_TRUE(TestMeldungen::Liste().empty());
    // an empty clipboard keeps the project and says so
    QGuiApplication::clipboard()->clear();
    Aktion("EinfuegenAusZwischenablage")->trigger();
    EXPECT_EQ(AnzahlKombinationen, 2);
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
}

} // namespace
