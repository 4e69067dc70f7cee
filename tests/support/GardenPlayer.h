#pragma once

#include "RoomPlayer.h"
#include "rooms/GardenLayout.h"

// The garden: each litter item still lying about dragged from where it lies into
// the dust bin, then each tool taken where it rests and its working end rubbed
// over each of its dirty wall items until they are gone.
class GardenPlayer : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;

  // Its stages in order: the litter, then each tool's work as the stage of the
  // tool's number, then done.
  static constexpr int kLitterStage = 0;
  static constexpr int kDoneStage = GardenLayout::kToolCount + 1;

  bool playNextStage() override;
  bool isFinished() override;
  int currentStage() override;
  std::vector<json> needed() override;

  // True when every item ended in the bin.
  bool binTheLitter();
  // True when every wall dirt item is gone.
  bool cleanTheWalls();

 private:
  bool isBinned(int item);
  bool allBinned();
  // A point of the item that no later item (which would win the touch) covers.
  Point grip(int item);
  void waitForTheBinToStand();
  void carryToTheBin(int item);
  json wallNode(int item);
  bool isDirty(int item);
  // The first tool with dirty items left; 0 when the walls are clean.
  int currentTool();
  void cleanWith(int tool);
  void rubAway(int tool, int item);
};
