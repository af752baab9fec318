#include "shell/windows/PanelClient.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

TSplitter::TSplitter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HSplitter"));
    SetzeSenkrecht(true);
}

void TSplitter::SetzeSenkrecht(bool senkrecht) {
    fSenkrecht = senkrecht;
    setCursor(senkrecht ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void TSplitter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOption o;
    o.initFrom(this);
    if (fSenkrecht) o.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &o, &p, this);
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    fGriff = fSenkrecht ? e->position().toPoint().x() : e->position().toPoint().y();
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
    if (fGriff < 0) return;
    auto* flaeche = static_cast<TPanelClient*>(parentWidget());
    const QPoint p = mapToParent(e->position().toPoint());
    flaeche->SplitterGezogen((fSenkrecht ? p.x() : p.y()) - fGriff);
}

void TSplitter::mouseReleaseEvent(QMouseEvent*) { fGriff = -1; }

namespace {
QWidget* panel(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    // the docked window covers it; empty, it shows as a plain area
    w->setBackgroundRole(QPalette::Base);
    w->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return w;
}
} // namespace

TPanelClient::TPanelClient(QWidget* parent)
    : QWidget(parent),
      PanelClientLeft(panel(this, "PanelClientLeft")),
      HSplitter(new TSplitter(this)),
      PanelClientRight(panel(this, "PanelClientRight")) {
    setObjectName(QStringLiteral("PanelClient"));
}

void TPanelClient::AnordnenHorizontal() {
    fHorizontal = true;
    fBreite = width() / 2;
    HSplitter->SetzeSenkrecht(true);
    Anordnen();
}

void TPanelClient::AnordnenVertikal() {
    fHorizontal = false;
    fHoehe = height() / 2 - 80;
    HSplitter->SetzeSenkrecht(false);
    Anordnen();
}

void TPanelClient::SetzeLinksBreite(int b) {
    if (fHorizontal) fBreite = b;
    Anordnen();
}

void TPanelClient::SetzeLinksHoehe(int h) {
    if (!fHorizontal) fHoehe = h;
    Anordnen();
}

void TPanelClient::SplitterGezogen(int position) {
    const int platz = (fHorizontal ? width() : height()) - kSplitterBreite;
    const int unten = std::max(std::min(kMinGroesse, platz), 0);
    const int p = std::clamp(position, unten, std::max(platz - kMinGroesse, unten));
    if (fHorizontal) fBreite = p;
    else fHoehe = p;
    Anordnen();
}

void TPanelClient::Anordnen() {
    const int w = width();
    const int h = height();
    if (fHorizontal) {
        // the left panel keeps its width; what does not fit is cut off on the right
        const int links = std::clamp(fBreite, 0, std::max(w - kSplitterBreite, 0));
        PanelClientLeft->setGeometry(0, 0, links, h);
        HSplitter->setGeometry(links, 0, kSplitterBreite, h);
        PanelClientRight->setGeometry(links + kSplitterBreite, 0, std::max(w - links - kSplitterBreite, 0), h);
    } else {
        const int oben = std::clamp(fHoehe, 0, std::max(h - kSplitterBreite, 0));
        PanelClientLeft->setGeometry(0, 0, w, oben);
        HSplitter->setGeometry(0, oben, w, kSplitterBreite);
        PanelClientRight->setGeometry(0, oben + kSplitterBreite, w, std::max(h - oben - kSplitterBreite, 0));
    }
}

void TPanelClient::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Anordnen();
}
