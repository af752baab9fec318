#include "shell/windows/Drucker.h"

#include <QCoreApplication>
#include <QPrinter>

QPrinter& Printer() {
    static QPrinter* drucker = nullptr;
    if (!drucker) {
        drucker = new QPrinter(QPrinter::HighResolution);
        // freed with the application object, while the print system is still there
        qAddPostRoutine([] {
            delete drucker;
            drucker = nullptr;
        });
    }
    return *drucker;
}
