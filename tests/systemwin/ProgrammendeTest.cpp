// The end of the program while the guarantee window evaluates variations (the user's
// project parked in a file, one variation in the table): closing, the update and the
// reset stop the evaluation and wait until the user's project is back; only then comes
// the usual question, about the user's project, and no variation is saved anywhere.
#include "SystemHilfen.h"

#include "draws/ZiehungsAktivierung.h"
#include "projektwin/Programmende.h"
#include "project/Projektdatei.h"

#include <QDirIterator>
#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

using namespace Systeme;

enum class TVorher { Unveraendert, GeaendertAbbrechen, GeaendertNein, GeaendertJa };

class EigenesBeiVariationen : public MitEigenemProjekt<GarantieFenster> {
protected:
    // The inner variations of System_2_2_10 evaluated; at the first pump with a
    // variation in the table (the user's project parked), tun runs.
    void Auswerten(const std::function<void()>& tun) {
        AuswertenBei([] { return AnzahlKombinationen == SystemPuffer.AnzahlSpielreihen; }, tun);
    }
    // The same, tun run at the first pump at which wann holds.
    void AuswertenBei(const std::function<bool()>& wann, const std::function<void()>& tun) {
        Angekreuzt(SystemNr(2, 2, 10));
        ASSERT_NE(SystemPuffer.AnzahlSpielreihen, 5);
        AlleAktivieren(Ziehungen);
        bool getan = false;
        Pumpe::SetzeJedesMal(true);
        SetzePumpHook([&] {
            if (getan || !wann()) return;
            getan = true;
            tun();
        });
        G->AnalyseInternBtn->click();
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
        ASSERT_TRUE(getan);
    }
    // What the project window's hit-sum panel shows.
    QStringList Summenfeld() const {
        QStringList t;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 8; ++c) t << P->ProjectTreffersummenSBGridGetCellData(c, r);
        return t;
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
    // the evaluation handed the readiness back itself, before any idle pass
    EXPECT_EQ(Bereit, 1);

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
        EXPECT_FALSE(Leerlauf::NachDerArbeitWartet());
        EXPECT_FALSE(Leerlauf::Beschaeftigt());
        // an evaluation runs whole; no end comes after it
        G->AnalyseInternBtn->click();
        EXPECT_EQ(G->Intern.MaxTreffersummen, AnzahlInnereVariationen(G->Intern));
        EXPECT_EQ(AnzahlKombinationen, 5);
        for (int i = 0; i < 3; ++i) Leerlauf::JetztAusfuehren();
        EXPECT_EQ(fragen.gestellt.size(), 1u);
        EXPECT_TRUE(Frameform->isVisible());
        // an end asked for now asks at once
        EndeAusloesen(ende);
        EXPECT_EQ(fragen.gestellt.size(), 2u);
        EXPECT_TRUE(Frameform->isVisible());
        fragen.gestellt.resize(1);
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
    // the file the message names is kept, as it was
    const QString text = fragen.andere.back();
    const qsizetype a = text.indexOf(QChar('"')), e = text.lastIndexOf(QChar('"'));
    ASSERT_LT(a, e);
    const QString genannt = text.mid(a + 1, e - a - 1);
    EXPECT_TRUE(genannt.startsWith(temp + QChar('/'))) << genannt.toStdString();
    EXPECT_EQ(DateiInhalt(genannt), QByteArray("kaputt")) << genannt.toStdString();
    EXPECT_TRUE(IstNeuerProjektname(P->fFilename)) << P->fFilename.toStdString();
    EXPECT_EQ(Bereit, 1);
    Leerlauf::JetztAusfuehren();
    P->Projekt1Click();
    EigeneDateiUnveraendert();
    EXPECT_EQ(QFileInfo(P->fFilename).size(), kProjektKopf + 28 * SystemPuffer.AnzahlSpielreihen);
}

namespace {

class EndeBeimSchlusszaehlen : public EigenesBeiVariationen, public ::testing::WithParamInterface<TEnde> {};

// Each combination's hits counted against the active draws.
std::vector<std::array<uint16_t, 7>> Gezaehlt() {
    std::vector<std::array<uint16_t, 7>> alle;
    for (const TKombination& k : Kombinationen) {
        std::array<uint16_t, 7> t{};
        for (const TZiehung& z : Ziehungen)
            if (z.Aktiv != 0) ++t[static_cast<size_t>(std::popcount(KombiBitmaske(z.Z) & KombiBitmaske(k.Z)))];
        alle.push_back(t);
    }
    return alle;
}

std::vector<std::array<uint16_t, 7>> Zaehler() {
    std::vector<std::array<uint16_t, 7>> alle;
    for (const TKombination& k : Kombinationen) {
        std::array<uint16_t, 7> t{};
        std::copy(k.T, k.T + 7, t.begin());
        alle.push_back(t);
    }
    return alle;
}

} // namespace

// The variations done, the user's project is back and gets its hit counts: that count
// is work on the user's own project. An end asked for during it lets it finish; the
// question and Ja's save see the project with its real counts.
TEST_P(EndeBeimSchlusszaehlen, LetsTheCountOfTheUsersProjectFinish) {
    const TEnde ende = GetParam();
    EigenesProjekt(true);
    fragen.antworten = {QMessageBox::Yes};
    bool variationGesehen = false;
    AuswertenBei(
        [&] {
            if (AnzahlKombinationen == SystemPuffer.AnzahlSpielreihen) variationGesehen = true;
            // every variation counted, the user's project in the table and being counted
            return variationGesehen && G->Intern.MaxTreffersummen == AnzahlInnereVariationen(G->Intern) &&
                   AnzahlKombinationen == 5 && Bereit == 0;
        },
        [ende] { EndeAusloesen(ende); });
    ASSERT_EQ(AnzahlKombinationen, 5);
    const auto gezaehlt = Gezaehlt();
    uint64_t treffer = 0;
    for (const auto& t : gezaehlt)
        for (uint16_t n : t) treffer += n;
    ASSERT_GT(treffer, 0u);
    EXPECT_EQ(Zaehler(), gezaehlt);
    EXPECT_TRUE(fragen.gestellt.empty());

    ASSERT_TRUE(WarteBis([&] { return Beendet(ende); }));
    ASSERT_EQ(fragen.gestellt.size(), 1u);
    EXPECT_FALSE(fragen.gestellt[0].waehrendArbeit);
    EXPECT_EQ(Zaehler(), gezaehlt);
    // the file byte for byte as Ja saves the counted project
    const QString vergleich = wurzel.Pfad() + QStringLiteral("/Vergleich.qzr");
    ASSERT_TRUE(P->SaveToFile(vergleich, ProjektInfo2));
    EXPECT_EQ(DateiInhalt(eigenes), DateiInhalt(vergleich));
    const QByteArray datei = DateiInhalt(eigenes);
    ASSERT_EQ(datei.size(), kProjektKopf + 28 * 5);
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(std::memcmp(datei.constData() + kProjektKopf + 28 * (i - 1), &Kombinationen[i], 25), 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Enden, EndeBeimSchlusszaehlen,
                         ::testing::Values(TEnde::Schliessen, TEnde::Update, TEnde::Zuruecksetzen),
                         [](const ::testing::TestParamInfo<TEnde>& i) { return std::string(EndeName(i.param)); });

// After Abbrechen at the end's question the program stays with the user's project, and
// the hit-sum panel shows that project's sums, not those of the last variation counted.
TEST_F(EigenesBeiVariationen, AfterAbbrechenTheHitSumsAreThoseOfTheUsersProject) {
    EigenesProjekt(true);
    AlleAktivieren(Ziehungen);
    Bereit = 1;
    P->Trefferermittlung1Click();
    Leerlauf::JetztAusfuehren();
    const TTrefferSummen summen = P->TrefferSumme;
    const QStringList feld = Summenfeld();
    // (all its rows inactive: the sums of all rows and of the inactive ones)
    ASSERT_GT(summen[0], 0u);
    ASSERT_EQ(summen[7], summen[0]);
    for (const TEnde ende : {TEnde::Schliessen, TEnde::Update, TEnde::Zuruecksetzen}) {
        SCOPED_TRACE(EndeName(ende));
        fragen.gestellt.clear();
        // asked for right after the first variation was counted: the evaluation stops there
        AuswertenBei([&] { return G->Intern.MaxTreffersummen == 1; }, [ende] { EndeAusloesen(ende); });
        ASSERT_EQ(G->Intern.MaxTreffersummen, 1);
        // the variation had sums of its own
        bool andere = false;
        for (size_t h = 0; h < 7; ++h)
            andere = andere || static_cast<uint64_t>(G->Intern.Zeile(1).Summe[h]) != summen[14 + h];
        EXPECT_TRUE(andere);
        ASSERT_TRUE(WarteBis([&] { return !fragen.gestellt.empty(); }));
        EXPECT_TRUE(Frameform->isVisible());
        EXPECT_EQ(AnzahlKombinationen, 5);
        EXPECT_EQ(P->TrefferSumme, summen);
        EXPECT_EQ(Summenfeld(), feld);
        Leerlauf::JetztAusfuehren();
    }
}

namespace {

// Two ends asked for while the evaluation runs, and the answer to the one question.
struct TZweiEnden {
    const char* name;
    TEnde erstes, zweites;
    QMessageBox::StandardButton antwort;
};

const TZweiEnden kZweiEnden[] = {
    {"ResetThenClose_Ja", TEnde::Zuruecksetzen, TEnde::Schliessen, QMessageBox::Yes},
    {"ResetThenClose_Nein", TEnde::Zuruecksetzen, TEnde::Schliessen, QMessageBox::No},
    {"CloseThenReset_Ja", TEnde::Schliessen, TEnde::Zuruecksetzen, QMessageBox::Yes},
    {"UpdateThenReset_Nein", TEnde::Update, TEnde::Zuruecksetzen, QMessageBox::No},
    {"ResetThenUpdate_Ja", TEnde::Zuruecksetzen, TEnde::Update, QMessageBox::Yes},
    {"ResetThenClose_Abbrechen", TEnde::Zuruecksetzen, TEnde::Schliessen, QMessageBox::Cancel},
};

class ZweiEndenBeiVariationen : public EigenesBeiVariationen, public ::testing::WithParamInterface<TZweiEnden> {};

} // namespace

// Every end the user confirmed while the work ran is carried out once it has ended,
// after one question about the changed project; Abbrechen there keeps the program,
// with none of them.
TEST_P(ZweiEndenBeiVariationen, EveryConfirmedEndIsCarriedOutAfterOneQuestion) {
    const TZweiEnden f = GetParam();
    EigenesProjekt(true);
    fragen.antworten = {f.antwort};
    Auswerten([&] {
        EndeAusloesen(f.erstes);
        EndeAusloesen(f.zweites);
    });
    EXPECT_EQ(AnzahlKombinationen, 5);
    EXPECT_TRUE(fragen.gestellt.empty());
    EXPECT_TRUE(Frameform->isVisible());
    EXPECT_FALSE(Anwendung::TerminierenAngefordert());

    const auto gewollt = [&](TEnde e) { return f.erstes == e || f.zweites == e; };
    if (f.antwort == QMessageBox::Cancel) {
        ASSERT_TRUE(WarteBis([&] { return !fragen.gestellt.empty(); }));
        for (int i = 0; i < 3; ++i) Leerlauf::JetztAusfuehren();
        EXPECT_TRUE(Frameform->isVisible());
        EXPECT_FALSE(Anwendung::TerminierenAngefordert());
        EXPECT_EQ(ZuruecksetzenBeimBeenden, 0);
        EigeneDateiUnveraendert();
    } else {
        ASSERT_TRUE(WarteBis([&] {
            return Anwendung::TerminierenAngefordert() && (!gewollt(TEnde::Schliessen) || !Frameform->isVisible());
        }));
        EXPECT_EQ(ZuruecksetzenBeimBeenden, 1);
        if (gewollt(TEnde::Update)) {
            EXPECT_TRUE(WarteBis([&] { return QFileInfo::exists(marke); }));
        }
        if (f.antwort == QMessageBox::Yes) {
            EXPECT_EQ(DateiInhalt(eigenes).size(), kProjektKopf + 28 * 5);
            EXPECT_NE(DateiInhalt(eigenes), gespeichert);
        } else {
            EigeneDateiUnveraendert();
        }
    }
    // one question, about the user's project
    for (int i = 0; i < 3; ++i) Leerlauf::JetztAusfuehren();
    ASSERT_EQ(fragen.gestellt.size(), 1u);
    EXPECT_EQ(fragen.gestellt[0].text,
              kProjektFrageAnfang + QStringLiteral("\n\rSoll das Projekt \"Eigenes.qzr\" gespeichert werden ?"));
    EXPECT_EQ(fragen.gestellt[0].kombis, 5);
}

INSTANTIATE_TEST_SUITE_P(Enden, ZweiEndenBeiVariationen, ::testing::ValuesIn(kZweiEnden),
                         [](const ::testing::TestParamInfo<TZweiEnden>& i) { return std::string(i.param.name); });
