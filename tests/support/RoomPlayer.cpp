/*
 * Holds what the room players share: forRoom() picks the player, finish() and playUntil() drive
 * its virtual stage methods, and the protected helpers turn scene snapshots into decisions and
 * finger events. The driver callback is wrapped at construction, so a touch begun off screen is
 * reported and never sent. That check needs the window size, which is fetched on first use and
 * then kept for the player's life. Layout coordinates have to pass through windowPoint() before
 * they can be compared with places in the scene.
 */
#include "RoomPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "BathroomPlayer.h"
#include "BedroomPlayer.h"
#include "GardenPlayer.h"
#include "KitchenPlayer.h"
#include "SinkPlayer.h"
#include "ToiletPlayer.h"
#include "engine/FileNames.h"
#include "rooms/LitterBin.h"
#include "shell/DesignGrid.h"

namespace {

// More than any room has stages, so a player that stops making progress ends.
constexpr int kMostStages = 12;

}  // namespace

RoomPlayer::RoomPlayer(Run run) : DriverHands(onTheScreenOnly(std::move(run))) {}

DriverHands::Run RoomPlayer::onTheScreenOnly(Run run) {
  return [this, run = std::move(run)](const std::string& line) {
    std::istringstream words(line);
    std::string command;
    double x = 0, y = 0;
    words >> command >> x >> y;
    // Checks where a touch begins; moves and lifts pass at any position. The window's edges count
    // as on the screen.
    const bool touches = command == "down" || command == "tap";
    if (touches && (x < 0 || x > window().width || y < 0 || y > window().height)) {
      ADD_FAILURE() << "the player reached off the screen: " << line;
      // The touch is dropped but answered as if it had worked, so the play runs on while the test
      // is already marked as failed.
      return json{{"ok", true}};
    }
    return run(line);
  };
}

bool RoomPlayer::finish() {
  // Asking isFinished() first means a finished room gets no touches.
  for (int stage = 0; stage < kMostStages && !isFinished(); ++stage) {
    if (!playNextStage()) break;
  }
  run("wait 3.0");
  return isFinished();
}

bool RoomPlayer::playUntil(int stage) {
  // A room already past `stage` skips the loop, and the equality below makes the result false:
  // asked for 2 while at 3, nothing is played.
  for (int played = 0; played < kMostStages && currentStage() < stage; ++played) {
    if (!playNextStage()) break;
  }
  return currentStage() == stage;
}

engine::Size RoomPlayer::window() {
  if (!window_) {
    // This line is not a touch, so it passes the on-screen check without asking for the window
    // again, which would recurse.
    const json design = runner()("state")["design"];
    window_ = engine::Size{design[0].get<float>(), design[1].get<float>()};
  }
  return *window_;
}

DriverHands::Point RoomPlayer::windowPoint(engine::Vec2 layoutPoint) {
  // Each axis is scaled on its own: in a window 1.5 times as wide as the design, layout x 200
  // becomes 300.
  return {layoutPoint.x * window().width / kLandscapeDesignSize.width,
          layoutPoint.y * window().height / kLandscapeDesignSize.height};
}

std::unique_ptr<RoomPlayer> RoomPlayer::forRoom(const std::string& roomClass, Run run) {
  if (roomClass == "GardenView") return std::make_unique<GardenPlayer>(std::move(run));
  if (roomClass == "RoomCleanning") return std::make_unique<BedroomPlayer>(std::move(run));
  if (roomClass == "kitchenCleaningView") return std::make_unique<KitchenPlayer>(std::move(run));
  if (roomClass == "BathRoomViewCleanning") return std::make_unique<BathroomPlayer>(std::move(run));
  if (roomClass == "ToilateView") return std::make_unique<ToiletPlayer>(std::move(run));
  if (roomClass == "ShinkView") return std::make_unique<SinkPlayer>(std::move(run));
  return nullptr;
}

void RoomPlayer::waitForInput(double maxSeconds) {
  // Counts waits rather than reading a clock: 8 seconds is about 80 polls. Input that stays locked
  // is not reported.
  for (double t = 0; t < maxSeconds && !inputEnabled(); t += 0.1) run("wait 0.1");
}

void RoomPlayer::zigzag(Point finger, int moves, double reach) {
  for (int i = 0; i < moves; ++i) {
    // Two moves on each side in turn: around x 100 with a reach of 20 it goes 120, 120, 80, 80.
    // Every call starts again on the plus side.
    run(at("move", {finger.x + ((i % 4 < 2) ? reach : -reach), finger.y}));
    run("frames 1");
  }
}

DriverHands::Point RoomPlayer::carry(Point grip, Point target, engine::Vec2 offset, int moves) {
  // A target at (500, 300) with offset (30, -10) puts the finger at (470, 310). It stays down
  // afterwards, so the caller can rub before lifting.
  const Point finger{target.x - offset.x, target.y - offset.y};
  run(at("down", grip));
  slide(grip, finger, moves);
  return finger;
}

bool RoomPlayer::isBinned(const std::string& file) { return node(file)["opacity"] == LitterBin::kBinnedOpacity; }

std::vector<DriverHands::json> RoomPlayer::litterLeft(const char* format, int count) {
  std::vector<json> left;
  for (int item = 1; item <= count; ++item) {
    const json n = node(engine::numberedFile(format, item));
    if (n["opacity"] != LitterBin::kBinnedOpacity) left.push_back(n);
  }
  return left;
}

std::vector<DriverHands::json> RoomPlayer::unlessWaiting(const json& tool, engine::Vec2 spot) {
  if (isAt(tool, spot)) return {};
  return {tool};
}

bool RoomPlayer::isAt(const json& n, engine::Vec2 layoutPoint) {
  // The scene reports places to a thousandth.
  constexpr double kClose = 0.01;
  const Point p = windowPoint(layoutPoint);
  // Both axes must be close; the tolerance absorbs the rounding of reported places and the
  // scaling.
  return std::abs(n["x"].get<double>() - p.x) < kClose && std::abs(n["y"].get<double>() - p.y) < kClose;
}

bool RoomPlayer::allBinned(const char* format, int count) {
  for (int item = 1; item <= count; ++item) {
    if (!isBinned(engine::numberedFile(format, item))) return false;
  }
  return true;
}

DriverHands::Point RoomPlayer::uncoveredGrip(const std::string& file, const std::vector<std::string>& rivals) {
  const json n = node(file);
  std::vector<json> lying;
  for (const std::string& rival : rivals) {
    json other = node(rival);
    // The rivals are fetched once, before the points are tried, and binned ones are dropped so
    // they cannot block a grip.
    if (other["opacity"] != LitterBin::kBinnedOpacity) lying.push_back(std::move(other));
  }
  const Point c = centre(n);
  // Side points stay 6 units inside the box: 100 by 60 gives 44 sideways and 24 up or down.
  const double w = n["wbox"][2].get<double>() / 2 - 6, h = n["wbox"][3].get<double>() / 2 - 6;
  for (Point p : {c, Point{c.x, c.y - h}, Point{c.x, c.y + h}, Point{c.x - w, c.y}, Point{c.x + w, c.y}}) {
    bool covered = false;
    for (const json& other : lying) covered = covered || contains(other, p);
    if (!covered) return p;
  }
  return c;
}

void RoomPlayer::lift(Point finger) {
  run(at("up", finger));
  // Gives the room a frame after the lift before the scene is looked at again.
  run("frames 1");
}
