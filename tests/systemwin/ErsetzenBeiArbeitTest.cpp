// Nothing replaces, changes or saves the project while long work holds the table: an
// action of the user that would replace it (or "Projekt speichern"), change its rows,
// their activation or counters, or its freeze files, or a run or command the user
// starts in the simulation window, during the user's own hit evaluation, the evaluation
// of variations, a simulation run or "Zahlen-Info" does nothing: no question, no file
// dialog, no dialog asking for input, the work goes on with its table, and the user's
// files stay as they were.
#include "SystemHilfen.h"

#include "draws/ZiehungsAktivierung.h"
#include "filters/classification/windows/ZahlensummenForm.h"
#include "filters/number/windows/XausYForm.h"
#include "filters/number/windows/ZweierForm.h"
#include "printing/windows/ScheinDruck.h"
#include "project/Sortierung.h"
#include "project/Teilungsfilter.h"
#include "project/windows/BereichForm.h"
#include "project/windows/TeilungsFilterForm.h"
#include "project/windows/TrefferVerteilungForm.h"
#include "project/Auswertungscache.h"
#include "project/EigeneZahlen.h"
#include "project/Projektdatei.h"
#include "project/windows/KleineDialoge.h"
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
// then is the user's, not the line's). "Zahlen-Info": its first pump, and a pump of its
// loop after the first draw was scored (Bereit is 1 at both).
enum class TArbeit { Trefferermittlung, Variationen, Lauf, LaufZeile, ZahlenInfo, ZahlenInfoSchleife };

// Whether dialog d opened during f (it is closed as it shows).
class DialogWache : public QObject {
public:
    bool offen = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            offen = true;
            // (done: the 3-hit dialog has no Abbrechen, its reject does nothing)
            auto* d = static_cast<QDialog*>(o);
            QMetaObject::invokeMethod(d, [d] { d->done(QDialog::Rejected); }, Qt::QueuedConnection);
        }
        return false;
    }
};

bool DialogGeoeffnet(QDialog* d, const std::function<void()>& f) {
    DialogWache wache;
    d->installEventFilter(&wache);
    f();
    d->removeEventFilter(&wache);
    return wache.offen;
}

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
        {"SystemNeuErstellen",
         [](const QString&) {
             GarantieSystemForm->NeuErstellenCB1->setChecked(true);
             GarantieSystemForm->GarantieSystemErstellenBtn->click();
         }},
        {"VariationenNeuErstellen",
         [](const QString&) {
             GarantieSystemForm->NeuErstellenCb2->setChecked(true);
             GarantieSystemForm->SpeedButton3->click();
         }},
        // asks for its number first: no dialog opens
        {"Sicher3Richtige",
         [](const QString&) {
             EXPECT_FALSE(DialogGeoeffnet(sicher3richtigeDlg, [] {
                 ProjektFenster->Aktion(QStringLiteral("Sichere3Richtige1"))->trigger();
             }));
         }},
        // the simulation window's "Befehl ausführen" (thaw freeze file 7) and run starts,
        // as their buttons call them (also where a run has them disabled)
        {"BefehlAusfuehren",
         [](const QString&) { SimForm->Simulation().BefehlTest(Objekt::Projektfenster, 36, 7, 0); }},
        {"Starten", [](const QString&) { SimForm->KombiSimBtnClick(); }},
        {"WiederholeSimulation", [](const QString&) { SimForm->Simulation().BefehlTest(Objekt::Simulation, 31, 1, 0); }},
        {"SpielkombinationenErstellen", [](const QString&) { SimForm->SpielzahlenErstellenBtnClick(); }},
        {"ZahlenInfo", [](const QString&) { SimForm->ZahlenInfo1Click(); }},
        // actions that change the table, its activation or counters, or its freeze files
        {"Einfrieren", [](const QString&) { ProjektFenster->EinfrierenBtn->click(); }},
        {"Dazuladen", [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Projektdazuladen1"))->trigger(); }},
        {"SystemAnhaengen",
         [](const QString&) {
             GarantieSystemForm->ProjectAppendCb1->setChecked(true);
             GarantieSystemForm->GarantieSystemErstellenBtn->click();
         }},
        {"NichtAktivierteEntfernen", [](const QString&) { ProjektFenster->SpeedButton1->click(); }},
        {"DeaktiviereXte",
         [](const QString&) {
             EXPECT_FALSE(DialogGeoeffnet(XteDeaktivierenForm, [] {
                 ProjektFenster->Aktion(QStringLiteral("DeaktiviereXte"))->trigger();
             }));
         }},
        {"GleicheVerteilung",
         [](const QString&) {
             EXPECT_FALSE(DialogGeoeffnet(VerteilungForm, [] {
                 ProjektFenster->Aktion(QStringLiteral("GleicheVerteilungmit1"))->trigger();
             }));
         }},
        {"Blockzahlen",
         [](const QString&) {
             EXPECT_FALSE(DialogGeoeffnet(BlockzahlenAuswahlDlg, [] {
                 ProjektFenster->Aktion(QStringLiteral("BlockzahlenErzeugen"))->trigger();
             }));
         }},
        {"AllesDeaktivieren", [](const QString&) { ProjektFenster->SpeedButton5->click(); }},
        {"Umschalten", [](const QString&) { ProjektFenster->SwapBtn->click(); }},
        {"Zellklick", [](const QString&) { ProjektFenster->SBGridCellMouseDown(Qt::LeftButton, kSpalteAktiv, 1); }},
        {"Sortieren", [](const QString&) { ProjektFenster->SBGridSortButtonClick(2, false); }},
        {"SpielenNichtSpielen",
         [](const QString&) { ProjektFenster->Aktion(QStringLiteral("SpielenNichtspielenfunktionanwenden1"))->trigger(); }},
        {"Mehrfache6er",
         [](const QString&) {
             ProjektFenster->Aktion(QStringLiteral("Mehrfachvorhandene6erKombinationenentfernen1"))->trigger();
         }},
        {"Deaktiviere0Richtige", [](const QString&) { ProjektFenster->Aktion(QStringLiteral("Entferne0Richtige1"))->trigger(); }},
        {"TrefferErmitteln", [](const QString&) { ProjektFenster->SpeedButton2->click(); }},
        // (no row of the filter active: every combination would go inactive)
        {"FilterAufProjekt",
         [](const QString&) {
             ZahlensummenForm->Filter().Zeilen().Alle(0);
             ZahlensummenForm->aufalleKombinationen1Click();
         }},
        // applies without a guard of their own (no row active: every combination would go inactive)
        {"XausYAufProjekt",
         [](const QString&) {
             XausYForm->Filter().Zeilen().Alle(0);
             XausYForm->aufalleKombinationen1Click();
         }},
        {"ZweierGruppeAufProjekt",
         [](const QString&) {
             ZweierForm->Filter().Zeilen().Alle(0);
             ZweierForm->Filter().AnwendenAufProjektGruppe(1);
         }},
        {"ZweierMax1x", [](const QString&) { ZweierForm->Filter().JedeZweierkombimax1malaufalleKombinationen(); }},
        {"BereichAufProjekt", [](const QString&) { BereichForm->AufAlleKombisAnwendenBtnClick(); }},
        {"TeilungBerechnen", [](const QString&) { TeilungsFilterForm->Neuberechnen1Click(); }},
        // (every second combination would stay active)
        {"TeilungAufProjekt",
         [](const QString&) {
             AnzahlTeilungZeilen = 1;
             TeilungZeilen[1] = TTeilungZeile{1, 2, 2, {}, 0, 1};
             TeilungsFilterForm->AufAlleKombisAnwendenBtnClick();
         }},
        {"TrefferVerteilung", [](const QString&) { TrefferVerteilungForm->AnwendenBtnClick(); }},
        // (the draws' command 6, which has no control of its own)
        {"ZiehungenAnhaengen", [](const QString&) { GezogeneZahlenForm->GezogeneZahlenBefehl(6, 0, 0); }},
        {"ScheinFuellen", [](const QString&) { ScheinDruckFenster->FuellenBtnClick(); }},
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
            // (also for "Zahlen-Info": a run that got in would change the table)
            TSimulation& s = SimForm->Simulation();
            s.Script.Leeren();
            // alle deaktivieren (which pumps events with its status text)
            ScriptZeileSetzen(s, 1, Objekt::Projektfenster, 5);
            SimForm->StartZiehungSpin->setValue(kSamstage - 1);
            SimForm->EndZiehungSpin->setValue(kSamstage);
            SimForm->LaufzeitSpin->setValue(1);
            if (arbeit == TArbeit::ZahlenInfo)
                bereit = [] { return true; };
            else if (arbeit == TArbeit::ZahlenInfoSchleife)
                // (the first draw scored: not a pump of its evaluation)
                bereit = [] {
                    const TSimErgebnisse& e = SimForm->Simulation().Ergebnisse;
                    return e.Anzahl() == 1 && e.Zeilen[1].GZNR != 0;
                };
            else if (arbeit == TArbeit::Lauf)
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
        if (arbeit == TArbeit::ZahlenInfo || arbeit == TArbeit::ZahlenInfoSchleife)
            SimForm->Aktion(QStringLiteral("ZahlenInfo1"))->trigger();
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
    ASSERT_TRUE(QFile::copy(anderes, FreezePfad(DatenOrdner, 7)));
    // a system to create
    Angekreuzt(SystemNr(2, 2, 10));
    EigeneZahlen.Anzahl = 0;
    ASSERT_TRUE(EigeneZahlAnhaengen(EigeneZahlen, {1, 2, 3, 4, 5, 6}));
    // the user's project changed: an action that got through would ask
    EigenesProjekt(true);
    wahl.antworten = {anderes, anderes, anderes};
    wahl.gefragt.clear();
    // the run and "Zahlen-Info" ask once, before they change anything; Nein lets them run
    const bool lauf = arbeit == TArbeit::Lauf || arbeit == TArbeit::LaufZeile;
    const bool zahlenInfo = arbeit == TArbeit::ZahlenInfo || arbeit == TArbeit::ZahlenInfoSchleife;
    const bool eigeneTabelle = lauf || zahlenInfo;
    if (eigeneTabelle) fragen.antworten = {QMessageBox::No};

    Arbeiten(arbeit, [&] {
        const int32_t kombisDabei = AnzahlKombinationen;
        const uint64_t standDabei = KombinationenStand;
        const QString nameDabei = P->fFilename;
        const int32_t durchlaufDabei = SimForm->Simulation().SimDurchlauf;
        aktion.tun(anderes);
        // nothing replaced or changed the table under the work, nothing ran, nothing was asked
        EXPECT_EQ(AnzahlKombinationen, kombisDabei);
        EXPECT_EQ(KombinationenStand, standDabei);
        EXPECT_EQ(P->fFilename, nameDabei);
        EXPECT_EQ(SimForm->Simulation().SimDurchlauf, durchlaufDabei);
    });

    EXPECT_EQ(fragen.gestellt.size(), eigeneTabelle ? 1u : 0u);
    EXPECT_TRUE(wahl.gefragt.empty());
    EXPECT_TRUE(fragen.andere.empty()) << fragen.andere.front().toStdString();
    EigeneDateiUnveraendert();
    EXPECT_EQ(DateiInhalt(anderes).size(), kProjektKopf + 28 * 3);
    // the frozen projects are the user's
    EXPECT_EQ(DateiInhalt(FreezePfad(DatenOrdner, 0)), DateiInhalt(anderes));
    EXPECT_EQ(DateiInhalt(FreezePfad(DatenOrdner, 7)), DateiInhalt(anderes));
    // after the work, the table is what the work left: the user's project, or the run's
    // under a name of its own ("Zahlen-Info": the numbers of the last draw scored)
    if (lauf) {
        EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
        EXPECT_EQ(Aktivmuster(), "00000");
    } else if (zahlenInfo) {
        EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
        EXPECT_EQ(AnzahlKombinationen, 1);
        EXPECT_EQ(SimForm->Simulation().Ergebnisse.Anzahl(), 2);
    } else {
        EXPECT_EQ(P->fFilename, eigenes);
        EXPECT_EQ(AnzahlKombinationen, 5);
        EXPECT_TRUE(P->ProjektGeaendert());
    }
}

namespace {

std::string FallName(const ::testing::TestParamInfo<std::tuple<TArbeit, int>>& i) {
    static const char* const kArbeit[] = {"Trefferermittlung", "Variationen", "Lauf",
                                          "LaufZeile",         "ZahlenInfo",  "ZahlenInfoSchleife"};
    return std::string(kArbeit[static_cast<int>(std::get<0>(i.param))]) + "_" +
           Aktionen()[static_cast<size_t>(std::get<1>(i.param))].name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Arbeiten, ErsetzenBeiArbeit,
                         ::testing::Combine(::testing::Values(TArbeit::Trefferermittlung, TArbeit::Variationen,
                                                              TArbeit::Lauf, TArbeit::LaufZeile, TArbeit::ZahlenInfo,
                                                              TArbeit::ZahlenInfoSchleife),
                                            ::testing::Range(0, static_cast<int>(Aktionen().size()))),
                         FallName);
