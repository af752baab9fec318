#pragma once
// The mirror filter ("Spiegel-Filter", script object 25): one row per mirror pair
// (z, 50 - z), z = 1..25; row 25 is 25 with itself. A record holds a pair when its
// numbers equal to z and to 50 - z number two together: both numbers, or for row
// 25 a single 25. Counting adds 1 to every pair a record holds, then leaves row 25
// at 0; applying clears every active record that holds no pair of an active row.
// The count from the draws and the apply to the draws need no Bereit; the rest
// need Bereit = 1 (the apply to the project pumps at every combination, never
// stops). Ascending sorts by count or percentage keep row 25 last.
#include "filters/common/Klassenfilter.h"

struct TSpiegelKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        uint64_t zahlen = 0, spiegel = 0;
        for (const uint8_t z : e.Z) {
            zahlen |= kZahlBit[z];
            spiegel |= kZahlBit[(50 - int{z}) & 0xFF];
        }
        if (std::popcount(zahlen) != 6) [[unlikely]]
            return einzeln(e.Z, f);
        int n = 0;
        for (uint64_t paare = zahlen & spiegel & ((uint64_t{1} << 25) - 1); paare; paare &= paare - 1) {
            ++n;
            if (!f(std::countr_zero(paare) + 1)) break;
        }
        return n;
    }
    static int32_t Schluessel(int32_t rang, int i) { return i == 0 ? rang : 50 - rang; }

private:
    // Numbers that repeat or lie outside 1..49: the hits of each pair counted one by one.
    template <class F>
    static int einzeln(const uint8_t* z, F& f) {
        uint8_t treffer[26] = {};
        for (int k = 0; k < 6; ++k)
            if (kZahlBit[z[k]]) treffer[std::min(int{z[k]}, 50 - z[k])] += z[k] == 25 ? 2 : 1;
        int n = 0;
        for (int p = 1; p <= 25; ++p)
            if (treffer[p] == 2) {
                ++n;
                if (!f(p)) break;
            }
        return n;
    }
};

extern const TFilterArt kSpiegelArt;

class TSpiegelFilter : public TKlassenFilter<TSpiegelKlassen> {
public:
    explicit TSpiegelFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

protected:
    void NachZaehlung(Ort quelle) override;
    double Sortierschluessel(const TSpalte& s, int32_t rang, bool aufsteigend) const override;
};

// The 28 script commands of the mirror filter.
const TFilterBefehle& SpiegelBefehle();
void SpiegelBefehleRegistrieren();
