#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not its distributions', so those are written out below.
std::mt19937_64& generator() {
  static std::mt19937_64 instance(std::random_device{}());
  return instance;
}

}  // namespace

void seedRandom(std::uint64_t seed) { generator().seed(seed); }

int randomBits() { return static_cast<int>(generator()() >> 33); }

float randomUnit() { return static_cast<float>(generator()() >> 40) * 0x1p-24F; }

int randomInt(int low, int high) {
  if (low >= high) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(generator()() % count));
}

float randomFloat(float low, float high) { return low + (high - low) * randomUnit(); }

}  // namespace engine
