#pragma once

#include "engine/Vec2.h"
#include "rooms/DirtRings.h"
#include "rooms/RoomMotion.h"

namespace engine {
class Sprite;
}

// A held tool let go: back to its home, in one of the rooms' ways. Each clears
// `selected` but the bedroom's, which keeps the tool selected.
class ToolRelease {
 public:
  // The toilet and the sink: home at once.
  static void jumpHome(int& selected, engine::Sprite* tool, engine::Vec2 home);
  // The bathroom and the kitchen: home at once, breathing again, the rings of the
  // unfinished items hidden (none when `rings` is null).
  static void jumpHomeAndBreathe(int& selected, engine::Sprite* tool, engine::Vec2 home,
                                 const DirtRings* rings = nullptr);
  // The garden: a glide home in `seconds`; `earlier` says whether what still
  // moves the tool (the rest of an entry it was caught in) stops first, so that
  // the glide ends at home.
  static void glideHome(int& selected, engine::Sprite* tool, engine::Vec2 home, double seconds, EarlierMotion earlier,
                        const DirtRings& rings, DirtRings::Change change);
  // The bedroom: the same glide, the tool staying selected.
  static void glideHomeKeepingSelection(engine::Sprite* tool, engine::Vec2 home, double seconds, EarlierMotion earlier,
                                        const DirtRings& rings, DirtRings::Change change);
};
