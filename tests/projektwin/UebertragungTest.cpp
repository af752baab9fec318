#include "ProjektHilfen.h"

#include "simulation/SimZustand.h"

#include <algorithm>

namespace {

using Uebertragung = ProjektfensterTest;

void Ausloesen(const char* name) {
    QAction* a = GezogeneZahlenForm->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

// Entry i holds draw d's numbers, NR i, counters 0, active.
void WieZiehung(int32_t i, int32_t d) {
    const TKombination& k = Kombinationen[i];
    EXPECT_TRUE(std::equal(k.Z, k.Z + 6, Ziehungen[d].Z)) << i << " / " << d;
    EXPECT_EQ(k.NR, i);
    EXPECT_EQ(k.Aktiv, 1);
    for (uint16_t t : k.T) EXPECT_EQ(t, 0);
}

TEST_F(Uebertragung, DrawsWindowMenuReplacesTheProject) {
    // slots with counters of an earlier project
    Reihe(20);
    for (TKombination& k : Kombinationen) k.T[3] = 77;
    P->TrefferSummeNeuErmittelnExecute();
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) Ziehungen[d].Aktiv = d == 5 || d == 9 || d == 3000;

    Ausloesen("AktivierteinsErgebnisfensterbertragen1");
    ASSERT_EQ(AnzahlKombinationen, 3);
    EXPECT_EQ(P->SBGrid->RowCount(), 3);
    WieZiehung(1, 5);
    WieZiehung(2, 9);
    WieZiehung(3, 3000);
    EXPECT_EQ(P->TrefferSumme[3], 0u);

    // all draws, in the draws window's current order
    GezogeneZahlenForm->Sortieren(17, false);
    Ausloesen("AlleZiehungeninsProjektfensterbertragen1");
    ASSERT_EQ(AnzahlKombinationen, kSamstage);
    for (int32_t i : {1, 2, 1000, kSamstage}) WieZiehung(i, i);
    Leerlauf::JetztAusfuehren();
    EXPECT_EQ(Panel(3), QString::number(kSamstage));

    // no active draw: an empty project with sums of 0
    for (TZiehung& z : Ziehungen) z.Aktiv = 0;
    Ausloesen("AktivierteinsErgebnisfensterbertragen1");
    EXPECT_EQ(AnzahlKombinationen, 0);
    EXPECT_EQ(P->SBGrid->RowCount(), 0);
    for (uint64_t s : P->TrefferSumme) EXPECT_EQ(s, 0u);
}

TEST_F(Uebertragung, ScriptCommandsFourToSeven) {
    for (int32_t d = 1; d <= AnzahlZiehungen; ++d) Ziehungen[d].Aktiv = d % 10 == 0;
    const int32_t aktive = kSamstage / 10;
    const int32_t alt = SimPosition;
    SimPosition = 50;

    // 4 and 5: the draws before the one under test only
    GezogeneZahlenForm->GezogeneZahlenBefehl(4, 0, 0);
    ASSERT_EQ(AnzahlKombinationen, 4);
    for (int32_t i = 1; i <= 4; ++i) WieZiehung(i, 10 * i);
    GezogeneZahlenForm->GezogeneZahlenBefehl(5, 0, 0);
    ASSERT_EQ(AnzahlKombinationen, 45);
    WieZiehung(1, 1);
    WieZiehung(45, 49);
    EXPECT_EQ(P->SBGrid->RowCount(), 45);

    // 6 and 7 append from the whole table and set Bereit
    Reihe(10);
    Kombinationen[3].T[1] = 5;
    Bereit = 0;
    GezogeneZahlenForm->GezogeneZahlenBefehl(6, 0, 0);
    EXPECT_EQ(Bereit, 1);
    ASSERT_EQ(AnzahlKombinationen, 10 + aktive);
    EXPECT_EQ(Kombinationen[3].T[1], 5);
    EXPECT_EQ(Kombinationen[10].NR, 10);
    WieZiehung(11, 10);
    WieZiehung(10 + aktive, 10 * aktive);
    EXPECT_EQ(P->TrefferSumme[1], 5u);
    GezogeneZahlenForm->GezogeneZahlenBefehl(7, 0, 0);
    ASSERT_EQ(AnzahlKombinationen, 10 + kSamstage);
    WieZiehung(11 + aktive, 1);
    EXPECT_EQ(P->SBGrid->RowCount(), AnzahlKombinationen);
    SimPosition = alt;
}

} // namespace
