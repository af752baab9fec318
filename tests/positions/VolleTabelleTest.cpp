// The counts of the position and digit filters over all 13983816 combinations, against
// what combinatorics says they are.
#include "PositionsHilfen.h"

#include "filters/position/HoheTiefe.h"
#include "filters/position/RandInnen.h"
#include "filters/position/Rzd.h"
#include "filters/position/Zahlenspalten.h"
#include "filters/position/Ziffern.h"
#include "project/Generierung.h"
#include "project/Teilmengen.h"

TEST_F(PositionsTest, CountsOverAllCombinations) {
    Pumpe::SetzeJedesMal(false);
    KombiTabelle k(kAlleKombinationen);
    ErstelleAlleKombis(k);
    for (TKombination& e : k) e.Aktiv = 1;
    TFilterUmgebung u = d.Umgebung();
    u.Kombinationen = &k;
    const auto c = [](int n, int r) -> int64_t { return r < 0 || r > n ? 0 : BinomKonst(n, r); };

    TRzdFilter rzd{u};
    ASSERT_TRUE(rzd.NeuBerechnenAusKombifenster());
    int erreicht = 0;
    for (int32_t r = 1; r <= 431; ++r) erreicht += rzd.Zeilen().Anzahl(r) > 0;
    EXPECT_EQ(erreicht, 415);
    EXPECT_GT(rzd.Zeilen().Anzahl(1), 0);    // 1 2 3 4 48 49
    EXPECT_GT(rzd.Zeilen().Anzahl(431), 0);  // 1 2 3 47 48 49
    EXPECT_EQ(rzd.Zeilen().SummeAnzahl(), kAlleKombinationen);

    Bereit = 1;
    THoheTiefeFilter ht{u};
    ASSERT_TRUE(ht.NeuBerechnenAusKombifenster());
    Bereit = 1;
    TRandInnenFilter ri{u};
    ASSERT_TRUE(ri.NeuBerechnenAusKombifenster());
    for (int h = 0; h <= 6; ++h) {
        EXPECT_EQ(ht.Zeilen().Anzahl(h + 1), c(25, h) * c(24, 6 - h)) << h;
        EXPECT_EQ(ri.Zeilen().Anzahl(h + 1), c(24, h) * c(25, 6 - h)) << h;
    }

    Bereit = 1;
    TZahlenSpaltenFilter sp{u};
    ASSERT_TRUE(sp.NeuBerechnenAusKombifenster());
    for (int pos = 1; pos <= 6; ++pos)
        for (int32_t z = 1; z <= 49; ++z)
            ASSERT_EQ(sp.Zeilen().Anzahl(TZahlenSpaltenKlassen::Klasse(pos, z)), c(z - 1, pos - 1) * c(49 - z, 6 - pos))
                << pos << " " << z;

    // only 1 active in column 1 and 2 in column 2: the combinations starting 1 2
    sp.Zeilen().Aktiv(TZahlenSpaltenKlassen::Klasse(1, 1)) = 1;
    sp.Zeilen().Aktiv(TZahlenSpaltenKlassen::Klasse(2, 2)) = 1;
    for (int pos = 3; pos <= 6; ++pos) sp.SpalteHundertProzent(pos);
    Bereit = 1;
    ASSERT_TRUE(sp.AnwendenAufProjekt());
    int64_t aktiv = 0;
    for (const TKombination& e : k) aktiv += e.Aktiv;
    EXPECT_EQ(aktiv, c(47, 4));

    // the digits: the units digit 0 of the largest number, over what is left
    for (TKombination& e : k) e.Aktiv = 1;
    Bereit = 1;
    TZiffernFilter zf{u};
    ASSERT_TRUE(zf.NeuBerechnenAusKombifenster());
    int64_t einer0 = 0;
    for (const int z : {10, 20, 30, 40}) einer0 += c(z - 1, 5);
    EXPECT_EQ(zf.Zeilen().Anzahl(TZiffernKlassen::Klasse(12, 0)), einer0);
    EXPECT_EQ(zf.Zeilen().SummeAnzahl(1), kAlleKombinationen);
}
