#pragma once

#include <cstdint>

// Turns the real clock into whole game frames of exactly 1/60 s. A host that
// falls far behind (a stalled machine, a modal dialog) runs a few frames and
// drops the rest instead of racing to catch up.
class FrameClock {
 public:
  static constexpr std::uint64_t kFramesPerSecond = 60;
  static constexpr int kMostFramesAtOnce = 4;

  FrameClock(std::uint64_t countsPerSecond, std::uint64_t now);

  // The frames that have come due since the last call; counts them as run.
  int framesDue(std::uint64_t now);
  // Forgets time that passed while nothing ran.
  void restart(std::uint64_t now);
  // How long the host may wait before the next frame is due, rounded up: a wait
  // that ends a little late beats one that polls through the last millisecond.
  std::uint32_t millisecondsToNextFrame(std::uint64_t now) const;
  // When the next frame is due, in the clock's counts.
  std::uint64_t nextFrameAt() const { return dueAt(framesRun_ + 1); }
  std::uint64_t countsPerSecond() const { return countsPerSecond_; }

 private:
  std::uint64_t dueAt(std::uint64_t frame) const;

  std::uint64_t countsPerSecond_;
  std::uint64_t start_;
  std::uint64_t framesRun_ = 0;
};
