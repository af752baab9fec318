// Nothing replaces or saves the project while long work holds the table: an action of
// the user that would replace it (or "Projekt speichern") during the user's own hit
// evaluation, the evaluation of variations or a simulation run does nothing: no
// question, no file dialog, the work goes on with its table, and the user's file stays
// as it was.
#include "SystemHilfen.h"

#include "draws/ZiehungsAktivierung.h"
#include "project/Auswertungscache.h"
#include "project/EigeneZahlen.h"
#include "project/Projektdatei.h"
#include "projektwin/Programmende.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/SimZustand.h"
#include "simulation/windows/SimForm.h"
#include "simwin/SimHilfen.h"

#include <QClipboard>
#include <QSpinBox>
#include <QToolButton>
#include <QGuiApplication>
#include <tuple>

namespace {

using namespace Systeme;

// A run: its first pump (between lines), and a pump inside a line (what the user does
// then is the user's, not the line's).
enum class TArbeit { Trefferermittlung, Variationen, Lauf, LaufZeile };

struct TAktion {
    const char* name;
    std::function<void(const QString& anderes)> tun;
};

const std::vector<TAktion>& Aktionen() {
    static const std::vector<TAktion> a = {
        {"NeuesProject", [](const QString&) { ProjektFenster->Aktion(QStringLiteral("NeuesFilterprojekt1"))->trigger(); }},
        {"NeuesProjektAlleAusgewertet", [](const QString&) { ProjektFenster->SpeedButton7->click(); }},
        {"OptimierteZahlen",
         [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Optimierte_Zahlen_erzeugen_Action"))->trigger(); }},
        {"ProjektOeffnen", [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Projektffnen1"))->trigger(); }},
        {"DateiFallengelassen", [](const QString& anderes) { ProjektFenster->DateienFallengelassen({anderes}); }},
        {"Importieren", [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Importieren1"))->trigger(); }},
        {"Einfuegen",
         [](const QString&) {
             QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5 6\n7 8 9 10 11 12"));
             ProjektFenster->Aktion(QStringLiteral("EinfuegenAusZwischenablage"))->trigger();
         }},
        {"Auftauen", [](const QString&) { ProjektFenster->AuftauenBtn->click(); }},
        {"ZiehungenUebertragen",
         [](const QString&) { GezogeneZahlenForm->AlleZiehungeninsProjektfensterbertragen1->trigger(); }},
        {"EigeneZahlenUebertragen",
         [](const QString&) { EigeneZahlenForm->AlleZahlenreiheninsProjektfensterbertragen1Click(); }},
        {"ProjektSpeichern", [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Projekt1"))->trigger(); }},
        {"ProjektSpeichernUnter",
         [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Projectspeichernals1"))->trigger(); }},
    };
    return a;
}

class ErsetzenBeiArbeit : public MitEigenemProjekt<GarantieFenster>,
                          public ::testing::WithParamInterface<std::tuple<TArbeit, int>> {
protected:
    // While the work runs, at the first pump that has the work's table in place, tun.
    void Arbeiten(TArbeit arbeit, const std::function<void()>& tun) {
        bool getan = false;
        Pumpe::SetzeJedesMal(true);
        std::function<bool()> bereit;
        if (arbeit == TArbeit::Trefferermittlung) {
            AlleAktivieren(Ziehungen);
            bereit = [] { return true; };
        } else if (arbeit == TArbeit::Variationen) {
            Angekreuzt(SystemNr(2, 2, 10));
            AlleAktivieren(Ziehungen);
            bereit = [] { return AnzahlKombinationen == SystemPuffer.AnzahlSpielreihen; };
        } else {
            TSimulation& s = SimForm->Simulation();
            s.Script.Leeren();
            // alle deaktivieren (which pumps events with its status text)
            ScriptZeileSetzen(s, 1, Objekt::Projektfenster, 5);
            SimForm->StartZiehungSpin->setValue(kSamstage - 1);
            SimForm->EndZiehungSpin->setValue(kSamstage);
            SimForm->LaufzeitSpin->setValue(1);
            if (arbeit == TArbeit::Lauf)
                bereit = [] { return SimulationLaeuft != 0; };
            else
                bereit = [] { return SimulationLaeuft != 0 && BefehleUnterwegs() > 0; };
        }
        SetzePumpHook([&] {
            if (getan || !bereit()) return;
            getan = true;
            tun();
        });
        if (arbeit == TArbeit::Trefferermittlung) P->Trefferermittlung1Click();
        if (arbeit == TArbeit::Variationen) G->AnalyseInternBtn->click();
        if (arbeit == TArbeit::Lauf || arbeit == TArbeit::LaufZeile) SimForm->KombiSimBtn->click();
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
        ASSERT_TRUE(getan);
    }
};

} // namespace

TEST_P(ErsetzenBeiArbeit, TheActionDoesNothingWhileTheWorkHoldsTheTable) {
    const auto [arbeit, i] = GetParam();
    const TAktion& aktion = Aktionen()[static_cast<size_t>(i)];
    // something to open, drop, import and thaw, and own numbers to transfer
    const QString anderes = wurzel.Pfad() + QStringLiteral("/Anderes.qzr");
    Reihe(3);
    ASSERT_TRUE(P->SaveToFile(anderes, QString()));
    wurzel.DateiSchreiben(QStringLiteral("Zahlen.csv"), "1 2 3 4 5 6\r\n");
    QDir().mkpath(DatenOrdner);
    ASSERT_TRUE(QFile::copy(anderes, FreezePfad(DatenOrdner, 0)));
    EigeneZahlen.Anzahl = 0;
    ASSERT_TRUE(EigeneZahlAnhaengen(EigeneZahlen, {1, 2, 3, 4, 5, 6}));
    // the user's project changed: an action that got through would ask
    EigenesProjekt(true);
    wahl.antworten = {anderes, anderes, anderes};
    wahl.gefragt.clear();
    // the run asks once, before its first line; Nein lets it run
    const bool lauf = arbeit == TArbeit::Lauf || arbeit == TArbeit::LaufZeile;
    if (lauf) fragen.antworten = {QMessageBox::No};

    int32_t kombisDabei = -1;
    QString nameDabei;
    Arbeiten(arbeit, [&] {
        kombisDabei = AnzahlKombinationen;
        nameDabei = P->fFilename;
        aktion.tun(anderes);
        // nothing replaced the table under the work, nothing was asked
        EXPECT_EQ(AnzahlKombinationen, kombisDabei);
        EXPECT_EQ(P->fFilename, nameDabei);
    });

    EXPECT_EQ(fragen.gestellt.size(), lauf ? 1u : 0u);
    EXPECT_TRUE(wahl.gefragt.empty());
    EXPECT_TRUE(fragen.andere.empty()) << fragen.andere.front().toStdString();
    EigeneDateiUnveraendert();
    EXPECT_EQ(DateiInhalt(anderes).size(), kProjektKopf + 28 * 3);
    // after the work, the table is what the work left: the user's project, or the run's
    // under a name of its own
    if (lauf) {
        EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
        EXPECT_EQ(Aktivmuster(), "00000");
    } else {
        EXPECT_EQ(P->fFilename, eigenes);
        EXPECT_EQ(AnzahlKombinationen, 5);
        EXPECT_TRUE(P->ProjektGeaendert());
    }
}

namespace {

std::string FallName(const ::testing::TestParamInfo<std::tuple<TArbeit, int>>& i) {
    static const char* const kArbeit[] = {"Trefferermittlung", "Variationen", "Lauf", "LaufZeile"};
    return std::string(kArbeit[static_cast<int>(std::get<0>(i.param))]) + "_" +
           Aktionen()[static_cast<size_t>(std::get<1>(i.param))].name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Arbeiten, ErsetzenBeiArbeit,
                         ::testing::Combine(::testing::Values(TArbeit::Trefferermittlung, TArbeit::Variationen,
                                                              TArbeit::Lauf, TArbeit::LaufZeile),
                                            ::testing::Range(0, static_cast<int>(Aktionen().size()))),
                         FallName);
