#include "rooms/RoomTable.h"

#include "rooms/BathRoomViewCleanning.h"
#include "rooms/GardenView.h"
#include "rooms/ShinkView.h"
#include "rooms/ToilateView.h"
#include "rooms/kitchenCleaningView.h"
#include "shell/GameState.h"

namespace {

struct Room {
  int number;
  engine::Scene* (*createScene)();
};

constexpr Room kRooms[] = {
    {kGarden, &GardenView::createScene},
    {kKitchen, &kitchenCleaningView::createScene},
    {kBathroom, &BathRoomViewCleanning::createScene},
    {kToilet, &ToilateView::createScene},
    {kSink, &ShinkView::createScene},
};

}  // namespace

RoomTable::SceneFactory RoomTable::sceneFactory(int room) {
  for (const Room& entry : kRooms) {
    if (entry.number == room) return entry.createScene;
  }
  return {};
}
