#include "common/TestUmgebung.h"

#include "platform/Plattform.h"
#include "platform/windows/Hilfe.h"
#include "platform/windows/HilfeFenster.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QTimer>
#include <deque>

QString TestDatei(const QString& name) { return QStringLiteral(BRISO_TESTDATEN "/") + name; }

QByteArray TestDateiInhalt(const QString& name) {
    QFile f(TestDatei(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

namespace {
std::vector<Meldungen::Meldung> gMeldungen;
std::deque<QMessageBox::StandardButton> gAntworten;
std::vector<QUrl> gGeoeffnet;
std::vector<QString> gHilfeseiten;
} // namespace

namespace TestMeldungen {

void Installieren() {
    Meldungen::SetzeAntwortgeber([](const Meldungen::Meldung& m) {
        gMeldungen.push_back(m);
        if (!gAntworten.empty()) {
            const auto a = gAntworten.front();
            gAntworten.pop_front();
            return a;
        }
        if (m.knoepfe & QMessageBox::Yes) return QMessageBox::Yes;
        return QMessageBox::Ok;
    });
    Meldungen::SetzeOeffner([](const QUrl& url) {
        gGeoeffnet.push_back(url);
        return true;
    });
    // a test that wants a file answers its dialog itself; no dialog is ever shown
    Meldungen::SetzeDateiwahl([](const Meldungen::DateiAbfrage&) { return QString(); });
    Hilfe::SetzeBeobachter([](const QString& seite) { gHilfeseiten.push_back(seite); });
}

std::vector<Meldungen::Meldung>& Liste() { return gMeldungen; }
std::vector<QUrl>& Geoeffnet() { return gGeoeffnet; }
std::vector<QString>& Hilfeseiten() { return gHilfeseiten; }

void Leeren() {
    gMeldungen.clear();
    gAntworten.clear();
    gGeoeffnet.clear();
    gHilfeseiten.clear();
}

void Antworten(std::vector<QMessageBox::StandardButton> antworten) {
    gAntworten.assign(antworten.begin(), antworten.end());
}

} // namespace TestMeldungen

TestWurzel::TestWurzel() {
    EXPECT_TRUE(fDir.isValid());
    Plattform::SetzeTestWurzel(fDir.path());
    // the file dialogs start afresh, as in a new run
    Meldungen::GewaehlteOrdnerVergessen();
}

TestWurzel::~TestWurzel() { Plattform::SetzeTestWurzel(QString()); }

QString TestWurzel::ZiehungsOrdner() const { return fDir.path() + QStringLiteral("/appdata/Brisolanter50_64Bit/"); }

void TestWurzel::ZiehungsdateienKopieren() const {
    QDir().mkpath(ZiehungsOrdner());
    for (const char* n : {"losa.txt", "lomi.txt"}) {
        QFile::remove(ZiehungsOrdner() + QLatin1String(n));
        QFile::copy(TestDatei(QLatin1String(n)), ZiehungsOrdner() + QLatin1String(n));
        QFile::setPermissions(ZiehungsOrdner() + QLatin1String(n),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }
}

void TestWurzel::InstallationsEinstellungen(const std::vector<std::pair<QString, QString>>& werte) const {
    QByteArray text = "[Brisolanter50]\r\n";
    for (const auto& [k, v] : werte) text += (k + QChar('=') + v).toUtf8() + "\r\n";
    DateiSchreiben(QStringLiteral("etc/Brisolanter50/Brisolanter50.ini"), text);
}

void TestWurzel::DateiSchreiben(const QString& relativ, const QByteArray& inhalt) const {
    const QString pfad = fDir.path() + QChar('/') + relativ;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

QString EinstellungsDatei() {
    GlobalsInitialisieren();
    const QString p = IniDateiName;
    GlobalsFinalisieren();
    return p;
}

void EinstellungenSchreiben(const QByteArray& text) {
    const QString p = EinstellungsDatei();
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

bool WarteBis(const std::function<bool()>& pred, int ms) {
    QDeadlineTimer frist(ms);
    while (!pred()) {
        if (frist.hasExpired()) return false;
        // a short timer lets the loop block, so idle passes run as in the program
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool TasteF1(QWidget* ziel) {
    QKeyEvent ueber(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
    ueber.ignore();
    QCoreApplication::sendEvent(ziel, &ueber);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &los);
    return ueber.isAccepted();
}

QT_BEGIN_NAMESPACE
// QtGui's entries for test input through the window system interface
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace {
int gEingabeZeit = 0;  // the input's timestamps: far enough apart that no click doubles
} // namespace

void SystemKlick(QWidget* ziel, QPoint p) {
    QWindow* fenster = ziel->window()->windowHandle();
    ASSERT_NE(fenster, nullptr);
    const QPointF global = ziel->mapToGlobal(QPointF(p));
    const QPointF lokal = fenster->mapFromGlobal(global);
    gEingabeZeit += 1000;
    qt_handleMouseEvent(fenster, lokal, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, gEingabeZeit);
    qt_handleMouseEvent(fenster, lokal, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, gEingabeZeit + 10);
}

void SystemZeiger(QWidget* ziel, QPoint p) {
    QWindow* fenster = ziel->window()->windowHandle();
    ASSERT_NE(fenster, nullptr);
    const QPointF global = ziel->mapToGlobal(QPointF(p));
    gEingabeZeit += 1000;
    qt_handleMouseEvent(fenster, fenster->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, gEingabeZeit);
}

namespace {

// The text a key types as the window system reports it: the control character of
// Escape, Enter, Tab and Backspace, the character of a printable key (a capital with
// Shift, nothing with Ctrl or Alt); nothing for the other keys.
QString getippt(int taste, Qt::KeyboardModifiers mit) {
    switch (taste) {
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    default: break;
    }
    if (taste < Qt::Key_Space || taste > Qt::Key_AsciiTilde || (mit & (Qt::ControlModifier | Qt::AltModifier)))
        return {};
    const QChar c(taste);
    return QString(mit & Qt::ShiftModifier ? c : c.toLower());
}

} // namespace

void SystemTaste(QWidget* fenster, int taste, Qt::KeyboardModifiers mit) {
    QWindow* w = fenster->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    const QString text = getippt(taste, mit);
    qt_handleKeyEvent(w, QEvent::KeyPress, taste, mit, text, false, 1);
    qt_handleKeyEvent(w, QEvent::KeyRelease, taste, mit, text, false, 1);
}

void SystemTasteHalb(QWidget* fenster, int taste, QEvent::Type art) {
    QWindow* w = fenster->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    qt_handleKeyEvent(w, art, taste, Qt::NoModifier, QString(), false, 1);
}

QString HilfeGezeigt() {
    const THilfeFenster* f = Hilfe::Fenster();
    if (!f || !f->isVisible()) return QString();
    if (!f->FehlendeSeite().isEmpty()) return QStringLiteral("fehlt: ") + f->FehlendeSeite();
    return f->Seite();
}
