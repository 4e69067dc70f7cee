// Touches and the back key at moments when they must not change the room.
#include <gtest/gtest.h>

#include <array>

#include "BathroomTest.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/MenusLayout.h"
#include "menus/SettingPanel.h"
#include "shell/GameState.h"

using engine::Vec2;

namespace {

constexpr Vec2 kSettingsButton = MenusLayout::Settings::kButtonPoint;

// Everything of the room a stray touch could change.
struct RoomState {
  // The arrays have one slot more than there are tools or items, so that both can be indexed by
  // their own numbers from 1. Slot 0 keeps its zero value in every snapshot and never makes two of
  // them differ.
  std::array<bool, 5> finished;
  std::array<int, 8> opacities, tags;
  std::array<bool, 8> ringsShown;
  std::array<Vec2, 5> tools;
  bool spraying;
  // The default comparison covers each field, so a field added here is compared as well, but
  // state() must also fill it.
  bool operator==(const RoomState&) const = default;
};

// Gives the tests a snapshot of the room and a burst of unwanted input. A test compares snapshots
// from before and after, and where a tool moves by itself in the meantime it first copies that
// tool's position across.
class BathroomBadInputTest : public BathroomTest {
 protected:
  RoomState state() const {
    RoomState s{};
    for (int j = 1; j <= 4; ++j) {
      s.finished[j] = toolFinished(j);
      s.tools[j] = tool(j)->position();
    }
    for (int i = 1; i <= 7; ++i) {
      s.opacities[i] = dirtItem(i)->opacity();
      s.tags[i] = ring(i)->tag();
      s.ringsShown[i] = ring(i)->isVisible();
    }
    s.spraying = sprayEmitter()->isVisible();
    return s;
  }

  // Taps, drags and the back key all over the room.
  void strayInput() {
    for (Vec2 p : {kOnTrayTool, kOnSprayAtHome, kOnTowelAtHome, kSettingsButton, kBrushOnItem4, kMopOnItem3}) {
      down(p);
      move(p + Vec2{5, 5});
      up(p + Vec2{5, 5});
    }
    for (int i = 1; i <= 7; ++i) {
      down(sprayOn(i));
      move(towelOn(i));
      up(towelOn(i));
    }
    // The key goes through the session rather than straight to the room's handler, so the settings
    // panel would hear it too.
    session().keyReleased(engine::EventDispatcher::kBackKey);
  }

  int settingsButtonOpacity() const { return childNamed(sett_BathView, "SettingItem1.png")->opacity(); }
};

TEST_F(BathroomBadInputTest, DuringTheSprayLockEveryTouchAndTheBackKeyIsDropped) {
  playToTool(3);
  seconds(2.0);  // the settings panel takes taps by now
  down(kOnTrayTool);
  // Bringing the bottle onto item 2 starts its flight and the input lock of 4.0 s.
  move(sprayOn(2));
  // The sounds of picking up and spraying are taken out here, so that the later check for silence
  // covers the stray input only.
  takeAudio();
  frames(1);
  strayInput();
  const RoomState locked = state();
  seconds(0.5);
  EXPECT_AT(tool(3), 879, 342) << "the flight goes on undisturbed";
  // With the frame and the 0.5 s already played, this passes the 4.0 s of the lock, so input is
  // open again.
  seconds(3.5);
  ASSERT_TRUE(inputEnabled());
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_EQ(shownScreen(), "BathRoomViewCleanning");
  EXPECT_FALSE(engine::Director::instance().isInTransition());
  EXPECT_EQ(settingsButtonOpacity(), 255) << "the panel heard nothing either";
  RoomState after = state();
  // The bottle was in flight at the first snapshot and is home by now; everything else has to
  // match exactly.
  after.tools[3] = locked.tools[3];
  EXPECT_EQ(after, locked);
  EXPECT_EQ(heldTool(), 3) << "the bottle stayed in hand";
}

class BathroomFadeInTest : public BathroomBadInputTest {
 protected:
  // A blank scene runs first, so that the room comes in through a transition of 1.0 s instead of
  // being there at once.
  void enterRoom(engine::Scene* scene) override {
    auto& director = engine::Director::instance();
    director.runWithScene(engine::Scene::create());
    // As level selection opens a room: made and faded to in the same call.
    director.replaceScene(scene, 1.0);
  }
};

TEST_F(BathroomFadeInTest, TouchesAndTheBackKeyDuringTheFadeInChangeNothing) {
  const RoomState fresh = state();
  // Thirty frames are half of the fade, so the stray input falls in its middle and the 0.5 s after
  // it completes the fade.
  frames(30);
  ASSERT_TRUE(engine::Director::instance().isInTransition());
  takeAudio();
  strayInput();
  seconds(0.5);
  EXPECT_FALSE(engine::Director::instance().isInTransition());
  EXPECT_TRUE(inputEnabled());
  EXPECT_EQ(shownScreen(), "BathRoomViewCleanning");
  EXPECT_TRUE(takeAudio().empty());
  RoomState after = state();
  after.tools[1] = fresh.tools[1];  // on its way in
  EXPECT_EQ(after, fresh);
  // This brings the time since entry to 2.0 s, which is the brush's wait of 1.0 s and its glide of
  // 1.0 s.
  seconds(1.0);
  EXPECT_AT(tool(1), 288, 405) << "the entry keeps its time";
}

TEST_F(BathroomBadInputTest, AfterTheRoomIsFinishedTouchesChangeNothingAndTheBackKeyLeaves) {
  // The tools are numbered 1 to 4, so asking for 5 plays the room to its end. The towel then
  // lingers for 1.0 s and flies off for 1.0 s; after 3.0 s nothing moves and two snapshots can be
  // equal.
  playToTool(5);
  seconds(3.0);
  const RoomState finished = state();
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(finished.opacities[i], 0);
  takeAudio();
  for (Vec2 p : {kOnTrayTool, kOnSprayAtHome, kOnTowelAtHome, kBrushOnItem4, kMopOnItem3, kNowhere}) {
    down(p);
    rub(p, 5);
    up(p);
  }
  seconds(2.0);
  EXPECT_EQ(state(), finished);
  EXPECT_TRUE(takeAudio().empty());
  EXPECT_EQ(shownScreen(), "BathRoomViewCleanning");

  // The room ignores the back key; its settings panel leaves for the loading screen.
  session().keyReleased(engine::EventDispatcher::kBackKey);
  ASSERT_TRUE(engine::Director::instance().isInTransition());
  EXPECT_EQ(shownScreen(), "SplashScreenForLevel");
  // The room's nodes are read while the transition is still running, and not again once it has
  // ended.
  EXPECT_EQ(state(), finished);
  seconds(0.5);
  EXPECT_FALSE(engine::Director::instance().isInTransition());
  EXPECT_EQ(shownScreen(), "SplashScreenForLevel");
}

TEST_F(BathroomBadInputTest, TheBackKeyWhileAToolIsHeldLeavesTheRoomAsItIs) {
  seconds(2.0);
  down(kOnTrayTool);
  // A short rub, against the 255 that clear this stain, puts the room in the middle of its work
  // with the brush in hand.
  rub(kBrushOnItem4, 10);
  const RoomState holding = state();
  // The room's handler is called directly first, which keeps the settings panel out of it; the
  // same key sent through the session then starts the transition.
  room().onKeyReleased(engine::EventDispatcher::kBackKey, nullptr);
  EXPECT_EQ(state(), holding);
  EXPECT_FALSE(engine::Director::instance().isInTransition()) << "the room's own handler does nothing";
  session().keyReleased(engine::EventDispatcher::kBackKey);
  EXPECT_EQ(state(), holding);
  EXPECT_TRUE(engine::Director::instance().isInTransition());
}

}  // namespace
