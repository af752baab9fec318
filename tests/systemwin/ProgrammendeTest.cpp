// The end of the program while the guarantee window evaluates variations (the user's
// project parked in a file, one variation in the table): closing, the update and the
// reset stop the evaluation and wait until the user's project is back; only then comes
// the usual question, about the user's project, and no variation is saved anywhere.
#include "SystemHilfen.h"

#include "draws/ZiehungsAktivierung.h"
#include "projektwin/Programmende.h"
#include "project/Projektdatei.h"

#include <QDirIterator>
#include <tuple>

namespace {

using namespace Systeme;

enum class TVorher { Unveraendert, GeaendertAbbrechen, GeaendertNein, GeaendertJa };

class EigenesBeiVariationen : public MitEigenemProjekt<GarantieFenster> {
protected:
    // The inner variations of System_2_2_10 evaluated; at the first pump with a
    // variation in the table (the user's project parked), tun runs.
    void Auswerten(const std::function<void()>& tun) {
        Angekreuzt(SystemNr(2, 2, 10));
        ASSERT_NE(SystemPuffer.AnzahlSpielreihen, 5);
        AlleAktivieren(Ziehungen);
        bool getan = false;
        Pumpe::SetzeJedesMal(true);
        SetzePumpHook([&] {
            if (getan || AnzahlKombinationen != SystemPuffer.AnzahlSpielreihen) return;
            getan = true;
            tun();
        });
        G->AnalyseInternBtn->click();
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
        ASSERT_TRUE(getan);
    }
};

class EndeBeiVariationen : public EigenesBeiVariationen,
                           public ::testing::WithParamInterface<std::tuple<TEnde, TVorher>> {};

} // namespace

TEST_P(EndeBeiVariationen, TheUsersProjectComesBackBeforeTheQuestion) {
    const auto [ende, vorher] = GetParam();
    EigenesProjekt(vorher != TVorher::Unveraendert);
    const std::string muster = Aktivmuster();
    if (vorher == TVorher::GeaendertNein) fragen.antworten = {QMessageBox::No};
    if (vorher == TVorher::GeaendertJa) fragen.antworten = {QMessageBox::Yes};

    Auswerten([ende] { EndeAusloesen(ende); });

    // the evaluation stopped in its first variation and the user's project is back;
    // nothing was asked and the program still runs
    EXPECT_EQ(G->Intern.MaxTreffersummen, 1);
    EXPECT_EQ(AnzahlKombinationen, 5);
    EXPECT_EQ(Aktivmuster(), muster);
    EXPECT_EQ(P->fFilename, eigenes);
    EXPECT_TRUE(fragen.gestellt.empty());
    EXPECT_TRUE(Frameform->isVisible());
    EXPECT_FALSE(Anwendung::TerminierenAngefordert());
    EXPECT_EQ(P->ProjektGeaendert(), vorher != TVorher::Unveraendert);

    // then the end: the question only about the changed project of the user, asked
    // after the evaluation with that project in the table
    if (vorher == TVorher::GeaendertAbbrechen) {
        ASSERT_TRUE(WarteBis([&] { return !fragen.gestellt.empty(); }));
        Leerlauf::JetztAusfuehren();
        EXPECT_TRUE(Frameform->isVisible());
        EXPECT_FALSE(Anwendung::TerminierenAngefordert());
        EXPECT_EQ(ZuruecksetzenBeimBeenden, 0);
        EXPECT_FALSE(QFileInfo::exists(marke));
        // the program stays, and takes the user's commands again
        EXPECT_EQ(Bereit, 1);
    } else {
        ASSERT_TRUE(WarteBis([&] { return Beendet(ende); }));
    }
    if (vorher == TVorher::Unveraendert) {
        EXPECT_TRUE(fragen.gestellt.empty());
    } else {
        ASSERT_EQ(fragen.gestellt.size(), 1u);
        EXPECT_EQ(fragen.gestellt[0].text,
                  kProjektFrageAnfang + QStringLiteral("\n\rSoll das Projekt \"Eigenes.qzr\" gespeichert werden ?"));
        EXPECT_EQ(fragen.gestellt[0].kombis, 5);
        EXPECT_EQ(fragen.gestellt[0].aktiv, muster);
        EXPECT_FALSE(fragen.gestellt[0].waehrendArbeit);
    }
    // the file holds the user's project: as it was saved, or as Ja saved it changed
    if (vorher == TVorher::GeaendertJa) {
        const QByteArray jetzt = DateiInhalt(eigenes);
        ASSERT_EQ(jetzt.size(), kProjektKopf + 28 * 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(jetzt[kProjektKopf + 28 * i + 24], 0) << i;
    } else {
        EigeneDateiUnveraendert();
    }
    EXPECT_EQ(AnzahlKombinationen, 5);
    EXPECT_EQ(Aktivmuster(), muster);
    if (ende == TEnde::Update && vorher != TVorher::GeaendertAbbrechen) {
        EXPECT_TRUE(WarteBis([&] { return QFileInfo::exists(marke); }));
    }
    if (ende == TEnde::Zuruecksetzen) {
        EXPECT_EQ(ZuruecksetzenBeimBeenden, vorher == TVorher::GeaendertAbbrechen ? 0 : 1);
    }
}

namespace {

std::string FallName(const ::testing::TestParamInfo<std::tuple<TEnde, TVorher>>& i) {
    static const char* const kVorher[] = {"Unveraendert", "GeaendertAbbrechen", "GeaendertNein", "GeaendertJa"};
    return std::string(EndeName(std::get<0>(i.param))) + "_" + kVorher[static_cast<int>(std::get<1>(i.param))];
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Enden, EndeBeiVariationen,
                         ::testing::Combine(::testing::Values(TEnde::Schliessen, TEnde::Update, TEnde::Zuruecksetzen),
                                            ::testing::Values(TVorher::Unveraendert, TVorher::GeaendertAbbrechen,
                                                              TVorher::GeaendertNein, TVorher::GeaendertJa)),
                         FallName);

// The parked project cannot be read back: the variation left in the table is no
// project of the user's, and nothing writes it over the user's file.
TEST_F(EigenesBeiVariationen, AVariationLeftInTheTableGetsANameOfItsOwn) {
    EigenesProjekt(false);
    // the project is parked in a temporary folder of this test's own
    const QString temp = wurzel.Pfad() + QStringLiteral("/temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    const QByteArray tempVorher = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.toLocal8Bit());
    Auswerten([&] {
        // the parked file spoilt: no project file any more
        QDirIterator it(temp, {QStringLiteral("*.qzr")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("kaputt");
        }
    });
    qputenv("TMPDIR", tempVorher);
    ASSERT_EQ(AnzahlKombinationen, SystemPuffer.AnzahlSpielreihen);
    ASSERT_FALSE(fragen.andere.empty());
    EXPECT_TRUE(fragen.andere.back().startsWith(QStringLiteral("Das Projekt bleibt in der Datei")));
    EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
    EXPECT_EQ(Bereit, 1);
    Leerlauf::JetztAusfuehren();
    P->Projekt1Click();
    EigeneDateiUnveraendert();
    EXPECT_EQ(QFileInfo(P->fFilename).size(), kProjektKopf + 28 * SystemPuffer.AnzahlSpielreihen);
}
