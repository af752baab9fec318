#include "draws/ZiehungsDateien.h"

#include "draws/ZiehungsStatistik.h"

#include "platform/Plattform.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

constexpr int kFeldLaenge = 255;  // characters a field keeps
constexpr int kFelder = 10;       // fields used of a line

// A field as a decimal integer: leading blanks, an optional sign, digits, nothing
// else; anything that does not convert (an empty field too) gives 0.
int32_t feldWert(std::string_view f) {
    if (f.size() > size_t(kFeldLaenge)) f = f.substr(0, kFeldLaenge);
    size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    bool negativ = false;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) negativ = f[i++] == '-';
    if (i == f.size()) return 0;
    int64_t v = 0;
    for (; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return 0;
        v = v * 10 + (f[i] - '0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return 0;
    }
    if (negativ) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return 0;
    return int32_t(v);
}

bool leer(std::string_view zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// The record of one draw line (all other fields 0).
TZiehung zeileLesen(std::string_view zeile) {
    std::string_view felder[kFelder];
    int b = 0;
    size_t start = 0;
    for (size_t i = 0; i <= zeile.size() && b < kFelder; ++i) {
        if (i == zeile.size() || zeile[i] == '\t') {
            felder[b++] = zeile.substr(start, i - start);
            start = i + 1;
        }
    }
    TZiehung z{};
    auto byte = [&](int k) { return uint8_t(uint32_t(feldWert(felder[k]))); };
    z.Tag = byte(0);
    z.Monat = byte(1);
    z.Jahr = uint16_t(uint32_t(feldWert(felder[2])));
    for (int k = 0; k < 6; ++k) z.Z[k] = byte(3 + k);
    z.SZ = byte(9);
    return z;
}

// Calls f(kopf) with the first line, then f(zeile) for every further line that is
// not blank, each without its line end, until f returns false.
template <class Kopf, class Zeile>
void zeilen(const QByteArray& inhalt, Kopf&& kopf, Zeile&& f) {
    const char* p = inhalt.constData();
    const char* const ende = p + inhalt.size();
    bool erste = true;
    while (p < ende) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(ende - p)));
        const char* e = nl ? nl : ende;
        std::string_view zeile(p, size_t(e - p));
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        p = nl ? nl + 1 : ende;
        if (erste) {
            erste = false;
            if (!kopf(zeile)) return;
        } else if (!leer(zeile) && !f(zeile)) {
            return;
        }
    }
}

void zahlAnhaengen(QByteArray& text, unsigned wert) {
    char puffer[12];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    text.append(puffer, r.ptr - puffer);
}

void zeileAnhaengen(QByteArray& text, const TZiehung& z) {
    const unsigned werte[kFelder] = {z.Tag, z.Monat, z.Jahr, z.Z[0], z.Z[1], z.Z[2], z.Z[3], z.Z[4], z.Z[5], z.SZ};
    for (int k = 0; k < kFelder; ++k) {
        if (k) text.append('\t');
        zahlAnhaengen(text, werte[k]);
    }
    text.append("\r\n", 2);
}

} // namespace

void LoescheZiehungen(ZiehungsTabelle& t) {
    t.Leeren(1, t.Kapazitaet);
    t.Anzahl = 0;
}

int32_t LeseZiehungen(const QByteArray& inhalt, ZiehungsTabelle& t) {
    int32_t a = 0;
    zeilen(
        inhalt, [](std::string_view) { return true; },
        [&](std::string_view zeile) {
            if (a >= t.Kapazitaet) return false;
            ++a;
            t[a] = zeileLesen(zeile);
            t[a].NR = int16_t(a);
            return true;
        });
    t.Anzahl = a;
    return a;
}

int32_t LeseZiehungsdatei(const QString& datei, ZiehungsTabelle& t) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        t.Anzahl = 0;
        return 0;
    }
    // A table's worth of lines (5001 lines of ten fields of 255 characters) takes less
    // than this; what lies beyond is ignored as the lines beyond the 5000th are, so a
    // damaged file of any size costs no more memory
    constexpr qint64 kHoechstensLesen = 16 << 20;
    return LeseZiehungen(f.read(std::min(f.size(), kHoechstensLesen)), t);
}

bool IstZiehungsdatei(const QByteArray& inhalt) {
    bool kopfOk = false, zeileOk = false;
    zeilen(
        inhalt,
        [&](std::string_view kopf) {
            kopfOk = kopf == std::string_view(kZiehungsdateiKopf);
            return kopfOk;
        },
        [&](std::string_view zeile) {
            const TZiehung z = zeileLesen(zeile);
            zeileOk = ZiehungGueltig(z) && z.SZ <= 9 && QDate::isValid(z.Jahr, z.Monat, z.Tag);
            return !zeileOk;
        });
    return kopfOk && zeileOk;
}

QByteArray ZiehungsdateiText(std::span<const TZiehung> teil1, std::span<const TZiehung> teil2) {
    QByteArray text;
    text.reserve(qsizetype(sizeof kZiehungsdateiKopf + 2 + 32 * (teil1.size() + teil2.size())));
    text.append(kZiehungsdateiKopf).append("\r\n");
    for (const TZiehung& z : teil1) zeileAnhaengen(text, z);
    for (const TZiehung& z : teil2) zeileAnhaengen(text, z);
    return text;
}

namespace {

// Read-only: not writable for this user, or without any write permission (which
// also holds for a user whose rights ignore the permissions).
bool schreibgeschuetzt(const QFileInfo& info) {
    constexpr auto kSchreiben = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & kSchreiben);
}

} // namespace

bool DateiErsetzen(const QString& datei, const QByteArray& inhalt, bool nurVorhandene) {
    const QFileInfo info(datei);
    if (info.exists() ? !info.isFile() || schreibgeschuetzt(info) : nurVorhandene) return false;
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // an uncommitted QSaveFile leaves the old file as it was
    return f.write(inhalt) == inhalt.size() && Plattform::SpeicherdateiAbschliessen(f);
}

void LadeSamstagsziehungen(ZiehungsTabelle& z, const QString& datei, int32_t anzahlVorrunden) {
    LoescheZiehungen(z);
    LeseZiehungsdatei(datei, z);
    SortiereSamstagszahlen(z);
    BerechneZiehungsStatistik(z, anzahlVorrunden);
}

void LadeMittwochsziehungen(ZiehungsTabelle& mittwoch, ZiehungsTabelle& z, const QString& datei,
                            int32_t anzahlVorrunden) {
    LoescheZiehungen(mittwoch);
    LeseZiehungsdatei(datei, mittwoch);
    SortiereMittwochszahlen(mittwoch);
    z.Anzahl = 0;
    for (int32_t i = kVerborgeneMittwochsZiehungen + 1; i <= mittwoch.Anzahl && z.Anzahl < z.Kapazitaet; ++i) {
        ++z.Anzahl;
        z[z.Anzahl] = mittwoch[i];
        z[z.Anzahl].NR = int16_t(z.Anzahl);
    }
    BerechneZiehungsStatistik(z, anzahlVorrunden);
}

bool SpeichereSamstagsziehungen(const ZiehungsTabelle& z, const QString& datei) {
    return DateiErsetzen(datei, ZiehungsdateiText({z.begin(), z.end()}), true);
}

bool SpeichereMittwochsziehungen(ZiehungsTabelle& mittwoch, const ZiehungsTabelle& z, const QString& datei) {
    const int32_t vorne = std::min(kVerborgeneMittwochsZiehungen, mittwoch.Kapazitaet);
    const int32_t n = std::min(z.Anzahl, mittwoch.Kapazitaet - vorne);
    mittwoch.Anzahl = vorne + n;
    std::copy(z.begin(), z.begin() + n, mittwoch.begin() + vorne);
    // The first 972 records hold the file's draws (NR = their line), or, behind the
    // draws of a shorter file, cleared records (NR 0) that are not written.
    std::vector<TZiehung> verborgen;
    verborgen.reserve(size_t(vorne));
    for (int32_t i = 1; i <= vorne; ++i)
        if (mittwoch[i].NR != 0) verborgen.push_back(mittwoch[i]);
    const bool geschrieben =
        DateiErsetzen(datei, ZiehungsdateiText(verborgen, {mittwoch.begin() + vorne, mittwoch.end()}), true);
    return geschrieben && n == z.Anzahl;
}
