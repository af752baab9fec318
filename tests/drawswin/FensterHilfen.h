#pragma once
// The program started on the real draw history, with the draws window docked and shown.
#include "common/TestUmgebung.h"
#include "draws/windows/GezogeneZahlen.h"
#include "platform/Plattform.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

inline constexpr int32_t kSamstage = 3693;   // draws of tests/data/losa.txt
inline constexpr int32_t kMittwoche = 366;   // shown draws of tests/data/lomi.txt (1338 - 972)

// A press and a release of the button at p of w.
inline void Klicken(QWidget* w, const QPoint& p, Qt::MouseButton b = Qt::LeftButton) {
    const QPointF lokal(p);
    const QPointF global(w->mapToGlobal(p));
    QMouseEvent druck(QEvent::MouseButtonPress, lokal, global, b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, lokal, global, b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// The Aktiv bytes of the shown list, "1" active, "0" not.
inline std::string AktivMuster() {
    std::string s;
    for (const TZiehung& z : Ziehungen) s += z.Aktiv == 1 ? '1' : '0';
    return s;
}

// Positions von..bis (1-based) set to c in a pattern of n characters.
inline std::string Muster(int32_t n, char grund, int32_t von = 1, int32_t bis = 0, char c = '1') {
    std::string s(size_t(n), grund);
    for (int32_t i = von; i <= bis; ++i) s[size_t(i - 1)] = c;
    return s;
}

class ZiehungsfensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestMeldungen::Leeren();
        wurzel.ZiehungsdateienKopieren();
        Vorbereiten();
        Anwendung::Starten();
        F = GezogeneZahlenForm;
        ASSERT_NE(F, nullptr);
        Frameform->show();
        ASSERT_TRUE(WarteBis([&] { return F->SBGrid->DG->viewport()->width() > 300; }));
        TestMeldungen::Leeren();
    }
    void TearDown() override {
        Anwendung::Beenden();
        TestMeldungen::Leeren();
        Plattform::SetzeOnlineTest(std::nullopt);
    }
    // What a test puts into place before the start (settings files).
    virtual void Vorbereiten() {}

    // The 27 cell texts of row r.
    QStringList Zeile(int r) const {
        QStringList t;
        for (int c = 1; c <= 27; ++c) t << F->SBGridGetCellData(c, r);
        return t;
    }
    QString Panel(int i) const { return F->StatusBar1->Panels(i)->text(); }

    TestWurzel wurzel;
    TGezogeneZahlenForm* F = nullptr;
};
