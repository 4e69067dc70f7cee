#include <gtest/gtest.h>

#include <initializer_list>

#include "RoomFixture.h"
#include "engine/Scene.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/RoomTable.h"
#include "shell/GameState.h"
#include "shell/ScreenFactories.h"

namespace {

using RoomTableTest = RoomFixture;

TEST_F(RoomTableTest, EveryBuiltRoomHasItsSceneFactoryAndTheOthersNone) {
  const RoomTable::SceneFactory bathroom = RoomTable::sceneFactory(kBathroom);
  ASSERT_TRUE(bathroom);
  engine::Scene* scene = bathroom();
  ASSERT_EQ(scene->children().size(), 1u);
  EXPECT_NE(dynamic_cast<BathRoomViewCleanning*>(scene->children().front()), nullptr);
  for (int room : std::initializer_list<int>{0, kGarden, kBedroom, kKitchen, kToilet, kSink, 7}) {
    EXPECT_FALSE(RoomTable::sceneFactory(room)) << room;
  }
}

TEST_F(RoomTableTest, TheScreenTableHandsTheShellItsFactories) {
  const ScreenFactories& factories = screenFactories();
  ASSERT_TRUE(factories.firstScene && factories.roomScene && factories.addSettingPanel);
  EXPECT_TRUE(factories.roomScene(kBathroom));
  EXPECT_FALSE(factories.roomScene(kGarden));
}

}  // namespace
