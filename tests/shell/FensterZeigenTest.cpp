// A window the user minimised comes back, raised and with the keys, by every way that
// shows it: its frame button and menu item, the project window's menu items, and the
// script commands "Anzeigen".
#include "common/TestUmgebung.h"
#include "common/XServer.h"
#include "printing/windows/ScheinDruck.h"
#include "project/windows/BereichForm.h"
#include "project/windows/ProjektForm.h"
#include "project/windows/TeilungsFilterForm.h"
#include "shell/Befehlskatalog.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/Stile.h"
#include "simulation/Befehlsverteiler.h"
#include "filters/classification/windows/TrefferFilterForm.h"
#include "filters/common/windows/FilterForm.h"
#include "platform/windows/Fensterzeigen.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>


namespace {

// The command "Anzeigen" of a script object; 0 when it has none.
int32_t anzeigenBefehl(int32_t objekt) {
    const TBefehlsObjekt& o = BefehlsKatalog[static_cast<size_t>(objekt)];
    for (int32_t b = 1; b <= o.AnzahlBefehle; ++b)
        if (o.Befehle[static_cast<size_t>(b)].Text == QLatin1String("Anzeigen")) return b;
    return 0;
}

// The window "Anzeigen" of the object shows: the top-level window it made visible.
QWidget* gezeigtVon(int32_t objekt) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != Frameform) t->hide();
    BefehlAusfuehren(objekt, anzeigenBefehl(objekt), 0, 0);
    QWidget* gezeigt = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != Frameform && t->isVisible()) gezeigt = gezeigt ? nullptr : t;
    return gezeigt;
}


// The window's state as the X server has it: "iconic" (WM_STATE), "hidden"
// (_NET_WM_STATE_HIDDEN), else "normal", then " on top" when it is the top of the
// window manager's stack and " active" when the window manager gave it the keys.
std::string xZustand(QWidget* w) {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("WM_STATE"),
                                      QStringLiteral("_NET_WM_STATE")});
    if (!p.waitForFinished(30000)) return {};
    const QString aus = QString::fromLatin1(p.readAllStandardOutput());
    std::string z = aus.contains(QLatin1String("window state: Iconic")) ? "iconic"
                    : aus.contains(QLatin1String("_NET_WM_STATE_HIDDEN")) ? "hidden"
                    : aus.contains(QLatin1String("window state: Normal")) && !XGerahmt(w).isNull() ? "normal"
                                                                                                  : "unmapped";
    const std::vector<qulonglong> stapel = XEigenschaft(0, QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    if (!stapel.empty() && WId(stapel.back()) == w->winId()) z += " on top";
    const std::vector<qulonglong> aktiv = XEigenschaft(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
    if (!aktiv.empty() && WId(aktiv[0]) == w->winId()) z += " active";
    return z;
}

} // namespace

// Minimised by the window manager, each window comes back from each way that shows it:
// mapped, not iconic, on top of the stack and with the keys, as the X server has it.
// On a desktop with openbox at 1600 x 1000.
TEST(FensterZeigen, AMinimisedWindowComesBackFromEveryWayThatShowsIt) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestWurzel w;
        w.ZiehungsdateienKopieren();
        Anwendung::Starten();
        Frameform->resize(1200, 700);
        Frameform->show();
        ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
        ASSERT_FALSE(XGerahmtEinig(Frameform).isNull());
        const auto knopf = [](const char* name) {
            return [name] {
                QAbstractButton* b = Frameform->Knopf(QLatin1String(name));
                ASSERT_NE(b, nullptr) << name;
                SystemKlick(b, b->rect().center());
            };
        };
        const auto aktion = [](QWidget* fenster, const char* name) {
            return [fenster, name] {
                QAction* a = fenster == Frameform ? Frameform->Aktion(QLatin1String(name))
                                                  : ProjektFenster->Aktion(QLatin1String(name));
                ASSERT_NE(a, nullptr) << name;
                a->trigger();
            };
        };
        const auto befehl = [](int32_t objekt) {
            return [objekt] {
                ASSERT_NE(anzeigenBefehl(objekt), 0);
                BefehlAusfuehren(objekt, anzeigenBefehl(objekt), 0, 0);
            };
        };
        const struct {
            const char* fall;
            QWidget* fenster;
            std::function<void()> zeigen;
        } faelle[] = {
            {"Summen-Filter, its frame button", AngemeldetesFenster("ZahlensummenForm"), knopf("ZahlensummeBtn")},
            {"Garantiesystem-Filter, its frame button", GarantieSystemForm, knopf("GarantieSystemeBtn")},
            {"Summen-Filter, the frame's menu item", AngemeldetesFenster("ZahlensummenForm"),
             aktion(Frameform, "Zahlensummen")},
            {"Garantiesystem-Filter, the frame's menu item", GarantieSystemForm, aktion(Frameform, "Action10")},
            {"the guarantee window, the project window's menu item", GarantieSystemForm,
             aktion(ProjektFenster, "GarantieSystemAktion")},
            {"the range window, the project window's menu item", BereichForm, aktion(ProjektFenster, "BereichFilter1")},
            {"the division window, the project window's menu item", TeilungsFilterForm,
             aktion(ProjektFenster, "TeilungsFilter1")},
            {"the previous-hits window, the project window's menu item", TrefferFilterForm,
             aktion(ProjektFenster, "TrefferFilter")},
            {"ticket printing, the project window's menu item", ScheinDruckFenster,
             aktion(ProjektFenster, "LottoscheineBedruckenAction")},
            {"Summen-Filter, the script command", AngemeldetesFenster("ZahlensummenForm"), befehl(Objekt::Summen)},
            {"the range window, the script command", BereichForm, befehl(Objekt::Bereich)},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fall);
            ASSERT_NE(f.fenster, nullptr);
            QWidget* fenster = f.fenster;
            // shown normal by the test's own way (also after a case that failed)
            fenster->showNormal();
            fenster->raise();
            fenster->activateWindow();
            ASSERT_EQ(WarteRuhig([&] { return xZustand(fenster); }), "normal on top active");
            ASSERT_TRUE(XMinimieren(fenster));
            // iconic on the X server, and the program has learnt it
            ASSERT_EQ(WarteRuhig([&] {
                          const std::string z = xZustand(fenster);
                          return fenster->isMinimized() ? z.substr(0, z.find(' ')) : std::string();
                      }),
                      "iconic");
            Frameform->activateWindow();
            ASSERT_TRUE(WarteBis([&] { return Frameform->isActiveWindow() && xZustand(Frameform).ends_with("active"); }));
            f.zeigen();
            std::string zuletzt;
            EXPECT_EQ(WarteRuhig([&] { return xZustand(fenster); }, 500, 60000, &zuletzt), "normal on top active")
                << zuletzt;
            EXPECT_FALSE(fenster->isMinimized());
            fenster->hide();
        }

        // A shown window beneath another comes to the top; without the keys (show all)
        // they stay where they were, with them it takes them.
        QWidget* summen = AngemeldetesFenster("ZahlensummenForm");
        QWidget* garantie = GarantieSystemForm;
        summen->setGeometry(200, 150, 600, 400);
        garantie->move(300, 200);
        for (QWidget* f : {summen, garantie}) {
            f->show();
            f->raise();
            f->activateWindow();
            ASSERT_EQ(WarteRuhig([&] { return xZustand(f); }), "normal on top active");
        }
        for (const bool mitTasten : {false, true}) {
            SCOPED_TRACE(mitTasten ? "with the keys" : "without the keys");
            garantie->raise();
            Frameform->activateWindow();
            ASSERT_EQ(WarteRuhig([&] { return xZustand(garantie) + ", " + xZustand(Frameform); }), "normal on top, normal active");
            FensterZeigen(summen, mitTasten);
            std::string zuletzt;
            EXPECT_EQ(WarteRuhig([&] { return xZustand(summen) + ", " + xZustand(Frameform); }, 500, 60000, &zuletzt),
                      mitTasten ? "normal on top active, normal" : "normal on top, normal active")
                << zuletzt;
            EXPECT_EQ(Frameform->isActiveWindow(), !mitTasten);
        }
        summen->hide();
        garantie->hide();
        Anwendung::Beenden();
        return;
    }
    AufXServerPruefen(QStringLiteral("FensterZeigen.AMinimisedWindowComesBackFromEveryWayThatShowsIt"), true,
                      QSize(1600, 1000));
}

// Without a window manager: the script command "Anzeigen" of every object that has one
// brings its window back from minimised, also when it was hidden while minimised, and
// gives it the keys.
TEST(FensterZeigen, TheScriptCommandShowsAMinimisedWindowNormal) {
    TestWurzel w;
    Anwendung::Starten();
    Frameform->show();
    int gesehen = 0;
    for (int32_t objekt = 1; objekt <= kMaxBefehlsObjekte; ++objekt) {
        if (!anzeigenBefehl(objekt) || !BefehlsMethodeVorhanden(objekt)) continue;
        SCOPED_TRACE("object " + std::to_string(objekt));
        QWidget* fenster = gezeigtVon(objekt);
        ASSERT_NE(fenster, nullptr) << "no one window shown";
        ++gesehen;
        for (const bool verborgen : {false, true}) {
            SCOPED_TRACE(verborgen ? "hidden while minimised" : "minimised");
            fenster->showMinimized();
            ASSERT_TRUE(fenster->isMinimized());
            if (verborgen) fenster->hide();
            Frameform->activateWindow();
            BefehlAusfuehren(objekt, anzeigenBefehl(objekt), 0, 0);
            EXPECT_TRUE(fenster->isVisible());
            EXPECT_FALSE(fenster->isMinimized());
            EXPECT_TRUE(WarteBis([&] { return fenster->isActiveWindow(); }, 10000));
        }
        fenster->hide();
    }
    // the filter windows, the range and the division window
    EXPECT_GE(gesehen, 25);
    Anwendung::Beenden();
}

// Without a window system: a shown window keeps the keys where they are without
// mitTasten, and takes them with it.
TEST(FensterZeigen, TheKeysGoToTheWindowOnlyWhenAskedFor) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "without a window system";
    QWidget haupt, fenster;
    haupt.setWindowTitle(QStringLiteral("Haupt"));
    fenster.setWindowTitle(QStringLiteral("Fenster"));
    fenster.show();
    haupt.show();
    haupt.activateWindow();
    ASSERT_TRUE(WarteBis([&] { return haupt.isActiveWindow(); }, 5000));
    FensterZeigen(&fenster, false);
    QApplication::processEvents();
    EXPECT_TRUE(haupt.isActiveWindow());
    FensterZeigen(&fenster, true);
    EXPECT_TRUE(WarteBis([&] { return fenster.isActiveWindow(); }, 5000));
}

// "Alle Filter anzeigen" shows a minimised filter window normal (also one hidden while
// minimised); its second press hides them all.
TEST(FensterZeigen, ShowAllBringsBackAMinimisedWindow) {
    TestWurzel w;
    Anwendung::Starten();
    Frameform->show();
    QWidget* summen = AngemeldetesFenster(QStringLiteral("ZahlensummenForm"));
    QWidget* abstand = AngemeldetesFenster(QStringLiteral("AbstandForm"));
    ASSERT_NE(summen, nullptr);
    ASSERT_NE(abstand, nullptr);
    summen->showMinimized();
    abstand->showMinimized();
    abstand->hide();
    FilterFensterSichtbar = 0;
    ShowAllBtnClick(Qt::NoModifier);
    for (QWidget* f : {summen, abstand}) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isMinimized());
    }
    ShowAllBtnClick(Qt::NoModifier);
    EXPECT_FALSE(summen->isVisible());
    EXPECT_FALSE(abstand->isVisible());
    Anwendung::Beenden();
}
