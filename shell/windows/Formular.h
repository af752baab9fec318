#pragma once
// What every window of the program has: a creation handler run once at start,
// in the fixed order of windows, and a destruction handler run at the end in
// reverse order (it saves the window's settings).
#include <QString>

class QWidget;
class TMemIniFile;

class TFormular {
public:
    virtual ~TFormular() = default;
    virtual QWidget* Widget() = 0;
    virtual void FormCreate() {}
    virtual void FormDestroy() {}

    // A window at left, top with its frame (the frame's top left corner is there, so
    // a window at 0, 0 has its title bar on the screen) and a client of width x height.
    static void Platzieren(QWidget* w, int left, int top, int width, int height);
    // "Left", "Top", "Width", "Height" of a section (each key after the prefix, e.g.
    // "App_Left"), the window's current values as defaults. A window whose place lies
    // off the screen (stored on a larger one) is brought onto it each time it is
    // shown; the settings keep the place read until the window is moved or resized
    // (Bildschirm::GelesenenPlatzHalten).
    static void PositionLesen(QWidget* w, const TMemIniFile& ini, const QString& section,
                              const QString& praefix = QString());
    static void PositionSchreiben(const QWidget* w, TMemIniFile& ini, const QString& section,
                                  const QString& praefix = QString());
};
