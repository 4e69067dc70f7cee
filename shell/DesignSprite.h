#pragma once

#include <string>

#include "engine/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Every screen's sprites live on the design grid. Room sprites and full-window
// pictures stretch per axis to the design scale (sx, sy), or a fraction of it
// such as 0.95 for (0.95 sx, 0.95 sy); menu buttons and logos take the mean
// scale uniformly so that they keep their shape.
class DesignSprite {
 public:
  enum class Fit { PerAxis, Mean };

  // A sprite from `file`, added to `parent` at `z`, scaled by `fit` and placed at `position`.
  static engine::Sprite* add(engine::Node* parent, const std::string& file, int z, engine::Vec2 position,
                             Fit fit = Fit::PerAxis, float fraction = 1.0f);
  static void scale(engine::Node* node, Fit fit = Fit::PerAxis, float fraction = 1.0f);
  // The per-axis design scale times `fraction`.
  static engine::Vec2 scaled(float fraction = 1.0f);
};
