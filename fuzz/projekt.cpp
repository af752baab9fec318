// Project files (*.qzr) and the freeze files, which are project files: loaded into
// an empty project, loaded over a project and appended to one. Promises: a refused
// file leaves the project as it was; an accepted one is the file's records, and
// saving it gives a file that loads into the same project, Info2 and notes.
#include "FuzzHilfen.h"

#include "project/Projektdatei.h"
#include "shell/Zahlen.h"

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kKapazitaet = 64;

// A project of three combinations, as the fuzzer cannot make them.
void vorbelegen(KombiTabelle& t) {
    t.Anzahl = 0;
    for (int32_t i = 1; i <= 3; ++i) {
        TKombination& k = t[++t.Anzahl];
        std::memset(&k, 0, sizeof k);
        k.NR = i;
        for (int j = 0; j < 6; ++j) k.Z[j] = static_cast<uint8_t>(i + 7 * j);
        k.T[2] = static_cast<uint16_t>(i);
        k.Aktiv = 1;
    }
}

std::vector<TKombination> eintraege(const KombiTabelle& t) { return {t.begin(), t.end()}; }

bool gleich(const std::vector<TKombination>& a, const std::vector<TKombination>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

// Save and load again: the same records, Info2 and notes.
void rundreise(const KombiTabelle& t, const TProjektDateiErgebnis& e) {
    static KombiTabelle r(kKapazitaet);
    const QString ziel = Fuzz::Ordner() + QStringLiteral("gespeichert.qzr");
    QString fehler;
    FUZZ_PRUEFE(ProjektSpeichern(ziel, t, e.Info2, e.Notizen, &fehler));
    r.Anzahl = 0;
    const TProjektDateiErgebnis w = ProjektLaden(ziel, r);
    FUZZ_PRUEFE(w.Ok && w.MitNotizen);
    FUZZ_PRUEFE(gleich(eintraege(r), eintraege(t)));
    FUZZ_PRUEFE(w.Info2 == e.Info2);
    FUZZ_PRUEFE(w.Notizen == e.Notizen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    static KombiTabelle t(kKapazitaet);
    const QString pfad = Fuzz::Datei(QStringLiteral("eingabe.qzr"), Fuzz::Bytes(daten, laenge));

    // into an empty project
    t.Anzahl = 0;
    const TProjektDateiErgebnis leer = ProjektLaden(pfad, t);
    if (!leer.Ok) {
        FUZZ_PRUEFE(t.Anzahl == 0 && !leer.Meldung.isEmpty());
    } else {
        FUZZ_PRUEFE(t.Anzahl == leer.Anzahl);
        for (const TKombination& k : t) FUZZ_PRUEFE(KombiGueltig(k.Z, 6));
        rundreise(t, leer);
    }
    const std::vector<TKombination> geladen = eintraege(t);

    // over a project
    vorbelegen(t);
    std::vector<TKombination> vorher = eintraege(t);
    const TProjektDateiErgebnis ueber = ProjektLaden(pfad, t);
    FUZZ_PRUEFE(ueber.Ok == leer.Ok);
    FUZZ_PRUEFE(gleich(eintraege(t), ueber.Ok ? geladen : vorher));

    // behind a project
    vorbelegen(t);
    const TProjektDateiErgebnis dazu = ProjektAnhaengen(pfad, t);
    if (!dazu.Ok) {
        FUZZ_PRUEFE(gleich(eintraege(t), vorher) && !dazu.Meldung.isEmpty());
    } else {
        FUZZ_PRUEFE(t.Anzahl == 3 + dazu.Anzahl);
        FUZZ_PRUEFE(std::memcmp(t.begin(), vorher.data(), 3 * sizeof(TKombination)) == 0);
        for (int32_t i = 4; i <= t.Anzahl; ++i) {
            FUZZ_PRUEFE(t[i].NR == i && KombiGueltig(t[i].Z, 6));
        }
        // what is appended is what an empty project loads (but the numbering):
        // numbers, counters and Aktiv
        if (leer.Ok) {
            FUZZ_PRUEFE(dazu.Anzahl == leer.Anzahl);
            for (int32_t i = 0; i < dazu.Anzahl; ++i)
                FUZZ_PRUEFE(std::memcmp(t[4 + i].Z, geladen[static_cast<size_t>(i)].Z, 21) == 0);
        }
    }
    return 0;
}
