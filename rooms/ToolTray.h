#pragma once

#include <string>

#include "engine/Vec2.h"
#include "rooms/RoomMotion.h"

namespace engine {
class Layer;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The tool tray that `PressureKetliCreate` builds (toilet, kitchen): a child layer
// of the room holding "Common_Pannel.png" and the tools. The tools live in the
// tray's own space, so the tray can wait out of sight and slide in with them; the
// room picks and drags them with the tray point, the touch in that same space.
class ToolTray {
 public:
  static constexpr const char* kBackgroundFile = "Common_Pannel.png";

  // An empty layer on `room` at `z`, its background at the design point
  // `backgroundPoint` (already multiplied out).
  static ToolTray build(engine::Node* room, int z, engine::Vec2 backgroundPoint);

  // A tool (or kettle) from `file` in the tray at z-order 0, scaled to
  // `scaleFraction` of the design scale, at `slot` in the tray's space.
  engine::Sprite* addTool(const std::string& file, engine::Vec2 slot, float scaleFraction = 1.0f) const;
  // Puts the tray at a raw offset (out of sight, or home at (0, 0)).
  void place(engine::Vec2 raw) const;
  // After `waitSeconds`, moves the tray to the raw `target` in `moveSeconds` along `easing`.
  void slideIn(double waitSeconds, double moveSeconds, engine::Vec2 target, MoveEasing easing) const;
  // The touch converted into the tray's own space.
  engine::Vec2 trayPoint(const engine::Touch* touch) const;

  engine::Layer* layer() const { return layer_; }
  engine::Sprite* background() const { return background_; }

 private:
  engine::Layer* layer_ = nullptr;
  engine::Sprite* background_ = nullptr;
};
