// The record walk under a pumping run: a stop that a pump brings is seen at the very
// record where the pump ran, also while the records between pumps run without tests
// and while they are shared among the worker threads.
#include "filters/common/Filter.h"
#include "platform/Leerlauf.h"
#include "shell/Globals.h"

#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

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

namespace {

// A table of n records, every third or so active (a pattern no block lines up with).
KombiTabelle Streutabelle(int32_t n) {
    KombiTabelle t(n);
    t.Anzahl = n;
    for (int32_t i = 1; i <= n; ++i) {
        t[i] = TKombination{};
        t[i].NR = i;
        t[i].Aktiv = (static_cast<uint32_t>(i) * 2654435761u >> 27) % 3 == 0 ? 1 : 0;
    }
    return t;
}

// Marks a record visited (T[0]) and clears about half of those still active.
void Bearbeiten(TKombination& e) {
    ++e.T[0];
    if (e.Aktiv != 0 && (static_cast<uint32_t>(e.NR) * 40503u >> 7) % 2 == 0) e.Aktiv = 0;
}

bool Gleich(const KombiTabelle& a, const KombiTabelle& b) {
    for (int32_t i = 1; i <= a.Anzahl; ++i)
        if (a[i].Aktiv != b[i].Aktiv || a[i].T[0] != b[i].T[0]) return false;
    return true;
}

} // namespace

// Shared among the workers, a walk gives every record what the walk on one thread
// gives it, under every kind of run.
TEST(DurchlaufenUnabhaengig, GivesEveryRecordWhatTheWalkOnOneThreadGives) {
    const int32_t n = 3 * kParallelBlock + 12345;
    for (bool nurAktive : {false, true})
        for (bool pumpt : {false, true})
            for (Stopp s : {Stopp::Nein, Stopp::VorPumpe, Stopp::NachPumpe}) {
                SCOPED_TRACE(testing::Message() << nurAktive << pumpt << static_cast<int>(s));
                TAblauf a;
                a.nurAktive = nurAktive;
                a.pumptJeDatensatz = pumpt;
                a.stopp = s;
                Abbruch = 0;
                KombiTabelle eins = Streutabelle(n), viele = Streutabelle(n);
                EXPECT_FALSE(Durchlaufen(eins, a, Bearbeiten));
                EXPECT_FALSE(DurchlaufenUnabhaengig(viele, a, Bearbeiten));
                EXPECT_TRUE(Gleich(eins, viele));
            }
}

// A stop that a pump brings ends the shared walk at the record where the pump ran, the
// first visited record of a block: before it (a stop tested after the pump) or after
// it (tested before the pump); every visited record before it is done and none after.
TEST(DurchlaufenUnabhaengig, AStopFromAPumpEndsTheRunAtThatRecord) {
    if (Parallel::Anzahl() < 2) GTEST_SKIP() << "one core: the walk runs on one thread";
    const int32_t n = 4 * kParallelBlock;
    const int32_t langsam = kParallelBlock / 2;  // its work lets a pump come due
    for (bool nurAktive : {false, true})
        for (Stopp s : {Stopp::VorPumpe, Stopp::NachPumpe}) {
            SCOPED_TRACE(testing::Message() << nurAktive << static_cast<int>(s));
            KombiTabelle t = Streutabelle(n);
            TAblauf a;
            a.pumptJeDatensatz = true;
            a.nurAktive = nurAktive;
            a.stopp = s;
            Abbruch = 0;
            Bereit = 1;
            QTimer::singleShot(0, [] { Abbruch = 1; });
            std::atomic<bool> geschlafen{false};
            ASSERT_TRUE(DurchlaufenUnabhaengig(t, a, [&](TKombination& e) {
                if (e.NR >= langsam && e.NR < kParallelBlock && !geschlafen.exchange(true))
                    std::this_thread::sleep_for(std::chrono::milliseconds(60));
                ++e.T[0];
            }));
            EXPECT_EQ(Bereit, 0);
            auto besucht = [&](int32_t i) { return !nurAktive || t[i].Aktiv == 1; };
            // the visited records up to the last one done are done, none after it
            int32_t letzter = n;
            while (letzter >= 1 && t[letzter].T[0] == 0) --letzter;
            int32_t falsch = 0;
            for (int32_t i = 1; i <= n; ++i) falsch += t[i].T[0] != (besucht(i) && i <= letzter ? 1 : 0);
            EXPECT_EQ(falsch, 0);
            // the pump ran at the first visited record of a block: the last one done,
            // or the next visited one
            int32_t amPumpen = letzter;
            if (s == Stopp::NachPumpe)
                for (++amPumpen; amPumpen <= n && !besucht(amPumpen);) ++amPumpen;
            int32_t blockanfang = (amPumpen - 1) / kParallelBlock * kParallelBlock + 1;
            while (!besucht(blockanfang)) ++blockanfang;
            EXPECT_EQ(amPumpen, blockanfang);
            EXPECT_LT(amPumpen, n);
        }
    Abbruch = 0;
}
