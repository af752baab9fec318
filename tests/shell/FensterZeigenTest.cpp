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
#include "systems/windows/GarantieSystemForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#if __has_include(<xcb/xcb.h>)
#include <dlfcn.h>
#include <xcb/xcb.h>
#define BRISO_XCB 1
#endif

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

#ifdef BRISO_XCB
// Asks the window manager to minimise the window as its title bar's button or a task bar
// does, behind the program's back: WM_CHANGE_STATE with IconicState to the root window,
// on the program's connection (libxcb as the platform plugin loaded it).
bool Minimieren(QWidget* w) {
    void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!lib || !x11) return false;
    auto holen = [lib](auto& f, const char* name) { f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name)); };
    decltype(&xcb_intern_atom) atom = nullptr;
    decltype(&xcb_intern_atom_reply) atomAntwort = nullptr;
    decltype(&xcb_get_setup) setup = nullptr;
    decltype(&xcb_setup_roots_iterator) wurzeln = nullptr;
    decltype(&xcb_send_event) senden = nullptr;
    decltype(&xcb_flush) leeren = nullptr;
    holen(atom, "xcb_intern_atom");
    holen(atomAntwort, "xcb_intern_atom_reply");
    holen(setup, "xcb_get_setup");
    holen(wurzeln, "xcb_setup_roots_iterator");
    holen(senden, "xcb_send_event");
    holen(leeren, "xcb_flush");
    if (!atom || !atomAntwort || !setup || !wurzeln || !senden || !leeren) return false;
    xcb_connection_t* c = x11->connection();
    xcb_intern_atom_reply_t* a = atomAntwort(c, atom(c, 0, 15, "WM_CHANGE_STATE"), nullptr);
    if (!a) return false;
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w->winId());
    e.type = a->atom;
    e.data.data32[0] = 3;  // IconicState
    std::free(a);
    senden(c, 0, wurzeln(setup(c)).data->root,
           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    leeren(c);
    return true;
}
#endif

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
#ifndef BRISO_XCB
        GTEST_SKIP() << "built without the X client library's header";
#else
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
            ASSERT_TRUE(Minimieren(fenster));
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
        Anwendung::Beenden();
        return;
#endif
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
