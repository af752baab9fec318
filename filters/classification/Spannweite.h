#pragma once
// The spread of a record: its sixth number minus its first, as stored (5..48 for six
// ascending numbers of 1..49), as class spread - 4 (1..44). A record whose spread
// lies outside 5..48 (unsorted or malformed) has no class. The key shows the spread
// minus `Abzug` (the gap filter shows spread - 5, the difference filter the spread).
#include <cstdint>

template <int Abzug>
struct TSpannweitenKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        const int d = int{e.Z[5]} - int{e.Z[0]};
        if (d < 5 || d > 48) return 0;
        f(d - 4);
        return 1;
    }
    static int32_t Schluessel(int32_t rang, int) { return rang + 4 - Abzug; }
};
