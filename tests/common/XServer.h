#pragma once
// Tests that need a real desktop: a test of this program run once more on an X server
// of its own (Xvfb), with or without a window manager.
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct TXLauf {
    QString fehlt;    // the programs not installed (then nothing ran)
    QString fehler;   // what went wrong on the way (the server or manager did not start)
    bool fertig = false;
    int rc = -1;
    QString ausgabe;  // the run's output
};

// Runs the test named by filter (gtest's filter) with QT_QPA_PLATFORM=xcb on a fresh
// Xvfb screen of that size (1280x1024 unless told), with openbox as window manager when
// fenstermanager; waits for the run's end (a ceiling of ten minutes) and ends server
// and manager.
TXLauf AufXServer(const QString& filter, bool fenstermanager, QSize bildschirm = QSize(1280, 1024));

// The same within a test: skips it when a program is missing, and fails it unless the
// run passed its one test.
void AufXServerPruefen(const QString& filter, bool fenstermanager, QSize bildschirm = QSize(1280, 1024));

// The passing place of a busy machine, brought about every time: while it lives, each
// place the window system reports for a window of the program between its showing and
// its first exposure after that is the client window at 0,0 (in a frame the window
// manager has not moved yet), as the program may read it when the window manager frames
// a window late and reports its place only while it frames it. A window hidden before it
// was exposed is left alone after that. Does nothing off X11.
class TDurchgangsplatz : public QObject, public QAbstractNativeEventFilter {
public:
    TDurchgangsplatz();
    ~TDurchgangsplatz() override;
    int Gepflanzt() const { return fGepflanzt; }  // how many places it rewrote

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* ergebnis) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<WId> fUnbelichtet;  // shown, not yet exposed since
    bool fAn = false;
    int fGepflanzt = 0;
};

// A property of a window on the X server (the root window for 0), its numbers as xprop
// prints them (after "=" or "#"); empty while it is not set.
std::vector<qulonglong> XEigenschaft(WId fenster, const QString& name);

// Asks the window manager, behind the program's back and as the desktop's own parts do,
// on the program's connection to the X server (libxcb as the platform plugin loaded
// it): XMinimieren as the title bar's button or a task bar minimises the window
// (WM_CHANGE_STATE to IconicState), XAktivieren as a click into it or a task bar brings
// it up and hands it the keys (_NET_ACTIVE_WINDOW from a user's action). False when
// the request could not be sent (not on X11).
bool XMinimieren(QWidget* fenster);
bool XAktivieren(QWidget* fenster);

// Where a window lies on the screen with the frame the window manager put around it
// (_NET_FRAME_EXTENTS: left, right, top, bottom), as the X server has it: the client
// window's place read from the server, not the program's idea of it, which lags
// behind the server's events on a busy machine (and may for a moment hold a place the
// window passed through while the window manager framed it); null while it is hidden,
// not yet mapped by the window manager, or not framed.
QRect XGerahmt(QWidget* fenster);

// Waits until lesen gives the same value (not empty) for a while: ruheMs long and at
// least three readings in a row; returns that value, or empty when none settled
// within ms (a ceiling that only ends a run that went wrong; then zuletzt, when given,
// holds the readings of the last second, for the test's output).
std::string WarteRuhig(const std::function<std::string()>& lesen, int ruheMs = 500, int ms = 60000,
                       std::string* zuletzt = nullptr);

// XGerahmt once it has settled; null when it did not within ms.
QRect XGerahmtRuhig(QWidget* fenster, int ms = 60000);
// XGerahmt once it has settled where the program, too, has the window (its client
// window's place, geometry()): the program has seen the events that brought it there,
// and done what it does on them; null when that did not come within ms.
QRect XGerahmtEinig(QWidget* fenster, int ms = 60000);

// "x,y wxh" for test output (also how gtest prints a QRect).
std::string RechteckText(const QRect& r);
inline void PrintTo(const QRect& r, std::ostream* os) { *os << RechteckText(r); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }
