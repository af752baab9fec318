#include "common/XServer.h"

#include "common/TestUmgebung.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <xcb/xcb.h>

TXLauf AufXServer(const QString& filter, bool fenstermanager, QSize bildschirm) {
    TXLauf e;
    QStringList programme = {QStringLiteral("Xvfb"), QStringLiteral("xprop"), QStringLiteral("xwininfo")};
    if (fenstermanager) programme << QStringLiteral("openbox");
    for (const QString& p : programme)
        if (QStandardPaths::findExecutable(p).isEmpty()) e.fehlt += (e.fehlt.isEmpty() ? QString() : QStringLiteral(", ")) + p;
    if (!e.fehlt.isEmpty()) return e;

    // A server of its own (the first free display) and, when asked, the window manager
    // on it. The manager runs once it has claimed the root window. Now and then, with
    // other tests starting and ending servers at the same time, it cannot open the
    // display it was given: then the server is started anew, on a display of its own.
    QProcess server, manager;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    bool bereit = false;
    QString warum;
    for (int versuch = 1; versuch <= 3; ++versuch) {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(bildschirm.width()).arg(bildschirm.height()),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray anzeige;
        while (!anzeige.contains('\n') && server.waitForReadyRead(30000)) anzeige += server.readAllStandardOutput();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(anzeige.trimmed()));
        bereit = anzeige.contains('\n');
        if (!bereit) {
            warum += QStringLiteral("\n  try %1: Xvfb gave no display").arg(versuch);
        } else if (fenstermanager) {
            manager.setProcessEnvironment(env);
            manager.start(QStringLiteral("openbox"), {});
            bereit = WarteBis(
                [&] {
                    if (manager.state() == QProcess::NotRunning) return true;
                    // claimed the screen (the check window) and done with its start (the
                    // work area, set once the screens are set up, just before it takes the
                    // windows there are): a window mapped while it still starts may be
                    // left unmanaged, never mapped
                    QProcess probe;
                    probe.setProcessEnvironment(env);
                    probe.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK"),
                                                          QStringLiteral("_NET_WORKAREA")});
                    probe.waitForFinished(10000);
                    const QByteArray aus = probe.readAllStandardOutput();
                    return aus.contains("window id") && aus.contains("_NET_WORKAREA(CARDINAL) =");
                },
                30000) &&
                     manager.state() != QProcess::NotRunning;
            if (!bereit)
                warum += QStringLiteral("\n  try %1 on display %2: the window manager %3 (%4)")
                             .arg(versuch)
                             .arg(env.value(QStringLiteral("DISPLAY")))
                             .arg(manager.state() == QProcess::NotRunning ? QStringLiteral("ended") : QStringLiteral("did not claim the screen"))
                             .arg(QString::fromLocal8Bit(manager.readAllStandardOutput() + manager.readAllStandardError()).trimmed());
        }
        if (bereit) break;
        if (manager.state() != QProcess::NotRunning) {
            manager.kill();
            manager.waitForFinished(10000);
        }
        server.terminate();
        server.waitForFinished(10000);
    }
    if (!bereit) e.fehler = (fenstermanager ? QStringLiteral("the window manager did not start") : QStringLiteral("no X server")) + warum;
    if (bereit) {
        QProcess lauf;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        lauf.setProcessEnvironment(env);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        lauf.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        e.fertig = lauf.waitForFinished(600000);
        if (!e.fertig) lauf.kill();
        lauf.waitForFinished(10000);
        e.rc = lauf.exitCode();
        e.ausgabe = QString::fromLocal8Bit(lauf.readAll());
    }
    if (manager.state() != QProcess::NotRunning) {
        manager.terminate();
        manager.waitForFinished(10000);
    }
    server.terminate();
    server.waitForFinished(10000);
    return e;
}

void AufXServerPruefen(const QString& filter, bool fenstermanager, QSize bildschirm) {
    const TXLauf x = AufXServer(filter, fenstermanager, bildschirm);
    if (!x.fehlt.isEmpty()) GTEST_SKIP() << "needs " << x.fehlt.toStdString();
    ASSERT_TRUE(x.fehler.isEmpty()) << x.fehler.toStdString();
    ASSERT_TRUE(x.fertig) << x.ausgabe.toStdString();
    EXPECT_EQ(x.rc, 0) << x.ausgabe.toStdString();
    EXPECT_TRUE(x.ausgabe.contains(QLatin1String("[  PASSED  ] 1 test"))) << x.ausgabe.toStdString();
}

TDurchgangsplatz::TDurchgangsplatz() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    fAn = true;
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

TDurchgangsplatz::~TDurchgangsplatz() {
    if (!fAn) return;
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
}

bool TDurchgangsplatz::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
    const auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow() || w->windowType() == Qt::ToolTip || !w->testAttribute(Qt::WA_WState_Created)) return false;
    const WId id = w->winId();
    std::erase(fUnbelichtet, id);
    // hidden before it was exposed: its places after that are its own
    if (e->type() == QEvent::Show && !w->testAttribute(Qt::WA_DontShowOnScreen)) fUnbelichtet.push_back(id);
    return false;
}

bool TDurchgangsplatz::nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) {
    if (art != "xcb_generic_event_t" || fUnbelichtet.empty()) return false;
    auto* e = static_cast<xcb_generic_event_t*>(nachricht);
    const uint8_t typ = e->response_type & 0x7f;
    if (typ == XCB_EXPOSE) {
        std::erase(fUnbelichtet, WId(reinterpret_cast<xcb_expose_event_t*>(e)->window));
    } else if (typ == XCB_CONFIGURE_NOTIFY) {
        auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
        if (c->event == c->window && std::find(fUnbelichtet.begin(), fUnbelichtet.end(), WId(c->window)) != fUnbelichtet.end()) {
            // the window system takes a place sent as the window manager sends one
            c->response_type |= 0x80;
            c->x = 0;
            c->y = 0;
            ++fGepflanzt;
        }
    }
    return false;
}

std::vector<qulonglong> XEigenschaft(WId fenster, const QString& name) {
    QProcess p;
    const QStringList wo = fenster ? QStringList{QStringLiteral("-id"), QString::number(fenster)} : QStringList{QStringLiteral("-root")};
    p.start(QStringLiteral("xprop"), wo + QStringList{name});
    std::vector<qulonglong> werte;
    if (!p.waitForFinished(30000)) return werte;
    const QString aus = QString::fromLatin1(p.readAllStandardOutput());
    qsizetype i = aus.indexOf(QLatin1String(" = "));
    if (i < 0) i = aus.indexOf(QLatin1String(" # "));
    if (i < 0) return werte;
    for (const QString& t : aus.mid(i + 3).split(QChar(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong w = t.trimmed().toULongLong(&ok, 0);
        if (ok) werte.push_back(w);
    }
    return werte;
}

namespace {
// A client message to the root window, as the window manager takes requests, on the
// program's connection (the test does not link libxcb itself).
bool anDenFenstermanager(QWidget* fenster, const char* art, std::initializer_list<uint32_t> daten) {
    void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!lib || !x11 || !fenster) return false;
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
    xcb_intern_atom_reply_t* a = atomAntwort(c, atom(c, 0, static_cast<uint16_t>(std::strlen(art)), art), nullptr);
    if (!a) return false;
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(fenster->winId());
    e.type = a->atom;
    std::free(a);
    int i = 0;
    for (const uint32_t d : daten) e.data.data32[i++] = d;
    senden(c, 0, wurzeln(setup(c)).data->root,
           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    leeren(c);
    return true;
}
} // namespace

bool XMinimieren(QWidget* fenster) { return anDenFenstermanager(fenster, "WM_CHANGE_STATE", {3 /* IconicState */}); }

bool XAktivieren(QWidget* fenster) {
    // source 2: a user's action (a click, a task bar), which the window manager follows
    // without its guard against stealing the keys
    return anDenFenstermanager(fenster, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
}

namespace {
// The client window's place on the screen as the X server has it; null unless it is
// viewable (the window manager has framed, placed and mapped it).
QRect xPlatz(WId fenster) {
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(fenster)});
    if (!p.waitForFinished(30000)) return {};
    int x = 0, y = 0, b = 0, h = 0, gefunden = 0;
    bool sichtbar = false;
    for (const QString& zeile : QString::fromLatin1(p.readAllStandardOutput()).split(QChar('\n'))) {
        const QString z = zeile.trimmed();
        const QString wert = z.section(QChar(':'), 1).trimmed();
        if (z.startsWith(QLatin1String("Absolute upper-left X:"))) x = wert.toInt(), ++gefunden;
        else if (z.startsWith(QLatin1String("Absolute upper-left Y:"))) y = wert.toInt(), ++gefunden;
        else if (z.startsWith(QLatin1String("Width:"))) b = wert.toInt(), ++gefunden;
        else if (z.startsWith(QLatin1String("Height:"))) h = wert.toInt(), ++gefunden;
        else if (z.startsWith(QLatin1String("Map State:"))) sichtbar = wert == QLatin1String("IsViewable");
    }
    return gefunden == 4 && sichtbar ? QRect(x, y, b, h) : QRect();
}


// The frame, and in client the client window's place.
QRect xGerahmt(QWidget* fenster, QRect* client = nullptr) {
    if (!fenster->isVisible()) return {};
    const WId id = fenster->winId();
    const std::vector<qulonglong> r = XEigenschaft(id, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (r.size() != 4) return {};
    const QRect platz = xPlatz(id);
    if (platz.isNull()) return {};
    if (client) *client = platz;
    return platz.marginsAdded(QMargins(int(r[0]), int(r[2]), int(r[1]), int(r[3])));
}
} // namespace

QRect XGerahmt(QWidget* fenster) { return xGerahmt(fenster); }

std::string WarteRuhig(const std::function<std::string()>& lesen, int ruheMs, int ms, std::string* zuletzt) {
    std::string wert;
    int gleich = 0;
    QElapsedTimer seit, uhr;
    uhr.start();
    std::vector<std::pair<qint64, std::string>> gelesen;
    const bool ruhig = WarteBis(
        [&] {
            const std::string jetzt = lesen();
            if (zuletzt) {
                gelesen.emplace_back(uhr.elapsed(), jetzt);
                while (gelesen.front().first < uhr.elapsed() - 1000) gelesen.erase(gelesen.begin());
            }
            if (jetzt.empty() || jetzt != wert) {
                wert = jetzt;
                gleich = 0;
                seit.start();
                return false;
            }
            return ++gleich >= 2 && seit.elapsed() >= ruheMs;
        },
        ms);
    if (!ruhig && zuletzt) {
        zuletzt->clear();
        for (const auto& [zeit, w] : gelesen) *zuletzt += std::to_string(zeit) + " ms: \"" + w + "\"; ";
    }
    return ruhig ? wert : std::string();
}

namespace {
QRect gerahmtRuhig(QWidget* fenster, bool einig, int ms) {
    QRect r;
    const std::string ruhig = WarteRuhig(
        [&] {
            // the place of the client window (the program may not know the frame yet)
            QRect client;
            r = xGerahmt(fenster, &client);
            return r.isNull() || (einig && client != fenster->geometry()) ? std::string() : RechteckText(r);
        },
        500, ms);
    // the value read last is the settled one
    return ruhig.empty() ? QRect() : r;
}
} // namespace

QRect XGerahmtRuhig(QWidget* fenster, int ms) { return gerahmtRuhig(fenster, false, ms); }

QRect XGerahmtEinig(QWidget* fenster, int ms) { return gerahmtRuhig(fenster, true, ms); }

std::string RechteckText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
