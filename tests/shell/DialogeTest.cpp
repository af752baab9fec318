// What a user meets around the program's dialogs and message boxes: the keys go back to
// the window that opened one, and a box shown during work that shows the busy cursor
// has the normal pointer.
#include "common/TestUmgebung.h"
#include "common/XServer.h"
#include "platform/windows/Meldungen.h"
#include "platform/windows/Sanduhr.h"
#include "printing/windows/ScheinDruck.h"
#include "project/windows/EigeneZahlenForm.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "simulation/windows/SimForm.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The window that has the keys as the window manager sees it (_NET_ACTIVE_WINDOW).
WId AktivBeimFenstermanager() {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    if (!p.waitForFinished(30000)) return 0;
    const QString aus = QString::fromLatin1(p.readAllStandardOutput());
    const qsizetype i = aus.indexOf(QLatin1String("# "));
    return i < 0 ? 0 : aus.mid(i + 2).trimmed().toULongLong(nullptr, 16);
}

// Opens the modal window by oeffnen and closes it once it is shown and has the keys;
// abfrage (when set) runs while it is shown. Waits for the event; the ceiling only
// ends a run that went wrong. Whether a modal window came.
bool ModalOeffnenUndSchliessen(const std::function<void()>& oeffnen, const std::function<void()>& abfrage = {}) {
    bool gekommen = false;
    QElapsedTimer uhr;
    uhr.start();
    QTimer pruefen;
    pruefen.setInterval(20);
    QObject::connect(&pruefen, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || (!modal->isActiveWindow() && uhr.elapsed() < 30000)) return;
        gekommen = true;
        pruefen.stop();
        if (abfrage) abfrage();
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->done(QDialog::Rejected);
        else
            modal->close();
    });
    pruefen.start();
    oeffnen();
    pruefen.stop();
    return gekommen;
}

// Shows the real boxes and dialogs while it lives (no recorder, no file answers).
struct TEchteDialoge {
    Meldungen::Dateiwahl wahl = Meldungen::SetzeDateiwahl({});
    TEchteDialoge() { Meldungen::SetzeAntwortgeber({}); }
    ~TEchteDialoge() {
        Meldungen::SetzeDateiwahl(wahl);
        TestMeldungen::Installieren();
    }
};

} // namespace

// After a file dialog (or a message) the window that opened it has the keys again, so
// that the next Alt+F4 closes that window and not the program: the simulation, own
// numbers and ticket printing windows, on a desktop with a window manager.
TEST(Dialoge, AFileDialogHandsTheKeysBackToTheWindowThatOpenedIt) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestWurzel w;
        Anwendung::Starten();
        Frameform->show();
        ASSERT_TRUE(WarteBis([] { return Frameform->isVisible() && Bereit == 1; }));
        const TEchteDialoge echt;
        const Meldungen::DateiAbfrage pdf{Meldungen::DateiDialogArt::Speichern, QStringLiteral("PDF-Datei (*.pdf)|*.pdf"),
                                          QStringLiteral("pdf"), QString(), QString()};
        const struct {
            const char* fall;
            QWidget* fenster;
            std::function<void()> oeffnen;
        } faelle[] = {
            {"simulation, Öffnen", SimForm, [] { SimForm->ffnen1Click(); }},
            {"own numbers, Öffnen", EigeneZahlenForm, [] { EigeneZahlenForm->ffnen1Click(); }},
            {"ticket printing, the PDF file", ScheinDruckFenster,
             [&] { Meldungen::SpeichernUnterWaehlen(pdf, ScheinDruckFenster); }},
            {"simulation, a message", SimForm, [] { Meldungen::ShowMessage(QStringLiteral("Hallo"), SimForm); }},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fall);
            ASSERT_TRUE(WarteBis([] { return Bereit == 1; }));
            f.fenster->show();
            f.fenster->raise();
            f.fenster->activateWindow();
            ASSERT_TRUE(WarteBis([&] { return f.fenster->isActiveWindow() && AktivBeimFenstermanager() == f.fenster->winId(); }));
            ASSERT_TRUE(ModalOeffnenUndSchliessen(f.oeffnen));
            // the keys back in the window, as the program and the window manager see it,
            // and staying there for five readings in a row (the ceiling only ends a run
            // that went wrong)
            int gehalten = 0;
            const bool zurueck = WarteBis(
                [&] {
                    const bool jetzt = f.fenster->isActiveWindow() && AktivBeimFenstermanager() == f.fenster->winId();
                    gehalten = jetzt ? gehalten + 1 : 0;
                    return gehalten >= 5;
                },
                60000);
            QWidget* aktiv = QApplication::activeWindow();
            EXPECT_TRUE(zurueck) << "active: " << (aktiv ? aktiv->objectName().toStdString() : std::string("none"))
                                 << ", the window manager: " << AktivBeimFenstermanager();
            f.fenster->hide();
        }
        Anwendung::Beenden();
        return;
    }
    AufXServerPruefen(QStringLiteral("Dialoge.AFileDialogHandsTheKeysBackToTheWindowThatOpenedIt"), true);
}

// A box or dialog shown inside work that shows the busy cursor (TSanduhr) has the normal
// pointer; the busy cursor comes back when it closes and goes at the work's end.
TEST(Dialoge, ABoxDuringBusyWorkShowsTheNormalPointer) {
    TestWurzel w;
    const TEchteDialoge echt;
    const struct {
        const char* fall;
        int sanduhren;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"a message", 1, [] { Meldungen::ShowMessage(QStringLiteral("Die Datei ist beschädigt.")); }},
        {"a question", 1, [] { Meldungen::FrageJaNein(QStringLiteral("Weiter?")); }},
        {"the file dialog", 1,
         [] { Meldungen::DateiWaehlen({Meldungen::DateiDialogArt::Oeffnen, QStringLiteral("Alle (*.*)|*.*"), {}, {}, {}}); }},
        {"a message inside two busy scopes", 2, [] { Meldungen::Box(Meldungen::Art::Fehler, "Fehler", "Nicht lesbar"); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::optional<Qt::CursorShape> waehrend;
        {
            std::optional<TSanduhr> aussen, innen;
            aussen.emplace();
            if (f.sanduhren > 1) innen.emplace();
            ASSERT_TRUE(ModalOeffnenUndSchliessen(f.oeffnen, [&] {
                if (const QCursor* c = QApplication::overrideCursor()) waehrend = c->shape();
            }));
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            innen.reset();
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(waehrend, Qt::ArrowCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // without busy work a box sets no cursor of its own
    std::optional<bool> gesetzt;
    ASSERT_TRUE(ModalOeffnenUndSchliessen([] { Meldungen::ShowMessage(QStringLiteral("Hallo")); },
                                          [&] { gesetzt = QApplication::overrideCursor() != nullptr; }));
    EXPECT_EQ(gesetzt, false);
}
