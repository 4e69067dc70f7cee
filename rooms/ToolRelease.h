#pragma once

#include "engine/Vec2.h"
#include "rooms/DirtRings.h"
#include "rooms/RoomMotion.h"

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
    // What still moves the tool (the rest of an entry it was caught in, an
    // earlier glide), so that a glide ends at home.
    EarlierMotion earlierMotion = EarlierMotion::KeepsRunning;
  };

  // Sends `tool` home, changes the unfinished items' rings of `rings`, and clears
  // `selected` unless the rule keeps it.
  static void release(int& selected, engine::Sprite* tool, engine::Vec2 home, const Rule& rule,
                      const DirtRings* rings = nullptr);
};
