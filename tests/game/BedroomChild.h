#pragma once

#include "engine/Vec2.h"
#include "hosts/headless/HeadlessSession.h"

class RoomCleanning;

namespace engine {
class Sprite;
}

// Finishes the running bedroom from whatever state it is in, as a child would:
// each litter item still lying about carried into the bin, then each tool not yet
// done taken where it rests and its working end rubbed over, or carried to, the
// dirt still left. Targets are read from the room's sprites.
class BedroomChild {
 public:
  BedroomChild(HeadlessSession& session, RoomCleanning& room) : session_(session), room_(room) {}

  void binAllLitter();
  // True when every tool ended done.
  bool finish();

 private:
  void binLitter(int item);
  // True once the tool stands still on screen; false when it is done or never comes to rest.
  bool waitForRest(int tool);
  void carry(int tool, engine::Vec2 target);
  void rubAway(int tool, engine::Sprite* dirt);
  void treat(int item);
  void slide(engine::Vec2 from, engine::Vec2 to);
  void touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 at);

  HeadlessSession& session_;
  RoomCleanning& room_;
  engine::Vec2 finger_;
};
