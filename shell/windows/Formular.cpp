#include "shell/windows/Formular.h"

#include "platform/IniDatei.h"
#include "platform/windows/Bildschirm.h"

#include <QWidget>

void TFormular::Platzieren(QWidget* w, int left, int top, int width, int height) {
    if (!w->isWindow()) {
        w->setGeometry(left, top, width, height);
        return;
    }
    w->resize(width, height);
    w->move(left, top);
}

void TFormular::PositionLesen(QWidget* w, const TMemIniFile& ini, const QString& section, const QString& praefix) {
    const QRect g = w->geometry();
    const int left = ini.ReadInteger(section, praefix + QStringLiteral("Left"), w->x());
    const int top = ini.ReadInteger(section, praefix + QStringLiteral("Top"), w->y());
    int width = ini.ReadInteger(section, praefix + QStringLiteral("Width"), g.width());
    int height = ini.ReadInteger(section, praefix + QStringLiteral("Height"), g.height());
    // a stored size of nothing (or of absurd size) keeps the window's own
    if (width < 1 || width > 100000) width = g.width();
    if (height < 1 || height > 100000) height = g.height();
    Platzieren(w, left, top, width, height);
    // a place stored on a larger screen: on the screen when shown, kept in the settings
    Bildschirm::GelesenenPlatzHalten(w, QRect(left, top, width, height));
}

void TFormular::PositionSchreiben(const QWidget* w, TMemIniFile& ini, const QString& section,
                                  const QString& praefix) {
    const QRect p = Bildschirm::ZuSchreibenderPlatz(w);
    ini.WriteInteger(section, praefix + QStringLiteral("Left"), p.x());
    ini.WriteInteger(section, praefix + QStringLiteral("Top"), p.y());
    ini.WriteInteger(section, praefix + QStringLiteral("Width"), p.width());
    ini.WriteInteger(section, praefix + QStringLiteral("Height"), p.height());
}
