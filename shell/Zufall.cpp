#include "shell/Zufall.h"

#include <chrono>

std::mt19937& Zufallsgenerator() {
    static std::mt19937 g;
    return g;
}

void Randomize() {
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq s{static_cast<uint32_t>(jetzt), static_cast<uint32_t>(static_cast<uint64_t>(jetzt) >> 32)};
    Zufallsgenerator().seed(s);
}

void RandSeedSetzen(uint32_t seed) { Zufallsgenerator().seed(seed); }
