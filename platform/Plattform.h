#pragma once
// The services of the operating system that the program uses, in one place:
// special folders, the user name, processor features, the install folder and the
// machine-wide settings of the installation, memory and disk figures.
#include <QString>
#include <cstdint>
#include <optional>

class QSaveFile;

namespace Plattform {

// Special folders, without a trailing separator. On this system:
//  common application data -> the user's XDG data folder (~/.local/share),
//  documents and common documents -> the user's documents folder.
// An unavailable folder gives the empty text.
QString GemeinsamerAnwendungsdatenOrdner();
QString DokumenteOrdner();
QString GemeinsamerDokumenteOrdner();

// Every folder of the program, and the machine-wide settings, beneath one root
// (tests and portable use): <root>/appdata, <root>/documents,
// <root>/commondocuments, <root>/etc. An empty root restores the system folders.
void SetzeTestWurzel(const QString& wurzel);
QString TestWurzel();

QString Benutzername();

// 1 when the processor reports SSE4.2 (CPUID leaf 1, ECX bit 20), else 0.
uint8_t HatSSE42();

// The machine-wide settings of the installation: an INI file
// "<config dir>/Brisolanter50/Brisolanter50.ini" in the system's XDG configuration
// folders (/etc/xdg unless XDG_CONFIG_DIRS says otherwise), section "Brisolanter50".
// Only read, never written by the program.
QString InstallationsEinstellungsDatei();
QString InstallationsEinstellung(const QString& key, const QString& def = QString());

// The install folder: key "Application" of the machine-wide settings when it names
// an existing folder, else the folder of the running program. Always absolute,
// always ending in '/'.
QString InstallOrdner();

// Base address of the download server, e.g. "http://www.brisolanter.de": key
// "Downloadserver" of the machine-wide settings.
QString DownloadServer();

// Figures for the system check.
uint64_t PhysischerSpeicher();              // bytes of physical memory
int AnzahlProzessoren();
int64_t FreierPlatz(const QString& ordner);  // bytes free on the drive of the folder, -1 unknown
QString Betriebssystem();                   // a readable name of the operating system

// Whether the computer has a connection beyond the local network: the system's
// network reachability where it reports one; when nothing can be told, online.
bool IstOnline();
// Tests: a fixed answer of IstOnline (std::nullopt asks the system again).
void SetzeOnlineTest(std::optional<bool> online);

// Adds a trailing '/' when missing (an empty text stays empty).
QString MitTrenner(const QString& ordner);

// The first of stamm + endung, stamm + "_2" + endung, ... "_<hoechstens>" that no file
// (nor a dangling link) has and that is not vermeiden; empty when all are taken.
QString FreierDateiname(const QString& stamm, const QString& endung, const QString& vermeiden = QString(),
                        int hoechstens = 999);

// What a failed system call (errno) means, in German, for the program's messages.
QString SystemfehlerText(int fehlernummer);

// Ends a save through a QSaveFile: what the file still buffers is written first,
// and the new file replaces the old one only when that succeeded. (QSaveFile::commit
// does not see a failure of this last write, on a full disk for one, and would put a
// short or empty file in place of the old one.) On false the old file is as it was,
// the new one is discarded when f goes, and f.errorString() tells why.
bool SpeicherdateiAbschliessen(QSaveFile& f);

} // namespace Plattform
