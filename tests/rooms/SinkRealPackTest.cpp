// The sink with the real asset pack, through the driver: from the launch to level
// selection, then the tool taken where it rests and its brush head rubbed over the
// basin until the bubbles swell, then a tap on the tap, until the basin is clean.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DriverPlay.h"
#include "rooms/SinkLayout.h"
#include "shell/GameState.h"

using nlohmann::json;

namespace {

constexpr int kMaxRubMoves = 3000;

class SinkRealPackTest : public DriverPlay {
 protected:
  static std::string dirtFile(int item) { return "SV_Dust_" + std::to_string(item) + ".png"; }
  int latherOpacity() { return node(dirtFile(SinkLayout::kLatherItem))["opacity"]; }

  // The tool has glided in and stands still.
  Point waitForToolAtRest() {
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
  void scrubTheBasin() {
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
    ASSERT_EQ(latherOpacity(), 255) << "the lather could not be scrubbed in";
    run(at("move", finger));
    run(at("up", finger));
    run("frames 1");
  }
};

TEST_F(SinkRealPackTest, AChildCleansTheSinkFromLevelSelection) {
  openRoom(kSink, "ShinkView");
  run("audio");

  scrubTheBasin();
  run("wait 2.1");
  const json swollen = nodes("shampoo_Bubbles.png");
  ASSERT_EQ(swollen.size(), 10u);
  for (const json& bubble : swollen) EXPECT_EQ(bubble["sx"], 2) << bubble.dump();
  EXPECT_EQ(node("common_indication_Arrow.png")["opacity"], 255);

  // The arrow points at the tap; a tap there runs the water.
  tapOn("SV_Tap_1.png");
  EXPECT_EQ(node("SV_Tap_2.png")["tag"], 10);
  run("wait 2.5");

  for (int item = 1; item <= SinkLayout::kItemCount; ++item) EXPECT_EQ(node(dirtFile(item))["opacity"], 0) << item;
  const json washed = nodes("shampoo_Bubbles.png");
  ASSERT_EQ(washed.size(), 10u);
  for (const json& bubble : washed) EXPECT_EQ(bubble["sx"], 0);
  EXPECT_FALSE(node("shower_particle.plist")["visible"].get<bool>());
  unsigned water = 0;
  int completions = 0, waterStops = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) {
    if (event.value("file", "") == SinkLayout::kWaterSound) water = event["id"];
    completions += event.value("file", "") == "completion.mp3";
    waterStops += event["op"] == "stop" && event["id"] == water;
  }
  EXPECT_NE(water, 0u);
  EXPECT_EQ(waterStops, 10);
  EXPECT_EQ(completions, 11);
  EXPECT_EQ(scene(), "ShinkView");
}

}  // namespace
