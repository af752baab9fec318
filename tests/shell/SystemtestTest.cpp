/*
 * Checks the system requirements test at two levels. The first two tests feed fixed facts into
 * SystemPruefen and SystemInformationsZeilen and compare exact texts and verdicts. The last one
 * starts the application, shows CompTestForm and reads its widgets; the values there come from the
 * machine it runs on, so it compares mainly beginnings of texts and counts. That test needs
 * Anwendung::Starten before it touches the form and ends with Anwendung::Beenden.
 */
#include "common/TestUmgebung.h"
#include "shell/Globals.h"
#include "shell/Systemtest.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/systemtest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
constexpr uint64_t MiB = 1048576;
constexpr uint64_t GiB = 1024 * MiB;
// Facts that pass every check. The cases below change one or two of these values, so a failed
// verdict can be traced to what was changed.
const TSystemFakten kGut{8 * GiB, 1920, 1080, 8, true, 20000000000LL};
} // namespace

TEST(SystemPruefen, ThresholdsTextsAndSummary) {
    // The limits lie between neighbouring cases. Memory is shown as whole MiB plus one: 639 * MiB
    // - 1 gives 638 + 1 = 639 and fails, 639 * MiB gives 640 and passes. Free space must exceed
    // 5000000000 bytes; both neighbours print 4768 MB, so only the verdict tells them apart.
    // Unknown free space (-1) prints as 0 MB, and the processor count shown stops at 32.
    const struct {
        const char* fall;
        TSystemFakten f;
        const char* zeile;  // "speicher", "bild", "cpu", "sse", "platte"
        QString text;
        bool ok;
        // The summary's verdict, kept apart from ok because a missing SSE 4.2 fails its own line
        // but leaves the computer suitable.
        bool geeignet;
    } faelle[] = {
        {"8 GiB", kGut, "speicher", "Speicher RAM: 8193 MB ......OK", true, true},
        {"639 MB", {639 * MiB - 1, 1920, 1080, 8, true, 20000000000LL}, "speicher", "Speicher RAM: 639 MB .....NOK", false, false},
        {"640 MB", {639 * MiB, 1920, 1080, 8, true, 20000000000LL}, "speicher", "Speicher RAM: 640 MB ......OK", true, true},
        {"nothing reported", {0, 1920, 1080, 8, true, 20000000000LL}, "speicher", "Speicher RAM: 1 MB .....NOK", false, false},
        {"1023 wide", {8 * GiB, 1023, 768, 8, true, 20000000000LL}, "bild", "Bildschirm: 1023 X 768 ......OK", true, true},
        {"1022 wide", {8 * GiB, 1022, 768, 8, true, 20000000000LL}, "bild", "Bildschirm: 1022 X 768 .....NOK", false, false},
        {"64 processors", {8 * GiB, 1920, 1080, 64, true, 20000000000LL}, "cpu", "Anzahl Prozessoren : 32", true, true},
        {"32 processors", {8 * GiB, 1920, 1080, 32, true, 20000000000LL}, "cpu", "Anzahl Prozessoren : 32", true, true},
        {"1 processor", {8 * GiB, 1920, 1080, 1, true, 20000000000LL}, "cpu", "Anzahl Prozessoren : 1", true, true},
        {"SSE4.2", kGut, "sse", "SSE 4.2 unterstützung : Ja", true, true},
        {"no SSE4.2 alone", {8 * GiB, 1920, 1080, 8, false, 20000000000LL}, "sse", "SSE 4.2 unterstützung : Nein", false, true},
        {"5000000001 free", {8 * GiB, 1920, 1080, 8, true, 5000000001LL}, "platte", "Festplatte: 4768 MB ......OK", true, true},
        {"5000000000 free", {8 * GiB, 1920, 1080, 8, true, 5000000000LL}, "platte", "Festplatte: 4768 MB .....NOK", false, false},
        {"free space unknown", {8 * GiB, 1920, 1080, 8, true, -1}, "platte", "Festplatte: 0 MB .....NOK", false, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        const TSystemPruefung p = SystemPruefen(c.f);
        // A std::string, so that == below compares characters and not pointers.
        const std::string z = c.zeile;
        // Any name other than the first four ends at the disk line, so a misspelt name in the
        // table would check the wrong line.
        const TPruefZeile& zeile = z == "speicher" ? p.speicher
                                   : z == "bild"   ? p.bildschirm
                                   : z == "cpu"    ? p.prozessoren
                                   : z == "sse"    ? p.sse42
                                                   : p.festplatte;
        EXPECT_EQ(zeile.text, c.text);
        EXPECT_EQ(zeile.ok, c.ok);
        EXPECT_EQ(p.summe.ok, c.geeignet);
        EXPECT_EQ(p.summe.text, c.geeignet ? QString::fromUtf8("Computer ist für Brisolanter geeignet!")
                                           : QString::fromUtf8("Computer ist für Brisolanter nicht optimal geeignet!"));
    }
}

TEST(SystemInformation, ArchitectureLines) {
    TBetriebssystem bs{"Debian GNU/Linux 12", "x86_64", "Linux", "6.1.0", "12", "0", "Debian"};
    // arm64 takes the branch for names that are neither of the two known ones.
    for (const auto& [arch, text] : {std::pair{"x86_64", "Architektur: X64"}, std::pair{"i386", "Architektur: X86"},
                                     std::pair{"arm64", "Architektur: Unbekannte Architektur"}}) {
        bs.architektur = arch;
        const QStringList z = SystemInformationsZeilen(bs);
        // Asserted, because the indexing below must not run past a shorter list.
        ASSERT_EQ(z.size(), 10);
        EXPECT_EQ(z[0], "");
        EXPECT_EQ(z[2], text);
    }
}

TEST(CompTestForm, ShowingRunsTheChecksOnTheRealSystem) {
    TestWurzel w;
    Anwendung::Starten();
    ASSERT_NE(CompTestForm, nullptr);
    EXPECT_EQ(CompTestForm->windowTitle(), "Brisolanter Systemvoraussetzungen");
    // No events are processed between show() and the reads below, so the checks must be finished
    // when show() returns.
    CompTestForm->show();
    EXPECT_TRUE(CompTestForm->RamLabel->text().startsWith("Speicher RAM: "));
    EXPECT_TRUE(CompTestForm->BildLabel->text().startsWith("Bildschirm: "));
    EXPECT_TRUE(CompTestForm->HDLabel->text().startsWith("Festplatte: "));
    EXPECT_EQ(CompTestForm->SSESuportLabel->text(),
              SSE42Vorhanden ? QString::fromUtf8("SSE 4.2 unterstützung : Ja") : QString::fromUtf8("SSE 4.2 unterstützung : Nein"));
    ASSERT_EQ(CompTestForm->TreeView1->topLevelItemCount(), 5);
    EXPECT_EQ(CompTestForm->TreeView1->topLevelItem(0)->text(0), "Installation: " + ProgrammOrdner);
    EXPECT_EQ(CompTestForm->TreeView1->topLevelItem(2)->text(0), "Scripte " + ScripteOrdner);
    EXPECT_EQ(CompTestForm->TreeView1->topLevelItem(4)->text(0), "Einstellungen: " + DatenOrdner);
    // The memo holds the same ten lines that SystemInformationsZeilen returns, the empty first one
    // included.
    const QStringList memo = CompTestForm->Memo1->toPlainText().split('\n');
    ASSERT_EQ(memo.size(), 10);
    EXPECT_EQ(memo[0], "");
    EXPECT_TRUE(memo[2].startsWith("Architektur: "));
    // showing it again checks again, without adding entries
    CompTestForm->hide();
    CompTestForm->show();
    EXPECT_EQ(CompTestForm->TreeView1->topLevelItemCount(), 5);
    CompTestForm->hide();
    Anwendung::Beenden();
}
