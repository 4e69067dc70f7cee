/*
 * Scans a room's sprites from 1 to count and keeps those under the point that are opaque enough
 * and not skipped. A pick is the last entry of that list.
 */
#include "rooms/ToolPick.h"

#include "engine/Sprite.h"

std::vector<int> ToolPick::hits(std::span<engine::Sprite* const> sprites, int count, engine::Vec2 point,
                                const Rule& rule) {
  std::vector<int> found;
  for (int number = 1; number <= count; ++number) {
    // The array needs count + 1 entries, as slot 0 is left unread.
    const engine::Sprite* sprite = sprites[number];
    if (!sprite || (rule.skip && rule.skip(number))) continue;
    if (!sprite->boundingBox().containsPoint(point) || sprite->opacity() < rule.threshold) continue;
    found.push_back(number);
    if (rule.order == Order::FirstHit) break;
  }
  return found;
}

int ToolPick::pick(std::span<engine::Sprite* const> sprites, int count, engine::Vec2 point, const Rule& rule) {
  const std::vector<int> found = hits(sprites, count, point, rule);
  return found.empty() ? 0 : found.back();
}
