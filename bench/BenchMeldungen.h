#pragma once
// The message boxes, file dialogs and modal dialogs of a benchmark program: nobody
// sits at an offscreen run to answer them. A benchmark declares what it expects with
// the objects below (each answers while it lives, the latest declared first); anything
// else shown ends the running benchmark with an error naming it (SkipWithError: the
// loop stops after the current iteration) and is answered so that the action stops: a
// box with Abbrechen, Nein or OK (the first it offers), a file dialog cancelled, a
// dialog rejected. Nothing waits.
//
// Installed by main for every benchmark program and again at each benchmark's start
// (BenchLauf.h): a benchmark does not set its own Meldungen::SetzeAntwortgeber or
// SetzeDateiwahl.
#include "platform/windows/Meldungen.h"

#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;

namespace BenchMeldungen {

// The recorder in place (the modal dialogs' watch needs the application object).
void Installieren();
// The same for the child process of BenchStart.h: anything unexpected ends the
// process at once (exit code kUnerwartetImKind) with its text on the error stream.
void InstallierenImKind();
inline constexpr int kUnerwartetImKind = 3;

// How many were shown without a declaration while no benchmark ran (between
// benchmarks, say, as a program's windows close): each is on the error stream, and
// the program fails.
int UnerwartetAusserhalb();

// What a benchmark declared: how often it was shown.
class TErwartung {
public:
    TErwartung(const TErwartung&) = delete;
    TErwartung& operator=(const TErwartung&) = delete;
    int Anzahl() const { return fAnzahl; }

protected:
    TErwartung() = default;
    ~TErwartung() = default;

private:
    friend struct TMeldungenIntern;
    int fAnzahl = 0;
};

// A box (Meldungen::Box, ShowMessage, FrageJaNein, ZeitMeldung) whose text begins
// with `anfang`, answered with `antwort`.
class TErwarteteMeldung : public TErwartung {
public:
    TErwarteteMeldung(QString anfang, QMessageBox::StandardButton antwort);
    ~TErwarteteMeldung();

private:
    friend struct TMeldungenIntern;
    QString fAnfang;
    QMessageBox::StandardButton fAntwort;
};

// A file dialog of this kind (open or save), answered with `pfad`.
class TErwarteteDateiwahl : public TErwartung {
public:
    TErwarteteDateiwahl(Meldungen::DateiDialogArt art, QString pfad);
    ~TErwarteteDateiwahl();

private:
    friend struct TMeldungenIntern;
    Meldungen::DateiDialogArt fArt;
    QString fPfad;
};

// A modal dialog of the program's own (shown through Meldungen::ModalUeber) that
// `welcher` picks, answered by `antwort` once its event loop runs (press its OK,
// say).
class TErwarteterDialog : public TErwartung {
public:
    TErwarteterDialog(std::function<bool(const QDialog*)> welcher, std::function<void(QDialog*)> antwort);
    ~TErwarteterDialog();

private:
    friend struct TMeldungenIntern;
    std::function<bool(const QDialog*)> fWelcher;
    std::function<void(QDialog*)> fAntwort;
};

} // namespace BenchMeldungen
