/*
 * Provides the geometric checks for the room tests. The expect functions record a GoogleTest
 * failure and carry on, while the others return an answer for the test to judge.
 */
#include "RoomChecks.h"

#include <gtest/gtest.h>

#include "PackGeometry.h"

namespace room_checks {

void expectProbeOnWorkingEnd(const ToolGrip& grip) {
  SCOPED_TRACE(grip.picture);
  const Point centre = grip.probeInPicture();
  const Box end = PackGeometry::workingEnd(grip.picture);
  EXPECT_TRUE(end.contains(centre.x, centre.y))
      << "probe centre (" << centre.x << ", " << centre.y << ") outside the working end (" << end.x0 << ", " << end.y0
      << ")-(" << end.x1 << ", " << end.y1 << ")";
  // The probe is laid out in picture pixels here, with its centre taking the finger's place and no
  // offset.
  const Box probe = PackGeometry::probeBox(centre, {0, 0}, grip.probeScale);
  const Box painted = probe.clippedTo(end);
  // Rescales the painted share of the overlap to the whole probe: an 800 unit overlap, half
  // painted, in a 1600 unit probe gives 0.25. Without an overlap the share is 0 and the check
  // fails.
  const double share = PackGeometry::opaqueShare(grip.picture, painted) * painted.area() / probe.area();
  EXPECT_GE(share, 0.08) << "the probe hardly covers the painted working end";
}

std::optional<Point> fingerReaching(const ToolGrip& grip, const Box& target, const std::vector<Box>& avoid) {
  return PackGeometry::findFinger([&](Point f) {
    const Box probe = grip.probe(f);
    // Boxes are closed, so touching edges already count, both for reaching the target and for
    // hitting a box to avoid.
    if (!probe.intersects(target)) return false;
    for (const Box& b : avoid) {
      if (probe.intersects(b)) return false;
    }
    return true;
  });
}

void expectFingerSized(const std::string& what, const Box& box, double minimum) {
  EXPECT_GE(box.width(), minimum) << what;
  EXPECT_GE(box.height(), minimum) << what;
}

void expectTouchable(const std::string& what, const Box& box) {
  // A box wholly off screen clips to a negative width or height, which fails as well.
  const Box visible = box.clippedTo(kScreen);
  EXPECT_GE(visible.width(), 40) << what << " is mostly off screen";
  EXPECT_GE(visible.height(), 40) << what << " is mostly off screen";
}

bool pickableFirstHand(size_t index, const std::vector<Box>& boxes, bool higherWins) {
  const Box own = boxes[index].clippedTo(kScreen);
  // Samples every 2 units; a box wholly off screen yields no sample and so returns false.
  for (double y = own.y0; y <= own.y1; y += 2) {
    for (double x = own.x0; x <= own.x1; x += 2) {
      bool won = false;
      for (size_t j = 0; j < boxes.size() && !won; ++j) {
        // For item 1 of three, only box 2 can take the touch when higher wins, and only box 0
        // otherwise.
        const bool beats = higherWins ? j > index : j < index;
        won = beats && boxes[j].contains(x, y);
      }
      if (!won) return true;
    }
  }
  return false;
}

bool rayHits(Point from, double dx, double dy, const Box& box) {
  // Tests 101 evenly spaced points, both ends included. A 400 unit ray is sampled every 4 units,
  // so a thinner box may slip between two points.
  for (int i = 0; i <= 100; ++i) {
    if (box.contains(from.x + dx * i / 100, from.y + dy * i / 100)) return true;
  }
  return false;
}

}  // namespace room_checks
