#pragma once

#include <cstdint>

// The game's one source of chance. Until it is seeded, every run differs.
namespace engine {

void seedRandom(std::uint64_t seed);

// From 0 to 2^31 - 1.
int randomBits();

// From 0 up to, but never, 1.
float randomUnit();

// From `low` to `high`, both included; `low` when there is no such number.
int randomInt(int low, int high);

float randomFloat(float low, float high);

}  // namespace engine
