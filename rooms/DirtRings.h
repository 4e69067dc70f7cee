#pragma once

#include <span>
#include <vector>

namespace engine {
class Sprite;
}

// A set of dirt items with their indicator rings (ring i belongs to item i), as a
// tool or a litter stage sees them. Rings show only while their item can still be
// worked on; the rule for "still" is the caller's (an opacity test, a tag).
class DirtRings {
 public:
  enum class Change { Hide, Show, Leave };

  // `items` and `rings` are the room's own arrays, used from index 1; `numbers`
  // are the items of this set.
  DirtRings(std::span<engine::Sprite* const> items, std::span<engine::Sprite* const> rings, std::vector<int> numbers)
      : items_(items), rings_(rings), numbers_(std::move(numbers)) {}

  // Shows or hides the ring of every item of the set whose opacity is not 0 (or,
  // with `atLeast`, whose opacity is at least that).
  void change(Change change, int atLeast = 1) const;
  const std::vector<int>& numbers() const { return numbers_; }

 private:
  std::span<engine::Sprite* const> items_;
  std::span<engine::Sprite* const> rings_;
  std::vector<int> numbers_;
};
