#pragma once

#include <optional>
#include <string>

#include "engine/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A hint that shows the child where to go (the hand, the arrow): it appears at
// its start, moves to its end, vanishes and starts over, for ever. The room
// turns it off and on by opacity only, so the loop keeps its rhythm unseen, and
// stops it for good by stopping its actions.
class HintLoop {
 public:
  static constexpr int kZOrder = 10;
  static constexpr int kShown = 255;

  struct Path {
    engine::Vec2 start = {};
    engine::Vec2 end = {};
    double moveSeconds = 1.0;
    // A pause at the head of every round (the toilet's hand).
    double waitSeconds = 0.0;
  };

  // A hint from `file` on `room` at the design scale, at the path's start with
  // `opacity`, already looping.
  static engine::Sprite* add(engine::Node* room, const std::string& file, const Path& path, int opacity = kShown,
                             int z = kZOrder);
  static void start(engine::Sprite* hint, const Path& path);
  static void hide(engine::Sprite* hint);
  static void show(engine::Sprite* hint);
  // Ends the loop where it is and hides the hint; `parkAt` (raw) moves it out of reach too.
  static void stop(engine::Sprite* hint, std::optional<engine::Vec2> parkAt = std::nullopt);
};
