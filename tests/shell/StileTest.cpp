// The looks and the frame's actions on all grids and windows at once.
#include "common/TestUmgebung.h"
#include "shell/Globals.h"
#include "shell/windows/GridFenster.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/Stile.h"

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Test grids registered under the numbers 1..39 of the program's table.
struct AlleGrids {
    std::vector<std::unique_ptr<TSortBtnDrawGrid>> grids;
    AlleGrids() {
        AnmeldungenLeeren();
        for (int i = 1; i <= kAnzahlStilGrids; ++i) {
            grids.push_back(std::make_unique<TSortBtnDrawGrid>());
            grids.back()->SetGridColor(0x010101u * static_cast<TColor>(i));
            grids.back()->SetGridColor2(0x000100u * static_cast<TColor>(i));
            grids.back()->setFont(QFont("DejaVu Serif", 7));
            GridAnmelden(i, grids.back().get());
        }
    }
    ~AlleGrids() {
        AnmeldungenLeeren();
        StilAnwenden("Amethyst Kamri");
    }
    TSortBtnDrawGrid& operator[](int nummer) { return *grids[static_cast<size_t>(nummer - 1)]; }
};

// The font dialog as the user sees it, answered once it is open.
void SchriftdialogBeantworten(const std::function<void(QFontDialog&)>& tun) {
    QTimer::singleShot(0, [tun] {
        auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no font dialog";
            return;
        }
        tun(*d);
    });
}

} // namespace

TEST(Stile, EveryLookAppliesItsOwnPaletteAndUnknownNamesNothing) {
    std::set<QRgb> fenster;
    TSortBtnDrawGrid grid;  // made before: it follows every look
    grid.show();
    for (const QString& name : StilNamen()) {
        ASSERT_TRUE(StilAnwenden(name)) << qPrintable(name);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
        const QColor f = QApplication::palette().color(QPalette::Window);
        fenster.insert(f.rgb());
        EXPECT_EQ(grid.TopPanel()->palette().color(QPalette::Window), f) << qPrintable(name);
        EXPECT_EQ(grid.SortBtn(1)->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(grid.DG->palette().color(QPalette::Highlight), QApplication::palette().color(QPalette::Highlight));
    }
    EXPECT_EQ(StilNamen().size(), 6);
    EXPECT_EQ(fenster.size(), 6u);
    const QPalette vorher = QApplication::palette();
    EXPECT_FALSE(StilAnwenden("Carbon"));
    EXPECT_EQ(QApplication::palette(), vorher);
    StilAnwenden("Amethyst Kamri");
}

TEST(Stile, EachStyleActionSetsItsLookNameAndRowColoursOnEveryGrid) {
    AlleGrids g;
    const struct {
        StilAktion (*aktion)();
        StilAktion erwartet;
        const char* name;
        TColor farbe2;
    } faelle[] = {
        {StyleWindowsExecute, StilAktion::StyleWindowsAction, "Windows", 0xFFDDDDu},
        {StyleAmethystExecute, StilAktion::StyleAmethystAction, "Amethyst Kamri", 0xEFDEDCu},
        {StyleIceBergActionExecute, StilAktion::StyleIceBergAction, "Iceberg Classico", 0xF9E1D9u},
        {StyleLavenderExecute, StilAktion::StyleLavenderAction, "Lavender Classico", 0xE2DEDCu},
        {Win10Execute, StilAktion::Win10, "Windows10", 0xE6E6E3u},
        {StyleSlateExecute, StilAktion::StyleSlateAction, "Slate Classico", 0xE6E6E3u},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.aktion(), f.erwartet) << f.name;
        EXPECT_EQ(StyleName, f.name);
        EXPECT_EQ(Hintergrundfarbe1, 0xFFFFFFu);
        EXPECT_EQ(Hintergrundfarbe2, f.farbe2);
        for (int i = 1; i <= kAnzahlStilGrids; ++i) {
            EXPECT_EQ(g[i].GridColor(), 0xFFFFFFu) << f.name << " grid " << i;
            EXPECT_EQ(g[i].GridColor2(), f.farbe2) << f.name << " grid " << i;
        }
    }
    EXPECT_EQ(StyleName, "Slate Classico");
    EXPECT_EQ(std::string(StilTabelle()[4].menuText), "&Slate");
}

TEST(Stile, SecondBackgroundRedKeepsTheProjectGridsFirstColour) {
    AlleGrids g;
    g[1].SetGridColor(0x00AABBCCu);
    g[1].SetGridColor2(0x00334455u);
    // cancelled: nothing changes
    EXPECT_FALSE(Hintergrund2ActionExecute([](TColor&) { return false; }));
    EXPECT_EQ(g[5].GridColor(), 0x050505u);
    TColor angeboten = 0;
    ASSERT_TRUE(Hintergrund2ActionExecute([&](TColor& farbe) {
        angeboten = farbe;
        farbe = clRed;
        return true;
    }));
    EXPECT_EQ(angeboten, 0x00334455u);
    for (int i = 1; i <= kAnzahlStilGrids; ++i) {
        EXPECT_EQ(g[i].GridColor(), 0x00AABBCCu) << i;
        EXPECT_EQ(g[i].GridColor2(), clRed) << i;
    }
    ASSERT_TRUE(Hintergrund1ActionExecute([&](TColor& farbe) {
        angeboten = farbe;
        farbe = clBlue;
        return true;
    }));
    EXPECT_EQ(angeboten, 0x00AABBCCu);
    EXPECT_EQ(g[39].GridColor(), clBlue);
    EXPECT_EQ(g[39].GridColor2(), clRed);
    EXPECT_EQ(Hintergrundfarbe1, clBlue);
    EXPECT_EQ(Hintergrundfarbe2, clRed);
}

TEST(Stile, FontRuleSetsGridsRowHeightsAndPanels) {
    const struct {
        int punkte, dpi, pixel;
    } hoehen[] = {{10, 96, 13}, {8, 96, 11}, {9, 96, 12}, {12, 96, 16}, {3, 84, 4}, {15, 12, 2}, {9, 4, 0}};
    for (const auto& h : hoehen) EXPECT_EQ(SchriftPixelhoehe(h.punkte, h.dpi), h.pixel) << h.punkte << "@" << h.dpi;

    AlleGrids g;
    ASSERT_EQ(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), 96);
    int panel2 = 0, panel8 = 0, zeile18 = 0, zeile19 = 0;
    Panel2HoeheAnmelden([&](int h) { panel2 = h; });
    Panel8HoeheAnmelden([&](int h) {
        panel8 = h;
        zeile18 = g[18].RowHeight();
        zeile19 = g[19].RowHeight();
    });
    EXPECT_FALSE(Action7Execute([](QFont&) { return false; }));
    EXPECT_EQ(panel2, 0);
    QFont angeboten;
    ASSERT_TRUE(Action7Execute([&](QFont& f) {
        angeboten = f;
        f = QFont("DejaVu Sans", 10);
        return true;
    }));
    EXPECT_EQ(angeboten.family(), "DejaVu Serif");
    EXPECT_EQ(panel2, 79);
    EXPECT_EQ(panel8, 47);
    EXPECT_EQ(zeile18, 17);
    EXPECT_NE(zeile19, 17);
    for (int i = 1; i <= 38; ++i) {
        EXPECT_EQ(g[i].font().family(), "DejaVu Sans") << i;
        EXPECT_EQ(g[i].font().pointSize(), 10) << i;
        EXPECT_EQ(g[i].font().bold(), i == 2) << i;
        EXPECT_EQ(g[i].RowHeight(), 17) << i;
    }
    EXPECT_EQ(g[39].font().family(), "DejaVu Serif");
    EXPECT_NE(g[39].RowHeight(), 17);
}

// The font dialog opens on the font the grids show (the family it resolves to here,
// not the first family of the list, with the stored underline), and OK without a
// change applies the stored font as any OK does: every grid keeps the stored font
// text (a family this machine lacks stays) and its rows get the font's height + 4.
// A font chosen in it is taken; cancelled, nothing changes.
TEST(Stile, TheFontDialogOpensOnTheShownFontAndOkWithoutAChangeKeepsIt) {
    AlleGrids g;
    QFont gespeichert(QStringLiteral("Eine Schrift, die es nicht gibt"), 8);
    gespeichert.setUnderline(true);
    for (int i = 1; i <= kAnzahlStilGrids; ++i) {
        g[i].setFont(gespeichert);
        g[i].SetRowHeight(30);
    }
    const QFontInfo gezeigt(gespeichert);
    ASSERT_NE(gezeigt.family(), gespeichert.family());
    QFont angeboten;
    SchriftdialogBeantworten([&](QFontDialog& d) {
        angeboten = d.currentFont();
        d.accept();
    });
    EXPECT_TRUE(Action7Execute());
    EXPECT_EQ(QFontInfo(angeboten).family(), gezeigt.family());
    EXPECT_EQ(QFontInfo(angeboten).pointSize(), gezeigt.pointSize());
    EXPECT_EQ(QFontInfo(angeboten).italic(), gezeigt.italic());
    EXPECT_EQ(QFontInfo(angeboten).weight(), gezeigt.weight());
    EXPECT_TRUE(angeboten.underline());
    const int zeile = SchriftPixelhoehe(8, qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY())) + 4;
    for (int i = 1; i <= 38; ++i) {
        QFont erwartet = gespeichert;
        erwartet.setBold(i == 2);
        EXPECT_EQ(g[i].font(), erwartet) << i;
        EXPECT_EQ(TSortBtnDrawGrid::FontToString(g[i].font(), 0),
                  TSortBtnDrawGrid::FontToString(erwartet, 0)) << i;
        EXPECT_EQ(g[i].RowHeight(), zeile) << i;
    }
    // a window's own "Schriftart" alike
    TSortBtnDrawGrid eins;
    eins.setFont(gespeichert);
    eins.SetRowHeight(30);
    SchriftdialogBeantworten([](QFontDialog& d) { d.accept(); });
    EXPECT_TRUE(GridSchriftWaehlen(eins, SchriftDialog));
    EXPECT_EQ(eins.font(), gespeichert);
    EXPECT_EQ(eins.RowHeight(), SchriftPixelhoehe(8, eins.logicalDpiY()) + 4);

    SchriftdialogBeantworten([](QFontDialog& d) {
        d.setCurrentFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        d.accept();
    });
    EXPECT_TRUE(Action7Execute());
    EXPECT_EQ(QFontInfo(g[1].font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(g[1].font().pointSize(), 12);
    // cancelled: nothing changes
    SchriftdialogBeantworten([](QFontDialog& d) { d.reject(); });
    EXPECT_FALSE(Action7Execute());
    EXPECT_EQ(g[1].font().pointSize(), 12);
}

// Underline alone and strikeout alone are a change the grids take, and taking them
// away again is one too.
TEST(Stile, UnderlineOrStrikeoutAloneIsAChange) {
    AlleGrids g;
    const QFont schlicht(QStringLiteral("DejaVu Sans"), 9);
    struct Fall {
        const char* name;
        bool unterstrichen, durchgestrichen;
    };
    for (const Fall& f : {Fall{"underline", true, false}, Fall{"strikeout", false, true}}) {
        SCOPED_TRACE(f.name);
        for (int i = 1; i <= kAnzahlStilGrids; ++i) g[i].setFont(schlicht);
        for (bool an : {true, false}) {
            SchriftdialogBeantworten([&](QFontDialog& d) {
                QFont neu = d.currentFont();
                if (f.unterstrichen) neu.setUnderline(an);
                if (f.durchgestrichen) neu.setStrikeOut(an);
                d.setCurrentFont(neu);
                d.accept();
            });
            EXPECT_TRUE(Action7Execute());
            for (int i : {1, 3, 38}) {
                EXPECT_EQ(g[i].font().underline(), f.unterstrichen && an) << i;
                EXPECT_EQ(g[i].font().strikeOut(), f.durchgestrichen && an) << i;
                EXPECT_EQ(QFontInfo(g[i].font()).family(), QStringLiteral("DejaVu Sans")) << i;
            }
        }
    }
}

namespace {

// The windows of the cascade and the frame, registered under their names.
struct AlleFenster {
    std::map<QString, std::unique_ptr<QWidget>> fenster;
    AlleFenster(const std::set<QString>& ohne = {}) {
        AnmeldungenLeeren();
        FilterFensterSichtbar = 0;
        int i = 0;
        auto neu = [&](const QString& name) {
            auto w = std::make_unique<QWidget>();
            w->resize(200, 100);
            w->move(100 + 7 * i, 50 + 3 * i);
            ++i;
            FensterAnmelden(name, w.get());
            fenster[name] = std::move(w);
        };
        neu("Frameform");
        for (const TKaskadenEintrag& e : KaskadenTabelle())
            if (!ohne.count(e.fenster)) neu(e.fenster);
    }
    ~AlleFenster() { AnmeldungenLeeren(); }
    QWidget* operator[](const QString& name) { return fenster.at(name).get(); }
    std::map<QString, QPoint> orte() const {
        std::map<QString, QPoint> o;
        for (const auto& [name, w] : fenster) o[name] = w->pos();
        return o;
    }
};

} // namespace

TEST(ShowAll, TwoPressesShowAndHideWithoutMoving) {
    AlleFenster f;
    const auto vorher = f.orte();
    SimulationLaeuft = 1;
    ShowAllBtnClick(Qt::NoModifier);
    EXPECT_EQ(SimulationLaeuft, 0);
    EXPECT_EQ(FilterFensterSichtbar, 1);
    for (const TKaskadenEintrag& e : KaskadenTabelle()) EXPECT_TRUE(f[e.fenster]->isVisible()) << e.fenster;
    EXPECT_FALSE(f["Frameform"]->isVisible());
    EXPECT_EQ(f.orte(), vorher);
    ShowAllBtnClick(Qt::ShiftModifier);
    EXPECT_EQ(FilterFensterSichtbar, 0);
    for (const TKaskadenEintrag& e : KaskadenTabelle()) EXPECT_FALSE(f[e.fenster]->isVisible()) << e.fenster;
    EXPECT_EQ(f.orte(), vorher);
}

TEST(ShowAll, CtrlLinesTheWindowsUpInTwoStaircases) {
    AlleFenster f;
    f["Frameform"]->move(50, 40);
    auto erwartet = f.orte();
    for (const TKaskadenEintrag& e : KaskadenTabelle()) {
        const QPoint bezug = erwartet[e.referenz ? e.referenz : e.fenster];
        erwartet[e.fenster] = bezug + QPoint(e.links, e.oben);
    }
    ShowAllBtnClick(Qt::ControlModifier);
    for (const TKaskadenEintrag& e : KaskadenTabelle()) {
        EXPECT_TRUE(f[e.fenster]->isVisible()) << e.fenster;
        EXPECT_EQ(f[e.fenster]->pos(), erwartet[e.fenster]) << e.fenster;
    }
    EXPECT_EQ(f["ZiffernfilterForm"]->pos(), QPoint(70, 260));
    EXPECT_EQ(f["ZahlenSpaltenForm"]->pos(), QPoint(80, 278));
    EXPECT_EQ(f["RandInnenForm"]->pos(), f["ZahlenSpaltenForm2"]->pos() + QPoint(605, 18));
    // the second press hides them, and the three that move from where they are move again
    const QPoint bereich = f["BereichForm"]->pos();
    ShowAllBtnClick(Qt::ControlModifier);
    EXPECT_FALSE(f["BereichForm"]->isVisible());
    EXPECT_EQ(f["BereichForm"]->pos(), bereich + QPoint(10, 18));
    EXPECT_EQ(f["ZiffernfilterForm"]->pos(), QPoint(70, 260));
}

TEST(ShowAll, WindowsNotYetThereAreLeftOut) {
    AlleFenster f({"VollsystemForm", "TrefferFilterForm"});
    const QPoint summen = f["ZahlensummenForm"]->pos();
    ShowAllBtnClick(Qt::ControlModifier);
    EXPECT_TRUE(f["ZahlensummenForm"]->isVisible());
    // its reference is missing: it stays where it is
    EXPECT_EQ(f["ZahlensummenForm"]->pos(), summen);
    EXPECT_EQ(f["AbstandForm"]->pos(), summen + QPoint(10, 18));
}
