#include "shell/windows/FlowLayout.h"

#include <QWidget>

TFlowLayout::TFlowLayout(QWidget* parent, int hAbstand, int vAbstand) : QLayout(parent), fH(hAbstand), fV(vAbstand) {
    setContentsMargins(0, 0, 0, 0);
}

TFlowLayout::~TFlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) { fItems.append(item); }

QLayoutItem* TFlowLayout::itemAt(int index) const {
    return index >= 0 && index < fItems.size() ? fItems[index] : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < fItems.size() ? fItems.takeAt(index) : nullptr;
}

int TFlowLayout::heightForWidth(int breite) const { return anordnen(QRect(0, 0, breite, 0), false); }

int TFlowLayout::Zeilen(int breite) const {
    int zeilen = 0;
    anordnen(QRect(0, 0, breite, 0), false, &zeilen);
    return zeilen;
}

QSize TFlowLayout::minimumSize() const {
    QSize s;
    for (const QLayoutItem* item : fItems) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TFlowLayout::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    anordnen(r, true);
}

int TFlowLayout::anordnen(const QRect& r, bool setzen, int* zeilen) const {
    const QRect innen = r.marginsRemoved(contentsMargins());
    int x = innen.x();
    int y = innen.y();
    int zeilenHoehe = 0;
    int n = 0;
    bool zeileLeer = true;
    for (QLayoutItem* item : fItems) {
        const QSize s = item->sizeHint();
        // wrap, unless the row is still empty
        if (!zeileLeer && x + s.width() > innen.right() + 1) {
            x = innen.x();
            y += zeilenHoehe + fV;
            zeilenHoehe = 0;
            zeileLeer = true;
        }
        if (zeileLeer) ++n;
        zeileLeer = false;
        if (setzen) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + fH;
        zeilenHoehe = qMax(zeilenHoehe, s.height());
    }
    if (zeilen) *zeilen = n;
    const QMargins m = contentsMargins();
    return n == 0 ? m.top() + m.bottom() : y + zeilenHoehe - r.y() + m.bottom();
}
