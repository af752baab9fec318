// The settings file (INI text in Windows-1252), and the appearance values the grids
// keep in it (a font text "Font", colour texts). Promises: a file read and written
// back unchanged is byte for byte the same; a value written reads back, also after
// the text is read anew, and leaves the other values as they were; the font and
// colour readers take any value without harm.
#include "FuzzHilfen.h"

#include "platform/Ansi.h"
#include "platform/IniDatei.h"
#include "shell/GridAussehen.h"

#include <QStringList>

namespace {

// The names of the first sections the text holds.
QStringList sektionen(const QByteArray& bytes) {
    QStringList r;
    for (const QString& zeile : Ansi::zuText(bytes).split(QChar('\n'))) {
        const QString t = zeile.trimmed();
        if (t.size() >= 2 && t.front() == QChar('[') && t.back() == QChar(']')) r << t.mid(1, t.size() - 2).trimmed();
        if (r.size() == 8) break;
    }
    return r;
}

void aussehenLesen(const QString& wert) {
    TSchriftAngabe f;
    try {
        TextZuSchrift(wert, f);
        TSchriftAngabe g;
        TextZuSchrift(SchriftZuText(f), g);
        FUZZ_PRUEFE(g == f);
    } catch (const EConvertError&) {
    }
    try {
        const TColor c = StringToColor(wert);
        FUZZ_PRUEFE(StringToColor(ColorToString(c)) == c);
    } catch (const EConvertError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const QByteArray bytes = Fuzz::Bytes(daten, laenge);
    TMemIniFile ini;
    ini.ladeText(bytes);
    FUZZ_PRUEFE(ini.text() == bytes);

    const QStringList namen = sektionen(bytes);
    for (const QString& s : namen) {
        FUZZ_PRUEFE(ini.SectionExists(s));
        const QStringList keys = ini.ReadSection(s);
        for (qsizetype i = 0; i < keys.size() && i < 16; ++i) {
            const QString& k = keys[i];
            FUZZ_PRUEFE(ini.ValueExists(s, k));
            const QString v = ini.ReadString(s, k, QString());
            ini.ReadInteger(s, k, 0);
            ini.ReadBool(s, k, false);
            ini.ReadFloat(s, k, 0.0);
            aussehenLesen(v);
        }
    }
    if (namen.isEmpty()) return 0;

    // a value written over the first key of the first section, and a new key
    const QString s = namen.front();
    const QStringList keys = ini.ReadSection(s);
    QStringList werte;
    for (const QString& k : keys) werte << ini.ReadString(s, k, QString());
    const QString neu = QStringLiteral("FuzzNeu");
    if (!keys.isEmpty()) ini.WriteString(s, keys.front(), QStringLiteral("wert 1"));
    ini.WriteInteger(s, neu, -17);

    TMemIniFile wieder;
    wieder.ladeText(ini.text());
    for (const TMemIniFile* d : {&ini, &wieder}) {
        FUZZ_PRUEFE(d->ReadInteger(s, neu, 0) == -17);
        if (keys.isEmpty()) continue;
        FUZZ_PRUEFE(d->ReadString(s, keys.front(), QString()) == QStringLiteral("wert 1"));
        // the other keys: the same values, as far as the first of a spelling goes
        for (qsizetype i = 1; i < keys.size() && i < 16; ++i) {
            bool frueher = keys.front().compare(keys[i], Qt::CaseInsensitive) == 0 ||
                           neu.compare(keys[i], Qt::CaseInsensitive) == 0;
            for (qsizetype j = 1; j < i && !frueher; ++j) frueher = keys[j].compare(keys[i], Qt::CaseInsensitive) == 0;
            if (!frueher) FUZZ_PRUEFE(d->ReadString(s, keys[i], QString()) == werte[i]);
        }
    }
    ini.DeleteKey(s, neu);
    ini.EraseSection(s);
    return 0;
}
