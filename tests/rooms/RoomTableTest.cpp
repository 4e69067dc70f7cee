#include <gtest/gtest.h>

#include <initializer_list>

#include "RoomFixture.h"
#include "engine/Scene.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/GardenView.h"
#include "rooms/RoomTable.h"
#include "shell/GameState.h"
#include "shell/ScreenFactories.h"

namespace {

using RoomTableTest = RoomFixture;

// The room's scene holds one layer of the room's own class.
template <typename Room>
bool opensItsOwnScene(int room) {
  const RoomTable::SceneFactory factory = RoomTable::sceneFactory(room);
  if (!factory) return false;
  engine::Scene* scene = factory();
  return scene->children().size() == 1u && dynamic_cast<Room*>(scene->children().front()) != nullptr;
}

TEST_F(RoomTableTest, EveryBuiltRoomHasItsSceneFactoryAndTheOthersNone) {
  EXPECT_TRUE(opensItsOwnScene<GardenView>(kGarden));
  EXPECT_TRUE(opensItsOwnScene<BathRoomViewCleanning>(kBathroom));
  for (int room : std::initializer_list<int>{0, kBedroom, kKitchen, kToilet, kSink, 7}) {
    EXPECT_FALSE(RoomTable::sceneFactory(room)) << room;
  }
}

TEST_F(RoomTableTest, TheScreenTableHandsTheShellItsFactories) {
  const ScreenFactories& factories = screenFactories();
  ASSERT_TRUE(factories.firstScene && factories.roomScene && factories.addSettingPanel);
  EXPECT_TRUE(factories.roomScene(kBathroom));
  EXPECT_TRUE(factories.roomScene(kGarden));
  EXPECT_FALSE(factories.roomScene(kSink));
}

}  // namespace
