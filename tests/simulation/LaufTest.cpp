#include "SimHilfen.h"
#include "common/TestUmgebung.h"
#include "draws/ZiehungsHilfen.h"
#include "platform/Leerlauf.h"
#include "shell/Globals.h"
#include "simulation/SimZustand.h"
#include "simulation/Simulation.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The run's view of the program: the period, and an evaluation that scores the one
// active draw p as 10 combinations with p * 10 + k hits in class k.
struct Umgebung : TSimUmgebung {
    explicit Umgebung(ZiehungsTabelle& t) : z(t) {}
    ZiehungsTabelle& z;
    int32_t start = 100, ende = 102, laufzeit = 1;
    std::vector<std::string> log;
    std::function<void()> beimPumpen;
    QString ergebnisDatei;
    bool datumOk = true;
    QDate datum{2026, 3, 7};
    std::vector<QString> meldungen;

    int32_t StartZiehung() override { return start; }
    int32_t EndZiehung() override { return ende; }
    int32_t Laufzeit() override { return laufzeit; }
    bool Trefferermittlung(int32_t& kombis, TTrefferZahlen& summen) override {
        int32_t aktiv = 0, anzahl = 0;
        for (int32_t i = 1; i <= z.Anzahl; ++i)
            if (z[i].Aktiv) {
                aktiv = i;
                ++anzahl;
            }
        // (appended piece by piece: GCC 12 at -O3 warns on "x" + std::to_string(...))
        std::string eintrag = "auswertung:";
        eintrag += std::to_string(aktiv);
        if (anzahl != 1) {
            eintrag += '+';
            eintrag += std::to_string(anzahl - 1);
        }
        log.push_back(std::move(eintrag));
        kombis = 10;
        for (int k = 0; k < 7; ++k) summen[size_t(k)] = int64_t{aktiv} * 10 + k;
        return true;
    }
    void ZiehungenInsProjekt() override {
        int32_t aktiv = 0;
        for (int32_t i = 1; i <= z.Anzahl; ++i) aktiv += z[i].Aktiv != 0;
        log.push_back("insProjekt:" + std::to_string(aktiv));
    }
    void Pumpen() override {
        if (beimPumpen) beimPumpen();
    }
    void CachesLoeschen() override { log.push_back("caches"); }
    QString ErgebnisDateiFragen(const QString&) override { return ergebnisDatei; }
    bool NaechstesDatumFragen(QDate& d) override {
        log.push_back("datum");
        d = datum;
        return datumOk;
    }
    void Meldung(const QString& t) override { meldungen.push_back(t); }
};

class Lauf : public ::testing::Test {
protected:
    static void SetUpTestSuite() { KatalogFuellen(); }
    void SetUp() override {
        BefehlsMethodenLeeren();
        Bereit = 1;
        Abbruch = 0;
        SimPosition = 0;
        simulation = std::make_unique<TSimulation>(ziehungen, u);
        BefehlsMethodeAnmelden(31, sim31.get(), [this](int32_t b, int32_t p1, int32_t p2) {
            simulation->SimulationScriptBefehl(b, p1, p2);
        });
        gezogene.danach = [this](int32_t, int32_t, int32_t) { positionen.push_back(SimPosition); };
        gezogene.anmelden(1);
        u.ergebnisDatei = dir.filePath(QStringLiteral("bericht.txt"));
    }
    void TearDown() override {
        BefehlsMethodenLeeren();
        Abbruch = 0;
    }

    TScript& script() { return simulation->Script; }
    TSimErgebnisse& ergebnisse() { return simulation->Ergebnisse; }
    // "r:GZNR:Kombis:T0" of rows 1..n (shown or not).
    std::vector<std::string> zeilen(int32_t n) {
        std::vector<std::string> v;
        for (int32_t r = 1; r <= n; ++r) {
            const TSimErgebnis& e = ergebnisse().Zeilen[r];
            v.push_back(std::to_string(r) + ":" + std::to_string(e.GZNR) + ":" + std::to_string(e.Kombis) + ":" +
                        std::to_string(e.Treffer[0]));
        }
        return v;
    }
    // The repetition numbers and head texts of the report's blocks.
    QStringList bloecke() {
        QFile f(u.ergebnisDatei);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList b;
        for (const QByteArray& zeile : f.readAll().split('\n'))
            if (zeile.startsWith("SIMULATION: ")) b << QString::fromLatin1(zeile.mid(12).trimmed());
        return b;
    }

    QTemporaryDir dir;
    ZiehungsTabelle ziehungen = TabelleMit(110);
    Umgebung u{ziehungen};
    std::unique_ptr<TSimulation> simulation;
    std::unique_ptr<QObject> sim31 = std::make_unique<QObject>();
    Aufzeichner gezogene;
    std::vector<int32_t> positionen;
};

using Texte = std::vector<std::string>;

} // namespace

TEST_F(Lauf, EachDrawScoredOnceWithLaufzeit1) {
    Zeile(script(), 1, 1, 1);
    Zeile(script(), 2, 1, 2, 0, 0, 0);  // inactive
    ASSERT_EQ(simulation->KombiSimBtnClick(), TSimulation::TStart::Gelaufen);
    EXPECT_EQ(gezogene.aufrufe, (Texte{"1:1:0:0", "1:1:0:0", "1:1:0:0"}));
    EXPECT_EQ(positionen, (std::vector<int32_t>{100, 101, 102}));
    EXPECT_EQ(u.log, (Texte{"auswertung:100", "auswertung:101", "auswertung:102"}));
    EXPECT_EQ(ergebnisse().Anzahl(), 3);
    EXPECT_EQ(zeilen(3), (Texte{"1:100:10:1000", "2:101:10:1010", "3:102:10:1020"}));
    EXPECT_EQ(ergebnisse().Zeilen[3].Treffer[6], 1026);
    EXPECT_EQ(SimulationLaeuft, 0);
    EXPECT_EQ(SimPosition, 103);
    // no draw is left active
    for (const TZiehung& z : ziehungen) EXPECT_EQ(z.Aktiv, 0);
}

TEST_F(Lauf, LaufzeitSumsEveryPassThatScoredTheDraw) {
    u.laufzeit = 3;
    Zeile(script(), 1, 1, 1);
    simulation->KombiSimBtnClick();
    EXPECT_EQ(u.log, (Texte{"auswertung:100", "auswertung:101", "auswertung:102", "auswertung:101", "auswertung:102",
                            "auswertung:103", "auswertung:102", "auswertung:103", "auswertung:104"}));
    EXPECT_EQ(ergebnisse().Anzahl(), 3);
    // rows for 103 and 104 receive sums but are not shown
    EXPECT_EQ(zeilen(5), (Texte{"1:100:10:1000", "2:101:20:2020", "3:102:30:3060", "4:103:20:2060", "5:104:10:1040"}));
}

TEST_F(Lauf, TheLastDrawEndsTheScoring) {
    u.start = 109;
    u.ende = 110;
    u.laufzeit = 5;
    Zeile(script(), 1, 1, 1);
    simulation->KombiSimBtnClick();
    EXPECT_EQ(u.log, (Texte{"auswertung:109", "auswertung:110", "auswertung:110"}));
    EXPECT_EQ(zeilen(2), (Texte{"1:109:10:1090", "2:110:20:2200"}));

    // a start after the end: one pass, no row shown
    u.log.clear();
    u.start = 105;
    u.ende = 102;
    u.laufzeit = 1;
    simulation->KombiSimBtnClick();
    EXPECT_EQ(u.log, (Texte{"auswertung:105"}));
    EXPECT_EQ(ergebnisse().Anzahl(), 0);
}

TEST_F(Lauf, AStopMidPassFinishesThePassAndScoresNothing) {
    Zeile(script(), 1, 31, 1);
    Zeile(script(), 2, 1, 1);
    Zeile(script(), 3, 1, 2);
    Zeile(script(), 4, 31, 1);
    gezogene.danach = [](int32_t b, int32_t, int32_t) {
        if (b == 1) Abbruch = 1;  // the stop button, pressed while line 2 runs
    };
    SimCacheNeuAnlegen = 0;
    simulation->KombiSimBtnClick();
    EXPECT_EQ(gezogene.aufrufe, (Texte{"1:1:0:0", "1:2:0:0"}));
    // no scoring; the object-31 pass ends after line 1; the caches go
    EXPECT_EQ(u.log, (Texte{"caches"}));
    EXPECT_EQ(bloecke(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(SimCacheNeuAnlegen, 1);
    EXPECT_EQ(SimulationLaeuft, 0);
}

TEST_F(Lauf, RepetitionsNumberTheirBlocks) {
    Zeile(script(), 1, 1, 1);
    Zeile(script(), 2, 31, 1);
    Zeile(script(), 3, 31, 31, 3);
    simulation->KombiSimBtnClick();
    EXPECT_EQ(bloecke(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(gezogene.aufrufe.size(), 9u);

    // the other way round the lines after the repeat run once more with the last number
    Zeile(script(), 2, 31, 31, 3);
    Zeile(script(), 3, 31, 1);
    simulation->KombiSimBtnClick();
    EXPECT_EQ(bloecke(), (QStringList{"2", "3", "3"}));

    // the report starts with the script's listing
    QFile f(u.ergebnisDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("Script Begin ====="));
    EXPECT_EQ(f.readLine(), QByteArray("1 \tGezogene Zahlen ----> alle aktivieren \t+\r\n"));
}

TEST_F(Lauf, ParameterSweepAcrossRepetitions) {
    Zeile(script(), 1, 31, 1);
    Zeile(script(), 2, 31, 27, 4, 2);
    Zeile(script(), 3, 31, 31, 3);
    Zeile(script(), 4, 1, 20, 10);  // "aktiviere die letzten [P1] Ziehungen"
    simulation->KombiSimBtnClick();
    EXPECT_EQ(gezogene.aufrufe, (Texte{"1:20:10:0", "1:20:10:0", "1:20:10:0", "1:20:12:0", "1:20:12:0", "1:20:12:0",
                                       "1:20:14:0", "1:20:14:0", "1:20:14:0"}));
    EXPECT_EQ(bloecke(), (QStringList{"1", "2    Gezogene Zahlen ----> aktiviere die letzten 12 Ziehungen",
                                      "3    Gezogene Zahlen ----> aktiviere die letzten 14 Ziehungen"}));
    EXPECT_EQ(script().Zeilen[4].Param1, 16);
    EXPECT_EQ(simulation->ScriptGeaendert, 1);
}

TEST_F(Lauf, ParameterCommandsStayInTheCommandsRange) {
    Zeile(script(), 1, 1, 20, 4999);     // P1 1..5000, P2 unused
    Zeile(script(), 2, 1, 14, 10, 20);   // P1 and P2 1..5000
    Zeile(script(), 3, 0, 0);
    auto befehl = [&](int32_t b, int32_t p1, int32_t p2) { simulation->SimulationScriptBefehl(b, p1, p2); };
    befehl(27, 1, 5);
    EXPECT_EQ(script().Zeilen[1].Param1, 5000);
    befehl(28, 1, 9000);
    EXPECT_EQ(script().Zeilen[1].Param1, 1);
    EXPECT_EQ(ZeilenTextBytes(script().Zeilen[1]), QByteArray("Gezogene Zahlen ----> aktiviere die letzten 1 Ziehungen"));
    befehl(29, 1, 7);  // a parameter the command does not use has no range to keep
    EXPECT_EQ(script().Zeilen[1].Param2, 7);
    befehl(30, 2, 19);
    EXPECT_EQ(script().Zeilen[2].Param2, 1);
    EXPECT_EQ(script().Zeilen[2].Param1, 10);
    EXPECT_EQ(script().Aktuelle, 2);
    // an empty line, a line beyond the script: nothing
    befehl(27, 3, 1);
    befehl(27, 9, 1);
    EXPECT_EQ(script().Anzahl(), 3);
    EXPECT_EQ(script().Zeilen[3].Objekt, 0);
}

TEST_F(Lauf, CombinationsForTheNextDraw) {
    Zeile(script(), 1, 1, 1);
    Zeile(script(), 2, 31, 1);
    Aufzeichner projekt;
    projekt.danach = [&](int32_t, int32_t, int32_t) { positionen.push_back(-SimPosition); };
    projekt.anmelden(2);
    Zeile(script(), 3, 2, 30, 0, 0, 0);  // inactive, but it needs the date
    ASSERT_EQ(simulation->SpielzahlenErstellenBtnClick(), TSimulation::TStart::Gelaufen);
    EXPECT_EQ(u.log, (Texte{"datum"}));
    EXPECT_EQ(positionen, (std::vector<int32_t>{111}));
    EXPECT_EQ(ziehungen[111].Tag, 7);
    EXPECT_EQ(ziehungen[111].Monat, 3);
    EXPECT_EQ(ziehungen[111].Jahr, 2026);
    EXPECT_EQ(ziehungen[111].Woche, 10);
    EXPECT_EQ(ergebnisse().Anzahl(), 0);  // no scoring, no report

    // cancelling the date runs nothing
    u.log.clear();
    positionen.clear();
    u.datumOk = false;
    EXPECT_EQ(simulation->SpielzahlenErstellenBtnClick(), TSimulation::TStart::Abgelehnt);
    EXPECT_TRUE(positionen.empty());

    // the freeze and random commands do not ask
    u.log.clear();
    for (int32_t b = 35; b <= 38; ++b) Zeile(script(), 3, 2, b, 1, 1);
    simulation->SpielzahlenErstellenBtnClick();
    EXPECT_EQ(u.log, Texte{});
    EXPECT_EQ(projekt.aufrufe.back(), "2:38:1:1");

    // a full draw table has no record for the next draw
    ZiehungsTabelle voll = TabelleMit(20, 20);
    Umgebung u2(voll);
    TSimulation s2(voll, u2);
    Zeile(s2.Script, 1, 1, 1);
    positionen.clear();
    EXPECT_EQ(s2.SpielzahlenErstellenBtnClick(), TSimulation::TStart::Abgelehnt);
    ASSERT_EQ(u2.meldungen.size(), 1u);
    EXPECT_TRUE(u2.meldungen[0].startsWith(QStringLiteral("Die Ziehungsliste ist voll!")));
    EXPECT_TRUE(positionen.empty());
}

TEST_F(Lauf, AMissingWindowIsReportedNotSkipped) {
    Zeile(script(), 1, 1, 1);
    Zeile(script(), 2, 7, 5, 1, 1);
    Zeile(script(), 3, 24, 3, 0, 0, 0);  // inactive: no matter
    EXPECT_EQ(simulation->KombiSimBtnClick(), TSimulation::TStart::FensterFehlen);
    ASSERT_EQ(u.meldungen.size(), 1u);
    EXPECT_TRUE(u.meldungen[0].contains(QStringLiteral("Summen-Filter")));
    EXPECT_FALSE(u.meldungen[0].contains(QStringLiteral("Fünfer-Filter")));
    EXPECT_TRUE(gezogene.aufrufe.empty());
    EXPECT_EQ(simulation->BefehlTest(7, 5, 1, 1), TSimulation::TStart::FensterFehlen);
    EXPECT_EQ(simulation->SpielzahlenErstellenBtnClick(), TSimulation::TStart::FensterFehlen);
    EXPECT_TRUE(gezogene.aufrufe.empty());

    // nor does anything start under another long operation, "Befehl ausführen" neither
    // (object 31 would start a whole run from it): Bereit 0, or long work that holds the
    // table with Bereit 1 ("Zahlen-Info" between its draws)
    Zeile(script(), 2, 1, 2);
    const auto nichtsStartet = [&] {
        EXPECT_EQ(simulation->KombiSimBtnClick(), TSimulation::TStart::NichtBereit);
        EXPECT_EQ(simulation->SpielzahlenErstellenBtnClick(), TSimulation::TStart::NichtBereit);
        EXPECT_EQ(simulation->ZahlenInfo1Click(), TSimulation::TStart::NichtBereit);
        EXPECT_EQ(simulation->BefehlTest(1, 2, 0, 0), TSimulation::TStart::NichtBereit);
        EXPECT_EQ(simulation->BefehlTest(31, 31, 2, 0), TSimulation::TStart::NichtBereit);
        EXPECT_TRUE(gezogene.aufrufe.empty());
        EXPECT_TRUE(u.log.empty());
        EXPECT_EQ(simulation->SimDurchlauf, 0);
    };
    Bereit = 0;
    nichtsStartet();
    Bereit = 1;
    {
        const Leerlauf::Arbeit arbeit;
        nichtsStartet();
    }
    EXPECT_EQ(simulation->BefehlTest(1, 2, 7, 0), TSimulation::TStart::Gelaufen);
    EXPECT_EQ(gezogene.aufrufe, (Texte{"1:2:7:0"}));
    EXPECT_EQ(positionen, (std::vector<int32_t>{100}));  // at the start draw
}

TEST_F(Lauf, ResultRowsKeepTheirOrderWhileARunAddsIntoThem) {
    u.start = 100;
    u.ende = 101;
    Zeile(script(), 1, 1, 1);
    simulation->KombiSimBtnClick();
    SimulationLaeuft = 1;
    simulation->ErgebnisseSortieren(5, false);
    EXPECT_EQ(ergebnisse().Zeilen[1].GZNR, 100);
    SimulationLaeuft = 0;
    simulation->ErgebnisseSortieren(5, false);
    EXPECT_EQ(ergebnisse().Zeilen[1].GZNR, 101);
}

TEST_F(Lauf, ZahlenInfoScoresEachDrawAgainstTheOnesBefore) {
    u.start = 5;
    u.ende = 7;
    simulation->ZahlenInfo1Click();
    EXPECT_EQ(u.log, (Texte{"insProjekt:1", "auswertung:4+3", "insProjekt:1", "auswertung:5+4", "insProjekt:1",
                            "auswertung:6+5"}));
    EXPECT_EQ(ergebnisse().Anzahl(), 3);
    EXPECT_EQ(zeilen(3)[0].substr(0, 4), "1:5:");
    // draws 1..end-1 stay active
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(ziehungen[i].Aktiv, i <= 6 ? 1 : 0) << i;
}

// What a command sees of itself: whether it is the script's own line (S: what it does
// is the script's) and the command the user runs at once (N). A user's event handled
// while a command pumps is neither; a command started inside that pump is its own line
// at that depth, and the command it interrupted is its own again afterwards; the lines
// a command of the user runs are the script's, and after the user's command a script's
// line is the script's only.
TEST(Befehlsverteiler, EachCommandKnowsWhetherItIsTheScriptsOwnLine) {
    BefehlsMethodenLeeren();
    QObject fenster;
    std::vector<std::string> log;
    const auto sicht = [&](const char* wo) {
        log.push_back(std::string(wo) + ":" + (SkriptBefehlLaeuft() ? "S" : "-") + (NutzerBefehlLaeuft() ? "N" : "-") +
                      (SkriptZeileLaeuft() ? "Z" : "-"));
    };
    // what the user does at the next pump
    std::function<void()> imPumpen;
    SetzePumpHook([&] {
        if (auto f = std::exchange(imPumpen, {})) f();
    });
    // 1 pumps events, 2 only looks, 3 runs 2 as its line (a run it starts)
    BefehlsMethodeAnmelden(1, &fenster, [&](int32_t, int32_t, int32_t) {
        sicht("1");
        PendingEventsPumpen();
        sicht("1 nach dem Pumpen");
    });
    BefehlsMethodeAnmelden(2, &fenster, [&](int32_t, int32_t, int32_t) { sicht("2"); });
    BefehlsMethodeAnmelden(3, &fenster, [&](int32_t, int32_t, int32_t) {
        sicht("3");
        BefehlAusfuehren(2, 0, 0, 0);
        sicht("3 nach der Zeile");
    });
    const struct {
        const char* fall;
        std::function<void()> tun;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"outside any command", [&] { sicht("aussen"); }, {"aussen:---"}},
        {"a script's line, and a command started while it pumps",
         [&] {
             imPumpen = [&] {
                 sicht("Ereignis");
                 BefehlAusfuehren(2, 0, 0, 0);
             };
             BefehlAusfuehren(1, 0, 0, 0);
         },
         {"1:S-Z", "Ereignis:---", "2:S-Z", "1 nach dem Pumpen:S-Z"}},
        {"a command started inside long work's pump",
         [&] {
             imPumpen = [&] { BefehlAusfuehren(2, 0, 0, 0); };
             PendingEventsPumpen();
         },
         {"2:S-Z"}},
        {"the user's command and the line it runs", [&] { NutzerBefehlAusfuehren(3, 0, 0, 0); },
         {"3:SN-", "2:S-Z", "3 nach der Zeile:SN-"}},
        {"the user's command started inside long work's pump",
         [&] {
             imPumpen = [&] { NutzerBefehlAusfuehren(2, 0, 0, 0); };
             PendingEventsPumpen();
         },
         {"2:SN-"}},
        {"a script's line after the user's command",
         [&] {
             NutzerBefehlAusfuehren(2, 0, 0, 0);
             BefehlAusfuehren(2, 0, 0, 0);
         },
         {"2:SN-", "2:S-Z"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        log.clear();
        f.tun();
        EXPECT_EQ(log, f.erwartet);
        EXPECT_EQ(BefehleUnterwegs(), 0);
    }
    SetzePumpHook({});
    BefehlsMethodenLeeren();
}

TEST(Zeitraum, PresetsStayWithinTheTable) {
    EXPECT_EQ(Voreinstellung(28, 3693), (std::pair<int32_t, int32_t>{3666, 3693}));
    EXPECT_EQ(Voreinstellung(2, 3693), (std::pair<int32_t, int32_t>{3692, 3693}));
    EXPECT_EQ(Voreinstellung(520, 300), (std::pair<int32_t, int32_t>{2, 300}));
    EXPECT_EQ(Voreinstellung(0, 300), (std::pair<int32_t, int32_t>{2, 300}));
}
