/*
 * Computes eased progress from linear progress with plain polynomials and powers.
 */
#include "engine/Easing.h"

#include <cmath>

namespace engine {
namespace {
constexpr double kOvershoot = 1.70158;
}

// Dips below zero before rising: t = 0.5 gives about -0.088.
double Easing::backIn(double t) { return t * t * ((kOvershoot + 1.0) * t - kOvershoot); }

double Easing::backOut(double t) {
  const double u = t - 1.0;
  return u * u * ((kOvershoot + 1.0) * u + kOvershoot) + 1.0;
}

double Easing::inOut(double t, double rate) {
  const double twice = t * 2.0;
  // At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  if (twice < 1.0) return 0.5 * std::pow(twice, rate);
  return 1.0 - 0.5 * std::pow(2.0 - twice, rate);
}

}  // namespace engine
