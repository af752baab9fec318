#include "common/TestHttpServer.h"
#include "common/TestUmgebung.h"
#include "platform/IniDatei.h"
#include "platform/Plattform.h"
#include "shell/Globals.h"
#include "shell/Linkliste.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/FlowLayout.h"
#include "shell/windows/Frame.h"
#include "shell/windows/PanelClient.h"
#include "shell/windows/Stile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kSection = "Brisolanter";


QString gelesen(const QString& key) { return TMemIniFile(EinstellungsDatei()).ReadString(kSection, key, "<fehlt>"); }

QRect geo(const QWidget* w) { return w->geometry(); }

QStringList angekreuzteStile() {
    QStringList n;
    for (QAction* a : {Frameform->StyleWindowsAction, Frameform->StyleAmethystAction, Frameform->StyleIceBergAction,
                       Frameform->StyleLavenderAction, Frameform->StyleSlateAction, Frameform->Win10})
        if (a->isChecked()) n << a->objectName();
    return n;
}

QColor fensterFarbe() { return QApplication::palette().color(QPalette::Window); }

class Frame : public ::testing::Test {
protected:
    void SetUp() override { TestMeldungen::Leeren(); }
    void TearDown() override {
        Anwendung::Beenden();
        TestMeldungen::Leeren();
    }
    TestWurzel wurzel;
};

} // namespace

TEST_F(Frame, ButtonBarHeightFollowsItsWidthAndHoldsEveryButton) {
    Anwendung::Starten();
    ASSERT_EQ(Anwendung::Hauptfenster(), Frameform);
    Frameform->show();
    const struct {
        int breite, hoehe;
    } faelle[] = {{1332, 38}, {1100, 38}, {1055, 38}, {1054, 76}, {1000, 76}, {609, 76}, {608, 110}, {600, 110}, {460, 110}};
    auto* flow = static_cast<TFlowLayout*>(Frameform->FlowPanel1->layout());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        Frameform->resize(f.breite, 600);
        ASSERT_TRUE(WarteBis([&] { return Frameform->Panel1->width() == f.breite; }));
        EXPECT_EQ(Frameform->Panel1->height(), f.hoehe);
        EXPECT_EQ(Frameform->FlowPanel1->width(), f.breite - 180);
        // all 27 buttons fit into the bar, left of the four buttons at the right edge
        EXPECT_LE(flow->heightForWidth(Frameform->FlowPanel1->width()), f.hoehe);
        EXPECT_GE(Frameform->VideoHelpBtn->x(), Frameform->FlowPanel1->width());
        EXPECT_EQ(Frameform->ShowAllBtn->geometry().right(), f.breite - 5);
        // the client area takes the rest
        EXPECT_EQ(geo(Frameform->PanelClient).top(), Frameform->Panel1->geometry().bottom() + 1);
        EXPECT_EQ(geo(Frameform->PanelClient).bottom(), Frameform->height() - 1);
    }
    // at the narrowest width of each height the buttons take one, two and three rows
    EXPECT_EQ(flow->Zeilen(1055 - 180), 1);
    EXPECT_EQ(flow->Zeilen(609 - 180), 2);
    EXPECT_EQ(flow->Zeilen(460 - 180), 3);
}

TEST_F(Frame, ArrangementFromTheSettingsFile) {
    const struct {
        const char* fall;
        QByteArray ini;  // nullptr: no settings file
        bool horizontal;
        int links;       // width side by side, height one above the other; -1: half, -2: half - 80
        const char* geschrieben;
    } faelle[] = {
        {"no settings file: as designed", {}, true, 626, "Horizontal"},
        {"Horizontal", "[Brisolanter]\r\nAlign=Horizontal\r\n", true, -1, "Horizontal"},
        {"Vertikal", "[Brisolanter]\r\nAlign=Vertikal\r\n", false, -2, "Vertikal"},
        {"another value changes nothing", "[Brisolanter]\r\nAlign=vertikal\r\n", true, 626, "Horizontal"},
        {"no Align key", "[Brisolanter]\r\nStyle=Slate Classico\r\n", true, -1, "Horizontal"},
        {"split of the draws window, side by side", "[Brisolanter]\r\nAlign=Horizontal\r\nLeft_Wnd_Width=400\r\nLeft_Wnd_Height=50\r\n",
         true, 400, "Horizontal"},
        {"split of the draws window, one above the other",
         "[Brisolanter]\r\nAlign=Vertikal\r\nLeft_Wnd_Width=10\r\nLeft_Wnd_Height=300\r\n", false, 300, "Vertikal"},
        {"a split wider than the window", "[Brisolanter]\r\nAlign=Horizontal\r\nLeft_Wnd_Width=99999\r\n", true, 99999,
         "Horizontal"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestWurzel w;
        if (!f.ini.isNull()) EinstellungenSchreiben(f.ini);
        Anwendung::Starten();
        const QWidget* client = Frameform->PanelClient;
        const int W = client->width();
        const int H = client->height();
        EXPECT_EQ(Frameform->Action1->isChecked(), f.horizontal);
        EXPECT_EQ(Frameform->Action4->isChecked(), !f.horizontal);
        if (f.horizontal) {
            const int links = std::min(f.links == -1 ? W / 2 : f.links, W - 4);
            EXPECT_EQ(geo(Frameform->PanelClientLeft), QRect(0, 0, links, H));
            EXPECT_EQ(geo(Frameform->HSplitter), QRect(links, 0, 4, H));
            EXPECT_EQ(geo(Frameform->PanelClientRight), QRect(links + 4, 0, W - links - 4, H));
        } else {
            const int oben = f.links == -2 ? H / 2 - 80 : f.links;
            EXPECT_EQ(geo(Frameform->PanelClientLeft), QRect(0, 0, W, oben));
            EXPECT_EQ(geo(Frameform->HSplitter), QRect(0, oben, W, 4));
            EXPECT_EQ(geo(Frameform->PanelClientRight), QRect(0, oben + 4, W, H - oben - 4));
        }
        Anwendung::Beenden();
        EXPECT_EQ(gelesen("Align"), f.geschrieben);
    }
}

TEST_F(Frame, ArrangementAndPlacementSurviveTheSettingsFile) {
    Anwendung::Starten();
    Frameform->Action4->trigger();
    EXPECT_TRUE(Frameform->Action4->isChecked());
    EXPECT_FALSE(Frameform->Action1->isChecked());
    Frameform->setGeometry(40, 50, 900, 640);
    Anwendung::Beenden();
    EXPECT_EQ(gelesen("Align"), "Vertikal");
    EXPECT_EQ(gelesen("App_Width"), "900");

    Anwendung::Starten();
    EXPECT_TRUE(Frameform->Action4->isChecked());
    EXPECT_EQ(Frameform->geometry(), QRect(40, 50, 900, 640));
    EXPECT_EQ(Frameform->PanelClientLeft->width(), Frameform->PanelClient->width());
    EXPECT_EQ(Frameform->HSplitter->y(), Frameform->PanelClientLeft->height());
    // back to side by side: half the width of the client area
    Frameform->Action1->trigger();
    EXPECT_TRUE(Frameform->Action1->isChecked());
    EXPECT_FALSE(Frameform->Action4->isChecked());
    EXPECT_EQ(Frameform->PanelClientLeft->width(), 450);
    EXPECT_EQ(Frameform->PanelClientLeft->height(), Frameform->PanelClient->height());
    // triggering the ticked arrangement keeps it ticked
    Frameform->Action1->trigger();
    EXPECT_TRUE(Frameform->Action1->isChecked());
    Anwendung::Beenden();
    EXPECT_EQ(gelesen("Align"), "Horizontal");
}

TEST_F(Frame, DraggingTheSplitterMovesTheBorderAndTheLeftPanelKeepsItsWidth) {
    Anwendung::Starten();
    Frameform->show();
    ASSERT_TRUE(WarteBis([] { return Frameform->PanelClient->width() == Frameform->width(); }));
    TSplitter* s = Frameform->HSplitter;
    const int W = Frameform->PanelClient->width();
    auto ziehen = [&](int nachX) {
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 10), s->mapToGlobal(QPointF(2, 10)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &druck);
        const QPointF ziel = s->mapFromParent(QPointF(nachX + 2, 10));
        QMouseEvent zug(QEvent::MouseMove, ziel, s->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &zug);
        QMouseEvent los(QEvent::MouseButtonRelease, ziel, s->mapToGlobal(ziel), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(s, &los);
    };
    ziehen(300);
    EXPECT_EQ(Frameform->PanelClientLeft->width(), 300);
    EXPECT_EQ(Frameform->PanelClientRight->x(), 304);
    ziehen(-50);
    EXPECT_EQ(Frameform->PanelClientLeft->width(), TPanelClient::kMinGroesse);
    ziehen(W + 100);
    EXPECT_EQ(Frameform->PanelClientLeft->width(), W - 4 - TPanelClient::kMinGroesse);
    ziehen(500);
    Frameform->resize(Frameform->width() + 200, Frameform->height());
    ASSERT_TRUE(WarteBis([&] { return Frameform->PanelClient->width() == W + 200; }));
    EXPECT_EQ(Frameform->PanelClientLeft->width(), 500);
    EXPECT_EQ(Frameform->PanelClientRight->width(), W + 200 - 504);
}

TEST_F(Frame, StyleFromTheSettingsFile) {
    const QString lang = QString("Slate Classico") + QString(56, 'x');
    const struct {
        const char* fall;
        QString wert;
        QStringList angekreuzt;
        QString styleName;   // after the start, and written back
        QString aussehen;    // the look applied
    } faelle[] = {
        {"no such style: the look of the start stays", "Nebel", {}, "Nebel", "Amethyst Kamri"},
        {"other case is another name", "slate classico", {}, "slate classico", "Amethyst Kamri"},
        {"cut to 60 characters", lang, {}, lang.left(60), "Amethyst Kamri"},
        {"empty", "", {"StyleIceBergAction"}, "Iceberg Classico", "Iceberg Classico"},
        {"Slate", "Slate Classico", {"StyleSlateAction"}, "Slate Classico", "Slate Classico"},
        {"Windows 10", "Windows10", {"Win10"}, "Windows10", "Windows10"},
        {"Windows", "Windows", {"StyleWindowsAction"}, "Windows", "Windows"},
        {"Lavender", "Lavender Classico", {"StyleLavenderAction"}, "Lavender Classico", "Lavender Classico"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TestWurzel w;
        EinstellungenSchreiben("[Brisolanter]\r\nStyle=" + f.wert.toLatin1() + "\r\n");
        Anwendung::Starten();
        EXPECT_EQ(angekreuzteStile(), f.angekreuzt);
        EXPECT_EQ(StyleName, f.styleName);
        const QColor nachStart = fensterFarbe();
        StilAnwenden(f.aussehen);
        EXPECT_EQ(nachStart, fensterFarbe());
        Anwendung::Beenden();
        EXPECT_EQ(gelesen("Style"), f.styleName);
    }
}

TEST_F(Frame, StyleMenuChoosesTheLookTicksItAndKeepsItForTheNextStart) {
    TestWurzel w;
    Anwendung::Starten();
    Frameform->StyleSlateAction->trigger();
    EXPECT_EQ(angekreuzteStile(), QStringList{"StyleSlateAction"});
    EXPECT_EQ(StyleName, "Slate Classico");
    EXPECT_EQ(Hintergrundfarbe2, TColor(15132387));
    Frameform->StyleAmethystAction->trigger();
    EXPECT_EQ(angekreuzteStile(), QStringList{"StyleAmethystAction"});
    EXPECT_EQ(Hintergrundfarbe2, TColor(15720156));
    Anwendung::Beenden();
    EXPECT_EQ(gelesen("Style"), "Amethyst Kamri");
}

TEST_F(Frame, ResetDeletesExactlyTheSettingsAndTheCaches) {
    Anwendung::Starten();
    const QStringList weg = {"brisolanter50.col", "qzabs.cal", "SStatSim.cal", "SRunSim.cal",
                             "qzabm.cal",         "MStatSim.cal", "MRunSim.cal"};
    const QStringList bleiben = {"SstatSim.cal", "mrunsim.cal", "projekt.cal", "Eingefroren.frz", "qzabs.cal.alt"};
    for (const QString& n : weg + bleiben) wurzel.DateiSchreiben(QDir(wurzel.Pfad()).relativeFilePath(DatenOrdner + n), "x");
    wurzel.ZiehungsdateienKopieren();
    const QString daten = DatenOrdner;

    Frameform->BrisolanterEinstellungenReset->trigger();
    ASSERT_EQ(TestMeldungen::Liste().size(), 1u);
    const Meldungen::Meldung& m = TestMeldungen::Liste()[0];
    EXPECT_EQ(m.art, Meldungen::Art::Warnung);
    EXPECT_EQ(m.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(m.text.startsWith("Diese Funktion setzt alle Einstellungen von Brisolanter          \r\nauf Standardwerte"));
    EXPECT_TRUE(m.text.endsWith(QString::fromUtf8("Möchten Sie Brisolanter jetzt zurücksetzen ?")));
    EXPECT_TRUE(Anwendung::TerminierenAngefordert());
    // the settings file is still there until the program has ended
    EXPECT_TRUE(QFileInfo::exists(daten + "brisolanter50.col"));
    Anwendung::Beenden();
    for (const QString& n : weg) EXPECT_FALSE(QFileInfo::exists(daten + n)) << n.toStdString();
    for (const QString& n : bleiben) EXPECT_TRUE(QFileInfo::exists(daten + n)) << n.toStdString();
    EXPECT_TRUE(QFileInfo::exists(wurzel.ZiehungsOrdner() + "losa.txt"));
    EXPECT_TRUE(QFileInfo::exists(wurzel.ZiehungsOrdner() + "lomi.txt"));

    // answered No: nothing happens, the next end writes the settings as always
    Anwendung::Starten();
    wurzel.DateiSchreiben(QDir(wurzel.Pfad()).relativeFilePath(daten + "qzabs.cal"), "x");
    TestMeldungen::Antworten({QMessageBox::No});
    Frameform->BrisolanterEinstellungenReset->trigger();
    EXPECT_FALSE(Anwendung::TerminierenAngefordert());
    Anwendung::Beenden();
    EXPECT_TRUE(QFileInfo::exists(daten + "brisolanter50.col"));
    EXPECT_TRUE(QFileInfo::exists(daten + "qzabs.cal"));
}

TEST_F(Frame, UpdateStartsOnlyTheInstalledUpdaterThenEnds) {
    const QString install = wurzel.Pfad() + "/opt/briso";
    QDir().mkpath(install);
    wurzel.InstallationsEinstellungen({{"Application", install}});
    const QString marke = wurzel.Pfad() + "/gestartet";
    const QByteArray skript = "#!/bin/sh\necho \"$#\" > '" + marke.toUtf8() + "'\n";
    const struct {
        const char* fall;
        const char* datei;  // written into the install folder
        bool ausfuehrbar;
        bool startet;
    } faelle[] = {
        {"no updater", nullptr, false, false},
        {"only the Windows file name", "BR_Update.exe", true, false},
        {"not executable", "BR_Update", false, false},
        {"the updater", "BR_Update", true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(install + "/BR_Update");
        QFile::remove(install + "/BR_Update.exe");
        QFile::remove(marke);
        if (f.datei) {
            QFile d(install + "/" + f.datei);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(skript);
            d.close();
            d.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             (f.ausfuehrbar ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
        }
        Anwendung::Starten();
        ASSERT_EQ(ProgrammOrdner, install + "/");
        Frameform->BrisolanterUpdateAction->trigger();
        EXPECT_EQ(Anwendung::TerminierenAngefordert(), f.startet);
        if (f.startet) {
            ASSERT_TRUE(WarteBis([&] { return QFileInfo(marke).size() > 0; }));
            QFile m(marke);
            ASSERT_TRUE(m.open(QIODevice::ReadOnly));
            EXPECT_EQ(m.readAll().trimmed(), "0");  // no arguments
        } else {
            EXPECT_FALSE(QFileInfo::exists(marke));
        }
        Anwendung::Beenden();
    }
}

TEST_F(Frame, HelpOpensTheFramesTopicWhenTheHelpIsInstalled) {
    const QString install = wurzel.Pfad() + "/opt/briso";
    QDir().mkpath(install);
    wurzel.InstallationsEinstellungen({{"Application", install}});
    Anwendung::Starten();
    EXPECT_EQ(Frameform->HilfeAction->shortcut(), QKeySequence(Qt::Key_F1));
    const QString seite = install + "/hilfe/rahmenfenster/rahmen.html";
    Frameform->HilfeAction->trigger();
    EXPECT_EQ(HilfeGezeigt(), "fehlt: " + seite);
    wurzel.DateiSchreiben("opt/briso/hilfe/rahmenfenster/rahmen.html", "<html></html>");
    Frameform->HilfeActionExecute();
    EXPECT_EQ(TestMeldungen::Hilfeseiten(), std::vector<QString>({seite, seite}));
    EXPECT_EQ(HilfeGezeigt(), seite);
    EXPECT_TRUE(TestMeldungen::Geoeffnet().empty());
}

TEST_F(Frame, WindowButtonsAndMenusShowTheirWindows) {
    // the buttons in the order of the bar, each with the action it triggers
    const std::vector<std::pair<QString, QString>> knoepfe = {
        {"SpaltenBtn", "SpaltenfilterUnabhaengig"}, {"SpaltenfilterABtn", "Spaltenfilterabhaengig"},
        {"NormalBtn", "ZiffernFilter"},             {"VollsystemBtn", "EinzelzahlenFilter"},
        {"ZahlensummeBtn", "Zahlensummen"},         {"AbstandBtn", "ZahlenabstandFilter"},
        {"RekursivBtn", "RekursiveZahlendifferenzFilter"}, {"MehrlingeBtn", "EinlingeMehrlingeFilter"},
        {"GeradeUngeradeBtn", "GeradeUngeradeFilter"}, {"HoheTiefeBtn", "HoheTiefeFilter"},
        {"RandInnenBtn", "RandInnenFilter"},         {"DekadenBtn", "DekadenFilter"},
        {"VorrundeBtn", "VorrundenFilter"},          {"RueckstandBtn", "RueckstandFilter"},
        {"EinerFilterBtn", "EinerFilter"},           {"ZweierBtn", "ZweierFilter"},
        {"DreierBtn", "DreierFilter"},               {"ViererBtn", "ViererFilter"},
        {"FuenferBtn", "FuenferFilter"},             {"SpiegelBtn", "SpiegelFilter"},
        {"ZyklusBtn", "DifferenzFilter"},            {"EndzahlBtn", "EndzahlenFilter"},
        {"XausYBtn", "XausYFilter"},                 {"AndFilterBtn", "UndFilter"},
        {"TrefferLageBtn", "Action8"},               {"TrefferverlaufBtn", "Action9"},
        {"GarantieSystemeBtn", "Action10"},
    };
    Anwendung::Starten();
    EXPECT_TRUE(Frameform->isEnabled());
    QStringList gezeigt;
    std::vector<std::unique_ptr<QWidget>> fenster;
    for (const auto& [knopf, aktion] : knoepfe) {
        fenster.push_back(std::make_unique<QWidget>());
        Frameform->FensterVerbinden(aktion, fenster.back().get(), [&gezeigt, a = aktion] { gezeigt << a; });
    }
    const QList<QToolButton*> bar = Frameform->FlowPanel1->findChildren<QToolButton*>();
    ASSERT_EQ(bar.size(), 27);
    for (size_t i = 0; i < knoepfe.size(); ++i) {
        SCOPED_TRACE(knoepfe[i].first.toStdString());
        EXPECT_EQ(bar[static_cast<int>(i)]->objectName(), knoepfe[i].first);
        EXPECT_FALSE(bar[static_cast<int>(i)]->toolTip().isEmpty());
        bar[static_cast<int>(i)]->click();
        ASSERT_EQ(gezeigt.size(), static_cast<int>(i) + 1);
        EXPECT_EQ(gezeigt.last(), knoepfe[i].second);
        EXPECT_TRUE(fenster[i]->isVisible());
    }
    // the "&Filter" menu: the same order, but the AND filter after the backlog filter
    QStringList erwartet;
    for (const auto& k : knoepfe)
        if (k.second != "UndFilter") erwartet << k.second;
    erwartet.insert(erwartet.indexOf("RueckstandFilter") + 1, "UndFilter");
    QStringList menue;
    for (QAction* a : Frameform->ActionMainMenuBar1->actions().first()->menu()->actions()) menue << a->objectName();
    EXPECT_EQ(menue, erwartet);
    // a window action not wired yet does nothing
    QWidget sim;
    Frameform->SimulationsFensterAnzeigenAction->trigger();
    EXPECT_FALSE(sim.isVisible());
    Frameform->FensterVerbinden("SimulationsFensterAnzeigenAction", &sim);
    Frameform->SimulationsFensterAnzeigenAction->trigger();
    EXPECT_TRUE(sim.isVisible());
    Anwendung::Beenden();
}

TEST_F(Frame, WebPageAndVideoButtons) {
    TestHttpServer server;
    QByteArray liste;
    for (int i = 0; i < 8; ++i) liste += "http://127.0.0.1:1/video" + QByteArray::number(i) + "\r\n";
    server.Setze(kLinklistePfad, 200, liste);
    wurzel.InstallationsEinstellungen({{"Downloadserver", server.Basis()}, {"Webseite", "http://127.0.0.1:1/\"seite\""}});
    Anwendung::Starten();
    Plattform::SetzeOnlineTest(false);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Frameform->BrisolanterInetBtn),
                               static_cast<QAbstractButton*>(Frameform->YouTubeBtn),
                               static_cast<QAbstractButton*>(Frameform->VideoHelpBtn)})
        b->click();
    EXPECT_TRUE(TestMeldungen::Geoeffnet().empty());
    EXPECT_TRUE(server.Anfragen().isEmpty());
    Plattform::SetzeOnlineTest(true);
    Frameform->BrisolanterInetBtn->click();
    Frameform->YouTubeBtn->click();
    Frameform->VideoHelpBtn->click();
    Plattform::SetzeOnlineTest(std::nullopt);
    std::vector<QUrl> erwartet = {QUrl("http://127.0.0.1:1/%22seite%22"), QUrl("http://127.0.0.1:1/video3"),
                                  QUrl("http://127.0.0.1:1/video5")};
    EXPECT_EQ(TestMeldungen::Geoeffnet(), erwartet);
    EXPECT_EQ(server.Anfragen().size(), 1);
    Anwendung::Beenden();
}
