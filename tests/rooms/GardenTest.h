#pragma once

#include <string>

#include "RoomFixture.h"
#include "engine/Vec2.h"
#include "rooms/GardenLayout.h"
#include "rooms/GardenView.h"
#include "shell/DesignGrid.h"

// The garden on the virtual clock with the fixture pictures of
// tests/fixtures/rooms: litter 60 x 60 (items 8 and 11 overlap), the bin
// 120 x 120, wall dirt 1 (items 1 and 2) 240 x 80 and the others 40 x 40, the
// probe 60 x 60, tools 1 and 2 100 x 200 and tool 3 100 x 100. The fingers below
// follow from those sizes and the room's layout.
class GardenTest : public RoomFixture {
 protected:
  static constexpr engine::Vec2 kHome = GardenLayout::kToolPoints[GardenLayout::kHome];
  static constexpr engine::Vec2 kOffScreen = GardenLayout::kToolPoints[GardenLayout::kOffScreenSpot];
  static constexpr engine::Vec2 kBinIn = LitterBin::kInPoint;
  static constexpr engine::Vec2 kBinOut = LitterBin::kOutPoint;
  // On litter items 8 and 11 at once.
  static constexpr engine::Vec2 kOnItems8And11{725, 321};
  // Tool 1's probe on wall dirt 1 and 2 at once.
  static constexpr engine::Vec2 kTool1OnItems1And2{365, 437};
  static constexpr engine::Vec2 kNowhere{600, 700};

  explicit GardenTest(engine::Size windowSize = kLandscapeDesignSize) : RoomFixture(windowSize) {}
  void SetUp() override;

  GardenView& room() const { return *room_; }
  // The room's sprites, found by their pictures.
  engine::Sprite* litter(int item) const;
  engine::Sprite* litterRing(int item) const;
  // Wall dirt items sharing a picture stand in their own order.
  engine::Sprite* wallDirt(int item) const;
  engine::Sprite* wallRing(int item) const;
  engine::Sprite* tool(int tool) const;
  static engine::Vec2 home(int item) { return GardenLayout::kLitterHomes[item]; }
  // Where the finger puts tool j's probe on the centre of wall dirt item k.
  static engine::Vec2 toolOn(int tool, int item) {
    return GardenLayout::kWallDirtPoints[item] - GardenLayout::kProbeOffsets[tool];
  }
  static int eventsPerItem(int tool) { return 255 / GardenLayout::kOpacitySteps[tool]; }

  // What the finger holds: moved to `to`, the litter item or the tool that goes
  // with it (a tool beside the finger, by its offset), 0 for none.
  int heldLitter(engine::Vec2 to = kNowhere);
  int heldTool(engine::Vec2 to = kNowhere);
  // Tool k is done: the garden's k-th celebration has played (one per finished
  // tool, in turn) and the tool runs its way out (a rest, then the flight
  // off-screen) or stands off-screen with nothing moving it.
  bool toolFinished(int tool) const;

  // Picks the item, waits for the bin and drags the item onto it; returns the drop's time.
  double dropLitter(int item);
  // Waits until the tool stands at its home.
  void waitUntilHome(int tool);
  // The room's player plays every stage before `tool`'s work (tool 4: all of
  // them); then the test waits until the tool is at home.
  void playToTool(int tool);

 private:
  GardenView* room_ = nullptr;
};
