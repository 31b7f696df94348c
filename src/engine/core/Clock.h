#pragma once

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

// The time of day, in seconds since 1970.
double wallClock();

// From now on the wall clock stands at `seconds` and moves only with the game's steps.
void simulateWallClock(double seconds);

// Seconds of play so far: it counts steps, so it stands still in the background.
double gameClock();

// Moves the clocks on by one step. The frame loop calls it.
void tickClocks();

}  // namespace engine
