// The garden with the real asset pack, through the driver: from the launch to
// level selection, every litter item dragged from where it lies into the bin,
// then each tool taken where it rests and rubbed over its wall dirt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DriverPlay.h"
#include "GardenPlayer.h"
#include "rooms/GardenLayout.h"
#include "shell/GameState.h"

using nlohmann::json;

namespace {

class GardenRealPackTest : public DriverPlay {
 protected:
  GardenPlayer child_{runner()};
};

TEST_F(GardenRealPackTest, AChildCleansTheGardenFromLevelSelection) {
  ASSERT_NO_FATAL_FAILURE(openRoom(kGarden, "GardenView"));
  run("audio");

  ASSERT_TRUE(child_.binTheLitter());
  run("wait 1.0");
  EXPECT_EQ(nodes("GV_mainTool_1.png").at(0)["x"], GardenLayout::kToolPoints[GardenLayout::kHome].x)
      << "tool 1 came in";
  const json litterAudio = run("audio")["events"];
  EXPECT_EQ(effectsIn(litterAudio, "dustbin.mp3"), GardenLayout::kLitterCount);
  ASSERT_TRUE(child_.cleanTheWalls());

  for (int tool = 1; tool <= GardenLayout::kToolCount; ++tool) {
    EXPECT_EQ(nodes("GV_mainTool_" + std::to_string(tool) + ".png").at(0)["x"], -500) << "tool " << tool;
  }
  EXPECT_EQ(effectsIn(run("audio")["events"], "completion.mp3"), 3);
  EXPECT_EQ(nodes("ToolComplete.plist").size(), 3u);
  EXPECT_EQ(scene(), "GardenView");
}

}  // namespace
