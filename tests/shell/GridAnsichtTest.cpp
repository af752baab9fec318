// A window with a grid over all 13983816 combinations and a status bar, as the
// project window will have it. With BRISO_BILD set it writes what it shows to that
// PNG file (run under a display to look at it).
#include "common/TestUmgebung.h"
#include "shell/Berechnungen.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"
#include "shell/windows/Stile.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <array>
#include <gtest/gtest.h>

namespace {

constexpr int kZeilen = 13983816;

// The combination of a lexicographic rank (1-based).
std::array<int, 6> kombination(int rang) {
    std::array<int, 6> z{};
    int rest = rang - 1, vorher = 0;
    for (int i = 0; i < 6; ++i)
        for (int n = vorher + 1; n <= 49; ++n) {
            const int danach = kBinom[static_cast<size_t>(49 - n)][static_cast<size_t>(5 - i)];
            if (rest < danach) {
                z[static_cast<size_t>(i)] = n;
                vorher = n;
                break;
            }
            rest -= danach;
        }
    return z;
}

class Schaufenster : public QWidget {
public:
    Schaufenster() {
        setWindowTitle(QStringLiteral("Projektfenster   Schaufenster"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        grid = new TSortBtnDrawGrid(this);
        status = new TStatusBar(this);
        layout->addWidget(grid);
        layout->addWidget(status);

        const char* titel[15] = {"NR", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "T0", "T1",
                                 "T2", "T3", "T4", "T5", "Anteil", "Aktiv"};
        const int breite[15] = {10, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 14, 6};
        grid->SetColCount(15);
        grid->SetRowCount(kZeilen);
        grid->SetRowHeight(18);
        for (int c = 1; c <= 15; ++c) {
            grid->SetColCaption(c, QString::fromLatin1(titel[c - 1]));
            grid->SetColWidth(c, breite[c - 1]);
            grid->SetColColor(c, c >= 2 && c <= 7 ? clNavy : clWindowText);
        }
        grid->SetColColor(1, clMaroon);
        grid->SetTextAlignLeft(1, true);
        grid->OnGetCellData = [](TSortBtnDrawGrid*, int c, int r) -> QString {
            if (c == 1) return QString::number(r);
            if (c <= 7) return QString::number(kombination(r)[static_cast<size_t>(c - 2)]);
            if (c <= 13) return QString::number((r * 7 + c * 13) % (c == 8 ? 400 : 40));
            if (c == 15) return (r % 3) ? QStringLiteral("T") : QStringLiteral("F");
            return QString();
        };
        grid->OnIsDiagramm = [](TSortBtnDrawGrid*, int c, int r, float& wert, float& groesster) {
            if (c != 14) return false;
            wert = static_cast<float>((r * 37) % 100);
            groesster = 100;
            return true;
        };
        grid->OnIsColoredCell = [](TSortBtnDrawGrid*, int c, int r, TColor& farbe) {
            if (c != 9 || r % 5) return false;
            farbe = 0x80FFFFu;
            return true;
        };

        const struct {
            const char* text;
            int breite;
        } panels[8] = {{"Elemente", 60}, {"13983816", 60}, {"Aktiviert", 30}, {"9322544", 60},
                       {"Deaktiviert", 30}, {"4661272", 60}, {"Status", 50}, {"Bereit", 50}};
        for (const auto& p : panels) status->Add(p.breite, QString::fromLatin1(p.text));
        status->Panels(2)->SetGlyph(grid->BC->bmpHacken);
        status->Panels(4)->SetGlyph(grid->BC->bmpKreuz);
        resize(1000, 720);
    }
    TSortBtnDrawGrid* grid;
    TStatusBar* status;
};

} // namespace

TEST(GridAnsicht, ProjektGridUeberAlleKombinationen) {
    // the look the program starts with
    StilAnwenden("Amethyst Kamri");
    Schaufenster f;
    f.move(20, 20);
    f.show();
    f.grid->SetTopRow(kZeilen / 2);
    f.grid->SortierSchaltflaecheKlick(3);
    f.grid->DG->SetSelection({1, kZeilen / 2 + 2, 4, kZeilen / 2 + 4});
    f.grid->SetSelectionVisible(true);
    ASSERT_TRUE(WarteBis([&] { return f.isVisible(); }));
    EXPECT_EQ(f.grid->TopRow(), kZeilen / 2);
    const QImage bild = f.grab().toImage();
    EXPECT_EQ(bild.width(), 1000);
    const QByteArray ziel = qgetenv("BRISO_BILD");
    if (!ziel.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ziel)));
        // and the whole screen, as a display shows it
        WarteBis([] { return false; }, 300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(ziel) + "-bildschirm.png");
    }
    // the last row is reachable
    f.grid->SetTopRow(kZeilen);
    EXPECT_EQ(f.grid->TopRow(), kZeilen - f.grid->DG->VisibleRowCount());
}
