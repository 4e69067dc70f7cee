#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Sprite;
}

// Which of a room's draggable sprites (tools, litter, kettles) a touch-down takes.
// Rooms differ only in the threshold, the scan order and what they skip, so each
// passes a rule; `sprites` is the room's own array, used from index 1.
class ToolPick {
 public:
  static constexpr int kUsualThreshold = 253;

  enum class Order {
    // Ascending, every sprite tested: of two overlapping ones the higher number wins.
    HighestWins,
    // Ascending, stopping at the first sprite under the finger.
    FirstHit,
  };

  struct Rule {
    // A sprite fades below this while it cannot be taken.
    int threshold = kUsualThreshold;
    Order order = Order::HighestWins;
    // Numbers the room leaves out: tools already done, tools not yet handed over.
    std::function<bool(int)> skip = {};
  };

  // The number (1..count) of the sprite whose box holds `point`, 0 for none.
  // `point` is in the sprites' parent space: the touch point, or the tray point
  // for sprites in a tool tray.
  static int pick(std::span<engine::Sprite* const> sprites, int count, engine::Vec2 point, const Rule& rule);
  // Every number the scan takes, in order (at most one for FirstHit): rooms that
  // give each hit its own feedback (the litter's bounce and tap) walk these; the
  // last one ends up selected.
  static std::vector<int> hits(std::span<engine::Sprite* const> sprites, int count, engine::Vec2 point,
                               const Rule& rule);
};
