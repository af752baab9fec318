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

// Watches a window whose place was read from the settings: on each showing it is
// brought onto the screen, and once more when its frame is first known (the window
// manager frames it after the showing, and the frame's size is part of what must fit).
class TPlatzWaechter : public QObject {
public:
    static inline const QString kName = QStringLiteral("Platzwaechter");

    TPlatzWaechter(QWidget* w, const QRect& gelesen) : QObject(w), fFenster(w) {
        setObjectName(kName);
        Lesen(gelesen);
        w->installEventFilter(this);
    }

    void Lesen(const QRect& gelesen) {
        fGelesen = gelesen;
        fGilt = true;
        fGesetzt = platz(fFenster);
    }

    QRect Schreiben() const {
        return fGilt && platz(fFenster) == fGesetzt ? fGelesen : platz(fFenster);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (fBringt) return false;
        switch (e->type()) {
        case QEvent::Show:
            if (o != fFenster) break;
            // moved or resized since it was put: the user's place from now on
            if (platz(fFenster) != fGesetzt) fGilt = false;
            bringen();
            // the window manager frames it as it maps it: the window's first exposure
            // (its window, not the widget, is told) or a move or resize on the way
            fWartetAufRahmen = Bildschirm::Rahmen(fFenster).isNull();
            if (fWartetAufRahmen && fFenster->windowHandle()) fFenster->windowHandle()->installEventFilter(this);
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            // framed: brought onto the screen again with its own frame; where the window
            // manager put it then is where it was put
            if (fWartetAufRahmen && !Bildschirm::Rahmen(fFenster).isNull()) {
                fWartetAufRahmen = false;
                bringen();
            }
            break;
        case QEvent::Hide:
            if (o == fFenster) fWartetAufRahmen = false;
            break;
        default: break;
        }
        return false;
    }

private:
    void bringen() {
        fBringt = true;
        Bildschirm::AufSchirmBringen(fFenster);
        fBringt = false;
        fGesetzt = platz(fFenster);
    }

    QWidget* fFenster;
    QRect fGelesen;           // the place read from the settings
    QRect fGesetzt;           // where it was put (read, or brought onto the screen)
    bool fGilt = true;        // nothing else moved it since it was read
    bool fWartetAufRahmen = false;
    bool fBringt = false;
};

} // namespace

namespace Bildschirm {

QMargins Rahmen(const QWidget* w) {
    if (!w->isVisible()) return {};
    const QRect a = w->frameGeometry(), i = w->geometry();
    return QMargins(i.left() - a.left(), i.top() - a.top(), a.right() - i.right(), a.bottom() - i.bottom());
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
    if (!w || !w->isWindow() || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return false;
    const QMargins m = AngenommenerRahmen(w);
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    const QRect aussen(w->pos(), w->size() + rand);
    const QRect schirm = Verfuegbar(aussen, w);
    const QRect ziel = AufSchirm(aussen, schirm, w->minimumSize() + rand);
    if (ziel == aussen) return false;
    // the size first (its minimum may keep it larger), then the place for the size it took
    if (ziel.size() != aussen.size()) w->resize(ziel.size() - rand);
    const QRect jetzt = AufSchirm(QRect(ziel.topLeft(), w->size() + rand), schirm, w->minimumSize() + rand);
    if (jetzt.topLeft() != w->pos()) w->move(jetzt.topLeft());
    return true;
}

void GelesenenPlatzHalten(QWidget* w, const QRect& gelesen) {
    if (!w->isWindow()) return;
    if (auto* waechter = w->findChild<TPlatzWaechter*>(TPlatzWaechter::kName, Qt::FindDirectChildrenOnly))
        waechter->Lesen(gelesen);
    else
        new TPlatzWaechter(w, gelesen);
}

QRect ZuSchreibenderPlatz(const QWidget* w) {
    if (const auto* waechter = w->findChild<TPlatzWaechter*>(TPlatzWaechter::kName, Qt::FindDirectChildrenOnly))
        return waechter->Schreiben();
    return platz(w);
}

} // namespace Bildschirm
