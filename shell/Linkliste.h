#pragma once
// The help-video link list: a text file on the download server whose line n
// (counted from 0) holds the web address of help video n. It is fetched the first
// time it is needed in a run, and again while it has not been found good.
#include <QByteArray>
#include <QString>
#include <QStringList>

inline const QString kLinklistePfad = QStringLiteral("/download/linklist.voll");

// How long the download may wait for the server (no byte for this long ends it).
extern int LinklisteZeitlimitMs;

// True when the computer is online (the platform's reachability).
bool IstOnline();

// Fetches the list into Linkliste when LinklisteGeladen is 0 and the computer is
// online. A download that failed, or a list of 70 characters or fewer, leaves
// LinklisteGeladen at 0, so the next call fetches again. Returns the reason of a
// failed download (the caller shows it), else the empty text.
QString LadeLinkliste();

// The list's text as lines: Windows-1252, split at CR LF, LF or CR; a last line
// break makes no empty line.
QStringList LinklistenZeilen(const QByteArray& text);

// Line n of the list as the address to open, every double quote written "%22";
// the empty text when the list has no line n.
QString LinklistenAdresse(const QStringList& liste, int zeile);
