// The rules of the project window that exist only as script commands.
#include "Hilfen.h"
#include "project/ProjektfensterBefehle.h"

#include <string>

namespace {

// n combinations 1 2 3 4 5 6+i, all inactive, with T[3] := 1 at the listed positions.
KombiTabelle tabelle(int32_t n, std::initializer_list<int32_t> dreier = {}) {
    KombiTabelle t(n);
    for (int32_t i = 1; i <= n; ++i) t[i] = Kombi({1, 2, 3, 4, 5, 6 + i}, 0, i);
    for (int32_t p : dreier) t[p].T[3] = 1;
    t.Anzahl = n;
    return t;
}

std::string aktiv(const KombiTabelle& t) {
    std::string s;
    for (const TKombination& k : t) s += k.Aktiv == 1 ? '1' : '0';
    return s;
}

} // namespace

TEST(ProjektfensterBefehle, NeighboursAndRunsOfActivePositions) {
    KombiTabelle t = tabelle(12, {2, 10});
    NachbarImAbstandAktivieren(t, 3, 3, true);  // row 2 - 3 does not exist
    EXPECT_EQ(aktiv(t), "000000100000");
    NachbarImAbstandAktivieren(t, 3, 3, false);
    EXPECT_EQ(aktiv(t), "000010100000");
    NachbarImAbstandAktivieren(t, 12, 3, false);  // not below the project's size: nothing
    EXPECT_EQ(aktiv(t), "000010100000");

    VorJedemTrefferAktivieren(t, 3, 2);
    EXPECT_EQ(aktiv(t), "100010111000");

    AbLetzterAktiverAktivieren(t, 1);  // the last active row is active already
    EXPECT_EQ(aktiv(t), "100010111000");
    AbLetzterAktiverAktivieren(t, 5);  // up to the end
    EXPECT_EQ(aktiv(t), "100010111111");
    KombiTabelle leer = tabelle(4);
    AbLetzterAktiverAktivieren(leer, 3);  // no active row: nothing
    EXPECT_EQ(aktiv(leer), "0000");
}

TEST(ProjektfensterBefehle, NumbersOfTheDrawAndOfTheLastDraws) {
    KombiTabelle t = tabelle(6);  // sixth numbers 7..12
    AktivWennZahl(t, 7, 1);      // a draw on the 7th
    EXPECT_EQ(aktiv(t), "100000");
    AktivWennZahlInSpalte(t, 9, 6, 1);
    AktivWennZahlInSpalte(t, 9, 5, 1);  // 9 stands in Z6 only
    EXPECT_EQ(aktiv(t), "101000");
    AktivWennTreffer(t, 0, 1);  // no hits counted: nothing
    EXPECT_EQ(aktiv(t), "101000");

    ZiehungsTabelle z(10);
    const uint8_t zuege[3][6] = {{10, 20, 30, 40, 41, 42}, {11, 21, 31, 43, 44, 45}, {12, 22, 32, 46, 47, 48}};
    for (int i = 0; i < 3; ++i) std::copy(zuege[i], zuege[i] + 6, z[i + 1].Z);
    z.Anzahl = 3;
    // the draws before position 3: 1 and 2 (10 and 11 are sixth numbers of rows 4 and 5)
    AktivWennZahlDerLetztenZiehungen(t, z, 3, 5, 1);
    EXPECT_EQ(aktiv(t), "101110");
    AktivWennZahlDerLetztenZiehungen(t, z, 3, 1, 0);  // only draw 2
    EXPECT_EQ(aktiv(t), "101100");
}
