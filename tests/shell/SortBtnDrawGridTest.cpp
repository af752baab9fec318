// The sortable grid: sort buttons, column layout, cell drawing, mouse and keyboard.
#include "common/TestUmgebung.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Farbe.h"
#include "shell/windows/SortBtnDrawGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <set>
#include <gtest/gtest.h>

namespace {

// A grid of its own size, shown (offscreen), without keyboard focus.
struct Gezeigt {
    TSortBtnDrawGrid g;
    // Columns, rows and row height are set before the resize and the show, so the first layout
    // already knows whether the rows need a scroll bar.
    Gezeigt(int breite, int hoehe, int spalten, int zeilen) {
        g.SetColCount(spalten);
        g.SetRowCount(zeilen);
        g.SetRowHeight(20);
        g.resize(breite, hoehe);
        g.show();
        // the scroll bar comes or goes in the event loop
        QApplication::processEvents();
        // Done after the event loop has run, because showing a window can give one of its widgets
        // the focus.
        g.DG->clearFocus();
    }
};

// Renders the viewport synchronously, so the grid's cell callbacks run before this returns. The
// image has the viewport's size, and a CellRect can therefore be used on it directly. Pixels the
// grid leaves unpainted stay black.
QImage bild(TSortBtnDrawGrid& g) {
    QWidget* v = g.DG->viewport();
    QImage img(v->size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    v->render(&img);
    return img;
}

// The conversion gives both sides of a comparison the same format; QImage's equality looks at more
// than the visible colours.
QImage ausschnitt(const QImage& img, const QRect& r) { return img.copy(r).convertToFormat(QImage::Format_ARGB32); }

// Sends the event straight to the viewport, so the grid's handlers have finished when this
// returns. A press without a following release leaves the grid in the middle of a click or drag.
void maus(TSortBtnDrawGrid& g, QEvent::Type art, QPoint pos, Qt::MouseButton knopf,
          Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    QWidget* v = g.DG->viewport();
    // Follows Qt's convention: buttons() is the state after the event, so a release carries none,
    // while a move names no causing button but carries the held one.
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
    QMouseEvent e(art, QPointF(pos), QPointF(v->mapToGlobal(pos)), art == QEvent::MouseMove ? Qt::NoButton : knopf,
                  gedrueckt, tasten);
    QApplication::sendEvent(v, &e);
}

// Goes directly to DG and so works although Gezeigt took the focus away.
void taste(TSortBtnDrawGrid& g, int key, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, tasten);
    QApplication::sendEvent(g.DG, &e);
}

// Compares pixels, since the pixmap an icon returns is not the object it was made from. Asking for
// the arrow's own size avoids scaling, which would change pixels.
bool zeigtPfeil(const TSortBtnDrawGrid& g, int b, const QPixmap& pfeil) {
    const QIcon icon = g.SortBtn(b)->icon();
    if (icon.isNull()) return false;
    return icon.pixmap(pfeil.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
           pfeil.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(SortBtnDrawGrid, StartsWithItsDefaults) {
    TSortBtnDrawGrid g;
    EXPECT_EQ(g.size(), QSize(400, 300));
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.GridColor(), 0xFFFFFFu);
    // 16768477 is 0xFFDDDD, the second of the two row backgrounds.
    EXPECT_EQ(g.GridColor2(), 16768477u);
    EXPECT_EQ(g.ChartColor(), 0xFF0080u);
    EXPECT_EQ(g.IniSectionName(), "SortBtnDrawGrid");
    EXPECT_FALSE(g.SelectionVisible());
    EXPECT_EQ(g.Options(), kStandardGridOptionen);
    EXPECT_EQ(g.ColCaption(1), "Col 1");
    EXPECT_EQ(g.SortBtn(4)->text(), "Col 4");
    EXPECT_EQ(g.SortBtn(5), nullptr);
    EXPECT_TRUE(zeigtPfeil(g, 1, g.BC->bmpPfeil_h));
}

// A click on another column starts with down (false); a further click on the same column flips the
// direction. The arrow, SortIndex, SortOrderBottomUp and the handler's arguments have to agree
// after each click.
TEST(SortBtnDrawGrid, SortButtonsReportDownFirstThenToggle) {
    TSortBtnDrawGrid g;
    std::vector<std::pair<int, bool>> klicks;
    g.OnSortButtonClick = [&](TSortBtnDrawGrid* s, int b, bool auf) {
        EXPECT_EQ(s, &g);
        klicks.emplace_back(b, auf);
    };
    // the first click on the column the arrow shows goes down, too
    g.SortBtn(1)->click();
    EXPECT_EQ(klicks.back(), std::make_pair(1, false));

    // The click above left column 1 pointing down. A new column count puts the arrow back to
    // column 1 pointing up, which the next checks start from.
    g.SetColCount(7);
    ASSERT_NE(g.SortBtn(7), nullptr);
    EXPECT_TRUE(zeigtPfeil(g, 1, g.BC->bmpPfeil_h));
    const struct {
        int knopf;
        bool auf;
    } folge[] = {{3, false}, {3, true}, {1, false}, {1, true}, {1, false}, {7, false}};
    // Traced: 3 is new and goes down, then up; back on 1 it starts down again, then up, then down;
    // 7 is new and goes down. The direction column 3 had reached is not remembered for column 1.
    for (const auto& k : folge) {
        g.SortBtn(k.knopf)->click();
        EXPECT_EQ(klicks.back(), std::make_pair(k.knopf, k.auf));
        EXPECT_EQ(g.SortIndex(), k.knopf);
        EXPECT_EQ(g.SortOrderBottomUp(), k.auf);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(!g.SortBtn(i)->icon().isNull(), i == k.knopf) << "button " << i;
        EXPECT_TRUE(zeigtPfeil(g, k.knopf, k.auf ? g.BC->bmpPfeil_h : g.BC->bmpPfeil_r));
    }
    // without a handler the arrow still changes
    g.OnSortButtonClick = nullptr;
    // The loop ended on column 7, so column 2 is a new column and gets the down arrow.
    g.SortBtn(2)->click();
    EXPECT_TRUE(zeigtPfeil(g, 2, g.BC->bmpPfeil_r));
}

// The owner shows the order its rows are in; an owner that does not sort takes its
// click back, also a click made while another click's handler runs.
TEST(SortBtnDrawGrid, TheOwnerSetsOrTakesBackTheArrow) {
    TSortBtnDrawGrid g;
    g.SetColCount(5);
    // With b = 0 no index matches, so the loop demands that none of the five buttons has an icon.
    auto nurPfeil = [&g](int b, bool auf) {
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(!g.SortBtn(i)->icon().isNull(), i == b) << "button " << i;
        if (b != 0) {
            EXPECT_TRUE(zeigtPfeil(g, b, auf ? g.BC->bmpPfeil_h : g.BC->bmpPfeil_r));
        }
    };
    g.SortierungZeigen({4, true});
    EXPECT_EQ(g.SortZustand(), (TSortZustand{4, true}));
    nurPfeil(4, true);
    // no known order: no arrow, and every column's first click goes down
    for (TSortZustand keine : {TSortZustand{0, true}, TSortZustand{6, false}, TSortZustand{-1, true}}) {
        // On five columns 0, 6 and -1 all name no column. Each is stored as {0, true}, whatever
        // direction came with it.
        g.SortierungZeigen(keine);
        EXPECT_EQ(g.SortZustand(), (TSortZustand{0, true}));
        nurPfeil(0, true);
    }
    std::vector<std::pair<int, bool>> klicks;
    g.OnSortButtonClick = [&](TSortBtnDrawGrid*, int b, bool auf) { klicks.emplace_back(b, auf); };
    g.SortBtn(1)->click();
    EXPECT_EQ(klicks.back(), std::make_pair(1, false));

    // outside a click nothing is taken back
    g.SortierungZuruecknehmen();
    // The click before this has returned, so its result {1, false} stands.
    EXPECT_EQ(g.SortZustand(), (TSortZustand{1, false}));

    // a refused click, and a second one refused while the first still runs
    g.OnSortButtonClick = [&](TSortBtnDrawGrid* s, int b, bool auf) {
        klicks.emplace_back(b, auf);
        // Clicks from inside the handler. The nested call arrives with b = 5 and so does not nest
        // again.
        if (b == 3) s->SortBtn(5)->click();
        s->SortierungZuruecknehmen();
    };
    // Starting from {1, false}: click 3 is recorded, its handler clicks 5, which is recorded and
    // taken back, then 3 is taken back too. Hence the order 3, 5 in klicks and the old state {1,
    // false} at the end.
    g.SortBtn(3)->click();
    EXPECT_EQ(klicks[klicks.size() - 2], std::make_pair(3, false));
    EXPECT_EQ(klicks.back(), std::make_pair(5, false));
    EXPECT_EQ(g.SortZustand(), (TSortZustand{1, false}));
    nurPfeil(1, false);
    // the next click toggles from the state taken back to
    g.OnSortButtonClick = nullptr;
    // Tells a real take-back from a mere repaint: had the state stayed on column 3 or 5, column 1
    // would count as new and give {1, false} instead of {1, true}.
    g.SortBtn(1)->click();
    EXPECT_EQ(g.SortZustand(), (TSortZustand{1, true}));
    nurPfeil(1, true);
}

TEST(SortBtnDrawGrid, ColumnCountOutsideOneToFortyOrUnchangedIsIgnored) {
    TSortBtnDrawGrid g;
    g.SetColCount(6);
    g.SetColCaption(2, "Zahl");
    g.SortBtn(2)->click();
    // Kept to compare the pointer: an ignored count must not rebuild the buttons, and the same
    // address shows that the old one is still in use.
    QPushButton* knopf2 = g.SortBtn(2);
    // 0 and 41 lie just outside the accepted range, and 6 is the count already set. The sort
    // column 2 must survive too, as a real change would reset it.
    for (int v : {0, 41, -1, 6}) {
        g.SetColCount(v);
        EXPECT_EQ(g.ColCount(), 6);
        EXPECT_EQ(g.DG->ColCount(), 6);
        EXPECT_EQ(g.SortBtn(2), knopf2);
        EXPECT_EQ(g.SortIndex(), 2);
    }
    // captions survive new buttons
    g.SetColCount(40);
    EXPECT_EQ(g.SortBtn(2)->text(), "Zahl");
    EXPECT_EQ(g.SortBtn(40)->text(), "Col 40");
    // The count did change this time, so the sort column falls back from 2 to 1.
    EXPECT_EQ(g.SortIndex(), 1);
    g.SetColCount(1);
    EXPECT_EQ(g.DG->ColCount(), 1);
    // an owner that changes the columns inside its sort handler
    g.OnSortButtonClick = [](TSortBtnDrawGrid* s, int, bool) { s->SetColCount(3); };
    // The buttons are replaced while the clicked one is still emitting its signal. Deleting it at
    // once would pull it away under its own click, so the old buttons may only go later.
    g.SortBtn(1)->click();
    // No event loop runs here, so the deferred deletions have to be delivered by hand; otherwise
    // old buttons could still be counted among the panel's children.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.TopPanel()->findChildren<QPushButton*>().size(), 3);
}

TEST(SortBtnDrawGrid, ColumnIndexesOutsideTheColumnsAreIgnored) {
    TSortBtnDrawGrid g;
    g.SetColCount(3);
    // With three columns, 0 and 4 are the nearest wrong indexes; 41 is also beyond the largest
    // column count.
    for (int i : {0, 4, -5, 41}) {
        g.SetColWidth(i, 50);
        g.SetColCaption(i, "x");
        g.SetColColor(i, clRed);
        g.SetTextAlignLeft(i, false);
        EXPECT_EQ(g.ColWidth(i), -1);
        EXPECT_EQ(g.ColCaption(i), "");
        EXPECT_EQ(g.ColColor(i), 0u);
        // Outside the columns the answer is true, although false was just passed in; a real column
        // starts with false, as the check on column 3 below shows.
        EXPECT_TRUE(g.TextAlignLeft(i));
    }
    EXPECT_FALSE(g.TextAlignLeft(3));
    // The last real column still has its initial width, so the ignored writes did not land in a
    // neighbour.
    EXPECT_EQ(g.ColWidth(3), 0);
}

TEST(SortBtnDrawGrid, ButtonsAndColumnsFollowThePercentWidths) {
    Gezeigt t(502, 200, 7, 3);
    const int prozent[] = {14, 8, 8, 21, 21, 17, 10};
    for (int i = 1; i <= 7; ++i) t.g.SetColWidth(i, prozent[i - 1]);
    // Three rows fit the height, so no scroll bar takes width away. The pixel values below hold
    // for exactly this width.
    ASSERT_EQ(t.g.DG->viewport()->width(), 502);
    const int breite[] = {69, 40, 40, 105, 105, 85, 50};
    int x = 0;
    for (int i = 1; i <= 7; ++i) {
        // Each button starts one pixel after the end of the one before: 0, 70, 111, 152, 258, 364,
        // 450. The last ends at 500 within the 502 pixels.
        EXPECT_EQ(t.g.SortBtn(i)->geometry(), QRect(x, 0, breite[i - 1], 20)) << "button " << i;
        x += breite[i - 1] + 1;
        // The first grid column is one pixel narrower than its button (68 against 69); the others
        // have the width of theirs.
        EXPECT_EQ(t.g.DG->ColWidths(i - 1), i == 1 ? breite[0] - 1 : breite[i - 1]) << "column " << i;
    }
    // a resize lays them out again
    t.g.resize(302, 200);
    EXPECT_EQ(t.g.SortBtn(1)->width(), 41);
    EXPECT_EQ(t.g.SortBtn(7)->geometry(), QRect(270, 0, 30, 20));
}

TEST(SortBtnDrawGrid, WidthsAboveOneHundredPercentAreToldOnceAndKept) {
    // The message list is shared between tests, so it has to be emptied before its size means
    // anything.
    TestMeldungen::Leeren();
    TSortBtnDrawGrid g;
    g.SetColCount(3);
    g.SetColWidth(1, 30);
    g.SetColWidth(2, 30);
    EXPECT_TRUE(TestMeldungen::Liste().empty());
    // 30 + 30 = 60 raises nothing; 50 more makes 110, which brings one message. The width is
    // stored all the same.
    g.SetColWidth(3, 50);
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    EXPECT_EQ(TestMeldungen::Liste()[0].text, "Die Summe der einzelnen Spaltenbreiten, ist Größer als 100%");
    EXPECT_EQ(g.ColWidth(3), 50);
}

TEST(SortBtnDrawGrid, TickCrossTextAndBackgrounds) {
    Gezeigt t(303, 200, 3, 4);
    for (int i = 1; i <= 3; ++i) t.g.SetColWidth(i, 33);
    const char* texte[] = {"t", "f", "TT"};
    // The callback counts from one and CellRect from zero: r == 2 here is row 1 in the rectangles
    // below. That row has the second background colour.
    t.g.OnGetCellData = [&](TSortBtnDrawGrid*, int c, int r) { return r == 2 ? QString(texte[c - 1]) : QString(); };
    t.g.SetColColor(3, clRed);
    const QImage img = bild(t.g);
    const int q = t.g.RowHeight();
    const QColor farbe2 = ZuQColor(t.g.GridColor2());

    // Builds the cell by hand: the row's background with the glyph scaled to a square of the row
    // height, dx pixels from the left. The tick in column 1 sits at 0, the cross in column 2 at 4.
    auto erwartet = [&](int spalte, const QPixmap& glyph, int dx) {
        QImage e(t.g.DG->CellRect(spalte, 1).size(), QImage::Format_ARGB32);
        e.fill(farbe2);
        QPainter p(&e);
        p.drawPixmap(QRect(dx, 0, q, q), glyph.scaled(q, q));
        return e;
    };
    const QImage haken = ausschnitt(img, t.g.DG->CellRect(0, 1));
    const QImage kreuz = ausschnitt(img, t.g.DG->CellRect(1, 1));
    EXPECT_EQ(haken, erwartet(0, t.g.BC->bmpHacken, 0));
    EXPECT_EQ(kreuz, erwartet(1, t.g.BC->bmpKreuz, 4));
    // "TT" is text: red pixels at the right end of the cell, none at its left
    const QRect r3 = t.g.DG->CellRect(2, 1);
    // Counts red pixels in the columns from x0 up to but not including x1, over the cell's full
    // height. The loose limits let the blended edges of letters count as well.
    auto rot = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = r3.top(); y <= r3.bottom(); ++y) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return n;
    };
    EXPECT_GT(rot(r3.right() - 30, r3.right() - 3), 0);
    // A glyph would cover these first q + 4 = 24 columns, so no red here means that the two
    // letters were not taken for a tick and were set at the right.
    EXPECT_EQ(rot(r3.left(), r3.left() + q + 4), 0);
    // the rows alternate between the two background colours, the area below the rows is GridColor
    EXPECT_EQ(img.pixelColor(r3.center().x(), 5), ZuQColor(t.g.GridColor()));
    // Row index 3 is the fourth row and has the second colour, as the second row does; row index 0
    // above has the first.
    EXPECT_EQ(img.pixelColor(r3.center().x(), t.g.DG->CellRect(2, 3).center().y()), farbe2);
    EXPECT_EQ(img.pixelColor(r3.center().x(), t.g.DG->CellRect(2, 3).bottom() + 10), ZuQColor(t.g.GridColor()));
}

TEST(SortBtnDrawGrid, ChartBarAndColouredCells) {
    // one column of 100 %: the inner column is 108 pixels wide
    Gezeigt t(111, 200, 1, 3);
    t.g.SetColWidth(1, 100);
    ASSERT_EQ(t.g.DG->ColWidths(0), 108);
    t.g.SetChartColor(0x00FF00u);
    // Returning false leaves the cell without a bar, so just row 1 gets one, half as long as the
    // largest value allows.
    t.g.OnIsDiagramm = [](TSortBtnDrawGrid*, int, int r, float& wert, float& groesster) {
        if (r != 1) return false;
        wert = 5;
        groesster = 10;
        return true;
    };
    t.g.OnIsColoredCell = [](TSortBtnDrawGrid*, int, int r, TColor& farbe) {
        // On entry farbe holds the background the row would have anyway: white for odd rows, the
        // second colour for even ones, counted from one.
        EXPECT_EQ(farbe, r % 2 ? 0xFFFFFFu : 16768477u);
        if (r != 2) return false;
        farbe = clYellow;
        return true;
    };
    const QImage img = bild(t.g);
    const QRect zelle = t.g.DG->CellRect(0, 0);
    const int y = zelle.center().y();
    for (int x = 0; x < 108; ++x) {
        // Four pixels stay free on each side, which leaves 108 - 8 = 100 for the full length. 5 of
        // 10 makes 50 pixels, so the bar covers x = 4 to 53.
        const bool balken = x >= 4 && x < 54;
        EXPECT_EQ(img.pixelColor(x, y) == QColor(0, 255, 0), balken) << x;
    }
    // The same four free pixels apply at the top and bottom: the bar's first line is top + 4 and
    // its last is bottom - 4.
    EXPECT_NE(img.pixelColor(20, zelle.top() + 3), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(20, zelle.top() + 4), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(20, zelle.bottom() - 4), QColor(0, 255, 0));
    EXPECT_NE(img.pixelColor(20, zelle.bottom() - 3), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(50, t.g.DG->CellRect(0, 1).center().y()), QColor(255, 255, 0));
}

TEST(SortBtnDrawGrid, SelectionShownOnlyWhenAsked) {
    Gezeigt t(303, 200, 3, 6);
    for (int i = 1; i <= 3; ++i) t.g.SetColWidth(i, 33);
    // The numbers are left, top, right and bottom, counted from zero and inclusive: columns 1 to
    // 2, rows 2 to 3. The selection is held even while it is not painted.
    t.g.DG->SetSelection({1, 2, 2, 3});
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{1, 2, 2, 3}));
    const QColor auswahl = ZuQColor(clHighlight, t.g.palette());
    // Looks at the centre pixel, which works because these cells have no text that could cover it.
    auto markiert = [&](const QImage& img, int c, int r) {
        return img.pixelColor(t.g.DG->CellRect(c, r).center()) == auswahl;
    };
    EXPECT_FALSE(markiert(bild(t.g), 1, 2));
    t.g.SetSelectionVisible(true);
    QImage img = bild(t.g);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(markiert(img, c, r), c >= 1 && r >= 2 && r <= 3) << c << "," << r;
    t.g.SetOptions(t.g.Options() | goRowSelect);
    // Switching row selection on widens the existing selection at once: the left edge goes from 1
    // to 0 and the rows stay.
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 2, 2, 3}));
    img = bild(t.g);
    EXPECT_TRUE(markiert(img, 0, 2));
    t.g.SelectAll();
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 0, 2, 5}));
    // selecting all paints the highlight, also where the selection was hidden
    t.g.SetSelectionVisible(false);
    t.g.SelectAll();
    img = bild(t.g);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(markiert(img, c, r)) << c << "," << r;
}

TEST(SortBtnDrawGrid, CellsAreAskedOneBasedAndOnlyWhenVisible) {
    Gezeigt t(303, 300, 3, 13983816);
    for (int i = 1; i <= 3; ++i) t.g.SetColWidth(i, 33);
    std::set<int> zeilen, spalten;
    t.g.OnGetCellData = [&](TSortBtnDrawGrid*, int c, int r) {
        spalten.insert(c);
        zeilen.insert(r);
        return QString::number(r);
    };
    bool fett = false;
    // Both callbacks are set, and the first must still be asked, since it is the one that fills
    // zeilen. The flag has to arrive as false each time, so bold does not carry over from cell to
    // cell.
    t.g.OnGetCellData2 = [&](TSortBtnDrawGrid*, int, int r, bool& b) {
        EXPECT_FALSE(b);
        b = fett;
        return QString::number(r);
    };
    const int sichtbar = t.g.DG->VisibleRowCount();
    for (int oben : {0, 100, 13983816 / 2, 13983816}) {
        t.g.SetTopRow(oben);
        // The last top row still fills the view, so a top row beyond it is cut to the row count
        // less the visible rows.
        const int erste = std::min(oben, 13983816 - sichtbar);
        EXPECT_EQ(t.g.TopRow(), erste);
        zeilen.clear();
        spalten.clear();
        bild(t.g);
        EXPECT_EQ(spalten, (std::set<int>{1, 2, 3}));
        EXPECT_EQ(*zeilen.begin(), erste + 1);
        // One row more than the fully visible ones may be asked, because a row cut off at the
        // bottom is painted too; at the end of the grid the row count is the limit.
        EXPECT_LE(*zeilen.rbegin(), std::min(erste + sichtbar + 1, 13983816));
        EXPECT_GE(*zeilen.rbegin(), erste + sichtbar);
    }
    EXPECT_EQ(*zeilen.rbegin(), 13983816);
    // bold from the second callback
    const QRect zelle = t.g.DG->CellRect(1, t.g.TopRow());
    const QImage normal = ausschnitt(bild(t.g), zelle);
    fett = true;
    // The text is the same in both images, so the difference comes from the bold flag.
    EXPECT_NE(ausschnitt(bild(t.g), zelle), normal);
}

TEST(SortBtnDrawGrid, MousePressesAreReportedOneBasedAndZeroOutside) {
    Gezeigt t(303, 300, 3, 1000);
    // a client area of 303 pixels beside the scroll bar
    t.g.resize(303 + t.g.DG->width() - t.g.DG->viewport()->width(), 300);
    QApplication::processEvents();
    ASSERT_EQ(t.g.DG->viewport()->width(), 303);
    const int prozent[] = {20, 30, 50};
    for (int i = 1; i <= 3; ++i) t.g.SetColWidth(i, prozent[i - 1]);
    // columns 58, 90 and 150 pixels, each with its line; rows 20 pixels and a line
    ASSERT_EQ(t.g.DG->ColWidths(0), 58);
    ASSERT_EQ(t.g.DG->ColWidths(1), 90);
    ASSERT_EQ(t.g.DG->ColWidths(2), 150);
    struct Meldung {
        Qt::MouseButton knopf;
        int c, r;
    };
    std::vector<Meldung> meldungen;
    // Takes the reported cell as it comes: counted from one, or 0, 0 where no cell was hit.
    t.g.OnCellMouseDown = [&](TSortBtnDrawGrid*, Qt::MouseButton b, int c, int r) { meldungen.push_back({b, c, r}); };
    const struct {
        int oben, x, y;
        int c, r;
    } faelle[] = {
        {0, 10, 10, 1, 1},     {0, 58, 10, 1, 1},    {0, 59, 10, 2, 1},   {0, 149, 20, 2, 1},
        {0, 150, 21, 3, 2},    {0, 300, 41, 3, 2},   {0, 301, 10, 0, 0},  {100, 10, 21, 1, 102},
        {985, 10, 21 * 12, 1, 998}, {987, 10, 21 * 12 + 5, 1, 1000}, {987, 10, 21 * 13 + 5, 0, 0},
    };
    // A separating line belongs to the cell before it: x = 0 to 58 is column 1, 59 to 149 column
    // 2, 150 to 300 column 3, and 301 none. Rows take 21 pixels: from top row 100, y = 21 is one
    // row down, index 101, reported as 102. From 987, y = 278 is 13 rows down, index 1000, which
    // no longer exists.
    for (const auto& f : faelle) {
        t.g.SetTopRow(f.oben);
        maus(t.g, QEvent::MouseButtonPress, {f.x, f.y}, Qt::LeftButton);
        maus(t.g, QEvent::MouseButtonRelease, {f.x, f.y}, Qt::LeftButton);
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.back().c, f.c) << f.oben << " " << f.x << " " << f.y;
        EXPECT_EQ(meldungen.back().r, f.r) << f.oben << " " << f.x << " " << f.y;
        if (f.c > 0) {
            EXPECT_EQ(t.g.DG->Col(), f.c - 1);
            EXPECT_EQ(t.g.DG->Row(), f.r - 1);
        }
    }
    // the right button is told, and moves no selection
    t.g.SetTopRow(0);
    // Puts the selection on a known cell, so that a move by the right button would show.
    t.g.DG->FocusCell(0, 0);
    maus(t.g, QEvent::MouseButtonPress, {200, 50}, Qt::RightButton);
    EXPECT_EQ(meldungen.back().knopf, Qt::RightButton);
    // x = 200 lies in 150 to 300, column 3; y = 50 is two whole rows of 21 down, so row 3.
    EXPECT_EQ(meldungen.back().c, 3);
    EXPECT_EQ(meldungen.back().r, 3);
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST(SortBtnDrawGrid, MouseSelectsARectangle) {
    Gezeigt t(303, 300, 3, 1000);
    for (int i = 1; i <= 3; ++i) t.g.SetColWidth(i, 33);
    const QPoint a = t.g.DG->CellRect(0, 1).center(), b = t.g.DG->CellRect(2, 3).center();
    maus(t.g, QEvent::MouseButtonPress, a, Qt::LeftButton);
    maus(t.g, QEvent::MouseMove, b, Qt::LeftButton);
    maus(t.g, QEvent::MouseButtonRelease, b, Qt::LeftButton);
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 1, 2, 3}));
    // Shift extends from the anchor
    maus(t.g, QEvent::MouseButtonPress, t.g.DG->CellRect(1, 5).center(), Qt::LeftButton, Qt::ShiftModifier);
    // The anchor is still (0, 1) from the first press and not the drag's end (2, 3), so the
    // rectangle shrinks by a column and grows by two rows.
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 1, 1, 5}));
    // a plain click collapses it; without range selection, dragging selects nothing more
    t.g.SetOptions(t.g.Options() & ~goRangeSelect);
    maus(t.g, QEvent::MouseButtonPress, a, Qt::LeftButton);
    maus(t.g, QEvent::MouseMove, b, Qt::LeftButton);
    // The move is sent with the button held, as in the drag above, and still leaves the single
    // cell.
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 1, 0, 1}));
}

TEST(SortBtnDrawGrid, KeyboardMovesTheCurrentCell) {
    Gezeigt t(303, 300, 3, 1000);
    const int seite = t.g.DG->VisibleRowCount();
    std::vector<std::pair<int, int>> gefragt;
    // Unlike the data and mouse callbacks, this one is asked with indexes from zero: the first
    // Down gives (0, 1), as the last check confirms. Setting darf to false keeps the current cell
    // where it is.
    t.g.OnSelectCell = [&](TSortBtnDrawGrid*, int c, int r, bool& darf) {
        gefragt.emplace_back(c, r);
        darf = r != 7;
    };
    // The steps build on each other, so inserting one changes the expectations after it. Shift
    // keeps the anchor (0, 2) while the current cell goes to (1, 3); End without Shift then
    // collapses to (2, 3). Control with End or Home moves to the last or first row, and keys at an
    // edge change nothing.
    const struct {
        int key;
        Qt::KeyboardModifiers tasten;
        TGridRect auswahl;
        int oben;  // -1: not checked
    } folge[] = {
        {Qt::Key_Down, Qt::NoModifier, {0, 1, 0, 1}, 0},
        {Qt::Key_Down, Qt::NoModifier, {0, 2, 0, 2}, 0},
        {Qt::Key_Down, Qt::ShiftModifier, {0, 2, 0, 3}, 0},
        {Qt::Key_Right, Qt::ShiftModifier, {0, 2, 1, 3}, 0},
        {Qt::Key_End, Qt::NoModifier, {2, 3, 2, 3}, 0},
        {Qt::Key_Home, Qt::NoModifier, {0, 3, 0, 3}, 0},
        {Qt::Key_Left, Qt::NoModifier, {0, 3, 0, 3}, 0},
        {Qt::Key_Down, Qt::NoModifier, {0, 4, 0, 4}, 0},
        {Qt::Key_Down, Qt::NoModifier, {0, 5, 0, 5}, 0},
        {Qt::Key_Down, Qt::NoModifier, {0, 6, 0, 6}, 0},
        {Qt::Key_Down, Qt::NoModifier, {0, 6, 0, 6}, 0},  // row 7 refused by the owner
        {Qt::Key_End, Qt::ControlModifier, {0, 999, 0, 999}, 1000 - seite},
        {Qt::Key_Down, Qt::NoModifier, {0, 999, 0, 999}, 1000 - seite},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0, 0, 0}, 0},
        {Qt::Key_PageDown, Qt::NoModifier, {0, seite, 0, seite}, -1},
        {Qt::Key_PageUp, Qt::NoModifier, {0, 0, 0, 0}, 0},
        {Qt::Key_Up, Qt::NoModifier, {0, 0, 0, 0}, 0},
    };
    int n = 0;
    for (const auto& k : folge) {
        taste(t.g, k.key, k.tasten);
        EXPECT_EQ(t.g.DG->Selection(), k.auswahl) << "step " << n;
        if (k.oben >= 0) {
            EXPECT_EQ(t.g.TopRow(), k.oben) << "step " << n;
        }
        const int r = t.g.DG->Row();
        // Holds after each step, also where the top row itself is not checked: the current row is
        // scrolled into the fully visible part.
        EXPECT_TRUE(r >= t.g.TopRow() && r < t.g.TopRow() + seite) << "step " << n;
        ++n;
    }
    EXPECT_EQ(gefragt[0], std::make_pair(0, 1));
}

TEST(SortBtnDrawGrid, RowCountChangesKeepSelectionInside) {
    Gezeigt t(303, 300, 3, 100);
    t.g.DG->SetSelection({0, 50, 2, 90});
    t.g.SetRowCount(60);
    // The top edge 50 still exists and stays; the bottom edge 90 is cut to the last row, index 59.
    EXPECT_EQ(t.g.DG->Selection(), (TGridRect{0, 50, 2, 59}));
    t.g.SetRowCount(0);
    EXPECT_EQ(t.g.RowCount(), 0);
    int gefragt = 0;
    t.g.OnGetCellData = [&](TSortBtnDrawGrid*, int, int) {
        ++gefragt;
        return QString();
    };
    bild(t.g);
    EXPECT_EQ(gefragt, 0);
    // Start values the grid would not report here, so the zeros below prove that the handler was
    // called even without rows.
    int c = 5, r = 5;
    t.g.OnCellMouseDown = [&](TSortBtnDrawGrid*, Qt::MouseButton, int ac, int ar) {
        c = ac;
        r = ar;
    };
    maus(t.g, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(r, 0);
    t.g.SetRowHeight(0);
    // A height of zero is not kept as it is; the grid still has rows at least one pixel high.
    EXPECT_GE(t.g.RowHeight(), 1);
}

namespace {

// The text shown in a cell's hint when the pointer rests on it (empty: none, the
// grid passed the event on).
QString hinweisBei(TSortBtnDrawGrid& g, int spalte, int zeile) {
    QWidget* v = g.DG->viewport();
    const QPoint p = g.DG->CellRect(spalte - 1, zeile - 1).center();
    QHelpEvent e(QEvent::ToolTip, p, v->mapToGlobal(p));
    // Set beforehand, so a grid that passes the event on shows this by leaving it unaccepted.
    e.setAccepted(true);
    QApplication::sendEvent(v, &e);
    // Visibility alone would not do, since a hint from an earlier cell may still be on the screen.
    return e.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// A text wider than its column (a larger font) is cut at the right with "…" and its
// whole text is the cell's hint; a text that fits, also only once the right-aligned
// margin is given up, is drawn whole and has no hint.
TEST(SortBtnDrawGrid, CutTextsShowAnEllipsisAndTheirWholeTextAsHint) {
    Gezeigt z(400, 200, 3, 4);
    TSortBtnDrawGrid& g = z.g;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(12);
    g.setFont(f);
    g.SetColWidth(1, 10);
    g.SetColWidth(2, 10);
    g.SetColWidth(3, 80);
    g.SetTextAlignLeft(1, true);
    // Measured for the viewport, so the widths match those of the drawing there.
    const QFontMetrics fm(f, g.DG->viewport());
    const int spalte = g.DG->ColWidths(1);
    ASSERT_GT(spalte, 0);
    // texts for column 2 (right-aligned): one that needs the margin given up, one too wide
    QString knapp = QStringLiteral("1");
    while (fm.horizontalAdvance(knapp + QLatin1Char('9')) + 4 <= spalte) knapp += QLatin1Char('9');
    // The loop stopped at the longest text that fits with the margin of 4, so one more digit needs
    // the margin. With digits of 8 pixels and a column of 42 the loop ends at 32; the result is
    // 40, which fits without the margin. In a column of 38 the same 40 is too wide and gets cut.
    knapp += QLatin1Char('9');
    ASSERT_LE(fm.horizontalAdvance(knapp), spalte + 4);
    const bool knappPasst = fm.horizontalAdvance(knapp) <= spalte;
    struct Fall {
        int spalte, zeile;
        QString text;
        bool geschnitten;
    };
    // Column 2, row 3 has to stay without a text: the image comparison at the end uses that cell
    // as its background.
    const std::vector<Fall> faelle = {
        {1, 1, QStringLiteral("Ein langer Text links"), true},
        {1, 2, QStringLiteral("ab"), false},
        {2, 1, QStringLiteral("1955195519551955"), true},
        {2, 2, knapp, !knappPasst},
        {2, 4, QStringLiteral("7"), false},
        {3, 1, QStringLiteral("genug Platz"), false},
    };
    g.OnGetCellData = [&](TSortBtnDrawGrid*, int c, int r) {
        for (const Fall& x : faelle)
            if (x.spalte == c && x.zeile == r) return x.text;
        return QString();
    };
    g.InvalidateGrid();
    QApplication::processEvents();
    for (const Fall& x : faelle) {
        SCOPED_TRACE(x.text.toStdString());
        // The direct query and the hint shown through the event are checked against the same
        // expectation, so a fault in the event handling can be told from one in the width
        // calculation.
        EXPECT_EQ(g.ZellHinweis(x.spalte, x.zeile), x.geschnitten ? x.text : QString());
        EXPECT_EQ(hinweisBei(g, x.spalte, x.zeile), x.geschnitten ? x.text : QString());
    }
    // tick and cross cells and empty cells have no hint
    EXPECT_EQ(g.ZellHinweis(3, 4), QString());
    // the cut text is drawn from the left with "…", not as its last characters: the
    // cell looks like the empty cell of row 3 (same ground) with the shortened text
    const QImage img = bild(g);
    const QRect r = g.DG->CellRect(1, 0);
    QImage soll = img.copy(g.DG->CellRect(1, 2));
    {
        // The block ends the painter before soll is read for the comparison.
        QPainter p(&soll);
        p.setFont(f);
        p.setPen(ZuQColor(g.ColColor(2), g.palette()));
        // The cut text starts at x = 0 without a margin, and the ascent as baseline puts its top
        // at the cell's upper edge.
        p.drawText(0, QFontMetrics(f, g.DG->viewport()).ascent(),
                   fm.elidedText(QStringLiteral("1955195519551955"), Qt::ElideRight, r.width()));
    }
    EXPECT_EQ(ausschnitt(img, r), soll.convertToFormat(QImage::Format_ARGB32));
    // The tooltip is shared by the whole application and would otherwise still be visible in a
    // later test.
    QToolTip::hideText();
}
