#pragma once
// Colour values of the settings (shell/Farben.h) on the screen: a plain colour is
// itself, a system colour takes the colour of its role in the palette.
#include "shell/Farben.h"

#include <QColor>
#include <QPalette>

QColor ZuQColor(TColor farbe, const QPalette& palette);
QColor ZuQColor(TColor farbe);  // with the application's palette
TColor VonQColor(const QColor& farbe);
