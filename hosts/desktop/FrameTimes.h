#pragma once

#include <cstdint>
#include <string>

// How late each shown frame was: from the moment it fell due to the moment it was
// presented. Under one frame (16.7 ms) means none was dropped. Kept per screen,
// so a first visit's cost shows on the screen that paid it.
class FrameTimes {
 public:
  explicit FrameTimes(std::uint64_t countsPerSecond) : countsPerSecond_(countsPerSecond) {}

  // A frame presented at `presentedAt` that fell due at `dueAt` and was begun at
  // `begunAt`, after `framesRun` game frames (more than one: the others were never
  // shown). The time from beginning to present is the frame's own work.
  void presented(const std::string& screen, std::uint64_t dueAt, std::uint64_t begunAt, std::uint64_t presentedAt,
                 int framesRun);
  // One line about the screen measured until now, or "" before the first frame.
  std::string summary() const;
  const std::string& screen() const { return screen_; }
  double longestMilliseconds() const { return longest_; }
  long long dropped() const { return dropped_; }

 private:
  std::uint64_t countsPerSecond_;
  std::string screen_;
  long long frames_ = 0;
  long long dropped_ = 0;
  double longest_ = 0;
  double longestWork_ = 0;
};
