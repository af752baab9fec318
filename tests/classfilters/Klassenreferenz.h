#pragma once
// The ten classification filters side by side for the tests, and a plain reference
// of each one's rules written as the windows describe them: the rows are read as
// the grid shows them (position by position, by their key values), a class's row is
// found by scanning for its keys, and the difference filter makes one pass per
// inactive row.
#include "filters/FilterFixture.h"

#include "filters/classification/Abstand.h"
#include "filters/classification/Dekaden.h"
#include "filters/classification/Differenz.h"
#include "filters/classification/Endzahl.h"
#include "filters/classification/GeradeUngerade.h"
#include "filters/classification/Mehrlinge.h"
#include "filters/classification/Rueckstand.h"
#include "filters/classification/Spiegel.h"
#include "filters/classification/Summen.h"
#include "filters/classification/Vorrunde.h"
#include "project/Zeilen.h"

#include <functional>
#include <memory>
#include <vector>

namespace Referenz {

enum class Art { Summen, GeradeUngerade, Abstand, Dekaden, Rueckstand, Vorrunde, Mehrlinge, Differenz, Spiegel, Endzahl };

struct Eintrag {
    Art art;
    const char* name;
    std::function<std::unique_ptr<TFilter>(TFilterUmgebung)> machen;
    bool praedikate;
};

template <class F>
std::unique_ptr<TFilter> machen(TFilterUmgebung u) {
    return std::make_unique<F>(std::move(u));
}

inline const std::vector<Eintrag>& Alle() {
    static const std::vector<Eintrag> e = {
        {Art::Summen, "Summen", machen<TSummenFilter>, true},
        {Art::GeradeUngerade, "GeradeUngerade", machen<TGeradeUngeradeFilter>, true},
        {Art::Abstand, "Abstand", machen<TAbstandFilter>, true},
        {Art::Dekaden, "Dekaden", machen<TDekadenFilter>, true},
        {Art::Rueckstand, "Rueckstand", machen<TRueckstandFilter>, true},
        {Art::Vorrunde, "Vorrunde", machen<TVorrundeFilter>, true},
        {Art::Mehrlinge, "Mehrlinge", machen<TMehrlingeFilter>, true},
        {Art::Differenz, "Differenz", machen<TDifferenzFilter>, false},
        {Art::Spiegel, "Spiegel", machen<TSpiegelFilter>, false},
        {Art::Endzahl, "Endzahl", machen<TEndzahlFilter>, false},
    };
    return e;
}

// A row as the grid shows it.
struct Zeile {
    int32_t nr;
    std::vector<int32_t> werte;  // the key columns
    uint8_t aktiv;
};

// The rows in their current order.
inline std::vector<Zeile> Sicht(const TFilter& f) {
    const int tasten = [&] {
        int n = 0;
        for (const TSpalte& s : f.Art().Spalten) n += s.inhalt == Inhalt::Schluessel;
        return n;
    }();
    std::vector<Zeile> z;
    for (int32_t p = 1; p <= f.Zeilen().N(); ++p) {
        const int32_t r = f.Zeilen().Rang(p);
        Zeile e{r, {}, f.Zeilen().Aktiv(r)};
        for (int i = 0; i < tasten; ++i) e.werte.push_back(f.Schluessel(r, i));
        z.push_back(e);
    }
    return z;
}

// The first row (in the shown order) whose keys equal w; nullptr: none.
inline const Zeile* Finden(const std::vector<Zeile>& s, const std::vector<int32_t>& w) {
    for (const Zeile& z : s)
        if (z.werte == w) return &z;
    return nullptr;
}

inline int Summe(const uint8_t* z) { return z[0] + z[1] + z[2] + z[3] + z[4] + z[5]; }
inline int Geraden(const uint8_t* z) {
    int g = 0;
    for (int i = 0; i < 6; ++i) g += z[i] % 2 == 0;
    return g;
}
inline std::vector<int32_t> Dekadentupel(const uint8_t* z) {
    std::vector<int32_t> t(5, 0);
    for (int i = 0; i < 6; ++i) ++t[z[i] < 10 ? 0 : z[i] < 20 ? 1 : z[i] < 30 ? 2 : z[i] < 40 ? 3 : 4];
    return t;
}
inline bool Enthaelt(const uint8_t* z, int zahl) {
    for (int i = 0; i < 6; ++i)
        if (z[i] == zahl) return true;
    return false;
}
// The mirror rule: numbers equal to a plus numbers equal to b.
inline int Spiegeltreffer(const uint8_t* z, int a, int b) {
    int h = 0;
    for (int i = 0; i < 6; ++i) h += (z[i] == a) + (z[i] == b);
    return h;
}
// E1, M2, ..., M6 of a draw (stored) or of combination i (the project's run getters).
inline std::vector<int32_t> Laufwerte(const TZiehung& z) { return {z.E1, z.M2, z.M3, z.M4, z.M5, z.M6}; }
inline std::vector<int32_t> Laufwerte(const KombiTabelle& t, int32_t i) {
    return {GetEinlinge(t, i), GetZwillinge(t, i), GetDrillinge(t, i), GetVierlinge(t, i), GetFuenflinge(t, i),
            GetSechslinge(t, i)};
}
// The counting rules of the repeats filter's eleven rows, on E1..M6.
inline bool Mehrlingeregel(int nr, const std::vector<int32_t>& w) {
    const int32_t e1 = w[0], m2 = w[1], m3 = w[2], m4 = w[3], m5 = w[4], m6 = w[5];
    switch (nr) {
    case 1: return e1 == 6;
    case 2: return e1 == 4 && m2 == 1;
    case 3: return e1 == 2 && m2 == 2;
    case 4: return m2 == 3 && e1 == 0;
    case 5: return e1 == 3 && m3 == 1;
    case 6: return e1 == 1 && m2 == 1 && m3 == 1;
    case 7: return m3 == 2 && e1 == 0;
    case 8: return e1 == 2 && m4 == 1;
    case 9: return m2 == 1 && m4 == 1;
    case 10: return e1 == 1 && m5 == 1;
    case 11: return m6 == 1 && e1 == 0;
    }
    return false;
}
// The reference draw: the newest active draw, else the last; 0 when there are none.
inline int32_t Referenzziehung(const ZiehungsTabelle& z) {
    for (int32_t i = z.Anzahl; i >= 1; --i)
        if (z[i].Aktiv == 1) return i;
    return z.Anzahl;
}
// How many of the six numbers (1..49) of k the reference numbers r hold.
inline int Gemeinsame(const uint8_t* k, const uint8_t* r) {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += k[i] >= 1 && k[i] <= 49 && Enthaelt(r, k[i]);
    return n;
}

// The NRs a record adds 1 to when counted (before the mirror filter zeroes row 25).
// `z` is the draw table (the reference draw), `kombi` the combination's index.
template <class R>
std::vector<int32_t> Zaehlzeilen(Art art, const std::vector<Zeile>& s, const R& e, const KombiTabelle* t = nullptr,
                                 int32_t kombi = 0) {
    std::vector<int32_t> nr;
    auto einer = [&](const std::vector<int32_t>& w) {
        if (const Zeile* z = Finden(s, w)) nr.push_back(z->nr);
    };
    const uint8_t* z = e.Z;
    switch (art) {
    case Art::Summen: einer({Summe(z)}); break;
    case Art::GeradeUngerade: einer({Geraden(z), 6 - Geraden(z)}); break;
    case Art::Abstand: einer({z[5] - z[0] - 5}); break;
    case Art::Dekaden: einer(Dekadentupel(z)); break;
    case Art::Rueckstand: break;
    case Art::Vorrunde:
        if constexpr (std::is_same_v<R, TZiehung>) einer({e.VR});
        break;
    case Art::Mehrlinge: {
        std::vector<int32_t> w;
        if constexpr (std::is_same_v<R, TZiehung>)
            w = Laufwerte(e);
        else
            w = Laufwerte(*t, kombi);
        for (const Zeile& r : s)
            if (Mehrlingeregel(r.nr, w)) nr.push_back(r.nr);
        break;
    }
    case Art::Differenz: einer({z[5] - z[0]}); break;
    case Art::Spiegel:
        for (const Zeile& r : s)
            if (Spiegeltreffer(z, r.werte[0], r.werte[1]) == 2) nr.push_back(r.nr);
        break;
    case Art::Endzahl:
        for (int i = 0; i < 6; ++i)
            if (z[i] >= 1 && z[i] <= 49) einer({z[i] % 10});
        break;
    }
    return nr;
}

// Whether applying clears the (active) record: draws `z`, combination index `kombi`.
template <class R>
bool Faellt(Art art, const std::vector<Zeile>& s, const R& e, const ZiehungsTabelle& zt, const KombiTabelle* t = nullptr,
            int32_t kombi = 0) {
    const uint8_t* z = e.Z;
    auto zeileAus = [&](const std::vector<int32_t>& w) {
        const Zeile* r = Finden(s, w);
        return r && r->aktiv == 0;
    };
    switch (art) {
    case Art::Summen: return zeileAus({Summe(z)});
    case Art::GeradeUngerade:
        for (const Zeile& r : s)
            if (r.aktiv == 0 && r.werte[0] == Geraden(z)) return true;
        return false;
    case Art::Abstand:
        for (const Zeile& r : s)
            if (r.aktiv == 0 && z[5] - z[0] == r.werte[0] + 5) return true;
        return false;
    case Art::Dekaden: return zeileAus(Dekadentupel(z));
    case Art::Rueckstand:
        for (const Zeile& r : s)
            if (r.aktiv == 0 && Enthaelt(z, r.werte[0])) return true;
        return false;
    case Art::Vorrunde:
        if constexpr (std::is_same_v<R, TZiehung>) {
            return zeileAus({e.VR});
        } else {
            const int32_t ref = Referenzziehung(zt);
            return ref >= 1 && zeileAus({Gemeinsame(z, zt[ref].Z)});
        }
    case Art::Mehrlinge: {
        std::vector<int32_t> w;
        if constexpr (std::is_same_v<R, TZiehung>)
            w = Laufwerte(e);
        else
            w = Laufwerte(*t, kombi);
        for (const Zeile& r : s)
            if (r.aktiv == 1 && r.werte == w) return false;  // IsActiv
        return true;
    }
    case Art::Differenz: {
        bool aus = false;
        for (const Zeile& r : s)  // one pass per inactive row
            if (r.aktiv == 0 && z[5] - z[0] == r.werte[0]) aus = true;
        return aus;
    }
    case Art::Spiegel:
        for (const Zeile& r : s)
            if (r.aktiv == 1 && Spiegeltreffer(z, r.werte[0], r.werte[1]) == 2) return false;
        return true;
    case Art::Endzahl: {
        int h = 0;
        for (const Zeile& r : s)
            if (r.aktiv == 1)
                for (int i = 0; i < 6; ++i) h += z[i] >= 1 && z[i] <= 49 && z[i] % 10 == r.werte[0];
        return h == 0;
    }
    }
    return false;
}

// The predicates: whether record i passes (the combinations' sum snapshot taken just
// before). The backlog predicate agrees with its apply also for a record holding a
// number outside 1..49.
template <class R>
bool Besteht(Art art, const std::vector<Zeile>& s, const R& e, const ZiehungsTabelle& zt, const KombiTabelle* t = nullptr,
             int32_t kombi = 0) {
    constexpr bool ziehung = std::is_same_v<R, TZiehung>;
    switch (art) {
    case Art::Abstand:
    case Art::Dekaden:
    case Art::Mehrlinge:
        if (e.Aktiv != 1) return true;
        break;
    case Art::Rueckstand: {
        bool eine = false;
        for (const Zeile& r : s) eine |= r.aktiv == 1;
        if (!eine) return false;
        break;
    }
    case Art::Vorrunde:
        if (!ziehung && (zt.Anzahl == 0 || e.Aktiv != 1)) return true;
        break;
    default: break;
    }
    return !Faellt(art, s, e, zt, t, kombi);
}

// The lags of the backlog filter by number (index 1..49), walked as described.
inline std::vector<int32_t> Rueckstaende(const ZiehungsTabelle& zt) {
    int32_t a = 0;
    for (int32_t i = 1; i <= zt.Anzahl; ++i)
        if (zt[i].Aktiv == 1) a = i;
    if (a == 0) a = zt.Anzahl;
    std::vector<int32_t> lag(50, -1);
    for (int zahl = 1; zahl <= 49; ++zahl) {
        if (a < 1) continue;
        for (int32_t j = a; j >= 1; --j) {
            ++lag[static_cast<size_t>(zahl)];
            if (Enthaelt(zt[j].Z, zahl)) break;
        }
    }
    return lag;
}

} // namespace Referenz
