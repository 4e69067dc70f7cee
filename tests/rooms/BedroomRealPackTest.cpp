// The bedroom with the real asset pack, through the driver: from the launch to
// level selection, then every litter item carried from where it lies into the
// bin, every tool picked where it rests and its working end rubbed over its dirt,
// and tool 3 picked up again beside each item it treated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BedroomPlayer.h"
#include "DriverPlay.h"
#include "engine/FileNames.h"
#include "rooms/BedroomLayout.h"

using nlohmann::json;

namespace {

std::string toolFile(int tool) { return engine::numberedFile(BedroomLayout::kToolFormat, tool); }

class BedroomRealPackTest : public DriverPlay {
 protected:
  BedroomPlayer child_{runner()};
};

TEST_F(BedroomRealPackTest, AChildCleansTheBedroomFromLevelSelection) {
  openRoom(2, "RoomCleanning");

  ASSERT_TRUE(child_.cleanTheBedroom());
  for (int item : BedroomLayout::kTreatedWindowDirt) EXPECT_TRUE(child_.treated(item)) << "window dirt " << item;
  for (int tool = 1; tool <= BedroomLayout::kToolCount; ++tool) {
    EXPECT_EQ(node(toolFile(tool))["x"], -500) << "tool " << tool << " has left";
  }
  int completions = 0;
  int binSounds = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) {
    completions += event.value("file", "") == "completion.mp3";
    binSounds += event.value("file", "") == "dustbin.mp3";
  }
  EXPECT_EQ(binSounds, BedroomLayout::kLitterCount);
  // Two puddles and one window item burst on their own (the last of each tool
  // does not), and each of the three treatments.
  EXPECT_EQ(completions, 6);
  EXPECT_EQ(scene(), "RoomCleanning");
}

}  // namespace
