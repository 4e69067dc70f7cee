// The toilet with the real asset pack, through the driver: from the launch to
// level selection, then the brush carried from the tray and rubbed over the dirt,
// the sponge over every bubble, and a tap on the flush handle, as a child would.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"
#include "rooms/Bubbles.h"
#include "rooms/ToiletLayout.h"
#include "shell/GameState.h"

namespace {

constexpr int kMaxRubMoves = 3000;

class ToiletRealPackTest : public DriverPlay {
 protected:
  static Point scenePlace(const json& n) { return {n["wx"].get<double>(), n["wy"].get<double>()}; }
  int layerOpacity() { return node("TV_Durt_2.png")["opacity"]; }

  // Picks the tool where it rests in the tray and carries its working end to `target`.
  Point carry(engine::Vec2 probeOffset, Point from, Point target) {
    const Point finger{target.x - probeOffset.x, target.y - probeOffset.y};
    run(at("down", from));
    slide(from, finger, 20);
    return finger;
  }
  // A little zig-zag around `finger`.
  void zigzag(Point finger, int moves) {
    for (int i = 0; i < moves; ++i) {
      run(at("move", {finger.x + ((i % 4 < 2) ? 15 : -15), finger.y + ((i % 8 < 4) ? 8 : -8)}));
      run("frames 1");
    }
  }
};

TEST_F(ToiletRealPackTest, AChildCleansTheToiletFromLevelSelection) {
  using namespace ToiletLayout;
  openRoom(kToilet, "ToilateView");
  // The tray slides in; the brush is taken where it rests.
  run("wait 2.0");
  run("audio");

  const Point brush = centre(node("TV_mainTool_1.png"));
  Point finger = carry(kBrushProbeOffset, brush, centre(node("TV_Durt_2.png")));
  for (int moves = 0; moves < kMaxRubMoves && layerOpacity() < 255; moves += 10) zigzag(finger, 10);
  ASSERT_EQ(layerOpacity(), 255) << "the brush could not rub the layer in";
  zigzag(finger, 1);
  run(at("up", finger));
  run("wait 1.0");
  ASSERT_EQ(node("TV_mainTool_2.png")["opacity"], 255) << "the sponge is not lit";

  // The sponge goes round the bubbles, where they wait unseen.
  const json bubbles = nodes(Bubbles::kFile);
  ASSERT_EQ(bubbles.size(), static_cast<size_t>(kBubbleCount));
  Point from = centre(node("TV_mainTool_2.png"));
  run(at("down", from));
  for (const json& bubble : bubbles) {
    const Point place = scenePlace(bubble);
    finger = {place.x - kSpongeProbeOffset.x, place.y - kSpongeProbeOffset.y};
    slide(from, finger, 8);
    zigzag(finger, 4);
    from = finger;
  }
  run("wait 1.0");
  // One more stroke, ending on the flush handle: that release flushes.
  const Point onHandle = centre(node(kFlushFile));
  slide(from, onHandle, 10);
  run(at("up", onHandle));
  run("frames 1");
  for (const json& bubble : nodes(Bubbles::kFile)) EXPECT_EQ(bubble["sx"], 1) << bubble.dump();
  ASSERT_EQ(nodes(kFlushedFile).size(), 1u) << "the handle was never pressed";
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
