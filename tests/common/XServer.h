#pragma once
// Tests that need a real desktop: a test of this program run once more on an X server
// of its own (Xvfb), with or without a window manager.
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>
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

// The window manager's lag of a busy machine, brought about on purpose in a run that
// AufXServer started with a window manager: while it lives, the window manager is
// stopped (SIGSTOP, by its process id) as each window of the program is shown or
// hidden, and resumed (SIGCONT) 10 to 50 ms later from a thread of its own (also while
// the program waits in a modal loop); a window shown or hidden while it is stopped
// does not stop it again nor keep it stopped longer, and the stops end once they took
// kHoechstensAngehalten together. It maps, frames, places and focuses the window
// late, while the program goes on. And as the lag leaves it now and then, the program
// holds the place the window only passed through while the window manager framed it
// every time: each place the window system reports for a window between its first
// showing and its first exposure is the client window at 0,0 (a frame not yet moved). Does
// nothing in other runs.
class TTraegerFenstermanager : public QObject, public QAbstractNativeEventFilter {
public:
    TTraegerFenstermanager();
    ~TTraegerFenstermanager() override;
    int Anhalte() const { return fAnhalte; }  // how often it was stopped
    // The stops together last no longer than this; after that the window manager runs.
    static constexpr std::chrono::milliseconds kHoechstensAngehalten{4000};

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* ergebnis) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fortsetzen();
    std::vector<WId> fUnbelichtet;  // shown for the first time, not yet exposed
    QSet<const QObject*> fGezeigt;
    long long fPid = 0;
    int fAnhalte = 0;
    std::chrono::milliseconds fGesamt{0};  // the stops' time so far
    std::mutex fMutex;
    std::condition_variable fWecken;
    std::chrono::steady_clock::time_point fBis{};  // resumed then; epoch: running
    bool fEnde = false;
    std::thread fFaden;
};

// A property of a window on the X server (the root window for 0), its numbers as xprop
// prints them (after "=" or "#"); empty while it is not set.
std::vector<qulonglong> XEigenschaft(WId fenster, const QString& name);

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
