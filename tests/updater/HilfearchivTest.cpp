#include "Hilfen.h"
#include "common/Schreibgrenze.h"
#include "updater/Fehler.h"
#include "updater/Hilfearchiv.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BrUpdate;

TEST(Hilfearchiv, UnpacksFilesAndFoldersWithPlainPermissions) {
    QTemporaryDir d;
    const QString ziel = d.filePath("neu");
    QDir().mkpath(ziel);
    const QByteArray gross(3000, 'g');
    HilfearchivAuspacken(Tar({{"index.html", '0', "<html>Start</html>"},
                              {"bilder/", '5', {}},
                              {"bilder/logo.png", '0', gross},
                              {"tief/unten/seite.html", 0, "alt-stil"},  // a file without folder entries
                              {"Übersicht.html", '0', "ü"},
                              {"name.html", '0', "lang", "ein/sehr/langer/ordner"},  // ustar name prefix
                              {"leer.txt", '0', {}}}),
                         ziel);
    const QMap<QString, QByteArray> inhalt = Inhalt(ziel);
    const QMap<QString, QByteArray> erwartet = {
        {"index.html", "<html>Start</html>"}, {"bilder", "<dir>"}, {"bilder/logo.png", gross},
        {"tief", "<dir>"}, {"tief/unten", "<dir>"}, {"tief/unten/seite.html", "alt-stil"},
        {"Übersicht.html", "ü"}, {"ein", "<dir>"}, {"ein/sehr", "<dir>"}, {"ein/sehr/langer", "<dir>"},
        {"ein/sehr/langer/ordner", "<dir>"}, {"ein/sehr/langer/ordner/name.html", "lang"}, {"leer.txt", ""}};
    EXPECT_EQ(inhalt, erwartet);
    EXPECT_EQ(QFileInfo(ziel + "/index.html").permissions() & 0x7077, QFile::Permissions(0x6044));
    EXPECT_EQ(QFileInfo(ziel + "/bilder").permissions() & 0x7077, QFile::Permissions(0x7055));
}

// A disk that fills up while a page is written is an error, not a short page.
TEST(Hilfearchiv, AFullDiskIsReported) {
    QTemporaryDir d;
    const QString ziel = d.filePath("neu");
    QDir().mkpath(ziel);
    const QByteArray archiv = Tar({{"index.html", '0', QByteArray(3000, 'x')}});
    const TSchreibgrenze voll(100);
    ASSERT_TRUE(voll.Gesetzt());
    EXPECT_THROW(HilfearchivAuspacken(archiv, ziel), TUpdateFehler);
}

// Everything that is no plain file or folder inside the target refuses the archive,
// and nothing is written outside the target.
TEST(Hilfearchiv, RefusesNamesAndEntriesOutsideThePlainForm) {
    const QByteArray seite = "<html/>";
    QByteArray ohneMagie = Tar({{"a.html", '0', seite}});
    ohneMagie.replace(257, 5, "xxxxx");
    QByteArray abgeschnitten = Tar({{"a.html", '0', QByteArray(2000, 'a')}});
    abgeschnitten.truncate(1024);
    QByteArray falscheGroesse = Tar({{"a.html", '0', seite}});
    falscheGroesse.replace(124, 11, "0000000000x");
    const struct {
        const char* fall;
        QByteArray archiv;
    } faelle[] = {
        {"a parent folder", Tar({{"../draussen.html", '0', seite}})},
        {"a parent folder inside", Tar({{"a/../../draussen.html", '0', seite}})},
        {"an absolute name", Tar({{"/tmp/draussen.html", '0', seite}})},
        {"a parent folder in the prefix", Tar({{"draussen.html", '0', seite, ".."}})},
        {"a dot folder", Tar({{"./a.html", '0', seite}})},
        {"a backslash", Tar({{"a\\..\\b.html", '0', seite}})},
        {"a line end in the name", Tar({{"a\nb.html", '0', seite}})},
        {"a symbolic link", Tar({{"link", '2', {}}})},
        {"a hard link", Tar({{"link", '1', {}}})},
        {"a device", Tar({{"geraet", '3', {}}})},
        {"a long name of the other format", Tar({{"././@LongLink", 'L', "x"}})},
        {"an empty name", Tar({{"", '0', seite}})},
        {"a wrong checksum", Tar({{"a.html", '0', seite, {}, true}})},
        {"no ustar header", ohneMagie},
        {"a size that is no number", falscheGroesse},
        {"cut in the middle of a file", abgeschnitten},
        {"no end", Tar({{"a.html", '0', seite}}, false)},
        {"nothing", QByteArray()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir d;
        const QString ziel = d.filePath("a/b");
        QDir().mkpath(ziel);
        EXPECT_THROW(HilfearchivAuspacken(f.archiv, ziel), TPruefFehler);
        const QMap<QString, QByteArray> inhalt = Inhalt(d.path());
        for (auto it = inhalt.begin(); it != inhalt.end(); ++it)
            EXPECT_TRUE(it.key() == "a" || it.key().startsWith("a/b")) << it.key().toStdString();
    }
}
