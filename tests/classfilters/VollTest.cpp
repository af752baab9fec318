// The classification filters counted over all 13983816 combinations, each row
// against the number of combinations its class holds by counting alone.
#include "Klassenreferenz.h"

#include "project/Generierung.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Referenz;

namespace {

int64_t C(int n, int k) {
    if (k < 0 || k > n) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// The number of 6-subsets of 1..49 with each sum (an independent count by dynamic
// programming over the numbers).
std::vector<int64_t> Summenverteilung() {
    std::vector<std::vector<int64_t>> w(7, std::vector<int64_t>(280, 0));  // [how many][sum]
    w[0][0] = 1;
    for (int n = 1; n <= 49; ++n)
        for (int k = 6; k >= 1; --k)
            for (int s = 279; s >= n; --s) w[static_cast<size_t>(k)][static_cast<size_t>(s)] += w[static_cast<size_t>(k - 1)][static_cast<size_t>(s - n)];
    return w[6];
}

// Combinations whose sixth minus first number is d.
int64_t MitDifferenz(int d) { return (49 - d) * C(d - 1, 4); }

} // namespace

TEST(Volltabelle, EveryRowHoldsTheCombinationsOfItsClass) {
    Bereit = 1;
    Abbruch = 0;
    Pumpe::SetzeJedesMal(false);
    const std::vector<int64_t> summen = Summenverteilung();
    const int64_t einzeln = C(48, 5);  // combinations holding a given number
    const struct Fall {
        Art art;
        std::function<int64_t(const std::vector<int32_t>&)> soll;
        bool jedeEinmal;  // each combination falls into exactly one row
    } faelle[] = {
        {Art::Summen, [&](const std::vector<int32_t>& w) { return summen[static_cast<size_t>(w[0])]; }, true},
        {Art::GeradeUngerade, [](const std::vector<int32_t>& w) { return C(24, w[0]) * C(25, w[1]); }, true},
        {Art::Abstand, [](const std::vector<int32_t>& w) { return MitDifferenz(w[0] + 5); }, true},
        {Art::Differenz, [](const std::vector<int32_t>& w) { return MitDifferenz(w[0]); }, true},
        {Art::Dekaden,
         [](const std::vector<int32_t>& w) { return C(9, w[0]) * C(10, w[1]) * C(10, w[2]) * C(10, w[3]) * C(10, w[4]); },
         true},
        // the pair (a, 50 - a) lies in C(47, 4) combinations; the middle row is never counted
        {Art::Spiegel, [](const std::vector<int32_t>& w) { return w[0] == 25 ? 0 : C(47, 4); }, false},
        // each number by its end digit: 10, 20, 30, 40 end in 0, five numbers in each other digit
        {Art::Endzahl, [&](const std::vector<int32_t>& w) { return (w[0] == 0 ? 4 : 5) * einzeln; }, false},
    };
    FilterDaten d;
    TFilterUmgebung u = d.Umgebung();
    u.Kombinationen = &VolleTabelle();
    for (const Fall& t : faelle) {
        const Eintrag& e = *std::find_if(Alle().begin(), Alle().end(), [&](const Eintrag& x) { return x.art == t.art; });
        SCOPED_TRACE(e.name);
        std::unique_ptr<TFilter> f = e.machen(u);
        Bereit = 1;
        ASSERT_TRUE(f->NeuBerechnenAusKombifenster());
        for (const Zeile& z : Sicht(*f)) ASSERT_EQ(f->Zeilen().Anzahl(z.nr), t.soll(z.werte)) << "NR " << z.nr;
        if (t.jedeEinmal) {
            EXPECT_EQ(f->Zeilen().SummeAnzahl(), kAlleKombinationen);
        }
    }

    // the repeat classes: 7059052 combinations of six singles, 44 runs of six
    std::unique_ptr<TFilter> m = std::make_unique<TMehrlingeFilter>(u);
    Bereit = 1;
    ASSERT_TRUE(m->NeuBerechnenAusKombifenster());
    EXPECT_EQ(m->Zeilen().SummeAnzahl(), kAlleKombinationen);
    const std::vector<Zeile> s = Sicht(*m);
    ASSERT_NE(Finden(s, {6, 0, 0, 0, 0, 0}), nullptr);
    ASSERT_NE(Finden(s, {0, 0, 0, 0, 0, 1}), nullptr);
    EXPECT_EQ(m->Zeilen().Anzahl(Finden(s, {6, 0, 0, 0, 0, 0})->nr), 7059052);
    EXPECT_EQ(m->Zeilen().Anzahl(Finden(s, {0, 0, 0, 0, 0, 1})->nr), 44);
    Bereit = 0;
}
