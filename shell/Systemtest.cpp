#include "shell/Systemtest.h"

#include "platform/Plattform.h"

#include <QSysInfo>
#include <algorithm>

namespace {

// Five dots before "NOK", six before "OK".
TPruefZeile urteil(const QString& anfang, bool ok) {
    return {anfang + (ok ? QStringLiteral(" ......OK") : QStringLiteral(" .....NOK")), ok};
}

} // namespace

TSystemPruefung SystemPruefen(const TSystemFakten& f) {
    TSystemPruefung p;
    const uint64_t mb = f.speicherBytes / 1048576u + 1u;
    p.speicher = urteil(QStringLiteral("Speicher RAM: %1 MB").arg(mb), mb >= 640);
    p.bildschirm = urteil(QStringLiteral("Bildschirm: %1 X %2").arg(f.bildBreite).arg(f.bildHoehe), f.bildBreite >= 1023);
    p.prozessoren = {QStringLiteral("Anzahl Prozessoren : %1").arg(std::min(f.prozessoren, 32)), true};
    p.sse42 = {f.sse42 ? QStringLiteral("SSE 4.2 unterstützung : Ja") : QStringLiteral("SSE 4.2 unterstützung : Nein"),
               f.sse42};
    const int64_t frei = std::max<int64_t>(f.freieBytes, 0);
    p.festplatte = urteil(QStringLiteral("Festplatte: %1 MB").arg(frei / 1048576), frei >= 5000000001LL);
    const bool geeignet = p.speicher.ok && p.bildschirm.ok && p.festplatte.ok;
    p.summe = {geeignet ? QStringLiteral("Computer ist für Brisolanter geeignet!")
                        : QStringLiteral("Computer ist für Brisolanter nicht optimal geeignet!"),
               geeignet};
    return p;
}

TBetriebssystem BetriebssystemErmitteln() {
    TBetriebssystem bs;
    bs.versionText = Plattform::Betriebssystem();
    const QString kernel = QSysInfo::kernelVersion();
    if (!kernel.isEmpty()) bs.versionText += QStringLiteral(", Kernel ") + kernel;
    bs.architektur = QSysInfo::currentCpuArchitecture();
    QString typ = QSysInfo::kernelType();
    if (!typ.isEmpty()) typ[0] = typ[0].toUpper();
    bs.plattform = typ;
    bs.build = kernel;
    const QStringList version = QSysInfo::productVersion().split(QChar('.'));
    bs.major = version.value(0);
    bs.minor = version.size() > 1 ? version[1] : QStringLiteral("0");
    bs.name = QSysInfo::prettyProductName();
    return bs;
}

QStringList SystemInformationsZeilen(const TBetriebssystem& bs) {
    QString architektur = QStringLiteral("Unbekannte Architektur");
    if (bs.architektur == QLatin1String("x86_64")) architektur = QStringLiteral("X64");
    else if (bs.architektur == QLatin1String("i386")) architektur = QStringLiteral("X86");
    return {QString(),
            bs.versionText,
            QStringLiteral("Architektur: ") + architektur,
            QStringLiteral("Platform: ") + bs.plattform,
            QStringLiteral("Build: ") + bs.build,
            QStringLiteral("Major: ") + bs.major,
            QStringLiteral("Minor: ") + bs.minor,
            QStringLiteral("Name: ") + bs.name,
            QStringLiteral("Service Pack - Major: 0"),
            QStringLiteral("Service Pack - Minor: 0")};
}

QStringList InstallationsEintraege(const QString& programmOrdner, const QString& projekteOrdner,
                                   const QString& scripteOrdner, const QString& hilfeOrdner,
                                   const QString& datenOrdner) {
    return {QStringLiteral("Installation: ") + programmOrdner, QStringLiteral("Projekte: ") + projekteOrdner,
            QStringLiteral("Scripte ") + scripteOrdner, QStringLiteral("Hilfe Dateien: ") + hilfeOrdner,
            QStringLiteral("Einstellungen: ") + datenOrdner};
}
