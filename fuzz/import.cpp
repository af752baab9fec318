// Delimited import of a text file and the paste from the clipboard (the clipboard's
// text as Latin-1, then the same reader). Promises: a text without a line to take
// leaves the project as it was; otherwise the project is exactly the lines that
// the line reader takes, in order, numbered, active, counters 0; and every export,
// whatever its separators, imports back into the same combinations.
#include "FuzzHilfen.h"

#include "project/Export.h"
#include "shell/Zahlen.h"

#include <QCoreApplication>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kKapazitaet = 64;
using Zeile = std::array<uint8_t, 6>;

void vorbelegen(KombiTabelle& t) {
    t.Anzahl = 0;
    for (int32_t i = 1; i <= 3; ++i) {
        TKombination& k = t[++t.Anzahl];
        std::memset(&k, 0, sizeof k);
        k.NR = i;
        for (int j = 0; j < 6; ++j) k.Z[j] = static_cast<uint8_t>(i + 7 * j);
        k.T[1] = 5;
        k.Aktiv = 0;
    }
}

std::vector<TKombination> eintraege(const KombiTabelle& t) { return {t.begin(), t.end()}; }

// The lines a text holds (ended by CR, LF or CR LF), each through the line reader.
std::vector<Zeile> erwartet(const char* p, const char* ende) {
    std::vector<Zeile> r;
    while (p < ende && r.size() < size_t{kKapazitaet}) {
        const char* e = p;
        while (e < ende && *e != '\r' && *e != '\n') ++e;
        Zeile z{};
        if (ImportZeileLesen(p, e, z.data())) r.push_back(z);
        if (e < ende && *e == '\r' && e + 1 < ende && e[1] == '\n') ++e;
        p = e + 1;
    }
    return r;
}

// Imports the text into a project of three entries and checks the result; the
// combinations taken.
std::vector<Zeile> importieren(KombiTabelle& t, const QByteArray& text) {
    vorbelegen(t);
    const std::vector<TKombination> vorher = eintraege(t);
    const TImportErgebnis e = ImportText(t, text.constData(), static_cast<size_t>(text.size()), QStringLiteral("Import"));
    const std::vector<Zeile> soll = erwartet(text.constData(), text.constData() + text.size());
    if (soll.empty()) {
        FUZZ_PRUEFE(e == TImportErgebnis::Leer);
        FUZZ_PRUEFE(t.Anzahl == 3 && std::memcmp(t.begin(), vorher.data(), 3 * sizeof(TKombination)) == 0);
        return {};
    }
    FUZZ_PRUEFE(e == TImportErgebnis::Fertig);
    FUZZ_PRUEFE(t.Anzahl == static_cast<int32_t>(soll.size()));
    for (int32_t i = 1; i <= t.Anzahl; ++i) {
        const TKombination& k = t[i];
        FUZZ_PRUEFE(k.NR == i && k.Aktiv == 1 && KombiGueltig(k.Z, 6));
        for (uint16_t c : k.T) FUZZ_PRUEFE(c == 0);
        FUZZ_PRUEFE(std::memcmp(k.Z, soll[static_cast<size_t>(i - 1)].data(), 6) == 0);
    }
    return soll;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);  // the import pumps events now and then
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    static KombiTabelle t(kKapazitaet);
    const QByteArray text = Fuzz::Bytes(daten, laenge);

    const std::vector<Zeile> genommen = importieren(t, text);

    // the export of what was taken, with separators and switches from the input,
    // reads back into the same combinations
    if (!genommen.empty()) {
        auto byte = [&](size_t i) -> int32_t { return laenge > i ? daten[i] : 0; };
        TExportEinstellungen ex;
        ex.Anfang = byte(0) % (kExportZeichenAnzahl + 2) - 1;  // also items outside the list
        ex.Zeilen = byte(1) % kExportZeichenAnzahl;
        ex.Mitte = byte(2) % kExportZeichenAnzahl;
        ex.Ende = byte(3) % kExportZeichenAnzahl;
        const int32_t schalter = byte(4);
        ex.AnfangsTZ = schalter & 1;
        ex.ZeilenNR = schalter & 2;
        ex.Ausrichten = schalter & 4;
        ex.SchlussTZ = schalter & 8;
        std::string export_;
        FUZZ_PRUEFE(ExportTextErzeugen(t, ex, [&](const char* p, size_t n) {
            export_.append(p, n);
            return true;
        }));
        const QByteArray zurueck(export_.data(), static_cast<qsizetype>(export_.size()));
        FUZZ_PRUEFE(importieren(t, zurueck) == genommen);
    }

    // the paste: the clipboard holds text, the reader gets its Latin-1 bytes
    importieren(t, QString::fromUtf8(text).toLatin1());
    return 0;
}
