/*
 * Plays the garden without storing a stage: what to do next is worked out from the scene on each
 * call, as unbinned litter first, then the lowest-numbered tool with a dirty wall item, then
 * nothing. The stage methods all ask allBinned() before currentTool(), which keeps their answers
 * in step. Touches, waits and the search for a free grip come from the base class, while the
 * layout tables supply files, places and the items belonging to each tool.
 */
#include "GardenPlayer.h"

#include "engine/FileNames.h"
#include "rooms/GardenLayout.h"
#include "rooms/LitterBin.h"

using namespace GardenLayout;

namespace {

constexpr int kMaxRubMoves = 3000;
constexpr int kMaxTries = 3;

std::string litterFile(int item) { return engine::numberedFile(kLitterFormat, item); }
std::string wallFile(int item) { return engine::numberedFile(kWallDirtFormat, kWallDirtImages[item]); }
std::string toolFile(int tool) { return engine::numberedFile(kToolFormat, tool); }

}  // namespace

bool GardenPlayer::isBinned(int item) { return RoomPlayer::isBinned(litterFile(item)); }

bool GardenPlayer::allBinned() { return RoomPlayer::allBinned(kLitterFormat, kLitterCount); }

// Of overlapping items the higher number wins the touch.
GardenPlayer::Point GardenPlayer::grip(int item) {
  std::vector<std::string> later;
  for (int other = item + 1; other <= kLitterCount; ++other) later.push_back(litterFile(other));
  // The last item has no rivals, so it is taken by its centre.
  return uncoveredGrip(litterFile(item), later);
}

void GardenPlayer::waitForTheBinToStand() {
  for (int i = 0; i < 30 && node(LitterBin::kFile)["actions"] != 0; ++i) run("wait 0.1");
}

void GardenPlayer::carryToTheBin(int item) {
  // A lock left by an earlier drop must end before the finger goes down.
  waitForInput();
  // Let a bounce or a glide home end first.
  run("wait 0.5");
  const Point from = grip(item);
  run(at("down", from));
  waitForTheBinToStand();
  // The place is read once the bin has stopped, or the slide would end where it used to be.
  const Point bin = centre(node(LitterBin::kFile));
  slide(from, bin, 15);
  run(at("up", bin));
  // The item hops in under the input lock; the child waits for it.
  for (int i = 0; i < 40 && (!inputEnabled() || isShown(node(litterFile(item)))); ++i) run("wait 0.1");
}

bool GardenPlayer::binTheLitter() {
  for (int item = 1; item <= kLitterCount; ++item) {
    for (int tries = 0; tries < kMaxTries && !isBinned(item); ++tries) carryToTheBin(item);
  }
  return allBinned();
}

// Wall dirt items 1 and 2 share their picture: each is told by where it lies.
GardenPlayer::json GardenPlayer::wallNode(int item) {
  for (const json& n : nodes(wallFile(item))) {
    // isAt() scales the layout point to the window and allows a small difference.
    if (isAt(n, kWallDirtPoints[item])) return n;
  }
  return json::object();
}

// A node that is not found counts as opacity 0, so as clean.
bool GardenPlayer::isDirty(int item) { return wallNode(item).value("opacity", 0) != 0; }

int GardenPlayer::currentTool() {
  for (int tool = 1; tool <= kToolCount; ++tool) {
    const ToolItems& items = kToolItems[tool];
    for (int i = 0; i < items.count; ++i) {
      if (isDirty(items.numbers[i])) return tool;
    }
  }
  return 0;
}

void GardenPlayer::rubAway(int tool, int item) {
  const Point rest = waitForRest(toolFile(tool), 0);
  // Held where the room keeps it beside the finger, so it does not jump.
  const Point grip{rest.x - kToolOffsets[tool].x, rest.y - kToolOffsets[tool].y};
  // The probe offset brings the tool's working end onto the dirt while the finger stays beside it.
  const Point finger = carry(grip, centre(wallNode(item)), kProbeOffsets[tool]);
  // Each batch of ten moves is followed by one look at the dirt, so a stubborn item costs at most
  // 300 looks.
  for (int moves = 0; moves < kMaxRubMoves && isDirty(item); moves += 10) zigzag(finger, 10);
  lift(finger);
}

void GardenPlayer::cleanWith(int tool) {
  const ToolItems& items = kToolItems[tool];
  for (int i = 0; i < items.count; ++i) {
    if (isDirty(items.numbers[i])) rubAway(tool, items.numbers[i]);
  }
  run("wait 2.0");
}

bool GardenPlayer::cleanTheWalls() {
  for (int tool = currentTool(); tool != 0; tool = currentTool()) {
    const int before = tool;
    cleanWith(tool);
    // The same tool coming up again means its work left dirt behind. Stopping here prevents an
    // endless loop, and the return below then gives false.
    if (currentTool() == before) break;
  }
  return currentTool() == 0;
}

bool GardenPlayer::playNextStage() {
  if (!allBinned()) return binTheLitter();
  const int tool = currentTool();
  if (tool == 0) return false;
  cleanWith(tool);
  // Leaving dirt for this tool counts as a stage not played, which ends finish() and playUntil()
  // early.
  return currentTool() != tool;
}

int GardenPlayer::currentStage() {
  if (!allBinned()) return kLitterStage;
  const int tool = currentTool();
  // Tool numbers double as stage numbers: dirt left for tool 2 is stage 2, between litter at 0 and
  // done at kToolCount + 1.
  return tool == 0 ? kDoneStage : tool;
}

bool GardenPlayer::isFinished() { return allBinned() && currentTool() == 0; }

std::vector<GardenPlayer::json> GardenPlayer::needed() {
  const std::vector<json> litter = litterLeft(kLitterFormat, kLitterCount);
  if (!litter.empty()) return litter;
  const int tool = currentTool();
  if (tool == 0) return {};
  // A tool still parked off screen is left out, so the list can be empty although dirt remains.
  return unlessWaiting(node(toolFile(tool)), kToolPoints[kOffScreenSpot]);
}
