#include "systems/Systemarchiv.h"

#include "systems/Garantiepruefung.h"
#include "systems/Systemkatalog.h"

#include <QResource>

#include <algorithm>
#include <array>
#include <cstring>
#include <zlib.h>

namespace Systeme {

namespace {

uint32_t Lies32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Schreib32(std::vector<uint8_t>& z, uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        z.push_back(uint8_t(w >> (8 * i)));
}


}  // namespace

TSystemArchiv::TSystemArchiv(std::span<const uint8_t> bytes)
{
    constexpr std::size_t kEintrag = kEintragGroesse;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), kMagie.data(), kMagie.size()) != 0)
        return;
    const uint32_t n = Lies32(bytes.data() + 8);
    if (n > (bytes.size() - 12) / kEintrag)
        return;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* e = bytes.data() + 12 + std::size_t(i) * kEintrag;
        const char* name = reinterpret_cast<const char*>(e);
        const std::size_t laenge = strnlen(name, kNamenLaenge);
        const uint32_t groesse = Lies32(e + kNamenLaenge);
        const uint32_t start = Lies32(e + kNamenLaenge + 4);
        const uint32_t gepackt = Lies32(e + kNamenLaenge + 8);
        const uint32_t kodierung = Lies32(e + kNamenLaenge + 12);
        if (start > bytes.size() || gepackt > bytes.size() - start)
            continue;
        m_Eintraege.push_back({std::string(name, laenge), groesse, kodierung, bytes.subspan(start, gepackt)});
    }
}

const TArchivEintrag* TSystemArchiv::Finde(std::string_view name) const
{
    for (const TArchivEintrag& e : m_Eintraege)
        if (GleichOhneFall(e.Name, name))
            return &e;
    return nullptr;
}

const TSystemArchiv& TSystemArchiv::Eingebaut()
{
    static const TSystemArchiv archiv = [] {
        QResource r(QStringLiteral(":/systeme/Systeme.bin"));
        if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression)
            return TSystemArchiv{};
        return TSystemArchiv(std::span<const uint8_t>(r.data(), std::size_t(r.size())));
    }();
    return archiv;
}

namespace {

// Colex ranks of the tickets, or nothing when a ticket is no 6-subset of 1..v or
// the ranks are not ascending.
std::vector<uint32_t> Raenge(const std::vector<uint8_t>& tabelle)
{
    const int v = tabelle[3];
    std::vector<uint32_t> r;
    if (v < 6 || v > 49)
        return {};
    for (std::size_t t = 12; t + 6 <= tabelle.size(); t += 6) {
        std::array<int, 6> e{};
        uint64_t gesehen = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            e[i] = tabelle[t + i] - 1;
            if (e[i] < 0 || e[i] >= v || (gesehen >> e[i] & 1))
                return {};
            gesehen |= uint64_t(1) << e[i];
        }
        std::sort(e.begin(), e.end());
        uint64_t rang = 0;
        for (std::size_t i = 0; i < 6; ++i)
            rang += Binom(e[i], int(i) + 1);
        if (!r.empty() && rang < r.back())
            return {};
        r.push_back(uint32_t(rang));
    }
    return r;
}

}  // namespace

std::vector<uint8_t> TSystemArchiv::Packen(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& tabellen,
                                           bool raenge)
{
    std::vector<uint8_t> kopf(kMagie.begin(), kMagie.end());
    Schreib32(kopf, uint32_t(tabellen.size()));
    std::vector<uint8_t> daten;
    const std::size_t start = 12 + tabellen.size() * kEintragGroesse;
    for (const auto& [name, tabelle] : tabellen) {
        std::vector<uint8_t> kodiert(tabelle.begin(), tabelle.begin() + std::ptrdiff_t(std::min<std::size_t>(12, tabelle.size())));
        uint32_t kodierung = 0;
        const std::vector<uint32_t> r = raenge && tabelle.size() > 12 ? Raenge(tabelle) : std::vector<uint32_t>{};
        if (!r.empty()) {
            kodierung = 1;
            uint32_t vor = 0;
            for (uint32_t x : r) {
                uint32_t d = x - vor;
                vor = x;
                while (d >= 0x80) {
                    kodiert.push_back(uint8_t(d | 0x80));
                    d >>= 7;
                }
                kodiert.push_back(uint8_t(d));
            }
        } else if (tabelle.size() >= 12) {
            kodiert = tabelle;
            const std::size_t b = (tabelle.size() - 12) / 6;
            for (std::size_t s = 0; s < 6; ++s)
                for (std::size_t i = 0; i < b; ++i) {
                    const uint8_t vor = i ? tabelle[12 + 6 * (i - 1) + s] : 0;
                    kodiert[12 + s * b + i] = uint8_t(tabelle[12 + 6 * i + s] - vor);
                }
        }
        uLongf laenge = compressBound(uLong(kodiert.size()));
        std::vector<uint8_t> gepackt(laenge);
        compress2(gepackt.data(), &laenge, kodiert.data(), uLong(kodiert.size()), 9);
        char feld[kNamenLaenge]{};
        std::memcpy(feld, name.data(), std::min(name.size(), kNamenLaenge));
        kopf.insert(kopf.end(), feld, feld + kNamenLaenge);
        Schreib32(kopf, uint32_t(tabelle.size()));
        Schreib32(kopf, uint32_t(start + daten.size()));
        Schreib32(kopf, uint32_t(laenge));
        Schreib32(kopf, kodierung);
        daten.insert(daten.end(), gepackt.begin(), gepackt.begin() + std::ptrdiff_t(laenge));
    }
    kopf.insert(kopf.end(), daten.begin(), daten.end());
    return kopf;
}

namespace {

// The three smallest elements of a 6-set from the colex rank of their 3-set:
// the rank of {a < b < c} is C(a,1) + C(b,2) + C(c,3), whatever lies above.
const std::array<uint32_t, 18424>& Dreier()
{
    static const std::array<uint32_t, 18424> t = [] {
        std::array<uint32_t, 18424> r{};
        for (int c = 2; c < 49; ++c)
            for (int b = 1; b < c; ++b)
                for (int a = 0; a < b; ++a)
                    r[std::size_t(Binom(a, 1) + Binom(b, 2) + Binom(c, 3))] =
                        uint32_t(a + 1) | uint32_t(b + 1) << 8 | uint32_t(c + 1) << 16;
        return r;
    }();
    return t;
}

// Tickets from ascending colex ranks. The three largest elements are searched,
// starting from those of the ticket before; the three smallest come from a table.
bool RaengeLesen(const uint8_t* p, const uint8_t* ende, int v, std::size_t b, uint8_t* ziel)
{
    const auto& B = BinomTafel();
    const auto& dreier = Dreier();
    const uint64_t anzahl = B[v][6];
    std::array<int, 7> e{0, 0, 1, 2, 3, 4, 5};
    uint64_t rang = 0;
    for (std::size_t t = 0; t < b; ++t) {
        uint32_t d = 0;
        for (int s = 0;; s += 7) {
            if (p == ende || s > 21)
                return false;
            const uint8_t x = *p++;
            d |= uint32_t(x & 0x7f) << s;
            if (!(x & 0x80))
                break;
        }
        rang += d;
        if (rang >= anzahl)
            return false;
        uint64_t rest = rang;
        int grenze = v;  // elements below this
        bool gleich = true;
        for (int i = 6; i >= 4; --i) {
            int x = gleich ? e[std::size_t(i)] : grenze - 1;
            if (gleich)
                while (x + 1 < grenze && B[x + 1][i] <= rest)
                    ++x;
            while (B[x][i] > rest)
                --x;
            gleich = gleich && x == e[std::size_t(i)];
            e[std::size_t(i)] = x;
            rest -= B[x][i];
            grenze = x;
        }
        // rest < C(e[4], 3) <= C(48, 3): a valid index.
        const uint32_t unten = dreier[std::size_t(rest)];
        uint8_t* z = ziel + 6 * t;
        z[0] = uint8_t(unten);
        z[1] = uint8_t(unten >> 8);
        z[2] = uint8_t(unten >> 16);
        z[3] = uint8_t(e[4] + 1);
        z[4] = uint8_t(e[5] + 1);
        z[5] = uint8_t(e[6] + 1);
    }
    return p == ende;
}

}  // namespace

bool Entpacken(const TArchivEintrag& eintrag, std::span<uint8_t> ziel, std::span<uint8_t> arbeit)
{
    if (arbeit.size() < ziel.size() || ziel.size() < 12 || (ziel.size() - 12) % 6 != 0 || eintrag.Kodierung > 1)
        return false;
    z_stream s{};
    if (inflateInit(&s) != Z_OK)
        return false;
    s.next_in = const_cast<Bytef*>(eintrag.Daten.data());
    s.avail_in = uInt(eintrag.Daten.size());
    s.next_out = arbeit.data();
    s.avail_out = uInt(ziel.size());
    const int r = inflate(&s, Z_FINISH);
    const std::size_t laenge = ziel.size() - s.avail_out;
    inflateEnd(&s);
    const std::size_t b = (ziel.size() - 12) / 6;
    if (r != Z_STREAM_END || laenge < 12)
        return false;
    std::memcpy(ziel.data(), arbeit.data(), 12);
    if (eintrag.Kodierung == 1) {
        const int v = arbeit[3];
        return v >= 6 && v <= 49 && RaengeLesen(arbeit.data() + 12, arbeit.data() + laenge, v, b, ziel.data() + 12);
    }
    if (laenge != ziel.size())
        return false;
    for (std::size_t sp = 0; sp < 6; ++sp) {
        const uint8_t* q = arbeit.data() + 12 + sp * b;
        uint8_t* z = ziel.data() + 12 + sp;
        uint8_t wert = 0;
        for (std::size_t i = 0; i < b; ++i, z += 6) {
            wert = uint8_t(wert + q[i]);
            *z = wert;
        }
    }
    return true;
}

}  // namespace Systeme
