#pragma once

#include "DriverHands.h"

// A child cleaning the sink through the driver: the tool taken where it rests
// and its brush head rubbed over the basin until the bubbles swell, then a tap
// on the tap the arrow points at.
class SinkChild : public DriverHands {
 public:
  using DriverHands::DriverHands;

  // Scrubs until the lather is full; true when it is.
  bool scrubTheBasin();
  void runTheWater() { tapOn("SV_Tap_1.png"); }
  int latherOpacity();

 private:
  // The tool has glided in and stands still.
  Point waitForToolAtRest();
};
