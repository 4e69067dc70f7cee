/*
 * Derives tool and probe boxes from the finger position and fixed offsets, with the tool picture
 * at scale 1.
 */
#include "ToolGrip.h"

#include "PackGeometry.h"

Box ToolGrip::toolBox(Point finger) const {
  return PackGeometry::spriteBox(picture, {finger.x + toolOffset.x, finger.y + toolOffset.y}, anchor);
}

Box ToolGrip::probe(Point finger) const { return PackGeometry::probeBox(finger, probeOffset, probeScale); }

Point ToolGrip::probeInPicture() const {
  // The finger cancels out of the difference, so the origin serves.
  const Box box = toolBox({0, 0});
  return nodePointInPicture({probeOffset.x - box.x0, probeOffset.y - box.y0});
}

Point ToolGrip::nodePointInPicture(Point node) const {
  if (!mirrored) return node;
  // In a mirrored picture 100 wide, node x 30 is picture x 70.
  return {PackGeometry::size(picture).x - node.x, node.y};
}
