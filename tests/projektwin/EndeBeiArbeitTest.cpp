// The end of the program while a long operation works on the user's project itself
// (the hit evaluation): the operation is let finish, and the question and the save
// that follow see the project whole, never half evaluated.
#include "Programmende.h"

#include "draws/ZiehungsAktivierung.h"
#include "project/Projektdatei.h"
#include "shell/Zahlen.h"

#include <bit>
#include <cstring>

namespace {

class EndeBeiArbeit : public MitEigenemProjekt<ProjektfensterTest> {};
class EndeBeiAuswertung : public EndeBeiArbeit, public ::testing::WithParamInterface<TEnde> {};

} // namespace

TEST_P(EndeBeiAuswertung, TheEvaluationEndsWholeBeforeTheQuestion) {
    const TEnde ende = GetParam();
    EigenesProjekt(false);
    AlleAktivieren(Ziehungen);
    fragen.antworten = {QMessageBox::Yes};
    int pumpen = 0;
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([&] {
        // at the evaluation's first pump, before it counts
        if (++pumpen == 1) EndeAusloesen(ende);
    });
    Bereit = 1;
    P->Trefferermittlung1Click();
    SetzePumpHook({});
    Pumpe::SetzeJedesMal(false);
    ASSERT_GE(pumpen, 1);

    // every combination counted against every draw; nothing asked yet
    for (const TKombination& k : Kombinationen) {
        std::array<uint16_t, 7> t{};
        for (const TZiehung& z : Ziehungen) ++t[static_cast<size_t>(std::popcount(KombiBitmaske(z.Z) & KombiBitmaske(k.Z)))];
        EXPECT_EQ((std::vector<uint16_t>(k.T, k.T + 7)), std::vector<uint16_t>(t.begin(), t.end()));
    }
    EXPECT_TRUE(fragen.gestellt.empty());
    EXPECT_TRUE(Frameform->isVisible());

    // then the end; Ja saves the whole evaluation
    ASSERT_TRUE(WarteBis([&] { return Beendet(ende); }));
    ASSERT_EQ(fragen.gestellt.size(), 1u);
    EXPECT_FALSE(fragen.gestellt[0].waehrendArbeit);
    const QByteArray datei = DateiInhalt(eigenes);
    ASSERT_EQ(datei.size(), kProjektKopf + 28 * 5);
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(std::memcmp(datei.constData() + kProjektKopf + 28 * (i - 1), &Kombinationen[i], 25), 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Enden, EndeBeiAuswertung,
                         ::testing::Values(TEnde::Schliessen, TEnde::Update, TEnde::Zuruecksetzen),
                         [](const ::testing::TestParamInfo<TEnde>& i) { return std::string(EndeName(i.param)); });

// The reset confirmed and then the window closed, both during the evaluation: it is let
// finish, then one question, and both are carried out.
TEST_F(EndeBeiArbeit, AResetAndACloseDuringAnEvaluationAreBothCarriedOut) {
    EigenesProjekt(false);
    AlleAktivieren(Ziehungen);
    fragen.antworten = {QMessageBox::Yes};
    int pumpen = 0;
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([&] {
        if (++pumpen != 1) return;
        EndeAusloesen(TEnde::Zuruecksetzen);
        EndeAusloesen(TEnde::Schliessen);
    });
    Bereit = 1;
    P->Trefferermittlung1Click();
    SetzePumpHook({});
    Pumpe::SetzeJedesMal(false);
    ASSERT_GE(pumpen, 1);
    EXPECT_TRUE(fragen.gestellt.empty());
    EXPECT_TRUE(Frameform->isVisible());

    ASSERT_TRUE(WarteBis([&] { return Anwendung::TerminierenAngefordert() && !Frameform->isVisible(); }));
    EXPECT_EQ(ZuruecksetzenBeimBeenden, 1);
    for (int i = 0; i < 3; ++i) Leerlauf::JetztAusfuehren();
    ASSERT_EQ(fragen.gestellt.size(), 1u);
    // Ja saved the whole evaluation
    const QByteArray datei = DateiInhalt(eigenes);
    ASSERT_EQ(datei.size(), kProjektKopf + 28 * 5);
    uint64_t treffer = 0;
    for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(std::memcmp(datei.constData() + kProjektKopf + 28 * (i - 1), &Kombinationen[i], 25), 0) << i;
        for (int h = 0; h < 7; ++h) treffer += Kombinationen[i].T[h];
    }
    EXPECT_EQ(treffer, 5u * static_cast<uint64_t>(AnzahlZiehungen));
}

// The reset confirmed during an evaluation waits for its end; the window closed after
// the evaluation has ended but before the waiting end has run joins it: one question
// (Nein), and both are carried out.
TEST_F(EndeBeiArbeit, AnEndAskedBeforeTheWaitingEndRanJoinsIt) {
    EigenesProjekt(true);
    AlleAktivieren(Ziehungen);
    fragen.antworten = {QMessageBox::No, QMessageBox::No};
    int pumpen = 0;
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([&] {
        if (++pumpen == 1) EndeAusloesen(TEnde::Zuruecksetzen);
    });
    Bereit = 1;
    P->Trefferermittlung1Click();
    SetzePumpHook({});
    Pumpe::SetzeJedesMal(false);
    ASSERT_GE(pumpen, 1);
    // the work has ended; the reset waits for the next idle pass
    ASSERT_FALSE(Leerlauf::Beschaeftigt());
    EXPECT_TRUE(fragen.gestellt.empty());
    EndeAusloesen(TEnde::Schliessen);
    EXPECT_TRUE(fragen.gestellt.empty());

    ASSERT_TRUE(WarteBis([&] { return Anwendung::TerminierenAngefordert() && !Frameform->isVisible(); }));
    EXPECT_EQ(ZuruecksetzenBeimBeenden, 1);
    for (int i = 0; i < 3; ++i) Leerlauf::JetztAusfuehren();
    EXPECT_EQ(fragen.gestellt.size(), 1u);
    EigeneDateiUnveraendert();
}
