#pragma once

#include <string>
#include <vector>

#include "DriverHands.h"

// A child cleaning the kitchen through the driver, every stage as a child plays
// it, targets found in the scene: litter into the bin, the spray's run over the
// patches, each spot wetted and wiped, each kettle put in its outline. It looks
// before acting, so it also finishes a kitchen that random fingers have left in
// any state.
class KitchenChild : public DriverHands {
 public:
  using DriverHands::DriverHands;

  void binLitter();
  // The run has sprayed the patches once the third one's drop shows.
  bool patchDropShown();
  // Carries the spray onto a patch it sprays; the run then flies it by itself.
  Point startSprayRun();
  std::vector<json> spots();
  // Plays every stage still left; true when the room is clean and its tools gone.
  bool finishKitchen();

 private:
  int opacityOf(int id);
  // On screen and only breathing: ready to be picked.
  Point waitForRest(const std::string& file);
  // Down on the grip, then where the room put its probe says where the working area is.
  Point grab(Point grip);
  void lift(Point p);
  void runSpray();
  bool isWet(const json& spot);
  void wetSpots();
  void wipeSpots();
  void placeKettles();
};
