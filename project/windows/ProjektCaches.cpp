// The project window's evaluated caches and freeze files: the new project of all
// combinations evaluated, the simulation's caches and "Projekt einfrieren" /
// "Projekt auftauen". The rules and the files are those of project/Auswertungscache.h.
#include "project/windows/ProjektForm.h"

#include "draws/Ziehungsbestand.h"
#include "platform/windows/Meldungen.h"
#include "project/Auswertungscache.h"
#include "project/Generierung.h"
#include "shell/Globals.h"
#include "shell/windows/Fensterdienste.h"
#include "simulation/SimZustand.h"

#include <QDir>
#include <QFileInfo>

namespace {

const TCacheNamen& gezeigteCaches() { return CacheNamen(GezeigteZiehungsliste == Ziehungsliste::Samstag); }

void schreibfehlerZeigen(const QString& fehler, QWidget* fenster) {
    if (!fehler.isEmpty()) Meldungen::Box(Meldungen::Art::Fehler, QStringLiteral("Brisolanter"), fehler, QMessageBox::Ok, fenster);
}

} // namespace

void TProjektFenster::NeuesProjektalleausgewertet1Click() {
    if (!ErsetzenBeginnen()) return;
    Bereit = 0;
    // 1.
    SetColorateModus(false);
    // 2.
    NeuerProjektname();
    // 3., 4., 5.
    const QString cache = DateiImOrdner(DatenOrdner, gezeigteCaches().Auswertung);
    if (QFileInfo::exists(cache)) StatusSetzen(QStringLiteral("Neues Projekt mit allen ausgewertet wird erstellt"));
    const TCacheBericht b = AlleAusgewertetAusCache(cache, Kombinationen, Ziehungen, {}, rueckmeldung());
    SortpfeilAbgleichen(false);
    Dienste::ZiehungenNeuZeichnen();
    ProjektInfo2 = b.Weg == TCacheWeg::Geladen ? QString::number(b.Stand) : QString();
    schreibfehlerZeigen(b.Fehler, this);
    // 6.
    ProjektInfoLoeschen();
    TrefferSummeNeuErmittelnExecute();
    NeuZeichnen();
    AlsUngeaendertMerken();
}

bool TProjektFenster::ErstelleSimulationAlleAusgewertetDatei(const QString& aFilename, int32_t aAusgewertetBis) {
    Bereit = 0;
    SetColorateModus(false);
    TCacheBericht b;
    const bool ok =
        SimulationsCacheAusgewertet(aFilename, aAusgewertetBis, Kombinationen, Ziehungen, b, {}, rueckmeldung());
    SortpfeilAbgleichen(false);
    if (!ok) return false;
    Dienste::ZiehungenNeuZeichnen();
    ProjektInfo2 = QString::number(b.Stand);
    schreibfehlerZeigen(b.Fehler, this);
    NeuZeichnen();
    return !b.Abgebrochen;
}

bool TProjektFenster::SimulationsProjektAlleAusgewertet() {
    const TCacheNamen& namen = gezeigteCaches();
    const int32_t bis = SimPosition - 1;
    if (SimCacheNeuAnlegen != 1)
        return ErstelleSimulationAlleAusgewertetDatei(DateiImOrdner(DatenOrdner, namen.SimLauf), bis);
    if (!ErstelleSimulationAlleAusgewertetDatei(DateiImOrdner(DatenOrdner, namen.SimStatisch), bis)) return false;
    // the run cache of this pass starts where the static cache stands
    QString fehler;
    if (!CacheSpeichern(DateiImOrdner(DatenOrdner, namen.SimLauf), Kombinationen, bis, {}, &fehler, rueckmeldung())) {
        schreibfehlerZeigen(fehler, this);
        return false;
    }
    SimCacheNeuAnlegen = 0;
    return true;
}

bool TProjektFenster::ProjektEinfrieren(int32_t k) {
    // a snapshot half way through a running operation is no project to keep
    if (Bereit == 0) return false;
    const QString pfad = FreezePfad(DatenOrdner, k);
    if (pfad.isEmpty()) return false;
    QDir().mkpath(DatenOrdner);
    return SaveToFile(pfad, QString());
}

bool TProjektFenster::ProjektAuftauen(int32_t k) {
    // the table must not be replaced under a running operation
    if (Bereit == 0) return false;
    const QString pfad = FreezePfad(DatenOrdner, k);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()) return false;
    if (!ErsetzenBeginnen()) return false;
    if (!LoadFromFile(pfad)) return false;
    // the snapshot's rows and notes, under a name of its own: no save writes it over the
    // file of the project it replaced
    NeuerProjektname();
    TrefferSummeNeuErmittelnExecute();
    return true;
}
