// A simulation and the user's project: a run over a changed project asks once, before
// its first line, as every action that drops the project does; every project a
// script creates, and whatever a run leaves, has a name of its own, so nothing after a
// run writes over the file the user had open; ending the program during a run stops it first, and the question
// that follows is about what the run left, under its own name.
#include "SimHilfen.h"

#include "project/Auswertungscache.h"
#include "project/Projektdatei.h"
#include "project/windows/KleineDialoge.h"
#include "projektwin/Programmende.h"
#include "simulation/SimZustand.h"
#include "simulation/windows/SimForm.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Commands of the script objects used here.
constexpr int32_t kZiehungen = 1, kProjekt = 2;
constexpr int32_t kZiehungenAlleAktivieren = 1, kAktivierteUebertragen = 4, kDeaktivierteUebertragen = 5;
constexpr int32_t kAlleDeaktivieren = 5, kAuftauen = 36;

class SimLauf : public MitEigenemProjekt<ProjektfensterTest> {
protected:
    void SetUp() override {
        MitEigenemProjekt::SetUp();
        S = SimForm;
        ASSERT_NE(S, nullptr);
        Frameform->Aktion(QStringLiteral("SimulationsFensterAnzeigenAction"))->trigger();
        ASSERT_TRUE(WarteBis([&] { return S->isVisible() && Bereit == 1; }));
    }
    // The script's lines (object, command, P1), over the last `passes` draws.
    void Script(const std::vector<std::array<int32_t, 3>>& zeilen, int32_t passes = 1) {
        int32_t i = 0;
        for (const auto& z : zeilen) ScriptZeileSetzen(S->Simulation(), ++i, z[0], z[1], z[2]);
        S->StartZiehungSpin->setValue(kSamstage - passes + 1);
        S->EndZiehungSpin->setValue(kSamstage);
        S->LaufzeitSpin->setValue(1);
    }

    TSimForm* S = nullptr;
};

const QString kFrageEigenes =
    kProjektFrageAnfang + QStringLiteral("\n\rSoll das Projekt \"Eigenes.qzr\" gespeichert werden ?");

} // namespace

// ---- the question before the first line ----

TEST_F(SimLauf, ARunOverAChangedProjectAsksBeforeItsFirstLine) {
    const struct {
        const char* fall;
        bool geaendert;
        std::vector<QMessageBox::StandardButton> antworten;
        bool laeuft;
    } faelle[] = {
        {"unchanged: no question", false, {}, true},
        {"Abbrechen: nothing runs", true, {QMessageBox::Cancel}, false},
        {"Nein: the run goes on", true, {QMessageBox::No}, true},
        {"Ja: saved, then the run", true, {QMessageBox::Yes}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EigenesProjekt(f.geaendert);
        const std::string muster = Aktivmuster();
        // the draws before the one under test become the project
        Script({{kZiehungen, kDeaktivierteUebertragen, 0}}, 2);
        fragen.gestellt.clear();
        fragen.antworten.assign(f.antworten.begin(), f.antworten.end());
        S->Simulation().Ergebnisse.Leeren();

        S->KombiSimBtn->click();

        EXPECT_EQ(fragen.gestellt.size(), f.geaendert ? 1u : 0u);
        if (fragen.gestellt.size() != (f.geaendert ? 1u : 0u)) continue;
        if (f.geaendert) {
            // asked with the user's project still in the table
            EXPECT_EQ(fragen.gestellt[0].text, kFrageEigenes);
            EXPECT_EQ(fragen.gestellt[0].kombis, 5);
            EXPECT_EQ(fragen.gestellt[0].aktiv, muster);
        }
        if (!f.laeuft) {
            EXPECT_EQ(S->Simulation().Ergebnisse.Anzahl(), 0);
            EXPECT_EQ(AnzahlKombinationen, 5);
            EXPECT_EQ(Aktivmuster(), muster);
            EXPECT_EQ(P->fFilename, eigenes);
            EXPECT_TRUE(P->ProjektGeaendert());
            EigeneDateiUnveraendert();
            continue;
        }
        EXPECT_EQ(S->Simulation().Ergebnisse.Anzahl(), 2);
        EXPECT_EQ(AnzahlKombinationen, kSamstage - 1);
        // Ja saved the user's project before the run
        const QByteArray vorDemLauf = DateiInhalt(eigenes);
        if (f.antworten == std::vector{QMessageBox::Yes}) {
            EXPECT_EQ(vorDemLauf.size(), kProjektKopf + 28 * 5);
            EXPECT_EQ(vorDemLauf.mid(kProjektKopf + 24, 1), QByteArray(1, 0));
        } else {
            EigeneDateiUnveraendert();
        }
        // the run's project has a name of its own: "Projekt speichern" writes there
        EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
        EXPECT_EQ(P->windowTitle(), kProjektFensterTitel + QFileInfo(P->fFilename).fileName());
        Leerlauf::JetztAusfuehren();
        P->Projekt1Click();
        EXPECT_EQ(DateiInhalt(eigenes), vorDemLauf);
        EXPECT_EQ(QFileInfo(P->fFilename).size(), kProjektKopf + 28 * (kSamstage - 1));
        EXPECT_TRUE(fragen.andere.empty());
        Leerlauf::JetztAusfuehren();
    }
}

TEST_F(SimLauf, TheOtherStartsThatReplaceTheProjectAskFirstToo) {
    const struct {
        const char* fall;
        std::function<void(TSimForm*)> starten;
    } faelle[] = {
        {"Erstelle Spielkombinationen nach diesem Script", [](TSimForm* s) { s->SpielzahlenErstellenBtn->click(); }},
        {"Zahlen-Info", [](TSimForm* s) { s->Aktion(QStringLiteral("ZahlenInfo1"))->trigger(); }},
        {"Befehl ausführen: Wiederhole Simulation",
         [](TSimForm* s) { s->Simulation().BefehlTest(kSimulationsObjekt, 31, 1, 0); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EigenesProjekt(true);
        Script({{kZiehungen, kDeaktivierteUebertragen, 0}});
        // Abbrechen: the project stays as it is
        fragen.gestellt.clear();
        fragen.antworten = {QMessageBox::Cancel};
        Bereit = 1;
        f.starten(S);
        EXPECT_EQ(fragen.gestellt.size(), 1u);
        if (fragen.gestellt.size() != 1u) continue;
        EXPECT_EQ(fragen.gestellt[0].text, kFrageEigenes);
        EXPECT_EQ(AnzahlKombinationen, 5);
        EXPECT_EQ(P->fFilename, eigenes);
        Leerlauf::JetztAusfuehren();
        // Nein: it runs, and what it leaves has a name of its own
        fragen.gestellt.clear();
        fragen.antworten = {QMessageBox::No};
        Bereit = 1;
        f.starten(S);
        EXPECT_EQ(fragen.gestellt.size(), 1u);
        EXPECT_NE(AnzahlKombinationen, 5);
        EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
        EigeneDateiUnveraendert();
        Leerlauf::JetztAusfuehren();
    }
}

// ---- every project a script creates is a new project ----

TEST_F(SimLauf, EveryProjectAScriptCreatesGetsANameOfItsOwn) {
    const struct {
        const char* fall;
        std::vector<std::array<int32_t, 3>> zeilen;
    } faelle[] = {
        {"erstelle neues Projekt", {{kProjekt, 1, 0}}},
        {"erstelle neues Projekt mit allen ausgewertet", {{kProjekt, 2, 0}}},
        {"erstelle neues Projekt mit optimierten Zahlen", {{kProjekt, 3, 0}}},
        {"Projekt auftauen", {{kProjekt, kAuftauen, 7}}},
        {"aktivierte ins Projektfenster übertragen", {{kZiehungen, kZiehungenAlleAktivieren, 0}, {kZiehungen, kAktivierteUebertragen, 0}}},
        {"deaktivierte ins Projektfenster übertragen", {{kZiehungen, kDeaktivierteUebertragen, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EigenesProjekt(false);
        // a frozen project of 2 rows to thaw
        Reihe(2);
        Bereit = 1;
        ASSERT_TRUE(P->ProjektEinfrieren(7));
        Reihe(5);
        P->AlsUngeaendertMerken();
        S->Simulation().Script.Leeren();
        Script(f.zeilen);
        S->KombiSimBtn->click();
        EXPECT_EQ(S->Simulation().Ergebnisse.Anzahl(), 1);
        EXPECT_NE(AnzahlKombinationen, 5);
        EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
        EXPECT_EQ(P->windowTitle(), kProjektFensterTitel + QFileInfo(P->fFilename).fileName());
        EigeneDateiUnveraendert();
        Leerlauf::JetztAusfuehren();
    }
    // a line that only changes the project: what the run leaves (its last pass) is its
    // own too, and "Projekt speichern" writes it elsewhere
    EigenesProjekt(false);
    S->Simulation().Script.Leeren();
    Script({{kProjekt, kAlleDeaktivieren, 0}});
    S->KombiSimBtn->click();
    EXPECT_EQ(Aktivmuster(), "00000");
    EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
    Leerlauf::JetztAusfuehren();
    P->Projekt1Click();
    EigeneDateiUnveraendert();
    EXPECT_EQ(QFileInfo(P->fFilename).size(), kProjektKopf + 28 * 5);
}

// ---- the end of the program during a run ----

class EndeBeiLauf : public SimLauf, public ::testing::WithParamInterface<TEnde> {};

TEST_P(EndeBeiLauf, StopsTheRunFirstAndAsksAboutWhatItLeftUnderItsOwnName) {
    const TEnde ende = GetParam();
    EigenesProjekt(false);
    // ten passes, each replacing the project by the draws before the one under test
    Script({{kZiehungen, kDeaktivierteUebertragen, 0}, {kProjekt, kAlleDeaktivieren, 0}}, 10);
    fragen.antworten = {QMessageBox::No};
    bool ausgeloest = false;
    SetzePumpHook([&] {
        // in the third pass, after its first line
        if (ausgeloest || SimPosition != kSamstage - 7 || AnzahlKombinationen != SimPosition - 1) return;
        ausgeloest = true;
        EndeAusloesen(ende);
    });
    S->KombiSimBtn->click();
    SetzePumpHook({});
    ASSERT_TRUE(ausgeloest);
    // the run stopped after the pass it was in; nothing was asked, nothing ended yet
    EXPECT_LT(S->Simulation().Ergebnisse.Anzahl(), 10);
    EXPECT_EQ(SimulationLaeuft, 0);
    EXPECT_TRUE(fragen.gestellt.empty());
    EXPECT_TRUE(Frameform->isVisible());
    EXPECT_FALSE(Anwendung::TerminierenAngefordert());
    const QString name = P->fFilename;
    EXPECT_TRUE(IstNeuerProjektname(name)) << name.toStdString();

    // then the end, with the usual question about what the table holds, under its own name
    ASSERT_TRUE(WarteBis([&] { return Beendet(ende); }));
    ASSERT_EQ(fragen.gestellt.size(), 1u);
    EXPECT_EQ(fragen.gestellt[0].text, kProjektFrageAnfang + QStringLiteral("\n\rSoll das Projekt \"") +
                                           QFileInfo(name).fileName() + QStringLiteral("\" gespeichert werden ?"));
    EXPECT_FALSE(fragen.gestellt[0].waehrendArbeit);
    EigeneDateiUnveraendert();
    EXPECT_FALSE(QFileInfo::exists(name));
    if (ende == TEnde::Update) {
        EXPECT_TRUE(WarteBis([&] { return QFileInfo::exists(marke); }));
    }
    if (ende == TEnde::Zuruecksetzen) {
        EXPECT_EQ(ZuruecksetzenBeimBeenden, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Enden, EndeBeiLauf, ::testing::Values(TEnde::Schliessen, TEnde::Update, TEnde::Zuruecksetzen),
                         [](const ::testing::TestParamInfo<TEnde>& i) { return std::string(EndeName(i.param)); });

// ---- the end of the program during "Zahlen-Info" and "Erstelle Spielkombinationen" ----

namespace {

constexpr int32_t kTrefferermittlung = 17;

enum class TArbeit { ZahlenInfo, Spielkombinationen };

class EndeBeiSkriptarbeit : public SimLauf, public ::testing::WithParamInterface<TArbeit> {};

uint64_t AlleTreffer() {
    uint64_t n = 0;
    for (const TKombination& k : Kombinationen)
        for (int h = 0; h < 7; ++h) n += k.T[h];
    return n;
}

} // namespace

// Both leave the tables in a state of their own while they run: closing stops the count
// they are in, and the end waits until they have ended.
TEST_P(EndeBeiSkriptarbeit, ClosingStopsItFirst) {
    const TArbeit arbeit = GetParam();
    EigenesProjekt(false);
    fragen.antworten = {QMessageBox::No};
    std::function<bool()> wann;
    if (arbeit == TArbeit::ZahlenInfo) {
        // ten draws, each in turn the project and counted: closing in the third count
        Script({}, 10);
        wann = [] { return SimPosition == kSamstage - 7 && Bereit == 0; };
    } else {
        // the draws become the project, which is then counted against all of them
        Script({{kZiehungen, kDeaktivierteUebertragen, 0}, {kZiehungen, kZiehungenAlleAktivieren, 0},
                {kProjekt, kTrefferermittlung, 0}});
        wann = [this] { return S->Simulation().Script.Aktuelle == 3 && Bereit == 0; };
    }
    bool ausgeloest = false;
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([&] {
        if (ausgeloest || !wann()) return;
        ausgeloest = true;
        EndeAusloesen(TEnde::Schliessen);
    });
    if (arbeit == TArbeit::ZahlenInfo)
        S->Aktion(QStringLiteral("ZahlenInfo1"))->trigger();
    else
        S->SpielzahlenErstellenBtn->click();
    SetzePumpHook({});
    Pumpe::SetzeJedesMal(false);
    ASSERT_TRUE(ausgeloest);

    // the count it was in was stopped; nothing asked yet
    if (arbeit == TArbeit::ZahlenInfo) {
        EXPECT_EQ(S->Simulation().Ergebnisse.Anzahl(), 3);
    } else {
        EXPECT_EQ(AnzahlKombinationen, kSamstage);
        EXPECT_EQ(AlleTreffer(), 0u);
    }
    EXPECT_EQ(SimulationLaeuft, 0);
    EXPECT_TRUE(fragen.gestellt.empty());
    EXPECT_TRUE(Frameform->isVisible());
    ASSERT_TRUE(WarteBis([&] { return Beendet(TEnde::Schliessen); }));
    EXPECT_EQ(fragen.gestellt.size(), 1u);
    EigeneDateiUnveraendert();
}

INSTANTIATE_TEST_SUITE_P(Arbeiten, EndeBeiSkriptarbeit, ::testing::Values(TArbeit::ZahlenInfo, TArbeit::Spielkombinationen),
                         [](const ::testing::TestParamInfo<TArbeit>& i) {
                             return std::string(i.param == TArbeit::ZahlenInfo ? "ZahlenInfo" : "Spielkombinationen");
                         });

// A box shown by a line of the run after the end was asked for: its own event loop runs
// the idle pass, which clears the stop; the stop holds all the same, and the run ends
// after the pass it is in.
TEST_F(SimLauf, ABoxInTheRunDoesNotClearTheStopOfAnEnd) {
    EigenesProjekt(false);
    // ten passes: the draws before the one under test become the project, all of them
    // deactivated (a change the end asks about), then the guarantee window, with no
    // system chosen, shows its message
    Script({{kZiehungen, kDeaktivierteUebertragen, 0}, {kProjekt, kAlleDeaktivieren, 0}, {Objekt::Garantiesystem, 17, 0}},
           10);
    std::vector<QString> boxen;
    int fragenGestellt = 0;
    Meldungen::SetzeAntwortgeber([&](const Meldungen::Meldung& m) {
        if (m.text.startsWith(kProjektFrageAnfang)) {
            ++fragenGestellt;
            return QMessageBox::No;
        }
        boxen.push_back(m.text);
        // the box's own event loop
        Leerlauf::JetztAusfuehren();
        return QMessageBox::Ok;
    });
    bool ausgeloest = false;
    SetzePumpHook([&] {
        // in the third pass, before its box
        if (ausgeloest || SimPosition != kSamstage - 7 || S->Simulation().Script.Aktuelle != 3) return;
        ausgeloest = true;
        EndeAusloesen(TEnde::Schliessen);
    });
    S->KombiSimBtn->click();
    SetzePumpHook({});
    ASSERT_TRUE(ausgeloest);
    // a box in each of the three passes; the run ended in the third, with the results
    // of the two before it
    EXPECT_EQ(boxen.size(), 3u);
    if (!boxen.empty()) {
        EXPECT_EQ(boxen.back(), QStringLiteral("Sie müssen zunächst ein System auswählen!"));
    }
    EXPECT_EQ(S->Simulation().Ergebnisse.Anzahl(), 2);
    EXPECT_EQ(fragenGestellt, 0);
    ASSERT_TRUE(WarteBis([&] { return Beendet(TEnde::Schliessen); }));
    EXPECT_EQ(fragenGestellt, 1);
    EigeneDateiUnveraendert();
}

// "Zahlen-Info" takes the user's input as a run does: the windows answer at its pumps,
// Stop ends it after the draw under way (the rows scored so far stay), and the clicks
// made meanwhile are refused then, as the busy table refuses them, not carried out
// after it has ended.
TEST_F(SimLauf, ZahlenInfoTakesTheUsersInputWhileItRuns) {
    EigenesProjekt(false);
    fragen.antworten = {QMessageBox::No};
    Script({}, 10);
    const int32_t durchlauf = S->Simulation().SimDurchlauf;
    bool dialog = false;
    struct Wache : QObject {
        bool& offen;
        explicit Wache(bool& o) : offen(o) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) offen = true;
            return false;
        }
    } wache(dialog);
    sicher3richtigeDlg->installEventFilter(&wache);
    bool geklickt = false;
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([&] {
        const TSimErgebnisse& e = S->Simulation().Ergebnisse;
        if (geklickt || e.Anzahl() != 4 || e.Zeilen[4].GZNR == 0) return;
        geklickt = true;
        // as clicks come: posted, for the event loop that takes them
        QMetaObject::invokeMethod(S->KombiSimBtn, "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(P->Aktion(QStringLiteral("Sichere3Richtige1")), "trigger", Qt::QueuedConnection);
        QMetaObject::invokeMethod(P->Aktion(QStringLiteral("NeuesFilterprojekt1")), "trigger", Qt::QueuedConnection);
        QMetaObject::invokeMethod(S->SpeedButton3, "click", Qt::QueuedConnection);
    });
    S->Aktion(QStringLiteral("ZahlenInfo1"))->trigger();
    SetzePumpHook({});
    Pumpe::SetzeJedesMal(false);
    ASSERT_TRUE(geklickt);
    QCoreApplication::processEvents();
    Leerlauf::JetztAusfuehren();
    QCoreApplication::processEvents();
    sicher3richtigeDlg->removeEventFilter(&wache);

    const TSimErgebnisse& e = S->Simulation().Ergebnisse;
    ASSERT_EQ(e.Anzahl(), 4);
    for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(e.Zeilen[r].GZNR, kSamstage - 10 + r) << r;
    EXPECT_EQ(S->SBGrid->RowCount(), 4);
    // the clicks did nothing, then or afterwards
    EXPECT_FALSE(dialog);
    EXPECT_EQ(S->Simulation().SimDurchlauf, durchlauf);
    EXPECT_EQ(SimulationLaeuft, 0);
    EXPECT_EQ(AnzahlKombinationen, 1);
    // (the user's project was unchanged; the one a draw made would be asked about)
    EXPECT_TRUE(fragen.gestellt.empty());
    EigeneDateiUnveraendert();
}
