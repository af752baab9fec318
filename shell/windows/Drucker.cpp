#include "shell/windows/Drucker.h"

#include <QPrinter>
#include <memory>

QPrinter& Printer() {
    static std::unique_ptr<QPrinter> drucker;
    if (!drucker) drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drucker;
}
