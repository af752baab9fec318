#pragma once
// Helpers for the filter window tests: recording stand-ins for the draws and project
// windows' services, mouse presses on grid cells, and the repaints of a grid.
#include "common/GridKlick.h"
#include "filters/FilterFixture.h"
#include "shell/windows/Fensterdienste.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <vector>

// What the filter windows asked of the draws and project windows. While it lives it
// stands in for both; "all / none" of the draws window act on the program's draws.
struct DiensteAufzeichnung {
    QStringList ziehungsTexte, projektTexte;
    int ziehungenGezeichnet = 0, projektGezeichnet = 0, trefferSummen = 0;
    int alleAktiviert = 0, alleDeaktiviert = 0;
    std::vector<int32_t> gezeigt;

    DiensteAufzeichnung() : fZ(Ziehungsfenster()), fP(Projektfenster()) {
        TZiehungsfensterDienste& z = Ziehungsfenster();
        z.Status = [this](const QString& t) { ziehungsTexte << t; };
        z.NeuZeichnen = [this] { ++ziehungenGezeichnet; };
        z.ZiehungZeigen = [this](int32_t i) { gezeigt.push_back(i); };
        z.Allesaktivieren1Click = [this] {
            ++alleAktiviert;
            for (TZiehung& e : Ziehungen) e.Aktiv = 1;
        };
        z.Allesdeaktivieren1Click = [this] {
            ++alleDeaktiviert;
            for (TZiehung& e : Ziehungen) e.Aktiv = 0;
        };
        TProjektfensterDienste& p = Projektfenster();
        p.Status = [this](const QString& t) { projektTexte << t; };
        p.NeuZeichnen = [this] { ++projektGezeichnet; };
        p.TrefferSummeNeuErmittelnExecute = [this] { ++trefferSummen; };
    }
    ~DiensteAufzeichnung() {
        Ziehungsfenster() = fZ;
        Projektfenster() = fP;
    }
    DiensteAufzeichnung(const DiensteAufzeichnung&) = delete;
    DiensteAufzeichnung& operator=(const DiensteAufzeichnung&) = delete;

private:
    TZiehungsfensterDienste fZ;
    TProjektfensterDienste fP;
};

inline void Klicken(QWidget* w) {
    const QPoint pos = w->rect().center();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

// Counts the cells a grid paints: its cell callback wrapped.
struct Malzaehler {
    int zellen = 0;
    explicit Malzaehler(TSortBtnDrawGrid& g) {
        auto alt = g.OnGetCellData;
        g.OnGetCellData = [this, alt](TSortBtnDrawGrid* s, int c, int r) {
            ++zellen;
            return alt(s, c, r);
        };
    }
    // Paints what is due; true when the grid painted a cell.
    bool Gemalt() {
        zellen = 0;
        QApplication::processEvents();
        return zellen > 0;
    }
};

// The texts of one grid row.
inline QStringList ZeilenTexte(TSortBtnDrawGrid& g, int zeile) {
    QStringList t;
    for (int c = 1; c <= g.ColCount(); ++c) t << g.OnGetCellData(&g, c, zeile);
    return t;
}

// The texts of a menu's items ("-" for a separator).
inline QStringList MenueTexte(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// The texts of a status bar's panels.
inline QStringList StatusTexte(const TStatusBar& sb) {
    QStringList t;
    for (int i = 0; i < sb.PanelCount(); ++i) t << sb.Panels(i)->text();
    return t;
}
