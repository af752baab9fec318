// The system numbers on the board, the tickets written into a project, the two
// kinds of variation and the sorting and activation of their table.
#include "systems/Systemauswahl.h"
#include "systems/Variationen.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Systeme;

// A buffer holding a table of v numbers with these tickets.
std::unique_ptr<TSystemPuffer> Puffer(int v, const std::vector<std::array<uint8_t, 6>>& reihen) {
    auto p = std::make_unique<TSystemPuffer>();
    p->Bytes[1] = 2;
    p->Bytes[2] = 2;
    p->Bytes[3] = static_cast<uint8_t>(v);
    const auto n = static_cast<int32_t>(reihen.size());
    std::memcpy(&p->Bytes[8], &n, 4);
    for (size_t i = 0; i < reihen.size(); ++i) std::memcpy(&p->Bytes[12 + 6 * i], reihen[i].data(), 6);
    p->AnzahlSpielreihen = n;
    return p;
}

std::vector<uint8_t> Liste(const TVariationsTabelle& t, int32_t j) {
    const auto l = t.Liste(j);
    return {l.begin(), l.end()};
}

std::vector<uint8_t> Bereich(int von, int bis) {
    std::vector<uint8_t> z;
    for (int n = von; n <= bis; ++n) z.push_back(static_cast<uint8_t>(n));
    return z;
}

TEST(Systemauswahl, BoardClicksStopAtTheSystemsNumberCount) {
    TZahlenBrett b(7);
    for (int n = 1; n <= 7; ++n) b.Klick(n, 1);
    EXPECT_TRUE(b.Vollstaendig());
    b.Klick(1, 2);  // an unmarked cell with v marked: nothing
    EXPECT_EQ(b.MarkierteZahlen(), Bereich(1, 7));
    b.Klick(3, 1);  // a marked one loses its mark
    EXPECT_EQ(b.AnzahlMarkiert(), 6);
    EXPECT_FALSE(b.ZahlMarkiert(3));
    b.Klick(4, 2);
    EXPECT_TRUE(b.ZahlMarkiert(11));

    TZahlenBrett keins(0);  // no system loaded: a click never marks
    keins.Klick(1, 1);
    EXPECT_EQ(keins.AnzahlMarkiert(), 0);

    EXPECT_EQ(NochAuswaehlenText(1), QStringLiteral("Bitte noch 1 Zahl auswählen"));
    EXPECT_EQ(NochAuswaehlenText(7), QStringLiteral("Bitte noch 7 Zahlen auswählen"));
    EXPECT_EQ(NochAuswaehlenText(0), QString());
}

TEST(Systemauswahl, ToolsMarkExactlyVNumbers) {
    TZahlenBrett b(7);
    ErsteAuswaehlen(b, 7);
    EXPECT_EQ(b.MarkierteZahlen(), Bereich(1, 7));
    LetzteAuswaehlen(b, 7);
    EXPECT_EQ(b.MarkierteZahlen(), Bereich(43, 49));

    std::mt19937 zufall(7);
    for (int v : {7, 12, 25, 26, 40, 48, 49}) {
        b.SetzeGrenze(v);
        ZufaelligAuswaehlen(b, v, zufall);
        EXPECT_EQ(b.AnzahlMarkiert(), v) << v;
    }
    // a random choice is not always the same
    std::vector<std::vector<uint8_t>> gesehen;
    for (int i = 0; i < 5; ++i) {
        ZufaelligAuswaehlen(b, 9, zufall);
        gesehen.push_back(b.MarkierteZahlen());
    }
    EXPECT_NE(gesehen.front(), gesehen.back());
}

TEST(Systemauswahl, FilterRowsInAnyOrder) {
    TZahlZeilen zeilen;
    for (int i = 0; i < 49; ++i) zeilen[static_cast<size_t>(i)] = {static_cast<uint8_t>(49 - i), 0};  // sorted descending
    for (int n : {3, 17, 22, 30, 41, 44, 49}) zeilen[static_cast<size_t>(49 - n)].Aktiv = 1;
    TZahlenBrett b(7);
    ErsteAuswaehlen(b, 7);
    EXPECT_TRUE(ZeilenUebernehmen(b, 7, zeilen));
    EXPECT_EQ(b.MarkierteZahlen(), (std::vector<uint8_t>{3, 17, 22, 30, 41, 44, 49}));

    // v + 1 active rows: refused, marks kept
    zeilen[0].Aktiv = 1;
    zeilen[1].Aktiv = 1;  // 49 was active already; 48 makes eight
    ErsteAuswaehlen(b, 7);
    EXPECT_EQ(AktiveZeilen(zeilen), 8);
    EXPECT_FALSE(ZeilenUebernehmen(b, 7, zeilen));
    EXPECT_EQ(b.MarkierteZahlen(), Bereich(1, 7));
}

TEST(Systemvariationen, ListsOfThePartsExamples) {
    TVariationsTabelle innen, aussen;
    InnereVariationenBilden(innen, Bereich(1, 7));
    AeussereVariationenBilden(aussen, Bereich(1, 7));
    EXPECT_EQ(innen.MaxVariationen, 7);
    EXPECT_EQ(AnzahlInnereVariationen(innen), 7);
    EXPECT_EQ(Liste(innen, 1), Bereich(1, 7));
    EXPECT_EQ(Liste(innen, 2), (std::vector<uint8_t>{7, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Liste(innen, 7), (std::vector<uint8_t>{2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(Liste(aussen, 1), Bereich(1, 7));
    EXPECT_EQ(Liste(aussen, 2), Bereich(2, 8));
    EXPECT_EQ(Liste(aussen, 44), (std::vector<uint8_t>{44, 45, 46, 47, 48, 49, 1}));

    AeussereVariationenBilden(aussen, Bereich(43, 49));
    EXPECT_EQ(Liste(aussen, 2), (std::vector<uint8_t>{44, 45, 46, 47, 48, 49, 1}));
    EXPECT_EQ(Liste(aussen, 49), Bereich(42, 48));

    // every variation of a wider list against the rule it follows
    const std::vector<uint8_t> s = {2, 9, 15, 23, 31, 38, 40, 47, 49};
    InnereVariationenBilden(innen, s);
    AeussereVariationenBilden(aussen, s);
    for (int32_t j = 1; j <= 9; ++j)
        for (size_t p = 1; p <= 9; ++p)
            EXPECT_EQ(innen.Liste(j)[p - 1], s[((p + 9 - static_cast<size_t>(j)) % 9)]) << j << " " << p;
    for (int32_t j = 1; j <= 49; ++j)
        for (size_t k = 0; k < 9; ++k) EXPECT_EQ(aussen.Liste(j)[k], (s[k] + j - 2) % 49 + 1) << j;
}

TEST(Systemvariationen, TicketsWrittenAsCombinations) {
    const auto p = Puffer(10, {{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}});
    const std::vector<uint8_t> s = {3, 8, 11, 12, 20, 25, 30, 41, 44, 49};
    KombiTabelle t(10);
    for (int32_t i = 1; i <= 5; ++i) t[i] = TKombination{i, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, 0, {9, 9, 9}};
    t.Anzahl = 5;

    ASSERT_TRUE(SpielreihenSchreiben(t, *p, s, true));
    ASSERT_EQ(t.Anzahl, 7);
    EXPECT_EQ(t[5].Aktiv, 0);  // the project before stays
    const TKombination& a = t[6];
    const TKombination& b = t[7];
    EXPECT_EQ(a.NR, 6);
    EXPECT_EQ(b.NR, 7);
    EXPECT_EQ(std::vector<uint8_t>(a.Z, a.Z + 6), (std::vector<uint8_t>{3, 8, 11, 12, 20, 25}));
    EXPECT_EQ(std::vector<uint8_t>(b.Z, b.Z + 6), (std::vector<uint8_t>{20, 25, 30, 41, 44, 49}));
    for (const TKombination* k : {&a, &b}) {
        EXPECT_EQ(k->Aktiv, 1);
        for (uint16_t h : k->T) EXPECT_EQ(h, 0);
        for (uint8_t r : k->Reserve) EXPECT_EQ(r, 0);
    }

    // new: the project is replaced
    ASSERT_TRUE(SpielreihenSchreiben(t, *p, s, false));
    EXPECT_EQ(t.Anzahl, 2);
    EXPECT_EQ(t[1].NR, 1);

    // the limit: exactly full is taken, one more is refused with the table unchanged
    t.Anzahl = 8;
    EXPECT_TRUE(SpielreihenSchreiben(t, *p, s, true));
    EXPECT_EQ(t.Anzahl, 10);
    t.Anzahl = 9;
    EXPECT_FALSE(SpielreihenSchreiben(t, *p, s, true));
    EXPECT_EQ(t.Anzahl, 9);
    // a number list shorter than the system
    EXPECT_FALSE(SpielreihenSchreiben(t, *p, std::vector<uint8_t>(s.begin(), s.begin() + 9), false));
    EXPECT_EQ(t.Anzahl, 9);
}

// The exchange sort of neighbours as the grid's sort buttons describe it.
void Austauschsortieren(TVariationsTabelle& t, int spalte, bool auf) {
    auto key = [&](const TTrefferSummenZeile& z) -> int64_t {
        return spalte == 1 ? z.Variation : spalte == 9 ? z.Aktiv : z.Summe[static_cast<size_t>(spalte - 2)];
    };
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (int32_t i = 1; i < t.MaxTreffersummen; ++i) {
            const int64_t a = key(t.Zeile(i)), b = key(t.Zeile(i + 1));
            if (auf ? a > b : a < b) {
                std::swap(t.Zeile(i), t.Zeile(i + 1));
                getauscht = true;
            }
        }
    }
}

TEST(Systemvariationen, SortingKeepsEqualKeysInOrderAsTheExchangeSort) {
    std::mt19937 zufall(11);
    for (int runde = 0; runde < 200; ++runde) {
        TVariationsTabelle t;
        t.MaxTreffersummen = static_cast<int32_t>(zufall() % 50);
        for (int32_t r = 1; r <= t.MaxTreffersummen; ++r) {
            TTrefferSummenZeile& z = t.Zeile(r);
            z.Variation = r;
            for (int64_t& s : z.Summe) s = static_cast<int64_t>(zufall() % 4) - 1;  // many ties, a negative key
            z.Aktiv = static_cast<uint8_t>(zufall() % 2);
        }
        const int spalte = 1 + static_cast<int>(zufall() % 9);
        const bool auf = zufall() % 2 == 0;
        TVariationsTabelle erwartet = t;
        Austauschsortieren(erwartet, spalte, auf);
        VariationenSortieren(t, spalte, auf);
        for (int32_t r = 1; r <= t.MaxTreffersummen; ++r)
            ASSERT_EQ(t.Zeile(r).Variation, erwartet.Zeile(r).Variation) << runde << " col " << spalte;
    }
}

TEST(Systemvariationen, ActivationAndCellTexts) {
    TVariationsTabelle t;
    EXPECT_EQ(VariationZellText(t, 1, 1), QString());  // no rows: every cell empty
    t.MaxTreffersummen = 3;
    for (int32_t r = 1; r <= 3; ++r) t.Zeile(r) = {r, {10 * r, 1, 2, 3, 4, 5, 6}, 0};
    VariationenSetzen(t, 2, 60, 1);
    EXPECT_EQ(AktiveVariationen(t), 2);
    AlleVariationenUmschalten(t);
    EXPECT_EQ(AktiveVariationen(t), 1);
    EXPECT_EQ(t.Zeile(49).Aktiv, 0);  // all 49 slots, beyond the rows too
    AlleVariationenSetzen(t, 1);
    EXPECT_EQ(t.Zeile(49).Aktiv, 1);
    AlleVariationenSetzen(t, 0);
    EXPECT_EQ(t.Zeile(49).Aktiv, 0);
    t.Zeile(2).Aktiv = 1;
    const QStringList zeile2 = {"2", "20", "1", "2", "3", "4", "5", "6", "T"};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(VariationZellText(t, c, 2), zeile2[c - 1]) << c;
    EXPECT_EQ(VariationZellText(t, 9, 1), QStringLiteral("F"));
    EXPECT_EQ(VariationZellText(t, 1, 4), QString());
}

} // namespace
