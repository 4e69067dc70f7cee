#pragma once

#include <string>

#include "DriverHands.h"

// A child cleaning the bedroom through the driver: every litter item carried from
// where it lies into the bin, every tool picked where it rests and its working
// end rubbed over its dirt, and tool 3 picked up again beside each item it treated.
class BedroomPlayer : public DriverHands {
 public:
  using DriverHands::DriverHands;

  // True when every tool has done its work.
  bool cleanTheBedroom();
  bool treated(int item);

 private:
  // The bedroom's tools do not pulse: at rest nothing moves them.
  Point waitForToolAtRest(int tool);
  void binLitter(int item);
  // Picks the tool where it rests and carries its working end onto the dirt.
  Point carry(int tool, const std::string& dirt);
  // Zig-zags 20 units either side of the finger until the dirt is gone, then lets go.
  void rubAway(int tool, const std::string& dirt);
  // Carries tool 3 to the item; it flies beside it by itself, and is let go there.
  void treat(int item);
};
