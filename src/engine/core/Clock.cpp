/*
 * Derives both clocks from one count of steps, unless the wall clock follows the system's time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

std::int64_t steps = 0;
std::optional<double> simulatedStart;

}  // namespace

double wallClock() {
  if (simulatedStart) return *simulatedStart + gameClock();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Stores the time at step 0: simulating 1000 after 120 steps stores 998, which makes wallClock()
// answer 1000.
void simulateWallClock(double seconds) { simulatedStart = seconds - gameClock(); }

double gameClock() { return static_cast<double>(steps) / kStepsPerSecond; }

void tickClocks() { ++steps; }

}  // namespace engine
