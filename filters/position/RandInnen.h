#pragma once
// The edge/inner filter ("Randzahlen / Innenzahlen Filter", script object 18): seven
// rows, one per count of edge numbers in a record, 0..6. The edge numbers are those
// on the border of the 7 x 7 ticket grid (1..7, 43..49, and the first and last number
// of every row between); row k holds Rand k - 1 and Innen 7 - k. A record stays
// active when the row of its class is active.
#include "filters/common/Klassenfilter.h"

#include <array>

extern const TFilterArt kRandInnenArt;

// Bit n is set for every edge number n; a number of 64 or more counts as inner.
inline constexpr uint64_t kRandzahlen = 0x3FC183060C1FEull;

struct TRandInnenKlassen {
    // 1 for every edge number, by number 0..255
    static constexpr std::array<uint8_t, 256> kRand = [] {
        std::array<uint8_t, 256> t{};
        for (int n = 0; n < 64; ++n) t[static_cast<size_t>(n)] = (kRandzahlen >> n) & 1u;
        return t;
    }();
    static int32_t Randzahlen(const uint8_t* z) {
        return kRand[z[0]] + kRand[z[1]] + kRand[z[2]] + kRand[z[3]] + kRand[z[4]] + kRand[z[5]];
    }
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        f(Randzahlen(e.Z) + 1);
        return 1;
    }
    // key 0: Rand, key 1: Innen
    static int32_t Schluessel(int32_t rang, int index) { return index == 0 ? rang - 1 : 7 - rang; }
};

class TRandInnenFilter : public TKlassenFilter<TRandInnenKlassen> {
public:
    explicit TRandInnenFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 28 script commands of the edge/inner filter.
const TFilterBefehle& RandInnenBefehle();
void RandzahlInnenzahlBefehleRegistrieren();
