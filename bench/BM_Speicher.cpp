// The memory the program holds at its busiest: one tour through everything a user
// does with the full project, in a process of its own (this program has no other
// benchmark), reporting the process's peak resident memory.
#include "BenchProgramm.h"
#include "filters/common/windows/FilterForm.h"
#include "platform/windows/Meldungen.h"
#include "project/Projektdatei.h"
#include "project/Sortierung.h"
#include "project/windows/Exportieren.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Generation and evaluation, a sort by a hit column and back, every filter window's
// count from the draws and from the project and its apply to the project (the window
// open meanwhile, the project all active again after each), the export of the whole
// table and its import, then a freeze and a thaw of it and a saved project of all
// combinations opened over the thawed one.
static void BM_PeakRssTour(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString exportDatei = ordner.filePath(QStringLiteral("alle.csv"));
    const QString vollDatei = ordner.filePath(QStringLiteral("voll.qzr"));
    // the export's separators confirmed, its file chosen; the import of that file over
    // the changed project: "Nein" to the question (the table is in the file just written)
    const BenchMeldungen::TErwarteterDialog trenner([](const QDialog* d) { return d == ExportForm; },
                                                    [](QDialog*) { ExportForm->Button1->click(); });
    const BenchMeldungen::TErwarteteDateiwahl exportWahl(Meldungen::DateiDialogArt::Speichern, exportDatei);
    const BenchMeldungen::TErwarteteDateiwahl importWahl(Meldungen::DateiDialogArt::Oeffnen, exportDatei);
    const BenchMeldungen::TErwarteteMeldung frage(QStringLiteral("Das Projekt wurde geändert!"), QMessageBox::No);
    int32_t importiert = 0, geoeffnet = 0;
    while (state.KeepRunning()) {
        TGezeigtesProgramm p;
        if (!p.bereit) state.SkipWithError("project not evaluated");
        ProjektFenster->SBGridSortButtonClick(kSpalteT0, true);
        BisNichtsMehrZuTunIst();
        ProjektFenster->SBGridSortButtonClick(kSpalteNR, true);
        BisNichtsMehrZuTunIst();
        // each filter window open while it is used, as the user works through them
        for (TFilterForm* f : TFilterForm::Alle()) {
            f->show();
            f->Neuberechnen1Click();
            BisNichtsMehrZuTunIst();
            f->NeuberechnenausKombifenster1Click();
            BisNichtsMehrZuTunIst();
            f->aufalleKombinationen1Click();
            BisNichtsMehrZuTunIst();
            ProjektFenster->Allesaktivieren1Click();
            f->close();
            BisNichtsMehrZuTunIst();
        }
        ProjektFenster->Exportieren1Click();
        BisNichtsMehrZuTunIst();
        ProjektFenster->Importieren1Click();
        BisNichtsMehrZuTunIst();
        importiert = AnzahlKombinationen;
        if (!ProjektSpeichern(vollDatei, Kombinationen, QString(), QString())) state.SkipWithError("not saved");
        ProjektFenster->ProjektEinfrieren(0);
        BisNichtsMehrZuTunIst();
        ProjektFenster->ProjektAuftauen(0);
        BisNichtsMehrZuTunIst();
        {
            // over the thawed project, which counts as changed: "Nein" to the question
            const BenchMeldungen::TErwarteteDateiwahl oeffnen(Meldungen::DateiDialogArt::Oeffnen, vollDatei);
            ProjektFenster->Projektffnen1Click();
            BisNichtsMehrZuTunIst();
        }
        geoeffnet = AnzahlKombinationen;
    }
    if (importiert != kAlleKombinationen) state.SkipWithError("the import did not give the whole table");
    if (geoeffnet != kAlleKombinationen) state.SkipWithError("the open did not give the whole table");
    if (trenner.Anzahl() != 1 || frage.Anzahl() != 2) state.SkipWithError("the export, import or open asked otherwise");
    state.counters["peak_rss_mb"] = SpitzenspeicherMB();
}
BRISO_BENCHMARK(BM_PeakRssTour)->Iterations(1)->Unit(benchmark::kSecond);
