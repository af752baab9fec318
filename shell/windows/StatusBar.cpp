/*
 * Lays the panels out from left to right and paints them, with a region that collects what has
 * changed. A new text or glyph goes through geaendert, which adds the panel's rectangle to that
 * region and asks Qt for an ordinary update. Repaint paints the region ahead of the event loop,
 * and paintEvent takes out of it whatever it is about to paint, whoever asked.
 */
#include "shell/windows/StatusBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>
#include <stdexcept>

void TStatusPanel::setText(const QString& text) {
    if (text == fText) return;
    fText = text;
    fBar->geaendert(fIndex);
}

void TStatusPanel::SetWidth(int breite) {
    if (breite == fWidth) return;
    fWidth = breite;
    // The whole bar, since a new width also shifts the panels to the right; nothing is marked, so
    // Repaint alone does not show it.
    fBar->update();
}

void TStatusPanel::SetGlyph(const QPixmap& glyph) {
    fGlyph = glyph;
    fBar->geaendert(fIndex);
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TStatusBar::~TStatusBar() = default;

QSize TStatusBar::sizeHint() const {
    int breite = 0;
    for (const auto& p : fPanels) breite += std::max(0, p->Width());
    return QSize(breite, std::max(19, fontMetrics().height() + 6));
}

TStatusPanel* TStatusBar::Add(int breite, const QString& text) {
    // The panels live on the heap, so the pointers handed out stay valid when the vector grows.
    fPanels.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(this, PanelCount(), breite, text)));
    updateGeometry();
    update();
    return fPanels.back().get();
}

TStatusPanel* TStatusBar::Panels(int i) const {
    if (i < 0 || i >= PanelCount())
        throw std::out_of_range("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
    return fPanels[static_cast<size_t>(i)].get();
}

// The last panel ignores its own width: widths 100, 50, 30 in a bar of 400 give x = 0, 100, 150
// and a last width of 250.
QRect TStatusBar::PanelRect(int i) const {
    int x = 0;
    for (int k = 0; k < i && k < PanelCount(); ++k) x += std::max(0, fPanels[static_cast<size_t>(k)]->Width());
    const bool letztes = i == PanelCount() - 1;
    const int breite = letztes ? std::max(0, width() - x) : std::max(0, fPanels[static_cast<size_t>(i)]->Width());
    return QRect(x, 0, breite, height());
}

void TStatusBar::geaendert(int i) {
    const QRect r = PanelRect(i);
    fGeaendert += r;
    update(r);
}

void TStatusBar::Repaint() {
    if (fGeaendert.isEmpty() || !isVisible()) return;
    // (the panels asked for their update when they changed)
    if (fGemalt.isValid() && fGemalt.elapsed() < kRepaintAbstandMs) return;
    const QRegion bereich = fGeaendert;
    fGeaendert = QRegion();
    repaint(bereich);
    fGemalt.start();
}

void TStatusBar::paintEvent(QPaintEvent* e) {
    fGeaendert -= e->region();
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        if (!e->region().intersects(r) || r.width() <= 0) continue;
        const TStatusPanel& panel = *fPanels[static_cast<size_t>(i)];
        // A panel of 100 x 19 gets a frame of 98 x 18, an inside of 96 x 16 and a glyph of 16 x
        // 16.
        const QRect rahmen = r.adjusted(0, 1, -2, 0);
        qDrawShadePanel(&p, rahmen, palette(), true, 1);
        const QRect innen = rahmen.adjusted(1, 1, -1, -1);
        if (!panel.Glyph().isNull()) {
            p.drawPixmap(QRect(innen.left(), innen.top(), innen.height(), innen.height()), panel.Glyph());
            continue;
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(innen.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, panel.text());
    }
}
