#pragma once
// Windows on the screen: the frame the window manager puts around a window, and
// windows kept wholly on the screen's available area (a place stored on a larger
// screen, help beside a dialog that fills the screen).
//
// A window's place is written as the program has it: x, y of its frame's top left
// corner and the size of its client (TFormular::Platzieren).
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace Bildschirm {

// The frame the window manager put around a shown window; null while it has not
// framed it (or the window is hidden, or the frame reported is no frame).
QMargins Rahmen(const QWidget* w);
// The frame taken for w: its own once known; before, the widest of those around the
// program's other windows in their normal state (a window that can be resized may
// have a wider frame than a dialog).
QMargins AngenommenerRahmen(const QWidget* w);

// The available area of the screen a rectangle lies on (most of it), else of the
// screen of w, else of the primary screen; null without a screen.
QRect Verfuegbar(const QRect& aussen, const QWidget* w);

// The rectangle aussen (a window with its frame) moved onto schirm; where it is wider
// or taller than schirm, as wide or tall as schirm but not below mindestens (then its
// left or top edge, where the title bar begins, lies on the screen).
QRect AufSchirm(const QRect& aussen, const QRect& schirm, const QSize& mindestens);

// Moves a top-level window onto the available area of its screen, frame included,
// and where it cannot fit, shrinks it down to its minimum size. True when it changed.
bool AufSchirmBringen(QWidget* w);

// How often a window's place was read from the X server as it was first exposed after
// showing (for tests).
int XPlatzLesungen();

// Keeps a window on the screen: each time it is shown, and again as it is first exposed
// and framed after that, it is brought onto the screen (AufSchirmBringen).
void AufSchirmHalten(QWidget* w);
// The same for a window whose place was read from the settings. gelesen is the place
// read; it is what the settings keep while the window stands where it was put
// (ZuSchreibenderPlatz).
void GelesenenPlatzHalten(QWidget* w, const QRect& gelesen);
// The place to write for w: the place read while the window stands where it was put
// on the screen, so that a smaller screen changes nothing stored; its place now once
// it was moved or resized otherwise (or when no place was read).
QRect ZuSchreibenderPlatz(const QWidget* w);

} // namespace Bildschirm
