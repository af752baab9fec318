#include "Hilfen.h"
#include "common/Referenz.h"
#include "common/TestUmgebung.h"
#include "project/Aktivierung.h"
#include "project/Generierung.h"
#include "project/Leerlaufzaehlung.h"
#include "project/Projektdatei.h"
#include "project/Teilmengenzaehlung.h"
#include "project/Trefferermittlung.h"
#include "shell/Berechnungen.h"
#include "shell/Globals.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

class Treffer : public ::testing::Test {
protected:
    void SetUp() override { Abbruch = 0; }
    void TearDown() override {
        Abbruch = 0;
        Pumpe::SetzeJedesMal(false);
        SetzePumpHook({});
        SetzeZaehlweise(TZaehlweise::NachKosten);
    }
};

void ziehung(ZiehungsTabelle& z, std::initializer_list<int> zahlen, int aktiv = 1) {
    if (!z.Angelegt()) z.Anlegen(kMaxZiehungen);
    TZiehung& d = z[++z.Anzahl];
    d = TZiehung{};
    int i = 0;
    for (int v : zahlen) d.Z[i++] = static_cast<uint8_t>(v);
    d.Aktiv = static_cast<uint8_t>(aktiv);
}

std::array<uint16_t, 7> zaehler(const TKombination& k) {
    std::array<uint16_t, 7> a;
    std::copy(k.T, k.T + 7, a.begin());
    return a;
}

// The counts record by record, as the plain definition says.
TProjektZahlen gezaehltVonHand(const KombiTabelle& t) {
    TProjektZahlen z;
    for (const TKombination& k : t) {
        z.Aktive += k.Aktiv == 1;
        for (int h = 0; h < 7; ++h) {
            z.Summen[size_t(h)] += k.T[h];
            z.Summen[size_t((k.Aktiv == 1 ? 14 : 7) + h)] += k.T[h];
        }
    }
    return z;
}

// Random draws near the combinations (ZufallsZiehungen), exactly `aktive` of them
// active (Aktiv 1 or 2) and about one in eight more inactive among them (as the
// table's capacity allows).
void aktiveZiehungen(std::mt19937& rng, ZiehungsTabelle& z, int32_t aktive, const std::vector<TKombination>& nahe) {
    ZufallsZiehungen(rng, z, std::min(kMaxZiehungen, aktive + aktive / 8), nahe);
    int32_t gezaehlt = 0;
    for (int32_t d = 1; d <= z.Anzahl; ++d) gezaehlt += z[d].Aktiv != 0;
    for (int32_t d = 1; d <= z.Anzahl; ++d) {
        if (z[d].Aktiv == 0 && gezaehlt < aktive) {
            z[d].Aktiv = 1;
            ++gezaehlt;
        } else if (z[d].Aktiv != 0 && gezaehlt > aktive) {
            z[d].Aktiv = 0;
            --gezaehlt;
        }
    }
}

// Every way of counting: by cost, always row by row, always from the subset tables.
constexpr TZaehlweise kZaehlweisen[] = {TZaehlweise::NachKosten, TZaehlweise::Direkt, TZaehlweise::Teilmengen};

} // namespace

TEST_F(Treffer, SingleDrawHitsAllOrNothing) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6})});
    ZiehungsTabelle z;
    ziehung(z, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(TrefferErmitteln(t, z, true), TAuswertung::Fertig);
    EXPECT_EQ(zaehler(t[1]), (std::array<uint16_t, 7>{0, 0, 0, 0, 0, 0, 1}));
    z.Anzahl = 0;
    ziehung(z, {7, 8, 9, 10, 11, 12});
    TrefferErmitteln(t, z, true);
    EXPECT_EQ(zaehler(t[1]), (std::array<uint16_t, 7>{1, 0, 0, 0, 0, 0, 0}));
}

// Both ways of counting, and the choice between them, against the draw-by-draw
// evaluation over tables of every shape: lexicographic runs, mixed records (repeats,
// numbers out of order, bad numbers), shuffled; draws with bad numbers and Aktiv
// 0/1/2; clearing and adding. One record, a few and many against 1, 12, 13 and as
// many draws as the history holds, and at the switch between the ways and on both
// sides of it. Every record, the result and the counts reported must be the same.
TEST_F(Treffer, AgreesWithTheDrawByDrawEvaluation) {
    std::mt19937 rng(4711);
    struct Fall {
        Mischung art;
        int32_t kombis;
        int32_t aktive;  // active draws
    };
    std::vector<Fall> faelle = {
        {Mischung::Laeufe, 6000, 300},    {Mischung::Laeufe, 6000, 40},     {Mischung::Vierer, 30000, 400},
        {Mischung::Vierer, 30000, 3000},  {Mischung::Gemischt, 5000, 500},  {Mischung::Gemischt, 5000, 14},
        {Mischung::Verwuerfelt, 4000, 18}, {Mischung::Verwuerfelt, 4000, 700}, {Mischung::Verwuerfelt, 4000, 5000},
    };
    constexpr int32_t kHistorie = 3700;  // about as many draws as the Saturday history
    constexpr int32_t kViele = 20000;
    for (const int32_t n : {1, 5, kViele})
        for (const int32_t d : {1, 12, 13, kHistorie}) faelle.push_back({Mischung::Gemischt, n, d});
    // The switch: the most draws still counted row by row for a few and for many
    // records, the most records for 1, 12, 13 and all draws (where it lies within
    // reach); each with its neighbours.
    auto groessteDirekte = [](auto direkt, int32_t hoechstens) {
        int32_t a = 0, b = hoechstens + 1;  // direkt(a) or a = 0; !direkt(b) or b past the end
        while (b - a > 1) {
            const int32_t m = a + (b - a) / 2;
            (direkt(m) ? a : b) = m;
        }
        return a;
    };
    int schwellen = 0;
    auto umDieSchwelle = [&](int32_t n, int32_t d, bool ueberZiehungen, int32_t hoechstens) {
        const int32_t s = ueberZiehungen ? d : n;
        if (s < 1 || s >= hoechstens) return;
        ++schwellen;
        for (int32_t x = std::max(1, s - 1); x <= s + 2; ++x)
            faelle.push_back({Mischung::Gemischt, ueberZiehungen ? n : x, ueberZiehungen ? x : d});
    };
    for (const int32_t n : {5, kViele})
        umDieSchwelle(n, groessteDirekte([n](int32_t d) { return DirektZaehlen(n, d); }, kHistorie), true, kHistorie);
    constexpr int32_t kHoechstensKombis = 200000;
    for (const int32_t d : {1, 12, 13, kHistorie})
        umDieSchwelle(groessteDirekte([d](int32_t n) { return DirektZaehlen(n, d); }, kHoechstensKombis), d, false,
                      kHoechstensKombis);
    EXPECT_GE(schwellen, 3);
    for (const Fall& f : faelle) {
        const auto kombis = ZufallsKombis(rng, static_cast<size_t>(f.kombis), f.art);
        ZiehungsTabelle z;
        aktiveZiehungen(rng, z, f.aktive, kombis);
        for (const bool loeschen : {true, false}) {
            KombiTabelle referenz;
            Fuellen(referenz, kombis);
            ReferenzTreffer(referenz, ReferenzAktiveZiehungen(z), loeschen);
            for (const TZaehlweise weise : kZaehlweisen) {
                SetzeZaehlweise(weise);
                KombiTabelle t;
                Fuellen(t, kombis);
                std::optional<TProjektZahlen> gemeldet;
                TRueckmeldung r;
                r.Gezaehlt = [&](const TProjektZahlen& g) { gemeldet = g; };
                EXPECT_EQ(TrefferErmitteln(t, z, loeschen, r), TAuswertung::Fertig);
                SetzeZaehlweise(TZaehlweise::NachKosten);
                const std::string fall = "art " + std::to_string(int(f.art)) + ", " + std::to_string(f.kombis) +
                                         " records, " + std::to_string(f.aktive) + " draws, way " +
                                         std::to_string(int(weise)) + ", loeschen " + std::to_string(loeschen);
                EXPECT_EQ(ErsteAbweichung(t, referenz), 0) << fall;
                ASSERT_TRUE(gemeldet.has_value()) << fall;
                EXPECT_EQ(*gemeldet, gezaehltVonHand(referenz)) << fall;
            }
        }
    }
}

// The choice by cost: a small project against the whole history row by row, the
// full table against it from the subset tables, and against a few draws row by row.
TEST_F(Treffer, TheWayOfCountingFollowsItsCost) {
    EXPECT_TRUE(DirektZaehlen(1, 3700));
    EXPECT_TRUE(DirektZaehlen(1, kMaxZiehungen));
    EXPECT_TRUE(DirektZaehlen(10, 3700));
    EXPECT_FALSE(DirektZaehlen(kAlleKombinationen, 3700));
    EXPECT_FALSE(DirektZaehlen(100000, 3700));
    // and so many records against a few rows as before: row by row up to 12
    EXPECT_TRUE(DirektZaehlen(kAlleKombinationen, 12));
    EXPECT_FALSE(DirektZaehlen(kAlleKombinationen, 13));
}

// Records out of order are counted one by one from the subset tables: in vectors from byte copies of the
// counts (while no count passes 255) or from the counts themselves; both agree with
// the draw-by-draw evaluation, also where a count of 3, 4 or 5 numbers reaches 255
// or passes it, and with so many rows that the sums pass 16 bits.
TEST_F(Treffer, RecordsOutOfOrderCountedBothWays) {
    std::mt19937 rng(333);
    auto masken = [](std::initializer_list<int> zahlen, int mal, int frei) {
        // `mal` rows holding `zahlen`, filled up with numbers from `frei` on
        std::vector<uint64_t> m;
        for (int i = 0; i < mal; ++i) {
            uint64_t z = 0;
            for (int v : zahlen) z |= uint64_t{1} << (v - 1);
            for (int v = frei + i % (49 - frei - 6); std::popcount(z) < 6; ++v) z |= uint64_t{1} << (v - 1);
            m.push_back(z);
        }
        return m;
    };
    auto zufall = [&](int n, int ab = 1) {  // random rows of the numbers ab..49
        std::vector<uint64_t> m;
        for (int i = 0; i < n; ++i) {
            uint8_t z[6];
            ZufallsSechs(rng, z, 50 - ab);
            m.push_back(ReferenzMaske(z) << (ab - 1));
        }
        return m;
    };
    auto dazu = [](std::vector<uint64_t> a, const std::vector<uint64_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct Fall {
        const char* name;
        std::vector<uint64_t> zeilen;
    } faelle[] = {
        {"few rows", zufall(15)},
        {"the history's size", zufall(3700)},
        {"sums beyond 16 bits", zufall(20000)},
        {"a 5-set 255 times", dazu(masken({1, 2, 3, 4, 5}, 255, 6), zufall(200, 16))},
        {"a 5-set 256 times", dazu(masken({1, 2, 3, 4, 5}, 256, 6), zufall(200, 16))},
        {"a 4-set 300 times", dazu(masken({11, 12, 13, 14}, 300, 15), zufall(200, 16))},
        {"a 3-set 255 times", dazu(masken({7, 8, 9}, 255, 10), zufall(200, 16))},
        {"a 3-set 256 times", dazu(masken({7, 8, 9}, 256, 10), zufall(200, 16))},
    };
    auto kombis = ZufallsKombis(rng, 6000, Mischung::Verwuerfelt);
    const auto gemischt = ZufallsKombis(rng, 3000, Mischung::Gemischt);
    kombis.insert(kombis.end(), gemischt.begin(), gemischt.end());
    // records holding the repeated sets
    for (int x = 6; x <= 49; ++x) kombis.push_back(Kombi({1, 2, 3, 4, 5, x}));
    for (int x = 15; x <= 49; x += 3) kombis.push_back(Kombi({11, 12, 13, 14, x - 1, x}));
    for (int x = 10; x <= 49; x += 2) kombis.push_back(Kombi({x - 8, 7, 8, 9, x, x + 1 > 49 ? 1 : x + 1}));
    std::shuffle(kombis.begin(), kombis.end(), rng);
    const bool vektorweise = TeilmengenVektorweise();
    for (const Fall& f : faelle)
        for (const bool loeschen : {true, false}) {
            KombiTabelle referenz;
            Fuellen(referenz, kombis);
            ReferenzTreffer(referenz, f.zeilen, loeschen);
            for (const bool vektor : {false, true}) {
                SetzeTeilmengenVektorweise(vektor);
                SetzeZaehlweise(TZaehlweise::Teilmengen);
                KombiTabelle t;
                Fuellen(t, kombis);
                EXPECT_EQ(TrefferErmittelnGegen(t, f.zeilen, loeschen), TAuswertung::Fertig);
                SetzeZaehlweise(TZaehlweise::NachKosten);
                EXPECT_EQ(ErsteAbweichung(t, referenz), 0)
                    << f.name << ", vectors " << TeilmengenVektorweise() << ", loeschen " << loeschen;
            }
        }
    SetzeTeilmengenVektorweise(vektorweise);
}

TEST_F(Treffer, TwoAddingRunsCountEveryDrawTwice) {
    std::mt19937 rng(7);
    auto kombis = ZufallsKombis(rng, 3000, Mischung::Gemischt);
    for (auto& k : kombis) std::fill(k.T, k.T + 7, 0);
    ZiehungsTabelle z;
    ZufallsZiehungen(rng, z, 200, kombis);
    int aktive = 0;
    for (int d = 1; d <= z.Anzahl; ++d) aktive += z[d].Aktiv != 0;
    KombiTabelle t;
    Fuellen(t, kombis);
    TrefferErmitteln(t, z, false);
    TrefferErmitteln(t, z, false);
    for (const TKombination& k : t) {
        int summe = 0;
        for (uint16_t c : k.T) summe += c;
        ASSERT_EQ(summe, 2 * aktive);
    }
}

TEST_F(Treffer, AgainstTheTemporaryRows) {
    std::mt19937 rng(99);
    const auto kombis = ZufallsKombis(rng, 5000, Mischung::Gemischt);
    TempKombiTabelle temp(kMaxTempKombinationen);
    for (int r = 1; r <= 6000; ++r) {
        ZufallsSechs(rng, temp[r].Z);
        if (r % 7 == 0) std::memcpy(temp[r].Z, kombis[static_cast<size_t>(r) % kombis.size()].Z, 6);
        temp[r].NR = r;
    }
    temp.Anzahl = 6000;
    KombiTabelle schnell, referenz;
    Fuellen(schnell, kombis);
    Fuellen(referenz, kombis);
    EXPECT_EQ(TrefferErmittelnMitTemp(schnell, temp, true), TAuswertung::Fertig);
    std::vector<uint64_t> zeilen;
    for (int r = 1; r <= temp.Anzahl; ++r) zeilen.push_back(ReferenzMaske(temp[r].Z));
    ReferenzTreffer(referenz, zeilen, true);
    EXPECT_EQ(ErsteAbweichung(schnell, referenz), 0);
}

TEST_F(Treffer, EmptyProjectOrNoActiveDraw) {
    std::mt19937 rng(5);
    const auto kombis = ZufallsKombis(rng, 100, Mischung::Gemischt);
    ZiehungsTabelle keine;
    keine.Anlegen(kMaxZiehungen);
    ziehung(keine, {1, 2, 3, 4, 5, 6}, 0);
    KombiTabelle t;
    Fuellen(t, kombis);
    int geloescht = 0;
    TRueckmeldung r;
    r.ZaehlerGeloescht = [&] { ++geloescht; };

    EXPECT_EQ(TrefferErmitteln(t, keine, false, r), TAuswertung::Fertig);
    EXPECT_EQ(ErsteAbweichung(t, [&] { KombiTabelle a; Fuellen(a, kombis); return a; }()), 0);
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(TrefferErmitteln(t, keine, true, r), TAuswertung::Fertig);
    for (const TKombination& k : t) ASSERT_EQ(zaehler(k), (std::array<uint16_t, 7>{}));
    EXPECT_EQ(geloescht, 1);

    KombiTabelle leer;
    leer.Anlegen(10);
    ziehung(keine, {1, 2, 3, 4, 5, 6}, 1);
    EXPECT_EQ(TrefferErmitteln(leer, keine, true, r), TAuswertung::Leer);
    EXPECT_EQ(geloescht, 1);
}

// A stop leaves every counter 0, whether it was set before the start or arrives
// during a pump, and whether the run cleared or added.
TEST_F(Treffer, StopClearsAllCounters) {
    std::mt19937 rng(11);
    const auto kombis = ZufallsKombis(rng, 200000, Mischung::Laeufe);
    ZiehungsTabelle z;
    ZufallsZiehungen(rng, z, 50, kombis);
    for (bool vorher : {true, false})
        for (bool loeschen : {true, false}) {
            KombiTabelle t;
            Fuellen(t, kombis);
            std::vector<QString> texte;
            TRueckmeldung r;
            r.Status = [&](const QString& s) { texte.push_back(s); };
            if (vorher) {
                Abbruch = 1;
            } else {
                Pumpe::SetzeJedesMal(true);
                SetzePumpHook([] { Abbruch = 1; });
            }
            EXPECT_EQ(TrefferErmitteln(t, z, loeschen, r), TAuswertung::Abgebrochen);
            for (const TKombination& k : t) ASSERT_EQ(zaehler(k), (std::array<uint16_t, 7>{}));
            ASSERT_FALSE(texte.empty());
            EXPECT_EQ(texte.front(), QStringLiteral("Trefferermittlung wird initialisiert"));
            EXPECT_EQ(texte.back(), QStringLiteral("Treffer löschen"));
            if (!vorher) {
                EXPECT_TRUE(texte[1].startsWith(QStringLiteral("Auswerten "))) << texte[1].toStdString();
            }
            Abbruch = 0;
            Pumpe::SetzeJedesMal(false);
            SetzePumpHook({});
        }
}

TEST_F(Treffer, BacklogsOfOneCombination) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6})});
    ZiehungsTabelle z;
    ziehung(z, {1, 2, 3, 10, 11, 12});   // 3 hits
    ziehung(z, {20, 21, 22, 23, 24, 25}); // 0
    ziehung(z, {30, 31, 32, 33, 34, 35}, 0);
    ziehung(z, {4, 5, 6, 40, 41, 42});   // 3
    ziehung(z, {6, 44, 45, 46, 47, 48}); // 1
    std::array<int32_t, 7> groeste{9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(TrefferRueckstaendeErmitteln(t, z, groeste), TAuswertung::Fertig);
    EXPECT_EQ(zaehler(t[1]), (std::array<uint16_t, 7>{2, 0, 4, 1, 4, 4, 4}));
    EXPECT_EQ(groeste, (std::array<int32_t, 7>{2, 0, 4, 1, 4, 4, 4}));
}

// (the large table is shared among the worker threads; draws near its combinations
// make the last draw holding a pair or triple one with more hits)
TEST_F(Treffer, BacklogsAgreeWithTheDrawByDrawWalk) {
    std::mt19937 rng(123);
    const struct {
        Mischung art;
        size_t kombis;
        int ziehungen;
    } faelle[] = {{Mischung::Laeufe, 4000, 1200},
                  {Mischung::Gemischt, 4000, 60},
                  {Mischung::Verwuerfelt, 4000, 60},
                  {Mischung::Laeufe, 300000, 700}};
    for (const auto& [art, anzahl, ziehungen] : faelle) {
        const auto kombis = ZufallsKombis(rng, anzahl, art);
        ZiehungsTabelle z;
        ZufallsZiehungen(rng, z, ziehungen, kombis);
        KombiTabelle schnell, referenz;
        Fuellen(schnell, kombis);
        Fuellen(referenz, kombis);
        std::array<int32_t, 7> g1{}, g2{};
        EXPECT_EQ(TrefferRueckstaendeErmitteln(schnell, z, g1), TAuswertung::Fertig);
        ReferenzRueckstaende(referenz, ReferenzAktiveZiehungen(z), g2);
        EXPECT_EQ(ErsteAbweichung(schnell, referenz), 0) << int(art) << " " << anzahl;
        EXPECT_EQ(g1, g2);
    }
}

TEST_F(Treffer, BacklogsWithoutDrawsOrStopped) {
    std::mt19937 rng(3);
    const auto kombis = ZufallsKombis(rng, 12000, Mischung::Gemischt);
    ZiehungsTabelle z;
    ZufallsZiehungen(rng, z, 30, kombis);
    std::array<int32_t, 7> g{};
    int eingeschaltet = 0;
    TRueckmeldung r;
    r.ZaehlerGeloescht = [&] { ++eingeschaltet; };

    ZiehungsTabelle keine;
    keine.Anlegen(kMaxZiehungen);
    KombiTabelle t;
    Fuellen(t, kombis);
    EXPECT_EQ(TrefferRueckstaendeErmitteln(t, keine, g, r), TAuswertung::Leer);
    EXPECT_EQ(eingeschaltet, 0);
    for (const TKombination& k : t) ASSERT_EQ(zaehler(k), (std::array<uint16_t, 7>{}));

    // a stop at the first progress point, combination 5000
    Fuellen(t, kombis);
    KombiTabelle referenz;
    Fuellen(referenz, kombis);
    ReferenzRueckstaende(referenz, ReferenzAktiveZiehungen(z), g, 1, 4999);
    Pumpe::SetzeJedesMal(true);
    SetzePumpHook([] { Abbruch = 1; });
    EXPECT_EQ(TrefferRueckstaendeErmitteln(t, z, g, r), TAuswertung::Abgebrochen);
    EXPECT_EQ(eingeschaltet, 1);
    for (int32_t k = 1; k < 5000; ++k) ASSERT_TRUE(Gleich(t[k], referenz[k])) << k;
    for (int32_t k = 5000; k <= t.Anzahl; ++k) ASSERT_EQ(zaehler(t[k]), (std::array<uint16_t, 7>{})) << k;
}

TEST_F(Treffer, HitSumsByActivation) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6}, 1), Kombi({1, 2, 3, 4, 5, 7}, 0), Kombi({1, 2, 3, 4, 5, 8}, 2)});
    for (int i = 1; i <= 3; ++i)
        for (int h = 0; h < 7; ++h) t[i].T[h] = static_cast<uint16_t>(i * 10 + h);
    t[1].T[6] = 65535;
    const TTrefferSummen s = TrefferSummeBerechnen(t, false);
    for (int h = 0; h < 7; ++h) {
        const uint64_t eins = h == 6 ? 65535 : 10 + h;
        EXPECT_EQ(s[h], eins + (20 + h) + (30 + h)) << h;
        EXPECT_EQ(s[7 + h], uint64_t(20 + h + 30 + h)) << h;
        EXPECT_EQ(s[14 + h], eins) << h;
    }
    EXPECT_EQ(TrefferSummeBerechnen(t, true), TTrefferSummen{});
    t.Anzahl = 0;
    EXPECT_EQ(TrefferSummeBerechnen(t, false), TTrefferSummen{});
}

// Every pass that counts the project as it goes reports what a count afterwards
// finds, over a table of several parts (and of more records than a part adds up in
// 32 bits: counters up to 65535, Aktiv 0, 1 and 2); a stop, or a change of the table
// in one of the pass's pumps, reports nothing.
TEST_F(Treffer, PassesCountTheProjectAsTheyGo) {
    std::mt19937 rng(31);
    auto kombis = ZufallsKombis(rng, 700000, Mischung::Laeufe);  // numbers a project file takes
    for (size_t i = 0; i < 200000; ++i) std::fill(kombis[i].T, kombis[i].T + 7, uint16_t{65535});
    ZiehungsTabelle z;
    ZufallsZiehungen(rng, z, 60, kombis);
    KombiTabelle t;
    Fuellen(t, kombis);
    EXPECT_EQ(ProjektZahlenZaehlen(t), gezaehltVonHand(t));
    EXPECT_EQ(TrefferSummeBerechnen(t, false), gezaehltVonHand(t).Summen);
    std::optional<TProjektZahlen> gemeldet;
    TRueckmeldung r;
    r.Gezaehlt = [&](const TProjektZahlen& g) { gemeldet = g; };
    const std::function<void()> schritte[] = {
        [&] { ASSERT_EQ(TrefferErmitteln(t, z, false, r), TAuswertung::Fertig); },
        [&] { ASSERT_EQ(TrefferErmitteln(t, z, true, r), TAuswertung::Fertig); },
        [&] { gemeldet = AlleSetzenGezaehlt(t, 0); },
        [&] { gemeldet = AlleSetzenGezaehlt(t, 1); },
        [&] {
            for (int32_t i = 1; i <= t.Anzahl; i += 3) t[i].Aktiv = static_cast<uint8_t>(i % 2 ? 2 : 0);
            ASSERT_EQ(TrefferErmittelnMitTemp(t, [] {
                          TempKombiTabelle temp(20);
                          for (int32_t i = 1; i <= 20; ++i) temp[i] = {i, {1, 2, 3, 4, 5, static_cast<uint8_t>(5 + i)}};
                          temp.Anzahl = 20;
                          return temp;
                      }(), false, r),
                      TAuswertung::Fertig);
        },
        [&] {
            QTemporaryDir d;
            const QString datei = d.filePath(QStringLiteral("p.qzr"));
            ASSERT_TRUE(ProjektSpeichern(datei, t, QString(), QString()));
            KombiTabelle geladen;
            geladen.Anlegen(t.Anzahl);
            ASSERT_TRUE(ProjektLaden(datei, geladen, r).Ok);
            ASSERT_EQ(ErsteAbweichung(geladen, t), 0);
        },
    };
    int schritt = 0;
    for (const auto& f : schritte) {
        gemeldet.reset();
        f();
        ASSERT_TRUE(gemeldet.has_value()) << schritt;
        EXPECT_EQ(*gemeldet, gezaehltVonHand(t)) << schritt;
        ++schritt;
    }

    // stopped, or the table changed in a pump: nothing reported
    Pumpe::SetzeJedesMal(true);
    for (bool stopp : {true, false}) {
        int pumpen = 0;
        SetzePumpHook([&] {
            if (++pumpen != 1) return;
            if (stopp) {
                Abbruch = 1;
            } else {
                t[5].Aktiv ^= 1;
                KombinationenGeaendert();
            }
        });
        gemeldet.reset();
        EXPECT_EQ(TrefferErmitteln(t, z, false, r), stopp ? TAuswertung::Abgebrochen : TAuswertung::Fertig);
        EXPECT_FALSE(gemeldet.has_value()) << stopp;
        Abbruch = 0;
    }
}

// The idle pass's counter counts again only after a change, and takes what a
// counting pass hands it.
TEST_F(Treffer, TheIdleCounterTakesWhatAPassCounted) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 6}, 1), Kombi({1, 2, 3, 4, 5, 7}, 0)});
    t[1].T[3] = 4;
    TLeerlaufZaehler zaehler;
    EXPECT_EQ(zaehler.Zahlen(t), gezaehltVonHand(t));
    TProjektZahlen bekannt;
    bekannt.Aktive = 2;
    bekannt.Summen[3] = 9;
    KombinationenGeaendert();
    zaehler.Bekannt(t, bekannt);
    EXPECT_EQ(zaehler.Zahlen(t), bekannt);
    EXPECT_EQ(zaehler.AktiveKombinationen(t), 2);
    KombinationenGeaendert();
    EXPECT_EQ(zaehler.Zahlen(t), gezaehltVonHand(t));
}

TEST_F(Treffer, MaskTables) {
    KombiTabelle t;
    Fuellen(t, {Kombi({1, 2, 3, 4, 5, 49}), Kombi({0, 2, 2, 50, 5, 6})});
    Tabelle<uint64_t> m(10);
    KombiMaskenErstellen(t, m);
    ASSERT_EQ(m.Anzahl, 2);
    EXPECT_EQ(m[1], 0x1F | (uint64_t{1} << 48));
    EXPECT_EQ(m[2], uint64_t{0b110010});
    ZiehungsTabelle z;
    ziehung(z, {1, 2, 3, 4, 5, 6}, 0);
    ziehung(z, {7, 8, 9, 10, 11, 12}, 2);
    ZiehungsMaskenErstellen(z, m);
    ASSERT_EQ(m.Anzahl, 1);
    EXPECT_EQ(m[1], uint64_t{0xFC0});
    EXPECT_EQ(GemeinsameBits(KombiBitmaske(t[1].Z), KombiBitmaske(z[1].Z)), 5);
}

// Over all combinations, each draw meets C(6,k)*C(43,6-k) of them in exactly k numbers.
TEST_F(Treffer, VollInvariantAgainstTheSaturdayHistory) {
    KombiTabelle t(kAlleKombinationen);
    ErstelleAlleKombis(t);
    ZiehungsTabelle z;
    const int32_t d = ZiehungenAusDatei(TestDatei(QStringLiteral("losa.txt")), z);
    ASSERT_GT(d, 3000);
    ASSERT_EQ(TrefferErmitteln(t, z, true), TAuswertung::Fertig);
    const TTrefferSummen s = TrefferSummeBerechnen(t, false);
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(s[k], uint64_t(d) * uint64_t(kBinom[6][k]) * uint64_t(kBinom[43][6 - k])) << k;
    // and record by record on slices at both ends and in the middle
    for (int32_t von : {1, 6991000, kAlleKombinationen - 30000 + 1}) {
        KombiTabelle ref;
        ref.Anlegen(30000);
        std::memcpy(static_cast<void*>(&ref[1]), &t[von], 30000 * sizeof(TKombination));
        ref.Anzahl = 30000;
        ReferenzTreffer(ref, ReferenzAktiveZiehungen(z), true);
        for (int32_t i = 1; i <= 30000; ++i) ASSERT_TRUE(Gleich(ref[i], t[von + i - 1])) << von + i - 1;
    }
}
