// Every save of the program when the disk fills up or a write fails: the previous
// file stays byte for byte as it was, no half-written file is left beside it, and
// the save reports the failure (false, and the reason where the save gives one).
#include "common/KleinerCache.h"
#include "common/Schreibgrenze.h"

#include "draws/ZiehungsDateien.h"
#include "platform/IniDatei.h"
#include "printing/Drucklayout.h"
#include "project/Auswertungscache.h"
#include "project/EigeneZahlen.h"
#include "project/Export.h"
#include "project/Projektdatei.h"
#include "simulation/Scriptdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void projektFuellen(KombiTabelle& t, int32_t n) {
    t.Anzahl = 0;
    for (int32_t i = 1; i <= n; ++i) {
        TKombination& k = t[++t.Anzahl];
        std::memset(&k, 0, sizeof k);
        k.NR = i;
        for (int j = 0; j < 6; ++j) k.Z[j] = static_cast<uint8_t>(1 + j * 8 + i % 8);
        k.T[3] = static_cast<uint16_t>(i);
        k.Aktiv = 1;
    }
}

void ziehungenFuellen(ZiehungsTabelle& z, int32_t n) {
    z.Anzahl = 0;
    for (int32_t i = 1; i <= n; ++i) {
        TZiehung& d = z[++z.Anzahl];
        std::memset(&d, 0, sizeof d);
        d.NR = static_cast<int16_t>(i);
        d.Tag = static_cast<uint8_t>(1 + i % 28);
        d.Monat = static_cast<uint8_t>(1 + i % 12);
        d.Jahr = static_cast<uint16_t>(1960 + i % 60);
        for (int j = 0; j < 6; ++j) d.Z[j] = static_cast<uint8_t>(1 + j * 8 + i % 8);
        d.SZ = static_cast<uint8_t>(i % 10);
    }
}

// One save: `vorher` writes the previous file, `speichern` the new one (longer);
// both report through fehler when they give a reason (nullptr otherwise).
struct TSpeicherung {
    const char* Name;
    const char* Datei;
    std::function<bool(const QString& pfad, QString* fehler)> Vorher;
    std::function<bool(const QString& pfad, QString* fehler)> Speichern;
    bool MitGrund;
};

std::vector<TSpeicherung> speicherungen() {
    static KombiTabelle projekt(200), cache(kKleinerCache);
    static ZiehungsTabelle ziehungen(kMaxZiehungen), mittwoch(kMaxZiehungen);
    static TVerborgeneZeilen verborgen;
    static EigeneZahlenTabelle eigene(kMaxEigeneZahlen);
    auto eigeneFuellen = [](int32_t n) {
        EigeneZahlenZuruecksetzen(eigene);
        for (int32_t i = 0; i < n; ++i)
            EigeneZahlAnhaengen(eigene, {static_cast<uint8_t>(1 + i % 40), 41, 42, 43, 44, 45});
    };
    static TScript script;
    static TSimErgebnisse ergebnisse;
    // a script of n lines as its file
    auto scriptBytes = [](int32_t n) {
        for (int32_t i = 1; i <= n; ++i) {
            ZeileLeeren(script.Zeilen[i]);
            ZeilenTextSetzen(script.Zeilen[i], QByteArray("Zeile ") + QByteArray::number(i));
        }
        script.Anzahl() = n;
        TScriptDateiFelder felder;
        return ScriptDateiBytes(script, ergebnisse, felder);
    };
    // a draw file of five draws
    auto ziehungenVorher = [](const QString& p, QString*) {
        ziehungenFuellen(ziehungen, 5);
        return DateiErsetzen(p, ZiehungsdateiText({ziehungen.begin(), ziehungen.end()}), false);
    };
    auto layout = [](int32_t wert) {
        TDruckLayout l = NeuesLayout();
        l[LW::RandX] = wert;
        return l;
    };
    return {
        {"Projekt", "projekt.qzr",
         [](const QString& p, QString* f) { projektFuellen(projekt, 3); return ProjektSpeichern(p, projekt, "alt", "", f); },
         [](const QString& p, QString* f) { projektFuellen(projekt, 150); return ProjektSpeichern(p, projekt, "neu", "Notiz", f); },
         true},
        {"Freeze-Datei", "Freeze7.qzr",
         [](const QString& p, QString* f) { projektFuellen(projekt, 1); return ProjektSpeichern(p, projekt, "", "", f); },
         [](const QString& p, QString* f) { projektFuellen(projekt, 80); return ProjektSpeichern(p, projekt, "", "", f); },
         true},
        {"Cache", "qzabs.cal",
         [](const QString& p, QString* f) {
             KleinenCacheErzeugen(cache);
             return CacheSpeichern(p, cache, 0, kKleinerCacheAufbau, f);
         },
         [](const QString& p, QString* f) {
             KleinenCacheErzeugen(cache);
             cache[5].T[2] = 9;
             return CacheSpeichern(p, cache, 4, kKleinerCacheAufbau, f);
         },
         true},
        {"Einstellungen", "Brisolanter50.ini",
         [](const QString& p, QString*) {
             TMemIniFile ini(p);
             ini.WriteString("Brisolanter50", "Application", "/opt/alt");
             return ini.UpdateFile();
         },
         [](const QString& p, QString*) {
             TMemIniFile ini(p);
             for (int i = 0; i < 200; ++i) ini.WriteInteger("GezogeneZahlenForm", QString("Spalte%1").arg(i), i);
             return ini.UpdateFile();
         },
         false},
        {"Samstagsziehungen", "losa.txt",
         ziehungenVorher,
         [](const QString& p, QString*) {
             ziehungenFuellen(ziehungen, 300);
             return SpeichereSamstagsziehungen(ziehungen, p).Geschrieben;
         },
         false},
        {"Mittwochsziehungen", "lomi.txt",
         ziehungenVorher,
         [](const QString& p, QString*) {
             LadeMittwochsziehungen(mittwoch, verborgen, ziehungen, p, 3);
             ziehungenFuellen(ziehungen, 300);
             return SpeichereMittwochsziehungen(mittwoch, verborgen, ziehungen, p).Geschrieben;
         },
         false},
        // a file with lines that are no draws is first kept beside it as it was: the
        // copy is a second file of the save, and a failed save leaves it behind neither
        {"Samstagsziehungen mit fremden Zeilen", "losa.txt",
         [ziehungenVorher](const QString& p, QString* f) {
             if (!ziehungenVorher(p, f)) return false;
             QFile datei(p);
             return datei.open(QIODevice::Append) && datei.write("abc\tdef\r\n") == 9;
         },
         [](const QString& p, QString*) {
             ziehungenFuellen(ziehungen, 300);
             return SpeichereSamstagsziehungen(ziehungen, p).Geschrieben;
         },
         false},
        {"Eigene Zahlen", "eigene.qez",
         [eigeneFuellen](const QString& p, QString* f) { eigeneFuellen(2); return EigeneZahlenSpeichern(p, eigene, f); },
         [eigeneFuellen](const QString& p, QString* f) { eigeneFuellen(400); return EigeneZahlenSpeichern(p, eigene, f); },
         true},
        {"Drucklayout", "schein.prn",
         [layout](const QString& p, QString* f) { return LayoutDateiSchreiben(p, layout(100), f); },
         [layout](const QString& p, QString* f) { return LayoutDateiSchreiben(p, layout(250), f); },
         true},
        {"Script", "ablauf.qzs",
         [scriptBytes](const QString& p, QString* f) { return DateiErsetzen(p, scriptBytes(2), f); },
         [scriptBytes](const QString& p, QString* f) { return DateiErsetzen(p, scriptBytes(60), f); },
         true},
        {"Export", "export.txt",
         [](const QString& p, QString* f) { projektFuellen(projekt, 2); return ExportDateiSchreiben(projekt, p, {}, f); },
         [](const QString& p, QString* f) { projektFuellen(projekt, 150); return ExportDateiSchreiben(projekt, p, {}, f); },
         true},
    };
}

QStringList inhalt(const QString& ordner) { return QDir(ordner).entryList(QDir::Files | QDir::Hidden); }

} // namespace

TEST(Speichern, AFullDiskLeavesThePreviousFileAndReportsTheFailure) {
    for (const TSpeicherung& s : speicherungen()) {
        SCOPED_TRACE(s.Name);
        // the size of the new file, from a save that succeeds
        QTemporaryDir probe;
        const QString probePfad = probe.path() + "/" + s.Datei;
        ASSERT_TRUE(s.Vorher(probePfad, nullptr));
        ASSERT_TRUE(s.Speichern(probePfad, nullptr));
        const qint64 neu = lesen(probePfad).size();
        ASSERT_GT(neu, 0);

        // nothing fits, a few bytes fit, half of it fits, all but the last byte fits
        for (const qint64 grenze : {qint64{0}, qint64{7}, neu / 2, neu - 1}) {
            SCOPED_TRACE(grenze);
            QTemporaryDir dir;
            const QString pfad = dir.path() + "/" + s.Datei;
            ASSERT_TRUE(s.Vorher(pfad, nullptr));
            const QByteArray alt = lesen(pfad);
            ASSERT_FALSE(alt.isEmpty());
            QString fehler;
            bool ok;
            {
                const TSchreibgrenze voll(static_cast<rlim_t>(grenze));
                ASSERT_TRUE(voll.Gesetzt());
                ok = s.Speichern(pfad, &fehler);
            }
            EXPECT_FALSE(ok);
            if (s.MitGrund) {
                EXPECT_FALSE(fehler.isEmpty());
            }
            EXPECT_EQ(lesen(pfad), alt);
            EXPECT_EQ(inhalt(dir.path()), QStringList{s.Datei});

            // with room again the same save succeeds
            ASSERT_TRUE(s.Speichern(pfad, nullptr));
            EXPECT_EQ(lesen(pfad), lesen(probePfad));
        }
    }
}

// A draw file with lines its load leaves out is kept beside the new file before it is
// replaced. When that copy fails (here: the old file is larger than a file may grow,
// the new one is not), the file is not replaced either: the history would be gone
// without its copy. The save says why, and leaves the folder as it was.
TEST(Speichern, ADrawFileWhoseCopyFailsIsNotReplaced) {
    static ZiehungsTabelle ziehungen(kMaxZiehungen), mittwoch(kMaxZiehungen);
    TVerborgeneZeilen verborgen;
    for (const bool samstag : {true, false}) {
        SCOPED_TRACE(samstag ? "losa.txt" : "lomi.txt");
        QTemporaryDir dir;
        const QString pfad = dir.path() + (samstag ? "/losa.txt" : "/lomi.txt");
        ziehungenFuellen(ziehungen, 4000);
        const QByteArray alt = ZiehungsdateiText({ziehungen.begin(), ziehungen.end()}) + "abc\tdef\r\n";
        {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(alt), alt.size());
        }
        auto speichern = [&] {
            if (samstag) {
                LadeSamstagsziehungen(ziehungen, pfad, 3);
                ziehungen.Anzahl = 1;
                return SpeichereSamstagsziehungen(ziehungen, pfad);
            }
            LadeMittwochsziehungen(mittwoch, verborgen, ziehungen, pfad, 3);
            ziehungen.Anzahl = 1;
            return SpeichereMittwochsziehungen(mittwoch, verborgen, ziehungen, pfad);
        };
        // room for the new file (a few hundred bytes on Saturday, the 972 hidden
        // draws and one more on Wednesday), not for the copy of the old one
        const qint64 grenze = samstag ? 4096 : alt.size() / 2;
        TSpeicherergebnis e;
        {
            const TSchreibgrenze voll(static_cast<rlim_t>(grenze));
            ASSERT_TRUE(voll.Gesetzt());
            e = speichern();
        }
        EXPECT_FALSE(e.Geschrieben);
        EXPECT_TRUE(e.Sicherung.isEmpty());
        EXPECT_TRUE(e.Fehler.contains(pfad)) << e.Fehler.toStdString();
        EXPECT_EQ(lesen(pfad), alt);
        EXPECT_EQ(inhalt(dir.path()), QStringList{QFileInfo(pfad).fileName()});

        // with room again the copy is kept and the file replaced
        e = speichern();
        EXPECT_TRUE(e.Geschrieben);
        EXPECT_TRUE(e.Fehler.isEmpty());
        EXPECT_EQ(lesen(e.Sicherung), alt);
        EXPECT_LT(lesen(pfad).size(), grenze);
    }
}
