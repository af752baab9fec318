#include "shell/windows/Anwendung.h"

#include "platform/Leerlauf.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/Formular.h"
#include "shell/windows/Stile.h"

#include <QWidget>
#include <exception>
#include <new>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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

void Starten() {
    if (gGestartet) return;
    // 2. shared state
    GlobalsInitialisieren();
    // 3. the units' command registrations
    BefehlsKatalogLeeren();
    BefehleRegistrieren();
    // 4. title, style, windows
    QApplication::setApplicationName(QStringLiteral("Brisolanter"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brisolanter"));
    StyleName = QStringLiteral("Amethyst Kamri");
    StilAnwenden(StyleName);
    Leerlauf::Installieren(&StandardLeerlauf);
    FensterErzeugen();
    gGestartet = true;
}

void Beenden() {
    if (!gGestartet) return;
    for (auto it = gFenster.rbegin(); it != gFenster.rend(); ++it) (*it)->FormDestroy();
    for (auto it = gFenster.rbegin(); it != gFenster.rend(); ++it) delete (*it)->Widget();
    gFenster.clear();
    Leerlauf::Installieren(nullptr);
    GlobalsFinalisieren();
    Bereit = 0;
    Abbruch = 0;
    gGestartet = false;
}

} // namespace Anwendung
