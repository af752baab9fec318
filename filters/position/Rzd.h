#pragma once
// The recursive-difference filter ("Rekursive Zahlen Differenz Filter", script
// object 9): 431 rows, one per value of the fifth difference D of a record's six
// numbers (-172..258), row v holding D = v - 173 (the draws keep v as RZD). A record
// is cleared when the row of its value is inactive; a value without a row (numbers
// stored out of order, or outside 1..49) passes and is never counted.
#include "filters/common/Klassenfilter.h"

#include <algorithm>

extern const TFilterArt kRzdArt;

struct TRzdKlassen {
    static constexpr int32_t kVersatz = 173;
    static constexpr int32_t kZeilen = 431;
    // The row of a record's value, 0 when it has none (a number outside 1..49, or a
    // value outside the rows, as numbers stored out of order can give).
    static int32_t Zeile(const uint8_t* z) {
        // z - 1 wraps around for 0: every number lies in 1..49 when the largest is below 49
        unsigned groesste = 0;
        for (int i = 0; i < 6; ++i) groesste = std::max(groesste, z[i] - 1u);
        if (groesste >= 49u) return 0;
        const int32_t v = FuenfteDifferenz(z) + kVersatz;
        return v >= 1 && v <= kZeilen ? v : 0;
    }
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        const int32_t v = Zeile(e.Z);
        if (v == 0) return 0;
        f(v);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang; }
};

class TRzdFilter : public TKlassenFilter<TRzdKlassen> {
public:
    explicit TRzdFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 26 script commands of the recursive-difference filter.
const TFilterBefehle& RzdBefehle();
void RZDBefehleRegistrieren();
