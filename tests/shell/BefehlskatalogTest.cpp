#include "shell/Befehlskatalog.h"

#include <gtest/gtest.h>

class Katalog : public ::testing::Test {
protected:
    void SetUp() override {
        BefehlsKatalogLeeren();
        BefehleRegistrieren();
    }
};

TEST_F(Katalog, AllObjectNamesAsTheEditorShowsThem) {
    EXPECT_EQ(AnzahlBefehlsObjekte, 31);
    const struct {
        int nr;
        const char16_t* name;
    } erwartet[] = {{1, u"Gezogene Zahlen"}, {3, u"Spaltenfilter (unabhängig)"}, {4, u"Spaltenfilter (abhängig)"},
                    {6, u"Vollsystemfilter"}, {15, u"AND-Filter"}, {19, u"Rückstandfilter"},
                    {24, u"Fünfer-Filter"}, {29, u"Garantiesystem"}, {31, u"SIMULATION"}};
    for (const auto& e : erwartet) {
        EXPECT_EQ(BefehlsKatalog[e.nr].Name, QString::fromUtf16(e.name));
        EXPECT_EQ(BefehlsKatalog[e.nr].Nummer, e.nr);
    }
    for (int nr = 1; nr <= 31; ++nr) EXPECT_FALSE(BefehlsKatalog[nr].Name.isEmpty()) << nr;
}

TEST_F(Katalog, RegistrationCountsCutsAndParameters) {
    BefehlRegistrieren(5, 1, "neu berechnen", 0, 0, 0, 0, 0, 0);
    BefehlRegistrieren(5, 2, "aktiviere Zeile [P1]", 1, 0, 1, 120, 0, 0);
    BefehlRegistrieren(5, 3, QString(120, QChar('a')), 1, 1, 1, 49, 2, 5);
    EXPECT_EQ(BefehlsKatalog[5].AnzahlBefehle, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(BefehlsKatalog[5].Befehle[k].Nummer, k);
    const TBefehl& ohne = BefehlsKatalog[5].Befehle[1];
    EXPECT_EQ(ohne.HatP1 + ohne.HatP2 + ohne.P1Min + ohne.P1Max + ohne.P2Min + ohne.P2Max, 0);
    EXPECT_EQ(BefehlsKatalog[5].Befehle[3].Text.size(), 100);
    // registering a smaller number after a larger one lowers the count
    BefehlRegistrieren(5, 2, "x", 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(BefehlsKatalog[5].AnzahlBefehle, 2);
    // out of the catalogue: ignored
    BefehlRegistrieren(0, 1, "x", 0, 0, 0, 0, 0, 0);
    BefehlRegistrieren(32, 1, "x", 0, 0, 0, 0, 0, 0);
    BefehlRegistrieren(5, 2001, "x", 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(BefehlsKatalog[5].AnzahlBefehle, 2);
}

TEST_F(Katalog, ParameterCheckAgainstTheRegisteredRanges) {
    BefehlRegistrieren(7, 1, "ohne", 0, 0, 0, 0, 0, 0);
    BefehlRegistrieren(7, 2, "Zeile [P1]", 1, 0, 1, 259, 0, 0);
    BefehlRegistrieren(7, 3, "ab [P1] Anzahl [P2]", 1, 1, 1, 259, 1, 259);
    struct Fall {
        int befehl, p1, p2;
        bool ok;
    } faelle[] = {{1, -5, 99999, true}, {2, 1, -1, true},  {2, 259, 0, true}, {2, 0, 0, false},
                  {2, 260, 0, false},   {3, 1, 1, true},   {3, 1, 0, false},  {3, 1, 260, false},
                  {4, 1, 1, false},     {0, 0, 0, false}};
    for (const Fall& f : faelle) EXPECT_EQ(BefehlParameterGueltig(7, f.befehl, f.p1, f.p2), f.ok) << f.befehl;
    EXPECT_FALSE(BefehlParameterGueltig(0, 1, 0, 0));
    EXPECT_FALSE(BefehlParameterGueltig(32, 1, 0, 0));
}
