#include "project/Generierung.h"

#include "shell/Berechnungen.h"

#include <cstring>
#include <vector>

void ErstelleAlleKombis(KombiTabelle& t, const TRueckmeldung& rueckmeldung) {
    TFortschritt fortschritt(rueckmeldung);
    TKombination* out = t.Daten();
    int32_t a = 0;
    TKombination k;
    std::memset(&k, 0, sizeof k);
    k.Aktiv = 1;
    for (int z1 = 1; z1 <= 44; ++z1)
        for (int z2 = z1 + 1; z2 <= 45; ++z2) {
            fortschritt.Punkt([a] { return QStringLiteral("Erstelle neues Projekt %1 / 13983816").arg(a); });
            k.Z[0] = static_cast<uint8_t>(z1);
            k.Z[1] = static_cast<uint8_t>(z2);
            for (int z3 = z2 + 1; z3 <= 46; ++z3) {
                k.Z[2] = static_cast<uint8_t>(z3);
                for (int z4 = z3 + 1; z4 <= 47; ++z4) {
                    k.Z[3] = static_cast<uint8_t>(z4);
                    for (int z5 = z4 + 1; z5 <= 48; ++z5) {
                        k.Z[4] = static_cast<uint8_t>(z5);
                        for (int z6 = z5 + 1; z6 <= 49; ++z6) {
                            k.NR = ++a;
                            k.Z[5] = static_cast<uint8_t>(z6);
                            std::memcpy(static_cast<void*>(out + a), &k, sizeof k);
                        }
                    }
                }
            }
        }
    t.Anzahl = a;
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
