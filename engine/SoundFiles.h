#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Sound files are checked before any audio backend sees them, so the window, the
// browser and the headless driver warn alike: a sound that is missing or empty
// stays silent, with one warning naming the file and saying why.
class SoundFiles {
 public:
  // The file's path when it exists and is not empty; otherwise warns once and
  // returns nothing.
  static std::optional<std::filesystem::path> locate(const std::string& name);
  // The one warning for a sound file that cannot be played, music or effect.
  static void warnUnplayable(const std::string& name, const std::filesystem::path& path, const std::string& why);
};

}  // namespace engine
