#include "updater/Hilfearchiv.h"

#include "updater/Fehler.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace BrUpdate {

namespace {

constexpr qsizetype kBlock = 512;
constexpr int kHoechstensEintraege = 20000;

[[noreturn]] void kaputt(const QString& grund) {
    throw TPruefFehler(QStringLiteral("Das Hilfearchiv ist fehlerhaft: %1").arg(grund));
}

// A text field: up to its first zero byte.
QByteArray feld(const char* h, int off, int len) {
    const char* p = h + off;
    const void* null = std::memchr(p, 0, static_cast<size_t>(len));
    return QByteArray(p, null ? static_cast<const char*>(null) - p : len);
}

// An octal number field, blanks and zero bytes around the digits.
qint64 oktal(const char* h, int off, int len) {
    const QByteArray t = feld(h, off, len).trimmed();
    if (t.isEmpty() || t.size() > 11) kaputt(QStringLiteral("ungültige Zahl im Kopf"));
    qint64 x = 0;
    for (char c : t) {
        if (c < '0' || c > '7') kaputt(QStringLiteral("ungültige Zahl im Kopf"));
        x = x * 8 + (c - '0');
    }
    return x;
}

// The relative name's parts, each a plain name.
QStringList namensteile(const QByteArray& name) {
    if (name.isEmpty() || name.startsWith('/')) kaputt(QStringLiteral("unzulässiger Name \"%1\"").arg(QString::fromUtf8(name)));
    const QString text = QString::fromUtf8(name);
    QStringList teile = text.split(QChar('/'));
    if (teile.last().isEmpty()) teile.removeLast();  // a folder's trailing '/'
    for (const QString& t : teile) {
        bool ok = !t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("..");
        for (QChar c : t) ok = ok && c.unicode() >= 0x20 && c.unicode() != 0x7F && c != QChar('\\') && c != QChar::ReplacementCharacter;
        if (!ok) kaputt(QStringLiteral("unzulässiger Name \"%1\"").arg(text));
    }
    if (teile.isEmpty()) kaputt(QStringLiteral("leerer Name"));
    return teile;
}

} // namespace

void HilfearchivAuspacken(QByteArrayView archiv, const QString& ordner) {
    const QDir basis(ordner);
    qsizetype p = 0;
    int eintraege = 0;
    for (;;) {
        if (archiv.size() - p < kBlock) kaputt(QStringLiteral("es endet mitten in einem Eintrag"));
        const char* h = archiv.data() + p;
        if (std::all_of(h, h + kBlock, [](char c) { return c == 0; })) break;  // end of the archive
        if (std::memcmp(h + 257, "ustar", 5) != 0) kaputt(QStringLiteral("kein ustar-Kopf"));
        qint64 summe = 0;
        for (int i = 0; i < kBlock; ++i) summe += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(h[i]);
        if (summe != oktal(h, 148, 8)) kaputt(QStringLiteral("falsche Prüfsumme"));
        if (++eintraege > kHoechstensEintraege) kaputt(QStringLiteral("zu viele Einträge"));
        const QByteArray praefix = feld(h, 345, 155);
        const QByteArray name = praefix.isEmpty() ? feld(h, 0, 100) : praefix + '/' + feld(h, 0, 100);
        const QString relativ = namensteile(name).join(QChar('/'));
        const qint64 groesse = oktal(h, 124, 12);
        const char typ = h[156];
        p += kBlock;
        if (groesse > archiv.size() - p) kaputt(QStringLiteral("es endet mitten in \"%1\"").arg(relativ));
        const QString ziel = basis.filePath(relativ);
        if (typ == '5') {
            if (!basis.mkpath(relativ) || !QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                           QFile::ReadGroup | QFile::ExeGroup |
                                                                           QFile::ReadOther | QFile::ExeOther))
                throw TUpdateFehler(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(ziel));
        } else if (typ == '0' || typ == 0) {
            const qsizetype schnitt = relativ.lastIndexOf(QChar('/'));
            if (schnitt > 0 && !basis.mkpath(relativ.left(schnitt)))
                throw TUpdateFehler(QStringLiteral("Der Ordner für %1 kann nicht angelegt werden.").arg(ziel));
            QFile f(ziel);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(archiv.data() + p, groesse) != groesse || !f.flush() ||
                !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
                throw TUpdateFehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(ziel));
        } else {
            kaputt(QStringLiteral("\"%1\" ist weder Datei noch Ordner").arg(relativ));
        }
        p += (groesse + kBlock - 1) / kBlock * kBlock;
        if (p > archiv.size()) kaputt(QStringLiteral("es endet mitten in \"%1\"").arg(relativ));
    }
}

} // namespace BrUpdate
