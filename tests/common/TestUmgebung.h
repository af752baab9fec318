#pragma once
// Helpers for tests: a temporary folder root for every folder of the program,
// the real draw files, recorded message boxes, and waiting for the idle pass.
#include "platform/windows/Meldungen.h"
#include "shell/SortZustand.h"

#include <QByteArray>
#include <QEvent>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

class QWidget;

// Path of a file in tests/data.
QString TestDatei(const QString& name);
QByteArray TestDateiInhalt(const QString& name);

// Every message box is recorded; the answer is Yes when offered, else OK, unless
// a test sets its own answer. Addresses and files opened on the desktop are
// recorded too, and nothing is opened; the help pages asked for are recorded (and
// shown in the help window). A file dialog is cancelled unless the test answers it
// (common/Dateiwahlen.h).
namespace TestMeldungen {
void Installieren();
std::vector<Meldungen::Meldung>& Liste();
std::vector<QUrl>& Geoeffnet();
// The absolute paths of the help pages asked for, in order.
std::vector<QString>& Hilfeseiten();
void Leeren();
// The next answers, in order; after them the default applies again.
void Antworten(std::vector<QMessageBox::StandardButton> antworten);
} // namespace TestMeldungen

// A temporary root under which the program finds all its folders:
// appdata/ (data and draw files), documents/, commondocuments/, etc/ (machine-wide settings).
class TestWurzel {
public:
    TestWurzel();
    ~TestWurzel();
    QString Pfad() const { return fDir.path(); }
    // The folder of the draw files (appdata/Brisolanter50_64Bit/).
    QString ZiehungsOrdner() const;
    // Copies tests/data/losa.txt and lomi.txt into the draw folder.
    void ZiehungsdateienKopieren() const;
    // Writes the machine-wide settings file with these keys.
    void InstallationsEinstellungen(const std::vector<std::pair<QString, QString>>& werte) const;
    void DateiSchreiben(const QString& relativ, const QByteArray& inhalt) const;

private:
    QTemporaryDir fDir;
};

// The user's settings file of a start under the current test root, and that file
// written with this text (its folder made).
QString EinstellungsDatei();
void EinstellungenSchreiben(const QByteArray& text);

// What the help window shows: the local file of its page, or "fehlt: " and the page
// it names as missing; empty while no help window is shown.
QString HilfeGezeigt();

// Presses F1 where the focus would be: the shortcut check (true when the widget or a
// parent takes the key for itself), then the key's release.
bool TasteF1(QWidget* ziel);

// Input as the window system delivers it (a click at p of the widget, a key pressed
// and released in the widget's window, with the text it types, as Escape's control
// character): a window that a modal dialog blocks does not get it, and shortcuts are
// matched as for a user's key.
void SystemKlick(QWidget* ziel, QPoint p);
// The pointer moved to p of the widget (no button pressed).
void SystemZeiger(QWidget* ziel, QPoint p);
void SystemTaste(QWidget* fenster, int taste, Qt::KeyboardModifiers mit = Qt::NoModifier);
// Half a key stroke: the key pressed (art KeyPress) or released (KeyRelease).
void SystemTasteHalb(QWidget* fenster, int taste, QEvent::Type art);

// Runs the event loop until pred holds or ms pass; true when it held.
bool WarteBis(const std::function<bool()>& pred, int ms = 30000);

// A sort state in test output: "column 3 ascending", "no order".
inline void PrintTo(const TSortZustand& z, std::ostream* os) {
    if (z.Spalte == 0) *os << "no order";
    else *os << "column " << z.Spalte << (z.Aufwaerts ? " ascending" : " descending");
}
