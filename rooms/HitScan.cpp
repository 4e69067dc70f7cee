/*
 * Tests item boxes against the working area in the caller's order.
 */
#include "rooms/HitScan.h"

#include "engine/Sprite.h"

bool HitScan::reaches(const engine::Rect& area, const engine::Sprite* item) {
  // An empty slot is never reached, so `workable` is not asked about it.
  return item && area.intersectsRect(item->boundingBox());
}

int HitScan::firstHit(const engine::Rect& area, std::span<engine::Sprite* const> items, std::span<const int> order,
                      const Workable& workable) {
  for (int number : order) {
    if (reaches(area, items[number]) && workable(number)) return number;
  }
  // 0 can mean none because items are numbered from 1.
  return 0;
}

std::vector<int> HitScan::allHits(const engine::Rect& area, std::span<engine::Sprite* const> items,
                                  std::span<const int> order, const Workable& workable) {
  std::vector<int> hits;
  for (int number : order) {
    if (reaches(area, items[number]) && workable(number)) hits.push_back(number);
  }
  return hits;
}
