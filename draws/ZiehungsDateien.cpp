#include "draws/ZiehungsDateien.h"

#include "draws/ZiehungsStatistik.h"

#include "platform/Plattform.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr int kFeldLaenge = 255;  // characters a field keeps
constexpr int kFelder = 10;       // fields used of a line
// A table's worth of lines (5001 lines of ten fields of 255 characters) takes less
// than this; a file is read up to here, and what lies beyond is left out as the
// lines beyond a full table are, so a damaged file of any size costs no more memory
constexpr qint64 kHoechstensLesen = 16 << 20;

// A field as a decimal integer: leading blanks, an optional sign, digits, nothing
// else; anything else (an empty field too) does not convert, nor does a field longer
// than a field keeps (cut short it would read as another number).
std::optional<int32_t> feldWert(std::string_view f) {
    if (f.size() > size_t(kFeldLaenge)) return std::nullopt;
    size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    bool negativ = false;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) negativ = f[i++] == '-';
    if (i == f.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return std::nullopt;
        v = v * 10 + (f[i] - '0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negativ) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return int32_t(v);
}

bool leer(std::string_view zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// What a line holds: its draw, when its first ten fields convert, each within its
// range, and make a draw; and whether text follows the tenth field (blanks and tabs
// do not count), which a write of the draw would not keep.
struct TZeileninhalt {
    std::optional<TZiehung> Ziehung;
    bool Zusatz = false;
};

TZeileninhalt zeilenInhalt(std::string_view zeile) {
    std::string_view felder[kFelder];
    int b = 0;
    size_t start = 0;
    for (size_t i = 0; i <= zeile.size() && b < kFelder; ++i) {
        if (i == zeile.size() || zeile[i] == '\t') {
            felder[b++] = zeile.substr(start, i - start);
            start = i + 1;
        }
    }
    TZeileninhalt inhalt;
    if (b < kFelder) return inhalt;
    // day, month, year, the six numbers, the super number
    constexpr int32_t kVon[kFelder] = {1, 1, 1000, 1, 1, 1, 1, 1, 1, 0};
    constexpr int32_t kBis[kFelder] = {31, 12, 9999, 49, 49, 49, 49, 49, 49, 9};
    int32_t w[kFelder];
    for (int k = 0; k < kFelder; ++k) {
        const std::optional<int32_t> v = feldWert(felder[k]);
        if (!v || *v < kVon[k] || *v > kBis[k]) return inhalt;
        w[k] = *v;
    }
    TZiehung z{};
    z.Tag = uint8_t(w[0]);
    z.Monat = uint8_t(w[1]);
    z.Jahr = uint16_t(w[2]);
    for (int k = 0; k < 6; ++k) z.Z[k] = uint8_t(w[3 + k]);
    z.SZ = uint8_t(w[9]);
    if (!IstZiehung(z)) return inhalt;
    inhalt.Ziehung = z;
    if (start < zeile.size()) inhalt.Zusatz = !leer(zeile.substr(start));
    return inhalt;
}

std::optional<TZiehung> ziehungAus(std::string_view zeile) { return zeilenInhalt(zeile).Ziehung; }

// The UTF-8 byte-order mark some editors write before the first line.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Calls f(nummer, zeile, kopfzeile) for every line that is not blank, without its
// line end, until f returns false. A line ends at CR LF, at LF or at CR alone; nummer
// counts every line, the first being 1. A byte-order mark before the first line is no
// part of it. kopfzeile: the first line that is not blank, where the header belongs.
template <class Zeile>
void zeilen(const QByteArray& inhalt, Zeile&& f) {
    const char* p = inhalt.constData();
    const char* const ende = p + inhalt.size();
    if (std::string_view(p, size_t(ende - p)).starts_with(kBom)) p += kBom.size();
    int32_t nummer = 0;
    bool kopfzeile = true;
    while (p < ende) {
        ++nummer;
        const char* e = p;
        while (e < ende && *e != '\n' && *e != '\r') ++e;
        const std::string_view zeile(p, size_t(e - p));
        p = e;
        if (p < ende && *p++ == '\r' && p < ende && *p == '\n') ++p;
        if (leer(zeile)) continue;
        if (!f(nummer, zeile, kopfzeile)) return;
        kopfzeile = false;
    }
}

// The read of a draw file: into t when given, else only counting what a table of
// kapazitaet records would take and what it would leave out. The first line that is
// not blank is the header line: the header the program writes is passed over, a draw
// is the first draw line (a file without a header), anything else is told (so that a
// write keeps the file) and takes no record. verborgen: the Wednesday file's first 972
// draw lines after it take their records whatever they hold, unless no line of the
// file is a draw.
int32_t lesen(const QByteArray& inhalt, ZiehungsTabelle* t, int32_t kapazitaet, TLadebericht* bericht,
              TVerborgeneZeilen* verborgen, bool mittwoch) {
    const int32_t unbesehen = mittwoch ? std::min(kVerborgeneMittwochsZiehungen, kapazitaet) : 0;
    if (verborgen) verborgen->clear();
    if (bericht) {
        bericht->Ausgelassen = 0;
        bericht->ErsteZeilen.clear();
        bericht->NichtGelesenAb = 0;
        bericht->MitZusatz = 0;
        bericht->ZusatzZeilen.clear();
    }
    int32_t a = 0, ziehungen = 0;
    zeilen(inhalt, [&](int32_t nummer, std::string_view zeile, bool kopfzeile) {
        if (kopfzeile && zeile == std::string_view(kZiehungsdateiKopf)) return true;
        if (a >= kapazitaet) {
            if (bericht) bericht->NichtGelesenAb = nummer;
            return false;
        }
        const TZeileninhalt z = zeilenInhalt(zeile);
        // a header line of another kind is no hidden line: the hidden ones follow it
        if (!z.Ziehung && (kopfzeile || a >= unbesehen)) {
            if (bericht) bericht->Auslassen(nummer, zeile);
            return true;
        }
        ++a;
        if (z.Ziehung) ++ziehungen;
        if (t) {
            (*t)[a] = z.Ziehung.value_or(TZiehung{});
            (*t)[a].NR = int16_t(a);
        }
        if (!z.Ziehung && verborgen) verborgen->push_back({a, QByteArray(zeile.data(), qsizetype(zeile.size()))});
        if (z.Zusatz && bericht) bericht->ZusatzMerken(nummer, zeile);
        return true;
    });
    // a Wednesday file without a single draw is no draw file: nothing of it is kept as
    // hidden lines, every line is told as in the Saturday file
    if (ziehungen == 0 && a > 0) {
        if (t) t->Leeren(1, a);
        return lesen(inhalt, t, kapazitaet, bericht, verborgen, false);
    }
    if (t) t->Anzahl = a;
    return a;
}

// The line ends of a text: CR LF, LF, CR alone.
int32_t zeilenenden(const QByteArray& inhalt) {
    int32_t n = 0;
    for (qsizetype i = 0; i < inhalt.size(); ++i)
        if (inhalt[i] == '\n' || (inhalt[i] == '\r' && (i + 1 == inhalt.size() || inhalt[i + 1] != '\n'))) ++n;
    return n;
}

// Reads a draw file as lesen does; nothing when the file is missing or cannot be
// read (the table is then empty).
std::optional<int32_t> dateiLesen(const QString& datei, ZiehungsTabelle* t, int32_t kapazitaet,
                                  TLadebericht* bericht, TVerborgeneZeilen* verborgen, bool mittwoch) {
    if (bericht) *bericht = TLadebericht{datei};
    if (t) t->Anzahl = 0;
    if (verborgen) verborgen->clear();
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const bool abgeschnitten = f.size() > kHoechstensLesen;
    QByteArray inhalt = f.read(std::min(f.size(), kHoechstensLesen));
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    // a file too long to read ends after its last whole line read, whatever ends it
    if (abgeschnitten) inhalt.truncate(std::max(inhalt.lastIndexOf('\n'), inhalt.lastIndexOf('\r')) + 1);
    const int32_t n = lesen(inhalt, t, kapazitaet, bericht, verborgen, mittwoch);
    if (abgeschnitten && bericht && bericht->NichtGelesenAb == 0) bericht->NichtGelesenAb = zeilenenden(inhalt) + 1;
    return n;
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

QByteArray textAnfang(size_t zeilen) {
    QByteArray text;
    text.reserve(qsizetype(sizeof kZiehungsdateiKopf + 2 + 32 * zeilen));
    text.append(kZiehungsdateiKopf).append("\r\n");
    return text;
}

// Read-only: not writable for this user, or without any write permission (which
// also holds for a user whose rights ignore the permissions).
bool schreibgeschuetzt(const QFileInfo& info) {
    constexpr auto kSchreiben = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & kSchreiben);
}

// A name beside the file that no file has yet: "losa_sicherung.txt", then
// "losa_sicherung_2.txt", ...; empty when all are taken.
QString freieSicherung(const QString& datei) {
    const QFileInfo info(datei);
    const QString endung = info.suffix().isEmpty() ? QString() : QChar('.') + info.suffix();
    return Plattform::FreierDateiname(info.dir().filePath(info.completeBaseName() + QStringLiteral("_sicherung")), endung);
}

// Copies the file byte for byte to the new name, as every save does (the copy
// appears whole or not at all).
bool dateiKopieren(const QString& quelle, const QString& ziel) {
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) return false;
    QSaveFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly)) return false;
    QByteArray puffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = ein.read(puffer.data(), puffer.size());
        if (n < 0) return false;
        if (n == 0) break;
        if (aus.write(puffer.constData(), n) != n) return false;
    }
    return Plattform::SpeicherdateiAbschliessen(aus);
}

} // namespace

bool IstZiehung(const TZiehung& z) {
    return z.Jahr >= 1000 && z.Jahr <= 9999 && QDate::isValid(z.Jahr, z.Monat, z.Tag) && ZiehungGueltig(z) &&
           z.SZ <= 9;
}

void LoescheZiehungen(ZiehungsTabelle& t) {
    t.Leeren(1, t.Kapazitaet);
    t.Anzahl = 0;
}

int32_t LeseZiehungen(const QByteArray& inhalt, ZiehungsTabelle& t, TLadebericht* bericht,
                      TVerborgeneZeilen* verborgen) {
    return lesen(inhalt, &t, t.Kapazitaet, bericht, verborgen, verborgen != nullptr);
}

int32_t LeseZiehungsdatei(const QString& datei, ZiehungsTabelle& t, TLadebericht* bericht,
                          TVerborgeneZeilen* verborgen) {
    return dateiLesen(datei, &t, t.Kapazitaet, bericht, verborgen, verborgen != nullptr).value_or(0);
}

bool IstZiehungsdatei(const QByteArray& inhalt) {
    bool kopfOk = false, zeileOk = false;
    zeilen(inhalt, [&](int32_t, std::string_view zeile, bool kopfzeile) {
        if (kopfzeile) {
            kopfOk = zeile == std::string_view(kZiehungsdateiKopf);
            return kopfOk;
        }
        zeileOk = ziehungAus(zeile).has_value();
        return !zeileOk;
    });
    return kopfOk && zeileOk;
}

QByteArray ZiehungsdateiText(std::span<const TZiehung> teil1, std::span<const TZiehung> teil2) {
    QByteArray text = textAnfang(teil1.size() + teil2.size());
    for (const TZiehung& z : teil1) zeileAnhaengen(text, z);
    for (const TZiehung& z : teil2) zeileAnhaengen(text, z);
    return text;
}

bool DateiErsetzen(const QString& datei, const QByteArray& inhalt, bool nurVorhandene) {
    const QFileInfo info(datei);
    if (info.exists() ? !info.isFile() || schreibgeschuetzt(info) : nurVorhandene) return false;
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // an uncommitted QSaveFile leaves the old file as it was
    return f.write(inhalt) == inhalt.size() && Plattform::SpeicherdateiAbschliessen(f);
}

void TSpeicherergebnis::HinweiseAufnehmen(TZiehungsHinweise& h, const QString& datei) const {
    if (!Sicherung.isEmpty()) h.Aufnehmen(TSicherung{datei, Sicherung});
    if (!Fehler.isEmpty()) h.Fehler.push_back(Fehler);
}

TSpeicherergebnis ZiehungsdateiErsetzen(const QString& datei, const QByteArray& inhalt, bool nurVorhandene,
                                        Ziehungsliste liste, int32_t kapazitaet) {
    const QFileInfo info(datei);
    if (info.exists() ? !info.isFile() || schreibgeschuetzt(info) : nurVorhandene) return {};
    TSpeicherergebnis e;
    if (info.exists()) {
        // what the write would drop is seen only in a file that can be read: one that
        // cannot is not written over
        TLadebericht alt;
        if (!dateiLesen(datei, nullptr, kapazitaet, &alt, nullptr, liste == Ziehungsliste::Mittwoch)) {
            e.Fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. Sie wurde nicht überschrieben, "
                                      "damit die Ziehungen darin nicht verloren gehen.")
                           .arg(datei);
            return e;
        }
        if (!alt.Leer()) {
            e.Sicherung = freieSicherung(datei);
            if (e.Sicherung.isEmpty() || !dateiKopieren(datei, e.Sicherung)) {
                e.Sicherung.clear();
                e.Fehler = QStringLiteral("Die Datei \"%1\" enthält Zeilen, die nicht oder nicht ganz geladen wurden, "
                                          "und konnte nicht unverändert daneben aufbewahrt werden. Sie wurde deshalb "
                                          "nicht überschrieben.")
                               .arg(datei);
                return e;
            }
        }
    }
    e.Geschrieben = DateiErsetzen(datei, inhalt, nurVorhandene);
    if (!e.Geschrieben && !e.Sicherung.isEmpty()) {
        // the file stays as it was, so no copy of it is needed
        QFile::remove(e.Sicherung);
        e.Sicherung.clear();
    }
    return e;
}

TLadebericht LadeSamstagsziehungen(ZiehungsTabelle& z, const QString& datei, int32_t anzahlVorrunden) {
    LoescheZiehungen(z);
    TLadebericht bericht;
    LeseZiehungsdatei(datei, z, &bericht);
    SortiereSamstagszahlen(z);
    BerechneZiehungsStatistik(z, anzahlVorrunden);
    return bericht;
}

TLadebericht LadeMittwochsziehungen(ZiehungsTabelle& mittwoch, TVerborgeneZeilen& verborgen, ZiehungsTabelle& z,
                                    const QString& datei, int32_t anzahlVorrunden) {
    LoescheZiehungen(mittwoch);
    TLadebericht bericht;
    LeseZiehungsdatei(datei, mittwoch, &bericht, &verborgen);
    SortiereMittwochszahlen(mittwoch);
    z.Anzahl = 0;
    for (int32_t i = kVerborgeneMittwochsZiehungen + 1; i <= mittwoch.Anzahl && z.Anzahl < z.Kapazitaet; ++i) {
        ++z.Anzahl;
        z[z.Anzahl] = mittwoch[i];
        z[z.Anzahl].NR = int16_t(z.Anzahl);
    }
    BerechneZiehungsStatistik(z, anzahlVorrunden);
    return bericht;
}

TSpeicherergebnis SpeichereSamstagsziehungen(const ZiehungsTabelle& z, const QString& datei) {
    return ZiehungsdateiErsetzen(datei, ZiehungsdateiText({z.begin(), z.end()}), true, Ziehungsliste::Samstag,
                                 z.Kapazitaet);
}

TSpeicherergebnis SpeichereMittwochsziehungen(ZiehungsTabelle& mittwoch, const TVerborgeneZeilen& verborgen,
                                              const ZiehungsTabelle& z, const QString& datei) {
    const int32_t vorne = std::min(kVerborgeneMittwochsZiehungen, mittwoch.Kapazitaet);
    const int32_t n = std::min(z.Anzahl, mittwoch.Kapazitaet - vorne);
    mittwoch.Anzahl = vorne + n;
    std::copy(z.begin(), z.begin() + n, mittwoch.begin() + vorne);
    // The first 972 records hold the file's lines (NR = their place): a draw as its
    // record, a line that is no draw as its text; behind the lines of a shorter file
    // they are cleared records (NR 0) that are not written.
    QByteArray text = textAnfang(size_t(mittwoch.Anzahl));
    auto v = verborgen.begin();
    for (int32_t i = 1; i <= vorne; ++i) {
        while (v != verborgen.end() && v->Position < i) ++v;
        if (v != verborgen.end() && v->Position == i) text.append(v->Text).append("\r\n");
        else if (mittwoch[i].NR != 0) zeileAnhaengen(text, mittwoch[i]);
    }
    for (int32_t i = vorne + 1; i <= mittwoch.Anzahl; ++i) zeileAnhaengen(text, mittwoch[i]);
    if (n < z.Anzahl) {
        // The file would lose the draws that do not fit: it stays as it is.
        TSpeicherergebnis e;
        e.Fehler = QStringLiteral("Die Ziehungsliste passt nicht ganz in die Datei \"%1\" (höchstens %2 Ziehungen). "
                                  "Die Datei wurde nicht überschrieben.")
                       .arg(datei)
                       .arg(mittwoch.Kapazitaet - vorne);
        return e;
    }
    return ZiehungsdateiErsetzen(datei, text, true, Ziehungsliste::Mittwoch, mittwoch.Kapazitaet);
}
