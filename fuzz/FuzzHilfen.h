#pragma once
// What every harness needs: a check that stops the run with a message (libFuzzer
// then keeps the input as a finding), and a scratch folder per process for readers
// that take a file name.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_PRUEFE(bedingung)                                                               \
    do {                                                                                     \
        if (!(bedingung)) {                                                                  \
            std::fprintf(stderr, "%s:%d: promise broken: %s\n", __FILE__, __LINE__, #bedingung); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

namespace Fuzz {

inline QByteArray Bytes(const uint8_t* daten, size_t laenge) {
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge));
}

// The scratch folder of this process, ending in '/'.
inline const QString& Ordner() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/briso-fuzz-XXXXXX"));
    static const QString pfad = dir.path() + QLatin1Char('/');
    return pfad;
}

// Writes the bytes to the file name in the scratch folder and returns its path.
inline QString Datei(const QString& name, const QByteArray& inhalt) {
    const QString pfad = Ordner() + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        std::abort();
    }
    return pfad;
}

inline QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace Fuzz
