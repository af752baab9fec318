// The evaluated caches ("qzabs.cal", "SStatSim.cal", ...): project files that are
// used only when whole. A small table of the same kind (all 6-combinations of 1..10)
// stands in for the 13983816 combinations. Promises: a file that is not whole is
// never used: the project is then built and evaluated anew and written; a file that
// is used keeps the generated combinations and gets the hits of exactly the draws
// it lacks; what is written loads back as the project.
#include "FuzzHilfen.h"
#include "common/KleinerCache.h"

#include "draws/Ziehung.h"
#include "project/Auswertungscache.h"
#include "project/Projektdatei.h"
#include "shell/Zahlen.h"

#include <QCoreApplication>

#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kKlein = kKleinerCache;
const TCacheAufbau& kAufbau = kKleinerCacheAufbau;

// Six draws of numbers mostly in 1..10, in file order.
void ziehungenFuellen(ZiehungsTabelle& z) {
    static const uint8_t kZahlen[6][6] = {{1, 2, 3, 4, 5, 6},  {5, 6, 7, 8, 9, 10}, {1, 3, 5, 7, 9, 49},
                                          {2, 4, 6, 8, 10, 12}, {1, 2, 3, 40, 41, 42}, {3, 4, 7, 8, 9, 10}};
    z.Anzahl = 0;
    for (const auto& zahlen : kZahlen) {
        TZiehung& d = z[++z.Anzahl];
        std::memset(&d, 0, sizeof d);
        d.NR = static_cast<int16_t>(z.Anzahl);
        std::memcpy(d.Z, zahlen, 6);
    }
}

// The counters of the generated table over the draws at positions von+1..bis,
// added to those of basis (nullptr: from 0).
std::vector<TKombination> erwartet(const ZiehungsTabelle& z, int32_t von, int32_t bis, const KombiTabelle* basis) {
    static KombiTabelle r(kKlein);
    KleinenCacheErzeugen(r);
    if (basis)
        for (int32_t i = 1; i <= kKlein; ++i) std::memcpy(r[i].T, (*basis)[i].T, sizeof r[i].T);
    for (int32_t i = 1; i <= kKlein; ++i)
        for (int32_t d = von + 1; d <= bis; ++d)
            ++r[i].T[std::popcount(KombiBitmaske(r[i].Z) & KombiBitmaske(z[d].Z))];
    return {r.begin(), r.end()};
}

// Number, numbers, counters and Aktiv (the reserved bytes of a cache are not read).
bool gleich(const KombiTabelle& t, const std::vector<TKombination>& v) {
    if (t.Anzahl != static_cast<int32_t>(v.size())) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        const TKombination& a = t[static_cast<int32_t>(i) + 1];
        if (std::memcmp(&a, &v[i], offsetof(TKombination, Reserve)) != 0) return false;
    }
    return true;
}

// The file as it is on disk now, loaded as a plain project.
bool geschrieben(const QString& pfad, const KombiTabelle& t, int32_t stand) {
    static KombiTabelle r(kKlein);
    r.Anzahl = 0;
    const TProjektDateiErgebnis e = ProjektLaden(pfad, r);
    int32_t n = -1;
    return e.Ok && CacheStandLesen(e.Info2, n) && n == stand && r.Anzahl == t.Anzahl &&
           std::memcmp(r.begin(), t.begin(), sizeof(TKombination) * static_cast<size_t>(t.Anzahl)) == 0;
}

// Counters near the limit of 16 bits: the sums are then not compared.
bool zaehlerKlein(const KombiTabelle& t) {
    for (const TKombination& k : t)
        for (uint16_t c : k.T)
            if (c > 60000) return false;
    return true;
}

void pruefen(const QString& pfad, const QByteArray& inhalt, const TCacheBericht& b, const KombiTabelle& t,
             const ZiehungsTabelle& z, int32_t bis) {
    FUZZ_PRUEFE(!b.Abgebrochen);
    if (b.Mangel != TCacheMangel::Keiner) {
        FUZZ_PRUEFE(b.Weg == TCacheWeg::NeuAufgebaut && b.Stand == bis);
        FUZZ_PRUEFE(gleich(t, erwartet(z, 0, bis, nullptr)));
        FUZZ_PRUEFE(b.Geschrieben && geschrieben(pfad, t, bis));
        return;
    }
    FUZZ_PRUEFE(b.DateiStand >= 0 && b.DateiStand <= bis && CacheBestandGanz(t, kAufbau));
    if (b.Weg == TCacheWeg::Geladen) {
        FUZZ_PRUEFE(b.DateiStand == bis && Fuzz::Lesen(pfad) == inhalt);
        return;
    }
    FUZZ_PRUEFE(b.Weg == TCacheWeg::Nachgefuehrt && b.Stand == bis);
    if (b.Geschrieben) FUZZ_PRUEFE(geschrieben(pfad, t, bis));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);  // the evaluation pumps events now and then
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    static KombiTabelle t(kKlein), vorher(kKlein);
    static ZiehungsTabelle z(16);
    const QByteArray inhalt = Fuzz::Bytes(daten, laenge);

    // the user cache over every draw of the list
    ziehungenFuellen(z);
    const QString pfad = Fuzz::Datei(QStringLiteral("qzabs.cal"), inhalt);
    vorher.Anzahl = 0;
    const bool laedt = ProjektLaden(pfad, vorher).Ok;
    t.Anzahl = 0;
    const TCacheBericht b = AlleAusgewertetAusCache(pfad, t, z, kAufbau);
    pruefen(pfad, inhalt, b, t, z, z.Anzahl);
    if (b.Mangel == TCacheMangel::Keiner && laedt && zaehlerKlein(vorher))
        FUZZ_PRUEFE(gleich(t, erwartet(z, b.DateiStand, z.Anzahl, &vorher)));

    // the simulation's cache at the draw before the fourth
    ziehungenFuellen(z);
    const QString sim = Fuzz::Datei(QStringLiteral("SRunSim.cal"), inhalt);
    TCacheBericht s;
    t.Anzahl = 0;
    FUZZ_PRUEFE(SimulationsCacheAusgewertet(sim, 3, t, z, s, kAufbau));
    pruefen(sim, inhalt, s, t, z, 3);
    if (s.Mangel == TCacheMangel::Keiner && laedt && zaehlerKlein(vorher))
        FUZZ_PRUEFE(gleich(t, erwartet(z, s.DateiStand, 3, &vorher)));
    return 0;
}
