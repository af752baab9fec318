#include "shell/windows/Anwendung.h"

#include <QWidget>

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    Anwendung::Starten();
    if (QWidget* haupt = Anwendung::Hauptfenster()) haupt->show();
    const int rc = TApplication::exec();
    Anwendung::Beenden();
    return rc;
}
