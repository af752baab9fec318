#include "platform/windows/Hilfe.h"

#include "platform/windows/Bildschirm.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/HilfeFenster.h"
#include "shell/Globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <set>
#include <utility>
#include <vector>

namespace {

std::set<QString>& genannt() {
    static std::set<QString> s;
    return s;
}

std::function<void(const QString&)>& beobachter() {
    static std::function<void(const QString&)> b;
    return b;
}

QPointer<THilfeFenster>& fenster() {
    static QPointer<THilfeFenster> f;
    return f;
}

// The place of the help window beside a dialog, in window-system coordinates with
// its frame: where it covers neither the dialog nor its buttons and lies wholly on
// the screen. Beside the dialog (right, left, below, above) where it fits at its
// size; else on the side with the most room that holds its minimum size, as large as
// fits there. Where no side holds even that (a dialog that fills the screen), over
// the dialog, on the screen, where it covers the least of the dialog's buttons: at
// its size, or at its minimum size where that covers less, in a corner, at the middle
// of an edge or in the middle of the screen, the farthest from the buttons of those.
QRect platzNeben(const QRect& dialog, const QRect& schirm, const QSize& groesse, const QSize& mindestens,
                 const std::vector<QRect>& knoepfe) {
    constexpr int kAbstand = 4;
    const QRect seiten[] = {
        QRect(QPoint(dialog.right() + 1 + kAbstand, schirm.top()), schirm.bottomRight()),
        QRect(schirm.topLeft(), QPoint(dialog.left() - 1 - kAbstand, schirm.bottom())),
        QRect(QPoint(schirm.left(), dialog.bottom() + 1 + kAbstand), schirm.bottomRight()),
        QRect(schirm.topLeft(), QPoint(schirm.right(), dialog.top() - 1 - kAbstand)),
    };
    auto inSeite = [&](int i, const QSize& g) {
        const QRect& s = seiten[i];
        auto klemmen = [](int wert, int von, int bis) { return qMax(von, qMin(wert, bis)); };
        // next to the dialog, level with its top (or its left edge) as far as the screen lets it
        const int x = i == 0 ? s.left() : i == 1 ? s.right() + 1 - g.width()
                                                 : klemmen(dialog.left(), s.left(), s.right() + 1 - g.width());
        const int y = i == 2 ? s.top() : i == 3 ? s.bottom() + 1 - g.height()
                                                : klemmen(dialog.top(), s.top(), s.bottom() + 1 - g.height());
        return QRect(QPoint(x, y), g);
    };
    auto haelt = [](const QRect& s, const QSize& g) { return s.width() >= g.width() && s.height() >= g.height(); };
    for (int i = 0; i < 4; ++i)
        if (haelt(seiten[i], groesse)) return inSeite(i, groesse);
    int beste = -1;
    qint64 raum = -1;
    for (int i = 0; i < 4; ++i) {
        const QRect& s = seiten[i];
        if (!haelt(s, mindestens)) continue;
        const qint64 r = qint64(qMin(s.width(), groesse.width())) * qMin(s.height(), groesse.height());
        if (r > raum) {
            raum = r;
            beste = i;
        }
    }
    if (beste >= 0) return inSeite(beste, groesse.boundedTo(seiten[beste].size()));
    // over the dialog
    QRect alleKnoepfe;
    for (const QRect& k : knoepfe) alleKnoepfe |= k;
    const QPoint mitteKnoepfe = alleKnoepfe.isNull() ? dialog.bottomRight() : alleKnoepfe.center();
    QRect platz;
    qint64 bedeckt = -1, abstand = -1;
    for (const QSize g : {groesse.boundedTo(schirm.size()), mindestens.boundedTo(schirm.size())}) {
        const int xs[] = {schirm.left(), schirm.left() + (schirm.width() - g.width()) / 2, schirm.right() + 1 - g.width()};
        const int ys[] = {schirm.top(), schirm.top() + (schirm.height() - g.height()) / 2, schirm.bottom() + 1 - g.height()};
        for (const int y : ys)
            for (const int x : xs) {
                const QRect r(QPoint(x, y), g);
                qint64 b = 0;
                for (const QRect& k : knoepfe) {
                    const QRect t = r.intersected(k);
                    if (!t.isEmpty()) b += qint64(t.width()) * t.height();
                }
                const QPoint d = r.center() - mitteKnoepfe;
                const qint64 a = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
                if (bedeckt < 0 || b < bedeckt || (b == bedeckt && g == platz.size() && a > abstand)) {
                    platz = r;
                    bedeckt = b;
                    abstand = a;
                }
            }
    }
    return platz;
}

// While a modal dialog is open, the help window belongs to it: its child window, which
// the window system keeps above it and its modality does not block. That holds for help
// asked for in the dialog and for a help window that was open when the dialog came (it
// is handed to the dialog as the dialog blocks it). When the dialog closes, the window
// is handed on to the modal dialog below it (or stands on its own again), still showing
// what it showed.
class TDialogBindung : public QObject {
public:
    // Also for a window that belongs to the dialog already: help asked for again after
    // the dialog grew over it comes beside the dialog again.
    static void Binden(THilfeFenster* f) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == f) return;
        if (f->parentWidget() != modal) umhaengen(f, modal);
        platzieren(f, modal);
    }

    // Watches the help window: when a modal dialog blocks it while it is shown, it goes
    // to that dialog (after the dialog's showing is done).
    static void Bewachen(THilfeFenster* f) { new TDialogBindung(f, f, true); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The help window's own watcher acts on WindowBlocked alone: it also sees the
        // window's last events (its hiding) while it is destroyed, when it is no help
        // window any more.
        if (fWaechter) {
            if (e->type() == QEvent::WindowBlocked && fenster() && fenster()->isVisible())
                QTimer::singleShot(0, fenster(), [] {
                    if (fenster() && fenster()->isVisible()) Binden(fenster());
                });
        } else if (e->type() == QEvent::Hide && o == fDialog && fenster() && fenster()->parentWidget() == fDialog) {
            QWidget* darunter = nullptr;
            for (QWidget* w = fDialog->parentWidget(); w; w = w->parentWidget())
                if (w->isWindow() && w->isModal() && w->isVisible()) {
                    darunter = w;
                    break;
                }
            umhaengen(fenster(), darunter);
        }
        return false;
    }

private:
    static inline const QString kName = QStringLiteral("Hilfebindung");

    TDialogBindung(QWidget* beobachtet, QObject* eltern, bool waechter = false)
        : QObject(eltern), fDialog(beobachtet), fWaechter(waechter) {
        setObjectName(kName);
        beobachtet->installEventFilter(this);
    }

    static void umhaengen(THilfeFenster* f, QWidget* neu) {
        const bool sichtbar = f->isVisible();
        const QRect platz = f->geometry();
        // the window keeps its flags (a window of its own that stays on top), and a
        // window on the screen its place (one not shown yet is placed as it shows)
        f->setParent(neu, f->windowFlags());
        if (sichtbar) f->setGeometry(platz);
        if (neu && !neu->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) new TDialogBindung(neu, neu);
        if (sichtbar) f->show();
    }

    // Moves the help window beside the dialog unless it lies there already (wholly on
    // the screen, off the dialog): a window not shown yet, or one over the dialog.
    static void platzieren(THilfeFenster* f, QWidget* dialog) {
        const QScreen* s = dialog->screen();
        if (!s) return;
        const QRect schirm = s->availableGeometry();
        const QMargins rahmen = Bildschirm::AngenommenerRahmen(f);
        const QRect d = dialog->geometry().marginsAdded(rahmen);
        const QRect jetzt = f->geometry().marginsAdded(rahmen);
        if (f->isVisible() && schirm.contains(jetzt) && !jetzt.intersects(d)) return;
        std::vector<QRect> knoepfe;
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->window() == dialog) knoepfe.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
        const QRect aussen = platzNeben(d, schirm, THilfeFenster::kGroesse.grownBy(rahmen),
                                        f->minimumSize().grownBy(rahmen), knoepfe);
        f->setGeometry(aussen.marginsRemoved(rahmen));
        if (Bildschirm::Rahmen(f).isNull()) nachRahmen(f, dialog, 40);
    }

    // Once the window manager has framed the help window, its own frame is known: placed
    // again when the frame taken for it made it reach off the screen or over the dialog.
    static void nachRahmen(THilfeFenster* f, QWidget* dialog, int versuche) {
        QTimer::singleShot(50, f, [f, d = QPointer<QWidget>(dialog), versuche] {
            if (!d || f->parentWidget() != d || !f->isVisible()) return;
            if (!Bildschirm::Rahmen(f).isNull())
                platzieren(f, d);
            else if (versuche > 0)
                nachRahmen(f, d, versuche - 1);
        });
    }

    QWidget* fDialog;
    bool fWaechter;  // watches the help window itself, not a dialog
};

} // namespace

THilfethema::THilfethema(const QString& thema) : fThema(thema) { genannt().insert(thema); }

QString THilfethema::Seite() const {
    QString t = fThema;
    const qsizetype trenner = t.indexOf(QLatin1String("::/"));
    if (trenner >= 0) t = t.mid(trenner + 3);
    while (t.startsWith(QChar('/'))) t.remove(0, 1);
    if (t.isEmpty() || t.split(QChar('/')).contains(QStringLiteral(".."))) return QString();
    return t;
}

namespace Hilfe {

QString Ordner() { return ProgrammOrdner + QStringLiteral("hilfe/"); }

QStringList GenannteThemen() {
    QStringList l;
    for (const QString& t : genannt()) l << t;
    return l;
}

THilfeFenster* Fenster() { return fenster(); }

void FensterFreigeben() { delete fenster().data(); }

void SetzeBeobachter(std::function<void(const QString&)> b) { beobachter() = std::move(b); }

bool Oeffnen(const THilfethema& thema, QWidget* parent) {
    Q_UNUSED(parent);
    if (!fenster()) {
        fenster() = new THilfeFenster;
        TDialogBindung::Bewachen(fenster());
    }
    THilfeFenster* f = fenster();
    TDialogBindung::Binden(f);
    const QString seite = thema.Seite();
    const QString pfad = seite.isEmpty() ? QString() : QFileInfo(Ordner() + seite).absoluteFilePath();
    if (beobachter()) beobachter()(pfad.isEmpty() ? thema.Thema() : pfad);
    if (pfad.isEmpty())
        f->FehltZeigen(thema.Thema());
    else
        f->SeiteZeigen(pfad);
    FensterZeigen(f);
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

} // namespace Hilfe
