#pragma once
// The program's one random number generator: every random choice of the program
// draws from it. It is seeded from the clock once per run, when the start-up
// reaches the help-video window; tests seed it with a fixed value.
#include <cstdint>
#include <random>

std::mt19937& Zufallsgenerator();
// Seeds the generator from the system clock.
void Randomize();
// Seeds the generator with a fixed value (tests).
void RandSeedSetzen(uint32_t seed);
