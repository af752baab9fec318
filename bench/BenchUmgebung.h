#pragma once
#include "platform/Plattform.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString BenchDatei(const char* name) { return QStringLiteral(BRISO_TESTDATEN "/") + QLatin1String(name); }

// A temporary root with the real draw files in place, as a user's installation has them.
class BenchWurzel {
public:
    BenchWurzel() {
        Plattform::SetzeTestWurzel(fDir.path());
        const QString ordner = fDir.path() + QStringLiteral("/appdata/Brisolanter50_64Bit/");
        QDir().mkpath(ordner);
        QFile::copy(BenchDatei("losa.txt"), ordner + QStringLiteral("losa.txt"));
        QFile::copy(BenchDatei("lomi.txt"), ordner + QStringLiteral("lomi.txt"));
    }
    ~BenchWurzel() { Plattform::SetzeTestWurzel(QString()); }

private:
    QTemporaryDir fDir;
};
