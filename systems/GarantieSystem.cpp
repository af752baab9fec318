#include "systems/GarantieSystem.h"

#include "systems/Garantiepruefung.h"

#include <cstring>
#include <memory>

namespace Systeme {

TSystemPuffer SystemPuffer;

TSystemKopf TSystemPuffer::Kopf() const
{
    TSystemKopf k;
    std::memcpy(&k, Bytes.data(), sizeof k);
    return k;
}

std::string AbweisungsMeldung(std::string_view name)
{
    return "Die Systemtabelle " + std::string(name) + " ist fehlerhaft und wird nicht geladen.";
}

namespace {

TSystemLaden Abweisen(std::string_view name, std::string grund)
{
    return {TLadeErgebnis::Abgewiesen, AbweisungsMeldung(name), std::move(grund)};
}

// Room for one table while it is inflated and checked; the loaded table moves
// into the program-wide buffer only when it is sound.
uint8_t* Zwischenpuffer(int i)
{
    static const std::unique_ptr<uint8_t[]> p(new uint8_t[2 * kSystemPufferGroesse]);
    return p.get() + std::size_t(i) * kSystemPufferGroesse;
}

}  // namespace

TSystemLaden SystemLaden(const TSystemArchiv& archiv, std::string_view name, TSystemPuffer& puffer)
{
    const TArchivEintrag* e = archiv.Finde(name);
    if (!e)
        return {};
    const auto soll = SystemNameLesen(e->Name);
    if (!soll)
        return Abweisen(e->Name, "Name unlesbar");
    const std::size_t groesse = e->Groesse;
    if (groesse > kSystemPufferGroesse)
        return Abweisen(e->Name, "größer als der Systempuffer");
    if (groesse < 12 || (groesse - 12) % 6 != 0 || (groesse - 12) / 6 != std::size_t(soll->Spielreihen))
        return Abweisen(e->Name, "Größe passt nicht zum Namen");
    uint8_t* z = Zwischenpuffer(0);
    if (!Entpacken(*e, std::span<uint8_t>(z, groesse), std::span<uint8_t>(Zwischenpuffer(1), groesse)))
        return Abweisen(e->Name, "Daten unvollständig");

    TSystemKopf k;
    std::memcpy(&k, z, sizeof k);
    if (k.Garantie != soll->Garantie || k.Voraussetzung != soll->Voraussetzung ||
        k.Systemzahlen != soll->Systemzahlen || k.Spielreihen != soll->Spielreihen ||
        uint64_t(k.Abdeckung) != Binom(k.Systemzahlen, 6))
        return Abweisen(e->Name, "Kopf passt nicht zum Namen");

    // Tickets decoded from ranks below C(v, 6) are six different positions 1..v
    // by construction; stored bytes are checked one by one.
    const int v = k.Systemzahlen;
    for (std::size_t t = 12; e->Kodierung != 1 && t < groesse; t += 6) {
        uint64_t gesehen = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            const int p = z[t + i];
            if (p < 1 || p > v || (gesehen >> p & 1))
                return Abweisen(e->Name, "Spielreihe " + std::to_string((t - 12) / 6 + 1) +
                                             " enthält keine sechs verschiedenen Systemzahlen");
            gesehen |= uint64_t(1) << p;
        }
    }
    std::memcpy(puffer.Bytes.data(), z, groesse);
    puffer.AnzahlSpielreihen = int32_t((groesse - 12) / 6);
    return {TLadeErgebnis::Geladen, {}, {}};
}

TSystemLaden SystemLadenAusEintrag(const TSystemArchiv& archiv, std::string_view eintrag, TSystemPuffer& puffer)
{
    return SystemLaden(archiv, NameAusEintrag(eintrag), puffer);
}

std::vector<std::string> SystemListe(const TSystemArchiv& archiv)
{
    std::vector<std::string> r;
    r.reserve(archiv.Eintraege().size());
    for (const TArchivEintrag& e : archiv.Eintraege())
        r.push_back(e.Name);
    return r;
}

}  // namespace Systeme
