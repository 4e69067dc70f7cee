#pragma once

#include <optional>

#include "engine/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The probe is a room's working area: an image-less-looking "CommonDummy.png"
// kept beside the finger while a tool is dragged. It is usually hidden; hidden or
// not, its bounding box is what the dirt is tested against.
class Probe {
 public:
  static constexpr const char* kFile = "CommonDummy.png";
  static constexpr int kZOrder = 0;

  // Adds the probe to `room` at z-order 0 and the design scale, at `start`.
  static engine::Sprite* add(engine::Node* room, engine::Vec2 start, bool visible = false);
  // Puts the probe at the touch point plus a raw offset (layer units, not
  // scaled); `scaleFraction` also rescales it to that fraction of the design scale.
  static void place(engine::Sprite* probe, engine::Vec2 touchPoint, engine::Vec2 rawOffset,
                    std::optional<float> scaleFraction = std::nullopt);
};
