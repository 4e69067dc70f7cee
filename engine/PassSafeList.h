#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

// Entries (each with a `bool alive`) that callbacks may add and remove while a
// pass over them runs, as actions, scheduled calls and listeners do to their own
// managers. A removed entry is marked dead at once, so the pass skips it, and is
// erased when the outermost pass ends; an entry added during a pass waits for
// the next one. Entries never move while a pass runs.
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

  void add(Entry entry) { entries_.push_back(std::move(entry)); }

  // Marks every live entry that `matches` dead, then hands it to `removed`.
  template <typename Matches, typename Removed>
  void removeIf(Matches matches, Removed removed) {
    for (Entry& entry : entries_) {
      if (!entry.alive || !matches(entry)) continue;
      entry.alive = false;
      removed(entry);
    }
    sweepIfFree();
  }
  template <typename Matches>
  void removeIf(Matches matches) {
    removeIf(matches, [](Entry&) {});
  }

  // Visits the entries alive when the pass reaches them, of those there when it began.
  template <typename Visit>
  void pass(Visit visit) {
    const Hold hold(*this);
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].alive) visit(entries_[i]);
    }
  }

  // Every entry, dead ones not yet erased included.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }

 private:
  void sweepIfFree() {
    if (holds_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.alive; });
  }

  std::deque<Entry> entries_;
  int holds_ = 0;
};

}  // namespace engine
