#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Box.h"

// Boxes of the pack's pictures as the rooms place them: the real PNG sizes,
// positions in design points (y up), anchors as fractions of the size.
class PackGeometry {
 public:
  // A numbered picture name from a layout's format such as "SettingItem%d.png".
  static std::string numbered(const char* format, int number);
  static Point size(const std::string& picture);
  static Box spriteBox(const std::string& picture, Point pos, Point anchor = {0.5, 0.5}, double scale = 1.0);
  // The probe "CommonDummy.png" centred at finger + offset.
  static Box probeBox(Point finger, Point offset, double scale = 1.0);
  // The part of a tool picture that cleans (art/working-ends.tsv), picture pixels, y up.
  static Box workingEnd(const std::string& picture);
  // Share of the pixels inside a box (picture pixels, y up) that are clearly painted.
  static double opaqueShare(const std::string& picture, const Box& area);
  static double alphaAt(const std::string& picture, int x, int yUp);
  // A finger position on screen (a grid of `step` units) for which `ok` holds.
  static std::optional<Point> findFinger(const std::function<bool(Point)>& ok, double step = 4);
};
