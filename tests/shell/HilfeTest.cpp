// The help pages that the program's windows name, shown in the help window.
#include "common/TestUmgebung.h"
#include "common/XServer.h"
#include "platform/windows/Bildschirm.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/HilfeFenster.h"
#include "shell/Globals.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Formular.h"
#include "shell/windows/Frame.h"
#include "shell/windows/SortBtnDrawGrid.h"
#include "shell/windows/Stile.h"
#include "draws/windows/GezogeneZahlen.h"
#include "draws/windows/NeueZiehungDlg.h"
#include "project/windows/Exportieren.h"
#include "project/windows/Optimierung.h"
#include "project/windows/ProjektForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <typeinfo>

// Every topic that a window of the program names once all windows exist has its page
// in the repository's hilfe/ folder, and each page is a German HTML page of its own.
// A new window without its page fails here.
TEST(Hilfe, EveryTopicAWindowNamesHasItsPage) {
    TestWurzel w;
    Anwendung::Starten();
    const QStringList themen = Hilfe::GenannteThemen();
    Anwendung::Beenden();
    // windows that stop naming their topic when they are made show here
    for (const char* t : {"rahmenfenster/rahmen.html", "Gezogenezahlen/gezogene.html", "neueziehung/neueziehung.html",
                          "hauptanwendung/hauptanwendung.html", "zweier/zweier.html"})
        EXPECT_TRUE(themen.contains(QStringLiteral("Brisolanter.chm::/") + QLatin1String(t))) << t;
    for (const QString& t : themen) {
        const QString seite = THilfethema(t).Seite();
        ASSERT_FALSE(seite.isEmpty()) << t.toStdString();
        QFile f(QStringLiteral(BRISO_HILFEQUELLE "/") + seite);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing page hilfe/" << seite.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>"))) << seite.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"de\">"))) << seite.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << seite.toStdString();
        EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>")))) << seite.toStdString();
        EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>"))) << seite.toStdString();
    }
}

namespace {

// The help item of a window: its action "&Hilfe" (no menu) or F1 that belongs to it
// and not to a window docked in it.
QAction* Hilfeaktion(QWidget* fenster, const std::set<QWidget*>& alle) {
    for (QAction* a : fenster->findChildren<QAction*>()) {
        if (a->menu() || (a->text() != QStringLiteral("&Hilfe") && a->shortcut() != QKeySequence(Qt::Key_F1))) continue;
        QObject* o = a->parent();
        while (o && !alle.count(qobject_cast<QWidget*>(o))) o = o->parent();
        if (o == fenster) return a;
    }
    return nullptr;
}

} // namespace

// The help item of every kind of window shows that window's page from the pages the
// program ships, in the one help window; a link on a page leads to another.
TEST(Hilfe, EveryKindOfWindowShowsItsPageAndALinkLeadsOn) {
    TestWurzel w;
    Anwendung::Starten();
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    std::set<QWidget*> alle;
    for (TFormular* f : Anwendung::Fenster()) alle.insert(f->Widget());
    std::set<std::string> arten;
    std::map<QString, QString> gezeigt;  // window -> page
    for (TFormular* f : Anwendung::Fenster()) {
        QWidget* fenster = f->Widget();
        QAction* hilfe = Hilfeaktion(fenster, alle);
        if (!hilfe || !arten.insert(typeid(*f).name()).second) continue;
        TestMeldungen::Leeren();
        hilfe->trigger();
        const QString seite = HilfeGezeigt();
        EXPECT_TRUE(QFileInfo(seite).isFile()) << fenster->objectName().toStdString() << ": " << seite.toStdString();
        EXPECT_EQ(TestMeldungen::Hilfeseiten(), std::vector<QString>({seite})) << fenster->objectName().toStdString();
        gezeigt[fenster->objectName()] = QFileInfo(seite).fileName();
    }
    // the frame, the two docked windows, every filter, the range and division windows,
    // the tool windows and dialogs with a help item, the simulation, the guarantee
    // systems, both printing windows
    EXPECT_GE(arten.size(), 38u);
    const std::pair<const char*, const char*> erwartet[] = {
        {"Frameform", "rahmen.html"},           {"GezogeneZahlenForm", "gezogene.html"},
        {"ProjektFenster", "hauptanwendung.html"}, {"DruckKonfigForm", "scheinkonfig.html"},
        {"ScheinDruckFenster", "scheindruck.html"}, {"SimForm", "simulation.html"},
        {"GarantieSystemForm", "garantie.html"},    {"ZweierForm", "zweier.html"},
    };
    for (const auto& [fenster, seite] : erwartet)
        EXPECT_EQ(gezeigt[QLatin1String(fenster)], QLatin1String(seite)) << fenster;
    const QWidgetList oben = QApplication::topLevelWidgets();
    const auto hilfefenster =
        std::count_if(oben.begin(), oben.end(), [](QWidget* t) { return dynamic_cast<THilfeFenster*>(t) != nullptr; });
    EXPECT_EQ(hilfefenster, 1);

    // the frame's page links to the draws window's page
    Frameform->HilfeActionExecute();
    THilfeFenster* f = Hilfe::Fenster();
    ASSERT_NE(f, nullptr);
    const QString link = QStringLiteral("gezogenen Zahlen");
    const int stelle = f->Browser->toPlainText().indexOf(link);
    ASSERT_GE(stelle, 0);
    QTextCursor c(f->Browser->document());
    c.setPosition(stelle + 2);
    ASSERT_TRUE(c.charFormat().isAnchor());
    f->Browser->ensureCursorVisible();
    const QPoint p = f->Browser->cursorRect(c).center();
    QMouseEvent druck(QEvent::MouseButtonPress, p, f->Browser->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, p, f->Browser->viewport()->mapToGlobal(p), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->Browser->viewport(), &druck);
    QApplication::sendEvent(f->Browser->viewport(), &los);
    EXPECT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/Gezogenezahlen/gezogene.html"))) << HilfeGezeigt().toStdString();
    f->ZurueckBtn->click();
    EXPECT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/rahmenfenster/rahmen.html")));
    Anwendung::Beenden();
    EXPECT_EQ(Hilfe::Fenster(), nullptr);
}

namespace {

// Shows the dialog modally over the project window and runs pruefen while it is open;
// the dialog is closed whatever pruefen finds.
void ImDialog(QDialog* dialog, const std::function<void()>& pruefen) {
    bool lief = false;
    QTimer::singleShot(0, dialog, [&] {
        lief = true;
        pruefen();
        dialog->reject();
    });
    Meldungen::ModalUeber(dialog, ProjektFenster);
    EXPECT_TRUE(lief);
}

// The frame's help shows its page in the help window f (the one window of the help),
// and the window takes a click.
void RahmenhilfeGeht(THilfeFenster* f) {
    Frameform->HilfeActionExecute();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Hilfe::Fenster(), f);
    EXPECT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/rahmenfenster/rahmen.html")));
    SystemKlick(f->InhaltBtn, f->InhaltBtn->rect().center());
    EXPECT_TRUE(f->InhaltGezeigt());
}

// The program started and its main window shown, with the help window open (the
// frame's page); the help window.
THilfeFenster* MitOffenerHilfe() {
    Anwendung::Starten();
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    Frameform->show();
    Frameform->HilfeActionExecute();
    return Hilfe::Fenster();
}

// Where a link of the page shown lies in the help browser's viewport (the first one
// whose text contains teil), scrolled into view.
QPoint Verweisstelle(THilfeFenster* f, const QString& teil) {
    const int stelle = f->Browser->toPlainText().indexOf(teil);
    if (stelle < 0) return {};
    QTextCursor c(f->Browser->document());
    c.setPosition(stelle + 1);
    if (!c.charFormat().isAnchor()) return {};
    f->Browser->setTextCursor(c);
    f->Browser->ensureCursorVisible();
    return f->Browser->cursorRect(c).center();
}

} // namespace

// Help asked for inside a modal dialog (F1 in the export and optimisation dialogs,
// the new-draw dialog's help item) can be used while the dialog stays open: it stands
// above the dialog, and the window system hands it clicks and keys.
TEST(Hilfe, HelpFromAModalDialogIsUsableWhileTheDialogIsOpen) {
    TestWurzel w;
    Anwendung::Starten();
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    const std::pair<QDialog*, const char*> dialoge[] = {
        {ExportForm, "/hilfe/export/export.html"},
        {OptimierungForm, "/hilfe/optimierung/optimierung.html"},
        {NeueZiehungDialog, "/hilfe/neueziehung/neueziehung.html"},
    };
    for (const auto& [dialog, seite] : dialoge) {
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(dialog->objectName().toStdString());
        ImDialog(dialog, [&, dialog = dialog, seite = seite] {
            ASSERT_EQ(QApplication::activeModalWidget(), dialog);
            dialog->activateWindow();
            ASSERT_TRUE(WarteBis([&] { return dialog->isActiveWindow(); }, 5000));
            SystemTaste(dialog, Qt::Key_F1);
            THilfeFenster* f = Hilfe::Fenster();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(HilfeGezeigt().endsWith(QLatin1String(seite))) << HilfeGezeigt().toStdString();
            // above the dialog: the window system keeps it in front of the dialog it belongs to
            ASSERT_NE(f->windowHandle(), nullptr);
            EXPECT_EQ(f->windowHandle()->transientParent(), dialog->windowHandle());
            // clicks: the contents button, then a link on the contents page
            SystemKlick(f->InhaltBtn, f->InhaltBtn->rect().center());
            ASSERT_TRUE(f->InhaltGezeigt());
            const QPoint verweis = Verweisstelle(f, QStringLiteral("Rahmenfenster"));
            ASSERT_FALSE(verweis.isNull());
            SystemKlick(f->Browser->viewport(), verweis);
            EXPECT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/rahmenfenster/rahmen.html")))
                << HilfeGezeigt().toStdString();
            // keys: back to the contents
            SystemTaste(f->Browser, Qt::Key_Left, Qt::AltModifier);
            EXPECT_TRUE(f->InhaltGezeigt());
            f->close();
            EXPECT_FALSE(f->isVisible());
            EXPECT_TRUE(dialog->isVisible());
        });
    }
    // after the dialog the help window serves the other windows as before
    RahmenhilfeGeht(Hilfe::Fenster());
    Anwendung::Beenden();
}

// A dialog opened while the help window holds the keys belongs to the window that
// opened it, not to the help window (which stays on top): the help window goes to the
// dialog as the dialog blocks it, and a dialog of the help window would make each the
// other's parent.
TEST(Hilfe, ADialogOpenedWhileTheHelpHasTheKeysTakesTheHelpAlong) {
    TestWurzel w;
    THilfeFenster* f = MitOffenerHilfe();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(WarteBis([&] { return f->isActiveWindow(); }, 5000));
    QDialog* dialog = ExportForm;
    QWidget* eltern = nullptr;
    bool hilfeBeimDialog = false;
    QTimer::singleShot(0, dialog, [&] {
        eltern = dialog->parentWidget();
        // the help window comes to the dialog after the dialog's showing
        if (eltern != f) hilfeBeimDialog = WarteBis([&] { return f->parentWidget() == dialog; }, 5000);
        dialog->reject();
    });
    Meldungen::ModalUeber(dialog, ProjektFenster);
    EXPECT_EQ(eltern, Frameform);
    EXPECT_TRUE(hilfeBeimDialog);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->parentWidget(), nullptr);
    Anwendung::Beenden();
}

// F1 follows the keyboard focus, wherever the pointer rests: in a docked window it opens
// that window's page, in the frame's button bar or menu bar the frame's. The frame's bars
// also take F1 after a click on them (their buttons take no focus), until a click
// elsewhere or the focus moves. One press opens one page, also when the pointer moves or
// a click falls between the press and the release.
TEST(Hilfe, F1FollowsTheFocusAndTheFramesBarsWhenTheyHoldItOrWereClicked) {
    TestWurzel w;
    Anwendung::Starten();
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    Frameform->show();
    Frameform->activateWindow();
    ASSERT_TRUE(WarteBis([] { return Frameform->isActiveWindow(); }, 5000));
    QWidget* projekt = ProjektFenster->SBGrid->DG;
    QWidget* ziehungen = GezogeneZahlenForm->SBGrid->DG;
    QWidget* leiste = Frameform->Panel1;
    // a spot of the button bar between the window buttons and the four at its right edge
    const QPoint leer(leiste->width() - 170, 4);
    ASSERT_EQ(leiste->childAt(leer), nullptr);
    const QString rahmen = QStringLiteral("rahmenfenster/rahmen.html");
    const QString hauptanwendung = QStringLiteral("hauptanwendung/hauptanwendung.html");
    const QString gezogene = QStringLiteral("Gezogenezahlen/gezogene.html");
    enum class Zwischen { Nichts, ZeigerAufFokus, KlickAufFokus };
    const struct {
        const char* fall;
        QWidget* fokus;
        QWidget* zeiger;           // where the pointer rests at the press
        QWidget* klick;            // clicked before the press (null: nothing)
        Zwischen zwischen;         // between press and release
        QString seite;
    } faelle[] = {
        {"project grid, pointer on a frame button", projekt, Frameform->VideoHelpBtn, nullptr, Zwischen::Nichts, hauptanwendung},
        {"project grid, pointer on the menu bar", projekt, Frameform->ActionMainMenuBar1, nullptr, Zwischen::Nichts, hauptanwendung},
        {"draws grid, pointer on a frame button", ziehungen, Frameform->ShowAllBtn, nullptr, Zwischen::Nichts, gezogene},
        {"project grid, pointer on itself", projekt, projekt, nullptr, Zwischen::Nichts, hauptanwendung},
        {"a frame button has the focus", Frameform->VideoHelpBtn, projekt, nullptr, Zwischen::Nichts, rahmen},
        {"the menu bar has the focus", Frameform->ActionMainMenuBar1, ziehungen, nullptr, Zwischen::Nichts, rahmen},
        {"the button bar was clicked", projekt, projekt, leiste, Zwischen::Nichts, rahmen},
        {"the menu bar was clicked", ziehungen, ziehungen, Frameform->ActionMainMenuBar1, Zwischen::Nichts, rahmen},
        {"the bar, then the grid was clicked", projekt, projekt, projekt, Zwischen::Nichts, hauptanwendung},
        {"pointer moved from the bar to the grid while F1 is down", projekt, leiste, nullptr, Zwischen::ZeigerAufFokus, hauptanwendung},
        {"the bar clicked, the grid clicked while F1 is down", projekt, projekt, leiste, Zwischen::KlickAufFokus, rahmen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.fokus->setFocus();
        ASSERT_TRUE(f.fokus->hasFocus());
        if (f.klick == projekt) SystemKlick(leiste, leer);
        if (f.klick) {
            SystemKlick(f.klick, f.klick == leiste ? leer : QPoint(4, 4));
            // a click on the menu bar opens a menu: closed again, as a user leaves it
            if (QWidget* menue = QApplication::activePopupWidget()) menue->close();
            f.fokus->setFocus();
            ASSERT_TRUE(f.fokus->hasFocus());
        }
        SystemZeiger(f.zeiger, f.zeiger == leiste ? leer : f.zeiger->rect().center());
        ASSERT_TRUE(f.zeiger->underMouse());
        TestMeldungen::Leeren();
        SystemTasteHalb(f.fokus, Qt::Key_F1, QEvent::KeyPress);
        if (f.zwischen == Zwischen::ZeigerAufFokus) SystemZeiger(f.fokus, f.fokus->rect().center());
        if (f.zwischen == Zwischen::KlickAufFokus) SystemKlick(f.fokus, QPoint(4, 4));
        SystemTasteHalb(f.fokus, Qt::Key_F1, QEvent::KeyRelease);
        ASSERT_EQ(TestMeldungen::Hilfeseiten().size(), 1u);
        EXPECT_TRUE(TestMeldungen::Hilfeseiten()[0].endsWith(QStringLiteral("/hilfe/") + f.seite))
            << TestMeldungen::Hilfeseiten()[0].toStdString();
        // the next case starts with the focus on the frame
        SystemKlick(projekt, QPoint(4, 4));
        Frameform->activateWindow();
        ASSERT_TRUE(WarteBis([] { return Frameform->isActiveWindow(); }, 5000));
    }
    Anwendung::Beenden();
}

// F1 with the help window minimised brings it back: shown normal, with the page asked
// for and the keys, from the frame and from a filter window.
TEST(Hilfe, F1BringsBackTheMinimisedHelp) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "without a window system";
    TestWurzel w;
    THilfeFenster* f = MitOffenerHilfe();
    ASSERT_NE(f, nullptr);
    QWidget* summen = AngemeldetesFenster(QStringLiteral("ZahlensummenForm"));
    ASSERT_NE(summen, nullptr);
    summen->show();
    for (QWidget* fenster : {static_cast<QWidget*>(Frameform), summen}) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        f->showMinimized();
        ASSERT_TRUE(f->isMinimized());
        fenster->activateWindow();
        ASSERT_TRUE(WarteBis([&] { return fenster->isActiveWindow(); }, 5000));
        SystemTaste(fenster, Qt::Key_F1);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isMinimized());
        EXPECT_TRUE(WarteBis([&] { return f->isActiveWindow(); }, 5000));
    }
    EXPECT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/summenfilter/summenfilter.html"))) << HilfeGezeigt().toStdString();
    Anwendung::Beenden();
}

// A help window that was open when a modal dialog came takes clicks while the dialog is
// open (it goes to the dialog as the dialog blocks it), without F1 in the dialog.
// Escape closes the help window, in a dialog and on its own; the dialog stays open.
TEST(Hilfe, HelpOpenBeforeADialogTakesClicksAndEscapeClosesIt) {
    TestWurzel w;
    THilfeFenster* f = MitOffenerHilfe();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    QDialog* dialog = NeueZiehungDialog;
    ImDialog(dialog, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        // the help window opened before: a click on its contents button
        WarteBis([&] { return f->parentWidget() == dialog; }, 5000);
        SystemKlick(f->InhaltBtn, f->InhaltBtn->rect().center());
        EXPECT_TRUE(f->InhaltGezeigt());
        ASSERT_TRUE(f->isVisible());
        f->activateWindow();
        ASSERT_TRUE(WarteBis([&] { return f->isActiveWindow(); }, 5000));
        SystemTaste(f->Browser, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(dialog->isVisible());
        // help asked for in the dialog: Escape closes it as well
        dialog->activateWindow();
        ASSERT_TRUE(WarteBis([&] { return dialog->isActiveWindow(); }, 5000));
        SystemTaste(dialog, Qt::Key_F1);
        ASSERT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/neueziehung/neueziehung.html")));
        ASSERT_TRUE(WarteBis([&] { return f->isActiveWindow(); }, 5000));
        SystemTaste(f, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(dialog->isVisible());
    });
    // on its own
    Frameform->HilfeActionExecute();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->parentWidget(), nullptr);
    ASSERT_TRUE(WarteBis([&] { return f->isActiveWindow(); }, 5000));
    SystemTaste(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    Anwendung::Beenden();
}

// Help asked for again in its dialog after the dialog was moved or grew under it comes
// off the dialog's buttons again (the help window belongs to the dialog already).
TEST(Hilfe, HelpAskedForAgainInItsDialogIsPlacedAgain) {
    TestWurzel w;
    Anwendung::Starten();
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    QDialog* dialog = ExportForm;
    const THilfethema thema(QStringLiteral("Brisolanter.chm::/export/export.html"));
    const auto bedeckt = [&](const QRect& h) {
        std::string knoepfe;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->window() == dialog && h.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                knoepfe += "\"" + b->text().toStdString() + "\" ";
        return knoepfe;
    };
    ImDialog(dialog, [&] {
        Hilfe::Oeffnen(thema, dialog);
        THilfeFenster* f = Hilfe::Fenster();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(WarteBis([&] { return f->isVisible() && f->parentWidget() == dialog; }, 5000));
        EXPECT_EQ(bedeckt(f->frameGeometry()), "");
        // the dialog moved so that its first button lies under the middle of the help
        QAbstractButton* knopf = nullptr;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->window() == dialog) {
                knopf = b;
                break;
            }
        ASSERT_NE(knopf, nullptr);
        const QPoint mitte = knopf->mapToGlobal(knopf->rect().center());
        dialog->move(dialog->pos() + f->frameGeometry().center() - mitte);
        ASSERT_NE(bedeckt(f->frameGeometry()), "");
        Hilfe::Oeffnen(thema, dialog);
        EXPECT_EQ(bedeckt(f->frameGeometry()), "") << "help " << RechteckText(f->frameGeometry()) << ", dialog "
                                                    << RechteckText(dialog->frameGeometry());
    });
    Anwendung::Beenden();
}

// Help asked for in a dialog that is freed as it closes (deleted or deleteLater right
// after, or deleted while open) is not freed with it: the window is handed back, stands
// on its own and serves the frame's help as before.
TEST(Hilfe, HelpOutlivesAShortLivedDialog) {
    TestWurzel w;
    Anwendung::Starten();
    ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
    Frameform->show();
    const THilfethema thema(QStringLiteral("Brisolanter.chm::/neueziehung/neueziehung.html"));
    enum class Ende { Loeschen, SpaeterLoeschen, OffenLoeschen };
    const std::pair<Ende, const char*> faelle[] = {
        {Ende::Loeschen, "deleted after closing"},
        {Ende::SpaeterLoeschen, "deleteLater after closing"},
        {Ende::OffenLoeschen, "deleted while open"},
    };
    for (const auto& [ende, fall] : faelle) {
        SCOPED_TRACE(fall);
        QPointer<QDialog> dialog = new QDialog(ProjektFenster);
        dialog->resize(300, 200);
        bool gezeigt = false;
        QTimer::singleShot(0, dialog, [&, ende = ende] {
            Hilfe::Oeffnen(thema, dialog);
            gezeigt = Hilfe::Fenster() && Hilfe::Fenster()->parentWidget() == dialog && Hilfe::Fenster()->isVisible();
            if (ende == Ende::OffenLoeschen)
                delete dialog.data();
            else
                dialog->reject();
        });
        Meldungen::ModalUeber(dialog, ProjektFenster);
        EXPECT_TRUE(gezeigt);
        if (ende == Ende::Loeschen) delete dialog.data();
        if (ende == Ende::SpaeterLoeschen) {
            dialog->deleteLater();
            ASSERT_TRUE(WarteBis([&] { return dialog.isNull(); }, 5000));
        }
        ASSERT_TRUE(dialog.isNull());
        THilfeFenster* f = Hilfe::Fenster();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->parentWidget(), nullptr);
        EXPECT_TRUE(HilfeGezeigt().endsWith(QStringLiteral("/hilfe/neueziehung/neueziehung.html")));
        RahmenhilfeGeht(f);
        f->close();
    }
    Anwendung::Beenden();
}

// On a desktop with a window manager the help window from a dialog lies beside the
// dialog: it covers neither the dialog nor its buttons and lies wholly on the screen,
// for help asked for in the dialog and for help that was open (over the dialog's place)
// when the dialog came; on a large and on a small screen.
TEST(Hilfe, HelpBesideADialogCoversNeitherItNorLeavesTheScreen) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestWurzel w;
        // the passing place held for every window the program shows
        const TDurchgangsplatz durchgang;
        Anwendung::Starten();
        ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
        Frameform->showMaximized();
        ASSERT_TRUE(WarteBis([] { return !XGerahmt(Frameform).isNull() && Bereit == 1; }));
        const QRect schirm = Frameform->screen()->availableGeometry();
        std::cout << "screen " << RechteckText(schirm) << "\n";
        const struct {
            QDialog* dialog;
            bool vorher;  // the help window open before the dialog, where the dialog shows
        } faelle[] = {
            {NeueZiehungDialog, false}, {ExportForm, false}, {OptimierungForm, false}, {NeueZiehungDialog, true},
        };
        for (const auto& fall : faelle) {
            QDialog* dialog = fall.dialog;
            SCOPED_TRACE(dialog->windowTitle().toStdString() + (fall.vorher ? " (help open before)" : ""));
            if (fall.vorher) {
                Frameform->HilfeActionExecute();
                THilfeFenster* f = Hilfe::Fenster();
                ASSERT_TRUE(WarteBis([&] { return !XGerahmt(f).isNull(); }));
                // over the middle of the screen, where the dialog will show
                f->move(schirm.center() - QPoint(f->width() / 2, f->height() / 2));
                ASSERT_TRUE(WarteBis([&] { return XGerahmt(f).contains(schirm.center()); }));
            }
            ImDialog(dialog, [&] {
                // F1 goes to the dialog, which must have the keys for it; a help window open
                // before may keep them (it comes to the dialog all the same)
                ASSERT_TRUE(WarteBis(
                    [&] { return !XGerahmt(dialog).isNull() && (fall.vorher || dialog->isActiveWindow()); }));
                if (!fall.vorher) SystemTaste(dialog, Qt::Key_F1);
                THilfeFenster* f = Hilfe::Fenster();
                ASSERT_NE(f, nullptr);
                ASSERT_TRUE(WarteBis([&] { return f->parentWidget() == dialog && !XGerahmt(f).isNull(); }));
                // the window manager has placed both (the places as the program set them, or
                // its own), and they have settled on the X server
                const QRect d = XGerahmtRuhig(dialog);
                const QRect h = XGerahmtRuhig(f);
                ASSERT_FALSE(d.isNull() || h.isNull())
                    << "the X server: help " << RechteckText(XGerahmt(f)) << ", dialog " << RechteckText(XGerahmt(dialog))
                    << "; the program: help " << RechteckText(f->frameGeometry()) << ", dialog "
                    << RechteckText(dialog->frameGeometry());
                EXPECT_TRUE(schirm.contains(h) && !h.intersects(d))
                    << "help " << RechteckText(h) << ", dialog " << RechteckText(d) << ", screen " << RechteckText(schirm);
                std::cout << dialog->windowTitle().toStdString() << ": dialog " << RechteckText(d) << ", help " << RechteckText(h)
                          << "\n";
                for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
                    if (!b->isVisible() || b->window() != dialog) continue;
                    EXPECT_FALSE(h.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
                }
                // it takes clicks
                SystemKlick(f->InhaltBtn, f->InhaltBtn->rect().center());
                EXPECT_TRUE(f->InhaltGezeigt());
                f->close();
            });
        }
        Anwendung::Beenden();
        // the passing place was held (else nothing above tested the program with it)
        EXPECT_GT(durchgang.Gepflanzt(), 0);
        return;
    }
    for (const QSize bildschirm : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(bildschirm.width()) + "x" + std::to_string(bildschirm.height()));
        AufXServerPruefen(QStringLiteral("Hilfe.HelpBesideADialogCoversNeitherItNorLeavesTheScreen"), true, bildschirm);
    }
}

// On a desktop with a window manager the help window from a dialog that fills the
// screen, or leaves beside it only a strip narrower than the help's minimum (no side has
// room for it, not even at its minimum size), lies wholly on the screen, over the dialog
// and off its buttons, at its size or its minimum size, for help asked for in the
// dialog and help open before the dialog came; after the dialog closes it stays on the
// screen.
TEST(Hilfe, HelpOverADialogThatFillsTheScreenStaysOnIt) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestWurzel w;
        // the passing place held for every window the program shows
        const TDurchgangsplatz durchgang;
        Anwendung::Starten();
        ProgrammOrdner = QStringLiteral(BRISO_HILFEQUELLE "/../");
        Frameform->show();
        ASSERT_TRUE(WarteBis([] { return !XGerahmt(Frameform).isNull() && Bereit == 1; }));
        const QRect schirm = Frameform->screen()->availableGeometry();
        QDialog* dialog = ExportForm;
        const struct {
            const char* fall;
            QRect dialog;  // with its frame
        } faelle[] = {
            {"a dialog that fills the screen", schirm},
            // beside it a strip narrower than the help's minimum width
            {"a dialog that leaves a narrow strip", QRect(schirm.topLeft(), schirm.size() - QSize(200, 0))},
        };
        for (const auto& fall : faelle) {
            for (const bool vorher : {false, true}) {
                SCOPED_TRACE(std::string(fall.fall) + (vorher ? ", help open before" : ", help asked for in the dialog"));
                if (vorher) {
                    Frameform->HilfeActionExecute();
                    ASSERT_TRUE(WarteBis([] { return !XGerahmt(Hilfe::Fenster()).isNull(); }));
                }
                ImDialog(dialog, [&] {
                    ASSERT_TRUE(WarteBis([&] { return !XGerahmt(dialog).isNull() && !Bildschirm::Rahmen(dialog).isNull(); }))
                        << "the X server: " << RechteckText(XGerahmt(dialog)) << ", the program: "
                        << RechteckText(dialog->frameGeometry()) << " around " << RechteckText(dialog->geometry())
                        << (dialog->isVisible() ? "" : ", hidden") << ", window state " << int(dialog->windowState());
                    // the dialog given its place, its frame included
                    dialog->setGeometry(fall.dialog.marginsRemoved(Bildschirm::Rahmen(dialog)));
                    ASSERT_EQ(XGerahmtEinig(dialog), fall.dialog) << RechteckText(XGerahmt(dialog));
                    if (!vorher) {
                        dialog->activateWindow();
                        ASSERT_TRUE(WarteBis([&] { return dialog->isActiveWindow(); }));
                        SystemTaste(dialog, Qt::Key_F1);
                    } else {
                        // the dialog took it as it came; placed again for the dialog's new size
                        Hilfe::Oeffnen(THilfethema(QStringLiteral("Brisolanter.chm::/export/export.html")), dialog);
                    }
                    THilfeFenster* f = Hilfe::Fenster();
                    ASSERT_NE(f, nullptr);
                    ASSERT_TRUE(WarteBis([&] { return f->parentWidget() == dialog && !XGerahmt(f).isNull(); }));
                    const QRect h = XGerahmtEinig(f);
                    ASSERT_FALSE(h.isNull()) << "the X server: " << RechteckText(XGerahmt(f))
                                             << ", the program: " << RechteckText(f->frameGeometry());
                    EXPECT_TRUE(schirm.contains(h)) << "help " << RechteckText(h) << ", screen " << RechteckText(schirm);
                    // over the dialog it has its size or its minimum size, as far as the screen
                    // lets it (the one that covers fewer of the dialog's buttons); its size as
                    // the X server has it (where the program has it too)
                    const QSize groesse = f->size();
                    const QSize platz = schirm.size() - (h.size() - groesse);
                    EXPECT_TRUE(groesse == THilfeFenster::kGroesse.boundedTo(platz) ||
                                groesse == THilfeFenster::kMindestgroesse.boundedTo(platz))
                        << groesse.width() << "x" << groesse.height();
                    std::cout << "dialog " << RechteckText(XGerahmt(dialog)) << ", help " << RechteckText(h) << "\n";
                    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
                        if (!b->isVisible() || b->window() != dialog) continue;
                        EXPECT_FALSE(h.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
                    }
                });
                THilfeFenster* f = Hilfe::Fenster();
                ASSERT_NE(f, nullptr);
                ASSERT_TRUE(f->isVisible());
                const QRect h = XGerahmtEinig(f);
                EXPECT_TRUE(!h.isNull() && schirm.contains(h))
                    << "after the dialog: help " << RechteckText(h) << ", screen " << RechteckText(schirm)
                    << "; the X server: " << RechteckText(XGerahmt(f)) << ", the program: "
                    << RechteckText(f->frameGeometry()) << " around " << RechteckText(f->geometry())
                    << ", its window " << (f->windowHandle() && f->windowHandle()->isExposed() ? "exposed" : "not exposed");
                f->close();
            }
        }
        Anwendung::Beenden();
        // the passing place was held (else nothing above tested the program with it)
        EXPECT_GT(durchgang.Gepflanzt(), 0);
        return;
    }
    for (const QSize bildschirm : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(bildschirm.width()) + "x" + std::to_string(bildschirm.height()));
        AufXServerPruefen(QStringLiteral("Hilfe.HelpOverADialogThatFillsTheScreenStaysOnIt"), true, bildschirm);
    }
}
