#pragma once
// The digit filter ("Ziffern-Filter", script object 5): twelve columns N1..N12, the
// tens and the units digit of each of a record's six numbers in their stored order
// (N1 the tens digit of Z1, N2 its units digit, ...), each with one row per digit
// 0..9. A record passes when in every column its digit is an active row. A number
// of three digits (a damaged record) has no digits and fails no column; it is never
// counted.
#include "filters/common/Klassenfilter.h"

extern const TFilterArt kZiffernArt;

struct TZiffernKlassen {
    // The class of digit d (0..9) in column c (1..12).
    static constexpr int32_t Klasse(int c, int d) { return (c - 1) * 10 + d + 1; }
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int n = 0;
        for (int k = 0; k < 6; ++k) {
            const uint8_t z = e.Z[k];
            if (z > 99) continue;
            n += 2;
            if (!f(Klasse(2 * k + 1, z / 10)) || !f(Klasse(2 * k + 2, z % 10))) break;
        }
        return n;
    }
    static int32_t Schluessel(int32_t rang, int) { return (rang - 1) % 10; }
};

class TZiffernFilter : public TKlassenFilter<TZiffernKlassen> {
public:
    explicit TZiffernFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;

protected:
    // Counts the numbers per position in one pass, then adds them to their digits.
    bool ZaehleDatensaetze(Ort quelle, const TAblauf& a, int64_t& gezaehlt) override;
};

// The 21 script commands of the digit filter.
const TFilterBefehle& ZiffernBefehle();
void ZiffernBefehleRegistrieren();
