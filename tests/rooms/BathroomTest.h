#pragma once

#include "RoomFixture.h"
#include "engine/Vec2.h"
#include "rooms/BathRoomViewCleanning.h"

// The bathroom on the virtual clock with the fixture pictures of
// tests/fixtures/rooms: stains 40 x 40, probe 60 x 60, brush 100 x 320, mop
// 400 x 340, bottle 60 x 200, towel 80 x 80. The fingers below follow from those
// sizes and the room's anchors and probe offsets.
class BathroomTest : public RoomFixture {
 protected:
  static constexpr engine::Vec2 kOnTrayTool{288, 420};
  static constexpr engine::Vec2 kOnSprayAtHome{507, 250};
  static constexpr engine::Vec2 kOnTowelAtHome{284, 160};
  static constexpr engine::Vec2 kNowhere{700, 600};
  // The brush's probe on item 4.
  static constexpr engine::Vec2 kBrushOnItem4{450, 423};
  // The mop's probe on item 3; its body then covers item 5 as well.
  static constexpr engine::Vec2 kMopOnItem3{633, 479};
  // The mop's body on item 5, its probe on nothing.
  static constexpr engine::Vec2 kMopBodyOnItem5{400, 300};

  BathroomTest() = default;
  void SetUp() override;
  // Runs the room's scene at once; a test may enter it another way.
  virtual void enterRoom(engine::Scene* scene);

  BathRoomViewCleanning& room() const { return *room_; }
  // The room's sprites, found by their pictures.
  engine::Sprite* background() const;
  engine::Sprite* dirtItem(int item) const;
  // The rings stand on the room in the items' order.
  engine::Sprite* ring(int item) const;
  engine::Sprite* tool(int tool) const;
  engine::ParticleSystem* sprayEmitter() const;
  // Where the room places a tool: 1 the tray slot .. 5 off screen, at the window's design scale.
  static engine::Vec2 toolPosition(int entry);
  // Where the finger puts the spray's probe (or the towel's) on item i.
  static engine::Vec2 sprayOn(int item);
  static engine::Vec2 towelOn(int item);
  static engine::Vec2 itemPoint(int item);

  // What the finger holds: finger `id` moved to `to`, the tool that goes with it
  // (the bathroom's tools stand at the finger), 0 for none.
  int heldTool(engine::Vec2 to = kNowhere, int id = 0);
  // The room's star bursts so far: one for each finished tool.
  int starBursts() const;
  // Tool k is done: the k-th star burst has come (the tools finish in turn) and
  // the tool runs its way out (the towel after a rest) or stands off-screen with
  // nothing moving it.
  bool toolFinished(int tool) const;

  void waitUntilAtTray(int tool);
  // The room's player plays every tool before `tool`; then the test waits for it
  // at the tray. Tool 5 has them all played.
  void playToTool(int tool);

 private:
  BathRoomViewCleanning* room_ = nullptr;
};
