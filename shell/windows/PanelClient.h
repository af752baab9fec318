#pragma once
// The client area of the main window: the left panel (the draws window docks into
// it), a 4-pixel splitter and the right panel (the project window) that fills the
// rest. Side by side the left panel keeps its width when the area changes size, one
// above the other it keeps its height; dragging the splitter moves the border live.
#include <QWidget>

class TSplitter : public QWidget {
public:
    explicit TSplitter(QWidget* parent);
    void SetzeSenkrecht(bool senkrecht);  // true: a vertical bar between side-by-side panels

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool fSenkrecht = true;
    int fGriff = -1;  // where in the bar it was grabbed, -1 when not dragged
};

class TPanelClient : public QWidget {
public:
    static constexpr int kSplitterBreite = 4;
    static constexpr int kMinGroesse = 30;  // a pane is never dragged smaller

    explicit TPanelClient(QWidget* parent);

    QWidget* PanelClientLeft;
    TSplitter* HSplitter;
    QWidget* PanelClientRight;

    // Side by side: the left panel takes half the width (width div 2).
    void AnordnenHorizontal();
    // One above the other: the left panel on top, height div 2 - 80.
    void AnordnenVertikal();
    bool Horizontal() const { return fHorizontal; }

    // The left panel's size as set; side by side only the width counts, one above
    // the other only the height (the other side follows the area).
    int LinksBreite() const { return fHorizontal ? fBreite : width(); }
    int LinksHoehe() const { return fHorizontal ? height() : fHoehe; }
    void SetzeLinksBreite(int b);
    void SetzeLinksHoehe(int h);

    // Places the three parts into the current size.
    void Anordnen();
    // Called by the splitter while it is dragged: the border at this position.
    void SplitterGezogen(int position);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool fHorizontal = true;
    int fBreite = 626;
    int fHoehe = 0;
};
