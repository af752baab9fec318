#include "platform/Leerlauf.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

namespace {

struct Zustand {
    Leerlauf::Handler handler;
    uint64_t durchlaeufe = 0;
    int sperren = 0;
    bool laeuft = false;
    QMetaObject::Connection verbindung;
    QAbstractEventDispatcher* dispatcher = nullptr;
    std::function<void()> pumpHook;
    int pumpTiefe = 0;
    int arbeiten = 0;
    std::function<void()> danach, solange;
};

Zustand& z() {
    static Zustand s;
    return s;
}

void nachDerArbeitPruefen() {
    Zustand& s = z();
    if (!s.danach) return;
    if (Leerlauf::Beschaeftigt()) {
        if (s.solange) s.solange();
        return;
    }
    // not from inside the dispatcher's wait: as an event of its own, which may open a dialog
    std::function<void()> f = std::move(s.danach);
    s.danach = nullptr;
    s.solange = nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(f));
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
    z().solange = danach ? std::move(solange) : nullptr;
    z().danach = std::move(danach);
}

bool NachDerArbeitWartet() { return static_cast<bool>(z().danach); }

} // namespace Leerlauf

void SetzePumpHook(std::function<void()> hook) { z().pumpHook = std::move(hook); }

void PendingEventsPumpen() {
    struct Tiefe {
        Tiefe() { ++z().pumpTiefe; }
        ~Tiefe() { --z().pumpTiefe; }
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
