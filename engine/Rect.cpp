/*
 * Compares edges on each axis separately: two boxes meet when neither starts past the other's end.
 */
#include "engine/Rect.h"

namespace engine {

bool Rect::containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }

bool Rect::intersectsRect(const Rect& other) const {
  return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

}  // namespace engine
