#pragma once
// The archive of the built-in guarantee tables: a directory of named entries,
// each table compressed on its own (zlib), so that a load inflates one table.
//
// Layout (little-endian):
//   "BRSYSARC"  8 bytes
//   uint32      number of entries n
//   n entries:  name (24 bytes, NUL-padded), uint32 table size, uint32 offset of
//               the compressed data from the archive's start, uint32 compressed
//               size, uint32 coding
//   data
// A table itself is its 12-byte header followed by 6 bytes per ticket. Before
// compression the header stays as it is and the tickets are coded:
//   coding 0: column by column (all first positions, then all second ones, ...),
//             each column as differences to the ticket before (mod 256);
//   coding 1: the tickets' colex ranks among the 6-subsets of 0..v-1, ascending,
//             as differences (LEB128, at most 4 bytes each).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Systeme {

struct TArchivEintrag {
    std::string Name;
    uint32_t Groesse = 0;  // size of the table once inflated
    uint32_t Kodierung = 0;
    std::span<const uint8_t> Daten;  // compressed
};

class TSystemArchiv {
public:
    // Reads the directory; entries that point outside the archive are dropped.
    explicit TSystemArchiv(std::span<const uint8_t> bytes);
    TSystemArchiv() = default;

    const std::vector<TArchivEintrag>& Eintraege() const { return m_Eintraege; }
    // The entry of that name, matched without regard to case; nullptr if none.
    const TArchivEintrag* Finde(std::string_view name) const;

    // The archive compiled into the program.
    static const TSystemArchiv& Eingebaut();

    static constexpr std::string_view kMagie = "BRSYSARC";
    static constexpr std::size_t kNamenLaenge = 24;
    static constexpr std::size_t kEintragGroesse = kNamenLaenge + 16;

    // Builds an archive of (name, table) pairs (used by the table generator and
    // tests). Ranks (coding 1) where the tickets allow it and `raenge` is set.
    static std::vector<uint8_t> Packen(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& tabellen,
                                       bool raenge = true);

private:
    std::vector<TArchivEintrag> m_Eintraege;
};

// Inflates `daten` into the table `ziel` (header, then 6 bytes per ticket), using
// `arbeit` (at least ziel.size() bytes); true when the data are exactly one table
// of ziel.size() bytes.
bool Entpacken(const TArchivEintrag& e, std::span<uint8_t> ziel, std::span<uint8_t> arbeit);

}  // namespace Systeme
