#include "shell/windows/Stile.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct Stil {
    const char* name;
    QRgb fenster;   // window background
    QRgb knopf;     // buttons and bars
    QRgb auswahl;   // highlight
};

const Stil kStile[] = {
    {"Windows", qRgb(240, 240, 240), qRgb(240, 240, 240), qRgb(0, 120, 215)},
    {"Amethyst Kamri", qRgb(220, 222, 239), qRgb(205, 200, 228), qRgb(110, 84, 160)},
    {"Iceberg Classico", qRgb(217, 225, 249), qRgb(200, 214, 240), qRgb(62, 120, 196)},
    {"Lavender Classico", qRgb(220, 222, 226), qRgb(206, 208, 220), qRgb(108, 100, 160)},
    {"Slate Classico", qRgb(227, 230, 230), qRgb(210, 214, 216), qRgb(80, 96, 112)},
    {"Windows10", qRgb(227, 230, 230), qRgb(225, 225, 225), qRgb(0, 120, 215)},
};

} // namespace

QStringList StilNamen() {
    QStringList n;
    for (const Stil& s : kStile) n << QString::fromLatin1(s.name);
    return n;
}

bool StilAnwenden(const QString& name) {
    for (const Stil& s : kStile) {
        if (name != QLatin1String(s.name)) continue;
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
        QPalette p = QApplication::style()->standardPalette();
        p.setColor(QPalette::Window, QColor(s.fenster));
        p.setColor(QPalette::Button, QColor(s.knopf));
        p.setColor(QPalette::Highlight, QColor(s.auswahl));
        p.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(p);
        return true;
    }
    return false;
}
