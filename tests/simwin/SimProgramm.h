#pragma once
// The program started on the real draw history with the simulation window shown.
#include "common/TestUmgebung.h"
#include "project/Kombination.h"
#include "project/windows/ProjektForm.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "simulation/windows/SimForm.h"

#include <QAction>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

class SimProgrammTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestMeldungen::Leeren();
        wurzel.ZiehungsdateienKopieren();
        Anwendung::Starten();
        S = SimForm;
        ASSERT_NE(S, nullptr);
        Frameform->resize(1200, 700);
        Frameform->show();
        Frameform->Aktion(QStringLiteral("SimulationsFensterAnzeigenAction"))->trigger();
        ASSERT_TRUE(WarteBis([&] { return S->isVisible() && Bereit == 1; }));
        TestMeldungen::Leeren();
    }
    void TearDown() override {
        Anwendung::Beenden();
        TestMeldungen::Leeren();
    }

    // The project := these combinations, active; it counts as unchanged, as an opened
    // project does (a run over a changed one asks first).
    void projekt(const std::vector<std::array<int, 6>>& kombis) {
        Kombinationen.Anzahl = 0;
        for (const auto& z : kombis) {
            TKombination& k = Kombinationen[++Kombinationen.Anzahl];
            std::memset(&k, 0, sizeof k);
            for (int i = 0; i < 6; ++i) k.Z[i] = uint8_t(z[size_t(i)]);
            k.NR = Kombinationen.Anzahl;
            k.Aktiv = 1;
        }
        KombinationenGeaendert();
        ProjektFenster->AlsUngeaendertMerken();
    }

    TestWurzel wurzel;
    TSimForm* S = nullptr;
};
