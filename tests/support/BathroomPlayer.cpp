/*
 * Plays the bathroom one stage at a time, working out from the scene which tool is due.
 * currentTool() looks at stain opacities, ring tags and tool positions, so a stage can be resumed
 * when part of its work is already done. playNextStage() then rubs or sprays with that tool, adds
 * a finishing stroke if the tool has not left by itself, and reports whether the turn has passed
 * on. No progress is stored here; every question is answered by asking the driver again.
 */
#include "BathroomPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/FileNames.h"
#include "rooms/BathroomLayout.h"

using namespace BathroomLayout;

namespace {

// Where each tool's working area sits beside the finger (the room's probe offsets).
const engine::Vec2 kProbeOffsets[] = {{}, kBrushProbeOffset, kMopProbeOffset, kSprayProbeOffset, kTowelProbeOffset};
constexpr int kMaxRubMoves = 3000;
constexpr int kBrush = 1, kMop = 2, kSpray = 3, kTowel = 4;
constexpr int kSprayedTag = 10;

std::string toolFile(int tool) { return engine::numberedFile(kToolFormat, tool); }
std::string stainFile(int item) { return engine::numberedFile(kDirtItemFormat, item); }

}  // namespace

int BathroomPlayer::opacity(int item) { return node(stainFile(item))["opacity"]; }

// Tells whether a tool's stains are finished, whether or not the tool has left. The brush, mop and
// towel need an opacity of 0, while the bottle needs the sprayed tag on the ring or a stain that
// is already gone.
bool BathroomPlayer::itemsDone(int tool) {
  switch (tool) {
    case kBrush:
      return opacity(kBrushedItem) == 0;
    case kMop:
      return opacity(kMoppedItem) == 0 && opacity(kMoppedByBodyItem) == 0;
    case kSpray:
      // Wiped by the towel after it, a stain was sprayed.
      for (int item : kSharedItems) {
        if (!sprayed(item) && opacity(item) != 0) return false;
      }
      return true;
    default:
      for (int item : kSharedItems) {
        if (opacity(item) != 0) return false;
      }
      return true;
  }
}

bool BathroomPlayer::isOnScreen(int tool) { return node(toolFile(tool))["x"].get<double>() > 0; }

// The first tool that still has work or is still on screen. A mop whose stains are clean but which
// has not flown out is therefore still current, and leaves room for its finishing stroke. Zero
// means that all tools are through.
int BathroomPlayer::currentTool() {
  for (int tool = 1; tool <= kToolCount; ++tool) {
    if (!itemsDone(tool) || isOnScreen(tool)) return tool;
  }
  return 0;
}

DriverHands::Point BathroomPlayer::waitForToolAtRest(int tool) {
  for (int i = 0; i < 100; ++i) {
    const json n = node(toolFile(tool));
    // Accepts a tool with one running action or none, as long as it is on screen.
    if (n["actions"] <= 1 && n["x"].get<double>() > 0) return centre(n);
    run("wait 0.1");
  }
  ADD_FAILURE() << "tool " << tool << " never came to rest: " << node(toolFile(tool)).dump();
  return {};
}

DriverHands::Point BathroomPlayer::carryTo(int tool, int item) {
  waitForInput();
  const Point grip = waitForToolAtRest(tool);
  return carry(grip, centre(node(stainFile(item))), kProbeOffsets[tool]);
}

DriverHands::Point BathroomPlayer::carryBody(int tool, int item) {
  waitForInput();
  const Point grip = waitForToolAtRest(tool);
  const json rest = node(toolFile(tool));
  // While carried, the tool's anchor follows the finger, so the distance from anchor to middle
  // serves as the offset in place of the probe's.
  const Point middle = centre(rest), anchor = place(rest);
  return carry(grip, centre(node(stainFile(item))),
               {static_cast<float>(middle.x - anchor.x), static_cast<float>(middle.y - anchor.y)});
}

bool BathroomPlayer::rubAway(int item, Point finger) {
  int idle = 0;
  // Rubs in batches of ten and reads the opacity after each. It ends when the stain is gone, after
  // ten batches without progress, or at kMaxRubMoves; a stain that is already clean gives true
  // without a move.
  for (int moves = 0, before = opacity(item); moves < kMaxRubMoves && before > 0 && idle < 10; moves += 10) {
    zigzag(finger, 10);
    const int now = opacity(item);
    idle = now == before ? idle + 1 : 0;
    before = now;
  }
  return opacity(item) == 0;
}

void BathroomPlayer::liftAfterStroke(Point finger) {
  run(at("move", finger));
  lift(finger);
}

void BathroomPlayer::rubTool(int tool, const std::vector<int>& items) {
  for (int item : items) {
    // Skips what an earlier, interrupted stage has already cleaned.
    if (opacity(item) == 0) continue;
    const Point finger = carryTo(tool, item);
    const bool clean = rubAway(item, finger);
    liftAfterStroke(finger);
    if (clean) continue;
    const Point body = carryBody(tool, item);
    EXPECT_TRUE(rubAway(item, body)) << "stain " << item << " could not be rubbed away";
    liftAfterStroke(body);
  }
}

bool BathroomPlayer::sprayed(int item) {
  const Point stain = place(node(stainFile(item)));
  for (const json& ring : nodes("Round_Indication.png")) {
    const Point p = place(ring);
    // The first ring at the stain's position decides; without one the stain counts as unsprayed.
    if (std::abs(p.x - stain.x) < 0.5 && std::abs(p.y - stain.y) < 0.5) return ring["tag"] == kSprayedTag;
  }
  return false;
}

void BathroomPlayer::spray(int item) {
  carryTo(kSpray, item);
  run("wait 4.0");
  lift(place(node(toolFile(kSpray))));
}

void BathroomPlayer::finishingStroke(int tool) {
  // A tool that finished during the rubbing has already left, and waiting for it to rest would
  // fail the test.
  if (!isOnScreen(tool)) return;
  waitForInput();
  const Point rest = waitForToolAtRest(tool);
  run(at("down", rest));
  slide(rest, {rest.x + 30, rest.y}, 3);
  lift({rest.x + 30, rest.y});
}

bool BathroomPlayer::playNextStage() {
  // A finished tool's flight out and the next one's entry end first.
  run("wait 2.0");
  const int tool = currentTool();
  switch (tool) {
    case kBrush:
      rubTool(kBrush, {kBrushedItem});
      break;
    case kMop:
      rubTool(kMop, {kMoppedItem, kMoppedByBodyItem});
      break;
    case kSpray:
      // The bottle sprays whichever unsprayed stain its nozzle meets first on
      // the way, so go round until all four are done.
      for (int round = 0; round < 3; ++round) {
        for (int item : kSharedItems) {
          // Asked again before each trip, since an earlier one may have sprayed this stain on its
          // way to another.
          if (!sprayed(item)) spray(item);
        }
      }
      break;
    case kTowel:
      rubTool(kTowel, {std::begin(kSharedItems), std::end(kSharedItems)});
      break;
    default:
      return false;
  }
  // The finishing stroke makes sense only once the stains are done. With stains left over, the
  // tool stays current and the result below is false.
  if (itemsDone(tool)) finishingStroke(tool);
  run("wait 2.0");
  // Success means the turn has moved on: from the mop (2) to the bottle (3), for instance, or from
  // the towel (4) to 0.
  return currentTool() != tool;
}

int BathroomPlayer::currentStage() {
  const int tool = currentTool();
  return tool == 0 ? kDoneStage : tool;
}

bool BathroomPlayer::isFinished() { return currentTool() == 0; }

std::vector<BathroomPlayer::json> BathroomPlayer::needed() {
  const int tool = currentTool();
  // Returns before the lookup below, because 0 is not a tool and has no picture to ask for.
  if (tool == 0) return {};
  return unlessWaiting(node(toolFile(tool)), kToolPoints[kOffScreenSpot]);
}
