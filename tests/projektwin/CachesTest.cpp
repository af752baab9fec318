// The project window's evaluated caches and freeze files in the running program.
#include "ProjektHilfen.h"
#include "common/Referenz.h"
#include "project/Auswertungscache.h"
#include "project/Projektdatei.h"
#include "project/windows/ProjektInfo.h"
#include "projektwin/Programmende.h"
#include "shell/Befehlskatalog.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/SimZustand.h"

#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <random>

namespace {

class Caches : public ProjektfensterTest {
protected:
    void TearDown() override {
        SimCacheNeuAnlegen = 1;
        SimPosition = 0;
        ProjektfensterTest::TearDown();
    }
    // The Info2 text and the size of a project file, read from its bytes.
    static std::pair<QString, qint64> kopf(const QString& pfad) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("-"), -1};
        const QByteArray b = f.read(402);
        return {QString::fromLatin1(b.mid(206, static_cast<unsigned char>(b[205]))), f.size()};
    }
    static std::string aktiveZiehungen() {
        std::string s;
        for (const TZiehung& z : Ziehungen) s += z.Aktiv ? '1' : '0';
        return s;
    }
    // Over d draws every draw shares k numbers with C(6, k) C(43, 6 - k) combinations:
    // the sums of all counters say whether every combination was counted once per draw.
    void summenUeber(int32_t d) const {
        auto c = [](int n, int k) {
            uint64_t r = 1;
            for (int i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
            return r;
        };
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(P->TrefferSumme[static_cast<size_t>(k)], static_cast<uint64_t>(d) * c(6, k) * c(43, 6 - k)) << k;
    }
    // Some combinations counted the plain way over draws 1..d.
    void stichprobeUeber(int32_t d) const {
        std::mt19937 rng(5);
        std::uniform_int_distribution<int32_t> wahl(1, kAlleKombinationen);
        for (int i = 0; i < 300; ++i) {
            const int32_t k = i == 0 ? 1 : i == 1 ? kAlleKombinationen : wahl(rng);
            const uint64_t m = ReferenzMaske(Kombinationen[k].Z);
            std::array<uint16_t, 7> t{};
            for (int32_t z = 1; z <= d; ++z) ++t[static_cast<size_t>(std::popcount(m & ReferenzMaske(Ziehungen[z].Z)))];
            for (int h = 0; h < 7; ++h) ASSERT_EQ(Kombinationen[k].T[h], t[static_cast<size_t>(h)]) << k << " " << h;
        }
    }
};

} // namespace

TEST_F(Caches, NewEvaluatedProjectThroughTheCacheVoll) {
    // the user's project, and a file under the cache's name (in other letter case)
    // that is no cache: it is rebuilt, and the user's project is not what is written
    Reihe(5);
    const QString cache = DatenOrdner + QStringLiteral("QZABS.CAL");
    ASSERT_TRUE(ProjektSpeichern(cache, Kombinationen, QStringLiteral("3692"), QString()));
    ProjektInfoForm->NotizenSetzen(QStringLiteral("alte Notizen"));
    Ziehungen.Anzahl = kSamstage - 1;  // the last draw is not there yet
    Leerlauf::JetztAusfuehren();

    TestMeldungen::Antworten({QMessageBox::No});  // the changed notes are not saved
    P->SpeedButton7->click();
    ASSERT_EQ(AnzahlKombinationen, kAlleKombinationen);
    EXPECT_EQ(aktiveZiehungen(), std::string(kSamstage - 1, '1'));
    summenUeber(kSamstage - 1);
    stichprobeUeber(kSamstage - 1);
    EXPECT_EQ(kopf(cache), std::make_pair(QStringLiteral("3692"), kProjektKopf + 28LL * kAlleKombinationen));
    EXPECT_FALSE(QFileInfo::exists(DatenOrdner + kCacheSamstag));
    EXPECT_TRUE(ProjektInfo2.isEmpty());
    EXPECT_TRUE(QFileInfo(P->fFilename).fileName().startsWith(QStringLiteral("Projekt_")));
    EXPECT_EQ(P->windowTitle(), kProjektFensterTitel + QFileInfo(P->fFilename).fileName());
    EXPECT_TRUE(ProjektInfoForm->Notizen().startsWith(QFileInfo(P->fFilename).fileName()));
    EXPECT_EQ(Bereit, 0);
    ASSERT_TRUE(QFile::copy(cache, DatenOrdner + kSimStatischSamstag));

    // a new draw: only it is evaluated onto the cache, which is rewritten
    Ziehungen.Anzahl = kSamstage;
    Leerlauf::JetztAusfuehren();
    P->Aktion(QStringLiteral("NeuesProjektalleausgewertet1"))->trigger();
    EXPECT_EQ(aktiveZiehungen(), std::string(kSamstage - 1, '0') + "1");
    summenUeber(kSamstage);
    stichprobeUeber(kSamstage);
    EXPECT_EQ(kopf(cache).first, QStringLiteral("3693"));

    // up to date: taken as it is, the draws stay as they are
    for (int32_t d = 1; d <= kSamstage; ++d) Ziehungen[d].Aktiv = d <= 10;
    Projekt({});
    Leerlauf::JetztAusfuehren();
    P->SpeedButton7->click();
    ASSERT_EQ(AnzahlKombinationen, kAlleKombinationen);
    EXPECT_EQ(aktiveZiehungen(), std::string(10, '1') + std::string(kSamstage - 10, '0'));
    summenUeber(kSamstage);
    EXPECT_EQ(ProjektInfo2, QStringLiteral("3693"));

    // not while another operation runs
    Projekt({});
    Bereit = 0;
    P->SpeedButton7->click();
    EXPECT_EQ(AnzahlKombinationen, 0);

    // the simulation's first step of a pass: the static cache (one draw behind, so
    // evaluated in memory and left as it was), then the run cache starts there
    SimPosition = kSamstage + 1;
    SimCacheNeuAnlegen = 1;
    ASSERT_TRUE(P->SimulationsProjektAlleAusgewertet());
    EXPECT_EQ(SimCacheNeuAnlegen, 0);
    EXPECT_EQ(kopf(DatenOrdner + kSimStatischSamstag).first, QStringLiteral("3692"));
    EXPECT_EQ(kopf(DatenOrdner + kSimLaufSamstag).first, QStringLiteral("3693"));
    EXPECT_EQ(ProjektInfo2, QStringLiteral("3693"));
    P->TrefferSummeNeuErmittelnExecute();
    summenUeber(kSamstage);
    // the next step of the pass takes the run cache
    Projekt({});
    ASSERT_TRUE(P->SimulationsProjektAlleAusgewertet());
    ASSERT_EQ(AnzahlKombinationen, kAlleKombinationen);
    stichprobeUeber(kSamstage);
    // a draw beyond the list is refused
    SimPosition = kSamstage + 2;
    EXPECT_FALSE(P->SimulationsProjektAlleAusgewertet());
}

// The script's project of all combinations evaluated, stopped after the table was
// built: what it left is the script's, under a name of its own.
TEST_F(Caches, AnEvaluatedProjectOfAScriptStoppedHalfWayHasANameOfItsOwn) {
    Reihe(5);
    const QString eigenes = wurzel.Pfad() + QStringLiteral("/Eigenes.qzr");
    {
        Dateiwahlen wahl;
        wahl.antworten = {eigenes};
        P->Projectspeichernals1Click();
    }
    ASSERT_EQ(P->fFilename, eigenes);
    const QByteArray gespeichert = DateiInhalt(eigenes);
    Leerlauf::JetztAusfuehren();
    SimPosition = kSamstage;
    SimCacheNeuAnlegen = 1;
    const uint64_t stand = KombinationenStand;
    bool gestoppt = false;
    SetzePumpHook([&] {
        if (gestoppt || KombinationenStand == stand) return;
        gestoppt = true;
        Abbruch = 1;
    });
    BefehlAusfuehren(Objekt::Projektfenster, 2, 0, 0);
    SetzePumpHook({});
    ASSERT_TRUE(gestoppt);
    EXPECT_NE(AnzahlKombinationen, 5);
    EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
    Leerlauf::JetztAusfuehren();
    P->Projekt1Click();
    EXPECT_EQ(DateiInhalt(eigenes), gespeichert);
}

TEST_F(Caches, FreezeAndThawKeepTheProjectWhole) {
    Projekt({Kombi({1, 2, 3, 4, 5, 6}, 1, 3, {4, 0, 1}), Kombi({7, 8, 9, 10, 11, 12}, 0, 1, {0, 9}),
             Kombi({2, 4, 6, 8, 10, 12}, 2, 2, {0, 0, 0, 0, 0, 0, 7})});
    ProjektInfoForm->NotizenSetzen(QStringLiteral("Meine Notizen\r\nzweite Zeile"));
    const QString name = P->fFilename;
    const std::vector<QStringList> vorher = {Zeile(1), Zeile(2), Zeile(3)};
    const QString freeze = DatenOrdner + kFreezeDatei;

    P->EinfrierenBtn->click();
    EXPECT_EQ(kopf(freeze), std::make_pair(QString(), kProjektKopf + 3 * 28));
    EXPECT_EQ(P->fFilename, name);

    // the project the thaw replaces was changed: the usual question, and Nein
    Reihe(7);
    ProjektInfoForm->NotizenSetzen(QStringLiteral("anders"));
    TestMeldungen::Leeren();
    TestMeldungen::Antworten({QMessageBox::No});
    P->Aktion(QStringLiteral("Projektauftauen1"))->trigger();
    EXPECT_EQ(TestMeldungen::Liste().size(), 1u);
    ASSERT_EQ(AnzahlKombinationen, 3);
    // the snapshot's rows and notes exactly, under a name of its own
    EXPECT_EQ((std::vector<QStringList>{Zeile(1), Zeile(2), Zeile(3)}), vorher);
    EXPECT_EQ(ProjektInfoForm->Notizen(), QStringLiteral("Meine Notizen\r\nzweite Zeile"));
    EXPECT_NE(P->fFilename, name);
    EXPECT_TRUE(QFileInfo(P->fFilename).fileName().startsWith(QStringLiteral("Projekt_"))) << P->fFilename.toStdString();
    EXPECT_EQ(P->TrefferSumme[0], 4u);
    EXPECT_EQ(P->TrefferSumme[7 + 1], 9u);  // inactive
    EXPECT_EQ(P->TrefferSumme[7 + 6], 7u);  // Aktiv 2 counts as inactive

    // freezing again overwrites; neither runs while another operation runs
    Reihe(2);
    P->Aktion(QStringLiteral("Projekteinfrieren2"))->trigger();
    EXPECT_EQ(kopf(freeze).second, kProjektKopf + 2 * 28);
    Reihe(4);
    Bereit = 0;
    P->EinfrierenBtn->click();
    EXPECT_EQ(kopf(freeze).second, kProjektKopf + 2 * 28);
    P->AuftauenBtn->click();
    EXPECT_EQ(AnzahlKombinationen, 4);

    // without a freeze file thawing does nothing
    Bereit = 1;
    ASSERT_TRUE(QFile::remove(freeze));
    TestMeldungen::Leeren();
    P->AuftauenBtn->click();
    EXPECT_EQ(AnzahlKombinationen, 4);
    EXPECT_TRUE(TestMeldungen::Liste().empty());

    // numbered freeze files
    EXPECT_TRUE(P->ProjektEinfrieren(10000));
    EXPECT_TRUE(QFileInfo::exists(DatenOrdner + QStringLiteral("Freeze10000.qzr")));
    EXPECT_FALSE(P->ProjektEinfrieren(10001));
    Reihe(1);
    EXPECT_TRUE(P->ProjektAuftauen(10000));
    EXPECT_EQ(AnzahlKombinationen, 4);
    EXPECT_FALSE(P->ProjektAuftauen(9));
}
