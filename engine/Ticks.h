#pragma once

#include <cstdint>

namespace engine {

// Game time is counted in whole ticks so that long chains of actions never drift:
// every frame is exactly 100 ticks and every duration the game uses (multiples of
// a hundredth of a second) is a whole number of ticks.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 6000;
inline constexpr Ticks kFramesPerSecond = 60;
inline constexpr Ticks kTicksPerFrame = kTicksPerSecond / kFramesPerSecond;

// Rounds to the nearest tick; negative durations count as zero.
Ticks secondsToTicks(double seconds);
double ticksToSeconds(Ticks ticks);

}  // namespace engine
