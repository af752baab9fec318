// On a desktop with a window manager, every message box and dialog of the program
// stands above a window that stays on top (the guarantee-system window), so that it
// cannot open hidden behind it while it blocks the program.
#include "common/TestUmgebung.h"
#include "common/XServer.h"
#include "platform/windows/Meldungen.h"
#include "project/Kombination.h"
#include "project/windows/ProjektForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/Stile.h"
#include "systems/Systemkatalog.h"
#include "systems/windows/GarantieSystemForm.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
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

// Opens the modal window by oeffnen and, once the window manager lists it, reads
// whether it stands above oben and lies wholly on the screen's available area; then
// closes it. Waits for the event, never for a time: the ceiling only ends a run that
// went wrong.
std::string ueber(QWidget* oben, const std::function<void()>& oeffnen) {
    std::string ergebnis = "no modal window appeared";
    QElapsedTimer uhr, gelistet;
    uhr.start();
    QTimer pruefen;
    pruefen.setInterval(50);
    QObject::connect(&pruefen, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) modal = qobject_cast<QDialog*>(QApplication::activeWindow());
        const bool zuLange = uhr.elapsed() > 60000;
        if (!modal || !modal->isVisible()) {
            if (zuLange) pruefen.stop();
            return;
        }
        const std::vector<WId> s = stapel();
        const int m = platz(s, modal->winId()), o = platz(s, oben->winId());
        if ((m < 0 || o < 0) && !zuLange) return;
        const bool oberhalb = m > o && o >= 0;
        // The window manager may list a new window before it has raised it: a window
        // below is taken as the answer only when it stays below for a while.
        if (!oberhalb && !zuLange) {
            if (!gelistet.isValid()) gelistet.start();
            if (gelistet.elapsed() < 10000) return;
        }
        // framed where the window manager put it, on the screen
        const QRect r = XGerahmt(modal);
        if (oberhalb && r.isNull() && !zuLange) return;
        const QRect schirm = modal->screen()->availableGeometry();
        ergebnis = !oberhalb               ? "below (" + std::to_string(m) + " vs " + std::to_string(o) + ")"
                   : !schirm.contains(r) ? "off the screen (" + RechteckText(r) + " on " + RechteckText(schirm) + ")"
                                         : "above";
        pruefen.stop();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->done(QDialog::Rejected);
        else modal->close();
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
        w.ZiehungsdateienKopieren();
        Anwendung::Starten();
        Frameform->resize(1000, 600);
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
        Meldungen::SetzeDateiwahl(wahl);
        TestMeldungen::Installieren();
        Anwendung::Beenden();
        return;
    }
    for (const QSize bildschirm : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(bildschirm.width()) + "x" + std::to_string(bildschirm.height()));
        AufXServerPruefen(QStringLiteral("Stapel.MessagesAndDialogsStandAboveAWindowThatStaysOnTop"), true, bildschirm);
    }
}
