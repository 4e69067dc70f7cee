#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  // this applied after `inner`
  AffineTransform concat(const AffineTransform& inner) const;
  AffineTransform inverse() const;
  Vec2 apply(Vec2 p) const;
  // The axis-aligned box around the transformed rectangle.
  Rect apply(const Rect& r) const;
};

}  // namespace engine
