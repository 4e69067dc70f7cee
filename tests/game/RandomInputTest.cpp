// A toddler's test: fingers everywhere, in any order, the back key, the app sent
// away and brought back, on every screen and in every room built so far.
// Nothing may crash (the sanitized build runs this too), one scene always runs,
// and input is never left locked once the game settles.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "BedroomChild.h"
#include "GardenChild.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/headless/DriverSession.h"
#include "hosts/headless/HeadlessSession.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/GardenView.h"
#include "rooms/RoomCleanning.h"
#include "rooms/ShinkView.h"
#include "rooms/SinkLayout.h"
#include "rooms/ToilateView.h"
#include "rooms/ToiletLayout.h"
#include "rooms/kitchenCleaningView.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

class RandomInputTest : public ::testing::TestWithParam<unsigned> {
 protected:
  // About `seconds` of play with a burst of random events every frame or so.
  void mash(double seconds) {
    const long long frames = static_cast<long long>(seconds * 60);
    for (long long f = 0; f < frames; ++f) {
      const int events = static_cast<int>(random_() % 4);
      for (int e = 0; e < events; ++e) oneEvent();
      session_.advanceFrames(1);
      ASSERT_NE(director().runningScene(), nullptr);
      ASSERT_TRUE(director().runningScene()->isRunning());
      visited_.insert(shownScreen());
    }
    // Let go of everything and bring the game back if it was sent away.
    for (int id = 0; id < kFingers; ++id) session_.touch(Phase::Ended, {512, 384}, id);
    session_.returnToForeground();
  }

  void oneEvent() {
    const engine::Vec2 where{static_cast<float>(random_() % 1100) - 40.0f, static_cast<float>(random_() % 850) - 40.0f};
    const int finger = static_cast<int>(random_() % kFingers);
    switch (random_() % 20) {
      case 0:
        if (backKey_) session_.keyReleased(HeadlessSession::kBackKey);
        break;
      case 1:
        session_.enterBackground();
        break;
      case 2:
        session_.returnToForeground();
        break;
      case 3:
      case 4:
      case 5:
        session_.touch(Phase::Began, where, finger);
        break;
      case 6:
      case 7:
      case 8:
        session_.touch(Phase::Ended, where, finger);
        break;
      default:
        session_.touch(Phase::Moved, where, finger);
        break;
    }
  }

  // Once the longest lock (the kitchen's spray run, 5.5 s) is over and no fade runs, input is on.
  void settle() {
    session_.advanceSeconds(5.6);
    for (int frame = 0; frame < 1200 && director().isInTransition(); ++frame) session_.advanceFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(director().eventDispatcher().isEnabled());
    EXPECT_FALSE(director().isPaused());
  }

  // The back key leaves a room within moments: half the rounds press it, half
  // keep the fingers inside; after a round that left, the room is entered anew.
  // Ends settled inside the room.
  template <typename Room>
  void mashInside(const std::string& room) {
    director().runWithScene(Room::createScene());
    for (int round = 0; round < 6; ++round) {
      backKey_ = round % 2 == 0;
      mash(10.0);
      if (shownScreen() == room) continue;
      settle();
      enterAnew<Room>();
    }
    settle();
    if (shownScreen() != room) enterAnew<Room>();
    EXPECT_TRUE(visited_.contains(room));
    ASSERT_EQ(shownScreen(), room);
  }

  template <typename Room>
  void enterAnew() {
    director().replaceScene(Room::createScene());
    session_.advanceFrames(1);
    visited_.insert(shownScreen());
  }

  static std::string shownScreen() {
    const auto& children = director().runningScene()->children();
    return children.empty() ? "" : children.front()->className();
  }

  static engine::Director& director() { return engine::Director::instance(); }
  static constexpr int kFingers = 5;
  bool backKey_ = true;
  DriverSession driver_{HeadlessSession::Options{}};
  HeadlessSession& session_ = driver_.session();
  std::mt19937 random_{GetParam()};
  std::set<std::string> visited_;
};

TEST_P(RandomInputTest, TheWholeGameSurvivesRandomFingersKeysAndInterruptions) {
  session_.launch();
  mash(90.0);
  settle();
  // The mashing really went places, not just round the splash.
  EXPECT_TRUE(visited_.contains("MainScreen"));
  EXPECT_TRUE(visited_.contains("SplashScreenForLevel"));
}

TEST_P(RandomInputTest, TheBathroomSurvivesRandomFingersKeysAndInterruptions) {
  mashInside<BathRoomViewCleanning>("BathRoomViewCleanning");
}

TEST_P(RandomInputTest, TheKitchenSurvivesRandomFingersKeysAndInterruptions) {
  mashInside<kitchenCleaningView>("kitchenCleaningView");
}

// Every sprite under `node` drawn from `file`, in child order, depth first.
void findAll(engine::Node* node, const std::string& file, std::vector<engine::Sprite*>& found) {
  for (engine::Node* child : node->children()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->imageFile() == file) found.push_back(sprite);
    findAll(child, file, found);
  }
}

engine::Sprite* findOne(engine::Node* node, const std::string& file) {
  std::vector<engine::Sprite*> found;
  findAll(node, file, found);
  return found.empty() ? nullptr : found.front();
}

TEST_P(RandomInputTest, TheToiletSurvivesRandomFingersAndAChildStillFinishesIt) {
  using namespace ToiletLayout;
  mashInside<ToilateView>("ToilateView");

  // Then a child plays on from wherever the fingers left the room.
  engine::Node* room = director().runningScene()->children().front();
  const auto touch = [this](Phase phase, engine::Vec2 p) {
    session_.touch(phase, p, 0);
    session_.advanceFrames(1);
  };
  engine::Sprite* layer = findOne(room, "TV_Durt_2.png");
  engine::Sprite* sponge = findOne(room, "TV_mainTool_2.png");
  ASSERT_TRUE(layer && sponge);
  if (sponge->opacity() < kPickOpacity) {
    engine::Sprite* brush = findOne(room, "TV_mainTool_1.png");
    ASSERT_NE(brush, nullptr);
    touch(Phase::Began, brush->convertToWorldSpace({brush->contentSize().width / 2, brush->contentSize().height / 2}));
    const engine::Vec2 finger = layer->position() - kBrushProbeOffset;
    for (int moves = 0; moves < 600 && layer->opacity() < 255; ++moves) touch(Phase::Moved, finger);
    touch(Phase::Moved, finger);
    touch(Phase::Ended, finger);
  }
  ASSERT_EQ(sponge->opacity(), 255) << "the brush never finished";
  std::vector<engine::Sprite*> bubbles;
  findAll(room, "shampoo_Bubbles.png", bubbles);
  ASSERT_EQ(bubbles.size(), static_cast<size_t>(kBubbleCount));
  if (bubbles.back()->tag() != ToilateView::kDoneTag) {
    touch(Phase::Began,
          sponge->convertToWorldSpace({sponge->contentSize().width / 2, sponge->contentSize().height / 2}));
    for (engine::Sprite* bubble : bubbles) touch(Phase::Moved, bubble->position() - kSpongeProbeOffset);
    session_.advanceSeconds(kBubbleGrowSeconds);
    touch(Phase::Moved, {150, 650});
    touch(Phase::Ended, {150, 650});
  }
  EXPECT_EQ(bubbles.back()->tag(), ToilateView::kDoneTag) << "the sponge never finished";
  if (engine::Sprite* handle = findOne(room, kFlushFile)) {
    touch(Phase::Began, handle->position());
    touch(Phase::Ended, handle->position());
  }
  ASSERT_NE(findOne(room, kFlushedFile), nullptr) << "the handle was never pressed";
  session_.advanceSeconds(kFlushWaitSeconds + kFlushShrinkSeconds + 0.1);
  EXPECT_EQ(layer->scaleX(), 0.0f) << "the flush never came";
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
}

TEST_P(RandomInputTest, TheGardenSurvivesRandomFingersKeysAndInterruptionsAndAChildStillFinishesIt) {
  mashInside<GardenView>("GardenView");
  // Then fingers alone, through the litter and the tools: whenever they leave
  // the garden, a fresh one starts over; a child finishes the one they left.
  GardenChild child([this](const std::string& line) { return nlohmann::json::parse(driver_.execute(line)); });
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


// The sink as a child plays it after the fingers are gone: the tool taken where
// it rests and scrubbed over the basin until the lather is full, then the tap.
class SinkChild {
 public:
  explicit SinkChild(HeadlessSession& session) : session_(session) {}

  void play() {
    engine::Sprite* tool = sprite("TV_mainTool_1.png");
    ASSERT_NE(tool, nullptr);
    for (int frame = 0; frame < 300 && tool->numberOfRunningActions() > 0; ++frame) session_.advanceFrames(1);
    const engine::Vec2 grip = centre(tool);
    engine::Sprite* lather = sprite("SV_Dust_8.png");
    const engine::Vec2 finger = centre(lather) - SinkLayout::kProbeOffset;
    session_.touch(Phase::Began, grip, 0);
    for (int moves = 0; moves < 1000 && lather->opacity() < 255; ++moves) {
      session_.touch(Phase::Moved, {finger.x + static_cast<float>(moves % 2), finger.y}, 0);
      session_.advanceFrames(1);
    }
    session_.touch(Phase::Moved, finger, 0);
    session_.touch(Phase::Ended, finger, 0);
    session_.advanceSeconds(2.1);
    const engine::Vec2 onTap = centre(tap());
    session_.touch(Phase::Began, onTap, 0);
    session_.touch(Phase::Ended, onTap, 0);
    session_.advanceSeconds(2.5);
  }

  // Scrubbed once and washed once: one celebration, then one per bubble.
  void expectFinished() {
    EXPECT_EQ(tap()->imageFile(), SinkLayout::kTapOn);
    EXPECT_EQ(tap()->tag(), 10);
    for (int i = 1; i <= SinkLayout::kDirtCount; ++i) {
      EXPECT_EQ(sprite("SV_Dust_" + std::to_string(i) + ".png")->opacity(), 0) << i;
    }
    EXPECT_EQ(countOf("ToolComplete.plist"), 1 + SinkLayout::kBubbleCount);
  }

 private:
  static engine::Node* room() { return engine::Director::instance().runningScene()->children().front(); }
  static engine::Sprite* tap() {
    engine::Sprite* off = sprite(SinkLayout::kTapOff);
    return off ? off : sprite(SinkLayout::kTapOn);
  }
  static engine::Vec2 centre(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
  }
  static engine::Sprite* sprite(const std::string& file) {
    for (engine::Node* child : room()->children()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->imageFile() == file) return sprite;
    }
    return nullptr;
  }
  static int countOf(const std::string& particleFile) {
    int count = 0;
    for (engine::Node* child : room()->children()) {
      auto* emitter = dynamic_cast<engine::ParticleSystem*>(child);
      count += emitter && emitter->file() == particleFile;
    }
    return count;
  }
  HeadlessSession& session_;
};

TEST_P(RandomInputTest, TheSinkSurvivesRandomFingersAndAChildStillFinishesIt) {
  mashInside<ShinkView>("ShinkView");
  SinkChild child(session_);
  child.play();
  child.expectFinished();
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
    auto* room = dynamic_cast<RoomCleanning*>(director().runningScene()->children().front());
    BedroomChild(session_, *room).binAllLitter();
    mash(10.0);
    settle();
  }
  if (shownScreen() != "RoomCleanning") {
    director().replaceScene(RoomCleanning::createScene());
    session_.advanceFrames(1);
  }
  ASSERT_EQ(shownScreen(), "RoomCleanning");
  auto* room = dynamic_cast<RoomCleanning*>(director().runningScene()->children().front());
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(BedroomChild(session_, *room).finish());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
