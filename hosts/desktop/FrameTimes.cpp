#include "hosts/desktop/FrameTimes.h"

#include <algorithm>
#include <cstdio>

void FrameTimes::presented(const std::string& screen, std::uint64_t dueAt, std::uint64_t presentedAt, int framesRun) {
  if (screen != screen_) {
    screen_ = screen;
    frames_ = dropped_ = 0;
    longest_ = 0;
  }
  ++frames_;
  dropped_ += std::max(framesRun - 1, 0);
  const std::uint64_t late = presentedAt > dueAt ? presentedAt - dueAt : 0;
  longest_ = std::max(longest_, static_cast<double>(late) * 1000.0 / static_cast<double>(countsPerSecond_));
}

std::string FrameTimes::summary() const {
  if (frames_ == 0) return "";
  char line[200];
  std::snprintf(line, sizeof line, "frames %s %lld longest %.2f ms dropped %lld", screen_.c_str(), frames_, longest_,
                dropped_);
  return line;
}
