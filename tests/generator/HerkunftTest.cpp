// Where the shipped tables come from: the origin file beside a raw table, the
// licence a ticket list names, and the project's table of origins against the
// archive the program carries: every table has its row, and nothing it descends
// from is under a licence that does not let the program give it away.
#include "systems/generator/Herkunft.h"

#include "systems/Systemarchiv.h"
#include "systems/Systemkatalog.h"
#include "systems/generator/Veroeffentlicht.h"

#include "generator/Dateiordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace Generator;
namespace fs = std::filesystem;

using HerkunftDateien = Dateiordner;

TEST_F(HerkunftDateien, TheFileBesideATableKeepsMethodInputsAndLicences)
{
    const Herkunft h{"von v + 1", {"3_4_23", "veroeffentlicht/System_3_3_24_116.txt"}, {kLizenzEigen, kLizenzLjcr}};
    const std::string datei = (ordner / "3_4_22.herkunft").string();
    ASSERT_TRUE(HerkunftSchreiben(datei, h));
    const auto r = HerkunftLesen(datei);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->verfahren, h.verfahren);
    EXPECT_EQ(r->eingaben, h.eingaben);
    EXPECT_EQ(r->lizenzen, h.lizenzen);
    EXPECT_EQ(r->Lizenzen(), std::string(kLizenzLjcr) + "; eigen");
    // A file without a licence, or none at all, is no origin: packing says so.
    EXPECT_FALSE(HerkunftLesen(Datei("a.herkunft", "verfahren: greedy\neingaben: \n")));
    EXPECT_FALSE(HerkunftLesen(Datei("b.herkunft", "verfahren: greedy\neingaben: \nlizenz: \n")));
    EXPECT_FALSE(HerkunftLesen((ordner / "fehlt.herkunft").string()));
}

TEST_F(HerkunftDateien, OnlyALicenceThatLetsTheProgramGiveAListAwayIsNamed)
{
    struct Fall {
        const char* kopf;
        const char* lizenz;  // nullptr: none the program may use
    };
    const Fall faelle[] = {
        {"# source: La Jolla Covering Repository (CC BY 4.0), as copied in ...\n", kLizenzLjcr},
        {"# source: La Jolla Covering Repository (CC BY 4.0; its archive, Zenodo 19735294)\n", kLizenzLjcr},
        {"# method: lottosuche\n# licence: eigen\n", kLizenzEigen},
        {"# licence: CC BY 4.0 (La Jolla Covering Repository)\r\n", kLizenzLjcr},
        {"# source: Covering Repository, downloaded records of lotto designs\n", nullptr},
        {"# source: the public repository somebody/something (no licence)\n", nullptr},
        {"# source: La Jolla Covering Repository\n", nullptr},  // no licence named
        {"# licence: personal use only\n# source: La Jolla Covering Repository (CC BY 4.0)\n", nullptr},
        {"", nullptr},
    };
    for (const auto& f : faelle) {
        const auto l = ListenLizenz(Datei("System_2_2_7_3.txt", std::string(f.kopf) + "1 2 3 4 5 6\n"));
        if (f.lizenz) {
            ASSERT_TRUE(l) << f.kopf;
            EXPECT_EQ(*l, f.lizenz) << f.kopf;
        } else {
            EXPECT_FALSE(l) << f.kopf;
        }
    }
    EXPECT_TRUE(LizenzErlaubt("eigen"));
    EXPECT_FALSE(LizenzErlaubt("nicht verfolgt"));
    EXPECT_FALSE(LizenzErlaubt("CC BY-NC 4.0"));
}

std::vector<std::string> Felder(const std::string& zeile)
{
    std::vector<std::string> f;
    std::stringstream s(zeile);
    std::string feld;
    while (std::getline(s, feld, '\t'))
        f.push_back(feld);
    if (!zeile.empty() && zeile.back() == '\t')
        f.emplace_back();
    return f;
}

// An input of a shipped table: a table of the folder (g_k_v), the catalogue of
// building blocks over all of them, the archive of commit bc9031c (the generator's
// own tables from before any published design entered it), or a list of the project's list folders that
// names a licence the program may use.
bool EingabeErlaubt(const std::string& e, std::string& grund)
{
    if (e == "Bausteinkatalog der Tabellen des Ordners" || e == "systems/generator/eigene/Systeme_bc9031c.bin")
        return true;
    int g = 0, k = 0, v = 0, n = 0;
    if (std::sscanf(e.c_str(), "%d_%d_%d%n", &g, &k, &v, &n) == 3 && std::size_t(n) == e.size())
        return TabelleVorhanden(g, k, v) || (grund = "keine Tabelle", false);
    const std::size_t schnitt = e.find('/');
    const std::string ordner = e.substr(0, schnitt);
    if (schnitt == std::string::npos || (ordner != "veroeffentlicht" && ordner != "eigene")) {
        grund = "unbekannte Eingabe";
        return false;
    }
    const fs::path datei = fs::path(BRISO_GENERATOR) / e;
    if (!fs::exists(datei)) {
        grund = "die Liste fehlt";
        return false;
    }
    if (!ListenLizenz(datei.string())) {
        grund = "die Liste nennt keine erlaubte Lizenz";
        return false;
    }
    return true;
}

TEST(HerkunftDerTabellen, EveryTableOfTheArchiveHasItsRowAndOnlyLicencesTheProgramMayUse)
{
    std::ifstream f(BRISO_GENERATOR "/herkunft.tsv");
    ASSERT_TRUE(f) << "systems/generator/herkunft.tsv fehlt";
    std::string zeile;
    ASSERT_TRUE(std::getline(f, zeile));
    EXPECT_EQ(zeile, "name\ttickets\tmethod\tinputs\tlicence");
    std::map<std::string, std::vector<std::string>> zeilen;
    while (std::getline(f, zeile)) {
        const auto felder = Felder(zeile);
        ASSERT_EQ(felder.size(), 5u) << zeile;
        EXPECT_TRUE(zeilen.emplace(felder[0], felder).second) << "zweimal: " << felder[0];
    }
    const auto& archiv = Systeme::TSystemArchiv::Eingebaut();
    ASSERT_EQ(archiv.Eintraege().size(), 591u);
    EXPECT_EQ(zeilen.size(), archiv.Eintraege().size());
    for (const auto& e : archiv.Eintraege()) {
        const auto it = zeilen.find(e.Name);
        ASSERT_NE(it, zeilen.end()) << "keine Zeile für " << e.Name;
        const auto& z = it->second;
        EXPECT_EQ(z[1], std::to_string((e.Groesse - 12) / 6)) << e.Name;
        EXPECT_FALSE(z[2].empty()) << e.Name;
        EXPECT_EQ(z[2].find("nicht verfolgt"), std::string::npos) << e.Name;
        std::size_t i = 0;
        while (i < z[4].size()) {
            const std::size_t j = std::min(z[4].find("; ", i), z[4].size());
            EXPECT_TRUE(LizenzErlaubt(z[4].substr(i, j - i))) << e.Name << ": " << z[4];
            i = j + 2;
        }
        EXPECT_FALSE(z[4].empty()) << e.Name;
        for (i = 0; i < z[3].size();) {
            const std::size_t j = std::min(z[3].find(", ", i), z[3].size());
            std::string grund;
            EXPECT_TRUE(EingabeErlaubt(z[3].substr(i, j - i), grund)) << e.Name << ": " << z[3].substr(i, j - i)
                                                                      << ": " << grund;
            i = j + 2;
        }
        // Anything made from an LJCR design says so.
        if (z[3].find("veroeffentlicht/") != std::string::npos) {
            EXPECT_NE(z[4].find(kLizenzLjcr), std::string::npos) << e.Name;
        }
    }
}

// Every published list names its source, and a licence that lets the program give
// it away, in the list and in the README beside it.
TEST(HerkunftDerTabellen, EveryPublishedListNamesItsSourceAndAnAllowedLicence)
{
    std::ifstream r(BRISO_GENERATOR "/veroeffentlicht/README.md");
    std::stringstream readme;
    readme << r.rdbuf();
    std::size_t listen = 0;
    for (const auto& e : fs::directory_iterator(BRISO_GENERATOR "/veroeffentlicht")) {
        if (e.path().extension() != ".txt")
            continue;
        ++listen;
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(ListenKopf(e.path().string(), "source")) << name;
        EXPECT_EQ(ListenLizenz(e.path().string()).value_or(""), kLizenzLjcr) << name;
        const std::size_t zeile = readme.str().find("| " + name + " |");
        ASSERT_NE(zeile, std::string::npos) << name << " fehlt im README";
        const std::string rest = readme.str().substr(zeile, readme.str().find('\n', zeile) - zeile);
        EXPECT_NE(rest.find("| LJCR ("), std::string::npos) << rest;
    }
    EXPECT_GE(listen, 18u);
}

}  // namespace
