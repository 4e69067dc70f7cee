#pragma once

#include <string>
#include <vector>

#include "engine/RecordingAudio.h"

// What every test reads from the recorded audio calls. Fixtures derive from it
// so their tests call these unqualified.
class HeardAudio {
 public:
  using Calls = std::vector<engine::RecordingAudio::Call>;

  // How often `file` was started as an effect among `calls`.
  static int effects(const Calls& calls, const std::string& file);
  // When it was started, in seconds of the virtual clock.
  static std::vector<double> effectTimes(const Calls& calls, const std::string& file);
  // Every effect file started, in order.
  static std::vector<std::string> effects(const Calls& calls);
  // Every music volume set, in order.
  static std::vector<float> volumes(const Calls& calls);
};
