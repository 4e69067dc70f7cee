#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Entries (each with a `bool alive` and an `owner` pointer) that callbacks may add
// and remove while a pass over them runs, as actions, scheduled calls and listeners
// do to their own managers. A removed entry is marked dead at once, so the pass
// skips it, and is erased when the outermost pass ends; an entry added during a
// pass waits for the next one. Entries never move while a pass runs.
//
// Each owner's entries are indexed, so removing one node's entries costs what
// that node has, not what everyone has: a scene of many nodes ends in linear time.
template <typename Entry>
class PassSafeList {
 public:
  // Holds the erasing of dead entries for as long as it lives.
  class [[nodiscard]] Hold {
   public:
    explicit Hold(PassSafeList& list) : list_(list) { ++list_.holds_; }
    ~Hold() {
      --list_.holds_;
      list_.sweepIfFree();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    PassSafeList& list_;
  };

  void add(Entry entry) {
    const std::uint64_t serial = nextSerial_++;
    byOwner_[ownerOf(entry)].push_back(serial);
    slots_.push_back({serial, std::move(entry)});
    ++version_;
  }

  // Marks every live entry that `matches` dead, then hands it to `removed`.
  template <typename Matches, typename Removed>
  void removeIf(Matches matches, Removed removed) {
    for (Slot& slot : slots_) {
      if (!slot.entry.alive || !matches(slot.entry)) continue;
      slot.entry.alive = false;
      removed(slot.entry);
    }
    sweepIfFree();
  }
  template <typename Matches>
  void removeIf(Matches matches) {
    removeIf(matches, [](Entry&) {});
  }

  // Marks the live entries of `owner` dead, then hands each to `removed`; looks at
  // no other owner's entries. Dead entries are erased once they are half the list.
  template <typename Removed>
  void removeOwnedBy(const void* owner, Removed removed) {
    auto found = byOwner_.find(owner);
    if (found == byOwner_.end()) return;
    const std::vector<std::uint64_t> serials = std::move(found->second);
    byOwner_.erase(found);
    for (const std::uint64_t serial : serials) {
      Entry* entry = find(serial);
      if (!entry || !entry->alive) continue;
      entry->alive = false;
      ++dead_;
      removed(*entry);
    }
    if (dead_ * 2 >= slots_.size()) sweepIfFree();
  }
  void removeOwnedBy(const void* owner) {
    removeOwnedBy(owner, [](Entry&) {});
  }

  bool hasLiveEntryOf(const void* owner) const {
    auto found = byOwner_.find(owner);
    if (found == byOwner_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [this](std::uint64_t serial) {
      const Slot* slot = find(serial);
      return slot && slot->entry.alive;
    });
  }

  // Visits the entries alive when the pass reaches them, of those there when it began.
  template <typename Visit>
  void pass(Visit visit) {
    const Hold hold(*this);
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (slots_[i].entry.alive) visit(slots_[i].entry);
    }
  }

  // Every entry, dead ones not yet erased included.
  template <typename Visit>
  void forEach(Visit visit) {
    for (Slot& slot : slots_) visit(slot.entry);
  }
  template <typename Visit>
  void forEach(Visit visit) const {
    for (const Slot& slot : slots_) visit(slot.entry);
  }
  std::size_t size() const { return slots_.size(); }
  // Changes whenever entries are added or erased (and so may have moved).
  std::uint64_t version() const { return version_; }

 private:
  struct Slot {
    std::uint64_t serial;
    Entry entry;
  };

  static const void* ownerOf(const Entry& entry) { return static_cast<const void*>(entry.owner); }

  // Slots stay in serial order, so an entry is found by bisection.
  const Slot* find(std::uint64_t serial) const {
    auto at = std::lower_bound(slots_.begin(), slots_.end(), serial,
                               [](const Slot& slot, std::uint64_t wanted) { return slot.serial < wanted; });
    return at != slots_.end() && at->serial == serial ? &*at : nullptr;
  }
  Entry* find(std::uint64_t serial) {
    const Slot* slot = std::as_const(*this).find(serial);
    return slot ? &const_cast<Slot*>(slot)->entry : nullptr;
  }

  void sweepIfFree() {
    if (holds_ != 0) return;
    const std::size_t before = slots_.size();
    std::erase_if(slots_, [this](const Slot& slot) {
      if (slot.entry.alive) return false;
      forgetSerial(slot);
      return true;
    });
    dead_ = 0;
    if (slots_.size() != before) ++version_;
  }

  void forgetSerial(const Slot& slot) {
    auto found = byOwner_.find(ownerOf(slot.entry));
    if (found == byOwner_.end()) return;
    std::erase(found->second, slot.serial);
    if (found->second.empty()) byOwner_.erase(found);
  }

  std::deque<Slot> slots_;
  std::unordered_map<const void*, std::vector<std::uint64_t>> byOwner_;
  std::uint64_t nextSerial_ = 0;
  std::uint64_t version_ = 0;
  std::size_t dead_ = 0;
  int holds_ = 0;
};

}  // namespace engine
