/*
 * Copies a loaded system into the combination table and builds, sorts, switches and displays the
 * variation tables. A build fills Listen from the marked numbers and sets MaxVariationen but
 * leaves the result rows alone, so rows and lists agree only once the caller has evaluated again.
 * Sorting, counting and cell text work on rows 1..MaxTreffersummen, whereas setting and toggling
 * everything reaches all 49 slots. Lists and rows are 1-based, with slot 0 unused.
 */
#include "systems/Variationen.h"

#include <algorithm>
#include <cstring>

namespace Systeme {

bool SpielreihenSchreiben(KombiTabelle& t, const TSystemPuffer& puffer, std::span<const uint8_t> zahlen,
                          bool anhaengen) {
    const int32_t b = puffer.AnzahlSpielreihen;
    const int32_t n = anhaengen ? t.Anzahl : 0;
    const int32_t grenze = std::min(kAlleKombinationen, t.Kapazitaet);
    // Both tests come before the first write, which is what leaves the table unchanged on failure.
    // The sum is formed in 64 bits because n + b could overflow int32_t.
    if (b < 0 || int64_t{n} + b > grenze) return false;
    if (b > 0 && zahlen.size() < puffer.Kopf().Systemzahlen) return false;
    TKombination* ziel = t.Daten() + n + 1;
    for (int32_t i = 1; i <= b; ++i, ++ziel) {
        const uint8_t* p = puffer.Spielreihe(i);
        std::memset(ziel, 0, sizeof *ziel);
        ziel->NR = n + i;
        // Positions in p count from 1 and must lie within zahlen: with zahlen = {5, 9, 12},
        // position 3 becomes 12.
        for (int k = 0; k < 6; ++k) ziel->Z[k] = zahlen[p[k] - 1u];
        ziel->Aktiv = 1;
    }
    t.Anzahl = n + b;
    return true;
}

void InnereVariationenBilden(TVariationsTabelle& t, std::span<const uint8_t> zahlen) {
    const auto v = static_cast<int32_t>(std::min<size_t>(zahlen.size(), kMaxVariationen));
    t.MaxVariationen = v;
    for (int32_t k = 1; k <= v; ++k) t.Listen[1][static_cast<size_t>(k)] = zahlen[static_cast<size_t>(k - 1)];
    // Each list is derived from the one before: {4, 8, 15} gives {15, 4, 8}, then {8, 15, 4}. One
    // more turn would repeat list 1, hence v lists.
    for (int32_t j = 2; j <= v; ++j) {
        auto& zeile = t.Listen[static_cast<size_t>(j)];
        const auto& vorige = t.Listen[static_cast<size_t>(j - 1)];
        zeile[1] = vorige[static_cast<size_t>(v)];
        for (int32_t k = 2; k <= v; ++k) zeile[static_cast<size_t>(k)] = vorige[static_cast<size_t>(k - 1)];
    }
}

void AeussereVariationenBilden(TVariationsTabelle& t, std::span<const uint8_t> zahlen) {
    const auto v = static_cast<int32_t>(std::min<size_t>(zahlen.size(), kMaxVariationen));
    t.MaxVariationen = v;
    for (int32_t k = 1; k <= v; ++k) t.Listen[1][static_cast<size_t>(k)] = zahlen[static_cast<size_t>(k - 1)];
    for (int32_t j = 2; j <= kAnzahlAeussereVariationen; ++j)
        for (int32_t k = 1; k <= v; ++k) {
            const uint8_t z = t.Listen[static_cast<size_t>(j - 1)][static_cast<size_t>(k)];
            // 49 wraps to 1, so {7, 48} runs through {8, 49} to {9, 1}; each number keeps its
            // place even where the list is no longer ascending.
            t.Listen[static_cast<size_t>(j)][static_cast<size_t>(k)] = z >= 49 ? 1 : static_cast<uint8_t>(z + 1);
        }
}

void VariationenSortieren(TVariationsTabelle& t, int spalte, bool aufsteigend) {
    if (spalte < 1 || spalte > 9) return;
    auto schluessel = [spalte](const TTrefferSummenZeile& z) -> int64_t {
        if (spalte == 1) return z.Variation;
        if (spalte == 9) return z.Aktiv;
        return z.Summe[static_cast<size_t>(spalte - 2)];
    };
    const int32_t n = std::clamp(t.MaxTreffersummen, 0, kMaxVariationen);
    std::stable_sort(t.Zeilen.begin() + 1, t.Zeilen.begin() + 1 + n,
                     [&](const TTrefferSummenZeile& a, const TTrefferSummenZeile& b) {
                         // Descending swaps the comparison instead of reversing the sorted rows,
                         // since a reversal would also turn round rows with equal keys.
                         return aufsteigend ? schluessel(a) < schluessel(b) : schluessel(a) > schluessel(b);
                     });
}

int32_t AktiveVariationen(const TVariationsTabelle& t) {
    int32_t n = 0;
    for (int32_t r = 1; r <= std::clamp(t.MaxTreffersummen, 0, kMaxVariationen); ++r) n += t.Zeile(r).Aktiv != 0;
    return n;
}

void AlleVariationenSetzen(TVariationsTabelle& t, uint8_t wert) { VariationenSetzen(t, 1, kMaxVariationen, wert); }

void AlleVariationenUmschalten(TVariationsTabelle& t) {
    for (int32_t r = 1; r <= kMaxVariationen; ++r) {
        uint8_t& a = t.Zeile(r).Aktiv;
        a = a == 0 ? 1 : 0;
    }
}

void VariationenSetzen(TVariationsTabelle& t, int32_t von, int32_t bis, uint8_t wert) {
    for (int32_t r = std::max(von, 1); r <= std::min(bis, kMaxVariationen); ++r) t.Zeile(r).Aktiv = wert;
}

QString VariationZellText(const TVariationsTabelle& t, int spalte, int32_t r) {
    if (r < 1 || r > std::min(t.MaxTreffersummen, kMaxVariationen)) return {};
    const TTrefferSummenZeile& z = t.Zeile(r);
    if (spalte == 1) return QString::number(z.Variation);
    if (spalte >= 2 && spalte <= 8) return QString::number(z.Summe[static_cast<size_t>(spalte - 2)]);
    if (spalte == 9) return z.Aktiv != 0 ? QStringLiteral("T") : QStringLiteral("F");
    return {};
}

} // namespace Systeme
