// The program's file dialog lists dates and sizes in German, in columns wide enough
// for their texts.
#include "common/Dateiwahlen.h"
#include "common/TestUmgebung.h"
#include "platform/Plattform.h"
#include "platform/windows/Meldungen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

TEST(Dateidialog, GermanDatesAndSizesInColumnsWideEnoughForThem) {
    TestWurzel w;
    const QString ordner = w.Pfad() + "/projekte";
    ASSERT_TRUE(QDir().mkpath(ordner));
    const struct {
        const char* name;
        qint64 groesse;
        QDateTime geaendert;
        const char* datum;
        const char* groesseText;
    } dateien[] = {
        {"gross.qzr", 391'500'000, QDateTime(QDate(2023, 12, 16), QTime(10, 30)), "16.12.23 10:30", "373,4 MB"},
        {"klein.qzr", 1536, QDateTime(QDate(2024, 3, 5), QTime(8, 5)), "05.03.24 08:05", "1,5 kB"},
    };
    for (const auto& d : dateien) {
        QFile f(ordner + "/" + d.name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(d.groesse));  // sparse: no disk space taken
        ASSERT_TRUE(f.setFileTime(d.geaendert, QFileDevice::FileModificationTime));
    }
    const std::unique_ptr<QFileDialog> dialog(Meldungen::DateiDialogAnlegen(
        {Meldungen::DateiDialogArt::Oeffnen, "Brisolanter Datei (*.qzr)|*.qzr", "qzr", ordner, QString()}));
    dialog->resize(640, 420);
    dialog->show();
    auto* baum = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(baum, nullptr);
    const QAbstractItemModel* m = baum->model();
    auto zeile = [&](const char* name) {
        for (int r = 0; r < m->rowCount(baum->rootIndex()); ++r)
            if (m->index(r, 0, baum->rootIndex()).data().toString() == QLatin1String(name)) return r;
        return -1;
    };
    ASSERT_TRUE(WarteBis([&] { return zeile("gross.qzr") >= 0 && zeile("klein.qzr") >= 0; }, 30000));
    // columns left narrow (as a state the dialog keeps from an earlier run) still fit
    for (int c : {1, 2, 3}) baum->header()->resizeSection(c, 20);
    const QFontMetrics fm(baum->font());
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.name);
        const int r = zeile(d.name);
        EXPECT_EQ(m->index(r, 3, baum->rootIndex()).data().toString(), QString::fromUtf8(d.datum));
        EXPECT_EQ(m->index(r, 1, baum->rootIndex()).data().toString(), QString::fromUtf8(d.groesseText));
        // each column holds its text whole, without "..."
        for (int c : {1, 2, 3}) {
            const QString text = m->index(r, c, baum->rootIndex()).data().toString();
            EXPECT_TRUE(WarteBis([&] { return baum->header()->sectionSize(c) >= fm.horizontalAdvance(text); }, 10000))
                << "column " << c << " " << baum->header()->sectionSize(c) << " for \"" << text.toStdString() << "\"";
        }
    }
    // the header is German as well
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Änderungsdatum");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Größe");
}

// A dialog whose command gives no folder starts in the folder of the last file chosen
// in this run in a dialog of its kind (its filter), else in its stand-in folder when
// that exists, else in the user's documents, else in the home folder; a dialog with a
// folder keeps it. A relative folder, or one that is not there, counts as none: no
// dialog starts in the folder the program was started from.
TEST(Dateidialog, ADialogWithoutAFolderStartsWhereItsKindLastChoseAFile) {
    TestWurzel w;
    Dateiwahlen wahl;
    const QString projekte = w.Pfad() + "/projekte/", anders = w.Pfad() + "/anders", dritter = w.Pfad() + "/dritter";
    const Meldungen::DateiAbfrage projekt{Meldungen::DateiDialogArt::Oeffnen, "Projekt (*.qzr)|*.qzr", "qzr",
                                          QString(), QString(), projekte};
    const Meldungen::DateiAbfrage text{Meldungen::DateiDialogArt::Oeffnen, "Text (*.csv)|*.csv", "csv", QString(),
                                       QString(), QString()};
    auto startet = [&](const Meldungen::DateiAbfrage& a, const QString& antwort = QString()) {
        wahl.antworten = {antwort};
        Meldungen::DateiWaehlen(a);
        return wahl.gefragt.back().ordner;
    };
    // the stand-in folder is not there yet: the documents, the home folder without them
    ASSERT_FALSE(QFileInfo::exists(Plattform::DokumenteOrdner()));
    EXPECT_EQ(startet(projekt), QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(Plattform::DokumenteOrdner()));
    EXPECT_EQ(startet(projekt), Plattform::DokumenteOrdner());
    ASSERT_TRUE(QDir().mkpath(projekte));
    EXPECT_EQ(startet(projekt), projekte);
    // a file chosen elsewhere: the next dialog of its kind starts there, one of another kind not
    ASSERT_TRUE(QDir().mkpath(anders));
    EXPECT_EQ(startet(projekt, anders + "/a.qzr"), projekte);
    EXPECT_EQ(startet(projekt), anders);
    EXPECT_EQ(startet(text), Plattform::DokumenteOrdner());
    // a dialog with its own folder starts there, and what is chosen in it counts for its kind
    ASSERT_TRUE(QDir().mkpath(dritter));
    Meldungen::DateiAbfrage speichern = projekt;
    speichern.art = Meldungen::DateiDialogArt::Speichern;
    speichern.ordner = projekte;
    EXPECT_EQ(startet(speichern, dritter + "/b.qzr"), projekte);
    EXPECT_EQ(startet(projekt), dritter);
    // a folder that is gone falls back
    ASSERT_TRUE(QDir(dritter).removeRecursively());
    EXPECT_EQ(startet(projekt), projekte);
    // the command's own question is not changed
    EXPECT_TRUE(projekt.ordner.isEmpty());

    // a folder given that does not count: the dialog starts as one without a folder,
    // also with the working folder holding a folder of that name
    const QString arbeitsordner = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(w.Pfad()));
    ASSERT_TRUE(QDir().mkpath(w.Pfad() + "/relativ"));
    for (const QString& ordner : {QStringLiteral("relativ"), QStringLiteral("."), w.Pfad() + "/fehlt"}) {
        SCOPED_TRACE(ordner.toStdString());
        Meldungen::DateiAbfrage a = text;
        a.ordner = ordner;
        EXPECT_EQ(startet(a), Plattform::DokumenteOrdner());
    }
    QDir::setCurrent(arbeitsordner);
}
