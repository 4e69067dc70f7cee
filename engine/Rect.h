#pragma once

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine {

// An axis-aligned box. Tests treat it as closed on all sides, so a box without
// area (a sprite without image, or at scale 0) still stands for its point: it
// contains that point and meets any box the point lies in or on.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  float midX() const { return origin.x + size.width * 0.5f; }
  float midY() const { return origin.y + size.height * 0.5f; }

  bool containsPoint(Vec2 p) const;
  bool intersectsRect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
