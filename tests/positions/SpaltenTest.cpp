// The two column filters and the digit filter: column tables of one row per number
// (digit) and position.
#include "PositionsHilfen.h"

#include "filters/position/Zahlenspalten.h"
#include "filters/position/Ziffern.h"

#include <QLocale>

namespace {

using K = TZahlenSpaltenKlassen;
using Spalten = PositionsTest;
using Spalten2 = PositionsTest;
using Ziffern = PositionsTest;

// The position of number z in column k's current order.
int32_t Position(const TFilter& f, int k, int32_t z) {
    for (int32_t p = 1; p <= 49; ++p)
        if (f.Zeilen().Rang(k, p) == K::Klasse(k, z)) return p;
    return 0;
}

// The plain column rule: for each position k scan the 49 rows of column k in their
// current order for the record's number; an inactive one fails it.
template <class R>
bool SpaltenBestehen(const TFilter& f, const R& e) {
    for (int k = 1; k <= 6; ++k)
        for (int32_t p = 1; p <= 49; ++p) {
            const int32_t r = f.Zeilen().Rang(k, p);
            if (f.Schluessel(r, 0) == e.Z[k - 1] && f.Zeilen().Aktiv(r) == 0) return false;
        }
    return true;
}

// The plain digit test: in each of the twelve columns some active row holds the digit.
template <class R>
bool ZiffernBestehen(const TFilter& f, const R& e) {
    for (int c = 1; c <= 12; ++c) {
        const uint8_t z = e.Z[(c - 1) / 2];
        if (z > 99) continue;
        const int d = c % 2 == 1 ? z / 10 : z % 10;
        bool gefunden = false;
        for (int32_t p = 1; p <= 10; ++p) {
            const int32_t r = f.Zeilen().Rang(c, p);
            gefunden = gefunden || (f.Schluessel(r, 0) == d && f.Zeilen().Aktiv(r) == 1);
        }
        if (!gefunden) return false;
    }
    return true;
}

// Applying to the project equals the plain rule on every active combination.
template <class B>
void WieDieRegel(TFilter& f, FilterDaten& d, B&& besteht) {
    std::vector<uint8_t> erwartet;
    for (const TKombination& e : d.kombis) erwartet.push_back(e.Aktiv == 1 && besteht(f, e));
    const auto vorher = AktivBytes(d.kombis);
    Bereit = 1;
    ASSERT_TRUE(f.AnwendenAufProjekt());
    EXPECT_EQ(AktivBytes(d.kombis), erwartet);
    for (size_t i = 0; i < vorher.size(); ++i) d.kombis[static_cast<int32_t>(i + 1)].Aktiv = vorher[i];
}

// Every column sorted by its count, descending.
void SpaltenSortieren(TFilter& f) {
    for (int32_t s = 1; s <= static_cast<int32_t>(f.Art().Spalten.size()); ++s)
        if (f.Art().Spalten[static_cast<size_t>(s - 1)].sortiertNach == Inhalt::Prozent) f.Sortieren(s, false);
}

} // namespace

TEST_F(Spalten, CountsPerPositionAndThePositionRule) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Sechs& z : {Sechs{1, 5, 9, 20, 30, 40}, Sechs{1, 6, 10, 21, 31, 41}, Sechs{1, 7, 11, 22, 32, 49},
                           Sechs{2, 8, 12, 23, 33, 44}, Sechs{3, 4, 13, 24, 34, 45}, Sechs{4, 9, 14, 25, 35, 46},
                           Sechs{5, 10, 15, 26, 36, 47}, Sechs{6, 11, 16, 27, 37, 48}, Sechs{7, 12, 17, 28, 38, 49},
                           Sechs{8, 13, 18, 29, 39, 49}})
        Hinzufuegen(d.ziehungen, z);
    TZahlenSpaltenFilter f{d.Umgebung()};
    Bereit = 0;
    f.Erzeugt();  // unguarded at creation
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.Zeilen().SummeAnzahl(k), 10) << k;
    EXPECT_EQ(f.Zeilen().Anzahl(K::Klasse(1, 1)), 3);
    EXPECT_EQ(f.Zelltext(3, 1), "30,00");
    EXPECT_EQ(f.Zeilen().Anzahl(K::Klasse(6, 49)), 3);
    EXPECT_EQ(f.Zelltext(21, 49), "49");
    QLocale::setDefault(QLocale::system());
    // "Alles aktivieren" leaves the 30 rows outside the position range inactive
    ASSERT_TRUE(f.Alle(1));
    const TFilterStatus s = f.Status();
    EXPECT_EQ(s.Elemente, "294");
    EXPECT_EQ(s.Aktive, 264);
    EXPECT_EQ(s.Inaktive, 30);
    // a click on 45 in column 1 changes nothing; command 16 activates it, a swap
    // clears it and a second swap keeps it inactive
    f.Alle(0);
    ASSERT_TRUE(f.ZelleGeklickt(4, 45));
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 45)), 0);
    ASSERT_TRUE(f.ZelleGeklickt(4, 44));
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 44)), 1);
    f.Befehl(16, 1, 45);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 45)), 1);
    Bereit = 1;
    f.Tauschen();
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 45)), 0);
    Bereit = 1;
    f.Tauschen();
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 45)), 0);
    // the best percent of a column of zeros leaves it inactive
    f.Alle(0);
    for (const int32_t p : {1, 50, 99, 100}) {
        f.Aktiviere_X_Prozent(p);
        int aktiv = 0;
        for (int32_t z = 1; z <= 49; ++z) aktiv += f.Zeilen().Aktiv(K::Klasse(1, z)) == 1 && f.Zeilen().Anzahl(K::Klasse(1, z)) == 0;
        EXPECT_EQ(aktiv, 0) << p;
    }
}

TEST_F(Spalten, RowsBeforTheFirstAndAfterTheLastActiveRow) {
    TZahlenSpaltenFilter f{d.Umgebung()};
    // column 1: position 2 active; column 2: none; column 3: 48 active (in range 3..46)
    f.Zeilen().Aktiv(K::Klasse(1, 2)) = 1;
    f.Zeilen().Aktiv(K::Klasse(3, 45)) = 1;
    f.Befehl(22, 3, 0);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 1)), 1);
    EXPECT_EQ(f.Zeilen().AnzahlAktive(), 2 + 1 + 3);
    EXPECT_EQ(f.Zeilen().ErsteAktive(2), 0);
    for (const int32_t z : {42, 43, 44}) EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(3, z)), 1) << z;
    // after the last: 45 + 3 in column 3 reaches 48, the rule clears 47 and 48
    f.Befehl(23, 3, 0);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(3, 46)), 1);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(3, 47)), 0);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(3, 48)), 0);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 5)), 1);
    // positions are those of the current order
    f.Zeilen().Alle(0);
    f.Sortieren(1, false);  // column 1 by number, descending: position 1 holds 49
    f.Zeilen().Setzen(1, 10, 1);  // number 40
    f.Befehl(22, 2, 0);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 41)), 1);
    EXPECT_EQ(f.Zeilen().Aktiv(K::Klasse(1, 42)), 1);
}

TEST_F(Spalten, ApplyEqualsThePlainColumnRuleAfterSorting) {
    ZufallsTabellen(d, zufall, 400, true);
    TZahlenSpaltenFilter f{d.Umgebung()};
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnenAusKombifenster());
    for (const unsigned dichte : {0u, 90u, 97u, 100u}) {
        ZufallsAktivierung(f, zufall, dichte);
        SpaltenSortieren(f);
        WieDieRegel(f, d, [](const TFilter& g, const TKombination& e) { return SpaltenBestehen(g, e); });
    }
    // with every in-range row active every sorted combination passes
    f.Alle(1);
    for (TKombination& e : d.kombis)
        if (KombiGueltig(e.Z, 6)) {
            ASSERT_TRUE(f.Aktiv_AufalleKombis(e.NR));
        }
}

TEST_F(Spalten2, TheCascadeCountsEachColumnUnderTheActiveRowsOfTheOneBefore) {
    ZufallsTabellen(d, zufall, 300);
    TZahlenSpaltenFilter2 f{d.Umgebung()};
    Bereit = 0;
    f.Erzeugt();
    int64_t aktiv = 0;
    for (const TZiehung& e : d.ziehungen) aktiv += e.Aktiv;
    EXPECT_EQ(f.Zeilen().SummeAnzahl(1), aktiv);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(f.Zeilen().SummeAnzahl(k), 0);
    // the plain count of column k: scan column k - 1 for the draw's (k-1)-th number
    const auto geprueft = [&](int k) {
        std::vector<int32_t> erwartet(50, 0);
        for (const TZiehung& e : d.ziehungen) {
            if (e.Aktiv != 1) continue;
            for (int32_t p = 1; p <= 49; ++p) {
                const int32_t r = f.Zeilen().Rang(k - 1, p);
                if (f.Zeilen().Aktiv(r) == 1 && f.Schluessel(r, 0) == e.Z[k - 2]) ++erwartet[e.Z[k - 1]];
            }
        }
        for (int32_t z = 1; z <= 49; ++z) ASSERT_EQ(f.Zeilen().Anzahl(K::Klasse(k, z)), erwartet[static_cast<size_t>(z)]) << k << " " << z;
    };
    // activating rows of column 1 (sorted) fills column 2
    f.Sortieren(2, false);
    for (int32_t p = 1; p <= 5; ++p) ASSERT_TRUE(f.ZelleGeklickt(4, p));
    geprueft(2);
    // rows of columns 2 and 3 fill 3 and 4
    f.SpalteHundertProzent(2);
    geprueft(3);
    f.Befehl(15, 3, 10);
    geprueft(4);
    f.SpalteHundertProzent(4);
    f.SpalteHundertProzent(5);
    ASSERT_GT(f.Zeilen().SummeAnzahl(6), 0);
    ASSERT_GT(f.Zeilen().AnzahlAktive(), 0);
    // toggling column 3 counts 4 anew and empties 5 and 6; toggling 6 counts nothing
    f.SpalteHundertProzent(6);
    const auto spalte6 = f.Zeilen().SummeAnzahl(6);
    ASSERT_TRUE(f.ZelleGeklickt(24, 20));
    EXPECT_EQ(f.Zeilen().SummeAnzahl(6), spalte6);
    ASSERT_TRUE(f.ZelleGeklickt(12, 10));
    geprueft(4);
    EXPECT_EQ(f.Zeilen().SummeAnzahl(5), 0);
    EXPECT_EQ(f.Zeilen().SummeAnzahl(6), 0);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(f.Zeilen().ErsteAktive(k), 0) << k;
    // a refused click (number 45 of column 1) still counts column 2 anew
    f.SpalteHundertProzent(2);
    ASSERT_GT(f.Zeilen().ErsteAktive(2), 0);
    ASSERT_TRUE(f.ZelleGeklickt(4, Position(f, 1, 45)));
    EXPECT_EQ(f.Zeilen().ErsteAktive(2), 0);
    // a swap counts nothing anew: column 2 keeps counts of the old activation
    const auto vorher = f.Zeilen().SummeAnzahl(2);
    Bereit = 1;
    ASSERT_TRUE(f.Tauschen());
    EXPECT_EQ(f.Zeilen().SummeAnzahl(2), vorher);
}

TEST_F(Spalten2, HundredPercentInAllColumnsAndTheSpanBetweenTwoPercentages) {
    ZufallsTabellen(d, zufall, 300);
    TZahlenSpaltenFilter2 f{d.Umgebung()}, g{d.Umgebung()};
    Bereit = 1;
    ASSERT_TRUE(f.HundertProzent());
    EXPECT_EQ(Bereit, 0);
    Bereit = 1;
    ASSERT_TRUE(g.NeuBerechnen());
    for (int k = 1; k <= 6; ++k) g.Befehl(8, k, 0);
    for (int32_t r = 1; r <= 294; ++r) {
        ASSERT_EQ(f.Zeilen().Anzahl(r), g.Zeilen().Anzahl(r)) << r;
        ASSERT_EQ(f.Zeilen().Aktiv(r), g.Zeilen().Aktiv(r)) << r;
    }
    // the cascade's "100 %" needs Bereit = 1
    Bereit = 2;
    EXPECT_FALSE(f.HundertProzent());
    // von > bis: every row inactive, though the cascade ran
    f.Befehl(21, 60, 40);
    EXPECT_EQ(f.Zeilen().AnzahlAktive(), 0);
    // counts 0, 3, 10, 20 in column 1: 50..100 keeps 20, 0..50 keeps 3 and 10
    FilterDaten e;
    const Sechs klein[] = {{1, 10, 20, 30, 40, 49}, {2, 10, 20, 30, 40, 49}, {3, 10, 20, 30, 40, 49}, {4, 10, 20, 30, 40, 49}};
    for (int i = 0; i < 3; ++i) Hinzufuegen(e.ziehungen, klein[1]);
    for (int i = 0; i < 10; ++i) Hinzufuegen(e.ziehungen, klein[2]);
    for (int i = 0; i < 20; ++i) Hinzufuegen(e.ziehungen, klein[3]);
    TZahlenSpaltenFilter2 h{e.Umgebung()};
    Bereit = 1;
    ASSERT_TRUE(h.NeuBerechnen());
    h.Aktiviere_X_Bis_Y_Prozent(50, 100);
    EXPECT_EQ(h.Zeilen().ErsteAktive(1), h.Zeilen().LetzteAktive(1));
    EXPECT_EQ(h.Zeilen().Aktiv(K::Klasse(1, 4)), 1);
    h.Aktiviere_X_Bis_Y_Prozent(0, 50);
    EXPECT_EQ(h.Zeilen().Aktiv(K::Klasse(1, 2)), 1);
    EXPECT_EQ(h.Zeilen().Aktiv(K::Klasse(1, 3)), 1);
    EXPECT_EQ(h.Zeilen().Aktiv(K::Klasse(1, 4)), 0);
    // column 2 was counted under rows 2 and 3 of column 1
    EXPECT_EQ(h.Zeilen().SummeAnzahl(2), 13);
}

TEST_F(Ziffern, DigitsOfTheNumbersAndTheDigitTest) {
    TZiffernFilter f{d.Umgebung()};
    Hinzufuegen(d.ziehungen, {7, 12, 23, 34, 40, 49});
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnen());
    const struct {
        int spalte, ziffer;
    } faelle[] = {{1, 0}, {2, 7}, {3, 1}, {4, 2}, {9, 4}, {10, 0}, {11, 4}, {12, 9}};
    for (const auto& c : faelle) EXPECT_EQ(f.Zeilen().Anzahl(TZiffernKlassen::Klasse(c.spalte, c.ziffer)), 1) << c.spalte;
    EXPECT_EQ(f.Zeilen().SummeAnzahl(), 12);
    EXPECT_EQ(f.Status().Elemente, "120");
    // a column with no active row fails every record
    f.Alle(1);
    EXPECT_TRUE(f.Aktiv_AufdieGezogenen(1));
    f.Zeilen().Alle(0, 5);
    EXPECT_FALSE(f.Aktiv_AufdieGezogenen(1));
    // an inactive record passes both predicates
    d.ziehungen[1].Aktiv = 0;
    EXPECT_TRUE(f.Aktiv_AufdieGezogenen(1));
    // the draws apply runs while Abbruch is 1; the project apply does not
    d.ziehungen[1].Aktiv = 1;
    Abbruch = 1;
    Bereit = 1;
    EXPECT_TRUE(f.AnwendenAufGezogene());
    EXPECT_EQ(d.ziehungen[1].Aktiv, 0);
    Bereit = 1;
    EXPECT_FALSE(f.AnwendenAufProjekt());
    Abbruch = 0;
    // a damaged number of three digits is never counted and fails no column
    d.ziehungen.Anzahl = 0;
    Hinzufuegen(d.ziehungen, {7, 12, 23, 34, 40, 250});
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnen());
    EXPECT_EQ(f.Zeilen().SummeAnzahl(), 10);
    EXPECT_EQ(f.Zeilen().SummeAnzahl(11) + f.Zeilen().SummeAnzahl(12), 0);
    f.Zeilen().HundertProzent();
    EXPECT_TRUE(f.Aktiv_AufdieGezogenen(1));
}

TEST_F(Ziffern, ApplyEqualsThePlainDigitTestAfterSorting) {
    ZufallsTabellen(d, zufall, 400, true);
    TZiffernFilter f{d.Umgebung()};
    Bereit = 1;
    ASSERT_TRUE(f.NeuBerechnenAusKombifenster());
    for (const unsigned dichte : {0u, 70u, 95u, 100u}) {
        ZufallsAktivierung(f, zufall, dichte);
        SpaltenSortieren(f);
        WieDieRegel(f, d, [](const TFilter& g, const TKombination& e) { return ZiffernBestehen(g, e); });
    }
}

TEST_F(PositionsTest, PredicatesOfTheColumnTablesSayWhatTheirApplyDoes) {
    for (const unsigned dichte : {0u, 80u, 97u, 100u}) {
        FilterDaten e;
        ZufallsTabellen(e, zufall, 300, true);
        TZahlenSpaltenFilter s{e.Umgebung()};
        TZahlenSpaltenFilter2 a{e.Umgebung()};
        TZiffernFilter z{e.Umgebung()};
        for (TFilter* f : std::initializer_list<TFilter*>{&s, &a, &z}) {
            Bereit = 1;
            ASSERT_TRUE(f->NeuBerechnen());
            ZufallsAktivierung(*f, zufall, dichte);
            SpaltenSortieren(*f);
            PraedikateWieAnwenden(*f, e);
        }
    }
}

// The script commands of the column tables, table-driven: the rows (class numbers)
// each leaves active and Bereit afterwards.
TEST_F(PositionsTest, ScriptCommandsOfTheColumnTables) {
    for (const Sechs& z : {Sechs{1, 5, 9, 20, 30, 40}, Sechs{1, 6, 10, 21, 31, 41}, Sechs{2, 7, 11, 22, 32, 49}})
        Hinzufuegen(d.ziehungen, z);
    TZahlenSpaltenFilter s{d.Umgebung()};
    TZahlenSpaltenFilter2 a{d.Umgebung()};
    TZiffernFilter z{d.Umgebung()};
    for (TFilter* f : std::initializer_list<TFilter*>{&s, &a, &z}) {
        Bereit = 1;
        ASSERT_TRUE(f->NeuBerechnen());
    }
    struct Fall {
        TFilter* f;
        int32_t befehl, p1, p2;
        std::vector<int32_t> aktiv;  // classes active afterwards (from none)
        int bereit;                  // Bereit afterwards (from 2)
    };
    const int32_t z1 = TZiffernKlassen::Klasse(1, 0);
    const std::vector<Fall> faelle = {
        {&s, 9, 1, 0, {K::Klasse(1, 1), K::Klasse(1, 2)}, 1},    // 100% in column 1
        {&s, 16, 6, 5, {K::Klasse(6, 5)}, 1},                    // no position rule
        {&s, 16, 7, 5, {}, 2},                                   // column outside 1..6
        {&s, 20, 2, 1, {K::Klasse(1, 1)}, 0},                    // exact count 2 in column 1
        {&s, 20, 0, 1, {}, 0},                                   // (checked below)
        {&a, 8, 1, 0, {K::Klasse(1, 1), K::Klasse(1, 2)}, 1},    // and column 2 counted
        {&a, 19, 1, 1, {K::Klasse(1, 2)}, 0},
        {&a, 15, 1, 2, {K::Klasse(1, 2)}, 1},
        {&z, 9, 12, 0, {TZiffernKlassen::Klasse(12, 0), TZiffernKlassen::Klasse(12, 1), TZiffernKlassen::Klasse(12, 9)}, 1},
        {&z, 16, 1, 1, {z1}, 1},                                 // row 1 of column N1: digit 0
        {&z, 16, 11, 1, {}, 2},                                  // row outside 1..10
        {&z, 20, 3, 1, {z1}, 0},                                 // all three have tens digit 0
    };
    for (const Fall& c : faelle) {
        c.f->Zeilen().Alle(0);
        Bereit = 2;
        c.f->Befehl(c.befehl, c.p1, c.p2);
        std::vector<int32_t> aktiv;
        for (int32_t r = 1; r <= c.f->Zeilen().N(); ++r)
            if (c.f->Zeilen().Aktiv(r) == 1) aktiv.push_back(r);
        if (c.f == &s && c.befehl == 20 && c.p1 == 0) {
            EXPECT_EQ(aktiv.size(), 47u);  // every uncounted row of column 1, out of range ones too
        } else {
            EXPECT_EQ(aktiv, c.aktiv) << c.f->Art().Objekt << " " << c.befehl;
        }
        EXPECT_EQ(Bereit, c.bereit) << c.f->Art().Objekt << " " << c.befehl;
    }
    EXPECT_EQ(a.Zeilen().SummeAnzahl(2), 1);  // command 15 counted column 2 under number 2 alone
    const auto text = [](int32_t o, int32_t n) { return BefehlsKatalog[static_cast<size_t>(o)].Befehle[static_cast<size_t>(n)].Text; };
    EXPECT_EQ(BefehlsKatalog[3].AnzahlBefehle, 23);
    EXPECT_EQ(BefehlsKatalog[4].AnzahlBefehle, 21);
    EXPECT_EQ(BefehlsKatalog[5].AnzahlBefehle, 21);
    EXPECT_EQ(text(3, 2), "neu berechnen aus Kombi-Fenster");
    EXPECT_EQ(text(3, 10), "sortiere absteigend nach Spalte Z[P1] ");
    EXPECT_EQ(text(3, 23), "aktiviere Anzahl [P1] Zahlen nach der letzten Aktivierten");
    EXPECT_EQ(text(4, 1), "Neu berechnen");
    EXPECT_EQ(text(4, 7), "100 % in allen Spalten aktivieren");
    EXPECT_EQ(text(4, 8), "100 % in Spalte [P1] aktivieren");
    EXPECT_EQ(text(4, 21), "aktiviere die Besten [P1] bis [P2] Prozent");
    EXPECT_EQ(text(5, 16), "aktiviere Zeile [P1] in Spalte N[P2]");
    EXPECT_EQ(text(5, 13), "sortiere aufsteigend nach Prozent[P1] Spalte");
}
