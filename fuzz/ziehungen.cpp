// Draw files ("losa.txt", "lomi.txt", and a downloaded one): read, checked and
// loaded with statistics as the draws window does, and written again. Promises: the
// count fits the table, every record is a draw numbered by its position (the hidden
// Wednesday lines that are no draws excepted: they keep a cleared record and their
// text), every line not loaded is reported, a file that passes the download's check
// loads a draw, the text written from what was read reads back into the same draws
// with nothing left out, and no line is lost by a write of either list: every line
// that is not blank (the program's header excepted, and the first line is no
// exception otherwise) is loaded and written again, or the load told of it and the
// file as it was stays beside the new one. The Wednesday file hides its first 972
// draw lines: the lines after its header line (a first line that is a draw among them).
#include "FuzzHilfen.h"

#include "draws/ZiehungsDateien.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

bool gleich(const TZiehung& a, const TZiehung& b) {
    return a.NR == b.NR && a.Tag == b.Tag && a.Monat == b.Monat && a.Jahr == b.Jahr && a.SZ == b.SZ &&
           std::equal(a.Z, a.Z + 6, b.Z);
}

// Every record 1..Anzahl a draw with NR = its position; ascending once loaded.
void alleZiehungen(const ZiehungsTabelle& t, int32_t von, bool aufsteigend) {
    for (int32_t i = von; i <= t.Anzahl; ++i) {
        FUZZ_PRUEFE(IstZiehung(t[i]) && t[i].Aktiv == 0);
        FUZZ_PRUEFE(!aufsteigend || KombiGueltig(t[i].Z, 6));
    }
}

void berichtStimmig(const TLadebericht& b) {
    FUZZ_PRUEFE(b.Ausgelassen >= 0 && b.ErsteZeilen.size() == size_t(std::min(b.Ausgelassen, kGenannteZeilen)));
    FUZZ_PRUEFE(b.MitZusatz >= 0 && b.ZusatzZeilen.size() == size_t(std::min(b.MitZusatz, kGenannteZeilen)));
    int32_t vorher = 0;
    for (const TDateizeile& z : b.ErsteZeilen) {
        FUZZ_PRUEFE(z.Nummer > vorher);
        vorher = z.Nummer;
    }
    FUZZ_PRUEFE(b.NichtGelesenAb == 0 || b.NichtGelesenAb > vorher);
    vorher = 0;
    for (const TDateizeile& z : b.ZusatzZeilen) {
        FUZZ_PRUEFE(z.Nummer > vorher);
        vorher = z.Nummer;
    }
}

// Whether the reader takes the line as a draw (as a line after the header).
bool istZiehung(const QByteArray& zeile) {
    static ZiehungsTabelle eine(1);
    return LeseZiehungen(QByteArray(kZiehungsdateiKopf) + "\n" + zeile, eine) == 1;
}

// The lines of a text that are not blank, split as any editor would: at CR LF, LF or
// CR, after a UTF-8 byte-order mark; a first of them that is exactly the header the
// program writes is not counted, any other first one is (ohneFremdenKopf: only when
// it is a draw).
QList<QByteArray> datenZeilen(const QByteArray& inhalt, bool ohneFremdenKopf = false) {
    QList<QByteArray> zeilen;
    qsizetype anfang = inhalt.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool erste = true;
    while (anfang < inhalt.size()) {
        qsizetype ende = anfang;
        while (ende < inhalt.size() && inhalt[ende] != '\r' && inhalt[ende] != '\n') ++ende;
        const QByteArray zeile = inhalt.mid(anfang, ende - anfang);
        anfang = ende + (inhalt.mid(ende, 2) == "\r\n" ? 2 : 1);
        if (std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' ' || c == '\t'; })) continue;
        const bool kopf = erste && (zeile == kZiehungsdateiKopf || (ohneFremdenKopf && !istZiehung(zeile)));
        erste = false;
        if (!kopf) zeilen.push_back(zeile);
    }
    return zeilen;
}

int32_t ziehungsZeilen(const QByteArray& inhalt) { return int32_t(datenZeilen(inhalt).size()); }

// The draw a line reads as, by its whole fields (however long): day, month, year, the
// six numbers ascending, the super number; nothing when a field is no decimal number.
std::optional<std::array<int64_t, 10>> zeilenWerte(const QByteArray& zeile) {
    const QList<QByteArray> felder = zeile.split('\t');
    if (felder.size() < 10) return std::nullopt;
    std::array<int64_t, 10> w{};
    for (int k = 0; k < 10; ++k) {
        const QByteArray f = felder[k];
        qsizetype i = 0;
        while (i < f.size() && f[i] == ' ') ++i;
        const bool negativ = i < f.size() && f[i] == '-';
        if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
        if (i == f.size()) return std::nullopt;
        for (; i < f.size(); ++i) {
            if (f[i] < '0' || f[i] > '9') return std::nullopt;
            w[size_t(k)] = std::min<int64_t>(w[size_t(k)] * 10 + (f[i] - '0'), int64_t{1} << 40);
        }
        if (negativ) w[size_t(k)] = -w[size_t(k)];
    }
    std::sort(w.begin() + 3, w.begin() + 9);
    return w;
}

// A write of a list after its load: with nothing told, no copy and every line of the
// file in the new one (the header first); else the file as it was in the copy.
void nichtsVerloren(const TLadebericht& geladen, const TSpeicherergebnis& e, const QString& pfad,
                    const QByteArray& inhalt) {
    FUZZ_PRUEFE(e.Geschrieben && e.Fehler.isEmpty());
    const QByteArray neu = Fuzz::Lesen(pfad);
    FUZZ_PRUEFE(neu.startsWith(QByteArray(kZiehungsdateiKopf) + "\r\n"));
    if (geladen.Leer()) {
        FUZZ_PRUEFE(e.Sicherung.isEmpty());
        FUZZ_PRUEFE(ziehungsZeilen(neu) == ziehungsZeilen(inhalt));
    } else {
        FUZZ_PRUEFE(!e.Sicherung.isEmpty() && Fuzz::Lesen(e.Sicherung) == inhalt);
        QFile::remove(e.Sicherung);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    // a small table, so that the limit of the table is met as well
    static ZiehungsTabelle t(40), u(40);
    static ZiehungsTabelle samstag(kMaxZiehungen), mittwoch(kMaxZiehungen), gezeigt(kMaxZiehungen);
    static TVerborgeneZeilen verborgen;
    const QByteArray inhalt = Fuzz::Bytes(daten, laenge);

    TLadebericht bericht;
    const int32_t n = LeseZiehungen(inhalt, t, &bericht);
    FUZZ_PRUEFE(n == t.Anzahl && n >= 0 && n <= t.Kapazitaet);
    for (int32_t i = 1; i <= n; ++i) FUZZ_PRUEFE(t[i].NR == i);
    alleZiehungen(t, 1, false);
    berichtStimmig(bericht);
    // a table with room left reads to the end
    FUZZ_PRUEFE(n == t.Kapazitaet || bericht.NichtGelesenAb == 0);

    if (IstZiehungsdatei(inhalt)) FUZZ_PRUEFE(LeseZiehungen(inhalt, samstag) > 0);

    const QByteArray text = ZiehungsdateiText(std::span<const TZiehung>(t.begin(), t.end()));
    TLadebericht wieder;
    FUZZ_PRUEFE(LeseZiehungen(text, u, &wieder) == n);
    FUZZ_PRUEFE(wieder.Leer());
    for (int32_t i = 1; i <= n; ++i) FUZZ_PRUEFE(gleich(t[i], u[i]));
    FUZZ_PRUEFE(ZiehungsdateiText(std::span<const TZiehung>(u.begin(), u.end())) == text);

    // the loads of the window: sorting the numbers and deriving the statistics of
    // whatever the file holds
    const QString pfad = Fuzz::Datei(QStringLiteral("losa.txt"), inhalt);
    const TLadebericht geladen = LadeSamstagsziehungen(samstag, pfad, 3);
    berichtStimmig(geladen);
    FUZZ_PRUEFE(samstag.Anzahl >= 0 && samstag.Anzahl <= samstag.Kapazitaet);
    alleZiehungen(samstag, 1, true);

    const QString mittwochsPfad = Fuzz::Datei(QStringLiteral("lomi.txt"), inhalt);
    const TLadebericht mittwochGeladen = LadeMittwochsziehungen(mittwoch, verborgen, gezeigt, mittwochsPfad, 3);
    berichtStimmig(mittwochGeladen);
    FUZZ_PRUEFE(gezeigt.Anzahl >= 0 && gezeigt.Anzahl <= mittwoch.Anzahl);
    for (int32_t i = 1; i <= gezeigt.Anzahl; ++i) FUZZ_PRUEFE(gezeigt[i].NR == i);
    alleZiehungen(gezeigt, 1, true);
    alleZiehungen(mittwoch, kVerborgeneMittwochsZiehungen + 1, true);
    // a hidden line is a draw, or it is kept as its text beside a cleared record
    auto v = verborgen.begin();
    for (int32_t i = 1; i <= std::min(mittwoch.Anzahl, kVerborgeneMittwochsZiehungen); ++i) {
        FUZZ_PRUEFE(mittwoch[i].NR == i);
        if (v != verborgen.end() && v->Position == i) {
            FUZZ_PRUEFE(mittwoch[i].Tag == 0 && mittwoch[i].Z[0] == 0);
            ++v;
        } else {
            FUZZ_PRUEFE(IstZiehung(mittwoch[i]));
        }
    }
    FUZZ_PRUEFE(v == verborgen.end());
    // the hidden records are the lines after the header line, whatever that holds
    if (mittwoch.Anzahl > 0)
        FUZZ_PRUEFE(std::min(mittwoch.Anzahl, kVerborgeneMittwochsZiehungen) ==
                    std::min(int32_t(datenZeilen(inhalt, true).size()), kVerborgeneMittwochsZiehungen));
    // a file with no draw keeps no hidden lines, and is told when it holds anything
    // but blank lines and the header
    if (std::none_of(mittwoch.begin(), mittwoch.end(), [](const TZiehung& z) { return IstZiehung(z); }))
        FUZZ_PRUEFE(mittwoch.Anzahl == 0 && verborgen.empty() && (ziehungsZeilen(inhalt) == 0) == mittwochGeladen.Leer());

    // the writes after the loads lose no line
    if (geladen.Leer()) {
        // every line loaded, each as the draw its fields say
        const QList<QByteArray> zeilen = datenZeilen(inhalt);
        FUZZ_PRUEFE(samstag.Anzahl == zeilen.size());
        for (int32_t i = 1; i <= samstag.Anzahl; ++i) {
            const auto w = zeilenWerte(zeilen[i - 1]);
            const TZiehung& z = samstag[i];
            FUZZ_PRUEFE(w && (*w)[0] == z.Tag && (*w)[1] == z.Monat && (*w)[2] == z.Jahr && (*w)[9] == z.SZ);
            for (int k = 0; k < 6; ++k) FUZZ_PRUEFE((*w)[size_t(3 + k)] == z.Z[k]);
        }
    }
    nichtsVerloren(geladen, SpeichereSamstagsziehungen(samstag, pfad), pfad, inhalt);
    FUZZ_PRUEFE(Fuzz::Lesen(pfad) == ZiehungsdateiText(std::span<const TZiehung>(samstag.begin(), samstag.end())));
    nichtsVerloren(mittwochGeladen, SpeichereMittwochsziehungen(mittwoch, verborgen, gezeigt, mittwochsPfad),
                   mittwochsPfad, inhalt);
    return 0;
}
