#include "platform/windows/Fensterzeigen.h"

#include <QWidget>

void FensterZeigen(QWidget* w, bool mitTasten) {
    if (!w) return;
    // a window hidden while it was minimised would show minimised again
    if (const Qt::WindowStates s = w->windowState(); s & Qt::WindowMinimized) w->setWindowState(s & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    if (mitTasten) w->activateWindow();
}
