#include "filters/common/Sortierung.h"

#include <algorithm>
#include <numeric>

namespace {

std::span<int32_t> ohneNull(std::vector<int32_t>& ordnung) {
    return ordnung.empty() ? std::span<int32_t>() : std::span<int32_t>(ordnung).subspan(1);
}

} // namespace

void StabilSortieren(std::span<int32_t> teil, const std::vector<double>& schluessel, bool aufsteigend) {
    auto k = [&](int32_t r) { return schluessel[static_cast<size_t>(r)]; };
    if (aufsteigend)
        std::stable_sort(teil.begin(), teil.end(), [&](int32_t a, int32_t b) { return k(a) < k(b); });
    else
        std::stable_sort(teil.begin(), teil.end(), [&](int32_t a, int32_t b) { return k(a) > k(b); });
}

void StabilSortieren(std::vector<int32_t>& ordnung, const std::vector<double>& schluessel, bool aufsteigend) {
    StabilSortieren(ohneNull(ordnung), schluessel, aufsteigend);
}

void VerteilungSortieren(std::span<int32_t> teil, const std::vector<double>& schluessel, bool aufsteigend) {
    const size_t n = teil.size();
    if (n < 2) return;
    auto k = [&](int32_t r) { return schluessel[static_cast<size_t>(r)]; };
    std::vector<int32_t> stelle(schluessel.size());  // class number -> index in teil
    for (size_t p = 0; p < n; ++p) stelle[static_cast<size_t>(teil[p])] = static_cast<int32_t>(p);
    // the classes grouped by key, the groups in the order of the key values
    std::vector<int32_t> klassen(teil.begin(), teil.end());
    std::sort(klassen.begin(), klassen.end(),
              [&](int32_t a, int32_t b) { return aufsteigend ? k(a) < k(b) : k(a) > k(b); });
    std::vector<int32_t> stellen;
    size_t p = 0;
    for (size_t g = 0; g < n;) {
        const double wert = k(klassen[g]);
        stellen.clear();
        size_t e = g;
        for (; e < n && k(klassen[e]) == wert; ++e) stellen.push_back(stelle[static_cast<size_t>(klassen[e])]);
        std::sort(stellen.begin(), stellen.end());
        for (const int32_t j : stellen) {
            const int32_t x = teil[p], y = teil[static_cast<size_t>(j)];
            teil[p] = y;
            teil[static_cast<size_t>(j)] = x;
            stelle[static_cast<size_t>(y)] = static_cast<int32_t>(p);
            stelle[static_cast<size_t>(x)] = j;
            ++p;
        }
        g = e;
    }
}

void VerteilungSortieren(std::vector<int32_t>& ordnung, const std::vector<int64_t>& schluessel, bool aufsteigend) {
    const std::vector<double> k(schluessel.begin(), schluessel.end());
    VerteilungSortieren(ohneNull(ordnung), k, aufsteigend);
}

void AktivTeilen(std::span<int32_t> teil, const uint8_t* aktiv, bool aufsteigend) {
    const uint8_t vorne = aufsteigend ? 0 : 1;
    size_t p = 0;
    for (size_t i = 0; i < teil.size(); ++i)
        if (aktiv[teil[i]] == vorne) std::swap(teil[p++], teil[i]);
}

void AktivTeilen(std::vector<int32_t>& ordnung, const uint8_t* aktiv, bool aufsteigend) {
    AktivTeilen(ohneNull(ordnung), aktiv, aufsteigend);
}

void NachNROrdnen(std::span<int32_t> teil, int32_t erste, bool aufsteigend) {
    std::iota(teil.begin(), teil.end(), erste);
    if (!aufsteigend) std::reverse(teil.begin(), teil.end());
}

void NachNROrdnen(std::vector<int32_t>& ordnung, bool aufsteigend) { NachNROrdnen(ohneNull(ordnung), 1, aufsteigend); }
