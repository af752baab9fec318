// The project window's 57 script commands through its command method, as a script
// line of object 2 runs them: each on a small project where its effect shows, and
// every parameter outside its registered range.
#include "ProjektHilfen.h"

#include "common/Referenz.h"
#include "draws/Ziehungsbestand.h"
#include "project/Auswertungscache.h"
#include "project/Projektdatei.h"
#include "project/ProjektfensterBefehle.h"
#include "project/Sicher3.h"
#include "project/Teilmengen.h"
#include "project/Vervielfaeltigung.h"
#include "shell/Befehlskatalog.h"
#include "shell/Zahlen.h"
#include "shell/Zufall.h"
#include "simulation/Befehlsverteiler.h"
#include "simulation/SimZustand.h"

#include <QDir>
#include <QFileInfo>
#include <bit>
#include <string_view>

namespace {

// Ten rows in no order of any column: NR, Z2, Z6, T0, T1 and Aktiv are all unsorted;
// rows 2 and 5 hold the same numbers. Aktiv "1101101010".
std::vector<TKombination> zehn() {
    // The seven numbers after NR fill T[0] to T[6]. Only row 6 has a 5-hit and only row 9 has a
    // 6-hit, and several expected patterns count their distances from those two rows, so changing
    // one value here can shift the result of many cases.
    return {
        Kombi({3, 9, 17, 25, 33, 41}, 1, 4, {5, 2, 0, 1, 0, 0, 0}),
        Kombi({1, 7, 12, 20, 30, 49}, 1, 9, {3, 0, 4, 0, 0, 0, 0}),
        Kombi({2, 3, 14, 22, 38, 45}, 0, 1, {0, 6, 0, 2, 1, 0, 0}),
        Kombi({5, 11, 16, 27, 36, 44}, 1, 7, {1, 0, 2, 0, 0, 0, 0}),
        Kombi({1, 7, 12, 20, 30, 49}, 1, 10, {0, 0, 0, 3, 0, 0, 0}),
        Kombi({4, 8, 15, 23, 31, 42}, 0, 2, {2, 1, 0, 0, 0, 1, 0}),
        Kombi({6, 10, 18, 26, 34, 47}, 1, 6, {0, 3, 1, 0, 0, 0, 0}),
        Kombi({7, 13, 19, 28, 39, 46}, 0, 3, {4, 0, 0, 1, 0, 0, 0}),
        Kombi({2, 21, 24, 29, 35, 43}, 1, 8, {0, 0, 5, 0, 0, 0, 1}),
        Kombi({8, 14, 32, 37, 40, 48}, 0, 5, {1, 2, 0, 0, 2, 0, 0}),
    };
}

// These rows repeat the numbers of rows 2 and 5, row 1 and row 3 of zehn(), in that order. The
// Aktiv bytes 1, 0, 1 are what the append case expects as the tail of its pattern.
const std::vector<TKombination> kDrei = {Kombi({1, 7, 12, 20, 30, 49}, 1, 1), Kombi({3, 9, 17, 25, 33, 41}, 0, 2),
                                         Kombi({2, 3, 14, 22, 38, 45}, 1, 3)};

// Rows are counted from 1, so Anzahl is raised before each write. The helper appends at the
// current Anzahl and is handed freshly made tables here; the 200 extra places leave room for rules
// that add rows.
void fuellen(KombiTabelle& t, const std::vector<TKombination>& v) {
    t.Anlegen(static_cast<int32_t>(v.size()) + 200);
    for (const TKombination& k : v) t[++t.Anzahl] = k;
}

// A separate table lets an engine rule run on the same rows without touching the project that the
// command will change later.
KombiTabelle projektKopie() {
    KombiTabelle t(AnzahlKombinationen + 200);
    t.Anzahl = AnzahlKombinationen;
    for (int32_t i = 1; i <= t.Anzahl; ++i) t[i] = Kombinationen[i];
    return t;
}

// The counts are compared first, so memcmp never reads past the shorter table. The comparison
// covers whole records, NR, Aktiv and hit counters included, not just the six numbers.
bool wieProjekt(const KombiTabelle& t) {
    return t.Anzahl == AnzahlKombinationen &&
           std::memcmp(&t[1], &Kombinationen[1], sizeof(TKombination) * static_cast<size_t>(t.Anzahl)) == 0;
}

// The view does not own the memory, so it has to be used up before the table behind it changes or
// moves.
std::string_view bytes(const void* p, size_t n) { return {static_cast<const char*>(p), n}; }

// Runs single script commands against a known project and known draws, then compares a snapshot of
// everything they could change. Each case goes through ausgang() for the common start, zustand()
// for the snapshot and zeile() for the command itself; the repaint counter hangs on the grid's
// viewport for the whole test.
class Skriptbefehle : public ProjektfensterTest {
protected:
    void SetUp() override {
        ProjektfensterTest::SetUp();
        // The freeze cases write files into this folder directly, before any command has had a
        // chance to create it.
        QDir().mkpath(DatenOrdner);
        // the draw under test is the coming one: its record was prepared for the 7th of March
        A = AnzahlZiehungen;
        // The day and month commands read this record because ausgang() sets SimPosition to A + 1.
        // With the 7th, rows 2, 5 and 8 of zehn() match, and with month 3, rows 1 and 3.
        Ziehungen[A + 1].Tag = 7;
        Ziehungen[A + 1].Monat = 3;
        // the last two draws
        const uint8_t letzte[6] = {11, 22, 33, 44, 45, 46}, vorletzte[6] = {16, 17, 18, 19, 20, 21};
        // Numbers are chosen so that the two draws split the ten rows: the last one alone meets
        // rows 1, 3, 4 and 8, and both together miss only rows 6 and 10.
        std::copy(letzte, letzte + 6, Ziehungen[A].Z);
        std::copy(vorletzte, vorletzte + 6, Ziehungen[A - 1].Z);
        malen = new Malzaehler(P->SBGrid->DG->viewport());
    }
    // The counter goes first, because its destructor still calls into the viewport, which the base
    // class takes down with the application. The two simulation globals outlive the fixture and
    // are put back for the next test.
    void TearDown() override {
        delete malen;
        SimPosition = 0;
        SimCacheNeuAnlegen = 1;
        ProjektfensterTest::TearDown();
    }

    // Everything a command may change: the project, the temporary rows, the file
    // name, the mode, the hit sums and the files in the data folder.
    std::string zustand() const {
        // The separators keep neighbouring counts apart, so that 1 and 11 cannot read the same as
        // 11 and 1.
        std::string s = std::to_string(AnzahlKombinationen) + '|' + std::to_string(AnzahlTempKombinationen) + '|' +
                        P->fFilename.toStdString() + '|' + std::to_string(TrefferRueckstandModus) + '|';
        // The project enters as a hash, not as raw bytes, because some commands fill it with
        // millions of rows and the snapshot would grow to the same size.
        s += std::to_string(std::hash<std::string_view>{}(
            bytes(&Kombinationen[1], sizeof(TKombination) * static_cast<size_t>(AnzahlKombinationen))));
        s += bytes(&TempKombinationen[1], sizeof(TTempKombination) * static_cast<size_t>(AnzahlTempKombinationen));
        s += bytes(P->TrefferSumme.data(), sizeof P->TrefferSumme);
        // Files enter by name and size, which is enough to show a freeze file or a cache file
        // appearing.
        for (const QFileInfo& f : QDir(DatenOrdner).entryInfoList(QDir::Files))
            s += '|' + f.fileName().toStdString() + ':' + std::to_string(f.size());
        return s;
    }
    // The values of a grid column, row by row.
    QString spalte(int c) const {
        // Grid columns count from 1: NR is 1, Z1 to Z6 are 2 to 7, and the counters T0 to T6 are 8
        // to 14. A sort by Z2 is therefore read back from column 3.
        QStringList w;
        for (int32_t r = 1; r <= AnzahlKombinationen; ++r) w << P->SBGridGetCellData(c, r);
        return w.join(' ');
    }
    // The state every case starts from.
    void ausgang() {
        // Commands of earlier cases may have moved any of these globals, so all are set again. The
        // hit sums are recomputed only after the project is in place, since they derive from its
        // rows and are part of the snapshot. Messages are cleared last, so that whatever the
        // preparation reported is not blamed on the command.
        SimPosition = A + 1;
        SimCacheNeuAnlegen = 0;
        P->SetColorateModus(false);
        AnzahlTempKombinationen = 0;
        Projekt(zehn());
        P->TrefferSummeNeuErmittelnExecute();
        TestMeldungen::Leeren();
    }
    // Runs the script line with Bereit taken by the line before (as in a running
    // script); true when the grid was repainted afterwards.
    bool zeile(int32_t befehl, int32_t p1, int32_t p2, uint8_t& bereitDanach) {
        // Paints still queued from the preparation are delivered before the counter is set to
        // zero; otherwise one of them would pass for the command's own repaint.
        QCoreApplication::processEvents();
        malen->n = 0;
        Bereit = 0;
        // as a running script carries a line out: through the dispatcher
        BefehlAusfuehren(Objekt::Projektfenster, befehl, p1, p2);
        // Bereit is read before waiting, because the wait runs the event loop and handlers there
        // could change it.
        bereitDanach = Bereit;
        return WarteBis([&] { return malen->n > 0; }, 5000);
    }

    // Counts paint events by filtering them on the watched widget. That widget must outlive this
    // object, as the destructor removes the filter from it.
    struct Malzaehler : QObject {
        explicit Malzaehler(QWidget* w) : ziel(w) { w->installEventFilter(this); }
        ~Malzaehler() override { ziel->removeEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            // The comparison adds 1 for a paint event and 0 for any other.
            n += e->type() == QEvent::Paint;
            // Returning false passes the event on, so the grid still paints itself.
            return false;
        }
        QWidget* ziel;
        int n = 0;
    };

    // Number of draws in the list when the test starts; A + 1 is the coming draw.
    int32_t A = 0;
    Malzaehler* malen = nullptr;
};

// The slot number passed to the freeze commands is part of the file name, so a case can prepare or
// read back exactly the file its command uses.
QString freeze(int k) { return DatenOrdner + QStringLiteral("Freeze%1.qzr").arg(k); }

// A failed assertion here leaves only this helper; the calling case carries on and then fails on
// its own checks.
void speichern(const QString& pfad, const std::vector<TKombination>& v) {
    KombiTabelle t;
    fuellen(t, v);
    ASSERT_TRUE(ProjektSpeichern(pfad, t, QString(), QString()));
}

} // namespace

// Table-driven: each entry names a command, its parameters, an optional preparation and a check.
// The loop below adds what holds for all entries: the state changes, the grid repaints and no
// message appears. Expected patterns are worked out from zehn(), whose active rows are 1, 2, 4, 5,
// 7 and 9.
TEST_F(Skriptbefehle, EveryCommandDoesItsWorkVoll) {
    KombiTabelle erwartet;  // what the engine makes of the project, where a case needs it
    // Builds a preparation step that copies the project and applies the engine rule to the copy.
    // The copy is taken when the step runs, after ausgang(), not when the table is built. The rule
    // is captured by value because the parameter is gone by then.
    auto mitEngine = [&](const std::function<void(KombiTabelle&)>& regel) {
        return [&, regel] {
            erwartet = projektKopie();
            regel(erwartet);
        };
    };
    // Holds erwartet by reference and so compares with the result of the current case's
    // preparation.
    auto wieErwartet = [&] { EXPECT_TRUE(wieProjekt(erwartet)); };
    // Keeps only the pointer, which is fine for the string literals passed here.
    auto muster = [](const char* m) { return [m] { EXPECT_EQ(Aktivmuster(), m); }; };
    auto leer = [] { EXPECT_EQ(AnzahlKombinationen, 0); };
    // With all rows off, each 1 found afterwards was set by the command.
    auto alleAus = [] {
        for (TKombination& k : Kombinationen) k.Aktiv = 0;
    };
    auto alleAn = [] {
        for (TKombination& k : Kombinationen) k.Aktiv = 1;
    };
    // The engine's callbacks do nothing here, so computing the expected table neither repaints the
    // window nor changes its hit sums. The object is captured by reference and must live as long
    // as the table of cases.
    TTeilmengenUmgebung still;
    still.Fortschritt = [](const QString&) {};
    still.NeuZeichnen = [] {};
    still.TrefferSummen = [] {};
    // Bereit is set for the engine run on the copy; zeile() sets it back to 0 before the command
    // itself runs.
    auto doppelte = [&](int k) {
        return mitEngine([&still, k](KombiTabelle& t) {
            Bereit = 1;
            DoppelteTeilmengenDeaktivieren(k, t, still);
        });
    };

    // The preparation may be empty, the check may not: the loop calls it without asking.
    struct Fall {
        int32_t befehl, p1, p2;
        bool bereitBleibt;  // a rule that neither tests nor sets the ready flag
        std::function<void()> vorher, pruefen;
    };
    const std::vector<Fall> faelle = {
        {1, 0, 0, false, {}, [&] {
             // A fatal assertion, because the next lines read the last row and would make no sense
             // with fewer rows.
             ASSERT_EQ(AnzahlKombinationen, kAlleKombinationen);
             EXPECT_EQ(Zeile(1).mid(0, 7), QStringList({"1", "1", "2", "3", "4", "5", "6"}));
             EXPECT_EQ(Zeile(kAlleKombinationen).mid(1, 6), QStringList({"44", "45", "46", "47", "48", "49"}));
             EXPECT_TRUE(QFileInfo(P->fFilename).fileName().startsWith(QStringLiteral("Projekt_")));
         }},
        // the simulation's run cache over the draws before the one under test
        {2, 0, 0, false, [] { SimPosition = 4; }, [&] {
             // SimPosition 4 leaves draws 1 to 3 to evaluate, hence the "3" in the info text.
             ASSERT_EQ(AnzahlKombinationen, kAlleKombinationen);
             EXPECT_EQ(ProjektInfo2, QStringLiteral("3"));
             // Three sample rows, the first, one from the middle and the last, are recounted
             // independently. The bits common to both masks are the matching numbers, so a draw
             // sharing two numbers with the row raises t[2].
             for (int32_t i : {1, 4711, kAlleKombinationen}) {
                 const uint64_t m = ReferenzMaske(Kombinationen[i].Z);
                 std::array<uint16_t, 7> t{};
                 for (int32_t d = 1; d <= 3; ++d) ++t[static_cast<size_t>(std::popcount(m & ReferenzMaske(Ziehungen[d].Z)))];
                 EXPECT_TRUE(std::equal(t.begin(), t.end(), Kombinationen[i].T)) << i;
             }
             const QString lauf = DateiImOrdner(DatenOrdner, CacheNamen(GezeigteZiehungsliste == Ziehungsliste::Samstag).SimLauf);
             EXPECT_TRUE(QFileInfo(lauf).isFile());
             // The run cache lies in the data folder that zustand() lists, so it is removed before
             // later cases take their snapshots.
             QFile::remove(lauf);
         }},
        {3, 0, 0, false, {}, [&] {
             EXPECT_EQ(AnzahlKombinationen, 11868844);
             EXPECT_TRUE(QFileInfo(P->fFilename).fileName().startsWith(QStringLiteral("Projekt_")));
         }},
        {4, 0, 0, false, {}, muster("1111111111")},
        {5, 0, 0, false, {}, muster("0000000000")},
        {6, 0, 0, false, {}, muster("0010010101")},
        {7, 0, 0, false, {}, [&] { EXPECT_EQ(spalte(2), "3 1 5 1 6 2"); }},  // rows 1, 2, 4, 5, 7, 9
        {8, 3, 0, false, {}, muster("1111111010")},
        {9, 2, 0, false, {}, muster("1000101010")},
        {10, 3, 4, false, {}, muster("1111111010")},
        {11, 4, 3, false, {}, muster("1100001010")},
        {12, 0, 0, false, {}, muster("1111101010")},  // T0 = 0 in rows 3, 5, 7, 9
        {13, 2, 0, false, {}, muster("0101001010")},  // T2 = 0 in rows 1, 3, 5, 6, 8, 10
        {14, 3, 0, true, {}, muster("1111101110")},
        {15, 0, 0, true, {}, muster("0000101010")},
        {16, 2, 0, false, {}, muster("1010110101")},  // the neighbours of the 2-hits in rows 2, 4, 7, 9
        {17, 0, 0, false, mitEngine([](KombiTabelle& t) { TrefferErmitteln(t, Ziehungen, true); }), wieErwartet},
        {18, 0, 0, false, mitEngine([](KombiTabelle& t) {
             // The rule also hands out totals; only the row counters it writes matter for this
             // comparison.
             std::array<int32_t, 7> g{};
             TrefferRueckstaendeErmitteln(t, Ziehungen, g);
         }), [&] {
             wieErwartet();
             EXPECT_EQ(TrefferRueckstandModus, 1);
         }},
        {19, 0, 0, false, {}, [&] { EXPECT_EQ(spalte(1), "10 9 8 7 6 5 4 3 2 1"); }},
        {20, 0, 0, false, {}, [&] { EXPECT_EQ(spalte(1), "1 2 3 4 5 6 7 8 9 10"); }},
        {21, 2, 0, false, {}, [&] { EXPECT_EQ(spalte(3), "21 14 13 11 10 9 8 7 7 3"); }},
        {22, 6, 0, false, {}, [&] { EXPECT_EQ(spalte(7), "41 42 43 44 45 46 47 48 49 49"); }},
        {23, 1, 0, false, {}, [&] { EXPECT_EQ(spalte(9), "6 3 2 2 1 0 0 0 0 0"); }},
        {24, 0, 0, false, {}, [&] { EXPECT_EQ(spalte(8), "0 0 0 0 1 1 2 3 4 5"); }},
        {25, 0, 0, false, {}, muster("1111110000")},
        {26, 0, 0, false, {}, muster("0000111111")},
        {27, 3, 2, true, {}, muster("1111101010")},  // 3 in Z2: row 3 only (row 1 has it in Z1)
        {28, 1, 1, true, {}, muster("1001001010")},
        {29, 0, 0, true, {}, muster("1101101110")},  // the 7th: rows 2, 5, 8
        {30, 0, 0, true, {}, muster("1001001010")},
        {31, 0, 0, true, {}, muster("1111101010")},  // March: rows 1, 3
        {32, 0, 0, true, {}, muster("0101101010")},
        {33, 2, 0, true, {}, muster("1111101110")},  // the last two draws: all but rows 6 and 10
        {34, 1, 0, true, {}, muster("0100101010")},  // the last draw: rows 1, 3, 4, 8
        {35, 7, 0, false, {}, [&] {
             // The file is loaded into a table of its own, so the comparison covers saving and
             // loading of all ten records.
             KombiTabelle t(20);
             const TProjektDateiErgebnis e = ProjektLaden(freeze(7), t);
             ASSERT_TRUE(e.Ok);
             EXPECT_TRUE(e.Info2.isEmpty());
             EXPECT_TRUE(wieProjekt(t));
         }},
        {36, 8, 0, false, [] { speichern(freeze(8), kDrei); }, [&] {
             // Loading replaces the project: only the three saved rows may remain, with their
             // Aktiv bytes and NR as saved.
             KombiTabelle t;
             fuellen(t, kDrei);
             EXPECT_TRUE(wieProjekt(t));
         }},
        {37, 9, 0, false, [] { speichern(freeze(9), kDrei); }, [&] {
             // Loading appends here: 10 + 3 rows, with the new ones at 11 to 13. The last three
             // digits of the pattern come from the file.
             ASSERT_EQ(AnzahlKombinationen, 13);
             for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::equal(kDrei[i].Z, kDrei[i].Z + 6, Kombinationen[11 + i].Z));
             EXPECT_EQ(Aktivmuster(), "1101101010101");
         }},
        {38, 3, 3, false, [&] { alleAus(); }, [] {  // one block of three
             // The block may start at any row. Finding "111" with exactly three active rows in all
             // proves they are adjacent.
             const std::string m = Aktivmuster();
             const size_t a = m.find("111");
             EXPECT_TRUE(a != std::string::npos && std::count(m.begin(), m.end(), '1') == 3) << m;
         }},
        {38, 4, 1, false, [&] { alleAus(); RandSeedSetzen(38); }, [] {  // one in each of four segments
             // Ten rows in four segments give two rows each, which leaves rows 9 and 10 outside.
             // They are characters 8 and 9 of the pattern, counted from 0.
             const std::string m = Aktivmuster();
             EXPECT_GE(std::count(m.begin(), m.end(), '1'), 1) << m;
             EXPECT_EQ(m.substr(8), "00") << m;  // the segments cover rows 1..8
         }},
        {39, 2, 2, false, [&] { alleAn(); RandSeedSetzen(39); }, [] {
             // The seed makes the run repeatable, but the check accepts one or two inactive rows
             // instead of fixing their places.
             const std::string m = Aktivmuster();
             const auto aus = std::count(m.begin(), m.end(), '0');
             EXPECT_TRUE(aus == 1 || aus == 2) << m;
         }},
        {40, 7, 0, false, mitEngine([](KombiTabelle& t) { Sicher3Erzeugen(t, 7); }), [&] {
             // The count is checked before the contents, and the file name has to carry the
             // parameter 7.
             EXPECT_EQ(AnzahlKombinationen, kSicher3Kombinationen);
             wieErwartet();
             EXPECT_EQ(QFileInfo(P->fFilename).fileName(), QStringLiteral("3Richtige7.qzr"));
         }},
        {41, 2, 0, false, {}, muster("1101101011")},  // row 9 is the last active one
        {42, 0, 0, false, {}, [] {
             // The temporary rows are compared by their six numbers only, in project order.
             ASSERT_EQ(AnzahlTempKombinationen, 10);
             const auto z = zehn();
             for (int32_t i = 1; i <= 10; ++i) EXPECT_TRUE(std::equal(z[i - 1].Z, z[i - 1].Z + 6, TempKombinationen[i].Z));
         }},
        {43, 0, 0, false, [&] {
             // ausgang() has emptied the temporary rows, so they are filled here, before the
             // expected hits are computed from them.
             AnzahlTempKombinationen = 3;
             for (int32_t i = 1; i <= 3; ++i) std::copy(kDrei[i - 1].Z, kDrei[i - 1].Z + 6, TempKombinationen[i].Z);
             erwartet = projektKopie();
             TrefferErmittelnMitTemp(erwartet, TempKombinationen, true);
         }, [&] {
             wieErwartet();
             EXPECT_EQ(P->TrefferSumme[6], 4u);  // rows 1, 2, 3, 5 are among the three
         }},
        {44, 3, 2, false, {}, muster("1111111010")},  // above the 3-hits of rows 1, 3, 5, 8
        {44, 6, kAlleKombinationen, false, {}, muster("1111111110")},  // everything above row 9
        {45, 2, 0, false, {}, [] {
             // Only the six active rows survive, and they are repeated as a whole block: 6 x 2 =
             // 12. Row 7 therefore starts with 3 again, like row 1.
             ASSERT_EQ(AnzahlKombinationen, 12);
             for (int32_t i = 1; i <= 6; ++i) EXPECT_TRUE(std::equal(Kombinationen[i].Z, Kombinationen[i].Z + 6, Kombinationen[i + 6].Z));
             EXPECT_EQ(Kombinationen[7].Z[0], 3);
         }},
        {46, 0, 0, false, [&] {
             // Position 101 means that only the first 100 draws may count. The second table uses
             // all draws, and the assertion makes sure the two results differ; otherwise the case
             // could not tell whether the command respects the limit.
             SimPosition = 101;
             erwartet = projektKopie();
             KombiTabelle alle = projektKopie();
             SpielenNichtspielen(erwartet, Ziehungen, 100);
             SpielenNichtspielen(alle, Ziehungen, AnzahlZiehungen);
             ASSERT_FALSE(std::memcmp(&alle[1], &erwartet[1], 10 * sizeof(TKombination)) == 0);
         }, wieErwartet},
        {47, 5, 0, false, [] { RandSeedSetzen(47); }, [] {
             // Eight new rows have 8 x 6 = 48 places, and the 48 numbers other than 5 must all
             // occur in them, so none can occur twice.
             ASSERT_EQ(AnzahlKombinationen, 18);
             uint64_t m = 0;
             for (int32_t i = 11; i <= 18; ++i) m |= KombiBitmaske(Kombinationen[i].Z);
             EXPECT_EQ(m, kAlleZahlenMaske & ~ZahlBit(5));
         }},
        {48, 0, 0, false, {}, [] {
             // Row 5 repeats row 2 and is the only one left inactive, while the previously
             // inactive rows 3, 6, 8 and 10 are switched on. NR ends up as the row's position.
             EXPECT_EQ(Aktivmuster(), "1111011111");
             EXPECT_EQ(Nummern(), std::vector<int32_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
         }},
        {49, 0, 0, false, doppelte(5), wieErwartet},
        {50, 0, 0, false, doppelte(4), wieErwartet},
        {51, 0, 0, false, doppelte(3), wieErwartet},
        {52, 0, 0, false, doppelte(2), wieErwartet},
        {53, 0, 0, false, doppelte(1), wieErwartet},
        {54, 9, 0, false, {}, leer},
        {55, 11, 0, false, {}, leer},
        {56, 3, 1, false, {}, muster("1111101010")},  // three above the 1-hits of rows 6, 7, 10
        {57, 2, 5, false, {}, muster("1101101110")},  // two below the 5-hit of row 6
    };

    // Collects the command numbers so that the end of the test can tell whether every command had
    // a case.
    std::vector<int32_t> gesehen;
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Befehl " + std::to_string(f.befehl));
        gesehen.push_back(f.befehl);
        ausgang();
        // Preparation follows the common start, which would overwrite it, and precedes the
        // snapshot, so that its own changes do not count as the command's effect.
        if (f.vorher) f.vorher();
        // the subset rules must have something to change here
        if (f.befehl >= 49 && f.befehl <= 53) {
            // If the engine left the copy unchanged, a command that does nothing would match it
            // too.
            ASSERT_FALSE(wieProjekt(erwartet));
        }
        const std::string vorher = zustand();
        uint8_t bereit = 0;
        const bool gemalt = zeile(f.befehl, f.p1, f.p2, bereit);
        EXPECT_NE(zustand(), vorher) << "nothing changed";
        // zeile() set Bereit to 0, and these rules have to leave it so. For the other commands the
        // final value is not checked.
        if (f.bereitBleibt) {
            EXPECT_EQ(bereit, 0);
        }
        EXPECT_TRUE(gemalt);
        EXPECT_TRUE(TestMeldungen::Liste().empty());
        f.pruefen();
    }
    // Commands 38 and 44 appear twice, and unique only drops neighbours, hence the sort. A command
    // added to the window without a case here makes the count differ.
    std::sort(gesehen.begin(), gesehen.end());
    gesehen.erase(std::unique(gesehen.begin(), gesehen.end()), gesehen.end());
    EXPECT_EQ(gesehen.size(), size_t{kProjektfensterBefehle});
}

// Takes the limits from the command catalogue, so a changed range is covered without editing this
// test. A refused command must leave the snapshot and Bereit as they were, yet still repaint the
// grid.
TEST_F(Skriptbefehle, OutOfRangeOrWithoutItsObjectOnlyRepaints) {
    struct Fall {
        int32_t befehl, p1, p2;
    };
    // every parameter one step outside its registered range
    std::vector<Fall> faelle;
    const TBefehlsObjekt& o = BefehlsKatalog[Objekt::Projektfenster];
    // Fatal, since the loop indexes the command list up to this count; the entries are numbered
    // from 1.
    ASSERT_EQ(o.AnzahlBefehle, kProjektfensterBefehle);
    for (int32_t nr = 1; nr <= kProjektfensterBefehle; ++nr) {
        const TBefehl& b = o.Befehle[static_cast<size_t>(nr)];
        if (b.HatP1) {
            // The other parameter stays at its minimum, so only one value at a time is out of
            // range and the refusal can be traced to it.
            faelle.push_back({nr, b.P1Min - 1, b.P2Min});
            faelle.push_back({nr, b.P1Max + 1, b.P2Min});
        }
        if (b.HatP2) {
            faelle.push_back({nr, b.P1Min, b.P2Min - 1});
            faelle.push_back({nr, b.P1Min, b.P2Max + 1});
        }
    }
    // Without ranges in the catalogue the loop would produce hardly any cases and the test would
    // pass without checking much.
    EXPECT_GT(faelle.size(), size_t{70});
    // numbers no command has
    for (int32_t nr : {0, -1, 58, 1000}) faelle.push_back({nr, 1, 1});

    for (const Fall& f : faelle) {
        SCOPED_TRACE("Befehl " + std::to_string(f.befehl) + " (" + std::to_string(f.p1) + ", " + std::to_string(f.p2) + ")");
        ausgang();
        const std::string vorher = zustand();
        // Starts as 1, so the 0 expected below has to come from zeile().
        uint8_t bereit = 1;
        EXPECT_TRUE(zeile(f.befehl, f.p1, f.p2, bereit));
        EXPECT_EQ(zustand(), vorher);
        EXPECT_EQ(bereit, 0);
    }
}

// Here the parameters are valid but the project, the draws or the files give the command nothing
// to act on. For command 57 with 2 and 6, the 6-hit is in row 9 and 9 + 2 = 11 lies beyond the ten
// rows.
TEST_F(Skriptbefehle, CommandsWithNothingToDo) {
    struct Fall {
        int32_t befehl, p1, p2;
        std::function<void()> vorher;
        const char* warum;
    };
    // The values sit right at the edge of having an effect: the first test empties the project
    // with 9 for command 54 and 11 for command 55, while 10 matches the ten rows exactly and must
    // leave them alone.
    const std::vector<Fall> faelle = {
        {36, 5, 0, {}, "no freeze file 5"},
        {37, 5, 0, {}, "no freeze file 5"},
        {41, 1, 0, {}, "the last active row is active already"},
        {41, 5, 0, [] { for (TKombination& k : Kombinationen) k.Aktiv = 0; }, "no active row"},
        {54, 10, 0, {}, "not more than 10"},
        {55, 10, 0, {}, "not fewer than 10"},
        {56, 10, 1, {}, "a distance of the project's size"},
        {57, 10, 1, {}, "a distance of the project's size"},
        {57, 2, 6, {}, "the 6-hit of row 9 has no row two below it"},
        {29, 0, 0, [] { SimPosition = 0; }, "no draw under test"},
        {31, 0, 0, [this] { SimPosition = A + 2; }, "beyond the coming draw"},
        {33, 100, 0, [] { SimPosition = 1; }, "no draw before the first"},
        {44, 6, 13983816, [] { for (TKombination& k : Kombinationen) k.T[6] = 0; }, "no 6-hit"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.befehl) + ": " + f.warum);
        ausgang();
        // Has to come after ausgang(), which sets SimPosition and the hit counters that some of
        // these steps replace.
        if (f.vorher) f.vorher();
        const std::string vorher = zustand();
        uint8_t bereit = 0;
        EXPECT_TRUE(zeile(f.befehl, f.p1, f.p2, bereit));
        EXPECT_EQ(zustand(), vorher);
    }
}
