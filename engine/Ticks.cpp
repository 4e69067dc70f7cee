/*
 * Converts between seconds and whole ticks.
 */
#include "engine/Ticks.h"

#include <cmath>

namespace engine {

Ticks secondsToTicks(double seconds) {
  // Negated so that NaN, which fails every comparison, gives 0 too.
  if (!(seconds > 0.0)) return 0;
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

double ticksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }

}  // namespace engine
