#pragma once
// The loaded guarantee system: the program-wide buffer and the loader.

#include "systems/Systemarchiv.h"
#include "systems/Systemkatalog.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Systeme {

// Header of a table (12 bytes, little-endian).
struct TSystemKopf {
    uint8_t Reserviert;
    uint8_t Garantie;
    uint8_t Voraussetzung;
    uint8_t Systemzahlen;
    int32_t Abdeckung;    // C(v, 6)
    int32_t Spielreihen;  // number of tickets
};
static_assert(sizeof(TSystemKopf) == 12);

constexpr int32_t kMaxSpielreihen = 400000;
constexpr std::size_t kSystemPufferGroesse = 12 + 6 * std::size_t(kMaxSpielreihen);

// One loaded table: header and tickets, every ticket byte a position 1..v.
struct TSystemPuffer {
    alignas(8) std::array<uint8_t, kSystemPufferGroesse> Bytes{};
    int32_t AnzahlSpielreihen = 0;  // 0 while nothing is loaded

    TSystemKopf Kopf() const;
    // Ticket i (1-based): six positions.
    const uint8_t* Spielreihe(int32_t i) const { return Bytes.data() + 12 + 6 * std::size_t(i - 1); }
};

// The program-wide buffer of the loaded system.
extern TSystemPuffer SystemPuffer;

enum class TLadeErgebnis {
    Geladen,         // the table is in the buffer
    NichtVorhanden,  // no table of that name: nothing changed
    Abgewiesen,      // the table does not match its name: nothing changed
};

struct TSystemLaden {
    TLadeErgebnis Ergebnis = TLadeErgebnis::NichtVorhanden;
    std::string Meldung;  // the message to show when refused
    std::string Grund;    // what did not match (for the log and tests)
};

// Loads the table `name` (list or resource spelling, any case) of `archiv` into
// `puffer`. A table whose size, header or ticket numbers do not match its name
// is refused and leaves the buffer as it was.
TSystemLaden SystemLaden(const TSystemArchiv& archiv, std::string_view name, TSystemPuffer& puffer);

// Loads the table of list entry text "Nr. n - name" (the name after the last "- ").
TSystemLaden SystemLadenAusEintrag(const TSystemArchiv& archiv, std::string_view eintrag, TSystemPuffer& puffer);

// The list names of the archive in list order: entry i is system Nr. i + 1.
std::vector<std::string> SystemListe(const TSystemArchiv& archiv);

// "Die Systemtabelle " name " ist fehlerhaft und wird nicht geladen."
std::string AbweisungsMeldung(std::string_view name);

}  // namespace Systeme
