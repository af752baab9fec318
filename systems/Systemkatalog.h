#pragma once
// The fixed structure of the guarantee-system list: fourteen SYSTEM groups (every
// v from the group's smallest up to 49, ascending) followed by the nine VEW
// tables. The 1-based position in the list is the system number ("Nr.").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Systeme {

constexpr int kAnzahlSysteme = 591;
constexpr int kAnzahlSystemTabellen = 582;  // the SYSTEM groups; Nr. 583.. are VEW

struct TSystemGruppe {
    uint8_t Garantie, Voraussetzung;
    int ErsteNr;
    int KleinstesV() const { return 7 + (Voraussetzung - Garantie); }
    int Anzahl() const { return 49 - KleinstesV() + 1; }
};

inline constexpr std::array<TSystemGruppe, 14> kSystemGruppen{{
    {2, 2, 1}, {2, 3, 44}, {2, 4, 86}, {2, 5, 127}, {2, 6, 167},
    {3, 3, 206}, {3, 4, 249}, {3, 5, 291}, {3, 6, 332},
    {4, 4, 372}, {4, 5, 415}, {4, 6, 457},
    {5, 5, 498}, {5, 6, 541},
}};

struct TVewTabelle {
    const char* Name;  // the list name, ticket count included
    uint8_t Garantie, Voraussetzung, Systemzahlen;
    int32_t Spielreihen;
};

inline constexpr std::array<TVewTabelle, 9> kVewTabellen{{
    {"VEW_609_12", 5, 6, 9, 12},
    {"VEW_610_30", 5, 6, 10, 30},
    {"VEW_612_22", 4, 5, 12, 22},
    {"VEW_616_112", 4, 5, 16, 112},
    {"VEW_622_77", 3, 3, 22, 77},
    {"VEW_626_130", 3, 3, 26, 130},
    {"VEW_710_15", 4, 5, 10, 15},
    {"VEW_711_66", 5, 6, 11, 66},
    {"VEW_712_132", 5, 5, 12, 132},
}};

// What a table name says about its table.
struct TSystemName {
    uint8_t Garantie = 0, Voraussetzung = 0, Systemzahlen = 0;
    int32_t Spielreihen = 0;
};

// Compares names without regard to case (ASCII).
bool GleichOhneFall(std::string_view a, std::string_view b);

// Reads "System_g_k_v_b" or one of the nine VEW names (without regard to case).
// Anything else (leading zeros, missing parts, numbers out of range) gives nothing.
std::optional<TSystemName> SystemNameLesen(std::string_view name);

// "System_" g "_" k "_" v "_" b.
std::string SystemName(int g, int k, int v, int32_t b);

// Position in the list of the SYSTEM table g_k_v (1..582), or 0.
int SystemNr(int g, int k, int v);

// "Nr. " n " - " name: the list entry; and back: the text after the last "- ".
std::string SystemEintragText(int nr, std::string_view name);
std::string_view NameAusEintrag(std::string_view eintrag);

}  // namespace Systeme
