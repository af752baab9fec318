#include "BenchStart.h"

#include "BenchMeldungen.h"
#include "platform/Plattform.h"
#include "shell/windows/Anwendung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

class TErstesBild : public QObject {
public:
    bool gemalt = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) gemalt = true;
        return QObject::eventFilter(o, e);
    }
};

} // namespace

int ErstesBildZeigen(int argc, char** argv) {
    Plattform::SetzeTestWurzel(QString::fromLocal8Bit(argv[2]));
    TApplication app(argc, argv);
    // a box at the start ends the child, and the parent's benchmark with it
    BenchMeldungen::InstallierenImKind();
    Anwendung::Starten();
    QWidget* haupt = Anwendung::Hauptfenster();
    TErstesBild bild;
    haupt->installEventFilter(&bild);
    haupt->show();
    while (!bild.gemalt) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // the paint event has been handled: its picture goes out with the next flush
    QCoreApplication::processEvents();
    std::printf("%s\n", kErstesBildMeldung);
    std::fflush(stdout);
    // the parent has what it measures; the end of the program is not part of it
    _exit(0);
}
