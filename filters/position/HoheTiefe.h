#pragma once
// The high/low filter ("Hohe / Tiefe-Filter", script object 12): seven rows, one per
// count of high numbers (25..49) in a record, 0..6; row k holds Hohe k - 1 and Tiefe
// 7 - k. A record stays active when the row of its class is active.
// Beyond the common pattern: counting (draws and project) and applying to the project
// compute the high count from the six numbers; applying to the draws and the draw
// predicate use the draw's stored low count (Tief) against the rows' Tiefe.
#include "filters/common/Klassenfilter.h"

extern const TFilterArt kHoheTiefeArt;

// The class of a record: the draws by their stored low count, the combinations by
// their numbers above 24 (row h + 1). A stored low count above 6 gives no class.
struct THoheTiefeKlassen {
    static int32_t Hohe(const uint8_t* z) {
        int h = 0;
        for (int i = 0; i < 6; ++i) h += z[i] > 24;
        return h;
    }
    template <class F>
    int operator()(const TZiehung& e, F&& f) const {
        if (e.Tief > 6) return 0;
        f(7 - e.Tief);
        return 1;
    }
    template <class F>
    int operator()(const TKombination& e, F&& f) const {
        f(Hohe(e.Z) + 1);
        return 1;
    }
    // key 0: Hohe, key 1: Tiefe
    static int32_t Schluessel(int32_t rang, int index) { return index == 0 ? rang - 1 : 7 - rang; }
};

class THoheTiefeFilter : public TKlassenFilter<THoheTiefeKlassen> {
public:
    explicit THoheTiefeFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

protected:
    // Both counts classify by the six numbers.
    bool ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) override;
};

// The 28 script commands of the high/low filter.
const TFilterBefehle& HoheTiefeBefehle();
void HoheTiefeBefehleRegistrieren();
