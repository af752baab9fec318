#pragma once
// The script commands of the guarantee-system window (script object 29
// "Garantiesystem"): their registration in the command catalogue and what each
// command number means. The window carries them out (GarantiesystemBefehl).
#include <cstdint>

inline constexpr int32_t kGarantiesystemBefehle = 70;

// Registers the 70 commands of object 29 in number order.
void GarantiesystemBefehleRegistrieren();

namespace Systeme {

// Commands 1..14 choose a SYSTEM group by the Vollsystem count: the group's index
// in kSystemGruppen (0..13), or -1 for another command.
int BefehlsGruppe(int32_t aBefehl);
// Commands 60..68 take the numbers for a VEW table: its index in kVewTabellen
// (0..8, Nr. 583 + index), or -1.
int BefehlsVew(int32_t aBefehl);

// The list entry (1-based Nr.) that commands 1..14 select for Vollsystem count c,
// or 0 when c is below the group's smallest v (or above 49).
int GruppenNrFuerAnzahl(int gruppe, int c);

} // namespace Systeme
