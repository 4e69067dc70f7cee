#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DriverHands.h"

// A child who knows nothing of the room: it reads the scene and tries what a
// child tries. It picks up what stands on screen at full opacity; what follows
// the finger is held. Something held goes into the dust bin when one comes in,
// else its working end (where the room's probe goes) is rubbed zig-zag over each
// ring it lights, or, with no rings, over every prop, until nothing changes any
// more. When no pick changes anything, it taps each prop. The room is finished
// when neither picking nor tapping changes anything any more.
class GenericChild : public DriverHands {
 public:
  using DriverHands::DriverHands;

  // True when a round changed nothing before the rounds ran out.
  bool clean();

 private:
  struct Sprite {
    int id;
    std::string image;
    Point centre;
    json node;
  };
  // What the room shows, the settings panel and the background left out.
  std::vector<Sprite> props();
  // Everything that can change when the room is worked on, by node id.
  std::string signature();
  bool isPickable(const json& n) const;
  // Puts a finger down on `at` and moves it a little; the id of what follows it, or -1.
  int pickUp(Point at);
  // The dust bin is on its way in, or stands in: what is held is litter.
  bool binComesIn();
  void intoTheBin();
  // Tries to pick the prop up and, when something follows, works with it; false when nothing did.
  bool tryToPick(int id);
  void liftAway();
  bool ringsShown();
  // Taps each prop until one tap changes the room; false when none does.
  bool tapChangesSomething();
  void workWith(int held);
  // Rubs the working end over `target` until it stops changing; false when the tool left.
  bool rubOver(int held, const Sprite& target);
  // The target's picture, opacity, tag and scale, and its children's, as far as no action is changing them.
  std::string stateOf(int id);
  static Sprite under(const json& ring, const std::vector<Sprite>& all);
  bool isHeld(int held);
  void settle();

  // Tools with nothing left to do, and tools a burst cheered for.
  std::set<int> spent_, cheered_;
  Point finger_{};
  double probeDx_ = 0, probeDy_ = 0;
};
