#include "shell/windows/Anwendung.h"

#include "platform/Leerlauf.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/Formular.h"
#include "shell/windows/Stile.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <new>

namespace {

// Qt's own texts (dialogs, buttons, key names, network errors) in German, and the
// German calendar and numbers, whatever the machine's locale.
void deutschEinrichten(QTranslator& qt) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    if (qt.load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

// The windows are laid out for "MS Sans Serif" and "Tahoma" at 11 pixels. The
// system's font package has an outline "Tahoma" of the same widths; it stands in for
// "MS Sans Serif" as well (its widths were made to match), and for "Segoe UI".
// "MS Sans Serif" is the program's font.
void schriftenEinrichten() {
    const QString ordner = QStringLiteral("/usr/share/wine/fonts/");
    bool tahoma = false;
    for (const char* datei : {"tahoma.ttf", "tahomabd.ttf"})
        tahoma = QFontDatabase::addApplicationFont(ordner + QLatin1String(datei)) >= 0 || tahoma;
    if (!tahoma && !QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const char* name : {"MS Sans Serif", "Segoe UI"})
        QFont::insertSubstitution(QLatin1String(name), QStringLiteral("Tahoma"));
    // 11 pixels on a screen of 96 dots per inch; in points, so that print keeps the size
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    QApplication::setFont(schrift);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    deutschEinrichten(fQtTexte);
    schriftenEinrichten();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        Meldungen::Box(Meldungen::Art::Fehler, QStringLiteral("Brisolanter"), QStringLiteral("Zu wenig Arbeitsspeicher."));
    } catch (const std::exception& e) {
        Meldungen::Box(Meldungen::Art::Fehler, QStringLiteral("Brisolanter"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Meldungen::Box(Meldungen::Art::Fehler, QStringLiteral("Brisolanter"), QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}

namespace {
std::vector<TFormular*> gFenster;
std::vector<QPointer<QWidget>> gGesperrt;
bool gFreigegeben = false;
bool gTerminieren = false;
bool gGestartet = false;
} // namespace

namespace Anwendung {

void StandardLeerlauf() {
    Abbruch = 0;
    Bereit = 1;
    Abbruch = 0;
}

void FensterAufnehmen(TFormular* f) { gFenster.push_back(f); }

const std::vector<TFormular*>& Fenster() { return gFenster; }

QWidget* Hauptfenster() { return gFenster.empty() ? nullptr : gFenster.front()->Widget(); }

bool Gestartet() { return gGestartet; }

void GesperrtErzeugt(QWidget* w) {
    if (!w) return;
    w->setEnabled(false);
    gGesperrt.emplace_back(w);
}

void HauptfensterFreigeben() {
    for (const QPointer<QWidget>& w : gGesperrt)
        if (w) w->setEnabled(true);
    gGesperrt.clear();
    gFreigegeben = true;
}

void Terminieren() {
    gTerminieren = true;
    QApplication::quit();
}

bool TerminierenAngefordert() { return gTerminieren; }

void Starten() {
    if (gGestartet) return;
    // 2. shared state
    GlobalsInitialisieren();
    // 3. the units' command registrations
    BefehlsKatalogLeeren();
    BefehleRegistrieren();
    // 4. title, style, windows
    // no display name: Qt would append it to every window's title on the desktop
    QApplication::setApplicationName(QStringLiteral("Brisolanter"));
    // the look of the main block; StyleName stays as it is until the frame reads it
    StilAnwenden(QStringLiteral("Amethyst Kamri"));
    Leerlauf::Installieren(&StandardLeerlauf);
    gFreigegeben = false;
    gTerminieren = false;
    FensterErzeugen();
    // the guarantee-system window enables the main windows at its creation; as long
    // as the program has none, the end of the start does it
    if (!gFreigegeben) HauptfensterFreigeben();
    gGestartet = true;
}

void Beenden() {
    if (!gGestartet) return;
    for (auto it = gFenster.rbegin(); it != gFenster.rend(); ++it) (*it)->FormDestroy();
    Hilfe::FensterFreigeben();
    for (auto it = gFenster.rbegin(); it != gFenster.rend(); ++it) delete (*it)->Widget();
    gFenster.clear();
    gGesperrt.clear();
    FensterVergessen();
    AnmeldungenLeeren();
    Leerlauf::Installieren(nullptr);
    // an end that waited for a long operation has no windows any more
    Leerlauf::NachDerArbeit({});
    GlobalsFinalisieren();
    Bereit = 0;
    Abbruch = 0;
    gGestartet = false;
}

} // namespace Anwendung
