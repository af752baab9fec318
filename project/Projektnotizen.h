#pragma once
// The project's notes: the text of the notes window, carried by the project file
// as a block of 20000 UTF-16 code units.
#include <QByteArray>
#include <QString>

inline constexpr int kNotizenEinheiten = 20000;
inline constexpr int kNotizenBytes = 2 * kNotizenEinheiten;

// The notes of a new or notes-less project: the file-name part of the project's
// path, then "\r\nGeben Sie hier Notizen über Ihr Projekt ein!".
QString ProjektInfoStandardText(const QString& projektPfad);

// The file's notes block: the first 20000 code units of the text, little-endian,
// zero after its end (40000 bytes).
QByteArray NotizenBlock(const QString& text);
// The text of a notes block (kNotizenBytes bytes): up to its first zero unit.
QString NotizenAusBlock(const char* block);
