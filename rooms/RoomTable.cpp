/*
 * Finds a room's scene factory by searching a fixed table for its number; nothing is created until
 * the caller runs the factory.
 */
#include "rooms/RoomTable.h"

#include "rooms/BathRoomViewCleanning.h"
#include "rooms/GardenView.h"
#include "rooms/RoomCleanning.h"
#include "rooms/ShinkView.h"
#include "rooms/ToilateView.h"
#include "rooms/kitchenCleaningView.h"
#include "shell/GameState.h"

namespace {

struct Room {
  int number;
  engine::Scene* (*createScene)();
};

// clang-format off: one room a line
constexpr Room kRooms[] = {
    {kGarden, &GardenView::createScene},
    {kBedroom, &RoomCleanning::createScene},
    {kKitchen, &kitchenCleaningView::createScene},
    {kBathroom, &BathRoomViewCleanning::createScene},
    {kToilet, &ToilateView::createScene},
    {kSink, &ShinkView::createScene},
};
// clang-format on

}  // namespace

RoomTable::SceneFactory RoomTable::sceneFactory(int room) {
  for (const Room& entry : kRooms) {
    // The first match wins, so a repeated number would hide the later entry.
    if (entry.number == room) return entry.createScene;
  }
  // Callers must test the result: calling an empty std::function throws.
  return {};
}
