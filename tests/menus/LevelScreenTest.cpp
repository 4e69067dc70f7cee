/*
 * Checks level selection frame by frame: paging between rooms, choosing one, and the periods in
 * which input is ignored. The tests tap at sprite positions, step the clock by frames or seconds,
 * then compare sprites, sounds and the shared level_count and which_level. The first follows the
 * room on display, the second the room that ReplaceScene opens. Many checks stop one frame before
 * a change and then step one more, so they pin the exact frame at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "MenuTest.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"
#include "shell/DesignGrid.h"
#include "shell/GameApplication.h"
#include "shell/GameState.h"
#include "shell/ScreenFactories.h"

namespace {

using Strings = std::vector<std::string>;
using namespace MenusLayout::LevelSelection;

constexpr engine::Vec2 kThumbnailCentre = kDesignCentre;
constexpr engine::Vec2 kInset{GameApplication::kPhoneInset, 0};

// Starts each test on level selection once it is reached. The three sprite pointers belong to that
// screen and are not owned here, so a test that shows a new screen has to look its sprites up
// again.
class LevelScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    reachLevelSelection();
    next = sprite(kNextArrow);
    prev = sprite(kPreviousArrow);
    background = sprite(kBackground);
  }
  // Pages and waits until the screen takes taps again.
  void pageTo(int room) {
    // Each tap moves one room, and the loop ends only when level_count equals room, so room must
    // be one that paging can reach. The sounds made on the way are dropped so that later sound
    // checks start empty.
    while (level_count != room) {
      tap((room > level_count ? next : prev)->position());
      seconds(Level_screen::kPagingSeconds);
    }
    takeAudio();
  }
  // Finds the picture by the file of the current level_count. Until the swap half way through
  // paging this is still the old room's file, so a pointer taken right after a tap is good for the
  // whole slide: the same sprite gets the new image.
  engine::Sprite* thumbnail() { return sprite(numberedFile(level_count)); }
  static std::string numberedFile(int room) { return engine::numberedFile(kThumbnailFormat, room); }

  engine::Sprite* next = nullptr;
  engine::Sprite* prev = nullptr;
  engine::Sprite* background = nullptr;
};

TEST_F(LevelScreenTest, OpensOnTheGardenWithThePreviousArrowDimmed) {
  EXPECT_EQ(level_count, 1);
  EXPECT_EQ(thumbnail()->position(), kThumbnailCentre);
  // The landscape inset pushes the arrows 44 units outwards.
  EXPECT_EQ(next->position(), kNextPoint + kInset);
  EXPECT_EQ(prev->position(), kPreviousPoint - kInset);
  EXPECT_EQ(sprite(kHomeButton)->position(), kHomePoint);
  EXPECT_EQ(next->opacity(), Level_screen::kActiveOpacity);
  EXPECT_EQ(prev->opacity(), Level_screen::kDimmedOpacity);
  EXPECT_TRUE(emitter(kSparkle)->isActive());
  EXPECT_FALSE(emitter(kRoomBurst)->isActive());

  tap(prev->position());
  EXPECT_TRUE(takeEffects().empty());
  // The busy timer runs as an action on the background. None running means the tap on the dimmed
  // arrow did not block the screen either.
  EXPECT_EQ(background->numberOfRunningActions(), 0);
  EXPECT_EQ(level_count, 1);
}

TEST(LevelScreenPortrait, HomeButtonMovesUpByTheVerticalInset) {
  HeadlessSession::Options options;
  options.windowSize = kPortraitDesignSize;
  options.assets = fixtureFolder("menus");
  HeadlessSession session(options);
  session.launch();
  engine::Director::instance().replaceScene(Level_screen::createScene());
  session.advanceFrames(1);
  const auto* layer = SceneSearch::shownLayer();
  std::vector<engine::Vec2> positions;
  // The children are read by index, so this test depends on the order in which the screen adds
  // them.
  for (const engine::Node* child : layer->children()) positions.push_back(child->position());
  // background, sparkle, home, thumbnail, next, previous, burst
  ASSERT_EQ(positions.size(), 7u);
  // In portrait the inset goes into the home button's height, while the arrows stay at their plain
  // design points.
  EXPECT_FLOAT_EQ(positions[2].y, kHomePoint.y + kHomeInsetFactor * GameApplication::kPhoneInset);
  EXPECT_EQ(positions[4], kNextPoint);
  EXPECT_EQ(positions[5], kPreviousPoint);
}

TEST_F(LevelScreenTest, PagingSlidesThePictureAndSwapsTheRoomHalfWay) {
  tap(next->position());
  EXPECT_EQ(takeEffects(), Strings{"Tap_Sound.mp3"});
  engine::Sprite* picture = sprite(numberedFile(1));
  // Half a second is 30 frames. At frame 29 the old room still counts; frame 30 changes both room
  // numbers and the image, and moves the picture to the other side.
  frames(29);
  EXPECT_EQ(level_count, 1);
  EXPECT_LT(picture->position().x, 0) << "slides out to the left";
  frames(1);
  EXPECT_EQ(level_count, 2);
  EXPECT_EQ(which_level, 2);
  EXPECT_EQ(picture->imageFile(), numberedFile(2));
  EXPECT_EQ(prev->opacity(), Level_screen::kActiveOpacity);
  EXPECT_EQ(next->opacity(), Level_screen::kActiveOpacity);
  // The way in starts at x 1212, which is 700 right of the centre at 512, so a margin of 600 holds
  // on this frame.
  EXPECT_GT(picture->position().x, kThumbnailCentre.x + 600) << "comes in from the other side";
  seconds(0.5);
  EXPECT_NEAR(picture->position().x, kThumbnailCentre.x, 1e-3);
  EXPECT_EQ(picture->position().y, kThumbnailCentre.y);

  // One second has passed since the tap and the picture is at rest, but taps are ignored until the
  // full paging time is over. Waiting out the remainder lets the previous arrow respond.
  seconds(Level_screen::kPagingSeconds - 1.0);
  tap(prev->position());
  seconds(1.0);
  EXPECT_EQ(level_count, 1);
  EXPECT_EQ(picture->imageFile(), numberedFile(1));
  EXPECT_NEAR(picture->position().x, kThumbnailCentre.x, 1e-3);
}

TEST_F(LevelScreenTest, PictureComingInSwingsPastTheCentreAndSettlesThere) {
  tap(next->position());
  engine::Sprite* picture = thumbnail();
  frames(30);  // out and across: it comes in from x 1212 with a back-out move of 0.5 s
  float furthest = picture->position().x;
  int furthestFrame = 30;
  for (int frame = 31; frame <= 60; ++frame) {
    frames(1);
    if (frame == 41) {
      // Frame 41 is 11 frames into the 30 of the way in. The curve gives about 0.9962 there, and
      // 1212 - 700 * 0.9962 is about 514.6, just short of the centre.
      EXPECT_NEAR(picture->position().x, 514.6451f, 1e-2) << "still on its way in";
    }
    if (picture->position().x < furthest) {
      furthest = picture->position().x;
      furthestFrame = frame;
    }
  }
  // 1212 - 700 * backOut(17 / 30): some 0.28 s into the move, 0.78 s after the tap.
  EXPECT_NEAR(furthest, 442.2168f, 1e-2);
  // The curve peaks about 17.4 frames into the move, so frame 17 is the furthest whole frame, and
  // 30 + 17 = 47. The picture is then some 70 units left of the centre before it swings back.
  EXPECT_EQ(furthestFrame, 47);
  EXPECT_EQ(picture->position(), kThumbnailCentre);
  EXPECT_EQ(picture->numberOfRunningActions(), 0);
}

TEST_F(LevelScreenTest, PagingStaysWithinTheRooms) {
  pageTo(Level_screen::kLastRoom);
  EXPECT_EQ(next->opacity(), Level_screen::kDimmedOpacity);
  EXPECT_EQ(prev->opacity(), Level_screen::kActiveOpacity);
  EXPECT_EQ(thumbnail()->imageFile(), numberedFile(Level_screen::kLastRoom));
  // pageTo has emptied the sound list, so a sound found below could only come from this tap on the
  // dimmed arrow.
  tap(next->position());
  seconds(Level_screen::kPagingSeconds);
  EXPECT_EQ(level_count, Level_screen::kLastRoom);
  EXPECT_TRUE(takeEffects().empty());

  pageTo(1);
  EXPECT_EQ(prev->opacity(), Level_screen::kDimmedOpacity);
  EXPECT_EQ(next->opacity(), Level_screen::kActiveOpacity);
  tap(prev->position());
  EXPECT_EQ(level_count, 1);
  EXPECT_TRUE(takeEffects().empty());
}

// One way to make the screen busy: the name picks the tap that starts it, and the seconds say how
// long input is then ignored.
struct BusyCase {
  const char* what;
  double busySeconds;
};

// Each busy period ignores the next arrow, the home button and the back key
// until its last frame, and takes taps again right after.
TEST_F(LevelScreenTest, TapsAndTheBackKeyWaitForTheBusyTimer) {
  // The chosen room opens nothing here, so the screen stays for the whole busy time.
  struct NoRooms {
    // The initializer swaps in a lookup that returns an empty factory, and the destructor puts the
    // saved one back however the test ends, so later tests get their rooms again.
    decltype(ScreenFactories::roomScene) saved =
        std::exchange(screenFactories().roomScene, [](int) { return ScreenFactories::SceneFactory{}; });
    ~NoRooms() { screenFactories().roomScene = saved; }
  } noRooms;
  const BusyCase cases[] = {{"paging", 1.3}, {"choosing", 3.5}};
  for (const BusyCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "paging") {
      tap(next->position());
    } else {
      tap(kThumbnailCentre);
    }
    takeAudio();
    // 1.3 s is 78 frames and 3.5 s is 210. Rounding keeps a tiny floating point error from costing
    // a frame.
    const long long busyFrames = std::llround(c.busySeconds * kFramesPerSecond);
    frames(busyFrames - 1);
    // Taken one frame before the end, long after paging has swapped the room at frame 30, so any
    // further change would come from the taps below.
    const int shown = level_count;
    tap(next->position());
    tap(sprite(kHomeButton)->position());
    backKey();
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(level_count, shown);
    EXPECT_FALSE(director().isInTransition());
    // Input as a whole stays on during the busy time: it is the screen that ignores the taps,
    // unlike during a fade.
    EXPECT_TRUE(inputEnabled());
    frames(1);
    EXPECT_EQ(background->numberOfRunningActions(), 0);
  }
  tap(next->position());
  EXPECT_EQ(takeEffects(), Strings{"Tap_Sound.mp3"});
}

TEST_F(LevelScreenTest, SettlingIgnoresTapsForTheFirstSecond) {
  show(Level_screen::createScene());
  // The fixture's next points into the screen that was just replaced, so the arrow is looked up
  // anew.
  engine::Sprite* arrow = sprite(kNextArrow);
  // After 59 frames the screen is still settling; the 60th lets the next tap through.
  frames(kFramesPerSecond - 1);
  tap(arrow->position());
  backKey();
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_FALSE(director().isInTransition());
  frames(1);
  tap(arrow->position());
  EXPECT_EQ(takeEffects(), Strings{"Tap_Sound.mp3"});
}

// A tap given as its distance from the thumbnail's centre, and whether it chooses the room.
struct HitCase {
  engine::Vec2 offset;
  bool chooses;
};

TEST_F(LevelScreenTest, ThumbnailHitTestIsAFixedAreaAroundItsCentre) {
  // The room picture is 500 wide, so every miss below still lands on it.
  const engine::Vec2 finger = kFingerBox, target = kTargetBox;
  // A tap counts from -finger to +target on each axis, edges included, and one unit beyond misses.
  // The area is therefore lopsided: 180 to the right chooses the room, 180 to the left does not.
  const HitCase cases[] = {
      {{180, 0}, true},
      {{-180, 0}, false},
      {{-finger.x, -finger.y}, true},
      {{target.x, target.y}, true},
      {{-finger.x - 1, 0}, false},
      {{0, -finger.y - 1}, false},
      {{0, target.y + 1}, false},
      {{target.x + 1, 0}, false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
    // Each case needs a fresh, settled screen, because a tap that chooses keeps the screen busy
    // and would swallow the next one.
    show(Level_screen::createScene());
    seconds(Level_screen::kSettlingSeconds);
    tap(kThumbnailCentre + c.offset);
    EXPECT_EQ(takeEffects().size(), c.chooses ? 1u : 0u);
    EXPECT_EQ(emitter(kRoomBurst)->isActive(), c.chooses);
  }
}

TEST_F(LevelScreenTest, ChoosingTakesTheRoomShownAtThatMoment) {
  which_level = kBathroom;  // left over from an earlier visit
  engine::Sprite* picture = thumbnail();
  tap(kThumbnailCentre);
  // Choosing overwrites the stale number with level_count, which is the garden on opening.
  EXPECT_EQ(which_level, kGarden);
  EXPECT_EQ(takeEffects(), Strings{"particle 1.mp3"});
  EXPECT_TRUE(emitter(kRoomBurst)->isActive());
  seconds(0.15);
  // The picture shrinks to 0.9 in 0.15 s and is back at full size after 0.3 s.
  EXPECT_NEAR(picture->scaleX(), 0.9f, 1e-4);
  seconds(0.15);
  EXPECT_NEAR(picture->scaleX(), 1.0f, 1e-4);
}

TEST_F(LevelScreenTest, RoomNumbersWithoutARoomOpenNothing) {
  for (const int number : {0, Level_screen::kLastRoom + 1, -1}) {
    which_level = number;
    // ReplaceScene is called directly because paging cannot reach these numbers. It reads
    // which_level, and with no room for it the screen stays.
    dynamic_cast<Level_screen*>(shownLayer())->ReplaceScene();
    frames(1);
    EXPECT_EQ(shownScreen(), "Level_screen");
    EXPECT_FALSE(director().isInTransition());
  }
}

TEST_F(LevelScreenTest, ChosenRoomOpensHalfASecondLaterThroughAOneSecondFade) {
  pageTo(kBathroom);
  tap(kThumbnailCentre);
  EXPECT_EQ(which_level, kBathroom);
  // Half a second is 30 frames: after 29 there is no fade yet, and the 30th starts it.
  frames(Level_screen::kRoomDelaySeconds * kFramesPerSecond - 1);
  EXPECT_FALSE(director().isInTransition());
  frames(1);
  expectFade(1.0, "Level_screen", "BathRoomViewCleanning");
}

}  // namespace
