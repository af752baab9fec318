// On a desktop with a window manager, every message box and dialog of the program
// stands above a window that stays on top (the guarantee-system window), so that it
// cannot open hidden behind it while it blocks the program.
#include "common/TestUmgebung.h"
#include "common/XServer.h"
#include "platform/windows/Bildschirm.h"
#include "platform/windows/Fensterzeigen.h"
#include "platform/windows/Meldungen.h"
#include "project/Kombination.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/Stile.h"
#include "simulation/windows/SimForm.h"
#include "systems/Systemkatalog.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The client windows from bottom to top, as the window manager stacks them
// (_NET_CLIENT_LIST_STACKING of the root window).
std::vector<WId> stapel() {
    std::vector<WId> l;
    for (const qulonglong id : XEigenschaft(0, QStringLiteral("_NET_CLIENT_LIST_STACKING"))) l.push_back(WId(id));
    return l;
}

// The place of a window in the stack; -1 while the window manager does not list it.
int platz(const std::vector<WId>& s, WId id) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == id) return static_cast<int>(i);
    return -1;
}

// Where the modal window's frame stands when it is centred over its owner's frame (over
// the screen's available area without an owner) and brought onto the screen.
QRect zentriert(const QRect& rahmen, const QRect& ueber, const QRect& schirm) {
    QRect r(QPoint(0, 0), rahmen.size());
    r.moveCenter(ueber.center());
    return Bildschirm::AufSchirm(r, schirm, rahmen.size());
}

// What is asked of a modal window besides standing above.
struct TModal {
    // the window judged is the file dialog (a question before it, over the changed
    // project, is answered "Nein"), and it must hold the keys
    bool dateidialog = false;
    // it must hold the keys (the program's and the window manager's), so that what the
    // user types reaches it
    bool mitTasten = false;
    // placed in the screen's centre by the program, not over its owner
    bool schirmmitte = false;
    // done once the window manager has mapped it, before it is judged
    std::function<void(QWidget*)> dann{};
};

// Opens the modal window by oeffnen and, once the window manager has framed, placed
// and mapped it and its place and its place in the stack have settled on the X server,
// reads whether it stands above oben, lies wholly on the screen's available area and
// stands centred over its owner (within what a title bar makes of it); then closes it.
// Waits for the events and the settled state, never for a time: the ceilings only end
// a run that went wrong.
std::string ueber(QWidget* oben, const std::function<void()>& oeffnen, const TModal& art = {}) {
    const bool dateidialog = art.dateidialog;
    std::string ergebnis = "no modal window appeared";
    QElapsedTimer uhr;
    uhr.start();
    QTimer pruefen;
    pruefen.setInterval(50);
    QObject::connect(&pruefen, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) modal = qobject_cast<QDialog*>(QApplication::activeWindow());
        if (dateidialog && qobject_cast<QMessageBox*>(modal) && modal->isVisible()) {
            static_cast<QMessageBox*>(modal)->done(QMessageBox::No);
            return;
        }
        if (!modal || !modal->isVisible() || (dateidialog && !qobject_cast<QFileDialog*>(modal))) {
            if (uhr.elapsed() > 60000) pruefen.stop();
            return;
        }
        pruefen.stop();
        const QPointer<QWidget> m = modal;
        if (art.dann) {
            if (!WarteBis([&] { return !m || (platz(stapel(), m->winId()) >= 0 && !XGerahmt(m).isNull()); }) || !m) {
                ergebnis = "not mapped";
                return;
            }
            art.dann(m);
            if (!m) {
                ergebnis = "closed before it settled";
                return;
            }
        }
        // the place in the stack and the frame, as the X server has them, settled
        int unten = -1, drueber = -1;
        bool mitTasten = true;
        QRect r;
        const std::string ruhig = WarteRuhig([&]() -> std::string {
            if (!m || !m->isVisible()) return "gone";
            const std::vector<WId> s = stapel();
            unten = platz(s, m->winId());
            drueber = platz(s, oben->winId());
            r = XGerahmt(m);
            if (unten < 0 || drueber < 0 || r.isNull()) return {};
            std::string tasten;
            if (dateidialog || art.mitTasten) {
                const std::vector<qulonglong> aktiv = XEigenschaft(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
                mitTasten = m->isActiveWindow() && !aktiv.empty() && WId(aktiv[0]) == m->winId();
                tasten = mitTasten ? " with the keys" : " without the keys";
            }
            return (unten > drueber ? "above " : "below ") + RechteckText(r) + tasten;
        });
        if (!m || ruhig == "gone") {
            ergebnis = "closed before it settled";
            return;
        }
        const QRect schirm = m->screen()->availableGeometry();
        QWidget* besitzer = m->parentWidget() ? m->parentWidget()->window() : nullptr;
        const QRect ueberWas = besitzer && !art.schirmmitte ? XGerahmt(besitzer) : schirm;
        const QRect soll = zentriert(r, ueberWas.isNull() ? schirm : ueberWas, schirm);
        const QPoint abweichung = r.center() - soll.center();
        ergebnis = ruhig.empty()        ? "did not settle (" + std::to_string(unten) + " vs " + std::to_string(drueber) +
                                             ", " + RechteckText(r) + ")"
                   : unten <= drueber   ? "below (" + std::to_string(unten) + " vs " + std::to_string(drueber) + ")"
                   : !mitTasten         ? std::string("without the keys")
                   : !schirm.contains(r) ? "off the screen (" + RechteckText(r) + " on " + RechteckText(schirm) + ")"
                   : std::abs(abweichung.x()) > 20 || std::abs(abweichung.y()) > 60
                       ? "not centred (" + RechteckText(r) + ", centred " + RechteckText(soll) + " over " +
                             (besitzer && !art.schirmmitte ? besitzer->objectName().toStdString() + " " + RechteckText(ueberWas)
                                       : std::string("the screen")) +
                             ")"
                       : "above";
        if (auto* d = qobject_cast<QDialog*>(m.data())) d->done(QDialog::Rejected);
        else m->close();
    });
    pruefen.start();
    oeffnen();
    pruefen.stop();
    return ergebnis;
}

} // namespace

TEST(Stapel, MessagesAndDialogsStandAboveAWindowThatStaysOnTop) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // the run on the X server with its window manager that the outer run started
        TestWurzel w;
        // the passing place held for every window the program shows
        const TDurchgangsplatz durchgang;
        w.ZiehungsdateienKopieren();
        Anwendung::Starten();
        // away from the screen's corner, where the passing place would lie near its own
        Frameform->setGeometry(160, 120, 1000, 600);
        Frameform->show();
        ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
        // a few rows to copy
        TKombination k;
        std::memset(&k, 0, sizeof k);
        for (int i = 1; i <= 3; ++i) {
            k.NR = i;
            for (int z = 0; z < 6; ++z) k.Z[z] = static_cast<uint8_t>(z + i);
            k.Aktiv = 1;
            Kombinationen[++Kombinationen.Anzahl] = k;
        }
        KombinationenGeaendert();
        ProjektFenster->NeuZeichnen();
        ProjektFenster->Aktion(QStringLiteral("AllesMarkieren1"))->trigger();
        QWidget* g = GarantieSystemForm;
        ASSERT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
        g->show();
        ASSERT_TRUE(WarteBis([&] { return platz(stapel(), g->winId()) >= 0; }, 30000));
        // both placed by the window manager, where the program has them too: the boxes
        // are centred over them
        ASSERT_FALSE(XGerahmtEinig(Frameform).isNull()) << RechteckText(XGerahmt(Frameform));
        ASSERT_FALSE(XGerahmtEinig(g).isNull()) << RechteckText(XGerahmt(g));
        Frameform->activateWindow();
        // real boxes and dialogs from here on
        Meldungen::SetzeAntwortgeber({});
        const Meldungen::Dateiwahl wahl = Meldungen::SetzeDateiwahl({});
        const struct {
            const char* fall;
            std::function<void()> oeffnen;
        } faelle[] = {
            {"the project window's copy confirmation", [] { ProjektFenster->Aktion(QStringLiteral("Kopieren3"))->trigger(); }},
            {"a question without a window", [] { Meldungen::FrageJaNein(QStringLiteral("Frage?")); }},
            {"a message of the guarantee window while the main window has the keys",
             [g] { Meldungen::ShowMessage(QStringLiteral("Hinweis"), g); }},
            {"a message that closes itself", [] { Meldungen::ZeitMeldung("Gleich weg", "Brisolanter", 60000); }},
            {"the about box, a dialog of the program", [] { Frameform->HilfeInfo->trigger(); }},
            {"the file dialog", [] { Meldungen::DateiWaehlen({Meldungen::DateiDialogArt::Oeffnen, "Alle (*.*)|*.*", {}, {}, {}}); }},
            {"the colour dialog", [] {
                 TColor c = 0;
                 FarbDialog(c);
             }},
        };
        for (const auto& f : faelle) EXPECT_EQ(ueber(g, f.oeffnen), "above") << f.fall;

        // The question before the changed project is dropped, raised by the project
        // window while the user works in the guarantee window: System_2_2_10_4 with
        // "1 bis X", "Neu erstellen", then "Garantiesystem im Projektfenster erstellen"
        // clicked in the window that holds the keys.
        ASSERT_TRUE(ProjektFenster->ProjektGeaendert());
        auto* gs = GarantieSystemForm;
        const int nr = Systeme::SystemNr(2, 2, 10);
        gs->SystemComboBox->setCurrentIndex(nr - 1);
        emit gs->SystemComboBox->activated(nr - 1);
        gs->Button1->click();
        gs->NeuErstellenCB1->setChecked(true);
        gs->activateWindow();
        ASSERT_TRUE(WarteBis([&] {
            const std::vector<qulonglong> aktiv = XEigenschaft(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
            return gs->isActiveWindow() && !aktiv.empty() && WId(aktiv[0]) == gs->winId();
        }));
        const int vorher = Kombinationen.Anzahl;
        TestMeldungen::Leeren();
        EXPECT_EQ(ueber(g, [&] {
                      SystemKlick(gs->GarantieSystemErstellenBtn, gs->GarantieSystemErstellenBtn->rect().center());
                  }),
                  "above")
            << "the project question from the guarantee window";
        // the question closed unanswered keeps the project
        EXPECT_EQ(Kombinationen.Anzahl, vorher);

        // "Projekt öffnen" over the changed project ("Nein" to its question) and over one
        // without changes: its file dialog above the guarantee window and with the keys, whichever window holds them
        // as it opens, also while they are on their way to the guarantee window just
        // brought up by its frame button
        const auto aktivieren = [](QWidget* f) {
            f->activateWindow();
            return WarteBis([f] {
                const std::vector<qulonglong> aktiv = XEigenschaft(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
                return f->isActiveWindow() && !aktiv.empty() && WId(aktiv[0]) == f->winId();
            });
        };
        const auto projektOeffnen = [] { ProjektFenster->Aktion(QStringLiteral("Projektffnen1"))->trigger(); };
        const struct {
            const char* fall;
            std::function<void()> vorher;
        } dateidialoge[] = {
            {"with the main window holding the keys", [&] { ASSERT_TRUE(aktivieren(Frameform)); }},
            {"with the guarantee window holding the keys", [&] { ASSERT_TRUE(aktivieren(g)); }},
            {"right after the guarantee window was brought up by its frame button",
             [&] {
                 g->hide();
                 ASSERT_TRUE(aktivieren(Frameform));
                 QAbstractButton* b = Frameform->Knopf(QStringLiteral("GarantieSystemeBtn"));
                 SystemKlick(b, b->rect().center());
                 ASSERT_TRUE(g->isVisible());
             }},
        };
        for (const bool geaendert : {true, false}) {
            SCOPED_TRACE(geaendert ? "over the changed project" : "over a project without changes");
            if (!geaendert) ProjektFenster->AlsUngeaendertMerken();
            for (const auto& f : dateidialoge) {
                SCOPED_TRACE(f.fall);
                ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
                f.vorher();
                ASSERT_EQ(ProjektFenster->ProjektGeaendert(), geaendert);
                EXPECT_EQ(ueber(g, projektOeffnen, {.dateidialog = true}), "above") << "the file dialog of \"Projekt öffnen\"";
            }
        }

        // A message box of the main window right after the guarantee window was brought
        // up by its frame button: the window's activation reaches the window manager
        // after the box is mapped, and raises the window.
        g->hide();
        ASSERT_TRUE(aktivieren(Frameform));
        EXPECT_EQ(ueber(g,
                        [] {
                            QAbstractButton* b = Frameform->Knopf(QStringLiteral("GarantieSystemeBtn"));
                            SystemKlick(b, b->rect().center());
                            Meldungen::ShowMessage(QStringLiteral("Hinweis"), Frameform);
                        }),
                  "above")
            << "a message box right after the guarantee window's frame button";

        // "Mindestens 3 richtige" of the project window with the simulation window shown,
        // then a click into the simulation window (the window manager raises it and
        // hands it the keys) and the dialog raised: the dialog stands above it and holds
        // the keys.
        g->hide();
        QWidget* sim = SimForm;
        ASSERT_TRUE(sim->windowFlags() & Qt::WindowStaysOnTopHint);
        sim->show();
        ASSERT_FALSE(XGerahmtRuhig(sim).isNull());
        ASSERT_TRUE(aktivieren(Frameform));
        ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
        const auto dreiRichtige = [] { ProjektFenster->Aktion(QStringLiteral("Sichere3Richtige1"))->trigger(); };
        const auto klickUndHeben = [sim](QWidget* dialog) {
            ASSERT_EQ(dialog->windowTitle(), QStringLiteral("Sicher 3 Richtige Systemauswahl"));
            ASSERT_TRUE(XAktivieren(sim));
            dialog->raise();
            dialog->activateWindow();
        };
        EXPECT_EQ(ueber(sim, dreiRichtige, {.mitTasten = true, .schirmmitte = true, .dann = klickUndHeben}), "above")
            << "the dialog of \"Mindestens 3 richtige\" after a click into the simulation window";
        sim->hide();

        // The file dialog of "Projekt öffnen" while the only window that stays on top is
        // minimised: it shows, above the main window, and takes the keys.
        FensterZeigen(g);
        ASSERT_FALSE(XGerahmtRuhig(g).isNull());
        ASSERT_TRUE(XMinimieren(g));
        // unmapped by the window manager, and the program has learnt it
        ASSERT_TRUE(WarteBis([&] { return g->isMinimized() && XGerahmt(g).isNull(); }));
        ASSERT_TRUE(aktivieren(Frameform));
        ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
        // the window manager is told it belongs to a shown window: window managers that
        // hide the dialogs of a minimised window with it (openbox does not) would hide it
        WId traeger = 0;
        const auto traegerLesen = [&traeger](QWidget* dialog) {
            const std::vector<qulonglong> t = XEigenschaft(dialog->winId(), QStringLiteral("WM_TRANSIENT_FOR"));
            traeger = t.empty() ? 0 : WId(t[0]);
        };
        EXPECT_EQ(ueber(Frameform, projektOeffnen, {.dateidialog = true, .dann = traegerLesen}), "above")
            << "the file dialog while the guarantee window is minimised";
        EXPECT_EQ(traeger, Frameform->winId()) << "the window the file dialog belongs to on the X server";

        Meldungen::SetzeDateiwahl(wahl);
        TestMeldungen::Installieren();
        Anwendung::Beenden();
        // the passing place was held (else nothing above tested the program with it)
        EXPECT_GT(durchgang.Gepflanzt(), 0);
        return;
    }
    for (const QSize bildschirm : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(bildschirm.width()) + "x" + std::to_string(bildschirm.height()));
        AufXServerPruefen(QStringLiteral("Stapel.MessagesAndDialogsStandAboveAWindowThatStaysOnTop"), true, bildschirm);
    }
}

// A box of no window, shown while no window holds the keys (the window manager hands
// them over late), belongs to the window the last box handed them back to while that
// one is shown, and to none once it was hidden (a hidden owner would take the box off
// the screen with it).
TEST(Stapel, ABoxOfNoWindowBelongsToTheWindowTheKeysWentBackToWhileItIsShown) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "without a window system";
    QWidget fenster, anderes;
    fenster.setWindowTitle(QStringLiteral("Fenster"));
    anderes.setWindowTitle(QStringLiteral("Anderes"));
    fenster.show();
    anderes.show();
    const auto aktivieren = [](QWidget& w) {
        w.activateWindow();
        return WarteBis([&] { return w.isActiveWindow(); }, 5000);
    };
    ASSERT_TRUE(aktivieren(fenster));
    const auto eltern = [](QWidget* oeffner) {
        QDialog box;
        QWidget* e = &box;
        QTimer::singleShot(0, &box, [&] {
            e = box.parentWidget();
            box.accept();
        });
        Meldungen::ModalUeber(&box, oeffner);
        return e;
    };
    // the keys handed back to the window
    EXPECT_EQ(eltern(&fenster), &fenster);
    // and then nowhere for a while: the other window took them and was hidden
    ASSERT_TRUE(aktivieren(anderes));
    anderes.hide();
    ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() == nullptr; }, 5000));
    EXPECT_EQ(eltern(nullptr), &fenster);
    fenster.hide();
    EXPECT_EQ(eltern(nullptr), nullptr);
}

// Without a window system: the window a box stands with while it is shown (the window
// the window manager is told it belongs to) is shown and not minimised. A window
// manager that hides the dialogs of a minimised window with it would hide the box, and
// the program would wait on a box nobody sees. A box that stays on top stands with a
// window that stays on top (it is raised with that one).
TEST(Stapel, TheWindowABoxStandsWithIsShownAndNotMinimised) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "without a window system";
    QWidget haupt, oben, anderesOben;
    haupt.setWindowTitle(QStringLiteral("Haupt"));
    oben.setWindowTitle(QStringLiteral("Oben"));
    anderesOben.setWindowTitle(QStringLiteral("Anderes oben"));
    oben.setWindowFlag(Qt::WindowStaysOnTopHint);
    anderesOben.setWindowFlag(Qt::WindowStaysOnTopHint);
    // the title of the window the box stands with
    const auto traeger = [](QWidget* oeffner) {
        QDialog box;
        std::string t = "none";
        QTimer::singleShot(0, &box, [&] {
            if (const QWindow* w = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr)
                t = w->title().toStdString();
            box.accept();
        });
        Meldungen::ModalUeber(&box, oeffner);
        return t;
    };
    const struct {
        const char* fall;
        bool obenMinimiert, obenVerborgen, anderesGezeigt;
        QWidget* oeffner;
        QWidget* soll;
    } faelle[] = {
        {"the window that stays on top shown", false, false, false, &haupt, &oben},
        {"the only window that stays on top minimised", true, false, false, &haupt, &haupt},
        {"a box of the minimised window that stays on top", true, false, false, &oben, &haupt},
        {"a box of the hidden window that stays on top", false, true, false, &oben, &haupt},
        {"a box of the minimised one, another that stays on top shown", true, false, true, &oben, &anderesOben},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        haupt.show();
        oben.showNormal();
        if (f.obenMinimiert) oben.showMinimized();
        if (f.obenVerborgen) oben.hide();
        anderesOben.setVisible(f.anderesGezeigt);
        haupt.activateWindow();
        ASSERT_TRUE(WarteBis([&] { return haupt.isActiveWindow(); }, 5000));
        ASSERT_EQ(oben.isMinimized(), f.obenMinimiert);
        EXPECT_EQ(traeger(f.oeffner), f.soll->windowTitle().toStdString());
    }
}
