// Own-number files (*.qez). Promises: a refused file leaves the list as it was; an
// accepted one holds six different numbers 1..49 a row, and the file written from
// the list loads into the same list.
#include "FuzzHilfen.h"

#include "project/EigeneZahlen.h"
#include "shell/Zahlen.h"

#include <cstring>
#include <vector>

namespace {

std::vector<TEigeneZahl> zeilen(const EigeneZahlenTabelle& t) { return {t.begin(), t.end()}; }

bool gleich(const std::vector<TEigeneZahl>& a, const std::vector<TEigeneZahl>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    static EigeneZahlenTabelle t(kMaxEigeneZahlen), r(kMaxEigeneZahlen);
    const QString pfad = Fuzz::Datei(QStringLiteral("eingabe.qez"), Fuzz::Bytes(daten, laenge));

    EigeneZahlenZuruecksetzen(t);
    FUZZ_PRUEFE(EigeneZahlAnhaengen(t, {1, 2, 3, 4, 5, 6}) && EigeneZahlAnhaengen(t, {7, 14, 21, 28, 35, 49}));
    const std::vector<TEigeneZahl> vorher = zeilen(t);

    const TEigeneZahlenLaden e = EigeneZahlenLaden(pfad, t);
    if (!e.Ok) {
        FUZZ_PRUEFE(gleich(zeilen(t), vorher) && !e.Meldung.isEmpty());
        return 0;
    }
    FUZZ_PRUEFE(t.Anzahl >= 0 && t.Anzahl <= kMaxEigeneZahlen);
    for (const TEigeneZahl& z : t) FUZZ_PRUEFE(SechsVerschiedeneZahlen(z.Z));

    const QString ziel = Fuzz::Ordner() + QStringLiteral("gespeichert.qez");
    FUZZ_PRUEFE(EigeneZahlenSpeichern(ziel, t));
    FUZZ_PRUEFE(Fuzz::Lesen(ziel) == EigeneZahlenDatei(t));
    EigeneZahlenZuruecksetzen(r);
    FUZZ_PRUEFE(EigeneZahlenLaden(ziel, r).Ok);
    FUZZ_PRUEFE(gleich(zeilen(r), zeilen(t)));
    return 0;
}
