// The benchmark programs' recorder (bench/BenchMeldungen.h), seen from outside as the
// test command and scripts/bench see it: bench/Meldungsprobe.cpp run as a benchmark
// program. A box, file dialog or modal dialog a benchmark did not declare ends that
// benchmark with an error at once and fails the program; nothing waits.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// gtest's messages show a text as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct TProbenlauf {
    bool beendet = false;
    int rueckgabe = -1;
    QString fehlerausgabe;
    std::map<QString, QJsonObject> ergebnisse;  // by name
    std::map<QString, int> durchlaeufe;         // iterations each benchmark ran
    std::map<QString, QStringList> antworten;   // how each iteration's boxes were answered
};

// The probe with these arguments; a run that has not ended after a minute counts as
// waiting (it runs in well under a second).
TProbenlauf probe(QStringList argumente) {
    TProbenlauf r;
    QTemporaryDir ordner;
    const QString json = ordner.filePath(QStringLiteral("probe.json"));
    argumente << QStringLiteral("--benchmark_out=") + json << QStringLiteral("--benchmark_out_format=json");
    QProcess p;
    p.start(QStringLiteral(BRISO_MELDUNGSPROBE), argumente);
    r.beendet = p.waitForFinished(60000);
    if (!r.beendet) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.rueckgabe = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.fehlerausgabe = QString::fromUtf8(p.readAllStandardError());
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> teile = zeile.trimmed().split(' ');
        if (teile.size() < 3 || teile[0] != "probe") continue;
        const QString name = QString::fromLatin1(teile[1]);
        r.durchlaeufe[name] = teile[2].toInt();
        QStringList& antworten = r.antworten[name];
        for (qsizetype i = 3; i < teile.size(); ++i) antworten << QString::fromUtf8(teile[i]);
    }
    QFile f(json);
    if (f.open(QIODevice::ReadOnly))
        for (const QJsonValue b : QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("benchmarks")).toArray())
            r.ergebnisse[b[QStringLiteral("name")].toString()] = b.toObject();
    return r;
}

const TProbenlauf& ganzerLauf() {
    static const TProbenlauf r = probe({});
    return r;
}

} // namespace

TEST(BenchMeldungen, AnUndeclaredBoxEndsItsBenchmarkWithAnErrorAtOnce) {
    const TProbenlauf& r = ganzerLauf();
    ASSERT_TRUE(r.beendet) << "the probe waits";
    EXPECT_EQ(r.rueckgabe, 1) << r.fehlerausgabe.toStdString();
    const struct {
        const char* name;
        const char* fehler;
        int durchlaeufe;
        QStringList antworten;  // so that the action stops: Abbrechen, else Nein, else OK
    } faelle[] = {
        {"BM_UnexpectedQuestion", "unexpected message box \"Brisolanter\": \"Das Projekt wurde geändert! Soll das Projekt", 1,
         {"Cancel"}},
        {"BM_UnexpectedYesNoQuestion", "unexpected message box \"Brisolanter\": \"Soll die Liste gelöscht werden ?\"", 1,
         {"No"}},
        {"BM_UnexpectedNote", "unexpected message box \"Brisolanter\": \"Die Datei ist schreibgeschützt.\"", 1, {"Ok"}},
        {"BM_UnexpectedDialog", "unexpected dialog \"Exportieren\" (QDialog)", 1, {"rejected"}},
        {"BM_UnexpectedFileDialog", "unexpected open dialog \"Brisolanter Datei (*.qzr)|*.qzr\"", 1, {"cancelled"}},
        {"BM_UnexpectedBeforeTheLoop", "unexpected message box \"\": \"Die Ziehungsdatei fehlt !\"", 0, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString name = QLatin1String(f.name) + QStringLiteral("/iterations:20");
        ASSERT_TRUE(r.ergebnisse.count(name));
        const QJsonObject& e = r.ergebnisse.at(name);
        EXPECT_TRUE(e[QStringLiteral("error_occurred")].toBool());
        EXPECT_TRUE(e[QStringLiteral("error_message")].toString().startsWith(QString::fromUtf8(f.fehler)))
            << e[QStringLiteral("error_message")].toString().toStdString();
        // the loop ended after the iteration that met the box, not after its 20
        ASSERT_TRUE(r.durchlaeufe.count(QLatin1String(f.name)));
        EXPECT_EQ(r.durchlaeufe.at(QLatin1String(f.name)), f.durchlaeufe);
        EXPECT_EQ(r.antworten.at(QLatin1String(f.name)), f.antworten);
        // and the program names it among the failed ones
        EXPECT_TRUE(r.fehlerausgabe.contains(QStringLiteral("  ") + name + QStringLiteral(": unexpected ")));
    }
}

TEST(BenchMeldungen, WhatABenchmarkDeclaredIsAnsweredAsDeclared) {
    const TProbenlauf& r = ganzerLauf();
    ASSERT_TRUE(r.beendet) << "the probe waits";
    const QString name = QStringLiteral("BM_Declared/iterations:3");
    ASSERT_TRUE(r.ergebnisse.count(name));
    EXPECT_FALSE(r.ergebnisse.at(name)[QStringLiteral("error_occurred")].toBool())
        << r.ergebnisse.at(name)[QStringLiteral("error_message")].toString().toStdString();
    EXPECT_EQ(r.durchlaeufe.at(QStringLiteral("BM_Declared")), 3);
    const QString wieErklaert = QStringLiteral("No,/tmp/probe.qzr,accepted");
    EXPECT_EQ(r.antworten.at(QStringLiteral("BM_Declared")), QStringList({wieErklaert, wieErklaert, wieErklaert}));
    EXPECT_FALSE(r.fehlerausgabe.contains(name));
}

// A box shown while no benchmark runs (here as a benchmark's run has ended, as when a
// program's windows close) cannot end a benchmark: the benchmark keeps its result, and
// the program fails, saying so.
TEST(BenchMeldungen, ABoxBetweenBenchmarksFailsTheProgram) {
    const TProbenlauf r = probe({QStringLiteral("--benchmark_filter=BM_BoxAfterItsRun|BM_Declared")});
    ASSERT_TRUE(r.beendet) << "the probe waits";
    EXPECT_EQ(r.rueckgabe, 1) << r.fehlerausgabe.toStdString();
    EXPECT_TRUE(r.fehlerausgabe.contains(QStringLiteral("unexpected message box \"\": \"Das Projekt wurde nicht gespeichert.\"")))
        << r.fehlerausgabe.toStdString();
    EXPECT_TRUE(r.fehlerausgabe.contains(QStringLiteral("FAILED (1):\n  1 message box(es) or dialog(s) shown between benchmarks")))
        << r.fehlerausgabe.toStdString();
    for (const QString& name : {QStringLiteral("BM_BoxAfterItsRun/iterations:2"), QStringLiteral("BM_Declared/iterations:3")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(r.ergebnisse.count(name));
        EXPECT_FALSE(r.ergebnisse.at(name)[QStringLiteral("error_occurred")].toBool());
    }
    EXPECT_EQ(r.durchlaeufe.at(QStringLiteral("BM_BoxAfterItsRun")), 2);
}

TEST(BenchMeldungen, ABenchmarkRegisteredThePlainWayFailsTheProgram) {
    const TProbenlauf& r = ganzerLauf();
    ASSERT_TRUE(r.beendet) << "the probe waits";
    EXPECT_TRUE(r.fehlerausgabe.contains(
        QStringLiteral("  BM_PlainRegistration/iterations:1: registered with BENCHMARK, not BRISO_BENCHMARK")))
        << r.fehlerausgabe.toStdString();
}

// The short mode of the test command: every benchmark once, whatever its own count; a
// program whose benchmarks all ran to their end succeeds.
TEST(BenchMeldungen, TheShortModeRunsEachBenchmarkOnce) {
    const TProbenlauf r = probe({QStringLiteral("--kurz"), QStringLiteral("--benchmark_filter=BM_Declared")});
    ASSERT_TRUE(r.beendet) << "the probe waits";
    EXPECT_EQ(r.rueckgabe, 0) << r.fehlerausgabe.toStdString();
    EXPECT_EQ(r.durchlaeufe, (std::map<QString, int>{{QStringLiteral("BM_Declared"), 1}}));
    EXPECT_TRUE(r.ergebnisse.count(QStringLiteral("BM_Declared/iterations:1")));
}

// The program started as a user starts it (BM_StartupToFirstShow's child) meets a box
// at its start: a draw file with lines that are no draws. The child ends at once.
TEST(BenchMeldungen, ABoxAtTheChildsStartEndsTheChild) {
    QTemporaryDir wurzel;
    const QString ordner = wurzel.filePath(QStringLiteral("appdata/Brisolanter50_64Bit"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    QFile losa(ordner + QStringLiteral("/losa.txt"));
    ASSERT_TRUE(losa.open(QIODevice::WriteOnly));
    losa.write("keine Ziehung\n");
    losa.close();
    QProcess p;
    p.start(QStringLiteral(BRISO_MELDUNGSPROBE), {QStringLiteral("--erstes-bild"), wurzel.path()});
    ASSERT_TRUE(p.waitForFinished(60000)) << "the child waits";
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_TRUE(p.readAllStandardError().contains("unexpected message box"));
}
