/*
 * Keeps an INI file in memory as a list of lines, each with its own line end, and writes it back
 * from that list. Lookups search the lines afresh on each call, so no index has to be kept in step
 * with edits. Section and key names compare without regard to case, and the first match counts.
 * Comments, blank lines and unknown text stay where they are unless their section is erased.
 * Changes reach the disk only through UpdateFile.
 */
#include "platform/IniDatei.h"

#include "platform/Ansi.h"

#include "platform/Plattform.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>
#include <limits>

TMemIniFile::TMemIniFile(const QString& dateiName) : fDateiName(dateiName) {
    QFile f(dateiName);
    if (f.open(QIODevice::ReadOnly)) ladeText(f.readAll());
}

void TMemIniFile::ladeText(const QByteArray& bytes) {
    fZeilen.clear();
    fZeilenende = "\r\n";
    if (bytes.isEmpty()) return;
    const qsizetype erstesLF = bytes.indexOf('\n');
    // The first line break decides the end that added lines get; loaded lines keep their own, so a
    // file with mixed breaks is not changed by loading and writing.
    if (erstesLF >= 0 && (erstesLF == 0 || bytes[erstesLF - 1] != '\r')) fZeilenende = "\n";
    const QString alles = Ansi::zuText(bytes);
    qsizetype start = 0;
    while (start < alles.size()) {
        qsizetype lf = alles.indexOf(QChar('\n'), start);
        if (lf < 0) {
            // The last line has no break and is stored with an empty end, so that text() does not
            // add one.
            fZeilen.push_back({alles.mid(start), QByteArray()});
            break;
        }
        qsizetype ende = lf;
        if (ende > start && alles.at(ende - 1) == QChar('\r')) --ende;
        fZeilen.push_back({alles.mid(start, ende - start), ende < lf ? QByteArray("\r\n") : QByteArray("\n")});
        start = lf + 1;
    }
}

QByteArray TMemIniFile::text() const {
    QByteArray out;
    for (const Zeile& z : fZeilen) out += Ansi::zuAnsi(z.text) + z.ende;
    return out;
}

void TMemIniFile::einfuegen(size_t vor, const QString& text) {
    // a line added at the end gives the line before it its end; a last line that
    // ends in a lone CR gets CR LF, so that its CR stays part of its text and does
    // not turn a LF into a CR LF break
    if (vor == fZeilen.size() && !fZeilen.empty() && fZeilen.back().ende.isEmpty())
        fZeilen.back().ende = fZeilen.back().text.endsWith(QChar('\r')) ? QByteArray("\r\n") : fZeilenende;
    // Lines from this position on move down by one: line numbers found earlier no longer fit them.
    fZeilen.insert(fZeilen.begin() + static_cast<std::ptrdiff_t>(vor), Zeile{text, fZeilenende});
}

bool TMemIniFile::istSectionKopf(const QString& zeile, QString* name) {
    const QString t = zeile.trimmed();
    // Blanks around the brackets and inside them don't count: " [ Abc ] " is the section "Abc".
    // Text after the closing bracket makes it no header.
    if (t.size() < 2 || t.front() != QChar('[') || t.back() != QChar(']')) return false;
    if (name) *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool TMemIniFile::keyVon(const QString& zeile, QString* key, QString* value) {
    const qsizetype gleich = zeile.indexOf(QChar('='));
    if (gleich < 0) return false;
    const QString k = zeile.left(gleich).trimmed();
    if (k.isEmpty() || k.front() == QChar(';')) return false;
    if (key) *key = k;
    // Splits at the first '=' and leaves the value untrimmed: "a = b=c" gives the key "a" and the
    // value " b=c".
    if (value) *value = zeile.mid(gleich + 1);
    return true;
}

int TMemIniFile::sectionZeile(const QString& section) const {
    QString name;
    for (size_t i = 0; i < fZeilen.size(); ++i)
        if (istSectionKopf(fZeilen[i].text, &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Gives the line after the section's last one: the next header, or the number of lines. Callers
// loop with i < ende.
int TMemIniFile::sectionEnde(int kopfZeile) const {
    size_t i = static_cast<size_t>(kopfZeile) + 1;
    while (i < fZeilen.size() && !istSectionKopf(fZeilen[i].text, nullptr)) ++i;
    return static_cast<int>(i);
}

int TMemIniFile::keyZeile(const QString& section, const QString& key) const {
    const int kopf = sectionZeile(section);
    if (kopf < 0) return -1;
    const int ende = sectionEnde(kopf);
    QString k;
    for (int i = kopf + 1; i < ende; ++i)
        if (keyVon(fZeilen[static_cast<size_t>(i)].text, &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TMemIniFile::SectionExists(const QString& section) const { return sectionZeile(section) >= 0; }

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
    return keyZeile(section, key) >= 0;
}

QStringList TMemIniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const int kopf = sectionZeile(section);
    if (kopf < 0) return keys;
    const int ende = sectionEnde(kopf);
    QString k;
    for (int i = kopf + 1; i < ende; ++i)
        if (keyVon(fZeilen[static_cast<size_t>(i)].text, &k, nullptr)) keys << k;
    return keys;
}

QString TMemIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const int z = keyZeile(section, key);
    if (z < 0) return def;
    QString v;
    // A key that is there with nothing after '=' gives the empty text, not def.
    keyVon(fZeilen[static_cast<size_t>(z)].text, nullptr, &v);
    return v;
}

// Reads a whole number, decimal or hexadecimal after "$" or "0x", with leading spaces and a sign
// allowed. Anything behind the digits, even a space, refuses the text, and wert is then left as it
// was.
bool TMemIniFile::textZuInt(const QString& text, int32_t& wert) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QChar(' ')) ++i;
    bool negativ = false;
    if (i < n && (text.at(i) == QChar('-') || text.at(i) == QChar('+'))) {
        negativ = text.at(i) == QChar('-');
        ++i;
    }
    int basis = 10;
    if (i < n && text.at(i) == QChar('$')) {
        basis = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QChar('0') && (text.at(i + 1) == QChar('x') || text.at(i + 1) == QChar('X'))) {
        basis = 16;
        i += 2;
    }
    if (i >= n) return false;
    int64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        int ziffer;
        if (c >= '0' && c <= '9') ziffer = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f') ziffer = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F') ziffer = c - 'A' + 10;
        else return false;
        // The limit is checked after each digit, so v stays far inside 64 bits however long the
        // text is.
        v = v * basis + ziffer;
        // hexadecimal texts may use all 32 bits ($FFFFFFFF is -1), decimal ones the int32 range
        if (basis == 16 ? v > 0xFFFFFFFFLL : v > (negativ ? 2147483648LL : 2147483647LL)) return false;
    }
    // Takes the 32 bits as a signed number: $FFFFFFFF is 4294967295 in v and becomes -1. A minus
    // sign is applied after this, so -$FFFFFFFF gives 1.
    if (basis == 16) v = static_cast<int32_t>(static_cast<uint32_t>(v));
    wert = static_cast<int32_t>(negativ ? -v : v);
    return true;
}

int32_t TMemIniFile::ReadInteger(const QString& section, const QString& key, int32_t def) const {
    const int z = keyZeile(section, key);
    if (z < 0) return def;
    QString v;
    keyVon(fZeilen[static_cast<size_t>(z)].text, nullptr, &v);
    int32_t w = def;
    return textZuInt(v, w) ? w : def;
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // Any number other than 0 is true; a text that is no number, such as "true", gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    const QString v = ReadString(section, key, QString());
    if (v.isEmpty()) return def;
    bool ok = false;
    QString t = v.trimmed();
    // Accepts a decimal comma: "1,5" reads as 1.5. "1.234,5" turns into "1.234.5", which is no
    // number, and gives def.
    t.replace(QChar(','), QChar('.'));
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) ? d : def;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const int z = keyZeile(section, key);
    if (z >= 0) {
        QString k;
        keyVon(fZeilen[static_cast<size_t>(z)].text, &k, nullptr);
        // The key keeps the spelling it has in the file, but blanks around it go: " Name = x"
        // becomes "Name=y".
        fZeilen[static_cast<size_t>(z)].text = k + QChar('=') + value;
        return;
    }
    const int kopf = sectionZeile(section);
    if (kopf < 0) {
        // a new section goes at the end, separated from what stands before by an empty line
        if (!fZeilen.empty() && !fZeilen.back().text.trimmed().isEmpty()) einfuegen(fZeilen.size(), QString());
        einfuegen(fZeilen.size(), QChar('[') + section + QChar(']'));
        einfuegen(fZeilen.size(), key + QChar('=') + value);
        // This empty line ends the section: keys added later go before it, and the next new
        // section needs no separator of its own.
        einfuegen(fZeilen.size(), QString());
        return;
    }
    // a new key goes after the section's last entry, before the empty lines that end it
    int ende = sectionEnde(kopf);
    while (ende > kopf + 1 && fZeilen[static_cast<size_t>(ende - 1)].text.trimmed().isEmpty()) --ende;
    einfuegen(static_cast<size_t>(ende), key + QChar('=') + value);
}

void TMemIniFile::WriteInteger(const QString& section, const QString& key, int32_t value) {
    WriteString(section, key, QString::number(value));
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMemIniFile::WriteFloat(const QString& section, const QString& key, double value) {
    // With 15 significant digits 0.1 is written as "0.1" and not with its binary rounding error; a
    // value that needs more digits is rounded.
    WriteString(section, key, QString::number(value, 'g', 15));
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key) {
    const int z = keyZeile(section, key);
    // Removes the first match only; a second line with the same key in the section is the one
    // found from then on.
    if (z >= 0) fZeilen.erase(fZeilen.begin() + z);
}

void TMemIniFile::EraseSection(const QString& section) {
    const int kopf = sectionZeile(section);
    if (kopf < 0) return;
    const int ende = sectionEnde(kopf);
    // Takes out the header and everything up to the next header, comments and blank lines
    // included.
    fZeilen.erase(fZeilen.begin() + kopf, fZeilen.begin() + ende);
}

bool TMemIniFile::UpdateFile() const {
    if (fDateiName.isEmpty()) return false;
    // QSaveFile collects the data in a temporary file, so a write that fails and is cancelled
    // leaves the existing file as it was.
    QSaveFile f(fDateiName);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray t = text();
    if (f.write(t) != t.size()) {
        f.cancelWriting();
        return false;
    }
    return Plattform::SpeicherdateiAbschliessen(f);
}
