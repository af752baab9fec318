// Every own list says how it is made again with the project's own tools: its
// "# command:" line calls the table generator as the checkout builds it with
// methods the program itself names, and no header line names a folder of the
// machine the list was made on.
#include "generator/Dateiordner.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The methods as the program names them (`systemgenerator verfahren`).
std::set<std::string> VerfahrenDesProgramms()
{
    // An empty set stands for any failure to ask the program, which is why the tests that check
    // headers assert that it is not empty before they go on.
    std::set<std::string> namen;
    // The inner quotes keep a program path with spaces together as one word for the shell.
    FILE* p = popen("\"" BRISO_SYSTEMGENERATOR "\" verfahren", "r");
    if (!p)
        return namen;
    char zeile[256];
    // At most 255 characters are read at a time, so a longer line would arrive as two names.
    while (std::fgets(zeile, sizeof zeile, p)) {
        std::string n(zeile);
        while (!n.empty() && (n.back() == '\n' || n.back() == '\r'))
            n.pop_back();
        // Blank lines must not enter the set: a call without a method yields the empty string in
        // Kopffehler, and that has to stay unknown.
        if (!n.empty())
            namen.insert(n);
    }
    // Names read before a failing exit are dropped, so a partial answer is not taken for the full
    // set.
    if (pclose(p) != 0)
        namen.clear();
    return namen;
}

// What is wrong with the header of a list; empty when nothing is.
std::vector<std::string> Kopffehler(const std::string& datei, const std::set<std::string>& verfahren)
{
    // The generator as the rebuild builds it, and the word after it.
    static const QRegularExpression aufruf(QStringLiteral(R"((\S*)systemgenerator(\s+(\S+))?)"));
    // A path from the root or the home folder, or a drive.
    static const QRegularExpression ordner(QStringLiteral(R"((^|[\s(=:'",;])(~?/[A-Za-z0-9_.~-]|[A-Za-z]:\\))"));
    std::vector<std::string> fehler;
    std::ifstream f(datei);
    std::string zeile;
    int befehle = 0;
    for (int nr = 1; std::getline(f, zeile); ++nr) {
        // Ticket lines are skipped but still counted, so nr is the line number in the file.
        if (zeile.rfind("#", 0) != 0)
            continue;
        const std::string wo = "line " + std::to_string(nr) + ": ";
        const QString text = QString::fromStdString(zeile);
        // This applies to command lines too. A slash counts only at the start of a path: "
        // /work/tab" matches, while "build-generator/systemgenerator" and "2/3" do not, as a
        // letter or digit stands before the slash.
        if (ordner.match(text).hasMatch())
            fehler.push_back(wo + "names a folder: " + zeile);
        if (zeile.rfind("# command: ", 0) != 0)
            continue;
        ++befehle;
        int gefunden = 0;
        // One line may chain several calls, as in "systemgenerator lottosuche ...;
        // build-generator/systemgenerator liste ...", and each is checked. Group 1 reaches back to
        // the last blank, so a ";" directly before the path would become part of it and fail the
        // comparison.
        for (auto it = aufruf.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const std::string pfad = m.captured(1).toStdString(), methode = m.captured(3).toStdString();
            if (pfad != "build-generator/")
                fehler.push_back(wo + "the generator not as the checkout builds it: " + m.captured(0).toStdString());
            else if (!verfahren.count(methode))
                fehler.push_back(wo + "no method of the generator: " + methode);
            else
                ++gefunden;
        }
        // Only sound calls were counted, so a line whose single call has a wrong path or method
        // gets this message as well as the specific one.
        if (gefunden == 0)
            fehler.push_back(wo + "names no command of the project's tools: " + zeile);
    }
    // A file that cannot be opened yields no lines and so ends here with "0 lines # command:".
    if (befehle != 1)
        fehler.push_back(std::to_string(befehle) + " lines # command:");
    return fehler;
}

std::string Text(const std::vector<std::string>& fehler)
{
    // Without errors the result is the empty string, so a comparison with "" passes and otherwise
    // shows every message.
    std::string t;
    for (const auto& f : fehler)
        t += f + "\n";
    return t;
}

TEST(BefehleDerListen, TheProgramNamesItsMethods)
{
    const auto verfahren = VerfahrenDesProgramms();
    for (const char* n : {"lottosuche", "gluehen", "zyklisch", "bausteine", "zweiteile", "gruppensuche", "auspacken",
                          "liste", "packen"})
        EXPECT_TRUE(verfahren.count(n)) << n;
    // The word that asks for the names is not itself among them, so a list giving it as its method
    // is rejected.
    EXPECT_FALSE(verfahren.count("verfahren"));
}

TEST(BefehleDerListen, EveryOwnListNamesACommandOfTheGeneratorAndNoFolderOfAMachine)
{
    const auto verfahren = VerfahrenDesProgramms();
    ASSERT_FALSE(verfahren.empty()) << BRISO_SYSTEMGENERATOR " verfahren";
    std::size_t listen = 0;
    for (const auto& e : fs::directory_iterator(BRISO_GENERATOR "/eigene")) {
        if (e.path().extension() != ".txt")
            continue;
        ++listen;
        EXPECT_EQ(Text(Kopffehler(e.path().string(), verfahren)), "") << e.path();
    }
    // Without a lower bound the loop would pass on a folder holding no lists.
    EXPECT_GE(listen, 100u);
}

using Kopfzeilen = Dateiordner;

TEST_F(Kopfzeilen, AFolderOfAMachineOrACommandOutsideTheGeneratorIsFound)
{
    const auto verfahren = VerfahrenDesProgramms();
    ASSERT_FALSE(verfahren.empty());
    struct Fall {
        const char* kopf;
        const char* fehler;  // nullptr: a sound header
    };
    const Fall faelle[] = {
        {"# command: nice -n 10 build-generator/systemgenerator lottosuche DIR 3_4 35 49 40 2\n", nullptr},
        {"# command: LOTTO_GEWICHTE=1 build-generator/systemgenerator lottosuche DIR 3_4 35 49 40 2; "
         "build-generator/systemgenerator liste DIR 3_4_35\n# start: the table 3_4_35 (1..35, 2/3 of them)\n",
         nullptr},
        {"# command: cd /work/tab && ./bin/systemgenerator gluehen x12 3_3 31 35 60 32\n", "names a folder"},
        {"# command: build-generator/systemgenerator gluehen DIR 3_3 31 35 60 32\n"
         "# start: the table of working folder /work/tab/x10\n",
         "names a folder"},
        {"# command: build-generator/systemgenerator bausteine DIR\n# start: ~/tabellen/fin3\n", "names a folder"},
        {"# command: build-generator/systemgenerator bausteine C:\\tab\n", "names a folder"},
        {"# command: nice -n 10 ../src/l27 2 900 6 0.3 1000000 out.txt\n", "names no command"},
        {"# command: build-generator/systemgenerator gluehn DIR 3_3 31 35 60 32\n", "no method of the generator: gluehn"},
        {"# command: build-generator/systemgenerator\n", "no method of the generator"},
        {"# command: systemgenerator bausteine DIR\n", "not as the checkout builds it"},
        {"# command: not recorded\n", "names no command"},
        {"# method: lottosuche\n", "0 lines # command:"},
        {"# command: build-generator/systemgenerator bausteine DIR\n# command: build-generator/systemgenerator "
         "duennen DIR\n",
         "2 lines # command:"},
    };
    for (const auto& fall : faelle) {
        const auto fehler =
            Text(Kopffehler(Datei("System_2_2_7_3.txt", std::string(fall.kopf) + "1 2 3 4 5 6\n"), verfahren));
        // A part of the text is enough, as one header can give several messages: "gluehn" is
        // reported both as no method and as naming no command.
        if (fall.fehler)
            EXPECT_NE(fehler.find(fall.fehler), std::string::npos) << fall.kopf << "\n" << fehler;
        else
            EXPECT_EQ(fehler, "") << fall.kopf;
    }
}

}  // namespace
