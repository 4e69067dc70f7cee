#pragma once

#include <vector>

#include "RoomFixture.h"
#include "SinkPlayer.h"
#include "engine/Vec2.h"
#include "rooms/ShinkView.h"
#include "rooms/SinkLayout.h"

// The sink on the virtual clock with the fixture pictures of tests/fixtures/rooms,
// at the pack's own sizes: stains 100 x 84 inside a lather of 460 x 290, the tap
// 210 x 160, the tool 196 x 180 (anchor (0.5, 0.2)), the probe 60 x 60. The
// fingers below follow from those sizes and the room's layout.
class SinkTest : public RoomFixture {
 protected:
  // On the resting tool, and on the hand hint's start.
  static constexpr engine::Vec2 kOnRestingTool{104, 200};
  // The probe then lies in the middle of the lather.
  static constexpr engine::Vec2 kScrubbing{607, 271};
  static constexpr engine::Vec2 kOnTap{522, 595};
  static constexpr engine::Vec2 kNowhere{850, 600};
  static constexpr double kFrame = 1.0 / 60.0;

  SinkTest() = default;
  void SetUp() override;

  ShinkView& room() const { return *room_; }
  engine::Sprite* tool() const { return tool_; }
  engine::Sprite* tap() const { return tap_; }
  engine::Sprite* item(int i) const;
  engine::Sprite* lather() const { return item(SinkLayout::kLatherItem); }
  std::vector<engine::Sprite*> bubbles() const;
  engine::Sprite* handHint() const;
  engine::Sprite* arrowHint() const;
  engine::ParticleSystem* shower() const;

  // The tool has glided in and stopped.
  void waitForTheTool();
  // The room's player plays the stages before `stage`; for kWatering it scrubs
  // to the finish and lifts the finger right after the finishing move.
  void playTo(SinkPlayer::Stage stage);
  // A tap on the tap, released inside it: the water runs from the release.
  void tapTheTap();

 private:
  ShinkView* room_ = nullptr;
  engine::Sprite* tool_ = nullptr;
  engine::Sprite* tap_ = nullptr;
};
