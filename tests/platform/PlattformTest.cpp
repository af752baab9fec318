#include "common/TestUmgebung.h"
#include "platform/Http.h"
#include "platform/Leerlauf.h"
#include "platform/Plattform.h"
#include "platform/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <cpuid.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

TEST(Plattform, SpecialFoldersLieBeneathTheTestRoot) {
    TestWurzel w;
    EXPECT_EQ(Plattform::GemeinsamerAnwendungsdatenOrdner(), w.Pfad() + "/appdata");
    EXPECT_EQ(Plattform::DokumenteOrdner(), w.Pfad() + "/documents");
    EXPECT_EQ(Plattform::GemeinsamerDokumenteOrdner(), w.Pfad() + "/commondocuments");
}

TEST(Plattform, InstallFolderComesFromTheMachineSettingOrIsTheProgramsOwn) {
    TestWurzel w;
    const QString eigen = QDir::cleanPath(QCoreApplication::applicationDirPath()) + "/";
    // no setting
    EXPECT_EQ(Plattform::InstallOrdner(), eigen);
    // a setting that names an existing folder
    QDir().mkpath(w.Pfad() + "/opt/briso");
    w.InstallationsEinstellungen({{"Application", w.Pfad() + "/opt/briso"}});
    EXPECT_EQ(Plattform::InstallOrdner(), w.Pfad() + "/opt/briso/");
    // a folder that does not exist, or a relative one: the program's own folder
    w.InstallationsEinstellungen({{"Application", w.Pfad() + "/opt/fehlt"}});
    EXPECT_EQ(Plattform::InstallOrdner(), eigen);
    w.InstallationsEinstellungen({{"Application", "opt/briso"}});
    EXPECT_EQ(Plattform::InstallOrdner(), eigen);
}

TEST(Plattform, DownloadServerIsASetting) {
    TestWurzel w;
    EXPECT_EQ(Plattform::DownloadUrl("/download/losa.txt"), "http://www.brisolanter.de/download/losa.txt");
    w.InstallationsEinstellungen({{"Downloadserver", "http://127.0.0.1:8123/"}});
    EXPECT_EQ(Plattform::DownloadUrl("/download/losa.txt"), "http://127.0.0.1:8123/download/losa.txt");
}

TEST(Plattform, ProcessorFlagIsCpuidLeafOneEcxBit20) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(__get_cpuid(1, &a, &b, &c, &d));
    EXPECT_EQ(Plattform::HatSSE42(), (c >> 20) & 1u);
}

TEST(Plattform, FiguresOfTheSystem) {
    EXPECT_GT(Plattform::PhysischerSpeicher(), 0u);
    EXPECT_GE(Plattform::AnzahlProzessoren(), 1);
    EXPECT_GT(Plattform::FreierPlatz(QDir::tempPath()), 0);
    EXPECT_FALSE(Plattform::Benutzername().isEmpty());
    EXPECT_FALSE(Plattform::Betriebssystem().isEmpty());
    EXPECT_EQ(Plattform::ProgrammVersionTeile().size(), 4u);
    EXPECT_EQ(QString::fromLatin1(Plattform::VersionsNotiz()), Plattform::ProgrammVersion());
}

// A free name passes over files, dangling links and the name to avoid, tries every
// candidate up to its last, and is empty only when all are taken.
TEST(Plattform, AFreeNameIsNoFilesNorALinksAndTriesItsLastCandidate) {
    QTemporaryDir ordner;
    const QString stamm = ordner.filePath(QStringLiteral("p"));
    auto name = [&](int i) { return i == 1 ? stamm + QStringLiteral(".qzr") : stamm + QStringLiteral("_%1.qzr").arg(i); };
    auto anlegen = [&](int i) {
        QFile f(name(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr")), name(1));
    anlegen(1);
    // a link that leads nowhere is a name taken all the same (a write would follow it)
    ASSERT_TRUE(QFile::link(ordner.filePath(QStringLiteral("fehlt")), name(2)));
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr")), name(3));
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr"), name(3)), name(4));
    for (int i = 3; i <= 6; ++i) anlegen(i);
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr"), QString(), 7), name(7));
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr"), name(7), 7), QString());
    anlegen(7);
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr"), QString(), 7), QString());
    EXPECT_EQ(Plattform::FreierDateiname(stamm, QStringLiteral(".qzr")), name(8));
}

TEST(Leerlauf, IdlePassRunsWhenTheLoopWaitsButNotWhilePumpingOrLocked) {
    int durchlaeufe = 0;
    Leerlauf::Installieren([&] { ++durchlaeufe; });

    // a long loop that only pumps pending events causes no idle pass
    Pumpe pumpe(0);
    for (int i = 0; i < 200; ++i) pumpe.jetzt();
    EXPECT_EQ(durchlaeufe, 0);

    // the event loop about to wait: idle pass
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(durchlaeufe, 0);

    // locked: none
    {
        Leerlauf::Sperre sperre;
        const int vorher = durchlaeufe;
        QEventLoop l2;
        QTimer::singleShot(20, &l2, &QEventLoop::quit);
        l2.exec();
        EXPECT_EQ(durchlaeufe, vorher);
    }
    Leerlauf::Installieren(nullptr);
}

// Two things waiting for the end of the work (the reset confirmed, then the window
// closed): neither replaces the other; each runs once the work has ended, in the order
// asked for, the second only after the first has returned (not from inside the event
// loop of a dialog the first opens).
TEST(Leerlauf, EverythingThatWaitsForTheWorkRunsInTurnAfterIt) {
    Leerlauf::Installieren([] {});
    std::vector<int> gelaufen;
    int solange1 = 0, solange2 = 0;
    bool zweitesImErsten = false;
    {
        const Leerlauf::Arbeit arbeit;
        Leerlauf::NachDerArbeit(
            [&] {
                gelaufen.push_back(1);
                // a dialog of the first: its loop runs idle passes
                const uint64_t bis = Leerlauf::AnzahlDurchlaeufe() + 3;
                QEventLoop dialog;
                QTimer wecker;
                QObject::connect(&wecker, &QTimer::timeout, &dialog, [&] {
                    if (Leerlauf::AnzahlDurchlaeufe() >= bis) dialog.quit();
                });
                wecker.start(1);
                dialog.exec();
                zweitesImErsten = gelaufen.size() > 1;
            },
            [&] { ++solange1; });
        Leerlauf::NachDerArbeit([&] { gelaufen.push_back(2); }, [&] { ++solange2; });
        EXPECT_TRUE(Leerlauf::NachDerArbeitWartet());
        // while the work lasts, nothing runs; every idle pass calls each one's solange
        ASSERT_TRUE(WarteBis([&] { return solange1 >= 2 && solange2 >= 2; }));
        EXPECT_TRUE(gelaufen.empty());
    }
    ASSERT_TRUE(WarteBis([&] { return gelaufen.size() == 2; }));
    EXPECT_EQ(gelaufen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(zweitesImErsten);
    EXPECT_FALSE(Leerlauf::NachDerArbeitWartet());

    // an empty one forgets all that waits
    {
        const Leerlauf::Arbeit arbeit;
        Leerlauf::NachDerArbeit([&] { gelaufen.push_back(3); });
        Leerlauf::NachDerArbeit([&] { gelaufen.push_back(4); });
        Leerlauf::NachDerArbeit({});
        EXPECT_FALSE(Leerlauf::NachDerArbeitWartet());
    }
    const uint64_t danach = Leerlauf::AnzahlDurchlaeufe() + 3;
    ASSERT_TRUE(WarteBis([&] { return Leerlauf::AnzahlDurchlaeufe() >= danach; }));
    EXPECT_EQ(gelaufen.size(), 2u);
    Leerlauf::Installieren(nullptr);
}

TEST(Leerlauf, PumpeProcessesPendingEventsAtMostOncePerInterval) {
    int hook = 0;
    SetzePumpHook([&] { ++hook; });
    Pumpe langsam(100000);
    for (int i = 0; i < 100000; ++i) langsam();
    EXPECT_EQ(hook, 0);
    Pumpe::SetzeJedesMal(true);
    Pumpe jedes;
    for (int i = 0; i < 10; ++i) jedes();
    EXPECT_EQ(hook, 10);
    Pumpe::SetzeJedesMal(false);
    SetzePumpHook(nullptr);
}
