#pragma once
// Where the AND filter finds the filters it combines: one filter per row of its table
// (1..14, the row each filter names in its TFilterArt::UndZeile). A filter registers
// itself when it is made (with an environment that has a registry) and leaves when it
// is destroyed; the program has one registry, tests make their own.
#include <array>
#include <cstddef>

class TFilter;

class TPraedikatRegister {
public:
    static constexpr int kZeilen = 14;
    // A row outside 1..14: nothing. A later filter of the same row replaces the earlier.
    void Anmelden(int zeile, TFilter* filter);
    void Abmelden(const TFilter* filter);
    // The filter of a row, nullptr when none (or outside 1..14).
    TFilter* Filter(int zeile) const;
    static TPraedikatRegister& Programm();

private:
    std::array<TFilter*, kZeilen + 1> fFilter{};
};
