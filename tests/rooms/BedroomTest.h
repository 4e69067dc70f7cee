#pragma once

#include "RoomFixture.h"
#include "engine/Vec2.h"
#include "rooms/BedroomLayout.h"
#include "rooms/RoomCleanning.h"
#include "shell/DesignGrid.h"

// The bedroom on the virtual clock with the fixture pictures of
// tests/fixtures/rooms: litter 60 x 60, puddles 100 x 50, window dirt 60 x 60,
// tools 80 x 80, the probe 60 x 60, the bin 120 x 120. The fingers below follow
// from those sizes and the room's layout header.
class BedroomTest : public RoomFixture {
 public:
  static constexpr engine::Vec2 kNowhere{700, 700};
  // Where the finger puts the tool's working area on the item it works on.
  static engine::Vec2 mopOn(int puddle);
  static engine::Vec2 rubberOn(int item);
  static engine::Vec2 treaterOn(int item);

 protected:
  static constexpr engine::Vec2 kBinIn = LitterBin::kInPoint;
  static constexpr engine::Vec2 kEntryPoint = BedroomLayout::kToolPoints[BedroomLayout::kEntryPoint];
  static constexpr engine::Vec2 kOffScreen = BedroomLayout::kToolPoints[BedroomLayout::kOffScreenSpot];
  static constexpr engine::Vec2 kHome = BedroomLayout::kToolPoints[BedroomLayout::kHome];
  // A drop's whole cycle: the hop, the wobble and the bin back outside.
  static constexpr double kDropCycleSeconds = 3.2;

  explicit BedroomTest(engine::Size window = kLandscapeDesignSize) : RoomFixture(window) {}
  void SetUp() override;

  RoomCleanning& room() const { return *room_; }
  // The room's sprites, found by their pictures.
  engine::Sprite* litterItem(int item) const;
  engine::Sprite* litterRing(int item) const;
  engine::Sprite* puddle(int puddle) const;
  engine::Sprite* puddleRing(int puddle) const;
  engine::Sprite* windowDirt(int item) const;
  // Only the first BedroomLayout::kRingedWindowDirtCount items have a ring.
  engine::Sprite* windowRing(int item) const;
  engine::Sprite* tool(int tool) const;
  static engine::Vec2 treatmentSpot(int item) { return BedroomLayout::kTreatmentSpots[item]; }
  // A treated window dirt item shrinks away: it is shrinking or gone.
  bool treated(int item) const;

  // What the finger holds: moved to `to`, the litter item or the tool that goes
  // with it (a tool beside the finger, by its offset), 0 for none.
  int heldLitter(engine::Vec2 to = kNowhere);
  int heldTool(engine::Vec2 to = kNowhere);
  // Tool k is done, read on its finishing event while the finger that worked it
  // is still down: its way out runs on it (a rest, then the flight off-screen),
  // for the treater on top of its last treatment's flight and turns (2.3 s).
  bool toolFinished(int tool) const;

  // The room's player plays every stage before `tool`'s work (tool 4: all of
  // them); then the test waits until the tool stands where it enters.
  void playToTool(int tool);
  void waitUntilAt(int tool, engine::Vec2 point);

 private:
  RoomCleanning* room_ = nullptr;
};
