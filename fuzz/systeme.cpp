// The guarantee-system archive (the tables compiled into the program, read as the
// loader reads them). Promises: the directory keeps only entries inside the
// archive; a table that is refused or missing leaves the loaded system as it was;
// a loaded table has the header its name gives and tickets of six different
// positions 1..v.
#include "FuzzHilfen.h"

#include "systems/GarantieSystem.h"
#include "systems/Systemkatalog.h"

#include <cstring>
#include <memory>

using namespace Systeme;

namespace {

// A buffer holding a small loaded table, and its copy to compare with.
struct TStand {
    std::unique_ptr<TSystemPuffer> puffer = std::make_unique<TSystemPuffer>();
    std::unique_ptr<TSystemPuffer> kopie = std::make_unique<TSystemPuffer>();
    TStand() {
        const TSystemKopf k{0, 3, 3, 7, 7, 2};
        std::memcpy(puffer->Bytes.data(), &k, sizeof k);
        const uint8_t tickets[12] = {1, 2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 7};
        std::memcpy(puffer->Bytes.data() + 12, tickets, sizeof tickets);
        puffer->AnzahlSpielreihen = 2;
        *kopie = *puffer;
    }
    bool unveraendert() const {
        return puffer->AnzahlSpielreihen == kopie->AnzahlSpielreihen && puffer->Bytes == kopie->Bytes;
    }
    void zuruecksetzen() { *puffer = *kopie; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    static TStand stand;
    // an exact copy, so that the sanitizer sees every read past the end
    const std::unique_ptr<uint8_t[]> bytes(new uint8_t[laenge ? laenge : 1]);
    if (laenge) std::memcpy(bytes.get(), daten, laenge);
    const TSystemArchiv archiv(std::span<const uint8_t>(bytes.get(), laenge));

    int geprueft = 0;
    for (const TArchivEintrag& e : archiv.Eintraege()) {
        FUZZ_PRUEFE(e.Daten.data() >= bytes.get() && e.Daten.data() + e.Daten.size() <= bytes.get() + laenge);
        if (++geprueft > 8) break;
        const TSystemLaden l = SystemLaden(archiv, e.Name, *stand.puffer);
        if (l.Ergebnis != TLadeErgebnis::Geladen) {
            FUZZ_PRUEFE(stand.unveraendert());
            FUZZ_PRUEFE(l.Ergebnis == TLadeErgebnis::NichtVorhanden || !l.Meldung.empty());
            continue;
        }
        const auto soll = SystemNameLesen(e.Name);
        FUZZ_PRUEFE(soll.has_value());
        const TSystemKopf k = stand.puffer->Kopf();
        FUZZ_PRUEFE(k.Garantie == soll->Garantie && k.Voraussetzung == soll->Voraussetzung &&
                    k.Systemzahlen == soll->Systemzahlen && k.Spielreihen == soll->Spielreihen);
        FUZZ_PRUEFE(stand.puffer->AnzahlSpielreihen == k.Spielreihen);
        for (int32_t i = 1; i <= k.Spielreihen; ++i) {
            const uint8_t* t = stand.puffer->Spielreihe(i);
            uint64_t gesehen = 0;
            for (int j = 0; j < 6; ++j) {
                FUZZ_PRUEFE(t[j] >= 1 && t[j] <= k.Systemzahlen && !(gesehen >> t[j] & 1));
                gesehen |= uint64_t{1} << t[j];
            }
        }
        stand.zuruecksetzen();
    }
    // names that the archive may not hold, and list entry texts
    if (SystemLaden(archiv, "System_2_3_12_9", *stand.puffer).Ergebnis != TLadeErgebnis::Geladen)
        FUZZ_PRUEFE(stand.unveraendert());
    stand.zuruecksetzen();
    SystemListe(archiv);
    if (!archiv.Eintraege().empty()) {
        const std::string eintrag = "Nr. 1 - " + archiv.Eintraege().front().Name;
        if (SystemLadenAusEintrag(archiv, eintrag, *stand.puffer).Ergebnis != TLadeErgebnis::Geladen)
            FUZZ_PRUEFE(stand.unveraendert());
        stand.zuruecksetzen();
    }
    return 0;
}
