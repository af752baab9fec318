#include "platform/Leerlauf.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <deque>

namespace {

struct Zustand {
    Leerlauf::Handler handler;
    uint64_t durchlaeufe = 0;
    int sperren = 0;
    bool laeuft = false;
    QMetaObject::Connection verbindung;
    QAbstractEventDispatcher* dispatcher = nullptr;
    std::function<void()> pumpHook;
    uint8_t* gehalten = nullptr;
    int pumpTiefe = 0;
    int arbeiten = 0;
    struct TWartend {
        std::function<void()> danach, solange;
    };
    // in the order asked for; one at a time after the work
    std::deque<TWartend> warten;
    // one of them handed to the event loop, or running (its dialogs' idle passes start no other)
    bool unterwegs = false;
};

Zustand& z() {
    static Zustand s;
    return s;
}

void nachDerArbeitPruefen() {
    Zustand& s = z();
    if (s.warten.empty() || s.unterwegs) return;
    if (Leerlauf::Beschaeftigt()) {
        // a copy: solange may ask for something more to wait
        const std::deque<Zustand::TWartend> jetzt = s.warten;
        for (const Zustand::TWartend& w : jetzt)
            if (w.solange) w.solange();
        return;
    }
    // not from inside the dispatcher's wait: as an event of its own, which may open a
    // dialog; the next one only after it has returned, at a later idle pass
    std::function<void()> f = std::move(s.warten.front().danach);
    s.warten.pop_front();
    s.unterwegs = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [f = std::move(f)] {
        struct Fertig {
            ~Fertig() { z().unterwegs = false; }
        } fertig;
        f();
    });
}

void ausfuehren() {
    Zustand& s = z();
    if (s.laeuft || s.sperren > 0) return;
    s.laeuft = true;
    if (s.handler) {
        ++s.durchlaeufe;
        // a copy: the handler may install another one
        Leerlauf::Handler h = s.handler;
        h();
    }
    nachDerArbeitPruefen();
    s.laeuft = false;
}

void verbinden() {
    Zustand& s = z();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread());
    if (!d || d == s.dispatcher) return;
    QObject::disconnect(s.verbindung);
    s.dispatcher = d;
    s.verbindung = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { ausfuehren(); },
                                    Qt::DirectConnection);
}

} // namespace

namespace Leerlauf {

void Installieren(Handler handler) {
    z().handler = std::move(handler);
    verbinden();
}

void JetztAusfuehren() { ausfuehren(); }

uint64_t AnzahlDurchlaeufe() { return z().durchlaeufe; }

Sperre::Sperre() { ++z().sperren; }
Sperre::~Sperre() { --z().sperren; }

bool Gesperrt() { return z().sperren > 0; }

Arbeit::Arbeit() { ++z().arbeiten; }
Arbeit::~Arbeit() { --z().arbeiten; }

bool ArbeitLaeuft() { return z().arbeiten > 0; }

bool Beschaeftigt() { return ArbeitLaeuft() || z().pumpTiefe > 0; }

void NachDerArbeit(std::function<void()> danach, std::function<void()> solange) {
    Zustand& s = z();
    if (!danach) {
        s.warten.clear();
        return;
    }
    s.warten.push_back({std::move(danach), std::move(solange)});
}

bool NachDerArbeitWartet() { return !z().warten.empty(); }

} // namespace Leerlauf

void SetzePumpHook(std::function<void()> hook) { z().pumpHook = std::move(hook); }

void PumpeHaeltFlag(uint8_t* flag) { z().gehalten = flag; }

void PendingEventsPumpen() {
    struct Tiefe {
        uint8_t* flag = z().gehalten;
        uint8_t vorher = flag ? *flag : 0;
        Tiefe() {
            ++z().pumpTiefe;
            if (flag) *flag = 0;
        }
        ~Tiefe() {
            --z().pumpTiefe;
            if (flag) *flag = vorher;
        }
    } tiefe;
    if (z().pumpHook) z().pumpHook();
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ImPumpen() { return z().pumpTiefe > 0; }

int PumpTiefe() { return z().pumpTiefe; }

void Pumpe::SetzeJedesMal(bool jedesMal) {
    sJedesMal = jedesMal;
    sMaske = jedesMal ? 0u : 1023u;
}

void Pumpe::wennFaellig() {
    if (sJedesMal || fUhr.elapsed() >= fIntervall) jetzt();
}

void Pumpe::jetzt() {
    PendingEventsPumpen();
    fUhr.restart();
}
