#pragma once
// The even/odd filter ("Gerade / Ungerade-Filter", script object 11, row 9 of the
// AND filter): seven rows, 0..6 even numbers (row g + 1; "Ungerade" = 6 - g). A
// record is cleared when the row of its count of even numbers is inactive. The
// window counts the draws active at its creation; command 1 counts without the
// handler's guard. A click on the top panel counts the active combinations again,
// without a progress text and keeping the bars' scale; it is refused while
// Bereit is 0 (an operation running meanwhile would lose its rows).
#include "filters/common/Klassenfilter.h"

struct TGeradeKlassen {
    template <class R, class F>
    int operator()(const R& e, F&& f) const {
        int g = 0;
        for (const uint8_t z : e.Z) g += z % 2 == 0;
        f(g + 1);
        return 1;
    }
    // Gerade, Ungerade
    static int32_t Schluessel(int32_t rang, int i) { return i == 0 ? rang - 1 : 7 - rang; }
};

extern const TFilterArt kGeradeUngeradeArt;

class TGeradeUngeradeFilter : public TKlassenFilter<TGeradeKlassen> {
public:
    explicit TGeradeUngeradeFilter(TFilterUmgebung umgebung = TFilterUmgebung::Programm());
    const TFilterBefehle& Befehle() const override;
    void LeisteGeklickt() override;
};

// The 28 script commands of the even/odd filter.
const TFilterBefehle& GeradeUngeradeBefehle();
void GeradeUngeradeBefehleRegistrieren();
