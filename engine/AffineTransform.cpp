/*
 * Composes, inverts and applies 2D transforms in double precision, narrowing to float only for the
 * resulting points and boxes.
 */
#include "engine/AffineTransform.h"

#include <algorithm>
#include <array>

namespace engine {

AffineTransform AffineTransform::concat(const AffineTransform& in) const {
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
  const double det = a * d - b * c;
  // A transform that flattens the plane, such as a scale of zero, cannot be undone; the result
  // sends every point to (0, 0).
  if (det == 0.0) return {0, 0, 0, 0, 0, 0};
  const double inv = 1.0 / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Vec2 AffineTransform::apply(Vec2 p) const {
  return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
}

Rect AffineTransform::apply(const Rect& r) const {
  const std::array<Vec2, 4> corners = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
  // All four corners count, since turning can make any of them the outermost: a 4 x 2 box turned a
  // quarter becomes 2 x 4.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
