#include "Hilfen.h"
#include "common/TestUmgebung.h"
#include "project/Projektdatei.h"
#include "project/Projektnotizen.h"
#include "platform/Parallel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

QByteArray lesen(const QString& p) {
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void schreiben(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

QByteArray kopf(int32_t n, const QByteArray& kennung, const QByteArray& info = {}, bool notizen = true) {
    QByteArray b(notizen ? kProjektKopf : kProjektKopfAlt, '\0');
    qToLittleEndian<qint32>(n, b.data());
    b[4] = static_cast<char>(kennung.size());
    std::memcpy(b.data() + 5, kennung.constData(), static_cast<size_t>(kennung.size()));
    b[205] = static_cast<char>(info.size());
    std::memcpy(b.data() + 206, info.constData(), static_cast<size_t>(info.size()));
    return b;
}

QByteArray datensaetze(const std::vector<TKombination>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size() * sizeof(TKombination)));
}

class Projektdatei : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

} // namespace

TEST_F(Projektdatei, LayoutByteForByte) {
    std::vector<TKombination> v = {Kombi({1, 2, 3, 4, 5, 6}, 1, 1), Kombi({7, 8, 9, 10, 11, 49}, 0, 5),
                                   Kombi({3, 13, 23, 33, 43, 44}, 2, 2)};
    v[1].T[0] = 0x1234;
    v[1].T[6] = 0xFFFF;
    v[2].Reserve[1] = 0x55;
    KombiTabelle t;
    Fuellen(t, v);
    const QString notizen = QStringLiteral("Zeile 1\r\nÄ € \U0001F600");
    ASSERT_TRUE(ProjektSpeichern(pfad("a.qzr"), t, QStringLiteral("3693 Ä"), notizen));
    const QByteArray b = lesen(pfad("a.qzr"));
    ASSERT_EQ(b.size(), 40402 + 3 * 28);
    QByteArray erwartet = kopf(3, "BRISOLANTER_5.0.3_DATEI", "3693 \xC4");
    for (int i = 0; i < notizen.size(); ++i) qToLittleEndian<quint16>(notizen.at(i).unicode(), erwartet.data() + 402 + 2 * i);
    erwartet += datensaetze(v);
    EXPECT_EQ(b, erwartet);

    t.Anzahl = 0;
    ASSERT_TRUE(ProjektSpeichern(pfad("leer.qzr"), t, QString(), QString()));
    EXPECT_EQ(lesen(pfad("leer.qzr")), kopf(0, "BRISOLANTER_5.0.3_DATEI"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary files left behind";
}

TEST_F(Projektdatei, RoundTripIsByteIdentical) {
    std::mt19937 rng(17);
    auto v = ZufallsKombis(rng, 300000, Mischung::Laeufe);  // read by several threads
    for (auto& k : v) k.Reserve[2] = static_cast<uint8_t>(rng());
    KombiTabelle t, geladen;
    Fuellen(t, v);
    Fuellen(geladen, {Kombi({1, 2, 3, 4, 5, 6})}, 400000);
    ASSERT_TRUE(ProjektSpeichern(pfad("r.qzr"), t, QStringLiteral("info"), QStringLiteral("Notiz")));
    const TProjektDateiErgebnis e = ProjektLaden(pfad("r.qzr"), geladen);
    ASSERT_TRUE(e.Ok) << e.Meldung.toStdString();
    EXPECT_EQ(e.Anzahl, 300000);
    EXPECT_EQ(e.Kennung, QByteArray("BRISOLANTER_5.0.3_DATEI"));
    EXPECT_EQ(e.Info2, QStringLiteral("info"));
    EXPECT_TRUE(e.MitNotizen);
    EXPECT_EQ(e.Notizen, QStringLiteral("Notiz"));
    EXPECT_EQ(ErsteAbweichung(geladen, t), 0);
    ASSERT_TRUE(ProjektSpeichern(pfad("s.qzr"), geladen, e.Info2, e.Notizen));
    EXPECT_EQ(lesen(pfad("s.qzr")), lesen(pfad("r.qzr")));
}

TEST_F(Projektdatei, OlderFilesHaveNoNotes) {
    const std::vector<TKombination> v = {Kombi({1, 2, 3, 4, 5, 6}, 1, 2), Kombi({2, 3, 4, 5, 6, 7}, 0, 1)};
    schreiben(pfad("alt.qzr"), kopf(2, "BRISOLANTER_5.0_DATEI", "x", false) + datensaetze(v));
    KombiTabelle t(10);
    const TProjektDateiErgebnis e = ProjektLaden(pfad("alt.qzr"), t);
    ASSERT_TRUE(e.Ok);
    EXPECT_FALSE(e.MitNotizen);
    EXPECT_EQ(e.Info2, QStringLiteral("x"));
    EXPECT_EQ(t.Anzahl, 2);
    EXPECT_TRUE(Gleich(t[1], v[0]));
    EXPECT_TRUE(Gleich(t[2], v[1]));
}

TEST_F(Projektdatei, NotesKeepTheirFirst20000CodeUnits) {
    QString lang;
    for (int i = 0; i < 25000; ++i) lang.append(QChar(u'a' + i % 26));
    KombiTabelle t(1);
    ASSERT_TRUE(ProjektSpeichern(pfad("n.qzr"), t, QString(), lang));
    const TProjektDateiErgebnis e = ProjektLaden(pfad("n.qzr"), t);
    ASSERT_TRUE(e.Ok);
    EXPECT_EQ(e.Notizen, lang.left(20000));
    EXPECT_EQ(ProjektInfoStandardText(QStringLiteral("/home/a/Projekte/Projekt_Sa_20260718_153005.qzr")),
              QStringLiteral("Projekt_Sa_20260718_153005.qzr\r\nGeben Sie hier Notizen über Ihr Projekt ein!"));
    EXPECT_EQ(NotizenAusBlock(NotizenBlock(QStringLiteral("ab")).constData()), QStringLiteral("ab"));
}

// Every file that is no sound project is refused before the project changes, with
// an empty and with a loaded project (which the two take different roads).
TEST_F(Projektdatei, RefusedFilesLeaveTheProjectAsItWas) {
    std::mt19937 rng(3);
    auto gut = ZufallsKombis(rng, 200000, Mischung::Laeufe);
    for (auto& k : gut) std::sort(k.Z, k.Z + 6);
    auto mitFehler = [&](int32_t wo, std::initializer_list<int> z) {
        auto v = gut;
        v[static_cast<size_t>(wo)] = Kombi(z);
        return kopf(static_cast<int32_t>(v.size()), "BRISOLANTER_5.0.3_DATEI") + datensaetze(v);
    };
    const QByteArray ganz = kopf(static_cast<int32_t>(gut.size()), "BRISOLANTER_5.0.3_DATEI") + datensaetze(gut);
    const QByteArray drei = datensaetze({Kombi({1, 2, 3, 4, 5, 6}), Kombi({1, 2, 3, 4, 5, 7}), Kombi({1, 2, 3, 4, 5, 8})});
    // the magic's text with another length byte: the field holds at most 200 bytes
    auto kennungslaenge = [&](int n) {
        QByteArray b = kopf(3, "BRISOLANTER_5.0.3_DATEI") + drei;
        b[4] = static_cast<char>(n);
        return b;
    };
    struct Fall {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        {"kurz", QByteArray(399, '\0')},
        {"abgeschnitten", ganz.left(ganz.size() - 28)},
        {"ein Byte mehr", ganz + '\0'},
        {"Kennung falsch", kopf(3, "BRISOLANTER_5.0.2_DATEI") + drei},
        {"Kennung zu lang", kopf(3, "BRISOLANTER_5.0.3_DATEIX") + drei},
        {"Kennungslänge 0", kennungslaenge(0)},
        {"Kennungslänge 200", kennungslaenge(200)},
        {"Kennungslänge 201", kennungslaenge(201)},
        {"Kennungslänge 255", kennungslaenge(255)},
        {"5.0.3 ohne Notizen", kopf(3, "BRISOLANTER_5.0.3_DATEI", {}, false) + drei},
        {"Anzahl -1", kopf(-1, "BRISOLANTER_5.0.3_DATEI") + drei},
        {"Anzahl 13983817", kopf(13983817, "BRISOLANTER_5.0.3_DATEI") + drei},
        {"Zahl 0", mitFehler(0, {0, 2, 3, 4, 5, 6})},
        {"Zahl 50", mitFehler(100000, {1, 2, 3, 4, 5, 50})},
        {"doppelt", mitFehler(150000, {1, 2, 3, 3, 5, 6})},
        {"absteigend", mitFehler(199999, {1, 2, 4, 3, 5, 6})},
        {"Zahl 200", mitFehler(170000, {1, 2, 3, 4, 200, 201})},
    };
    KombiTabelle t(kAlleKombinationen);
    const std::vector<TKombination> alt = {Kombi({5, 6, 7, 8, 9, 10}, 1, 1), Kombi({5, 6, 7, 8, 9, 11}, 0, 2)};
    for (const Fall& f : faelle)
        for (bool leer : {false, true}) {
            t.Anzahl = 0;
            if (!leer) {
                std::memcpy(static_cast<void*>(&t[1]), alt.data(), sizeof(TKombination) * alt.size());
                t.Anzahl = 2;
            }
            schreiben(pfad("x.qzr"), f.inhalt);
            const TProjektDateiErgebnis e = ProjektLaden(pfad("x.qzr"), t);
            EXPECT_FALSE(e.Ok) << f.name;
            EXPECT_EQ(e.Meldung, kKeineProjektDatei) << f.name;
            ASSERT_EQ(t.Anzahl, leer ? 0 : 2) << f.name;
            if (!leer) {
                EXPECT_TRUE(Gleich(t[1], alt[0])) << f.name;
                EXPECT_TRUE(Gleich(t[2], alt[1])) << f.name;
            }
            const TProjektDateiErgebnis a = ProjektAnhaengen(pfad("x.qzr"), t);
            EXPECT_FALSE(a.Ok) << f.name;
            EXPECT_EQ(t.Anzahl, leer ? 0 : 2) << f.name;
        }
    // the sound file loads, also over a loaded project
    schreiben(pfad("x.qzr"), ganz);
    ASSERT_TRUE(ProjektLaden(pfad("x.qzr"), t).Ok);
    EXPECT_EQ(t.Anzahl, 200000);
    const TProjektDateiErgebnis fehlt = ProjektLaden(pfad("fehlt.qzr"), t);
    EXPECT_FALSE(fehlt.Ok);
    EXPECT_EQ(fehlt.Meldung, QStringLiteral("Die Datei %1 kann nicht gelesen werden.\n"
                                            "Die Datei oder der Ordner ist nicht vorhanden.").arg(pfad("fehlt.qzr")));
    EXPECT_EQ(t.Anzahl, 200000);
}

TEST_F(Projektdatei, AppendingNumbersBehindAndRespectsTheCapacity) {
    std::vector<TKombination> zehn;
    for (int i = 0; i < 10; ++i) zehn.push_back(Kombi({1, 2, 3, 4, 5, 6 + i}, i % 2, 100 + i));
    zehn[3].T[2] = 9;
    schreiben(pfad("zehn.qzr"), kopf(10, "BRISOLANTER_5.0_DATEI", "neu", false) + datensaetze(zehn));
    KombiTabelle t(kAlleKombinationen);

    t.Anzahl = kAlleKombinationen - 9;
    TProjektDateiErgebnis e = ProjektAnhaengen(pfad("zehn.qzr"), t);
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(e.Meldung, kProjektZuGross);
    EXPECT_EQ(t.Anzahl, kAlleKombinationen - 9);

    t.Anzahl = kAlleKombinationen - 10;
    e = ProjektAnhaengen(pfad("zehn.qzr"), t);
    ASSERT_TRUE(e.Ok);
    EXPECT_EQ(e.Info2, QStringLiteral("neu"));
    EXPECT_EQ(t.Anzahl, kAlleKombinationen);
    for (int i = 0; i < 10; ++i) {
        TKombination k = zehn[static_cast<size_t>(i)];
        k.NR = kAlleKombinationen - 9 + i;
        EXPECT_TRUE(Gleich(t[k.NR], k)) << i;
    }

    // the capacity test comes before the magic; a negative count is refused too
    schreiben(pfad("falsch.qzr"), kopf(10, "FALSCH") + datensaetze(zehn));
    EXPECT_EQ(ProjektAnhaengen(pfad("falsch.qzr"), t).Meldung, kProjektZuGross);
    t.Anzahl = 5;
    EXPECT_EQ(ProjektAnhaengen(pfad("falsch.qzr"), t).Meldung, kKeineProjektDatei);
    schreiben(pfad("negativ.qzr"), kopf(-3, "BRISOLANTER_5.0_DATEI", {}, false) + datensaetze(zehn));
    EXPECT_EQ(ProjektAnhaengen(pfad("negativ.qzr"), t).Meldung, kKeineProjektDatei);
    EXPECT_EQ(t.Anzahl, 5);
}

TEST_F(Projektdatei, AFailedSaveKeepsTheOldFile) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6})});
    QString fehler;
    EXPECT_FALSE(ProjektSpeichern(pfad("fehlt/a.qzr"), t, QString(), QString(), &fehler));
    // the message says in German what failed
    EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 kann nicht gespeichert werden.\n"
                                     "Die Datei oder der Ordner ist nicht vorhanden.").arg(pfad("fehlt/a.qzr")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.qzr")));
    EXPECT_FALSE(ProjektSpeichern(pfad("ordner.qzr"), t, QString(), QString(), &fehler));
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("Der Pfad ist ein Ordner."))) << fehler.toStdString();
    EXPECT_TRUE(QFileInfo(pfad("ordner.qzr")).isDir());
    // nothing of the failed saves is left beside them
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Projektdatei, ASaveReplacesTheFileAndKeepsItsPermissions) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6})});
    ASSERT_TRUE(ProjektSpeichern(pfad("a.qzr"), t, QString(), QString()));
    const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(pfad("a.qzr"), rechte));
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6}), Kombi({1, 2, 3, 4, 5, 7})});
    ASSERT_TRUE(ProjektSpeichern(pfad("a.qzr"), t, QString(), QString()));
    EXPECT_EQ(QFileInfo(pfad("a.qzr")).size(), 40402 + 2 * 28);
    EXPECT_EQ(QFileInfo(pfad("a.qzr")).permissions(), rechte);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.qzr"});
}

// A save that may not replace writes a new file, and leaves a file or a link that has
// the name as it is (telling so, with no reason of failure), also on a file system
// that cannot rename without replacing; it leaves no temporary file behind.
TEST_F(Projektdatei, ASaveThatMayNotReplaceLeavesWhatHasTheName) {
    KombiTabelle t(10);
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6}), Kombi({1, 2, 3, 4, 5, 7})});
    for (bool ohneNoReplace : {false, true}) {
        SCOPED_TRACE(ohneNoReplace ? "with a second link" : "with a rename that never replaces");
        SetzeProjektSpeichernOhneNoReplace(ohneNoReplace);
        QTemporaryDir ordner;
        const QString neu = ordner.filePath(QStringLiteral("neu.qzr")), da = ordner.filePath(QStringLiteral("da.qzr")),
                      link = ordner.filePath(QStringLiteral("link.qzr"));
        schreiben(da, "fremd");
        ASSERT_TRUE(QFile::link(ordner.filePath(QStringLiteral("fehlt.qzr")), link));
        bool vorhanden = true;
        QString fehler;
        ASSERT_TRUE(ProjektSpeichern(neu, t, QString(), QString(), &fehler, {}, false, &vorhanden));
        EXPECT_FALSE(vorhanden);
        EXPECT_EQ(lesen(neu).size(), kProjektKopf + 2 * 28);
        // (the link leads nowhere: it reads as nothing, before and after)
        auto inhalt = [](const QString& p) {
            QFile f(p);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        for (const QString& ziel : {da, link, neu}) {
            SCOPED_TRACE(ziel.toStdString());
            const QByteArray vorher = inhalt(ziel);
            vorhanden = false;
            fehler.clear();
            EXPECT_FALSE(ProjektSpeichern(ziel, t, QStringLiteral("x"), QString(), &fehler, {}, false, &vorhanden));
            EXPECT_TRUE(vorhanden);
            EXPECT_TRUE(fehler.isEmpty());
            EXPECT_EQ(inhalt(ziel), vorher);
        }
        EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("fehlt.qzr"))));
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::System).size(), 3) << "no temporary file left";
        // with ersetzen, the file that has the name is written over
        ASSERT_TRUE(ProjektSpeichern(da, t, QString(), QString()));
        EXPECT_EQ(lesen(da).size(), kProjektKopf + 2 * 28);
    }
    SetzeProjektSpeichernOhneNoReplace(false);
}

// A file that changes while it is loaded (cut short, or written over by another
// program) after its size was taken: the project gets either the records as they
// were read, all checked, or nothing of the file. Over a loaded project the file is
// checked first and read into the table after: a change during the check keeps the
// loaded project; a change that only the read into the table meets leaves the table
// empty (Geleert), never a mix of the two. The change comes after a block of records,
// once a pass has read everything, over an empty and over a loaded project; and so it
// is where an allocation fails at those places instead.
TEST_F(Projektdatei, AFileChangedWhileItIsReadGivesWhatWasReadOrNothing) {
    std::mt19937 rng(11);
    auto gut = ZufallsKombis(rng, 70000, Mischung::Laeufe);  // three blocks of reading
    for (auto& k : gut) std::sort(k.Z, k.Z + 6);
    const auto n = static_cast<int32_t>(gut.size());
    const QByteArray ganz = kopf(n, "BRISOLANTER_5.0.3_DATEI", "neu") + datensaetze(gut);
    const std::vector<TKombination> alt = {Kombi({5, 6, 7, 8, 9, 10}, 1, 1), Kombi({5, 6, 7, 8, 9, 11}, 0, 2)};
    const QString datei = pfad("x.qzr");
    auto abschneiden = [&] { ASSERT_TRUE(QFile::resize(datei, kProjektKopf + 10 * 28)); };
    auto ueberschreiben = [&] {  // the records from the second on become zeros
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(kProjektKopf + 28);
        f.write(QByteArray(static_cast<qsizetype>(n - 1) * 28, '\0'));
    };
    enum class Ende { Geladen, AltesProjekt, Leer };
    const struct Fall {
        const char* name;
        bool pruefung;  // the change comes in the check of a loaded project (else in the read into the table)
        int64_t nach;   // records of that pass read when the file changes
        bool kurz;      // cut short (else written over)
        Ende geladen;   // over a loaded project
        Ende leer;      // over an empty one (no check: the table is read at once)
        bool speicher = false;  // no file change: an allocation fails there (std::bad_alloc)
    } faelle[] = {
        {"abgeschnitten nach dem ersten Block der Prüfung", true, 4096, true, Ende::AltesProjekt, Ende::Leer},
        {"überschrieben nach dem ersten Block der Prüfung", true, 4096, false, Ende::AltesProjekt, Ende::Leer},
        {"abgeschnitten, als die Prüfung alles gelesen hatte", true, n, true, Ende::Leer, Ende::Geladen},
        {"überschrieben, als die Prüfung alles gelesen hatte", true, n, false, Ende::Leer, Ende::Geladen},
        {"abgeschnitten nach dem ersten Block", false, 32768, true, Ende::Leer, Ende::Leer},
        {"überschrieben nach dem ersten Block", false, 32768, false, Ende::Leer, Ende::Leer},
        {"abgeschnitten, als alles gelesen war", false, n, true, Ende::Geladen, Ende::Geladen},
        {"überschrieben, als alles gelesen war", false, n, false, Ende::Geladen, Ende::Geladen},
        {"kein Speicher nach dem ersten Block der Prüfung", true, 4096, false, Ende::AltesProjekt, Ende::Leer, true},
        {"kein Speicher nach dem ersten Block", false, 32768, false, Ende::Leer, Ende::Leer, true},
    };
    KombiTabelle t(kAlleKombinationen), erwartet;
    Fuellen(erwartet, gut);
    for (const Fall& f : faelle)
        for (bool leer : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (leer ? ", leeres Projekt" : ", geladenes Projekt"));
            // the check is made over a loaded project only: over an empty one the
            // change comes at the same place of its one read
            const bool pruefung = f.pruefung && !leer;
            const Ende ende = leer ? f.leer : f.geladen;
            t.Anzahl = 0;
            if (!leer) {
                std::memcpy(static_cast<void*>(&t[1]), alt.data(), sizeof(TKombination) * alt.size());
                t.Anzahl = 2;
            }
            schreiben(datei, ganz);
            bool geaendert = false;
            SetzeProjektLeseHook([&](bool nurPruefung, int64_t gelesen) {
                if (geaendert || nurPruefung != pruefung || gelesen < f.nach) return;
                geaendert = true;
                if (f.speicher) throw std::bad_alloc();
                f.kurz ? abschneiden() : ueberschreiben();
            });
            const uint64_t stand = KombinationenStand;
            const TProjektDateiErgebnis e = ProjektLaden(datei, t);
            SetzeProjektLeseHook({});
            EXPECT_TRUE(geaendert);
            ASSERT_EQ(e.Ok, ende == Ende::Geladen);
            if (e.Ok) {
                EXPECT_EQ(e.Anzahl, n);
                ASSERT_EQ(t.Anzahl, n);
                EXPECT_EQ(ErsteAbweichung(t, erwartet), 0);
                continue;
            }
            EXPECT_EQ(e.Meldung, f.speicher ? kProjektOhneSpeicher.arg(datei) : kKeineProjektDatei);
            EXPECT_EQ(e.Geleert, !leer && ende == Ende::Leer);
            // an emptied table counts as changed; a kept one does not
            EXPECT_EQ(KombinationenStand != stand, e.Geleert);
            ASSERT_EQ(t.Anzahl, ende == Ende::AltesProjekt ? 2 : 0);
            if (ende == Ende::AltesProjekt) {
                EXPECT_TRUE(Gleich(t[1], alt[0]));
                EXPECT_TRUE(Gleich(t[2], alt[1]));
            }
        }
}

namespace {

// The address space of the process held to what it maps now plus `frei` bytes, for
// the time the object lives (as a machine without free memory answers): a mapping
// beyond that fails, and so does new.
class TSpeichergrenze {
public:
    explicit TSpeichergrenze(size_t frei) {
        getrlimit(RLIMIT_AS, &fAlt);
        size_t seiten = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%zu", &seiten) != 1) seiten = 0;
            std::fclose(f);
        }
        rlimit neu = fAlt;
        neu.rlim_cur = seiten * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + frei;
        fGesetzt = seiten > 0 && setrlimit(RLIMIT_AS, &neu) == 0;
    }
    ~TSpeichergrenze() { setrlimit(RLIMIT_AS, &fAlt); }
    bool Gesetzt() const { return fGesetzt; }

private:
    rlimit fAlt{};
    bool fGesetzt = false;
};

} // namespace

// A project opened over a loaded one takes no second table of the file's size: with
// 24 MB left, a file of 42 MB loads into the table it replaces. With nothing left,
// the load says why and leaves the loaded project as it was.
TEST_F(Projektdatei, AFileLoadsIntoTheTableItselfAndAWantOfMemoryKeepsTheLoadedProject) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not live with a limit of the address space";
#endif
    std::mt19937 rng(5);
    auto gut = ZufallsKombis(rng, 1500000, Mischung::Laeufe);
    for (auto& k : gut) std::sort(k.Z, k.Z + 6);
    const auto n = static_cast<int32_t>(gut.size());
    schreiben(pfad("gross.qzr"), kopf(n, "BRISOLANTER_5.0.3_DATEI") + datensaetze(gut));
    KombiTabelle t(n + 10), erwartet;
    Fuellen(erwartet, gut);
    const std::vector<TKombination> alt = {Kombi({5, 6, 7, 8, 9, 10}, 1, 1), Kombi({5, 6, 7, 8, 9, 11}, 0, 2)};
    auto altesProjekt = [&] {
        // every page of the table written once, so that none is mapped under the limit
        std::memset(static_cast<void*>(t.Daten() + 1), 0, sizeof(TKombination) * static_cast<size_t>(n));
        std::memcpy(static_cast<void*>(&t[1]), alt.data(), sizeof(TKombination) * alt.size());
        t.Anzahl = 2;
    };
    // the worker threads (and their stacks) exist before the limit
    Parallel::Fuer(1000, 1, [](int64_t, int64_t) {});
    const QString gross = pfad("gross.qzr");

    altesProjekt();
    {
        TSpeichergrenze grenze(size_t{24} << 20);
        ASSERT_TRUE(grenze.Gesetzt());
        const TProjektDateiErgebnis e = ProjektLaden(gross, t);
        EXPECT_TRUE(e.Ok) << qPrintable(e.Meldung);
    }
    ASSERT_EQ(t.Anzahl, n);
    EXPECT_EQ(ErsteAbweichung(t, erwartet), 0);

    altesProjekt();
    TProjektDateiErgebnis e;
    {
        TSpeichergrenze grenze(0);
        ASSERT_TRUE(grenze.Gesetzt());
        e = ProjektLaden(gross, t);
    }
    if (e.Ok) GTEST_SKIP() << "this machine checks the file through a buffer that needs no new memory";
    EXPECT_EQ(e.Meldung, kProjektOhneSpeicher.arg(gross));
    EXPECT_FALSE(e.Geleert);
    ASSERT_EQ(t.Anzahl, 2);
    EXPECT_TRUE(Gleich(t[1], alt[0]));
    EXPECT_TRUE(Gleich(t[2], alt[1]));
}
