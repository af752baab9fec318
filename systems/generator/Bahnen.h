#pragma once
// Designs invariant under a permutation group: the 6-sets and the t-sets are split
// into orbits, and a choice of 6-set orbits that covers every t-set exactly once
// is searched for.

#include "systems/generator/Kombinatorik.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Generator {

using Permutation = std::vector<uint8_t>;

// PSL(2, q), q prime, acting on the q + 1 points of the projective line
// (0..q-1 and q for infinity).
std::vector<Permutation> Psl2(int q);

// A t-(n,6,1) design invariant under the group, if one exists.
std::optional<Tabelle> SteinerAusBahnen(int n, int t, const std::vector<Permutation>& gruppe);

}  // namespace Generator
