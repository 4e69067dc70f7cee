#include "BathroomTest.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using Phase = engine::EventDispatcher::TouchPhase;
using engine::Vec2;

namespace {
constexpr Vec2 kItems[] = {{}, {338, 422}, {961, 493}, {633, 189}, {497, 122}, {375, 184}, {138, 235}, {146, 173}};
constexpr int kSharedItems[] = {1, 2, 6, 7};
}  // namespace

void BathroomTest::SetUp() {
  EngineTest::SetUp();
  engine::Scene* scene = BathRoomViewCleanning::createScene();
  enterRoom(scene);
  room_ = dynamic_cast<BathRoomViewCleanning*>(scene->children().front());
  ASSERT_NE(room_, nullptr);
}

void BathroomTest::enterRoom(engine::Scene* scene) { engine::Director::instance().runWithScene(scene); }

void BathroomTest::down(Vec2 p, int id) { session().touch(Phase::Began, p, id); }
void BathroomTest::move(Vec2 p, int id) { session().touch(Phase::Moved, p, id); }
void BathroomTest::up(Vec2 p, int id) { session().touch(Phase::Ended, p, id); }

void BathroomTest::rub(Vec2 finger, int moves) {
  for (int i = 0; i < moves; ++i) {
    move({finger.x + static_cast<float>(i % 2), finger.y});
    frames(1);
  }
}

void BathroomTest::secondsUntil(double t) {
  const long long due = std::llround(t * 60.0);
  frames(due - engine::Director::instance().frameCount());
}

double BathroomTest::now() { return engine::Director::instance().time(); }

Vec2 BathroomTest::itemPoint(int item) { return kItems[item]; }
Vec2 BathroomTest::sprayOn(int item) { return kItems[item] - Vec2{38, 130}; }
Vec2 BathroomTest::towelOn(int item) { return kItems[item] - Vec2{0, 40}; }

void BathroomTest::waitUntilAtTray(int tool) {
  const Vec2 tray = room().toolPosition(1);
  for (int frame = 0; frame < 600 && !(room().tool(tool)->position() == tray); ++frame) frames(1);
  ASSERT_EQ(room().tool(tool)->position(), tray) << "tool " << tool << " never reached the tray slot";
}

void BathroomTest::playTool1() {
  waitUntilAtTray(1);
  down(kOnTrayTool);
  rub(kBrushOnItem4, 256);
  ASSERT_TRUE(room().isToolDone(1));
  up(kBrushOnItem4);
}

void BathroomTest::playTool2() {
  waitUntilAtTray(2);
  down(kOnTrayTool);
  rub(kMopOnItem3, 255);
  rub(kMopBodyOnItem5, 52);
  ASSERT_TRUE(room().isToolDone(2));
  up(kMopBodyOnItem5);
}

void BathroomTest::playTool3() {
  waitUntilAtTray(3);
  Vec2 pick = kOnTrayTool;
  for (int item : kSharedItems) {
    down(pick);
    move(sprayOn(item));
    seconds(BathRoomViewCleanning::kSprayLockSeconds);
    up(room().toolPosition(3));
    pick = kOnSprayAtHome;
  }
  down(pick);
  move(kNowhere);
  ASSERT_TRUE(room().isToolDone(3));
  up(kNowhere);
}

void BathroomTest::playTool4() {
  waitUntilAtTray(4);
  down(kOnTrayTool);
  for (int item : kSharedItems) rub(towelOn(item), 255);
  move(towelOn(7));
  ASSERT_TRUE(room().isToolDone(4));
  up(towelOn(7));
}

void BathroomTest::playToTool(int tool) {
  if (tool > 1) playTool1();
  if (tool > 2) playTool2();
  if (tool > 3) playTool3();
  if (tool > 4) playTool4();
  if (tool <= 4) waitUntilAtTray(tool);
  takeAudio();
}

int BathroomTest::effects(const Calls& calls, const std::string& file) {
  return static_cast<int>(effectTimes(calls, file).size());
}

std::vector<double> BathroomTest::effectTimes(const Calls& calls, const std::string& file) {
  std::vector<double> times;
  for (const auto& call : calls) {
    if (call.op == "effect" && call.file == file) times.push_back(call.time);
  }
  return times;
}

std::vector<engine::Node*> BathroomTest::childrenNamed(const std::string& file) const {
  std::vector<engine::Node*> found;
  for (engine::Node* child : room().children()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(child);
    if ((sprite && sprite->imageFile() == file) || (emitter && emitter->file() == file)) found.push_back(child);
  }
  return found;
}

::testing::AssertionResult isAt(const engine::Node* node, float x, float y) {
  const Vec2 p = node->position();
  if (std::fabs(p.x - x) <= 0.1f && std::fabs(p.y - y) <= 0.1f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << "), not (" << x << ", " << y << ")";
}

bool BathroomTest::inputEnabled() { return engine::Director::instance().eventDispatcher().isEnabled(); }
