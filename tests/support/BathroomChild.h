#pragma once

#include <vector>

#include "DriverHands.h"

// A child cleaning the bathroom through the driver: every tool dragged from where
// it rests, its working end rubbed over its stains with a zig-zag finger; the
// bottle carried to each stain it sprays, the towel over every sprayed stain.
class BathroomChild : public DriverHands {
 public:
  using DriverHands::DriverHands;

  // True when every stain is gone.
  bool cleanTheBathroom();
  // The ring over the stain carries the done tag once the bottle has sprayed it.
  bool sprayed(int item);
  int opacity(int item);

 private:
  // The tool stands still where it rests: only its pulse runs.
  Point waitForToolAtRest(int tool);
  // Picks the tool where it rests and carries its working end onto the stain.
  Point carry(int tool, int item);
  // Picks the tool where it rests and carries it so that its picture's middle lies
  // on the stain: what a child does where the working end alone does not clean
  // (a tool drawn from a placeholder picture of another size).
  Point carryBody(int tool, int item);
  // Zig-zags 20 units either side of `finger` while the stain fades; whether it is gone.
  bool rubAway(int item, Point finger);
  // Lifts the finger; the stroke before finishes the tool if the rub has not already.
  void lift(Point finger);
  void rubTool(int tool, const std::vector<int>& items);
  // Carries the bottle to the stain; it flies there by itself under the lock.
  void spray(int item);
};
