#pragma once
// The program's heartbeat and the message pumping of long operations.
//
// Idle pass: the one handler installed with Installieren() runs each time the
// GUI thread's event loop is about to wait for new events, also inside the event
// loop of a modal dialog. It does not run while a long operation only pumps
// pending events (Pumpe), and not while a Sperre is held.
//
// Pumpe: a long loop calls it for every record; it polls nothing itself but at
// most every ~25 ms it processes the pending events, so buttons (stop!) and
// repaints stay alive. Pumping once per record would cost seconds over 14M records.
#include <QElapsedTimer>
#include <cstdint>
#include <functional>

namespace Leerlauf {

using Handler = std::function<void()>;

// Installs the application's idle handler (replacing the one before).
void Installieren(Handler handler);
// Runs the idle handler now, as the event loop would (tests, and after start-up).
void JetztAusfuehren();
// Number of idle passes run so far.
uint64_t AnzahlDurchlaeufe();

// While a Sperre lives, no idle pass runs: for internal waits (a download's own
// event loop) that must not re-arm the ready flag of the operation they belong to.
class Sperre {
public:
    Sperre();
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
};

bool Gesperrt();

// A long operation that has the shared tables in a state of its own while it runs
// (the user's project parked in a file, a simulation run) holds an Arbeit, also
// across the message boxes it shows. It, or a loop that pumps events (ImPumpen),
// makes the program busy: what must not run meanwhile, the end of the program above
// all, waits for it (NachDerArbeit).
class Arbeit {
public:
    Arbeit();
    ~Arbeit();
    Arbeit(const Arbeit&) = delete;
    Arbeit& operator=(const Arbeit&) = delete;
};

// True while an Arbeit lives.
bool ArbeitLaeuft();
// True while an Arbeit lives or a long loop pumps events.
bool Beschaeftigt();
// Runs danach once the program is not busy any more: after the first idle pass at
// which no Arbeit lives and no loop pumps, as an event of its own. Until then every idle
// pass calls solange (after the idle handler, which clears the stop flag). What waits
// already stays: each runs, in the order asked for, one at a time (the next at an idle
// pass after the one before has returned, not from inside a dialog it opened). An empty
// danach forgets all that waits.
void NachDerArbeit(std::function<void()> danach, std::function<void()> solange = {});
// Whether something waits for the end of the work (not yet handed to the event loop).
bool NachDerArbeitWartet();

} // namespace Leerlauf

// Processes pending events now (no waiting, no idle pass).
void PendingEventsPumpen();
// True while PendingEventsPumpen processes events: a command that runs now was
// started from inside a long operation's loop.
bool ImPumpen();
// How many PendingEventsPumpen are under way, one inside the other.
int PumpTiefe();

// The program's ready flag: while events are pumped it reads 0 to whatever they start
// (a click on any action that changes the table, a second operation), and it is given
// back as it was afterwards. Long work pumps between its steps with the flag at 1
// (a run between its lines): what the user does meanwhile finds it busy.
void PumpeHaeltFlag(uint8_t* flag);

// Test hook: called on every pump instead of (and before) processing events;
// lets a test press a stop button at the n-th pump of a long loop.
void SetzePumpHook(std::function<void()> hook);

class Pumpe {
public:
    explicit Pumpe(int intervallMs = 25) : fIntervall(intervallMs) { fUhr.start(); }

    // Per record: cheap; looks at the clock every 1024 calls.
    inline void operator()() {
        if ((++fZaehler & sMaske) == 0) wennFaellig();
    }
    // The calls from now on that only count (the one after them may pump), and
    // counting n of them at once.
    uint32_t OhneWirkung() const { return sMaske - (fZaehler & sMaske); }
    void Zaehlen(uint32_t n) { fZaehler += n; }
    // Tests: pump at every call (a stop hook then sees every record).
    static void SetzeJedesMal(bool jedesMal);
    static bool JedesMal() { return sJedesMal; }
    // Pump now when the interval has passed.
    void wennFaellig();
    // True when wennFaellig() would pump now (a caller can refresh its progress text first).
    bool Faellig() const { return sJedesMal || fUhr.elapsed() >= fIntervall; }
    // Pump now.
    void jetzt();

private:
    static inline uint32_t sMaske = 1023u;
    static inline bool sJedesMal = false;
    int fIntervall;
    uint32_t fZaehler = 0;
    QElapsedTimer fUhr;
};
