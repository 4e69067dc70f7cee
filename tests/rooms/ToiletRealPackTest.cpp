// The toilet with the real asset pack, through the driver: from the launch to
// level selection, then the brush carried from the tray and rubbed over the dirt,
// the sponge over every bubble, and a tap on the flush handle, as a child would.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"
#include "ToiletPlayer.h"
#include "rooms/Bubbles.h"
#include "rooms/ToiletLayout.h"
#include "shell/GameState.h"

namespace {

class ToiletRealPackTest : public DriverPlay {
 protected:
  ToiletPlayer child_{runner()};
};

TEST_F(ToiletRealPackTest, AChildCleansTheToiletFromLevelSelection) {
  using namespace ToiletLayout;
  openRoom(kToilet, "ToilateView");
  run("audio");

  ASSERT_TRUE(child_.brush()) << "the brush could not rub the layer in";
  ASSERT_EQ(node("TV_mainTool_2.png")["opacity"], 255) << "the sponge is not lit";

  ASSERT_EQ(nodes(Bubbles::kFile).size(), static_cast<size_t>(kBubbleCount));
  ASSERT_TRUE(child_.spongeAndFlush()) << "the handle was never pressed";
  for (const json& bubble : nodes(Bubbles::kFile)) EXPECT_EQ(bubble["sx"], 1) << bubble.dump();
  run("wait 3.5");

  for (const json& bubble : nodes(Bubbles::kFile)) EXPECT_EQ(bubble["sx"], 0);
  for (int i = 1; i <= kDirtLayerCount; ++i) EXPECT_EQ(node("TV_Durt_" + std::to_string(i) + ".png")["sx"], 0);
  const json events = run("audio")["events"];
  EXPECT_EQ(effectsIn(events, "completion.mp3"), 4);
  EXPECT_EQ(effectsIn(events, "pouring_water.mp3"), 1);
  EXPECT_EQ(nodes("ToolComplete.plist").size(), 4u);
  EXPECT_EQ(scene(), "ToilateView");
  EXPECT_TRUE(run("state")["input"].get<bool>());
}

}  // namespace
