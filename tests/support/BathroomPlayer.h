#pragma once

#include <vector>

#include "RoomPlayer.h"
#include "rooms/BathroomLayout.h"

// The bathroom: every tool dragged from where it rests, its working end rubbed
// over its stains with a zig-zag finger; the bottle carried to each stain it
// sprays, the towel over every sprayed stain.
class BathroomPlayer : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;

  // Its stages in order: each tool's work as the stage of the tool's number, then done.
  static constexpr int kDoneStage = BathroomLayout::kToolCount + 1;

  bool playNextStage() override;
  bool isFinished() override;
  int currentStage() override;
  std::vector<json> needed() override;

  // True when every stain is gone.
  bool cleanTheBathroom() { return finish(); }
  // The ring over the stain carries the done tag once the bottle has sprayed it.
  bool sprayed(int item);
  int opacity(int item);

 private:
  // Whether the work of `tool` on its stains is done (its finishing stroke aside).
  bool itemsDone(int tool);
  bool isOnScreen(int tool);
  // The first tool with work or its finishing stroke left; 0 when none.
  int currentTool();
  // The tool stands still where it rests: at most its pulse runs.
  Point waitForToolAtRest(int tool);
  // Picks the tool where it rests and carries its working end onto the stain.
  Point carryTo(int tool, int item);
  // Picks the tool where it rests and carries it so that its picture's middle lies
  // on the stain: what a child does where the working end alone does not clean
  // (a tool drawn from a placeholder picture of another size).
  Point carryBody(int tool, int item);
  // Zig-zags beside `finger` while the stain fades; whether it is gone.
  bool rubAway(int item, Point finger);
  // Lifts the finger; the stroke before finishes the tool if the rub has not already.
  void liftAfterStroke(Point finger);
  void rubTool(int tool, const std::vector<int>& items);
  // Carries the bottle to the stain; it flies there by itself under the lock.
  void spray(int item);
  // A tool whose stains are done finishes on its next stroke.
  void finishingStroke(int tool);
};
