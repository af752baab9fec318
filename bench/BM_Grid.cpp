// The sortable grid: painting a full viewport of a 13983816-row table, and copying rows.
#include "BenchLauf.h"
#include "BenchMeldungen.h"
#include "shell/windows/SortBtnDrawGrid.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr int kZeilen = 13983816;

double residentMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> teile = f.readAll().split(' ');
    return teile.size() > 1 ? teile[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// 15 columns as the project window has them: running number, six numbers, hit
// counters, a bar and the active flag.
void projektSpalten(TSortBtnDrawGrid& g, int zeilen) {
    const int breite[15] = {10, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 14, 6};
    g.SetColCount(15);
    g.SetRowCount(zeilen);
    g.SetRowHeight(17);
    for (int c = 1; c <= 15; ++c) g.SetColWidth(c, breite[c - 1]);
    g.OnGetCellData = [](TSortBtnDrawGrid*, int c, int r) -> QString {
        if (c == 1) return QString::number(r);
        if (c <= 7) return QString::number(1 + (r / (c * 3)) % 49);
        if (c <= 13) return QString::number((r * 7 + c * 13) % 40);
        if (c == 15) return (r % 3) ? QStringLiteral("T") : QStringLiteral("F");
        return QString();
    };
    g.OnIsDiagramm = [](TSortBtnDrawGrid*, int c, int r, float& wert, float& groesster) {
        if (c != 14) return false;
        wert = static_cast<float>(r % 100);
        groesster = 100;
        return true;
    };
}

} // namespace

// Repaints a 1000x700 client area at the top, the middle and the end of the table.
static void BM_GridPaint(benchmark::State& state) {
    const double vorher = residentMB();
    TSortBtnDrawGrid g;
    projektSpalten(g, kZeilen);
    g.resize(1000, 720);
    g.show();
    QApplication::processEvents();
    g.resize(1000 + g.DG->width() - g.DG->viewport()->width(), 720);
    QApplication::processEvents();
    QWidget* v = g.DG->viewport();
    if (v->size() != QSize(1000, 700)) state.SkipWithError("viewport is not 1000x700");
    const int oben[3] = {0, kZeilen / 2, kZeilen};
    g.SetTopRow(oben[state.range(0)]);
    QImage bild(v->size(), QImage::Format_ARGB32_Premultiplied);
    while (state.KeepRunning()) {
        v->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * g.DG->VisibleRowCount());
    state.counters["rows_shown"] = g.DG->VisibleRowCount();
    state.counters["rss_growth_MB"] = residentMB() - vorher;
}
BRISO_BENCHMARK(BM_GridPaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Copies the first n rows of all 15 columns to the clipboard; each copy ends with the
// message that all of them are there (any other message is an error).
static void BM_GridCopy(benchmark::State& state) {
    const BenchMeldungen::TErwarteteMeldung kopiert(QStringLiteral("Es wurden %1 Zeilen in die Zwischenablage Kopiert !")
                                                        .arg(state.range(0)),
                                                    QMessageBox::Ok);
    TSortBtnDrawGrid g;
    const int n = static_cast<int>(state.range(0));
    projektSpalten(g, n);
    g.SelectAll();
    while (state.KeepRunning()) g.CopyToClipboard();
    state.SetItemsProcessed(state.iterations() * n);
}
BRISO_BENCHMARK(BM_GridCopy)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
