#include "project/Generierung.h"

#include "shell/Berechnungen.h"

#include <cstring>
#include <vector>

void ErstelleAlleKombis(KombiTabelle& t, const TRueckmeldung& rueckmeldung) {
    TFortschritt fortschritt(rueckmeldung);
    // Each record is put together in four words: NR and Z1..Z4, Z5 Z6 and the first
    // counters (0), the other counters (0), Aktiv 1 and the reserve (0).
    char* out = reinterpret_cast<char*>(t.Daten());
    uint32_t a = 0;
    const uint32_t aktiv = 1;
    const uint64_t null = 0;
    for (uint32_t z1 = 1; z1 <= 44; ++z1)
        for (uint32_t z2 = z1 + 1; z2 <= 45; ++z2) {
            fortschritt.Punkt([a] { return QStringLiteral("Erstelle neues Projekt %1 / 13983816").arg(a); });
            for (uint32_t z3 = z2 + 1; z3 <= 46; ++z3)
                for (uint32_t z4 = z3 + 1; z4 <= 47; ++z4) {
                    const uint64_t vorn = uint64_t{z1 | z2 << 8 | z3 << 16 | z4 << 24} << 32;
                    for (uint32_t z5 = z4 + 1; z5 <= 48; ++z5)
                        for (uint32_t z6 = z5 + 1; z6 <= 49; ++z6) {
                            char* e = out + sizeof(TKombination) * ++a;
                            const uint64_t w0 = vorn | a;
                            const uint64_t w1 = z5 | z6 << 8;
                            std::memcpy(e, &w0, 8);
                            std::memcpy(e + 8, &w1, 8);
                            std::memcpy(e + 16, &null, 8);
                            std::memcpy(e + 24, &aktiv, 4);
                        }
                }
        }
    t.Anzahl = static_cast<int32_t>(a);
    KombinationenGeaendert();
}

QString NeuerProjektDateiName(const QDateTime& jetzt) {
    static const char* const kTage[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const QString tag = QLatin1String(kTage[jetzt.date().dayOfWeek() % 7]);
    return QStringLiteral("Projekt_") + tag + QChar('_') + jetzt.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           QStringLiteral(".qzr");
}

void Durchnummerieren(KombiTabelle& t) {
    for (int32_t i = 1; i <= t.Anzahl; ++i) t[i].NR = i;
    KombinationenGeaendert();
}

void Mehrfache6erDeaktivieren(KombiTabelle& t) {
    if (t.Anzahl > 1) {
        // one bit per lexicographic rank: seen before
        std::vector<uint64_t> gesehen(static_cast<size_t>(kAlleKombinationen) / 64 + 1, 0);
        for (int32_t i = 1; i <= t.Anzahl; ++i) {
            TKombination& k = t[i];
            k.Aktiv = 1;
            if (!KombiGueltig(k.Z, 6)) continue;
            const uint32_t r = static_cast<uint32_t>(KombiRangUngeprueft<6>(k.Z));
            uint64_t& wort = gesehen[r >> 6];
            const uint64_t bit = uint64_t{1} << (r & 63);
            if (wort & bit)
                k.Aktiv = 0;
            else
                wort |= bit;
        }
    }
    Durchnummerieren(t);
}
