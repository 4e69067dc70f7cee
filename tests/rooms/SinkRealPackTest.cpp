// The sink with the real asset pack, through the driver: from the launch to level
// selection, then the tool taken where it rests and its brush head rubbed over the
// basin until the bubbles swell, then a tap on the tap, until the basin is clean.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DriverPlay.h"
#include "SinkPlayer.h"
#include "rooms/SinkLayout.h"
#include "shell/GameState.h"

using nlohmann::json;

namespace {

std::string dirtFile(int item) { return "SV_Dust_" + std::to_string(item) + ".png"; }

class SinkRealPackTest : public DriverPlay {
 protected:
  SinkPlayer child_{runner()};
};

TEST_F(SinkRealPackTest, AChildCleansTheSinkFromLevelSelection) {
  openRoom(kSink, "ShinkView");
  run("audio");

  ASSERT_TRUE(child_.scrubTheBasin()) << "the lather could not be scrubbed in";
  run("wait 2.1");
  const json swollen = nodes("shampoo_Bubbles.png");
  ASSERT_EQ(swollen.size(), 10u);
  for (const json& bubble : swollen) EXPECT_EQ(bubble["sx"], 2) << bubble.dump();
  EXPECT_EQ(node("common_indication_Arrow.png")["opacity"], 255);

  // The arrow points at the tap; a tap there runs the water.
  child_.runTheWater();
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
