/*
 * Converts between Windows-1252 bytes and QString, one byte for one UTF-16 unit, so lengths and
 * positions stay the same in both directions. Outside 0x80..0x9F the value is taken over as it is.
 * Inside that range one table serves both ways: decoding indexes it, encoding searches it.
 */
#include "platform/Ansi.h"

#include <array>

namespace {

// 0x80..0x9F; the undefined positions hold the C1 control of the same value.
constexpr std::array<char16_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char zeichenNachAnsi(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The index found gives the byte: U+20AC stands at 0 and becomes 0x80. U+0080 has no place in
    // the table and ends as '?'.
    for (int i = 0; i < 32; ++i)
        if (kC1[static_cast<size_t>(i)] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

namespace Ansi {

QString zuText(const char* data, qsizetype laenge) {
    QString s;
    s.resize(laenge);
    QChar* out = s.data();
    for (qsizetype i = 0; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kC1[b - 0x80]) : QChar(b);
    }
    return s;
}

QString zuText(const QByteArray& bytes) { return zuText(bytes.constData(), bytes.size()); }

QByteArray zuAnsi(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = zeichenNachAnsi(text.at(i).unicode());
    return out;
}

QString ansiGefiltert(const QString& text) { return zuText(zuAnsi(text)); }

} // namespace Ansi
