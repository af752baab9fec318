#include "filters/common/Sortierung.h"

#include <algorithm>
#include <numeric>

void StabilSortieren(std::vector<int32_t>& ordnung, const std::vector<double>& schluessel, bool aufsteigend) {
    if (ordnung.size() < 2) return;
    if (aufsteigend)
        std::stable_sort(ordnung.begin() + 1, ordnung.end(), [&](int32_t a, int32_t b) {
            return schluessel[static_cast<size_t>(a)] < schluessel[static_cast<size_t>(b)];
        });
    else
        std::stable_sort(ordnung.begin() + 1, ordnung.end(), [&](int32_t a, int32_t b) {
            return schluessel[static_cast<size_t>(a)] > schluessel[static_cast<size_t>(b)];
        });
}

void VerteilungSortieren(std::vector<int32_t>& ordnung, const std::vector<int64_t>& schluessel, bool aufsteigend) {
    const size_t n = ordnung.size() < 1 ? 0 : ordnung.size() - 1;
    if (n < 2) return;
    std::vector<int32_t> stelle(n + 1);  // class number -> position
    for (size_t p = 1; p <= n; ++p) stelle[static_cast<size_t>(ordnung[p])] = static_cast<int32_t>(p);
    // the classes grouped by key, the groups in the order of the key values
    std::vector<int32_t> klassen(ordnung.begin() + 1, ordnung.end());
    std::sort(klassen.begin(), klassen.end(), [&](int32_t a, int32_t b) {
        const int64_t ka = schluessel[static_cast<size_t>(a)], kb = schluessel[static_cast<size_t>(b)];
        return aufsteigend ? ka < kb : ka > kb;
    });
    std::vector<int32_t> stellen;
    size_t p = 1;
    for (size_t g = 0; g < n;) {
        const int64_t wert = schluessel[static_cast<size_t>(klassen[g])];
        stellen.clear();
        size_t e = g;
        for (; e < n && schluessel[static_cast<size_t>(klassen[e])] == wert; ++e)
            stellen.push_back(stelle[static_cast<size_t>(klassen[e])]);
        std::sort(stellen.begin(), stellen.end());
        for (const int32_t j : stellen) {
            const int32_t x = ordnung[p], y = ordnung[static_cast<size_t>(j)];
            ordnung[p] = y;
            ordnung[static_cast<size_t>(j)] = x;
            stelle[static_cast<size_t>(y)] = static_cast<int32_t>(p);
            stelle[static_cast<size_t>(x)] = j;
            ++p;
        }
        g = e;
    }
}

void AktivTeilen(std::vector<int32_t>& ordnung, const uint8_t* aktiv, bool aufsteigend) {
    const uint8_t vorne = aufsteigend ? 0 : 1;
    size_t p = 1;
    for (size_t i = 1; i < ordnung.size(); ++i)
        if (aktiv[ordnung[i]] == vorne) std::swap(ordnung[p++], ordnung[i]);
}

void NachNROrdnen(std::vector<int32_t>& ordnung, bool aufsteigend) {
    if (ordnung.size() < 2) return;
    std::iota(ordnung.begin() + 1, ordnung.end(), 1);
    if (!aufsteigend) std::reverse(ordnung.begin() + 1, ordnung.end());
}
