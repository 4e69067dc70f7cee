#include "engine/Rect.h"

namespace engine {

bool Rect::isEmpty() const { return !(size.width > 0.0f) || !(size.height > 0.0f); }

bool Rect::containsPoint(Vec2 p) const {
  if (isEmpty()) return false;
  return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& other) const {
  if (isEmpty() || other.isEmpty()) return false;
  return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
         other.minY() <= maxY();
}

}  // namespace engine
