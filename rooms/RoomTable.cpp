#include "rooms/RoomTable.h"

#include "rooms/BathRoomViewCleanning.h"
#include "shell/GameState.h"

namespace {

struct Room {
  int number;
  engine::Scene* (*createScene)();
};

constexpr Room kRooms[] = {
    {kBathroom, &BathRoomViewCleanning::createScene},
};

}  // namespace

RoomTable::SceneFactory RoomTable::sceneFactory(int room) {
  for (const Room& entry : kRooms) {
    if (entry.number == room) return entry.createScene;
  }
  return {};
}
