#include "shell/windows/Hauptfenster.h"

#include "shell/Globals.h"

#include <QApplication>
#include <QCloseEvent>

namespace {
const QString kSection = QStringLiteral("Brisolanter");
}

THauptfenster::THauptfenster() {
    setWindowTitle(QStringLiteral("Brisolanter"));
    resize(1024, 700);
}

void THauptfenster::FormCreate() {
    IniLesen([&](const TMemIniFile& ini) {
        const QRect g = geometry();
        setGeometry(ini.ReadInteger(kSection, QStringLiteral("App_Left"), g.x()),
                    ini.ReadInteger(kSection, QStringLiteral("App_Top"), g.y()),
                    qBound(200, ini.ReadInteger(kSection, QStringLiteral("App_Width"), g.width()), 20000),
                    qBound(150, ini.ReadInteger(kSection, QStringLiteral("App_Height"), g.height()), 20000));
    });
}

void THauptfenster::FormDestroy() {
    IniSchreiben([&](TMemIniFile& ini) {
        const QRect g = geometry();
        ini.WriteInteger(kSection, QStringLiteral("App_Left"), g.x());
        ini.WriteInteger(kSection, QStringLiteral("App_Top"), g.y());
        ini.WriteInteger(kSection, QStringLiteral("App_Width"), g.width());
        ini.WriteInteger(kSection, QStringLiteral("App_Height"), g.height());
    });
}

void THauptfenster::closeEvent(QCloseEvent* e) {
    e->accept();
    QApplication::quit();
}
