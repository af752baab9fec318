#pragma once
// The script commands of the range and division windows as the catalogue lists them:
// text and the range of each parameter it uses (an unused one registers 0..0).
#include "project/Kombination.h"
#include "shell/Befehlskatalog.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace Zeilenbefehle {

struct TParameter {
    bool hat = false;
    int32_t min = 0, max = 0;
};

struct TBefehlsText {
    const char16_t* text;
    TParameter P1 = {};
    TParameter P2 = {};
};

inline constexpr TParameter kTrefferSpalte{true, 0, 6};
inline constexpr TParameter kTrefferAnzahl{true, 0, kAlleKombinationen};

// Commands 1..N of object `objekt`, in ascending order.
template <size_t N>
void Registrieren(int32_t objekt, const TBefehlsText (&befehle)[N]) {
    for (size_t i = 0; i < N; ++i) {
        const TBefehlsText& b = befehle[i];
        BefehlRegistrieren(objekt, static_cast<int32_t>(i + 1), QString::fromUtf16(b.text), b.P1.hat, b.P2.hat,
                           b.P1.min, b.P1.max, b.P2.min, b.P2.max);
    }
}

} // namespace Zeilenbefehle
