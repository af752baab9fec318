// The project window's view, navigation and window commands, and the delimited
// export, import and paste.
#include "project/windows/ProjektForm.h"

#include "platform/Leerlauf.h"
#include "platform/windows/Meldungen.h"
#include "platform/windows/Sanduhr.h"
#include "project/Aktivierungswerkzeuge.h"
#include "project/Export.h"
#include "project/windows/Exportieren.h"
#include "project/windows/KleineDialoge.h"
#include "shell/windows/ZahlFeld.h"
#include "shell/Globals.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/Info.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/Stile.h"
#include "shell/windows/systemtest.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>

namespace {

const QString kTextDateiFilter = QStringLiteral("Komma getrennte Daten (*.csv)|*.csv|Alle Dateien (*.*)|*.*");

// The end of an import: the message for no data or a file that cannot be read;
// the grid and the sums in every case.
bool importAbschliessen(TProjektFenster& f, TImportErgebnis e, const QString& fehler) {
    if (e == TImportErgebnis::Fehler) Meldungen::ShowMessage(fehler, &f);
    if (e == TImportErgebnis::Leer)
        Meldungen::ShowMessage(
            QStringLiteral("Es konnten keine Daten zum einfügen oder\r\nimportieren gefunden werden!"), &f);
    f.SortpfeilAbgleichen(false);
    f.NeuZeichnen();
    f.TrefferSummeNeuErmittelnExecute();
    return e == TImportErgebnis::Fertig || e == TImportErgebnis::Abgebrochen;
}

} // namespace

// ---- export, import, paste ----

void TProjektFenster::Exportieren1Click() {
    // 1.
    if (!ExportForm || Meldungen::ModalUeber(ExportForm, this) != QDialog::Accepted) return;
    // 2.
    const QString name = Meldungen::DateiWaehlen({Meldungen::DateiDialogArt::Speichern, kTextDateiFilter,
                                                  QStringLiteral("csv"), ProjekteOrdner,
                                                  QStringLiteral("Brisolanter Export.csv")},
                                                 this);
    if (name.isEmpty()) return;
    // 3.
    if (QFileInfo::exists(name) &&
        Meldungen::Box(Meldungen::Art::Warnung, QStringLiteral("Warnung"),
                       QStringLiteral("Die Datei \"") + name + QStringLiteral("\" existiert bereits!       \r\n\r\n") +
                           QStringLiteral("Möchten Sie diese wirklich überschreiben?"),
                       QMessageBox::Yes | QMessageBox::No, this) != QMessageBox::Yes)
        return;
    // 4. to 7.
    const TSanduhr sanduhr;
    statusUndPumpen(QStringLiteral("Projektdaten werden Exportiert"));
    QString fehler;
    if (!ExportDateiSchreiben(Kombinationen, name, ExportForm->Einstellungen(), &fehler))
        Meldungen::ShowMessage(fehler, this);
}

void TProjektFenster::Importieren1Click() {
    if (!ErsetzenBeginnen()) return;
    // 1., 2.
    statusUndPumpen(QStringLiteral("Projektdaten werden Importiert"));
    const QString name = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Oeffnen, kTextDateiFilter, QStringLiteral("csv"), QString(), QString(), ProjekteOrdner},
        this);
    if (name.isEmpty()) return;
    // 3., 4.: the new project is named after the file read, and "Speichern" asks where
    const TSanduhr sanduhr;
    statusVorArbeit(QStringLiteral("Zahlen werden importiert"));
    if (Importieren(name, QStringLiteral("Zahlen werden importiert"))) {
        fFilename = ProjekteOrdner + QFileInfo(name).completeBaseName() + QStringLiteral(".qzr");
        hasFileName = false;
        fEigeneDatei.clear();
        setWindowTitle(kProjektFensterTitel + QFileInfo(fFilename).fileName());
        // read again from its file whenever wanted: nothing of the user's to lose yet
        AlsUngeaendertMerken();
    }
}

void TProjektFenster::EinfuegenAusZwischenablageExecute() {
    if (TabelleBelegt()) return;
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    if (d && d->hasText()) {
        statusUndPumpen(QStringLiteral("Einfügen wird vorbereitet..."));
        // only the digits 0..9 count; every other character separates
        text = d->text().toLatin1();
    }
    // the lines pasted replace the project
    if (!text.isEmpty() && !ErsetzenBeginnen()) return;
    const TImportErgebnis e = ImportText(Kombinationen, text.constData(), static_cast<size_t>(text.size()),
                                         QStringLiteral("Einfügen aus Zwischenablage"), rueckmeldung());
    // the rows pasted are a project of their own, not the file the user had open
    if (importAbschliessen(*this, e, QString())) NeuerProjektname();
}

bool TProjektFenster::Importieren(const QString& aFilename, const QString& aStatusText) {
    QString fehler;
    const TImportErgebnis e = ImportDatei(Kombinationen, aFilename, aStatusText, rueckmeldung(), &fehler);
    return importAbschliessen(*this, e, fehler);
}

// ---- view and navigation ----

void TProjektFenster::spaltenFarbe(int von, int bis, int summenSpalte) {
    if (!SpaltenFarbeWaehlen(*SBGrid, von, bis, Farbwahl ? Farbwahl : FarbDialog)) return;
    if (summenSpalte > 0) ProjectTreffersummenSBGrid->SetColColor(summenSpalte, SBGrid->ColColor(von));
    SBGrid->InvalidateGrid();
    ProjectTreffersummenSBGrid->InvalidateGrid();
}

void TProjektFenster::GeheZuTrefferZeileX(uint8_t aSpalte) {
    const int32_t n = AnzahlKombinationen;
    const int32_t sichtbar = SBGrid->DG->VisibleRowCount();
    // 1.
    if (n < sichtbar) return;
    // 2., 3.
    const int32_t r = ErsteTrefferZeile(Kombinationen, aSpalte);
    if (r >= 2 && r < n - sichtbar) SBGrid->SetTopRow(r - 1);
    // 4.
    SBGrid->InvalidateGrid();
}

void TProjektFenster::Zeilex1Click() {
    if (!bereitNehmen()) return;
    const int32_t n = AnzahlKombinationen;
    if (GeheZuZeileDlg && SBGrid->DG->VisibleRowCount() < n) {
        GeheZuZeileDlg->SpinEdit1->SetBounds(1, n);
        GeheZuZeileDlg->SpinEdit1->SetValue(n / 2);
        if (Meldungen::ModalUeber(GeheZuZeileDlg, this) == QDialog::Accepted) SBGrid->SetTopRow(GeheZuZeileDlg->SpinEdit1->Value() - 1);
    }
    SBGrid->InvalidateGrid();
}

// ---- print, append, help and windows ----

void TProjektFenster::Drucken1Click() { GridDrucken(*SBGrid, QPageLayout::Landscape, windowTitle()); }

void TProjektFenster::Projektdazuladen1Click() {
    if (!bereitNehmen()) return;
    // 1.
    StatusSetzen(QStringLiteral("Projekt wird dazugeladen"));
    // 2.
    const QString name = Meldungen::DateiWaehlen(
        {Meldungen::DateiDialogArt::Oeffnen, kProjektDateiFilter, QStringLiteral("qzr"), QString(), QString(),
         ProjekteOrdner},
        this);
    if (name.isEmpty()) return;
    // 3.: the combined project keeps the name it had, so that "Speichern" never
    // writes it over the file appended
    const TSanduhr sanduhr;
    statusVorArbeit(QStringLiteral("Projekt wird dazugeladen"));
    AppendFromFile(name);
    TrefferSummeNeuErmittelnExecute();
}

void TProjektFenster::InfoClick() {
    if (InfoForm) Meldungen::ModalUeber(InfoForm, this);
}

void TProjektFenster::Systemtest1Click() {
    if (CompTestForm) Meldungen::ModalUeber(CompTestForm, this);
}
