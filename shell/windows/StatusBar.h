#pragma once
// The status bar of the windows: a row of panels of fixed width (the last one takes
// the rest of the bar), each with a text, or owner-drawn with a glyph stretched into a
// square at its left edge, as high as the panel.
//
// A text that changes marks its panel for painting; Repaint() paints the marked
// panels at once (long loops and the idle pass show their texts without waiting for
// the event loop), at most every kRepaintAbstandMs: a loop that sets its texts at
// every step of a few milliseconds shows them at that rate and at its pumps, instead
// of spending its time painting. Setting a text to the value it has does nothing.
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class TStatusBar;

class TStatusPanel {
public:
    const QString& text() const { return fText; }
    void setText(const QString& text);
    int Width() const { return fWidth; }
    void SetWidth(int breite);
    // Owner-drawn: the glyph instead of the text.
    const QPixmap& Glyph() const { return fGlyph; }
    void SetGlyph(const QPixmap& glyph);
    int Index() const { return fIndex; }

private:
    friend class TStatusBar;
    TStatusPanel(TStatusBar* bar, int index, int breite, const QString& text)
        : fBar(bar), fIndex(index), fWidth(breite), fText(text) {}
    TStatusBar* fBar;
    int fIndex;
    int fWidth;
    QString fText;
    QPixmap fGlyph;
};

class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    ~TStatusBar() override;

    TStatusPanel* Add(int breite, const QString& text = QString());
    int PanelCount() const { return static_cast<int>(fPanels.size()); }
    // Panel i (0-based); an index outside the panels raises std::out_of_range.
    TStatusPanel* Panels(int i) const;

    // Paints the panels whose text or glyph changed, at once; nothing when none changed.
    // Within kRepaintAbstandMs of the last time it painted, they wait for the event loop.
    void Repaint();
    static constexpr int kRepaintAbstandMs = 50;
    // Rectangle of panel i in the bar.
    QRect PanelRect(int i) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TStatusPanel;
    void geaendert(int i);
    std::vector<std::unique_ptr<TStatusPanel>> fPanels;
    QRegion fGeaendert;
    QElapsedTimer fGemalt;
};
