// What the simulation window shows of its results: once the results are emptied (a new
// script, "Zahlen-Info"), the ratio and hit-sum rows read 0 on the screen, never the
// figures of the run before.
#include "SimHilfen.h"
#include "SimProgramm.h"
#include "common/TestUmgebung.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "simulation/windows/SimForm.h"

#include <QAction>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int32_t kSamstage = 3693;  // draws of tests/data/losa.txt; the last is 5 17 33 35 39 47

// What a grid last painted in its row, column by column: its cell callback wrapped.
class Gemalt {
public:
    explicit Gemalt(TSortBtnDrawGrid& g) : fG(g), fAlt(g.OnGetCellData) {
        g.OnGetCellData = [this](TSortBtnDrawGrid* s, int c, int r) {
            QString t = fAlt(s, c, r);
            if (r == 1) zellen[c] = t;
            return t;
        };
    }
    ~Gemalt() { fG.OnGetCellData = fAlt; }
    Gemalt(const Gemalt&) = delete;
    Gemalt& operator=(const Gemalt&) = delete;
    // True once every column has been painted since the last Vergessen.
    bool Ganz() const { return static_cast<int>(zellen.size()) == fG.ColCount(); }
    void Vergessen() { zellen.clear(); }

    std::map<int, QString> zellen;

private:
    TSortBtnDrawGrid& fG;
    TSortBtnDrawGrid::TGetCellData fAlt;
};

class SimAnzeige : public SimProgrammTest {
protected:
    // A back-test over the last draw of a project with three, four and five of its
    // numbers: every ratio and hit sum above 0, on the screen.
    void Lauf(Gemalt& ratio, Gemalt& summe) {
        projekt({{1, 2, 3, 5, 17, 33}, {1, 2, 5, 17, 33, 35}, {1, 5, 17, 33, 35, 39}});
        ScriptZeileSetzen(S->Simulation(), 1, 2, 4);  // "alle aktivieren" of the project
        S->Simulation().ScriptGeaendert = 0;
        S->StartZiehungSpin->setValue(kSamstage);
        S->EndZiehungSpin->setValue(kSamstage);
        S->LaufzeitSpin->setValue(1);
        S->KombiSimBtn->click();
        ASSERT_EQ(S->Simulation().Ergebnisse.Anzahl(), 1);
        ratio.Vergessen();
        summe.Vergessen();
        S->SBGridRatio->InvalidateGrid();
        S->SimulationTreffersummeSBGrid->InvalidateGrid();
        ASSERT_TRUE(WarteBis([&] { return ratio.Ganz() && summe.Ganz(); }));
        for (int c = 1; c <= 4; ++c) EXPECT_FALSE(ratio.zellen[c].contains(kNull)) << c << " " << ratio.zellen[c].toStdString();
        for (int c : {4, 5, 6}) EXPECT_EQ(summe.zellen[c].toStdString(), "1") << c;
        // the project as the user keeps it: whatever follows asks nothing
        ProjektFenster->AlsUngeaendertMerken();
        TestMeldungen::Leeren();
        ratio.Vergessen();
        summe.Vergessen();
    }

    const QRegularExpression kNull{QStringLiteral("^1 / 0[.,]00$")};
};

} // namespace

TEST_F(SimAnzeige, EmptiedResultsShowNoFiguresOfTheRunBefore) {
    const struct {
        const char* aktion;
        int32_t zeilen;  // result rows after it
    } faelle[] = {
        {"NeuesSimulationsscripterstellen1", 0},
        {"ZahlenInfo1", 2},  // over the last two draws
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aktion);
        Gemalt ratio(*S->SBGridRatio), summe(*S->SimulationTreffersummeSBGrid);
        Lauf(ratio, summe);
        S->StartZiehungSpin->setValue(kSamstage - 1);
        S->Aktion(QLatin1String(f.aktion))->trigger();
        EXPECT_TRUE(TestMeldungen::Liste().empty());
        EXPECT_EQ(S->Simulation().Ergebnisse.Anzahl(), f.zeilen);
        ASSERT_TRUE(WarteBis([&] { return ratio.Ganz() && summe.Ganz(); })) << "the ratio and hit-sum rows repainted";
        for (int c = 1; c <= 4; ++c) EXPECT_TRUE(kNull.match(ratio.zellen[c]).hasMatch()) << c << " " << ratio.zellen[c].toStdString();
        for (int c = 1; c <= 7; ++c) EXPECT_EQ(summe.zellen[c].toStdString(), "0") << c;
        EXPECT_EQ(S->Simulation().Ergebnisse.TrefferSumme, TTrefferZahlen{});
    }
}
