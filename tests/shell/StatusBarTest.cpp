// The status bar: panels, owner-drawn glyphs, painting at once and only on change.
#include "common/TestUmgebung.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/StatusBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QEvent>
#include <QImage>
#include <set>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

struct MaleZaehler : QObject {
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++anzahl;
        return false;
    }
};

// The project window's eight panels.
void projektPanels(TStatusBar& s, const TBitmapContainer& bc) {
    const struct {
        const char* text;
        int breite;
    } panels[8] = {{"Elemente", 60}, {"0", 60}, {"Aktiviert", 30}, {"0", 60},
                   {"Deaktiviert", 30}, {"0", 60}, {"Status", 50}, {"Bereit", 50}};
    for (const auto& p : panels) s.Add(p.breite, QString::fromLatin1(p.text));
    s.Panels(2)->SetGlyph(bc.bmpHacken);
    s.Panels(4)->SetGlyph(bc.bmpKreuz);
}

} // namespace

TEST(StatusBar, PanelsWithWidthsTextsAndTheLastTakingTheRest) {
    TBitmapContainer bc;
    TStatusBar s;
    projektPanels(s, bc);
    s.resize(600, 20);
    ASSERT_EQ(s.PanelCount(), 8);
    EXPECT_EQ(s.Panels(0)->text(), "Elemente");
    EXPECT_EQ(s.Panels(7)->text(), "Bereit");
    EXPECT_EQ(s.PanelRect(1), QRect(60, 0, 60, 20));
    EXPECT_EQ(s.PanelRect(6), QRect(300, 0, 50, 20));
    EXPECT_EQ(s.PanelRect(7), QRect(350, 0, 250, 20));
    EXPECT_THROW(s.Panels(8), std::out_of_range);
    EXPECT_THROW(s.Panels(-1), std::out_of_range);
}

// A project status bar shown, its first paint done, its paints counted.
class GezeigteLeiste : public ::testing::Test {
protected:
    GezeigteLeiste() {
        projektPanels(s, bc);
        s.resize(600, 20);
        s.show();
        s.installEventFilter(&zaehler);
        QApplication::processEvents();
    }
    TBitmapContainer bc;
    TStatusBar s;
    MaleZaehler zaehler;
};

TEST_F(GezeigteLeiste, RepaintsAtOnceAndOnlyWhenATextChanged) {
    s.Repaint();
    QThread::msleep(TStatusBar::kRepaintAbstandMs + 5);
    zaehler.anzahl = 0;

    s.Panels(1)->setText("0");
    s.Repaint();
    QApplication::processEvents();
    EXPECT_EQ(zaehler.anzahl, 0);

    s.Panels(1)->setText("13983816");
    EXPECT_EQ(zaehler.anzahl, 0);
    s.Repaint();
    // painted before the event loop ran again
    EXPECT_EQ(zaehler.anzahl, 1);
    EXPECT_EQ(s.Panels(1)->text(), "13983816");
    const int danach = zaehler.anzahl;
    s.Repaint();
    EXPECT_EQ(zaehler.anzahl, danach);
}

// A loop that sets its texts every few milliseconds: within the spacing after a paint
// at once a change waits for the event loop, which paints it; after it, the next
// Repaint paints at once again.
TEST_F(GezeigteLeiste, RepaintsAtOnceAtMostEverySpacing) {
    QThread::msleep(TStatusBar::kRepaintAbstandMs + 5);
    zaehler.anzahl = 0;

    s.Panels(1)->setText("1");
    s.Repaint();
    QElapsedTimer seitDemMalen;
    seitDemMalen.start();
    EXPECT_EQ(zaehler.anzahl, 1);
    s.Panels(1)->setText("2");
    s.Repaint();
    // (a machine so busy that the spacing passed in between paints at once)
    if (seitDemMalen.elapsed() < TStatusBar::kRepaintAbstandMs) {
        EXPECT_EQ(zaehler.anzahl, 1);
    }
    QApplication::processEvents();
    EXPECT_EQ(zaehler.anzahl, 2);
    EXPECT_EQ(s.Panels(1)->text(), "2");

    QThread::msleep(TStatusBar::kRepaintAbstandMs + 5);
    s.Panels(1)->setText("3");
    s.Repaint();
    EXPECT_EQ(zaehler.anzahl, 3);
}

TEST(StatusBar, OwnerDrawnPanelsShowTheirGlyph) {
    TBitmapContainer bc;
    TStatusBar s;
    projektPanels(s, bc);
    s.resize(600, 21);
    QImage bild(s.size(), QImage::Format_ARGB32);
    s.render(&bild);
    auto farben = [&](const QRect& r) {
        std::set<QRgb> f;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) f.insert(bild.pixel(x, y));
        return f;
    };
    auto glyphFarben = [](const QPixmap& p) {
        std::set<QRgb> f;
        const QImage i = p.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < i.width(); ++x)
            for (int y = 0; y < i.height(); ++y)
                if (qAlpha(i.pixel(x, y)) == 255) f.insert(i.pixel(x, y));
        return f;
    };
    auto gemeinsam = [](const std::set<QRgb>& a, const std::set<QRgb>& b) {
        int n = 0;
        for (QRgb c : a) n += b.count(c) > 0;
        return n;
    };
    const std::set<QRgb> haken = glyphFarben(bc.bmpHacken), kreuz = glyphFarben(bc.bmpKreuz);
    const QRect p2 = s.PanelRect(2), p4 = s.PanelRect(4);
    const QRect q2(p2.left() + 1, 2, p2.height() - 4, p2.height() - 4);
    const QRect q4(p4.left() + 1, 2, p4.height() - 4, p4.height() - 4);
    EXPECT_GT(gemeinsam(farben(q2), haken), gemeinsam(farben(q2), kreuz));
    EXPECT_GT(gemeinsam(farben(q4), kreuz), gemeinsam(farben(q4), haken));
}
