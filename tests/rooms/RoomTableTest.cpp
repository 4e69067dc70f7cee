/*
 * Checks which scene each room number leads to, both in the room table and through the factories
 * given to the shell. The first test runs each factory and looks at the concrete type of the room
 * inside, so two swapped entries fail even though both still build a scene. Numbers without a room
 * must give an empty result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "RoomFixture.h"
#include "engine/Scene.h"
#include "menus/Level_screen.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/GardenView.h"
#include "rooms/RoomCleanning.h"
#include "rooms/RoomTable.h"
#include "rooms/ShinkView.h"
#include "rooms/ToilateView.h"
#include "rooms/kitchenCleaningView.h"
#include "shell/GameState.h"
#include "shell/ScreenFactories.h"

namespace {

using RoomTableTest = RoomFixture;

template <typename Room>
bool holdsOnly(engine::Scene* scene) {
  // The size is tested first, so front() is not reached on a scene without children.
  return scene->children().size() == 1u && dynamic_cast<Room*>(scene->children().front()) != nullptr;
}

struct BuiltRoom {
  int number;
  std::function<bool(engine::Scene*)> isItsScene;
};

TEST_F(RoomTableTest, EveryBuiltRoomHasItsSceneFactoryAndTheOthersNone) {
  const BuiltRoom built[] = {
      {kGarden, holdsOnly<GardenView>},
      {kBedroom, holdsOnly<RoomCleanning>},
      {kKitchen, holdsOnly<kitchenCleaningView>},
      {kBathroom, holdsOnly<BathRoomViewCleanning>},
      {kToilet, holdsOnly<ToilateView>},
      {kSink, holdsOnly<ShinkView>},
  };
  for (const BuiltRoom& room : built) {
    const RoomTable::SceneFactory factory = RoomTable::sceneFactory(room.number);
    // Stops the test here, since the next line calls the factory.
    ASSERT_TRUE(factory) << room.number;
    EXPECT_TRUE(room.isItsScene(factory())) << room.number;
  }
  // The numbers tried are 0 and the one just past the last room.
  for (int room : std::initializer_list<int>{0, Level_screen::kLastRoom + 1}) {
    EXPECT_FALSE(RoomTable::sceneFactory(room)) << room;
  }
}

TEST_F(RoomTableTest, TheScreenTableHandsTheShellItsFactories) {
  const ScreenFactories& factories = screenFactories();
  ASSERT_TRUE(factories.firstScene && factories.roomScene && factories.addSettingPanel);
  EXPECT_TRUE(factories.roomScene(kBathroom));
  EXPECT_FALSE(factories.roomScene(0));
}

}  // namespace
