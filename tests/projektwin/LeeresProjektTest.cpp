// A filter applied to an empty project changes nothing: the fresh project stays
// unchanged, and the next action that drops it asks no question.
#include "ProjektHilfen.h"
#include "filters/common/windows/FilterForm.h"
#include "filters/number/windows/ZweierForm.h"

namespace {

// The questions asked so far about a changed project.
size_t Fragen() {
    size_t n = 0;
    for (const Meldungen::Meldung& m : TestMeldungen::Liste())
        if (m.text.startsWith(QStringLiteral("Das Projekt wurde geändert!"))) ++n;
    return n;
}

} // namespace

// Every filter window's "Auf alle Kombinationen anwenden", and the pair filter's group
// apply and its one combination per pair, over the fresh project of no combination.
TEST_F(ProjektfensterTest, AFilterAppliedToAnEmptyProjectLeavesItUnchanged) {
    ASSERT_EQ(AnzahlKombinationen, 0);
    ASSERT_FALSE(P->ProjektGeaendert());
    std::vector<std::pair<QString, std::function<void()>>> anwenden;
    for (TFilterForm* f : TFilterForm::Alle())
        anwenden.emplace_back(f->windowTitle(), [f] { f->aufalleKombinationen1Click(); });
    anwenden.emplace_back(QStringLiteral("Zweier-Gruppe 1"), [] { ZweierForm->Filter().AnwendenAufProjektGruppe(1); });
    anwenden.emplace_back(QStringLiteral("Zweier max. 1 mal"),
                          [] { ZweierForm->Filter().JedeZweierkombimax1malaufalleKombinationen(); });
    ASSERT_GT(anwenden.size(), 20u);
    for (const auto& [name, tun] : anwenden) {
        SCOPED_TRACE(name.toStdString());
        Bereit = 1;
        Abbruch = 0;
        tun();
        EXPECT_EQ(AnzahlKombinationen, 0);
        EXPECT_FALSE(P->ProjektGeaendert());
    }
    // "Neues Projekt": nothing to ask about
    TestMeldungen::Leeren();
    Bereit = 1;
    Aktion("NeuesFilterprojekt1")->trigger();
    EXPECT_EQ(Fragen(), 0u);
    EXPECT_FALSE(P->ProjektGeaendert());

    // over a project of one combination the same apply is a change
    Reihe(1);
    ASSERT_FALSE(P->ProjektGeaendert());
    Bereit = 1;
    ZweierForm->aufalleKombinationen1Click();
    EXPECT_TRUE(P->ProjektGeaendert());
}
