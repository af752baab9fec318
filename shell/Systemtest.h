#pragma once
// The system check: whether the computer suits the program (memory, screen, disk),
// with the texts the check window shows.
#include <QString>
#include <QStringList>
#include <cstdint>

struct TSystemFakten {
    uint64_t speicherBytes = 0;  // total physical memory
    int bildBreite = 0;          // screen, in the pixels the window sees
    int bildHoehe = 0;
    int prozessoren = 0;
    bool sse42 = false;
    int64_t freieBytes = 0;      // free on the current drive; below 0: unknown
};

struct TPruefZeile {
    QString text;
    bool ok = false;  // shown green when true, red otherwise
};

struct TSystemPruefung {
    TPruefZeile speicher, bildschirm, prozessoren, sse42, festplatte;
    TPruefZeile summe;  // suitable when memory, screen and disk are OK
};

TSystemPruefung SystemPruefen(const TSystemFakten& f);

// The operating system as the check window lists it.
struct TBetriebssystem {
    QString versionText;   // name, version and build as the system reports them
    QString architektur;   // the processor architecture the system runs on ("x86_64", "i386", ...)
    QString plattform;
    QString build;
    QString major, minor;
    QString name;
};
TBetriebssystem BetriebssystemErmitteln();
QStringList SystemInformationsZeilen(const TBetriebssystem& bs);

// The entries of the installation tree: install, projects, scripts, help, settings.
QStringList InstallationsEintraege(const QString& programmOrdner, const QString& projekteOrdner,
                                   const QString& scripteOrdner, const QString& hilfeOrdner,
                                   const QString& datenOrdner);
