// The previous-hits filter: its table against the plain count (one scan of the
// project per value), the range limit, the class an apply compares, the stop of the
// recount and the ready flag in its pauses, the tools and the commands.
#include "FilterFixture.h"

#include "filters/classification/Trefferfilter.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A project whose counters T[k] take the given values in turn; the other counters
// are drawn at random.
void MitWerten(KombiTabelle& t, int k, std::initializer_list<int> werte, std::mt19937& zufall) {
    for (const int v : werte) {
        Hinzufuegen(t, Sechs{1, 2, 3, 4, 5, 6}, zufall() % 3 == 0 ? 0 : 1);
        TKombination& e = t[t.Anzahl];
        for (size_t j = 0; j < 7; ++j) e.T[j] = static_cast<uint16_t>(zufall() % 4000);
        e.T[static_cast<size_t>(k)] = static_cast<uint16_t>(v);
    }
}

// The rows as the plain loop makes them: for each value from the smallest to the
// largest, a scan of every combination.
std::vector<TVortrefferWert> Schlicht(const KombiTabelle& t, int k) {
    int32_t mini = 20000000, maxi = 0;
    for (const TKombination& e : t) {
        mini = std::min<int32_t>(mini, e.T[k]);
        maxi = std::max<int32_t>(maxi, e.T[k]);
    }
    std::vector<TVortrefferWert> w;
    for (int32_t v = mini; v <= maxi; ++v) {
        TVortrefferWert z;
        for (const TKombination& e : t)
            if (e.T[k] == v) {
                ++z.Kombis;
                for (size_t j = 0; j < 7; ++j) z.Treffer[j] += e.T[j];
            }
        w.push_back(z);
    }
    return w;
}

struct Aufbau {
    FilterDaten d;
    QStringList eigene;
    std::unique_ptr<TTrefferFilter> f;
    int ansicht = 0;
    Aufbau() {
        TFilterUmgebung u = d.Umgebung();
        u.EigenerStatus = [this](const QString& t) { eigene << t; };
        f = std::make_unique<TTrefferFilter>(u);
        f->AnsichtGeaendert = [this] { ++ansicht; };
    }
    std::vector<TVortrefferWert> Tabelle() const {
        std::vector<TVortrefferWert> w;
        const TZaehlTabelle& z = f->Zeilen();
        for (int32_t r = 1; r <= z.N(); ++r) {
            TVortrefferWert v;
            v.Kombis = z.Anzahl(r);
            for (int j = 0; j < 7; ++j) v.Treffer[static_cast<size_t>(j)] = z.Zusatz(j, r);
            w.push_back(v);
        }
        return w;
    }
};

class Trefferfilter : public ::testing::Test {
protected:
    void SetUp() override {
        BefehlsKatalogLeeren();
        TrefferFensterBefehleRegistrieren();
        Bereit = 1;
        Abbruch = 0;
        Pumpe::SetzeJedesMal(true);
    }
    void TearDown() override {
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
        Bereit = 0;
        Abbruch = 0;
    }
    std::mt19937 zufall{11};
};

} // namespace

TEST_F(Trefferfilter, OneRowPerValueAsThePlainCountMakesThem) {
    for (const int k : {0, 3, 5}) {
        Aufbau a;
        MitWerten(a.d.kombis, k, {6, 3, 5, 3, 6, 6}, zufall);
        for (int i = 0; i < 300; ++i) MitWerten(a.d.kombis, k, {static_cast<int>(zufall() % 40 + 3)}, zufall);
        a.f->KlasseWaehlen(k);
        ASSERT_TRUE(a.f->NeuBerechnen());
        EXPECT_EQ(a.f->TrefferKlasse(), k);
        EXPECT_EQ(a.Tabelle(), Schlicht(a.d.kombis, k));
        EXPECT_EQ(a.f->Zelltext(2, 1), QStringLiteral("3"));
        EXPECT_EQ(a.f->Zeilen().AnzahlAktive(), 0);
        EXPECT_EQ(a.eigene.value(0), QStringLiteral("Vorhergehende Treffer werden berechnet"));
    }
    // the values 3, 5 and 6: four rows, the one of 4 empty
    Aufbau a;
    MitWerten(a.d.kombis, 0, {5, 3, 6, 5}, zufall);
    ASSERT_TRUE(a.f->NeuBerechnen());
    ASSERT_EQ(a.f->Zeilen().N(), 4);
    EXPECT_EQ(a.f->Zelltext(2, 2), QStringLiteral("4"));
    EXPECT_EQ(a.Tabelle()[1], TVortrefferWert{});
    EXPECT_EQ(a.f->Zelltext(3, 3), QStringLiteral("2"));
    EXPECT_EQ(a.f->Elemente(), 4);
}

TEST_F(Trefferfilter, AtMost5000Values) {
    struct Fall {
        int bis;
        int32_t zeilen;
    };
    for (const Fall fall : {Fall{5999, 5000}, Fall{6000, 0}}) {
        Aufbau a;
        MitWerten(a.d.kombis, 0, {1000, fall.bis, 1200}, zufall);
        ASSERT_TRUE(a.f->NeuBerechnen());
        EXPECT_EQ(a.f->Zeilen().N(), fall.zeilen);
        EXPECT_EQ(a.f->Elemente(), fall.bis - 1000 + 1);
        if (fall.zeilen) {
            EXPECT_EQ(a.f->Zelltext(2, 5000), QStringLiteral("5999"));
        }
    }
    Aufbau leer;
    ASSERT_TRUE(leer.f->NeuBerechnen());
    EXPECT_EQ(leer.f->Zeilen().N(), 0);
    EXPECT_EQ(leer.f->Elemente(), 0);
}

TEST_F(Trefferfilter, ApplyingComparesTheClassOfTheLastRecount) {
    Aufbau a;
    MitWerten(a.d.kombis, 2, {10, 11, 12, 10, 11, 12}, zufall);
    for (TKombination& e : a.d.kombis) e.Aktiv = 1;
    a.f->KlasseWaehlen(2);
    ASSERT_TRUE(a.f->NeuBerechnen());
    a.f->KlasseWaehlen(4);  // relabels only
    EXPECT_EQ(a.f->SpaltenKlasse(), 4);
    EXPECT_EQ(a.f->TrefferKlasse(), 2);
    EXPECT_EQ(a.f->Zeilen().N(), 3);
    a.f->Zeilen().Aktiv(2) = 1;  // the value 11
    Bereit = 0;
    EXPECT_FALSE(a.f->AnwendenAufProjekt());
    Bereit = 2;
    ASSERT_TRUE(a.f->AnwendenAufProjekt());
    EXPECT_EQ(AktivBytes(a.d.kombis), (std::vector<uint8_t>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(Bereit, 1);
    EXPECT_EQ(a.d.a.treffer, 1);
    EXPECT_EQ(a.eigene.last(), QStringLiteral("Treffer werden auf Projektfenster angewendet"));
    // every row active: nothing changes; none: every combination goes, active or not
    for (TKombination& e : a.d.kombis) e.Aktiv = 1;
    a.f->Alle(1);
    ASSERT_TRUE(a.f->AnwendenAufProjekt());
    EXPECT_EQ(AktivBytes(a.d.kombis), std::vector<uint8_t>(6, 1));
    a.f->Alle(0);
    ASSERT_TRUE(a.f->AnwendenAufProjekt());
    EXPECT_EQ(AktivBytes(a.d.kombis), std::vector<uint8_t>(6, 0));
}

TEST_F(Trefferfilter, TheRecountHoldsBereitAtZeroAndStopsKeepingItsRows) {
    Aufbau a;
    MitWerten(a.d.kombis, 0, {1, 10}, zufall);
    int pumpen = 0;
    bool zweiter = true, angewendet = true;
    std::vector<uint8_t> bereit;
    SetzePumpHook([&] {
        bereit.push_back(Bereit);
        if (++pumpen == 5) {
            zweiter = a.f->NeuBerechnen();
            angewendet = a.f->AnwendenAufProjekt();
            Abbruch = 1;
        }
    });
    Bereit = 1;
    ASSERT_TRUE(a.f->NeuBerechnen());
    // one pump after the range, one per row: the fourth row was made when it stopped
    EXPECT_EQ(a.f->Zeilen().N(), 4);
    const std::vector<TVortrefferWert> alle = Schlicht(a.d.kombis, 0);
    EXPECT_EQ(a.Tabelle(), std::vector<TVortrefferWert>(alle.begin(), alle.begin() + 4));
    EXPECT_FALSE(zweiter);
    EXPECT_FALSE(angewendet);
    EXPECT_EQ(bereit, std::vector<uint8_t>(5, 0));
    EXPECT_EQ(Bereit, 1);  // as it found it
}

TEST_F(Trefferfilter, ToolsAndCommands) {
    Aufbau a;
    MitWerten(a.d.kombis, 0, {1, 2, 3, 4}, zufall);
    a.d.kombis[1].T[6] = 2;
    a.d.kombis[2].T[6] = 0;
    a.d.kombis[3].T[6] = 0;
    a.d.kombis[4].T[6] = 1;
    ASSERT_TRUE(a.f->NeuBerechnen());
    TZaehlTabelle& z = a.f->Zeilen();
    z.Aktiv(2) = 1;
    // "100 %": rows with a 6-hit sum, the others keep theirs
    a.f->HundertProzent();
    EXPECT_EQ((std::vector<uint8_t>{z.Aktiv(1), z.Aktiv(2), z.Aktiv(3), z.Aktiv(4)}), (std::vector<uint8_t>{1, 1, 0, 1}));
    // command 25 (6, 0): every row whose 6-hit sum is 0 inactive; 24 (6, 0) active
    a.f->Befehl(25, 6, 0);
    EXPECT_EQ(z.AnzahlAktive(), 2);
    a.f->Befehl(24, 6, 0);
    EXPECT_EQ(z.AnzahlAktive(), 4);
    EXPECT_EQ(Bereit, 0);
    EXPECT_FALSE(a.f->AktDeaktTrefferMitAnzahl(0, 6, 0));  // needs Bereit = 1
    // "bis hierher" below the last row does nothing; inside it works
    Bereit = 1;
    a.f->Alle(0);
    EXPECT_TRUE(a.f->BisHierher(5, 1));
    EXPECT_EQ(z.AnzahlAktive(), 0);
    Bereit = 1;
    EXPECT_TRUE(a.f->BisHierher(2, 1));
    EXPECT_EQ(z.AnzahlAktive(), 2);
    EXPECT_EQ(Bereit, 0);
    // command 2 chooses the class and its range; commands 14/15 sort by a sum column
    a.f->Befehl(2, 3, 0);
    EXPECT_EQ(a.f->Gewaehlt(), 3);
    EXPECT_EQ(a.f->TrefferKlasse(), 0);
    a.f->Befehl(14, 6, 0);
    EXPECT_EQ(a.f->Zelltext(9 + 1, 1), QStringLiteral("2"));
    EXPECT_EQ(a.f->Zelltext(1, 1), QStringLiteral("1"));
    EXPECT_EQ(a.eigene.last(), QStringLiteral("Elemente werden absteigend nach T6-Spalte sortiert"));
    a.f->Befehl(16, 0, 0);
    EXPECT_EQ(a.eigene.last(), QStringLiteral("Elemente werden Absteigend nach Aktiv-Spalte sortiert"));
    EXPECT_EQ(a.f->Zelltext(11, 1), QStringLiteral("T"));
    a.f->Befehl(9, 0, 0);
    EXPECT_EQ(a.eigene.last(), QStringLiteral("Elemente werden nach NR-Spalte sortiert"));
    EXPECT_EQ(a.f->Zelltext(2, 1), QStringLiteral("1"));
    // rows by number, beyond the table skipped
    a.f->Befehl(21, 1, 100000);
    EXPECT_EQ(z.AnzahlAktive(), 0);
    a.f->Befehl(18, 4, 0);
    a.f->Befehl(18, 5, 0);
    EXPECT_EQ(z.AnzahlAktive(), 1);
    const TFilterBefehle& b = TrefferFensterBefehle();
    ASSERT_EQ(b.size(), 25u);
    EXPECT_EQ(b[9].Text, QStringLiteral("sortiere absteigend nach Teilung-Spalte"));
    EXPECT_EQ(b[16].Text, QStringLiteral("sortiere aufsteigend nach Aktiv Spalte"));
}
