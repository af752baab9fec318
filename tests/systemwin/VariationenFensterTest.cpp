// The variation tables in the running program: each row against a plain count over
// the real draw history, the parked project coming back (after a stop and after a
// failure too), sorting, activation and the creation of the activated variations.
#include "SystemHilfen.h"
#include "draws/ZiehungsAktivierung.h"

#include <QDir>
#include <stdexcept>

namespace {

using namespace Systeme;

// These tests press the running window's own buttons to evaluate the inner and outer variations of
// a chosen guarantee system, then check the resulting rows, the draws' active flags and the
// project table. An evaluation loads variation after variation into the same Kombinationen table
// that holds the user's project, so most tests end by checking that a small project of three
// combinations has come back. The expected sums come from Referenz, which reads the system in
// SystemPuffer and the active flags in Ziehungen at the moment of the call: call it after the run,
// before another system is chosen or a draw is switched. Pump hooks reach into a run while it is
// still going on, to stop it or make it fail.
class Variationen : public GarantieFenster {
protected:
    // Only the middle combination is inactive, so a flag lost on the way back would show. Notes
    // and info text are not part of the combination table and are given texts of their own for the
    // same reason.
    void SetUp() override {
        GarantieFenster::SetUp();
        // a small project of the user, with notes
        Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 1), Kombi({7, 14, 21, 28, 35, 42}, 0, 2), Kombi({3, 9, 27, 33, 40, 49}, 1, 3)});
        ProjektInfoForm->NotizenSetzen(QStringLiteral("meine Notizen"));
        ProjektInfo2 = QStringLiteral("Info");
    }
    // The count is asserted first because entries 2 and 3 are read next. A failed ASSERT leaves
    // only this helper, and the calling test goes on. Hit counts are not looked at here, since a
    // run counts them anew; tests that care compare T themselves.
    void ProjektUnveraendert() const {
        ASSERT_EQ(AnzahlKombinationen, 3);
        EXPECT_EQ(Kombizahlen(Kombinationen[2]), (std::vector<int>{7, 14, 21, 28, 35, 42}));
        EXPECT_EQ(Kombinationen[2].Aktiv, 0);
        EXPECT_EQ(Kombinationen[3].NR, 3);
        EXPECT_EQ(ProjektInfoForm->Notizen(), QStringLiteral("meine Notizen"));
        EXPECT_EQ(ProjektInfo2, QStringLiteral("Info"));
    }
    // Rows count from 1 and the vector from 0: the variation in row i stands at r[i - 1].
    std::vector<int32_t> Reihenfolge(const TVariationsTabelle& t) const {
        std::vector<int32_t> r;
        for (int32_t i = 1; i <= t.MaxTreffersummen; ++i) r.push_back(t.Zeile(i).Variation);
        return r;
    }
};

TEST_F(Variationen, InnerRowsCountEveryTicketOverAllDraws) {
    Waehlen(SystemNr(3, 3, 10));
    // Must be filled before the click, as the row source reads this member when it is called. The
    // numbers differ from their places in the list (place 1 holds 2, place 3 holds 11), so mixing
    // up place and number would give other sums.
    vollsystem = {2, 7, 11, 19, 23, 30, 34, 38, 45, 49};
    G->AusVollsystemFilterBtn->click();
    G->InternAlleCb->setChecked(true);
    // Starts with no active draw, so that the flags found set after the run can only come from the
    // run.
    AlleDeaktivieren(Ziehungen);
    G->AnalyseInternBtn->click();
    EXPECT_TRUE(TestMeldungen::Liste().empty());

    ASSERT_EQ(G->Intern.MaxTreffersummen, 10);
    EXPECT_EQ(G->SBGridIntern->RowCount(), 10);
    for (const TZiehung& z : Ziehungen) ASSERT_EQ(z.Aktiv, 1);  // "Alle Ziehungen" stays chosen
    for (int32_t j = 1; j <= 10; ++j) {
        const TTrefferSummenZeile& z = G->Intern.Zeile(j);
        EXPECT_EQ(z.Variation, j);
        EXPECT_EQ(z.Aktiv, 0);
        EXPECT_EQ(z.Summe, Referenz(G->Intern.Liste(j))) << "variation " << j;
    }
    int64_t summe = 0;
    for (int64_t s : G->Intern.Zeile(1).Summe) summe += s;
    // A ticket falls into exactly one of the classes 0 to 6 hits for each draw, so the seven sums
    // add up to tickets times draws: 10 tickets over 3 draws would give 30.
    EXPECT_EQ(summe, int64_t{SystemPuffer.AnzahlSpielreihen} * kSamstage);
    EXPECT_EQ(G->StatusBar1->Panels(1)->text(), QStringLiteral("10"));

    // the project is back, evaluated against the draws active now
    ProjektUnveraendert();
    std::array<uint16_t, 7> t{};
    // The common bits of both masks are the hits: a draw sharing just 5 and 6 with the combination
    // 1 to 6 raises t[2]. Aktiv needs no test, all draws having been found active above.
    for (const TZiehung& z : Ziehungen)
        ++t[static_cast<size_t>(std::popcount(KombiBitmaske(z.Z) & KombiBitmaske(Kombinationen[1].Z)))];
    EXPECT_EQ((std::vector<uint16_t>(Kombinationen[1].T, Kombinationen[1].T + 7)), std::vector<uint16_t>(t.begin(), t.end()));
    for (QWidget* w : std::vector<QWidget*>{G->SystemComboBox, G->AnalyseInternBtn, G->SpeedButton8, G->SpeedButton1})
        EXPECT_TRUE(w->isEnabled());
    // no parked file is left behind
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("*.qzr")}, QDir::Files).isEmpty());
}

TEST_F(Variationen, OuterRowsOverTheLastTwentyEightDraws) {
    Angekreuzt(SystemNr(2, 4, 12));
    G->Extern28Cb->setChecked(true);
    G->AnalyseExternBtn->click();
    ASSERT_EQ(G->Extern.MaxTreffersummen, 49);
    // With 100 draws the limit is 72, so draws 73 to 100 are active: exactly 28.
    for (int32_t i = 1; i <= AnzahlZiehungen; ++i) ASSERT_EQ(Ziehungen[i].Aktiv, i > AnzahlZiehungen - 28 ? 1 : 0) << i;
    for (int32_t j = 1; j <= 49; ++j) EXPECT_EQ(G->Extern.Zeile(j).Summe, Referenz(G->Extern.Liste(j))) << j;
    int64_t summe = 0;
    for (int64_t s : G->Extern.Zeile(17).Summe) summe += s;
    EXPECT_EQ(summe, int64_t{SystemPuffer.AnzahlSpielreihen} * 28);
    ProjektUnveraendert();

    // with fewer draws than 28 every draw counts
    Ziehungen.Anzahl = 20;
    // The choice of 28 draws still stands. With 20 draws the limit would be -8, below every index,
    // so the run has to switch all of them on again.
    AlleDeaktivieren(Ziehungen);
    Leerlauf::JetztAusfuehren();
    G->AnalyseExternBtn->click();
    for (const TZiehung& z : Ziehungen) EXPECT_EQ(z.Aktiv, 1);
    // no active draw: every sum is 0
    G->ExternAktivierteCb->setChecked(true);
    // With this choice the run takes the flags as they are. The 49 rows are still made, only with
    // empty sums.
    AlleDeaktivieren(Ziehungen);
    Leerlauf::JetztAusfuehren();
    G->AnalyseExternBtn->click();
    ASSERT_EQ(G->Extern.MaxTreffersummen, 49);
    EXPECT_EQ(G->Extern.Zeile(5).Summe, (std::array<int64_t, 7>{}));
}

TEST_F(Variationen, StopInTheThirdVariationKeepsThreeRows) {
    Angekreuzt(SystemNr(2, 2, 9));
    AlleAktivieren(Ziehungen);
    std::vector<int> dritte;  // the first combination of variation 3
    {
        // A table of the test's own, built from the same marked numbers, so that the window's rows
        // stay untouched. A ticket holds places from 1 in the variation's list, hence the - 1;
        // sorted, the numbers compare with a stored combination.
        TVariationsTabelle t;
        InnereVariationenBilden(t, G->SystemZahlen.MarkierteZahlen());
        for (int k = 0; k < 6; ++k) dritte.push_back(t.Liste(3)[SystemPuffer.Spielreihe(1)[k] - 1u]);
        std::sort(dritte.begin(), dritte.end());
    }
    bool gedrueckt = false;
    Pumpe::SetzeJedesMal(true);
    // Two rows are finished and the table begins with variation 3's first ticket: only together do
    // they place the stop inside the third evaluation. The count is tested before entry 1 is read,
    // and gedrueckt limits the stop to one click.
    SetzePumpHook([&] {
        // inside the project window's evaluation of variation 3
        if (!gedrueckt && G->Intern.MaxTreffersummen == 2 && AnzahlKombinationen > 0 &&
            Kombizahlen(Kombinationen[1]) == dritte) {
            EXPECT_TRUE(G->SpeedButton1->isEnabled());
            EXPECT_FALSE(G->SpeedButton7->isEnabled());
            EXPECT_FALSE(G->AnalyseInternBtn->isEnabled());
            G->SpeedButton1->click();
            gedrueckt = true;
        }
    });
    G->AnalyseInternBtn->click();
    // The hook refers to locals of this test and must be gone before they are.
    SetzePumpHook({});
    ASSERT_TRUE(gedrueckt);
    ASSERT_EQ(G->Intern.MaxTreffersummen, 3);
    // The variation broken off keeps its row, but without partial sums; the finished row before it
    // keeps its own.
    EXPECT_EQ(G->Intern.Zeile(3).Summe, (std::array<int64_t, 7>{}));
    EXPECT_NE(G->Intern.Zeile(2).Summe, (std::array<int64_t, 7>{}));
    EXPECT_EQ(G->StatusBar1->Panels(1)->text(), QStringLiteral("3"));
    EXPECT_EQ(G->StatusBar1->Panels(3)->text(), QStringLiteral("0"));
    EXPECT_EQ(G->StatusBar1->Panels(5)->text(), QStringLiteral("3"));
    // the project is back with its hit counts (the stop ended the variations only);
    // the stop stays set for whoever runs the window, a script say
    ProjektUnveraendert();
    for (const TKombination& k : Kombinationen) {
        std::array<uint16_t, 7> t{};
        for (const TZiehung& z : Ziehungen) ++t[static_cast<size_t>(std::popcount(KombiBitmaske(z.Z) & KombiBitmaske(k.Z)))];
        EXPECT_EQ((std::vector<uint16_t>(k.T, k.T + 7)), std::vector<uint16_t>(t.begin(), t.end()));
    }
    EXPECT_EQ(P->TrefferSumme, TrefferSummeBerechnen(Kombinationen, false));
    // Without this, two empty sums would also pass as equal.
    EXPECT_NE(P->TrefferSumme, TTrefferSummen{});
    EXPECT_EQ(Abbruch, 1);
    EXPECT_TRUE(G->AnalyseInternBtn->isEnabled());
}

TEST_F(Variationen, AFailedRunBringsTheParkedProjectBack) {
    Angekreuzt(SystemNr(2, 2, 9));
    bool geworfen = false;
    SetzePumpHook([&] {
        if (!geworfen && G->Extern.MaxTreffersummen == 2) {
            // Set before the throw, so that a pump while the project is being brought back does
            // not throw a second time.
            geworfen = true;
            throw std::runtime_error("kein Speicher");
        }
    });
    // The handler is called directly instead of through click(), because Qt does not support
    // exceptions passing through its signal delivery.
    EXPECT_THROW(G->AnalyseExternBtnClick(), std::runtime_error);
    SetzePumpHook({});
    ProjektUnveraendert();
    EXPECT_TRUE(G->AnalyseExternBtn->isEnabled());
    EXPECT_TRUE(G->SystemComboBox->isEnabled());
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("*.qzr")}, QDir::Files).isEmpty());
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Variationen, NoRunWhenTheProjectCannotBeParked) {
    Angekreuzt(SystemNr(2, 2, 9));
    const QByteArray vorher = qgetenv("TMPDIR");
    // a file where the temporary folder should be: nothing can be made there
    wurzel.DateiSchreiben(QStringLiteral("keinordner"), "x");
    qputenv("TMPDIR", QFile::encodeName(wurzel.Pfad() + QStringLiteral("/keinordner")));
    G->AnalyseInternBtn->click();
    // The environment belongs to the whole process, so the old value returns right after the
    // click, before anything is checked.
    qputenv("TMPDIR", vorher);
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(G->Intern.MaxTreffersummen, 0);
    ProjektUnveraendert();
    EXPECT_TRUE(G->AnalyseInternBtn->isEnabled());
}

TEST_F(Variationen, SortedActivatedRowsAreAppendedInTheirOrder) {
    Angekreuzt(SystemNr(2, 3, 11));
    const int32_t b = SystemPuffer.AnzahlSpielreihen;
    AlleAktivieren(Ziehungen);
    G->AnalyseInternBtn->click();
    ASSERT_EQ(G->Intern.MaxTreffersummen, 11);

    G->SBGridInternSortButtonClick(3, true);  // by the sums of one hit
    const std::vector<int32_t> ordnung = Reihenfolge(G->Intern);
    // Compares each row with the next, rows 1 and 2 up to 10 and 11; equal sums are allowed.
    for (size_t i = 1; i < ordnung.size(); ++i)
        EXPECT_LE(G->Intern.Zeile(static_cast<int32_t>(i)).Summe[1], G->Intern.Zeile(static_cast<int32_t>(i + 1)).Summe[1]);
    // activation by clicks in the Aktiv column; the other columns change nothing
    G->SBGridInternCellMouseDown(Qt::LeftButton, 9, 2);
    G->SBGridInternCellMouseDown(Qt::LeftButton, 9, 5);
    G->SBGridInternCellMouseDown(Qt::LeftButton, 9, 9);
    G->SBGridInternCellMouseDown(Qt::LeftButton, 4, 3);
    // Row 3 gets a click in another column and a right click in the Aktiv column; it has to stay
    // at F after both.
    G->SBGridInternCellMouseDown(Qt::RightButton, 9, 3);
    EXPECT_EQ(G->SBGridIntern->OnGetCellData(G->SBGridIntern, 9, 5), QStringLiteral("T"));
    EXPECT_EQ(G->SBGridIntern->OnGetCellData(G->SBGridIntern, 9, 3), QStringLiteral("F"));
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(G->StatusBar1->Panels(3)->text(), QStringLiteral("3"));

    G->ProjectAppendCb2->setChecked(true);
    Leerlauf::JetztAusfuehren();
    G->SpeedButton3->click();
    ASSERT_EQ(AnzahlKombinationen, 3 + 3 * b);
    int block = 0;
    // The blocks follow the rows of the sorted table, not the variation numbers.
    for (int32_t zeile : {2, 5, 9}) {
        const int32_t variation = G->Intern.Zeile(zeile).Variation;
        EXPECT_EQ(variation, ordnung[static_cast<size_t>(zeile - 1)]);
        for (int32_t t = 1; t <= b; ++t) {
            std::vector<int> z;
            for (int k = 0; k < 6; ++k) z.push_back(G->Intern.Liste(variation)[SystemPuffer.Spielreihe(t)[k] - 1u]);
            std::sort(z.begin(), z.end());
            // The user's three combinations come first. With 7 tickets per variation, ticket 2 of
            // the second block (block = 1) would be entry 3 + 7 + 2 = 12, and its NR runs on in
            // the same way.
            const TKombination& k = Kombinationen[3 + block * b + t];
            ASSERT_EQ(Kombizahlen(k), z);
            ASSERT_EQ(k.NR, 3 + block * b + t);
        }
        ++block;
    }
    EXPECT_EQ(P->TrefferSumme, TrefferSummeBerechnen(Kombinationen, false));

    // "Neu erstellen" replaces the project by the activated variations (the changed
    // project is not saved)
    G->NeuErstellenCb2->setChecked(true);
    // Laid ready before the click, because the question is asked while the click is still running.
    TestMeldungen::Antworten({QMessageBox::No});
    G->SpeedButton3->click();
    EXPECT_EQ(AnzahlKombinationen, 3 * b);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_TRUE(TestMeldungen::Liste()[0].text.startsWith(QStringLiteral("Das Projekt wurde geändert!")));
    TestMeldungen::Leeren();
    // a new project, under a name of its own
    EXPECT_TRUE(QFileInfo(P->fFilename).fileName().startsWith(QStringLiteral("Projekt_")));
    EXPECT_FALSE(P->ProjektGeaendert());

    // another system empties both tables; creating then leaves an empty project
    Waehlen(SystemNr(2, 3, 12));
    EXPECT_EQ(G->SBGridIntern->RowCount(), 0);
    // "Neu erstellen" is still chosen, and no question comes up since the new project is
    // unchanged.
    G->SpeedButton3->click();
    EXPECT_EQ(AnzahlKombinationen, 0);
    EXPECT_TRUE(TestMeldungen::Liste().empty());
}

TEST_F(Variationen, CreationStopsBeforeTheVariationThatDoesNotFit) {
    Angekreuzt(SystemNr(2, 2, 9));
    const int32_t b = SystemPuffer.AnzahlSpielreihen;
    G->AnalyseExternBtn->click();
    G->SpeedButton6->click();  // all 49 active
    G->ProjectAppendCb3->setChecked(true);
    Leerlauf::JetztAusfuehren();
    // Only the count is set, leaving room for two variations and one combination more. With 7
    // tickets each, 15 places are free: two variations take 14, the third does not fit, and one
    // place stays empty.
    Kombinationen.Anzahl = kAlleKombinationen - 2 * b - 1;
    G->SpeedButton8->click();
    // A single message although many activated rows remain: creation ends at the first variation
    // that does not fit.
    EXPECT_EQ(Texte(), std::vector<QString>({kZuVieleText}));
    EXPECT_EQ(AnzahlKombinationen, kAlleKombinationen - 1);
    // Takes back the made-up count before the teardown.
    Kombinationen.Anzahl = 0;
}

} // namespace
