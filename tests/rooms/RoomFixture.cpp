/*
 * Feeds touches to a headless session, steps its frame clock and finds a room's sprites by
 * searching the shown layer for picture files. down and up also record which fingers were pressed
 * while input was on, and carriedTo checks that record before it relies on a move. Waits and time
 * readings both use the Director's clock, so tests can count in exact frames.
 */
#include "RoomFixture.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "hosts/headless/DriverSession.h"
#include "rooms/LitterBin.h"
#include "rooms/Probe.h"
#include "rooms/ToolCelebration.h"
#include "rooms/ToolTray.h"

using Phase = engine::EventDispatcher::TouchPhase;
using engine::Vec2;

RoomFixture::RoomFixture(engine::Size windowSize) : EngineTest("rooms"), windowSize_(windowSize) {}

RoomFixture::~RoomFixture() = default;

// The driver ends with the session it drives: a test may start a fresh one.
void RoomFixture::TearDown() {
  driver_.reset();
  EngineTest::TearDown();
}

DriverHands::Run RoomFixture::driverRun() {
  if (!driver_) driver_ = std::make_unique<DriverSession>(session());
  // The function holds a bare pointer to the driver, so it must not be called after TearDown.
  // Calls to driverRun within one test share the same driver.
  return [driver = driver_.get()](const std::string& line) { return DriverHands::json::parse(driver->execute(line)); };
}

HeadlessSession::Options RoomFixture::options() const {
  HeadlessSession::Options o = EngineTest::options();
  o.windowSize = windowSize_;
  return o;
}

void RoomFixture::down(Vec2 p, int id) {
  // Input is checked before the touch is sent, because the room's answer to the touch may itself
  // change that state.
  if (inputEnabled()) fingersDown_.insert(id);
  session().touch(Phase::Began, p, id);
}
void RoomFixture::move(Vec2 p, int id) { session().touch(Phase::Moved, p, id); }
void RoomFixture::up(Vec2 p, int id) {
  if (inputEnabled()) fingersDown_.erase(id);
  session().touch(Phase::Ended, p, id);
}

void RoomFixture::rub(Vec2 finger, int moves) {
  for (int i = 0; i < moves; ++i) {
    // The x offset alternates 0, 1, 0, 1, so an even number of moves ends one unit right of finger
    // and an odd number ends on it.
    move({finger.x + static_cast<float>(i % 2), finger.y});
    frames(1);
  }
}

void RoomFixture::secondsUntil(double t) {
  // The target is an absolute frame, rounded so that a product just under a whole number loses no
  // frame. At frame 30, a t of 2.0 runs 120 - 30 = 90 frames; a t already past gives a negative
  // count.
  const long long due = std::llround(t * 60.0);
  frames(due - engine::Director::instance().frameCount());
}

double RoomFixture::now() { return engine::Director::instance().time(); }

bool RoomFixture::inputEnabled() { return engine::Director::instance().eventDispatcher().isEnabled(); }

std::vector<engine::Node*> RoomFixture::childrenNamed(const std::string& file) {
  return childrenNamed(shownLayer(), file);
}

int RoomFixture::celebrations() { return static_cast<int>(childrenNamed(shownLayer(), ToolCelebration::kFile).size()); }

engine::ParticleSystem* RoomFixture::celebrationEmitter() {
  const std::vector<engine::Node*> found = childrenNamed(shownLayer(), ToolCelebration::kFile);
  return found.empty() ? nullptr : dynamic_cast<engine::ParticleSystem*>(found.back());
}

engine::Sprite* RoomFixture::probe() { return childSprite(shownLayer(), Probe::kFile); }
engine::Sprite* RoomFixture::dustBin() { return childSprite(shownLayer(), LitterBin::kFile); }

engine::Node* RoomFixture::toolTray(const engine::Node* room) {
  for (engine::Node* child : room->children()) {
    if (!childrenNamed(child, ToolTray::kBackgroundFile).empty()) return child;
  }
  // This fails the test without stopping it, so the caller still receives null.
  ADD_FAILURE() << "no tool tray";
  return nullptr;
}

int RoomFixture::carriedTo(Vec2 finger, int count, const std::function<engine::Sprite*(int)>& sprite,
                           std::span<const Vec2> offsets, int id) {
  EXPECT_TRUE(inputEnabled() && fingersDown_.contains(id)) << "the room would not hear finger " << id << " move";
  // Offsets are read at index k, from 1 to count, so a non-empty span needs count + 1 entries.
  const auto target = [&](int k) { return offsets.empty() ? finger : finger + offsets[k]; };
  std::vector<Vec2> before(count + 1);
  for (int k = 1; k <= count; ++k) {
    before[k] = sprite(k)->position();
    // A sprite already at its target would not change position, and the 0 returned could not be
    // told from a finger that holds nothing.
    EXPECT_FALSE(isAt(sprite(k), target(k).x, target(k).y)) << "sprite " << k << " stands there already";
  }
  move(finger, id);
  int carried = 0;
  for (int k = 1; k <= count; ++k) {
    // Both conditions are needed: a sprite that moved elsewhere was not carried by this finger.
    if (sprite(k)->position() != before[k] && isAt(sprite(k), target(k).x, target(k).y)) {
      EXPECT_EQ(carried, 0) << "one move carried two sprites";
      carried = k;
    }
  }
  return carried;
}

::testing::AssertionResult isAt(const engine::Node* node, float x, float y) {
  const Vec2 p = node->position();
  // Each axis is judged alone: 100.05 passes for 100, 100.2 does not.
  if (std::fabs(p.x - x) <= 0.1f && std::fabs(p.y - y) <= 0.1f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << "), not (" << x << ", " << y << ")";
}
