#pragma once
// Mouse presses on the cells of a grid, as the user makes them.
#include "shell/windows/SortBtnDrawGrid.h"

#include <QApplication>
#include <QMouseEvent>

// A mouse press on the cell (column, row; both 1-based) of a shown grid; the row is
// scrolled into view first.
inline void ZelleDruecken(TSortBtnDrawGrid& g, int spalte, int zeile, Qt::MouseButton knopf) {
    TDrawGrid* dg = g.DG;
    if (zeile - 1 < dg->TopRow() || zeile - 1 >= dg->TopRow() + dg->VisibleRowCount()) dg->SetTopRow(zeile - 1);
    const QPoint pos = dg->CellRect(spalte - 1, zeile - 1).center();
    QWidget* v = dg->viewport();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(pos), QPointF(v->mapToGlobal(pos)), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(v, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(pos), QPointF(v->mapToGlobal(pos)), knopf, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(v, &los);
}
