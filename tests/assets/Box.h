#pragma once

#include <algorithm>

#include "shell/DesignGrid.h"

// An axis-aligned box in design units, y up, closed on all sides (as the
// engine's contains-point and intersects tests treat boxes).
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  double centerX() const { return (x0 + x1) / 2; }
  double centerY() const { return (y0 + y1) / 2; }
  bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool intersects(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  Box shifted(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
  Box clippedTo(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool empty() const { return x1 < x0 || y1 < y0; }
  double area() const { return empty() ? 0 : width() * height(); }
};

struct Point {
  double x = 0, y = 0;
};

inline const Box kScreen{0, 0, kLandscapeDesignSize.width, kLandscapeDesignSize.height};
