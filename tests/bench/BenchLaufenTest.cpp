// The run and the checks of scripts/bench (scripts/bench-laufen) over small stand-ins
// for benchmark programs: what each lists, the JSON it writes, its exit code, or that
// it runs on. A run fails, naming each, when a listed benchmark has no result or an
// error result, or a program fails or runs over the time limit.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include <csignal>
#include <unistd.h>

// gtest's messages show a text as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A benchmark program's stand-in: it lists its benchmarks, writes its JSON where it is
// told, records its arguments and ends with its exit code, or runs on until stopped.
// What it does lies in files beside it.
const char kProgramm[] = R"sh(#!/bin/sh
printf '%s\n' "$*" >>"$0.argumente"
out=
for a in "$@"; do
  case $a in
    --benchmark_list_tests=true) cat "$0.liste"; exit 0 ;;
    --benchmark_out=*) out=${a#--benchmark_out=} ;;
  esac
done
[ -f "$0.ergebnisse" ] && cp "$0.ergebnisse" "$out"
[ -f "$0.laeuft" ] && echo $$ >"$0.pid" && exec sleep 600
exit "$(cat "$0.rc")"
)sh";

// A benchmark's result as Google Benchmark writes it; with a text, an error result.
QJsonObject ergebnis(const QString& name, const QString& fehler = QString()) {
    QJsonObject r{{"name", name},       {"run_name", name},        {"run_type", "iteration"}, {"repetitions", 1},
                  {"iterations", 1},    {"real_time", 1.5},        {"cpu_time", 1.5},         {"time_unit", "ms"}};
    if (!fehler.isNull()) {
        r["error_occurred"] = true;
        r["error_message"] = fehler;
    }
    return r;
}

struct TProgramm {
    QString name;
    QStringList liste;                        // the benchmarks it lists
    std::optional<QJsonArray> ergebnisse;     // its JSON's results; none: it writes no JSON
    int rueckgabe = 0;
    bool laeuftWeiter = false;                // runs on until it is stopped
};

void schreiben(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

QByteArray lesen(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TLauf {
    bool beendet = false;
    int rueckgabe = -1;
    QStringList fehlgeschlagen;  // the lines after "FAILED (n):"
    QString fehlerausgabe;
};

// scripts/bench-laufen over these programs with these arguments, the results in
// `aus`; a run that has not ended after two minutes counts as waiting (the time limit
// of a case is a second or none).
TLauf laufen(const QString& aus, const QStringList& programme, const QStringList& argumente,
             const QString& zeitlimit) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("BENCH_ZEITLIMIT"));
    if (!zeitlimit.isEmpty()) umgebung.insert(QStringLiteral("BENCH_ZEITLIMIT"), zeitlimit);
    p.setProcessEnvironment(umgebung);
    // a group of its own, so that a run that waits is ended with every program it started
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(QStringLiteral(BRISO_BENCH_LAUFEN), QStringList{aus} + programme + QStringList{QStringLiteral("--")} + argumente);
    TLauf r;
    r.beendet = p.waitForFinished(120000);
    if (!r.beendet) {
        ::kill(-pid_t(p.processId()), SIGKILL);
        // a program that runs on is in the group of the time limit's command, not in the run's
        for (const QString& programm : programme)
            if (const int pid = lesen(programm + QStringLiteral(".pid")).trimmed().toInt(); pid > 0) ::kill(pid, SIGKILL);
        p.waitForFinished();
        return r;
    }
    r.rueckgabe = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.fehlerausgabe = QString::fromUtf8(p.readAllStandardError());
    const qsizetype ab = r.fehlerausgabe.indexOf(QStringLiteral("FAILED ("));
    if (ab >= 0) {
        QStringList zeilen = r.fehlerausgabe.mid(ab).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString kopf = zeilen.takeFirst();
        for (const QString& z : zeilen) r.fehlgeschlagen << z.trimmed();
        EXPECT_EQ(kopf, QStringLiteral("FAILED (%1):").arg(r.fehlgeschlagen.size()));
    }
    return r;
}

} // namespace

TEST(BenchLaufen, EveryListedBenchmarkNeedsAResultWithoutErrorInTime) {
    const QJsonArray ab{ergebnis("BM_A"), ergebnis("BM_B/iterations:3")};
    const TProgramm gut{"bench_BM_Gut", {"BM_A", "BM_B/iterations:3"}, ab};
    const TProgramm auchGut{"bench_BM_AuchGut", {"BM_C"}, QJsonArray{ergebnis("BM_C")}};
    const struct {
        const char* name;
        std::vector<TProgramm> programme;
        QString zeitlimit;             // BENCH_ZEITLIMIT, empty: not set
        QStringList fehlgeschlagen;    // what the run names, in this order; none: it succeeds
        int zusammen;                  // results in the merged JSON
    } faelle[] = {
        {"every benchmark with its result", {gut, auchGut}, "", {}, 3},
        // a filter that leaves out every benchmark of a program
        {"a program with nothing to run", {{"bench_BM_Leer", {}, QJsonArray{}}, auchGut}, "", {}, 1},
        {"a benchmark without a result",
         {{"bench_BM_Luecke", {"BM_A", "BM_B/iterations:3"}, QJsonArray{ergebnis("BM_A")}}, auchGut}, "",
         {"bench_BM_Luecke: BM_B/iterations:3: no result"}, 2},
        {"an error result",
         {auchGut, {"bench_BM_Fehler", {"BM_A", "BM_B"}, QJsonArray{ergebnis("BM_A"), ergebnis("BM_B", "unexpected message box")}, 1}},
         "", {"bench_BM_Fehler: BM_B: unexpected message box"}, 3},
        {"a program that fails with all its results", {{"bench_BM_Rc", {"BM_A"}, QJsonArray{ergebnis("BM_A")}, 1}, auchGut},
         "", {"bench_BM_Rc: exit code 1"}, 2},
        {"a program that ends before its JSON", {{"bench_BM_Abbruch", {"BM_A", "BM_B"}, std::nullopt, 134}, auchGut}, "",
         {"bench_BM_Abbruch: BM_A: no result", "bench_BM_Abbruch: BM_B: no result"}, 1},
        // stopped, and the programs after it still run
        {"a program over the time limit", {{"bench_BM_Haengt", {"BM_A"}, std::nullopt, 0, true}, auchGut}, "1",
         {"bench_BM_Haengt: BM_A: no result", "bench_BM_Haengt: stopped after 1 s"}, 1},
        {"programs within the time limit", {gut, auchGut}, "60", {}, 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString aus = ordner.filePath(QStringLiteral("aus"));
        QStringList programme;
        for (const TProgramm& p : f.programme) {
            const QString pfad = ordner.filePath(p.name);
            schreiben(pfad, kProgramm);
            ASSERT_TRUE(QFile::setPermissions(pfad, QFile::permissions(pfad) | QFileDevice::ExeOwner));
            schreiben(pfad + ".liste", (p.liste.join('\n') + '\n').toUtf8());
            if (p.ergebnisse)
                schreiben(pfad + ".ergebnisse",
                          QJsonDocument(QJsonObject{{"context", QJsonObject{{"executable", pfad}}},
                                                    {"benchmarks", *p.ergebnisse}})
                              .toJson());
            schreiben(pfad + ".rc", QByteArray::number(p.rueckgabe));
            if (p.laeuftWeiter) schreiben(pfad + ".laeuft", "");
            programme << pfad;
        }
        // a path that is no program is passed over
        programme << ordner.filePath(QStringLiteral("bench_BM_*"));
        const TLauf r = laufen(aus, programme, {QStringLiteral("--benchmark_filter=BM_")}, f.zeitlimit);
        ASSERT_TRUE(r.beendet) << "the run waits";
        EXPECT_EQ(r.rueckgabe, f.fehlgeschlagen.isEmpty() ? 0 : 1) << r.fehlerausgabe.toStdString();
        EXPECT_EQ(r.fehlgeschlagen, f.fehlgeschlagen) << r.fehlerausgabe.toStdString();
        const QJsonArray zusammen =
            QJsonDocument::fromJson(lesen(aus + QStringLiteral("/bench.json"))).object()[QStringLiteral("benchmarks")].toArray();
        EXPECT_EQ(zusammen.size(), f.zusammen);
        for (const TProgramm& p : f.programme) {
            SCOPED_TRACE(p.name.toStdString());
            // each program's JSON lies beside the others, as it wrote it
            EXPECT_EQ(QFile::exists(aus + QStringLiteral("/json/") + p.name + QStringLiteral(".json")), p.ergebnisse.has_value());
            // the arguments reach the listing and the run
            const QStringList aufrufe =
                QString::fromUtf8(lesen(ordner.filePath(p.name) + QStringLiteral(".argumente"))).split('\n', Qt::SkipEmptyParts);
            ASSERT_EQ(aufrufe.size(), 2);
            EXPECT_EQ(aufrufe[0], QStringLiteral("--benchmark_list_tests=true --benchmark_filter=BM_"));
            EXPECT_EQ(aufrufe[1], QStringLiteral("--benchmark_out=%1/json/%2.json --benchmark_out_format=json --benchmark_filter=BM_")
                                      .arg(aus, p.name));
        }
    }
}
