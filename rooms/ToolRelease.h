#pragma once

#include "engine/Vec2.h"
#include "rooms/DirtRings.h"

namespace engine {
class Sprite;
}

// A held tool let go: back to its home, as the room wants it.
class ToolRelease {
 public:
  struct Rule {
    // 0 jumps home at once; the garden and the bedroom glide in 0.3 s.
    double glideSeconds = 0.0;
    // Rooms whose waiting tools breathe start the pulse again.
    bool restartPulse = false;
    DirtRings::Change rings = DirtRings::Change::Leave;
    // The bedroom keeps the tool selected after a release.
    bool keepSelection = false;
  };

  // Sends `tool` home, changes the unfinished items' rings of `rings`, and clears
  // `selected` unless the rule keeps it.
  static void release(int& selected, engine::Sprite* tool, engine::Vec2 home, const Rule& rule,
                      const DirtRings* rings = nullptr);
};
