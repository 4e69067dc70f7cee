#include "SinkChild.h"

#include <gtest/gtest.h>

#include <string>

#include "rooms/SinkLayout.h"

namespace {

constexpr int kMaxRubMoves = 3000;

std::string dirtFile(int item) { return "SV_Dust_" + std::to_string(item) + ".png"; }

}  // namespace

int SinkChild::latherOpacity() { return node(dirtFile(SinkLayout::kLatherItem))["opacity"]; }

DriverHands::Point SinkChild::waitForToolAtRest() {
  for (int i = 0; i < 100; ++i) {
    const json n = node("TV_mainTool_1.png");
    if (n["actions"] == 0 && n["x"].get<double>() > 0) return centre(n);
    run("wait 0.1");
  }
  ADD_FAILURE() << "the tool never came to rest";
  return {};
}

// Takes the tool by its middle and scrubs the basin with its head, back and forth
// across the lather, until the lather is full; one stroke more finishes it.
bool SinkChild::scrubTheBasin() {
  const Point grip = waitForToolAtRest();
  const Point basin = centre(node(dirtFile(SinkLayout::kLatherItem)));
  const Point finger{basin.x - SinkLayout::kProbeOffset.x, basin.y - SinkLayout::kProbeOffset.y};
  run(at("down", grip));
  slide(grip, finger, 20);
  for (int moves = 0; moves < kMaxRubMoves && latherOpacity() < 255; moves += 10) {
    for (int i = 0; i < 10; ++i) {
      const double dx = ((moves + i) % 8 < 4) ? 60 : -60;
      run(at("move", {finger.x + dx, finger.y + ((moves + i) % 2 ? 20 : -20)}));
      run("frames 1");
    }
  }
  run(at("move", finger));
  run(at("up", finger));
  run("frames 1");
  return latherOpacity() == 255;
}
