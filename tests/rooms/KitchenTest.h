#pragma once

#include <string>

#include "KitchenPlayer.h"
#include "RoomFixture.h"
#include "engine/Vec2.h"
#include "rooms/KitchenLayout.h"
#include "rooms/kitchenCleaningView.h"
#include "shell/DesignGrid.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

// The kitchen on the virtual clock with the fixture pictures of
// tests/fixtures/rooms: litter 60 x 60, water patches 60 x 40, dirt spots 40 x 40
// (the half-scale ones 20 x 20), kettles 100 x 100 (70 x 70 at their scale), the
// probe 60 x 60, the bin 120 x 120, the bottle 60 x 200 and the towel 80 x 80.
// Fingers follow from those sizes and the layout header, at any design scale.
class KitchenTest : public RoomFixture {
 protected:
  explicit KitchenTest(engine::Size windowSize = kLandscapeDesignSize) : RoomFixture(windowSize) {}
  void SetUp() override;

  kitchenCleaningView& room() const { return *room_; }

  // The room's nodes, found by picture as the room made them.
  engine::Sprite* litter(int item) const;
  engine::Sprite* litterRing(int item) const;
  engine::Sprite* patch(int patch) const;
  engine::Sprite* patchDrop(int patch) const;
  engine::Sprite* spot(int spot) const;
  engine::Sprite* spotDrop(int spot) const;
  engine::Sprite* spotRing(int spot) const;
  engine::Sprite* tool(int tool) const;
  engine::Sprite* arrow() const;
  engine::Sprite* outline(int kettle) const;
  engine::Node* tray() const;
  engine::Sprite* panel() const;
  engine::Sprite* kettle(int kettle) const;

  // A design point of the layout at the window's design scale.
  static engine::Vec2 at(engine::Vec2 point);
  static engine::Vec2 home(int tool);
  static engine::Vec2 offScreen();
  // Fingers: on a thing, or holding a tool so that its working area lies on a point.
  static engine::Vec2 onLitter(int item);
  static engine::Vec2 intoBin();
  static engine::Vec2 onSprayAtHome();
  static engine::Vec2 onTowelAtHome();
  static engine::Vec2 onKettleInTray(int kettle);
  static engine::Vec2 sprayOn(engine::Vec2 target);
  static engine::Vec2 towelOn(engine::Vec2 target);
  static engine::Vec2 kettleOn(engine::Vec2 target);
  static engine::Vec2 patchPoint(int patch);
  static engine::Vec2 spotPoint(int spot);
  static engine::Vec2 placePoint(int kettle);
  static constexpr engine::Vec2 kNowhere{700, 650};

  using Stage = KitchenPlayer::Stage;
  // The room's player plays every stage before `stage`; then the test waits
  // until that stage's tool (or the tray) has arrived.
  void playTo(Stage stage);

  void waitUntilAt(engine::Node* node, engine::Vec2 point, const std::string& what);

 private:
  kitchenCleaningView* room_ = nullptr;
};
