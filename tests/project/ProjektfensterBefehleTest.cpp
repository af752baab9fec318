// The project window's rules that exist only as script commands, against the plain
// loops they stand for, and the registration of script object 2.
#include "Hilfen.h"
#include "project/ProjektfensterBefehle.h"
#include "shell/Befehlskatalog.h"

#include <string>

namespace {

// n combinations 1 2 3 4 5 6+i, all inactive, with T[3] := 1 at the listed positions.
KombiTabelle reihe(int32_t n, std::initializer_list<int32_t> dreier = {}) {
    KombiTabelle t(n);
    for (int32_t i = 1; i <= n; ++i) t[i] = Kombi({1, 2, 3, 4, 5, 6 + i}, 0, i);
    for (int32_t p : dreier) t[p].T[3] = 1;
    t.Anzahl = n;
    return t;
}

std::string aktiv(const KombiTabelle& t) {
    std::string s;
    for (const TKombination& k : t) s += static_cast<char>('0' + k.Aktiv);
    return s;
}

// The rules as plain loops, position by position.
void referenzVorJedemTreffer(KombiTabelle& t, int32_t k, int32_t anzahl) {
    for (int32_t j = 1; j <= t.Anzahl; ++j)
        if (t[j].T[k] > 0)
            for (int64_t i = int64_t{j} - 1; i >= int64_t{j} - anzahl && i >= 1; --i) t[static_cast<int32_t>(i)].Aktiv = 1;
}

void referenzNachbarImAbstand(KombiTabelle& t, int32_t abstand, int32_t k, bool nachOben) {
    if (abstand >= t.Anzahl) return;
    for (int32_t j = 1; j <= t.Anzahl; ++j) {
        if (t[j].T[k] == 0) continue;
        const int64_t i = nachOben ? int64_t{j} - abstand : int64_t{j} + abstand;
        if (i >= 1 && i <= t.Anzahl) t[static_cast<int32_t>(i)].Aktiv = 1;
    }
}

void referenzLetzteZiehungen(KombiTabelle& t, const ZiehungsTabelle& z, int32_t sim, int32_t anzahl, uint8_t wert) {
    for (TKombination& c : t) {
        bool gemeinsam = false;
        for (int32_t d = sim - anzahl; d <= sim - 1; ++d) {
            if (d < 1 || d > z.Anzahl) continue;
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) gemeinsam |= c.Z[a] == z[d].Z[b];
        }
        if (gemeinsam) c.Aktiv = wert;
    }
}

KombiTabelle zufallsTabelle(std::mt19937& rng, int32_t n) {
    KombiTabelle t(n);
    std::uniform_int_distribution<int> proz(0, 99);
    for (int32_t i = 1; i <= n; ++i) {
        t[i] = Kombi({}, proz(rng) < 30 ? 1 : 0, i);
        ZufallsSechs(rng, t[i].Z);
        for (auto& h : t[i].T) h = static_cast<uint16_t>(proz(rng) < 15 ? 1 + proz(rng) : 0);
    }
    t.Anzahl = n;
    return t;
}

void kopieren(const KombiTabelle& von, KombiTabelle& nach) {
    nach.Anzahl = von.Anzahl;
    for (int32_t i = 1; i <= von.Anzahl; ++i) nach[i] = von[i];
}

} // namespace

TEST(ProjektfensterBefehle, SweepsAndScansGiveThePlainLoopsResult) {
    std::mt19937 rng(17);
    ZiehungsTabelle z(30);
    for (int32_t d = 1; d <= 30; ++d) ZufallsSechs(rng, z[d].Z);
    z.Anzahl = 30;
    for (int runde = 0; runde < 400; ++runde) {
        const int32_t n = runde % 41;
        const KombiTabelle ausgang = zufallsTabelle(rng, n);
        KombiTabelle a(n), b(n);
        const int32_t k = runde % 7;
        // distances around the table's size and far beyond it
        const int32_t weiten[] = {1, 2, 3, std::max(n - 1, 1), n, n + 5, kAlleKombinationen};
        for (int32_t w : weiten) {
            kopieren(ausgang, a);
            kopieren(ausgang, b);
            VorJedemTrefferAktivieren(a, k, w);
            referenzVorJedemTreffer(b, k, w);
            ASSERT_EQ(aktiv(a), aktiv(b)) << "44 n=" << n << " k=" << k << " w=" << w;
            for (bool oben : {true, false}) {
                kopieren(ausgang, a);
                kopieren(ausgang, b);
                NachbarImAbstandAktivieren(a, w, k, oben);
                referenzNachbarImAbstand(b, w, k, oben);
                ASSERT_EQ(aktiv(a), aktiv(b)) << "56/57 n=" << n << " k=" << k << " w=" << w << " " << oben;
            }
        }
        // the last draws seen from positions before, inside and after the list
        for (int32_t sim : {0, 1, 2, 17, 31, 40}) {
            const int32_t anzahl = 1 + runde % 12;
            const uint8_t wert = runde % 2 == 0 ? 1 : 0;
            kopieren(ausgang, a);
            kopieren(ausgang, b);
            AktivWennZahlDerLetztenZiehungen(a, z, sim, anzahl, wert);
            referenzLetzteZiehungen(b, z, sim, anzahl, wert);
            ASSERT_EQ(aktiv(a), aktiv(b)) << "33/34 n=" << n << " sim=" << sim << " anzahl=" << anzahl;
        }
    }
}

TEST(ProjektfensterBefehle, RowsAtTheEdgesOfTheTable) {
    // rows 2 and 10 have a 3-hit: three up from row 2 does not exist
    KombiTabelle t = reihe(12, {2, 10});
    NachbarImAbstandAktivieren(t, 3, 3, true);
    EXPECT_EQ(aktiv(t), "000000100000");
    NachbarImAbstandAktivieren(t, 3, 3, false);  // 5 and 13 (beyond the end)
    EXPECT_EQ(aktiv(t), "000010100000");
    NachbarImAbstandAktivieren(t, 12, 3, false);  // not below the project's size: nothing
    EXPECT_EQ(aktiv(t), "000010100000");

    // above each hit: row 1 above row 2, rows 8 and 9 above row 10
    VorJedemTrefferAktivieren(t, 3, 2);
    EXPECT_EQ(aktiv(t), "100010111000");

    AbLetzterAktiverAktivieren(t, 1);  // the last active row is active already
    EXPECT_EQ(aktiv(t), "100010111000");
    AbLetzterAktiverAktivieren(t, 2);  // one further row
    EXPECT_EQ(aktiv(t), "100010111100");
    AbLetzterAktiverAktivieren(t, 50);  // up to the end
    EXPECT_EQ(aktiv(t), "100010111111");
    KombiTabelle leer = reihe(4);
    AbLetzterAktiverAktivieren(leer, 3);  // no active row: nothing
    EXPECT_EQ(aktiv(leer), "0000");
    leer[1].Aktiv = 2;  // only 1 counts as active
    AbLetzterAktiverAktivieren(leer, 3);
    EXPECT_EQ(aktiv(leer), "2000");
}

TEST(ProjektfensterBefehle, NumbersOfTheDrawUnderTest) {
    KombiTabelle t = reihe(6);  // sixth numbers 7..12
    t[3].Z[0] = 7;              // row 3 holds 7 in Z1 as well
    AktivWennZahl(t, 7, 1);     // a draw on the 7th
    EXPECT_EQ(aktiv(t), "101000");
    AktivWennZahl(t, 0, 1);     // no day: nothing
    AktivWennZahl(t, 255, 1);
    EXPECT_EQ(aktiv(t), "101000");
    AktivWennZahlInSpalte(t, 10, 6, 1);
    AktivWennZahlInSpalte(t, 10, 5, 1);  // 10 stands in Z6 only
    EXPECT_EQ(aktiv(t), "101100");
    AktivWennZahlInSpalte(t, 7, 1, 0);
    EXPECT_EQ(aktiv(t), "100100");

    // the record after the last draw is the one prepared for the coming draw
    ZiehungsTabelle z(5);
    z.Anzahl = 3;
    EXPECT_EQ(SimulierteZiehung(z, 0), nullptr);
    EXPECT_EQ(SimulierteZiehung(z, 1), &z[1]);
    EXPECT_EQ(SimulierteZiehung(z, 4), &z[4]);
    EXPECT_EQ(SimulierteZiehung(z, 5), nullptr);
    EXPECT_EQ(SimulierteZiehung(z, -7), nullptr);
    z.Anzahl = 5;  // a full table: its spare record after the last
    EXPECT_EQ(SimulierteZiehung(z, 6), &z[6]);
    EXPECT_EQ(SimulierteZiehung(z, 7), nullptr);
}

TEST(ProjektfensterBefehle, NumbersOfTheDrawAndOfTheLastDrawsByHand) {
    KombiTabelle t = reihe(6);  // sixth numbers 7..12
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

TEST(ProjektfensterBefehle, ObjectTwoInTheCatalogue) {
    BefehlsKatalogLeeren();
    BefehleRegistrieren();
    const TBefehlsObjekt& o = BefehlsKatalog[Objekt::Projektfenster];
    EXPECT_EQ(o.Name, QStringLiteral("Projektfenster"));
    EXPECT_EQ(o.Nummer, 2);
    ASSERT_EQ(o.AnzahlBefehle, kProjektfensterBefehle);
    for (int32_t nr = 1; nr <= kProjektfensterBefehle; ++nr) {
        const TBefehl& b = o.Befehle[static_cast<size_t>(nr)];
        EXPECT_EQ(b.Nummer, nr);
        // a placeholder for every parameter used (45's copies have none in its text)
        EXPECT_EQ(b.HatP1 != 0, b.Text.contains(QStringLiteral("[P1]")) || nr == 45) << nr;
        EXPECT_EQ(b.HatP2 != 0, b.Text.contains(QStringLiteral("[P2]"))) << nr;
        EXPECT_TRUE(b.HatP1 || (b.P1Min == 0 && b.P1Max == 0)) << nr;
        EXPECT_TRUE(b.HatP2 || (b.P2Min == 0 && b.P2Max == 0)) << nr;
        // the bounds themselves are accepted
        EXPECT_TRUE(BefehlParameterGueltig(2, nr, b.P1Min, b.P2Min)) << nr;
        EXPECT_TRUE(BefehlParameterGueltig(2, nr, b.P1Max, b.P2Max)) << nr;
    }
    EXPECT_FALSE(BefehlParameterGueltig(2, 0, 0, 0));
    EXPECT_FALSE(BefehlParameterGueltig(2, 58, 0, 0));
    BefehlsKatalogLeeren();
}
