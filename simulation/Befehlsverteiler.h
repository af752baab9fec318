#pragma once
// The way from a script line to the window that carries it out: every scriptable
// window registers its command method under its script object number when it is
// created, and the simulation's dispatcher calls it. A window that is not built (or
// has gone) is no target: the dispatcher says so instead of doing nothing quietly.
//
// A window registers in its creation handler with one line, for example
//   BefehlsMethodeAnmelden(Objekt::Zweier, this, &TZweierForm::ZweierBefehl);
// The registration ends by itself when the window is destroyed.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

// The command method of a script object: command number and both parameters.
using TBefehlsMethode = std::function<void(int32_t aBefehl, int32_t Param1, int32_t Param2)>;

// Registers methode for object aObjekt (1..31) for as long as fenster lives; a later
// registration of the same object replaces it. Other object numbers are ignored.
void BefehlsMethodeAnmelden(int32_t aObjekt, QObject* fenster, TBefehlsMethode methode);

template <class F>
void BefehlsMethodeAnmelden(int32_t aObjekt, F* fenster, void (F::*methode)(int32_t, int32_t, int32_t)) {
    BefehlsMethodeAnmelden(aObjekt, static_cast<QObject*>(fenster),
                           [fenster, methode](int32_t b, int32_t p1, int32_t p2) { (fenster->*methode)(b, p1, p2); });
}

// Forgets every registration (tests).
void BefehlsMethodenLeeren();

// True when a living window carries object aObjekt.
bool BefehlsMethodeVorhanden(int32_t aObjekt);

enum class TVerteilung : uint8_t {
    Ausgefuehrt,     // the window's method ran and returned
    KeinObjekt,      // 0 (an empty line) or a number outside 1..31: nothing to do
    NichtVorhanden,  // a script object whose window is not built or not registered
};

// Calls the command method of the window that owns aObjekt with the command and both
// parameters unchanged, and returns when it returns. Sets no flag and checks no
// range: each method checks its own parameters.
TVerteilung BefehlAusfuehren(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2);

// As BefehlAusfuehren, for a single command the user starts at once ("Befehl
// ausführen"): it is the user's action, and asks what the user's actions ask.
TVerteilung NutzerBefehlAusfuehren(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2);

// True while BefehlAusfuehren carries out a command (a run, "Befehl ausführen", the
// playing numbers of a script) and the caller is that command itself: what the window
// does then is the script's. A user's event handled while the command pumps events is
// the user's, not the script's.
bool SkriptBefehlLaeuft();
// True while SkriptBefehlLaeuft for the command NutzerBefehlAusfuehren started (not for
// the lines of a run that command starts).
bool NutzerBefehlLaeuft();
// True while SkriptBefehlLaeuft, but not for the command the user runs at once: the
// caller is a script's own line (a run's, or one a command of the user's runs), which
// replaces the table as its run's work and asks nothing.
bool SkriptZeileLaeuft();
// How many commands are under way, one inside the other (also while they pump events).
int BefehleUnterwegs();
