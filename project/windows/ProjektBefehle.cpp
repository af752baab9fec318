// The commands of the project window: new project, hit evaluation, project files,
// activation, removal, sorting and the subset duplicates.
#include "project/windows/ProjektForm.h"

#include "project/Aktivierung.h"
#include "project/Generierung.h"
#include "project/Projektdatei.h"
#include "project/Projektnotizen.h"
#include "project/Sortierung.h"
#include "project/Teilmengen.h"
#include "project/windows/Fensterteile.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "project/windows/ProjektInfo.h"
#include "platform/Leerlauf.h"
#include "platform/Plattform.h"
#include "platform/windows/Meldungen.h"
#include "platform/windows/Sanduhr.h"
#include "shell/Globals.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "simulation/Befehlsverteiler.h"

#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <optional>

namespace {

const QString kTitel = QStringLiteral("Brisolanter");

// (a dialog without a folder starts in the projects folder while no project file was
// chosen in this run)
Meldungen::DateiAbfrage projektDatei(Meldungen::DateiDialogArt art, const QString& ordner, const QString& name) {
    return {art, kProjektDateiFilter, QStringLiteral("qzr"), ordner, name, ProjekteOrdner};
}

} // namespace

bool TProjektFenster::bereitNehmen() {
    if (Bereit == 0) return false;
    Bereit = 0;
    return true;
}

void TProjektFenster::statusUndPumpen(const QString& text) {
    StatusSetzen(text);
    PendingEventsPumpen();
}

void TProjektFenster::statusVorArbeit(const QString& text) {
    StatusSetzen(text);
    AusstehendesZeichnen();
    // also a text set before a dialog, which the dialog covered
    StatusBar1->repaint();
}

// ---- new project ----

void TProjektFenster::NeuesFilterprojekt1Click() {
    if (!ErsetzenBeginnen()) return;
    // 1. (the sums are counted at the end in every case: only the backlog mode is left here)
    if (TrefferRueckstandModus != 0) SetColorateModus(false);
    // 2., 3.
    NeuerProjektname();
    // 4., 5.
    ErstelleAlleKombis();
    TrefferSummeNeuErmittelnExecute();
    AlsUngeaendertMerken();
    // 6.
    if (layout()) layout()->activate();
    FormResize();
}

void TProjektFenster::ErstelleAlleKombis() {
    TrefferRueckstandModus = 0;
    ProjektInfoLoeschen();
    if (Bereit != 1) return;
    Bereit = 0;
    ::ErstelleAlleKombis(Kombinationen, rueckmeldung());
    NeuZeichnen();
    SortpfeilAbgleichen(false);
}

void TProjektFenster::Mehrfachvorhandene6erKombinationenentfernen1Click() {
    // (the renumbering below happens also without Bereit, but never under long work)
    if (!::TabelleAenderbar()) return;
    if (Bereit == 1) {
        Bereit = 0;
        if (AnzahlKombinationen > 1) {
            statusUndPumpen(QStringLiteral("Mehrfach vorhandene 6er Kombinationen werden deaktiviert!"));
            // it renumbers the entries as well
            Mehrfache6erDeaktivieren(Kombinationen);
            NeuZeichnen();
            SortpfeilAbgleichen();
            return;
        }
    }
    // the renumbering happens in every case
    Durchnummerieren(Kombinationen);
    NeuZeichnen();
    SortpfeilAbgleichen();
}

// ---- hit evaluation ----

void TProjektFenster::Trefferermittlung1Click() {
    if (SSE42Vorhanden == 1)
        Trefferermittlung64Bit(true, true);
    else
        Trefferermittlung(true, true);
    NeuZeichnen();
}

// The counting against the active draws or the temporary rows. With
// summenBeimLoeschen the sums show 0 as soon as the counters count as cleared;
// anfangsText replaces the first status text.
void TProjektFenster::auswertungGegen(bool temp, bool mitTreffersummen, bool MitVorigemLoeschen,
                                      bool summenBeimLoeschen, const QString& anfangsText) {
    TRueckmeldung r;
    r.Status = [this, &anfangsText](const QString& text) {
        const bool anfang = !anfangsText.isEmpty() && text == QStringLiteral("Trefferermittlung wird initialisiert");
        StatusSetzen(anfang ? anfangsText : text);
    };
    r.ZaehlerGeloescht = [&] {
        if (summenBeimLoeschen) {
            TrefferSumme.fill(0);
            ProjectTreffersummenSBGrid->InvalidateGrid();
        }
        NeuZeichnen();
    };
    r.Gezaehlt = rueckmeldung().Gezaehlt;
    const TAuswertung e = temp ? TrefferErmittelnMitTemp(Kombinationen, TempKombinationen, MitVorigemLoeschen, r)
                               : TrefferErmitteln(Kombinationen, Ziehungen, MitVorigemLoeschen, r);
    SortpfeilAbgleichen();
    if (e == TAuswertung::Abgebrochen) {
        // every counter is 0; the sums keep what they showed before
        NeuZeichnen();
        return;
    }
    if (mitTreffersummen) TrefferSummeNeuErmittelnExecute();
}

// The start of an evaluation: only while Bereit is 1, which it takes; true when
// there is a project to evaluate.
bool TProjektFenster::auswertungNehmen(bool modusVerlassen) {
    if (Bereit != 1) return false;
    // the evaluation clears the sums and counts them anew: only the backlog mode is left here
    if (modusVerlassen && TrefferRueckstandModus != 0) SetColorateModus(false);
    Bereit = 0;
    return AnzahlKombinationen > 0;
}

void TProjektFenster::Trefferermittlung64Bit(bool mitTreffersummen, bool MitVorigemLoeschen) {
    if (!auswertungNehmen(true)) return;
    auswertungGegen(false, mitTreffersummen, MitVorigemLoeschen, true);
}

void TProjektFenster::Trefferermittlung(bool mitTreffersummen, bool MitVorigemLoeschen) {
    if (!auswertungNehmen(false)) return;
    int32_t aktive = 0;
    for (const TZiehung& z : Ziehungen) aktive += z.Aktiv != 0;
    AnzahlAktiveZiehungen = aktive;
    auswertungGegen(false, mitTreffersummen, MitVorigemLoeschen, false);
}

void TProjektFenster::TrefferermittelnmitTemporremFenster1Click() {
    if (SSE42Vorhanden == 1)
        TrefferermittlungMitTemp64Bit(true, true);
    else
        TrefferermittlungMitTemp(true, true);
    NeuZeichnen();
}

void TProjektFenster::TrefferermittlungMitTemp64Bit(bool mitTreffersummen, bool MitVorigemLoeschen) {
    if (!auswertungNehmen(false)) return;
    auswertungGegen(true, mitTreffersummen, MitVorigemLoeschen, false);
}

void TProjektFenster::TrefferermittlungMitTemp(bool mitTreffersummen, bool MitVorigemLoeschen) {
    if (!auswertungNehmen(false)) return;
    auswertungGegen(true, mitTreffersummen, MitVorigemLoeschen, false,
                    QStringLiteral("Trefferermittlung-Temporär wird initialisiert"));
}

void TProjektFenster::Trefferrueckstaende_ermittelnExecute() {
    // The backlogs take no Bereit of their own, but while they pump nothing else may
    // start on the table: Bereit is held at 0 and given back as it was. Started from
    // inside the loop of a long operation (their own included) they do nothing.
    if (ImPumpen()) return;
    const uint8_t bereit = Bereit;
    Bereit = 0;
    if (SSE42Vorhanden == 1)
        Trefferrueckstaende_ermitteln64Bit();
    else
        Trefferrueckstaende_ermitteln32Bit();
    NeuZeichnen();
    SortpfeilAbgleichen();
    Bereit = bereit;
}

// The backlogs; the mode switches on once counting starts. False after a stop.
bool TProjektFenster::rueckstaende() {
    TRueckmeldung r = rueckmeldung();
    r.Status = [this](const QString& text) {
        StatusSetzen(text);
        Bereit = 0;  // an idle pass of a modal dialog opened meanwhile re-armed it
    };
    r.ZaehlerGeloescht = [this] {
        SetColorateModus(true);
        GroesteZahl.fill(0);
    };
    if (TrefferRueckstaendeErmitteln(Kombinationen, Ziehungen, GroesteZahl, r) == TAuswertung::Abgebrochen)
        return false;
    NeuZeichnen();
    return true;
}

void TProjektFenster::Trefferrueckstaende_ermitteln64Bit() {
    if (rueckstaende()) TrefferSummeNeuErmittelnExecute();
}

void TProjektFenster::Trefferrueckstaende_ermitteln32Bit() {
    bool aktiv = false;
    for (const TZiehung& z : Ziehungen) aktiv = aktiv || z.Aktiv == 1;
    if (aktiv) rueckstaende();
}

void TProjektFenster::TrefferSummeNeuErmittelnExecute() {
    // counted with the active combinations the idle pass shows: once per change
    TrefferSumme = TrefferRueckstandModus != 0 ? TTrefferSummen{} : fZaehler.Zahlen(Kombinationen).Summen;
    ProjectTreffersummenSBGrid->InvalidateGrid();
}

void TProjektFenster::hitSpaltenTitel() {
    const QChar art = TrefferRueckstandModus != 0 ? QChar('R') : QChar('T');
    for (int k = 0; k <= 6; ++k) SBGrid->SetColCaption(8 + k, QString::number(k) + art);
}

void TProjektFenster::SetColorateModus(bool isColorModus) {
    TrefferRueckstandModus = isColorModus ? 1 : 0;
    hitSpaltenTitel();
    if (isColorModus) {
        for (int k = 0; k <= 6; ++k) TrefferSumme[static_cast<size_t>(k)] = 0;
        const std::array<int32_t, 7> groesste = GroessteTrefferwerte(Kombinationen);
        for (size_t k = 0; k < 7; ++k) GroesteZahl[k] = std::max(GroesteZahl[k], groesste[k]);
    } else {
        TrefferSummeNeuErmittelnExecute();
    }
    SBGrid->InvalidateGrid();
    ProjectTreffersummenSBGrid->InvalidateGrid();
}

// ---- project files ----

bool TProjektFenster::SaveToFile(const QString& aFilename, const QString& aInfo2, bool* vorhanden) {
    ProjektInfoNachBufferKopieren();
    BenutzerOrdnerAnlegen(QFileInfo(aFilename).absolutePath());
    QString fehler;
    bool gabEsSchon = false;
    if (!ProjektSpeichern(aFilename, Kombinationen, aInfo2, ProjektInfoPuffer, &fehler, rueckmeldung(), !vorhanden,
                          &gabEsSchon)) {
        if (vorhanden) *vorhanden = gabEsSchon;
        if (!gabEsSchon) Meldungen::Box(Meldungen::Art::Fehler, kTitel, fehler, QMessageBox::Ok, this);
        return false;
    }
    ProjektDateiKennung = QByteArray(kProjektKennung);
    ProjektInfo2 = aInfo2.left(196);
    return true;
}

bool TProjektFenster::LoadFromFile(const QString& aFilename, const QString& notizenName) {
    SetColorateModus(false);
    const TProjektDateiErgebnis e = ProjektLaden(aFilename, Kombinationen, rueckmeldung());
    // a new project: its rows are in the order they were saved in
    SortpfeilAbgleichen(!e.Ok);
    if (!e.Ok) {
        // a table emptied by a read that failed half way holds no project of a file:
        // a new one, under a name of its own
        if (e.Geleert) {
            AlsNeuesProjektMerken();
            NeuZeichnen();
            TrefferSummeNeuErmittelnExecute();
        }
        Meldungen::ShowMessage(e.Meldung, this);
        return false;
    }
    ProjektDateiKennung = e.Kennung;
    ProjektInfo2 = e.Info2;
    if (e.MitNotizen) {
        ProjektInfoPuffer = e.Notizen;
        BufferNachProjektInfoKopieren();
    } else {
        ProjektInfoLoeschen(notizenName);
    }
    NeuZeichnen();
    return true;
}

bool TProjektFenster::AppendFromFile(const QString& aFilename) {
    const TProjektDateiErgebnis e = ProjektAnhaengen(aFilename, Kombinationen);
    SortpfeilAbgleichen();
    if (!e.Ok) {
        Meldungen::ShowMessage(e.Meldung, this);
        return false;
    }
    ProjektDateiKennung = e.Kennung;
    ProjektInfo2 = e.Info2;
    NeuZeichnen();
    return true;
}

void TProjektFenster::ProjektInfoLoeschen(const QString& name) {
    ProjektInfoPuffer.clear();
    if (ProjektInfoForm) ProjektInfoForm->NotizenSetzen(ProjektInfoStandardText(name.isEmpty() ? fFilename : name));
}

void TProjektFenster::ProjektInfoNachBufferKopieren() {
    ProjektInfoPuffer = ProjektInfoForm ? ProjektInfoForm->Notizen().left(kNotizenEinheiten) : QString();
}

void TProjektFenster::BufferNachProjektInfoKopieren() {
    if (ProjektInfoForm) ProjektInfoForm->NotizenSetzen(ProjektInfoPuffer);
}

void TProjektFenster::Projektffnen1Click() {
    if (!ErsetzenBeginnen()) return;
    const QString name =
        Meldungen::DateiWaehlen(projektDatei(Meldungen::DateiDialogArt::Oeffnen, QString(), QString()), this);
    if (name.isEmpty()) return;
    const TSanduhr sanduhr;
    statusVorArbeit(QStringLiteral("Projekt wird geöffnet \"") + name + QChar('"'));
    // the rows and the name change together, once the file is in the table (a file
    // without notes gets those of a project of its name); a load that fails keeps the
    // project under its name, or leaves a new, empty one under a name of its own
    if (LoadFromFile(name, name)) {
        DateiUebernehmen(name);
        hasFileName = true;
        AlsUngeaendertMerken();
    }
    TrefferSummeNeuErmittelnExecute();
}

// (while long work holds the table, it holds no project of the user's to save: a run's
// passes, a variation)
void TProjektFenster::Projekt1Click() {
    if (!TabelleBelegt()) speichern();
}

void TProjektFenster::Projectspeichernals1Click() {
    if (!TabelleBelegt()) speichernUnter();
}

bool TProjektFenster::speichern() {
    if (!bereitNehmen()) return false;
    // (without a name the save-as dialog comes first: the busy cursor waits for it)
    std::optional<TSanduhr> sanduhr;
    if (hasFileName) sanduhr.emplace();
    statusUndPumpen(QStringLiteral("Projekt wird gespeichert"));
    if (!hasFileName) {
        Bereit = 1;
        return speichernUnter();
    }
    // The project writes over the one file it owns (opened from or last saved to);
    // under any other name only where no file has it at the moment of writing. A file
    // that has it is no file of this project's: "Speichern unter" then asks where,
    // and whether to write over it.
    bool vorhanden = false;
    if (!SaveToFile(fFilename, ProjektInfo2, DateiGehoertDemProjekt() ? nullptr : &vorhanden)) {
        if (!vorhanden) return false;
        sanduhr.reset();
        Bereit = 1;
        return speichernUnter();
    }
    DateiUebernehmen(fFilename);
    AlsUngeaendertMerken();
    return true;
}

bool TProjektFenster::speichernUnter() {
    if (!bereitNehmen()) return false;
    StatusSetzen(QStringLiteral("Projekt wird gespeichert"));
    const QString name =
        Meldungen::SpeichernUnterWaehlen(projektDatei(Meldungen::DateiDialogArt::Speichern, ProjekteOrdner, fFilename), this);
    if (name.isEmpty()) return false;
    const TSanduhr sanduhr;
    statusVorArbeit(QStringLiteral("Projekt wird gespeichert"));
    // the project takes the name only once the file is written: a save that failed
    // leaves the name, the caption and the file the next "Speichern" writes as they were
    if (!SaveToFile(name, ProjektInfo2)) return false;
    fFilename = name;
    hasFileName = true;
    DateiUebernehmen(fFilename);
    AlsUngeaendertMerken();
    return true;
}

// ---- the question before a changed project is dropped ----

namespace {

QString notizenJetzt() { return ProjektInfoForm ? ProjektInfoForm->Notizen() : QString(); }

} // namespace

bool TProjektFenster::ProjektGeaendert() const {
    return KombinationenStand != fUngeaendertStand || notizenJetzt() != fUngeaenderteNotizen;
}

void TProjektFenster::AlsUngeaendertMerken() {
    fUngeaendertStand = KombinationenStand;
    fUngeaenderteNotizen = notizenJetzt();
}

bool TProjektFenster::AenderungenSichern() {
    // a run asked before its first line, and a script's lines make and drop projects all
    // the time: they are its own; a command the user runs at once is the user's action
    if (SimulationLaeuft != 0) return true;
    if (SkriptZeileLaeuft()) return true;
    if (!ProjektGeaendert()) return true;
    const QMessageBox::StandardButton a = Meldungen::Box(
        Meldungen::Art::Frage, QStringLiteral("Bestätigen"),
        QStringLiteral("Das Projekt wurde geändert!\n\rSoll das Projekt \"") + QFileInfo(fFilename).fileName() +
            QStringLiteral("\" gespeichert werden ?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (a == QMessageBox::No) return true;
    if (a != QMessageBox::Yes) return false;
    // the save runs as the menu's command; the action asking goes on under the guard it had
    const uint8_t bereit = Bereit;
    Bereit = 1;
    const bool gespeichert = speichern();
    Bereit = bereit;
    return gespeichert;
}

// (a run, the variations, "Zahlen-Info" hold a Leerlauf::Arbeit; the user's own
// evaluation or sort pumps events with Bereit at 0)
bool TProjektFenster::TabelleBelegt() const { return ::TabelleBelegt(); }

// (the command the user runs at once is the user's action: it is tested as a click is,
// at the depth it started at, so one started inside long work's pump replaces nothing)
bool TProjektFenster::ErsetzenMoeglich() const { return ::TabelleAenderbar() && (SkriptZeileLaeuft() || Bereit != 0); }

bool TProjektFenster::ErsetzenBeginnen() { return ErsetzenMoeglich() && AenderungenSichern(); }

void TProjektFenster::NeuerProjektname() {
    const QString name = ProjekteOrdner + NeuerProjektDateiName(QDateTime::currentDateTime());
    const QString endung = QStringLiteral(".qzr");
    // (from "_1000" on where every "_2" .. "_999" of this second is taken: the name given
    // is never a file's, nor the project's own, at this moment)
    const QString frei = Plattform::FreierDateiname(name.chopped(endung.size()), endung, fFilename, kNamenHoechstens);
    // (a folder with a million such names: the save itself writes over no file it does not own)
    fFilename = frei.isEmpty() ? name : frei;
    fEigeneDatei.clear();
    setWindowTitle(kProjektFensterTitel + QFileInfo(fFilename).fileName());
}

void TProjektFenster::DateiUebernehmen(const QString& datei) {
    fFilename = datei;
    fEigeneDatei = QFileInfo(datei).absoluteFilePath();
    setWindowTitle(kProjektFensterTitel + QFileInfo(fFilename).fileName());
}

bool TProjektFenster::DateiGehoertDemProjekt() const {
    return !fEigeneDatei.isEmpty() && QFileInfo(fFilename).absoluteFilePath() == fEigeneDatei;
}

void TProjektFenster::AlsEigenesProjektMerken() {
    NeuerProjektname();
    AlsUngeaendertMerken();
}

void TProjektFenster::AlsNeuesProjektMerken() {
    NeuerProjektname();
    ProjektInfoLoeschen();
    AlsUngeaendertMerken();
}

// ---- activation, removal, sorting ----

void TProjektFenster::aktivierungFertig(bool neuZeichnen) {
    if (neuZeichnen) NeuZeichnen();
    TrefferSummeNeuErmittelnExecute();
}

void TProjektFenster::SBGridCellMouseDown(Qt::MouseButton aButton, int aCol, int aRow) {
    if (Bereit == 0) return;
    if (aButton == Qt::LeftButton && aCol == kSpalteAktiv) {
        if (AktivUmschalten(Kombinationen, aRow)) TrefferSummeNeuErmittelnExecute();
    } else if (aButton == Qt::RightButton) {
        Klickpunkt = QPoint(aCol, aRow);
        PopupMenu1->popup(QCursor::pos());
    }
    NeuZeichnen();
}

void TProjektFenster::Allesaktivieren1Click() {
    if (!bereitNehmen()) return;
    statusUndPumpen(QStringLiteral("Alles aktivieren, wird ausgeführt"));
    fZaehler.Bekannt(Kombinationen, AlleSetzenGezaehlt(Kombinationen, 1));
    aktivierungFertig(AnzahlKombinationen > 0);
}

void TProjektFenster::Allesdeaktivieren1Click() {
    if (!bereitNehmen()) return;
    statusUndPumpen(QStringLiteral("Alles deaktivieren, wird ausgeführt"));
    fZaehler.Bekannt(Kombinationen, AlleSetzenGezaehlt(Kombinationen, 0));
    aktivierungFertig(AnzahlKombinationen > 0);
}

void TProjektFenster::bishierheraktivieren1Click() {
    if (!bereitNehmen()) return;
    const int32_t y = Klickpunkt.y();
    statusUndPumpen(QStringLiteral("1 bis %1 aktivieren wird ausgeführt").arg(y));
    aktivierungFertig(BisHierSetzen(Kombinationen, y, 1));
}

void TProjektFenster::bishierherdeaktivieren1Click() {
    if (!bereitNehmen()) return;
    const int32_t y = Klickpunkt.y();
    statusUndPumpen(QStringLiteral("1 bis %1 deaktivieren wird ausgeführt").arg(y));
    aktivierungFertig(BisHierSetzen(Kombinationen, y, 0));
}

void TProjektFenster::abhieraktivieren1Click() {
    if (!bereitNehmen()) return;
    const int32_t y = Klickpunkt.y();
    statusUndPumpen(QStringLiteral("Ab %1 bis %2 aktivieren wird ausgeführt").arg(y).arg(AnzahlKombinationen));
    aktivierungFertig(AbHierSetzen(Kombinationen, y, 1));
}

void TProjektFenster::abhierdeaktivieren1Click() {
    if (!bereitNehmen()) return;
    const int32_t y = Klickpunkt.y();
    statusUndPumpen(QStringLiteral("Ab %1 bis %2 deaktivieren wird ausgeführt").arg(y).arg(AnzahlKombinationen));
    aktivierungFertig(AbHierSetzen(Kombinationen, y, 0));
}

void TProjektFenster::BlockzahlenErzeugenExecute() {
    if (!::TabelleAenderbar()) return;
    if (!BlockzahlenAuswahlDlg || Meldungen::ModalUeber(BlockzahlenAuswahlDlg, this) != QDialog::Accepted) return;
    Blockzahlen(Kombinationen, BlockzahlenAuswahlDlg->SpinEdit1->Value());
    aktivierungFertig(true);
}

void TProjektFenster::Nichtaktivierteelementeentfernen1Click() {
    Nichtaktivierteentfernen(true);
    if (layout()) layout()->activate();
    FormResize();
}

void TProjektFenster::Nichtaktivierteentfernen(bool mitTreffersummen) {
    if (!bereitNehmen()) return;
    if (AnzahlKombinationen <= 0) return;
    NichtAktiveEntfernen(Kombinationen, rueckmeldung());
    SBGrid->SetRowCount(AnzahlKombinationen);
    SortpfeilAbgleichen();
    if (mitTreffersummen) TrefferSummeNeuErmittelnExecute();
    NeuZeichnen();
}

void TProjektFenster::SBGridSortButtonClick(int aColBtn, bool SortOrderUp) {
    if (!bereitNehmen()) {
        // refused while another operation runs: the rows keep their order
        SBGrid->SortierungZuruecknehmen();
        return;
    }
    sortieren(aColBtn, SortOrderUp);
    if (!SortOrderUp) NeuZeichnen();
}

void TProjektFenster::sortieren(int spalte, bool aufsteigend) {
    // the rows change their order, not what they add up to (unless something else
    // changed them in the sort's pump: the sort itself counts as one change)
    const bool bekannt = fZaehler.Aktuell(Kombinationen);
    const TProjektZahlen zahlen = bekannt ? fZaehler.Zahlen(Kombinationen) : TProjektZahlen{};
    const uint64_t stand = KombinationenStand;
    // nor is a project changed by the order its rows are shown in
    const bool ungeaendert = stand == fUngeaendertStand;
    const bool sortiert = KombinationenSortieren(Kombinationen, spalte, aufsteigend, rueckmeldung());
    if (KombinationenStand == stand + 1) {
        if (bekannt) fZaehler.Bekannt(Kombinationen, zahlen);
        if (ungeaendert) fUngeaendertStand = KombinationenStand;
    }
    if (sortiert)
        SBGrid->SortierungZeigen({spalte, aufsteigend});
    else
        SBGrid->SortierungZuruecknehmen();
    NeuZeichnen();
}

void TProjektFenster::SortpfeilAbgleichen(bool bisherBehalten) {
    const TSortZustand bisher = SBGrid->SortZustand();
    SBGrid->SortierungZeigen(KombiSortZustand(Kombinationen, bisherBehalten ? &bisher : nullptr));
}

// ---- subset duplicates ----

void TProjektFenster::doppelteDeaktivieren(int k) {
    TTeilmengenUmgebung u;
    u.Fortschritt = [this](const QString& text) { StatusSetzen(text); };
    u.NeuZeichnen = [this] { NeuZeichnen(); };
    u.TrefferSummen = [this] { TrefferSummeNeuErmittelnExecute(); };
    DoppelteTeilmengenDeaktivieren(k, Kombinationen, u);
}
