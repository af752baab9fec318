// Every classification filter against the plain reference of its rules, over draws
// and combinations drawn at random (valid ones, unsorted ones, numbers outside
// 1..49, repeated numbers, stored run and repeat values that no six numbers have),
// with the rows marked at random and the table sorted by a random column: the
// counts and percentages, the applies and the predicates.
#include "Klassenreferenz.h"

#include "shell/Zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace Referenz;

namespace {

class ReferenzFall : public ::testing::Test {
protected:
    void SetUp() override {
        Bereit = 1;
        Abbruch = 0;
    }
    void TearDown() override {
        Bereit = 0;
        Abbruch = 0;
    }
};

Sechs Zufallsreihe(std::mt19937& g) {
    Sechs z{};
    std::uniform_int_distribution<int> art(0, 19), zahl(1, 49), byte(0, 255);
    std::vector<int> v(49);
    std::iota(v.begin(), v.end(), 1);
    std::shuffle(v.begin(), v.end(), g);
    for (size_t i = 0; i < 6; ++i) z[i] = static_cast<uint8_t>(v[i]);
    const int a = art(g);
    if (a == 0) return z;                                 // unsorted
    std::sort(z.begin(), z.end());
    if (a == 1) z[static_cast<size_t>(zahl(g) % 6)] = static_cast<uint8_t>(byte(g) % 2 ? 0 : 50 + byte(g) % 206);
    if (a == 2) z[5] = z[4];                              // a repeated number
    if (a == 3) {                                         // a run
        const int s = std::uniform_int_distribution<int>(1, 44)(g);
        for (int i = 0; i < 6; ++i) z[static_cast<size_t>(i)] = static_cast<uint8_t>(s + i);
    }
    if (a == 4) z = {1, 2, 4, 25, 26, 49};
    return z;
}

// Stored values of a draw: mostly those of its numbers, sometimes any.
void Abgeleitet(TZiehung& e, std::mt19937& g) {
    const TLaeufe& l = Laeufe(e.Z);
    e.E1 = l.anzahl[1], e.M2 = l.anzahl[2], e.M3 = l.anzahl[3];
    e.M4 = l.anzahl[4], e.M5 = l.anzahl[5], e.M6 = l.anzahl[6];
    e.VR = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 6)(g));
    if (std::uniform_int_distribution<int>(0, 9)(g) == 0) {
        std::uniform_int_distribution<int> w(0, 6);
        e.E1 = static_cast<uint8_t>(w(g)), e.M2 = static_cast<uint8_t>(w(g) % 4), e.M4 = static_cast<uint8_t>(w(g) % 2);
        e.VR = static_cast<uint8_t>(w(g) + 3);
    }
}

void Fuellen(FilterDaten& d, std::mt19937& g, int ziehungen, int kombis) {
    std::bernoulli_distribution aktiv(0.7);
    for (int i = 0; i < ziehungen; ++i) {
        Hinzufuegen(d.ziehungen, Zufallsreihe(g), aktiv(g));
        Abgeleitet(d.ziehungen[d.ziehungen.Anzahl], g);
    }
    for (int i = 0; i < kombis; ++i) Hinzufuegen(d.kombis, Zufallsreihe(g), aktiv(g));
}

// Rows marked at random (or all, or none), the table sorted by a random column.
void Markieren(TFilter& f, std::mt19937& g, int runde) {
    std::bernoulli_distribution b(0.6);
    for (int32_t r = 1; r <= f.Zeilen().N(); ++r)
        f.Zeilen().Aktiv(r) = runde == 0 ? 0 : runde == 1 ? 1 : b(g);
    const int spalte = std::uniform_int_distribution<int>(1, static_cast<int>(f.Art().Spalten.size()))(g);
    f.Sortieren(spalte, b(g));
}

template <class R>
void ZaehlungPruefen(const TFilter& f, Art art, const Tabelle<R>& t, const KombiTabelle* k) {
    const std::vector<Zeile> s = Sicht(f);
    std::vector<int64_t> soll(static_cast<size_t>(f.Zeilen().N()) + 1, 0);
    for (int32_t i = 1; i <= t.Anzahl; ++i)
        if (t[i].Aktiv == 1)
            for (const int32_t nr : Zaehlzeilen(art, s, t[i], k, i)) ++soll[static_cast<size_t>(nr)];
    if (art == Art::Spiegel) soll[25] = 0;
    int64_t summe = 0;
    for (const int64_t n : soll) summe += n;
    for (int32_t r = 1; r <= f.Zeilen().N(); ++r) {
        ASSERT_EQ(f.Zeilen().Anzahl(r), soll[static_cast<size_t>(r)]) << "NR " << r;
        const double p = summe ? static_cast<double>(static_cast<float>(100.0 / static_cast<double>(summe) *
                                                                         static_cast<double>(soll[static_cast<size_t>(r)])))
                               : 0.0;
        ASSERT_EQ(f.Zeilen().Prozent(r), p) << "NR " << r;
        ASSERT_EQ(f.Zeilen().Aktiv(r), 0) << "NR " << r;
    }
}

} // namespace

TEST_F(ReferenzFall, CountsAppliesAndPredicatesMatchThePlainRules) {
    for (const Eintrag& e : Alle()) {
        SCOPED_TRACE(e.name);
        for (int runde = 0; runde < 6; ++runde) {
            SCOPED_TRACE(runde);
            std::mt19937 g(static_cast<unsigned>(runde * 7919 + 17));
            FilterDaten d;
            Fuellen(d, g, runde == 5 ? 0 : 120, 600);
            std::unique_ptr<TFilter> f = e.machen(d.Umgebung());

            // counting from the draws, then from the project (the backlog filter has lags)
            Bereit = 1;
            ASSERT_TRUE(f->NeuBerechnen());
            if (e.art == Art::Rueckstand) {
                const std::vector<int32_t> lag = Rueckstaende(d.ziehungen);
                for (int z = 1; z <= 49; ++z) ASSERT_EQ(f->Zeilen().Anzahl(z), lag[static_cast<size_t>(z)]) << z;
            } else {
                ZaehlungPruefen(*f, e.art, d.ziehungen, &d.kombis);
            }
            if (f->Art().MenueAusKombifenster) {
                Bereit = 1;
                ASSERT_TRUE(f->NeuBerechnenAusKombifenster());
                ZaehlungPruefen(*f, e.art, d.kombis, &d.kombis);
            }

            // the predicates, then the applies, under the same rows
            Markieren(*f, g, runde);
            const std::vector<Zeile> s = Sicht(*f);
            f->PraedikateVorbereiten();
            std::vector<uint8_t> zSoll, kSoll, kBesteht;
            for (int32_t i = 1; i <= d.ziehungen.Anzahl; ++i) {
                const TZiehung& z = d.ziehungen[i];
                if (e.praedikate) {
                    ASSERT_EQ(f->Aktiv_AufdieGezogenen(i), Besteht(e.art, s, z, d.ziehungen)) << "draw " << i;
                }
                zSoll.push_back(z.Aktiv == 1 && !Faellt(e.art, s, z, d.ziehungen));
            }
            for (int32_t i = 1; i <= d.kombis.Anzahl; ++i) {
                const TKombination& k = d.kombis[i];
                if (e.praedikate) {
                    kBesteht.push_back(f->Aktiv_AufalleKombis(i));
                    ASSERT_EQ(kBesteht.back(), Besteht(e.art, s, k, d.ziehungen, &d.kombis, i)) << "combination " << i;
                }
                kSoll.push_back(k.Aktiv == 1 && !Faellt(e.art, s, k, d.ziehungen, &d.kombis, i));
            }
            const std::vector<uint8_t> vorher = AktivBytes(d.kombis);
            // the project first: applying to the draws can move the previous-draws
            // filter's reference draw
            Bereit = 1;
            ASSERT_TRUE(f->AnwendenAufProjekt());
            EXPECT_EQ(AktivBytes(d.kombis), kSoll);
            Bereit = 1;
            ASSERT_TRUE(f->AnwendenAufGezogene());
            EXPECT_EQ(AktivBytes(d.ziehungen), zSoll);
            // on an active combination the predicate said what the apply did
            if (e.praedikate)
                for (int32_t i = 1; i <= d.kombis.Anzahl; ++i)
                    if (vorher[static_cast<size_t>(i - 1)] == 1) {
                        ASSERT_EQ(kBesteht[static_cast<size_t>(i - 1)] != 0, d.kombis[i].Aktiv == 1) << i;
                    }
        }
    }
}

// Over a project large enough to be shared among the worker threads (with damaged
// records and scattered marks), each filter counts and applies as on one thread.
TEST_F(ReferenzFall, SharedAmongTheWorkersTheyCountAndApplyAsOnOneThread) {
    if (Parallel::Anzahl() < 2) GTEST_SKIP() << "one core";
    const int kombis = 2 * kParallelBlock + 4321;
    std::mt19937 g(4711);
    FilterDaten d;
    d.kombis.Anlegen(kombis);
    Fuellen(d, g, 120, kombis);
    for (const Eintrag& e : Alle()) {
        SCOPED_TRACE(e.name);
        WieAufEinemFaden(e.machen, d, 99);
    }
}
