#include "RoomFixture.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using Phase = engine::EventDispatcher::TouchPhase;
using engine::Vec2;

HeadlessSession::Options RoomFixture::options() const {
  HeadlessSession::Options o = EngineTest::options();
  o.windowSize = windowSize_;
  return o;
}

void RoomFixture::down(Vec2 p, int id) { session().touch(Phase::Began, p, id); }
void RoomFixture::move(Vec2 p, int id) { session().touch(Phase::Moved, p, id); }
void RoomFixture::up(Vec2 p, int id) { session().touch(Phase::Ended, p, id); }

void RoomFixture::rub(Vec2 finger, int moves) {
  for (int i = 0; i < moves; ++i) {
    move({finger.x + static_cast<float>(i % 2), finger.y});
    frames(1);
  }
}

void RoomFixture::secondsUntil(double t) {
  const long long due = std::llround(t * 60.0);
  frames(due - engine::Director::instance().frameCount());
}

double RoomFixture::now() { return engine::Director::instance().time(); }

bool RoomFixture::inputEnabled() { return engine::Director::instance().eventDispatcher().isEnabled(); }

int RoomFixture::effects(const Calls& calls, const std::string& file) {
  return static_cast<int>(effectTimes(calls, file).size());
}

std::vector<double> RoomFixture::effectTimes(const Calls& calls, const std::string& file) {
  std::vector<double> times;
  for (const auto& call : calls) {
    if (call.op == "effect" && call.file == file) times.push_back(call.time);
  }
  return times;
}

int RoomFixture::celebrations() {
  const engine::Node* room = engine::Director::instance().runningScene()->children().front();
  return static_cast<int>(childrenNamed(room, "ToolComplete.plist").size());
}

std::vector<engine::Node*> RoomFixture::childrenNamed(const engine::Node* parent, const std::string& file) {
  std::vector<engine::Node*> found;
  for (engine::Node* child : parent->children()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(child);
    if ((sprite && sprite->imageFile() == file) || (emitter && emitter->file() == file)) found.push_back(child);
  }
  return found;
}

engine::Node* RoomFixture::childNamed(const engine::Node* parent, const std::string& file) {
  const std::vector<engine::Node*> found = childrenNamed(parent, file);
  EXPECT_EQ(found.size(), 1u) << file;
  return found.empty() ? nullptr : found.front();
}

::testing::AssertionResult isAt(const engine::Node* node, float x, float y) {
  const Vec2 p = node->position();
  if (std::fabs(p.x - x) <= 0.1f && std::fabs(p.y - y) <= 0.1f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << "), not (" << x << ", " << y << ")";
}
