/*
 * Defines the shared tables, flags and paths and fills them at start. GlobalsInitialisieren
 * allocates the tables, derives the folders and file names from one another, loads the draw files
 * and builds the lookup tables. Two queries combine the ready flag, long work and script state to
 * tell callers whether the table is held or may be changed. GlobalsFinalisieren clears the path
 * texts at the end.
 */
#include "shell/Globals.h"

#include "draws/ZiehungsDateien.h"
#include "draws/Ziehungsbestand.h"
#include "platform/Leerlauf.h"
#include "platform/Plattform.h"
#include "simulation/Befehlsverteiler.h"

#include <QDir>

ZiehungsTabelle Ziehungen;
ZiehungsTabelle MittwochsZiehungen;
ZiehungsTabelle AktiveZiehungen;
int32_t AnzahlAktiveZiehungen = 0;
KombiTabelle Kombinationen;
TempKombiTabelle TempKombinationen;
// Only a change counter: readers compare it with a value they kept, so its size means nothing.
uint64_t KombinationenStand = 0;
Tabelle<uint64_t> KombiMasken;
Tabelle<uint64_t> TempMasken;

QString SamstagsDateiName;
QString MittwochsDateiName;
// Its address is handed to PumpeHaeltFlag during static initialisation below, so it must remain a
// global with a fixed address.
uint8_t Bereit = 0;
uint8_t Abbruch = 0;

// Stricter than the negation of TabelleAenderbar: Bereit = 0 alone already counts as held here.
bool TabelleBelegt() { return Bereit == 0 || Leerlauf::Beschaeftigt(); }

// Bereit is not consulted. While a run holds the table, its own script line gets true here
// although TabelleBelegt is true as well.
bool TabelleAenderbar() { return SkriptZeileLaeuft() || !Leerlauf::Beschaeftigt(); }

namespace {
// every pump of long work holds the table for it
[[maybe_unused]] const bool kBereitGehalten = (PumpeHaeltFlag(&Bereit), true);
} // namespace

QString StyleName;
uint8_t TrefferRueckstandModus = 0;
int32_t AnzahlVorrunden = 0;
QString GemeinsamerAnwendungsdatenOrdner;
QString DokumenteOrdner;
QString GemeinsamerDokumenteOrdner;
QString Benutzername;
QString ProgrammOrdner;
QString DruckKonfigOrdner;
QString SamstagsOrdner;
QString MittwochsOrdner;
QString DatenOrdner;
QString DruckVorlagenOrdner;
QString ProjekteOrdner;
QString ScripteOrdner;
QString VersionString;
uint32_t Hauptversion = 0, Nebenversion = 0, Ausgabeversion = 0, Buildversion = 0;
QString IniDateiName;
// Null outside a handler. It points to a local object of IniLesen or IniSchreiben, so the pointer
// must not be kept beyond the handler.
TMemIniFile* IniDatei = nullptr;
uint8_t SSE42Vorhanden = 0;
uint8_t VollsystemIsRunning = 0;
uint8_t SimulationLaeuft = 0;
QStringList Linkliste;
uint8_t LinklisteGeladen = 0;

namespace {

// Gives each table its full capacity once; the Angelegt checks let a repeated call keep the memory
// and just reset the counts. The mask tables get the same capacity as the combination tables they
// belong to.
void tabellenAnlegen() {
    // Allocated once per run; the memory is not touched until records are written.
    if (!Ziehungen.Angelegt()) Ziehungen.Anlegen(kMaxZiehungen);
    if (!MittwochsZiehungen.Angelegt()) MittwochsZiehungen.Anlegen(kMaxZiehungen);
    if (!AktiveZiehungen.Angelegt()) AktiveZiehungen.Anlegen(kMaxZiehungen);
    if (!Kombinationen.Angelegt()) Kombinationen.Anlegen(kAlleKombinationen);
    if (!TempKombinationen.Angelegt()) TempKombinationen.Anlegen(kMaxTempKombinationen);
    if (!KombiMasken.Angelegt()) KombiMasken.Anlegen(kAlleKombinationen);
    if (!TempMasken.Angelegt()) TempMasken.Anlegen(kMaxTempKombinationen);
    Ziehungen.Anzahl = MittwochsZiehungen.Anzahl = AktiveZiehungen.Anzahl = 0;
    AnzahlAktiveZiehungen = 0;
    Kombinationen.Anzahl = TempKombinationen.Anzahl = 0;
    KombiMasken.Anzahl = TempMasken.Anzahl = 0;
}

void InitOrdner() {
    GemeinsamerAnwendungsdatenOrdner = Plattform::GemeinsamerAnwendungsdatenOrdner();
    DokumenteOrdner = Plattform::DokumenteOrdner();
    GemeinsamerDokumenteOrdner = Plattform::GemeinsamerDokumenteOrdner();
}

} // namespace

// The order carries dependencies: tables before the draw files are loaded, special folders and
// user name before the paths built from them, and DatenOrdner before IniDateiName.
void GlobalsInitialisieren() {
    tabellenAnlegen();
    // Stays 0 on return, so the program counts as busy until code elsewhere raises it.
    Bereit = 0;
    Abbruch = 0;
    TrefferRueckstandModus = 0;
    VollsystemIsRunning = 0;
    StyleName.clear();
    SimulationLaeuft = 0;
    Linkliste.clear();

    // 1.
    AnzahlVorrunden = 1;
    AnzahlBefehlsObjekte = kMaxBefehlsObjekte;
    LinklisteGeladen = 0;
    // 2.
    InitOrdner();
    // 3.
    Benutzername = Plattform::Benutzername();
    // 4.
    SSE42Vorhanden = 0;
    SSE42Vorhanden = Plattform::HatSSE42();
    // 5. the install folder (absolute, with trailing separator)
    ProgrammOrdner = Plattform::InstallOrdner();
    // 6.
    ProjekteOrdner = DokumenteOrdner + QStringLiteral("/Brisolanter50/Projekte/");
    ScripteOrdner = DokumenteOrdner + QStringLiteral("/Brisolanter50/Scripte/");
    DruckKonfigOrdner = GemeinsamerDokumenteOrdner + QStringLiteral("/Brisolanter50_64Bit/");
    DruckVorlagenOrdner.clear();
    // 7.
    DatenOrdner = GemeinsamerAnwendungsdatenOrdner + QStringLiteral("/Brisolanter50_64Bit/") + Benutzername +
                  QChar('/');
    // 8.
    MittwochsOrdner = GemeinsamerAnwendungsdatenOrdner + QStringLiteral("/Brisolanter50_64Bit/");
    // DatenOrdner lies one level below this folder, so creating it in step 10 creates the draw
    // folder too.
    SamstagsOrdner = MittwochsOrdner;
    // 9.
    SamstagsDateiName = SamstagsOrdner + kSamstagsDatei;
    MittwochsDateiName = MittwochsOrdner + kMittwochsDatei;
    // 10. the whole path: a missing parent is created too; a failure is not reported
    //     (the windows then skip writing their settings)
    if (!QFileInfo(DatenOrdner).isDir()) QDir().mkpath(DatenOrdner);
    // 11.
    IniDateiName = DatenOrdner + kIniDateiName;
    // 12. the draw files: Wednesday, then Saturday (every draw inactive); the draws
    //     window tells what they left out
    TZiehungsbestand bestand = ProgrammZiehungsbestand();
    BeideListenLaden(bestand);
    // Moved out last, since bestand ends with this function.
    ZiehungsHinweiseBeimStart = std::move(bestand.Hinweise);
    // 13.
    InitSicher3Tabelle();
    // 14.
    InitRangTabelle();
}

// An existing folder gives true wherever it lies; only creation is limited to the three user
// folders.
bool BenutzerOrdnerAnlegen(const QString& ordner) {
    if (ordner.isEmpty()) return false;
    // Made absolute and cleaned so that ".." parts and a trailing slash cannot distort the prefix
    // comparison below.
    const QString ziel = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    if (QFileInfo(ziel).isDir()) return true;
    for (const QString* o : {&ProjekteOrdner, &ScripteOrdner, &DruckKonfigOrdner}) {
        // These paths are empty before initialisation and after finalisation; an empty one must
        // not act as a base.
        if (o->isEmpty()) continue;
        const QString basis = QDir::cleanPath(QFileInfo(*o).absoluteFilePath());
        // cleanPath has removed the base's trailing slash, so it is added again: "Projekte/a" lies
        // inside "Projekte", "ProjekteAlt" does not.
        if (ziel == basis || ziel.startsWith(basis + QChar('/'))) return QDir().mkpath(ziel);
    }
    return false;
}

// With IniDateiName empty, IniLesen and IniSchreiben return at once, so settings have to be saved
// before this call. Tables and counts are left as they are.
void GlobalsFinalisieren() {
    for (QString* s : {&SamstagsDateiName, &MittwochsDateiName, &GemeinsamerAnwendungsdatenOrdner,
                       &DokumenteOrdner, &GemeinsamerDokumenteOrdner, &Benutzername, &ProgrammOrdner,
                       &DruckKonfigOrdner, &SamstagsOrdner, &MittwochsOrdner, &DatenOrdner, &DruckVorlagenOrdner,
                       &ProjekteOrdner, &ScripteOrdner, &IniDateiName})
        s->clear();
}
