#pragma once
// Messages, questions, dialogs and opening things on the desktop.
//
// Every modal message of the program goes through here, so that a test (or a
// script run) can answer it: with a Antwortgeber set, no box is shown and the
// Antwortgeber's answer is taken. Every message box and dialog the program opens is
// shown by ModalUeber, which keeps it above every window that stays on top.
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>

class QDialog;
class QFileDialog;
class QWidget;

namespace Meldungen {

// Ohne: a box without an icon.
enum class Art { Information, Frage, Warnung, Fehler, ZeitMeldung, Ohne };

struct Meldung {
    Art art;
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe;
};

// Returns the button pressed.
using Antwortgeber = std::function<QMessageBox::StandardButton(const Meldung&)>;
void SetzeAntwortgeber(Antwortgeber a);
bool HatAntwortgeber();

// A plain message with OK (the framework's positioned message box).
void ShowMessage(const QString& text, QWidget* parent = nullptr);
// A message box with a title, type and buttons; returns the button pressed.
QMessageBox::StandardButton Box(Art art, const QString& titel, const QString& text,
                                QMessageBox::StandardButtons knoepfe = QMessageBox::Ok,
                                QWidget* parent = nullptr);
// Yes/No question: true only on Yes.
bool FrageJaNein(const QString& text, const QString& titel = QString(), QWidget* parent = nullptr);
// A message that closes itself after ms milliseconds (or on OK).
void ZeitMeldung(const QString& text, const QString& titel, int ms, QWidget* parent = nullptr);

// The file dialogs. The filter is written as the program has it, pairs of text and
// pattern: "Brisolanter Datei (*.qzr)|*.qzr|Alle Dateien (*.*)|*.*". The save dialog
// does not ask before overwriting: the command asks itself. With a Dateiwahl set (a
// test), no dialog is shown and the Dateiwahl's answer is taken.
enum class DateiDialogArt { Oeffnen, Speichern };
struct DateiAbfrage {
    DateiDialogArt art;
    QString filter;
    QString endung;  // the default extension, without the dot
    QString ordner;  // the folder shown first (empty: see below)
    QString name;    // the file name shown first
    // Where a dialog without a folder starts when none of its kind (its filter) was
    // used in this run: this folder when it exists, else the user's documents.
    QString ersatz{};
};
// The folder a dialog without a folder starts in: the folder of the last file chosen
// in this run in a dialog of its kind (the same filter), else its ersatz, else the
// user's documents, else the home folder. A folder counts only as a whole path to a
// folder that is there (the program's own folders are made when first needed), so no
// dialog starts in the folder the program was started from.
QString StartOrdner(const DateiAbfrage& abfrage);
// Forgets the folders chosen so far (a new run: tests).
void GewaehlteOrdnerVergessen();
// The chosen path; empty when the dialog was cancelled. A dialog without a folder
// that counts (see StartOrdner) is asked with its StartOrdner.
using Dateiwahl = std::function<QString(const DateiAbfrage&)>;
// Returns the Dateiwahl set before.
Dateiwahl SetzeDateiwahl(Dateiwahl w);
QString DateiWaehlen(const DateiAbfrage& abfrage, QWidget* parent = nullptr);
// The save dialog of a command that writes the file: a file that is there already is
// replaced only after a question (No chooses again, Cancel gives up). The chosen
// path; empty when cancelled.
QString SpeichernUnterWaehlen(const DateiAbfrage& abfrage, QWidget* parent = nullptr);
// The dialog that DateiWaehlen shows, made but not shown: German dates and sizes,
// columns as wide as their texts. The caller frees it.
QFileDialog* DateiDialogAnlegen(const DateiAbfrage& abfrage, QWidget* parent = nullptr);

// Opening addresses and files in the desktop's programs. Tests replace the opener.
using Oeffner = std::function<bool(const QUrl&)>;
void SetzeOeffner(Oeffner o);
// Opens a web address; only http and https addresses are opened.
bool WebAdresseOeffnen(const QString& adresse);
// Opens a web address in the browser; when that fails, a message says so.
bool ImBrowserOeffnen(const QString& adresse, QWidget* parent = nullptr);
// Opens a local file with the desktop's program for it.
bool DateiOeffnen(const QString& pfad);
// Shows a dialog modally above the window of oeffner (the active window when null):
// it belongs to that window while it is shown (to the active window instead when
// that is another one that stays on top: the user works there), and stays on top
// while a window that stays on top is shown (or its window stays on top), standing with
// such a window (transient for it), so that such a window raised or clicked cannot hide
// it; the window it stands with is never hidden or minimised; it lies wholly on the
// screen. Afterwards the window it
// belonged to has the keys again.
// Every message box and dialog of the program is shown through here. Returns the
// dialog's result.
int ModalUeber(QDialog* dialog, QWidget* oeffner);

// Help pages: platform/windows/Hilfe.h.

} // namespace Meldungen
