#pragma once
// The end-digit filter ("Endzahlen-Filter", script object 27): ten rows, the last
// digits 0..9. Each number 1..49 of a record counts once in the row of its last
// digit (six per record); applying clears every record none of whose numbers ends
// on an active row's digit, in one pass that neither pumps nor stops. Everything
// but the count from the draws (Bereit <> 0) and the sort commands needs Bereit = 1,
// the grid's sort buttons too.
#include "filters/common/Klassenfilter.h"

struct TEndzahlKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int n = 0;
        for (const uint8_t z : e.Z)
            if (kZahlBit[z]) {
                ++n;
                if (!f(z % 10 + 1)) break;
            }
        return n;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang - 1; }
};

extern const TFilterArt kEndzahlArt;

class TEndzahlFilter : public TKlassenFilter<TEndzahlKlassen> {
public:
    explicit TEndzahlFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
};

// The 26 script commands of the end-digit filter.
const TFilterBefehle& EndzahlBefehle();
void EndzahlBefehleRegistrieren();
