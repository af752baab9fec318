#include "simulation/SimErgebnisse.h"

#include <algorithm>
#include <cstdint>

// Within the bounds of a valid row (every entry 0..Kombis <= INT32_MAX) the sums over
// all rows and the largest product of the ratios, S5 x 3000, are exact in 64 bits.
static_assert(int64_t{kMaxSimErgebnisse} * INT32_MAX * 3000 < INT64_MAX);

bool ErgebnisZeileGueltig(const TSimErgebnis& z) {
    int64_t treffer = 0;
    // (a negative Kombis fails at the first entry: none can lie in 0..Kombis)
    for (const int64_t t : z.Treffer) {
        if (t < 0 || t > z.Kombis) return false;
        treffer += t;
    }
    return treffer <= z.Kombis;
}

void TSimErgebnisse::Leeren() {
    Zeilen.Leeren(0, kMaxSimErgebnisse);
    for (int32_t r = 1; r <= kMaxSimErgebnisse; ++r) Zeilen[r].NR = r;
    Zeilen.Anzahl = 0;
    Ratios = {};
    TrefferSumme = {};
}

void TrefferSummieren(TSimErgebnisse& e, int32_t r, const TZiehung& z, int32_t kombis, const TTrefferZahlen& summen) {
    if (r < 1 || r > kMaxSimErgebnisse) return;
    TSimErgebnis& s = e.Zeilen[r];
    s.Tag = z.Tag;
    s.Monat = z.Monat;
    s.Jahr = z.Jahr;
    s.GZNR = z.NR;
    s.Kombis += kombis;
    for (size_t k = 0; k < 7; ++k) s.Treffer[k] += summen[k];
}

void TrefferSummeBerechnen(TSimErgebnisse& e) {
    e.TrefferSumme.fill(0);
    for (const TSimErgebnis& s : e.Zeilen)
        for (size_t k = 0; k < 7; ++k) e.TrefferSumme[k] += s.Treffer[k];
}

void RatiosBerechnen(TSimErgebnisse& e) {
    int64_t kombis = 0, s3 = 0, s4 = 0, s5 = 0;
    for (const TSimErgebnis& s : e.Zeilen) {
        kombis += s.Kombis;
        s3 += s.Treffer[3];
        s4 += s.Treffer[4];
        s5 += s.Treffer[5];
    }
    const double d = static_cast<double>(kombis) + 1e-7;
    TRatios& r = e.Ratios;
    r.Ratio3 = static_cast<float>(static_cast<double>(s3 * 10) / d);
    r.Ratio4 = static_cast<float>(static_cast<double>(s4 * 40) / d);
    r.Ratio5 = static_cast<float>(static_cast<double>(s5 * 3000) / d);
    r.Gesamt = static_cast<float>(static_cast<double>(r.Ratio3) + static_cast<double>(r.Ratio4) +
                                  static_cast<double>(r.Ratio5));
    TrefferSummeBerechnen(e);
}

int32_t DurchschnittKombis(const TSimErgebnisse& e) {
    if (e.Anzahl() <= 0) return 0;
    int64_t kombis = 0;
    for (const TSimErgebnis& s : e.Zeilen) kombis += s.Kombis;
    return static_cast<int32_t>(kombis / e.Anzahl());
}

namespace {

int64_t schluessel(const TSimErgebnis& s, int aCol) {
    switch (aCol) {
    case 1: return s.NR;
    case 2: return s.Tag;
    case 3: return s.Monat;
    case 4: return s.Jahr;
    case 5: return s.GZNR;
    case 6: return s.Kombis;
    default: return aCol >= 7 && aCol <= 13 ? s.Treffer[aCol - 7] : 0;
    }
}

} // namespace

void ErgebnisseSortieren(TSimErgebnisse& e, int aCol, bool aufsteigend) {
    if (aCol < 1 || aCol > 13) return;
    // a stable sort gives the exchange sort's order: only rows strictly out of order move
    std::stable_sort(e.Zeilen.begin(), e.Zeilen.end(), [aCol, aufsteigend](const TSimErgebnis& a, const TSimErgebnis& b) {
        return aufsteigend ? schluessel(a, aCol) < schluessel(b, aCol) : schluessel(a, aCol) > schluessel(b, aCol);
    });
}

QString FestZwei(double v, QChar dezimal) {
    QString t = QString::number(v, 'f', 2);
    if (dezimal != QLatin1Char('.')) t.replace(QLatin1Char('.'), dezimal);
    return t;
}

QString ErgebnisZelle(const TSimErgebnisse& e, int aCol, int aRow) {
    if (aRow < 1 || aRow > e.Anzahl() || aCol < 1 || aCol > 13) return {};
    return QString::number(schluessel(e.Zeilen[aRow], aCol));
}

float RatioWert(const TRatios& r, int aCol) {
    switch (aCol) {
    case 1: return r.Ratio3;
    case 2: return r.Ratio4;
    case 3: return r.Ratio5;
    case 4: return r.Gesamt;
    default: return 0;
    }
}

QString RatioZelle(const TRatios& r, int aCol, QChar dezimal) {
    if (aCol < 1 || aCol > 4) return {};
    return QStringLiteral("1 / ") + FestZwei(RatioWert(r, aCol), dezimal);
}

QString TrefferSummenZelle(const TSimErgebnisse& e, int aCol) {
    if (aCol < 1 || aCol > 7) return {};
    return QString::number(e.TrefferSumme[static_cast<size_t>(aCol - 1)]);
}
