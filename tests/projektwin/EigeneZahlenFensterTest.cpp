// The own-number window and its picker in the running program.
#include "ProjektHilfen.h"
#include "common/GridKlick.h"
#include "platform/IniDatei.h"
#include "project/EigeneZahlen.h"
#include "project/windows/EigeneZahlenForm.h"
#include "shell/windows/Stile.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

class EigeneZahlenFenster : public ProjektfensterTest {
protected:
    void SetUp() override {
        ProjektfensterTest::SetUp();
        E = EigeneZahlenForm;
        ASSERT_NE(E, nullptr);
        ASSERT_NE(EigeneEingebenDlg, nullptr);
    }
    QString EPanel(int i) const { return E->StatusBar1->Panels(i)->text(); }
    QAction* EAktion(const char* name) const { return E->Aktion(QLatin1String(name)); }
    // A press on a cell of the picker's board, where the user clicks.
    static void brettDruecken(int c, int r, Qt::MouseButton knopf = Qt::LeftButton) {
        TZahlenBrettFeld* f = EigeneEingebenDlg->DrawGrid1;
        const QPoint p = f->Zelle(c, r).center();
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), QPointF(f->mapToGlobal(p)), knopf, knopf,
                          Qt::NoModifier);
        QApplication::sendEvent(f, &druck);
    }
    // A new row ticked on the board, cells given as numbers.
    void reiheEingeben(std::initializer_list<int> zahlen, bool ok = true) {
        std::vector<int> z(zahlen);
        ImDialog([z, ok](QDialog* d) {
            EXPECT_EQ(d, EigeneEingebenDlg);
            size_t geklickt = 0;
            for (int n : z) {
                // OK only with six ticked
                EXPECT_EQ(EigeneEingebenDlg->Button1->isEnabled(), geklickt >= 6);
                brettDruecken((n - 1) % 7 + 1, (n - 1) / 7 + 1);
                ++geklickt;
            }
            EXPECT_EQ(EigeneEingebenDlg->Button1->isEnabled(), z.size() >= 6);
            (ok ? EigeneEingebenDlg->Button1 : EigeneEingebenDlg->Button2)->click();
        });
        E->SpeedButton3->click();
    }
    QStringList reihe(int r) const {
        QStringList t;
        for (int c = 1; c <= 8; ++c) t << E->SBGridGetCellData(c, r);
        return t;
    }
    QString datei(const char* name) const { return ProjekteOrdner + QLatin1String(name); }

    TEigeneZahlenForm* E = nullptr;
};

} // namespace

TEST_F(EigeneZahlenFenster, WindowInTheProgram) {
    EXPECT_EQ(AngemeldetesFenster(QStringLiteral("EigeneZahlenForm")), E);
    EXPECT_EQ(AngemeldetesGrid(8), E->SBGrid);
    EXPECT_STREQ(GridEintrag(8).fenster, "EigeneZahlenForm");
    EXPECT_TRUE(E->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(E->minimumSize(), QSize(390, 200));

    // the main window's item shows it; closing hides it
    EXPECT_FALSE(E->isVisible());
    Frameform->EigeneZahlenEingebenAction->trigger();
    EXPECT_TRUE(E->isVisible());
    E->close();
    EXPECT_FALSE(E->isVisible());

    QStringList menues;
    for (QAction* a : E->MainMenu1->actions()) menues << a->text();
    EXPECT_EQ(menues, QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    EXPECT_EQ(EAktion("NeueZahlenreiheeingeben1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(EAktion("Hilfe1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(E->SBGrid->ColCount(), 8);
    EXPECT_EQ(E->SBGrid->RowCount(), 0);
    EXPECT_EQ(E->SBGrid->ColColor(1), clBlack);
    EXPECT_EQ(E->SBGrid->ColColor(4), clRed);

    // the idle pass: caption and counts
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(E->windowTitle(), QStringLiteral("Eigene Zahlen   Eigene Zahlen.qez"));
    EXPECT_EQ(EPanel(0), QStringLiteral("Elemente"));
    EXPECT_EQ(EPanel(1), QStringLiteral("0"));
    EXPECT_EQ(reihe(1), QStringList(8, QString()));

    // F1: the window's own page (shown, or named when it is not installed)
    TestMeldungen::Leeren();
    EAktion("Hilfe1")->trigger();
    const QString seite = QStringLiteral("eigenezahlen/eigenezahlen.html");
    ASSERT_EQ(TestMeldungen::Hilfeseiten().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Hilfeseiten()[0].endsWith(seite));
    EXPECT_TRUE(HilfeGezeigt().endsWith(seite)) << HilfeGezeigt().toStdString();
}

TEST_F(EigeneZahlenFenster, NewRowsFromTheBoardAndTheActiveColumn) {
    reiheEingeben({49, 8, 1, 30, 2, 9});
    reiheEingeben({5, 6, 7}, false);                // cancelled
    reiheEingeben({10, 11, 12, 13, 14, 15, 16});    // the seventh click changes nothing
    ASSERT_EQ(AnzahlEigeneZahlen, 2);
    EXPECT_EQ(E->SBGrid->RowCount(), 2);
    EXPECT_EQ(reihe(1), QStringList({"1", "1", "2", "8", "9", "30", "49", "T"}));
    EXPECT_EQ(reihe(2), QStringList({"2", "10", "11", "12", "13", "14", "15", "T"}));

    // a right click on the board changes no mark; the picker starts empty each time
    ImDialog([](QDialog*) {
        EXPECT_EQ(EigeneEingebenDlg->Brett.AnzahlMarkiert(), 0);
        brettDruecken(1, 1, Qt::RightButton);
        EXPECT_EQ(EigeneEingebenDlg->Brett.AnzahlMarkiert(), 0);
        EigeneEingebenDlg->reject();
    });
    EAktion("NeueZahlenreiheeingeben1")->trigger();

    // the Aktiv column toggles with the left button only
    E->show();
    ASSERT_TRUE(WarteBis([&] { return E->SBGrid->DG->viewport()->height() > 50; }));
    ZelleDruecken(*E->SBGrid, 8, 2, Qt::LeftButton);
    ZelleDruecken(*E->SBGrid, 7, 1, Qt::LeftButton);
    ZelleDruecken(*E->SBGrid, 8, 1, Qt::RightButton);
    EXPECT_EQ(reihe(2)[7], QStringLiteral("F"));
    EXPECT_EQ(reihe(1)[7], QStringLiteral("T"));
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(EPanel(1), QStringLiteral("2"));
    EXPECT_EQ(EPanel(3), QStringLiteral("1"));
    EXPECT_EQ(EPanel(5), QStringLiteral("1"));

    // removal keeps the active rows in order, numbered from 1
    reiheEingeben({20, 21, 22, 23, 24, 25});
    Leerlauf::JetztAusfuehren();
    EAktion("DeaktivierteZahlenreihenentfernen1")->trigger();
    ASSERT_EQ(AnzahlEigeneZahlen, 2);
    EXPECT_EQ(reihe(2), QStringList({"2", "20", "21", "22", "23", "24", "25", "T"}));

    // a full list takes no row and shows no board
    while (AnzahlEigeneZahlen < kMaxEigeneZahlen) ASSERT_TRUE(EigeneZahlAnhaengen(EigeneZahlen, {1, 2, 3, 4, 5, 6}));
    TestMeldungen::Leeren();
    E->NeueZahlenreiheeingeben1Click();
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(TestMeldungen::Liste()[0].text, kEigeneZahlenVoll);
    EXPECT_EQ(AnzahlEigeneZahlen, kMaxEigeneZahlen);
}

TEST_F(EigeneZahlenFenster, FilesOpenSaveAndSaveAs) {
    Dateiwahlen wahl;
    QDir().mkpath(ProjekteOrdner);
    reiheEingeben({1, 2, 3, 4, 5, 6});
    reiheEingeben({7, 8, 9, 10, 11, 12});
    Leerlauf::JetztAusfuehren();

    // "Speichern" without a name asks for one, in the projects folder
    wahl.antworten = {datei("a.qez")};
    EAktion("Speichern1")->trigger();
    ASSERT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(wahl.gefragt[0].art, Meldungen::DateiDialogArt::Speichern);
    EXPECT_EQ(wahl.gefragt[0].ordner, ProjekteOrdner);
    EXPECT_EQ(wahl.gefragt[0].name, kEigeneZahlenStandardName);
    EXPECT_EQ(wahl.gefragt[0].endung, QStringLiteral("qez"));
    EXPECT_EQ(QFile(datei("a.qez")).size(), 402 + 20);
    EXPECT_TRUE(E->hasFilename);
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(E->windowTitle(), QStringLiteral("Eigene Zahlen   a.qez"));

    // then it writes back at once
    reiheEingeben({13, 14, 15, 16, 17, 18});
    Leerlauf::JetztAusfuehren();
    EAktion("Speichern1")->trigger();
    EXPECT_EQ(wahl.gefragt.size(), 1u);
    EXPECT_EQ(QFile(datei("a.qez")).size(), 402 + 30);

    // "Neu" forgets the name: the next "Speichern" asks again
    EAktion("Neu1")->trigger();
    EXPECT_EQ(AnzahlEigeneZahlen, 0);
    EXPECT_FALSE(E->hasFilename);
    Leerlauf::JetztAusfuehren();
    EAktion("Speichern1")->trigger();  // cancelled
    EXPECT_EQ(wahl.gefragt.size(), 2u);

    // open: the list, the name and the caption
    Leerlauf::JetztAusfuehren();
    wahl.antworten = {datei("a.qez")};
    EAktion("ffnen1")->trigger();
    EXPECT_EQ(wahl.gefragt.back().art, Meldungen::DateiDialogArt::Oeffnen);
    ASSERT_EQ(AnzahlEigeneZahlen, 3);
    EXPECT_EQ(E->SBGrid->RowCount(), 3);
    EXPECT_EQ(E->fFilename, datei("a.qez"));
    EXPECT_EQ(E->windowTitle(), QStringLiteral("Eigene Zahlen ") + datei("a.qez"));
    // "Speichern" after an open writes back without a question
    Leerlauf::JetztAusfuehren();
    EAktion("DeaktivierteZahlenreihenentfernen1")->trigger();  // nothing inactive: the rows stay
    Leerlauf::JetztAusfuehren();
    const size_t gefragtVorher = wahl.gefragt.size();
    ASSERT_TRUE(QFile::remove(datei("a.qez")));
    EAktion("Speichern1")->trigger();
    EXPECT_EQ(wahl.gefragt.size(), gefragtVorher);
    EXPECT_EQ(QFile(datei("a.qez")).size(), 402 + 30);

    // a refused file: the message, list and name as they were
    const QString fremd = datei("fremd.qez");
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(399, 'x'));
    f.close();
    Leerlauf::JetztAusfuehren();
    TestMeldungen::Leeren();
    wahl.antworten = {fremd};
    EAktion("ffnen1")->trigger();
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(TestMeldungen::Liste()[0].text, kKeineEigeneZahlenDatei);
    EXPECT_EQ(AnzahlEigeneZahlen, 3);
    EXPECT_EQ(E->fFilename, datei("a.qez"));

    // save as onto an existing file: No asks again, Cancel keeps the name, Yes writes
    Leerlauf::JetztAusfuehren();
    TestMeldungen::Leeren();
    TestMeldungen::Antworten({QMessageBox::No, QMessageBox::Cancel});
    wahl.antworten = {fremd, fremd};
    EAktion("Speichernals1")->trigger();
    EXPECT_EQ(TestMeldungen::Liste().size(), 2u);
    EXPECT_EQ(QFile(fremd).size(), 399);
    EXPECT_EQ(E->fFilename, datei("a.qez"));
    Leerlauf::JetztAusfuehren();
    TestMeldungen::Antworten({QMessageBox::Yes});
    wahl.antworten = {fremd};
    EAktion("Speichernals1")->trigger();
    EXPECT_EQ(QFile(fremd).size(), 402 + 30);
    EXPECT_EQ(E->fFilename, fremd);

    // none of them while another operation runs
    Bereit = 0;
    const size_t gefragt = wahl.gefragt.size();
    for (const char* a : {"ffnen1", "Speichern1", "Speichernals1", "DeaktivierteZahlenreihenentfernen1"})
        EAktion(a)->trigger();
    EXPECT_EQ(wahl.gefragt.size(), gefragt);
    EXPECT_EQ(AnzahlEigeneZahlen, 3);
}

TEST_F(EigeneZahlenFenster, TransfersAskBeforeReplacingTheProject) {
    reiheEingeben({1, 2, 3, 4, 5, 6});
    reiheEingeben({7, 8, 9, 10, 11, 12});
    EigeneZahlen[1].Aktiv = 0;
    Reihe(4);
    P->Allesdeaktivieren1Click();
    Leerlauf::JetztAusfuehren();
    const QString name = P->fFilename;

    // a changed project: the usual question; Abbrechen keeps the project
    TestMeldungen::Leeren();
    TestMeldungen::Antworten({QMessageBox::Cancel});
    EAktion("AktivierteZahlenreiheninsProjektfensterbertragen1")->trigger();
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Liste()[0].text.startsWith(QStringLiteral("Das Projekt wurde geändert!")));
    EXPECT_EQ(TestMeldungen::Liste()[0].knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(AnzahlKombinationen, 4);
    EXPECT_EQ(P->fFilename, name);

    // Nein: the active rows only, hits 0, the grid and the sums follow, under a name
    // of their own; unchanged
    TestMeldungen::Leeren();
    TestMeldungen::Antworten({QMessageBox::No});
    EAktion("AktivierteZahlenreiheninsProjektfensterbertragen1")->trigger();
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
    ASSERT_EQ(AnzahlKombinationen, 1);
    EXPECT_NE(P->fFilename, name);
    EXPECT_FALSE(P->ProjektGeaendert());
    EXPECT_EQ(P->SBGrid->RowCount(), 1);
    EXPECT_EQ(Zeile(1), QStringList({"1", "7", "8", "9", "10", "11", "12", "0", "0", "0", "0", "0", "0", "0", "T"}));

    // not while another operation runs
    Bereit = 0;
    TestMeldungen::Leeren();
    EAktion("AlleZahlenreiheninsProjektfensterbertragen1")->trigger();
    EXPECT_TRUE(TestMeldungen::Liste().empty());
    EXPECT_EQ(AnzahlKombinationen, 1);

    // an unchanged project is replaced without a question
    Leerlauf::JetztAusfuehren();
    Projekt({});
    TestMeldungen::Leeren();
    EAktion("AlleZahlenreiheninsProjektfensterbertragen1")->trigger();
    EXPECT_TRUE(TestMeldungen::Liste().empty());
    EXPECT_EQ(AnzahlKombinationen, 2);
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(Panel(1), QStringLiteral("2"));

    // an empty list leaves the project as it is
    EAktion("Neu1")->trigger();
    EAktion("AlleZahlenreiheninsProjektfensterbertragen1")->trigger();
    EXPECT_TRUE(TestMeldungen::Liste().empty());
    EXPECT_EQ(AnzahlKombinationen, 2);
}

TEST_F(EigeneZahlenFenster, ColoursAndPlaceAreKeptInTheSettings) {
    E->Farbwahl = [](TColor& f) {
        f = 0x00AA00u;
        return true;
    };
    EAktion("Zahl161")->trigger();
    EXPECT_EQ(E->SBGrid->ColColor(2), 0x00AA00u);
    EXPECT_EQ(E->SBGrid->ColColor(7), 0x00AA00u);
    EXPECT_EQ(E->SBGrid->ColColor(1), clBlack);
    E->setGeometry(100, 120, 420, 300);
    EigeneEingebenDlg->setGeometry(300, 310, 249, 287);
    Anwendung::Beenden();

    GlobalsInitialisieren();
    const TMemIniFile ini(IniDateiName);
    GlobalsFinalisieren();
    EXPECT_EQ(ini.ReadInteger("Eigene_Zahlen", "Left", -1), 100);
    EXPECT_EQ(ini.ReadInteger("Eigene_Zahlen", "Height", -1), 300);
    EXPECT_EQ(ini.ReadInteger("Eigene_Eingeben", "Top", -1), 310);
    EXPECT_TRUE(ini.ValueExists("Eigene_Zahlen", "ColColor_2"));

    Anwendung::Starten();
    ASSERT_NE(EigeneZahlenForm, nullptr);
    EXPECT_EQ(EigeneZahlenForm->geometry(), QRect(100, 120, 420, 300));
    EXPECT_EQ(EigeneZahlenForm->SBGrid->ColColor(5), 0x00AA00u);
    // the list itself starts empty
    EXPECT_EQ(AnzahlEigeneZahlen, 0);
}
