#pragma once

namespace engine {

// Progress curves: t in [0, 1] to eased progress.
class Easing {
 public:
  static double backIn(double t);
  static double backOut(double t);
  static double inOut(double t, double rate);
};

}  // namespace engine
