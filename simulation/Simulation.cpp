#include "simulation/Simulation.h"

#include "draws/ZiehungsAktivierung.h"
#include "draws/Ziehungsbestand.h"
#include "platform/Leerlauf.h"
#include "shell/Berechnungen.h"
#include "shell/Globals.h"
#include "simulation/SimZustand.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

// object 31's "Wiederhole Simulation [P1] mal": a run from inside
constexpr int32_t kWiederholen = 31;

QChar dezimaltrenner() {
    const QString d = QLocale().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.front();
}

QString objektName(int32_t nr) {
    const QString n = nr >= 1 && nr <= kMaxBefehlsObjekte ? BefehlsKatalog[static_cast<size_t>(nr)].Name : QString();
    return n.isEmpty() ? QStringLiteral("Objekt %1").arg(nr) : n;
}

} // namespace

TSimulation::TSimulation(ZiehungsTabelle& ziehungen, TSimUmgebung& umgebung) : fZiehungen(ziehungen), fU(umgebung) {}

std::vector<int32_t> TSimulation::FehlendeObjekte() const {
    std::vector<int32_t> fehlen;
    for (int32_t i = 1; i <= Script.Anzahl(); ++i) {
        const TScriptZeile& z = Script.Zeilen[i];
        if (z.Aktiv != 1 || z.Objekt < 1 || z.Objekt > kMaxBefehlsObjekte || BefehlsMethodeVorhanden(z.Objekt)) continue;
        if (std::find(fehlen.begin(), fehlen.end(), z.Objekt) == fehlen.end()) fehlen.push_back(z.Objekt);
    }
    std::sort(fehlen.begin(), fehlen.end());
    return fehlen;
}

bool TSimulation::FensterVorhanden() {
    const std::vector<int32_t> fehlen = FehlendeObjekte();
    if (fehlen.empty()) return true;
    QStringList namen;
    for (int32_t nr : fehlen) namen << QStringLiteral("  ") + objektName(nr);
    fU.Meldung(QStringLiteral("Das Script enthält Befehle für Fenster, die in diesem Programm nicht vorhanden sind:\r\n") +
               namen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nDas Script wird nicht ausgeführt."));
    return false;
}

bool TSimulation::HatSpeicherBefehl() const {
    for (int32_t i = 1; i <= Script.Anzahl(); ++i) {
        const TScriptZeile& z = Script.Zeilen[i];
        if (z.Objekt == kSimulationsObjekt && IstSpeicherBefehl(z.Befehl) && z.Aktiv == 1) return true;
    }
    return false;
}

bool TSimulation::DatumNoetig() const {
    for (int32_t i = 1; i <= Script.Anzahl(); ++i) {
        const TScriptZeile& z = Script.Zeilen[i];
        if (z.Objekt == Objekt::Projektfenster && z.Befehl >= 29 && z.Befehl <= 32) return true;
        if (z.Objekt == Objekt::GezogeneZahlen && (z.Befehl == 44 || z.Befehl == 45)) return true;
    }
    return false;
}

// ---- the run ----

TSimulation::TStart TSimulation::KombiSimBtnClick() {
    // a run replaces the project and the draws' activation: never under another long
    // operation ("Zahlen-Info" included, at whose pumps Bereit is 1)
    if (TabelleBelegt()) return TStart::NichtBereit;
    if (!FensterVorhanden()) return TStart::FensterFehlen;
    // before its first line: the script replaces the project
    if (!fU.ProjektAenderungenSichern()) return TStart::Abgelehnt;
    Abbruch = 0;
    if (HatSpeicherBefehl() && !ErgebnisDateiWaehlen()) return TStart::Abgelehnt;
    SimWiederholungen = 1;
    WiederholungGesetzt = 0;
    SimDurchlauf = 0;
    SimKopfText.clear();
    Starten1Click();
    return TStart::Gelaufen;
}

void TSimulation::zeileAusfuehren(const TScriptZeile& z) { BefehlAusfuehren(z.Objekt, z.Befehl, z.Param1, z.Param2); }

bool TSimulation::durchgang() {
    bool gestoppt = false;
    const int32_t n = Script.Anzahl();
    for (int32_t i = 1; i <= n; ++i) {
        Script.Aktuelle = i;
        // a copy: the command may change the script
        const TScriptZeile z = Script.Zeilen[i];
        if (z.Aktiv == 1) {
            fU.ZeileZeigen(i);
            fU.Pumpen();
            if (z.Objekt != kSimulationsObjekt) zeileAusfuehren(z);
        }
        fU.Pumpen();
        if (Abbruch == 1 && !gestoppt) {
            fU.Status(kTextGestoppt);
            gestoppt = true;
        }
    }
    return gestoppt;
}

void TSimulation::Starten1Click() {
    const Leerlauf::Arbeit arbeit;
    ++fTiefe;
    for (;;) {
        // 1.
        ++SimDurchlauf;
        SimulationLaeuft = 1;
        SimCacheNeuAnlegen = 1;
        fGestoppt = false;
        fU.KnoepfeFreigeben(false);
        // 2.
        ClearSim();
        CalcRatio();
        fStart = fU.StartZiehung();
        fEnde = fU.EndZiehung();
        fLaufzeit = std::clamp(fU.Laufzeit(), 1, 52);
        SimPosition = fStart;
        // 3.
        fU.Status(kTextAusgefuehrt);
        AlleDeaktivieren(fZiehungen);
        fU.ZiehungenNeuZeichnen();
        // 4.
        for (;;) {
            if (durchgang()) fGestoppt = true;
            Auswerten();
            CalcRatio();
            ++SimPosition;
            fU.ErgebnisseZeigen();
            if (fGestoppt || SimPosition > fEnde) break;
        }
        // 5.
        for (int32_t i = 1; i <= Script.Anzahl(); ++i) {
            Script.Aktuelle = i;
            const TScriptZeile z = Script.Zeilen[i];
            if (z.Aktiv == 1) {
                fU.ZeileZeigen(i);
                fU.Pumpen();
                if (z.Objekt == kSimulationsObjekt) zeileAusfuehren(z);
            }
            fU.Pumpen();
            if (Abbruch != 0) break;
        }
        // 6.
        CalcRatio();
        fU.KnoepfeFreigeben(true);
        SimulationLaeuft = 0;
        fU.LaufEnde();
        // 7.
        if (Abbruch == 1 || fGestoppt) {
            fU.CachesLoeschen();
            SimCacheNeuAnlegen = 1;
            break;
        }
        // 8.
        if (SimDurchlauf >= SimWiederholungen) break;
    }
    --fTiefe;
    // what the run left in the table is its own, whatever its lines did
    fU.ProjektNeuBenennen();
}

void TSimulation::Auswerten() {
    if (Abbruch != 0) return;
    AlleDeaktivieren(fZiehungen);
    fU.ZiehungenNeuZeichnen();
    if (Ergebnisse.Anzahl() <= int64_t{fEnde} - fStart && Ergebnisse.Anzahl() < kMaxSimErgebnisse) {
        ++Ergebnisse.Anzahl();
        fU.ErgebnisZeilen(Ergebnisse.Anzahl());
    }
    for (int32_t w = 0; w < fLaufzeit; ++w) {
        const int32_t pos = SimPosition + w;
        // never past the draw table, also when it shrank during the run
        if (pos < 1 || pos > fZiehungen.Anzahl) break;
        fU.Pumpen();
        AlleDeaktivieren(fZiehungen);
        fZiehungen[pos].Aktiv = 1;
        fU.ZiehungenNeuZeichnen();
        Bereit = 1;
        int32_t kombis = 0;
        TTrefferZahlen summen{};
        const bool fertig = fU.Trefferermittlung(kombis, summen);
        Bereit = 1;
        // a stopped evaluation has no sums to add
        if (!fertig) break;
        trefferSummieren(pos, kombis, summen);
        if (pos >= fZiehungen.Anzahl) break;
    }
    AlleDeaktivieren(fZiehungen);
    fU.ZiehungenNeuZeichnen();
}

void TSimulation::trefferSummieren(int32_t aPosition, int32_t kombis, const TTrefferZahlen& summen) {
    TrefferSummieren(Ergebnisse, aPosition - fStart + 1, fZiehungen[aPosition], kombis, summen);
    fU.ErgebnisZeileGeaendert();
}

void TSimulation::ClearSim() {
    Ergebnisse.Leeren();
    fU.ErgebnisZeilen(0);
    fU.RatiosZeigen();
}

void TSimulation::CalcRatio() {
    RatiosBerechnen(Ergebnisse);
    fU.RatiosZeigen();
}

TSimulation::TStart TSimulation::SpielzahlenErstellenBtnClick() {
    if (TabelleBelegt()) return TStart::NichtBereit;
    if (!FensterVorhanden()) return TStart::FensterFehlen;
    // the next draw takes the record after the last one, which a full table does not have
    if (fZiehungen.Anzahl >= fZiehungen.Kapazitaet) {
        fU.Meldung(QStringLiteral("Die Ziehungsliste ist voll!\r\nFür die nächste Ziehung ist kein Platz mehr, "
                                  "die Spielkombinationen können nicht erstellt werden."));
        return TStart::Abgelehnt;
    }
    if (!fU.ProjektAenderungenSichern()) return TStart::Abgelehnt;
    const Leerlauf::Arbeit arbeit;
    if (DatumNoetig()) {
        QDate datum;
        if (!fU.NaechstesDatumFragen(datum)) return TStart::Abgelehnt;
        NaechsteZiehungSetzen(fZiehungen, datum);
    }
    SimulationLaeuft = 1;
    SimCacheNeuAnlegen = 1;
    fU.KnoepfeFreigeben(false);
    SimPosition = fZiehungen.Anzahl + 1;
    fU.Status(kTextSpielzahlen);
    AlleDeaktivieren(fZiehungen);
    fU.ZiehungenNeuZeichnen();
    durchgang();
    ++SimPosition;
    fU.KnoepfeFreigeben(true);
    SimulationLaeuft = 0;
    fU.ProjektNeuBenennen();
    fU.LaufEnde();
    return TStart::Gelaufen;
}

TSimulation::TStart TSimulation::ZahlenInfo1Click() {
    if (TabelleBelegt()) return TStart::NichtBereit;
    // each draw's numbers become the project
    if (!fU.ProjektAenderungenSichern()) return TStart::Abgelehnt;
    const Leerlauf::Arbeit arbeit;
    fU.Pumpen();
    ClearSim();
    fStart = fU.StartZiehung();
    fEnde = fU.EndZiehung();
    // A draw takes well under a millisecond: the rows are shown every kZeigenMs and the
    // user's input is taken every kPumpenMs (at every draw while pumps are forced, as
    // in tests), so the windows answer and Stop ends the work after the draw under way;
    // the rows done so far stay.
    constexpr qint64 kZeigenMs = 50, kPumpenMs = 25;
    QElapsedTimer uhr;
    uhr.start();
    qint64 gezeigt = 0, gepumpt = 0;
    auto zeigen = [&] {
        fU.ErgebnisZeilen(Ergebnisse.Anzahl());
        fU.ErgebnisZeileGeaendert();
        gezeigt = uhr.elapsed();
    };
    for (SimPosition = fStart; SimPosition <= fEnde; ++SimPosition) {
        if (SimPosition < 1 || SimPosition > fZiehungen.Anzahl) break;
        AlleDeaktivieren(fZiehungen);
        fZiehungen[SimPosition].Aktiv = 1;
        fU.ZiehungenInsProjekt();
        fZiehungen[SimPosition].Aktiv = 0;
        SetzeAktiv(fZiehungen, 1, SimPosition - 1, 1);
        if (Ergebnisse.Anzahl() < kMaxSimErgebnisse) ++Ergebnisse.Anzahl();
        Bereit = 1;
        int32_t kombis = 0;
        TTrefferZahlen summen{};
        const bool fertig = fU.Trefferermittlung(kombis, summen);
        Bereit = 1;
        if (!fertig) break;
        TrefferSummieren(Ergebnisse, SimPosition - fStart + 1, fZiehungen[SimPosition], kombis, summen);
        const bool jedesMal = Pumpe::JedesMal();
        if (jedesMal || uhr.elapsed() - gezeigt >= kZeigenMs) zeigen();
        if (jedesMal || uhr.elapsed() - gepumpt >= kPumpenMs) {
            fU.Pumpen();
            gepumpt = uhr.elapsed();
            if (Abbruch != 0) break;
        }
    }
    zeigen();
    fU.ZiehungenNeuZeichnen();
    fU.ErgebnisseZeigen();
    return TStart::Gelaufen;
}

TSimulation::TStart TSimulation::BefehlTest(int32_t aObjekt, int32_t aBefehl, int32_t Param1, int32_t Param2) {
    // a command can start a whole run (object 31) or replace the project: never under
    // another long operation
    if (Bereit != 1 || TabelleBelegt()) return TStart::NichtBereit;
    if (aObjekt >= 1 && aObjekt <= kMaxBefehlsObjekte && !BefehlsMethodeVorhanden(aObjekt)) {
        fU.Meldung(QStringLiteral("Das Fenster \"%1\" ist in diesem Programm nicht vorhanden.").arg(objektName(aObjekt)));
        return TStart::FensterFehlen;
    }
    if (aObjekt == kSimulationsObjekt && aBefehl == kWiederholen && !fU.ProjektAenderungenSichern()) return TStart::Abgelehnt;
    SimPosition = fU.StartZiehung();
    SimCacheNeuAnlegen = 1;
    // the user's own command: one that replaces a changed project asks first, as a run does
    NutzerBefehlAusfuehren(aObjekt, aBefehl, Param1, Param2);
    fU.LaufEnde();
    return TStart::Gelaufen;
}

// ---- object 31 ----

void TSimulation::SimulationScriptBefehl(int32_t aBefehl, int32_t Param1, int32_t Param2) {
    if (BefehlParameterGueltig(Objekt::Simulation, aBefehl, Param1, Param2)) {
        if (IstSpeicherBefehl(aBefehl)) {
            if (SpeicherBedingung(aBefehl, Param1, Param2, Ergebnisse)) {
                Bereit = 1;
                ErgebnisseSpeichern(fFilenameSimulationErgebnisse, SimDurchlauf);
            }
        } else if (aBefehl >= 27 && aBefehl <= 30) {
            parameterAendern(aBefehl, Param1, Param2);
        } else if (aBefehl == kWiederholen) {
            wiederholen(Param1);
        }
    }
    fU.ScriptNeuZeichnen();
}

void TSimulation::parameterAendern(int32_t aBefehl, int32_t zeile, int32_t um) {
    Bereit = 1;
    const uint8_t laeuft = SimulationLaeuft;
    SimulationLaeuft = 0;
    // only a line of the script that names a command of the catalogue can be rewritten
    TEditor e = Editor;
    if (zeile >= 1 && zeile <= Script.Anzahl() &&
        ZeileInEditorLaden(e, BefehlsKatalog, AnzahlBefehlsObjekte, Script.Zeilen[zeile]) && e.Befehl != 0) {
        Editor = e;
        TParamFeld& f = aBefehl <= 28 ? Editor.P1 : Editor.P2;
        const bool erhoehen = aBefehl == 27 || aBefehl == 29;
        f.Setzen(int64_t{f.Wert} + (erhoehen ? int64_t{um} : -int64_t{um}));
        Script.Aktuelle = zeile;
        ScriptZeileErsetzen(Script, Editor, BefehlsKatalog);
        ScriptGeaendert = 1;
        if (aBefehl == 27) SimKopfText = ZeilenTextBytes(Script.Zeilen[zeile]);
        fU.EditorZeigen();
    }
    SimulationLaeuft = laeuft;
}

void TSimulation::wiederholen(int32_t anzahl) {
    Bereit = 1;
    if (fTiefe == 0) {
        // outside a run ("Befehl ausführen"): the repetitions start from the beginning
        if (!FensterVorhanden()) return;
        SimDurchlauf = 0;
        WiederholungGesetzt = 0;
        SimKopfText.clear();
    }
    if (WiederholungGesetzt != 0) return;
    SimWiederholungen = anzahl;
    WiederholungGesetzt = 1;
    Abbruch = 0;
    Starten1Click();
}

// ---- the report ----

bool TSimulation::ErgebnisDateiWaehlen() {
    fFilenameSimulationErgebnisse = kErgebnisStandardName;
    const QString pfad = fU.ErgebnisDateiFragen(fFilenameSimulationErgebnisse);
    fFilenameSimulationErgebnisse.clear();
    if (pfad.isEmpty()) {
        fU.ErgebnisDateiAnzeigen(QString());
        return false;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(BerichtKopf(Script)) < 0 || !f.flush()) {
        fU.Meldung(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden:\r\n%2").arg(pfad, f.errorString()));
        fU.ErgebnisDateiAnzeigen(QString());
        return false;
    }
    fFilenameSimulationErgebnisse = pfad;
    fU.ErgebnisDateiAnzeigen(pfad);
    return true;
}

bool TSimulation::ErgebnisseSpeichern(const QString& aFilename, int32_t aDurchlauf) {
    if (aFilename.isEmpty()) return false;
    QFile f(aFilename);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append) &&
        f.write(BerichtBlock(aDurchlauf, SimKopfText, Ergebnisse, dezimaltrenner())) >= 0 && f.flush())
        return true;
    fU.Meldung(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden:\r\n%2").arg(aFilename, f.errorString()));
    return false;
}

// ---- script files ----

bool TSimulation::SaveToFile(const QString& aFilename, QString* fehler) {
    QString text;
    if (!DateiErsetzen(aFilename, ScriptDateiBytes(Script, Ergebnisse, Felder), &text)) {
        fU.Meldung(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden:\r\n%2").arg(aFilename, text));
        if (fehler) *fehler = text;
        return false;
    }
    ScriptGeaendert = 0;
    fU.TitelSetzen(QFileInfo(aFilename).fileName());
    return true;
}

bool TSimulation::LoadFromFile(const QString& aFilename) {
    QByteArray daten;
    bool zuGross = false;
    if (!ScriptDateiLaden(aFilename, daten, zuGross)) {
        fU.Meldung(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(aFilename));
        return false;
    }
    const TScriptLeseErgebnis r = zuGross ? TScriptLeseErgebnis{TScriptLesen::KeineScriptDatei, 0}
                                          : ScriptDateiLesen(daten, BefehlsKatalog, Script, Ergebnisse, Felder);
    if (r.Art == TScriptLesen::KeineScriptDatei) {
        fU.Meldung(kFalscheScriptDatei);
        fU.TitelSetzen(QFileInfo(fFilename).fileName());
        return false;
    }
    if (r.Art == TScriptLesen::UngueltigeZeile) {
        fU.Meldung(QStringLiteral("Die Script-Datei wird nicht geöffnet: Zeile %1 enthält einen Befehl, den es nicht "
                                  "gibt, Parameter außerhalb der erlaubten Werte oder ein Aktiv-Feld außer 0 und 1.")
                       .arg(r.Zeile));
        return false;
    }
    if (r.Art == TScriptLesen::UngueltigesErgebnis) {
        fU.Meldung(QStringLiteral("Die Script-Datei wird nicht geöffnet: Ergebniszeile %1 enthält negative Werte oder "
                                  "mehr Treffer als Kombinationen.")
                       .arg(r.Zeile));
        return false;
    }
    fFilename = aFilename;
    fU.ScriptNeuZeichnen();
    fU.ErgebnisZeilen(Ergebnisse.Anzahl());
    fU.ErgebnisseZeigen();
    fU.TitelSetzen(QFileInfo(aFilename).fileName());
    ScriptGeaendert = 0;
    return true;
}

void TSimulation::NeuesScript() {
    fFilename = kScriptStandardName;
    fU.TitelSetzen(kScriptStandardName);
    Script.Leeren();
    fU.ScriptNeuZeichnen();
    ClearSim();
}

void TSimulation::ErgebnisseSortieren(int aCol, bool aufsteigend) {
    // a run adds into rows by their position: their order must hold until it ends
    if (SimulationLaeuft == 1) return;
    ::ErgebnisseSortieren(Ergebnisse, aCol, aufsteigend);
    fU.ErgebnisseZeigen();
}

std::pair<int32_t, int32_t> Voreinstellung(int32_t wochen, int32_t n) {
    const int32_t hoch = std::max(n, 2);
    const int32_t start = wochen <= 0 ? 2 : n - wochen + 1;
    return {std::clamp(start, 2, hoch), std::clamp(n, 2, hoch)};
}
