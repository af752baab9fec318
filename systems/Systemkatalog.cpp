#include "systems/Systemkatalog.h"

#include <cctype>

namespace Systeme {

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

namespace {

// A decimal number without leading zeros, at most 7 digits.
std::optional<int32_t> Zahl(std::string_view s)
{
    if (s.empty() || s.size() > 7 || (s.size() > 1 && s[0] == '0'))
        return std::nullopt;
    int32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::optional<TSystemName> SystemNameLesen(std::string_view name)
{
    for (const TVewTabelle& t : kVewTabellen)
        if (GleichOhneFall(name, t.Name))
            return TSystemName{t.Garantie, t.Voraussetzung, t.Systemzahlen, t.Spielreihen};
    constexpr std::string_view kVorsatz = "SYSTEM_";
    if (name.size() <= kVorsatz.size() || !GleichOhneFall(name.substr(0, kVorsatz.size()), kVorsatz))
        return std::nullopt;
    std::string_view rest = name.substr(kVorsatz.size());
    std::array<int32_t, 4> w{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t p = i < 3 ? rest.find('_') : rest.size();
        if (p == std::string_view::npos)
            return std::nullopt;
        const auto z = Zahl(rest.substr(0, p));
        if (!z)
            return std::nullopt;
        w[i] = *z;
        rest = i < 3 ? rest.substr(p + 1) : std::string_view{};
    }
    const int32_t g = w[0], k = w[1], v = w[2], b = w[3];
    if (g < 1 || k < g || k > 6 || v < 7 || v > 49 || b < 1)
        return std::nullopt;
    return TSystemName{uint8_t(g), uint8_t(k), uint8_t(v), b};
}

std::string SystemName(int g, int k, int v, int32_t b)
{
    return "System_" + std::to_string(g) + "_" + std::to_string(k) + "_" + std::to_string(v) + "_" +
           std::to_string(b);
}

int SystemNr(int g, int k, int v)
{
    for (const TSystemGruppe& gr : kSystemGruppen)
        if (gr.Garantie == g && gr.Voraussetzung == k)
            return v >= gr.KleinstesV() && v <= 49 ? gr.ErsteNr + (v - gr.KleinstesV()) : 0;
    return 0;
}

std::string SystemEintragText(int nr, std::string_view name)
{
    return "Nr. " + std::to_string(nr) + " - " + std::string(name);
}

std::string_view NameAusEintrag(std::string_view eintrag)
{
    const std::size_t p = eintrag.rfind('-');
    if (p == std::string_view::npos)  // as if the dash stood before the text
        return eintrag.size() >= 1 ? eintrag.substr(1) : std::string_view{};
    return p + 2 <= eintrag.size() ? eintrag.substr(p + 2) : std::string_view{};
}

}  // namespace Systeme
