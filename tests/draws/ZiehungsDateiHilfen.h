#pragma once
// Draw files in a temporary folder for the tests of the draw history.
#include "draws/ZiehungsDateien.h"
#include "draws/Ziehungsbestand.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

inline const QByteArray kKopfZeile = QByteArray(kZiehungsdateiKopf) + "\r\n";

inline QByteArray DateiLesen(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void DateiSchreiben(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Draw lines von..bis with distinct years (1000 + i) and valid numbers.
inline QByteArray Ziehungszeilen(int von, int bis) {
    QByteArray text;
    for (int i = von; i <= bis; ++i)
        text += QByteArray::number(i % 28 + 1) + "\t1\t" + QByteArray::number(1000 + i) + "\t1\t2\t3\t4\t5\t6\t" +
                QByteArray::number(i % 10) + "\r\n";
    return text;
}

// The first n lines of a text (with their line ends).
inline QByteArray ErsteZeilen(const QByteArray& text, int n) {
    qsizetype p = 0;
    for (int i = 0; i < n && p >= 0; ++i) p = text.indexOf('\n', p) + 1;
    return text.left(p);
}

// Two draw tables and two draw files of their own.
struct TestBestand {
    QTemporaryDir dir;
    ZiehungsTabelle z{5000}, mittwoch{5000};
    TVerborgeneZeilen verborgen;
    Ziehungsliste liste = Ziehungsliste::Samstag;
    int32_t vorrunden = 1;
    TZiehungsbestand b{z, mittwoch, verborgen, liste, vorrunden, dir.filePath("losa.txt"), dir.filePath("lomi.txt")};
};

// While it lives, the file is one this process may write but cannot read. A process
// of root reads every file whatever its mode, so as root the process then acts as the
// user "nobody" on the file of root with mode 0622 (write only for others), in a
// folder anyone may write (a save puts its temporary file beside the file); any
// other user has the file with mode 0200. Gesetzt() is false when that failed.
class TUnlesbareDatei {
public:
    explicit TUnlesbareDatei(const QString& datei) : fDatei(QFile::encodeName(datei)) {
        if (geteuid() != 0) {
            fGesetzt = chmod(fDatei.constData(), 0200) == 0;
            return;
        }
        const QByteArray ordner = QFile::encodeName(QFileInfo(datei).absolutePath());
        fRoot = chmod(fDatei.constData(), 0622) == 0 && chmod(ordner.constData(), 0777) == 0 && seteuid(65534) == 0;
        fGesetzt = fRoot;
    }
    ~TUnlesbareDatei() {
        if (fRoot && seteuid(0) != 0) std::abort();
        chmod(fDatei.constData(), 0644);
    }
    TUnlesbareDatei(const TUnlesbareDatei&) = delete;
    TUnlesbareDatei& operator=(const TUnlesbareDatei&) = delete;
    bool Gesetzt() const { return fGesetzt; }

private:
    QByteArray fDatei;
    bool fRoot = false;
    bool fGesetzt = false;
};
