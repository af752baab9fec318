#include "filters/common/Zaehltabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TZaehlTabelle MitAnzahlen(const std::vector<int32_t>& anzahlen) {
    TZaehlTabelle t;
    t.Anlegen(static_cast<int32_t>(anzahlen.size()));
    for (size_t i = 0; i < anzahlen.size(); ++i) t.Anzahl(static_cast<int32_t>(i + 1)) = anzahlen[i];
    return t;
}

std::string Aktive(const TZaehlTabelle& t) {
    std::string s;
    for (int32_t p = 1; p <= t.N(); ++p) s += t.Aktiv(t.Rang(p)) ? '1' : '0';
    return s;
}

} // namespace

TEST(Zaehltabelle, PercentagesInDoubleThenFloatAndTheBarScale) {
    TZaehlTabelle t = MitAnzahlen({1, 2, 0, 3});
    t.Prozente(t.SummeAnzahl());
    for (int32_t r = 1; r <= 4; ++r) {
        const double erwartet = static_cast<float>((100.0 / 6) * t.Anzahl(r));
        EXPECT_EQ(t.Prozent(r), erwartet) << r;
    }
    EXPECT_EQ(t.Groesster(), static_cast<double>(static_cast<float>(50.0)));
    // kept in double precision on request
    t.Prozente(7, true);
    EXPECT_EQ(t.Prozent(1), 100.0 / 7);
    // a divisor of 0 leaves every percentage and the scale at 0
    t.Prozente(0);
    for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(t.Prozent(r), 0.0);
    EXPECT_EQ(t.Groesster(), 0.0);
    // negative values (lags of -1) never raise the scale above 0
    TZaehlTabelle l = MitAnzahlen({-1, -1});
    l.Prozente(l.SummeAnzahl());
    EXPECT_EQ(l.Prozent(1), 50.0);
    TZaehlTabelle m = MitAnzahlen({-3, 1});
    m.Prozente(m.SummeAnzahl());
    EXPECT_EQ(m.Prozent(1), 150.0);
    EXPECT_EQ(m.Prozent(2), -50.0);
    EXPECT_EQ(m.Groesster(), 150.0);
}

TEST(Zaehltabelle, BestPercentRule) {
    struct Fall {
        std::vector<int32_t> anzahlen;
        int32_t prozent;
        const char* aktiv;
    } faelle[] = {
        {{0, 3, 10, 20}, 50, "0001"},          // max 20, min 3, Trunc(8.5) = 8: from 11
        {{0, 3, 10, 20}, 90, "0011"},          // Trunc(1.7) = 1: from 4
        {{10, 84, 85, 110}, 25, "0011"},       // Trunc(75) = 75: from 85
        {{1, 29, 30, 59}, 50, "0111"},         // 58 / 100.0 * 50 = 28.999...: from 29, not 30
        {{0, 3, 10, 20}, 0, "0000"},           // 0: nothing
        {{0, 3, 10, 20}, 100, "0111"},         // 100: every count other than 0
        {{5, 5, 5}, 50, "111"},                // max = min
        {{0, 0, 0}, 50, "000"},                // no positive count
        {{0, 0, 0}, 1, "000"},
        {{-1, -1, -1}, 50, "000"},             // lags of an empty draw table: span -2^31
        {{-1, -1, -1}, 99, "000"},
        {{-1, 0, -1}, 100, "101"},             // 100 % means "count other than 0"
        {{2147483647, 1}, 50, "10"},
    };
    for (const Fall& f : faelle) {
        TZaehlTabelle t = MitAnzahlen(f.anzahlen);
        t.Alle(1);
        t.BestenProzent(f.prozent);
        EXPECT_EQ(Aktive(t), f.aktiv) << f.prozent << " " << f.anzahlen.size();
    }
}

TEST(Zaehltabelle, ActivationToolsWorkOnPositionsAndStayInsideTheTable) {
    TZaehlTabelle t = MitAnzahlen({0, 1, 2, 3, 4, 5});
    // the position order reversed: position p holds class 7 - p
    std::reverse(t.Ordnung().begin() + 1, t.Ordnung().end());
    struct Fall {
        const char* name;
        void (*tun)(TZaehlTabelle&);
        const char* aktiv;  // by position, from "000000"
    } faelle[] = {
        {"setzen 2", [](TZaehlTabelle& x) { x.Setzen(2, 1); }, "010000"},
        {"setzen 0 und 7", [](TZaehlTabelle& x) { x.Setzen(0, 1), x.Setzen(7, 1); }, "000000"},
        {"umschalten", [](TZaehlTabelle& x) { x.Umschalten(3), x.Umschalten(4), x.Umschalten(4); }, "001000"},
        {"umschalten ausserhalb", [](TZaehlTabelle& x) { x.Umschalten(-1), x.Umschalten(99); }, "000000"},
        {"bis hierher 3", [](TZaehlTabelle& x) { x.BisHierher(3, 1); }, "111000"},
        {"bis hierher 0", [](TZaehlTabelle& x) { x.BisHierher(0, 1); }, "000000"},
        {"bis hierher 99", [](TZaehlTabelle& x) { x.BisHierher(99, 1); }, "111111"},
        {"ab hier 5", [](TZaehlTabelle& x) { x.AbHier(5, 1); }, "000011"},
        {"ab hier 0", [](TZaehlTabelle& x) { x.AbHier(0, 1); }, "111111"},
        {"ab hier 7", [](TZaehlTabelle& x) { x.AbHier(7, 1); }, "000000"},
        {"ab zeile 4 anzahl 20", [](TZaehlTabelle& x) { x.AbZeile(4, 20, 1); }, "000111"},
        {"ab zeile 2 anzahl 2", [](TZaehlTabelle& x) { x.AbZeile(2, 2, 1); }, "011000"},
        {"ab zeile anzahl 0", [](TZaehlTabelle& x) { x.AbZeile(2, 0, 1); }, "000000"},
        {"ab zeile 0", [](TZaehlTabelle& x) { x.AbZeile(0, 3, 1); }, "000000"},
        {"ab zeile grosse anzahl", [](TZaehlTabelle& x) { x.AbZeile(6, 2147483647, 1); }, "000001"},
        {"alle", [](TZaehlTabelle& x) { x.Alle(1); }, "111111"},
        {"tauschen", [](TZaehlTabelle& x) { x.Setzen(1, 1), x.Tauschen(); }, "011111"},
        // counts by position: 5 4 3 2 1 0
        {"100 %", [](TZaehlTabelle& x) { x.HundertProzent(); }, "111110"},
        {"anzahl 1 bis 3 fuegt hinzu", [](TZaehlTabelle& x) { x.Setzen(1, 1), x.AnzahlVonBis(1, 3); }, "101110"},
        {"anzahl leer", [](TZaehlTabelle& x) { x.AnzahlVonBis(4, 2); }, "000000"},
        {"anzahl 2 bis 4 aus", [](TZaehlTabelle& x) { x.Alle(1), x.AnzahlSetzen(2, 4, 0); }, "100011"},
        {"anzahl 4 bis 2 aus", [](TZaehlTabelle& x) { x.Alle(1), x.AnzahlSetzen(4, 2, 0); }, "111111"},
    };
    for (const Fall& f : faelle) {
        TZaehlTabelle x = t;
        f.tun(x);
        EXPECT_EQ(Aktive(x), f.aktiv) << f.name;
        EXPECT_EQ(x.AnzahlAktive(), static_cast<int32_t>(std::count(f.aktiv, f.aktiv + 6, '1'))) << f.name;
    }
}

TEST(Zaehltabelle, RefillRestoresTheNaturalOrderAndDeactivates) {
    TZaehlTabelle t;
    t.Anlegen(5, 1);
    std::reverse(t.Ordnung().begin() + 1, t.Ordnung().end());
    t.Alle(1);
    t.Anzahl(2) = 9;
    t.Zusatz(0, 2) = 4;
    t.Prozente(9);
    t.Grundordnung();
    EXPECT_EQ(t.Rang(1), 1);
    EXPECT_EQ(t.AnzahlAktive(), 0);
    EXPECT_EQ(t.Anzahl(2), 9);
    t.Neu(-1);
    EXPECT_EQ(t.Anzahl(2), -1);
    EXPECT_EQ(t.Prozent(2), 0.0);
    EXPECT_EQ(t.Groesster(), 0.0);
    EXPECT_EQ(t.Zusatz(0, 2), 4);
    t.Neu(0, true);
    EXPECT_EQ(t.Zusatz(0, 2), 0);
}
