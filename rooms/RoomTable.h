#pragma once

#include <functional>

namespace engine {
class Scene;
}

// Room number to scene factory: adding a room is one line in RoomTable.cpp.
class RoomTable {
 public:
  using SceneFactory = std::function<engine::Scene*()>;

  // The room's scene factory; empty for a number with no room built yet.
  static SceneFactory sceneFactory(int room);
};
