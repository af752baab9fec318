#pragma once
// The program started on the real draw history with the simulation window shown.
#include "common/TestUmgebung.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "simulation/windows/SimForm.h"

#include <QAction>
#include <gtest/gtest.h>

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

    TestWurzel wurzel;
    TSimForm* S = nullptr;
};
