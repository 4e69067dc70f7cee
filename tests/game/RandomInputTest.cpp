// A toddler's test: fingers everywhere, in any order, one or several at once,
// taps and long drags, touches on the edges and outside the window, the back key,
// the app sent away and brought back at random moments, on every screen and in
// every room level selection opens. Nothing may crash (the sanitized build runs
// this too), one scene always runs, input is never left locked for long, and once
// every screen has been seen the game holds as many nodes at each return to level
// selection as at the first, and never more pictures than the pack has.
//
// Then each room's own test: fingers inside it, and a child still finishes it.
//
// PELLINQUA_MONKEY_SEEDS (for example "4,5,6") and PELLINQUA_MONKEY_MINUTES
// (game time of each run) make longer runs: scripts/monkey.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BedroomPlayer.h"
#include "GameTour.h"
#include "GardenPlayer.h"
#include "SinkPlayer.h"
#include "ToiletPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "hosts/headless/DriverSession.h"
#include "hosts/headless/HeadlessSession.h"
#include "rooms/GardenView.h"
#include "rooms/Probe.h"
#include "rooms/RoomCleanning.h"
#include "rooms/ShinkView.h"
#include "rooms/ToilateView.h"

namespace {

using engine::Vec2;
using Phase = engine::EventDispatcher::TouchPhase;

// No lock or fade keeps input off longer than this much running game time; the
// longest today is the kitchen's 5.5 s spray run, and fades that wait their turn.
constexpr double kLongestLockSeconds = 10.0;
constexpr int kFingers = 5;
constexpr double kDefaultMinutes = 2.0;
// Each stretch of mashing in one room, between checks that it is still shown.
constexpr double kStaySeconds = 10.0;

std::vector<unsigned> seeds() {
  const char* text = std::getenv("PELLINQUA_MONKEY_SEEDS");
  if (!text) return {1u, 2u, 3u};
  std::vector<unsigned> list;
  std::istringstream in(text);
  for (std::string seed; std::getline(in, seed, ',');) list.push_back(static_cast<unsigned>(std::stoul(seed)));
  return list;
}

double minutes() {
  const char* text = std::getenv("PELLINQUA_MONKEY_MINUTES");
  return text ? std::stod(text) : kDefaultMinutes;
}

engine::Director& director() { return engine::Director::instance(); }

// One finger's stroke: down at `from`, one move a frame towards `to`, up there.
// A rub gets there in its first quarter and scrubs to and fro for the rest.
struct Gesture {
  bool active = false;
  bool rub = false;
  Vec2 from, to;
  int frame = 0, frames = 0;
};

// A rub looks where the room put its probe this many frames in, once the
// finger has moved the tool, and steers the probe onto its target.
constexpr int kProbeLookFrame = 3;

class RandomInputTest : public ::testing::TestWithParam<unsigned> {
 protected:
  // As in a fresh process: pictures other tests left in the cache do not count.
  void SetUp() override { engine::TextureCache::instance().clear(); }

  // From the launch, every screen and room once, so that caches are warm; from
  // then on each return to level selection is counted.
  void tourEverything() {
    tour_.launchToLevelSelection();
    ASSERT_FALSE(tour_.rooms().empty()) << "level selection opens no room";
    ASSERT_TRUE(tour_.waitForScreen(GameTour::kLevelSelection));
    baseline_ = tour_.footprint();
    counting_ = true;
  }

  // About `seconds` of game time with random fingers, keys and interruptions.
  void mash(double seconds) {
    const long long frames = static_cast<long long>(seconds * engine::kFramesPerSecond);
    for (long long f = 0; f < frames && !HasFatalFailure(); ++f) {
      randomInput();
      session_.advanceFrames(1);
      check();
    }
    letGo();
  }

  void randomInput() {
    if (backKey_ && chance(backKeyOneIn_)) session_.keyReleased(engine::EventDispatcher::kBackKey);
    if (chance(900)) session_.enterBackground();
    if (chance(300)) session_.returnToForeground();
    for (int finger = 0; finger < kFingers; ++finger) {
      Gesture& g = gestures_[finger];
      if (g.active) {
        step(g, finger);
      } else if (chance(30)) {
        start(g, finger);
      }
    }
    // Stray events out of any order: ends and moves of fingers never put down.
    if (chance(20)) {
      const Phase phases[] = {Phase::Began, Phase::Moved, Phase::Ended};
      session_.touch(phases[random_() % 3], anywhere(), static_cast<int>(random_() % (2 * kFingers)));
    }
  }

  void start(Gesture& g, int finger) {
    const std::vector<engine::Sprite*> sprites = GameTour::shownSprites();
    const bool aimed = !sprites.empty() && chance(2);
    g.from = aimed ? near(reachFor(sprites)) : anywhere();
    g.to = aimed && chance(2) ? near(*sprites[random_() % sprites.size()]) : anywhere();
    const unsigned kind = random_() % 6;
    g.rub = aimed && kind == 5;
    g.frames = kind < 2   ? 1 + static_cast<int>(random_() % 3)      // a tap
               : kind < 4 ? 5 + static_cast<int>(random_() % 60)     // a drag
                          : 60 + static_cast<int>(random_() % 600);  // a long one, or a rub
    g.frame = 0;
    g.active = true;
    session_.touch(Phase::Began, g.from, finger);
  }

  // A child reaches for what moves (a tool that pulses, a button that bounces)
  // as often as for anything else.
  engine::Sprite& reachFor(const std::vector<engine::Sprite*>& sprites) {
    std::vector<engine::Sprite*> moving;
    for (engine::Sprite* sprite : sprites) {
      if (sprite->numberOfRunningActions() > 0) moving.push_back(sprite);
    }
    const std::vector<engine::Sprite*>& from = !moving.empty() && chance(2) ? moving : sprites;
    return *from[random_() % from.size()];
  }

  Vec2 fingerAt(const Gesture& g) const {
    const float whole = g.rub ? static_cast<float>(g.frames) / 4 : static_cast<float>(g.frames);
    return g.from + (g.to - g.from) * std::min(1.0f, static_cast<float>(g.frame) / whole);
  }

  void step(Gesture& g, int finger) {
    if (++g.frame >= g.frames) {
      session_.touch(Phase::Ended, g.to, finger);
      g.active = false;
      return;
    }
    if (g.rub && g.frame == kProbeLookFrame) steerProbe(g);
    const Vec2 scrub{g.frame % 4 < 2 ? 20.0f : -20.0f, 0};
    session_.touch(Phase::Moved, fingerAt(g) + (g.rub ? scrub : jitter(6)), finger);
  }

  // Moves the stroke's end so that the probe, where the room keeps it beside
  // the finger, lands on the stroke's target.
  void steerProbe(Gesture& g) {
    const engine::Sprite* probe = GameTour::findSprite(Probe::kFile, false);
    if (!probe) return;
    const Vec2 finger = fingerAt(g);
    const float f = static_cast<float>(g.frame) / (static_cast<float>(g.frames) / 4);
    g.to = g.to - (GameTour::centreOf(*probe) - finger);
    // Keep the finger where it is: the rest of the way starts from here.
    g.from = f < 1 ? (finger - g.to * f) * (1 / (1 - f)) : finger;
  }

  // Inside the window, on its very edges, or outside it.
  Vec2 anywhere() {
    switch (random_() % 6) {
      case 0:
        return {chance(2) ? 0.0f : 1024.0f, uniform(0, 768)};
      case 1:
        return {uniform(0, 1024), chance(2) ? 0.0f : 768.0f};
      case 2:
        return {uniform(-300, 1324), uniform(-300, 1068)};
      default:
        return {uniform(0, 1024), uniform(0, 768)};
    }
  }
  Vec2 near(const engine::Sprite& sprite) { return GameTour::centreOf(sprite) + jitter(30); }
  Vec2 jitter(float size) { return {uniform(-size, size), uniform(-size, size)}; }
  float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  bool chance(unsigned oneIn) { return random_() % oneIn == 0; }

  // Lifts every finger and brings the game back if it was sent away.
  void letGo() {
    for (int finger = 0; finger < kFingers; ++finger) {
      if (gestures_[finger].active) session_.touch(Phase::Ended, gestures_[finger].to, finger);
      gestures_[finger].active = false;
    }
    session_.returnToForeground();
  }

  void check() {
    const engine::Scene* running = director().runningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(running->isRunning());
    ASSERT_EQ(running->children().size(), 1u) << "a scene holds one screen";
    tour_.noteShownScreen();

    lockedFrames_ = director().eventDispatcher().isEnabled() || director().isPaused() ? 0 : lockedFrames_ + 1;
    ASSERT_LE(lockedFrames_, kLongestLockSeconds * engine::kFramesPerSecond)
        << "input off for good in " << GameTour::shownScreen();

    ASSERT_LE(engine::TextureCache::instance().size(), kTextureBound) << "more pictures held than the pack has";

    const bool atLevelSelection = GameTour::shownScreen() == GameTour::kLevelSelection && !director().isInTransition();
    if (counting_ && atLevelSelection && !wasAtLevelSelection_) {
      ++returns_;
      const GameTour::Footprint now = tour_.footprint();
      ASSERT_EQ(now.nodes, baseline_.nodes) << "nodes left over at return " << returns_ << " to level selection";
      EXPECT_EQ(now.loopedEffects, 0u) << "a looped sound plays on at level selection";
    }
    wasAtLevelSelection_ = atLevelSelection;
  }

  // Once the longest lock is over and no fade runs, input is on.
  void settle() {
    session_.advanceSeconds(kLongestLockSeconds);
    tour_.waitUntil([] { return !director().isInTransition(); }, 20);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(director().eventDispatcher().isEnabled());
    EXPECT_FALSE(director().isPaused());
  }

  // The back key leaves a room within moments: half the rounds press it, half
  // keep the fingers inside; after a round that left, the room is entered anew.
  // Ends settled inside the room.
  template <typename Room>
  void mashInside(const std::string& room) {
    enterAnew<Room>();
    for (int round = 0; round < 6; ++round) {
      backKey_ = round % 2 == 0;
      mash(kStaySeconds);
      if (shownScreen() == room) continue;
      settle();
      enterAnew<Room>();
    }
    settle();
    if (shownScreen() != room) enterAnew<Room>();
    EXPECT_TRUE(tour_.seen().contains(room));
    ASSERT_EQ(shownScreen(), room);
  }

  template <typename Room>
  void enterAnew() {
    director().replaceScene(Room::createScene());
    session_.advanceFrames(1);
    tour_.noteShownScreen();
  }

  static std::string shownScreen() { return GameTour::shownScreen(); }
  DriverHands::Run driverRun() {
    return [this](const std::string& line) { return nlohmann::json::parse(driver_.execute(line)); };
  }

  bool seenEverything() {
    const std::set<std::string> all = tour_.everyScreen();
    return std::ranges::includes(tour_.seen(), all);
  }

  static inline const std::size_t kTextureBound = GameTour::picturesInPack();
  DriverSession driver_{HeadlessSession::Options{}};
  HeadlessSession& session_ = driver_.session();
  GameTour tour_{session_};
  std::mt19937 random_{GetParam()};
  Gesture gestures_[kFingers];
  GameTour::Footprint baseline_{};
  bool counting_ = false;
  // Frames between back keys, on average, while there are any.
  bool backKey_ = true;
  unsigned backKeyOneIn_ = 600;
  long long lockedFrames_ = 0;
  bool wasAtLevelSelection_ = true;
  int returns_ = 0;
};

TEST_P(RandomInputTest, TheWholeGameSurvivesRandomFingersKeysAndInterruptions) {
  tourEverything();
  ASSERT_TRUE(seenEverything());
  mash(minutes() * 60);
  settle();
  // The mashing really went places, not just round one screen.
  EXPECT_GT(returns_, 0) << "never came back to level selection";
}

TEST_P(RandomInputTest, EveryRoomSurvivesRandomFingersKeysAndInterruptions) {
  tourEverything();
  const std::vector<GameTour::Room> rooms = tour_.rooms();
  const double perRoom = minutes() * 60 / static_cast<double>(rooms.size());
  // Longer stays, so that tools get finished and later stages are reached.
  backKeyOneIn_ = 60 * 60;
  for (const GameTour::Room& room : rooms) {
    // The back key leaves the room; keep coming back so most of the time is spent inside.
    for (double spent = 0; spent < perRoom && !HasFatalFailure(); spent += kStaySeconds) {
      if (GameTour::shownScreen() != room.layer) {
        settle();
        ASSERT_TRUE(tour_.returnToLevelSelection()) << GameTour::shownScreen();
        ASSERT_TRUE(tour_.enter(room)) << room.layer;
      }
      mash(kStaySeconds);
    }
    settle();
  }
  // Back at level selection at least once more, nothing may be left of the rooms.
  ASSERT_TRUE(tour_.returnToLevelSelection()) << GameTour::shownScreen();
  check();
  EXPECT_GT(returns_, 0);
}

TEST_P(RandomInputTest, TheToiletSurvivesRandomFingersAndAChildStillFinishesIt) {
  mashInside<ToilateView>("ToilateView");
  // Then a child plays on from wherever the fingers left the room.
  ToiletPlayer child(driverRun());
  EXPECT_TRUE(child.finish()) << "the flush never came";
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
}

TEST_P(RandomInputTest, TheGardenSurvivesRandomFingersKeysAndInterruptionsAndAChildStillFinishesIt) {
  mashInside<GardenView>("GardenView");
  // Then fingers alone, through the litter and the tools: whenever they leave
  // the garden, a fresh one starts over; a child finishes the one they left.
  GardenPlayer child(driverRun());
  backKey_ = false;
  bool survived = false;
  for (int round = 0; round < 10 && !survived; ++round) {
    mash(10.0);
    if (shownScreen() != "GardenView") {
      settle();
      enterAnew<GardenView>();
      continue;
    }
    settle();
    ASSERT_TRUE(child.binTheLitter());
    mash(10.0);
    survived = shownScreen() == "GardenView";
    if (!survived) {
      settle();
      enterAnew<GardenView>();
    }
  }
  ASSERT_TRUE(survived);
  settle();
  EXPECT_TRUE(child.binTheLitter());
  EXPECT_TRUE(child.cleanTheWalls());
  EXPECT_EQ(shownScreen(), "GardenView");
}

TEST_P(RandomInputTest, TheSinkSurvivesRandomFingersAndAChildStillFinishesIt) {
  mashInside<ShinkView>("ShinkView");
  SinkPlayer child(driverRun());
  EXPECT_TRUE(child.finish()) << "the basin is not clean";
}

TEST_P(RandomInputTest, TheBedroomSurvivesRandomFingersAndAChildStillFinishesIt) {
  mashInside<RoomCleanning>("RoomCleanning");
  // Then fingers without the back key in the litter stage and in the first tool's, a
  // child playing in between; the settings panel may still lead out of the room.
  backKey_ = false;
  enterAnew<RoomCleanning>();
  mash(10.0);
  settle();
  if (shownScreen() == "RoomCleanning") {
    BedroomPlayer(driverRun()).playNextStage();
    mash(10.0);
    settle();
  }
  if (shownScreen() != "RoomCleanning") {
    director().replaceScene(RoomCleanning::createScene());
    session_.advanceFrames(1);
  }
  ASSERT_EQ(shownScreen(), "RoomCleanning");
  EXPECT_TRUE(BedroomPlayer(driverRun()).finish());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::ValuesIn(seeds()));

}  // namespace
