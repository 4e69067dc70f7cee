#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "DriverHands.h"
#include "EngineTest.h"
#include "HeardAudio.h"
#include "SceneSearch.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Size.h"
#include "engine/Vec2.h"
#include "shell/DesignGrid.h"

class DriverSession;

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// What every room test needs: a headless run with the room fixture pictures
// (tests/fixtures/rooms), touches, the virtual clock, the effects heard and the
// scene graph read by picture name. A room test reads the room's state from its
// nodes (positions, opacity, visibility, running actions), not from getters.
class RoomFixture : public EngineTest, public SceneSearch, public HeardAudio {
 protected:
  // The grid's own size gives a design scale of 1; the shared pieces are tested
  // at (2, 1.5) with kScaledWindow.
  static constexpr engine::Size kScaledWindow{2048, 1152};

  explicit RoomFixture(engine::Size windowSize = kLandscapeDesignSize);
  ~RoomFixture() override;
  void TearDown() override;
  HeadlessSession::Options options() const override;
  // The driver's command language on this fixture's own session, for the room's
  // player: it plays the room built here, with the fixture pictures and scale.
  DriverHands::Run driverRun();

  // Runs `Room`'s own scene, as level selection starts it, and returns the room
  // layer in it (null when the scene holds no such room).
  template <class Room>
  static Room* runRoom() {
    engine::Scene* scene = Room::createScene();
    engine::Director::instance().runWithScene(scene);
    return dynamic_cast<Room*>(scene->children().front());
  }

  void down(engine::Vec2 p, int id = 0);
  void move(engine::Vec2 p, int id = 0);
  void up(engine::Vec2 p, int id = 0);
  // One move event per frame at `finger`, jiggling by a unit as a rubbing finger does.
  void rub(engine::Vec2 finger, int moves);
  void seconds(double s) { session().advanceSeconds(s); }
  // Advances to the virtual time `t`, in whole frames.
  void secondsUntil(double t);
  static double now();
  static bool inputEnabled();

  // Audio since the previous take.
  Calls takeAudio() { return session().audio().take(); }

  using SceneSearch::childrenNamed;
  // The children of the shown room made from a picture or particle file, in child order.
  static std::vector<engine::Node*> childrenNamed(const std::string& file);
  // The tool celebrations the room on screen has made so far (each leaves its emitter).
  static int celebrations();
  // The latest celebration's emitter, or null before the first.
  static engine::ParticleSystem* celebrationEmitter();
  // The shown room's probe and dust bin, which every room that has them makes alike.
  static engine::Sprite* probe();
  static engine::Sprite* dustBin();
  // The room's tool tray: its child holding the tray's panel picture.
  static engine::Node* toolTray(const engine::Node* room);

  // What a finger holds, as a child sees it: moves finger `id` to `finger` and
  // names the one of sprites 1..count that the move carried to `finger` + its
  // offset (from index 1), 0 for none. It checks that the room hears the move
  // (the finger is down, the input on) and that the carry would show, so a 0 is
  // an answer. Pick a finger where the move works on nothing.
  int carriedTo(engine::Vec2 finger, int count, const std::function<engine::Sprite*(int)>& sprite,
                std::span<const engine::Vec2> offsets = {}, int id = 0);

 private:
  engine::Size windowSize_;
  // The fingers the room took down while it heard touches; a lift it did not hear leaves one down.
  std::set<int> fingersDown_;
  std::unique_ptr<DriverSession> driver_;
};

// The node stands at (x, y), to a tenth of a unit.
::testing::AssertionResult isAt(const engine::Node* node, float x, float y);
#define EXPECT_AT(node, x, y) EXPECT_TRUE(isAt((node), (x), (y))) << #node
// The node stands at a layout point, to a tenth of a unit.
#define EXPECT_AT_POINT(node, point) EXPECT_TRUE(isAt((node), (point).x, (point).y)) << #node << " at " #point
