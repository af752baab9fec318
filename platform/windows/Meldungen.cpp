#include "platform/windows/Meldungen.h"

#include "platform/Plattform.h"
#include "platform/windows/Bildschirm.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/HilfeFenster.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <map>
#include <memory>

namespace {

Meldungen::Antwortgeber& antwortgeber() {
    static Meldungen::Antwortgeber a;
    return a;
}

Meldungen::Dateiwahl& dateiwahl() {
    static Meldungen::Dateiwahl w;
    return w;
}

// The folder of the last file chosen in this run, by the dialog's filter.
std::map<QString, QString>& zuletzt() {
    static std::map<QString, QString> z;
    return z;
}

// A folder a file dialog can start in: a whole path (a relative one would lead into
// the folder the program was started from) to a folder that is there; the program's
// own folders are made when a dialog first needs them.
bool startbar(const QString& ordner) {
    return !ordner.isEmpty() && QDir::isAbsolutePath(ordner) &&
           (QFileInfo(ordner).isDir() || BenutzerOrdnerAnlegen(ordner));
}

// "Text|*.a|Text 2|*.b" as Qt writes it: "Text (*.a);;Text 2 (*.b)".
QString qtFilter(const QString& filter) {
    const QStringList teile = filter.split(QChar('|'));
    QStringList aus;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString& text = teile[i];
        aus << (text.contains(QChar('(')) ? text : text + QStringLiteral(" (") + teile[i + 1] + QChar(')'));
    }
    return aus.join(QStringLiteral(";;"));
}

Meldungen::Oeffner& oeffner() {
    static Meldungen::Oeffner o;
    return o;
}

QMessageBox::Icon icon(Meldungen::Art a) {
    switch (a) {
    case Meldungen::Art::Frage: return QMessageBox::Question;
    case Meldungen::Art::Warnung: return QMessageBox::Warning;
    case Meldungen::Art::Fehler: return QMessageBox::Critical;
    case Meldungen::Art::Ohne: return QMessageBox::NoIcon;
    default: return QMessageBox::Information;
    }
}

// The texts keep their Windows line breaks; a label shows a bare line feed (a lone
// carriage return breaks the line too, as on Windows).
QString anzeigeText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

// A modal window must not open behind a window that stays on top (a filter window):
// while one is shown, the modal one stays on top as well.
bool fensterObenAuf(const QWidget* ausser) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != ausser && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) return true;
    return false;
}

// The window the last box handed the keys back to as it closed.
QPointer<QWidget>& zurueckGegeben() {
    static QPointer<QWidget> f;
    return f;
}

// The window with the keys; while none has them, the window the last box handed them
// back to: on a busy machine the window manager gives them only a while later, and a
// box of no window shown meanwhile would open beneath a window that stays on top and
// holds the keys (its focus-stealing guard).
QWidget* aktivesFenster() {
    if (QWidget* a = QApplication::activeWindow()) return a;
    QWidget* z = zurueckGegeben();
    return z && z->isVisible() && !z->isMinimized() ? z : nullptr;
}

// The window a modal one belongs to while it is shown: the opener's window (the active
// window without an opener), but the window the user works in when that is another one
// that stays on top (a project question raised from the guarantee-system window's
// button). The window manager puts a new window above the window with the keys only
// when it belongs to that window or the window lies in a lower layer; a box of the main
// window, staying on top, would open beneath the guarantee-system window in the layer
// of windows that stay on top. The help window is no such window: it goes to the
// dialog itself, as the dialog blocks it (platform/windows/Hilfe.cpp), and stands
// beside it.
QWidget* besitzer(const QDialog* dialog, QWidget* oeffner) {
    QWidget* aktiv = aktivesFenster();
    QWidget* fenster = oeffner ? oeffner->window() : aktiv;
    if (aktiv && aktiv != dialog && aktiv != fenster && aktiv != Hilfe::Fenster() && !dialog->isAncestorOf(aktiv) &&
        aktiv->isVisible() && (aktiv->windowFlags() & Qt::WindowStaysOnTopHint))
        fenster = aktiv;
    return fenster == dialog ? nullptr : fenster;
}

// An http or https address with a host; an invalid one otherwise.
QUrl webAdresse(const QString& adresse) {
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QUrl();
    return url;
}

bool oeffnen(const QUrl& url) {
    if (oeffner()) return oeffner()(url);
    return QDesktopServices::openUrl(url);
}

// The file dialog's columns in German: the date of the program's language (the file
// system model takes the machine's), the size in KB and MB.
class TDeutscheDateispalten : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* modell = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && modell && (index.column() == 1 || index.column() == 3)) {
            const QModelIndex q = mapToSource(index);
            const QLocale sprache;
            if (index.column() == 3) return sprache.toString(modell->lastModified(q), QLocale::ShortFormat);
            if (modell->isDir(q)) return QString();
            return sprache.formattedDataSize(modell->size(q), 1, QLocale::DataSizeTraditionalFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// A window that can carry a modal one: shown and not minimised. The window manager
// keeps a modal window with the window it is transient for (it raises and iconifies
// them together): one transient for a hidden or minimised window may never be shown,
// and the program would wait on a dialog nobody sees.
bool kannTragen(const QWidget* w) { return w && w->isVisible() && !w->isMinimized() && w->windowHandle(); }

// A window of the program's that stays on top and that a modal one can stand with:
// the one with the keys, else the first the application lists; not the help window (it
// goes to the dialog itself).
QWidget* obenAufFenster(const QWidget* dialog) {
    const auto passt = [dialog](QWidget* w) {
        return w && w != dialog && w != Hilfe::Fenster() && w->isWindow() && kannTragen(w) &&
               (w->windowFlags() & Qt::WindowStaysOnTopHint) && !dialog->isAncestorOf(w);
    };
    if (QWidget* a = QApplication::activeWindow(); passt(a)) return a;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (passt(w)) return w;
    return nullptr;
}

// The window a modal one is transient for while it is shown. One that stays on top
// stands with a window that stays on top also when it belongs to a window that does not
// (the main window, where "Projekt öffnen" and "Mindestens 3 richtige" are): openbox
// raises a modal window by raising the window it is transient for, which lifts nothing
// in the layer of windows that stay on top. A window that stays on top and is raised a
// moment later (one brought up by its frame button just before, its activation reaching
// the window manager after the dialog is mapped, or one the user clicks) would then
// cover the dialog for good, and neither raising nor activating the dialog would bring
// it back. Made transient for a window that stays on top, the dialog comes up with that
// window, above the others, and a click into that window hands the keys to the dialog.
// A carrier that is hidden or minimised is never kept: the dialog then stands with the
// window that holds the keys, or on its own. Set as the dialog shows (the show event
// comes before the window is mapped; Qt has placed it over its own window already).
class TTraeger : public QObject {
public:
    explicit TTraeger(QDialog* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* dialog = static_cast<QWidget*>(o);
        QWindow* w = dialog->windowHandle();
        if (!w) return false;
        const QWindow* traeger = w->transientParent();
        const bool traegt = !traeger || (traeger->isVisible() && !(traeger->windowStates() & Qt::WindowMinimized));
        if (dialog->windowFlags() & Qt::WindowStaysOnTopHint) {
            if (traegt && traeger && (traeger->flags() & Qt::WindowStaysOnTopHint)) return false;
            if (QWidget* oben = obenAufFenster(dialog)) {
                w->setTransientParent(oben->windowHandle());
                return false;
            }
        }
        if (traegt) return false;
        QWidget* aktiv = QApplication::activeWindow();
        w->setTransientParent(aktiv && aktiv != dialog && kannTragen(aktiv) ? aktiv->windowHandle() : nullptr);
        return false;
    }
};

QMessageBox::StandardButton boxZeigen(QMessageBox& box, QWidget* parent) {
    return static_cast<QMessageBox::StandardButton>(Meldungen::ModalUeber(&box, parent));
}

} // namespace

namespace Meldungen {

void SetzeAntwortgeber(Antwortgeber a) { antwortgeber() = std::move(a); }
bool HatAntwortgeber() { return static_cast<bool>(antwortgeber()); }

QMessageBox::StandardButton Box(Art art, const QString& titel, const QString& text,
                                QMessageBox::StandardButtons knoepfe, QWidget* parent) {
    if (antwortgeber()) return antwortgeber()(Meldung{art, titel, text, knoepfe});
    QMessageBox box(icon(art), titel.isEmpty() ? QApplication::applicationName() : titel, anzeigeText(text), knoepfe);
    return boxZeigen(box, parent);
}

void ShowMessage(const QString& text, QWidget* parent) {
    Box(Art::Information, QString(), text, QMessageBox::Ok, parent);
}

bool FrageJaNein(const QString& text, const QString& titel, QWidget* parent) {
    return Box(Art::Frage, titel, text, QMessageBox::Yes | QMessageBox::No, parent) == QMessageBox::Yes;
}

void ZeitMeldung(const QString& text, const QString& titel, int ms, QWidget* parent) {
    if (antwortgeber()) {
        antwortgeber()(Meldung{Art::ZeitMeldung, titel, text, QMessageBox::Ok});
        return;
    }
    QMessageBox box(QMessageBox::Information, titel, anzeigeText(text), QMessageBox::Ok);
    QTimer::singleShot(ms, &box, [&box] { box.accept(); });
    boxZeigen(box, parent);
}

int ModalUeber(QDialog* dialog, QWidget* oeffner) {
    QPointer<QWidget> fenster = besitzer(dialog, oeffner);
    const QPointer<QWidget> alt = dialog->parentWidget();
    const Qt::WindowFlags flags = dialog->windowFlags();
    // a dialog placed by hand keeps its place (brought onto the screen where it lies
    // off it); the others are placed as they show
    const bool platziert = dialog->testAttribute(Qt::WA_Moved);
    const QPoint platz = dialog->pos();
    auto zurueck = [&] {
        if (platziert) dialog->move(platz);
    };
    Qt::WindowFlags jetzt = flags;
    if (fensterObenAuf(dialog) || (fenster && (fenster->windowFlags() & Qt::WindowStaysOnTopHint)))
        jetzt |= Qt::WindowStaysOnTopHint;
    if (fenster && fenster != alt) {
        dialog->setParent(fenster, jetzt);
        zurueck();
    } else if (jetzt != flags) {
        dialog->setWindowFlags(jetzt);
        zurueck();
    }
    // the normal pointer over the dialog, also while the work that asks it shows the
    // busy cursor (TSanduhr); the busy cursor again afterwards
    const bool beschaeftigt = QApplication::overrideCursor() != nullptr;
    if (beschaeftigt) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const QPointer<QDialog> bleibt = dialog;
    // the window it stands with, shown and above the windows that stay on top
    const QPointer<TTraeger> traeger = new TTraeger(dialog);
    // wholly on the screen, also where it takes its final size only as it shows (a box
    // centred over its window before that)
    Bildschirm::AufSchirmHalten(dialog);
    const int ergebnis = dialog->exec();
    if (beschaeftigt) QApplication::restoreOverrideCursor();
    delete traeger.data();
    // back to its own parent, which frees it at the end (a dialog that frees itself on
    // closing is gone)
    if (bleibt && (dialog->parentWidget() != alt || dialog->windowFlags() != flags)) {
        dialog->setParent(alt, flags);
        zurueck();
    }
    // the keys go back to the window that opened it; the window manager would hand them
    // to a window of its own choosing (often the main window)
    if (fenster && fenster->isVisible() && !fenster->isMinimized()) {
        fenster->activateWindow();
        zurueckGegeben() = fenster;
    }
    return ergebnis;
}

Dateiwahl SetzeDateiwahl(Dateiwahl w) {
    Dateiwahl alt = std::move(dateiwahl());
    dateiwahl() = std::move(w);
    return alt;
}

QFileDialog* DateiDialogAnlegen(const DateiAbfrage& abfrage, QWidget* parent) {
    auto* dialog = new QFileDialog(parent);
    // the program's own dialog: its columns below and its place above windows that stay on top
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool speichern = abfrage.art == DateiDialogArt::Speichern;
    dialog->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setProxyModel(new TDeutscheDateispalten(dialog));
    if (auto* liste = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // name takes the room left; size, type and date as wide as their texts
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < kopf->count(); ++c) kopf->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    dialog->setNameFilter(qtFilter(abfrage.filter));
    dialog->setDefaultSuffix(abfrage.endung);
    // a name with a path opens in its own folder, when that exists
    if (!abfrage.ordner.isEmpty()) dialog->setDirectory(abfrage.ordner);
    if (!abfrage.name.isEmpty()) {
        const QFileInfo name(abfrage.name);
        if (name.isAbsolute() && name.absoluteDir().exists()) dialog->setDirectory(name.absolutePath());
        dialog->selectFile(name.isAbsolute() ? name.fileName() : abfrage.name);
    }
    return dialog;
}

QString StartOrdner(const DateiAbfrage& abfrage) {
    const auto z = zuletzt().find(abfrage.filter);
    if (z != zuletzt().end() && QFileInfo(z->second).isDir()) return z->second;
    if (startbar(abfrage.ersatz)) return abfrage.ersatz;
    const QString dokumente = Plattform::DokumenteOrdner();
    return startbar(dokumente) ? dokumente : QDir::homePath();
}

void GewaehlteOrdnerVergessen() { zuletzt().clear(); }

QString DateiWaehlen(const DateiAbfrage& gefragt, QWidget* parent) {
    DateiAbfrage abfrage = gefragt;
    if (!startbar(abfrage.ordner)) abfrage.ordner = StartOrdner(abfrage);
    QString gewaehlt;
    if (dateiwahl()) {
        gewaehlt = dateiwahl()(abfrage);
    } else {
        const std::unique_ptr<QFileDialog> dialog(DateiDialogAnlegen(abfrage));
        if (ModalUeber(dialog.get(), parent) == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            gewaehlt = dialog->selectedFiles().constFirst();
    }
    if (!gewaehlt.isEmpty()) zuletzt()[abfrage.filter] = QFileInfo(gewaehlt).absolutePath();
    return gewaehlt;
}

QString SpeichernUnterWaehlen(const DateiAbfrage& abfrage, QWidget* parent) {
    for (;;) {
        const QString name = DateiWaehlen(abfrage, parent);
        if (name.isEmpty() || !QFileInfo::exists(name)) return name;
        const auto antwort = Box(
            Art::Frage, QStringLiteral("Bestätigen"),
            QStringLiteral("Die Datei ") + name + QStringLiteral(" existiert bereits! \n\rSoll die Datei überschrieben werden?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        if (antwort == QMessageBox::No) continue;
        // not confirmed: the caller keeps the name it had, so that a later "Speichern"
        // does not overwrite that file without a question
        return antwort == QMessageBox::Yes ? name : QString();
    }
}

void SetzeOeffner(Oeffner o) { oeffner() = std::move(o); }

bool WebAdresseOeffnen(const QString& adresse) {
    const QUrl url = webAdresse(adresse);
    return url.isValid() && oeffnen(url);
}

bool ImBrowserOeffnen(const QString& adresse, QWidget* parent) {
    // an address that is no web address is not opened, and not reported
    const QUrl url = webAdresse(adresse);
    if (!url.isValid()) return false;
    if (oeffnen(url)) return true;
    Box(Art::Fehler, QStringLiteral("Brisolanter"),
        QStringLiteral("Die Adresse %1 konnte nicht im Webbrowser geöffnet werden.\r\n\r\nIst auf diesem Computer "
                       "ein Webbrowser eingerichtet?")
            .arg(adresse.trimmed()),
        QMessageBox::Ok, parent);
    return false;
}

bool DateiOeffnen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return false;
    return oeffnen(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()));
}

} // namespace Meldungen
