/*
 * Answers boxes and dialogs that would otherwise wait for a user. Declarations list themselves
 * while they live; two handlers given to Meldungen and an event filter on the application search
 * the matching list from its end, count the hit and give the declared answer. Whatever matches
 * nothing goes to unerwartet, which ends a child process, fails the running benchmark or raises a
 * counter; if the process goes on, a fallback answer follows.
 */
#include "BenchMeldungen.h"

#include "BenchLauf.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace BenchMeldungen {

// The declaration classes name this struct as friend, which lets the handlers read their private
// fields and raise their count.
struct TMeldungenIntern {
    // The three lists do not own their entries: each constructor adds its object and the
    // destructor takes it out again.
    static inline std::vector<TErwarteteMeldung*> meldungen;
    static inline std::vector<TErwarteteDateiwahl*> dateiwahlen;
    static inline std::vector<TErwarteterDialog*> dialoge;
    static inline bool imKind = false;
    static inline int ausserhalb = 0;

    static void gezaehlt(TErwartung& e) { ++e.fAnzahl; }

    template <class T>
    static void austragen(std::vector<T*>& liste, T* e) {
        // Declarations may end in any order; the rest keep theirs, so the search from the end
        // still meets the latest first.
        liste.erase(std::remove(liste.begin(), liste.end(), e), liste.end());
    }

    // A box's text on one line, cut where it gets long.
    static QString einzeilig(QString text) {
        text.replace(QChar('\r'), QChar(' '));
        text.replace(QChar('\n'), QChar(' '));
        text = text.simplified();
        // A text of 200 characters comes out as 163: the first 160 and three dots.
        return text.size() > 160 ? text.left(160) + QStringLiteral("...") : text;
    }

    static void unerwartet(const QString& was) {
        const QByteArray text = (QStringLiteral("unexpected ") + was).toUtf8();
        std::fprintf(stderr, "%s\n", text.constData());
        std::fflush(stderr);
        // _exit runs no destructors and flushes no stdio buffers, hence the flush before it.
        if (imKind) _exit(kUnerwartetImKind);
        if (benchmark::State* s = BenchLauf::Laufend())
            s->SkipWithError(text.constData());
        else
            ++ausserhalb;
    }

    static QMessageBox::StandardButton antworten(const Meldungen::Meldung& m) {
        // With "Save" declared first and "Save as" after it, a box "Save as copy" gets the later
        // answer and "Save all" the earlier one.
        for (auto e = meldungen.rbegin(); e != meldungen.rend(); ++e)
            if (m.text.startsWith((*e)->fAnfang)) {
                gezaehlt(**e);
                return (*e)->fAntwort;
            }
        unerwartet(QStringLiteral("message box \"%1\": \"%2\"").arg(m.titel, einzeilig(m.text)));
        for (const QMessageBox::StandardButton k : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
            if (m.knoepfe.testFlag(k)) return k;
        // the first button it offers
        const auto alle = static_cast<unsigned>(m.knoepfe.toInt());
        // Keeps the lowest set bit: Yes (0x4000) with Retry (0x80000) is 0x84000 and gives 0x4000.
        // No buttons at all give 0, NoButton.
        return static_cast<QMessageBox::StandardButton>(alle & (~alle + 1));
    }

    static QString waehlen(const Meldungen::DateiAbfrage& a) {
        for (auto e = dateiwahlen.rbegin(); e != dateiwahlen.rend(); ++e)
            if ((*e)->fArt == a.art) {
                gezaehlt(**e);
                return (*e)->fPfad;
            }
        unerwartet(QStringLiteral("%1 dialog \"%2\"")
                       .arg(a.art == Meldungen::DateiDialogArt::Oeffnen ? QStringLiteral("open") : QStringLiteral("save"),
                            a.filter));
        // A null path is also what QFileDialog returns when the user cancels.
        return QString();
    }

    // A modal dialog being shown: answered (or rejected) once its event loop runs.
    static void gezeigt(QDialog* d) {
        const QPointer<QDialog> dialog = d;
        for (auto e = dialoge.rbegin(); e != dialoge.rend(); ++e)
            if ((*e)->fWelcher(d)) {
                gezaehlt(**e);
                // The answer is copied into the lambda because the declaration may be gone when
                // the timer fires. With d as context the call is dropped if the dialog is
                // destroyed first.
                QTimer::singleShot(0, d, [dialog, antwort = (*e)->fAntwort] {
                    if (dialog) antwort(dialog);
                });
                return;
            }
        QString text;
        if (const auto* box = qobject_cast<const QMessageBox*>(d)) text = QStringLiteral(": \"%1\"").arg(einzeilig(box->text()));
        unerwartet(QStringLiteral("dialog \"%1\" (%2)%3").arg(d->windowTitle(), QLatin1String(d->metaObject()->className()), text));
        // Not rejected directly: during the Show event QDialog::exec has not entered its loop yet,
        // and a reject that early would not end it.
        QTimer::singleShot(0, d, [dialog] {
            if (dialog) dialog->reject();
        });
    }
};

namespace {

// Sees every modal dialog as it is shown.
class TDialogWache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* d = qobject_cast<QDialog*>(o);
            if (d && d->isWindow() && d->testAttribute(Qt::WA_ShowModal)) TMeldungenIntern::gezeigt(d);
        }
        // The base class returns false, so the event still reaches the dialog.
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void Installieren() {
    Meldungen::SetzeAntwortgeber(&TMeldungenIntern::antworten);
    Meldungen::SetzeDateiwahl(&TMeldungenIntern::waehlen);
    // The filter is a child of the application object and dies with it, which clears this pointer;
    // repeated calls therefore install one filter per application object. Without an application
    // object only the two handlers are set.
    static QPointer<TDialogWache> wache;
    if (!wache && QCoreApplication::instance()) {
        wache = new TDialogWache(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(wache);
    }
}

void InstallierenImKind() {
    // Set before the handlers are in place, so that the first unexpected box already ends the
    // process.
    TMeldungenIntern::imKind = true;
    Installieren();
}

int UnerwartetAusserhalb() { return TMeldungenIntern::ausserhalb; }

TErwarteteMeldung::TErwarteteMeldung(QString anfang, QMessageBox::StandardButton antwort)
    : fAnfang(std::move(anfang)), fAntwort(antwort) {
    TMeldungenIntern::meldungen.push_back(this);
}
TErwarteteMeldung::~TErwarteteMeldung() { TMeldungenIntern::austragen(TMeldungenIntern::meldungen, this); }

TErwarteteDateiwahl::TErwarteteDateiwahl(Meldungen::DateiDialogArt art, QString pfad) : fArt(art), fPfad(std::move(pfad)) {
    TMeldungenIntern::dateiwahlen.push_back(this);
}
TErwarteteDateiwahl::~TErwarteteDateiwahl() { TMeldungenIntern::austragen(TMeldungenIntern::dateiwahlen, this); }

TErwarteterDialog::TErwarteterDialog(std::function<bool(const QDialog*)> welcher, std::function<void(QDialog*)> antwort)
    : fWelcher(std::move(welcher)), fAntwort(std::move(antwort)) {
    TMeldungenIntern::dialoge.push_back(this);
}
TErwarteterDialog::~TErwarteterDialog() { TMeldungenIntern::austragen(TMeldungenIntern::dialoge, this); }

} // namespace BenchMeldungen
