#pragma once

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

class SettingPanel;

// The shell stands below the menus and the rooms, which stand side by side and
// never name each other. What one needs of another (level selection the rooms,
// the rooms their settings panel, the launch its first scene) it asks here; the
// screen table above them all fills this in before the launch.
struct ScreenFactories {
  using SceneFactory = std::function<engine::Scene*()>;

  // The splash screen the launch runs first.
  SceneFactory firstScene;
  // The room with this number, or an empty factory for a room not built yet.
  std::function<SceneFactory(int room)> roomScene;
  // Makes a settings panel, keeps it in the room's global and adds it to `room` at `z`.
  std::function<void(engine::Node* room, SettingPanel*& global, int z)> addSettingPanel;
};

ScreenFactories& screenFactories();
