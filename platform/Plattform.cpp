#include "platform/Plattform.h"

#include <cerrno>

#include "platform/IniDatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

QString& wurzel() {
    static QString w;
    return w;
}

QString ohneTrenner(QString p) {
    while (p.size() > 1 && p.endsWith(QChar('/'))) p.chop(1);
    return p;
}

QString unterWurzel(const char* teil) { return wurzel() + QChar('/') + QLatin1String(teil); }

} // namespace

namespace Plattform {

void SetzeTestWurzel(const QString& w) {
    wurzel() = w.isEmpty() ? QString() : ohneTrenner(QDir(w).absolutePath());
}

QString TestWurzel() { return wurzel(); }

QString GemeinsamerAnwendungsdatenOrdner() {
    if (!wurzel().isEmpty()) return unterWurzel("appdata");
    return ohneTrenner(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString DokumenteOrdner() {
    if (!wurzel().isEmpty()) return unterWurzel("documents");
    return ohneTrenner(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString GemeinsamerDokumenteOrdner() {
    if (!wurzel().isEmpty()) return unterWurzel("commondocuments");
    return ohneTrenner(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString Benutzername() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    const QByteArray env = qgetenv("USER");
    return QString::fromLocal8Bit(env);
}

uint8_t HatSSE42() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;
    return (ecx & (1u << 20)) ? 1 : 0;
#else
    return 0;
#endif
}

QString InstallationsEinstellungsDatei() {
    const QString relativ = QStringLiteral("/Brisolanter50/Brisolanter50.ini");
    if (!wurzel().isEmpty()) return unterWurzel("etc") + relativ;
    QString dirs = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_DIRS"));
    if (dirs.isEmpty()) dirs = QStringLiteral("/etc/xdg");
    const QStringList liste = dirs.split(QChar(':'), Qt::SkipEmptyParts);
    for (const QString& d : liste) {
        const QString f = ohneTrenner(d) + relativ;
        if (QFileInfo::exists(f)) return f;
    }
    return liste.isEmpty() ? QStringLiteral("/etc/xdg") + relativ : ohneTrenner(liste.first()) + relativ;
}

QString InstallationsEinstellung(const QString& key, const QString& def) {
    const QString datei = InstallationsEinstellungsDatei();
    if (!QFileInfo::exists(datei)) return def;
    TMemIniFile ini(datei);
    return ini.ReadString(QStringLiteral("Brisolanter50"), key, def);
}

QString MitTrenner(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(QChar('/'))) return ordner;
    return ordner + QChar('/');
}

QString FreierDateiname(const QString& stamm, const QString& endung, const QString& vermeiden, int hoechstens) {
    for (int i = 1; i <= hoechstens; ++i) {
        const QString name = i == 1 ? stamm + endung : stamm + QChar('_') + QString::number(i) + endung;
        if (name != vermeiden && !QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
    return {};
}

QString InstallOrdner() {
    const QString eingestellt = InstallationsEinstellung(QStringLiteral("Application")).trimmed();
    if (!eingestellt.isEmpty()) {
        const QFileInfo fi(eingestellt);
        if (fi.isAbsolute() && fi.isDir()) return MitTrenner(QDir::cleanPath(fi.absoluteFilePath()));
    }
    QString eigen = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (eigen.isEmpty()) eigen = QDir::currentPath();
    return MitTrenner(QDir::cleanPath(QDir(eigen).absolutePath()));
}

QString DownloadServer() {
    QString s = InstallationsEinstellung(QStringLiteral("Downloadserver"), QStringLiteral("http://www.brisolanter.de")).trimmed();
    while (s.endsWith(QChar('/'))) s.chop(1);
    return s;
}

uint64_t PhysischerSpeicher() {
    struct sysinfo si {};
    if (sysinfo(&si) != 0) return 0;
    return static_cast<uint64_t>(si.totalram) * si.mem_unit;
}

int AnzahlProzessoren() { return QThread::idealThreadCount(); }

int64_t FreierPlatz(const QString& ordner) {
    // the file system itself, not the mount table (which a chroot or container may not show)
    const QByteArray pfad = QFile::encodeName(ordner.isEmpty() ? QDir::currentPath() : ordner);
    struct statvfs sv {};
    if (statvfs(pfad.constData(), &sv) != 0) return -1;
    return static_cast<int64_t>(sv.f_bavail) * static_cast<int64_t>(sv.f_frsize);
}

QString Betriebssystem() { return QSysInfo::prettyProductName(); }

QString SystemfehlerText(int fehlernummer) {
    switch (fehlernummer) {
    case ENOENT: return QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR: return QStringLiteral("Der Pfad ist ein Ordner.");
    case EACCES:
    case EPERM: return QStringLiteral("Zugriff verweigert.");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC: return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Der zugeteilte Speicherplatz ist aufgebraucht.");
#endif
    case EEXIST: return QStringLiteral("Die Datei ist bereits vorhanden.");
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang.");
    case EMFILE:
    case ENFILE: return QStringLiteral("Zu viele Dateien sind geöffnet.");
    case EBUSY: return QStringLiteral("Die Datei ist belegt.");
    case EXDEV: return QStringLiteral("Die Datei liegt auf einem anderen Datenträger.");
    case EIO: return QStringLiteral("Ein Lese- oder Schreibfehler des Datenträgers.");
    default: return QStringLiteral("Systemfehler %1.").arg(fehlernummer);
    }
}

bool SpeicherdateiAbschliessen(QSaveFile& f) { return f.flush() && f.commit(); }

} // namespace Plattform
