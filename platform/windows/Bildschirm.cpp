#include "platform/windows/Bildschirm.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <dlfcn.h>
#include <xcb/xcb.h>
#define BRISO_XCB 1
#endif

namespace {

#ifdef BRISO_XCB
// libxcb as the platform plugin has loaded it: the program links no X library of its own.
struct TXcb {
    decltype(&xcb_get_geometry) geometrie = nullptr;
    decltype(&xcb_get_geometry_reply) geometrieAntwort = nullptr;
    decltype(&xcb_translate_coordinates) umrechnen = nullptr;
    decltype(&xcb_translate_coordinates_reply) umrechnenAntwort = nullptr;
    decltype(&xcb_send_event) senden = nullptr;
    decltype(&xcb_flush) leeren = nullptr;
    bool da = false;

    TXcb() {
        void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!lib) return;
        auto holen = [lib](auto& f, const char* name) { f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name)); };
        holen(geometrie, "xcb_get_geometry");
        holen(geometrieAntwort, "xcb_get_geometry_reply");
        holen(umrechnen, "xcb_translate_coordinates");
        holen(umrechnenAntwort, "xcb_translate_coordinates_reply");
        holen(senden, "xcb_send_event");
        holen(leeren, "xcb_flush");
        da = geometrie && geometrieAntwort && umrechnen && umrechnenAntwort && senden && leeren;
    }
};
#endif

// On X11, while the window manager frames a new window, the client window lies for a
// moment in a frame that has not been moved to its place yet; the window system reads
// the window's place whenever it is told of a change, and on a busy machine it may read
// it then and keep that passing place (often 0,0) as the window's own until the window
// is moved again. Boxes would then be centred over a window where it does not stand,
// and a place be brought onto the screen or stored that the window never had. Once the
// window is exposed (framed, placed and mapped) its place is read from the X server;
// where the window system holds another one, it is told the place as the window
// manager tells a moved window (a synthetic ConfigureNotify). The place told (of the
// client window, as geometry() has it) when it was told: the window learns it by an
// event that follows.
#ifdef BRISO_XCB
// The notices sent and not yet arrived: the window, the place told, and the place the
// window system had when it was told. A notice that arrives after the window system
// learnt another place (the window moved by the program or the window manager since)
// is dropped: it would put the window back where it stood before.
struct TGesagt {
    xcb_window_t fenster;
    QPoint platz, vorher;
    QPointer<QWindow> qt;
};

class TNachrichten : public QAbstractNativeEventFilter {
public:
    std::vector<TGesagt> gesagt;

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (gesagt.empty() || art != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if (e->response_type != (XCB_CONFIGURE_NOTIFY | 0x80)) return false;
        const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
        for (auto i = gesagt.begin(); i != gesagt.end(); ++i) {
            if (i->fenster != c->window || i->platz != QPoint(c->x, c->y)) continue;
            const bool veraltet = !i->qt || i->qt->geometry().topLeft() != i->vorher;
            gesagt.erase(i);
            return veraltet;
        }
        return false;
    }
};

TNachrichten& nachrichten() {
    static TNachrichten* n = [] {
        auto* f = new TNachrichten;
        qApp->installNativeEventFilter(f);
        return f;
    }();
    return *n;
}
#endif

int xLesungen = 0;

std::optional<QPoint> platzVomXServer(QWidget* w) {
#ifdef BRISO_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    ++xLesungen;
    static const TXcb x;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* fenster = w->windowHandle();
    if (!x.da || !x11 || !fenster || fenster->devicePixelRatio() != 1.0) return {};
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(fenster->winId());
    xcb_get_geometry_reply_t* g = x.geometrieAntwort(c, x.geometrie(c, id), nullptr);
    if (!g) return {};
    xcb_translate_coordinates_reply_t* t = x.umrechnenAntwort(c, x.umrechnen(c, id, g->root, 0, 0), nullptr);
    std::optional<QPoint> gesagt;
    if (t && QPoint(t->dst_x, t->dst_y) != fenster->geometry().topLeft()) {
        xcb_configure_notify_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = XCB_CONFIGURE_NOTIFY;
        e.event = id;
        e.window = id;
        e.above_sibling = XCB_NONE;
        e.x = t->dst_x;
        e.y = t->dst_y;
        e.width = g->width;
        e.height = g->height;
        // an event is sent as 32 bytes
        char roh[32] = {};
        std::memcpy(roh, &e, sizeof e);
        x.senden(c, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, roh);
        x.leeren(c);
        gesagt = QPoint(t->dst_x, t->dst_y);
        nachrichten().gesagt.push_back({id, *gesagt, fenster->geometry().topLeft(), fenster});
    }
    std::free(t);
    std::free(g);
    return gesagt;
#else
    Q_UNUSED(w);
    return {};
#endif
}

// x, y of the frame's top left corner and the client's size.
QRect platz(const QWidget* w) { return QRect(w->pos(), w->size()); }

// Where a window of this place (and this frame) lies wholly on the screen.
QRect platzAufSchirm(const QWidget* w, const QRect& p, const QMargins& m) {
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    const QRect aussen(p.topLeft(), p.size() + rand);
    const QRect ziel = Bildschirm::AufSchirm(aussen, Bildschirm::Verfuegbar(aussen, w), w->minimumSize() + rand);
    return QRect(ziel.topLeft(), ziel.size() - rand);
}

// Puts a window at place p (its frame's top left corner there): the size first (its
// constraints may keep it larger), then the place on the screen for the size it took.
bool setzen(QWidget* w, const QRect& p, const QMargins& m) {
    if (p == platz(w)) return false;
    if (p.size() != w->size()) w->resize(p.size());
    const QPoint ort = platzAufSchirm(w, QRect(p.topLeft(), w->size()), m).topLeft();
    if (ort != w->pos()) w->move(ort);
    return true;
}

bool normal(const QWidget* w) {
    return w->isWindow() && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Keeps a window on the screen: on each showing it is brought onto the screen, and
// once more as it is first exposed or framed after that (the window manager frames it
// as it maps it, the frame's size is part of what must fit, and a dialog may take its
// final size only as it shows). For a window whose place was
// read from the settings, while nothing else moves it, its place is worked out from
// the place read and the frame each time (the window system may report a window just
// framed at a passing place), so that it is known whether the window still stands
// where it was put.
class TPlatzWaechter : public QObject {
public:
    static inline const QString kName = QStringLiteral("Platzwaechter");

    explicit TPlatzWaechter(QWidget* w) : QObject(w), fFenster(w) {
        setObjectName(kName);
        w->installEventFilter(this);
    }

    void Lesen(const QRect& gelesen) {
        fGelesen = gelesen;
        fBasis = platz(fFenster);
        fGilt = true;
        fGebracht = false;
    }

    QRect Schreiben() const { return fGilt && platz(fFenster) == erwartet() ? fGelesen : platz(fFenster); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (fBringt) return false;
        switch (e->type()) {
        case QEvent::Show:
            if (o != fFenster) break;
            // moved or resized since it was put: the user's place from now on
            if (fGilt && platz(fFenster) != erwartet()) fGilt = false;
            bringen(Bildschirm::AngenommenerRahmen(fFenster));
            // the window is told of its exposure, not the widget
            fNachZeigen = true;
            fAbgleichen = QGuiApplication::platformName() == QLatin1String("xcb");
            fGesagt = false;
            if (fFenster->windowHandle()) fFenster->windowHandle()->installEventFilter(this);
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize: {
            // first exposed after showing: its place from the X server, where the window
            // system holds a passing one; brought onto the screen once it has learnt a
            // place after that (what was done from the passing place is done again), not
            // from a passing place reported before that. The place learnt next may be
            // another one than the place told: of two places that come together the
            // window system takes only the later (the window manager's move right after).
            // The word that a window hidden is no longer exposed may come only after it
            // was shown again: no exposure.
            if (const auto* h = qobject_cast<QWindow*>(o); e->type() == QEvent::Expose && (!h || !h->isExposed())) break;
            if (e->type() == QEvent::Expose && fAbgleichen) {
                fAbgleichen = false;
                fGesagt = platzVomXServer(fFenster).has_value();
                if (fGesagt) break;
            }
            if (fGesagt) {
                // the widget learns it after its window
                if (e->type() == QEvent::Expose || o != fFenster) break;
                fGesagt = false;
                const QMargins rahmen = Bildschirm::Rahmen(fFenster);
                fNachZeigen = false;
                bringen(rahmen.isNull() ? Bildschirm::AngenommenerRahmen(fFenster) : rahmen);
                break;
            }
            if (!fNachZeigen) break;
            // on X11 not before it is exposed: a place reported before that may be one it
            // only passed through (above)
            if (fAbgleichen && e->type() != QEvent::Expose) break;
            // exposed or framed: brought onto the screen with the size it took as it
            // showed and its own frame; after that it is the user's until shown again
            const QMargins rahmen = Bildschirm::Rahmen(fFenster);
            if (e->type() != QEvent::Expose && rahmen.isNull()) break;
            fNachZeigen = false;
            bringen(rahmen.isNull() ? Bildschirm::AngenommenerRahmen(fFenster) : rahmen);
            break;
        }
        case QEvent::Hide:
            if (o == fFenster) {
                fNachZeigen = fAbgleichen = fGesagt = false;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    // where the window stands while nothing else moved it
    QRect erwartet() const { return fGebracht ? platzAufSchirm(fFenster, fBasis, fRahmen) : fBasis; }

    void bringen(const QMargins& rahmen) {
        if (!normal(fFenster)) return;
        fBringt = true;
        if (fGilt) {
            fRahmen = rahmen;
            fGebracht = true;
            setzen(fFenster, erwartet(), rahmen);
        } else {
            Bildschirm::AufSchirmBringen(fFenster);
        }
        fBringt = false;
    }

    QWidget* fFenster;
    QRect fGelesen;           // the place read from the settings
    QRect fBasis;             // the place the window took from it
    QMargins fRahmen;         // the frame it was last brought onto the screen with
    bool fGilt = false;       // a place was read and nothing else moved the window since
    bool fGebracht = false;   // brought onto the screen since it was read
    bool fNachZeigen = false; // shown, not yet exposed or framed
    bool fAbgleichen = false; // shown, not yet exposed
    bool fGesagt = false;     // told its place from the X server, not yet learnt a place since
    bool fBringt = false;
};

} // namespace

namespace Bildschirm {

QMargins Rahmen(const QWidget* w) {
    if (!w->isVisible()) return {};
    const QRect a = w->frameGeometry(), i = w->geometry();
    const QMargins m(i.left() - a.left(), i.top() - a.top(), a.right() - i.right(), a.bottom() - i.bottom());
    // while the window system reports a window just mapped at a passing size, its frame
    // may come out as less than nothing: not known yet
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
}

QMargins AngenommenerRahmen(const QWidget* w) {
    const QMargins eigen = Rahmen(w);
    if (!eigen.isNull()) return eigen;
    QMargins m;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        if (t->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) continue;
        const QMargins r = Rahmen(t);
        m = QMargins(qMax(m.left(), r.left()), qMax(m.top(), r.top()), qMax(m.right(), r.right()),
                     qMax(m.bottom(), r.bottom()));
    }
    return m;
}

QRect Verfuegbar(const QRect& aussen, const QWidget* w) {
    const QScreen* beste = nullptr;
    qint64 meiste = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect teil = s->geometry().intersected(aussen);
        const qint64 flaeche = teil.isEmpty() ? 0 : qint64(teil.width()) * teil.height();
        if (flaeche > meiste) {
            meiste = flaeche;
            beste = s;
        }
    }
    if (!beste && w) beste = w->screen();
    if (!beste) beste = QGuiApplication::primaryScreen();
    return beste ? beste->availableGeometry() : QRect();
}

QRect AufSchirm(const QRect& aussen, const QRect& schirm, const QSize& mindestens) {
    if (schirm.isEmpty()) return aussen;
    // as wide and tall as it is, the screen, or its minimum, whichever lets it fit best
    const QSize g(qMax(qMin(aussen.width(), schirm.width()), mindestens.width()),
                  qMax(qMin(aussen.height(), schirm.height()), mindestens.height()));
    // on the screen; larger than the screen, its top left corner on it
    auto lage = [](int wert, int groesse, int von, int laenge) {
        return groesse >= laenge ? von : qMax(von, qMin(wert, von + laenge - groesse));
    };
    return QRect(QPoint(lage(aussen.x(), g.width(), schirm.x(), schirm.width()),
                        lage(aussen.y(), g.height(), schirm.y(), schirm.height())),
                 g);
}

int XPlatzLesungen() { return xLesungen; }

bool AufSchirmBringen(QWidget* w) {
    if (!w || !normal(w)) return false;
    const QMargins m = AngenommenerRahmen(w);
    return setzen(w, platzAufSchirm(w, platz(w), m), m);
}

namespace {
// The same for every other window of the program (the help, a tool window): its place
// from the X server as it is first exposed after showing.
class TXAbgleich : public QObject {
public:
    explicit TXAbgleich(QObject* eltern) : QObject(eltern) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide && e->type() != QEvent::Expose) return false;
        static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        if (!x11) return false;
        if (e->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow() && !w->findChild<TPlatzWaechter*>(TPlatzWaechter::kName, Qt::FindDirectChildrenOnly))
                fGezeigt.emplace_back(w);
        } else if (e->type() == QEvent::Hide && !fGezeigt.empty()) {
            // hidden before it was exposed: read again only once it is shown again
            std::erase_if(fGezeigt, [o](const QPointer<QWidget>& w) { return !w || w == o; });
        } else if (e->type() == QEvent::Expose && !fGezeigt.empty()) {
            // not the word that a window hidden is no longer exposed (it may come after
            // the window was shown again)
            const auto* fenster = qobject_cast<QWindow*>(o);
            if (!fenster || !fenster->isExposed()) return false;
            for (auto i = fGezeigt.begin(); i != fGezeigt.end();) {
                if (!*i) {
                    i = fGezeigt.erase(i);
                } else if ((*i)->windowHandle() == o) {
                    const QPointer<QWidget> w = *i;
                    fGezeigt.erase(i);
                    platzVomXServer(w);
                    break;
                } else {
                    ++i;
                }
            }
        }
        return false;
    }

private:
    std::vector<QPointer<QWidget>> fGezeigt;  // shown, not yet exposed
};

// Installed as the application is made, before any window shows (the main window
// among them); it acts only on X11.
void abgleichEinrichten() { qApp->installEventFilter(new TXAbgleich(qApp)); }
Q_COREAPP_STARTUP_FUNCTION(abgleichEinrichten)

TPlatzWaechter* waechter(QWidget* w) {
    auto* v = w->findChild<TPlatzWaechter*>(TPlatzWaechter::kName, Qt::FindDirectChildrenOnly);
    return v ? v : new TPlatzWaechter(w);
}
} // namespace

void AufSchirmHalten(QWidget* w) {
    if (w->isWindow()) waechter(w);
}

void GelesenenPlatzHalten(QWidget* w, const QRect& gelesen) {
    if (w->isWindow()) waechter(w)->Lesen(gelesen);
}

QRect ZuSchreibenderPlatz(const QWidget* w) {
    if (const auto* v = w->findChild<TPlatzWaechter*>(TPlatzWaechter::kName, Qt::FindDirectChildrenOnly))
        return v->Schreiben();
    return platz(w);
}

} // namespace Bildschirm
