#pragma once

#include <string>

#include "Box.h"

// How a room holds a tool: where the picture sits relative to the finger and
// where its probe is. Offsets are raw layer units, as the rooms give them.
class ToolGrip {
 public:
  std::string picture;
  Point anchor{0.5, 0.5};
  Point toolOffset{0, 0};   // tool position minus finger
  Point probeOffset{0, 0};  // probe centre minus finger
  double probeScale = 1.0;
  bool mirrored = false;

  Box toolBox(Point finger) const;
  Box probe(Point finger) const;
  // The probe's centre in the picture's own pixels (y up, unmirrored picture).
  Point probeInPicture() const;
  // A point given in the node's own space (children keep their places when
  // mirrored) expressed in unmirrored picture pixels.
  Point nodePointInPicture(Point node) const;
};
