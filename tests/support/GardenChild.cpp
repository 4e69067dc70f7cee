/*
 * Cleans the garden in a loop of looking, acting and looking again: a fresh snapshot of a sprite
 * is fetched through run_, finger events are sent, and the next snapshot decides whether to go on.
 * No progress is kept between calls, so opacity in the scene is the sole record of what is done.
 * Positions are read late, after waiting for the bin or the tool to stop, because a drag aimed at
 * a moving sprite would miss. The polling loops are capped, and both public methods end by
 * rereading the scene for their result.
 */
#include "GardenChild.h"

#include <sstream>

#include "rooms/GardenLayout.h"
#include "rooms/LitterBin.h"

using nlohmann::json;
using namespace GardenLayout;

namespace {

// Counted in single move events; the dirt is looked at once per ten, so an item gets at most 300
// looks.
constexpr int kMaxRubMoves = 3000;
constexpr int kMaxTries = 3;

std::string litterFile(int item) { return "GV_Dust_" + std::to_string(item) + ".png"; }
// Goes through the picture number, so different items can give the same file.
std::string wallFile(int item) { return "GV_DustWall_" + std::to_string(kWallDirtImages[item]) + ".png"; }
std::string toolFile(int tool) { return "GV_mainTool_" + std::to_string(tool) + ".png"; }

}  // namespace

json GardenChild::node(const std::string& file) {
  const json nodes = run_("find " + file)["nodes"];
  // Takes the first match, so sprites that share a picture need wallNode() instead.
  return nodes.empty() ? json::object() : nodes[0];
}

GardenChild::Point GardenChild::centre(const json& n) {
  const json& box = n["wbox"];
  // The box is a corner followed by width and height: [10, 20, 40, 60] has its centre at (30, 50).
  return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
}

bool GardenChild::holds(const json& n, Point p) {
  const json& box = n["wbox"];
  const double x = box[0].get<double>(), y = box[1].get<double>();
  // The edges count as inside, so a grip on the border of a later item is treated as covered.
  return p.x >= x && p.x <= x + box[2].get<double>() && p.y >= y && p.y <= y + box[3].get<double>();
}

bool GardenChild::isBinned(const json& litter) { return litter["opacity"] == LitterBin::kBinnedOpacity; }

bool GardenChild::inputEnabled() { return run_("state")["input"].get<bool>(); }

void GardenChild::at(const char* command, Point p) {
  std::ostringstream line;
  line << command << ' ' << p.x << ' ' << p.y;
  run_(line.str());
}

void GardenChild::slide(Point from, Point to, int moves) {
  // Starts at 1 because the finger is already down at `from`; the last step has f = 1 and ends on
  // `to`. From x 0 to 150 in 15 moves, each frame advances 10.
  for (int i = 1; i <= moves; ++i) {
    const double f = static_cast<double>(i) / moves;
    at("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    run_("frames 1");
  }
}

GardenChild::Point GardenChild::grip(int item) {
  const json n = node(litterFile(item));
  const Point c = centre(n);
  // Keeps the side points 8 units inside the box: one of 100 by 60 is tried 42 to either side and
  // 22 above and below its centre.
  const double w = n["wbox"][2].get<double>() / 2 - 8, h = n["wbox"][3].get<double>() / 2 - 8;
  for (Point p : {c, Point{c.x, c.y - h}, Point{c.x, c.y + h}, Point{c.x - w, c.y}, Point{c.x + w, c.y}}) {
    bool covered = false;
    for (int later = item + 1; later <= kLitterCount; ++later) {
      const json other = node(litterFile(later));
      covered = covered || (!isBinned(other) && holds(other, p));
    }
    if (!covered) return p;
  }
  // With all five points covered the centre is used anyway; binTheLitter() finds out afterwards
  // whether the item went.
  return c;
}

void GardenChild::waitForTheBinToStand() {
  // Gives up quietly after about three seconds.
  for (int i = 0; i < 30 && node(LitterBin::kFile)["actions"] != 0; ++i) run_("wait 0.1");
}

void GardenChild::carryToTheBin(int item) {
  // Let a bounce or a glide home end first.
  run_("wait 0.5");
  const Point from = grip(item);
  at("down", from);
  waitForTheBinToStand();
  // Read after the wait, since the bin may have been moving when the item was lifted.
  const Point bin = centre(node(LitterBin::kFile));
  slide(from, bin, 15);
  at("up", bin);
  // The item hops in under the input lock; the child waits for it.
  for (int i = 0; i < 40 && (!inputEnabled() || node(litterFile(item))["shown"] == true); ++i) run_("wait 0.1");
}

bool GardenChild::binTheLitter() {
  for (int item = 1; item <= kLitterCount; ++item) {
    // A drop that missed leaves the opacity unchanged, so the item is picked up again, up to three
    // times.
    for (int tries = 0; tries < kMaxTries && !isBinned(node(litterFile(item))); ++tries) carryToTheBin(item);
  }
  bool all = true;
  for (int item = 1; item <= kLitterCount; ++item) all = all && isBinned(node(litterFile(item)));
  return all;
}

// Wall dirt items 1 and 2 share their picture: each is told by where it lies.
json GardenChild::wallNode(int item) {
  const engine::Vec2 place = kWallDirtPoints[item];
  const json nodes = run_("find " + wallFile(item))["nodes"];
  for (const json& n : nodes) {
    if (n["x"].get<double>() == place.x && n["y"].get<double>() == place.y) return n;
  }
  // An empty object makes isDirty() fall back to opacity 0, so an item that is not in the scene
  // counts as clean.
  return json::object();
}

bool GardenChild::isDirty(int item) { return wallNode(item).value("opacity", 0) != 0; }

// The tool stands where it rests (home, on screen) and nothing moves it.
GardenChild::Point GardenChild::waitForToolAtRest(int tool) {
  // Waits about ten seconds at most, then settles for wherever the tool is.
  for (int i = 0; i < 100; ++i) {
    const json n = node(toolFile(tool));
    if (n["actions"] == 0 && n["x"].get<double>() > 0) return centre(n);
    run_("wait 0.1");
  }
  return centre(node(toolFile(tool)));
}

void GardenChild::rubAway(int tool, int item) {
  const Point rest = waitForToolAtRest(tool);
  // Held where the room keeps it beside the finger, so it does not jump.
  const Point grip{rest.x - kToolOffsets[tool].x, rest.y - kToolOffsets[tool].y};
  const Point dirt = centre(wallNode(item));
  // Aims the working end, not the finger: dirt at x 400 with a probe offset of 30 puts the finger
  // at 370.
  const Point finger{dirt.x - kProbeOffsets[tool].x, dirt.y - kProbeOffsets[tool].y};
  at("down", grip);
  slide(grip, finger, 20);
  for (int moves = 0; moves < kMaxRubMoves && isDirty(item); moves += 10) {
    for (int i = 0; i < 10; ++i) {
      // Two moves right, two moves left. Adding `moves` keeps the rhythm going across batches: the
      // second batch starts at 10 % 4 = 2, on the left.
      at("move", {finger.x + (((moves + i) % 4 < 2) ? 20 : -20), finger.y});
      run_("frames 1");
    }
  }
  at("up", finger);
  run_("frames 1");
}

bool GardenChild::cleanTheWalls() {
  for (int tool = 1; tool <= kToolCount; ++tool) {
    const ToolItems& items = kToolItems[tool];
    for (int i = 0; i < items.count; ++i) {
      if (isDirty(items.numbers[i])) rubAway(tool, items.numbers[i]);
    }
  }
  run_("wait 2.0");
  bool all = true;
  // Goes by item number rather than by tool, so an item missing from every tool's list would still
  // be checked.
  for (int item = 1; item <= kWallDirtCount; ++item) all = all && !isDirty(item);
  return all;
}
