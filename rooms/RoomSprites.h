#pragma once

#include <string>

#include "engine/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Room sprites live on the design grid: each is scaled to the design scale
// (sx, sy) when it is made, or to a fraction of it, such as 0.95 for (0.95 sx, 0.95 sy).
class RoomSprites {
 public:
  static engine::Vec2 designScaled(float fraction = 1.0f);
  static void scaleToDesign(engine::Node* node, float fraction = 1.0f);
  // A sprite from `file`, added to `parent` at `z`, scaled to the design scale
  // and placed at `position`.
  static engine::Sprite* add(engine::Node* parent, const std::string& file, int z, engine::Vec2 position);
};
