// Script files (*.qzs) of the simulation, checked against the program's command
// catalogue. Promises: a refused file leaves script, results and header fields as
// they were; an accepted file is written back byte for byte (the length byte of the
// second field as 0), and what is written reads back into the same state.
#include "FuzzHilfen.h"

#include "shell/Befehlskatalog.h"
#include "simulation/Scriptdatei.h"

#include <cstring>

namespace {

// A script of three lines and two result rows, as the fuzzer cannot make them.
void vorbelegen(TScript& s, TSimErgebnisse& e, TScriptDateiFelder& f) {
    for (int32_t i = 1; i <= 3; ++i) {
        TScriptZeile& z = s.Zeilen[i];
        ZeileLeeren(z);
        z.Objekt = kSimulationsObjekt;
        z.Befehl = i;
        ZeilenTextSetzen(z, QByteArray("Zeile ") + QByteArray::number(i));
    }
    s.Anzahl() = 3;
    s.Aktuelle = 2;
    for (int32_t i = 1; i <= 2; ++i) {
        std::memset(&e.Zeilen[i], 0, sizeof(TSimErgebnis));
        e.Zeilen[i].NR = i;
        e.Zeilen[i].Treffer[3] = 7 * i;
    }
    e.Anzahl() = 2;
    f.Info1.fill('a');
    f.Info2.fill('b');
}

bool gleich(const TScript& a, const TScript& b) {
    return a.Anzahl() == b.Anzahl() && a.Aktuelle == b.Aktuelle &&
           std::memcmp(a.Zeilen.begin(), b.Zeilen.begin(), sizeof(TScriptZeile) * static_cast<size_t>(a.Anzahl())) == 0;
}

bool gleich(const TSimErgebnisse& a, const TSimErgebnisse& b) {
    return a.Anzahl() == b.Anzahl() &&
           std::memcmp(a.Zeilen.begin(), b.Zeilen.begin(), sizeof(TSimErgebnis) * static_cast<size_t>(a.Anzahl())) == 0;
}

bool gleich(const TScriptDateiFelder& a, const TScriptDateiFelder& b) { return a.Info1 == b.Info1 && a.Info2 == b.Info2; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BefehlsKatalogLeeren();
    BefehleRegistrieren();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    static TScript s, soll, wieder;
    static TSimErgebnisse e, sollE, wiederE;
    static TScriptDateiFelder f, sollF, wiederF;
    vorbelegen(s, e, f);
    vorbelegen(soll, sollE, sollF);
    const QByteArray bytes = Fuzz::Bytes(daten, laenge);

    const TScriptLeseErgebnis r = ScriptDateiLesen(bytes, BefehlsKatalog, s, e, f);
    if (r.Art != TScriptLesen::Gelesen) {
        FUZZ_PRUEFE(gleich(s, soll) && gleich(e, sollE) && gleich(f, sollF));
        FUZZ_PRUEFE(r.Art == TScriptLesen::KeineScriptDatei || r.Zeile >= 1);
        return 0;
    }
    FUZZ_PRUEFE(s.Aktuelle == 2);
    const QByteArray geschrieben = ScriptDateiBytes(s, e, f);
    QByteArray erwartet = bytes;
    erwartet[209] = 0;
    FUZZ_PRUEFE(geschrieben == erwartet);

    vorbelegen(wieder, wiederE, wiederF);
    FUZZ_PRUEFE(ScriptDateiLesen(geschrieben, BefehlsKatalog, wieder, wiederE, wiederF).Art == TScriptLesen::Gelesen);
    FUZZ_PRUEFE(gleich(wieder, s) && gleich(wiederE, e) && gleich(wiederF, f));

    // through the file, as the window loads it
    const QString pfad = Fuzz::Ordner() + QStringLiteral("gespeichert.qzs");
    QString fehler;
    FUZZ_PRUEFE(DateiErsetzen(pfad, geschrieben, &fehler));
    QByteArray gelesen;
    bool zuGross = false;
    FUZZ_PRUEFE(ScriptDateiLaden(pfad, gelesen, zuGross) && !zuGross && gelesen == geschrieben);
    return 0;
}
