#pragma once

#include <string>

#include "RoomPlayer.h"
#include "rooms/BedroomLayout.h"

// The bedroom: every litter item carried from where it lies into the bin, every
// tool picked where it rests and its working end rubbed over its dirt, and tool 3
// picked up again beside each item it treated.
class BedroomPlayer : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;

  // Its stages in order: the litter, then each tool's work as the stage of the
  // tool's number, then done.
  static constexpr int kLitterStage = 0;
  static constexpr int kDoneStage = BedroomLayout::kToolCount + 1;

  bool playNextStage() override;
  bool isFinished() override;
  int currentStage() override;
  std::vector<json> needed() override;

  // True when every tool has done its work and left.
  bool cleanTheBedroom() { return finish(); }
  bool treated(int item);

 private:
  bool isBinned(int item);
  bool allBinned();
  // A point of the item that no lower-numbered item (which would win the touch) covers.
  Point grip(int item);
  void binLitter(int item);
  bool isClean(const std::string& dirt) { return node(dirt)["opacity"] == 0; }
  // The tool whose work is left, 0 when all is done.
  int currentTool();
  // Picks the tool where it rests and carries its working end onto the dirt.
  Point carryTool(int tool, const std::string& dirt);
  // Zig-zags beside the finger until the dirt is gone, then lets go.
  void rubAway(int tool, const std::string& dirt);
  // Carries tool 3 to the item; it flies beside it by itself, and is let go there.
  void treat(int item);
};
