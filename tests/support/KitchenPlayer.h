#pragma once

#include <string>
#include <vector>

#include "RoomPlayer.h"

// The kitchen: litter into the bin, the spray's run over the patches, each spot
// wetted and wiped, each kettle put in its outline.
class KitchenPlayer : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;

  // Its stages, in order.
  enum class Stage { Litter, Patches, Wetting, Wiping, Kettles, Finished };

  bool playNextStage() override;
  bool isFinished() override;
  int currentStage() override;
  bool playUntil(Stage stage) { return RoomPlayer::playUntil(static_cast<int>(stage)); }
  std::vector<json> needed() override;

  void binLitter();
  // The run has sprayed the patches once the third one's drop shows.
  bool patchDropShown();
  // Carries the spray onto a patch it sprays; the run then flies it by itself.
  Point startSprayRun();
  std::vector<json> spots();
  // Plays every stage still left; true when the room is clean and its tools gone.
  bool finishKitchen() { return finish(); }

 private:
  int opacityOf(int id);
  // On screen and only breathing: ready to be picked.
  Point waitForRest(const std::string& file);
  // Down on the grip, then where the room put its probe says where the working area is.
  Point grab(Point grip);
  bool allBinned();
  bool allWet();
  bool allWiped();
  // The kettles in the tray, not yet put in their outlines.
  std::vector<json> kettlesLeft();
  void runSpray();
  bool isWet(const json& spot);
  void wetSpots();
  void wipeSpots();
  void placeKettles();
};
