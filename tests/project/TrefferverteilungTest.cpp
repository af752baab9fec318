#include "Hilfen.h"
#include "project/Trefferverteilung.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kWeiss = 0xffffffffu;

// n active combinations; those in mit have one draw of class 5, the others none.
void Projekt(KombiTabelle& k, int32_t n, const std::vector<int32_t>& mit = {}) {
    std::vector<TKombination> v;
    for (int32_t i = 1; i <= n; ++i) v.push_back(Kombi({1, 2, 3, 4, 5, 6}, 1, i));
    for (const int32_t m : mit) v[static_cast<size_t>(m - 1)].T[5] = 1;
    Fuellen(k, v);
}

std::vector<int32_t> inaktive(const KombiTabelle& k) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= k.Anzahl; ++i)
        if (k[i].Aktiv != 1) v.push_back(i);
    return v;
}

} // namespace

TEST(Trefferverteilung, Raster) {
    const TVerteilungsRaster r = VerteilungsRaster(100, 230, 225);
    EXPECT_EQ(r.Spalten, 11);
    EXPECT_EQ(r.Zeilen, 10);
    // combination 12 sits in row 2, column 1
    EXPECT_EQ((12 - 1) / r.Spalten + 1, 2);
    EXPECT_EQ((12 - 1) % r.Spalten + 1, 1);
    const TVerteilungsRaster r110 = VerteilungsRaster(110, 230, 225);
    EXPECT_EQ(r110.Spalten, 11);
    EXPECT_EQ(r110.Zeilen, 10);
    EXPECT_EQ(r110.Y[10], 225 - 20) << "the last row lies 4R above the bottom";
    EXPECT_EQ(r110.X[1], 5 + 20);
    EXPECT_EQ(VerteilungsRaster(0, 230, 225).Zeilen, 0);
    for (const int32_t n : {1, 2, 3, 12, 13, 42, 43, 13983816})
        EXPECT_GE(int64_t{VerteilungsRaster(n, 900, 900).Spalten} * VerteilungsRaster(n, 900, 900).Zeilen, n) << n;
}

TEST(Trefferverteilung, PointsOfTheClassAndTheirPixels) {
    KombiTabelle k;
    Projekt(k, 100, {1, 12, 50, 100});
    k[50].Aktiv = 0;  // inactive: not drawn
    TTrefferVerteilung v;
    EXPECT_EQ(v.Zeichnen(k, 5, 230, 225, kWeiss), 3);
    EXPECT_EQ(v.Zeichnen(k, 6, 230, 225, kWeiss), 0);
    ASSERT_EQ(v.Zeichnen(k, 5, 230, 225, kWeiss), 3);
    const TVerteilungsRaster& r = v.Raster();
    const int x = r.X[1], y = r.Y[2];  // combination 12
    EXPECT_EQ(v.Pixel(x - 3, y - 3), BildFarbe(clBlue));
    EXPECT_EQ(v.Pixel(x, y), BildFarbe(16763080u)) << "light blue inside";
    EXPECT_EQ(v.Pixel(x + 3, y), kWeiss) << "the square ends before x + p";
    EXPECT_TRUE(v.VonPunktBedeckt(x + 2, y + 2));
    EXPECT_FALSE(v.VonPunktBedeckt(x + 3, y));
    EXPECT_EQ(BildFarbe(16763080u), 0xffc8c8ffu);

    KombiTabelle leer;
    leer.Anlegen(5);
    EXPECT_EQ(v.Zeichnen(leer, 5, 100, 100, 0xff000000u), 0);
    EXPECT_EQ(v.Breite(), 230) << "no combinations: the last picture stays";
    EXPECT_EQ(v.Pixel(x, y), BildFarbe(16763080u));
}

TEST(Trefferverteilung, ApplyDeactivatesTheUnpaintedPlaces) {
    KombiTabelle k;
    Projekt(k, 100);
    TTrefferVerteilung v;
    KombiTabelle ohneBild;
    Projekt(ohneBild, 100);
    EXPECT_EQ(v.Anwenden(ohneBild), 0) << "no picture yet";

    ASSERT_EQ(v.Zeichnen(k, 6, 230, 225, kWeiss), 0);
    const TVerteilungsRaster& r = v.Raster();
    v.Malen(r.X[1], r.Y[2]);   // combination 12
    v.Malen(r.X[3], r.Y[10]);  // combination 102: beyond the project
    EXPECT_EQ(v.Pixel(r.X[1] + 3, r.Y[2] + 3), TTrefferVerteilung::kRot);
    EXPECT_EQ(v.Anwenden(k), 99);
    EXPECT_EQ(inaktive(k).size(), 99u);
    EXPECT_EQ(k[12].Aktiv, 1) << "its place was painted";
    v.Malen(2, r.Y[1]);  // left of the margin: ignored
    EXPECT_FALSE(v.Bemalt(2, r.Y[1]));
}

TEST(Trefferverteilung, FillThenApplyDeactivatesExactlyTheDrawn) {
    // point sizes and picture widths with fractional spacing, down to one pixel
    for (const int p : {1, 2, 3}) {
        for (const int breite : {83, 91, 230, 377}) {
            SCOPED_TRACE(testing::Message() << "p " << p << " width " << breite);
            KombiTabelle k;
            const std::vector<int32_t> mit = {1, 5, 11, 12, 40, 77, 100};
            Projekt(k, 100, mit);
            k[40].Aktiv = 0;
            TTrefferVerteilung v;
            v.PixelBreite = p;
            const int hoehe = 25 + 10 * 2 * p + 7;
            ASSERT_EQ(v.Zeichnen(k, 5, breite, hoehe, kWeiss), 6);
            ASSERT_GE(v.Raster().AbstandH, 2.0f * p);
            v.Fuellen();
            v.Anwenden(k);
            EXPECT_EQ(inaktive(k), (std::vector<int32_t>{1, 5, 11, 12, 40, 77, 100}));
        }
    }
}

TEST(Trefferverteilung, PixelSizeStaysInItsRange) {
    TTrefferVerteilung v;
    for (int i = 0; i < 30; ++i) v.PixelGroesser();
    EXPECT_EQ(v.PixelBreite, 20);
    for (int i = 0; i < 30; ++i) v.PixelKleiner();
    EXPECT_EQ(v.PixelBreite, 1);
}

TEST(Trefferverteilung, MorePointsThanPixels) {
    // a million combinations in the largest picture: spacing below one pixel
    constexpr int32_t n = 1000000;
    KombiTabelle k(n);
    k.Anzahl = n;
    for (int32_t i = 1; i <= k.Anzahl; i += 997) {
        k[i].Aktiv = 1;
        k[i].T[5] = 1;
    }
    TTrefferVerteilung v;
    EXPECT_EQ(v.Zeichnen(k, 5, 1000, 1000, kWeiss), (n + 996) / 997);
    EXPECT_EQ(v.Raster().Spalten, 1001);
    EXPECT_LT(v.Raster().AbstandH, 1.0f);
    v.Fuellen();
    EXPECT_EQ(v.Anwenden(k), (n + 996) / 997);
}
