// "Einzelzahlen neu berechnen" in the single-numbers filter after every draw was
// activated: the grid shows the table just counted (the lag of each number of the
// newest draw is 1), painted as well as held.
#include "ProjektHilfen.h"
#include "filters/number/windows/VollsystemForm.h"

#include <QToolButton>
#include <map>

TEST_F(ProjektfensterTest, SingleNumbersCountedOverAllDrawsShowTheNewestDrawsLags) {
    TVollsystemForm* V = VollsystemForm;
    ASSERT_NE(V, nullptr);
    Frameform->Aktion(QStringLiteral("EinzelzahlenFilter"))->trigger();
    ASSERT_TRUE(WarteBis([&] { return V->isVisible() && V->SBGrid->DG->viewport()->height() > 100; }));
    GezogeneZahlenForm->Allesaktivieren1Click();
    ASSERT_TRUE(WarteBis([&] { return Bereit == 1; }));
    // what the grid paints in the columns "Anzahl" and "Rückst", by row
    std::map<int, QString> anzahl, rueckst;
    auto alt = V->SBGrid->OnGetCellData;
    V->SBGrid->OnGetCellData = [&](TSortBtnDrawGrid* g, int c, int r) {
        QString t = alt(g, c, r);
        if (c == 3) anzahl[r] = t;
        if (c == 7) rueckst[r] = t;
        return t;
    };
    const TZiehung& neueste = Ziehungen[AnzahlZiehungen];
    for (int runde = 1; runde <= 2; ++runde) {  // twice in a row
        SCOPED_TRACE(runde);
        V->SpeedButton1->click();
        // (what the count's first pump painted was the table before)
        anzahl.clear();
        rueckst.clear();
        EXPECT_EQ(AktiveZiehungen.Anzahl, AnzahlZiehungen);
        for (int i = 0; i < 6; ++i) {
            const int z = neueste.Z[i];
            EXPECT_EQ(V->Filter().Zelltext(7, z), QStringLiteral("1")) << z;
            // the rows in view painted anew, from the table counted
            if (z > V->SBGrid->DG->VisibleRowCount()) continue;
            ASSERT_TRUE(WarteBis([&] { return rueckst.count(z) && anzahl.count(z); })) << z;
            EXPECT_EQ(rueckst[z].toStdString(), "1") << z;
            EXPECT_EQ(anzahl[z], V->Filter().Zelltext(3, z)) << z;
            EXPECT_NE(anzahl[z], QStringLiteral("0")) << z;
        }
    }
    V->SBGrid->OnGetCellData = alt;
}
