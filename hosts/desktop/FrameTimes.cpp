/*
 * Keeps the counts and worst times of one screen and starts again from zero when another name
 * comes in, so summary must be read before the next screen's first frame is recorded.
 */
#include "hosts/desktop/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace {

// Gives 0 unless the end is later, since the unsigned difference would wrap; 500 counts at 100000
// a second are 5 ms.
double milliseconds(std::uint64_t from, std::uint64_t to, std::uint64_t countsPerSecond) {
  return to > from ? static_cast<double>(to - from) * 1000.0 / static_cast<double>(countsPerSecond) : 0.0;
}

}  // namespace

void FrameTimes::presented(const std::string& screen, std::uint64_t dueAt, std::uint64_t begunAt,
                           std::uint64_t presentedAt, int framesRun) {
  if (screen != screen_) {
    screen_ = screen;
    frames_ = dropped_ = 0;
    longest_ = longestWork_ = 0;
  }
  ++frames_;
  // Three game frames for one picture make two dropped; zero game frames add none.
  dropped_ += std::max(framesRun - 1, 0);
  longest_ = std::max(longest_, milliseconds(dueAt, presentedAt, countsPerSecond_));
  longestWork_ = std::max(longestWork_, milliseconds(begunAt, presentedAt, countsPerSecond_));
}

std::string FrameTimes::summary() const {
  if (frames_ == 0) return "";
  char line[200];
  std::snprintf(line, sizeof line, "frames %s %lld longest %.2f ms (its own work %.2f ms) dropped %lld",
                screen_.c_str(), frames_, longest_, longestWork_, dropped_);
  return line;
}
