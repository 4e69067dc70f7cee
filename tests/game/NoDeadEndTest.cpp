// No order of touches leaves a room a child can never finish. In every room,
// seeded play of what small children do: quick re-grabs while a sprite still
// glides, taps on what comes in or hands over, a second finger resting or tapping
// elsewhere, the app sent away and back mid-stage, the back key while input is
// locked, releases on the tap or the flush handle before their turn (never the
// settings panel). After every random phase no sprite the stage needs may lie
// wholly outside the window once nothing moves it; then the room's own player
// plays the next stage, and at the end finishes the room from wherever it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RoomPlayer.h"
#include "engine/Director.h"
#include "hosts/headless/DriverSession.h"
#include "menus/Level_screen.h"
#include "rooms/RoomTable.h"
#include "shell/DesignGrid.h"

namespace {

using json = nlohmann::json;
using Point = DriverHands::Point;

// Enough that the faults this test was made for show in every run.
constexpr unsigned kSeedsPerRoom = 12;
constexpr int kPhasesPerStage = 2;
constexpr int kLeastPhases = 6;
constexpr int kMostPhases = 12;
constexpr double kPhaseSeconds = 3.0;
constexpr int kFingers = 2;
// The driver's window is the design grid, pixel for pixel.
constexpr double kWindowWidth = kLandscapeDesignSize.width, kWindowHeight = kLandscapeDesignSize.height;
// What ends after the fingers stop: a glide home, a hand-over's flight.
constexpr double kSettleSeconds = 2.0;
// A random touch keeps this far from the settings panel's items.
constexpr double kPanelMargin = 40;

// One frame's worth of a finger: run at that frame, it may look at the scene.
using FrameStep = std::function<void()>;

class NoDeadEndTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    hands_.run("launch");
    hands_.waitFor("MainScreen", 5);
  }

  void enterFresh() {
    engine::Director::instance().replaceScene(RoomTable::sceneFactory(GetParam())());
    hands_.run("frames 1");
    layer_ = hands_.scene();
    player_ = RoomPlayer::forRoom(layer_, run_);
    ASSERT_NE(player_, nullptr) << "no player for " << layer_;
    for (auto& steps : queued_) steps.clear();
    for (auto& down : downAt_) down.reset();
    away_ = false;
  }

  // One seed: random phases between the player's stages, then the player to the end.
  bool playSeed(unsigned seed) {
    random_.seed(seed);
    enterFresh();
    const int faultsBefore = faults_;
    for (int phase = 1; phase <= kMostPhases && faults_ == faultsBefore; ++phase) {
      randomPhase();
      expectAllReachable(seed, phase, "fingers resting");
      liftEveryFinger();
      expectAllReachable(seed, phase, "fingers lifted");
      if (hands_.scene() != layer_) {
        ADD_FAILURE() << "seed " << seed << " left the room for " << hands_.scene();
        return false;
      }
      // Each stage gets its share of random phases before the player plays it.
      if (phase % kPhasesPerStage != 0) continue;
      // A room that looks finished still gets fingers a while: a sink washed
      // before its scrubbing can be scrubbed again.
      const bool played = !player_->isFinished() && player_->playNextStage();
      if (!played && phase >= kLeastPhases) break;
    }
    const bool finished = player_->finish();
    EXPECT_TRUE(finished) << layer_ << " not finished after seed " << seed;
    return finished;
  }

  void randomPhase() {
    panelBoxes_ = panelBoxes();
    const int frames = static_cast<int>(kPhaseSeconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
      interrupt();
      if (queued_[0].empty()) queued_[0] = childGesture();
      if (queued_[1].empty() && chance(40)) queued_[1] = secondFinger();
      // Away, the game takes no touches: the fingers wait for its return.
      for (auto& steps : queued_) {
        if (steps.empty() || away_) continue;
        // Taken off first: a step may queue more in front of the rest.
        const FrameStep step = std::move(steps.front());
        steps.erase(steps.begin());
        step();
      }
      hands_.run("frames 1");
    }
    // What a finger was doing stops where it is; a finger still down rests there.
    for (auto& steps : queued_) steps.clear();
    if (away_) hands_.run("foreground");
    away_ = false;
  }

  // Sent away and back mid-stage; the back key only while input is locked.
  void interrupt() {
    if (!away_ && chance(300)) {
      hands_.run("background");
      away_ = true;
    } else if (away_ && chance(20)) {
      hands_.run("foreground");
      away_ = false;
    }
    if (chance(15) && !hands_.inputEnabled()) hands_.run("key back");
  }

  // What a finger can reach of the sprites wanted now and the ones pressed early.
  std::vector<json> targets() {
    std::vector<json> all = player_->needed();
    for (const std::string& file : player_->pressables()) {
      for (const json& n : hands_.nodes(file)) all.push_back(n);
    }
    std::vector<json> reachable;
    for (json& n : all) {
      if (!isWhollyOutside(n)) reachable.push_back(std::move(n));
    }
    return reachable;
  }

  // The middle of the part of the sprite the window shows.
  static Point onScreen(const json& n) {
    const json& box = n["wbox"];
    const double left = std::max(0.0, box[0].get<double>());
    const double right = std::min(kWindowWidth, box[0].get<double>() + box[2].get<double>());
    const double bottom = std::max(0.0, box[1].get<double>());
    const double top = std::min(kWindowHeight, box[1].get<double>() + box[3].get<double>());
    return {(left + right) / 2, (bottom + top) / 2};
  }

  std::vector<FrameStep> childGesture() {
    const std::vector<json> targets = this->targets();
    if (targets.empty() || chance(6)) return drag(0, somewhere(), somewhere(), between(3, 30));
    const json target = pick(targets);
    // Mostly what catches a room out: re-grabs, and carries while the other hand taps.
    const int kind = between(1, 10);
    if (kind <= 4) return regrab(target);
    if (kind <= 6) return carryWhileTheOtherTaps(target);
    if (kind == 7) return tapMoving(targets);
    if (kind == 8) return rub(target);
    if (kind == 9) return carryAndRest(target);
    const std::vector<std::string> early = player_->pressables();
    const json pressed = early.empty() ? json::array() : hands_.nodes(pick(early));
    if (!pressed.empty() && !isWhollyOutside(pressed[0])) {
      return drag(0, somewhere(), onScreen(pressed[0]), between(2, 20));
    }
    return drag(0, onScreen(target), somewhere(), between(3, 30));
  }

  // Taken somewhere and held still there a while, as a child stops to look.
  std::vector<FrameStep> carryAndRest(const json& target) {
    std::vector<FrameStep> steps = drag(0, onScreen(target), somewhere(), between(3, 40));
    const FrameStep lift = steps.back();
    steps.pop_back();
    for (int rest = between(20, 120); rest > 0; --rest) steps.push_back([] {});
    steps.push_back(lift);
    return steps;
  }

  // Carried across the screen and let go, then caught again with a quick tap
  // while it still glides home.
  std::vector<FrameStep> regrab(const json& target) {
    const Point from = onScreen(target);
    const Point across = inside({kWindowWidth - from.x + uniform(-80, 80), kWindowHeight - from.y + uniform(-80, 80)});
    std::vector<FrameStep> steps = drag(0, from, across, between(2, 12));
    for (int gap = between(1, 12); gap > 0; --gap) steps.push_back([] {});
    const int id = target["id"];
    const int moves = chance(2) ? 0 : between(1, 6);
    const Point to = somewhere();
    steps.push_back([this, id, moves, to] {
      const json now = run_("node " + std::to_string(id));
      if (!now["ok"].get<bool>() || isWhollyOutside(now["node"])) return;
      const Point caught = onScreen(now["node"]);
      std::vector<FrameStep> rest = drag(0, caught, moves == 0 ? caught : to, moves);
      queued_[0].insert(queued_[0].begin(), rest.begin(), rest.end());
    });
    return steps;
  }

  // Carrying with one finger while the other taps far away, then carrying on a
  // little and holding still.
  std::vector<FrameStep> carryWhileTheOtherTaps(const json& target) {
    const Point from = onScreen(target);
    std::vector<FrameStep> steps = drag(0, from, somewhere(), between(2, 8));
    const FrameStep lift = steps.back();
    steps.pop_back();
    const Point far = somewhere();
    steps.push_back([this, far] { down(1, far); });
    steps.push_back([this, far] { move(1, {far.x + 10, far.y + 10}); });
    steps.push_back([this, far] { up(1, {far.x + 10, far.y + 10}); });
    const Point on = somewhere();
    for (int i = between(1, 3); i > 0; --i) steps.push_back([this, on, i] { move(0, {on.x + i, on.y}); });
    for (int rest = between(30, 150); rest > 0; --rest) steps.push_back([] {});
    steps.push_back(lift);
    return steps;
  }

  // A tap on what is coming in or handing over, else on anything wanted.
  std::vector<FrameStep> tapMoving(const std::vector<json>& targets) {
    std::vector<json> moving;
    for (const json& n : targets) {
      if (n["actions"] > 0) moving.push_back(n);
    }
    const Point at = onScreen(pick(moving.empty() ? targets : moving));
    return drag(0, at, at, between(0, 2));
  }

  std::vector<FrameStep> rub(const json& target) {
    const Point from = onScreen(target);
    const Point around = somewhere();
    std::vector<FrameStep> steps = {[this, from] { down(0, from); }};
    const int moves = between(20, 120);
    for (int i = 1; i <= moves; ++i) {
      const double f = std::min(1.0, 4.0 * i / moves);
      const Point p{from.x + (around.x - from.x) * f + (i % 4 < 2 ? 20 : -20), from.y + (around.y - from.y) * f};
      steps.push_back([this, p] { move(0, p); });
    }
    steps.push_back([this, around] { up(0, around); });
    return steps;
  }

  // The other hand: resting somewhere a while, maybe shifting once, or a tap.
  std::vector<FrameStep> secondFinger() {
    const Point at = somewhere();
    if (chance(2)) return drag(1, at, at, between(0, 2));
    std::vector<FrameStep> steps = {[this, at] { down(1, at); }};
    for (int rest = between(10, 120); rest > 0; --rest) steps.push_back([] {});
    if (chance(2)) {
      const Point shifted{at.x + 20, at.y + 20};
      steps.push_back([this, shifted] { move(1, shifted); });
    }
    steps.push_back([this] {
      if (downAt_[1]) up(1, *downAt_[1]);
    });
    return steps;
  }

  // Down at `from`, `moves` moves one a frame to `to`, up there.
  std::vector<FrameStep> drag(int finger, Point from, Point to, int moves) {
    std::vector<FrameStep> steps = {[this, finger, from] { down(finger, from); }};
    for (int i = 1; i <= moves; ++i) {
      const double f = static_cast<double>(i) / moves;
      const Point p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
      steps.push_back([this, finger, p] { move(finger, p); });
    }
    steps.push_back([this, finger, to] { up(finger, to); });
    return steps;
  }

  void down(int finger, Point p) {
    if (downAt_[finger]) return;
    hands_.run(DriverHands::at("down", p) + " " + std::to_string(finger));
    downAt_[finger] = p;
  }
  void move(int finger, Point p) {
    if (!downAt_[finger]) return;
    hands_.run(DriverHands::at("move", p) + " " + std::to_string(finger));
    downAt_[finger] = p;
  }
  void up(int finger, Point p) {
    if (!downAt_[finger]) return;
    hands_.run(DriverHands::at("up", p) + " " + std::to_string(finger));
    downAt_[finger].reset();
  }

  void liftEveryFinger() {
    for (int finger = 0; finger < kFingers; ++finger) {
      if (downAt_[finger]) up(finger, *downAt_[finger]);
    }
  }

  // No sprite the stage needs is left wholly outside the window once nothing
  // moves it any more (a finger that holds it keeps it on screen).
  void expectAllReachable(unsigned seed, int phase, const char* fingers) {
    for (double t = 0; t < 8 && !hands_.inputEnabled(); t += 0.1) hands_.run("wait 0.1");
    hands_.run("wait " + std::to_string(kSettleSeconds));
    for (const json& before : player_->needed()) {
      if (!isWhollyOutside(before)) continue;
      hands_.run("wait 0.5");
      const json now = hands_.byId(before["id"]);
      if (isWhollyOutside(now) && now["x"] == before["x"] && now["y"] == before["y"]) {
        ++faults_;
        ADD_FAILURE() << layer_ << " seed " << seed << " phase " << phase << " (" << fingers
                      << "): a needed sprite lies outside the window for good: " << now.dump();
      }
    }
  }

  static bool isWhollyOutside(const json& n) {
    const json& box = n["wbox"];
    const double x = box[0].get<double>(), y = box[1].get<double>();
    return x + box[2].get<double>() <= 0 || x >= kWindowWidth || y + box[3].get<double>() <= 0 || y >= kWindowHeight;
  }

  std::vector<json> panelBoxes() {
    std::vector<json> boxes;
    for (int item = 1; item <= 4; ++item) {
      for (const json& n : hands_.nodes("SettingItem" + std::to_string(item) + ".png")) boxes.push_back(n);
    }
    return boxes;
  }

  static Point inside(Point p) {
    return {std::clamp(p.x, 10.0, kWindowWidth - 10), std::clamp(p.y, 10.0, kWindowHeight - 10)};
  }

  // A point inside the window and away from the settings panel.
  Point somewhere() {
    for (;;) {
      const Point p{uniform(10, kWindowWidth - 10), uniform(10, kWindowHeight - 10)};
      bool nearPanel = false;
      for (const json& n : panelBoxes_) {
        const json& box = n["wbox"];
        nearPanel = nearPanel || (p.x > box[0].get<double>() - kPanelMargin &&
                                  p.x < box[0].get<double>() + box[2].get<double>() + kPanelMargin &&
                                  p.y > box[1].get<double>() - kPanelMargin &&
                                  p.y < box[1].get<double>() + box[3].get<double>() + kPanelMargin);
      }
      if (!nearPanel) return p;
    }
  }

  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
  }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  bool chance(int oneIn) { return between(1, oneIn) == 1; }

  DriverSession driver_{HeadlessSession::Options{}};
  DriverHands::Run run_ = [this](const std::string& line) { return json::parse(driver_.execute(line)); };
  DriverHands hands_{run_};
  // The class of the room's layer, as the room's scene shows it.
  std::string layer_;
  std::unique_ptr<RoomPlayer> player_;
  std::mt19937 random_;
  std::vector<FrameStep> queued_[kFingers];
  std::optional<Point> downAt_[kFingers];
  std::vector<json> panelBoxes_;
  bool away_ = false;
  int faults_ = 0;
};

TEST_P(NoDeadEndTest, EverySeededChildsPlayStillLetsTheRoomBeFinished) {
  int finished = 0;
  for (unsigned seed = 1; seed <= kSeedsPerRoom; ++seed) finished += playSeed(seed) ? 1 : 0;
  std::printf("%s: seeds 1 to %u played, %d finished, %d needed sprites lost\n", layer_.c_str(), kSeedsPerRoom,
              finished, faults_);
  EXPECT_EQ(finished, static_cast<int>(kSeedsPerRoom));
}

INSTANTIATE_TEST_SUITE_P(Rooms, NoDeadEndTest, ::testing::Range(Level_screen::kFirstRoom, Level_screen::kLastRoom + 1),
                         [](const auto& info) { return "room" + std::to_string(info.param); });

}  // namespace
