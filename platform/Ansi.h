#pragma once
// Text in the Windows-1252 code page, the "ANSI" encoding of every text file the
// program reads or writes (draw files, settings, exports). Our own table: Qt does
// not guarantee a windows-1252 codec on every build.
#include <QByteArray>
#include <QString>

namespace Ansi {

// Bytes in Windows-1252 to text. The five undefined bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control characters of the same value, as the Windows
// conversion does, so every byte sequence round-trips.
QString zuText(const QByteArray& bytes);
QString zuText(const char* data, qsizetype laenge);

// Text to Windows-1252 bytes; characters outside the code page become '?'.
QByteArray zuAnsi(const QString& text);

// The text as it survives a trip through the code page (what an ANSI short text holds).
QString ansiGefiltert(const QString& text);

} // namespace Ansi
