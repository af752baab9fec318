#include "project/Kombination.h"
#include "shell/Tabelle.h"

#include <gtest/gtest.h>
#include <vector>

// Small and large tables (the large ones are mapped in huge pages) come zeroed,
// hold entries 0..Kapazitaet+1, and can be laid out anew.
TEST(Tabelle, ZeroedAndWritableAtBothEnds) {
    for (int32_t kapazitaet : {1, 1000, 300000, 300001, 2000000}) {
        Tabelle<TKombination> t;
        for (int runde = 0; runde < 2; ++runde) {
            t.Anlegen(kapazitaet);
            ASSERT_EQ(t.Kapazitaet, kapazitaet);
            ASSERT_EQ(t.Anzahl, 0);
            for (int32_t i : {0, 1, kapazitaet / 2, kapazitaet, kapazitaet + 1}) EXPECT_EQ(t[i].NR, 0) << kapazitaet;
            for (int32_t i : {0, 1, kapazitaet / 2, kapazitaet, kapazitaet + 1}) t[i].NR = i + 7;
            for (int32_t i : {0, 1, kapazitaet / 2, kapazitaet, kapazitaet + 1}) EXPECT_EQ(t[i].NR, i + 7);
        }
        // memory around the table stays intact
        std::vector<char> nachbar(10 << 20, 'x');
        t.Anlegen(kapazitaet);
        t[kapazitaet + 1].NR = 1;
        EXPECT_EQ(nachbar.front(), 'x');
        EXPECT_EQ(nachbar.back(), 'x');
    }
}
