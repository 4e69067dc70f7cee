/*
 * Derives every due time from a start and a count of frames run, so restarting resets both
 * together.
 */
#include "hosts/common/FrameClock.h"

FrameClock::FrameClock(std::uint64_t countsPerSecond, std::uint64_t now)
    : countsPerSecond_(countsPerSecond > 0 ? countsPerSecond : 1), start_(now) {}

// Computed from the start every time, so frame lengths never drift.
std::uint64_t FrameClock::dueAt(std::uint64_t frame) const {
  const std::uint64_t seconds = frame / kFramesPerSecond;
  const std::uint64_t rest = frame % kFramesPerSecond;
  // Whole seconds are split off first because frame * countsPerSecond_ would overflow far sooner
  // with a fine clock.
  return start_ + seconds * countsPerSecond_ + rest * countsPerSecond_ / kFramesPerSecond;
}

int FrameClock::framesDue(std::uint64_t now) {
  int due = 0;
  while (now >= dueAt(framesRun_ + 1) && due < kMostFramesAtOnce) {
    ++framesRun_;
    ++due;
  }
  // Still behind after the most frames allowed: the backlog is forgotten and the next frame is due
  // one frame from now.
  if (now >= dueAt(framesRun_ + 1)) restart(now);
  return due;
}

void FrameClock::restart(std::uint64_t now) {
  start_ = now;
  framesRun_ = 0;
}

std::uint32_t FrameClock::millisecondsToNextFrame(std::uint64_t now) const {
  const std::uint64_t next = dueAt(framesRun_ + 1);
  if (now >= next) return 0;
  // At 1000000 counts a second, 16666 counts left give 17 ms.
  return static_cast<std::uint32_t>(((next - now) * 1000 + countsPerSecond_ - 1) / countsPerSecond_);
}
