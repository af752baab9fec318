#pragma once
// Small draw and combination tables for the filter tests, and an environment that
// records what a filter tells its windows.
#include "filters/common/Filter.h"
#include "project/Generierung.h"

#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

struct Aufzeichnung {
    int tabelle = 0, ziehungen = 0, projekt = 0, treffer = 0;
    std::vector<std::pair<Ort, QString>> texte;
    std::vector<int32_t> gezeigt;  // draws scrolled into view
    std::vector<bool> fenster;     // show / hide
};

using Sechs = std::array<uint8_t, 6>;

inline void Hinzufuegen(ZiehungsTabelle& t, const Sechs& z, uint8_t aktiv = 1) {
    TZiehung& e = t[++t.Anzahl];
    e = TZiehung{};
    e.NR = static_cast<int16_t>(t.Anzahl);
    for (int i = 0; i < 6; ++i) e.Z[i] = z[static_cast<size_t>(i)];
    e.Aktiv = aktiv;
}

inline void Hinzufuegen(KombiTabelle& t, const Sechs& z, uint8_t aktiv = 1) {
    TKombination& e = t[++t.Anzahl];
    e = TKombination{};
    e.NR = t.Anzahl;
    for (int i = 0; i < 6; ++i) e.Z[i] = z[static_cast<size_t>(i)];
    e.Aktiv = aktiv;
}

// Six different numbers of 1..49 at random, ascending.
inline Sechs ZufaelligeSechs(std::mt19937& g) {
    std::array<uint8_t, 49> z{};
    for (size_t i = 0; i < 49; ++i) z[i] = static_cast<uint8_t>(i + 1);
    std::shuffle(z.begin(), z.end(), g);
    Sechs s{};
    std::copy_n(z.begin(), 6, s.begin());
    std::sort(s.begin(), s.end());
    return s;
}

template <class R>
std::vector<uint8_t> AktivBytes(const Tabelle<R>& t) {
    std::vector<uint8_t> v;
    for (const R& e : t) v.push_back(e.Aktiv);
    return v;
}

// Tables and recorder for one test; the filter gets them through its environment.
struct FilterDaten {
    ZiehungsTabelle ziehungen{kMaxZiehungen};
    KombiTabelle kombis{1000};
    Aufzeichnung a;

    TFilterUmgebung Umgebung() {
        TFilterUmgebung u;
        u.Ziehungen = &ziehungen;
        u.Kombinationen = &kombis;
        u.Fortschritt = [this](Ort o, const QString& t) { a.texte.emplace_back(o, t); };
        u.NeuZeichnen = [this](Ort o) { ++(o == Ort::Ziehungen ? a.ziehungen : a.projekt); };
        u.TabelleNeuZeichnen = [this] { ++a.tabelle; };
        u.TrefferSummen = [this] { ++a.treffer; };
        u.ZiehungZeigen = [this](int32_t i) { a.gezeigt.push_back(i); };
        u.Zeigen = [this](bool b) { a.fenster.push_back(b); };
        return u;
    }
};

// A filter's count from the project and its apply to the project give, shared
// among the worker threads, the rows and marks that they give on one thread; the
// project of `d` must be large enough to be shared (kParallelBlock). The rows are
// marked at random from `saat`; the project's marks are restored after each run.
inline void WieAufEinemFaden(const std::function<std::unique_ptr<TFilter>(TFilterUmgebung)>& machen, FilterDaten& d,
                             uint32_t saat) {
    struct Ergebnis {
        bool gezaehlt = false, angewandt = false;
        std::vector<int32_t> anzahl;
        std::vector<uint8_t> aktiv;
    };
    ASSERT_TRUE(Verteilt(d.kombis.Anzahl) || Parallel::Anzahl() < 2);
    const std::vector<uint8_t> vorher = AktivBytes(d.kombis);
    auto lauf = [&](int faeden) {
        Parallel::SetzeHoechstzahl(faeden);
        for (int32_t i = 1; i <= d.kombis.Anzahl; ++i) d.kombis[i].Aktiv = vorher[static_cast<size_t>(i - 1)];
        std::unique_ptr<TFilter> f = machen(d.Umgebung());
        Ergebnis e;
        Bereit = 1;
        e.gezaehlt = f->NeuBerechnenAusKombifenster();
        std::mt19937 g(saat);
        for (int32_t r = 1; r <= f->Zeilen().N(); ++r) {
            e.anzahl.push_back(f->Zeilen().Anzahl(r));
            f->Zeilen().Aktiv(r) = g() % 3 != 0;
        }
        Bereit = 1;
        e.angewandt = f->AnwendenAufProjekt();
        e.aktiv = AktivBytes(d.kombis);
        Parallel::SetzeHoechstzahl(0);
        return e;
    };
    const Ergebnis eins = lauf(1), alle = lauf(0);
    EXPECT_EQ(eins.gezaehlt, alle.gezaehlt);
    EXPECT_TRUE(eins.anzahl == alle.anzahl) << "counts";
    EXPECT_EQ(eins.angewandt, alle.angewandt);
    EXPECT_TRUE(eins.aktiv == alle.aktiv) << "marks";
    EXPECT_NE(eins.aktiv, vorher) << "the apply cleared nothing";
    for (int32_t i = 1; i <= d.kombis.Anzahl; ++i) d.kombis[i].Aktiv = vorher[static_cast<size_t>(i - 1)];
}

// The project of all 13983816 combinations (made once per test program), every
// combination active.
inline KombiTabelle& VolleTabelle() {
    static KombiTabelle t = [] {
        KombiTabelle k(kAlleKombinationen);
        ErstelleAlleKombis(k);
        return k;
    }();
    for (TKombination& e : t) e.Aktiv = 1;
    return t;
}
