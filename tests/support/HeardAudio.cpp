/*
 * Filters a recorded list of audio calls by their op name, keeping the recorded order and leaving
 * the list itself untouched.
 */
#include "HeardAudio.h"

int HeardAudio::effects(const Calls& calls, const std::string& file) {
  // Counts through effectTimes(), so both use the same exact match on the file name; one never
  // started gives 0.
  return static_cast<int>(effectTimes(calls, file).size());
}

std::vector<double> HeardAudio::effectTimes(const Calls& calls, const std::string& file) {
  std::vector<double> times;
  for (const auto& call : calls) {
    if (call.op == "effect" && call.file == file) times.push_back(call.time);
  }
  return times;
}

std::vector<std::string> HeardAudio::effects(const Calls& calls) {
  std::vector<std::string> files;
  for (const auto& call : calls) {
    if (call.op == "effect") files.push_back(call.file);
  }
  return files;
}

std::vector<float> HeardAudio::volumes(const Calls& calls) {
  std::vector<float> values;
  for (const auto& call : calls) {
    if (call.op == "volume") values.push_back(call.value);
  }
  return values;
}
