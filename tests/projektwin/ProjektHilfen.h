#pragma once
// The program started on the real draw history with the project window docked and
// shown; small projects put straight into the table; the file dialogs answered.
#include "common/Dateiwahlen.h"
#include "common/TestUmgebung.h"
#include "draws/windows/GezogeneZahlen.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Meldungen.h"
#include "project/Kombination.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

inline constexpr int32_t kSamstage = 3693;  // draws of tests/data/losa.txt

inline TKombination Kombi(std::initializer_list<int> z, int aktiv = 1, int32_t nr = 0,
                          std::initializer_list<int> treffer = {}) {
    TKombination k;
    std::memset(&k, 0, sizeof k);
    int i = 0;
    for (int v : z) k.Z[i++] = static_cast<uint8_t>(v);
    i = 0;
    for (int t : treffer) k.T[i++] = static_cast<uint16_t>(t);
    k.Aktiv = static_cast<uint8_t>(aktiv);
    k.NR = nr;
    return k;
}

// The Aktiv bytes of the project, "1" active, "0" not.
inline std::string Aktivmuster() {
    std::string s;
    for (const TKombination& k : Kombinationen) s += k.Aktiv == 1 ? '1' : '0';
    return s;
}

inline std::vector<int32_t> Nummern() {
    std::vector<int32_t> n;
    for (const TKombination& k : Kombinationen) n.push_back(k.NR);
    return n;
}

// Runs f while the next modal dialog is open (then f closes it).
inline void ImDialog(std::function<void(QDialog*)> f) {
    auto warten = std::make_shared<std::function<void()>>();
    *warten = [f, warten] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            f(d);
            *warten = nullptr;
            return;
        }
        QTimer::singleShot(5, [warten] {
            if (*warten) (*warten)();
        });
    };
    QTimer::singleShot(0, [warten] {
        if (*warten) (*warten)();
    });
}

class ProjektfensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestMeldungen::Leeren();
        wurzel.ZiehungsdateienKopieren();
        Anwendung::Starten();
        P = ProjektFenster;
        ASSERT_NE(P, nullptr);
        Frameform->resize(1400, 800);
        Frameform->show();
        ASSERT_TRUE(WarteBis([&] { return P->SBGrid->DG->viewport()->width() > 300 && Bereit == 1; }));
        TestMeldungen::Leeren();
    }
    void TearDown() override {
        Anwendung::Beenden();
        TestMeldungen::Leeren();
        SetzePumpHook({});
        Pumpe::SetzeJedesMal(false);
    }

    // The project := these records, as a command would leave it; it counts as
    // unchanged, as an opened project does (a test of the question changes it itself).
    void Projekt(const std::vector<TKombination>& k) {
        Kombinationen.Anzahl = 0;
        for (const TKombination& e : k) Kombinationen[++Kombinationen.Anzahl] = e;
        KombinationenGeaendert();
        P->NeuZeichnen();
        P->AlsUngeaendertMerken();
    }
    // n records 1 2 3 4 5 6+i, numbered by position, active.
    void Reihe(int32_t n) {
        std::vector<TKombination> k;
        for (int32_t i = 1; i <= n; ++i) k.push_back(Kombi({1, 2, 3, 4, 5, 5 + (i - 1) % 44 + 1}, 1, i));
        Projekt(k);
    }
    QString Panel(int i) const { return P->StatusBar1->Panels(i)->text(); }
    QAction* Aktion(const char* name) const { return P->Aktion(QLatin1String(name)); }
    QStringList Zeile(int r) const {
        QStringList t;
        for (int c = 1; c <= 15; ++c) t << P->SBGridGetCellData(c, r);
        return t;
    }

    TestWurzel wurzel;
    TProjektFenster* P = nullptr;
};
