#include "draws/ZiehungsAktivierung.h"

#include <algorithm>

namespace {

// Visits rows erste, erste+schritt, ... (at most up to grenze), counting their
// numbers, and stops after the row at which every number of ziel is counted or after
// grenze; then sets every visited row. Leaving the table first changes nothing.
void laufen(ZiehungsTabelle& t, int32_t erste, int32_t schritt, int32_t grenze, uint64_t ziel, uint8_t wert) {
    if (schritt > 0 ? erste > grenze : erste < grenze) return;
    uint64_t gezaehlt = 0;
    int32_t i = erste;
    for (;; i += schritt) {
        if (i < 1 || i > t.Anzahl) return;
        gezaehlt |= KombiBitmaske(t[i].Z);
        if ((gezaehlt & ziel) == ziel || i == grenze) break;
    }
    SetzeAktiv(t, std::min(erste, i), std::max(erste, i), wert);
}

} // namespace

void SetzeAktiv(ZiehungsTabelle& t, int64_t von, int64_t bis, uint8_t wert) {
    von = std::max<int64_t>(von, 1);
    bis = std::min<int64_t>(bis, t.Anzahl);
    for (int64_t i = von; i <= bis; ++i) t[int32_t(i)].Aktiv = wert;
}

void AlleAktivieren(ZiehungsTabelle& t) { SetzeAktiv(t, 1, t.Anzahl, 1); }
void AlleDeaktivieren(ZiehungsTabelle& t) { SetzeAktiv(t, 1, t.Anzahl, 0); }

void AktivierungUmkehren(ZiehungsTabelle& t, int32_t bis) {
    bis = std::min(bis, t.Anzahl);
    for (int32_t i = 1; i <= bis; ++i) t[i].Aktiv = t[i].Aktiv == 1 ? 0 : 1;
}

void GeradeZiehungenAktivieren(ZiehungsTabelle& t, int32_t bis) {
    bis = std::min(bis, t.Anzahl);
    for (int32_t i = 2; i <= bis; i += 2) t[i].Aktiv = 1;
}

void UngeradeZiehungenAktivieren(ZiehungsTabelle& t, int32_t bis) {
    bis = std::min(bis, t.Anzahl);
    for (int32_t i = 1; i <= bis; i += 2) t[i].Aktiv = 1;
}

void LetzteZiehungAktivieren(ZiehungsTabelle& t) {
    AlleDeaktivieren(t);
    SetzeAktiv(t, t.Anzahl, t.Anzahl, 1);
}

void AktivUmschalten(ZiehungsTabelle& t, int32_t pos) {
    if (pos >= 1 && pos <= t.Anzahl) t[pos].Aktiv = t[pos].Aktiv == 0 ? 1 : 0;
}

bool BisHierherSetzen(ZiehungsTabelle& t, int32_t r, uint8_t wert) {
    if (r <= 0) return false;
    SetzeAktiv(t, 1, r, wert);
    return true;
}

bool AbHierSetzen(ZiehungsTabelle& t, int32_t r, uint8_t wert) {
    if (r <= 0 || r > t.Anzahl) return false;
    SetzeAktiv(t, r, t.Anzahl, wert);
    return true;
}

void AufwertsBisAlleZahlen(ZiehungsTabelle& t, int32_t r, uint8_t wert) {
    if (r > 0) laufen(t, r, -1, 1, kAlleZahlenMaske, wert);
}

void AbwertsBisAlleZahlen(ZiehungsTabelle& t, int32_t r, uint8_t wert) {
    if (r > 0) laufen(t, r, 1, t.Anzahl, kAlleZahlenMaske, wert);
}

void AbwertsBisAlleZahlenVorSim(ZiehungsTabelle& t, int32_t r, int32_t simPosition, uint8_t wert) {
    if (r > 0 && simPosition > 1) laufen(t, r, 1, simPosition - 1, kAlleZahlenMaske, wert);
}

void AufwertsBisZahlenDieserZiehung(ZiehungsTabelle& t, int32_t r, uint8_t wert) {
    if (r >= 2 && r <= t.Anzahl) laufen(t, r - 1, -1, 1, KombiBitmaske(t[r].Z), wert);
}

void AbwertsBisZahlenDieserZiehungVorSim(ZiehungsTabelle& t, int32_t r, int32_t simPosition, uint8_t wert) {
    if (r >= 1 && simPosition > 1 && r < simPosition - 1 && r <= t.Anzahl)
        laufen(t, r + 1, 1, simPosition - 1, KombiBitmaske(t[r].Z), wert);
}

bool SetzeAbPosAnzahl(ZiehungsTabelle& t, int32_t pos, int32_t anzahl, int32_t simPosition, uint8_t& bereit,
                      uint8_t wert) {
    if (bereit != 1) return false;
    bereit = 0;
    const int64_t letzte = int64_t{simPosition} - 1;
    if (pos > letzte) return false;
    SetzeAktiv(t, pos, std::min(int64_t{pos} + anzahl - 1, letzte), wert);
    return true;
}
