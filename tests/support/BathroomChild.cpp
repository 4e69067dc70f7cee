/*
 * Plays the whole bathroom once, in a fixed order, through driver commands. Each tool is awaited
 * at rest, gripped and slid until its working area covers a stain; then the finger rubs while the
 * stain's opacity is polled. Tools 1 and 2 clean their own stains, tool 3 sprays four more and
 * tool 4 wipes those four, so the order cannot be changed. Progress is read back from the scene's
 * nodes, and nothing is remembered between calls.
 */
#include "BathroomChild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rooms/BathroomLayout.h"

namespace {

// Where each tool's working area sits beside the finger (the room's probe offsets).
const engine::Vec2 kProbeOffsets[] = {{},
                                      BathroomLayout::kBrushProbeOffset,
                                      BathroomLayout::kMopProbeOffset,
                                      BathroomLayout::kSprayProbeOffset,
                                      BathroomLayout::kTowelProbeOffset};
constexpr int kMaxRubMoves = 3000;
constexpr int kSprayedStains[] = {1, 2, 6, 7};

std::string toolFile(int tool) { return "BC_MainTool_" + std::to_string(tool) + ".png"; }
std::string stainFile(int item) { return "BC_Dust_" + std::to_string(item) + ".png"; }

}  // namespace

int BathroomChild::opacity(int item) { return node(stainFile(item))["opacity"]; }

// Polls up to 100 times, 0.1 s apart, so a stuck tool costs about ten seconds before the test is
// failed. A positive x rules out a tool still parked beyond the left edge.
DriverHands::Point BathroomChild::waitForToolAtRest(int tool) {
  for (int i = 0; i < 100; ++i) {
    const json n = node(toolFile(tool));
    if (n["actions"] == 1 && n["x"].get<double>() > 0) return centre(n);
    run("wait 0.1");
  }
  ADD_FAILURE() << "tool " << tool << " never came to rest: " << node(toolFile(tool)).dump();
  return {};
}

DriverHands::Point BathroomChild::carry(int tool, int item) {
  const Point grip = waitForToolAtRest(tool);
  const Point stain = centre(node(stainFile(item)));
  // The working area sits at finger plus offset, so the offset is subtracted to find the finger.
  // With an offset of (40, -100), a stain at (400, 300) needs the finger at (360, 400).
  const Point finger{stain.x - kProbeOffsets[tool].x, stain.y - kProbeOffsets[tool].y};
  run(at("down", grip));
  slide(grip, finger, 20);
  return finger;
}

DriverHands::Point BathroomChild::carryBody(int tool, int item) {
  const Point grip = waitForToolAtRest(tool);
  const json rest = node(toolFile(tool));
  const Point middle = centre(rest), anchor = place(rest);
  const Point stain = centre(node(stainFile(item)));
  const Point finger{stain.x - (middle.x - anchor.x), stain.y - (middle.y - anchor.y)};
  run(at("down", grip));
  slide(grip, finger, 20);
  return finger;
}

bool BathroomChild::rubAway(int item, Point finger) {
  // Counts batches of ten moves that did not change the opacity. Ten in a row, or 100 useless
  // moves, end the rub early instead of running to kMaxRubMoves.
  int idle = 0;
  for (int moves = 0, before = opacity(item); moves < kMaxRubMoves && before > 0 && idle < 10; moves += 10) {
    for (int i = 0; i < 10; ++i) {
      // Two moves to the right, then two to the left. Adding moves keeps the rhythm across
      // batches: the second starts at 10 % 4 = 2, on the left.
      const double dx = ((moves + i) % 4 < 2) ? 20 : -20;
      run(at("move", {finger.x + dx, finger.y}));
      run("frames 1");
    }
    const int now = opacity(item);
    idle = now == before ? idle + 1 : 0;
    before = now;
  }
  return opacity(item) == 0;
}

void BathroomChild::lift(Point finger) {
  run(at("move", finger));
  run(at("up", finger));
  run("frames 1");
}

void BathroomChild::rubTool(int tool, const std::vector<int>& items) {
  for (int item : items) {
    const Point finger = carry(tool, item);
    const bool clean = rubAway(item, finger);
    lift(finger);
    // A failed first rub is not an error yet; the stain is tried again with the picture's middle,
    // and only that second try is checked.
    if (clean) continue;
    const Point body = carryBody(tool, item);
    EXPECT_TRUE(rubAway(item, body)) << "stain " << item << " could not be rubbed away";
    lift(body);
  }
}

bool BathroomChild::sprayed(int item) {
  const Point stain = place(node(stainFile(item)));
  const json rings = run("find Round_Indication.png")["nodes"];
  for (const json& ring : rings) {
    const Point p = place(ring);
    // A ring belongs to a stain when both share a position, within half a unit for rounding. Its
    // tag then tells whether the spraying is done.
    if (std::abs(p.x - stain.x) < 0.5 && std::abs(p.y - stain.y) < 0.5) return ring["tag"] == 10;
  }
  return false;
}

void BathroomChild::spray(int item) {
  carry(3, item);
  run("wait 4.0");
  // The bottle's place is read after the wait, because it has moved by itself since the finger
  // last did.
  run(at("up", place(node(toolFile(3)))));
  run("frames 1");
}

bool BathroomChild::cleanTheBathroom() {
  rubTool(1, {4});
  rubTool(2, {3, 5});
  // The bottle sprays whichever unsprayed stain its nozzle meets first on the
  // way, so go round until all four are done.
  for (int round = 0; round < 3; ++round) {
    for (int item : kSprayedStains) {
      if (!sprayed(item)) spray(item);
    }
  }
  // Gives up if a stain is still unsprayed after three rounds, before the bottle's final stroke
  // and the towel.
  for (int item : kSprayedStains) {
    if (!sprayed(item)) return false;
  }
  // Picked once more, the bottle finishes on its first stroke.
  const Point rest = waitForToolAtRest(3);
  run(at("down", rest));
  slide(rest, {rest.x + 30, rest.y}, 3);
  run(at("up", {rest.x + 30, rest.y}));
  rubTool(4, {1, 2, 6, 7});
  run("wait 3.0");
  for (int item = 1; item <= 7; ++item) {
    if (opacity(item) != 0) return false;
  }
  return true;
}
