#include "platform/windows/Bildschirm.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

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
            if (fFenster->windowHandle()) fFenster->windowHandle()->installEventFilter(this);
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize: {
            if (!fNachZeigen) break;
            // exposed or framed: brought onto the screen with the size it took as it
            // showed and its own frame; after that it is the user's until shown again
            const QMargins rahmen = Bildschirm::Rahmen(fFenster);
            if (e->type() != QEvent::Expose && rahmen.isNull()) break;
            fNachZeigen = false;
            bringen(rahmen.isNull() ? Bildschirm::AngenommenerRahmen(fFenster) : rahmen);
            break;
        }
        case QEvent::Hide:
            if (o == fFenster) fNachZeigen = false;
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

bool AufSchirmBringen(QWidget* w) {
    if (!w || !normal(w)) return false;
    const QMargins m = AngenommenerRahmen(w);
    return setzen(w, platzAufSchirm(w, platz(w), m), m);
}

namespace {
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
