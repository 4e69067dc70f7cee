/*
 * Looks a window size up in a small table of phone sizes and falls back to the design grid size
 * when no row matches.
 */
#include "shell/ScreenClass.h"

#include <array>

#include "shell/DesignGrid.h"

namespace {

struct Row {
  float width, height;
  bool largePhone;
};

// Landscape sizes; the portrait table is the same with the sides swapped.
constexpr std::array<Row, 4> kPhoneRows = {{
    {568, 320, false},
    {2208, 1242, true},
    {1334, 750, true},
    {1136, 640, false},
}};

}  // namespace

ScreenClass ScreenClass::classify(float width, float height) {
  ScreenClass result;
  result.landscape = width > height;
  result.screenSize = result.landscape ? kLandscapeDesignSize : kPortraitDesignSize;
  for (const Row& row : kPhoneRows) {
    const float rowWidth = result.landscape ? row.width : row.height;
    // The sides are swapped for portrait, so 750 x 1334 matches the 1334 x 750 row and yields 320
    // x 480. A square window counts as portrait.
    const float rowHeight = result.landscape ? row.height : row.width;
    if (width == rowWidth && height == rowHeight) {
      result.phone = true;
      result.largePhone = row.largePhone;
      result.screenSize = result.landscape ? engine::Size{480, 320} : engine::Size{320, 480};
      break;
    }
  }
  return result;
}
