#include "filters/common/Praedikate.h"

void TPraedikatRegister::Anmelden(int zeile, TFilter* filter) {
    if (zeile >= 1 && zeile <= kZeilen) fFilter[static_cast<std::size_t>(zeile)] = filter;
}

void TPraedikatRegister::Abmelden(const TFilter* filter) {
    for (TFilter*& f : fFilter)
        if (f == filter) f = nullptr;
}

TFilter* TPraedikatRegister::Filter(int zeile) const {
    return zeile >= 1 && zeile <= kZeilen ? fFilter[static_cast<std::size_t>(zeile)] : nullptr;
}

TPraedikatRegister& TPraedikatRegister::Programm() {
    static TPraedikatRegister r;
    return r;
}
