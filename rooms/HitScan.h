#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/Rect.h"

namespace engine {
class Sprite;
}

// Which dirt items a working area (the probe's box, or a tool's own) reaches on
// one move event. The bathroom and the sink step only the first item in their
// order; the garden, the bedroom and the kitchen's towel step every one.
class HitScan {
 public:
  // The items still to be worked on; rooms say what "done" means for each.
  using Workable = std::function<bool(int)>;

  // The first number of `order` whose item meets `area` and is workable, 0 for none.
  static int firstHit(const engine::Rect& area, std::span<engine::Sprite* const> items, std::span<const int> order,
                      const Workable& workable);
  // Every such number, in `order`.
  static std::vector<int> allHits(const engine::Rect& area, std::span<engine::Sprite* const> items,
                                  std::span<const int> order, const Workable& workable);

 private:
  static bool reaches(const engine::Rect& area, const engine::Sprite* item);
};
