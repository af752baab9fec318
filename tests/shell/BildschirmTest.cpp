// Windows whose places were stored on a larger screen open wholly on a smaller one
// (title bar and status bars on it), and the settings keep the stored places until a
// window is moved.
#include "common/TestUmgebung.h"
#include "common/XServer.h"
#include "filters/number/windows/ZweierForm.h"
#include "platform/IniDatei.h"
#include "platform/windows/Bildschirm.h"
#include "platform/windows/Meldungen.h"
#include "project/windows/TempWnd.h"
#include "shell/windows/Anwendung.h"
#include "shell/windows/Frame.h"
#include "shell/windows/StatusBar.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

// Places as a screen of 1600 x 1000 left them: the main window with its designed size,
// the temporary window and the pair filter near the lower right corner.
const QByteArray kGrosserSchirm = "[Brisolanter]\r\nApp_Left=135\r\nApp_Top=174\r\nApp_Width=1332\r\nApp_Height=707\r\n"
                                  "[Temp_Fenster]\r\nLeft=1150\r\nTop=560\r\nWidth=389\r\nHeight=382\r\n"
                                  "[Zweier_Filter]\r\nLeft=1180\r\nTop=520\r\nWidth=400\r\nHeight=420\r\n";

// Left, Top, Width, Height of a section as the settings file holds them.
QRect gespeichert(const QString& abschnitt, const QString& praefix = QString()) {
    const TMemIniFile ini(EinstellungsDatei());
    auto w = [&](const char* k) { return ini.ReadInteger(abschnitt, praefix + QLatin1String(k), -99999); };
    return QRect(w("Left"), w("Top"), w("Width"), w("Height"));
}

struct TFensterFall {
    const char* name;
    std::function<QWidget*()> fenster;
    QString abschnitt, praefix;
    QRect platz;  // as kGrosserSchirm stores it
};

std::vector<TFensterFall> fensterFaelle() {
    return {{"the main window", [] { return static_cast<QWidget*>(Frameform); }, "Brisolanter", "App_", {135, 174, 1332, 707}},
            {"the temporary window (grid and place)", [] { return static_cast<QWidget*>(TempWndForm); }, "Temp_Fenster", "",
             {1150, 560, 389, 382}},
            {"the pair filter", [] { return static_cast<QWidget*>(ZweierForm); }, "Zweier_Filter", "", {1180, 520, 400, 420}}};
}

std::string punktText(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

// Every status bar of the window shown lies on the screen.
std::string statusleistenDraussen(QWidget* w, const QRect& schirm) {
    std::string draussen;
    for (QWidget* s : w->findChildren<QWidget*>()) {
        if (!dynamic_cast<TStatusBar*>(s) || !s->isVisible()) continue;
        const QRect r(s->mapToGlobal(QPoint(0, 0)), s->size());
        if (!schirm.contains(r)) draussen += s->objectName().toStdString() + " at " + RechteckText(r) + "; ";
    }
    return draussen;
}

// Resizes a dialog as it shows (as a message box takes the size of its text then).
class TGroesseBeimZeigen : public QObject {
public:
    TGroesseBeimZeigen(QWidget* w, QSize groesse) : QObject(w), fGroesse(groesse) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) static_cast<QWidget*>(o)->resize(fGroesse);
        return false;
    }

private:
    QSize fGroesse;
};

} // namespace

// The geometry alone: a rectangle moved onto the screen, shrunk where it is larger,
// never below its minimum (then its top left corner lies on the screen).
TEST(Bildschirm, ARectangleComesOntoTheScreenAndShrinksNoFurtherThanItsMinimum) {
    const QRect schirm(0, 0, 1280, 770);
    const struct {
        const char* fall;
        QRect aussen, schirm;
        QSize mindestens;
        QRect erwartet;
    } faelle[] = {
        {"on the screen: unchanged", {100, 50, 800, 600}, schirm, {100, 100}, {100, 50, 800, 600}},
        {"off the right and bottom: moved back", {900, 500, 800, 600}, schirm, {100, 100}, {480, 170, 800, 600}},
        {"off the left and top: moved back", {-300, -40, 800, 600}, schirm, {100, 100}, {0, 0, 800, 600}},
        {"wider than the screen: as wide", {135, 174, 1342, 737}, schirm, {100, 100}, {0, 33, 1280, 737}},
        {"taller than the screen: as tall", {10, 500, 300, 900}, schirm, {100, 100}, {10, 0, 300, 770}},
        {"minimum larger than the screen: top left on it", {200, 300, 1500, 900}, schirm, {1400, 800}, {0, 0, 1400, 800}},
        {"a screen at an offset", {2900, 1300, 400, 300}, {1280, 200, 1280, 770}, {100, 100}, {2160, 670, 400, 300}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(Bildschirm::AufSchirm(f.aussen, f.schirm, f.mindestens), f.erwartet);
    }
}

// On the test screen (offscreen, narrower than the main window's stored width):
// windows whose stored places lie off it come onto it when shown, also when shown
// again; nothing moved, the settings keep the stored places; a window moved after
// that stays where it was put when hidden and shown again, and stores its new place.
TEST(Bildschirm, StoredPlacesOffTheScreenAreKeptUntilTheWindowIsMoved) {
    TestWurzel w;
    EinstellungenSchreiben(kGrosserSchirm);
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(schirm.width(), 1332);
    Anwendung::Starten();
    for (const TFensterFall& f : fensterFaelle()) {
        SCOPED_TRACE(f.name);
        QWidget* fenster = f.fenster();
        ASSERT_NE(fenster, nullptr);
        fenster->show();
        EXPECT_TRUE(schirm.contains(fenster->frameGeometry())) << RechteckText(fenster->frameGeometry());
    }
    // hidden and shown again: still on the screen, and still unmoved
    ZweierForm->hide();
    ZweierForm->show();
    EXPECT_TRUE(schirm.contains(ZweierForm->frameGeometry())) << RechteckText(ZweierForm->frameGeometry());
    // the user puts the temporary window and the pair filter elsewhere, once they are
    // on the screen; hidden and shown again, each stays where the user put it
    const QPoint neu(40, 30);
    for (QWidget* fenster : {static_cast<QWidget*>(TempWndForm), static_cast<QWidget*>(ZweierForm)}) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        ASSERT_TRUE(WarteBis([&] { return fenster->windowHandle()->isExposed(); }));
        fenster->move(neu);
        fenster->hide();
        fenster->show();
        ASSERT_TRUE(WarteBis([&] { return fenster->windowHandle()->isExposed(); }));
        EXPECT_EQ(punktText(fenster->pos()), punktText(neu));
    }
    Anwendung::Beenden();
    for (const TFensterFall& f : fensterFaelle()) {
        SCOPED_TRACE(f.name);
        if (f.abschnitt != QLatin1String("Brisolanter"))
            EXPECT_EQ(punktText(gespeichert(f.abschnitt, f.praefix).topLeft()), punktText(neu));
        else
            EXPECT_EQ(gespeichert(f.abschnitt, f.praefix), f.platz);
    }
}

// A dialog shown through Meldungen::ModalUeber lies wholly on the screen once it is
// shown, also one placed by hand partly off it, and one that grows as it shows.
TEST(Bildschirm, ADialogShownPartlyOffTheScreenComesOntoIt) {
    TestWurzel w;
    Anwendung::Starten();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* fall;
        QPoint ort;
        QSize groesse, beimZeigen;  // its size, and the size it takes as it shows
    } faelle[] = {
        {"placed off the lower right corner", schirm.bottomRight() - QPoint(150, 100), {400, 300}, {400, 300}},
        {"placed off the upper left corner", schirm.topLeft() - QPoint(200, 80), {400, 300}, {400, 300}},
        {"grows off the screen as it shows", schirm.bottomRight() - QPoint(420, 320), {400, 300}, {600, 500}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QDialog d;
        d.resize(f.groesse);
        d.move(f.ort);
        TGroesseBeimZeigen wachsen(&d, f.beimZeigen);
        QRect platz;
        QSize groesse;
        QTimer::singleShot(0, &d, [&] {
            WarteBis([&] { return d.windowHandle() && d.windowHandle()->isExposed(); }, 5000);
            platz = d.frameGeometry();
            groesse = d.size();
            d.reject();
        });
        Meldungen::ModalUeber(&d, Frameform);
        EXPECT_TRUE(schirm.contains(platz)) << RechteckText(platz) << " on " << RechteckText(schirm);
        // moved, not shrunk, where it fits
        EXPECT_EQ(groesse, f.beimZeigen);
    }
    Anwendung::Beenden();
}

// On a desktop of 1280 x 800 with a window manager: the places a screen of 1600 x 1000
// left come onto the screen with the window manager's frame (title bar and status
// bars on the screen's available area); the settings keep them when nothing moved.
TEST(Bildschirm, StoredPlacesOfALargerScreenOpenWhollyOnASmallerOne) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestWurzel w;
        // the passing place held for every window the program shows
        const TDurchgangsplatz durchgang;
        EinstellungenSchreiben(kGrosserSchirm);
        Anwendung::Starten();
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        std::cout << "screen " << RechteckText(schirm) << "\n";
        for (const TFensterFall& f : fensterFaelle()) {
            SCOPED_TRACE(f.name);
            QWidget* fenster = f.fenster();
            fenster->show();
            // shown, framed, and settled where the program and the window manager agree it lies
            const QRect r = XGerahmtEinig(fenster);
            EXPECT_FALSE(r.isNull()) << "the X server: " << RechteckText(XGerahmt(fenster))
                                     << ", the program: " << RechteckText(fenster->frameGeometry());
            EXPECT_TRUE(schirm.contains(r)) << RechteckText(r) << " on " << RechteckText(schirm);
            std::cout << f.name << ": " << RechteckText(r) << "\n";
            WarteBis([&] { return statusleistenDraussen(fenster, schirm).empty(); }, 5000);
            EXPECT_EQ(statusleistenDraussen(fenster, schirm), "");
        }
        Anwendung::Beenden();
        for (const TFensterFall& f : fensterFaelle()) EXPECT_EQ(gespeichert(f.abschnitt, f.praefix), f.platz) << f.name;
        // the passing place was held (else nothing above tested the program with it)
        EXPECT_GT(durchgang.Gepflanzt(), 0);
        return;
    }
    AufXServerPruefen(QStringLiteral("Bildschirm.StoredPlacesOfALargerScreenOpenWhollyOnASmallerOne"), true,
                      QSize(1280, 800));
}

namespace {
// Calls tun at the first exposure of w's window, and notes each place the window has
// after that.
class TBeiBelichtung : public QObject {
public:
    TBeiBelichtung(QWidget* w, std::function<void()> tun) : fFenster(w), fTun(std::move(tun)) {
        w->winId();
        w->windowHandle()->installEventFilter(this);
    }
    std::vector<QPoint> plaetze;  // the window's places after tun
    bool getan = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && !getan && fFenster->isVisible()) {
            getan = true;
            fTun();
        } else if (e->type() == QEvent::Move && getan) {
            plaetze.push_back(fFenster->windowHandle()->position());
        }
        return false;
    }

private:
    QWidget* fFenster;
    std::function<void()> fTun;
};

// Notes what zaehlen gives when w's window is told it is no longer exposed after w was
// shown again (the word of its hiding, which comes later).
class TBeiUnbelichtet : public QObject {
public:
    TBeiUnbelichtet(QWidget* w, std::function<int()> zaehlen) : fFenster(w), fZaehlen(std::move(zaehlen)) {
        w->installEventFilter(this);
        w->windowHandle()->installEventFilter(this);
    }
    bool gesehen = false;
    int wert = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o == fFenster) fGezeigt = true;
        if (e->type() == QEvent::Expose && fGezeigt && !gesehen && !fFenster->windowHandle()->isExposed()) {
            gesehen = true;
            wert = fZaehlen();
        }
        return false;
    }

private:
    QWidget* fFenster;
    std::function<int()> fZaehlen;
    bool fGezeigt = false;
};
} // namespace

// On a desktop with a window manager, the program holding the place each window passed
// through while it was framed: the place is read from the X server once as a window is
// first exposed, also for a window shown and hidden before, and once again for a window
// hidden and shown again at once; a window the program moves
// just after that takes the place it was moved to (never back at the place it had
// before), and a window kept on the screen comes back onto it.
TEST(Bildschirm, ThePlaceFromTheXServerIsReadOnceAndNeverOlderThanTheProgramsOwn) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        {
            SCOPED_TRACE("shown and hidden five times before its exposure, then shown");
            const TDurchgangsplatz durchgang;
            QWidget w;
            w.resize(300, 200);
            const int vorher = Bildschirm::XPlatzLesungen();
            // shown as the program has it (Show and Hide as for any window), not mapped:
            // the window manager's own handling of windows mapped and withdrawn again
            // before it took them is not what is tested here
            w.setAttribute(Qt::WA_DontShowOnScreen);
            for (int i = 0; i < 5; ++i) {
                w.show();
                w.hide();
            }
            QCoreApplication::processEvents();
            w.setAttribute(Qt::WA_DontShowOnScreen, false);
            w.show();
            ASSERT_TRUE(WarteBis([&] { return !XGerahmt(&w).isNull() && w.windowHandle()->isExposed(); }))
                << "frame extents " << XEigenschaft(w.winId(), QStringLiteral("_NET_FRAME_EXTENTS")).size()
                << " values, framed " << RechteckText(XGerahmt(&w)) << ", exposed " << w.windowHandle()->isExposed()
                << ", windows the window manager lists " << XEigenschaft(0, QStringLiteral("_NET_CLIENT_LIST")).size();
            // exposed again as it grows: read only as it was first exposed
            for (int i = 1; i <= 3; ++i) {
                w.resize(300 + 40 * i, 200 + 30 * i);
                WarteBis([&] { return XGerahmt(&w).width() >= 300 + 40 * i; }, 5000);
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(Bildschirm::XPlatzLesungen() - vorher, 1);
        }
        // Hidden and shown again at once after it was exposed (as a window handed to
        // another owner is): the window system's word that it is no longer exposed
        // comes after the showing, and is no exposure; its place is read as it is
        // exposed again.
        const struct {
            const char* name;
            bool gehalten;  // kept on the screen
            bool eigner;    // handed from an owner to none, as the help is
        } wieder[] = {
            {"hidden and shown again at once", false, false},
            {"kept on the screen, hidden and shown again at once", true, false},
            {"handed to no owner and shown again at once", false, true},
        };
        for (const auto& fall : wieder) {
            SCOPED_TRACE(fall.name);
            QWidget eigner;
            QWidget w(fall.eigner ? &eigner : nullptr, Qt::Window);
            w.setGeometry(QRect(schirm.center() - QPoint(150, 100), QSize(300, 200)));
            if (fall.gehalten) Bildschirm::AufSchirmHalten(&w);
            w.show();
            const QRect zuerst = XGerahmtEinig(&w);
            ASSERT_FALSE(zuerst.isNull());
            const TDurchgangsplatz durchgang;
            const int vorher = Bildschirm::XPlatzLesungen();
            // the reads until the word that the window hidden is no longer exposed came
            TBeiUnbelichtet unbelichtet(&w, [&] { return Bildschirm::XPlatzLesungen() - vorher; });
            if (fall.eigner) {
                const QRect platz = w.geometry();
                w.setParent(nullptr, w.windowFlags());
                w.setGeometry(platz);
            } else {
                w.hide();
            }
            w.show();
            const QRect r = XGerahmtEinig(&w);
            EXPECT_EQ(r, zuerst) << "the X server: " << RechteckText(XGerahmt(&w)) << ", the program: "
                                 << RechteckText(w.geometry());
            EXPECT_EQ(Bildschirm::XPlatzLesungen() - vorher, 1);
            ASSERT_TRUE(unbelichtet.gesehen) << "no word that the window is no longer exposed after it was shown again";
            EXPECT_EQ(unbelichtet.wert, 0) << "read as it was no longer exposed";
            EXPECT_GT(durchgang.Gepflanzt(), 0);
        }
        // A window of 300 x 200, its place read as it is first exposed. Moved by the
        // program just after that: to a place on the screen it stays there, and a window
        // kept on the screen moved partly off it comes back onto it at once (at the first
        // place it learns after its showing, not only at the place told); never back at
        // the place it had before. A window kept on the screen and put partly off it
        // before it shows is brought onto it with its frame as it is exposed: from the
        // place read, not from the passing one, and also where the program had the place
        // right already (then nothing is told, and nothing waited for).
        struct TFall {
            const char* name;
            bool gehalten;     // kept on the screen
            bool durchgang;    // the passing place held until its exposure
            bool vorher;       // put at ziel before it shows, else moved there as it is exposed
            QPoint ziel;
        };
        const QPoint mitte(schirm.center().x(), schirm.center().y() - 150);
        const QPoint rechts(schirm.right() - 100, schirm.center().y() - 150);
        const QPoint ecke(schirm.right() - 299, schirm.bottom() - 199);
        const TFall faelle[] = {
            {"moved on the screen", false, true, false, mitte},
            {"kept on the screen, moved partly off it", true, true, false, rechts},
            {"kept on the screen, put partly off it", true, true, true, rechts},
            {"kept on the screen, put at the corner, its place right", true, false, true, ecke},
        };
        for (const TFall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            std::optional<TDurchgangsplatz> durchgang;
            if (fall.durchgang) durchgang.emplace();
            QWidget w;
            w.resize(300, 200);
            if (fall.vorher) w.move(fall.ziel);
            if (fall.gehalten) Bildschirm::AufSchirmHalten(&w);
            TBeiBelichtung bei(&w, [&] {
                if (!fall.vorher) w.move(fall.ziel);
            });
            const int vorher = Bildschirm::XPlatzLesungen();
            w.show();
            const QRect r = XGerahmtEinig(&w);
            ASSERT_TRUE(bei.getan);
            ASSERT_FALSE(r.isNull());
            EXPECT_EQ(Bildschirm::XPlatzLesungen() - vorher, 1);
            if (durchgang) {
                EXPECT_GT(durchgang->Gepflanzt(), 0);
            }
            const QPoint ende = w.geometry().topLeft();
            if (fall.gehalten) {
                EXPECT_TRUE(schirm.contains(r)) << RechteckText(r) << " on " << RechteckText(schirm);
            }
            if (fall.ziel == rechts) {
                EXPECT_EQ(r.right(), schirm.right()) << RechteckText(r);
                // a window put before it shows is put by its client window
                EXPECT_EQ(fall.vorher ? ende.y() : r.top(), fall.ziel.y()) << RechteckText(r);
            } else if (fall.ziel == ecke) {
                EXPECT_EQ(r.right(), schirm.right()) << RechteckText(r);
                EXPECT_EQ(r.bottom(), schirm.bottom()) << RechteckText(r);
            } else {
                EXPECT_EQ(r.topLeft(), fall.ziel) << RechteckText(r);
            }
            for (const QPoint& p : fall.vorher ? std::vector<QPoint>{} : bei.plaetze)
                EXPECT_LE(qMin((p - fall.ziel).manhattanLength(), (p - ende).manhattanLength()), 60)
                    << p.x() << "," << p.y() << " after the move to " << fall.ziel.x() << "," << fall.ziel.y();
        }
        return;
    }
    AufXServerPruefen(QStringLiteral("Bildschirm.ThePlaceFromTheXServerIsReadOnceAndNeverOlderThanTheProgramsOwn"), true,
                      QSize(1280, 800));
}
