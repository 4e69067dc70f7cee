#pragma once

#include "RoomPlayer.h"

// The sink: the tool taken where it rests and its brush head rubbed over the
// basin until the bubbles swell, then a tap on the tap the arrow points at.
class SinkPlayer : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;

  // Its stages in order: the scrubbing to a finish, the water, then done.
  enum Stage { kScrubbing, kWatering, kDone };

  bool playNextStage() override;
  bool isFinished() override;
  int currentStage() override;
  std::vector<json> needed() override;
  std::vector<std::string> pressables() override;

  // Scrubs until the lather is full, and one stroke more; true when it is full.
  bool scrubTheBasin();
  // Waits until the tap answers, and taps it; does nothing when it never does.
  void runTheWater();
  int latherOpacity();

 private:
  // The tool by either of its pictures (resting or in use).
  json tool();
  bool isClean();
  // A finish sets the bubbles swelling, after a wait, until the next wash.
  bool showsTheFinish();
  // The tool has glided in and stands still.
  Point waitForToolAtRest();
};
