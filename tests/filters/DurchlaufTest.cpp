// The record walk under a pumping run: a stop that a pump brings is seen at the very
// record where the pump ran, also while the records between pumps run without tests.
#include "filters/common/Filter.h"
#include "platform/Leerlauf.h"
#include "shell/Globals.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Lauf {
    Stopp stopp;
    bool nurAktive;
    uint32_t rest;  // visits modulo 1024 at the stop
};

} // namespace

TEST(Durchlaufen, AStopFromAPumpEndsTheRunAtThatRecord) {
    KombiTabelle t(2000000);
    t.Anzahl = 2000000;
    const Lauf laeufe[] = {{Stopp::NachPumpe, false, 0}, {Stopp::VorPumpe, false, 1},
                           {Stopp::NachPumpe, true, 0},  {Stopp::VorPumpe, true, 1}};
    for (const Lauf& l : laeufe) {
        SCOPED_TRACE(static_cast<int>(l.stopp) * 10 + l.nurAktive);
        for (int32_t i = 1; i <= t.Anzahl; ++i) t[i].Aktiv = (i % 3 == 0) ? 1 : 0;
        TAblauf a;
        a.pumptJeDatensatz = true;
        a.nurAktive = l.nurAktive;
        a.stopp = l.stopp;
        Abbruch = 0;
        Bereit = 0;
        QTimer::singleShot(0, [] { Abbruch = 1; });
        int64_t besucht = 0, bearbeitet = 0;
        volatile uint32_t arbeit = 0;
        const bool gestoppt = Durchlaufen(
            t, a, [&](const TKombination&) { ++besucht; },
            [&](TKombination& e) {
                ++bearbeitet;
                for (int k = 0; k < 200; ++k) arbeit = arbeit + e.Aktiv;  // slow enough to reach a pump
            });
        ASSERT_TRUE(gestoppt);
        EXPECT_EQ(bearbeitet, besucht - 1);
        EXPECT_EQ(static_cast<uint32_t>(besucht % 1024), l.rest);
        EXPECT_EQ(Bereit, 0);
    }
    Abbruch = 0;
}

// A run with a stop already set stops at its first visited record.
TEST(Durchlaufen, AStopSetBeforeTheRunEndsItAtTheFirstRecord) {
    KombiTabelle t(10);
    t.Anzahl = 10;
    for (int32_t i = 1; i <= 10; ++i) t[i].Aktiv = i >= 4 ? 1 : 0;
    for (Stopp s : {Stopp::VorPumpe, Stopp::NachPumpe})
        for (bool pumpt : {false, true}) {
            TAblauf a;
            a.pumptJeDatensatz = pumpt;
            a.nurAktive = true;
            a.stopp = s;
            Abbruch = 1;
            int32_t erster = 0, bearbeitet = 0;
            EXPECT_TRUE(Durchlaufen(
                t, a, [&](const TKombination& e) { if (!erster) erster = static_cast<int32_t>(&e - t.begin()) + 1; },
                [&](TKombination&) { ++bearbeitet; }));
            EXPECT_EQ(erster, 4);
            EXPECT_EQ(bearbeitet, 0);
        }
    Abbruch = 0;
}
