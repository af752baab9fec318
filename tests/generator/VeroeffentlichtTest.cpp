// Published ticket lists: a list is taken only when it reads cleanly and holds its
// guarantee, a ticket to spare is thinned away, a malformed list is reported with
// its file and line, and every list the project ships passes.
#include "systems/generator/Veroeffentlicht.h"

#include "systems/Systemarchiv.h"
#include "systems/generator/Verfahren.h"

#include "generator/Dateiordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Generator;
using Art = VeroeffentlichteListe::Art;
namespace fs = std::filesystem;

// Every pair of 1..7 lies in one of these three tickets, and each ticket holds a
// pair no other holds (5 6, 5 7, 6 7).
const char* const kDreiReihen = "1 2 3 4 5 6\n1 2 3 4 5 7\n1 2 3 4 6 7\n";

using Listen = Dateiordner;

Maske M(std::initializer_list<int> zahlen)
{
    Maske m = 0;
    for (int x : zahlen)
        m |= Maske(1) << (x - 1);
    return m;
}

TEST_F(Listen, AValidListIsTakenAsItStands)
{
    const auto r = ListePruefen(Datei("System_2_2_7_3.txt", std::string("# covering: every 2 of 7\n# source: test\n") +
                                                                kDreiReihen));
    ASSERT_EQ(r.art, Art::Brauchbar) << r.meldung;
    EXPECT_EQ(r.gelesen, 3u);
    EXPECT_EQ(r.tabelle.g, 2);
    EXPECT_EQ(r.tabelle.k, 2);
    EXPECT_EQ(r.tabelle.v, 7);
    EXPECT_EQ(r.tabelle.tickets,
              (std::vector<Maske>{M({1, 2, 3, 4, 5, 6}), M({1, 2, 3, 4, 5, 7}), M({1, 2, 3, 4, 6, 7})}));
}

TEST_F(Listen, LeadingZerosTabsCarriageReturnsAndBlankLinesAreRead)
{
    const auto r = ListePruefen(Datei("System_2_2_7_3.txt", "01 02 03 04 05 06\r\n\t1 2 3 4 5 07 \r\n\n1\t2 3 4 6 7\n"));
    ASSERT_EQ(r.art, Art::Brauchbar) << r.meldung;
    EXPECT_EQ(r.tabelle.tickets.size(), 3u);
}

TEST_F(Listen, AListThatMissesItsGuaranteeIsRefusedAndNamesTheGap)
{
    // Without the third ticket the pair 6 7 lies in no ticket.
    const auto r = ListePruefen(Datei("System_2_2_7_2.txt", "1 2 3 4 5 6\n1 2 3 4 5 7\n"));
    EXPECT_EQ(r.art, Art::Ungueltig);
    EXPECT_NE(r.meldung.find("6 7"), std::string::npos) << r.meldung;
    // A lotto design (2 if 3 of 8): the triple 6 7 8 meets each ticket in one number.
    const auto l = ListePruefen(Datei("System_2_3_8_2.txt", "1 2 3 4 5 6\n1 2 3 4 5 7\n"));
    EXPECT_EQ(l.art, Art::Ungueltig) << l.meldung;
}

TEST_F(Listen, ATicketToSpareIsThinnedAway)
{
    // The fourth ticket holds only pairs the first three hold.
    const auto r = ListePruefen(Datei("System_2_2_7_4.txt", std::string(kDreiReihen) + "2 3 4 5 6 7\n"));
    ASSERT_EQ(r.art, Art::Brauchbar) << r.meldung;
    EXPECT_EQ(r.gelesen, 4u);
    EXPECT_EQ(r.tabelle.tickets.size(), 3u);
    EXPECT_TRUE(Gueltig(r.tabelle));
    EXPECT_TRUE(Minimal(r.tabelle));
    // A ticket twice: one of them goes.
    const auto z = ListePruefen(Datei("System_2_2_7_4.txt", std::string(kDreiReihen) + "1 2 3 4 6 7\n"));
    ASSERT_EQ(z.art, Art::Brauchbar) << z.meldung;
    EXPECT_EQ(z.tabelle.tickets.size(), 3u);
}

TEST_F(Listen, AMalformedListIsReportedWithItsFileAndLine)
{
    struct Fall {
        const char* zeile;
        const char* grund;
    };
    const Fall faelle[] = {
        {"1 2 3 4 5 8", "außerhalb"},   // v = 7
        {"0 1 2 3 4 5", "außerhalb"},
        {"1 2 3 4 5 5", "doppelt"},
        {"1 2 3 4 5", "statt sechs"},
        {"", nullptr},                  // a blank line is no ticket: the count is off
        {"1 2 3 4 5 6 7", "mehr als sechs"},
        {"1 2 3 4 5 x", "kein Zahlenwert"},
        {"1 2 3 4 5 6x", "kein Zahlenwert"},
        {"1,2,3,4,5,6", "kein Zahlenwert"},
        {"1 2 3 4 5 -6", "kein Zahlenwert"},
        {"1 2 3 4 5 1000", "kein Zahlenwert"},
    };
    for (const auto& f : faelle) {
        const std::string datei =
            Datei("System_2_2_7_3.txt", std::string("# comment\n1 2 3 4 5 6\n") + f.zeile + "\n1 2 3 4 6 7\n");
        const auto r = ListePruefen(datei);
        EXPECT_EQ(r.art, Art::Fehlerhaft) << f.zeile;
        EXPECT_TRUE(r.tabelle.tickets.empty()) << f.zeile;
        if (f.grund) {
            EXPECT_NE(r.meldung.find(datei + ":3: "), std::string::npos) << r.meldung;
            EXPECT_NE(r.meldung.find(f.grund), std::string::npos) << r.meldung;
        } else {
            EXPECT_NE(r.meldung.find("der Name sagt 3"), std::string::npos) << r.meldung;
        }
    }
    // More tickets than the name says, a name that is not a list's, a missing file.
    const auto mehr = ListePruefen(Datei("System_2_2_7_2.txt", kDreiReihen));
    EXPECT_EQ(mehr.art, Art::Fehlerhaft);
    EXPECT_NE(mehr.meldung.find("3 Tickets, der Name sagt 2"), std::string::npos) << mehr.meldung;
    for (const char* name : {"Liste.txt", "System_2_2_7.txt", "System_2_2_7_3.txt.bak", "System_2_2_7_3.tab"})
        EXPECT_EQ(ListePruefen(Datei(name, kDreiReihen)).art, Art::Fehlerhaft) << name;
    EXPECT_EQ(ListePruefen((ordner / "System_2_2_8_4.txt").string()).art, Art::Fehlerhaft);
}

// A VEW table's list keeps its fixed count (the tables are not thinned); its name
// gives the guarantee and the count.
TEST_F(Listen, AVewListKeepsItsFixedCount)
{
    const auto* e = Systeme::TSystemArchiv::Eingebaut().Finde("VEW_609_12");
    ASSERT_NE(e, nullptr);
    std::vector<uint8_t> t(e->Groesse), arbeit(e->Groesse);
    ASSERT_TRUE(Systeme::Entpacken(*e, t, arbeit));
    std::string text = "# method: test\n";
    for (std::size_t i = 12; i < t.size(); i += 6) {
        for (std::size_t j = 0; j < 6; ++j)
            text += std::to_string(t[i + j]) + (j < 5 ? " " : "\n");
    }
    const auto r = ListePruefen(Datei("VEW_609_12.txt", text));
    ASSERT_EQ(r.art, Art::Brauchbar) << r.meldung;
    EXPECT_EQ(r.vew, "VEW_609_12");
    EXPECT_EQ(r.tabelle.tickets.size(), 12u);
    EXPECT_EQ(r.tabelle.g, 5);
    EXPECT_EQ(r.tabelle.k, 6);
    EXPECT_EQ(r.tabelle.v, 9);
    // Another count than the name's, or a VEW name the program does not have.
    EXPECT_EQ(ListePruefen(Datei("VEW_609_12.txt", text + "1 2 3 4 5 6\n")).art, Art::Fehlerhaft);
    EXPECT_EQ(ListePruefen(Datei("VEW_609_11.txt", text)).art, Art::Fehlerhaft);
    // A ticket missing: the count is off.
    const std::string weniger = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
    EXPECT_EQ(ListePruefen(Datei("VEW_609_12.txt", weniger)).art, Art::Fehlerhaft);
}

TEST_F(Listen, AListForAGuaranteeOrVTheProgramHasNoTableForIsSkipped)
{
    for (const char* name : {"System_2_2_6_3.txt", "System_2_2_50_3.txt", "System_6_6_7_3.txt", "System_3_2_9_3.txt",
                             "System_2_7_20_3.txt", "System_1_1_9_3.txt", "System_2_3_7_3.txt"}) {
        const auto r = ListePruefen(Datei(name, kDreiReihen));
        EXPECT_EQ(r.art, Art::OhneTabelle) << name;
        EXPECT_NE(r.meldung.find(name), std::string::npos) << r.meldung;
    }
    EXPECT_TRUE(TabelleVorhanden(2, 3, 8));
    EXPECT_TRUE(TabelleVorhanden(5, 6, 49));
    EXPECT_FALSE(TabelleVorhanden(5, 6, 7));
}

// Every list of a folder of the project reads cleanly and holds its guarantee with
// every ticket needed; each names the header lines given. Returns the number of lists.
std::size_t ListenDesOrdners(const fs::path& ordner, std::initializer_list<const char*> koepfe)
{
    std::size_t listen = 0;
    for (const auto& e : fs::directory_iterator(ordner)) {
        if (e.path().extension() != ".txt")
            continue;
        ++listen;
        const std::string datei = e.path().string();
        const auto r = ListePruefen(datei);
        EXPECT_EQ(r.art, Art::Brauchbar) << r.meldung;
        EXPECT_EQ(r.tabelle.tickets.size(), r.gelesen) << datei << ": a ticket to spare";
        for (const char* kopf : koepfe) {
            std::ifstream f(datei);
            std::string zeile;
            bool da = false;
            while (std::getline(f, zeile))
                da = da || zeile.rfind(std::string("# ") + kopf + ": ", 0) == 0;
            EXPECT_TRUE(da) << datei << ": no line # " << kopf;
        }
    }
    return listen;
}

TEST(VeroeffentlichteListen, EveryListOfTheProjectHoldsItsGuaranteeAndNamesItsSource)
{
    EXPECT_GE(ListenDesOrdners(BRISO_VEROEFFENTLICHT, {"source"}), 18u);
}

// The project's own search results, an input of the rebuild like the published
// lists: read as strictly, and each says how it was found.
TEST(EigeneListen, EveryListHoldsItsGuaranteeAndNamesHowItWasFound)
{
    EXPECT_GE(ListenDesOrdners(BRISO_GENERATOR "/eigene", {"method", "command", "seed", "licence"}), 1u);
}

}  // namespace
