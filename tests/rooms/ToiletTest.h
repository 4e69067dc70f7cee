#pragma once

#include <array>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "ToiletPlayer.h"
#include "engine/Sprite.h"
#include "rooms/ToilateView.h"
#include "rooms/ToiletLayout.h"
#include "shell/DesignGrid.h"

// The toilet on the virtual clock with the fixture pictures of
// tests/fixtures/rooms: dirt layers 200 x 160, probe 60 x 60, bubbles 30 x 30,
// brush and sponge 100 x 100, handle 100 x 50. The fingers below follow from
// those sizes and the room's layout; with kScaledWindow every design point and
// picture is stretched to (2, 1.5) while the probe offsets stay raw.
class ToiletTest : public RoomFixture {
 protected:
  static constexpr int kBubbles = ToiletLayout::kBubbleCount;
  static constexpr double kFrame = 1.0 / 60.0;

  explicit ToiletTest(engine::Size window = kLandscapeDesignSize) : RoomFixture(window) {}

  void SetUp() override {
    RoomFixture::SetUp();
    room_ = runRoom<ToilateView>();
    ASSERT_NE(room_, nullptr);
    findNodes();
  }

  ToilateView& room() const { return *room_; }

  static engine::Vec2 design(engine::Vec2 p) { return designPoint(p.x, p.y); }
  // On the tools where they rest in the tray, once it has slid in.
  static engine::Vec2 onTool(int tool) {
    return design(ToiletLayout::kTraySlotPoints[tool]) + (tool == 1 ? engine::Vec2{0, 20} : engine::Vec2{-30, -20});
  }
  // The brush's probe on the middle of dirt layer 2.
  static engine::Vec2 brushOnDirt() {
    return design(ToiletLayout::kDirtLayerPoints[ToiletLayout::kRubbedInLayer]) - ToiletLayout::kBrushProbeOffset;
  }
  // The sponge's probe on bubble j, and on that one only.
  static engine::Vec2 spongeOn(int bubble) {
    return design(ToiletLayout::kBubblePoints[bubble]) - ToiletLayout::kSpongeProbeOffset;
  }
  static engine::Vec2 onHandle() { return design(ToiletLayout::kFlushPoint); }
  // Where neither the probe of a tool nor the finger meets anything.
  static engine::Vec2 nowhere() { return design({150, 650}); }

  void waitForTray() { secondsUntil(ToiletLayout::kTrayWaitSeconds + ToiletLayout::kTraySlideSeconds); }
  // The room's player plays the stages before `stage`.
  void playTo(ToiletPlayer::Stage stage) {
    ToiletPlayer player(driverRun());
    ASSERT_TRUE(player.playUntil(stage)) << "stage " << player.currentStage() << " instead of " << stage;
  }
  // The player's sponge round every bubble until the last has grown, its finger
  // still down: the next move finishes the sponge.
  void playSpongeUntilFull() { ToiletPlayer(driverRun()).spongeTheBubbles(); }

  static int stopAlls(const Calls& calls) {
    int count = 0;
    for (const auto& call : calls) count += call.op == "stopAll";
    return count;
  }
  // The praise voices among the calls, in order.
  static std::vector<std::string> praiseHeard(const Calls& calls) {
    std::vector<std::string> heard;
    for (const auto& call : calls) {
      for (int r = 1; r <= ToiletLayout::kPraiseVoiceCount; ++r) {
        if (call.op == "effect" && call.file == ToiletLayout::kPraiseVoices[r]) heard.push_back(call.file);
      }
    }
    return heard;
  }

  engine::Node* tray = nullptr;
  std::array<engine::Sprite*, 3> tools{};
  std::array<engine::Sprite*, 3> dirt{};
  std::array<engine::Sprite*, kBubbles + 1> bubbles{};
  engine::Sprite* handle = nullptr;
  engine::Sprite* probe = nullptr;
  engine::Sprite* hand = nullptr;
  engine::Sprite* arrow = nullptr;
  engine::Sprite* background = nullptr;

 private:
  static engine::Sprite* sprite(engine::Node* node) { return dynamic_cast<engine::Sprite*>(node); }
  void findNodes() {
    tray = toolTray(room_);
    ASSERT_NE(tray, nullptr);
    for (int k = 1; k <= 2; ++k) {
      tools[k] = sprite(childNamed(tray, "TV_mainTool_" + std::to_string(k) + ".png"));
      dirt[k] = sprite(childNamed(room_, "TV_Durt_" + std::to_string(k) + ".png"));
    }
    const auto found = childrenNamed(room_, "shampoo_Bubbles.png");
    ASSERT_EQ(found.size(), static_cast<size_t>(kBubbles));
    for (int j = 1; j <= kBubbles; ++j) bubbles[j] = sprite(found[j - 1]);
    handle = sprite(childNamed(room_, ToiletLayout::kFlushFile));
    probe = sprite(childNamed(room_, "CommonDummy.png"));
    hand = sprite(childNamed(room_, ToiletLayout::kHandHintFile));
    arrow = sprite(childNamed(room_, ToiletLayout::kArrowHintFile));
    background = sprite(childNamed(room_, ToiletLayout::kBackground));
  }

  ToilateView* room_ = nullptr;
};
